#pragma once
// Functions that the program's SQL texts call and SQLite lacks or defines otherwise:
// UCASE and LCASE (upper and lower case of a text), log (natural logarithm, as the
// catalogue queries expect: log(n)/log(10)) and exp. Registered on every connection.

#include <QSqlDatabase>

namespace frimo {

/// Registers the functions on an open QSQLITE connection; false when it is not one.
bool registerSqlFunctions(const QSqlDatabase& db);

/// Lets SQLite map a read-only catalogue into memory (up to 1 GiB), so a search reads its pages
/// without a system call and a copy per page; a connection that refuses keeps SQLite's default.
void tuneReadOnlyCatalogue(const QSqlDatabase& db);

/// Runs a script of several statements on an open QSQLITE connection; false with the
/// database's message in `error` when a statement fails (the statements before it stay), and
/// SQLite's extended result code in `resultCode` when given.
bool execSqlScript(const QSqlDatabase& db, const QString& script, QString* error, int* resultCode = nullptr);

} // namespace frimo
