#include "rating/common/CoilGeometry.h"

#include "rating/common/NumericGuards.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace rating {
namespace {

constexpr double kPi = 3.141592654;

struct TubePatternRow {
    int32_t code;
    TubePattern pattern;
};

// The catalogue's tube patterns.
constexpr TubePatternRow kTubePatterns[] = {
    {102225, {1.06f, 10.0f, 10.45f, 0.0f, 9.65f, 0.4f, 270, 22.0f, 25.0f}},
    {102525, {1.06f, 10.0f, 10.45f, 0.0f, 9.65f, 0.4f, 270, 25.0f, 25.0f}},
    {103338, {1.08f, 10.0f, 10.45f, 11.3f, 9.65f, 0.4f, 226, 33.0f, 38.0f}},
    {103535, {1.08f, 10.0f, 10.45f, 11.3f, 9.65f, 0.4f, 226, 35.0f, 35.0f}},
    {122832, {1.06f, 12.0f, 12.55f, 0.0f, 11.75f, 0.4f, 323, 28.0f, 32.0f}},
    {123338, {1.08f, 12.0f, 12.4f, 10.5f, 11.6f, 0.4f, 298, 33.0f, 38.0f}},
    {123535, {1.08f, 12.0f, 12.55f, 11.3f, 11.75f, 0.4f, 298, 35.0f, 35.0f}},
    {123570, {1.08f, 12.0f, 12.55f, 11.3f, 11.75f, 0.4f, 298, 35.0f, 70.0f}},
    {125050, {1.06f, 12.0f, 12.55f, 0.0f, 11.75f, 0.4f, 248, 50.0f, 50.0f}},
    {132832, {1.06f, 12.7f, 13.25f, 0.0f, 12.43f, 0.41f, 348, 27.5f, 31.75f}},
    {133338, {1.08f, 12.7f, 13.25f, 10.5f, 12.45f, 0.4f, 348, 33.0f, 38.0f}},
    {153570, {1.08f, 15.0f, 15.57f, 0.0f, 14.67f, 0.45f, 313, 35.0f, 70.0f}},
    {153838, {1.06f, 15.0f, 15.57f, 0.0f, 14.67f, 0.45f, 405, 38.0f, 38.0f}},
    {155050, {1.07f, 15.0f, 15.57f, 11.3f, 14.67f, 0.45f, 375, 50.0f, 50.0f}},
    {157070, {1.08f, 15.0f, 15.57f, 11.3f, 14.67f, 0.45f, 313, 70.0f, 70.0f}},
    {256060, {1.0f, 25.0f, 25.0f, 11.3f, 21.0f, 0.5f, 585, 60.0f, 60.0f}},
    {256090, {1.0f, 25.0f, 25.0f, 11.3f, 21.0f, 0.5f, 585, 60.0f, 90.0f}},
    {1210535, {1.06f, 12.0f, 12.55f, 0.0f, 11.75f, 0.4f, 248, 105.0f, 35.0f}},
    {1550100, {1.07f, 15.0f, 15.57f, 11.3f, 14.67f, 0.45f, 375, 50.0f, 100.0f}},
};

struct GroovedTubeRow {
    int caseOd;
    GroovedTube tube;
};

constexpr GroovedTubeRow kGroovedTubes[] = {
    {10, {10.45f, 9.75f, 0.35f, 18, 1.60976f, 60, 0.2f}},
    {12, {12.55f, 11.75f, 0.4f, 18, 1.59832f, 75, 0.25f}},
    {13, {13.25f, 11.97f, 0.4f, 18, 1.60976f, 70, 0.25f}},
    {15, {15.57f, 14.38f, 0.4f, 18, 1.53013f, 75, 0.25f}},
};

CircuitList listOf(std::initializer_list<int16_t> counts) {
    CircuitList list;
    for (int16_t count : counts)
        list.append(count);
    return list;
}

struct FixedCircuitRow {
    int16_t RL;
    int16_t RR;
    std::initializer_list<int16_t> counts;
};

template <std::size_t N> CircuitList fixedList(const FixedCircuitRow (&rows)[N], int16_t RL, int16_t RR) {
    for (const FixedCircuitRow& row : rows)
        if (row.RL == RL && row.RR == RR) return listOf(row.counts);
    return {};
}

const FixedCircuitRow kTwoPackLists[] = {
    {6, 4, {1, 2, 4, 6, 8, 12, 24}},     {6, 6, {1, 2, 4, 6, 12, 18}},
    {6, 8, {1, 2, 4, 6, 8, 12, 16, 24}}, {8, 4, {1, 2, 4, 6, 8, 10, 16, 32}},
    {8, 6, {1, 2, 4, 6, 8, 12, 16, 24}}, {8, 8, {1, 2, 4, 6, 8, 12, 16, 22, 32}},
};

const FixedCircuitRow k155050Lists[] = {
    {12, 4, {1, 2, 3, 4, 6, 8, 12, 24}},
    {12, 6, {1, 2, 3, 4, 6, 12, 18, 36}},
    {12, 8, {1, 2, 3, 4, 6, 8, 12, 16, 24}},
    {16, 4, {1, 2, 4, 6, 8, 10, 16, 32}},
    {16, 6, {1, 2, 4, 5, 8, 12, 16, 24, 48}},
    {16, 8, {1, 2, 4, 5, 8, 12, 16, 32}},
    {18, 4, {1, 2, 3, 4, 5, 6, 9, 18, 36}},
    {18, 6, {1, 2, 3, 4, 6, 9, 18, 27, 54}},
    {18, 8, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36}},
    {24, 4, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
    {24, 6, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72}},
    {24, 8, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48}},
    {28, 4, {1, 2, 4, 5, 7, 8, 11, 14, 18, 28, 56}},
    {28, 6, {1, 2, 3, 4, 6, 7, 9, 12, 14, 17, 21, 28, 42, 84}},
    {28, 8, {1, 2, 4, 7, 8, 10, 14, 16, 22, 28, 37, 56}},
};

