/*
 * Drives the option window as a user does: a page is opened by its menu id, fields are typed into,
 * a button is clicked, and the outcome is read from the filter, the served view and the window.
 * For the limit pages a value starts in a hidden holder control, is copied to the page when it
 * opens, and goes back to the holder and on to the filter when btn_weiter accepts it. The view's
 * neueWerte then tells whether its result was dropped. Holder values, the language and the circuit
 * count have to be set before openPage, because the page and title are checked straight after it.
 */
#include "CaptionCheck.h"
#include "OptionsFixture.h"

#include "core/Twips.h"
#include "core/WindowTitle.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/uctr_Units.h"
#include "options/DlgZu_Geodae.h"
#include "options/DlgZu_LimitPages.h"
#include "options/DlgZu_PreisEinst.h"
#include "options/DlgZu_Strang.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

namespace {

using Def = Cls_Definitions;

// Adds nothing to the fixture. Tests that share a prepared holder have their own fixture classes
// further down.
class OptionWindowPages : public OptionsFixture {};

TEST_F(OptionWindowPages, EachMenuIdShowsItsPageAloneWithSizeAndCaption) {
    struct Case {
        int16_t id;
        const char* page;
        const char* caption;
        int width, height;
    };
    // Sizes are in twips and are converted to pixels in the checks. Id 10 has to stay last,
    // because the check after the loop expects that page to be still showing.
    const Case cases[] = {
        {4, "DlgZu_Preiszusammenstellung1", "Preiszusammenstellung", 5000, 5500},
        {5, "DlgZu_Druckverlust1", "Druckverlust", 4800, 2000},
        {6, "DlgZu_Faktoren1", "Schall", 4800, 2000},
        {7, "DlgZu_Leistung1", "Leistungstoleranzen", 4800, 2000},
        {8, "DlgZu_Strang1", "Strangzahl X (alt): 0", 4800, 1800},
        {9, "DlgZu_Geodae1", "geodätische Höhe", 4800, 2000},
        {10, "uctr_Units1", "Einheiten", 5685, 3000},
    };
    const QStringList pages = {"DlgZu_Preiszusammenstellung1",
                               "DlgZu_Druckverlust1",
                               "DlgZu_Faktoren1",
                               "DlgZu_Leistung1",
                               "DlgZu_Strang1",
                               "DlgZu_Geodae1",
                               "uctr_Units1"};
    // One window serves all rows, so each row after the first also proves that the page shown
    // before it was hidden again.
    for (const Case& c : cases) {
        openPage(Def::I_LKS, c.id);
        EXPECT_EQ(window.shownPage(), c.id);
        // The captions are UTF-8 literals with umlauts in one of them, hence fromUtf8 instead of a
        // Latin-1 conversion.
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption)) << c.id;
        // The design's width, or more where the title needs it.
        EXPECT_EQ(window.width(), std::max(frimo::twipsToPixelsX(c.width, &window),
                                           frimo::widthForTitle(window, window.windowTitle())))
            << c.id;
        EXPECT_EQ(window.height(), frimo::twipsToPixelsY(c.height, &window)) << c.id;
        for (const QString& name : pages) {
            QWidget* page = window.findChild<QWidget*>(name);
            // Has to be fatal, since the pointer is used on the next line.
            ASSERT_NE(page, nullptr) << name.toStdString();
            EXPECT_EQ(page->isVisible(), name == c.page) << c.id << " " << name.toStdString();
        }
        // All pages share the window's origin, so two visible at once would cover each other.
        EXPECT_EQ(window.findChild<QWidget*>(c.page)->pos(), QPoint(0, 0));
    }
    // An id without a page keeps what is shown.
    window.UserControlshowhide(12);
    // Id 12 lies outside the table's 4 to 10, so page number and title stay those of the last row.
    EXPECT_EQ(window.shownPage(), 10);
    EXPECT_EQ(window.windowTitle(), "Einheiten");
}

