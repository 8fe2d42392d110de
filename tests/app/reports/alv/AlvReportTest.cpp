// The condenser data sheet and offer of one circuit on the demo catalogue, made as the user
// makes them (search, chosen row, accessories dialog, its document buttons): documents compared
// field by field with golden files, the body's texts, and the faults mended on the way (a
// discount factor of 1 written otherwise, a price that is no number, an offer without a
// dialog total, earlier report windows closed, page 2 after a real page break).

#include "AlvWindowFixture.h"
#include "ChoiceOfRow.h"
#include "LanguageCheck.h"
#include "PageOfField.h"
#include "PdfPages.h"
#include "ShadowTables.h"
#include "UnitLabels.h"

#include "reports/alv/Cls_AlvReport.h"
#include "reports/alv/Cls_AlvReportHelper.h"

#include "ReportPdf.h"

#include "AnswerFile.h"
#include "ChoiceOfRow.h"
#include "core/ReportWindow.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

using D = Cls_Definitions;

/// The condenser report as registered, keeping what it could not fill when it goes.
class KeepingReport : public Cls_AlvReport {
public:
    static inline QStringList missing, pictures;
    ~KeepingReport() override {
        missing = helper().missingFields();
        pictures = missingPictures();
    }
};

const std::initializer_list<int> kTables = {-32768, -32765, -32764, -32766, 31, 21, 51, 52,
                                            53,     54,     55,     56,     57, 58, 59, 60};

class AlvReport : public AlvDocuments {
protected:
    void SetUp() override {
        AlvDocuments::SetUp();
        frimo::components().lineReport[D::I_VFL] = [] { return std::make_unique<KeepingReport>(); };
        KeepingReport::missing.clear();
        KeepingReport::pictures.clear();
    }
    void TearDown() override {
        frimo::registerAlvReports();
        AlvDocuments::TearDown();
    }
    /// The search, the demo unit chosen, its accessories dialog open.
    void ready() {
        search();
        ASSERT_TRUE(choose("CQV 2-02D")) << messages().join(" | ").toStdString();
        controller->UserData().setSchallentf(10);
        openDialog();
    }
    static QString fieldText(ReportDocument& doc, const QString& name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == name) {
                doc.setCurrentField(id);
                return doc.fieldText();
            }
        return QStringLiteral("<none>");
    }
};

