/*
 * Builds and fills a read-only page of nine brine properties. One row table drives the creation of
 * the labels, fields and units as well as their texts, so a single row index ties the three widget
 * lists together, and SetZusatzValues writes its fields by that same index. Each fill first renews
 * the texts, then shows either the values or, for a nonzero error id, just the name with a reason.
 * Temperatures pass through the controller's unit conversion; the other figures keep fixed units
 * and patterns.
 */
#include "options/DlgZu_ZusatzDatenSole.h"

#include "core/Cls_Controler.h"
#include "core/model/ComposedText.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frimo::options;

namespace {

constexpr int16_t kUnitTemp = 1;
constexpr int16_t kTextNoData = 2073;

struct RowSpec {
    const char* key;
    int16_t labelId;
    /// A fixed unit label; empty for the temperature unit, none for the brine.
    const char* unitText;
    bool temperature;
};

// SetZusatzValues addresses the rows by fixed numbers, so moving an entry here means renumbering
// there. A null unit text makes the constructor create no unit label, while the empty text of the
// temperature rows still creates one, to be filled later.
const RowSpec kRowSpecs[DlgZu_ZusatzDatenSole::kRows] = {
    {"Sole", 3300, nullptr, false},  {"Konz", 2064, "[%]", false},      {"Temp", 2065, "", true},
    {"Cp", 2066, "[kJ/kgK]", false}, {"Lambda", 2067, "[W/mK]", false}, {"Ny", 2068, "[mm²/s]", false},
    {"Rho", 2069, "[kg/m³]", false}, {"TErstarr", 2070, "", true},      {"TSiede", 2071, "", true},
};

} // namespace

DlgZu_ZusatzDatenSole::DlgZu_ZusatzDatenSole(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_ZusatzDatenSole"));
    setSizeTwips(this, 5565, 4125);
    for (int i = 0; i < kRows; ++i) {
        // Rows lie 360 twips apart: row 8 starts at 120 + 360 * 8 = 3000 and ends at 3285, just
        // above the rule at 3360.
        const int top = 120 + 360 * i;
        const QString key = QLatin1String(kRowSpecs[i].key);
        m_labels << addLabel(this, QStringLiteral("lbl_") + key, 120, top, 2640, 285, false);
        // The brine's name takes the wide field, left-aligned.
        QLineEdit* f =
            i == 0 ? addField(this, QStringLiteral("tf_") + key, 2760, top, 2685, 285, QString())
                   : addField(this, QStringLiteral("tf_") + key, 2760, top, 1455, 285, QString(), 0, true);
        f->setEnabled(false);
        m_fields << f;
        // The null entry for the brine keeps this list in step with the rows; unitLabel(0)
        // therefore returns null.
        m_units << (kRowSpecs[i].unitText != nullptr
                        ? addLabel(this, QStringLiteral("lbl_Unit") + key, 4320, top, 1125, 285, false,
                                   QString::fromUtf8(kRowSpecs[i].unitText))
                        : nullptr);
    }
    addRule(this, 120, 5445, 3360);
    m_ok = addButton(this, QStringLiteral("btn_ok"), 4080, 3600, 1335, 375);
    m_ok->setText(QStringLiteral("OK"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_window != nullptr) m_window->Hide();
    });
}

void DlgZu_ZusatzDatenSole::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    for (int i = 0; i < kRows; ++i) {
        m_labels[i]->setText(c->LoadString(kRowSpecs[i].labelId));
        // A row flagged as temperature must own a unit label, or the call below would go through
        // the null entry.
        if (kRowSpecs[i].temperature)
            m_units[i]->setText(QStringLiteral("[") + c->LoadUnit(QStringLiteral("#1#")) +
                                QStringLiteral("]"));
    }
}

// Value and pattern are fetched for the same unit id, so they belong together. Without a
// controller the Celsius figure is shown unconverted.
QString DlgZu_ZusatzDatenSole::temperature(double celsius) const {
    const Cls_Controler* c = controller();
    if (c == nullptr) return formatted(celsius, QStringLiteral("0.0"));
    // The library gives °C: shown in the current unit system (SI to the user's units).
    return formatted(c->LoadUnitVal(celsius, kUnitTemp).toDouble(), c->LoadUnitFormat(kUnitTemp));
}

void DlgZu_ZusatzDatenSole::SetZusatzValues(float Konz, double cp, double lambda, double ny, double rho,
                                            float te, float ts, float t, const QString& sole,
                                            int16_t errorId) {
    // The unit system may have changed since the last fill; the unit labels must match the
    // temperatures converted below.
    SpracheUmsetzen();
    const Cls_Controler* c = controller();
    // Without data the brine's name and the reason stand apart: "Brine X: No property data …".
    m_fields[0]->setText(errorId == 0 || c == nullptr ? sole
                                                      : frimo::withColon(c->i_spracheflag, sole) +
                                                            QLatin1Char(' ') + c->LoadString(kTextNoData));
    if (errorId != 0) {
        // Starting at row 1 keeps the message in row 0 and removes the figures of a brine shown
        // earlier.
        for (int i = 1; i < kRows; ++i)
            m_fields[i]->clear();
        return;
    }
    m_fields[1]->setText(formatted(Konz, QStringLiteral("###,##0")));
    m_fields[2]->setText(temperature(t));
    m_fields[3]->setText(formatted(cp, QStringLiteral("###,##0.00")));
    m_fields[4]->setText(formatted(lambda, QStringLiteral("###,##0.00")));
    m_fields[5]->setText(formatted(ny, QStringLiteral("###,##0.00")));
    m_fields[6]->setText(formatted(rho, QStringLiteral("###,##0.00")));
    m_fields[7]->setText(temperature(te));
    m_fields[8]->setText(temperature(ts));
}