TEST_F(OptionWindowPages, CaptionsInTheLanguage) {
    controller.i_spracheflag = 2;
    openPage(Def::I_LKS, Form_DlgZu::I_PageLeistung);
    EXPECT_EQ(window.windowTitle(), "Capacity tolerances");
    EXPECT_EQ(child<QLabel>(window.DlgZu_Leistung1(), "lbl_LeistungUnten")->text(), "Lower tolerance");
    EXPECT_EQ(child<QPushButton>(window.DlgZu_Leistung1(), "btn_weiter")->text(), "Next");
    // The count goes in before the page is opened, because the title carries it: 6 here, against
    // the 0 in the table above, where no count was set.
    window.SetStrangzahl(6, {2, 6});
    openPage(Def::I_LKS, Form_DlgZu::I_PageStrang);
    EXPECT_EQ(window.windowTitle(), "Number of circuits X (old): 6");
}

TEST_F(OptionWindowPages, EveryPageShowsItsCaptionsInFullInEveryLanguage) {
    window.SetStrangzahl(6, {2, 3, 4, 6});
    for (int16_t language = 1; language <= 5; ++language) {
        controller.i_spracheflag = language;
        // Counts through the page ids, so it relies on them running without a gap from I_PagePreis
        // to I_PageUnits.
        for (int16_t page = Form_DlgZu::I_PagePreis; page <= Form_DlgZu::I_PageUnits; ++page) {
            openPage(Def::I_LKS, page);
            // The layouts take the new texts when the event loop runs, as on the screen.
            QCoreApplication::processEvents();
            const QStringList cut = cutCaptions(&window);
            // Pictures are written only when the variable is set and not empty. The result of save
            // is ignored and Qt creates no directory, so a missing one gives no pictures and no
            // failure.
            if (!qEnvironmentVariableIsEmpty("FRIMO_GRAB_DIR"))
                window.grab().save(QStringLiteral("%1/options-%2-%3.png")
                                       .arg(qEnvironmentVariable("FRIMO_GRAB_DIR"))
                                       .arg(page)
                                       .arg(language));
            EXPECT_TRUE(cut.isEmpty())
                << "page " << page << " language " << language << ": " << cut.join(" | ").toStdString();
        }
    }
}

// The circuit page's title names the old count after the caption ("Number of circuits X (old):
// 27"): the window is wide enough for the title bar to show it whole in every language. The
// title is measured as the desktop draws it, in a bold font with the program's name after it.
TEST_F(OptionWindowPages, TheCircuitPagesTitleStandsWholeInEveryLanguage) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Pixels kept free beside the text. A title measuring 300 pixels thus needs a window at least
    // 420 wide.
    constexpr int kIconAndButtons = 120;
    window.SetStrangzahl(27, {2, 3, 27});
    for (int16_t language = 1; language <= 5; ++language) {
        controller.i_spracheflag = language;
        openPage(Def::I_LKS, Form_DlgZu::I_PageStrang);
        const QString title = window.windowTitle();
        // Makes sure the count is part of what is measured. Without it a shorter title could pass
        // the width check for the wrong reason.
        ASSERT_TRUE(title.endsWith(QLatin1String(": 27"))) << title.toStdString();
        const QString shown = title + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(shown) + kIconAndButtons, window.width())
            << language << ": " << title.toStdString();
        EXPECT_TRUE(cutCaptions(&window).isEmpty())
            << language << ": " << cutCaptions(&window).join(" | ").toStdString();
    }
}

// Capacity tolerance -----------------------------------------------------------------------------

