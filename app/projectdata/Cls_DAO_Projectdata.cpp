#include "projectdata/Cls_DAO_Projectdata.h"

#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/DatabaseWriteError.h"
#include "core/db/ProjectCounters.h"
#include "core/db/QueryText.h"
#include "core/db/ReadSnapshot.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectMoney.h"

#include <QDir>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "StringTable.h"

namespace {

[[noreturn]] void fail(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    QString description = error.databaseText();
    if (description.isEmpty()) description = error.text();
    throw DbFailure{error.nativeErrorCode(), description};
}

QSqlQuery execute(const QueryText& statement) {
    QSqlQuery query(frimo::g_ConnProjekt());
    query.setForwardOnly(true);
    if (!query.prepare(statement.text())) fail(query);
    for (int i = 0; i < statement.values().size(); ++i)
        query.bindValue(i, statement.values()[i]);
    if (!query.exec()) fail(query);
    return query;
}

void execute(const QString& text) {
    execute(QueryText(text));
}

/// One write transaction on the project connection. BEGIN IMMEDIATE takes the write lock at
/// once, so the largest id read inside it is still the largest when the insert follows.
class Transaction {
public:
    Transaction() { execute(QStringLiteral("BEGIN IMMEDIATE")); }
    ~Transaction() {
        if (m_open) {
            QSqlQuery rollback(frimo::g_ConnProjekt());
            rollback.exec(QStringLiteral("ROLLBACK"));
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        execute(QStringLiteral("COMMIT"));
        m_open = false;
    }

private:
    bool m_open = true;
};

QVariant nullable(const QVariant& v) {
    return v.isNull() ? QVariant() : v;
}

/// A flag as the tables hold it: -1 for yes, 0 for no.
int flag(const QVariant& v) {
    if (v.isNull()) return 0;
    return v.toBool() ? -1 : 0;
}

bool readFlag(const QVariant& v) {
    return !v.isNull() && v.toInt() != 0;
}

/// A trimmed text, or NULL when nothing is left.
QVariant trimmedOrNull(const QVariant& v) {
    if (v.isNull()) return {};
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

/// An update or insert of a save that did not change the one row it was meant for: the
/// position is gone (another copy of the program deleted it) or a trigger swallowed the write.
struct PositionNotWritten {
    int32_t position;
};

/// Runs a write of one position's row and makes sure that it changed exactly that row.
void executeOneRow(const QueryText& statement, int32_t position) {
    if (execute(statement).numRowsAffected() != 1) throw PositionNotWritten{position};
}

/// A stored value of a position that the program cannot hold as it stands.
struct DamagedValue {
    QString field;
    QString value;
    QString position;
};

/// Amounts beyond this lose their cents in a double and, times a large quantity, overflow the
/// single-precision unit price of a position: only a damaged project holds them.
constexpr double kLargestAmount = 1e15;

/// A stored value as the user's message shows it.
QString storedText(const QVariant& v) {
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().left(32).toHex());
    return v.toString();
}

/// True for a value SQLite holds as a number (an integer or a real), not as text or bytes.
bool isStoredNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

/// A stored position, quantity or line number as the program holds it (32 bits); Null for
/// NULL. Text, a fraction or a number beyond 32 bits is damage.
QVariant storedWholeNumber(const QVariant& v, const char* field) {
    if (v.isNull()) return {};
    if (isStoredNumber(v)) {
        const double d = v.toDouble();
        if (d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            return QVariant(int32_t(d));
    }
    throw DamagedValue{QLatin1String(field), storedText(v), {}};
}

/// A stored price, discount or cost times `factor`; Null for NULL. Text, an infinite or an
/// implausibly large number is damage.
QVariant storedAmount(const QVariant& v, const char* field, double factor = 1) {
    if (v.isNull()) return {};
    if (isStoredNumber(v)) {
        const double d = v.toDouble() * factor;
        if (std::isfinite(d) && std::fabs(d) <= kLargestAmount) return d;
    }
    throw DamagedValue{QLatin1String(field), storedText(v), {}};
}

/// A stored price times `factor`: as storedAmount, and a negative price is damage too.
QVariant storedPrice(const QVariant& v, const char* field, double factor) {
    const QVariant price = storedAmount(v, field, factor);
    if (!price.isNull() && price.toDouble() < 0) throw DamagedValue{QLatin1String(field), storedText(v), {}};
    return price;
}

/// A save of a project whose row another copy of the program deleted meanwhile.
struct ProjectGone {};

/// A change or deletion of a position that another copy of the program saved meanwhile (the
/// row no longer carries the stamp this copy read).
struct PositionChangedMeanwhile {
    int32_t position;
};

/// A new position whose number another copy of the program used meanwhile.
struct PositionNumberTaken {
    int32_t position;
};

/// The project as a message names it: its name, else its id.
QString projectLabel(const Cls_Projectdata& data) {
    return data.projectName.isEmpty() ? QString::number(data.projectID) : data.projectName;
}

/// True while the project row of `data` is stored as this copy loaded it. Another copy may have
/// deleted it; a copy of an earlier build hands a deleted project's id out again, and that
/// project is not the one this copy loaded.
bool loadedProjectStored(const Cls_Projectdata& data) {
    QSqlQuery head =
        execute(QueryText(QStringLiteral("SELECT name, kunde, angnummer FROM projekte WHERE id = "))
                    .appendValue(data.projectID));
    if (!head.next()) return false;
    if (data.loadedHead.size() == 3)
        for (int i = 0; i < 3; ++i) {
            const QVariant& was = data.loadedHead[i];
            const QVariant now = head.value(i);
            if (was.isNull() != now.isNull() || was.toString() != now.toString()) return false;
        }
    return true;
}

bool positionStored(int32_t projectID, int32_t position) {
    return execute(QueryText(QStringLiteral("SELECT 1 FROM projektdetail WHERE projectid = "))
                       .appendValue(projectID)
                       .append(QStringLiteral(" AND pos = "))
                       .appendValue(position))
        .next();
}

} // namespace

Cls_DAO_Projectdata::Cls_DAO_Projectdata(Cls_Controler* controller) : m_controller(controller) {}

QString Cls_DAO_Projectdata::text(int16_t id) const {
    if (m_controller != nullptr) return m_controller->LoadString(id);
    return StringTable::instance().text(id, 1).value_or(QString::number(id));
}

frimo::Separators Cls_DAO_Projectdata::separators() const {
    if (m_controller != nullptr) return frimo::projects::separatorsOf(*m_controller);
    return frimo::Separators::system();
}

QString Cls_DAO_Projectdata::numberText(const QVariant& v) const {
    if (v.isNull()) return {};
    return frimo::formatGeneral(v.toDouble(), separators());
}

QString Cls_DAO_Projectdata::failureText(const DbFailure& failure) const {
    // A failure of the program's own checks (number -1) says what it is in the user's words.
    if (failure.number == QStringLiteral("-1")) return failure.description;
    const auto lookUp = [this](int16_t id) { return text(id); };
    return frimo::databaseWriteFailure(lookUp, failure.number, frimo::g_ConnProjekt().databaseName(),
                                       failure.description);
}

QString Cls_DAO_Projectdata::readFailureText(const SqlError& error) const {
    const auto lookUp = [this](int16_t id) { return text(id); };
    return frimo::databaseReadFailure(lookUp, error.nativeCode(), frimo::g_ConnProjekt().databaseName(),
                                      error.databaseText());
}

QVariant Cls_DAO_Projectdata::amount(const QVariant& text, const QString& field) const {
    if (text.isNull()) return {};
    if (text.typeId() != QMetaType::QString) return text.toDouble();
    const QString t = text.toString().trimmed();
    if (t.isEmpty()) return {};
    try {
        return frimo::projects::moneyValue(t, separators(), field);
    } catch (const ProjectDataError& error) {
        throw DbFailure{QStringLiteral("-1"), error.message()};
    }
}

// Listing -----------------------------------------------------------------------------------------

RecordSet Cls_DAO_Projectdata::getProjects() {
    RecordSet rst;
    rst.appendField(QStringLiteral("id"), RecordSet::FieldType::Integer);
    rst.appendField(QStringLiteral("angnummer"), RecordSet::FieldType::Text);
    rst.appendField(QStringLiteral("name"), RecordSet::FieldType::Text);
    rst.appendField(QStringLiteral("kunde"), RecordSet::FieldType::Text);
    try {
        QSqlQuery query =
            QueryText(QStringLiteral("SELECT id, angnummer, name, kunde FROM projekte WHERE id>0 "
                                     "Order by angnummer DESC"))
                .exec(frimo::g_ConnProjekt());
        copyRows(query, rst);
    } catch (const SqlError& error) {
        // The statement stays in the log; the user reads the cause.
        qWarning("the project list could not be read: %s", error.what());
        throw SqlError(readFailureText(error), error.nativeCode(), error.databaseText());
    }
    rst.moveFirst();
    return rst;
}

QString Cls_DAO_Projectdata::projectName(int32_t projectID) {
    QSqlQuery query = QueryText(QStringLiteral("SELECT name FROM projekte WHERE id = "))
                          .appendValue(projectID)
                          .exec(frimo::g_ConnProjekt());
    return query.next() ? query.value(0).toString() : QString();
}

// Loading ------------------------------------------------------------------------------------------

LoadedProject Cls_DAO_Projectdata::LoadProject(int32_t projectID, double waehrungsFaktor) {
    try {
        return loadProject(projectID, waehrungsFaktor);
    } catch (const SqlError& error) {
        // Another copy holding its lock beyond the busy time, or a file that cannot be read: the
        // statement stays in the log, the user reads the cause and what to do.
        qWarning("project %d could not be read: %s", int(projectID), error.what());
        throw SqlError(readFailureText(error), error.nativeCode(), error.databaseText());
    } catch (const DamagedValue& damage) {
        QString name = projectName(projectID);
        if (name.isEmpty()) name = QString::number(projectID);
        throw ProjectDataError(
            text(I_MsgGespeicherterWertUngueltig).arg(name, damage.position, damage.field, damage.value));
    }
}

LoadedProject Cls_DAO_Projectdata::loadProject(int32_t projectID, double waehrungsFaktor) {
    LoadedProject loaded;
    auto lines = std::make_shared<Cls_ProjectDataZubehor>(m_controller);
    // Lines and positions come in two statements: both of one state of the file, or a save of
    // another copy in between gives the window the lines of a position it no longer shows.
    const frimo::ReadSnapshot snapshot(frimo::g_ConnProjekt());
    std::map<int32_t, int> perPosition; // accessory lines of each position
    // A value the database holds in another form than the program writes it (text in a number
    // column, infinity, a number beyond 32 bits) refuses the whole project; read as a number
    // it would show 0,00 or another position's number.
    {
        QSqlQuery query =
            QueryText(QStringLiteral("SELECT pos, lfdnr, artikelnr, artikelbez, artikelbrutto, "
                                     " Z_Proko_LG1, Z_Proko_LG2, Z_Proko_LG3, Z_Proko_LG5, Z_Manuell, "
                                     " Z_Proko_Lager, Z_Lager"
                                     " FROM projekte, projektdetailsuppl WHERE projekte.id = "))
                .appendValue(projectID)
                .append(
                    QStringLiteral(" and  projekte.id = projektdetailsuppl.projectid order by pos, lfdnr"))
                .exec(frimo::g_ConnProjekt());
        while (query.next()) {
            try {
                const int32_t pos = storedWholeNumber(query.value(0), "pos").toInt();
                const QVariant brutto = storedPrice(query.value(4), "artikelbrutto", waehrungsFaktor);
                lines->addItem(pos, query.value(2).toString(), query.value(3).toString(),
                               numberText(brutto.isNull() ? QVariant(0.0) : brutto),
                               numberText(storedAmount(query.value(5), "Z_PROKO_LG1")),
                               numberText(storedAmount(query.value(6), "Z_PROKO_LG2")),
                               numberText(storedAmount(query.value(7), "Z_PROKO_LG3")),
                               numberText(storedAmount(query.value(8), "Z_PROKO_LG5")),
                               readFlag(query.value(9)), QString(),
                               numberText(storedAmount(query.value(10), "Z_Proko_Lager")),
                               readFlag(query.value(11)));
                ++perPosition[pos];
            } catch (DamagedValue& damage) {
                damage.position = storedText(query.value(0));
                throw;
            }
        }
    }

    QSqlQuery query =
        QueryText(QStringLiteral(
                      "SELECT name, angnummer, kunde, pos, kuehlstelle, artikelnr, artikelbez, stueckbrutto, "
                      "anz,rabatt,geraetepreis, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER, "
                      "Lager, Manuell, "
                      " hat_VAR_Proko, hat_VAR_Proko1, hat_VAR_Proko2, hat_VAR_Proko3, hat_VAR_Proko5, "
                      " geraeteartnr, produktlinie, leistung, drehzahl, stand "
                      " FROM PROJEKTE LEFT JOIN PROJEKTDETAIL ON PROJEKTE.id = PROJEKTDETAIL.projectid "
                      " WHERE PROJEKTE.id = "))
            .appendValue(projectID)
            .append(QStringLiteral(" ORDER BY pos"))
            .exec(frimo::g_ConnProjekt());
    if (!query.next()) return loaded;

    auto data = std::make_shared<Cls_Projectdata>(m_controller);
    data->projectName = query.value(0).toString();
    data->angnummer = query.value(1).toString();
    data->customer = query.value(2).toString();
    data->projectID = projectID;
    data->loadedHead = {query.value(0), query.value(2), query.value(1)};
    const Cls_ProjectDefinitions definitions;
    if (!query.value(3).isNull()) {
        std::set<int32_t> positions;
        do {
            try {
                const int32_t pos = storedWholeNumber(query.value(3), "pos").toInt();
                // Two positions with one number would share their accessory lines and their row.
                if (!positions.insert(pos).second)
                    throw DamagedValue{QStringLiteral("pos"), storedText(query.value(3)), {}};
                // Quantities and discounts the grid refuses when typed would price the offer
                // wrongly (a negative total, a discount of more than the price).
                const QVariant storedAnz = storedWholeNumber(query.value(8), "anz");
                const int32_t anz = storedAnz.toInt();
                if (!storedAnz.isNull() && (anz < 1 || anz > kLargestProjectQuantity))
                    throw DamagedValue{QStringLiteral("anz"), storedText(query.value(8)), {}};
                const QVariant brutto = storedPrice(query.value(7), "stueckbrutto", waehrungsFaktor);
                // Every position the program writes has a discount; without one it is damaged.
                const QVariant rabatt = storedAmount(query.value(9), "rabatt");
                if (rabatt.isNull()) throw DamagedValue{QStringLiteral("rabatt"), QString(), {}};
                if (rabatt.toDouble() < 0 || rabatt.toDouble() >= 100)
                    throw DamagedValue{QStringLiteral("rabatt"), storedText(query.value(9)), {}};
                const QVariant unitPrice = storedPrice(query.value(10), "geraetepreis", waehrungsFaktor);
                const QString tiers[] = {
                    numberText(storedAmount(query.value(11), "PROKO_LG1")),
                    numberText(storedAmount(query.value(12), "PROKO_LG2")),
                    numberText(storedAmount(query.value(13), "PROKO_LG3")),
                    numberText(storedAmount(query.value(14), "PROKO_LG5")),
                    numberText(storedAmount(query.value(15), "PROKO_LAGER")),
                };
                bool prokoNull = lines->gibtEsProKoNull(pos, anz);
                data->addItem(pos, query.value(4).isNull() ? QString() : query.value(4).toString(),
                              query.value(6).toString(), lines->GetStringVariant(pos), brutto.toDouble(), anz,
                              numberText(rabatt), definitions.I_UNMODIFIED, lines->GetStringPreise(pos),
                              numberText(unitPrice.isNull() ? QVariant(0.0) : unitPrice), tiers[0], tiers[1],
                              tiers[2], tiers[3], tiers[4], readFlag(query.value(16)),
                              lines->getSummeProKo(pos, anz), readFlag(query.value(17)), prokoNull,
                              readFlag(query.value(18)), readFlag(query.value(19)), readFlag(query.value(20)),
                              readFlag(query.value(21)), readFlag(query.value(22)));
                // A position of an earlier build has only the article column, which holds the
                // placeholder or an article number of its own; a line that is none shows no name.
                const QVariant line = storedWholeNumber(query.value(24), "produktlinie");
                data->setGeraet(query.value(23).isNull() ? query.value(5).toString()
                                                         : query.value(23).toString(),
                                line.isNull() ? -1 : line.toInt());
                const auto point = [&](int column, const char* field) {
                    const QVariant v = storedAmount(query.value(column), field);
                    return v.isNull() ? std::optional<double>() : std::optional<double>(v.toDouble());
                };
                data->setBetriebspunkt(point(25, "leistung"), point(26, "drehzahl"));
                // Compared, never shown: any stored number serves.
                data->storedStamps[pos] = query.value(27).toLongLong();
            } catch (DamagedValue& damage) {
                damage.position = storedText(query.value(3));
                throw;
            }
        } while (query.next());
    }
    // A line whose position is not stored (a file another program wrote) is no line of the
    // project: a new position under that number would store it with its own.
    int lineCount = 1;
    for (const auto& [pos, count] : perPosition) {
        if (data->storedStamps.count(pos) == 0)
            lines->DeletePosition(pos);
        else
            lineCount = std::max(lineCount, std::min(count, int(std::numeric_limits<int16_t>::max())));
    }
    data->Maxlines = int16_t(lineCount);
    loaded.data = data;
    loaded.dataZubehor = lines;
    return loaded;
}

// Counters -----------------------------------------------------------------------------------------

QString Cls_DAO_Projectdata::counterDamaged(const QString& column) const {
    return text(I_MsgZaehlerBeschaedigt)
        .arg(QDir::toNativeSeparators(frimo::g_ConnProjekt().databaseName()), column);
}

void Cls_DAO_Projectdata::ensureCounterRow() {
    // A file whose table lost its row gets it back with the counters above every id and stamp
    // the tables hold, so that no id or stamp is handed out again.
    execute(QStringLiteral(
        "INSERT INTO projektzaehler (id, letzteid, letzterstand) SELECT 0, "
        "max(coalesce((SELECT max(id) FROM projekte), 0), "
        "coalesce((SELECT max(projectid) FROM projektdetail WHERE typeof(projectid) = 'integer'), 0), "
        "coalesce((SELECT max(projectid) FROM projektdetailsuppl WHERE typeof(projectid) = 'integer'), 0)), "
        "coalesce((SELECT max(stand) FROM projektdetail WHERE typeof(stand) = 'integer'), 0) "
        "WHERE NOT EXISTS (SELECT 1 FROM projektzaehler WHERE id = 0)"));
}

qint64 Cls_DAO_Projectdata::nextStamp() {
    ensureCounterRow();
    // The start sets a damaged counter right or refuses one at its end; one that is damaged
    // while the program runs gives no stamp that tells this save apart (beyond the range, SQLite
    // would go on in real numbers and hand out one stamp again and again).
    const int raised =
        execute(QueryText(QStringLiteral("UPDATE projektzaehler SET letzterstand = letzterstand + 1 WHERE "
                                         "id = 0 AND typeof(letzterstand) = 'integer' AND letzterstand >= 0 "
                                         "AND letzterstand < "))
                    .appendValue(frimo::kLastStamp))
            .numRowsAffected();
    if (raised != 1)
        throw DbFailure{QStringLiteral("-1"), counterDamaged(QStringLiteral("projektzaehler.letzterstand"))};
    QSqlQuery query =
        execute(QueryText(QStringLiteral("SELECT letzterstand FROM projektzaehler WHERE id = 0")));
    if (!query.next())
        throw DbFailure{QStringLiteral("-1"), counterDamaged(QStringLiteral("projektzaehler.letzterstand"))};
    return query.value(0).toLongLong();
}

// Registering --------------------------------------------------------------------------------------

int32_t Cls_DAO_Projectdata::registerInTransaction(const QString& projectName, const QString& customer,
                                                   const QString& angnummer) {
    // Above every id a row refers to: positions that a deleted project left behind (an earlier
    // build wrote them) never come back in a new project. Above every id ever handed out too: a
    // copy of the program still showing a deleted project would otherwise save into the new
    // one that took its id.
    ensureCounterRow();
    // A counter that is no whole number would hide every id handed out (SQLite's max() takes a
    // text above any number): the start sets it right.
    if (execute(QueryText(QStringLiteral(
                    "SELECT 1 FROM projektzaehler WHERE id = 0 AND typeof(letzteid) <> 'integer'")))
            .next())
        throw DbFailure{QStringLiteral("-1"), counterDamaged(QStringLiteral("projektzaehler.letzteid"))};
    QSqlQuery query = execute(
        QueryText(QStringLiteral("SELECT max(coalesce((SELECT max(id) FROM projekte), 0), "
                                 "coalesce((SELECT max(projectid) FROM projektdetail), 0), "
                                 "coalesce((SELECT max(projectid) FROM projektdetailsuppl), 0), "
                                 "coalesce((SELECT letzteid FROM projektzaehler WHERE id = 0), 0))")));
    qint64 recId = 0;
    if (query.next() && !query.value(0).isNull()) recId = query.value(0).toLongLong();
    if (recId >= frimo::kLargestProjectId)
        throw DbFailure{QStringLiteral("-1"),
                        text(I_MsgKeineProjektnummerFrei)
                            .arg(QDir::toNativeSeparators(frimo::g_ConnProjekt().databaseName()),
                                 QString::number(frimo::kLargestProjectId))};
    const int32_t newId = recId <= 0 ? 1 : int32_t(recId + 1);
    execute(QueryText(QStringLiteral("insert into projekte(id,name,kunde,angnummer) values("))
                .appendValue(newId)
                .append(QStringLiteral(","))
                .appendValue(trimmedOrNull(projectName))
                .append(QStringLiteral(","))
                .appendValue(customer)
                .append(QStringLiteral(","))
                .appendValue(angnummer)
                .append(QStringLiteral(")")));
    execute(QueryText(QStringLiteral("UPDATE projektzaehler SET letzteid = "))
                .appendValue(newId)
                .append(QStringLiteral(" WHERE id = 0")));
    return newId;
}

int32_t Cls_DAO_Projectdata::RegisterNewProject(const QString& projectName, const QString& customer,
                                                const QString& angnummer) {
    try {
        Transaction transaction;
        const int32_t id = registerInTransaction(projectName, customer, angnummer);
        transaction.commit();
        return id;
    } catch (const DbFailure& failure) {
        // The dialog shows what(): the user's message, never the statement.
        m_lastError = failureText(failure);
        throw SqlError(m_lastError, failure.number, failure.description);
    }
}

// Saving -------------------------------------------------------------------------------------------

void Cls_DAO_Projectdata::insertZubehoer(double factor, int32_t projectID, int32_t position,
                                         const Cls_ProjectDataZubehor& dataZubehor) {
    RecordSet lines = dataZubehor.RsZ.clone();
    const int posField = lines.fieldIndex(QStringLiteral("Position"));
    lines.setFilter([posField, position](const RecordSet& set, int row) {
        const QVariant v = set.rowValue(row, posField);
        return !v.isNull() && v.toInt() == position;
    });
    int lfdnr = 0;
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        ++lfdnr;
        const QVariant brutto =
            amount(lines.value(QStringLiteral("Artikelbrutto")), QStringLiteral("artikelbrutto"));
        executeOneRow(
            QueryText(QStringLiteral(" INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, "
                                     "artikelbez, artikelbrutto,  Z_PROKO_LG1, Z_PROKO_LG2, Z_PROKO_LG3, "
                                     "Z_PROKO_LG5, Z_Manuell,  Z_Proko_Lager, Z_Lager)  VALUES("))
                .appendValue(projectID)
                .append(QStringLiteral(","))
                .appendValue(position)
                .append(QStringLiteral(","))
                .appendValue(lfdnr)
                .append(QStringLiteral(","))
                .appendValue(lines.value(QStringLiteral("Artikelnr")).isNull()
                                 ? QVariant(QString(""))
                                 : QVariant(lines.value(QStringLiteral("Artikelnr")).toString()))
                .append(QStringLiteral(","))
                .appendValue(nullable(lines.value(QStringLiteral("artikelbez"))))
                .append(QStringLiteral(","))
                .appendValue(brutto.isNull() ? QVariant() : QVariant(brutto.toDouble() / factor))
                .append(QStringLiteral(","))
                .appendValue(
                    amount(lines.value(QStringLiteral("Z_Proko_LG1")), QStringLiteral("Z_ProKo_LG1")))
                .append(QStringLiteral(","))
                .appendValue(
                    amount(lines.value(QStringLiteral("Z_Proko_LG2")), QStringLiteral("Z_ProKo_LG2")))
                .append(QStringLiteral(","))
                .appendValue(
                    amount(lines.value(QStringLiteral("Z_Proko_LG3")), QStringLiteral("Z_ProKo_LG3")))
                .append(QStringLiteral(","))
                .appendValue(
                    amount(lines.value(QStringLiteral("Z_Proko_LG5")), QStringLiteral("Z_ProKo_LG5")))
                .append(QStringLiteral(","))
                .appendValue(flag(lines.value(QStringLiteral("Z_Manuell"))))
                .append(QStringLiteral(","))
                .appendValue(
                    amount(lines.value(QStringLiteral("Z_Proko_Lager")), QStringLiteral("Z_ProKo_Lager")))
                .append(QStringLiteral(","))
                .appendValue(flag(lines.value(QStringLiteral("Z_Lager"))))
                .append(QStringLiteral(")")),
            position);
    }
}

void Cls_DAO_Projectdata::insertPosition(const RecordSet& items, double factor, int32_t projectID,
                                         qint64 stamp, const Cls_ProjectDataZubehor& dataZubehor) {
    const int32_t pos = items.value(QStringLiteral("Position")).toInt();
    const auto converted = [&](const char* field) {
        const QVariant v = amount(items.value(QLatin1String(field)), QLatin1String(field));
        return v.isNull() ? QVariant() : QVariant(v.toDouble() / factor);
    };
    const auto cost = [&](const char* field) {
        return amount(items.value(QLatin1String(field)), QLatin1String(field));
    };
    executeOneRow(
        QueryText(QStringLiteral("insert into projektdetail"
                                 "(projectid,pos,kuehlstelle,artikelnr,artikelbez,"
                                 " stueckbrutto,anz,rabatt,geraetepreis, "
                                 " PROKO_LG1, PROKO_LG2, PROKO_LG3, PROKO_LG5, PROKO_LAGER, Lager, "
                                 "Manuell, "
                                 " hat_VAR_Proko, hat_VAR_Proko1, hat_VAR_Proko2, hat_VAR_Proko3, "
                                 "hat_VAR_Proko5, geraeteartnr, produktlinie, leistung, drehzahl, stand ) "
                                 " VALUES ("))
            .appendValue(projectID)
            .append(QStringLiteral(","))
            .appendValue(pos)
            .append(QStringLiteral(","))
            .appendValue(trimmedOrNull(items.value(QStringLiteral("Kuehlstelle"))))
            .append(QStringLiteral(","))
            .appendValue(QStringLiteral("<artikelnr>"))
            .append(QStringLiteral(","))
            .appendValue(items.value(QStringLiteral("Geraetetyp")).toString().trimmed())
            .append(QStringLiteral(","))
            .appendValue(converted("BruttoStueck"))
            .append(QStringLiteral(","))
            .appendValue(items.value(QStringLiteral("Stueckzahl")).toInt())
            .append(QStringLiteral(","))
            .appendValue(cost("Rabatt"))
            .append(QStringLiteral(","))
            .appendValue(converted("GeraetePreis"))
            .append(QStringLiteral(","))
            .appendValue(cost("ProKo_LG1"))
            .append(QStringLiteral(","))
            .appendValue(cost("ProKo_LG2"))
            .append(QStringLiteral(","))
            .appendValue(cost("ProKo_LG3"))
            .append(QStringLiteral(","))
            .appendValue(cost("ProKo_LG5"))
            .append(QStringLiteral(","))
            .appendValue(cost("ProKo_LAGER"))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("Lager"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("Manuell"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("hat_VAR_Proko"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("hat_VAR_Proko1"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("hat_VAR_Proko2"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("hat_VAR_Proko3"))))
            .append(QStringLiteral(","))
            .appendValue(flag(items.value(QStringLiteral("hat_VAR_Proko5"))))
            .append(QStringLiteral(","))
            .appendValue(trimmedOrNull(items.value(QStringLiteral("ArtikelNr"))))
            .append(QStringLiteral(","))
            .appendValue(nullable(items.value(QStringLiteral("Linie"))))
            .append(QStringLiteral(","))
            .appendValue(nullable(items.value(QStringLiteral("Leistung"))))
            .append(QStringLiteral(","))
            .appendValue(nullable(items.value(QStringLiteral("Drehzahl"))))
            .append(QStringLiteral(","))
            .appendValue(stamp)
            .append(QStringLiteral(")")),
        pos);
    // Lines the file holds under the number without a position (another program left them) are
    // no lines of this position: it stores its own only.
    execute(QueryText(QStringLiteral("DELETE FROM projektdetailsuppl WHERE projectid = "))
                .appendValue(projectID)
                .append(QStringLiteral(" AND pos = "))
                .appendValue(pos));
    insertZubehoer(factor, projectID, pos, dataZubehor);
}

bool Cls_DAO_Projectdata::updateProjectData(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                            const QVector<int32_t>& ItemsToDelete) {
    m_lastError.clear();
    m_lastRefusal = Refusal::None;
    const Cls_ProjectDefinitions definitions;
    const int32_t id = data.projectID;
    try {
        const double factor = data.getWaehrungsFaktor();
        // A factor of 0 would store every price as infinity.
        if (!(factor > 0) || !std::isfinite(factor))
            throw DbFailure{QStringLiteral("-1"), text(I_MsgFaktorNull)};
        Transaction transaction;
        // Another copy of the program may have deleted the project: its positions must not be
        // written under an id that no project holds.
        if (!loadedProjectStored(data)) throw ProjectGone{};
        const qint64 stamp = nextStamp();
        // Only a position this copy stored, and only while it still carries the stamp read:
        // another copy may have changed it, or deleted it and saved a different unit under its
        // number. The list also names numbers this copy never stored (a new position
        // renumbered): another copy's position under such a number is not touched. A position
        // that is gone already is gone as the user wants.
        for (const int32_t p : ItemsToDelete) {
            const auto stored = data.storedStamps.find(p);
            if (stored == data.storedStamps.end()) continue;
            const int removed =
                execute(QueryText(QStringLiteral("delete from projektdetail where projectid ="))
                            .appendValue(id)
                            .append(QStringLiteral(" and pos = "))
                            .appendValue(p)
                            .append(QStringLiteral(" and stand = "))
                            .appendValue(stored->second))
                    .numRowsAffected();
            if (removed != 1 && positionStored(id, p)) throw PositionChangedMeanwhile{p};
            execute(QueryText(QStringLiteral("delete from projektdetailsuppl where projectid ="))
                        .appendValue(id)
                        .append(QStringLiteral(" and pos = "))
                        .appendValue(p));
        }
        RecordSet items = data.Items.clone();
        items.setSort(data.Items.sort());
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            const int state = items.value(QStringLiteral("Status")).toInt();
            const int32_t pos = items.value(QStringLiteral("Position")).toInt();
            if (state == definitions.I_MODIFIED) {
                // An update that finds no row (the position deleted meanwhile) must not pass as
                // saved, nor one that would overwrite what another copy saved meanwhile.
                const auto stored = data.storedStamps.find(pos);
                const int changed =
                    stored == data.storedStamps.end()
                        ? 0
                        : execute(QueryText(QStringLiteral("update projektdetail set kuehlstelle="))
                                      .appendValue(trimmedOrNull(items.value(QStringLiteral("Kuehlstelle"))))
                                      .append(QStringLiteral(",anz="))
                                      .appendValue(items.value(QStringLiteral("Stueckzahl")).toInt())
                                      .append(QStringLiteral(",rabatt="))
                                      .appendValue(amount(items.value(QStringLiteral("Rabatt")),
                                                          QStringLiteral("Rabatt")))
                                      .append(QStringLiteral(",stand="))
                                      .appendValue(stamp)
                                      .append(QStringLiteral(" where projectid ="))
                                      .appendValue(id)
                                      .append(QStringLiteral(" and pos="))
                                      .appendValue(pos)
                                      .append(QStringLiteral(" and stand="))
                                      .appendValue(stored->second))
                              .numRowsAffected();
                if (changed != 1) {
                    if (positionStored(id, pos)) throw PositionChangedMeanwhile{pos};
                    throw PositionNotWritten{pos};
                }
            } else if (state == definitions.I_ADDED) {
                // Another copy may have saved a position of its own under this number.
                if (positionStored(id, pos)) throw PositionNumberTaken{pos};
                insertPosition(items, factor, id, stamp, dataZubehor);
            }
        }
        transaction.commit();
        // What this copy stored now carries the new stamp; what it deleted has none.
        for (const int32_t p : ItemsToDelete)
            data.storedStamps.erase(p);
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            const int state = items.value(QStringLiteral("Status")).toInt();
            if (state == definitions.I_MODIFIED || state == definitions.I_ADDED)
                data.storedStamps[items.value(QStringLiteral("Position")).toInt()] = stamp;
        }
        return true;
    } catch (const DbFailure& failure) {
        // The user reads that nothing is lost, why the file refused the write and what to do.
        refuse(Refusal::Failed, text(I_MsgProjektNichtGespeichert).arg(projectLabel(data)) +
                                    QStringLiteral("\n\n") + failureText(failure));
    } catch (const ProjectGone&) {
        // The stored project is gone for good: the window's work survives only as a new project.
        refuse(Refusal::ProjectGone, text(I_MsgProjektGeloescht).arg(projectLabel(data)) + QLatin1Char(' ') +
                                         text(I_HinweisSpeichernUnter));
    } catch (const PositionNotWritten& notWritten) {
        refuse(Refusal::PositionMissing,
               text(I_MsgPositionNichtGespeichert)
                       .arg(projectLabel(data), QString::number(notWritten.position)) +
                   QLatin1Char(' ') + text(I_HinweisPositionFehlt));
    } catch (const PositionChangedMeanwhile& changed) {
        refuse(Refusal::PositionChanged,
               text(I_MsgPositionGeaendert).arg(projectLabel(data), QString::number(changed.position)) +
                   QLatin1Char(' ') + text(I_HinweisPositionGeaendert));
    } catch (const PositionNumberTaken& taken) {
        const int32_t next = renumberTakenPosition(data, dataZubehor, taken.position);
        const QString name = projectLabel(data);
        refuse(Refusal::NumberTaken,
               next > 0 ? text(I_MsgPositionsnummerVergeben)
                              .arg(name, QString::number(taken.position), QString::number(next))
                        : text(I_MsgPositionsnummerVoll).arg(name, QString::number(taken.position)));
    }
    return false;
}

void Cls_DAO_Projectdata::refuse(Refusal why, const QString& message) {
    m_lastRefusal = why;
    m_lastError = message;
    if (m_controller != nullptr) m_controller->ShowMsgbox(m_lastError, 16);
}

int32_t Cls_DAO_Projectdata::renumberTakenPosition(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                                   int32_t taken) {
    // The next number after every one stored or shown, in the window's step for a new position.
    qint64 highest = 0;
    try {
        QSqlQuery query =
            execute(QueryText(QStringLiteral("SELECT max(pos) FROM projektdetail WHERE projectid = "))
                        .appendValue(data.projectID));
        if (query.next()) highest = query.value(0).toLongLong();
    } catch (const DbFailure&) {
        return 0;
    }
    RecordSet items = data.Items.clone();
    for (items.moveFirst(); !items.eof(); items.moveNext())
        highest = std::max<qint64>(highest, items.value(QStringLiteral("Position")).toLongLong());
    if (highest + 10 > kLargestNewPosition) return 0;
    const auto next = int32_t(highest + 10);
    const Cls_ProjectDefinitions definitions;
    for (items.moveFirst(); !items.eof(); items.moveNext())
        if (items.value(QStringLiteral("Position")).toInt() == taken &&
            items.value(QStringLiteral("Status")).toInt() == definitions.I_ADDED) {
            items.setValue(QStringLiteral("Position"), next);
            dataZubehor.PositionAktuaslisieren(taken, next);
            return next;
        }
    return 0;
}

// Deleting -----------------------------------------------------------------------------------------

bool Cls_DAO_Projectdata::DeleteProject(int32_t projectID) {
    m_lastError.clear();
    try {
        Transaction transaction;
        execute(QueryText(QStringLiteral("DELETE FROM PROJEKTDETAILSUPPL WHERE projectid = "))
                    .appendValue(projectID));
        execute(
            QueryText(QStringLiteral("DELETE FROM PROJEKTDETAIL WHERE projectid = ")).appendValue(projectID));
        execute(QueryText(QStringLiteral("DELETE FROM PROJEKTE WHERE id = ")).appendValue(projectID));
        // A project of an earlier build was never counted: its id is kept from now on too.
        ensureCounterRow();
        execute(QueryText(QStringLiteral("UPDATE projektzaehler SET letzteid = max(letzteid, "))
                    .appendValue(projectID)
                    .append(QStringLiteral(") WHERE id = 0")));
        transaction.commit();
        return true;
    } catch (const DbFailure& failure) {
        m_lastError = failureText(failure);
        return false;
    }
}

// Copying ------------------------------------------------------------------------------------------

void Cls_DAO_Projectdata::copyStoredRows(int32_t projectID, int32_t newId) {
    {
        QSqlQuery rows = execute(
            QueryText(
                QStringLiteral("SELECT projectid, pos, kuehlstelle, artikelnr, artikelbez,stueckbrutto, anz, "
                               "rabatt, Geraetepreis, PROKO_LG1, PROKO_LG2, PROKO_LG3, PROKO_LG5, "
                               "PROKO_LAGER, Lager, Manuell,  hat_VAR_Proko, hat_VAR_Proko1, "
                               "hat_VAR_Proko2, hat_VAR_Proko3, hat_VAR_Proko5, geraeteartnr, produktlinie, "
                               "leistung, drehzahl, stand "
                               " FROM projektdetail where projectid = "))
                .appendValue(projectID));
        while (rows.next()) {
            QueryText insert(
                QStringLiteral("INSERT INTO projektdetail(projectid, pos, kuehlstelle, "
                               "artikelnr,artikelbez,stueckbrutto,anz, "
                               "rabatt, Geraetepreis, PROKO_LG1, PROKO_LG2, PROKO_LG3, "
                               "PROKO_LG5, PROKO_LAGER, Lager, Manuell,  "
                               "hat_VAR_Proko, hat_VAR_Proko1, hat_VAR_Proko2, "
                               "hat_VAR_Proko3, hat_VAR_Proko5, geraeteartnr, produktlinie, leistung, "
                               "drehzahl, stand ) "
                               "VALUES("));
            insert.appendValue(newId);
            // The stamps go with the rows: the window that made the copy goes on with the
            // copy and its next save finds the rows as it read them.
            for (int k = 1; k < 26; ++k) {
                QVariant v = rows.value(k);
                if (k == 2)
                    v = trimmedOrNull(v);
                else if (k >= 14 && k <= 20)
                    v = flag(v);
                else
                    v = nullable(v);
                insert.append(QStringLiteral(",")).appendValue(v);
            }
            insert.append(QStringLiteral(")"));
            execute(insert);
        }
    }
    {
        QSqlQuery rows = execute(
            QueryText(QStringLiteral("SELECT projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto, "
                                     "Z_PROKO_LG1, Z_PROKO_LG2, Z_PROKO_LG3, Z_PROKO_LG5, Z_Manuell,  "
                                     "Z_Proko_Lager, Z_Lager FROM projektdetailsuppl WHERE projectid = "))
                .appendValue(projectID));
        while (rows.next()) {
            QueryText insert(QStringLiteral(
                "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, "
                "artikelbrutto, "
                "Z_PROKO_LG1, Z_PROKO_LG2, Z_PROKO_LG3, Z_PROKO_LG5, Z_Manuell,  Z_Proko_Lager, Z_Lager) "
                "VALUES ("));
            insert.appendValue(newId);
            for (int k = 1; k < 13; ++k) {
                QVariant v = rows.value(k);
                if (k == 10 || k == 12)
                    v = flag(v);
                else if (k == 3 && v.isNull())
                    v = QString(QLatin1String(""));
                else
                    v = nullable(v);
                insert.append(QStringLiteral(",")).appendValue(v);
            }
            insert.append(QStringLiteral(")"));
            execute(insert);
        }
    }
}

int32_t Cls_DAO_Projectdata::SaveAsProject(int32_t projectID, const QString& projectName, const QString& cust,
                                           const QString& angnummer) {
    m_lastError.clear();
    try {
        Transaction transaction;
        // Another copy of the program may have deleted the project: an empty copy would be
        // reported as saved while the window still shows every position.
        if (!execute(QueryText(QStringLiteral("SELECT 1 FROM projekte WHERE id = ")).appendValue(projectID))
                 .next()) {
            m_lastError = text(I_MsgKopieQuelleGeloescht).arg(projectName) + QLatin1Char(' ') +
                          text(I_HinweisKopieGespeichertesProjekt);
            return kSourceGone; // the transaction rolls back
        }
        const int32_t newId = registerInTransaction(projectName, cust, angnummer);
        if (newId <= 0) return 0; // the transaction rolls back
        copyStoredRows(projectID, newId);
        transaction.commit();
        return newId;
    } catch (const DbFailure& failure) {
        m_lastError = failureText(failure);
        return -1;
    }
}

int32_t Cls_DAO_Projectdata::SaveWindowAsProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                                 const QString& projectName, const QString& cust,
                                                 const QString& angnummer, bool& fromWindow) {
    m_lastError.clear();
    fromWindow = false;
    const Cls_ProjectDefinitions definitions;
    const auto positionOf = [](const RecordSet& items) {
        return items.value(QStringLiteral("Position")).toInt();
    };
    try {
        Transaction transaction;
        if (loadedProjectStored(data)) {
            const int32_t newId = registerInTransaction(projectName, cust, angnummer);
            if (newId <= 0) return 0; // the transaction rolls back
            copyStoredRows(data.projectID, newId);
            std::map<int32_t, qint64> copied;
            {
                QSqlQuery rows = execute(
                    QueryText(QStringLiteral("SELECT pos, stand FROM projektdetail WHERE projectid = "))
                        .appendValue(newId));
                while (rows.next())
                    copied[rows.value(0).toInt()] = rows.value(1).toLongLong();
            }
            transaction.commit();
            // The window's changes apply to the copy, whatever another copy saved into the
            // source meanwhile: a position it changed or deleted takes the copy's stamp, one it
            // changed that the copy lacks goes in as new. Positions it shows unchanged keep the
            // stamps they were read with, so that the next save can tell what another copy did.
            RecordSet items = data.Items.clone();
            std::set<int32_t> shown;
            for (items.moveFirst(); !items.eof(); items.moveNext()) {
                const int32_t pos = positionOf(items);
                shown.insert(pos);
                if (items.value(QStringLiteral("Status")).toInt() != definitions.I_MODIFIED) continue;
                if (const auto c = copied.find(pos); c != copied.end()) {
                    data.storedStamps[pos] = c->second;
                } else {
                    data.storedStamps.erase(pos);
                    items.setValue(QStringLiteral("Status"), int(definitions.I_ADDED));
                }
            }
            for (auto it = data.storedStamps.begin(); it != data.storedStamps.end();) {
                if (shown.count(it->first) != 0) {
                    ++it;
                } else if (const auto c = copied.find(it->first); c != copied.end()) {
                    it->second = c->second; // deleted in the window: the deletion reaches the copy's row
                    ++it;
                } else {
                    it = data.storedStamps.erase(it);
                }
            }
            return newId;
        }
        // The stored project is gone: the window's positions are the only source left.
        const double factor = data.getWaehrungsFaktor();
        if (!(factor > 0) || !std::isfinite(factor))
            throw DbFailure{QStringLiteral("-1"), text(I_MsgFaktorNull)};
        const int32_t newId = registerInTransaction(projectName, cust, angnummer);
        if (newId <= 0) return 0; // the transaction rolls back
        const qint64 stamp = nextStamp();
        RecordSet items = data.Items.clone();
        items.setSort(data.Items.sort());
        for (items.moveFirst(); !items.eof(); items.moveNext())
            insertPosition(items, factor, newId, stamp, dataZubehor);
        transaction.commit();
        // Every position is now stored as the window shows it.
        data.storedStamps.clear();
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            data.storedStamps[positionOf(items)] = stamp;
            items.setValue(QStringLiteral("Status"), int(definitions.I_UNMODIFIED));
        }
        fromWindow = true;
        return newId;
    } catch (const DbFailure& failure) {
        m_lastError = failureText(failure);
        return -1;
    } catch (const PositionNotWritten& notWritten) {
        m_lastError =
            text(I_MsgPositionNichtGespeichert).arg(projectName, QString::number(notWritten.position)) +
            QLatin1Char(' ') + text(I_HinweisKopieErneut);
        return -1;
    }
}
