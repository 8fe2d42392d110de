// The pump-circulation window on the demo catalogue: load and menus, the strip's stored and
// caller values, its checks, the search and its result, the row commands with their checks and
// the document and project roads, the circuit-count change.

#include "PumpWindowFixture.h"

#include "core/LineReport.h"
#include "core/OptionWindow.h"
#include "core/VariantsDialog.h"
#include "core/model/NumberFormat.h"
#include "projects/Cls_ProjectPos.h"
#include "selection/MachineZusatz.h"
#include "selection/plk/CLS_PlkSet.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

using D = Cls_Definitions;

QStringList menuBarTexts(FormPlk& window) {
    QStringList texts;
    for (QAction* a : window.menuBar()->actions())
        texts << a->text();
    return texts;
}

/// A trial rating that passes, counting its calls.
MachineParamPlk::TrialFunction passingTrial(int* calls = nullptr) {
    return [calls](int32_t, float, float) {
        if (calls != nullptr) ++*calls;
        return MachineParamPlk::TrialResult{true, 0};
    };
}

/// Sets the stored row of one input of the strip.
void storeRow(Cls_Controler& c, const char* control, const char* kind, const QVariant& prae, const QVariant& post) {
    RecordSet rows = c.Envirement().rstDialogValues.clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (rows.value("dlgID").toString().compare(MachineParamPlk::S_DialogId, Qt::CaseInsensitive) == 0 &&
            rows.value("nameControl").toString().compare(QLatin1String(control), Qt::CaseInsensitive) == 0)
            break;
    if (rows.eof()) {
        rows.addNew();
        rows.setValue("dlgID", MachineParamPlk::S_DialogId);
        rows.setValue("nameControl", QLatin1String(control));
    }
    rows.setValue("valueTypID", QLatin1String(kind));
    rows.setValue("valueSepPrae", prae);
    rows.setValue("valueSepPost", post);
    rows.setValue("state", false);
}

} // namespace

// Load and menus ---------------------------------------------------------------------------------

