#include "core/db/SqlFunctions.h"

#include "core/db/SqliteStatement.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>

namespace frimo {
namespace {

void caseFunction(sqlite3_context* context, int argc, sqlite3_value** argv, bool upper) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString text = QString::fromUtf8(raw, sqlite3_value_bytes(argv[0]));
    const QByteArray result = (upper ? text.toUpper() : text.toLower()).toUtf8();
    sqlite3_result_text(context, result.constData(), int(result.size()), SQLITE_TRANSIENT);
}

void ucase(sqlite3_context* context, int argc, sqlite3_value** argv) {
    caseFunction(context, argc, argv, true);
}
void lcase(sqlite3_context* context, int argc, sqlite3_value** argv) {
    caseFunction(context, argc, argv, false);
}

void mathFunction(sqlite3_context* context, int argc, sqlite3_value** argv, double (*f)(double),
                  bool positive) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const double x = sqlite3_value_double(argv[0]);
    // A logarithm of 0 or less is an error of the query, not a silent number.
    if (positive && !(x > 0.0)) {
        sqlite3_result_error(context, "log of a number that is not positive", -1);
        return;
    }
    const double y = f(x);
    if (!std::isfinite(y)) {
        sqlite3_result_error(context, "result out of range", -1);
        return;
    }
    sqlite3_result_double(context, y);
}

double naturalLog(double x) {
    return std::log(x);
}
double exponential(double x) {
    return std::exp(x);
}

void logFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    mathFunction(context, argc, argv, naturalLog, true);
}
void expFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    mathFunction(context, argc, argv, exponential, false);
}

/// Before the first connection opens: SQLite keeps no count of its memory, which it would
/// otherwise guard with one lock for every allocation of every connection, so that connections
/// on several threads (the parts of a search's query) would wait on each other.
const bool g_sqliteConfigured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();

} // namespace

bool registerSqlFunctions(const QSqlDatabase& db) {
    sqlite3* sqlite = sqliteHandle(db);
    if (sqlite == nullptr) return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    struct Entry {
        const char* name;
        void (*function)(sqlite3_context*, int, sqlite3_value**);
    };
    const Entry entries[] = {{"UCASE", ucase}, {"LCASE", lcase}, {"log", logFunction}, {"exp", expFunction}};
    for (const Entry& e : entries)
        if (sqlite3_create_function_v2(sqlite, e.name, 1, flags, nullptr, e.function, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            return false;
    return true;
}

void tuneReadOnlyCatalogue(const QSqlDatabase& db) {
    sqlite3* sqlite = sqliteHandle(db);
    if (sqlite == nullptr) return;
    sqlite3_exec(sqlite, "PRAGMA mmap_size=1073741824;", nullptr, nullptr, nullptr);
}

bool execSqlScript(const QSqlDatabase& db, const QString& script, QString* error, int* resultCode) {
    sqlite3* sqlite = sqliteHandle(db);
    if (sqlite == nullptr) {
        if (error != nullptr) *error = QStringLiteral("not an open SQLite connection");
        if (resultCode != nullptr) *resultCode = SQLITE_MISUSE;
        return false;
    }
    char* message = nullptr;
    const QByteArray utf8 = script.toUtf8();
    if (sqlite3_exec(sqlite, utf8.constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (resultCode != nullptr) *resultCode = sqlite3_extended_errcode(sqlite);
    if (error != nullptr) *error = QString::fromUtf8(message != nullptr ? message : "unknown error");
    sqlite3_free(message);
    return false;
}

} // namespace frimo
