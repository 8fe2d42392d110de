// The project window driven as the user drives it: menus, toolbar, grid edits, the manual-entry
// row and the unload protocol, over a real project database.

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/SelectionPosition.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/Cls_ProjectViewAdapter.h"
#include "projects/FrmLoadProject.h"
#include "projects/FrmNewProject.h"
#include "projects/FrmProject.h"

#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"
#include "StubSelectionWindow.h"
#include "core/db/RecordSetModel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A selection window whose grid stands on the first of the given rows.
class RowWindow : public StubSelectionWindow {
public:
    RowWindow(int16_t line, const RecordSet& rows) : StubSelectionWindow(line), model(rows) {
        grid.setModel(&model);
        grid.setCurrentIndex(model.index(0, 0));
    }
    QTableView* DataGrid1() override { return &grid; }

private:
    RecordSetModel model;
    QTableView grid;
};

// The project list a print makes: the positions and the gross total of the project it is given.
class ListedReports : public ProjectReports {
public:
    explicit ListedReports(QStringList& listed) : m_listed(listed) {}
    void projectList(Cls_Projectdata& data, int16_t) override {
        double gross = 0;
        for (const int row : data.Items.visibleRows()) {
            m_listed << data.Items.rowValue(row, data.Items.fieldIndex("Position")).toString();
            gross += data.Items.rowValue(row, data.Items.fieldIndex("BruttoGesamt"))
                         .toString()
                         .remove('.')
                         .replace(',', '.')
                         .toDouble();
        }
        m_listed << QString::number(gross, 'f', 2);
    }
    void costListing(Cls_Projectdata&) override {}
    void articleList(Cls_Projectdata&, Cls_ProjectDataZubehor*) override {}

private:
    QStringList& m_listed;
};

class ProjectWindowTest : public ProjectDbTest {
protected:
    void beforeOpen() override {
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        controller.Envirement().setAndereWaerung(1);
        // The units' tables of the catalogue, for the article numbers of handed-over units.
        makeProduct("CREATE TABLE velgo_lk_geraet (artnr TEXT PRIMARY KEY, bez TEXT UNIQUE);"
                    "INSERT INTO velgo_lk_geraet VALUES ('2010110', 'QX 1-01A'), ('2040720', 'LKR 40');"
                    "CREATE TABLE velgo_lv_geraet (artnr TEXT PRIMARY KEY, bez TEXT UNIQUE);"
                    "INSERT INTO velgo_lv_geraet VALUES ('6010110', 'GQV 2-01D');");
    }
    void SetUp() override {
        ProjectDbTest::SetUp();
        auto w = std::make_unique<FrmProject>();
        window = w.get();
        // The program's controller owns the project controller, so that a unit handed over to
        // it reaches the cache as the selection windows hand it over.
        auto owned = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        projects = owned.get();
        controller.setProjectControler(std::move(owned));
    }
    void TearDown() override {
        controller.setProjectControler(nullptr);
        DbFixture::TearDown();
    }

    /// A unit as the DX variants dialog hands it over: one accessory line with cost figures.
    std::shared_ptr<Cls_ProjectPos> dxUnit() {
        auto pos = std::make_shared<Cls_ProjectPos>(&controller);
        pos->TypName = QStringLiteral("LKR 40");
        pos->GeraetePreis = QStringLiteral("1000,00");
        pos->Brutto1Price = QStringLiteral("1200,00");
        pos->sProko_LG1 = QStringLiteral("500,00");
        pos->sProko_LG2 = QStringLiteral("480,00");
        pos->sProko_LG3 = QStringLiteral("450,00");
        pos->sProko_LG5 = QStringLiteral("400,00");
        pos->ProjectDataZubehor.addItem(0, "A-1", "Abtauung", "200,00", "50,00", "50,00", "50,00", "50,00",
                                        false, "", "", false);
        return pos;
    }

    /// A new project "Kühlhaus" with the DX unit taken over twice (positions 10 and 20).
    void newProjectWithTwoUnits() {
        projects->RegisterNewProject(QStringLiteral("Kühlhaus"), QStringLiteral("Meier"),
                                     QStringLiteral("4711"));
        window->show();
        controller.setPosition(dxUnit());
        trigger("mnuItemInsertSel");
        trigger("mnuItemInsertSel");
    }

    /// A new project window in the controller's current language.
    void freshWindow() {
        auto w = std::make_unique<FrmProject>();
        window = w.get();
        auto owned = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        projects = owned.get();
        controller.setProjectControler(std::move(owned));
    }

    void trigger(const char* name) {
        QAction* a = window->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        QCoreApplication::processEvents();
    }

    /// The field of the grid row showing `position`.
    QVariant cell(int position, const char* fieldName) {
        RecordSet items = window->project()->Items.clone();
        for (items.moveFirst(); !items.eof(); items.moveNext())
            if (items.value(QStringLiteral("Position")).toInt() == position)
                return items.value(QLatin1String(fieldName));
        return QVariant(QStringLiteral("<no position %1>").arg(position));
    }

    QModelIndex gridIndex(int position, int column) {
        QAbstractItemModel* m = window->DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toInt() == position) return m->index(r, column);
        return {};
    }

    /// Types `value` into a grid cell as the grid's editor stores it.
    bool edit(int position, int column, const QVariant& value) {
        const QModelIndex index = gridIndex(position, column);
        if (!index.isValid()) return false;
        window->DataGrid1->setCurrentIndex(index);
        const bool stored = window->DataGrid1->model()->setData(index, value);
        QCoreApplication::processEvents();
        return stored;
    }

    QStringList positions() {
        QStringList list;
        QAbstractItemModel* m = window->DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            list << m->index(r, 0).data().toString();
        return list;
    }

    /// Types into a box of the manual-entry row and leaves it.
    void typeIntoBox(int box, const QString& text) {
        window->TxtB[std::size_t(box)]->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(window->TxtB[std::size_t(box)], &out);
    }

    QStringList texts(const MessageBoxRecorder& boxes) {
        QStringList list;
        for (const auto& b : boxes.boxes)
            list << b.text;
        return list;
    }

    FrmProject* window = nullptr;
    Cls_ProjectControler* projects = nullptr;
};

TEST_F(ProjectWindowTest, TakeOverDeleteRenumberEditSaveAndReopen) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    EXPECT_EQ(window->Tf_Project->text(), "Kühlhaus");
    EXPECT_EQ(window->tf_angnummer->text(), "4711");
    EXPECT_EQ(positions(), QStringList({"10", "20"}));
    // Each copy has its own accessory lines under its own number.
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(10), "A-1");
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(20), "A-1");
    EXPECT_EQ(cell(20, "Varianten").toString(), "Grundgerät\nAbtauung");
    EXPECT_EQ(cell(20, "ProKo").toString(), "550,00"); // unit 500 + accessory 50
    EXPECT_EQ(cell(20, "Status").toInt(), 2);
    EXPECT_EQ(window->Lbl_NPos->text(), " 2");
    EXPECT_EQ(window->Lbl_Brutto->text(), "2.400,00");
    EXPECT_FALSE(window->isUnveraendert());

    // Deleting a never-saved position lists nothing for the database.
    // A locked column sends the cursor to the variants column.
    window->DataGrid1->setCurrentIndex(gridIndex(10, 2));
    EXPECT_EQ(window->DataGrid1->currentIndex().column(), 3);
    trigger("mnuItemDelPos");
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(3627).arg("10", "LKR 40")));
    boxes.boxes.clear();
    EXPECT_EQ(positions(), QStringList({"20"}));
    EXPECT_TRUE(window->GeloeschtePositionen().isEmpty());
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(10), "");
    EXPECT_EQ(window->Lbl_NPos->text(), " 1");

    trigger("mnuItemSaveProject");
    EXPECT_TRUE(window->isUnveraendert());
    EXPECT_EQ(cell(20, "Status").toInt(), 0);
    const int id = window->project()->projectID;
    EXPECT_EQ(
        projectValue(QString("SELECT count(*) FROM projektdetail WHERE projectid = %1").arg(id)).toInt(), 1);

    // Renumbering a stored position: the old number goes on the removal list, the lines move.
    ASSERT_TRUE(edit(20, 0, 25));
    EXPECT_EQ(positions(), QStringList({"25"}));
    EXPECT_EQ(cell(25, "Status").toInt(), 2);
    EXPECT_EQ(window->GeloeschtePositionen(), QVector<int32_t>({20}));
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(25), "A-1");
    EXPECT_FALSE(window->isUnveraendert());

    // Quantity 2 takes the second tier; the sums band follows.
    ASSERT_TRUE(edit(25, 6, 2));
    EXPECT_EQ(cell(25, "BruttoGesamt").toString(), "2400,00");
    EXPECT_EQ(cell(25, "ProKo").toString(), "1060,00"); // 2 × 480 + 2 × 50
    EXPECT_EQ(cell(25, "DB").toString(), "56");
    EXPECT_EQ(window->Lbl_NPos->text(), " 2");
    EXPECT_EQ(window->Lbl_Brutto->text(), "2.400,00");
    ASSERT_TRUE(edit(25, 8, QStringLiteral("10")));
    EXPECT_EQ(cell(25, "Rabatt").toString(), "10,00");
    EXPECT_EQ(cell(25, "Netto").toString(), "2160,00");
    EXPECT_EQ(window->Lbl_Netto->text(), "2.160,00");
    EXPECT_EQ(window->Lbl_DB->text(), "51"); // (2160 − 1060) / 2160

    trigger("mnuItemSaveProject");
    EXPECT_TRUE(window->GeloeschtePositionen().isEmpty());
    ASSERT_TRUE(projects->LoadProject(id));
    EXPECT_EQ(window->Tf_Project->text(), "Kühlhaus");
    EXPECT_EQ(positions(), QStringList({"25"}));
    EXPECT_EQ(cell(25, "Stueckzahl").toInt(), 2);
    EXPECT_EQ(cell(25, "Netto").toString(), "2160,00");
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(25), "A-1");
    EXPECT_EQ(window->Lbl_Netto->text(), "2.160,00");
    EXPECT_TRUE(window->isUnveraendert());
    EXPECT_TRUE(texts(boxes).isEmpty()) << texts(boxes).join('|').toStdString();
}

