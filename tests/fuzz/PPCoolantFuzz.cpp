// The brine library's exports with any type, concentration and temperature: they must never
// crash or give a value that is not a number, and whatever PPCoolant calls a success must be a
// usable set of properties: finite, positive, within the range of any heat-transfer liquid,
// at a temperature within the limits it reports and, where the type takes one, a
// concentration from 0 to 100 %. PhysPropCoolant answers exactly as PPCoolant; PPCool and
// MolfractionAF give no composition for a concentration outside 0 to 100; gew2vol and
// vol2gew map 0 to 100 % onto 0 to 100 % and undo each other.
//
// Input: type (int32), concentration (float), basis flag (int32), temperature (float), and
// optionally the densities of water and of the concentrate (two doubles) for the conversions.
#include "Brine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool within(double v, double lowest, double highest) {
    return v >= lowest && v <= highest;
}

bool percentage(double c) {
    return c >= 0.0 && c <= 100.0;
}

bool takesConcentration(int32_t type) {
    const auto code = static_cast<int16_t>(type);
    return code == 10 || code == 20 || code == 41 || code == 42 || code == 43 || code == 71;
}

struct Outputs {
    float concOther = 0, tFreeze = 0, tBoil = 0;
    double cp = 0, eta = 0, h = 0, lambda = 0, ny = 0, prandtl = 0, rho = 0;
    int32_t error = -1;
    bool result = false;
};

template <class Entry> Outputs callEntry(Entry entry, int32_t type, float conc, int32_t byVolume, float t) {
    Outputs o;
    o.result = entry(type, conc, byVolume, t, &o.concOther, &o.cp, &o.eta, &o.h, &o.lambda, &o.ny, &o.prandtl,
                     &o.rho, &o.tFreeze, &o.tBoil, &o.error);
    return o;
}

void checkCoolant(int32_t type, float conc, int32_t byVolume, float t) {
    const Outputs o = callEntry(PPCoolant, type, conc, byVolume, t);
    require(o.result);
    require(o.error == kBrineOk || o.error == kBrineUnknownType || o.error == kBrineBelowFreezing ||
            o.error == kBrineAboveBoiling || o.error == kBrineNoData);
    for (double v : {double(o.concOther), o.cp, o.eta, o.h, o.lambda, o.ny, o.prandtl, o.rho,
                     double(o.tFreeze), double(o.tBoil)})
        require(std::isfinite(v));

    if (o.error == kBrineOk) {
        require(within(o.cp, 0.5, 5.0));
        require(within(o.lambda, 0.02, 1.0));
        require(within(o.rho, 300.0, 3000.0));
        require(within(o.ny, 0.01, 1e6));
        require(o.eta > 0 && o.h > 0 && o.prandtl > 0);
        require(std::fabs(o.eta - o.ny * o.rho * 1e-6) <= 1e-9 * o.eta);
        require(std::fabs(o.h - (t + 273.15) * o.cp) <= 1e-9 * o.h);
        // The limits are compared before they are rounded to the floats reported.
        require(t >= o.tFreeze - 1e-5 * (1 + std::fabs(o.tFreeze)) &&
                t <= o.tBoil + 1e-5 * (1 + std::fabs(o.tBoil)));
        if (takesConcentration(type)) require(percentage(conc) && within(o.concOther, -1e-4, 100.0 + 1e-4));
    } else {
        for (double v : {o.cp, o.eta, o.h, o.lambda, o.ny, o.prandtl, o.rho})
            require(v == 0.0);
    }
    if (takesConcentration(type) && !percentage(conc)) require(o.error != kBrineOk);

    // The other name is the same operation.
    const Outputs p = callEntry(PhysPropCoolant, type, conc, byVolume, t);
    require(std::memcmp(&o.concOther, &p.concOther, sizeof o.concOther) == 0);
    for (auto field : {&Outputs::cp, &Outputs::eta, &Outputs::h, &Outputs::lambda, &Outputs::ny,
                       &Outputs::prandtl, &Outputs::rho})
        require(o.*field == p.*field);
    require(o.tFreeze == p.tFreeze && o.tBoil == p.tBoil && o.error == p.error && p.result);
}

void checkComposition(int32_t type, float conc, int32_t unused, float t) {
    double cool[9];
    require(PPCool(type, conc, unused, t, &cool[0], &cool[1], &cool[2], &cool[3], &cool[4], &cool[5],
                   &cool[6], &cool[7], &cool[8]));
    for (double v : cool)
        require(std::isfinite(v));
    const auto code = static_cast<int16_t>(type);
    if (cool[0] != 0.0) {
        require(code == 10 || code == 20);
        require(percentage(conc));
        require(within(cool[0], 0.01, 1e6));
        for (int i = 2; i <= 7; ++i)
            require(within(cool[i], -1e-12, 1.0 + 1e-12));
        require(within(cool[1], -1e-9, 100.0 + 1e-9));
    } else {
        for (double v : cool)
            require(v == 0.0);
    }

    double mol[7];
    require(MolfractionAF(type, conc, &mol[0], &mol[1], &mol[2], &mol[3], &mol[4], &mol[5], &mol[6]));
    for (double v : mol)
        require(std::isfinite(v));
    if ((code == 10 || code == 20) && percentage(conc)) {
        require(within(mol[0], -1e-9, 100.0 + 1e-9));
        for (int i = 1; i <= 6; ++i)
            require(within(mol[i], -1e-12, 1.0 + 1e-12));
    } else {
        for (double v : mol)
            require(v == 0.0);
    }
}

void checkConversions(float percent, double rhoWater, double rhoConcentrate) {
    const double mass = vol2gew(percent, rhoWater, rhoConcentrate);
    const double volume = gew2vol(percent, rhoWater, rhoConcentrate);
    // Any argument is accepted; within 0 to 100 % and for densities of liquids the results are
    // percentages again, and the two undo each other.
    if (!percentage(percent) || !within(rhoWater, 0.1, 10.0) || !within(rhoConcentrate, 0.1, 10.0)) return;
    require(within(mass, -1e-9, 100.0 + 1e-9) && within(volume, -1e-9, 100.0 + 1e-9));
    require(std::fabs(gew2vol(mass, rhoWater, rhoConcentrate) - percent) <= 1e-9 * 100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct Input {
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
    } in{};
    if (size < sizeof in) return 0;
    std::memcpy(&in, data, sizeof in);
    double densities[2] = {0.998346, 1.142};
    if (size >= sizeof in + sizeof densities) std::memcpy(densities, data + sizeof in, sizeof densities);

    checkCoolant(in.type, in.conc, in.byVolume, in.t);
    checkComposition(in.type, in.conc, in.byVolume, in.t);
    checkConversions(in.conc, densities[0], densities[1]);
    return 0;
}
