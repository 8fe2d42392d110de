#include "core/db/ProjectCounters.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace frimo {

namespace {

bool fail(const QSqlQuery& query, QString& error, QString& errorCode) {
    error = query.lastError().text();
    errorCode = query.lastError().nativeErrorCode();
    return false;
}

/// A stored value as the log and the user's message show it.
QString shown(const QVariant& v, const QString& type) {
    if (type == QLatin1String("null")) return QStringLiteral("NULL");
    if (type == QLatin1String("text")) return QLatin1Char('\'') + v.toString().left(40) + QLatin1Char('\'');
    if (type == QLatin1String("blob"))
        return QStringLiteral("x'") + QString::fromLatin1(v.toByteArray().left(16).toHex()) +
               QLatin1Char('\'');
    if (type == QLatin1String("real"))
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

/// A stored counter as a whole number: an integer as it is, a fraction rounded up (never below
/// what it stood for), `limit` for a number at or beyond it; nothing for text, bytes or NULL.
std::optional<qint64> wholeNumber(const QVariant& v, const QString& type, qint64 limit) {
    if (type == QLatin1String("integer")) return v.toLongLong();
    if (type == QLatin1String("real")) {
        const double d = std::ceil(v.toDouble());
        if (!std::isfinite(d) || d >= double(limit)) return d < 0 ? std::optional<qint64>(0) : limit;
        return d < double(std::numeric_limits<qint64>::min()) ? 0 : qint64(d);
    }
    return std::nullopt;
}

} // namespace

bool examineProjectCounters(const QSqlDatabase& db, ProjectCounterFindings& f, QString& error,
                            QString& errorCode) {
    f = ProjectCounterFindings();
    QSqlQuery query(db);

    // The ids the tables refer to (positions a deleted project left behind count too). The
    // keys' indexes answer max() at once; a text among them (SQLite orders it above numbers)
    // needs a look at every row.
    for (const char* table : {"projekte", "projektdetail", "projektdetailsuppl"}) {
        const QString column = QLatin1String(table) == QLatin1String("projekte")
                                   ? QStringLiteral("id")
                                   : QStringLiteral("projectid");
        if (!query.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(column, QLatin1String(table))))
            return fail(query, error, errorCode);
        if (!query.next()) continue;
        QVariant highest = query.value(0);
        if (!highest.isNull() && highest.typeId() != QMetaType::LongLong) {
            if (!query.exec(QStringLiteral("SELECT max(%1) FROM %2 WHERE typeof(%1) = 'integer'")
                                .arg(column, QLatin1String(table))))
                return fail(query, error, errorCode);
            highest = query.next() ? query.value(0) : QVariant();
        }
        f.highestIdInUse = std::max<qint64>(f.highestIdInUse, highest.toLongLong());
    }

    // The highest sound stamp and whether any is damaged, in one pass over the positions.
    qint64 highestStamp = 0;
    bool anyDamaged = false;
    if (!query.exec(QStringLiteral("SELECT max(CASE WHEN typeof(stand) = 'integer' THEN stand END), "
                                   "count(CASE WHEN typeof(stand) <> 'integer' OR stand < 0 THEN 1 END) "
                                   "FROM projektdetail")))
        return fail(query, error, errorCode);
    if (query.next()) {
        highestStamp = std::max<qint64>(0, query.value(0).toLongLong());
        anyDamaged = query.value(1).toLongLong() > 0;
    }
    if (highestStamp >= kLastStamp) {
        f.endColumn = QStringLiteral("projektdetail.stand");
        f.endValue = QString::number(highestStamp);
    }

    // Stamps that no save can match: a copy of the program reads them as a whole number (0 for
    // text) and compares that with the stored value, which never agrees. Each gets a fresh stamp
    // above every number a copy can have made of it, so that no save from before the repair
    // passes and an opened project saves again.
    qint64 highestRead = 0;
    QStringList damagedShown;
    if (anyDamaged && !query.exec(QStringLiteral("SELECT stand, typeof(stand) FROM projektdetail WHERE "
                                                 "typeof(stand) <> 'integer' OR stand < 0")))
        return fail(query, error, errorCode);
    while (anyDamaged && query.next()) {
        const QVariant v = query.value(0);
        const QString type = query.value(1).toString();
        ++f.damagedStamps;
        if (damagedShown.size() < 5) damagedShown.append(shown(v, type));
        if (type == QLatin1String("real") && !(std::fabs(v.toDouble()) < double(kLastStamp))) {
            if (!f.atEnd()) {
                f.endColumn = QStringLiteral("projektdetail.stand");
                f.endValue = shown(v, type);
            }
            continue;
        }
        highestRead = std::max(highestRead, v.toLongLong());
        if (type == QLatin1String("real"))
            highestRead = std::max(highestRead, qint64(std::ceil(v.toDouble())));
    }

