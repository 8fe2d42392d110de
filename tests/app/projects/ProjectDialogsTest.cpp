/*
 * Drives the new-project and open-project dialogs with simulated clicks and keys, then checks the
 * message boxes, the rows in the project database and what reached the test window. SetUp builds
 * the project controller around that window, and the dialogs work through the controller, so a
 * test sets the role on the window first and reads the outcome there or from SQL afterwards. The
 * remaining tests measure captions, selection and item positions.
 */
#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmLoadProject.h"
#include "projects/FrmNewProject.h"

#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"
#include "ProjectTestWindow.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

class ProjectDialogs : public ProjectDbTest {
protected:
    // The raw pointer has to be taken before the move, because afterwards the local unique_ptr is
    // empty.
    void SetUp() override {
        ProjectDbTest::SetUp();
        auto w = std::make_unique<TestProjectWindow>();
        window = w.get();
        projects = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
    }
    // The project controller goes first, while the database fixture it works on still stands.
    // ProjectDbTest has no TearDown of its own, so the call goes straight to DbFixture.
    void TearDown() override {
        projects.reset();
        DbFixture::TearDown();
    }

    // Borrowed: ownership passes to projects in SetUp, so this pointer dangles once projects is
    // reset.
    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
};

// Every caption of the new-project dialog stands whole beside its field in every language (the
// Spanish "Nombre del proyecto:" was cut to "Nombre del proyect").
TEST_F(ProjectDialogs, TheNewProjectDialogsCaptionsStandWholeInEveryLanguage) {
    for (int16_t language = 1; language <= 5; ++language) {
        controller.i_spracheflag = language;
        // Built anew on each pass and after the language is set, so no caption is carried over
        // from the pass before.
        FrmNewProject dialog(projects.get());
        dialog.show();
        const std::pair<QLabel*, QLineEdit*> rows[] = {{dialog.Label3, dialog.Tf_Project},
                                                       {dialog.Label1, dialog.Tf_Customer},
                                                       {dialog.lblAngNummer, dialog.Tf_Angnummer}};
        for (const auto& [caption, field] : rows) {
            SCOPED_TRACE(caption->text().toStdString());
            // sizeHint is the width the text needs and width is what the label has, so a caption
            // that would be cut fails here. The next check keeps the label from running under its
            // field: a label at x 10 and 100 wide needs a field at 110 or further right.
            EXPECT_LE(caption->sizeHint().width(), caption->width()) << language;
            EXPECT_LE(caption->x() + caption->width(), field->x()) << language;
            EXPECT_LE(field->x() + field->width(), dialog.width()) << language;
        }
        EXPECT_LE(dialog.BtnBreak->x() + dialog.BtnBreak->width(), dialog.width()) << language;
    }
}