TEST_F(ProjectWindowTest, RefusedPositionCommandsAndEdits) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int textId;
    };
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    const Case empty[] = {
        {"insert without a handed-over unit", [this] { trigger("mnuItemInsertSel"); }, 1967},
        {"delete with no current row", [this] { trigger("mnuItemDelPos"); }, 1926},
    };
    for (const Case& c : empty) {
        boxes.boxes.clear();
        c.act();
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(int16_t(c.textId)))) << c.name;
        EXPECT_EQ(positions(), QStringList()) << c.name;
    }
    controller.setPosition(dxUnit());
    trigger("mnuItemInsertSel");
    boxes.boxes.clear();
    window->DataGrid1->setCurrentIndex(gridIndex(10, 2));
    trigger("mnuItemDelPos");
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(1925)));
    EXPECT_EQ(positions(), QStringList({"10"}));
    trigger("mnuItemInsertSel");

    const struct {
        const char* name;
        int column;
        QVariant value;
        int textId;
        const char* fieldName;
        QString expected;
    } edits[] = {
        {"renumber to 0", 0, 0, 1964, "Position", "20"},
        {"renumber to a number in use", 0, 10, 1220, "Position", "20"},
        {"discount as letters", 8, QStringLiteral("zehn"), 1965, "Rabatt", "0,00"},
        {"position beyond 16 bits", 0, 40000, 1220, "Position", "20"},
        {"quantity beyond 16 bits", 6, 70000, 3980, "Stueckzahl", "1"},
        {"negative quantity", 6, -3, 3980, "Stueckzahl", "1"},
    };
    for (const auto& e : edits) {
        boxes.boxes.clear();
        ASSERT_TRUE(edit(20, e.column, e.value)) << e.name;
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(int16_t(e.textId)))) << e.name;
        EXPECT_EQ(cell(20, e.fieldName).toString(), e.expected) << e.name;
        EXPECT_EQ(positions(), QStringList({"10", "20"})) << e.name;
    }
    EXPECT_EQ(cell(20, "Netto").toString(), "1200,00"); // net = gross after the refused discount
    EXPECT_EQ(cell(20, "BruttoGesamt").toString(), "1200,00");
}

TEST_F(ProjectWindowTest, QuantityEditTakesTheTierOfTheQuantity) {
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    controller.setPosition(dxUnit());
    trigger("mnuItemInsertSel");
    const struct {
        int quantity;
        const char* cost;
        const char* flag;
    } cases[] = {
        {1, "550,00", ""}, {2, "1060,00", ""}, {4, "2000,00", ""}, {5, "2250,00", ""}, {12, "5400,00", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(edit(10, 6, c.quantity));
        EXPECT_EQ(cell(10, "ProKo").toString(), c.cost) << c.quantity;
        EXPECT_EQ(cell(10, "ProkoNull").toString(), c.flag) << c.quantity;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A unit whose variants carry cost figures for some quantities only: a quantity edit marks the
// position when the figure of its own tier is missing, and only then.
TEST_F(ProjectWindowTest, QuantityEditMarksAMissingVariantCostFigureOfItsTier) {
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    auto unit = dxUnit();
    unit->bhat_VAR_Proko = true;
    unit->bhat_VAR_Proko1 = false;
    unit->bhat_VAR_Proko2 = true;
    unit->bhat_VAR_Proko3 = false;
    unit->bhat_VAR_Proko5 = true;
    controller.setPosition(unit);
    trigger("mnuItemInsertSel");
    EXPECT_EQ(cell(10, "ProkoNull").toString(), "X"); // one piece: no figure for LG1
    const struct {
        int quantity;
        const char* flag;
    } cases[] = {
        {2, ""}, {3, "X"}, {4, "X"}, {5, ""}, {12, ""}, {1, "X"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(edit(10, 6, c.quantity));
        EXPECT_EQ(cell(10, "ProkoNull").toString(), c.flag) << c.quantity;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(ProjectWindowTest, InsertedDiscountFollowsTheDiscountFactor) {
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    controller.Envirement().setRabattFaktor(QStringLiteral("0,8"));
    controller.setPosition(dxUnit());
    trigger("mnuItemInsertSel");
    EXPECT_EQ(cell(10, "Rabatt").toString(), "20,00");
    EXPECT_EQ(cell(10, "Netto").toString(), "960,00");
}

TEST_F(ProjectWindowTest, ManualPosition) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemManEingabe");
    EXPECT_TRUE(window->FrameProject->isVisible());
    EXPECT_FALSE(window->DataGrid1->isVisible());
    EXPECT_EQ(window->TxtB[0]->text(), "30");

    window->TxtB[2]->setText(QStringLiteral("Sondergerät"));
    window->TxtB3->setPlainText(QStringLiteral("Rahmen\r\nKonsole"));
    typeIntoBox(4, "100");
    typeIntoBox(5, "3");
    typeIntoBox(7, "10");
    typeIntoBox(10, "150");
    EXPECT_EQ(window->TxtB[6]->text(), "300,00");
    EXPECT_EQ(window->TxtB[8]->text(), "270,00");
    EXPECT_EQ(window->TxtB[9]->text(), "44,44");
    QTest::mouseClick(window->Cmd_Save, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(texts(boxes).isEmpty()) << texts(boxes).join('|').toStdString();
    EXPECT_FALSE(window->FrameProject->isVisible());
    EXPECT_EQ(positions(), QStringList({"10", "20", "30"}));
    EXPECT_EQ(cell(30, "BruttoGesamt").toString(), "300,00");
    EXPECT_EQ(cell(30, "Netto").toString(), "270,00");
    EXPECT_EQ(cell(30, "ProKo").toString(), "150,00");
    EXPECT_EQ(cell(30, "DB").toString(), "44");
    EXPECT_EQ(cell(30, "ProKo_LG1").toString(), "50,00");
    EXPECT_EQ(cell(30, "Varianten").toString(), "Grundgerät\nRahmen\nKonsole");
    EXPECT_TRUE(cell(30, "Manuell").toBool());
    EXPECT_EQ(window->accessoryLines()->GetStringVariant(30), "Rahmen\nKonsole");
    // The line typed by hand keeps its placeholder for the database and shows no article number.
    EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(30), "");
    RecordSet lines = window->accessoryLines()->RsZ.clone();
    lines.setFilter(QStringLiteral("Position = 30"));
    EXPECT_EQ(lines.value("artikelnr").toString(), "<artikelNr>");
    EXPECT_EQ(cell(30, "ArtikelNr").toString(), "");
    EXPECT_EQ(cell(30, "Produktlinie").toString(), "");
}

TEST_F(ProjectWindowTest, ManualEntryRefusesQuantitiesBelowOneAndNumbersInUse) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemManEingabe");
    window->TxtB[2]->setText(QStringLiteral("Sondergerät"));
    typeIntoBox(4, "100");
    typeIntoBox(10, "150");

    // No pieces would make the cost per piece a division by zero.
    for (const char* quantity : {"0", "-2", "0,4", "0,5", "32768", "40000"}) {
        boxes.boxes.clear();
        typeIntoBox(5, quantity);
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(3980))) << quantity;
        EXPECT_EQ(window->TxtB[5]->text(), "1") << quantity;
    }
    // The limits themselves are taken (a half rounds to the even number): the gross amount
    // is the quantity times 100.
    const struct {
        const char* quantity;
        const char* gross;
    } taken[] = {{"1", "100,00"}, {"32767", "3276700,00"}, {"1,5", "200,00"}};
    for (const auto& t : taken) {
        boxes.boxes.clear();
        typeIntoBox(5, t.quantity);
        EXPECT_TRUE(texts(boxes).isEmpty()) << t.quantity << texts(boxes).join('|').toStdString();
        EXPECT_EQ(window->TxtB[6]->text(), t.gross) << t.quantity;
    }

    // A number in use would share its accessory lines with the other position.
    for (const char* number : {"10", "20", "0", "abc", "12,5"}) {
        boxes.boxes.clear();
        window->TxtB[0]->setText(QLatin1String(number));
        QTest::mouseClick(window->Cmd_Save, Qt::LeftButton);
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(1220))) << number;
        EXPECT_TRUE(window->FrameProject->isVisible()) << number;
        EXPECT_EQ(positions(), QStringList({"10", "20"})) << number;
    }
    boxes.boxes.clear();
    window->TxtB[0]->setText(QStringLiteral("15"));
    window->TxtB[2]->setText(QStringLiteral("  "));
    QTest::mouseClick(window->Cmd_Save, Qt::LeftButton);
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(1219)));
    EXPECT_EQ(positions(), QStringList({"10", "20"}));
}

