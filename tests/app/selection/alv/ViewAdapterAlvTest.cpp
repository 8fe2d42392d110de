// The condenser column model: the column table, the captions built from the duty (capacity at the
// condensing temperature, temperature at the capacity, price, sound pressure at its distance) in
// SI and US units, the layout of one and of several circuits applied to a grid, and the column
// under a position.

#include "core/db/RecordSetModel.h"
#include "core/model/Cls_UserDataFilter.h"
#include "model/UnitsTestSupport.h"
#include "selection/ColumnModelFixture.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/alv/Cls_ViewAdapterAlv.h"

#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

namespace {

using D = Cls_Definitions;
using V = Cls_ViewAdapterAlv;
// The captions break their lines with CR LF. Expectations on captions() are put together with this
// constant, those on grid headers spell out \r\n; both mean the same bytes.
const QString br = "\r\n";

// Joins the adapter to a real grid whose model stands on the records of a CLS_AlvSet. A test sets
// duty, language or unit system on the controller, calls gridsettings() to rebuild the column
// table and, where the grid itself matters, formatGrid() to carry that table over to the view.
class ViewAdapterAlv : public ColumnModelFixture<Cls_ViewAdapterAlv> {
protected:
    void SetUp() override {
        ColumnModelFixture::SetUp();
        // Must be in place before gridsettings(), since captions take label, factor and offset
        // from these rows: 45 °C gives 45 * 1.8 + 32 = 113 °F, and 60 kW gives 60 * 3412.14 =
        // 204728 BTUH.
        controller.Envirement().setRstUnitData(makeUnitRows({
            {1, 1, "°C", 1.8, 32, "###,##0.0", 1},
            {2, 1, "°F", 1.8, 32, "###,##0", 1},
            {1, 8, "kW", 3412.14, 0, "###,##0.00", 1},
            {2, 8, "BTUH", 3412.14, 0, "###,##0", 1},
            {1, 3, "m", 3.2808, 0, "###,##0.0", 1},
            {2, 3, "ft", 3.2808, 0, "###,##0", 1},
        }));
        controller.Envirement().setUnitsystemID(1);
        // A reference to the controller's own filter, so later changes through
        // controller.UserData() reach the adapter at the next gridsettings().
        Cls_UserDataFilter& f = controller.UserData();
        f.VerdampfTemp = 45;
        f.Kaelteleistung = 60;
        f.KreislaufAnz = 1;
        f.setModLpaLwa(D::i_Lwa);
        set.addItem(AlvItem{});
        grid = new QTableView(&window);
        model = new RecordSetModel(set.Items(), grid);
        grid->setModel(model);
        adapter.host.window = &window;
        adapter.host.grid = grid;
    }
    // Reads the caption from the model, not from the adapter's table, so it shows what
    // formatGrid() really handed over. The UTF-8 result compares directly with literals holding
    // "°".
    std::string header(int col) const {
        return model->headerData(col, Qt::Horizontal).toString().toStdString();
    }

    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // and its child grid go before the records the model was built on.
    CLS_AlvSet set;
    QWidget window;
    QTableView* grid = nullptr;
    RecordSetModel* model = nullptr;
};

// Calls gridsettings() without formatGrid(), so this is the table before the layout for the
// circuit count has touched it.
TEST_F(ViewAdapterAlv, ColumnTable) {
    adapter.gridsettings();
    EXPECT_EQ(adapter.ColCount(), 40);
    const QStringList c = adapter.captions();
    ASSERT_EQ(c.size(), V::kSlots);
    EXPECT_EQ(c[0], "        Typ");
    EXPECT_EQ(c[3], "Motoren-anzahl") << "one line until the layout replaces it";
    EXPECT_EQ(c[4], " Betriebs-" + br + " art" + br + " ");
    EXPECT_EQ(c[7], "");
    EXPECT_EQ(c[8], " Lager");
    const int widths[] = {1360, 1300, 1300, 800, 800, 1000, 1000, 1200, 570};
    const int16_t L = GridColumnModel::kAlignLeft, R = GridColumnModel::kAlignRight,
                  C = GridColumnModel::kAlignCentre;
    const int16_t aligns[] = {L, R, R, C, L, R, R, R, C};
    const char* formats[] = {"",        "###,##0.00", "###,##0.0",  "###,##0", "###,##0",
                             "###,##0", "###,##0",    "###,##0.00", ""};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(adapter.ColumnWidth()[i], widths[i]) << i;
        EXPECT_EQ(adapter.ColumnAlign()[i], aligns[i]) << i;
        EXPECT_EQ(adapter.ColumnFormat()[i], formats[i]) << i;
        EXPECT_TRUE(adapter.LockedColumns()[i]) << i;
        // Of the nine described columns only 6, the LPA column, starts hidden while the filter
        // asks for LWA.
        EXPECT_EQ(adapter.ColumnVisible()[i], i != 6) << i;
    }
    for (int i = 9; i < V::kSlots; ++i)
        EXPECT_FALSE(adapter.ColumnVisible()[i]) << i;
    EXPECT_EQ(adapter.getToolTipText(1), "Verfl.-Leistung");
    EXPECT_EQ(adapter.getToolTipText(8), "Lagergerät");
    // -1 is what getColIndex() returns left of the first column, so it must give an empty text and
    // not index the table.
    EXPECT_EQ(adapter.getToolTipText(-1), "");
}

