#include "options/DlgZu_ZusatzDaten.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frimo::options;

namespace {

using D = Cls_Definitions;

struct RowSpec {
    const char* key;
    /// A fixed unit label, or empty for the label of `unitId`.
    const char* unitText;
    int16_t unitId;
    /// A fixed pattern, or empty for the format of `formatUnitId`.
    const char* pattern;
    int16_t formatUnitId;
    /// Shown to the internal role only.
    bool internal;
};

// TL2, Phi2, HL1, HL2, x1, x2, FG, WS, VS, Equat, LRX, WL, AlphaI, AlphaS, DTM, KWert, DPL, AAi, Re
// in the order of the page; the values come in the order of SetZusatzValues.
const RowSpec kRowSpecs[DlgZu_ZusatzDaten::kRows] = {
    {"TL2", "", 1, "", 1, false},
    {"Phi2", "[%]", 0, "###,##0", 0, false},
    {"HL1", "[kJ/kg]", 0, "###,##0.00", 0, false},
    {"HL2", "[kJ/kg]", 0, "###,##0.00", 0, false},
    {"x1", "[g/kg]", 0, "###,##0.00", 0, false},
    {"x2", "[g/kg]", 0, "###,##0.00", 0, false},
    {"fg", "[-]", 0, "###,##0.00", 0, false},
    {"WS", "", 9, "", 9, false},
    {"Vs", "", 13, "", 13, false},
    {"Equat", "[-]", 0, "", 0, false},
    {"LRX", "", 3, "", 2, false},
    {"WL", "", 9, "", 9, false},
    {"AlphaI", "[W/m²K]", 0, "###,##0.0", 0, true},
    {"AlphaS", "[W/m²K]", 0, "###,##0.0", 0, true},
    {"DTM", "[K]", 0, "###,##0.00", 0, true},
    {"KWert", "[W/m²K]", 0, "###,##0.0", 0, true},
    {"DPL", "[Pa]", 0, "###,##0.0", 0, true},
    {"AAi", "[-]", 0, "###,##0.00", 0, true},
    {"Re", "[-]", 0, "###,##0", 0, true},
};

/// Position of each page row among the values of SetZusatzValues (TL2, Phi2, HL1, HL2, x1, x2,
/// FG, WS, Equat, LRX, WL, AlphaI, AlphaS, DTM, KWert, DPL, AAi, Re, VS).
constexpr int kValueIndex[DlgZu_ZusatzDaten::kRows] = {0, 1,  2,  3,  4,  5,  6,  7,  18, 8,
                                                       9, 10, 11, 12, 13, 14, 15, 16, 17};
/// Text id of each page row's label.
constexpr int16_t kLabelIds[DlgZu_ZusatzDaten::kRows] = {1500, 1501, 1502, 1503, 1504, 1505, 1506,
                                                         1507, 1518, 1508, 1509, 1510, 1511, 1512,
                                                         1513, 1514, 1515, 1516, 1517};
constexpr int kRowWs = 7;
constexpr int kRowVs = 8;
constexpr int kOkCustomer = 4920;
constexpr int kOkInternal = 7440;

} // namespace

DlgZu_ZusatzDaten::DlgZu_ZusatzDaten(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_ZusatzDaten"));
    setSizeTwips(this, 5685, 7920);
    m_head = addLabel(this, QStringLiteral("lbl_Kuehlertyp"), 120, 120, 1500, 255, false);
    m_typ = addLabel(this, QStringLiteral("lbl_Typ"), 1680, 120, 3840, 255, true);
    addRule(this, 120, 5565, 480);
    for (int i = 0; i < kRows; ++i) {
        const int top = 600 + 360 * i;
        const QString key = QLatin1String(kRowSpecs[i].key);
        m_labels << addLabel(this, QStringLiteral("lbl_") + key, 120, top, 3000, 285, false);
        QLineEdit* f = addField(this, QStringLiteral("tf_") + key, 3240, top, 1335, 285, QString(), 0, true);
        f->setEnabled(false);
        m_fields << f;
        m_units << addLabel(this, QStringLiteral("lbl_Unit") + key, 4680, top, 900, 285, false,
                            QString::fromUtf8(kRowSpecs[i].unitText));
    }
    m_ok = addButton(this, QStringLiteral("btn_ok"), 4200, kOkInternal, 1335, 375);
    m_ok->setText(QStringLiteral("OK"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_window != nullptr) m_window->Hide();
    });
}

void DlgZu_ZusatzDaten::SpracheUmsetzen(int16_t /*language*/, int16_t viewId) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    for (int i = 0; i < kRows; ++i) {
        m_labels[i]->setText(c->LoadString(kLabelIds[i]));
        if (kRowSpecs[i].unitId > 0)
            m_units[i]->setText(QStringLiteral("[") +
                                c->LoadUnit(QStringLiteral("#%1#").arg(kRowSpecs[i].unitId)) +
                                QStringLiteral("]"));
    }
    m_head->setText(c->LoadString(2098) + QLatin1Char(':'));
    if (viewId == D::I_LKP) {
        m_labels[kRowWs]->setText(c->LoadString(1521));
        m_labels[kRowVs]->setText(c->LoadString(1522));
    }
}

QString DlgZu_ZusatzDaten::GetEquatText(const QVariant& code) const {
    const Cls_Controler* c = controller();
    if (c == nullptr || !code.isValid() || code.isNull()) return {};
    bool ok = false;
    const double value = code.toDouble(&ok);
    if (!ok) return {};
    if (value == 0) return c->LoadString(1519);
    if (value == 1 || value == 2) return c->LoadString(1520);
    return {};
}

void DlgZu_ZusatzDaten::SetZusatzValues(const QVector<QVariant>& values, const QString& typ) {
    const Cls_Controler* c = controller();
    for (int i = 0; i < kRows; ++i) {
        const RowSpec& spec = kRowSpecs[i];
        const QVariant value = values.value(kValueIndex[i]);
        if (i == kRowEquat) {
            m_fields[i]->setText(GetEquatText(value));
            continue;
        }
        const QString pattern = spec.formatUnitId > 0 && c != nullptr ? c->LoadUnitFormat(spec.formatUnitId)
                                                                      : QLatin1String(spec.pattern);
        // A value the line does not give shows as zero in its format.
        m_fields[i]->setText(formatted(value.isValid() && !value.isNull() ? value.toDouble() : 0.0, pattern));
    }
    m_typ->setText(typ);
    // The flow regime is a brine and dry-cooler value: empty and greyed for pump circulation,
    // and back for the others.
    const bool pump = m_window != nullptr && m_window->ViewActiveId == D::I_LKP;
    if (pump) m_fields[kRowEquat]->clear();
    m_fields[kRowEquat]->setEnabled(false);
    m_labels[kRowEquat]->setEnabled(!pump);
    m_units[kRowEquat]->setEnabled(!pump);
}

void DlgZu_ZusatzDaten::SetRollValues() {
    const Cls_Controler* c = controller();
    const bool internal = c != nullptr && const_cast<Cls_Controler*>(c)->GetRollId() == D::I_RollIntern;
    for (int i = 0; i < kRows; ++i) {
        if (!kRowSpecs[i].internal) continue;
        m_labels[i]->setVisible(internal);
        m_fields[i]->setVisible(internal);
        m_units[i]->setVisible(internal);
    }
    m_ok->setGeometry(frimo::twipsRect(4200, internal ? kOkInternal : kOkCustomer, 1335, 375, m_ok));
}
