// The circuit table of the multi-circuit condenser offer and its tools: row counts, cell lines,
// filler lines and the aligned right edge as tables of cases; the table filled from a duty of 2,
// 3 and 8 circuits against golden dumps; the connection texts in both unit systems; the star of
// separate circuits taken from the chosen row; a template table too short to be shaped.

#include "DocumentDump.h"

#include "Cls_LineReport.h"
#include "Cls_LineReportHelper.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "reports/alv/CircuitTable.h"
#include "reports/alv/Cls_Alv_2Report.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace frimo::alv;
using D = Cls_Definitions;

QString binDir() {
    return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
}

Cls_UserDataFilter circuits(int16_t n) {
    Cls_UserDataFilter f;
    f.KreislaufAnz = n;
    return f;
}

TEST(MultiCircuitTools, RowCountsBordersEvenTestFillerLinesAndRightEdge) {
    const struct {
        int16_t n, odd, rows;
    } shapes[] = {{2, 0, 6}, {3, 1, 8}, {4, 0, 8}, {7, 1, 12}, {8, 0, 12}};
    for (const auto& s : shapes) {
        const CircuitTableShape shape = GetCircuitTableRows(circuits(s.n));
        EXPECT_EQ(shape.oddFlag, s.odd) << s.n << " circuits";
        EXPECT_EQ(shape.rowCount, s.rows) << s.n << " circuits";
    }

    const struct {
        int attribute, row, column, width;
    } borders[] = {{ReportDocument::CellRightBorder, 1, 9, 20},  {ReportDocument::CellRightBorder, 1, 10, 0},
                   {ReportDocument::CellBottomBorder, 2, 1, 20}, {ReportDocument::CellBottomBorder, 3, 1, 0},
                   {ReportDocument::CellWidth, 2, 1, 0},         {ReportDocument::CellTopBorder, 2, 1, 0}};
    for (const auto& b : borders)
        EXPECT_EQ(GetCircuitCellBorder(b.attribute, b.row, b.column), b.width)
            << "attribute " << b.attribute << " row " << b.row << " column " << b.column;

    for (int16_t even : {0, -2, 8})
        EXPECT_TRUE(frimo::IstGerade(even)) << even;
    for (int16_t odd : {1, -1, 7})
        EXPECT_FALSE(frimo::IstGerade(odd)) << odd;

    const struct {
        int16_t n;
        std::optional<int16_t> lines;
    } fillers[] = {{1, std::nullopt}, {2, 8}, {3, 7}, {4, 7}, {5, 6}, {6, 6}, {7, 5}, {8, 5},
                   {9, std::nullopt}};
    for (const auto& f : fillers)
        EXPECT_EQ(fillerLineCount(f.n), f.lines) << f.n << " circuits";

    EXPECT_NEAR(alignedRightEdge(11906), 10616.824, 1e-3);
}

class CircuitTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
    }

    void SetUp() override { open(D::I_Sp_D); }

    void open(int16_t language) {
        helper.reset();
        controller = std::make_unique<Cls_Controler>();
        ASSERT_TRUE(controller->init());
        controller->i_spracheflag = language;
        controller->s_SepDec = QStringLiteral(",");
        controller->s_SepThou = QStringLiteral(".");
        helper = std::make_unique<Cls_LineReportHelper>(Cls_LineReportHelper::EditableFields{});
        helper->AppControler = controller.get();
        helper->SetControler(controller.get());
        ASSERT_TRUE(doc().loadFile(QStringLiteral(FRIMO_REPORTS_DIR "/VFL_KAD_2.tx")))
            << doc().lastError().toStdString();
    }

    void TearDown() override {
        helper.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        controller.reset();
    }

    ReportDocument& doc() const { return helper->document(); }

    /// A duty of n circuits: capacities 12, 14, ... kW, air at 32 °C, condensing at 45 + k,
    /// hot gas at 70, R404A and R134a alternating.
    static Cls_UserDataFilter duty(int16_t n) {
        Cls_UserDataFilter f = circuits(n);
        QVector<int16_t> ids;
        QStringList refrigerants, air;
        QVector<double> capacity, condensing, hotGas;
        for (int k = 1; k <= n; ++k) {
            ids << int16_t(k);
            refrigerants << (k % 2 == 1 ? QStringLiteral("R404A") : QStringLiteral("R134a"));
            air << QStringLiteral("32");
            capacity << 10.0 + 2 * k;
            condensing << 45.0 + k;
            hotGas << 70.0;
        }
        f.setKreislaufId(ids);
        f.setsKaeltemittelAlv(refrigerants);
        f.setLufteintrittAlv(air);
        f.setKaelteleistungAlv(capacity);
        f.setVerfluessigerTemp(condensing);
        f.setHeissgasTemp(hotGas);
        return f;
    }

    /// Row `row` of a set rated for n circuits: 10.504 kW per circuit (shown 10,50), effective
    /// condensing at 46.25 + k, strands 10 + k, inlets of 28 (two on circuit 2), outlets of 22.
    static void rate(CLS_AlvSet& set, int16_t row, int16_t n, QVector<int16_t> collectors = {}) {
        QVector<float> qc, tc, in, out;
        QVector<int16_t> strands, inCount, outCount;
        for (int k = 1; k <= n; ++k) {
            qc << 10.504f;
            tc << 46.25f + float(k);
            strands << int16_t(10 + k);
            in << 28.0f;
            inCount << int16_t(k == 2 ? 2 : 1);
            out << 22.0f;
            outCount << 1;
        }
        collectors.resize(n, 1);
        set.setQceff(qc, row, false);
        set.setTceff(tc, row, false);
        set.setStraenge(strands, row);
        set.setEing(in, row);
        set.setEingAnz(inCount, row);
        set.setAusg(out, row);
        set.setAusgAnz(outCount, row);
        set.setCollAnz(collectors, row);
    }

    /// Every cell of the circuit table row by row, then per row the columns with a line over (T),
    /// right of (R) and under (B) the cell, and the column widths.
    QString circuitDump() const {
        QStringList lines;
        const int rows = doc().tableSize(kCircuitTable).value_or(std::pair{0, 0}).first;
        for (int r = 1; r <= rows; ++r) {
            QStringList cells;
            QString top, right, bottom;
            for (int c = 1; c <= 10; ++c) {
                cells << doc().tableCellText(kCircuitTable, r, c).value_or(QStringLiteral("?"));
                auto line = [&](int attribute) {
                    return doc().tableCellAttribute(kCircuitTable, r, c, attribute).value_or(0) > 0
                               ? QString::number(c % 10)
                               : QStringLiteral(".");
                };
                top += line(ReportDocument::CellTopBorder);
                right += line(ReportDocument::CellRightBorder);
                bottom += line(ReportDocument::CellBottomBorder);
            }
            lines << QStringLiteral("%1: %2").arg(r).arg(cells.join(QStringLiteral(" | ")));
            lines << QStringLiteral("   T %1 R %2 B %3").arg(top, right, bottom);
        }
        QStringList widths;
        for (int c = 1; c <= 10; ++c)
            widths << QString::number(
                doc().tableCellAttribute(kCircuitTable, 1, c, ReportDocument::CellWidth).value_or(-1));
        lines << QStringLiteral("widths ") + widths.join(QLatin1Char(' '));
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    std::unique_ptr<Cls_Controler> controller;
    std::unique_ptr<Cls_LineReportHelper> helper;
};

// 2 circuits: totals right under them; 3: a spare row of empty cells before the totals and a line
// under circuit 2 only; 8: lines under every even circuit, no spare row.
TEST_F(CircuitTable, ShapedAndFilledForTwoThreeAndEightCircuits) {
    for (int16_t n : {2, 3, 8}) {
        SCOPED_TRACE(n);
        SetUp();
        const Cls_UserDataFilter u = duty(n);
        CLS_AlvSet set;
        rate(set, 1, n);
        EXPECT_FALSE(FillCircuitTable(*helper, u, set, 1));
        EXPECT_EQ(doc().tableSize(kCircuitTable).value_or(std::pair{0, 0}).first,
                  GetCircuitTableRows(u).rowCount);
        docdump::expectGolden(QStringLiteral("circuits_%1").arg(n), circuitDump());
        TearDown();
    }
}

TEST_F(CircuitTable, TotalAddsTheCapacitiesAsShown) {
    const Cls_UserDataFilter u = duty(2);
    CLS_AlvSet set;
    rate(set, 1, 2);
    FillCircuitTable(*helper, u, set, 1);
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 2), "10,50");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 4, 2), "10,50");
    // 2 × 10.504 would be 21,01; the total names its unit, on one line with the number.
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 2), QString::fromUtf8("21,00\u00a0kW"));
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 1), "Gesamt-");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 6, 1), "leistung");
}

// Two inlets of one size stand under the same unit caption as a single one: both are converted.
TEST_F(CircuitTable, ConnectionSizesInBothUnitSystems) {
    const struct {
        int16_t system;
        const char* single;
        const char* twoInlets;
        const char* caption;
    } cases[] = {{1, "28", "2x28", "mm"}, {2, "1,10", "2x1,10", "in"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        SetUp();
        controller->Envirement().setUnitsystemID(c.system);
        const Cls_UserDataFilter u = duty(2);
        CLS_AlvSet set;
        rate(set, 1, 2);
        FillCircuitTable(*helper, u, set, 1);
        EXPECT_EQ(doc().tableCellText(kCircuitTable, 2, 9), c.caption);
        EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 9), c.single);
        EXPECT_EQ(doc().tableCellText(kCircuitTable, 4, 9), c.twoInlets);
        TearDown();
    }
}

