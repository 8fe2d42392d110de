// The DX data sheet and offer on the demo catalogue: documents compared field by field with
// golden files, the value formatting of the record, and the faults mended on the way (the
// speed-2 search moving the chosen row, offer prices without a dialog total, a typed price that
// is no number, earlier report windows closed, wildcards in the product-data keys).

#include "DxReportFixture.h"
#include "ElectricDefrost.h"
#include "LanguageCheck.h"
#include "PageOfField.h"
#include "PdfPages.h"
#include "ShadowTables.h"
#include "ThreeKeyUnit.h"
#include "TotalLineNote.h"
#include "UnitLabels.h"
#include "core/db/Cls_Persistent.h"
#include "core/model/NumberFormat.h"
#include "selection/Pictures.h"

#include "AnswerFile.h"
#include "ReportPdf.h"
#include "reports/family/DocumentFormat.h"
#include "reports/lkr/Cls_DAO_LKDReport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using D = Cls_Definitions;

// Documents ------------------------------------------------------------------------------------

/// The options of a dialog: the fan list and a casing box chosen, with prices.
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

TEST_F(DxReport, DocumentsMatchTheirGoldenDumps) {
    search();
    const int oneSpeed = rowWithSpeeds(1);
    const int twoSpeeds = rowWithSpeeds(2);
    ASSERT_GE(oneSpeed, 0);
    ASSERT_GE(twoSpeeds, 0);

    struct Case {
        const char* name;
        int row;
        int16_t type;
        int options; ///< 0 none, 1 only the total, 2 two options and the total
        const char* currency;
        const char* discount;
        const char* tax;
    };
    const Case cases[] = {
        {"sheet_one_speed_no_options", oneSpeed, D::I_GERAETEBLATT, 0, "EUR", "1", ""},
        {"sheet_two_speeds_options", twoSpeeds, D::I_GERAETEBLATT, 2, "EUR", "1", ""},
        {"offer_countvar0", oneSpeed, D::I_ANGEBOTSBLATT, 0, "EUR", "1", ""},
        {"offer_countvar1", oneSpeed, D::I_ANGEBOTSBLATT, 1, "EUR", "1", "0,19"},
        {"offer_countvar2_discount", twoSpeeds, D::I_ANGEBOTSBLATT, 2, "EUR", "0,85", "0,19"},
        {"offer_countvar2_no_currency", oneSpeed, D::I_ANGEBOTSBLATT, 2, "", "0,85", "0,19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->Envirement().setWaehrung(QLatin1String(c.currency));
        controller->Envirement().setRabattFaktor(QLatin1String(c.discount));
        controller->Envirement().setSteuerFaktor(QLatin1String(c.tax));
        // The offer with a discount carries the logo placeholder on both of its heads.
        const bool logo = QLatin1String(c.name) == QLatin1String("offer_countvar2_discount");
        controller->Envirement().WertCheckLogo = logo ? QStringLiteral("1") : QStringLiteral("0");
        controller->Envirement().WertLogoPfad = QStringLiteral("\\Bilder\\logo.bmp");
        StandInVariants dialog;
        if (c.options == 1) {
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.000,00");
        } else if (c.options == 2) {
            chooseTwoOptions(dialog, "1.125,50");
        }
        FrmDatenblatt* form = report(c.row, c.type, &dialog);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        // Every field the report fills is in the template.
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
        expectGolden(QLatin1String(c.name), dump(form->document()));
        // An offer's page indication names the pages it has.
        if (c.type == D::I_ANGEBOTSBLATT) {
            const int pages = form->document().pageCount();
            EXPECT_TRUE(dump(form->document()).contains(QStringLiteral("WSeite=1 von %1").arg(pages)))
                << pages << " pages";
        }
        // The certification mark when the unit has it, the two views, the logo on each head.
        const bool mark = record->s_EuroVent.toUpper() == QLatin1String("JA");
        const int heads = c.type == D::I_ANGEBOTSBLATT && c.options == 2 ? 2 : 1;
        EXPECT_EQ(int(form->document().pictures().size()), (mark ? 1 : 0) + 2 + (logo ? heads : 0));
        // FRIMO_PDF_DIR=folder keeps each document as a PDF to look at.
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(exportPdf(form->document(), QDir(folder).filePath(QLatin1String(c.name) + ".pdf")));
        }
        form->close();
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

// The record goes to the controller for the caller's answer, which names the chosen lines of
// the choice the offer was made of (not its total line).
TEST_F(DxReport, TheRecordGoesToTheControllerAndTheAnswerNamesTheChosenLines) {
    search();
    StandInVariants dialog;
    chooseTwoOptions(dialog, "1.125,50");
    ASSERT_NE(report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog), nullptr);
    EXPECT_EQ(controller->reportData(D::I_LKR), record);
    EXPECT_EQ(frimo::answer::accessoryLines(*controller, choice),
              QStringList({"A_Ventilator:=V5.90", "A_Gehäuse#1:=V8.41"}));
    EXPECT_FALSE(record->s_GeraeteArtNr.isEmpty());
}

// A discount factor of 1 in any writing is no discount: the options' total line names none.
TEST_F(DxReport, ADiscountFactorMeaningOneGivesNoDiscountText) {
    search();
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
        StandInVariants dialog;
        chooseTwoOptions(dialog, "1.125,50");
        FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog);
        ASSERT_NE(form, nullptr) << c.factor;
        // The total line of the options' list, after the two options.
        const std::optional<QString> total = totalLineNote(form->document(), controller->LoadString(3935));
        ASSERT_TRUE(total) << c.factor;
        EXPECT_EQ(total->startsWith(controller->LoadString(2157)), c.discount)
            << c.factor << ": " << total->toStdString();
        if (!c.discount) {
            EXPECT_EQ(*total, " ") << c.factor;
        }
        form->close();
    }
}