// Runs each row of the table through a dialog of its own, from filling the boxes to the click on
// Create. A refusal must show one message, keep the dialog open and store nothing; a success must
// show none, close the dialog and store one row.
TEST_F(ProjectDialogs, NewProjectChecksAndCreates) {
    struct Case {
        const char* name;
        int16_t role;
        const char* ang;
        const char* project;
        const char* customer;
        int message; // 0: created
        // This and the next field are read only for cases that create a project; refusals leave
        // them empty.
        const char* storedName;
        const char* storedAng;
    };
    // The role decides what a missing offer number means: internally, blanks are refused with
    // 2085, while for a customer the empty box is stored as "0". An internal project without a
    // name takes its offer number, so "4711" fills both columns, whereas a customer without a name
    // gets 1922.
    const Case cases[] = {
        {"internal, blank offer number", Cls_Definitions::I_RollIntern, "   ", "P", "K", 2085, "", ""},
        {"internal, no name: named after the offer", Cls_Definitions::I_RollIntern, "4711", "", "K", 0,
         "4711", "4711"},
        {"customer, no offer number: 0", Cls_Definitions::I_RollKunde, "", "P", "K", 0, "P", "0"},
        {"customer, no name", Cls_Definitions::I_RollKunde, "", "", "K", 1922, "", ""},
        {"blank customer", Cls_Definitions::I_RollKunde, "1", "P", "   ", 1923, "", ""},
    };
    for (const Case& c : cases) {
        project("DELETE FROM projekte");
        // Each case on a fresh file: the ids handed out before are forgotten.
        project("UPDATE projektzaehler SET letzteid = 0");
        window->rolle = c.role;
        // New for each case, so its list counts the boxes of this case alone.
        MessageBoxRecorder boxes;
        FrmNewProject dialog(projects.get());
        // The texts go in as project, customer, offer number, while Case lists the offer number
        // first.
        dialog.SetContext(0, 0, c.project, c.customer, c.ang);
        dialog.show();
        QTest::mouseClick(dialog.BtnCreate, Qt::LeftButton);
        if (c.message != 0) {
            // Must be an ASSERT, since the lines below read boxes[0].
            ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
            EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(int16_t(c.message))) << c.name;
            EXPECT_TRUE(boxes.boxes[0].caption.endsWith(" - Erstellen von Projekten")) << c.name;
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            EXPECT_FALSE(dialog.isProjektGespeichert()) << c.name;
            // A refusal leaves every box as the user typed it.
            EXPECT_EQ(dialog.Tf_Angnummer->text(), QString(c.ang)) << c.name;
            EXPECT_EQ(dialog.Tf_Project->text(), QString(c.project)) << c.name;
            EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 0) << c.name;
        } else {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name;
            EXPECT_FALSE(dialog.isVisible()) << c.name;
            EXPECT_TRUE(dialog.isProjektGespeichert()) << c.name;
            // Both columns come back as one string, for example "P|0" for the customer without an
            // offer number. A NULL in either would make the whole result NULL and fail the
            // comparison.
            EXPECT_EQ(projectValue("SELECT name || '|' || angnummer FROM projekte").toString(),
                      QString(c.storedName) + "|" + c.storedAng)
                << c.name;
            // The counter was set back to 0 above, so the first id handed out is 1.
            EXPECT_EQ(window->newProjectId, 1) << c.name;
        }
    }
}

// After "You must enter a project name" the user types the offer number into the box as it was
// left: the 0 that stands for none is no part of it.
TEST_F(ProjectDialogs, RefusedNameLeavesTheOfferNumberAsTyped) {
    // In this role an empty offer number passes, so it is the missing name that stops the first
    // click.
    window->rolle = Cls_Definitions::I_RollKunde;
    MessageBoxRecorder boxes;
    FrmNewProject dialog(projects.get());
    dialog.SetContext(0, 0, "", "K", "");
    dialog.show();
    QTest::mouseClick(dialog.BtnCreate, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(1922));
    EXPECT_EQ(dialog.Tf_Angnummer->text(), "");
    EXPECT_EQ(dialog.Tf_Project->text(), "");
    // keyClicks adds to what the box already holds. Had the refused click written its 0 there, the
    // stored number would be "0Q-2026-0815".
    QTest::keyClicks(dialog.Tf_Angnummer, "Q-2026-0815");
    QTest::keyClicks(dialog.Tf_Project, "Halle 3");
    QTest::mouseClick(dialog.BtnCreate, Qt::LeftButton);
    EXPECT_TRUE(dialog.isProjektGespeichert());
    EXPECT_EQ(projectValue("SELECT name || '|' || angnummer FROM projekte").toString(),
              "Halle 3|Q-2026-0815");
    EXPECT_EQ(dialog.Tf_Angnummer->maxLength(), 15);
    EXPECT_EQ(dialog.windowTitle(), "Neues Projekt erstellen");
}

