// The spare-part queries: the window's series, fan-variant and unit lists and its variant check,
// and the part queries of one unit (defrost, fans, drawings, housing, prices, delivery times),
// on the demo catalogue and on small catalogues that show one case each.

#include "Cls_Dao_Ersatzteile.h"
#include "ErsatzAuswahl.h"
#include "SparePartsFixture.h"

#include "core/db/QueryText.h"

#include <optional>

using namespace spareparts_test;
using D = Cls_Definitions;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry a test's state.
// Clear it before each capture.
QStringList g_logged;
// Keeps messages of every severity, so a test that counts them must install the handler only
// around the call it examines.
void logHandler(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_logged << message;
}

// Needs no members: the list functions are free functions that take the catalogue connection,
// which the base class opens once per suite.
class SparePartsListsTest : public DemoCatalogueSuite {};

// The second argument picks the product line, true for air coolers and false for condensers. The
// third picks the generation, and the two generations give different lists.
TEST_F(SparePartsListsTest, SeriesOfEachProductAndGeneration) {
    const QStringList current = spareparts::seriesList(demo(), true, QStringLiteral("JA"), 20);
    // Stops the test on a short list, since at(1) below would be out of range.
    ASSERT_GE(current.size(), 2);
    EXPECT_EQ(current.at(1), QStringLiteral("JX.C")); // the designed start selects index 1
    EXPECT_EQ(spareparts::seriesList(demo(), true, QStringLiteral("NEIN"), 20),
              (QStringList{QStringLiteral("JQ.C"), QStringLiteral("QX")}));
    const QStringList condensers = spareparts::seriesList(demo(), false, QStringLiteral("JA"), 20);
    EXPECT_TRUE(condensers.contains(QStringLiteral("CQV")));
    EXPECT_FALSE(condensers.contains(QStringLiteral("QX.C")));
    // A destination id at or below every release level offers nothing.
    EXPECT_TRUE(spareparts::seriesList(demo(), true, QStringLiteral("JA"), 5).isEmpty());
}

// Maps the series name shown to the user to its column in the option table. No single rule covers
// it: JX.C loses its suffix, QZ.C gets an underscore, and JY.C or WJ change altogether. A name
// without a mapping comes back unchanged, and the match is case-sensitive, as "qx.c" shows.
TEST_F(SparePartsListsTest, SeriesColumnOfVariantTable) {
    const struct {
        const char* shown;
        const char* column;
    } cases[] = {{"JQ.C", "JQ_D"}, {"JQ", "JQ_D"},   {"JQ.D", "JQ_D"}, {"JX.C", "JX"},   {"WJ", "WJIF"},
                 {"QXIF", "QXIF"}, {"QXi", "QXIF"},  {"QZ.C", "QZ_C"}, {"NQV", "CQV"},   {"NQH", "CQH"},
                 {"QX.C", "QX"},   {"QZ.D", "QZ_D"}, {"JY.C", "JYNU"}, {"JZ.C", "JZ_C"}, {"VQ.C", "VQ_C"},
                 {"QX", "QX"},     {"qx.c", "qx.c"}, {"YQV", "YQV"}};
    for (const auto& c : cases)
        EXPECT_EQ(spareparts::getBezSpalte(QLatin1String(c.shown)), QLatin1String(c.column)) << c.shown;
}

// texts and ids run in parallel, so the index the user picks in the list leads to the id that the
// fan query needs.
TEST_F(SparePartsListsTest, FanVariantsFollowTheSeriesColumn) {
    const spareparts::FanVariants jq = spareparts::fanVariants(demo(), QStringLiteral("JQ.D"), D::I_Sp_D);
    EXPECT_EQ(jq.texts, (QStringList{QStringLiteral("Standard"), QStringLiteral("EC-Ventilatoren"),
                                     QStringLiteral("Ventilatoren zweistufig Dreieck/Stern")}));
    EXPECT_EQ(jq.ids, (QVector<int>{0, 10, 11})); // entry 0 is the unit's own fan
    // JX offers no two-speed fans: its column holds 0 for them.
    const spareparts::FanVariants jx = spareparts::fanVariants(demo(), QStringLiteral("JX.C"), D::I_Sp_D);
    EXPECT_EQ(jx.ids, (QVector<int>{0, 10}));
    const spareparts::FanVariants english = spareparts::fanVariants(demo(), QStringLiteral("JQ.D"), 2);
    // The ids don't depend on the language, so a selection stays valid when the texts are
    // translated.
    EXPECT_EQ(english.ids, jq.ids);
    EXPECT_NE(english.texts.at(1), jq.texts.at(1));
}