class CapacityPage : public OptionsFixture {
protected:
    // The base SetUp runs first because the holder is built from its views and controller.
    void SetUp() override {
        OptionsFixture::SetUp();
        // The selection window's hidden holder, created and restored as a search creates it.
        QWidget* made = nullptr;
        holder = qobject_cast<DlgZu_Leistung*>(
            Cls_OcxValues().ocxInit(made, "DlgZu_Leistung", views[Def::I_LKS], "SLK", controller));
        // A null here means that ocxInit gave nothing or a control of another class. A fatal
        // failure in SetUp also keeps the test body from running, so tests may use holder
        // unchecked.
        ASSERT_NE(holder, nullptr);
        // Puts the filter on the same 25 and 25 as the holder's texts, so that OK on untouched
        // fields counts as no change.
        controller.SetLeistungsgrenze(25, 25);
    }
    void open() {
        // What the menu does, through the window's interface.
        ::OptionWindow& options = window;
        // The holder is handed over before the page opens, so the fields show its texts and not
        // what was typed the time before.
        options.LetLimitPageValues(holder);
        openPage(Def::I_LKS, Form_DlgZu::I_PageLeistung);
    }
    QWidget* page() { return window.DlgZu_Leistung1(); }

    // Set in SetUp and not deleted by this class.
    DlgZu_Leistung* holder = nullptr;
};

TEST_F(CapacityPage, HolderStartsAtTwentyFivePercentEachWay) {
    EXPECT_TRUE(holder->isHidden());
    EXPECT_EQ(holder->getQOben(), "25");
    EXPECT_EQ(holder->getQUnten(), "25");
    open();
    EXPECT_EQ(child<QLineEdit>(page(), "tf_LeistungOben")->text(), "25");
    // OK on untouched fields still closes the window, but leaves neueWerte at 0.
    click(page(), "btn_weiter");
    EXPECT_EQ(filter().LeistungOben(), 25);
    EXPECT_EQ(filter().LeistungUnten(), 25);
    EXPECT_EQ(views[Def::I_LKS]->neueWerte, 0) << "nothing changed: the result stays";
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CapacityPage, RangeIsZeroToHundred) {
    struct Case {
        QString upper, lower;
        bool accepted;
        QString holderUpper, holderLower;
    };
    // Both ends belong to the range. An accepted entry comes back with one decimal, "100" as
    // "100,0", while a refused one leaves the holder's "25" as it was, in the valid field too.
    const Case cases[] = {
        {"0", "100", true, "0,0", "100,0"},
        {"100", "0", true, "100,0", "0,0"},
        {"100,1", "25", false, "25", "25"},
        {"25", "-5", false, "25", "25"},
        // each field beyond its other end as well
        {"-0,1", "25", false, "25", "25"},
        {"25", "100,1", false, "25", "25"},
    };
    for (const Case& c : cases) {
        // Holder, filter and recorded messages are put back for each row, as an accepted row such
        // as 0/100 would otherwise be the starting point of the next.
        holder->letQOben("25");
        holder->letQUnten("25");
        controller.SetLeistungsgrenze(25, 25);
        boxes.boxes.clear();
        open();
        type(page(), "tf_LeistungOben", c.upper);
        type(page(), "tf_LeistungUnten", c.lower);
        click(page(), "btn_weiter");
        const std::string name = (c.upper + "/" + c.lower).toStdString();
        EXPECT_EQ(holder->getQOben(), c.holderUpper) << name;
        EXPECT_EQ(holder->getQUnten(), c.holderLower) << name;
        if (c.accepted) {
            EXPECT_FALSE(window.isVisible()) << name;
            EXPECT_TRUE(messages().isEmpty()) << name;
            EXPECT_EQ(filter().LeistungOben(), c.upper.toDouble()) << name;
        } else {
            EXPECT_EQ(messages(), QStringList{"Fasche Eingabe! Wertebereich: 0- 100."}) << name;
            EXPECT_EQ(filter().LeistungOben(), 25) << name;
            EXPECT_EQ(filter().LeistungUnten(), 25) << name;
        }
    }
}

