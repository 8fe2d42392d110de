// The brine data sheet and offer on the demo catalogue: documents compared field by field with
// golden files, the helper's texts, the answer block, and the faults mended on the way (earlier
// report windows closed, the speed-2 search moving the chosen row, offer prices without a
// dialog total, a typed price that is no number, a missing template, a second brine name longer
// than the name, connection sizes converted without their unit, a two-circuit connection
// splitting its answer line).

#include "BrineWindowFixture.h"
#include "ChoiceOfRow.h"
#include "DocumentDump.h"
#include "ElectricDefrost.h"
#include "LanguageCheck.h"
#include "PageOfField.h"
#include "PdfPages.h"
#include "ShadowTables.h"
#include "StandInVariants.h"
#include "ThreeKeyUnit.h"
#include "UnitLabels.h"

#include "AnswerFile.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportPdf.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/ReportWindow.h"
#include "core/model/Cls_Units.h"
#include "projectdata/ProjectArticle.h"
#include "reports/lks/Cls_DAO_LKSReport.h"
#include "reports/lks/Cls_LKSReport.h"
#include "reports/lks/Cls_LKSReportHelper.h"
#include "reports/lks/Cls_LKSReportdata.h"
#include "reports/lks/LksReports.h"
#include "selection/variants/Form_Varianten.h"

#include "core/model/NumberFormat.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

using D = Cls_Definitions;

class BrineReport : public BrineWindow {
protected:
    static void SetUpTestSuite() {
        BrineWindow::SetUpTestSuite();
        frimo::registerLksReports();
    }

    void SetUp() override {
        BrineWindow::SetUp();
        SetUpEnvirement();
    }

    /// Offers in euro, no discount, no tax percentage unless a test says otherwise.
    void SetUpEnvirement() {
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Pluskühlraum 1");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        twoSpeedFans.reset();
        BrineWindow::TearDown();
    }

    /// The fixture's duty searched in the unit system `system`: its SI values typed converted.
    void search(int16_t system = 0) {
        if (system != 0) controller->Envirement().setUnitsystemID(system);
        const auto typed = [this, system](double si, int16_t unit) {
            if (system != 2) return QString::number(si).replace(QLatin1Char('.'), controller->s_SepDec);
            QString text = QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 1);
            return text.replace(QLatin1Char('.'), controller->s_SepDec);
        };
        series({"QX", "JX"}, {"QZ"}, {"A", "B", "K", "L"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", typed(2, 1), "85", typed(-8, 1), typed(-4, 1),
             typed(4, 8));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->getData()) << messages().join(" | ").toStdString();
        ASSERT_GT(items().recordCount(), 1);
    }

    RecordSet& items() { return window->getData()->Items(); }

    /// The first row of a unit with `speeds` fan speeds at the same circuit count.
    int rowWithSpeeds(std::size_t speeds) {
        std::map<QString, std::map<double, int>> rows;
        RecordSet& set = items();
        for (int i = 0; i < set.recordCount(); ++i) {
            set.move(i);
            rows[set.value(QStringLiteral("typ")).toString() + QLatin1Char('/') +
                 set.value(QStringLiteral("x")).toString()]
                .emplace(set.value(QStringLiteral("drehzahl")).toDouble(), i);
        }
        for (const auto& [key, list] : rows)
            if (list.size() == speeds) return list.begin()->second;
        return -1;
    }

    /// The first unit of one rated speed, its fan given a second name-plate speed of 900 min-1
    /// for the test (the demo's brine units found have fans of one speed), with its row at that
    /// speed added (addSecondSpeed): the position of the unit's first row, -1 when there is none.
    int withSecondSpeed(double* added = nullptr);
    std::unique_ptr<ShadowTables> twoSpeedFans;

    template <class Report = Cls_LKSReport>
    FrmDatenblatt* report(int row, int16_t type, VariantsDialog* dialog, bool xChanged = false) {
        RecordSet& set = items();
        set.move(row);
        if (xChanged) set.setValue(QStringLiteral("XChanged"), true);
        const UnitChoice choice = testchoice::ofCurrentRow(*window, set, dialog);
        ReportWindow::defaultInstance().SetViewActiveId(D::I_LKS);
        ReportWindow::defaultInstance().SetReportTypId(type);
        Report brine;
        brine.SetControler(controller.get());
        brine.SetAppcontrolerToHelper();
        const bool done = brine.DatenBlattAusfuellen(choice, type);
        missing = brine.helper().missingFields();
        record = brine.record();
        if (xChanged) set.setValue(QStringLiteral("XChanged"), false);
        return done ? brine.window() : nullptr;
    }

    // The brine golden files hold the report-built tables only.
    static QString dump(ReportDocument& doc) {
        return docdump::dump(doc, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    }
    static void expectGolden(const QString& name, const QString& text) { docdump::expectGolden(name, text); }

    static QString field(ReportDocument& doc, const QString& name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == name) {
                doc.setCurrentField(id);
                return doc.fieldText();
            }
        return QStringLiteral("<missing>");
    }

    QStringList missing;
    std::shared_ptr<Cls_LKSReportdata> record;
};

/// The dialog's fan list and casing box chosen, with prices, and the total.
void chooseTwoOptions(StandInVariants& dialog, const QString& total) {
    dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
    dialog.edit("tf_vent", "V5.90");
    dialog.edit("tf_VentPreis", "125,50");
    dialog.check("Check_gehaeusetopfwisoliert", "Tropfwanne isoliert", true);
    dialog.edit("tf_topfwisoliert", "V8.41");
    dialog.edit("tf_topfwisoliertPreis", "");
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", total);
}

/// Twelve accessory rows and the total: thirteen rows.
void chooseTwelveOptions(StandInVariants& dialog) {
    const char* boxes[][3] = {
        {"Check_gehaeusetopfwisoliert", "tf_topfwisoliert", "tf_topfwisoliertPreis"},
        {"Check_gehaeuseventklappbar", "tf_ventklappbar", "tf_ventklappbarPreis"},
        {"Check_gehaeusetopfwklappbar", "tf_topfwklappbar", "tf_topfwklappbarPreis"},
        {"Check_gehaeuseedelstahl", "tf_edelstahl", "tf_edelstahlPreis"},
        {"Check_abtauzbhvusken", "tf_zbhvusken", "tf_zbhvuskenPreis"},
        {"Check_abtauzbhansaughaube", "tf_zbhansaughaube", "tf_zbhansaughaubePreis"},
        {"Check_abtauzbhjorumvask", "tf_zbhjorumvask", "tf_zbhjorumvaskPreis"},
        {"Check_abtauzbhventringheiz", "tf_zbhventringheiz", "tf_zbhventringheizPreis"},
        {"Check_VentZbhreparaturschalter", "tf_Zbhreparaturschalter", "tf_ZbhreparaturschalterPreis"},
        {"Check_VentZbhklemmdose", "tf_Zbhklemmdose", "tf_ZbhklemmdosePreis"},
        {"Check_LuftZbhTextiladapter", "tf_ZbhTextiladapter", "tf_ZbhTextiladapterPreis"},
        {"Check_LuftZbhLuftfilter", "tf_ZbhLuftfilter", "tf_ZbhLuftfilterPreis"}};
    int n = 0;
    for (const auto& box : boxes) {
        dialog.check(box[0], QStringLiteral("Zubehör %1").arg(++n), true);
        dialog.edit(box[1], QStringLiteral("V9.%1").arg(n));
        dialog.edit(box[2], QStringLiteral("%1,00").arg(10 * n));
    }
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", "1.780,00");
}

// Documents ------------------------------------------------------------------------------------

