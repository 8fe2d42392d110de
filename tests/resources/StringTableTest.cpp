#include "StringTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kFirstId = 1000;
constexpr int kLastId = 3999;
// Texts that are one blank on purpose: the English second line of the two-line caption
// "Kreis-" / "lauf" (English "Circuit" / " ").
const QSet<int> kBlankTexts = {5603};
// Texts that are empty on purpose ("\e"): Russian and Spanish put the verb of "... sind
// Temperaturen zwischen X und Y zulässig" before the range, so nothing follows it.
const QSet<int> kEmptyTexts = {13996, 17996};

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
            if (!kBlankTexts.contains(id + StringTable::kLanguageDistance * (language - 1))) {
                EXPECT_FALSE(text->trimmed().isEmpty()) << id << " language " << language;
            }
            EXPECT_EQ(marksOf(*text), german)
                << id << " language " << language << ": " << text->toStdString();
        }
    }
}

TEST(StringTable, PlaceholdersNameKnownUnits) {
    const QSet<int> units = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    static const QRegularExpression placeholder(QStringLiteral("#([0-9]+)#"));
    const StringTable& table = StringTable::instance();
    for (int id : table.germanIds())
        for (auto it = placeholder.globalMatch(*table.text(id, 1)); it.hasNext();)
            EXPECT_TRUE(units.contains(it.next().captured(1).toInt())) << id;
}

TEST(StringTable, SpotChecks) {
    const StringTable& table = StringTable::instance();
    struct Case {
        int tableNumber;
        const char* text;
    };
    const Case cases[] = {
        {1085, "Hinweis"},
        {5085, "Remark"},
        {1308, "Qo [#8#]"},
        {5302, "TL1 [#1#]"},
        {2045, "Die Variante V5.83 und das Zubehör VUSK-EN schließen sich gegenseitig aus"},
        {6045, "Option V5.83 and accessory VUSK-EN offset each other."},
        {10045, "La variante V5.83 et l'accessoire VUSK-EN ne sont pas compatibles"},
        {14045, "Вариант V5.83 и принадлежность VUSK-EN исключают друг друга."},
        {18045, "La variante V5.83 y el accesorio VUSK-EN no son compatibles"},
        {9408, "TVA"},
        {13408, "НДС"},
        {17408, "IVA"},
        {13996, ""},
        {11007, " Page(s)"},
        {15022, "при частоте вращения "},
        {1947, "Ein Gerät für die angegebene Leistung/Leistungsspanne ist nicht verfügbar"},
        {5971, "A type with the required features is not available."},
        {3007, " Seite(n)"},
        {3038, "Lpa in "},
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
