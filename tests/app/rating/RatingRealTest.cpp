// The DX, brine air-cooler, pump-circulation, dry-cooler and condenser passes and the brine data
// against the real libraries of the program folder; a missing library fails the call with its error.

#include "RatingTestSupport.h"

#include "core/OptionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"

#include <QFile>
#include <QWidget>

#include "platform/LibraryLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using D = Cls_Definitions;
// The program folder: where the real rating libraries lie.
const void* programFolder() {
    // A function's address serves only as a marker. The calculator takes an address and loads its
    // libraries from the folder of the module that address lies in, so this one must stay a symbol
    // that lives beside the rating libraries.
    return reinterpret_cast<const void*>(&DXQRK);
}

// Builds one catalogue row whose air flow and both capacity curves grow linearly with scale, so
// units can be ordered by size. At scale 1 the DT1 curve gives 7 at 7 K, and the TD curve gives 7
// * 1.3 = 9.1 at 7 K.
QVariantMap dxRow(const QString& typ, double scale) {
    // The TD-mode test below repeats this axis to rebuild the same curve, so a change here has to
    // be made there too.
    static const double dt1Axis[13] = {3.92, 4, 5, 6, 7, 7.84, 8, 9, 10, 11, 12, 13, 14};
    QVariantList qdt1, qtd;
    for (int k = 0; k < 18; ++k) {
        // The curves have 18 slots but only 13 points. The last five stay null, as for a unit with
        // a shorter table.
        qdt1 << (k < 13 ? QVariant(scale * dt1Axis[k]) : QVariant());
        qtd << (k < 13 ? QVariant(scale * (k + 3) * 1.3) : QVariant());
    }
    // The air flow is scaled along with the curves, so a larger unit is larger in every respect
    // that the rating uses here, not just in its table.
    return {{"Typ", typ},   {"Bez_Id", "QX"}, {"La_Id", "A"},  {"Luftstrom", 6000.0 * scale},
            {"Wurf", 15.0}, {"Width", 1500},  {"Height", 600}, {"Depth", 700},
            {"Lwa", 72},    {"QDT1", qdt1},   {"QTD", qtd},    {"QKorr", QVariantList{1.0}}};
}

// The engine on a fresh rating context, bound to the libraries of the program folder.
class RealEngine : public ::testing::Test {
protected:
    // The raw pointer is taken before the context moves into the calculator. After the move it is
    // the only way for a test to change the filter or read the messages.
    void SetUp() override {
        auto context = std::make_unique<TestRatingContext>();
        ctx = context.get();
        engine = std::make_unique<Cls_Calculator>(std::move(context), programFolder());
    }
    // Not owned: the context belongs to the engine, so this pointer is valid only as long as the
    // engine lives.
    TestRatingContext* ctx = nullptr;
    std::unique_ptr<Cls_Calculator> engine;
};

// Fixture for direct expansion: 10 kW asked, air at 2 °C over evaporation at -8 °C, which is a DT1
// of 10 K.
class RealDx : public RealEngine {
protected:
    void SetUp() override {
        RealEngine::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.Kaeltemittel = 404;
        f.Kaelteleistung = 10;
        f.Lufteintritt = "2";
        f.VerdampfTemp = -8;
        f.setMinVT(-40);
        f.setMaxVT(10);
        f.setSchallentf(3);
        // Limits of 100 % leave the capacity band wide open. Tests that check the band narrow
        // these two values themselves.
        f.setLeistungOben(100);
        f.setLeistungUnten(100);
    }
    // Rates one unit per scale in DT1 mode and returns the capacity column. The type, DT1 and
    // sound pressure columns of the same pass are kept in the members, since a second call
    // replaces them. With noCheck set, the capacity band removes no row.
    QVariantList rate(const std::vector<double>& scales, bool noCheck) {
        ctx->filter.b_NoCheckQ = noCheck;
        TestResultSet set(variantFields(dxFields()));
        for (double s : scales)
            set.addRow(dxRow(QString("U%1").arg(s), s));
        // The set has to be finished after the last row and before the engine walks it.
        set.finish();
        engine->GetDataDll(set, D::I_Dt1);
        last = set.column("Typ");
        dt1 = set.column("DT1_TD");
        lpa = set.column("LPA");
        return set.column("Leistung");
    }
    QVariantList last, dt1, lpa;
};

