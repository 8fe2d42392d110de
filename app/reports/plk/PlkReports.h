#pragma once
// The pump-circulation line's documents in the program: its report object in the component
// registry and its block of the answer file.

namespace frimo {
void registerPlkReports();
}
