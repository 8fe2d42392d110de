// A unit taken into a project keeps its capacity in kW whatever unit system the user works in:
// each line's window on the demo catalogue, searched in SI and again under US units, hands its
// row to the real project window (the grid's row menu, the variants dialog, right after a fan
// change); the saved position holds the SI figure and the project list prints it converted once
// into the units of the day.

#include "LineWindowsFixture.h"
#include "ProjectHandOverSetup.h"

#include "Cls_ProjectReport.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/LineReport.h"
#include "core/VariantsDialog.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmProject.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace {

constexpr double kBtuPerKw = 3412.14163312794;

/// The project list as the project window's print command fills it; keeps each position's type
/// cell (the unit, its line, its article and its operating point).
class ListReader : public ProjectReports {
public:
    static inline Cls_Controler* controller = nullptr;
    static inline QStringList typeCells;

    void projectList(Cls_Projectdata& data, int16_t group) override {
        typeCells.clear();
        Cls_ProjectReport report;
        report.SetAppControler(*controller);
        report.ReportAusfuellen(data, group);
        ReportDocument& doc = report.form()->document();
        for (int row = 2; const std::optional<QString> cell = doc.tableCellText(25, row, 3); ++row)
            typeCells << *cell;
        report.form()->close();
    }
    void costListing(Cls_Projectdata&) override {}
    void articleList(Cls_Projectdata&, Cls_ProjectDataZubehor*) override {}
};

/// The dry cooler's documents are not what these tests read: the fan change is rated before one.
class NoDocument : public LineReport {
public:
    void SetControler(Cls_Controler*) override {}
    void SetAppcontrolerToHelper() override {}
    bool DatenBlattAusfuellen(const UnitChoice&, int16_t) override { return true; }
};

struct Line {
    const char* name;
    int16_t view;
    const char* unitsEntry;
};

const Line kLines[] = {
    {"DX", D::I_LKR, "mnuItemUnit"},
    {"brine", D::I_LKS, "mnuItemUnits"},
    {"pump circulation", D::I_LKP, "mnuItemUnit"},
    {"dry cooler", D::I_RKL, "mnuItemUnits"},
    {"condenser", D::I_VFL, "mnuItemUnits"},
};

/// The operating point of a grid row as the window shows it.
struct Shown {
    QString typ;
    double speed = 0;
    double capacity = 0; // in the unit system of the search
};

class PositionUnits : public LineWindowsFixture {
protected:
    static void SetUpTestSuite() {
        LineWindowsFixture::SetUpTestSuite();
        registerProjectHandOver();
        frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
        for (int16_t lv : {D::I_RKL, D::I_VFL})
            frimo::components().lineReport[lv] = [] { return std::make_unique<NoDocument>(); };
        frimo::projectReportsFactory() = [] { return std::make_unique<ListReader>(); };
    }
    static void TearDownTestSuite() {
        unregisterProjectHandOver();
        frimo::projectReportsFactory() = nullptr;
        LineWindowsFixture::TearDownTestSuite();
    }
    void TearDown() override {
        closeProject();
        LineWindowsFixture::TearDown();
    }

