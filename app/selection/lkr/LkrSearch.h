#pragma once
// What the DX window takes from the DX line's data: the refrigerant list, the caller's DX
// start values, the column model's hold on the window, and the product query of one search
// handed to the controller.

#include "core/SearchRequest.h"
#include "selection/GridExport.h"
#include "selection/lkr/MachineParameters.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class Cls_Controler;
class FormLKR;

namespace lkr {

/// Codes and names of the DX refrigerants; false (lists untouched) when there is none.
bool refrigerantList(QVector<int16_t>& codes, QStringList& names);
/// The DX start values of a caller's parameter file (empty in a normal start).
MachineParameters::StartValues startValues(Cls_Controler* controler);
/// Gives the DX column model the window: its grid, modes, series pickers and option controls.
void attachColumnModel(FormLKR& window);
/// Cell texts of the window's grid for the CSV export, as the column model formats them (no
/// thousands separator where it would be the export's field separator).
frimo::CellText gridCellText(FormLKR& window);
/// The column model's tooltip of the grid column under `x` pixels from the grid's left edge.
QString headerToolTip(FormLKR& window, int x);
/// Below this air temperature (°C) a search without defrost gets the defrost hint.
constexpr float kAbtauungUnter = 2.0f;
/// The defrost hint, its temperature in the current unit system.
QString defrostHint(Cls_Controler& controler);
/// Builds the window's product query from the controller's user filter and runs the search
/// through the controller (query, rating, conversion, sort, grid). A query that cannot be
/// built (no series or fin class) is refused with its message. Throws what the query or the
/// rating throws.
void search(FormLKR& window);
/// The same product query in parts mode for the variants dialog: built, not run. False (the
/// user told why) when it cannot be built.
bool partsQuery(FormLKR& window, SearchRequest& parts);

} // namespace lkr
