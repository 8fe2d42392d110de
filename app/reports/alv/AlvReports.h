#pragma once

namespace frimo {
/// The condenser documents and the condenser block of the answer file.
void registerAlvReports();
} // namespace frimo
