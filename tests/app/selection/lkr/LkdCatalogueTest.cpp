// The DX query on the demo catalogue: what the builder assembles runs and finds the units the
// catalogue holds for that filter; the refrigerant list and the version rows.

#include "DxFilters.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/lkr/Cls_DAO_Standard.h"
#include "selection/lkr/LkdQuery.h"

#include <QSet>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The environment variable wins over the path compiled in; an unset variable and an empty one both
// fall back to the default, since both read as an empty string.
QString catalogue() {
    QString folder = qEnvironmentVariable("FRIMO_BIN_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(FRIMO_BIN_DIR_DEFAULT);
    return folder + QStringLiteral("/Velgo.sqlite");
}

using dxfilters::codes;

// The suite shares one named connection, opened once, and each test fetches it again by that name.
// It is read-only, so no test can change the data another one relies on.
class LkdCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lkd_catalogue");
        db.setDatabaseName(catalogue());
        // Options take effect only at open(), so they are set before it. In read-only mode SQLite
        // does not create a missing file, so a wrong path fails the assertion below instead of
        // giving an empty database.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open()) << catalogue().toStdString();
        // SQLite keeps added functions per open connection, so this has to follow open(). The
        // query text uses UCASE, which SQLite does not bring along itself.
        frimo::registerSqlFunctions(db);
    }
    static void TearDownTestSuite() {
        // The handle is a temporary that is gone at the end of this statement. Qt wants no live
        // handle on a connection when removeDatabase drops its name.
        QSqlDatabase::database("lkd_catalogue").close();
        QSqlDatabase::removeDatabase("lkd_catalogue");
    }

    static Cls_UserDataFilter filter() { return dxfilters::allSeries(); }

    // Builds and runs a query in one go. The input holds only a pointer to the filter, which is
    // enough because GetSelect is called while the caller's filter is still alive.
    std::shared_ptr<CLS_LKDSet> search(const Cls_UserDataFilter& f, int16_t dest = 10, int16_t auswahl = 0,
                                       double factor = 1.0) {
        LkdQueryInput in;
        in.filter = &f;
        in.WertDestID = dest;
        in.PreisFaktorAll = factor;
        in.i_AuswahlId = auswahl;
        const LkdQueryResult r = LkdQuery::GetSelect(in);
        EXPECT_TRUE(r.ok());
        return Cls_DAO_Standard(QSqlDatabase::database("lkd_catalogue")).getStandadData(r.request);
    }

    // Collects the distinct series codes. Rows with a blank Typ are skipped, because a result also
    // holds a record that is no unit.
    static QSet<QString> series(CLS_LKDSet& set) {
        QSet<QString> out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (!rows.isBlank("Typ")) out.insert(rows.value("Bez_Id").toString());
        return out;
    }
};

