#include "StringTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace {

constexpr int kFirstId = 1000;
constexpr int kLastId = 3999;
// Texts that are empty on purpose ("\e"), by table number. Russian and Spanish put the verb of
// "... sind Temperaturen zwischen X und Y zulässig" (1996) before the range, so nothing follows
// it. English, French, Russian and Spanish say "is not available" in one text (1999), which also
// stands alone ("CD " + 1999), so the "ist" of "Der Kühlertyp X ist mit dem Lamellenabstand A
// nicht verfügbar" (1998) has no word of its own.
// German and English name the lower limit of a range without a word before it ("-40 to +50";
// 3342 is French "de", Russian "от").
const QSet<int> kEmptyTexts = {3342, 7342, 5998, 9998, 13996, 13998, 17996, 17998};

constexpr QRegularExpression::PatternOptions kWordMatch =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

/// One word per concept: every row whose German text matches `german` names the concept with
/// `words` (English, French, Russian, Spanish). Patterns are regular expressions matched without
/// case; an abbreviation counts where a caption is narrow, and Russian stems take every case.
struct Term {
    const char* german;
    const char* words[StringTable::kLanguages - 1];
};
const Term kTerms[] = {
    // The parallel circuits X fed by the distributor; "passes" would name the tubes per circuit.
    {"Strang|Stränge|Kreiszahl|Paßlänge", {"circuit", "circuit", "контур", "circuito"}},
    // The separate refrigerant circuits of a condenser or unit, kept apart from Strang.
    {"Kreisl(auf|äuf)",
     {R"(refr(igerant|\.) circuit)", "circuits? frigor", R"(хол(одильн\w*|\.) контур)", "circuitos? frigor"}},
    {"Sole", {"brine", "saumure", "хладоносител", "salmuera"}},
    // The data sheets print a flow (m³/h) under these captions, never a volume.
    {R"(volumen|mittelvol\.)", {"flow", "débit", "расход", "caudal"}},
    {"Variante", {"version", "variante", "вариант", "variante"}},
    {"Zubehör", {"accessor", "accessoire", "принадлежност", "accesorio"}},
    {"Verflüssiger", {"condenser", "condenseur", "конденсатор", "condensador"}},
    {"Rückkühl", {"dry cooler", "aéroréfrigérant", "драйкулер", "aerorrefrigerador"}},
    {"Abtauung", {"defrost", "dégivrage", "оттайк", "desescarche"}},
    {"Abtauungsart", {"kind of defrost", "type de dégivrage", R"(вид\w* оттайки)", "tipo de desescarche"}},
    {"Umrechnungsfaktor", {"exchange rate", "taux de change", "курс валют", "tipo de cambio"}},
    {"Schalldruck", {"sound pressure", "pression acoustique", R"(звуков\w* давлени)", "presión acústica"}},
    {"Schallleistung", {"sound power", "puissance acoustique", R"(звуков\w* мощност)", "potencia acústica"}},
    {"Ersatzteil", {"spare[ -]part", "pièces de rechange", R"(запасн\w* част)", "repuesto"}},
    {"Datenblatt", {"data sheet", "fiche", "лист", "hoja de datos"}},
    // The unit's own sheet, as its menu command (1042) names it.
    {"Geräte-?datenblatt",
     {"unit data sheet", "fiche technique de l'appareil", "технический лист аппарата",
      "hoja de datos del equipo"}},
    // "КП" (коммерческое предложение) where the offer's head cell is narrow.
    {"Angebot", {"quotation", "offre", R"(предложени|\bКП\b)", "oferta"}},
    {R"(\bHinweis)", {"note", "remarque", "примечани", "nota"}},
    {"DB-Aufstellung",
     {"contribution margin statement", "tableau des marges", "маржинальн", "márgenes de contribución"}},
    // The messages name the menu command (1033).
    {"Profi-?Auswahl", {"professional selection", "mode expert", "профи-подбор", "modo experto"}},
    {"MWSt", {"VAT", "TVA", "НДС", "IVA"}},
    // One word for the type of unit in every line's window and in the caller's messages.
    {"Kühlertyp", {"cooler type", "type de refroidisseur", R"(тип\w* аппарат)", "tipo de enfriador"}},
    {"Gerätegruppe", {"unit group", "groupes? d'appareils", R"(групп\w* аппаратов)", "grupos? de equipos"}},
    // The air throw of the grids and sheets; "air" alone would name the air flow.
    {"Wurf|Blasweite", {"throw", "portée", "дальн", "alcance"}},
    // The motor's electrical power in the fan block and on the spare-part sheets, never the
    // unit's capacity ("Leistung"), which English words otherwise.
    {"Leistungsaufnahme",
     {"power input", "puissance absorbée", R"(потребляем\w* мощност)", "potencia absorbida"}},
    // The temperature difference of the strip, the grid and the sheets ("écart" is masculine).
    {R"(Temp(eratur)?\.?-?Diff)",
     {R"(temp(erature|\.) diff)", "écart de temp", R"(разн\w*\.? темп)", R"(dif(erencia|\.) de temp)"}},
    // Family names print as "<family> VELGO" on the data sheets.
    {" VELGO$", {" VELGO$", " VELGO$", " VELGO$", " VELGO$"}},
};

