/*
 * Loads the program's settings into a Cls_Envirement and writes the changed ones back.
 * GetDataReportHead() reads four lists from the product database, then the report head and the
 * dialog values from the project database. Each read of the head leaves its values in
 * m_headAsRead; SetDataReportHead() compares against them to write only the columns that differ,
 * so a read should come before the write. One column table serves both directions.
 */
#include "core/db/Cls_DAO_ReportHead.h"

#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/DatabaseWriteError.h"
#include "core/db/QueryText.h"
#include "core/db/ReadSnapshot.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using FieldType = RecordSet::FieldType;

/// The written-back text columns of the report head in the table's order, with their
/// settings values. sprachid and DestID stand between bemerkung-logopfad and checklogopf.
struct TextColumn {
    // The member pointer lets the same entry be assigned on reading and read on writing.
    const char* column;
    QString Cls_Envirement::*member;
};

// Read by position: the order must be that of the first 18 columns of kSelectReportHead. A new
// text column has to be added in both places.
const TextColumn kTextColumnsBeforeIds[] = {
    {"an", &Cls_Envirement::WertAn},
    {"zuhaenden", &Cls_Envirement::WertZuHaenden},
    {"faxan", &Cls_Envirement::WertFaxAn},
    {"angebotsnr", &Cls_Envirement::WertAngebotsNr},
    {"von", &Cls_Envirement::WertVon},
    {"tel", &Cls_Envirement::WertTel},
    {"faxvon", &Cls_Envirement::WertFaxVon},
    {"referenz", &Cls_Envirement::WertReferenz},
    {"kuehlstelle", &Cls_Envirement::WertKuehlstelle},
    {"preisstellung", &Cls_Envirement::WertPreisstellung},
    {"konditionen", &Cls_Envirement::WertKonditionen},
    {"lieferzeit", &Cls_Envirement::WertLieferzeit},
    {"angebotgueltig", &Cls_Envirement::WertAngebotsgueltigkeit},
    {"bemerkung", &Cls_Envirement::WertBemerkung},
    {"kopfzeile1", &Cls_Envirement::WertKopfzeileLinksOben},
    {"kopfzeile2", &Cls_Envirement::WertKopfzeileLinksUnten},
    {"fusszeile", &Cls_Envirement::WertFusszeileLinksUnten},
    {"logopfad", &Cls_Envirement::WertLogoPfad},
};

// Passwort and Benutzer stand last, so that a read without the login can stop before them. They
// are missing from headColumns() and are therefore not written back.
const QString kSelectReportHead = QStringLiteral(
    "SELECT an, zuhaenden, faxan, angebotsnr, von, tel, faxvon, referenz, kuehlstelle, preisstellung, "
    "konditionen, "
    "lieferzeit, angebotgueltig, bemerkung, kopfzeile1,  kopfzeile2, fusszeile, logopfad, sprachid, DestID, "
    "checklogopf, Passwort, Benutzer  FROM velgo_reporthead  WHERE reportheadid=0");

// GetDataDialogValues() takes these six columns by position; its target list has to follow a
// change here.
const QString kSelectDialogValues = QStringLiteral(
    "SELECT ID,dlgID,valueTypID, nameControl,valueSepPrae,valueSepPost FROM VELGO_DialogValues ORDER BY "
    "dlgID,nameControl desc");

/// An empty value is written as one blank, as the report head has always been stored.
QString LeerAlsBlank(const QString& value) {
    return value.isEmpty() ? QStringLiteral(" ") : value;
}

/// The written-back report-head columns with the settings' values (texts as they stand).
std::vector<std::pair<QString, QVariant>> headColumns(const Cls_Envirement& env) {
    // 21 columns in a fixed order, so that two such lists can be compared entry by entry.
    std::vector<std::pair<QString, QVariant>> columns;
    for (const TextColumn& c : kTextColumnsBeforeIds)
        columns.emplace_back(QLatin1String(c.column), env.*(c.member));
    // The ids are numbers in the table: 0 stays 0 and reads back as 0.
    columns.emplace_back(QStringLiteral("sprachid"), int(env.WertSprachID));
    columns.emplace_back(QStringLiteral("DestID"), int(env.WertDestID));
    columns.emplace_back(QStringLiteral("checklogopf"), env.WertCheckLogo);
    return columns;
}