// Starts from one base filter and narrows it by one criterion at a time. A fan count or fin code
// that is left at its default does not restrict the list.
TEST_F(SparePartsListsTest, UnitListFilters) {
    spareparts::UnitFilter all{.luftkuehler = true, .destId = 20, .series = QStringLiteral("QX.C")};
    const QStringList withoutDefrost = spareparts::unitList(demo(), all);
    spareparts::UnitFilter defrost = all;
    defrost.elAbt = true;
    const QStringList withDefrost = spareparts::unitList(demo(), defrost);
    ASSERT_FALSE(withoutDefrost.isEmpty());
    ASSERT_FALSE(withDefrost.isEmpty());
    // Ticked lists only 'JA' units, cleared only 'NEIN' units: never all of them.
    for (const QString& bez : withDefrost)
        EXPECT_TRUE(bez.startsWith(QLatin1String("QX E"))) << bez.toStdString();
    for (const QString& bez : withoutDefrost)
        EXPECT_FALSE(bez.startsWith(QLatin1String("QX E"))) << bez.toStdString();
    // Together with the two loops above, the sum shows that the defrost tick box splits the series
    // into two groups that don't overlap.
    EXPECT_EQ(withoutDefrost.size() + withDefrost.size(), 40);
    EXPECT_TRUE(std::is_sorted(withoutDefrost.begin(), withoutDefrost.end()));

    spareparts::UnitFilter finA = all;
    finA.finCode = QStringLiteral("A");
    const QStringList a = spareparts::unitList(demo(), finA);
    EXPECT_FALSE(a.isEmpty());
    for (const QString& bez : a)
        EXPECT_TRUE(bez.endsWith(u'A')) << bez.toStdString();

    // elAbt is still false in this copy, so no "QX E3-" units appear among the six.
    spareparts::UnitFilter three = all;
    three.fanCount = 3;
    EXPECT_EQ(
        spareparts::unitList(demo(), three),
        (QStringList{QStringLiteral("QX 3-05A"), QStringLiteral("QX 3-05B"), QStringLiteral("QX 3-05K"),
                     QStringLiteral("QX 3-06A"), QStringLiteral("QX 3-06B"), QStringLiteral("QX 3-06K")}));
}

TEST_F(SparePartsListsTest, ReleaseLevelBelowTheDestinationIdOnly) {
    spareparts::UnitFilter filter{.luftkuehler = true, .destId = 20, .series = QStringLiteral("QX.C")};
    filter.finCode = QStringLiteral("A");
    EXPECT_TRUE(spareparts::unitList(demo(), filter).contains(QStringLiteral("QX 4-08A")));
    filter.destId = 10; // the largest size is released at level 15
    const QStringList below10 = spareparts::unitList(demo(), filter);
    EXPECT_FALSE(below10.contains(QStringLiteral("QX 4-08A")));
    // The next smaller size has to remain, which shows that only the size released at 15 was
    // dropped and not the whole list.
    EXPECT_TRUE(below10.contains(QStringLiteral("QX 4-07A")));
    // The level itself does not release: at 15 the size is not offered yet, at 16 it is.
    filter.destId = 15;
    EXPECT_FALSE(spareparts::unitList(demo(), filter).contains(QStringLiteral("QX 4-08A")));
    filter.destId = 16;
    EXPECT_TRUE(spareparts::unitList(demo(), filter).contains(QStringLiteral("QX 4-08A")));
}

