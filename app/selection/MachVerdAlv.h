#pragma once
// Series picker of the condenser window: CQV, CQH, YQV, YQH, CCQV. CCQV goes into the filter
// in its ammonia form when circuit 1 runs on refrigerant 717.

#include "selection/SeriesPicker.h"

class MachVerdAlv : public SeriesPicker {
    Q_OBJECT
public:
    explicit MachVerdAlv(QWidget* parent);
    /// True when YQV or YQH is active.
    bool isButtonYQAktiv() const { return isActive(2) || isActive(3); }

protected:
    QString filterCode(int button, const Cls_UserDataFilter& filter) const override;
    void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const override;
    QString plainCode(const QString& code) override;
    bool mirrorsProgrammaticChanges() const override { return true; }
    bool startsByCaller(int button) const override { return button == 0 || button == 1 || button == 4; }
    bool handsOverWithoutCodes() const override { return false; }
};
