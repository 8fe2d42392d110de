// The spare-part unit sheet and offer: head, fan, defrost and housing sections, prices and the
// discount and tax note, conditions, editable head fields, the filler before the closing block,
// and the document operations the writer relies on. Whole documents are compared as dumps of
// their tables, fields and pictures (data/*.txt; FRIMO_UPDATE_GOLDEN=1 rewrites them).

#include "CellFit.h"
#include "Cls_ErsatzReportHelper.h"
#include "Cls_ErsatztReport.h"
#include "DocumentDump.h"
#include "PdfPages.h"
#include "SparePartsFixture.h"

#include "FifoGuard.h"
#include "FrmDatenblatt.h"
#include "MessageBoxRecorder.h"
#include "ReportDocument.h"
#include "core/BusyGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <set>

using namespace spareparts_test;
using D = Cls_Definitions;

/// The writer's inner steps, for the cases the demo catalogue cannot reach.
class SparePartsSheetAccess {
public:
    explicit SparePartsSheetAccess(Cls_ErsatztReport& report) : r(report) {}
    /// Loads the offer template into a window of the test's own and starts the bookkeeping.
    void startOffer(FrmDatenblatt& window) {
        r.m_doc = &window.document();
        r.BerichtsTyp = D::I_ANGEBOTSBLATT;
        ASSERT_TRUE(r.m_doc->loadFile(D().S_ERSATZTEILANGEBOT)) << r.m_doc->lastError().toStdString();
        r.InitTabellen();
    }
    bool append(int rows, int columns) { return r.TabelleEinfuegen(rows, columns); }
    void fill() { r.SeiteAuffuellen(); }
    int next() const { return r.NaechsteTabelle; }
    int current() const { return r.AktTabelle; }
    QString note(const QString& articleNo) { return r.RabattSteuerText(articleNo); }
    QString pieces(const QString& count) const { return r.pieces(count); }
    void setDatabase(const QSqlDatabase& db) { r.setDatabase(db); }

private:
    Cls_ErsatztReport& r;
};