// Fin class and defrost are set on purpose, to show that they don't affect condensers. The fan
// count does still apply and cuts 16 units to 4.
TEST_F(SparePartsListsTest, CondensersIgnoreFinClassAndDefrost) {
    spareparts::UnitFilter filter{.luftkuehler = false, .destId = 20, .series = QStringLiteral("CQV")};
    filter.finCode = QStringLiteral("A");
    filter.elAbt = true;
    EXPECT_EQ(spareparts::unitList(demo(), filter).size(), 16);
    filter.fanCount = 8;
    EXPECT_EQ(spareparts::unitList(demo(), filter).size(), 4);
}

// Answers for a single unit what the fan variant list answers for a series: CQV 2-01D can have
// variant 10, while CQV 2-01S of the same series cannot.
TEST_F(SparePartsListsTest, VariantCheckPerUnit) {
    spareparts::UnitFilter filter{.luftkuehler = false, .destId = 20, .series = QStringLiteral("CQV")};
    EXPECT_TRUE(spareparts::variantOffered(demo(), filter, QStringLiteral("CQV 2-01D"), 10));
    EXPECT_FALSE(spareparts::variantOffered(demo(), filter, QStringLiteral("CQV 2-01S"), 10));
    spareparts::UnitFilter lk{.luftkuehler = true, .destId = 20, .series = QStringLiteral("QX.C")};
    EXPECT_TRUE(spareparts::variantOffered(demo(), lk, QStringLiteral("QX 1-01A"), 11));
    // The filter's other criteria still apply to the check, so a variant that does exist is
    // refused when the fan count does not match the unit.
    lk.fanCount = 2; // the unit has one fan
    EXPECT_FALSE(spareparts::variantOffered(demo(), lk, QStringLiteral("QX 1-01A"), 11));
}

// ---------------------------------------------------------------- part queries

class SparePartsDaoTest : public DemoCatalogueSuite {
protected:
    // Resets language, separators and currency for each test, although the catalogue connection is
    // shared by the suite.
    void SetUp() override { setUpController(controller); }
    // The returned object holds a pointer to the fixture's controller, so a later change of
    // language affects its next query without a new object being made.
    Cls_Dao_Ersatzteile dao() {
        Cls_Dao_Ersatzteile d(demo());
        d.AppControler = &controller;
        return d;
    }
    Cls_Controler controller;
};

// Variant number 0 asks for the unit's own fan and matches entry 0 of the variant list. Any other
// number adds a column with the variant's name.
TEST_F(SparePartsDaoTest, OwnFanHas24ColumnsAVariant25) {
    Cls_Dao_Ersatzteile d = dao();
    RecordSet own = d.get_Recordset_Ventilator(QStringLiteral("QX 1-01A"), 0, D::I_LKR);
    ASSERT_EQ(own.recordCount(), 1);
    EXPECT_EQ(own.fieldCount(), 24);
    EXPECT_FALSE(own.hasField(QStringLiteral("VAR_VENT_BEZ")));
    EXPECT_EQ(own.value(QStringLiteral("VENT_ARTNR")).toString(), QStringLiteral("F350D"));
    EXPECT_EQ(own.value(QStringLiteral("artNR")).toString(), QStringLiteral("2010110"));

    RecordSet variant = d.get_Recordset_Ventilator(QStringLiteral("QX 1-01A"), 11, D::I_LKR);
    ASSERT_EQ(variant.recordCount(), 1);
    EXPECT_EQ(variant.fieldCount(), 25);
    // The extra column sits at index 3, so every later column moves up by one. Code that reads
    // both kinds of result should go by name and not by position.
    EXPECT_EQ(variant.field(3).name.toUpper(), QStringLiteral("VAR_VENT_BEZ"));
    EXPECT_EQ(variant.value(QStringLiteral("VAR_VENT_BEZ")).toString(),
              QStringLiteral("Ventilatoren zweistufig Dreieck/Stern"));
    EXPECT_EQ(variant.value(QStringLiteral("VENT_ARTNR")).toString(), QStringLiteral("F350DS"));
    // The table name follows the product of the last fan query, so it has to be asked after that
    // query and before the next one.
    EXPECT_EQ(d.fanVariantTable(), QStringLiteral("VELGO_LK_VAR_VENT"));

    // Condensers look the variant up in their own table, the option texts in the shared one.
    RecordSet lv = d.get_Recordset_Ventilator(QStringLiteral("CQV 2-01D"), 10, D::I_RKL);
    EXPECT_EQ(d.fanVariantTable(), QStringLiteral("VELGO_LV_VAR_VENT"));
    ASSERT_EQ(lv.recordCount(), 1);
    EXPECT_EQ(lv.value(QStringLiteral("VAR_VENT_BEZ")).toString(), QStringLiteral("EC-Ventilatoren"));
    // An unavailable variant gives an empty set and not the unit's own fan, in agreement with the
    // variant check for the same unit.
    EXPECT_EQ(d.get_Recordset_Ventilator(QStringLiteral("CQV 2-01S"), 10, D::I_RKL).recordCount(), 0);
}

