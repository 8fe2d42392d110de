#pragma once
// A report template as data: what a template file holds, read and checked before any document
// is touched, so that a bad file changes nothing. The file format is a small XML of our own
// (see data/Reports/README.md): paragraphs with their format, named fields, tables with ids and
// column widths, explicit page breaks and the page set-up. Sizes are twips.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace ReportTemplate {

enum class Alignment { Left, Right, Center, Justify };

struct Field {
    int id = 0;
    QString name;
    bool changeable = false;
    bool deletable = true;
};

/// A piece of a paragraph: plain text, or the text of a field.
struct Run {
    QString text;
    std::optional<Field> field;
};

struct Paragraph {
    bool bold = false;
    double size = 0; ///< points; 0 keeps the document's default size
    Alignment alignment = Alignment::Left;
    std::vector<Run> runs;
};

struct Table {
    int id = 0;
    int rows = 0;
    int columns = 0;
    std::vector<int> widths; ///< per column, twips; empty when the file gives none
    bool border = false;
    /// inner gap of every cell (twips); -1 keeps the document's default
    int padding = -1;
    /// cells[row][column], each a list of paragraphs (an empty list is an empty cell)
    std::vector<std::vector<std::vector<Paragraph>>> cells;
};

struct PageBreak {};

using Block = std::variant<Paragraph, Table, PageBreak>;

struct PageSetup {
    int width = 11906; ///< A4 portrait
    int height = 16838;
    int left = 1134; ///< 2 cm
    int top = 1134;
    int right = 1134;
    int bottom = 1134;
};

/// Limits of what one template may ask for, so that a file of a few bytes cannot make a document
/// of millions of cells or a page no printer has. Tables stay within what the RTF reader takes
/// back, so a document made from a template opens again as it was saved.
constexpr int MaxColumns = 63;
// The largest table of the program's own templates has 58 rows and 11 columns; laying out a
// template of 10000 cells took seconds, so the limits stay a few times above what is used.
constexpr int MaxRows = 1000;
constexpr int MaxCells = 2000;        ///< rows times columns of all tables of a template together
constexpr int MinPageSide = 720;      ///< half an inch
constexpr int MaxPageSide = 63360;    ///< 44 inches; also the widest column and the largest margin
constexpr int MaxFieldId = 999999999; ///< the largest id a field keeps through RTF (nine digits)
constexpr qint64 MaxFileBytes = 1024 * 1024;

struct Template {
    std::optional<PageSetup> page; ///< absent: the document keeps its page set-up
    std::vector<Block> blocks;
};

struct ReadResult {
    std::optional<Template> content;
    QString error; ///< why the file was refused; empty on success
};

/// Reads and checks a template: well-formed XML, known elements, field ids positive, table ids
/// non-zero 16-bit numbers, ids unique
/// (fields among fields, tables among tables), rows and columns as declared, widths positive,
/// sizes and counts within the limits above.
ReadResult read(const QByteArray& xml);
ReadResult readFile(const QString& path);

} // namespace ReportTemplate