namespace {

/// Every table of the head (101 to 108) and every appended one (200 on) with its cells, then
/// the fields (id, editable, text) and the pictures (file, the table cell they stand in).
QStringList dump(const ReportDocument& doc) {
    QStringList lines;
    std::vector<int> tables{101, 102, 103, 104, 105, 108, 106};
    for (int id = 200; doc.tableExists(id); ++id)
        tables.push_back(id);
    tables.push_back(107);
    for (int id : tables) {
        if (!doc.tableExists(id)) continue;
        for (int row = 1; doc.tableCellText(id, row, 1); ++row) {
            QStringList cells;
            for (int column = 1; auto text = doc.tableCellText(id, row, column); ++column)
                cells << QString(*text).replace(u'\n', QStringLiteral("\\n"));
            lines << QStringLiteral("T%1.%2: %3").arg(id).arg(row).arg(cells.join(u'|'));
        }
    }
    ReportDocument& editable = const_cast<ReportDocument&>(doc);
    for (int f = doc.nextField(0); f > 0; f = doc.nextField(f)) {
        editable.setCurrentField(f);
        if (doc.fieldChangeable()) lines << QStringLiteral("F%1 editable: %2").arg(f).arg(doc.fieldText());
    }
    for (const auto& picture : doc.pictures())
        lines << QStringLiteral("picture %1 %2x%3")
                     .arg(QFileInfo(picture.file).fileName())
                     .arg(picture.widthTwips)
                     .arg(picture.heightTwips);
    return lines;
}

void compareGolden(const QStringList& actual, const QString& name) {
    const QString path = QStringLiteral(FRIMO_TEST_DATA_DIR "/") + name + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
        QDir().mkpath(QStringLiteral(FRIMO_TEST_DATA_DIR));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((actual.join(u'\n') + u'\n').toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    if (!expected.isEmpty() && expected.back().isEmpty()) expected.pop_back();
    EXPECT_EQ(actual, expected) << name.toStdString();
}

/// The id of the last table the writer appended (106 when none).
int lastAppended(const ReportDocument& doc) {
    int id = 200;
    while (doc.tableExists(id))
        ++id;
    return id == 200 ? 106 : id - 1;
}

class SparePartsSheetTest : public DemoCatalogueSuite {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setUpController(controller);
        Cls_Envirement& envt = controller.Envirement();
        envt.WertKopfzeileLinksOben = QStringLiteral("Frost GmbH");
        envt.WertKopfzeileLinksUnten = QStringLiteral("Kältestraße 1");
        envt.WertAn = QStringLiteral("Kühlhaus Nord");
        envt.WertVon = QStringLiteral("A. Berger");
        envt.WertAngebotsNr = QStringLiteral("E-17");
        envt.WertReferenz = QStringLiteral("Halle 3");
        envt.WertKuehlstelle = QStringLiteral("TK-Lager");
        envt.WertPreisstellung = QStringLiteral("ab Werk");
        envt.WertFusszeileLinksUnten = QStringLiteral("Frost GmbH");
        envt.setSteuer(QStringLiteral("MwSt"));
        report.AppControler = &controller;
        report.setDatabase(demo());
        report.setToday(QDate(2026, 12, 14));
        report.setShowWindow(false);
    }
    void TearDown() override {
        for (FrmDatenblatt* window : windows)
            delete window;
        QLocale::setDefault(QLocale::c());
    }
    /// Builds a document; the test owns its window.
    FrmDatenblatt* build(int16_t type, const QString& bez, int variant, int16_t product = D::I_LKR) {
        FrmDatenblatt* window = report.showErsatzteile(type, bez, variant, product);
        if (window != nullptr) windows.push_back(window);
        return window;
    }
    /// The offer of QX E1-01B (variant 11) on the catalogue `db`, by `writer`, a writer of its own:
    /// the fixture's writer keeps the catalogue it first read.
    FrmDatenblatt* defrostOffer(Cls_ErsatztReport& writer, const QSqlDatabase& db) {
        writer.AppControler = &controller;
        writer.setDatabase(db);
        writer.setShowWindow(false);
        FrmDatenblatt* window =
            writer.showErsatzteile(D::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 11, D::I_LKR);
        if (window != nullptr) windows.push_back(window);
        return window;
    }
    ReportDocument& doc(int16_t type, const QString& bez, int variant, int16_t product = D::I_LKR) {
        FrmDatenblatt* window = build(type, bez, variant, product);
        EXPECT_NE(window, nullptr);
        return window->document();
    }

    Cls_Controler controller;
    Cls_ErsatztReport report;
    std::vector<FrmDatenblatt*> windows;
};

TEST_F(SparePartsSheetTest, GoldenDocuments) {
    const struct {
        const char* name;
        int16_t type;
        const char* bez;
        int variant;
        int16_t product;
        int16_t language;
    } cases[] = {
        {"offer_aircooler_defrost_variant_de", D::I_ANGEBOTSBLATT, "QX E1-01B", 11, D::I_LKR, 1},
        {"sheet_aircooler_defrost_variant_de", D::I_GERAETEBLATT, "QX E1-01B", 11, D::I_LKR, 1},
        {"offer_aircooler_defrost_variant_en", D::I_ANGEBOTSBLATT, "QX E1-01B", 11, D::I_LKR, 2},
        {"sheet_aircooler_defrost_variant_en", D::I_GERAETEBLATT, "QX E1-01B", 11, D::I_LKR, 2},
        {"offer_condenser_de", D::I_ANGEBOTSBLATT, "GQV 2-01D", 0, D::I_RKL, 1},
        {"sheet_condenser_de", D::I_GERAETEBLATT, "GQV 2-01D", 0, D::I_RKL, 1},
        {"offer_older_de", D::I_ANGEBOTSBLATT, "QX S15 1-01", 0, D::I_LKR, 1},
        {"sheet_older_en", D::I_GERAETEBLATT, "QX S15 1-01", 0, D::I_LKR, 2},
    };
    for (const auto& c : cases) {
        controller.i_spracheflag = c.language;
        compareGolden(dump(doc(c.type, QLatin1String(c.bez), c.variant, c.product)), QLatin1String(c.name));
    }
}

// Sheet and offer of an air cooler's and a condenser's parts in every language: no word wider
// than its table cell (the layout would break it inside the word). FRIMO_PAGES_DIR keeps a
// picture of every page (spareparts_offer_ru_p1.png ...).
TEST_F(SparePartsSheetTest, NoWordWiderThanItsCellInEveryLanguage) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    for (int16_t language = D::I_Sp_D; language <= D::I_Sp_S; ++language)
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT})
            for (const auto& [bez, variant, product] :
                 {std::tuple{"QX E1-01B", 11, D::I_LKR}, std::tuple{"GQV 2-01D", 0, D::I_RKL}}) {
                controller.i_spracheflag = language;
                ReportDocument& d = doc(type, QLatin1String(bez), variant, product);
                const QString name =
                    QStringLiteral("spareparts_%1_%2%3")
                        .arg(type == D::I_GERAETEBLATT ? "sheet" : "offer",
                             product == D::I_RKL ? "condenser_" : "", docdump::languageCode(language));
                cellfit::expectWordsFitTheirCells(d, name);
                // The offer's article label stands whole on one line beside its number.
                int labels = 0;
                for (int id = 200; type == D::I_ANGEBOTSBLATT && d.tableExists(id); ++id)
                    if (d.tableSize(id)->second == 4 &&
                        d.tableCellText(id, 1, 1).value_or(QString()).startsWith(
                            controller.LoadString(3011))) {
                        ++labels;
                        EXPECT_EQ(cellfit::linesOfCell(d, id, 1, 1), 1)
                            << name.toStdString() << " table " << id;
                    }
                if (type == D::I_ANGEBOTSBLATT) {
                    EXPECT_GT(labels, 0) << name.toStdString();
                    // The head's and the terms' labels ("Chambre froide :", "Conditions de
                    // paiement :") each stand on one line.
                    EXPECT_EQ(cellfit::linesOfCell(d, 103, 2, 1), 1) << name.toStdString();
                    for (int row = 1; row <= 4; ++row)
                        EXPECT_EQ(cellfit::linesOfCell(d, 107, row, 1), 1)
                            << name.toStdString() << " row " << row;
                }
                if (!kept.isEmpty()) pdfpages::drawPages(d, kept, name);
            }
}

