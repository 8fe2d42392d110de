#pragma once
// The rows of one table of the catalogue's source (data/catalogue/*.tsv), read as the catalogue
// builder reads them: lines beginning with "#" are comments, the first other line names the
// columns, fields are separated by tabs. A test that checks a library against what the catalogue
// offers reads the offer from here instead of copying it.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class CatalogueTable {
public:
    explicit CatalogueTable(const std::string& path) {
        std::ifstream file(path);
        m_read = file.good();
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> fields;
            std::stringstream split(line);
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            if (m_columns.empty())
                m_columns = fields;
            else
                m_rows.push_back(fields);
        }
    }

    bool read() const { return m_read && !m_columns.empty(); }
    const std::vector<std::vector<std::string>>& rows() const { return m_rows; }

    /// The row's field of a column; empty where the column is unknown or the row ends before it
    /// (trailing empty fields are not split off).
    std::string field(const std::vector<std::string>& row, const std::string& column) const {
        const auto at = std::find(m_columns.begin(), m_columns.end(), column);
        if (at == m_columns.end()) return {};
        const auto index = static_cast<std::size_t>(at - m_columns.begin());
        return index < row.size() ? row[index] : std::string{};
    }

    /// The field as a number, read with a point whatever the locale; none where it is empty or
    /// no number.
    std::optional<double> number(const std::vector<std::string>& row, const std::string& column) const {
        const std::string text = field(row, column);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

private:
    bool m_read = false;
    std::vector<std::string> m_columns;
    std::vector<std::vector<std::string>> m_rows;
};
