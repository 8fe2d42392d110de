// The dry-cooler column model: its three-line captions through the string table and the unit
// system (SI and US), the column under a position with the hidden speed and sound columns, the
// sound-pressure caption at the advanced selection's distance, the control-item look-ups and the
// series codes of the picker.

#include "core/db/RecordSetModel.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/ColumnModelFixture.h"
#include "selection/srk/CLS_SrkSet.h"
#include "selection/srk/Cls_ViewAdapterSrk.h"

#include <QTableView>
#include <QWidget>

namespace {

using D = Cls_Definitions;

// Binds the shared column-model fixture to this adapter. The tests below use its adapter and
// controller members, and the adapter reads language, unit system and sound mode through that
// controller.
class ViewAdapterSrk : public ColumnModelFixture<Cls_ViewAdapterSrk> {};

// Only German splits its compounds with a hyphen; the other languages' two words stand on
// two lines without one ("Perte de charge", not "Perte -" / "de charge").
TEST_F(ViewAdapterSrk, TwoWordCaptionsSplitWithoutAHyphenOutsideGerman) {
    const QString br = "\r\n";
    const struct {
        int16_t language;
        const char* pressureDrop;
        const char* motors;
    } cases[] = {{D::I_Sp_D, " Druck -\r\n verlust", " Motoren -\r\n anzahl"},
                 {D::I_Sp_E, " Pressure\r\n drop", " Number\r\n of motors"},
                 {D::I_Sp_F, " Perte\r\n de charge", " Nombre de\r\n moteurs"},
                 {D::I_Sp_R, " Потеря\r\n давления", " Число\r\n двигателей"}};
    for (const auto& c : cases) {
        // The language has to be set before gridsettings(), which builds the captions from the
        // string table. A change made afterwards would not show in them.
        controller.i_spracheflag = c.language;
        adapter.gridsettings();
        const QStringList captions = adapter.ColumnText(0, "Euro");
        // Compared by its start only, because the third line of this caption holds the symbol and
        // unit of the pressure drop.
        EXPECT_TRUE(captions[3].startsWith(QString::fromUtf8(c.pressureDrop) + br))
            << captions[3].toStdString();
        // The motor count has no unit, so its third line is a single blank and the caption can be
        // compared in full.
        EXPECT_EQ(captions[5], QString::fromUtf8(c.motors) + br + " ") << c.language;
    }
    // Back to German: the tests that follow expect German captions without choosing a language
    // themselves.
    controller.i_spracheflag = D::I_Sp_D;
}

TEST_F(ViewAdapterSrk, ColumnTable) {
    adapter.gridsettings();
    const QStringList captions = adapter.ColumnText(0, "Euro");
    ASSERT_EQ(captions.size(), Cls_ViewAdapterSrk::kSlots);
    EXPECT_EQ(adapter.ColCount(), 65);
    const QString br = "\r\n";
    EXPECT_EQ(captions[0], "        Typ");
    EXPECT_EQ(captions[1], " Stränge" + br + br + "      X");
    // A one-word caption keeps an empty middle line, so its unit still stands on the third line
    // beside the split captions.
    EXPECT_EQ(captions[2], "  Leistung" + br + br + " QR [kW]");
    EXPECT_EQ(captions[3], " Druck -" + br + " verlust" + br + "Dps[bar]");
    EXPECT_EQ(captions[4], " Luft -" + br + " volumen" + br + "    [m³/h]");
    EXPECT_EQ(captions[5], " Motoren -" + br + " anzahl" + br + " ");
    EXPECT_EQ(captions[6], " Betriebs-" + br + " art" + br + " ");
    // The currency comes from the second argument of ColumnText, not from the string table.
    EXPECT_EQ(captions[10], "    Preis incl." + br + " Varianten [Euro]");
    EXPECT_EQ(captions[11], "");
    // These widths are also the basis of the position test: added up from the row selector's 325,
    // they give its column edges. A changed width has to be followed there.
    const int widths[] = {1360, 750, 850, 700, 900, 900, 800, 500, 1000, 1000, 1100};
    const int16_t L = GridColumnModel::kAlignLeft, R = GridColumnModel::kAlignRight,
                  C = GridColumnModel::kAlignCentre;
    const int16_t aligns[] = {L, R, R, R, R, C, L, R, R, R, R};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(adapter.ColumnWidth()[i], widths[i]) << i;
        EXPECT_EQ(adapter.ColumnAlign()[i], aligns[i]) << i;
        EXPECT_TRUE(adapter.LockedColumns()[i]) << i;
        // Columns 7 (speed) and 9 (sound pressure) are hidden at first but keep their widths, so
        // they can be shown later without a new layout.
        EXPECT_EQ(adapter.ColumnVisible()[i], i != 7 && i != 9) << i;
    }
    EXPECT_EQ(adapter.ColumnFormat()[4], "###,##0") << "the air volume in the unit's format";
    EXPECT_EQ(adapter.ColumnFormat()[2], "###,##0.00");
    // From slot 11 on there are fields without a caption; this first one stands for columns that
    // the set carries but the grid hides.
    EXPECT_FALSE(adapter.ColumnVisible()[11]);
    EXPECT_EQ(adapter.getToolTipText(0), "Gerätetyp");
    EXPECT_EQ(adapter.getToolTipText(2), controller.LoadString(1067));
    // getColIndex returns -1 left of the first column, so the tool-tip look-up has to accept that
    // index and answer with an empty text.
    EXPECT_EQ(adapter.getToolTipText(-1), "");

