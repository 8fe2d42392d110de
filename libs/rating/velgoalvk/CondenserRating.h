#pragma once
// The rating of an air-cooled condenser of the catalogue: the capacity factors of a circuit,
// the share of the coil's passes each circuit gets, the connection and header sizes of a
// circuit, and the energy class of the unit.

#include "rating/common/EnergyClass.h"
#include "rating/velgoalvk/VelgoALVK.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velgoalvk {

/// The conditions of one circuit that its capacity factors depend on.
struct CircuitConditions {
    int16_t refrigerant = 0;
    float K2 = 0;  ///< reference hot-gas superheat, K
    float tL1 = 0; ///< air inlet, °C
    float tC = 0;  ///< condensing, °C
    float tCh = 0; ///< hot-gas inlet, °C
};

double TemperatureDifferenceFactor(const CircuitConditions& circuit);
double RefrigerantFactor(int16_t refrigerant);
/// 2 → 0.97, 3 → 1.03, any other value 1.0.
double SelectorFactor(int16_t selector);
/// 1 − 7.5·10⁻⁵ per metre; meant for the sites the ratings serve (rating/common/SiteAltitude.h).
double AltitudeFactor(int16_t altitude);
double HotGasFactor(const CircuitConditions& circuit);
/// The product of the five factors: the unit's capacity under the circuit's conditions per
/// kW of catalogue capacity.
double CapacityFactor(const CircuitConditions& circuit, int16_t selector, int16_t altitude);

/// The coil's `passes` shared by the circuits in proportion to their demands at catalogue
/// conditions, every circuit at least one; none when the demands give no finite share (all
/// zero, a factor of zero), a demand is negative or there are fewer passes than demands.
std::optional<std::vector<int16_t>> DistributePasses(const std::vector<double>& demands, int16_t passes);

/// Critical temperature of a refrigerant code in °C; none for a code the table does not know.
std::optional<double> CriticalTemperature(int16_t refrigerant);

/// Energy class of capacity / fan power: 'A' above 110 ... 'E' below 30; kNoEnergyClass when
/// the unit has no fan power (0, negative, not a number) or the ratio is not finite.
inline constexpr int16_t kNoEnergyClass = rating::kNoEnergyClass;
int16_t EnergyClass(double capacity, float fanPower);

/// One side of a circuit as _AnschlussDim sizes it.
struct ConnectionSize {
    float connection = 0; ///< connection size, mm
    float header = 0;     ///< header tube diameter, mm
    int16_t headerClass = 0;
};
/// The connection table: the size for a refrigerant, a side and a capacity in kW.
ConnectionSize LookUpConnection(int16_t refrigerant, bool inlet, double capacity);
/// Largest header length in mm for a header diameter and class; 0 for a diameter not listed.
float LargestHeaderLength(float header, int16_t headerClass);

/// Sizes one side of a circuit (inlet: hot gas, outlet: liquid). `split` is the number of
/// header sections: 1 before the inlet, the inlet's count before the outlet; it grows when
/// the header is longer than its diameter allows. False, after the warning, when the split
/// needed ten or more rounds.
bool _AnschlussDim(int16_t& split, float& header, float& length, float& connection, int16_t& connections,
                   bool inlet, double capacity, int16_t refrigerant, int16_t tubes, float pitch,
                   float passes);

/// Why a rating was refused.
enum class Outcome {
    Rated,
    CircuitCountOutOfRange,  ///< not 1 to 8: the records hold eight circuits
    FewerPassesThanCircuits, ///< the unit cannot serve the circuits
    NoTubes,                 ///< no tubes per row or no rows
    NoShareOfPasses,         ///< the demands give no share of the passes (none, negative, not finite)
    NoCapacity,              ///< a circuit would get no capacity: its condensing temperature has no value
    AltitudeOutOfRange,      ///< not a site the ratings serve (rating/common/SiteAltitude.h)
    /// A circuit condenses, as given or as its demand needs, at or above the critical
    /// temperature of its refrigerant: no condensation, no such rating.
    CondensingAboveCritical,
};

struct UnitData {
    int16_t cycles = 0;
    int32_t altitude = 0; ///< m, as the caller gives it: checked before it is narrowed
    int16_t selector = 0;
    float capacity = 0; ///< catalogue capacity, kW
    int16_t RL = 0;
    int32_t tubePattern = 0;
    int16_t RR = 0;
    int16_t passes = 0;
};

/// Rates the unit into `output`; anything but Outcome::Rated leaves `output` untouched.
Outcome Rate(const UnitData& unit, const HeatExchangerALV& input, ErgebnisALV& output);

} // namespace velgoalvk
