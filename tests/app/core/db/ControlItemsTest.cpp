/*
 * Checks how the catalogue becomes item tables, series lists, product groups and unit lists for
 * the product lines. The first two tests compare query texts and need no database. The others run
 * on a fixture that writes a small catalogue to a product file, opens it through the facade and
 * links facade and controller; item and unit lists are then read through the facade, groups
 * through the controller. The catalogue rows hold Nulls, repeats, mixed case and unsorted ids on
 * purpose, so the expected values depend on them.
 */
#include "core/Cls_Controler.h"
#include "core/db/Cls_DAO_Controls.h"
#include "core/db/Cls_DAO_Gruppe.h"
#include "core/db/Cls_DAO_Typ.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/model/Cls_Definitions.h"

#include "DbFixture.h"

namespace {

using D = Cls_Definitions;

// The query texts as they read with their values written in ------------------------------------

TEST(ControlItemQueries, TextsByLine) {
    // displayText() writes the bound language into the statement (langid=1), while text() keeps
    // the placeholder. On this line the QX_IND and WJ_IND aliases stand for QXIF and WJIF.
    EXPECT_EQ(
        Cls_DAO_Controls::itemQuery(1, D::I_LKR).displayText(),
        "SELECT b.QX, b.QXIF as QX_IND, b.WJIF as WJ_IND, b.JXF, b.JXG, b.JXN, b.JQ_D, b.JW, b.ZJ, b.VQ, "
        "b.QZ_D, b.JZ_C, b.JYNu, b.JYka, b.UXU, b.SORT_ID, b.id, b.zugeh, s.bez,s.ctrid, s.subctrid FROM "
        "velgo_lk_bez b, velgo_sprache s WHERE b.id=s.bezid and s.langid=1 ORDER BY b.SORT_ID");
    EXPECT_EQ(
        Cls_DAO_Controls::itemQuery(2, D::I_RKL).displayText(),
        "SELECT b.CQV, b.CQH, b.GQV, b.GQH, b.YQH, b.YQV, b.CCQV, b.CJVK, b.CJHK, b.CJVR, b.CJHR, b.CGQV, "
        "b.GJVK, b.GJHK, b.GJVR, b.GJHR, b.NQV, b.NQH, b.SORT_ID, b.id, b.zugeh, s.bez,s.ctrid, s.subctrid "
        "FROM velgo_lk_bez b, velgo_sprache s WHERE b.id=s.bezid and s.langid=2 ORDER BY b.SORT_ID");
    // The air cooler lines share the aliases but not the columns behind them: QXIN and WJIN here,
    // QXIG and WJIG for I_LKS. Code reading the result can so use one name for all three.
    EXPECT_TRUE(
        Cls_DAO_Controls::itemQuery(1, D::I_LKP).text().contains("b.QXIN as QX_IND, b.WJIN as WJ_IND"));
    EXPECT_TRUE(
        Cls_DAO_Controls::itemQuery(1, D::I_LKS).text().contains("b.QXIG as QX_IND, b.WJIG as WJ_IND"));
    // The language is a bound value, never part of the text.
    EXPECT_TRUE(Cls_DAO_Controls::itemQuery(1, D::I_LKR).text().contains("s.langid=? "));
    EXPECT_EQ(Cls_DAO_Controls::seriesQuery(D::I_LKR).text(),
              "SELECT bez_id FROM VELGO_LK_DX_GRUPPE ORDER BY id");
    // A line number of 5 throws here, whereas the type list query comes back empty and
    // GetRstGruppe returns null for it.
    EXPECT_THROW(Cls_DAO_Controls::itemQuery(1, 5), std::out_of_range);
}

TEST(TypeListQueries, TextsAndCases) {
    struct Case {
        const char* name;
        // `lamm` has two uses: fin classes for the air coolers, the operating mode for I_RKL.
        // Several fin classes come as the inside of a quoted list, so A','B','K','L ends up as
        // in('A','B','K','L').
        QString typ, lamm;
        // A variant, because the count arrives as a number or as text. 2 gives "anz_vent =2"; -1
        // stands for any count and gives "anz_vent >-1".
        QVariant fans;
        // Chooses 'JA' or 'NEIN' for the air coolers; the condenser and dry cooler statements have
        // no defrost condition.
        bool elAbtau;
        // `dest` is an exclusive upper limit: with 10, a unit of release level 10 is already left
        // out.
        int16_t device, dest;
        QString expected;
    };
    const Case cases[] = {
        {"direct expansion, QXI", "QXI", "B", 2, true, D::I_LKR, 10,
         "SELECT g.bez , g.la_id FROM velgo_lk_geraet g, velgo_lk_daten WHERE g.versionsverwaltung<10 AND "
         "bez_id IN ('QXIF') "
         "AND UCASE(g.el_abt)='JA' AND g.la_id in('B') AND g.artnr_grund_leistung=velgo_lk_daten.artnr and "
         "velgo_lk_daten.anz_vent =2 ORDER BY g.bez"},
        {"condenser, any fan count", "CQV", "", -1, false, D::I_VFL, 20,
         "SELECT g.bez FROM velgo_lv_geraet g, velgo_lv_daten WHERE g.versionsverwaltung<20 AND bez_id IN "
         "('CQV') "
         "AND g.artnr=velgo_lv_daten.artnr and velgo_lv_daten.anz_vent >-1 ORDER BY g.bez"},
        {"pump circulation jx, every fin, no defrost", "jx", "A','B','K','L", QStringLiteral("-1"), false,
         D::I_LKP, 10,
         "SELECT g.bez , g.la_id FROM velgo_lk_geraet g, velgo_lk_daten WHERE g.versionsverwaltung<10 AND "
         "bez_id IN ('JX','JXN') AND UCASE(g.el_abt)='NEIN' AND g.la_id in('A','B','K','L') AND "
         "g.artnr_grund_leistung=velgo_lk_daten.artnr and velgo_lk_daten.anz_vent >-1 ORDER BY g.bez"},
        {"dry cooler with operating mode", "CQV", "abc", 3, false, D::I_RKL, 20,
         "SELECT g.bez FROM velgo_lv_geraet g, velgo_lv_daten WHERE g.versionsverwaltung<20 AND bez_id IN "
         "('CQV') "
         "AND UCASE(g.Betriebsart)='ABC' and g.artnr=velgo_lv_daten.artnr and velgo_lv_daten.anz_vent =3 "
         "ORDER BY "
         "g.bez"},
        {"blank operating mode adds no condition", "CQV", "   ", -1, false, D::I_RKL, 20,
         "SELECT g.bez FROM velgo_lv_geraet g, velgo_lv_daten WHERE g.versionsverwaltung<20 AND bez_id IN "
         "('CQV') "
         "AND g.artnr=velgo_lv_daten.artnr and velgo_lv_daten.anz_vent >-1 ORDER BY g.bez"},
    };
    // The case name is printed on failure, since the long statements are hard to tell apart.
    for (const Case& c : cases)
        EXPECT_EQ(Cls_DAO_Typ::listQuery(c.typ, c.lamm, c.fans, c.elAbtau, c.device, c.dest).displayText(),
                  c.expected)
            << c.name;

    EXPECT_EQ(Cls_DAO_Typ::seriesCodes("QX", D::I_LKR), QStringList{"QX"});
    // The code is upper-cased and completed for the line: wj becomes WJIF on I_LKR, and QXI
    // becomes QXIG on I_LKS.
    EXPECT_EQ(Cls_DAO_Typ::seriesCodes("wj", D::I_LKR), QStringList{"WJIF"});
    EXPECT_EQ(Cls_DAO_Typ::seriesCodes("QXI", D::I_LKS), QStringList{"QXIG"});
    // Repeated codes are kept, so JX gives two equal entries here; on I_LKP the same code gives JX
    // and JXN.
    EXPECT_EQ(Cls_DAO_Typ::seriesCodes("JX", D::I_VFL), (QStringList{"JX", "JX"}));
    EXPECT_TRUE(Cls_DAO_Typ::listQuery("QX", "B", 2, true, 5, 10).isEmpty());
    // The fan count must read as a number: the text "-1" passes in the table above, "zwei" throws.
    EXPECT_THROW(Cls_DAO_Typ::listQuery("QX", "B", QStringLiteral("zwei"), true, D::I_LKR, 10), SqlError);
    // A value with an apostrophe stays one value.
    const QueryText crafted = Cls_DAO_Typ::listQuery("QX') OR 1=1 --", "B", 2, true, D::I_LKR, 10);
    // Checked on text(), which holds only the statement; displayText() would write the values into
    // it.
    EXPECT_FALSE(crafted.text().contains("OR 1=1"));
}

// The queries on a fixture catalogue ------------------------------------------------------------

const char* kCatalogue = R"(
CREATE TABLE velgo_lk_bez (id INTEGER, SORT_ID INTEGER, zugeh INTEGER, QX INTEGER, QXIG INTEGER, QXIN INTEGER,
    QXIF INTEGER, WJIG INTEGER, WJIN INTEGER, WJIF INTEGER, JXF INTEGER, JXG INTEGER, JXN INTEGER, JQ_D INTEGER,
    JW INTEGER, ZJ INTEGER, VQ INTEGER, QZ_D INTEGER, JZ_C INTEGER, JYNu INTEGER, JYka INTEGER, UXU INTEGER,
    CQV INTEGER, CQH INTEGER, GQV INTEGER, GQH INTEGER, YQH INTEGER, YQV INTEGER, CCQV INTEGER, CJVK INTEGER,
    CJHK INTEGER, CJVR INTEGER, CJHR INTEGER, CGQV INTEGER, GJVK INTEGER, GJHK INTEGER, GJVR INTEGER, GJHR INTEGER,
    NQV INTEGER, NQH INTEGER);
INSERT INTO velgo_lk_bez VALUES
    (501, 2, 7, 1, 0, 5, 0, 0, 6, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0),
    (502, 1, 7, 0, 1, 1, NULL, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1);
CREATE TABLE velgo_sprache (bezid INTEGER, langid INTEGER, bez TEXT, ctrid INTEGER, subctrid INTEGER);
INSERT INTO velgo_sprache VALUES (501, 1, 'Abtauung elektrisch', 3, 1), (502, 1, 'Edelstahlgehäuse', 4, 0),
    (501, 2, 'Electric defrost', 3, 1), (502, 2, 'Stainless housing', 4, 0);
CREATE TABLE VELGO_LK_DX_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO VELGO_LK_DX_GRUPPE VALUES (1, -30, 10, 'A', 'B'), (2, -30, 10, 'A', NULL), (3, -5, 20, 'B', 'K'),
    (4, -5, 20, 'B', 'L'), (5, -5, 20, 'B', 'A'), (6, -30, 10, 'A', 'K');
CREATE TABLE VELGO_LK_SLK_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO VELGO_LK_SLK_GRUPPE VALUES (1, -20, 15, 'QXIG', 'B');
CREATE TABLE VELGO_LK_PLK_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO VELGO_LK_PLK_GRUPPE VALUES (1, -40, 5, 'JXN', 'A');
CREATE TABLE VELGO_LV_SRK_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT);
INSERT INTO VELGO_LV_SRK_GRUPPE VALUES (1, -20, 45, 'GQV');
CREATE TABLE VELGO_LV_ALV_GRUPPE (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT);
INSERT INTO VELGO_LV_ALV_GRUPPE VALUES (2, -20, 45, 'CQV'), (1, -20, 45, 'CQH');
CREATE TABLE velgo_lk_geraet (bez TEXT, bez_id TEXT, versionsverwaltung INTEGER, el_abt TEXT, la_id TEXT,
    artnr_grund_leistung TEXT);
