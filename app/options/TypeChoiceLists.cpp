/*
 * Builds the entries of the fin-spacing and fan-count choices and turns a chosen fan-count text
 * back into a number. Spacings are kept in mm and pass through the controller for the unit in use.
 */
#include "options/TypeChoiceLists.h"

#include "core/Cls_Controler.h"

namespace frimo::options {

namespace {

constexpr int16_t kTextAlle = 2112;
/// Fin spacing in mm; the US system shows fins per inch.
constexpr int16_t kUnitFinSpacing = 10;

struct FinClass {
    const char* code;
    double from;
    double to; // 0: one value only
};
// Fin spacing of the catalogue's fin classes in mm.
constexpr FinClass kFinClasses[] = {{"A", 4.2, 4.5}, {"B", 6.2, 7.0}, {"K", 9.3, 10.0}, {"L", 12.0, 0}};

} // namespace

FinSpacingChoices finSpacingChoices(const Cls_Controler& controller) {
    const QStringList format = {QStringLiteral("0.0"), QStringLiteral("0.0")};
    const QString unit = controller.LoadUnit(QStringLiteral("#10#"));
    const auto shown = [&](double mm) {
        return controller.LoadUnitVal(mm, kUnitFinSpacing, format).toString();
    };
    FinSpacingChoices choices;
    choices.texts << controller.LoadString(kTextAlle);
    // The outer quotes are missing on purpose: set between single quotes, as a lone code would be,
    // it reads 'A','B','K','L'.
    choices.codes << QStringLiteral("A','B','K','L");
    for (const FinClass& fin : kFinClasses) {
        QString text = QLatin1String(fin.code) + QStringLiteral(":  ") + shown(fin.from);
        // With mm shown, K gives "9.3 - 10.0", while L has no upper value and shows 12.0 alone.
        if (fin.to > 0) text += QStringLiteral(" - ") + shown(fin.to);
        choices.texts << text + QLatin1Char(' ') + unit;
        choices.codes << QLatin1String(fin.code);
    }
    return choices;
}

QStringList fanCountChoices(const Cls_Controler& controller, int highest) {
    QStringList entries{controller.LoadString(kTextAlle)};
    for (int n = 1; n <= highest; ++n)
        entries << QString::number(n);
    return entries;
}

// The number decides, not the language: "3" gives 3, any text that is no integer gives -1.
int fanCountOf(const QString& entryText) {
    bool ok = false;
    const int n = entryText.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace frimo::options
