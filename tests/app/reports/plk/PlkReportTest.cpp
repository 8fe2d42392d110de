// The pump-circulation data sheet and offer on the demo catalogue: documents compared field by
// field with golden files, the texts of the record and the helper, and the faults mended on the
// way (the speed-2 search moving the chosen row, offer prices without a dialog total, a typed
// price that is no number, earlier report windows closed, a missing picture, wildcards in the
// product-data keys, the data sheet's remark that could not be edited).

#include "ElectricDefrost.h"
#include "LanguageCheck.h"
#include "PageOfField.h"
#include "PdfPages.h"
#include "PlkReportFixture.h"
#include "ThreeKeyUnit.h"
#include "UnitLabels.h"

#include "reports/plk/Cls_DAO_PLKReport.h"
#include "reports/plk/Cls_PLKReportHelper.h"

#include "ReportPdf.h"
#include "UnitTexts.h"

#include "core/model/NumberFormat.h"

#include <QDir>
#include <QTemporaryDir>

#include <QSqlError>
#include <QSqlQuery>

namespace {

using D = Cls_Definitions;

/// The options of a dialog: the fan list and a casing box chosen, with prices.
void chooseTwoOptions(StandInVariants& dialog, const QString& total, const QString& fanPrice = "125,50") {
    dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
    dialog.edit("tf_vent", "V5.90");
    dialog.edit("tf_VentPreis", fanPrice);
    dialog.check("Check_gehaeusetopfwisoliert", "Tropfwanne isoliert", true);
    dialog.edit("tf_topfwisoliert", "V8.41");
    dialog.edit("tf_topfwisoliertPreis", "");
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", total);
}

/// Every row of the dialog chosen, each with a price of 10 € times its place.
void chooseAllRows(StandInVariants& dialog) {
    const struct {
        const char *control, *article, *price;
        bool combo;
    } rows[] = {
        {"combo_ventilator", "tf_vent", "tf_VentPreis", true},
        {"Check_gehaeusetopfwisoliert", "tf_topfwisoliert", "tf_topfwisoliertPreis", false},
        {"Check_gehaeuseventklappbar", "tf_ventklappbar", "tf_ventklappbarPreis", false},
        {"Check_gehaeusetopfwklappbar", "tf_topfwklappbar", "tf_topfwklappbarPreis", false},
        {"Check_gehaeuseedelstahl", "tf_edelstahl", "tf_edelstahlPreis", false},
        {"Combo_abtauung", "tf_abtauung", "tf_abtauungPreis", true},
        {"Combo_rostschutz", "tf_rostschutz", "tf_rostschutzPreis", true},
        {"Combo_befestigung", "tf_befestigung", "tf_befestigungPreis", true},
        {"Combo_heizregister", "tf_heizregister", "tf_heizregisterPreis", true},
        {"Check_abtauzbhvusken", "tf_zbhvusken", "tf_zbhvuskenPreis", false},
        {"Check_abtauzbhansaughaube", "tf_zbhansaughaube", "tf_zbhansaughaubePreis", false},
        {"Check_abtauzbhjorumvask", "tf_zbhjorumvask", "tf_zbhjorumvaskPreis", false},
        {"Check_abtauzbhventringheiz", "tf_zbhventringheiz", "tf_zbhventringheizPreis", false},
        {"Check_VentZbhreparaturschalter", "tf_Zbhreparaturschalter", "tf_ZbhreparaturschalterPreis", false},
        {"Check_VentZbhklemmdose", "tf_Zbhklemmdose", "tf_ZbhklemmdosePreis", false},
        {"Check_VentZbhstufenschalter", "tf_Zbhstufenschalter", "tf_ZbhstufenschalterPreis", false},
        {"check_VentZbhkondensator", "tf_Zbhkondensator", "tf_ZbhkondensatorPreis", false},
        {"Check_LuftZbhTextiladapter", "tf_ZbhTextiladapter", "tf_ZbhTextiladapterPreis", false},
        {"Check_LuftZbhVentaxil", "tf_ZbhVentaxil", "tf_ZbhVentaxilPreis", false},
        {"Check_LuftZbhLuftfilter", "tf_ZbhLuftfilter", "tf_ZbhLuftfilterPreis", false},
        {"Combo_Regler", "tf_Regler", "tf_ReglerPreis", true},
    };
    int n = 0;
    for (const auto& row : rows) {
        ++n;
        const QString name = QStringLiteral("Option %1").arg(n);
        if (row.combo)
            dialog.combo(row.control, {"", name}, 1);
        else
            dialog.check(row.control, name, true);
        dialog.edit(row.article, QStringLiteral("V%1").arg(n));
        dialog.edit(row.price, QStringLiteral("%1,00").arg(n * 10));
    }
    dialog.edit("txtSonstiges", "Sonderlackierung");
    dialog.edit("tf_sonstigesPreis", "5,00");
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", "3.315,00");
}

QString fieldText(ReportDocument& doc, const QString& name) {
    for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
        if (doc.fieldName(id) == name) {
            doc.setCurrentField(id);
            return doc.fieldText();
        }
    return QStringLiteral("<no field %1>").arg(name);
}

// Documents ------------------------------------------------------------------------------------

TEST_F(PlkReport, DocumentsMatchTheirGoldenDumps) {
    search();
    const int oneSpeed = rowWithSpeeds(1);
    const int twoSpeeds = rowWithSpeeds(2);
    ASSERT_GE(oneSpeed, 0);
    ASSERT_GE(twoSpeeds, 0);

    struct Case {
        const char* name;
        int row;
        int16_t type;
        int options; ///< 0 none, 1 only the total, 2 two options and the total, 23 every row and the total
        const char* currency;
        const char* discount;
        const char* tax;
        int16_t language = D::I_Sp_D;
        bool xChanged = false;
        int16_t unitSystem = 1;
    };
    const Case cases[] = {
        {"sheet_one_speed_no_options", oneSpeed, D::I_GERAETEBLATT, 0, "EUR", "1", ""},
        {"sheet_two_speeds_options", twoSpeeds, D::I_GERAETEBLATT, 2, "EUR", "1", ""},
        {"offer_one_speed_countvar0", oneSpeed, D::I_ANGEBOTSBLATT, 0, "EUR", "1", ""},
        {"offer_countvar1", oneSpeed, D::I_ANGEBOTSBLATT, 1, "EUR", "1", "0,19"},
        {"offer_two_speeds_countvar2_discount", twoSpeeds, D::I_ANGEBOTSBLATT, 2, "EUR", "0,875", "0,19"},
        {"offer_countvar23", oneSpeed, D::I_ANGEBOTSBLATT, 23, "EUR", "1", "0"},
        {"offer_countvar2_no_currency", oneSpeed, D::I_ANGEBOTSBLATT, 2, "", "0,85", "0,19"},
        {"offer_circuits_changed", twoSpeeds, D::I_ANGEBOTSBLATT, 2, "EUR", "1", "", D::I_Sp_D, true},
        {"sheet_us_units", twoSpeeds, D::I_GERAETEBLATT, 0, "EUR", "1", "", D::I_Sp_D, false, 2},
        {"offer_english", twoSpeeds, D::I_ANGEBOTSBLATT, 2, "EUR", "1", "", D::I_Sp_E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (controller->i_spracheflag != c.language) {
            open(c.language);
            search();
        }
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuerFaktor(QLatin1String(c.tax));
        if (controller->GetEnvt().getUnitSystemID() != c.unitSystem) {
            controller->Envirement().setUnitsystemID(c.unitSystem);
            search();
        }
        // The offer with a discount carries the logo on both of its heads.
        const bool logo = QLatin1String(c.name) == QLatin1String("offer_two_speeds_countvar2_discount");
        e.WertCheckLogo = logo ? QStringLiteral("1") : QStringLiteral("0");
        e.WertLogoPfad = QStringLiteral("\\Bilder\\logo.bmp");
        items().move(c.row);
        items().setValue(CLS_PlkSet::XChanged, c.xChanged);
        StandInVariants dialog;
        if (c.options == 1) {
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.000,00");
        } else if (c.options == 2) {
            chooseTwoOptions(dialog, "1.125,50");
        } else if (c.options == 23) {
            chooseAllRows(dialog);
        }
        FrmDatenblatt* form = report(c.row, c.type, &dialog);
        items().move(c.row);
        items().setValue(CLS_PlkSet::XChanged, false);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        // Every field the report fills is in the template.
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
        docdump::expectGolden(QLatin1String(c.name), docdump::dump(form->document()));
        // An offer's page indication names the pages it has.
        if (c.type == D::I_ANGEBOTSBLATT) {
            const int pages = form->document().pageCount();
            EXPECT_TRUE(docdump::dump(form->document())
                            .contains(QStringLiteral("WSeite=1 %1 %2").arg(text(1442)).arg(pages)))
                << pages << " pages";
        }
        // The two views, the logo on each head; nothing left out.
        const int heads = c.type == D::I_ANGEBOTSBLATT && c.options >= 2 ? 2 : 1;
        EXPECT_EQ(int(form->document().pictures().size()), 2 + (logo ? heads : 0));
        EXPECT_TRUE(pictures.isEmpty()) << pictures.join(", ").toStdString();
        // FRIMO_PDF_DIR=folder keeps each document as a PDF to look at.
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(exportPdf(form->document(), QDir(folder).filePath(QLatin1String(c.name) + ".pdf")));
        }
        form->close();
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

// The record and the helper -----------------------------------------------------------------

/// The row of a unit with two fan speeds that runs at the lower one; -1 when there is none.
int slowerOfTwoSpeeds(const std::map<QString, std::vector<int>>& rows, RecordSet& set) {
    for (const auto& [unit, list] : rows) {
        if (list.size() != 2) continue;
        set.move(list[0]);
        const double first = set.value(QStringLiteral("drehzahl")).toDouble();
        set.move(list[1]);
        const double second = set.value(QStringLiteral("drehzahl")).toDouble();
        if (first != second) return first < second ? list[0] : list[1];
    }
    return -1;
}

TEST_F(PlkReport, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo and the company lines, the unit at its lower
    // speed: one PDF page per page. FRIMO_PAGES_DIR keeps the PDFs and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    open(D::I_Sp_E);
    Cls_Envirement& e = controller->Envirement();
    e.setWaehrung(QStringLiteral("EUR"));
    e.setRabattFaktor(QStringLiteral("1"));
    e.WertCheckLogo = QStringLiteral("1");
    e.WertLogoPfad = QString();
    search();
    const int row = slowerOfTwoSpeeds(rowsByUnit(), items());
    ASSERT_GE(row, 0);
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        StandInVariants dialog;
        chooseTwoOptions(dialog, "1.125,50");
        FrmDatenblatt* form = report(row, type, &dialog);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        const QString name =
            type == D::I_GERAETEBLATT ? QStringLiteral("plk_sheet") : QStringLiteral("plk_offer");
        const QString pdf = pdfpages::exportThroughWindow(*form, folder, name);
        ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount()) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(form->document(), folder, name), form->document().pageCount());
        }
        // The price block, the terms and the greeting and signature are not parted: they do not
        // all fit under the data on page 1 and go to page 2 together; the options follow them
        // there (on a page of their own they left page 2 nine tenths empty).
        if (type == D::I_ANGEBOTSBLATT) {
            pagecheck::expectClosingBlockOn(form->document(), 2, 2);
            // The options' head (tables 11 to 20) as wide as the page's text and the list below it.
            pagecheck::expectVariantsPageHead(form->document(), {11, 13, 14, 20}, 2, 2);
        }
        form->close();
    }
}

