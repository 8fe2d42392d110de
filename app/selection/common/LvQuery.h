#pragma once
// What the condenser and dry-cooler queries share over the velgo_lv tables: the unit with its
// coil, data, dimensions, picture and material, the release level and series list; and the fan
// with its operating modes (one mode for the plain fan, two for a fan variant, which is priced).

#include "core/db/QueryText.h"

#include <QStringList>

#include <QVariantList>

#include <cstdint>

class Cls_UserDataFilter;
struct LineQueryResult;

namespace frimo {

class ProductQueryBuilder;
struct ProfiTables;

/// The tables the minimum data and maximum dimensions of a velgo_lv unit are read from.
extern const ProfiTables kLvTables;

/// Message of an accessory choice of the advanced selection that is not a whole number.
inline constexpr int16_t I_MsgZubehoerUngueltig = 3790;

/// The series `codes` as bound values, and (`profi`) the accessory choices that the accessory
/// rules read as whole numbers checked. False, the result refused, when no series is active
/// (an empty IN list is no query) or a choice is no whole number.
bool lvSearchInputs(const QStringList& codes, const Cls_UserDataFilter& filter, bool profi,
                    QVariantList& series, LineQueryResult& result);

/// The start of a velgo_lv query. `extraColumns` follow the operating mode in the select list;
/// `limits` (conditions each ending in " and ") stand between the dimension join and the series
/// list.
void startLvQuery(ProductQueryBuilder& q, int16_t WertDestID, const QueryText& extraColumns,
                  const QueryText& limits, const QVariantList& series);

/// The fan `fanChoice` with its operating-mode texts in `language`: the plain fan (1) with one
/// mode and `plainConditions`, any other a fan variant with two modes, its price and
/// `variantConditions` (each ending in " and "). Returns true for the fan variant.
bool addLvFan(ProductQueryBuilder& q, int32_t fanChoice, int16_t language,
              const QueryText& plainConditions = {}, const QueryText& variantConditions = {});

} // namespace frimo
