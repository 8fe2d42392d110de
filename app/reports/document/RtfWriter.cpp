/*
 * Turns a QTextDocument into RTF bytes in a single forward walk, and translates field and table
 * ids to and from bookmark names. The bookmarks first become a list of snippets sorted by document
 * position. The walk then goes through frames, blocks and fragments, appending to one shared
 * buffer, and before it writes a character it puts out the snippets due at that position. This
 * works only while positions never go backwards. Column widths are computed apart from the walk,
 * from the table's constraints, and added up to the cell edges RTF wants.
 */
#include "RtfWriter.h"

#include "RtfReader.h"
#include "RunBreaks.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>

namespace RtfWriter {

namespace {

// Rounds to the nearest twip, halves away from zero: 0.5 units are 7.5 twips and give 8.
int twips(double units) {
    return int(std::lround(units * TwipsPerUnit));
}

// Finds the byte by trying the upper half of code page 1252 one by one, so the reader's table
// serves both directions. Bytes without a character decode to 0, which cannot match here because c
// is at least 0x80. The result is -1 when the code page lacks the character.
int ansiByte(char16_t c) {
    if (c < 0x80) return c;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (RtfReader::decodeAnsi(static_cast<unsigned char>(b), 1252) == c) return b;
    return -1;
}

void appendText(QByteArray& out, QStringView text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == u'\n' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            // control characters have no place in the text (a picture's mark is written as the
            // picture; one in a text fragment is a character the user typed and is kept)
        } else {
            out += "\\u" + QByteArray::number(int(static_cast<int16_t>(u)));
            const int b = ansiByte(u);
            if (b >= 0)
                out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
            else
                out += '?';
        }
    }
}

// Only the horizontal flags count, tested in this order; an alignment with none of the three, such
// as 0, is written as left.
QByteArray alignmentWord(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) return "\\qr";
    if (alignment & Qt::AlignHCenter) return "\\qc";
    if (alignment & Qt::AlignJustify) return "\\qj";
    return "\\ql";
}

// A piece of finished RTF that waits for its document position. The order value keeps neighbours
// from overlapping: with one bookmark over 3 to 7 and another over 7 to 9, the end of the first
// (0) is written at 7 before the start of the second (2).
struct Event {
    int position = 0;
    int order = 0; ///< at one position: ends, then points, then starts
    QByteArray rtf;
};

// Good for one call of write(): m_next is not set back, so a second call would leave the bookmarks
// out. The document is held by reference and must outlive the writer.
class Writer {
public:
    Writer(const QTextDocument& document, const PageSetup& page, const std::vector<Bookmark>& bookmarks)
        : m_document(document), m_page(page) {
        for (const Bookmark& mark : bookmarks) {
            // The name is escaped like text, so a brace or backslash in it cannot close the
            // bookmark's group early.
            QByteArray name;
            appendText(name, mark.name);
            const QByteArray start = "{\\*\\bkmkstart " + name + "}";
            const QByteArray end = "{\\*\\bkmkend " + name + "}";
            if (mark.from == mark.to) {
                m_events.push_back({mark.from, 1, start + end});
            } else {
                m_events.push_back({mark.from, 2, start});
                m_events.push_back({mark.to, 0, end});
            }
        }
        // Bookmarks with equal position and order stay in the order the caller gave them, so the
        // same input yields the same file.
        std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
            return std::pair(a.position, a.order) < std::pair(b.position, b.order);
        });
        // pointSizeF() is not positive for a font sized in pixels; 10 points then stand in for it.
        m_defaultSize = document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 10;
    }

    // The order is fixed by the format: font and colour tables come first, then the page set-up,
    // then head and foot, then the text. \sectd resets the section, so the section's own page
    // words have to follow it.
    QByteArray write() {
        m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil\\fcharset0 ";
        QString family = m_document.defaultFont().family();
        if (family.isEmpty()) family = QStringLiteral("Arial");
        appendText(m_out, family);
        m_out += ";}}\n{\\colortbl;\\red0\\green0\\blue0;}\n";
        const QByteArray size =
            "\\paperw" + QByteArray::number(m_page.width) + "\\paperh" + QByteArray::number(m_page.height) +
            "\\margl" + QByteArray::number(m_page.left) + "\\margr" + QByteArray::number(m_page.right) +
            "\\margt" + QByteArray::number(m_page.top) + "\\margb" + QByteArray::number(m_page.bottom);
        // A square page counts as portrait.
        const bool landscape = m_page.width > m_page.height;
        m_out += size + (landscape ? "\\landscape" : "") + "\n\\sectd" + (landscape ? "\\lndscpsxn" : "") +
                 "\\pgwsxn" + QByteArray::number(m_page.width) + "\\pghsxn" +
                 QByteArray::number(m_page.height) + "\\marglsxn" + QByteArray::number(m_page.left) +
                 "\\margrsxn" + QByteArray::number(m_page.right) + "\\margtsxn" +
                 QByteArray::number(m_page.top) + "\\margbsxn" + QByteArray::number(m_page.bottom) + "\n";
        writePageLines();
        writeFrame(m_document.rootFrame());
        // Puts out the bookmarks that lie behind the last block, so that their groups still land
        // inside the document's closing brace.
        emitUpTo(INT_MAX);
        m_out += "}\n";
        return m_out;
    }