// Each section of sheet and offer is ruled off: a line under its title (a row of three cells)
// and one under its last part, the table before the blank one that closes the section; none
// between.
TEST_F(SparePartsSheetTest, EverySectionIsRuledOffUnderItsTitleAndItsLastPart) {
    const struct {
        const char* bez;
        int variant;
        int16_t product;
        int sections;
    } units[] = {{"QX E1-01B", 11, D::I_LKR, 3}, {"GQV 2-01D", 0, D::I_RKL, 2}};
    for (const auto& unit : units)
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(::testing::Message()
                         << unit.bez << (type == D::I_GERAETEBLATT ? " sheet" : " offer"));
            const ReportDocument& d = doc(type, QLatin1String(unit.bez), unit.variant, unit.product);
            // The line under a table's cells: 2 in each (ruled), 0 in each (not), else -1.
            auto rule = [&d](int id) {
                const int columns = d.tableSize(id)->second;
                std::set<int> seen;
                for (int column = 1; column <= columns; ++column)
                    seen.insert(
                        d.tableCellAttribute(id, 1, column, ReportDocument::CellBottomBorder).value_or(-1));
                return seen.size() == 1 ? *seen.begin() : -1;
            };
            auto blank = [&d](int id) {
                return d.tableSize(id) == std::pair(1, 1) && d.tableCellText(id, 1, 1)->trimmed().isEmpty();
            };
            std::vector<int> titles;
            for (int id = 200; d.tableExists(id); ++id)
                if (d.tableSize(id) == std::pair(1, 3)) titles.push_back(id);
            ASSERT_EQ(int(titles.size()), unit.sections);
            for (std::size_t s = 0; s < titles.size(); ++s) {
                const int end = s + 1 < titles.size() ? titles[s + 1] : lastAppended(d) + 1;
                int closing = end - 1;
                while (closing > titles[s] && !blank(closing))
                    --closing;
                ASSERT_GT(closing - 1, titles[s]) << "section " << s + 1 << " has parts";
                EXPECT_EQ(rule(titles[s]), 2) << "title " << titles[s];
                EXPECT_EQ(rule(closing - 1), 2) << "last part " << closing - 1;
                for (int id = titles[s] + 1; id < closing - 1; ++id)
                    EXPECT_EQ(rule(id), 0) << "table " << id;
                EXPECT_EQ(rule(closing), 0) << "closing blank " << closing;
            }
        }
}

TEST_F(SparePartsSheetTest, FanDataLines) {
    const struct {
        const char* bez;
        int variant;
        const char* line;
    } cases[] = {
        // A number keeps its unit on its line (a no-break space between them).
        {"QX 1-01A", 0,
         "230 V 1~ 50 Hz; IP44; ø\u00A0350\u00A0mm; 1350\u00A0min-1; je 125\u00A0W; je 0,56\u00A0A"},
        {"QX 1-01A", 11,
         "400 V 3~ 50 Hz; IP54; ø\u00A0350\u00A0mm; 1350/1050\u00A0min-1; je 135/85\u00A0W; je "
         "0,28/0,17\u00A0A"},
    };
    for (const auto& c : cases) {
        ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QLatin1String(c.bez), c.variant);
        // Title 200, then the fan row: label and description 201, data line 202.
        EXPECT_EQ(d.tableCellText(202, 1, 1).value_or(QString()), QString::fromUtf8(c.line)) << c.variant;
    }
    // The speed's unit is the table's: Russian writes its units in Latin letters throughout.
    controller.i_spracheflag = D::I_Sp_R;
    const QString russian =
        doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 11).tableCellText(202, 1, 1).value_or(QString());
    EXPECT_TRUE(russian.contains(QString::fromUtf8("; 1350/1050\u00A0min-1; "))) << russian.toStdString();
    // Power and current are each fan's: "по", not the price's "за шт.".
    EXPECT_TRUE(russian.contains(QString::fromUtf8("; по 135/85\u00A0W; по 0,28/0,17\u00A0A")))
        << russian.toStdString();
}

// The parts of a description (fan data, heater data) are joined by a semicolon as the document's
// language writes it: French with a no-break space before it ("IP44 ; ø 350 mm"), German without
// a blank; in sheets and offers, fan and defrost sections alike.
TEST_F(SparePartsSheetTest, PartDescriptionsSetTheirSemicolonsAsTheLanguageWritesThem) {
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_F}) {
        controller.i_spracheflag = language;
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(QStringLiteral("language %1, %2")
                             .arg(language)
                             .arg(type == D::I_ANGEBOTSBLATT ? "offer" : "sheet")
                             .toStdString());
            const ReportDocument& d = doc(type, QStringLiteral("QX E1-01B"), 11);
            // The cells and fields as written (the document's plain text makes every space a blank).
            int semicolons = 0;
            for (const QString& line : dump(d))
                for (qsizetype at = line.indexOf(u';'); at > 0; at = line.indexOf(u';', at + 1)) {
                    ++semicolons;
                    if (language == D::I_Sp_F)
                        EXPECT_EQ(line.at(at - 1), QChar(0x00A0)) << line.toStdString();
                    else
                        EXPECT_FALSE(line.at(at - 1).isSpace()) << line.toStdString();
                }
            EXPECT_GE(semicolons, 5) << "the fan's data line and the heaters' lines";
        }
    }
}

