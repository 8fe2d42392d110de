// The controller's search hand-off with a fake window and a fake rating engine: the result
// cheapest first without the placeholder row, the "no unit fits" messages, type searches and
// the calls of the variants dialogs.

#include "ControlerFakes.h"

#include "MessageBoxRecorder.h"
#include "model/UnitsTestSupport.h"

#include "core/BusyGuard.h"
#include "core/Components.h"
#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <tuple>

namespace {

using D = Cls_Definitions;

// Tests put the set a search is to deliver into nextSet and may hang a function into rate that
// changes this set while it is rated. The requests and ratings lists then show what reached the
// query and the rating, and log shows what the window's column model was told.
class ControlerSearch : public ControlerFixture {
protected:
    // Leads to the controller method of the line; I_VFL has no case of its own and takes the
    // default branch. An empty s_Var is a search for the window, a text in it is the call of a
    // variants dialog, which gets its set back while the window keeps its result.
    std::shared_ptr<Cls_ResultSet> searchLine(int16_t line, const QString& s_Var = {}) {
        const QueryText select("SELECT *"), from("FROM velgo_lk_dx"), where("WHERE 1=1");
        switch (line) {
        case D::I_LKR:
            return controller->GetDataVor(select, from, where, 1.0, 0, QVariant(), false, s_Var);
        case D::I_LKS:
            return controller->GetDataVorLks(select, from, where, 1.0, 0, false, s_Var);
        case D::I_LKP:
            return controller->GetDataVorplk(select, from, where, 1.0, 0, false, s_Var);
        case D::I_RKL:
            return controller->GetDataVorSrk(select, from, where, 1.0, 0, false, s_Var);
        default:
            return controller->GetDataVorAlv(select, from, where, 1.0, 0, QVariant(), false, s_Var);
        }
    }

    /// Designations the window's grid shows, top to bottom.
    static QStringList gridTypes(FakeWindow& window) {
        QStringList out;
        QAbstractItemModel* model = window.grid->model();
        // A grid without a model counts as an empty list, so the tests can ask for the rows after
        // a search that left nothing to show.
        if (model == nullptr) return out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data().toString();
        return out;
    }