TEST_F(CapacityPage, OutOfRangeKeepsThePageWithTheEntrySelected) {
    struct Case {
        QString upper, lower;
        const char* wrongField;
    };
    // In the third row both entries are out of range, and the upper field is the one selected.
    for (const Case& c : {Case{"100,1", "25", "tf_LeistungOben"}, Case{"25", "-5", "tf_LeistungUnten"},
                          Case{"300", "-5", "tf_LeistungOben"}}) {
        open();
        type(page(), "tf_LeistungOben", c.upper);
        type(page(), "tf_LeistungUnten", c.lower);
        click(page(), "btn_weiter");
        const std::string name = (c.upper + "/" + c.lower).toStdString();
        EXPECT_TRUE(window.isVisible()) << name;
        EXPECT_EQ(child<QLineEdit>(page(), "tf_LeistungOben")->text(), c.upper) << name;
        EXPECT_EQ(child<QLineEdit>(page(), "tf_LeistungUnten")->text(), c.lower) << name;
        QLineEdit* wrong = child<QLineEdit>(page(), c.wrongField);
        // The whole entry is selected, so the next key typed replaces it.
        EXPECT_EQ(wrong->selectedText(), wrong->text()) << name;
        EXPECT_EQ(views[Def::I_LKS]->neueWerte, 0) << name;
    }
    // Corrected, the same page takes it.
    type(page(), "tf_LeistungOben", "30");
    type(page(), "tf_LeistungUnten", "20");
    click(page(), "btn_weiter");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(filter().LeistungOben(), 30);
    EXPECT_EQ(filter().LeistungUnten(), 20);
}

TEST_F(CapacityPage, NotANumberKeepsThePageShown) {
    open();
    type(page(), "tf_LeistungOben", "2x");
    click(page(), "btn_weiter");
    EXPECT_TRUE(window.isVisible());
    // Fatal, because front() on an empty list is not allowed.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("Sie dürfen nur Ziffern")) << messages().front().toStdString();
    EXPECT_EQ(holder->getQOben(), "25");
}

TEST_F(CapacityPage, OnlyAChangedValueDropsTheResultAndTheSearchStoresTheFormattedText) {
    open();
    type(page(), "tf_LeistungOben", "30");
    click(page(), "btn_weiter");
    EXPECT_EQ(views[Def::I_LKS]->neueWerte, 1);
    EXPECT_EQ(filter().LeistungOben(), 30);
    // The holder takes the formatted text, "30" becoming "30,0", while the filter gets the number.
    EXPECT_EQ(holder->getQOben(), "30,0");

    // Cancel keeps the typed text on the editor only; the next opening takes the holder's.
    open();
    type(page(), "tf_LeistungUnten", "77");
    click(page(), "btn_abbrechen");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(filter().LeistungUnten(), 25);
    open();
    // The first OK wrote both fields back, so the untouched lower "25" now reads "25,0". The typed
    // 77 is gone.
    EXPECT_EQ(child<QLineEdit>(page(), "tf_LeistungUnten")->text(), "25,0");

    // Standard only fills the fields.
    type(page(), "tf_LeistungOben", "5");
    click(page(), "btn_standard");
    EXPECT_EQ(child<QLineEdit>(page(), "tf_LeistungOben")->text(), "25");
    // The field shows 25 again, but the filter keeps 30 until OK is pressed.
    EXPECT_EQ(filter().LeistungOben(), 30);
}

// Pressure-drop limit ---------------------------------------------------------------------------

TEST_F(OptionWindowPages, PressureDropStandardByTheServedLine) {
    struct Case {
        int16_t view;
        const char* expected;
    };
    for (const Case& c : {Case{Def::I_RKL, "1,0"}, Case{Def::I_LKP, "0,5"}, Case{Def::I_LKS, "0,8"}}) {
        openPage(c.view, Form_DlgZu::I_PageDruckverlust);
        // The 3 differs from all three standards, so the button has to replace it for the check to
        // pass.
        type(window.DlgZu_Druckverlust1(), "tf_DruckverlusstGrenze", "3");
        click(window.DlgZu_Druckverlust1(), "btn_standard");
        EXPECT_EQ(child<QLineEdit>(window.DlgZu_Druckverlust1(), "tf_DruckverlusstGrenze")->text(),
                  c.expected)
            << c.view;
    }
}

