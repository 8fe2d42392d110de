#pragma once
// Registers the building blocks of the selection windows under their class identifiers
// ("Frimo.MachVerdAlv" ...), so that a window creates them with frimo::createControl.

namespace frimo {

/// Registers every building block once; further calls do nothing.
void registerSelectionBlocks();

} // namespace frimo
