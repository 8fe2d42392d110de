// The pump-circulation column model: its column table through the string table and the unit
// system, the column under a position with the hidden sound column, the LPA caption's distance
// and the option-control write of a designation id.

#include "core/db/RecordSetModel.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/ColumnModelFixture.h"
#include "selection/plk/CLS_PlkSet.h"
#include "selection/plk/Cls_ViewAdapterPlk.h"

#include <QComboBox>
#include <QTableView>
#include <QWidget>

namespace {

using D = Cls_Definitions;

class ViewAdapterPlk : public ColumnModelFixture<Cls_ViewAdapterPlk> {};

TEST_F(ViewAdapterPlk, ColumnTable) {
    // gridsettings fills the column table that the getters below read, so it comes first. The
    // currency handed to ColumnText ends up in the price caption, column 10. The sound captions 8
    // and 9 are checked on the grid's model in a later test.
    adapter.gridsettings();
    const QStringList captions = adapter.ColumnText(0, "Euro");
    ASSERT_EQ(captions.size(), Cls_ViewAdapterPlk::kSlots);
    EXPECT_EQ(adapter.ColCount(), 69);
    EXPECT_EQ(captions[0], "        Typ");
    EXPECT_EQ(captions[1], "   X");
    EXPECT_EQ(captions[2], "  Leistung\r\n     [kW]");
    EXPECT_EQ(captions[3], "     DpR\r\n     [bar]");
    EXPECT_EQ(captions[4], "Fläche\r\n    [m²]");
    EXPECT_EQ(captions[5], "Luftstrom\r\n    [m³/h]");
    EXPECT_EQ(captions[6], " Wurf\r\n  [m]");
    EXPECT_EQ(captions[7], "  Drehzahl\r\n   [min-1]");
    EXPECT_EQ(captions[10], "    Preis incl.\r\n Varianten [Euro]");
    EXPECT_EQ(captions[11], "");
    const int widths[] = {1230, 500, 850, 900, 650, 800, 500, 850, 1000, 1000, 1100};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(adapter.ColumnWidth()[i], widths[i]) << i;
    // Column 11 is kept from the user's view: no caption, width 0, not locked and no tooltip.
    EXPECT_EQ(adapter.ColumnWidth()[11], 0);
    EXPECT_EQ(adapter.ColumnAlign()[0], GridColumnModel::kAlignLeft);
    EXPECT_EQ(adapter.ColumnAlign()[10], GridColumnModel::kAlignRight);
    EXPECT_EQ(adapter.ColumnFormat()[0], "");
    EXPECT_EQ(adapter.ColumnFormat()[4], "###,##0.0");
    EXPECT_TRUE(adapter.ColumnVisible()[8]);
    EXPECT_FALSE(adapter.ColumnVisible()[9]);
    EXPECT_FALSE(adapter.ColumnVisible()[69]);
    EXPECT_TRUE(adapter.LockedColumns()[0]);
    EXPECT_FALSE(adapter.LockedColumns()[11]);
    // Tooltip n + 1 belongs to column n: column 0 names the unit type, -1 nothing.
    EXPECT_EQ(adapter.getToolTipText(0), controller.LoadString(1387));
    EXPECT_EQ(adapter.getToolTipText(0), "Gerätetyp");
    EXPECT_EQ(adapter.getToolTipText(3), "Druckverlust");
    EXPECT_EQ(adapter.getToolTipText(-1), "");
    EXPECT_EQ(adapter.getToolTipText(11), "");
}

// A right edge belongs to its own column: 1555 = 325 + 1230 is still column 0, and 1556 is column
// 1. The selector's own edge at 325 answers -1, and a position far beyond the last edge answers
// the price column, 10.
TEST_F(ViewAdapterPlk, ColumnUnderAPosition) {
    adapter.gridsettings();
    // Right edges from the row selector (325): 1555 (Typ), 2055, 2905, 3805, 4455, 5255, 5755,
    // 6605 (Drehzahl), 7605 (LWA), LPA hidden, 8705 (price).
    const struct {
        float x;
        int16_t col;
    } cases[] = {{325, -1}, {326, 0}, {325 + 1230, 0}, {325 + 1230 + 1, 1}, {6606, 8}, {30000, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(adapter.getColIndex(c.x), c.col) << c.x;
    // A hidden column takes no width. Position 6606 lies just past the Drehzahl edge at 6605, so
    // it hits whichever sound column is shown: 8 for LWA, 9 for LPA.
    adapter.SetColLwaLpaVisibility(D::i_Lpa);
    EXPECT_EQ(adapter.getColIndex(6606), 9);
    // 7 is neither sound mode; the LPA column chosen before it still answers.
    adapter.SetColLwaLpaVisibility(7);
    EXPECT_EQ(adapter.getColIndex(6606), 9);
    adapter.SetColLwaLpaVisibility(D::i_Lwa);
    EXPECT_EQ(adapter.getColIndex(6606), 8);
}

TEST_F(ViewAdapterPlk, TheLpaCaptionNamesTheDistanceOfTheSelection) {
    // Declared before the window, which owns the grid and through it the model: at the end of the
    // test these go first, while the records the model reads still exist.
    CLS_PlkSet set;
    set.Items().addNew();
    QWidget window;
    auto* grid = new QTableView(&window);
    auto* model = new RecordSetModel(set.Items(), grid);
    grid->setModel(model);
    int16_t auswahl = D::I_SAuswahl;
    adapter.host.window = &window;
    adapter.host.grid = grid;
    // Captured by reference, so the loop below changes the selection without wiring the host
    // again.
    adapter.host.auswahlId = [&] { return auswahl; };

    Cls_UserDataFilter& filter = controller.UserData();
    filter.setSchallentf(5);
    QVariant profiDistance = 2.0;
    filter.LetGeraeteDaten(D::I_GerEntfProfi, profiDistance);
    const struct {
        int16_t auswahl;
        int16_t mode;
        bool lpaShown;
        const char* lpaCaption;
        int16_t system = 1;
    } cases[] = {
        {D::I_SAuswahl, D::i_Lpa, true, "LPA [dB(A)]\r\n    in 5 [m]"},
        {D::I_SAuswahl, -1, false, "LPA [dB(A)]\r\n    in 5 [m]"},
        {D::I_PAuswahl, D::i_Lpa, true, "LPA [dB(A)]\r\n    in 2 [m]"},
        // The profi distance counts only for the sound-pressure mode.
        {D::I_PAuswahl, D::i_Lwa, false, "LPA [dB(A)]\r\n    in 5 [m]"},
        // Kept in metres, named in the unit system's length: 5 m are 16 ft, 2 m 7 ft.
        {D::I_SAuswahl, D::i_Lpa, true, "LPA [dB(A)]\r\n    in 16 [ft]", 2},
        {D::I_PAuswahl, D::i_Lpa, true, "LPA [dB(A)]\r\n    in 7 [ft]", 2},
    };
    // Unit system, selection and sound mode are set before gridsettings and formatGrid run,
    // because caption and visibility depend on them. The distance is shown in whole units: 5 /
    // 0.3048 = 16.4 gives 16 ft, and 2 / 0.3048 = 6.56 gives 7 ft.
    for (const auto& c : cases) {
        controller.Envirement().setUnitsystemID(c.system);
        auswahl = c.auswahl;
        filter.setModLpaLwa(c.mode);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterPlk::I_ColLpa), !c.lpaShown) << c.auswahl << c.mode;
        // Exactly one of the two sound columns is shown; a mode of -1, which is neither, ends with
        // LWA.
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterPlk::I_ColLwa), c.lpaShown) << c.auswahl << c.mode;
        EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString().toStdString(), c.lpaCaption)
            << c.auswahl << " " << c.mode;
    }
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "     LWA \r\n     [dB(A)]");
    // The grid shows the 69 fields of the set; none past them.
    EXPECT_EQ(model->columnCount(), CLS_PlkSet::kFieldCount);
    EXPECT_TRUE(grid->isColumnHidden(68));
}