TEST_F(BrineReport, DocumentsMatchTheirGoldenDumps) {
    search();
    const int oneSpeed = rowWithSpeeds(1);
    ASSERT_GE(oneSpeed, 0);
    struct Case {
        const char* name;
        int row;
        int16_t type;
        int options; ///< 0 none, 1 only the total, 2 one option and the total, 3 two and the total, 13 twelve
                     ///< and the total
        const char* currency;
        const char* discount;
        const char* tax;
        bool xChanged;
    };
    const Case cases[] = {
        {"sheet_one_speed_no_options", oneSpeed, D::I_GERAETEBLATT, 0, "EUR", "1", "", false},
        {"sheet_options", oneSpeed, D::I_GERAETEBLATT, 3, "EUR", "1", "", false},
        {"sheet_countvar13", oneSpeed, D::I_GERAETEBLATT, 13, "EUR", "1", "", false},
        {"offer_countvar0", oneSpeed, D::I_ANGEBOTSBLATT, 0, "EUR", "1", "", false},
        {"offer_countvar1", oneSpeed, D::I_ANGEBOTSBLATT, 1, "EUR", "0,9", "0,19", false},
        {"offer_countvar2_discount", oneSpeed, D::I_ANGEBOTSBLATT, 2, "EUR", "0,9", "0,19", false},
        {"offer_countvar3_no_currency", oneSpeed, D::I_ANGEBOTSBLATT, 3, "", "0,9", "0,19", false},
        {"offer_countvar13_xchanged", oneSpeed, D::I_ANGEBOTSBLATT, 13, "EUR", "1", "0,19", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->Envirement().setWaehrung(QLatin1String(c.currency));
        controller->Envirement().setRabattFaktor(QLatin1String(c.discount));
        controller->Envirement().setSteuerFaktor(QLatin1String(c.tax));
        StandInVariants dialog;
        if (c.options == 1) {
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.000,00");
        } else if (c.options == 2) {
            dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
            dialog.edit("tf_vent", "V5.90");
            dialog.edit("tf_VentPreis", "125,50");
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.125,50");
        } else if (c.options == 3) {
            chooseTwoOptions(dialog, "1.125,50");
        } else if (c.options == 13) {
            chooseTwelveOptions(dialog);
        }
        FrmDatenblatt* form = report(c.row, c.type, &dialog, c.xChanged);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
        expectGolden(QLatin1String(c.name), dump(form->document()));
        // FRIMO_PDF_DIR=folder keeps each document as a PDF to look at.
        if (const QString pdfDir = qEnvironmentVariable("FRIMO_PDF_DIR"); !pdfDir.isEmpty()) {
            EXPECT_TRUE(exportPdf(form->document(), QDir(pdfDir).filePath(QLatin1String(c.name) + ".pdf")));
        }
        form->close();
    }
}

// The data sheet's foot refers to the variants and accessories from the first one chosen on.
TEST_F(BrineReport, TheSheetNamesItsOptionsFromTheFirstOne) {
    search();
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        StandInVariants dialog;
        if (chosen) {
            dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
            dialog.edit("tf_vent", "V5.90");
            dialog.edit("tf_VentPreis", "125,50");
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.125,50");
        }
        FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, &dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(frimo::lks::DataLKS(*controller)->s_VarZubehoer,
                  chosen ? controller->LoadString(3072) : QString());
        form->close();
    }
}

/// A result set with the columns the report reads of a row, one row per `fill` call.
RecordSet selectionFixture() {
    RecordSet set;
    for (const char* name : {"typ", "SK_Var"})
        set.appendField(QLatin1String(name), RecordSet::FieldType::Text);
    for (const char* name : {"LuftStrom", "wurf", "drehzahl", "LWA", "LPA", "Dps", "tL2", "tC1", "wC", "x",
                             "Flaeche", "Qo", "VC", "RL", "Leistung", "PED_Class", "Fgrp", "XChanged"})
        set.appendField(QLatin1String(name), RecordSet::FieldType::Double);
    return set;
}

/// Adds the unit's row at its fan's other name-plate speed (the demo's brine search rates one
/// speed) with another pressure-equipment class; the position of the unit's first row afterwards
/// (the added row sorts in by price), -1 for a fan of one speed.
int addSecondSpeed(Cls_Controler& controller, RecordSet& set, int row) {
    set.move(row);
    const QString typ = set.value(QStringLiteral("typ")).toString();
    const double speed = set.value(QStringLiteral("drehzahl")).toDouble();
    Cls_DAO_LKSReport dao;
    dao.AppControler = &controller;
    Cls_LKSReportdata plate;
    dao.GetReportdata(plate, typ, 1, 1, set, 1);
    set.move(row);
    const auto other = frimo::report::otherPlateSpeed(speed, plate.v_Mo_N_DREH1, plate.v_Mo_N_DREH2);
    if (!other) return -1;
    QVariantList values;
    for (int f = 0; f < set.fieldCount(); ++f)
        values << set.value(f);
    set.addNew();
    for (int f = 0; f < set.fieldCount(); ++f)
        set.setValue(f, values[f]);
    set.setValue(QStringLiteral("drehzahl"), *other);
    set.setValue(QStringLiteral("Leistung"),
                 values[set.fieldIndex(QStringLiteral("Leistung"))].toDouble() * 0.75);
    set.setValue(QStringLiteral("LuftStrom"),
                 values[set.fieldIndex(QStringLiteral("LuftStrom"))].toDouble() * 0.7);
    set.setValue(QStringLiteral("wurf"), 8.4);
    set.setValue(QStringLiteral("LPA"), 31);
    set.setValue(QStringLiteral("LWA"), 62);
    set.setValue(QStringLiteral("Dps"), 0.24);
    set.setValue(QStringLiteral("PED_Class"), 3);
    set.setValue(QStringLiteral("Fgrp"), 2);
    set.update();
    for (int i = 0; i < set.recordCount(); ++i) {
        set.move(i);
        if (set.value(QStringLiteral("typ")).toString() == typ &&
            set.value(QStringLiteral("drehzahl")).toDouble() == speed)
            return i;
    }
    return -1;
}

int BrineReport::withSecondSpeed(double* added) {
    twoSpeedFans.reset();
    twoSpeedFans = std::make_unique<ShadowTables>(std::initializer_list<const char*>{"VELGO_LK_VENT"});
    twoSpeedFans->exec(QStringLiteral("UPDATE temp.VELGO_LK_VENT SET ANZ_DREH = 2, TYPS_N_DREH2 = 900 "
                                      "WHERE TYPS_N_DREH2 IS NULL OR TYPS_N_DREH2 = ''"));
    RecordSet& set = items();
    const int rows = set.recordCount();
    for (int i = 0; i < rows; ++i) {
        set.move(i);
        const QString typ = set.value(QStringLiteral("typ")).toString();
        const QString x = set.value(QStringLiteral("x")).toString();
        const double speed = set.value(QStringLiteral("drehzahl")).toDouble();
        bool alone = true;
        for (int k = 0; k < rows && alone; ++k) {
            set.move(k);
            alone = k == i || set.value(QStringLiteral("typ")).toString() != typ ||
                    set.value(QStringLiteral("x")).toString() != x;
        }
        if (!alone) continue;
        const int first = addSecondSpeed(*controller, set, i);
        if (first < 0) continue;
        if (added != nullptr)
            for (int k = 0; k < set.recordCount(); ++k) {
                set.move(k);
                if (set.value(QStringLiteral("typ")).toString() == typ &&
                    set.value(QStringLiteral("x")).toString() == x &&
                    set.value(QStringLiteral("drehzahl")).toDouble() != speed)
                    *added = set.value(QStringLiteral("drehzahl")).toDouble();
            }
        return first;
    }
    return -1;
}

TEST_F(BrineReport, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo and the company lines: one PDF page per page.
    // FRIMO_PAGES_DIR keeps the PDFs and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QString();
    search();
    // The documents in English; the search chose its brine by the German name.
    controller->i_spracheflag = D::I_Sp_E;
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        StandInVariants dialog;
        chooseTwoOptions(dialog, "1.125,50");
        FrmDatenblatt* form = report(row, type, &dialog);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        const QString name =
            type == D::I_GERAETEBLATT ? QStringLiteral("lks_sheet") : QStringLiteral("lks_offer");
        const QString pdf = pdfpages::exportThroughWindow(*form, folder, name);
        ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount()) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(form->document(), folder, name), form->document().pageCount());
        }
        form->close();
    }
}

TEST_F(BrineReport, TheOffersClosingBlockStaysOnOnePage) {
    // With two options chosen, the price block, the terms and the signature of the demo unit do
    // not all fit under the data on page 1: they go to page 2 together, the options follow them
    // there (on a page of their own they left page 2 nine tenths empty).
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QString();
    search();
    controller->i_spracheflag = D::I_Sp_E;
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    StandInVariants dialog;
    chooseTwoOptions(dialog, "1.125,50");
    FrmDatenblatt* form = report(row, D::I_ANGEBOTSBLATT, &dialog);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    // As filled, and as exported (the window writes the head again first).
    QTemporaryDir temp;
    for (const bool exported : {false, true}) {
        SCOPED_TRACE(exported ? "exported" : "filled");
        if (exported) {
            ASSERT_FALSE(pdfpages::exportThroughWindow(*form, temp.path(), QStringLiteral("o")).isEmpty());
        }
        pagecheck::expectClosingBlockOn(form->document(), 2, 2);
    }
    form->close();
}

TEST_F(BrineReport, ASecondSpeedFillsItsColumnAndTheChosenRowStays) {
    search();
    double second = 0;
    const int row = withSecondSpeed(&second);
    ASSERT_GE(row, 0);
    items().move(row);
    items().setValue(QStringLiteral("PED_Class"), 2);
    items().setValue(QStringLiteral("Fgrp"), 1);
    items().update();
    FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(form, nullptr);
    expectGolden(QStringLiteral("sheet_two_speeds"), dump(form->document()));
    ReportDocument& doc = form->document();
    EXPECT_EQ(field(doc, "WDZahl12"), QString::number(second));
    // The speed-2 search reads the rows without moving the grid's row: the document's last
    // steps (the pressure-equipment sentence) read the chosen row.
    EXPECT_EQ(items().position(), row);
    EXPECT_TRUE(field(doc, "Einstufung").contains("Kategorie 2 bei Fluidgruppe 1 mit"))
        << field(doc, "Einstufung").toStdString();
}

