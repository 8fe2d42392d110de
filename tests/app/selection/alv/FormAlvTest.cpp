// The condenser window as the program opens it, on the demo catalogue with the real ALVK: the
// search on one and two circuits, with R404A and ammonia, in SI and US units; the per-circuit
// results of the chosen row; the checks that stop a search; the query handed to the accessories
// dialog; the single-unit search that keeps no limit switched off.

#include "ControllerStart.h"
#include "GridSortCheck.h"
#include "MessageBoxRecorder.h"
#include "ResultDropCheck.h"

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/Frm_QX_ind.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgo_ve/Velgo_VE.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

class CondenserWindow : public ::testing::Test {
protected:
    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        const void* anchor = reinterpret_cast<const void*>(&VLminLV);
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        frimo::registerOptionPages();
        frimo::registerAlvComponents();
        FormAlv::registerComponents();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
        open();
    }
    void TearDown() override {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
    }

    void open(int16_t language = D::I_Sp_D) {
        ASSERT_NO_FATAL_FAILURE(startController(controller, language));
        controller->ShowView(D::I_VFL);
        window = dynamic_cast<FormAlv*>(controller->getView(D::I_VFL));
        ASSERT_NE(window, nullptr);
        strip = window->machineParamAlv();
        ASSERT_NE(strip, nullptr);
    }

    /// The series CQV and CQH (plus `more`) active, the others not.
    void series(const QStringList& codes) {
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdAlv")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = codes.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }

    void circuit(int r, const QString& refrigerant, const QString& air, const QString& tc,
                 const QString& qc) {
        QComboBox* combo = strip->combo_kaeltemittel(r);
        const int index = combo->findText(refrigerant);
        ASSERT_GE(index, 0) << refrigerant.toStdString();
        combo->setCurrentIndex(index);
        strip->tf_Lufteintritt(r)->setText(air);
        strip->tf_Verdampf(r)->setText(tc);
        strip->HeissgasAutomatik(r, false);
        strip->tf_QoKaelteleistung(r)->setText(qc);
    }

    QStringList units() const {
        auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
        QStringList out;
        if (model == nullptr || !window->DataGrid1()->isVisible()) return out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->data(model->index(r, 0)).toString();
        return out;
    }

    std::unique_ptr<Cls_Controler> controller;
    FormAlv* window = nullptr;
    MachineParamAlv* strip = nullptr;
    MessageBoxRecorder boxes;
};

TEST_F(CondenserWindow, R404AOnOneCircuit) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    for (const auto& box : boxes.boxes)
        ADD_FAILURE() << box.text.toStdString();
    const QStringList found = units();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(found.contains("CQV 2-02D") || found.contains("CQV 2-02S")) << found.join(", ").toStdString();
    EXPECT_TRUE(found.contains("CQH 3-05D") || found.contains("CQH 3-05S")) << found.join(", ").toStdString();
    // The chosen row's circuit result stands in the panel.
    EXPECT_FALSE(strip->tf_tcEff(0)->text().isEmpty());
    EXPECT_FALSE(strip->tf_straenge(0)->text().isEmpty());
    EXPECT_TRUE(strip->tf_straenge(0)->isVisibleTo(window));
    // They are the first shown row's: the cheapest unit.
    EXPECT_EQ(strip->lbl_GesamtStraenge()->text(), QString::number(window->currentRowValue("X").toInt()));
    EXPECT_EQ(strip->tf_straenge(0)->text(), QString::number(window->currentRowValue("X").toInt()));
}

TEST_F(CondenserWindow, AHeaderClickSortsAndASecondClickReverses) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible());
    auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
    ASSERT_NE(model, nullptr);
    for (const char* field : {"Preis", "Leistung"})
        expectCaptionClicksSortByNumber(window->DataGrid1(), model->recordSet().fieldIndex(field));
}

// Any duty field typed after a search drops the result it no longer matches.
TEST_F(CondenserWindow, AnyDutyFieldTypedAfterASearchDropsTheResult) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "60");
    const QStringList tried = expectTypingInAnyFieldDropsTheResult(
        strip, window->DataGrid1(), [&] { window->mnu_item_Berechnen_Click(); }, nullptr,
        [&] { return QString(); });
    EXPECT_GE(tried.size(), 3) << tried.join(", ").toStdString();
}

