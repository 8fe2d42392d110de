#include "rating/common/TubeSide.h"

#include "rating/common/NumericGuards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace rating {
namespace {

constexpr double kTwoThirds = 0.6666666666666666;

} // namespace

double ReynoldsNumber(float innerDia, double kinematicViscosity, float velocity) {
    return static_cast<double>(innerDia) * velocity * 1000 / kinematicViscosity;
}

int32_t CircuitLengthMm(uint32_t Li, int16_t RL, int16_t RR, float X) {
    const auto product = static_cast<uint32_t>(RL * RR) * Li;
    int32_t length = 0;
    if (!truncateTo(static_cast<double>(product) / X, length)) return 0;
    return length;
}

double GraetzNumber(float innerDia, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR, float X) {
    return innerDia * Pr * Re / CircuitLengthMm(static_cast<uint32_t>(Li), RL, RR, X);
}

AlphaInside::AlphaInside(float innerDia, double lambda, int32_t Li, double Pr, int16_t RL, int16_t RR,
                         float X)
    : m_innerDia(innerDia), m_lambda(lambda), m_Pr(Pr),
      m_length(CircuitLengthMm(static_cast<uint32_t>(Li), RL, RR, X)), m_prLaminar(std::pow(Pr, 0.2)),
      m_prTransition(1.8 * std::pow(Pr, 0.3) - 0.8), m_prTurbulent(std::pow(Pr, kTwoThirds) - 1) {
    // The entrance term of the transition and turbulent correlations.
    const double L = m_length;
    m_lengthTerm = 1 + std::pow(innerDia / L, kTwoThirds);
}

AlphaInside AlphaInside::withCircuits(int32_t Li, int16_t RL, int16_t RR, float X) const {
    AlphaInside other = *this;
    other.m_limitsKnown = false;
    other.m_length = CircuitLengthMm(static_cast<uint32_t>(Li), RL, RR, X);
    if (other.m_length == m_length) return other;
    const double L = other.m_length;
    other.m_lengthTerm = 1 + std::pow(m_innerDia / L, kTwoThirds);
    return other;
}

AlphaInside::Form AlphaInside::laminarForm(double Re) const {
    const double Gz = m_innerDia * m_Pr * Re / m_length;
    const double rising = std::pow(Gz, 0.8);
    const double damping = 1 + 0.117 * std::pow(Gz, 0.467);
    const double entrance = 0.19 * rising / damping;
    const double Nu = (3.65 + entrance) * m_prLaminar;
    // d ln(entrance) / d ln Gz = 0.8 − 0.467 · 0.117 Gz^0.467 / damping.
    const double slope = entrance * (0.8 - 0.467 * (damping - 1) / damping) / (3.65 + entrance);
    return {Nu * m_lambda / m_innerDia * 1000, slope};
}

AlphaInside::Form AlphaInside::transitionForm(double Re) const {
    const double rising = std::pow(Re, 0.8);
    const double Nu = 0.0235 * (rising - 230) * m_prTransition * m_lengthTerm;
    return {Nu * m_lambda / (m_innerDia * static_cast<double>(0.001f)), 0.8 * rising / (rising - 230)};
}

AlphaInside::Form AlphaInside::turbulentForm(double Re) const {
    const double lg = 1.82 * std::log10(Re) - 1.64;
    const double zeta = 1 / (lg * lg);
    const double root = std::sqrt(zeta / 8);
    const double denominator = 1 + 12.7 * root * m_prTurbulent;
    const double Nu = zeta / 8 * (Re - 1000) * m_Pr / denominator * m_lengthTerm;
    // d ln ζ / d ln Re = −2 · 1.82 / (ln 10 · lg); the denominator takes half of it in its root.
    const double zetaSlope = -2 * 1.82 / (std::log(10.0) * lg);
    const double slope = Re / (Re - 1000) + zetaSlope * (1 - 0.5 * (denominator - 1) / denominator);
    return {Nu * m_lambda / m_innerDia * 1000, slope};
}

double AlphaInside::laminar(double Re) const {
    return laminarForm(Re).alpha;
}

double AlphaInside::transition(double Re) const {
    return transitionForm(Re).alpha;
}

double AlphaInside::turbulent(double Re) const {
    return turbulentForm(Re).alpha;
}

