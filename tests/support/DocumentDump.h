#pragma once
// The dump of a filled document that report tests compare with golden files: every field with
// its text and editability, then every cell of the head, cooler-type and report-built tables.
// FRIMO_TEST_DATA_DIR names the folder of the golden files; FRIMO_UPDATE_GOLDEN=1 rewrites them.

#include "ReportDocument.h"
#include "core/model/DocumentDate.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace docdump {

/// The head, cooler-type and report-built tables.
inline const std::initializer_list<int> kDumpedTables = {-32768, -32765, -32764, 11, 12, 13, 14,
                                                         15,     16,     17,     18, 19, 20};

/// Every field (name, [c] when the user may edit it, text) in document order, then every
/// cell of the given tables. Today's date reads <date>.
inline QString dump(ReportDocument& doc, std::initializer_list<int> tables = kDumpedTables) {
    auto clean = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        text.replace(QChar::ParagraphSeparator, QStringLiteral("\\n"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        text.replace(QChar::LineSeparator, QStringLiteral("\\n"));
        return text;
    };
    QStringList lines;
    for (int id = doc.nextField(0); id != 0; id = doc.nextField(id)) {
        doc.setCurrentField(id);
        lines << QStringLiteral("%1%2=%3").arg(doc.fieldName(id).value_or(QString()),
                                               doc.fieldChangeable() ? QStringLiteral("[c]") : QString(),
                                               clean(doc.fieldText()));
    }
    for (int table : tables) {
        if (!doc.tableExists(table)) continue;
        for (int r = 1; doc.tableCellText(table, r, 1); ++r)
            for (int c = 1; const auto text = doc.tableCellText(table, r, c); ++c)
                lines << QStringLiteral("T%1(%2,%3)=%4").arg(table).arg(r).arg(c).arg(clean(*text));
    }
    QString all = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Today's date as the documents write it, in whichever language.
    for (int16_t language = 1; language <= 5; ++language)
        all.replace(frimo::documentDate(QDate::currentDate(), language), QStringLiteral("<date>"));
    return all;
}

/// Compares with the golden file of that name; FRIMO_UPDATE_GOLDEN=1 writes it instead.
inline void expectGolden(const QString& name, const QString& text) {
    const QString path = QStringLiteral(FRIMO_TEST_DATA_DIR "/") + name + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = text.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i)) << name.toStdString() << " line " << i + 1;
}

/// The short name of a language (1 German ... 5 Spanish) for file names.
inline QString languageCode(int16_t language) {
    static const char* const codes[] = {"de", "en", "fr", "ru", "es"};
    return QLatin1String(codes[language >= 1 && language <= 5 ? language - 1 : 0]);
}

/// German words that reached documents in other languages from the code and the catalogue
/// (composed heads, operating modes, brine and part names, heater shapes): a document in
/// `language` other than German shows none of them in its fields and cells. Words of the
/// tests' own data (customer, company, free lines) are no concern of the program and stay out
/// of the list.
inline void expectNoGermanWords(const QString& text, int16_t language, const QString& name) {
    if (language == 1) return;
    static const QRegularExpression german(
        QStringLiteral(R"(\b(bei|Stern|Dreieck|zweistufig|gerade|Wasser|Sole|Flügelrad|Schutzgitter|)"
                       R"(Stück|Seite\(n\)|Typ|Artikel|ArtikelPreis|Packmass|einseitig|beidseitig|)"
                       R"(Betriebsart|Leistung)\b|glykol)"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
        const QRegularExpressionMatch found = german.match(value);
        EXPECT_FALSE(found.hasMatch()) << name.toStdString() << " (language " << language << "): \""
                                       << found.captured().toStdString() << "\" in " << line.toStdString();
    }
}

} // namespace docdump
