// The DX column model: captions through the string table and the unit system, the sound
// column, the column under a position, the grid it formats, the control items and the option
// controls it reads and writes.

#include "core/Cls_Controler.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "model/UnitsTestSupport.h"
#include "selection/lkr/CLS_LKDSet.h"
#include "selection/lkr/Cls_ViewAdapter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class ViewAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        controller.i_spracheflag = Cls_Definitions::I_Sp_D;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.Envirement().setRstUnitData(makeUnitRows({
            {1, 8, "kW", 3412.14, 0, "###,##0.00", 1},
            {2, 8, "BTUH", 3412.14, 0, "###,##0", 1},
            {1, 4, "m²", 10.7639, 0, "###,##0.0", 1},
            {2, 4, "ft²", 10.7639, 0, "###,##0", 1},
            {1, 6, "m³/h", 0.5886, 0, "###,##0", 1},
            {2, 6, "CFM", 0.5886, 0, "###,##0", 1},
            {1, 3, "m", 3.2808, 0, "###,##0.0", 1},
            {2, 3, "ft", 3.2808, 0, "###,##0", 1},
            {1, 12, "K", 1.8, 0, "0.0", 1},
            {2, 12, "°F", 1.8, 0, "0.0", 1},
        }));
        controller.Envirement().setUnitsystemID(1);
        adapter.AppControler = &controller;
    }

    Cls_Controler controller;
    Cls_ViewAdapter adapter;
};

TEST_F(ViewAdapter, CaptionsFollowModeCurrencyAndUnitSystem) {
    adapter.gridsettings();
    QStringList captions = adapter.ColumnText(Cls_Definitions::I_Td, "EUR");
    ASSERT_EQ(captions.size(), 40);
    EXPECT_EQ(captions[0], "        Typ");
    EXPECT_EQ(captions[1], "Leistung\r\n   [kW]");
    EXPECT_EQ(captions[2], " berechnet\r\n    TD [K]");
    EXPECT_EQ(captions[5], " Wurf\r\n  [m]");
    EXPECT_EQ(captions[6], "  Drehzahl\r\n    [min-1]");
    EXPECT_EQ(captions[9], "    Preis incl.\r\n Varianten [EUR]");
    EXPECT_EQ(captions[10], "  Lager");
    EXPECT_EQ(adapter.ColumnText(Cls_Definitions::I_Dt1, "EUR")[2], " berechnet\r\n   DT1 [K]");
    EXPECT_EQ(adapter.ColumnText(7, "EUR")[2], "");

    controller.Envirement().setUnitsystemID(2);
    adapter.gridsettings();
    captions = adapter.ColumnText(Cls_Definitions::I_Td, "USD");
    EXPECT_EQ(captions[1], "Leistung\r\n   [BTUH]");
    // The column holds the difference converted into °F.
    EXPECT_EQ(captions[2], " berechnet\r\n    TD [°F]");
    EXPECT_EQ(adapter.ColumnText(Cls_Definitions::I_Dt1, "USD")[2], " berechnet\r\n   DT1 [°F]");
    EXPECT_EQ(captions[6], "  Drehzahl\r\n    [min-1]");

    EXPECT_EQ(adapter.ColCount(), 39);
    EXPECT_EQ(adapter.ColumnWidth()[0], 1200);
    EXPECT_EQ(adapter.ColumnAlign()[10], GridColumnModel::kAlignCentre);
    EXPECT_EQ(adapter.ColumnFormat()[9], "###,##0.00");
    EXPECT_TRUE(adapter.LockedColumns()[10]);
    EXPECT_FALSE(adapter.LockedColumns()[11]);
    EXPECT_FALSE(adapter.ColumnVisible()[8]);
    EXPECT_FALSE(adapter.ColumnVisible()[39]);
    EXPECT_EQ(adapter.getToolTipText(0), "Gerätetyp");
    EXPECT_EQ(adapter.getToolTipText(-1), "");
}