    // US units: the captions of capacity and air volume carry their US labels.
    controller.Envirement().setUnitsystemID(2);
    // The captions have to be rebuilt after the switch of the unit system. captions() then returns
    // them without another call of ColumnText.
    adapter.gridsettings();
    EXPECT_EQ(adapter.captions()[2], "  Leistung" + br + br + " QR [BTUH]");
    EXPECT_EQ(adapter.captions()[4], " Luft -" + br + " volumen" + br + "    [CFM]");
}

TEST_F(ViewAdapterSrk, ColumnUnderAPosition) {
    adapter.gridsettings();
    // Right edges from the row selector (325): 1685 (Typ), 2435, 3285, 3985, 4885, 5785, 6585
    // (mode), speed hidden, 7585 (LWA), LPA hidden, 8685 (price).
    const struct {
        // A right edge still belongs to its column: 325 + 1360 = 1685 is column 0 and 1686 is
        // column 1. Hidden columns take no space, so 6586 falls into column 8 and not 7. A
        // position beyond the last edge gives the last shown column, 10.
        float x;
        int16_t col;
    } cases[] = {{0, -1}, {325, -1}, {326, 0}, {1685, 0}, {1686, 1}, {6586, 8}, {7586, 10}, {30000, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(adapter.getColIndex(c.x), c.col) << c.x;
    EXPECT_EQ(adapter.getToolTipText(adapter.getColIndex(30000)), controller.LoadString(1399));
    // Sound pressure takes the place of sound power. Both columns are 1000 wide, so the same
    // position now gives 9 instead of 8.
    adapter.SetColLwaLpaVisibility(D::i_Lpa);
    EXPECT_EQ(adapter.getColIndex(6586), 9);
}

TEST_F(ViewAdapterSrk, SoundCaptionsFollowTheSoundMode) {
    // Declared before the window, so it is destroyed after it. The window deletes the grid, and
    // the grid deletes the model built on this set.
    CLS_SrkSet set;
    set.Items().addNew();
    QWidget window;
    auto* grid = new QTableView(&window);
    auto* model = new RecordSetModel(set.Items(), grid);
    grid->setModel(model);
    adapter.host.window = &window;
    adapter.host.grid = grid;

    Cls_UserDataFilter& filter = controller.UserData();
    const QString br = "\r\n";
    const struct {
        int16_t mode;
        double distance;
        // Serves both sound columns, since the test expects exactly one of them to be shown: where
        // LPA is hidden, LWA has to be visible.
        bool lpaShown;
        QString lpaCaption;
        int16_t system = 1;
    } cases[] = {
        {D::i_Lpa, 10, true, " Schall" + br + " in  10 [m]" + br + " LPA [dB(A)]"},
        {D::i_Lpa, 1250, true, " Schall" + br + " in1250 [m]" + br + " LPA [dB(A)]"},
        // Kept in metres, named in the unit system's length: 10 m are 33 ft.
        {D::i_Lpa, 10, true, " Schall" + br + " in  33 [ft]" + br + " LPA [dB(A)]", 2},
        {-1, 10, false, ""},
        {D::i_Lwa, 10, false, ""},
    };
    for (const auto& c : cases) {
        // Unit system, distance and sound mode all have to be in place before gridsettings() and
        // formatGrid(), which turn them into the caption and the hidden columns.
        controller.Envirement().setUnitsystemID(c.system);
        QVariant distance = c.distance;
        filter.LetGeraeteDaten(D::I_GerEntfProfi, distance);
        filter.setModLpaLwa(c.mode);
        adapter.gridsettings();
        adapter.formatGrid();
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterSrk::I_ColLpa), !c.lpaShown) << c.mode;
        EXPECT_EQ(grid->isColumnHidden(Cls_ViewAdapterSrk::I_ColLwa), c.lpaShown) << c.mode;
        if (c.lpaShown) {
            // The distance is padded to four places, so 10 is led by two blanks while 1250
            // directly follows "in". In US units 10 m are 32.8 ft, shown as 33.
            EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString().toStdString(),
                      c.lpaCaption.toStdString());
        }
    }
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "     LWA \r\n     [dB(A)]");
    // The model offers every field of the set; columns are left out by hiding them in the grid, so
    // the model's column numbers equal the field numbers.
    EXPECT_EQ(model->columnCount(), CLS_SrkSet::kFieldCount);
}

