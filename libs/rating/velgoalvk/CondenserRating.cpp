#include "rating/velgoalvk/CondenserRating.h"

#include "platform/WarningBox.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/EnergyClass.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/PedClassification.h"
#include "rating/common/SiteAltitude.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace velgoalvk {

namespace {

// Refrigerant codes with factors or critical data of their own: R-number, blends R-number × 10 +
// the position of their letter (4073 is R407C, as the catalogue lists it; 4071 R407A).
constexpr int16_t kR12 = 12, kR22 = 22, kR134a = 134, kR290 = 290, kR502 = 502, kR507 = 507, kR717 = 717,
                  kR744 = 744, kR1321 = 1321, kR404A = 4041, kR407A = 4071, kR407C = 4073, kR410A = 4101,
                  kR448A = 4481, kR449A = 4491;

bool isOneOf(int16_t code, std::initializer_list<int16_t> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The connection table: thresholds in kW by refrigerant and side; a capacity above the j-th
// threshold takes the size pair j + 1.
struct ConnectionRow {
    std::array<int16_t, 2> codes; // 0: every code not listed
    std::array<float, 10> inlet;
    std::array<float, 10> outlet;
    int steps; // thresholds in use
};

const ConnectionRow kConnectionRows[] = {
    {{kR12}, {8, 13, 20, 34, 51, 76, 130, 186, 259, 288}, {18, 27, 41, 70, 106, 158, 269, 385, 538, 598}, 10},
    {{kR134a},
     {10, 15, 23, 40, 60, 89, 153, 219, 305, 339},
     {22, 33, 52, 88, 134, 199, 340, 486, 679, 754},
     10},
    {{kR290},
     {11, 17, 27, 45, 69, 102, 174, 249, 348, 387},
     {17, 26, 41, 69, 104, 155, 265, 379, 530, 589},
     10},
    {{kR502},
     {13, 20, 31, 53, 81, 120, 204, 293, 409, 454},
     {16, 24, 37, 63, 95, 141, 241, 344, 481, 535},
     10},
    {{kR507},
     {15, 23, 37, 62, 94, 139, 238, 340, 476, 528},
     {15, 23, 36, 61, 93, 138, 237, 338, 473, 525},
     10},
    {{kR717}, {14, 22, 34, 58, 88, 130, 223, 319, 494}, {66, 100, 156, 264, 400, 493, 1015, 1452, 2028}, 9},
    {{kR1321},
     {16, 24, 37, 63, 96, 143, 244, 349, 487, 541},
     {11, 17, 26, 44, 66, 99, 169, 242, 338, 375},
     10},
    {{kR404A},
     {15, 23, 35, 59, 90, 134, 229, 327, 457, 508},
     {15, 23, 36, 60, 91, 135, 231, 330, 462, 513},
     10},
    {{kR407A, kR407C},
     {14, 21, 32, 54, 82, 122, 209, 299, 418, 465},
     {22, 34, 52, 89, 134, 199, 341, 488, 682, 757},
     10},
    {{kR410A},
     {19, 29, 45, 76, 116, 172, 294, 420, 587, 652},
     {20, 30, 47, 80, 121, 179, 306, 438, 612, 680},
     10},
    // R22 and every code not listed.
    {{0}, {13, 19, 30, 50, 76, 113, 193, 275, 385, 428}, {21, 32, 50, 85, 128, 190, 325, 465, 650, 722}, 10},
};

struct SizePair {
    float connection;
    float header;
};
constexpr SizePair kPairs[] = {{15, 18}, {18, 22},    {22, 28}, {28, 35}, {35, 42}, {42, 54},
                               {54, 64}, {64, 76.1f}, {76, 80}, {80, 89}, {89, 89}};
// Ammonia has no 64 mm and no 80 mm header step.
constexpr SizePair kPairsR717[] = {{15, 18}, {18, 22}, {22, 28},    {28, 35}, {35, 42},
                                   {42, 48}, {48, 54}, {60, 76.1f}, {76, 89}, {89, 89}};

struct HeaderLimit {
    float header;
    float classOne; // headers of class 1 (R290, R717)
    float classTwo;
};
constexpr HeaderLimit kHeaderLimits[] = {
    {18, 3885, 7770},    {22, 2486, 4973}, {28, 3182, 3182}, {35, 7770, 7770},
    {42, 5231, 5231},    {48, 4054, 4054}, {54, 3182, 3182}, {64, 2209, 2209},
    {76.1f, 1534, 1534}, {80, 1377, 1377}, {89, 1127, 1127},
};

const ConnectionRow& connectionRow(int16_t refrigerant) {
    for (const ConnectionRow& row : kConnectionRows)
        if (row.codes[0] == 0 || refrigerant == row.codes[0] ||
            (row.codes[1] != 0 && refrigerant == row.codes[1]))
            return row;
    return kConnectionRows[std::size(kConnectionRows) - 1];
}

// Header length in mm of `tubes` tubes at `pitch` collected by `passes` passes.
float headerLength(float pitch, int16_t tubes, float passes) {
    if (passes >= tubes) return static_cast<float>(std::floor(pitch * (tubes - 1.0) + 16));
    return static_cast<float>(
        std::floor(pitch * (tubes / static_cast<double>(passes)) * (passes - 1.0) + 16));
}

// Critical temperatures in K. Every refrigerant the catalogue offers for condensers has one.
// Pure fluids and the pseudo-pure blends from the reference equations of state: R12 Marx, Pruß,
// Wagner (1992); R22 Kamei, Beyerlein, Jacobsen, Int. J. Thermophys. 16 (1995) 1155; R134a
// Tillner-Roth, Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657; R290 Lemmon, McLinden, Wagner,
// J. Chem. Eng. Data 54 (2009) 3141; R717 Tillner-Roth, Harms-Watzenberg, Baehr,
// DKV-Tagungsbericht 20 (1993) 167; R744 Span, Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509;
// R404A, R407C, R410A, R507A Lemmon, Int. J. Thermophys. 24 (2003) 991. R502, R13B1 (code 1321)
// and R407A: ASHRAE Handbook - Fundamentals, physical properties of refrigerants (82.2, 67.0
// and 82.3 °C). The blends of refrigerants with olefins from their makers' product data:
// R448A 83.7 °C (Honeywell, Solstice N40 (R-448A) properties and guidelines), R449A 81.5 °C
// (Arkema, Forane 449A (XP40) product data; Chemours, Opteon XP40 (R-449A) properties).
struct CriticalPoint {
    int16_t code;
    double Tc;
};
constexpr CriticalPoint kCriticalPoints[] = {
    {kR12, 385.12},   {kR22, 369.295},   {kR134a, 374.18},  {kR290, 369.89},  {kR502, 355.35},
    {kR507, 343.765}, {kR717, 405.40},   {kR744, 304.1282}, {kR1321, 340.15}, {kR404A, 345.27},
    {kR407A, 355.45}, {kR407C, 359.345}, {kR410A, 344.494}, {kR448A, 356.85}, {kR449A, 354.65},
};

// The zeotropic blends that condense over a glide of about 5 K at a 40 °C dew point: the user
// gives the dew point, while the mean condensing temperature lies lower, so the unit delivers less
// than the dew point's temperature difference promises, the more so the smaller the difference.
// Glides at a 40 °C dew point: R407C 5.1 K (our property engine, through RefC32v2.dll); R448A
// 4.9 K, from its maker's pressure-temperature chart (dew 15.77 bar at 100 °F and 18.18 bar at
// 110 °F, so 16.69 bar at 40 °C; bubble 15.56 bar at 90 °F and 17.84 bar at 100 °F, so 35.1 °C
// at 16.69 bar); R449A 5.2 K, from a published pressure-temperature table (the dew pressure at
// 40 °C lies between the bubble pressures at 30 and 35 °C, at 34.8 °C). R448A and R449A hold
// R407C's R32 and R125 in about its proportions (26/26 and 24.3/24.7 against 23/25 % by mass),
// olefins in part of its R134a, and glide as R407C within 0.2 K: they take R407C's factors. No
// condenser capacity data of their own were at hand to set them apart.
bool condensesWithGlide(int16_t refrigerant) {
    return isOneOf(refrigerant, {kR407A, kR407C, kR448A, kR449A});
}

// Hot-gas factor slope per K by refrigerant; 0 for the codes that always use 23 K.
double hotGasSlope(int16_t refrigerant) {
    if (isOneOf(refrigerant, {kR12, kR22, kR502, kR717})) return 0.002;
    if (isOneOf(refrigerant, {kR134a, kR407A, kR407C})) return 0.0028;
    if (isOneOf(refrigerant, {kR507, kR404A})) return 0.004;
    return 0;
}

} // namespace

std::optional<double> CriticalTemperature(int16_t refrigerant) {
    for (const CriticalPoint& point : kCriticalPoints)
        if (point.code == refrigerant) return point.Tc - 273.15;
    return std::nullopt;
}

double TemperatureDifferenceFactor(const CircuitConditions& circuit) {
    const float difference = circuit.tC - circuit.tL1;
    if (condensesWithGlide(circuit.refrigerant)) return difference * 0.07666666 - 0.15;
    return difference * static_cast<double>(0.06666667f);
}

double RefrigerantFactor(int16_t refrigerant) {
    switch (refrigerant) {
    case kR134a:
        return 0.9687500000000001;
    case kR507:
    case kR404A:
        return 1.0416666666666667;
    case kR407A:
        return 0.8645833333333334;
    case kR407C:
    case kR448A:
    case kR449A:
        return 0.90625;
    default:
        return 1.0;
    }
}

double SelectorFactor(int16_t selector) {
    if (selector == 2) return 0.97;
    if (selector == 3) return 1.03;
    return 1.0;
}

double AltitudeFactor(int16_t altitude) {
    return 1 - 7.5e-05 * altitude;
}

double HotGasFactor(const CircuitConditions& circuit) {
    const double superheat = static_cast<double>(circuit.tCh) - circuit.tC;
    const double slope = hotGasSlope(circuit.refrigerant);
    if (slope == 0) return 1 + 0.002 * (superheat - 23);
    if (circuit.K2 > 0) return 1 + slope * (superheat - circuit.K2);
    return 1;
}

double CapacityFactor(const CircuitConditions& circuit, int16_t selector, int16_t altitude) {
    return HotGasFactor(circuit) * AltitudeFactor(altitude) * SelectorFactor(selector) *
           RefrigerantFactor(circuit.refrigerant) * TemperatureDifferenceFactor(circuit);
}

std::optional<std::vector<int16_t>> DistributePasses(const std::vector<double>& demands, int16_t passes) {
    const auto circuits = static_cast<int>(demands.size());
    if (circuits == 0 || passes < circuits) return std::nullopt;
    // A negative demand (a negative capacity, or a condensing temperature below the air's)
    // has no share; with none, no count exceeds the passes and the walks below stay short.
    for (double demand : demands)
        if (!(demand >= 0)) return std::nullopt;
    const double total = std::accumulate(demands.begin(), demands.end(), 0.0);
    std::vector<int16_t> share(demands.size());
    int sum = 0;
    for (size_t i = 0; i < demands.size(); ++i) {
        int16_t count = 0;
        if (!rating::truncateTo(std::floor(passes * demands[i] / total + 0.5), count)) return std::nullopt;
        // A circuit is never left without a pass.
        share[i] = std::max<int16_t>(count, 1);
        sum += share[i];
    }
    // Circuits by their count, ascending; equal counts keep the circuit order.
    auto ascending = [&share] {
        std::vector<size_t> order(share.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&share](size_t a, size_t b) { return share[a] < share[b]; });
        return order;
    };
    // The smallest counts give first; every walk takes at least one pass, since the sum only
    // exceeds the passes while some circuit has more than one.
    while (sum > passes) {
        for (size_t i : ascending()) {
            if (sum == passes) break;
            if (share[i] > 1) {
                --share[i];
                --sum;
            }
        }
    }
    // The largest counts receive first.
    while (sum < passes) {
        const std::vector<size_t> order = ascending();
        for (auto it = order.rbegin(); it != order.rend() && sum < passes; ++it) {
            ++share[*it];
            ++sum;
        }
    }
    return share;
}

