// The start window driven offscreen: its commands (in any letter case), the items of lines and
// windows the program does not have, the caller's reduced menu, the language switch (which a
// project window with unsaved changes can refuse, and which asks before it closes a selection
// window), Qt's own texts in the program's language, and the web site through the desktop's
// opener.

#include "core/FormStartup.h"
#include "core/FrmFTP.h"
#include "core/FrmMail.h"
#include "core/QtTranslations.h"
#include "core/model/Cls_Envirement.h"

#include "ControlerFakes.h"
#include "MessageBoxRecorder.h"
#include "ModalDialogGuard.h"
#include "OpenerStandIn.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Gives each test a controller whose project control is a fake, one start window built on demand,
// and a recorder for the message boxes. `controller`, `log` and the `windows` array come from
// ControlerFixture, and `windows` is indexed by line number. Tests set stored language, caller
// mode or registered components first, then call build(), then act through click() or FSCommand()
// and read the outcome from the controller, the log and the recorded boxes.
class StartWindow : public ControlerFixture {
protected:
    void SetUp() override {
        // The base goes first: the controller and the log used below are its members.
        ControlerFixture::SetUp();
        // The lambda captures the fixture and reads `log` when it is called, so it can be used
        // only while this fixture lives.
        frimo::components().projectControler = [this] { return std::make_unique<FakeProjectControl>(log); };
        // The controller takes up the fake only through this reset, so it follows the
        // registration. The log is emptied afterwards, so that nothing the exchange wrote can
        // satisfy a later check such as "project finalize".
        controller->ResetProjectControler();
        log->clear();
    }
    void TearDown() override {
        // The window was built over *controller, so it has to be gone before the base tears down.
        window.reset();
        // Qt's own texts go back to English for the tests that follow.
        frimo::installQtTranslations(0);
        ControlerFixture::TearDown();
    }