// Makes one copy that succeeds, to show that the setup works, then blocks the detail rows and
// expects the second copy to leave no trace.
TEST_F(ProjectDialogs, FailedCopyIsNotReportedAsSaved) {
    project("INSERT INTO projekte VALUES (1, 'P', 'K', 'A')");
    // The copy needs a detail row to carry over: the trigger below fires per inserted row, so with
    // an empty project it would never fire.
    project("INSERT INTO projektdetail (projectid, pos, artikelbez) VALUES (1, 1, 'QX')");
    MessageBoxRecorder boxes;
    {
        FrmNewProject dialog(projects.get());
        dialog.SetContext(1, 1, "Kopie", "K", "B");
        dialog.show();
        QTest::mouseClick(dialog.BtnCreate, Qt::LeftButton);
        EXPECT_TRUE(dialog.isProjektGespeichert());
        EXPECT_EQ(window->copyId, 2);
    }
    project("CREATE TRIGGER fail_copy BEFORE INSERT ON projektdetail BEGIN SELECT RAISE(ABORT, 'x'); END");
    // The first copy left 2 here; cleared so that the check for 0 below speaks of the second copy.
    window->copyId = 0;
    FrmNewProject dialog(projects.get());
    dialog.SetContext(1, 1, "Kopie 2", "K", "C");
    dialog.show();
    QTest::mouseClick(dialog.BtnCreate, Qt::LeftButton);
    // The caller saves into the project only after a successful copy.
    EXPECT_FALSE(dialog.isProjektGespeichert());
    // Unlike a refused entry, a failed copy closes the dialog, so callers must go by
    // isProjektGespeichert.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(window->copyId, 0);
    // The original and the first copy. The trigger aborts only the detail insert, so a project row
    // written before it would show up here as a third.
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 2);
}

TEST_F(ProjectDialogs, CancelIsNotSaved) {
    FrmNewProject dialog(projects.get());
    // The boxes hold valid entries, so Create would have stored a project; the empty table is due
    // to Cancel alone.
    dialog.SetContext(0, 0, "P", "K", "A");
    dialog.show();
    QTest::mouseClick(dialog.BtnBreak, Qt::LeftButton);
    EXPECT_FALSE(dialog.isProjektGespeichert());
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 0);
}

TEST_F(ProjectDialogs, OpenProjectListsAndOpens) {
    MessageBoxRecorder boxes;
    {
        // With no projects there is no row to fall back on, so Open must answer with a message and
        // stay open.
        FrmLoadProject empty(*projects);
        empty.show();
        QTest::mouseClick(empty.BtnOpen, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, "Sie haben kein Projekt ausgewählt.");
        EXPECT_TRUE(boxes.boxes[0].caption.endsWith(" - Öffnen von Projekten"));
        EXPECT_TRUE(empty.isVisible());
    }
    // Three rows go in but two are expected in the list: the project with id 0 must not be
    // offered.
    project("INSERT INTO projekte VALUES (0, 'nie', 'x', 'ZZZ'), (1, 'Alt', 'K1', 'A-1'), (2, 'Neu', 'K2', "
            "'B-1')");
    FrmLoadProject dialog(*projects);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Auswahl von Kundenprojekten");
    // The hidden column still counts in the model, which is why the visible ones below start at 1.
    EXPECT_TRUE(dialog.dgrProjekt->isColumnHidden(0));
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    EXPECT_EQ(dialog.model()->headerData(1, Qt::Horizontal).toString(), "Angebots-Nr.");
    EXPECT_EQ(dialog.model()->headerData(2, Qt::Horizontal).toString(), "Projekt");
    EXPECT_EQ(dialog.model()->headerData(3, Qt::Horizontal).toString(), "Kunde");
    EXPECT_EQ(dialog.model()->data(dialog.model()->index(0, 1)).toString(), "B-1");
    // Without a choice the current row, the first, opens.
    QTest::mouseClick(dialog.BtnOpen, Qt::LeftButton);
    ASSERT_TRUE(window->data);
    EXPECT_EQ(window->data->projectName, "Neu");
    EXPECT_TRUE(window->shown);
    // The row chosen with the keys is the one that opens.
    QTest::keyClick(dialog.dgrProjekt, Qt::Key_Down);
    QTest::mouseClick(dialog.BtnOpen, Qt::LeftButton);
    ASSERT_TRUE(window->data);
    // The first click left "Neu" in the window, so this also shows that a second opening replaces
    // the data.
    EXPECT_EQ(window->data->projectName, "Alt");
}