// The fan's part: its count with the word for one piece, then the variant after a dash, never
// inside the count's brackets.
TEST_F(SparePartsSheetTest, FanPartNamesItsCountAndThenItsVariant) {
    const struct {
        int16_t language;
        const char* tail;
    } cases[] = {
        {D::I_Sp_D, "50 Hz (1\u00A0Stück) \u2013 "}, {D::I_Sp_E, "50 Hz (1\u00A0pc) \u2013 "},
        {D::I_Sp_F, "50 Hz (1\u00A0pce) \u2013 "},   {D::I_Sp_R, "50 Hz (1\u00A0шт.) \u2013 "},
        {D::I_Sp_S, "50 Hz (1\u00A0ud.) \u2013 "},
    };
    for (const auto& c : cases) {
        controller.i_spracheflag = c.language;
        const QString fan = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 11)
                                .tableCellText(201, 1, 2)
                                .value_or(QString());
        EXPECT_TRUE(fan.contains(QString::fromUtf8(c.tail))) << fan.toStdString();
        EXPECT_EQ(fan.count(QLatin1Char('(')), 1) << fan.toStdString();
    }
}

// An EC fan is its own motor: the fan row shows blanks, the motor row the number and price.
TEST_F(SparePartsSheetTest, FanThatIsItsMotorLeavesTheArticleToTheMotorRow) {
    ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 10);
    EXPECT_EQ(d.tableCellText(201, 1, 2).value_or(QString()),
              QString::fromUtf8(
                  "EC-Axialventilator Ø 350 mm, 230 V 1~ 50/60 Hz (1\u00A0Stück) \u2013 EC-Ventilatoren"));
    EXPECT_EQ(d.tableCellText(203, 1, 1), QStringLiteral(" "));
    EXPECT_EQ(d.tableCellText(203, 1, 2), QStringLiteral(" "));
    EXPECT_EQ(d.tableCellText(203, 1, 3), QStringLiteral(" "));
    EXPECT_EQ(d.tableCellText(205, 1, 1), QStringLiteral("Motor:"));
    EXPECT_EQ(d.tableCellText(206, 1, 2), QStringLiteral("F350EC"));
    EXPECT_TRUE(d.tableCellText(206, 1, 3).value_or(QString()).startsWith(QLatin1String("je ")));
}

// One piece takes the singular, any other count (none, eleven) the plural.
TEST_F(SparePartsSheetTest, ACountTakesTheWordItsNumberAsksFor) {
    SparePartsSheetAccess access(report);
    controller.i_spracheflag = D::I_Sp_E;
    const struct {
        const char* count;
        const char* shown;
    } cases[] = {{"1", "1\u00A0pc"},   {" 1", " 1\u00A0pc"},   {"2", "2\u00A0pcs."},
                 {"0", "0\u00A0pcs."}, {"11", "11\u00A0pcs."}, {"10", "10\u00A0pcs."}};
    for (const auto& c : cases)
        EXPECT_EQ(access.pieces(QLatin1String(c.count)), QString::fromUtf8(c.shown)) << c.count;
}

TEST_F(SparePartsSheetTest, DiscountAndTaxNote) {
    SparePartsSheetAccess access(report);
    access.setDatabase(demo());
    Cls_Envirement& envt = controller.Envirement();
    const struct {
        const char* discount;
        const char* tax;
        const char* article;
        const char* note;
    } cases[] = {
        {"1", "", "2010110", " "},
        {"1", "  ", "2010110", " "},
        {"0,9", "0,19", "2010110", "alle Preise incl. 10,0 % Rabatt, zzgl. 19,0 % MwSt"},
        {"0,9", "", "2010110", "alle Preise incl. 10,0 % Rabatt"},
        {"1", "0,19", "2010110", "alle Preise zzgl. 19,0 % MwSt"},
        {"0,9", "0,19", "NO-PRICE", ""},
        // A factor that is no number names no figure rather than a wrong one.
        {"x", "", "2010110", " "},
        {"x", "0,19", "2010110", "alle Preise zzgl. 19,0 % MwSt"},
        {"0,9", "x", "2010110", "alle Preise incl. 10,0 % Rabatt, zzgl. MwSt"},
        {"1", "19 %", "2010110", "alle Preise zzgl. MwSt"},
    };
    for (const auto& c : cases) {
        envt.setRabattFaktor(QLatin1String(c.discount));
        envt.setSteuerFaktor(QLatin1String(c.tax));
        EXPECT_EQ(access.note(QLatin1String(c.article)), QString::fromUtf8(c.note))
            << c.discount << "/" << c.tax;
    }
    // On the offer the note stands in the last anchor, under the list.
    envt.setRabattFaktor(QStringLiteral("0,9"));
    envt.setSteuerFaktor(QStringLiteral("0,19"));
    ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    EXPECT_EQ(d.tableCellText(lastAppended(d), 1, 1),
              QStringLiteral("alle Preise incl. 10,0 % Rabatt, zzgl. 19,0 % MwSt"));
    // Prices carry the discount: the impeller's 48 euro less 10 %.
    EXPECT_TRUE(d.text().contains(QStringLiteral("je 43,20   Euro"))) << d.text().toStdString();
}