const FixedCircuitRow k123338Lists[] = {
    {8, 3, {1, 2, 3, 4, 6}},         {8, 4, {1, 2, 4, 8}},
    {8, 6, {1, 2, 3, 4, 6, 9, 12}},  {10, 3, {1, 3, 5}},
    {10, 4, {1, 2, 4, 5, 10}},       {10, 6, {1, 2, 3, 4, 6, 9, 12}},
    {12, 4, {1, 2, 3, 4, 6, 8, 12}}, {12, 6, {1, 2, 3, 4, 6, 9, 12}},
    {16, 4, {1, 2, 4, 8, 16}},       {16, 6, {1, 2, 3, 4, 6, 8, 12, 16}},
};

// The fin area of one tube cell in mm², without the fin factor.
double cellFinArea(float collarOd, float extraHole, double rowPitch, double facePitch, double cells,
                   double cellsWithHole) {
    return rowPitch * facePitch * cells - kPi / 4 * collarOd * collarOd * cells -
           kPi / 4 * extraHole * extraHole * cellsWithHole;
}

double coilSurface(float finFactor, float collarOd, float extraHole, double fins, uint32_t Li, int16_t Pakete,
                   int16_t RL, int16_t RR, float rowPitch, float facePitch) {
    const double k = finFactor > 0 ? finFactor : 1.0;
    const double tubes = static_cast<double>(RL) * RR;
    const double finArea =
        2 * k * fins *
        cellFinArea(collarOd, extraHole, rowPitch, facePitch, tubes, static_cast<double>(RL) * (RR - 1));
    return 1.03 * Pakete * 1e-6 * (finArea + kPi * collarOd * static_cast<double>(Li) * tubes);
}

} // namespace

bool TubePatternConstants(int32_t code, TubePattern& pattern) {
    pattern = TubePattern{};
    for (const TubePatternRow& row : kTubePatterns) {
        if (row.code == code) {
            pattern = row.pattern;
            return true;
        }
    }
    return false;
}

bool InnerGroovedTubeData(float tubeOd, GroovedTube& tube) {
    tube = GroovedTube{};
    int caseOd = 0;
    if (tubeOd > 12 && tubeOd < 15) {
        caseOd = 13;
    } else if (!truncateTo(tubeOd, caseOd)) {
        return false;
    }
    for (const GroovedTubeRow& row : kGroovedTubes) {
        if (row.caseOd == caseOd) {
            tube = row.tube;
            return true;
        }
    }
    return false;
}