// A total typed without any option is the options' only line, and no list of options follows on a
// later page: the discount stands alone behind the options' price, with no comma and no page note.
TEST_F(DxReport, ATotalTypedWithoutOptionsNamesTheDiscountWithoutAPageNote) {
    search();
    controller->Envirement().setWaehrung(QStringLiteral("EUR"));
    controller->Envirement().setRabattFaktor(QStringLiteral("0,85"));
    controller->Envirement().setSteuerFaktor(QStringLiteral("0,19"));
    StandInVariants dialog;
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", "1.100,00");
    FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog);
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    const QStringList lines = dump(form->document()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("WZubehoerPreis1=100,00")))
        << dump(form->document()).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ZubehoerPreisRabatt= incl. 15,00 % Rabatt")))
        << dump(form->document()).toStdString();
    form->close();
}

TEST_F(DxReport, AnEnglishDataSheetTakesTheEnglishTexts) {
    search();
    controller->i_spracheflag = D::I_Sp_E;
    FrmDatenblatt* form = report(rowWithSpeeds(1), D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    auto field = [&](const char* name) {
        int16_t id = 0;
        if (!frimo::report::findField(doc, QLatin1String(name), id)) return QStringLiteral("<none>");
        doc.setCurrentField(id);
        return doc.fieldText();
    };
    // The caption carries its own blank, like the German one: one blank before the distance. The
    // sound pressure is the whole unit's, as the sound power beside it.
    EXPECT_EQ(field("Lpa"), QString::fromUtf8("LpA (unit) at 10\u00A0m: "));
    EXPECT_EQ(field("Schallstg"), "Sound power level (unit):");
    // The motor's power input, never the unit's capacity.
    EXPECT_EQ(field("BLstg"), "Power input:");
    EXPECT_EQ(field("Geraetebez").section(QLatin1Char('\n'), 0, 0),
              "High-performance air cooler VELGO " +
                  QString(record->s_GeraeteBez).replace(' ', QChar(0x00A0)));
    EXPECT_TRUE(field("Einstufung")
                    .startsWith("Classification under the Pressure Equipment Directive (PED): category "))
        << field("Einstufung").toStdString();
    EXPECT_FALSE(field("Einstufung").contains(QLatin1Char('"'))) << field("Einstufung").toStdString();
    EXPECT_EQ(field("TechDaten"), "Technical data:");
}

// Russian writes its unit symbols in Latin letters throughout, as the catalogue's units ("kW",
// "m³/h", "mm"): the fan block's speed and power units too.
TEST_F(DxReport, ARussianDataSheetWritesTheFanUnitsAsItsOtherUnits) {
    search();
    controller->i_spracheflag = D::I_Sp_R;
    FrmDatenblatt* form = report(rowWithSpeeds(2), D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    auto field = [&](const char* name) {
        int16_t id = 0;
        if (!frimo::report::findField(doc, QLatin1String(name), id)) return QStringLiteral("<none>");
        doc.setCurrentField(id);
        return doc.fieldText();
    };
    for (const char* speed : {"M2_min-1", "M3_min-1"})
        EXPECT_EQ(field(speed), QStringLiteral("min-1")) << speed;
    for (const char* power : {"M1_Watt", "M2_Watt"})
        EXPECT_EQ(field(power), QStringLiteral("W")) << power;
    // The sound note is one sentence of two texts.
    EXPECT_EQ(field("Leer5"), controller->LoadString(3084) + " " + controller->LoadString(3085));
}

TEST_F(DxReport, PagesToLookAtInEnglishFrenchAndRussian) {
    // Every page of a data sheet and an offer as pictures, written only when a folder is given.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    search();
    const int row = rowWithSpeeds(2);
    const struct {
        int16_t language;
        const char* code;
    } languages[] = {{D::I_Sp_E, "en"}, {D::I_Sp_F, "fr"}, {D::I_Sp_R, "ru"}};
    for (const auto& language : languages) {
        controller->i_spracheflag = language.language;
        for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            StandInVariants dialog;
            chooseTwoOptions(dialog, "");
            FrmDatenblatt* form = report(row, type, type == D::I_ANGEBOTSBLATT ? &dialog : nullptr);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            const ReportDocument& doc = form->document();
            constexpr int kDpi = 110;
            for (int page = 1; page <= doc.pageCount(); ++page) {
                QImage image(doc.pageWidth() * kDpi / 1440, doc.pageHeight() * kDpi / 1440,
                             QImage::Format_RGB32);
                image.setDotsPerMeterX(int(kDpi / 0.0254));
                image.setDotsPerMeterY(int(kDpi / 0.0254));
                image.fill(Qt::white);
                QPainter painter(&image);
                ASSERT_TRUE(doc.printPage(painter, page)) << doc.lastError().toStdString();
                painter.end();
                const QString name = QStringLiteral("dx_%1_%2_p%3.png")
                                         .arg(type == D::I_GERAETEBLATT ? "sheet" : "offer")
                                         .arg(language.code)
                                         .arg(page);
                EXPECT_TRUE(image.save(QDir(folder).filePath(name))) << name.toStdString();
            }
            form->close();
        }
    }
}

// The drawings and the list of the dimensions they show stand on one page: wherever the text
// above pushes them (here lines added to the note above them, three more each time), the table
// of both begins the next page rather than leave a drawing apart from its letters.
TEST_F(DxReport, TheDrawingsStayOnThePageOfTheirDimensions) {
    search();
    controller->i_spracheflag = D::I_Sp_R;
    const int row = rowWithSpeeds(2);
    int moved = 0;
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        FrmDatenblatt* form = report(row, type, nullptr);
        ASSERT_NE(form, nullptr);
        ReportDocument& doc = form->document();
        int16_t note = 0;
        ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("Hinweis"), note));
        const int page = doc.tableRowExtent(35, 1)->firstPage;
        for (int lines = 2; lines <= 38; lines += 3) {
            doc.setCurrentField(note);
            doc.setFieldText(QStringLiteral("Zeile\r\n").repeated(lines));
            doc.updatePageNumbers();
            const auto drawings = doc.tableRowExtent(35, 1);
            ASSERT_TRUE(drawings);
            EXPECT_EQ(drawings->firstPage, drawings->lastPage) << type << " with " << lines << " lines";
            if (drawings->firstPage > page) ++moved;
        }
        form->close();
    }
    EXPECT_GT(moved, 0) << "the notes pushed the drawings onto the next page";
}

