// The routines every pass shares (group limits, throw factor) and the line checks beyond the
// capacity band: library status, pressure drop, sound, fan temperature range, device limits.

#include "FakeEngineFixture.h"
#include "FakeRecorder.h"
#include "RatingTestSupport.h"

#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {
using D = Cls_Definitions;

TEST(GroupLimits, FoldLookUpAndFallBack) {
    auto group = groupSet({{"QXI", "A", -30, 20}, {"WJ", "B", -10, 15}, {"QZ", "", -5, 5}});
    struct Case {
        const char* series;
        const char* fin;
        int16_t device;
        double T;
        double tlMax, tlMin;
        const char* foldedTo;
    } cases[] = {
        {"QXIF", "A", D::I_LKR, 0, 20, -30, "QXI"}, // folded for the DX line
        {"QXIG", "A", D::I_LKS, 0, 20, -30, "QXI"}, // and for the brine line
        {"WJIN", "b", D::I_LKP, 0, 15, -10, "WJ"},  // fin class compared upper-cased
        {"qxif", "A", D::I_LKR, 7, 8, 6, "qxif"},   // the fold is case-sensitive: no record, T ± 1
        {"QXIF", "A", D::I_LKS, 7, 8, 6, "QXIF"},   // another line's code is not folded
        {"QZ", "", D::I_RKL, 3, 5, -5, "QZ"},       // an empty fin class matches an empty one
        {"QZ", "A", D::I_RKL, 3, 4, 2, "QZ"},
    };
    for (const Case& c : cases) {
        QString series = c.series;
        EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(group.get(), "Tl_Max", series, c.fin, c.T, c.device),
                  c.tlMax)
            << c.series << "/" << c.fin;
        EXPECT_EQ(series, c.foldedTo);
        EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(group.get(), "Tl_Min", series, c.fin, c.T, c.device),
                  c.tlMin)
            << c.series << "/" << c.fin;
    }
    QString series = "X";
    EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(nullptr, "Tl_Min", series, "A", 4, D::I_LKR), 3);
}

TEST(GroupLimits, TheFirstRecordOfAPairWinsInBothLookUps) {
    // A pair given twice (the second time in other case): the pass's table and the search of
    // the set both take the first record, and the pair after it keeps its own limits.
    auto group = groupSet({{"QX", "A", -30, 20}, {"qx", "a", -10, 15}, {"QX", "B", -20, 25}});
    const GroupLimits limits(group.get());
    double tlMax = 0, tlMin = 0;
    ASSERT_TRUE(limits.find("QX", "A", tlMax, tlMin));
    EXPECT_EQ(tlMax, 20);
    EXPECT_EQ(tlMin, -30);
    ASSERT_TRUE(limits.find("QX", "B", tlMax, tlMin));
    EXPECT_EQ(tlMax, 25);
    EXPECT_EQ(tlMin, -20);
    EXPECT_FALSE(limits.find("QX", "C", tlMax, tlMin));
    QString series = "qx";
    EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(group.get(), "Tl_Max", series, "a", 0, D::I_LKR), 20);
    EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(group.get(), "Tl_Min", series, "a", 0, D::I_LKR), -30);
    EXPECT_EQ(Cls_Calculator::getGruppeTlGrenzen(group.get(), "Tl_Max", series, "B", 0, D::I_LKR), 25);
}

TEST(ThrowFactor, FromTheAccessoryColumnOrOne) {
    struct Case {
        QVariant value;
        float factor;
    } cases[] = {{QVariant(), 1.0f},
                 {QVariant("1.5"), 1.5f},
                 {QVariant(0.8), 0.8f},
                 {QVariant(""), 0.0f},
                 {QVariant("abc"), 1.0f}};
    for (const Case& c : cases) {
        RecordSet rows;
        rows.appendField("VenTaxil_Aend_Wurf", RecordSet::FieldType::Variant);
        rows.addNew();
        rows.setValue("VenTaxil_Aend_Wurf", c.value);
        EXPECT_EQ(Cls_Calculator::getWurfFaktor(rows), c.factor) << c.value.toString().toStdString();
    }
    RecordSet without;
    without.appendField("Typ", RecordSet::FieldType::Text);
    without.addNew();
    EXPECT_EQ(Cls_Calculator::getWurfFaktor(without), 1.0f);
}

