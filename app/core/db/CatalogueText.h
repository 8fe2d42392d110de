#pragma once
// Texts of the product catalogue in another language. A project keeps each accessory line as
// the text the dialog showed, in the language of that moment; a document in another language
// finds the same entry by that text and prints the entry's text in its own.

#include <QString>

#include <cstdint>

namespace frimo {

/// The catalogue text that reads `text` in one of the languages, in language `languageId` (1
/// German ... 5 Spanish, as the program counts them). `text` itself when no catalogue text
/// reads so, when the entries that do read so differ in `languageId`, or when the catalogue
/// cannot be read.
QString catalogueTextIn(const QString& text, int16_t languageId);

} // namespace frimo