TEST_F(ViewAdapter, ColumnUnderAPosition) {
    adapter.gridsettings();
    struct Case {
        float x;
        int16_t col;
    };
    // Right edges from the row selector (325): 1525, 2275, 3175, 3825, 4625, 5125, 5975, 6975,
    // (LPA hidden), 8075, 8725.
    const Case lwa[] = {{0, -1},   {325, -1}, {326, 0},   {1525, 0},  {1526, 1},
                        {6975, 7}, {6976, 9}, {8725, 10}, {20000, 10}};
    for (const Case& c : lwa)
        EXPECT_EQ(adapter.getColIndex(c.x), c.col) << c.x;
    adapter.SetColLwaLpaVisibility(Cls_Definitions::i_Lpa);
    EXPECT_EQ(adapter.getColIndex(6000), 8);
    EXPECT_EQ(adapter.getColIndex(7000), 9);
    adapter.SetColLwaLpaVisibility(5);
    EXPECT_EQ(adapter.getColIndex(6000), 8);
}

TEST_F(ViewAdapter, FormatGridAppliesTheTableToTheGrid) {
    CLS_LKDSet set;
    set.Items().addNew();
    QWidget window;
    auto* grid = new QTableView(&window);
    auto* profiPanel = new QWidget(&window);
    profiPanel->setObjectName("machverdprofi");
    auto* model = new RecordSetModel(set.Items(), grid);
    grid->setModel(model);
    bool menus = false;
    int16_t auswahl = Cls_Definitions::I_SAuswahl;
    adapter.host.window = &window;
    adapter.host.grid = grid;
    adapter.host.auswahlId = [&] { return auswahl; };
    adapter.host.berechArt = [] { return Cls_Definitions::I_Dt1; };
    adapter.host.afterFormat = [&] { menus = true; };
    controller.Envirement().setWaehrung("EUR");

    Cls_UserDataFilter& filter = controller.UserData();
    struct Case {
        int16_t mode;
        bool lwaShown;
    };
    for (const Case c :
         {Case{Cls_Definitions::i_Lwa, true}, Case{-1, true}, Case{Cls_Definitions::i_Lpa, false}}) {
        filter.setModLpaLwa(c.mode);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_EQ(grid->isColumnHidden(7), !c.lwaShown) << c.mode;
        EXPECT_EQ(grid->isColumnHidden(8), c.lwaShown) << c.mode;
    }
    EXPECT_TRUE(menus);
    EXPECT_FALSE(profiPanel->isVisibleTo(&window));
    EXPECT_TRUE(grid->isColumnHidden(11));
    EXPECT_TRUE(grid->isColumnHidden(38));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Leistung\r\n   [kW]");
    EXPECT_EQ(model->headerData(7, Qt::Horizontal).toString(), "     LWA \r\n     [dB(A)]");

    // The LPA caption names the distance: the standard one, or the advanced one in profi mode.
    filter.setSchallentf(2.5);
    QVariant profiDistance = 4.0;
    filter.LetGeraeteDaten(Cls_Definitions::I_GerEntfProfi, profiDistance);
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 2,5 [m]");
    auswahl = Cls_Definitions::I_PAuswahl;
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 4 [m]");

    // The filter keeps metres; under US units the caption shows the distance in feet.
    controller.Envirement().setUnitsystemID(2);
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 13 [ft]");
    auswahl = Cls_Definitions::I_SAuswahl;
    filter.setSchallentf(10);
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 33 [ft]");
}

TEST_F(ViewAdapter, UnitSystemChangesTheFormatsOfTheUnitColumns) {
    QTableView grid;
    CLS_LKDSet set;
    grid.setModel(new RecordSetModel(set.Items(), &grid));
    adapter.host.grid = &grid;
    for (const auto& [system, capacity, area] :
         {std::tuple{1, "###,##0.00", "###,##0.0"}, std::tuple{2, "###,##0", "###,##0"}}) {
        controller.Envirement().setUnitsystemID(static_cast<int16_t>(system));
        adapter.gridsettings();
        adapter.formatGrid();
        const QStringList formats = adapter.gridFormats();
        EXPECT_EQ(formats[1], capacity) << system;
        EXPECT_EQ(formats[3], area) << system;
        EXPECT_EQ(formats[9], "###,##0.00") << system; // the price keeps its format
        EXPECT_EQ(formats[2], "###,##0.0") << system;
    }
    const frimo::Separators german{",", "."};
    EXPECT_EQ(GridColumnModel::cellText(1234.567, "###,##0.00", german), "1.234,57");
    EXPECT_EQ(GridColumnModel::cellText(QString("QX 3-05A"), "###,##0", german), "QX 3-05A");
    EXPECT_EQ(GridColumnModel::cellText(QVariant(), "###,##0", german), "");
}

