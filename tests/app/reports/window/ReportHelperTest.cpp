// The field helpers of the project lists and the small window helpers.

#include "Cls_ProjectHelper.h"
#include "Cls_ReportCommonHelper.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportWindowFixtures.h"

#include "MessageBoxRecorder.h"

#include "core/model/Globals.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLocale>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// Exercises the helpers that fill fields, locate table cells, insert pages, convert decimal text,
// widen combo lists and report failed system calls. The field and page tests put text into the
// document, call the helper, then read the same document back: text, current field, page count.
// That document belongs to the helper's form, so each test builds its own helper and shares no
// document state. The exception is the program name, a global that the last test changes and puts
// back. In the template below the ids run 5, 2, 3, so document order and id order differ.
const QString kTwoNames =
    QStringLiteral("<p><field id=\"5\" name=\"Kunde\" changeable=\"1\">first</field></p>\n"
                   "<p><field id=\"2\" name=\"kunde\" changeable=\"1\">lower case</field></p>\n"
                   "<p><field id=\"3\" name=\"Kunde\" changeable=\"1\">second</field></p>");

TEST(ReportCommonHelper, SetFieldTakesTheFirstOfANameAndLocksIt) {
    QTemporaryDir dir;
    Cls_ReportCommonHelper helper;
    ReportDocument& doc = helper.GetForm().document();
    ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "t.tx", kTwoNames)));
    const QString before = doc.text();
    // Names match by exact case: "KUNDE" finds neither "Kunde" nor "kunde". A miss, like an empty
    // name, returns false and leaves the text alone.
    EXPECT_FALSE(helper.SetField("KUNDE", "x"));
    EXPECT_FALSE(helper.SetField("", "x"));
    EXPECT_EQ(doc.text(), before);

    // Two fields are called "Kunde", with ids 5 and 3. The one earlier in the text wins, not the
    // one with the lower id, so field 5 is filled and becomes the current field.
    ASSERT_TRUE(helper.SetField("Kunde", "Müller"));
    EXPECT_EQ(doc.text(), "Müller\nlower case\nsecond");
    EXPECT_EQ(doc.currentField(), 5);
    EXPECT_FALSE(doc.fieldChangeable());
    EXPECT_EQ(doc.selectedText(), "Müller");
    // The lock applies to the filled field alone; its namesake, field 3, can still be changed.
    doc.setCurrentField(3);
    EXPECT_TRUE(doc.fieldChangeable());
}

TEST(ProjectHelper, SetFieldIsTheSameOnItsOwnWindow) {
    QTemporaryDir dir;
    Cls_ProjectHelper helper;
    ASSERT_TRUE(helper.GetForm().document().loadFile(writeTemplate(dir, "t.tx", kTwoNames)));
    ASSERT_TRUE(helper.SetField("kunde", "k"));
    EXPECT_EQ(helper.GetForm().document().text(), "first\nk\nsecond");
    EXPECT_FALSE(helper.GetForm().document().fieldChangeable());
}

TEST(ReportCommonHelper, PositionTableIsTheCellStartPlusOne) {
    QTemporaryDir dir;
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "t.tx", fieldsBody({1}, {21}))));
    // The expected position comes from the document itself, so the test holds whatever text
    // precedes the table.
    const auto start = doc.tableCellStart(21, 1, 2);
    ASSERT_TRUE(start);
    EXPECT_EQ(Cls_ReportCommonHelper::positionTable(21, 1, 2, doc), int16_t(*start + 1));
    // An unknown table and a row outside table 21 both give no value rather than a position.
    EXPECT_EQ(Cls_ReportCommonHelper::positionTable(22, 1, 1, doc), std::nullopt);
    EXPECT_EQ(Cls_ReportCommonHelper::positionTable(21, 9, 1, doc), std::nullopt);
}

TEST(ReportCommonHelper, NewPageContinuesOnTheTargetPage) {
    QTemporaryDir dir;
    const QString path = writeTemplate(dir, "t.tx", QStringLiteral("<p>Head</p><p>Line</p>"));
    const struct {
        const char* what;
        int previousTarget; // a newPage before (0: none)
        int16_t target;
        int pages;
        int lineBreaksAfterField; // paragraphs after the new field's
    } cases[] = {
        {"target page 1 of a one-page document: no page break", 0, 1, 1, 1},
        {"target page 3 of a one-page document: pages up to three", 0, 3, 3, 3},
        {"target already reached: one line break after the field", 2, 2, 2, 1},
    };
    for (const auto& c : cases) {
        // A fresh helper per case keeps page counts from carrying over; only previousTarget sets
        // up an earlier page.
        Cls_ReportCommonHelper helper;
        ReportDocument& doc = helper.GetForm().document();
        ASSERT_TRUE(doc.loadFile(path));
        EXPECT_EQ(helper.getPageLast().value<int16_t>(), 1) << c.what;
        if (c.previousTarget > 0) {
            int16_t rows = 9, columns = 4;
            int32_t position = 0;
            ASSERT_TRUE(helper.newPage(rows, int16_t(c.previousTarget), position, columns));
        }
        const QString before = doc.text();
        int16_t rows = 7, columns = 4; // behind "Head"
        int32_t position = 0;
        ASSERT_TRUE(helper.newPage(rows, c.target, position, columns)) << c.what;
        // The row counter is passed by reference and restarts at 1 on the new page, here from 7.
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(doc.pageCount(), c.pages) << c.what;
        EXPECT_EQ(helper.getPageLast().value<int16_t>(), std::max<int>(c.pages, 1)) << c.what;
        // The text grows only by what was inserted, so the growth in length cuts it out at index
        // 4, right behind "Head". For target 3 that is a blank plus three line breaks, four
        // characters.
        const QString inserted = doc.text().mid(4, doc.text().size() - before.size());
        EXPECT_EQ(inserted, " " + QString(c.lineBreaksAfterField, '\n')) << c.what;
    }
    Cls_ReportCommonHelper helper;
    int16_t rows = 0, columns = 1;
    int32_t position = 32767;
    // Position 32767 plus column 1 lies beyond an empty document: the call fails and inserts
    // nothing.
    EXPECT_FALSE(helper.newPage(rows, 2, position, columns)); // behind the end of the document
    EXPECT_TRUE(helper.GetForm().document().text().isEmpty());
    EXPECT_EQ(helper.getPageAkt(4).value<int16_t>(), 4);
}