    // Destroys the previous window before it makes the next, so there are never two start windows
    // at once. Tests that change the stored language or the registered components call it again,
    // because the window takes these up when it is built.
    FormStartup& build() {
        window.reset();
        window = std::make_unique<FormStartup>(*controller);
        window->show();
        return *window;
    }
    // Finds a button by object name, which is the command in capitals. The lookup is
    // case-sensitive, unlike FSCommand(), and gives nullptr for an unknown name.
    QPushButton* item(const char* command) const { return window->findChild<QPushButton*>(command); }
    // Goes through a real mouse click, so a disabled button raises nothing. A missing button fails
    // the test, but the ASSERT leaves only this helper and the calling test runs on.
    void click(const char* command) {
        QPushButton* b = item(command);
        ASSERT_NE(b, nullptr) << command;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Only visible windows count: one that was closed but still exists as an object is passed
    // over.
    static QWidget* openWindow(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    }

    /// The caption Qt gives a standard button in the language in force.
    static QString qtButtonText(QDialogButtonBox::StandardButton which) {
        // The box is made anew on each call, because the caption is taken from the translation
        // installed at that moment.
        QDialogButtonBox box(which);
        return box.button(which)->text();
    }

    // Declared before the window, so it is destroyed after it. answerWith() must be called before
    // the action that asks, since the question is put and answered inside that action.
    MessageBoxRecorder boxes;
    std::unique_ptr<FormStartup> window;
};

TEST_F(StartWindow, LineCommandsOpenTheirWindowInAnyLetterCase) {
    build();
    const struct {
        const char* command;
        // Index into `windows`: "txtlkr" has to open windows[2], "TxtSlk" windows[0].
        int16_t line;
    } cases[] = {{"txtlkr", 2}, {"TxtSlk", 0}, {"TXTPLK", 1}, {"txtAlv", 4}, {"txtsrk", 3}};
    for (const auto& c : cases) {
        window->FSCommand(c.command);
        ASSERT_NE(windows[c.line], nullptr) << c.command;
        EXPECT_TRUE(windows[c.line]->isVisible()) << c.command;
    }
    // The buttons raise the same commands.
    windows[2]->hide();
    // The window was hidden just before; without that it would still be visible from the loop and
    // the click would prove nothing.
    click("TXTLKR");
    EXPECT_TRUE(windows[2]->isVisible());
    // A normal start leaves the user filter's device type alone.
    EXPECT_EQ(controller->UserData().Typauswahl(), 0);
    EXPECT_NE(controller->FormQXI, nullptr);
}

TEST_F(StartWindow, ItemsOfWindowsTheProgramLacksAreDisabledAndDoNothing) {
    frimo::components().selectionWindow[3] = nullptr;
    build();
    EXPECT_TRUE(item("TXTLKR")->isEnabled());
    EXPECT_FALSE(item("TXTSRK")->isEnabled());
    EXPECT_FALSE(item("MNU20")->isEnabled());
    // FSCommand() does not pass through the disabled buttons, so the commands themselves have to
    // cope with a window that is not registered, and with a name that is no command at all.
    window->FSCommand("TXTSRK");
    window->FSCommand("MNU20");
    window->FSCommand("NOSUCHCOMMAND");
    EXPECT_EQ(controller->getView(3), nullptr);
    // Registered later, the spare-part window is offered by the next start window.
    int created = 0;
    // The factory counts its calls in a local variable held by reference, so it must not be called
    // after this test. The object name is what openWindow() searches for below.
    frimo::components().sparePartsWindow = [&created](Cls_Controler&) -> QWidget* {
        ++created;
        auto* w = new QWidget;
        w->setObjectName("frmErsatz");
        return w;
    };
    build();
    ASSERT_TRUE(item("MNU20")->isEnabled());
    click("MNU20");
    // The second click has to reuse the window from the first: `created` stays 1.
    click("MNU20");
    EXPECT_EQ(created, 1);
    EXPECT_NE(openWindow("frmErsatz"), nullptr);
}

TEST_F(StartWindow, MailAndDownloadOpenOneWindowEach) {
    build();
    click("MNU52");
    // Clicked twice on purpose; the count further down shows whether a second mail window was
    // made.
    click("MNU52");
    ASSERT_NE(controller->ViewMail, nullptr);
    EXPECT_TRUE(controller->ViewMail->isVisible());
    click("MNU40");
    ASSERT_NE(controller->ViewFTP, nullptr);
    EXPECT_TRUE(controller->ViewFTP->isVisible());
    int mails = 0;
    // Counts by object name and without regard to visibility, so a surplus window that is hidden
    // would be found too.
    for (QWidget* w : QApplication::topLevelWidgets())
        mails += w->objectName() == "FrmMail";
    EXPECT_EQ(mails, 1);
    // Closed, the download window goes; the next command builds a fresh one.
    controller->ViewFTP->close();
    // No event loop runs between these lines, so a deletion that was put off is carried out here
    // by hand. ViewFTP then reads as null, which lets the next MNU40 build a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controller->ViewFTP.isNull());
    click("MNU40");
    EXPECT_NE(controller->ViewFTP, nullptr);
}

TEST_F(StartWindow, CallerModeOffersOnlyTheLinesAndTheEnd) {
    // Mode and cooler type are set before build(), so that the window comes up as a caller would
    // see it.
    controller->IsTaviAufrufer = true;
    controller->Auswahlkriterien.setKuehlerTyp("liquefier");
    build();
    EXPECT_EQ(window->showMenu(), "verfluessiger");
    // The items left out are hidden, not removed: item() still finds them, and isVisible() can be
    // asked.
    EXPECT_FALSE(item("MNU40")->isVisible());
    EXPECT_FALSE(item("ENGLISH")->isVisible());
    EXPECT_FALSE(item("TXTLKR")->isVisible());
    EXPECT_TRUE(item("TXTALV")->isVisible());
    EXPECT_TRUE(item("BEENDEN")->isVisible());
    // Hidden buttons cannot be clicked, so the commands are given directly. Caller mode has to
    // refuse them in the command itself, in small letters too, as "mnu11" shows.
    for (const char* ignored : {"MNU40", "MNU52", "ENGLISH", "mnu11"})
        window->FSCommand(ignored);
    EXPECT_TRUE(controller->ViewFTP.isNull());
    EXPECT_TRUE(controller->ViewMail.isNull());
    EXPECT_EQ(controller->i_spracheflag, 1);
    // Any line still opens, and the user filter learns its device type.
    window->FSCommand("TXTLKR");
    ASSERT_NE(windows[2], nullptr);
    EXPECT_TRUE(windows[2]->isVisible());
    // The device type is the number of the opened line: TXTLKR gives 2. After the same command in
    // a normal start it stays 0.
    EXPECT_EQ(controller->UserData().Typauswahl(), 2);
}

// Unlike the commands, the cooler type is compared with its case: "aircooler" picks "luftkuehler",
// while "AIRCOOLER" counts as unknown and gives an empty menu name, just like an empty type.
TEST_F(StartWindow, CallerMenuChoiceComparesTheCoolerTypeExactly) {
    controller->IsTaviAufrufer = true;
    const struct {
        const char* coolerType;
        const char* menu;
    } cases[] = {{"aircooler", "luftkuehler"}, {"liquefier", "verfluessiger"}, {"AIRCOOLER", ""}, {"", ""}};
    for (const auto& c : cases) {
        controller->Auswahlkriterien.setKuehlerTyp(c.coolerType);
        build();
        EXPECT_EQ(window->showMenu(), c.menu) << c.coolerType;
        // The three air coolers for a liquefier caller are hidden, the condenser and the dry
        // cooler for an air-cooler caller; any other type keeps all five.
        const QString menu = c.menu;
        // With "liquefier" the menu is "verfluessiger", so these three are expected hidden and the
        // two below visible; with "aircooler" it is the other way round. An empty menu name
        // differs from both, so all five stay. isVisibleTo() asks about the item relative to the
        // window.
        for (const char* line : {"TXTLKR", "TXTSLK", "TXTPLK"})
            EXPECT_EQ(item(line)->isVisibleTo(window.get()), menu != "verfluessiger")
                << c.coolerType << " " << line;
        for (const char* line : {"TXTALV", "TXTSRK"})
            EXPECT_EQ(item(line)->isVisibleTo(window.get()), menu != "luftkuehler")
                << c.coolerType << " " << line;
    }
}

TEST_F(StartWindow, StoredLanguageOutsideOneToFiveStartsInGerman) {
    // 0, 6 and -3 lie outside the range and fall back to 1. The stored 2 is valid and is kept,
    // which shows that the fallback does not catch everything.
    for (int16_t stored : {0, 6, -3, 2}) {
        // Has to precede build(): the stored number is turned into i_spracheflag while the window
        // is set up.
        controller->Envirement().WertSprachID = stored;
        build();
        const int16_t expected = stored == 2 ? 2 : 1;
        EXPECT_EQ(controller->i_spracheflag, expected) << stored;
        EXPECT_EQ(item("BEENDEN")->text(), expected == 2 ? "Exit" : "Beenden") << stored;
    }
}

TEST_F(StartWindow, LanguageSwitchClosesTheOtherWindowsAndRenamesTheItems) {
    build();
    EXPECT_EQ(item("TXTSRK")->text(), QString::fromUtf8("Rückkühler"));
    EXPECT_TRUE(item("DEUTSCH")->isChecked());
    // Loads a selection window, so that the switch has something to ask about and to unload.
    window->FSCommand("TXTLKR");
    // A plain widget on the stack stands for any other open window. The switch has to close it
    // while leaving the start window itself open.
    QWidget other;
    other.setObjectName("Frm_Version");
    other.show();
    log->clear();

    // The answer is laid ready first, because the question comes up during the click.
    boxes.answerWith(frimo::kMsgYes);
    click("ENGLISH");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(controller->i_spracheflag, 2);
    const struct {
        const char* command;
        const char* caption;
    } captions[] = {
        {"TXTLKR", "DX air cooler"},
        {"TXTSLK", "Brine air cooler"},
        {"TXTPLK", "Pump-circulation air cooler"},
        {"TXTALV", "Condenser"},
        {"TXTSRK", "Dry cooler"},
        {"MNU11", "Price list"},
        {"MNU12", "Brochures"},
        {"MNU13", "Installation instructions"},
        {"MNU14", "CAD drawings"},
        {"MNU20", "Spare parts"},
        {"MNU40", "Update"},
        {"MNU52", "E-mail to Velgo"},
        {"BEENDEN", "Exit"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(item(c.command)->text(), c.caption) << c.command;
    EXPECT_TRUE(item("ENGLISH")->isChecked());
    EXPECT_FALSE(item("DEUTSCH")->isChecked());
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(window->isVisible());
    // The fake outlives its unloading, so it can still be asked whether it is loaded.
    EXPECT_FALSE(windows[2]->isLoaded());
    EXPECT_TRUE(log->contains("closeProjectManagement"));
    EXPECT_TRUE(log->contains("unload 2"));
    // A new, empty project controller.
    EXPECT_TRUE(log->contains("project finalize"));

    // No selection window is open any more: no question.
    window->FSCommand("russki");
    // The count runs on from the first switch: still 1 means that "russki" asked nothing.
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(controller->i_spracheflag, 4);
    EXPECT_EQ(item("BEENDEN")->text(), QString::fromUtf8("Выход"));
}

TEST_F(StartWindow, ALanguageSwitchAsksBeforeItClosesAnOpenSelectionWindow) {
    build();
    window->FSCommand("TXTLKR");
    ASSERT_TRUE(windows[2]->isLoaded());
    // Emptied so that the checks for "closeProjectManagement" and "project finalize" see only what
    // the switch itself does.
    log->clear();

    boxes.answerWith(frimo::kMsgNo);
    click("ENGLISH");
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Loaded after the refused switch, with the controller still in German, so this is the wording
    // the user saw.
    EXPECT_EQ(boxes.boxes[0].text, controller->LoadString(3944));
    EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleYesNo + frimo::kStyleQuestion);
    // "No" keeps the window with its inputs and results, and the program in its language.
    EXPECT_EQ(controller->i_spracheflag, 1);
    EXPECT_TRUE(windows[2]->isLoaded());
    EXPECT_TRUE(windows[2]->isVisible());
    EXPECT_TRUE(item("DEUTSCH")->isChecked());
    // The click fell on ENGLISH, so the mark has to stand at DEUTSCH again after the refusal, or
    // the buttons would show a language that is not in force.
    EXPECT_FALSE(item("ENGLISH")->isChecked());
    EXPECT_EQ(item("BEENDEN")->text(), "Beenden");
    EXPECT_FALSE(log->contains("closeProjectManagement"));
    EXPECT_FALSE(log->contains("project finalize"));
    // Qt's own captions must not run ahead of the program: they stay German as well.
    EXPECT_EQ(qtButtonText(QDialogButtonBox::Cancel), "Abbrechen");

    boxes.answerWith(frimo::kMsgYes);
    click("ENGLISH");
    // Two boxes in all: the refused question and this one, since a "No" is not remembered.
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(controller->i_spracheflag, 2);
    EXPECT_FALSE(windows[2]->isLoaded());
    EXPECT_TRUE(log->contains("unload 2"));
}

// German stands first and last. The first row clicks the language already in force, the last one
// returns from Spanish and shows that an earlier translation does not linger.
TEST_F(StartWindow, QtsOwnTextsFollowTheProgramsLanguage) {
    build();
    const struct {
        const char* command;
        const char* cancel;
        const char* saveAs;
    } cases[] = {
        {"DEUTSCH", "Abbrechen", "Speichern unter"}, {"ENGLISH", "Cancel", "Save As"},
        {"FRANCAIS", "Annuler", "Enregistrer sous"}, {"RUSSKI", "Отмена", "Сохранить как"},
        {"ESPANOL", "Cancelar", "Guardar como"},     {"DEUTSCH", "Abbrechen", "Speichern unter"},
    };
    for (const auto& c : cases) {
        click(c.command);
        EXPECT_EQ(qtButtonText(QDialogButtonBox::Cancel), QString::fromUtf8(c.cancel)) << c.command;
        // Asks the installed translations directly, with no dialog built. In English the source
        // text itself comes back.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QString::fromUtf8(c.saveAs))
            << c.command;
    }
    // No selection window was opened, so none of the six clicks may have asked anything.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(StartWindow, TheDownloadsSaveDialogSpeaksGerman) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Set before the window is built and the download started, because the save dialog is expected
    // to propose a file in this folder.
    controller->Envirement().UserPathDownload = folder.path();
    controller->Envirement().WertSprachID = 1;
    build();
    click("MNU40");
    // Cast to its own class, as the test needs internetProp() and BtnStart.
    auto* download = qobject_cast<FrmFTP*>(controller->ViewFTP.data());
    ASSERT_NE(download, nullptr);
    // Path and file name are given the same value; it is the name expected in the dialog's
    // proposal below.
    download->internetProp().S_DownloadPath = "velgo_update.zip";
    download->internetProp().S_Filename = "velgo_update.zip";
    // The program's own dialog: answered from a timer while it waits for the user.
    QString fileNameLabel;
    QString caption;
    QStringList proposed;
    // The click on BtnStart does not return while the modal dialog is open. The timer goes on
    // firing in the dialog's own event loop, so everything about the dialog has to be read and
    // ended from there.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer may fire before the dialog is up, or find another modal window; it then tries
        // again 20 ms later.
        if (dialog == nullptr) return;
        // Stopped at the first find, so the dialog is read and rejected once.
        poll.stop();
        // "fileNameLabel" is an object name inside Qt's own file dialog. A native dialog has no
        // such child, and the text would stay empty and fail the check.
        if (auto* label = dialog->findChild<QLabel*>("fileNameLabel")) fileNameLabel = label->text();
        proposed = dialog->selectedFiles();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : buttons->buttons())
                caption += b->text() + "|";
        // FRIMO_SCREENSHOTS=<folder> keeps a picture of the dialog for a look.
        const QString shots = qEnvironmentVariable("FRIMO_SCREENSHOTS");
        if (!shots.isEmpty()) dialog->grab().save(shots + "/save-dialog-de.png");
        // Without this the dialog would wait for ever and the click below would never return.
        dialog->reject();
    });
    poll.start();
    {
        // Lives to the end of the block, so a modal dialog counts as expected during this one
        // click only.
        const ModalDialogExpected answeredByThePoll;
        QTest::mouseClick(download->BtnStart, Qt::LeftButton);
    }
    // The "&" belongs to the text: it marks the letter for the keyboard shortcut.
    EXPECT_EQ(fileNameLabel, "Datei&name:");
    EXPECT_EQ(proposed, QStringList{QDir(folder.path()).filePath("velgo_update.zip")});
    EXPECT_TRUE(caption.contains("Abbrechen")) << caption.toStdString();
    // Cancelled: the program's own message.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, controller->LoadString(2060));
}