TEST_F(AlvReport, DocumentsMatchTheirGoldenDumps) {
    struct Case {
        const char* name;
        bool offer;
        int options; ///< 0 none, 1 feet, 3 feet, receiver and corrosion protection
        const char* currency;
        const char* discount;
        const char* tax;
        int16_t language = D::I_Sp_D;
    };
    const Case cases[] = {
        {"sheet_no_options", false, 0, "EUR", "1", ""},
        {"sheet_options", false, 3, "EUR", "1", ""},
        {"offer_countvar1", true, 0, "EUR", "1", "0,19"},
        {"offer_countvar2", true, 1, "EUR", "1", ""},
        {"offer_countvar4_discount", true, 3, "EUR", "0,75", "0,19"},
        {"offer_countvar2_no_currency", true, 1, "", "0,75", "0,19"},
        {"offer_english", true, 1, "EUR", "0,95", "0,19", D::I_Sp_E},
        {"sheet_english", false, 0, "EUR", "1", "", D::I_Sp_E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (controller->i_spracheflag != c.language) open(c.language);
        ready();
        // The search takes the stored price settings; the case's come after it.
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QLatin1String(c.tax));
        if (c.options >= 1) chooseEntry("check_Fuss", "Combo_fuesse");
        if (c.options >= 3) {
            chooseEntry("check_Samm", "Combo_rb300");
            chooseEntry("check_KorrSchu", "Combo_korros");
        }
        ReportDocument* doc = document(c.offer);
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        EXPECT_TRUE(KeepingReport::missing.isEmpty()) << KeepingReport::missing.join(", ").toStdString();
        EXPECT_TRUE(KeepingReport::pictures.isEmpty()) << KeepingReport::pictures.join(", ").toStdString();
        docdump::expectGolden(QLatin1String(c.name), docdump::dump(*doc, kTables));
        // The offer's page indication names the pages it has; page 2 begins a page of its own.
        if (c.offer) {
            const int pages = doc->pageCount();
            EXPECT_EQ(pages, c.options >= 1 ? 2 : 1);
            EXPECT_EQ(fieldText(*doc, "WSeite"), text(c.options >= 1 ? 2159 : 2158));
        }
        // The two views and the certification mark.
        EXPECT_EQ(int(doc->pictures().size()), 3);
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(exportPdf(*doc, QDir(folder).filePath(QLatin1String(c.name) + ".pdf")));
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

// After a document of one circuit the window offers new values, accessories, the documents and the
// type selection again; the search waits for new values.
TEST_F(AlvReport, AfterADocumentTheMenusOfferTheNextSteps) {
    ready();
    ASSERT_NE(document(false), nullptr) << messages().join(" | ").toStdString();
    for (const char* entry : {"mnu_2", "mnu_Datenblatt", "mnu_neuewerte", "mnu_zubehoer"})
        EXPECT_TRUE(window->menuAction(entry)->isEnabled()) << entry;
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

TEST_F(AlvReport, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo and the company lines: one PDF page per page.
    // FRIMO_PAGES_DIR keeps the PDFs and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    open(D::I_Sp_E);
    for (const bool offer : {false, true}) {
        ready();
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.WertCheckLogo = QStringLiteral("1");
        e.WertLogoPfad = QString();
        chooseEntry("check_Fuss", "Combo_fuesse");
        chooseEntry("check_Samm", "Combo_rb300");
        chooseEntry("check_KorrSchu", "Combo_korros");
        ASSERT_NE(document(offer), nullptr) << messages().join(" | ").toStdString();
        FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
        const QString name = offer ? QStringLiteral("alv_offer") : QStringLiteral("alv_sheet");
        const QString pdf = pdfpages::exportThroughWindow(*form, folder, name);
        ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount()) << name.toStdString();
        // Page 1 of the offer is just full: the blank lines after it print no empty page before
        // the page of variants and accessories.
        EXPECT_EQ(form->document().pageCount(), offer ? 2 : 1) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(form->document(), folder, name), form->document().pageCount());
        }
        // Page 2 (tables 51 to 60): its head as wide as the page's text and the list below it.
        if (offer) pagecheck::expectVariantsPageHead(form->document(), {51, 53, 54, 60}, 2, 2);
    }
}

TEST_F(AlvReport, CertifiedUnitShowsItsMarkAndTablesEndAtOneEdge) {
    ready();
    ReportDocument* doc = document(false);
    ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(doc->tableCellAttribute(-32765, 1, 1, ReportDocument::CellWidth), 500.0);
    EXPECT_EQ(doc->tableCellAttribute(-32765, 1, 2, ReportDocument::CellWidth), 9300.0);
    // Every table after the design data ends where the technical data's sixth cell ends, which
    // is a fifth of the page wide.
    auto rightEdge = [doc](int table, int row) {
        double x = 0;
        for (int c = 1; c <= doc->tableSize(table)->second; ++c)
            x += doc->tableCellAttribute(table, row, c, ReportDocument::CellWidth).value_or(0);
        return x;
    };
    const double edge = rightEdge(31, 1);
    EXPECT_NEAR(*doc->tableCellAttribute(31, 1, 6, ReportDocument::CellWidth), 0.204 * doc->pageWidth(), 1.0);
    const std::vector<int> tables = doc->tableIds();
    auto start = std::find(tables.begin(), tables.end(), -32766);
    ASSERT_NE(start, tables.end());
    int aligned = 0;
    for (auto it = start + 1; it != tables.end(); ++it)
        for (int r = 1; r <= doc->tableSize(*it)->first; ++r, ++aligned)
            EXPECT_NEAR(rightEdge(*it, r), edge, 1.0) << "table " << *it << " row " << r;
    EXPECT_GT(aligned, 10);
}

// A discount factor written "1,0" is no discount: the total line of page 2 says so too.
TEST_F(AlvReport, DiscountFactorOfOneInAnyWritingIsNoDiscount) {
    ready();
    Cls_Envirement& e = controller->Envirement();
    e.setRabattFaktor(QStringLiteral("1,0"));
    e.setSteuer(QStringLiteral("MwSt."));
    e.setSteuerFaktor(QString());
    chooseEntry("check_Fuss", "Combo_fuesse");
    ReportDocument* doc = document(true);
    ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(doc->tableCellText(60, 2, 3), " ");
    EXPECT_EQ(fieldText(*doc, "GesamtPreisRabatt"), text(1084) + " MwSt.");
}