double FinSurface(float finFactor, float collarOd, float extraHole, float finSpacing, uint32_t Li,
                  int16_t Pakete, int16_t RL, int16_t RR, float rowPitch, float facePitch) {
    return coilSurface(finFactor, collarOd, extraHole, static_cast<double>(Li) / finSpacing, Li, Pakete, RL,
                       RR, rowPitch, facePitch);
}

double FinSurfaceWholeFins(float finFactor, float collarOd, float extraHole, float finSpacing, uint32_t Li,
                           int16_t Pakete, int16_t RL, int16_t RR, float rowPitch, float facePitch) {
    const double fins = std::trunc(static_cast<double>(Li) / finSpacing + 0.5);
    return coilSurface(finFactor, collarOd, extraHole, fins, Li, Pakete, RL, RR, rowPitch, facePitch);
}

TubeSurfaces TubeOuterSurface(float finFactor, float collarOd, float innerDia, float extraHole,
                              float finSpacing, float innerSurfaceFactor, float rowPitch, float facePitch) {
    const double finArea =
        2.0 * finFactor * cellFinArea(collarOd, extraHole, rowPitch, facePitch, 1, 1) * (1000 / finSpacing);
    const double perMetre = (finArea + kPi * collarOd * 1000) * 1e-6;
    TubeSurfaces surfaces;
    surfaces.surfacePerMetre = perMetre;
    surfaces.areaRatio = perMetre / (innerDia * innerSurfaceFactor * kPi * 0.001);
    surfaces.surfacePerFaceArea = perMetre / facePitch * 1000;
    return surfaces;
}

double AreaRatio(float finFactor, float collarOd, float innerDia, float extraHole, float finSpacing,
                 float innerSurfaceFactor, float rowPitch, float facePitch) {
    return TubeOuterSurface(finFactor, collarOd, innerDia, extraHole, finSpacing, innerSurfaceFactor,
                            rowPitch, facePitch)
        .areaRatio;
}

double CircuitTubeLength(int32_t Li, int16_t bendAllowance, int16_t Pakete, int16_t RR, int16_t RL, float X) {
    const int32_t tubes = Pakete * RR * RL;
    return static_cast<double>(tubes) * (static_cast<double>(Li) + bendAllowance) * 0.001 / X;
}

CircuitList CircuitCount(int16_t packs, int16_t RL, int16_t RR) {
    const auto tubes = static_cast<int16_t>(packs * RL * RR);
    CircuitList list;
    for (int i = 1; i <= tubes / 2; ++i) {
        if (RL % i == 0 || RR % i == 0 || tubes % i == 0) list.append(static_cast<int16_t>(i * packs));
    }
    if (packs == 2) {
        list.setFirst(1);
        if (RL % 2 != 0) list.append(RL);
    }
    if (RR % 2 != 0) {
        if (packs == 2) {
            list.append(0);
        } else {
            const int limit = 2 * packs * RL;
            // A coil of one tube has no entry yet: it gets the limit as its only count.
            if (list.empty() || list.back() < limit) list.append(static_cast<int16_t>(limit));
        }
    }
    return list;
}

CircuitList CircuitListTwoPacks(int16_t RL, int16_t RR) {
    if (RL == 6 || RL == 8) return fixedList(kTwoPackLists, RL, RR);
    return CircuitCount(2, RL, RR);
}

CircuitList CircuitList155050(int16_t RL, int16_t RR) {
    return fixedList(k155050Lists, RL, RR);
}

CircuitList CircuitList123338(int16_t RL, int16_t RR) {
    return fixedList(k123338Lists, RL, RR);
}

double PipeDiameterForFlow(double volumeFlow) {
    return std::sqrt(4 * volumeFlow / (kPi * 5400)) * 1000;
}

double TubeCrossSection(float innerDia) {
    const double d = static_cast<double>(0.001f) * innerDia;
    return d * d * kPi * 0.25;
}

} // namespace rating
