// The report window: captions and menus by view and report type, the caller's button, the
// default instance, page numbers, Open / Save As / clipboard, and closing report windows.

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportEditor.h"
#include "ReportWindowFixtures.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Frm_Version.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Globals.h"

#include "ControlerFakes.h"
#include "MessageBoxRecorder.h"
#include "StringTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

// Sets up one report window with its controller, view, report type and fake dialogs, and stops
// there. The form loads itself later, on ensureLoaded(), show() or the first document(), so a test
// can still change fields the load reads or overwrites.
struct Window {
    explicit Window(Cls_Controler& controller, int16_t view = D::I_LKS, int16_t type = D::I_GERAETEBLATT) {
        form.AppControler = &controller;
        form.i_ViewActiveId = view;
        form.I_ReportTyp = type;
        // The raw pointer is taken before the move, because the form owns the fake from
        // setDialogs() on and the test still has to queue answers and read what was asked.
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form.setDialogs(std::move(fake));
    }
    FrmDatenblatt form;
    // Borrowed from the form, so use it no longer than the form keeps these dialogs.
    FakeDialogs* dialogs = nullptr;
};

// A document's name becomes a file name: what no file name may hold, control characters too,
// becomes "_"; blanks run together; a name of dots alone would name a folder.
TEST(ReportFileName, CharactersNoFileNameMayHoldBecomeUnderscores) {
    // Tab and line feed count as blanks here, not as forbidden characters: "a\tb\n c" gives "a b
    // c", where the line feed and the blank after it shrink to one. Other control characters such
    // as U+0001 and U+007F become "_". Leading dots are dropped, and an empty name stays empty, so
    // a caller has to supply its own fallback.
    const std::pair<const char*, const char*> cases[] = {
        {"A-17 QX 2-04A Angebot", "A-17 QX 2-04A Angebot"},
        {"A/17: QX?", "A_17_ QX_"},
        {"a\\b*c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"QX\u0001 2\u001B", "QX_ 2_"},
        {"QX\u007F", "QX_"},
        {"a\tb\n c", "a b c"},
        {"..Angebot", "Angebot"},
        {"", ""},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(fileNameOf(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
}

// Loads one window per row and compares the caption and the visible menus. The view picks the
// caption for data sheets and offers, while a summary or listing takes it from the report type,
// with view 0.
TEST(FrmDatenblatt, CaptionsAndMenusByViewAndReportType) {
    Cls_Controler controller;
    controller.i_spracheflag = D::I_Sp_D;
    // The spare parts caption ends in this global year, so it is fixed before any window loads. It
    // is cleared at the end because it outlives the test and would show up in the captions of
    // later ones.
    g_SystemJahr = QStringLiteral("2026");
    const struct {
        const char* what;
        int16_t view, type;
        const char* caption; // empty: the creator's caption stays
        bool accessories, project;
    } cases[] = {
        {"brine data sheet", D::I_LKS, D::I_GERAETEBLATT, "Velgo - Soleluftkühler", true, true},
        {"pump offer", D::I_LKP, D::I_ANGEBOTSBLATT, "Velgo - Pumpen - Luftkühler", true, true},
        {"DX offer", D::I_LKR, D::I_ANGEBOTSBLATT, "Velgo - Luftkühler Direktexpansion", true, true},
        {"dry cooler", D::I_RKL, D::I_GERAETEBLATT, "Velgo - Rückkühler", true, true},
        {"condenser", D::I_VFL, D::I_ANGEBOTSBLATT, "Velgo - Axial-Verflüssiger", true, true},
        {"spare parts: year, no accessories, no project", D::I_ERSATZTEIL, D::I_GERAETEBLATT,
         "Velgo - Ersatzteile 2026", false, false},
        // Windows that show no unit of a line have no accessories to open.
        {"project summary", 0, D::I_PRZU, "Velgo - Projektzusammenstellung", false, true},
        {"internal listing", 0, D::I_DBA, "Velgo - DB-Aufstellung (nur für internen Gebrauch)", false, true},
        {"article list keeps its caption", 0, D::I_ARTIKELLISTE, "", false, true},
        {"project sheet keeps its caption", 0, D::I_PROJECTBLATT, "", false, true},
        {"result view keeps its caption", D::I_LKR, D::I_VIEWBLATT, "", true, true},
    };
    for (const auto& c : cases) {
        Window w(controller, c.view, c.type);
        // The caption has to be set before the load. For rows with an empty caption this text must
        // survive, which shows that the load left it alone; for the others it must be replaced.
        w.form.setWindowTitle(QStringLiteral("from the creator"));
        w.form.ensureLoaded();
        EXPECT_EQ(w.form.windowTitle(),
                  *c.caption ? QString::fromUtf8(c.caption) : QStringLiteral("from the creator"))
            << c.what;
        // These are actions, whose visibility is a property of their own, so the check works
        // although the window is not shown.
        EXPECT_EQ(w.form.mnuZubehoer->isVisible(), c.accessories) << c.what;
        EXPECT_EQ(w.form.mnuProjekt->isVisible(), c.project) << c.what;
        EXPECT_FALSE(w.form.mnudxfDatei->isVisible()) << c.what;
    }
    g_SystemJahr.clear();
}

// Checks the English texts one by one after the load. The window's caption follows the language as
// well, not just the menus.
TEST(FrmDatenblatt, MenuTextsInTheLanguage) {
    Cls_Controler controller;
    controller.i_spracheflag = D::I_Sp_E;
    Window w(controller, D::I_LKR, D::I_ANGEBOTSBLATT);
    w.form.ensureLoaded();
    EXPECT_EQ(w.form.mnuFile->title(), "File");
    EXPECT_EQ(w.form.umnuOpen->text(), "Open");
    EXPECT_EQ(w.form.umnuSaveAs->text(), "Save as ...");
    EXPECT_EQ(w.form.mnuItemSaveToClipboard->text(), "Copy to clipboard");
    EXPECT_EQ(w.form.unuPrint->text(), "Print");
    EXPECT_EQ(w.form.umnuExit->text(), "Exit");
    EXPECT_EQ(w.form.mnuZubehoer->text(), "Accessories");
    EXPECT_EQ(w.form.mnuProjekt->text(), "Projects");
    EXPECT_EQ(w.form.mnuHilfe->title(), "Help");
    EXPECT_EQ(w.form.windowTitle(), "Velgo - DX air cooler");
    // The help menu's version item too, in a language whose word is not the German one.
    Cls_Controler russian;
    // The language has to be set before ensureLoaded(), as the load reads it from the window's
    // controller. A second controller and window keep this apart from the English pair above.
    russian.i_spracheflag = D::I_Sp_R;
    Window r(russian, D::I_LKR, D::I_ANGEBOTSBLATT);
    r.form.ensureLoaded();
    EXPECT_EQ(r.form.umnuVersion->text(), QString::fromUtf8("Версия"));
}

// Every command stands in its menu, in its place: the file menu with separators between
// saving, printing and leaving, then the accessories, the project and the help.
TEST(FrmDatenblatt, EveryCommandStandsInItsMenu) {
    Cls_Controler controller;
    controller.i_spracheflag = D::I_Sp_D;
    Window w(controller, D::I_LKR, D::I_ANGEBOTSBLATT);
    w.form.ensureLoaded();
    // Turns a menu into a list of object names with "-" for a separator, so that one comparison
    // covers the order, the commands and the places of the separators. Captions are left out and
    // the result does not depend on the language.
    const auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* action : actions)
            list << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return list;
    };
    EXPECT_EQ(names(w.form.mnuFile->actions()),
              QStringList({"umnuOpen", "umnuSaveAs", "umnuExportPdf", "mnuItemSaveToClipboard", "-",
                           "unuPrint", "-", "umnuExit"}));
    // The menu bar is compared by pointer. File and help are real menus and stand there through
    // their menuAction(); accessories, project and mnudxfDatei are plain actions directly in the
    // bar.
    EXPECT_EQ(w.form.menuBar()->actions(),
              QList<QAction*>({w.form.mnuFile->menuAction(), w.form.mnuZubehoer, w.form.mnuProjekt,
                               w.form.mnudxfDatei, w.form.mnuHilfe->menuAction()}));
    EXPECT_EQ(names(w.form.mnuHilfe->actions()), QStringList({"umnuVersion"}));
}

// After the language load every visible menu entry, menu title and toolbar button of the
// report window, and its tooltip, reads a text of the table in the user's language: a design
// caption the load leaves would show German (or English) in every language.
TEST(FrmDatenblatt, EveryVisibleActionReadsATextOfTheTableInTheUsersLanguage) {
    const StringTable& table = StringTable::instance();
    // German is left out on purpose: a German caption the load forgot would pass there, while in
    // these four languages it is missing from the set of allowed texts.
    for (const int16_t language : {D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        // Holds the texts of the table in this one language. An id without a translation adds an
        // empty string, which lets no caption through because actions with an empty text are
        // skipped below.
        QSet<QString> texts;
        for (int id : table.germanIds())
            texts.insert(table.text(id, language).value_or(QString()).trimmed());
        Cls_Controler controller;
        controller.i_spracheflag = language;
        // The two views differ in what they show, so both the ordinary set of menus and the
        // reduced one for spare parts are checked.
        for (const int16_t view : {int16_t(D::I_LKR), int16_t(D::I_ERSATZTEIL)}) {
            Window w(controller, view, D::I_ANGEBOTSBLATT);
            w.form.ensureLoaded();
            QList<QAction*> actions = w.form.findChildren<QAction*>();
            // A menu's title is the text of its menuAction(), so those actions are put on the list
            // as well.
            for (const QMenu* menu : w.form.findChildren<QMenu*>())
                actions << menu->menuAction();
            int shown = 0;
            for (const QAction* action : actions) {
                // The "&" that marks a shortcut letter is taken out before the lookup. The table's
                // texts are trimmed but keep theirs, so both sides match as long as the table
                // holds the plain words.
                const QString text = action->text().remove(QLatin1Char('&')).trimmed();
                if (action->isSeparator() || !action->isVisible() || text.isEmpty()) continue;
                ++shown;
                EXPECT_TRUE(texts.contains(text))
                    << "view " << view << " language " << language << ": \"" << text.toStdString() << "\" ("
                    << action->objectName().toStdString() << ")";
                const QString tip = action->toolTip().remove(QLatin1Char('&')).trimmed();
                // Without a tooltip of its own an action shows its text without the "...".
                EXPECT_TRUE(tip.isEmpty() || texts.contains(tip) || text.startsWith(tip))
                    << "view " << view << " language " << language << ": tooltip \"" << tip.toStdString()
                    << "\" (" << action->objectName().toStdString() << ")";
            }
            // Keeps the test from passing with nothing checked: if a mistake hid the actions or
            // emptied their texts, the loop above would skip them without a failure.
            EXPECT_GE(shown, 10) << view;
            // The toolbar's buttons are among them.
            for (const char* key : {"Save", "Print", "Pdf"})
                EXPECT_NE(w.form.Toolbar1->findChild<QAction*>(QLatin1String(key)), nullptr) << key;
        }
    }
}

// The values 2 and 4 are set before the load and must be gone after it, which proves that the load
// resets both fields. Whoever wants another print group or page offset has to set it after the
// load. The page is in twips, 1440 to the inch: 12240 is 8.5 inches and 15840 is 11.
TEST(FrmDatenblatt, LoadSetsPageOffsetPrintGroupAndLetterPage) {
    Cls_Controler controller;
    Window w(controller);
    w.form.setDatenblattTyp(2);
    w.form.setCurrentpages(4);
    ReportDocument& doc = w.form.document(); // first use loads
    EXPECT_EQ(w.form.DatenblattTyp(), 0);
    EXPECT_EQ(w.form.getCurrentPages(), 1);
    EXPECT_EQ(doc.pageWidth(), 12240);
    EXPECT_EQ(doc.pageHeight(), 15840);
}

// The editor takes the full width and leaves a strip at the bottom for the status bar, although
// that bar stays hidden. Two sizes are tried so that a layout done once at load does not pass.
TEST(FrmDatenblatt, TheDocumentFillsTheWindowButTheHiddenStatusBarsRoom) {
    Cls_Controler controller;
    Window w(controller);
    w.form.show();
    // Uses the same twips conversion with the form as reference, since the pixel count depends on
    // the screen: at 96 dpi a pixel is 15 twips, so 375 twips are 25 pixels.
    const int reserved = frimo::twipsToPixelsY(375, &w.form);
    for (QSize size : {QSize(900, 700), QSize(500, 400)}) {
        w.form.resize(size);
        // Lets the pending resize and layout events run; before that the editor could still have
        // its old size.
        QApplication::processEvents();
        const QWidget* client = w.form.centralWidget();
        EXPECT_EQ(w.form.editor()->width(), client->width());
        EXPECT_EQ(w.form.editor()->height(), client->height() - reserved);
    }
    EXPECT_FALSE(w.form.TXStatusBar1->isVisible());
}

// Qt passes a window's font down to its child widgets, which would change the look and the line
// breaks of the report. The expected font comes from a ReportDocument that has no window at all.
TEST(FrmDatenblatt, TheWindowsFontDoesNotReachTheDocument) {
    Cls_Controler controller;
    QTemporaryDir dir;
    ReportDocument plain;
    const QFont expected = plain.document()->defaultFont();
    Window w(controller);
    w.form.show();
    // Set after show(), when the editor already exists, so a font change at run time is covered
    // and not just the one at creation.
    w.form.setFont(QFont("Serif", 20));
    QApplication::processEvents();
    EXPECT_EQ(w.form.document().document()->defaultFont(), expected);
    EXPECT_FALSE(w.form.document().document()->defaultFont().bold());
}

// The flag is set before the load, which decides from it whether the button shows. The button's
// text is filled in either way, so it alone says nothing about caller mode.
TEST(FrmDatenblatt, HandBackButtonOnlyInCallerMode) {
    for (bool caller : {false, true}) {
        Cls_Controler controller;
        controller.IsTaviAufrufer = caller;
        Window w(controller);
        w.form.ensureLoaded();
        EXPECT_EQ(w.form.handBackButtonVisible(), caller);
        EXPECT_EQ(w.form.btnAnTaviUebergeben->text(), "Tavi");
    }
}

// GetReportTypId() and GetViewActivId() answer from the shared default instance and not from the
// window they are called on. The summary below has view 0 and type I_PRZU of its own, yet answers
// I_VFL and I_ANGEBOTSBLATT; its own type has to be read from the field I_ReportTyp.
TEST(FrmDatenblatt, ReportTypeAndViewComeFromTheDefaultInstance) {
    Cls_Controler controller;
    // What the controller sets for a data sheet or offer is what every report window answers.
    controller.CallDatenblatt(D::I_VFL, D::I_ANGEBOTSBLATT, UnitChoice{});
    EXPECT_EQ(FrmDatenblatt::defaultInstance().AppControler, &controller);
    Window summary(controller, 0, D::I_PRZU);
    EXPECT_EQ(summary.form.GetReportTypId(), D::I_ANGEBOTSBLATT);
    EXPECT_EQ(summary.form.GetViewActivId(), D::I_VFL);
    EXPECT_EQ(summary.form.I_ReportTyp, D::I_PRZU);
    // Writing through the default instance is seen by the controller too, so both read the same
    // value.
    FrmDatenblatt::defaultInstance().SetReportTypId(D::I_GERAETEBLATT);
    EXPECT_EQ(controller.GetReportTypId(), D::I_GERAETEBLATT);
    {
        // This controller registers itself with the default instance and is destroyed at the end
        // of the block. The pointer must be null afterwards, or the next report window would reach
        // a controller that no longer exists.
        Cls_Controler gone;
        gone.CallDatenblatt(D::I_LKS, D::I_GERAETEBLATT, UnitChoice{});
    }
    EXPECT_EQ(FrmDatenblatt::defaultInstance().AppControler, nullptr);
    // The default instance lives on after the test, so it is put back to its initial state for the
    // tests that follow.
    FrmDatenblatt::defaultInstance() = {};
}

// The result is (offset - 1) * 10 + page: offset 3 and page 2 give 22. The limit is that of
// int16_t: 3277 and 7 give 32767, which still fits, while 3277 and 8 give 32768. At the lower end
// -3276 and -9 give -32779, also out of range, so callers have to handle an empty optional.
TEST(FrmDatenblatt, PageNumberValue) {
    Cls_Controler controller;
    Window w(controller);
    w.form.ensureLoaded();
    const struct {
        int16_t offset, page;
        std::optional<int16_t> value;
    } cases[] = {
        {1, 2, 2},
        {1, 17, 17},
        {3, 2, 22},
        {2, 0, 10},
        {3277, 7, 32767},
        {3277, 8, std::nullopt}, // beyond 16 bits: an error, not a wrapped number
        {-3276, -9, std::nullopt},
    };
    for (const auto& c : cases) {
        w.form.setCurrentpages(c.offset);
        EXPECT_EQ(w.form.PageNumberValue(c.page), c.value) << c.offset << " " << c.page;
    }
}

// Follows the order inside a save: ask for the name, write the document, clear the parameter
// lines, fill the answer lines, then call the writer. The writer looks at the state from inside
// the callback, as checking it afterwards would not prove that order.
TEST(FrmDatenblatt, SaveAsFillsTheAnswerLinesAndCallsTheWriter) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    Window w(controller);
    int written = 0;
    w.form.answerFileWriter = [&](FrmDatenblatt& form) {
        ++written;
        EXPECT_EQ(form.sParameterZeilen, "");
        // The answer names a document that is already there.
        EXPECT_TRUE(QFileInfo(form.filePath()).isFile()) << form.filePath().toStdString();
        return true;
    };
    // Leftovers of an earlier exchange. A cancelled dialog must leave the answer lines as they
    // are, while a save that goes ahead replaces them and empties the parameter lines.
    w.form.sParameterZeilen = QStringLiteral("P_old=1");
    w.form.sAntwortZeilen = QStringLiteral("A_old=1");

    // Cancelled: nothing saved, no line, no answer file.
    EXPECT_EQ(w.form.saveDocumentAs(), FrmDatenblatt::SaveOutcome::Cancelled);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(w.form.sAntwortZeilen, "A_old=1");
    EXPECT_TRUE(w.form.filePath().isEmpty());

    const QString offer = dir.filePath("offer.rtf");
    const QString other = dir.filePath("x.rtf");
    const struct {
        QString title, path, saved, lines;
        FrmDatenblatt::SaveOutcome outcome;
    } cases[] = {
        {"offer.rtf", offer, offer, "A_dateiname=offer.rtf\r\nA_dateipfad=" + offer,
         FrmDatenblatt::SaveOutcome::Done},
        // The answer names the file as it was written, with the extension the save added and
        // whatever title the dialog gave.
        {"  ", dir.filePath("x"), other, "A_dateiname=x.rtf\r\nA_dateipfad=" + other,
         FrmDatenblatt::SaveOutcome::Done},
        // The document could not be saved: no answer names it.
        {"", "", "", "", FrmDatenblatt::SaveOutcome::Failed},
    };
    // The rows share one window and build on each other. The failing one comes last, after two
    // good saves, so the empty lines and the empty path it expects show that the earlier result is
    // cleared and not left standing for a document that was not written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        w.dialogs->saveAnswers.push_back(FileChoice{c.title, c.path});
        const int before = written;
        EXPECT_EQ(w.form.saveDocumentAs(), c.outcome);
        EXPECT_EQ(written, before + (c.outcome == FrmDatenblatt::SaveOutcome::Done ? 1 : 0))
            << c.lines.toStdString();
        EXPECT_EQ(w.form.sAntwortZeilen, c.lines);
        EXPECT_EQ(w.form.filePath(), c.saved);
    }
    // Just the failed save may speak to the user; the cancelled one and the two good ones stay
    // silent.
    EXPECT_EQ(boxes.boxes.size(), 1);
}

// Runs the same names with and without a caller. The refusal belongs to the answer lines, which
// are separated by CR LF, so without a caller these names are saved like any other.
TEST(FrmDatenblatt, InCallerModeANameWithAControlCharacterIsRefusedBeforeAnythingIsSaved) {
    // The name and path become lines of the caller's answer: "A_dateiname=a" + LF + "A_x=1.rtf"
    // would give the caller a line "A_x=1.rtf" the program never wrote.
    QTemporaryDir dir;
    // Here the file name is harmless and the folder holds the line break. The path goes into the
    // answer as well, so checking the name alone would not be enough.
    const QString brokenFolder = dir.filePath("x\nA_article=EVIL");
    ASSERT_TRUE(QDir().mkpath(brokenFolder));
    const struct {
        QString title, path;
        bool refusedInCallerMode;
    } cases[] = {
        {"a\nA_x=1.rtf", dir.filePath("a\nA_x=1.rtf"), true},
        {"a\rb.rtf", dir.filePath("a\rb.rtf"), true},
        {"a\tb.rtf", dir.filePath("a\tb.rtf"), true},
        {"ok.rtf", brokenFolder + "/ok.rtf", true},
        {"Angebot 7 €.rtf", dir.filePath("Angebot 7 €.rtf"), false},
    };
    for (const bool caller : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((caller ? "caller: " : "no caller: ") + c.path.toStdString());
            // The caller pass runs first and does save the one permitted name. Without the removal
            // that file would still be there in the second pass and the isFile() check below would
            // prove nothing.
            QFile::remove(c.path);
            Cls_Controler controller;
            controller.i_spracheflag = D::I_Sp_E;
            MessageBoxRecorder boxes;
            Window w(controller);
            int written = 0;
            // The writer is what puts the window into caller mode in this test; the controller's
            // IsTaviAufrufer stays untouched.
            if (caller)
                w.form.answerFileWriter = [&written](FrmDatenblatt&) {
                    ++written;
                    return true;
                };
            w.dialogs->saveAnswers.push_back(FileChoice{c.title, c.path});
            const bool refused = caller && c.refusedInCallerMode;
            EXPECT_EQ(w.form.saveDocumentAs(),
                      refused ? FrmDatenblatt::SaveOutcome::Failed : FrmDatenblatt::SaveOutcome::Done);
            EXPECT_EQ(QFileInfo(c.path).isFile(), !refused);
            EXPECT_EQ(written, caller && !refused ? 1 : 0);
            if (!refused) {
                EXPECT_TRUE(boxes.boxes.isEmpty());
                // The answer lines are filled without a caller too, control characters included;
                // there is just no writer to pass them on.
                EXPECT_EQ(w.form.sAntwortZeilen, "A_dateiname=" + c.title + "\r\nA_dateipfad=" + c.path);
                continue;
            }
            // A refused save leaves no path behind, so the window does not claim a file that was
            // not written.
            EXPECT_TRUE(w.form.filePath().isEmpty());
            ASSERT_EQ(boxes.boxes.size(), 1);
            QString shown = c.path;
            // The message shows U+FFFD in place of each of these characters, so "a", CR, "b.rtf"
            // stays on one line with a visible mark where the problem is.
            shown.replace('\n', QChar(0xFFFD)).replace('\r', QChar(0xFFFD)).replace('\t', QChar(0xFFFD));
            EXPECT_EQ(boxes.boxes[0].text.toStdString(),
                      ("The document's name or folder holds a line break or another control character. The "
                       "calling program could not read the answer; the document was not saved. Please choose "
                       "another name:\n" +
                       shown)
                          .toStdString());
        }
    }
}