// A price that is no number stops the request before anything is made.
TEST_F(AlvReport, PriceThatIsNoNumberMakesNoDocument) {
    ready();
    chooseEntry("check_Fuss", "Combo_fuesse");
    auto model = dialog->getVarZubSetLv();
    model->setValuePreis(Cls_VarZubSetLv::i_Fuss, model->getSelectedValueId(Cls_VarZubSetLv::i_Fuss), "12x");
    const auto before = controller->reportData(D::I_VFL);
    EXPECT_EQ(document(true), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains("12x")) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(controller->reportData(D::I_VFL), before);
}

// Without a total from the dialog the offer prices the unit at its row's price, and the
// supplement list has no total line.
TEST_F(AlvReport, OfferWithoutDialogTotalPricesTheRow) {
    search();
    ASSERT_TRUE(choose("CQV 2-02D"));
    const double price = window->currentRowValue("preis").toDouble();
    ASSERT_GT(price, 0);
    Cls_AlvReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    const UnitChoice choice = window->rowChoice();
    ReportWindow::defaultInstance().SetReportTypId(D::I_ANGEBOTSBLATT);
    ASSERT_TRUE(report.DatenBlattAusfuellen(choice, D::I_ANGEBOTSBLATT))
        << messages().join(" | ").toStdString();
    ReportDocument& doc = report.window()->document();
    const QString money = frimo::formatNumber(price, "###,##0.00", controller->GetEnvt().separators());
    EXPECT_EQ(fieldText(doc, "WGeraetePreis1"), money);
    EXPECT_EQ(fieldText(doc, "WGesamtPreis1"), money);
    EXPECT_EQ(fieldText(doc, "WZubehoerPreis1"), " - ");
}

// A new document leaves the report windows already open as they are.
TEST_F(AlvReport, EarlierReportWindowsStayOpen) {
    ready();
    ASSERT_NE(document(false), nullptr);
    openDialog();
    ASSERT_NE(document(true), nullptr);
    EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), 2u);
}

// The data sheet's foot refers to the variants and accessories from the first one chosen on.
TEST_F(AlvReport, TheSheetNamesItsOptionsFromTheFirstOne) {
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        ready();
        if (chosen) chooseEntry("check_Fuss", "Combo_fuesse");
        ASSERT_NE(document(false), nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(record()->s_VarZubehoer, chosen ? controller->LoadString(3072) : QString());
    }
}

TEST_F(AlvReport, RecordKeptForTheCaller) {
    ready();
    chooseEntry("check_KorrSchu", "Combo_korros");
    ASSERT_NE(document(true), nullptr) << messages().join(" | ").toStdString();
    const auto d = record();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->s_GeraeteArtNr, "6110210");
    EXPECT_GE(d->i_VerDampfID, 1);
    EXPECT_TRUE(d->AlvSet);
    // The corrosion protection is named with its text in the caller's answer.
    const QStringList answered =
        frimo::answer::accessoryLines(*controller, testchoice::ofWindow(*controller, D::I_VFL));
    const QStringList protection = answered.filter("A_Korrosionsschutz:=");
    ASSERT_EQ(protection.size(), 1) << answered.join(" | ").toStdString();
    EXPECT_TRUE(protection[0].endsWith(
        "/" + dialog->getVarZubSetLv()->getValueBez(
                  Cls_VarZubSetLv::i_KorrSchu,
                  dialog->getVarZubSetLv()->getSelectedValueId(Cls_VarZubSetLv::i_KorrSchu))))
        << protection[0].toStdString();
}

