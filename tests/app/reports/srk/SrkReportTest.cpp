// The dry-cooler data sheet and offer on the demo catalogue, made through the accessories dialog
// as the user makes them: documents compared field by field with golden files, the texts of the
// record and the helper, the product reads, and the faults mended on the way (the offer without
// a dialog total, a discount factor written "1,0", energy class and pressure category from the
// chosen row, the brine flow's unit, a short brine name, a missing fan diameter, drawing or unit).

#include "ChoiceOfRow.h"
#include "FifoGuard.h"
#include "LanguageCheck.h"
#include "PageOfField.h"
#include "PdfPages.h"
#include "ShadowTables.h"
#include "SrkReportFixture.h"
#include "TotalLineNote.h"
#include "UnitLabels.h"

#include "AnswerFile.h"
#include "reports/srk/Cls_DAO_SrkReport.h"
#include "reports/srk/Cls_SrkReport.h"
#include "reports/srk/Cls_SrkReportHelper.h"

#include "ReportPdf.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/RecordSetModel.h"
#include "core/model/NumberFormat.h"
#include "selection/MachineEquip.h"

#include <QComboBox>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

using D = Cls_Definitions;

// Sheet and offer in every language: no word wider than its table cell (the layout would break it
// inside the word), and (but in German) no German word of the program or the catalogue in their
// fields and cells. FRIMO_PAGES_DIR keeps each as a PDF (srk_sheet_fr.pdf ...) to look at.
TEST_F(SrkReport, SheetAndOfferInEveryLanguageShowNoGermanWordAndNoBrokenWord) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        reopen(language);
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            ASSERT_NO_FATAL_FAILURE(firstRowWithFeetAndFlanges());
            FrmDatenblatt* form = document(type);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            languagecheck::expectReadsInItsLanguage(*form, dump(form->document()), "srk",
                                                    type == D::I_ANGEBOTSBLATT, language, kept);
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dialog()->unloadDialog();
        }
    }
}

/// The text of the field `name` in a document dump; none when the dump has no such field.
std::optional<QString> dumpedField(const QString& dumped, const QString& name) {
    for (const QString& line : dumped.split(QLatin1Char('\n')))
        for (const QString& head : {name + QLatin1Char('='), name + QStringLiteral("[c]=")})
            if (line.startsWith(head)) return line.mid(head.size());
    return std::nullopt;
}

// The two-mode search (two-speed fans, delta/star) in every language: the sheet shows each row's
// operating mode by its name in the document's language and each mode with its own capacity, as
// the window's rows do (delta, the faster fan speed, with the larger one), the fan block names
// the same mode first; sheet and offer read in their language.
TEST_F(SrkReport, TheTwoModeSheetShowsEachRowsModeAsTheWindowDoes) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        SCOPED_TRACE(language);
        reopen(language);
        auto* equip = dynamic_cast<MachineEquip*>(window->optionPanel(QStringLiteral("MachineEquip")));
        ASSERT_NE(equip, nullptr);
        QComboBox* fans = equip->CboxVentilator();
        int twoSpeed = -1;
        for (int k = 0; k < fans->count() && twoSpeed < 0; ++k)
            if (controller->GetBezId(D::I_RKL, fans->itemText(k)) == 11) twoSpeed = k;
        ASSERT_GE(twoSpeed, 0);
        fans->setCurrentIndex(twoSpeed);
        search("80");
        RecordSetModel* model = gridModel();
        ASSERT_NE(model, nullptr);
        RecordSet& rows = model->recordSet();
        const auto at = [&](int shown, const char* field) {
            return rows.rowValue(model->rowIndex(shown), rows.fieldIndex(field));
        };
        // The first unit the grid shows in both modes.
        int delta = -1, star = -1;
        for (int a = 0; a < model->rowCount() && star < 0; ++a) {
            if (at(a, "BetriebsartWort").toString() != QLatin1String("Dreieck")) continue;
            for (int b = 0; b < model->rowCount(); ++b)
                if (at(b, "Typ") == at(a, "Typ") && at(b, "X") == at(a, "X") &&
                    at(b, "BetriebsartWort").toString() == QLatin1String("Stern")) {
                    delta = a;
                    star = b;
                    break;
                }
        }
        ASSERT_GE(star, 0) << "the two-mode search shows a unit in both modes";
        const QString deltaName =
            frimo::report::catalogueModeText(QStringLiteral("Dreieck"), language).value_or(QString());
        const QString starName =
            frimo::report::catalogueModeText(QStringLiteral("Stern"), language).value_or(QString());
        EXPECT_EQ(at(delta, "ArtBetrieb").toString(), deltaName);
        EXPECT_EQ(at(star, "ArtBetrieb").toString(), starName);
        EXPECT_GT(at(delta, "Leistung").toDouble(), at(star, "Leistung").toDouble());
        const frimo::Separators seps = controller->Envirement().separators();
        for (const int chosen : {delta, star}) {
            const int other = chosen == delta ? star : delta;
            window->DataGrid1()->setCurrentIndex(model->index(chosen, 0));
            for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
                openDialog();
                FrmDatenblatt* form = document(type);
                ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
                const QString dumped = dump(form->document());
                const QString chosenName = chosen == delta ? deltaName : starName;
                const QString otherName = chosen == delta ? starName : deltaName;
                EXPECT_EQ(dumpedField(dumped, "WBetrA1"), chosenName);
                EXPECT_EQ(dumpedField(dumped, "WBetrA2"), otherName);
                EXPECT_EQ(dumpedField(dumped, "WL1"),
                          frimo::formatNumber(at(chosen, "Leistung").toDouble(),
                                              controller->LoadUnitFormat(8), seps));
                EXPECT_EQ(dumpedField(dumped, "WL2"),
                          frimo::formatNumber(at(other, "Leistung").toDouble(), controller->LoadUnitFormat(8),
                                              seps));
                EXPECT_TRUE(dumpedField(dumped, "GeraeteAuslg2").value_or(QString()).endsWith(chosenName));
                // One order throughout: the air flows and the fan block's modes, speeds and sound
                // values pair with the operating data, the chosen row's mode first.
                EXPECT_EQ(dumpedField(dumped, "WBetrArt1"), chosenName);
                EXPECT_EQ(dumpedField(dumped, "WBetrArt2"), " / " + otherName);
                EXPECT_EQ(dumpedField(dumped, "WLStrom1"),
                          frimo::formatNumber(at(chosen, "SoleStrom").toDouble(),
                                              controller->LoadUnitFormat(6), seps));
                EXPECT_EQ(dumpedField(dumped, "WLStrom2"),
                          " / " + frimo::formatNumber(at(other, "SoleStrom").toDouble(),
                                                      controller->LoadUnitFormat(6), seps));
                EXPECT_EQ(dumpedField(dumped, "WSchallstg1"), QString::number(at(chosen, "Lwa").toInt()));
                EXPECT_EQ(dumpedField(dumped, "WSchallstg2"),
                          " / " + QString::number(at(other, "Lwa").toInt()));
                // Delta runs the fans faster than star.
                const double firstSpeed = dumpedField(dumped, "WBDrZa1").value_or(QString()).toDouble();
                const double secondSpeed = dumpedField(dumped, "WBDrZa2")
                                               .value_or(QString())
                                               .remove(QStringLiteral(" / "))
                                               .toDouble();
                EXPECT_GT(firstSpeed, 0);
                EXPECT_GT(secondSpeed, 0);
                EXPECT_EQ(firstSpeed > secondSpeed, chosen == delta);
                languagecheck::expectReadsInItsLanguage(*form, dumped,
                                                        chosen == delta ? "srk_delta" : "srk_star",
                                                        type == D::I_ANGEBOTSBLATT, language, kept);
                form->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                dialog()->unloadDialog();
            }
        }
    }
}

