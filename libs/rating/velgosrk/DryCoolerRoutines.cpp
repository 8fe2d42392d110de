/*
 * Supplies the building blocks of a dry-cooler rating, in which a warm coolant heats air: air-side
 * heat balances, a search for the air outlet temperature, connection and circuit tables, coil
 * volume, and heat transfer and pressure drop in grooved tubes. The balances share one density
 * function, which takes its pressure from AirPressure, and the search ends with the same balance
 * to renew the capacity. The three grooved-tube calculations each derive bore, velocity and
 * Reynolds number in the same way, so a change to one belongs in all. The functions keep no state;
 * the tables are constant.
 */
#include "rating/velgosrk/DryCoolerRoutines.h"

#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/EnergyClass.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/SoundLevel.h"
#include "rating/common/TubeSide.h"

#include "HumidAir.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace velgosrk {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kSeaLevelPressure = 101325;

double kelvin(double t) {
    return t + 273.15;
}

// Dry air with the gas constant 287.15 J/kgK, as the balances have always used it.
double balanceDensity(float level, float t) {
    return AirPressure(level) / (287.15 * kelvin(t));
}

struct ConnectionRow {
    double upTo; // m³/h, inclusive
    int16_t count;
    float size; // inch
    float diameter;
};

// Sorted by rising flow limit, because ConnectionSize takes the first row that fits.
constexpr ConnectionRow kConnections[] = {
    {1.086, 1, 0.5f, 20}, {1.979, 1, 0.75f, 27}, {3.138, 1, 1, 32},     {5.466, 1, 1.25f, 38},
    {6.451, 1, 1.5f, 38}, {10.603, 1, 2, 50},    {20.075, 1, 2.5f, 76}, {24.497, 1, 3, 76},
    {42.412, 1, 4, 100},  {48.994, 2, 3, 76},
};
// Used for flows above the last limit; its own upTo is not read.
constexpr ConnectionRow kLargestConnection = {0, 2, 4, 100};

// The initializer_list only refers to its numbers; they live as long as the namespace-scope table
// initialised with them.
struct CircuitListRow {
    int16_t RL;
    int16_t RR;
    std::initializer_list<int16_t> counts;
};

