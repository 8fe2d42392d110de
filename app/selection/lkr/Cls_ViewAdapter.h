#pragma once
// The DX grid column model and keeper of the DX control items: the eleven defined columns of the
// DX result grid (of 39 fields, 40 slots), the sound column shown (LWA or LPA), the captions set
// from the calculation mode, the currency and the sound distance, and the series codes of the
// window's pickers.

#include "selection/common/GridColumnModel.h"

class Cls_ViewAdapter : public GridColumnModel {
public:
    static constexpr int kSlots = 40;
    static constexpr int kColCount = 39;
    static constexpr int16_t I_ColDiff = 2;
    static constexpr int16_t I_ColPreis = 9;
    static constexpr int16_t I_ColLast = 10;

    Cls_ViewAdapter();

    /// Captions of the temperature-difference and price columns for the calculation mode and
    /// currency, then a copy of all captions.
    QStringList ColumnText(int16_t i_CalcId, const QString& s_Waehrung);
    /// i_Lwa shows the LWA column and hides LPA; i_Lpa the reverse; other values change nothing.
    void SetColLwaLpaVisibility(int16_t i_EnvIdLwaLpa);
    /// Sound column, LWA and LPA captions from the user filter, then the table applied to the
    /// host's grid with the unit formats of columns 1, 3, 4, 5.
    void formatGrid() override;
    /// The codes of the active buttons of the window's two series pickers.
    QStringList GetStringOfActiveButton() override;
    /// The pickers whose codes GetStringOfActiveButton reads; set by the window.
    std::function<QStringList()> activeButtons;

    /// The LPA caption for a distance text (what formatGrid writes into column 8).
    QString lpaCaption(const QString& distance) const;
};
