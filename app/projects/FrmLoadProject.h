#pragma once
// FrmLoadProject: lists the stored projects (offer number, name, customer) and opens the one
// the user picks.

#include <QDialog>

class Cls_ProjectControler;
class QLabel;
class QPushButton;
class QTableView;
class RecordSetModel;

class FrmLoadProject : public QDialog {
    Q_OBJECT
public:
    explicit FrmLoadProject(Cls_ProjectControler& controler, QWidget* parent = nullptr);

    Cls_ProjectControler* ProjectControler = nullptr;

    QTableView* dgrProjekt = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnBreak = nullptr;
    RecordSetModel* model() const { return m_model; }

private:
    void open();

    RecordSetModel* m_model = nullptr;
};
