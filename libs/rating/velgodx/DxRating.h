#pragma once
// The rating of a DX air cooler from its DT1 and TD capacity curves.

#include "rating/velgodx/VelgoDX.h"

#include <cstdint>
#include <optional>

namespace velgodx {

/// Quadratic interpolation in Newton form over the first 13 points of a curve: the three
/// points around x, the three end points beyond either end.
double CurveValue(const DxCapacityCurve& curve, double x);
/// The capacity of the first point whose temperature difference is at least n; none when
/// no point reaches n.
std::optional<double> CurveStep(const DxCapacityCurve& curve, int n);
/// Factor of the capacity at an air inlet temperature t in °C: 0.98 up to −35 °C, 1.35 from
/// 10 °C, a natural cubic spline between.
double AirTemperatureFactor(double t);
/// The table of equivalent TDs for a whole temperature difference n at a room temperature
/// T in K; 0 outside the table.
double EquivalentTdTable(int n, double T);
/// Equivalent TD of a room at tRoom °C and an evaporating temperature t0 °C.
double EquivalentTd(double tRoom, double t0);

/// Rates the unit into `output`: rating::kStatusOk with the record written, or the status word
/// of the failure (see DXQRK) with `output` untouched.
int16_t Rate(const DxRatingInput& input, const DxCapacityCurve& dt1Curve, const DxCapacityCurve& tdCurve,
             DxRatingOutput& output);

} // namespace velgodx