TEST_F(SparePartsSheetTest, PricesInTheChosenCurrency) {
    // The impeller's 48 euro at the currency factor, then the discount.
    const struct {
        const char* currency;
        const char* factor;
        const char* discount;
        const char* price;
    } cases[] = {
        {"Euro", "1", "1", "je 48,00   Euro"},
        {"CHF", "2", "1", "je 96,00   CHF"},
        {"CHF", "2", "0,9", "je 86,40   CHF"},
        // A discount factor that is no number takes nothing off.
        {"CHF", "2", "x", "je 96,00   CHF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        controller.SetPreisEinstItems(QLatin1String(c.currency), QLatin1String(c.factor));
        controller.Envirement().setRabattFaktor(QLatin1String(c.discount));
        ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
        EXPECT_TRUE(d.text().contains(QLatin1String(c.price))) << d.text().toStdString();
    }
}

TEST_F(SparePartsSheetTest, EditableFieldsByDocument) {
    auto editable = [](ReportDocument& d) {
        std::vector<int> ids;
        for (int f = d.nextField(0); f > 0; f = d.nextField(f)) {
            d.setCurrentField(f);
            if (d.fieldChangeable()) ids.push_back(f);
            // Fields the writer inserts never take a head field's id.
            if (f > 25) continue;
            EXPECT_TRUE((f >= 10 && f <= 16) || (f >= 20 && f <= 25)) << f;
        }
        return ids;
    };
    EXPECT_EQ(editable(doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 0)),
              (std::vector<int>{10, 14, 11, 15, 12, 16, 13, 20, 21, 22, 23, 24, 25}));
    ReportDocument& sheet = doc(D::I_GERAETEBLATT, QStringLiteral("QX E1-01B"), 0);
    EXPECT_EQ(editable(sheet), (std::vector<int>{20, 21}));
    EXPECT_GT(sheet.nextField(0), 0);
}

// A part without price stays off the offer; the unit sheet lists it.
TEST_F(SparePartsSheetTest, UnpricedHousingPart) {
    const QString part = QStringLiteral("E2010110-06");
    EXPECT_FALSE(doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0).text().contains(part));
    EXPECT_TRUE(doc(D::I_GERAETEBLATT, QStringLiteral("QX 1-01A"), 0).text().contains(part));
}

// The same for the fan itself: its row goes, its motor and the other parts with a price stay.
TEST_F(SparePartsSheetTest, UnpricedFanStaysOffTheOffer) {
    const CatalogueCopy copy(QStringLiteral("unpriced_fan"));
    QString text;
    {
        QSqlDatabase db = copy.db();
        ASSERT_TRUE(db.isOpen());
        exec(db, QStringLiteral("DELETE FROM VELGO_PREISE WHERE ARTNR = ?"), {QStringLiteral("L800D")});
        report.setDatabase(db);
        text = doc(D::I_ANGEBOTSBLATT, QStringLiteral("GQV 2-01D"), 0, D::I_RKL).text();
        report.setDatabase(demo());
    }
    EXPECT_FALSE(text.contains(QLatin1String("Axialventilator"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("M-L800D"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("FL-800"))) << text.toStdString();
}

// The offer's defrost section stands with any one of its parts priced: the heaters of the coil,
// that of the drip tray or the complete kit alone.
TEST_F(SparePartsSheetTest, DefrostSectionStandsWithAnyOneOfItsPartsPriced) {
    const QStringList parts = {QStringLiteral("E2010110-HK"), QStringLiteral("E2010110-HW"),
                               QStringLiteral("E2010110-HS")};
    for (const QString& priced : parts) {
        SCOPED_TRACE(priced.toStdString());
        const CatalogueCopy copy(QStringLiteral("priced_") + priced);
        QString text;
        {
            QSqlDatabase db = copy.db();
            ASSERT_TRUE(db.isOpen());
            for (const QString& part : parts)
                if (part != priced)
                    exec(db, QStringLiteral("DELETE FROM VELGO_PREISE WHERE ARTNR = ?"), {part});
            Cls_ErsatztReport offer;
            FrmDatenblatt* window = defrostOffer(offer, db);
            ASSERT_NE(window, nullptr);
            text = window->document().text();
            // The section is closed as one with all its parts: its title names the delivery time.
            const QStringList rows = dump(window->document());
            EXPECT_GE(
                rows.indexOf(QRegularExpression(QStringLiteral(
                    "^T2\\d\\d\\.1: el\\. Abtauung:\\|\\|Lieferzeit Abtauheizung: ca\\. 2\u00A0Wochen nach "
                    "Auftragseingang$"))),
                0)
                << rows.join(u'\n').toStdString();
        }
        for (const QString& part : parts)
            EXPECT_EQ(text.contains(part), part == priced) << part.toStdString();
    }
}

// In the defrost texts of the catalogue every number keeps its unit on its line (a no-break space
// between them), whichever of the units it is; a word that only begins like a unit keeps its space.
TEST_F(SparePartsSheetTest, DefrostTextsKeepEveryNumberWithItsUnit) {
    const CatalogueCopy copy(QStringLiteral("units_kept"));
    {
        QSqlDatabase db = copy.db();
        ASSERT_TRUE(db.isOpen());
        exec(db,
             QStringLiteral(
                 "UPDATE VELGO_E_ELABT SET SKS_BEZ = ? WHERE ARTNR = (SELECT ARTNR_GRUND_ELABT FROM "
                 "VELGO_E_GERAET WHERE BEZ = 'QX E1-01B')"),
             {QStringLiteral("SKS 230 V 50 Hz 2 A 500 W 12 mm 3 m 1,5 kW 2 Ah 3 min")});
        Cls_ErsatztReport offer;
        FrmDatenblatt* window = defrostOffer(offer, db);
        ASSERT_NE(window, nullptr);
        // The cells as written (the document's plain text makes every space a blank).
        const QStringList rows = dump(window->document());
        const QString kept = QString::fromUtf8(
            "SKS 230\u00A0V 50\u00A0Hz 2\u00A0A 500\u00A0W 12\u00A0mm 3\u00A0m 1,5\u00A0kW 2 Ah 3 min");
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
            return row.contains(kept);
        })) << rows.join(u'\n').toStdString();
    }
}

