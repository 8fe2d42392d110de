#include "AnswerFile.h"

#include "FrmDatenblatt.h"
#include "ListedAccessories.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/FileWriteMessage.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/ProjectArticle.h"
#include "selection/variants/Cls_Var_Zub.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <array>

namespace frimo::answer {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The caller's file as the answer's target: a folder, a path that names no file, a failed write,
// a folder that takes no new file; an answer whose line would not read back as written.
constexpr int16_t kTextPathIsFolder = 3700;
constexpr int16_t kTextOutputMissing = 3710;
constexpr int16_t kTextOutputNotWritten = 3711;
constexpr int16_t kTextFolderNotWritable = 3718;
constexpr int16_t kTextLineUnreadable = 3720;
constexpr int16_t kTextLinkLeadsNowhere = 3925;

struct Registered {
    LineBlock block;
    DesignatedThemes designated;
};

std::array<Registered, 5>& blocks() {
    static std::array<Registered, 5> registered;
    return registered;
}

/// The registration of device type `type`; nullptr outside the lines.
const Registered* registeredOf(int16_t type) {
    return type >= 0 && type < int16_t(blocks().size()) ? &blocks()[std::size_t(type)] : nullptr;
}

/// The accessory lines of `choice` as the record the answer lines are made of: headings as the
/// document shows them, German keys, the article numbers as the documents show them (a
/// placeholder the project database keeps where there is no article number is none), the
/// entries' texts, and the headings of the designated themes.
Cls_Var_Zub accessoryRecord(Cls_Controler& controller, const UnitChoice& choice) {
    const QVector<ListedAccessory> listed = listedAccessories(choice, controller);
    const Registered* registered = registeredOf(choice.line);
    const std::vector<int16_t> designated = registered != nullptr && registered->designated
                                                ? registered->designated(controller)
                                                : std::vector<int16_t>{};
    QStringList themes, keys, articles, texts;
    QStringList exceptions{QString(), QString(), QString()};
    for (const ListedAccessory& line : listed) {
        themes << line.heading;
        keys << line.key;
        articles << frimo::projects::shownArticle(line.article);
        texts << line.text;
        for (std::size_t k = 0; k < designated.size() && k < 2; ++k)
            if (designated[k] == line.theme) exceptions[int(k)] = line.heading;
    }
    Cls_Var_Zub record;
    record.setCounter(int16_t(listed.size()));
    record.setThemes(themes);
    record.setAnswerKeys(keys);
    record.setBezVariante(articles);
    record.setBezGeraet(texts);
    record.setBezAusnahme(exceptions);
    return record;
}

QStringList listOf(const QVariant& value) {
    if (value.canConvert<QStringList>() && value.typeId() != QMetaType::QString) return value.toStringList();
    if (value.isNull() || !value.isValid()) return {};
    return {value.toString()};
}

/// Text that can stand in a key: one line, no "=" (the key would end there).
bool isKeyText(const QString& text) {
    return Cls_StartParameterDatei::isLineText(text) && !text.contains(QLatin1Char('='));
}

/// The first text of the user filter or the accessory record that becomes part of a key but
/// cannot (a series or fin code, an accessory heading), or part of a value and holds a line break
/// or control character that would hide among the line breaks of the numbered accessory lines.
std::optional<QString> unsoundKeyPart(Cls_Controler& controller, const Cls_Var_Zub& accessories,
                                      const QString& grossTotalTheme) {
    // As seriesLines and finLines take them: the series up to the first empty code.
    for (const QString& code : controller.UserData().ActiveBtns()) {
        if (code.isEmpty()) break;
        if (!isKeyText(code)) return code;
    }
    for (const QString& fin : listOf(controller.UserData().Lamellenart))
        if (!isKeyText(fin)) return fin;
    const Cls_Var_Zub* record = &accessories;
    if (record->Counter() <= 0) return std::nullopt;
    // The lines VarZubAnswerLines writes: headings, their articles and, for the excepted
    // headings, the designation.
    const QStringList themes = record->Themes();
    const QStringList articles = record->bezVariante();
    const QStringList designations = record->bezGeraet();
    const QStringList exceptions = record->bezAusnahme();
    const int lines = qMin<int>(record->Counter(), int(themes.size()));
    QSet<QString> headings;
    for (int i = 0; i < lines; ++i) {
        const QString& heading = themes.at(i);
        if (heading.isEmpty() || heading == grossTotalTheme) continue;
        if (!isKeyText(record->answerKey(i))) return record->answerKey(i);
        if (!Cls_StartParameterDatei::isLineText(articles.value(i))) return articles.value(i);
        // The designation goes with the first line of its heading only.
        const bool first = !headings.contains(heading);
        headings.insert(heading);
        const bool withDesignation = exceptions.value(0) == heading || exceptions.value(1) == heading;
        if (first && withDesignation && !Cls_StartParameterDatei::isLineText(designations.value(i)))
            return designations.value(i);
    }
    return std::nullopt;
}

/// The gross total line of an offer, which the accessory lines leave out.
QString grossTotalTheme(Cls_Controler& controller) {
    return controller.LoadString(3935);
}

} // namespace

