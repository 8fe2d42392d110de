// The pump-circulation window on the demo catalogue: load and menus, the strip's stored and
// caller values, its checks, the search and its result, the row commands with their checks and
// the document and project roads, the circuit-count change.

#include "ChoiceOfRow.h"
#include "CircuitListStandIns.h"
#include "GridSortCheck.h"
#include "PositionTiersCheck.h"
#include "PumpWindowFixture.h"
#include "ResultDropCheck.h"
#include "WarningCapture.h"

#include "core/Cls_StartParameterDatei.h"
#include "core/Frm_QX_ind.h"
#include "core/LineReport.h"
#include "core/OptionWindow.h"
#include "core/VariantsDialog.h"
#include "core/WarningHook.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "selection/MachineZusatz.h"
#include "selection/plk/CLS_PlkSet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>

#include <functional>

namespace {

using D = Cls_Definitions;

// QWidget::actions() lists hidden and disabled actions too, in the order they were added.
// Comparing the result with a list therefore pins the wording and the order of the whole menu bar,
// whatever state the menus are in.
QStringList menuBarTexts(FormPlk& window) {
    QStringList texts;
    for (QAction* a : window.menuBar()->actions())
        texts << a->text();
    return texts;
}

/// A trial rating that passes, counting its calls.
MachineParamPlk::TrialFunction passingTrial(int* calls = nullptr) {
    // The pointer is captured by value, so the counter must outlive the installed function; with
    // null nothing is counted. The three arguments are ignored: any refrigerant and any pair of
    // temperatures passes, which leaves the strip's own checks as the sole reason for a refusal.
    return [calls](int32_t, float, float) {
        if (calls != nullptr) ++*calls;
        return MachineParamPlk::TrialResult{true, 0};
    };
}

/// Calls `check` with the stored row of each input of the strip, by the input's name.
void eachStoredRow(Cls_Controler& c, const std::function<void(const QString& name, RecordSet& row)>& check) {
    // Reading goes through a clone, so that the record set held by the environment is not the one
    // being walked. When no row belongs to the strip, `check` is not called at all and its
    // expectations would pass unseen; callers that depend on a row therefore count their hits and
    // compare the count afterwards.
    RecordSet rows = c.Envirement().rstDialogValues.clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (rows.value("dlgID").toString() == MachineParamPlk::S_DialogId)
            check(rows.value("nameControl").toString(), rows);
}

/// Sets the stored row of one input of the strip.
void storeRow(Cls_Controler& c, const char* control, const char* kind, const QVariant& prae,
              const QVariant& post) {
    // Values written through this clone are the ones the strip reads back in LetInitialValues, so
    // a clone shares its rows with the original. Names are compared without regard to case here,
    // whereas eachStoredRow compares the dialog id exactly.
    RecordSet rows = c.Envirement().rstDialogValues.clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (rows.value("dlgID").toString().compare(MachineParamPlk::S_DialogId, Qt::CaseInsensitive) == 0 &&
            rows.value("nameControl").toString().compare(QLatin1String(control), Qt::CaseInsensitive) == 0)
            break;
    // The loop above stops on the matching row and leaves the cursor there. Reaching the end means
    // the input has no row yet, so one is added with its two keys. Either way the cursor then
    // stands on the row that the following lines fill.
    if (rows.eof()) {
        rows.addNew();
        rows.setValue("dlgID", MachineParamPlk::S_DialogId);
        rows.setValue("nameControl", QLatin1String(control));
    }
    // A number is stored in two parts around its decimal separator: "-8" and "0" stand for -8,0,
    // and "4" with a null second part for a plain 4. For a list the first part holds the id of the
    // entry and the second stays null.
    rows.setValue("valueTypID", QLatin1String(kind));
    rows.setValue("valueSepPrae", prae);
    rows.setValue("valueSepPost", post);
    // Clearing the mark gives each case a known start: a row found with `state` true afterwards
    // was marked by the strip's setControlValues.
    rows.setValue("state", false);
}

} // namespace

// Load and menus ---------------------------------------------------------------------------------

TEST_F(PumpWindow, LoadsWithTheStripCaptionsAndTheInputMenuState) {
    // These captions are compared as literal German words, while the strip's labels further down
    // are compared with the text table by id. A change in the text table thus shows up here, but
    // not in the label checks.
    EXPECT_EQ(menuBarTexts(*window),
              (QStringList{"Datei", "Suchen", "Neue Werte", "Datenblatt", "Typvorgabe", "Profi-Auswahl",
                           "Zubehör", "Projekte", "Einstellungen", "Hilfe"}));
    EXPECT_TRUE(window->windowTitle().contains(text(2115)));
    // These commands need a result or a chosen row, so they must be off while the window still
    // waits for input. The search test below checks the opposite state for new values, accessories
    // and export.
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
    // isVisibleTo() asks whether the panel would be visible if the window were shown. Plain
    // isVisible() would also be false for a window not yet shown, and so would prove nothing about
    // the panel.
    EXPECT_EQ(window->panel(8)->isVisibleTo(window), false);
    EXPECT_EQ(window->panel(7)->isVisibleTo(window), false);
}

TEST_F(PumpWindow, TheStartWindowOffersTheLine) {
    // An entry nobody has registered converts to false, so this fails when the line has no window
    // to offer from the start window.
    EXPECT_TRUE(bool(frimo::components().selectionWindow[D::I_LKP]));
}

// Stored and caller values --------------------------------------------------------------------

TEST_F(PumpWindow, StoredNumbersAndTheRefrigerantComeBackByTheirId) {
    // The two rows differ on purpose. A stored second part of "0" must come back as a visible
    // decimal, "-8,0", while a null second part must give "4" without a separator. Dropping the
    // zero or adding one would make an untouched field look different from its stored value.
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
    // With the comma as separator "-10,5" is cut into "-10" and "5", the two parts expected below.
    // The sign belongs to the first part.
    strip->tf_verdampf()->setText("-10,5");
    // Storing is a separate step: the changed fields reach the rows when setControlValues runs, so
    // the rows must not be read before it.
    strip->setControlValues();
    int checked = 0;
    eachStoredRow(*controller, [&checked](const QString& name, RecordSet& rows) {
        if (name == "combo_kaeltemittel") {
            EXPECT_EQ(rows.value("valueSepPrae").toString(), "22");
            EXPECT_TRUE(rows.value("state").toBool());
            ++checked;
        } else if (name == "tf_verdampf") {
            EXPECT_EQ(rows.value("valueSepPrae").toString(), "-10");
            EXPECT_EQ(rows.value("valueSepPost").toString(), "5");
            ++checked;
        }
    });
    EXPECT_EQ(checked, 2);
    // The list index of an earlier build no longer chooses the entry at that place.
    storeRow(*controller, "combo_kaeltemittel", "combo", "0", QVariant());
    strip->LetInitialValues();
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R22");
}

// Only an input that differs from its stored value is stored and marked; a value never stored
// counts as equal to whatever the field shows, in a number field and in the list alike.
TEST_F(PumpWindow, OnlyInputsThatDifferFromTheirStoredValueAreStored) {
    // Three situations side by side: a stored number left as it is, a number without a stored
    // value, and a list without one. The last two are changed after loading and must still end up
    // neither stored nor marked.
    storeRow(*controller, "tf_verdampf", "tf_numeric", "-8", "0");
    storeRow(*controller, "tf_umwaeltz", "tf_numeric", QVariant(), QVariant());
    storeRow(*controller, "combo_kaeltemittel", "combo", QVariant(), QVariant());
    strip->LetInitialValues();
    strip->tf_umwaeltz()->setText("5");
    strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R22"));
    // The evaporating temperature still shows -8,0 and equals its row. The circulation rate now
    // shows 5 and the list R22, but both rows are null, so they count as equal and their first
    // part must stay null.
    strip->setControlValues();
    int checked = 0;
    eachStoredRow(*controller, [&checked](const QString& name, RecordSet& rows) {
        if (name != "tf_verdampf" && name != "tf_umwaeltz" && name != "combo_kaeltemittel") return;
        SCOPED_TRACE(name.toStdString());
        ++checked;
        EXPECT_FALSE(rows.value("state").toBool());
        if (name == "tf_verdampf")
            EXPECT_EQ(rows.value("valueSepPrae").toString(), "-8");
        else
            EXPECT_TRUE(rows.value("valueSepPrae").isNull());
    });
    // All three rows must have been visited; otherwise a missing row would let the expectations in
    // the callback pass without being run.
    EXPECT_EQ(checked, 3);
}