// Runs the fan and the defrost query in English, then goes back to German on the same object.
TEST_F(SparePartsDaoTest, EnglishTranslatesThePartTexts) {
    controller.i_spracheflag = 2;
    Cls_Dao_Ersatzteile d = dao();
    RecordSet fans = d.get_Recordset_Ventilator(QStringLiteral("QX 1-01A"), 0, D::I_LKR);
    ASSERT_EQ(fans.recordCount(), 1);
    EXPECT_EQ(fans.value(QStringLiteral("SONST1_BEZ")).toString(), QStringLiteral("Mounting kit"));
    EXPECT_EQ(fans.value(QStringLiteral("SONST2_BEZ")).toString(), QStringLiteral("Run capacitor"));
    // The composed part texts too: the catalogue gives each its five languages.
    EXPECT_EQ(fans.value(QStringLiteral("SCHUTZ_BEZ")).toString(), QStringLiteral("Fan guard Ø 350 mm"));
    EXPECT_EQ(fans.value(QStringLiteral("FLUEGEL_BEZ")).toString(), QStringLiteral("Impeller Ø 350 mm"));
    EXPECT_TRUE(fans.value(QStringLiteral("MOTOR_BEZ")).toString().startsWith(QLatin1String("Motor ")));
    EXPECT_TRUE(
        fans.value(QStringLiteral("VENT_BEZ")).toString().startsWith(QString::fromUtf8("Axial fan Ø 350 mm")))
        << fans.value(QStringLiteral("VENT_BEZ")).toString().toStdString();

    RecordSet defrost = d.get_Recordset_Elabt(QStringLiteral("QX E1-01B"));
    ASSERT_EQ(defrost.recordCount(), 1);
    EXPECT_EQ(defrost.fieldCount(), 17);
    EXPECT_EQ(defrost.value(QStringLiteral("KOERPER_BEZ")).toString(),
              QStringLiteral("Defrost heater element"));
    EXPECT_EQ(defrost.value(QStringLiteral("WANNE_BEZ")).toString(),
              QStringLiteral("Drip-tray heater element"));
    EXPECT_EQ(defrost.value(QStringLiteral("KOMPLABT_BEZ")).toString(),
              QStringLiteral("Complete defrost heater set"));
    EXPECT_EQ(defrost.value(QStringLiteral("SKS_BEZ")).toString(), QStringLiteral("SKS 230 V"));
    EXPECT_EQ(defrost.value(QStringLiteral("WANNE_FORM")).toString(), QStringLiteral("straight"));

    // The language is read at each query, so the object created under English now returns the
    // German text.
    controller.i_spracheflag = D::I_Sp_D;
    EXPECT_EQ(
        d.get_Recordset_Elabt(QStringLiteral("QX E1-01B")).value(QStringLiteral("KOERPER_BEZ")).toString(),
        QStringLiteral("Abtauheizstab"));
    // A unit without defrost parts gives an empty set in every language.
    controller.i_spracheflag = 2;
    // Checked in English because translating must also cope with a result that has no rows.
    EXPECT_EQ(d.get_Recordset_Elabt(QStringLiteral("QX 1-01A")).recordCount(), 0);
}