TEST_F(SparePartsSheetTest, UnitSheetTextIsBoldWhereMarkedAndPicturesStandInTheirCells) {
    ReportDocument& d = doc(D::I_GERAETEBLATT, QStringLiteral("QX E1-01B"), 0);
    const QString all = d.text();
    EXPECT_FALSE(all.contains(QLatin1String("@@")));
    const int motor = all.indexOf(QStringLiteral("Motor: "));
    ASSERT_GE(motor, 0);
    QTextCursor cursor(d.document());
    cursor.setPosition(motor + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    const int description = motor + QStringLiteral("Motor: ").size() + 1;
    cursor.setPosition(description + 1);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // Fan, defrost and housing drawings, each in column 2 of its picture block.
    const auto pictures = d.pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(QFileInfo(pictures[0].file).fileName(), QStringLiteral("et_201_vent.png"));
    EXPECT_EQ(QFileInfo(pictures[1].file).fileName(), QStringLiteral("et_201_abt.png"));
    EXPECT_EQ(QFileInfo(pictures[2].file).fileName(), QStringLiteral("et_201_geh.png"));
}

// The older units and the condensers have no defrost drawing: the text block stands alone.
TEST_F(SparePartsSheetTest, MissingDrawingsGiveNoPicture) {
    ReportDocument& d = doc(D::I_GERAETEBLATT, QStringLiteral("QX S15 1-01"), 0);
    EXPECT_EQ(d.pictures().size(), 2u);
}

TEST_F(SparePartsSheetTest, LogoAtNinetyPercentInTheHead) {
    Cls_Envirement& envt = controller.Envirement();
    envt.WertCheckLogo = QStringLiteral("1");
    envt.WertLogoPfad = QStringLiteral("\\Bilder\\logo.png");
    ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    const auto pictures = d.pictures();
    ASSERT_FALSE(pictures.empty());
    const QImage logo(pictures[0].file);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(pictures[0].position, *d.tableCellStart(101, 1, 1) - 1);
    ReportDocument full;
    ASSERT_TRUE(full.insertPicture(pictures[0].file, 0, 100, 100));
    EXPECT_NEAR(pictures[0].widthTwips, full.pictures()[0].widthTwips * 0.9, 1);
    // A logo that cannot be read leaves the cell empty and the document whole.
    envt.WertLogoPfad = QStringLiteral("\\Bilder\\kein_logo.png");
    ReportDocument& without = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    EXPECT_TRUE(without.pictures().empty());
    EXPECT_EQ(without.tableCellText(101, 1, 1), QString());
    // A logo path naming a pipe is not opened (that waited for ever): the cell stays empty, and
    // the user is told which path it is.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    envt.WertLogoPfad = dir.filePath("logo.png");
    ASSERT_TRUE(makeFifo(envt.WertLogoPfad));
    MessageBoxRecorder boxes;
    FifoGuard guard(envt.WertLogoPfad);
    ReportDocument& piped = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    EXPECT_FALSE(guard.released()) << "the pipe was opened and blocked";
    EXPECT_TRUE(piped.pictures().empty());
    EXPECT_EQ(piped.tableCellText(101, 1, 1), QString());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains(envt.WertLogoPfad)) << boxes.boxes[0].text.toStdString();
}

TEST_F(SparePartsSheetTest, NoFansAndNoHousingGiveNoWindow) {
    MessageBoxRecorder boxes;
    EXPECT_EQ(build(D::I_ANGEBOTSBLATT, QStringLiteral("NO SUCH UNIT"), 0), nullptr);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(SparePartsSheetTest, OfferShowsItsRealPageCount) {
    ReportDocument& d = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 11);
    const int pages = d.pageCount();
    EXPECT_EQ(d.tableCellText(102, 4, 4), QStringLiteral("14.12.2026  Seite(n): 1 von %1").arg(pages));
    controller.i_spracheflag = 2;
    ReportDocument& english = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 11);
    EXPECT_TRUE(english.tableCellText(102, 4, 4).value_or(QString()).endsWith(
        QStringLiteral(": 1 of %1").arg(english.pageCount())));
    // French sets its colon apart, held to the word by a no-break space.
    controller.i_spracheflag = 3;
    ReportDocument& french = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 11);
    EXPECT_TRUE(french.tableCellText(102, 4, 4).value_or(QString()).endsWith(
        QString::fromUtf8("Page\u00A0: 1 sur %1").arg(french.pageCount())));
    EXPECT_TRUE(french.pageLines().head.contains(QString::fromUtf8("Page\u00A0: #PAGE# sur #PAGES#")))
        << french.pageLines().head.toStdString();
}

