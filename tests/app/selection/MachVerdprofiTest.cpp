/*
 * Exercises the MachVerdprofi panel by driving its widgets and reading back enabled states, list
 * contents, message boxes and the criteria it writes to a Cls_UserDataFilter. The Profi fixture
 * wires a controller, a window with a result grid and an item set held in memory. Tests that need
 * filled lists call fill() after that, and tests of rules that depend on the active series call
 * activate() first. Sound handlers write to the controller's own filter, while ControlValues()
 * writes to the filter passed to it, so the tests look at two different filters. The BusinessRules
 * tests run the accessory rules on bare widgets, and the ProfiWindows tests use a plain FakeHost
 * to vary the view or the item set.
 */
#include "FakeHost.h"

#include "MessageBoxRecorder.h"
#include "model/UnitsTestSupport.h"

#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/Cls_BusinessRules.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdZyr.h"
#include "selection/MachVerdprofi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

// One row of the item table. The id is unique only within its group: 3 is "Elektro" in group 50,
// "Decke" in group 80 and "ohne Heizung" in group 90, so a look-up by id needs the group as well.
struct Item {
    const char* text;
    int id;
    int group;
    // 1 where the series offers the item, 0 where it does not. "Elektro" with 1, 0, 1 is offered
    // under QX and QZ but left out under QXI.
    int qx, qxi, qz;
};

// A control-item set in table order: lists, groups and the rows each leaves out.
const Item kItems[] = {
    {"Umluft", 2, 50, 1, 1, 1},
    {"Elektro", 3, 50, 1, 0, 1},
    {"Heissgas", 4, 50, 0, 0, 1},
    {"Kombi", 6, 1010, 1, 0, 0}, // defrost and fan
    {"EC-Motor", 100, 10, 1, 1, 0},
    {"V5.83", 40, 20, 1, 1, 0},
    {"Standard", 1, 9999, 1, 1, 1},
    {"Drehzahl", 7, 10, 0, 0, 1},
    {"Epoxy", 8, 60, 1, 1, 1},
    {"isoliert", 41, 40, 1, 1, 1},
    {"Vent. klappbar", 42, 40, 1, 1, 1},
    {"Tropfwanne klappbar", 43, 40, 0, 0, 1},
    {"Edelstahl", 44, 40, 1, 1, 1},
    {"VUSK-EN", 390, 100, 1, 1, 1},
    {"VUSK-EN V462", 400, 100, 1, 1, 1},
    {"Ansaughaube", 391, 100, 1, 1, 1},
    {"Jorum-Vask", 392, 100, 1, 1, 1},
    {"Ringheizung", 393, 100, 0, 0, 1},
    {"Textiladapter", 520, 120, 1, 1, 1},
    {"Ventaxil", 530, 120, 1, 1, 1},
    {"Luftfilter", 540, 120, 1, 1, 1},
    {"Reparaturschalter", 501, 110, 1, 1, 1},
    {"Drehrichtung", 510, 110, 1, 1, 1},
    {"Klemmdose", 502, 110, 1, 1, 1},
    {"Stufenschalter", 503, 110, 1, 1, 1},
    {"Wand", 2, 80, 1, 1, 1},
    {"Decke", 3, 80, 1, 1, 1},
    {"ohne Heizung", 3, 90, 1, 1, 1},
    {"E-Heizung", 4, 90, 1, 1, 1},
    {"Magnetventil", 6, 130, 1, 1, 1},
    {"Sammler", 7, 130, 0, 0, 1},
    {"Regler A", 5, 140, 1, 1, 1},
    {"ohne", 9, 9998, 1, 1, 1},
};

// Creates the six columns and appends the rows of the half-open range [begin, end). Row order is
// kept, and the tests rely on it because list positions follow table order. Since the columns are
// appended on each call, it is meant to run once on a fresh record set.
void fillItems(RecordSet& items, const Item* begin, const Item* end) {
    for (const char* name : {"Bez", "bez_id", "zugeh", "QX", "QXI", "QZ"})
        items.appendField(name, QString(name) == "Bez" ? RecordSet::FieldType::Text
                                                       : RecordSet::FieldType::Integer);
    // Each addNew() opens the row that the setValue() calls below it fill, so it has to come first
    // in the loop.
    for (const Item* r = begin; r != end; ++r) {
        items.addNew();
        items.setValue("Bez", QString::fromUtf8(r->text));
        items.setValue("bez_id", r->id);
        items.setValue("zugeh", r->group);
        items.setValue("QX", r->qx);
        items.setValue("QXI", r->qxi);
        items.setValue("QZ", r->qz);
    }
}

/// The column model's text-to-id look-up over the window's item set.
class ItemModel : public ColumnModel {
public:
    // Takes the address of the fixture's pointer rather than the record set itself, because the
    // model is created before the window that holds the items exists. The pointer is filled in
    // later, and a look-up is possible only from then on.
    explicit ItemModel(RecordSet** items) : m_items(items) {}
    void finalize() override {}
    QString GetBez(int16_t) override { return {}; }
    // Returns the id of the first row whose whole text matches, ignoring case. Whole-text
    // comparison matters here: "VUSK-EN" gives 390 and does not match "VUSK-EN V462", which has id
    // 400.
    int16_t GetBezId(const QString& text) override {
        RecordSet& items = **m_items;
        // The search covers just the rows that visibleRows() reports, so rows it leaves out cannot
        // supply an id.
        for (int row : items.visibleRows())
            if (items.rowValue(row, items.fieldIndex("Bez")).toString().compare(text, Qt::CaseInsensitive) ==
                0)
                return static_cast<int16_t>(items.rowValue(row, items.fieldIndex("bez_id")).toInt());
        // No match gives 0, an id that no row of kItems uses.
        return 0;
    }
    QString GetExpressionFromControl(int16_t, int16_t, int16_t, int16_t&, QVariant*) override { return {}; }
    void LetExpressionToControl(int16_t, int16_t, int16_t, QString&, int16_t) override {}
    QStringList GetStringOfActiveButton() override { return {}; }
    void gridsettings() override {}
    void formatGrid() override {}
    RecordSet* RstControlItems() override { return *m_items; }
    void setRstControlItems(const RecordSet&) override {}

private:
    RecordSet** m_items;
};

/// A window with a result grid that can be shown.
class GridHost : public FakeHost {
public:
    using FakeHost::FakeHost;
    // Hands out a real table view, so a test can make the grid visible and see whether a change of
    // criteria drops the shown result.
    QTableView* DataGrid1() override { return &grid; }
    QTableView grid{this};
};

/// A profi panel on a window that its controller owns, as in the program: the company rules
/// and the fan look-up go through the controller.
class Profi : public ::testing::Test {
protected:
    // Builds the whole set-up in a fixed order: model factory, model, window, controller link,
    // language, items and last the panel. The panel comes last so that it finds the controller and
    // the item set in place when it is created.
    void build(int16_t view) {
        // The factory gives the model the address of m_itemsOfHost, which is still null at this
        // point and is set once the window exists.
        frimo::components().columnModel[view] = [this] {
            return std::make_unique<ItemModel>(&m_itemsOfHost);
        };
        ctrl.createColumnModel(view);
        // The factory table outlives the test, and the lambda captures this fixture. It is cleared
        // as soon as the model is made, so that nothing can call it after the fixture is gone.
        frimo::components().columnModel[view] = nullptr;
        auto window = std::make_unique<GridHost>(view, D::I_PAuswahl);
        // The raw pointer is taken before the window is moved into the controller, since the
        // unique_ptr is empty afterwards.
        host = window.get();
        m_itemsOfHost = &host->items;
        host->AppControler = &ctrl;
        ctrl.i_spracheflag = 1;
        // Ownership passes to the controller here; host is from now on just an observer.
        ctrl.setView(view, std::move(window));
        fillItems(host->items, std::begin(kItems), std::end(kItems));
        panel = host->create<MachVerdprofi>("MachVerdprofi");
        // ASSERT leaves build() at once, and googletest skips the test body after a fatal failure
        // during SetUp(), so the tests can use panel without checking it.
        ASSERT_NE(panel, nullptr);
    }
    void SetUp() override { build(D::I_LKR); }

