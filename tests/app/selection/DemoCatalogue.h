#pragma once
// The demo catalogue of the program folder, opened read-only under a connection of its own for
// the catalogue tests of a line.

#include "core/db/SqlFunctions.h"

#include <QSqlDatabase>
#include <QString>

#include <gtest/gtest.h>

namespace democatalogue {

inline QString path() {
    QString folder = qEnvironmentVariable("FRIMO_BIN_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(FRIMO_BIN_DIR_DEFAULT);
    return folder + QStringLiteral("/Velgo.sqlite");
}

inline void open(const char* connection) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path());
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    ASSERT_TRUE(db.open()) << path().toStdString();
    frimo::registerSqlFunctions(db);
}

inline void close(const char* connection) {
    QSqlDatabase::database(connection).close();
    QSqlDatabase::removeDatabase(connection);
}

} // namespace democatalogue