INSERT INTO velgo_lk_geraet VALUES ('JXN 40-2', 'JXN', 0, 'nein', 'B', 'P1'), ('JX 40-2', 'JX', 0, 'NEIN', 'A', 'P2'),
    ('JX 63-4', 'JX', 0, 'Nein', 'K', 'P3'), ('JX 40-2 E', 'JX', 0, 'JA', 'A', 'P2'),
    ('JXN 90-2', 'JXN', 20, 'NEIN', 'B', 'P1'), ('', 'JXN', 0, 'NEIN', 'L', 'P1');
CREATE TABLE velgo_lk_daten (artnr TEXT, anz_vent INTEGER);
INSERT INTO velgo_lk_daten VALUES ('P1', 2), ('P2', 2), ('P3', 4);
)";

// Gives each test a fresh product file made of the base tables and the catalogue, with the facade
// already open and known to the controller.
class ControlItems : public DbFixture {
protected:
    void SetUp() override {
        // Comes first because it creates the folders that makeProduct writes into.
        DbFixture::SetUp();
        makeProduct(QString(kProductBase) + kCatalogue);
        open(&controller);
        // Only after open(), which creates the facade this pointer refers to.
        controller.AppPersistent = m_persistent.get();
    }
    void TearDown() override {
        // Cleared before the base class destroys the facade, so the controller, which lives
        // longer, holds no dangling pointer.
        controller.AppPersistent = nullptr;
        DbFixture::TearDown();
    }
    Cls_Controler controller;
};