TEST_F(PlkReport, EachSpeedsSoundStandsUnderThatSpeed) {
    // The sheet reads in one order: the chosen row's speed first in the operating data and in the
    // fan block alike, so the unit's sound power and pressure of each grid row stand under the
    // speed of that row. The louder values belong to the faster speed.
    search();
    const int slow = slowerOfTwoSpeeds(rowsByUnit(), items());
    ASSERT_GE(slow, 0);
    RecordSet& set = items();
    set.move(slow);
    const QString unit = set.value(QStringLiteral("typ")).toString();
    const double x = set.value(QStringLiteral("x")).toDouble();
    int fast = -1;
    for (int i = 0; i < set.recordCount(); ++i) {
        set.move(i);
        if (i != slow && set.value(QStringLiteral("typ")).toString() == unit &&
            set.value(QStringLiteral("x")).toDouble() == x)
            fast = i;
    }
    ASSERT_GE(fast, 0);
    // Sound values that tell the rows apart.
    const struct {
        int row;
        double lwa, lpa;
    } values[] = {{slow, 76, 45}, {fast, 83, 52}};
    for (const auto& v : values) {
        set.move(v.row);
        set.setValue(QStringLiteral("LWA"), v.lwa);
        set.setValue(QStringLiteral("LPA"), v.lpa);
    }
    for (const int chosen : {slow, fast}) {
        SCOPED_TRACE(chosen == slow ? "the slower row chosen" : "the faster row chosen");
        StandInVariants dialog;
        FrmDatenblatt* form = report(chosen, D::I_GERAETEBLATT, &dialog);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        ReportDocument& doc = form->document();
        const double plate1 = record->v_Mo_N_DREH1.toDouble();
        const double plate2 = record->v_Mo_N_DREH2.toDouble();
        ASSERT_GT(plate1, plate2) << "the name plate lists the faster speed first";
        const bool slowChosen = chosen == slow;
        EXPECT_EQ(fieldText(doc, "WSchallstg1") + fieldText(doc, "WSchallstg2"),
                  slowChosen ? "76 / 83" : "83 / 76");
        EXPECT_EQ(fieldText(doc, "WLpa1") + fieldText(doc, "WLpa2"), slowChosen ? "45 / 52" : "52 / 45");
        EXPECT_EQ(fieldText(doc, "MDrZa1") + fieldText(doc, "MDrZa2"),
                  slowChosen ? QString::number(plate2) + " / " + QString::number(plate1)
                             : QString::number(plate1) + " / " + QString::number(plate2));
        // Labelled as what they are: the unit's sound power, the pressure derived from it.
        EXPECT_EQ(fieldText(doc, "Schallstg"), text(3564) + ":");
        EXPECT_TRUE(fieldText(doc, "Lpa").startsWith(text(3565))) << fieldText(doc, "Lpa").toStdString();
        form->close();
    }
}