int16_t EnergyClass(double capacity, float fanPower) {
    return rating::EnergyClassOf(capacity, fanPower);
}

ConnectionSize LookUpConnection(int16_t refrigerant, bool inlet, double capacity) {
    const ConnectionRow& row = connectionRow(refrigerant);
    const std::array<float, 10>& thresholds = inlet ? row.inlet : row.outlet;
    int step = 0;
    while (step < row.steps && capacity > thresholds[static_cast<size_t>(step)])
        ++step;
    const SizePair pair = refrigerant == kR717 ? kPairsR717[step] : kPairs[step];
    return {pair.connection, pair.header, static_cast<int16_t>(isOneOf(refrigerant, {kR290, kR717}) ? 1 : 2)};
}

float LargestHeaderLength(float header, int16_t headerClass) {
    for (const HeaderLimit& limit : kHeaderLimits)
        if (limit.header == header) return headerClass == 1 ? limit.classOne : limit.classTwo;
    return 0;
}

bool _AnschlussDim(int16_t& split, float& header, float& length, float& connection, int16_t& connections,
                   bool inlet, double capacity, int16_t refrigerant, int16_t tubes, float pitch,
                   float passes) {
    const double circuitCapacity = capacity;
    if (!inlet) capacity /= split;
    ConnectionSize size = LookUpConnection(refrigerant, inlet, capacity);
    connection = size.connection;
    header = size.header;
    connections = 1;
    float largest = LargestHeaderLength(size.header, size.headerClass);
    length = headerLength(pitch, tubes, passes);
    if (length <= largest) {
        connections = static_cast<int16_t>(connections * split);
        return true;
    }

    // Too long for its diameter: split the circuit into sections of fewer passes and tubes,
    // each sized for its share, until a section's header fits. One pass and one tube per
    // section always fit (16 mm), so the split ends by the time it reaches the passes.
    const double perPass = circuitCapacity / passes;
    split = 2;
    for (int round = 1;; ++round) {
        const double sectionPasses = std::ceil(passes / split);
        const int sectionTubes = tubes % split == 0 ? tubes / split : (tubes - 1) / split + 1;
        size = LookUpConnection(refrigerant, inlet, sectionPasses * perPass);
        connection = size.connection;
        header = size.header;
        largest = LargestHeaderLength(size.header, size.headerClass);
        if (sectionPasses < sectionTubes) {
            const int tubesPerPass = sectionTubes / static_cast<int>(sectionPasses);
            length = static_cast<float>(std::floor(pitch * tubesPerPass * (sectionPasses - 1) + 16));
        } else {
            length = static_cast<float>(std::floor(pitch * (sectionTubes - 1.0) + 16));
        }
        if (length > largest && split < INT16_MAX) {
            ++split;
            continue;
        }
        if (round >= 10) {
            platform::showWarning("Modul: VelgoALVK.dll", "Function _AnschlussDim(): LoopIndex > LoopMax",
                                  platform::kStyleWarning);
            return false;
        }
        connections = static_cast<int16_t>(connections * split);
        return true;
    }
}