RecordSet controlItems() {
    RecordSet rst;
    rst.appendField("Bez", RecordSet::FieldType::Text);
    rst.appendField("bez_id", RecordSet::FieldType::Integer);
    rst.appendLoadedRow({QString("ohne"), 1});
    rst.appendLoadedRow({QString("Epoxy-Beschichtung"), 61});
    rst.appendLoadedRow({QString("VUSK-EN"), 390});
    return rst;
}

TEST_F(ViewAdapter, ControlItemsLookUps) {
    EXPECT_EQ(adapter.RstControlItems(), nullptr);
    EXPECT_EQ(adapter.GetBez(61), "");
    adapter.setRstControlItems(controlItems());
    EXPECT_EQ(adapter.GetBezId("epoxy-beschichtung"), 61);
    EXPECT_EQ(adapter.GetBezId("Zink"), 0);
    EXPECT_EQ(adapter.GetBez(390), "VUSK-EN");
    EXPECT_EQ(adapter.GetBez(999), "");
    adapter.setTypId({"QX", "JQ"});
    EXPECT_EQ(adapter.getTypId(), (QStringList{"QX", "JQ"}));
    adapter.activeButtons = [] { return QStringList(); };
    EXPECT_EQ(adapter.GetStringOfActiveButton(), QStringList{QString()});
    adapter.activeButtons = [] { return QStringList{"QZ"}; };
    EXPECT_EQ(adapter.GetStringOfActiveButton(), QStringList{"QZ"});
    adapter.finalize();
    EXPECT_EQ(adapter.RstControlItems(), nullptr);
}

TEST_F(ViewAdapter, OptionControlExpressions) {
    adapter.setRstControlItems(controlItems());
    QWidget window;
    QWidget dialog;
    auto* equip = new QWidget(&window);
    equip->setObjectName("MACHINEEQUIP");
    auto* combo = new QComboBox(equip);
    combo->setObjectName("cboxkorrosion");
    combo->addItems({"ohne", "Epoxy-Beschichtung"});
    combo->setCurrentIndex(1);
    auto* vusken = new QCheckBox(&dialog);
    vusken->setObjectName("Check_abtauzbhvusken");
    vusken->setChecked(true);
    adapter.controlHost = [&](int16_t, int16_t, int16_t selection) -> QWidget* {
        return selection == Cls_Definitions::I_VZAuswahl ? &dialog : &window;
    };

    int16_t bezId = 0;
    QVariant check;
    EXPECT_EQ(
        adapter.GetExpressionFromControl(Cls_Definitions::I_SAuswahl, Cls_Definitions::I_CtrKorr, 0, bezId),
        "Epoxy-Beschichtung");
    EXPECT_EQ(bezId, 61);

    QString caption = "x";
    adapter.LetExpressionToControl(Cls_Definitions::I_VZAuswahl, Cls_Definitions::I_CtrVuskEn, 0, caption,
                                   390);
    EXPECT_EQ(caption, "VUSK-EN");
    EXPECT_EQ(vusken->text(), "VUSK-EN");
    EXPECT_EQ(adapter.GetExpressionFromControl(Cls_Definitions::I_VZAuswahl, Cls_Definitions::I_CtrVuskEn, 0,
                                               bezId, &check),
              "VUSK-EN");
    EXPECT_EQ(check.toInt(), 1);
    EXPECT_EQ(bezId, 390);
    vusken->setEnabled(false);
    EXPECT_EQ(adapter.GetExpressionFromControl(Cls_Definitions::I_VZAuswahl, Cls_Definitions::I_CtrVuskEn, 0,
                                               bezId, &check),
              "");
    EXPECT_EQ(check.toInt(), -1);
    EXPECT_EQ(bezId, 0);

    // No control of that kind in the standard selection: the text of the given designation.
    bezId = 61;
    check = 0;
    EXPECT_EQ(adapter.GetExpressionFromControl(Cls_Definitions::I_SAuswahl, Cls_Definitions::I_CtrRegeler, 0,
                                               bezId, &check),
              "Epoxy-Beschichtung");
    EXPECT_EQ(check.toInt(), -1);

    QString text;
    adapter.LetExpressionToControl(Cls_Definitions::I_SAuswahl, Cls_Definitions::I_CtrKorr, 0, text, 1);
    EXPECT_EQ(combo->currentText(), "ohne");
}

} // namespace