TEST_F(PlkReport, OperatingModeNamesAreFoundWithoutRegardToCase) {
    auto* model = controller->getViewAdapt(D::I_LKP);
    ASSERT_NE(model, nullptr);
    const RecordSet& german = model->rst_LkBezDt;
    const int bez = german.fieldIndex(QStringLiteral("Bez"));
    ASSERT_GE(bez, 0);
    ASSERT_GT(german.recordCount(), 0);
    const QString stored = QStringLiteral("Dreieck");
    const QString found = Cls_PLKReportdata::getBetriebsArt(stored, model);
    EXPECT_FALSE(found.isEmpty());
    EXPECT_EQ(Cls_PLKReportdata::getBetriebsArt(stored.toUpper(), model), found);
    EXPECT_EQ(Cls_PLKReportdata::getBetriebsArt(QStringLiteral("Zickzack"), model),
              QStringLiteral("Bezeichng fehlt"));
    const RecordSet kept = model->rst_LkBezDt.clone();
    model->rst_LkBezDt = RecordSet();
    EXPECT_EQ(Cls_PLKReportdata::getBetriebsArt(stored, model), QString());
    model->rst_LkBezDt = kept;
}

TEST_F(PlkReport, ConnectionSideAndNote) {
    Cls_PLKReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    const struct {
        double rr, rl, x;
        const char* side;
    } sides[] = {{4, 6, 3, "einseitig"}, {5, 6, 2, "beidseitig"}, {6, 8, 4, "einseitig"}, {4, 6, 0, ""}};
    for (const auto& c : sides)
        EXPECT_EQ(report.getAnschlussSeite(c.rr, c.rl, c.x), QLatin1String(c.side))
            << c.rr << "/" << c.rl << "/" << c.x;

    const struct {
        const char *tube, *refrigerant;
        bool stainlessEnds;
    } notes[] = {
        {" V4A ", "R717", true}, {"v4a", "R717", false}, {"V4A", "R717A", false}, {"Cu", "R717", false}};
    for (const auto& c : notes) {
        Cls_PLKReportdata d;
        d.d_RR = 4;
        d.d_RL = 6;
        d.si_Straenge = 3;
        d.s_MatRohr = QLatin1String(c.tube);
        d.s_Kaeltemittel = QLatin1String(c.refrigerant);
        EXPECT_EQ(report.anschlussHinweis(d),
                  c.stainlessEnds ? text(3092) + "; einseitig" : QString("einseitig"))
            << c.tube << " " << c.refrigerant;
    }
}

