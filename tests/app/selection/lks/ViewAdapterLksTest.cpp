// The brine column model: captions through the string table and the unit system, the sound
// column, the column under a position, the grid it formats and the control-item look-ups.

#include "core/Cls_Controler.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/ColumnModelFixture.h"
#include "selection/lks/CLS_LKSSet.h"
#include "selection/lks/Cls_ViewAdapterLks.h"

#include <QComboBox>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

class ViewAdapterLks : public ColumnModelFixture<Cls_ViewAdapterLks> {};

TEST_F(ViewAdapterLks, ColumnTable) {
    adapter.gridsettings();
    const QStringList captions = adapter.ColumnText("Euro");
    ASSERT_EQ(captions.size(), Cls_ViewAdapterLks::kSlots);
    EXPECT_EQ(adapter.ColCount(), 70);
    EXPECT_EQ(captions[0], "Typ        ");
    EXPECT_EQ(captions[1], "X   ");
    EXPECT_EQ(captions[2], "Leistung  \r\n    [kW]");
    EXPECT_EQ(captions[3], "Dps      \r\n      [bar]");
    EXPECT_EQ(captions[4], "Fläche\r\n    [m²]");
    EXPECT_EQ(captions[6], "Wurf \r\n  [m]");
    EXPECT_EQ(captions[7], "Drehzahl  \r\n   [min-1]");
    EXPECT_EQ(captions[10], "    Preis incl.\r\n Varianten [Euro]");
    EXPECT_EQ(captions[11], "");
    EXPECT_EQ(adapter.ColumnWidth()[0], 1230);
    EXPECT_EQ(adapter.ColumnAlign()[0], GridColumnModel::kAlignLeft);
    EXPECT_EQ(adapter.ColumnAlign()[1], GridColumnModel::kAlignRight);
    EXPECT_EQ(adapter.ColumnFormat()[1], "###,##0");
    EXPECT_EQ(adapter.ColumnFormat()[3], "###,##0.00");
    EXPECT_TRUE(adapter.ColumnVisible()[8]);
    EXPECT_FALSE(adapter.ColumnVisible()[9]);
    EXPECT_FALSE(adapter.ColumnVisible()[11]);
    EXPECT_FALSE(adapter.ColumnVisible()[69]);
    EXPECT_TRUE(adapter.LockedColumns()[10]);
    EXPECT_FALSE(adapter.LockedColumns()[11]);
    EXPECT_EQ(adapter.getToolTipText(1), "Strangzahl X");
    EXPECT_EQ(adapter.getToolTipText(9), adapter.getToolTipText(8));
    EXPECT_EQ(adapter.getToolTipText(9), controller.LoadString(1011));
    EXPECT_EQ(adapter.getToolTipText(-1), "");

    controller.Envirement().setUnitsystemID(2);
    adapter.gridsettings();
    EXPECT_EQ(adapter.ColumnText("USD")[2], "Leistung  \r\n    [BTUH]");
}

