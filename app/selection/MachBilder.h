#pragma once
// The dimension drawing of the chosen result row with its height, width and depth.

#include "core/OptionPanel.h"

#include <QWidget>

class PictureBox;
class QLabel;

class MachBilder : public QWidget, public OptionPanel {
    Q_OBJECT
public:
    explicit MachBilder(QWidget* parent);

    void SpracheUmsetzen(int16_t language) override;
    QList<QWidget*> getCollUnitLblTxt() override;
    /// Shows the dimensions; a drawing name loads "\Bilder\Schema\" + name (an empty name or
    /// a missing file keeps the drawing shown).
    void SetPicAbm(const QString& drawing, double height, double width, double depth);
    PictureBox* drawing() const { return m_drawing; }
    QLabel* value(int which) const { return m_values[which]; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PictureBox* m_drawing = nullptr;
    QLabel* m_values[3] = {};
    QLabel* m_units[3] = {};
};
