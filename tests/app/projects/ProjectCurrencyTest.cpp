#include "ProjectFixture.h"

#include "MessageBoxRecorder.h"
#include "core/db/QueryText.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectCurrency.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

class CurrencyTest : public ProjectTest {
protected:
    CurrencyTest() { useCurrency(QStringLiteral("Dollar"), QStringLiteral("1"), true); }

    /// A position whose money columns are set as given (texts as the table holds them).
    void position(int16_t pos, const char* brutto, const char* netto, const char* proko) {
        bool prokoNull = false;
        data.addItem(pos, {}, QStringLiteral("T"), {}, 1, 1, QStringLiteral("0"), 0, {}, QStringLiteral("1"),
                     QStringLiteral("1"), {}, {}, {}, {}, false, 0, false, prokoNull, false, false, false,
                     false, false);
        for (const char* field : {"BruttoStueck", "BruttoGesamt", "GeraetePreis"})
            data.Items.setValue(QLatin1String(field), QLatin1String(brutto));
        data.Items.setValue(QStringLiteral("Netto"), QLatin1String(netto));
        data.Items.setValue(QStringLiteral("ProKo"), QLatin1String(proko));
    }
    void moveTo(int16_t pos) {
        for (data.Items.moveFirst(); !data.Items.eof(); data.Items.moveNext())
            if (data.Items.value(QStringLiteral("Position")).toInt() == pos) return;
        ADD_FAILURE() << "no position " << pos;
    }
    QString text(int16_t pos, const char* field) {
        moveTo(pos);
        return data.Items.value(QLatin1String(field)).toString();
    }
    double costFactor() { return controller.Envirement().OldProkoWahrungsfaktor(); }
    void setCostFactor(double k) { controller.Envirement().setOldProkoWahrungsfaktor(k); }
    bool convert(double newFactor, double oldFactor) {
        data.setWaehrungsFaktor(newFactor);
        return ProjectCurrency::Preise_Umstellen(lines, data, oldFactor);
    }

    Cls_Projectdata data{&controller};
    Cls_ProjectDataZubehor lines{&controller};
    MessageBoxRecorder boxes;
};