TEST_F(PumpWindow, LoadsWithTheStripCaptionsAndTheInputMenuState) {
    EXPECT_EQ(menuBarTexts(*window), (QStringList{"Datei", "Suchen", "Neue Werte", "Datenblatt", "Typvorgabe",
                                                   "Profi-Auswahl", "Zubehör", "Projekte", "Einstellungen", "Hilfe"}));
    EXPECT_TRUE(window->windowTitle().contains(text(2115)));
    for (const char* name : {"mnu_neuewerte", "mnu_Datenblatt", "mnu_zubehoer", "mnuItemExport"})
        EXPECT_FALSE(window->menuAction(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(window->menuAction("mnu_ItemNachrechnen")->isVisible());
    EXPECT_EQ(strip->label("lbl_pumpen")->text(), text(1300));
    EXPECT_EQ(strip->label("lbl_umwaeltz")->text(), text(1323));
    EXPECT_EQ(strip->label("lbl_KaelteleistungUnten")->text(), text(1308));
    // The list preselects ammonia; the start texts stand in the comma locale.
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R717");
    EXPECT_EQ(strip->tf_verdampf()->text(), "-8,0");
    EXPECT_EQ(strip->tf_umwaeltz()->text(), "3,0");
    EXPECT_EQ(window->panel(8)->isVisibleTo(window), false);
    EXPECT_EQ(window->panel(7)->isVisibleTo(window), false);
}

TEST_F(PumpWindow, TheStartWindowOffersTheLine) {
    EXPECT_TRUE(bool(frimo::components().selectionWindow[D::I_LKP]));
}

// Stored and caller values --------------------------------------------------------------------

TEST_F(PumpWindow, StoredNumbersAndTheRefrigerantComeBackByTheirId) {
    storeRow(*controller, "tf_verdampf", "tf_numeric", "-8", "0");
    storeRow(*controller, "tf_umwaeltz", "tf_numeric", "4", QVariant());
    // R404A by its id, whatever its place in the list.
    storeRow(*controller, "combo_kaeltemittel", "combo", "4041", QVariant());
    strip->LetInitialValues();
    EXPECT_EQ(strip->tf_verdampf()->text(), "-8,0");
    EXPECT_EQ(strip->tf_umwaeltz()->text(), "4");
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R404A");
    EXPECT_EQ(strip->chosenRefrigerant(), 4041);

    // A changed input is stored by the id of the refrigerant, and marked.
    strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R22"));
    strip->tf_verdampf()->setText("-10,5");
    strip->setControlValues();
    RecordSet rows = controller->Envirement().rstDialogValues.clone();
    int checked = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (rows.value("dlgID").toString() != MachineParamPlk::S_DialogId) continue;
        const QString name = rows.value("nameControl").toString();
        if (name == "combo_kaeltemittel") {
            EXPECT_EQ(rows.value("valueSepPrae").toString(), "22");
            EXPECT_TRUE(rows.value("state").toBool());
            ++checked;
        } else if (name == "tf_verdampf") {
            EXPECT_EQ(rows.value("valueSepPrae").toString(), "-10");
            EXPECT_EQ(rows.value("valueSepPost").toString(), "5");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
    // The list index of an earlier build no longer chooses the entry at that place.
    storeRow(*controller, "combo_kaeltemittel", "combo", "0", QVariant());
    strip->LetInitialValues();
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R22");
}

TEST_F(PumpWindow, TheCallersRefrigerantAppliesWithoutStoredRowsAndAnUnknownOneIsRefused) {
    const auto start = [](const QString& refrigerant) {
        return [refrigerant](Cls_Controler& c) {
            Cls_LineAuswahlkrit& k = c.PLKAuswahlkriterien();
            k.Kaeltemittel = refrigerant;
            k.Lufteintritt = -25;
            k.RelLuftFeuchtigkeit = 85;
            k.Verdampf = -32;
            k.Umwaelzfaktor = 4;
            k.QoKaelteleistung = 20;
            // No stored row of the strip: the caller's refrigerant must still count.
            RecordSet& rows = c.Envirement().rstDialogValues;
            for (rows.moveFirst(); !rows.eof();) {
                if (rows.value("dlgID").toString().compare(MachineParamPlk::S_DialogId, Qt::CaseInsensitive) == 0)
                    rows.deleteCurrent();
                rows.moveNext();
            }
        };
    };
    close();
    open(D::I_Sp_D, true, start("r404a"));
    EXPECT_EQ(strip->chosenRefrigerant(), 4041);
    EXPECT_EQ(strip->tf_verdampf()->text(), "-32,0");
    EXPECT_FALSE(window->menuAction("mnu_Projekte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());

    close();
    open(D::I_Sp_D, true, start("R999"));
    MachineParamPlk::setTrialFunction(passingTrial());
    EXPECT_FALSE(strip->chosenRefrigerant().has_value());
    bool ok = true;
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgKeinKaeltemittel)) << messages().toStdString();
}

// Checks --------------------------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    const char* tl1;
    const char* phi;
    const char* to;
    const char* n;
    const char* qo;
    /// Text id of the one message, 0 when the checks pass.
    int16_t message;
};

class PumpChecks : public PumpWindow, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PumpChecks, OneMessageOrNone) {
    const CheckCase& c = GetParam();
    int trials = 0;
    MachineParamPlk::setTrialFunction(passingTrial(&trials));
    series({"QXI"}, {}, {"K"});
    duty("R717", c.tl1, c.phi, c.to, c.n, c.qo);
    bool ok = true;
    // The number check runs before the limits; it would write 9,99 as 10,0.
    if (c.message == 1978) ok = strip->CheckUserValueNumeric();
    if (ok) strip->CheckParameterValues(ok);
    if (c.message == 0) {
        EXPECT_TRUE(ok) << messages().toStdString();
        EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().toStdString();
        EXPECT_EQ(trials, 1);
    } else {
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(text(c.message))) << messages().toStdString();
        EXPECT_EQ(trials, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PumpChecks,
    ::testing::Values(CheckCase{"Passes", "-25", "85", "-32", "4", "20", 0},
                      CheckCase{"Qo999Passes", "-25", "85", "-32", "4", "999", 0},
                      CheckCase{"Qo999_1Fails", "-25", "85", "-32", "4", "999,1", 1946},
                      CheckCase{"Qo0Fails", "-25", "85", "-32", "4", "0", 1946},
                      CheckCase{"QoNegativeFails", "-25", "85", "-32", "4", "-1", 1946},
                      CheckCase{"N9_99Passes", "-25", "85", "-32", "9,99", "20", 0},
                      CheckCase{"N10Fails", "-25", "85", "-32", "10", "20", 1323},
                      CheckCase{"N0Fails", "-25", "85", "-32", "0", "20", 1323},
                      CheckCase{"Phi0Passes", "-25", "0", "-32", "4", "20", 0},
                      CheckCase{"Phi100Passes", "-25", "100", "-32", "4", "20", 0},
                      CheckCase{"PhiMinus1Fails", "-25", "-1", "-32", "4", "20", 1303},
                      CheckCase{"Phi100_5Fails", "-25", "100,5", "-32", "4", "20", 1303},
                      CheckCase{"AirEqualToEvaporationIsTheMargin", "-25", "85", "-25", "4", "20", 1613},
                      CheckCase{"AirBelowEvaporation", "-25,1", "85", "-25", "4", "20", 1951},
                      CheckCase{"AirAtEvaporationPlus2Passes", "-23", "85", "-25", "4", "20", 0},
                      CheckCase{"AirAboveTheGroupsRange", "30", "85", "-32", "4", "20", 1992},
                      CheckCase{"HumidityNoNumber", "-25", "x", "-32", "4", "20", 1978}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(PumpWindow, MissingFinPairsAreReportedInOneBoxBeforeAnyTrialRating) {
    int trials = 0;
    MachineParamPlk::setTrialFunction(passingTrial(&trials));
    // Groups without fin class "A" for QXI and WJ.
    RecordSet groups = controller->GetRstGruppe(D::I_LKP)->clone();
    for (groups.moveFirst(); !groups.eof(); groups.moveNext())
        if (groups.value("la_id").toString() == "A" &&
            (groups.value("bez_id").toString() == "QXI" || groups.value("bez_id").toString() == "WJ"))
            groups.deleteCurrent();
    strip->LetInitialValues();
    series({"QXI", "WJ"}, {}, {"A", "K"});
    duty("R717", "-25", "85", "-32", "4", "20");
    bool ok = true;
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
    EXPECT_EQ(boxes.boxes[0].text.count(text(1997)), 2) << messages().toStdString();
    EXPECT_EQ(trials, 0);
}

TEST_F(PumpWindow, TheTrialRatingsStatusDecides) {
    series({"QXI"}, {}, {"K"});
    const struct {
        bool ok;
        int16_t status;
        int16_t message;
    } cases[] = {{true, 0, 0},
                 {true, 7, 0},
                 {false, 107, MachineParamPlk::I_MsgDruck32},
                 // A pressure above 32 bar stops the search even when the library said true.
                 {true, 107, MachineParamPlk::I_MsgDruck32},
                 {false, 141, MachineParamPlk::I_MsgToBereich},
                 {false, 142, MachineParamPlk::I_MsgToBereich},
                 // Other failures used to end the search without a word.
                 {false, 124, MachineParamPlk::I_MsgProbeFehler},
                 {false, 120, MachineParamPlk::I_MsgProbeFehler}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        const MachineParamPlk::TrialResult answer{c.ok, c.status};
        MachineParamPlk::setTrialFunction([answer](int32_t, float, float) { return answer; });
        duty("R717", "-25", "85", "-32", "4", "20");
        bool ok = false;
        strip->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.message == 0) << c.status;
        if (c.message == 0)
            EXPECT_TRUE(boxes.boxes.isEmpty()) << c.status << messages().toStdString();
        else
            EXPECT_TRUE(shown(c.message)) << c.status << messages().toStdString();
    }
}

TEST_F(PumpWindow, TheTrialRatingTakesOnlyRefrigerantAndTemperaturesFromTheUser) {
    series({"QXI"}, {}, {"K"});
    int32_t refrigerant = 0;
    float tl1 = 0, to = 0;
    MachineParamPlk::setTrialFunction([&](int32_t r, float a, float b) {
        refrigerant = r;
        tl1 = a;
        to = b;
        return MachineParamPlk::TrialResult{true, 0};
    });
    duty("R404A", "-20", "60", "-30", "5", "33");
    bool ok = false;
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().toStdString();
    EXPECT_EQ(refrigerant, 4041);
    EXPECT_FLOAT_EQ(tl1, -20.0f);
    EXPECT_FLOAT_EQ(to, -30.0f);
}

TEST_F(PumpWindow, TheRealTrialRatingPassesTheDemoDutyAndRefusesAnAmmoniaPressureAbove32Bar) {
    series({"QXI"}, {}, {"K"});
    duty("R717", "-25", "85", "-32", "4", "20");
    bool ok = false;
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().toStdString();
    // Ammonia condenses at about 12 bar at 30 °C; at 70 °C its pressure is far above 32 bar.
    duty("R717", "90", "85", "75", "4", "20");
    series({"QXI"}, {}, {"K"});
    boxes.boxes.clear();
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
}

TEST_F(PumpWindow, ATypedRefrigerantIsRefusedNotRatedAsAmmonia) {
    int trials = 0;
    MachineParamPlk::setTrialFunction(passingTrial(&trials));
    demoDuty();
    strip->combo_kaeltemittel()->setEditText(QStringLiteral("R717x"));
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgKeinKaeltemittel)) << messages().toStdString();
    EXPECT_EQ(trials, 0);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, AFailedTrialRatingLeavesNoHourglassBehind) {
    MachineParamPlk::setTrialFunction([](int32_t, float, float) { return MachineParamPlk::TrialResult{false, 124}; });
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgProbeFehler)) << messages().toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->updatesEnabled());
}

