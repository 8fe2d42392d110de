// The answer to the ordering system built from any inputs: the caller's echoed values, the saved
// document's name and path, the series and fin codes, the chosen variants and accessories, a
// unit's circuits and connections. The window refuses a name or path it cannot answer with and
// the builder refuses an answer it cannot write as it means it; otherwise the answer, read back
// by the program's own parameter-file reader, has exactly the keys written, one per line, and
// names the saved document. Never a crash; never a refusal of an answer whose every part is sound.
//
// Input: fields separated by "|" (a field may hold any other byte, line breaks too), read as
// UTF-8; missing fields are empty. In order: language, cooler type, device type, document title,
// document path, refrigerant, air inlet, defrost, fan, corrosion, series codes, fins, accessory
// headings, their articles, their designations, the headings that carry the designation (lists
// comma-separated), the unit's article, circuit count, circuit text, inlet, outlet, unit.
#include "AnswerFile.h"
#include "FrmDatenblatt.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/variants/Cls_Var_Zub.h"

#include <QSet>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>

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
void block(Cls_Controler& c, QStringList& p, QStringList& a) {
    p << QStringLiteral("P_devicetype=") + QString::number(c.UserData().Typauswahl());
    if (!field(kRefrigerant).isEmpty()) p << QStringLiteral("P_combo_refrigerant=") + field(kRefrigerant);
    if (!field(kAirInlet).isEmpty()) p << QStringLiteral("P_airinlet=") + field(kAirInlet);
    p << frimo::answer::choiceLines(c);
    a << frimo::answer::circuitLines(c, field(kUnitArticle), field(kCircuits).toFloat(), field(kCircuitText),
                                     field(kInlet), field(kOutlet), field(kUnit));
    a << frimo::answer::accessoryLines(c);
}

Cls_Controler& controller() {
    static Cls_Controler* c = [] {
        auto* made = new Cls_Controler;
        for (int16_t type = 0; type < 5; ++type)
            frimo::answer::registerBlock(type, block);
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

Expected expectedKeys(int16_t type, const QString& grossTotal) {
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
    // The accessory lines: one group per heading in the order of first occurrence.
    const QStringList headings = list(kHeadings);
    const QStringList articles = list(kArticles);
    const QStringList designations = list(kDesignations);
    const QStringList excepted = list(kExcepted);
    QStringList seen;
    for (const QString& h : headings) {
        if (h.isEmpty() || h == grossTotal || seen.contains(h)) continue;
        seen << h;
        const int n = int(headings.count(h));
        for (int i = 1; i <= n; ++i)
            key(QStringLiteral("A_") + h + (n == 1 ? QString() : QStringLiteral("#%1").arg(i)));
    }
    for (int i = 0; i < headings.size(); ++i) {
        if (headings[i].isEmpty() || headings[i] == grossTotal) continue;
        value(articles.value(i));
        // The designation stands on the heading's first line only.
        const bool first = headings.indexOf(headings[i]) == i;
        if (first && (excepted.value(0) == headings[i] || excepted.value(1) == headings[i]))
            value(designations.value(i));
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
    auto record = std::make_shared<Cls_Var_Zub>();
    record->setCounter(int16_t(list(kHeadings).size()));
    record->setThemes(list(kHeadings));
    record->setBezVariante(list(kArticles));
    record->setBezGeraet(list(kDesignations));
    record->setBezAusnahme(list(kExcepted));
    c.Varianten_Zubehoer = record;

    const frimo::answer::Answer answer = frimo::answer::composeAnswer(c, *fileLines);
    const QString grossTotal = c.LoadString(3935);
    const Expected expected = expectedKeys(u.Typauswahl(), grossTotal);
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