TEST_F(ControlItems, AirCoolerItemsOfTheLine) {
    RecordSet items;
    int16_t error = 0;
    QStringList series;
    m_persistent->GetControlTabelItems(1, items, error, D::I_LKP, series);
    ASSERT_NE(m_persistent->DaoControls(), nullptr);
    // 15 series columns, SORT_ID, id and zugeh, and the three language columns make 21.
    EXPECT_EQ(items.fieldCount(), 21);
    EXPECT_EQ(items.recordCount(), 2);
    EXPECT_TRUE(items.eof() || items.position() == 1); // left on the last record
    // Needed before reading, as filling leaves the cursor at the end. Row 502 comes first because
    // its SORT_ID is 1 and that of 501 is 2.
    items.moveFirst();
    // SORT_ID order; QXI and WJ hold the pump-circulation columns.
    EXPECT_EQ(items.value("bez_id").toInt(), 502);
    EXPECT_EQ(items.value("BEZ").toString(), "Edelstahlgehäuse");
    EXPECT_EQ(items.value("qxi").toInt(), 1);
    items.moveNext();
    // In this row 5 stands only in QXIN and 6 only in WJIN, so a value from another line's column
    // would show.
    EXPECT_EQ(items.value("QXI").toInt(), 5);
    EXPECT_EQ(items.value("WJ").toInt(), 6);
    EXPECT_EQ(items.value("CtrId").toInt(), 3);
    EXPECT_EQ(error, 0); // the Null of QXIF is not read for this line
    EXPECT_EQ(series, QStringList{"JXN"});
}