void AlphaInside::select(double Re, int16_t* Equat, double* alphaInside) const {
    double exponent = 0;
    if (m_limitsKnown)
        select(Re, m_handover, m_takeover, Equat, alphaInside, &exponent);
    else
        select(Re, Equat, alphaInside, &exponent);
}

void AlphaInside::select(double Re, int16_t* Equat, double* alphaInside, double* exponent) const {
    // The largest of the three, so that the coefficient never jumps as the flow changes: where
    // the laminar value was kept although the turbulent one was higher still, the switch at the
    // transition formula's crossing jumped by up to a tenth, and searches over the flow could
    // not settle across it.
    const Form laminar = laminarForm(Re);
    const Form transition = transitionForm(Re);
    const Form turbulent = turbulentForm(Re);
    Form taken = laminar;
    *Equat = kEquatLaminar;
    if (transition.alpha > taken.alpha) {
        taken = transition;
        *Equat = kEquatTransition;
    }
    if (turbulent.alpha > taken.alpha) {
        taken = turbulent;
        *Equat = kEquatTurbulent;
    }
    *alphaInside = taken.alpha;
    *exponent = taken.exponent;
}

void AlphaInside::select(double Re, double handover, double takeover, int16_t* Equat, double* alphaInside,
                         double* exponent) const {
    // Next to a limit the two correlations agree within rounding: select() decides there.
    constexpr double kMargin = 1e-6;
    Form taken{0, 0};
    if (handover > 0 && Re < handover * (1 - kMargin)) {
        taken = laminarForm(Re);
        *Equat = kEquatLaminar;
    } else if (handover > 0 && Re > handover * (1 + kMargin) && Re < kSteepReynoldsEnd) {
        // No takeover: the transition correlation stays above the turbulent one up to
        // kSteepReynoldsEnd. A takeover below the handover: the laminar one passes to the
        // turbulent one directly.
        if (takeover == 0 || (takeover > handover && Re < takeover * (1 - kMargin))) {
            taken = transitionForm(Re);
            *Equat = kEquatTransition;
        } else if (takeover <= handover || Re > takeover * (1 + kMargin)) {
            taken = turbulentForm(Re);
            *Equat = kEquatTurbulent;
        } else {
            select(Re, Equat, alphaInside, exponent);
            return;
        }
    } else {
        select(Re, Equat, alphaInside, exponent);
        return;
    }
    *alphaInside = taken.alpha;
    *exponent = taken.exponent;
}

namespace {

// Where a difference of two logarithms, given with its derivative in ln Re, changes sign from
// negative at Re `low` to positive at `high`: Newton's method on ln Re from `guess`, kept inside
// the bracket by halving it, to a relative 1e-9.
template <class Difference> double crossing(Difference&& difference, double low, double high, double guess) {
    double a = std::log(low), b = std::log(high);
    double x = guess > low && guess < high ? std::log(guess) : 0.5 * (a + b);
    for (int round = 0; round < 60 && b - a > 1e-9; ++round) {
        const auto [value, slope] = difference(std::exp(x));
        if (value == 0) break;
        (value < 0 ? a : b) = x;
        double next = x - value / slope;
        if (!(next > a && next < b)) next = 0.5 * (a + b);
        const bool settled = std::fabs(next - x) < 1e-9;
        x = next;
        if (settled) break;
    }
    return std::exp(x);
}

// The smallest Reynolds number at which the transition correlation has a value (Re^0.8 > 230).
constexpr double kTransitionFrom = 900;
// Below it the turbulent correlation has none.
constexpr double kTurbulentFrom = 1000;
// Where the laminar correlation is passed as a rule, and the turbulent one overtakes the
// transition one for a Prandtl number of 10.
constexpr double kUsualHandover = 1500;
constexpr double kUsualTakeover = 1800;

} // namespace

namespace {

// The last answers of this thread to a function of a few numbers only, keyed by their bits: a
// catalogue's search rates one unit after the other with the same liquid, and often the same
// tube and circuit length.
template <class Key, std::size_t N> class RecentAnswers {
public:
    template <class Form> double find(const Key& key, Form&& form) {
        for (std::size_t i = 0; i < m_filled; ++i)
            if (m_keys[i] == key) return m_values[i];
        const double value = form();
        m_keys[m_next] = key;
        m_values[m_next] = value;
        m_next = (m_next + 1) % N;
        if (m_filled < N) ++m_filled;
        return value;
    }

private:
    std::array<Key, N> m_keys{};
    std::array<double, N> m_values{};
    std::size_t m_filled = 0;
    std::size_t m_next = 0;
};

double formTurbulentTakeover(double Pr);

} // namespace

