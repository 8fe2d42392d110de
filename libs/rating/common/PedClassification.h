#pragma once
// Pressure-equipment classification of a rated unit: fluid groups, the category tables of
// piping and vessels, and the classifier that every rating output record carries.

#include <cstdint>

namespace rating {

/// Category: 0 below category I, 1 to 4 the categories I to IV.
int16_t PedClassTab1(float PS, float DN); ///< piping, liquids of group 1
int16_t PedClassTab2(float PS, float DN); ///< piping, liquids of group 2
int16_t PedClassTab3(float PS, float DN); ///< piping, gases of group 1
int16_t PedClassTab4(float PS, float DN); ///< piping, gases of group 2
int16_t PedClassTab5(float PS, double V); ///< vessels, liquids of group 1
int16_t PedClassTab6(float PS, double V); ///< vessels, liquids of group 2
int16_t PedClassTab7(float PS, double V); ///< vessels, gases of group 1
int16_t PedClassTab8(float PS, double V); ///< vessels, gases of group 2

/// True when the piping category is at least the vessel category.
bool PedCompare(int16_t vesselCategory, int16_t pipingCategory);

/// Fluid group of a brine type: 1, 2, or 0 / 100 for types outside the groups.
int16_t PedFluidGroup(int16_t brineType);
/// Fluid group of a refrigerant number: 1, 2, or 101 for numbers it does not list.
int16_t PedRefrigerantGroup(int16_t refrigerant);

/// Litres of a pipe of inner diameter DN and length L (both mm).
double PipeVolume(float DN, float L);

/// Classification modes.
inline constexpr int16_t kPedRefrigerantPiping = 1;
inline constexpr int16_t kPedRefrigerantPipingOrVessel = 2;
inline constexpr int16_t kPedBrinePiping = 3;
inline constexpr int16_t kPedBrineVessel = 4;

/// Error values of PedClassify.
inline constexpr int16_t kPedErrorBrineType = 100;
inline constexpr int16_t kPedErrorRefrigerant = 101;
inline constexpr int16_t kPedErrorMode = 102;
inline constexpr int16_t kPedErrorDiameter = 103;
inline constexpr int16_t kPedErrorPressure = 104;
inline constexpr int16_t kPedErrorLength = 105;
inline constexpr int16_t kPedErrorVolume = 106;

/// Writes PED_Error (0 first). True after writing Piping and PED_Class; false after writing
/// only PED_Error, so the caller's Piping and PED_Class stay as they were.
bool PedClassify(int16_t brineType, int16_t refrigerant, int16_t mode, float DN, float PS, float L, float V,
                 uint8_t* Piping, int16_t* PED_Class, int16_t* PED_Error);

} // namespace rating