TEST_F(OptionWindowPages, PressureDropOpeningAppliesTheHoldersLimitOkWritesBackAndANewLimitDropsTheResult) {
    QWidget* made = nullptr;
    auto* holder = qobject_cast<DlgZu_Druckverlust*>(
        Cls_OcxValues().ocxInit(made, "DlgZu_Druckverlust", views[Def::I_LKS], "SLK", controller));
    ASSERT_NE(holder, nullptr);
    holder->letPVerl("0,7");
    // Starts the filter away from the holder's 0,7, so that 0.7 after Cancel can only have come
    // from opening the page.
    filter().setDruckverlustMax(2);
    window.LetLimitPageValues(holder);
    openPage(Def::I_LKS, Form_DlgZu::I_PageDruckverlust);
    click(window.DlgZu_Druckverlust1(), "btn_abbrechen");
    EXPECT_DOUBLE_EQ(filter().DruckverlustMax(), 0.7) << "applied on opening, Cancel or not";

    window.DlgZu_Druckverlust1()->LetInitialValues(holder);
    openPage(Def::I_LKS, Form_DlgZu::I_PageDruckverlust);
    type(window.DlgZu_Druckverlust1(), "tf_DruckverlusstGrenze", "1,25");
    click(window.DlgZu_Druckverlust1(), "btn_weiter");
    EXPECT_DOUBLE_EQ(filter().DruckverlustMax(), 1.25);
    // The holder's text is rounded to one decimal, 1,25 to "1,3", while the filter keeps the exact
    // 1.25.
    EXPECT_EQ(holder->getPVerl(), "1,3");
    EXPECT_EQ(views[Def::I_LKS]->neueWerte, 1) << "rows found under the old limit are dropped";
    EXPECT_FALSE(window.isVisible());

    // OK on the limit as it stands keeps the result.
    window.DlgZu_Druckverlust1()->LetInitialValues(holder);
    openPage(Def::I_LKS, Form_DlgZu::I_PageDruckverlust);
    click(window.DlgZu_Druckverlust1(), "btn_weiter");
    // The limit goes from 1.25 to 1.3 because the page was filled from the holder's rounded text.
    // That step does not raise neueWerte again.
    EXPECT_DOUBLE_EQ(filter().DruckverlustMax(), 1.3);
    EXPECT_EQ(views[Def::I_LKS]->neueWerte, 1);
}

// Sound ------------------------------------------------------------------------------------------

class SoundPage : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        QWidget* made = nullptr;
        holder = qobject_cast<DlgZu_Faktoren*>(
            Cls_OcxValues().ocxInit(made, "DlgZu_Faktoren", views[Def::I_VFL], "ALV", controller));
        ASSERT_NE(holder, nullptr);
        // Margin 3 and distance 10 metres, the values the tests below take as unchanged.
        controller.SetSchallItems(3, 10);
    }
    void open() {
        ::OptionWindow& options = window;
        options.LetLimitPageValues(holder);
        openPage(Def::I_VFL, Form_DlgZu::I_PageSchall);
        // Hides the distance field after the page is open. The hidden field still hands its value
        // on.
        options.setDistanceProp(false);
    }
    QWidget* page() { return window.DlgZu_Faktoren1(); }
    DlgZu_Faktoren* holder = nullptr;
};