TEST_F(CondenserWindow, AmmoniaAndTwoCircuits) {
    series({"CQV", "CQH", "YQV"});
    circuit(0, "R717", "25", "40", "110");
    window->mnu_item_Berechnen_Click();
    QStringList found = units();
    ASSERT_FALSE(found.isEmpty()) << (boxes.boxes.isEmpty() ? "" : boxes.boxes.last().text.toStdString());
    for (const QString& unit : found)
        EXPECT_TRUE(unit.startsWith("NQV") || unit.startsWith("NQH")) << unit.toStdString();

    strip->setKreislaufAnz(2);
    circuit(0, "R404A", "25", "40", "30");
    circuit(1, "R404A", "25", "40", "30");
    strip->UpdateGesamtQo();
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    found = units();
    ASSERT_FALSE(found.isEmpty()) << (boxes.boxes.isEmpty() ? "" : boxes.boxes.last().text.toStdString());
    EXPECT_EQ(controller->UserData().KreislaufAnz, 2);
    EXPECT_DOUBLE_EQ(controller->UserData().Kaelteleistung, 60);
    EXPECT_FALSE(strip->tf_tcEff(1)->text().isEmpty());
    EXPECT_TRUE(window->DataGrid1()->isColumnHidden(2)) << "no temperature column for several circuits";
}

TEST_F(CondenserWindow, USUnits) {
    controller->Envirement().setUnitsystemID(2);
    series({"CQV", "CQH"});
    // 77 °F air, 104 °F condensing, 204 728 BTUH (60 kW).
    circuit(0, "R404A", "77", "104", "204728");
    window->mnu_item_Berechnen_Click();
    for (const auto& box : boxes.boxes)
        ADD_FAILURE() << box.text.toStdString();
    EXPECT_FALSE(units().isEmpty());
    EXPECT_NEAR(controller->UserData().VerdampfTemp, 40, 1e-6);
    EXPECT_NEAR(controller->UserData().getTOH(1), 25, 1e-6);
}

TEST_F(CondenserWindow, AFailedCheckStopsTheSearch) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "0");
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The condenser's heat rejection Qc is named, not the evaporator's Qo.
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller->LoadString(1606)))
        << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

// The result of the search before does not stay up under a demand the checks refuse.
TEST_F(CondenserWindow, AFailedCheckHidesTheResultOfTheSearchBefore) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible());
    // Set as a caller's values are, not typed: typing would drop the result by itself.
    circuit(0, "R404A", "25", "40", "0");
    ASSERT_TRUE(window->DataGrid1()->isVisible());
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

TEST_F(CondenserWindow, ADemandThatNeedsCondensingAboveTheCriticalPointFindsNoUnit) {
    // R407C condensing 2 K above the air: a unit delivers 0.3 % of its catalogue capacity, so
    // 10 kW would need condensing far above R407C's critical 86 °C. The library refuses every
    // unit (it used to rate them with such temperatures), and the search says no unit serves the
    // capacity.
    series({"CQV", "CQH"});
    circuit(0, "R407C", "30", "32", "10");
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    const QString message = boxes.boxes[0].text;
    EXPECT_TRUE(message.startsWith(controller->LoadString(Cls_Controler::I_MsgKeinGeraetLeistung)))
        << message.toStdString();
    // Far short of the duty: the note names how far the units reach but proposes no split into
    // dozens of units.
    EXPECT_TRUE(message.contains(QStringLiteral("erreicht unter diesen Bedingungen nur etwa")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("z. B."))) << message.toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

TEST_F(CondenserWindow, QueryForTheAccessoriesDialogAndOneUnit) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "150");
    window->mnu_item_Berechnen_Click();
    const QStringList large = units();
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    ASSERT_FALSE(units().isEmpty());
    SearchRequest parts;
    ASSERT_TRUE(window->GetSelect(parts));
    EXPECT_TRUE(parts.s_Where.text().endsWith("g.artnr=p0.artnr")) << parts.s_Where.text().toStdString();
    EXPECT_EQ(parts.deviceType, D::I_VFL);

    auto set = window->searchOneUnit(units().first());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Items().value(QStringLiteral("typ")).toString(), units().first());
    EXPECT_FALSE(controller->UserData().b_NoCheckQ) << "the limits are back";
    // A unit too large for the demand searched last is found all the same: its data sheet needs it.
    QString outside;
    for (const QString& unit : large)
        if (!units().contains(unit)) outside = unit;
    ASSERT_FALSE(outside.isEmpty()) << large.join(", ").toStdString();
    auto other = window->searchOneUnit(outside);
    ASSERT_NE(other, nullptr) << (boxes.boxes.isEmpty() ? "" : boxes.boxes.last().text.toStdString());
    EXPECT_EQ(other->Items().value(QStringLiteral("typ")).toString(), outside);
    boxes.boxes.clear();
    EXPECT_EQ(window->searchOneUnit("XYZ 9-99"), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Für das Gerät XYZ 9-99 wurde keine Zeile gefunden.");
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
}

