// The condenser input panel on a window: the change of the circuit count (new rows copy the row
// last edited, the total follows, the layout shifts), the automatic hot gas in SI and US units,
// the checks before a search (refrigerant, capacity range, temperature order, limits in SI) and
// what ControlValues writes into the filter, the caller's start values.

#include "selection/alv/MachineParamAlv.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "model/UnitsTestSupport.h"
#include "selection/FakeHost.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/common/StripFields.h"

#include "MessageBoxRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;
using P = MachineParamAlv;

class AlvPanel : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<FakeHost>(D::I_VFL);
        Cls_Controler& c = host->controler;
        c.s_SepDec = ".";
        c.s_SepThou = ",";
        c.Envirement().setRstUnitData(makeUnitRows({
            {1, 1, "°C", 1.8, 32, "0.0", 1},
            {2, 1, "°F", 1.8, 32, "0.0", 1},
            {1, 8, "kW", 3412.14, 0, "0.00", 1},
            {2, 8, "BTUH", 3412.14, 0, "###,##0", 1},
            {1, 12, "K", 1.8, 0, "0.0", 1},
            {2, 12, "°F", 1.8, 0, "0.0", 1},
        }));
        c.Envirement().setUnitsystemID(1);
        P::registerClass();
        panel = host->create<P>("MachineParamAlv");
        ASSERT_NE(panel, nullptr);
        panel->SetKaeltemittel(
            MediumList{{22, 717, 4041}, {"R22", "R717", "R404A"}, {}, {}, {}, {}, {30, 60, 25}});
        panel->shiftHost = [this](int shift) { shifts << shift; };
        panel->singleCircuitCommands = [this](bool enabled) { single << enabled; };
        host->resize(800, 600);
        host->show();
        panel->LetInitialValues();
        setRow(0, "R404A", "25", "40", "5");
    }
    void setRow(int r, const char* refrigerant, const char* air, const char* tc, const char* qc) {
        panel->combo_kaeltemittel(r)->setCurrentIndex(panel->combo_kaeltemittel(r)->findText(refrigerant));
        panel->tf_Lufteintritt(r)->setText(air);
        panel->tf_Verdampf(r)->setText(tc);
        panel->HeissgasAutomatik(r, false);
        panel->tf_QoKaelteleistung(r)->setText(qc);
    }
    double total() const {
        return frimo::parseLocaleNumber(panel->lbl_GesamtQ()->text(),
                                        host->controler.Envirement().separators())
            .value_or(-1);
    }

    std::unique_ptr<FakeHost> host;
    P* panel = nullptr;
    QList<int> shifts;
    QList<bool> single;
    MessageBoxRecorder boxes;
};

TEST_F(AlvPanel, NewRowsCopyTheRowLastEditedAndTheTotalFollows) {
    panel->setKreislaufAnz(2);
    setRow(1, "R22", "30", "45", "7.5");
    panel->setKreislaufAnz(2); // a count change makes the last row the reference
    panel->setKreislaufAnz(5);
    for (int r = 2; r < 5; ++r) {
        EXPECT_EQ(panel->tf_Kreislauf(r)->text(), QString::number(r + 1));
        EXPECT_EQ(panel->combo_kaeltemittel(r)->currentText(), "R22") << r;
        EXPECT_EQ(panel->tf_Verdampf(r)->text(), "45") << r;
        EXPECT_EQ(panel->tf_QoKaelteleistung(r)->text(), "7.5") << r;
        EXPECT_TRUE(panel->tf_QoKaelteleistung(r)->isVisibleTo(host.get())) << r;
    }
    EXPECT_DOUBLE_EQ(total(), 5 + 7.5 * 4);
    EXPECT_EQ(shifts.last(), 3 * 330);

    // The row last edited is the reference: row 1, not the last one.
    panel->setAktZeile(0);
    panel->setKreislaufAnz(6);
    EXPECT_EQ(panel->combo_kaeltemittel(5)->currentText(), "R404A");

    panel->setKreislaufAnz(2);
    EXPECT_EQ(shifts.last(), -4 * 330);
    EXPECT_FALSE(panel->tf_QoKaelteleistung(2)->isVisibleTo(host.get()));
    EXPECT_DOUBLE_EQ(total(), 12.5);
    EXPECT_EQ(single.last(), false) << "data sheet and type selection serve one circuit";
    panel->setKreislaufAnz(1);
    EXPECT_EQ(single.last(), true);
}

