#include "rating/common/AirSide.h"

#include "rating/common/AirState.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/TubeSide.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace rating {
namespace {

using std::pow;

struct AirSideFormula {
    int32_t pattern;
    double (*value)(double s, double w, double n);
};

// Air-side coefficients, fits of the catalogue's measurements (s fin spacing mm, w face
// velocity m/s).
const AirSideFormula kAlphaFormulas[] = {
    {102225, [](double, double w, double) { return 40 * pow(w, 0.44); }},
    {102525, [](double s, double w, double) { return 24 * pow(s, 0.05) * pow(w, 0.5 * pow(s, 0.11)); }},
    {103338,
     [](double s, double w, double) {
         return 56.46275986932151 * pow(s, -0.25560241869323) *
                pow(w, 0.011681900492847 * s + 0.37127663249837);
     }},
    {103535, [](double s, double w,
                double) { return 38.955564543467 * pow(s, -0.144329284845875) * pow(w, 0.485576675410999); }},
    {122832, [](double, double w, double) { return 42 * pow(w, 0.38); }},
    {123338,
     [](double s, double w, double) {
         return 61.4314827378218 * pow(s, -0.25560241869323) *
                pow(w, 0.011681900492847 * s + 0.37127663249837);
     }},
    {123535,
     [](double s, double w, double) {
         return 39.3566570993446 * pow(s, -0.180012305219359) *
                pow(w, 0.0283668296169097 * s + 0.434458087176753);
     }},
    {123570, [](double, double w, double) { return 21.2 * pow(w, 0.45); }},
    {132832, [](double, double w, double) { return 25.738648178403 * std::log(w) + 37.7350045252341; }},
    {133338,
     [](double, double w, double) {
         return 1.1696649999999997 * (25.2316890624683 * w + 8.76238943197139 - 2.77962507294569 * w * w);
     }},
    {153838, [](double s, double w, double) { return 27 * pow(s, 0.05) * pow(w, 0.322 * pow(s, 0.185)); }},
    {155050,
     [](double s, double w, double) {
         if (s <= static_cast<double>(8.3f))
             return 56.2128974266631 * pow(s, -0.444480344171152) *
                    pow(w, 0.0358324582503259 * s + 0.250264780550251);
         return 34.0031681558114 * pow(s, -0.172402946106577) *
                pow(w, 0.00235549132392029 * s + 0.553444180176882);
     }},
    {256060, [](double s, double w, double) { return 11.8 * pow(s, 0.16) * pow(w, 0.435 * pow(s, 0.04)); }},
    {256090, [](double s, double w, double) { return 8.62 * pow(s, 0.12) * pow(w, 0.208 * pow(s, 0.31)); }},
    {1550100, [](double, double w, double) { return 23 * pow(w, 0.52); }},
};

// Dry-coil pressure drops in mm water column (n rows).
double dp103338(double s, double w, double n) {
    return 1.65067311876713 * pow(n, 1.09275682179278) * pow(s, -1.20730309005801) * pow(w, 1.80500748633567);
}
double dp103535(double s, double w, double n) {
    return 1.14548320894805 * pow(s, -1.00585743045407) * pow(w, 1.87140422603157) *
           pow(n, 0.986363895487135);
}
double dp155050(double s, double w, double n) {
    return 1.95035876567741 * pow(s, -1.37040385200439) * pow(n, 0.952933564800194) *
           pow(w, 1.92710464896516);
}

const AirSideFormula kPressureDropFormulas[] = {
    {102225,
     [](double s, double w, double n) {
         return 0.462172541016793 * pow(w, 1.7316897134651) * pow(s, -0.792280780028558) *
                pow(n, 1.02217607087364);
     }},
    {102525,
     [](double s, double w, double n) { return 0.303364026 * pow(n, 0.96) * pow(s, -0.58) * pow(w, 1.76); }},
    {103338, dp103338},
    {123338, dp103338},
    {103535, dp103535},
    {123535, dp103535},
    {122832,
     [](double s, double w, double n) {
         return 0.612352734381125 * pow(w, 1.75460635582873) * pow(n, 1.01011967944341) *
                pow(s, -0.550633925798798);
     }},
    {133338,
     [](double s, double w, double n) {
         return 0.03153616582062794 * pow(w, 1.75460635582873) * pow(n, 1.01011967944341) *
                pow(s, -0.550633925798798);
     }},
    {123570,
     [](double s, double w, double n) {
         return 0.709297380923776 * pow(s, -0.929136668906866) * pow(w, 1.81056339421754) *
                pow(n, 0.938709189194538);
     }},
    {132832,
     [](double s, double w, double n) {
         return 0.949648124048228 * pow(s, -0.942813433145756) * pow(n, 0.923046887594276) *
                pow(w, 1.65413266910329);
     }},
    {153838,
     [](double s, double w, double n) { return 0.87 * pow(w, 1.58) * pow(n, 0.88) * (1 / s + 0.14); }},
    {155050, dp155050},
    {1550100, dp155050},
    {226060,
     [](double s, double w, double n) { return 1.066 * pow(n, 0.83) * pow(w, 1.72) * pow(s, -1.11); }},
    {226090,
     [](double s, double w, double n) { return 0.775 * pow(n, 0.83) * pow(w, 1.72) * pow(s, -1.11); }},
    {256060,
     [](double s, double w, double n) {
         return 0.95 * 1.1 * pow(w, 4.3 * pow(s, 0.049) - 3) * pow(n, 0.83) * pow(s, -1.11);
     }},
    {256090,
     [](double s, double w, double n) {
         return 0.95 * 0.8 * pow(w, 4.3 * pow(s, 0.049) - 3) * pow(n, 0.83) * pow(s, -1.11);
     }},
};

template <std::size_t N>
const AirSideFormula* formulaOf(const AirSideFormula (&formulas)[N], int32_t pattern) {
    for (const AirSideFormula& formula : formulas)
        if (formula.pattern == pattern) return &formula;
    return nullptr;
}

// Patterns of the catalogue whose air side was never measured, with the text each warns with.
struct MissingPattern {
    int32_t pattern;
    const char* text;
};

const MissingPattern kAlphaMissing[] = {
    {125050, "Das Rohrsystem 125050 steht nicht zur Verfügung"},
    {1210535, "Das Rohrsystem 1210535 steht nicht zur Verfügung"},
    {153570, "Das Rohrsystem 153570 steht nich zur Verfügung"},
    {157070, "Das Rohrsystem 157070 steht nich zur Verfügung"},
};

const MissingPattern kPressureDropMissing[] = {
    {125050, "The tube pattern 125050 is not available."},
    {1210535, "The tube pattern 1210535 is not available."},
    {153535, "The tube pattern 153535 is not available."},
};

template <std::size_t N> const char* missingText(const MissingPattern (&missing)[N], int32_t pattern) {
    for (const MissingPattern& m : missing)
        if (m.pattern == pattern) return m.text;
    return nullptr;
}

} // namespace