// Every refrigerant of the pump-circulation list (refrigerants.tsv) comes back by its stored code,
// the first of the list as well as the last.
TEST_F(PumpWindow, EachStoredRefrigerantComesBackByItsCode) {
    // Name and code are not always the same number: R404A is stored as 4041. Taking the digits out
    // of the name would fail on that entry, although it would work for the other four.
    const std::pair<const char*, int> refrigerants[] = {
        {"R22", 22}, {"R507", 507}, {"R717", 717}, {"R744", 744}, {"R404A", 4041}};
    for (const auto& [name, code] : refrigerants) {
        SCOPED_TRACE(name);
        // Another one chosen first, so that the stored code has to move the list.
        strip->combo_kaeltemittel()->setCurrentIndex(
            strip->combo_kaeltemittel()->findText(code == 717 ? "R22" : "R717"));
        storeRow(*controller, "combo_kaeltemittel", "combo", QString::number(code), QVariant());
        // The list was moved to another entry just before, so a LetInitialValues that did nothing
        // would be noticed. R717 itself starts from R22, because starting from R717 would already
        // show the expected text.
        strip->LetInitialValues();
        EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), name);
        EXPECT_EQ(strip->chosenRefrigerant(), code);
    }
}

TEST_F(PumpWindow, TheCallersRefrigerantAppliesWithoutStoredRowsAndAnUnknownOneIsRefused) {
    // Builds the callback that prepares the controller for a caller's start. The name is captured
    // by value, because the returned function runs later inside open(), after this outer call has
    // ended.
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
            // The strip's rows are removed in the environment's own record set, taken by reference
            // and not as a clone. With no stored row left, what the strip shows must come from the
            // selection criteria set above.
            for (rows.moveFirst(); !rows.eof();) {
                if (rows.value("dlgID").toString().compare(MachineParamPlk::S_DialogId,
                                                           Qt::CaseInsensitive) == 0)
                    rows.deleteCurrent();
                rows.moveNext();
            }
        };
    };
    close();
    // The caller's name is written in lower case and must still be found as R404A, id 4041. The
    // evaporating temperature of -32 arrives formatted as "-32,0".
    open(D::I_Sp_D, true, start("r404a"));
    EXPECT_EQ(strip->chosenRefrigerant(), 4041);
    EXPECT_EQ(strip->tf_verdampf()->text(), "-32,0");
    // A window opened by a caller has no project work of its own, so the projects menu and mnu_2
    // must be off. In the parameter file test below mnu_2 is checked again for the same reason.
    EXPECT_FALSE(window->menuAction("mnu_Projekte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());

    close();
    open(D::I_Sp_D, true, start("R999"));
    // The trial rating is made to pass, so a refusal can come from the strip's own checks alone,
    // and the message shown must be the one for a missing refrigerant.
    MachineParamPlk::setTrialFunction(passingTrial());
    // An unknown name gives an empty optional and not some default entry. The duty is then refused
    // instead of being rated for a refrigerant the caller did not ask for.
    EXPECT_FALSE(strip->chosenRefrigerant().has_value());
    bool ok = true;
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgKeinKaeltemittel)) << messages().toStdString();
}

// Checks --------------------------------------------------------------------------------------------

struct CheckCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores; that is why 9,99 is written N9_99.
    const char* name;
    // The five values are texts as a user types them, with the comma as decimal separator: air
    // inlet, humidity, evaporating temperature, circulation rate and capacity, in the order in
    // which duty() takes them.
    const char* tl1;
    const char* phi;
    const char* to;
    const char* n;
    const char* qo;
    /// Text id of the one message, 0 when the checks pass.
    int16_t message;
};

// Google Test builds a new fixture for each row of the table, so messages and trial calls of one
// case cannot leak into the next.
class PumpChecks : public PumpWindow, public ::testing::WithParamInterface<CheckCase> {};

// A passing duty must reach the trial rating exactly once and raise no box. A refused one must
// raise exactly one box and not reach the trial at all, which shows that the strip's own checks
// run first and stop at the first refusal.
TEST_P(PumpChecks, OneMessageOrNone) {
    const CheckCase& c = GetParam();
    int trials = 0;
    MachineParamPlk::setTrialFunction(passingTrial(&trials));
    series({"QXI"}, {}, {"K"});
    duty("R717", c.tl1, c.phi, c.to, c.n, c.qo);
    bool ok = true;
    // The number check runs before the limits; it would write 9,99 as 10,0.
    if (c.message == 1978) ok = strip->CheckUserValueNumeric();
    // `ok` is handed on by reference and read afterwards. For the text "x" the number check has
    // already refused, so the limits are skipped; running both could raise a second box for the
    // same field.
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

// The rows sit on both sides of each limit. Capacity: 0 fails, 999 passes. Circulation rate: 0 and
// 10 fail, 9,99 passes. Humidity: 0 and 100 both pass. Air against evaporation at -25: -25,1 is
// below it, -25 lacks the margin, -23 is exactly 2 K above and passes. Near -40 the evaporating
// temperature is lowered to -42 and -43, so the margin holds and the group's range alone decides.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpChecks,
    ::testing::Values(CheckCase{"Passes", "-25", "85", "-32", "4", "20", 0},
                      CheckCase{"Qo999Passes", "-25", "85", "-32", "4", "999", 0},
                      CheckCase{"Qo999_1Fails", "-25", "85", "-32", "4", "999,1", 1307},
                      CheckCase{"Qo0Fails", "-25", "85", "-32", "4", "0", 1307},
                      CheckCase{"QoNegativeFails", "-25", "85", "-32", "4", "-1", 1307},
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
                      // The group's air range for fins K (-40 to 25 °C) holds its ends.
                      CheckCase{"AirAtTheGroupsHighestPasses", "25", "85", "-32", "4", "20", 0},
                      CheckCase{"AirJustAboveTheGroupsRange", "25,1", "85", "-32", "4", "20", 1992},
                      CheckCase{"AirAtTheGroupsLowestPasses", "-40", "85", "-42", "4", "20", 0},
                      CheckCase{"AirJustBelowTheGroupsRange", "-40,1", "85", "-43", "4", "20", 1992},
                      CheckCase{"HumidityNoNumber", "-25", "x", "-32", "4", "20", 1978}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A refusal names the field, its permitted range and unit in the user's language: the circulation
// rate 0 or 100 used to say "Frimo Error !: Circulation rate", an empty field or "0,5" under a
// point separator only what was wrong with the characters.
TEST_F(PumpWindow, RefusalsNameTheFieldItsRangeAndUnit) {
    const struct {
        int16_t language;
        const char* field; // n, phi or qo
        const char* value;
        // The complete message including its line breaks, so wording, number format, unit and
        // permitted range are fixed together. An additional or missing line fails the case as
        // well.
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, "n", "0",
         "Umwälzfaktor n: 0,0 liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 und unter 10"},
        {D::I_Sp_D, "n", "100",
         "Umwälzfaktor n: 100,0 liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 und unter 10"},
        {D::I_Sp_D, "n", "", "Umwälzfaktor n: Es wurde kein Wert eingegeben.\nZulässig: über 0 und unter 10"},
        {D::I_Sp_D, "qo", "0",
         "Kälteleistung Qo: 0,00 kW liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 kW bis 999 "
         "kW"},
        {D::I_Sp_D, "phi", "x",
         "rel. Feuchte Phi1: „x“ ist keine gültige Zahl.\nSie dürfen nur Ziffern und gültige Trennzeichen "
         "eingeben\nDezimaltrennzeichen: „,“, Tausendertrennzeichen: „.“\nZulässig: 0 % bis 100 %"},
        {D::I_Sp_E, "n", "0,5",
         "Circulation rate n: \"0,5\" is not a valid number.\nGrouping by thousands separator is incorrect\n"
         "Decimal separator: \".\", thousands separator: \",\"\nPermitted: above 0 and below 10"},
        {D::I_Sp_E, "n", "100",
         "Circulation rate n: 100.0 is outside the permitted range.\nPermitted: above 0 and below 10"},
        {D::I_Sp_E, "qo", "", "Capacity Qo: no value has been entered.\nPermitted: above 0 kW up to 999 kW"},
        {D::I_Sp_E, "phi", "101",
         "Rel. humidity Phi1: 101 % is outside the permitted range.\nPermitted: 0 % to 100 %"},
    };
    // The value is named as the field shows it after the number check (in its display format).
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.value + "'");
        // Language and separators are given when the window is opened, so each case needs a new
        // one. The trial function, the series and the duty are therefore set again after every
        // opening.
        close();
        // English texts with the point as decimal separator, German ones with the comma.
        if (c.language == D::I_Sp_E)
            showWindow(D::I_LKP, c.language, false, ".", ",");
        else
            open(c.language);
        MachineParamPlk::setTrialFunction(passingTrial());
        series({"QXI"}, {}, {"K"});
        const bool english = c.language == D::I_Sp_E;
        // A duty that passes all checks comes first, and then a single field is overwritten. The
        // one message expected can therefore only concern that field.
        duty("R717", "-25", "85", "-32", "4", "20");
        // Names other than "n" and "phi" end at the capacity field, so a misspelt name in the
        // table would silently test the capacity.
        QLineEdit* box = QString(c.field) == "n"     ? strip->tf_umwaeltz()
                         : QString(c.field) == "phi" ? strip->tf_Feuchte()
                                                     : strip->tf_QoKaelteleistung();
        box->setText(QString::fromUtf8(c.value));
        boxes.boxes.clear();
        // The number check also rewrites a valid entry in the field's format, which is why a typed
        // "0" is reported as "0,0" or "0,00 kW". In the English window the comma is the thousands
        // separator, so "0,5" is refused here as wrong grouping and the limits are not looked at.
        bool ok = strip->CheckUserValueNumeric();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok);
        // ASSERT and not EXPECT, because the next line reads the first box and would go past the
        // end of an empty list.
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.expected) << (english ? "English" : "German");
    }
}

