#pragma once
// The capacity of a coil whose coolant temperatures are both given. The coil is rated at an
// assumed capacity q (the coolant flow, the air outlet and the coefficients follow from it) and
// passes k·A·ΔTm; the capacity is where the two agree. Closing on agreement between two rounds
// is not enough: where the coil's answer follows the assumption closely (a tube-side coefficient
// proportional to the flow, a steep laminar-turbulent flank) such rounds agree far from the
// balance, and the answer would follow the start value. The search here encloses the balance
// between an assumption that is too small and one that is too large and narrows that bracket
// until it is known to a fixed share of the capacity, whatever the start.

#include "rating/common/RootSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace rating {

/// The coil's answer and the capacity assumed agree within this share of the capacity.
inline constexpr double kCapacityBalance = 0.001;
/// The bracket that holds the balance closes to this share of the capacity, so that every start
/// reports the same capacity to within it (where the coil's answer follows the assumption
/// closely, a small disagreement leaves the capacity open over a wide range).
inline constexpr double kCapacityPosition = 5e-4;
/// The ratio between the neighbouring capacities the search steps over while it looks for a
/// bracket: a fixed ladder from the largest capacity down, so that starts in the same rung end
/// in the same bracket.
inline constexpr double kCapacityRung = 0.8;

/// How a capacity search ended.
enum class CapacityEnd {
    Settled,    ///< the capacity balances the coil
    Failed,     ///< the balance lies where the coil has no rating: no evaluation has a value, or
                ///< the surplus changes sign only across assumptions without one
    NoBalance,  ///< the coil passes less than assumed even at the smallest capacity, or more
                ///< than assumed at the largest
    NotSettled, ///< the bracket closed on a jump of the coil's answer, or evaluations ran out
    Decided,    ///< the caller's question was answered by a bracket that holds the capacity
};

struct CapacityResult {
    CapacityEnd end = CapacityEnd::Failed;
    double Q = 0; ///< the balanced capacity (kW) when settled
    /// When decided: the capacity the search would have reported lies in [low, high].
    double low = 0, high = 0;
};

/// A caller that needs the capacity only to the point of a decision: asked with each bracket
/// [low, high] (kW) known to hold the capacity the search would report, true ends the search.
struct NeverDecided {
    bool operator()(double, double) const { return false; }
};

/// Where the coil's answer may grow faster than the capacity assumed: below `from` (kW) it grows
/// more slowly (a laminar tube side), so the duty has at most one balance there; above it the
/// tube side can rise steeply (passing to turbulent flow), and the duty can balance more than
/// once. The search then reports the smallest balance, the conservative one. None when `from` is 0.
struct SteepBand {
    double from = 0;
    /// The caller has shown, by a bound, that wherever the coil has a rating at `from` it passes
    /// more than assumed there: no smaller balance lies below the band, and `from` is not rated.
    bool passesMore = false;
};

