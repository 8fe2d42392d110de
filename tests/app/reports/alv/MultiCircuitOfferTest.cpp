// The offer of a condenser with several circuits from the condenser window on the demo catalogue
// with the real rating library and the real accessories dialog: the document of 2, 3 and 8
// circuits against golden dumps; the page-2 price block, terms and closing by the number of
// accessory lines; discount and currency settings; the refused data sheet and price box.

#include "AlvWindowFixture.h"
#include "CellFit.h"
#include "ChoiceOfRow.h"
#include "DocumentDump.h"
#include "PdfPages.h"

#include "AnswerFile.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportPdf.h"
#include "reports/alv/AlvReports.h"
#include "reports/alv/CircuitTable.h"
#include "reports/alv/Cls_Alv_2Report.h"

#include "core/LineReport.h"
#include "core/OptionWindow.h"
#include "core/model/GroupedPattern.h"
#include "core/model/NumberFormat.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

class CircuitsOffer : public AlvDocuments {
protected:
    void SetUp() override {
        AlvDocuments::SetUp();
        terms();
    }
    /// The terms of page 2, in another language.
    void terms() {
        Cls_Envirement& e = controller->Envirement();
        e.WertPreisstellung = QStringLiteral("ab Werk");
        e.WertKonditionen = QStringLiteral("30 Tage netto");
        e.WertLieferzeit = QStringLiteral("6 Wochen");
        e.WertAngebotsgueltigkeit = QStringLiteral("3 Monate");
    }
    void reopen(int16_t language) {
        open(language);
        terms();
    }
    /// The accessories dialog of the grid's first row, shown.
    void accessories() {
        window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(0, 0));
        openDialog();
    }
    /// Chooses the first real entry of `count` accessory lists that offer one.
    int chooseAccessories(int count) {
        int chosen = 0;
        for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
            if (chosen == count) break;
            if (!list->isEnabled() || !list->isVisibleTo(dialog) || list->count() < 2 ||
                list->currentIndex() != 0)
                continue;
            if (list->objectName() == QLatin1String("Combo_hz")) continue; // the fan changes the unit's price
            list->setCurrentIndex(1);
            ++chosen;
        }
        return chosen;
    }
    ReportDocument* offer() { return document(true); }
    /// The filler lines at the end of page 1.
    static int fillerLines(ReportDocument& doc) {
        const QString cell = doc.tableCellText(71, 1, 1).value_or(QString());
        return int(cell.count(QStringLiteral(" \n")));
    }
    static int rowsOf(const ReportDocument& doc, int table) {
        const auto size = doc.tableSize(table);
        return size ? size->first : 0;
    }
    static int columnsOf(const ReportDocument& doc, int table) {
        const auto size = doc.tableSize(table);
        return size ? size->second : 0;
    }
    static QString cell(ReportDocument& doc, int table, int row, int column) {
        return doc.tableCellText(table, row, column).value_or(QStringLiteral("<none>"));
    }
    static void keepPdf(ReportDocument& doc, const QString& name) {
        // FRIMO_PDF_DIR=folder keeps the document as a PDF to look at.
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(exportPdf(doc, QDir(folder).filePath(name + QStringLiteral(".pdf"))));
        }
        // FRIMO_PAGES_DIR=folder keeps a picture of every page.
        if (const QString folder = qEnvironmentVariable("FRIMO_PAGES_DIR"); !folder.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(doc, folder, name), doc.pageCount());
        }
    }
    bool shown(int16_t id) const {
        for (const QString& message : messages())
            if (message.startsWith(text(id))) return true;
        return false;
    }
};

const std::initializer_list<int> kOfferTables = {-32768, -32764, 43, 71, 50, 51, 52, 55,
                                                 57,     59,     60, 61, 62, 63, 65};