TEST_F(ProjectWindowTest, UnloadProtocol) {
    struct Case {
        const char* name;
        int answer;
        bool stays;
        bool saved;
    };
    const Case cases[] = {
        {"cancel keeps the window", frimo::kMsgCancel, true, false},
        {"no leaves without saving", frimo::kMsgNo, false, false},
        {"yes saves and leaves", frimo::kMsgYes, false, true},
    };
    for (const Case& c : cases) {
        project("DELETE FROM projektdetail");
        MessageBoxRecorder boxes;
        newProjectWithTwoUnits();
        const int id = window->project()->projectID;
        boxes.answerWith(c.answer);
        projects->closeProjectManagement();
        EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(2089))) << c.name;
        EXPECT_EQ(window->isVisible(), c.stays) << c.name;
        EXPECT_EQ(
            projectValue(QString("SELECT count(*) FROM projektdetail WHERE projectid = %1").arg(id)).toInt(),
            c.saved ? 2 : 0)
            << c.name;
        EXPECT_TRUE(window->isLoaded()) << c.name;
        if (c.stays) {
            EXPECT_TRUE(window->getUnloadCancel()) << c.name;
        }
        window->setUnloadCancel(false);
        boxes.answerWith(frimo::kMsgNo);
        window->unload();
    }
}

TEST_F(ProjectWindowTest, ChangesThatMustNotBeLostAsk) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    ASSERT_TRUE(window->isUnveraendert());

    // Closing during work only hides the window; nothing is asked.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(texts(boxes).isEmpty());
    window->show();

    // A quantity edit is a change: leaving asks.
    ASSERT_TRUE(edit(10, 6, 3));
    EXPECT_FALSE(window->isUnveraendert());
    boxes.answerWith(frimo::kMsgCancel);
    projects->closeProjectManagement();
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(2089)));
    EXPECT_TRUE(window->isVisible());

    // Opening another project asks too; Cancel keeps the open one with its change.
    boxes.boxes.clear();
    boxes.answerWith(frimo::kMsgCancel);
    // Should the picker open, it is closed again rather than waiting for a user.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    trigger("mnuItemOpenProject");
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(2089)));
    EXPECT_EQ(cell(10, "Stueckzahl").toInt(), 3);

    // So does a new project.
    boxes.boxes.clear();
    boxes.answerWith(frimo::kMsgCancel);
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    trigger("mnuItemNewproject");
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(2089)));
    EXPECT_EQ(window->Tf_Project->text(), "Kühlhaus");
    EXPECT_EQ(cell(10, "Stueckzahl").toInt(), 3);

    // A save the database refuses keeps the window and the changes.
    boxes.boxes.clear();
    project("DROP TABLE projektdetail");
    boxes.answerWith(frimo::kMsgYes);
    window->setUnloadCancel(false);
    projects->closeProjectManagement();
    ASSERT_GE(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(2089));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getUnloadCancel());
    EXPECT_FALSE(window->isUnveraendert());
    EXPECT_EQ(cell(10, "Status").toInt(), 1);
}

TEST_F(ProjectWindowTest, RoleDecidesCaptionColumnsAndSums) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    const struct {
        int16_t role;
        const char* header;
        bool costColumns;
        int lastColumn;
    } cases[] = {
        {Cls_Definitions::I_RollKunde, "Projektzusammenstellung", false, 9},
        {Cls_Definitions::I_RollIntern, "DB-Aufstellung (nur für internen Gebrauch)", true, 14},
    };
    for (const auto& c : cases) {
        projects->ShowProjectView(c.role);
        EXPECT_EQ(window->LblHeader->text(), c.header);
        EXPECT_TRUE(window->windowTitle().contains(
            c.role == Cls_Definitions::I_RollIntern ? "DB-Aufstellung" : "Projektzusammenstellung"));
        for (int column : {13, 14, 15})
            EXPECT_EQ(window->DataGrid1->isColumnHidden(column), !c.costColumns) << column;
        for (int column : {10, 11, 12, 16, 27})
            EXPECT_TRUE(window->DataGrid1->isColumnHidden(column)) << column;
        EXPECT_EQ(window->Lbl_DB->isVisible(), c.costColumns);
        EXPECT_EQ(window->Lbl_Proko->isVisible(), c.costColumns);
        EXPECT_GT(window->DataGrid1->columnWidth(c.lastColumn), 0);
        // Laid out again and again, the variants list keeps its two columns.
        EXPECT_EQ(window->lstVar->columnCount(), 2);
    }
}

TEST_F(ProjectWindowTest, ExpandCollapseAndVariantsList) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemExpandPos");
    EXPECT_EQ(window->rowHeightTwips(), 450); // new project: one further line
    window->project()->Maxlines = 3;
    trigger("mnuItemExpandPos");
    EXPECT_EQ(window->rowHeightTwips(), 900);
    EXPECT_EQ(window->DataGrid1->verticalHeader()->defaultSectionSize(),
              frimo::twipsToPixelsY(900, window->DataGrid1));
    trigger("mnuItemCollapsePos");
    EXPECT_EQ(window->rowHeightTwips(), 225);

    // The right button over the grid opens the edit menu there.
    auto* editMenu = window->findChild<QMenu*>("mnuEdit");
    ASSERT_NE(editMenu, nullptr);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 window->DataGrid1->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->DataGrid1->viewport(), &rightClick);
    EXPECT_TRUE(editMenu->isVisible());
    editMenu->hide();

    const QModelIndex variants = gridIndex(20, 3);
    QTest::mouseClick(window->DataGrid1->viewport(), Qt::LeftButton, {},
                      window->DataGrid1->visualRect(variants).center());
    ASSERT_TRUE(window->lstVar->isVisible());
    ASSERT_EQ(window->lstVar->topLevelItemCount(), 2);
    EXPECT_EQ(window->lstVar->topLevelItem(0)->text(0), "Grundgerät");
    EXPECT_EQ(window->lstVar->topLevelItem(0)->text(1), "1000,00");
    EXPECT_EQ(window->lstVar->topLevelItem(1)->text(0), "Abtauung");
    EXPECT_EQ(window->lstVar->topLevelItem(1)->text(1), "200,00");
    trigger("PrintProject"); // any toolbar button hides the list
    EXPECT_FALSE(window->lstVar->isVisible());
}