// The coils of the dry-cooler catalogue; the largest count is RL·RR / 2.
const CircuitListRow kCircuitLists[] = {
    {24, 2, {1, 2, 3, 4, 6, 8, 12, 24}},
    {24, 4, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
    {32, 2, {1, 2, 4, 6, 8, 11, 16, 32}},
    {32, 4, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
    {36, 2, {1, 2, 3, 4, 6, 9, 12, 18, 36}},
    {36, 3, {1, 2, 3, 6, 9, 18, 27, 54}},
    {36, 4, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72}},
    {48, 2, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
    {48, 4, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 96}},
    {50, 2, {1, 2, 5, 10, 25, 50}},
    {50, 3, {3, 5, 15, 25, 37, 75}},
    {50, 4, {2, 4, 5, 8, 10, 20, 25, 50, 100}},
    {64, 2, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
    {64, 4, {1, 2, 4, 8, 13, 16, 26, 32, 43, 64, 128}},
    {72, 2, {2, 3, 4, 6, 8, 12, 18, 24, 36, 72}},
    {72, 3, {2, 3, 4, 6, 9, 12, 18, 27, 36, 54, 108}},
    {72, 4, {2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 36, 48, 72, 144}},
};

} // namespace

// Altitude counts in whole metres, so 350.9 is taken as 350. Zero, negative, NaN or unconvertible
// levels give sea-level pressure.
double AirPressure(float level) {
    if (!(level > 0)) return kSeaLevelPressure;
    int32_t metres = 0;
    if (!rating::truncateTo(level, metres)) return kSeaLevelPressure;
    return humidair::PambAtLevel(metres);
}

// Solves the air's heat balance for the outlet, with density and heat capacity both taken at the
// inlet. AirHeatFlow uses the mean temperature for the heat capacity, so the two are not exact
// inverses. VL must not be 0, as it is a divisor.
double AirOutletTemp(float level, double Q, float t1, uint32_t VL) {
    const double rho1 = balanceDensity(level, t1);
    const double cp1 = rating::CpDryAirK(kelvin(t1));
    return t1 + Q * 3600 / (VL * cp1 * rho1);
}

double AirHeatFlow(float level, float t1, float t2, uint32_t VL) {
    const double rho1 = balanceDensity(level, t1);
    const double cpm = rating::CpDryAirK((static_cast<double>(t1) + t2) / 2 + 273.15);
    return rho1 * VL / 3600 * cpm * (static_cast<double>(t2) - t1);
}

// Uses a slightly different gas constant from balanceDensity: at 20 °C and sea level this gives
// 1.2041 kg/m³, the balances 1.2037. Exchanging one for the other shifts results.
double AirDensityAtLevel(float level, float t) {
    return AirPressure(level) / (287.0586 * kelvin(t));
}

// Searches for the air outlet temperature at which the log mean temperature difference equals the
// one the coil needs, then replaces Q by the heat the air takes up at that outlet. Warmer outlet
// air lowers the difference, so tL2 goes down when it is too small and up when it is too large.
// The result is true also when the search ends at a temperature limit or after kAdjustPasses.
bool AdjustAirOutletTemp(double A, double* DTM, double k, float level, double* Q, double Qb, float tC1,
                         float tC2, float tL1, float* tL2, uint32_t VL) {
    // The factor 500 is the mean of the two capacities times 1000. With Qb = 90, Q = 110, A = 500
    // and k = 20 the target is 200 · 500 / 10000 = 10 K.
    const double target = (Qb + *Q) * 500 / (A * k);
    // The incoming DTM sets the starting direction. If the first pass finds the difference on the
    // same side of the target, tL2 moves by 1 K and the step is then cut to 1/3 K.
    bool falling = *DTM >= target;
    float step = 1.0f;
    for (int pass = 1; pass <= kAdjustPasses; ++pass) {
        const double dtm = rating::LogMeanTempDiff(rating::HeatFlow::CoolantToAir, tC1, tC2, tL1, *tL2);
        *DTM = dtm;
        if (dtm < target) {
            *tL2 -= step;
            // The outlet stays above the air inlet, here by 0.5 K, and the search ends.
            if (*tL2 <= tL1) {
                *tL2 = tL1 + 0.5f;
                break;
            }
            if (!falling) {
                // The step is cut after the move, so a reversal still goes back by the old step
                // and only the next move is finer.
                step *= 1.0f / 3.0f;
                falling = true;
            }
        }
        if (dtm > target) {
            *tL2 += step;
            // Air cannot leave warmer than the coolant enters, so the outlet is held 0.3 K below
            // it.
            if (*tL2 >= tC1) {
                *tL2 = tC1 - 0.3f;
                break;
            }
            if (falling) {
                step *= 1.0f / 3.0f;
                falling = false;
            }
        }
        if (std::fabs(dtm - target) <= 0.005) break;
    }
    *Q = AirHeatFlow(level, tL1, *tL2, VL);
    return true;
}

bool ConnectionSize(int16_t* count, float* nominalSize, float* diameter, double V) {
    const ConnectionRow* row = &kLargestConnection;
    for (const ConnectionRow& candidate : kConnections) {
        // Limits are inclusive: 20 m³/h gives one 2.5 inch connection, 45 gives two of 3 inch, and
        // 60 passes every row and keeps two of 4 inch.
        if (!(candidate.upTo < V)) {
            row = &candidate;
            break;
        }
    }
    *count = row->count;
    *nominalSize = row->size;
    *diameter = row->diameter;
    return true;
}

// EnergyClassOf takes the capacity first, the reverse of this signature.
int16_t EnergyClass(float fanPower, double capacity) {
    return rating::EnergyClassOf(capacity, fanPower);
}

// Returns 0 when no level can be computed.
int16_t SoundPressureBox(int32_t DimB, int32_t DimH, int32_t DimT, float distance, int16_t LwA) {
    int16_t LpA = 0;
    if (!rating::SoundPressureAt(DimB, DimH, DimT, distance, LwA, LpA)) return 0;
    return LpA;
}

// Lengths are in mm and the 1e-6 turns mm³ into litres. The tube count is narrowed to 16 bits, so
// Pak · RL · RR must not exceed 32767.
double CoilInternalVolume(float d1, float d2, float di, float headerLength, uint32_t Li, int16_t Pak,
                          int16_t RL, int16_t RR, float rowPitch, float facePitch, float X) {
    const auto n = static_cast<int16_t>(Pak * RL * RR);
    const double Ai = kPi / 4 * static_cast<double>(di) * di;
    const double headers =
        kPi / 4 * (static_cast<double>(d1) * d1 + static_cast<double>(d2) * d2) * headerLength * 1e-6;
    // Each circuit has one bend fewer than tubes: 96 tubes in 8 circuits have 88. A bend is a half
    // circle over the mean of both pitches, so two pitches of 50 mm give 78.5 mm.
    const double bends =
        (n - static_cast<double>(X)) * kPi * (static_cast<double>(rowPitch) + facePitch) / 4 * Ai * 1e-6;
    const double tubes = static_cast<double>(Li) * Ai * n * 1e-6;
    return headers + bends + tubes;
}

// Writes only the counts found and no end mark; later entries keep what the caller put there. The
// longest table row needs room for 14.
bool CircuitListDryCooler(int16_t RL, int16_t RR, CircuitBuffer& list) {
    for (const CircuitListRow& row : kCircuitLists) {
        if (row.RL == RL && row.RR == RR) {
            std::size_t i = 0;
            for (int16_t count : row.counts)
                list[i++] = count;
            return true;
        }
    }
    // Any other coil, three-row coils of a listed width included, takes the general rule of its
    // own tubes: a wider coil's list would offer counts that do not divide this coil.
    const rating::CircuitList general = rating::CircuitCount(1, RL, RR);
    for (std::size_t i = 0; i < general.size(); ++i)
        list[i] = general.entries()[i];
    return true;
}

bool GroovedTubeData(GroovedTubeValues& tube) {
    tube = {13.25f, 11.97f, 0.4f, 40, 1.77f, 63, 0.25f};
    return true;
}

// The bracketed term is 0 at Re = 3500 and negative below, so the result is meaningful only above
// that; at Re = 10000 it is 0.858. The bore is in mm, hence the final 1000.
double AlphaInsideGrooved(float collarOd, float wall, double lambda, double ny, double Pr, double V,
                          float X) {
    const float di = collarOd - 2 * wall;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600) / X);
    const double Re = rating::ReynoldsNumber(di, ny, w);
    const double Nu = 0.058 * (1 - std::exp(-0.0003 * (Re - 3500))) * std::pow(Re, 0.8) * std::pow(Pr, 0.55);
    return Nu * lambda / di * 1000;
}