TEST_F(PumpWindow, TheDutyReachesTheFilterInSI) {
    duty("R404A", "-20", "60", "-30", "5", "33");
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    EXPECT_EQ(filter.Kaeltemittel, 4041);
    EXPECT_EQ(filter.sKaeltemittel, "R404A");
    EXPECT_EQ(filter.Lufteintritt, "-20");
    EXPECT_DOUBLE_EQ(filter.VerdampfTemp, -30);
    EXPECT_DOUBLE_EQ(filter.Umwaelzfaktor, 5);
    EXPECT_DOUBLE_EQ(filter.Feuchte, 60);
    EXPECT_DOUBLE_EQ(filter.Kaelteleistung, 33);
}

// Search ---------------------------------------------------------------------------------------------

TEST_F(PumpWindow, TheDemoDutyFindsUnitsSortedByPrice) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    ASSERT_GT(shownRows(), 1);
    for (int i = 1; i < shownRows(); ++i)
        EXPECT_LE(shownValue(i - 1, "Preis").toDouble(), shownValue(i, "Preis").toDouble()) << i;
    for (int i = 0; i < shownRows(); ++i) {
        const double q = shownValue(i, "Leistung").toDouble();
        EXPECT_GE(q, 14.0) << i;
        EXPECT_LE(q, 26.0) << i;
        const QString article = shownValue(i, "SK_Var").toString();
        EXPECT_TRUE(article.startsWith("307") || article.startsWith("313")) << article.toStdString();
    }
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_zubehoer")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, ANoMatchSaysWhyAndStaysInTheInput) {
    // 900 kW: the catalogue's units are rated and all fall outside the capacity band.
    demoDuty();
    strip->tf_QoKaelteleistung()->setText("900");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(1947)) << messages().toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    // A series without a pump unit in the catalogue.
    boxes.boxes.clear();
    series({"JQ"}, {}, {"K"});
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(1971)) << messages().toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, TheDefrostHintComesOnceBelowTwoDegreesAndTheSearchGoesOn) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    int hints = 0;
    for (const auto& box : boxes.boxes)
        hints += box.text == text(SelectionFrame::I_MsgAbtauung) ? 1 : 0;
    EXPECT_EQ(hints, 1) << messages().toStdString();
    EXPECT_TRUE(window->DataGrid1()->isVisible());
}