// The head of every continued page, read whole: the offer names its number, both name the unit
// and count the pages in the document's language.
TEST_F(SparePartsSheetTest, TheContinuedPagesHeadNamesOfferAndUnitAndCountsThePages) {
    struct Case {
        int16_t language;
        int16_t type;
        QString head;
    };
    const Case cases[] = {
        {1, D::I_ANGEBOTSBLATT,
         QString::fromUtf8(
             "Angebots-Nr: E-17   Hochleistungsluftkühler VELGO QX E1-01B\tSeite(n): #PAGE# von #PAGES#")},
        {1, D::I_GERAETEBLATT,
         QString::fromUtf8("Hochleistungsluftkühler VELGO QX E1-01B\tSeite(n): #PAGE# von #PAGES#")},
        {3, D::I_ANGEBOTSBLATT,
         QString::fromUtf8("N° d'offre\u00A0: E-17   Refroidisseur d'air haute performance VELGO QX E1-01B"
                           "\tPage\u00A0: #PAGE# sur #PAGES#")},
    };
    for (const Case& c : cases) {
        controller.i_spracheflag = c.language;
        ReportDocument& d = doc(c.type, QStringLiteral("QX E1-01B"), 11);
        EXPECT_EQ(d.pageLines().head.toStdString(), c.head.toStdString()) << c.language << "/" << c.type;
        EXPECT_EQ(d.pageLines().foot, QStringLiteral("Frost GmbH"));
    }
}

TEST_F(SparePartsSheetTest, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo: one PDF page per page, no part torn between
    // two pages, a box to tick beside every priced part. FRIMO_PAGES_DIR keeps the PDFs and a
    // picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    controller.i_spracheflag = 2;
    Cls_Envirement& envt = controller.Envirement();
    envt.WertCheckLogo = QStringLiteral("1");
    envt.WertLogoPfad = QStringLiteral("\\Bilder\\logo.png");
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        FrmDatenblatt* window = build(type, QStringLiteral("QX E1-01B"), 11);
        ASSERT_NE(window, nullptr);
        ReportDocument& d = window->document();
        const QString name = type == D::I_GERAETEBLATT ? QStringLiteral("spareparts_sheet")
                                                       : QStringLiteral("spareparts_offer");
        const QString pdf = pdfpages::exportThroughWindow(*window, folder, name);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(pdfpages::pageCount(pdf), d.pageCount()) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(d, folder, name), d.pageCount());
        }
        if (type != D::I_ANGEBOTSBLATT) continue;
        // Each part: its name row (two cells) and its article row (four) on one page, a box to tick
        // beside the article.
        int parts = 0;
        int nameRow = 0;
        for (int id = 200; d.tableExists(id); ++id) {
            const auto size = d.tableSize(id);
            if (size->second == 2) nameRow = id;
            if (size->second != 4 || d.tableCellText(id, 1, 1) != controller.LoadString(3011) + ":") continue;
            ++parts;
            EXPECT_EQ(d.tableCellText(id, 1, 4), QString(QChar(0x2610))) << id;
            ASSERT_NE(nameRow, 0);
            EXPECT_EQ(d.pageOfPosition(*d.tableCellStart(nameRow, 1, 1)),
                      d.pageOfPosition(*d.tableCellStart(id, 1, 1)))
                << "part of table " << id << " on two pages";
        }
        EXPECT_GT(parts, 5);
        EXPECT_GT(d.pageCount(), 1);
        // The page the list runs onto has the head; every page the foot line.
        EXPECT_TRUE(d.pageContinues(2));
        EXPECT_TRUE(d.pageLines().head.contains(QStringLiteral("QX E1-01B")));
        EXPECT_EQ(d.pageLines().foot, QStringLiteral("Frost GmbH"));
    }
}