TEST_F(ProjectWindowTest, SaveAndPrintWantAProject) {
    MessageBoxRecorder boxes;
    window->show();
    for (const char* command : {"mnuItemSaveProject", "PrintProject"}) {
        boxes.boxes.clear();
        window->action(QLatin1String(command))->setEnabled(true);
        trigger(command);
        ASSERT_EQ(texts(boxes), QStringList(controller.LoadString(1927))) << command;
        EXPECT_TRUE(boxes.boxes[0].caption.endsWith(" - Speichern von Projekten")) << command;
    }
    // Before a project is open only the design items are enabled.
    window->unload();
    window->setUnloadCancel(false);
    window->unload();
    window->show();
    EXPECT_FALSE(window->action("mnuItemSaveProject")->isEnabled());
    EXPECT_TRUE(window->action("mnuItemNewproject")->isEnabled());
    EXPECT_FALSE(window->action("umnuArtListe")->isVisible());
}

TEST_F(ProjectWindowTest, CurrencyChangeConvertsTheOpenProject) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    controller.SetPreisEinstItems(QStringLiteral("CHF"), QStringLiteral("2"));
    controller.Envirement().setWaehrung(QStringLiteral("CHF"));
    projects->StartPreisUmstellung(1.0);
    EXPECT_EQ(cell(10, "BruttoStueck").toString(), "2400,00");
    EXPECT_EQ(window->Lbl_Brutto->text(), "4.800,00");
    EXPECT_EQ(window->LblSum->text(), "Summe [CHF]:");
    EXPECT_TRUE(window->Lbl_Pr[4]->text().endsWith("[CHF]"));
    EXPECT_TRUE(window->DataGrid1->model()->headerData(5, Qt::Horizontal).toString().endsWith("[CHF]"));
    EXPECT_EQ(window->lstVar->columnCount(), 2);
}

TEST_F(ProjectWindowTest, DeleteLeavesNoProjectAndExportWritesTheSums) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");

    const QString file = path("export.csv");
    QString offered;
    window->chooseCsvFile = [&](const QString& folder) {
        offered = folder;
        return file;
    };
    trigger("mnuItemExport");
    EXPECT_EQ(offered, controller.Envirement().UserPathProject);
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(csv.readAll()).contains("2400,00")) << file.toStdString();

    const int id = window->project()->projectID;
    boxes.answerWith(frimo::kMsgYes); // the controller's question before deleting
    trigger("mnuItemDelProject");
    EXPECT_EQ(projectValue(QString("SELECT count(*) FROM projekte WHERE id = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(window->Tf_Project->text(), "");
    EXPECT_EQ(positions(), QStringList());
    EXPECT_FALSE(window->DataGrid1->isEnabled());
    EXPECT_FALSE(window->action("mnuItemSaveProject")->isEnabled());
    ASSERT_TRUE(window->action("mnuItemPrintProject")->isEnabled());
    boxes.boxes.clear();
    trigger("mnuItemPrintProject");
    EXPECT_EQ(texts(boxes), QStringList(controller.LoadString(1927)));
}

TEST_F(ProjectWindowTest, SaveAsTakesTheChangesIntoTheCopy) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    const int source = window->project()->projectID;
    ASSERT_TRUE(edit(20, 6, 4));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FrmNewProject*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialog->Tf_Project->setText(QStringLiteral("Kühlhaus Kopie"));
        QTest::mouseClick(dialog->BtnCreate, Qt::LeftButton);
    });
    trigger("mnuItemSaveAsProject");
    const int copy = window->project()->projectID;
    ASSERT_NE(copy, source);
    EXPECT_EQ(window->Tf_Project->text(), "Kühlhaus Kopie");
    EXPECT_TRUE(window->isUnveraendert());
    const QString quantity("SELECT anz FROM projektdetail WHERE projectid = %1 AND pos = 20");
    EXPECT_EQ(projectValue(quantity.arg(copy)).toInt(), 4);
    EXPECT_EQ(projectValue(quantity.arg(source)).toInt(), 1);
}

// Two copies add a unit under the same number; this one is moved to the next free number and
// saves again. Its window then shows the project as stored: the other copy's position, the
// file's total, the printed list with every position; it says what the other copy saved, and
// the cursor stays on the user's row.
TEST_F(ProjectWindowTest, AfterASaveThatMetAnotherCopyTheWindowShowsTheProjectAsStored) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    const int id = window->project()->projectID;
    {
        // The other copy, on the same file: it adds a dry cooler as position 30 and saves.
        Cls_DAO_Projectdata other(&controller);
        LoadedProject copy = other.LoadProject(id, 1.0);
        ASSERT_TRUE(copy.data);
        copy.data->setWaehrungsFaktor(1.0);
        copy.dataZubehor->addItem(30, "Z-30", "Zweistufige Ventilatoren", "220,00", "", "", "", "", false, "",
                                  "", false);
        bool prokoNull = false;
        copy.data->addItem(30, "", "GQV 2-02D", copy.dataZubehor->GetStringVariant(30), 5480.0, 1, "0",
                           Cls_ProjectDefinitions().I_ADDED, copy.dataZubehor->GetStringPreise(30), "5480,00",
                           "", "", "", "", "", false, 0, false, prokoNull, false, false, false, false, false);
        ASSERT_TRUE(other.updateProjectData(*copy.data, *copy.dataZubehor, {}));
    }
    controller.setPosition(dxUnit());
    trigger("mnuItemInsertSel");
    EXPECT_EQ(positions(), QStringList({"10", "20", "30"}));
    boxes.boxes.clear();
    trigger("mnuItemSaveProject");
    EXPECT_EQ(texts(boxes),
              QStringList(controller.LoadString(Cls_DAO_Projectdata::I_MsgPositionsnummerVergeben)
                              .arg("Kühlhaus", "30", "40")));
    window->DataGrid1->setCurrentIndex(gridIndex(20, 6));
    boxes.boxes.clear();
    trigger("SaveProject"); // the toolbar's save, this time

    EXPECT_EQ(positions(), QStringList({"10", "20", "30", "40"}));
    EXPECT_EQ(cell(30, "Geraetetyp").toString(), "GQV 2-02D");
    EXPECT_EQ(cell(30, "Varianten").toString(), "Grundgerät\nZweistufige Ventilatoren");
    EXPECT_EQ(cell(40, "Geraetetyp").toString(), "LKR 40");
    const double stored =
        projectValue(
            QString("SELECT sum(stueckbrutto * anz) FROM projektdetail WHERE projectid = %1").arg(id))
            .toDouble();
    EXPECT_DOUBLE_EQ(stored, 3 * 1200 + 5480);
    EXPECT_EQ(window->Lbl_Brutto->text(), "9.080,00");
    EXPECT_EQ(window->Lbl_NPos->text(), " 4");
    EXPECT_EQ(
        texts(boxes),
        QStringList(controller.LoadString(Cls_ProjectControler::I_MsgGespeichertMitAnderen).arg("Kühlhaus") +
                    QString::fromUtf8("\n\u2022 ") +
                    controller.LoadString(Cls_ProjectControler::I_ZeileAndereNeu).arg("30")));
    EXPECT_TRUE(window->isUnveraendert());
    // The user's place: the row and column the cursor stood on.
    ASSERT_TRUE(window->DataGrid1->currentIndex().isValid());
    EXPECT_EQ(window->DataGrid1->model()->index(window->DataGrid1->currentIndex().row(), 0).data().toInt(),
              20);
    EXPECT_EQ(window->DataGrid1->currentIndex().column(), 6);

    QStringList listed;
    frimo::projectReportsFactory() = [&listed] { return std::make_unique<ListedReports>(listed); };
    trigger("mnuItemPrintProject");
    frimo::projectReportsFactory() = nullptr;
    EXPECT_EQ(listed, QStringList({"10", "20", "30", "40", "9080.00"}));
}

