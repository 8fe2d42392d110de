#include "rating/common/TubeSide.h"

#include "rating/common/NumericGuards.h"

#include <cmath>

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

double AlphaInside::laminar(double Re) const {
    const double Gz = m_innerDia * m_Pr * Re / m_length;
    const double Nu = (3.65 + 0.19 * std::pow(Gz, 0.8) / (1 + 0.117 * std::pow(Gz, 0.467))) * m_prLaminar;
    return Nu * m_lambda / m_innerDia * 1000;
}

double AlphaInside::transition(double Re) const {
    const double Nu = 0.0235 * (std::pow(Re, 0.8) - 230) * m_prTransition * m_lengthTerm;
    return Nu * m_lambda / (m_innerDia * static_cast<double>(0.001f));
}

double AlphaInside::turbulent(double Re) const {
    const double lg = 1.82 * std::log10(Re) - 1.64;
    const double zeta = 1 / (lg * lg);
    const double Nu =
        zeta / 8 * (Re - 1000) * m_Pr / (1 + 12.7 * std::sqrt(zeta / 8) * m_prTurbulent) * m_lengthTerm;
    return Nu * m_lambda / m_innerDia * 1000;
}

void AlphaInside::select(double Re, int16_t* Equat, double* alphaInside) const {
    // The largest of the three, so that the coefficient never jumps as the flow changes: where
    // the laminar value was kept although the turbulent one was higher still, the switch at the
    // transition formula's crossing jumped by up to a tenth, and searches over the flow could
    // not settle across it.
    const double laminar = this->laminar(Re);
    const double transition = this->transition(Re);
    const double turbulent = this->turbulent(Re);
    *alphaInside = laminar;
    *Equat = kEquatLaminar;
    if (transition > *alphaInside) {
        *alphaInside = transition;
        *Equat = kEquatTransition;
    }
    if (turbulent > *alphaInside) {
        *alphaInside = turbulent;
        *Equat = kEquatTurbulent;
    }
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

} // namespace

bool TubeFrictionFactor(float innerDia, double Re, double& friction) {
    // Laminar below the same Reynolds number as the other tube materials, where 64 / Re and
    // Colebrook agree within a few percent.
    bool found = false;
    if (withoutTurbulence(Re, Re < kLaminarFrictionBelowRe, friction, found)) return found;
    if (Re > 4580 && Re < 44900) {
        friction = 0.3164 / std::pow(Re, 0.25);
        return true;
    }
    return ColebrookFriction(0.0015 / innerDia, Re, friction);
}

bool FrictionFactorModel2(float innerDia, double Re, double& friction) {
    bool found = false;
    if (withoutTurbulence(Re, Re < kLaminarFrictionBelowRe, friction, found)) return found;
    return ColebrookFriction(0.05 / innerDia, Re, friction);
}

bool FrictionFactorModel3(float innerDia, double Re, double& friction) {
    bool found = false;
    if (withoutTurbulence(Re, Re <= kLaminarFrictionBelowRe, friction, found)) return found;
    return ColebrookFriction(0.05 / innerDia, Re, friction);
}

bool TubePressureDrop(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                      int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                      float velocity, float X, double& pressureDrop) {
    const double Re = ReynoldsNumber(innerDia, kinematicViscosity, velocity);
    double friction = 0;
    bool found = true;
    switch (frictionModel) {
    case kFrictionCopper:
        found = TubeFrictionFactor(innerDia, Re, friction);
        break;
    case kFrictionModel2:
        found = FrictionFactorModel2(innerDia, Re, friction);
        break;
    case kFrictionModel3:
        found = FrictionFactorModel3(innerDia, Re, friction);
        break;
    default:
        break;
    }
    if (!found) return false;
    const int32_t tubes = Pakete * RL * RR;
    const float bends = (static_cast<float>(tubes) / X * 0.5f - 1.0f) * bendAllowance * 0.001f;
    const double straight = static_cast<double>(static_cast<uint32_t>(tubes) * Li / 1000) / X;
    const double length = bends + straight;
    pressureDrop = friction * (length * 1000 / innerDia) * velocity * velocity * density * 0.5 * 0.00001;
    return true;
}

} // namespace rating
