#pragma once
// The ratings behind the exports of libVelgoSRK.so: one road for the exports that are given
// both brine temperatures (dry cooler, dry cooler with given brine properties, air heaters),
// one for the dry cooler whose brine outlet temperature is found.

#include "rating/velgosrk/VelgoSRK.h"

#include <cstdint>

namespace velgosrk {

enum class Variant {
    DryCooler,           ///< SRKQRH: binds the brine library
    DryCoolerGivenBrine, ///< SRKQRH2: brine property record, inner-grooved tubes possible
    AirHeater,           ///< AirHeater: binds the brine library, humid outlet air
    AirHeaterGivenBrine, ///< AirHeater2: brine property record, humid outlet air
};

/// The scalars of one call; fields an export does not have stay 0.
struct Duty {
    int32_t brineType = 0;
    float conc = 0;
    int32_t mode = 0;
    float distance = 0;
    float dpMax = 0;
    float phi1 = 0;
    float Q = 0;
    float tL1 = 0;
    float tC1 = 0;
    float tC2 = 0;
    double VC = 0;
    float level = 0;
};

/// Rates with both brine temperatures given. `brine` is read by the variants with given
/// brine properties only. Sets `status` (0 first); on true the output record and A are written.
bool RateFixedTemperatures(Variant variant, const Duty& duty, const BrinePropertyRecord* brine,
                           int16_t& status, HeatExchangerSrk& in, ErgebnisSrk& out);

/// SRKQDT1: finds the brine outlet temperature for the capacity (mode 2) or the flow (mode 3).
bool RateOutletTemperature(const Duty& duty, int16_t& status, HeatExchangerSrk& in, ErgebnisSrk& out);

} // namespace velgosrk