double TurbulentTakeover(double Pr) {
    thread_local RecentAnswers<uint64_t, 4> recent;
    return recent.find(std::bit_cast<uint64_t>(Pr), [Pr] { return formTurbulentTakeover(Pr); });
}

namespace {

double formTurbulentTakeover(double Pr) {
    // The ratio of the two correlations, in ln Re: every term they share cancels (the transition
    // one divides by d·0.001f where the turbulent one multiplies by 1000/d).
    const double prTransition = 1.8 * std::pow(Pr, 0.3) - 0.8;
    const double prTurbulent = std::pow(Pr, kTwoThirds) - 1;
    const double shared = Pr / (0.0235 * prTransition) * (1000 * static_cast<double>(0.001f));
    const auto difference = [&](double Re) {
        const double lnRe = std::log(Re);
        const double lg = 1.82 / std::log(10.0) * lnRe - 1.64;
        const double zeta = 1 / (lg * lg);
        const double denominator = 1 + 12.7 * std::sqrt(zeta / 8) * prTurbulent;
        const double rising = std::exp(0.8 * lnRe);
        const double zetaSlope = -2 * 1.82 / (std::log(10.0) * lg);
        const double turbulentSlope =
            Re / (Re - 1000) + zetaSlope * (1 - 0.5 * (denominator - 1) / denominator);
        return std::pair{std::log(zeta / 8 * (Re - 1000) / denominator * shared / (rising - 230)),
                         turbulentSlope - 0.8 * rising / (rising - 230)};
    };
    // The turbulent correlation is zero at Re 1 000 and, for every Prandtl number of a liquid,
    // crosses the transition one once below kSteepReynoldsEnd.
    const double low = kTurbulentFrom * (1 + 1e-6);
    if (!(prTransition > 0) || !(difference(kSteepReynoldsEnd).first > 0) || !(difference(low).first < 0))
        return 0;
    return crossing(difference, low, kSteepReynoldsEnd, kUsualTakeover);
}

} // namespace

double AlphaInside::turbulentTakeover() const {
    return TurbulentTakeover(m_Pr);
}

double AlphaInside::knowLimits(double takeover) {
    m_handover = laminarHandover(takeover);
    m_takeover = takeover;
    m_limitsKnown = true;
    return m_handover;
}

double AlphaInside::laminarHandover(double takeover) const {
    // What the handover depends on: the Prandtl terms follow from Pr, the entrance term from the
    // diameter and the circuit length.
    struct Key {
        uint32_t innerDia;
        int32_t length;
        uint64_t lambda, Pr, takeover;
        bool operator==(const Key&) const = default;
    };
    thread_local RecentAnswers<Key, 16> recent;
    const Key key{std::bit_cast<uint32_t>(m_innerDia), m_length, std::bit_cast<uint64_t>(m_lambda),
                  std::bit_cast<uint64_t>(m_Pr), std::bit_cast<uint64_t>(takeover)};
    return recent.find(key, [&] { return formLaminarHandover(takeover); });
}