// Reads the remaining part queries for one unit, with German texts until the last check.
TEST_F(SparePartsDaoTest, PicturesHousingPricesAndDeliveryTimes) {
    Cls_Dao_Ersatzteile d = dao();
    RecordSet pictures = d.get_Recordset_Bilder(QStringLiteral("QX 1-01A"));
    ASSERT_EQ(pictures.recordCount(), 1);
    EXPECT_EQ(pictures.value(QStringLiteral("bildVent")).toString(), QStringLiteral("et_201_vent.bmp"));

    RecordSet housing = d.get_Recordset_Gehause(QStringLiteral("QX 1-01A"));
    QStringList parts;
    for (housing.moveFirst(); !housing.eof(); housing.moveNext())
        parts << housing.value(QStringLiteral("E_ARTNR")).toString() + u' ' +
                     housing.value(QStringLiteral("E_BEZ")).toString();
    // Compares number, name and order in one step, so a part that is missing, doubled or moved
    // makes this fail.
    EXPECT_EQ(parts, (QStringList{QStringLiteral("E2010110-01 Seitenteil links"),
                                  QStringLiteral("E2010110-02 Seitenteil rechts"),
                                  QStringLiteral("E2010110-03 Tropfwanne"),
                                  QStringLiteral("E2010110-04 Ventilatorplatte"),
                                  QStringLiteral("E2010110-05 Deckblech"),
                                  QStringLiteral("E2010110-06 Sonderteil auf Anfrage")}));

    // "0" stands both for a part without a price and for an unknown article, so a caller cannot
    // tell the two apart from the result.
    EXPECT_EQ(d.getPreis(QStringLiteral("E2010110-06")), QStringLiteral("0"));
    EXPECT_EQ(d.getPreis(QStringLiteral("NO-SUCH-ARTICLE")), QStringLiteral("0"));
    // The price is text without padding, "45" and not "45,00", so it still has to be formatted
    // before it is shown as money.
    EXPECT_EQ(d.getPreis(QStringLiteral("E2010110-01")), QStringLiteral("45"));
    EXPECT_EQ(d.getPreis(QStringLiteral("E2010110-HW")), QStringLiteral("43"));
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("1000")),
              QStringLiteral("Lieferzeit Ventilatoren: ca. 1 Woche nach Auftragseingang"));
    // An unknown key gives an empty text. Qt treats null and empty strings as equal here, so
    // callers should test with isEmpty().
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("999")), QString());
    controller.i_spracheflag = 2;
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("1020")),
              QStringLiteral("Delivery time for casing parts: approx. 3 weeks after receipt of order"));
}

// ---------------------------------------------------------------- small catalogues

/// One unit with its fan, defrost set, drawing row and housing, named as a test needs.
class SmallCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = openSmallCatalogue();
        setUpController(controller);
    }
    // The member handle has to be released first, because Qt warns about a connection that is
    // removed while still in use. The database lives in memory and vanishes with its connection,
    // so the next test starts without rows.
    void TearDown() override {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kSmall));
    }
    // Adds an air cooler with defrost together with its fan. The unit refers to drawings, defrost
    // set and housing by the code abm, so a test that inserts those rows must use the same code.
    void addUnit(const QString& bez, const QString& series, const QString& abm = QStringLiteral("ABM1")) {
        // The values are matched to columns by position, so a column added to the schema or moved
        // in it means changing this line as well.
        exec(db, "INSERT INTO VELGO_E_GERAET VALUES ('LK','JA',?,5,?,1,'A','JA',?,?,'F1',?)",
             {series, bez, bez + QStringLiteral("-ART"), abm, abm});
        // Every unit shares the fan F1, and OR IGNORE lets a test add several units without a key
        // conflict.
        exec(db, "INSERT OR IGNORE INTO VELGO_E_VENT VALUES ('F1','Lüfter','M1','Motor','FL1','Flügel','SG1',"
                 "'Gitter','S1','Befestigungssatz','S2','Kabel')");
        exec(db, "INSERT OR IGNORE INTO velgo_lk_vent (ARTNR, anz_dreh, typs_n_dreh1, SCHUTZART, SPANNUNG, "
                 "FL_DURCHM) VALUES ('F1', 1, 1400, 'IP44', '230 V', 300)");
    }
    // Writes one text in German (language 1) and in English (language 2). Both rows carry the same
    // id, which is what links a German wording to its translation, and zugeh names the group the
    // text belongs to.
    void addText(int id, int zugeh, const QString& de, const QString& en) {
        exec(db, "INSERT INTO VELGO_E_SPRACHE VALUES (?,?,?,1,?)", {id, id, zugeh, de});
        exec(db, "INSERT INTO VELGO_E_SPRACHE VALUES (?,?,?,2,?)", {id, id, zugeh, en});
    }
    Cls_Dao_Ersatzteile dao() {
        Cls_Dao_Ersatzteile d(db);
        d.AppControler = &controller;
        return d;
    }
    QSqlDatabase db;
    Cls_Controler controller;
};

