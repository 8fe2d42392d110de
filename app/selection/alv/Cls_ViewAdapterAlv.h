#pragma once
// The condenser grid column model and keeper of the condenser control items: the nine defined
// columns of the result grid (of 40 fields, 41 slots) with captions built from the duty (the
// capacity at the condensing temperature, the temperature at the capacity, the price with its
// currency, the sound column by sound mode) and the layout of several circuits (no temperature
// column, a wider fan-count column); the formatting and the control items are the shared model's.

#include "selection/common/GridColumnModel.h"

class Cls_ViewAdapterAlv : public GridColumnModel {
public:
    static constexpr int kSlots = 41;
    static constexpr int kColCount = 40;
    static constexpr int16_t I_ColLeistung = 1;
    static constexpr int16_t I_ColTemp = 2;
    static constexpr int16_t I_ColMotoren = 3;
    static constexpr int16_t I_ColLwa = 5;
    static constexpr int16_t I_ColLpa = 6;
    static constexpr int16_t I_ColPreis = 7;
    static constexpr int16_t I_ColLager = 8;
    /// What the fan-count column gains when the temperature column goes (several circuits).
    static constexpr int16_t I_ExtraWidth = 800;

    Cls_ViewAdapterAlv();

    /// The column table with the fixed captions (gridsettingsAlv).
    void gridsettings() override;
    /// The price caption for the currency and the one-circuit capacity and the temperature
    /// captions from the duty; then a copy of all captions.
    QStringList ColumnText(int16_t i_CalcId, const QString& s_Waehrung);
    /// The line's column count is its field count, fixed.
    void setColCount(int16_t count) override { (void)count; }

protected:
    /// ColumnText, the LPA caption at the sound distance, and the layout by circuit count.
    void lineCaptions(const QString& s_Waehrung) override;
};