// Each field takes its own column: the series columns of one row alternate 1 and 0, so a field
// read from its neighbour's column shows.
TEST_F(ControlItems, EveryItemFieldReadsItsOwnColumn) {
    struct Expected {
        const char* field;
        int value;
    };
    // Row 501 covers the air cooler fields and row 502 the condenser fields, each on one line of
    // its kind.
    const struct {
        int16_t line;
        int bezId;
        std::vector<Expected> fields;
    } cases[] = {
        {D::I_LKP,
         501,
         {{"QX", 1},
          {"QXI", 5},
          {"WJ", 6},
          {"JXF", 1},
          {"JXG", 0},
          {"JXN", 1},
          {"JQ", 0},
          {"JW", 1},
          {"QJ", 0},
          {"VQ", 1},
          {"QZ", 0},
          {"JZ", 1},
          {"JYnu", 0},
          {"JYka", 1},
          {"UXU", 0},
          {"SORT_ID", 2},
          {"ZUGEH", 7},
          {"CtrId", 3},
          {"SubCtrId", 1}}},
        {D::I_VFL, 502, {{"CQV", 0},     {"CQH", 0},   {"GQV", 1},     {"GQH", 1},  {"YQH", 0},  {"YQV", 1},
                         {"CCQV", 0},    {"CJVK", 1},  {"CJHK", 0},    {"CJVR", 1}, {"CJHR", 0}, {"CGQV", 1},
                         {"GJVK", 0},    {"GJHK", 1},  {"GJVR", 0},    {"GJHR", 1}, {"NQV", 0},  {"NQH", 1},
                         {"SORT_ID", 1}, {"CtrId", 4}, {"SubCtrId", 0}}},
    };
    for (const auto& c : cases) {
        RecordSet items;
        int16_t error = 0;
        QStringList series;
        m_persistent->GetControlTabelItems(1, items, error, c.line, series);
        items.moveFirst();
        // Looks the row up by id, as SORT_ID and not the id decides the order; an id that is not
        // there ends at eof, which the assertion below catches.
        while (!items.eof() && items.value("BEZ_ID").toInt() != c.bezId)
            items.moveNext();
        ASSERT_FALSE(items.eof()) << c.line;
        for (const Expected& e : c.fields)
            EXPECT_EQ(items.value(e.field).toInt(), e.value) << c.line << " " << e.field;
    }
}