/// Searches [least, most] (kW) for the capacity at which surplus(q) — what the coil passes at
/// the assumed capacity q less q — is zero. The surplus is positive at small capacities and
/// negative at large ones. An evaluation without value (NaN: an air outlet that cannot be found,
/// a refrigerant that cannot pass) is no side of the bracket: the search steps past it, and a
/// balance that only such assumptions enclose ends as Failed. The search starts on the rung of the
/// ladder nearest `start` (the nearest rung with a value) and steps away from it, doubling the
/// step, until the surplus changes sign; then Brent's method closes the bracket. The capacity
/// reported satisfies |surplus| <= kCapacityBalance·Q and lies within kCapacityPosition·Q of the
/// balance. With a steep band the smallest balance is reported (see SteepBand), and the search
/// starts at the band's lower end instead of `start`, so that every start reports it. `decided`
/// may end the search early (CapacityEnd::Decided) with a bracket of the capacity it would report,
/// once the walk has enclosed the balance; it changes no capacity that is reported.
template <class Surplus, class Decided = NeverDecided>
CapacityResult SearchCapacity(Surplus&& surplus, double start, double least, double most, int maxEvaluations,
                              SteepBand steep = {}, Decided decided = {}) {
    CapacityResult result;
    if (!(least > 0 && most > least) || !std::isfinite(most)) return result;
    const double logRung = std::log(kCapacityRung);
    const int lastRung = static_cast<int>(std::ceil(std::log(least / most) / logRung));
    const auto rungAt = [&](int j) { return j >= lastRung ? least : most * std::pow(kCapacityRung, j); };
    // The rung at or just above a capacity (rounded to the nearest when `nearest`).
    const auto rungOf = [&](double q, bool nearest) {
        const double position = std::log(q / most) / logRung;
        if (!(position > 0)) return 0;
        if (position >= lastRung) return lastRung;
        return static_cast<int>(nearest ? std::lround(position) : std::floor(position));
    };

    int evaluations = 0;
    bool anyValue = false;
    // The surplus, NaN where the assumption has no rating.
    const auto side = [&](double q) {
        ++evaluations;
        const double raw = surplus(q);
        if (!std::isfinite(raw)) return std::numeric_limits<double>::quiet_NaN();
        anyValue = true;
        return raw;
    };
    const auto valued = [](double s) { return !std::isnan(s); };
    // Whether the brackets closed now hold the capacity reported: those of the one search do
    // (with a steep band it starts at the band, so no second search replaces its balance).
    bool deciding = !std::is_same_v<Decided, NeverDecided>;
    const auto outOfEvaluations = [&] { return evaluations >= maxEvaluations; };
    // Between an assumption with a value (end, on the positive side of the balance when
    // `positive`) and one without (gap), by halving: an assumption on the other side of the
    // balance is found (other, atOther: true), or one on the same side moves the end up to the
    // assumptions without value, until the two lie within kCapacityPosition (false).
    const auto acrossGap = [&](double& end, double& atEnd, double gap, bool positive, double& other,
                               double& atOther) {
        while (std::fabs(gap - end) > kCapacityPosition * end) {
            if (outOfEvaluations()) return false;
            const double x = 0.5 * (end + gap);
            const double s = side(x);
            if (!valued(s))
                gap = x;
            else if (s != 0 && (s > 0) != positive) {
                other = x, atOther = s;
                return true;
            } else
                end = x, atEnd = s;
        }
        return false;
    };
    // Brent's method between an assumption too small (low) and one too large (high). A point
    // settles the balance when its surplus is within kCapacityBalance and the capacity is known
    // within kCapacityPosition: the bracket is that narrow, or the secant through the last two
    // points puts the zero that close. An assumption without value inside the bracket stops the
    // method: the bracket is narrowed to valued ends that leave it out, or, where the surplus
    // changes sign only across it, the balance has no rating. A bracket that closes to
    // kCapacityPosition without a balance is searched once more, finely: where the coil's answer
    // falls steeply with the capacity (a refrigerant inlet rising towards the air) the balance
    // lies within it; a jump of the answer does not balance at any width.
    const auto close = [&](double low, double atLow, double high, double atHigh, double& Q) {
        bool finely = false;
        if (deciding && decided(low, high)) {
            result.low = low, result.high = high;
            return CapacityEnd::Decided;
        }
        for (;;) {
            double tooSmall = low, tooLarge = high, atTooSmall = atLow, atTooLarge = atHigh;
            double previous = high, atPrevious = atHigh;
            double secantOffset = std::numeric_limits<double>::infinity();
            double withoutValue = std::numeric_limits<double>::quiet_NaN();
            bool isDecided = false;
            const RootSearchResult found = BracketedRoot(
                [&](double x) {
                    const double s = side(x);
                    if (!valued(s)) {
                        withoutValue = x;
                        return 0.0;
                    }
                    if (s > 0 && x > tooSmall) tooSmall = x, atTooSmall = s;
                    if (s <= 0 && x < tooLarge) tooLarge = x, atTooLarge = s;
                    const double slope = (s - atPrevious) / (x - previous);
                    secantOffset = slope < 0 ? std::fabs(s / slope) : std::numeric_limits<double>::infinity();
                    previous = x, atPrevious = s;
                    return s;
                },
                low, high, atLow, atHigh,
                [&](double x, double s) {
                    if (!std::isnan(withoutValue)) return true;
                    if (deciding && decided(tooSmall, tooLarge)) {
                        result.low = tooSmall, result.high = tooLarge;
                        return isDecided = true;
                    }
                    const double position = kCapacityPosition * x;
                    return std::fabs(s) <= kCapacityBalance * x &&
                           (tooLarge - tooSmall <= position || secantOffset <= 0.25 * position);
                },
                kCapacityPosition * (finely ? 1e-3 : 0.9) * low, maxEvaluations - evaluations);
            if (isDecided) return CapacityEnd::Decided;
            if (std::isnan(withoutValue)) {
                if (found.end == RootSearchEnd::BracketClosed && !finely &&
                    !(std::fabs(found.fx) <= kCapacityBalance * found.x)) {
                    finely = true;
                    low = tooSmall, atLow = atTooSmall, high = tooLarge, atHigh = atTooLarge;
                    continue;
                }
                Q = found.x;
                if (found.end == RootSearchEnd::OutOfEvaluations ||
                    !(std::fabs(found.fx) <= kCapacityBalance * found.x))
                    return CapacityEnd::NotSettled;
                return CapacityEnd::Settled;
            }
            // A valued assumption between the one without value and either end of the bracket,
            // on the other side of the balance than that end, makes the new bracket.
            double other = 0, atOther = 0;
            if (acrossGap(tooSmall, atTooSmall, withoutValue, true, other, atOther)) {
                low = tooSmall, atLow = atTooSmall, high = other, atHigh = atOther;
                continue;
            }
            if (acrossGap(tooLarge, atTooLarge, withoutValue, false, other, atOther)) {
                low = other, atLow = atOther, high = tooLarge, atHigh = atTooLarge;
                continue;
            }
            // An end that balances within kCapacityBalance next to the gap is the balance.
            for (const auto& [x, s] : {std::pair{tooSmall, atTooSmall}, std::pair{tooLarge, atTooLarge}})
                if (std::fabs(s) <= kCapacityBalance * x) {
                    Q = x;
                    return CapacityEnd::Settled;
                }
            return outOfEvaluations() ? CapacityEnd::NotSettled : CapacityEnd::Failed;
        }
    };
    // From rung j with surplus s, steps (doubling, or each to the rung beyond what the coil
    // passes) the way the balance lies until the surplus changes sign, then closes the bracket.
    // A surplus without value at j is replaced by the nearest rung's that has one.
    const auto walk = [&](int j, double s, bool doubling, double& Q) {
        for (int distance = 1; !valued(s); ++distance) {
            if (j - distance < 0 && j + distance > lastRung) return CapacityEnd::Failed;
            if (outOfEvaluations()) return CapacityEnd::NotSettled;
            for (const int k : {j - distance, j + distance}) {
                if (k < 0 || k > lastRung) continue;
                s = side(rungAt(k));
                if (valued(s)) {
                    j = k;
                    break;
                }
            }
        }
        if (s == 0) {
            Q = rungAt(j);
            return CapacityEnd::Settled;
        }
        const bool up = s > 0;
        // The bracket between a rung on the start's side of the balance and one on the other.
        const auto bracket = [&](int ours, double atOurs, int theirs, double atTheirs) {
            return up ? close(rungAt(ours), atOurs, rungAt(theirs), atTheirs, Q)
                      : close(rungAt(theirs), atTheirs, rungAt(ours), atOurs, Q);
        };
        const auto toward = [&](int from, int step) {
            return up ? (from - step < 0 ? 0 : from - step)
                      : (from + step > lastRung ? lastRung : from + step);
        };
        // The first step goes to the rung beyond what the coil passes at the start (where the
        // coil's answer changes more slowly than the assumption, the balance lies beyond it);
        // without doubling, every step does.
        const auto stepBeyond = [&](int at, double atS) {
            const int beyond = rungOf(rungAt(at) + atS, false) + (up ? 0 : 1);
            return std::clamp(up ? at - beyond : beyond - at, 1, 8);
        };
        for (int step = stepBeyond(j, s);; step = doubling ? step * 2 : stepBeyond(j, s)) {
            if (up ? j == 0 : j == lastRung) return anyValue ? CapacityEnd::NoBalance : CapacityEnd::Failed;
            if (outOfEvaluations()) return CapacityEnd::NotSettled;
            const int from = j;
            const double atFrom = s;
            j = toward(from, step);
            s = side(rungAt(j));
            if (!valued(s)) {
                // Back to the last rung with a value on the way (halving the step), then on past
                // the rungs without one (doubling) to the next rung with a value.
                int last = from, gap = j;
                double atLast = atFrom;
                while (std::abs(gap - last) > 1) {
                    if (outOfEvaluations()) return CapacityEnd::NotSettled;
                    const int mid = (last + gap) / 2;
                    const double atMid = side(rungAt(mid));
                    if (!valued(atMid))
                        gap = mid;
                    else if (atMid != 0 && (atMid > 0) != up)
                        return bracket(last, atLast, mid, atMid);
                    else
                        last = mid, atLast = atMid;
                }
                if (atLast == 0) {
                    Q = rungAt(last);
                    return CapacityEnd::Settled;
                }
                // The balance may lie between the two rungs, closer than a rung to the
                // assumptions without value.
                double end = rungAt(last), atEnd = atLast, other = 0, atOther = 0;
                if (acrossGap(end, atEnd, rungAt(gap), up, other, atOther))
                    return up ? close(end, atEnd, other, atOther, Q) : close(other, atOther, end, atEnd, Q);
                if (std::fabs(atEnd) <= kCapacityBalance * end) {
                    Q = end;
                    return CapacityEnd::Settled;
                }
                j = gap;
                for (int skip = 1; !valued(s);) {
                    if (up ? j == 0 : j == lastRung) return CapacityEnd::Failed;
                    if (outOfEvaluations()) return CapacityEnd::NotSettled;
                    j = toward(j, skip);
                    skip *= 2;
                    s = side(rungAt(j));
                }
                if (s != 0 && (s > 0) != up) return bracket(last, atLast, j, s);
                step = 1;
            }
            if (s == 0) {
                Q = rungAt(j);
                return CapacityEnd::Settled;
            }
            if ((s > 0) == up) continue;
            return bracket(from, atFrom, j, s);
        }
    };

    // With a steep band the search starts at the band's lower end, whatever the start: below the
    // band the duty balances once at most, so where the coil passes no more than assumed there,
    // that balance is the smallest; otherwise the smallest is the first going up from the band,
    // stepping each time to the rung beyond what the coil passes (no doubling, which strides
    // over balances). Above the band the duty may balance several times (the tube side turning
    // turbulent, the air side's surface turning wet), close together, and a walk from the start
    // would enclose whichever lies nearest the start.
    const auto fromBand = [&](double& Q) {
        const double from = steep.from;
        const double atFrom = steep.passesMore ? std::numeric_limits<double>::infinity() : side(from);
        if (atFrom == 0) {
            Q = from;
            return CapacityEnd::Settled;
        }
        int k = rungOf(from, false);
        if (valued(atFrom) && atFrom < 0) {
            while (k < lastRung && !(rungAt(k) < from))
                ++k;
            const double atK = side(rungAt(k));
            return valued(atK) && atK > 0 ? close(rungAt(k), atK, from, atFrom, Q) : walk(k, atK, true, Q);
        }
        while (k > 0 && !(rungAt(k) > from))
            --k;
        const double atK = side(rungAt(k));
        if (valued(atFrom) && std::isfinite(atFrom) && valued(atK) && atK < 0)
            return close(from, atFrom, rungAt(k), atK, Q);
        return walk(k, atK, false, Q);
    };

    double Q = 0;
    if (steep.from > least && steep.from < most) {
        result.end = fromBand(Q);
    } else {
        int j = lastRung / 2;
        if (start > 0 && std::isfinite(start)) j = rungOf(start, true);
        result.end = walk(j, side(rungAt(j)), true, Q);
    }
    deciding = false;
    if (result.end == CapacityEnd::Settled) result.Q = Q;
    return result;
}

} // namespace rating
