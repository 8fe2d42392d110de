// The small dialogs driven offscreen: the question, the QX notice, the pressure-drop warning
// and the version window, and the start module's message box and list selection.

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/FormDruckverl.h"
#include "core/FrmFrage.h"
#include "core/Frm_QX_ind.h"
#include "core/Frm_Version.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/WindowTitle.h"
#include "core/model/Cls_Envirement.h"

#include "MessageBoxRecorder.h"
#include "ModalDialogGuard.h"
#include "OpenerStandIn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

/// Runs `action` on the modal dialog once it shows.
void whenShown(QDialog& dialog, std::function<void()> action) {
    // A delay of zero fires the timer on the next pass of an event loop. Call this before the
    // dialog is run: the loop that exec() starts then delivers the action, while after exec() it
    // would come too late. The dialog is also the timer's context object, so a dialog destroyed
    // earlier takes the pending action with it.
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        // There is one try only: a dialog that is not visible at this moment gets no action.
        if (dialog.isVisible()) action();
    });
}

// The desktop appends the program's name to every window title: a box captioned "Frimo - X"
// shows "X — Frimo", not "Frimo - Inserción de posiciones — Frimo" as it did.
TEST(SmallDialogs, AMessageBoxTitleNamesTheProgramOnce) {
    // The display name belongs to the whole application, so it is kept here and put back at the
    // end, or later tests would run under "Frimo".
    const QString savedName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Frimo"));
    // The prefix goes only when the program's name, " - " and some further text follow one
    // another. "Frimo - " has nothing behind the dash and stays whole, and "Frimos - x" merely
    // begins with the same letters.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Frimo - Inserción de posiciones", "Inserción de posiciones"},
        {"Frimo", "Frimo"},
        {"Frimo - ", "Frimo - "},
        {"Velgo - DX air cooler 2026", "Velgo - DX air cooler 2026"},
        {"Frimos - x", "Frimos - x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frimo::titleBesideProgramName(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown))
            << c.caption;
    // The box itself, without a presenter in between.
    const frimo::MessageBoxPresenter saved = frimo::setMessageBoxPresenter({});
    QString seen;
    // The timer has to be set before showMessageBox, which returns only once the box is closed.
    // The callback runs inside the box's own event loop, reads the title while the box still
    // exists and then ends it.
    QTimer::singleShot(0, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box->windowTitle();
            box->accept();
        }
    });
    frimo::showMessageBox(QStringLiteral("Frimo - Inserting positions"), QStringLiteral("text"),
                          frimo::kStyleOkOnly);
    frimo::setMessageBoxPresenter(saved);
    QGuiApplication::setApplicationDisplayName(savedName);
    EXPECT_EQ(seen, QStringLiteral("Inserting positions"));
}

TEST(SmallDialogs, FrmFrageAnswersByItsButtonsAndTheCloseBoxMeansNo) {
    Cls_Controler controller;
    controller.i_spracheflag = 2;
    struct Case {
        const char* how;
        bool answer;
    };
    // Each round builds its own FrmFrage, so no answer carries over from the round before; the
    // reuse of one dialog is tested with the pressure-drop warning.
    for (const Case& c : {Case{"ok", true}, Case{"cancel", false}, Case{"close", false}, Case{"ok", true}}) {
        FrmFrage frage;
        // The controller is declared outside the loop and so outlives each dialog that points to
        // it. The test fills only the question's text; the title and the button captions checked
        // below are set by the dialog's side.
        frage.AppControler = &controller;
        frage.lblText->setText(controller.LoadString(1085));
        // Capturing by reference is sound here because exec() returns before frage and c go out of
        // scope.
        whenShown(frage, [&frage, &c] {
            if (QLatin1String(c.how) == "ok")
                QTest::mouseClick(frage.btn_ok, Qt::LeftButton);
            else if (QLatin1String(c.how) == "cancel")
                QTest::mouseClick(frage.btn_abbrechen, Qt::LeftButton);
            else
                frage.close();
        });
        frage.exec();
        EXPECT_EQ(frage.getAntwort(), c.answer) << c.how;
        EXPECT_EQ(frage.windowTitle(), "Note");
        EXPECT_EQ(frage.btn_ok->text(), "Next");
        EXPECT_EQ(frage.btn_abbrechen->text(), "Cancel");
    }
}

