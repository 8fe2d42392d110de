#pragma once
// Frm_Version: the small modeless window with the catalogue's version text.

#include <QDialog>

class QLabel;

class Frm_Version : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Version(QWidget* parent = nullptr);

    QLabel* Lbl_Vers = nullptr;
};
