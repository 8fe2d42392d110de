#include "core/Frm_QX_ind.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

Frm_QX_ind::Frm_QX_ind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_QX_ind"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Lbl1 = new QLabel(this);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    ChkBox1 = new QCheckBox(this);
    ChkBox1->setObjectName(QStringLiteral("ChkBox1"));
    Lbl2 = new QLabel(this);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    Lbl2->installEventFilter(this);
    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    frimo::setGeometryTwips(Lbl1, 120, 120, 6735, 255);
    frimo::setGeometryTwips(ChkBox1, 120, 600, 255, 255);
    frimo::setGeometryTwips(Lbl2, 480, 600, 4335, 255);
    frimo::setGeometryTwips(Cmd_OK, 5160, 480, 1215, 375);
    resize(frimo::twipsToPixelsX(6975, this), frimo::twipsToPixelsY(1125, this));
    connect(Cmd_OK, &QPushButton::clicked, this, &Frm_QX_ind::okClicked);
}

bool Frm_QX_ind::DialogNichtMehrAnzeigen() const {
    return ChkBox1->checkState() != Qt::Unchecked;
}

void Frm_QX_ind::SetMeldung(const QString& text) {
    Lbl1->setText(text);
}

void Frm_QX_ind::SetCheckBoxText(const QString& text) {
    Lbl2->setText(text);
}

bool Frm_QX_ind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Lbl2 && event->type() == QEvent::MouseButtonRelease) {
        ChkBox1->setChecked(ChkBox1->checkState() == Qt::Unchecked);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_QX_ind::okClicked() {
    if (m_callerId == 1 && AppControler != nullptr) {
        if (SelectionWindow* condenser = AppControler->getView(Cls_Definitions::I_VFL))
            condenser->ChangeALV_Meldung_YQ();
    }
    hide();
}