double AlphaInside::formLaminarHandover(double takeover) const {
    // The transition and the turbulent correlation rise faster than the laminar one (local
    // exponents above 0.8 against below it), so each crosses it once; the handover is the
    // earlier crossing, on the transition correlation below the turbulent takeover and on the
    // turbulent one above it. The laminar form is taken here in ln Re, with one exponential
    // for each power (the crossing is wanted to a relative 1e-9, not to the last digit).
    const double lnGraetzPerRe = std::log(m_innerDia * m_Pr / m_length);
    const double toAlpha = m_lambda / m_innerDia * 1000;
    const auto laminarAt = [&](double lnRe) {
        const double rising = std::exp(0.8 * (lnRe + lnGraetzPerRe));
        const double damping = 1 + 0.117 * std::exp(0.467 * (lnRe + lnGraetzPerRe));
        const double entrance = 0.19 * rising / damping;
        return Form{(3.65 + entrance) * m_prLaminar * toAlpha,
                    entrance * (0.8 - 0.467 * (damping - 1) / damping) / (3.65 + entrance)};
    };
    const auto overTransition = [&](double Re) {
        const double lnRe = std::log(Re);
        const double rising = std::exp(0.8 * lnRe);
        const double transition = 0.0235 * (rising - 230) * m_prTransition * m_lengthTerm * m_lambda /
                                  (m_innerDia * static_cast<double>(0.001f));
        const Form laminar = laminarAt(lnRe);
        return std::pair{std::log(transition / laminar.alpha),
                         0.8 * rising / (rising - 230) - laminar.exponent};
    };
    const auto overTurbulent = [&](double Re) {
        const Form turbulent = turbulentForm(Re);
        const Form laminar = laminarAt(std::log(Re));
        return std::pair{std::log(turbulent.alpha / laminar.alpha), turbulent.exponent - laminar.exponent};
    };
    if (takeover > 0) {
        if (overTransition(takeover).first > 0)
            return crossing(overTransition, kTransitionFrom, takeover, kUsualHandover);
        if (!(overTurbulent(kSteepReynoldsEnd).first > 0)) return 0;
        return crossing(overTurbulent, takeover, kSteepReynoldsEnd, kUsualHandover);
    }
    // No takeover below kSteepReynoldsEnd: one correlation is the larger of the two throughout.
    if (transition(kSteepReynoldsEnd) >= turbulent(kSteepReynoldsEnd)) {
        if (!(overTransition(kSteepReynoldsEnd).first > 0)) return 0;
        return crossing(overTransition, kTransitionFrom, kSteepReynoldsEnd, kUsualHandover);
    }
    const double from = kTurbulentFrom * (1 + 1e-6);
    if (!(overTurbulent(kSteepReynoldsEnd).first > 0)) return 0;
    if (!(overTurbulent(from).first < 0)) return from;
    return crossing(overTurbulent, from, kSteepReynoldsEnd, kUsualHandover);
}

double AlphaLaminar(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR,
                    float X) {
    return AlphaInside(innerDia, lambda, Li, Pr, RL, RR, X).laminar(Re);
}

double AlphaTransition(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL,
                       int16_t RR, float X) {
    return AlphaInside(innerDia, lambda, Li, Pr, RL, RR, X).transition(Re);
}

double AlphaTurbulent(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR,
                      float X) {
    return AlphaInside(innerDia, lambda, Li, Pr, RL, RR, X).turbulent(Re);
}

bool AlphaInsideSelect(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL,
                       int16_t RR, float X, int16_t* Equat, double* alphaInside) {
    *Equat = kEquatNone;
    AlphaInside(innerDia, lambda, Li, Pr, RL, RR, X).select(Re, Equat, alphaInside);
    return true;
}

double KWertSum(double areaRatio, double alphaInside, double alphaOutside) {
    return 1 / (areaRatio / alphaInside + 1 / alphaOutside);
}

bool ColebrookFriction(double relativeRoughness, double Re, double& friction) {
    double previous = 0.0001;
    for (int round = 0; round < kColebrookRounds; ++round) {
        const double term =
            -0.5 / std::log10(2.51 / (Re * std::sqrt(previous)) + relativeRoughness * 0.2695417789757412);
        const double current = term * term;
        int64_t currentDigits = 0;
        int64_t previousDigits = 0;
        if (!truncateTo(current * 100000, currentDigits) || !truncateTo(previous * 100000, previousDigits))
            return false;
        if (currentDigits == previousDigits) {
            friction = current;
            return true;
        }
        previous = current;
    }
    return false;
}