// Another copy deletes the open project: the save is refused and names "Save project as", and
// Exit with "Yes, save" leads there at once; the window's positions, with their accessory
// lines, prices, discounts and quantities as shown, become the new project and the window
// closes.
TEST_F(ProjectWindowTest, AProjectAnotherCopyDeletedIsKeptAsANewProjectAlsoOnExit) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    const int id = window->project()->projectID;
    ASSERT_TRUE(edit(20, 6, 3));
    ASSERT_TRUE(edit(10, 8, QStringLiteral("12,5")));
    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(id));
    const auto shown = [](const RecordSet& items) {
        QStringList rows;
        RecordSet walk = items.clone();
        walk.setSort(QStringLiteral("Position"));
        for (walk.moveFirst(); !walk.eof(); walk.moveNext()) {
            QStringList values;
            for (int f = 0; f < walk.fieldCount(); ++f)
                if (walk.field(f).name != "Status")
                    values << walk.field(f).name + '=' + walk.value(f).toString();
            rows << values.join(' ');
        }
        return rows;
    };
    const QStringList before = shown(window->project()->Items);
    const QString gross = window->Lbl_Brutto->text();
    const QString net = window->Lbl_Netto->text();

    boxes.boxes.clear();
    trigger("mnuItemSaveProject");
    EXPECT_EQ(texts(boxes),
              QStringList(controller.LoadString(Cls_DAO_Projectdata::I_MsgProjektGeloescht).arg("Kühlhaus") +
                          ' ' + controller.LoadString(Cls_DAO_Projectdata::I_HinweisSpeichernUnter)));
    EXPECT_FALSE(window->isUnveraendert());

    // The program ends: "save the changes?" Yes, the refusal, then "Save project as" at once.
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<FrmNewProject*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        offered = dialog->Tf_Project->text();
        dialog->Tf_Project->setText(QStringLiteral("Kühlhaus (gerettet)"));
        QTest::mouseClick(dialog->BtnCreate, Qt::LeftButton);
    });
    boxes.boxes.clear();
    boxes.answerWith(frimo::kMsgYes);
    projects->closeProjectManagement();
    EXPECT_EQ(offered, "Kühlhaus");
    ASSERT_EQ(boxes.boxes.size(), 3) << texts(boxes).join("\n").toStdString();
    EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(2089));
    EXPECT_EQ(boxes.boxes[2].text, controller.LoadString(Cls_DAO_Projectdata::I_MsgKopieAusFenster)
                                       .arg("Kühlhaus", "Kühlhaus (gerettet)"));
    EXPECT_FALSE(window->isVisible()) << "saved, the window closes";
    const int copy = projectValue("SELECT id FROM projekte WHERE name = 'Kühlhaus (gerettet)'").toInt();
    ASSERT_GT(copy, id);
    EXPECT_EQ(window->project()->projectID, copy);
    // Stored as the window showed it: read back, every field of every position, and the sums.
    EXPECT_EQ(shown(window->project()->Items), before);
    LoadedProject stored = Cls_DAO_Projectdata(&controller).LoadProject(copy, 1.0);
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(shown(stored.data->Items), before);
    EXPECT_EQ(window->Lbl_Brutto->text(), gross);
    EXPECT_EQ(window->Lbl_Netto->text(), net);
    EXPECT_EQ(
        projectValue(QString("SELECT group_concat(pos || ':' || artikelnr || ':' || artikelbez, ' ') FROM "
                             "(SELECT * FROM projektdetailsuppl WHERE projectid = %1 ORDER BY pos)")
                         .arg(copy))
            .toString(),
        "10:A-1:Abtauung 20:A-1:Abtauung");
}

TEST_F(ProjectWindowTest, DeletedStoredPositionLeavesTheDatabaseAtTheNextSave) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    const int id = window->project()->projectID;
    window->DataGrid1->setCurrentIndex(gridIndex(10, 3));
    trigger("DelPosition");
    EXPECT_EQ(window->GeloeschtePositionen(), QVector<int32_t>({10}));
    EXPECT_FALSE(window->isUnveraendert());
    trigger("SaveProject");
    EXPECT_TRUE(window->GeloeschtePositionen().isEmpty());
    EXPECT_EQ(
        projectValue(QString("SELECT group_concat(pos) FROM projektdetail WHERE projectid = %1").arg(id))
            .toString(),
        "20");
    EXPECT_EQ(
        projectValue(QString("SELECT count(*) FROM projektdetailsuppl WHERE projectid = %1").arg(id)).toInt(),
        1);
}

// "Take over in project": a variants dialog hands the unit over (setPosition) and shows the
// project (justShowProject); the unit lands in the open project. Without one the user creates
// or opens a project first; a Cancel anywhere adds nothing and loses nothing.
TEST_F(ProjectWindowTest, TakingAUnitOverAddsItToTheOpenProjectOrAsksForOne) {
    project("INSERT INTO projekte VALUES (7, 'Halle 7', 'Frost AG', 'A-7')");
    struct Case {
        const char* name;
        bool projectOpen;     // a project is open (the window hidden behind the selection)
        int answer;           // to "no project is open": Yes new, No open, Cancel; 0 not asked
        bool dialogConfirmed; // the new-project or open-project dialog is confirmed
        const char* project;  // the project shown afterwards; "" none
        bool added;
    };
    const Case cases[] = {
        {"a project is open", true, 0, false, "Kühlhaus", true},
        {"none open: a new one is created", false, frimo::kMsgYes, true, "Neubau", true},
        {"none open: a saved one is opened", false, frimo::kMsgNo, true, "Halle 7", true},
        {"none open: the question is cancelled", false, frimo::kMsgCancel, false, "", false},
        {"none open: the new-project dialog is cancelled", false, frimo::kMsgYes, false, "", false},
        {"none open: the open-project dialog is cancelled", false, frimo::kMsgNo, false, "", false},
    };
    for (const Case& c : cases) {
        MessageBoxRecorder boxes;
        // A window without a project, as after the start.
        boxes.answerWith(frimo::kMsgNo); // unsaved changes of the case before are not saved
        window->setUnloadCancel(false);
        window->unload();
        project("DELETE FROM projekte WHERE id <> 7");
        if (c.projectOpen) {
            projects->RegisterNewProject(QStringLiteral("Kühlhaus"), QStringLiteral("Meier"),
                                         QStringLiteral("1"));
            projects->ReturnToControler();
        }
        boxes.boxes.clear();
        if (c.answer != 0) boxes.answerWith(c.answer);
        QTimer::singleShot(0, [&c] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<FrmNewProject*>(modal)) {
                dialog->Tf_Project->setText(QStringLiteral("Neubau"));
                dialog->Tf_Customer->setText(QStringLiteral("Eis KG"));
                QTest::mouseClick(c.dialogConfirmed ? dialog->BtnCreate : dialog->BtnBreak, Qt::LeftButton);
            } else if (auto* dialog = qobject_cast<FrmLoadProject*>(modal)) {
                QTest::mouseClick(c.dialogConfirmed ? dialog->BtnOpen : dialog->BtnBreak, Qt::LeftButton);
            } else if (modal != nullptr) {
                modal->close();
            }
        });
        // As the variants dialogs do it.
        controller.setPosition(dxUnit());
        controller.justShowProject();
        QCoreApplication::processEvents();

        if (c.answer != 0) {
            ASSERT_FALSE(boxes.boxes.isEmpty()) << c.name;
            EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(3626)) << c.name;
            EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleYesNoCancel + frimo::kStyleQuestion) << c.name;
            EXPECT_TRUE(boxes.boxes[0].caption.endsWith(" - Einfügen von Positionen")) << c.name;
        } else {
            EXPECT_TRUE(texts(boxes).isEmpty()) << c.name << ": " << texts(boxes).join('|').toStdString();
        }
        EXPECT_EQ(window->isVisible(), c.added) << c.name;
        EXPECT_EQ(window->hasProject(), c.added) << c.name;
        if (c.added) {
            EXPECT_EQ(window->Tf_Project->text(), QString::fromUtf8(c.project)) << c.name;
            EXPECT_EQ(positions(), QStringList({"10"})) << c.name;
            EXPECT_EQ(cell(10, "Geraetetyp").toString(), "LKR 40") << c.name;
            EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(10), "A-1") << c.name;
            EXPECT_FALSE(window->isUnveraendert()) << c.name;
        }
        // Nothing is lost: the unit stays for Edit > Insert position, and showing the project
        // again adds no second copy.
        EXPECT_TRUE(projects->IsItemCached) << c.name;
        controller.justShowProject();
        EXPECT_EQ(positions().size(), c.added ? 1 : 0) << c.name;
        if (!c.added) {
            projects->RegisterNewProject(QStringLiteral("Später"), QStringLiteral("K"), QStringLiteral("2"));
            trigger("mnuItemInsertSel");
            EXPECT_EQ(positions(), QStringList({"10"})) << c.name;
            EXPECT_EQ(cell(10, "Geraetetyp").toString(), "LKR 40") << c.name;
        }
    }
}