    /// Three units (one without a price) and, for the lines that have it, the placeholder.
    void queryFinds(int16_t line) {
        // The set is told whether its line has the placeholder, and the same condition decides
        // below whether that row is added; the two must agree.
        nextSet = std::make_shared<FakeSet>(line != D::I_VFL);
        nextSet->add("QX 41", 4.1, 2300);
        nextSet->add("QX 31", 3.1, 1800);
        // The missing price sorts before the real ones, so the expected order is QX 51 (none), QX
        // 31 (1800), QX 41 (2300). The rows are added in a different order, so an unsorted result
        // is noticed.
        nextSet->add("QX 51", 5.2, std::nullopt);
        if (line != D::I_VFL) nextSet->addEmpty();
    }
};

TEST_F(ControlerSearch, ResultIsCheapestFirstWithoutThePlaceholderRow) {
    for (int16_t line : {D::I_LKS, D::I_LKP, D::I_LKR, D::I_RKL, D::I_VFL}) {
        SCOPED_TRACE(line);
        FakeWindow& window = open(line);
        queryFinds(line);
        log->clear();
        auto set = searchLine(line);
        // The controller returns the very set it was given and sorts and trims it in place, which
        // is why nextSet can be checked below in place of the returned pointer.
        ASSERT_EQ(set, nextSet);
        EXPECT_EQ(window.getData(), set);
        // The unit without a price stays: only the row without a designation goes.
        EXPECT_EQ(nextSet->types(), QStringList({"QX 51", "QX 31", "QX 41"}));
        EXPECT_EQ(gridTypes(window), QStringList({"QX 51", "QX 31", "QX 41"}));
        EXPECT_TRUE(window.grid->isVisibleTo(&window));
        EXPECT_EQ(window.grid->currentIndex().row(), 0);
        const QString model = QStringLiteral("model %1 ").arg(line);
        QStringList formatting = {model + "gridsettings", model + "formatGrid"};
        // The condensers' column count has to be set before the grid is laid out, hence at the
        // front of the expected calls; the other lines log no such call.
        if (line == D::I_VFL) formatting.prepend(model + "ColCount 4");
        EXPECT_EQ(*log, formatting);
        ASSERT_FALSE(ratings.empty());
        // The list also collects the ratings of the earlier passes of this loop, so the last entry
        // is the one that belongs to this line.
        EXPECT_EQ(ratings.back().first, line);
    }
}

TEST_F(ControlerSearch, DryCoolerHeadersAreThreeLinesHigh) {
    FakeWindow& window = open(D::I_RKL);
    queryFinds(D::I_RKL);
    searchLine(D::I_RKL);
    // Measured against the header's own font, so the check holds with whatever font the test
    // machine uses.
    EXPECT_GE(window.grid->horizontalHeader()->height(),
              3 * window.grid->horizontalHeader()->fontMetrics().lineSpacing());
}

// Searches twice per case: first with units found, then with all of them removed by the rating.
// Without the first search the checks that grid and data are cleared would pass on a window that
// never held anything.
TEST_F(ControlerSearch, NoUnitFitsChoosesItsMessage) {
    struct Case {
        int16_t line;
        int16_t refrigerant;
        bool allRemovedByCapacity;
        int16_t message;
    };
    // Refrigerant 744 leads to message 3334 on I_LKR alone, whatever the capacity flag says.
    // Otherwise the flag decides: true gives 1947, false gives 1971. So I_LKS with 744 and true
    // still expects 1947, and I_LKR with 404 and false expects 1971.
    const Case cases[] = {
        {D::I_LKR, 744, true, 3334},  {D::I_LKR, 744, false, 3334}, {D::I_LKR, 404, true, 1947},
        {D::I_LKR, 404, false, 1971}, {D::I_LKS, 744, true, 1947},  {D::I_LKS, 744, false, 1971},
        {D::I_LKP, 744, false, 1971}, {D::I_RKL, 744, true, 1947},  {D::I_VFL, 744, true, 1947},
        {D::I_VFL, 0, false, 1971},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("line %1 refrigerant %2").arg(c.line).arg(c.refrigerant).toStdString());
        FakeWindow& window = open(c.line);
        // A previous search that found units.
        queryFinds(c.line);
        searchLine(c.line);
        ASSERT_TRUE(window.getData());

        controller->UserData().Kaeltemittel = c.refrigerant;
        queryFinds(c.line);
        // Stands in for a rating that rejects all units: rows with a designation go, the
        // placeholder stays. For I_VFL, which has none, the set ends up with no rows at all, and
        // both states must count as nothing found. The loop counts on deleteCurrent not stepping
        // to the next row by itself.
        rate = [&](Cls_ResultSet& set) {
            RecordSet& items = set.Items();
            for (items.moveFirst(); !items.eof(); items.moveNext())
                if (!items.isBlank("typ")) items.deleteCurrent();
            set.b_AllRecDeleteByPower = c.allRemovedByCapacity;
        };
        // Created after the first search, so the one box counted below is that of the failed
        // search.
        MessageBoxRecorder boxes;
        const int enabledBefore = window.searchCommandEnabled;
        searchLine(c.line);
        // Taken out before the first ASSERT can leave the test, and before the next pass, whose
        // first search has to find its units again.
        rate = nullptr;
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, controller->LoadString(c.message));
        EXPECT_EQ(boxes.boxes[0].style, 48);
        // A count, not a state: the failed search must enable the search command exactly once
        // more, so that the user can change the input and search again.
        EXPECT_EQ(window.searchCommandEnabled, enabledBefore + 1);
        EXPECT_FALSE(window.grid->isVisibleTo(&window));
        // Nothing of the previous result is left to make a document from.
        EXPECT_FALSE(window.getData());
        EXPECT_TRUE(gridTypes(window).isEmpty());
        if (c.line == D::I_VFL) {
            EXPECT_EQ(window.panel->labelsVisible, std::optional<bool>(false));
        }
    }
}

