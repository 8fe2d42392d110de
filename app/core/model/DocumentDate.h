#pragma once
// The date as the documents print it, in the document's language: the customer reads the
// format of his own country whatever the locale of the machine that prints.

#include <QDate>
#include <QString>

#include <cstdint>

namespace frimo {

/// `date` in the format of `language` (Cls_Definitions::I_Sp_D ... I_Sp_S): 15.12.2026 in
/// German and Russian, 15/12/2026 in French and Spanish, 15 Dec 2026 in English (the month
/// named, so that no reader takes the day for the month). Another language id writes German.
QString documentDate(const QDate& date, int16_t language);

} // namespace frimo
