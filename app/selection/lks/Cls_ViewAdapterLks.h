#pragma once
// The brine grid column model and keeper of the brine control items: the eleven defined columns
// of the brine result grid (of 70 fields, 71 slots), the sound column shown (LWA or LPA), the
// price caption set from the currency, and the series codes of the window's pickers.

#include "selection/common/GridColumnModel.h"

class Cls_ViewAdapterLks : public GridColumnModel {
public:
    static constexpr int kSlots = 71;
    static constexpr int kColCount = 70;
    static constexpr int16_t I_ColLwa = 8;
    static constexpr int16_t I_ColLpa = 9;
    static constexpr int16_t I_ColPreis = 10;

    Cls_ViewAdapterLks();

    /// Sets the caption of the price column for the currency, then a copy of all captions.
    QStringList ColumnText(const QString& s_Waehrung);

protected:
    void lineCaptions(const QString& s_Waehrung) override { ColumnText(s_Waehrung); }
};