TEST_F(StartWindow, TheWebSiteOpensThroughTheDesktopAndAFailureIsSaid) {
    // Takes the place of the desktop's opener for the whole test, so no browser is started.
    OpenerStandIn opener;
    build();
    // The maker's site, as its mail and catalogue addresses name it.
    const QString site = "www.velgo.example";
    EXPECT_EQ(item("MNU51")->text(), site);
    const QString address = "https://" + site;
    const QString visit = "\n\n" + controller->LoadString(2037) + "\n" + site;
    const struct {
        int exitCode; // -1: no opener at all
        // Empty means success, where no box may appear. Exit code 3 and a missing opener share
        // text 3942.
        QString message;
    } cases[] = {
        {0, {}},
        {2, controller->LoadString(3941) + "\n" + address + visit},
        {3, controller->LoadString(3942) + "\n" + address + visit},
        {4, controller->LoadString(3943) + "\n" + address + visit},
        {-1, controller->LoadString(3942) + "\n" + address + visit},
    };
    for (const auto& c : cases) {
        // Emptied in each round, so that the count of 1 below belongs to this exit code alone.
        boxes.boxes.clear();
        if (c.exitCode < 0)
            opener.remove();
        else
            opener.exitWith(c.exitCode);
        click("MNU51");
        // The outcome is known only after the opener has ended, so boxes and address are read
        // after this wait.
        ASSERT_TRUE(opener.waitUntilEnded()) << c.exitCode;
        // With no opener there is nothing that could have recorded an address.
        if (c.exitCode >= 0) {
            EXPECT_EQ(opener.opened(), QStringList{address}) << c.exitCode;
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << c.exitCode;
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1) << c.exitCode;
            EXPECT_EQ(boxes.boxes[0].text, c.message) << c.exitCode;
        }
    }
}