// A profi search whose units the user's limits removed says which limit did it, with the value
// the rating applied (the sound limit with its tolerance added: a limit of 71 dB(A) lets a
// 74 dB(A) unit through with 3 dB(A) tolerance); it used to say "A type for the required capacity
// isn't available". The rating holds air flow and throw in SI; the message names them in the
// units the user typed them in (12000 m³/h are 7063 cfm, 11 m are 36 ft).
TEST_F(ControlerSearch, UnitsRemovedByTheUsersLimitsAreNamedWithTheLimit) {
    // The three numbers are the units each limit removed. A count of 0 leaves its line out, and
    // the lines come in the order sound, air flow, throw: 2, 1, 0 gives a sound line and an air
    // flow line and nothing about the throw.
    const struct {
        int16_t language;
        int16_t system;
        int16_t soundMode; // 0 LWA, 1 LpA
        int sound, airFlow, throwDistance;
        const char* expected;
    } cases[] = {
        {D::I_Sp_E, 1, 0, 3, 0, 0,
         "No unit meets your limits; these were removed:\n"
         "3 unit(s) by the sound limit LWA: limit 71 dB(A) plus tolerance 3 dB(A) = 74 dB(A)"},
        {D::I_Sp_D, 1, 1, 2, 1, 0,
         "Kein Gerät erfüllt Ihre Vorgaben; entfernt wurden:\n"
         "2 Gerät(e) durch die Schallgrenze LpA: Grenzwert 45,5 dB(A) zuzüglich Toleranz 3 dB(A) = 48,5 "
         "dB(A)\n"
         "1 Gerät(e) durch den Mindest-Luftstrom 12000 m³/h"},
        {D::I_Sp_E, 1, 0, 0, 0, 4,
         "No unit meets your limits; these were removed:\n4 unit(s) by the minimum throw 11 m"},
        // The sound levels are the same in either system.
        {D::I_Sp_E, 2, 0, 3, 1, 4,
         "No unit meets your limits; these were removed:\n"
         "3 unit(s) by the sound limit LWA: limit 71 dB(A) plus tolerance 3 dB(A) = 74 dB(A)\n"
         "1 unit(s) by the minimum air flow 7062.936 cfm\n"
         "4 unit(s) by the minimum throw 36.08924 ft"},
    };
    // The factor leads from SI to the second system: 12000 * 0.588578 = 7062.936 cfm and 11 *
    // 3.28084 = 36.08924 ft. The rows of system 1 carry the same factor, yet there the value must
    // appear unchanged, as 12000 m³/h.
    controller->Envirement().setRstUnitData(makeUnitRows({{1, 3, "m", 3.28084, 0, "0", 1},
                                                          {2, 3, "ft", 3.28084, 0, "0", 1},
                                                          {1, 6, "m³/h", 0.588578, 0, "0", 1},
                                                          {2, 6, "cfm", 0.588578, 0, "0", 1}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        controller->Envirement().setUnitsystemID(c.system);
        FakeWindow& window = open(D::I_LKR);
        controller->i_spracheflag = c.language;
        // The separators are set along with the language, as the test changes i_spracheflag
        // directly. The German case needs the comma twice: to read the typed "45,5" and to write
        // 48,5.
        controller->s_SepDec = c.language == D::I_Sp_D ? "," : ".";
        controller->s_SepThou = c.language == D::I_Sp_D ? "." : ",";
        Cls_UserDataFilter& f = controller->UserData();
        f.Kaeltemittel = 404;
        f.setModLpaLwa(c.soundMode);
        f.setSchallOben(3);
        // Counted from 0, position 1 holds the air flow, 3 the LWA limit, 5 the LpA limit and 6
        // the throw. The limit of the sound mode not in use stays null, so a message that took the
        // wrong position would have no value to show. The LpA limit is text, as typed; the LWA
        // limit is a number.
        f.GeraeteDaten = QVariantList{0, 12000,
                                      0, c.soundMode == 0 ? QVariant(71) : QVariant(),
                                      5, c.soundMode == 1 ? QVariant("45,5") : QVariant(),
                                      11};
        queryFinds(D::I_LKR);
        rate = [&](Cls_ResultSet& set) {
            RecordSet& items = set.Items();
            for (items.moveFirst(); !items.eof(); items.moveNext())
                if (!items.isBlank("typ")) items.deleteCurrent();
            // With capacity ruled out as the cause, the counts set below are what explains the
            // empty result.
            set.b_AllRecDeleteByPower = false;
            set.i_LimitRemovals[Cls_ResultSet::kRemovedBySound] = c.sound;
            set.i_LimitRemovals[Cls_ResultSet::kRemovedByAirFlow] = c.airFlow;
            set.i_LimitRemovals[Cls_ResultSet::kRemovedByThrow] = c.throwDistance;
        };
        MessageBoxRecorder boxes;
        searchLine(D::I_LKR);
        rate = nullptr;
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.expected);
        EXPECT_EQ(boxes.boxes[0].style, 48);
        EXPECT_FALSE(window.getData());
    }
}

// Units the catalogue query's own limits removed are named by the limit, counted on the product
// connection without it (this controller has no unit texts: the values stand alone). Units of
// 1 fan 750 mm wide, of 2 fans 1250 mm wide but only 350 mm deep (the others 500 mm), of 3 fans
// 1750 mm wide, two each.
class ControlerQueryLimits : public ControlerSearch {
protected:
    void SetUp() override {
        ControlerSearch::SetUp();
        // Registered under the name of the product connection, because the controller counts the
        // units there itself, past the fake that delivers the search result. The in-memory
        // database lasts as long as this connection is open, so it stays open for the whole test.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", frimo::kConnProdukt);
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE u (typ TEXT, fans INTEGER, width REAL, depth REAL)"));
        ASSERT_TRUE(q.exec("INSERT INTO u VALUES ('A1', 1, 750, 500), ('A2', 1, 750, 500), "
                           "('B1', 2, 1250, 350), ('B2', 2, 1250, 350), ('C1', 3, 1750, 500), "
                           "('C2', 3, 1750, 500)"));
    }
    void TearDown() override {
        // Closed through a temporary object, and false keeps Qt from opening it anew. No
        // QSqlDatabase object may still refer to the connection when it is removed; the name is
        // then free for the next test's SetUp.
        QSqlDatabase::database(frimo::kConnProdukt, false).close();
        QSqlDatabase::removeDatabase(frimo::kConnProdukt);
        ControlerSearch::TearDown();
    }
    /// A search over u with the limits marked as a product query marks them; the rating gets
    /// nothing, as the query found nothing.
    QString searchWith(const std::vector<std::tuple<QueryLimit, const char*, double>>& limits) {
        // The condition typ<>X is true for all six units; it gives the WHERE a first part even
        // when a case has no limits.
        QueryText where("WHERE typ<>");
        where.appendValue(QStringLiteral("X")).append(" and ");
        for (const auto& [limit, condition, value] : limits) {
            // Each marked part brings its own " and ", so a part can be left out for counting and
            // the rest still joins up. With a fan limit of 4 the text is "WHERE typ<>? and fans>=?
            // and ", and chop(5) below removes the last " and ".
            QueryText part(QString::fromLatin1(condition));
            part.appendValue(value).append(" and ");
            where.appendMarked(int(limit), part);
        }
        where.chop(5);
        nextSet = std::make_shared<FakeSet>();
        nextSet->addEmpty();
        MessageBoxRecorder boxes;
        controller->GetDataVor(QueryText("SELECT typ"), QueryText("FROM u"), where, 1.0, 0, QVariant(), false,
                               {});
        EXPECT_EQ(boxes.boxes.size(), 1);
        // Without a box, value(0) gives a default one with an empty text: the test reports the
        // failed expectations instead of reading past the end.
        return boxes.boxes.value(0).text;
    }
};

TEST_F(ControlerQueryLimits, TheLimitsThatRemovedEveryUnitAreNamed) {
    open(D::I_LKR);
    controller->i_spracheflag = D::I_Sp_E;
    controller->UserData().Kaeltemittel = 404;
    const auto fans = std::make_tuple(QueryLimit::FanCount, "fans>=", 0.0);
    const auto width = std::make_tuple(QueryLimit::Width, "width<=", 0.0);
    const auto depth = std::make_tuple(QueryLimit::Depth, "depth<=", 0.0);
    // Takes the tuple by value, so the template with its 0.0 stays as it is and can serve several
    // cases.
    const auto with = [](std::tuple<QueryLimit, const char*, double> t, double v) {
        std::get<2>(t) = v;
        return t;
    };
    // A limit's number is the units that come back when it is left out. For fans>=2 with
    // width<=1000, leaving out the fans gives A1 and A2 (2), leaving out the width gives the B and
    // C units (4). Where no single omission brings any back, the limits are counted alone: fans>=3
    // keeps C, width<=1000 keeps A, depth<=400 keeps B, so each removes four of six. If a limit
    // removes nothing even alone, the general message 1971 remains.
    const struct {
        const char* name;
        std::vector<std::tuple<QueryLimit, const char*, double>> limits;
        std::string expected;
    } cases[] = {
        {"one limit",
         {with(fans, 4)},
         "No unit meets your limits; these were removed:\n6 unit(s) by the minimum number of fans 4"},
        {"two limits, each leaving units alone",
         {with(fans, 2), with(width, 1000)},
         "No unit meets your limits; these were removed:\n"
         "2 unit(s) by the minimum number of fans 2\n4 unit(s) by the maximum width 1000"},
        {"one of two limits removing all alone",
         {with(fans, 4), with(width, 5000)},
         "No unit meets your limits; these were removed:\n6 unit(s) by the minimum number of fans 4"},
        // Any two of them leave nothing: only all three together are the cause.
        {"three limits removing the units only together",
         {with(fans, 3), with(width, 1000), with(depth, 400)},
         "No unit meets all your limits together; each limit alone removes:\n"
         "4 unit(s) by the minimum number of fans 3\n"
         "4 unit(s) by the maximum width 1000\n"
         "4 unit(s) by the maximum depth 400"},
        {"a limit no unit fails", {with(width, 5000)}, controller->LoadString(1971).toStdString()},
        {"no limit", {}, controller->LoadString(1971).toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchWith(c.limits).toStdString(), c.expected);
    }
}

// The query holds its limits in SI; the message names each in the units on the screen, with
// the unit's word.
TEST_F(ControlerQueryLimits, TheLimitsAreNamedInTheUsersUnits) {
    open(D::I_LKR);
    controller->i_spracheflag = D::I_Sp_E;
    controller->UserData().Kaeltemittel = 404;
    // Gives the width a unit word and a factor: 1000 * 0.0393701 = 39.3701 in. The number of fans
    // has no unit and reads 2 in both systems.
    controller->Envirement().setRstUnitData(
        makeUnitRows({{1, 2, "mm", 0.0393701, 0, "0", 1}, {2, 2, "in", 0.0393701, 0, "0.0", 1}}));
    const struct {
        int16_t system;
        const char* expected;
    } cases[] = {
        {1, "No unit meets your limits; these were removed:\n"
            "2 unit(s) by the minimum number of fans 2\n4 unit(s) by the maximum width 1000 mm"},
        {2, "No unit meets your limits; these were removed:\n"
            "2 unit(s) by the minimum number of fans 2\n4 unit(s) by the maximum width 39.3701 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        controller->Envirement().setUnitsystemID(c.system);
        // The condition compares with 1000 in both systems: the choice of units changes the
        // wording and must not change the counts 2 and 4.
        EXPECT_EQ(searchWith({{QueryLimit::FanCount, "fans>=", 2.0}, {QueryLimit::Width, "width<=", 1000.0}})
                      .toStdString(),
                  c.expected);
    }
}

TEST_F(ControlerSearch, R744MessageNamesTheSalesTelephone) {
    open(D::I_LKR);
    controller->GetEnvt().setVerkaufTelefon("+49 123 4567");
    // I_LKR with 744 is the combination that leads to message 3334, the one with the telephone
    // number. The checks look for the two parts that matter and leave the rest of the wording
    // free.
    controller->UserData().Kaeltemittel = 744;
    nextSet = std::make_shared<FakeSet>();
    nextSet->addEmpty();
    MessageBoxRecorder boxes;
    searchLine(D::I_LKR);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("R744")) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("(Tel. +49 123 4567)")) << boxes.boxes[0].text.toStdString();
}