    // Finds a control by name through the panel's own look-up and casts it to the wanted type. A
    // wrong name or type records a failure and yields null. Callers use the result directly, so
    // both must be right. The default QWidget is enough for enabled state, tool tip and geometry.
    template <class T = QWidget> T* ctl(const char* name) {
        auto* widget = qobject_cast<T*>(panel->GetCtrWithExpression(QString::fromLatin1(name)));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Fills the panel's lists for the given series codes from the window's items. Filling also
    // unticks the boxes, so a test ticks its options after this call, not before.
    void fill(const QStringList& codes = {"QX"}) { panel->SetControlItems(codes, host->items); }
    /// Shows the window so that focus requests take effect.
    void showWindow() {
        // Window and panel are shown before activation, because QApplication::focusWidget()
        // reports a widget only while its window is the active one. The events are processed at
        // the end so that showing and activating have taken effect on return.
        host->show();
        panel->show();
        host->activateWindow();
        QApplication::setActiveWindow(host);
        QApplication::processEvents();
    }
    /// Series pickers of the air-cooler windows with only these codes active.
    void activate(const QStringList& perlane, const QStringList& zyr = {}) {
        // An existing picker is reused, so a test may call activate() again to change the active
        // series halfway through.
        auto* main = host->buttonPicker("MachVerdPerlaneN");
        if (main == nullptr) main = host->create<ButtonPicker>("MachVerdPerlaneN");
        auto* other = host->buttonPicker("MachVerdZyr");
        if (other == nullptr) other = host->create<ButtonPicker>("MachVerdZyr");
        // Both pickers are cleared before the codes are set, which makes each call replace the
        // former choice: activate({}, {"QZ"}) followed by activate({"WJ"}) leaves WJ alone active.
        main->SetAllActiveButtonsVisibleFalse();
        other->SetAllActiveButtonsVisibleFalse();
        for (const QString& code : perlane)
            main->SetPicVisible(code);
        for (const QString& code : zyr)
            other->SetPicVisible(code);
    }
    // Returns the texts of a combo box in list order, so that one comparison checks content, order
    // and count together.
    QStringList entries(const char* list) {
        QStringList texts;
        auto* box = ctl<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    QVariantList filterList(const QVariant& value) { return value.toList(); }
    // The controller's own filter, which the sound controls write to as they change. It is not the
    // local filter that tests pass to ControlValues().
    Cls_UserDataFilter& filter() { return ctrl.UserData(); }

    // Declared before the pointers below, which refer to objects that live inside the window it
    // owns. They must not be used once the controller is destroyed.
    Cls_Controler ctrl; // owns the window
    GridHost* host = nullptr;
    // A child of the window, so it is destroyed together with it and never deleted here.
    MachVerdprofi* panel = nullptr;

private:
    // The ItemModel holds the address of this member, so the model sees the window's items as soon
    // as build() assigns it.
    RecordSet* m_itemsOfHost = nullptr;
};

// Creation, captions and units --------------------------------------------------------------------------

TEST_F(Profi, NewPanelHasItsDesignValuesAllDisabled) {
    // fill() is not called in this test, so these texts come from the creation of the panel and
    // not from the item set.
    const struct {
        const char* field;
        const char* text;
    } fields[] = {{"tf_geraetluftstrommin", "1"},  {"tf_geraetflaeche", "1"},
                  {"tf_BlasweiteMin", "1"},        {"tf_geraetschallmaxlwa", "99"},
                  {"tf_geraetschallmaxlpa", "99"}, {"tf_geraetschallmaxlpaentf", "5"},
                  {"tf_gehaeusebreite", "6000"},   {"tf_gehaeusehoehe", "1500"},
                  {"tf_gehaeusetief", "1500"},     {"tf_ventilatoranzahl", "2"}};
    for (const auto& f : fields) {
        EXPECT_EQ(ctl<QLineEdit>(f.field)->text(), f.text) << f.field;
        EXPECT_FALSE(ctl<QLineEdit>(f.field)->isEnabled()) << f.field;
    }
    EXPECT_FALSE(ctl<QRadioButton>("opt_geraetschallmaxlwa")->isChecked());
    EXPECT_FALSE(ctl<QRadioButton>("opt_geraetschallmaxlpa")->isChecked());
    // The recorded ids start at 0 and get their values from AktualisiereWerte(), not from the
    // creation of the panel.
    for (int16_t id : {panel->i_Abtau, panel->i_Vent, panel->i_Korr, panel->i_Befest, panel->i_HeizReg,
                       panel->i_ZbhKaeltetech, panel->i_Regler})
        EXPECT_EQ(id, 0);
    EXPECT_EQ(ctl<QComboBox>("combo_ventilator")->count(), 0);
    EXPECT_EQ(panel->parentWidget(), host);
}

// Language 1 gives the German captions and 2 the English ones. The flag is set in the controller
// as well as passed to SpracheUmsetzen(), so both sources agree during the switch.
TEST_F(Profi, CaptionsFollowTheControllersLanguage) {
    const struct {
        int16_t language;
        const char* fanCount;
        const char* deviceData;
    } cases[] = {{1, "min. Ventilatorenanzahl", "Gerätedaten"}, {2, "min. number of fans", "Unit data"}};
    for (const auto& c : cases) {
        ctrl.i_spracheflag = c.language;
        panel->SpracheUmsetzen(c.language);
        EXPECT_EQ(ctl<QCheckBox>("Check_ventilatoranzahl")->text(), QString::fromUtf8(c.fanCount));
        EXPECT_EQ(ctl<QGroupBox>("Frame_geraetedaten")->title(), QString::fromUtf8(c.deviceData));
    }
}

TEST_F(Profi, UnitLabelsShowTheUnitSystem) {
    // Each row starts with the unit system and the kind of quantity, followed by the label. System
    // 2 with kinds 2, 3, 4 and 6 supplies the in, ft, ft² and cfm expected below. The factor turns
    // the SI value into the shown one: 25.4 mm times 0.0393701 is 1 in.
    ctrl.Envirement().setRstUnitData(makeUnitRows({{1, 2, "mm", 0.0393701, 0, "0", 1},
                                                   {2, 2, "in", 0.0393701, 0, "0.0", 1},
                                                   {1, 3, "m", 3.28084, 0, "0", 1},
                                                   {2, 3, "ft", 3.28084, 0, "0", 1},
                                                   {2, 4, "ft²", 10.7639, 0, "0", 1},
                                                   {2, 6, "cfm", 0.588578, 0, "0", 1}}));
    ctrl.Envirement().setUnitsystemID(2);
    // A number is placed in the field before the relabelling to show that a change of unit labels
    // does not convert what the user has typed.
    ctl<QLineEdit>("tf_gehaeusebreite")->setText("6000");
    panel->SpracheUmsetzen(1);
    const QList<QWidget*> labels = panel->getCollUnitLblTxt();
    QStringList texts;
    // The collection mixes labels with the Lpa radio button, whose caption also carries a unit, so
    // whatever is not a QLabel is read as a button. simplified() collapses the padding blanks in
    // that caption.
    for (QWidget* w : labels)
        texts << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                           : qobject_cast<QAbstractButton*>(w)->text().simplified());
    // The blanks of the Lpa caption make room for its fields in the screen's font.
    EXPECT_EQ(texts, (QStringList{"cfm", "ft²", "ft", "Lpa dB(A) in ft", "in", "in", "in"}));
    EXPECT_EQ(ctl<QLineEdit>("tf_gehaeusebreite")->text(), "6000") << "digits stay as typed";
}

// Limit fields and the sound choice ---------------------------------------------------------------

TEST_F(Profi, LimitFieldFollowsItsBoxAndTakesTheFocus) {
    // Without an active window focusWidget() would be null and the focus check below could not
    // pass.
    showWindow();
    auto* box = ctl<QCheckBox>("Check_gehaeusebreite");
    auto* field = ctl<QLineEdit>("tf_gehaeusebreite");
    // click() takes the user's path through the box, while setChecked() further down takes the
    // program's path; both must drive the field.
    box->click();
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), field);
    // The selection is read after the pending events have run, which leaves the panel free to
    // select the text through a queued call once the focus has settled.
    QApplication::processEvents();
    EXPECT_EQ(field->selectedText(), "6000") << "the whole text is selected to be typed over";
    // Unticking disables the field but keeps its text, so the limit is still there when the box is
    // ticked again.
    box->setChecked(false); // the program's change runs the same handler
    EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(field->text(), "6000");
}

