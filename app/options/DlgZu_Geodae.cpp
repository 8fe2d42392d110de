#include "options/DlgZu_Geodae.h"

#include "core/Cls_Controler.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextAbbrechen = 1362,
    kTextOk = 1378,
    kTextAufstellhoehe = 1462,
    kMsgFalscheEingabe = 1952
};
constexpr int16_t kUnitLength = 3;
/// Whole metres (or feet): the field holds at most five characters.
const QString kFormatLevel = QStringLiteral("0");

} // namespace

DlgZu_Geodae::DlgZu_Geodae(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_Geodae"));
    setSizeTwips(this, 4800, 1695);
    m_lblAufstellhoeheMeer =
        addLabel(this, QStringLiteral("lbl_AufstellhoeheMeer"), 120, 360, 3180, 540, true);
    // The caption wraps rather than run under the field.
    m_lblAufstellhoeheMeer->setWordWrap(true);
    m_tfAufstellhoeheMeer = addField(this, QStringLiteral("tf_AufstellhoeheMeer"), 3360, 480, 615, 285,
                                     QStringLiteral("0"), 5, true);
    m_lblMeter =
        addLabel(this, QStringLiteral("lbl_Meter"), 4080, 480, 600, 255, true, QStringLiteral("[m]"));
    m_lblAufstellhoeheMeer->raise();
    m_tfAufstellhoeheMeer->raise();
    addRule(this, 120, 4560, 1080);
    m_btnAbbrechen = addButton(this, QStringLiteral("btn_abbrechen"), 120, 1200, 1335, 375);
    m_btnWeiter = addButton(this, QStringLiteral("btn_weiter"), 3240, 1200, 1335, 375);
    m_btnAbbrechen->setText(QStringLiteral("Abbrechen"));
    m_btnWeiter->setText(QStringLiteral("OK"));
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &DlgZu_Geodae::Abbrechen);
    connect(m_btnWeiter, &QPushButton::clicked, this, &DlgZu_Geodae::Weiter);
    connect(m_tfAufstellhoeheMeer, &QLineEdit::returnPressed, this, &DlgZu_Geodae::Weiter);
}

void DlgZu_Geodae::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_btnAbbrechen->setText(c->LoadString(kTextAbbrechen));
    m_btnWeiter->setText(c->LoadString(kTextOk));
    m_lblAufstellhoeheMeer->setText(c->LoadString(kTextAufstellhoehe));
    m_lblMeter->setText(c->LoadUnit(QStringLiteral("[#3#]")));
}

void DlgZu_Geodae::setInitialValue(const QString& text) {
    m_tfAufstellhoeheMeer->setText(text);
}

void DlgZu_Geodae::setInitialLevel(int16_t metres) {
    const Cls_Controler* c = controller();
    if (c == nullptr) {
        setInitialValue(QString::number(metres));
        return;
    }
    setInitialValue(c->LoadUnitVal(double(metres), kUnitLength, {kFormatLevel, kFormatLevel}).toString());
}

void DlgZu_Geodae::LetInitialValues() {
    setInitialLevel(0);
}

QList<QWidget*> DlgZu_Geodae::getCollUnitLblTxt() {
    return {m_lblMeter};
}

void DlgZu_Geodae::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || m_window == nullptr) return;
    std::optional<int16_t> metres;
    if (const std::optional<double> shown = number(m_tfAufstellhoeheMeer->text())) {
        const QVariant si = c->LoadUnitValSI(*shown, kUnitLength);
        // Halves go to the even neighbour; beyond the 16-bit range is no altitude.
        if (si.isValid() && !si.isNull()) metres = frimo::toInt16(si.toDouble());
    }
    if (!metres) {
        c->ShowMsgbox(c->LoadString(kMsgFalscheEingabe));
        LetInitialValues();
        return;
    }
    m_window->SetGeodLevel(*metres);
    m_window->Hide();
}

void DlgZu_Geodae::Abbrechen() {
    if (m_window != nullptr) m_window->Hide();
}
