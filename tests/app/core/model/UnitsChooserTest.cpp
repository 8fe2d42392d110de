#include "StringTable.h"
#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/uctr_Units.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class FakeHost : public UnitsChooserHost {
public:
    explicit FakeHost(Cls_Controler& controller) : m_controller(controller) {}
    Cls_Controler* AppControler() override { return &m_controller; }
    void setUnitsystemID(int16_t id) override {
        calls << QString("setUnitsystemID %1").arg(id);
        m_controller.Envirement().setUnitsystemID(id);
    }
    void setNewUnitText(int16_t id) override { calls << QString("setNewUnitText %1").arg(id); }
    void setNewUnitValues(int16_t id) override { calls << QString("setNewUnitValues %1").arg(id); }
    void neueWerte() override { calls << "neueWerte"; }
    void Hide() override { calls << "Hide"; }
    void setControlValues(const QString& dialogId, const QList<QWidget*>& controls) override {
        calls << "setControlValues " + dialogId + " " + controls.value(0)->objectName();
    }
    void ocxInit(const QString& dialogId, const QList<QWidget*>& controls) override {
        calls << "ocxInit " + dialogId;
        if (restoreUs) qobject_cast<QRadioButton*>(controls.value(1))->setChecked(true);
    }

    QStringList calls;
    bool restoreUs = false;

private:
    Cls_Controler& m_controller;
};

class UnitsChooser : public ::testing::Test {
protected:
    void SetUp() override {
        controller.setStringTable(&table);
        controller.i_spracheflag = 2;
        chooser.setHost(&host);
    }
    template <typename T> T* child(const char* name) { return chooser.findChild<T*>(name); }
    void click(const char* button) { child<QPushButton>(button)->click(); }

    StringTable table = StringTable::parse("1362\tAbbrechen\tCancel\ta\ta\ta\n"
                                           "1378\tOK\tOK\tc\tc\tc\n"
                                           "1447\tEinheiten\tUnits\td\td\td\n"
                                           "3340\tSI-Einheiten (Standard)\tSI units (default)\te\te\te\n"
                                           "3341\tUS-Einheiten\tUS units\tf\tf\tf\n");
    Cls_Controler controller;
    FakeHost host{controller};
    uctr_Units chooser;
};

TEST_F(UnitsChooser, CaptionsInTheLanguage) {
    chooser.SpracheUmsetzen();
    EXPECT_EQ(child<QLabel>("lbl_einheiten")->text(), "Units");
    EXPECT_EQ(child<QRadioButton>("opt_SiUnit")->text(), "SI units (default)");
    EXPECT_EQ(child<QRadioButton>("opt_UsUnit")->text(), "US units");
    EXPECT_EQ(child<QPushButton>("btn_abbrechen")->text(), "Cancel");
    // The units the windows and documents show, as the unit table spells them.
    EXPECT_EQ(child<QLabel>("lbl_si_einheiten")->text(), "°C, mm, m, m², dm³, m³/h, kg, kW");
    EXPECT_EQ(child<QLabel>("lbl_us_einheiten")->text(), "°F, in, FPI, ft, ft², gal, cfm, gpm, lb, Btu/h");
    EXPECT_TRUE(child<QRadioButton>("opt_SiUnit")->isChecked()) << "SI by default";
    EXPECT_EQ(chooser.getCollctr(),
              QList<QWidget*>({child<QRadioButton>("opt_SiUnit"), child<QRadioButton>("opt_UsUnit")}));
}

TEST_F(UnitsChooser, InitialValuesSetTheSystem) {
    host.restoreUs = true;
    chooser.LetInitialValues();
    EXPECT_EQ(host.calls, QStringList({"ocxInit uctr_Units1", "setUnitsystemID 2"}));
    EXPECT_EQ(controller.Envirement().getUnitSystemID(), 2);
}

TEST_F(UnitsChooser, OkConvertsTheEntriesOnlyWhenTheSystemChanges) {
    controller.Envirement().setUnitsystemID(1);
    int changes = 0;
    QObject::connect(&chooser, &uctr_Units::unitSystemChanged, [&](int from, int to) {
        EXPECT_EQ(from, 1);
        EXPECT_EQ(to, 2);
        ++changes;
    });
    child<QRadioButton>("opt_UsUnit")->setChecked(true);
    click("btn_OK");
    EXPECT_EQ(host.calls, QStringList({"setControlValues uctr_Units1 opt_SiUnit", "setUnitsystemID 2",
                                       "setNewUnitText 2", "setNewUnitValues 2", "neueWerte", "Hide"}));
    EXPECT_EQ(changes, 1);

    host.calls.clear();
    click("btn_OK");
    EXPECT_FALSE(host.calls.contains("setNewUnitValues 2")) << "US entries must not be converted twice";
    EXPECT_EQ(changes, 1);
}

TEST_F(UnitsChooser, CancelLeavesTheSystem) {
    controller.Envirement().setUnitsystemID(1);
    child<QRadioButton>("opt_UsUnit")->setChecked(true);
    click("btn_abbrechen");
    EXPECT_EQ(host.calls, QStringList({"Hide"}));
    EXPECT_EQ(controller.Envirement().getUnitSystemID(), 1);
    EXPECT_EQ(chooser.selectedSystem(), 1) << "the options show the system in effect again";
}

} // namespace