// The body's texts that the demo unit does not show.
TEST_F(AlvReport, ConnectionsNotesAndDimensions) {
    Cls_AlvReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    const QString mm = controller->LoadUnit("#2#");
    auto set = std::make_shared<CLS_AlvSet>();
    AlvItem item = CLS_AlvSet::placeholder();
    item.typ = QStringLiteral("CQV 2-02D");
    set->addItem(item);
    set->setTceff(QVector<float>(8, 40.0f), 1, false);
    set->setEing({22, 0, 0, 0, 0, 0, 0, 0}, 1);
    set->setEingAnz({2, 0, 0, 0, 0, 0, 0, 0}, 1);
    set->setAusg({28, 0, 0, 0, 0, 0, 0, 0}, 1);
    set->setAusgAnz({1, 0, 0, 0, 0, 0, 0, 0}, 1);
    Cls_AlvReportdata d;
    d.AlvSet = set;
    d.i_VerDampfID = 1;
    // No connection in the catalogue: circuit 1's two inlets; both texts marked.
    d.d_AnschlussEin = -1;
    d.d_AnschlussAUS = -1;
    auto c = report.connectionTexts(d);
    EXPECT_EQ(c.inlet, "2x22* ");
    EXPECT_EQ(c.outlet, "28* ");
    // The catalogue's size wins, the mark stays.
    d.d_AnschlussEin = 35;
    d.s_AnschlussEin = "35";
    c = report.connectionTexts(d);
    EXPECT_EQ(c.inlet, "35* ");
    // Stainless tubes with ammonia and two inlets: both notes, one under the other.
    d.s_MatRohr = "V4A ";
    d.s_Kaeltem = "R717";
    EXPECT_EQ(report.connectionNote(d, true), text(3092) + "\r\n" + text(3315));
    EXPECT_EQ(report.connectionNote(d, false), text(3092));
    d.s_Kaeltem = "R404A";
    EXPECT_EQ(report.connectionNote(d, false), "");
    // End dimensions: a line break after all four, none after fewer.
    d.i_MassE1 = 1350;
    d.i_MassE3 = 2300;
    // The line begins with its first letter; a dimension keeps its letter and unit on its line.
    EXPECT_EQ(report.endDimensionText(d),
              "E1\u00A0=\u00A01350\u00A0" + mm + "; E3\u00A0=\u00A02300\u00A0" + mm);
    d.i_MassE2 = 500;
    d.i_MassE4 = 600;
    EXPECT_TRUE(report.endDimensionText(d).endsWith("600\u00A0" + mm + "\r\n"));
    // Materials.
    EXPECT_EQ(report.GetMaterialText("AlMg3"), text(3326));
    EXPECT_EQ(report.GetMaterialText("alb"), "");
}

} // namespace

namespace {

TEST_F(AlvReport, Screenshots) {
    // Pictures of the report windows to look at, written only when a folder is given.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    const struct {
        const char* name;
        bool offer;
        int16_t language;
    } shots[] = {{"alv_sheet_de", false, D::I_Sp_D},
                 {"alv_offer_de", true, D::I_Sp_D},
                 {"alv_offer_en", true, D::I_Sp_E}};
    for (const auto& shot : shots) {
        open(shot.language);
        ready();
        chooseEntry("check_Fuss", "Combo_fuesse");
        ASSERT_NE(document(shot.offer), nullptr) << messages().join(" | ").toStdString();
        FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
        form->resize(1000, 900);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(folder + "/" + shot.name + ".png")) << shot.name;
        EXPECT_TRUE(window->grab().save(folder + "/" + shot.name + "_window.png")) << shot.name;
    }
}