// The unit's catalogue identity: the dialogs build the position anew; its article number and
// product line come from the row it was chosen in, or from the catalogue by the designation.
TEST_F(ProjectWindowTest, TheGridShowsTheUnitsArticleNumberAndProductLine) {
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    struct Case {
        const char* name;
        const char* rowTyp;     // the chosen row's unit
        const char* rowArticle; // its article number as positionFromRow found it
        int16_t rowLine;
        const char* article; // shown in the grid
        const char* line;
    };
    const Case cases[] = {
        {"a brine unit under its circuit variant", "LKR 40", "2040720-SV04", Cls_Definitions::I_LKS,
         "2040720-SV04", "Sole-Luftkühler"},
        {"the same type in the DX line", "LKR 40", "2040720", Cls_Definitions::I_LKR, "2040720",
         "DX-Luftkühler"},
        {"the dialog went on to another unit: the catalogue by the designation", "QX 1-01A", "2010110",
         Cls_Definitions::I_LKR, "2040720", "DX-Luftkühler"},
        {"a dry cooler", "LKR 40", "6010110", Cls_Definitions::I_RKL, "6010110", "Rückkühler"},
    };
    int position = 0;
    for (const Case& c : cases) {
        auto row = std::make_shared<Cls_ProjectPos>(&controller);
        row->TypName = QString::fromUtf8(c.rowTyp);
        row->ArtikelNr = QString::fromUtf8(c.rowArticle);
        row->Produktlinie = c.rowLine;
        controller.setBenutzerPosition(row);
        controller.setPosition(dxUnit()); // "LKR 40", as a dialog builds it
        controller.justShowProject();
        position += 10;
        EXPECT_EQ(cell(position, "ArtikelNr").toString(), QString::fromUtf8(c.article)) << c.name;
        EXPECT_EQ(cell(position, "Produktlinie").toString(), QString::fromUtf8(c.line)) << c.name;
        EXPECT_EQ(cell(position, "Linie").toInt(), c.rowLine) << c.name;
    }
    EXPECT_TRUE(texts(boxes).isEmpty()) << texts(boxes).join('|').toStdString();
    // Shown beside the type, product line first, for both roles.
    for (int16_t role : {Cls_Definitions::I_RollKunde, Cls_Definitions::I_RollIntern}) {
        projects->ShowProjectView(role);
        QHeaderView* header = window->DataGrid1->horizontalHeader();
        EXPECT_FALSE(window->DataGrid1->isColumnHidden(Cls_ProjectViewAdapter::kProduktlinie)) << role;
        EXPECT_FALSE(window->DataGrid1->isColumnHidden(Cls_ProjectViewAdapter::kArtikelNr)) << role;
        EXPECT_TRUE(window->DataGrid1->isColumnHidden(30)) << role;
        EXPECT_EQ(header->visualIndex(Cls_ProjectViewAdapter::kProduktlinie), header->visualIndex(2) + 1)
            << role;
        EXPECT_EQ(header->visualIndex(Cls_ProjectViewAdapter::kArtikelNr), header->visualIndex(2) + 2)
            << role;
        EXPECT_EQ(header->visualIndex(3), header->visualIndex(2) + 3) << role;
    }
    EXPECT_EQ(
        window->DataGrid1->model()->headerData(Cls_ProjectViewAdapter::kArtikelNr, Qt::Horizontal).toString(),
        "Artikel-Nr.");
    // Saved and opened again, the grid shows the same.
    trigger("mnuItemSaveProject");
    ASSERT_TRUE(projects->LoadProject(window->project()->projectID));
    EXPECT_EQ(cell(10, "ArtikelNr").toString(), "2040720-SV04");
    EXPECT_EQ(cell(20, "Produktlinie").toString(), "DX-Luftkühler");
    EXPECT_EQ(cell(40, "Produktlinie").toString(), "Rückkühler");
}

// Two positions of one type rated at different fan speeds: each keeps the operating point of the
// row it was chosen in, which the project list prints under the type, after save and reopening.
TEST_F(ProjectWindowTest, TwoPositionsOfOneTypeAtDifferentSpeedsAreToldApart) {
    MessageBoxRecorder boxes;
    projects->RegisterNewProject("P", "K", "1");
    window->show();
    const struct {
        std::optional<double> kW, rpm;
        const char* shown;
    } rows[] = {{8.99, 1380, "8,99\u00a0kW  1380\u00a0min-1"},
                {7.59, 1050, "7,59\u00a0kW  1050\u00a0min-1"},
                {{}, {}, ""}};
    for (const auto& r : rows) {
        auto row = std::make_shared<Cls_ProjectPos>(&controller);
        row->TypName = QStringLiteral("LKR 40");
        row->Leistung = r.kW;
        row->Drehzahl = r.rpm;
        controller.setBenutzerPosition(row);
        controller.setPosition(dxUnit()); // "LKR 40" without an operating point, as a dialog builds it
        controller.justShowProject();
    }
    const auto expectShown = [&](const char* when) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cell(10 * (k + 1), "Betriebspunkt").toString(), QString::fromUtf8(rows[k].shown))
                << when;
        EXPECT_EQ(cell(10, "Geraetetyp"), cell(20, "Geraetetyp")) << when;
    };
    expectShown("added");
    trigger("mnuItemSaveProject");
    EXPECT_DOUBLE_EQ(projectValue("SELECT drehzahl FROM projektdetail WHERE pos=20 AND projectid=" +
                                  QString::number(window->project()->projectID))
                         .toDouble(),
                     1050);
    ASSERT_TRUE(projects->LoadProject(window->project()->projectID));
    expectShown("reopened");
    EXPECT_TRUE(cell(30, "Leistung").isNull());
    EXPECT_TRUE(texts(boxes).isEmpty()) << texts(boxes).join('|').toStdString();
}

// The position of a chosen result row: its product line and the article under which the unit
// is ordered, as the unit's data sheet names it (a brine unit of the series 306, 312, 316 and
// 426 under a name with its circuit count).
TEST_F(ProjectWindowTest, TheChosenRowsPositionCarriesTheUnitsArticleAndLine) {
    const struct {
        const char* name;
        int16_t line;
        const char* typ;
        const char* variant; // the row's circuit variant
        double circuits;
        const char* article;
    } cases[] = {
        {"DX: the designation's article", Cls_Definitions::I_LKR, "QX 1-01A", "", 0, "2010110"},
        {"DX: not in the catalogue", Cls_Definitions::I_LKR, "QX 9-99Z", "", 0, ""},
        {"brine: the circuit variant", Cls_Definitions::I_LKS, "QX 1-01A", "2010110-S03", 3, "2010110-S03"},
        {"brine 312: the circuit count added", Cls_Definitions::I_LKS, "QX 1-01A", "3120121-S18", 18,
         "3120121-S18 V2.18"},
        {"brine 316: two digits", Cls_Definitions::I_LKS, "QX 1-01A", "3160110-SV04", 4,
         "3160110-SV04 V2.04"},
        {"brine 426: eight characters and the count", Cls_Definitions::I_LKS, "QX 1-01A", "4260101234", 6,
         "42601012-.V2.06"},
        {"brine without a variant: the designation's", Cls_Definitions::I_LKS, "QX 1-01A", "", 3, "2010110"},
        {"pump: the circuit variant as it is", Cls_Definitions::I_LKP, "QX 1-01A", "3120121-P02", 2,
         "3120121-P02"},
        {"dry cooler", Cls_Definitions::I_RKL, "GQV 2-01D", "", 0, "6010110"},
        {"condenser", Cls_Definitions::I_VFL, "GQV 2-01D", "", 0, "6010110"},
    };
    for (const auto& c : cases) {
        RecordSet rows;
        const RecordSet::FieldSpec fields[] = {{"typ", RecordSet::FieldType::Text},
                                               {"preis", RecordSet::FieldType::Double},
                                               {"X", RecordSet::FieldType::Double},
                                               {"SK_Var", RecordSet::FieldType::Text}};
        rows.appendFields(fields);
        rows.addNew();
        rows.setValue("typ", QString::fromUtf8(c.typ));
        rows.setValue("preis", 1000.0);
        rows.setValue("X", c.circuits);
        if (*c.variant != 0) rows.setValue("SK_Var", QString::fromUtf8(c.variant));
        RowWindow window(c.line, rows);
        window.AppControler = &controller;
        const std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(window);
        ASSERT_NE(pos, nullptr) << c.name;
        EXPECT_EQ(pos->Produktlinie, c.line) << c.name;
        EXPECT_EQ(pos->ArtikelNr, QString::fromUtf8(c.article)) << c.name;
    }
}

