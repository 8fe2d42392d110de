// The condenser and dry-cooler windows with the real accessories dialog on the demo catalogue
// and the real rating libraries: a search, the accessories command, the dialog filled for the
// chosen row, the position with its lines; the same roads with the dialog kept hidden (project
// and document commands); the dialog's re-selection through the window.

#include "DryCoolerWindowFixture.h"
#include "PositionTiersCheck.h"
#include "RecordingProjects.h"

#include "core/LineReport.h"
#include "core/OptionWindow.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/variants/Form_Varianten_LV.h"
#include "selection/variants/Reselection.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace {

// Drives the condenser and dry-cooler windows the way a user would and checks what leaves them: a
// project position or a document call. The fixture registers factories, so the controller builds a
// RecordingProjects, reached through g_projects, and RecordingReport objects, which write to a
// static list. A typical test searches, puts the grid on a row, triggers a menu command and then
// reads these recorders. A recorder keeps its content until it is reset, so tests that trigger
// several commands empty it in between. Many tests end by checking that no BusyGuard is left
// active and that the window still stands on its row.
RecordingProjects* g_projects = nullptr;

/// A condenser or dry-cooler document that keeps what the window handed it.
class RecordingReport : public LineReport {
public:
    // A snapshot by value, taken while the document is being made. The window puts its data and
    // flags back afterwards, so reading them after the command would show a different state.
    struct Call {
        QString name;
        int16_t type;
        QStringList typen;   ///< `typ` of every row of the selection
        QString currentTyp;  ///< the selection's current row
        QString currentMode; ///< its Betriebsart
        bool noCheck;        ///< the user filter's flag while the document is made
        bool windowSetIsOwn; ///< the window's `data` is its grid's set during the call
    };
    // Static because the registered factory creates the report objects and the tests get no handle
    // on them. The list grows with each document until a test or SetUp clears it.
    static inline std::vector<Call> calls;
    // Set only by tests that care about the window's data during the call; while it is null,
    // windowSetIsOwn is recorded as false.
    static inline SelectionWindow* window = nullptr;
    // Shared ownership keeps the set alive for the comparison even if the window switches to
    // another one meanwhile.
    static inline std::shared_ptr<Cls_ResultSet> gridSet;

    // Has to run before DatenBlattAusfuellen, which reads the user data through this pointer.
    void SetControler(Cls_Controler* c) override { AppControler = c; }
    void SetAppcontrolerToHelper() override {}
    // Records instead of printing: copies designation, type and flag, then the row values if the
    // choice has a row, and compares the window's data with the grid's set last.
    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reportType) override {
        Call call{choice.designation, reportType, {}, {}, {}, AppControler->UserData().b_NoCheckQ, false};
        // Without a row the current values and the list of designations stay empty, but the call
        // is still recorded.
        if (choice.hasRow()) {
            call.currentTyp = choice.value(QStringLiteral("typ")).toString();
            call.currentMode = choice.value(QStringLiteral("Betriebsart")).toString();
            // The column is looked up by name without regard to case. If it is missing, typ stays
            // -1 and value(-1) gives an empty QVariant, so the rows appear as empty strings
            // instead of an out-of-range access.
            int typ = -1;
            for (int f = 0; f < choice.rows.fields.size(); ++f)
                if (choice.rows.fields[f].name.compare(QStringLiteral("typ"), Qt::CaseInsensitive) == 0)
                    typ = f;
            for (const QVector<QVariant>& row : choice.rows.values)
                call.typen << row.value(typ).toString();
        }
        // Compares the pointers, not the contents: a second set with the same rows counts as a
        // different one.
        call.windowSetIsOwn = window != nullptr && window->getData() == gridSet;
        calls.push_back(call);
        // Reports success, so the calling window carries on as after a finished document.
        return true;
    }
};