// The air-inlet refusal of the series and fin classes ("For the cooler type QX with the fin
// spacing A only temperatures between -5.0 and 25.0 are permitted!", a line per pair) used to
// name neither the field nor the unit: it is headed by the air-inlet field and gives each range
// in the unit of the field.
TEST_F(PumpWindow, TheAirRangeRefusalNamesTheFieldAndTheUnit) {
    const struct {
        int16_t units;
        const char* air;
        const char* unit;
    } cases[] = {{1, "30", "°C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        close();
        // The callback sets the unit system on the controller while the window is being opened, so
        // the strip starts with the unit under test instead of being switched afterwards.
        showWindow(D::I_LKP, D::I_Sp_E, false, ".", ",",
                   [&c](Cls_Controler& controller) { controller.Envirement().setUnitsystemID(c.units); });
        MachineParamPlk::setTrialFunction(passingTrial());
        // Two fin classes are chosen because the refusal may list a range for each pair of series
        // and fin class. The check below asks for at least one range line and leaves the exact
        // number open.
        series({"QXI"}, {}, {"B", "K"});
        duty("R717", "-25", "85", "-32", "4", "20");
        strip->tf_lufteintritt()->setText(QString::fromLatin1(c.air));
        boxes.boxes.clear();
        bool ok = strip->CheckUserValueNumeric();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
        // Blank lines are dropped, so the first remaining line is the heading, whatever spacing
        // the message puts around it.
        const QStringList lines = boxes.boxes[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        const QString heading = lines.first();
        EXPECT_TRUE(heading.startsWith(text(1301).trimmed())) << heading.toStdString();
        // The heading has to close with the unit in brackets and a colon, for example "[°C]:". The
        // start is compared with the trimmed text of the air-inlet label, so blanks around the
        // label do not matter.
        EXPECT_TRUE(heading.endsWith(QStringLiteral("[") + QString::fromUtf8(c.unit) + "]:"))
            << heading.toStdString();
        int ranges = 0;
        // Range lines are recognised by text 1994. In each of them the unit must stand directly
        // before text 1996, so a unit given in the heading alone is not enough.
        for (const QString& line : lines)
            if (line.contains(text(1994))) {
                ++ranges;
                EXPECT_TRUE(line.contains(QString::fromUtf8(c.unit) + " " + text(1996)))
                    << line.toStdString();
            }
        EXPECT_GE(ranges, 1) << messages().toStdString();
    }
}

// The program's wording of the libraries' range warnings, kept in the link as the program keeps it.
volatile auto g_rangeHook = &FrimoRangeWarningHook;

// An evaporating temperature outside the refrigerant's properties: one message in the user's
// language that names the field, the temperature typed and the range in the field's unit. It used
// to be a box with the library's German words under a Windows file name ("Modul: Fluvap.dll,
// Function _PSat"), then a second one without the range.
TEST_F(PumpWindow, AnEvaporatingTemperatureOutsideTheRefrigerantsPropertiesIsToldOnceNamingTheField) {
    // An empty `expected` means that the full wording is not compared; such a case still has to
    // pass the general checks on temperature, refrigerant and unit at the end of the loop.
    const struct {
        int16_t language;
        const char *dec, *thou;
        const char* refrigerant;
        const char* to;
        bool us;
        const char* expected;
    } cases[] = {
        {D::I_Sp_E, ".", ",", "R717", "-300", false,
         "Evapor. to: -300 °C is outside the permitted range.\nPermitted: -51.72 °C to 132.35 °C\n"
         "The properties of R717 are valid in this range only."},
        {D::I_Sp_R, ",", " ", "R744", "-80", false, ""},
        // The library's range of -56.55 to 30.47 °C in the field's °F.
        {D::I_Sp_E, ".", ",", "R744", "-112", true,
         "Evapor. to: -112 °F is outside the permitted range.\nPermitted: -69.8 °F to 86.86 °F\n"
         "The properties of R744 are valid in this range only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " " + c.to);
        close();
        showWindow(D::I_LKP, c.language, false, c.dec, c.thou);
        if (c.us) controller->Envirement().setUnitsystemID(2);
        series({"QXI"}, {}, {"K"});
        // The US duty is the metric one converted: -13 °F is -25 °C, 68242 is about 20 kW in
        // BTU/h, and the -112 °F of the table is -80 °C. The humidity and the circulation rate
        // have no unit to convert.
        duty(c.refrigerant, c.us ? "-13" : "-25", "85", c.to, "4", c.us ? "68242" : "20");
        // Set up after the window is open and before the check, so it collects what the libraries
        // warn about during this one trial rating. Nothing may arrive there, because the strip has
        // to turn the failure into its own message.
        WarningCapture capture;
        boxes.boxes.clear();
        bool ok = true;
        // The number check is left out on purpose: it would rewrite the field, and the message is
        // expected to carry the temperature exactly as typed, "-300" and not "-300,0" or the like.
        strip->CheckParameterValues(ok); // the trial rating of the real libraries
        EXPECT_FALSE(ok);
        // The text after the comparison is evaluated only when the comparison fails, so front() is
        // not called on an empty list.
        EXPECT_TRUE(capture.warnings().empty()) << capture.warnings().front().text;
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
        const QString message = boxes.boxes[0].text;
        if (*c.expected != 0) {
            EXPECT_EQ(message.toStdString(), c.expected);
        }
        EXPECT_TRUE(message.contains(QLatin1String(c.to))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.refrigerant))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.us ? "°F" : "°C")) << message.toStdString();
        EXPECT_FALSE(message.contains("Fluvap")) << message.toStdString();
        EXPECT_FALSE(message.contains("Temperatur außerhalb")) << message.toStdString();
        controller->Envirement().setUnitsystemID(1);
    }
}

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
    // Text 1997 stands once per missing pair: QXI with A and WJ with A make two in a single box.
    // The trial count of 0 shows that no library call is spent on a selection that cannot be
    // searched.
    EXPECT_EQ(boxes.boxes[0].text.count(text(1997)), 2) << messages().toStdString();
    EXPECT_EQ(trials, 0);
}

TEST_F(PumpWindow, TheTrialRatingsStatusDecides) {
    series({"QXI"}, {}, {"K"});
    // Neither the flag nor the status decides alone. Status 7 with true passes, 107 refuses even
    // with true, and 130 and 149 pass even with false. A failure without a message of its own,
    // such as 124 or 120, falls back to the general one.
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
                 {false, 120, MachineParamPlk::I_MsgProbeFehler},
                 // The trial coil has no balance, or its circuits lose the whole evaporating
                 // pressure: the search's own units may be rated.
                 {false, 130, 0},
                 {false, 149, 0}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        const MachineParamPlk::TrialResult answer{c.ok, c.status};
        MachineParamPlk::setTrialFunction([answer](int32_t, float, float) { return answer; });
        duty("R717", "-25", "85", "-32", "4", "20");
        // Starts as false, so the passing cases prove that CheckParameterValues writes true
        // itself. With true as the start, a method that left the flag alone would pass as well.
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
    // The three results are written by the trial function through references. The values differ
    // from one another, so swapped temperatures would show up. Humidity 60, rate 5 and capacity 33
    // have no parameter to arrive through: the trial rates a coil of its own and not the user's
    // duty.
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

// No trial function is installed here, so the strip uses the real libraries. The flag starts as
// false, which makes the first part show that the demo duty is actively accepted.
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
    // setEditText() changes the text of the editable list without choosing an entry. The text then
    // belongs to no refrigerant, and the entry chosen before must not be used in its place.
    strip->combo_kaeltemittel()->setEditText(QStringLiteral("R717x"));
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgKeinKaeltemittel)) << messages().toStdString();
    // The refusal comes before any rating, the grid stays hidden, and the busy guard is given back
    // although the command left early.
    EXPECT_EQ(trials, 0);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, AFailedTrialRatingLeavesNoHourglassBehind) {
    MachineParamPlk::setTrialFunction([](int32_t, float, float) {
        return MachineParamPlk::TrialResult{false, 124};
    });
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamPlk::I_MsgProbeFehler)) << messages().toStdString();
    // The command takes three things while it works: the busy guard, the wait cursor and the
    // window's repainting. A failed trial leaves through an early exit that must return all three,
    // otherwise the window would look frozen behind its message.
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
    // The filter holds the air inlet as text, while the other temperatures and the duty values are
    // numbers. That is why the comparison is with "-20" here and with doubles below.
    EXPECT_EQ(filter.Lufteintritt, "-20");
    EXPECT_DOUBLE_EQ(filter.VerdampfTemp, -30);
    EXPECT_DOUBLE_EQ(filter.Umwaelzfaktor, 5);
    EXPECT_DOUBLE_EQ(filter.Feuchte, 60);
    EXPECT_DOUBLE_EQ(filter.Kaelteleistung, 33);
    // Under US units the fields hold °F: -4 °F is -20 °C, -22 °F is -30 °C.
    controller->Envirement().setUnitsystemID(2);
    duty("R404A", "-4", "60", "-22", "5", "33");
    strip->ControlValues(filter);
    EXPECT_NEAR(QString(filter.Lufteintritt).replace(',', '.').toDouble(), -20, 0.01)
        << filter.Lufteintritt.toStdString();
    EXPECT_NEAR(filter.VerdampfTemp, -30, 0.01);
    controller->Envirement().setUnitsystemID(1);
}

