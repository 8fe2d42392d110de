/*
 * Turns the XML of a report template into page setup and an ordered list of blocks, or into an
 * error text without content. readFile() loads the bytes and hands them to read(), which checks
 * their size and runs a fresh Reader over them. The Reader's methods share one forward-only token
 * stream: attributes are taken while it stands on a start tag, and an element must be consumed up
 * to its own end tag before nextChild() looks for the next sibling. Failure travels up as an empty
 * optional or false while the message waits in m_error. Ids and the cell count are tracked across
 * the entire document, not per table.
 */
#include "ReportTemplate.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <climits>

namespace ReportTemplate {
namespace {

// Reads one template; the first fault stops it with a message naming the line.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    // Meant for one call per Reader, as the stream and the id sets are not reset. Blocks land in
    // the result in document order.
    ReadResult run() {
        Template result;
        // A reader's fault before the root (bytes that are no UTF-8, broken markup) says what it is.
        if (!nextElement() && m_xml.hasError()) return fail(m_xml.errorString());
        if (!m_xml.isStartElement() || m_xml.name() != u"report-template")
            return fail(QStringLiteral("the root element must be <report-template>"));
        // nextChild() returns false both at the root's end tag and on a fault, so m_error has to
        // be looked at after the loop before the result counts as complete.
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == u"page") {
                // The page setup may stand before, between or after the blocks, but only once.
                // Without it result.page stays unset.
                if (result.page) return fail(QStringLiteral("<page> given twice"));
                auto page = readPage();
                if (!page) return failed();
                result.page = *page;
            } else if (name == u"p") {
                auto paragraph = readParagraph();
                if (!paragraph) return failed();
                result.blocks.emplace_back(std::move(*paragraph));
            } else if (name == u"table") {
                auto table = readTable();
                if (!table) return failed();
                result.blocks.emplace_back(std::move(*table));
            } else if (name == u"page-break") {
                // Moves on to the break's own end tag. Without this, nextChild() would take that
                // end tag for the root's and drop all blocks after it.
                m_xml.skipCurrentElement();
                result.blocks.emplace_back(PageBreak{});
            } else {
                return fail(QStringLiteral("unknown element <%1>").arg(name.toString()));
            }
            if (!m_error.isEmpty()) return failed();
        }
        if (!m_error.isEmpty()) return failed();
        if (m_xml.hasError()) return fail(m_xml.errorString());
        return {std::move(result), {}};
    }