// What the user types into the head fields starts the next document.
TEST_F(SparePartsSheetTest, EditedHeadFieldsReachTheNextDocument) {
    FrmDatenblatt* first = build(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    ASSERT_NE(first, nullptr);
    ReportDocument& d = first->document();
    ASSERT_TRUE(d.setCurrentField(10));
    ASSERT_TRUE(d.setFieldText(QStringLiteral("Eisfabrik Süd")));
    ASSERT_TRUE(d.setCurrentField(21));
    ASSERT_TRUE(d.setFieldText(QStringLiteral("Raum 4")));
    first->close();
    EXPECT_EQ(controller.Envirement().WertAn, QStringLiteral("Eisfabrik Süd"));
    ReportDocument& sheet = doc(D::I_GERAETEBLATT, QStringLiteral("QX 1-01A"), 0);
    EXPECT_EQ(sheet.tableCellText(103, 2, 2), QStringLiteral("Raum 4"));
    ReportDocument& next = doc(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0);
    EXPECT_EQ(next.tableCellText(102, 1, 2), QStringLiteral("Eisfabrik Süd"));
}

TEST_F(SparePartsSheetTest, MissingTemplateGivesAMessageAndNoWindow) {
    QTemporaryDir folder;
    frimo::setProgramFolder(folder.path());
    MessageBoxRecorder boxes;
    EXPECT_EQ(build(D::I_ANGEBOTSBLATT, QStringLiteral("QX 1-01A"), 0), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.front().text.contains(QStringLiteral("ErsatzAngebot.tx")));
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_TRUE(FrmDatenblatt::openReportWindows().empty());
}

TEST_F(SparePartsSheetTest, FillerBeforeTheClosingBlock) {
    const struct {
        int next;
        int rows; // 0: no filler
    } cases[] = {{243, 0}, {244, 9}, {250, 3}, {252, 1}, {253, 0}};
    for (const auto& c : cases) {
        Cls_ErsatztReport writer;
        writer.AppControler = &controller;
        SparePartsSheetAccess access(writer);
        FrmDatenblatt window;
        window.AppControler = &controller;
        access.startOffer(window);
        while (access.next() < c.next)
            ASSERT_TRUE(access.append(1, 1));
        access.fill();
        ReportDocument& d = window.document();
        if (c.rows == 0) {
            EXPECT_FALSE(d.tableExists(c.next)) << c.next;
            EXPECT_EQ(access.current(), c.next - 1);
            continue;
        }
        ASSERT_TRUE(d.tableExists(c.next)) << c.next;
        EXPECT_EQ(access.current(), c.next);
        EXPECT_TRUE(d.tableCellText(c.next, c.rows, 3).has_value()) << c.next;
        EXPECT_FALSE(d.tableCellText(c.next, c.rows + 1, 1).has_value()) << c.next;
        // It stands before the closing block.
        EXPECT_LT(*d.tableCellStart(c.next, 1, 1), *d.tableCellStart(107, 1, 1));
    }
}

// The spare-part report helper: unit families by initial, condensers and dry coolers included.
TEST_F(SparePartsSheetTest, ReportHelperFamilies) {
    const struct {
        const char* bez;
        const char* family; // nullptr: unchanged
    } cases[] = {{"QX 1-01A", "Hochleistungsluftkühler VELGO"},
                 {"wj 2", "Hochleistungsluftkühler VELGO"},
                 {"JQ 1", "Deckenluftkühler VELGO"},
                 {"VQ 1", "Flachluftkühler VELGO"},
                 {"ZJ 1", "Schockfroster VELGO"},
                 {"UXU 1", "Permanentluftkühler VELGO"},
                 {"IX 1", "Industrieluftkühler VELGO"},
                 {"CQV 2", "Axial-Verflüssiger VELGO"},
                 {"yqh 1", "Axial-Verflüssiger VELGO"},
                 {"NQV 2", "Axial-Verflüssiger VELGO"},
                 {"gqv 2", "Rückkühler VELGO"},
                 {"XY 1", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        Cls_ErsatzReportData data{QString::fromUtf8(c.bez), QStringLiteral("vorher")};
        Cls_ErsatzReportHelper::KuehlerBez(data, controller);
        EXPECT_EQ(data.s_KuehlerBez, c.family ? QString::fromUtf8(c.family) : QStringLiteral("vorher"))
            << c.bez;
    }
    // The sheet writer's own family text: every air cooler one text, condensers by "G".
    EXPECT_EQ(report.KuehlerBez(QStringLiteral("gQV")), QStringLiteral("Rückkühler VELGO"));
    EXPECT_EQ(report.KuehlerBez(QStringLiteral("CQV")), QStringLiteral("Axial-Verflüssiger VELGO"));
}

// A condenser or dry cooler is named by the product line of its series, not by its type's first
// letter: the container dry coolers begin with C as the condensers do.
TEST_F(SparePartsSheetTest, TheUnitIsNamedByTheProductLineOfItsSeries) {
    const struct {
        const char* bez;
        int16_t language;
        const char* family;
    } cases[] = {
        {"GQV 2-01D", D::I_Sp_D, "Rückkühler VELGO"},
        {"CGQV 4-03D", D::I_Sp_D, "Rückkühler VELGO"},
        {"CGQV 4-03D", D::I_Sp_R, "Драйкулер VELGO"},
        {"CGQV 4-03D", D::I_Sp_E, "Dry cooler VELGO"},
        {"CQV 2-01D", D::I_Sp_D, "Axial-Verflüssiger VELGO"},
        {"CCQV 4-03D", D::I_Sp_D, "Axial-Verflüssiger VELGO"},
        {"NQV 2-01D", D::I_Sp_D, "Axial-Verflüssiger VELGO"},
    };
    for (const auto& c : cases)
        for (const int16_t type : {D::I_ANGEBOTSBLATT, D::I_GERAETEBLATT}) {
            controller.i_spracheflag = c.language;
            ReportDocument& d = doc(type, QString::fromUtf8(c.bez), 0, D::I_RKL);
            EXPECT_EQ(d.tableCellText(104, 3, 1).value_or(QString()),
                      QString::fromUtf8(c.family) + QLatin1Char(' ') + QString::fromUtf8(c.bez))
                << c.bez << " " << c.language << " " << type;
        }
}

// A table appended behind the last cell of a table stands after it, never inside it.
TEST(SparePartsDocumentTest, TableAppendedBehindTheLastCellStandsAfterIt) {
    frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
    ReportDocument d;
    ASSERT_TRUE(d.loadFile(D().S_ERSATZTEILANGEBOT)) << d.lastError().toStdString();
    ASSERT_TRUE(d.setTableCellText(106, 1, 1, QStringLiteral(" ")));
    d.setSelectionStart(*d.tableCellStart(106, 1, 1)); // behind the " " of the anchor cell
    EXPECT_FALSE(d.tableInsertable());
    ASSERT_TRUE(d.insertTable(1, 3, 200));
    EXPECT_GT(*d.tableCellStart(200, 1, 1), *d.tableCellStart(106, 1, 1));
    EXPECT_LT(*d.tableCellStart(200, 1, 3), *d.tableCellStart(107, 1, 1));
    EXPECT_EQ(d.tableCellText(106, 1, 1), QStringLiteral(" "));
    ASSERT_TRUE(d.insertTableAfter(200, 1, 1, 201));
    EXPECT_GT(*d.tableCellStart(201, 1, 1), *d.tableCellStart(200, 1, 3));
    EXPECT_LT(*d.tableCellStart(201, 1, 1), *d.tableCellStart(107, 1, 1));
}

} // namespace