// Search ---------------------------------------------------------------------------------------------

// The notice of the cheaper QX industrial fan version offers it for units shown: a search that
// finds none shows only its own message.
TEST_F(PumpWindow, TheCheaperFanNoticeFollowsOnlyASearchThatFoundUnits) {
    // 999 kW is still permitted by the input check, so the search really runs and finds nothing;
    // 20 kW finds units. Both cases thus differ in the result alone and not in how far the command
    // gets.
    const struct {
        const char* qo;
        bool unitsFound;
    } cases[] = {{"999", false}, {"20", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qo);
        ASSERT_NE(controller->FormQXI, nullptr);
        // The notice is a window that lives on between searches. Its box is cleared and it is
        // hidden before each search, so its visibility afterwards was caused by that search.
        controller->FormQXI->ChkBox1->setChecked(false);
        controller->FormQXI->hide();
        boxes.boxes.clear();
        series({"QXI"}, {}, {"B", "K", "L"});
        duty("R717", "-25", "85", "-32", "4", c.qo);
        window->mnu_item_Berechnen_Click();
        // A precondition and not the point of the test: with another fan setting the notice could
        // be missing for a reason that has nothing to do with the number of units.
        ASSERT_EQ(controller->UserData().Ventilator, "1") << "the standard fans";
        EXPECT_EQ(window->DataGrid1()->isVisible(), c.unitsFound) << messages().toStdString();
        EXPECT_EQ(controller->FormQXI->isVisible(), c.unitsFound);
        controller->FormQXI->hide();
    }
}

// Any duty field typed after a search drops the result it no longer matches.
TEST_F(PumpWindow, AnyDutyFieldTypedAfterASearchDropsTheResult) {
    demoDuty();
    // The helper receives the search as a function, because it has to produce a new result before
    // it can test the next field. It returns the names of the fields it tried; at least three are
    // asked for, so that a helper which found no field cannot pass.
    const QStringList tried = expectTypingInAnyFieldDropsTheResult(
        strip, window->DataGrid1(), [&] { window->mnu_item_Berechnen_Click(); },
        window->menuAction("mnu_item_Berechnen"), [&] { return messages(); });
    EXPECT_GE(tried.size(), 3) << tried.join(", ").toStdString();
}

TEST_F(PumpWindow, TheDemoDutyFindsUnitsSortedByPrice) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    // Two rows are the least that lets the order be compared. The comparison below allows equal
    // prices, so the order among units of the same price is left open.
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
    // After a search the menus are the reverse of the load state: searching is off until the input
    // is changed, while new values, accessories and export are on.
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_zubehoer")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, AirNotAboveTheEvaporatingTemperatureSaysSoAndRatesNothing) {
    // Air of -35 °C against ammonia at -32 °C used to rate +1.41 kW with the air warmed; the
    // library refuses it now, and the strip names the cause before any unit is rated.
    const struct {
        // -35 lies below the evaporating temperature of -32, while -32 equals it and so only
        // misses the 2 K margin. The two have different messages, and each must be the only box.
        const char* tl1;
        int16_t message;
    } cases[] = {{"-35", MachineParamPlk::I_MsgToUeberTl1}, {"-32", MachineParamPlk::I_MsgTl1UeberToPlus2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tl1);
        boxes.boxes.clear();
        series({"QXI", "WJ"}, {}, {"B", "K", "L"});
        duty("R717", c.tl1, "85", "-32", "4", "20");
        window->mnu_item_Berechnen_Click();
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
        EXPECT_TRUE(shown(c.message)) << messages().toStdString();
        EXPECT_FALSE(window->DataGrid1()->isVisible());
        // The search command must stay available, since nothing was rated and the user is expected
        // to correct the temperature and start again.
        EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    }
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The air must lie 2 K above the evaporating temperature. Under US units the fields hold °F:
// a margin of 2 °F (1.1 K) must not pass.
TEST_F(PumpWindow, UnderUsUnitsTheAirMarginAboveTheEvaporationIsTwoKelvin) {
    MachineParamPlk::setTrialFunction(passingTrial());
    series({"QXI"}, {}, {"K"});
    controller->Envirement().setUnitsystemID(2);
    // The capacity of 20 kW is converted into the unit of the field, so the capacity limit does
    // not interfere. QString::number() writes a point, which the comma locale of the field would
    // not read as the decimal separator.
    const QString qo = QString::number(controller->LoadUnitVal(20, 8).toDouble(), 'f', 2).replace('.', ',');
    // to -13 °F is -25 °C.
    const struct {
        const char* tl1;
        int16_t message;
    } cases[] = {{"-11", MachineParamPlk::I_MsgTl1UeberToPlus2},  // -23.9 °C: 1.1 K above
                 {"-9,5", MachineParamPlk::I_MsgTl1UeberToPlus2}, // -23.1 °C: 1.9 K above
                 {"-9", 0},                                       // -22.8 °C: 2.2 K above
                 {"-13,5", MachineParamPlk::I_MsgToUeberTl1}};    // below the evaporation
    // The limit in °F is -13 plus 3.6, that is -9.4: -9,5 just misses it and -9 just passes. A
    // margin taken as 2 without converting would let -11 through, since -11 is exactly 2 above
    // -13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tl1);
        boxes.boxes.clear();
        duty("R717", c.tl1, "85", "-13", "4", qo);
        bool ok = strip->CheckUserValueNumeric();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.message == 0) << messages().toStdString();
        if (c.message != 0) {
            EXPECT_TRUE(shown(c.message)) << messages().toStdString();
        }
    }
    controller->Envirement().setUnitsystemID(1);
}

TEST_F(PumpWindow, CarbonDioxideFindsUnitsWithinTheCapacityBand) {
    // CO2 from the reference equation of state (its vapour pressure used to be 8 % low at
    // -20 °C): the real libraries rate the demo units for it.
    series({"QXI", "WJ"}, {}, {"B", "K", "L"});
    duty("R744", "-25", "85", "-32", "4", "20");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    ASSERT_GT(shownRows(), 0);
    // The band is 30 % on either side of the required 20 kW: 20 times 0.7 is 14 and 20 times 1.3
    // is 26. The test of the demo duty uses the same limits.
    for (int i = 0; i < shownRows(); ++i) {
        const double q = shownValue(i, "Leistung").toDouble();
        EXPECT_GE(q, 14.0) << i;
        EXPECT_LE(q, 26.0) << i;
    }
    // The picture is taken when the variable names a folder and is skipped otherwise. Once a
    // folder is given, a picture that cannot be written fails the test.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (!folder.isEmpty()) {
        window->resize(1000, 700);
        EXPECT_TRUE(window->grab().save(folder + "/plk_r744.png"));
    }
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(PumpWindow, ANoMatchSaysWhyAndStaysInTheInput) {
    // 900 kW: the catalogue's units are rated and all fall outside the capacity band.
    demoDuty();
    strip->tf_QoKaelteleistung()->setText("900");
    // 900 kW lies inside the permitted input range, so the search gets as far as rating. Message
    // 1947 stands for units that were rated but do not fit, 1971 further down for a selection that
    // yields no unit to rate.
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
    // Boxes are counted by their complete text, so other messages of the same search do not
    // disturb the count. A hint raised once per rated unit would give more than one.
    for (const auto& box : boxes.boxes)
        hints += box.text == text(SelectionFrame::I_MsgAbtauung) ? 1 : 0;
    EXPECT_EQ(hints, 1) << messages().toStdString();
    EXPECT_TRUE(window->DataGrid1()->isVisible());
}

// The order matters: the mode is switched while one series is chosen, and demoDuty() then replaces
// that choice with its own, which has more than one. The refusal has to come when the search
// starts and not already at the change of mode.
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

