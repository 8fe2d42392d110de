#pragma once
// Qt's own texts (the buttons of message boxes, the file, print and colour dialogs) in the
// program's language, from the translations Qt ships (Debian: qt6-translations-l10n).

#include <QString>

#include <cstdint>

namespace frimo {

/// Puts Qt's translation of `language` (1 German ... 5 Spanish) in force, replacing the one of
/// the language before; any other value takes Qt's own translation away. True when one was
/// found and is in force. Cheap when the language does not change.
bool installQtTranslations(int16_t language);
/// The folder of Qt's translation files.
QString qtTranslationsFolder();

} // namespace frimo
