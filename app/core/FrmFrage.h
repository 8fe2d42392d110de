#pragma once
// FrmFrage: a modal question with "Weiter" and "Abbrechen". The caller sets AppControler and
// the question (lblText), shows it modally and reads getAntwort afterwards.

#include <QDialog>

class Cls_Controler;
class QLabel;
class QPushButton;

class FrmFrage : public QDialog {
    Q_OBJECT
public:
    explicit FrmFrage(QWidget* parent = nullptr);

    /// Must be set before the window shows: its texts come through it.
    Cls_Controler* AppControler = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_abbrechen = nullptr;

    /// True after "Weiter"; false after "Abbrechen", the close box or Escape.
    bool getAntwort() const { return m_antwort; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_antwort = false;
};
