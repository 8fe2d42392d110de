/*
 * Brings the capacity points to 18 places and the corrections to 5: surplus values are dropped,
 * and missing or null ones become empty without shifting the others.
 */
#include "selection/lkr/Cls_LkdTQ.h"

namespace {

QVariantList fixed(const QVariantList& values, int size) {
    QVariantList out;
    out.reserve(size);
    for (int i = 0; i < size; ++i)
        out.append(i < values.size() && values[i].isValid() && !values[i].isNull() ? values[i] : QVariant());
    return out;
}

} // namespace

void Cls_LkdTQ::Set_DF(const QVariantList& points) {
    m_points = fixed(points, kPoints);
}

void Cls_LkdTQ::Set_DfQKorr(const QVariantList& corrections) {
    m_corrections = fixed(corrections, kCorrections);
}
