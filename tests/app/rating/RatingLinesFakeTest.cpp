// The brine, pump-circulation, dry-cooler and condenser passes against the recording fakes.

#include "FakeEngineFixture.h"
#include "FakeRecorder.h"
#include "RatingTestSupport.h"

#include "core/model/Cls_Definitions.h"
#include "rating/Cls_Calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
using D = Cls_Definitions;
using Mode = Cls_Calculator::CalcMode;

// The shared design point for the line tests. The rated lines are driven in the same order
// throughout: fill a TestResultSet with catalogue rows, call finish(), queue the library's answers
// in row order, run the pass, then read the columns, messages and recorded calls. Tests that loop
// over cases call SetUp() again in the body and rely on it for a fresh context, engine and
// recorder, since they compare whole message lists and call counts after each case.
class LinePass : public FakeEngineTest {
protected:
    void SetUp() override {
        // The base comes first because ctx, which the next line dereferences, is its business.
        // CondenserPass chains to this method in the same way.
        FakeEngineTest::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        // The value asked for, not a fixed quantity: with a capacity mode it is 100 kW, with a
        // flow mode the same field is the flow of 100 m³/h. The tables around 95 and 110 depend on
        // it.
        f.Kaelteleistung = 100;
        f.Lufteintritt = "25";
        f.VerdampfTemp = -5;
        f.sole = 10012;
        f.Konz = 30;
        f.TSoleEintritt = 40;
        f.TSoleAustritt = 35;
        // Percent above and, on the next line, percent below the value asked. Changing either one
        // moves the edges that the band tables spell out as 95 and 110. CondenserPass replaces
        // both with 10.
        f.setLeistungOben(10);
        f.setLeistungUnten(5);
        // The pressure drop limit that the status table meets exactly with a drop of 1.0 and
        // exceeds with 1.02.
        f.setDruckverlustMax(1);
        f.setSchallentf(3);
        // The sound limit test sets this to 0, together with a level of 75 in GeraeteDaten, before
        // it expects a removal by sound.
        f.setModLpaLwa(-1);
    }
    /// The condenser duty of one circuit the line tests share.
    static void oneCondenserCircuit(Cls_UserDataFilter& f) {
        // Each list below holds one entry to match this count. The duty of 100 equals
        // Kaelteleistung of the fixture and the air inlet is again 25, so the tables can feed the
        // condensers the same capacities as the other lines.
        f.KreislaufAnz = 1;
        f.setKaelteleistungAlv({100});
        f.setKaeltemittelAlv({404});
        f.setLufteintrittAlv({"25"});
        f.setTOH({-10});
        f.setVerfluessigerTemp({45});
        f.setHeissgasTemp({70});
    }
};

// Brine air coolers --------------------------------------------------------------------------
TEST(LksDispatch, ModeTableGivesEntryCodeArgumentsAndCircuitCount) {
    // One combination of modes and what getCalcModeLks makes of it. Either standard or nach is 0
    // in each case, because the main mode decides which of the two is looked at. The library entry
    // and the code go together: codes 0 and 1 belong to SLKQRH, codes 2 and 3 to SLKQDT1, and the
    // odd codes are those with the flow given.
    struct Case {
        int16_t modeCalc, standard, nach;
        int16_t entry, code;
        bool capacityGiven, xOptimum;
        float x;
    } cases[] = {
        {D::I_CalcStandard, D::I_CalcStandardQ, 0, D::I_USE_SLKQRH, 0, true, true, 4},
        {D::I_CalcStandard, D::I_CalcStandardV, 0, D::I_USE_SLKQRH, 1, false, true, 4},
        {D::I_CalcNach, 0, D::I_CalcNachQrTs2, D::I_USE_SLKQRH, 0, true, false, 6},
        {D::I_CalcNach, 0, D::I_CalcNachVrTs2, D::I_USE_SLKQRH, 1, false, false, 6},
        {D::I_CalcNach, 0, D::I_CalcNachQr, D::I_USE_SLKQDT1, 2, true, false, 6},
        {D::I_CalcNach, 0, D::I_CalcNachVr, D::I_USE_SLKQDT1, 3, false, false, 6},
        {D::I_CalcXAendern, D::I_CalcStandardQ, 0, D::I_USE_SLKQRH, 0, true, false, 4},
        {D::I_CalcXAendern, D::I_CalcStandardV, 0, D::I_USE_SLKQRH, 1, false, false, 4},
    };
    // The call passes true for the optimum and 4 for the circuit count. The two standard modes
    // hand both back, a recalculation answers false and the filter's 6, and a circuit change
    // answers false but keeps the 4.
    for (const Case& c : cases) {
        Cls_UserDataFilter f;
        // 12.5 is exact in binary, so the equality checks hold whether the value is carried as
        // float or as double.
        f.Kaelteleistung = 12.5;
        // Different from the 4 passed to the call, so that the x of the result tells which of the
        // two sources was taken.
        f.xNachrechnen = 6;
        f.ModeCalc = c.modeCalc;
        f.ModeCalcStandard = c.standard;
        f.ModeCalcNach = c.nach;
        // A fresh Mode for each case keeps values of one combination from filling in for those the
        // next one fails to set. The block after the loop tests just that carry-over on purpose.
        const Mode m = Cls_Calculator::getCalcModeLks(f, true, 4, Mode{});
        SCOPED_TRACE(testing::Message() << c.modeCalc << "/" << c.standard << "/" << c.nach);
        EXPECT_TRUE(m.handled);
        EXPECT_EQ(m.entry, c.entry);
        EXPECT_EQ(m.modeCode, c.code);
        // The one value of the filter lands in one of two arguments and the other is 0. For
        // I_CalcStandardV this means capacity 0 and flow 12.5, for I_CalcStandardQ the reverse.
        EXPECT_EQ(m.capacity, c.capacityGiven ? 12.5f : 0.0f);
        EXPECT_EQ(m.flow, c.capacityGiven ? 0.0 : 12.5);
        EXPECT_EQ(m.xOptimum, c.xOptimum);
        EXPECT_EQ(m.x, c.x);
    }
    // An unknown combination keeps the arguments of the row before.
    Cls_UserDataFilter f;
    // A main mode that does not occur in the table above. A caller can tell from handled alone
    // that the rest of the result is not an answer to its filter.
    f.ModeCalc = 7;
    Mode previous;
    previous.modeCode = 1;
    previous.flow = 3;
    const Mode m = Cls_Calculator::getCalcModeLks(f, true, 4, previous);
    EXPECT_FALSE(m.handled);
    EXPECT_EQ(m.modeCode, 1);
    EXPECT_EQ(m.flow, 3.0);
}

QVariantMap lksRow(const QString& typ, int xOptimum = 0, int anzDreh = 1) {
    // One catalogue row of a brine air cooler, keyed by column name. Tests overwrite single
    // entries to vary it. Series QZ with fin class A is what the group limits are matched on, and
    // Rohrsys is a text even though the library takes a number. X_OPTIMUM and anz_dreh are
    // parameters for the sake of the two-speed test.
    return {{"Typ", typ},
            {"Bez_Id", "QZ"},
            {"La_Id", "A"},
            {"Luftstrom", 5000.0},
            {"Wurf", 10.0},
            {"Flaeche", 20.0},
            {"Width", 1200},
            {"Height", 600},
            {"Depth", 500},
            {"La_Tat", 4.5},
            {"LI", 900},
            {"Pakete", 2},
            {"RL", 4},
            {"Rohrsys", "35"},
            {"RR", 12},
            {"TMat", 1},
            {"X", 4.0},
            {"X_OPTIMUM", xOptimum},
            {"anz_dreh", anzDreh},
            {"Lwa", 70}};
}

void scriptSlk(const char* entry, float qo, float xopt = 0, int16_t status = 0, bool ok = true) {
    // The braces zero the whole record, so a field that a test does not set reads as 0 and not as
    // leftover memory.
    SlkAusgabe out{};
    out.Qo = qo;
    // The flow repeats the capacity, so one scripted answer has the same position in the band
    // whether the pass compares the capacity or the flow.
    out.VC = qo;
    out.Xopt = xopt;
    fakeRecorderScript(entry, &out, sizeof out, status, ok);
}

TEST_F(LinePass, BrineReRatingComputesTheOutletTemperatureThroughSlkqdt1) {
    // Recalculation with the flow given is the last I_CalcNach row of the mode table, which leads
    // to SLKQDT1 with code 3. The answer is therefore queued under that name, and SLKQRH must not
    // be called at all.
    ctx->filter.ModeCalc = D::I_CalcNach;
    ctx->filter.ModeCalcNach = D::I_CalcNachVr;
    ctx->filter.xNachrechnen = 6;
    ctx->filter.b_NoCheckQ = true;
    TestResultSet set(variantFields(lksFields()));
    set.addRow(lksRow("U1"));
    set.finish();
    scriptSlk("SLKQDT1", 100, 6);
    engine->GetDataDllLks(set, 0);
    ASSERT_EQ(fakeRecorderCalls("SLKQDT1"), 1);
    EXPECT_EQ(fakeRecorderCalls("SLKQRH"), 0);
    // One slot more than the eleven scalars expected, so that a twelfth argument would show up in
    // the returned count. The count is asserted because the checks below read single positions.
    double s[12] = {};
    ASSERT_EQ(fakeRecorderScalars("SLKQDT1", 0, s, 12), 11);
    // The filter holds 10012 in sole, so the code is not passed on as it stands: the library
    // receives 12.
    EXPECT_EQ(s[0], 12);   // brine index
    EXPECT_EQ(s[2], 3);    // mode code
    // getCalcModeLks returns capacity 0 for this mode, yet the library call still carries the
    // filter's 100. Passing the mode's capacity straight through would break this.
    EXPECT_EQ(s[7], 100);  // capacity argument even with the flow given
    EXPECT_EQ(s[10], 100); // flow
    SlkEingabe in{};
    fakeRecorderRecord("SLKQDT1", 0, 0, &in, sizeof in);
    // The 6 of xNachrechnen replaces the 4 of the catalogue row. With the count prescribed like
    // this, XOpt is 0, whereas a row whose optimum is searched gets -1.
    EXPECT_EQ(in.X, 6.0f);
    EXPECT_EQ(in.XOpt, 0);
    EXPECT_EQ(in.TubeType, 0);
    EXPECT_EQ(in.Rohrsys, 35);
}