TEST_F(BrineReport, PressureDropsPrintTheGridsTwoDecimalsAtBothSpeeds) {
    // The rating keeps Dps as a number: 0.5 prints as the grid shows it, at either speed.
    search();
    const int row = withSecondSpeed();
    ASSERT_GE(row, 0);
    for (int i = 0; i < items().recordCount(); ++i) {
        items().move(i);
        items().setValue(QStringLiteral("Dps"), 0.5);
        items().update();
    }
    FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(field(form->document(), "WDrV11"), "0,50");
    EXPECT_EQ(field(form->document(), "WDrV12"), "0,50");
}

// In US units the second speed's column shows the duty in the units of the first: the air and
// brine temperatures of one duty are the same at both speeds (by hand: 2 °C = 35.6 °F,
// -8 °C = 17.6 °F, -4 °C = 24.8 °F).
TEST_F(BrineReport, TheSecondSpeedsDutyStandsInTheUnitsOfTheFirstInUsUnits) {
    search(2);
    double second = 0;
    const int row = withSecondSpeed(&second);
    ASSERT_GE(row, 0);
    FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
    controller->Envirement().setUnitsystemID(1);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    const struct {
        const char *speed1, *speed2, *text;
    } cases[] = {{"WtL11", "WtL12", "35,6"},
                 {"WSEin11", "WSEin12", "17,6"},
                 {"WSAus11", "WSAus12", "24,8"},
                 {"WLF11", "WLF12", "85"},
                 {"WDzahl11", "WDZahl12", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed2);
        if (c.text != nullptr) {
            EXPECT_EQ(field(doc, QLatin1String(c.speed1)), QLatin1String(c.text));
            EXPECT_EQ(field(doc, QLatin1String(c.speed2)), QLatin1String(c.text));
        } else {
            EXPECT_NE(field(doc, QLatin1String(c.speed1)), field(doc, QLatin1String(c.speed2)));
        }
    }
    EXPECT_EQ(field(doc, "WDZahl12"), QString::number(second));
}

TEST_F(BrineReport, TheFansOperatingModeIsNamedInTheDocumentsLanguage) {
    // The selection window was opened in German; the documents are made in another language.
    search();
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    const struct {
        int16_t language;
        const char* mode;
    } cases[] = {{D::I_Sp_D, "Dreieck"},
                 {D::I_Sp_E, "Delta"},
                 {D::I_Sp_F, "Triangle"},
                 {D::I_Sp_R, "Треугольник"},
                 {D::I_Sp_S, "Triángulo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        controller->i_spracheflag = c.language;
        FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
        ASSERT_NE(form, nullptr);
        for (const char* name : {"WBetrArt1", "MBetrArt1"})
            EXPECT_EQ(field(form->document(), QLatin1String(name)).trimmed(), QString::fromUtf8(c.mode))
                << name;
        form->close();
    }
    EXPECT_EQ(frimo::report::catalogueModeText(QStringLiteral("stern"), D::I_Sp_E), QStringLiteral("Star"));
    EXPECT_EQ(frimo::report::catalogueModeText(QStringLiteral("EC"), D::I_Sp_R), QStringLiteral("EC"));
    EXPECT_FALSE(frimo::report::catalogueModeText(QStringLiteral("Zickzack"), D::I_Sp_E).has_value());
}

/// A fan's row as the documents read it: its name-plate speeds (`second` 0: a fan of one speed).
RecordSet fanRow(double first, double second) {
    RecordSet fan;
    fan.appendField(QStringLiteral("TYPS_N_DREH1"), RecordSet::FieldType::Double);
    fan.appendField(QStringLiteral("TYPS_N_DREH2"), RecordSet::FieldType::Double);
    fan.addNew();
    fan.setValue(QStringLiteral("TYPS_N_DREH1"), first);
    if (second != 0) fan.setValue(QStringLiteral("TYPS_N_DREH2"), second);
    fan.update();
    fan.moveFirst();
    return fan;
}

// The speed-2 row is the chosen row's own fan at its other name-plate speed, of the same type and
// circuit count, as on the DX sheets: a row of another fan (an EC fan's chosen row beside the
// standard fan's rows) pairs no speed with a row that rates another fan.
TEST_F(BrineReport, SpeedTwoRowIsTheSameFanAndCircuitCountAtItsOtherNamePlateSpeed) {
    RecordSet set = selectionFixture();
    struct Row {
        const char* typ;
        double x, speed;
    } const rows[] = {{"QX 2-04A", 4, 1350}, {"QX 2-04A", 6, 900},  {"QX 2-04B", 4, 900},
                      {"QX 2-04A", 4, 900},  {"QX 2-04A", 4, 1450}, {"QX 2-04A", 4, 700}};
    for (const Row& r : rows) {
        set.addNew();
        set.setValue(QStringLiteral("typ"), QLatin1String(r.typ));
        set.setValue(QStringLiteral("x"), r.x);
        set.setValue(QStringLiteral("drehzahl"), r.speed);
        set.setValue(QStringLiteral("Leistung"), r.speed / 100);
        set.update();
    }
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    const struct {
        int chosen;
        RecordSet fan;
        double speed2; ///< 0: none
    } cases[] = {
        {0, fanRow(1350, 900), 900},  // the other plate speed, same type and circuits
        {3, fanRow(1350, 900), 1350}, // the slower row chosen
        {4, fanRow(1450, 0), 0},      // an EC fan of one speed: the standard fan's rows are not its
        {5, fanRow(1350, 900), 0},    // a row at neither plate speed belongs to another fan
        {1, fanRow(1350, 900), 0},    // no row of that circuit count at the other speed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        set.move(c.chosen);
        Cls_LKSReportdata data;
        dao.setRecord(data);
        dao.getDGrid2(set, c.fan);
        EXPECT_EQ(data.d_DrehZ2, c.speed2);
        EXPECT_EQ(data.s_Kaelteleistung2.isEmpty(), c.speed2 == 0);
        EXPECT_EQ(set.position(), c.chosen) << "the chosen row stays";
    }
}

TEST_F(BrineReport, AChangedCircuitCountNamesTheArticleOnlyForSeriesWithCircuitVariants) {
    search();
    const int row = rowWithSpeeds(1);
    struct Case {
        const char* skVar;
        bool xChanged;
        const char* shown; ///< empty: both fields empty
    } const cases[] = {
        {"3120204", true, "3120204 V2.04"}, {"3070204", true, ""}, {"3070204", false, "3070204"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skVar);
        items().move(row);
        const int circuits = items().value(QStringLiteral("x")).toInt();
        ASSERT_EQ(circuits, 4);
        items().setValue(QStringLiteral("SK_Var"), QLatin1String(c.skVar));
        items().update();
        FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr, c.xChanged);
        ASSERT_NE(form, nullptr);
        const QString shown = QLatin1String(c.shown);
        EXPECT_EQ(field(form->document(), "Artikel-Nr"), shown.isEmpty() ? QString() : text(3011) + ": ");
        EXPECT_EQ(field(form->document(), "WArtikel-Nr"), shown);
        form->close();
    }
}

// The data sheet of a search run in US units, at an altitude of 1000 m.
TEST_F(BrineReport, UsUnitsDataSheetMatchesItsGoldenDump) {
    search(2);
    controller->UserData().levelSLK = 1000;
    FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_GERAETEBLATT, nullptr);
    controller->Envirement().setUnitsystemID(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    expectGolden(QStringLiteral("sheet_us_units"), dump(form->document()));
}

