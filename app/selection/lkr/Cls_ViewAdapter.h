#pragma once
// The DX grid column model and keeper of the DX control items: the eleven defined columns of the
// DX result grid (of 39 fields, 40 slots) and the captions set from the calculation mode and the
// currency; the sound columns, the result formatting and the control items are the shared
// model's.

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

protected:
    void lineCaptions(const QString& s_Waehrung) override;
};
