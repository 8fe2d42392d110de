#pragma once
// Makes the option window and the limit pages known: the window to the component registry,
// the limit pages (holders of the selection windows) to the control registry under
// "Frimo.DlgZu_Leistung", "Frimo.DlgZu_Faktoren" and "Frimo.DlgZu_Druckverlust".

namespace frimo {

/// Registers once at program start (again is harmless).
void registerOptionPages();

} // namespace frimo
