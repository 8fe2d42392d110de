// The condenser and dry-cooler accessory model and its query: the themes as one table, the
// values and their readers, and what the query writes for each source on a small database.

#include "LvFixture.h"
#include "VariantsDialogFixture.h"

#include "core/db/QueryText.h"
#include "selection/variants/Cls_DAO_VarZub.h"
#include "selection/variants/Cls_DAO_VarZubLv.h"
#include "selection/variants/Cls_VarZubSetLv.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using M = Cls_VarZubSetLv;
const frimo::Separators kDe{",", "."};

TEST(VarZubSetLv, FreshModel) {
    M set;
    set.Initialise(nullptr, D::I_VFL);
    for (int16_t t = 0; t < M::i_NItems; ++t) {
        EXPECT_EQ(set.getSelectedValueId(t), -1) << t;
        EXPECT_EQ(set.getValuePreis(t, 0), "0") << t;
        EXPECT_EQ(set.getValueBezId(t, 0), 1) << t;
        EXPECT_EQ(set.getValueBezId(t, -1), 1) << t;
        EXPECT_EQ(set.getThemeItem(t), "") << t;
    }
    EXPECT_EQ(set.coll_iGeraetAbh, (QVector<int16_t>{1, 3, 4, 5, 6, 7, 10, 12}));
    EXPECT_EQ(set.coll_iGeraetAbhNot, (QVector<int16_t>{8, 9, 11, 13}));
    EXPECT_EQ(set.coll_iGeraetVar, (QVector<int16_t>{2, 14}));
    EXPECT_EQ(set.getItemsFieldNames(0), QStringList{""});
    EXPECT_EQ(set.getItemsFieldNames(5),
              (QStringList{"ohnefuesse_", "fuesse100mm_", "fuesse400mm_", "fuesse500mm_", "fuesse650mm_",
                           "fuesse800mm_", "fuesse1000mm_"}));
    EXPECT_EQ(set.getItemsFieldNamesHlpMax(11), (QStringList{"el_Spannung", "el_Stromstaerke"}));
    EXPECT_EQ(set.getItemsFieldNames(14),
              (QStringList{"velgo_lv_var_korrosion", "velgo_lv_var_korrosion.preis"}));
    EXPECT_EQ(set.getKuehlertypId(), D::I_VFL);
    // Outside the table: an index error, nothing changes.
    EXPECT_THROW(set.getSelectedValueId(16), std::out_of_range);
    EXPECT_THROW(set.getValueArtnr(1, 1), std::out_of_range);
}

TEST(VarZubSetLv, ValuesNumberedFromOne) {
    M set;
    set.Initialise(nullptr, D::I_RKL);
    EXPECT_EQ(set.setValueId(1), 1);
    EXPECT_EQ(set.setValueId(1), 2);
    EXPECT_EQ(set.setValueId(1), 3);
    EXPECT_EQ(set.getValueArtnr(1, 3), "");
    EXPECT_EQ(set.getValuePreis(1, 3), "0");
    // Only an empty price reads as "0"; a blank stays a blank.
    set.setValuePreis(1, 2, " ");
    EXPECT_EQ(set.getValuePreis(1, 2), " ");
    set.setValueBezId(1, 2, 1202);
    EXPECT_EQ(set.getValueBezId(1, 2), 1202);
    // Auxiliary numbers grow as stored.
    set.setValueId(11);
    set.setValueId(11);
    set.setValueValHlpMax(11, 2, 0, 400);
    set.setValueValHlpMax(11, 2, 1, 12);
    EXPECT_EQ(set.getValueValHlpMax(11, 2, 0), 400);
    EXPECT_EQ(set.getValueValHlpMax(11, 2, 1), 12);
    EXPECT_THROW(set.getValueValHlpMax(11, 1, 0), std::out_of_range);
    // A negative number is no auxiliary number: refused, nothing stored.
    EXPECT_THROW(set.setValueValHlpMax(11, 2, -1, 5), std::out_of_range);
    EXPECT_THROW(set.setValueValHlpMax(11, -1, 0, 5), std::out_of_range);
    EXPECT_EQ(set.getValueValHlpMax(11, 2, 0), 400);
}