// The data sheet and the offer, made from the same duty searched in SI and in US units: every
// value stands in the unit its label names (the altitude, kept in metres, too).
TEST_F(BrineReport, EveryValueIsInTheUnitOfItsLabel) {
    // The result set keeps the throw as a whole number, so in US units it is rounded to whole feet
    // (39 ft for 12 m): up to half a foot, about 1 % of these throws.
    constexpr double kThrowInWholeFeet = 0.015;
    const std::vector<unitlabels::Pair> pairs = {{"WQ1", "WKLstg"},
                                                 {"WDrV11", "WDrVerl"},
                                                 {"WtL11", "tL1"},
                                                 {"WLF11", "WLFeuchte"},
                                                 {"WSEin11", "WSEintr"},
                                                 {"WSAus11", "WSAustr"},
                                                 {"WKM11", "WKM11"},
                                                 {"WStrX11", "WStraenge"},
                                                 {"WDzahl11", "WDZahl"},
                                                 {"WQ2", "WKLstg"},
                                                 {"WDrV12", "WDrVerl"},
                                                 {"WtL12", "tL1"},
                                                 {"WLF12", "WLFeuchte"},
                                                 {"WSEin12", "WSEintr"},
                                                 {"WSAus12", "WSAustr"},
                                                 {"WKM12", "WKM12"},
                                                 {"WStrX12", "WStraenge"},
                                                 {"WDZahl12", "WDZahl"},
                                                 {"WLStrom1", "M1_LStr"},
                                                 {"WLStrom2", "M1_LStr"},
                                                 {"WBWeite1", "M1_m", kThrowInWholeFeet},
                                                 {"WBWeite2", "M1_m", kThrowInWholeFeet},
                                                 {"WidDrZa", "WidDrZa"},
                                                 {"WKoerper", "M1_Lstg"},
                                                 {"WWanne", "M2_Lstg"},
                                                 {"Wgesamt", "M3_Lstg"},
                                                 {"WFlaeche", "M1_Fl"},
                                                 {"WLAustr", "M1_oC"},
                                                 {"WRInhalt", "M1_L"},
                                                 {"WLAbstand", "M1_Abstd"},
                                                 {"WSoleGeschw", "M1_m/s"},
                                                 {"WSoleVol", "M1_Vol"},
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
                                                 {"WNGew", "M1_Gew"},
                                                 {"WBGew", "M2_Gew"},
                                                 {"WAnschE", "M1_Rohr"},
                                                 {"WAnschA", "M2_Rohr"},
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
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT})
        for (const std::size_t speeds : {std::size_t(1)}) { // the duty finds units of one speed
            SCOPED_TRACE(::testing::Message() << "type " << type << ", " << speeds << " speed(s)");
            QMap<QString, QString> shown[2];
            QStringList key; // the unit and speed the SI search showed
            for (const int16_t system : {int16_t(1), int16_t(2)}) {
                // The altitude before the search: it enters the rating.
                controller->UserData().levelSLK = 1000;
                search(system);
                StandInVariants dialog;
                const QStringList fields = {QStringLiteral("typ"), QStringLiteral("x"),
                                            QStringLiteral("drehzahl")};
                const int row =
                    system == 1 ? rowWithSpeeds(speeds) : unitlabels::rowWithKey(items(), fields, key);
                ASSERT_GE(row, 0) << "no row of " << key.join(QLatin1Char('/')).toStdString();
                if (system == 1) key = unitlabels::rowKey(items(), row, fields);
                FrmDatenblatt* form = report(row, type, &dialog);
                ASSERT_NE(form, nullptr);
                shown[system - 1] = unitlabels::fields(form->document());
                // FRIMO_PDF_DIR=folder keeps the US documents to look at.
                if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR");
                    system == 2 && !folder.isEmpty()) {
                    EXPECT_TRUE(
                        exportPdf(form->document(),
                                  QDir(folder).filePath(
                                      QStringLiteral("brine_us_%1_%2.pdf")
                                          .arg(QLatin1String(type == D::I_GERAETEBLATT ? "sheet" : "offer"))
                                          .arg(speeds))));
                }
                form->close();
            }
            controller->Envirement().setUnitsystemID(1);
            EXPECT_EQ(shown[1].value("M1_H").trimmed(), "ft");
            unitlabels::expectValuesInTheirLabelsUnits(shown[0], shown[1], pairs,
                                                       controller->Envirement().getUnitTable());
        }
}

TEST_F(BrineReport, FourOptionalDimensionsPutTheGeDimensionsOnALineOfTheirOwn) {
    search();
    items().move(rowWithSpeeds(1));
    ReportWindow::defaultInstance().SetReportTypId(D::I_GERAETEBLATT);
    Cls_LKSReport brine;
    brine.SetControler(controller.get());
    brine.SetAppcontrolerToHelper();
    ASSERT_TRUE(brine.DatenBlattAusfuellen(testchoice::ofCurrentRow(*window, items()), D::I_GERAETEBLATT));
    for (int count : {3, 4}) {
        SCOPED_TRACE(count);
        auto d = brine.record();
        for (int n = 0; n < 5; ++n)
            d->i_MassE[n] = n < count ? int16_t(100 * (n + 1)) : int16_t(0);
        d->i_MassGE[0] = 50;
        brine.GenerateCommonBody();
        EXPECT_EQ(d->i_AnzGM, count);
        const QString text = field(brine.window()->document(), "GeraeteMasse");
        EXPECT_EQ(text.contains(QStringLiteral("\r\nGE1")) || text.contains(QChar::LineSeparator) ||
                      text.contains(QLatin1Char('\n')) || text.contains(QChar::ParagraphSeparator),
                  count > 3)
            << text.toStdString();
        // The list ends with its last dimension, not with a separator.
        EXPECT_TRUE(text.endsWith(QStringLiteral("GE1\u00A0=\u00A050\u00A0mm"))) << text.toStdString();
        EXPECT_FALSE(text.startsWith(QLatin1Char(' '))) << "the line begins with its first letter";
    }
}

TEST_F(BrineReport, PackingDimensionsLeaveOutTheMissingOnes) {
    // The label once, then the drawing's letters with their lengths.
    Cls_LKSReportHelper helper;
    helper.AppControler = controller.get();
    const QString pack = text(3070) + ": ";
    struct Case {
        int16_t h, b, t;
        QString expected;
    } const cases[] = {
        {600, 1300, 590,
         pack + "H\u00A0=\u00A0600\u00A0mm, B\u00A0=\u00A01300\u00A0mm, T\u00A0=\u00A0590\u00A0mm"},
        {0, 1300, 590, pack + "B\u00A0=\u00A01300\u00A0mm, T\u00A0=\u00A0590\u00A0mm"},
        {600, 0, 0, pack + "H\u00A0=\u00A0600\u00A0mm"},
        {0, 0, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(frimo::report::packDimensions(helper, c.h, c.b, c.t), c.expected);
    }
    // No drawing shows the package: each language names its sides with its own letters.
    const struct {
        int16_t language;
        const char* sides;
    } languages[] = {
        {1, "H\u00A0=\u00A0600\u00A0mm, B\u00A0=\u00A01300\u00A0mm, T\u00A0=\u00A0590\u00A0mm"},
        {2, "H\u00A0=\u00A0600\u00A0mm, W\u00A0=\u00A01300\u00A0mm, D\u00A0=\u00A0590\u00A0mm"},
        {3, "H\u00A0=\u00A0600\u00A0mm, L\u00A0=\u00A01300\u00A0mm, P\u00A0=\u00A0590\u00A0mm"},
        {4, "В\u00A0=\u00A0600\u00A0mm, Ш\u00A0=\u00A01300\u00A0mm, Г\u00A0=\u00A0590\u00A0mm"},
        {5, "Al\u00A0=\u00A0600\u00A0mm, An\u00A0=\u00A01300\u00A0mm, P\u00A0=\u00A0590\u00A0mm"}};
    const int16_t before = controller->i_spracheflag;
    for (const auto& l : languages) {
        controller->i_spracheflag = l.language;
        EXPECT_TRUE(
            frimo::report::packDimensions(helper, 600, 1300, 590).endsWith(QString::fromUtf8(l.sides)))
            << frimo::report::packDimensions(helper, 600, 1300, 590).toStdString();
    }
    controller->i_spracheflag = before;
}

// The narrow head splits a brine's name only where its second name is a true tail of it.
TEST_F(BrineReport, ABrinesNameIsSplitOverTheHeadOnlyBeforeItsSecondName) {
    struct Case {
        const char* name;
        const char* second;
        const char* firstLine;
    } const cases[] = {
        {"Ethylenglykol/Wasser", "glykol/Wasser", "Ethylen-"},
        {"Ethylene glycol/water", "glycol/water", "Ethylene"}, // between two words: no hyphen
        {"Velgosol -20", "Velgosol -20", "Velgosol -20"},      // the second is the whole name
        {"Wasser", "", "Wasser"},
        {"Kaliumformiat/Wasser", "Formiat", "Kaliumformiat/Wasser"}, // no tail of the name
        {"Sole", "Propylenglykol/Sole", "Sole"},                     // longer than the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::report::brineHeadLine(QString::fromUtf8(c.name), QString::fromUtf8(c.second)),
                  QString::fromUtf8(c.firstLine))
            << c.name << " / " << c.second;
}

// The rating line names the operating mode; a mode that is blank or only spaces leaves both
// cells empty instead of a head with nothing after it.
TEST_F(BrineReport, TheRatedForLineNamesAModeOrStaysEmpty) {
    Cls_LKSReportHelper helper;
    helper.AppControler = controller.get();
    const auto line = frimo::report::ratedForMode(helper, QStringLiteral(" Dreieck "));
    EXPECT_EQ(line.first, text(3020));
    EXPECT_TRUE(line.second.endsWith(QStringLiteral(" Dreieck"))) << line.second.toStdString();
    for (const char* blank : {"", " ", "  \t"}) {
        const auto none = frimo::report::ratedForMode(helper, QString::fromUtf8(blank));
        EXPECT_TRUE(none.first.isEmpty() && none.second.isEmpty()) << '"' << blank << '"';
    }
}

// Faults ------------------------------------------------------------------------------------------

TEST_F(BrineReport, ATypedPriceThatIsNoNumberStopsTheRequest) {
    search();
    const auto before = FrmDatenblatt::openReportWindows().size();
    const auto recordBefore = controller->reportData(D::I_LKS);
    for (const char* total : {"", "1.125,50"}) {
        SCOPED_TRACE(total);
        StandInVariants dialog;
        chooseTwoOptions(dialog, QLatin1String(total));
        dialog.widget()->findChild<QLineEdit*>("tf_VentPreis")->setText("12x");
        boxes.boxes.clear();
        EXPECT_EQ(report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog), nullptr);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("12x"))) << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
        EXPECT_EQ(controller->reportData(D::I_LKS), recordBefore);
    }
}

class NoTemplateReport : public Cls_LKSReport {
protected:
    QString templatePath(bool) const override { return QDir::temp().filePath("frimo-no-such-template.tx"); }
};