private:
    // Keeps the first message and its line; a later call while errors unwind changes nothing. The
    // line is where the stream stands at the time of the call, so report a fault before reading
    // on.
    ReadResult fail(const QString& message) {
        if (m_error.isEmpty()) m_error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(message);
        return failed();
    }
    ReadResult failed() { return {std::nullopt, m_error}; }
    void setError(const QString& message) { fail(message); }

    // Passes over whatever precedes the root, such as the XML declaration and comments. False
    // means the input ended or broke before a start tag.
    bool nextElement() {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) return true;
        }
        return false;
    }

    // The next child element of the current one; false at its end. Text between the children
    // of block-level elements may only be white space.
    bool nextChild() {
        // A reader error also makes atEnd() true, so broken or cut-off XML leaves the loop and is
        // recorded below. Callers can therefore tell a true end from a fault by m_error alone.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) return true;
            if (m_xml.isEndElement()) return false;
            if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
                setError(QStringLiteral("text outside a paragraph or cell"));
                return false;
            }
        }
        if (m_xml.hasError()) setError(m_xml.errorString());
        return false;
    }

    // The stream must still stand on the element's start tag. An empty result means the error is
    // already set. The fallback is returned without a range check, so a caller can pass a value
    // outside the range to recognise a missing attribute, as readTable() does with -1 for the
    // padding.
    std::optional<int> intAttribute(QLatin1String name, bool required, int fallback, int minimum,
                                    int maximum = INT_MAX) {
        const auto attributes = m_xml.attributes();
        if (!attributes.hasAttribute(name)) {
            if (!required) return fallback;
            setError(
                QStringLiteral("<%1> needs the attribute %2").arg(m_xml.name().toString(), name.toString()));
            return std::nullopt;
        }
        // An attribute that is present but empty, holds a fraction or overflows an int fails the
        // conversion and is refused; it does not fall back.
        bool ok = false;
        const int value = attributes.value(name).toString().trimmed().toInt(&ok);
        if (!ok || value < minimum || value > maximum) {
            const QString given =
                QStringLiteral("<%1> %2=\"%3\"")
                    .arg(m_xml.name().toString(), name.toString(), attributes.value(name).toString());
            setError(maximum == INT_MAX
                         ? QStringLiteral("%1 is not a whole number of at least %2").arg(given).arg(minimum)
                         : QStringLiteral("%1 is not a whole number from %2 to %3")
                               .arg(given)
                               .arg(minimum)
                               .arg(maximum));
            return std::nullopt;
        }
        return value;
    }

    // Callers must test the optional itself for failure and then its value: a valid "0" gives an
    // optional that holds false, not an empty one. The words are case-sensitive, so "True" is
    // refused.
    std::optional<bool> boolAttribute(QLatin1String name, bool fallback) {
        const auto attributes = m_xml.attributes();
        if (!attributes.hasAttribute(name)) return fallback;
        const auto value = attributes.value(name).trimmed();
        if (value == u"1" || value == u"true") return true;
        if (value == u"0" || value == u"false") return false;
        setError(
            QStringLiteral("%1=\"%2\" must be 1, 0, true or false").arg(name.toString(), value.toString()));
        return std::nullopt;
    }

    std::optional<PageSetup> readPage() {
        PageSetup page;
        // The pointers lead into the local page, so each size already in PageSetup serves as the
        // fallback for its attribute and is overwritten in place.
        const std::pair<const char*, int*> sizes[] = {{"width", &page.width}, {"height", &page.height},
                                                      {"left", &page.left},   {"top", &page.top},
                                                      {"right", &page.right}, {"bottom", &page.bottom}};
        for (const auto& [name, target] : sizes) {
            // Width and height have a lower limit of MinPageSide, whereas a margin may be 0.
            const bool isSize = qstrcmp(name, "width") == 0 || qstrcmp(name, "height") == 0;
            auto value =
                intAttribute(QLatin1String(name), false, *target, isSize ? MinPageSide : 0, MaxPageSide);
            if (!value) return std::nullopt;
            *target = *value;
        }
        // Equality is refused too: a width of 1000 with margins of 600 and 400 leaves nothing to
        // print on. The sum is made in 64 bits so that it cannot overflow an int.
        if (qint64(page.left) + page.right >= page.width || qint64(page.top) + page.bottom >= page.height) {
            setError(QStringLiteral("the margins leave no room on the page"));
            return std::nullopt;
        }
        // Content inside the element is ignored. This has to follow the attribute reads, because
        // it moves the stream off the start tag.
        m_xml.skipCurrentElement();
        return page;
    }

    // Used for <p> and for <cell>, which take the same attributes. It does not move the stream, so
    // the content can be read next.
    bool readParagraphFormat(Paragraph& paragraph) {
        auto bold = boolAttribute(QLatin1String("bold"), false);
        if (!bold) return false;
        paragraph.bold = *bold;
        const auto attributes = m_xml.attributes();
        // Without the attribute the size that Paragraph starts with stands. Fractions are
        // accepted, such as 10.5, while 0 and 401 are refused.
        if (attributes.hasAttribute(QLatin1String("size"))) {
            bool ok = false;
            paragraph.size = attributes.value(QLatin1String("size")).toString().trimmed().toDouble(&ok);
            if (!ok || paragraph.size <= 0 || paragraph.size > 400) {
                setError(QStringLiteral("size=\"%1\" is not a font size in points")
                             .arg(attributes.value(QLatin1String("size")).toString()));
                return false;
            }
        }
        const auto align = attributes.value(QLatin1String("align"));
        // A missing attribute reads as an empty string, so absent and empty both give left.
        if (align.isEmpty() || align == u"left")
            paragraph.alignment = Alignment::Left;
        else if (align == u"right")
            paragraph.alignment = Alignment::Right;
        else if (align == u"center")
            paragraph.alignment = Alignment::Center;
        else if (align == u"justify")
            paragraph.alignment = Alignment::Justify;
        else {
            setError(
                QStringLiteral("align=\"%1\" must be left, right, center or justify").arg(align.toString()));
            return false;
        }
        return true;
    }

    // Reads the attributes only and leaves the stream on the start tag; the caller must fetch the
    // field's text next.
    std::optional<Field> readField() {
        Field field;
        // Beyond nine digits an id would not survive the document's RTF bookmarks.
        auto id = intAttribute(QLatin1String("id"), true, 0, 1, MaxFieldId);
        if (!id) return std::nullopt;
        field.id = *id;
        // The set spans the document, so an id used in a paragraph cannot return in a table cell.
        if (m_fieldIds.contains(field.id)) {
            setError(QStringLiteral("field id %1 is used twice").arg(field.id));
            return std::nullopt;
        }
        m_fieldIds.insert(field.id);
        field.name = m_xml.attributes().value(QLatin1String("name")).toString();
        if (field.name.isEmpty()) {
            setError(QStringLiteral("field %1 has no name").arg(field.id));
            return std::nullopt;
        }
        auto changeable = boolAttribute(QLatin1String("changeable"), false);
        auto deletable = boolAttribute(QLatin1String("deletable"), true);
        // Tests for unreadable values, not for false: changeable="0" passes here.
        if (!changeable || !deletable) return std::nullopt;
        field.changeable = *changeable;
        field.deletable = *deletable;
        return field;
    }

    // The mixed content of the current element (a paragraph or a cell without paragraphs):
    // text and fields, up to its end element.
    bool readRuns(Paragraph& paragraph) {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement()) return true;
            if (m_xml.isCharacters()) {
                // White space is kept as it stands, line breaks included. One stretch of text can
                // become several runs, for instance when a comment splits it.
                paragraph.runs.push_back({m_xml.text().toString(), std::nullopt});
            } else if (m_xml.isStartElement()) {
                if (m_xml.name() != u"field") {
                    setError(
                        QStringLiteral("unknown element <%1> in a paragraph").arg(m_xml.name().toString()));
                    return false;
                }
                auto field = readField();
                if (!field) return false;
                // Leaves the stream on the field's end tag, so the next end tag seen by the loop
                // is the paragraph's. A child element inside the field raises a reader error.
                const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (m_xml.hasError()) {
                    setError(QStringLiteral("a field holds text only"));
                    return false;
                }
                paragraph.runs.push_back({text, std::move(*field)});
            }
        }
        setError(m_xml.errorString());
        return false;
    }

    std::optional<Paragraph> readParagraph() {
        Paragraph paragraph;
        // The format comes first, since readRuns() moves the stream away from the attributes.
        if (!readParagraphFormat(paragraph) || !readRuns(paragraph)) return std::nullopt;
        return paragraph;
    }

    // A cell holds either <p> elements or mixed content as its one paragraph.
    std::optional<std::vector<Paragraph>> readCell() {
        std::vector<Paragraph> paragraphs;
        // Collects the cell's direct content under the cell's own format. Once a <p> is found that
        // format is not passed on: each <p> brings its own, though the cell's attributes are still
        // checked.
        Paragraph loose;
        if (!readParagraphFormat(loose)) return std::nullopt;
        bool hasParagraphs = false;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement()) break;
            if (m_xml.isCharacters()) {
                if (hasParagraphs && !m_xml.isWhitespace()) {
                    setError(QStringLiteral("a cell holds either paragraphs or text"));
                    return std::nullopt;
                }
                // After a <p> only white space gets this far, and it is never used, as the loose
                // paragraph is then left out at the end.
                loose.runs.push_back({m_xml.text().toString(), std::nullopt});
            } else if (m_xml.isStartElement() && m_xml.name() == u"p") {
                // Indentation before the first <p> is harmless and is dropped, but a field or
                // visible text there makes the cell mixed.
                for (const auto& run : loose.runs) {
                    if (run.field || !run.text.trimmed().isEmpty()) {
                        setError(QStringLiteral("a cell holds either paragraphs or text"));
                        return std::nullopt;
                    }
                }
                loose.runs.clear();
                hasParagraphs = true;
                auto paragraph = readParagraph();
                if (!paragraph) return std::nullopt;
                paragraphs.push_back(std::move(*paragraph));
            } else if (m_xml.isStartElement() && m_xml.name() == u"field") {
                if (hasParagraphs) {
                    setError(QStringLiteral("a cell holds either paragraphs or text"));
                    return std::nullopt;
                }
                auto field = readField();
                if (!field) return std::nullopt;
                const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (m_xml.hasError()) {
                    setError(QStringLiteral("a field holds text only"));
                    return std::nullopt;
                }
                loose.runs.push_back({text, std::move(*field)});
            } else if (m_xml.isStartElement()) {
                setError(QStringLiteral("unknown element <%1> in a cell").arg(m_xml.name().toString()));
                return std::nullopt;
            }
        }
        if (m_xml.hasError()) {
            setError(m_xml.errorString());
            return std::nullopt;
        }
        // A cell with no content at all yields no paragraphs, even if it has format attributes.
        // One that holds only a space yields one paragraph with that space.
        if (!hasParagraphs && !loose.runs.empty()) paragraphs.push_back(std::move(loose));
        return paragraphs;
    }

    std::optional<Table> readTable() {
        Table table;
        // Table ids are 16-bit: the head tables of the unit documents count down from -32768.
        auto id = intAttribute(QLatin1String("id"), true, 0, -32768);
        // The call above refuses values below -32768, and this refuses the rest: 0 and, for
        // example, 40000.
        if (id && (*id == 0 || *id > 32767)) {
            setError(QStringLiteral("<table> id=\"%1\" is not a non-zero 16-bit number").arg(*id));
            id.reset();
        }
        // Each attribute is read only if the one before it succeeded, so the first fault empties
        // all that follow and the single test of padding covers the five. The conditions ask
        // whether a value was read: border="0" still lets the padding be read.
        auto rows = id ? intAttribute(QLatin1String("rows"), true, 0, 1, MaxRows) : std::nullopt;
        auto columns = rows ? intAttribute(QLatin1String("columns"), true, 0, 1, MaxColumns) : std::nullopt;
        auto border = columns ? boolAttribute(QLatin1String("border"), false) : std::nullopt;
        auto padding = border ? intAttribute(QLatin1String("padding"), false, -1, 0) : std::nullopt;
        if (!padding) return std::nullopt;
        if (*padding > 1440) {
            setError(QStringLiteral("table %1: a cell gap of %2 twips is more than an inch")
                         .arg(*id)
                         .arg(*padding));
            return std::nullopt;
        }
        // Checked before anything is made of the table: its cells are made at once.
        if (*rows * *columns > MaxCells - m_cells) {
            setError(
                QStringLiteral("table %1: %2 rows of %3 cells go beyond the %4 cells a template may hold")
                    .arg(*id)
                    .arg(*rows)
                    .arg(*columns)
                    .arg(MaxCells));
            return std::nullopt;
        }
        m_cells += *rows * *columns;
        table.padding = *padding;
        table.id = *id;
        table.rows = *rows;
        table.columns = *columns;
        table.border = *border;
        if (m_tableIds.contains(table.id)) {
            setError(QStringLiteral("table id %1 is used twice").arg(table.id));
            return std::nullopt;
        }
        m_tableIds.insert(table.id);
        // Reduces all white space to single spaces, so that splitting gives no empty items even
        // when the list runs over several lines. Without the attribute table.widths stays empty.
        const QString widths = m_xml.attributes().value(QLatin1String("widths")).toString().simplified();
        if (!widths.isEmpty()) {
            for (const QString& item : widths.split(u' ')) {
                bool ok = false;
                const int width = item.toInt(&ok);
                if (!ok || width <= 0 || width > MaxPageSide) {
                    setError(QStringLiteral("table %1: width \"%2\" is not a number of twips from 1 to %3")
                                 .arg(table.id)
                                 .arg(item)
                                 .arg(MaxPageSide));
                    return std::nullopt;
                }
                table.widths.push_back(width);
            }
            if (int(table.widths.size()) != table.columns) {
                setError(QStringLiteral("table %1 has %2 columns but %3 widths")
                             .arg(table.id)
                             .arg(table.columns)
                             .arg(table.widths.size()));
                return std::nullopt;
            }
        }
        // Makes the full grid up front, so rows and cells missing from the XML simply stay empty.
        // A table of 3 by 2 with one cell given still has six entries. The row and column checks
        // below keep the indexes inside this grid.
        table.cells.assign(table.rows, std::vector<std::vector<Paragraph>>(table.columns));
        int row = 0;
        while (nextChild()) {
            if (m_xml.name() != u"row") {
                setError(QStringLiteral("unknown element <%1> in a table").arg(m_xml.name().toString()));
                return std::nullopt;
            }
            if (row >= table.rows) {
                setError(QStringLiteral("table %1 has more than %2 rows").arg(table.id).arg(table.rows));
                return std::nullopt;
            }
            int column = 0;
            while (nextChild()) {
                if (m_xml.name() != u"cell") {
                    setError(QStringLiteral("unknown element <%1> in a row").arg(m_xml.name().toString()));
                    return std::nullopt;
                }
                if (column >= table.columns) {
                    setError(
                        QStringLiteral("table %1 has more than %2 columns").arg(table.id).arg(table.columns));
                    return std::nullopt;
                }
                auto cell = readCell();
                if (!cell) return std::nullopt;
                table.cells[row][column++] = std::move(*cell);
            }
            // The inner loop also ends on a fault, which must not pass for the end of a row.
            if (!m_error.isEmpty()) return std::nullopt;
            ++row;
        }
        if (!m_error.isEmpty()) return std::nullopt;
        return table;
    }

    QXmlStreamReader m_xml;
    // Empty as long as nothing has failed; the loops rely on this to tell an end from a fault.
    QString m_error;
    QSet<int> m_fieldIds;
    // Kept apart from the field ids, so a table and a field may share a number.
    QSet<int> m_tableIds;
    int m_cells = 0; ///< of the tables read so far
};

} // namespace

// Input of exactly MaxFileBytes is still read. The size is checked before any parsing, and this
// message carries no line.
ReadResult read(const QByteArray& xml) {
    if (xml.size() > MaxFileBytes)
        return {std::nullopt,
                QStringLiteral("a template of more than %1 bytes is not read").arg(MaxFileBytes)};
    return Reader(xml).run();
}

ReadResult readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, file.errorString())};
    // Only as much as a template may hold is read: a larger file is refused unread.
    ReadResult result = read(file.read(MaxFileBytes + 1));
    // read() knows no file name, so the path is put in front of its message here.
    if (!result.content) result.error = QStringLiteral("%1: %2").arg(path, result.error);
    return result;
}

} // namespace ReportTemplate
