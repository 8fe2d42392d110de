#pragma once
// The dry-cooler grid column model and keeper of the dry-cooler control items: the eleven defined
// columns of the result grid (of 65 fields, 66 slots) with their three-line captions, the sound
// column shown (LWA, or LPA at the advanced selection's distance), the price caption set from the
// currency, and the series codes of the window's picker; the formatting and the control items are
// the shared model's.

#include "selection/common/GridColumnModel.h"

class Cls_ViewAdapterSrk : public GridColumnModel {
public:
    static constexpr int kSlots = 66;
    static constexpr int kColCount = 65;
    static constexpr int16_t I_ColLwa = 8;
    static constexpr int16_t I_ColLpa = 9;
    static constexpr int16_t I_ColLast = 10;

    Cls_ViewAdapterSrk();

    /// The column table, with the captions of columns 0 to 7 and the unit format of the air
    /// volume column.
    void gridsettings() override;
    /// Sets the caption of the price column for the currency (the calculation mode changes no
    /// caption of this line), then a copy of all captions.
    QStringList ColumnText(int16_t i_CalcId, const QString& s_Waehrung);
    /// The sound-pressure caption for a distance text: blanks in front of a text shorter than
    /// four characters.
    QString lpaCaptionSrk(const QString& distance) const;

protected:
    /// The price caption and, in sound-pressure mode, the LPA caption at the distance of the
    /// advanced selection's device data.
    void lineCaptions(const QString& s_Waehrung) override;
    /// A text that is no control item counts as designation 1.
    int16_t missingBezId() const override { return 1; }
};