// The French pressure-equipment sentence ("... PS = 32 bar.") is read on one page: wherever the
// lines above push it (here the unit's dimensions line made longer, a line more each time), it
// never parts over a page boundary, leaving the figure and its unit apart from their sentence.
TEST_F(DxReport, TheFrenchPressureEquipmentSentenceStandsOnOnePage) {
    search();
    controller->i_spracheflag = D::I_Sp_F;
    const int row = rowWithSpeeds(2);
    int moved = 0;
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        StandInVariants dialog;
        chooseTwoOptions(dialog, "");
        FrmDatenblatt* form = report(row, type, type == D::I_ANGEBOTSBLATT ? &dialog : nullptr);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        ReportDocument& doc = form->document();
        int16_t ped = 0;
        int16_t above = 0;
        ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("Einstufung"), ped));
        ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("GeraeteMasse"), above));
        doc.setCurrentField(ped);
        ASSERT_TRUE(doc.fieldText().contains(QStringLiteral("PS\u00A0=\u00A032\u00A0bar")))
            << doc.fieldText().toStdString();
        const int firstPage = doc.pageOfPosition(doc.fieldStart());
        doc.setCurrentField(above);
        const QString dimensions = doc.fieldText();
        for (int lines = 1; lines <= 40; ++lines) {
            doc.setCurrentField(above);
            doc.setFieldText(dimensions + QStringLiteral("\r\nE1").repeated(lines));
            doc.updatePageNumbers();
            doc.setCurrentField(ped);
            const int start = doc.pageOfPosition(doc.fieldStart());
            EXPECT_EQ(start, doc.pageOfPosition(doc.fieldEnd() - 1)) << type << " with " << lines << " lines";
            if (start > firstPage && doc.pageOfPosition(doc.fieldStart() - 2) < start) ++moved;
        }
        form->close();
    }
    EXPECT_GT(moved, 0) << "the lines above pushed the sentence onto the next page";
}

// Sheet and offer as a reader of each language sees them: no label of the fan block stacked
// over more than two lines beside its values (the unit's sound power once stood in four lines
// in French), and the line of the packed dimensions begins with its label, not with a blank.
TEST_F(DxReport, FanLabelsStandInTwoLinesAndThePackedDimensionsLineBeginsWithItsLabel) {
    search();
    const int row = rowWithSpeeds(2);
    ASSERT_GE(row, 0);
    for (const int16_t language : {D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        controller->i_spracheflag = language;
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ", type " << type);
            StandInVariants dialog;
            chooseTwoOptions(dialog, "");
            FrmDatenblatt* form = report(row, type, type == D::I_ANGEBOTSBLATT ? &dialog : nullptr);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            ReportDocument& doc = form->document();
            constexpr int kFanTable = 33;
            const auto size = doc.tableSize(kFanTable);
            ASSERT_TRUE(size.has_value());
            for (int r = 2; r <= size->first; ++r)
                for (const int c : {1, 4})
                    EXPECT_LE(cellfit::linesOfCell(doc, kFanTable, r, c), 2)
                        << doc.tableCellText(kFanTable, r, c).value_or(QString()).toStdString();
            int16_t pack = 0;
            ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("PackMasse"), pack));
            doc.setCurrentField(pack);
            EXPECT_TRUE(doc.fieldText().startsWith(controller->LoadString(3070)))
                << doc.fieldText().toStdString();
            form->close();
        }
    }
}

TEST_F(DxReport, SheetAndOfferExportAsPdfOfTheirPages) {
    // Through the window's command, with the logo and the company lines: one PDF page per page.
    // FRIMO_PAGES_DIR keeps the PDFs and a picture of every page.
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    QTemporaryDir temp;
    const QString folder = kept.isEmpty() ? temp.path() : kept;
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QString();
    controller->i_spracheflag = D::I_Sp_E;
    search();
    const int row = rowWithSpeeds(2);
    for (int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
        StandInVariants dialog;
        chooseTwoOptions(dialog, "1.125,50");
        FrmDatenblatt* form = report(row, type, &dialog);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        const QString name =
            type == D::I_GERAETEBLATT ? QStringLiteral("lkr_sheet") : QStringLiteral("lkr_offer");
        const QString pdf = pdfpages::exportThroughWindow(*form, folder, name);
        ASSERT_FALSE(pdf.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(pdfpages::pageCount(pdf), form->document().pageCount()) << name.toStdString();
        if (!kept.isEmpty()) {
            EXPECT_EQ(pdfpages::drawPages(form->document(), folder, name), form->document().pageCount());
        }
        if (type == D::I_ANGEBOTSBLATT) {
            // The closing block goes to page 2 whole; the options follow it there (on a page of
            // their own they left page 2 nine tenths empty).
            pagecheck::expectClosingBlockOn(form->document(), 2, 2);
        } else {
            // The sheet's list of variants and accessories stands on one page with its heading:
            // where it does not fit under the data it goes to the next page, which continues the
            // document, rather than leaving one of its rows there alone.
            ReportDocument& doc = form->document();
            const auto heading = pagecheck::pageOfField(doc, QStringLiteral("NewHead"));
            const auto list = doc.tableIds().back();
            const auto first = doc.tableCellStart(list, 1, 1);
            const auto last = doc.tableCellStart(list, doc.tableSize(list)->first, 1);
            ASSERT_TRUE(heading && first && last);
            EXPECT_EQ(doc.pageOfPosition(*first), *heading);
            EXPECT_EQ(doc.pageOfPosition(*last), *heading);
            EXPECT_EQ(*heading, doc.pageCount());
            if (doc.pageCount() > 1) {
                EXPECT_TRUE(doc.pageContinues(doc.pageCount()));
            }
        }
        form->close();
    }
}

TEST_F(DxReport, TheFrontViewShowsTheUnitsFans) {
    // The data sheet's front view is the drawing of the unit's own fan count; every unit of the
    // catalogue, air cooler, condenser or dry cooler, names the drawing of its fans, and the
    // drawing is there.
    search();
    for (const int row : {rowWithSpeeds(1), rowWithSpeeds(2)}) {
        FrmDatenblatt* form = report(row, D::I_GERAETEBLATT, nullptr);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        ASSERT_GT(record->i_AnzVent, 0);
        const QString front = QStringLiteral("_%1_vorne.png").arg(record->i_AnzVent);
        const auto pictures = form->document().pictures();
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(),
                                [&](const ReportDocument::Picture& p) { return p.file.endsWith(front); }))
            << record->s_GeraeteBez.toStdString() << " " << record->i_AnzVent << " fans";
        form->close();
    }
    const char* queries[] = {
        "SELECT g.bez, d.anz_vent, b.ZEICH_VORDERANS FROM velgo_lk_geraet g JOIN velgo_lk_daten d ON "
        "d.artnr = g.artnr_grund_leistung JOIN velgo_lk_bilder b ON b.artnr = g.artnr_grund_abm",
        "SELECT g.bez, d.anz_vent, b.ZEICH_VORDERANS FROM velgo_lv_geraet g JOIN velgo_lv_daten d ON "
        "d.artnr = g.artnr JOIN velgo_lv_bilder b ON b.artnr = g.artnr_grund_abm",
    };
    for (const char* sql : queries) {
        QSqlQuery q(frimo::g_ConnProdukt());
        ASSERT_TRUE(q.exec(QLatin1String(sql))) << q.lastError().text().toStdString();
        int units = 0;
        while (q.next()) {
            ++units;
            const QString unit = q.value(0).toString();
            const QString drawing = q.value(2).toString();
            EXPECT_TRUE(drawing.endsWith(QStringLiteral("_%1_vorne.bmp").arg(q.value(1).toInt())))
                << unit.toStdString() << ": " << drawing.toStdString();
            EXPECT_FALSE(frimo::findPicture(QStringLiteral("\\Bilder\\Zeichnungen\\") + drawing).isEmpty())
                << drawing.toStdString();
        }
        EXPECT_GT(units, 0) << sql;
    }
}

