#include "selection/MachAuswahl.h"

#include "selection/BlockHost.h"

#include "core/Cls_Controler.h"
#include "core/InputPanel.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTableView>

#include <algorithm>

namespace {

/// The title's width as designed, wider than the place most windows give the panel.
constexpr int kTitleWidthTwips = 9075;

} // namespace

MachAuswahl::MachAuswahl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachAuswahl"));
    host = frimo::hostWindowOf(this);
    setMouseTracking(true);
    frimo::placeTwips(this, 0, 0, 11970, 375);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
    QFont font = m_title->font();
    font.setPointSizeF(13.5);
    m_title->setFont(font);
    m_title->setMouseTracking(true);
    m_title->installEventFilter(this);
    frimo::placeTwips(m_title, 0, 0, kTitleWidthTwips, 375);
}

void MachAuswahl::resizeEvent(QResizeEvent* event) {
    // A window made wider widens the panel; the title spans it.
    m_title->resize(std::max(frimo::twipsToPixelsX(kTitleWidthTwips, this), width()), m_title->height());
    QWidget::resizeEvent(event);
}

QString MachAuswahl::text(int16_t id) const {
    return host != nullptr && host->AppControler != nullptr ? host->AppControler->LoadString(id) : QString();
}

void MachAuswahl::LableBezeichnung(int16_t mode) {
    if (mode == Cls_Definitions::I_SAuswahl) m_title->setText(text(1032));
    if (mode == Cls_Definitions::I_PAuswahl) m_title->setText(text(1033));
}

void MachAuswahl::SpracheUmsetzen(int16_t language) {
    (void)language;
    m_title->setText(text(1032));
}

void MachAuswahl::titleClicked() {
    if (host == nullptr) return;
    if (host->i_AuswahlId == Cls_Definitions::I_PAuswahl) host->ErgebnisProfiAusblenden();
    if (host->i_AuswahlId == Cls_Definitions::I_SAuswahl) host->ErgebnisStandardAusblenden();
    if (host->widget()->objectName() == QLatin1String("FormAlv"))
        if (InputPanel* strip = host->inputPanel(QStringLiteral("MachineParamAlv")))
            strip->setLblVisibilety(false);
}

void MachAuswahl::titleHovered() {
    if (host == nullptr) return;
    if (host->i_AuswahlId == Cls_Definitions::I_SAuswahl) {
        host->setStatusText(QString());
    } else if (host->i_AuswahlId == Cls_Definitions::I_PAuswahl && host->DataGrid1() != nullptr &&
               host->DataGrid1()->isVisible()) {
        host->PrintMSg(2006);
    }
}

bool MachAuswahl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) titleClicked();
    if (watched == m_title && event->type() == QEvent::MouseMove) titleHovered();
    return QWidget::eventFilter(watched, event);
}

void MachAuswahl::mouseMoveEvent(QMouseEvent* event) {
    if (host != nullptr) host->setStatusText(QString());
    QWidget::mouseMoveEvent(event);
}