TEST_F(AlvPanel, AutomaticHotGasAddsTheOffsetAsATemperatureDifference) {
    EXPECT_EQ(panel->tf_Heissgas(0)->text(), "65") << "40 °C + 25 K";
    panel->combo_kaeltemittel(0)->setCurrentIndex(panel->combo_kaeltemittel(0)->findText("R717"));
    panel->HeissgasAutomatik(0, false);
    EXPECT_EQ(panel->tf_Heissgas(0)->text(), "100");

    // US units: 104 °F condensing + 60 K = 108 °F difference: 212 °F (100 °C), not 104 + 140.
    host->controler.Envirement().setUnitsystemID(2);
    panel->tf_Verdampf(0)->setText("104");
    EXPECT_EQ(panel->tf_Heissgas(0)->text(), "212");
    Cls_UserDataFilter f;
    panel->ControlValues(f);
    EXPECT_DOUBLE_EQ(f.getTOH(1), 60) << "the rating takes the offset in K";
    EXPECT_NEAR(f.getVerfluessigerTemp(1), 40, 1e-9);
    EXPECT_NEAR(f.getHeissgasTemp(1), 100, 1e-9);

    // Auto off: the field is the user's and keeps its value.
    panel->chkAuto()->click();
    EXPECT_TRUE(panel->tf_Heissgas(0)->isEnabled());
    panel->tf_Verdampf(0)->setText("100");
    EXPECT_EQ(panel->tf_Heissgas(0)->text(), "212");
}

TEST_F(AlvPanel, ChecksBeforeASearch) {
    const struct {
        const char* name;
        const char* qc;
        const char* air;
        const char* hot;
        bool ok;
        int16_t message;
    } cases[] = {
        {"capacity 9999 passes", "9999", "25", "65", true, 0},
        {"capacity 0 fails", "0", "25", "65", false, 1606},
        {"negative capacity fails", "-3", "25", "65", false, 1606},
        {"air inlet a kelvin below the condensing temperature passes", "5", "39", "65", true, 0},
        {"air inlet equal to the condensing temperature fails", "5", "40", "65", false, P::I_MsgLuftUeberTc},
        {"air inlet above it fails", "5", "41", "65", false, P::I_MsgLuftUeberTc},
        {"hot gas equal to the condensing temperature fails", "5", "25", "40", false,
         P::I_MsgHeissgasUnterTc},
    };
    RecordSet groups;
    groups.appendField("bez_id", RecordSet::FieldType::Text);
    groups.appendField("tl_min", RecordSet::FieldType::Double);
    groups.appendField("tl_max", RecordSet::FieldType::Double);
    groups.appendLoadedRow({QString("CQV"), -25.0, 48.0});
    groups.appendLoadedRow({QString("YQV"), -25.0, 30.0});
    panel->setGruppen(groups);
    panel->chkAuto()->click(); // hot gas by hand
    for (const auto& c : cases) {
        boxes.boxes.clear();
        panel->tf_QoKaelteleistung(0)->setText(c.qc);
        panel->tf_Lufteintritt(0)->setText(c.air);
        panel->tf_Heissgas(0)->setText(c.hot);
        bool ok = false;
        panel->CheckParameterValues(ok, {"CQV"});
        EXPECT_EQ(ok, c.ok) << c.name;
        if (!c.ok) {
            ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
            EXPECT_TRUE(boxes.boxes[0].text.startsWith(host->controler.LoadString(c.message))) << c.name;
        }
    }
    boxes.boxes.clear();
    panel->tf_QoKaelteleistung(0)->setText("0");
    bool ok = true;
    panel->CheckParameterValues(ok, {"CQV"});
    // The condenser's own quantity, its range and unit (it used to say "Qo liegt ausserhalb").
    EXPECT_EQ(
        boxes.boxes.value(0).text.toStdString(),
        "Verfl.-Leistung Qc: 0 kW liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 kW bis 9999 kW");

    // Series: the air inlet outside one series' range and another series missing: only the
    // range line is shown, and the search does not start.
    panel->tf_QoKaelteleistung(0)->setText("5");
    panel->tf_Lufteintritt(0)->setText("35");
    panel->tf_Heissgas(0)->setText("65");
    boxes.boxes.clear();
    panel->CheckParameterValues(ok, {"CQV", "YQV", "NQH"});
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text.toStdString(),
              "\r\nFür den Kühlertyp YQV sind Temperaturen zwischen -25.0 und 30.0 zulässig!");
}