TEST_F(LinePass, BrineRowsAreHeldAgainstTheGroupOfTheirOwnSeriesAndFinClass) {
    // Units of several groups in turn, at 25 °C air inlet: each row meets the limits of its own
    // series (QXIG counts as QXI, WJIG as WJ) and fin class (any case), whatever the row before met;
    // a row without a group passes. Codes held as numbers are read as their texts, both at once.
    ctx->groups[D::I_LKS] =
        groupSet({{"QXI", "A", -30, 30}, {"WJ", "B", -10, 20}, {"WJ", "A", -30, 30}, {"12", "3", -10, 20}});
    // At 25 °C the groups QXI/A and WJ/A (-30 to 30) admit a row, WJ/B and 12/3 (-10 to 20) do
    // not. U4 and U11 find no group and stay. U12 swaps the two codes of U10, so it stays as well
    // unless series and fin class are mixed up. Seven of the twelve rows remain.
    const struct {
        const char* typ;
        QVariant series;
        QVariant fin;
        bool stays;
    } rows[] = {{"U1", "QXIG", "A", true}, {"U2", "WJIG", "B", false}, {"U3", "QXI", "A", true},
                {"U4", "QXI", "B", true},  {"U5", "WJ", "B", false},   {"U6", "WJ", "b", false},
                {"U7", "QXI", "a", true},  {"U8", "WJ", "A", true},    {"U9", "WJ", "B", false},
                {"U10", 12, 3, false},     {"U11", 12, 4, true},       {"U12", 3, 12, true}};
    TestResultSet set(variantFields(lksFields()));
    QVariantList kept;
    for (const auto& r : rows) {
        QVariantMap row = lksRow(QString::fromLatin1(r.typ));
        row[QStringLiteral("Bez_Id")] = r.series;
        row[QStringLiteral("La_Id")] = r.fin;
        set.addRow(row);
        if (r.stays) {
            kept << QString::fromLatin1(r.typ);
            // An answer is queued just for the rows that are to be rated. A row outside its group
            // never reaches the library, so an answer for it would be taken by a later row.
            scriptSlk("SLKQRH", 100);
        }
    }
    set.finish();
    engine->GetDataDllLks(set, 0);
    // Compared before the placeholder is appended, because that last row causes no call.
    EXPECT_EQ(fakeRecorderCalls("SLKQRH"), kept.size());
    kept << QVariant(); // the placeholder row the query leaves last
    EXPECT_EQ(set.column("Typ"), kept);
}

TEST_F(LinePass, BrineTubeSystemsHeldAsTextAreReadRowByRow) {
    // A tube system is a text field: a text repeated over rows, then another, one with a blank
    // around it, and back again each give their own number to the library.
    const struct {
        // The third and fourth rows differ as texts but mean the same number. The last two start
        // with the same characters, so a comparison of text beginnings would give 12 for 120.
        const char* text;
        int16_t tubes;
    } rows[] = {{"35", 35}, {"35", 35}, {"22", 22}, {" 22", 22}, {"35", 35}, {"12", 12}, {"120", 120}};
    TestResultSet set(variantFields(lksFields()));
    int unit = 0;
    for (const auto& r : rows) {
        QVariantMap row = lksRow(QStringLiteral("U%1").arg(++unit));
        row[QStringLiteral("Rohrsys")] = QString::fromLatin1(r.text);
        set.addRow(row);
        scriptSlk("SLKQRH", 100);
    }
    set.finish();
    engine->GetDataDllLks(set, 0);
    // Rows are rated in order with one call each, so the call number below is also the index into
    // rows. A number carried over from the row before would show at calls 2, 4, 5 and 6, where the
    // tube system changes.
    ASSERT_EQ(fakeRecorderCalls("SLKQRH"), static_cast<int>(std::size(rows)));
    for (int call = 0; call < static_cast<int>(std::size(rows)); ++call) {
        SlkEingabe in{};
        fakeRecorderRecord("SLKQRH", call, 0, &in, sizeof in);
        EXPECT_EQ(in.Rohrsys, rows[call].tubes) << rows[call].text;
    }
}

TEST_F(LinePass, BrineSecondFanSpeedTakesTheCircuitCountOfTheFirst) {
    // Two rows of the same Typ, each with X_OPTIMUM 1 and anz_dreh 2, are one unit at two fan
    // speeds. The coil is the same, so its circuit count may be searched just once, at the first
    // speed.
    TestResultSet set(variantFields(lksFields()));
    set.addRow(lksRow("U1", 1, 2));
    set.addRow(lksRow("U1", 1, 2));
    set.finish();
    scriptSlk("SLKQRH", 100, 8);
    scriptSlk("SLKQRH", 100, 8);
    engine->GetDataDllLks(set, 0);
    SlkEingabe first{}, second{};
    fakeRecorderRecord("SLKQRH", 0, 0, &first, sizeof first);
    fakeRecorderRecord("SLKQRH", 1, 0, &second, sizeof second);
    // -1 leaves the count to the library, which answers 8 through Xopt.
    EXPECT_EQ(first.XOpt, -1);
    EXPECT_EQ(first.TubeType, 1);
    // The second speed is rated at a fixed count: the optimum search is off and X is the 8 found
    // before, not the 4 of the catalogue row.
    EXPECT_EQ(second.XOpt, 0);
    EXPECT_EQ(second.X, 8.0f);
    // Both rows show the count they were rated with. mid(0, 2) leaves out the placeholder at the
    // end.
    EXPECT_EQ(set.column("X").mid(0, 2), (QVariantList{8.0, 8.0}));
}

TEST_F(LinePass, BrineZeroCapacityOfACircuitChangeKeepsTheRowAndSaysSo) {
    // A circuit change rates one unit the user is looking at, so the row must not vanish.
    // b_NoCheckQ takes the capacity band out of play, and the message is what tells the user about
    // the zero.
    ctx->filter.ModeCalc = D::I_CalcXAendern;
    ctx->filter.b_NoCheckQ = true;
    TestResultSet set(variantFields(lksFields()));
    set.addRow(lksRow("U1"));
    set.finish();
    scriptSlk("SLKQRH", 0);
    engine->GetDataDllLks(set, 0);
    EXPECT_EQ(set.column("Typ").first(), "U1");
    EXPECT_EQ(ctx->messages, QStringList{"[1947]"});

    // The next pass of the same engine, with a capacity, says nothing.
    TestResultSet next(variantFields(lksFields()));
    next.addRow(lksRow("U1"));
    next.finish();
    scriptSlk("SLKQRH", 100);
    engine->GetDataDllLks(next, 0);
    EXPECT_EQ(next.column("Typ").first(), "U1");
    // The same context is used for both passes and its message list is not emptied in between, so
    // an unchanged list of one entry means that the second pass added nothing.
    EXPECT_EQ(ctx->messages, QStringList{"[1947]"}) << "no notice of the pass before";

    // A search still drops it, and counts it as a capacity removal.
    SetUp();
    TestResultSet search(variantFields(lksFields()));
    search.addRow(lksRow("U1"));
    search.finish();
    scriptSlk("SLKQRH", 0);
    engine->GetDataDllLks(search, 0);
    // What remains is the placeholder row, whose Typ is a null value.
    EXPECT_EQ(search.column("Typ"), QVariantList{QVariant()});
    // The flag is about the reason for an empty result: here the capacity took the last unit away.
    // The condenser test with units that are too loud expects false for an equally empty set.
    EXPECT_TRUE(search.b_AllRecDeleteByPower);
}

TEST_F(LinePass, BrineTraceHasThirtyEightLinesPerRowInBothLists) {
    TestResultSet set(variantFields(lksFields()));
    set.addRow(lksRow("U1"));
    set.finish();
    scriptSlk("SLKQRH", 100);
    // Switches the trace on for this pass. It has to be set before the pass, which writes the
    // lines while it rates.
    ctx->destId = 30;
    engine->GetDataDllLks(set, 0);
    // Three head lines stand before the block of the row. Both lists must grow by the same number
    // of lines, because they are laid side by side.
    EXPECT_EQ(engine->trace().List1().size(), 3 + 38);
    EXPECT_EQ(engine->trace().List2().size(), 3 + 38);
    // The scripted record leaves the pressure drop at 0, and the column receives it as a text with
    // two decimals, not as an empty field.
    EXPECT_EQ(set.column("Dps").first(), "0.00");
}

