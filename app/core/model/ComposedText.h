#pragma once
// Messages made of several texts of the string table and values, joined by one rule for every
// window and every language: the sentence that names a series, its fin spacing and the allowed
// air temperatures, the one that says a series (or the CD) is not available, and any other
// message that strings table texts together.
//
// The table's texts are written so that joined by one blank they read right in each language;
// a text that a language does not need is empty on purpose ("\e"). The join therefore drops
// empty words, trims the blanks a word carries at its ends and sets exactly one blank between
// words. A closing mark ("!", "?", ":", ";", ".", ",") given as a word of its own follows the
// word before it: directly in German, English, Russian and Spanish; in French with one no-break
// space before "!", "?", ":" and ";", as the French texts of the table write them.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace frimo {

/// A text of the string table by its German id, in the language of the message (the
/// controller's LoadString, or a table and a language in tests).
using TextLookup = std::function<QString(int16_t)>;

/// The colon that ends a label in `language`: French sets a no-break space before it (so the
/// colon never starts a line), the other languages none.
QString labelColon(int language);
/// `text` ended by the language's colon; blanks the text carries at its end are dropped.
QString withColon(int language, const QString& text);
/// The semicolon and blank between two parts of one value ("50 Hz; IP44", "E1 = 1000 mm; E2 = …")
/// in `language`: French with a no-break space before the semicolon, the others without.
QString partSeparator(int language);

/// The words joined by the rule above; `language` 1 (German) to 5 (Spanish).
QString joinWords(int language, std::initializer_list<QString> words);
QString joinWords(int language, const QStringList& words);

/// "For the cooler type QX with the fin spacing A only temperatures between -40 and 10 °C are
/// permitted!" (texts 1992 to 1996). Without a fin class (a line that has none) the words of the
/// fin spacing are left out; `unit` may be empty.
QString seriesTemperatureMessage(const TextLookup& text, int language, const QString& series,
                                 const QString& fin, const QString& low, const QString& high,
                                 const QString& unit = {});
/// "The cooler type QX with the fin spacing A is not available." (texts 1997, 1998, 1993, 1999);
/// without a fin class the words of the fin spacing are left out.
QString seriesMissingMessage(const TextLookup& text, int language, const QString& series, const QString& fin);
/// A series a search was refused for at an air temperature, and the fin spacings its groups
/// allow at that temperature (none: the series is not available at it).
struct SeriesFinSpacings {
    QString series;
    QStringList allowed;
};
/// What the user can do after such a refusal: a line per series naming the fin spacings it
/// allows at the air temperature (or that it allows none), then the next step (texts 3881 to
/// 3883).
QString finSpacingRemedy(const TextLookup& text, const std::vector<SeriesFinSpacings>& refused);
/// The parts of a message, each trimmed, empty ones left out, a blank line between them.
QString messageParts(std::initializer_list<QString> parts);
/// `text` with the blanks between a number and the unit after it ("-20 °C", "12 kW") made
/// no-break spaces, so that a narrow cell never leaves the unit alone on the next line.
QString numbersWithTheirUnits(const QString& text);
/// "CD is not available" (text 1999 after a name that is the same in every language); no mark
/// closes it.
QString notAvailableMessage(const TextLookup& text, int language, const QString& name);

} // namespace frimo