/// Texts that match a German pattern of kTerms but rightly name the concept otherwise.
struct TermException {
    const char* german;
    int tableNumber;
    const char* reason;
};
const TermException kTermExceptions[] = {
    {" VELGO$", 7093,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7094,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7095,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7096,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7097,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7098,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7099,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7100,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {" VELGO$", 7101,
     "the family in English running text: \"the VELGO ... cooler\", the maker before the noun"},
    {R"(volumen|mittelvol\.)", 9465,
     "second line of the caption \"Luft\" / \"volumen\": \"Débit\" stands in the first"},
    {R"(volumen|mittelvol\.)", 13465,
     "second line of the caption \"Luft\" / \"volumen\": \"Расход\" stands in the first"},
    {R"(volumen|mittelvol\.)", 17465,
     "second line of the caption \"Luft\" / \"volumen\": \"Caudal\" stands in the first"},
};

QString tableText() {
    QFile file(QStringLiteral(":/strings/strings.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

/// Unit placeholders ("#8#") and marks filled by their users ("#PED_CLASS#"), sorted.
QStringList marksOf(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("#(?:[0-9]+|[A-Za-z_]+)#"));
    QStringList marks;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        marks.append(it.next().captured());
    marks.sort();
    return marks;
}

/// Text ids that a source text asks for: calls of LoadString with a number and constants named
/// kText... or I_Text... The number is given as the program writes it (the German id).
QList<int> idsAskedFor(const QString& source) {
    static const QRegularExpression call(QStringLiteral(
        R"(\bLoadString\s*\(\s*(?:int16_t\s*\(|static_cast\s*<\s*int16_t\s*>\s*\()?\s*(\d+))"));
    static const QRegularExpression constant(
        QStringLiteral(R"(\b(?:kText|I_Text)\w*\s*(?:=|\{)\s*(?:int16_t\s*\(|\{)?\s*(\d+))"));
    QList<int> ids;
    for (const QRegularExpression* pattern : {&call, &constant})
        for (auto it = pattern->globalMatch(source); it.hasNext();)
            ids.append(it.next().captured(1).toInt());
    return ids;
}

TEST(StringTable, ReadsWithoutErrorsSortedAndInRange) {
    const QString text = tableText();
    ASSERT_FALSE(text.isEmpty()) << "the string table is missing from the resources";
    QStringList errors;
    StringTable::parse(text, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    int previous = 0;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const int id = line.section('\t', 0, 0).toInt();
        EXPECT_GE(id, kFirstId) << line.toStdString();
        EXPECT_LE(id, kLastId) << line.toStdString();
        EXPECT_GT(id, previous) << "rows must be sorted by id and unique: " << id;
        previous = id;
    }
}

TEST(StringTable, EveryIdHasFiveTextsWithTheSameMarks) {
    const StringTable& table = StringTable::instance();
    const QList<int> ids = table.germanIds();
    ASSERT_FALSE(ids.isEmpty());
    for (int id : ids) {
        const QStringList german = marksOf(*table.text(id, 1));
        for (int language = 1; language <= StringTable::kLanguages; ++language) {
            const std::optional<QString> text = table.text(id, language);
            ASSERT_TRUE(text.has_value()) << id << " language " << language;
            const int tableNumber = id + StringTable::kLanguageDistance * (language - 1);
            EXPECT_EQ(text->isEmpty(), kEmptyTexts.contains(tableNumber)) << id << " language " << language;
            if (kEmptyTexts.contains(tableNumber)) continue;
            EXPECT_FALSE(text->trimmed().isEmpty()) << id << " language " << language;
            EXPECT_EQ(marksOf(*text), german)
                << id << " language " << language << ": " << text->toStdString();
        }
    }
}

TEST(StringTable, PlaceholdersNameKnownUnits) {
    const QSet<int> units = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    static const QRegularExpression placeholder(QStringLiteral("#([0-9]+)#"));
    const StringTable& table = StringTable::instance();
    for (int id : table.germanIds())
        for (auto it = placeholder.globalMatch(*table.text(id, 1)); it.hasNext();)
            EXPECT_TRUE(units.contains(it.next().captured(1).toInt())) << id;
}

TEST(StringTable, EveryLanguageKeepsTheBlanksAtTheEndsOfTheGermanText) {
    // The code joins such texts to a value or the next text as they stand ("Lpa in " + "10 m"),
    // so a blank at the start or end of the German text stands in every language, and none where
    // the German has none.
    const StringTable& table = StringTable::instance();
    for (int id : table.germanIds()) {
        const QString german = *table.text(id, 1);
        for (int language = 2; language <= StringTable::kLanguages; ++language) {
            const QString text = *table.text(id, language);
            if (text.isEmpty()) continue;
            EXPECT_EQ(text.startsWith(' '), german.startsWith(' '))
                << id << " language " << language << ": \"" << text.toStdString() << '"';
            EXPECT_EQ(text.endsWith(' '), german.endsWith(' '))
                << id << " language " << language << ": \"" << text.toStdString() << '"';
        }
    }
}

TEST(StringTable, EachConceptHasOneWordPerLanguage) {
    const StringTable& table = StringTable::instance();
    QSet<QString> exceptionsUsed;
    for (const Term& term : kTerms) {
        const QRegularExpression german(QString::fromUtf8(term.german), kWordMatch);
        ASSERT_TRUE(german.isValid()) << term.german;
        int rows = 0;
        for (int id : table.germanIds()) {
            if (!german.match(*table.text(id, 1)).hasMatch()) continue;
            ++rows;
            for (int language = 2; language <= StringTable::kLanguages; ++language) {
                const QRegularExpression word(QString::fromUtf8(term.words[language - 2]), kWordMatch);
                ASSERT_TRUE(word.isValid()) << term.words[language - 2];
                const QString text = *table.text(id, language);
                if (word.match(text).hasMatch()) continue;
                const int tableNumber = id + StringTable::kLanguageDistance * (language - 1);
                const auto excepted = std::find_if(
                    std::begin(kTermExceptions), std::end(kTermExceptions), [&](const TermException& e) {
                        return e.tableNumber == tableNumber && qstrcmp(e.german, term.german) == 0;
                    });
                if (excepted != std::end(kTermExceptions)) {
                    exceptionsUsed.insert(QString::number(tableNumber) + QString::fromUtf8(excepted->german));
                    continue;
                }
                ADD_FAILURE() << id << " language " << language << " \"" << text.toStdString()
                              << "\" does not say /" << term.words[language - 2] << "/ for German /"
                              << term.german << "/";
            }
        }
        EXPECT_GT(rows, 0) << "no German text matches /" << term.german << "/";
    }
    for (const TermException& e : kTermExceptions)
        EXPECT_TRUE(exceptionsUsed.contains(QString::number(e.tableNumber) + QString::fromUtf8(e.german)))
            << e.tableNumber << " is no longer an exception to /" << e.german << "/";
}

TEST(StringTable, SpotChecks) {
    // The given German texts and the marks that the code completes.
    const StringTable& table = StringTable::instance();
    struct Case {
        int tableNumber;
        const char* text;
    };
    const Case cases[] = {
        {1085, "Hinweis"},
        {1308, "Qo [#8#]"},
        {5302, "TL1 [#1#]"},
        {2045, "Die Variante V5.83 und das Zubehör VUSK-EN schließen sich gegenseitig aus"},
        {1947, "Ein Gerät für die angegebene Leistung/Leistungsspanne ist nicht verfügbar"},
        {3007, " Seite(n)"},
        {3038, "LpA in "},
        {2036, "Die gesuchten Informationen finden Sie auf der CD im Verzeichnis: download\\download.htm"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> text = table.text(c.tableNumber);
        ASSERT_TRUE(text.has_value()) << c.tableNumber;
        EXPECT_EQ(text->toStdString(), c.text) << c.tableNumber;
    }
    // The texts that the report fills or the telephone setting completes keep their marks.
    EXPECT_TRUE(table.text(3327, 5)->contains("#PED_CLASS#"));
    EXPECT_TRUE(table.text(3327, 4)->contains("#Fgrp#"));
    for (int language = 1; language <= StringTable::kLanguages; ++language) {
        EXPECT_TRUE(table.text(3333, language)->contains("#TEL#")) << language;
        EXPECT_TRUE(table.text(3334, language)->contains("#TEL#")) << language;
    }
}

/// The five texts of one id, German first.
using Row = std::array<QString, StringTable::kLanguages>;

const char* const kLanguageNames[] = {"", "German", "English", "French", "Russian", "Spanish"};

/// The marks of two strokes that French sets off by a blank and the others set close.
bool isStrokeMark(QChar c) {
    return c == QLatin1Char(':') || c == QLatin1Char(';') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

/// The characters before the marks of two strokes that close a sentence or a label; a mark inside
/// a word or a number ("10:30", "http://") is no sentence mark.
QString blanksBeforeClosingMarks(const QString& text) {
    QString blanks;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const bool closes = i + 1 == text.size() || text[i + 1].isSpace() || isStrokeMark(text[i + 1]);
        if (isStrokeMark(text[i]) && closes && !isStrokeMark(text[i - 1])) blanks += text[i - 1];
    }
    return blanks;
}

QString blankBeforeMark(const Row& row, int language) {
    if (language == 3) return {};
    for (const QChar before : blanksBeforeClosingMarks(row[language - 1]))
        if (before.isSpace()) return QStringLiteral("a blank before a mark");
    return {};
}

/// French sets the no-break space U+00A0 (the one the composed labels use too), so that a wrapped
/// line never begins with the mark.
QString frenchBlankBeforeMark(const Row& row, int language) {
    if (language != 3) return {};
    for (const QChar before : blanksBeforeClosingMarks(row[language - 1]))
        if (before != QChar(0x00A0))
            return before.isSpace()
                       ? QStringLiteral("U+%1 before a mark").arg(before.unicode(), 4, 16, QLatin1Char('0'))
                       : QStringLiteral("no blank before a mark");
    return {};
}

/// French sets its quotation marks off from the quoted words by a no-break space: a wrapped line
/// never ends in "«" or begins with "»".
QString frenchGuillemets(const Row& row, int language) {
    if (language != 3) return {};
    static const QRegularExpression loose(QStringLiteral("«(?!\u00A0)|(?<!\u00A0)»"));
    return row[language - 1].contains(loose) ? QStringLiteral("« » without a no-break space inside")
                                             : QString();
}

QString straightQuotes(const Row& row, int language) {
    if (language == 2 || !row[language - 1].contains(QLatin1Char('"'))) return {};
    return QStringLiteral("straight double quotes");
}

/// Russian documents write units in Latin letters ("1,8 m/s", "230 V").
QString cyrillicUnit(const Row& row, int language) {
    if (language != 4) return {};
    static const QRegularExpression unit(
        QStringLiteral(R"(\d\s*(мм|м/с|м³/ч|м²|м³|м|кВт|Вт|В|А|Гц|л|бар|дБ|мин-1)(?!\p{L}))"),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto m = unit.match(row[language - 1]);
    return m.hasMatch() ? QStringLiteral("unit in Cyrillic letters \"%1\"").arg(m.captured(1)) : QString();
}

/// The table addresses the Russian user as "Вы", "Ваш" in every form, not only at a sentence's start.
QString russianPoliteForm(const Row& row, int language) {
    if (language != 4) return {};
    static const QRegularExpression lower(QStringLiteral(R"((?<!\p{L})(вы|вас|вам|вами|ваш\p{L}*)(?!\p{L}))"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const auto m = lower.match(row[language - 1]);
    return m.hasMatch() ? QStringLiteral("\"%1\" in lower case").arg(m.captured(1)) : QString();
}

/// A sentence closed by a period: five words or more, so that a label ending in an abbreviation
/// ("Prix incl.", "Alt. s. n. m.") is none.
bool isClosedSentence(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(QLatin1Char('.')) && !trimmed.endsWith(QStringLiteral("..")) &&
           trimmed.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts).size() >= 5;
}

/// A message that one translation closes as a sentence is closed in every translation (the German
/// texts stand as they are given, many without a period).
QString messageWithoutPeriod(const Row& row, int language) {
    const QString trimmed = row[language - 1].trimmed();
    if (language == 1 || trimmed.isEmpty()) return {};
    if (const QChar last = trimmed.back(); last == QLatin1Char('.') || last == QLatin1Char('!') ||
                                           last == QLatin1Char('?') || last == QChar(0x2026))
        return {};
    for (int other = 2; other <= StringTable::kLanguages; ++other)
        if (isClosedSentence(row[other - 1]))
            return QStringLiteral("no final period, which the %1 text has")
                .arg(QLatin1String(kLanguageNames[other]));
    return {};
}

/// The rules each language's texts follow; a rule returns what breaks it in the text of
/// `language` (1 German ... 5 Spanish), empty when nothing does.
struct TextRule {
    const char* name;
    QString (*fault)(const Row& row, int language);
};
const TextRule kRules[] = {
    {"German, English, Russian and Spanish set no blank before \":\", \";\", \"!\" and \"?\"",
     blankBeforeMark},
    {"French sets a no-break space (U+00A0) before \":\", \";\", \"!\" and \"?\"", frenchBlankBeforeMark},
    {"all but English quote with their own marks", straightQuotes},
    {"French sets a no-break space inside « »", frenchGuillemets},
    {"Russian units are in Latin letters", cyrillicUnit},
    {"Russian writes \"Вы\", \"Ваш\" in every form with a capital", russianPoliteForm},
    {"a message closed with a period in one translation is closed in all", messageWithoutPeriod},
};
enum RuleIndex { kBlank, kFrenchBlank, kQuotes, kGuillemets, kCyrillicUnit, kPoliteForm, kFinalPeriod };

Row rowOf(int id) {
    Row row;
    for (int language = 1; language <= StringTable::kLanguages; ++language)
        row[language - 1] = StringTable::instance().text(id, language).value_or(QString());
    return row;
}

TEST(StringTable, EachLanguageRuleFindsItsFaults) {
    struct Case {
        RuleIndex rule;
        int language;
        const char* text;
        bool fault;
        /// The same id's English text (French beside an English one), where the rule compares.
        const char* other = "";
    };
    const Case cases[] = {
        {kBlank, 2, "Please tick when ordering :", true},
        {kBlank, 2, "Please tick when ordering:", false},
        {kBlank, 2, "Wrong input ! Really?", true},
        {kBlank, 2, "from 10:30 to 11:00", false},
        {kBlank, 5, "Potencia absorbida 113 W\u00A0; SKS 230 V", true},
        {kBlank, 3, "Veuillez cocher :", false},
        {kFrenchBlank, 3, "Veuillez cocher\u00A0:", false},
        {kFrenchBlank, 3, "Veuillez cocher :", true},
        {kFrenchBlank, 3, "Veuillez cocher\u202F:", true},
        {kFrenchBlank, 3, "Débit d'air:", true},
        {kFrenchBlank, 3, "le mode «\u00A0S\u00A0»\u00A0!!!", false},
        {kFrenchBlank, 3, "vos limites\u00A0; ont été écartés ?", true},
        {kFrenchBlank, 3, "http://www.velgo.de, 10:30", false},
        {kQuotes, 3, "le mode \"S\"", true},
        {kQuotes, 1, "Soll das Projekt \"Kühlhaus\" gelöscht werden?", true},
        {kQuotes, 1, "Soll das Projekt „Kühlhaus“ gelöscht werden?", false},
        {kQuotes, 2, "Delete the project \"Cold store\"?", false},
        {kGuillemets, 3, "le mode «\u00A0S\u00A0»", false},
        {kGuillemets, 3, "le projet « %1 »", true},
        {kGuillemets, 3, "le projet «%1»", true},
        {kGuillemets, 4, "проект « %1 »", false},
        {kCyrillicUnit, 4, "превышает 1,8 м/с", true},
        {kCyrillicUnit, 4, "превышает 1,8 m/s за 1 месяц", false},
        {kPoliteForm, 4, "после чего вы сможете ещё раз ввести свои данные", true},
        {kPoliteForm, 4, "Ничего не загружено, ваш прежний файл остался", true},
        {kPoliteForm, 4, "Вы найдёте, с Вашими изменениями, выберите, вызов", false},
        {kFinalPeriod, 3, "Aucun appareil n'est disponible", true,
         "No unit is available for the given capacity."},
        {kFinalPeriod, 3, "Aucun appareil n'est disponible.", false,
         "No unit is available for the given capacity."},
        {kFinalPeriod, 4, "Загрузка успешно завершена!", false, "Download successfully concluded."},
        {kFinalPeriod, 3, "Prix incl.", false, "Price incl."},
        {kFinalPeriod, 3, "Prix de la liste", false, "Price incl."},
        {kFinalPeriod, 3, "La saumure choisie est inconnue du calcul", false,
         "The chosen brine is not known to the rating"},
        {kFinalPeriod, 2, "Wrong input! Range of values: 0 - 100", true,
         "Saisie erronée\u00A0! Plage de valeurs\u00A0: 0 - 100."},
    };
    for (const Case& c : cases) {
        Row row;
        row[c.language - 1] = QString::fromUtf8(c.text);
        row[c.language == 2 ? 2 : 1] = QString::fromUtf8(c.other);
        EXPECT_EQ(!kRules[c.rule].fault(row, c.language).isEmpty(), c.fault)
            << kRules[c.rule].name << ": " << c.text;
    }
}

// Each rule over every text of the table; a rule that fails lists every id that breaks it.
TEST(StringTable, EveryTextFollowsTheRulesOfItsLanguage) {
    const StringTable& table = StringTable::instance();
    for (const TextRule& rule : kRules) {
        QStringList offenders;
        for (int id : table.germanIds()) {
            const Row row = rowOf(id);
            for (int language = 1; language <= StringTable::kLanguages; ++language)
                if (const QString fault = rule.fault(row, language); !fault.isEmpty())
                    offenders << QStringLiteral("%1 %2: %3 in \"%4\"")
                                     .arg(id)
                                     .arg(QLatin1String(kLanguageNames[language]), fault, row[language - 1]);
        }
        EXPECT_TRUE(offenders.isEmpty()) << rule.name << ": " << offenders.size() << " texts:\n"
                                         << offenders.join('\n').toStdString();
    }
}

TEST(StringTable, SpanishHoldsTheLateIds) {
    // The late ids (the condenser window's opening hint, the R744 search message, ...) exist in
    // Spanish like in every other language.
    const StringTable& table = StringTable::instance();
    for (int id = 3312; id <= 3334; ++id) {
        if (!table.text(id, 1).has_value()) continue;
        EXPECT_TRUE(table.text(id, 5).has_value()) << id;
    }
    EXPECT_TRUE(table.text(3324, 5).has_value());
    EXPECT_TRUE(table.text(3334, 5).has_value());
}

TEST(StringTable, ScanFindsTheIdsTheCodeAsksFor) {
    struct Case {
        const char* source;
        QList<int> ids;
    };
    const Case cases[] = {
        {"AppControler->LoadString(1085);", {1085}},
        {"LoadString( int16_t(1947) ) + LoadString(static_cast<int16_t>(1971))", {1947, 1971}},
        {"constexpr int16_t kTextNoUnit = 1947;", {1947}},
        {"const int16_t I_TextWarning{3334};", {3334}},
        {"LoadString(id); LoadString(kTextNoUnit);", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsAskedFor(QString::fromUtf8(c.source)), c.ids) << c.source;
}

TEST(StringTable, EveryIdTheCodeAsksForIsInTheTable) {
    const StringTable& table = StringTable::instance();
    std::map<int, QString> missing;
    for (const char* folder : {"app", "libs", "resources"}) {
        QDirIterator it(QStringLiteral(FRIMO_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (int id : idsAskedFor(QString::fromUtf8(file.readAll())))
                if (id < kFirstId || id > kLastId || !table.text(id, 1).has_value())
                    missing.emplace(id, file.fileName());
        }
    }
    for (const auto& [id, file] : missing)
        ADD_FAILURE() << "text " << id << " asked for in " << file.toStdString() << " is not in the table";
}

} // namespace