    /// The line's window with a new project open in the project window.
    void openWithProject(const Line& l) {
        closeProject();
        ASSERT_NO_FATAL_FAILURE(open(l.view));
        ListReader::controller = controller.get();
        projects = dynamic_cast<Cls_ProjectControler*>(controller->getProjectControler());
        ASSERT_NE(projects, nullptr);
        projectWindow = dynamic_cast<FrmProject*>(projects->window());
        ASSERT_NE(projectWindow, nullptr);
        ASSERT_GT(projects->RegisterNewProject(QString::fromUtf8(l.name), QStringLiteral("Kälte Nord"),
                                               QStringLiteral("Q-%1").arg(l.view)),
                  0);
        ASSERT_TRUE(projectWindow->hasProject());
        if (auto* dx = dynamic_cast<Form_Varianten*>(controller->View_Varianten()))
            dx->frage = [](const QString&) { return true; };
        if (auto* lv = dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv()))
            lv->frage = [](const QString&) { return true; };
    }
    void closeProject() {
        if (projectWindow != nullptr) {
            projectWindow->setUnloadCancel(false);
            boxes.answerWith(frimo::kMsgNo); // leave without saving
            projectWindow->unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        projectWindow = nullptr;
        projects = nullptr;
    }

    Shown shownRow() {
        return {window->currentRowValue("typ").toString(), window->currentRowValue("drehzahl").toDouble(),
                window->currentRowValue("Leistung").toDouble()};
    }
    /// Makes the row of that unit at that fan speed current; false when the grid has none.
    bool chooseRow(const QString& typ, double speed) {
        QAbstractItemModel* model = window->DataGrid1()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            selectGridRow(r);
            if (shownRow().typ == typ && shownRow().speed == speed) return true;
        }
        return false;
    }
    /// The typed duty searched again under US units (the strip converts it).
    void searchUnderUsUnits(const Line& l) {
        ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 2));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }

    /// The capacity of the project's last position.
    double lastCapacity() {
        RecordSet items = projectWindow->project()->Items.clone();
        items.moveLast();
        return items.eof() ? -1 : items.value(QStringLiteral("Leistung")).toDouble();
    }
    int positions() { return projectWindow->project()->Items.recordCount(); }
    /// The capacity the project database holds for every position of the project, saved first.
    QList<double> savedCapacities() {
        projectWindow->action(QStringLiteral("mnuItemSaveProject"))->trigger();
        QCoreApplication::processEvents();
        QSqlQuery q = QueryText(QStringLiteral("SELECT leistung FROM projektdetail WHERE projectid = "))
                          .appendValue(projectWindow->project()->projectID)
                          .append(QStringLiteral(" ORDER BY pos"))
                          .exec(frimo::g_ConnProjekt());
        QList<double> values;
        while (q.next())
            values << q.value(0).toDouble();
        return values;
    }
    /// The operating point of each position as the project list prints it in the current units.
    QStringList printedPoints() {
        ListReader::typeCells.clear();
        projectWindow->action(QStringLiteral("mnuItemPrintProject"))->trigger();
        QStringList points;
        // The sum row's type cell is empty.
        for (const QString& cell : ListReader::typeCells)
            if (!cell.isEmpty()) points << cell.section(QChar(10), -1);
        return points;
    }
    /// The number and the unit of a printed operating point ("276.391 Btu/h  873 min-1").
    std::pair<double, QString> capacityIn(const QString& point) {
        const QString capacity = point.section(QStringLiteral("  "), 0, 0);
        return {number(capacity.section(QChar(0x00A0), 0, 0)), capacity.section(QChar(0x00A0), 1)};
    }

    Cls_ProjectControler* projects = nullptr;
    FrmProject* projectWindow = nullptr;
};

// The reported case: a dry cooler taken under US units stored 276390.94 "kW" (its Btu/h) and the
// list printed it as 943085046 Btu/h. Every line now stores the kW of its SI search, and the list
// prints the grid's figure in the units of the day.
TEST_F(PositionUnits, ARowTakenUnderUsUnitsIsStoredInKilowattsAndPrintedOnceConvertedInEveryLine) {
    for (const Line& l : kLines) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(openWithProject(l));
        ASSERT_NO_FATAL_FAILURE(search(1));
        const Shown si = shownRow();
        ASSERT_GT(si.capacity, 0);

        ASSERT_NO_FATAL_FAILURE(searchUnderUsUnits(l));
        ASSERT_TRUE(chooseRow(si.typ, si.speed)) << si.typ.toStdString() << " at " << si.speed;
        const Shown us = shownRow();
        ASSERT_NEAR(us.capacity, si.capacity * kBtuPerKw, 1e-3 * us.capacity) << "the grid shows Btu/h";
        window->menuAction("mnuItemCopyRecord")->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(positions(), 1) << messages().join(" | ").toStdString();
        EXPECT_NEAR(lastCapacity(), us.capacity / kBtuPerKw, 1e-9 * us.capacity);
        const QList<double> saved = savedCapacities();
        ASSERT_EQ(saved.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_NEAR(saved[0], si.capacity, 1e-3 * si.capacity) << "the SI search's capacity";

        // The list under US units: the grid's Btu/h, once converted.
        const QStringList usPoints = printedPoints();
        ASSERT_EQ(usPoints.size(), 1);
        const auto [usPrinted, usUnit] = capacityIn(usPoints[0]);
        EXPECT_EQ(usUnit, "Btu/h") << usPoints[0].toStdString();
        EXPECT_NEAR(usPrinted, us.capacity, 0.5) << usPoints[0].toStdString();
        if (us.capacity >= 1000) {
            EXPECT_TRUE(usPoints[0].contains(QRegularExpression("^\\d{1,3}(\\.\\d{3})+\\x{00A0}")))
                << "in groups of thousands: " << usPoints[0].toStdString();
        }
        // And in SI: the SI grid's kW.
        ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
        const QStringList siPoints = printedPoints();
        ASSERT_EQ(siPoints.size(), 1);
        const auto [siPrinted, siUnit] = capacityIn(siPoints[0]);
        EXPECT_EQ(siUnit, "kW") << siPoints[0].toStdString();
        EXPECT_NEAR(siPrinted, si.capacity, 0.0051 + 1e-3 * si.capacity) << siPoints[0].toStdString();
        EXPECT_TRUE(siPoints[0].contains(QRegularExpression("^[\\d.]+,\\d\\d\\x{00A0}kW")))
            << "two decimals: " << siPoints[0].toStdString();
    }
}

