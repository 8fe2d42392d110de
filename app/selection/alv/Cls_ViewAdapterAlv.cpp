/*
 * Builds the captions, visibility and widths of the condenser result grid on top of the shared
 * column model. The table below gives the starting state, gridsettings adds the fixed captions,
 * and ColumnText writes those that carry the duty or the currency. lineCaptions calls ColumnText
 * first and then adapts the layout to the number of circuits. That order matters, because the
 * capacity caption for several circuits replaces the one ColumnText has just set. Values and
 * captions go through the controller's unit conversion, so figure and unit label match.
 */
#include "selection/alv/Cls_ViewAdapterAlv.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

namespace {

constexpr int16_t L = GridColumnModel::kAlignLeft;
constexpr int16_t R = GridColumnModel::kAlignRight;
constexpr int16_t C = GridColumnModel::kAlignCentre;

// The captions built from the duty are set by ColumnText and lineCaptions.
const ColumnSpec kAlvColumns[] = {
    {"        ", 1900, nullptr, 1387, "", 1360, L, true}, {"", 0, nullptr, 1606, "###,##0.00", 1300, R, true},
    {"", 0, nullptr, 1604, "###,##0.0", 1300, R, true},   {"", 0, nullptr, 1389, "###,##0", 800, C, true},
    {"", 0, nullptr, 3032, "###,##0", 800, L, true},      {"", 0, nullptr, 1011, "###,##0", 1000, R, true},
    {"", 0, nullptr, 1011, "###,##0", 1000, R, false},    {"", 0, nullptr, 1399, "###,##0.00", 1200, R, true},
    {" ", 1910, nullptr, 1063, "", 570, C, true},
};

// These ids choose the conversion in LoadUnitVal and also appear as #1#, #3# and #8# in the
// captions below. A value converted with one id must carry the placeholder of the same id.
constexpr int16_t kUnitTemperature = 1;
constexpr int16_t kUnitLength = 3;
constexpr int16_t kUnitCapacity = 8;
constexpr UnitFormatColumn kUnitFormats[] = {{Cls_ViewAdapterAlv::I_ColLeistung, kUnitCapacity},
                                             {Cls_ViewAdapterAlv::I_ColTemp, kUnitTemperature}};
const char* const kHiddenPanels[] = {"MachVerdProfi"};
const char* const kShownPanels[] = {"MachBilder"};
const GridLayout kLayout{Cls_ViewAdapterAlv::I_ColLwa, Cls_ViewAdapterAlv::I_ColLpa, kUnitFormats,
                         kHiddenPanels, kShownPanels};

const QString kBr = QStringLiteral("\r\n");

/// `text` after as many blanks as it takes `width` characters.
QString padLeft(const QString& text, int width) {
    // Padding \"10\" to 4 characters gives two blanks and the figure. A text already longer than
    // the width comes back whole, as the maximum with 0 keeps the blank count from going negative.
    return QString(std::max<int>(0, width - static_cast<int>(text.size())), QLatin1Char(' ')) + text;
}

} // namespace

Cls_ViewAdapterAlv::Cls_ViewAdapterAlv() : GridColumnModel(kAlvColumns, kSlots, kColCount, kLayout) {}

void Cls_ViewAdapterAlv::gridsettings() {
    // The base goes first so that the captions it sets up cannot replace the two written below.
    GridColumnModel::gridsettings();
    const QString b = QStringLiteral(" ");
    // The two texts are joined by a hyphen when there is a compound split and by a blank when
    // there is none.
    setCaption(I_ColMotoren, text(1466) +
                                 (compoundSplit().isEmpty() ? QStringLiteral(" ") : QStringLiteral("-")) +
                                 text(1601));
    setCaption(4, b + text(2120) + kBr + b + text(2121) + kBr + b);
}

