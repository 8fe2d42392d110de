#pragma once

namespace frimo {
/// Registers the brine data sheet and offer with the components and its answer-file block.
void registerLksReports();
} // namespace frimo