// The data sheet and the offer, made from the same duty searched in SI and in US units: every
// value stands in the unit its label names (the altitude, kept in metres, too).
TEST_F(AlvReport, EveryValueIsInTheUnitOfItsLabel) {
    const std::vector<unitlabels::Pair> pairs = {{"WVL1", "WVLstg"},
                                                 {"WLE1", "WLEintritt"},
                                                 {"WVT1", "WVerTemp"},
                                                 {"WHT1", "WHT"},
                                                 {"WVTeff1", "WeffVTemp"},
                                                 {"WStrX1", "WX"},
                                                 {"WVL2", "WVLstg"},
                                                 {"WLE2", "WLEintritt"},
                                                 {"WVT2", "WVerTemp"},
                                                 {"WHT2", "WHT"},
                                                 {"WVTeff2", "WeffVTemp"},
                                                 {"WStrX2", "WX"},
                                                 {"WLStrom1", "M1_V"},
                                                 {"WLStrom2", "M1_V"},
                                                 {"WLAbstd", "M1_LA"},
                                                 {"WFlaeche", "M1_Fl"},
                                                 {"WRInhalt", "M1_Inh"},
                                                 {"WFDurchm", "M2_mm"},
                                                 {"TMin", "M2_oC"},
                                                 {"TMax", "M2_oC"},
                                                 {"WBDrZa1", "M2_min-1"},
                                                 {"WBDrZa2", "M2_min-1"},
                                                 {"MDrZa1", "M3_min-1"},
                                                 {"MDrZa2", "M3_min-1"},
                                                 {"WBLstg1", "M1_Watt"},
                                                 {"WBLstg2", "M1_Watt"},
                                                 {"WMLstg1", "M2_Watt"},
                                                 {"WMLstg2", "M2_Watt"},
                                                 {"WBStauf1", "M1_A"},
                                                 {"WBStauf2", "M1_A"},
                                                 {"WMStauf1", "M2_A"},
                                                 {"WMStauf2", "M2_A"},
                                                 {"WSchallstg1", "M1_dBA"},
                                                 {"WSchallstg2", "M1_dBA"},
                                                 {"WLpa1", "M2_dBA"},
                                                 {"WLpa2", "M2_dBA"},
                                                 {"Lpa", "Lpa"},
                                                 {"WAnschE", "M1_Rohr"},
                                                 {"WAnschA", "M2_Rohr"},
                                                 {"WNGew", "M1_Gew"},
                                                 {"WBGew", "M2_Gew"},
                                                 {"WHoehe", "M1_H"},
                                                 {"WH", "WH"},
                                                 {"WB", "WB"},
                                                 {"WT", "WT"},
                                                 {"WL", "WL"},
                                                 {"WF", "WF"},
                                                 {"WA", "WA"},
                                                 {"WW", "WW"},
                                                 {"WHv", "WHv"},
                                                 {"GeraeteMasse", "GeraeteMasse"},
                                                 {"PackMasse", "PackMasse"}};
    for (const bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "offer" : "data sheet");
        QMap<QString, QString> shown[2];
        for (const int16_t system : {int16_t(1), int16_t(2)}) {
            // Altitude and sound distance before the search: both enter the rating.
            controller->UserData().setSchallentf(10);
            controller->UserData().levelALV = 1000;
            search(1, "60", system);
            ASSERT_TRUE(choose("CQV 2-02D")) << messages().join(" | ").toStdString();
            openDialog();
            ReportDocument* doc = document(offer);
            ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
            shown[system - 1] = unitlabels::fields(*doc);
            if (system == 2)
                docdump::expectGolden(QLatin1String(offer ? "offer_us_units" : "sheet_us_units"),
                                      docdump::dump(*doc, kTables));
            // FRIMO_PDF_DIR=folder keeps the US documents to look at.
            if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR");
                system == 2 && !folder.isEmpty()) {
                EXPECT_TRUE(exportPdf(
                    *doc, QDir(folder).filePath(QStringLiteral("condenser_us_%1.pdf")
                                                    .arg(QLatin1String(offer ? "offer" : "sheet")))));
            }
            for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
                form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        controller->Envirement().setUnitsystemID(1);
        EXPECT_EQ(shown[1].value("M1_H").trimmed(), "ft");
        // The same duty typed in either system rates the same point: equal within print rounding.
        unitlabels::expectValuesInTheirLabelsUnits(shown[0], shown[1], pairs,
                                                   controller->Envirement().getUnitTable());
    }
}

