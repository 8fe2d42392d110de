#pragma once
// Registers the DX product query and the DX column model in the component registry.

namespace frimo {

void registerLkrComponents();

} // namespace frimo