// Ticking the sound box picks Lwa, enables both options with their three fields and writes mode
// and level to the controller's filter at once, without a search.
TEST_F(Profi, SoundBoxSetsTheFiltersSoundMode) {
    auto* sound = ctl<QCheckBox>("Check_geraetschallmax");
    sound->setChecked(true);
    EXPECT_TRUE(ctl<QRadioButton>("opt_geraetschallmaxlwa")->isChecked());
    for (const char* name : {"opt_geraetschallmaxlwa", "opt_geraetschallmaxlpa", "tf_geraetschallmaxlwa",
                             "tf_geraetschallmaxlpa", "tf_geraetschallmaxlpaentf"})
        EXPECT_TRUE(ctl(name)->isEnabled()) << name;
    EXPECT_EQ(filter().ModLpaLwa(), D::i_Lwa);
    EXPECT_EQ(filter().SchallArtProfi(), D::i_Lwa);
    // The preset text 99 reaches the filter through the ticking alone, although nothing was typed.
    EXPECT_EQ(filter().getGeraeteDaten(D::I_GerLwa).toString(), "99");
    sound->setChecked(false);
    // The two mode values have different off states: -1 for ModLpaLwa and 0 for SchallArtProfi.
    // Code that tests for "no sound limit" has to use the one that belongs to the value it reads.
    EXPECT_EQ(filter().ModLpaLwa(), -1);
    EXPECT_EQ(filter().SchallArtProfi(), 0);
    EXPECT_FALSE(ctl("tf_geraetschallmaxlwa")->isEnabled());
}

// The sound limit says that the options' tolerance is added (a limit of 71 dB(A) lists a 72 dB(A)
// unit with 3 dB(A) tolerance); it used to be added silently.
TEST_F(Profi, TheSoundLimitStatesItsTolerance) {
    // The tolerance lives in the controller's filter and is set before the box is ticked, so the
    // tips read afterwards have to reflect it.
    filter().setSchallOben(3);
    ctl<QCheckBox>("Check_geraetschallmax")->setChecked(true);
    for (const char* name : {"Check_geraetschallmax", "tf_geraetschallmaxlwa", "tf_geraetschallmaxlpa"})
        EXPECT_TRUE(ctl(name)->toolTip().contains(QStringLiteral("3 dB(A)")))
            << name << ": " << ctl(name)->toolTip().toStdString();
}

// The tolerance is also in plain sight beside the limit, not only in a tip, and follows the
// options: changed there (a modal dialog), it shows when the window is active again.
TEST_F(Profi, TheSoundToleranceIsShownBesideTheLimit) {
    const struct {
        int16_t language;
        double tolerance;
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, 3, "+ 3 dB(A) Toleranz"},    {D::I_Sp_E, 2.5, "+ 2.5 dB(A) tolerance"},
        {D::I_Sp_D, 0, "+ 0 dB(A) Toleranz"},    {D::I_Sp_S, 2.5, "Tolerancia de +2.5 dB(A)"},
        {D::I_Sp_F, 3, "Tolérance de +3 dB(A)"}, {D::I_Sp_R, 2.5, "Допуск +2.5 dB(A)"},
    };
    // isVisible() is true only if the parents are shown too, so the window must be up before the
    // label is checked.
    showWindow();
    for (const auto& c : cases) {
        ctrl.i_spracheflag = c.language;
        // Changing the language flag does not set the separators here, so they are set by hand.
        // They decide how the tolerance is written: 2.5 with a point in the other languages, 1,5
        // with a comma in German at the end of the test.
        ctrl.s_SepDec = c.language == D::I_Sp_D ? "," : ".";
        ctrl.s_SepThou = c.language == D::I_Sp_D ? "." : ",";
        filter().setSchallOben(c.tolerance);
        panel->SpracheUmsetzen(c.language);
        auto* label = ctl<QLabel>("lbl_schalltoleranz");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.expected);
        EXPECT_TRUE(label->isVisible());
        // Shown whole, not cut at the label's edge.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    // The options dialog sets another tolerance; the window becomes active again.
    ctrl.i_spracheflag = D::I_Sp_D;
    ctrl.s_SepDec = ",";
    ctrl.s_SepThou = ".";
    filter().setSchallOben(1.5);
    // sendEvent() delivers the event to the panel directly and at once. SpracheUmsetzen() is not
    // called after the tolerance changed to 1.5, so the new text can come only from the panel's
    // handling of this event.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(panel, &activation);
    EXPECT_EQ(ctl<QLabel>("lbl_schalltoleranz")->text().toStdString(), "+ 1,5 dB(A) Toleranz");
    // It stands inside the device-data frame, clear of the sound options and fields.
    QWidget* label = ctl("lbl_schalltoleranz");
    QWidget* frame = label->parentWidget();
    // geometry() is relative to the parent, as is the frame's rect(), so the two can be compared
    // without mapping. The overlap check below relies on the same frame of reference.
    EXPECT_TRUE(frame->rect().contains(label->geometry()));
    for (const char* name : {"Check_geraetschallmax", "opt_geraetschallmaxlpa", "tf_geraetschallmaxlpa",
                             "tf_geraetschallmaxlwa", "Check_BlasweiteMin"})
        EXPECT_FALSE(label->geometry().intersects(ctl(name)->geometry())) << name;
}

// The filter takes over the Lpa text while it is being changed, without the sound box being
// ticked. Text that is not a number leaves both the mode and the level slot as they were.
TEST_F(Profi, LpaTextReachesTheFilterOnlyAsANumber) {
    auto* lpa = ctl<QLineEdit>("tf_geraetschallmaxlpa");
    // Puts the mode in a known off state, so that a text which is wrongly accepted shows up as a
    // change.
    filter().setModLpaLwa(-1);
    for (const char* text : {"4x", "   "}) {
        // setText() emits textChanged but not textEdited, so the panel has to react to the former
        // for text set by the program to count.
        lpa->setText(text);
        EXPECT_EQ(filter().ModLpaLwa(), -1) << text;
        EXPECT_FALSE(filter().getGeraeteDaten(D::I_GerLpa).isValid()) << text;
    }
    // A valid number does two things: it stores 45 as the level and switches the mode to Lpa.
    lpa->setText("45");
    EXPECT_DOUBLE_EQ(filter().getGeraeteDaten(D::I_GerLpa).toDouble(), 45);
    EXPECT_EQ(filter().ModLpaLwa(), D::i_Lpa);
}

// Filling the lists --------------------------------------------------------------------------------

TEST_F(Profi, ListsHoldWhatTheActiveSeriesOfferWithTheirDefaults) {
    fill({"QX"});
    // Some groups feed more than one list. Group 1010 ("Kombi") appears under defrost and fan,
    // 9999 ("Standard") under fan and corrosion protection, 9998 ("ohne") under mounting and
    // controller. "Heissgas" is missing because its QX flag is 0.
    EXPECT_EQ(entries("Combo_abtauung"), (QStringList{"Umluft", "Elektro", "Kombi"}));
    EXPECT_EQ(ctl<QComboBox>("Combo_abtauung")->currentIndex(), 0);
    // Id 1 stands fourth: it is chosen while the list fills, the first item afterwards.
    EXPECT_EQ(entries("combo_ventilator"), (QStringList{"Kombi", "EC-Motor", "V5.83", "Standard"}));
    EXPECT_EQ(ctl<QComboBox>("combo_ventilator")->currentIndex(), 0);
    EXPECT_EQ(entries("Combo_rostschutz"), (QStringList{"Standard", "Epoxy"}));
    EXPECT_EQ(ctl<QComboBox>("Combo_rostschutz")->currentIndex(), 0);
    EXPECT_EQ(entries("Combo_befestigung"), (QStringList{"Wand", "Decke", "ohne"}));
    // The preset for mounting, heater and controller is the item with id 3. That is "Decke" in
    // group 80 and "ohne Heizung" in group 90; the controller list holds ids 5 and 9, so it stays
    // without a choice.
    EXPECT_EQ(ctl<QComboBox>("Combo_befestigung")->currentText(), "Decke");
    EXPECT_EQ(ctl<QComboBox>("Combo_heizregister")->currentText(), "ohne Heizung");
    EXPECT_EQ(entries("Combo_Regler"), (QStringList{"Regler A", "ohne"}));
    EXPECT_EQ(ctl<QComboBox>("Combo_Regler")->currentIndex(), -1) << "no item of id 3";

    using P = MachVerdprofi;
    // For the combo boxes the id list runs parallel to the entries, so a list position can be
    // turned into an id: position 2 of the defrost list is "Kombi", id 6.
    EXPECT_EQ(panel->idList(P::kAbtau), (QVector<int16_t>{2, 3, 6}));
    EXPECT_EQ(panel->idList(P::kVent), (QVector<int16_t>{6, 100, 40, 1}));
    // The id lists of the tick boxes do not follow the series. 393 ("Ringheizung") is included
    // although its QX flag is 0, since its box stays in place and is merely disabled.
    EXPECT_EQ(panel->idList(P::kZbhAbtau), (QVector<int16_t>{390, 391, 392, 393})) << "V462 form left out";
    EXPECT_EQ(panel->idList(P::kZbhVent), (QVector<int16_t>{501, 502, 503})) << "510 left out";
    // The refrigeration list does follow the series: "Sammler" (7) is not offered under QX and
    // drops out, while 9 comes from the shared "ohne" row.
    EXPECT_EQ(panel->idList(P::kKaeltetech), (QVector<int16_t>{6, 9}));
    // A group row no active series offers keeps its box, disabled, with its text.
    auto* notOffered = ctl<QCheckBox>("Check_gehaeusetopfwklappbar");
    EXPECT_EQ(notOffered->text(), "Tropfwanne klappbar");
    EXPECT_FALSE(notOffered->isEnabled());
    EXPECT_EQ(ctl<QCheckBox>("Check_abtauzbhventringheiz")->text(), "Ringheizung");
    EXPECT_TRUE(ctl<QCheckBox>("Check_gehaeuseedelstahl")->isEnabled())
        << "the housing group enables by availability after the fan list";
}

