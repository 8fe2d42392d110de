/*
 * Turns a date into text by one fixed pattern per language id; an invalid date gives an empty
 * string.
 */
#include "core/model/DocumentDate.h"

#include "core/model/Cls_Definitions.h"

#include <QLocale>

namespace frimo {

QString documentDate(const QDate& date, int16_t language) {
    if (!date.isValid()) return {};
    using D = Cls_Definitions;
    switch (language) {
    case D::I_Sp_E:
        // The fixed locale keeps the month name English on any machine.
        return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(date, QStringLiteral("d MMM yyyy"));
    case D::I_Sp_F:
    case D::I_Sp_S:
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    }
}

} // namespace frimo
