#pragma once
// Frm_Version: the small modeless window with the catalogue's version text.

#include <QDialog>

class QLabel;

class Frm_Version : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Version(QWidget* parent = nullptr);

    /// Shows `text` whole: the label and the window grow with a version name longer than the
    /// design's width, never shrink below it.
    void setVersionText(const QString& text);

    QLabel* Lbl_Vers = nullptr;
};
