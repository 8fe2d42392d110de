// Evaporating-temperature limits, minimum air flows and coil constants.
#include "rating/velgo_ve/Velgo_VE.h"

#include "rating/common/AirSide.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/WarningBatch.h"

#include "platform/LibraryLoader.h"

#include <cmath>
#include <initializer_list>

namespace {

// A limit that steps with the temperature: from each `from` on (inclusive) up to the next,
// the limit is t − offset; below the first step it is 0.
struct Step {
    float from;
    float offset;
};

float stepped(std::initializer_list<Step> steps, float t) {
    float limit = 0;
    for (const Step& step : steps)
        if (t >= step.from) limit = t - step.offset;
    return limit;
}

constexpr std::initializer_list<Step> kMinVtDt1 = {{-35, 5},  {-34, 6},  {-32, 7},  {-27, 8}, {-24, 9},
                                                   {-20, 10}, {-15, 11}, {-10, 12}, {-5, 13}, {0, 14}};
constexpr std::initializer_list<Step> kMinVtTdR134 = {{-24, 5}, {-23, 6}, {-22, 7},
                                                      {-21, 8}, {-10, 9}, {0, 10}};
constexpr std::initializer_list<Step> kMinVtTdOther = {{-35, 5}, {-34, 6}, {-33, 7},
                                                       {-28, 8}, {-10, 9}, {0, 10}};
constexpr std::initializer_list<Step> kMinVtVq = {{-20, 12}, {-19, 13}, {-18, 14},
                                                  {-17, 15}, {-16, 16}, {-15, 17}};

bool isR12OrR134a(int32_t refrigerant) {
    const auto code = static_cast<int16_t>(refrigerant);
    return code == 12 || code == 134;
}

bool flagSet(int32_t flag) {
    return (flag & 0xFF) != 0;
}

// Density of air at 101325 Pa with 287.15 J/(kg K), and 1 / cp of air (1.006 kJ/(kg K)).
constexpr double kDensityFactor = 352.8643566080446;
constexpr double kInverseCp = 0.9940357852882704;

double airFlowFor(double Q, double factor, double rho, double temperatureRise) {
    return Q * factor * 3600 * kInverseCp / rho / temperatureRise;
}

using HumidFunction = double (*)(int32_t level, float phi, float t);

// An address inside this library, so that Psychro is looked for beside it; an exported
// function could resolve to another copy of the library.
void libraryAnchor() {}

// The altitude at which the air-cooler window is evaluated: the export has no altitude, so
// the humid-air routines get sea level.
constexpr int32_t kSeaLevel = 0;

} // namespace

bool CheckVT(int32_t refrigerant, int32_t dt1Flag, float t, float* minVT, float* maxVT, float* minVtVq,
             float* maxVtVq) {
    if (flagSet(dt1Flag)) {
        *minVT = stepped(kMinVtDt1, t);
    } else {
        *minVT = stepped(isR12OrR134a(refrigerant) ? kMinVtTdR134 : kMinVtTdOther, t);
    }
    *maxVT = t - 4;
    *minVtVq = stepped(kMinVtVq, t);
    *maxVtVq = t - 8;
    return true;
}

bool DT1Grenz(float d, int32_t flag, float* result) {
    if (flagSet(flag)) {
        if (d < 4 || d > 14) {
            *result = 0;
        } else if (d < 7) {
            *result = -35;
        } else {
            *result = static_cast<float>(std::floor(0.117 * d * d + 2.095 * d + 220.65 + 0.5) - 273);
        }
    } else {
        if (d < 8 || d > 17) {
            *result = 0;
        } else if (d < 12) {
            *result = -20;
        } else {
            *result = static_cast<float>(std::floor(d + 241.15 + 0.5) - 273);
        }
    }
    return true;
}