// Two, three and eight circuits from the window to the document: the circuit table shaped to the
// count, the page text "1 of 2", page 2 with prices and terms, fewer filler lines for more circuits.
TEST_F(CircuitsOffer, TwoThreeAndEightCircuits) {
    const struct {
        int n;
        int fillers;
    } cases[] = {{2, 7}, {3, 6}, {8, 4}}; // the fan table's values stand a cell's gap from their units
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        search(c.n, c.n == 8 ? "8" : "20");
        accessories();
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(rowsOf(*doc, frimo::alv::kCircuitTable),
                  frimo::alv::GetCircuitTableRows(controller->UserData()).rowCount);
        EXPECT_EQ(fillerLines(*doc), c.fillers);
        EXPECT_EQ(doc->marginTop(), 567);
        EXPECT_EQ(doc->marginBottom(), 567);
        docdump::expectGolden(QStringLiteral("offer_%1_circuits").arg(c.n),
                              docdump::dump(*doc, kOfferTables));
        EXPECT_EQ(doc->pageCount(), 2);
        keepPdf(*doc, QStringLiteral("offer_%1_circuits").arg(c.n));
        open(D::I_Sp_D);
        terms();
    }
}

// No accessory and no total: the closing table of three rows; one accessory and the total: the
// list of two rows whose second is the total in bold; three and the total: four rows.
TEST_F(CircuitsOffer, ClosingOrListByTheNumberOfLines) {
    search(2);
    const struct {
        int accessories;
        bool total;
        int lines; // 0: the closing table alone
    } cases[] = {{0, false, 0}, {0, true, 0}, {1, true, 2}, {3, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accessories);
        accessories();
        ASSERT_EQ(chooseAccessories(c.accessories), c.accessories);
        if (!c.total) ctl<QLineEdit>("tf_GesamtPreis")->clear();
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        if (c.lines == 0) {
            EXPECT_EQ(rowsOf(*doc, 61), 3);
            EXPECT_EQ(columnsOf(*doc, 61), 2);
            EXPECT_FALSE(doc->tableExists(63));
            EXPECT_EQ(cell(*doc, 61, 2, 1), "Mit freundlichen Grüßen");
        } else {
            EXPECT_EQ(rowsOf(*doc, 61), 1);
            EXPECT_EQ(rowsOf(*doc, 63), c.lines);
            // The total of the dialog less the unit is what the accessories cost.
            EXPECT_EQ(cell(*doc, 63, c.lines, 4), cell(*doc, 57, 2, 2));
            EXPECT_TRUE(cell(*doc, 63, c.lines, 1).startsWith("Gesamtpreis"));
            EXPECT_EQ(cell(*doc, 65, 2, 1), "Mit freundlichen Grüßen");
        }
        EXPECT_EQ(cell(*doc, 51, 1, 5),
                  text(3007).trimmed() + ": " + text(2160)); // one blank after the colon
        open(D::I_Sp_D);
        terms();
        search(2);
    }
}

// Without a total line the last accessory is an accessory with its own price, not a total.
TEST_F(CircuitsOffer, WithoutATotalTheLastLineKeepsItsPrice) {
    search(2);
    accessories();
    ASSERT_EQ(chooseAccessories(2), 2);
    ctl<QLineEdit>("tf_GesamtPreis")->clear();
    ReportDocument* doc = offer();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(rowsOf(*doc, 63), 2);
    EXPECT_FALSE(cell(*doc, 63, 2, 1).startsWith("Gesamtpreis"));
    EXPECT_NE(cell(*doc, 63, 2, 4), cell(*doc, 57, 2, 2));
    EXPECT_FALSE(cell(*doc, 63, 2, 4).isEmpty());
}

