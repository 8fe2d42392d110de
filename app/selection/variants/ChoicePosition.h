#pragma once
// The project position of a unit as the user chose it in a variants dialog, made of the choice
// alone: the unit's gross price, one accessory line per row the dialog hands over (its
// catalogue entry, or the user's own free line by user role), the total and the stock flag.
// Both dialogs hand their choice to it; a test can build the choice without a dialog.

#include <memory>

class Cls_Controler;
class Cls_ProjectPos;
struct UnitChoice;

/// The position of `choice` named `choice.designation`. `windowPosition` is the position the
/// selection window made of its row when it filled the dialog (setBenutzerSelection): its cost
/// figures, variant flags, stock flag and operating point are the position's; the operating
/// point is the chosen row's (in SI) when that row is the unit, none when the window's position
/// named another unit. The lines are the choice's lines with an entry, in their hand-over rank;
/// the own line only in the customer and internal roles. A made-to-order article (an air
/// cooler's with "V", a condenser's or dry cooler's of family 3) clears the stock flag.
/// Nullptr when a price cannot become a gross text or a line cannot be kept: the user has been
/// told why, and nothing is half made.
std::shared_ptr<Cls_ProjectPos> positionOfChoice(const UnitChoice& choice,
                                                 const Cls_ProjectPos* windowPosition, Cls_Controler& c);