// The series' air range holds its ends: -25 and 48 °C pass for CQV, a tenth beyond either is refused
// with the range sentence.
TEST_F(AlvPanel, TheSeriesAirRangeHoldsItsEnds) {
    RecordSet groups;
    groups.appendField("bez_id", RecordSet::FieldType::Text);
    groups.appendField("tl_min", RecordSet::FieldType::Double);
    groups.appendField("tl_max", RecordSet::FieldType::Double);
    groups.appendLoadedRow({QString("CQV"), -25.0, 48.0});
    panel->setGruppen(groups);
    panel->chkAuto()->click(); // hot gas by hand
    const struct {
        const char* air;
        const char* tc;
        bool ok;
    } cases[] = {{"-25", "40", true}, {"-25.1", "40", false}, {"48", "50", true}, {"48.1", "50", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.air);
        boxes.boxes.clear();
        panel->tf_QoKaelteleistung(0)->setText("5");
        panel->tf_Lufteintritt(0)->setText(c.air);
        panel->tf_Verdampf(0)->setText(c.tc);
        panel->tf_Heissgas(0)->setText("70");
        bool ok = !c.ok;
        panel->CheckParameterValues(ok, {"CQV"});
        EXPECT_EQ(ok, c.ok) << (boxes.boxes.isEmpty() ? "" : boxes.boxes[0].text.toStdString());
        if (c.ok) continue;
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(),
                  "\r\nFür den Kühlertyp CQV sind Temperaturen zwischen -25.0 und 48.0 zulässig!");
    }
}

// The condenser's refusals name its own quantities (condensing temperature, heat rejection Qc, hot
// gas) with range and unit in the user's language, and the circuit when there are several; they
// used to borrow the evaporator's words ("... nicht grösser sein als Verdampfungstemperatur",
// "Qo liegt ausserhalb ...").
TEST_F(AlvPanel, RefusalsNameTheCondensersOwnQuantities) {
    const struct {
        int16_t language;
        int circuits;
        const char* field; // air, tc, hot, qc (of the last circuit)
        const char* value;
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, 2, "qc", "0",
         "Kreislauf 2, Verfl.-Leistung Qc: 0,00 kW liegt außerhalb des zulässigen Bereichs.\n"
         "Zulässig: über 0 kW bis 9999 kW"},
        {D::I_Sp_D, 1, "air", "41",
         "Falsche Eingabe! Die Lufteintrittstemperatur muss niedriger sein als die "
         "Verflüssigungstemperatur."},
        {D::I_Sp_E, 1, "tc", "", "Cond. temp. tc: no value has been entered."},
        {D::I_Sp_E, 1, "air", "41",
         "Wrong input! The air inlet temperature must be lower than the condensing temperature."},
        // Air at the condensing temperature leaves no difference: it used to pass, and the search
        // then said that no unit exists.
        {D::I_Sp_E, 1, "air", "40",
         "Wrong input! The air inlet temperature must be lower than the condensing temperature."},
        {D::I_Sp_E, 1, "hot", "40",
         "Wrong input! The hot gas temperature must be higher than the condensing temperature."},
        {D::I_Sp_E, 1, "hot", "4,5",
         "Hot gas toh: \"4,5\" is not a valid number.\nGrouping by thousands separator is incorrect\n"
         "Decimal separator: \".\", thousands separator: \",\""},
        {D::I_Sp_E, 1, "qc", "10000",
         "Cond. capacity Qc: 10000.00 kW is outside the permitted range.\nPermitted: above 0 kW up to 9999 "
         "kW"},
    };
    Cls_Controler& c = host->controler;
    panel->chkAuto()->click(); // hot gas by hand
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " = '" + k.value + "'");
        const bool english = k.language == D::I_Sp_E;
        c.i_spracheflag = k.language;
        c.s_SepDec = english ? "." : ",";
        c.s_SepThou = english ? "," : ".";
        panel->setKreislaufAnz(k.circuits);
        const int r = k.circuits - 1;
        for (int row = 0; row <= r; ++row) {
            panel->tf_Lufteintritt(row)->setText("25");
            panel->tf_Verdampf(row)->setText("40");
            panel->tf_Heissgas(row)->setText("65");
            panel->tf_QoKaelteleistung(row)->setText("5");
        }
        const QString field = QString::fromLatin1(k.field);
        QLineEdit* box = field == "air"   ? panel->tf_Lufteintritt(r)
                         : field == "tc"  ? panel->tf_Verdampf(r)
                         : field == "hot" ? panel->tf_Heissgas(r)
                                          : panel->tf_QoKaelteleistung(r);
        box->setText(QString::fromUtf8(k.value));
        boxes.boxes.clear();
        bool ok = panel->CheckUserValueNumeric();
        if (ok) panel->CheckParameterValues(ok, {"CQV"});
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), k.expected) << (english ? "English" : "German");
    }
    c.i_spracheflag = D::I_Sp_D;
    c.s_SepDec = ".";
    c.s_SepThou = ",";
}