// The star of separate circuits belongs to the unit the offer shows: the chosen row's own
// collector counts, whatever row was rated last.
TEST_F(CircuitTable, StarComesFromTheChosenRow) {
    const Cls_UserDataFilter u = duty(2);
    CLS_AlvSet set;
    rate(set, 1, 2);
    rate(set, 2, 2, {2, 1});
    rate(set, 3, 2);
    EXPECT_TRUE(FillCircuitTable(*helper, u, set, 2));
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 9), "28*");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 10), "22*");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 4, 9), "2x28");

    SetUp();
    EXPECT_FALSE(FillCircuitTable(*helper, u, set, 3));
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 9), "28");
}

TEST_F(CircuitTable, EnglishCaptionsOfTheCircuitColumn) {
    open(D::I_Sp_E);
    CLS_AlvSet set;
    rate(set, 1, 2);
    FillCircuitTable(*helper, duty(2), set, 1);
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 1, 1), "Refr.");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 2, 1), "circuit");
    // The capacity and its unit are held on one line by a no-break space.
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 3, 6), QStringLiteral("47,3 (at 12\u00A0kW)"));
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 1), "Total");
}

// A template whose circuit table is shorter than the shape asks for: the shaping ends, with the
// rows the circuits need.
TEST_F(CircuitTable, AShortTemplateTableIsShapedWithoutEndlessDeleting) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.tx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report-template version=\"1\">\n"
               "<table id=\"43\" rows=\"5\" columns=\"10\"/>\n</report-template>\n");
    file.close();
    ASSERT_TRUE(doc().loadFile(path));
    const Cls_UserDataFilter u = duty(3);
    CLS_AlvSet set;
    rate(set, 1, 3);
    FillCircuitTable(*helper, u, set, 1);
    EXPECT_EQ(doc().tableSize(kCircuitTable).value_or(std::pair{0, 0}).first, 8);
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 1), "3");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 7, 1), "Gesamt-");
}

TEST_F(CircuitTable, SetRowWidthsTouchesOnlyTheColumnsItNames) {
    for (int c = 1; c <= 10; ++c)
        doc().setTableCellText(kCircuitTable, 5, c, QStringLiteral("x%1").arg(c));
    SetRowWidths(doc(), kCircuitTable, 5, {3, {1035, 1197, 830, 1616, 1073, 870, 892, 913}});
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 1), "x1");
    EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, 2), "x2");
    for (int c = 3; c <= 10; ++c)
        EXPECT_EQ(doc().tableCellText(kCircuitTable, 5, c), "") << c;
    EXPECT_EQ(doc().tableCellAttribute(kCircuitTable, 5, 6, ReportDocument::CellWidth), 1616);
}

// One material table for both condenser reports: the fin alloy AlMg3 is named in the offer of
// several circuits too, and codes are compared exactly.
TEST_F(CircuitTable, OneMaterialTextForOneAndSeveralCircuits) {
    Cls_AlvReport one;
    Cls_Alv_2Report several;
    for (Cls_LineReport* report : std::initializer_list<Cls_LineReport*>{&one, &several}) {
        report->SetControler(controller.get());
        report->SetAppcontrolerToHelper();
    }
    const struct {
        const char* code;
        QString text;
    } materials[] = {
        {"AlMg3", controller->LoadString(3326)}, {"Cu", controller->LoadString(3086)}, {"alb", QString()}};
    for (const auto& m : materials) {
        EXPECT_EQ(several.GetMaterialText(QLatin1String(m.code)), m.text) << m.code;
        EXPECT_EQ(one.GetMaterialText(QLatin1String(m.code)), m.text) << m.code;
    }
}

// A bare report of the family: only the page note of its offer is asked.
class PageNoteReport : public Cls_LineReport {
public:
    PageNoteReport()
        : Cls_LineReport(std::make_unique<Cls_LineReportHelper>(Cls_LineReportHelper::EditableFields{})) {}
    bool DatenBlattAusfuellen(const UnitChoice&, int16_t) override { return true; }
    using Cls_LineReport::seitenAngabe;
};

// The offer's supplement rows go on a second page once there are two of them.
TEST_F(CircuitTable, TheOfferNamesItsSecondPageFromTwoSupplementRowsOn) {
    PageNoteReport report;
    report.SetControler(controller.get());
    report.SetAppcontrolerToHelper();
    const struct {
        int16_t rows;
        const char* note;
    } cases[] = {{0, "1 von 1"}, {1, "1 von 1"}, {2, "1 von 2"}, {5, "1 von 2"}};
    for (const auto& c : cases)
        EXPECT_EQ(report.seitenAngabe(c.rows), QString::fromUtf8(c.note)) << c.rows << " rows";
}

} // namespace