TEST_F(ControlerSearch, TheHourglassIsGoneBeforeTheMessage) {
    FakeWindow& window = open(D::I_LKR);
    nextSet = std::make_shared<FakeSet>();
    nextSet->addEmpty();
    // Starts as true, so the test also fails if no message comes at all.
    bool drawingSuspendedDuringBox = true;
    MessageBoxRecorder boxes;
    // Takes the place of the recorder's presenter to look at the window at the moment the box
    // would show. The previous presenter is returned and put back below, before the recorder
    // itself goes out of scope.
    frimo::MessageBoxPresenter recorder = frimo::setMessageBoxPresenter([&](const frimo::MessageBoxRequest&) {
        drawingSuspendedDuringBox = !window.updatesEnabled() || BusyGuard::activeCount() > 0;
        return int32_t(frimo::kMsgOk);
    });
    {
        // The guard is still alive when the message comes, since it ends with this block and the
        // message is shown inside searchLine. The search therefore has to lift the busy state
        // itself, although its caller still holds it.
        BusyGuard busy(&window);
        searchLine(D::I_LKR);
    }
    frimo::setMessageBoxPresenter(recorder);
    EXPECT_FALSE(drawingSuspendedDuringBox);
}

TEST_F(ControlerSearch, TypeSearchWritesTheCapacityBack) {
    for (int16_t line : {D::I_LKR, D::I_LKS, D::I_VFL}) {
        SCOPED_TRACE(line);
        FakeWindow& window = open(line);
        Cls_UserDataFilter& filter = controller->UserData();
        Cls_UserDataFilter::SearchFlagsGuard flags(filter);
        filter.b_NoCheckQ = true;
        filter.b_TypAuswahlAlv = true;
        nextSet = std::make_shared<FakeSet>(line != D::I_VFL);
        // More than two decimals on purpose: the panel must get 4.13, rounded from 4.1267.
        nextSet->add("QX 41", 4.1267, 2300);
        if (line != D::I_VFL) nextSet->addEmpty();
        searchLine(line);
        EXPECT_EQ(window.panel->leistung, std::optional<double>(4.13));
        RecordSet& items = nextSet->Items();
        items.moveFirst();
        if (line == D::I_LKR)
            EXPECT_DOUBLE_EQ(items.value("DT1_TD").toDouble(), 8.0);
        else
            EXPECT_TRUE(items.isNull("DT1_TD"));
        if (line == D::I_VFL) {
            // The condensers keep the capacity twice: rounded, as the panel shows it, and with
            // full precision under index 1. Rounding the second one too would lose the 4.1267
            // checked here.
            EXPECT_DOUBLE_EQ(filter.Kaelteleistung, 4.13);
            EXPECT_DOUBLE_EQ(filter.getKaelteleistungAlv(1).toDouble(), 4.1267);
        }
    }
}

