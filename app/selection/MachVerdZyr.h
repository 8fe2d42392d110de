#pragma once
// Series picker of the Zyr air coolers: QZ, JZ, JYka, VQ, JYnu. Works as one choice with the
// Perlane picker of the same window.

#include "selection/SeriesPicker.h"

class MachVerdZyr : public SeriesPicker {
    Q_OBJECT
public:
    explicit MachVerdZyr(QWidget* parent);

    void GetStringOfActiveButton(QStringList& codes, int16_t& last) const override;
    bool IsButtonNotVqActiv() const override;
    bool IsButtonVqActiv() const { return isActive(3); }
    bool IsButtonQzActiv() const { return isActive(0); }
    void SettingsLks() override;
    void SettingsPlk() override;
    /// The cooler-type page's names of the preview members.
    void loadpic_zyr(int16_t tile) { loadPictGes(tile); }

protected:
    QString partnerName() const override { return QStringLiteral("MachVerdPerlaneN"); }
    bool leadsCodeList() const override { return false; }
    bool previewBeforeRule() const override { return true; }
    void writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const override;
    QVector<QPair<int, QString>> typeOrder() const override;
    QString plainCode(const QString& code) override;
    bool restrictedUnderR744(int button) const override { return button == 1 || button == 2 || button == 3; }
};