Outcome Rate(const UnitData& unit, const HeatExchangerALV& input, ErgebnisALV& output) {
    const int circuits = unit.cycles;
    if (circuits < 1 || circuits > kAlvCircuits) return Outcome::CircuitCountOutOfRange;
    if (unit.passes < circuits) return Outcome::FewerPassesThanCircuits;
    if (unit.RL < 1 || unit.RR < 1) return Outcome::NoTubes;
    // The whole 32-bit value: a narrowed 40 000 m would be rated as -25 536 m.
    if (!rating::SiteAltitudeServed(unit.altitude)) return Outcome::AltitudeOutOfRange;
    const auto altitude = static_cast<int16_t>(unit.altitude);

    rating::TubePattern pattern;
    rating::TubePatternConstants(unit.tubePattern, pattern);
    const float pitch = pattern.facePitch;

    std::array<CircuitConditions, kAlvCircuits> conditions{};
    std::array<double, kAlvCircuits> factor{};
    for (int i = 0; i < circuits; ++i) {
        conditions[i] = {input.RIndex[i], input.K2[i], input.tL1[i], input.tC[i], input.tCh[i]};
        factor[i] = CapacityFactor(conditions[i], unit.selector, altitude);
    }

    // A single circuit without demand (zero, negative, not a number) has no condensing
    // temperature to rate, as circuits whose demands give no share of the passes have none.
    if (circuits == 1 && !(input.QC[0] > 0 && std::isfinite(input.QC[0]))) return Outcome::NoShareOfPasses;

    std::vector<int16_t> passes(1, unit.passes);
    std::vector<int16_t> tubes(1, unit.RL);
    if (circuits > 1) {
        std::vector<double> demands(static_cast<size_t>(circuits));
        for (int i = 0; i < circuits; ++i)
            demands[i] = input.QC[i] / factor[i];
        auto shares = DistributePasses(demands, unit.passes);
        if (!shares) return Outcome::NoShareOfPasses;
        passes = *shares;
        tubes.assign(passes.size(), 0);
        const int tubesPerPass = (unit.RL * unit.RR) / unit.passes;
        for (int i = 0; i < circuits; ++i)
            tubes[i] = static_cast<int16_t>((passes[i] * tubesPerPass) / unit.RR);
    }

    ErgebnisALV out = output;
    std::array<uint8_t, kAlvCircuits> piping{};
    std::array<int16_t, kAlvCircuits> category{}, error{}, group{};
    piping[0] = 1;
    double total = 0;
    for (int i = 0; i < circuits; ++i) {
        const double delivered = unit.capacity * factor[i] * passes[i] / unit.passes;
        if (!(delivered > 0) || !std::isfinite(delivered)) return Outcome::NoCapacity;
        out.XC[i] = passes[i];
        out.QCeff[i] = static_cast<float>(delivered);
        out.tceff[i] = static_cast<float>(input.tL1[i] + (static_cast<double>(input.tC[i]) - input.tL1[i]) *
                                                             input.QC[i] / out.QCeff[i]);
        // No refrigerant condenses at or above its critical temperature: neither the one given
        // nor the one the demand needs on this unit.
        if (const std::optional<double> Tc = CriticalTemperature(input.RIndex[i]);
            Tc && !(input.tC[i] < *Tc && out.tceff[i] < *Tc))
            return Outcome::CondensingAboveCritical;
        total += out.QCeff[i];

        int16_t split = 1;
        float unusedLength = 0;
        _AnschlussDim(split, out.CollDEin[i], out.CollLnght[i], out.Eing[i], out.EingAnz[i], true,
                      out.QCeff[i], input.RIndex[i], tubes[i], pitch, passes[i]);
        out.CollAnz[i] = split;
        _AnschlussDim(split, out.CollDAus[i], unusedLength, out.Ausg[i], out.AusgAnz[i], false, out.QCeff[i],
                      input.RIndex[i], tubes[i], pitch, passes[i]);

        const float nominal = std::max(out.CollDEin[i], out.CollDAus[i]);
        const float length = out.CollLnght[i];
        const auto volume = static_cast<float>(7.853981635e-07 * nominal * nominal * length);
        rating::PedClassify(0, input.RIndex[i], rating::kPedRefrigerantPipingOrVessel, nominal, 32.0f, length,
                            volume, &piping[i], &category[i], &error[i]);
        group[i] = rating::PedRefrigerantGroup(input.RIndex[i]);
    }

    out.Fgrp = group[0];
    out.PED_Class = category[0];
    out.PED_Error = error[0];
    out.Piping = piping[0];
    for (int i = 1; i < circuits; ++i) {
        out.Fgrp = std::min(out.Fgrp, group[i]);
        out.PED_Class = std::max(out.PED_Class, category[i]);
        if (error[i] > 0) out.PED_Error = error[i];
        if (piping[i] == 0) out.Piping = 0;
    }
    out.EEC = EnergyClass(circuits == 1 ? out.QCeff[0] : total, input.PV);
    output = out;
    return Outcome::Rated;
}

} // namespace velgoalvk