// The edits have to stay marked as unsaved after a failure, because unloadReportViews() goes by
// that mark: a window that lost it would be closed together with the user's changes.
TEST(FrmDatenblatt, FailedSaveIsReportedAndTheEditsStayUnsaved) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    Window w(controller);
    ASSERT_TRUE(w.form.document().loadFile(writeTemplate(dir, "t.tx", fieldsBody({11}))));
    // Edits the text the way a user does. Changes made through ReportDocument do not count as user
    // edits, so they could not set up this case.
    ASSERT_TRUE(w.form.editor()->replaceAsUser(5, 5, QStringLiteral("x")));
    ASSERT_TRUE(w.form.hasUserEdits());
    // A folder is no file to write into (named as the RTF file the save would write).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x.rtf")));
    w.dialogs->saveAnswers.push_back(
        FileChoice{QStringLiteral("x.rtf"), dir.filePath(QStringLiteral("x.rtf"))});
    w.form.umnuSaveAs_Click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Die Datei konnte nicht gespeichert werden:"));
    EXPECT_TRUE(w.form.hasUserEdits());
}

// Save As, Open and Export as PDF start in the user's report folder with the document's name;
// what Save As writes ends in ".rtf" (so that Open lists it), what the export writes in ".pdf".
TEST(FrmDatenblatt, FileDialogsOfferTheReportFolderAndTheFilesGetTheirExtension) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    // The folder is deliberately not created here; the check after the saves expects the window to
    // have made it.
    const QString reports = dir.filePath("user/report");
    controller.Envirement().UserPathReport = reports;
    Window w(controller);
    ASSERT_TRUE(w.form.document().loadFile(writeTemplate(dir, "t.tx", fieldsBody({11}))));
    w.form.setDocumentName(QStringLiteral("A-17 QX 2-04A Angebot"));

    // An ending that is already there counts in any case, so "angebot.RTF" stays as typed. A
    // trailing dot is not doubled, and a different ending is kept with ".rtf" put after it:
    // "angebot.txt" becomes "angebot.txt.rtf".
    const struct {
        const char* typed; // the name the user typed, in the folder of the test
        const char* saved; // the file written
    } cases[] = {
        {"angebot", "angebot.rtf"},
        {"angebot.RTF", "angebot.RTF"},
        {"angebot.", "angebot.rtf"},
        {"angebot.txt", "angebot.txt.rtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.dialogs->saveAnswers.push_back(
            FileChoice{QLatin1String(c.typed), dir.filePath(QLatin1String(c.typed))});
        EXPECT_EQ(w.form.saveDocumentAs(), FrmDatenblatt::SaveOutcome::Done);
        EXPECT_EQ(w.form.filePath(), dir.filePath(QLatin1String(c.saved)));
        EXPECT_EQ(w.form.fileTitle(), QLatin1String(c.saved));
        EXPECT_TRUE(QFileInfo(dir.filePath(QLatin1String(c.saved))).isFile());
        // The suggestion is built from the document's name each time. It does not move to the
        // folder or name of the save before, although filePath() has changed by then.
        EXPECT_EQ(w.dialogs->lastSave.start, QDir(reports).filePath("A-17 QX 2-04A Angebot.rtf"));
        EXPECT_EQ(w.dialogs->lastSave.title, controller.LoadString(1002));
    }
    EXPECT_TRUE(QFileInfo(reports).isDir()) << "the report folder is made when missing";

    // With no answer queued the dialog is cancelled, but the fake has recorded the folder and
    // filter it was opened with.
    w.form.umnuOpen_Click();
    EXPECT_EQ(w.dialogs->lastOpen.start, reports);
    EXPECT_TRUE(w.dialogs->lastOpen.filter.contains("*.rtf"));

    // A name that no file name may hold is offered with "_" in its place.
    w.form.setDocumentName(QStringLiteral("A/17: QX?"));
    w.dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("offer"), dir.filePath("offer")});
    EXPECT_EQ(w.form.exportPdfAs(), FrmDatenblatt::SaveOutcome::Done);
    EXPECT_EQ(w.dialogs->lastSave.start, QDir(reports).filePath("A_17_ QX_.pdf"));
    EXPECT_TRUE(w.dialogs->lastSave.filter.contains("*.pdf"));
    QFile pdf(dir.filePath("offer.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Reads the file's first bytes, since a PDF starts with this mark; the ending alone would not
    // show that the content is a PDF.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Without a name of its own the document is named after the window's caption, without the
    // maker's name before it.
    w.form.setDocumentName(QString());
    w.form.setWindowTitle(FrmDatenblatt::companyCaption(QStringLiteral("Rückkühler")));
    // Cancelled again, which is enough here because the suggested name is recorded before the
    // answer counts.
    EXPECT_EQ(w.form.exportPdfAs(), FrmDatenblatt::SaveOutcome::Cancelled);
    EXPECT_EQ(w.dialogs->lastSave.start, QDir(reports).filePath(QStringLiteral("Rückkühler.pdf")));

    // A PDF that cannot be written is reported.
    w.dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("x"), dir.filePath("missing/x")});
    // The folder "missing" does not exist and the export does not create it. That is done for the
    // report folder, not for one the user typed.
    EXPECT_EQ(w.form.exportPdfAs(), FrmDatenblatt::SaveOutcome::Failed);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller.LoadString(3561)))
        << boxes.boxes[0].text.toStdString();
}

