/*
 * Describes the DX grid's columns to the shared GridColumnModel and writes the two captions that
 * depend on the search, temperature difference and price. The constructor hands the tables to the
 * base class; ColumnText sets both captions and returns the full list, and lineCaptions calls it
 * with the host's calculation mode.
 */
#include "selection/lkr/Cls_ViewAdapter.h"

#include "core/model/Cls_Definitions.h"

namespace {

constexpr int16_t L = GridColumnModel::kAlignLeft;
constexpr int16_t R = GridColumnModel::kAlignRight;
constexpr int16_t C = GridColumnModel::kAlignCentre;

// A row's position is its column number. Rows 2 and 9 have no caption here because ColumnText
// writes it. Inserting or moving a row also affects I_ColDiff, I_ColPreis, I_ColLast and
// kUnitFormats.
const ColumnSpec kLkdColumns[] = {
    {"        ", 1900, nullptr, 1387, "", 1200, L, true},
    {"", 3037, "   [#8#]", 1307, "", 750, R, true},
    {"", 0, nullptr, 1064, "###,##0.0", 900, R, true},
    {"", 3024, "    [#4#]", 1062, "###,##0.0", 650, R, true},
    {"", 3019, "    [#6#]", 3019, "###,##0", 800, R, true},
    {" ", 1914, "  [#3#]", 3021, "###,##0", 500, R, true},
    {"  ", 3014, "    [min-1]", 1065, "###,##0", 850, R, true},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, true},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, false},
    {"", 0, nullptr, 1399, "###,##0.00", 1100, R, true},
    {"  ", 1910, nullptr, 1063, "", 650, C, true},
};

/// Columns whose format follows the unit system, and their units.
constexpr UnitFormatColumn kUnitFormats[] = {{1, 8}, {3, 4}, {4, 6}, {5, 3}};
const char* const kHiddenPanels[] = {"MachVerdProfi"};
const char* const kShownPanels[] = {"MachBilder"};
const GridLayout kLayout{Cls_Definitions::I_DGridColIdLwa, Cls_Definitions::I_DGridColIdLpa, kUnitFormats,
                         kHiddenPanels, kShownPanels};

} // namespace

Cls_ViewAdapter::Cls_ViewAdapter() : GridColumnModel(kLkdColumns, kSlots, kColCount, kLayout) {}

QStringList Cls_ViewAdapter::ColumnText(int16_t i_CalcId, const QString& s_Waehrung) {
    // The column holds the difference in the unit system's difference unit (K, °F).
    QString diff;
    // In any mode other than these two `diff` stays empty, which clears the caption.
    if (i_CalcId == Cls_Definitions::I_Dt1)
        diff =
            QStringLiteral(" ") + text(1899) + QStringLiteral("\r\n") + unit(QStringLiteral("   DT1 [#12#]"));
    else if (i_CalcId == Cls_Definitions::I_Td)
        diff =
            QStringLiteral(" ") + text(1899) + QStringLiteral("\r\n") + unit(QStringLiteral("    TD [#12#]"));
    setCaption(I_ColDiff, diff);
    setCaption(I_ColPreis, priceCaption(s_Waehrung));
    return captions();
}

// Without a berechArt callback the DT1 caption is used. The returned list is not needed, as
// setCaption has already stored both texts.
void Cls_ViewAdapter::lineCaptions(const QString& s_Waehrung) {
    ColumnText(host.berechArt ? host.berechArt() : Cls_Definitions::I_Dt1, s_Waehrung);
}