TEST_F(AlvPanel, ACircuitWithoutRefrigerantIsRefused) {
    panel->setKreislaufAnz(2);
    panel->combo_kaeltemittel(1)->setCurrentIndex(-1);
    bool ok = true;
    panel->CheckParameterValues(ok, {});
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Für Kreislauf 2 ist kein Kältemittel gewählt.");
}

TEST_F(AlvPanel, LimitsAreComparedInSI) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alv_limits");
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE VELGO_GRENZEN (Variable TEXT, min REAL, max REAL)"));
    ASSERT_TRUE(q.exec("INSERT INTO VELGO_GRENZEN VALUES ('TC', 20, 70), ('TOH', 25, 140)"));
    panel->productDb = db;
    EXPECT_TRUE(panel->VerifyEingabe()) << "40 and 65 °C";
    panel->tf_Verdampf(0)->setText("70");
    EXPECT_TRUE(panel->VerifyEingabe()) << "a limit itself passes";
    panel->tf_Verdampf(0)->setText("71");
    EXPECT_FALSE(panel->VerifyEingabe());
    EXPECT_EQ(boxes.boxes.value(0).text.toStdString(),
              "Verfl.-Temp. tc: 71 °C liegt außerhalb des zulässigen Bereichs.\nZulässig: 20 °C bis 70 °C");
    // Each limit of the table holds on both sides: the limit passes, a tenth beyond is refused.
    const struct {
        const char* tc;
        const char* hot;
        bool ok;
    } ends[] = {{"20", "65", true},    {"19.9", "65", false}, {"40", "25", true},
                {"40", "24.9", false}, {"40", "140", true},   {"40", "140.1", false}};
    for (const auto& e : ends) {
        panel->tf_Verdampf(0)->setText(e.tc);
        panel->tf_Heissgas(0)->setText(e.hot);
        EXPECT_EQ(panel->VerifyEingabe(), e.ok) << e.tc << " / " << e.hot;
    }
    panel->tf_Heissgas(0)->setText("65");

    // US units: 104 °F is 40 °C and passes; the limits are shown in °F.
    host->controler.Envirement().setUnitsystemID(2);
    panel->tf_Verdampf(0)->setText("104");
    panel->tf_Heissgas(0)->setText("149");
    EXPECT_TRUE(panel->VerifyEingabe());
    panel->tf_Verdampf(0)->setText("50");
    boxes.boxes.clear();
    EXPECT_FALSE(panel->VerifyEingabe()) << "50 °F is 10 °C";
    EXPECT_EQ(boxes.boxes.value(0).text.toStdString(),
              "Verfl.-Temp. tc: 50 °F liegt außerhalb des zulässigen Bereichs.\nZulässig: 68 °F bis 158 °F");

    // An empty limits table is named in the program's language.
    q.exec("DELETE FROM VELGO_GRENZEN");
    host->controler.i_spracheflag = Cls_Definitions::I_Sp_E;
    boxes.boxes.clear();
    EXPECT_FALSE(panel->VerifyEingabe());
    EXPECT_EQ(boxes.boxes.value(0).text,
              "There are no values in the table VELGO_GRENZEN. Please contact the system administrator.");
    panel->productDb = QSqlDatabase();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("alv_limits");
}