// Every dimension drawing a unit of the catalogue names (shown beside its height, width and
// depth) is there and reads as a picture: none is shown broken or left at the standard drawing.
TEST_F(DxReport, EveryDimensionDrawingTheCatalogueNamesIsShipped) {
    QSqlQuery q(frimo::g_ConnProdukt());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT DISTINCT zeich_schema FROM velgo_lk_bilder UNION "
                                      "SELECT DISTINCT zeich_schema FROM velgo_lv_bilder")))
        << q.lastError().text().toStdString();
    int named = 0;
    while (q.next()) {
        const QString drawing = q.value(0).toString();
        if (drawing.trimmed().isEmpty()) continue;
        ++named;
        const QPixmap picture = frimo::loadPicture(QStringLiteral("\\Bilder\\Schema\\") + drawing);
        EXPECT_FALSE(picture.isNull()) << drawing.toStdString();
    }
    EXPECT_GT(named, 20);
}

// Faults mended ----------------------------------------------------------------------------------

TEST_F(DxReport, TheSecondSpeedIsFoundWithoutMovingTheChosenRowAndThePedSentenceIsItsOwn) {
    search();
    const auto rows = rowsByType();
    auto two =
        std::find_if(rows.begin(), rows.end(), [](const auto& entry) { return entry.second.size() == 2; });
    ASSERT_NE(two, rows.end());
    // The chosen row is the first of the unit; its other speed stands below it with another class.
    const int chosen = two->second.front();
    const int other = two->second.back();
    RecordSet& set = items();
    set.move(other);
    set.setValue(QStringLiteral("PED_Class"), 4);
    set.move(chosen);
    set.setValue(QStringLiteral("PED_Class"), 2);
    set.setValue(QStringLiteral("Fgrp"), 1);

    FrmDatenblatt* form = report(chosen, D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(set.position(), chosen);
    ASSERT_NE(record->d_DrehZ2, 0);
    ReportDocument& doc = form->document();
    int16_t id = 0;
    ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("Einstufung"), id));
    doc.setCurrentField(id);
    EXPECT_TRUE(doc.fieldText().contains(QStringLiteral("Kategorie 2 bei Fluidgruppe 1 mit")))
        << doc.fieldText().toStdString();
}

// A two-speed unit's sheet reads in one order whichever row the user chose: the operating data,
// the air data and the fan block each give the chosen row's speed first, so that a reader pairs
// each air flow with its own speed.
TEST_F(DxReport, ATwoSpeedSheetGivesEveryBlockInOneOrder) {
    search();
    const auto rows = rowsByType();
    auto two =
        std::find_if(rows.begin(), rows.end(), [](const auto& entry) { return entry.second.size() == 2; });
    ASSERT_NE(two, rows.end());
    RecordSet& set = items();
    const auto number = [&set](int row, const char* column) {
        set.move(row);
        return set.value(QLatin1String(column)).toDouble();
    };
    for (const int chosen : two->second) {
        const int other = chosen == two->second.front() ? two->second.back() : two->second.front();
        const bool chosenFaster = number(chosen, "drehzahl") > number(other, "drehzahl");
        SCOPED_TRACE(chosenFaster ? "the faster row chosen" : "the slower row chosen");
        const QString speed = QString::number(qRound(number(chosen, "drehzahl")));
        const QString otherSpeed = QString::number(qRound(number(other, "drehzahl")));
        const QString airFlow = QString::number(qRound(number(chosen, "LuftStrom")));
        const QString soundPower = QString::number(qRound(number(chosen, "LWA")));
        const QString otherSoundPower = QString::number(qRound(number(other, "LWA")));
        FrmDatenblatt* form = report(chosen, D::I_GERAETEBLATT, nullptr);
        ASSERT_NE(form, nullptr);
        ReportDocument& doc = form->document();
        auto field = [&](const char* name) {
            int16_t id = 0;
            if (!frimo::report::findField(doc, QLatin1String(name), id)) return QStringLiteral("<none>");
            doc.setCurrentField(id);
            return doc.fieldText();
        };
        const QString slash = QStringLiteral(" / ");
        // The operating data and the air data.
        EXPECT_EQ(field("WDZa1"), speed);
        EXPECT_EQ(field("WDZa2"), otherSpeed);
        EXPECT_EQ(field("WLstrom1"), airFlow);
        // The fan block: the name plate's speeds, modes and values in the same order.
        EXPECT_EQ(field("MDrZa1"), speed);
        EXPECT_EQ(field("MDrZa2"), slash + otherSpeed);
        EXPECT_EQ(field("WSchallstg1"), soundPower);
        EXPECT_EQ(field("WSchallstg2"), slash + otherSoundPower);
        EXPECT_EQ(field("WBetrArt1"), chosenFaster ? QStringLiteral("Dreieck") : QStringLiteral("Stern"));
        EXPECT_EQ(field("WBetrArt2"),
                  slash + (chosenFaster ? QStringLiteral("Stern") : QStringLiteral("Dreieck")));
        const double running = field("WBDrZa1").toDouble();
        const double otherRunning = field("WBDrZa2").mid(slash.size()).toDouble();
        EXPECT_EQ(running > otherRunning, chosenFaster) << running << " " << otherRunning;
        const double power = field("WBLstg1").toDouble();
        const double otherPower = field("WBLstg2").mid(slash.size()).toDouble();
        EXPECT_EQ(power > otherPower, chosenFaster) << power << " " << otherPower;
        form->close();
    }
}