TEST_F(PumpWindow, ProfiWithTwoSeriesSaysSo) {
    series({"QXI"}, {}, {"B", "K", "L"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    demoDuty();
    MachineParamPlk::setTrialFunction(passingTrial());
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(SelectionFrame::I_MsgProfiEinTyp)) << messages().toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, TypingDropsTheResultOnlyInTheFieldsThatChangeIt) {
    demoDuty();
    window->show();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    const struct {
        QWidget* field;
        bool drops;
    } cases[] = {{strip->tf_verdampf(), false},
                 {strip->tf_umwaeltz(), false},
                 {strip->tf_lufteintritt(), true},
                 {strip->tf_Feuchte(), true},
                 {strip->tf_QoKaelteleistung(), true},
                 {strip->combo_kaeltemittel()->lineEdit(), true}};
    for (const auto& c : cases) {
        window->DataGrid1()->show();
        window->LetMenueNeuewerteTrue();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(c.field, &key);
        EXPECT_EQ(!window->DataGrid1()->isVisible(), c.drops) << c.field->objectName().toStdString();
    }
}

TEST_F(PumpWindow, TheReselectionQueryBringsTheProfiClausesAndKeepsTheMode) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    SearchRequest parts;
    ASSERT_TRUE(window->GetSelect(parts));
    EXPECT_EQ(window->i_AuswahlId, D::I_SAuswahl);
    EXPECT_FALSE(parts.s_Where.text().contains("ORDER BY")) << parts.s_Where.text().toStdString();
    EXPECT_FALSE(parts.s_Where.text().trimmed().endsWith(" and"));
}

