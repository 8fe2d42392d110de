#include "core/FormDruckverl.h"

#include "core/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

FormDruckverl::FormDruckverl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDruckverl"));
    setModal(true);
    LblHinweis = new QLabel(this);
    LblHinweis->setObjectName(QStringLiteral("LblHinweis"));
    LblHinweis->setAlignment(Qt::AlignCenter);
    LblHinweis->setWordWrap(true);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CncBtn = new QPushButton(this);
    CncBtn->setObjectName(QStringLiteral("CncBtn"));
    frimo::setGeometryTwips(LblHinweis, 0, 360, 6735, 375);
    frimo::setGeometryTwips(OKBtn, 4320, 1080, 1695, 375);
    frimo::setGeometryTwips(CncBtn, 480, 1080, 1695, 375);
    resize(frimo::twipsToPixelsX(6705, this), frimo::twipsToPixelsY(1740, this));
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        m_answer = true;
        accept();
        QCoreApplication::processEvents();
    });
    connect(CncBtn, &QPushButton::clicked, this, [this] { reject(); });
}

void FormDruckverl::reject() {
    // The close box and Escape mean Cancel, never the answer of an earlier button press.
    m_answer = false;
    QDialog::reject();
    QCoreApplication::processEvents();
}
