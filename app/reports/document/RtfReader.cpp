/*
 * Turns the bytes of an RTF file into a Content of paragraphs, tables, page set-up and head and
 * foot lines, or into a reason for refusing it. read() checks the start and the size, then a
 * Reader walks the bytes with a stack of one State per open group. The group's destination decides
 * where bytes and control words go. Text gathers in a paragraph, which moves on to the blocks, or
 * through cell and row into a table. finish() must run after the last byte, since it adds what is
 * still open. Limits are counted on the way and asked again at the end.
 */
#include "RtfReader.h"

#include "RunBreaks.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>

namespace RtfReader {

namespace {

// Characters for the bytes 0x80 to 0x9F, indexed by byte - 0x80. A 0 marks a byte without a
// character, which Reader::byte() shows as a question mark.
constexpr char16_t Cp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr char16_t Cp1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Where the content of a group goes. It is part of State, so a group inherits it from its parent
// and a change ends with the group; closeGroup() compares the two to see when a destination is
// complete.
enum class Destination {
    Text,      ///< document text
    Skip,      ///< read over
    FontTable, ///< font numbers and their character sets
    Bookmark,  ///< a bookmark's name
    Picture,
    Shape,            ///< inside a shape: no text, but pictures
    PageLine,         ///< the head or foot line of the pages
    FieldInstruction, ///< what a field in a page line shows
};

enum class BorderSide { None, Top, Left, Bottom, Right };

// What a row's definition says of one cell. It holds an edge and not a width: `right` is where the
// cell ends, and rowEnd() works out the width from the edge before it. `right_` is the line on the
// right side, and a gap of -1 means that none was given.
struct CellDef {
    int right = 0;
    bool top = false, left = false, bottom = false, right_ = false;
    int gap = -1;
};

// The formatting that RTF scopes by braces. openGroup() copies the parent's state and closeGroup()
// drops the copy, so {\b a}b leaves the second letter as it was before the group.
struct State {
    Destination destination = Destination::Text;
    bool bold = false;
    int halfPoints = 24;
    int font = -1;
    int skipAfterUnicode = 1;
    ReportTemplate::Alignment alignment = ReportTemplate::Alignment::Left;
    bool keepLines = false;    ///< \keep
    bool keepWithNext = false; ///< \keepn
    bool inTable = false;
    bool bookmarkEnd = false; ///< the bookmark destination ends a bookmark
    bool ignorable = false;   ///< \* was seen: an unknown destination here is skipped
    bool footLine = false;    ///< a page line destination is the foot's, not the head's
};

struct PictureState {
    QByteArray data;
    bool known = false; ///< PNG or JPEG
    int pixelsWide = 0, pixelsHigh = 0;
    int goalWide = 0, goalHigh = 0;
    int scaleX = 100, scaleY = 100;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one file once: the counters are not reset, and read() moves the content out. m_paragraph,
// m_cell, m_rowCells and m_table are the levels under construction; each is emptied when it is
// handed to the next.
class Reader {
public:
    explicit Reader(const QByteArray& rtf) : m_in(rtf) {}