TEST_F(LkdCatalogue, FiltersFindTheirUnits) {
    struct Case {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        int16_t dest;
        QSet<QString> expected;
    };
    const Case cases[] = {
        {"standard_all_series",
         [](Cls_UserDataFilter&) {},
         10,
         {"QX", "JQ", "QXIF", "WJIF", "JX", "JXF", "QZ", "JZ", "JYnu", "VQ"}},
        {"r744_series",
         [](Cls_UserDataFilter& f) {
             f.Kaeltemittel = 744;
             // WJ is asked for here but missing from the expected set: once other codes have an
             // R744 counterpart, those without one drop out.
             f.VerdamferartPerlane = codes({"QX", "JQ", "WJ"});
             f.VerdamferartZyr = codes({"QZ", "JYnu"});
             f.Lamellenart = codes({"B", "K"});
         },
         20,
         {"QXCO", "JQCO", "QZCO", "JYC2"}},
        {"r744_only_WJ",
         [](Cls_UserDataFilter& f) {
             f.Kaeltemittel = 744;
             // With WJ alone nothing maps to an R744 code, so the list is kept and WJ is found as
             // WJIF.
             f.VerdamferartPerlane = codes({"WJ"});
             f.VerdamferartZyr = QVariant();
         },
         10,
         {"WJIF"}},
        {"hot_gas_EC_fan_corrosion",
         [](Cls_UserDataFilter& f) {
             f.VerdamferartPerlane = codes({"QX"});
             f.VerdamferartZyr = QVariant();
             f.Abtauung = 600;
             f.Ventilator = "10";
             f.Korrosion = 61;
         },
         10,
         {"QX"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh filter, so the settings of one case cannot leak into the
        // next.
        Cls_UserDataFilter f = filter();
        c.setup(f);
        auto set = search(f, c.dest);
        EXPECT_GT(set->i_NRecFirst, 0) << c.name;
        EXPECT_EQ(series(*set), c.expected) << c.name;
    }
}

TEST_F(LkdCatalogue, DesignationsOfKnownDuties) {
    const auto designations = [](CLS_LKDSet& set) {
        QSet<QString> out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out.insert(rows.value("Typ").toString());
        return out;
    };
    Cls_UserDataFilter f = filter();
    f.VerdamferartPerlane = codes({"QX", "JQ", "UXU"});
    f.VerdamferartZyr = codes({"QZ", "JYnu", "VQ"});
    // The set returned by search is a temporary that lives until the end of the full expression,
    // long enough for the lambda to read it by reference.
    const QSet<QString> standard = designations(*search(f));
    for (const char* typ :
         {"QX 3-05A", "QX 3-06B", "QZ 3-05A", "JQ 3-06B", "UXU 3-06B", "VQ 3-05B", "JY-nu 3-05B"})
        EXPECT_TRUE(standard.contains(typ)) << typ;

    // The series lists set above stay in force. Only refrigerant, fins and release level change,
    // so QX now has to come back as its CO2 series and no longer as QX.
    f.Kaeltemittel = 744;
    f.Lamellenart = codes({"B", "K"});
    const QSet<QString> r744 = designations(*search(f, 20));
    EXPECT_TRUE(r744.contains("QX-CO2 3-05B"));
    EXPECT_TRUE(r744.contains("QX-CO2 3-05K"));
    EXPECT_FALSE(r744.contains("QX-CO2 3-05A"));  // fin class not chosen
    EXPECT_FALSE(r744.contains("QX-ECO2 3-05B")); // electric defrost not chosen
    EXPECT_FALSE(r744.contains("QX 3-06B"));
}

TEST_F(LkdCatalogue, ReleaseLevelBoundsTheSizes) {
    Cls_UserDataFilter f = filter();
    const int customer = search(f, 10)->i_NRecFirst;
    const int internal = search(f, 25)->i_NRecFirst;
    EXPECT_GT(customer, 0);
    EXPECT_GT(internal, customer);
    // The level is compared with a strict "less than", so level 0 leaves no unit. The search still
    // returns a set that can be read.
    EXPECT_EQ(search(f, 0)->i_NRecFirst, 0);
}

TEST_F(LkdCatalogue, TwoSpeedFanGivesPairsAndVariantsEmptyTheStock) {
    Cls_UserDataFilter f = filter();
    f.VerdamferartPerlane = QVariant();
    f.VerdamferartZyr = codes({"QZ", "JYnu", "VQ"});
    f.Ventilator = "11";
    auto set = search(f);
    RecordSet& items = set->Items();
    ASSERT_GT(set->i_NRecFirst, 0);
    // Each unit takes two rows, one per fan speed, and one blank row is added: 3 units give 7
    // records.
    EXPECT_EQ(items.recordCount(), 2 * set->i_NRecFirst + 1);
    for (items.moveFirst(); !items.eof() && !items.isBlank("Typ"); items.moveNext()) {
        const QString typ = items.value("Typ").toString();
        // Kept before the cursor moves on, since the second row of the pair must show the same Typ
        // with another speed. The two moveNext calls per pass step over one whole pair.
        const double speed1 = items.value("Drehzahl").toDouble();
        EXPECT_TRUE(items.isBlank("Lager")) << typ.toStdString();
        items.moveNext();
        EXPECT_EQ(items.value("Typ").toString(), typ);
        EXPECT_NE(items.value("Drehzahl").toDouble(), speed1) << typ.toStdString();
    }
}

TEST_F(LkdCatalogue, PriceFactorScalesEveryPrice) {
    Cls_UserDataFilter f = filter();
    f.VerdamferartPerlane = codes({"QX"});
    f.VerdamferartZyr = QVariant();
    auto full = search(f, 10, 0, 1.0);
    auto reduced = search(f, 10, 0, 0.9);
    ASSERT_EQ(full->Items().recordCount(), reduced->Items().recordCount());
    // Both sets advance in step and are compared row by row, which is why equal record counts are
    // asserted first. The walk ends at the blank row.
    for (full->Items().moveFirst(), reduced->Items().moveFirst(); !full->Items().isBlank("Typ");
         full->Items().moveNext(), reduced->Items().moveNext()) {
        // Without this check, prices of zero would pass the comparison below whatever the factor.
        EXPECT_GT(full->Items().value("Preis").toDouble(), 0);
        EXPECT_NEAR(reduced->Items().value("Preis").toDouble(), 0.9 * full->Items().value("Preis").toDouble(),
                    1e-9);
    }
}

TEST_F(LkdCatalogue, FullProfiExampleRunsWithItsCorrections) {
    Cls_UserDataFilter f = filter();
    f.VerdamferartPerlane = codes({"QX"});
    f.VerdamferartZyr = QVariant();
    dxfilters::fullProfi(f);
    // The advanced fields filled by fullProfi count only in this mode; a standard search would
    // ignore them.
    auto set = search(f, 10, Cls_Definitions::I_PAuswahl);
    ASSERT_GT(set->i_NRecFirst, 0);
    RecordSet& items = set->Items();
    for (items.moveFirst(); !items.isBlank("Typ"); items.moveNext()) {
        EXPECT_LE(items.value("Width").toDouble(), 3000);
        EXPECT_LE(items.value("Height").toDouble(), 1000);
        EXPECT_GE(items.value("Luftstrom").toDouble(), 3000);
        const QVariantList korr = items.value("QKorr").toList();
        EXPECT_TRUE(korr[2].isValid()); // VUSK-EN
        EXPECT_TRUE(korr[4].isValid()); // air filter
        EXPECT_FALSE(korr[3].isValid());
    }
}

TEST_F(LkdCatalogue, RefrigerantsAndVersionRows) {
    Cls_DAO_Standard dao(QSqlDatabase::database("lkd_catalogue"));
    QVector<int16_t> ids;
    QStringList names;
    ASSERT_TRUE(dao.GetLKDKaeltemittel(ids, names));
    // The two lists run in parallel: the name of a refrigerant is found at the index of its id, as
    // the R404A check does.
    ASSERT_EQ(ids.size(), names.size());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_TRUE(ids.contains(744));
    EXPECT_EQ(names[ids.indexOf(4041)], "R404A");
    EXPECT_FALSE(dao.getSystemName().isEmpty());
    EXPECT_FALSE(dao.getSystemJahr().isEmpty());
    EXPECT_FALSE(dao.getDownloadPath().isEmpty());
}

} // namespace