// A designation, series or article number with an apostrophe is a value like any other.
TEST_F(SmallCatalogueTest, ApostropheInDesignationsAndCodes) {
    // Qt strings hold a single apostrophe, while the SQL literals below double it: 'AB''M' is
    // stored as AB'M and so matches the unit's code.
    const QString bez = QStringLiteral("QX 'Nord' 1");
    const QString series = QStringLiteral("Q'X");
    addUnit(bez, series, QStringLiteral("AB'M"));
    exec(db, "INSERT INTO VELGO_E_ELABT (ARTNR, KOERPER_ANZ, KOERPER_ARTNR) VALUES ('AB''M', 2, 'H''1')");
    exec(db, "INSERT INTO VELGO_E_BILDER VALUES ('AB''M','v''.bmp',NULL,'g.bmp')");
    // A housing part gets its name in two steps: its row refers to entry 1 here, and that entry's
    // group 10 leads to the text added next.
    exec(db, "INSERT INTO VELGO_E_BEZ VALUES (1, 10)");
    addText(1, 10, QStringLiteral("Seitenteil"), QStringLiteral("Side panel"));
    exec(db, "INSERT INTO VELGO_E_GEHAEUSE VALUES ('AB''M','O''Teil',1)");
    exec(db, "INSERT INTO velgo_preise (artnr, brutto_euro) VALUES ('O''Teil', 12.5)");

    EXPECT_EQ(spareparts::seriesList(db, true, QStringLiteral("JA"), 20), QStringList{series});
    // elAbt must be true, since addUnit enters its units with defrost and a cleared filter would
    // leave them out.
    spareparts::UnitFilter filter{.luftkuehler = true, .elAbt = true, .destId = 20, .series = series};
    EXPECT_EQ(spareparts::unitList(db, filter), QStringList{bez});
    // No variant was entered, so the expected answer is false.
    EXPECT_FALSE(spareparts::variantOffered(db, filter, bez, 10));

    Cls_Dao_Ersatzteile d = dao();
    EXPECT_EQ(d.get_Recordset_Elabt(bez).recordCount(), 1);
    EXPECT_EQ(d.get_Recordset_Ventilator(bez, 0, D::I_LKR).recordCount(), 1);
    EXPECT_EQ(d.get_Recordset_Bilder(bez).value(QStringLiteral("bildVent")).toString(),
              QStringLiteral("v'.bmp"));
    EXPECT_EQ(d.get_Recordset_Gehause(bez).recordCount(), 1);
    EXPECT_EQ(d.getPreis(QStringLiteral("O'Teil")), QStringLiteral("12,5"));
}

// Translations match a text by its wording only: "%" and "_" in a part name are characters.
TEST_F(SmallCatalogueTest, TranslationByExactWording) {
    addUnit(QStringLiteral("U1"), QStringLiteral("S"));
    // Read as a LIKE pattern, 'Satz_%' would match "Satz 10", with the underscore taking the blank
    // and the percent sign the rest, and the part would wrongly become "Kit 10".
    exec(db, "UPDATE VELGO_E_VENT SET SONST1_BEZ = 'Satz_%', SONST2_BEZ = 'Kabel'");
    addText(30001, 30000, QStringLiteral("Satz 10"), QStringLiteral("Kit 10"));
    // Lower case on purpose: the part is called "Kabel" and must still find this row.
    addText(30002, 30000, QStringLiteral("kabel"), QStringLiteral("Cable"));
    controller.i_spracheflag = 2;
    RecordSet fans = dao().get_Recordset_Ventilator(QStringLiteral("U1"), 0, D::I_LKR);
    ASSERT_EQ(fans.recordCount(), 1);
    EXPECT_EQ(fans.value(QStringLiteral("SONST1_BEZ")).toString(), QStringLiteral("Satz_%"));
    // The wording compares without regard to case, as the catalogue's texts always have.
    EXPECT_EQ(fans.value(QStringLiteral("SONST2_BEZ")).toString(), QStringLiteral("Cable"));
}

