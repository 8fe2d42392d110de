#pragma once
// Registers the dry-cooler product query, column model and brine list in the component registry.

namespace frimo {

void registerSrkComponents();

} // namespace frimo
