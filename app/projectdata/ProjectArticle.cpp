#include "projectdata/ProjectArticle.h"

#include "core/Cls_Controler.h"
#include "core/model/NumberFormat.h"
#include "projectdata/ProjectMoney.h"

#include <QStringList>

namespace frimo::projects {

bool isArticlePlaceholder(const QString& article) {
    const QString text = article.trimmed();
    // "<artikelnr>" and "<artikelNr>" differ in case only.
    return text.compare(QLatin1String("<artikelnr>"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("<artNr>"), Qt::CaseInsensitive) == 0;
}

QString shownArticle(const QString& article) {
    return isArticlePlaceholder(article) ? QString() : article;
}

QString brineUnitArticle(int circuits, const QString& variant) {
    const QString count = QStringLiteral("%1").arg(circuits, 2, 10, QLatin1Char('0'));
    const QString series = variant.left(3);
    if (series == QLatin1String("306") || series == QLatin1String("312") || series == QLatin1String("316"))
        return variant + QStringLiteral(" V2.") + count;
    if (series == QLatin1String("426")) {
        // Ordered under the unit's own article with a dash for the variant part: the catalogue's
        // variants append theirs behind a dash ("4260110-SV02": 4260110), the ten-digit numbers
        // of the older catalogue in their last two digits.
        const qsizetype dash = variant.indexOf(QLatin1Char('-'));
        return (dash >= 0 ? variant.left(dash) : variant.left(8)) + QStringLiteral("-.V2.") + count;
    }
    return variant;
}

bool isProductLine(int line) {
    return line >= 0 && line <= 4;
}

QString productLineName(const Cls_Controler& controller, int line) {
    if (!isProductLine(line)) return {};
    return controller.LoadString(int16_t(kProductLineTexts + line));
}

QString operatingPointText(const Cls_Controler& controller, std::optional<double> kW,
                           std::optional<double> rpm) {
    constexpr int16_t kUnitCapacity = 8;
    constexpr int16_t kTextSpeedUnit = 1319;
    const Separators seps = separatorsOf(controller);
    QStringList parts;
    if (kW) {
        const double shown = controller.LoadUnitVal(*kW, kUnitCapacity).toDouble();
        QString format = controller.LoadUnitFormat(kUnitCapacity);
        if (format.isEmpty()) format = QStringLiteral("0.00");
        // Six digits of Btu/h are read at a glance only in groups (276,391).
        if (!format.contains(QLatin1Char(','))) format.prepend(QStringLiteral("###,##"));
        QString unit = controller.LoadUnit(QStringLiteral("#8#")).trimmed();
        // Without a unit table the capacity stands in SI.
        if (unit.isEmpty() || unit.contains(QLatin1Char('#'))) unit = QStringLiteral("kW");
        // A number and its unit stay on one line of the list's narrow column.
        parts << formatNumber(shown, format, seps) + QChar(0x00A0) + unit;
    }
    if (rpm)
        parts << formatNumber(*rpm, QStringLiteral("0"), seps) + QChar(0x00A0) +
                     controller.LoadString(kTextSpeedUnit);
    return parts.join(QStringLiteral("  "));
}

} // namespace frimo::projects