/// A language or destination id read from the table. A blank, a Null or a text that is no
/// whole number gives the default, so that a damaged row never stops the start.
int16_t readId(const QVariant& value, int16_t fallback) {
    // " 12 " and "12.0" give 12; "", "7.5" and "40000" give the default, the last because it does
    // not fit 16 bits.
    if (!value.isValid() || value.isNull()) return fallback;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (!ok || d != double(qint64(d)) || d < -32768 || d > 32767) return fallback;
    return int16_t(d);
}

} // namespace

// Builders ----------------------------------------------------------------------------------

namespace {

// Builds the part the three selects share: id and bez give "SELECT id,bez FROM table ", with the
// last comma cut off by chop(1). The closing blank lets the caller append its clause directly. The
// list must hold at least one name, or the chop takes the blank after SELECT.
QString selectHead(const QStringList& names, const QString& table) {
    QString sql = QStringLiteral("SELECT ");
    for (const QString& name : names)
        sql += name + QLatin1Char(',');
    sql.chop(1);
    sql += QLatin1Char(' ');
    sql += QStringLiteral("FROM ") + table + QLatin1Char(' ');
    return sql;
}

} // namespace

// Sorts by the first name in the list, so the order of the names decides the order of the rows.
QString Cls_DAO_ReportHead::GetSqlSelectOrderBy(const QStringList& names, const QString& table) {
    return selectHead(names, table) + QStringLiteral("ORDER BY ") + names.value(0);
}

// The first name must be the key column, as it is the one compared; GetDataVersion() passes "id"
// there.
QString Cls_DAO_ReportHead::GetSqlSelectVersion(const QStringList& names, const QString& table) {
    return selectHead(names, table) + QStringLiteral("Where ") + names.value(0) + QStringLiteral("=9999");
}

QString Cls_DAO_ReportHead::GetSqlSelectDownload(const QStringList& names, const QString& table) {
    return selectHead(names, table) + QStringLiteral("Where ") + names.value(0) + QStringLiteral("=19999");
}

// The numbers are cast to FieldType unchecked, and at() throws std::out_of_range when there are
// fewer types than names.
RecordSet Cls_DAO_ReportHead::CreateRecordset(const QStringList& names, const std::vector<int>& types) {
    RecordSet rst;
    for (int i = 0; i < names.size(); ++i)
        rst.appendField(names[i], FieldType(types.at(std::size_t(i))));
    return rst;
}

