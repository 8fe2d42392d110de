#pragma once
// The dry-cooler line's documents in the program: its report object in the component registry
// and its block of the answer file.

namespace frimo {
void registerSrkReports();
}