// A translation row left empty is no translation: the part keeps its German name, not a blank.
TEST_F(SmallCatalogueTest, AnEmptyTranslationKeepsTheGermanText) {
    addUnit(QStringLiteral("U1"), QStringLiteral("S"));
    // An empty string, not a null one, so the row exists and holds a translation without any
    // characters.
    addText(30001, 30000, QStringLiteral("Motor"), QStringLiteral(""));
    controller.i_spracheflag = 2;
    RecordSet fans = dao().get_Recordset_Ventilator(QStringLiteral("U1"), 0, D::I_LKR);
    ASSERT_EQ(fans.recordCount(), 1);
    EXPECT_EQ(fans.value(QStringLiteral("MOTOR_BEZ")).toString(), QStringLiteral("Motor"));
}

TEST_F(SmallCatalogueTest, DeliveryTimeKeyIsAValueNotAPattern) {
    addText(20001, 20000, QStringLiteral("eine Woche"), QStringLiteral("one week"));
    // Changes both language rows, since they share the ID. The lookup key is now 1000, which the
    // patterns "1%" and "10_0" below would match if the key were used with LIKE.
    exec(db, "UPDATE VELGO_E_SPRACHE SET BEZID = 1000 WHERE ID = 20001");
    Cls_Dao_Ersatzteile d = dao();
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("1000")), QStringLiteral("eine Woche"));
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("1%")), QString());
    EXPECT_EQ(d.LieferZeiten(QStringLiteral("10_0")), QString());
}

// A price row without an amount is no price.
TEST_F(SmallCatalogueTest, NullPriceIsNoPrice) {
    exec(db, "DROP TABLE velgo_preise");
    // The table is created again here so that brutto_euro is sure to accept a NULL.
    exec(db, "CREATE TABLE velgo_preise (artnr TEXT COLLATE NOCASE PRIMARY KEY, brutto_euro REAL)");
    exec(db, "INSERT INTO velgo_preise VALUES ('A1', NULL), ('A2', 19.9)");
    Cls_Dao_Ersatzteile d = dao();
    // A NULL amount gives the same "0" as an article that has no price row.
    EXPECT_EQ(d.getPreis(QStringLiteral("A1")), QStringLiteral("0"));
    EXPECT_EQ(d.getPreis(QStringLiteral("A2")), QStringLiteral("19,9"));
}

// Housing parts come in the order they were entered, whatever the engine's join order.
TEST_F(SmallCatalogueTest, HousingPartsInEntryOrder) {
    addUnit(QStringLiteral("U1"), QStringLiteral("S"));
    // The numbers are entered as 3, 1, 2 so that the order of the names differs from the order of
    // their ids.
    for (int id : {3, 1, 2}) {
        exec(db, "INSERT INTO VELGO_E_BEZ VALUES (?, 10)", {id});
        addText(id, 10, QStringLiteral("Teil %1").arg(id), QStringLiteral("Part %1").arg(id));
    }
    // The last digit of each part number is also the id of its name, so Z-3 refers to entry 3. The
    // entry order Z, A, M is neither alphabetical nor numeric, so any accidental sorting shows up.
    for (const char* part : {"Z-3", "A-1", "M-2"})
        exec(db, "INSERT INTO VELGO_E_GEHAEUSE VALUES ('ABM1', ?, ?)",
             {QLatin1String(part), QString(QLatin1String(part)).right(1).toInt()});
    RecordSet housing = dao().get_Recordset_Gehause(QStringLiteral("U1"));
    QStringList order;
    for (housing.moveFirst(); !housing.eof(); housing.moveNext())
        order << housing.value(QStringLiteral("E_ARTNR")).toString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("Z-3"), QStringLiteral("A-1"), QStringLiteral("M-2")}));
}