// A unit whose fan runs at two speeds (its fan given a second speed here; another shown row
// made the unit at that speed): point 2 fills its own column, and searched in SI and in US
// units each of its values stands in the unit its label names.
// The duty beside tceff is grouped as the window groups it, held to its unit by a no-break
// space, and "Btu/h" is never parted by a line break (the French offer's narrow cell broke it
// after its slash: "(à 204729 Btu/ h)"); data sheet and offer, SI and US, German and French.
TEST_F(AlvReport, TheDutyBesideTceffIsGroupedAndKeptWholeWithItsUnit) {
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_F})
        for (const int16_t system : {int16_t(1), int16_t(2)})
            for (const bool offer : {false, true}) {
                SCOPED_TRACE(QString("language %1, system %2, %3")
                                 .arg(language)
                                 .arg(system)
                                 .arg(offer ? "offer" : "sheet")
                                 .toStdString());
                ASSERT_NO_FATAL_FAILURE(open(language));
                ASSERT_NO_FATAL_FAILURE(search(1, "60", system));
                ASSERT_TRUE(choose("CQV 2-02D")) << messages().join(" | ").toStdString();
                ASSERT_NO_FATAL_FAILURE(openDialog());
                ReportDocument* doc = document(offer);
                ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
                // As the window shows the duty: grouped, with the unit's decimals.
                const frimo::Separators seps = controller->Envirement().separators();
                // The duty as the search typed it: one decimal.
                const double shown = std::round(controller->LoadUnitVal(60.0, 8).toDouble() * 10) / 10;
                const QString pattern =
                    system == 2 ? QStringLiteral("###,##0") : QStringLiteral("###,##0.00");
                const QString unit = system == 2 ? QStringLiteral("Btu/h") : QStringLiteral("kW");
                QString cell = unitlabels::fields(*doc).value(QStringLiteral("WVTeff1"));
                cell.remove(QChar(0x2060)); // joins, drawn as nothing
                const QString expected = QStringLiteral("(") + text(2177) + QStringLiteral(" ") +
                                         frimo::formatNumber(shown, pattern, seps) + QChar(0x00A0) + unit +
                                         QStringLiteral(")");
                if (system == 2) {
                    EXPECT_TRUE(cell.endsWith(expected))
                        << cell.toStdString() << " / " << expected.toStdString();
                } else {
                    EXPECT_TRUE(cell.endsWith(QStringLiteral("(") + text(2177) + QStringLiteral(" ") +
                                              frimo::formatNumber(60, pattern, seps) + QChar(0x00A0) + unit +
                                              QStringLiteral(")")))
                        << cell.toStdString();
                }
                // Wherever the document names the unit, it stands on one line.
                int found = 0;
                for (QTextCursor at = doc->document()->find(QStringLiteral("Btu/")); !at.isNull();
                     at = doc->document()->find(QStringLiteral("Btu/"), at)) {
                    ++found;
                    int end = at.selectionEnd();
                    while (doc->document()->characterAt(end) == QChar(0x2060))
                        ++end;
                    EXPECT_DOUBLE_EQ(doc->characterRect(at.selectionStart()).top(),
                                     doc->characterRect(end).top())
                        << "Btu/h broken at " << at.selectionStart();
                }
                EXPECT_EQ(found > 0, system == 2);
                for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
                    form->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
}

