#include "selection/lks/Cls_ViewAdapterLks.h"

namespace {

constexpr int16_t L = GridColumnModel::kAlignLeft;
constexpr int16_t R = GridColumnModel::kAlignRight;

const ColumnSpec kLksColumns[] = {
    {"", 1900, nullptr, 1387, "", 1230, L, true, "        "},
    {"", 1916, nullptr, 1333, "###,##0", 500, R, true, "   "},
    {"", 3037, "    [#8#]", 1307, "###,##0.00", 850, R, true, "  "},
    {"", 1917, "      ", 1066, "###,##0.00", 900, R, true, "      ", 1454},
    {"", 3024, "    [#4#]", 1062, "###,##0.0", 650, R, true},
    {"", 3019, "    [#6#]", 3019, "###,##0", 800, R, true},
    {"", 1914, "  [#3#]", 3021, "###,##0", 500, R, true, " "},
    {"", 3014, "   [min-1]", 1065, "###,##0", 850, R, true, "  "},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, true},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, false},
    {"", 0, nullptr, 1399, "###,##0.00", 1100, R, true},
};

/// Columns whose format follows the unit system, and their units.
constexpr UnitFormatColumn kUnitFormats[] = {{2, 8}, {4, 4}, {5, 6}, {6, 3}};
const char* const kHiddenPanels[] = {"MachVerdprofi"};
const char* const kShownPanels[] = {"MachBilder", "MachineZusatz"};
const GridLayout kLayout{Cls_ViewAdapterLks::I_ColLwa, Cls_ViewAdapterLks::I_ColLpa, kUnitFormats,
                         kHiddenPanels, kShownPanels};

} // namespace

Cls_ViewAdapterLks::Cls_ViewAdapterLks() : GridColumnModel(kLksColumns, kSlots, kColCount, kLayout) {}

QStringList Cls_ViewAdapterLks::ColumnText(const QString& s_Waehrung) {
    return priceColumnText(I_ColPreis, s_Waehrung);
}