// Pump circulation ------------------------------------------------------------------------------
QVariantMap plkRow(const QString& typ) {
    // One catalogue row of a pump-circulation cooler. Its speed factor VlKorr of 1.2 means that
    // the catalogue air flow of 10000 is not what the library gets: tests that look at the flow
    // expect 12000 unless they reset the factor to 1.
    return {{"Typ", typ},    {"Bez_Id", "QX"}, {"La_Id", "A"},    {"Luftstrom", 10000.0},
            {"VlKorr", 1.2}, {"Wurf", 10.0},   {"Flaeche", 20.0}, {"La_Tat", 4.5},
            {"LI", 900},     {"Pakete", 2},    {"RL", 4},         {"Rohrsys", "35"},
            {"RR", 12},      {"TMat", 1},      {"X", 4.0},        {"Width", 1200},
            {"Height", 600}, {"Depth", 500},   {"Lwa", 70}};
}

TEST_F(LinePass, PumpCirculationCorrectsTheAirFlowBeforeTheCall) {
    TestResultSet set(variantFields(plkFields()));
    set.addRow(plkRow("P1"));
    set.finish();
    PlkAusgabe out{};
    out.Qo = 100;
    fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
    ctx->destId = 30; // the trace shows both air flows
    engine->GetDataDllplk(set, 0);
    PlkEingabe in{};
    fakeRecorderRecord("PLKQRH", 0, 0, &in, sizeof in);
    // 10000 times the factor 1.2. The row itself is overwritten too, so what is displayed is the
    // air flow the rating was made with.
    EXPECT_EQ(in.LuftStrom, 12000);
    EXPECT_EQ(set.column("Luftstrom").first().toDouble(), 12000.0);
    EXPECT_TRUE(engine->trace().List2().contains("!LuftStrom  = 10000"));
    EXPECT_TRUE(engine->trace().List2().contains("!LuftStrom korr = 12000"));
}

// The design point in the library's argument order, and each column of the row into its own field
// of the input record.
TEST_F(LinePass, PumpCirculationHandsTheDesignPointAndTheRowToTheLibrary) {
    // Replaces most of the fixture's design point with values that can be told apart in the
    // argument list.
    Cls_UserDataFilter& f = ctx->filter;
    f.Kaeltemittel = 717;
    f.setDruckverlustMax(0.5);
    f.levelPLK = 300;
    f.Umwaelzfaktor = 3;
    f.Feuchte = 85;
    f.Kaelteleistung = 100;
    f.Lufteintritt = "2";
    // Must stay below the air inlet of 2 set above. With air that is not warmer than the
    // evaporating temperature the pass rates nothing, and there would be no call to read.
    f.VerdampfTemp = -8;
    TestResultSet set(variantFields(plkFields()));
    set.addRow(plkRow("P1"));
    set.finish();
    PlkAusgabe out{};
    out.Qo = 100;
    fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
    engine->GetDataDllplk(set, 0);
    double s[10] = {};
    ASSERT_EQ(fakeRecorderScalars("PLKQRH", 0, s, 10), 10);
    // Apart from the zeros at positions 1 and 9 no value occurs twice, so two arguments in the
    // wrong order cannot cancel out. The air inlet, a text in the filter, arrives as the number 2.
    const double expected[10] = {717, 0, 0.5, 300, 3, 85, 100, 2, -8, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s[i], expected[i]) << "argument " << i;
    PlkEingabe in{};
    fakeRecorderRecord("PLKQRH", 0, 0, &in, sizeof in);
    EXPECT_EQ(in.Flaeche, 20.0);
    EXPECT_EQ(in.la_tat, 4.5f);
    EXPECT_EQ(in.Li, 900);
    EXPECT_EQ(in.Pakete, 2);
    EXPECT_EQ(in.RL, 4);
    EXPECT_EQ(in.Rohrsys, 35);
    EXPECT_EQ(in.RR, 12);
    EXPECT_EQ(in.TMat, 1);
    // The corrected flow again, not the 10000 of the column.
    EXPECT_EQ(in.LuftStrom, 12000);
    EXPECT_EQ(in.x, 4.0f);
}

TEST_F(LinePass, PumpCirculationAirNotAboveEvaporatingIsToldOnceAndRatesNothing) {
    // Equal to the evaporating temperature of the fixture. Equality already counts as too cold,
    // since there is no temperature difference left to drive the cooler.
    ctx->filter.Lufteintritt = "-5";
    TestResultSet set(variantFields(plkFields()));
    for (const char* typ : {"P1", "P2", "P3"})
        set.addRow(plkRow(typ));
    set.finish();
    engine->GetDataDllplk(set, 0);
    // No answer is queued because the condition depends on the filter alone and holds for each row
    // alike. That is also why three rows give one message and not three.
    EXPECT_EQ(fakeRecorderCalls("PLKQRH"), 0);
    EXPECT_EQ(ctx->messages.size(), 1);
    EXPECT_EQ(set.column("Typ"), QVariantList{QVariant()});
}

// Dry coolers ------------------------------------------------------------------------------------
QVariantMap srkRow(const QString& typ, const QString& art = "Dreieck") {
    // One catalogue row of a dry cooler. ArtBetrieb chooses the fan connection: Dreieck uses PV1,
    // any test with Stern expects PV2. Both are watts per motor, while the library takes kilowatts
    // for the whole unit, so with two motors the row stands for 10 kW or 8 kW. There is no fin
    // class column, which is why groups for this line are given an empty one.
    return {{"Typ", typ},        {"Bez_Id", "GQV"}, {"X", 4.0},       {"SoleStrom", 10.0}, {"AnzMotor", 2},
            {"ArtBetrieb", art}, {"Lwa", 70},       {"Height", 1000}, {"Depth", 1200},     {"Width", 3000},
            {"Pakete", 2},       {"Rohrsys", "35"}, {"RR", 4},        {"RL", 20},          {"LI", 3000},
            {"TMat", 1},         {"A", 150.0},      {"LA", 2.1},      {"PV1", 5000.0},     {"PV2", 4000.0}};
}

// The flow is the last parameter with a default of 0, as a search by capacity does not look at it.
// The test of the flow band passes it explicitly.
void scriptSrk(float qo, bool ok = true, double vc = 0) {
    ErgebnisSrk out{};
    out.Qo = qo;
    out.VC = vc;
    // The same circuit count as in the catalogue row.
    out.X = 4;
    fakeRecorderScript("SRKQRH", &out, sizeof out, 0, ok);
}

// A circuit count the library refuses has no rating: a count the user chose keeps its row and
// says why (circuits that would lose the refrigerant's evaporating pressure; more circuits than
// the coil has tubes, which the dry cooler used to refuse without a reason); a search drops the
// unit silently.
TEST_F(LinePass, ACircuitCountTheLibraryRefusesIsNamedOnACircuitChange) {
    // Each case carries what differs between the lines, so that one loop can run them. The rows of
    // lksRow and srkRow are wrapped in lambdas because default arguments are not part of a
    // function's type: their addresses would not fit a pointer that takes one QString.
    const struct {
        const char* what;
        QStringList (*fields)();
        QVariantMap (*row)(const QString&);
        const char* entry;
        std::size_t outputSize;
        int16_t status;
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
        const char* notice;
    } cases[] = {
        {"pump, the evaporating pressure lost", plkFields, plkRow, "PLKQRH", sizeof(PlkAusgabe), 149,
         &Cls_Calculator::GetDataDllplk, "[3102]"},
        {"pump, more circuits than tubes", plkFields, plkRow, "PLKQRH", sizeof(PlkAusgabe), 151,
         &Cls_Calculator::GetDataDllplk, "[3852]"},
        {"brine, more circuits than tubes", lksFields, [](const QString& typ) { return lksRow(typ); },
         "SLKQRH", sizeof(SlkAusgabe), 151, &Cls_Calculator::GetDataDllLks, "[3852]"},
        {"dry cooler, more circuits than tubes", srkFields, [](const QString& typ) { return srkRow(typ); },
         "SRKQRH", sizeof(ErgebnisSrk), 151, &Cls_Calculator::GetDataDllsrk, "[3852]"},
    };
    // One block of zero bytes stands in for each of the three output records. It has to be at
    // least as large as the biggest outputSize in the table, since that many bytes are read from
    // it.
    const std::array<char, 512> out{};
    for (const auto& c : cases) {
        for (const bool circuitChange : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (circuitChange ? ", circuit change" : ", search"));
            SetUp();
            // Without a circuit change the mode stays as SetUp() left it, which is the search.
            // b_NoCheckQ follows the same switch, so the two halves of the loop differ in nothing
            // else.
            ctx->filter.ModeCalc = circuitChange ? D::I_CalcXAendern : ctx->filter.ModeCalc;
            ctx->filter.b_NoCheckQ = circuitChange;
            TestResultSet set(variantFields(c.fields()));
            set.addRow(c.row("U1"));
            set.finish();
            // The status carries the reason and the false says that the rating failed. 149 has to
            // lead to the notice [3102] and 151 to [3852], whichever line asks.
            fakeRecorderScript(c.entry, out.data(), static_cast<int>(c.outputSize), c.status, false);
            (engine.get()->*c.pass)(set, 0);
            if (circuitChange) {
                EXPECT_EQ(set.column("Typ").first(), "U1");
                EXPECT_EQ(ctx->messages, QStringList{c.notice});
            } else {
                EXPECT_EQ(set.column("Typ"), QVariantList{QVariant()});
                // The other half of the rule: in a search a refused unit is one of many
                // candidates, and a message for each would be noise.
                EXPECT_FALSE(ctx->messages.contains(c.notice)) << ctx->messages.join(' ').toStdString();
            }
        }
    }
}