class VarZubLvQuery : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lvfixture::open(); }
    static void TearDownTestSuite() { lvfixture::close(); }

    void SetUp() override {
        bez = {{1201, "Kreislaufsatz"}, {1202, "Kreislaufaufteilung"}, {1203, "Unterkühler"}};
        set = std::make_shared<M>();
        set->Initialise(nullptr, D::I_VFL);
    }
    void run(const QString& unit, int16_t type = D::I_VFL, double factor = 1, int16_t lang = 1,
             const QString& fanMode = {}, int16_t circuits = 1) {
        set->Initialise(nullptr, type);
        Cls_DAO_VarZubLv dao(QSqlDatabase::database(lvfixture::kConn));
        dao.Separators = kDe;
        dao.Kreislaeufe = circuits;
        BezModel adapter(&bez);
        dao.GetVarZubLv(*set, &adapter, factor, lang, unit, "Dreieck", fanMode, type);
    }
    QStringList artnr(int16_t t) {
        QStringList out;
        for (int16_t v = 1; v <= set->valueCount(t); ++v)
            out << set->getValueArtnr(t, v);
        return out;
    }
    QMap<int16_t, QString> bez;
    std::shared_ptr<M> set;
};

TEST_F(VarZubLvQuery, UnitAndItsAccessoryRow) {
    run("CQV 1", D::I_VFL, 1.5);
    EXPECT_EQ(set->getValueArtnr(M::i_Geraet, 1), "L1");
    EXPECT_EQ(set->getValueBez(M::i_Geraet, 1), "CQV 1");
    EXPECT_EQ(set->getValuePreis(M::i_Geraet, 1), "1500");
    EXPECT_EQ(set->getValueProko_LG1(M::i_Geraet, 1), "500"); // cost prices without the factor
    EXPECT_EQ(set->getValueKZeichen(M::i_Geraet, 1), "");
    // No quantity: the bare number and one list price; quantity 3: "3 x ", three list prices,
    // three cost prices, the mark as it stands; no price row: "0" and empty costs; no
    // designation: no value at all.
    EXPECT_EQ(artnr(M::i_WTauscher), (QStringList{"ZKR", "3 x ZVK", "1 x NOPRICE"}));
    EXPECT_EQ(set->getValuePreis(M::i_WTauscher, 1), "150");
    EXPECT_EQ(set->getValuePreis(M::i_WTauscher, 2), "90");
    EXPECT_EQ(set->getValueProko_LG1(M::i_WTauscher, 2), "30");
    EXPECT_EQ(set->getValueProko_Lager(M::i_WTauscher, 2), "18");
    EXPECT_EQ(set->getValueKZeichen(M::i_WTauscher, 2), "L");
    EXPECT_EQ(set->getValuePreis(M::i_WTauscher, 3), "0");
    EXPECT_EQ(set->getValueProko_LG1(M::i_WTauscher, 3), "");
    EXPECT_EQ(set->getValueBez(M::i_WTauscher, 2), "Kreislaufaufteilung");
    EXPECT_EQ(set->getValueBezId(M::i_WTauscher, 2), 1202);
    EXPECT_EQ(set->valueCount(M::i_VentDraht), 0);
}

TEST_F(VarZubLvQuery, UnitWithoutAccessoryRow) {
    run("CQV 2");
    for (int16_t t : set->coll_iGeraetAbh)
        EXPECT_EQ(set->valueCount(t), 0) << t;
    EXPECT_GT(set->valueCount(M::i_Samm), 0);
}

TEST_F(VarZubLvQuery, RowWithoutAnyArticleRunsNoPriceQuery) {
    // An empty IN list would be no statement: the row's prefix gets its value without a price.
    ASSERT_NO_THROW(run("CQV 3"));
    EXPECT_EQ(artnr(M::i_WTauscher), QStringList{""});
    EXPECT_EQ(set->getValuePreis(M::i_WTauscher, 1), "0");
}

// The accessory row's column groups (prefix + artnr, anz, bez) are the accessory themes' field
// names, every group once, theme after theme in the catalogue's column order: a group left out
// is an accessory the dialog never offers.
TEST_F(VarZubLvQuery, EveryColumnGroupOfTheAccessoryRowBelongsToItsTheme) {
    const QSqlRecord columns = QSqlDatabase::database(lvfixture::kConn).record("velgo_lv_zub");
    QStringList groups;
    for (int i = 0; i < columns.count(); ++i)
        if (const QString name = columns.fieldName(i); name.endsWith("_artnr")) groups << name.chopped(5);
    ASSERT_EQ(groups.size(), 29);
    QStringList themes;
    for (const int16_t t : set->coll_iGeraetAbh)
        themes << set->getItemsFieldNames(t);
    EXPECT_EQ(themes, groups);
}