TEST_F(ControlItems, NullValuesAreEmptyAndReported) {
    RecordSet items;
    int16_t error = 0;
    QStringList series;
    m_persistent->GetControlTabelItems(1, items, error, D::I_LKR, series);
    // I_LKR reads QXIF, which is Null in row 502. The Null sets the error code but does not stop
    // the read.
    EXPECT_EQ(error, Cls_DAO_Controls::I_ErrNullValue);
    items.moveFirst();
    EXPECT_TRUE(items.isBlank("QXI"));
    EXPECT_EQ(items.value("JXG").toInt(), 1); // the rest of the row is filled
    // Only neighbouring repeats collapse: A, A, B, B, B, A gives A, B, A.
    EXPECT_EQ(series, (QStringList{"A", "B", "A"}));
}

TEST_F(ControlItems, CondenserItemsAndMissingLanguage) {
    RecordSet items;
    int16_t error = 0;
    QStringList series;
    m_persistent->GetControlTabelItems(2, items, error, D::I_VFL, series);
    // The condenser query has 24 columns: 18 series, 3 of the item and 3 of the language. Reserve1
    // and Reserve2 make up the 26 and have no column behind them.
    EXPECT_EQ(items.fieldCount(), 26);
    for (items.moveFirst(); !items.eof(); items.moveNext()) {
        EXPECT_TRUE(items.isBlank("Reserve1"));
        EXPECT_TRUE(items.isBlank("Reserve2"));
    }
    items.moveFirst();
    EXPECT_EQ(items.value("BEZ").toString(), "Stainless housing");
    // Ordered by id and not by insertion: the table gets CQV with id 2 before CQH with id 1.
    EXPECT_EQ(series, (QStringList{"CQH", "CQV"}));
    // No text has language 3, so the join finds no row, and an empty result is an error here.
    EXPECT_THROW(m_persistent->GetControlTabelItems(3, items, error, D::I_VFL, series), SqlError);
}