TEST_F(LinePass, WithTheFlowGivenTheBandAppliesToTheBrineFlow) {
    // 100 m³/h asked, 5 % below and 10 % above, whatever capacity the unit has.
    struct Line {
        const char* name;
        int16_t device;
        QStringList fields;
        QVariantMap (*row)(const QString&);
        void (*script)(double flow, bool ok);
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
    };
    // The scripted capacity is 500 throughout, far outside 95 to 110. If a pass compared the
    // capacity in this mode, no row at all would remain.
    const Line lines[] = {
        {"brine", D::I_LKS, lksFields(), [](const QString& typ) { return lksRow(typ); },
         [](double flow, bool ok) {
             SlkAusgabe out{};
             out.Qo = 500;
             out.VC = flow;
             fakeRecorderScript("SLKQRH", &out, sizeof out, 0, ok);
         },
         &Cls_Calculator::GetDataDllLks},
        {"dry cooler", D::I_RKL, srkFields(), [](const QString& typ) { return srkRow(typ); },
         [](double flow, bool ok) { scriptSrk(500, ok, flow); }, &Cls_Calculator::GetDataDllsrk},
    };
    const struct {
        double flow;
        bool ok;
        bool stays;
    } rows[] = {
        {95, true, true}, {110, true, true}, {94.9, true, false}, {110.1, true, false}, {100, false, false}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        SetUp();
        // The mode is set per device, so it has to be entered under the device of the line being
        // run, and after SetUp(), which starts from a new context.
        ctx->modes[line.device] = D::I_CalcStandardV;
        TestResultSet set(variantFields(line.fields));
        QVariantList kept;
        for (const auto& r : rows) {
            // The flow and the outcome are part of the type name, so a failed comparison of the
            // column says which row was judged wrongly.
            const QString typ = QStringLiteral("%1 m3/h%2").arg(r.flow).arg(r.ok ? "" : " failed");
            set.addRow(line.row(typ));
            line.script(r.flow, r.ok);
            if (r.stays) kept << typ;
        }
        set.finish();
        (engine.get()->*line.pass)(set, 0);
        kept << QVariant();
        EXPECT_EQ(set.column("Typ"), kept);
    }
}

TEST_F(LinePass, DryCoolerStarConnectionTakesTheSecondAirVolume) {
    TestResultSet set(variantFields(srkFields()));
    set.addRow(srkRow("S", "Stern"));
    set.addRow(srkRow("D"));
    set.finish();
    // Nothing is queued beforehand: the test reads the input records, and these are taken down
    // when the call is made, whatever the answer.
    engine->GetDataDllsrk(set, 0);
    HeatExchangerSrk star{}, delta{};
    fakeRecorderRecord("SRKQRH", 0, 0, &star, sizeof star);
    fakeRecorderRecord("SRKQRH", 1, 0, &delta, sizeof delta);
    // Star takes PV2: 4000 W times 2 motors is 8 kW. The delta row below takes PV1: 5000 W times 2
    // is 10 kW.
    EXPECT_EQ(star.PV, 8.0f);
    EXPECT_EQ(delta.PV, 10.0f);
    EXPECT_EQ(star.XOpt, -1);
}

// Each column of the row into its own field of the input record.
TEST_F(LinePass, DryCoolerInputRecordTakesEachColumnOfTheRow) {
    TestResultSet set(variantFields(srkFields()));
    set.addRow(srkRow("D"));
    set.finish();
    engine->GetDataDllsrk(set, 0);
    HeatExchangerSrk in{};
    fakeRecorderRecord("SRKQRH", 0, 0, &in, sizeof in);
    EXPECT_EQ(in.A, 150.0);
    EXPECT_EQ(in.DimB, 3000) << "width";
    EXPECT_EQ(in.DimH, 1000) << "height";
    EXPECT_EQ(in.DimT, 1200) << "depth";
    EXPECT_EQ(in.LA, 2.1f);
    EXPECT_EQ(in.Li, 3000);
    EXPECT_EQ(in.LwA, 70);
    EXPECT_EQ(in.Pak, 2);
    EXPECT_EQ(in.RL, 20);
    EXPECT_EQ(in.Rohrsystem, 35);
    EXPECT_EQ(in.RR, 4);
    EXPECT_EQ(in.TMat, 1);
    // This value does not come from the row, which has no such column. The brine flow VL below
    // does, from SoleStrom.
    EXPECT_EQ(in.TubeType, 1);
    EXPECT_EQ(in.VL, 10);
}

TEST_F(LinePass, DryCoolerGroupCheckUsesTheDryCoolerGroupTable) {
    ctx->groups[D::I_RKL] = groupSet({{"GQV", "", -20, 20}});
    // Keeps the capacity band out of the result, so the removal speaks for the group limits. The
    // table of all lines further down gets the same removal for dry coolers without either of
    // these two flags.
    ctx->filter.b_NoCheckQ = true;
    ctx->filter.b_CheckTableGruppe = true;
    TestResultSet set(variantFields(srkFields()));
    set.addRow(srkRow("G"));
    set.finish();
    engine->GetDataDllsrk(set, 0); // air inlet 25 °C above the group's 20 °C
    EXPECT_EQ(fakeRecorderCalls("SRKQRH"), 0);
    EXPECT_EQ(set.column("Typ"), QVariantList{QVariant()});
}

// Condensers ----------------------------------------------------------------------------------------
QVariantMap alvRow(const QString& typ) {
    // One catalogue row of a condenser. VlKorr is 0 here, the case of a unit without a speed
    // factor, so its air flow must come through as 20000. PV1 times the two motors gives 20 kW for
    // the record. Like the dry cooler it has no fin class.
    return {{"Typ", typ},
            {"Leistung", 50.0},
            {"QKorr", 1.0},
            {"VlKorr", 0.0},
            {"LuftStrom", 20000.0},
            {"X", 20.0},
            {"RR", 4},
            {"RL", 30},
            {"Rohrsystem", 35.0},
            {"AnzMotor", 2.0},
            {"Betriebsart", "Dreieck"},
            {"PV1", 10000.0},
            {"PV2", 8000.0},
            {"Width", 3000.0},
            {"Height", 1000.0},
            {"Depth", 1200.0},
            {"Lwa", 80},
            {"Bez_Id", "CQV"}};
}

// Condensers with two circuits of 30 and 20 kW. The band is 10 percent to either side of their
// sum, so it runs from 45 to 55 kW. The per-circuit lists must have as many entries as
// KreislaufAnz says.
class CondenserPass : public LinePass {
protected:
    void SetUp() override {
        // Has to run first: it sets the tolerances of 10 and 5 that the last two lines of this
        // method replace.
        LinePass::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.KreislaufAnz = 2;
        f.setKaelteleistungAlv({30, 20});
        f.setKaeltemittelAlv({404, 404});
        f.setLufteintrittAlv({"32", "32"});
        f.setTOH({-10, -10});
        f.setVerfluessigerTemp({45, 45});
        f.setHeissgasTemp({70, 70});
        f.setLeistungOben(10);
        f.setLeistungUnten(10);
    }
    static QVariantMap row(const QString& typ) { return alvRow(typ); }
    // Queues one successful rating. The circuit counts 12 and 8 add up to the 20 of the catalogue
    // row, and the second circuit has the higher condensing temperature, 46 against 44. The number
    // of collectors of circuit 1 can be varied to tell the answers of two rows apart.
    static void script(float q1, float q2, int16_t collectors1 = 1) {
        ErgebnisALV out{};
        out.CollAnz[0] = collectors1;
        out.CollAnz[1] = 1;
        out.QCeff[0] = q1;
        out.QCeff[1] = q2;
        out.XC[0] = 12;
        out.XC[1] = 8;
        out.tceff[0] = 44;
        out.tceff[1] = 46;
        fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
    }
};