TEST_F(CurrencyTest, PricesFollowTheNewFactor) {
    struct Case {
        double oldFactor;
        double newFactor;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {1, 2, "100,00", "200,00"},
        {2, 1.95583, "100,00", "97,79"}, // 100 x 0,5 x 1,95583 = 97,7915
        {3, 3, "10,00", "10,00"},        // positions are not cut in between, only accessory lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Cls_Projectdata fresh(&controller);
        std::swap(fresh.Items, data.Items);
        position(1, c.before, c.before, "0,00");
        ASSERT_TRUE(convert(c.newFactor, c.oldFactor));
        for (const char* field : {"BruttoStueck", "BruttoGesamt", "Netto", "GeraetePreis", "ArtikelPreise"})
            EXPECT_EQ(text(1, field), QLatin1String(c.after)) << field;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(CurrencyTest, CostFollowsTheCostFactor) {
    struct Case {
        const char* name;
        const char* currency;
        double costFactorBefore;
        double oldFactor;
        double newFactor;
        const char* nettoAfter;
        const char* prokoAfter;
        const char* db;
        double costFactorAfter;
    };
    // Net 100, cost 50 before. Where prices and costs convert apart, the margin follows the new
    // amounts, not the old ones (with the old net amount the second case would give 75, with
    // the old cost 49).
    const Case cases[] = {
        {"Euro takes the costs back to the base currency", "Euro", 2, 2, 1, "50,00", "25,00", "50", 1},
        // The costs go back to the base even where the price factor is not 1: 50 / 2; the net
        // amount 100 / 2 x 1,95583 = 97,79: (97,79 - 25) / 97,79 = 74,4 %.
        {"Euro at a price factor other than 1", "Euro", 2, 2, 1.95583, "97,79", "25,00", "74", 1},
        {"a freshly opened project starts from the old factor", "Dollar", -1, 1, 2, "200,00", "100,00", "50",
         2},
        {"a set cost factor wins over the old price factor", "Dollar", 4, 2, 2, "100,00", "25,00", "75", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useCurrency(QLatin1String(c.currency), QStringLiteral("1"), true);
        setCostFactor(c.costFactorBefore);
        Cls_Projectdata fresh(&controller);
        std::swap(fresh.Items, data.Items);
        position(1, "100,00", "100,00", "50,00");
        ASSERT_TRUE(convert(c.newFactor, c.oldFactor));
        EXPECT_EQ(text(1, "Netto"), QLatin1String(c.nettoAfter));
        EXPECT_EQ(text(1, "ProKo"), QLatin1String(c.prokoAfter));
        EXPECT_EQ(text(1, "DB"), QLatin1String(c.db));
        EXPECT_EQ(costFactor(), c.costFactorAfter);
    }
}

TEST_F(CurrencyTest, MarginRecomputedFromTheNewValues) {
    setCostFactor(1);
    position(1, "0,00", "0,00", "10,00");
    position(2, "200,00", "200,00", "150,00");
    position(3, "300,00", "300,00", "200,00");
    position(4, "200,00", "200,00", "175,00");
    ASSERT_TRUE(convert(1, 1));
    EXPECT_EQ(text(1, "DB"), "0");
    EXPECT_EQ(text(2, "DB"), "25");
    EXPECT_EQ(text(3, "DB"), "33");
    EXPECT_EQ(text(4, "DB"), "12");
}

TEST_F(CurrencyTest, PriceColumnCarriesTheConvertedLinePrices) {
    position(1, "100,00", "100,00", "0,00");
    position(2, "50,00", "50,00", "0,00");
    lines.addItem(2, {}, QStringLiteral("a"), QStringLiteral("10"), {}, {}, {}, {}, false, {}, {}, false);
    lines.addItem(2, {}, QStringLiteral("b"), QStringLiteral("10"), {}, {}, {}, {}, false, {}, {}, false);
    position(3, "70,00", "70,00", "0,00");
    lines.addItem(3, {}, QStringLiteral("c"), QStringLiteral("20"), {}, {}, {}, {}, false, {}, {}, false);
    ASSERT_TRUE(convert(3, 3));
    EXPECT_EQ(text(1, "ArtikelPreise"), "100,00");
    EXPECT_EQ(text(2, "ArtikelPreise"), "50,00\n9,99\n9,99");
    EXPECT_EQ(text(3, "ArtikelPreise"), "70,00\n20,01"); // a single line: 20 / 3 = 6,67, x 3
    EXPECT_EQ(lines.GetStringPreise(2), "9,99\n9,99");
}

TEST_F(CurrencyTest, ProjectWithoutPositionsStaysAsItWas) {
    setCostFactor(-1);
    lines.addItem(1, {}, {}, QStringLiteral("10"), {}, {}, {}, {}, false, {}, {}, false);
    EXPECT_TRUE(convert(2, 1));
    EXPECT_EQ(costFactor(), -1);
    EXPECT_EQ(lines.GetStringPreise(1), "10,00");

    // Positions that are all deleted leave no position either.
    position(1, "100,00", "100,00", "10,00");
    moveTo(1);
    data.Items.deleteCurrent();
    EXPECT_TRUE(convert(2, 1));
    EXPECT_EQ(costFactor(), -1);
    EXPECT_EQ(lines.GetStringPreise(1), "10,00");
}

TEST_F(CurrencyTest, AFailureConvertsNothingAndTellsTheUser) {
    struct Case {
        const char* name;
        double oldFactor;
        double newFactor;
        const char* secondNetto;
        const char* secondProko;
        const char* detail;
        double costFactor = -1;
    };
    const Case cases[] = {
        {"a price that is not a number", 1, 2, "zwei", "1,00", "zwei"},
        {"a margin beyond 16 bits", 1, 2, "0,01", "1000,00", "DB"},
        {"an old factor of 0", 0, 2, "100,00", "1,00", "Umrechnungsfaktor"},
        {"a new factor of 0 would wipe every price", 1, 0, "100,00", "1,00", "Umrechnungsfaktor"},
        {"a cost factor of 0 cannot be divided by", 1, 2, "100,00", "1,00", "Umrechnungsfaktor", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cls_Projectdata fresh(&controller);
        std::swap(fresh.Items, data.Items);
        Cls_ProjectDataZubehor freshLines(&controller);
        std::swap(freshLines.RsZ, lines.RsZ);
        boxes.boxes.clear();
        setCostFactor(c.costFactor);
        position(1, "100,00", "100,00", "10,00");
        position(2, "100,00", c.secondNetto, c.secondProko);
        lines.addItem(1, {}, {}, QStringLiteral("10"), {}, {}, {}, {}, false, {}, {}, false);

        EXPECT_FALSE(convert(c.newFactor, c.oldFactor));
        EXPECT_EQ(text(1, "BruttoStueck"), "100,00");
        EXPECT_EQ(text(1, "ProKo"), "10,00");
        EXPECT_EQ(text(1, "DB"), "0"); // as addItem left it
        EXPECT_EQ(text(2, "Netto"), QLatin1String(c.secondNetto));
        EXPECT_EQ(lines.GetStringPreise(1), "10,00");
        EXPECT_EQ(costFactor(), c.costFactor);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller.LoadString(3952)))
            << qPrintable(boxes.boxes[0].text);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(c.detail)))
            << qPrintable(boxes.boxes[0].text);
    }
}