// Row commands ---------------------------------------------------------------------------------------

TEST_F(PumpWindow, TheLimitQuestionWordsTheRefrigerantAndItsLimits) {
    Cls_Controler& c = *controller;
    const struct {
        float wC, dpR;
        int16_t message;
        bool limit;
    } cases[] = {{1.8f, 0.5f, 0, false},
                 {1.81f, 0.5f, FormPlk::I_MsgWrZuHoch, false},
                 {1.8f, 0.51f, FormPlk::I_MsgDprZuHoch, true},
                 {1.81f, 0.51f, FormPlk::I_MsgWrDprZuHoch, true}};
    for (const auto& k : cases) {
        const QString q = FormPlk::grenzenFrage(c, k.wC, k.dpR, 0.5f);
        if (k.message == 0) {
            EXPECT_TRUE(q.isEmpty()) << q.toStdString();
            continue;
        }
        EXPECT_TRUE(q.startsWith(c.LoadString(1086) + " " + c.LoadString(k.message))) << q.toStdString();
        EXPECT_EQ(q.contains(" 0,5 " + c.LoadString(1116)), k.limit) << q.toStdString();
        EXPECT_TRUE(q.endsWith(" !!!"));
        // The question of this line speaks of the refrigerant, not of brine.
        EXPECT_FALSE(q.contains("Sole")) << q.toStdString();
    }
}
