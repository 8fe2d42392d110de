/*
 * Opens a database read-only and hands query results to the tests as text. Queries go through
 * rows(): count() takes its number of rows, scalar() its first cell, and dump() calls it once for
 * the list of tables and indexes and again for each table. A failure to open, prepare or step
 * becomes an exception that carries the path or the SQL. The object owns its connection, and the
 * destructor closes it.
 */
#include "CatalogueFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

void ucase(sqlite3_context* context, int, sqlite3_value** arguments) {
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    std::string result(reinterpret_cast<const char*>(text));
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the local string ends
    // with this function.
    sqlite3_result_text(context, result.c_str(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

} // namespace

std::string CatalogueFile::programFolderCatalogue() {
    const char* folder = std::getenv("FRIMO_BIN_DIR");
    return std::string(folder ? folder : ".") + "/Velgo.sqlite";
}

CatalogueFile::CatalogueFile() : CatalogueFile(programFolderCatalogue()) {}

CatalogueFile::CatalogueFile(const std::string& path) {
    // SQLite can hand back a connection even when opening fails. It must be closed here, since the
    // destructor does not run for an object whose constructor throws.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open " + path);
    }
    sqlite3_create_function(m_db, "UCASE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, ucase, nullptr,
                            nullptr);
}

CatalogueFile::~CatalogueFile() {
    sqlite3_close(m_db);
}

std::vector<std::vector<std::string>> CatalogueFile::rows(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
    std::vector<std::vector<std::string>> result;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        result.push_back(std::move(row));
    }
    // The message is taken before the statement is finalized, and the throw waits until after it,
    // so a failed step does not leave the statement open.
    const std::string error = step == SQLITE_DONE ? "" : sqlite3_errmsg(m_db);
    sqlite3_finalize(statement);
    if (!error.empty()) throw std::runtime_error(error + " in: " + sql);
    return result;
}

long long CatalogueFile::count(const std::string& sql) const {
    return static_cast<long long>(rows(sql).size());
}

double CatalogueFile::scalar(const std::string& sql) const {
    const auto result = rows(sql);
    // No row and NULL both give 0, so a caller cannot tell them from a stored 0.
    if (result.empty() || result[0].empty() || result[0][0] == "<null>") return 0;
    return std::stod(result[0][0]);
}

std::string CatalogueFile::dump() const {
    std::string text;
    for (const auto& table : rows("SELECT name, sql FROM sqlite_master WHERE type IN ('table','index') "
                                  "AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        text += table[0] + ": " + table[1] + "\n";
        // Indexes contribute only their definition; row contents follow for tables.
        if (table[1].rfind("CREATE TABLE", 0) != 0) continue;
        // Without a fixed order two equal tables could give different dumps.
        for (const auto& row : rows("SELECT * FROM \"" + table[0] + "\" ORDER BY rowid")) {
            for (const auto& cell : row)
                text += cell + "\t";
            text += "\n";
        }
    }
    return text;
}