// The id decides, not the text handed in: 25 is matched to the row with that bez_id, and its Bez
// replaces "ohne" both in the caller's string and in the combo box. Reading back turns the shown
// text into the id again.
TEST_F(ViewAdapterPlk, ADesignationIdWritesItsDesignationNotTheText) {
    RecordSet items;
    items.appendField("Bez", RecordSet::FieldType::Text);
    items.appendField("bez_id", RecordSet::FieldType::Integer);
    items.appendLoadedRow({QString("ohne"), 1});
    items.appendLoadedRow({QString("Lackiert RAL 9003"), 25});
    adapter.setRstControlItems(items);

    QWidget window;
    auto* equip = new QWidget(&window);
    equip->setObjectName("MachineEquip");
    auto* combo = new QComboBox(equip);
    combo->setObjectName("CboxKorrosion");
    combo->addItems({"ohne", "Lackiert RAL 9003"});
    // Whatever control is asked for, the host is the test's window; the object names MachineEquip
    // and CboxKorrosion lead from there to the combo box.
    adapter.controlHost = [&](int16_t, int16_t, int16_t) -> QWidget* { return &window; };
    QString text = "ohne";
    adapter.LetExpressionToControl(D::I_SAuswahl, D::I_CtrKorr, 0, text, 25);
    EXPECT_EQ(text, "Lackiert RAL 9003");
    EXPECT_EQ(combo->currentText(), "Lackiert RAL 9003");
    int16_t bezId = 0;
    EXPECT_EQ(adapter.GetExpressionFromControl(D::I_SAuswahl, D::I_CtrKorr, 0, bezId), "Lackiert RAL 9003");
    EXPECT_EQ(bezId, 25);
}

} // namespace
