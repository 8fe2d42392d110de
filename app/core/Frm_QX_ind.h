#pragma once
// Frm_QX_ind: a notice with a "do not show again" check box. The controller keeps one for the
// cheaper fan variant of the QX industrial series; the condenser window keeps its own for the
// feet of the YQ series (caller id 1). OK only hides it, so the box keeps its state. The notice
// wraps at the dialog's width; the dialog is as high as its texts need.

#include <QDialog>

#include <cstdint>

class Cls_Controler;
class QCheckBox;
class QLabel;
class QPushButton;

class Frm_QX_ind : public QDialog {
    Q_OBJECT
public:
    explicit Frm_QX_ind(QWidget* parent = nullptr);

    Cls_Controler* AppControler = nullptr;
    QLabel* Lbl1 = nullptr;
    QCheckBox* ChkBox1 = nullptr;
    QLabel* Lbl2 = nullptr;
    QPushButton* Cmd_OK = nullptr;

    /// True while the check box is ticked.
    bool DialogNichtMehrAnzeigen() const;
    /// 1: the condenser window's notice.
    void Caller(int32_t callerId) { m_callerId = callerId; }
    int32_t callerId() const { return m_callerId; }
    void SetMeldung(const QString& text);
    void SetCheckBoxText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
    /// The notice wraps within the dialog's width and the check box row with OK goes below
    /// it; the dialog grows to hold both, so no language's text is cut at the edge.
    void fitTexts();

    bool m_fitting = false;

    int32_t m_callerId = 0;
};
