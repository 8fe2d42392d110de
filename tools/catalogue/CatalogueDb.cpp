#include "CatalogueDb.h"

#include <sqlite3.h>

#include <stdexcept>

CatalogueDb::CatalogueDb(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot create " + file.string() + ": " + message);
    }
}

CatalogueDb::~CatalogueDb() {
    close();
}

void CatalogueDb::close() {
    for (auto& [key, statement] : m_inserts)
        sqlite3_finalize(statement);
    m_inserts.clear();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

void CatalogueDb::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + message);
    }
}

void CatalogueDb::insert(const std::string& table, const DbRow& row) {
    std::string key = table;
    for (const auto& [column, value] : row)
        key += "," + column;
    sqlite3_stmt*& statement = m_inserts[key];
    if (!statement) {
        std::string columns;
        std::string marks;
        for (const auto& [column, value] : row) {
            columns += (columns.empty() ? "" : ", ") + column;
            marks += marks.empty() ? "?" : ", ?";
        }
        const std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(m_db);
            m_inserts.erase(key);
            throw std::runtime_error("cannot prepare " + sql + ": " + message);
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int index = 1;
    for (const auto& [column, value] : row) {
        if (const auto* i = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(statement, index, *i);
        else if (const auto* d = std::get_if<double>(&value))
            sqlite3_bind_double(statement, index, *d);
        else if (const auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(statement, index, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, index);
        ++index;
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        std::string values;
        for (const auto& [column, value] : row)
            if (const auto* s = std::get_if<std::string>(&value)) values += " " + column + "=" + *s;
        throw std::runtime_error("insert into " + table + " failed: " + sqlite3_errmsg(m_db) + " (" + values +
                                 " )");
    }
}