TEST_F(BrineReport, AMissingTemplateStopsTheRequestWithAMessage) {
    search();
    const auto before = FrmDatenblatt::openReportWindows().size();
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        boxes.boxes.clear();
        EXPECT_EQ(report<NoTemplateReport>(rowWithSpeeds(1), type, nullptr), nullptr);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains("frimo-no-such-template.tx"))
            << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
        EXPECT_EQ(controller->reportData(D::I_LKS), nullptr);
    }
}

TEST_F(BrineReport, AnotherRequestKeepsTheOpenReportWindows) {
    search();
    FrmDatenblatt* first = report(rowWithSpeeds(1), D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(first, nullptr);
    FrmDatenblatt* second = report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, nullptr);
    ASSERT_NE(second, nullptr);
    const auto open = FrmDatenblatt::openReportWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), first), open.end());
    EXPECT_NE(std::find(open.begin(), open.end(), second), open.end());
    EXPECT_TRUE(first->isVisible());
}

TEST_F(BrineReport, ProductDataKeysAreComparedWholeNotAsPatterns) {
    search();
    items().move(rowWithSpeeds(1));
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    for (const char* bez : {"QX 2-04_", "QX 2-04%", "QX 2-04A' OR '1'='1"}) {
        SCOPED_TRACE(bez);
        Cls_LKSReportdata data;
        EXPECT_NO_THROW(dao.GetReportdata(data, QLatin1String(bez), 1, 1, items(), 1));
        EXPECT_TRUE(data.s_GeraeteArtNr.isEmpty()) << data.s_GeraeteArtNr.toStdString();
    }
    Cls_LKSReportdata data;
    dao.GetReportdata(data, QStringLiteral("qx 2-04a"), 1, 1, items(), 1);
    EXPECT_EQ(data.s_GeraeteArtNr, QStringLiteral("2010410"));
}

// Each product table is read by its own key: the unit's number, its base unit's or its
// dimension unit's.
TEST_F(BrineReport, EachProductTableIsReadByItsOwnKey) {
    search();
    items().move(rowWithSpeeds(1));
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    Cls_LKSReportdata data;
    dao.GetReportdata(data, threekeys::designation(), 1, 1, items(), 1);
    threekeys::expectReadByItsOwnKeys(data);
}

TEST_F(BrineReport, AnOfferWithoutADialogTotalPricesTheChosenRow) {
    search();
    const int row = rowWithSpeeds(1);
    items().move(row);
    const QString price = frimo::formatNumber(items().value(QStringLiteral("preis")).toDouble(),
                                              QStringLiteral("0.00"), controller->Envirement().separators());
    ASSERT_NE(price, "0,00");
    for (bool withDialog : {false, true}) {
        SCOPED_TRACE(withDialog);
        StandInVariants dialog; // a dialog without any choice and without a total
        FrmDatenblatt* form = report(row, D::I_ANGEBOTSBLATT, withDialog ? &dialog : nullptr);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(field(form->document(), "WGeraetePreis1"), price);
        EXPECT_EQ(field(form->document(), "WGesamtPreis1"), price);
        EXPECT_EQ(field(form->document(), "WZubehoerPreis1"), " - ");
    }
}

