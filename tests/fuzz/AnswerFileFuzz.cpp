// The answer to the ordering system built from any inputs: the caller's echoed values, the saved
// document's name and path, the series and fin codes, the chosen variants and accessories, a
// unit's circuits and connections. The window refuses a name or path it cannot answer with and
// the builder refuses an answer it cannot write as it means it; otherwise the answer, read back
// by the program's own parameter-file reader, has exactly the keys written, one per line, and
// names the saved document. Never a crash; never a refusal of an answer whose every part is sound.
//
// Input: fields separated by "|" (a field may hold any other byte, line breaks too), read as
// UTF-8; missing fields are empty. In order: language, cooler type, device type, document title,
// document path, refrigerant, air inlet, defrost, fan, corrosion, series codes, fins, the chosen
// accessory rows' captions (each row keyed "Sonstiges" and its caption), their articles, their
// texts, the captions whose rows carry their text (lists comma-separated), the unit's article,
// circuit count, circuit text, inlet, outlet, unit.
#include "AnswerFile.h"
#include "FrmDatenblatt.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"

#include <QSet>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

enum Field {
    kLanguage,
    kCoolerType,
    kDeviceType,
    kTitle,
    kPath,
    kRefrigerant,
    kAirInlet,
    kDefrost,
    kFan,
    kCorrosion,
    kSeries,
    kFins,
    kHeadings,
    kArticles,
    kDesignations,
    kExcepted,
    kUnitArticle,
    kCircuits,
    kCircuitText,
    kInlet,
    kOutlet,
    kUnit,
    kFieldCount
};

/// The fields of the current input, which the line block below reads.
QStringList g_fields;

QString field(Field f) {
    return g_fields.value(f);
}

QStringList list(Field f) {
    return field(f).isEmpty() ? QStringList() : field(f).split(QLatin1Char(','));
}

/// A line's block as the report libraries write theirs: echoed values, the choices, the series and
/// fins, a unit with circuits and its accessories.
void block(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    p << QStringLiteral("P_devicetype=") + QString::number(c.UserData().Typauswahl());
    if (!field(kRefrigerant).isEmpty()) p << QStringLiteral("P_combo_refrigerant=") + field(kRefrigerant);
    if (!field(kAirInlet).isEmpty()) p << QStringLiteral("P_airinlet=") + field(kAirInlet);
    p << frimo::answer::choiceLines(c);
    a << frimo::answer::circuitLines(c, field(kUnitArticle), field(kCircuits).toFloat(), field(kCircuitText),
                                     field(kInlet), field(kOutlet), field(kUnit));
    a << frimo::answer::accessoryLines(c, choice);
}

/// The rows (their places) whose caption the input names first and second among the captions
/// that carry their text; -1 for none.
std::vector<int16_t> designated(Cls_Controler&) {
    std::vector<int16_t> themes;
    for (int k = 0; k < 2; ++k) {
        const QString caption = list(kExcepted).value(k);
        themes.push_back(int16_t(k < list(kExcepted).size() ? list(kHeadings).indexOf(caption) : -1));
    }
    return themes;
}

/// The chosen rows of the input, as a condenser's dialog lists them: caption, article, text.
UnitChoice choiceOfInput() {
    UnitChoice choice;
    choice.line = Cls_Definitions::I_VFL;
    const QStringList captions = list(kHeadings);
    for (int i = 0; i < captions.size(); ++i) {
        UnitChoice::Line line;
        line.theme = int16_t(i);
        line.textId = 1648;
        line.keySuffix = captions[i];
        line.caption = captions[i];
        line.article = list(kArticles).value(i);
        line.text = list(kDesignations).value(i);
        line.chosen = true;
        choice.lines << line;
    }
    return choice;
}

Cls_Controler& controller() {
    static Cls_Controler* c = [] {
        auto* made = new Cls_Controler;
        for (int16_t type = 0; type < 5; ++type)
            frimo::answer::registerBlock(type, block, designated);
        return made;
    }();
    return *c;
}

/// The keys the answer must hold, from the inputs alone, and whether every part that makes a
/// key or value is sound (one line, no "=" in a key part, no blank around a key): then the
/// answer must not be refused.
struct Expected {
    QStringList keys;
    bool sound = true;
};