bool AlphaOutside(int32_t pattern, float finSpacing, int16_t rows, float velocity, double& alpha,
                  WarningBatch& warnings) {
    if (const AirSideFormula* formula = formulaOf(kAlphaFormulas, pattern)) {
        alpha = formula->value(finSpacing, velocity, rows);
        return true;
    }
    const char* text = missingText(kAlphaMissing, pattern);
    warnings.add(sharedCaption("AlphaOutside"),
                 text != nullptr ? text : "Rohrsystem konnte nicht gefunden werden.");
    return false;
}

bool AirPressureDrop(int32_t pattern, double xi, float finSpacing, int16_t rows, float velocity,
                     double& pressureDrop, WarningBatch& warnings) {
    if (const AirSideFormula* formula = formulaOf(kPressureDropFormulas, pattern)) {
        const double dryDrop = formula->value(finSpacing, velocity, rows);
        pressureDrop = 9.8067 * pow(xi, -0.7) * dryDrop;
        return true;
    }
    if (const char* text = missingText(kPressureDropMissing, pattern)) {
        warnings.add(sharedCaption("AirPressureDrop"), text);
    } else {
        warnings.add(sharedCaption("AirPrssureDrop"), "Tube pattern can't be found.");
    }
    return false;
}

double WetCoilFactor(double h1, double h2, double x1, double x2) {
    return 1 - (x1 - x2) * 2502 / (h1 - h2);
}