// A project is chosen as a whole row; caption, list and buttons stand one below the other
// inside the dialog.
TEST_F(ProjectDialogs, OpenProjectChoosesWholeRowsInItsLayout) {
    project("INSERT INTO projekte VALUES (1, 'Alt', 'K1', 'A-1'), (2, 'Neu', 'K2', 'B-1')");
    FrmLoadProject dialog(*projects);
    dialog.show();
    QTest::keyClick(dialog.dgrProjekt, Qt::Key_Down);
    const QItemSelectionModel* selection = dialog.dgrProjekt->selectionModel();
    // isRowSelected is true only when every column of the row is selected, so a single chosen cell
    // would fail.
    EXPECT_TRUE(selection->isRowSelected(1, QModelIndex()));
    EXPECT_FALSE(selection->isRowSelected(0, QModelIndex()));
    EXPECT_FALSE(window->data) << "moving in the list opens nothing";
    // One project at a time: a shifted key moves the choice, it does not widen it.
    QTest::keyClick(dialog.dgrProjekt, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(selection->isRowSelected(0, QModelIndex()));
    EXPECT_FALSE(selection->isRowSelected(1, QModelIndex()));

    // geometry() is relative to the parent, so it can be compared with the dialog's rect as long
    // as the items are its direct children.
    const QRect area = dialog.rect();
    const QRect caption = dialog.Label1->geometry();
    const QRect list = dialog.dgrProjekt->geometry();
    const QRect open = dialog.BtnOpen->geometry();
    const QRect cancel = dialog.BtnBreak->geometry();
    for (const QRect& r : {caption, list, open, cancel})
        EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // bottom() and right() name the last pixel inside a rectangle, so neighbours may touch but not
    // share a pixel: with top 10 and height 20, bottom is 29 and the next item may start at 30.
    EXPECT_LT(caption.bottom(), list.top());
    EXPECT_LT(list.bottom(), std::min(open.top(), cancel.top()));
    EXPECT_LT(open.right(), cancel.left());
}

// The open-project dialog and its items by their names, each where the design places it (twips).
TEST_F(ProjectDialogs, OpenProjectItemsStandInTheDesignLayout) {
    FrmLoadProject dialog(*projects);
    EXPECT_EQ(dialog.objectName(), "FrmLoadProject");
    const struct {
        QWidget* item;
        const char* name;
        int left, top, width, height;
    } items[] = {
        {dialog.Label1, nullptr, 180, 120, 3375, 255},
        {dialog.dgrProjekt, "dgrProjekt", 120, 480, 6075, 1995},
        {dialog.BtnOpen, "BtnOpen", 3060, 2580, 1500, 400},
        {dialog.BtnBreak, "BtnBreak", 4680, 2580, 1500, 400},
    };
    for (const auto& i : items) {
        // The caption has no name in the table, so only its place is checked.
        if (i.name != nullptr) {
            EXPECT_EQ(i.item->objectName(), i.name);
        }
        EXPECT_EQ(i.item->geometry(), frimo::twipsRect(i.left, i.top, i.width, i.height, i.item))
            << i.item->objectName().toStdString() << " " << i.left << "," << i.top;
    }
    // In twips, the cancel button ends at 4680 + 1500 = 6180 of 6330 across and 2580 + 400 = 2980
    // of 3045 down, so a smaller dialog would soon cut it.
    EXPECT_EQ(dialog.size(),
              QSize(frimo::twipsToPixelsX(6330, &dialog), frimo::twipsToPixelsY(3045, &dialog)));
}

} // namespace
