#include "ProjectFixture.h"

#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/ProjectMoney.h"

namespace {

class ZubehorTest : public ProjectTest {
protected:
    /// A line with a price and costs LG1 1, LG2 2, LG3 3, LG5 5, stock 0,5 unless given.
    void line(int16_t pos, const char* bez, const char* brutto, bool stock = false, const char* lg5 = "5",
              const char* lager = "0,5") {
        lines.addItem(pos, QStringLiteral("A-") + QLatin1String(bez), QString::fromUtf8(bez),
                      QLatin1String(brutto), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QLatin1String(lg5), false, QStringLiteral("K"), QLatin1String(lager), stock);
    }
    QStringList column(const char* name) {
        QStringList values;
        const int index = lines.RsZ.fieldIndex(QLatin1String(name));
        for (int row : lines.RsZ.visibleRows())
            values << lines.RsZ.rowValue(row, index).toString();
        return values;
    }

    Cls_ProjectDataZubehor lines{&controller};
};

TEST_F(ZubehorTest, LineTableFieldsAndAddedLine) {
    const char* names[] = {"Position",    "artikelnr",   "artikelbez",    "artikelbrutto",
                           "Z_ProKo_LG1", "Z_ProKo_LG2", "Z_ProKo_LG3",   "Z_ProKo_LG5",
                           "Z_Manuell",   "Kennzeichen", "Z_ProKo_Lager", "Z_Lager"};
    ASSERT_EQ(lines.RsZ.fieldCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines.RsZ.field(i).name, QLatin1String(names[i])) << i;

    lines.addItem(4, QStringLiteral("123"), QStringLiteral("Lüfter"), QStringLiteral("1.234,5"),
                  QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("5"), true, QString(),
                  QStringLiteral("0,25"), true);
    EXPECT_EQ(lines.RsZ.value(QStringLiteral("Artikelbrutto")).toString(), "1234,50");
    EXPECT_TRUE(lines.RsZ.isNull(QStringLiteral("Z_ProKo_LG3")));
    EXPECT_EQ(lines.RsZ.value(QStringLiteral("Z_Proko_LG1")).toString(), "1,00");
    EXPECT_EQ(lines.RsZ.value(QStringLiteral("Z_Proko_Lager")).toString(), "0,25");
    EXPECT_EQ(lines.RsZ.value(QStringLiteral("Kennzeichen")).toString(), "");
    EXPECT_FALSE(lines.RsZ.isNull(QStringLiteral("Kennzeichen")));
    EXPECT_TRUE(lines.RsZ.value(QStringLiteral("Z_Manuell")).toBool());
    EXPECT_TRUE(lines.RsZ.value(QStringLiteral("Z_Lager")).toBool());

    EXPECT_THROW(line(4, "x", "zwölf"), ProjectDataError);
    EXPECT_EQ(lines.RsZ.recordCount(), 1);
}

TEST_F(ZubehorTest, StringsOfAPositionAndTheFilterIsCleared) {
    line(1, "Abtauung", "10");
    line(2, "Lüfter", "20,5");
    line(1, "Gehäuse", "30");
    EXPECT_EQ(lines.GetStringVariant(1), QString::fromUtf8("Abtauung\nGehäuse"));
    EXPECT_EQ(lines.GetStringPreise(1), "10,00\n30,00");
    EXPECT_EQ(lines.RsZ.recordCount(), 3);
    EXPECT_EQ(lines.GetStringVariant(3), "");
    EXPECT_EQ(lines.GetStringPreise(3), "");
    EXPECT_EQ(lines.RsZ.recordCount(), 3);

    lines.DeletePosition(1);
    EXPECT_EQ(lines.RsZ.recordCount(), 1);
    EXPECT_EQ(column("artikelbez"), QStringList{QString::fromUtf8("Lüfter")});
    lines.DeletePosition(7);
    EXPECT_EQ(lines.RsZ.recordCount(), 1);
}

TEST_F(ZubehorTest, PricesConvertedThroughTheRoundedBaseAmount) {
    struct Case {
        const char* price;
        double faktor;
        double altFaktor;
        const char* expected;
    };
    const Case cases[] = {
        {"10", 3, 3, "9,99"}, // 10 / 3 is cut to 3,33 first
        {"100", 2, 1, "200,00"},
        {"100", 1.95583, 2, "97,79"}, // 50 x 1,95583 = 97,7915
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Cls_ProjectDataZubehor z(&controller);
        z.addItem(1, {}, {}, QLatin1String(c.price), {}, {}, {}, {}, false, {}, {}, false);
        z.Preise_Umstellen(c.faktor, c.altFaktor);
        z.RsZ.moveFirst();
        EXPECT_EQ(z.RsZ.value(QStringLiteral("artikelbrutto")).toString(), QLatin1String(c.expected));
    }
}

TEST_F(ZubehorTest, FailedPriceConversionChangesNoLine) {
    line(1, "a", "10");
    line(1, "b", "20");
    EXPECT_THROW(lines.Preise_Umstellen(2, 0), ProjectDataError);
    EXPECT_EQ(column("artikelbrutto"), (QStringList{"10,00", "20,00"}));

    // A price that became unreadable stops the conversion before anything is written.
    lines.RsZ.moveLast();
    lines.RsZ.setValue(QStringLiteral("artikelbrutto"), QStringLiteral("??"));
    EXPECT_THROW(lines.Preise_Umstellen(2, 1), ProjectDataError);
    EXPECT_EQ(column("artikelbrutto"), (QStringList{"10,00", "??"}));
}

TEST_F(ZubehorTest, CostOfLinesByQuantity) {
    line(3, "stock", "1", true, "5", "0,5");
    line(3, "normal", "1", false, "5");
    line(3, "no figure", "1", false, "");
    line(4, "other position", "1", false, "100");
    struct Case {
        int16_t anz;
        double sum;
        bool missing;
    };
    const Case cases[] = {
        {7, 0.5 * 7 + 5 * 7, true},
        {1, 0.5 + 1 + 1, false},
        {4, 0.5 * 4 + 3 * 4 + 3 * 4, false},
        {0, 0, false}, // only the stock line is looked at, and it has a figure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anz);
        EXPECT_DOUBLE_EQ(lines.getSummeProKo(3, c.anz), c.sum);
        EXPECT_EQ(lines.gibtEsProKoNull(3, c.anz), c.missing);
        EXPECT_EQ(lines.RsZ.recordCount(), 4);
    }
    EXPECT_DOUBLE_EQ(lines.getSummeProKo(9, 3), 0);
    EXPECT_FALSE(lines.gibtEsProKoNull(9, 3));

    // A stock line without its figure is missing at any quantity.
    Cls_ProjectDataZubehor z(&controller);
    z.addItem(1, {}, {}, QStringLiteral("1"), {}, {}, {}, {}, false, {}, {}, true);
    EXPECT_TRUE(z.gibtEsProKoNull(1, 0));
}

TEST_F(ZubehorTest, CostOfLinesFollowsTheEuroRule) {
    line(1, "normal", "1");
    useCurrency(QStringLiteral("Euro"), QStringLiteral("2"), true);
    EXPECT_DOUBLE_EQ(lines.getSummeProKo(1, 2), 4);
    useCurrency(QStringLiteral("Franken"), QStringLiteral("1,5"), true);
    EXPECT_DOUBLE_EQ(lines.getSummeProKo(1, 2), 6);
}

TEST_F(ZubehorTest, RenumberingTouchesOnlyTheOldPosition) {
    line(3, "a", "1");
    line(5, "b", "1");
    line(2, "c", "1");
    line(3, "d", "1");
    lines.PositionAktuaslisieren(3, 5);
    EXPECT_EQ(column("Position"), (QStringList{"5", "5", "2", "5"}));
    Cls_ProjectDataZubehor empty(&controller);
    empty.PositionAktuaslisieren(3, 5);
    EXPECT_EQ(empty.RsZ.recordCount(), 0);
}

TEST_F(ZubehorTest, PositionRecordStartsEmpty) {
    const Cls_ProjectPos pos(&controller);
    EXPECT_EQ(pos.ProjectDataZubehor.RsZ.fieldCount(), 12);
    EXPECT_EQ(pos.ProjectDataZubehor.RsZ.recordCount(), 0);
    EXPECT_FALSE(pos.bLager);
    EXPECT_FALSE(pos.bhat_VAR_Proko);
    EXPECT_TRUE(pos.TypName.isEmpty());
}

} // namespace
