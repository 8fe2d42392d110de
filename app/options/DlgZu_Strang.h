#pragma once
// The circuit count X of the chosen result row of the brine, pump-circulation and dry-cooler
// windows (page 8): the current X, and a list of the possible ones to choose the new X from.

#include "options/DlgZu_Page.h"

#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DlgZu_Strang : public DlgZu_Page {
    Q_OBJECT
public:
    explicit DlgZu_Strang(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override;
    /// Fills the list with the possible X, `current` chosen (the first entry when it is not
    /// among them); the field shows `current`. An empty list leaves only the field.
    void setPosibleX(int16_t current, const QVector<int16_t>& possible);
    /// The field shows X, which becomes the old X the labels compare with.
    void SetStrangzahlDefault(int16_t current);

    /// OK: the served window re-rates its row with the X in the field.
    void Weiter();
    void Abbrechen();

private:
    void selectionRule();

    QLabel* m_lblStrangzahl;
    QLineEdit* m_tfStrangzahl;
    QLabel* m_lblStrangZNeu;
    QComboBox* m_comboStrangzahl;
    QPushButton* m_btnAbbrechen;
    QPushButton* m_btnWeiter;
    int16_t i_StrangZ_Alt = 0;
};
