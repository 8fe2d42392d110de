#pragma once
// The working texts of one product query as the selection windows assemble it: SELECT, FROM and
// WHERE, and the three texts of the price part (the price-sum term, the price tables, their
// article joins) with the price-join, housing-variant and accessory-table counters. Every value
// goes in bound; identifiers come only from the fixed tables of the line that uses it.
//
// Also the clauses the air-cooler lines share over the velgo_lk tables: fan, hot-gas and
// corrosion variants, housing variants, minimum data, maximum dimensions and accessories. A line
// configures them through its own tables (the accessory rules) and adds its own clauses.

#include "core/db/QueryText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <span>

class Cls_UserDataFilter;

namespace frimo {

/// The codes of an active-code list of the user filter (series, fin classes): a code at each even
/// position whose button is active, nothing at the odd ones; one code may stand alone as a text.
QStringList activeCodes(const QVariant& codes);
/// The non-empty elements of a list of the user filter, in order (one value may stand alone).
QVariantList nonEmptyElements(const QVariant& list);
/// A limit of the user filter as a number: none for empty, 0 or a text that is no number.
std::optional<double> limitValue(const QVariant& value);

/// One accessory of the accessory row (alias z followed by the table number): its condition
/// (column and comparison, then the bound value and " and "), its quantity column, its article
/// column, the extra SELECT columns it brings and the correction flag it sets (-1 none).
struct AccessoryRule {
    const char* condition;
    int32_t conditionValue;
    const char* quantityColumn;
    const char* articleColumn;
    const char* extraSelect[2];
    int flag;
};

/// What the advanced (profi) clauses report: the sound mode a sound limit asks for and the
/// correction flags of the accessories added (flag numbers of AccessoryRule::flag).
struct ProfiClauses {
    std::optional<int16_t> SchallArtProfi;
    QList<int> flags;
};

/// Which column of the air-filter accessory carries its air-volume correction.
enum class AirFilterVolume {
    /// luftfilter_aend_vl, the column the result sets read.
    Vl,
    /// luftfilter_aend_lv, selected under the name luftfilter_aend_vl so that it reaches the row.
    LvAsVl,
};

/// Which extra columns and designations of the accessory row a line takes: the air coolers all
/// of them (capacity, air-volume and throw corrections; VUSK-EN also under 400, V462 variant),
/// the dry coolers the capacity corrections only and VUSK-EN under 390 alone.
enum class AccessoryLine { AirCooler, DryCooler };

/// The tables a line's minimum data and maximum dimensions are read from: the condition of
/// each device-data slot (nullptr: the slot adds none) and the dimension table.
struct ProfiTables {
    const char* minimum[7];
    const char* dimensionTable;
};
/// The air coolers' tables (velgo_lk_daten, velgo_lk_wt, velgo_lk_abm).
extern const ProfiTables kAirCoolerTables;

/// Fan choice of the V462 fans and the VUSK-EN designation that goes with it (the business rules).
inline constexpr int32_t kVentV462 = 100;
inline constexpr int32_t kVuskenV462BezId = 400;

/// True when the fan comes from the unit's own data: the standard fan (1) with the series JZ
/// in any slot of the Zyr list.
bool usesOwnFanRow(int32_t fanChoice, const QVariant& verdamferartZyr);

/// What a product query does to the user filter: the sound mode of the device data and the
/// four air-volume texts, which no air-cooler query implements.
void applyQueryFilterEffects(const std::optional<int16_t>& schallArtProfi, Cls_UserDataFilter& filter);

class ProductQueryBuilder {
public:
    /// Starts the price part with the unit's own price row p0 joined to `articleColumn`.
    explicit ProductQueryBuilder(const QString& articleColumn = QStringLiteral("g.artnr"));

    QueryText s_Select;
    QueryText s_From;
    QueryText s_Where;

