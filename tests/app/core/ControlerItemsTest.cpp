// Reloading the equipment lists of a window from the control items of a fixture catalogue:
// the German rows stay with the column model, the rows of the current language go to the panel.

#include "ControlerFakes.h"

#include "DbFixture.h"

#include "core/model/Cls_Definitions.h"

namespace {

using D = Cls_Definitions;

// Item 502 has a German text (langid 1) but no English one (langid 2), so the two languages give
// lists of different length: two rows in German, one in English. Filling in the missing text would
// take away the difference that the tests below look for.
const char* kItems = R"(
CREATE TABLE velgo_lk_bez (id INTEGER, SORT_ID INTEGER, zugeh INTEGER, QX INTEGER, QXIF INTEGER, WJIF INTEGER,
    JXF INTEGER, JXG INTEGER, JXN INTEGER, JQ_D INTEGER, JW INTEGER, ZJ INTEGER, VQ INTEGER, QZ_D INTEGER,
    JZ_C INTEGER, JYNu INTEGER, JYka INTEGER, UXU INTEGER);
INSERT INTO velgo_lk_bez VALUES (501, 1, 7, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (502, 2, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE velgo_sprache (bezid INTEGER, langid INTEGER, bez TEXT, ctrid INTEGER, subctrid INTEGER);
INSERT INTO velgo_sprache VALUES (501, 1, 'Abtauung elektrisch', 0, 0), (502, 1, 'Umluftabtauung', 0, 0),
    (501, 2, 'Electric defrost', 0, 0);
CREATE TABLE VELGO_LK_DX_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO VELGO_LK_DX_GRUPPE VALUES (1, -30, 10, 'QX', 'A'), (2, -30, 10, 'JX', 'B');
)";

class ControlerItems : public ControlerFixtureOn<DbFixture> {
protected:
    void SetUp() override {
        ControlerFixtureOn<DbFixture>::SetUp();
        makeProduct(QString(kProductBase) + kItems);
        // Opened after makeProduct has written the catalogue, so that the tables are there to be
        // read. A fatal failure in SetUp keeps googletest from running the test body, so no test
        // goes on without a catalogue.
        ASSERT_TRUE(controller->AppConfigurator->open())
            << controller->AppConfigurator->lastError().toStdString();
    }

    // Walks the cursor of the adapter's own record set and leaves it at the end; code that needs a
    // current row afterwards has to move it first.
    QStringList germanTexts() {
        QStringList out;
        RecordSet& german = controller->getViewAdapt(D::I_LKR)->rst_LkBezDt;
        for (german.moveFirst(); !german.eof(); german.moveNext())
            out << german.value("bez").toString();
        return out;
    }
};

TEST_F(ControlerItems, RefreshVentComboInGermanAndInEnglish) {
    open(D::I_LKR);
    // Drops what opening the window logged, so the comparison below sees the refresh alone.
    log->clear();
    controller->refreshVentCombo(D::I_LKR);
    EXPECT_EQ(*log, QStringList{"MachineEquip.SetControlItems QX,JX 2"});
    EXPECT_EQ(germanTexts(), QStringList({"Abtauung elektrisch", "Umluftabtauung"}));
    EXPECT_EQ(controller->getViewAdapt(D::I_LKR)->getTypId(), QStringList({"QX", "JX"}));

    // The window stays open while the language changes: the second refresh has to replace the
    // panel's rows, 1 instead of 2, and still leave both German texts in rst_LkBezDt.
    controller->i_spracheflag = D::I_Sp_E;
    log->clear();
    controller->refreshVentCombo(D::I_LKR);
    EXPECT_EQ(*log, QStringList{"MachineEquip.SetControlItems QX,JX 1"});
    EXPECT_EQ(germanTexts(), QStringList({"Abtauung elektrisch", "Umluftabtauung"}));
    // The column model's own control items are not replaced.
    EXPECT_EQ(controller->RstControlItems(D::I_LKR)->recordCount(), 0);
}

} // namespace
