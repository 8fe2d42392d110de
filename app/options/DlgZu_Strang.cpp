#include "options/DlgZu_Strang.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/model/Cls_Envirement.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextStrangzahl = 1333,
    kTextAbbrechen = 1362,
    kTextWeiter = 1445,
    kTextStrangzahlNeu = 1469,
    kTextStrangzahlAlt = 1470,
};

} // namespace

DlgZu_Strang::DlgZu_Strang(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_Strang"));
    setSizeTwips(this, 4680, 1695);
    // The labels take the room the short numbers leave, so that their longer translations fit.
    m_lblStrangzahl = addLabel(this, QStringLiteral("lbl_strangzahl"), 360, 240, 3000, 255, true);
    m_tfStrangzahl = addField(this, QStringLiteral("tf_strangzahl"), 3420, 210, 1035, 285, QString(), 5);
    m_tfStrangzahl->setEnabled(false);
    m_lblStrangZNeu = addLabel(this, QStringLiteral("lbl_strangZNeu"), 375, 525, 2985, 255, true);
    m_comboStrangzahl = new QComboBox(this);
    m_comboStrangzahl->setObjectName(QStringLiteral("combo_strangzahl"));
    m_comboStrangzahl->setGeometry(frimo::twipsRect(3420, 480, 1035, 315, m_comboStrangzahl));
    addRule(this, 120, 4560, 840);
    m_btnAbbrechen = addButton(this, QStringLiteral("btn_abbrechen"), 120, 960, 1335, 375);
    m_btnWeiter = addButton(this, QStringLiteral("btn_weiter"), 3240, 960, 1335, 375);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &DlgZu_Strang::Abbrechen);
    connect(m_btnWeiter, &QPushButton::clicked, this, &DlgZu_Strang::Weiter);
    // A choice in the list shows in the field, whose change runs the label rule.
    connect(m_comboStrangzahl, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) m_tfStrangzahl->setText(m_comboStrangzahl->itemText(index));
    });
    connect(m_tfStrangzahl, &QLineEdit::textChanged, this, &DlgZu_Strang::selectionRule);
}

void DlgZu_Strang::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_lblStrangzahl->setText(c->LoadString(kTextStrangzahl));
    m_btnAbbrechen->setText(c->LoadString(kTextAbbrechen));
    m_btnWeiter->setText(c->LoadString(kTextWeiter));
    m_lblStrangZNeu->setText(c->LoadString(kTextStrangzahlNeu));
}

void DlgZu_Strang::setPosibleX(int16_t current, const QVector<int16_t>& possible) {
    {
        const QSignalBlocker block(m_comboStrangzahl);
        m_comboStrangzahl->clear();
    }
    int chosen = 0;
    for (int i = 0; i < possible.size(); ++i) {
        const QSignalBlocker block(m_comboStrangzahl);
        m_comboStrangzahl->addItem(QString::number(possible[i]));
        if (possible[i] == current) chosen = i;
    }
    m_tfStrangzahl->setText(QString::number(current));
    if (possible.isEmpty()) return;
    {
        // The list's choice must not overwrite the current X when X is not among the values.
        const QSignalBlocker block(m_comboStrangzahl);
        m_comboStrangzahl->setCurrentIndex(chosen);
    }
    selectionRule();
}

void DlgZu_Strang::SetStrangzahlDefault(int16_t current) {
    m_tfStrangzahl->setText(QString::number(current));
    i_StrangZ_Alt = current;
}

void DlgZu_Strang::selectionRule() {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    bool ok = false;
    const int shown = m_tfStrangzahl->text().toInt(&ok);
    if (ok && shown == i_StrangZ_Alt) {
        m_lblStrangzahl->setText(c->LoadString(kTextStrangzahlAlt));
        m_lblStrangZNeu->setText(c->LoadString(kTextStrangzahlNeu));
    } else {
        m_lblStrangzahl->setText(c->LoadString(kTextStrangzahlNeu));
        m_lblStrangZNeu->setText(c->LoadString(kTextStrangzahl));
    }
}

void DlgZu_Strang::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || m_window == nullptr) return;
    QString text = m_tfStrangzahl->text();
    bool ok = false;
    const int x = text.trimmed().toInt(&ok);
    if (!c->Envirement().CheckUserValueNumeric(text) || !ok || x < 1 || x > 32767) {
        m_window->setFocus();
        return;
    }
    m_window->Xcalc(int16_t(x));
    m_window->Hide();
}

void DlgZu_Strang::Abbrechen() {
    if (m_window != nullptr) m_window->Hide();
}
