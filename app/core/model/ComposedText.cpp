/*
 * Builds user messages from string table texts and values. The sentence builders fetch texts by id
 * through the caller's TextLookup and pass them, with the values, to joinWords, whose two
 * overloads share the template join. A fin class or unit that is absent travels as an empty word
 * and vanishes in join. The remedy and messageParts set their own line breaks instead.
 */
#include "core/model/ComposedText.h"

#include "core/model/Cls_Definitions.h"

#include <QRegularExpression>

namespace frimo {
namespace {

constexpr int16_t kTextFor = 1992;
constexpr int16_t kTextWithFinSpacing = 1993;
constexpr int16_t kTextTemperaturesBetween = 1994;
constexpr int16_t kTextAnd = 1995;
constexpr int16_t kTextPermitted = 1996;
constexpr int16_t kTextTheType = 1997;
constexpr int16_t kTextIs = 1998;
constexpr int16_t kTextNotAvailable = 1999;
// Needs two place markers: the lower-numbered one takes the series, the other the list of
// spacings.
constexpr int16_t kTextSeriesWithFins = 3881;
constexpr int16_t kTextSeriesWithoutFins = 3882;
constexpr int16_t kTextChooseFitting = 3883;

bool isClosingMark(QChar c) {
    return c == QLatin1Char('!') || c == QLatin1Char('?') || c == QLatin1Char(':') || c == QLatin1Char(';') ||
           c == QLatin1Char('.') || c == QLatin1Char(',');
}

/// A word made of closing marks only ("!", "!!!", ":").
bool isMarkWord(const QString& word) {
    for (const QChar c : word)
        if (!isClosingMark(c)) return false;
    // An empty word would also count as a mark; join drops empty words before it asks.
    return true;
}

/// French sets a (no-break) blank before the marks of two strokes.
bool blankBeforeMark(int language, QChar mark) {
    return language == Cls_Definitions::I_Sp_F && (mark == QLatin1Char('!') || mark == QLatin1Char('?') ||
                                                   mark == QLatin1Char(':') || mark == QLatin1Char(';'));
}

template <class Words> QString join(int language, const Words& words) {
    QString sentence;
    for (const QString& word : words) {
        // Strips no-break spaces too, so a blank stored at a text's end never adds to the one set
        // below.
        const QString trimmed = word.trimmed();
        if (trimmed.isEmpty()) continue;
        // The first word gets no blank, even if it is a mark. After "QX", the word "A" gives "QX
        // A" and "!" gives "QX!", in French with the no-break space between. Only the first
        // character is tested, so "!!!" gets a single one.
        if (!sentence.isEmpty() && !isMarkWord(trimmed))
            sentence += QLatin1Char(' ');
        else if (!sentence.isEmpty() && blankBeforeMark(language, trimmed.front()))
            sentence += QChar(0x00A0); // the mark never starts a line of its own
        sentence += trimmed;
    }
    return sentence;
}

} // namespace

QString labelColon(int language) {
    return language == Cls_Definitions::I_Sp_F ? QStringLiteral("\u00A0:") : QStringLiteral(":");
}

QString withColon(int language, const QString& text) {
    QString label = text;
    // isSpace also matches the no-break space, so a French text that already ends in one does not
    // get two before the colon.
    while (!label.isEmpty() && label.back().isSpace())
        label.chop(1);
    return label + labelColon(language);
}

QString partSeparator(int language) {
    return language == Cls_Definitions::I_Sp_F ? QStringLiteral("\u00A0; ") : QStringLiteral("; ");
}

QString joinWords(int language, std::initializer_list<QString> words) {
    return join(language, words);
}

QString joinWords(int language, const QStringList& words) {
    return join(language, words);
}

QString seriesTemperatureMessage(const TextLookup& text, int language, const QString& series,
                                 const QString& fin, const QString& low, const QString& high,
                                 const QString& unit) {
    // Decides only about the introducing words; a blank fin is dropped by join itself.
    const bool withFin = !fin.trimmed().isEmpty();
    return joinWords(language, {text(kTextFor), series, withFin ? text(kTextWithFinSpacing) : QString(), fin,
                                text(kTextTemperaturesBetween), low, text(kTextAnd), high, unit,
                                text(kTextPermitted), QStringLiteral("!")});
}

QString finSpacingRemedy(const TextLookup& text, const std::vector<SeriesFinSpacings>& refused) {
    QStringList lines;
    // An empty list must select the text without fins, since the other would name the series
    // followed by nothing.
    for (const SeriesFinSpacings& entry : refused)
        lines
            << (entry.allowed.isEmpty()
                    ? text(kTextSeriesWithoutFins).arg(entry.series)
                    : text(kTextSeriesWithFins).arg(entry.series, entry.allowed.join(QStringLiteral(", "))));
    // Added even when nothing was refused; the result is then this line alone.
    lines << text(kTextChooseFitting);
    return lines.join(QLatin1Char('\n'));
}

QString messageParts(std::initializer_list<QString> parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty()) kept << part.trimmed();
    return kept.join(QStringLiteral("\n\n"));
}

QString numbersWithTheirUnits(const QString& text) {
    // The units a user writes after a number, not followed by a letter (so "20 Kisten" stays).
    static const QRegularExpression numberBlankUnit(
        QStringLiteral(R"((?<=\d)[ \t]+(?=(?:°[CFK]?|K|kW|W|kg|m³/h|m²|m³|m/s|mm|m|bar|Pa|%)(?![\p{L}\d])))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString joined = text;
    // The digit and the unit are only looked at, not consumed, so just the blanks change, and a
    // run of several becomes one. In "20 Kisten" the "K" is followed by a letter and nothing
    // matches.
    joined.replace(numberBlankUnit, QStringLiteral("\u00A0"));
    return joined;
}

QString seriesMissingMessage(const TextLookup& text, int language, const QString& series,
                             const QString& fin) {
    const bool withFin = !fin.trimmed().isEmpty();
    // The full stop is a word of its own, which join attaches without a blank in French as well.
    return joinWords(language, {text(kTextTheType), series, text(kTextIs),
                                withFin ? text(kTextWithFinSpacing) : QString(), fin, text(kTextNotAvailable),
                                QStringLiteral(".")});
}

QString notAvailableMessage(const TextLookup& text, int language, const QString& name) {
    return joinWords(language, {name, text(kTextNotAvailable)});
}

} // namespace frimo
