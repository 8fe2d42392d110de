/*
 * Checks the column tables a project view adapter builds for the grid: widths for two roles,
 * locks, alignment and captions. One gridsettings() call fills them, with captions taken from the
 * currency and language set on the controller, so the caption test sets those first, builds, then
 * reads the vectors. Indexes 0 to 15 are the ordinary columns, 16 to 27 have no width, and 28 to
 * 30 hold article number, product line and a hidden line id.
 */
#include "ProjectFixture.h"

#include "projects/Cls_ProjectViewAdapter.h"

namespace {

class ViewAdapterTest : public ProjectTest {
protected:
    ViewAdapterTest() {
        // The adapter reaches language and currency through this chain, so both links must be set
        // before gridsettings() runs.
        projectControl.AppControler = &controller;
        adapter.ProjectControler = &projectControl;
    }
    StubProjectControl projectControl;
    Cls_ProjectViewAdapter adapter;
};

TEST_F(ViewAdapterTest, EmptyUntilBuilt) {
    // The counts and vector sizes hold before any build; only the contents are still blank, so
    // callers may index all 31 entries early.
    EXPECT_EQ(adapter.ColCount(), 31);
    EXPECT_EQ(adapter.getAbSpalteUnsichtbar(), 16);
    EXPECT_EQ(adapter.ColumnText().size(), 31);
    EXPECT_TRUE(adapter.ColumnText()[0].isEmpty());
    EXPECT_EQ(adapter.ColumnWidth()[0], 0);
    EXPECT_EQ(adapter.I_IDX_STUECKZAHL, 0);
    EXPECT_EQ(adapter.I_IDX_RABATT, 0);
}

TEST_F(ViewAdapterTest, WidthsPerRole) {
    adapter.gridsettings();
    const QVector<int16_t> kunde = adapter.ColumnWidth();
    const QVector<int16_t> intern = adapter.ColumnWidthIntern();
    EXPECT_EQ(kunde.mid(0, 16),
              (QVector<int16_t>{500, 1000, 1000, 1600, 0, 1000, 600, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(intern.mid(0, 16), (QVector<int16_t>{494, 1000, 1000, 1600, 0, 1000, 585, 1005, 615, 1005, 0, 0,
                                                   0, 390, 970, 200}));
    // The unit's article number and product line in both roles; the line id is never shown.
    EXPECT_EQ(kunde.mid(28), (QVector<int16_t>{1100, 1200, 0}));
    EXPECT_EQ(intern.mid(28), (QVector<int16_t>{1100, 1200, 0}));
    int sum = 0;
    for (int i = 0; i < 31; ++i) {
        sum += kunde[i];
        if (i >= 16 && i < 28) {
            EXPECT_EQ(kunde[i], 0) << i;
            EXPECT_EQ(intern[i], 0) << i;
        }
    }
    // With the two columns the others leave the description less than a readable line: it
    // keeps 1600 and the grid scrolls.
    EXPECT_EQ(sum, 11000);
    // The first sixteen give 500 + 1000 + 1000 + 1600 + 1000 + 600 + 3 × 1000 = 8700, and 1100 +
    // 1200 bring the sum to 11000, which is 400 wider than this total.
    EXPECT_EQ(adapter.TotalWidthOfRecords, 10600);
    EXPECT_EQ(adapter.SingleRowHeight, 225);
    EXPECT_EQ(adapter.I_IDX_POSITION, 0);
    EXPECT_EQ(adapter.I_IDX_STUECKZAHL, 6);
    EXPECT_EQ(adapter.I_IDX_RABATT, 8);

    // Built again, the description column starts again from its own width.
    adapter.gridsettings();
    EXPECT_EQ(adapter.ColumnWidth()[3], 1600);
}

TEST_F(ViewAdapterTest, OnlyPositionPlaceQuantityAndDiscountAreEditable) {
    adapter.gridsettings();
    const QVector<bool> locked = adapter.LockedColumns();
    const QVector<int16_t> kunde = adapter.ColumnWidth();
    const QVector<int16_t> intern = adapter.ColumnWidthIntern();
    QList<int> editableShown;
    // Unlocked columns with no width in either role are left out, since the user can't reach them;
    // the bound of 16 also leaves out the article number and product line, which are checked
    // separately below.
    for (int i = 0; i < adapter.getAbSpalteUnsichtbar(); ++i)
        if (!locked[i] && (kunde[i] > 0 || intern[i] > 0)) editableShown << i;
    EXPECT_EQ(editableShown, (QList<int>{0, 1, 6, 8}));
    EXPECT_TRUE(locked[Cls_ProjectViewAdapter::kArtikelNr]);
    EXPECT_TRUE(locked[Cls_ProjectViewAdapter::kProduktlinie]);
    EXPECT_EQ(adapter.ColumnAlign().mid(0, 16),
              (QVector<int16_t>{2, 0, 0, 0, 0, 1, 2, 1, 1, 1, 0, 0, 0, 2, 1, 2}));
}

TEST_F(ViewAdapterTest, CaptionsFollowLanguageAndCurrency) {
    controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
    adapter.gridsettings();
    QVector<QString> text = adapter.ColumnText();
    EXPECT_EQ(text[0], "Pos.");
    EXPECT_EQ(text[1], QString::fromUtf8("Kühlstelle"));
    EXPECT_EQ(text[2], QString::fromUtf8("Gerätetyp"));
    EXPECT_EQ(text[3], QString::fromUtf8("Varianten\r\nund Zubehör"));
    EXPECT_EQ(text[4], "BruttoZbh");
    EXPECT_EQ(text[5], QString::fromUtf8("Bruttostück-\r\npreis [Euro]"));
    EXPECT_EQ(text[6], QString::fromUtf8("Stück-\r\nzahl"));
    EXPECT_EQ(text[7], "Brutto-Preis [Euro]");
    EXPECT_EQ(text[8], "Rabatt\r\n[%]");
    EXPECT_EQ(text[9], "Netto-Preis [Euro]");
    EXPECT_EQ(text[13], "DB\r\n[%]");
    EXPECT_EQ(text[14], "ProKo [Euro]");
    EXPECT_EQ(text[15], "N");
    EXPECT_EQ(text[28], "Artikel-Nr.");
    EXPECT_EQ(text[29], "Produktlinie");
    // Column 10 has no width in either role and no caption, whereas column 4 is just as hidden yet
    // carries one.
    EXPECT_TRUE(text[10].isEmpty());

    controller.SetPreisEinstItems(QStringLiteral("CHF"), QStringLiteral("1,5"));
    controller.i_spracheflag = 2;
    // The vector read above is a copy and captions are made during the build, so a new currency or
    // language needs another gridsettings() and a fresh ColumnText().
    adapter.gridsettings();
    text = adapter.ColumnText();
    EXPECT_EQ(text[7], "Gross price [CHF]");
    EXPECT_EQ(text[14], "Cost [CHF]");
    EXPECT_EQ(text[0], "Pos.");
    EXPECT_EQ(text[29], "Product line");

    // The unit price and the quantity are heads of their own in every language, not German
    // compounds cut in two ("Gross unit-/Price", "pcs.-/count").
    const struct {
        int16_t language;
        const char *price, *quantity;
    } heads[] = {{2, "Unit price\r\n(gross) [CHF]", "Qty"},
                 {3, "Prix unitaire\r\nbrut [CHF]", "Quantité"},
                 {4, "Цена брутто\r\nза шт. [CHF]", "Кол-во"},
                 {5, "Precio unitario\r\nbruto [CHF]", "Cantidad"}};
    // The currency stays CHF from the step above, so every unit price ends in [CHF] while the
    // language alone changes.
    for (const auto& h : heads) {
        controller.i_spracheflag = h.language;
        adapter.gridsettings();
        text = adapter.ColumnText();
        EXPECT_EQ(text[5], QString::fromUtf8(h.price)) << h.language;
        EXPECT_EQ(text[6], QString::fromUtf8(h.quantity)) << h.language;
    }
}

} // namespace
