#pragma once
// Writes a report document as RTF: paragraphs (bold, size, alignment), tables with their cell
// widths per row, borders and gaps, PNG pictures at their shown size, page set-up and the head
// and foot lines of the pages, page breaks
// and every character (\uN with a Windows-1252 fallback). What RTF has no word for — named
// fields and table ids — travels as bookmarks (names in data/Reports/README.md).

#include <QByteArray>
#include <QString>
#include <QTextFormat>

#include <optional>
#include <vector>

class QTextDocument;
class QTextTable;

namespace RtfWriter {

/// Twips per layout unit of the report document (its layout runs at 96 dots per inch).
constexpr double TwipsPerUnit = 15.0;
/// The width of a cell line in twips (tables with borders and the line under a cell).
constexpr int LineWidth = 15;

/// Marks of a paragraph's block format that travel as RTF's keep words: its lines stay on one
/// page (\keep), it stays on the page of the paragraph after it (\keepn).
constexpr int KeepLinesProperty = QTextFormat::UserProperty + 5;
constexpr int KeepWithNextProperty = QTextFormat::UserProperty + 6;
/// Marks a page break the document added only to keep something together: a paragraph that
/// carries a keep word is written without it (the word processor keeps it by itself, and the
/// reader places it again for the layout it lays out).
constexpr int KeptBreakProperty = QTextFormat::UserProperty + 3;

struct Bookmark {
    QString name;
    int from = 0; ///< document positions; from == to marks a point
    int to = 0;
};

struct PageSetup {
    int width = 0; ///< twips
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    /// The lines printed outside the text (ReportDocument::PageLines): a tab parts what stands
    /// left from what stands right, "#PAGE#" and "#PAGES#" become page and page-count fields.
    /// A word processor shows the head on every page but the first; our reader gives both back
    /// as they were written.
    QString head;
    QString foot;
    double lineSize = 8; ///< points
};

/// The whole document as RTF; the bookmarks go in at their positions.
QByteArray write(const QTextDocument& document, const PageSetup& page,
                 const std::vector<Bookmark>& bookmarks);

/// The widths of the table's columns in twips: fixed ones as set, percentages of the text
/// width (layout units, the page less its margins), and the others share what it leaves.
std::vector<int> columnWidths(const QTextTable& table, double textWidth);

// --- bookmark names of fields and tables
struct FieldMark {
    int id = 0;
    bool changeable = false;
    bool deletable = true;
    QString name;
};
/// "F<id>_<changeable><deletable>_<name>", the name with every character other than an ASCII
/// letter or digit written as "-" and four hex digits.
QString fieldBookmark(const FieldMark& field);
std::optional<FieldMark> parseFieldBookmark(const QString& bookmark);
/// "T<id>"
QString tableBookmark(int tableId);
std::optional<int> parseTableBookmark(const QString& bookmark);

} // namespace RtfWriter
