#pragma once
// The pump-circulation grid column model and keeper of the pump-circulation control items: the
// eleven defined columns of the result grid (of 69 fields, 70 slots), the sound column shown
// (LWA or LPA), the price caption set from the currency, and the series codes of the window's
// pickers; the formatting and the control items are the shared model's.

#include "selection/common/GridColumnModel.h"

class Cls_ViewAdapterPlk : public GridColumnModel {
public:
    static constexpr int kSlots = 70;
    static constexpr int kColCount = 69;
    static constexpr int16_t I_ColLwa = 8;
    static constexpr int16_t I_ColLpa = 9;
    static constexpr int16_t I_ColPreis = 10;

    Cls_ViewAdapterPlk();

    /// Sets the caption of the price column for the currency (the calculation mode changes no
    /// caption of this line), then a copy of all captions.
    QStringList ColumnText(int16_t i_CalcId, const QString& s_Waehrung);

protected:
    void lineCaptions(const QString& s_Waehrung) override { ColumnText(0, s_Waehrung); }
};
