#pragma once
// The tube side of a coil through which a liquid flows: Reynolds and Graetz numbers, the
// heat-transfer coefficient from three correlations, friction factors by tube material,
// the pressure drop of one circuit and the overall coefficient.

#include <cstdint>

namespace rating {

/// Re = d_i·w·1000 / ν (d_i in mm, ν in mm²/s, w in m/s).
double ReynoldsNumber(float innerDia, double kinematicViscosity, float velocity);
/// Straight tube length of one circuit in mm: RL·RR·Li / X truncated; 0 when X gives no length.
int32_t CircuitLengthMm(uint32_t Li, int16_t RL, int16_t RR, float X);
double GraetzNumber(float innerDia, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR, float X);

double AlphaLaminar(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR,
                    float X);
double AlphaTransition(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL,
                       int16_t RR, float X);
double AlphaTurbulent(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL, int16_t RR,
                      float X);

/// Above this Reynolds number every correlation rises more slowly than the flow (local exponent
/// below 1): the laminar one always, the transition one from Re 6 700, the turbulent one from
/// about 8 000 whatever the Prandtl number.
inline constexpr double kSteepReynoldsEnd = 10000;

/// Which correlation AlphaInsideSelect took.
inline constexpr int16_t kEquatNone = -1;
inline constexpr int16_t kEquatLaminar = 0;
inline constexpr int16_t kEquatTransition = 1;
inline constexpr int16_t kEquatTurbulent = 2;

/// The largest of the laminar, transition and turbulent values, continuous in Re; Equat names
/// the one taken. Always true.
bool AlphaInsideSelect(float innerDia, double lambda, int32_t Li, double Pr, double Re, int16_t RL,
                       int16_t RR, float X, int16_t* Equat, double* alphaInside);

/// The three correlations of one tube, liquid and circuit count at any Reynolds number, with
/// what does not depend on it (circuit length, Prandtl terms) formed once: the values of
/// AlphaLaminar, AlphaTransition, AlphaTurbulent and AlphaInsideSelect.
class AlphaInside {
public:
    AlphaInside(float innerDia, double lambda, int32_t Li, double Pr, int16_t RL, int16_t RR, float X);
    /// The same tube and fluid with X circuits: the terms of the fluid are kept, not formed again.
    AlphaInside withCircuits(int32_t Li, int16_t RL, int16_t RR, float X) const;
    double laminar(double Re) const;
    double transition(double Re) const;
    double turbulent(double Re) const;
    /// AlphaInsideSelect.
    void select(double Re, int16_t* Equat, double* alphaInside) const;
    /// AlphaInsideSelect, and the local exponent d ln α / d ln Re of the correlation taken.
    void select(double Re, int16_t* Equat, double* alphaInside, double* exponent) const;

    /// select() where the handover and the takeover (laminarHandover, TurbulentTakeover) are
    /// known: below kSteepReynoldsEnd, away from them, only the correlation known to be the
    /// largest is formed. The same values as select().
    void select(double Re, double handover, double takeover, int16_t* Equat, double* alphaInside,
                double* exponent) const;

    /// The Reynolds number from which the transition or the turbulent correlation exceeds the
    /// laminar one, or 0 where the laminar one stays the largest up to kSteepReynoldsEnd. From
    /// there the coefficient rises faster than the flow. `takeover` is TurbulentTakeover(Pr).
    double laminarHandover(double takeover) const;
    /// TurbulentTakeover(Pr).
    double turbulentTakeover() const;
    /// Forms the handover for `takeover` (TurbulentTakeover(Pr)) and keeps both, so that
    /// select(Re, Equat, alphaInside) forms only the correlation it takes, to the same values.
    /// Worth it where many flows are rated with one set of properties. Gives the handover.
    double knowLimits(double takeover);

private:
    // Nu of each correlation and its local exponent d ln Nu / d ln Re; the values are those of
    // laminar(), transition() and turbulent().
    struct Form {
        double alpha;
        double exponent;
    };
    Form laminarForm(double Re) const;
    Form transitionForm(double Re) const;
    Form turbulentForm(double Re) const;
    /// laminarHandover, formed.
    double formLaminarHandover(double takeover) const;