TEST_F(PumpWindow, ProfiWithOneSeriesSearches) {
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    demoDuty();
    // Narrows the choice after demoDuty(), which would otherwise overwrite it. ntrue() then
    // confirms that one series is left, the condition under which this mode searches.
    series({"QXI"}, {}, {"B", "K", "L"});
    ASSERT_EQ(window->ntrue(), 1);
    MachineParamPlk::setTrialFunction(passingTrial());
    window->mnu_item_Berechnen_Click();
    EXPECT_FALSE(shown(SelectionFrame::I_MsgProfiEinTyp)) << messages().toStdString();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
}

// The evaporating temperature and the circulation rate are part of the duty as much as the air:
// typing in them drops the result rated for the old values, as in every other field.
TEST_F(PumpWindow, TypingInAnyFieldDropsTheResult) {
    demoDuty();
    // A child widget counts as visible only while its window is shown, so the window must be up
    // before the grid's visibility can tell anything.
    window->show();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    const struct {
        QWidget* field;
        bool drops;
    } cases[] = {{strip->tf_verdampf(), true},         {strip->tf_umwaeltz(), true},
                 {strip->tf_lufteintritt(), true},     {strip->tf_Feuchte(), true},
                 {strip->tf_QoKaelteleistung(), true}, {strip->combo_kaeltemittel()->lineEdit(), true}};
    for (const auto& c : cases) {
        // The previous field has already hidden the grid. Grid and menu are put back into their
        // state after a search without rating again, so each field is tested on its own.
        window->DataGrid1()->show();
        window->LetMenueNeuewerteTrue();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        // sendEvent() delivers the key directly and returns when it has been handled; the field
        // needs no keyboard focus and no event loop has to run. For the refrigerant the target is
        // the line edit inside the list, because that is where typed characters arrive.
        QApplication::sendEvent(c.field, &key);
        EXPECT_EQ(!window->DataGrid1()->isVisible(), c.drops) << c.field->objectName().toStdString();
    }
}

TEST_F(PumpWindow, TheReselectionQueryBringsTheProfiClausesAndKeepsTheMode) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    SearchRequest parts;
    // The request must be usable as it stands: no sort order inside the condition and no dangling
    // " and" at its end, which would not be valid SQL. Asking for it must also leave the selection
    // mode as it was.
    ASSERT_TRUE(window->GetSelect(parts));
    EXPECT_EQ(window->i_AuswahlId, D::I_SAuswahl);
    EXPECT_FALSE(parts.s_Where.text().contains("ORDER BY")) << parts.s_Where.text().toStdString();
    EXPECT_FALSE(parts.s_Where.text().trimmed().endsWith(" and"));
}

// Row commands ---------------------------------------------------------------------------------------

TEST_F(PumpWindow, TheLimitQuestionWordsTheRefrigerantAndItsLimits) {
    Cls_Controler& c = *controller;
    const struct {
        // 1.8 for wC and the given maximum for dpR are still allowed; just above them the question
        // appears. The limit for dpR is passed as the last argument, 0.5 here, whereas 1.8 is not
        // passed and belongs to grenzenFrage itself.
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
        // The number of the limit, "0,5" with its unit text 1116, may stand in the question only
        // when the pressure drop is exceeded. For wC alone the question ends with the message
        // itself, which is why the expected ending below depends on the same flag.
        EXPECT_EQ(q.contains(" 0,5 " + c.LoadString(1116)), k.limit) << q.toStdString();
        // German closes the question without a blank before the marks.
        EXPECT_TRUE(q.endsWith(" " + c.LoadString(k.limit ? 1116 : k.message) + "!!!")) << q.toStdString();
        // The question of this line speaks of the refrigerant, not of brine.
        EXPECT_FALSE(q.contains("Sole")) << q.toStdString();
    }
}

// Documents and project through the variants dialog ----------------------------------------------

namespace {

/// What the dialog and the report were asked.
struct Recorder {
    // The lists keep the order of the calls. An empty list is the proof used below that a step was
    // not reached.
    QList<VariantsDialog::UnitRequest> units;
    QStringList presses;
    QList<int16_t> reportTypes;
    QList<UnitChoice> reportRows;
    // Makes showUnit() report that the unit could not be taken over, after the request has been
    // recorded.
    bool fillFails = false;
};

// The window creates the dialog and the report itself through factories, so a test has no pointer
// to them. Both write into this one object instead. It lives as long as the program, so it must be
// reset before each test.
Recorder& recorder() {
    static Recorder r;
    return r;
}

/// The air-cooler dialog as the window drives it: it takes the unit and its buttons ask the
/// controller for the document, as the real dialog does after its re-selection.
class RecordingDialog : public VariantsDialog {
public:
    QWidget* widget() override { return &m_widget; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override { (void)pos; }
    void unloadDialog() override {}
    // The request is recorded before the answer is given, so a refused unit is counted too. The
    // answer decides whether the window goes on to press a button.
    bool showUnit(const UnitRequest& request) override {
        recorder().units << request;
        return !recorder().fillFails;
    }
    // Besides noting the press, the button asks the controller for the document of the row chosen
    // in the window. That call leads on to the report registered for the line, so a test sees the
    // whole road and not just its first step.
    void btn_Geraete_Datenblatt_Click() override {
        recorder().presses << "Datenblatt";
        AppControler->CallDatenblatt(Cls_Definitions::I_LKP, Cls_Definitions::I_GERAETEBLATT,
                                     testchoice::ofWindow(*AppControler, Cls_Definitions::I_LKP));
    }
    void btn_Angebots_Datenblatt_Click() override {
        recorder().presses << "Angebot";
        AppControler->CallDatenblatt(Cls_Definitions::I_LKP, Cls_Definitions::I_ANGEBOTSBLATT,
                                     testchoice::ofWindow(*AppControler, Cls_Definitions::I_LKP));
    }
    void Project_Uebernehmen(HandOver by) override {
        // The flag becomes part of the text: "Projekt:1" for a hand-over started by the window,
        // "Projekt:0" for any other.
        recorder().presses << QStringLiteral("Projekt:%1").arg(by == HandOver::ByWindow);
    }

private:
    QWidget m_widget;
};

class RecordingReport : public LineReport {
public:
    void SetControler(Cls_Controler* controller) override { AppControler = controller; }
    void SetAppcontrolerToHelper() override {}
    // Notes what was asked and reports success without producing a document, so the callers go on
    // as after a good print.
    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reportType) override {
        recorder().reportTypes << reportType;
        recorder().reportRows << choice;
        return true;
    }
};

} // namespace

class PumpRowCommands : public PumpWindow {
protected:
    // The recorder is emptied and both factories are in place before the base class opens the
    // window, so nothing can create the real dialog or report first. The search at the end gives
    // every test a filled grid with at least three rows; a fatal failure here keeps the test body
    // from running.
    void SetUp() override {
        recorder() = Recorder{};
        frimo::components().variantsDialog = [] { return std::make_unique<RecordingDialog>(); };
        frimo::components().lineReport[D::I_LKP] = [] { return std::make_unique<RecordingReport>(); };
        PumpWindow::SetUp();
        // Replaces the notice about the pressure drop, which would otherwise wait for a user. The
        // count and the prepared answer are members of the fixture, so a test can change the
        // answer between two calls.
        window->druckverlustHinweis = [this] {
            ++notices;
            return noticeAnswer;
        };
        demoDuty();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
        ASSERT_GT(shownRows(), 2);
        // Limits the demo rows stay within, unless a case sets its own values.
        controller->UserData().setDruckverlustMax(10.0);
        // The search may have raised boxes of its own, such as the defrost hint. They are dropped,
        // so that a test sees the messages of its own commands.
        boxes.boxes.clear();
    }
    // The window is closed first, while the factories are still set, and then they are cleared.
    // They belong to the whole program, and without this step later tests would get the recording
    // classes.
    void TearDown() override {
        PumpWindow::TearDown();
        frimo::components().variantsDialog = nullptr;
        frimo::components().lineReport[D::I_LKP] = nullptr;
    }
    // Writes straight into the record set at the number of the current record. That number is not
    // the position in the grid: after sorting the two differ, and gridModel()->rowIndex()
    // translates a shown row into a record.
    void setRow(const char* field, const QVariant& value) {
        RecordSet& rows = gridModel()->recordSet();
        rows.setRowValue(window->currentRecord(), rows.fieldIndex(QLatin1String(field)), value);
    }

    int notices = 0;
    bool noticeAnswer = true;
};