TEST_F(CondenserWindow, CsvExportOfTheResult) {
    series({"CQV", "CQH"});
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    const QStringList found = units();
    ASSERT_FALSE(found.isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath("alv.csv");
    window->chooseCsvFile = [&file](const QString&) { return file; };
    window->ExportCsv();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), found.size() + 1) << "a header and a line per shown unit";
    // The shown columns in grid order: type, capacity, temperature, fans, mode, LWA, price,
    // stock; every field ends with the separator.
    EXPECT_EQ(lines[0].toStdString(),
              "Typ;Leistung bei tc = 40 °C Qc [kW];Verfl.-Temp. bei Qc = 60 kW tceff [°C];Motoren- anzahl;"
              "Betriebs- art;LWA [dB(A)];Preis incl. Varianten [Euro];Lager;");
    for (int i = 0; i < found.size(); ++i) {
        const QStringList cells = lines[i + 1].split(';');
        ASSERT_EQ(cells.size(), 9) << lines[i + 1].toStdString();
        EXPECT_EQ(cells[0], found[i]);
        EXPECT_TRUE(cells[1].contains(','))
            << "capacity in the German number format: " << cells[1].toStdString();
    }
}

TEST_F(CondenserWindow, ProfiSwitchAndEquipmentFindTheirPanelsByName) {
    // The condenser window orders its panels unlike the air-cooler windows; the frame must still
    // fill the equipment lists and switch the profi panel, not the picture or the title.
    window->resize(1000, 800);
    window->show();
    QWidget* equipment = window->namedPanel("MachineEquip");
    ASSERT_NE(equipment, nullptr);
    bool listed = false;
    for (QComboBox* combo : equipment->findChildren<QComboBox*>())
        listed = listed || combo->count() > 0;
    EXPECT_TRUE(listed) << "the equipment lists stay empty";
    QWidget* profi = window->namedPanel("MachVerdprofi");
    ASSERT_NE(profi, nullptr);
    window->mnu_4_Click();
    EXPECT_TRUE(profi->isVisible());
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    window->mnu_4_Click();
    EXPECT_FALSE(profi->isVisible());
}