    // Steps through the bytes until the closing brace of the first group, the end of the data or
    // the first limit passed. A file cut short simply runs out of bytes, and finish() takes in
    // what is still open.
    Content read() {
        const qsizetype n = m_in.size();
        qsizetype i = 0;
        while (i < n && m_in[i] != '{')
            ++i;
        while (i < n && !overLimit()) {
            const char c = m_in[i];
            if (c == '{') {
                ++i;
                openGroup();
            } else if (c == '}') {
                ++i;
                closeGroup();
                if (m_stack.empty() && m_overflow == 0) break; // the document's group is closed
            } else if (c == '\\') {
                i = control(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                ++i;
                if (reading()) byte(static_cast<unsigned char>(c));
            }
        }
        if (overLimit()) return {};
        finish();
        return std::move(m_content);
    }

    /// Why the file holds more than a document may; empty while it does not.
    QString overLimitText() const {
        if (m_blocks > MaxBlocks)
            return QStringLiteral(
                       "the file holds more than %1 paragraphs and table cells; a document opens with at "
                       "most %1")
                .arg(MaxBlocks);
        if (m_characters > MaxCharacters)
            return QStringLiteral(
                       "the file holds more than %1 characters of text; a document opens with at most %1")
                .arg(MaxCharacters);
        if (m_paragraphRuns > MaxParagraphRuns)
            return QStringLiteral(
                       "the file holds a paragraph of more than %1 differently formatted pieces of text; "
                       "a document opens with at most %1 in one paragraph")
                .arg(MaxParagraphRuns);
        if (m_runs > MaxRuns)
            return QStringLiteral(
                       "the file holds more than %1 differently formatted pieces of text; a document "
                       "opens with at most %1")
                .arg(MaxRuns);
        return {};
    }
    // Asked before each step of the loop, so reading ends soon after a limit is passed. Each
    // condition here needs its sentence in overLimitText(), or a file would be refused with an
    // empty reason.
    bool overLimit() const {
        return m_blocks > MaxBlocks || m_characters > MaxCharacters || m_paragraphRuns > MaxParagraphRuns ||
               m_runs > MaxRuns;
    }

private:
    State& state() { return m_stack.back(); }
    const State& state() const { return m_stack.back(); }

    void openGroup() {
        if (m_overflow > 0 || m_stack.size() >= std::size_t(MaxDepth)) {
            ++m_overflow; // too deep: read over, braces still counted
            return;
        }
        // The new group starts as a copy of its parent, except that a \* seen there does not carry
        // over.
        State next = m_stack.empty() ? State{} : m_stack.back();
        next.ignorable = false;
        m_stack.push_back(next);
        m_unicodeSkip = 0;
    }

    void closeGroup() {
        // Groups beyond the depth limit were not pushed, so their closing braces only count down
        // and must not pop a State.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty()) return;
        const State closed = m_stack.back();
        if (m_stack.size() == 1) {
            // The document's group closes: the last paragraph keeps its format.
            takeFormat();
            m_lastInTable = closed.inTable;
        }
        m_stack.pop_back();
        m_unicodeSkip = 0;
        // A nested group with the same destination, such as a format change inside a bookmark
        // name, is only a part of it. The work below is done once, when the outermost group of
        // that destination closes.
        const bool parentSame = !m_stack.empty() && m_stack.back().destination == closed.destination;
        if (parentSame) return;
        if (closed.destination == Destination::Bookmark) {
            Item item;
            item.kind = closed.bookmarkEnd ? Item::Kind::BookmarkEnd : Item::Kind::BookmarkStart;
            item.text = m_bookmarkName.trimmed();
            m_bookmarkName.clear();
            if (!item.text.isEmpty()) m_paragraph.items.push_back(std::move(item));
        } else if (closed.destination == Destination::Picture) {
            finishPicture();
        } else if (closed.destination == Destination::FieldInstruction) {
            // The page and the page count stand as the words the document's page lines use;
            // any other field shows its result.
            const QString name = m_fieldInstruction.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
            m_fieldInstruction.clear();
            // The instruction "page \* MERGEFORMAT" has the first word PAGE and so gives #PAGE#.
            // DATE leaves m_pageField empty, which lets the field's result through as text.
            m_pageField = name == QLatin1String("PAGE")       ? QStringLiteral("#PAGE#")
                          : name == QLatin1String("NUMPAGES") ? QStringLiteral("#PAGES#")
                                                              : QString();
            QString& line = closed.footLine ? m_content.foot : m_content.head;
            if (line.size() + m_pageField.size() <= MaxPageLineLength) line += m_pageField;
        } else if (closed.destination == Destination::PageLine) {
            // Paragraphs of a page line stand on one line.
            QString& line = closed.footLine ? m_content.foot : m_content.head;
            // The last \par would otherwise become a trailing space: "A\nB\n" has to turn into "A
            // B".
            while (line.endsWith(QLatin1Char('\n')))
                line.chop(1);
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }

    bool reading() const { return m_overflow == 0 && !m_stack.empty(); }

    // The control word or symbol after a backslash at `i`; returns where reading goes on.
    qsizetype control(qsizetype i) {
        const qsizetype n = m_in.size();
        if (i >= n) return i;
        const char c = m_in[i];
        if (!isLetter(c)) return symbol(i);
        const qsizetype start = i;
        while (i < n && isLetter(m_in[i]))
            ++i;
        const QByteArray word = m_in.mid(start, std::min<qsizetype>(i - start, 32));
        bool hasParameter = false;
        bool negative = false;
        long long value = 0;
        // A hyphen is a minus sign only in front of a digit; otherwise it is the next character of
        // the text.
        if (i < n && m_in[i] == '-' && i + 1 < n && isDigit(m_in[i + 1])) {
            negative = true;
            ++i;
        }
        while (i < n && isDigit(m_in[i])) {
            hasParameter = true;
            // Further digits are read over without being added, so the value cannot overflow; the
            // clamp below then brings it into the range of int.
            if (value < 100000000000LL) value = value * 10 + (m_in[i] - '0');
            ++i;
        }
        // One space ends the word and belongs to it; a second one is text.
        if (i < n && m_in[i] == ' ') ++i;
        if (negative) value = -value;
        const int parameter = int(std::clamp<long long>(value, INT_MIN, INT_MAX));
        // Handled even where nothing is read, because the raw bytes behind it may contain braces
        // and backslashes that would upset the group count.
        if (word == "bin") return binary(i, hasParameter ? parameter : 0);
        if (reading()) controlWord(word, hasParameter, parameter);
        return i;
    }

    // Returns the position behind the raw bytes. The count comes from the file, so it is held
    // between 0 and what is left. Data that would take the picture past MaxPictureBytes is stepped
    // over but not kept.
    qsizetype binary(qsizetype i, int count) {
        const qsizetype length = std::clamp<qsizetype>(count, 0, m_in.size() - i);
        if (reading() && state().destination == Destination::Picture &&
            m_picture.data.size() + length <= MaxPictureBytes)
            m_picture.data += m_in.mid(i, length);
        return i + length;
    }

    // `i` stands on the character behind the backslash. A whole \'hh moves reading on by three,
    // anything else by one, so after a \' without two hex digits the characters that follow are
    // read as usual.
    qsizetype symbol(qsizetype i) {
        const char c = m_in[i];
        if (c == '\'') {
            if (i + 2 < m_in.size() && hexValue(m_in[i + 1]) >= 0 && hexValue(m_in[i + 2]) >= 0) {
                if (reading())
                    byte(static_cast<unsigned char>(hexValue(m_in[i + 1]) * 16 + hexValue(m_in[i + 2])));
                return i + 3;
            }
            return i + 1;
        }
        if (!reading()) return i + 1;
        if (m_unicodeSkip > 0 && c != '*') {
            --m_unicodeSkip; // a control symbol counts as one skipped character
            return i + 1;
        }
        switch (c) {
        case '*':
            state().ignorable = true;
            break;
        case '\\':
        case '{':
        case '}':
            text(QChar(char16_t(c)));
            break;
        case '~':
            text(QChar(char16_t(0x00A0)));
            break;
        case '_':
            text(QChar(char16_t(0x2011)));
            break;
        case '\r':
        case '\n':
            if (textual()) paragraphEnd();
            break;
        default: // \- optional hyphen, \| \: and others
            break;
        }
        return i + 1;
    }

    // The font decides before the document does: with \ansicpg1251 and a font whose charset gave
    // 1252, the byte is read as 1252. \ansicpg counts only for fonts that the font table gave no
    // charset.
    int codePage() const {
        const int font = m_stack.empty() || m_stack.back().font < 0 ? m_defaultFont : m_stack.back().font;
        const auto it = m_fontCodePages.constFind(font);
        return it != m_fontCodePages.constEnd() ? *it : m_codePage;
    }

    // A byte of text, literal or \'hh.
    void byte(unsigned char b) {
        if (m_unicodeSkip > 0) {
            --m_unicodeSkip;
            return;
        }
        const Destination d = state().destination;
        if (d == Destination::Picture) {
            if (hexValue(char(b)) >= 0 && m_pictureHex.size() < qsizetype(MaxPictureBytes) * 2)
                m_pictureHex += char(b);
            return;
        }
        if (d != Destination::Text && d != Destination::Bookmark && d != Destination::PageLine &&
            d != Destination::FieldInstruction)
            return;
        if (b < 0x80) {
            if (b >= 0x20 || b == '\t') text(QChar(char16_t(b)));
            return;
        }
        const char16_t u = decodeAnsi(b, codePage());
        text(QChar(u ? u : char16_t(u'?')));
    }

    void text(QChar c) {
        const Destination d = state().destination;
        if (d == Destination::Bookmark) {
            if (m_bookmarkName.size() < 1000) m_bookmarkName += c;
            return;
        }
        if (d == Destination::FieldInstruction) {
            if (m_fieldInstruction.size() < 100) m_fieldInstruction += c;
            return;
        }
        if (d == Destination::PageLine) {
            QString& line = state().footLine ? m_content.foot : m_content.head;
            if (m_content.pageLineSize == 0) m_content.pageLineSize = state().halfPoints / 2.0;
            if (line.size() < MaxPageLineLength) line += c;
            return;
        }
        if (d != Destination::Text) return; // pictures are items; a U+FFFC of the text is a character
        ++m_characters;
        auto& items = m_paragraph.items;
        const bool bold = state().bold;
        const double size = state().halfPoints / 2.0;
        // A new item starts on a change of format or behind a picture or bookmark. Bold text, a
        // bookmark and more bold text make three items but count as one run.
        if (items.empty() || items.back().kind != Item::Kind::Text || items.back().bold != bold ||
            items.back().size != size) {
            Item item;
            item.bold = bold;
            item.size = size;
            items.push_back(std::move(item));
            // A bookmark between two pieces of one format costs the layout nothing: only a
            // change of format counts.
            if (m_paragraphRuns == 0 || bold != m_runBold || size != m_runSize) {
                ++m_runs;
                ++m_paragraphRuns;
                m_runBold = bold;
                m_runSize = size;
            }
        }
        items.back().text += c;
    }

    void destination(Destination d) { state().destination = d; }

    bool textual() const { return state().destination == Destination::Text; }

    // The order of the tests matters. Groups that hold no text answer first, then the words that
    // change the destination, then \* skips what is still unknown; what remains is format, text
    // and table words. A word placed too late in the chain can be caught by a wider test before
    // it, such as the one for names starting with "brdr".
    void controlWord(const QByteArray& w, bool hasParameter, int p) {
        State& s = state();
        const bool ignorable = s.ignorable;
        s.ignorable = false;
        if (m_unicodeSkip > 0 && w != "u") {
            --m_unicodeSkip; // a control word counts as one skipped character
            return;
        }
        const Destination d = s.destination;
        if (d == Destination::Skip) return;
        if (d == Destination::FontTable) {
            if (w == "f")
                m_currentFont = p;
            else if (w == "fcharset")
                m_fontCodePages[m_currentFont] = p == 204 ? 1251 : 1252;
            else if (ignorable)
                destination(Destination::Skip);
            return;
        }
        if (d == Destination::Picture) {
            picture(w, hasParameter, p, ignorable);
            return;
        }
        if (w == "uc") {
            s.skipAfterUnicode = std::clamp(p, 0, 10);
            return;
        }
        if (w == "u") {
            const char16_t u = char16_t(p < 0 ? p + 65536 : p);
            if (hasParameter && p >= -32768 && p <= 65535 && (u >= 0x20 || u == u'\t')) text(QChar(u));
            m_unicodeSkip = s.skipAfterUnicode;
            return;
        }

        // Destinations.
        if (w == "fonttbl") return destination(Destination::FontTable);
        if (w == "bkmkstart" || w == "bkmkend") {
            if (d != Destination::Text) return destination(Destination::Skip);
            s.bookmarkEnd = w == "bkmkend";
            m_bookmarkName.clear();
            return destination(Destination::Bookmark);
        }
        if (w == "pict") {
            m_picture = PictureState{};
            m_pictureHex.clear();
            return destination(d == Destination::Text || d == Destination::Shape ? Destination::Picture
                                                                                 : Destination::Skip);
        }
        if (w == "header" || w == "headerr" || w == "footer" || w == "footerr") {
            if (d != Destination::Text) return destination(Destination::Skip);
            s.footLine = w.startsWith("footer");
            // A second head (or foot) replaces the first.
            (s.footLine ? m_content.foot : m_content.head).clear();
            return destination(Destination::PageLine);
        }
        if (w == "fldinst" && d == Destination::PageLine) {
            m_fieldInstruction.clear();
            m_pageField.clear();
            return destination(Destination::FieldInstruction);
        }
        // The result of a page field is the page the writer saw: the field's word stands for it.
        if (w == "fldrslt" && d == Destination::PageLine && !m_pageField.isEmpty())
            return destination(Destination::Skip);
        // These only wrap content and leave the destination as it is. They stand before the test
        // of \*, so the picture in {\*\shppict{\pict ...}} is read. Its twin in \nonshppict is in
        // the list below, or the picture would appear twice.
        if (w == "shppict" || w == "fldrslt" || w == "sv" || w == "shp") return;
        // Text in a shape is dropped, while a picture inside it still gets through, because \pict
        // accepts this destination.
        if (w == "shpinst") return destination(Destination::Shape);
        // Destinations whose content is not document text.
        // clang-format off
        static const QSet<QByteArray> skipped{
            "colortbl", "stylesheet", "info", "headerl", "headerf", "footerl", "footerf", "footnote", "annotation", "fldinst", "nonshppict", "xe", "tc", "txe",
            "rxe", "objdata", "objclass", "listtable", "listoverridetable", "revtbl", "rsidtbl", "pgdsctbl",
            "themedata", "shptxt", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "filetbl",
            "listtext", "pntext", "pntxta", "pntxtb", "template", "docvar", "generator", "sn", "shprslt",
            "atnid", "atnauthor", "userprops", "mmathPr", "author", "operator", "title"};
        // clang-format on
        if (skipped.contains(w)) return destination(Destination::Skip);
        if (ignorable) return destination(Destination::Skip);
        if (d == Destination::Bookmark) return;

        // Document and section.
        if (w == "ansicpg")
            m_codePage = p == 1251 ? 1251 : 1252;
        else if (w == "deff")
            m_defaultFont = p;
        else if (w == "paperw" || w == "pgwsxn")
            m_content.page.width = p;
        else if (w == "paperh" || w == "pghsxn")
            m_content.page.height = p;
        else if (w == "margl" || w == "marglsxn")
            m_content.page.left = p;
        else if (w == "margr" || w == "margrsxn")
            m_content.page.right = p;
        else if (w == "margt" || w == "margtsxn")
            m_content.page.top = p;
        else if (w == "margb" || w == "margbsxn")
            m_content.page.bottom = p;
        else if (w == "landscape" || w == "lndscpsxn")
            m_content.page.landscape = true;
        // Character format.
        else if (w == "plain") {
            // Back to 12 points (24 half points), not bold and the default font; the paragraph's
            // format stays.
            s.bold = false;
            s.halfPoints = 24;
            s.font = m_defaultFont;
        } else if (w == "b")
            s.bold = !hasParameter || p != 0;
        else if (w == "fs")
            s.halfPoints = std::clamp(hasParameter ? p : 24, 2, 3276);
        else if (w == "f")
            s.font = p;
        // Paragraph format.
        else if (w == "pard") {
            // Clears the table mark too: a paragraph inside a cell has to repeat \intbl behind
            // \pard, or its \par ends the table.
            s.alignment = ReportTemplate::Alignment::Left;
            s.keepLines = s.keepWithNext = false;
            s.inTable = false;
        } else if (w == "ql")
            s.alignment = ReportTemplate::Alignment::Left;
        else if (w == "qr")
            s.alignment = ReportTemplate::Alignment::Right;
        else if (w == "qc")
            s.alignment = ReportTemplate::Alignment::Center;
        else if (w == "qj" || w == "qd")
            s.alignment = ReportTemplate::Alignment::Justify;
        else if (w == "keep")
            s.keepLines = !hasParameter || p != 0;
        else if (w == "keepn")
            s.keepWithNext = !hasParameter || p != 0;
        else if (w == "intbl")
            s.inTable = true;
        else if (w == "itap")
            s.inTable = p > 0;
        else if (w == "pagebb")
            m_paragraph.pageBreakBefore = true;
        // Special characters and breaks.
        else if (d == Destination::PageLine)
            pageLineControl(w);
        else if (!textual())
            return;
        else if (w == "par" || w == "sect")
            paragraphEnd();
        else if (w == "line" || w == "nestrow")
            text(QChar::LineSeparator);
        else if (w == "tab" || w == "nestcell")
            text(QChar(u'\t'));
        else if (w == "page")
            pageBreak();
        else if (w == "cell")
            cellEnd();
        else if (w == "row")
            rowEnd(true);
        else if (w == "emdash")
            text(QChar(char16_t(0x2014)));
        else if (w == "endash")
            text(QChar(char16_t(0x2013)));
        else if (w == "bullet")
            text(QChar(char16_t(0x2022)));
        else if (w == "lquote")
            text(QChar(char16_t(0x2018)));
        else if (w == "rquote")
            text(QChar(char16_t(0x2019)));
        else if (w == "ldblquote")
            text(QChar(char16_t(0x201C)));
        else if (w == "rdblquote")
            text(QChar(char16_t(0x201D)));
        else if (w == "emspace" || w == "enspace" || w == "qmspace")
            text(QChar(u' '));
        // Rows and cells.
        else if (w == "trowd") {
            // Replaces the definitions of the row before. They are not cleared at \row, so a row
            // without a \trowd keeps using them.
            m_cellDefs.clear();
            m_pendingCell = CellDef{};
            m_rowLeft = 0;
            m_border = BorderSide::None;
        } else if (w == "trleft")
            m_rowLeft = p;
        else if (w == "cellx") {
            m_pendingCell.right = p;
            // Dropping definitions past this number loses nothing: rowEnd() uses one per cell, and
            // a row holds at most MaxColumns cells.
            if (m_cellDefs.size() < std::size_t(MaxColumns) * 2) m_cellDefs.push_back(m_pendingCell);
            m_pendingCell = CellDef{};
            m_border = BorderSide::None;
        } else if (w == "clbrdrt")
            m_border = BorderSide::Top;
        else if (w == "clbrdrl")
            m_border = BorderSide::Left;
        else if (w == "clbrdrb")
            m_border = BorderSide::Bottom;
        else if (w == "clbrdrr")
            m_border = BorderSide::Right;
        else if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "brdrbtw" ||
                 w == "brdrbar")
            m_border = BorderSide::None; // a paragraph's lines
        else if (w.startsWith("brdr") && w != "brdrw" && w != "brdrcf" && w != "brdrsp") {
            // \clbrdrt followed by \brdrs gives the pending cell a top line, and \clbrdrt with
            // \brdrnone leaves it without one. The words for width, colour and spacing are kept
            // out of this test because they do not say whether there is a line.
            const bool line = w != "brdrnone" && w != "brdrnil" && w != "brdrtbl";
            switch (m_border) {
            case BorderSide::Top:
                m_pendingCell.top = line;
                break;
            case BorderSide::Left:
                m_pendingCell.left = line;
                break;
            case BorderSide::Bottom:
                m_pendingCell.bottom = line;
                break;
            case BorderSide::Right:
                m_pendingCell.right_ = line;
                break;
            case BorderSide::None:
                break;
            }
        } else if (w.startsWith("trbrdr") || w == "box" || w.startsWith("clbrdr"))
            m_border = BorderSide::None;
        else if (w == "clpadl" && p >= 0)
            m_pendingCell.gap = std::min(p, 1440);
    }

    // The words that have an effect in a head or foot line. A paragraph end goes in as a line
    // feed, so that closeGroup() can tell it from typed spaces and drop the ones at the end.
    void pageLineControl(const QByteArray& w) {
        if (w == "tab")
            text(QChar(u'\t'));
        else if (w == "par" || w == "line")
            text(QChar(u'\n'));
        else if (w == "emspace" || w == "enspace" || w == "qmspace")
            text(QChar(u' '));
    }

    // Words inside \pict. Sizes and scales are taken as they come and brought into range in
    // finishPicture(). An unknown word with \* turns its own group to Skip, so that its bytes do
    // not mix with the picture's hex digits.
    void picture(const QByteArray& w, bool hasParameter, int p, bool ignorable) {
        if (w == "pngblip" || w == "jpegblip")
            m_picture.known = true;
        else if (w == "picw")
            m_picture.pixelsWide = p;
        else if (w == "pich")
            m_picture.pixelsHigh = p;
        else if (w == "picwgoal")
            m_picture.goalWide = p;
        else if (w == "pichgoal")
            m_picture.goalHigh = p;
        else if (w == "picscalex" && hasParameter)
            m_picture.scaleX = p;
        else if (w == "picscaley" && hasParameter)
            m_picture.scaleY = p;
        else if (ignorable)
            destination(Destination::Skip);
    }

    // Makes a paragraph item of the gathered picture. One that is of another kind, empty,
    // unreadable or over a limit is left out without an error, and the text around it stays.
    void finishPicture() {
        QByteArray data = m_picture.data;
        // Raw \bin data comes first; the hex digits count only when there is none.
        if (data.isEmpty()) data = QByteArray::fromHex(m_pictureHex);
        m_pictureHex.clear();
        if (!m_picture.known || data.isEmpty()) return;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Asked before decoding, so that an oversized picture is turned away before memory is
        // spent on its pixels.
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide) return;
        const qint64 pixels = qint64(size.width()) * size.height();
        if (m_pixels + pixels > MaxPicturePixels) return;
        m_pixels += pixels;
        Item item;
        item.kind = Item::Kind::Picture;
        if (!reader.read(&item.picture) || item.picture.isNull()) return;
        auto shown = [](int goal, int pixels, int scale) {
            // Without a goal size a pixel counts as 15 twips, which is 96 pixels to the inch: 200
            // pixels at 50 percent give 200 * 15 * 50 / 100 = 1500 twips.
            const double base = goal > 0 ? goal : pixels * 15.0;
            const double twips = base * std::clamp(scale, 1, 10000) / 100.0;
            return int(std::clamp(twips, 1.0, 1e6));
        };
        item.widthTwips = shown(m_picture.goalWide, item.picture.width(), m_picture.scaleX);
        item.heightTwips = shown(m_picture.goalHigh, item.picture.height(), m_picture.scaleY);
        m_paragraph.items.push_back(std::move(item));
    }