class LineChecks : public FakeEngineTest {
protected:
    void SetUp() override {
        FakeEngineTest::SetUp();
        Cls_UserDataFilter& f = ctx->filter;
        f.Kaelteleistung = 100;
        f.Lufteintritt = "25";
        f.VerdampfTemp = -5;
        f.sole = 10012;
        f.setLeistungOben(10);
        f.setLeistungUnten(10);
        f.setDruckverlustMax(0.5);
        f.setSchallentf(3);
        f.setModLpaLwa(-1);
    }
};

QVariantMap plkRow(const QString& typ) {
    return {{"Typ", typ},   {"Bez_Id", "QX"},  {"La_Id", "A"},    {"Luftstrom", 10000.0},
            {"Wurf", 10.0}, {"Flaeche", 20.0}, {"La_Tat", 4.5},   {"LI", 900},
            {"Pakete", 2},  {"RL", 4},         {"Rohrsys", "35"}, {"RR", 12},
            {"TMat", 1},    {"X", 4.0},        {"Width", 1200},   {"Height", 600},
            {"Depth", 500}, {"Lwa", 70}};
}

TEST_F(LineChecks, PumpCirculationStatusAndPressureDrop) {
    struct Case {
        const char* name;
        int16_t status;
        double dpr;
        bool noCheck;
        bool stays;
    } cases[] = {
        {"plain", 0, 0.2, false, true},      {"status 131", 131, 0.2, false, false},
        {"kept 131", 131, 0.9, true, true},  {"dp at limit", 0, 0.5, false, true},
        {"dp above", 0, 0.51, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ctx->filter.b_NoCheckQ = c.noCheck;
        TestResultSet set(variantFields(plkFields()));
        set.addRow(plkRow(c.name));
        set.finish();
        PlkAusgabe out{};
        out.Qo = 100;
        out.DpR = c.dpr;
        fakeRecorderScript("PLKQRH", &out, sizeof out, c.status, true);
        engine->GetDataDllplk(set, 0);
        EXPECT_EQ(set.column("Typ").first().isValid(), c.stays) << c.name;
        EXPECT_FALSE(set.b_AllRecDeleteByPower) << c.name << ": not a capacity removal";
    }
}

TEST_F(LineChecks, TheAirInletLimitsOfAGroupIncludeTheirEnds) {
    const struct {
        const char* inlet;
        bool stays;
    } cases[] = {{"5", true}, {"25", true}, {"4.9", false}, {"25.1", false}};
    for (const auto& c : cases) {
        SetUp();
        ctx->groups[D::I_LKP] = groupSet({{"QX", "A", 5, 25}});
        ctx->filter.Lufteintritt = c.inlet;
        TestResultSet set(variantFields(plkFields()));
        set.addRow(plkRow("U1"));
        set.finish();
        PlkAusgabe out{};
        out.Qo = 100;
        fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
        engine->GetDataDllplk(set, 0);
        EXPECT_EQ(set.column("Typ").first().isValid(), c.stays) << "air at " << c.inlet << " °C";
        EXPECT_EQ(fakeRecorderCalls("PLKQRH"), c.stays ? 1 : 0) << "air at " << c.inlet << " °C";
    }
}

/// Every row of the set, deleted ones included, every field as text that tells its type.
QStringList everyRow(RecordSet& rows) {
    QStringList out;
    for (int r = 0; r < static_cast<int>(rows.rows().size()); ++r) {
        QStringList values{QString::number(static_cast<int>(rows.rows()[static_cast<std::size_t>(r)].state))};
        for (int f = 0; f < rows.fieldCount(); ++f) {
            const QVariant v = rows.rowValue(r, f);
            values << (v.isNull() ? QStringLiteral("<null>")
                                  : QString::fromLatin1(v.typeName()) + v.toString());
        }
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

TEST_F(LineChecks, ARowThatFailsInAParallelPassLeavesWhatItLeavesOnOneThread) {
    // A pass wide enough to spread over threads; one row's circuit count is no number. The rows
    // before it are rated and written, the failing row keeps what it wrote, the rows after it
    // stay as the query left them, whether other threads rated them already or not.
    struct Run {
        QStringList rows;
        std::string error;
    };
    const auto run = [this](int threads, int failing) {
        SetUp();
        TestResultSet set(variantFields(plkFields()));
        for (int i = 0; i < 400; ++i) {
            QVariantMap row = plkRow(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')));
            if (i == failing) row[QStringLiteral("X")] = QStringLiteral("abc");
            set.addRow(row);
        }
        set.finish();
        engine->setRatingThreads(threads);
        Run r;
        try {
            engine->GetDataDllplk(set, 0);
        } catch (const std::exception& e) {
            r.error = e.what();
        }
        r.rows = everyRow(set.Items());
        return r;
    };
    for (int failing : {0, 37, 250, 399}) {
        SCOPED_TRACE(failing);
        const Run one = run(1, failing);
        const Run four = run(4, failing);
        ASSERT_FALSE(one.error.empty());
        EXPECT_EQ(four.error, one.error);
        ASSERT_EQ(four.rows.size(), one.rows.size());
        for (qsizetype i = 0; i < one.rows.size(); ++i)
            ASSERT_EQ(four.rows[i], one.rows[i]) << "row " << i;
    }
}

TEST_F(LineChecks, ATypeMetAgainAfterAnotherKeepsThePassOnOneThread) {
    // The rows of one unit follow each other; the pass spreads runs of one type over threads
    // unless a type comes back after another one. Texts in either order, repeated rows, types
    // given as numbers (whose texts do not sort as the numbers do), blank rows. A large
    // set has its rows read on several threads before the rating; a type coming back across the
    // threads' slices must still be seen.
    const auto text = [](int i) { return QVariant(QStringLiteral("U%1").arg(i, 5, 10, QLatin1Char('0'))); };
    struct Case {
        const char* name;
        std::function<QVariant(int, int)> type; // of row i of n
        bool oneThread;
        int untypedFirst; // the first so many rows have no type (blank)
    } cases[] = {
        {"ascending", [&](int i, int) { return text(i); }, false, 0},
        {"two rows each", [&](int i, int) { return text(i / 2); }, false, 0},
        {"descending", [&](int i, int n) { return text(n - 1 - i); }, false, 0},
        {"numbers", [](int i, int) { return QVariant(i + 1); }, false, 0},
        {"one comes back at the end", [&](int i, int n) { return text(i < n - 1 ? i : 50); }, true, 0},
        {"one comes back after a descent",
         [&](int i, int n) { return text(i < n * 3 / 4 ? n - 1 - i : n - 1 - (i - n * 3 / 4)); }, true, 0},
        {"a number comes back", [](int i, int n) { return QVariant(i < n - 1 ? i + 1 : 7); }, true, 0},
        {"a type comes back in the second half",
         [&](int i, int n) { return text(i < n / 2 + 10 ? i : i - 20); }, true, 0},
        {"a type comes back right at the half", [&](int i, int n) { return text(i < n / 2 ? i : i - 10); },
         true, 0},
        {"rows without a type first", [&](int i, int) { return text(i); }, false, 3},
    };
    for (const int rows : {400, 5000}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(rows) + " rows");
            SetUp();
            TestResultSet set(variantFields(plkFields()));
            int untyped = 0;
            for (int i = 0; i < rows; ++i) {
                QVariantMap row = plkRow(QString());
                const bool none = i < c.untypedFirst;
                row[QStringLiteral("Typ")] = none ? QVariant(QStringLiteral(" ")) : c.type(i, rows);
                untyped += none;
                set.addRow(row);
            }
            set.finish();
            PlkAusgabe out{};
            out.Qo = 100;
            out.DpR = 0.2;
            fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
            engine->setRatingThreads(4);
            engine->GetDataDllplk(set, 0);
            EXPECT_EQ(engine->lastPass().rated, rows - untyped);
            if (c.oneThread)
                EXPECT_EQ(engine->lastPass().threads, 1);
            else
                EXPECT_GT(engine->lastPass().threads, 1);
        }
    }
}

TEST_F(LineChecks, APassStartsFromNothingTheEnginesPassBeforeLeft) {
    // The engine keeps what its passes leave of their rows for the next pass. After a pass whose
    // every row falls short of the capacity, passes of fewer and more rows that meet it give what
    // they give on a new engine, on one thread and on several.
    struct Outcome {
        QStringList rows;
        int rated = 0;
        bool allByCapacity = false;
    };
    const auto pass = [this](int rows, float capacity, int threads) {
        TestResultSet set(variantFields(plkFields()));
        for (int i = 0; i < rows; ++i)
            set.addRow(plkRow(QStringLiteral("U%1").arg(i, 5, 10, QLatin1Char('0'))));
        set.finish();
        PlkAusgabe out{};
        out.Qo = capacity;
        out.DpR = 0.2;
        for (int i = 0; i < rows; ++i) // one answer per call
            fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
        engine->setRatingThreads(threads);
        engine->GetDataDllplk(set, 0);
        return Outcome{everyRow(set.Items()), engine->lastPass().rated, set.b_AllRecDeleteByPower};
    };
    for (const int threads : {1, 4}) {
        for (const int rows : {400, 5000, 6000}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(rows) + " rows");
            SetUp();
            const Outcome fresh = pass(rows, 100, threads);
            ASSERT_FALSE(fresh.allByCapacity);
            SetUp();
            const Outcome none = pass(5000, 50, threads);
            ASSERT_TRUE(none.allByCapacity);
            const Outcome after = pass(rows, 100, threads);
            EXPECT_EQ(after.rated, fresh.rated);
            EXPECT_EQ(after.allByCapacity, fresh.allByCapacity);
            ASSERT_EQ(after.rows.size(), fresh.rows.size());
            for (qsizetype i = 0; i < fresh.rows.size(); ++i)
                ASSERT_EQ(after.rows[i].toStdString(), fresh.rows[i].toStdString()) << "row " << i;
        }
    }
}

TEST_F(LineChecks, ProfiSoundAndDeviceLimitsOfTheAirCoolers) {
    constexpr int kNone = -1;
    struct Case {
        const char* name;
        int16_t auswahl, mode;
        QVariantList geraete;
        bool stays;
        /// The limit the set counts the removal under (Cls_ResultSet::LimitRemoval).
        int removedBy;
    } cases[] = {
        {"standard ignores sound", 0, 0, {0, 0, 0, 50, 0, 0, 0}, true, kNone},
        {"profi Lwa 70 > 50 + 3", 1, 0, {0, 0, 0, 50, 0, 0, 0}, false, Cls_ResultSet::kRemovedBySound},
        {"profi Lwa 70 = 67 + 3", 1, 0, {0, 0, 0, 67, 0, 0, 0}, true, kNone},
        {"profi LpA 60 > 55 + 3", 1, 1, {0, 0, 0, 0, 5, 55, 0}, false, Cls_ResultSet::kRemovedBySound},
        {"profi LpA 60 = 57 + 3", 1, 1, {0, 0, 0, 0, 5, 57, 0}, true, kNone},
        {"air flow below minimum", 0, -1, {0, 12000, 0, 0, 0, 0, 0}, false, Cls_ResultSet::kRemovedByAirFlow},
        {"throw below minimum", 0, -1, {0, 0, 0, 0, 0, 0, 11}, false, Cls_ResultSet::kRemovedByThrow},
        {"throw at minimum", 0, -1, {0, 0, 0, 0, 0, 0, 10}, true, kNone},
    };
    // Each case follows, on the same engine, a pass whose row a limit removed: what that pass
    // counted does not carry over to the rows of the next.
    const auto removedByThrow = [this] {
        ctx->auswahl[D::I_LKP] = 0;
        ctx->filter.setModLpaLwa(-1);
        ctx->filter.GeraeteDaten = QVariantList{0, 0, 0, 0, 0, 0, 11};
        TestResultSet set(variantFields(plkFields()));
        set.addRow(plkRow("before"));
        set.finish();
        PlkAusgabe out{};
        out.Qo = 100;
        fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
        engine->GetDataDllplk(set, 0);
        ASSERT_EQ(set.i_LimitRemovals[Cls_ResultSet::kRemovedByThrow], 1);
        fakeRecorderReset();
    };
    for (const Case& c : cases) {
        SetUp();
        removedByThrow();
        ctx->auswahl[D::I_LKP] = c.auswahl;
        ctx->filter.setModLpaLwa(c.mode);
        ctx->filter.setSchallOben(3);
        ctx->filter.GeraeteDaten = c.geraete;
        TestResultSet set(variantFields(plkFields()));
        set.addRow(plkRow(c.name));
        set.finish();
        PlkAusgabe out{};
        out.Qo = 100;
        fakeRecorderScript("PLKQRH", &out, sizeof out, 0, true);
        engine->GetDataDllplk(set, 0);
        EXPECT_EQ(set.column("Typ").first().isValid(), c.stays) << c.name;
        for (int kind = 0; kind < Cls_ResultSet::kLimitRemovalKinds; ++kind)
            EXPECT_EQ(set.i_LimitRemovals[kind], kind == c.removedBy ? 1 : 0) << c.name << ", limit " << kind;
        if (c.auswahl == 1 && c.mode == 1) {
            double s[5] = {};
            fakeRecorderScalars("SoundPressure", 0, s, 5);
            EXPECT_EQ(s[3], 5.0) << "the profi panel's distance";
        }
    }
}

QVariantMap srkRow(const QString& typ) {
    return {{"Typ", typ},        {"Bez_Id", "GQV"}, {"X", 4.0},
            {"SoleStrom", 10.0}, {"AnzMotor", 2},   {"ArtBetrieb", "Dreieck"},
            {"Lwa", 63},         {"Height", 1000},  {"Depth", 1200},
            {"Width", 3000},     {"Pakete", 2},     {"Rohrsys", "35"},
            {"RR", 4},           {"RL", 20},        {"LI", 3000},
            {"TMat", 1},         {"A", 150.0},      {"LA", 2.1},
            {"PV1", 5000.0},     {"PV2", 4000.0},   {"temp_min", -20.0},
            {"temp_max", 45.0}};
}

TEST_F(LineChecks, DryCoolerSoundPressureDropAndFanTemperatureRange) {
    struct Case {
        const char* name;
        int lwa;
        double dps;
        float tL2;
        QVariant tempMax;
        bool stays;
        int16_t status = 0;
        QVariant tempMin = -20.0;
    } cases[] = {
        {"Lwa 63 at 60 + 3", 63, 0.1, 30, 45.0, true},
        {"Lwa 64", 64, 0.1, 30, 45.0, false},
        {"dps at limit", 60, 0.5, 30, 45.0, true},
        {"dps above", 60, 0.6, 30, 45.0, false},
        {"dps kept as the number shown", 60, 0.456, 30, 45.0, true},
        {"tL2 at temp_max", 60, 0.1, 45, 45.0, true},
        {"tL2 above", 60, 0.1, 46, 45.0, false},
        {"no temp_max", 60, 0.1, 46, QVariant(), true},
        {"tL2 at temp_min", 60, 0.1, -20, 45.0, true},
        {"tL2 below temp_min", 60, 0.1, -21, 45.0, false},
        {"no temp_min", 60, 0.1, -21, 45.0, true, 0, QVariant()},
        {"rated with status 131", 60, 0.1, 30, 45.0, false, 131},
        {"rated with status 134", 60, 0.1, 30, 45.0, false, 134},
    };
    for (const Case& c : cases) {
        SetUp();
        ctx->filter.setModLpaLwa(0);
        ctx->filter.setSchallOben(3);
        ctx->filter.GeraeteDaten = QVariantList{0, 0, 0, 60, 0, 0, 0};
        TestResultSet set(variantFields(srkFields()));
        QVariantMap r = srkRow(c.name);
        r["Lwa"] = c.lwa;
        r["temp_max"] = c.tempMax;
        r["temp_min"] = c.tempMin;
        set.addRow(r);
        set.finish();
        ErgebnisSrk out{};
        out.Qo = 100;
        out.Dps = c.dps;
        out.tL2 = c.tL2;
        fakeRecorderScript("SRKQRH", &out, sizeof out, c.status, true);
        engine->GetDataDllsrk(set, 0);
        EXPECT_EQ(set.column("Typ").first().isValid(), c.stays) << c.name;
        if (!c.stays) continue;
        // The grid sorts the pressure drop by its number: a number, rounded as the grid shows it.
        const QVariant dps = set.column("Dps").first();
        EXPECT_EQ(dps.typeId(), QMetaType::Double) << c.name;
        EXPECT_DOUBLE_EQ(dps.toDouble(), std::round(c.dps * 100) / 100) << c.name;
    }
}

// The sound pressure of a dry cooler is taken at the profi panel's distance when the dry-cooler
// window (not another line's) selects in the profi mode.
TEST_F(LineChecks, DryCoolerSoundPressureFollowsItsOwnWindowsSelectionMode) {
    for (const int16_t auswahl : {int16_t(0), D::I_PAuswahl}) {
        SetUp();
        for (const int16_t other : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_VFL})
            ctx->auswahl[other] = auswahl == D::I_PAuswahl ? int16_t(0) : D::I_PAuswahl;
        ctx->auswahl[D::I_RKL] = auswahl;
        ctx->filter.setModLpaLwa(1);
        ctx->filter.setSchallentf(10);
        ctx->filter.setSchallOben(99);
        ctx->filter.GeraeteDaten = QVariantList{0, 0, 0, 0, 5, 99, 0};
        TestResultSet set(variantFields(srkFields()));
        set.addRow(srkRow("G"));
        set.finish();
        ErgebnisSrk out{};
        out.Qo = 100;
        out.tL2 = 30;
        fakeRecorderScript("SRKQRH", &out, sizeof out, 0, true);
        engine->GetDataDllsrk(set, 0);
        double s[5] = {};
        ASSERT_EQ(fakeRecorderScalars("SoundPressure", 0, s, 5), 5) << auswahl;
        EXPECT_EQ(s[3], auswahl == D::I_PAuswahl ? 5.0 : 10.0) << auswahl;
    }
}

