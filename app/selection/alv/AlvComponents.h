#pragma once
// Registers the condenser product query, column model and refrigerant list in the component
// registry.

namespace frimo {

void registerAlvComponents();

} // namespace frimo
