#pragma once
// Additional computed values of the chosen result row (brine, pump-circulation and dry-cooler
// windows): TL2, Phi2, DTM or flow regime, FG, velocity and volume flow. Display only.

#include "core/OptionPanel.h"

#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

class MachineZusatz : public QWidget, public OptionPanel {
    Q_OBJECT
public:
    explicit MachineZusatz(QWidget* parent);

    void SpracheUmsetzen(int16_t language) override;
    void UserControl_AddLabelBez(const QString& title);
    void SetZusatzValues(float tl2, float phi2, double fg, float velocity, double flowRegime,
                         double volumeFlow);
    void SetZusatzValuesPlk(float tl2, float phi2, double fg, float velocity, double dtm, double volumeFlow);
    void SetZusatzValSrk(float tl2, float velocity, double dtm, double volumeFlow);
    void setLks1();
    /// Shows the values of one result row, read by field name through `value`, as the
    /// window's line shows them (brine, pump circulation or dry cooler); a row without a type
    /// designation (the blank row) changes nothing.
    void showRow(const std::function<QVariant(const char*)>& value);

    /// Row r (0 TL2, 1 Phi2, 2 DTM, 3 FG, 4 ws, 5 Vs): quantity label, text box, unit label.
    QLabel* quantityLabel(int row) const { return m_quantity[row]; }
    QLineEdit* valueBox(int row) const { return m_value[row]; }
    QLabel* unitLabel(int row) const { return m_unit[row]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Every quantity caption shows whole (a smaller font where its language needs one).
    void fitQuantities();
    QString unitFormatted(double value, int16_t unitId) const;
    QString patternFormatted(double value, const QString& pattern) const;
    void dryCoolerLayout();

    QLabel* m_title = nullptr;
    QLabel* m_quantity[6] = {};
    QLineEdit* m_value[6] = {};
    QLabel* m_unit[6] = {};
};