// A value that is there comes back as its text, even when that is empty. A Null without a type
// becomes one blank; with a type it becomes "0" for 3, 4 and 5, a blank for 8 and a null string
// for the others.
QString Cls_DAO_ReportHead::NullErsetzen(const QVariant& value, std::optional<int> type) {
    if (value.isValid() && !value.isNull()) return value.toString();
    if (!type) return QStringLiteral(" ");
    switch (*type) {
    case 3:
    case 4:
    case 5:
        return QStringLiteral("0");
    case 8:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

void Cls_DAO_ReportHead::CopyRecord(const QSqlQuery& source, RecordSet& destination, bool typed,
                                    const std::vector<int>& types) {
    QVector<QVariant> values(destination.fieldCount());
    // Columns beyond the fields are ignored, and fields beyond the columns stay empty.
    const int columns = std::min(destination.fieldCount(), source.record().count());
    for (int k = 0; k < columns; ++k) {
        QVariant v = source.value(k);
        if (v.isNull()) {
            const QString replaced =
                typed ? NullErsetzen(v, types.at(std::size_t(k))) : NullErsetzen(v, std::nullopt);
            // The replacement is a text and has to be brought to the field's type. In an untyped
            // copy it is a blank even for a number field; where convert() refuses it, the field
            // stays Null instead of the whole read failing.
            try {
                v = RecordSet::convert(replaced, destination.field(k).type, destination.field(k).name);
            } catch (const RecordSetError&) {
                v = QVariant();
            }
        }
        values[k] = v;
    }
    destination.appendLoadedRow(values);
}

// Twelve fields, six of which are filled from the database. The state field is not among them, so
// it is Null after loading and the row counts as unchanged until someone sets it.
RecordSet Cls_DAO_ReportHead::CreateDialogValueSet() {
    return CreateRecordset({"ID", "dlgID", "themeID", "valueID", "valueTypID", "nameControl", "valueSepPrae",
                            "valueSepPost", "dimensionId", "unitSystemId", "state", "indexControl"},
                           {3, 8, 8, 8, 8, 8, 8, 8, 8, 8, 11, 3});
}

// Reads -------------------------------------------------------------------------------------

RecordSet Cls_DAO_ReportHead::readProductTable(const QString& sql, const QStringList& names,
                                               const std::vector<int>& types, bool typed) {
    // The names serve as select list and as fields, and the types go by the same positions,
    // because CopyRecord() matches column k with field k.
    RecordSet rst = CreateRecordset(names, types);
    QSqlQuery query = QueryText(sql).exec(frimo::g_ConnProdukt());
    while (query.next())
        CopyRecord(query, rst, typed, types);
    rst.moveFirst();
    return rst;
}

void Cls_DAO_ReportHead::GetDataAnschluss(Cls_Envirement& env) {
    const QStringList names{"ANS", "ANS_CU_NIPPEL", "ANS_CU_NIPPEL_EINHEIT", "ANS_V4A", "ANS_V4A_EINHEIT"};
    const std::vector<int> types{5, 8, 8, 8, 8};
    // Read untyped, unlike the other product tables: a Null in ANS is first replaced by a blank,
    // not by "0".
    env.rstAnschlussValues = readProductTable(GetSqlSelectOrderBy(names, QStringLiteral("VELGO_LV_ANS_SOLE")),
                                              names, types, false);
}

void Cls_DAO_ReportHead::GetDataUnit(Cls_Envirement& env) {
    const QStringList names{"unitSystemID", "unitID",     "unitShortCut",  "unitX",
                            "unitY",        "unitFormat", "unitFunctionID"};
    const std::vector<int> types{3, 3, 8, 5, 5, 8, 3};
    env.setRstUnitData(
        readProductTable(GetSqlSelectOrderBy(names, QStringLiteral("VELGO_UNIT")), names, types, true));
}

void Cls_DAO_ReportHead::GetDataVersion(Cls_Envirement& env) {
    const QStringList names{"id", "bez"};
    RecordSet rst = readProductTable(GetSqlSelectVersion(names, QStringLiteral("VELGO_VERSIONSVERWALTUNG")),
                                     names, {3, 8}, true);
    env.setVersion(rst);
}

void Cls_DAO_ReportHead::GetDataDownloadFilename(Cls_Envirement& env) {
    const QStringList names{"id", "bez"};
    RecordSet rst = readProductTable(GetSqlSelectDownload(names, QStringLiteral("VELGO_VERSIONSVERWALTUNG")),
                                     names, {3, 8}, true);
    env.setDownloadFilename(rst);
}

void Cls_DAO_ReportHead::readReportHead(Cls_Envirement& env, bool withLogin) {
    // When no row comes back, the settings keep the values they had, and those become the base for
    // the next write.
    QSqlQuery query = QueryText(kSelectReportHead).exec(frimo::g_ConnProjekt());
    // Every row the query returns is read; with several rows the last one's values stand.
    while (query.next()) {
        // Counts through kSelectReportHead: 0 to 17 are the texts, 18 and 19 the ids, 20
        // checklogopf, 21 and 22 the login.
        int k = 0;
        for (const TextColumn& c : kTextColumnsBeforeIds)
            env.*(c.member) = NullErsetzen(query.value(k++));
        env.WertSprachID = readId(query.value(k++), I_DefaultSprachID);
        env.WertDestID = readId(query.value(k++), I_DefaultDestID);
        // The role follows from the destination id just read: 19 gives I_RollKunde, 20 gives
        // I_RollIntern. Without the login the role, password and user stay as they are.
        if (withLogin)
            env.WertBenutzerArt =
                env.WertDestID < 20 ? Cls_Definitions::I_RollKunde : Cls_Definitions::I_RollIntern;
        env.WertCheckLogo = NullErsetzen(query.value(k++));
        if (withLogin) {
            env.WertPasswort = NullErsetzen(query.value(k++));
            env.WertBenutzer = NullErsetzen(query.value(k++));
        }
    }
    // Taken from the settings and not from the row: a value replaced on reading, such as a Null
    // text turned into a blank, counts as unchanged and is not written back until it is edited.
    m_headAsRead = headColumns(env);
}

void Cls_DAO_ReportHead::GetDataDialogValues(Cls_Envirement& env) {
    RecordSet rst = CreateDialogValueSet();
    QSqlQuery query = QueryText(kSelectDialogValues).exec(frimo::g_ConnProjekt());
    while (query.next()) {
        QVector<QVariant> values(rst.fieldCount());
        // ID, dlgID, valueTypID, nameControl, valueSepPrae, valueSepPost into their fields;
        // a database NULL stays Null (the record set's rule for values read from a database).
        const int target[] = {0, 1, 4, 5, 6, 7};
        // Column k goes to field target[k]: valueTypID is column 2 and field 4, since themeID and
        // valueID lie between and stay empty.
        for (int k = 0; k < 6; ++k) {
            const QVariant v = query.value(k);
            values[target[k]] = v.isNull() ? QVariant() : v;
        }
        rst.appendLoadedRow(values);
    }
    rst.moveFirst();
    env.rstDialogValues = rst;
}

void Cls_DAO_ReportHead::GetDataReportHead(Cls_Envirement& env) {
    // The product tables come from another database and are read before the snapshot begins. The
    // snapshot then lives until the method returns and so spans both project reads.
    GetDataAnschluss(env);
    GetDataUnit(env);
    GetDataVersion(env);
    GetDataDownloadFilename(env);
    // The head row and the dialog values of one state of the file: another copy's end-of-run
    // write changes both in one transaction.
    const frimo::ReadSnapshot snapshot(frimo::g_ConnProjekt());
    readReportHead(env, true);
    GetDataDialogValues(env);
}

void Cls_DAO_ReportHead::GetDataDlg(Cls_Envirement& env) {
    // Overwrites the head settings with what the file holds now, edits not yet saved included, and
    // renews the base for the next write. The dialog values are not touched.
    readReportHead(env, false);
}

// The end-of-run write --------------------------------------------------------------------------

namespace {

/// A head write that found no row to change.
struct HeadRowMissing {};

} // namespace

// Writes the changed head columns and the marked dialog rows in one transaction, so that both are
// saved or neither is. The inner try undoes the transaction, the outer one turns the failure into
// a log line, m_lastError and a message. True also comes back when there was nothing to write.
bool Cls_DAO_ReportHead::SetDataReportHead(Cls_Envirement& env) {
    m_lastError.clear();
    QSqlDatabase db = frimo::g_ConnProjekt();
    // Filled by the handlers below and used for the message after them; the code stays empty for a
    // failure that is no SqlError.
    QString code;
    QString detail;
    try {
        if (!db.isOpen()) throw SqlError(QStringLiteral("the project database is not open"));
        if (!db.transaction())
            throw SqlError(db.lastError().text(), db.lastError().nativeErrorCode(),
                           db.lastError().databaseText());
        // A try of its own, so that the rollback runs only for a transaction that was really
        // begun.
        try {
            // Several copies of the program may share the file: a column this copy left as it
            // read it keeps what another copy wrote meanwhile.
            const std::vector<std::pair<QString, QVariant>> now = headColumns(env);
            QueryText head(QStringLiteral("UPDATE  velgo_reporthead SET "));
            bool anyChanged = false;
            for (std::size_t i = 0; i < now.size(); ++i) {
                // Before the first read m_headAsRead is empty, the sizes differ and all 21 columns
                // are written. Otherwise a change of tel and DestID alone gives an UPDATE that
                // sets just these two.
                if (m_headAsRead.size() == now.size() && m_headAsRead[i].second == now[i].second) continue;
                if (anyChanged) head.append(QStringLiteral(", "));
                const QVariant& v = now[i].second;
                // Only texts pass through LeerAlsBlank(); the ids keep their number type.
                head.append(now[i].first + QLatin1Char('='))
                    .appendValue(v.typeId() == QMetaType::QString ? QVariant(LeerAlsBlank(v.toString())) : v);
                anyChanged = true;
            }
            // With no column changed the statement has an empty SET list; it must not run, which
            // is why anyChanged is tested before exec().
            head.append(QStringLiteral(" WHERE ReportHeadId=0"));
            // A file whose head table lost its row would take the edits without a word and
            // drop them.
            if (anyChanged && head.exec(db).numRowsAffected() != 1) throw HeadRowMissing();

            RecordSet rows = env.rstDialogValues.clone();
            const int stateField = rows.fieldIndex(QStringLiteral("state"));
            const int idField = rows.fieldIndex(QStringLiteral("ID"));
            const int praeField = rows.fieldIndex(QStringLiteral("valueSepPrae"));
            const int postField = rows.fieldIndex(QStringLiteral("valueSepPost"));
            // A set without fields is let through. One with fields must have the four the loop
            // reads by index, since fieldIndex() reports a missing one as negative.
            if (rows.fieldCount() > 0 && (stateField < 0 || idField < 0 || praeField < 0 || postField < 0))
                throw SqlError(QStringLiteral("the dialog-value set lacks a field"));
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                // Only rows whose state is true are written; a Null state counts as false.
                if (!rows.value(stateField).toBool()) continue;
                // Values are written as they stand: an empty part stays empty, so that a text
                // the user cleared comes back empty and not as a blank.
                const auto text = [](const QVariant& v) {
                    return v.isNull() ? QVariant() : QVariant(v.toString());
                };
                QueryText update(QStringLiteral("UPDATE  velgo_dialogvalues SET valueSepPrae="));
                update.appendValue(text(rows.value(praeField)))
                    .append(QStringLiteral(", valueSepPost="))
                    .appendValue(text(rows.value(postField)))
                    .append(QStringLiteral(" WHERE Id="))
                    .appendValue(rows.value(idField).toLongLong());
                update.exec(db);
            }
            if (!db.commit())
                throw SqlError(db.lastError().text(), db.lastError().nativeErrorCode(),
                               db.lastError().databaseText());
            // Moved on only after the commit. After a failure the old base stands, and the next
            // attempt finds the same columns changed.
            m_headAsRead = now;
        } catch (...) {
            // Undoes the head update too when a dialog row or the commit fails, then passes the
            // exception on to the handlers that report it.
            db.rollback();
            throw;
        }
        return true;
    } catch (const HeadRowMissing&) {
        // HeadRowMissing has no base class, so the handlers below would not catch it. It has its
        // own message, which names the database file; the dialog rows have not been tried at this
        // point.
        m_lastError = QStringLiteral("the report head has no row 0");
        qWarning("the settings could not be saved: %s", qPrintable(m_lastError));
        if (Cls_Controler* controller = env.AppControler)
            controller->ShowMsgbox(controller->LoadString(I_MsgSpeichernFehler) + QStringLiteral("\n\n") +
                                       controller->LoadString(I_MsgKopfZeileFehlt)
                                           .arg(QDir::toNativeSeparators(db.databaseName())),
                                   16);
        return false;
    } catch (const SqlError& e) {
        // An SqlError also carries the driver's code and text, from which databaseWriteFailure()
        // makes its message; another exception has only its what().
        m_lastError = QString::fromStdString(e.what());
        code = e.nativeCode();
        detail = e.databaseText();
    } catch (const std::exception& e) {
        m_lastError = QString::fromStdString(e.what());
        detail = m_lastError;
    }
    // The user reads why and what to do; the statement stays in the log.
    qWarning("the settings could not be saved: %s", qPrintable(m_lastError));
    // Without a controller nothing is shown, and the failure is known from the log, m_lastError
    // and the return value.
    if (Cls_Controler* controller = env.AppControler) {
        // Hands databaseWriteFailure() a way to load texts by id without passing it the
        // controller.
        const auto text = [controller](int16_t id) { return controller->LoadString(id); };
        controller->ShowMsgbox(controller->LoadString(I_MsgSpeichernFehler) + QStringLiteral("\n\n") +
                                   frimo::databaseWriteFailure(text, code, db.databaseName(), detail),
                               16);
    }
    return false;
}
