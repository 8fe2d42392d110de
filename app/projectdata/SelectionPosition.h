#pragma once
// The project position of a selection window's current result row, as every line's window
// hands it to the variants dialogs before the unit goes into a project: type, operating point
// (capacity and fan speed), gross price, cost figures and stock flag of the row, the product line
// and the unit's article number in the catalogue.

#include <QString>

#include <memory>

class Cls_Controler;
class Cls_ProjectPos;
class SelectionWindow;
struct UnitChoice;

/// The position of the window's current grid row; nullptr without a current row (or without
/// a controller). A discount factor of 0 leaves the gross prices empty: the variants dialog
/// refuses to hand such a position on, with a message. The gross price is written "###,###.00"
/// (no digit before the decimal separator below 1), as the windows write it.
std::shared_ptr<Cls_ProjectPos> positionFromRow(const UnitChoice& choice, Cls_Controler& c);
/// The same of the window's current row, as the window makes it its choice.
std::shared_ptr<Cls_ProjectPos> positionFromRow(SelectionWindow& window);
/// The operating point of the chosen row into `pos`: its capacity in kW and its fan speed as
/// rated, in SI whatever unit system the grid shows them in; none for a value that is no
/// positive number.
void takeOperatingPoint(Cls_ProjectPos& pos, const UnitChoice& choice);
/// The unit's article number in the catalogue of the product line (device type 0 to 4): a brine
/// or pump unit's circuit variant when one is given (the unit is ordered under it), otherwise the
/// article of the designation in the line's unit table. Empty when the catalogue has no such
/// unit or cannot be read.
QString catalogueArticle(int line, const QString& designation, const QString& circuitVariant = QString());
/// The chosen row's variant cost flags (hat_VAR_Proko, 1, 2, 3, 5) into `pos`, for the lines
/// whose rows carry them.
void takeVariantFlags(Cls_ProjectPos& pos, const UnitChoice& choice);
/// The same of the window's current row.
void takeVariantFlags(Cls_ProjectPos& pos, SelectionWindow& window);
