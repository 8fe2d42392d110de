#pragma once
// The title bar naming the selection mode; a click on it goes back to the input of the mode.

#include "core/OptionPanel.h"

#include <QWidget>

class QLabel;

class MachAuswahl : public QWidget, public OptionPanel {
    Q_OBJECT
public:
    explicit MachAuswahl(QWidget* parent);

    /// Standard (text 1032) or profi (1033) title; other modes keep the title.
    void LableBezeichnung(int16_t mode);
    void SpracheUmsetzen(int16_t language) override;
    QLabel* title() const { return m_title; }
    /// The user's click on the title and the mouse over it.
    void titleClicked();
    void titleHovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(int16_t id) const;
    QLabel* m_title = nullptr;
};