// The one-circuit documents under US units: the capacity as the window shows its total
// (grouped, the unit's decimals: it printed "204898,58") and the connections in inches with
// their label, as the documents of several circuits give them (they stood in mm); SI as before.
TEST_F(AlvReport, UnderUsUnitsTheCapacityIsGroupedAndTheConnectionsAreInInches) {
    for (const int16_t system : {int16_t(1), int16_t(2)})
        for (const bool offer : {false, true}) {
            SCOPED_TRACE(QString("system %1, %2").arg(system).arg(offer ? "offer" : "sheet").toStdString());
            ASSERT_NO_FATAL_FAILURE(open(D::I_Sp_D));
            ASSERT_NO_FATAL_FAILURE(search(1, "60", system));
            ASSERT_TRUE(choose("CQV 2-02D")) << messages().join(" | ").toStdString();
            ASSERT_NO_FATAL_FAILURE(openDialog());
            ReportDocument* doc = document(offer);
            ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
            const QMap<QString, QString> shown = unitlabels::fields(*doc);
            const bool us = system == 2;
            const QRegularExpression capacity(us ? QStringLiteral(R"(^\d{1,3}(\.\d{3})+$)")
                                                 : QStringLiteral(R"(^\d{1,3},\d{2}$)"));
            EXPECT_TRUE(capacity.match(shown.value("WVL1")).hasMatch()) << shown.value("WVL1").toStdString();
            // The catalogue's 35 and 28 mm.
            EXPECT_EQ(shown.value("WAnschE"), us ? QStringLiteral("1,38 ") : QStringLiteral("35 "));
            EXPECT_EQ(shown.value("WAnschA"), us ? QStringLiteral("1,10 ") : QStringLiteral("28 "));
            for (const char* label : {"M1_Rohr", "M2_Rohr"})
                EXPECT_EQ(shown.value(label), us ? QStringLiteral("in") : QStringLiteral("mm")) << label;
            for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
                form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

TEST_F(AlvReport, TheSecondSpeedFillsItsOwnColumnInEveryUnitSystem) {
    const std::vector<unitlabels::Pair> pairs = {
        {"WVL2", "WVLstg"},   {"WLE2", "WLEintritt"},    {"WVT2", "WVerTemp"},
        {"WHT2", "WHT"},      {"WVTeff2", "WeffVTemp"},  {"WStrX2", "WX"},
        {"WLStrom2", "M1_V"}, {"WSchallstg2", "M1_dBA"}, {"WLpa2", "M2_dBA"}};
    const QString unit = QStringLiteral("CQV 2-02D");
    QMap<QString, QString> shown[2];
    QString otherTyp; // the row made the unit's second speed, as the SI search showed it
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(::testing::Message() << "units " << system);
        search(1, "60", system);
        auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
        ASSERT_NE(model, nullptr);
        RecordSet& rows = model->recordSet();
        const int typ = rows.fieldIndex("typ"), mode = rows.fieldIndex("Betriebsart"),
                  x = rows.fieldIndex("x");
        int chosenRow = -1, chosen = -1, other = -1;
        for (int r = 0; r < model->rowCount(); ++r) {
            const int i = model->rowIndex(r);
            const QString t = rows.rowValue(i, typ).toString();
            if (t == unit) {
                if (chosen < 0) {
                    chosen = i;
                    chosenRow = r;
                }
            } else if (other < 0 && (system == 1 || t == otherTyp)) {
                other = i;
            }
        }
        ASSERT_GE(chosen, 0);
        ASSERT_GE(other, 0);
        if (system == 1) otherTyp = rows.rowValue(other, typ).toString();
        ASSERT_EQ(rows.rowValue(chosen, mode).toString(), "Dreieck");
        rows.setRowValue(other, typ, unit);
        rows.setRowValue(other, x, rows.rowValue(chosen, x));
        rows.setRowValue(other, mode, QStringLiteral("Stern"));
        window->DataGrid1()->setCurrentIndex(model->index(chosenRow, 0));
        ShadowTables db({"VELGO_LK_VENT"});
        db.exec("UPDATE temp.VELGO_LK_VENT SET ANZ_DREH = 2, BETR_DREH2 = 'Stern' WHERE ARTNR = 'L800D'");
        openDialog();
        ReportDocument* doc = document(false);
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(fieldText(*doc, "WBArt1").trimmed(), "Dreieck");
        EXPECT_EQ(fieldText(*doc, "WBArt2").trimmed(), "Stern");
        shown[system - 1] = unitlabels::fields(*doc);
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    controller->Envirement().setUnitsystemID(1);
    for (const auto& pair : pairs)
        for (const auto& texts : shown)
            EXPECT_FALSE(texts.value(QLatin1String(pair.value)).trimmed().isEmpty()) << pair.value;
    // Point 2 is the other row's, not point 1's again.
    EXPECT_NE(shown[0].value("WVL2"), shown[0].value("WVL1"));
    EXPECT_NE(shown[0].value("WLStrom2").remove(QStringLiteral(" / ")), shown[0].value("WLStrom1"));
    unitlabels::expectValuesInTheirLabelsUnits(shown[0], shown[1], pairs,
                                               controller->Envirement().getUnitTable());
}

// Sheet and offer in every language: no word wider than its table cell (the layout would break it
// inside the word), and (but in German) no German word of the program or the catalogue in their
// fields and cells. FRIMO_PAGES_DIR keeps each as a PDF (alv_sheet_fr.pdf ...) to look at.
TEST_F(AlvReport, SheetAndOfferInEveryLanguageShowNoGermanWordAndNoBrokenWord) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        ASSERT_NO_FATAL_FAILURE(open(language));
        for (const bool offer : {false, true}) {
            ready();
            Cls_Envirement& e = controller->Envirement();
            e.WertCheckLogo = QStringLiteral("1");
            e.WertLogoPfad = QString();
            chooseEntry("check_Fuss", "Combo_fuesse");
            chooseEntry("check_Samm", "Combo_rb300");
            chooseEntry("check_KorrSchu", "Combo_korros");
            ReportDocument* doc = document(offer);
            ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
            FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
            languagecheck::expectReadsInItsLanguage(*form, docdump::dump(*doc, kTables), "alv", offer,
                                                    language, kept);
        }
    }
}

} // namespace