namespace {

// Flow that has no turbulent friction factor: none at all (Re negative or not a number: found
// false), no flow (no pressure drop), or laminar flow with its closed form 64 / Re. True when
// it decided; Colebrook's turbulent equation has no meaning below and, deep in laminar flow
// (viscous glycol), no fixed point.
bool withoutTurbulence(double Re, bool laminar, double& friction, bool& found) {
    found = true;
    if (!(Re >= 0)) {
        found = false;
    } else if (Re == 0) {
        friction = 0;
    } else if (laminar) {
        friction = 64 / Re;
    } else {
        return false;
    }
    return true;
}

// How friction model `model` forms its factor at Re: a closed form (no flow, laminar flow,
// copper's Blasius band; no model at all gives 0), or Colebrook's equation with the tube's
// relative roughness. found false where Re has no factor.
struct FrictionForm {
    bool found = true;
    bool closed = true;
    double friction = 0;  // the closed form's factor
    double roughness = 0; // Colebrook's relative roughness
};

FrictionForm frictionForm(int16_t model, float innerDia, double Re) {
    FrictionForm form;
    switch (model) {
    case kFrictionCopper:
        // Laminar below the same Reynolds number as the other tube materials, where 64 / Re and
        // Colebrook agree within a few percent.
        if (withoutTurbulence(Re, Re < kLaminarFrictionBelowRe, form.friction, form.found)) return form;
        if (Re > kBlasiusAboveRe && Re < kBlasiusBelowRe) {
            form.friction = 0.3164 / std::pow(Re, 0.25);
            return form;
        }
        form.roughness = 0.0015 / innerDia;
        break;
    case kFrictionModel2:
    case kFrictionModel3:
        if (withoutTurbulence(
                Re, model == kFrictionModel2 ? Re < kLaminarFrictionBelowRe : Re <= kLaminarFrictionBelowRe,
                form.friction, form.found))
            return form;
        form.roughness = 0.05 / innerDia;
        break;
    default:
        return form;
    }
    form.closed = false;
    return form;
}

bool frictionFactor(int16_t model, float innerDia, double Re, double& friction) {
    const FrictionForm form = frictionForm(model, innerDia, Re);
    if (!form.found) return false;
    if (!form.closed) return ColebrookFriction(form.roughness, Re, friction);
    friction = form.friction;
    return true;
}

} // namespace

bool TubeFrictionFactor(float innerDia, double Re, double& friction) {
    return frictionFactor(kFrictionCopper, innerDia, Re, friction);
}

bool FrictionFactorModel2(float innerDia, double Re, double& friction) {
    return frictionFactor(kFrictionModel2, innerDia, Re, friction);
}

bool FrictionFactorModel3(float innerDia, double Re, double& friction) {
    return frictionFactor(kFrictionModel3, innerDia, Re, friction);
}

namespace {

// The pressure drop of one circuit with a friction factor, bar; it rises with the factor.
double dropWith(double friction, float innerDia, uint32_t Li, int16_t bendAllowance, int16_t Pakete,
                double density, int16_t RL, int16_t RR, float velocity, float X) {
    const int32_t tubes = Pakete * RL * RR;
    const float bends = (static_cast<float>(tubes) / X * 0.5f - 1.0f) * bendAllowance * 0.001f;
    const double straight = static_cast<double>(static_cast<uint32_t>(tubes) * Li / 1000) / X;
    const double length = bends + straight;
    return friction * (length * 1000 / innerDia) * velocity * velocity * density * 0.5 * 0.00001;
}

// Bounds of ColebrookFriction's answer. Colebrook's right side g(f) falls as f rises, so its
// fixed point lies between any f and g(f), and the iteration's rounds fall on alternate sides
// of it: the answer, two rounds that agree to five decimals, lies within 1e-5 of it. Haaland's
// explicit form is the first f, improved by a few rounds.
bool colebrookBounds(double relativeRoughness, double Re, double& low, double& high) {
    if (!(Re >= kLaminarFrictionBelowRe) || !std::isfinite(Re)) return false;
    const double roughness = relativeRoughness * 0.2695417789757412;
    const auto g = [&](double f) {
        const double term = -0.5 / std::log10(2.51 / (Re * std::sqrt(f)) + roughness);
        return term * term;
    };
    const double haaland = -1.8 * std::log10(std::pow(relativeRoughness / 3.7, 1.11) + 6.9 / Re);
    double f1 = 1 / (haaland * haaland), f2 = g(f1);
    // Rounds while the two lie more than 0.1 % apart (near the laminar limit Colebrook's right
    // side changes fastest, and each round narrows them less).
    for (int round = 0; round < 3 && std::fabs(f2 - f1) > 1e-3 * f2; ++round)
        f1 = f2, f2 = g(f1);
    // The answer's 1e-5, and rounding in forming g.
    constexpr double kAnswer = 1.01e-5;
    low = std::min(f1, f2) * (1 - 1e-12) - kAnswer;
    high = std::max(f1, f2) * (1 + 1e-12) + kAnswer;
    return std::isfinite(low) && std::isfinite(high) && low > 0;
}

} // namespace