TEST_F(PumpRowCommands, TheDataSheetGoesThroughTheDialogToTheLinesReport) {
    window->setCurrentRecord(gridModel()->rowIndex(2));
    const QString typ = window->currentRowValue("Typ").toString();
    const QString variant = window->currentRowValue("SK_Var").toString();
    // Both values are below their limits, so neither the notice nor the question can come between
    // the command and the dialog.
    setRow("DpR", 0.2);
    setRow("wC", 1.0);
    window->menuAction("umnuGeraetedatenblatt")->trigger();
    ASSERT_EQ(recorder().units.size(), 1) << messages().toStdString();
    const VariantsDialog::UnitRequest& unit = recorder().units[0];
    EXPECT_EQ(unit.i_ActViewId, D::I_LKP);
    EXPECT_EQ(unit.i_Geraet, D::I_LKP);
    EXPECT_EQ(unit.s_From, "1");
    EXPECT_EQ(unit.s_Where, "");
    EXPECT_EQ(unit.s_GeraetArtnr, typ);
    EXPECT_EQ(unit.s_Artnr_Var, variant);
    EXPECT_EQ(recorder().presses, QStringList{"Datenblatt"});
    // One press of the menu must give exactly one document, and of the right type. The chain is
    // window, dialog, controller, report, and each link has left its entry in the recorder.
    ASSERT_EQ(recorder().reportTypes, QList<int16_t>{D::I_GERAETEBLATT});
    const UnitChoice& chosen = recorder().reportRows[0];
    EXPECT_EQ(chosen.line, D::I_LKP);
    EXPECT_EQ(chosen.designation, typ);
    EXPECT_EQ(chosen.value("Typ").toString(), typ);
    // The report gets the values in SI and not as the grid displays them, so the comparison uses
    // currentRowValueSI(). Under another unit system the two would differ.
    EXPECT_DOUBLE_EQ(chosen.value("Preis").toDouble(), window->currentRowValueSI("Preis").toDouble());
    EXPECT_DOUBLE_EQ(chosen.value("Leistung").toDouble(), window->currentRowValueSI("Leistung").toDouble());
    EXPECT_EQ(chosen.speed, window->currentRowValue("Drehzahl").toInt());
    // DgridRowAct() counts from one: the shown row 2 is the third one.
    EXPECT_EQ(window->DgridRowAct(), 3);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_Datenblatt")->isEnabled());

    window->menuAction("umnuAngbd_bl")->trigger();
    EXPECT_EQ(recorder().reportTypes.last(), D::I_ANGEBOTSBLATT);
}

TEST_F(PumpRowCommands, ThePressureDropNoticeAndTheLimitQuestionCanStopTheDocument) {
    // The fixture has set the maximum drop to 10, so a question can come from wC alone, above 1.8.
    // The notice has its own limit: 0.5 passes in silence, 0.51 raises it. In the second row the
    // user declines the notice, and neither a question nor a document may follow; in the fourth
    // the question is declined with the same effect on the document.
    const struct {
        double dpR;
        float wC;
        bool noticeAnswer;
        bool questionAnswer;
        int notices;
        int questions;
        bool document;
    } cases[] = {{0.5, 1.0f, true, true, 0, 0, true},
                 {0.51, 1.0f, false, true, 1, 0, false},
                 {0.51, 1.0f, true, true, 1, 0, true},
                 {0.2, 1.81f, true, false, 0, 1, false},
                 {0.2, 1.81f, true, true, 0, 1, true}};
    for (const auto& c : cases) {
        recorder().reportTypes.clear();
        notices = 0;
        questions.clear();
        noticeAnswer = c.noticeAnswer;
        answer = c.questionAnswer;
        setRow("DpR", c.dpR);
        setRow("wC", c.wC);
        // Asks for the document directly, without the variants dialog, so the report's list alone
        // tells whether it was reached.
        window->DatenblattAnfordern(1);
        EXPECT_EQ(notices, c.notices) << c.dpR;
        EXPECT_EQ(questions.size(), c.questions) << c.dpR;
        EXPECT_EQ(recorder().reportTypes.size(), c.document ? 1 : 0) << c.dpR << " " << c.wC;
    }
}

TEST_F(PumpRowCommands, AFailedStripCheckStopsTheDocumentAndTheProjectHandOver) {
    window->show();
    setRow("DpR", 0.2);
    setRow("wC", 1.0);
    // "viel" is no number, so the strip's check fails. Both the document and the project command
    // must stop there, before showUnit() is called, as the empty list of units shows.
    strip->tf_Feuchte()->setText("viel");
    window->DatenblattUeberVarianten(1);
    window->mnuItemCopyRecord_Click();
    // Neither the previous unit's dialog nor its document or project step runs.
    EXPECT_TRUE(recorder().units.isEmpty());
    EXPECT_TRUE(recorder().presses.isEmpty()) << recorder().presses.join(",").toStdString();
    EXPECT_TRUE(recorder().reportTypes.isEmpty());

    // A unit the dialog cannot give stops them too.
    strip->tf_Feuchte()->setText("85");
    recorder().fillFails = true;
    window->DatenblattUeberVarianten(2);
    window->mnuItemCopyRecord_Click();
    // Both commands now pass the strip and ask the dialog once each, which makes two requests.
    // Since the dialog refuses, no button may be pressed: it would act on whatever unit the dialog
    // held before.
    EXPECT_EQ(recorder().units.size(), 2);
    EXPECT_TRUE(recorder().presses.isEmpty()) << recorder().presses.join(",").toStdString();
}

TEST_F(PumpRowCommands, TheProjectHandOverCarriesTheGrossPriceAndTheCopyFlag) {
    // The gross price is the row's price divided by the factor: 1234.5 / 0.75 = 1646, written
    // "1.646,00" in the German format. The factor is a text with a decimal comma and has to be
    // read as such.
    controller->Envirement().setRabattFaktor("0,75");
    setRow("Preis", 1234.5);
    // A cost field that is null in the catalogue must arrive as an empty text and must not stop
    // the hand-over.
    setRow("Proko_LG1", QVariant());
    setRow("hat_VAR_Proko2", true);
    window->mnuItemCopyRecord_Click();
    ASSERT_NE(window->projectPos(), nullptr);
    EXPECT_EQ(window->projectPos()->Brutto1Price, "1.646,00");
    EXPECT_EQ(window->projectPos()->GeraetePreis, "1.646,00");
    EXPECT_EQ(window->projectPos()->sProko_LG1, "");
    EXPECT_TRUE(window->projectPos()->bhat_VAR_Proko2);
    EXPECT_FALSE(window->projectPos()->bLager);
    EXPECT_EQ(recorder().presses, QStringList{"Projekt:1"});
}

// The last row of the grid goes into the project with each cost tier and variant flag apart.
TEST_F(PumpRowCommands, TheProjectHandOverOfTheLastRowKeepsEachCostTierAndFlagApart) {
    const int last = shownRows() - 1;
    window->setCurrentRecord(gridModel()->rowIndex(last));
    const QString typ = shownValue(last, "Typ").toString();
    // A pump unit goes into the project under its circuit variant, the row's own.
    const QString article = shownValue(last, "SK_Var").toString();
    // The last row and the one before it must have different articles. Otherwise a hand-over that
    // took the neighbouring row would go unnoticed.
    ASSERT_NE(article, shownValue(last - 1, "SK_Var").toString());
    // The helper gets two functions: one to write a field of the current row, and one to run the
    // hand-over and return the resulting position. The position is fetched again after each run
    // and not kept from an earlier one.
    expectEachCostTierAndFlagApart([this](const char* field, const QVariant& value) { setRow(field, value); },
                                   [this] {
                                       window->mnuItemCopyRecord_Click();
                                       return window->projectPos();
                                   });
    ASSERT_NE(window->projectPos(), nullptr);
    EXPECT_EQ(window->projectPos()->TypName, typ);
    EXPECT_EQ(window->projectPos()->ArtikelNr, article);
}

TEST_F(PumpRowCommands, TheLimitCheckReadsThePressureDropTheRatingWrote) {
    // The row as rated, under the comma locale: its drop must read as the number it is.
    const double dpr = window->currentRowValue("DpR").toDouble();
    ASSERT_GT(dpr, 0.02);
    // The limit is set to half of the drop read from the row, so the row exceeds it for certain.
    // If the check read the value wrongly under the comma locale, for instance as 0, no question
    // would appear.
    controller->UserData().setDruckverlustMax(dpr / 2);
    answer = false;
    window->umnuZubehoer_Click();
    ASSERT_EQ(questions.size(), 1) << "no question for a drop above the limit";
    // Either text will do, because the rated row may exceed the limit for wC as well; the test is
    // about the pressure drop being noticed.
    EXPECT_TRUE(questions[0].contains(text(FormPlk::I_MsgDprZuHoch)) ||
                questions[0].contains(text(FormPlk::I_MsgWrDprZuHoch)))
        << questions[0].toStdString();
    EXPECT_TRUE(recorder().units.isEmpty());
}

