#pragma once
// The properties of the search's brine at its mean temperature (page 11): name,
// concentration, reference temperature, specific heat, conductivity, kinematic viscosity,
// density, freezing and boiling temperature, read-only.

#include "options/DlgZu_Page.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DlgZu_ZusatzDatenSole : public DlgZu_Page, public ZusatzDatenSolePage {
    Q_OBJECT
public:
    static constexpr int kRows = 9;

    explicit DlgZu_ZusatzDatenSole(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override;
    void SpracheUmsetzen() { SpracheUmsetzen(0); }
    void SetZusatzValues(float Konz, double cp, double lambda, double ny, double rho, float te, float ts,
                         float t, const QString& sole, int16_t errorId) override;

    /// Row 0 brine, 1 concentration, 2 reference temperature, 3 cp, 4 conductivity,
    /// 5 viscosity, 6 density, 7 freezing, 8 boiling temperature.
    QLineEdit* field(int row) const { return m_fields.value(row); }
    QLabel* unitLabel(int row) const { return m_units.value(row); }

private:
    /// A temperature in °C shown in the current unit system.
    QString temperature(double celsius) const;

    QList<QLabel*> m_labels;
    QList<QLineEdit*> m_fields;
    QList<QLabel*> m_units;
    QPushButton* m_ok;
};