QStringList Cls_ViewAdapterAlv::ColumnText(int16_t /*i_CalcId*/, const QString& s_Waehrung) {
    priceColumnText(I_ColPreis, s_Waehrung);
    // Without a controller there is neither a duty nor a unit conversion, so only the price
    // caption is renewed and the others keep their text.
    if (AppControler == nullptr) return captions();
    const Cls_UserDataFilter& f = AppControler->UserData();
    const QString b = QStringLiteral(" ");
    const double tc = AppControler->LoadUnitVal(f.VerdampfTemp, kUnitTemperature).toDouble();
    const double qc = AppControler->LoadUnitVal(f.Kaelteleistung, kUnitCapacity).toDouble();
    // The conversion can come back without a value; the caption then shows the equals sign
    // followed by the unit alone.
    const auto tc16 = frimo::toInt16(tc);
    const QString tcText = tc16 ? QString::number(*tc16) : QString();
    setCaption(I_ColLeistung, b + text(3037) + b + kBr + b + text(1612) + QStringLiteral(" = ") + tcText +
                                  unit(QStringLiteral(" #1#")) + kBr + b + unit(text(1607)));
    // The capacity takes 32 bits where the temperature takes 16, since a capacity above 32767
    // would not fit the smaller type.
    const auto qc32 = frimo::toInt32(qc);
    // "at Qc = 50 kW" spaced as "at tc = 45 °C" beside it, the figure with its unit in every unit
    // system.
    setCaption(I_ColTemp, b + text(1604) + b + kBr + text(1611) + QStringLiteral(" = ") +
                              (qc32 ? QString::number(*qc32) : QString()) + unit(QStringLiteral(" #8#")) +
                              kBr + b + unit(text(1609)));
    return captions();
}

void Cls_ViewAdapterAlv::lineCaptions(const QString& s_Waehrung) {
    if (AppControler == nullptr) {
        priceColumnText(I_ColPreis, s_Waehrung);
        return;
    }
    Cls_UserDataFilter& f = AppControler->UserData();
    const QString b = QStringLiteral(" ");
    // Only the sound pressure mode has a distance in its caption, so in other modes the caption of
    // that column is left as it is.
    if (f.ModLpaLwa() == Cls_Definitions::i_Lpa) {
        // The sound distance of the device data, in the unit system's length.
        const QVariant metres = f.getGeraeteDaten(Cls_Definitions::I_GerEntfProfi);
        const double shown = AppControler->LoadUnitVal(metres.toDouble(), kUnitLength).toDouble();
        const frimo::Separators seps{AppControler->s_SepDec.isEmpty() ? QStringLiteral(".")
                                                                      : AppControler->s_SepDec,
                                     AppControler->s_SepThou};
        // The distance is shown as a whole number and padded to four characters, so 5 and 10 end
        // at the same place in the caption.
        const QString distance = frimo::formatNumber(shown, QStringLiteral("0"), seps);
        setCaption(I_ColLpa, b + text(1011) + kBr + b + text(1467) + padLeft(distance, 4) +
                                 unit(QStringLiteral(" [#3#] ")) + kBr + b + text(1908));
    }
    ColumnText(0, s_Waehrung);
    if (f.KreislaufAnz < 2) {
        // Both the visibility and the width are set again here because the same model may have
        // served several circuits before, which hides the temperature column and widens this one.
        setVisible(I_ColTemp, true);
        setWidth(I_ColMotoren, I_ExtraWidth);
        setCaption(I_ColMotoren, b + text(1466) + compoundSplit().trimmed() + kBr + b + text(1601));
        return;
    }
    const QString pad(4, QLatin1Char(' '));
    setCaption(I_ColLeistung, pad + text(3037) + b + kBr + pad + unit(text(1607)));
    setVisible(I_ColTemp, false);
    // The fan-count column takes over the room of the hidden one: a temperature width of 1300
    // gives 1300 + 800 = 2100. This relies on the hidden column keeping its entry in ColumnWidth.
    setWidth(I_ColMotoren, static_cast<int16_t>(ColumnWidth()[I_ColTemp] + I_ExtraWidth));
    const QString thirteen(13, QLatin1Char(' '));
    setCaption(I_ColMotoren, thirteen + text(1466) + compoundSplit() + kBr + thirteen + text(1601) + kBr + b);
}
