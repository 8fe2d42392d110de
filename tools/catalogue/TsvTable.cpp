/*
 * Reads a tab-separated file into memory and hands out its cells by row number and column name.
 * Loading checks only the shape of the file; whether a cell is a number is checked when a caller
 * asks for one. The source line of each row is kept beside it, so that such a late error can still
 * name the place.
 */
#include "TsvTable.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace {

// Keeps empty cells, since position decides the column: two tabs in a row give an empty cell
// between them, and a tab at the end gives an empty last one.
std::vector<std::string> splitLine(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

} // namespace

// Empty parts inside the text are kept: "a,,b" gives three parts and "a," gives two.
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t pos = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return parts;
}

TsvTable TsvTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    TsvTable table;
    table.m_name = file.filename().string();
    std::string line;
    size_t lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The file is opened as binary, so a Windows line end leaves its '\r' here, where it would
        // stick to the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto cells = splitLine(line);
        if (table.m_header.empty()) {
            table.m_header = std::move(cells);
            continue;
        }
        if (cells.size() > table.m_header.size())
            throw std::runtime_error(table.m_name + ":" + std::to_string(lineNo) +
                                     ": more cells than columns");
        // Every row gets the full width, which lets text() index a cell without a check of its
        // own.
        cells.resize(table.m_header.size());
        table.m_rows.push_back(std::move(cells));
        table.m_lines.push_back(lineNo);
    }
    if (table.m_header.empty()) throw std::runtime_error(table.m_name + ": no header line");
    return table;
}

// If a name occurs twice in the header, the first column wins.
size_t TsvTable::column(std::string_view name) const {
    for (size_t i = 0; i < m_header.size(); ++i)
        if (m_header[i] == name) return i;
    throw std::runtime_error(m_name + ": no column " + std::string(name));
}

// The reference points into the table and is valid only as long as the table lives.
const std::string& TsvTable::text(size_t row, std::string_view columnName) const {
    return m_rows.at(row)[column(columnName)];
}

// The whole cell must be a number with a decimal point, whatever the locale. "12,5" stops at the
// comma and throws, as do an empty cell and a leading space.
double TsvTable::number(size_t row, std::string_view columnName) const {
    const std::string& cell = text(row, columnName);
    double value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        throw std::runtime_error(m_name + ":" + std::to_string(m_lines.at(row)) + ": column " +
                                 std::string(columnName) + " is not a number: '" + cell + "'");
    return value;
}

// As strict as number(): "3.0" is refused, and so is a value too large for long long.
long long TsvTable::integer(size_t row, std::string_view columnName) const {
    const std::string& cell = text(row, columnName);
    long long value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        throw std::runtime_error(m_name + ":" + std::to_string(m_lines.at(row)) + ": column " +
                                 std::string(columnName) + " is not a whole number: '" + cell + "'");
    return value;
}