TEST_F(LineChecks, DryCoolerTracesOnlyWhenTheWindowWillShow) {
    for (int16_t dest : {29, 30}) {
        SetUp();
        ctx->destId = dest;
        TestResultSet set(variantFields(srkFields()));
        set.addRow(srkRow("G"));
        set.finish();
        engine->GetDataDllsrk(set, 0);
        EXPECT_EQ(engine->trace().List1().size(), dest >= 30 ? 3 + 52 : 0) << dest;
        EXPECT_EQ(engine->trace().List2().size(), engine->trace().List1().size());
    }
}
} // namespace

namespace {
TEST(LibraryBinding, MissingLibraryAndMissingEntryFailTheCallWithTheirErrors) {
    rating::Libraries libs(reinterpret_cast<const void*>(&fakeRecorderReset));
    EXPECT_NE(libs.entry<rating::DxqrkFn>(rating::kVelgoDX, "DXQRK"), nullptr);
    try {
        libs.entry<rating::DxqrkFn>(rating::kVelgoDX, "DXQRK2");
        FAIL() << "no error for a missing entry";
    } catch (const RatingError& error) {
        EXPECT_EQ(error.number(), RatingError::kEntryNotFound);
        EXPECT_EQ(error.message(), "Can't find DLL entry point DXQRK2 in VelgoDX.dll : 453");
    }
    try {
        libs.entry<rating::PhysPropCoolantFn>(rating::kBrine, "PhysPropCoolant");
        FAIL() << "no error for a missing library";
    } catch (const RatingError& error) {
        EXPECT_EQ(error.message(), "File not found: Brine.dll : 53");
    }
}

// Output and input lines stand side by side: an aligned block pads the shorter list so the next
// block starts on one line in both; lines after it without an alignment go on unpadded.
TEST(TraceWindow, AnAlignedBlockPadsTheShorterListTheOpenOneDoesNot) {
    Form1 trace;
    trace.addOutput("o1");
    trace.addInput("i1");
    trace.addInput("i2");
    trace.align();
    EXPECT_EQ(trace.List1(), (QStringList{"o1", ""}));
    EXPECT_EQ(trace.List2(), (QStringList{"i1", "i2"}));
    trace.addOutput("o2");
    trace.addOutput("o3");
    trace.addInput("i3");
    EXPECT_EQ(trace.List1(), (QStringList{"o1", "", "o2", "o3"}));
    EXPECT_EQ(trace.List2(), (QStringList{"i1", "i2", "i3"}));
    // A cleared trace starts afresh.
    trace.clear();
    EXPECT_TRUE(trace.List1().isEmpty());
    trace.addInput("n1");
    EXPECT_TRUE(trace.List1().isEmpty());
    EXPECT_EQ(trace.List2(), QStringList{"n1"});
}

// A line chosen in either list is chosen in the other, every time.
TEST(TraceWindow, ALineChosenInOneListIsChosenInTheOther) {
    Form1 trace;
    trace.addAligned({"i1", "i2", "i3"}, {"o1", "o2", "o3"});
    trace.show("DX-DEBUG");
    ASSERT_NE(trace.window(), nullptr);
    auto* output = trace.window()->findChild<QListWidget*>("List1");
    auto* input = trace.window()->findChild<QListWidget*>("List2");
    ASSERT_TRUE(output != nullptr && input != nullptr);
    const struct {
        QListWidget* chosenIn;
        QListWidget* follows;
        int row;
    } steps[] = {{output, input, 1}, {input, output, 2}, {output, input, 0}, {input, output, 1}};
    for (const auto& s : steps) {
        s.chosenIn->setCurrentRow(s.row);
        EXPECT_EQ(s.follows->currentRow(), s.row) << s.chosenIn->objectName().toStdString() << " " << s.row;
    }
    trace.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The input list on the left under "Eingabe", the output list beside it under "Ausgabe": equal
// lists on one line, apart, both within the window's width.
TEST(TraceWindow, TheTwoListsStandSideBySideEachUnderItsCaption) {
    Form1 trace;
    trace.addAligned({"i1"}, {"o1"});
    trace.show("SRK-DEBUG");
    QWidget* window = trace.window();
    ASSERT_NE(window, nullptr);
    auto* input = window->findChild<QListWidget*>("List2");
    auto* output = window->findChild<QListWidget*>("List1");
    auto* inputCaption = window->findChild<QLabel*>("Label1");
    auto* outputCaption = window->findChild<QLabel*>("Label2");
    ASSERT_TRUE(input && output && inputCaption && outputCaption);
    EXPECT_EQ(input->item(0)->text(), "i1");
    EXPECT_EQ(output->item(0)->text(), "o1");
    EXPECT_EQ(inputCaption->text(), "Eingabe");
    EXPECT_EQ(outputCaption->text(), "Ausgabe");
    const QRect in = input->geometry(), out = output->geometry();
    EXPECT_EQ(in.size(), out.size());
    EXPECT_EQ(in.top(), out.top());
    EXPECT_LT(in.right(), out.left()) << "the lists do not overlap";
    EXPECT_LE(out.right(), frimo::twipsToPixelsX(10155, window));
    for (const auto& [caption, list] : {std::pair{inputCaption, in}, std::pair{outputCaption, out}}) {
        const QRect c = caption->geometry();
        EXPECT_LT(c.top(), list.top()) << caption->text().toStdString();
        EXPECT_GE(c.left(), list.left()) << caption->text().toStdString();
        EXPECT_LT(c.left(), list.left() + list.width() / 4) << caption->text().toStdString();
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TraceWindow, ClosedByTheUserItIsBuiltAgainOnTheNextShow) {
    Form1 trace;
    trace.addInput("in");
    trace.addOutput("out");
    trace.addOutput("out 2");
    trace.align();
    EXPECT_EQ(trace.List2(), (QStringList{"in", ""}));
    trace.show("SRK-DEBUG");
    ASSERT_NE(trace.window(), nullptr);
    EXPECT_TRUE(trace.window()->windowState() & Qt::WindowMinimized);
    trace.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(trace.window(), nullptr);
    trace.show("ALV-DEBUG");
    ASSERT_NE(trace.window(), nullptr);
    EXPECT_EQ(trace.window()->windowTitle(), "ALV-DEBUG");
}
} // namespace
