#include "core/model/uctr_Units.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 5685;
constexpr int kHeightTwips = 2490;
constexpr int kTwipsPerInch = 1440;

enum TextId : int16_t {
    kTextAbbrechen = 1362,
    kTextOk = 1378,
    kTextEinheiten = 1447,
    kTextSiUnits = 3340,
    kTextUsUnits = 3341
};

} // namespace

uctr_Units::uctr_Units(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uctr_Units"));
    m_lblEinheiten = new QLabel(this);
    m_lblEinheiten->setObjectName(QStringLiteral("lbl_einheiten"));
    QFont bold = m_lblEinheiten->font();
    bold.setBold(true);
    m_lblEinheiten->setFont(bold);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame_Einheiten"));
    m_optSi = new QRadioButton(m_frame);
    m_optSi->setObjectName(QStringLiteral("opt_SiUnit"));
    m_optSi->setChecked(true);
    m_optUs = new QRadioButton(m_frame);
    m_optUs->setObjectName(QStringLiteral("opt_UsUnit"));
    m_lblSi = new QLabel(QStringLiteral("°C, mm, m, m², dm³, m³/h, kg, kW"), m_frame);
    m_lblSi->setObjectName(QStringLiteral("lbl_si_einheiten"));
    m_lblUs = new QLabel(QStringLiteral("°F, in, FPI, ft, ft², gal, cfm, gpm, lb, Btu/h"), m_frame);
    m_lblUs->setObjectName(QStringLiteral("lbl_us_einheiten"));
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_optSi);
    frameLayout->addWidget(m_lblSi);
    frameLayout->addWidget(m_optUs);
    frameLayout->addWidget(m_lblUs);

    m_btnAbbrechen = new QPushButton(this);
    m_btnAbbrechen->setObjectName(QStringLiteral("btn_abbrechen"));
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("btn_OK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnAbbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblEinheiten);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);

    setFixedSize(kWidthTwips * logicalDpiX() / kTwipsPerInch, kHeightTwips * logicalDpiY() / kTwipsPerInch);
    connect(m_btnOk, &QPushButton::clicked, this, &uctr_Units::onOk);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &uctr_Units::onCancel);
}

void uctr_Units::SpracheUmsetzen(int16_t /*i_spracheflag*/) {
    if (m_host == nullptr || m_host->AppControler() == nullptr) return;
    const Cls_Controler& controller = *m_host->AppControler();
    const QString einheiten = controller.LoadString(kTextEinheiten);
    m_lblEinheiten->setText(einheiten);
    m_optSi->setText(controller.LoadString(kTextSiUnits));
    m_optUs->setText(controller.LoadString(kTextUsUnits));
    m_btnAbbrechen->setText(controller.LoadString(kTextAbbrechen));
    m_btnOk->setText(controller.LoadString(kTextOk));
}

QList<QWidget*> uctr_Units::getCollctr() const {
    return {m_optSi, m_optUs};
}

int16_t uctr_Units::selectedSystem() {
    if (m_optSi->isChecked()) return 1;
    if (m_optUs->isChecked()) return 2;
    m_optSi->setChecked(true);
    return 1;
}

void uctr_Units::showSystem(int16_t system) {
    if (system == 2)
        m_optUs->setChecked(true);
    else
        m_optSi->setChecked(true);
}

void uctr_Units::LetInitialValues() {
    if (m_host == nullptr) return;
    m_host->ocxInit(S_DialogId, getCollctr());
    m_host->setUnitsystemID(selectedSystem());
}

void uctr_Units::onOk() {
    if (m_host == nullptr) return;
    m_host->setControlValues(S_DialogId, getCollctr());
    int16_t previous = Cls_Units::getSYSTEM_STANDARD_ID();
    if (Cls_Controler* controller = m_host->AppControler(); controller != nullptr) {
        const int16_t current = controller->Envirement().getUnitSystemID();
        if (current != 0) previous = current;
    }
    const int16_t chosen = selectedSystem();
    m_host->setUnitsystemID(chosen);
    m_host->setNewUnitText(chosen);
    // Entries typed in the old system would be read in the new one: convert them, once.
    if (chosen != previous) {
        m_host->setNewUnitValues(chosen);
        emit unitSystemChanged(previous, chosen);
    }
    m_host->neueWerte();
    m_host->Hide();
}

void uctr_Units::onCancel() {
    // The options show the system in effect again, so that a later OK changes nothing unasked.
    if (m_host != nullptr && m_host->AppControler() != nullptr)
        showSystem(m_host->AppControler()->Envirement().getUnitSystemID());
    if (m_host != nullptr) m_host->Hide();
}