// The lists of variants and accessories at their smallest sizes: a sheet with one accessory lists
// it; an offer's accessories priced apart (no total typed) each keep their own price, the last
// one too; an offer with one accessory has no second page to refer to.
TEST_F(BrineReport, SupplementListsAtTheirSmallestSizes) {
    search();
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    struct Case {
        const char* what;
        int16_t type;
        const char* casingPrice; ///< the second accessory's price; nullptr: the fan alone
        const char* currency;
        std::function<void(ReportDocument&)> check;
    };
    const auto cell = [](ReportDocument& doc, int table, int r, int c) {
        return doc.tableCellText(table, r, c).value_or(QStringLiteral("<none>")).trimmed();
    };
    const Case cases[] = {
        {"sheet, one accessory", D::I_GERAETEBLATT, nullptr, "EUR",
         [&](ReportDocument& doc) {
             EXPECT_EQ(cell(doc, 11, 1, 1), "Ventilator:");
             EXPECT_EQ(cell(doc, 11, 1, 2), "EC-Ventilator");
             EXPECT_EQ(cell(doc, 11, 1, 3), "V5.90");
             EXPECT_EQ(cell(doc, 11, 2, 1), "<none>");
         }},
        {"offer, two accessories of different prices, no total", D::I_ANGEBOTSBLATT, "80,25", "EUR",
         [&](ReportDocument& doc) {
             EXPECT_EQ(cell(doc, 20, 1, 3), "V5.90");
             EXPECT_EQ(cell(doc, 20, 1, 4), "125,50");
             EXPECT_EQ(cell(doc, 20, 2, 3), "V8.41");
             EXPECT_EQ(cell(doc, 20, 2, 4), "80,25");
             EXPECT_EQ(cell(doc, 20, 3, 4), "<none>");
         }},
        {"offer without currency, one accessory, a discount", D::I_ANGEBOTSBLATT, nullptr, "",
         [&](ReportDocument& doc) {
             const QString discount = field(doc, "ZubehoerPreisRabatt");
             EXPECT_FALSE(discount.contains("Seite")) << discount.toStdString();
             EXPECT_EQ(cell(doc, 20, 1, 3), "<none>"); // no second page
         }},
    };
    controller->Envirement().setRabattFaktor(QStringLiteral("0,9"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller->Envirement().setWaehrung(QLatin1String(c.currency));
        StandInVariants dialog;
        dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
        dialog.edit("tf_vent", "V5.90");
        dialog.edit("tf_VentPreis", "125,50");
        if (c.casingPrice != nullptr) {
            dialog.check("Check_gehaeusetopfwisoliert", "Tropfwanne isoliert", true);
            dialog.edit("tf_topfwisoliert", "V8.41");
            dialog.edit("tf_topfwisoliertPreis", QLatin1String(c.casingPrice));
        }
        FrmDatenblatt* form = report(row, c.type, &dialog);
        ASSERT_NE(form, nullptr);
        c.check(form->document());
        form->close();
    }
}

TEST_F(BrineReport, TheBrineNameSplitsOverTwoLines) {
    search();
    const int row = rowWithSpeeds(1);
    struct Case {
        const char *sole, *sole2, *first;
    } const cases[] = {
        {"Ethylenglykol", "glykol", "Ethylen-"},               // 13 and 6 characters: 7 and a hyphen
        {"Ethylene glycol/water", "glycol/water", "Ethylene"}, // split between words: no hyphen
        {"Sole", "", "Sole"},                                  // no second name: the whole name
        {"Sole", "Monoethylenglykol", "Sole"},                 // a second name longer than the name
        {"Calciumchlorid/Wasser", "Monoethylenglykol", "Calciumchlorid/Wasser"}, // no tail: whole name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sole2);
        controller->UserData().s_Sole = QLatin1String(c.sole);
        controller->UserData().s_Sole2 = QLatin1String(c.sole2);
        FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(field(form->document(), "KMittel1"), QLatin1String(c.first));
        EXPECT_EQ(field(form->document(), "KMittel2"), QLatin1String(c.sole2));
        form->close();
    }
}

TEST_F(BrineReport, ConnectionSizesAreConvertedOnlyWithTheirUnit) {
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    struct Case {
        int16_t units;
        const char *in, *out, *unit, *note;
        const char *textIn, *textOut, *unitAfter, *noteAfter;
    } const cases[] = {
        {1, "28*", "35", "mm", "note", "28*", "35", "mm", "note"},
        {1, "28", "35", "mm", "note", "28", "35", "mm", ""},
        {1, "1 1/4", "1 1/4", "Zoll", "note", "1 1/4", "1 1/4", "Zoll", ""},
        {2, "1 1/4", "1 1/4", "Zoll", "note", "1 1/4", "1 1/4", "Zoll", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        controller->Envirement().setUnitsystemID(c.units);
        RecordSet rows;
        for (const char* name : {"ANSCHLUSS_EIN", "ANSCHLUSS_AUS", "ANSCHLUSS_EINHEIT"})
            rows.appendField(QLatin1String(name), RecordSet::FieldType::Text);
        rows.addNew();
        rows.setValue(QStringLiteral("ANSCHLUSS_EIN"), QLatin1String(c.in));
        rows.setValue(QStringLiteral("ANSCHLUSS_AUS"), QLatin1String(c.out));
        rows.setValue(QStringLiteral("ANSCHLUSS_EINHEIT"), QLatin1String(c.unit));
        rows.update();
        Cls_LKSReportdata data;
        data.s_ProduktHinweis = QLatin1String(c.note);
        dao.setRecord(data);
        dao.Anschluss(rows);
        EXPECT_EQ(data.s_AnschlussEin, QLatin1String(c.textIn));
        EXPECT_EQ(data.s_AnschlussAUS, QLatin1String(c.textOut));
        EXPECT_EQ(data.s_Anschl_Mass_Einh, QLatin1String(c.unitAfter));
        EXPECT_EQ(data.s_ProduktHinweis, QLatin1String(c.noteAfter));
    }
    // US units: a size in mm is converted and labelled in the unit system's length, never
    // converted under the stored "mm".
    controller->Envirement().setUnitsystemID(2);
    RecordSet rows;
    for (const char* name : {"ANSCHLUSS_EIN", "ANSCHLUSS_AUS", "ANSCHLUSS_EINHEIT"})
        rows.appendField(QLatin1String(name), RecordSet::FieldType::Text);
    rows.addNew();
    // Inlet and outlet of different sizes: each is converted, neither takes the other's place.
    rows.setValue(QStringLiteral("ANSCHLUSS_EIN"), QStringLiteral("42"));
    rows.setValue(QStringLiteral("ANSCHLUSS_AUS"), QStringLiteral("54"));
    rows.setValue(QStringLiteral("ANSCHLUSS_EINHEIT"), QStringLiteral("mm"));
    rows.update();
    Cls_LKSReportdata data;
    dao.setRecord(data);
    dao.Anschluss(rows);
    const QString label = controller->LoadUnit(QStringLiteral("#2#"));
    EXPECT_NE(label, "mm");
    EXPECT_EQ(data.s_Anschl_Mass_Einh, label);
    EXPECT_EQ(data.s_AnschlussEin,
              frimo::report::formatted(controller->LoadUnitVal(42.0, 2), controller->LoadUnitFormat(2),
                                       controller->Envirement().separators()));
    // By hand: 54 mm are 2.126 in, 42 mm 1.654 in.
    const auto inches = [&](const QString& shown) {
        return frimo::parseLocaleNumber(shown, controller->Envirement().separators()).value_or(0);
    };
    EXPECT_NEAR(inches(data.s_AnschlussEin), 42 / 25.4, 0.01) << data.s_AnschlussEin.toStdString();
    EXPECT_NEAR(inches(data.s_AnschlussAUS), 54 / 25.4, 0.01) << data.s_AnschlussAUS.toStdString();
    controller->Envirement().setUnitsystemID(1);
}

// The catalogue's brine units have inlet and outlet of one size; a unit whose two connections
// differ shows each in its own field of sheet and offer, in SI and converted in US units.
TEST_F(BrineReport, InletAndOutletOfDifferentSizesStandInTheirOwnFields) {
    ShadowTables db({"VELGO_LK_VAR_SOLE"});
    db.exec(
        "UPDATE temp.VELGO_LK_VAR_SOLE SET ANSCHLUSS_EIN = 42, ANSCHLUSS_AUS = 54, ANSCHLUSS_EINHEIT = 'mm'");
    const auto number = [this](const QString& shown) {
        return frimo::parseLocaleNumber(shown.trimmed(), controller->Envirement().separators()).value_or(-1);
    };
    struct Case {
        int16_t units;
        double in, out; ///< by hand: 42 mm are 1.654 in, 54 mm 2.126 in
        double tolerance;
    } const cases[] = {{1, 42, 54, 1e-9}, {2, 42 / 25.4, 54 / 25.4, 0.01}};
    for (const Case& c : cases)
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(::testing::Message() << "units " << c.units << ", type " << type);
            search(c.units);
            // Tubes up to 28 take the circuit variant's own sizes.
            int row = -1;
            for (int i = 0; i < items().recordCount() && row < 0; ++i) {
                items().move(i);
                if (items().value(QStringLiteral("RL")).toDouble() <= 28) row = i;
            }
            ASSERT_GE(row, 0);
            StandInVariants dialog;
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_NEAR(number(field(form->document(), QStringLiteral("WAnschE"))), c.in, c.tolerance)
                << field(form->document(), QStringLiteral("WAnschE")).toStdString();
            EXPECT_NEAR(number(field(form->document(), QStringLiteral("WAnschA"))), c.out, c.tolerance)
                << field(form->document(), QStringLiteral("WAnschA")).toStdString();
            EXPECT_EQ(field(form->document(), QStringLiteral("M1_Rohr")).trimmed(),
                      controller->LoadUnit(QStringLiteral("#2#")).trimmed());
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    controller->Envirement().setUnitsystemID(1);
}

TEST_F(BrineReport, ConnectionsByTubeLengthAndCircuits) {
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    RecordSet selection = selectionFixture();
    struct Case {
        double rl, x;
        const char *var, *material, *in, *unit;
    } const cases[] = {
        // Long tubes: two circuits share a connection, the row of half the circuits (5 gives 3).
        {29, 5, "2010410", "Cu", "2x28\r\n(2 Kreise)", "mm"},
        // 28 takes the circuit variant's own sizes (none here), then the row of the circuit count.
        {28, 5, "2010410", "Cu", "35", "mm"},
        {28, 5, "2010410", "V4A", "R 1 1/4", "Zoll"},
        {28, 5, "2010410", "cu", "R 1 1/4", "Zoll"}, // a code in lower case is no copper
        {28, 3, "312042600", "Cu", "1", "Zoll"},     // "426" inside the number: the QZ columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        selection.addNew();
        selection.setValue(QStringLiteral("RL"), c.rl);
        selection.setValue(QStringLiteral("x"), c.x);
        selection.setValue(QStringLiteral("SK_Var"), QLatin1String(c.var));
        selection.update();
        Cls_LKSReportdata data;
        data.s_MatRohr = QLatin1String(c.material);
        data.s_ProduktHinweis = QStringLiteral("note");
        dao.setRecord(data);
        dao.getDGrid(selection);
        data.s_MatRohr = QLatin1String(c.material);
        dao.GetReportdata(data, QStringLiteral("no such unit"), 1, 1, selection, 1);
        EXPECT_EQ(data.s_AnschlussEin, QLatin1String(c.in));
        EXPECT_EQ(data.s_AnschlussAUS, QLatin1String(c.in));
        EXPECT_EQ(data.s_Anschl_Mass_Einh, QLatin1String(c.unit));
        EXPECT_EQ(data.s_ProduktHinweis, "");
    }
}

// A unit with electric defrost prints each heater power in its own field, in kW in every unit
// system, on sheet and offer.
TEST_F(BrineReport, ElectricDefrostPowersStandInTheirOwnFields) {
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        search(system);
        const int row = rowWithSpeeds(1);
        ASSERT_GE(row, 0);
        ElectricDefrostEverywhere defrost;
        SCOPED_TRACE(::testing::Message() << "units " << system);
        ElectricDefrostEverywhere::expectOnSheetAndOffer(
            [&](int16_t type, VariantsDialog* dialog) { return report(row, type, dialog); });
    }
    controller->Envirement().setUnitsystemID(1);
}

// Texts -------------------------------------------------------------------------------------------

TEST_F(BrineReport, CurrencyDiscountAndTaxTexts) {
    Cls_LKSReportHelper helper;
    helper.AppControler = controller.get();
    struct Case {
        const char *currency, *discount, *taxFactor;
        const char *rabatt, *steuer;
    } const cases[] = {
        {"EUR", "0,95", "0,19", " incl. 5,00 % Rabatt", "zzgl. 19,0 % MwSt."},
        {"EUR", "1", "0", "", "zzgl. MwSt."},
        {"EUR", "0,9", "", " incl. 10,00 % Rabatt", "zzgl. MwSt."},
        {"", "0,95", "0,19", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rabatt);
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuerFaktor(QLatin1String(c.taxFactor));
        Cls_LKSReportdata data;
        helper.HoleWaehrungsDaten(data, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
        EXPECT_EQ(data.s_Rabatt, QString::fromUtf8(c.rabatt));
        EXPECT_EQ(data.s_Steuer, QString::fromUtf8(c.steuer));
    }
}

TEST_F(BrineReport, EditableFieldsFollowTheReportType) {
    Cls_LKSReportHelper helper;
    helper.AppControler = controller.get();
    struct Case {
        int16_t type;
        const char* path;
        int id;
        bool editable;
    } const cases[] = {
        {D::I_ANGEBOTSBLATT, "SLK_AngDat.tx", 233, true},  {D::I_ANGEBOTSBLATT, "SLK_AngDat.tx", 235, true},
        {D::I_ANGEBOTSBLATT, "SLK_AngDat.tx", 234, false}, {D::I_ANGEBOTSBLATT, "SLK_AngDat.tx", 224, true},
        {D::I_GERAETEBLATT, "SLK_GerDat.tx", 4, true},     {D::I_GERAETEBLATT, "SLK_GerDat.tx", 6, true},
        {D::I_GERAETEBLATT, "SLK_GerDat.tx", 231, true},   {D::I_GERAETEBLATT, "SLK_GerDat.tx", 232, true},
        {D::I_GERAETEBLATT, "SLK_GerDat.tx", 7, false},    {D::I_GERAETEBLATT, "SLK_GerDat.tx", 230, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ReportWindow::defaultInstance().SetReportTypId(c.type);
        ReportDocument& doc = helper.document();
        ASSERT_TRUE(
            doc.loadFile(QDir(binDir()).filePath(QStringLiteral("Reports/") + QLatin1String(c.path))));
        const auto name = doc.fieldName(c.id);
        ASSERT_TRUE(name.has_value());
        helper.SetField(*name, QStringLiteral("x"));
        EXPECT_EQ(doc.fieldChangeable(), c.editable);
    }
}

TEST_F(BrineReport, ArticleNumbersAndNames) {
    struct Art {
        int16_t circuits;
        const char *var, *expected;
    } const arts[] = {{8, "3060101", "3060101 V2.08"},
                      {12, "3120204", "3120204 V2.12"},
                      {12, "316", "316 V2.12"},
                      {12, "4260101234", "42601012-.V2.12"},
                      // The catalogue's circuit variants: the unit's article, the variant part
                      // replaced by one dash.
                      {2, "4260110-SV02", "4260110-.V2.02"},
                      {6, "4260420-S06", "4260420-.V2.06"},
                      {3, "4260110", "4260110-.V2.03"},
                      {18, "3120121-S18", "3120121-S18 V2.18"},
                      {8, "2010410", "2010410"},
                      {3, "2010110-S03", "2010110-S03"}};
    for (const Art& a : arts) {
        SCOPED_TRACE(a.var);
        const QString sheet = Cls_DAO_LKSReport::getArtNr_Kuehler(a.circuits, QLatin1String(a.var));
        EXPECT_EQ(sheet, QLatin1String(a.expected));
        // The project orders the unit under the article its data sheet names.
        EXPECT_EQ(frimo::projects::brineUnitArticle(a.circuits, QLatin1String(a.var)), sheet);
        EXPECT_FALSE(sheet.contains(QLatin1String("--")));
    }

    Cls_LKSReport brine;
    brine.SetControler(controller.get());
    brine.SetAppcontrolerToHelper();
    auto data = std::make_shared<Cls_LKSReportdata>();
    data->s_GeraeteBez = QStringLiteral("QZ 3-06");
    data->s_KuehlerBez = QStringLiteral("Hochleistungsluftkühler VELGO");
    brine.setRecord(data);
    const QString brineText = controller->LoadString(2117);
    struct Name {
        const char *artNr, *name, *bezeichnung;
    } const names[] = {{"4260101", " orvane tilk QZ\u00A03-06 ", "VELGO"},
                       {"4200101", " kavrel QZ\u00A03-06 ", "Hochleistungsluftkühler VELGO"},
                       {"4220101", " nuvaret QZ\u00A03-06 ", "VELGO"},
                       {"4240101", " dulmore QZ\u00A03-06 ", "VELGO"},
                       {"3060101", " QZ\u00A03-06 ", "Hochleistungsluftkühler VELGO"}};
    for (const Name& n : names) {
        SCOPED_TRACE(n.artNr);
        EXPECT_EQ(brine.getGeraeteName(QLatin1String(n.artNr)), QString::fromUtf8(n.name) + brineText);
        EXPECT_EQ(brine.getBezeichnung(QLatin1String(n.artNr)), QString::fromUtf8(n.bezeichnung));
    }
}

TEST_F(BrineReport, ValueFormatting) {
    Cls_LKSReportHelper helper;
    helper.AppControler = controller.get();
    Cls_LKSReportdata d;
    d.d_Konz1 = 30;
    d.s_Pakete = QStringLiteral("2");
    d.s_Blasweite1 = QStringLiteral("12");
    d.d_DrehZ2 = 900;
    d.si_Straenge = 6;
    d.s_Kaelteleistung2 = QStringLiteral("3,456");
    d.s_Lufteintritt1 = QStringLiteral("2");
    d.si_Feuchte = 85;
    d.si_TSoleEin = -8;
    d.s_TSoleAus1 = QStringLiteral("-4");
    d.s_Luftstrom2 = QStringLiteral("2100,4");
    d.s_Blasweite2 = QStringLiteral("8,4");
    d.s_Schalldr2 = QStringLiteral("31");
    d.i_Schallstg2 = 62;
    d.s_Lack = QStringLiteral(" - ");
    d.s_MatGeh = QStringLiteral("St");
    d.i_MassE[0] = 120;
    d.i_MassE[1] = 80;
    d.i_MassE[2] = 60;
    d.i_MassGE[0] = 40;
    helper.FormatData(d);
    EXPECT_EQ(d.s_Konz1, "30 %");
    EXPECT_EQ(d.s_Konz2, "30 %");
    EXPECT_EQ(d.s_VarBlasw, "2x 12");
    EXPECT_EQ(d.s_Drehzahl2, "900");
    EXPECT_EQ(d.s_Kaeltelstg2, "3,46");
    EXPECT_EQ(d.s_Straenge, "6");
    EXPECT_EQ(d.s_Lufteintr2, "2,0");
    EXPECT_EQ(d.s_Luftfeuchte2, "85");
    EXPECT_EQ(d.s_TSoleEin2, "-8,0");
    EXPECT_EQ(d.s_Luftstr2, " / 2100");
    EXPECT_EQ(d.s_Blasw2, " / 8,4");
    EXPECT_EQ(d.s_Schalldruck2, " / 31");
    EXPECT_EQ(d.s_Schallstg2, " / 62");
    EXPECT_EQ(d.s_Ausfuehrung, "");
    EXPECT_EQ(d.i_AnzGM, 3);
    EXPECT_EQ(QString(d.s_GeraeteMasse).replace(QChar(0x00A0), ' '), "E1 = 120 mm; E2 = 80 mm; E3 = 60 mm; ");
    EXPECT_EQ(QString(d.s_GGeraeteMasse).replace(QChar(0x00A0), ' '), "GE1 = 40 mm");

    // One fan speed: the speed-2 column is empty, the circuit count of speed 1 stays.
    d.d_DrehZ2 = 0;
    d.d_Konz1 = 0;
    d.s_Pakete = QStringLiteral("02");
    d.s_Lack = QStringLiteral("RAL 9010");
    helper.FormatData(d);
    EXPECT_EQ(d.s_Straenge, "");
    EXPECT_EQ(d.si_Straenge, 6);
    EXPECT_EQ(d.s_Konz1, "");
    EXPECT_EQ(d.s_VarBlasw, "12");
    EXPECT_EQ(d.s_Drehzahl2, "");
    EXPECT_EQ(d.s_Ausfuehrung, controller->LoadString(3088) + "; RAL\u00A09010");
}

TEST_F(BrineReport, AMissingFanTemperatureIsZeroDegreesInEveryUnitSystem) {
    RecordSet fan;
    for (const char* name :
         {"TEMP_MIN", "TEMP_MAX", "BETR_DREH1", "BETR_DREH2", "BETR_N_DREH1", "BETR_N_DREH2", "BETR_P_DREH1",
          "BETR_P_DREH2", "BETR_I_DREH1", "BETR_I_DREH2", "TYPS_N_DREH1", "TYPS_N_DREH2", "TYPS_P_DREH1",
          "TYPS_P_DREH2", "TYPS_I_DREH1", "TYPS_I_DREH2"})
        fan.appendField(QLatin1String(name), RecordSet::FieldType::Double);
    fan.addNew();
    fan.setValue(QStringLiteral("TEMP_MAX"), 50);
    fan.update();
    Cls_DAO_LKSReport dao;
    dao.AppControler = controller.get();
    for (auto [units, min, max] : {std::tuple{1, 0, 50}, std::tuple{2, 32, 122}}) {
        controller->Envirement().setUnitsystemID(int16_t(units));
        Cls_LKSReportdata data;
        dao.setRecord(data);
        dao.Vent2Drehzahlen(fan);
        EXPECT_EQ(data.i_TEMP_MIN, min);
        EXPECT_EQ(data.i_TEMP_MAX, max);
    }
    controller->Envirement().setUnitsystemID(1);
}

// The window ------------------------------------------------------------------------------------

TEST_F(BrineReport, TheWindowsDocumentCommandsGoThroughTheVariantsDialog) {
    // The controller makes its variants dialog when it starts.
    frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
    close();
    open(D::I_Sp_D);
    search();
    window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(0, 0));
    const QString typ = window->currentRowValue("typ").toString();
    for (int16_t kind : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(kind);
        const auto before = FrmDatenblatt::openReportWindows().size();
        window->DatenblattUeberVarianten(kind);
        auto* dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        // With the brine report registered the dialog's document buttons work.
        EXPECT_TRUE(dialog->findChild<QPushButton*>("btn_Geraete_Datenblatt")->isEnabled());
        EXPECT_TRUE(dialog->findChild<QPushButton*>("btn_Angebots_Datenblatt")->isEnabled());
        const auto open = FrmDatenblatt::openReportWindows();
        ASSERT_EQ(open.size(), before + 1) << messages().join(" | ").toStdString();
        FrmDatenblatt* form = open.back();
        EXPECT_EQ(form->I_ReportTyp, kind == 1 ? D::I_GERAETEBLATT : D::I_ANGEBOTSBLATT);
        // The type stays whole on its line; the speed is the head of the values below it.
        EXPECT_EQ(field(form->document(), "Geraetename"),
                  " " + QString(typ).replace(' ', QChar(0x00A0)) + " " + text(2117));
        EXPECT_EQ(field(form->document(), "WidDrZa"),
                  " " + window->currentRowValue("drehzahl").toString() + " " + text(1319));
    }
    frimo::components().variantsDialog = nullptr;
}

TEST_F(BrineReport, TheDocumentEntriesOfMenuKeysAndContextMenuMakeTheCurrentRowsDocument) {
    // They used to stay disabled from the window's load on ("no brine document yet").
    frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
    close();
    open(D::I_Sp_D);
    // Before a search there is no row to document.
    EXPECT_FALSE(window->menuAction("mnu_Datenblatt")->isEnabled());
    search();
    window->frage = [](const QString&) { return true; };
    const struct {
        const char* entry;
        QKeySequence key;
        int16_t reportType;
    } entries[] = {{"umnuGeraeted_bl", QKeySequence(Qt::Key_F3), D::I_GERAETEBLATT},
                   {"umnuAngbd_bl", QKeySequence(Qt::Key_F4), D::I_ANGEBOTSBLATT},
                   {"umnuGeraetedatenblatt", QKeySequence(), D::I_GERAETEBLATT},
                   {"umnuAngb_datenbl", QKeySequence(), D::I_ANGEBOTSBLATT}};
    EXPECT_TRUE(window->menuAction("mnu_Datenblatt")->isEnabled());
    int row = 0;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        // Each entry for another row: the document is the current row's.
        row = (row + 1) % std::min(4, window->DataGrid1()->model()->rowCount());
        window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(row, 0));
        const QString typ = window->currentRowValue("typ").toString();
        QAction* action = window->menuAction(QLatin1String(e.entry));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        if (!e.key.isEmpty()) {
            EXPECT_EQ(action->shortcut(), e.key);
        }
        const auto before = FrmDatenblatt::openReportWindows().size();
        action->trigger();
        const auto open = FrmDatenblatt::openReportWindows();
        ASSERT_EQ(open.size(), before + 1) << messages().join(" | ").toStdString();
        FrmDatenblatt* form = open.back();
        EXPECT_EQ(form->I_ReportTyp, e.reportType);
        // The name may stand after its series' word ("orvane tilk QZ 2-04B ...").
        const QString name = field(form->document(), "Geraetename");
        EXPECT_TRUE(name.endsWith(" " + QString(typ).replace(' ', QChar(0x00A0)) + " " + text(2117)))
            << name.toStdString() << " / " << typ.toStdString();
    }
    frimo::components().variantsDialog = nullptr;
}