// The chosen row shows its price after the discount factor; the position carries the list price
// before it. Each cost tier and the stock cost come from their own columns of the row.
TEST_F(ProjectWindowTest, TheChosenRowsPositionCarriesTheListPriceAndEachCostTier) {
    controller.Envirement().setRabattFaktor(QStringLiteral("0,8"));
    RecordSet rows;
    const RecordSet::FieldSpec fields[] = {
        {"typ", RecordSet::FieldType::Text},        {"preis", RecordSet::FieldType::Double},
        {"Proko_LG1", RecordSet::FieldType::Text},  {"Proko_LG2", RecordSet::FieldType::Text},
        {"Proko_LG3", RecordSet::FieldType::Text},  {"Proko_LG5", RecordSet::FieldType::Text},
        {"Proko_Lager", RecordSet::FieldType::Text}};
    rows.appendFields(fields);
    rows.addNew();
    rows.setValue("typ", QStringLiteral("QX 1-01A"));
    rows.setValue("preis", 960.0);
    const std::pair<const char*, const char*> costs[] = {{"Proko_LG1", "410"},
                                                         {"Proko_LG2", "420"},
                                                         {"Proko_LG3", "430"},
                                                         {"Proko_LG5", "450"},
                                                         {"Proko_Lager", "400"}};
    for (const auto& [column, cost] : costs)
        rows.setValue(column, QLatin1String(cost));
    RowWindow window(Cls_Definitions::I_LKR, rows);
    window.AppControler = &controller;
    const std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(window);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->Brutto1Price, "1.200,00"); // 960 / 0.8
    EXPECT_EQ(pos->GeraetePreis, "1.200,00");
    EXPECT_EQ(pos->sProko_LG1, "410,00");
    EXPECT_EQ(pos->sProko_LG2, "420,00");
    EXPECT_EQ(pos->sProko_LG3, "430,00");
    EXPECT_EQ(pos->sProko_LG5, "450,00");
    EXPECT_EQ(pos->sProKo_LAGER, "400,00");
}

// Each cost tier's "variant cost missing" mark comes from its own column of the chosen row: a row
// with exactly one tier marked marks that tier of the position and no other.
TEST_F(ProjectWindowTest, EachCostTiersMarkComesFromItsOwnColumn) {
    const char* const columns[] = {"hat_VAR_Proko", "hat_VAR_Proko1", "hat_VAR_Proko2", "hat_VAR_Proko3",
                                   "hat_VAR_Proko5"};
    for (const char* marked : columns) {
        RecordSet rows;
        const RecordSet::FieldSpec fields[] = {{columns[0], RecordSet::FieldType::Boolean},
                                               {columns[1], RecordSet::FieldType::Boolean},
                                               {columns[2], RecordSet::FieldType::Boolean},
                                               {columns[3], RecordSet::FieldType::Boolean},
                                               {columns[4], RecordSet::FieldType::Boolean}};
        rows.appendFields(fields);
        rows.addNew();
        for (const char* column : columns)
            rows.setValue(column, qstrcmp(column, marked) == 0);
        RowWindow window(Cls_Definitions::I_LKS, rows);
        window.AppControler = &controller;
        Cls_ProjectPos pos(&controller);
        takeVariantFlags(pos, window);
        const bool got[] = {pos.bhat_VAR_Proko, pos.bhat_VAR_Proko1, pos.bhat_VAR_Proko2, pos.bhat_VAR_Proko3,
                            pos.bhat_VAR_Proko5};
        for (std::size_t k = 0; k < std::size(columns); ++k)
            EXPECT_EQ(got[k], qstrcmp(columns[k], marked) == 0)
                << marked << " marked, " << columns[k] << " read";
    }
}

// Deleting a position asks first; Cancel keeps it, with its lines and out of the removal list.
TEST_F(ProjectWindowTest, DeletingAPositionAsksFirst) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    trigger("mnuItemSaveProject");
    const struct {
        const char* command;
        int answer;
        QStringList left;
    } cases[] = {
        {"mnuItemDelPos", frimo::kMsgCancel, {"10", "20"}},
        {"DelPosition", frimo::kMsgCancel, {"10", "20"}},
        {"mnuItemDelPos", frimo::kMsgOk, {"20"}},
    };
    for (const auto& c : cases) {
        boxes.boxes.clear();
        boxes.answerWith(c.answer);
        window->DataGrid1->setCurrentIndex(gridIndex(10, 3));
        trigger(c.command);
        ASSERT_EQ(boxes.boxes.size(), 1) << c.command;
        EXPECT_EQ(boxes.boxes[0].text, "Soll die Position 10 (LKR 40) aus dem Projekt gelöscht werden?");
        EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleOkCancel + frimo::kStyleQuestion);
        EXPECT_TRUE(boxes.boxes[0].caption.endsWith(" - Löschen von Projektdaten"));
        EXPECT_EQ(positions(), c.left) << c.command << c.answer;
        const bool kept = c.answer == frimo::kMsgCancel;
        EXPECT_EQ(window->accessoryLines()->GetStringArtikelnr(10), kept ? "A-1" : "") << c.command;
        EXPECT_EQ(window->GeloeschtePositionen(), kept ? QVector<int32_t>() : QVector<int32_t>({10}));
        EXPECT_EQ(window->isUnveraendert(), kept) << c.command;
    }
}

// Enlarged, the grid takes the room and the bands and sums under it move down with its edge;
// shrunk as far as it goes, the window still shows its fields and sums whole.
TEST_F(ProjectWindowTest, TheGridFillsAnEnlargedWindowAndTheSumsStayUnderIt) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    projects->ShowProjectView(Cls_Definitions::I_RollIntern);
    window->show();
    QWidget* client = window->centralWidget();
    const auto below = [&](const char* name) {
        const QWidget* w = client->findChild<QWidget*>(QLatin1String(name));
        return w != nullptr && w->y() >= window->DataGrid1->geometry().bottom();
    };
    const QSize grid = window->DataGrid1->size();
    const int band = client->findChild<QWidget*>(QStringLiteral("Label13"))->width();
    window->resize(window->size() + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(window->DataGrid1->size(), grid + QSize(300, 200));
    EXPECT_EQ(client->findChild<QWidget*>(QStringLiteral("Label13"))->width(), band + 300);
    for (const char* name :
         {"Label13", "LblSum", "Lbl_NPos", "Lbl_Brutto", "Lbl_Netto", "Lbl_DB", "Lbl_Proko"})
        EXPECT_TRUE(below(name)) << name;
    // Each sum stands under its own column of the widened grid.
    const QHeaderView* header = window->DataGrid1->horizontalHeader();
    const std::pair<const char*, int> sums[] = {
        {"Lbl_NPos", 6}, {"Lbl_Brutto", 7}, {"Lbl_Netto", 9}, {"Lbl_DB", 13}, {"Lbl_Proko", 14}};
    for (const auto& [name, column] : sums) {
        const QWidget* label = client->findChild<QWidget*>(QLatin1String(name));
        const QPoint at(header->sectionViewportPosition(column), 0);
        EXPECT_EQ(label->x(), window->DataGrid1->viewport()->mapTo(client, at).x()) << name;
        EXPECT_EQ(label->width(), header->sectionSize(column)) << name;
    }
    window->resize(100, 80);
    QApplication::processEvents();
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(client) || child == window->DataGrid1) continue;
        EXPECT_TRUE(client->rect().contains(child->geometry())) << child->objectName().toStdString();
    }
    for (const char* name : {"Label13", "Lbl_Netto"})
        EXPECT_TRUE(below(name)) << name;
}