// Page 2's title names the family the way the language says it after "for": with its article
// and in lower case in running text where the language asks for it, the title form in German and
// (after a colon) in Russian.
TEST_F(SrkReport, TheVariantsTitleNamesTheFamilyInRunningText) {
    const std::pair<int16_t, const char*> cases[] = {
        {D::I_Sp_D, "Varianten und Zubehör für Rückkühler VELGO"},
        {D::I_Sp_E, "Versions and accessories for the VELGO dry cooler"},
        {D::I_Sp_F, "Variantes et accessoires pour l'aéroréfrigérant VELGO"},
        {D::I_Sp_R, "Варианты и принадлежности к аппарату: Драйкулер VELGO"},
        {D::I_Sp_S, "Variantes y accesorios para el aerorrefrigerador VELGO"}};
    for (const auto& [language, title] : cases) {
        reopen(language);
        ASSERT_NO_FATAL_FAILURE(firstRowWithFeetAndFlanges());
        FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(form->document().tableCellText(45, 1, 1), QString::fromUtf8(title));
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog()->unloadDialog();
    }
}

} // namespace

// Documents ------------------------------------------------------------------------------------

TEST_F(SrkReport, DocumentsMatchTheirGoldenDumps) {
    struct Case {
        const char* name;
        int16_t type;
        int options; ///< 0 none, 2 feet, 3 feet and flange, 4 feet, flange and the free line
        const char* currency;
        const char* discount;
        const char* tax;
        const char* total; ///< the dialog's total: "" as the dialog has it, "-" cleared, "=" the unit price
        bool sibling;      ///< the unit's row in the other operating mode is in the result
        int16_t language = D::I_Sp_D;
        int counter = 0; ///< lines handed over
    };
    const Case cases[] = {
        {"sheet_two_modes_no_options", D::I_GERAETEBLATT, 0, "EUR", "1", "", "", true, D::I_Sp_D, 0},
        {"sheet_one_mode_options", D::I_GERAETEBLATT, 4, "EUR", "1", "", "", false, D::I_Sp_D, 3},
        {"offer_countvar1_discount", D::I_ANGEBOTSBLATT, 0, "EUR", "0,75", "0,19", "", true, D::I_Sp_D, 1},
        {"offer_countvar2", D::I_ANGEBOTSBLATT, 2, "EUR", "1", "0,19", "", false, D::I_Sp_D, 2},
        {"offer_countvar4_discount", D::I_ANGEBOTSBLATT, 4, "EUR", "0,75", "0,19", "", true, D::I_Sp_D, 4},
        {"offer_countvar4_factor1", D::I_ANGEBOTSBLATT, 4, "EUR", "1", "0,19", "", false, D::I_Sp_D, 4},
        {"offer_no_currency", D::I_ANGEBOTSBLATT, 3, "", "0,75", "0,19", "", false, D::I_Sp_D, 3},
        {"offer_zero_sum", D::I_ANGEBOTSBLATT, 0, "EUR", "0,75", "0", "=", false, D::I_Sp_D, 1},
        {"offer_no_dialog_total", D::I_ANGEBOTSBLATT, 2, "EUR", "1", "", "-", false, D::I_Sp_D, 1},
        {"sheet_english", D::I_GERAETEBLATT, 3, "EUR", "1", "", "", true, D::I_Sp_E, 2},
        {"offer_english", D::I_ANGEBOTSBLATT, 4, "EUR", "0,75", "0,19", "", true, D::I_Sp_E, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (controller->i_spracheflag != c.language) reopen(c.language);
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuerFaktor(QLatin1String(c.tax));
        // The offer with a discount carries the logo on both of its heads; the data sheet always.
        const bool logo = QLatin1String(c.name) == QLatin1String("offer_countvar4_discount");
        e.WertCheckLogo = logo ? QStringLiteral("1") : QStringLiteral("0");
        search("80");
        RecordSetModel* model = gridModel();
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->rowCount(), 2);
        window->DataGrid1()->setCurrentIndex(model->index(0, 0));
        // The sibling: another shown row made the chosen unit in its other operating mode.
        RecordSet& rows = model->recordSet();
        const int chosen = model->rowIndex(0);
        const int sibling = model->rowIndex(1);
        ASSERT_NO_FATAL_FAILURE(makeOtherModeRow(rows, chosen, sibling, c.sibling));
        openDialog();
        if (c.options >= 2) choose("check_Fuss", "Combo_fuesse", 2);
        if (c.options >= 3) choose("check_AnFlansch", "Combo_Einzelflansch", 1);
        if (c.options >= 4) other(QStringLiteral("Sonderlackierung"), QStringLiteral("120,00"));
        if (QLatin1String(c.total) == QLatin1String("-")) ctl<QLineEdit>("tf_GesamtPreis")->clear();
        if (QLatin1String(c.total) == QLatin1String("="))
            ctl<QLineEdit>("tf_GesamtPreis")->setText(ctl<QLineEdit>("tf_GeraetPreis")->text());
        boxes.boxes.clear();
        FrmDatenblatt* form = document(c.type);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        ReportDocument& doc = form->document();
        docdump::expectGolden(QLatin1String(c.name), dump(doc));
        // The caller's answer names the chosen lines, the flange with its text beside the article.
        const QStringList answered =
            frimo::answer::accessoryLines(*controller, testchoice::ofWindow(*controller, D::I_RKL));
        const QStringList flange = answered.filter("A_Flansch-Anschluß:=");
        EXPECT_EQ(flange.size(), c.options >= 3 ? 1 : 0) << answered.join(" | ").toStdString();
        for (const QString& line : flange)
            EXPECT_TRUE(line.section('=', 1).contains('/')) << line.toStdString();
        // The data sheet's table of lines exists only with lines.
        if (c.type == D::I_GERAETEBLATT) {
            EXPECT_EQ(doc.tableExists(18633), c.counter > 0);
        }
        // Two views and the logo on each head that shows it; nothing left out.
        const int heads = c.type == D::I_GERAETEBLATT ? 1 : logo ? (c.counter >= 2 ? 2 : 1) : 0;
        EXPECT_EQ(int(doc.pictures().size()), 2 + heads + (record()->s_EuroVent.toUpper() == "JA" ? 1 : 0));
        EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(exportPdf(doc, QDir(folder).filePath(QLatin1String(c.name) + ".pdf")));
        }
        // FRIMO_SHOT_DIR=folder keeps the report window as the user sees it.
        if (const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(form->grab().save(QDir(folder).filePath(QLatin1String(c.name) + ".png")));
        }
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog()->unloadDialog();
    }
}