TEST_F(ViewAdapterAlv, CapacityCaptionRoundsTheCondensingTemperature) {
    // Both ties go to the even degree: 45.5 becomes 46, but 44.5 becomes 44. Rounding halves
    // upwards would turn the latter into 45.
    const struct {
        double tc;
        const char* line;
    } cases[] = {{45, " bei tc = 45 °C"},
                 {45.5, " bei tc = 46 °C"},
                 {44.5, " bei tc = 44 °C"},
                 {-5, " bei tc = -5 °C"}};
    for (const auto& c : cases) {
        controller.UserData().VerdampfTemp = c.tc;
        adapter.gridsettings();
        const QStringList captions = adapter.ColumnText(0, "Euro");
        EXPECT_EQ(captions[1].toStdString(), (" Leistung " + br + c.line + br + " Qc [kW]").toStdString())
            << c.tc;
    }
    // gridsettings() alone leaves the price caption empty; ColumnText() fills in the currency and
    // also keeps the result, so captions() shows it afterwards.
    EXPECT_EQ(adapter.captions()[7], "    Preis incl." + br + " Varianten [Euro]");
    EXPECT_EQ(adapter.captions()[2].toStdString(),
              (" Verfl.-Temp. " + br + "bei Qc = 60 kW" + br + " tceff [°C]").toStdString());
}

TEST_F(ViewAdapterAlv, LayoutOfOneAndOfSeveralCircuits) {
    // With several circuits no single condensing temperature applies to the capacity: its caption
    // loses the tc line, the temperature column is hidden, though its caption is still built, and
    // the motor column widens from 800 to 2100. Figures inside captions are ungrouped and without
    // decimals, unlike the cells.
    const struct {
        int16_t circuits;
        int16_t system;
        bool temperatureShown;
        int motorWidth;
        std::string capacity, temperature, motors;
    } cases[] = {
        {1, 1, true, 800, " Leistung \r\n bei tc = 45 °C\r\n Qc [kW]",
         " Verfl.-Temp. \r\nbei Qc = 60 kW\r\n tceff [°C]", " Motoren-\r\n anzahl"},
        {3, 1, false, 2100, "    Leistung \r\n    Qc [kW]", " Verfl.-Temp. \r\nbei Qc = 60 kW\r\n tceff [°C]",
         "             Motoren -\r\n             anzahl\r\n "},
        // US units: 45 °C is 113 °F, 60 kW 204728 BTUH; both figures carry their unit.
        {1, 2, true, 800, " Leistung \r\n bei tc = 113 °F\r\n Qc [BTUH]",
         " Verfl.-Temp. \r\nbei Qc = 204728 BTUH\r\n tceff [°F]", " Motoren-\r\n anzahl"},
    };
    // The cases share one grid, so the third, back at one circuit, also proves that the layout is
    // undone: the temperature column reappears and the motor width returns to 800.
    for (const auto& c : cases) {
        controller.UserData().KreislaufAnz = c.circuits;
        controller.Envirement().setUnitsystemID(c.system);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_EQ(grid->isColumnHidden(V::I_ColTemp), !c.temperatureShown) << c.circuits;
        EXPECT_EQ(adapter.ColumnWidth()[V::I_ColMotoren], c.motorWidth) << c.circuits;
        EXPECT_EQ(header(1), c.capacity) << c.circuits;
        EXPECT_EQ(header(2), c.temperature) << c.circuits;
        EXPECT_EQ(header(3), c.motors) << c.circuits;
        EXPECT_EQ(adapter.gridFormats()[1], c.system == 1 ? "###,##0.00" : "###,##0");
        EXPECT_EQ(adapter.ColumnFormat()[1], "###,##0.00") << "the table keeps its own format";
        // Runs over the record's fields, not the adapter's slots: a field without a described
        // column must not show up in the view.
        for (int i = 9; i < CLS_AlvSet::kFieldCount; ++i)
            EXPECT_TRUE(grid->isColumnHidden(i)) << i;
    }
}