TEST_F(StartWindow, AProjectWindowThatKeepsItsChangesRefusesTheSwitch) {
    build();
    window->FSCommand("TXTLKR");
    QWidget project;
    // The object name makes this plain widget count as the project window; as long as it stays
    // open, the switch is refused.
    project.setObjectName("FrmProject");
    project.show();
    log->clear();

    // "Yes" is ready for the selection window's question, so the refusal below cannot come from
    // that answer.
    boxes.answerWith(frimo::kMsgYes);
    // Called directly instead of by a click, because the return value tells whether the language
    // was changed.
    EXPECT_FALSE(window->SetSprache(2));
    EXPECT_EQ(controller->i_spracheflag, 1);
    EXPECT_EQ(item("BEENDEN")->text(), "Beenden");
    EXPECT_TRUE(item("DEUTSCH")->isChecked());
    EXPECT_TRUE(project.isVisible());
    // A refused switch must not leave half its work done: the selection window keeps its contents.
    EXPECT_TRUE(windows[2]->isLoaded());
    EXPECT_FALSE(log->contains("project finalize"));

    // With the project window closed the same call goes through, so that window alone was the
    // obstacle.
    project.close();
    boxes.answerWith(frimo::kMsgYes);
    EXPECT_TRUE(window->SetSprache(2));
    EXPECT_EQ(controller->i_spracheflag, 2);
}