TEST(ReportCommonHelper, NewPageBehindTheFirst32767Characters) {
    // A long project list reaches positions beyond 16 bits; the page break still goes where asked.
    Cls_ReportCommonHelper helper;
    ReportDocument& doc = helper.GetForm().document();
    // Words, not one word of 40000 letters: the document would give that breaks of its own.
    const QString words = QStringLiteral("xxxxxxxxx ").repeated(4000);
    doc.setSelectedText(words);
    int16_t rows = 0, columns = 0;
    // 4000 words of ten characters end at 40000. Squeezed into 16 bits this would become -25536,
    // so the position has to stay 32 bits wide all the way.
    int32_t position = 40000;
    ASSERT_TRUE(helper.newPage(rows, 2, position, columns));
    EXPECT_EQ(doc.text().left(40001), words + u' ');
    EXPECT_GE(doc.pageCount(), 2);
    EXPECT_EQ(helper.getPageLast().value<int16_t>(), doc.pageCount());
}

TEST(ProjectHelper, StrPunktInStrKomma) {
    // A whole number gets the system's decimal sign, which differs between machines, while a point
    // already in the text always becomes a comma. Only the first point is replaced ("1.2.3" gives
    // "1,2.3"), whole numbers are padded to two digits and one decimal, and text that is no number
    // passes through.
    const QString sep = QLocale::system().decimalPoint();
    const struct {
        QString in, out;
    } cases[] = {
        {"12.5", "12,5"},           {"1.2.3", "1,2.3"},        {".5", ",5"},   {"7", "07" + sep + "0"},
        {"123", "123" + sep + "0"}, {"-7", "-07" + sep + "0"}, {"abc", "abc"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cls_ProjectHelper::StrPunktInStrKomma(c.in), c.out) << c.in.toStdString();
}

TEST(ProjectHelper, ComboListWidensToItsLongestEntry) {
    Cls_ProjectHelper helper;
    QComboBox combo;
    // 33 is a marker width: it survives as long as there is no entry with any text to measure.
    combo.view()->setMinimumWidth(33);
    helper.mComboAdjustWidth(combo);
    EXPECT_EQ(combo.view()->minimumWidth(), 33) << "an empty combo box stays as it was";
    combo.addItem("");
    helper.mComboAdjustWidth(combo);
    EXPECT_EQ(combo.view()->minimumWidth(), 33);

    combo.addItems({"short", "the longest entry of all", "medium entry"});
    helper.mComboAdjustWidth(combo);
    const int text = QFontMetrics(combo.view()->font()).horizontalAdvance("the longest entry of all");
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    // With a text of 150 pixels and a scroll bar of 16 the list becomes 150 + 2 + 16 + 12 = 180
    // wide; a style whose scroll bar takes no room adds only the 2.
    EXPECT_EQ(combo.view()->minimumWidth(), text + 2 + (scrollBar > 0 ? scrollBar + 12 : 0));

    combo.addItem(QString(5000, 'W'));
    helper.mComboAdjustWidth(combo);
    // An entry wider than the screen is cut off at exactly the screen's width.
    EXPECT_EQ(combo.view()->minimumWidth(), combo.screen()->geometry().width());
}

TEST(ProjectHelper, FailedSystemCallMessage) {
    MessageBoxRecorder boxes;
    Cls_ProjectHelper helper;
    helper.gErrHandlerAPI("mComboAdjustWidth", ENOENT);
    // No system error has this number, so the box shows the number with a fixed sentence. The
    // caller's name appears unaltered, even with its trailing colon and blank.
    helper.gErrHandlerAPI("mlStringLenInControl: ", 987654);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, "WinAPI (mComboAdjustWidth): " + QString::fromLocal8Bit(strerror(ENOENT)));
    EXPECT_EQ(boxes.boxes[1].text,
              "WinAPI (mlStringLenInControl: ): 987654 - No description exists for this error number.");
    EXPECT_EQ(boxes.boxes[0].style, 0);
    // The box bears the program's name, "Frimo" while none is known.
    const QString savedName = g_SystemName;
    g_SystemName.clear();
    helper.gErrHandlerAPI("a", ENOENT);
    g_SystemName = QStringLiteral("Velgo");
    helper.gErrHandlerAPI("b", ENOENT);
    // Restored before the next assertion, because a failing ASSERT leaves the test at once and
    // would hand the changed name to later tests.
    g_SystemName = savedName;
    ASSERT_EQ(boxes.boxes.size(), 4);
    EXPECT_EQ(boxes.boxes[2].caption, "Frimo");
    EXPECT_EQ(boxes.boxes[3].caption, "Velgo");
}

} // namespace