// At the window's first, narrow size the grid scrolls sideways: each sum shows only the part of
// its column the grid shows, so sums of columns out of sight no longer pile up at its edge.
TEST_F(ProjectWindowTest, InANarrowWindowTheSumsKeepToTheVisiblePartOfTheirColumns) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    for (int16_t role : {Cls_Definitions::I_RollKunde, Cls_Definitions::I_RollIntern}) {
        projects->ShowProjectView(role);
        window->show();
        window->resize(769, window->height());
        QApplication::processEvents();
        QTableView* grid = window->DataGrid1;
        QScrollBar* scroll = grid->horizontalScrollBar();
        ASSERT_GT(scroll->maximum(), 0) << "the grid does not scroll: the case shows nothing";
        const std::pair<QLabel*, int> sums[] = {{window->Lbl_NPos, 6},
                                                {window->Lbl_Brutto, 7},
                                                {window->Lbl_Netto, 9},
                                                {window->Lbl_DB, 13},
                                                {window->Lbl_Proko, 14}};
        for (int value : {0, scroll->maximum() / 2, scroll->maximum()}) {
            SCOPED_TRACE(std::to_string(role) + " scrolled to " + std::to_string(value));
            scroll->setValue(value);
            QApplication::processEvents();
            std::vector<QRect> drawn;
            for (const auto& [label, column] : sums) {
                if (!label->isVisibleTo(window) || grid->isColumnHidden(column)) continue;
                const QRect place = label->geometry();
                if (place.width() <= 0) continue; // its column is out of sight
                QWidget* parent = label->parentWidget();
                const int gridLeft = grid->viewport()->mapTo(parent, QPoint(0, 0)).x();
                const int gridRight = gridLeft + grid->viewport()->width();
                const int left =
                    grid->viewport()->mapTo(parent, QPoint(grid->columnViewportPosition(column), 0)).x();
                const int right = left + grid->columnWidth(column);
                const std::string name = label->objectName().toStdString();
                EXPECT_GE(place.left(), std::max(left, gridLeft)) << name;
                EXPECT_LE(place.left() + place.width(), std::min(right, gridRight)) << name;
                for (const QRect& other : drawn)
                    EXPECT_FALSE(place.intersects(other)) << name;
                drawn.push_back(place);
            }
            EXPECT_FALSE(drawn.empty());
        }
    }
}

// The columns widen with the window: at any width every column is as wide as its caption and
// its cells ("Brine air …", "3160422-…" and the last column's "price [E" were cut even at
// 1,500 px), and a wider window shares its room out among them up to the grid's right edge.
TEST_F(ProjectWindowTest, TheColumnsWidenWithTheWindowAndShowTheirCellsWhole) {
    MessageBoxRecorder boxes;
    newProjectWithTwoUnits();
    for (int16_t role : {Cls_Definitions::I_RollKunde, Cls_Definitions::I_RollIntern}) {
        projects->ShowProjectView(role);
        window->show();
        QTableView* grid = window->DataGrid1;
        QHeaderView* header = grid->horizontalHeader();
        const QAbstractItemView* cells = grid;
        int before = 0;
        for (int width : {1100, 1500, 1900}) {
            SCOPED_TRACE(std::to_string(role) + " at " + std::to_string(width));
            window->resize(width, window->height());
            QApplication::processEvents();
            int sum = 0;
            for (int column = 0; column < header->count(); ++column) {
                if (grid->isColumnHidden(column)) continue;
                sum += grid->columnWidth(column);
                EXPECT_GE(grid->columnWidth(column), header->sectionSizeHint(column)) << column;
                EXPECT_GE(grid->columnWidth(column), cells->sizeHintForColumn(column)) << column;
            }
            EXPECT_GE(sum, grid->viewport()->width());
            EXPECT_GE(sum, before);
            before = sum;
            // Each sum stands under the column it sums (the cost listing's used to be packed
            // into the left half, the count under the unit price).
            const std::pair<QLabel*, int> sums[] = {{window->Lbl_NPos, 6},
                                                    {window->Lbl_Brutto, 7},
                                                    {window->Lbl_Netto, 9},
                                                    {window->Lbl_DB, 13},
                                                    {window->Lbl_Proko, 14}};
            for (const auto& [label, column] : sums) {
                if (grid->isColumnHidden(column)) continue;
                const int left =
                    grid->viewport()
                        ->mapTo(label->parentWidget(), QPoint(grid->columnViewportPosition(column), 0))
                        .x();
                EXPECT_EQ(label->x(), left) << label->objectName().toStdString();
                EXPECT_EQ(label->width(), grid->columnWidth(column)) << label->objectName().toStdString();
            }
        }
    }
}

// The window opens as wide as its columns need (on a 1280 px screen): at that first size the
// grid does not scroll and every sum stands whole under its column, in every language and both
// roles. At the design's 769 px the sums were out of sight to the right.
TEST_F(ProjectWindowTest, AtItsFirstSizeTheWindowShowsEverySumWholeInEveryLanguage) {
    MessageBoxRecorder boxes;
    for (int16_t language = Cls_Definitions::I_Sp_D; language <= Cls_Definitions::I_Sp_S; ++language) {
        for (int16_t role : {Cls_Definitions::I_RollKunde, Cls_Definitions::I_RollIntern}) {
            SCOPED_TRACE("language " + std::to_string(language) + " role " + std::to_string(role));
            controller.i_spracheflag = language;
            freshWindow();
            window->availableWidth = [] { return 1280; };
            newProjectWithTwoUnits();
            projects->ShowProjectView(role);
            QApplication::processEvents();
            QTableView* grid = window->DataGrid1;
            EXPECT_GT(window->width(), frimo::twipsToPixelsX(11535, window)) << "the design width";
            EXPECT_LE(window->width(), 1280);
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "the grid scrolls at " << window->width();
            const std::pair<QLabel*, int> sums[] = {{window->Lbl_NPos, 6},
                                                    {window->Lbl_Brutto, 7},
                                                    {window->Lbl_Netto, 9},
                                                    {window->Lbl_DB, 13},
                                                    {window->Lbl_Proko, 14}};
            int shown = 0;
            for (const auto& [label, column] : sums) {
                if (!label->isVisibleTo(window) || grid->isColumnHidden(column)) continue;
                const std::string name = label->objectName().toStdString();
                EXPECT_FALSE(label->text().trimmed().isEmpty()) << name;
                EXPECT_EQ(label->width(), grid->columnWidth(column)) << name << ": cut at the grid's edge";
                const int textWidth = label->fontMetrics().horizontalAdvance(label->text()) + label->indent();
                EXPECT_LE(textWidth, label->width()) << name << " \"" << label->text().toStdString() << "\"";
                ++shown;
            }
            EXPECT_EQ(shown, role == Cls_Definitions::I_RollIntern ? 5 : 3);
        }
    }
}

// Fitted to its columns no wider than its screen (the grid then scrolls, as at any narrow
// size), and a width the user gave the window is his: the window keeps it while it fills.
TEST_F(ProjectWindowTest, TheFittedWidthStopsAtTheScreenAndYieldsToTheUsersWidth) {
    MessageBoxRecorder boxes;
    window->availableWidth = [] { return 850; };
    newProjectWithTwoUnits();
    projects->ShowProjectView(Cls_Definitions::I_RollIntern);
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().width(), 850) << "with its frame";
    window->availableWidth = [] { return 1280; };
    window->resize(800, window->height());
    QApplication::processEvents();
    trigger("mnuItemInsertSel");
    projects->ShowProjectView(Cls_Definitions::I_RollKunde);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), 800);
}

} // namespace
