#include "core/Cls_StartParameterDatei.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_LineAuswahlkrit.h"

#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

// Key table ---------------------------------------------------------------------------------------

namespace {

/// Simple case folding per character: the same equality as a case-insensitive compare (full
/// upper-casing would make "ß" and "SS" one key).
QString foldKey(const QString& key) {
    return key.toCaseFolded();
}

} // namespace

bool StartParameterKeys::add(const QString& key, const QString& value) {
    const QString folded = foldKey(key);
    if (m_values.contains(folded)) return false;
    m_values.insert(folded, value);
    return true;
}

bool StartParameterKeys::contains(const QString& key) const {
    return m_values.contains(foldKey(key));
}

QString StartParameterKeys::value(const QString& key) const {
    return m_values.value(foldKey(key));
}

// Reading ---------------------------------------------------------------------------------------

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

/// One rule for every key and value, text or number: blanks and tabs around it are removed.
QStringView trimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

/// Windows-1252 for 0x80..0x9F; every other byte is the code point of the same number.
constexpr char16_t kWindows1252C1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode(const QByteArray& content) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(content);
    if (!utf8.hasError()) return text;
    return Cls_StartParameterDatei::fromWindows1252(content);
}

using LineFault = Cls_StartParameterDatei::LineFault;

/// The key of a key=value line (spaces around it removed); nothing for a line without "=".
std::optional<QStringView> lineKey(QStringView line) {
    const qsizetype first = line.indexOf(QLatin1Char('='));
    if (first < 0) return std::nullopt;
    return trimSpaces(line.left(first));
}

/// One line into the table; what is wrong when it holds no "=" or repeats a key.
LineFault addLine(QStringView line, StartParameterKeys& keys) {
    const qsizetype first = line.indexOf(QLatin1Char('='));
    if (first < 0) return trimSpaces(line).isEmpty() ? LineFault::EmptyLine : LineFault::NoEquals;
    // Text after a second "=" is dropped.
    const qsizetype second = line.indexOf(QLatin1Char('='), first + 1);
    const QStringView value = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
    return keys.add(trimSpaces(line.left(first)).toString(), trimSpaces(value).toString())
               ? LineFault::None
               : LineFault::KeyTwice;
}

/// Calls `take(line, number)` for each line of `text` (numbers from 1) until it returns false.
/// A line ends at CR, CRLF or LF; one line break after the last line adds no further line.
template <class Take> void forEachLine(QStringView text, Take take) {
    const qsizetype size = text.size();
    int number = 0;
    for (qsizetype begin = 0; begin < size;) {
        qsizetype end = begin;
        while (end < size && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        if (!take(text.mid(begin, end - begin), ++number)) return;
        if (end + 1 < size && text.at(end) == QLatin1Char('\r') && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        begin = end + 1;
    }
}

QString shownLine(QStringView line) {
    return Cls_StartParameterDatei::shownValue(line.toString());
}

/// A control character that no text file holds (tab and the line breaks are text).
bool isBinary(QChar c) {
    return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n');
}

/// Why a file that is not a valid parameter file fails: bytes that are not text, or text that
/// holds no "=" anywhere, carry no parameters; text with key=value lines and a broken line (or
/// nothing but blank lines) is malformed.
Cls_StartParameterDatei::ReadStatus failure(const QString& text) {
    bool equals = false;
    bool printable = false;
    for (const QChar c : text) {
        if (isBinary(c)) return Cls_StartParameterDatei::ReadStatus::NoParameters;
        if (c == QLatin1Char('=')) equals = true;
        if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) printable = true;
    }
    return !equals && printable ? Cls_StartParameterDatei::ReadStatus::NoParameters
                                : Cls_StartParameterDatei::ReadStatus::Malformed;
}

} // namespace

QString Cls_StartParameterDatei::fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252C1[byte - 0x80] : char16_t(byte));
    }
    return text;
}

bool Cls_StartParameterDatei::isLineText(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // C0, DEL and C1 controls; the Unicode line and paragraph separators, which some
        // readers take as line ends.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
        // Half a surrogate pair has no UTF-8 form: it would not be written as it stands.
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

QString Cls_StartParameterDatei::shownLineText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character, or a whole surrogate pair.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        if (isLineText(character))
            out += character;
        else
            out += QChar(QChar::ReplacementCharacter);
        i += length - 1;
    }
    return out;
}