TEST_F(StartWindow, DocumentsWithoutAProgramCdSayItOnce) {
    // A mounted disc could be taken for the program CD and change the outcome, so the test is
    // skipped on such a machine.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf")
            GTEST_SKIP() << "a CD is mounted here";
    build();
    window->FSCommand("mnu13");
    ASSERT_EQ(boxes.boxes.size(), 1);
    // What to insert, and where the program looked.
    EXPECT_EQ(boxes.boxes[0].text,
              QString::fromUtf8("CD nicht verfügbar\n\n") + controller->LoadString(3884));
    EXPECT_TRUE(controller->LoadString(3884).contains("ISO 9660"));
    // Style 0: a plain message, without the question and Yes/No flags of the language switch.
    EXPECT_EQ(boxes.boxes[0].style, 0);
    EXPECT_FALSE(FormStartup::imlToolbarIcons("Save").isNull());
    // An unknown key gives a null icon instead of failing.
    EXPECT_TRUE(FormStartup::imlToolbarIcons("Nothing").isNull());
}

TEST_F(StartWindow, LooksLikeAStartWindow) {
    controller->Envirement().WertSprachID = 1;
    build();
    // Each language is offered by its own name, the same in every language.
    const struct {
        const char* command;
        const char* name;
    } languages[] = {{"DEUTSCH", "Deutsch"},
                     {"ENGLISH", "English"},
                     {"FRANCAIS", "Français"},
                     {"RUSSKI", "Русский"},
                     {"ESPANOL", "Español"}};
    for (const auto& l : languages)
        EXPECT_EQ(item(l.command)->text(), QString::fromUtf8(l.name)) << l.command;
    const QSize size = window->size();
    EXPECT_GE(size.width(), 700);
    EXPECT_GE(size.height(), 450);
    // Every item shows its whole caption.
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        // Hidden items are left out; only what the user can see has to fit.
        if (!b->isVisible()) continue;
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        // Measured in the button's own font, so a caption that is too long in this language shows
        // up as a width smaller than its text.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->objectName().toStdString();
    }
    // FRIMO_SCREENSHOTS=<folder> keeps a picture of the window for a look.
    const QString folder = qEnvironmentVariable("FRIMO_SCREENSHOTS");
    if (!folder.isEmpty()) window->grab().save(folder + "/start-window.png");
}

} // namespace