bool TDGrenz(int32_t refrigerant, float d, int32_t flag, float* result) {
    if (flagSet(flag)) {
        const bool r134 = isR12OrR134a(refrigerant);
        if (d < 4 || d >= 10) {
            *result = 0;
        } else if (d < 6) {
            *result = r134 ? -25 : -35;
        } else if (d < 7) {
            *result = r134 ? -24 : -34;
        } else if (d < 8) {
            *result = r134 ? -23 : -33;
        } else if (d < 9) {
            *result = r134 ? -22 : -28;
        } else {
            *result = -10;
        }
    } else {
        if (d < 8 || d > 15) {
            *result = 0;
        } else if (d < 10) {
            *result = -20;
        } else {
            *result = static_cast<float>(std::floor(d + 243.15 + 0.5) - 273);
        }
    }
    return true;
}

bool VLminLV(float tL1, float tC, float Q, float f1, float f2, float* V1, float* V2) {
    if (tL1 >= tC) return false;
    const double rho = kDensityFactor / (tL1 + 273.15);
    *V1 = static_cast<float>(airFlowFor(Q, f1, rho, tC + 2.0 - tL1));
    *V2 = static_cast<float>(airFlowFor(Q, f2, rho, tC - 2.0 - tL1));
    return true;
}

bool VLminLK(float tL1, float tC1, float phi, float Q, int32_t /*notRead*/, float f, float* V1, float* V2) {
    if (tL1 <= tC1) return false;
    rating::WarningBatch warnings;
    const std::string caption = rating::sharedCaption("VLMinLK");
    void* psychro = platform::loadLibrary("Psychro.dll", reinterpret_cast<const void*>(&libraryAnchor));
    if (psychro == nullptr) {
        warnings.add(caption, "Psychro.dll nicht gefunden");
        return false;
    }
    auto humidXd = platform::entry<HumidFunction>(psychro, "HumidXd");
    auto humidH1x = platform::entry<HumidFunction>(psychro, "HumidH1x");
    if (humidXd == nullptr || humidH1x == nullptr) {
        platform::freeLibrary(psychro);
        warnings.add(caption, "Function in Psychro.dll not found!");
        return false;
    }
    const float surface = tC1 + 2.0f;
    const double h1 = humidH1x(kSeaLevel, phi, tL1);
    const double x1 = humidXd(kSeaLevel, phi, tL1);
    const double h2 = humidH1x(kSeaLevel, 100, surface);
    const double x2 = humidXd(kSeaLevel, 100, surface);
    platform::freeLibrary(psychro);

    const double sensibleShare = rating::SurfaceWetCoilFactor(h1, x1, h2, x2);
    const double rho = kDensityFactor / (tL1 + 273.15);
    const float rise = tL1 - surface;
    *V1 = static_cast<float>(airFlowFor(Q, sensibleShare, rho, rise));
    *V2 = static_cast<float>(airFlowFor(Q, f, rho, rise));
    return true;
}

bool ASurfEuroV(float k, float dA, float dB, float tF, uint32_t Li, int32_t Pakete, int32_t RL, int32_t RR,
                float pA, float pB, double* surface) {
    *surface = rating::FinSurfaceWholeFins(k, dA, dB, tF, Li, static_cast<int16_t>(Pakete),
                                           static_cast<int16_t>(RL), static_cast<int16_t>(RR), pA, pB);
    return true;
}

bool SmoothTubeConst(uint32_t pattern, float* finFactor, float* tubeOd, float* collarOd, float* extraHole,
                     float* innerDia, float* wall, int16_t* bendAllowance, float* rowPitch,
                     float* facePitch) {
    rating::TubePattern constants;
    const auto code = static_cast<int32_t>(pattern);
    // This older table lacks 133338 and differs in the extra holes of three patterns.
    const bool known = code != 133338 && rating::TubePatternConstants(code, constants);
    if (!known) {
        constants = rating::TubePattern{};
    } else if (code == 102525 || code == 125050) {
        constants.extraHole = 11.3f;
    } else if (code == 157070) {
        constants.extraHole = 0.0f;
    }
    *finFactor = constants.finFactor;
    *tubeOd = constants.tubeOd;
    *collarOd = constants.collarOd;
    *extraHole = constants.extraHole;
    *innerDia = constants.innerDia;
    *wall = constants.wall;
    *bendAllowance = constants.bendAllowance;
    *rowPitch = constants.rowPitch;
    *facePitch = constants.facePitch;
    return known;
}