// The catalogue's stock flag "JA" reads as the user's yes in every language (it was "JA" in the
// French and English grids); other texts stay as they are.
TEST_F(ViewAdapterAlv, TheStockColumnSaysYesInTheUsersLanguage) {
    const std::pair<int16_t, const char*> yes[] = {
        {D::I_Sp_D, "Ja"}, {D::I_Sp_E, "Yes"}, {D::I_Sp_F, "Oui"}, {D::I_Sp_R, "Да"}, {D::I_Sp_S, "Sí"}};
    for (const auto& [language, word] : yes) {
        controller.i_spracheflag = language;
        adapter.gridsettings();
        adapter.formatGrid();
        // Fetched again after each formatGrid(). The view returns null when no delegate is set for
        // the column, hence the assertion before use.
        auto* cells = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(CLS_AlvSet::Lager));
        ASSERT_NE(cells, nullptr);
        // The same default QLocale is passed for each language, so the word can only come from the
        // language flag.
        EXPECT_EQ(cells->displayText(QStringLiteral("JA"), QLocale()), QString::fromUtf8(word)) << language;
        EXPECT_EQ(cells->displayText(QStringLiteral(" "), QLocale()), " ") << language;
        // "JAX" shows that the whole text must match, not just its beginning.
        EXPECT_EQ(cells->displayText(QStringLiteral("JAX"), QLocale()), "JAX") << language;
    }
}

// Exactly one of the two sound columns is visible, chosen by the filter's sound mode.
TEST_F(ViewAdapterAlv, SoundColumnBySoundMode) {
    Cls_UserDataFilter& f = controller.UserData();
    QVariant ten = 10;
    f.LetGeraeteDaten(D::I_GerEntfProfi, ten);
    f.setModLpaLwa(D::i_Lpa);
    // The distance is kept in metres and named in the unit system's length: 10 m are 33 ft.
    const struct {
        int16_t system;
        const char* caption;
    } systems[] = {{2, " Schall\r\n in  33 [ft] \r\n LPA [dB(A)]"},
                   {1, " Schall\r\n in  10 [m] \r\n LPA [dB(A)]"}};
    // US units come first: 10 * 3.2808 = 32.8, shown as 33. The SI turn must then read 10 again,
    // which fails if the converted figure were written back.
    for (const auto& u : systems) {
        controller.Envirement().setUnitsystemID(u.system);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_TRUE(grid->isColumnHidden(V::I_ColLwa));
        EXPECT_FALSE(grid->isColumnHidden(V::I_ColLpa));
        EXPECT_EQ(header(6), u.caption) << u.system;
    }
    // The mode -1 shows the LWA column. formatGrid() alone is enough to swap the columns, as it
    // reads the mode itself.
    f.setModLpaLwa(-1);
    adapter.formatGrid();
    EXPECT_FALSE(grid->isColumnHidden(V::I_ColLwa));
    EXPECT_TRUE(grid->isColumnHidden(V::I_ColLpa));
    EXPECT_EQ(header(5), "     LWA \r\n     [dB(A)]");
}

// getColIndex() adds up the widths of visible columns, so gridsettings() has to run first; the
// grid's own layout is not needed.
TEST_F(ViewAdapterAlv, ColumnUnderAPosition) {
    adapter.gridsettings();
    // Right edges from the row selector (325): 1685, 2985, 4285, 5085, 5885, 6885 (LWA), LPA
    // hidden, 8085 (price), 8655 (stock).
    const struct {
        // 325 itself still belongs to the row selector. 1695 lies just past the first edge, 1685,
        // and gives column 1. 6886 gives 7, because hidden column 6 takes no room. Beyond the last
        // edge the last visible column is returned, not -1.
        float x;
        int16_t col;
    } cases[] = {{300, -1}, {325, -1}, {325 + 1360 + 10, 1}, {6886, 7}, {8600, 8}, {30000, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(adapter.getColIndex(c.x), c.col) << c.x;
    EXPECT_EQ(adapter.getToolTipText(adapter.getColIndex(300)), "");
}

} // namespace