TEST_F(RealDx, LargerUnitsRateHigherAndTheBandKeepsTheMatchingOne) {
    // The first pass runs without the band, because it only has to find out what the three units
    // deliver.
    const QVariantList capacity = rate({0.6, 1.0, 1.6}, true);
    // Three units plus the empty entry that ends each column of such a set. The assertion also
    // guards the indexing below, and the loop leaves the empty entry out.
    ASSERT_EQ(capacity.size(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(capacity[i].isValid());
        EXPECT_TRUE(std::isfinite(capacity[i].toDouble()));
        EXPECT_GT(capacity[i].toDouble(), 0);
        EXPECT_GT(dt1[i].toDouble(), 0);
        EXPECT_GT(lpa[i].toInt(), 0) << "sound pressure from the real library";
    }
    // Strict order matters for the second half: the band can single out the middle unit only if
    // the three capacities really differ.
    EXPECT_LT(capacity[0].toDouble(), capacity[1].toDouble());
    EXPECT_LT(capacity[1].toDouble(), capacity[2].toDouble());

    // A band of ±15 % around the middle unit's capacity keeps it alone.
    ctx->filter.Kaelteleistung = capacity[1].toDouble();
    // The neighbours' curves lie 40 % below and 60 % above the middle one's, well outside 15 % on
    // either side.
    ctx->filter.setLeistungOben(15);
    ctx->filter.setLeistungUnten(15);
    // Now with the band active. The returned capacities are not needed, as the remaining types are
    // read from last.
    rate({0.6, 1.0, 1.6}, false);
    EXPECT_EQ(last, (QVariantList{"U1", QVariant()}));
}

TEST_F(RealDx, AUnitWhoseAirWouldLeaveBelowTheEvaporatingTemperatureIsRemoved) {
    // 1 m³/h of air through a unit of some 10 kW: the library refuses the rating (the air
    // would leave at thousands of degrees below zero); the row goes, its neighbours stay.
    auto rateWithStarved = [&] {
        TestResultSet set(variantFields(dxFields()));
        QVariantMap starved = dxRow("starved", 1.0);
        // Only the air flow is changed. The curves still promise the capacity of a full-size unit,
        // and that contradiction is what makes the rating fail.
        starved["Luftstrom"] = 1.0;
        set.addRow(dxRow("U1", 1.0));
        // The starved row sits between two good ones, so the test would also notice if removing it
        // skipped or damaged the row after it.
        set.addRow(starved);
        set.addRow(dxRow("U2", 1.6));
        set.finish();
        engine->GetDataDll(set, D::I_Dt1);
        return set.column("Typ");
    };
    EXPECT_EQ(rateWithStarved(), (QVariantList{"U1", "U2", QVariant()}));

    // A preselected type that fails keeps the user's capacity.
    ctx->filter.b_TypAuswahlDX = true;
    TestResultSet set(variantFields(dxFields()));
    QVariantMap starved = dxRow("starved", 1.0);
    starved["Luftstrom"] = 1.0;
    // This time the failing unit is the only row, so nothing is left that could supply a capacity.
    set.addRow(starved);
    set.finish();
    engine->GetDataDll(set, D::I_Dt1);
    EXPECT_EQ(set.column("Typ"), (QVariantList{QVariant()}));
    // An exact comparison is right here: the value set in SetUp must be untouched, not
    // recalculated.
    EXPECT_EQ(ctx->filter.Kaelteleistung, 10.0);
}

// Checks the engine against the library itself: the air inlet temperature that the engine reports
// for each row is fed back into a direct DT1-mode call, which must return the row's capacity and
// air outlet.
TEST_F(RealDx, TdModeRowsShowTheAirTemperaturesOfTheCapacityTheyRate) {
    // A room at 2 °C over -5 °C: each row's capacity comes from its TD curve, and its air inlet,
    // outlet and DT1 (the data sheet's operating values) are those at which the DT1 curve
    // delivers it; the grid's TD is the room's TD scaled to the capacity asked.
    ctx->filter.RaumTemperatur = 2;
    // Together with the room temperature this gives a TD of 7 K, the factor 7 in the last
    // expectation of this test.
    ctx->filter.VerdampfTemp = -5;
    const std::vector<double> scales = {0.4, 0.6, 1.0, 1.6};
    TestResultSet set(variantFields(dxFields()));
    for (double s : scales)
        set.addRow(dxRow(QString("U%1").arg(s), s));
    set.finish();
    engine->GetDataDll(set, D::I_Td);
    const QVariantList typ = set.column("Typ"), capacity = set.column("Leistung"), tL1 = set.column("tL1"),
                       tL2 = set.column("tL2"), dt1Td = set.column("DT1_TD");
    // Four units and the closing empty entry. No unit may drop out, because the loop pairs rows
    // with scales by index.
    ASSERT_EQ(typ.size(), 5);
    for (size_t i = 0; i < scales.size(); ++i) {
        SCOPED_TRACE(typ[i].toString().toStdString());
        // Rebuilt with the scale the engine was given, so the direct call works on the same curves
        // and air flow.
        const QVariantMap row = dxRow(typ[i].toString(), scales[i]);
        // Value-initialised, so whatever lies beyond the 13 points filled below is zero and not
        // random memory.
        DxCapacityCurve dt1{}, td{};
        const QVariantList qdt1 = row["QDT1"].toList(), qtd = row["QTD"].toList();
        static const double dt1Axis[13] = {3.92, 4, 5, 6, 7, 7.84, 8, 9, 10, 11, 12, 13, 14};
        for (int k = 0; k < 13; ++k) {
            dt1.x[k] = static_cast<float>(dt1Axis[k]);
            dt1.y[k] = qdt1[k].toDouble();
            // The TD axis runs from 3 to 15 K in steps of 1 K, matching the (k + 3) in dxRow.
            td.x[k] = k + 3;
            td.y[k] = qtd[k].toDouble();
        }
        DxRatingInput in{};
        in.requestedCapacity = 10;
        // The key step: the engine's own result becomes the input. If tL1 did not belong to the
        // capacity shown, the comparison below would fail.
        in.airTemperature = tL1[i].toDouble();
        in.t0 = -5;
        // Rounded instead of truncated, so a product that lands just below a whole number does not
        // lose a unit of air flow.
        in.airFlow = static_cast<uint32_t>(std::lround(6000.0 * scales[i]));
        in.refrigerant = 404;
        in.dt1Mode = 0xFF;
        in.nominalDiameter = 10;
        DxRatingOutput atInlet{};
        // The output is compared only if the library accepts the input, otherwise the zeros of
        // atInlet would be tested.
        ASSERT_TRUE(DXQRK(&in, &dt1, &td, &atInlet));
        // Compared as a ratio, so the 1 % tolerance is equally strict for the small and the large
        // units.
        EXPECT_NEAR(atInlet.Leistung / capacity[i].toDouble(), 1, 0.01);
        EXPECT_NEAR(atInlet.tL2, tL2[i].toDouble(), 0.05);
        // The TD at which the unit would deliver the 10 kW asked, assuming capacity proportional
        // to TD. A row rated at 14 kW would show 10 / 14 * 7 = 5 K.
        EXPECT_NEAR(dt1Td[i].toDouble(), 10 / capacity[i].toDouble() * 7, 1e-9);
    }
}

// At scale 2 the unit has an air flow of 4600 and a finned length of 1000, while the outer
// dimensions and the tube data stay the same.
QVariantMap lksRow(const QString& typ, double scale) {
    // A QX unit of the demo catalogue: its finned length and air flow grow with the fan count.
    return {{"Typ", typ},
            {"Bez_Id", "QX"},
            {"La_Id", "A"},
            {"Luftstrom", 2300.0 * scale},
            {"Wurf", 10.0},
            {"Flaeche", 0.0},
            {"Width", 1500},
            {"Height", 600},
            {"Depth", 700},
            {"La_Tat", 7.0},
            {"LI", static_cast<int>(500 * scale)},
            {"Pakete", 1},
            {"RL", 14},
            {"Rohrsys", "102225"},
            {"RR", 4},
            {"TMat", 1},
            {"X", 7.0},
            {"X_OPTIMUM", 0},
            {"anz_dreh", 1},
            {"Lwa", 70}};
}

// Fixture for the brine air-cooler: air at 12 °C and 70 % humidity is cooled by water that warms
// from 2 to 6 °C.
class RealLks : public RealEngine {
protected:
    void SetUp() override {
        RealEngine::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.sole = 10001; // water
        f.Konz = 0;
        f.Kaelteleistung = 10;
        f.Lufteintritt = "12";
        f.TSoleEintritt = 2;
        f.TSoleAustritt = 6;
        f.Feuchte = 70;
        f.setDruckverlustMax(1);
        f.setSchallentf(3);
        f.setLeistungOben(100);
        f.setLeistungUnten(100);
    }
    // Rates one unit per scale and returns the Qo column, with the remaining types in last. Unlike
    // the DX version it does not switch the band off, so the 100 % limits of SetUp are what let
    // units of such different size through.
    QVariantList rate(const std::vector<double>& scales) {
        TestResultSet set(variantFields(lksFields()));
        for (double s : scales)
            set.addRow(lksRow(QString("U%1").arg(s), s));
        set.finish();
        engine->GetDataDllLks(set, 0);
        last = set.column("Typ");
        return set.column("Qo");
    }
    QVariantList last;
};

TEST_F(RealLks, LargerUnitsRateHigherAndTheBandKeepsTheMatchingOne) {
    const QVariantList capacity = rate({1, 2, 3});
    ASSERT_EQ(capacity.size(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(capacity[i].isValid()) << i;
        EXPECT_GT(capacity[i].toDouble(), 0) << i;
    }
    EXPECT_LT(capacity[0].toDouble(), capacity[1].toDouble());
    EXPECT_LT(capacity[1].toDouble(), capacity[2].toDouble());

    // A band of ±15 % around the middle unit's capacity keeps it alone.
    ctx->filter.Kaelteleistung = capacity[1].toDouble();
    ctx->filter.setLeistungOben(15);
    ctx->filter.setLeistungUnten(15);
    // Only the types left in last matter here. With one and three times the middle unit's length
    // and air flow halved or raised by half, the neighbours fall outside 15 %.
    rate({1, 2, 3});
    EXPECT_EQ(last, (QVariantList{"U2", QVariant()}));
}

TEST_F(RealLks, ABrineBelowItsFreezingPointRemovesEveryRow) {
    // The fixture's brine is pure water, concentration 0, so both temperatures lie below its
    // freezing point at 0 °C.
    ctx->filter.TSoleEintritt = -6;
    ctx->filter.TSoleAustritt = -2;
    rate({1, 2});
    // The pass ends normally with just the closing empty entry: an impossible brine removes rows
    // and raises no error.
    EXPECT_EQ(last, (QVariantList{QVariant()}));
}

// Three fans give an air flow of 31500, a width of 3000 and a finned length of 2700.
QVariantMap plkRow(const QString& typ, int fans) {
    // A QXI-N unit of the demo catalogue: its finned length and air flow grow with the fan count.
    return {{"Typ", typ},
            {"Bez_Id", "QXIN"},
            {"La_Id", "K"},
            {"Luftstrom", 10500.0 * fans},
            {"Wurf", 20.0},
            {"Flaeche", 0.0},
            {"Width", 1000 * fans},
            {"Height", 900},
            {"Depth", 800},
            {"La_Tat", 10.0},
            {"LI", 900 * fans},
            {"Pakete", 1},
            {"RL", 18},
            {"Rohrsys", "153838"},
            {"RR", 4},
            {"TMat", 1},
            {"X", 9.0},
            {"Lwa", 75}};
}

// Fixture for pump circulation: ammonia (717) evaporating at -32 °C under air at -25 °C, a
// difference of 7 K, with four times the evaporated amount pumped round.
class RealPlk : public RealEngine {
protected:
    void SetUp() override {
        RealEngine::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.Kaeltemittel = 717;
        f.Kaelteleistung = 20;
        f.Lufteintritt = "-25";
        f.VerdampfTemp = -32;
        f.Umwaelzfaktor = 4;
        f.Feuchte = 85;
        f.setDruckverlustMax(1);
        f.setSchallentf(3);
        f.setLeistungOben(100);
        f.setLeistungUnten(100);
    }
    // Rates one unit per fan count and names it after that count, so P3 is the unit with three
    // fans. The band is applied in each call.
    QVariantList rate(const std::vector<int>& fans) {
        TestResultSet set(variantFields(plkFields()));
        for (int n : fans)
            set.addRow(plkRow(QString("P%1").arg(n), n));
        set.finish();
        engine->GetDataDllplk(set, 0);
        last = set.column("Typ");
        return set.column("Qo");
    }
    QVariantList last;
};

TEST_F(RealPlk, LargerUnitsRateHigherAndTheBandKeepsTheMatchingOne) {
    // The refrigerants run one after another on the same engine and filter, so whatever one round
    // changes is still there in the next.
    for (const int16_t refrigerant : {int16_t(717), int16_t(4041), int16_t(507)}) {
        SCOPED_TRACE(refrigerant);
        ctx->filter.Kaeltemittel = refrigerant;
        // Opens the band again, which the previous round narrowed to 10 %. The capacity asked is
        // not reset: it stays at the last refrigerant's middle unit, and the wide limits absorb
        // the difference.
        ctx->filter.setLeistungOben(100);
        ctx->filter.setLeistungUnten(100);
        const QVariantList capacity = rate({2, 3, 4});
        ASSERT_EQ(capacity.size(), 4);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(capacity[i].isValid()) << i;
            EXPECT_GT(capacity[i].toDouble(), 0) << i;
        }
        EXPECT_LT(capacity[0].toDouble(), capacity[1].toDouble());
        EXPECT_LT(capacity[1].toDouble(), capacity[2].toDouble());

        ctx->filter.Kaelteleistung = capacity[1].toDouble();
        // Units with two and four fans are a third smaller and larger than the middle one, so 10 %
        // is narrow enough to exclude both.
        ctx->filter.setLeistungOben(10);
        ctx->filter.setLeistungUnten(10);
        rate({2, 3, 4});
        EXPECT_EQ(last, (QVariantList{"P3", QVariant()}));
    }
}

// A refrigerant the pass cannot rate is handled like an unsuitable unit: the rows go and the call
// itself does not fail.
TEST_F(RealPlk, ARefrigerantWithoutPumpValuesRemovesEveryRow) {
    ctx->filter.Kaeltemittel = 4481;
    rate({2, 3});
    EXPECT_EQ(last, (QVariantList{QVariant()}));
}

// An address inside the test program: its folder holds no rating library.
void anchorWithoutLibraries() {}

// Dry coolers of one series in three lengths, rated by libVelgoSRK.so.
QVariantMap srkRow(const QString& typ, int li) {
    // Only the coil length and the width derived from it differ between rows; 1500 gives a width
    // of 1950. Brine flow, fans and tube data are equal, so a difference in capacity comes from
    // the coil.
    return {{"Typ", typ},    {"Bez_Id", "GQV"},
            {"X", 18.0},     {"SoleStrom", 16000.0},
            {"AnzMotor", 2}, {"ArtBetrieb", "Dreieck"},
            {"Lwa", 85},     {"Height", 1350},
            {"Depth", 2400}, {"Width", li + 450},
            {"Pakete", 2},   {"Rohrsys", "122832"},
            {"RR", 3},       {"RL", 36},
            {"LI", li},      {"TMat", 1},
            {"A", 0.0},      {"LA", 2.4},
            {"PV1", 600.0},  {"PV2", 450.0}};
}

// Fixture for the dry cooler: brine at 34 % concentration is cooled from 45 to 40 °C by outside
// air at 30 °C, and 60 kW are asked.
class RealSrk : public RealEngine {
protected:
    void SetUp() override {
        RealEngine::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.Kaelteleistung = 60;
        f.Lufteintritt = "30";
        f.sole = 10010;
        f.Konz = 34;
        f.TSoleEintritt = 45;
        f.TSoleAustritt = 40;
        f.setLeistungOben(100);
        f.setLeistungUnten(100);
        // The same limit of 1 is checked against the Dps column in the test below.
        f.setDruckverlustMax(1);
        f.setSchallentf(10);
        f.setModLpaLwa(-1);
    }
};

TEST_F(RealSrk, LongerCoilsRateHigherWithinTheLibrarysLimits) {
    TestResultSet set(variantFields(srkFields()));
    for (int li : {1500, 2200, 3000})
        set.addRow(srkRow(QString("L%1").arg(li), li));
    set.finish();
    engine->GetDataDllsrk(set, 0);
    // An assertion, since the loop compares each row with the one before it and needs all three in
    // their original order.
    ASSERT_EQ(set.column("Typ"), (QVariantList{"L1500", "L2200", "L3000", QVariant()}));
    const QVariantList qo = set.column("Qo");
    const QVariantList tL2 = set.column("tL2");
    const QVariantList dps = set.column("Dps");
    const QVariantList eec = set.column("EEC");
    for (int i = 0; i < 3; ++i) {
        // The air has to warm up, but it cannot leave hotter than the brine enters, so the outlet
        // lies between 30 and 45 °C.
        EXPECT_GT(tL2[i].toDouble(), 30) << i;
        EXPECT_LT(tL2[i].toDouble(), 45) << i;
        // The library chose the circuits that keep the brine pressure drop below the limit.
        EXPECT_LE(dps[i].toDouble(), 1.0) << i;
        // The energy class is stored as the character code of its letter, hence the integer
        // comparison with 'A' to 'E'.
        EXPECT_GE(eec[i].toInt(), 'A') << i;
        EXPECT_LE(eec[i].toInt(), 'E') << i;
        if (i > 0) {
            EXPECT_GT(qo[i].toDouble(), qo[i - 1].toDouble()) << i;
        }
    }
    // A rough check of the magnitude. The upper bound equals the 60 kW asked plus the 100 %
    // allowed.
    EXPECT_GT(qo[0].toDouble(), 20);
    EXPECT_LT(qo[2].toDouble(), 120);
}

// The condenser pass against libVelgoALVK.so: two R404A circuits of 30 and 20 kW at 32 °C air
// and 45 °C condensing share a unit's 20 passes.
class RealCondenser : public RealEngine {
protected:
    // The Alv lists hold one entry per circuit in the same order, so KreislaufAnz and the list
    // lengths belong together. Capacities of 30 and 20 kW add up to the 50 kW that each row has as
    // its catalogue value.
    void SetUp() override {
        RealEngine::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.KreislaufAnz = 2;
        f.setKaelteleistungAlv({30, 20});
        f.setKaeltemittelAlv({4041, 4041}); // R404A
        f.setLufteintrittAlv({"32", "32"});
        f.setTOH({-10, -10});
        f.setVerfluessigerTemp({45, 45});
        f.setHeissgasTemp({70, 70});
        // With 50 kW asked in total, 10 % down is 45 kW. The 45.14 kW worked out in the test below
        // lies only just above that.
        f.setLeistungOben(10);
        f.setLeistungUnten(10);
        f.setSchallentf(3);
        f.setModLpaLwa(-1);
    }
    // The pass count and the fan power are the two values the test varies. The power goes into
    // both PV1 and PV2, so the default of 400 W with two motors makes 0.8 kW.
    static QVariantMap row(const QString& typ, double passes, double fanPower = 400) {
        return {{"Typ", typ},
                {"Leistung", 50.0},
                {"QKorr", 1.0},
                {"VlKorr", 1.0},
                {"LuftStrom", 20000.0},
                {"X", passes},
                {"RR", 4},
                {"RL", 30},
                {"Rohrsystem", 125050.0},
                {"AnzMotor", 2.0},
                {"Betriebsart", "Dreieck"},
                {"PV1", fanPower},
                {"PV2", fanPower},
                {"Width", 3000.0},
                {"Height", 1000.0},
                {"Depth", 1200.0},
                {"Lwa", 80},
                {"Bez_Id", "CQV"}};
    }
};

TEST_F(RealCondenser, CircuitsShareTheUnitAndAUnitWithTooFewPassesIsRemoved) {
    // With false as the second argument the columns have no closing empty entry, so the expected
    // lists here name just the units.
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A", 20));
    // A single pass cannot be divided between two circuits, so this unit has to go.
    set.addRow(row("one pass", 1));
    // Identical to A except for the fans, which shows that missing fan power affects the energy
    // class and not the rating.
    set.addRow(row("no fan power", 20, 0));
    set.finish();
    engine->GetDataDllAlv(set, 0);
    // Removing the one-pass unit must not produce a message. Any text that does appear is printed
    // with the failure.
    EXPECT_TRUE(ctx->messages.isEmpty()) << ctx->messages.join("; ").toStdString();
    ASSERT_EQ(set.column("Typ"), (QVariantList{"A", "no fan power"}));

    // 13 K of 15 at the catalogue's conditions, R404A's factor 1.0417: 45.14 kW, shared 12 : 8.
    const double unit = 50 * 13 * double(0.06666667f) * 1.0416666666666667;
    EXPECT_NEAR(set.column("Leistung")[0].toDouble(), unit, 1e-4);
    EXPECT_EQ(set.column("X")[0].toInt(), 20);
    // The passes are split in the ratio of the capacities: 20 * 30 / 50 = 12 and 20 * 20 / 50 = 8.
    // The slots of the six unused circuits stay 0.
    EXPECT_EQ(set.straenge[1], (QVector<int16_t>{12, 8, 0, 0, 0, 0, 0, 0}));
    // Each circuit's capacity follows its share of passes: 27.08 kW for the first and 18.06 kW for
    // the second.
    EXPECT_NEAR(set.qceff[1][0], unit * 12 / 20, 1e-4);
    EXPECT_NEAR(set.qceff[1][1], unit * 8 / 20, 1e-4);
    // The warmer circuit leaves the air at tL1 + 13 K × 30 / 27.08.
    EXPECT_NEAR(set.column("TempEff")[0].toDouble(), 32 + 13 * 30 / (unit * 12 / 20), 1e-4);
    EXPECT_EQ(set.column("EEC")[0].toInt(), 'C'); // 45 kW for 0.8 kW of fans
    EXPECT_EQ(set.column("EEC")[1].toInt(), 0);   // no fan power, no class
    EXPECT_EQ(set.column("Fgrp")[0].toInt(), 2);
}

// The capacity and temperature lists still hold two circuits. The count of 0 alone decides, and
// the pass empties the set without an error.
TEST_F(RealCondenser, NoCircuitRatesNoUnit) {
    ctx->filter.KreislaufAnz = 0;
    TestResultSet set(variantFields(alvFields()), false);
    set.addRow(row("A", 20));
    set.finish();
    engine->GetDataDllAlv(set, 0);
    EXPECT_EQ(set.Items().recordCount(), 0);
}

// Does not use the fixture, because that would bind the engine to the folder where the libraries
// do exist.
TEST(RealLibraries, AMissingLibraryFailsTheCallWithFileNotFound) {
    auto context = std::make_unique<TestRatingContext>();
    context->filter.Lufteintritt = "25";
    context->filter.sole = 10010;
    const void* anchor = reinterpret_cast<const void*>(&anchorWithoutLibraries);
    // Checks the premise first: with a library beside the test program the call could succeed and
    // the test would prove nothing.
    ASSERT_FALSE(QFile::exists(QString::fromStdString(platform::folderOf(anchor)) + "/libVelgoSLK.so"));
    Cls_Calculator engine(std::move(context), anchor);
    TestResultSet set(variantFields(lksFields()));
    set.addRow(lksRow("U1", 1));
    set.finish();
    try {
        engine.GetDataDllLks(set, 0);
        // Reached only if the call returns normally. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "no error";
    } catch (const RatingError& error) {
        EXPECT_EQ(error.number(), RatingError::kFileNotFound);
        // The message names the library by its Windows file name, although the file looked for on
        // this platform is libVelgoSLK.so.
        EXPECT_TRUE(error.description().contains("VelgoSLK.dll"));
    }
}

// Stands in for the page that displays brine data and records what the calculator hands over.
// Being a QWidget, it needs a running QApplication.
class BrinePage : public QWidget, public ZusatzDatenSolePage {
public:
    void SetZusatzValues(float Konz, double cp, double lambda, double ny, double rho, float te, float ts,
                         float t, const QString& sole, int16_t errorId) override {
        // The tests read these by position: 0 is the concentration, 1 cp, 2 lambda, 3 ny, 4 rho
        // and 7 the temperature of the data.
        values = {Konz, cp, lambda, ny, rho, te, ts, t};
        name = sole;
        error = errorId;
    }
    std::vector<double> values;
    QString name;
    // Starts at -1 so that a calculator that never calls back is not mistaken for success, which
    // is 0.
    int16_t error = -1;
};

TEST(BrineData, PropertiesAtTheMeanTemperatureOrTheLibrarysError) {
    Cls_CalcBrineData calc(programFolder());
    Cls_UserDataFilter filter;
    filter.sole = 10010;
    filter.s_Sole = "Antifrogen";
    filter.Konz = 30;
    filter.TSoleEintritt = 0;
    filter.TSoleAustritt = -4;
    BrinePage page;
    calc.calcZusatzDatenSole(page, filter);
    EXPECT_EQ(page.error, 0);
    // The mean of 0 and -4 °C. It and the concentration of 30 are exactly representable as float,
    // so they can be compared without a tolerance.
    EXPECT_EQ(page.values[7], -2.0);
    EXPECT_EQ(page.values[0], 30.0);
    // cp, lambda, ny and rho must all be positive for a usable brine.
    for (int i = 1; i <= 4; ++i)
        EXPECT_GT(page.values[i], 0) << i;
    EXPECT_EQ(page.name, "Antifrogen");

    // The page is used again, so the error expected next has to overwrite the 0 of the first call.
    filter.sole = 10999;
    calc.calcZusatzDatenSole(page, filter);
    EXPECT_EQ(page.error, 100);

    // A concentration beyond 100 % has no data (at 20 °C it used to show a density of 8318).
    filter.sole = 10071;
    filter.Konz = 292;
    filter.TSoleEintritt = 22;
    filter.TSoleAustritt = 18;
    calc.calcZusatzDatenSole(page, filter);
    EXPECT_EQ(page.error, 103); // no data
    // The density is reported as 0, so no value from the earlier call stays on the page.
    EXPECT_EQ(page.values[4], 0.0);
}

// The brine flow a capacity needs between the two brine temperatures, V = Q / (rho cp dT), in
// either direction of the temperatures; none where no flow follows from the values.
TEST(BrineData, TheFlowOfACapacityOrNoneWhereNoFlowFollows) {
    Cls_CalcBrineData calc(programFolder());
    Cls_UserDataFilter filter;
    filter.sole = 10010;
    filter.Konz = 30;
    filter.TSoleEintritt = 0;
    filter.TSoleAustritt = -4;
    BrinePage page;
    calc.calcZusatzDatenSole(page, filter);
    ASSERT_EQ(page.error, 0);
    // Taken at the mean temperature of -2 °C. Both cases that yield a flow have this same mean, so
    // one pair of values serves for both.
    const double rho = page.values[4], cp = page.values[1];
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // After the two valid directions come equal temperatures, which would divide by zero, then
    // undefined temperatures, and finally a capacity that is zero, negative or infinite.
    const struct {
        double inlet, outlet, kW;
        bool flows;
    } cases[] = {
        {0, -4, 10, true},   {-4, 0, 10, true}, {0, 0, 10, false},   {nan, -4, 10, false},
        {0, nan, 10, false}, {0, -4, 0, false}, {0, -4, -10, false}, {0, -4, inf, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inlet << " -> " << c.outlet << " °C, " << c.kW << " kW");
        filter.TSoleEintritt = c.inlet;
        filter.TSoleAustritt = c.outlet;
        const std::optional<double> flow = calc.brineFlow(filter, c.kW);
        // Stops the test on a mismatch, so the empty optional is never dereferenced below.
        ASSERT_EQ(flow.has_value(), c.flows);
        if (c.flows) {
            // Both valid cases differ by 4 K, and 3600 turns m³/s into m³/h. With rho 1040 and cp
            // 3.8, for example, 10 kW would need 10 / (1040 * 3.8 * 4) * 3600 = 2.28 m³/h. The
            // tolerance is 0.1 % of the flow.
            EXPECT_NEAR(*flow, c.kW / (rho * cp * 4) * 3600, 1e-3 * *flow);
        }
    }
}
} // namespace