TEST_F(Profi, EmptyFirstCodeFillsAsForQxAndQz) {
    fill({""});
    // The expected list is the union of QX and QZ: "Heissgas" is offered under QZ alone and
    // "Kombi" under QX alone, yet both appear. The same goes for "Drehzahl" and "Kombi" in the fan
    // list.
    EXPECT_EQ(entries("Combo_abtauung"), (QStringList{"Umluft", "Elektro", "Heissgas", "Kombi"}));
    EXPECT_EQ(entries("combo_ventilator"),
              (QStringList{"Kombi", "EC-Motor", "V5.83", "Standard", "Drehzahl"}));
}

// Ticks and the defrost choice are set under one series and examined after the lists have been
// filled for another.
TEST_F(Profi, RefillKeepsTheDefrostTextAndUnticksEveryBox) {
    fill({"QZ"});
    auto* defrost = ctl<QComboBox>("Combo_abtauung");
    defrost->setCurrentIndex(defrost->findText("Elektro")); // position 1 under QZ
    ctl<QCheckBox>("Check_gehaeusebreite")->setChecked(true);
    ctl<QCheckBox>("Check_LuftZbhLuftfilter")->setChecked(true);
    fill({"QX"});
    EXPECT_EQ(defrost->currentText(), "Elektro");
    EXPECT_FALSE(ctl<QCheckBox>("Check_gehaeusebreite")->isChecked());
    EXPECT_FALSE(ctl<QLineEdit>("tf_gehaeusebreite")->isEnabled()) << "the field went with its box";
    EXPECT_FALSE(ctl<QCheckBox>("Check_LuftZbhLuftfilter")->isChecked());
    defrost->setCurrentIndex(defrost->findText("Kombi"));
    // Shows that the choice is kept by text and not by position. "Kombi" stands at position 2
    // under QX; under QZ that position holds "Heissgas", but the list falls back to the first
    // entry because the text is not found.
    fill({"QZ"}); // no "Kombi" under QZ
    EXPECT_EQ(defrost->currentIndex(), 0);
}