void registerBlock(int16_t deviceType, LineBlock block, DesignatedThemes designated) {
    if (deviceType >= 0 && deviceType < int16_t(blocks().size()))
        blocks()[std::size_t(deviceType)] = {std::move(block), std::move(designated)};
}

QStringList accessoryLines(Cls_Controler& controller, const UnitChoice& choice) {
    const Cls_Var_Zub record = accessoryRecord(controller, choice);
    QStringList lines;
    for (const QString& entry : VarZubAnswerLines(&record, grossTotalTheme(controller)))
        lines << entry.split(QLatin1Char('\n'));
    return lines;
}

bool notBlank(const QString& value) {
    return !value.trimmed().isEmpty();
}

QStringList circuitLines(Cls_Controler& controller, const QString& article, float circuits,
                         const QString& circuitText, const QString& connectionIn,
                         const QString& connectionOut, const QString& connectionUnit) {
    // The document breaks "2x28" and "(2 Kreise)" onto two lines; a key=value line cannot.
    auto oneLine = [](QString text) {
        text.replace(kCrLf, QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    QStringList lines;
    if (notBlank(article)) lines << QStringLiteral("A_article=") + article;
    lines << QStringLiteral("A_distributioni=") + real(controller, double(circuits), 7);
    if (notBlank(circuitText)) lines << QStringLiteral("A_distribution=") + circuitText;
    if (notBlank(connectionIn))
        lines << QStringLiteral("A_connection_on=") + oneLine(connectionIn) + QLatin1Char(' ') +
                     connectionUnit;
    if (notBlank(connectionOut))
        lines << QStringLiteral("A_connection_off=") + oneLine(connectionOut) + QLatin1Char(' ') +
                     connectionUnit;
    return lines;
}

QStringList choiceLines(Cls_Controler& controller) {
    const Cls_UserDataFilter& u = controller.UserData();
    QStringList lines;
    const std::pair<const char*, QString> texts[] = {
        {"P_CboxDefrost=", u.sAbtauung}, {"P_CboxFan=", u.sVentilator}, {"P_CboxCorrosion=", u.sKorrosion}};
    for (const auto& [key, value] : texts)
        if (!value.isEmpty()) lines << QLatin1String(key) + value;
    return lines << seriesLines(controller) << finLines(controller);
}

QStringList seriesLines(Cls_Controler& controller) {
    QStringList lines;
    for (const QString& code : controller.UserData().ActiveBtns()) {
        if (code.isEmpty()) break;
        lines << QStringLiteral("P_") + code + QLatin1Char('=') + code;
    }
    return lines;
}

QStringList finLines(Cls_Controler& controller) {
    QStringList lines;
    for (const QString& fin : listOf(controller.UserData().Lamellenart))
        if (!fin.isEmpty()) lines << QStringLiteral("P_lam") + fin + QLatin1Char('=') + fin;
    return lines;
}

QString brineName(Cls_Controler& controller, int16_t line) {
    const Cls_UserDataFilter& u = controller.UserData();
    const QString& sent = controller.LineAuswahlkriterien(line).sole;
    if (!sent.isEmpty() &&
        ((!u.s_SoleDeutsch.isEmpty() && sent.compare(u.s_SoleDeutsch, Qt::CaseInsensitive) == 0) ||
         sent.compare(u.s_Sole, Qt::CaseInsensitive) == 0))
        return sent;
    return u.s_SoleDeutsch.isEmpty() ? u.s_Sole : u.s_SoleDeutsch;
}

QString real(Cls_Controler& controller, double value, int digits) {
    return formatGeneral(value, controller.GetEnvt().separators(), digits);
}

std::optional<QString> unreadableLine(const QStringList& lines) {
    QSet<QString> keys;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || !Cls_StartParameterDatei::isLineText(line)) return line;
        const QString key = line.left(equals);
        // The reader removes the spaces around a key and finds keys in any letter case.
        if (key.startsWith(QLatin1Char(' ')) || key.endsWith(QLatin1Char(' '))) return line;
        const QString folded = key.toCaseFolded();
        if (keys.contains(folded)) return line;
        keys.insert(folded);
    }
    return std::nullopt;
}