private:
    // The head stands on the pages after the first (\titlepg with no first-page head); the foot
    // on every page, the first one's written apart. The page words are fields, so that a word
    // processor numbers its own pages.
    void writePageLines() {
        // \fs counts half points, so a line size of 8 gives \fs16. The right-aligned tab stop sits
        // at the text width, which pushes what follows the tab to the right margin; the width is
        // kept from going below 0 when the margins exceed the page.
        const QByteArray format =
            "\\pard\\plain\\fs" + QByteArray::number(std::lround(m_page.lineSize * 2)) + "\\tqr\\tx" +
            QByteArray::number(std::max(0, m_page.width - m_page.left - m_page.right)) + ' ';
        if (!m_page.head.isEmpty())
            m_out += "\\titlepg{\\header" + format + pageLine(m_page.head) + "\\par}\n";
        if (!m_page.foot.isEmpty()) {
            const QByteArray foot = format + pageLine(m_page.foot) + "\\par}\n";
            m_out += "{\\footer" + foot;
            // \titlepg is written only together with a head, and it takes the ordinary foot off
            // the first page. Without a head, \footer covers the first page too and no copy is
            // needed.
            if (!m_page.head.isEmpty()) m_out += "{\\footerf" + foot;
        }
    }
    // Copies the text between the page words through appendText and puts a field in place of each
    // word. The 1 in \fldrslt is just the result shown until a word processor computes the field.
    // The pattern matches two words only, so what is not #PAGE# is #PAGES#.
    static QByteArray pageLine(const QString& text) {
        static const QRegularExpression pageWord(QStringLiteral("#PAGES?#"));
        QByteArray out;
        qsizetype from = 0;
        for (auto it = pageWord.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            appendText(out, QStringView(text).mid(from, word.capturedStart() - from));
            out += word.captured() == QLatin1String("#PAGE#")
                       ? "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}"
                       : "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
            from = word.capturedEnd();
        }
        appendText(out, QStringView(text).mid(from));
        return out;
    }

    // Writes the waiting snippets up to and including this position, each one once. Callers pass
    // the position of the character they are about to write, so a bookmark that starts there
    // stands before it. A position smaller than an earlier one writes nothing.
    void emitUpTo(int position) {
        while (m_next < m_events.size() && m_events[m_next].position <= position)
            m_out += m_events[m_next++].rtf;
    }

    // Blocks are separated by \par; a table ends with \row, and the block behind it follows.
    void writeFrame(QTextFrame* frame) {
        bool afterTable = false;
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    writeTable(*table);
                else
                    writeFrame(child);
                // Set behind a nested frame as well as behind a table, and cleared by the next
                // block, so just the first block after either gets \pagebb for its page break.
                afterTable = true;
                continue;
            }
            const QTextBlock block = it.currentBlock();
            const bool pageBreak =
                block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            writeBlock(block, false,
                       pageBreak ? (afterTable ? Break::Property : Break::Character) : Break::None);
            afterTable = false;
            // The last block of the root frame gets no \par, which would add an empty paragraph to
            // the end. The last block of a nested frame does get one, because text of the frame
            // around it can follow.
            auto next = it;
            ++next;
            if (!next.atEnd() || frame != m_document.rootFrame()) m_out += "\\par\n";
        }
    }

    // A page break before a paragraph is a \page at its start; right behind a table, where
    // word processors lose that one, and before a table (a \page would break inside its first
    // cell) it is the paragraph's \pagebb.
    enum class Break { None, Character, Property };
    // Writes one paragraph without its end: the caller adds \par or \cell. \pard\plain comes first
    // so that nothing set by the paragraph before carries over.
    void writeBlock(const QTextBlock& block, bool inTable, Break pageBreak) {
        const QTextBlockFormat paragraph = block.blockFormat();
        const bool keepLines = paragraph.boolProperty(KeepLinesProperty);
        if (keepLines && paragraph.boolProperty(KeptBreakProperty)) pageBreak = Break::None;
        m_out += "\\pard\\plain";
        if (inTable) m_out += "\\intbl";
        if (keepLines) m_out += "\\keep";
        if (paragraph.boolProperty(KeepWithNextProperty)) m_out += "\\keepn";
        if (pageBreak == Break::Property) m_out += "\\pagebb";
        m_out += alignmentWord(paragraph.alignment());
        // \page is content and not a property of the paragraph, so it comes after the paragraph
        // words, while \pagebb stands among them.
        if (pageBreak == Break::Character) m_out += "\\page";
        m_out += ' ';
        // One group for each run of text written alike: pieces the document keeps apart for what
        // RTF does not carry, or for a break added between them, are one run of the file.
        std::optional<std::pair<bool, int>> group; // bold and half points of the open group
        const auto closeGroup = [&] {
            if (group) m_out += '}';
            group.reset();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            if (format.isImageFormat()) {
                closeGroup();
                // Equal pictures side by side share one fragment with a character for each, so a
                // picture is written per character; writing it per fragment would lose the others.
                for (int i = 0; i < text.size(); ++i) {
                    emitUpTo(fragment.position() + i);
                    writePicture(format.toImageFormat());
                }
                continue;
            }
            // Breaks added to long runs are no text: the reader adds them again.
            const bool added = RunBreaks::isAdded(format);
            if (added &&
                std::all_of(text.begin(), text.end(), [](QChar c) { return c == QChar(RunBreaks::Mark); })) {
                // Bookmarks inside the skipped breaks are still put out. The open group is left
                // open, so text split by a break comes out as one run again.
                emitUpTo(fragment.position() + int(text.size()) - 1);
                continue;
            }
            // A size that is not set falls back to the document's. Rounding to half points also
            // decides what counts as alike: 10.25 and 10.5 points both give 21 and share a group.
            // Any weight above normal is written as bold.
            const double points = format.fontPointSize() > 0 ? format.fontPointSize() : m_defaultSize;
            const std::pair<bool, int> written{format.fontWeight() > QFont::Normal,
                                               int(std::lround(points * 2))};
            if (group != written) {
                closeGroup();
                m_out += written.first ? "{\\b\\fs" : "{\\fs";
                m_out += QByteArray::number(written.second) + ' ';
                group = written;
            }
            // Goes character by character because a bookmark may fall inside the run. Break marks
            // are dropped only from fragments flagged as added; the same character in other text
            // is written.
            for (int i = 0; i < text.size(); ++i) {
                emitUpTo(fragment.position() + i);
                if (!added || text[i] != QChar(RunBreaks::Mark))
                    appendText(m_out, QStringView(text).mid(i, 1));
            }
        }
        closeGroup();
        // The block's length includes its separator. A block at 10 with five characters has length
        // 6, so this runs up to 15 and a bookmark that ends with the paragraph is closed before
        // its \par.
        emitUpTo(block.position() + block.length() - 1);
    }

    // A picture whose resource is missing or that cannot be saved as PNG is left out whole:
    // nothing is appended before both checks pass.
    void writePicture(const QTextImageFormat& format) {
        const QImage image =
            m_document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        if (image.isNull()) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return;
        // Without a set size, one pixel counts as one layout unit: an image 200 pixels wide is
        // shown at 3000 twips.
        const int width = format.width() > 0 ? twips(format.width()) : image.width() * int(TwipsPerUnit);
        const int height = format.height() > 0 ? twips(format.height()) : image.height() * int(TwipsPerUnit);
        // The line break after \pichgoal is needed: the hex digits would otherwise run on into its
        // number.
        m_out += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                 QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(width) +
                 "\\pichgoal" + QByteArray::number(height) + "\n";
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            m_out += hex.mid(i, 128) + '\n';
        m_out += '}';
    }

    // Each row repeats its full definition, since RTF knows rows and not tables: first the
    // borders, gaps and right edges of its cells, then their contents in the same order.
    void writeTable(const QTextTable& table) {
        const QTextTableFormat format = table.format();
        const bool border = format.border() > 0;
        const std::vector<int> widths =
            columnWidths(table, (m_page.width - m_page.left - m_page.right) / TwipsPerUnit);
        const QByteArray line = "\\brdrs\\brdrw" + QByteArray::number(LineWidth);
        for (int r = 0; r < table.rows(); ++r) {
            m_out += "\\trowd\\trgaph" + QByteArray::number(twips(format.cellPadding())) + "\\trleft0\n";
            qint64 right = 0;
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCellFormat cell = table.cellAt(r, c).format().toTableCellFormat();
                // A cell's own line over or under it, at its own width (a heavy one stays heavy).
                auto ownLine = [&](int property) -> std::optional<QByteArray> {
                    // A width set on the cell wins over the table's border, even when it is 0 and
                    // so takes the line away. Otherwise the line is never thinner than LineWidth:
                    // 0.5 units come to 8 twips and are written as 15, 2 units as 30.
                    if (!cell.hasProperty(property)) return border ? std::optional(line) : std::nullopt;
                    const double width = cell.doubleProperty(property);
                    if (!(width > 0)) return std::nullopt;
                    return "\\brdrs\\brdrw" + QByteArray::number(std::max(LineWidth, twips(width)));
                };
                const auto top = ownLine(QTextFormat::TableCellTopBorder);
                const auto bottom = ownLine(QTextFormat::TableCellBottomBorder);
                if (top) m_out += "\\clbrdrt" + *top;
                if (border) m_out += "\\clbrdrl" + line;
                if (bottom) m_out += "\\clbrdrb" + *bottom;
                if (border) m_out += "\\clbrdrr" + line;
                // The cell's left padding stands for all four sides; a cell without it keeps the
                // row's \trgaph.
                if (cell.hasProperty(QTextFormat::TableCellLeftPadding)) {
                    const QByteArray gap = QByteArray::number(twips(cell.leftPadding()));
                    m_out += "\\clpadl" + gap + "\\clpadfl3\\clpadt" + gap + "\\clpadft3\\clpadb" + gap +
                             "\\clpadfb3\\clpadr" + gap + "\\clpadfr3";
                }
                // \cellx takes the right edge and not the width, so widths of 3000 and 2000 give
                // 3000 and 5000. It also closes the definition of its cell, so the border and gap
                // words must come before it.
                right += widths[c];
                m_out += "\\cellx" + QByteArray::number(right) + '\n';
            }
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (!first) m_out += "\\par\n";
                    const QTextBlock block = it.currentBlock();
                    if (!block.isValid()) continue; // nothing is nested in our tables
                    // The table's own page break travels on the first paragraph of its first cell.
                    // Breaks set on blocks inside cells are not written.
                    const bool breakBefore = r == 0 && c == 0 && first &&
                                             (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
                    writeBlock(block, true, breakBefore ? Break::Property : Break::None);
                    first = false;
                }
                m_out += "\\cell\n";
            }
            m_out += "\\row\n";
        }
    }

    const QTextDocument& m_document;
    PageSetup m_page;
    std::vector<Event> m_events;
    std::size_t m_next = 0;
    double m_defaultSize = 10;
    QByteArray m_out;
};