// A unit whose chosen row runs with a fan of one speed (an EC fan taken in the variants) has
// no second speed on its documents: the unit's other row belongs to its standard fan and rates
// nothing of the EC fan.
TEST_F(DxReport, AOneSpeedFanGivesNoSecondSpeedFromTheStandardFansRow) {
    search();
    const auto rows = rowsByType();
    auto two =
        std::find_if(rows.begin(), rows.end(), [](const auto& entry) { return entry.second.size() == 2; });
    ASSERT_NE(two, rows.end());
    RecordSet& set = items();
    const int chosen = two->second.front();
    const int other = two->second.back();
    set.move(other);
    const double otherSpeed = set.value(QStringLiteral("drehzahl")).toDouble();
    set.move(chosen);
    const QString bez = set.value(QStringLiteral("typ")).toString();

    Cls_DAO_LKDReport dao;
    dao.AppControler = controller.get();
    Cls_LKDReportdata standard;
    dao.GetReportdata(standard, bez, 1, 1, set, D::I_Sp_D);
    EXPECT_EQ(standard.d_DrehZ2, otherSpeed) << "the standard fan's other speed";

    // The unit's fan variant with one speed, and the chosen row at that fan's speed as the
    // variants dialog rates it.
    QSqlQuery query(frimo::g_ConnProdukt());
    query.prepare(
        QStringLiteral("SELECT V1.bez, V.TYPS_N_DREH1 FROM VELGO_LK_VAR_VENT V1 INNER JOIN VELGO_LK_VENT V "
                       "ON V1.ARTNR_VENT = V.ARTNR WHERE V1.ARTNR_GRUNDGERAET = ? AND V.ANZ_DREH = 1"));
    query.addBindValue(standard.s_GeraeteArtNr);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next()) << "no one-speed fan variant for " << bez.toStdString();
    const int16_t variant = int16_t(query.value(0).toInt());
    set.setValue(QStringLiteral("drehzahl"), query.value(1).toDouble());
    Cls_LKDReportdata ec;
    dao.GetReportdata(ec, bez, 1, variant, set, D::I_Sp_D);
    EXPECT_EQ(ec.d_DrehZ1, query.value(1).toDouble());
    EXPECT_EQ(ec.d_DrehZ2, 0) << "the standard fan's row is no speed of the EC fan";
    EXPECT_TRUE(ec.s_Kaelteleistung2.isEmpty());
    EXPECT_EQ(set.position(), chosen);
}

TEST_F(DxReport, OfferPricesWithoutADialogTotal) {
    search();
    const int row = rowWithSpeeds(1);
    items().move(row);
    const double price = items().value(QStringLiteral("preis")).toDouble();
    const QString priceText =
        frimo::formatNumber(price, QStringLiteral("0.00"), controller->Envirement().separators());
    ASSERT_NE(price, 0);

    // Two options and no total: the unit costs the row's price, and the last option keeps its own.
    StandInVariants dialog;
    chooseTwoOptions(dialog, "");
    FrmDatenblatt* form = report(row, D::I_ANGEBOTSBLATT, &dialog);
    ASSERT_NE(form, nullptr);
    ReportDocument& doc = form->document();
    int16_t id = 0;
    ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("WGeraetePreis1"), id));
    doc.setCurrentField(id);
    EXPECT_EQ(doc.fieldText(), priceText);
    EXPECT_EQ(doc.tableCellText(20, 1, 4), QStringLiteral("125,50"));
    EXPECT_EQ(doc.tableCellText(20, 2, 4), QStringLiteral("0,00"));
}

TEST_F(DxReport, ATypedPriceThatIsNoNumberStopsTheRequest) {
    search();
    const auto before = FrmDatenblatt::openReportWindows().size();
    const auto recordBefore = controller->reportData(D::I_LKR);
    for (const char* total : {"", "1.125,50"}) {
        SCOPED_TRACE(total);
        StandInVariants dialog;
        chooseTwoOptions(dialog, QLatin1String(total));
        dynamic_cast<QLineEdit*>(dialog.widget()->findChild<QLineEdit*>("tf_VentPreis"))->setText("12x");
        boxes.boxes.clear();
        EXPECT_EQ(report(rowWithSpeeds(1), D::I_ANGEBOTSBLATT, &dialog), nullptr);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("12x"))) << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
        EXPECT_EQ(controller->reportData(D::I_LKR), recordBefore);
    }
}

TEST_F(DxReport, AnotherRequestKeepsTheOpenReportWindows) {
    search();
    FrmDatenblatt* first = report(rowWithSpeeds(1), D::I_GERAETEBLATT, nullptr);
    ASSERT_NE(first, nullptr);
    FrmDatenblatt* second = report(rowWithSpeeds(2), D::I_ANGEBOTSBLATT, nullptr);
    ASSERT_NE(second, nullptr);
    const auto open = FrmDatenblatt::openReportWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), first), open.end());
    EXPECT_NE(std::find(open.begin(), open.end(), second), open.end());
    EXPECT_TRUE(first->isVisible());
}

