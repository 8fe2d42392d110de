#pragma once
// Registers the brine product query and the brine column model in the component registry.

namespace frimo {

void registerLksComponents();

} // namespace frimo
