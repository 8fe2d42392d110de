// The condenser window as the program opens it, on the demo catalogue with the real ALVK: the
// search on one and two circuits, with R404A and ammonia, in SI and US units; the per-circuit
// results of the chosen row; the checks that stop a search; the query handed to the accessories
// dialog; the single-unit search that keeps no limit switched off.

#include "MessageBoxRecorder.h"

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

class CondenserWindow : public ::testing::Test {
protected:
    static QString binDir() { return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)); }

    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        const void* anchor = reinterpret_cast<const void*>(&VLminLV);
        frimo::components().ratingEngine = [anchor] { return std::make_unique<Cls_Calculator>(nullptr, anchor); };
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

    void open() {
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = D::I_Sp_D;
        ASSERT_TRUE(controller->init());
        controller->i_spracheflag = D::I_Sp_D;
        controller->s_SepDec = ",";
        controller->s_SepThou = ".";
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

    void circuit(int r, const QString& refrigerant, const QString& air, const QString& tc, const QString& qc) {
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
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller->LoadString(1946)));
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

TEST_F(CondenserWindow, QueryForTheAccessoriesDialogAndOneUnit) {
    series({"CQV", "CQH"});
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
    boxes.boxes.clear();
    EXPECT_EQ(window->searchOneUnit("XYZ 9-99"), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Für das Gerät XYZ 9-99 wurde keine Zeile gefunden.");
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
}

} // namespace