TEST_F(PlkReport, HelperTexts) {
    Cls_PLKReportHelper h;
    h.AppControler = controller.get();

    // Packing dimensions: the label once, a side not given is left out.
    EXPECT_EQ(frimo::report::packDimensions(h, 1200, 800, 600),
              "Packmass: H\u00A0=\u00A01200\u00A0mm, B\u00A0=\u00A0800\u00A0mm, T\u00A0=\u00A0600\u00A0mm");
    EXPECT_EQ(frimo::report::packDimensions(h, 0, 800, 600),
              "Packmass: B\u00A0=\u00A0800\u00A0mm, T\u00A0=\u00A0600\u00A0mm");
    EXPECT_EQ(frimo::report::packDimensions(h, 0, 0, 0), "");

    // Currency texts: a discount of 12.5 %, a tax factor "0", no currency.
    Cls_Envirement& e = controller->Envirement();
    Cls_PLKReportdata d;
    e.setWaehrung("EUR");
    e.setRabattFaktor("0,875");
    e.setSteuer("MwSt.");
    e.setSteuerFaktor("0");
    h.HoleWaehrungsDaten(d, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
    EXPECT_EQ(d.s_Rabatt, " incl. 12,50 % Rabatt");
    EXPECT_EQ(d.s_Steuer, "zzgl. MwSt.");
    e.setWaehrung("");
    h.HoleWaehrungsDaten(d, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
    EXPECT_EQ(d.s_Rabatt, "");
    EXPECT_EQ(d.s_Steuer, "");

    // One fan speed: the speed-2 column, circuits and pressure drop included, is empty.
    Cls_PLKReportdata one;
    one.si_Straenge = 8;
    one.s_Druckverl2 = "0,3";
    one.s_Pakete = "2";
    one.s_Blasweite1 = "12";
    one.s_Lack = " - ";
    one.s_MatGeh = "Cu";
    one.i_MassE[1] = 300;
    one.i_MassE[3] = 500;
    h.FormatData(one);
    EXPECT_EQ(one.s_Straenge, "");
    EXPECT_EQ(one.s_Druckverl2, "");
    EXPECT_EQ(one.s_VarBlasw, "2x 12");
    EXPECT_EQ(one.s_Ausfuehrung, "");
    EXPECT_EQ(one.i_AnzGM, 2);
    EXPECT_TRUE(one.s_GeraeteMasse.startsWith("E2\u00A0=\u00A0")) << one.s_GeraeteMasse.toStdString();
    EXPECT_EQ(one.s_Vent_N_DREH1, "    -    ");
    EXPECT_EQ(one.s_Mo_N_DREH1, "");

    // Two fan speeds: the duty repeated, the other speed's values behind " / ".
    Cls_PLKReportdata two;
    two.d_DrehZ2 = 700;
    two.si_Straenge = 8;
    two.si_Feuchte = 85.4f;
    two.Umwaelzfaktor1 = 3;
    two.s_Luftstrom2 = "9500,4";
    two.s_Lack = "RAL 9002";
    two.s_MatGeh = "Cu";
    h.FormatData(two);
    EXPECT_EQ(two.s_Straenge, "8");
    EXPECT_EQ(two.s_Luftfeuchte2, "85");
    EXPECT_EQ(two.s_Umwaelzfaktor2, "3,0");
    EXPECT_EQ(two.s_Luftstr2, " / 9500");
    EXPECT_EQ(two.s_Drehzahl2, "700");
    EXPECT_EQ(two.s_Ausfuehrung, text(3086) + "; RAL\u00A09002");
}

TEST_F(PlkReport, RowValuesAsTheDocumentPrintsThem) {
    search();
    const int row = rowWithSpeeds(1);
    items().move(row);
    items().setValue(CLS_PlkSet::DpR, 0.5);
    items().setValue(CLS_PlkSet::PED_Class, 2);
    items().setValue(CLS_PlkSet::Fgrp, 1);
    Cls_UserDataFilter f = duty();
    f.Umwaelzfaktor = 3;
    search(f);
    // The search was run again: find the row of the same unit and pump variant.
    (void)row;
    const int again = rowWithSpeeds(1);
    items().move(again);
    items().setValue(CLS_PlkSet::DpR, 0.5);
    items().setValue(CLS_PlkSet::PED_Class, 2);
    items().setValue(CLS_PlkSet::Fgrp, 1);
    StandInVariants dialog;
    FrmDatenblatt* form = report(again, D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    ReportDocument& doc = form->document();
    EXPECT_EQ(fieldText(doc, "WLF1"), "85");
    EXPECT_EQ(fieldText(doc, "WUmwF1"), "3,0");
    EXPECT_EQ(fieldText(doc, "WDrV1"), "0,50");
    EXPECT_TRUE(fieldText(doc, "Einstufung").contains("Kategorie 2 bei Fluidgruppe 1 mit"))
        << fieldText(doc, "Einstufung").toStdString();
    EXPECT_TRUE(
        fieldText(doc, "Geraetename")
            .startsWith(" " + QString(record->s_GeraeteBez).replace(' ', QChar(0x00A0)) + " " + text(2116)));
}

TEST_F(PlkReport, PressureDropsPrintTheGridsTwoDecimalsAtBothSpeeds) {
    // The rating keeps DpR as a number: 0.5 prints as the grid shows it, at either speed.
    search();
    const int row = rowWithSpeeds(2);
    ASSERT_GE(row, 0);
    for (int i = 0; i < items().recordCount(); ++i) {
        items().move(i);
        items().setValue(CLS_PlkSet::DpR, 0.5);
    }
    StandInVariants dialog;
    FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(fieldText(form->document(), "WDrV1"), "0,50");
    EXPECT_EQ(fieldText(form->document(), "WDrV2"), "0,50");
}

TEST_F(PlkReport, EditableFieldsOfBothDocuments) {
    search();
    const struct {
        int16_t type;
        std::vector<int> editable, locked;
    } cases[] = {{D::I_ANGEBOTSBLATT, {100, 101, 102, 103, 224, 227, 228, 229, 233}, {104, 234, 1}},
                 {D::I_GERAETEBLATT, {4, 102, 227, 228}, {5, 103}}};
    for (const auto& c : cases) {
        StandInVariants dialog;
        FrmDatenblatt* form = report(rowWithSpeeds(1), c.type, &dialog);
        ASSERT_NE(form, nullptr);
        ReportDocument& doc = form->document();
        for (int id : c.editable) {
            ASSERT_TRUE(doc.setCurrentField(id)) << id;
            EXPECT_TRUE(doc.fieldChangeable()) << c.type << " field " << id;
        }
        for (int id : c.locked) {
            ASSERT_TRUE(doc.setCurrentField(id)) << id;
            EXPECT_FALSE(doc.fieldChangeable()) << c.type << " field " << id;
        }
    }
}

// Faults mended ------------------------------------------------------------------------------

TEST_F(PlkReport, TheSpeedTwoSearchLeavesTheChosenRowWhereItWas) {
    search();
    const int chosen = rowWithSpeeds(2);
    ASSERT_GE(chosen, 0);
    // Mark the chosen row and every other row differently: the sentence must name the chosen one.
    for (int i = 0; i < items().recordCount(); ++i) {
        items().move(i);
        items().setValue(CLS_PlkSet::PED_Class, i == chosen ? 2 : 4);
    }
    StandInVariants dialog;
    FrmDatenblatt* form = report(chosen, D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(record->d_DrehZ2, 0.0) << "the unit has a second speed";
    EXPECT_EQ(items().position(), chosen);
    EXPECT_TRUE(fieldText(form->document(), "Einstufung").contains("Kategorie 2 bei"));
}

// A unit whose chosen row runs with a fan of one speed (an EC fan taken in the variants) has no
// second speed on its documents: the unit's other row belongs to its standard fan and rates
// nothing of the EC fan (the sheet paired the EC speed with the standard fan's other row).
TEST_F(PlkReport, AOneSpeedFanGivesNoSecondSpeedFromTheStandardFansRow) {
    search();
    const int chosen = rowWithSpeeds(2);
    ASSERT_GE(chosen, 0);
    RecordSet& set = items();
    set.move(chosen);
    const QString bez = set.value(QStringLiteral("typ")).toString();

    Cls_DAO_PLKReport dao;
    dao.AppControler = controller.get();
    Cls_PLKReportdata standard;
    dao.GetReportdata(standard, bez, 1, 1, set, 0);
    EXPECT_NE(standard.d_DrehZ2, 0.0) << "the standard fan's other speed";

    QSqlQuery query(frimo::g_ConnProdukt());
    query.prepare(
        QStringLiteral("SELECT V1.bez, V.TYPS_N_DREH1 FROM VELGO_LK_VAR_VENT V1 INNER JOIN VELGO_LK_VENT V "
                       "ON V1.ARTNR_VENT = V.ARTNR WHERE V1.ARTNR_GRUNDGERAET = ? AND V.ANZ_DREH = 1"));
    query.addBindValue(standard.s_GeraeteArtNr);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next()) << "no one-speed fan variant for " << bez.toStdString();
    const auto variant = int16_t(query.value(0).toInt());
    set.move(chosen);
    set.setValue(QStringLiteral("drehzahl"), query.value(1).toDouble());
    Cls_PLKReportdata ec;
    dao.GetReportdata(ec, bez, 1, variant, set, 0);
    EXPECT_EQ(ec.d_DrehZ1, query.value(1).toDouble());
    EXPECT_EQ(ec.d_DrehZ2, 0.0) << "the standard fan's row is no speed of the EC fan";
    EXPECT_TRUE(ec.s_Kaelteleistung2.isEmpty());
    EXPECT_EQ(set.position(), chosen);
}

TEST_F(PlkReport, OfferPricesWithoutADialogTotal) {
    search();
    const int row = rowWithSpeeds(1);
    items().move(row);
    const double price = items().value(QStringLiteral("preis")).toDouble();
    ASSERT_GT(price, 0);
    // Two options chosen, the dialog shows no total.
    StandInVariants dialog;
    chooseTwoOptions(dialog, "");
    FrmDatenblatt* form = report(row, D::I_ANGEBOTSBLATT, &dialog);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    const QString expected = frimo::formatNumber(price, "###,##0.00", controller->GetEnvt().separators());
    EXPECT_EQ(fieldText(doc, "WGeraetePreis1"), expected);
    EXPECT_EQ(fieldText(doc, "WGesamtPreis1"), expected);
    // The last supplement keeps its own price: there is no total row.
    EXPECT_EQ(doc.tableCellText(20, 1, 4).value_or("<none>"), "125,50");
    EXPECT_EQ(doc.tableCellText(20, 2, 4).value_or("<none>"), "0,00");
    // Page 2 starts on a page of its own.
    EXPECT_GE(doc.pageCount(), 2);
}

TEST_F(PlkReport, APriceThatIsNoNumberMakesNoDocument) {
    search();
    StandInVariants dialog;
    chooseTwoOptions(dialog, "1.125,50", "12x");
    const auto before = FrmDatenblatt::openReportWindows().size();
    EXPECT_EQ(report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog), nullptr);
    EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("12x"));
}

TEST_F(PlkReport, EarlierReportWindowsStayOpen) {
    search();
    StandInVariants dialog;
    FrmDatenblatt* first = report(rowWithSpeeds(1), D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(first, nullptr);
    FrmDatenblatt* second = report(rowWithSpeeds(2), D::I_ANGEBOTSBLATT, &dialog);
    ASSERT_NE(second, nullptr);
    const auto open = FrmDatenblatt::openReportWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), first), open.end());
    EXPECT_NE(std::find(open.begin(), open.end(), second), open.end());
    EXPECT_TRUE(first->isVisible());
}