// After a search that shows units while a YQ series is chosen, the window reminds the user to
// choose the feet of these units among the accessories: beside the result, without blocking the
// window, until the user ticks "do not show again".
TEST_F(CondenserWindow, TheYqFeetNoticeFollowsASearchWithAYqSeriesUntilTickedOff) {
    Frm_QX_ind* notice = window->yqNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Lbl1->text(), controller->LoadString(FormAlv::I_MsgFuesseYQ));
    EXPECT_EQ(notice->Lbl2->text(), controller->LoadString(FormAlv::I_TextNichtMehrZeigen));
    const struct {
        const char* what;
        QStringList series;
        const char* qc;
        bool grid;
        bool notice;
    } cases[] = {
        {"YQV among other series", {"CQV", "CQH", "YQV"}, "60", true, true},
        {"YQH alone", {"YQH"}, "60", true, true},
        {"no YQ series", {"CQV", "CQH"}, "60", true, false},
        {"YQV, no unit for the capacity", {"YQV"}, "5000", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notice->hide();
        series(c.series);
        circuit(0, "R404A", "25", "40", QLatin1String(c.qc));
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        ASSERT_EQ(window->DataGrid1()->isVisible(), c.grid)
            << (boxes.boxes.isEmpty() ? "" : boxes.boxes.last().text.toStdString());
        EXPECT_EQ(notice->isVisible(), c.notice);
        if (c.notice) {
            // Beside the window, not over it: the window takes input while the notice stands.
            EXPECT_FALSE(notice->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(window->isEnabled());
        }
    }

    // OK without the tick: the next search shows it again.
    series({"YQV"});
    circuit(0, "R404A", "25", "40", "60");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(notice->isVisible());
    notice->Cmd_OK->click();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(controller->b_ALV_Meldung_YQ);
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(notice->isVisible());
    // Ticked (by its caption, as the user clicks it) and OK: not again in this run.
    QTest::mouseClick(notice->Lbl2, Qt::LeftButton);
    EXPECT_TRUE(notice->ChkBox1->isChecked());
    notice->Cmd_OK->click();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(controller->b_ALV_Meldung_YQ);
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_FALSE(notice->isVisible());
}

// The calculated condensing temperatures of the circuits belong to the result: a change of unit
// system empties them with the grid, so that no number stands under the other unit's caption,
// and the next search writes them in the new unit.
TEST_F(CondenserWindow, AChangeOfUnitsEmptiesTheCalculatedCondensingTemperatures) {
    const auto switchUnits = [&](int16_t system) {
        controller->Envirement().setUnitsystemID(system);
        controller->setNewUnitText(system, D::I_VFL);
        controller->setNewUnitValues(system, D::I_VFL);
    };
    const frimo::Separators seps = controller->Envirement().separators();
    const auto tceff = [&](int r) { return frimo::parseLocaleNumber(strip->tf_tcEff(r)->text(), seps); };
    const auto expectEmptied = [&](int circuits) {
        for (int r = 0; r < circuits; ++r) {
            EXPECT_TRUE(strip->tf_tcEff(r)->text().isEmpty()) << "circuit " << r + 1;
            EXPECT_FALSE(strip->tf_tcEff(r)->isVisible()) << "circuit " << r + 1;
        }
    };
    for (const int circuits : {1, 3}) {
        SCOPED_TRACE(circuits);
        window->mnu_neuewerte_Click();
        series({"CQV", "CQH"});
        strip->setKreislaufAnz(circuits);
        for (int r = 0; r < circuits; ++r)
            circuit(r, "R404A", "25", "40", circuits == 1 ? "60" : "20");
        strip->UpdateGesamtQo();
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible())
            << (boxes.boxes.isEmpty() ? "" : boxes.boxes.last().text.toStdString());
        const QString firstUnit = units().first();
        std::vector<double> celsius;
        for (int r = 0; r < circuits; ++r) {
            ASSERT_TRUE(tceff(r).has_value()) << strip->tf_tcEff(r)->text().toStdString();
            celsius.push_back(*tceff(r));
        }

        switchUnits(2);
        expectEmptied(circuits);
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible());
        ASSERT_EQ(units().first(), firstUnit);
        for (int r = 0; r < circuits; ++r) {
            ASSERT_TRUE(tceff(r).has_value()) << strip->tf_tcEff(r)->text().toStdString();
            EXPECT_NEAR(*tceff(r), celsius[r] * 1.8 + 32, 0.2) << "circuit " << r + 1;
        }

        switchUnits(1);
        expectEmptied(circuits);
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible());
        for (int r = 0; r < circuits; ++r)
            EXPECT_NEAR(tceff(r).value_or(-999), celsius[r], 0.11) << "circuit " << r + 1;
    }
}

TEST_F(CondenserWindow, Screenshots) {
    // Pictures to look at, written only when a folder is given.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    const struct {
        const char* name;
        int16_t language;
        int circuits;
        bool profi;
    } shots[] = {{"alv_de_1", D::I_Sp_D, 1, false},
                 {"alv_en_1", D::I_Sp_E, 1, false},
                 {"alv_de_3", D::I_Sp_D, 3, false},
                 {"alv_en_3", D::I_Sp_E, 3, false},
                 {"alv_de_profi", D::I_Sp_D, 1, true}};
    for (const auto& shot : shots) {
        TearDown();
        open(shot.language);
        window->resize(1000, 800);
        if (shot.profi) window->mnu_4_Click();
        series({"CQV", "CQH"});
        strip->setKreislaufAnz(shot.circuits);
        for (int r = 0; r < shot.circuits; ++r)
            circuit(r, "R404A", "25", "40", QString::number(60 / shot.circuits));
        strip->UpdateGesamtQo();
        if (!shot.profi) window->mnu_item_Berechnen_Click();
        EXPECT_TRUE(window->grab().save(folder + "/" + shot.name + ".png")) << shot.name;
    }
}

} // namespace