TEST_F(SrkReport, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo and the company lines: one PDF page per page.
    // FRIMO_PAGES_DIR keeps the PDFs and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    reopen(D::I_Sp_E);
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        ASSERT_NO_FATAL_FAILURE(firstRowWithFeetAndFlanges());
        other(QStringLiteral("Sonderlackierung"), QStringLiteral("120,00"));
        FrmDatenblatt* form = document(type);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        const QString name =
            type == D::I_GERAETEBLATT ? QStringLiteral("srk_sheet") : QStringLiteral("srk_offer");
        const QString pdf = pdfpages::exportThroughWindow(*form, folder, name);
        ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount()) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(form->document(), folder, name), form->document().pageCount());
        }
        // The price block, the terms and the greeting and signature are not parted: with the
        // address block's labels on one line each they fit under the data on page 1 together,
        // the options go to page 2 (the other lines' offers show the move to page 2).
        if (type == D::I_ANGEBOTSBLATT) pagecheck::expectClosingBlockOn(form->document(), 1, 2);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog()->unloadDialog();
    }
}

// The helper and the record --------------------------------------------------------------------

TEST_F(SrkReport, HelperTurnsTheRecordIntoTexts) {
    Cls_SrkReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    Cls_SrkReportHelper& h = report.srkHelper();

    // Both operating points; a unit without point 2 shows one blank in each of its fields.
    Cls_SrkReportdata d;
    d.d_Konz1 = 34.6;
    d.d_LStrom2 = 25200.6;
    d.s_SchutzA = QStringLiteral("IP54");
    h.FormatData(d);
    EXPECT_EQ(d.s_Konz1, "35 %");
    EXPECT_EQ(d.s_Schutzart, "; IP54");
    for (const QString* field : {&d.s_Leistg2, &d.s_LStrom2, &d.s_SoleVol2, &d.s_Druckverl2, &d.s_Straenge2,
                                 &d.s_LuftEin2, &d.s_LuftAus2, &d.s_Lwa2, &d.s_Lpa2, &d.s_Preis2,
                                 &d.s_Flaeche2, &d.s_SoleEin2, &d.s_SoleAus2, &d.s_Konz2})
        EXPECT_EQ(*field, " ");
    // A fan without operating data shows dashes, a motor without a name plate nothing.
    EXPECT_EQ(d.s_Vent_N_DREH1, "    -    ");
    EXPECT_EQ(d.s_Vent_P_DREH1, "    -    ");
    EXPECT_EQ(d.s_Vent_I_DREH1, "    -    ");
    EXPECT_EQ(d.s_Vent_DREH1, "      --  ");
    EXPECT_EQ(d.s_Mo_N_DREH1, "");
    EXPECT_EQ(d.s_Mo_I_DREH2, "");
    d.s_BetrA2 = QStringLiteral("Dreieck");
    d.s_SchutzA.clear();
    h.FormatData(d);
    EXPECT_EQ(d.s_LStrom2, " / 25201");
    EXPECT_EQ(d.s_Konz2, "35 %");
    EXPECT_EQ(d.s_Schutzart, " ");
    const QString once = d.s_Leistg2 + d.s_Lwa2 + d.s_Konz1;
    h.FormatData(d);
    EXPECT_EQ(d.s_Leistg2 + d.s_Lwa2 + d.s_Konz1, once) << "the same texts on every run";

    // Point 1 in the formats of its lines: air temperatures to tenths, sound to whole decibels,
    // capacity and price to hundredths.
    d.s_LuftE1 = QStringLiteral("27,349");
    d.s_LuftA1 = QStringLiteral("31,251");
    d.d_Leistg1 = 12.3456;
    d.d_Lpa = 45.6;
    d.i_Lwa = 71;
    d.d_Preis = 1234.5678;
    h.FormatData(d);
    EXPECT_EQ(d.s_LuftEin1, "27,3");
    EXPECT_EQ(d.s_LuftAus1, "31,3");
    EXPECT_EQ(d.s_Leistg1, "12,35");
    EXPECT_EQ(d.s_Lpa1, "46");
    EXPECT_EQ(d.s_Lwa1, "71");
    EXPECT_EQ(d.s_Preis, "1234,57");

    // Currency, discount and tax.
    const struct {
        const char *currency, *discount, *tax;
        const char *rabatt, *steuer;
    } money[] = {
        {"EUR", "0,95", "0,19", " incl. 5,00 % Rabatt", "zzgl. 19,0 % MwSt."},
        {"EUR", "1", "0", "", "zzgl. MwSt."},
        {"EUR", "1", "", "", "zzgl. MwSt."},
        {"", "0,75", "0,19", "", ""},
    };
    for (const auto& m : money) {
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(m.currency));
        e.setRabattFaktor(QLatin1String(m.discount));
        e.setSteuerFaktor(QLatin1String(m.tax));
        Cls_SrkReportdata r;
        h.HoleWaehrungsDaten(r, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
        EXPECT_EQ(r.s_Rabatt, QLatin1String(m.rabatt)) << m.currency << " " << m.discount;
        EXPECT_EQ(r.s_Steuer, QLatin1String(m.steuer)) << m.currency << " " << m.tax;
    }

    // Dimensions: a missing one is " - ".
    Cls_SrkReportdata dims;
    dims.i_MassH = 1200;
    h.GeraeteAbMass(dims);
    EXPECT_EQ(dims.s_MassH, "1200 mm");
    EXPECT_EQ(dims.s_MassB, " - ");

    // The cooler family: "CG" before "C", in any letter case.
    const struct {
        const char* designation;
        int16_t text;
    } families[] = {{"cgqv 3-04D", 2097}, {"CGQV 3-04D", 2097}, {"CQV 2-02D", 2096},
                    {"GQV 2-01S", 2097},  {"QX 1", 2100},       {"", 0}};
    for (const auto& f : families) {
        Cls_SrkReportdata r;
        r.s_GeraeteBez = QLatin1String(f.designation);
        r.s_KuehlerBez = QStringLiteral("kept");
        Cls_SrkReportHelper::KuehlerBez(r, *controller);
        EXPECT_EQ(r.s_KuehlerBez, f.text ? text(f.text) : QStringLiteral("kept")) << f.designation;
    }

    // Material names compare exactly.
    EXPECT_EQ(report.GetMaterial("Cu"), text(3086));
    EXPECT_EQ(report.GetMaterial("cu"), "");
    EXPECT_EQ(report.GetMaterial("AlMg3"), text(3326));

    // The fields the user may edit, per document.
    const auto editable = Cls_SrkReportHelper::editableFields();
    EXPECT_NE(std::find(editable.offer.begin(), editable.offer.end(), 226), editable.offer.end());
    EXPECT_EQ(std::find(editable.sheet.begin(), editable.sheet.end(), 226), editable.sheet.end());
    EXPECT_EQ(editable.sheet, (std::vector<int>{4, 227, 228}));
}