// The discount factor is read as a number: "1,0" is no discount as "1" is.
TEST_F(CircuitsOffer, DiscountAndCurrency) {
    const struct {
        const char* factor;
        const char* currency;
        const char* totalNote; // the total line's variant text
        bool amounts;
    } cases[] = {{"1", "EUR", " ", true},
                 {"0,9", "EUR", "incl. 10,00 % Rabatt", true},
                 {"1,0", "EUR", " ", true},
                 {"1", "", " ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        controller->Envirement().setRabattFaktor(QLatin1String(c.factor));
        controller->Envirement().setWaehrung(QLatin1String(c.currency));
        search(2);
        accessories();
        ASSERT_EQ(chooseAccessories(1), 1);
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(cell(*doc, 63, 2, 3), c.totalNote);
        EXPECT_EQ(cell(*doc, 57, 3, 2).isEmpty(), !c.amounts);
        EXPECT_EQ(cell(*doc, 63, 1, 4).isEmpty(), !c.amounts);
        EXPECT_EQ(cell(*doc, 57, 1, 3), QStringLiteral(" ") + QLatin1String(c.currency));
        open(D::I_Sp_D);
        terms();
    }
}

// A data sheet of several circuits is refused with a message; no empty window opens.
TEST_F(CircuitsOffer, ADataSheetRequestIsRefused) {
    search(3);
    accessories();
    const auto before = FrmDatenblatt::openReportWindows().size();
    window->CallDatenblatt(D::I_GERAETEBLATT, testchoice::ofWindow(*controller, D::I_VFL));
    EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
    EXPECT_TRUE(shown(Cls_Alv_2Report::I_MsgKeinDatenblatt)) << messages().join(" | ").toStdString();
    // The window offers no unit data sheet for several circuits, and again for one.
    EXPECT_FALSE(ctl<QPushButton>("btn_Geraete_Datenblatt")->isEnabled());
    for (const char* entry : {"umnuGeraeted_bl", "umnuGeraetedatenblatt"})
        EXPECT_FALSE(window->menuAction(entry)->isEnabled()) << entry;
    EXPECT_TRUE(window->menuAction("umnuAngbd_bl")->isEnabled());
    window->machineParamAlv()->setKreislaufAnz(1);
    EXPECT_TRUE(window->menuAction("umnuGeraeted_bl")->isEnabled());
    EXPECT_TRUE(ctl<QPushButton>("btn_Geraete_Datenblatt")->isEnabled());
}

// The type selection picks one unit: after an offer of several circuits it stays off.
TEST_F(CircuitsOffer, AfterAnOfferTheTypeSelectionStaysOff) {
    search(2);
    accessories();
    ASSERT_NE(offer(), nullptr) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
}

// A price box that is no number ends the request with a message and no document.
TEST_F(CircuitsOffer, ATotalThatIsNoNumberMakesNoDocument) {
    search(2);
    accessories();
    ctl<QLineEdit>("tf_GesamtPreis")->setText("12x");
    EXPECT_EQ(offer(), nullptr);
    const QString refusal =
        text(Cls_LineReport::I_MsgPreisKeineZahl).replace(QStringLiteral("%1"), QStringLiteral("12x"));
    EXPECT_TRUE(messages().contains(refusal)) << messages().join(" | ").toStdString();
}

// The report window reads the terms and the remark back into the settings when it saves.
TEST_F(CircuitsOffer, TermsAndRemarkAreReadBack) {
    search(2);
    accessories();
    ReportDocument* doc = offer();
    ASSERT_NE(doc, nullptr);
    FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
    const int ids[] = {71, 72, 73, 74, 80};
    for (int id : ids) {
        ASSERT_TRUE(doc->setCurrentField(id)) << id;
        EXPECT_TRUE(doc->fieldChangeable()) << id;
        doc->setFieldText(QStringLiteral("neu %1").arg(id));
    }
    form->FelderAuslesen();
    const Cls_Envirement& e = controller->Envirement();
    EXPECT_EQ(e.WertPreisstellung, "neu 71");
    EXPECT_EQ(e.WertKonditionen, "neu 72");
    EXPECT_EQ(e.WertLieferzeit, "neu 73");
    EXPECT_EQ(e.WertAngebotsgueltigkeit, "neu 74");
    EXPECT_EQ(e.WertBemerkung, "neu 80");
}

// English: the captions and the page texts in the user's language, two pages.
TEST_F(CircuitsOffer, EnglishOffers) {
    for (int n : {2, 3, 8}) {
        SCOPED_TRACE(n);
        reopen(D::I_Sp_E);
        search(n, n == 8 ? "8" : "20");
        accessories();
        ASSERT_EQ(chooseAccessories(2), 2);
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(doc->pageCount(), 2);
        EXPECT_EQ(cell(*doc, 43, 1, 1), "Refr.");
        EXPECT_EQ(cell(*doc, 57, 3, 1), text(3050) + ":");
        EXPECT_EQ(cell(*doc, 51, 1, 5),
                  text(3007).trimmed() + ": " + text(2160)); // one blank after the colon
        keepPdf(*doc, QStringLiteral("offer_%1_circuits_en").arg(n));
    }
}

// Every language: no word of the offer wider than its table cell (the layout would break it
// inside the word). FRIMO_PAGES_DIR keeps a picture of every page (alv_circuits_offer_ru_p1.png ...).
TEST_F(CircuitsOffer, NoWordWiderThanItsCellInEveryLanguage) {
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        reopen(language);
        search(3);
        accessories();
        ASSERT_EQ(chooseAccessories(2), 2);
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        const QString name = QStringLiteral("alv_circuits_offer_") + docdump::languageCode(language);
        cellfit::expectWordsFitTheirCells(*doc, name);
        // The type beside the accessories' title stands at the right of its cell, apart from a
        // title line that fills its own cell.
        const auto typeCell = doc->tableCellStart(61, 1, 2);
        ASSERT_TRUE(typeCell.has_value()) << name.toStdString();
        QTextCursor at(doc->document());
        at.setPosition(*typeCell);
        EXPECT_TRUE(at.blockFormat().alignment() & Qt::AlignRight) << name.toStdString();
        keepPdf(*doc, name);
    }
}