QString Cls_StartParameterDatei::shownValue(const QString& text) {
    constexpr qsizetype kLongest = 80;
    // Cut before a surrogate pair's second half would be cut off alone.
    qsizetype length = std::min(text.size(), kLongest);
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) --length;
    QString shown = shownLineText(text.left(length));
    if (length < text.size()) shown += QChar(0x2026);
    return shown;
}

QString Cls_StartParameterDatei::withFile(const QString& message, const QString& path, int16_t language) {
    return Cls_StartParameterDatei::message(I_MsgParameterdatei, language)
        .arg(message, shownLineText(QDir::toNativeSeparators(path)));
}

Cls_StartParameterDatei::ReadResult Cls_StartParameterDatei::readFile(const QString& path) {
    ReadResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return result;
    if (info.isDir()) {
        result.status = ReadStatus::Directory;
        return result;
    }
    result.status = ReadStatus::CannotRead;
    // A device or a pipe could block or never end.
    if (!info.isFile()) return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    if (file.size() > kMaxFileBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // One byte more than allowed shows a file that grew since its size was asked.
    const QByteArray content = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return result;
    return parse(content);
}

Cls_StartParameterDatei::ReadResult Cls_StartParameterDatei::parse(const QByteArray& content) {
    ReadResult result;
    if (content.isEmpty()) {
        result.status = ReadStatus::Empty;
        return result;
    }
    if (content.size() > kMaxFileBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    const QString text = decode(content);
    const QStringView view(text);
    QStringView faultyLine;
    forEachLine(view, [&](QStringView line, int number) {
        result.fault = addLine(line, result.keys);
        if (result.fault == LineFault::None) return true;
        result.line = number;
        faultyLine = line;
        return false;
    });
    if (result.fault == LineFault::None) {
        result.status = ReadStatus::Ok;
        result.language = languageId(result.keys.value(QStringLiteral("P_language")));
        return result;
    }
    result.keys = StartParameterKeys();
    result.status = failure(text);
    if (result.status != ReadStatus::Malformed) {
        result.fault = LineFault::None;
        result.line = 0;
        return result;
    }
    // What the message names: the line, and for a key given twice the key and its first line.
    const QString faultyKey = lineKey(faultyLine).value_or(QStringView()).toString();
    result.text = result.fault == LineFault::KeyTwice ? shownLine(faultyKey) : shownLine(faultyLine);
    const QString languageKey = QStringLiteral("P_language").toCaseFolded();
    forEachLine(view, [&](QStringView line, int number) {
        const std::optional<QStringView> key = lineKey(line);
        if (!key) return true;
        const QString folded = key->toString().toCaseFolded();
        if (result.fault == LineFault::KeyTwice && result.firstLine == 0 && number < result.line &&
            folded == faultyKey.toCaseFolded())
            result.firstLine = number;
        // The file's language, for the message, from its first P_language line.
        if (result.language == 0 && folded == languageKey) {
            const qsizetype first = line.indexOf(QLatin1Char('='));
            const qsizetype second = line.indexOf(QLatin1Char('='), first + 1);
            const QStringView value =
                second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
            result.language = languageId(trimSpaces(value).toString());
        }
        return true;
    });
    return result;
}

QString Cls_StartParameterDatei::message(int16_t id, int16_t language) {
    const int shown = language >= Cls_Definitions::I_Sp_D && language <= Cls_Definitions::I_Sp_S
                          ? language
                          : Cls_Definitions::I_Sp_D;
    const StringTable& table = StringTable::instance();
    if (const std::optional<QString> text = table.text(id, shown)) return *text;
    return table.text(id, Cls_Definitions::I_Sp_D).value_or(QStringLiteral("[%1]").arg(id));
}

QString Cls_StartParameterDatei::readMessage(ReadStatus status, int16_t language) {
    switch (status) {
    case ReadStatus::Ok:
        return {};
    case ReadStatus::Directory:
        return message(I_MsgVerzeichnis, language);
    case ReadStatus::Empty:
    case ReadStatus::NoParameters:
        return message(I_MsgDateiLeer, language);
    case ReadStatus::CannotRead:
        return message(I_MsgDateiNichtLesbar, language);
    case ReadStatus::TooLarge:
        return message(I_MsgDateiZuGross, language);
    case ReadStatus::Missing:
    case ReadStatus::Malformed:
        break;
    }
    return message(I_MsgDateiFehlt, language);
}

QString Cls_StartParameterDatei::readMessage(const ReadResult& result, int16_t language) {
    if (result.status != ReadStatus::Malformed || result.fault == LineFault::None)
        return readMessage(result.status, language);
    const int16_t shown = result.language != 0 ? result.language : language;
    const QString line = QString::number(result.line);
    switch (result.fault) {
    case LineFault::EmptyLine:
        return message(I_MsgZeileLeer, shown).arg(line);
    case LineFault::NoEquals:
        return message(I_MsgZeileOhneGleich, shown).arg(line, result.text);
    case LineFault::KeyTwice:
        return message(I_MsgSchluesselDoppelt, shown)
            .arg(result.text, QString::number(result.firstLine), line);
    case LineFault::None:
        break;
    }
    return readMessage(result.status, language);
}

// Conversions ---------------------------------------------------------------------------------------

std::optional<double> Cls_StartParameterDatei::toNumber(const QString& text) {
    QString number = trimSpaces(text).toString();
    if (number.isEmpty()) return std::nullopt;
    if (!number.contains(QLatin1Char('.')) && number.count(QLatin1Char(',')) == 1)
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    if (number.contains(QLatin1Char(','))) return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int16_t> Cls_StartParameterDatei::toInt16(const QString& text) {
    const std::optional<double> value = toNumber(text);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value); // the default rounding: halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

bool Cls_StartParameterDatei::toFlag(const QString& text) {
    return text == QLatin1String("On") || text == QLatin1String("on") || text == QLatin1String("Ein") ||
           text == QLatin1String("ein");
}

int16_t Cls_StartParameterDatei::languageId(const QString& code) {
    if (code.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0) return Cls_Definitions::I_Sp_D;
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return Cls_Definitions::I_Sp_E;
    if (code.compare(QLatin1String("Fr"), Qt::CaseInsensitive) == 0) return Cls_Definitions::I_Sp_F;
    return 0;
}

// Filling the criteria ----------------------------------------------------------------------------

namespace {

using Line = Cls_LineAuswahlkrit;
constexpr int kLines = 5;

/// A key and the member it fills in each line (device types 0 to 4; nullptr: the line does
/// not read the key).
template <class T> struct LineKey {
    const char* key;
    std::array<T Line::*, kLines> member;
};

// Device types: 0 brine air cooler, 1 pump circulation, 2 DX, 3 dry cooler, 4 condenser.
const LineKey<QString> kTextKeys[] = {
    {"P_coolertype",
     {&Line::KuehlerTyp, &Line::KuehlerTyp, &Line::KuehlerTyp, &Line::KuehlerTyp, &Line::KuehlerTyp}},
    {"P_language", {&Line::sprache, &Line::sprache, &Line::sprache, &Line::sprache, &Line::sprache}},
    {"P_combo_refrigerant", {nullptr, &Line::Kaeltemittel, &Line::Kaeltemittel, nullptr, nullptr}},
    {"P_refrigerant", {nullptr, nullptr, nullptr, nullptr, &Line::Kaeltemittel}},
    {"P_combo_brine", {&Line::sole, nullptr, nullptr, &Line::sole, nullptr}},
    {"P_airinlet", {nullptr, nullptr, &Line::LufteintrittText, nullptr, nullptr}},
    {"P_anzKreislauf", {nullptr, nullptr, nullptr, nullptr, &Line::AnzKreislauf}},
};

const LineKey<double> kNumberKeys[] = {
    {"P_conc", {&Line::Konz, nullptr, nullptr, &Line::Konz, nullptr}},
    // The DX line keeps the text as well (its mode), and shows the number.
    {"P_airinlet",
     {&Line::Lufteintritt, &Line::Lufteintritt, &Line::Lufteintritt, &Line::Lufteintritt,
      &Line::Lufteintritt}},
    {"P_humidity", {&Line::RelFeuchte, &Line::RelLuftFeuchtigkeit, nullptr, nullptr, nullptr}},
    {"P_TDiff", {nullptr, nullptr, &Line::Traum, nullptr, nullptr}},
    {"P_evapor", {nullptr, &Line::Verdampf, &Line::Verdampf, nullptr, nullptr}},
    {"P_pumprate", {nullptr, &Line::Umwaelzfaktor, nullptr, nullptr, nullptr}},
    {"P_brineinlet", {&Line::SoleEintritt, nullptr, nullptr, &Line::SoleEintritt, nullptr}},
    {"P_brineoutlet", {&Line::SoleAustritt, nullptr, nullptr, &Line::SoleAustritt, nullptr}},
    {"P_qcapacity",
     {&Line::QoKaelteleistung, &Line::QoKaelteleistung, &Line::QoKaelteleistung, &Line::QoKaelteleistung,
      nullptr}},
    {"P_condtemp", {nullptr, nullptr, nullptr, nullptr, &Line::Verfltemp}},
    {"P_hotgas", {nullptr, nullptr, nullptr, nullptr, &Line::Heissgas}},
    {"P_condcapacity", {nullptr, nullptr, nullptr, nullptr, &Line::Verflleistung}},
    {"P_sounddist", {nullptr, nullptr, nullptr, &Line::Schallentf, &Line::Schallentf}},
};

const LineKey<int16_t> kWholeNumberKeys[] = {
    {"P_devicetype",
     {&Line::GeraeteTyp, &Line::GeraeteTyp, &Line::GeraeteTyp, &Line::GeraeteTyp, &Line::GeraeteTyp}},
    {"P_modLpaLwa", {nullptr, nullptr, nullptr, &Line::ModLpaLwa, &Line::ModLpaLwa}},
    // The condensers keep their levels under their own names and take the dry coolers' too;
    // both names with different values are refused.
    {"P_lwa", {nullptr, nullptr, nullptr, &Line::LWA, &Line::ModLwa}},
    {"P_lpa", {nullptr, nullptr, nullptr, &Line::LPA, &Line::ModLpa}},
    {"P_modLpa", {nullptr, nullptr, nullptr, nullptr, &Line::ModLpa}},
    {"P_modLwa", {nullptr, nullptr, nullptr, nullptr, &Line::ModLwa}},
};

/// The series keys of each button list, in the order the buttons are activated.
/// The answers name the JX series in the form of their line (JXF, JXG, JXN) and ZJ by its
/// code QJ: a caller may hand back what it received.
const char* const kPerlaneKeys[] = {"P_QX", "P_QXI", "P_WJ", "P_JXF", "P_JXG", "P_JXN", "P_JX",
                                    "P_JQ", "P_ZJ",  "P_QJ", "P_UXU", "P_GQV", "P_GQH", "P_CGQV"};
const char* const kZyrKeys[] = {"P_QZ", "P_JZ", "P_JYka", "P_JYnu", "P_VQ"};
const char* const kLamellenKeys[] = {"P_lamA", "P_lamB", "P_lamK", "P_lamL"};
const char* const kCondenserKeys[] = {"P_CQV", "P_CQH", "P_CCQV"};

/// A list holds at most 101 buttons.
constexpr int kMaxButtons = 101;

template <std::size_t N>
QStringList buttonList(const StartParameterKeys& keys, const char* const (&names)[N], Line& line) {
    QStringList list;
    for (const char* name : names) {
        const QString value = keys.value(QLatin1String(name));
        if (!value.isEmpty() && list.size() < kMaxButtons) {
            list.append(value);
            line.ButtonKeys.insert(value.toCaseFolded(), QLatin1String(name));
        }
    }
    return list;
}

/// Why a value of the file cannot be taken: the text id, the key and the value (and for two
/// keys of one member with different values, the other key and its value).
struct Refusal {
    int16_t textId = 0;
    QString key, value, otherKey, otherValue;

    Refusal(int16_t id, const QString& k, const QString& v, const QString& ok = {}, const QString& ov = {})
        : textId(id), key(k), value(v), otherKey(ok), otherValue(ov) {}
};

/// The keys that filled a member, by the member's address: two keys of one member must agree.
class FilledBy {
public:
    /// Nothing, or the refusal when another key gave the member another value.
    template <class T>
    std::optional<Refusal> fill(T& member, T value, const char* key, const StartParameterKeys& keys) {
        const void* address = &member;
        for (const auto& [filled, earlier] : m_keys)
            if (filled == address && member != value)
                return Refusal{Cls_StartParameterDatei::I_MsgWerteWidersprechen, QLatin1String(earlier),
                               keys.value(QLatin1String(earlier)), QLatin1String(key),
                               keys.value(QLatin1String(key))};
        member = value;
        m_keys.emplace_back(address, key);
        return std::nullopt;
    }

private:
    std::vector<std::pair<const void*, const char*>> m_keys;
};

/// Fills the line's members from the keys it reads. A missing key, or one without a value,
/// leaves its member as it was; a value that is not the number its key wants refuses the file.
std::optional<Refusal> fillLine(const StartParameterKeys& keys, int16_t deviceType, Line& line) {
    line.GegebeneSchluessel.clear();
    line.ButtonKeys.clear();
    if (deviceType != Cls_Definitions::I_VFL) {
        line.PerlaneActivBtns = buttonList(keys, kPerlaneKeys, line);
        line.ZyrActivBtns = buttonList(keys, kZyrKeys, line);
        if (deviceType != Cls_Definitions::I_RKL)
            line.LamellenActivBtns = buttonList(keys, kLamellenKeys, line);
        line.AutoSuchen = Cls_StartParameterDatei::toFlag(keys.value(QStringLiteral("P_AutoSuchen")));
    } else {
        line.ActivBtns = buttonList(keys, kCondenserKeys, line);
    }
    for (const auto& k : kTextKeys)
        if (k.member[deviceType] != nullptr && keys.contains(QLatin1String(k.key))) {
            line.*(k.member[deviceType]) = keys.value(QLatin1String(k.key));
            if (!keys.value(QLatin1String(k.key)).isEmpty()) line.GegebeneSchluessel << QLatin1String(k.key);
        }
    FilledBy filled;
    for (const auto& k : kNumberKeys) {
        const QString text = keys.value(QLatin1String(k.key));
        if (k.member[deviceType] == nullptr || text.isEmpty()) continue;
        const auto value = Cls_StartParameterDatei::toNumber(text);
        if (!value) return Refusal{Cls_StartParameterDatei::I_MsgKeineZahl, QLatin1String(k.key), text};
        if (auto refusal = filled.fill(line.*(k.member[deviceType]), *value, k.key, keys)) return refusal;
        line.GegebeneSchluessel << QLatin1String(k.key);
    }
    for (const auto& k : kWholeNumberKeys) {
        const QString text = keys.value(QLatin1String(k.key));
        if (k.member[deviceType] == nullptr || text.isEmpty()) continue;
        const auto number = Cls_StartParameterDatei::toNumber(text);
        if (!number) return Refusal{Cls_StartParameterDatei::I_MsgKeineZahl, QLatin1String(k.key), text};
        // A whole number is taken as it stands: a level of 45.5 is not made 46 unasked.
        const auto value = Cls_StartParameterDatei::toInt16(text);
        if (!value || double(*value) != *number)
            return Refusal{Cls_StartParameterDatei::I_MsgKeineGanzeZahl, QLatin1String(k.key), text};
        if (auto refusal = filled.fill(line.*(k.member[deviceType]), *value, k.key, keys)) return refusal;
        line.GegebeneSchluessel << QLatin1String(k.key);
    }
    line.IsErsterAuftruf = false;
    return std::nullopt;
}

} // namespace

Cls_StartParameterDatei::Outcome Cls_StartParameterDatei::apply(const StartParameterKeys& keys,
                                                                const QString& commandLine,
                                                                Cls_Controler& controller) {
    Outcome outcome;
    // The messages speak the language the file names; without one the program's.
    const int16_t fileLanguage = languageId(keys.value(QStringLiteral("P_language")));
    const int16_t messageLanguage = fileLanguage != 0 ? fileLanguage : controller.i_spracheflag;
    const auto text = [messageLanguage](int16_t id) { return message(id, messageLanguage); };
    Cls_Auswahlkrit& common = controller.Auswahlkriterien;
    const bool startMenu = keys.count() == 2;
    if (!startMenu) {
        // Exactly the path that was read, blanks included: "/d/p.txt " and "/d/p.txt" are two
        // files, and the answer must never replace the one the caller did not name.
        common.setStartParameterDateiName(commandLine);
        common.setAusgabeDateiName(QString());
    }

    // Cooler type and language.
    const QString coolerKey = QStringLiteral("P_coolertype");
    const QString languageKey = QStringLiteral("P_language");
    // Each message names the key, and the value where there is one.
    if (!keys.contains(coolerKey)) {
        outcome.message = text(I_MsgSchluesselFehlt).arg(coolerKey);
        return outcome;
    }
    if (!keys.contains(languageKey)) {
        outcome.message = text(I_MsgSchluesselFehlt).arg(languageKey);
        return outcome;
    }
    const QString coolerType = keys.value(coolerKey);
    const QString language = keys.value(languageKey);
    QStringList empty;
    for (const QString& key : {coolerKey, languageKey})
        if (keys.value(key).isEmpty()) empty << text(I_MsgSchluesselOhneWert).arg(key);
    outcome.warning = empty.join(QLatin1Char('\n'));
    // An empty language does not excuse an unknown cooler type: no window could be opened for it.
    if (!coolerType.isEmpty()) {
        if (coolerType.compare(QLatin1String("aircooler"), Qt::CaseInsensitive) != 0 &&
            coolerType.compare(QLatin1String("liquefier"), Qt::CaseInsensitive) != 0) {
            outcome.message = text(I_MsgKuehlertypWert).arg(coolerKey, shownValue(coolerType));
            return outcome;
        }
        common.setKuehlerTyp(coolerType);
    }

    if (startMenu) {
        common.setsprache(language);
        common.setKuehlerTyp(coolerType);
        common.setStartParameterDateiName(commandLine);
        common.setIsErsterAuftruf(true);
        if (const int16_t id = languageId(language)) controller.i_spraceFlagAusInputDatei = id;
        outcome.goOn = true;
        return outcome;
    }

    const QString deviceKey = QStringLiteral("P_devicetype");
    // Without a line to open nothing can go on: the message says which key is wrong and how.
    if (!keys.contains(deviceKey)) {
        outcome.message = text(I_MsgSchluesselFehlt).arg(deviceKey);
        return outcome;
    }
    const QString deviceText = keys.value(deviceKey);
    if (deviceText.isEmpty()) {
        outcome.message = text(I_MsgSchluesselOhneWert).arg(deviceKey);
        return outcome;
    }
    const std::optional<double> device = toNumber(deviceText);
    if (!device) {
        outcome.message = text(I_MsgKeineZahl).arg(deviceKey, shownValue(deviceText));
        return outcome;
    }
    int16_t deviceType = -1;
    for (int16_t t = 0; t < kLines; ++t)
        if (*device == double(t)) deviceType = t;
    if (deviceType < 0) {
        // No line to open: the run could not go on.
        outcome.message = text(I_MsgGeraetetypWert).arg(deviceKey, shownValue(deviceText));
        return outcome;
    }

    // The common criteria.
    common.setKuehlerTyp(coolerType);
    common.setsprache(language);
    common.setGeraeteTyp(deviceType);
    common.setIsErsterAuftruf(false);
    if (const int16_t id = languageId(language)) controller.i_spraceFlagAusInputDatei = id;
    // The answer goes back only into the file named on the command line: a key of the file
    // cannot send it to another path.
    if (keys.contains(QStringLiteral("sAusgabeDateiName")))
        common.setAusgabeDateiName(keys.value(QStringLiteral("sAusgabeDateiName")));
    if (keys.contains(QStringLiteral("P_CboxDefrost")))
        common.setCboxAbtauung(keys.value(QStringLiteral("P_CboxDefrost")));
    if (keys.contains(QStringLiteral("P_CboxFan")))
        common.setCboxVentilator(keys.value(QStringLiteral("P_CboxFan")));
    if (keys.contains(QStringLiteral("P_CboxCorrosion")))
        common.setCboxKorrosion(keys.value(QStringLiteral("P_CboxCorrosion")));

    if (const std::optional<Refusal> refusal =
            fillLine(keys, deviceType, controller.LineAuswahlkriterien(deviceType))) {
        // A value the window would not show as the caller wrote it: nothing is searched.
        outcome.message = text(refusal->textId).arg(refusal->key, shownValue(refusal->value));
        if (!refusal->otherKey.isEmpty())
            outcome.message = outcome.message.arg(refusal->otherKey, shownValue(refusal->otherValue));
        return outcome;
    }
    common.setAutoSuchen(true);
    outcome.goOn = true;
    return outcome;
}
