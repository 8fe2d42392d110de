// The searches the ratings balance their coils with, on functions whose zeros are known: every
// way a search can end, with the point it ends at.
#include "rating/common/RootSearch.h"
#include "rating/common/CapacitySearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace rating;

namespace {

const char* nameOf(RootSearchEnd end) {
    switch (end) {
    case RootSearchEnd::Settled:
        return "Settled";
    case RootSearchEnd::BracketClosed:
        return "BracketClosed";
    case RootSearchEnd::OutOfEvaluations:
        return "OutOfEvaluations";
    }
    return "?";
}

TEST(BracketedRoot, EveryWayASearchEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto line = [](double x) { return x - 1.0 / 3; };
    const auto jump = [](double x) { return x < 0.5 ? -1.0 : 1.0; };
    const auto near = [](double, double fx) { return std::fabs(fx) < 1e-12; };
    const auto never = [](double, double) { return false; };
    const struct {
        const char* what;
        std::function<double(double)> f;
        double a, b, fa, fb;
        std::function<bool(double, double)> settled;
        double xTolerance;
        int maxEvaluations;
        RootSearchEnd end;
        double x, fx, xWithin;
        int evaluationsAtMost; ///< -1: exactly maxEvaluations
    } cases[] = {
        {"a zero inside", line, 0, 1, line(0), line(1), near, 1e-15, 50, RootSearchEnd::Settled, 1.0 / 3, NAN,
         1e-12, 12},
        {"the same zero from the other end", line, 1, 0, line(1), line(0), near, 1e-15, 50,
         RootSearchEnd::Settled, 1.0 / 3, NAN, 1e-12, 12},
        // Both ends on one side: nothing evaluated, the end nearer zero reported.
        {"both ends above, a nearer", line, 0.5, 0.9, line(0.5), line(0.9), near, 1e-9, 50,
         RootSearchEnd::BracketClosed, 0.5, line(0.5), 0, 0},
        {"both ends above, b nearer", line, 0.9, 0.5, line(0.9), line(0.5), near, 1e-9, 50,
         RootSearchEnd::BracketClosed, 0.5, line(0.5), 0, 0},
        {"both ends below", line, 0, 0.2, line(0), line(0.2), near, 1e-9, 50, RootSearchEnd::BracketClosed,
         0.2, line(0.2), 0, 0},
        // An end without a value encloses nothing.
        {"an end without value", line, 0, 1, line(0), nan, near, 1e-9, 50, RootSearchEnd::BracketClosed, NAN,
         NAN, 0, 0},
        {"an infinite end", line, 0, 1, -std::numeric_limits<double>::infinity(), line(1), near, 1e-9, 50,
         RootSearchEnd::BracketClosed, 1, line(1), 0, 0},
        // An end that is the zero: settled there without an evaluation if the criterion takes
        // it, the bracket closed on it otherwise.
        {"the zero at an end", line, 1.0 / 3, 1, 0, line(1), near, 1e-9, 50, RootSearchEnd::Settled, 1.0 / 3,
         0, 0, 0},
        {"the zero at an end the criterion refuses", line, 1.0 / 3, 1, 0, line(1), never, 1e-9, 50,
         RootSearchEnd::BracketClosed, 1.0 / 3, 0, 0, 0},
        // A jump across zero: the bracket closes on it within the tolerance.
        {"a jump", jump, 0, 1, -1, 1, never, 1e-6, 200, RootSearchEnd::BracketClosed, 0.5, NAN, 1e-6, 60},
        // The evaluations run out before the criterion is met: exactly the given number spent.
        {"out of evaluations", jump, 0, 1, -1, 1, never, 1e-300, 5, RootSearchEnd::OutOfEvaluations, 0.5, NAN,
         1.0 / 32, -1},
        {"no evaluation allowed", line, 0, 1, line(0), line(1), never, 1e-300, 0,
         RootSearchEnd::OutOfEvaluations, 0, line(0), 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int evaluations = 0;
        const RootSearchResult r = BracketedRoot(
            [&](double x) {
                ++evaluations;
                return c.f(x);
            },
            c.a, c.b, c.fa, c.fb, c.settled, c.xTolerance, c.maxEvaluations);
        EXPECT_EQ(nameOf(r.end), std::string(nameOf(c.end)));
        if (c.evaluationsAtMost < 0) {
            EXPECT_EQ(evaluations, c.maxEvaluations);
        } else {
            EXPECT_LE(evaluations, c.evaluationsAtMost);
        }
        if (std::isnan(c.x)) continue; // no end has the smaller |f| where one has no value
        EXPECT_NEAR(r.x, c.x, c.xWithin);
        if (!std::isnan(c.fx)) {
            EXPECT_DOUBLE_EQ(r.fx, c.fx);
        }
        EXPECT_EQ(r.fx, c.f(r.x)) << "fx belongs to x";
    }
}

// A coil whose residual (asked less passed) is known: linear through `balance` on the range from
// `strong` to `weak`, with values only where `valid` says so.
struct Evaluation {
    bool valid = false;
    double x = 0;
    double r = 0;
    bool settled() const { return std::fabs(r) < 1e-9; }
    double residual() const { return r; }
};

const char* nameOf(BalanceEnd end) {
    switch (end) {
    case BalanceEnd::Settled:
        return "Settled";
    case BalanceEnd::Failed:
        return "Failed";
    case BalanceEnd::ShortAtStrong:
        return "ShortAtStrong";
    case BalanceEnd::OverAtWeak:
        return "OverAtWeak";
    case BalanceEnd::NotSettled:
        return "NotSettled";
    }
    return "?";
}

TEST(SearchBalance, EveryWayASearchEndsAndWhereItLeavesTheEvaluation) {
    const auto always = [](double) { return true; };
    const struct {
        const char* what;
        double strong, weak, balance;
        std::function<bool(double)> valid;
        std::function<double(double, double)> residual; ///< of x and the balance; default linear
        BalanceEnd end;
        double atX;
        int evaluations; ///< -1: not checked
    } cases[] = {
        {"a balance inside", 0, 10, 3, always, nullptr, BalanceEnd::Settled, 3, -1},
        {"a balance inside, the range the other way", 10, 0, 7, always, nullptr, BalanceEnd::Settled, 7, -1},
        {"balance at the strong end", 0, 10, 0, always, nullptr, BalanceEnd::Settled, 0, 1},
        {"balance at the weak end", 0, 10, 10, always, nullptr, BalanceEnd::Settled, 10, 2},
        // Beyond the range the evaluation at the end that shows it stands.
        {"balance beyond the strong end", 0, 10, -1, always, nullptr, BalanceEnd::ShortAtStrong, 0, 1},
        {"balance beyond the weak end", 0, 10, 11, always, nullptr, BalanceEnd::OverAtWeak, 10, 2},
        {"balance beyond the weak end, the range the other way", 10, 0, -1, always, nullptr,
         BalanceEnd::OverAtWeak, 0, 2},
        {"no value at the strong end", 0, 10, 3, [](double x) { return x > 0; }, nullptr, BalanceEnd::Failed,
         0, 1},
        // Without a value beyond the strong end the search closes on the edge of the values.
        {"values only at the strong end", 0, 10, 3, [](double x) { return x == 0; }, nullptr,
         BalanceEnd::NotSettled, 0, -1},
        {"a jump over the balance", 0, 10, 3, always, [](double x, double b) { return x < b ? -1.0 : 1.0; },
         BalanceEnd::NotSettled, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int evaluations = 0;
        const auto evaluate = [&](double x) {
            ++evaluations;
            Evaluation e;
            e.valid = c.valid(x);
            e.x = x;
            const double sign = c.weak > c.strong ? 1 : -1;
            e.r = c.residual ? c.residual(x, c.balance) : sign * (x - c.balance);
            return e;
        };
        Evaluation at;
        const BalanceEnd end = SearchBalance<Evaluation>(evaluate, c.strong, c.weak, 1e-9, 100, at);
        EXPECT_EQ(nameOf(end), std::string(nameOf(c.end)));
        if (end != BalanceEnd::NotSettled) {
            EXPECT_NEAR(at.x, c.atX, 1e-6);
        }
        if (c.evaluations >= 0) {
            EXPECT_EQ(evaluations, c.evaluations);
        }
    }
}

// The evaluations given out before the balance is met end the search as not settled.
TEST(SearchBalance, TheEvaluationsRunOut) {
    int evaluations = 0;
    const auto evaluate = [&](double x) {
        ++evaluations;
        return Evaluation{true, x, x - 3};
    };
    Evaluation at;
    EXPECT_EQ(SearchBalance<Evaluation>(evaluate, 0.0, 10.0, 1e-300, 0, at), BalanceEnd::NotSettled);
    EXPECT_EQ(evaluations, 2) << "the two ends only";
}

// Coils whose balance is known, each searched from starts a hundredfold apart: one capacity
// (the same bit for bit from starts on one rung), the balance closed, or the end that says why
// there is none.
TEST(SearchCapacity, OneBalanceFromEveryStart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<double(double)> coil; // what the coil passes at the assumed capacity
        CapacityEnd end;
        double Q; // the balance (kW), when settled
    } cases[] = {
        // The coil's answer follows the assumption closely (a tube-side coefficient proportional
        // to the flow): rounds that agree within 0.1 kW lie anywhere from 0.5 to 2.6 kW.
        {"follows the assumption", [](double q) { return q * (1 + 0.05 * (1 - q / 2.6) / (1 + q)); },
         CapacityEnd::Settled, 2.6},
        // A coefficient that rises steeply with the flow: the coil's answer grows faster than
        // the assumption on the flank, and the balance lies just above it.
        {"steep flank",
         [](double q) { return q < 39   ? 45.0
                               : q > 41 ? 50.0 - 0.1 * (q - 41)
                                        : 45 + 2.5 * (q - 39); },
         CapacityEnd::Settled, 50 / 1.1 + 4.1 / 1.1},
        // Assumptions without value are no side of the bracket: the search steps past them, and
        // starts among them begin from the nearest rung with a value.
        {"no value above 80 kW", [&](double q) { return q > 80 ? nan : 50 * (1 - q / 200); },
         CapacityEnd::Settled, 50 / 1.25},
        // A wet coil whose air state cannot be found far below its balance: a start of 0.1 or 1
        // kW used to be refused, one of 100 kW stepped down into the gap and ended unsettled.
        {"no value below 2 kW", [&](double q) { return q < 2 ? nan : 20 * (1 - q / 200); },
         CapacityEnd::Settled, 20 / 1.1},
        // A pump circuit whose pressure drop reaches the evaporating pressure just past the
        // balance: the balance is found against the assumptions without value.
        {"no value just above the balance", [&](double q) { return q > 40.01 ? nan : 50 * (1 - q / 200); },
         CapacityEnd::Settled, 50 / 1.25},
        // A pump circuit whose refrigerant inlet rises steeply towards the air: the coil's answer
        // falls thirty times faster than the assumption rises, and next to the assumptions
        // without value the bracket closed to the capacity's tolerance with neither end balanced.
        {"a steep answer next to assumptions without value",
         [&](double q) { return q > 10.05 ? nan : q - 30 * (q - 10) * std::exp(0.5 * (q - 10)); },
         CapacityEnd::Settled, 10},
        {"an island without value beside the balance",
         [&](double q) { return q > 38 && q < 39 ? nan : 50 * (1 - q / 200); }, CapacityEnd::Settled,
         50 / 1.25},
        // The surplus changes sign only across assumptions without value: the balance has no
        // rating, whatever the start.
        {"no value where it would balance", [&](double q) { return q < 30   ? 45
                                                                   : q > 50 ? 20
                                                                            : nan; },
         CapacityEnd::Failed, 0},
        {"no value from below the balance on", [&](double q) { return q > 30 ? nan : 40.0; },
         CapacityEnd::Failed, 0},
        {"a jump across the balance", [](double q) { return q < 60 ? 70.0 : 50.0; }, CapacityEnd::NotSettled,
         0},
        {"less than assumed everywhere", [](double q) { return 0.9 * q; }, CapacityEnd::NoBalance, 0},
        {"more than the largest", [](double q) { return q + 1; }, CapacityEnd::NoBalance, 0},
        {"no value anywhere", [&](double) { return nan; }, CapacityEnd::Failed, 0},
    };
    for (const auto& c : cases) {
        double first = nan;
        for (const double start : {0.1, 1.0, 10.0, 100.0, 0.0, nan}) {
            const auto surplus = [&](double q) { return c.coil(q) - q; };
            const CapacityResult r = SearchCapacity(surplus, start, 1e-4, 200, 100);
            EXPECT_EQ(r.end, c.end) << c.name << " from " << start;
            if (c.end != CapacityEnd::Settled || r.end != CapacityEnd::Settled) continue;
            EXPECT_NEAR(r.Q, c.Q, 2 * kCapacityPosition * c.Q) << c.name << " from " << start;
            EXPECT_LE(std::fabs(surplus(r.Q)), kCapacityBalance * r.Q) << c.name << " from " << start;
            if (std::isnan(first)) first = r.Q;
            EXPECT_NEAR(r.Q, first, kCapacityPosition * first) << c.name << " from " << start;
        }
    }
}

// A coil whose answer rises faster than the assumption over a band (a tube side passing from
// laminar to turbulent flow) balances three times: 14.6, 17.6 and 23.1 kW. Every start reports
// the smallest; without the band named, a start above the band stays with the largest.
TEST(SearchCapacity, TheSmallestOfSeveralBalances) {
    int evaluations = 0;
    const auto surplus = [&](double q) {
        ++evaluations;
        return -0.01 * (q - 14.6) * (q - 17.6) * (q - 23.1) * (q < 40 ? 1 : q / 40);
    };
    for (const double start : {1.0, 5.0, 16.0, 20.0, 30.0, 100.0, 190.0}) {
        evaluations = 0;
        const CapacityResult r = SearchCapacity(surplus, start, 1e-4, 200, 100, SteepBand{16});
        ASSERT_EQ(r.end, CapacityEnd::Settled) << start;
        EXPECT_NEAR(r.Q, 14.6, kCapacityPosition * 14.6) << start;
        EXPECT_LT(evaluations, 40) << start;
    }
    EXPECT_NEAR(SearchCapacity(surplus, 100, 1e-4, 200, 100).Q, 23.1, kCapacityPosition * 23.1);
}

// The same three balances all above the band's lower end (the coil passes more than assumed
// there, rated or shown by the caller's bound), and three close together on the ladder of a
// brine cooler whose surface turns wet above the first (2.077, 2.26, 2.464 kW, the band from
// 2.0575 kW, the search range up to 36.38 kW): a walk from the start enclosed the one nearest
// the start. Every start reports the smallest.
TEST(SearchCapacity, TheSmallestOfSeveralBalancesAboveTheBandFromEveryStart) {
    const struct {
        const char* name;
        std::function<double(double)> surplus;
        SteepBand steep;
        double most, smallest;
    } cases[] = {
        {"three balances, the band below them",
         [](double q) { return -0.01 * (q - 14.6) * (q - 17.6) * (q - 23.1) * (q < 40 ? 1 : q / 40); },
         SteepBand{10}, 200, 14.6},
        {"three balances, the caller's bound shows the coil passes more at the band",
         [](double q) { return -0.01 * (q - 14.6) * (q - 17.6) * (q - 23.1) * (q < 40 ? 1 : q / 40); },
         SteepBand{10, true}, 200, 14.6},
        {"three balances close together, the band just below them",
         [](double q) { return -0.3 * (q - 2.077) * (q - 2.26) * (q - 2.464) * (q < 4 ? 1 : q * q); },
         SteepBand{2.0575}, 36.3848, 2.077},
    };
    for (const auto& c : cases)
        for (const double start : {0.1, 1.0, 2.0, 2.3, 3.0, 16.0, 20.0, 30.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " from " << start);
            const CapacityResult r = SearchCapacity(c.surplus, start, c.most * 1e-6, c.most, 100, c.steep);
            ASSERT_EQ(r.end, CapacityEnd::Settled);
            EXPECT_NEAR(r.Q, c.smallest, kCapacityPosition * c.smallest);
        }
}

// A caller that needs the capacity only for a decision (a circuit count's pressure drop against
// its limit) ends the search once a bracket decides it. Every bracket it is shown holds the
// capacity the whole search reports, also where a smaller balance below the steep band replaces
// the first one found (the band is looked at once a bracket's lower end passes it, also while
// a bracket that began below it is narrowed); a caller that never decides changes nothing.
TEST(SearchCapacity, ABracketShownToADecidingCallerHoldsTheCapacityReported) {
    const struct {
        const char* name;
        std::function<double(double)> surplus;
        SteepBand steep;
    } cases[] = {
        {"one balance", [](double q) { return 50 * (1 - q / 200) - q; }, {}},
        {"three balances, the smallest below the band",
         [](double q) { return -0.01 * (q - 14.6) * (q - 17.6) * (q - 23.1) * (q < 40 ? 1 : q / 40); },
         SteepBand{16}},
        {"three balances, all above the band",
         [](double q) { return -0.01 * (q - 14.6) * (q - 17.6) * (q - 23.1) * (q < 40 ? 1 : q / 40); },
         SteepBand{10}},
        {"three balances, the walk's first bracket reaching below the band to the smallest",
         [](double q) { return -(q - 3.74) * (q - 4.2) * (q - 8.2) * (q < 40 ? 1 : q / 40); },
         SteepBand{3.79}},
        {"no value above 80 kW",
         [](double q) { return q > 80 ? std::numeric_limits<double>::quiet_NaN() : 50 * (1 - q / 200) - q; },
         {}},
    };
    int decidedSearches = 0;
    for (const auto& c : cases) {
        for (const double start : {1.0, 16.0, 20.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " from " << start);
            int evaluations = 0;
            const auto counted = [&](double q) {
                ++evaluations;
                return c.surplus(q);
            };
            const CapacityResult whole = SearchCapacity(counted, start, 1e-4, 200, 100, c.steep);
            ASSERT_EQ(whole.end, CapacityEnd::Settled);
            const int wholeEvaluations = evaluations;

            evaluations = 0;
            const CapacityResult undecided =
                SearchCapacity(counted, start, 1e-4, 200, 100, c.steep, [](double, double) { return false; });
            EXPECT_EQ(undecided.end, CapacityEnd::Settled);
            EXPECT_EQ(undecided.Q, whole.Q);
            EXPECT_EQ(evaluations, wholeEvaluations);

            std::vector<std::pair<double, double>> shown;
            const auto narrowEnough = [&](double low, double high) {
                shown.emplace_back(low, high);
                return high - low < 0.05 * low;
            };
            const CapacityResult decided =
                SearchCapacity(counted, start, 1e-4, 200, 100, c.steep, narrowEnough);
            // Where the first balance found lies above the band and a smaller one below it, no
            // bracket is shown: the search reports the smaller one.
            for (const auto& [low, high] : shown) {
                EXPECT_LE(low, whole.Q);
                EXPECT_GE(high, whole.Q);
            }
            if (decided.end == CapacityEnd::Decided) {
                ++decidedSearches;
                ASSERT_FALSE(shown.empty());
                EXPECT_EQ(decided.low, shown.back().first);
                EXPECT_EQ(decided.high, shown.back().second);
            } else {
                EXPECT_EQ(decided.end, CapacityEnd::Settled);
                EXPECT_EQ(decided.Q, whole.Q);
            }
        }
    }
    EXPECT_GT(decidedSearches, 0);
}

// A caller that has shown the coil to pass more than assumed at the band's lower end saves that
// rating: the same capacity with one evaluation fewer, also where the balance climbed to lies far
// above the band.
TEST(SearchCapacity, ABandShownToPassMoreIsNotRated) {
    const auto oneBalance = [](double q) { return 50 * (1 - q / 200) - q; }; // 40 kW
    for (const double start : {1.0, 20.0, 100.0}) {
        SCOPED_TRACE(start);
        int evaluations = 0;
        const auto counted = [&](double q) {
            ++evaluations;
            return oneBalance(q);
        };
        const CapacityResult rated = SearchCapacity(counted, start, 1e-4, 200, 100, SteepBand{16});
        const int ratedEvaluations = evaluations;
        evaluations = 0;
        const CapacityResult shown = SearchCapacity(counted, start, 1e-4, 200, 100, SteepBand{16, true});
        ASSERT_EQ(rated.end, CapacityEnd::Settled);
        ASSERT_EQ(shown.end, CapacityEnd::Settled);
        EXPECT_EQ(shown.Q, rated.Q);
        EXPECT_EQ(evaluations, ratedEvaluations - 1);
    }
}

} // namespace