TEST_F(PumpRowCommands, TheAccessoriesAskAboutTheLimitsFirst) {
    setRow("DpR", 2.0);
    controller->UserData().setDruckverlustMax(0.5);
    answer = false;
    window->umnuZubehoer_Click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(text(FormPlk::I_MsgDprZuHoch) + " 0,5 " + text(1116)))
        << questions[0].toStdString();
    EXPECT_TRUE(recorder().units.isEmpty());
    // With the same row and the same limits, the user's yes alone opens the way to the dialog. One
    // request in total also shows that the declined attempt before left nothing behind.
    answer = true;
    window->umnuZubehoer_Click();
    EXPECT_EQ(recorder().units.size(), 1);
}

// Grid events ---------------------------------------------------------------------------------------

TEST_F(PumpRowCommands, TheHeadsThatSortAndTheCircuitChangeByRoleAndPreset) {
    RecordSetModel* model = gridModel();
    int sorted = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    // Columns 0 and 11 both sort by price. The model is asked for the name of the field it sorts
    // by, since the clicked column and the sorted field need not be the same.
    for (int column : {0, 11}) {
        window->sortByColumn(column);
        ASSERT_TRUE(model->sortColumn(sorted, order));
        EXPECT_EQ(model->recordSet().field(sorted).name.toLower(), "preis") << column;
    }
    // The refrigerant pressure drop sorts by its numbers; a second click reverses.
    expectCaptionClicksSortByNumber(window->DataGrid1(), 3);
    // The last of the columns that sort, the price, sorts too.
    expectCaptionClicksSortByNumber(window->DataGrid1(), model->recordSet().fieldIndex("preis"));
    window->sortByColumn(4);
    ASSERT_TRUE(model->sortColumn(sorted, order));
    EXPECT_EQ(model->recordSet().field(sorted).name, "Flaeche");
    for (int r = 1; r < model->rowCount(); ++r)
        EXPECT_GE(shownValue(r, "Flaeche").toDouble(), shownValue(r - 1, "Flaeche").toDouble());

    window->setCurrentRecord(model->rowIndex(0));
    // The change is offered when X_OPTIMUM is set or when the destination id is not 10: 0 with 10
    // is off, 0 with 30 is on, 1 with 10 is on.
    const struct {
        int optimum;
        int16_t destId;
        bool offered;
    } cases[] = {{0, 10, false}, {0, 30, true}, {1, 10, true}};
    for (const auto& c : cases) {
        setRow("X_OPTIMUM", c.optimum);
        controller->Envirement().WertDestID = c.destId;
        // Emitting the signal takes the same road as a right click, so the menu state is worked
        // out anew for each case. The popup is hidden at the end of each pass before the next one
        // asks for it.
        emit window->DataGrid1()->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(window->menuAction("mnu_ItemXAendern")->isEnabled(), c.offered)
            << c.optimum << " " << c.destId;
        window->popupMenu()->hide();
    }
}

TEST_F(PumpRowCommands, ARowChangeShowsTheRowsAdditionalValues) {
    auto* zusatz = qobject_cast<MachineZusatz*>(window->panel(8));
    ASSERT_NE(zusatz, nullptr);
    // Two moves, so that the second is a change from one row to another. A panel filled once for
    // the first row would still show the old values.
    window->setCurrentRecord(gridModel()->rowIndex(1));
    window->setCurrentRecord(gridModel()->rowIndex(2));
    const QString tl2 = frimo::formatNumber(window->currentRowValue("tL2").toDouble(), "0.0",
                                            controller->Envirement().separators());
    // All line edits of the panel are searched for the formatted value, so the test does not
    // depend on the name or place of the field. The number is formatted with the controller's
    // separators, as the panel has to show it.
    bool found = false;
    for (QLineEdit* box : zusatz->findChildren<QLineEdit*>())
        found = found || box->text() == tl2;
    EXPECT_TRUE(found) << tl2.toStdString();
}

// Circuit count ---------------------------------------------------------------------------------------