TEST_F(CurrencyTest, ADeletedPositionNeitherConvertsNorStopsTheOthers) {
    setCostFactor(-1);
    position(1, "100,00", "100,00", "10,00");
    position(2, "100,00", "zwei", "1,00"); // unreadable, but deleted before the change
    moveTo(2);
    data.Items.deleteCurrent();
    ASSERT_TRUE(convert(2, 1));
    EXPECT_EQ(text(1, "Netto"), "200,00");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(CurrencyTest, LinesOfADeletedPositionStayOutOfTheNextPositionOfItsNumber) {
    position(1, "100,00", "100,00", "0,00");
    lines.addItem(1, {}, QStringLiteral("a"), QStringLiteral("10"), {}, {}, {}, {}, false, {}, {}, false);
    lines.DeletePosition(1);
    lines.addItem(1, {}, QStringLiteral("b"), QStringLiteral("30"), {}, {}, {}, {}, false, {}, {}, false);
    ASSERT_TRUE(convert(3, 3));
    EXPECT_EQ(text(1, "ArtikelPreise"), "100,00\n30,00");
    EXPECT_EQ(lines.GetStringPreise(1), "30,00");
}

TEST(CurrencyArithmeticTest, StoredAndShownAmounts) {
    EXPECT_DOUBLE_EQ(ProjectCurrency::WaehrungRechnen(50, 2, 1), 100);
    EXPECT_DOUBLE_EQ(ProjectCurrency::WaehrungRechnen(50, 2, -1), 25);
    EXPECT_DOUBLE_EQ(ProjectCurrency::PreisUmrechnen(100, 1.95583, 2), 97.7915);
}

TEST(BenutzerArtTest, DestinationIdOfTheReportHead) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benutzerart"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("create table velgo_reporthead (DestID)")));
    EXPECT_EQ(ProjectCurrency::getBenutzerArt(db), 10);
    ASSERT_TRUE(q.exec(QStringLiteral("insert into velgo_reporthead values (25)")));
    EXPECT_EQ(ProjectCurrency::getBenutzerArt(db), 25);
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = NULL")));
    EXPECT_THROW(ProjectCurrency::getBenutzerArt(db), SqlError);
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = 70000")));
    EXPECT_THROW(ProjectCurrency::getBenutzerArt(db), SqlError);
    // The 16-bit ends on both sides; a fraction is no id.
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = 32767")));
    EXPECT_EQ(ProjectCurrency::getBenutzerArt(db), 32767);
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = 32768")));
    EXPECT_THROW(ProjectCurrency::getBenutzerArt(db), SqlError);
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = -32768")));
    EXPECT_EQ(ProjectCurrency::getBenutzerArt(db), -32768);
    ASSERT_TRUE(q.exec(QStringLiteral("update velgo_reporthead set DestID = 25.5")));
    EXPECT_THROW(ProjectCurrency::getBenutzerArt(db), SqlError);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("benutzerart"));
}

} // namespace
