// The variant query on the demo catalogue: each line's unit price, the register-with-extra-
// heating rule, the quantity prefixes and the stock marks follow the catalogue's conventions.

#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "selection/variants/Cls_DAO_VarZub.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;
const char* const kConn = "varzub_catalogue";

// An unset and an empty environment variable are treated alike: both fall back to the folder
// compiled in.
QString catalogue() {
    QString folder = qEnvironmentVariable("FRIMO_BIN_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(FRIMO_BIN_DIR_DEFAULT);
    return folder + QStringLiteral("/Velgo.sqlite");
}

// One connection is shared by the whole suite, while each test gets its own query object and
// settings. Tests reach the connection by its name, so no test may close or remove it.
class VarZubCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConn);
        db.setDatabaseName(catalogue());
        // The option has to be set before open to take effect. Read-only also makes a wrong path
        // fail at open, where SQLite would otherwise create an empty database.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open()) << catalogue().toStdString();
        frimo::registerSqlFunctions(db);
    }
    static void TearDownTestSuite() {
        // The temporary handle is gone at the end of this statement, so no handle from here is
        // left when the connection is removed by name.
        QSqlDatabase::database(kConn).close();
        QSqlDatabase::removeDatabase(kConn);
    }
    void SetUp() override {
        dao = std::make_unique<Cls_DAO_VarZub>(QSqlDatabase::database(kConn));
        dao->AppPersistent = &persistent;
        // The same pair is passed to formatGeneral in the expectations, because the unit price is
        // compared as text.
        dao->Separators = frimo::Separators{",", "."};
    }
    Cls_VarZubSet& run(const QString& bez, int16_t view, const QString& variant = {}) {
        // The language is stored per view, so it is set for the requested view before the query
        // runs.
        persistent.setVarZubLanguage(view, 1);
        return dao->GetDataVarZub("1", {}, {}, bez, view, variant);
    }
    // EXPECT is used because ASSERT cannot return from a function with a result. An unknown
    // article therefore fails the test but still yields 0, and the comparison in the caller goes
    // on with that.
    static double listPrice(const QString& artnr) {
        QSqlQuery q(QSqlDatabase::database(kConn));
        q.prepare("SELECT brutto_euro FROM velgo_preise WHERE artnr = ?");
        q.addBindValue(artnr);
        EXPECT_TRUE(q.exec() && q.next()) << artnr.toStdString();
        return q.value(0).toDouble();
    }

    // Declared before dao, which keeps a pointer to it: members are destroyed in reverse order, so
    // the pointer stays valid as long as dao lives.
    Cls_Persistent persistent;
    std::unique_ptr<Cls_DAO_VarZub> dao;
};

TEST_F(VarZubCatalogue, DxUnitWithRegisterAndExtraHeating) {
    const Cls_VarZubSet& set = run("QXI-F 2-01B", D::I_LKR);
    EXPECT_EQ(set.KuehlerArtno, "4260120");
    EXPECT_EQ(set.KuehlerPreis, frimo::formatGeneral(listPrice("4260120"), {",", "."}));

    const QVector<CtrItem> heiz = set.entries(D::I_CtrHeizreg);
    ASSERT_EQ(heiz.size(), 2);
    EXPECT_EQ(heiz[0].Artno, "1 x Z4260120-370");
    EXPECT_EQ(heiz[1].Id_AusLkBez, 375);
    // The extra heating is priced together with the register it needs: the second entry costs the
    // list prices of -370 and -375 added up.
    EXPECT_NEAR(heiz[1].Preis, listPrice("Z4260120-370") + listPrice("Z4260120-375"), 1e-9);

    // Every offered accessory carries its quantity; a stock mark only on T or 000 articles.
    const QRegularExpression prefix("^(\\d+) x (.+)$");
    int stock = 0;
    for (int16_t c = D::I_CtrBefest; c <= D::I_NCtr; ++c)
        for (const CtrItem& item : set.entries(c)) {
            const auto m = prefix.match(item.Artno);
            // The captures are used below, so a missing prefix has to end the test here.
            ASSERT_TRUE(m.hasMatch()) << c << " " << item.Artno.toStdString();
            // Expected is quantity times list price: an article "2 x T1234" must cost twice the
            // price of T1234. Only id 375 adds the price of the register entry on top.
            EXPECT_NEAR(item.Preis,
                        m.captured(1).toInt() * listPrice(m.captured(2)) +
                            (item.Id_AusLkBez == 375 ? heiz[0].Preis : 0),
                        1e-6);
            // The check runs one way: a marked article must begin with T or 000, but such an
            // article may also go unmarked.
            if (item.Kennzeichen == "L") {
                ++stock;
                EXPECT_TRUE(m.captured(2).startsWith("T") || m.captured(2).startsWith("000"));
            }
        }
    // Without a single marked article the check in the loop would pass untested.
    EXPECT_GT(stock, 0) << "the stock rule has a case on the demo data";
    EXPECT_EQ(set.AnzItems(D::I_CtrVuskEn), 0);
    EXPECT_EQ(set.AnzItems(D::I_CtrVuskEnV462), 0);
    EXPECT_TRUE(set.entries(D::I_CtrVent).size() > 0);

    bool numericController = false;
    for (const CtrItem& item : set.entries(D::I_CtrRegeler))
        numericController = numericController || item.Artno.startsWith("000");
    EXPECT_TRUE(numericController);
}