    bool paragraphEmpty() const {
        return std::none_of(m_paragraph.items.begin(), m_paragraph.items.end(), [](const Item& item) {
            return item.kind != Item::Kind::Text || !item.text.isEmpty();
        });
    }

    // In RTF the format in force at a paragraph's end applies to all of it, so this runs when a
    // paragraph ends and not when it starts. Without an open group the format taken earlier stays.
    void takeFormat() {
        if (m_stack.empty()) return;
        m_paragraph.alignment = state().alignment;
        m_paragraph.keepLines = state().keepLines;
        m_paragraph.keepWithNext = state().keepWithNext;
    }

    // The table mark in force here decides where the paragraph goes: to the cell under
    // construction, or to the blocks. In the second case the open table is ended first, so that it
    // stands in front of the paragraph.
    void paragraphEnd() {
        ++m_blocks;
        takeFormat();
        addBreaks(m_paragraph);
        if (state().inTable) {
            m_cell.paragraphs.push_back(std::move(m_paragraph));
        } else {
            closeTable();
            m_content.blocks.push_back(std::move(m_paragraph));
        }
        m_paragraph = Paragraph{};
        m_paragraphRuns = 0;
    }

    void pageBreak() {
        // Inside a cell a page break has no place; right behind a row it starts the next paragraph.
        if (state().inTable && (!m_cell.paragraphs.empty() || !m_rowCells.empty() || !paragraphEmpty()))
            return;
        if (!paragraphEmpty()) paragraphEnd();
        m_paragraph.pageBreakBefore = true;
    }