// From the window with three circuits to the offer and the answer to the ordering system: the
// strands and connections of each circuit of the chosen row, the circuit count last.
TEST_F(CircuitsOffer, ThreeCircuitsEndToEndWithTheAnswer) {
    search(3);
    accessories();
    ASSERT_EQ(chooseAccessories(1), 1);
    ReportDocument* doc = offer();
    ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(cell(*doc, 43, 5, 1), "3");
    // The caller's parameter file named the condensers.
    controller->UserData().setTypauswahl(D::I_VFL);
    QString results;
    frimo::answer::buildAnswer(*controller, testchoice::ofWindow(*controller, D::I_VFL), QString(), nullptr,
                               &results);
    const QStringList lines = results.split(QStringLiteral("\r\n"));
    for (int k = 1; k <= 3; ++k) {
        const QString strands = cell(*doc, 43, k + 2, 8);
        EXPECT_TRUE(lines.contains(QStringLiteral("A_distribution%1=%2").arg(k).arg(strands)))
            << results.toStdString();
    }
    EXPECT_FALSE(results.contains(QStringLiteral("A_distribution4")));
    EXPECT_EQ(lines.last(), "A_circuits=3") << results.toStdString();
}

// The logo on the heads of both pages when the report head asks for it, on neither otherwise.
TEST_F(CircuitsOffer, LogoOnBothHeadsOrNone) {
    for (const char* logo : {"1", "0"}) {
        SCOPED_TRACE(logo);
        controller->Envirement().WertCheckLogo = QLatin1String(logo);
        controller->Envirement().WertLogoPfad = Cls_Definitions().S_QIMLOGO;
        search(2);
        accessories();
        ReportDocument* doc = offer();
        ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
        int logos = 0;
        for (const ReportDocument::Picture& picture : doc->pictures())
            if (picture.file.endsWith(QFileInfo(Cls_Definitions().S_QIMLOGO).fileName(), Qt::CaseInsensitive))
                ++logos;
        EXPECT_EQ(logos, QLatin1String(logo) == QLatin1String("1") ? 2 : 0);
        open(D::I_Sp_D);
        terms();
    }
}

