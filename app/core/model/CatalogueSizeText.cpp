/*
 * Rewrites a text that is wholly a number with optional trailing asterisks.
 */
#include "core/model/CatalogueSizeText.h"

#include <QRegularExpression>

namespace frimo {

QString catalogueSizeText(const QString& text, const Separators& seps) {
    static const QRegularExpression size(QStringLiteral("^(\\d+)(?:[.,](\\d+))?(\\**)$"));
    const QRegularExpressionMatch m = size.match(text.trimmed());
    if (!m.hasMatch()) return text;
    const QString digits = m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + '.' + m.captured(2);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? formatGeneral(value, seps, 7) + m.captured(3) : text;
}

} // namespace frimo