TEST_F(ViewAdapterSrk, CapacityAndAirVolumeTakeTheFormatsOfTheUnitSystem) {
    CLS_SrkSet set;
    set.Items().addNew();
    QTableView grid;
    grid.setModel(new RecordSetModel(set.Items(), &grid));
    adapter.host.grid = &grid;
    const struct {
        int16_t system;
        const char* capacity;
        const char* airVolume;
    } cases[] = {{1, "###,##0.00", "###,##0"}, {2, "###,##0", "###,##0"}};
    for (const auto& c : cases) {
        controller.Envirement().setUnitsystemID(c.system);
        adapter.gridsettings();
        adapter.formatGrid();
        // The format used by the grid drops the decimals of the capacity in US units. It is a
        // separate list from ColumnFormat(), which keeps them.
        EXPECT_EQ(adapter.gridFormats()[2], c.capacity) << c.system;
        EXPECT_EQ(adapter.gridFormats()[4], c.airVolume) << c.system;
        // The stored table keeps its own format for the capacity.
        EXPECT_EQ(adapter.ColumnFormat()[2], "###,##0.00") << c.system;
    }
}

TEST_F(ViewAdapterSrk, ControlItemsAndSeriesCodes) {
    // A hand-made table with the two columns that the look-ups need, name and id, in place of one
    // loaded from the database.
    RecordSet items;
    items.appendField("Bez", RecordSet::FieldType::Text);
    items.appendField("bez_id", RecordSet::FieldType::Integer);
    items.appendLoadedRow({QString("Dreieck"), 7});
    items.appendLoadedRow({QString("Stern"), 8});
    adapter.setRstControlItems(items);
    // The name is compared without regard to letter case. "EC" has no row in the table and still
    // gives 1.
    EXPECT_EQ(adapter.GetBezId("STERN"), 8);
    EXPECT_EQ(adapter.GetBezId("EC"), 1);
    EXPECT_EQ(adapter.GetBez(7), "Dreieck");
    // An unknown id gives an empty text rather than an error.
    EXPECT_EQ(adapter.GetBez(99), "");

    // Without a callback the answer is one empty entry, not an empty list, so a caller that reads
    // the first element still finds one.
    EXPECT_EQ(adapter.GetStringOfActiveButton(), QStringList{QString()});
    adapter.activeButtons = [] { return QStringList{"GQV", "CGQV"}; };
    EXPECT_EQ(adapter.GetStringOfActiveButton(), (QStringList{"GQV", "CGQV"}));
}

} // namespace
