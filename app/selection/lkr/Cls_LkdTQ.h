#pragma once
// The capacity buffer of one DX result row: the catalogue capacity points over DT1 or TD and the
// capacity correction factors, handed to the row as arrays (a missing value stays empty).

#include <QVariant>
#include <QVariantList>

class Cls_LkdTQ {
public:
    static constexpr int kPoints = 18;
    static constexpr int kCorrections = 5;

    /// Stores the points in order; a null value becomes empty. Fewer than 18 values are
    /// completed with empty ones.
    void Set_DF(const QVariantList& points);
    /// Stores positions 0 to 4 of the correction array; a null element becomes empty.
    void Set_DfQKorr(const QVariantList& corrections);
    /// Copies of the stored arrays (empty lists before the first store).
    QVariantList DF() const { return m_points; }
    QVariantList DfQKorr() const { return m_corrections; }

private:
    QVariantList m_points;
    QVariantList m_corrections;
};