TEST_F(ControlItems, ProductGroups) {
    controller.GetDataGruppe();
    ASSERT_TRUE(controller.Set_Gruppe);
    // Kept to compare with the set object after the second read at the end.
    Cls_SET_Gruppe* set = controller.Set_Gruppe.get();
    RecordSet* dx = controller.GetRstGruppe(D::I_LKR);
    ASSERT_NE(dx, nullptr);
    // All six rows stay, unlike the series list of the same table, where neighbouring repeats
    // collapse to three.
    EXPECT_EQ(dx->recordCount(), 6);
    EXPECT_EQ(dx->position(), 0);
    // A Null fin class is stored empty.
    dx->setFilter("Id = 2");
    EXPECT_EQ(dx->value("la_id").toString(), "");
    EXPECT_FALSE(dx->isNull("la_id"));
    EXPECT_DOUBLE_EQ(dx->value("tl_min").toDouble(), -30.0);
    dx->clearFilter();
    // Condensers: no fin class, rows in series order.
    RecordSet* alv = controller.GetRstGruppe(D::I_VFL);
    ASSERT_NE(alv, nullptr);
    alv->moveFirst();
    EXPECT_EQ(alv->value("Bez_Id").toString(), "CQH");
    // The condenser table has no la_id column; the field exists all the same and is empty, so
    // callers can treat the lines alike.
    EXPECT_EQ(alv->value("La_Id").toString(), "");
    // Each line reads its own table, air coolers with their fin class.
    const struct {
        int16_t line;
        const char* series;
        const char* finClass;
    } lines[] = {{D::I_LKS, "QXIG", "B"}, {D::I_LKP, "JXN", "A"}, {D::I_RKL, "GQV", ""}};
    for (const auto& l : lines) {
        RecordSet* groups = controller.GetRstGruppe(l.line);
        ASSERT_NE(groups, nullptr) << l.line;
        // One row per table, each with a different series, so a line reading the wrong table is
        // noticed.
        ASSERT_EQ(groups->recordCount(), 1) << l.line;
        groups->moveFirst();
        EXPECT_EQ(groups->value("Bez_Id").toString(), l.series) << l.line;
        EXPECT_EQ(groups->value("La_Id").toString(), l.finClass) << l.line;
    }
    EXPECT_EQ(controller.GetRstGruppe(5), nullptr);
    // Reading again refills the same set object.
    controller.GetDataGruppe();
    EXPECT_EQ(controller.Set_Gruppe.get(), set);
}

TEST_F(ControlItems, EmptyGroupTableFailsTheRead) {
    // The facade from SetUp is released before the script changes the product file, and a new one
    // is opened on the result.
    m_persistent.reset();
    makeProduct("DELETE FROM VELGO_LV_SRK_GRUPPE;");
    open(&controller);
    // The controller still has the address of the released facade, so it must be given the new one
    // before the read.
    controller.AppPersistent = m_persistent.get();
    // One empty group table is enough to fail the read, though the other four have rows.
    EXPECT_THROW(controller.GetDataGruppe(), SqlError);
}

// Traces the catalogue through the filters: of six units, "JX 40-2 E" drops out for its defrost
// and "JXN 90-2" for release level 20, which is not below 10. Four remain.
TEST_F(ControlItems, TypeList) {
    RecordSet list;
    // "jx" on the pump-circulation line lists both codes; defrost "NEIN" in any case;
    // release level below the destination id only; an empty designation gives an empty line.
    m_persistent->GetDataListGeraeteAuswahl(list, "jx", "A','B','K','L", -1, false, D::I_LKP, 10);
    // The air coolers' list also gives each unit's fin class.
    ASSERT_EQ(list.fieldCount(), 2);
    EXPECT_EQ(list.field(1).name, "la_id");
    QStringList names, fins;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        names.append(list.value("typ").toString());
        fins.append(list.value("la_id").toString());
    }
    // Sorted by designation, which puts the empty one first; the fin classes below follow the same
    // row order.
    EXPECT_EQ(names, (QStringList{"", "JX 40-2", "JX 63-4", "JXN 40-2"}));
    EXPECT_EQ(fins, (QStringList{"L", "A", "K", "B"}));

    m_persistent->GetDataListGeraeteAuswahl(list, "JX", "A','B','K','L", 2, false, D::I_LKP, 10);
    // The list is refilled, not added to. "JX 63-4" has article P3 with 4 fans; the others use P1
    // or P2 with 2.
    EXPECT_EQ(list.recordCount(), 3); // the four-fan unit drops out

    m_persistent->GetDataListGeraeteAuswahl(list, "JX", "A", -1, true, D::I_LKP, 10);
    list.moveFirst();
    ASSERT_EQ(list.recordCount(), 1);
    // With defrost on, only the unit marked JA is left; "JX 40-2" has the same fin class and
    // article but is marked NEIN.
    EXPECT_EQ(list.value("Typ").toString(), "JX 40-2 E");

    m_persistent->GetDataListGeraeteAuswahl(list, "JXN", "B", -1, false, D::I_LKP, 25);
    EXPECT_EQ(list.recordCount(), 2); // release level 20 is below 25
}

} // namespace