bool TubePressureDropBounds(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                            int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                            float velocity, float X, double& low, double& high) {
    const double Re = ReynoldsNumber(innerDia, kinematicViscosity, velocity);
    const FrictionForm form = frictionForm(frictionModel, innerDia, Re);
    if (!form.found) return false;
    if (form.closed)
        low = high = form.friction;
    else if (!colebrookBounds(form.roughness, Re, low, high))
        return false;
    low = dropWith(low, innerDia, Li, bendAllowance, Pakete, density, RL, RR, velocity, X);
    high = dropWith(high, innerDia, Li, bendAllowance, Pakete, density, RL, RR, velocity, X);
    return std::isfinite(low) && std::isfinite(high);
}

TubeDropSide::TubeDropSide(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                           int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                           float X)
    : m_innerDia(innerDia), m_Li(Li), m_bendAllowance(bendAllowance), m_ny(kinematicViscosity),
      m_Pakete(Pakete), m_density(density), m_RL(RL), m_RR(RR), m_model(frictionModel), m_X(X) {}

bool TubeDropSide::beyondAt(float w, bool above, double limit) const {
    if (m_asked.known && m_asked.w == w && m_asked.above == above && m_asked.limit == limit)
        return m_asked.beyond;
    m_asked = {true, w, above, limit, formBeyondAt(w, above, limit)};
    return m_asked.beyond;
}

bool TubeDropSide::formBeyondAt(float w, bool above, double limit) const {
    double low = 0, high = 0;
    if (TubePressureDropBounds(m_innerDia, m_Li, m_bendAllowance, m_ny, m_Pakete, m_density, m_RL, m_RR,
                               m_model, w, m_X, low, high)) {
        if (above ? low > limit : high < limit) return true;
        if (above ? !(high > limit) : !(low < limit)) return false;
    }
    double drop = 0;
    if (!TubePressureDrop(m_innerDia, m_Li, m_bendAllowance, m_ny, m_Pakete, m_density, m_RL, m_RR, m_model,
                          w, m_X, drop))
        return false;
    return above ? drop > limit : drop < limit;
}

double TubeDropSide::stepVelocity(double Re) const {
    return Re * m_ny / (m_innerDia * 1000);
}

bool TubeDropSide::beyond(float from, float to, bool above, double limit) const {
    if (!beyondAt(above ? from : to, above, limit)) return false;
    // Over the range the drop is least at the low end and at the first velocity after each step,
    // largest at the high end and at the last velocity before each step. A velocity whose
    // Reynolds number is the step's own may belong to either form (the models draw the line on
    // different sides): looked at too.
    const auto reynolds = [&](float w) { return ReynoldsNumber(m_innerDia, m_ny, w); };
    const auto up = [](float w) { return std::nextafter(w, std::numeric_limits<float>::max()); };
    const auto down = [](float w) { return std::nextafter(w, 0.0f); };
    for (const double step : kFrictionFormSteps) {
        auto at = static_cast<float>(stepVelocity(step));
        if (!(at > from && at < to)) continue;
        for (int i = 0; i < 3; ++i)
            at = down(at);
        // The floats around the step, lowest first; should none lie at the step's edge (the step
        // formed a few floats away), every one of them is looked at.
        float window[7];
        bool edgeSeen = false;
        for (float& w : window) {
            w = at, at = up(at);
            const double Re = reynolds(w);
            const double beside = reynolds(above ? down(w) : up(w));
            const bool edge =
                Re == step || (above ? beside <= step && Re > step : beside >= step && Re < step);
            edgeSeen = edgeSeen || edge;
            if (edge && w > from && w < to && !beyondAt(w, above, limit)) return false;
        }
        if (!edgeSeen)
            for (const float w : window)
                if (w > from && w < to && !beyondAt(w, above, limit)) return false;
    }
    return true;
}

bool TubePressureDrop(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                      int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                      float velocity, float X, double& pressureDrop) {
    double friction = 0;
    if (!frictionFactor(frictionModel, innerDia, ReynoldsNumber(innerDia, kinematicViscosity, velocity),
                        friction))
        return false;
    pressureDrop = dropWith(friction, innerDia, Li, bendAllowance, Pakete, density, RL, RR, velocity, X);
    return true;
}

} // namespace rating