// FRIMO_PDF_DIR=folder keeps a data sheet and a two-page offer in German and English as PDFs to
// look at.
TEST_F(BrineReport, PdfsInGermanAndEnglish) {
    const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_PDF_DIR not set";
    for (int16_t language : {D::I_Sp_D, D::I_Sp_E}) {
        close();
        open(language, false, language == D::I_Sp_D ? "," : ".", language == D::I_Sp_D ? "." : ",");
        SetUpEnvirement();
        controller->Envirement().setRabattFaktor(language == D::I_Sp_D ? "0,9" : "0.9");
        controller->Envirement().setSteuerFaktor(language == D::I_Sp_D ? "0,19" : "0.19");
        search();
        const int row = withSecondSpeed();
        ASSERT_GE(row, 0);
        for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            StandInVariants dialog;
            chooseTwoOptions(dialog, language == D::I_Sp_D ? "1.125,50" : "1,125.50");
            if (language != D::I_Sp_D) {
                dialog.widget()->findChild<QLineEdit*>("tf_VentPreis")->setText("125.50");
                dialog.widget()->findChild<QLineEdit*>("tf_GeraetPreis")->setText("1,000.00");
            }
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            const QString name = QStringLiteral("brine_%1_%2.pdf")
                                     .arg(type == D::I_GERAETEBLATT ? "sheet" : "offer")
                                     .arg(language == D::I_Sp_D ? "de" : "en");
            EXPECT_TRUE(exportPdf(form->document(), QDir(folder).filePath(name)));
        }
    }
}

