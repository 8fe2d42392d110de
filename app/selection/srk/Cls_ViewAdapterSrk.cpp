#include "selection/srk/Cls_ViewAdapterSrk.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {

constexpr int16_t L = GridColumnModel::kAlignLeft;
constexpr int16_t R = GridColumnModel::kAlignRight;
constexpr int16_t C = GridColumnModel::kAlignCentre;

// Captions are three lines each: gridsettings writes them.
const ColumnSpec kSrkColumns[] = {
    {"", 0, nullptr, 1387, "", 1360, L, true},           {"", 0, nullptr, 1333, "###,##0", 750, R, true},
    {"", 0, nullptr, 1067, "###,##0.00", 850, R, true},  {"", 0, nullptr, 1066, "###,##0.00", 700, R, true},
    {"", 0, nullptr, 3019, "###,##0", 900, R, true},     {"", 0, nullptr, 1389, "###,##0", 900, C, true},
    {"", 0, nullptr, 3032, "###,##0", 800, L, true},     {"", 0, nullptr, 1914, "###,##0", 500, R, false},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, true},    {"", 0, nullptr, 1011, "###,##0", 1000, R, false},
    {"", 0, nullptr, 1399, "###,##0.00", 1100, R, true},
};

/// Columns whose format follows the unit system, and their units.
constexpr UnitFormatColumn kUnitFormats[] = {{2, 8}, {4, 6}};
constexpr int16_t kUnitAirVolume = 6;
constexpr int16_t kUnitLength = 3;
const char* const kHiddenPanels[] = {"MachVerdProfi"};
const char* const kShownPanels[] = {"MachBilder", "MachineZusatz"};
const GridLayout kLayout{Cls_ViewAdapterSrk::I_ColLwa, Cls_ViewAdapterSrk::I_ColLpa, kUnitFormats,
                         kHiddenPanels, kShownPanels};

const QString kBr = QStringLiteral("\r\n");

} // namespace

Cls_ViewAdapterSrk::Cls_ViewAdapterSrk() : GridColumnModel(kSrkColumns, kSlots, kColCount, kLayout) {}

void Cls_ViewAdapterSrk::gridsettings() {
    GridColumnModel::gridsettings();
    const QString b = QStringLiteral(" ");
    setCaption(0, QStringLiteral("        ") + text(1900));
    setCaption(1, b + text(1322) + kBr + kBr + QStringLiteral("      ") + text(1916));
    setCaption(2, QStringLiteral("  ") + text(3037) + kBr + kBr + unit(QStringLiteral(" QR [#8#]")));
    const QString split = compoundSplit();
    setCaption(3, b + text(1463) + split + kBr + b + text(1464) + kBr + text(1917) + text(1454));
    setCaption(4, b + text(1523) + split + kBr + b + text(1465) + kBr + unit(QStringLiteral("    [#6#]")));
    setCaption(5, b + text(1466) + split + kBr + b + text(1601) + kBr + b);
    setCaption(6, b + text(2120) + kBr + b + text(2121) + kBr + b);
    // Hidden in this line, but screen readers read its head: it names the throw it holds.
    setCaption(7, b + text(1914) + kBr + unit(QStringLiteral("  [#3#]")));
    if (AppControler != nullptr) setFormat(4, AppControler->LoadUnitFormat(kUnitAirVolume));
}

QStringList Cls_ViewAdapterSrk::ColumnText(int16_t /*i_CalcId*/, const QString& s_Waehrung) {
    return priceColumnText(I_ColLast, s_Waehrung);
}

QString Cls_ViewAdapterSrk::lpaCaptionSrk(const QString& distance) const {
    const QString b = QStringLiteral(" ");
    return b + text(1011) + kBr + b + text(1467) +
           QString(std::max<int>(0, 4 - distance.size()), QLatin1Char(' ')) + distance +
           unit(QStringLiteral(" [#3#]")) + kBr + b + text(1908);
}

void Cls_ViewAdapterSrk::lineCaptions(const QString& s_Waehrung) {
    ColumnText(0, s_Waehrung);
    if (AppControler == nullptr) return;
    Cls_UserDataFilter& filter = AppControler->UserData();
    if (filter.ModLpaLwa() != Cls_Definitions::i_Lpa) return;
    // The distance of the sound pressure is the one of the advanced selection's device data.
    const QVariant metres = filter.getGeraeteDaten(Cls_Definitions::I_GerEntfProfi);
    const double shown = AppControler->LoadUnitVal(metres.toDouble(), kUnitLength).toDouble();
    const frimo::Separators seps{AppControler->s_SepDec.isEmpty() ? QStringLiteral(".")
                                                                  : AppControler->s_SepDec,
                                 AppControler->s_SepThou};
    setCaption(I_ColLpa, lpaCaptionSrk(frimo::formatNumber(shown, QStringLiteral("0"), seps)));
}