namespace {

TEST(ToolbarPictures, EveryPictureTheToolBarsNameHasAnIcon) {
    for (const char* key : {"Save", "Open", "Print", "Preview", "calc", "Helpbook", "lt"})
        EXPECT_FALSE(FormStartup::imlToolbarIcons(key).isNull()) << key;
    // Keys are case-sensitive: "Save" has a picture, "save" has none.
    EXPECT_TRUE(FormStartup::imlToolbarIcons("save").isNull());
}

// An empty name and an unknown one are both ignored and leave the program's printer empty.
TEST(DefaultPrinter, OnlyAnInstalledPrinterBecomesTheProgramsPrinter) {
    Cls_Controler controller;
    controller.setDefaultPrinter("");
    controller.setDefaultPrinter("no such printer");
    EXPECT_TRUE(controller.programPrinter().isEmpty());
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    // Skipped only here, after the checks that need no printer have run.
    if (installed.isEmpty()) GTEST_SKIP() << "no printer is installed: an installed one is not checked";
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    // With several printers the last may differ from the system's default, which gives the final
    // comparison its weight.
    controller.setDefaultPrinter(installed.last());
    EXPECT_EQ(controller.programPrinter(), installed.last());
    // The system's default printer stays what it was.
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), systemDefault);
}

} // namespace