// The variants dialog's own hand-over and the one right after a fan change (which rates the row
// again: the DX dialog on its project button, the dry cooler's on a document) store under US
// units what they store in SI.
TEST_F(PositionUnits, UnderUsUnitsTheVariantsDialogAndAFanChangeHandOverTheCapacityOfTheSiSearch) {
    struct Case {
        Line line;
        const char* fanList;
        /// A fan of the dialog's list that rates the unit otherwise; -1 without one.
        std::function<int(QComboBox&)> otherFan;
        /// What makes the dialog rate the row with the fan chosen before the project button.
        const char* rateWith;
        /// The series searched, when the demo duty's series have no such unit.
        std::function<void(SelectionWindow&)> series = nullptr;
    };
    const Case cases[] = {
        {kLines[0], "combo_ventilator",
         [this](QComboBox& fans) {
             for (int k = 1; k < fans.count(); ++k) {
                 const int16_t id = controller->GetBezId(D::I_LKR, fans.itemText(k));
                 if (id >= 10 && id <= 170 && id != 40) return k;
             }
             return -1;
         },
         nullptr,
         // JX units run at a low speed with the standard fan and at the EC fan's own.
         [](SelectionWindow& w) {
             chooseSeries(w, {"JX", "JXF", "JXG", "JXN"}, {}, {"A", "B"});
         }},
        // Fans in star connection turn slower.
        {kLines[3], "Combo_hz",
         [this](QComboBox& fans) {
             for (int k = 1; k < fans.count(); ++k)
                 if (controller->GetBezId(D::I_RKL, fans.itemText(k)) == 10010) return k;
             return -1;
         },
         "btn_Geraete_Datenblatt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.name);
        QWidget* dialog = nullptr;
        const auto control = [&dialog](const char* name) -> QWidget* {
            if (auto* dx = dynamic_cast<Form_Varianten*>(dialog))
                return dx->GetCtrWithExpression(QLatin1String(name));
            return dynamic_cast<Form_Varianten_LV&>(*dialog).GetCtrWithExpression(QLatin1String(name));
        };
        const auto openDialog = [&] {
            window->umnuZubehoer_Click();
            dialog = c.line.view == D::I_LKR ? controller->View_Varianten()->widget()
                                             : controller->View_VariantenLv()->widget();
            return dialog->isVisible();
        };
        // The dialog's project button, plain and with the other fan; the capacities stored.
        const auto takeBoth = [&](int fan) {
            std::pair<double, double> taken{-1, -1};
            const int before = positions();
            if (!openDialog()) return taken;
            qobject_cast<QPushButton*>(control("Btn_Project"))->click();
            QCoreApplication::processEvents();
            if (positions() == before + 1) taken.first = lastCapacity();
            if (!openDialog()) return taken;
            qobject_cast<QComboBox*>(control(c.fanList))->setCurrentIndex(fan);
            if (c.rateWith != nullptr) qobject_cast<QPushButton*>(control(c.rateWith))->click();
            qobject_cast<QPushButton*>(control("Btn_Project"))->click();
            QCoreApplication::processEvents();
            if (positions() == before + 2) taken.second = lastCapacity();
            return taken;
        };

        // SI: the first row whose unit another fan of its list rates otherwise (at another speed).
        ASSERT_NO_FATAL_FAILURE(openWithProject(c.line));
        if (c.series) {
            ASSERT_NO_FATAL_FAILURE(c.series(*window));
        }
        ASSERT_NO_FATAL_FAILURE(search(1));
        int fan = -1;
        Shown chosen;
        double plainSI = -1;
        double fanSI = -1;
        for (int r = 0; r < window->DataGrid1()->model()->rowCount(); ++r) {
            selectGridRow(r);
            ASSERT_TRUE(openDialog()) << messages().join(" | ").toStdString();
            fan = c.otherFan(*qobject_cast<QComboBox*>(control(c.fanList)));
            dialog->hide();
            if (fan < 0) continue;
            chosen = shownRow();
            std::tie(plainSI, fanSI) = takeBoth(fan);
            ASSERT_GT(plainSI, 0) << messages().join(" | ").toStdString();
            ASSERT_GT(fanSI, 0) << messages().join(" | ").toStdString();
            if (std::abs(fanSI - plainSI) > 1e-3 * plainSI) break;
            fan = -1;
        }
        ASSERT_GE(fan, 0) << "no unit of the demo result has a fan that rates it otherwise";
        EXPECT_NEAR(plainSI, chosen.capacity, 1e-9 * chosen.capacity);

        // US: the same duty, the same row, the same choices.
        ASSERT_NO_FATAL_FAILURE(openWithProject(c.line));
        ASSERT_EQ(controller->Envirement().getUnitSystemID(), 1);
        if (c.series) {
            ASSERT_NO_FATAL_FAILURE(c.series(*window));
        }
        demoDuty();
        ASSERT_NO_FATAL_FAILURE(searchUnderUsUnits(c.line));
        ASSERT_TRUE(chooseRow(chosen.typ, chosen.speed)) << chosen.typ.toStdString();
        const auto [plainUS, fanUS] = takeBoth(fan);
        EXPECT_NEAR(plainUS, plainSI, 1e-3 * plainSI) << "in the dialog";
        EXPECT_NEAR(fanUS, fanSI, 1e-3 * fanSI) << "right after the fan change";
        // The grid row shows the re-rated unit in Btu/h; the position holds its kW.
        EXPECT_NEAR(fanUS, window->currentRowValue("Leistung").toDouble() / kBtuPerKw, 1e-9 * fanSI);
        const QList<double> saved = savedCapacities();
        ASSERT_EQ(saved.size(), 2);
        EXPECT_NEAR(saved[0], plainSI, 1e-3 * plainSI);
        EXPECT_NEAR(saved[1], fanSI, 1e-3 * fanSI);
        ASSERT_NO_FATAL_FAILURE(chooseUnits(c.line.unitsEntry, 1));
    }
}

// A data sheet's window can open the variants dialog for its unit after the user switched to US
// units: the row it reads was rated and shown in SI and keeps its kW, and a fan change there
// rates the unit in the new units without mixing them into the SI row.
TEST_F(PositionUnits, UnderUsUnitsARowShownInSiBeforeTheSwitchHandsOverItsKilowatts) {
    const Line& dx = kLines[0];
    ASSERT_NO_FATAL_FAILURE(openWithProject(dx));
    ASSERT_NO_FATAL_FAILURE(chooseSeries(*window, {"JX", "JXF", "JXG", "JXN"}, {}, {"A", "B"}));
    ASSERT_NO_FATAL_FAILURE(search(1));
    auto* dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
    ASSERT_NE(dialog, nullptr);
    const auto take = [&](const QString& fan) {
        ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
        auto* fans =
            qobject_cast<QComboBox*>(dialog->GetCtrWithExpression(QStringLiteral("combo_ventilator")));
        ASSERT_GE(fans->findText(fan), 0) << fan.toStdString();
        fans->setCurrentIndex(fans->findText(fan));
        qobject_cast<QPushButton*>(dialog->GetCtrWithExpression(QStringLiteral("Btn_Project")))->click();
        QCoreApplication::processEvents();
    };
    // A unit at the standard fan's low speed: the EC fan turns faster.
    const auto low = [&] { return window->currentRowValue("drehzahl").toDouble() < 1200; };
    for (int r = 0; r < window->DataGrid1()->model()->rowCount() && !low(); ++r)
        selectGridRow(r);
    ASSERT_TRUE(low()) << "no JX unit at a low speed";
    const Shown si = shownRow();
    window->umnuZubehoer_Click();
    ASSERT_NO_FATAL_FAILURE(take(QStringLiteral("EC-Ventilatoren")));
    ASSERT_EQ(positions(), 1) << messages().join(" | ").toStdString();
    const double ecSI = lastCapacity();
    ASSERT_GT(std::abs(ecSI - si.capacity), 1e-3 * si.capacity);
    window->umnuZubehoer_Click();
    ASSERT_NO_FATAL_FAILURE(take(QStringLiteral("Standard")));
    ASSERT_EQ(positions(), 2);
    ASSERT_NEAR(lastCapacity(), si.capacity, 1e-9 * si.capacity) << "back at the chosen speed";

    ASSERT_NO_FATAL_FAILURE(chooseUnits(dx.unitsEntry, 2));
    ASSERT_FALSE(window->DataGrid1()->isVisible());
    controller->ShowVarZub(D::I_LKR);
    ASSERT_NO_FATAL_FAILURE(take(QStringLiteral("Standard")));
    ASSERT_EQ(positions(), 3) << messages().join(" | ").toStdString();
    EXPECT_NEAR(lastCapacity(), si.capacity, 1e-9 * si.capacity);
    controller->ShowVarZub(D::I_LKR);
    ASSERT_NO_FATAL_FAILURE(take(QStringLiteral("EC-Ventilatoren")));
    ASSERT_EQ(positions(), 4) << messages().join(" | ").toStdString();
    EXPECT_NEAR(lastCapacity(), ecSI, 1e-3 * ecSI);
    ASSERT_NO_FATAL_FAILURE(chooseUnits(dx.unitsEntry, 1));
}

} // namespace