TEST_F(CondenserPass, BandOfTwoCircuitsIsFortyFiveToFiftyFive) {
    // The false says that this set has no placeholder row at its end, unlike the sets of the other
    // lines. The expected columns of condensers therefore hold the kept units and nothing after
    // them.
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A55"));
    set.addRow(row("B56"));
    set.finish();
    // 35 + 20 is 55 and lies on the upper edge, 35 + 21 is 56 and lies outside.
    script(35, 20);
    script(35, 21);
    engine->GetDataDllAlv(set, 0);
    EXPECT_EQ(set.column("Typ"), QVariantList{"A55"});
    EXPECT_EQ(set.column("Leistung").first().toDouble(), 55.0);
    EXPECT_EQ(set.column("X").first().toInt(), 20);
    EXPECT_EQ(set.column("LuftStrom").first().toDouble(), 20000.0);
    // The circuit results are kept beside the row under its number, which the row carries in
    // VerfDatenOutId. There are eight places for circuits, and those not in use stay 0.
    EXPECT_EQ(set.qceff[1], (QVector<float>{35, 20, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set.column("VerfDatenOutId").first().toInt(), 1);
    HeatExchangerALV in{};
    fakeRecorderRecord("ALVK", 0, 0, &in, sizeof in);
    // The record asks for the duty of each circuit as the user gave it. The capacities of 35 and
    // 20 are what the library answers.
    EXPECT_EQ(in.QC[0], 30.0f);
    EXPECT_EQ(in.QC[1], 20.0f);
    EXPECT_EQ(in.PV, 20.0f);

    SetUp();
    // The same two rows and answers once more, now without the capacity check: the 56 kW unit has
    // to stay.
    ctx->filter.b_NoCheckQ = true;
    TestResultSet kept(variantFields(alvFields()), false);
    kept.addRow(row("A55"));
    kept.addRow(row("B56"));
    kept.finish();
    script(35, 20);
    script(35, 21);
    engine->GetDataDllAlv(kept, 0);
    EXPECT_EQ(kept.Items().recordCount(), 2);
}

// A row kept without the capacity check whose rating fails shows none of the row before: the
// library writes nothing then.
TEST_F(CondenserPass, AFailedRatingShowsNoResultOfTheRowBefore) {
    ctx->filter.b_NoCheckQ = true;
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A55"));
    set.addRow(row("B56"));
    set.finish();
    ErgebnisALV out{};
    out.QCeff[0] = 30;
    out.QCeff[1] = 20;
    out.tceff[0] = 44;
    out.EEC = 4;
    out.PED_Class = 2;
    out.Fgrp = 3;
    fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
    // No bytes are written for the second row, so the output record keeps whatever was in it
    // before the call. Unless it is cleared for each row, A55's values would appear beside B56.
    fakeRecorderScript("ALVK", nullptr, 0, 0, false);
    engine->GetDataDllAlv(set, 0);
    ASSERT_EQ(set.column("Typ"), (QVariantList{"A55", "B56"}));
    EXPECT_EQ(set.column("Leistung")[0].toDouble(), 50.0);
    // Null, and so neither the 50 kW rated for A55 nor the 50.0 of the catalogue column, which
    // would look like a result.
    EXPECT_TRUE(set.column("Leistung")[1].isNull());
    EXPECT_EQ(set.column("PED_Class"), (QVariantList{2, 0}));
    EXPECT_EQ(set.column("Fgrp"), (QVariantList{3, 0}));
}

TEST_F(CondenserPass, TheSoundLimitKeepsItsToleranceAndIsNamedAsTheCauseOfTheRemoval) {
    // LWA limit 75 dB(A) with a tolerance of 6: 81 stays, 82 goes, and the removal is the sound
    // limit's (a search whose units are all too loud names that limit, not the capacity).
    const auto pass = [this](const QList<int>& levels) {
        // Runs one whole pass on a new context for a list of sound levels and hands the finished
        // set back, so that the removal counts can be read after the pass.
        SetUp();
        ctx->filter.setModLpaLwa(0);
        ctx->filter.setSchallOben(6);
        // The entry at index 3 is the limit of 75. The tolerance set above is added to it, which
        // makes 81 the loudest level that stays.
        ctx->filter.GeraeteDaten = QVariantList{0, 0, 0, 75, 0, 0, 0};
        auto set = std::make_unique<TestResultSet>(variantFields(alvFields()), false);
        for (int level : levels) {
            QVariantMap r = row(QStringLiteral("L%1").arg(level));
            r["Lwa"] = level;
            set->addRow(r);
            // 55 kW is within the band, so the capacity gives no reason to remove a unit. The
            // answers are all alike, so it makes no difference whether a unit that is too loud
            // used one up.
            script(35, 20);
        }
        set->finish();
        engine->GetDataDllAlv(*set, 0);
        return set;
    };
    const auto mixed = pass({81, 82});
    EXPECT_EQ(mixed->column("Typ"), QVariantList{"L81"});
    EXPECT_EQ(mixed->i_LimitRemovals[Cls_ResultSet::kRemovedBySound], 1);
    EXPECT_FALSE(mixed->b_AllRecDeleteByPower);

    const auto loud = pass({82, 90});
    EXPECT_EQ(loud->Items().recordCount(), 0);
    EXPECT_EQ(loud->i_LimitRemovals[Cls_ResultSet::kRemovedBySound], 2);
    EXPECT_FALSE(loud->b_AllRecDeleteByPower) << "the sound limit removed them, not the capacity";
}

TEST_F(CondenserPass, TheBandHoldsForTheTotalOfTheCircuitsNotForEachCircuit) {
    // 30 + 20 kW at tc 45 °C, ±10 %: the unit is chosen on its total; each circuit's effective
    // capacity and condensing temperature are shown with the row, not filtered on.
    const struct {
        const char* name;
        float q1, q2, tc2;
        bool kept;
    } cases[] = {
        {"each circuit on its duty", 30, 20, 45, true},
        {"circuit 2 short of its duty at 51.5 C, the total in the band", 38, 12, 51.5f, true},
        {"both circuits near their duty, the total above the band", 33, 23, 45, false},
    };
    for (const auto& c : cases) {
        SetUp();
        TestResultSet set(variantFields(alvFields()), false);
        set.addRow(row("A55"));
        set.finish();
        ErgebnisALV out{};
        out.QCeff[0] = c.q1;
        out.QCeff[1] = c.q2;
        out.tceff[0] = 45;
        out.tceff[1] = c.tc2;
        fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
        engine->GetDataDllAlv(set, 0);
        ASSERT_EQ(set.Items().recordCount(), c.kept ? 1 : 0) << c.name;
        if (!c.kept) continue;
        // The circuit temperatures are stored under row number 1 in circuit order, while the
        // column TempEff has room for one value and takes the higher one: 51.5 in the second case.
        EXPECT_EQ(set.tceff[1], (QVector<float>{45, c.tc2, 0, 0, 0, 0, 0, 0})) << c.name;
        EXPECT_EQ(set.column("TempEff").first().toDouble(), double(c.tc2)) << c.name;
    }
}

TEST_F(CondenserPass, TheRowShowsTheHighestEffectiveCondensingTemperatureOfItsCircuits) {
    // The same pair in both orders, so that neither taking the first circuit nor taking the last
    // one would pass. 46.5 is exact as a float and can be compared for equality.
    const struct { float first, second; } cases[] = {{44, 46.5f}, {46.5f, 44}};
    for (const auto& c : cases) {
        SetUp();
        TestResultSet set(variantFields(alvFields()), false);
        set.addRow(row("A55"));
        set.finish();
        ErgebnisALV out{};
        out.QCeff[0] = 30;
        out.QCeff[1] = 20;
        out.tceff[0] = c.first;
        out.tceff[1] = c.second;
        fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
        engine->GetDataDllAlv(set, 0);
        ASSERT_EQ(set.Items().recordCount(), 1);
        EXPECT_EQ(set.column("TempEff").first().toDouble(), 46.5) << c.first << " / " << c.second;
    }
}

// A unit with its standard fan has no speed factor: its air flow must stay the catalogue's,
// not go blank (documents printed "0 m³/h").
TEST_F(CondenserPass, SpeedFactorOfTheAirFlowIsOneWhenEmptyOrZero) {
    // An empty field and a zero both mean a factor of 1. Multiplying by them would give an air
    // flow of 0. With 1.1 the flow is 20000 × 1.1 = 22000, compared with EXPECT_DOUBLE_EQ because
    // 1.1 has no exact binary form.
    const struct {
        QVariant vlKorr;
        double luftStrom;
    } cases[] = {{QVariant(), 20000.0}, {0.0, 20000.0}, {1.1, 22000.0}};
    for (const auto& c : cases) {
        SetUp();
        TestResultSet set(variantFields(alvFields()), false);
        QVariantMap r = row("A55");
        r["VlKorr"] = c.vlKorr;
        set.addRow(r);
        set.finish();
        script(35, 20);
        engine->GetDataDllAlv(set, 0);
        ASSERT_EQ(set.Items().recordCount(), 1) << c.vlKorr.toString().toStdString();
        EXPECT_DOUBLE_EQ(set.column("LuftStrom").first().toDouble(), c.luftStrom);
        EXPECT_FALSE(set.column("LuftStrom").first().isNull());
    }
}

// A document marks the separate circuits of the unit it shows: each kept row keeps the collector
// counts of its own rating, not those of whichever unit was rated last.
TEST_F(CondenserPass, EveryKeptRowKeepsItsOwnCollectorCounts) {
    ctx->filter.b_NoCheckQ = true;
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A55"));
    set.addRow(row("B56"));
    set.finish();
    // Two collectors for the first unit and one for the second. If the counts were held once per
    // pass, both rows would end up with those of B56.
    script(35, 20, 2);
    script(35, 21, 1);
    engine->GetDataDllAlv(set, 0);
    ASSERT_EQ(set.Items().recordCount(), 2);
    // The keys 1 and 2 are the row numbers, counted from 1 in the order of rating.
    EXPECT_EQ(set.collAnz[1], (QVector<int16_t>{2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set.collAnz[2], (QVector<int16_t>{1, 1, 0, 0, 0, 0, 0, 0}));
}

// The circuit results are keyed by the row's number among the rated rows: a large set, whose
// rows are read on several threads before the rating, numbers them in their order all the same.
TEST_F(CondenserPass, TheRowsOfALargeSetAreNumberedInTheirOrder) {
    ctx->filter.b_NoCheckQ = true;
    TestResultSet set(variantFields(alvFields()), false);
    constexpr int kRows = 5000;
    // The number is padded to five digits because condensers are rated in order of their type.
    // Without the zeros U10 would sort before U2, and the numbering would not follow the order in
    // which the rows were added.
    for (int i = 0; i < kRows; ++i)
        set.addRow(row(QStringLiteral("U%1").arg(i, 5, 10, QLatin1Char('0'))));
    set.finish();
    ErgebnisALV out{};
    out.QCeff[0] = 35;
    out.QCeff[1] = 20;
    fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
    engine->setRatingThreads(4);
    engine->GetDataDllAlv(set, 0);
    // Makes sure that the set was in fact spread over threads. On a single thread the order would
    // hold by itself and the test would show nothing.
    EXPECT_GT(engine->lastPass().threads, 1);
    const QVariantList numbers = set.column("VerfDatenOutId");
    ASSERT_EQ(numbers.size(), kRows);
    // Numbering starts at 1, so the row at index 0 carries 1 and the last one 5000.
    for (int i = 0; i < kRows; ++i)
        ASSERT_EQ(numbers[i].toInt(), i + 1) << "row " << i;
}

// A type preselection writes each row's found capacity into the user filter for the next row:
// however wide the set, the rows are rated one after the other, the last row's capacity stays.
TEST_F(CondenserPass, ATypePreselectionRatesItsRowsOneAfterTheOther) {
    constexpr int kRows = 500;
    // The search serves as the control: the same 500 rows with the same thread setting do get
    // spread, so a thread count of 1 in the second round is due to the preselection and not to a
    // set that is too small.
    for (const bool preselection : {false, true}) {
        SCOPED_TRACE(preselection ? "type preselection" : "search");
        SetUp();
        ctx->filter.b_NoCheckQ = true;
        ctx->filter.b_TypAuswahlAlv = preselection;
        TestResultSet set(variantFields(alvFields()), false);
        for (int i = 0; i < kRows; ++i) {
            set.addRow(row(QStringLiteral("U%1").arg(i, 5, 10, QLatin1Char('0'))));
            // Row i finds 10 + i kW in its first circuit (a preselection calls twice per row).
            for (int call = 0; call < (preselection ? 2 : 1); ++call)
                script(static_cast<float>(10 + i), 20);
        }
        set.finish();
        engine->setRatingThreads(4);
        engine->GetDataDllAlv(set, 0);
        // Rows are counted here, not calls: a preselection makes 1000 calls for its 500 rows.
        EXPECT_EQ(engine->lastPass().rated, kRows);
        if (!preselection) {
            EXPECT_GT(engine->lastPass().threads, 1) << "a set wide enough to spread";
            continue;
        }
        EXPECT_EQ(engine->lastPass().threads, 1);
        // The last row has index 499 and finds 10 + 499 = 509 kW. Rows finishing in another order
        // would leave another value here.
        EXPECT_EQ(ctx->filter.Kaelteleistung, 10.0 + kRows - 1);
        // The second call of each row asks for the capacity its first call found.
        for (const int r : {0, 1, kRows - 1}) {
            HeatExchangerALV in{};
            // With two calls per row, row r owns the calls 2r and 2r + 1. For the last row this is
            // call 999, which has to ask for 509 kW.
            fakeRecorderRecord("ALVK", 2 * r + 1, 0, &in, sizeof in);
            EXPECT_EQ(in.QC[0], static_cast<float>(10 + r)) << "row " << r;
        }
    }
}

TEST_F(CondenserPass, AnOverflowEmptiesTheSetWithAMessageOfItsOwn) {
    TestResultSet set(variantFields(alvFields()), false);
    QVariantMap r = row("big");
    // More than the 32767 a signed 16-bit number can hold. The pass must stop with a message and
    // must not carry on with a wrapped count.
    r["X"] = 70000.0;
    set.addRow(r);
    set.finish();
    engine->GetDataDllAlv(set, 0);
    EXPECT_EQ(set.Items().recordCount(), 0);
    ASSERT_EQ(ctx->messages.size(), 1);
    EXPECT_EQ(ctx->messages.first(), "Overflow : 6");
}

TEST_F(CondenserPass, PlaceholderOfAnEmptyQueryComesBackAsAnEmptySet) {
    TestResultSet set(variantFields(alvFields()), false);
    // An empty query still delivers one row of blank texts. It is no unit, so it must not be rated
    // or reported, and for condensers it must not remain in the set either.
    set.addRow({{"Typ", ""}, {"Bez_Id", ""}, {"Betriebsart", ""}});
    set.finish();
    engine->GetDataDllAlv(set, 0);
    EXPECT_EQ(set.Items().recordCount(), 0);
    EXPECT_TRUE(ctx->messages.isEmpty());
    EXPECT_EQ(fakeRecorderCalls("ALVK"), 0);
}

TEST_F(CondenserPass, GroupCheckUsesTheCondenserGroupTableWithEveryCircuit) {
    // The circuits take their air at 32 °C, above the limit of 30. The fixture's general air inlet
    // is 25 and would pass, so the removal shows that the condenser's own list of inlets is the
    // one being checked.
    ctx->groups[D::I_VFL] = groupSet({{"CQV", "", -20, 30}});
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A"));
    set.finish();
    engine->GetDataDllAlv(set, 0); // both circuits take air at 32 °C
    EXPECT_EQ(set.Items().recordCount(), 0);
    EXPECT_EQ(fakeRecorderCalls("ALVK"), 0);
}

// Every line with a capacity band, as one table ---------------------------------------------------
TEST_F(LinePass, TheCapacityBandKeepsItsEdgesOnEveryLine) {
    // 100 kW asked, 5 % below and 10 % above: 95 and 110 kW stay, 94.9 and 110.1 kW go, and so
    // does a rating that failed. Tolerances of their own on each side, so that neither edge can
    // stand in for the other.
    struct Line {
        const char* name;
        QStringList fields;
        // Whether the set ends in the placeholder row. The condensers are the one line without it,
        // and the expected column has to follow.
        bool trailingRecord;
        QVariantMap (*row)(const QString&);
        void (*script)(float capacity, bool ok);
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
    };
    const Line lines[] = {
        {"DX", dxFields(), true, [](const QString& typ) { return dxRow(typ); },
         [](float q, bool ok) {
             DxRatingOutput out{};
             out.Leistung = q;
             out.DT1_TD = 6;
             fakeRecorderScript("DXQRK", &out, sizeof out, 0, ok);
         },
         &Cls_Calculator::GetDataDll},
        {"brine", lksFields(), true, [](const QString& typ) { return lksRow(typ); },
         [](float q, bool ok) { scriptSlk("SLKQRH", q, 0, 0, ok); }, &Cls_Calculator::GetDataDllLks},
        {"pump", plkFields(), true, plkRow,
         [](float q, bool ok) {
             PlkAusgabe out{};
             out.Qo = q;
             fakeRecorderScript("PLKQRH", &out, sizeof out, 0, ok);
         },
         &Cls_Calculator::GetDataDllplk},
        {"dry cooler", srkFields(), true, [](const QString& typ) { return srkRow(typ); },
         [](float q, bool ok) { scriptSrk(q, ok); }, &Cls_Calculator::GetDataDllsrk},
        {"condenser", alvFields(), false, alvRow,
         [](float q, bool ok) {
             ErgebnisALV out{};
             // Circuit 1 alone carries the capacity, which matches the single circuit set up by
             // oneCondenserCircuit(), so the total compared with the band is q itself.
             out.QCeff[0] = q;
             fakeRecorderScript("ALVK", &out, sizeof out, 0, ok);
         },
         &Cls_Calculator::GetDataDllAlv},
    };
    const struct {
        float capacity;
        bool ok;
        bool stays;
    } rows[] = {{95, true, true},
                {110, true, true},
                {94.9f, true, false},
                {110.1f, true, false},
                {100, false, false}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.setMinVT(-50);
        f.setMaxVT(50);
        oneCondenserCircuit(f);
        TestResultSet set(variantFields(line.fields), line.trailingRecord);
        QVariantList kept;
        int n = 0;
        for (const auto& r : rows) {
            // Types in the order of the rows: the condensers rate theirs sorted by type.
            const QString typ =
                QStringLiteral("U%1 %2 kW%3").arg(++n).arg(r.capacity).arg(r.ok ? "" : " failed");
            set.addRow(line.row(typ));
            line.script(r.capacity, r.ok);
            if (r.stays) kept << typ;
        }
        set.finish();
        (engine.get()->*line.pass)(set, 0);
        if (line.trailingRecord) kept << QVariant();
        EXPECT_EQ(set.column("Typ"), kept);
        // Two of the five units remain, so the set was not emptied and the flag must stay off even
        // though others were dropped for their capacity.
        EXPECT_FALSE(set.b_AllRecDeleteByPower);
    }
}
} // namespace

namespace {
// The library's status and the pressure drop of the brine, pump and dry-cooler lines, as one
// table: each removes only the row it belongs to (a refusal does not carry over to the next row),
// the drop at the limit stays, and the last row of the batch is judged as any other.
TEST_F(LinePass, TheLibraryStatusAndThePressureDropRemoveOnlyTheirOwnRow) {
    struct Line {
        const char* name;
        QStringList fields;
        // The column that shows the pressure drop, as it is not named alike: Dps for brine and dry
        // coolers, DpR for pump circulation.
        const char* dropField;
        QVariantMap (*row)(const QString&);
        void (*script)(float capacity, double drop, int16_t status);
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
    };
    const Line lines[] = {
        {"brine", lksFields(), "Dps", [](const QString& typ) { return lksRow(typ); },
         [](float q, double drop, int16_t status) {
             SlkAusgabe out{};
             out.Qo = q;
             out.Dps = drop;
             // The call itself reports success and the refusal is in the status alone. A pass that
             // looked at the return value only would keep the rows with 131 and 134.
             fakeRecorderScript("SLKQRH", &out, sizeof out, status, true);
         },
         &Cls_Calculator::GetDataDllLks},
        {"pump", plkFields(), "DpR", plkRow,
         [](float q, double drop, int16_t status) {
             PlkAusgabe out{};
             out.Qo = q;
             out.DpR = drop;
             fakeRecorderScript("PLKQRH", &out, sizeof out, status, true);
         },
         &Cls_Calculator::GetDataDllplk},
        {"dry cooler", srkFields(), "Dps", [](const QString& typ) { return srkRow(typ); },
         [](float q, double drop, int16_t status) {
             ErgebnisSrk out{};
             out.Qo = q;
             out.Dps = drop;
             out.X = 4;
             fakeRecorderScript("SRKQRH", &out, sizeof out, status, true);
         },
         &Cls_Calculator::GetDataDllsrk},
    };
    // The limit is 1 bar; every capacity lies within the band of 95 to 110 kW.
    const struct {
        // Capacities and drops differ from row to row, so a row showing its neighbour's result is
        // noticed. The refused rows each have a valid row after them or stand last, which covers
        // both a status that sticks and a batch end that is skipped.
        const char* what;
        float capacity;
        double drop;
        int16_t status;
        bool stays;
    } rows[] = {
        {"plain", 96, 0.31, 0, true},
        {"status 131", 97, 0.32, 131, false},
        {"after a refusal", 98, 0.33, 0, true},
        {"drop at the limit", 99, 1.0, 0, true},
        {"drop above the limit", 101, 1.02, 0, false},
        {"after a drop above", 102, 0.34, 0, true},
        {"the last row, status 134", 103, 0.35, 134, false},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        SetUp();
        TestResultSet set(variantFields(line.fields));
        QVariantList kept, capacities, drops;
        for (const auto& r : rows) {
            set.addRow(line.row(QString::fromLatin1(r.what)));
            line.script(r.capacity, r.drop, r.status);
            // Skips all three lists together, so that index i means the same row in kept,
            // capacities and drops.
            if (!r.stays) continue;
            kept << QString::fromLatin1(r.what);
            capacities << static_cast<double>(r.capacity);
            drops << r.drop;
        }
        set.finish();
        (engine.get()->*line.pass)(set, 0);
        kept << QVariant();
        EXPECT_EQ(set.column("Typ"), kept);
        // Sizes are asserted before the loop because it indexes these lists by the positions in
        // kept.
        QVariantList leistung = set.column("Leistung"), dropped = set.column(line.dropField);
        ASSERT_EQ(leistung.size(), kept.size());
        ASSERT_EQ(dropped.size(), kept.size());
        // kept has the placeholder as an extra last entry that capacities and drops lack. Stopping
        // one short keeps the index inside them.
        for (int i = 0; i + 1 < kept.size(); ++i) {
            EXPECT_DOUBLE_EQ(leistung[i].toDouble(), capacities[i].toDouble())
                << kept[i].toString().toStdString();
            // The drops in the table have at most two decimals, so nothing is lost if the column
            // shows them as a text of that length.
            EXPECT_NEAR(dropped[i].toDouble(), drops[i].toDouble(), 1e-9) << kept[i].toString().toStdString();
        }
        EXPECT_FALSE(set.b_AllRecDeleteByPower);
    }
}
// The air-inlet limits of a product group on each line that holds its rows against them: the
// air inlet (25 °C, not a brine or evaporating temperature) at either end stays, a tenth of a
// kelvin outside goes.
TEST_F(LinePass, TheAirInletLimitsOfAGroupIncludeTheirEndsOnEveryLine) {
    struct Line {
        const char* name;
        int16_t device;
        QStringList fields;
        // Must match the codes that the line's row builder puts into its row. With any other code
        // the unit would have no group and pass, whatever the limits are.
        QString series, fin;
        const char* entry;
        QVariantMap (*row)(const QString&);
        void (*script)();
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
    };
    const Line lines[] = {
        {"brine", D::I_LKS, lksFields(), "QZ", "A", "SLKQRH", [](const QString& typ) { return lksRow(typ); },
         [] { scriptSlk("SLKQRH", 100); }, &Cls_Calculator::GetDataDllLks},
        {"pump", D::I_LKP, plkFields(), "QX", "A", "PLKQRH", plkRow,
         [] {
             PlkAusgabe out{};
             out.Qo = 100;
             fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
         },
         &Cls_Calculator::GetDataDllplk},
        {"dry cooler", D::I_RKL, srkFields(), "GQV", "", "SRKQRH",
         [](const QString& typ) { return srkRow(typ); }, [] { scriptSrk(100); },
         &Cls_Calculator::GetDataDllsrk},
    };
    const struct {
        double tlMin, tlMax;
        // The first case shrinks the range to the single point 25, so both ends are tested at
        // once. The next two miss it by 0.1 from either side.
        bool stays;
    } cases[] = {{25, 25, true}, {25.1, 30, false}, {20, 24.9, false}, {-20, 30, true}};
    for (const Line& line : lines) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << line.name << ": " << c.tlMin << " to " << c.tlMax << " °C");
            SetUp();
            ctx->groups[line.device] = groupSet({{line.series, line.fin, c.tlMin, c.tlMax}});
            TestResultSet set(variantFields(line.fields));
            set.addRow(line.row(QStringLiteral("U1")));
            set.finish();
            line.script();
            (engine.get()->*line.pass)(set, 0);
            // A removed unit leaves the placeholder as the first row, and its null Typ is not
            // valid. This saves comparing whole columns.
            EXPECT_EQ(set.column("Typ").first().isValid(), c.stays);
            // The limits are judged before the rating, so a unit outside them costs no library
            // call.
            EXPECT_EQ(fakeRecorderCalls(line.entry), c.stays ? 1 : 0);
        }
    }
}
} // namespace

