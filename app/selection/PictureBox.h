#pragma once
// A picture box of the building blocks: shows a picture (stretched to the box) or, without a
// picture, a caption drawn as a button; reports a click while it is shown and enabled.

#include <QLabel>

class PictureBox : public QLabel {
    Q_OBJECT
public:
    enum class Look { Picture, ActiveButton, PassiveButton };

    explicit PictureBox(QWidget* parent, const QString& name, Look look = Look::Picture);

    /// Loads a picture of the program folder; a missing one leaves the box empty.
    void setPicture(const QString& windowsPath);
    void clearPicture();
    bool hasPicture() const { return m_hasPicture; }
    /// A single-line border around the picture (the chosen look of the cooler-type tiles).
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    /// The click of the user: only while shown and enabled, as with the mouse.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyStyle();

    Look m_look;
    bool m_border = false;
    bool m_hasPicture = false;
};