TEST_F(ControlerSearch, VariantsDialogCallLeavesTheWindowsResult) {
    for (int16_t line : {D::I_LKR, D::I_LKS, D::I_VFL}) {
        SCOPED_TRACE(line);
        FakeWindow& window = open(line);
        queryFinds(line);
        const auto searched = searchLine(line);

        nextSet = std::make_shared<FakeSet>(line != D::I_VFL);
        nextSet->add("QX 41", 4.1, 2300);
        if (line != D::I_VFL) nextSet->addEmpty();
        MessageBoxRecorder boxes;
        // Any text marks the call as one from a dialog; the "x" further down works the same way,
        // so the wording carries no meaning.
        const auto oneUnit = searchLine(line, "Aufruf aus dem Variantendialog");
        EXPECT_EQ(nextSet->types(), QStringList({"QX 41"}));
        // The dialog's set has been trimmed like a search result, its placeholder gone, but the
        // window still holds the earlier set and shows its three rows.
        EXPECT_EQ(window.getData(), searched);
        EXPECT_EQ(gridTypes(window), QStringList({"QX 51", "QX 31", "QX 41"}));
        EXPECT_TRUE(boxes.boxes.isEmpty());

        // A dialog query that found nothing: an empty set and no message.
        nextSet = std::make_shared<FakeSet>(line != D::I_VFL);
        if (line != D::I_VFL) nextSet->addEmpty();
        EXPECT_EQ(searchLine(line, "x")->Items().recordCount(), 0);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

// Follows the arguments down: the query parts arrive joined by single blanks, the last argument as
// b_LetLagerEmpty, and the calculation id 1 in the rating's pair next to the line.
TEST_F(ControlerSearch, QueryPartsAndCalculationIdReachTheLayersBelow) {
    open(D::I_LKR);
    queryFinds(D::I_LKR);
    QueryText where("WHERE typ = ");
    where.appendValue("QX 41'; DROP TABLE x");
    controller->GetDataVor(QueryText("SELECT *"), QueryText("FROM t"), where, 0.9, 1, QVariant(), true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].deviceType, D::I_LKR);
    EXPECT_EQ(requests[0].query().text(), "SELECT * FROM t WHERE typ = ?");
    // The quote and the SQL behind it stay one bound value, while the statement text holds just a
    // question mark. Writing the value into the text would let a designation with a quote change
    // the statement.
    EXPECT_EQ(requests[0].query().values(), QVariantList({"QX 41'; DROP TABLE x"}));
    EXPECT_TRUE(requests[0].b_LetLagerEmpty);
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0], std::make_pair(int16_t(D::I_LKR), int16_t(1)));
}

