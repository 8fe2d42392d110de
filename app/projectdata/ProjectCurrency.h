#pragma once
// The currency conversions of projects: stored (base-currency) amounts to shown ones and
// back, the conversion of the open project when the currency or its factor changes, and the
// installation's destination id that decides the user role.

#include <QSqlDatabase>

#include <cstdint>

class Cls_Controler;
class Cls_ProjectDataZubehor;
class Cls_Projectdata;

namespace ProjectCurrency {

/// `value` times `factor` raised to `exponent` (+1 stored to shown, -1 shown to stored); no
/// rounding.
double WaehrungRechnen(double value, double factor, int16_t exponent);

/// `value` taken from the old factor to the new one; no rounding.
double PreisUmrechnen(double value, double newFactor, double oldFactor);

/// Converts the open project's prices from the old factor `altFaktor` to the project's own
/// factor (Cls_Projectdata::getWaehrungsFaktor), and its costs from the settings' cost factor
/// to the one of the current currency; margins and price columns follow. Everything is
/// computed before anything is written: when a value cannot be converted (a factor of 0, a
/// price that is not a number, a margin beyond the 16-bit range) the user is told, nothing
/// changes, the cost factor included, and the answer is false.
bool Preise_Umstellen(Cls_ProjectDataZubehor& dataZubehor, Cls_Projectdata& data, double altFaktor);

/// The destination id of the report head (the first row's DestID), 10 when the table is empty.
/// Throws SqlError when the statement fails or the value is not a 16-bit whole number.
int16_t getBenutzerArt(const QSqlDatabase& db);

} // namespace ProjectCurrency
