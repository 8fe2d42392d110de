#pragma once
// Reads RTF into a small model that ReportDocument turns into a document: what our writer
// produces and what word processors save for such documents. The reader is tolerant: what it
// does not know it skips. It is bounded: group depth, table size, picture data and picture
// sizes have hard limits, and it reads every byte at most once, so no input makes it crash or
// hang. Input that does not start like RTF is refused, and so is a file that holds more
// paragraphs, cells or characters than a document may (MaxBlocks, MaxCharacters). A run of text
// the layout could break nowhere gets breaks of its own (RunBreaks), so that any text within
// these limits is laid out in time that grows with its length.

#include "ReportTemplate.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace RtfReader {

/// A piece of a paragraph: formatted text, a picture, where a bookmark starts or ends, or a
/// break the reader added to a long run (RunBreaks: no text of the file, formatted as the text
/// before it).
struct Item {
    enum class Kind { Text, Picture, BookmarkStart, BookmarkEnd, Break };
    Kind kind = Kind::Text;
    QString text; ///< the text, or the bookmark's name
    bool bold = false;
    double size = 12; ///< points
    QImage picture;
    int widthTwips = 0; ///< the picture's shown size
    int heightTwips = 0;
};

struct Paragraph {
    ReportTemplate::Alignment alignment = ReportTemplate::Alignment::Left;
    bool pageBreakBefore = false;
    bool keepLines = false;    ///< its lines stay on one page (\keep)
    bool keepWithNext = false; ///< it stays on the page of the next paragraph (\keepn)
    std::vector<Item> items;
};

struct Cell {
    std::vector<Paragraph> paragraphs;
    int width = 0;                                                 ///< twips; 0 when the file gives none
    bool top = false, left = false, bottom = false, right = false; ///< lines around the cell
    int gap = -1;                                                  ///< inner gap in twips; -1: none given
};

struct Table {
    std::vector<std::vector<Cell>> rows;
};

using Block = std::variant<Paragraph, Table>;

struct PageSetup {
    std::optional<int> width, height, left, top, right, bottom; ///< twips, as given
    bool landscape = false;
};

struct Content {
    PageSetup page;
    std::vector<Block> blocks;
    /// The head and foot lines of the pages (\\header, \\footer; those of the first or left
    /// pages are passed over): a tab where the line has one, "#PAGE#" and "#PAGES#" where it has
    /// a page or page-count field; at most MaxPageLineLength characters each.
    QString head;
    QString foot;
    double pageLineSize = 0; ///< points of the first character of either; 0: neither has one
};

struct ReadResult {
    std::optional<Content> content;
    QString error; ///< why the input was refused
};

/// Limits of what one file may bring; beyond them the rest is dropped, never read.
constexpr int MaxDepth = 200;
constexpr int MaxColumns = 63;
constexpr int MaxRows = 5000;
constexpr int MaxTableCells = 10000; ///< rows times the widest row
constexpr int MaxPictureBytes = 16 * 1024 * 1024;
constexpr int MaxPictureSide = 8000;            ///< pixels
constexpr qint64 MaxPicturePixels = 16'000'000; ///< all pictures of a file together
constexpr qint64 MaxFileBytes = 128 * 1024 * 1024;
constexpr qsizetype MaxPageLineLength = 1000;
/// Paragraphs and table cells of the whole file together (a paragraph in a cell counts too), and
/// characters of text: beyond them the file is refused, so that every file opened is laid out in
/// seconds.
constexpr int MaxBlocks = 100'000;
constexpr qint64 MaxCharacters = 4'000'000;
/// Runs of differently formatted text in one paragraph, and in the whole file: a paragraph is laid
/// out as one piece, and its time grows faster than its count of runs.
constexpr int MaxParagraphRuns = 10'000;
constexpr int MaxRuns = 200'000;

ReadResult read(const QByteArray& rtf);

/// The character of byte `byte` (0x80..0xFF) in Windows code page 1252 or 1251 (others read as
/// 1252); 0 where the code page has none.
char16_t decodeAnsi(unsigned char byte, int codePage);

} // namespace RtfReader