DocumentLines documentLines(Cls_Controler& controller, const UnitChoice& choice) {
    DocumentLines lines;
    const QString language = controller.Auswahlkriterien.sprache();
    lines.parameters << QStringLiteral("P_language=") +
                            (language.isEmpty() ? QStringLiteral("de") : language);
    if (!controller.Auswahlkriterien.KuehlerTyp().isEmpty())
        lines.parameters << QStringLiteral("P_coolertype=") + controller.Auswahlkriterien.KuehlerTyp();
    const Registered* registered = registeredOf(controller.UserData().Typauswahl());
    if (registered == nullptr || !registered->block) return lines;
    registered->block(controller, choice, lines.parameters, lines.results);
    // The series, fins and accessories reach the answer only through a line's block.
    lines.refusedPart =
        unsoundKeyPart(controller, accessoryRecord(controller, choice), grossTotalTheme(controller));
    return lines;
}

Answer composeAnswer(const DocumentLines& lines, const QString& fileLines) {
    const QStringList& parameters = lines.parameters;
    QStringList results;
    // The window's lines, each checked for line breaks before the document was saved.
    if (!fileLines.isEmpty()) results << fileLines.split(kCrLf);
    results << lines.results;
    Answer answer;
    answer.parameterBlock = parameters.join(kCrLf);
    answer.resultBlock = results.join(kCrLf);
    // No empty line between the blocks when the result block is empty: the reader refuses one.
    answer.text = (parameters + results).join(kCrLf);
    answer.refusedLine = lines.refusedPart;
    if (!answer.refusedLine) answer.refusedLine = unreadableLine(parameters + results);
    return answer;
}

Answer composeAnswer(Cls_Controler& controller, const UnitChoice& choice, const QString& fileLines) {
    return composeAnswer(documentLines(controller, choice), fileLines);
}

QString buildAnswer(Cls_Controler& controller, const UnitChoice& choice, const QString& fileLines,
                    QString* parameterBlock, QString* resultBlock) {
    Answer answer = composeAnswer(controller, choice, fileLines);
    if (parameterBlock != nullptr) *parameterBlock = answer.parameterBlock;
    if (resultBlock != nullptr) *resultBlock = answer.resultBlock;
    return answer.text;
}

QByteArray answerFileBytes(const QString& text) {
    return (text + kCrLf).toUtf8();
}