TEST_F(VarZubLvQuery, UnitNotPricedIsRefused) {
    EXPECT_THROW(run("CQV 4"), VarZubError);
    EXPECT_THROW(run("nicht da"), VarZubError);
}

TEST_F(VarZubLvQuery, GeneralAccessoriesByGroupAndLine) {
    run("CQV 2", D::I_VFL, 2);
    EXPECT_EQ(artnr(M::i_Samm), QStringList{"T1065010"});
    EXPECT_EQ(set->getValueBez(M::i_Samm, 1), "Sammler 10 l");
    EXPECT_EQ(set->getValueBezId(M::i_Samm, 1), 1301);
    EXPECT_EQ(set->getValueValHlpMax(M::i_Samm, 1, M::i_fldVolume), 10);
    EXPECT_EQ(set->getValueProko_Lager(M::i_Samm, 1), "150");
    EXPECT_EQ(artnr(M::i_Regelung), QStringList{"T1090006"});
    EXPECT_EQ(set->getValueValHlpMax(M::i_Regelung, 1, M::i_fldVoltage), 230);
    EXPECT_EQ(set->getValueValHlpMax(M::i_Regelung, 1, M::i_fldAmperage), 6);
    EXPECT_EQ(artnr(M::i_RegDreh1), QStringList{"T1096010"});
    // A condenser's flange: bare number, one price.
    EXPECT_EQ(artnr(M::i_AnFlansch), QStringList{"T1070050"});
    EXPECT_EQ(set->getValuePreis(M::i_AnFlansch, 1), "330");
    // A dry cooler's: two of them, cost prices as listed.
    run("CQV 2", D::I_RKL, 2);
    EXPECT_EQ(artnr(M::i_AnFlansch), QStringList{"2 x T1070050"});
    EXPECT_EQ(set->getValuePreis(M::i_AnFlansch, 1), "660");
    EXPECT_EQ(set->getValueProko_LG1(M::i_AnFlansch, 1), "80");
    // Group 9999 belongs to no theme.
    for (int16_t t = 0; t < M::i_NItems; ++t)
        for (int16_t v = 1; v <= set->valueCount(t); ++v)
            EXPECT_NE(set->getValueArtnr(t, v), "T9999");
    // Language 2 gives the English texts.
    run("CQV 2", D::I_VFL, 1, 2);
    EXPECT_EQ(set->getValueBez(M::i_Samm, 1), "Receiver 10 l");
}

// A condenser's circuits each get a receiver of their own: the article, its price and its cost
// prices count them. A dry cooler has one receiver whatever its circuits.
TEST_F(VarZubLvQuery, ACondenserGetsAReceiverPerCircuit) {
    const struct {
        const char* what;
        int16_t type;
        int16_t circuits;
        const char* artnr;
        const char* preis;
        const char* lg1;
    } cases[] = {
        {"condenser, one circuit", D::I_VFL, 1, "T1065010", "420", "200"},
        {"condenser, two circuits", D::I_VFL, 2, "2 x T1065010", "840", "400"},
        {"dry cooler, two circuits", D::I_RKL, 2, "T1065010", "420", "200"},
    };
    for (const auto& c : cases) {
        run("CQV 2", c.type, 1, 1, {}, c.circuits);
        EXPECT_EQ(artnr(M::i_Samm), QStringList{c.artnr}) << c.what;
        EXPECT_EQ(set->getValuePreis(M::i_Samm, 1), c.preis) << c.what;
        EXPECT_EQ(set->getValueProko_LG1(M::i_Samm, 1), c.lg1) << c.what;
    }
}