TEST_F(PlkReport, AMissingPictureLeavesItsPlaceEmptyAndIsNamed) {
    search();
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QStringLiteral("\\Bilder\\kein_logo.bmp");
    StandInVariants dialog;
    FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(form, nullptr) << "the document is made without its logo";
    EXPECT_EQ(pictures, QStringList{"\\Bilder\\kein_logo.bmp"});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("kein_logo.bmp"));
    EXPECT_EQ(fieldText(form->document(), "Einstufung").left(10), text(3327).left(10))
        << "the body is complete";
}

TEST_F(PlkReport, ProductKeysAreValuesNotPatterns) {
    search();
    items().move(rowWithSpeeds(1));
    const QString unit = items().value(QStringLiteral("typ")).toString();
    Cls_DAO_PLKReport dao;
    dao.AppControler = controller.get();
    const struct {
        QString designation;
        bool found;
    } cases[] = {
        {unit, true}, {unit.toLower(), true}, {unit.left(5) + "%", false}, {"_" + unit.mid(1), false}};
    for (const auto& c : cases) {
        Cls_PLKReportdata d;
        d.s_GeraeteBez = c.designation;
        dao.GetReportdata(d, c.designation, 1, 1, items(), 0);
        EXPECT_EQ(!d.s_GeraeteArtNr.isEmpty(), c.found) << c.designation.toStdString();
    }
}

