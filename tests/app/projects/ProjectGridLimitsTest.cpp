// The project window's grid keeps the limits of the option pages and the manual-entry row, and
// a refused entry loses nothing; a save that reaches no stored row leaves the window unsaved.

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectWindow.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmProject.h"

#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTableView>

namespace {

// Zero-based column numbers of the window's grid, as gridIndex passes them to the model.
constexpr int kStueckzahl = 6;
constexpr int kRabatt = 8;

// Drives the real project window as a user would: trigger runs menu actions and edit writes into
// the grid's model. Results are read at three places that must agree: gridIndex gives what the
// grid shows, cell gives what the project holds, and the database queries give what was saved.
class ProjectGridLimits : public ProjectDbTest {
protected:
    // A currency factor of 1 leaves the prices as entered, so the expected amounts can be worked
    // out directly from them.
    void beforeOpen() override {
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        controller.Envirement().setAndereWaerung(1);
    }
    // The raw pointers are taken before the moves, because the unique_ptrs are empty afterwards.
    // The controller ends up owning the project controller, which was given the window.
    void SetUp() override {
        ProjectDbTest::SetUp();
        auto w = std::make_unique<FrmProject>();
        window = w.get();
        auto owned = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        projects = owned.get();
        controller.setProjectControler(std::move(owned));
    }
    // Releases the project controller before the base fixture is torn down; window and projects
    // must not be used after this.
    void TearDown() override {
        controller.setProjectControler(nullptr);
        DbFixture::TearDown();
    }

    /// Project "Kühlhaus" with one unit at position 10 (gross 1200,00 a piece, no cost figures,
    /// so that no margin limit interferes), saved.
    void savedProjectWithOneUnit() {
        // The order matters: a project has to exist, then setPosition hands over the selected
        // unit, then the insert action turns it into a row, and only then is there something to
        // save.
        projects->RegisterNewProject(QStringLiteral("Kühlhaus"), QStringLiteral("Meier"),
                                     QStringLiteral("4711"));
        window->show();
        auto pos = std::make_shared<Cls_ProjectPos>(&controller);
        pos->TypName = QStringLiteral("LKR 40");
        pos->GeraetePreis = QStringLiteral("1200,00");
        pos->Brutto1Price = QStringLiteral("1200,00");
        controller.setPosition(pos);
        trigger("mnuItemInsertSel");
        trigger("mnuItemSaveProject");
        ASSERT_TRUE(window->isUnveraendert());
    }

    // Pending events are processed before returning, so that work the action has queued is done
    // when the caller checks. ASSERT_NE requires the function to return void and leaves only this
    // function when it fails.
    void trigger(const char* name) {
        QAction* a = window->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        QCoreApplication::processEvents();
    }

    // Finds the row by the position number in column 0, not by row order. An unknown position
    // gives an invalid index, which edit tests for.
    QModelIndex gridIndex(int position, int column) {
        QAbstractItemModel* m = window->DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toInt() == position) return m->index(r, column);
        return {};
    }

    /// Types `value` into a grid cell as the grid's editor stores it.
    bool edit(int position, int column, const QVariant& value) {
        // The result is what the model's setData returned, or false for an unknown position. True
        // does not mean the value was kept: refused entries return true as well, so callers must
        // look at the messages and the cell.
        const QModelIndex index = gridIndex(position, column);
        if (!index.isValid()) return false;
        window->DataGrid1->setCurrentIndex(index);
        const bool stored = window->DataGrid1->model()->setData(index, value);
        QCoreApplication::processEvents();
        return stored;
    }

    QVariant cell(int position, const char* fieldName) {
        // Walks a clone so that the search does not move the current record of the project's own
        // set, which the window works with.
        RecordSet items = window->project()->Items.clone();
        for (items.moveFirst(); !items.eof(); items.moveNext())
            if (items.value(QStringLiteral("Position")).toInt() == position)
                return items.value(QLatin1String(fieldName));
        return QVariant(QStringLiteral("<no position %1>").arg(position));
    }

    // Gathers the texts into one list, so a comparison checks number, order and wording of the
    // messages at once.
    static QStringList texts(const MessageBoxRecorder& boxes) {
        QStringList list;
        for (const auto& b : boxes.boxes)
            list << b.text;
        return list;
    }

    FrmProject* window = nullptr;
    Cls_ProjectControler* projects = nullptr;
};