TEST_F(ViewAdapterLks, ColumnUnderAPosition) {
    adapter.gridsettings();
    // Right edges from the row selector (325): 1555, 2055, 2905, 3805, 4455, 5255, 5755, 6605,
    // 7605 (LWA), LPA hidden, 8705 (price).
    const struct {
        float x;
        int16_t col;
    } cases[] = {{300, -1}, {1000, 0}, {1555, 0}, {1700, 1}, {7000, 8}, {8000, 10}, {20000, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(adapter.getColIndex(c.x), c.col) << c.x;
    // Hidden columns take no room: with LWA hidden the LPA column stands in its place.
    adapter.SetColLwaLpaVisibility(D::i_Lpa);
    EXPECT_EQ(adapter.getColIndex(7000), 9);
    EXPECT_EQ(adapter.getColIndex(8000), 10);
}

TEST_F(ViewAdapterLks, FormatGridChoosesTheSoundColumnAndNamesTheDistance) {
    CLS_LKSSet set;
    set.Items().addNew();
    QWidget window;
    auto* grid = new QTableView(&window);
    auto* profiPanel = new QWidget(&window);
    profiPanel->setObjectName("MachVerdprofi");
    auto* pictures = new QWidget(&window);
    pictures->setObjectName("MachBilder");
    auto* additional = new QWidget(&window);
    additional->setObjectName("machinezusatz");
    pictures->hide();
    additional->hide();
    auto* model = new RecordSetModel(set.Items(), grid);
    grid->setModel(model);
    bool menus = false;
    int16_t auswahl = D::I_SAuswahl;
    adapter.host.window = &window;
    adapter.host.grid = grid;
    adapter.host.auswahlId = [&] { return auswahl; };
    adapter.host.afterFormat = [&] { menus = true; };

    Cls_UserDataFilter& filter = controller.UserData();
    const struct {
        int16_t mode;
        bool lwaShown;
    } kinds[] = {{-1, true}, {D::i_Lwa, true}, {D::i_Lpa, false}, {5, true}};
    for (const auto& k : kinds) {
        filter.setModLpaLwa(k.mode);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterLks::I_ColLwa), !k.lwaShown) << k.mode;
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterLks::I_ColLpa), k.lwaShown) << k.mode;
    }
    EXPECT_TRUE(menus);
    EXPECT_FALSE(profiPanel->isVisibleTo(&window));
    EXPECT_TRUE(pictures->isVisibleTo(&window));
    EXPECT_TRUE(additional->isVisibleTo(&window));
    EXPECT_TRUE(grid->isColumnHidden(11));
    EXPECT_TRUE(grid->isColumnHidden(69));
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "     LWA \r\n     [dB(A)]");
    EXPECT_EQ(model->headerData(10, Qt::Horizontal).toString(), "    Preis incl.\r\n Varianten [Euro]");
    EXPECT_EQ(adapter.gridFormats()[2], "###,##0.00");
    EXPECT_EQ(adapter.gridFormats()[5], "###,##0");

    // The LPA caption: the standard distance, or in the profi selection the advanced one.
    filter.setModLpaLwa(D::i_Lpa);
    filter.setSchallentf(3);
    QVariant profiDistance = 10.0;
    filter.LetGeraeteDaten(D::I_GerEntfProfi, profiDistance);
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 3 [m]");
    auswahl = D::I_PAuswahl;
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 10 [m]");

    // US units: the unit columns take the US formats, the distance is given in feet.
    controller.Envirement().setUnitsystemID(2);
    adapter.gridsettings();
    adapter.formatGrid();
    EXPECT_EQ(adapter.gridFormats()[2], "###,##0");
    EXPECT_EQ(adapter.gridFormats()[4], "###,##0");
    EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString(), "LPA [dB(A)]\r\n    in 33 [ft]");
}

TEST_F(ViewAdapterLks, ControlItemLookUps) {
    RecordSet items;
    items.appendField("Bez", RecordSet::FieldType::Text);
    items.appendField("bez_id", RecordSet::FieldType::Integer);
    items.appendLoadedRow({QString("ohne"), 1});
    items.appendLoadedRow({QString("Epoxy-Beschichtung"), 61});
    adapter.setRstControlItems(items);
    EXPECT_EQ(adapter.GetBezId(""), 0);
    EXPECT_EQ(adapter.GetBezId("Zink"), 0);
    EXPECT_EQ(adapter.GetBezId("EPOXY-beschichtung"), 61);

    QWidget window;
    auto* equip = new QWidget(&window);
    equip->setObjectName("MachineEquip");
    auto* combo = new QComboBox(equip);
    combo->setObjectName("CboxKorrosion");
    combo->setEditable(true);
    combo->addItems({"ohne", "Epoxy-Beschichtung"});
    adapter.controlHost = [&](int16_t, int16_t, int16_t) -> QWidget* { return &window; };
    // Id -1 writes the caller's text as it stands; another id writes its designation back.
    QString text = "frei";
    adapter.LetExpressionToControl(D::I_SAuswahl, D::I_CtrKorr, 0, text, -1);
    EXPECT_EQ(combo->currentText(), "frei");
    EXPECT_EQ(text, "frei");
    adapter.LetExpressionToControl(D::I_SAuswahl, D::I_CtrKorr, 0, text, 61);
    EXPECT_EQ(text, "Epoxy-Beschichtung");
    EXPECT_EQ(combo->currentText(), "Epoxy-Beschichtung");
    int16_t bezId = 0;
    EXPECT_EQ(adapter.GetExpressionFromControl(D::I_SAuswahl, D::I_CtrKorr, 0, bezId), "Epoxy-Beschichtung");
    EXPECT_EQ(bezId, 61);
}

} // namespace