TEST_F(DxReport, ProductDataKeysAreComparedWholeNotAsPatterns) {
    search();
    Cls_DAO_LKDReport dao;
    dao.AppControler = controller.get();
    for (const char* bez : {"QX 1-01_", "QX 1-01%", "QX 1-01A' OR '1'='1"}) {
        SCOPED_TRACE(bez);
        Cls_LKDReportdata data;
        data.s_GeraeteBez = QLatin1String(bez);
        EXPECT_NO_THROW(dao.GetReportdata(data, QLatin1String(bez), 1, 1, items(), 1));
        EXPECT_TRUE(data.s_GeraeteArtNr.isEmpty()) << data.s_GeraeteArtNr.toStdString();
    }
    Cls_LKDReportdata data;
    dao.GetReportdata(data, QStringLiteral("qx 1-01a"), 1, 1, items(), 1);
    EXPECT_EQ(data.s_GeraeteArtNr, QStringLiteral("2010110"));
}

// Each product table is read by its own key: the unit's number, its base unit's or its
// dimension unit's.
TEST_F(DxReport, EachProductTableIsReadByItsOwnKey) {
    search();
    Cls_DAO_LKDReport dao;
    dao.AppControler = controller.get();
    Cls_LKDReportdata data;
    data.s_GeraeteBez = threekeys::designation();
    dao.GetReportdata(data, threekeys::designation(), 1, 1, items(), 1);
    threekeys::expectReadByItsOwnKeys(data);
    // The gross price by the base unit's number (the unit's own is 730, the dimension unit's 560).
    EXPECT_DOUBLE_EQ(data.d_BruttoEuro, 525.0);
}

// Value formatting ---------------------------------------------------------------------------------