TEST_F(SoundPage, MarginAndHiddenDistanceAreHandedOn) {
    open();
    EXPECT_TRUE(child<QLineEdit>(page(), "tf_Schallentfernung")->isHidden());
    click(page(), "btn_weiter");
    EXPECT_EQ(views[Def::I_VFL]->neueWerte, 0) << "both unchanged";
    open();
    type(page(), "tf_SchallOben", "2,5");
    click(page(), "btn_weiter");
    EXPECT_DOUBLE_EQ(filter().SchallOben(), 2.5);
    // Only the margin was typed. The distance arrives from the hidden field, and the holder gets
    // it formatted as "10,0".
    EXPECT_DOUBLE_EQ(filter().Schallentf(), 10);
    EXPECT_EQ(holder->getSOben(), "2,5");
    EXPECT_EQ(holder->getSEntfern(), "10,0");
    EXPECT_EQ(views[Def::I_VFL]->neueWerte, 1);
    EXPECT_EQ(holder->getCollctr().value(0)->objectName(), "tf_Schallentfernung");
}

TEST_F(SoundPage, DistanceUnderUsUnitsReachesTheFilterInMetres) {
    // The unit rows and the unit system have to be in place before the page opens and its texts
    // are switched to feet.
    controller.Envirement().setRstUnitData(makeUnitRowsForLength());
    controller.Envirement().setUnitsystemID(2);
    open();
    window.setNewUnitText(2);
    EXPECT_EQ(child<QLabel>(page(), "lbl_Meter")->text(), "[ft]");
    EXPECT_EQ(child<QLineEdit>(page(), "tf_Schallentfernung")->text(), "32,8");
    click(page(), "btn_weiter");
    // The field shows 32,8 for 32.8084 ft. Converting that text back would give about 9.997 m, so
    // the metres must survive the rounding on display.
    EXPECT_DOUBLE_EQ(filter().Schallentf(), 10) << "an untouched field hands on the metres";
    open();
    // 65.6168 is 20 times 3.28084 feet per metre. A factor of 0.3048 would miss 20 by about 6e-7,
    // more than the tolerance allows.
    type(page(), "tf_Schallentfernung", "65,6168");
    click(page(), "btn_weiter");
    EXPECT_NEAR(filter().Schallentf(), 20, 1e-9);
    EXPECT_EQ(holder->getSEntfern(), "20,0") << "the holder keeps metres";
    EXPECT_EQ(views[Def::I_VFL]->unitTexts, QList<int16_t>{2});
}

} // namespace

namespace {

TEST_F(OptionWindowPages, UnitPageRestoresAndStoresThroughTheWindow) {
    RecordSet& rows = controller.Envirement().rstDialogValues;
    int id = 1;
    // The SI row is stored unchecked and the US row checked, so restoring has to select unit
    // system 2.
    for (const auto& [control, prae] :
         {std::pair{"opt_SiUnit", "unchecked"}, std::pair{"opt_UsUnit", "checked"}}) {
        // Values go in by position and have to match the record set's field order. Fields not
        // assigned stay null.
        QVector<QVariant> v(rows.fieldCount());
        v[0] = id++;
        v[1] = "uctr_Units1";
        v[4] = "opt";
        v[5] = control;
        v[6] = prae;
        rows.appendLoadedRow(v);
    }
    window.InitialValues();
    EXPECT_EQ(env().getUnitSystemID(), 2);

    openPage(Def::I_LKP, Form_DlgZu::I_PageUnits);
    child<QAbstractButton>(window.uctr_Units1(), "opt_SiUnit")->click();
    click(window.uctr_Units1(), "btn_OK");
    EXPECT_EQ(env().getUnitSystemID(), 1);
    EXPECT_EQ(views[Def::I_LKP]->neueWerte, 1);
    EXPECT_EQ(views[Def::I_LKP]->unitTexts, QList<int16_t>{1});
    EXPECT_FALSE(window.isVisible());
    // The SI row was appended first, so this moves to it. It went in as "unchecked" and must now
    // be stored as "checked".
    rows.moveFirst();
    EXPECT_EQ(rows.value("valueSepPrae").toString(), "checked");
    EXPECT_TRUE(rows.value("state").toBool());
}

} // namespace