    /// "p" followed by the next price-join number.
    QString nextPriceAlias() const { return QStringLiteral("p") + QString::number(m_priceJoin); }
    /// Adds the next price row to the sum (times `quantityColumn` when given), to the price
    /// tables, and its article join (written with nextPriceAlias()) to the price joins.
    void addPrice(const QString& articleJoin, const QString& quantityColumn = {});
    /// Joins the next price row (its table and `articleJoin`) without adding it to the sum: a
    /// price the row rule reads as a column of its own.
    void addSeparatePriceRow(const QString& articleJoin);
    int priceJoinCount() const { return m_priceJoin; }
    QString priceTerm() const { return m_priceTerm; }

    /// Appends "<column> IN (" the bound values ") and " to WHERE; false (nothing appended)
    /// when there is no value: an empty IN list is no query.
    bool appendInList(const QString& column, const QVariantList& values);

    // Clauses of the air-cooler lines over the velgo_lk tables ----------------------------------
    /// The twelve fan columns, the fan tables and the fan clause of the chosen fan; a fan
    /// choice other than 1 adds its price. `ownFanRow`: the unit's own fan row (fan choice 1
    /// and a series with its own fans).
    void addFanVariant(int32_t fanChoice, bool ownFanRow);
    /// The hot-gas defrost variant `bezId` with its price. `programmedOnly`: only variants
    /// marked Progr = 1, and no column of the variant in SELECT.
    void addHotGasVariant(int32_t bezId, bool programmedOnly = false);
    /// The corrosion-protection variant `bezId` with its price.
    void addCorrosionVariant(int32_t bezId);
    /// The corrosion-protection variant `bezId` of the circuit variant in `variantTable` (its
    /// artnr_grundgeraet is the circuit variant's article), with its price.
    void addCorrosionOfVariant(const QString& variantTable, int32_t bezId);
    /// One housing variant per non-empty element, each with its own alias and price.
    void addHousingVariants(const QVariant& housings);
    /// Minimum fan count, air flow, area and throw of the device-data list; returns the sound
    /// mode the list asks for (i_Lwa, i_Lpa) when a sound limit is given.
    std::optional<int16_t> addMinimumData(const QVariant& geraeteDaten,
                                          const ProfiTables& tables = kAirCoolerTables);
    /// Maximum width, height and depth in mm.
    void addMaximumDimensions(const QVariant& gehaeuseAbm, const ProfiTables& tables = kAirCoolerTables);
    /// One accessory of the accessory row: its condition, its price times its quantity, its
    /// extra columns. Returns its correction flag (-1 none).
    int addAccessory(const AccessoryRule& rule, AccessoryLine line = AccessoryLine::AirCooler);
    /// After the last accessory: the accessory table and its join to the housing article, when
    /// at least one accessory was added.
    void closeAccessories();
    /// The accessories the filter chooses, in the order the query joins them, each with
    /// addAccessory, then closeAccessories. Returns the correction flags they set.
    QList<int> addAccessories(const Cls_UserDataFilter& filter, int32_t fanChoice, AirFilterVolume airFilter,
                              AccessoryLine line = AccessoryLine::AirCooler);
    /// Housing variants, minimum data, maximum dimensions and accessories of the filter.
    ProfiClauses addProfiClauses(const Cls_UserDataFilter& filter, int32_t fanChoice,
                                 AirFilterVolume airFilter);

    /// Appends the price term and the cost columns to SELECT, the price tables to FROM, the
    /// designation preset and its operating mode (both bound, each only when given) and the
    /// price joins to WHERE, and cuts the trailing separators. `conditions` (each ending with
    /// " and ") go between the presets and the price joins.
    void finish(const QString& designationPreset, const QString& operatingModePreset = {},
                const QueryText& conditions = {});
    /// Leaves one price alias unused (a line whose first priced article is p2).
    void skipPriceAlias() { ++m_priceJoin; }

    /// True when a variant price (not an accessory) was joined.
    bool b_LetLagerEmpty = false;

private:
    /// A variant table joined to the unit's article by its designation, with its price.
    void addPricedVariant(const QString& table, const QString& selectColumn, int32_t bezId,
                          bool programmedOnly = false);

    QString m_priceTerm;
    QString m_priceFrom;
    QString m_priceWhere;
    int m_priceJoin = 1;
    int m_housing = 1;
    int m_accessoryTable = 1;
    bool m_accessoryAdded = false;
};

} // namespace frimo
