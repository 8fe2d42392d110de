#pragma once
// Which side a unit's connections are on, from its tube pattern: an even number of tubes per
// circuit puts them on one side, an odd number on both. Shared by both variants dialogs and
// the reports that print it.

#include <cstdint>
#include <optional>

class RecordSet;

/// Tubes per circuit: RR x RL / X, the product first. X must not be 0.
double getRohreJeStrang(double RR, double RL, double X);

/// Text ids of the two answers.
inline constexpr int16_t I_TxtEinseitig = 3063;
inline constexpr int16_t I_TxtBeidseitig = 3064;

/// 3063 (one side) or 3064 (both sides) for the current row of `rst` (fields "RR", "RL",
/// "x"): the tubes per circuit rounded halves to even, then tested for evenness. None when
/// the row is missing, a field is Null or not a number, or the circuit count is 0: the side
/// cannot be told, and the caller says so rather than guessing.
std::optional<int16_t> getAnschlussSeite(const RecordSet& rst);
