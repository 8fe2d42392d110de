#include "core/FrmFrage.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

FrmFrage::FrmFrage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFrage"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btn_ok = new QPushButton(this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_abbrechen = new QPushButton(this);
    btn_abbrechen->setObjectName(QStringLiteral("btn_abbrechen"));
    frimo::setGeometryTwips(lblText, 240, 180, 5715, 855);
    frimo::setGeometryTwips(btn_ok, 3960, 1200, 1335, 375);
    frimo::setGeometryTwips(btn_abbrechen, 840, 1200, 1335, 375);
    setFixedSize(frimo::twipsToPixelsX(6150, this), frimo::twipsToPixelsY(1650, this));
    connect(btn_ok, &QPushButton::clicked, this, [this] {
        m_antwort = true;
        accept();
    });
    connect(btn_abbrechen, &QPushButton::clicked, this, [this] {
        m_antwort = false;
        reject();
    });
}

void FrmFrage::showEvent(QShowEvent* event) {
    m_antwort = false;
    if (AppControler != nullptr) {
        setWindowTitle(AppControler->LoadString(1085));
        btn_abbrechen->setText(AppControler->LoadString(1362));
        btn_ok->setText(AppControler->LoadString(1445));
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}
