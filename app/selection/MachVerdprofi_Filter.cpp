// The profi panel at a search: the check of its limit fields and its criteria in the user
// filter, lengths, areas and air flows in SI whatever the unit system on the screen.

#include "selection/MachVerdprofi.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "core/model/NumericInputCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

using D = Cls_Definitions;

constexpr int16_t kUnitLengthMm = 2;
constexpr int16_t kUnitLengthM = 3;
constexpr int16_t kUnitArea = 4;
constexpr int16_t kUnitAirFlow = 6;
constexpr int16_t kMsgOnlyNumbers = 1978;
/// "distance", the LpA limit's distance field.
constexpr int16_t kTextDistance = 3222;

/// A caption as the field's name: without the colon and padding it ends with.
QString nameOf(QString caption) {
    caption = caption.simplified();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

double MachVerdprofi::toSI(int16_t unitId, double value) const {
    Cls_Controler* controler = AppControler();
    if (controler == nullptr) return value;
    const QVariant converted = controler->LoadUnitValSI(value, unitId);
    bool ok = false;
    const double result = converted.toDouble(&ok);
    return ok ? result : 0;
}

bool MachVerdprofi::VerifyEingabe() {
    const bool sound = m_schallBox->isChecked();
    Cls_Controler* controler = AppControler();
    // The sound fields are named by the box and the level they hold.
    const QString soundName = nameOf(m_schallBox->text());
    const QString distance = controler != nullptr ? controler->LoadString(kTextDistance) : QString();
    const struct {
        bool checked;
        QLineEdit* field;
        QString name;
    } steps[] = {
        {m_luftstrom.box->isChecked(), m_luftstrom.field, nameOf(m_luftstrom.box->text())},
        {m_flaeche.box->isChecked(), m_flaeche.field, nameOf(m_flaeche.box->text())},
        {m_blasweite.box->isChecked(), m_blasweite.field, nameOf(m_blasweite.box->text())},
        {sound && m_optLwa->isChecked(), m_tfLwa, soundName + QStringLiteral(" LwA")},
        {sound && m_optLpa->isChecked(), m_tfLpa, soundName + QStringLiteral(" LpA")},
        {sound && m_optLpa->isChecked(), m_tfEntf, soundName + QStringLiteral(" LpA, ") + distance},
        {m_breite.box->isChecked(), m_breite.field, nameOf(m_breite.box->text())},
        {m_hoehe.box->isChecked(), m_hoehe.field, nameOf(m_hoehe.box->text())},
        {m_tiefe.box->isChecked(), m_tiefe.field, nameOf(m_tiefe.box->text())},
        {m_ventAnzahl.box->isChecked(), m_ventAnzahl.field, nameOf(m_ventAnzahl.box->text())},
    };
    for (const auto& step : steps) {
        if (!step.checked || number(step.field)) continue;
        focusField(step.field);
        if (controler == nullptr) return false;
        // The message names the box among the panel's many, as the input strip's do.
        frimo::FieldRule rule;
        rule.caption = step.name;
        const frimo::Separators seps = controler->Envirement().separators();
        const frimo::FieldVerdict verdict = frimo::judgeField(step.field->text(), rule, seps);
        const QString message =
            verdict.fault != frimo::FieldFault::None
                ? frimo::fieldRefusal([controler](int16_t id) { return controler->LoadString(id); }, rule,
                                      verdict, step.field->text(), seps)
                : step.name + QStringLiteral(": ") + controler->LoadString(kMsgOnlyNumbers);
        controler->ShowMsgbox(message);
        return false;
    }
    return true;
}

double MachVerdprofi::GetSchallEntf() {
    // The window stores it as the filter's distance, which the rating reads in metres.
    const std::optional<double> distance = number(m_tfEntf);
    return distance ? toSI(kUnitLengthM, *distance) : 0;
}

void MachVerdprofi::AktualisiereWerte() {
    const struct {
        QComboBox* list;
        IdList ids;
        int16_t& variable;
    } lists[] = {
        {m_comboAbtau, kAbtau, i_Abtau},    {m_comboBefest, kBefest, i_Befest},
        {m_comboHeiz, kHeizReg, i_HeizReg}, {m_comboRegler, kRegler, i_Regler},
        {m_comboRost, kRost, i_Korr},       {m_comboVent, kVent, i_Vent},
    };
    for (const auto& entry : lists) {
        const int position = entry.list->currentIndex();
        if (position >= 0 && position < m_ids[entry.ids].size()) entry.variable = m_ids[entry.ids][position];
    }
}

QVariant MachVerdprofi::profiAttributeId(int16_t attributeId) const {
    switch (attributeId) {
    case D::I_AttAbbtau:
        return QVariant::fromValue(i_Abtau);
    case D::I_AttVent:
        return QVariant::fromValue(i_Vent);
    case D::I_AttRost:
        return QVariant::fromValue(i_Korr);
    default:
        return {};
    }
}

QVariant MachVerdprofi::groupValues(const QList<QCheckBox*>& boxes, IdList ids) const {
    QVariantList values;
    for (int position = 0; position < boxes.size(); ++position) {
        const bool known = position < m_ids[ids].size();
        values << (boxes[position]->isChecked() && known ? QVariant::fromValue(m_ids[ids][position])
                                                         : QVariant());
    }
    return values;
}

Cls_UserDataFilter& MachVerdprofi::ControlValues(Cls_UserDataFilter& filter) {
    // A ticked limit whose text is no number (the standard mode runs no check) sets no limit.
    auto limit = [this](const LimitField& limit, int16_t unitId) -> double {
        if (!limit.box->isChecked()) return 0;
        const std::optional<double> value = number(limit.field);
        if (!value) return 0;
        return unitId > 0 ? toSI(unitId, *value) : *value;
    };
    // Housing limits in whole millimetres. They are rounded after the conversion, so that a
    // fraction of an inch still counts (59.5 in is 1511 mm, not the 1524 mm of 60 in).
    const LimitField* dims[] = {&m_breite, &m_hoehe, &m_tiefe};
    for (int i = 0; i < 3; ++i)
        m_gehaeuseAbm[i] = frimo::roundHalfEven(limit(*dims[i], kUnitLengthMm));
    filter.GehaeuseAbm = QVariantList{m_gehaeuseAbm[0], m_gehaeuseAbm[1], m_gehaeuseAbm[2]};

    m_geraeteDaten[0] = limit(m_ventAnzahl, 0);
    m_geraeteDaten[D::I_GerLuftStrom] = limit(m_luftstrom, kUnitAirFlow);
    m_geraeteDaten[D::I_GerFlaeche] = limit(m_flaeche, kUnitArea);
    // An empty level becomes "99" on the screen; the level already held stays in force.
    auto level = [this](QLineEdit* field, double& slot) {
        if (field->text().isEmpty()) {
            field->setText(QStringLiteral("99"));
            return;
        }
        if (const std::optional<double> value = number(field)) slot = *value;
    };
    if (m_schallBox->isChecked()) {
        if (m_optLwa->isChecked()) {
            level(m_tfLwa, m_geraeteDaten[D::I_GerLwa]);
            m_geraeteDaten[D::I_GerEntfProfi] = 0;
            m_geraeteDaten[D::I_GerLpa] = 0;
        } else {
            m_geraeteDaten[D::I_GerLwa] = 0;
            const std::optional<double> distance = number(m_tfEntf);
            m_geraeteDaten[D::I_GerEntfProfi] = distance ? toSI(kUnitLengthM, *distance) : 0;
            level(m_tfLpa, m_geraeteDaten[D::I_GerLpa]);
        }
    } else {
        // The Lpa slot keeps its value: nothing reads it while ModLpaLwa is -1.
        m_geraeteDaten[D::I_GerLwa] = 0;
        m_geraeteDaten[D::I_GerEntfProfi] = 0;
    }
    m_geraeteDaten[D::I_GerBlasweite] = limit(m_blasweite, kUnitLengthM);
    QVariantList data;
    for (double value : m_geraeteDaten)
        data << value;
    filter.GeraeteDaten = data;

    filter.Gehaeuse = groupValues(m_gehaeuse, kGehaeuse);
    filter.Befestigung = QString::number(i_Befest);
    filter.Heizregister = QString::number(i_HeizReg);
    filter.ZubehoerAbtauung = groupValues(m_zbhAbtau, kZbhAbtau);
    filter.ZubehoerVentilator = groupValues(m_zbhVent, kZbhVent);
    filter.ZubehoerLuftseitig = groupValues(m_zbhLuft, kZbhLuft);
    filter.ZubehoerKaeltetech = QString::number(i_ZbhKaeltetech);
    filter.Regeler = QString::number(i_Regler);
    return filter;
}

void MachVerdprofi::getSoundData(int16_t& kind, double& level, double& distance) {
    if (m_optLwa->isChecked()) {
        kind = D::i_Lwa;
        level = number(m_tfLwa).value_or(0);
        return;
    }
    kind = D::i_Lpa;
    level = number(m_tfLpa).value_or(0);
    distance = number(m_tfEntf).value_or(0);
}

void MachVerdprofi::setSoundData(int16_t kind, double level, double distance) {
    Cls_Controler* controler = AppControler();
    const frimo::Separators seps =
        controler != nullptr ? controler->GetEnvt().separators() : frimo::Separators::system();
    m_schallBox->setChecked(false);
    if (kind == D::i_Lwa) {
        m_tfLwa->setText(frimo::formatFieldNumber(level, seps));
        m_optLwa->setChecked(true);
    } else if (kind == D::i_Lpa) {
        m_tfLpa->setText(frimo::formatFieldNumber(level, seps));
        m_tfEntf->setText(frimo::formatFieldNumber(distance, seps));
        m_optLpa->setChecked(true);
    }
    m_schallBox->setChecked(true);
}
