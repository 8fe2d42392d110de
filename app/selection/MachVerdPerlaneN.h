#pragma once
// Series picker of the Perlane air coolers: QX, JX, WJ, JQ, QXI, QJ (shown as ZJ) and UXU,
// which stays hidden unless it is chosen from outside. Works as one choice with the Zyr picker.

#include "selection/SeriesPicker.h"

class MachVerdPerlaneN : public SeriesPicker {
    Q_OBJECT
public:
    explicit MachVerdPerlaneN(QWidget* parent);

    bool IsQXIactive() const { return isActive(4); }
    void SettingsLks() override;
    void SettingsPlk() override;

protected:
    QString partnerName() const override { return QStringLiteral("MachVerdZyr"); }
    void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const override;
    QString listCode(int button) const override;
    QVector<QPair<int, QString>> typeOrder() const override;
    QString plainCode(const QString& code) override;
    QString passiveCode(const QString& code) const override;
    bool keepsHiddenWhenAllOff(int button) const override { return button == 6; }
    bool restrictedUnderR744(int button) const override { return button != 0 && button != 3; }
    void afterR744Restriction() override { switchOn(0); }
};
