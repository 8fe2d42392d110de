#pragma once
// The project position of a selection window's current result row, as every line's window
// hands it to the variants dialogs before the unit goes into a project: type, gross price,
// cost figures and stock flag of the row.

#include <QString>

#include <memory>

class Cls_ProjectPos;
class SelectionWindow;

/// The position of the window's current grid row; nullptr without a current row (or without
/// a controller). A discount factor of 0 leaves the gross prices empty: the variants dialog
/// refuses to hand such a position on, with a message. The gross price is written "###,###.00"
/// (no digit before the decimal separator below 1), as the windows write it.
std::shared_ptr<Cls_ProjectPos> positionFromRow(SelectionWindow& window);
/// The current row's variant cost flags (hat_VAR_Proko, 1, 2, 3, 5) into `pos`, for the lines
/// whose rows carry them.
void takeVariantFlags(Cls_ProjectPos& pos, SelectionWindow& window);