TEST_F(ProjectGridLimits, DiscountAndQuantityOutsideTheLimitsAreRefusedAndLoseNothing) {
    MessageBoxRecorder boxes;
    savedProjectWithOneUnit();
    // Starting point for the refused entries: 3 pieces at 1200,00 give 3600,00, and 10 % off
    // leaves 3240,00. It is saved, so any later change would show in the saved state.
    ASSERT_TRUE(edit(10, kRabatt, QStringLiteral("10")));
    ASSERT_TRUE(edit(10, kStueckzahl, 3));
    trigger("mnuItemSaveProject");
    ASSERT_TRUE(window->isUnveraendert());
    ASSERT_TRUE(texts(boxes).isEmpty()) << texts(boxes).join('|').toStdString();

    // The discount is judged as it would be kept, with two decimals: 99,999 rounds to 100,00 and
    // is refused like 100. Letters get a message of their own, and 40000 lies above the largest
    // accepted quantity, 32767.
    const struct {
        const char* name;
        int column;
        QVariant value;
        int textId; // the price page's discount message, the manual-entry row's quantity message
    } refused[] = {
        {"discount of 150 %", kRabatt, QStringLiteral("150"), 3960},
        {"discount of 100 %", kRabatt, QStringLiteral("100"), 3960},
        {"discount kept as 100,00", kRabatt, QStringLiteral("99,999"), 3960},
        {"negative discount", kRabatt, QStringLiteral("-5"), 3960},
        {"discount as letters", kRabatt, QStringLiteral("zehn"), 1965},
        {"no pieces", kStueckzahl, 0, 3980},
        {"negative quantity", kStueckzahl, -2, 3980},
        {"quantity beyond the entry limit", kStueckzahl, 40000, 3980},
    };
    for (const auto& r : refused) {
        // Clearing here makes the comparison below mean exactly one message for this entry, not
        // the sum of earlier ones.
        boxes.boxes.clear();
        ASSERT_TRUE(edit(10, r.column, r.value)) << r.name;
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(int16_t(r.textId)))) << r.name;
        // The cell, the row's amounts and the saved state are as before the entry.
        EXPECT_EQ(gridIndex(10, kRabatt).data().toString(), "10,00") << r.name;
        EXPECT_EQ(gridIndex(10, kStueckzahl).data().toInt(), 3) << r.name;
        // The project's text has no thousands separator, while the label further down shows the
        // same kind of amount grouped.
        EXPECT_EQ(cell(10, "BruttoGesamt").toString(), "3600,00") << r.name;
        EXPECT_EQ(cell(10, "Netto").toString(), "3240,00") << r.name;
        // Status 0 marks a row without unsaved changes; an edit that is taken sets it to 1, as the
        // next test shows.
        EXPECT_EQ(cell(10, "Status").toInt(), 0) << r.name;
        EXPECT_EQ(window->Lbl_Netto->text(), "3.240,00") << r.name;
        EXPECT_TRUE(window->isUnveraendert()) << r.name;
    }

    // The limits themselves are taken.
    const struct {
        int column;
        QVariant value;
        const char* field;
        const char* kept;
    } accepted[] = {
        {kRabatt, QStringLiteral("99,99"), "Rabatt", "99,99"},
        {kRabatt, QStringLiteral("0"), "Rabatt", "0,00"},
        {kStueckzahl, 32767, "Stueckzahl", "32767"},
        {kStueckzahl, 1, "Stueckzahl", "1"},
    };
    for (const auto& a : accepted) {
        boxes.boxes.clear();
        ASSERT_TRUE(edit(10, a.column, a.value)) << a.kept;
        EXPECT_TRUE(boxes.boxes.isEmpty()) << a.kept;
        EXPECT_EQ(cell(10, a.field).toString(), a.kept);
    }
    EXPECT_EQ(cell(10, "Netto").toString(), "1200,00");
    EXPECT_FALSE(window->isUnveraendert());
}

TEST_F(ProjectGridLimits, SaveThatReachesNoStoredRowLeavesTheWindowUnsaved) {
    MessageBoxRecorder boxes;
    savedProjectWithOneUnit();
    // Another copy of the program deletes the position; this one changes its quantity and saves.
    project("DELETE FROM projektdetail");
    // The row is still in memory, so the edit works and marks it as changed; only the save finds
    // that its stored counterpart is gone.
    ASSERT_TRUE(edit(10, kStueckzahl, 2));
    boxes.boxes.clear();
    trigger("mnuItemSaveProject");
    // One single message is expected, made of the text naming project and position, a blank, and
    // the hint that the position is missing.
    EXPECT_EQ(texts(boxes),
              QStringList(controller.LoadString(Cls_DAO_Projectdata::I_MsgPositionNichtGespeichert)
                              .arg(QStringLiteral("Kühlhaus"), QStringLiteral("10")) +
                          ' ' + controller.LoadString(Cls_DAO_Projectdata::I_HinweisPositionFehlt)));
    // The entry must survive the failed save: the window still counts as changed, the row keeps
    // its mark and its new quantity.
    EXPECT_FALSE(window->isUnveraendert());
    EXPECT_EQ(cell(10, "Status").toInt(), 1);
    EXPECT_EQ(cell(10, "Stueckzahl").toInt(), 2);
    // The save must not bring the deleted position back by inserting it again.
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail").toInt(), 0);
}

