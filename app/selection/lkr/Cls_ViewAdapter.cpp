#include "selection/lkr/Cls_ViewAdapter.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include <QTableView>

namespace {

constexpr int16_t L = GridColumnModel::kAlignLeft;
constexpr int16_t R = GridColumnModel::kAlignRight;
constexpr int16_t C = GridColumnModel::kAlignCentre;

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

constexpr int16_t kUnitLength = 3;

/// Columns whose format follows the unit system, and their units.
constexpr struct {
    int col;
    int16_t unit;
} kUnitFormats[] = {{1, 8}, {3, 4}, {4, 6}, {5, 3}};

} // namespace

Cls_ViewAdapter::Cls_ViewAdapter() : GridColumnModel(kLkdColumns, kSlots, kColCount) {}

QStringList Cls_ViewAdapter::ColumnText(int16_t i_CalcId, const QString& s_Waehrung) {
    // The column holds the difference in the unit system's difference unit (K, °F).
    QString diff;
    if (i_CalcId == Cls_Definitions::I_Dt1)
        diff =
            QStringLiteral(" ") + text(1899) + QStringLiteral("\r\n") + unit(QStringLiteral("   DT1 [#12#]"));
    else if (i_CalcId == Cls_Definitions::I_Td)
        diff =
            QStringLiteral(" ") + text(1899) + QStringLiteral("\r\n") + unit(QStringLiteral("    TD [#12#]"));
    setCaption(I_ColDiff, diff);
    setCaption(I_ColPreis, QStringLiteral("    ") + text(1915) + QStringLiteral("\r\n") +
                               QStringLiteral(" ") + text(1036) + QStringLiteral(" [") + s_Waehrung +
                               QStringLiteral("]"));
    return captions();
}

void Cls_ViewAdapter::SetColLwaLpaVisibility(int16_t i_EnvIdLwaLpa) {
    if (i_EnvIdLwaLpa == Cls_Definitions::i_Lwa) {
        setVisible(Cls_Definitions::I_DGridColIdLwa, true);
        setVisible(Cls_Definitions::I_DGridColIdLpa, false);
    } else if (i_EnvIdLwaLpa == Cls_Definitions::i_Lpa) {
        setVisible(Cls_Definitions::I_DGridColIdLwa, false);
        setVisible(Cls_Definitions::I_DGridColIdLpa, true);
    }
}

QString Cls_ViewAdapter::lpaCaption(const QString& distance) const {
    return QStringLiteral("LPA [dB(A)]") + QStringLiteral("\r\n") + QStringLiteral("    in ") + distance +
           unit(QStringLiteral(" [#3#]"));
}

void Cls_ViewAdapter::formatGrid() {
    if (AppControler == nullptr) return;
    Cls_UserDataFilter& filter = AppControler->UserData();
    const int16_t mode = filter.ModLpaLwa();
    if (mode == Cls_Definitions::i_Lwa || mode == -1)
        SetColLwaLpaVisibility(Cls_Definitions::i_Lwa);
    else if (mode == Cls_Definitions::i_Lpa)
        SetColLwaLpaVisibility(Cls_Definitions::i_Lpa);

    const frimo::Separators seps{AppControler->s_SepDec.isEmpty() ? QStringLiteral(".")
                                                                  : AppControler->s_SepDec,
                                 AppControler->s_SepThou};
    // The filter keeps the distance in metres; the caption shows it in the unit it names.
    const bool standardUnits =
        AppControler->Envirement().getUnitSystemID() <= Cls_Units::getSYSTEM_STANDARD_ID();
    const auto distanceText = [&](double metres) {
        if (standardUnits) return frimo::formatGeneral(metres, seps);
        return frimo::formatNumber(AppControler->LoadUnitVal(metres, kUnitLength).toDouble(),
                                   AppControler->LoadUnitFormat(kUnitLength), seps);
    };
    QString distance = distanceText(filter.Schallentf());
    const int16_t auswahl = host.auswahlId ? host.auswahlId() : Cls_Definitions::I_SAuswahl;
    if (auswahl == Cls_Definitions::I_PAuswahl && mode == Cls_Definitions::i_Lpa) {
        const QVariant profi = filter.getGeraeteDaten(Cls_Definitions::I_GerEntfProfi);
        bool ok = false;
        const double d = profi.toDouble(&ok);
        distance = ok ? distanceText(d) : profi.toString();
    }
    setCaption(Cls_Definitions::I_DGridColIdLpa, lpaCaption(distance));
    setCaption(Cls_Definitions::I_DGridColIdLwa,
               QStringLiteral("     LWA ") + QStringLiteral("\r\n") + QStringLiteral("     [dB(A)]"));

    ColumnText(host.berechArt ? host.berechArt() : Cls_Definitions::I_Dt1,
               AppControler->GetEnvt().Waehrung());
    QStringList formats = ColumnFormat();
    for (const auto& u : kUnitFormats)
        formats[u.col] = AppControler->LoadUnitFormat(u.unit);

    if (host.grid != nullptr) applyToGrid(*host.grid, formats);
    if (host.window != nullptr) {
        for (QWidget* w : host.window->findChildren<QWidget*>()) {
            if (w->objectName().compare(QStringLiteral("MachVerdProfi"), Qt::CaseInsensitive) == 0)
                w->setVisible(false);
            if (w->objectName().compare(QStringLiteral("MachBilder"), Qt::CaseInsensitive) == 0)
                w->setVisible(true);
        }
    }
    if (host.afterFormat) host.afterFormat();
}

QStringList Cls_ViewAdapter::GetStringOfActiveButton() {
    QStringList codes = activeButtons ? activeButtons() : QStringList();
    // No active button at all: one empty code, as the pickers leave it.
    if (codes.isEmpty()) codes.append(QString());
    return codes;
}
