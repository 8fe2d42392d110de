#pragma once
// The queries of the spare-part window on the spare-part tables: the series of a product and
// generation, the fan variants of a series, the units that match the window's filters and the
// check that a unit is offered with a fan variant. Every value is bound.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace spareparts {

/// The window's filters of the unit list.
struct UnitFilter {
    bool luftkuehler = true; ///< air coolers ('LK'), else condensers and dry coolers ('LV')
    QString finCode{};       ///< fin class "A".."L"; empty: all four (air coolers only)
    bool elAbt = false;      ///< electric defrost 'JA' (ticked) or 'NEIN' (air coolers only)
    int destId = 0;          ///< units below this release level only
    QString series;          ///< the series code as listed
    int fanCount = -1;       ///< exact fan count; -1 any
};

/// Series codes of a product and generation ("JA" current, "NEIN" older), below `destId`.
QStringList seriesList(const QSqlDatabase& db, bool luftkuehler, const QString& aktuell, int destId);

/// The velgo_lk_bez column of a listed series code.
QString getBezSpalte(const QString& series);

/// The fan variants offered for a series: entry texts in `language` and their option-code ids;
/// id 0 in front stands for the unit's own fan. `columnMissing` tells that velgo_lk_bez has no
/// column for the series (then only the own fan is offered).
struct FanVariants {
    QStringList texts;
    QVector<int> ids;
    bool columnMissing = false;
};
FanVariants fanVariants(const QSqlDatabase& db, const QString& series, int language);

/// Unit designations that match `filter`, sorted.
QStringList unitList(const QSqlDatabase& db, const UnitFilter& filter);

/// True when the unit `bez` (within `filter`) is offered with fan variant `variantId`.
bool variantOffered(const QSqlDatabase& db, const UnitFilter& filter, const QString& bez, int variantId);

} // namespace spareparts