// The hyphen is encoded too, as -002d, so a hyphen in the result always opens an escape and
// decoding is unambiguous. "A 1" becomes "A-00201".
QString encodeName(const QString& name) {
    QString out;
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            out += ch;
        else
            out += QStringLiteral("-%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Undoes encodeName. A hyphen without four characters behind it that read as a hex number is kept
// as it stands, so a foreign or shortened name still gives some text.
QString decodeName(const QString& encoded) {
    QString out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        bool ok = false;
        const int u = encoded[i] == u'-' && i + 4 < encoded.size() ? encoded.mid(i + 1, 4).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(char16_t(u));
            i += 4;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

} // namespace

std::vector<int> columnWidths(const QTextTable& table, double text) {
    const auto constraints = table.format().columnWidthConstraints();
    // -1 marks a column still open: one without a constraint, or of variable length.
    std::vector<double> widths(table.columns(), -1);
    double used = 0;
    int open = 0;
    for (int c = 0; c < table.columns(); ++c) {
        if (c < constraints.size() && constraints[c].type() == QTextLength::FixedLength)
            widths[c] = constraints[c].rawValue();
        else if (c < constraints.size() && constraints[c].type() == QTextLength::PercentageLength)
            widths[c] = text * constraints[c].rawValue() / 100;
        if (widths[c] >= 0)
            used += widths[c];
        else
            ++open;
    }
    // With 600 units of text, one column fixed at 100, one at 50 percent and one open, 400 are
    // used and the open one gets 200: 1500, 4500 and 3000 twips. When the set columns leave
    // nothing, open ones get an equal part of the whole text width instead, and the table grows
    // wider than the text.
    const double share = open > 0 && text - used > 0 ? (text - used) / open : text / table.columns();
    std::vector<int> result;
    for (double w : widths)
        // A column set to width 0 stays hidden; every other one keeps at least a twip.
        result.push_back(w == 0 ? 0 : std::max(twips(w >= 0 ? w : share), 1));
    return result;
}

QByteArray write(const QTextDocument& document, const PageSetup& page,
                 const std::vector<Bookmark>& bookmarks) {
    return Writer(document, page, bookmarks).write();
}

// Id 7, changeable, not deletable, named "A 1" gives "F7_10_A-00201".
QString fieldBookmark(const FieldMark& field) {
    return QStringLiteral("F%1_%2%3_%4")
        .arg(field.id)
        .arg(field.changeable ? 1 : 0)
        .arg(field.deletable ? 1 : 0)
        .arg(encodeName(field.name));
}

// Gives nothing for a bookmark of another form, so names from elsewhere can be told apart. Nine
// digits at most keep the id within an int, and id 0 is refused; the name may be empty.
std::optional<FieldMark> parseFieldBookmark(const QString& bookmark) {
    static const QRegularExpression pattern(QStringLiteral("^F([0-9]{1,9})_([01])([01])_(.*)$"));
    const auto match = pattern.match(bookmark);
    if (!match.hasMatch()) return std::nullopt;
    FieldMark field;
    field.id = match.captured(1).toInt();
    if (field.id <= 0) return std::nullopt;
    field.changeable = match.captured(2) == u'1';
    field.deletable = match.captured(3) == u'1';
    field.name = decodeName(match.captured(4));
    return field;
}

QString tableBookmark(int tableId) {
    return QStringLiteral("T%1").arg(tableId);
}

// Unlike field ids, table ids may be 0 or negative: "T-3" gives -3. The whole name has to match,
// so "Table1" is not taken for a table's id.
std::optional<int> parseTableBookmark(const QString& bookmark) {
    static const QRegularExpression pattern(QStringLiteral("^T(-?[0-9]{1,9})$"));
    const auto match = pattern.match(bookmark);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace RtfWriter
