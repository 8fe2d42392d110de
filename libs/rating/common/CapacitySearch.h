#pragma once
// The next capacity of a coil rating's capacity iteration. Each round assumes a capacity Q and
// gets back the capacity Qn the coil gives at it; the rating has settled where the two agree.
// The ratings halve the correction (Q + Qn)/2, which settles in a few rounds where the coil's
// answer changes slowly with Q. Where it changes fast (a frosting share setting in, a coefficient
// with a steep flank) the halved steps overshoot and can circle the answer for ever; the rounds
// that assumed too little (Qn > Q) and too much (Qn < Q) then enclose it, and halving that interval
// finds it.

#include <cmath>
#include <limits>

namespace rating {

class CapacityBracket {
public:
    /// Damped rounds before the search halves the interval instead: the damped rounds settle
    /// the ordinary duties well within them, so their results do not depend on the bracket.
    static constexpr int kDampedRounds = 15;

    /// The capacity to assume in the next round after round `round` (from 1) assumed Q and the
    /// coil gave Qn.
    float next(int round, float Q, float Qn) {
        if (Qn > Q) {
            m_tooLittle = Q;
            if (!(m_tooLittle < m_tooMuch)) m_tooMuch = kNone;
        } else if (Qn < Q) {
            m_tooMuch = Q;
            if (!(m_tooLittle < m_tooMuch)) m_tooLittle = kNone;
        }
        if (round >= kDampedRounds && std::isfinite(m_tooLittle) && std::isfinite(m_tooMuch))
            return (m_tooLittle + m_tooMuch) * 0.5f;
        return (Q + Qn) * 0.5f;
    }

    /// Whether, the damped rounds over, the interval that encloses the answer is narrower than
    /// `width`: the capacity is known to that width then, also where the coil's answer jumps
    /// inside it (the mean temperature difference changing its form, a coefficient its
    /// correlation) and so never agrees with the capacity assumed.
    bool settled(int round, float width) const {
        return round >= kDampedRounds && m_tooMuch - m_tooLittle < width;
    }

private:
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    float m_tooLittle = kNone; ///< the last capacity assumed below the coil's answer
    float m_tooMuch = kNone;   ///< the last capacity assumed above it
};

} // namespace rating