// The body from the chosen row and the product data ---------------------------------------------

TEST_F(SrkReport, BodyCases) {
    struct Case {
        const char* what;
        std::function<void(RecordSet&, int, ShadowTables&)> change;
        std::function<void(ReportDocument&)> check;
        const char* message = nullptr; ///< a text the user is told, or nothing
    };
    const Case cases[] = {
        {"category and fluid group of the chosen row, 16 bar",
         [](RecordSet& rows, int row, ShadowTables&) {
             rows.setRowValue(row, rows.fieldIndex("PED_Class"), 2);
             rows.setRowValue(row, rows.fieldIndex("Fgrp"), 1);
         },
         [](ReportDocument& doc) {
             const QString ped = fieldText(doc, "Einstufung");
             EXPECT_TRUE(ped.contains("Kategorie 2 bei Fluidgruppe 1 mit")) << ped.toStdString();
             EXPECT_TRUE(ped.contains("PS=16\u00A0bar")) << ped.toStdString();
             EXPECT_FALSE(ped.contains("32")) << ped.toStdString();
         }},
        {"energy class of the chosen row",
         [](RecordSet& rows, int row, ShadowTables&) { rows.setRowValue(row, rows.fieldIndex("EEC"), 65); },
         [](ReportDocument& doc) { EXPECT_EQ(fieldText(doc, "WEEffizienz"), "A"); }},
        {"E2 alone",
         [](RecordSet&, int, ShadowTables& db) {
             db.exec("UPDATE temp.VELGO_LV_ABM SET MASS_E1 = NULL, MASS_E2 = 700, MASS_E3 = NULL, MASS_E4 = "
                     "NULL");
         },
         [](ReportDocument& doc) {
             EXPECT_EQ(fieldText(doc, "GeraeteMasse"), "E2\u00A0=\u00A0700\u00A0mm");
         }},
        {"all four E",
         [](RecordSet&, int, ShadowTables& db) {
             db.exec(
                 "UPDATE temp.VELGO_LV_ABM SET MASS_E1 = 100, MASS_E2 = 200, MASS_E3 = 300, MASS_E4 = 400");
         },
         [](ReportDocument& doc) {
             QString masse = fieldText(doc, "GeraeteMasse");
             masse.replace(QChar::LineSeparator, '\n')
                 .replace(QChar::ParagraphSeparator, '\n')
                 .replace("\r\n", "\n");
             masse.replace(QChar(0x00A0), ' ');
             EXPECT_EQ(masse, "E1 = 100 mm; E2 = 200 mm; E3 = 300 mm; E4 = 400 mm\n");
         }},
        {"every dimension from its own column",
         [](RecordSet&, int, ShadowTables& db) {
             db.exec(
                 "UPDATE temp.VELGO_LV_ABM SET MASS_H = 1351, MASS_B = 1552, MASS_T = 2403, MASS_L = 1104, "
                 "MASS_F = 805, PackMass_H = 1751, PackMass_B = 1852, PackMass_T = 2553");
         },
         [](ReportDocument& doc) {
             const std::pair<const char*, const char*> letters[] = {{"WH", "1351 mm"},
                                                                    {"WB", "1552 mm"},
                                                                    {"WT", "2403 mm"},
                                                                    {"WL", "1104 mm"},
                                                                    {"WF", "805 mm"}};
             for (const auto& [field, text] : letters)
                 EXPECT_EQ(fieldText(doc, field), text) << field;
             const QString pack = fieldText(doc, "PackMasse");
             EXPECT_TRUE(pack.endsWith(
                 "H\u00A0=\u00A01751\u00A0mm, B\u00A0=\u00A01852\u00A0mm, T\u00A0=\u00A02553\u00A0mm"))
                 << pack.toStdString();
         }},
        {"no circuits: no connection side, no failure",
         [](RecordSet& rows, int row, ShadowTables&) { rows.setRowValue(row, rows.fieldIndex("X"), 0); },
         [](ReportDocument& doc) { EXPECT_EQ(doc.tableCellText(40, 3, 1).value_or("?"), ""); },
         "Anschlussseite"},
        {"a fan without a blade diameter shows its blower",
         [](RecordSet&, int, ShadowTables& db) {
             db.exec("UPDATE temp.VELGO_LK_VENT SET FL_DURCHM = NULL, GEBLAESE = 'Radial 630'");
         },
         [](ReportDocument& doc) {
             EXPECT_EQ(fieldText(doc, "WFDurchm"), "Radial 630");
             EXPECT_EQ(fieldText(doc, "M2_mm"), " ");
         }},
        {"a missing drawing leaves its place and is named",
         [](RecordSet&, int, ShadowTables& db) {
             db.exec("UPDATE temp.VELGO_LV_BILDER SET ZEICH_SEITENANS = 'fehlt.bmp'");
         },
         [](ReportDocument& doc) { EXPECT_EQ(int(doc.pictures().size()), 1 + 1 + 1); }, "fehlt.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShadowTables db({"VELGO_LV_ABM", "VELGO_LK_VENT", "VELGO_LV_BILDER"});
        search();
        RecordSetModel* model = gridModel();
        window->DataGrid1()->setCurrentIndex(model->index(0, 0));
        c.change(model->recordSet(), model->rowIndex(0), db);
        openDialog();
        boxes.boxes.clear();
        FrmDatenblatt* form = document(D::I_GERAETEBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        c.check(form->document());
        if (c.message != nullptr)
            EXPECT_TRUE(messages().join(" ").contains(QLatin1String(c.message)))
                << messages().join(" | ").toStdString();
        else
            EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
        form->close();
        dialog()->unloadDialog();
    }
}

// A second name that is no tail of the name cannot split it: the whole name stands on the first
// line, never a lone hyphen.
TEST_F(SrkReport, ABrineNameLongerThanItsSecondLineStandsWhole) {
    search();
    openDialog();
    controller->UserData().s_Sole = QStringLiteral("Sole");
    controller->UserData().s_Sole2 = QStringLiteral("Monoethylenglykol");
    FrmDatenblatt* form = document(D::I_GERAETEBLATT);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(fieldText(form->document(), "KMittel1"), "Sole");
    EXPECT_EQ(fieldText(form->document(), "KMittel2"), "Monoethylenglykol");
}

TEST_F(SrkReport, AnUnknownUnitGivesAMessageAndNoDocument) {
    search();
    openDialog();
    RecordSetModel* model = gridModel();
    model->recordSet().setRowValue(model->rowIndex(window->DataGrid1()->currentIndex().row()),
                                   model->recordSet().fieldIndex("Typ"), QStringLiteral("GQV 9-99X"));
    boxes.boxes.clear();
    EXPECT_EQ(document(D::I_ANGEBOTSBLATT), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(text(3901).replace("%1", "GQV 9-99X")))
        << boxes.boxes[0].text.toStdString();
}

// A price of the dialog that is no number stops the request before anything is made.
TEST_F(SrkReport, APriceThatIsNoNumberMakesNoDocument) {
    search();
    openDialog();
    choose("check_Fuss", "Combo_fuesse", 2);
    auto model = dialog()->getVarZubSetLv();
    ASSERT_TRUE(model);
    model->setValuePreis(Cls_VarZubSetLv::i_Fuss, model->getSelectedValueId(Cls_VarZubSetLv::i_Fuss), "12x");
    const auto before = controller->reportData(D::I_RKL);
    boxes.boxes.clear();
    EXPECT_EQ(document(D::I_ANGEBOTSBLATT), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_EQ(boxes.boxes[0].text, text(Cls_LineReport::I_MsgPreisKeineZahl).replace("%1", "12x"));
    EXPECT_EQ(controller->reportData(D::I_RKL), before);
}

TEST_F(SrkReport, ProductReads) {
    search("80"); // a unit of the demo catalogue with fan variants
    RecordSet& rows = window->getData()->Items();
    ASSERT_TRUE(rows.moveToRowIndex(gridModel()->rowIndex(0)));
    const QString typ = rows.value("Typ").toString();
    auto read = [&](int16_t corrosion, int16_t fan) {
        Cls_SrkReportdata d;
        d.s_GeraeteBez = typ;
        Cls_DAO_SrkReport dao;
        dao.AppControler = controller.get();
        dao.GetReportdata(d, typ, corrosion, fan, rows, 0);
        return d;
    };
    auto one = [](const QString& sql) {
        QSqlQuery q(frimo::g_ConnProdukt());
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toString();
    };
    const Cls_SrkReportdata standard = read(1, 1);
    const QString artnr = standard.s_GeraeteArtNr;
    ASSERT_FALSE(artnr.isEmpty());
    // Corrosion protection 1 and 3: the unit's materials; another id: that variant's.
    EXPECT_EQ(standard.s_MatLam, one("SELECT MAT_LAM FROM VELGO_LV_MATERIAL WHERE ARTNR = '" + artnr + "'"));
    EXPECT_EQ(read(3, 1).s_MatLam, standard.s_MatLam);
    const QString variant = one("SELECT bez FROM VELGO_LV_Var_Korrosion WHERE ARTNR_GRUNDGERAET = '" + artnr +
                                "' AND MAT_LAM <> '" + standard.s_MatLam + "'");
    EXPECT_EQ(read(int16_t(variant.toInt()), 1).s_MatLam,
              one("SELECT MAT_LAM FROM VELGO_LV_Var_Korrosion WHERE ARTNR_GRUNDGERAET = '" + artnr +
                  "' AND bez = " + variant));
    // Fan 1: the unit's own; another id: the unit's fan variant of that id.
    EXPECT_EQ(standard.s_ArtNrVent,
              one("SELECT ARTNR_VENT FROM VELGO_LV_DATEN WHERE ARTNR = '" + artnr + "'"));
    EXPECT_EQ(standard.v_Vent_N_DREH1.toString(),
              one("SELECT BETR_N_DREH1 FROM VELGO_LK_VENT WHERE ARTNR = '" + standard.s_ArtNrVent + "'"));
    const QString fanId =
        one("SELECT bez FROM VELGO_LV_VAR_VENT WHERE ARTNR_GRUNDGERAET = '" + artnr + "' AND bez <> 1");
    const QString fanArtnr = one("SELECT artnr_vent FROM VELGO_LV_VAR_VENT WHERE ARTNR_GRUNDGERAET = '" +
                                 artnr + "' AND bez = " + fanId);
    EXPECT_EQ(read(1, int16_t(fanId.toInt())).s_SchutzA,
              one("SELECT SCHUTZART FROM VELGO_LK_VENT WHERE ARTNR = '" + fanArtnr + "'"));
    EXPECT_EQ(read(1, int16_t(fanId.toInt())).v_Vent_N_DREH1.toString(),
              one("SELECT BETR_N_DREH1 FROM VELGO_LK_VENT WHERE ARTNR = '" + fanArtnr + "'"));

    // The connection unit: " - " without an inlet size, "mm" without a unit.
    {
        ShadowTables db({"VELGO_LV_DATEN"});
        db.exec("UPDATE temp.VELGO_LV_DATEN SET ANSCHLUSS_EIN = NULL");
        const Cls_SrkReportdata d = read(1, 1);
        EXPECT_EQ(d.s_Anschl_Mass_Einh, " - ");
        EXPECT_EQ(d.d_AnschlussEin, 0);
    }
    {
        ShadowTables db({"VELGO_LV_DATEN"});
        db.exec("UPDATE temp.VELGO_LV_DATEN SET ANSCHLUSS_EINHEIT = NULL");
        EXPECT_EQ(read(1, 1).s_Anschl_Mass_Einh, "mm");
    }
    // A designation holding a wildcard is no pattern: it finds no unit, and no document of empty
    // values is made.
    Cls_SrkReportdata d;
    Cls_DAO_SrkReport dao;
    dao.AppControler = controller.get();
    EXPECT_THROW(dao.GetReportdata(d, typ.left(typ.size() - 1) + "_", 1, 1, rows, 0), ReportDataError);
    EXPECT_THROW(dao.GetReportdata(d, "%", 1, 1, rows, 0), ReportDataError);
}

// A fan mode word the catalogue's list of modes does not hold is named as the dry-cooler window's
// lists name that designation, in the language the window was opened in.
TEST_F(SrkReport, AFanModeOutsideTheModeListIsNamedAsTheWindowNamesIt) {
    reopen(D::I_Sp_E);
    ShadowTables db({"VELGO_LK_VENT"});
    db.exec("UPDATE temp.VELGO_LK_VENT SET BETR_DREH1 = 'Ventilatoren zweistufig Dreieck/Stern', BETR_DREH2 "
            "= NULL");
    search();
    openDialog();
    FrmDatenblatt* form = document(D::I_GERAETEBLATT);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    for (const char* name : {"WBetrArt1", "MBetrArt1"})
        EXPECT_EQ(fieldText(form->document(), QLatin1String(name)).trimmed(), "Two-speed fans, delta/star")
            << name;
}

// Faults mended ---------------------------------------------------------------------------------

TEST_F(SrkReport, OfferWithoutADialogTotalPricesTheChosenRow) {
    search();
    const double price = window->currentRowValue("Preis").toDouble();
    ASSERT_GT(price, 0);
    openDialog();
    ctl<QLineEdit>("tf_GesamtPreis")->clear();
    FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    const QString expected = frimo::formatNumber(price, "###,##0.00", controller->GetEnvt().separators());
    EXPECT_EQ(fieldText(form->document(), "WGeraetePreis1"), expected);
    EXPECT_EQ(fieldText(form->document(), "WGesamtPreis1"), expected);
    EXPECT_EQ(fieldText(form->document(), "WZubehoerPreis1"), " - ");
}

TEST_F(SrkReport, ADiscountFactorMeaningOneGivesNoDiscountText) {
    const struct {
        const char* factor;
        bool discount;
    } cases[] = {{"1", false},
                 {"1,0", false},
                 {"1,00", false},
                 {"0,8", true},
                 // a stored factor that is no number gives no discount either
                 {"x", false},
                 {"1,0x", false}};
    for (const auto& c : cases) {
        controller->Envirement().setRabattFaktor(QLatin1String(c.factor));
        search();
        openDialog();
        choose("check_Fuss", "Combo_fuesse", 2);
        FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
        ASSERT_NE(form, nullptr) << c.factor << messages().join(" | ").toStdString();
        // The total line of the options' list, after the feet.
        EXPECT_EQ(totalLineNote(form->document(), text(3935)).value_or("-"),
                  c.discount ? text(2157) + "20,00 " + text(1419) : QStringLiteral(" "))
            << c.factor;
        EXPECT_EQ(fieldText(form->document(), "GeraetePreisRabatt").isEmpty(), !c.discount) << c.factor;
        form->close();
        dialog()->unloadDialog();
    }
}

TEST_F(SrkReport, EnergyClassAndPressureCategoryComeFromTheChosenRow) {
    // The window's own set may be another one than the rows the document is made for (after a
    // re-selection): the document reads its chosen row.
    search();
    openDialog();
    RecordSet& own = window->getData()->Items();
    ASSERT_TRUE(own.moveToRowIndex(gridModel()->rowIndex(0)));
    // A set of its own (a clone would share the rows) holding the chosen row.
    RecordSet chosen;
    for (int f = 0; f < own.fieldCount(); ++f)
        chosen.appendField(own.field(f).name, own.field(f).type);
    chosen.addNew();
    for (int f = 0; f < own.fieldCount(); ++f)
        chosen.setValue(f, own.value(f));
    own.setValue("EEC", 66);
    own.setValue("PED_Class", 3);
    chosen.setValue("EEC", 65);
    chosen.setValue("PED_Class", 1);
    chosen.setValue("Fgrp", 2);
    Cls_SrkReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    ASSERT_TRUE(report.DatenBlattAusfuellen(testchoice::ofCurrentRow(*window, chosen), D::I_GERAETEBLATT))
        << messages().join(" | ").toStdString();
    ReportDocument& doc = report.window()->document();
    EXPECT_EQ(fieldText(doc, "WEEffizienz"), "A");
    EXPECT_TRUE(fieldText(doc, "Einstufung").contains("Kategorie 1 bei Fluidgruppe 2 mit"))
        << fieldText(doc, "Einstufung").toStdString();
    EXPECT_EQ(report.record()->i_EEC, 65);
}

TEST_F(SrkReport, BrineFlowValueAndLabelShareTheirUnit) {
    // The result row and the document give the brine flow in the unit of liquid flows (m³/h,
    // gpm), the window's additional data too.
    const struct {
        int16_t system;
        const char* label;
        double perRowUnit; ///< document units per unit of the row
    } cases[] = {{1, "VS [m³/h]", 1.0}, {2, "VS [gpm]", 1.0}};
    for (const auto& c : cases) {
        // The duty typed in the units of the system, so that the grid's rows stand in them.
        search("60", c.system);
        ASSERT_EQ(window->getData()->unitSystemId, c.system) << messages().join(" | ").toStdString();
        const double shown = window->currentRowValue("VC").toDouble();
        ASSERT_GT(shown, 0);
        openDialog();
        FrmDatenblatt* form = document(D::I_GERAETEBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(fieldText(form->document(), "WSoleVol"), QString::fromUtf8(c.label));
        const auto value =
            frimo::parseLocaleNumber(fieldText(form->document(), "WSV1"), controller->GetEnvt().separators());
        ASSERT_TRUE(value) << fieldText(form->document(), "WSV1").toStdString();
        EXPECT_NEAR(*value, shown * c.perRowUnit, 0.15) << c.label;
        form->close();
        dialog()->unloadDialog();
    }
}

// Accessories chosen in Spanish, the offer made in Russian: the catalogue's lines print in the
// document's language, the user's own line as typed.
TEST_F(SrkReport, CatalogueLinesPrintInTheDocumentsLanguageTheOwnLineAsTyped) {
    reopen(D::I_Sp_S);
    ASSERT_NO_FATAL_FAILURE(firstRowWithFeetAndFlanges());
    other(QStringLiteral("Soporte especial"), QStringLiteral("120,00"));
    const QString spanish = ctl<QComboBox>("Combo_Einzelflansch")->currentText();
    ASSERT_TRUE(spanish.startsWith(QStringLiteral("Conexión embridada DN "))) << spanish.toStdString();
    const QString russian =
        QStringLiteral("Фланцевое присоединение DN ") + spanish.section(QLatin1Char(' '), -1);
    controller->i_spracheflag = D::I_Sp_R;
    FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    const QString dumped = dump(form->document());
    EXPECT_TRUE(dumped.contains(russian)) << dumped.toStdString();
    EXPECT_FALSE(dumped.contains(spanish)) << dumped.toStdString();
    EXPECT_TRUE(dumped.contains(QStringLiteral("Soporte especial"))) << dumped.toStdString();
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog()->unloadDialog();
}

TEST_F(SrkReport, EarlierReportWindowsStayOpen) {
    search();
    openDialog();
    FrmDatenblatt* first = document(D::I_GERAETEBLATT);
    ASSERT_NE(first, nullptr);
    openDialog();
    FrmDatenblatt* second = document(D::I_ANGEBOTSBLATT);
    ASSERT_NE(second, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto open = FrmDatenblatt::openReportWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), first), open.end());
    EXPECT_TRUE(first->isVisible());
}

TEST_F(SrkReport, AMissingLogoLeavesItsPlaceAndIsNamed) {
    controller->Envirement().WertLogoPfad = QStringLiteral("\\Bilder\\kein_logo.bmp");
    search();
    openDialog();
    boxes.boxes.clear();
    FrmDatenblatt* form = document(D::I_GERAETEBLATT);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("kein_logo.bmp")) << boxes.boxes[0].text.toStdString();
}

// A logo path (a value of the project file) that names a pipe, a device or a folder is not read:
// opening a pipe waited for a writer for ever, and every data sheet with a logo hung. The data
// sheet is made without the logo, and the user learns which path it is and what to do.
TEST_F(SrkReport, ALogoPathThatIsNoFileIsRefusedNamingItAndWhatToDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath("logo.png");
    ASSERT_TRUE(makeFifo(pipe));
    const QString cases[] = {pipe, QStringLiteral("/dev/zero"), dir.path()};
    search();
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        controller->Envirement().WertLogoPfad = path;
        openDialog();
        boxes.boxes.clear();
        FifoGuard guard(pipe);
        FrmDatenblatt* form = document(D::I_GERAETEBLATT);
        EXPECT_FALSE(guard.released()) << "the pipe was opened and blocked";
        ASSERT_NE(form, nullptr);
        const auto pictures = form->document().pictures();
        EXPECT_TRUE(
            std::none_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.file == path; }));
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(boxes.boxes[0].text, text(3771).replace(QStringLiteral("%1"), path));
    }
}

