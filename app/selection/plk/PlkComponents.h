#pragma once
// Registers the pump-circulation product query, column model and refrigerant list in the
// component registry.

namespace frimo {

void registerPlkComponents();

} // namespace frimo