TEST(ProfiWindows, BrineWindowKeepsTwoDefrostKindsDryCoolerHidesSoundAndHousing) {
    {
        // The inner block ends the life of this window before the loop below builds its own.
        FakeHost host(D::I_LKS, D::I_PAuswahl);
        fillItems(host.items, std::begin(kItems), std::end(kItems));
        auto* panel = host.create<MachVerdprofi>("MachVerdprofi");
        panel->SetControlItems({"QX"}, host.items);
        EXPECT_EQ(qobject_cast<QComboBox*>(panel->GetCtrWithExpression("Combo_abtauung"))->count(), 2);
        // The list shows two defrost kinds while the id list still holds three. Position and id
        // agree for the two shown entries, so the surplus id at the end does no harm to the
        // mapping.
        EXPECT_EQ(panel->idList(MachVerdprofi::kAbtau).size(), 3);
    }
    // Both views drop the sound limit, the throw and the housing frame, but keep the area limit.
    // isHidden() is used because it reports the explicit hiding of a widget even though the window
    // is never shown here; isVisible() would be false for all of them.
    for (int16_t view : {D::I_RKL, D::I_VFL}) {
        FakeHost host(view, D::I_PAuswahl);
        fillItems(host.items, std::begin(kItems), std::end(kItems));
        auto* panel = host.create<MachVerdprofi>("MachVerdprofi");
        panel->SetControlItems({"QX"}, host.items);
        for (const char* name : {"Check_geraetschallmax", "Check_BlasweiteMin", "opt_geraetschallmaxlpa",
                                 "tf_geraetschallmaxlpaentf", "Frame_gehaeuse", "Check_gehaeuseedelstahl",
                                 "lbl_m", "lbl_schalltoleranz"})
            EXPECT_TRUE(panel->GetCtrWithExpression(name)->isHidden()) << name;
        EXPECT_FALSE(panel->GetCtrWithExpression("Check_geraetflaeche")->isHidden());
        // What the shortened device-data frame still shows stands whole inside it (the sound
        // tolerance, which belongs to the hidden sound limit, was cut at its lower edge).
        QWidget* data = panel->GetCtrWithExpression("Frame_geraetedaten");
        // Limited to direct children because geometry() is relative to the immediate parent; for
        // deeper children the comparison with the frame's rect() would mix two coordinate systems.
        for (QWidget* child : data->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            EXPECT_TRUE(data->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
        // The height is given in twips, 1440 to the inch, and is converted for this panel. At 96
        // dpi 1700 twips are about 113 pixels, so a fixed pixel number would tie the test to one
        // screen resolution.
        EXPECT_EQ(panel->GetCtrWithExpression("Frame1")->height(), frimo::twipsToPixelsY(1700, panel));
    }
}

TEST_F(Profi, ControlsAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(panel->GetCtrWithExpression("COMBO_ABTAUUNG"), ctl("Combo_abtauung"));
    // An unknown name gives null rather than some default control.
    EXPECT_EQ(panel->GetCtrWithExpression("Combo_KaeltTechZbh"), nullptr);
    // Every profi control name of the control-name table but the refrigeration list is here.
    const Cls_Definitions def;
    // Walks the control-name table over both indexes, the last control included. Combinations
    // without a name are skipped, so a name added to the table must have a control on this panel
    // or the test fails.
    for (int16_t control = 0; control <= D::I_CtrVuskEnV462; ++control)
        for (int16_t sub = 0; sub < 4; ++sub) {
            const QString name = def.ControlName(control, sub, D::I_PAuswahl);
            if (name.isEmpty() || name == "Combo_KaeltTechZbh") continue;
            EXPECT_NE(panel->GetCtrWithExpression(name), nullptr) << name.toStdString();
        }
}

// Interlocks --------------------------------------------------------------------------------------

TEST_F(Profi, DefrostBeyondTheSecondKindFixesTheCorrosionProtection) {
    fill({"QX"});
    auto* defrost = ctl<QComboBox>("Combo_abtauung");
    auto* corrosion = ctl<QComboBox>("Combo_rostschutz");
    corrosion->setCurrentIndex(1);
    showWindow();
    // The grid has to be visible for this check, since what is tested is the dropping of a result
    // that is on screen.
    host->grid.show();
    // The counter is zeroed after the set-up, so that the 1 expected below stands for the defrost
    // change alone. Resetting the corrosion list as a consequence must not count a second time.
    host->newValues = 0;
    defrost->setCurrentIndex(2);
    EXPECT_EQ(corrosion->currentIndex(), 0);
    EXPECT_FALSE(corrosion->isEnabled());
    EXPECT_EQ(host->newValues, 1) << "the shown result is dropped";
    defrost->setCurrentIndex(1);
    EXPECT_TRUE(corrosion->isEnabled());
}

// Position 0 is "ohne Heizung" and position 1 "E-Heizung". Choosing the heater both unticks and
// disables the three boxes, so an accessory ruled out cannot stay in the criteria as a hidden
// tick.
TEST_F(Profi, HeaterRulesOutTheAirSideAccessories) {
    fill({"QX"});
    auto* heater = ctl<QComboBox>("Combo_heizregister");
    const char* boxes[] = {"Check_abtauzbhvusken", "Check_LuftZbhTextiladapter", "Check_LuftZbhVentaxil"};
    heater->setCurrentIndex(0);
    for (const char* name : boxes)
        ctl<QCheckBox>(name)->setChecked(true);
    heater->setCurrentIndex(1);
    for (const char* name : boxes) {
        EXPECT_FALSE(ctl<QCheckBox>(name)->isEnabled()) << name;
        EXPECT_FALSE(ctl<QCheckBox>(name)->isChecked()) << name;
    }
    // Going back enables the boxes again; that the earlier ticks return is not expected.
    heater->setCurrentIndex(0);
    for (const char* name : boxes)
        EXPECT_TRUE(ctl<QCheckBox>(name)->isEnabled()) << name;
}

// Back on the first heater entry, a box comes back only where the active series offer its accessory.
TEST(ProfiWindows, HeaterOffFreesOnlyTheOfferedAirSideAccessories) {
    // VUSK-EN has a QX flag of 0 while the other two accessories have 1, which makes a blanket
    // re-enabling of the three boxes fail the test.
    const Item items[] = {
        {"ohne Heizung", 3, 90, 1, 1, 1},     {"E-Heizung", 4, 90, 1, 1, 1},   {"VUSK-EN", 390, 100, 0, 1, 1},
        {"Textiladapter", 520, 120, 1, 1, 1}, {"Ventaxil", 530, 120, 1, 1, 1},
    };
    FakeHost host(D::I_LKR, D::I_PAuswahl);
    fillItems(host.items, std::begin(items), std::end(items));
    auto* panel = host.create<MachVerdprofi>("MachVerdprofi");
    panel->SetControlItems({"QX"}, host.items);
    auto* heater = qobject_cast<QComboBox*>(panel->GetCtrWithExpression("Combo_heizregister"));
    ASSERT_NE(heater, nullptr);
    // The start at position 0 is required: only then do the two calls below make a real change to
    // the heater and back, and Qt signals an index change only when the index differs.
    ASSERT_EQ(heater->currentIndex(), 0);
    heater->setCurrentIndex(1);
    heater->setCurrentIndex(0);
    EXPECT_FALSE(panel->GetCtrWithExpression("Check_abtauzbhvusken")->isEnabled()) << "QX offers no VUSK-EN";
    EXPECT_TRUE(panel->GetCtrWithExpression("Check_LuftZbhTextiladapter")->isEnabled());
    EXPECT_TRUE(panel->GetCtrWithExpression("Check_LuftZbhVentaxil")->isEnabled());
}

TEST_F(Profi, FanWithVuskenV462FormRulesOutStainlessAndHingedFans) {
    fill({"QX"});
    auto* fan = ctl<QComboBox>("combo_ventilator");
    auto* steel = ctl<QCheckBox>("Check_gehaeuseedelstahl");
    auto* hinged = ctl<QCheckBox>("Check_gehaeuseventklappbar");
    // Under QX the fan list is "Kombi", "EC-Motor", "V5.83", "Standard", so position 3 is a fan
    // without restrictions. From there the stainless box can be ticked before the restricting fan
    // is chosen.
    fan->setCurrentIndex(3);
    steel->setChecked(true);
    // Id 100 is the value that useVuskenV462() returns. Choosing it unticks the stainless box as
    // well as locking it, so an excluded option does not stay selected.
    fan->setCurrentIndex(1); // EC-Motor, id 100
    EXPECT_FALSE(steel->isEnabled());
    EXPECT_FALSE(steel->isChecked());
    EXPECT_FALSE(hinged->isEnabled());
    fan->setCurrentIndex(3);
    EXPECT_TRUE(steel->isEnabled());
    EXPECT_TRUE(hinged->isEnabled());
}

// The exclusion works in both directions. Choosing V5.83 while VUSK-EN is unticked locks the
// VUSK-EN box silently; choosing it while VUSK-EN is ticked is refused with a message, and the fan
// list goes back.
TEST_F(Profi, V583AndVuskenExcludeEachOtherWhileQxiLeads) {
    activate({"QXI"});
    fill({"QXI"});
    // Collects the message boxes for the checks below, which need their number and text. It has to
    // exist before the first step that may raise one.
    MessageBoxRecorder boxes;
    auto* fan = ctl<QComboBox>("combo_ventilator");
    auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
    // Under QXI alone: EC-Motor, V5.83, Standard.
    fan->setCurrentIndex(2); // Standard
    fan->setCurrentIndex(1); // V5.83 with VUSK-EN unticked
    EXPECT_FALSE(vusken->isEnabled());
    // Choosing "Standard" also makes position 2 the one to return to when V5.83 is refused later.
    fan->setCurrentIndex(2);
    EXPECT_TRUE(vusken->isEnabled());
    vusken->setChecked(true);
    vusken->setChecked(false);
    vusken->setChecked(true);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "ticking VUSK-EN never complains";
    // The refused choice leaves VUSK-EN ticked and enabled: the fan list returns to position 2, so
    // the lock that goes with V5.83 must not remain.
    fan->setCurrentIndex(1); // V5.83 with VUSK-EN ticked
    EXPECT_EQ(fan->currentIndex(), 2) << "back to the last fan that was not V5.83";
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, ctrl.LoadString(2045));
    EXPECT_TRUE(vusken->isChecked());
    EXPECT_TRUE(vusken->isEnabled());
}

TEST_F(Profi, V583RuleStaysOutWhenQxiIsNotFirst) {
    activate({"QX", "QXI"});
    fill({"QX"});
    auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
    // Position 2 is V5.83 under QX. QXI is active too, but QX comes first, so the VUSK-EN box
    // stays enabled.
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(2);
    EXPECT_TRUE(vusken->isEnabled());
}

// With QX active the three accessories depend on each other. Ventaxil shuts out the textile
// adapter and VUSK-EN, and VUSK-EN brings the adapter with it.
TEST_F(Profi, CompanyRuleCouplesVuskenAdapterAndVentaxil) {
    activate({"QX"});
    fill({"QX"});
    auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
    auto* adapter = ctl<QCheckBox>("Check_LuftZbhTextiladapter");
    auto* ventaxil = ctl<QCheckBox>("Check_LuftZbhVentaxil");
    ventaxil->setChecked(true);
    EXPECT_FALSE(adapter->isChecked());
    EXPECT_FALSE(adapter->isEnabled());
    EXPECT_FALSE(vusken->isEnabled());
    ventaxil->setChecked(false);
    EXPECT_TRUE(adapter->isEnabled());
    EXPECT_TRUE(vusken->isEnabled());
    // One click sets off a chain: VUSK-EN ticks the adapter, and the adapter's own handler then
    // disables Ventaxil. Unticking VUSK-EN runs the chain backwards, so the order of the handlers
    // matters when one of them is changed.
    vusken->setChecked(true);
    EXPECT_TRUE(adapter->isChecked()) << "the adapter follows VUSK-EN";
    EXPECT_FALSE(ventaxil->isEnabled()) << "and its handler rules out Ventaxil";
    vusken->setChecked(false);
    EXPECT_FALSE(adapter->isChecked());
    EXPECT_TRUE(ventaxil->isEnabled());
}

// Under QZ the adapter copies the state of VUSK-EN in both directions, here without the Ventaxil
// rule playing a part.
TEST_F(Profi, AdapterFollowsVuskenForTheQzSeries) {
    activate({}, {"QZ"}); // no QX: the company rule is off
    fill({"QZ"});
    auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
    auto* adapter = ctl<QCheckBox>("Check_LuftZbhTextiladapter");
    vusken->setChecked(true);
    EXPECT_TRUE(adapter->isChecked());
    vusken->setChecked(false);
    EXPECT_FALSE(adapter->isChecked());
    // The series change without a refill, so the lists remain those of QZ. The adapter no longer
    // following shows that the rule asks for the active series at the moment of the click.
    activate({"WJ"});
    vusken->setChecked(true);
    EXPECT_FALSE(adapter->isChecked()) << "neither rule in force";
}

// The accessory rules themselves ---------------------------------------------------------------------

class RecordingG3 : public Cls_BusinessRules::G3Object {
public:
    // The rules reach their surroundings through this interface. Fixed answers for the view and
    // the last permitted fan position let them run without a panel or a window.
    int16_t ViewActiveId() const override { return D::I_LKR; }
    Cls_Controler* AppControler() const override { return controler; }
    int16_t getLastNotV583ListIndex() const override { return 0; }
    // Records the message number instead of showing a box, so a test can check that the rule
    // stayed silent.
    void showG3Message(int16_t msgId) override { messages << msgId; }
    Cls_Controler* controler = nullptr;
    QList<int16_t> messages;
};

// The rule treats the acting control as the fan list when its name begins with "combo" in either
// case; "lst_Ventilator" does not count even though it is the same combo box.
TEST(BusinessRules, KindComesFromTheActingControlsName) {
    QWidget parent;
    QComboBox list(&parent);
    list.addItems({"a", "b"});
    list.setCurrentIndex(1);
    QCheckBox box(&parent);
    box.setChecked(true);
    box.setEnabled(false);
    RecordingG3 g3; // no controller: every text has id 0, so the box is enabled
    const struct {
        const char* listName;
        bool enabled;
    } cases[] = {{"combo_ventilator", true}, {"COMBOX", true}, {"lst_Ventilator", false}, {"Check_x", false}};
    for (const auto& c : cases) {
        // Disabled again before each case, so an enabled box afterwards can come only from the
        // call under test.
        box.setEnabled(false);
        list.setObjectName(c.listName);
        Cls_BusinessRules().modifyG3Object(g3, &list, &box);
        EXPECT_EQ(box.isEnabled(), c.enabled) << c.listName;
        // The list starts at 1 while getLastNotV583ListIndex() returns 0, so a fallback to the
        // earlier fan would be noticed as a changed position.
        EXPECT_EQ(list.currentIndex(), 1) << c.listName;
    }
    EXPECT_TRUE(g3.messages.isEmpty());
}

TEST(BusinessRules, G5CopiesBothStatesAndTheNumbersAreFixed) {
    QCheckBox acting;
    QCheckBox corresponding;
    for (bool state : {true, false}) {
        acting.setChecked(state);
        // The second box starts in the opposite state, so the check passes only if the call really
        // copies the state, for ticked and unticked alike.
        corresponding.setChecked(!state);
        Cls_BusinessRules().modifyG5Object(&acting, &corresponding);
        EXPECT_EQ(corresponding.isChecked(), state);
    }
    // These ids tie the rules to the item table: 100 is "EC-Motor" and 400 is "VUSK-EN V462" in
    // kItems.
    EXPECT_EQ(Cls_BusinessRules().useVuskenV462(), 100);
    EXPECT_EQ(Cls_BusinessRules().getVuenV462BezID(), 400);
}

// Verification -------------------------------------------------------------------------------------

TEST_F(Profi, VerifyEingabeStopsAtTheFirstBadFieldWithOneMessage) {
    showWindow();
    const struct {
        const char* name;
        QStringList checks; // boxes ticked (the sound box ticks Lwa)
        QList<QPair<const char*, const char*>> texts;
        bool lpa;
        const char* focus; // nullptr: passes
    } cases[] = {
        {"Lwa letter and digit",
         {"Check_geraetschallmax"},
         {{"tf_geraetschallmaxlwa", "a1"}},
         false,
         "tf_geraetschallmaxlwa"},
        {"Lpa distance",
         {"Check_geraetschallmax"},
         {{"tf_geraetschallmaxlpaentf", "x"}},
         true,
         "tf_geraetschallmaxlpaentf"},
        {"sound unticked", {}, {{"tf_geraetschallmaxlwa", "a1"}}, false, nullptr},
        {"empty width", {"Check_gehaeusebreite"}, {{"tf_gehaeusebreite", ""}}, false, "tf_gehaeusebreite"},
        {"empty width unticked", {}, {{"tf_gehaeusebreite", ""}}, false, nullptr},
        {"area and depth",
         {"Check_geraetflaeche", "Check_gehaeusetief"},
         {{"tf_geraetflaeche", "1..2"}, {"tf_gehaeusetief", "z"}},
         false,
         "tf_geraetflaeche"},
        {"the fan count, the last field checked",
         {"Check_ventilatoranzahl"},
         {{"tf_ventilatoranzahl", "y"}},
         false,
         "tf_ventilatoranzahl"},
        {"blanks around a number",
         {"Check_geraetluftstrommin"},
         {{"tf_geraetluftstrommin", " 1200 "}},
         false,
         nullptr},
    };
    for (const auto& c : cases) {
        // Unticks everything first, so that a case is judged only by the boxes it names itself.
        for (QCheckBox* box : panel->findChildren<QCheckBox*>())
            box->setChecked(false);
        for (const QString& name : c.checks)
            ctl<QCheckBox>(name.toLatin1().constData())->setChecked(true);
        // The option is set after the boxes are ticked, because ticking the sound box selects Lwa
        // and would undo an earlier choice.
        if (c.lpa) ctl<QRadioButton>("opt_geraetschallmaxlpa")->setChecked(true);
        for (const auto& [field, text] : c.texts)
            ctl<QLineEdit>(field)->setText(QString::fromLatin1(text));
        // Parks the focus on a field that no failing case expects. The focus found after the call
        // has therefore been moved there by VerifyEingabe().
        ctl("tf_geraetluftstrommin")->setEnabled(true);
        ctl("tf_geraetluftstrommin")->setFocus();
        // Created after the case is set up, so it counts just the message boxes raised by the
        // verification.
        MessageBoxRecorder boxes;
        const bool ok = panel->VerifyEingabe();
        EXPECT_EQ(ok, c.focus == nullptr) << c.name;
        if (c.focus == nullptr) {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name;
        } else {
            // Fatal, because the next lines read the first recorded box and need it to exist.
            ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
            // The message names the box and the text typed in it, among the panel's many.
            const QString message = boxes.boxes[0].text;
            // The bare text 1978 is not enough as a message; it must go on to say which entry is
            // meant.
            EXPECT_NE(message, ctrl.LoadString(1978)) << c.name;
            EXPECT_TRUE(message.contains(QLatin1Char(':'))) << c.name;
            // Only the text of the reported field has to be quoted, and an empty entry has nothing
            // to quote.
            for (const auto& [field, text] : c.texts)
                if (QLatin1String(field) == QLatin1String(c.focus) &&
                    !QString::fromLatin1(text).trimmed().isEmpty()) {
                    EXPECT_TRUE(message.contains(QString::fromLatin1(text).trimmed()))
                        << c.name << ": " << message.toStdString();
                }
            EXPECT_EQ(QApplication::focusWidget(), ctl(c.focus)) << c.name;
        }
        // Puts a valid number back into the fields of this case, so that its bad text cannot
        // affect a later one.
        for (const auto& [field, text] : c.texts)
            ctl<QLineEdit>(field)->setText(QStringLiteral("1"));
    }
}

// The criteria in the user filter -------------------------------------------------------------------

TEST_F(Profi, NothingTickedGivesNoLimits) {
    fill({"QX"});
    // Records the ids of the current list choices in the panel. It runs before ControlValues(),
    // which passes the criteria on to the filter.
    panel->AktualisiereWerte();
    Cls_UserDataFilter f;
    panel->ControlValues(f);
    EXPECT_EQ(f.GehaeuseAbm.toList(), (QVariantList{0.0, 0.0, 0.0}));
    EXPECT_EQ(f.GeraeteDaten.toList(), (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    // Options without a tick are invalid variants, whereas limits without a tick are 0.0. A reader
    // of the filter has to test the two kinds of criteria differently.
    for (const QVariant& group : {f.Gehaeuse, f.ZubehoerAbtauung, f.ZubehoerVentilator, f.ZubehoerLuftseitig})
        for (const QVariant& element : group.toList())
            EXPECT_FALSE(element.isValid());
    EXPECT_EQ(f.Gehaeuse.toList().size(), 4);
    EXPECT_EQ(f.ZubehoerLuftseitig.toList().size(), 3);
    EXPECT_EQ(f.ZubehoerKaeltetech, "0");
    // The presets count as choices: "Decke" and "ohne Heizung" both have id 3, and the ids are
    // passed on as text.
    EXPECT_EQ(f.Befestigung, "3");
    EXPECT_EQ(f.Heizregister, "3");
    EXPECT_EQ(f.Regeler, "0") << "no controller chosen";
}

TEST_F(Profi, TickedOptionsGiveTheirIdsAndTheListsTheirChoice) {
    fill({"QX"});
    ctl<QComboBox>("Combo_befestigung")->setCurrentIndex(0);
    ctl<QComboBox>("Combo_Regler")->setCurrentIndex(0);
    // Position 2 is "Kombi", id 6. The fan list stands at its first entry, which is "Kombi" as
    // well, so both recorded ids below are 6.
    ctl<QComboBox>("Combo_abtauung")->setCurrentIndex(2);
    ctl<QCheckBox>("Check_gehaeuseedelstahl")->setChecked(true);
    ctl<QCheckBox>("Check_VentZbhklemmdose")->setChecked(true);
    ctl<QCheckBox>("Check_LuftZbhLuftfilter")->setChecked(true);
    panel->AktualisiereWerte();
    EXPECT_EQ(panel->i_Abtau, 6);
    EXPECT_EQ(panel->i_Vent, 6);
    EXPECT_EQ(panel->i_Korr, 1);
    Cls_UserDataFilter f;
    panel->ControlValues(f);
    // Each option has a fixed slot that holds its id or an invalid variant. The stainless box
    // fills the fourth slot with 44, the terminal box the second with 502 and the air filter the
    // third with 540.
    EXPECT_EQ(f.Gehaeuse.toList(),
              (QVariantList{QVariant(), QVariant(), QVariant(), QVariant::fromValue<int16_t>(44)}));
    EXPECT_EQ(f.ZubehoerVentilator.toList()[1].toInt(), 502);
    EXPECT_EQ(f.ZubehoerLuftseitig.toList()[2].toInt(), 540);
    EXPECT_EQ(f.Befestigung, "2");
    EXPECT_EQ(f.Regeler, "5");
    // A list without a choice keeps the id recorded before.
    ctl<QComboBox>("Combo_heizregister")->clear();
    panel->AktualisiereWerte();
    EXPECT_EQ(panel->i_HeizReg, 3);
}

TEST_F(Profi, EquipmentPanelOfTheProfiModeWritesTheRecordedIds) {
    fill({"QX"});
    ctl<QComboBox>("Combo_abtauung")->setCurrentIndex(1);
    ctl<QComboBox>("Combo_rostschutz")->setCurrentIndex(1);
    // The equipment panel writes the recorded ids and not the current list positions, so this call
    // must come after the choices. Here it records 3 for "Elektro" and 8 for "Epoxy".
    panel->AktualisiereWerte();
    auto* equipment = host->create<OptionPanel>("MachineEquip");
    ASSERT_NE(equipment, nullptr);
    Cls_UserDataFilter f;
    equipment->ControlValues(f);
    EXPECT_EQ(f.Abtauung, 3);
    EXPECT_EQ(f.Ventilator, "6");
    EXPECT_EQ(f.Korrosion, 8);
    // An index outside the known texts gives an invalid variant.
    EXPECT_FALSE(host->GetProfiText(7).isValid());
}

TEST_F(Profi, LimitsInSi) {
    // With these separators "1200,5" is read as 1200.5.
    ctrl.s_SepDec = ",";
    ctrl.s_SepThou = ".";
    // abm holds width, height and depth. data holds, in this order, fan count, air flow, area,
    // Lwa, distance, Lpa and throw. Rounding to whole millimetres takes a half to the even
    // neighbour: 2500,5 gives 2500 and 2501,5 gives 2502.
    const struct {
        const char* name;
        QList<QPair<const char*, const char*>> ticked; // box, text of its field
        bool lpa;
        QVariantList abm;
        QVariantList data;
    } cases[] = {
        {"width",
         {{"Check_gehaeusebreite", "2500"}},
         false,
         {2500.0, 0.0, 0.0},
         {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"half rounds to even",
         {{"Check_gehaeusebreite", "2500,5"}, {"Check_gehaeusehoehe", "2501,5"}},
         false,
         {2500.0, 2502.0, 0.0},
         {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"device data",
         {{"Check_ventilatoranzahl", "3"},
          {"Check_geraetluftstrommin", "1200,5"},
          {"Check_geraetflaeche", "12"},
          {"Check_BlasweiteMin", "8"}},
         false,
         {0.0, 0.0, 0.0},
         {3.0, 1200.5, 12.0, 0.0, 0.0, 0.0, 8.0}},
        {"Lwa 45",
         {{"Check_geraetschallmax", "45"}},
         false,
         {0.0, 0.0, 0.0},
         {0.0, 0.0, 0.0, 45.0, 0.0, 0.0, 0.0}},
        {"Lpa 40 at 5 m",
         {{"Check_geraetschallmax", "40"}},
         true,
         {0.0, 0.0, 0.0},
         {0.0, 0.0, 0.0, 0.0, 5.0, 40.0, 0.0}},
    };
    for (const auto& c : cases) {
        for (QCheckBox* box : panel->findChildren<QCheckBox*>())
            box->setChecked(false);
        for (const auto& [box, text] : c.ticked) {
            ctl<QCheckBox>(box)->setChecked(true);
            // The field name follows from the box name by swapping the prefix. The sound box is
            // the exception: it has two level fields, and the case decides between them.
            const QString field = QString(box) == "Check_geraetschallmax"
                                      ? (c.lpa ? "tf_geraetschallmaxlpa" : "tf_geraetschallmaxlwa")
                                      : QString(box).replace("Check_", "tf_").replace("Check_", "tf_");
            // Comes after the ticking above, which has just selected Lwa. The distance is not
            // typed in the Lpa case; the preset 5 supplies it.
            if (c.lpa) ctl<QRadioButton>("opt_geraetschallmaxlpa")->setChecked(true);
            ctl<QLineEdit>(field.toLatin1().constData())->setText(QString::fromLatin1(text));
        }
        Cls_UserDataFilter f;
        panel->ControlValues(f);
        EXPECT_EQ(f.GehaeuseAbm.toList(), c.abm) << c.name;
        EXPECT_EQ(f.GeraeteDaten.toList(), c.data) << c.name;
    }
}

// The same filter goes through several ControlValues() calls, because the subject is what remains
// from one search to the next.
TEST_F(Profi, EmptySoundLevelBecomes99AndKeepsTheLastLevel) {
    ctl<QCheckBox>("Check_geraetschallmax")->setChecked(true);
    ctl<QLineEdit>("tf_geraetschallmaxlwa")->setText("45");
    Cls_UserDataFilter f;
    panel->ControlValues(f);
    ctl<QLineEdit>("tf_geraetschallmaxlwa")->setText("");
    // The emptied field is shown as 99 again, but the level in the filter stays at 45; the
    // replacement text is not stored in this pass.
    panel->ControlValues(f);
    EXPECT_EQ(ctl<QLineEdit>("tf_geraetschallmaxlwa")->text(), "99");
    EXPECT_DOUBLE_EQ(f.GeraeteDaten.toList()[D::I_GerLwa].toDouble(), 45);
    // Unticked, the Lpa slot keeps the value of the last search that set it.
    ctl<QRadioButton>("opt_geraetschallmaxlpa")->setChecked(true);
    ctl<QLineEdit>("tf_geraetschallmaxlpa")->setText("38");
    panel->ControlValues(f);
    ctl<QCheckBox>("Check_geraetschallmax")->setChecked(false);
    panel->ControlValues(f);
    // With the sound box unticked, the Lwa slot and the distance are 0 while Lpa still holds 38. A
    // non-zero Lpa slot alone therefore does not mean that a sound limit is set.
    EXPECT_EQ(f.GeraeteDaten.toList(), (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 38.0, 0.0}));
}

TEST_F(Profi, ValuesTypedInUsUnitsReachTheFilterInSi) {
    // The factors lead from SI to the shown unit, so reading a typed value divides by them: 1000
    // cfm / 0.588578 is about 1699 m³/h, and 30 ft / 3.28084 is about 9.14 m.
    ctrl.Envirement().setRstUnitData(makeUnitRows({{1, 2, "mm", 0.0393701, 0, "0", 1},
                                                   {2, 2, "in", 0.0393701, 0, "0.0", 1},
                                                   {1, 3, "m", 3.28084, 0, "0", 1},
                                                   {2, 3, "ft", 3.28084, 0, "0", 1},
                                                   {1, 4, "m²", 10.7639, 0, "0", 1},
                                                   {2, 4, "ft²", 10.7639, 0, "0", 1},
                                                   {1, 6, "m³/h", 0.588578, 0, "0", 1},
                                                   {2, 6, "cfm", 0.588578, 0, "0", 1}}));
    ctrl.Envirement().setUnitsystemID(2);
    const struct {
        const char* box;
        const char* field;
        const char* text;
    } typed[] = {{"Check_gehaeusebreite", "tf_gehaeusebreite", "59.5"},
                 {"Check_geraetluftstrommin", "tf_geraetluftstrommin", "1000"},
                 {"Check_geraetflaeche", "tf_geraetflaeche", "100"},
                 {"Check_BlasweiteMin", "tf_BlasweiteMin", "30"},
                 {"Check_ventilatoranzahl", "tf_ventilatoranzahl", "4"}};
    for (const auto& t : typed) {
        ctl<QCheckBox>(t.box)->setChecked(true);
        ctl<QLineEdit>(t.field)->setText(t.text);
    }
    // The distance is given in the shown unit: 16.4042 ft / 3.28084 is 5 m, the value expected in
    // the filter.
    panel->setSoundData(D::i_Lpa, 40, 16.4042);
    Cls_UserDataFilter f;
    panel->ControlValues(f);
    const QVariantList abm = f.GehaeuseAbm.toList();
    // 59.5 / 0.0393701 is about 1511.3, which is rounded to 1511. Housing sizes are whole
    // millimetres, while the device data below keep their fractions.
    EXPECT_DOUBLE_EQ(abm[0].toDouble(), 1511) << "59.5 in, whole millimetres";
    const QVariantList data = f.GeraeteDaten.toList();
    EXPECT_DOUBLE_EQ(data[0].toDouble(), 4);
    EXPECT_NEAR(data[D::I_GerLuftStrom].toDouble(), 1000 / 0.588578, 1e-6);
    EXPECT_NEAR(data[D::I_GerFlaeche].toDouble(), 100 / 10.7639, 1e-9);
    EXPECT_NEAR(data[D::I_GerBlasweite].toDouble(), 30 / 3.28084, 1e-9);
    EXPECT_NEAR(data[D::I_GerEntfProfi].toDouble(), 5, 1e-4);
    EXPECT_DOUBLE_EQ(data[D::I_GerLpa].toDouble(), 40) << "levels need no conversion";
    EXPECT_NEAR(panel->GetSchallEntf(), 5, 1e-4) << "the window stores it as the filter's distance in m";
    int16_t kind = -1;
    double level = 0;
    double distance = 0;
    // The distance comes back unconverted. Converting here as well as in ControlValues() would
    // apply the factor twice when the panels exchange their sound data.
    panel->getSoundData(kind, level, distance);
    EXPECT_DOUBLE_EQ(distance, 16.4042) << "between the panels the distance stays as shown";

    // The filter still holds 5 m and 40 dB(A) from the Lpa search. Switching to Lwa has to set
    // both slots back to 0.
    panel->setSoundData(D::i_Lwa, 45, 0);
    panel->ControlValues(f);
    const QVariantList lwa = f.GeraeteDaten.toList();
    EXPECT_EQ(lwa.mid(D::I_GerLwa, 3), (QVariantList{45.0, 0.0, 0.0}));
}

TEST_F(Profi, SoundDataRoundTrips) {
    panel->setSoundData(D::i_Lpa, 40, 5);
    EXPECT_TRUE(ctl<QCheckBox>("Check_geraetschallmax")->isChecked());
    EXPECT_TRUE(ctl<QRadioButton>("opt_geraetschallmaxlpa")->isChecked());
    EXPECT_EQ(ctl<QLineEdit>("tf_geraetschallmaxlpa")->text(), "40");
    EXPECT_EQ(ctl<QLineEdit>("tf_geraetschallmaxlpaentf")->text(), "5");
    EXPECT_EQ(filter().ModLpaLwa(), D::i_Lpa);
    int16_t kind = -1;
    double level = 0;
    double distance = 0;
    panel->getSoundData(kind, level, distance);
    EXPECT_EQ(kind, D::i_Lpa);
    EXPECT_DOUBLE_EQ(level, 40);
    EXPECT_DOUBLE_EQ(distance, 5);

    // A kind that is neither Lwa nor Lpa changes neither the option nor the level; the 60 and the
    // 9 are not taken over.
    panel->setSoundData(7, 60, 9); // unknown kind: the option set before stays
    EXPECT_TRUE(ctl<QCheckBox>("Check_geraetschallmax")->isChecked());
    EXPECT_TRUE(ctl<QRadioButton>("opt_geraetschallmaxlpa")->isChecked());
    EXPECT_EQ(ctl<QLineEdit>("tf_geraetschallmaxlpa")->text(), "40");

    panel->setSoundData(D::i_Lwa, 45, 0);
    // Preset to a value that is no distance, so that a write by getSoundData() would be noticed.
    distance = -1;
    panel->getSoundData(kind, level, distance);
    EXPECT_EQ(kind, D::i_Lwa);
    EXPECT_DOUBLE_EQ(level, 45);
    EXPECT_DOUBLE_EQ(distance, -1) << "Lwa leaves the distance alone";
}

// Look ---------------------------------------------------------------------------------------------

TEST_F(Profi, CaptionsFitTheirControlsInGermanAndEnglish) {
    // If the variable is set, a picture of the panel is saved to that folder for each state;
    // without it nothing is written.
    const QString shots = qEnvironmentVariable("FRIMO_GRAB_DIR");
    // Compares the width each caption needs with the width its control has, for buttons, labels
    // and frame titles. It is run again for each state, since a translated text or another unit
    // changes the needed width.
    auto checkFit = [&](const QString& state) {
        // Shown before measuring, so that fonts and style are applied when the size hints are
        // read.
        panel->show();
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            if (button->text().trimmed().isEmpty()) continue;
            EXPECT_LE(button->sizeHint().width(), button->width())
                << state.toStdString() << " " << button->text().toStdString();
        }
        for (QLabel* label : panel->findChildren<QLabel*>())
            EXPECT_LE(label->sizeHint().width(), label->width())
                << state.toStdString() << " " << label->text().toStdString();
        // A frame title needs room beside it for the border, hence the margin of 16 pixels.
        for (QGroupBox* frame : panel->findChildren<QGroupBox*>())
            EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width() - 16)
                << state.toStdString() << " " << frame->title().toStdString();
        if (!shots.isEmpty()) panel->grab().save(QDir(shots).filePath("MachVerdprofi_" + state + ".png"));
    };
    checkFit("design");
    // The factors are all 1, because this test looks at the unit texts and not at converted
    // values.
    ctrl.Envirement().setRstUnitData(makeUnitRows({{1, 2, "mm", 1, 0, "0", 1},
                                                   {1, 3, "m", 1, 0, "0", 1},
                                                   {1, 4, "m²", 1, 0, "0", 1},
                                                   {1, 6, "m³/h", 1, 0, "0", 1},
                                                   {2, 2, "in", 1, 0, "0", 1},
                                                   {2, 3, "ft", 1, 0, "0", 1},
                                                   {2, 4, "ft²", 1, 0, "0", 1},
                                                   {2, 6, "cfm", 1, 0, "0", 1}}));
    fill({"QX"});
    ctl<QCheckBox>("Check_geraetschallmax")->setChecked(true);
    ctl<QRadioButton>("opt_geraetschallmaxlpa")->setChecked(true);
    ctl<QCheckBox>("Check_gehaeusebreite")->setChecked(true);
    for (int16_t units : {1, 2})
        for (int16_t language : {1, 2}) {
            // Unit system and language are set before SpracheUmsetzen(), which writes captions and
            // unit labels from both. The two loops check four combinations, with names such as
            // "language2_units1".
            ctrl.Envirement().setUnitsystemID(units);
            ctrl.i_spracheflag = language;
            panel->SpracheUmsetzen(language);
            checkFit(QStringLiteral("language%1_units%2").arg(language).arg(units));
        }
}

} // namespace