// A unit's series decides whether a spare-part document names it a dry cooler or a condenser; a
// series both product lines list, or neither, decides nothing, and the document names the unit by
// its type instead.
TEST_F(SmallCatalogueTest, TheSeriesOfOneProductLineOnlyNamesTheUnitDryCoolerOrCondenser) {
    const struct {
        const char* series;
        bool dryCoolerGroup;
        bool condenserGroup;
        // Three outcomes: true for a dry cooler, false for a condenser, and no value when the
        // series does not decide.
        std::optional<bool> dryCooler;
    } cases[] = {
        {"CD", true, false, true},          // a container dry cooler: its type begins with C
        {"CQV", false, true, false},        // a condenser
        {"CX", true, true, std::nullopt},   // listed in both lines
        {"CZ", false, false, std::nullopt}, // listed in neither
    };
    // Counts on across both group tables, so no id is used twice.
    int group = 0;
    // A table name cannot be bound as a parameter, so it is put into the statement as text. The
    // series is bound as a value and fills both bez and bez_id.
    const auto addGroup = [&](const char* table, const QString& series) {
        exec(db,
             QStringLiteral("INSERT INTO %1 (id, bez, bez_id, tl_min, tl_max) VALUES (?, ?, ?, -30, 50)")
                 .arg(table),
             {++group, series, series});
    };
    // All units and groups are entered before the first question, so each answer has to hold with
    // the other series present.
    for (const auto& c : cases) {
        const QString series = QLatin1String(c.series);
        addUnit(series + QStringLiteral(" 1"), series);
        if (c.dryCoolerGroup) addGroup("VELGO_LV_SRK_GRUPPE", series);
        if (c.condenserGroup) addGroup("VELGO_LV_ALV_GRUPPE", series);
    }
    Cls_Dao_Ersatzteile d = dao();
    for (const auto& c : cases)
        EXPECT_EQ(d.isDryCooler(QLatin1String(c.series) + QStringLiteral(" 1")), c.dryCooler) << c.series;
    // An unknown unit gives no value as well, so the result does not tell it apart from an
    // undecided series.
    EXPECT_EQ(d.isDryCooler(QStringLiteral("NO SUCH UNIT")), std::nullopt);
}

// A series the option table has no column for offers the units' own fans only, and says so.
TEST_F(SmallCatalogueTest, SeriesWithoutOptionColumn) {
    // Only the column QX is filled. XY.Z has no mapping, so its name is looked up unchanged and no
    // such column exists.
    exec(db, "INSERT INTO velgo_lk_bez (id, bez, SORT_ID, zugeh, QX) VALUES (1, 'Standard', 1, 9999, 1)");
    exec(db, "INSERT INTO velgo_sprache (id, bezid, langid, bez) VALUES (1, 1, 1, 'Standard')");
    g_logged.clear();
    // The handler is active for this one call only and is put back before the checks, so unrelated
    // messages don't enter the count.
    const QtMessageHandler previous = qInstallMessageHandler(logHandler);
    const spareparts::FanVariants variants = spareparts::fanVariants(db, QStringLiteral("XY.Z"), D::I_Sp_D);
    qInstallMessageHandler(previous);
    // The flag separates a series without a column from one whose column merely offers no
    // variants, as ids is empty in both cases.
    EXPECT_TRUE(variants.columnMissing);
    EXPECT_TRUE(variants.ids.isEmpty());
    // Stops the test if nothing was logged, because front() needs at least one entry.
    ASSERT_EQ(g_logged.size(), 1);
    EXPECT_TRUE(g_logged.front().contains(QLatin1String("XY.Z")));
    // The counter-check: QX.C maps to the filled column QX, and the "Standard" row comes back as
    // 0, the number of the unit's own fan, not as its table id 1.
    EXPECT_EQ(spareparts::fanVariants(db, QStringLiteral("QX.C"), D::I_Sp_D).ids, QVector<int>{0});
}

} // namespace