TEST(SmallDialogs, PressureDropWarningClosedByItsCloseBoxMeansCancel) {
    Cls_Controler controller;
    controller.i_spracheflag = 2;
    // The controller hands out the very dialog that initialFrmDrVerl runs, and the four runs below
    // share it. An answer left over from one run would therefore show up in the next.
    FormDruckverl* dialog = controller.FrmDruckverl();
    // The action works once, so it is armed anew before every call of initialFrmDrVerl, which
    // blocks until the dialog is closed.
    whenShown(*dialog, [dialog] { QTest::mouseClick(dialog->OKBtn, Qt::LeftButton); });
    EXPECT_TRUE(controller.initialFrmDrVerl());
    EXPECT_EQ(dialog->LblHinweis->text(),
              "Attention: The pressure drop of the refrigerant DpR exceeds 0.5 bar!");
    EXPECT_EQ(dialog->OKBtn->text(), "Next");
    EXPECT_EQ(dialog->CncBtn->text(), "Cancel");
    EXPECT_EQ(dialog->windowTitle(), "Note");
    // After "Weiter" the close box must not mean "Weiter" again.
    whenShown(*dialog, [dialog] { dialog->close(); });
    EXPECT_FALSE(controller.initialFrmDrVerl());
    whenShown(*dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(controller.initialFrmDrVerl());
    whenShown(*dialog, [dialog] { QTest::mouseClick(dialog->CncBtn, Qt::LeftButton); });
    EXPECT_FALSE(controller.initialFrmDrVerl());
}

TEST(SmallDialogs, QxNoticeIsPreparedHiddenAndItsTextTogglesTheBox) {
    Cls_Controler controller;
    controller.i_spracheflag = 1;
    // The argument presets the check box: 1 sets it and 0 clears it, as the call further down
    // shows. The call fills in the texts but does not show the window.
    controller.initialFormQXI(1);
    Frm_QX_ind& notice = *controller.FormQXI;
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(notice.DialogNichtMehrAnzeigen());
    EXPECT_EQ(notice.Lbl1->text(),
              "Den QX industrial gibt es auch in einer günstigeren Ventilator-Variante (V5.83 Schutzgitter)");
    EXPECT_EQ(notice.Lbl2->text(), "Diesen Dialog nicht mehr zeigen");
    EXPECT_EQ(notice.windowTitle(), "Frimo");

    notice.show();
    QTest::mouseClick(notice.Lbl2, Qt::LeftButton);
    EXPECT_FALSE(notice.DialogNichtMehrAnzeigen());
    QTest::mouseClick(notice.Lbl2, Qt::LeftButton);
    EXPECT_TRUE(notice.DialogNichtMehrAnzeigen());
    // OK only hides the notice, so the reference taken above stays valid and the same object can
    // be prepared again with 0.
    QTest::mouseClick(notice.Cmd_OK, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(notice.DialogNichtMehrAnzeigen()); // hidden, not unloaded

    controller.initialFormQXI(0);
    EXPECT_FALSE(notice.DialogNichtMehrAnzeigen());
    EXPECT_FALSE(notice.isVisible());
}

// The notice used to end at the box's edge ("...(V5.83 fan g"): in every language its text
// wraps within the box, and the check box row with OK stands below it, inside the box.
TEST(SmallDialogs, QxNoticeShowsItsWholeTextInEveryLanguage) {
    for (int16_t language = 1; language <= 5; ++language) {
        SCOPED_TRACE(language);
        // A new controller for each language brings a new notice, so no text or size is left from
        // the language before.
        Cls_Controler controller;
        controller.i_spracheflag = language;
        controller.initialFormQXI(0);
        Frm_QX_ind& notice = *controller.FormQXI;
        notice.show();
        const QRect box = notice.rect();
        // The casts give the list one element type; with different pointer types the loop could
        // not deduce it.
        for (QWidget* part : {static_cast<QWidget*>(notice.Lbl1), static_cast<QWidget*>(notice.ChkBox1),
                              static_cast<QWidget*>(notice.Lbl2), static_cast<QWidget*>(notice.Cmd_OK)})
            EXPECT_TRUE(box.contains(part->geometry())) << part->objectName().toStdString();
        for (QLabel* label : {notice.Lbl1, notice.Lbl2}) {
            // heightForWidth is the height the wrapped text needs at the label's present width. A
            // lower label would cut off its last line.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->objectName().toStdString();
            // No word is wider than the label: every line breaks at a blank.
            for (const QString& word : label->text().split(QLatin1Char(' ')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width()) << word.toStdString();
        }
        // QRect::bottom() is top + height - 1: a label at y 10 with height 40 ends at 49, so a
        // check box directly below it, at 50, passes.
        EXPECT_GE(notice.ChkBox1->y(), notice.Lbl1->geometry().bottom());
        // Pictures are saved only when the variable names a folder, one per language, such as
        // qx-notice-1.png; the test's outcome does not depend on them.
        if (const QString folder = qEnvironmentVariable("FRIMO_SCREENSHOTS"); !folder.isEmpty())
            notice.grab().save(folder + QStringLiteral("/qx-notice-%1.png").arg(language));
        notice.hide();
    }
}

TEST(SmallDialogs, VersionWindowIsOneWindowWithTheCurrentVersion) {
    Cls_Controler controller;
    controller.i_spracheflag = 1;
    RecordSet version;
    version.appendField("id", RecordSet::FieldType::Integer);
    version.appendField("bez", RecordSet::FieldType::Text);
    version.addNew();
    version.setValue("id", 9999);
    version.setValue("bez", "Katalog 2026.1");
    controller.GetEnvt().setVersion(version);
    // VersSelect does not block: the window stays open while the test goes on, so no timer is
    // needed here.
    controller.VersSelect();
    Frm_Version* first = controller.FrmVersion();
    version.setValue("bez", "Katalog 2026.2");
    // The changed record set is handed over again, so the test holds whether setVersion keeps a
    // copy or not.
    controller.GetEnvt().setVersion(version);
    controller.VersSelect();
    EXPECT_EQ(controller.FrmVersion(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Lbl_Vers->text(), "Version Katalog 2026.2");
    EXPECT_EQ(first->windowTitle(), "Version");
    // The window speaks the language of the run, its title too.
    controller.i_spracheflag = 4;
    controller.VersSelect();
    EXPECT_EQ(first->windowTitle(), QString::fromUtf8("Версия"));
    EXPECT_EQ(first->Lbl_Vers->text(), QString::fromUtf8("Версия Katalog 2026.2"));
    // A catalogue's version name longer than the design's label stands whole, in its window.
    version.setValue("bez", "Velgo 2026.2 (Demo)");
    controller.GetEnvt().setVersion(version);
    for (int16_t language = 1; language <= 5; ++language) {
        controller.i_spracheflag = language;
        controller.VersSelect();
        // sizeHint is the width the text wants on one line, so the first check below catches a cut
        // text and the second a label reaching past the window's right edge.
        const QLabel* label = first->Lbl_Vers;
        EXPECT_TRUE(label->text().endsWith("Velgo 2026.2 (Demo)")) << language;
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_LE(label->x() + label->width(), first->width()) << label->text().toStdString();
    }
}

TEST(SmallDialogs, ShowMeldungPutsTheProductNameLast) {
    MessageBoxRecorder boxes;
    // The answers are queued before the calls and used in order: the first call gets kMsgOk, the
    // second kMsgNo.
    boxes.answerWith(frimo::kMsgOk);
    boxes.answerWith(frimo::kMsgNo);
    EXPECT_EQ(MainStartup::ShowMeldung("Hallo"), frimo::kMsgOk);
    // 36 is 4 + 32, the Yes and No buttons with the question icon. Without a style and a title, as
    // in the call above, 64 and the bare product name are used.
    EXPECT_EQ(MainStartup::ShowMeldung("Weiter?", 36, "Typvorwahl"), frimo::kMsgNo);
    // This stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].caption, "Frimo");
    EXPECT_EQ(boxes.boxes[0].style, 64);
    EXPECT_EQ(boxes.boxes[1].caption, "Typvorwahl - Frimo");
    EXPECT_EQ(boxes.boxes[1].style, 36);
}

TEST(SmallDialogs, TheMessageWindowShowsTheIconAndButtonsOfItsStyleAndAnswersTheButtonsCode) {
    using M = QMessageBox;
    using B = QMessageBox::StandardButton;
    const frimo::MessageBoxPresenter previous = frimo::setMessageBoxPresenter(nullptr);
    // style = buttons + icon + default button (256: the second, 512: the third).
    const struct {
        // For example 1 + 64 + 256 = 321 gives OK and Cancel, the information icon and the second
        // button, Cancel, as default.
        int32_t style;
        QMessageBox::Icon icon;
        QList<B> buttons;
        B defaultButton;
        // In some rows the pressed button is not the default one, which shows that the answer
        // follows the click.
        B press;
        int32_t answer;
    } cases[] = {
        {0, M::NoIcon, {B::Ok}, B::Ok, B::Ok, frimo::kMsgOk},
        {1 + 16, M::Critical, {B::Ok, B::Cancel}, B::Ok, B::Cancel, frimo::kMsgCancel},
        {1 + 64 + 256, M::Information, {B::Ok, B::Cancel}, B::Cancel, B::Ok, frimo::kMsgOk},
        {2 + 48, M::Warning, {B::Abort, B::Retry, B::Ignore}, B::Abort, B::Abort, frimo::kMsgAbort},
        {2 + 16 + 256, M::Critical, {B::Abort, B::Retry, B::Ignore}, B::Retry, B::Ignore, frimo::kMsgIgnore},
        {3 + 32 + 512, M::Question, {B::Yes, B::No, B::Cancel}, B::Cancel, B::Cancel, frimo::kMsgCancel},
        {3 + 48, M::Warning, {B::Yes, B::No, B::Cancel}, B::Yes, B::Yes, frimo::kMsgYes},
        {4 + 32 + 256, M::Question, {B::Yes, B::No}, B::No, B::No, frimo::kMsgNo},
        {5 + 64, M::Information, {B::Retry, B::Cancel}, B::Retry, B::Retry, frimo::kMsgRetry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        bool shown = false;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<B> buttons;
        B defaultButton = B::NoButton;
        QTimer poll;
        // The box appears only inside showMessageBox, so the timer looks for it every 10 ms from
        // within the box's event loop.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            // Stopped before the click, so that the box is read and answered once.
            poll.stop();
            shown = true;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << box->standardButton(b);
            // Without a default button the variable stays NoButton, which matches no row of the
            // table.
            if (box->defaultButton() != nullptr) defaultButton = box->standardButton(box->defaultButton());
            // The click ends the box, so everything to be checked has to be copied out before it.
            box->button(c.press)->click();
        });
        poll.start();
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            // After ten seconds whatever modal window is still open is asked to close, so that one
            // the poll does not recognise does not hold up the run; shown then stays false.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        giveUp.start(10000);
        // It needs a name to last through the call below; a temporary would be gone at the
        // semicolon.
        const ModalDialogExpected answeredByThePoll;
        const int32_t answer = frimo::showMessageBox("Frimo", "Weiter?", c.style);
        ASSERT_TRUE(shown);
        EXPECT_EQ(caption, "Frimo");
        EXPECT_EQ(text, "Weiter?");
        EXPECT_EQ(icon, c.icon);
        // Both lists are sorted because only the set of buttons counts, not the order in which the
        // box returns them.
        std::sort(buttons.begin(), buttons.end());
        QList<B> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(defaultButton, c.defaultButton);
        EXPECT_EQ(answer, c.answer);
    }
    frimo::setMessageBoxPresenter(previous);
}

TEST(SmallDialogs, ALocalFileIsCheckedBeforeTheOpenerAndAnAddressGoesToIt) {
    using MainStartup::OpenResult;
    OpenerStandIn opener;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An existing folder counts as Missing too, like a file that is not there; neither reaches the
    // opener.
    const struct {
        QString path;
        OpenResult result;
        bool opened;
    } cases[] = {
        {dir.filePath("nicht da.pdf"), OpenResult::Missing, false},
        // A colon in a local name does not make it an address.
        {dir.filePath("Katalog:/nicht da.pdf"), OpenResult::Missing, false},
        {dir.path(), OpenResult::Missing, false},
        {"https://www.velgo.example/katalog.pdf", OpenResult::Opened, true},
    };
    for (const auto& c : cases) {
        // The result comes through a callback. An empty optional equals no OpenResult, so a
        // callback that never ran fails the comparison below.
        std::optional<OpenResult> result;
        MainStartup::ShellOpenFile(c.path, nullptr, [&result](OpenResult r) { result = r; });
        ASSERT_TRUE(opener.waitUntilEnded()) << c.path.toStdString();
        EXPECT_TRUE(result == c.result) << c.path.toStdString();
        EXPECT_EQ(opener.opened(), c.opened ? QStringList{c.path} : QStringList{}) << c.path.toStdString();
    }
}

TEST(SmallDialogs, ComboSelectionByItemData) {
    MessageBoxRecorder boxes;
    QComboBox combo;
    combo.setObjectName("CboxVentilator");
    EXPECT_EQ(combo.currentIndex(), -1);
    MainStartup::setComboListIndexByItemData(&combo, 3); // empty list: the message
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              "Der Wert 3 wurde nicht in der Combobox „CboxVentilator“ gefunden. Bitte wenden "
              "Sie sich an den Projektleiter.");
    EXPECT_EQ(boxes.boxes[0].style, 48);
    // With a running program the message speaks its language.
    g_AppObject = std::make_unique<Cls_AppObject>();
    g_AppObject->getCtrlr().i_spracheflag = 2;
    MainStartup::setComboListIndexByItemData(&combo, 3);
    g_AppObject.reset();
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(
        boxes.boxes[1].text,
        "The value 3 was not found in the list \"CboxVentilator\". Please contact the project manager.");
    // One message is left in the list, so the final count of 2 proves that the search for 0 added
    // exactly one and the successful search for 3 none.
    boxes.boxes.removeLast();

    combo.addItem("a", 1);
    combo.addItem("b", 3);
    combo.addItem("c", 3);
    // Starting at 0 makes the move visible. Two entries carry 3, and the first of them, at index
    // 1, is selected.
    combo.setCurrentIndex(0);
    MainStartup::setComboListIndexByItemData(&combo, 3);
    EXPECT_EQ(combo.currentIndex(), 1);
    MainStartup::setComboListIndexByItemData(&combo, 0); // no entry carries 0: selection stays
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(boxes.boxes.size(), 2);
}

} // namespace