// Each product table is read by its own key: the unit's number, its base unit's or its
// dimension unit's.
TEST_F(PlkReport, EachProductTableIsReadByItsOwnKey) {
    search();
    items().move(rowWithSpeeds(1));
    Cls_DAO_PLKReport dao;
    dao.AppControler = controller.get();
    Cls_PLKReportdata d;
    d.s_GeraeteBez = threekeys::designation();
    dao.GetReportdata(d, threekeys::designation(), 1, 1, items(), 0);
    threekeys::expectReadByItsOwnKeys(d);
}

TEST_F(PlkReport, UnitsOfMoreThanTwoCircuitsPerTubeRowTakeTheConnectionsOfHalfTheCircuits) {
    search();
    items().move(rowWithSpeeds(1));
    QSqlQuery q(frimo::g_ConnProdukt());
    ASSERT_TRUE(q.exec("SELECT ANS_EIN FROM VELGO_LK_ANS_PUMPE WHERE X = 8") && q.next());
    const QString eight = q.value(0).toString();
    const struct {
        double x, rr;
        bool twoCircuits;
    } cases[] = {{12, 5, false}, {15, 6, true}, {15, 0, false}};
    for (const auto& c : cases) {
        items().setValue(CLS_PlkSet::X, c.x);
        items().setValue(CLS_PlkSet::RR, c.rr);
        Cls_PLKReportdata d;
        Cls_DAO_PLKReport dao;
        dao.AppControler = controller.get();
        dao.setRecord(d);
        EXPECT_EQ(dao.Anschluss2Kreise(items()), c.twoCircuits) << c.x << "/" << c.rr;
        if (c.twoCircuits) {
            EXPECT_EQ(d.s_AnschlussEin, "2x" + eight + "\r\n(2 " + text(1126) + ")");
        }
    }
}