Expected expectedKeys(int16_t type, const QString& grossTotal, const QString& colon) {
    Expected e;
    const auto value = [&](const QString& text) {
        e.sound = e.sound && Cls_StartParameterDatei::isLineText(text);
    };
    const auto key = [&](const QString& k) {
        value(k);
        e.sound = e.sound && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char(' ')) &&
                  !k.endsWith(QLatin1Char(' '));
        e.keys << k;
    };
    const auto notBlank = [](const QString& text) { return !text.trimmed().isEmpty(); };
    key(QStringLiteral("P_language"));
    value(field(kLanguage));
    if (!field(kCoolerType).isEmpty()) key(QStringLiteral("P_coolertype")), value(field(kCoolerType));
    if (notBlank(field(kTitle))) key(QStringLiteral("A_dateiname"));
    if (notBlank(field(kPath))) key(QStringLiteral("A_dateipfad"));
    if (type < 0 || type > 4) return e;
    key(QStringLiteral("P_devicetype"));
    for (const auto& [f, name] : {std::pair{kRefrigerant, "P_combo_refrigerant"},
                                  std::pair{kAirInlet, "P_airinlet"}, std::pair{kDefrost, "P_CboxDefrost"},
                                  std::pair{kFan, "P_CboxFan"}, std::pair{kCorrosion, "P_CboxCorrosion"}})
        if (!field(f).isEmpty()) key(QLatin1String(name)), value(field(f));
    for (const QString& code : list(kSeries)) {
        if (code.isEmpty()) break;
        key(QStringLiteral("P_") + code), value(code);
    }
    for (const QString& fin : list(kFins))
        if (!fin.isEmpty()) key(QStringLiteral("P_lam") + fin), value(fin);
    if (notBlank(field(kUnitArticle))) key(QStringLiteral("A_article")), value(field(kUnitArticle));
    key(QStringLiteral("A_distributioni"));
    if (notBlank(field(kCircuitText))) key(QStringLiteral("A_distribution")), value(field(kCircuitText));
    // Line breaks in a connection become blanks; other control characters stay.
    for (const auto& [f, name] :
         {std::pair{kInlet, "A_connection_on"}, std::pair{kOutlet, "A_connection_off"}})
        if (notBlank(field(f))) {
            key(QLatin1String(name));
            value(QString(field(f)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
            value(field(kUnit));
        }
    // The accessory lines: one group per caption in the order of first occurrence, keyed by its
    // first row.
    const QStringList headings = list(kHeadings);
    const QStringList articles = list(kArticles);
    const QStringList designations = list(kDesignations);
    const QStringList excepted = list(kExcepted);
    QStringList seen;
    for (const QString& h : headings) {
        if (h + colon == grossTotal || seen.contains(h)) continue;
        seen << h;
        const int n = int(headings.count(h));
        for (int i = 1; i <= n; ++i)
            key(QStringLiteral("A_Sonstiges") + h + (n == 1 ? QString() : QStringLiteral("#%1").arg(i)));
    }
    for (int i = 0; i < headings.size(); ++i) {
        if (headings[i] + colon == grossTotal) continue;
        value(articles.value(i));
        // The designation stands on the heading's first line only.
        const bool first = headings.indexOf(headings[i]) == i;
        // Only the first two captions named carry their text; none named is none (an empty
        // caption is not named by an empty list).
        if (first && excepted.mid(0, 2).contains(headings[i])) value(designations.value(i));
    }
    // The reader finds keys in any letter case: two that fold alike are one.
    QSet<QString> folded;
    for (const QString& k : e.keys)
        folded.insert(k.toCaseFolded());
    e.sound = e.sound && folded.size() == e.keys.size();
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('|'));
    Cls_Controler& c = controller();

    // The window: a name or path that would break the answer is refused before anything is saved.
    const std::optional<QString> fileLines = FrmDatenblatt::documentAnswerLines(field(kTitle), field(kPath));
    if (!fileLines) {
        require(!Cls_StartParameterDatei::isLineText(field(kTitle)) ||
                !Cls_StartParameterDatei::isLineText(field(kPath)));
        return 0;
    }

    c.Auswahlkriterien.setsprache(field(kLanguage));
    c.Auswahlkriterien.setKuehlerTyp(field(kCoolerType));
    Cls_UserDataFilter& u = c.UserData();
    bool isNumber = false;
    const int type = field(kDeviceType).toInt(&isNumber);
    u.setTypauswahl(int16_t(isNumber && type >= -1 && type <= 5 ? type : -1));
    u.sAbtauung = field(kDefrost);
    u.sVentilator = field(kFan);
    u.sKorrosion = field(kCorrosion);
    u.setActiveBtns(list(kSeries));
    u.Lamellenart = list(kFins);
    const frimo::answer::Answer answer = frimo::answer::composeAnswer(c, choiceOfInput(), *fileLines);
    const QString grossTotal = c.LoadString(3935);
    const Expected expected = expectedKeys(u.Typauswahl(), grossTotal, frimo::labelColon(c.i_spracheflag));
    // Refused exactly when some part would not read back as written.
    require(answer.refusedLine.has_value() == !expected.sound);
    if (answer.refusedLine) return 0;

    // Read back as the caller would: every line a key of its own, exactly the keys meant.
    const QStringList lines = answer.text.split(QStringLiteral("\r\n"));
    const Cls_StartParameterDatei::ReadResult read =
        Cls_StartParameterDatei::parse(frimo::answer::answerFileBytes(answer.text));
    require(read.status == Cls_StartParameterDatei::ReadStatus::Ok);
    require(read.keys.count() == lines.size());
    require(read.keys.count() == expected.keys.size());
    for (const QString& key : expected.keys)
        require(read.keys.contains(key));
    // The document is named as it was saved (the reader keeps a value up to a second "=" and
    // without the blanks at its ends).
    const QString path = field(kPath);
    if (!path.trimmed().isEmpty() && !path.contains(QLatin1Char('=')) && !path.startsWith(QLatin1Char(' ')) &&
        !path.endsWith(QLatin1Char(' ')))
        require(read.keys.value(QStringLiteral("A_dateipfad")) == path);
    return 0;
}