// Runs without opening a window: rating a set again needs neither window nor query, so requests
// stays empty. The pairs are line and calculation id in the order of the three calls.
TEST_F(ControlerSearch, RatingAgainPassesCalculationIdZeroAndTouchesNothingElse) {
    FakeSet set;
    set.add("QX 41", 4.1, 100);
    controller->GetDataDllLks(set);
    controller->GetDataDllplk(set);
    controller->GetDataDllsrk(set);
    const std::vector<std::pair<int16_t, int16_t>> expected = {{0, 0}, {1, 0}, {3, 0}};
    EXPECT_EQ(ratings, expected);
    EXPECT_TRUE(requests.empty());
}

// The set is empty, which in a normal search would bring a message and clear the window. Here it
// comes back as it is, without a message, and the window receives no data.
TEST_F(ControlerSearch, CondenserSetWithoutFinishing) {
    open(D::I_VFL);
    nextSet = std::make_shared<FakeSet>(false);
    MessageBoxRecorder boxes;
    auto set = controller->GetDataRepAlv(QueryText("SELECT *"), QueryText("FROM t"), QueryText(""), 1.0, 0,
                                         QVariant(), false);
    EXPECT_EQ(set, nextSet);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(windows[D::I_VFL]->getData());
}

TEST_F(ControlerSearch, PumpRefrigerantListComesFromThePumpLine) {
    // The lists start with old values, so a call that returns false but has already cleared or
    // filled something would be noticed.
    QVector<int16_t> ids{99}, konzMin, konzMax;
    QStringList names{"alt"};
    // No line registered a list: nothing changes.
    EXPECT_FALSE(controller->GetPlkKaeltemittel(ids, names, konzMin, konzMax));
    EXPECT_EQ(names, QStringList{"alt"});

    // Another line's source that reports no media: if the controller asked this one instead of the
    // pump line, the call below would return false.
    frimo::components().mediumList[D::I_LKR] = [](MediumList&) { return false; };
    // The four lists run in parallel, one index per medium: index 0 is R404A with -1 for both
    // concentrations, index 1 is R717 with 0 to 100. They have to keep the same length and order.
    frimo::components().mediumList[D::I_LKP] = [](MediumList& list) {
        list.i_KaeltM = {2, 717};
        list.s_KaeltM = {"R404A", "R717"};
        list.i_KonzMin = {-1, 0};
        list.i_KonzMax = {-1, 100};
        return true;
    };
    ASSERT_TRUE(controller->GetPlkKaeltemittel(ids, names, konzMin, konzMax));
    // The old entry 99 is gone: the lists are replaced, not added to.
    EXPECT_EQ(ids, (QVector<int16_t>{2, 717}));
    EXPECT_EQ(names, (QStringList{"R404A", "R717"}));
    EXPECT_EQ(konzMin, (QVector<int16_t>{-1, 0}));
    EXPECT_EQ(konzMax, (QVector<int16_t>{-1, 100}));

    // A catalogue without pump media leaves the caller's lists as they were.
    frimo::components().mediumList[D::I_LKP] = [](MediumList&) { return false; };
    // Set back by hand, since the successful call above has overwritten the names.
    names = {"alt"};
    EXPECT_FALSE(controller->GetPlkKaeltemittel(ids, names, konzMin, konzMax));
    EXPECT_EQ(names, QStringList{"alt"});
}

} // namespace
