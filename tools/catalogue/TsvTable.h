#pragma once
// Tab-separated text tables of the catalogue source: a header line naming the columns, one row per
// line; lines starting with '#' and empty lines are comments. Missing trailing cells are empty.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TsvTable {
public:
    static TsvTable load(const std::filesystem::path& file);

    size_t rowCount() const { return m_rows.size(); }
    /// Index of a column; throws when the table has no such column.
    size_t column(std::string_view name) const;

    const std::string& text(size_t row, std::string_view column) const;
    bool isEmpty(size_t row, std::string_view column) const { return text(row, column).empty(); }
    double number(size_t row, std::string_view column) const;
    long long integer(size_t row, std::string_view column) const;

private:
    std::string m_name;
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<size_t> m_lines;
};

/// Splits "a,b,c" (or with another separator) into its parts; an empty text gives no part.
std::vector<std::string> splitText(std::string_view text, char separator);