// The print dialog without an installed printer names none: no job starts, and the user reads
// how to get a PDF instead of a printer error with an empty name.
TEST(FrmDatenblatt, PrintingWithoutAPrinterSaysHowToGetAPdf) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    Window w(controller);
    QStringList log;
    // The fake printer writes its calls into this list, so an empty list afterwards means that no
    // job was begun.
    w.form.setPrinter(std::make_unique<FakePrinter>(log));
    ASSERT_TRUE(w.form.document().loadFile(writeTemplate(dir, "t.tx", fieldsBody({11}))));
    // A default PrintChoice is an accepted dialog without a printer name, which differs from a
    // cancelled one, where no answer is queued and no hint would be due.
    w.dialogs->printAnswers.push_back(PrintChoice{});
    w.form.PrintReport();
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, controller.LoadString(3562));
}

// Opens twice without success, first cancelled and then with a file that is no document. Text and
// tables must survive both, so the new file may not replace the content before it has been read
// successfully.
TEST(FrmDatenblatt, CancelledOrFailedOpenLeavesTheDocument) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    Window w(controller);
    ASSERT_TRUE(w.form.document().loadFile(writeTemplate(dir, "t.tx", fieldsBody({1, 2}, {13}))));
    const QString before = w.form.document().text();

    w.dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("a.rtf"), dir.filePath("a.rtf")});
    w.form.umnuSaveAs_Click();
    w.form.umnuOpen_Click(); // cancelled
    EXPECT_EQ(w.form.document().text(), before);
    EXPECT_TRUE(w.form.document().tableExists(13));

    QFile bad(dir.filePath("bad.rtf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a document");
    bad.close();
    w.dialogs->openAnswers.push_back(FileChoice{QStringLiteral("bad.rtf"), bad.fileName()});
    // Counted just before the bad file is opened, so the comparison below is about this one
    // attempt: exactly one message for it.
    const auto shown = boxes.boxes.size();
    w.form.umnuOpen_Click();
    EXPECT_EQ(w.form.document().text(), before);
    EXPECT_EQ(boxes.boxes.size(), shown + 1);
    // The order of the requests shows that the cancelled Open did reach the dialog and was not
    // skipped.
    EXPECT_EQ(w.dialogs->asked, (QStringList{"save", "open", "open"}));
}

