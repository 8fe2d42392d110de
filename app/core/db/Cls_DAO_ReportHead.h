#pragma once
// Cls_DAO_ReportHead: reads the report head, the stored dialog values and the small product
// tables (connections, units, version rows) into the settings object at start, and writes
// the report head and the changed dialog values back at the end of the run in one
// transaction.

#include "core/db/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class Cls_Envirement;
class Cls_Persistent;
class QSqlQuery;

class Cls_DAO_ReportHead {
public:
    /// Text id of the message shown when the end-of-run write fails.
    static constexpr int16_t I_MsgSpeichernFehler = 3990;
    /// The report head table of the file (named) has no row to write the head into.
    static constexpr int16_t I_MsgKopfZeileFehlt = 3146;
    /// Values that stand for a blank, Null or unreadable language or destination id.
    static constexpr int16_t I_DefaultSprachID = 1;
    static constexpr int16_t I_DefaultDestID = 10;

    Cls_Persistent* AppPersistent = nullptr;

    /// At start: connection table, unit table, version rows, report head with the role, and
    /// the dialog values. Throws SqlError when a statement fails.
    void GetDataReportHead(Cls_Envirement& env);
    /// Re-reads the 21 written-back report-head columns (not the role, not the login).
    void GetDataDlg(Cls_Envirement& env);
    /// At the end: the report-head columns this copy changed since it read them (all of them
    /// when it never read them) and every dialog value whose `state` is true, in one
    /// transaction. On failure everything is rolled back, the user is told through the
    /// settings object's controller, and the answer is false.
    bool SetDataReportHead(Cls_Envirement& env);
    /// The error of the last failed write.
    QString lastError() const { return m_lastError; }

    // Builders and helpers the reads share ---------------------------------------------------
    static QString GetSqlSelectOrderBy(const QStringList& names, const QString& table);
    static QString GetSqlSelectVersion(const QStringList& names, const QString& table);
    static QString GetSqlSelectDownload(const QStringList& names, const QString& table);
    static RecordSet CreateRecordset(const QStringList& names, const std::vector<int>& types);
    /// Appends the current row of `source` to `destination`; a Null becomes NullErsetzen of it
    /// (with the column's type code when `typed`). A replacement the field cannot hold (a
    /// blank in a number field) stays Null.
    static void CopyRecord(const QSqlQuery& source, RecordSet& destination, bool typed,
                           const std::vector<int>& types);
    /// The text of a value with Null replaced: without a type " "; with a type "0" for the
    /// number types 3, 4, 5, " " for text (8), the empty text for any other.
    static QString NullErsetzen(const QVariant& value, std::optional<int> type = std::nullopt);

    /// The dialog-value set: the twelve fields in their order.
    static RecordSet CreateDialogValueSet();

private:
    void GetDataAnschluss(Cls_Envirement& env);
    void GetDataUnit(Cls_Envirement& env);
    void GetDataVersion(Cls_Envirement& env);
    void GetDataDownloadFilename(Cls_Envirement& env);
    void GetDataDialogValues(Cls_Envirement& env);
    void readReportHead(Cls_Envirement& env, bool withLogin);
    RecordSet readProductTable(const QString& sql, const QStringList& names, const std::vector<int>& types,
                               bool typed);

    /// The written-back report-head columns as this copy read them (column, value): the
    /// end-of-run write changes only the columns whose value differs, so that another running
    /// copy's edits of the others stay. Empty before the first read.
    std::vector<std::pair<QString, QVariant>> m_headAsRead;
    QString m_lastError;
};
