#include "core/Frm_QX_ind.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

Frm_QX_ind::Frm_QX_ind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_QX_ind"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Lbl1 = new QLabel(this);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    Lbl1->setWordWrap(true);
    Lbl1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    fitTexts();
}

void Frm_QX_ind::SetCheckBoxText(const QString& text) {
    Lbl2->setText(text);
    fitTexts();
}

void Frm_QX_ind::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitTexts();
}

void Frm_QX_ind::showEvent(QShowEvent* event) {
    fitTexts();
    QDialog::showEvent(event);
}

void Frm_QX_ind::fitTexts() {
    if (m_fitting) return;
    m_fitting = true;
    const int margin = frimo::twipsToPixelsX(120, this);
    const int gap = frimo::twipsToPixelsY(120, this);
    const int textWidth = std::max(width() - 2 * margin, frimo::twipsToPixelsX(2000, this));
    const int textHeight = std::max(Lbl1->heightForWidth(textWidth), Lbl1->fontMetrics().height());
    Lbl1->setGeometry(margin, margin, textWidth, textHeight);
    // The check box row: the box, its caption and OK at the right edge, below the notice.
    const int okWidth = std::max(Cmd_OK->sizeHint().width(), frimo::twipsToPixelsX(1215, this));
    const int okHeight = std::max(Cmd_OK->sizeHint().height(), frimo::twipsToPixelsY(375, this));
    const int rowTop = margin + textHeight + gap;
    const int boxSize = std::max(ChkBox1->sizeHint().height(), frimo::twipsToPixelsY(255, this));
    const int okLeft = margin + textWidth - okWidth;
    const int captionLeft = margin + boxSize + margin / 2;
    const int captionWidth = std::max(okLeft - gap - captionLeft, 0);
    Lbl2->setWordWrap(true);
    const int captionHeight = std::max(Lbl2->heightForWidth(captionWidth), Lbl2->fontMetrics().height());
    const int rowHeight = std::max({okHeight, captionHeight, boxSize});
    ChkBox1->setGeometry(margin, rowTop + (rowHeight - boxSize) / 2, boxSize, boxSize);
    Lbl2->setGeometry(captionLeft, rowTop + (rowHeight - captionHeight) / 2, captionWidth, captionHeight);
    Cmd_OK->setGeometry(okLeft, rowTop + (rowHeight - okHeight) / 2, okWidth, okHeight);
    const int needed = rowTop + rowHeight + margin;
    if (height() != needed) resize(width(), needed);
    m_fitting = false;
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