    bool m_limitsKnown = false;
    double m_handover = 0, m_takeover = 0;
    float m_innerDia;
    double m_lambda;
    double m_Pr;
    int32_t m_length;      // CircuitLengthMm
    double m_prLaminar;    // Pr^0.2
    double m_prTransition; // 1.8·Pr^0.3 − 0.8
    double m_prTurbulent;  // Pr^(2/3) − 1
    double m_lengthTerm;   // 1 + (d_i / L)^(2/3)
};

/// The Reynolds number between 1 000 and kSteepReynoldsEnd at which the turbulent correlation
/// overtakes the transition one, or 0 where it does not. The two share every term but the
/// Prandtl number's, so it is the same for every tube and circuit count.
double TurbulentTakeover(double Pr);

/// Overall coefficient referred to the outer surface.
double KWertSum(double areaRatio, double alphaInside, double alphaOutside);

/// Tube materials (the friction models of the input records).
inline constexpr int16_t kFrictionCopper = 1;
inline constexpr int16_t kFrictionModel2 = 2;
inline constexpr int16_t kFrictionModel3 = 3;

/// The Reynolds number below which the friction factors are laminar, 64 / Re (model 3 also at it).
inline constexpr double kLaminarFrictionBelowRe = 986;
/// Copper tubes take Blasius' form 0.3164 / Re^0.25 strictly between these Reynolds numbers.
inline constexpr double kBlasiusAboveRe = 4580;
inline constexpr double kBlasiusBelowRe = 44900;
/// The Reynolds numbers at which a friction factor changes its form.
inline constexpr double kFrictionFormSteps[] = {kLaminarFrictionBelowRe, kBlasiusAboveRe, kBlasiusBelowRe};
/// Darcy friction factors: 64 / Re in laminar flow, 0 without flow. False for a negative Re or
/// one that is no number, and when the Colebrook iteration they use above it does not settle.
bool TubeFrictionFactor(float innerDia, double Re, double& friction);
bool FrictionFactorModel2(float innerDia, double Re, double& friction);
bool FrictionFactorModel3(float innerDia, double Re, double& friction);

/// Rounds the Colebrook iteration may take before it counts as not settled.
inline constexpr int kColebrookRounds = 100;
/// Colebrook's friction factor, iterated until five decimals stand. False (friction
/// untouched) when it does not settle within kColebrookRounds or the numbers have no value.
bool ColebrookFriction(double relativeRoughness, double Re, double& friction);

/// Pressure drop of one circuit in bar. A friction model other than 1, 2 or 3 gives 0.
/// False when the friction factor cannot be found.
bool TubePressureDrop(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                      int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                      float velocity, float X, double& pressureDrop);

/// Bounds [low, high] of the pressure drop TubePressureDrop gives with the same arguments, found
/// without the Colebrook iteration (a few logarithms instead of its rounds), for a caller that
/// only compares the drop with a limit. Where the friction factor has a closed form both are it.
/// False where no bounds are known (no turbulent Reynolds number with a value): ask
/// TubePressureDrop then.
bool TubePressureDropBounds(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                            int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel,
                            float velocity, float X, double& low, double& high);

/// The pressure drop of one circuit (TubePressureDrop with these arguments) compared with a limit,
/// at a velocity or over a range of velocities, for a caller that only needs the side the drop
/// lies on: bounds answer where they can, the drop itself where they straddle the limit.
class TubeDropSide {
public:
    TubeDropSide(float innerDia, uint32_t Li, int16_t bendAllowance, double kinematicViscosity,
                 int16_t Pakete, double density, int16_t RL, int16_t RR, int16_t frictionModel, float X);
    /// Whether the drop at velocity w (m/s) lies above `limit` (bar; `above`) or below it; false
    /// where a friction factor cannot be found.
    bool beyondAt(float w, bool above, double limit) const;
    /// Whether the drop at every velocity of [from, to] lies above `limit` (`above`) or below it;
    /// false where a friction factor cannot be found. Within one form of the friction factor the
    /// drop rises with the velocity, so the range's end and the velocities next to each step of
    /// the form (kFrictionFormSteps) decide it.
    bool beyond(float from, float to, bool above, double limit) const;
    /// The velocity (m/s) at which the friction factor changes its form at Reynolds number Re.
    double stepVelocity(double Re) const;

private:
    float m_innerDia;
    uint32_t m_Li;
    int16_t m_bendAllowance;
    double m_ny;
    int16_t m_Pakete;
    double m_density;
    int16_t m_RL, m_RR, m_model;
    float m_X;
    // The velocity asked last: a range's end is asked again when the range is decided on.
    mutable struct {
        bool known = false;
        float w = 0;
        bool above = false;
        double limit = 0;
        bool beyond = false;
    } m_asked;
    bool formBeyondAt(float w, bool above, double limit) const;
};

} // namespace rating