TEST(FrmDatenblatt, ClipboardGetsTheWholeDocumentAndTheSelectionStays) {
    Cls_Controler controller;
    QTemporaryDir dir;
    Window w(controller);
    ReportDocument& doc = w.form.document();
    ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "t.tx", fieldsBody({1, 2}))));
    // A selection of part of the text is set first. Copying must neither be limited to it nor move
    // it, which could easily happen if the copy selected the whole document and did not restore
    // the range.
    doc.setSelectionStart(4);
    doc.setSelectionLength(3);
    w.form.InZwischenablageKopieren();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), doc.text());
    // HTML goes along with the plain text, so a program that takes formatted text gets the
    // formatting and others still get the words.
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("text 2"));
    EXPECT_EQ(doc.selectionStart(), 4);
    EXPECT_EQ(doc.selectionLength(), 3);
}

// Three windows differ in one point: one was filled by the program, one was typed into, and one
// was typed into and then saved. Closing goes by hasUserEdits(), so just the second may stay open.
TEST(FrmDatenblatt, ClosingReportWindowsKeepsThoseWithUnsavedEdits) {
    Cls_Controler controller;
    QTemporaryDir dir;
    const QString path = writeTemplate(dir, "t.tx", fieldsBody({11}));
    Window plain(controller), edited(controller), saved(controller);
    for (Window* w : {&plain, &edited, &saved}) {
        ASSERT_TRUE(w->form.document().loadFile(path));
        w->form.show();
    }
    // The program's own writes are no user edits.
    plain.form.document().setFieldTextByName("F11", "filled");
    edited.form.editor()->setFocus();
    QTextCursor caret(edited.form.document().document());
    caret.setPosition(6);
    edited.form.editor()->setTextCursor(caret);
    // Real key events are sent through the focused editor, so the path from keyboard to edit mark
    // is tested; replaceAsUser() below takes the shorter way.
    QTest::keyClicks(edited.form.editor(), "abc");
    ASSERT_TRUE(edited.form.hasUserEdits());
    ASSERT_TRUE(saved.form.editor()->replaceAsUser(6, 6, "z"));
    saved.dialogs->saveAnswers.push_back(FileChoice{"s.tx", dir.filePath("s.tx")});
    MessageBoxRecorder boxes;
    saved.form.umnuSaveAs_Click();
    // An empty recorder means the save went through; otherwise the third window would stay open
    // for a reason this test is not about.
    ASSERT_TRUE(boxes.boxes.empty());
    controller.unloadReportViews();
    EXPECT_FALSE(plain.form.isVisible());
    // Being hidden is not enough: the window must also stop counting as an open report window,
    // while the edited one keeps both states.
    EXPECT_FALSE(plain.form.isOpenReportWindow());
    EXPECT_TRUE(edited.form.isVisible());
    EXPECT_TRUE(edited.form.isOpenReportWindow());
    // Saved edits are no unsaved ones: the window goes with the others.
    EXPECT_FALSE(saved.form.hasUserEdits());
    EXPECT_FALSE(saved.form.isVisible());
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives the tests that need the full set of fake controller parts
// a suite name of their own.
class ReportWindowCommands : public ControlerFixture {};

// The document stays open beside the dialog: the user goes back to it or makes a new one.
TEST_F(ReportWindowCommands, AccessoriesReopenTheChoiceOfTheLineAndKeepTheDocumentOpen) {
    const struct {
        int16_t view;
        bool condenserDialog;
    } cases[] = {{D::I_LKR, false}, {D::I_VFL, true}};
    for (const auto& c : cases) {
        open(c.view);
        // The condenser line has a choice dialog of its own, while the other line uses the general
        // one. The pointers belong to the fixture and are looked up after open().
        FakeVariantsDialog* dialog = c.condenserDialog ? variantsLv : variants;
        ASSERT_NE(dialog, nullptr);
        // Hidden first, so that its being visible later can come from the menu command alone.
        dialog->widget()->hide();
        FrmDatenblatt form;
        form.AppControler = controller.get();
        form.i_ViewActiveId = c.view;
        form.I_ReportTyp = D::I_ANGEBOTSBLATT;
        form.show();
        // Opening the line and showing the form may have logged calls already; from here on the
        // list holds what the command causes.
        log->clear();
        form.mnuZubehoer->trigger();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(log->contains("umnuZubehoer_Click")) << log->join(", ").toStdString();
        EXPECT_TRUE(dialog->widget()->isVisible());
        EXPECT_TRUE(dialog->b_MeShow);
        // A dialog already shown comes to the front; the choice is not made again.
        log->clear();
        form.show();
        form.mnuZubehoer->trigger();
        EXPECT_FALSE(log->contains("umnuZubehoer_Click"));
        EXPECT_TRUE(form.isVisible());
        // The command must leave no busy state behind, neither after opening the dialog nor after
        // just bringing it forward.
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

TEST_F(ReportWindowCommands, ProjectAndVersionGoToTheController) {
    auto project = std::make_unique<FakeProjectControl>(log);
    controller->setProjectControler(std::move(project));
    FrmDatenblatt form;
    // Neither ensureLoaded() nor show() is called, so these two commands have to work from
    // construction on, with just the controller set.
    form.AppControler = controller.get();
    form.mnuProjekt->trigger();
    EXPECT_TRUE(log->contains("justShowProject"));
    form.umnuVersion->trigger();
    // Checked before it is used, as the version window is reached through a pointer held by the
    // controller and the next line would crash on null.
    ASSERT_NE(controller->FrmVersion(), nullptr);
    EXPECT_TRUE(controller->FrmVersion()->isVisible());
}

} // namespace