    // \cell ends the cell's last paragraph even when that is empty, so a finished cell has at
    // least one paragraph.
    void cellEnd() {
        m_blocks += 2; // the cell and its last paragraph
        takeFormat();
        addBreaks(m_paragraph);
        m_cell.paragraphs.push_back(std::move(m_paragraph));
        m_paragraph = Paragraph{};
        m_paragraphRuns = 0;
        if (m_rowCells.size() < std::size_t(MaxColumns)) {
            m_rowCells.push_back(std::move(m_cell));
        } else { // more cells than a table may have: their text goes to the last cell
            auto& last = m_rowCells.back().paragraphs;
            for (auto& paragraph : m_cell.paragraphs)
                last.push_back(std::move(paragraph));
        }
        m_cell = Cell{};
    }

    // `takeParagraph`: text not yet ended by \cell is the row's last cell.
    void rowEnd(bool takeParagraph) {
        if (!m_cell.paragraphs.empty() || (takeParagraph && !paragraphEmpty())) cellEnd();
        if (m_rowCells.empty()) return;
        // Edges become widths from left to right: with \trleft 100 and edges at 2100 and 5100 the
        // widths are 2000 and 3000. An edge that is not to the right of the one before gives 0 and
        // leaves the running edge where it is.
        int left = m_rowLeft;
        for (std::size_t c = 0; c < m_rowCells.size(); ++c) {
            Cell& cell = m_rowCells[c];
            if (c < m_cellDefs.size()) {
                const CellDef& def = m_cellDefs[c];
                cell.width = def.right > left ? int(std::min<qint64>(qint64(def.right) - left, INT_MAX)) : 0;
                left = std::max(left, def.right);
                cell.top = def.top;
                cell.left = def.left;
                cell.bottom = def.bottom;
                cell.right = def.right_;
                cell.gap = def.gap >= 0 ? def.gap : -1;
            }
        }
        if (!m_table) m_table = Table{};
        // The widest row counts for all rows: after nine rows of 3 cells a row of 5 makes 10 * 5 =
        // 50 cells, not 32. A row that would pass a limit is dropped, and reading goes on behind
        // it.
        const std::size_t columns = std::max(m_tableColumns, m_rowCells.size());
        if (m_table->rows.size() < std::size_t(MaxRows) &&
            (m_table->rows.size() + 1) * columns <= std::size_t(MaxTableCells)) {
            m_table->rows.push_back(std::move(m_rowCells));
            m_tableColumns = columns;
        }
        m_rowCells.clear();
    }