namespace {
// What stands before a trace line's value: "!Qo = 12,5" reads "!Qo = "; a line without "=" is
// all label.
QString traceLabel(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return line;
    // One blank after the equals sign belongs to the label, so "!X =4" gives "!X =" and "!Qo = 4"
    // gives "!Qo = ". The size is tested first because the sign may be the last character of the
    // line.
    const qsizetype end = eq + 1 < line.size() && line[eq + 1] == QLatin1Char(' ') ? eq + 2 : eq + 1;
    return line.left(end);
}

QStringList traceLabels(const QStringList& lines) {
    // One label per line in the same order, blank lines included, so that the result can be
    // compared position by position.
    QStringList out;
    for (const QString& line : lines)
        out << traceLabel(line);
    return out;
}

// Every line of a rated row's trace, in both lists, with its label where the reader looks for it:
// the pump-circulation, dry-cooler and condenser passes, one row each.
TEST_F(LinePass, EveryTraceLineOfARatedRowCarriesItsLabel) {
    // The closing lines differ: pump and dry cooler end on 53 hyphens with a bracket, the
    // condenser on the text block followed by 51 plain hyphens.
    const QString closing = QString(53, QLatin1Char('-')) + QLatin1Char(')');
    const QString block = QStringLiteral("       -         -            -           -       ");
    const QString hyphens(51, QLatin1Char('-'));
    // Blank lines that pad the shorter list, cut to 13 and 9 below for the condenser. For the dry
    // cooler, 36 labelled lines, 15 blanks and the closing line make 52, the same as its input
    // list.
    QStringList e15;
    for (int i = 0; i < 15; ++i)
        e15 << QString();
    const QStringList e13 = e15.mid(0, 13), e9 = e15.mid(0, 9);

    struct Line {
        const char* name;
        QStringList fields;
        QVariantMap (*row)(const QString&);
        void (*script)();
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
        // The number of lines before the first row's block: 3 for pump and dry cooler, 5 for the
        // condenser. It is also used below to tell the condenser from the others.
        int head;
        QStringList output;
        QStringList input;
    };
    // The labels are compared exactly as written, uneven blanks included, because a reader finds a
    // value by its label. When a line is added to one list, the other needs one as well: the pairs
    // are 31, 52 and 33 lines long.
    const Line lines[] = {
        {"pump", plkFields(), plkRow,
         [] {
             PlkAusgabe out{};
             out.Qo = 100;
             fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
         },
         &Cls_Calculator::GetDataDllplk, 3,
         QStringList{"T1",      "!AAI = ",  "!AlphaI = ",    "!AlphaS = ",    "!DpL = ",    "!DTM = ",
                     "!FG = ",  "!HL1 = ",  "!HL2 = ",       "!K = ",         "!Re = ",     "!VC = ",
                     "!XL1 = ", "!XL2 = ",  "!LpA = ",       "!LRX = ",       "!Phi2 = ",   "!Qo = ",
                     "!tC1 = ", "!tL1 = ",  "!tL2 = ",       "!wC = ",        "!wL = ",     "!Leistung = ",
                     "!DpR = ", "!Fgrp = ", "!PED_Class = ", "!PED_Error = ", "!Piping = ", "KS_Error% = ",
                     closing},
         QStringList{"T1",
                     "!VlKorr = ",
                     "!BlasKorr = ",
                     "!LuftStrom  = ",
                     "!LuftStrom korr = ",
                     "!wurf = ",
                     "!wurf korr = ",
                     "!Flaeche = ",
                     "!la_tat = ",
                     "!Li= ",
                     "!LwA  = ",
                     "!Pakete= ",
                     "!RL = ",
                     "!Rohrsys = ",
                     "!RR= ",
                     "!TMat = ",
                     "!VL = ",
                     "!X = ",
                     "BIndex% = ",
                     "CalMode% = ",
                     "Level = ",
                     "Phi1! = ",
                     "Q! = ",
                     " tL1! = ",
                     "tR2! = ",
                     "VC# = ",
                     "",
                     "",
                     "",
                     "",
                     closing}},
        {"dry cooler", srkFields(), [](const QString& typ) { return srkRow(typ); }, [] { scriptSrk(100); },
         &Cls_Calculator::GetDataDllsrk, 3,
         QStringList{
             "T1",        "!AAI = ",  "!AlphaI = ",    "!AlphaS = ",    "!DpL = ",      "!DTM = ",
             "!K = ",     "!Re = ",   "!VC = ",        "!Equat = ",     "!LpA = ",      "!Cnmbr = ",
             "!CSize = ", "!LRX = ",  "!Qo = ",        "!X =",          "!tC1 = ",      "!tC2 = ",
             "!tL1 = ",   "!tL2 = ",  "!wC = ",        "!wL = ",        "!Leistung = ", "!Dps = ",
             "!HL1 = ",   "!HL2 = ",  "!xL1 = ",       "!xL2 = ",       "!Din = ",      "!Phi2 = ",
             "!EEC = ",   "!Fgrp = ", "!PED_Class = ", "!PED_Error = ", "!Piping = ",   "KS_Error% = "} +
             e15 + QStringList{closing},
         QStringList{"T1",
                     "!SoleStrom  = ",
                     "!SoleStrom korr = ",
                     "!Flaeche = ",
                     "!width = ",
                     "!Depth= ",
                     "!Height  = ",
                     "!la  = ",
                     "!Li  = ",
                     "!LwA  = ",
                     "!Pakete= ",
                     "!RL = ",
                     "!Rohrsys = ",
                     "!RR= ",
                     "!TMat = ",
                     "!TubeType = ",
                     "!VL = ",
                     "BIndex% = ",
                     "c2! = ",
                     "CalMode% = ",
                     "Distance = ",
                     "DpCMax = ",
                     "Q! = ",
                     "X! =",
                     "Xopt =",
                     " tL1! = ",
                     "tC1! = ",
                     "tC2! = ",
                     "VC# = ",
                     "level! = ",
                     "",
                     "       -       HeatExchangerSrk         -       ",
                     "",
                     "A_HeatExchangerSrk.A = ",
                     "A_HeatExchangerSrk.DimB = ",
                     "A_HeatExchangerSrk.DimH = ",
                     "A_HeatExchangerSrk.DimT = ",
                     "A_HeatExchangerSrk.LA = ",
                     "A_HeatExchangerSrk.Li = ",
                     "A_HeatExchangerSrk.LwA = ",
                     "A_HeatExchangerSrk.Pak = ",
                     "A_HeatExchangerSrk.PV = ",
                     "A_HeatExchangerSrk.RL = ",
                     "A_HeatExchangerSrk.Rohrsystem = ",
                     "A_HeatExchangerSrk.RR = ",
                     "A_HeatExchangerSrk.TMat = ",
                     "A_HeatExchangerSrk.TubeType = ",
                     "A_HeatExchangerSrk.VL = ",
                     "A_HeatExchangerSrk.X = ",
                     "A_HeatExchangerSrk.XOpt = ",
                     "",
                     closing}},
        {"condenser", alvFields(), alvRow,
         [] {
             ErgebnisALV out{};
             out.QCeff[0] = 100;
             fakeRecorderScript("ALVK", &out, sizeof out, 0, true);
         },
         &Cls_Calculator::GetDataDllAlv, 5,
         e13 + QStringList{"       -         ErgebnisALV           -       ",
                           "",
                           "AusgAnz(1) = ",
                           "CollAnz(1) = ",
                           "EingAnz(1) = ",
                           "XC(1) = ",
                           "Ausg(1) = ",
                           "CollDEin(1) = ",
                           "CollDAus(1) = ",
                           "CollLnght(1) = ",
                           "Eing(1) = ",
                           "QCeff(1) = ",
                           "tceff(1) = ",
                           "!EEC = ",
                           "!Fgrp = ",
                           "!PED_Class = ",
                           "!PED_Error = ",
                           "!Piping = ",
                           block,
                           hyphens},
         QStringList{"       -            ALVK                 -       ",
                     "",
                     "Typ = ",
                     "",
                     "Cycles = ",
                     "GeoH = ",
                     "FMat = ",
                     "QCR22 = ",
                     "RL = ",
                     "Rohrsystem = ",
                     "RR = ",
                     "x = ",
                     "",
                     "       -       HeatExchangerALV         -       ",
                     "",
                     "RIndex(1) = ",
                     "K2(1) = ",
                     "QC(1) = ",
                     "tL1(1) = ",
                     "tC(1) = ",
                     "tCh(1) = ",
                     "PV = "} +
             e9 + QStringList{block, hyphens}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        // The trace is the subject here, so the row is kept whatever capacity the scripted record
        // gives.
        f.b_NoCheckQ = true;
        // With one circuit the condenser trace has the lines marked (1) just once. A second
        // circuit would add lines and shift those after them.
        oneCondenserCircuit(f);
        ctx->destId = 30;
        // A head of 3 marks the lines whose set ends in the placeholder row. The condenser with
        // its 5 gets a set without one.
        TestResultSet set(variantFields(line.fields), line.head == 3);
        set.addRow(line.row("T1"));
        set.finish();
        line.script();
        (engine.get()->*line.pass)(set, 0);
        const QStringList out = engine->trace().List1(), in = engine->trace().List2();
        // mid() returns fewer lines if the trace is too short, so a missing line makes the
        // comparison fail and does not read past the end.
        EXPECT_EQ(traceLabels(out.mid(line.head, line.output.size())), line.output);
        EXPECT_EQ(traceLabels(in.mid(line.head, line.input.size())), line.input);
        EXPECT_EQ(out.size(), in.size());
    }
}

// The input list shows each coil column of the rated row beside its own label: a row whose columns
// all differ, so that a line showing a neighbour's column stands out.
TEST_F(LinePass, EachTraceLineOfTheRowsColumnsShowsItsOwnColumn) {
    struct Line {
        const char* name;
        QStringList fields;
        QVariantMap row;
        void (*script)();
        void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
        QStringList expected;
    };
    QVariantMap pump = plkRow("T1");
    // In the plain row X and RL are both 4, and one shown in place of the other would go
    // unnoticed.
    pump["X"] = 3.0;
    // A factor of 1 leaves the air flow at 10000, which is the value expected for VL.
    pump["VlKorr"] = 1.0;
    QVariantMap dry = srkRow("T1");
    dry["X"] = 5.0;
    dry["Lwa"] = 71;
    // The plain row has 4 for RR and for X, and 1 for TMat and for TubeType. With 6, 5, 7 and 1
    // each of them can be recognised.
    dry["RR"] = 6;
    dry["TMat"] = 7;
    const Line lines[] = {
        {"pump",
         plkFields(),
         pump,
         [] {
             PlkAusgabe out{};
             out.Qo = 100;
             fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
         },
         &Cls_Calculator::GetDataDllplk,
         {"!Flaeche = 20", "!la_tat = 4.5", "!Li= 900", "!Pakete= 2", "!RL = 4", "!Rohrsys = 35", "!RR= 12",
          "!TMat = 1", "!VL = 10000", "!X = 3"}},
        {"dry cooler",
         srkFields(),
         dry,
         [] { scriptSrk(100); },
         &Cls_Calculator::GetDataDllsrk,
         {"!Flaeche = 150", "!width = 3000", "!Depth= 1200", "!Height  = 1000", "!la  = 2.1", "!Li  = 3000",
          "!LwA  = 71", "!Pakete= 2", "!RL = 20", "!Rohrsys = 35", "!RR= 6", "!TMat = 7",
          // the input record as handed to the library: PV is PV1 (delta) times the two motors in kW
          "A_HeatExchangerSrk.A = 150", "A_HeatExchangerSrk.DimB = 3000", "A_HeatExchangerSrk.DimH = 1000",
          "A_HeatExchangerSrk.DimT = 1200", "A_HeatExchangerSrk.LA = 2.1", "A_HeatExchangerSrk.Li = 3000",
          "A_HeatExchangerSrk.LwA = 71", "A_HeatExchangerSrk.Pak = 2", "A_HeatExchangerSrk.PV = 10",
          "A_HeatExchangerSrk.RL = 20", "A_HeatExchangerSrk.Rohrsystem = 35", "A_HeatExchangerSrk.RR = 6",
          "A_HeatExchangerSrk.TMat = 7", "A_HeatExchangerSrk.TubeType = 1", "A_HeatExchangerSrk.VL = 10",
          "A_HeatExchangerSrk.X = 5"}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        SetUp();
        ctx->filter.b_NoCheckQ = true;
        ctx->destId = 30;
        TestResultSet set(variantFields(line.fields), true);
        set.addRow(line.row);
        set.finish();
        line.script();
        (engine.get()->*line.pass)(set, 0);
        const QStringList in = engine->trace().List2();
        // contains() compares whole lines, so label, blanks and value must all agree: "!X = 30"
        // would not satisfy "!X = 3". The order of the lines is left to the label test above.
        for (const QString& expected : line.expected)
            EXPECT_TRUE(in.contains(expected)) << expected.toStdString() << " in\n"
                                               << in.join(QLatin1Char('\n')).toStdString();
    }
}
} // namespace