TEST_F(SrkReport, PageTwoStartsOnItsOwnPageWithItsMargins) {
    search();
    openDialog();
    choose("check_Fuss", "Combo_fuesse", 2);
    FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.marginTop(), 567);
    EXPECT_EQ(doc.marginBottom(), 567);
    EXPECT_EQ(fieldText(doc, "WSeite"), text(2159));
    // One blank after the colon, as on page 1.
    EXPECT_EQ(doc.tableCellText(42, 1, 5).value_or(""), text(3007).trimmed() + ": " + text(2160));
    // The page break is one, not a run of empty lines.
    EXPECT_FALSE(doc.text().contains("\r\n\r\n\r\n"));
}

namespace {

// The second operating mode (the chosen unit's row in its other mode, made from the next shown
// row) searched in SI and in US units: each of its values stands in the unit its label names.
TEST_F(SrkReport, TheSecondModesValuesStandInTheUnitsOfTheirLabels) {
    const std::vector<unitlabels::Pair> pairs = {
        {"WL2", "WLstg"},     {"WSV2", "WSoleVol"}, {"WDrV2", "WDrVerl"}, {"WLE2", "WLEintr"},
        {"WSE2", "WSoleEin"}, {"WSA2", "WSoleAus"}, {"WX2", "Straenge2"}, {"WLStrom2", "M1_V"}};
    const QStringList fields = {QStringLiteral("Typ"), QStringLiteral("X"), QStringLiteral("ArtBetrieb")};
    QMap<QString, QString> shown[2];
    QStringList keys[2]; // the chosen unit's and the sibling's rows as the SI search showed them
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        search("80", system);
        RecordSetModel* model = gridModel();
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->rowCount(), 2);
        RecordSet& rows = model->recordSet();
        const auto keyOf = [&](int shownRow) {
            QStringList values;
            for (const QString& field : fields)
                values << rows.rowValue(model->rowIndex(shownRow), rows.fieldIndex(field)).toString();
            return values;
        };
        int at[2] = {0, 1};
        if (system == 1) {
            keys[0] = keyOf(0);
            keys[1] = keyOf(1);
        } else {
            for (int k = 0; k < 2; ++k) {
                at[k] = 0;
                while (at[k] < model->rowCount() && keyOf(at[k]) != keys[k])
                    ++at[k];
                ASSERT_LT(at[k], model->rowCount()) << keys[k].join(QLatin1Char('/')).toStdString();
            }
        }
        const int chosen = model->rowIndex(at[0]);
        const int sibling = model->rowIndex(at[1]);
        ASSERT_NO_FATAL_FAILURE(makeOtherModeRow(rows, chosen, sibling));
        window->DataGrid1()->setCurrentIndex(model->index(at[0], 0));
        openDialog();
        FrmDatenblatt* form = document(D::I_GERAETEBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        shown[system - 1] = unitlabels::fields(form->document());
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog()->unloadDialog();
    }
    controller->Envirement().setUnitsystemID(1);
    for (const auto& pair : pairs)
        EXPECT_FALSE(shown[1].value(QLatin1String(pair.value)).trimmed().isEmpty()) << pair.value;
    unitlabels::expectValuesInTheirLabelsUnits(shown[0], shown[1], pairs,
                                               controller->Envirement().getUnitTable());
}