// A limit converted to the user's unit is stated to two decimals, not as 0.14000000000000057.
TEST_F(AlvPanel, ConvertedLimitsOfARuleAreRoundedToHundredths) {
    host->controler.Envirement().setUnitsystemID(2);
    frimo::FieldSpec spec;
    spec.unitId = 1;
    spec.lowSI = -17.7;
    spec.highSI = -3.3;
    const frimo::FieldRule rule = frimo::describeField(host->controler, spec);
    ASSERT_TRUE(rule.low && rule.high);
    EXPECT_EQ(*rule.low, 0.14);
    EXPECT_EQ(*rule.high, 26.06);
    // Without a unit the limits stay as given.
    spec.unitId = 0;
    spec.lowSI = 0.125;
    EXPECT_EQ(frimo::describeField(host->controler, spec).low, 0.125);
}

// Focus moved on by the user or by the program leaves a field and checks it; a window or menu
// that takes the focus for a while does not.
TEST(FieldLeave, WhichFocusChangesLeaveAField) {
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::TabFocusReason, true},    {Qt::BacktabFocusReason, true},  {Qt::MouseFocusReason, true},
        {Qt::OtherFocusReason, true},  {Qt::ShortcutFocusReason, true}, {Qt::ActiveWindowFocusReason, false},
        {Qt::PopupFocusReason, false}, {Qt::MenuBarFocusReason, false},
    };
    for (const auto& [reason, leaves] : cases) {
        const QFocusEvent event(QEvent::FocusOut, reason);
        EXPECT_EQ(frimo::leavesField(event), leaves) << reason;
    }
}