    // The counter row.
    if (!query.exec(QStringLiteral("SELECT letzteid, typeof(letzteid), letzterstand, typeof(letzterstand) "
                                   "FROM projektzaehler WHERE id = 0")))
        return fail(query, error, errorCode);
    std::optional<qint64> letzteid;
    std::optional<qint64> letzterstand;
    if (query.next()) {
        const QString idType = query.value(1).toString();
        const QString stampType = query.value(3).toString();
        letzteid = wholeNumber(query.value(0), idType, kLargestProjectId);
        letzterstand = wholeNumber(query.value(2), stampType, kLastStamp);
        f.letzteid = letzteid.value_or(0);
        f.letzterstand = letzterstand.value_or(0);
        // A lost id counter is rebuilt from the ids in use; the ids of projects deleted before
        // it was lost are beyond knowing.
        if (idType != QLatin1String("integer") || f.letzteid < 0) {
            f.letzteidChanged = true;
            f.letzteid = std::max<qint64>(std::max<qint64>(f.letzteid, 0), f.highestIdInUse);
            f.notes.append(QStringLiteral("projektzaehler.letzteid %1 → %2")
                               .arg(shown(query.value(0), idType), QString::number(f.letzteid)));
        }
        if (stampType != QLatin1String("integer") || f.letzterstand < 0 || f.letzterstand < highestStamp) {
            const QString was = shown(query.value(2), stampType);
            f.letzterstandChanged = true;
            f.letzterstand = std::max<qint64>(std::max<qint64>(f.letzterstand, 0), highestStamp);
            f.notes.append(QStringLiteral("projektzaehler.letzterstand %1 → %2")
                               .arg(was, QString::number(f.letzterstand)));
        }
        if (letzterstand && *letzterstand >= kLastStamp && !f.atEnd()) {
            f.endColumn = QStringLiteral("projektzaehler.letzterstand");
            f.endValue = shown(query.value(2), stampType);
        }
    } else {
        f.rowMissing = true;
        f.letzteid = f.highestIdInUse;
        f.letzterstand = highestStamp;
        f.notes.append(QStringLiteral("projektzaehler row 0 added: letzteid %1, letzterstand %2")
                           .arg(QString::number(f.letzteid), QString::number(f.letzterstand)));
    }

    if (f.damagedStamps > 0 && !f.atEnd()) {
        f.freshStamp = std::max(f.letzterstand, highestRead) + 1;
        if (f.freshStamp >= kLastStamp) {
            f.endColumn = QStringLiteral("projektdetail.stand");
            f.endValue = QString::number(highestRead);
        } else {
            f.letzterstand = f.freshStamp;
            f.letzterstandChanged = true;
            f.notes.append(QStringLiteral("projektdetail.stand of %1 positions (%2) → %3")
                               .arg(QString::number(f.damagedStamps), damagedShown.join(QLatin1String(", ")),
                                    QString::number(f.freshStamp)));
        }
    }
    f.sound = !f.rowMissing && !f.letzteidChanged && !f.letzterstandChanged && f.damagedStamps == 0;
    return true;
}

bool repairProjectCounters(const QSqlDatabase& db, const ProjectCounterFindings& f, bool raiseIds,
                           QString& error, QString& errorCode) {
    const qint64 letzteid = raiseIds ? std::max(f.letzteid, f.highestIdInUse) : f.letzteid;
    QString statement;
    if (f.rowMissing)
        statement =
            QStringLiteral("INSERT INTO projektzaehler (id, letzteid, letzterstand) VALUES (0, ?, ?)");
    else if (f.letzteidChanged || f.letzterstandChanged || letzteid != f.letzteid)
        statement = QStringLiteral("UPDATE projektzaehler SET letzteid = ?, letzterstand = ? WHERE id = 0");
    if (!statement.isEmpty()) {
        QSqlQuery query(db);
        if (!query.prepare(statement)) return fail(query, error, errorCode);
        query.addBindValue(letzteid);
        query.addBindValue(f.letzterstand);
        if (!query.exec()) return fail(query, error, errorCode);
    }
    if (f.damagedStamps > 0) {
        QSqlQuery stamps(db);
        if (!stamps.prepare(QStringLiteral(
                "UPDATE projektdetail SET stand = ? WHERE typeof(stand) <> 'integer' OR stand < 0")))
            return fail(stamps, error, errorCode);
        stamps.addBindValue(f.freshStamp);
        if (!stamps.exec()) return fail(stamps, error, errorCode);
    }
    return true;
}

} // namespace frimo