// The data sheet and the offer, made from the same duty searched in SI and in US units: every
// value stands in the unit its label names (the altitude, kept in metres, too).
TEST_F(SrkReport, EveryValueIsInTheUnitOfItsLabel) {
    const std::vector<unitlabels::Pair> pairs = {{"WL1", "WLstg"},
                                                 {"WSV1", "WSoleVol"},
                                                 {"WDrV1", "WDrVerl"},
                                                 {"WLE1", "WLEintr"},
                                                 {"WSE1", "WSoleEin"},
                                                 {"WSA1", "WSoleAus"},
                                                 {"WKM1", "WKM1"},
                                                 {"WX1", "Straenge2"},
                                                 {"WL2", "WLstg"},
                                                 {"WSV2", "WSoleVol"},
                                                 {"WDrV2", "WDrVerl"},
                                                 {"WLE2", "WLEintr"},
                                                 {"WSE2", "WSoleEin"},
                                                 {"WSA2", "WSoleAus"},
                                                 {"WKM2", "WKM2"},
                                                 {"WX2", "Straenge2"},
                                                 {"WLStrom1", "M1_V"},
                                                 {"WLStrom2", "M1_V"},
                                                 {"WFlaeche", "M1_Fl"},
                                                 {"WLAbstd", "M1_LA"},
                                                 {"WSoleG", "M1_SG"},
                                                 {"WLAus", "M3_oC"},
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
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        SCOPED_TRACE(::testing::Message() << "type " << type);
        QMap<QString, QString> shown[2];
        QStringList key; // the unit, circuits and mode the SI search showed first
        for (const int16_t system : {int16_t(1), int16_t(2)}) {
            // Altitude and sound distance before the search: both enter the rating.
            controller->UserData().levelSRK = 1000;
            controller->UserData().setSchallentf(5);
            search("80", system);
            RecordSetModel* model = gridModel();
            ASSERT_NE(model, nullptr);
            const QStringList fields = {QStringLiteral("Typ"), QStringLiteral("X"),
                                        QStringLiteral("ArtBetrieb")};
            RecordSet& rows = model->recordSet();
            const auto keyOf = [&](int shownRow) {
                QStringList values;
                for (const QString& field : fields)
                    values << rows.rowValue(model->rowIndex(shownRow), rows.fieldIndex(field)).toString();
                return values;
            };
            int shownRow = 0;
            while (system == 2 && shownRow < model->rowCount() && keyOf(shownRow) != key)
                ++shownRow;
            ASSERT_LT(shownRow, model->rowCount())
                << "no row of " << key.join(QLatin1Char('/')).toStdString();
            if (system == 1) key = keyOf(0);
            window->DataGrid1()->setCurrentIndex(model->index(shownRow, 0));
            openDialog();
            FrmDatenblatt* form = document(type);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            shown[system - 1] = unitlabels::fields(form->document());
            if (system == 2)
                docdump::expectGolden(
                    QLatin1String(type == D::I_GERAETEBLATT ? "sheet_us_units" : "offer_us_units"),
                    dump(form->document()));
            // FRIMO_PDF_DIR=folder keeps the US documents to look at.
            if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR");
                system == 2 && !folder.isEmpty()) {
                EXPECT_TRUE(
                    exportPdf(form->document(),
                              QDir(folder).filePath(
                                  QStringLiteral("drycooler_us_%1.pdf")
                                      .arg(QLatin1String(type == D::I_GERAETEBLATT ? "sheet" : "offer")))));
            }
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dialog()->unloadDialog();
        }
        controller->Envirement().setUnitsystemID(1);
        EXPECT_EQ(shown[1].value("M1_H").trimmed(), "ft");
        // The same duty typed in either system rates the same point: equal within print rounding.
        unitlabels::expectValuesInTheirLabelsUnits(shown[0], shown[1], pairs,
                                                   controller->Envirement().getUnitTable());
    }
}

} // namespace