TEST_F(PumpWindow, TheCircuitCountListFollowsThePumpVariant) {
    const FormPlk::CircuitLists lists = FormPlk::libraryCircuitLists();
    // The same variant gives different lists for different coils, 317001 with 8/6 and with 6/4, so
    // the list depends on both. An empty variant gives the same counts as 340001 for the coil
    // 10/4. Two packages double the smallest count: the list starts at 2 instead of 1.
    const struct {
        const char* skVar;
        int16_t rl, rr, pakete;
        QVector<int16_t> counts;
    } cases[] = {
        {"317001", 8, 6, 1, {1, 2, 4, 6, 12, 24}},
        {"317001", 6, 4, 1, {1, 2, 4, 8}},
        {"307001", 18, 4, 1, {1, 2, 4}},
        {"313001", 16, 6, 1, {1, 2, 3, 6, 12, 24}},
        {"340001", 10, 4, 1, {1, 2, 4, 5, 8, 10, 20}},
        {"340001", 10, 3, 1, {1, 2, 3, 5, 6, 10, 15, 30}},
        {"340001", 10, 4, 2, {2, 4, 8, 10, 16, 20, 40, 80}},
        {"", 10, 4, 1, {1, 2, 4, 5, 8, 10, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormPlk::moeglicheX(QString::fromLatin1(c.skVar), c.rl, c.rr, c.pakete, lists), c.counts)
            << c.skVar << " " << c.rl << "/" << c.rr << "/" << c.pakete;
}

TEST_F(PumpRowCommands, ACircuitChangeRatesTheRowAgainInPlace) {
    window->setCurrentRecord(gridModel()->rowIndex(1));
    const int record = window->currentRecord();
    const QString typ = window->currentRowValue("Typ").toString();
    const double luftstrom = window->currentRowValue("Luftstrom").toDouble();
    const double wurf = window->currentRowValue("Wurf").toDouble();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    const double dpr = window->currentRowValue("DpR").toDouble();
    const int x = window->currentRowValue("X").toInt();
    // Another count the coil offers.
    const QVector<int16_t> offered = FormPlk::moeglicheX(
        window->currentRowValue("SK_Var").toString(), int16_t(window->currentRowValue("RL").toInt()),
        int16_t(window->currentRowValue("RR").toInt()), int16_t(window->currentRowValue("Pakete").toInt()),
        FormPlk::libraryCircuitLists());
    int16_t other = 0;
    // Takes the first offered count above the present one. A larger count is needed for the later
    // check that the pressure drop falls; if the coil already has its highest count, the test
    // stops at the next assertion.
    for (int16_t count : offered)
        if (count > x && other == 0) other = count;
    ASSERT_GT(other, 0);
    // A higher price would sort the row elsewhere: it keeps its place.
    setRow("Preis", 1e9);
    window->Xcalc(other);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().toStdString();
    // Record number and shown position are both compared: the result must be written into the same
    // record, and the grid must not be sorted again although the price is now the highest by far.
    EXPECT_EQ(window->currentRecord(), record);
    EXPECT_EQ(gridModel()->rowIndex(1), record);
    EXPECT_EQ(window->currentRowValue("Typ").toString(), typ);
    EXPECT_EQ(window->currentRowValue("X").toInt(), other);
    EXPECT_TRUE(window->currentRowValue("XChanged").toBool());
    EXPECT_NE(window->currentRowValue("Leistung").toDouble(), leistung);
    EXPECT_LT(window->currentRowValue("DpR").toDouble(), dpr)
        << "more circuits, shorter ones: less pressure drop";
    // Both factors have to be 1, and air flow and throw must keep the values of the search. If the
    // factors were applied once more, these two would drift with every change of the circuit
    // count.
    EXPECT_DOUBLE_EQ(window->currentRowValue("VlKorr").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(window->currentRowValue("BlasKorr").toDouble(), 1.0);
    // The corrections of the search are not applied twice.
    EXPECT_DOUBLE_EQ(window->currentRowValue("Luftstrom").toDouble(), luftstrom);
    EXPECT_DOUBLE_EQ(window->currentRowValue("Wurf").toDouble(), wurf);
    EXPECT_EQ(controller->UserData().ModeCalc, D::I_CalcXAendern);
    // After the change the capacity check must be on, otherwise the next search could show units
    // outside the capacity band.
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);

    // The same count again still re-rates and marks.
    setRow("XChanged", false);
    window->Xcalc(other);
    EXPECT_TRUE(window->currentRowValue("XChanged").toBool());
}

TEST_F(PumpRowCommands, ACountBelowOneIsRefusedBeforeTheRating) {
    const int x = window->currentRowValue("X").toInt();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    for (int16_t count : {int16_t(0), int16_t(-3)}) {
        boxes.boxes.clear();
        window->Xcalc(count);
        EXPECT_TRUE(shown(FormPlk::I_MsgXUngueltig)) << count << messages().toStdString();
        EXPECT_EQ(window->currentRowValue("X").toInt(), x);
        // Compared without tolerance, because the row must not have been touched. A new rating
        // with the old count might give a slightly different number.
        EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
        EXPECT_FALSE(window->currentRowValue("XChanged").toBool());
    }
}

TEST_F(PumpRowCommands, TheCountGoesToTheRowItWasOfferedFor) {
    window->setCurrentRecord(gridModel()->rowIndex(0));
    const int offered = window->currentRecord();
    // Opening the page fixes the record the count is meant for. Xcalc() has to use that record and
    // not the current row at the time of the call.
    window->XAendern(false);
    EXPECT_TRUE(controller->ViewDlgZu()->widget()->isVisible());
    EXPECT_EQ(controller->ViewDlgZu()->ViewActiveId, D::I_LKP);
    // The page is modeless: the user moves in the grid before confirming it.
    window->setCurrentRecord(gridModel()->rowIndex(2));
    const int other = window->currentRecord();
    const int x = window->currentRowValue("X").toInt();
    // The count is derived from the row the user moved to but has to land in the row the page was
    // opened for. The values are therefore read by record number below and not through the current
    // row.
    window->Xcalc(int16_t(x + 1));
    RecordSet& rows = gridModel()->recordSet();
    EXPECT_TRUE(rows.rowValue(offered, rows.fieldIndex("XChanged")).toBool());
    EXPECT_FALSE(rows.rowValue(other, rows.fieldIndex("XChanged")).toBool());
    EXPECT_EQ(rows.rowValue(offered, rows.fieldIndex("X")).toInt(), x + 1);
}

// No count the coil can take, or no list from the library: the user is told why no page opens.
TEST_F(PumpRowCommands, NoPossibleCountOrNoListSaysSoInsteadOfAPage) {
    using namespace circuitlists;
    // Two reasons with separate messages: the library answers but no count is possible, or it
    // fails to deliver a list. Each case replaces all three list functions of the window, so no
    // real list can fill the gap.
    const struct {
        FormPlk::CircuitLists lists;
        int16_t message;
    } cases[] = {{{noFixedCount, noFixedCount, noPossibleCount}, FormPlk::I_MsgKeinX},
                 {{fixedListFails, fixedListFails, possibleListFails}, FormPlk::I_MsgXFehler}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        window->circuitLists = c.lists;
        window->XAendern(false);
        EXPECT_TRUE(shown(c.message)) << c.message << ": " << messages().toStdString();
        EXPECT_EQ(boxes.boxes.size(), 1) << c.message;
        EXPECT_FALSE(controller->ViewDlgZu()->widget()->isVisible()) << c.message;
    }
}

TEST_F(PumpRowCommands, ACopyTheRatingRemovesOrCannotRateKeepsTheRow) {
    const QString typ = window->currentRowValue("Typ").toString();
    const int x = window->currentRowValue("X").toInt();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    // Removed: the group check under b_CheckTableGruppe, with an air inlet outside the range.
    controller->UserData().b_CheckTableGruppe = true;
    controller->UserData().Lufteintritt = "-60";
    // The rating works on a copy of the row. Here the group check removes that copy, because -60
    // lies outside the air range. The original must stay as it is and the user must be told.
    window->Xcalc(int16_t(x + 1));
    EXPECT_TRUE(shown(FormPlk::I_MsgXNichtBewertet)) << messages().toStdString();
    // Switched off again, so that the second attempt gets past the group check and fails in the
    // rating itself. Air of -40 is below the evaporating temperature, so the copy stays but has no
    // result.
    controller->UserData().b_CheckTableGruppe = false;
    // Not rated: an air inlet not above the evaporating temperature.
    boxes.boxes.clear();
    controller->UserData().Lufteintritt = "-40";
    window->Xcalc(int16_t(x + 1));
    EXPECT_TRUE(shown(FormPlk::I_MsgXNichtBewertet)) << messages().toStdString();
    // After both failures the row must still show its old type, count and capacity, without the
    // mark for a changed count.
    EXPECT_EQ(window->currentRowValue("Typ").toString(), typ);
    EXPECT_EQ(window->currentRowValue("X").toInt(), x);
    EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
    EXPECT_FALSE(window->currentRowValue("XChanged").toBool());
}

TEST_F(PumpRowCommands, TheAdditionalDataPageShowsTheRowWithoutTheBrineValue) {
    window->mnuItemZusatzDaten_Click();
    OptionWindow* options = controller->ViewDlgZu();
    EXPECT_TRUE(options->widget()->isVisible());
    EXPECT_EQ(options->ViewActiveId, D::I_LKP);
}

// Caller mode -----------------------------------------------------------------------------------------

TEST_F(PumpWindow, AParameterFileForDeviceType1FillsTheStripAndItsSearchFindsUnits) {
    close();
    const QByteArray file =
        "P_coolertype=aircooler\nP_language=DE\nP_devicetype=1\nP_combo_refrigerant=R717\n"
        "P_airinlet=-25\nP_humidity=85\nP_evapor=-32\nP_pumprate=4\nP_qcapacity=20\n"
        "P_QXI=QXI\nP_WJ=WJ\nP_lamB=B\nP_lamK=K\nP_lamL=L\nP_AutoSuchen=1\n";
    // The file is applied while the window is being opened, so the strip loads the caller's
    // values. An ASSERT inside this callback leaves the callback and not the test, so the checks
    // after open() run even when reading the file has failed.
    open(D::I_Sp_D, true, [&file](Cls_Controler& c) {
        const auto read = Cls_StartParameterDatei::parse(file);
        ASSERT_EQ(read.status, Cls_StartParameterDatei::ReadStatus::Ok);
        const auto outcome =
            Cls_StartParameterDatei::apply(read.keys, QStringLiteral("/tmp/frimo-call.txt"), c);
        ASSERT_TRUE(outcome.goOn) << outcome.message.toStdString();
        ASSERT_EQ(c.Auswahlkriterien.GeraeteTyp(), D::I_LKP);
    });
    EXPECT_EQ(strip->chosenRefrigerant(), 717);
    // The file carries plain numbers; the strip shows them in the format of each field: one
    // decimal for the temperatures and the circulation rate, none for the humidity.
    EXPECT_EQ(strip->tf_lufteintritt()->text(), "-25,0");
    EXPECT_EQ(strip->tf_verdampf()->text(), "-32,0");
    EXPECT_EQ(strip->tf_umwaeltz()->text(), "4,0");
    EXPECT_EQ(strip->tf_Feuchte()->text(), "85");
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
    // The caller's series and fin classes, then the search at once.
    controller->ShowViewTaviAufruf(D::I_LKP);
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    EXPECT_GT(shownRows(), 0);
}

// Export --------------------------------------------------------------------------------------------

TEST_F(PumpWindow, TheCsvExportOfTheGridMatchesItsGolden) {
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    QTemporaryDir dir;
    // Replaces the file dialog by a fixed path in a temporary folder, which is deleted together
    // with `dir` at the end of the test.
    window->chooseCsvFile = [&](const QString&) { return dir.filePath("pump.csv"); };
    window->menuAction("mnuItemExport")->trigger();
    QFile written(dir.filePath("pump.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray actual = written.readAll();
    QFile golden(QStringLiteral(FRIMO_TEST_DATA_DIR "/pump.csv"));
    // With the variable set, the expected file is rewritten from the present output and the test
    // returns without comparing anything. Such a run says nothing about the export.
    if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(actual);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
    // The lines must end with CR LF. There is one line for the heads and one for each shown row,
    // so a row lost from both the grid and the expected file is not found here, but a difference
    // between grid and export is.
    const QStringList lines = QString::fromUtf8(actual).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), shownRows() + 1);
}

/// Pictures of the window to look at (FRIMO_GRAB_DIR set): results and the additional data, in
/// German and English. Without the folder the same steps run and show their states.
class PumpScreens : public PumpWindow, public ::testing::WithParamInterface<int16_t> {};

TEST_P(PumpScreens, TheWindowsStates) {
    const int16_t language = GetParam();
    // The window opened by the fixture has its own language, so it is closed and opened again in
    // the language of the case.
    close();
    open(language);
    const QString dir = qEnvironmentVariable("FRIMO_GRAB_DIR");
    const QString tag = language == D::I_Sp_D ? "de" : "en";
    // The pending events are handled even when no picture is wanted, so the steps run alike with
    // and without the folder. The language tag in the file name keeps the German and English
    // pictures apart.
    const auto grab = [&dir, &tag](QWidget* w, const char* name) {
        // As the user sees it: after the pending layout.
        QCoreApplication::processEvents();
        if (!dir.isEmpty()) w->grab().save(dir + "/pump-" + tag + "-" + name + ".png");
    };
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
    EXPECT_GT(shownRows(), 0);
    grab(window, "results");
    // Goes through the menu action and not the slot, so the test also fails when the action is not
    // connected. The page is hidden again at the end, since it is a window of its own.
    window->menuAction("mnuItemZusatzDaten")->trigger();
    ASSERT_TRUE(controller->ViewDlgZu()->widget()->isVisible());
    grab(controller->ViewDlgZu()->widget(), "additional-data");
    controller->ViewDlgZu()->widget()->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, PumpScreens, ::testing::Values(D::I_Sp_D, D::I_Sp_E));
