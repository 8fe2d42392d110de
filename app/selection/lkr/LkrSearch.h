#pragma once
// What the DX window takes from the DX line's data: the refrigerant list, the caller's DX
// start values and the product query of one search handed to the controller.

#include "core/SearchRequest.h"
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
/// Builds the window's product query from the controller's user filter and runs the search
/// through the controller (query, rating, conversion, sort, grid). A query that cannot be
/// built (no series or fin class) is refused with its message. Throws what the query or the
/// rating throws.
void search(FormLKR& window);
/// The same product query in parts mode for the variants dialog: built, not run. False (the
/// user told why) when it cannot be built.
bool partsQuery(FormLKR& window, SearchRequest& parts);

} // namespace lkr
