/*
 * Looks a text up in velgo_sprache joined with itself over the id and returns the entry's text in
 * the wanted language, or the caller's text when there is no single, non-blank answer or an
 * exception comes up.
 */
#include "core/db/CatalogueText.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"

#include <QSqlQuery>

#include <exception>

namespace frimo {

QString catalogueTextIn(const QString& text, int16_t languageId) {
    // Trimmed for the search alone; each fallback gives back the text as it came, blanks included.
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) return text;
    try {
        QSqlQuery query =
            QueryText(QStringLiteral("SELECT DISTINCT t.bez FROM velgo_sprache s, velgo_sprache t "
                                     "WHERE s.bez = "))
                .appendValue(wanted)
                .append(QStringLiteral(" AND t.id = s.id AND t.langid = "))
                .appendValue(int(languageId))
                .exec(g_ConnProdukt());
        if (!query.next()) return text;
        const QString found = query.value(0).toString();
        // Two entries that read alike here but not there: which one the line meant is unknown.
        if (query.next() || found.trimmed().isEmpty()) return text;
        return found;
    } catch (const std::exception& error) {
        qWarning("catalogue text of \"%s\" not read: %s", qPrintable(wanted), error.what());
        return text;
    }
}

} // namespace frimo