// Opens both windows and the accessories dialog for each test and offers helpers to search, choose
// a row and read the dialog's controls.
class LvWindows : public DryCoolerWindow {
protected:
    // Hides the base class's static function of the same name, so that one is called explicitly
    // and first.
    static void SetUpTestSuite() {
        DryCoolerWindow::SetUpTestSuite();
        frimo::registerAlvComponents();
        FormAlv::registerComponents();
        frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
        frimo::components().projectControler = [] {
            // The raw pointer is taken before ownership moves to the caller. It is valid only as
            // long as that owner lives, and it is replaced when the factory runs again.
            auto p = std::make_unique<RecordingProjects>();
            g_projects = p.get();
            return p;
        };
        // Both product lines get the same recorder, so one list of calls serves condenser and
        // dry-cooler documents alike.
        for (int16_t line : {D::I_VFL, D::I_RKL})
            frimo::components().lineReport[line] = [] { return std::make_unique<RecordingReport>(); };
    }
    // The component table outlives this suite, so the factories are taken out again for the suites
    // that follow.
    static void TearDownTestSuite() {
        frimo::components().variantsDialogLv = nullptr;
        frimo::components().projectControler = nullptr;
        for (auto& report : frimo::components().lineReport)
            report = nullptr;
    }
    void SetUp() override {
        DryCoolerWindow::SetUp();
        RecordingReport::calls.clear();
        // The base fixture supplies the dry-cooler window; the condenser window is shown here
        // before it is fetched and cast.
        controller->ShowView(D::I_VFL);
        condenser = dynamic_cast<FormAlv*>(controller->getView(D::I_VFL));
        ASSERT_NE(condenser, nullptr);
        dialog = dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv());
        ASSERT_NE(dialog, nullptr);
        // Answers the dialog's questions with yes, so that no test waits for a user.
        dialog->frage = [](const QString&) { return true; };
        ASSERT_NE(g_projects, nullptr);
    }
    // The static references are dropped before the base class takes the windows down, so nothing
    // of this test reaches into the next one.
    void TearDown() override {
        RecordingReport::window = nullptr;
        RecordingReport::gridSet.reset();
        DryCoolerWindow::TearDown();
    }

    /// The condenser search of R404A, 40 °C condensing, 25 °C air, 60 kW on CQV and CQH.
    void searchCondenser() {
        auto* picker = dynamic_cast<SeriesPicker*>(condenser->buttonPicker(QStringLiteral("MachVerdAlv")));
        ASSERT_NE(picker, nullptr);
        // Button k owns two neighbouring boxes, 2k and 2k+1, of which exactly one is shown: the
        // even one for a chosen series, the odd one otherwise. For k = 1 and a chosen code, box 2
        // is visible and box 3 hidden.
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on =
                QStringList{"CQV", "CQH"}.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        MachineParamAlv* alv = condenser->machineParamAlv();
        QComboBox* refrigerant = alv->combo_kaeltemittel(0);
        refrigerant->setCurrentIndex(refrigerant->findText("R404A"));
        alv->tf_Lufteintritt(0)->setText("25");
        alv->tf_Verdampf(0)->setText("40");
        alv->HeissgasAutomatik(0, false);
        alv->tf_QoKaelteleistung(0)->setText("60");
        condenser->mnu_item_Berechnen_Click();
        // The visible grid is the sign that the search gave a result; otherwise the collected
        // messages tell why.
        ASSERT_TRUE(condenser->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    /// The dry-cooler search of the demo duty on GQV.
    void searchDryCooler(const char* kw = "60") {
        // The series is narrowed before the duty is entered and the search started. The default of
        // 60 suits most tests; 80 is passed where a unit with fan variants is needed.
        series({"GQV"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", kw);
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    /// Puts the grid of `w` on the first shown row of unit `typ`; its grid row, -1 when none.
    static int choose(SelectionWindow& w, const QString& typ) {
        QAbstractItemModel* model = w.DataGrid1()->model();
        // Compares the first column exactly, including case. The result is a row of the grid, not
        // a record of the set; RecordSetModel::rowIndex translates between the two.
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, 0)).toString() == typ) {
                w.DataGrid1()->setCurrentIndex(model->index(r, 0));
                return r;
            }
        // The grid's current row is left as it was, so callers check the result before they go on.
        return -1;
    }
    template <class T> T* ctl(const char* name) const {
        auto* w = qobject_cast<T*>(dialog->GetCtrWithExpression(QLatin1String(name)));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads what the dialog's line edit holds at this moment, also while the dialog is hidden.
    QString field(const char* name) const { return ctl<QLineEdit>(name)->text(); }
    /// Chooses the first real entry of a list (after its "ohne" or standard entry), switching it
    /// on first when its box is shown.
    void chooseFirst(const char* check, const char* list) {
        auto* box = ctl<QCheckBox>(check);
        // isVisibleTo asks whether the box would show together with the dialog, so this also works
        // on a hidden dialog. The list's state is checked first because a click toggles: on an
        // enabled list it would switch the accessory off again.
        if (box->isVisibleTo(dialog) && !ctl<QComboBox>(list)->isEnabled()) box->click();
        // Entry 0 is the "ohne" or standard one, so a real choice at index 1 needs at least two
        // entries.
        ASSERT_GE(ctl<QComboBox>(list)->count(), 2) << list;
        ctl<QComboBox>(list)->setCurrentIndex(1);
    }
    static QStringList lines(const Cls_ProjectPos& pos, const char* f) {
        QStringList out;
        // Walks a clone, so that moving through the records leaves the position's own record set
        // alone.
        RecordSet rows = pos.ProjectDataZubehor.RsZ.clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.value(QLatin1String(f)).toString();
        return out;
    }
    static bool hasLine(const Cls_ProjectPos& pos, const QString& artnr) {
        // Matches the end of the number, so a line may carry a prefix before it. An empty artnr
        // would match any line, which is why the condenser test first asserts that its two numbers
        // are not empty.
        for (const QString& a : lines(pos, "Artikelnr"))
            if (a.endsWith(artnr)) return true;
        return false;
    }

    // Not owned here; it comes from the controller and has to be fetched again once a new
    // controller is opened.
    FormAlv* condenser = nullptr;
    Form_Varianten_LV* dialog = nullptr;
};

} // namespace

// Follows one condenser row from the grid through the visible dialog into a project position, with
// feet and a receiver as accessory lines.
TEST_F(LvWindows, CondenserAccessoriesToTheProject) {
    searchCondenser();
    const int row = choose(*condenser, "CQV 2-02D");
    ASSERT_GE(row, 0);
    // Price and cost figure are read from the grid row before the dialog opens, as the reference
    // for what arrives in the position.
    const QString preis = condenser->currentRowValue("preis").toString();
    const QVariant prokoLg1 = condenser->currentRowValue("Proko_LG1");
    ASSERT_FALSE(prokoLg1.toString().isEmpty()) << "the demo unit has cost figures";
    condenser->menuAction("umnuZubehoer")->trigger();
    ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_EQ(dialog->windowTitle(), "Varianten und Zubehör");
    EXPECT_EQ(field("tf_geraet"), "CQV 2-02D");
    EXPECT_FALSE(field("tf_geraetV").isEmpty());
    // Opening the dialog must neither hide the result nor move the grid off the chosen row.
    EXPECT_TRUE(condenser->DataGrid1()->isVisible());
    EXPECT_EQ(condenser->DataGrid1()->currentIndex().row(), row);

    chooseFirst("check_Fuss", "Combo_fuesse");
    chooseFirst("check_Samm", "Combo_rb300");
    // The article numbers the dialog shows now are the ones looked for among the position's lines
    // later.
    const QString feet = field("tf_fuesse");
    const QString receiver = field("tf_rb300");
    ASSERT_FALSE(feet.isEmpty());
    ASSERT_FALSE(receiver.isEmpty());
    ctl<QPushButton>("Btn_Project")->click();
    // The position stays null when the dialog refuses the hand-over, and the lines below
    // dereference it.
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    const Cls_ProjectPos& pos = *g_projects->position;
    EXPECT_EQ(pos.TypName, "CQV 2-02D");
    EXPECT_FALSE(pos.GeraetePreis.isEmpty()) << preis.toStdString();
    // The window's row reaches the position through the dialog: its cost figures too, written
    // as the project reads numbers.
    const std::optional<double> lg1 =
        frimo::parseLocaleNumber(pos.sProko_LG1, controller->Envirement().separators());
    // Parsing gives an empty optional for text that does not fit the separators, so this catches a
    // figure written in the wrong number format.
    ASSERT_TRUE(lg1.has_value()) << pos.sProko_LG1.toStdString();
    // The tolerance leaves room for a figure rounded to two decimals: 123.456 written as 123,46 is
    // off by 0.004.
    EXPECT_NEAR(*lg1, prokoLg1.toDouble(), 0.005) << pos.sProko_LG1.toStdString();
    EXPECT_TRUE(hasLine(pos, feet)) << lines(pos, "Artikelnr").join(", ").toStdString();
    EXPECT_TRUE(hasLine(pos, receiver)) << lines(pos, "Artikelnr").join(", ").toStdString();
    EXPECT_EQ(g_projects->shown, 1);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The condenser's last row goes into the project with each cost tier apart, at a discount factor
// that is not 1; a stock unit stays one in the standard selection, never in the profi selection.
TEST_F(LvWindows, CondenserLastRowGoesIntoTheProjectWithItsTiersAndTheStockFlagOfTheMode) {
    searchCondenser();
    // Set after the search. With a factor of 1 a discounted and an undiscounted price would be
    // equal, and a mixed-up tier would go unnoticed.
    controller->Envirement().setRabattFaktor("0,8");
    auto* model = qobject_cast<RecordSetModel*>(condenser->DataGrid1()->model());
    ASSERT_NE(model, nullptr);
    const int last = model->rowCount() - 1;
    // With a single row the last would also be the first, and a hand-over that takes the wrong row
    // could not be told apart.
    ASSERT_GT(last, 0);
    const frimo::Separators seps = controller->Envirement().separators();
    // The shared check gets this window's steps as callbacks: choose mode and row, hand over by
    // the copy command, fetch the position, read the dialog's price, and test the accessory lines.
    // The record set goes in as well, so the check can work on the row's values.
    expectTheLastRowInEachSelection(
        model->recordSet(),
        [&](int16_t auswahl, int& record, QString& typ) {
            // The selection mode is set before the row is chosen, then designation and record are
            // reported back to the shared check.
            condenser->i_AuswahlId = auswahl;
            condenser->DataGrid1()->setCurrentIndex(model->index(last, 0));
            typ = condenser->currentRowValue("typ").toString();
            record = condenser->currentRecord();
            // Grid row and record number can differ, so the record is compared through the model's
            // mapping.
            ASSERT_EQ(record, model->rowIndex(last));
        },
        [&] {
            // Reset first: if the command did nothing, the position of the previous round would
            // otherwise be returned as the new one.
            g_projects->position.reset();
            condenser->menuAction("mnuItemCopyRecord")->trigger();
            return g_projects->position;
        },
        [&] {
            EXPECT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
            return g_projects->position;
        },
        [&] { return frimo::parseLocaleNumber(field("tf_GeraetPreis"), seps); }, 0.8, seps,
        [](const Cls_ProjectPos& pos) {
            // The core of an accessory's article number must not begin with 3 in any line of the
            // position.
            for (QString artnr : lines(pos, "Artikelnr"))
                ASSERT_FALSE(reselection::getArtikelnrKern(artnr).startsWith('3')) << artnr.toStdString();
        });
}

// The same road as for the condenser, but on the row the search itself leaves current, so the
// designation is read from the grid instead of being fixed.
TEST_F(LvWindows, DryCoolerAccessoriesToTheProject) {
    searchDryCooler();
    const QString typ = window->currentRowValue("typ").toString();
    ASSERT_TRUE(typ.startsWith("GQV")) << typ.toStdString();
    const int row = window->DataGrid1()->currentIndex().row();
    window->menuAction("umnuZubehoer")->trigger();
    ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_EQ(field("tf_geraet"), typ);
    EXPECT_EQ(window->DataGrid1()->currentIndex().row(), row);
    chooseFirst("check_Fuss", "Combo_fuesse");
    const QString feet = field("tf_fuesse");
    // The button inside the dialog hands over here, in contrast to the window's own project
    // command, which leaves the dialog hidden.
    ctl<QPushButton>("Btn_Project")->click();
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(g_projects->position->TypName, typ);
    EXPECT_TRUE(hasLine(*g_projects->position, feet))
        << lines(*g_projects->position, "Artikelnr").join(", ").toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(LvWindows, ProjectCommandKeepsTheDialogHidden) {
    // The unit is empty for the dry cooler because that branch keeps the row its search made
    // current.
    struct Case {
        int16_t line;
        const char* unit;
    } const cases[] = {{D::I_VFL, "CQV 2-02D"}, {D::I_RKL, ""}};
    for (const Case& c : cases) {
        SelectionWindow* w = controller->getView(c.line);
        if (c.line == D::I_VFL) {
            searchCondenser();
            ASSERT_GE(choose(*w, c.unit), 0);
        } else {
            searchDryCooler();
        }
        const QString typ = w->currentRowValue("typ").toString();
        // Both passes share one recorder; without the reset the condenser's position could pass
        // for the dry cooler's.
        g_projects->position.reset();
        // menuAction belongs to SelectionFrame, while getView returns the window as a
        // SelectionWindow, hence the cast.
        dynamic_cast<SelectionFrame*>(w)->menuAction("mnuItemCopyRecord")->trigger();
        ASSERT_NE(g_projects->position, nullptr) << c.line << messages().join(" | ").toStdString();
        EXPECT_EQ(g_projects->position->TypName, typ) << c.line;
        EXPECT_FALSE(g_projects->position->GeraetePreis.isEmpty()) << c.line;
        EXPECT_FALSE(dialog->isVisible()) << c.line;
        EXPECT_TRUE(w->DataGrid1()->isVisible()) << c.line;
        EXPECT_EQ(BusyGuard::activeCount(), 0) << c.line;
    }
}

// Runs both document commands on both windows. The dialog takes part without being shown, and the
// recorder must see the grid's unit together with the document type of the command.
TEST_F(LvWindows, DocumentCommandsGoThroughTheHiddenDialog) {
    struct Case {
        int16_t line;
        const char* action;
        int16_t type;
    } const cases[] = {{D::I_VFL, "umnuGeraeted_bl", D::I_GERAETEBLATT},
                       {D::I_VFL, "umnuAngbd_bl", D::I_ANGEBOTSBLATT},
                       {D::I_RKL, "umnuGeraeted_bl", D::I_GERAETEBLATT},
                       {D::I_RKL, "umnuAngbd_bl", D::I_ANGEBOTSBLATT}};
    for (const Case& c : cases) {
        auto* w = dynamic_cast<SelectionFrame*>(controller->getView(c.line));
        if (c.line == D::I_VFL) {
            searchCondenser();
            ASSERT_GE(choose(*w, "CQV 2-02D"), 0);
        } else {
            searchDryCooler();
        }
        const QString typ = w->currentRowValue("typ").toString();
        const int row = w->DataGrid1()->currentIndex().row();
        // Cleared for each pass, so that the count of exactly one below proves that this command
        // made one document, neither none nor two.
        RecordingReport::calls.clear();
        QAction* action = w->menuAction(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        ASSERT_EQ(RecordingReport::calls.size(), 1u)
            << c.line << " " << c.action << messages().join(" | ").toStdString();
        EXPECT_EQ(RecordingReport::calls[0].name, typ);
        EXPECT_EQ(RecordingReport::calls[0].type, c.type);
        // The name comes from the choice's designation and currentTyp from its row; both have to
        // point to the same unit.
        EXPECT_EQ(RecordingReport::calls[0].currentTyp, typ);
        EXPECT_FALSE(dialog->isVisible()) << c.action;
        EXPECT_TRUE(w->DataGrid1()->isVisible());
        EXPECT_EQ(w->DataGrid1()->currentIndex().row(), row);
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

TEST_F(LvWindows, ReselectionThroughTheWindowKeepsUnitAndRow) {
    struct Case {
        int16_t line;
    } const cases[] = {{D::I_VFL}, {D::I_RKL}};
    for (const Case& c : cases) {
        SelectionWindow* w = controller->getView(c.line);
        if (c.line == D::I_VFL) {
            searchCondenser();
            ASSERT_GE(choose(*w, "CQV 2-02D"), 0);
        } else {
            searchDryCooler("80"); // a unit of the demo catalogue with fan variants
        }
        // The first shown unit that offers another fan.
        auto* fans = ctl<QComboBox>("Combo_hz");
        QAbstractItemModel* model = w->DataGrid1()->model();
        int row = w->DataGrid1()->currentIndex().row();
        // Starts at the current row and opens the dialog anew for each row, because the fan list
        // is filled for the unit shown. The loop ends with row and dialog on the first unit with
        // at least two fans, or on the last row if there is none.
        for (int r = row; r < model->rowCount(); ++r) {
            w->DataGrid1()->setCurrentIndex(model->index(r, 0));
            w->umnuZubehoer_Click();
            ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
            row = r;
            if (fans->count() >= 2) break;
        }
        const QString typ = w->currentRowValue("typ").toString();
        // Collected only for the failure message below, which lists the units that were tried.
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->data(model->index(r, 0)).toString();
        ASSERT_GE(fans->count(), 2) << "no unit with a fan variant, line " << c.line << ": "
                                    << shown.join(", ").toStdString();
        // Another fan than the one searched with: the unit is rated again before the document.
        fans->setCurrentIndex(1);
        boxes.boxes.clear();
        RecordingReport::calls.clear();
        // The document is started from inside the dialog, so the changed fan sends the unit
        // through the window's rating before the report is called.
        ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
        EXPECT_EQ(w->currentRowValue("typ").toString(), typ) << c.line;
        // The new result may be shorter than the old one, so the row is limited to the last one
        // left: from row 4 with three rows remaining, row 2 is expected.
        EXPECT_EQ(w->DataGrid1()->currentIndex().row(),
                  std::min(row, w->DataGrid1()->model()->rowCount() - 1));
        // The flag lives in the user data shared by the windows; left set, it would also affect
        // later searches.
        EXPECT_FALSE(controller->UserData().b_NoCheckQ);
        ASSERT_EQ(RecordingReport::calls.size(), 1u) << c.line << messages().join(" | ").toStdString();
        EXPECT_EQ(RecordingReport::calls[0].name, typ);
        EXPECT_EQ(BusyGuard::activeCount(), 0);
        // The user data is shared by both passes, so the fan choice is put back before the next
        // window searches.
        controller->UserData().Ventilator = "1";
    }
}

// The condenser documents: which rows the document reads -------------------------------------------

TEST_F(LvWindows, CondenserDocumentReadsTheRowsOfItsMode) {
    // Each case is a reason for the document to use the grid's own set or a separate search of the
    // unit. Only "designation once" expects a separate set during the call; with "Anders" the
    // separate search finds no row of that mode, and the window's set is used after all.
    struct Case {
        const char* what;
        const char* mode;      ///< written into the chosen row's Betriebsart; nullptr: as found
        bool twice;            ///< a second row gets the chosen row's designation
        bool searched;         ///< the unit is searched on its own
        bool ownSetDuringCall; ///< the window's data is its grid's set while the document is made
    } const cases[] = {
        {"pole-changing", "Dahlander", false, false, true},
        {"part-load in any case", "sPa-x", false, false, true},
        {"designation twice", nullptr, true, false, true},
        {"designation once", nullptr, false, true, false},
        {"no row of that mode", "Anders", false, true, true},
    };
    for (const Case& c : cases) {
        searchCondenser();
        ASSERT_GE(choose(*condenser, "CQV 2-02D"), 0);
        auto* model = qobject_cast<RecordSetModel*>(condenser->DataGrid1()->model());
        RecordSet& rows = model->recordSet();
        const int record = condenser->currentRecord();
        // Changes the row in the window's own set, without a new rating. Each pass begins with a
        // fresh search, so the change belongs to this case.
        if (c.mode != nullptr) rows.setRowValue(record, rows.fieldIndex("Betriebsart"), QString(c.mode));
        if (c.twice) {
            // Another shown row: the set also keeps rows the rating dropped.
            const int other = model->rowIndex(condenser->DataGrid1()->currentIndex().row() == 0 ? 1 : 0);
            rows.setRowValue(other, rows.fieldIndex("typ"), QStringLiteral("CQV 2-02D"));
        }
        // Read after the changes above, so it holds the mode written for this case, or the one
        // found when none was written.
        const QString mode = condenser->currentRowValue("Betriebsart").toString();
        // Holding the set keeps it alive, so the pointer comparisons during and after the command
        // are meaningful.
        const std::shared_ptr<Cls_ResultSet> own = condenser->getData();
        RecordingReport::window = condenser;
        RecordingReport::gridSet = own;
        RecordingReport::calls.clear();
        boxes.boxes.clear();
        condenser->menuAction("umnuAngbd_bl")->trigger();
        ASSERT_EQ(RecordingReport::calls.size(), 1u) << c.what << messages().join(" | ").toStdString();
        const RecordingReport::Call& call = RecordingReport::calls[0];
        EXPECT_EQ(call.currentTyp, "CQV 2-02D") << c.what;
        // Leaves out only the case with "Anders", whose mode is not expected in the document's
        // current row. For "Dahlander" and "sPa-x" the written mode has to arrive, for the two
        // designation cases the one found.
        if (c.mode == nullptr || !c.searched) {
            EXPECT_EQ(call.currentMode, mode) << c.what;
        }
        EXPECT_FALSE(call.noCheck) << c.what << ": the limits are back before the document";
        EXPECT_EQ(call.windowSetIsOwn, c.ownSetDuringCall) << c.what << messages().join(" | ").toStdString();
        // The document gets the unit's own rows, whichever set it was searched in.
        EXPECT_FALSE(call.typen.isEmpty()) << c.what;
        // Checks all rows, since the grid's own set holds other units too and these must not reach
        // the document.
        for (const QString& t : call.typen)
            EXPECT_EQ(t, "CQV 2-02D") << c.what << ": only the unit's own rows";
        // A set exchanged for the call has to be put back: the same object, not just equal rows,
        // and on the same record.
        EXPECT_EQ(condenser->getData(), own) << c.what << ": the window's own result afterwards";
        EXPECT_EQ(condenser->currentRecord(), record) << c.what;
        EXPECT_FALSE(controller->UserData().b_NoCheckQ) << c.what;
        EXPECT_EQ(BusyGuard::activeCount(), 0) << c.what;
    }
}

// The unit's own search lists another connection of the unit first: the document gets the row of
// the chosen row's mode first, then the row before it.
TEST_F(LvWindows, CondenserDocumentTakesTheRowOfItsModeFirstWhenTheUnitsSearchListsItSecond) {
    searchCondenser();
    ASSERT_GE(choose(*condenser, "CQV 2-02D"), 0);
    // The whole test rests on the chosen row being the delta one; if the demo data changes, it
    // stops here.
    ASSERT_EQ(condenser->currentRowValue("Betriebsart").toString(), "Dreieck");
    // A copy of the registered query, called by the replacement and put back afterwards.
    auto previous = frimo::components().productQuery[D::I_VFL];
    frimo::components().productQuery[D::I_VFL] = [previous](const SearchRequest& request) {
        std::shared_ptr<Cls_ResultSet> set = previous(request);
        RecordSet& rows = set->Items();
        // Only a result with one row, as the unit's own search gives it, is extended; larger
        // results pass through unchanged.
        if (rows.recordCount() == 1) {
            // The same unit in star connection ahead of its delta row.
            rows.addNew();
            // The appended row takes over the values of row 0, and then row 0 is changed. The set
            // goes from Dreieck alone to Stern, Dreieck, so the wanted mode stands second.
            rows.copyRowValues(0);
            rows.setRowValue(0, rows.fieldIndex("Betriebsart"), QStringLiteral("Stern"));
            // The star connection is rated with its own motor power.
            rows.setRowValue(0, rows.fieldIndex("PV2"), rows.rowValue(0, rows.fieldIndex("PV1")));
        }
        return set;
    };
    RecordingReport::calls.clear();
    condenser->menuAction("umnuAngbd_bl")->trigger();
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // would leave the replacement in the shared table.
    frimo::components().productQuery[D::I_VFL] = previous;
    ASSERT_EQ(RecordingReport::calls.size(), 1u) << messages().join(" | ").toStdString();
    const RecordingReport::Call& call = RecordingReport::calls[0];
    // Both rows have to reach the document; the mode decides only which of them is the current
    // one.
    EXPECT_EQ(call.typen, QStringList({"CQV 2-02D", "CQV 2-02D"}));
    EXPECT_EQ(call.currentTyp, "CQV 2-02D");
    EXPECT_EQ(call.currentMode, "Dreieck");
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The condenser window's own checks ------------------------------------------------------------

TEST_F(LvWindows, CondenserAccessoriesStopAfterAFailedNumberCheck) {
    searchCondenser();
    ASSERT_GE(choose(*condenser, "CQV 2-02D"), 0);
    // Text that is not a number is entered after a successful search, so a valid row is still
    // chosen and only the window's input check can stop the commands.
    condenser->machineParamAlv()->tf_QoKaelteleistung(0)->setText("sechzig");
    boxes.boxes.clear();
    for (const char* command : {"umnuZubehoer", "mnuItemCopyRecord"}) {
        condenser->menuAction(command)->trigger();
        EXPECT_FALSE(dialog->isVisible()) << command;
        // Nothing has been handed over in this test yet, so null proves that the command stopped
        // before the project.
        EXPECT_EQ(g_projects->position, nullptr) << command;
    }
    EXPECT_FALSE(boxes.boxes.isEmpty()) << "the check tells the user";
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(LvWindows, CondenserSingleUnitSearchThatThrowsPutsTheLimitsBack) {
    searchCondenser();
    auto previous = frimo::components().productQuery[D::I_VFL];
    // Stands in for a query that fails in the middle of the single-unit search, at a point where
    // the limits could still be switched off.
    frimo::components().productQuery[D::I_VFL] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        throw std::runtime_error("disk gone");
    };
    boxes.boxes.clear();
    // The exception must not leave searchOneUnit: the caller gets null and the user one message.
    EXPECT_EQ(condenser->searchOneUnit("CQV 2-02D"), nullptr);
    frimo::components().productQuery[D::I_VFL] = previous;
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
    // Fatal, because the next line reads the first box.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("disk gone")) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The command has to bring up the option window for the condenser line and on the right page, not
// just open it.
TEST_F(LvWindows, CondenserTypePreselectionOpensItsPage) {
    searchCondenser();
    condenser->menuAction("mnu_2")->trigger();
    OptionWindow* options = controller->ViewDlgZu();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->widget()->isVisible());
    EXPECT_EQ(options->ViewActiveId, D::I_VFL);
    QWidget* page = options->pageWidget(3);
    ASSERT_NE(page, nullptr);
    // Asks relative to the option window, so a page hidden behind another one counts as not
    // visible.
    EXPECT_TRUE(page->isVisibleTo(options->widget()));
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(LvWindows, Screenshots) {
    // Pictures to look at, written only when a folder is given.
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    const std::pair<int16_t, const char*> languages[] = {
        {D::I_Sp_D, "de"}, {D::I_Sp_E, "en"}, {D::I_Sp_F, "fr"}, {D::I_Sp_R, "ru"}};
    for (const auto& [language, suffix] : languages) {
        // German uses the windows the fixture has already opened. For the other languages the
        // application is closed and reopened, which makes the old pointers invalid, so condenser
        // and dialog are fetched again.
        if (language != D::I_Sp_D) {
            close();
            open(language);
            controller->ShowView(D::I_VFL);
            condenser = dynamic_cast<FormAlv*>(controller->getView(D::I_VFL));
            dialog = dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv());
            ASSERT_NE(dialog, nullptr);
        }
        searchCondenser();
        ASSERT_GE(choose(*condenser, "CQV 2-02D"), 0);
        condenser->umnuZubehoer_Click();
        EXPECT_TRUE(dialog->grab().save(folder + "/lv_alv_" + suffix + ".png"));
        // The dry cooler follows in the same dialog, so the second picture also shows it refilled
        // for another product line.
        searchDryCooler("80");
        window->umnuZubehoer_Click();
        EXPECT_TRUE(dialog->grab().save(folder + "/lv_srk_" + suffix + ".png"));
    }
}

TEST_F(LvWindows, ACondenserCallerStartSearchesAtOnce) {
    // The fixture's controller goes first; this test needs one whose criteria are set before any
    // window is shown.
    close();
    controller = std::make_unique<Cls_Controler>();
    ASSERT_TRUE(controller->init());
    controller->s_SepDec = ",";
    controller->s_SepThou = ".";
    // Marks the start as coming from a calling program. Together with setAutoSuchen this makes the
    // window search without a click on the calculate command.
    controller->IsTaviAufrufer = true;
    controller->Auswahlkriterien.setIsErsterAuftruf(false);
    controller->Auswahlkriterien.setAutoSuchen(true);
    controller->Auswahlkriterien.setGeraeteTyp(D::I_VFL);
    // The criteria are filled through a reference into the controller, and this has to be done
    // before ShowViewTaviAufruf, which opens the window with them.
    Cls_LineAuswahlkrit& criteria = controller->AlvAuswahlkriterien();
    criteria.Kaeltemittel = "R404A";
    criteria.AnzKreislauf = "1";
    criteria.Lufteintritt = 25;
    criteria.Verfltemp = 40;
    criteria.Heissgas = 70;
    criteria.Verflleistung = 60;
    criteria.ActivBtns = QStringList{"CQV"};
    controller->ShowViewTaviAufruf(D::I_VFL);
    condenser = dynamic_cast<FormAlv*>(controller->getView(D::I_VFL));
    ASSERT_NE(condenser, nullptr);
    // No calculate command was triggered here, so a visible grid proves that the search ran on its
    // own.
    ASSERT_TRUE(condenser->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    QAbstractItemModel* model = condenser->DataGrid1()->model();
    // Without this check an empty result would pass the loop below unnoticed.
    ASSERT_GT(model->rowCount(), 0);
    for (int r = 0; r < model->rowCount(); ++r)
        EXPECT_TRUE(model->data(model->index(r, 0)).toString().startsWith("CQV"))
            << model->data(model->index(r, 0)).toString().toStdString();
    EXPECT_FALSE(condenser->menuAction("mnu_2")->isEnabled()) << "no type preselection for a caller";
}
