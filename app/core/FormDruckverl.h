#pragma once
// FormDruckverl: the modal warning that the refrigerant pressure drop exceeds 0.5 bar, shown
// before the pump-circulation window opens a document. getCmdBtn tells whether to go on.

#include <QDialog>

class QLabel;
class QPushButton;

class FormDruckverl : public QDialog {
    Q_OBJECT
public:
    explicit FormDruckverl(QWidget* parent = nullptr);

    QLabel* LblHinweis = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CncBtn = nullptr;

    /// True after "Weiter"; false after "Abbrechen", the close box or Escape.
    bool getCmdBtn() const { return m_answer; }

protected:
    void reject() override;

private:
    bool m_answer = false;
};
