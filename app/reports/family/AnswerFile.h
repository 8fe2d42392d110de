#pragma once
// The answer to the ordering system that started the program with a parameter file: key=value
// lines written over that file when the user saves a document or hands it back. The parameter
// block echoes the last search (P_ keys), the result block names the saved document, the chosen
// unit and its variants and accessories (A_ keys), read from the unit's choice as the document
// was made of it. Each product line registers its own block; the frame (language, cooler type,
// accessory lines, writing) is the same for all.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Cls_Controler;
class FrmDatenblatt;
struct UnitChoice;

namespace frimo::answer {

/// The lines of one device type for a unit's choice: parameter lines, then result lines.
using LineBlock =
    std::function<void(Cls_Controler&, const UnitChoice&, QStringList& parameters, QStringList& results)>;
/// The dialog's rows (UnitChoice::Line::theme) whose first answer line also names the entry's
/// text, in the first two places (-1 for none).
using DesignatedThemes = std::function<std::vector<int16_t>(Cls_Controler&)>;
/// The block of a device type (0 to 4) and the themes its answer names with their texts; the
/// line's report library registers them.
void registerBlock(int16_t deviceType, LineBlock block, DesignatedThemes designated = {});

/// The accessory lines of `choice`, one line per entry (the numbered lines of a theme each a line
/// of their own): the chosen rows as the unit's document lists them, grouped by their heading,
/// keyed in German, with the article numbers the document shows.
QStringList accessoryLines(Cls_Controler& controller, const UnitChoice& choice);
/// The series lines ("P_QX=QX" ...) of the user filter's active series, up to the first empty one.
QStringList seriesLines(Cls_Controler& controller);
/// The fin lines ("P_lamA=A" ...) of the user filter's fin classes, empty entries passed over.
QStringList finLines(Cls_Controler& controller);
/// The parameter block's close, the same for the air coolers: the defrost, fan and corrosion
/// choices (each when chosen), then the series and fin lines.
QStringList choiceLines(Cls_Controler& controller);
/// The brine of line `line` as the answer names it: the caller's own name where its file named
/// the chosen brine (as the list shows it or by its German name), else the German catalogue
/// name, which ordering systems know; the shown name only where the catalogue gives none.
QString brineName(Cls_Controler& controller, int16_t line);
/// A real number as the answer writes it: up to `digits` significant digits, the user's decimal
/// separator, no grouping, no trailing zeros.
QString real(Cls_Controler& controller, double value, int digits = 15);

/// "not blank": a value that holds more than blanks.
bool notBlank(const QString& value);
/// The result lines of an air cooler with circuits (brine, pump circulation): its article, the
/// circuit count (always; single precision), the circuit text and the two connections with
/// their unit (each when not blank). A connection of two circuits, shown on two lines in the
/// document, stays one line of the answer.
QStringList circuitLines(Cls_Controler& controller, const QString& article, float circuits,
                         const QString& circuitText, const QString& connectionIn,
                         const QString& connectionOut, const QString& connectionUnit);

/// The first of `lines` that the caller would not read back as written, one key per line: a
/// line with a line break or another control character (Cls_StartParameterDatei::isLineText),
/// without "=" or a key before it, with spaces around its key, or with the key of an earlier
/// line in any letter case. Nothing when every line reads back.
std::optional<QString> unreadableLine(const QStringList& lines);

/// The answer and what refuses it.
struct Answer {
    QString parameterBlock;
    /// Begins with the window's file lines.
    QString resultBlock;
    /// Every line of both blocks joined by CR LF; no line break at the end.
    QString text;
    /// Set when the answer must not be written: the first line (or the series or fin code,
    /// accessory heading, article or designation inside one) that would not read back as written.
    std::optional<QString> refusedLine;
};
/// What the answer says of a document besides the saved file: the parameter block, the
/// result block's lines after the file lines, and the first series or fin code, accessory key,
/// article or designation that cannot stand in the answer as written.
struct DocumentLines {
    QStringList parameters;
    QStringList results;
    std::optional<QString> refusedPart;
};
/// The lines of the device type the user filter names, of the last search and of `choice`, the
/// unit the document was made of.
DocumentLines documentLines(Cls_Controler& controller, const UnitChoice& choice);
/// The answer of `lines`: the parameter block, then the result block (which begins with
/// `fileLines`, lines joined by CR LF, each free of line breaks).
Answer composeAnswer(const DocumentLines& lines, const QString& fileLines);
/// The answer of the device type the user filter names, of the last search and of `choice`.
Answer composeAnswer(Cls_Controler& controller, const UnitChoice& choice, const QString& fileLines);
/// The text of composeAnswer, whether refused or not.
QString buildAnswer(Cls_Controler& controller, const UnitChoice& choice, const QString& fileLines,
                    QString* parameterBlock = nullptr, QString* resultBlock = nullptr);
/// The bytes of the answer file: `text` and a closing CR LF, in UTF-8.
QByteArray answerFileBytes(const QString& text);
/// Writes `text` and a closing line break over the existing file at `path`, whole or not at all.
/// Refused with the program's messages, each saying why: a folder; a missing file; a device,
/// a write-protected file or a failed write (with the system's reason); a folder that takes no
/// new file (the answer is written beside the file first) or may not be searched. True when
/// the file holds the answer.
bool writeAnswerFile(Cls_Controler& controller, const QString& path, const QString& text);

/// The window writes the answer after each save, and its hand-back button saves, answers and
/// ends the program; a save or answer that failed, or an answer refused (a line that would not
/// read back), keeps it open. Before its document is made the answer names no unit's lines.
void installCallerHooks(FrmDatenblatt& window);
/// Once the window's document is made of `choice`: its answer describes this document (the
/// search it came from, its unit, connections, variants and accessories) whichever window
/// published one later. Nothing for a window without caller hooks.
void keepDocumentAnswer(FrmDatenblatt& window, Cls_Controler& controller, const UnitChoice& choice);

} // namespace frimo::answer
