#pragma once
// A zero of a function that changes sign between two points, found by Brent's method. The
// bracket always holds the zero, so the search settles whatever the start value and however
// steep the function is; where the function is smooth it takes secant and inverse quadratic
// steps and needs few evaluations. The ratings use it for the temperatures and capacities
// their coils must balance at.

#include <algorithm>
#include <cmath>
#include <limits>

namespace rating {

/// How a bracketed search ended.
enum class RootSearchEnd {
    Settled,          ///< a point met the caller's criterion
    BracketClosed,    ///< the bracket became narrower than the position tolerance first: the
                      ///< function jumps across zero there (or the criterion is finer than it)
    OutOfEvaluations, ///< the evaluations ran out
};

struct RootSearchResult {
    RootSearchEnd end = RootSearchEnd::OutOfEvaluations;
    double x = 0;  ///< the settled point, or the end of the closed bracket with the smaller |f|
    double fx = 0; ///< f(x)
};

/// Searches [a, b] for a zero of f, given fa = f(a) and fb = f(b) of opposite signs (or one of
/// them 0). The search ends at the first evaluated point for which settled(x, f(x)) holds, or
/// when the bracket is narrower than xTolerance, or after maxEvaluations evaluations of f.
/// The end points are not tested against the criterion: the caller has them already.
template <class F, class Settled>
RootSearchResult BracketedRoot(F&& f, double a, double b, double fa, double fb, Settled&& settled,
                               double xTolerance, int maxEvaluations) {
    RootSearchResult result;
    if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0) || !std::isfinite(fa) || !std::isfinite(fb)) {
        result.end = RootSearchEnd::BracketClosed;
        result.x = std::fabs(fa) < std::fabs(fb) ? a : b;
        result.fx = std::fabs(fa) < std::fabs(fb) ? fa : fb;
        return result;
    }
    double c = b, fc = fb;
    double d = b - a, e = d;
    for (int evaluations = 0;; ++evaluations) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * xTolerance;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol || fb == 0) {
            result.end = fb == 0 && settled(b, fb) ? RootSearchEnd::Settled : RootSearchEnd::BracketClosed;
            result.x = b;
            result.fx = fb;
            return result;
        }
        if (evaluations >= maxEvaluations) {
            result.end = RootSearchEnd::OutOfEvaluations;
            result.x = b;
            result.fx = fb;
            return result;
        }
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            // Secant (two points) or inverse quadratic interpolation (three), kept when it
            // lands well inside the bracket and shrinks faster than bisection would.
            const double s = fb / fa;
            double p = 0, q = 0;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : std::copysign(tol, half);
        fb = f(b);
        if (settled(b, fb)) {
            result.end = RootSearchEnd::Settled;
            result.x = b;
            result.fx = fb;
            return result;
        }
    }
}

/// How a search for a coil's balance between two ends of a range ended.
enum class BalanceEnd {
    Settled,       ///< an evaluation met the balance
    Failed,        ///< the evaluation at the strong end has no value
    ShortAtStrong, ///< even at the strong end the coil passes less than asked
    OverAtWeak,    ///< even at the weak end the coil passes more than asked
    NotSettled,    ///< the bracket closed (a jump, or the edge of evaluations without value)
};

/// Searches a range for the point at which a coil passes what is asked of it. `strong` is the
/// end at which the coil passes the most against what is asked, `weak` the other. An
/// Evaluation has `bool valid`, `bool settled() const` and `double residual() const` (what is
/// asked less what the coil passes, so negative at the strong end); an evaluation without a
/// value counts as lying on the weak side. `at` ends as the last evaluation that decided: the
/// settled one, or the end that shows the range holds no balance.
template <class Evaluation, class Evaluate>
BalanceEnd SearchBalance(Evaluate&& evaluate, double strong, double weak, double positionTolerance,
                         int maxEvaluations, Evaluation& at) {
    at = evaluate(strong);
    if (!at.valid) return BalanceEnd::Failed;
    if (at.settled()) return BalanceEnd::Settled;
    if (at.residual() > 0) return BalanceEnd::ShortAtStrong;
    Evaluation last = evaluate(weak);
    if (last.valid && last.settled()) {
        at = last;
        return BalanceEnd::Settled;
    }
    if (last.valid && last.residual() < 0) {
        at = last;
        return BalanceEnd::OverAtWeak;
    }
    const auto side = [](const Evaluation& e) { return e.valid ? e.residual() : 1.0; };
    const RootSearchResult found = BracketedRoot(
        [&](double x) {
            last = evaluate(x);
            return side(last);
        },
        strong, weak, at.residual(), side(last), [&](double, double) { return last.valid && last.settled(); },
        positionTolerance, maxEvaluations);
    if (found.end != RootSearchEnd::Settled) return BalanceEnd::NotSettled;
    at = last;
    return BalanceEnd::Settled;
}

} // namespace rating