double LimitedWetCoilFactor(double xi) {
    return xi > 0 && xi < 1 ? xi : 1.0;
}

double SurfaceWetCoilFactor(double h1, double x1, double hs, double xs) {
    // Above the inlet dew point both differences can be negative and their ratio still lie in
    // (0, 1): that is no wet coil.
    if (!(x1 > xs)) return 1.0;
    return LimitedWetCoilFactor(WetCoilFactor(h1, hs, x1, xs));
}

namespace {

double rampBelow(double value, double onset, double width) {
    if (!(value < onset)) return 0;
    const double depth = (onset - value) / width;
    return depth < 1 ? depth : 1;
}

} // namespace

double FrostingShare(double tC1, double surface) {
    return rampBelow(tC1, kFrostCoolantInlet, kFrostCoolantBand) *
           rampBelow(surface, kFrostSurface, kFrostSurfaceBand);
}

double FrostedKWert(double kWet, double kDry, double share) {
    if (share <= 0) return kWet;
    if (share >= 1) return kDry;
    return kWet + share * (kDry - kWet);
}

bool KWertDry(double areaRatio, double alphaInside, float finSpacing, int32_t pattern, int16_t rows,
              float velocity, double& k, WarningBatch& warnings) {
    double alphaDry = 0;
    if (!AlphaOutside(pattern, finSpacing, rows, velocity, alphaDry, warnings)) return false;
    k = KWertSum(areaRatio, alphaInside, alphaDry);
    return true;
}

bool AlphaOutsideIter(double areaRatio, double alphaDry, double alphaInside, double* alphaWet, double* xi,
                      double xiMin, int16_t level, double* h1, float phi1, float Q, float tL1, float tC1,
                      uint32_t airFlow, double* x1) {
    const InletAir inlet(level, phi1, tL1);
    return AlphaOutsideIter(inlet, areaRatio, alphaDry, alphaInside, alphaWet, xi, xiMin, h1, Q, tC1, airFlow,
                            x1);
}

bool AlphaOutsideIter(const InletAir& inlet, double areaRatio, double alphaDry, double alphaInside,
                      double* alphaWet, double* xi, double xiMin, double* h1, float Q, float tC1,
                      uint32_t airFlow, double* x1) {
    const float tL1 = inlet.t1;
    const CoolingAir air(inlet, Q, airFlow);
    *h1 = inlet.state.h;
    *x1 = inlet.state.x;
    uint64_t lastStart = 0;
    for (int round = 0; round < kAlphaOutsideIterRounds; ++round) {
        const double xiStart = *xi;
        // A round is a function of its starting ξ alone: one that starts where the last one
        // started repeats it, and so would every round after it (ξ held at ξ_min).
        const auto startBits = std::bit_cast<uint64_t>(xiStart);
        if (round > 0 && startBits == lastStart) break;
        lastStart = startBits;
        const double xiForAlpha = xiStart < 0.4 ? 0.4 : xiStart;
        *alphaWet = alphaDry * pow(xiForAlpha, -0.7);
        const double k = KWertSum(areaRatio, alphaInside, *alphaWet);
        const auto surface = static_cast<float>(InterpolateLinear(*alphaWet, k, tC1, tL1));
        const double outlet = air.outletTempEstimate(xiStart);
        const double reference = outlet < surface ? outlet : surface;
        const HumidPoint saturated = HumidPointPhi(inlet.P, 100, static_cast<float>(reference));
        const double xiNew = SurfaceWetCoilFactor(inlet.state.h, inlet.state.x, saturated.h, saturated.x);
        *xi = xiNew;
        int32_t newDigits = 0;
        int32_t startDigits = 0;
        if (truncateTo(xiNew * 100000, newDigits) && truncateTo(xiStart * 100000, startDigits) &&
            newDigits == startDigits)
            break;
        if (*xi < xiMin) *xi = xiMin;
    }
    return true;
}

} // namespace rating
