#pragma once
// The further rating results of the unit chosen in the result grid of the brine, pump-
// circulation or dry-cooler window (page 2): nineteen read-only rows with the unit's type
// designation; the internal role sees seven rows more.

#include "options/DlgZu_Page.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

class DlgZu_ZusatzDaten : public DlgZu_Page, public ZusatzDatenPage {
    Q_OBJECT
public:
    static constexpr int kRows = 19;
    /// Row of the flow regime.
    static constexpr int kRowEquat = 9;

    explicit DlgZu_ZusatzDaten(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override { SpracheUmsetzen(language, -1); }
    /// The labels; for the pump-circulation view the velocity and flow rows name the
    /// refrigerant.
    void SpracheUmsetzen(int16_t language, int16_t viewId);
    void SetZusatzValues(const QVector<QVariant>& values, const QString& typ) override;
    /// Shows the internal rows for the internal role only and places the OK button.
    void SetRollValues();
    /// The flow-regime text of a code: 0 laminar, 1 or 2 turbulent, else empty.
    QString GetEquatText(const QVariant& code) const;

    QLineEdit* field(int row) const { return m_fields.value(row); }
    QLabel* label(int row) const { return m_labels.value(row); }
    QLabel* unitLabel(int row) const { return m_units.value(row); }
    QLabel* typeLabel() const { return m_typ; }
    QPushButton* okButton() const { return m_ok; }

private:
    QLabel* m_head;
    QLabel* m_typ;
    QList<QLabel*> m_labels;
    QList<QLineEdit*> m_fields;
    QList<QLabel*> m_units;
    QPushButton* m_ok;
};