// A pump variant's connection the catalogue leaves out stands as a dash, not as an empty field.
TEST_F(PlkReport, AConnectionTheCatalogueLeavesOutStandsAsADash) {
    const struct {
        const char *in, *out, *unit;
        QString textIn, textOut, textUnit;
    } cases[] = {
        {"22", "28", "mm", "22", "28", "mm"},
        {"22", "28", nullptr, "22", "28", " - "},
        {nullptr, nullptr, nullptr, " - ", " - ", " - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit ? c.unit : "no unit");
        RecordSet result;
        for (const char* field : {"ANSCHLUSS_EIN", "ANSCHLUSS_AUS", "ANSCHLUSS_EINHEIT"})
            result.appendField(QLatin1String(field), RecordSet::FieldType::Text);
        result.addNew();
        const auto value = [](const char* text) { return text ? QVariant(QLatin1String(text)) : QVariant(); };
        result.setValue(QStringLiteral("ANSCHLUSS_EIN"), value(c.in));
        result.setValue(QStringLiteral("ANSCHLUSS_AUS"), value(c.out));
        result.setValue(QStringLiteral("ANSCHLUSS_EINHEIT"), value(c.unit));
        Cls_PLKReportdata d;
        Cls_DAO_PLKReport dao;
        dao.AppControler = controller.get();
        dao.setRecord(d);
        dao.Anschluss(result);
        EXPECT_EQ(d.s_AnschlussEin, c.textIn);
        EXPECT_EQ(d.s_AnschlussAUS, c.textOut);
        EXPECT_EQ(d.s_Anschl_Mass_Einh, c.textUnit);
    }
}

TEST_F(PlkReport, TheDataSheetRemarkIsEditableAndReadBack) {
    search();
    StandInVariants dialog;
    FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_GERAETEBLATT, &dialog);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    ASSERT_TRUE(doc.setCurrentField(102));
    EXPECT_EQ(doc.fieldName(102), "WertBemerkungen");
    EXPECT_TRUE(doc.fieldChangeable());
    doc.setFieldText(QStringLiteral("Montage durch den Kunden"));
    form->FelderAuslesen();
    EXPECT_EQ(controller->GetEnvt().WertBemerkung, "Montage durch den Kunden");
}