// The fans' supply, current and drive for the wiring rules: the type plate's current, else the
// operating current; an EC fan by its mode of operation.
TEST_F(VarZubLvQuery, FanMotorsTakeTheTypePlateCurrentElseTheOperatingOne) {
    QSqlDatabase db = QSqlDatabase::database(lvfixture::kConn);
    const auto exec = [&db](const char* sql) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql << ": " << q.lastError().text().toStdString();
    };
    exec(
        "INSERT INTO velgo_lv_daten (artnr, anz_vent, ARTNR_VENT) VALUES ('L2', 6, 'FM2'), ('L3', 2, 'FM3')");
    exec("INSERT INTO velgo_lk_vent (ARTNR, anz_dreh, BETR_DREH1, SPANNUNG, TYPS_I_DREH1, BETR_I_DREH1) "
         "VALUES "
         "('FM2', 1, 'Dreieck', '400 V 3~', 2.1, 1.4), ('FM3', 1, ' ec', '400 V 3~', NULL, 1.4)");
    const struct {
        const char* unit;
        int anzahl;
        double strom;
        bool ec;
    } cases[] = {{"CQV 2", 6, 2.1, false}, {"CQV 3", 2, 1.4, true}};
    for (const auto& c : cases) {
        run(c.unit);
        const auto motoren = set->getMotoren(1);
        ASSERT_TRUE(motoren.has_value()) << c.unit;
        EXPECT_EQ(motoren->anzahl, c.anzahl) << c.unit;
        EXPECT_DOUBLE_EQ(motoren->strom, c.strom) << c.unit;
        EXPECT_EQ(motoren->versorgung.phasen, 3) << c.unit;
        EXPECT_EQ(motoren->ec, c.ec) << c.unit;
    }
    exec("DELETE FROM velgo_lv_daten WHERE artnr IN ('L2', 'L3')");
    exec("DELETE FROM velgo_lk_vent WHERE ARTNR IN ('FM2', 'FM3')");
}

TEST_F(VarZubLvQuery, FanAndCorrosionVariants) {
    run("CQV 1");
    // Designation 1 is the unit itself: never offered.
    EXPECT_EQ(artnr(M::i_Vent), (QStringList{"1 x L1-V10", "1 x L1-V11", "1 x L1-V12"}));
    EXPECT_EQ(set->getValueBezId(M::i_Vent, 1), 10);
    EXPECT_EQ(set->getValueBez(M::i_Vent, 1), "EC-Ventilatoren");
    EXPECT_EQ(set->getValuePreis(M::i_Vent, 1), "300");
    // The row's fan mode keeps only fans whose first speed runs in it.
    run("CQV 1", D::I_VFL, 1, 1, "Stern");
    EXPECT_EQ(artnr(M::i_Vent), QStringList{"1 x L1-V11"});
    // Corrosion protection with quantity 2: twice the price and the cost prices.
    EXPECT_EQ(artnr(M::i_KorrSchu), (QStringList{"2 x L1-K61", "1 x L1-K10520"}));
    EXPECT_EQ(set->getValuePreis(M::i_KorrSchu, 1), "100");
    EXPECT_EQ(set->getValueProko_LG1(M::i_KorrSchu, 1), "40");
}

// Every cost-price tier and the stock mark come from their own catalogue column, whatever the
// value's source: the unit, its accessory row (times the quantity), the general accessories, the
// variants (times the quantity).
TEST_F(VarZubLvQuery, EveryCostTierFromItsOwnColumn) {
    run("CQV 1");
    const struct {
        const char* what;
        int16_t theme;
        int16_t value;
        QStringList tiers; // LG1, LG2, LG3, LG5, stock, mark
    } cases[] = {
        {"unit", M::i_Geraet, 1, {"500", "490", "480", "470", "", ""}},
        {"circuit split, 3 x", M::i_WTauscher, 2, {"30", "27", "24", "21", "18", "L"}},
        {"receiver", M::i_Samm, 1, {"200", "190", "180", "170", "150", "L"}},
        {"fan variant", M::i_Vent, 1, {"150", "140", "130", "120", "", ""}},
        {"corrosion protection, 2 x", M::i_KorrSchu, 1, {"40", "38", "36", "34", "", ""}},
    };
    for (const auto& c : cases) {
        const QStringList got{
            set->getValueProko_LG1(c.theme, c.value),   set->getValueProko_LG2(c.theme, c.value),
            set->getValueProko_LG3(c.theme, c.value),   set->getValueProko_LG5(c.theme, c.value),
            set->getValueProko_Lager(c.theme, c.value), set->getValueKZeichen(c.theme, c.value)};
        EXPECT_EQ(got, c.tiers) << c.what;
    }
}

TEST_F(VarZubLvQuery, ValuesAreBoundNotPasted) {
    const QueryText q = Cls_DAO_VarZubLv::getSqlVariante(*set, M::i_Vent, "CQV' OR '1'='1", "x", "y", 1);
    EXPECT_FALSE(q.text().contains("CQV"));
    EXPECT_EQ(q.values().size(), 4);
    EXPECT_THROW(run("CQV' OR '1'='1"), VarZubError);
}

} // namespace