    // Consecutive rows gather in one table until this is called, so two tables with no paragraph
    // between them become one. Without rows or cells it does nothing.
    void closeTable() {
        if (!m_cell.paragraphs.empty() || !m_rowCells.empty()) rowEnd(false);
        if (!m_table) return;
        m_content.blocks.push_back(std::move(*m_table));
        m_table.reset();
        m_tableColumns = 0;
    }

    // Runs after the loop, whether the document's group was closed or the data ended first. In the
    // second case the stack still holds groups, and the format and the table mark are taken from
    // them here.
    void finish() {
        if (!m_stack.empty()) {
            takeFormat();
            m_lastInTable = m_stack.front().inTable;
        }
        m_stack.assign(1, State{});
        if (m_lastInTable && (!m_cell.paragraphs.empty() || !m_rowCells.empty() || !paragraphEmpty())) {
            // An unfinished last row: what it holds still counts.
            if (!m_cell.paragraphs.empty() || !paragraphEmpty()) cellEnd();
            rowEnd(false);
        }
        closeTable();
        addBreaks(m_paragraph);
        // The last paragraph needs no \par to end it and is added even when empty, so the blocks
        // always end with a paragraph.
        m_content.blocks.push_back(std::move(m_paragraph));
    }

    // Gives every run of the paragraph that the layout could break nowhere a break after each
    // RunBreaks::LongestRun characters, in the format of the text it follows.
    static void addBreaks(Paragraph& paragraph) {
        qsizetype length = 0;
        for (const Item& item : paragraph.items)
            length += item.kind == Item::Kind::Text ? item.text.size() : item.kind == Item::Kind::Picture;
        // Short paragraphs leave here, before any text is copied.
        if (length <= RunBreaks::LongestRun) return;
        QString text; // as the layout sees it: a picture is one object character
        text.reserve(length);
        for (const Item& item : paragraph.items) {
            if (item.kind == Item::Kind::Text)
                text += item.text;
            else if (item.kind == Item::Kind::Picture)
                text += QChar::ObjectReplacementCharacter;
        }
        // Positions in `text`. The loop below walks through them in step with the items and relies
        // on their ascending order.
        const std::vector<qsizetype> places = RunBreaks::places(text);
        if (places.empty()) return;

        std::vector<Item> items;
        items.reserve(paragraph.items.size() + 2 * places.size());
        auto place = places.begin();
        qsizetype offset = 0; // of the item's first character in `text`
        for (Item& item : paragraph.items) {
            if (item.kind != Item::Kind::Text) {
                offset += item.kind == Item::Kind::Picture;
                items.push_back(std::move(item));
                continue;
            }
            const qsizetype end = offset + item.text.size();
            const auto piece = [&](qsizetype from, qsizetype to, Item::Kind kind) {
                Item part;
                part.kind = kind;
                part.bold = item.bold;
                part.size = item.size;
                part.text = kind == Item::Kind::Text ? item.text.mid(from - offset, to - from) : QString();
                items.push_back(std::move(part));
            };
            qsizetype from = offset;
            // An item of 10 characters at offset 0 with places 4 and 8 becomes 4 characters, a
            // break, 4 characters and a break, with 2 characters left for the code below. A place
            // exactly at the item's end still belongs to this item, so the break takes its format
            // and not that of the next one.
            for (; place != places.end() && *place <= end; ++place) {
                if (*place > from) piece(from, *place, Item::Kind::Text);
                piece(*place, *place, Item::Kind::Break);
                from = *place;
            }
            // No text was cut off the front, so the item moves over whole.
            if (from == offset)
                items.push_back(std::move(item));
            else if (from < end)
                piece(from, end, Item::Kind::Text);
            offset = end;
        }
        paragraph.items = std::move(items);
    }