// The variant number replaces the unit's own as the order number, but the price is the sum of
// both: 2010110 plus 2010110-SV02 for the brine view, 2010110 plus 2010110-P01 for the pump view.
TEST_F(VarZubCatalogue, BrineAndPumpUnitsAreOrderedUnderTheirVariant) {
    struct Case {
        int16_t view;
        const char* variant;
    } const cases[] = {{D::I_LKS, "2010110-SV02"}, {D::I_LKP, "2010110-P01"}};
    for (const Case& c : cases) {
        const Cls_VarZubSet& set = run("QX 1-01A", c.view, c.variant);
        EXPECT_EQ(set.KuehlerArtno, c.variant);
        EXPECT_EQ(set.SoleArtno, c.variant);
        EXPECT_EQ(set.KuehlerPreis,
                  frimo::formatGeneral(listPrice("2010110") + listPrice(c.variant), {",", "."}))
            << c.variant;
    }
}

} // namespace

namespace {

// The exception to the summed price: when the variant has the unit's own number, adding both would
// count the same article twice. The sort by article number keeps the picked unit the same on every
// run.
TEST_F(VarZubCatalogue, BrineVariantThatIsTheUnitItself) {
    QSqlQuery q(QSqlDatabase::database(kConn));
    ASSERT_TRUE(q.exec("SELECT g.bez, g.artnr FROM velgo_lk_geraet g JOIN velgo_lk_var_sole s ON "
                       "s.artnr_var = g.artnr ORDER BY g.artnr LIMIT 1"));
    ASSERT_TRUE(q.next()) << "the demo catalogue has a brine variant with the unit's own number";
    const QString bez = q.value(0).toString();
    const QString artnr = q.value(1).toString();
    const Cls_VarZubSet& set = run(bez, D::I_LKS, artnr);
    EXPECT_EQ(set.KuehlerArtno, artnr);
    EXPECT_EQ(set.KuehlerPreis, frimo::formatGeneral(listPrice(artnr), {",", "."}))
        << "the unit's price alone";
}

} // namespace

// The condenser and dry-cooler accessories on the demo catalogue: every source of the query
// finds values, and the dry cooler's stainless tubing and flanges follow the dialog's rules.

#include "selection/variants/Cls_DAO_VarZubLv.h"
#include "selection/variants/Cls_VarZubSetLv.h"

namespace {

TEST_F(VarZubCatalogue, CondenserAndDryCoolerAccessories) {
    struct Case {
        const char* unit;
        int16_t line;
    } const cases[] = {{"CQV 2-02D", D::I_VFL}, {"GQV 2-02D", D::I_RKL}};
    for (const Case& c : cases) {
        auto set = std::make_shared<Cls_VarZubSetLv>();
        // The set belongs to the test; it is initialised for the line first and then filled by the
        // query through a reference.
        set->Initialise(nullptr, c.line);
        Cls_DAO_VarZubLv lv(QSqlDatabase::database(kConn));
        lv.GetVarZubLv(*set, nullptr, 1, 1, c.unit, "Dreieck", {}, c.line);
        EXPECT_EQ(set->getValueBez(Cls_VarZubSetLv::i_Geraet, 1), c.unit);
        for (const int16_t t :
             {Cls_VarZubSetLv::i_Fuss, Cls_VarZubSetLv::i_Samm, Cls_VarZubSetLv::i_AnFlansch,
              Cls_VarZubSetLv::i_Regelung, Cls_VarZubSetLv::i_Vent, Cls_VarZubSetLv::i_KorrSchu})
            EXPECT_GT(set->valueCount(t), 0) << c.unit << " theme " << t;
        QList<int16_t> corrosion;
        // Values within a theme are numbered from 1 up to and including valueCount.
        for (int16_t v = 1; v <= set->valueCount(Cls_VarZubSetLv::i_KorrSchu); ++v)
            corrosion << set->getValueBezId(Cls_VarZubSetLv::i_KorrSchu, v);
        // Comparing two truth values tests both directions: the dry cooler must offer id 10520 and
        // the condenser must not. The "2 x " prefix of the first flange is checked the same way.
        EXPECT_EQ(corrosion.contains(10520), c.line == D::I_RKL) << c.unit;
        EXPECT_EQ(set->getValueArtnr(Cls_VarZubSetLv::i_AnFlansch, 1).startsWith("2 x "), c.line == D::I_RKL);
        EXPECT_GT(set->getValueValHlpMax(Cls_VarZubSetLv::i_Regelung, 1, Cls_VarZubSetLv::i_fldVoltage), 0);
    }
}

} // namespace