// The total of the demands as the grid shows capacities, in either unit system: grouped, with
// the unit's decimals (Btu/h read "187667.00").
TEST_F(AlvPanel, TheTotalOfTheDemandsIsShownAsTheGridShowsCapacities) {
    Cls_Controler& c = host->controler;
    c.Envirement().setRstUnitData(makeUnitRows({
        {1, 1, "°C", 1.8, 32, "0.0", 1},
        {2, 1, "°F", 1.8, 32, "0.0", 1},
        {1, 8, "kW", 3412.14, 0, "0.00", 1},
        {2, 8, "Btu/h", 3412.14, 0, "0", 1},
        {1, 12, "K", 1.8, 0, "0.0", 1},
        {2, 12, "°F", 1.8, 0, "0.0", 1},
    }));
    const struct {
        int16_t system;
        const char* first;
        const char* second;
        const char* total;
    } cases[] = {
        {1, "1000", "55", "1,055.00"},
        {2, "102364", "85303", "187,667"},
        {2, "500.4", "400.4", "901"},
        // A demand not (yet) given, or no number, adds nothing.
        {1, "1000", "", "1,000.00"},
        {1, "abc", "55", "55.00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.total);
        c.Envirement().setUnitsystemID(k.system);
        panel->setKreislaufAnz(1);
        setRow(0, "R404A", "25", "40", k.first);
        panel->setKreislaufAnz(2);
        setRow(1, "R404A", "25", "40", k.second);
        panel->UpdateGesamtQo();
        EXPECT_EQ(panel->lbl_GesamtQ()->text(), k.total);
    }
}

TEST_F(AlvPanel, ControlValuesWritesTheShownCircuits) {
    panel->setKreislaufAnz(2);
    setRow(1, "R22", "30", "45", "7.5");
    panel->UpdateGesamtQo();
    Cls_UserDataFilter f;
    host->i_AuswahlId = D::I_PAuswahl;
    panel->ControlValues(f);
    EXPECT_EQ(f.KreislaufAnz, 2);
    EXPECT_EQ(f.getKaeltemittelAlv(1).toInt(), 4041);
    EXPECT_EQ(f.getKaeltemittelAlv(2).toInt(), 22);
    EXPECT_THROW(f.getKaeltemittelAlv(3), std::out_of_range);
    EXPECT_EQ(f.getLufteintrittAlv(2).toString(), "30");
    EXPECT_DOUBLE_EQ(f.getTOH(2), 30);
    EXPECT_DOUBLE_EQ(f.Kaelteleistung, 12.5) << "the total of the circuits";
    EXPECT_DOUBLE_EQ(f.VerdampfTemp, 40);
    EXPECT_EQ(f.Auswahlart, D::I_PAuswahl);
    panel->setKreislaufAnz(1);
    panel->ControlValues(f);
    EXPECT_DOUBLE_EQ(f.Kaelteleistung, 5);
}

TEST_F(AlvPanel, ResultColumnsOfTheChosenRow) {
    CLS_AlvSet set;
    AlvItem it;
    it.typ = "CQV 2-02D";
    it.d_X = 14;
    set.addItem(it);
    set.setTceff({41.5f, 0, 0, 0, 0, 0, 0, 0}, 1, false);
    set.setStraenge({14, 0, 0, 0, 0, 0, 0, 0}, 1);
    set.Items().moveFirst();
    panel->setLblVisibilety(true);
    panel->setKreislaufValues(set, 1);
    EXPECT_EQ(panel->tf_tcEff(0)->text(), "41.5");
    EXPECT_EQ(panel->tf_straenge(0)->text(), "14");
    EXPECT_EQ(panel->lbl_GesamtStraenge()->text(), "14");
    EXPECT_TRUE(panel->tf_straenge(0)->isVisibleTo(host.get()));
    panel->neueWerte();
    EXPECT_EQ(panel->tf_tcEff(0)->text(), "");
    EXPECT_FALSE(panel->tf_straenge(0)->isVisibleTo(host.get()));
}

TEST_F(AlvPanel, CallerStartTakesCountAndRefrigerantOnce) {
    // A caller start with a device type and no stored row of the panel: the caller's circuit
    // count and refrigerant still hold.
    FakeHost caller(D::I_VFL);
    caller.callerStart = true;
    Cls_Controler& c = caller.controler;
    c.Auswahlkriterien.setIsErsterAuftruf(false);
    c.AlvAuswahlkriterien().AnzKreislauf = "3";
    c.AlvAuswahlkriterien().Kaeltemittel = "R717";
    c.AlvAuswahlkriterien().Verfltemp = 45;
    auto* strip = new P(&caller);
    strip->SetKaeltemittel(
        MediumList{{22, 717, 4041}, {"R22", "R717", "R404A"}, {}, {}, {}, {}, {30, 60, 25}});
    QList<int> loadShifts;
    strip->shiftHost = [&loadShifts](int shift) { loadShifts << shift; };
    caller.show();
    strip->LetInitialValues();
    EXPECT_EQ(strip->kreislaufAnz(), 3);
    EXPECT_EQ(loadShifts, QList<int>{990}) << "at load three rows: two more circuits and the bottom line";
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(strip->combo_kaeltemittel(r)->currentText(), "R717") << r;
    EXPECT_EQ(strip->tf_Verdampf(2)->text(), "45");
    EXPECT_EQ(strip->GetKaeltemittelID(), 717);
    EXPECT_TRUE(strip->ChangeKaeltemittel(22));
    EXPECT_EQ(strip->combo_kaeltemittel(1)->currentText(), "R717") << "circuit 1 only";
    EXPECT_FALSE(strip->ChangeKaeltemittel(744));
}

} // namespace
