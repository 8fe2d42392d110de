#pragma once
// The refrigerant-side coefficient of evaporation in horizontal tubes of a pump-circulation coil:
// local convective and nucleate boiling coefficients along the tube from the inlet quality to the
// outlet quality 1/n, corrected for stratified flow and the flow pattern, and their means. Pure
// functions of their arguments. Units: d in mm, z in m, G in kg/(m² s), q in W/m², α in W/(m² K).

#include "rating/velgoplk/VelgoPLK.h"

#include <cstdint>

namespace velgoplk {

/// The property values the boiling routines read, taken from a refrigerant record.
struct BoilingProperties {
    int16_t code = 0;
    double cp1 = 0, cp2 = 0;   ///< kJ/(kg K)
    double r = 0;              ///< kJ/kg
    double eta1 = 0, eta2 = 0; ///< Pa s
    double lambda1 = 0, lambda2 = 0;
    double M = 0, pc = 0, p = 0; ///< kg/kmol, bar, bar
    double rho1 = 0, rho2 = 0;
    double sigma = 0;
    double tR = 0, tNB = 0;
};
BoilingProperties boilingProperties(const PlkRefrigerantRecord& record);

/// Points the means are taken over at most.
inline constexpr int kBoilingPoints = 11;
/// Passes of the stratified-angle iteration and of the flow-pattern bound search.
inline constexpr int kAngleRounds = 200;
inline constexpr int kBoundSearchRounds = 200;

/// Tube wall conductivity by tube material, W/(m K); 0 for an unknown material.
double WallConductivity(int32_t TMat);

double VoidFraction(double G, double rho1, double rho2, double sigma, double x);
double StratifiedAngle(double G, double rho1, double rho2, double sigma, double x);

struct FlowBounds {
    double Gs = 0, Gw = 0, Gm = 0, Gb = 0, phi = 0;
    double theta = 0; ///< the StratifiedAngle they were found with
};
FlowBounds FlowPatternBounds(float di, double Y, double G, double rho1, double rho2, double sigma,
                             double incl, double x, double Xtt);

inline constexpr int kPatternStratified = 1;
inline constexpr int kPatternStratifiedWavy = 2;
inline constexpr int kPatternBubbly = 3;
inline constexpr int kPatternIntermittent = 4;
inline constexpr int kPatternMist = 5;
inline constexpr int kPatternAnnular = 6;
int FlowPatternCode(float di, const BoilingProperties& b, double G, double incl, double x);

double AlphaSinglePhaseLocal(double d, double lambda, double z, double Pr, double Re);
double AlphaConvectiveBoiling(const BoilingProperties& b, float di, float s, int32_t TMat, double z, double G,
                              double incl, float x);
/// roughness in µm.
double AlphaNucleateBoiling(const BoilingProperties& b, float di, float s, int32_t TMat, double G, double q,
                            double roughness, double incl, double x);

/// The heat flux (W/m²) from which nucleate boiling adds to the convective coefficient at the
/// mass flux G: below it the tube boils by convection alone.
double NucleateBoilingOnset(float di, double G, const PlkRefrigerantRecord& record);

/// The means over the points x0, x0 + 0.1/n, … up to 1/n (at most kBoilingPoints), each
/// divided by the number of points taken. True when at least one point was taken.
bool FlowBoilingAlpha(float da, float di, float s, int32_t TMat, double G, float n, double q, float x0,
                      double* alphaConvective, double* alphaNucleate, double* alpha,
                      const PlkRefrigerantRecord& record);

} // namespace velgoplk