TEST_F(DxReport, CurrencyDiscountAndTaxTexts) {
    controller->s_SepDec = QStringLiteral(".");
    controller->s_SepThou = QStringLiteral(",");
    Cls_ReportHelper helper;
    helper.AppControler = controller.get();
    struct Case {
        const char *currency, *discount, *taxFactor, *tax;
        const char *rabatt, *steuer;
    } const cases[] = {
        {"EUR", "0.85", "0.16", "MwSt.", " incl. 15.00 % Rabatt", "zzgl. 16.0 % MwSt."},
        {"EUR", "1", "", "MwSt.", "", "zzgl. MwSt."},
        {"EUR", "1", "0", "MwSt.", "", "zzgl. MwSt."},
        {"", "0.85", "0.16", "MwSt.", "", ""},
        {"CHF", "0.9", "0.077", "MWST", " incl. 10.00 % Rabatt", "zzgl. 7.7 % MWST"},
        // A factor that is no number gives no figure rather than a wrong one; no factor at all
        // is no discount.
        {"EUR", "x", "0.16", "MwSt.", "", "zzgl. 16.0 % MwSt."},
        {"EUR", "", "0.16", "MwSt.", "", "zzgl. 16.0 % MwSt."},
        {"EUR", "0.85", "x", "MwSt.", " incl. 15.00 % Rabatt", "zzgl. MwSt."},
        {"EUR", "0.85", "16 %", "MwSt.", " incl. 15.00 % Rabatt", "zzgl. MwSt."},
        // A factor of 0 is the whole price off.
        {"EUR", "0", "", "MwSt.", " incl. 100.00 % Rabatt", "zzgl. MwSt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rabatt);
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuerFaktor(QLatin1String(c.taxFactor));
        e.setSteuer(QLatin1String(c.tax));
        Cls_LKDReportdata data;
        helper.HoleWaehrungsDaten(data, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
        EXPECT_EQ(data.s_Rabatt, QString::fromUtf8(c.rabatt));
        EXPECT_EQ(data.s_Steuer, QString::fromUtf8(c.steuer));
    }
}

TEST_F(DxReport, ConnectionSizes) {
    Cls_DAO_LKDReport dao;
    dao.AppControler = controller.get();
    struct Case {
        const char *in, *out;
        const char* note; ///< the product note before
        const char *textIn, *textOut, *noteAfter;
        int16_t language = D::I_Sp_D;
        int16_t units = 1;
    } const cases[] = {
        {"28", "35*", "keep", "28", "35*", "keep"},
        {"28", "35", "keep", "28", "35", ""},
        {"2x28", "28**", "keep", "2x28\r\n(2 Kreise)", "28**", "keep"},
        {"22,5", nullptr, "", "23", "KEIN WERT", ""},
        // A connection without a size says so in the document's language.
        {nullptr, "35", "", "AUCUNE VALEUR", "35", "", D::I_Sp_F},
        {"22,5", nullptr, "", "23", "NO VALUE", "", D::I_Sp_E},
        // Under US units every size stands in inches, the count of pipes and the marks around it
        // (the catalogue's large units have "2x 22" and "2x 42": they stood as 22 and 42 inches).
        {"28", "35*", "keep", "1,10", "1,38*", "keep", D::I_Sp_D, 2},
        {"2x28", "28**", "keep", "2x1,10\r\n(2 Kreise)", "1,10**", "keep", D::I_Sp_D, 2},
        {"2x 22", "2x 42", "", "2x 0,87\r\n(2 Kreise)", "2x 1,65\r\n(2 Kreise)", "", D::I_Sp_D, 2},
        {nullptr, "R 1 1/4", "", "KEIN WERT", "R 1 1/4", "", D::I_Sp_D, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.in ? c.in : "no size") << ", units " << c.units);
        controller->i_spracheflag = c.language;
        controller->Envirement().setUnitsystemID(c.units);
        RecordSet result;
        result.appendField(QStringLiteral("ANSCHLUSS_EIN"), RecordSet::FieldType::Text);
        result.appendField(QStringLiteral("ANSCHLUSS_AUS"), RecordSet::FieldType::Text);
        result.addNew();
        result.setValue(QStringLiteral("ANSCHLUSS_EIN"), c.in ? QVariant(QLatin1String(c.in)) : QVariant());
        result.setValue(QStringLiteral("ANSCHLUSS_AUS"), c.out ? QVariant(QLatin1String(c.out)) : QVariant());
        Cls_LKDReportdata data;
        data.s_ProduktHinweis = QLatin1String(c.note);
        dao.setRecord(data);
        dao.Anschluss(result);
        dao.ZweiKreise();
        EXPECT_EQ(data.s_AnschlussEin, QLatin1String(c.textIn));
        EXPECT_EQ(data.s_AnschlussAUS, QLatin1String(c.textOut));
        EXPECT_EQ(data.s_ProduktHinweis, QLatin1String(c.noteAfter));
    }
    controller->Envirement().setUnitsystemID(1);
}

// The mark after the inlet size names the distributor in the sheet's and the offer's note:
// "**" the brass Venturi one, "*" the unit's own; no mark, no note.
TEST_F(DxReport, TheInletsMarkNamesItsDistributorInTheNote) {
    search();
    const int row = rowWithSpeeds(1);
    ASSERT_GE(row, 0);
    const struct {
        const char* in;
        const char* note;
    } cases[] = {
        {"2x28**", "**=Mehrfacheinspritzung über Messing-Venturi-Verteiler"},
        {"28*", "*=Mehrfacheinspritzung über VELGO-BEX -Verteiler"},
        {"28", ""},
    };
    for (const auto& c : cases)
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(::testing::Message() << c.in << ", type " << type);
            ShadowTables data{"VELGO_LK_DATEN"};
            data.exec(
                QStringLiteral("UPDATE temp.VELGO_LK_DATEN SET ANSCHLUSS_EIN = '%1', ANSCHLUSS_AUS = '35'")
                    .arg(QLatin1String(c.in)));
            StandInVariants dialog;
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr);
            ReportDocument& doc = form->document();
            int16_t id = 0;
            ASSERT_TRUE(frimo::report::findField(doc, QStringLiteral("Hinweis"), id));
            doc.setCurrentField(id);
            EXPECT_EQ(doc.fieldText().trimmed().toStdString(), std::string(c.note));
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

TEST_F(DxReport, DimensionFanAndSecondSpeedTexts) {
    Cls_ReportHelper helper;
    helper.AppControler = controller.get();
    Cls_LKDReportdata data;
    data.i_MassH = 0;
    data.i_MassB = 1250;
    data.i_MassHV = 350;
    data.i_MassE[1] = 400;
    data.i_MassE[2] = 500;
    data.i_MassGE[0] = 60;
    data.d_DrehZ2 = 0;
    data.s_Luftaustr2 = QStringLiteral("-1,5");
    data.v_Vent_DREH1 = QStringLiteral("Dreieck");
    data.v_Vent_N_DREH1 = QVariant();
    data.v_Mo_N_DREH1 = QVariant();
    helper.GeraeteAbMass(data);
    helper.FormatData(data);
    EXPECT_EQ(data.s_MassH, " - ");
    EXPECT_EQ(data.s_MassB, "1250 mm");
    EXPECT_EQ(data.s_BHv, "Hv  = ");
    EXPECT_EQ(data.s_MassHv, "350 mm");
    EXPECT_EQ(data.i_AnzGM, 2);
    EXPECT_EQ(data.s_GeraeteMasse, "E2\u00A0=\u00A0400\u00A0mm; E3\u00A0=\u00A0500\u00A0mm; ");
    EXPECT_EQ(data.s_GGeraeteMasse, "GE1\u00A0=\u00A060\u00A0mm");
    // One fan speed: every speed-2 text is empty, the air outlet included.
    EXPECT_EQ(data.s_Luftaustr2, "");
    EXPECT_EQ(data.s_Drehzahl2, "");
    EXPECT_EQ(data.s_Vent_N_DREH1, "    -    ");
    EXPECT_EQ(data.s_Vent_I_DREH1, "    -    ");
    EXPECT_EQ(data.s_Mo_N_DREH1, "");
    EXPECT_EQ(data.s_Vent_DREH2, "");

    data.i_MassHV = 0;
    data.d_DrehZ2 = 900;
    data.s_Kaelteleistung2 = QStringLiteral("3,456");
    data.s_Luftstrom2 = QStringLiteral("2100,4");
    data.s_Schalldr2 = QStringLiteral("41");
    data.i_LpaLstg2 = 60;
    data.s_Luftaustr2 = QStringLiteral("-1,46");
    data.v_Vent_N_DREH1 = 1350;
    data.v_Vent_P_DREH1 = 125;
    data.v_Vent_I_DREH1 = 0.26;
    data.v_Vent_N_DREH2 = 1050;
    data.v_Vent_P_DREH2 = 80;
    data.v_Vent_I_DREH2 = 0.161;
    helper.GeraeteAbMass(data);
    helper.FormatData(data);
    EXPECT_EQ(data.s_BHv, " ");
    EXPECT_EQ(data.s_MassHv, "");
    EXPECT_EQ(data.s_Kaeltelstg2, "3,46");
    EXPECT_EQ(data.s_Drehzahl2, "900");
    EXPECT_EQ(data.s_Luftstr2, " / 2100");
    EXPECT_EQ(data.s_Schallstg2, " / 60");
    EXPECT_EQ(data.s_Schalldruck2, " / 41");
    EXPECT_EQ(data.s_Luftaustr2, "-1,5");
    EXPECT_EQ(data.s_Vent_N_DREH1, "1350");
    EXPECT_EQ(data.s_Vent_I_DREH1, "0,26");
    EXPECT_EQ(data.s_Vent_N_DREH2, " / 1050");
    EXPECT_EQ(data.s_Vent_I_DREH2, " / 0,16");
}

TEST_F(DxReport, FamilyTextsMaterialsAndDesignation) {
    Cls_LKDReport dx;
    dx.SetControler(controller.get());
    dx.SetAppcontrolerToHelper();
    const struct {
        const char* bez;
        const char* family;
    } families[] = {{"qx 1-01A", "Hochleistungsluftkühler VELGO"},
                    {"JX 2", "Deckenluftkühler VELGO"},
                    {"UX 1", "Permanentluftkühler VELGO"},
                    {"IX 1", "Industrieluftkühler VELGO"},
                    {"XY 1", "vorher"}};
    for (const auto& f : families) {
        Cls_LKDReportdata data;
        data.s_KuehlerBez = QStringLiteral("vorher");
        data.s_GeraeteBez = QLatin1String(f.bez);
        Cls_ReportHelper::KuehlerBez(data, *controller);
        EXPECT_EQ(data.s_KuehlerBez, QString::fromUtf8(f.family)) << f.bez;
    }
    for (const auto& [code, text] : std::map<QString, QString>{
             {"Cu", "Kupfer"}, {"V4A", "Edelstahl"}, {"Alb", "Al schutzlackiert"}, {"al", ""}, {"", ""}})
        EXPECT_EQ(dx.GetMaterial(code), text) << code.toStdString();
}

// The data sheet and the offer of one and of two fan speeds, made from the same duty searched in
// SI and in US units: every value stands in the unit its label names (the altitude, kept in
// metres, too).
TEST_F(DxReport, EveryValueIsInTheUnitOfItsLabel) {
    const std::vector<unitlabels::Pair> pairs = {{"WQ1", "WKLstg"},
                                                 {"WtL11", "tL1"},
                                                 {"WtL21", "tL2"},
                                                 {"WVT1", "Temp1"},
                                                 {"WDT11", "DT1"},
                                                 {"Wt0h1", "Temp2"},
                                                 {"WDZa1", "WDZahl"},
                                                 {"WQ2", "WKLstg"},
                                                 {"WtL12", "tL1"},
                                                 {"WtL22", "tL2"},
                                                 {"WVT2", "Temp1"},
                                                 {"WDT12", "DT1"},
                                                 {"Wt0h2", "Temp2"},
                                                 {"WDZa2", "WDZahl"},
                                                 {"WLstrom1", "m3/h"},
                                                 {"WLstrom2", "m3/h"},
                                                 {"WBWeite1", "M_m1"},
                                                 {"WBWeite2", "M_m1"},
                                                 {"WidDrZa", "WidDrZa"},
                                                 {"WKoerper", "M1_kW"},
                                                 {"WWanne", "M3_kW"},
                                                 {"Wgesamt", "M4_kW"},
                                                 {"WFlaeche", "M1_m2"},
                                                 {"WLAbstand", "M1_mm"},
                                                 {"WRInhalt", "M1_l"},
                                                 {"quN", "quN"},
                                                 {"WquN", "M2_kW"},
                                                 {"tNh", "tNh"},
                                                 {"WtNh", "M1_oC"},
                                                 {"tN", "tN"},
                                                 {"WtN", "M2_oC"},
                                                 {"WFDurchm", "M2_mm"},
                                                 {"TMin", "M3_oC"},
                                                 {"TMax", "M3_oC"},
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
                                                 {"WSchallstg1", "M1_dB(A)"},
                                                 {"WSchallstg2", "M1_dB(A)"},
                                                 {"WLpa1", "M2_dB(A)"},
                                                 {"WLpa2", "M2_dB(A)"},
                                                 {"Lpa", "Lpa"},
                                                 {"WAnschE", "M4_mm"},
                                                 {"WAnschA", "M3_mm"},
                                                 {"WNGew", "M1_kg"},
                                                 {"WBGew", "M2_kg"},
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
    int searches = 0;
    for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT})
        for (const std::size_t speeds : {std::size_t(1), std::size_t(2)}) {
            SCOPED_TRACE(::testing::Message() << "type " << type << ", " << speeds << " speed(s)");
            QMap<QString, QString> shown[2];
            QStringList key; // the unit and speed the US search showed
            // The US search first: the SI one shows every unit it shows. Each in a window of its
            // own, as a user starting the program in either unit system has it.
            for (const int16_t system : {int16_t(2), int16_t(1)}) {
                if (searches++ > 0) {
                    TearDown();
                    SetUp();
                }
                search(system);
                controller->UserData().levelLKR = 1000;
                StandInVariants dialog;
                const QStringList fields = {QStringLiteral("typ"), QStringLiteral("drehzahl")};
                const int row =
                    system == 2 ? rowWithSpeeds(speeds) : unitlabels::rowWithKey(items(), fields, key);
                ASSERT_GE(row, 0) << "no row of " << key.join(QLatin1Char('/')).toStdString();
                if (system == 2) key = unitlabels::rowKey(items(), row, fields);
                FrmDatenblatt* form = report(row, type, &dialog);
                ASSERT_NE(form, nullptr);
                shown[system - 1] = unitlabels::fields(form->document());
                if (system == 2 && speeds == 2)
                    expectGolden(
                        QLatin1String(type == D::I_GERAETEBLATT ? "sheet_us_units" : "offer_us_units"),
                        dump(form->document()));
                // FRIMO_PDF_DIR=folder keeps the US documents to look at.
                if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR");
                    system == 2 && !folder.isEmpty()) {
                    EXPECT_TRUE(
                        exportPdf(form->document(),
                                  QDir(folder).filePath(
                                      QStringLiteral("dx_us_%1_%2.pdf")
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
// system, on sheet and offer (one-speed and two-speed units).
TEST_F(DxReport, ElectricDefrostPowersStandInTheirOwnFields) {
    bool first = true;
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        // Each unit system in a window of its own, as a user starting the program in it has it.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        search(system);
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
// fields and cells. FRIMO_PAGES_DIR keeps each as a PDF (lkr_sheet_fr.pdf ...) to look at.
TEST_F(DxReport, SheetAndOfferInEveryLanguageShowNoGermanWordAndNoBrokenWord) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    controller->Envirement().WertCheckLogo = QStringLiteral("1");
    controller->Envirement().WertLogoPfad = QString();
    search();
    const int row = rowWithSpeeds(2);
    ASSERT_GE(row, 0);
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        controller->i_spracheflag = language;
        for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
            StandInVariants dialog;
            chooseTwoOptions(dialog, "1.125,50");
            FrmDatenblatt* form = report(row, type, &dialog);
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            languagecheck::expectReadsInItsLanguage(*form, dump(form->document()), "lkr",
                                                    type == D::I_ANGEBOTSBLATT, language, kept);
            form->close();
        }
    }
}

} // namespace
