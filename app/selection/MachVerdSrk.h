#pragma once
// Series picker of the dry-cooler window: GQV, GQH, CGQV.

#include "selection/SeriesPicker.h"

class MachVerdSrk : public SeriesPicker {
    Q_OBJECT
public:
    explicit MachVerdSrk(QWidget* parent);

protected:
    void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const override;
};
