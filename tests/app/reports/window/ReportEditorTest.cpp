// The user edits only the changeable fields; the program writes anywhere.

#include "ReportEditor.h"
#include "ReportDocument.h"
#include "ReportWindowFixtures.h"

#include "core/QtTranslations.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ReportEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Name: " locked field 1, then "Remark: " changeable field 2.
        const QString body = QStringLiteral(
            "<p>Name: <field id=\"1\" name=\"Name\">locked</field></p>\n"
            "<p>Remark: <field id=\"2\" name=\"Remark\" changeable=\"1\">edit me</field> end</p>\n"
            "<p>Empty: <field id=\"3\" name=\"Empty\" changeable=\"1\"></field></p>");
        ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "t.tx", body)));
        editor.setFocus();
    }
    int positionOf(const QString& text) const { return int(doc.text().indexOf(text)); }
    void caretAt(int position, int anchor = -1) {
        QTextCursor caret(doc.document());
        caret.setPosition(anchor < 0 ? position : anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(caret);
    }
    QString field(int id) {
        doc.setCurrentField(id);
        return doc.fieldText();
    }

    QTemporaryDir dir;
    ReportDocument doc;
    ReportEditor editor{doc};
};

TEST_F(ReportEditorTest, TypingWhereTheUserMayAndNowhereElse) {
    const QString before = doc.text();
    const struct {
        const char* what;
        QString at; // the caret before this text
        int offset;
    } refused[] = {
        {"in a locked field", "locked", 2},
        {"in plain text", "Name", 1},
        {"behind a field's end in plain text", " end", 2},
    };
    QSignalSpy edits(&editor, &ReportEditor::userEdited);
    for (const auto& c : refused) {
        caretAt(positionOf(c.at) + c.offset);
        QTest::keyClicks(&editor, "xy");
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Delete);
        QTest::keyClick(&editor, Qt::Key_Return);
        EXPECT_EQ(doc.text(), before) << c.what;
    }
    EXPECT_EQ(edits.count(), 0);

    // At the start, inside and at the end of the changeable field: the text stays the field's.
    caretAt(positionOf("edit me"));
    QTest::keyClicks(&editor, "<");
    caretAt(positionOf("edit me") + 4);
    QTest::keyClicks(&editor, "ed");
    caretAt(positionOf(" end"));
    QTest::keyClicks(&editor, ">");
    EXPECT_EQ(field(2), "<edited me>");
    EXPECT_EQ(field(1), "locked");
    EXPECT_EQ(edits.count(), 4);

    // An empty changeable field takes text too.
    caretAt(int(doc.text().size()));
    QTest::keyClicks(&editor, "Ü1");
    EXPECT_EQ(field(3), "Ü1");
}

TEST_F(ReportEditorTest, DeletingStopsAtTheFieldBounds) {
    const int start = positionOf("edit me");
    caretAt(start);
    QTest::keyClick(&editor, Qt::Key_Backspace); // would take the blank before the field
    caretAt(start + 7);
    QTest::keyClick(&editor, Qt::Key_Delete); // would take the blank after it
    EXPECT_EQ(field(2), "edit me");
    caretAt(start + 7);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    caretAt(start);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(field(2), "dit m");
    // A selection reaching out of the field is not deleted, one inside it is.
    caretAt(start + 2, start - 3);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(field(2), "dit m");
    caretAt(start + 5, start);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(field(2), "");
    EXPECT_TRUE(doc.text().contains("Remark:  end"));
}

TEST_F(ReportEditorTest, PasteAndCutOnlyInsideChangeableFields) {
    QApplication::clipboard()->setText("pasted\r\nline");
    caretAt(positionOf("locked") + 1);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field(1), "locked");
    caretAt(positionOf("locked") + 6, positionOf("locked"));
    QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field(1), "locked");

    caretAt(positionOf("edit me") + 5, positionOf("edit me"));
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field(2), "pasted\nlineme");
    const int start = positionOf("pasted");
    caretAt(start + 6, start);
    QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field(2), "\nlineme");
    EXPECT_EQ(QApplication::clipboard()->text(), "pasted");
}