TEST_F(PlkReport, TheRecordGoesToTheControllerAndReplacesTheLastOne) {
    search();
    StandInVariants dialog;
    ASSERT_NE(report(rowWithSpeeds(2), D::I_GERAETEBLATT, &dialog), nullptr);
    auto first = std::dynamic_pointer_cast<Cls_PLKReportdata>(controller->reportData(D::I_LKP));
    ASSERT_EQ(first, record);
    EXPECT_FALSE(first->s_Straenge.isEmpty());
    ASSERT_NE(report(rowWithSpeeds(1), D::I_GERAETEBLATT, &dialog), nullptr);
    auto second = std::dynamic_pointer_cast<Cls_PLKReportdata>(controller->reportData(D::I_LKP));
    EXPECT_NE(second, first);
    EXPECT_EQ(second->d_DrehZ2, 0.0);
    EXPECT_TRUE(second->s_Straenge.isEmpty());
}

// The data sheet and the offer of one and of two fan speeds, made from the same duty searched in
// SI and in US units: every value stands in the unit its label names (the altitude, kept in
// metres, too).
TEST_F(PlkReport, EveryValueIsInTheUnitOfItsLabel) {
    // The result set keeps the throw as a whole number, so in US units it is rounded to whole feet
    // (39 ft for 12 m): up to half a foot, about 1 % of these throws.
    constexpr double kThrowInWholeFeet = 0.015;
    const std::vector<unitlabels::Pair> pairs = {{"WQ1", "WKLstg"},
                                                 {"WDrV1", "WDrVerl"},
                                                 {"WtL1", "tL1"},
                                                 {"WLF1", "WLFeuchte"},
                                                 {"WVDT1", "WVerdampf"},
                                                 {"WUmwF1", "WUmwFaktor"},
                                                 {"WStrX1", "WStraenge"},
                                                 {"WDZahl1", "WDZahl"},
                                                 {"WQ2", "WKLstg"},
                                                 {"WDrV2", "WDrVerl"},
                                                 {"WtL2", "tL1"},
                                                 {"WLF2", "WLFeuchte"},
                                                 {"WVDT2", "WVerdampf"},
                                                 {"WUmwF2", "WUmwFaktor"},
                                                 {"WStrX2", "WStraenge"},
                                                 {"WDZahl2", "WDZahl"},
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
                                                 {"WKMGeschw", "M1_m/s"},
                                                 {"WKMVol", "M1_Vol"},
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
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT})
        for (const std::size_t speeds : {std::size_t(1), std::size_t(2)}) {
            SCOPED_TRACE(::testing::Message() << "type " << type << ", " << speeds << " speed(s)");
            QMap<QString, QString> shown[2];
            QStringList key; // the unit and speed the SI search showed
            for (const int16_t system : {int16_t(1), int16_t(2)}) {
                controller->Envirement().setUnitsystemID(system);
                // The altitude before the search: it enters the rating.
                controller->UserData().levelPLK = 1000;
                search();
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
                                      QStringLiteral("plk_us_%1_%2.pdf")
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

// A unit with electric defrost prints each heater power in its own field, in kW in every unit
// system, on sheet and offer (at one and at two fan speeds).
TEST_F(PlkReport, ElectricDefrostPowersStandInTheirOwnFields) {
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        controller->Envirement().setUnitsystemID(system);
        search();
        ElectricDefrostEverywhere defrost;
        for (const std::size_t speeds : {std::size_t(1), std::size_t(2)}) {
            SCOPED_TRACE(::testing::Message() << "units " << system << ", " << speeds << " speed(s)");
            const int row = rowWithSpeeds(speeds);
            ASSERT_GE(row, 0);
            ElectricDefrostEverywhere::expectOnSheetAndOffer(
                [&](int16_t type, VariantsDialog* dialog) { return report(row, type, dialog); });
        }
    }
    controller->Envirement().setUnitsystemID(1);
}

// Sheet and offer in every language: no word wider than its table cell (the layout would break it
// inside the word), and (but in German) no German word of the program or the catalogue in their
// fields and cells. FRIMO_PAGES_DIR keeps each as a PDF (plk_sheet_fr.pdf ...) to look at.
TEST_F(PlkReport, SheetAndOfferInEveryLanguageShowNoGermanWordAndNoBrokenWord) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        ASSERT_NO_FATAL_FAILURE(open(language));
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.WertCheckLogo = QStringLiteral("1");
        e.WertLogoPfad = QString();
        search();
        const int row = slowerOfTwoSpeeds(rowsByUnit(), items());
        ASSERT_GE(row, 0);
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            StandInVariants dialog;
            chooseTwoOptions(dialog, "1.125,50");
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            languagecheck::expectReadsInItsLanguage(*form, docdump::dump(form->document()), "plk",
                                                    type == D::I_ANGEBOTSBLATT, language, kept);
            form->close();
        }
    }
}

} // namespace