// Sheet and offer in every language: no word wider than its table cell (the layout would break it
// inside the word), and (but in German) no German word of the program or the catalogue in their
// fields and cells. FRIMO_PAGES_DIR keeps each as a PDF (lks_sheet_fr.pdf ...) to look at.
TEST_F(BrineReport, SheetAndOfferInEveryLanguageShowNoGermanWordAndNoBrokenWord) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    const struct {
        int16_t language;
        const char* brine;
    } cases[] = {{D::I_Sp_D, "Ethylenglykol/Wasser"},
                 {D::I_Sp_E, "Ethylene glycol/water"},
                 {D::I_Sp_F, "Éthylène glycol/eau"},
                 {D::I_Sp_R, "Этиленгликоль/вода"},
                 {D::I_Sp_S, "Etilenglicol/agua"}};
    for (const auto& c : cases) {
        // The window in the user's language lists the brines in it.
        ASSERT_NO_FATAL_FAILURE(open(c.language));
        SetUpEnvirement();
        controller->Envirement().WertCheckLogo = QStringLiteral("1");
        controller->Envirement().WertLogoPfad = QString();
        series({"QX", "JX"}, {"QZ"}, {"A", "B", "K", "L"});
        duty(QString::fromUtf8(c.brine), "34", "2", "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->getData()) << messages().join(" | ").toStdString();
        const int row = rowWithSpeeds(1);
        ASSERT_GE(row, 0);
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            StandInVariants dialog;
            chooseTwoOptions(dialog, "1.125,50");
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            languagecheck::expectReadsInItsLanguage(*form, dump(form->document()), "lks",
                                                    type == D::I_ANGEBOTSBLATT, c.language, kept);
            form->close();
        }
    }
}

} // namespace

namespace {

// The family named in a document's title and running text, by the designation's first letter,
// for every letter of the list (its last, the dry coolers, too). English, where a family's title
// and its running-text name differ, so neither can stand in for the other.
TEST(FamilyTexts, EachDesignationLetterNamesItsFamily) {
    Cls_Controler c;
    c.i_spracheflag = Cls_Definitions::I_Sp_E;
    enum Ask { AirCooler, AnyCooler, Condenser };
    struct Case {
        const char* designation;
        Ask ask;
        const char *title, *inText; ///< nullptr: no family
    } const cases[] = {
        {"QX 040", AirCooler, "High-performance air cooler VELGO", "the VELGO high-performance air cooler"},
        {"WJ 21", AirCooler, "High-performance air cooler VELGO", "the VELGO high-performance air cooler"},
        {"JX 10", AirCooler, "Ceiling unit cooler VELGO", "the VELGO ceiling unit cooler"},
        {"VQ 3", AirCooler, "Low-profile air cooler VELGO", "the VELGO low-profile air cooler"},
        {"ZQ 5", AirCooler, "Blast freezer VELGO", "the VELGO blast freezer"},
        {"UQ 7", AirCooler, "Continuous-defrost air cooler VELGO", "the VELGO continuous-defrost air cooler"},
        {"IQ 9", AirCooler, "Industrial air cooler VELGO", "the VELGO industrial air cooler"},
        {"qx 040", AirCooler, "High-performance air cooler VELGO", "the VELGO high-performance air cooler"},
        // Condensers and dry coolers are no air coolers.
        {"CQV 6", AirCooler, nullptr, nullptr},
        {"GQV 2", AirCooler, nullptr, nullptr},
        {"CGQV 6", AirCooler, nullptr, nullptr},
        {"", AirCooler, nullptr, nullptr},
        {"XQ 1", AnyCooler, nullptr, nullptr},
        {"IQ 9", AnyCooler, "Industrial air cooler VELGO", "the VELGO industrial air cooler"},
        {"CQV 6", AnyCooler, "Condenser with axial fans VELGO", "the VELGO condenser with axial fans"},
        {"YQ 6", AnyCooler, "Condenser with axial fans VELGO", "the VELGO condenser with axial fans"},
        {"NQ 6", AnyCooler, "Condenser with axial fans VELGO", "the VELGO condenser with axial fans"},
        {"GQV 2", AnyCooler, "Dry cooler VELGO", "the VELGO dry cooler"},
        // The CG series are dry coolers, though they begin with C.
        {"CGQV 6", AnyCooler, "Dry cooler VELGO", "the VELGO dry cooler"},
        {"cgqv 6", AnyCooler, "Dry cooler VELGO", "the VELGO dry cooler"},
        // The radial condensers share the axial ones' first letter.
        {"CJ 4", Condenser, "Condenser with centrifugal fans VELGO",
         "the VELGO condenser with centrifugal fans"},
        {"cj 4", Condenser, "Condenser with centrifugal fans VELGO",
         "the VELGO condenser with centrifugal fans"},
        {"CQV 6", Condenser, "Condenser with axial fans VELGO", "the VELGO condenser with axial fans"},
        {"GQV 2", Condenser, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.designation << " asked as " << int(k.ask));
        const QString designation = QLatin1String(k.designation);
        const auto family = k.ask == Condenser
                                ? frimo::report::condenserFamily(designation, c)
                                : frimo::report::coolerFamily(designation, c, k.ask == AnyCooler);
        if (k.title == nullptr) {
            EXPECT_FALSE(family) << family->title.toStdString();
            continue;
        }
        ASSERT_TRUE(family);
        EXPECT_EQ(family->title, QLatin1String(k.title));
        EXPECT_EQ(family->inText, QLatin1String(k.inText));
    }
}

} // namespace