    const QByteArray m_in;
    // One State per open group, the current one last; empty before the first brace and again once
    // the document's group has closed.
    std::vector<State> m_stack;
    int m_overflow = 0;
    bool m_lastInTable = false;
    int m_unicodeSkip = 0;
    int m_codePage = 1252;
    int m_currentFont = 0;
    int m_defaultFont = 0;
    QHash<int, int> m_fontCodePages;
    QString m_bookmarkName;
    QString m_fieldInstruction; ///< of the field being read in a page line
    QString m_pageField;        ///< "#PAGE#" or "#PAGES#" while a page line's field shows one
    PictureState m_picture;
    QByteArray m_pictureHex;
    qint64 m_pixels = 0;     ///< of the pictures read so far
    int m_blocks = 0;        ///< paragraphs and cells so far
    qint64 m_characters = 0; ///< of document text so far
    int m_runs = 0;          ///< differently formatted pieces of text so far
    int m_paragraphRuns = 0; ///< of them in the paragraph being read
    bool m_runBold = false;  ///< the format of that paragraph's last run
    double m_runSize = 0;

    std::vector<CellDef> m_cellDefs;
    CellDef m_pendingCell;
    int m_rowLeft = 0;
    BorderSide m_border = BorderSide::None;

    Paragraph m_paragraph;
    Cell m_cell;
    std::vector<Cell> m_rowCells;
    std::optional<Table> m_table;
    std::size_t m_tableColumns = 0; ///< cells of the widest row of m_table
    Content m_content;
};

} // namespace

// A result of 0 means that the byte has no character in the code page. In 1251 the bytes from 0xC0
// on follow the Unicode order, so 0xE0 gives 0x0410 + 0x20 = 0x0430. Any other code page is read
// as 1252, where the bytes from 0xA0 on equal their Unicode value.
char16_t decodeAnsi(unsigned char byte, int codePage) {
    if (byte < 0x80) return byte;
    if (codePage == 1251) return byte >= 0xC0 ? char16_t(0x0410 + (byte - 0xC0)) : Cp1251[byte - 0x80];
    if (byte < 0xA0) return Cp1252[byte - 0x80];
    return byte;
}

// A UTF-8 byte order mark and blanks in front of the first brace are accepted and cut off, so the
// Reader starts right at the document's group. A refusal returns no content, only the reason.
ReadResult read(const QByteArray& rtf) {
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF")) start = 3;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    if (rtf.mid(start, 5) != "{\\rtf") return {std::nullopt, QStringLiteral("this is not an RTF file")};
    if (rtf.size() > MaxFileBytes) return {std::nullopt, QStringLiteral("the RTF file is too large")};
    Reader reader(rtf.mid(start));
    Content content = reader.read();
    // Asked once more after reading, because finish() can add to the block count as well and be
    // the step that passes the limit.
    if (reader.overLimit()) return {std::nullopt, reader.overLimitText()};
    return {std::move(content), QString()};
}

} // namespace RtfReader
