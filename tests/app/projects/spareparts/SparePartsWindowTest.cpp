// The spare-part window driven as a user drives it (offscreen): its start state, the filters
// of the unit list, the product and generation switches, the fan-variant check and the sheet
// buttons, the option pages of its menu, and a catalogue that cannot be read.

#include "Cls_ErsatztReport.h"
#include "SparePartsFixture.h"
#include "frmErsatz.h"

#include "FrmDatenblatt.h"
#include "MessageBoxRecorder.h"
#include "ReportDocument.h"
#include "core/BusyGuard.h"
#include "core/Components.h"
#include "core/OptionWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace spareparts_test;
using D = Cls_Definitions;

namespace {

// Stands in for the real option window and records what it is asked to do. Calls that no test here
// looks at have empty bodies, so the spare-part window can make them without effect.
class FakeOptionWindow : public OptionWindow {
public:
    // The widget is a member of the fake, so it lives and dies with it and must not be deleted
    // through this pointer.
    QWidget* widget() override { return &m_widget; }
    void InitialValues() override { ++initialValues; }
    void setNewUnitText(int16_t) override {}
    void SetStrangzahl(int16_t, const QVector<int16_t>&) override {}
    void Hide() override {}
    void UserControlshowhide(int16_t pageId) override {
        pages.push_back(pageId);
        // The view id is copied at the moment of the call, because its value after the call would
        // not tell what the page saw when it was shown. Entry i here belongs to entry i of pages.
        viewAtShow.push_back(ViewActiveId);
    }
    int initialValues = 0;
    std::vector<int16_t> pages;
    std::vector<int16_t> viewAtShow;

private:
    QWidget m_widget;
};

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList entries(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Fixture that builds the window over the demo or the small catalogue with a fake option window
// behind it. SetUp changes process-wide state (default locale and component table), and TearDown
// has to put both back for the tests that follow.
class SparePartsWindowTest : public DemoCatalogueSuite {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setUpController(controller);
        // The copy must be taken before the factory below is replaced. That factory captures this
        // fixture, so leaving it in the table after the test would keep a dangling pointer there.
        saved = frimo::components();
        frimo::components().optionWindow = [this] {
            auto window = std::make_unique<FakeOptionWindow>();
            // The raw pointer is kept before ownership leaves with the return value. It is valid
            // as long as the receiver keeps the fake alive.
            options = window.get();
            return window;
        };
    }
    void TearDown() override {
        // The QPointer turns null when a test has already deleted its window, and deleting null
        // does nothing, so both cases end here without a double delete.
        delete window.data();
        // A report left open would be found by lastDocument() in the next test, which could then
        // take an old sheet for a new one.
        for (FrmDatenblatt* report : FrmDatenblatt::openReportWindows())
            delete report;
        frimo::components() = saved;
        QLocale::setDefault(QLocale::c());
    }
    // Without an argument the database is invalid and the demo catalogue is used. What the window
    // reads from the controller while it is built, such as the language, must be set before this
    // call. A second call overwrites the pointer without deleting the first window, so the caller
    // deletes that one first.
    frmErsatz& open(QSqlDatabase db = {}) {
        window = new frmErsatz(controller, db.isValid() ? db : demo());
        window->cErsatzteilAngebot->setShowWindow(false);
        return *window;
    }
    // Qt signals an index change when the index really differs, so choosing the current entry
    // triggers nothing. The event loop then runs once to deliver anything the change has queued.
    static void choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    /// The document of the report window the last sheet request made; nullptr when none.
    static ReportDocument* lastDocument() {
        const auto open = FrmDatenblatt::openReportWindows();
        return open.empty() ? nullptr : &open.back()->document();
    }

    Cls_Controler controller;
    frimo::Components saved;
    FakeOptionWindow* options = nullptr;
    QPointer<frmErsatz> window;
};

TEST_F(SparePartsWindowTest, StartState) {
    frmErsatz& w = open();
    EXPECT_TRUE(w.optLuftkuehler->isChecked());
    EXPECT_TRUE(w.optAltNeu[0]->isChecked());
    EXPECT_EQ(w.cboTyp->currentIndex(), 1);
    EXPECT_EQ(w.cboTyp->currentText(), QStringLiteral("JX.C"));
    // "Alle" takes index 0, so from there on the index equals the number shown: index 3 is the
    // entry "3".
    EXPECT_EQ(entries(w.cboAnz),
              (QStringList{QStringLiteral("Alle"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(w.cboAnz->currentIndex(), 0);
    EXPECT_EQ(w.cboLam->count(), 5);
    EXPECT_EQ(w.cboLam->currentIndex(), 0);
    EXPECT_TRUE(w.cboLam->itemText(1).startsWith(QLatin1String("A:  4,2 - 4,5 ")));
    EXPECT_FALSE(w.chkAbt->isChecked());
    // The ids stand in the order of the cboVent entries, so a position in this vector serves as an
    // index of the combo box.
    EXPECT_EQ(w.ventIds(), (QVector<int>{0, 10}));
    EXPECT_EQ(w.cboVent->currentIndex(), 0);
    ASSERT_GT(w.lstG->count(), 0);
    EXPECT_EQ(w.lstG->currentItem()->text(), QStringLiteral("JX 1-01B"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velgo - Ersatzteile"));
    EXPECT_EQ(w.btn_Geraete_Datenblatt->text(), QStringLiteral("Geräte-Datenblatt"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->initialValues, 1);
    EXPECT_EQ(controller.ViewDlgZu(), options);
}

TEST_F(SparePartsWindowTest, FiltersOfTheUnitList) {
    frmErsatz& w = open();
    const QStringList withoutDefrost = items(w.lstG);
    // The click goes near the left edge at half height, because a check box reacts on its
    // indicator and label and not necessarily in the middle of a wider widget.
    QTest::mouseClick(w.chkAbt, Qt::LeftButton, {}, QPoint(5, w.chkAbt->height() / 2));
    ASSERT_TRUE(w.chkAbt->isChecked());
    const QStringList withDefrost = items(w.lstG);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(withDefrost.isEmpty());
    for (const QString& bez : withDefrost) {
        EXPECT_TRUE(bez.startsWith(QLatin1String("JX E"))) << bez.toStdString();
        EXPECT_FALSE(withoutDefrost.contains(bez));
    }
    choose(w.cboAnz, 3);
    ASSERT_FALSE(items(w.lstG).isEmpty());
    for (const QString& bez : items(w.lstG))
        EXPECT_TRUE(bez.startsWith(QLatin1String("JX E3-"))) << bez.toStdString();
    // The filters add up: defrost and the fan count of 3 are still set when this one is chosen.
    choose(w.cboLam, 4); // L
    for (const QString& bez : items(w.lstG))
        EXPECT_TRUE(bez.endsWith(u'L')) << bez.toStdString();
}

TEST_F(SparePartsWindowTest, CondensersAndOlderSeries) {
    frmErsatz& w = open();
    // Defrost is switched on first so that the change to condensers has something to clear.
    QTest::mouseClick(w.chkAbt, Qt::LeftButton, {}, QPoint(5, w.chkAbt->height() / 2));
    w.optVerfluessiger->setChecked(true);
    // isHidden() reports an explicit hide. The window is never shown in this test, so isVisible()
    // would be false for every child and prove nothing.
    EXPECT_TRUE(w.chkAbt->isHidden());
    EXPECT_TRUE(w.cboLam->isHidden());
    EXPECT_FALSE(w.chkAbt->isChecked());
    EXPECT_EQ(w.cboLam->currentIndex(), 0);
    EXPECT_EQ(w.cboAnz->count(), 11);
    EXPECT_EQ(w.getProduktId(), D::I_RKL);
    EXPECT_FALSE(entries(w.cboTyp).contains(QStringLiteral("QX.C")));
    ASSERT_GT(w.lstG->count(), 0);

    w.optLuftkuehler->setChecked(true);
    w.optAltNeu[1]->setChecked(true);
    EXPECT_TRUE(w.cboVent->isHidden());
    EXPECT_EQ(entries(w.cboTyp), (QStringList{QStringLiteral("JQ.C"), QStringLiteral("QX")}));
    EXPECT_EQ(w.cboTyp->currentText(), QStringLiteral("QX"));
    EXPECT_EQ(w.lstG->currentItem()->text(), QStringLiteral("QX S15 1-01"));
    // Choosing the first series refills the unit list for it.
    choose(w.cboTyp, 0);
    EXPECT_EQ(w.lstG->currentItem()->text(), QStringLiteral("JQ S15 1-01"));
    // Older series have no fan variant: the sheet takes the unit's own fan.
    QTest::mouseClick(w.btn_Angebots_Datenblatt, Qt::LeftButton);
    ReportDocument* d = lastDocument();
    ASSERT_NE(d, nullptr);
    // A missing cell becomes an empty string, which fails the comparison instead of throwing.
    EXPECT_TRUE(d->tableCellText(104, 3, 1).value_or(QString()).endsWith(QLatin1String("JQ S15 1-01")));
}

TEST_F(SparePartsWindowTest, VariantNotOfferedForTheUnit) {
    frmErsatz& w = open();
    w.optVerfluessiger->setChecked(true);
    w.cboTyp->setCurrentIndex(entries(w.cboTyp).indexOf(QStringLiteral("CQV")));
    const auto found = w.lstG->findItems(QStringLiteral("CQV 2-01S"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.lstG->setCurrentItem(found.front());
    const int ec = w.ventIds().indexOf(10);
    // indexOf gives -1 for a missing id, and 0 is the entry already selected at the start, so a
    // position above 0 is needed for the choice to be a real change.
    ASSERT_GT(ec, 0);
    choose(w.cboVent, ec);
    MessageBoxRecorder boxes;
    QTest::mouseClick(w.btn_Geraete_Datenblatt, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.front().text,
              QStringLiteral("Ein Gerät mit den geforderten Eigenschaften ist nicht verfügbar"));
    EXPECT_EQ(boxes.boxes.front().style, 48);
    EXPECT_EQ(lastDocument(), nullptr);

    // The unit that has it gets its sheet with the variant.
    w.lstG->setCurrentItem(w.lstG->findItems(QStringLiteral("CQV 2-01D"), Qt::MatchExactly).front());
    QTest::mouseClick(w.btn_Geraete_Datenblatt, Qt::LeftButton);
    // The recorder keeps its earlier box, so a count that is still 1 means the second click raised
    // none.
    EXPECT_EQ(boxes.boxes.size(), 1);
    ReportDocument* d = lastDocument();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->text().contains(QStringLiteral("EC-Ventilatoren")));
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(SparePartsWindowTest, MenuOpensTheOptionPages) {
    frmErsatz& w = open();
    ASSERT_NE(options, nullptr);
    // The ids 2 and 3 are set beforehand so that the -1 recorded below can only come from a reset
    // made before the page is shown.
    options->ViewActiveId = 2;
    w.mnu_Seite_Einrichten->trigger();
    options->ViewActiveId = 3;
    w.mnu_Preisermittlung->trigger();
    EXPECT_EQ(options->pages, (std::vector<int16_t>{1, 4}));
    EXPECT_EQ(options->viewAtShow, (std::vector<int16_t>{-1, -1}));
}

TEST_F(SparePartsWindowTest, RussianCaptionNamesTheWindowInRussian) {
    controller.i_spracheflag = D::I_Sp_R;
    frmErsatz& w = open();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Velgo - Запасные части"));
    EXPECT_NE(w.btn_abbrechen->text(), QStringLiteral("Abbrechen"));
}

// Every entry of the window's lists stands whole in its list, in every language (the English
// fan-count list showed "All ty" for "All types").
TEST_F(SparePartsWindowTest, EveryListEntryStandsWholeInEveryLanguage) {
    for (int16_t language = D::I_Sp_D; language <= D::I_Sp_S; ++language) {
        controller.i_spracheflag = language;
        frmErsatz& w = open();
        // The window has to be shown and its events handled before the combo boxes have their
        // laid-out widths, which the measurement below relies on.
        w.show();
        QCoreApplication::processEvents();
        const std::pair<const char*, QComboBox*> lists[] = {
            {"cboTyp", w.cboTyp}, {"cboAnz", w.cboAnz}, {"cboLam", w.cboLam}, {"cboVent", w.cboVent}};
        for (const auto& [name, combo] : lists) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            // Room is the width the style leaves for the text, without frame and arrow. An entry
            // fits when its advance in the combo's own font is no larger.
            const int room =
                combo->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                    .width();
            for (const QString& entry : entries(combo))
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(entry), room)
                    << name << " " << language << ": " << entry.toStdString();
        }
        // The next round's open() replaces the pointer, so this window must go first.
        delete window.data();
    }
}

TEST_F(SparePartsWindowTest, RegisteredForTheStartWindow) {
    frmErsatz::registerWindow();
    ASSERT_TRUE(bool(frimo::components().sparePartsWindow));
}

// A catalogue without the spare-part tables: the user is told, the lists stay empty.
TEST_F(SparePartsWindowTest, UnreadableCatalogue) {
    QSqlDatabase small = openSmallCatalogue();
    // The table is dropped before the window is opened, so its first read already fails.
    exec(small, "DROP TABLE VELGO_E_GERAET");
    {
        MessageBoxRecorder boxes;
        frmErsatz& w = open(small);
        EXPECT_FALSE(boxes.boxes.isEmpty());
        EXPECT_EQ(w.cboTyp->count(), 0);
        EXPECT_EQ(w.lstG->count(), 0);
        EXPECT_EQ(BusyGuard::activeCount(), 0);
        // With no unit listed the buttons do nothing.
        const auto before = boxes.boxes.size();
        QTest::mouseClick(w.btn_Angebots_Datenblatt, Qt::LeftButton);
        EXPECT_EQ(boxes.boxes.size(), before);
        delete window.data();
    }
    // Qt wants no handle to a connection left when it is removed, so the window is deleted first,
    // then this handle is cleared, and the name is removed last.
    small = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kSmall));
}

// One series and no fan variant in the option table: the one series is chosen and the sheet
// takes the unit's own fan.
TEST_F(SparePartsWindowTest, OneSeriesWithoutFanVariants) {
    QSqlDatabase small = openSmallCatalogue();
    // The two adjacent literals join to the unit name "QX 9-99A". Its value 'F1' is the article
    // number inserted into both fan tables below, which is how the unit's own fan is found.
    exec(small, "INSERT INTO VELGO_E_GERAET VALUES ('LK','JA','QX.C',5,'QX "
                "9-99A',1,'A','NEIN','A1',NULL,'F1','ABM1')");
    exec(small, "INSERT INTO VELGO_E_VENT (VENT_ARTNR, VENT_BEZ, MOTOR_ARTNR, MOTOR_BEZ) VALUES "
                "('F1','Lüfter','M1','Motor')");
    exec(small, "INSERT INTO velgo_lk_vent (ARTNR, anz_dreh, typs_n_dreh1, SCHUTZART, SPANNUNG, FL_DURCHM) "
                "VALUES ('F1', 1, 1400, 'IP44', '230 V', 300)");
    {
        MessageBoxRecorder boxes;
        frmErsatz& w = open(small);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        EXPECT_EQ(w.cboTyp->count(), 1);
        // With a single series the start choice falls to index 0, whereas the demo catalogue
        // starts at index 1.
        EXPECT_EQ(w.cboTyp->currentIndex(), 0);
        EXPECT_EQ(w.cboVent->count(), 0);
        ASSERT_EQ(w.lstG->count(), 1);
        QTest::mouseClick(w.btn_Geraete_Datenblatt, Qt::LeftButton);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        ReportDocument* d = lastDocument();
        ASSERT_NE(d, nullptr);
        // "Lüfter" is the VENT_BEZ inserted for F1, and a no-break space stands between the count
        // and "Stück", so an ordinary space would not match.
        EXPECT_EQ(d->tableCellText(201, 1, 2), QString::fromUtf8("Lüfter (1\u00A0Stück)"));
        delete window.data();
    }
    small = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kSmall));
}

} // namespace
