/*
 * Supplies the choices for a spare-part document from the database: the series of a product, the
 * units of a series and the fan variants, and tells whether a variant exists for a given unit.
 * Each function puts its query together from fixed text and appended values and runs it on the
 * connection passed in; no state is kept between calls. unitList and variantOffered share the
 * helpers for product and fan count, so a unit is checked under the same product, fin, defrost and
 * fan conditions under which it was listed.
 */
#include "ErsatzAuswahl.h"

#include "core/db/QueryText.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <algorithm>
#include <array>

namespace spareparts {

namespace {

// Continues a text that ends in "g.Produkt = " and itself ends in "AND ", so the caller must
// append a further condition. For an air cooler with fin code B and no electric defrost it asks
// for 'LK', la_id in (B) and el_abt NEIN; an empty fin code admits A, B, K and L.
QueryText productPart(const UnitFilter& filter) {
    QueryText sql;
    if (filter.luftkuehler) {
        static const QVariantList allFins{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("K"),
                                          QStringLiteral("L")};
        sql.append(QStringLiteral("'LK' AND g.la_id in("));
        sql.appendValueList(filter.finCode.isEmpty() ? allFins : QVariantList{filter.finCode});
        sql.append(QStringLiteral(") AND  UCASE(g.el_abt)="));
        sql.appendValue(filter.elAbt ? QStringLiteral("JA") : QStringLiteral("NEIN"));
        sql.append(QStringLiteral(" AND "));
    } else {
        // Fin code and defrost are not looked at for this product, whatever the filter holds.
        sql.append(QStringLiteral("'LV' AND "));
    }
    return sql;
}

// A negative count means no restriction, while 0 asks for exactly 0. Units whose anz_vent is NULL
// match neither form, as a comparison with NULL is not true in SQL.
QueryText fanCountPart(const UnitFilter& filter) {
    QueryText sql;
    if (filter.fanCount < 0) {
        sql.append(QStringLiteral("g.anz_vent >-1"));
    } else {
        sql.append(QStringLiteral("g.anz_vent ="));
        sql.appendValue(filter.fanCount);
    }
    return sql;
}

} // namespace

// `aktuell` is compared with the upper-cased column, so pass it in capitals. The version bound is
// exclusive: destId 5 admits versions up to 4.
QStringList seriesList(const QSqlDatabase& db, bool luftkuehler, const QString& aktuell, int destId) {
    QueryText sql(
        luftkuehler ? QStringLiteral("SELECT distinct(bez_id) FROM VELGO_E_Geraet where Produkt='LK' and ")
                    : QStringLiteral("SELECT distinct(bez_id) FROM VELGO_E_Geraet where Produkt='LV' and "));
    sql.append(QStringLiteral("UCASE(aktuell) = "));
    sql.appendValue(aktuell);
    sql.append(QStringLiteral(" and versionsverwaltung <"));
    sql.appendValue(destId);
    sql.append(QStringLiteral(" order by bez_id"));
    QSqlQuery query = sql.exec(db);
    QStringList list;
    // DISTINCT can still return one NULL row, which must not become an empty entry.
    while (query.next())
        if (!query.value(0).isNull()) list << query.value(0).toString();
    return list;
}

// Gives the column of velgo_lk_bez that flags the options of a series. The match is exact and
// case-sensitive: "JQ.C", "JQ" and "JQ.D" share JQ_D, while a series not in the table, such as
// "JX", is its own column name.
QString getBezSpalte(const QString& series) {
    static const std::array<std::pair<const char*, const char*>, 15> columns{{
        {"JQ.C", "JQ_D"},
        {"JQ", "JQ_D"},
        {"JQ.D", "JQ_D"},
        {"JX.C", "JX"},
        {"WJ", "WJIF"},
        {"QXIF", "QXIF"},
        {"QXi", "QXIF"},
        {"QZ.C", "QZ_C"},
        {"NQV", "CQV"},
        {"NQH", "CQH"},
        {"QX.C", "QX"},
        {"QZ.D", "QZ_D"},
        {"JY.C", "JYNU"},
        {"JZ.C", "JZ_C"},
        {"VQ.C", "VQ_C"},
    }};
    for (const auto& [shown, column] : columns)
        if (series == QLatin1String(shown)) return QLatin1String(column);
    return series;
}

// Returns texts and ids as parallel lists in SORT_ID order, so both must be appended together. All
// columns of b are fetched because the one that matters is known only from the series.
FanVariants fanVariants(const QSqlDatabase& db, const QString& series, int language) {
    QueryText sql(QStringLiteral("SELECT b.*,s.bez as sprach_bez , s.ctrId, s.SubCtrId "
                                 "FROM velgo_lk_bez b, velgo_sprache s "
                                 "WHERE b.id =  s.bezid and s.langid="));
    sql.appendValue(language);
    sql.append(QStringLiteral(" ORDER BY b.SORT_ID"));
    QSqlQuery query = sql.exec(db);
    FanVariants result;
    const QString column = getBezSpalte(series);
    // Looked up before any row is read; a negative index means the column does not exist.
    const int columnIndex = query.record().indexOf(column);
    if (columnIndex < 0) {
        // A series the option table does not know has no variants; its units keep their own fan.
        result.columnMissing = true;
        qWarning().noquote() << "velgo_lk_bez has no column" << column << "for series" << series
                             << "- only the units' own fans are offered";
        return result;
    }
    const int zugehIndex = query.record().indexOf(QStringLiteral("zugeh"));
    const int idIndex = query.record().indexOf(QStringLiteral("id"));
    const int textIndex = query.record().indexOf(QStringLiteral("sprach_bez"));
    static const std::array<int, 5> groups{9999, 10, 20, 1010, 1020};
    while (query.next()) {
        // A NULL flag converts to 0 and so counts as not offered.
        if (query.value(columnIndex).toInt() != 1) continue;
        // Options that belong to another group than those listed above are left out, even when
        // flagged for the series.
        if (std::find(groups.begin(), groups.end(), query.value(zugehIndex).toInt()) == groups.end())
            continue;
        result.texts << query.value(textIndex).toString();
        result.ids << query.value(idIndex).toInt();
    }
    // The first entry stands for the unit's own fan, which showErsatzteile expects as 0: ids 12,
    // 15, 18 become 0, 15, 18. The text stays, and the result depends on SORT_ID putting that
    // entry first.
    if (!result.ids.isEmpty()) result.ids[0] = 0;
    return result;
}

// Lists the designations of a series' units that pass the filter, with the same exclusive version
// bound as seriesList.
QStringList unitList(const QSqlDatabase& db, const UnitFilter& filter) {
    QueryText sql(
        QStringLiteral("SELECT g.bez, g.anz_vent \r\n FROM velgo_E_geraet as g \r\n Where g.Produkt = "));
    sql.append(productPart(filter));
    sql.append(QStringLiteral("g.versionsverwaltung<"));
    sql.appendValue(filter.destId);
    sql.append(QStringLiteral(" AND bez_id = "));
    sql.appendValue(filter.series);
    sql.append(QStringLiteral(" AND "));
    sql.append(fanCountPart(filter));
    sql.append(QStringLiteral(" ORDER BY g.bez"));
    QSqlQuery query = sql.exec(db);
    QStringList list;
    while (query.next())
        list << query.value(0).toString();
    // The list box keeps its entries sorted by their text.
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        // Must stay a strict "less than": std::sort needs false for equal texts.
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return list;
}

// Joins the unit's article number to the variant table of its product, LK or LV. The unit is named
// by `bez`, so filter.series plays no part. A variantId of 0 gets no special treatment and is
// searched like any other id.
bool variantOffered(const QSqlDatabase& db, const UnitFilter& filter, const QString& bez, int variantId) {
    QueryText sql(QStringLiteral("SELECT g.bez, g.anz_vent \r\n"));
    sql.append(
        filter.luftkuehler
            ? QStringLiteral(
                  " FROM velgo_E_geraet as g , VELGO_LK_VAR_VENT as VAR_VENT, Velgo_LK_BEZ as LK_BEZ ")
            : QStringLiteral(
                  " FROM velgo_E_geraet as g , VELGO_LV_VAR_VENT as VAR_VENT, Velgo_LK_BEZ as LK_BEZ "));
    sql.append(QStringLiteral("\r\n Where g.Produkt = "));
    sql.append(productPart(filter));
    sql.append(QStringLiteral(
        " G.ARTNR = VAR_VENT.ARTNR_GRUNDGERAET AND  VAR_VENT.bez = LK_BEZ.ID AND  LK_BEZ.ID="));
    sql.appendValue(variantId);
    sql.append(QStringLiteral(" AND g.versionsverwaltung <"));
    sql.appendValue(filter.destId);
    sql.append(QStringLiteral(" AND g.bez="));
    sql.appendValue(bez);
    sql.append(QStringLiteral(" AND "));
    sql.append(fanCountPart(filter));
    QSqlQuery query = sql.exec(db);
    // One matching row is enough; its contents are not read.
    return query.next();
}

} // namespace spareparts