TEST_F(ProjectGridLimits, PricesShowInThousandsGroupsAndKeepTheirNumberThroughSaveAndReload) {
    constexpr int kBruttoStueck = 5;
    constexpr int kBruttoGesamt = 7;
    constexpr int kNetto = 9;
    // Both locales use the same numbers: 2 x 12345,60 is 24691,20, and 10 % less is 22222,08. The
    // separators are swapped, so reading a text by the wrong rule would change the amount.
    const struct {
        const char* locale;
        const char* dec;
        const char* thou;
        const char* price; // as the selection hands the unit's price over
        const char* piece; // shown
        const char* total; // two pieces, shown
        const char* held;  // the project's text of the two pieces
        const char* net;   // held, after 10 % discount
    } cases[] = {
        {"German", ",", ".", "12345,60", "12.345,60", "24.691,20", "24691,20", "22222,08"},
        {"English", ".", ",", "12345.60", "12,345.60", "24,691.20", "24691.20", "22222.08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the project is created, because the prices are handed over as texts in this
        // locale and have to be read by the same separators.
        controller.s_SepDec = QLatin1String(c.dec);
        controller.s_SepThou = QLatin1String(c.thou);
        MessageBoxRecorder boxes;
        projects->RegisterNewProject(QStringLiteral("Preise"), QStringLiteral("Meier"),
                                     QStringLiteral("4712"));
        window->show();
        auto pos = std::make_shared<Cls_ProjectPos>(&controller);
        pos->TypName = QStringLiteral("LKR 40");
        pos->GeraetePreis = QLatin1String(c.price);
        pos->Brutto1Price = QLatin1String(c.price);
        controller.setPosition(pos);
        trigger("mnuItemInsertSel");
        ASSERT_TRUE(edit(10, kStueckzahl, 2));
        trigger("mnuItemSaveProject");
        ASSERT_TRUE(window->isUnveraendert());

        // Each pass saves another project with the same name into the same database, so the query
        // has to be limited by the id.
        const QString id = QString::number(window->project()->projectID);
        // Stored as the number.
        EXPECT_DOUBLE_EQ(
            projectValue(QStringLiteral("SELECT stueckbrutto FROM projektdetail WHERE projectid = ") + id)
                .toDouble(),
            12345.6);
        // Reloading makes the checks below work on amounts rebuilt from the stored number, not on
        // texts left over from the entry.
        ASSERT_TRUE(projects->LoadProject(window->project()->projectID));
        // Shown grouped; the cell, the project and the sums band read back the number itself.
        EXPECT_EQ(gridIndex(10, kBruttoStueck).data().toString(), c.piece);
        EXPECT_EQ(gridIndex(10, kBruttoGesamt).data().toString(), c.total);
        // Net equals gross here because no discount has been entered yet.
        EXPECT_EQ(gridIndex(10, kNetto).data().toString(), c.total);
        // The edit role gives the ungrouped text, so an editor opened on the cell starts from the
        // number and not from its grouped display.
        EXPECT_EQ(gridIndex(10, kBruttoGesamt).data(Qt::EditRole).toString(), c.held);
        EXPECT_EQ(cell(10, "BruttoGesamt").toString(), c.held);
        EXPECT_EQ(window->Lbl_Brutto->text(), c.total);
        EXPECT_EQ(window->Lbl_Netto->text(), c.total);

        // A discount typed into the grid is computed from the number, not the shown text.
        ASSERT_TRUE(edit(10, kRabatt, QStringLiteral("10")));
        EXPECT_EQ(cell(10, "Netto").toString(), c.net);
        trigger("mnuItemSaveProject");
        // The recorder lives for one pass, so this covers every step since the project was
        // created.
        EXPECT_TRUE(boxes.boxes.isEmpty()) << texts(boxes).join('|').toStdString();
    }
}

// A position taken in Spanish and printed in Russian: the lines of the catalogue print in the
// document's language, found by the text they were taken with; a line typed by hand (marked as
// the user's) prints as typed, even where it reads as a catalogue text, and a line the catalogue
// does not know as held. The project keeps the texts it was given.
TEST_F(ProjectGridLimits, CatalogueLinesPrintInTheDocumentsLanguageAndTypedLinesAsTyped) {
    // Rows sharing an id are one text in several languages, told apart by langid. The article
    // numbers used below do not occur here, so a line can be matched by its text only.
    makeProduct(QStringLiteral(R"(
CREATE TABLE velgo_sprache (id INTEGER, bezid INTEGER, langid INTEGER, bez TEXT, ctrid INTEGER,
    subctrid INTEGER, zugeh INTEGER, sortid INTEGER);
INSERT INTO velgo_sprache (id, bezid, langid, bez) VALUES
    (70101, 1301, 1, 'Sammler 10 l'), (70101, 1301, 2, 'Receiver 10 l'), (70101, 1301, 3, 'Réservoir 10 l'),
    (70101, 1301, 4, 'Ресивер 10 l'), (70101, 1301, 5, 'Recipiente 10 l'),
    (70113, 1313, 1, 'Flanschanschluss DN 80'), (70113, 1313, 4, 'Фланцевое присоединение DN 80'),
    (70113, 1313, 5, 'Conexión embridada DN 80');
)"));
    // Takes the place of the real reports: whichever kind of print is asked for, it only collects
    // the variants text of each position handed to it. The list is not owned and must outlive the
    // reports.
    struct Captured : ProjectReports {
        QStringList* variants;
        explicit Captured(QStringList* v) : variants(v) {}
        void take(Cls_Projectdata& data) {
            RecordSet items = data.Items.clone();
            for (items.moveFirst(); !items.eof(); items.moveNext())
                *variants << items.value(QStringLiteral("Varianten")).toString();
        }
        void projectList(Cls_Projectdata& data, int16_t) override { take(data); }
        void costListing(Cls_Projectdata& data) override { take(data); }
        void articleList(Cls_Projectdata& data, Cls_ProjectDataZubehor*) override { take(data); }
    };
    QStringList printed;
    // The factory is shared by the whole program, so the former one is kept and put back after the
    // printing.
    const frimo::ProjectReportsFactory saved = frimo::projectReportsFactory();
    frimo::projectReportsFactory() = [&printed] { return std::make_unique<Captured>(&printed); };

    // Set before the unit is taken, since the lines below carry their Spanish texts.
    controller.i_spracheflag = Cls_Definitions::I_Sp_S;
    projects->RegisterNewProject(QStringLiteral("Almacén"), QStringLiteral("Pérez"), QStringLiteral("4713"));
    window->show();
    auto pos = std::make_shared<Cls_ProjectPos>(&controller);
    pos->TypName = QStringLiteral("CQV 2-04D");
    pos->GeraetePreis = QStringLiteral("1200,00");
    pos->Brutto1Price = QStringLiteral("2000,00");
    const auto line = [&pos](const char* article, const QString& text, bool manual) {
        pos->ProjectDataZubehor.addItem(0, QLatin1String(article), text, QStringLiteral("100,00"), {}, {}, {},
                                        {}, manual, {}, QStringLiteral("0"), false);
    };
    line("T1065010", QStringLiteral("Recipiente 10 l"), false);
    // Apart from the mark this is the same text as the line above, so translating it by mistake
    // would show in the print.
    line("<artNr>", QStringLiteral(" * Recipiente 10 l"), false); // the user's own, marked
    line("T0380080", QStringLiteral("Conexión embridada DN 80"), false);
    line("T9999999", QStringLiteral("Soporte especial"), false); // unknown to the catalogue
    controller.setPosition(pos);
    trigger("mnuItemInsertSel");
    trigger("mnuItemSaveProject");
    ASSERT_TRUE(window->isUnveraendert());

    // The language changes only after saving, so the prints have to translate from Spanish texts
    // that the project already holds.
    controller.i_spracheflag = Cls_Definitions::I_Sp_R;
    trigger("mnuItemPrintProject");
    trigger("umnuArtListeDruck");
    // Put back before the ASSERT below, which would leave the test early and keep a factory
    // pointing to a local list.
    frimo::projectReportsFactory() = saved;
    // The heading is loaded in Russian, as the language is already switched. Of the four lines
    // below it only the first and third change; the order stays as taken.
    const QString russian =
        controller.LoadString(2063) + QStringLiteral("\nРесивер 10 l\n * Recipiente 10 l\n"
                                                     "Фланцевое присоединение DN 80\n"
                                                     "Soporte especial");
    // Without this, a print that never reached the reports would pass, as the loop would have
    // nothing to compare.
    ASSERT_FALSE(printed.isEmpty());
    for (const QString& variants : printed)
        EXPECT_EQ(variants.toStdString(), russian.toStdString());
    // What the project holds is what was taken.
    EXPECT_EQ(
        projectValue(QStringLiteral("SELECT artikelbez FROM projektdetailsuppl WHERE artikelnr = 'T1065010'"))
            .toString(),
        "Recipiente 10 l");
}

} // namespace
