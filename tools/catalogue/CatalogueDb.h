#pragma once
// The catalogue file being written: a thin layer over the SQLite C interface with one prepared
// INSERT per table and column list.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

using DbValue = std::variant<std::monostate, int64_t, double, std::string>;
using DbRow = std::vector<std::pair<std::string, DbValue>>;

inline const DbValue DbNull{};

class CatalogueDb {
public:
    explicit CatalogueDb(const std::filesystem::path& file);
    ~CatalogueDb();
    CatalogueDb(const CatalogueDb&) = delete;
    CatalogueDb& operator=(const CatalogueDb&) = delete;

    /// Runs one or more statements; throws with SQLite's message on failure.
    void exec(const std::string& sql);
    void insert(const std::string& table, const DbRow& row);
    /// Finishes the open statements and closes the file.
    void close();

private:
    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_inserts;
};
