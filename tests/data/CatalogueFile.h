#pragma once
// Read-only access to a built catalogue for the tests: the database of the program folder
// (FRIMO_BIN_DIR/Velgo.sqlite) or any other file, with the UCASE function the program's queries use.

#include <string>
#include <vector>

struct sqlite3;

class CatalogueFile {
public:
    /// The catalogue of the program folder.
    CatalogueFile();
    explicit CatalogueFile(const std::string& path);
    ~CatalogueFile();
    CatalogueFile(const CatalogueFile&) = delete;
    CatalogueFile& operator=(const CatalogueFile&) = delete;

    static std::string programFolderCatalogue();

    /// Number of rows the query returns; a query that fails is a test failure (throws).
    long long count(const std::string& sql) const;
    /// The rows as texts (NULL as the text "<null>").
    std::vector<std::vector<std::string>> rows(const std::string& sql) const;
    /// First column of the first row as a number (0 when there is none).
    double scalar(const std::string& sql) const;
    /// Every table, its rows in key order, one line per row: compares two builds.
    std::string dump() const;

private:
    sqlite3* m_db = nullptr;
};