bool writeAnswerFile(Cls_Controler& controller, const QString& path, const QString& text) {
    const auto tell = [&controller](const QString& message) {
        controller.ShowMsgbox(message, 0);
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir()) return tell(controller.LoadString(kTextPathIsFolder));
    if (path.isEmpty()) return tell(controller.LoadString(kTextOutputMissing).arg(path));
    // The folder as the path names it: not cleaned, "link/.." is not the folder holding the link.
    const QString folder = QDir::current().absoluteFilePath(info.path());
    if (!info.exists()) {
        // A folder that may not be searched hides whether the file is there: its permission is
        // what stops the answer.
        const QFileInfo folderInfo(folder);
        if (folderInfo.isDir() && !folderInfo.isExecutable())
            return tell(controller.LoadString(kTextFolderNotWritable).arg(path, folder));
        // A link of that name is there but leads to no file (a missing target, a loop).
        if (info.isSymLink()) return tell(controller.LoadString(kTextLinkLeadsNowhere).arg(path));
        return tell(controller.LoadString(kTextOutputMissing).arg(path));
    }
    // A device or a pipe is no file to answer into; a write-protected file is not replaced.
    if (!info.isFile() || !info.isWritable())
        return tell(controller.LoadString(kTextOutputNotWritten).arg(path));
    // The caller's file is replaced whole or not at all: the answer is written into a new file
    // beside it first, which a write-protected folder (or drive) does not allow.
    const frimo::FileWriteResult written = frimo::writeWholeFile(path, answerFileBytes(text));
    if (written) return true;
    // The file itself may be written (asked above): a protection stops the new file beside it.
    if (written.cause == frimo::FileWriteResult::Cause::WriteProtected)
        return tell(controller.LoadString(kTextFolderNotWritable).arg(path, folder));
    // The cause (a full disk, ...) after the program's message.
    return tell(controller.LoadString(kTextOutputNotWritten).arg(path) + QLatin1Char('\n') +
                frimo::fileWriteFailureText(controller, written));
}

namespace {

/// The window's answer writer: the answer `compose` makes of the window's file lines.
void installWriter(FrmDatenblatt& window, std::function<Answer(Cls_Controler&, const QString&)> compose) {
    window.answerFileWriter = [compose = std::move(compose)](FrmDatenblatt& form) {
        Cls_Controler* controller = form.AppControler;
        if (controller == nullptr) return false;
        const QString fileLines = form.sAntwortZeilen;
        form.sAntwortZeilen.clear();
        const Answer answer = compose(*controller, fileLines);
        form.sParameterZeilen = answer.parameterBlock;
        form.sAntwortZeilen = answer.resultBlock;
        // A line the caller would read as another, or not at all: nothing is written.
        if (answer.refusedLine) {
            controller->ShowMsgbox(controller->LoadString(kTextLineUnreadable)
                                       .arg(Cls_StartParameterDatei::shownLineText(*answer.refusedLine)),
                                   0);
            return false;
        }
        return writeAnswerFile(*controller, controller->Auswahlkriterien.StartParameterDateiName(),
                               answer.text);
    };
}

} // namespace

void installCallerHooks(FrmDatenblatt& window) {
    installWriter(window, [](Cls_Controler& controller, const QString& fileLines) {
        return composeAnswer(controller, UnitChoice{}, fileLines);
    });
    window.handBack = [](FrmDatenblatt& form) {
        // A failed save or answer keeps the program open: the user, told why, can try again.
        // Without a save (cancelled) the caller's file stays as it was and the program ends.
        if (form.saveDocumentAs() != FrmDatenblatt::SaveOutcome::Failed && form.AppControler != nullptr)
            form.AppControler->finalize();
    };
}

void keepDocumentAnswer(FrmDatenblatt& window, Cls_Controler& controller, const UnitChoice& choice) {
    if (!window.answerFileWriter) return;
    installWriter(window,
                  [lines = documentLines(controller, choice)](Cls_Controler&, const QString& fileLines) {
                      return composeAnswer(lines, fileLines);
                  });
}

} // namespace frimo::answer