// The circuit table's total capacity in both unit systems: the circuits' capacities added as the
// column shows them, in thousands groups as the window's total (Btu/h run to six digits), the
// unit spelt as in the window and held to the number by a no-break space, all on one line.
TEST_F(CircuitsOffer, TheTotalCapacityIsGroupedAndStandsWithItsUnitOnOneLine) {
    for (const int16_t language : {D::I_Sp_E, D::I_Sp_F})
        for (const int16_t system : {1, 2}) {
            SCOPED_TRACE(std::to_string(language) + (system == 1 ? " SI" : " US"));
            reopen(language);
            search(3, "60", system);
            accessories();
            ReportDocument* doc = offer();
            ASSERT_NE(doc, nullptr) << messages().join(" | ").toStdString();
            const frimo::Separators seps = controller->Envirement().separators();
            const QString format = controller->LoadUnitFormat(8);
            const QString unit = controller->LoadUnit(QStringLiteral("#8#"));
            EXPECT_EQ(unit, system == 1 ? "kW" : "Btu/h");
            double sum = 0;
            for (int row = 3; row <= 5; ++row)
                sum += frimo::parseLocaleNumber(cell(*doc, 43, row, 2), seps).value_or(-1e9);
            const QString grouped = frimo::formatNumber(sum, frimo::groupedPattern(format), seps);
            int totalRow = 0;
            for (int row = 6; row <= rowsOf(*doc, 43) && totalRow == 0; ++row)
                if (cell(*doc, 43, row, 2).startsWith(grouped)) totalRow = row;
            ASSERT_GT(totalRow, 0);
            // With its unit in the cell, or (too wide for it) in the next one.
            const QString total = cell(*doc, 43, totalRow, 2);
            const bool unitBeside = total == grouped;
            if (unitBeside) {
                EXPECT_EQ(cell(*doc, 43, totalRow, 3), unit);
            } else {
                EXPECT_EQ(total, grouped + QChar(0x00A0) + unit);
            }
            if (system == 2) {
                EXPECT_GE(sum, 1000);
                EXPECT_TRUE(grouped.contains(seps.thou)) << grouped.toStdString();
            }
            const auto start = doc->tableCellStart(43, totalRow, 2);
            const auto unitStart = doc->tableCellStart(43, totalRow, unitBeside ? 3 : 2);
            ASSERT_TRUE(start.has_value() && unitStart.has_value());
            const int end = unitBeside ? *unitStart + int(unit.size()) - 1 : *start + int(total.size()) - 1;
            EXPECT_DOUBLE_EQ(doc->characterRect(*start).top(), doc->characterRect(end).top())
                << total.toStdString();
            keepPdf(*doc, QStringLiteral("alv_circuits_total_%1_%2")
                              .arg(docdump::languageCode(language), system == 1 ? "si" : "us"));
            controller->Envirement().setUnitsystemID(1);
        }
}

TEST_F(CircuitsOffer, ExportsAsPdfOfItsPages) {
    // Through the window's command, with the logo: one PDF page per page, and the window named
    // after the condensers. FRIMO_PAGES_DIR keeps the PDF and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    reopen(D::I_Sp_E);
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QString();
    search(3);
    accessories();
    ASSERT_EQ(chooseAccessories(2), 2);
    ASSERT_NE(offer(), nullptr) << messages().join(" | ").toStdString();
    FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
    EXPECT_EQ(form->windowTitle(), FrmDatenblatt::companyCaption(text(2122)));
    const QString pdf = pdfpages::exportThroughWindow(*form, folder, QStringLiteral("alv_circuits_offer"));
    ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount());
    if (!kept.isEmpty()) {
        EXPECT_EQ(pdfpages::drawPages(form->document(), folder, QStringLiteral("alv_circuits_offer")),
                  form->document().pageCount());
    }
}

TEST_F(CircuitsOffer, Screenshots) {
    // Pictures of the report window and the condenser window to look at, only when a folder is given.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    search(3);
    accessories();
    ASSERT_EQ(chooseAccessories(2), 2);
    ASSERT_NE(offer(), nullptr) << messages().join(" | ").toStdString();
    FrmDatenblatt* form = FrmDatenblatt::openReportWindows().back();
    form->resize(1000, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/alv_circuits_offer.png"));
    EXPECT_TRUE(window->grab().save(folder + "/alv_circuits_window.png"));
    EXPECT_TRUE(dialog->grab().save(folder + "/alv_circuits_dialog.png"));
}

} // namespace