TEST_F(ReportEditorTest, TheContextMenuSpeaksTheRunsLanguageAndOffersWhatIsAllowed) {
    struct Case {
        int16_t language;
        QStringList entries;
    };
    const Case cases[] = {
        {0, {"&Copy", "&Paste", "Select All"}},
        {1, {"&Kopieren", QString::fromUtf8("Einf&ügen"), QString::fromUtf8("Alles auswählen")}},
        {4,
         {QString::fromUtf8("&Копировать"), QString::fromUtf8("В&ставить"),
          QString::fromUtf8("Выделить всё")}},
    };
    QApplication::clipboard()->setText("pasted");
    for (const Case& c : cases) {
        if (c.language != 0 && !frimo::installQtTranslations(c.language)) {
            ADD_FAILURE() << "no Qt translation for language " << c.language << " in "
                          << frimo::qtTranslationsFolder().toStdString();
            continue;
        }
        if (c.language == 0) frimo::installQtTranslations(0);
        caretAt(positionOf("locked") + 1);
        const std::unique_ptr<QMenu> menu = editor.createContextMenu();
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) entries << action->text();
        EXPECT_EQ(entries, c.entries) << c.language;
        // Nothing chosen to copy, and no changeable field to paste into.
        EXPECT_FALSE(menu->actions().value(0)->isEnabled());
        EXPECT_FALSE(menu->actions().value(1)->isEnabled());
    }
    frimo::installQtTranslations(0);
    caretAt(positionOf("edit me") + 2, positionOf("edit me"));
    const std::unique_ptr<QMenu> menu = editor.createContextMenu();
    EXPECT_TRUE(menu->actions().value(0)->isEnabled());
    EXPECT_TRUE(menu->actions().value(1)->isEnabled());
}

TEST(ReportEditor, ShowingAndResizingKeepsTheDocumentsPages) {
    QTemporaryDir dir;
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(
        writeTemplate(dir, "t.tx", "<p>one</p><page-break/><p>two</p><page-break/><p>three</p>")));
    ASSERT_EQ(doc.pageCount(), 3);
    const int width = doc.pageWidth(), height = doc.pageHeight();
    ReportEditor editor(doc);
    editor.show();
    QApplication::processEvents();
    for (QSize size : {QSize(300, 200), QSize(1200, 900)}) {
        editor.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(doc.pageCount(), 3);
        EXPECT_EQ(doc.pageWidth(), width);
        EXPECT_EQ(doc.pageHeight(), height);
    }
    editor.setLineWrapMode(QTextEdit::WidgetWidth);
    editor.setFont(QFont("Sans", 20));
    EXPECT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pageWidth(), width);
    // A template loaded while the editor shows the document brings its own pages.
    ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "u.tx",
                                           "<page width=\"16838\" height=\"11906\"/><p>a</p>"
                                           "<page-break/><p>b</p>")));
    QApplication::processEvents();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageWidth(), 16838);
    EXPECT_EQ(doc.orientation(), ReportDocument::Orientation::Landscape);
}

TEST(ReportEditor, TypingInAFieldOverATableEdgeChangesNothing) {
    // The document refuses to rewrite a field that runs out of a cell; the user's edit in it is
    // refused with it instead of being reported as made.
    QTemporaryDir dir;
    const QString path = dir.filePath("edge.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 \\trowd\\cellx2000 \\intbl {\\*\\bkmkstart F1_10_Kunde}abc\\cell\\row\\pard def"
               "{\\*\\bkmkend F1_10_Kunde}\\par}");
    file.close();
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(path, ReportDocument::Format::Rtf)) << doc.lastError().toStdString();
    ASSERT_TRUE(doc.setCurrentField(1));
    ASSERT_TRUE(doc.setFieldChangeable(true));
    ReportEditor editor{doc};
    const QString before = doc.text();
    const int inField = int(before.indexOf(QStringLiteral("abc"))) + 1;
    QSignalSpy edits(&editor, &ReportEditor::userEdited);
    EXPECT_FALSE(editor.replaceAsUser(inField, inField, QStringLiteral("X")));
    EXPECT_EQ(doc.text(), before);
    EXPECT_EQ(edits.count(), 0);
}

// A field holding a long run has breaks of its own (so that the run is laid out in time) which
// its text does not show: typing and deleting change the characters at the caret, not one
// character further on for each break before it.
TEST_F(ReportEditorTest, EditsInALongRunChangeTheCharactersAtTheCaret) {
    const QString word(2500, u'w'); // breaks behind 1000 and 2000 letters
    ASSERT_TRUE(doc.setCurrentField(2));
    ASSERT_TRUE(doc.setFieldText(word));
    const int start = doc.fieldStart() - 1;
    ASSERT_EQ(doc.fieldEnd() - start, 2502) << "the field holds its breaks";
    caretAt(start + 1500 + 1); // behind 1500 letters and the first break
    QTest::keyClicks(&editor, "X");
    EXPECT_EQ(field(2), word.left(1500) + "X" + word.mid(1500));
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(field(2), word);
    caretAt(start + 2400 + 2, start + 100); // letters 100 to 2400, both breaks among them
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(field(2), QString(200, u'w'));
}

TEST_F(ReportEditorTest, TheProgramWritesAnywhere) {
    EXPECT_TRUE(doc.setFieldTextByName("Name", "written"));
    doc.setSelectionStart(0);
    doc.setSelectedText("Head\r\n");
    EXPECT_EQ(field(1), "written");
    EXPECT_TRUE(doc.text().startsWith("Head\nName: written"));
}

} // namespace