double AlphaInsideGroovedExponent(float collarOd, float wall, double ny, double V, float X) {
    const float di = collarOd - 2 * wall;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600) / X);
    const double Re = rating::ReynoldsNumber(di, ny, w);
    const double fading = std::exp(-0.0003 * (Re - 3500));
    return 0.8 + 0.0003 * Re * fading / (1 - fading);
}

bool _Dp1PhCuprofinG(float collarOd, float wall, int32_t Li, int16_t bendAllowance, double ny, int16_t Pak,
                     double rho, int16_t RL, int16_t RR, int16_t TMat, double V, float X,
                     double& pressureDrop, rating::WarningBatch& warnings) {
    const float di = collarOd - 2 * wall;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600) / X);
    const double Re = rating::ReynoldsNumber(di, ny, w);
    if (Re < kGroovedFrictionFromRe) {
        // Below the limit the standard equation decides both value and result; the warning is
        // added even if it fails.
        const bool found = rating::TubePressureDrop(di, static_cast<uint32_t>(Li), bendAllowance, ny, Pak,
                                                    rho, RL, RR, TMat, w, X, pressureDrop);
        warnings.add("Modul: VelgoSRK.dll; _Dp1PhCuprofinG()",
                     "Re < 5000 ->Druckabfall wird mit der Standardgleichung berechnet!");
        return found;
    }
    const double friction =
        (0.25 + 0.16 * (1 - std::exp(-0.00026 * (Re - kGroovedFrictionFromRe)))) * std::pow(Re, -0.2);
    // One circuit: its share of the straight tubes in whole metres and its return bends, as
    // the standard equation counts them.
    const int32_t tubes = Pak * RL * RR;
    // The division is on integers: 96 tubes of 2450 mm give 235 m, not 235.2. The product in mm
    // must fit 32 unsigned bits.
    const double straight =
        static_cast<double>(static_cast<uint32_t>(tubes) * static_cast<uint32_t>(Li) / 1000);
    // Half the tubes of a circuit less one: 96 tubes in 8 circuits give 12 / 2 - 1 = 5 bend
    // allowances, in mm.
    const double bends = (static_cast<double>(tubes) / X * 0.5 - 1) * bendAllowance * 0.001;
    const double circuitLength = straight / X + bends;
    // Friction factor times length over bore times dynamic pressure; 1e-5 turns Pa into bar.
    pressureDrop = friction * circuitLength / (di / 1000.0) * rho * static_cast<double>(w) * w / 2 * 1e-5;
    return true;
}

} // namespace velgosrk
