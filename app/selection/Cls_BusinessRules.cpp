/*
 * Decides which accessories go with which fans. modifyG3Object turns the fan list's choice into a
 * designation id and then frees or locks the VUSK-EN box or takes the choice back; the condenser
 * and dry-cooler rules are plain calculations on the values passed in. versorgung turns a supply
 * text into volts and phases, the form in which reglerPasst compares them.
 */
#include "selection/Cls_BusinessRules.h"

#include "core/Cls_Controler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

bool isChecked(const QWidget* control) {
    const auto* box = qobject_cast<const QAbstractButton*>(control);
    return box != nullptr && box->isChecked();
}

} // namespace

bool Cls_BusinessRules::isG3Allowed(const QString& kind, const QWidget* corresponding, int16_t bezId) {
    if (kind == QLatin1String("CO")) return !(bezId == kBezIdV583 && isChecked(corresponding));
    return kind == QLatin1String("CH");
}

void Cls_BusinessRules::modifyG3Object(G3Object& g3, QWidget* acting, QWidget* corresponding) const {
    if (acting == nullptr || corresponding == nullptr) return;
    const QString kind = acting->objectName().left(2).toUpper();
    // A change of the VUSK-EN box always passes: it cannot be ticked while V5.83 is chosen,
    // because choosing V5.83 disables it.
    if (kind != QLatin1String("CO")) return;
    auto* fanList = qobject_cast<QComboBox*>(acting);
    if (fanList == nullptr) return;
    // Without a controller the id stays 0, which counts as any other fan and frees the VUSK-EN
    // box.
    Cls_Controler* controler = g3.AppControler();
    const int16_t bezId =
        controler != nullptr ? controler->GetBezId(g3.ViewActiveId(), fanList->currentText()) : 0;
    if (bezId != kBezIdV583) {
        corresponding->setEnabled(true);
    } else if (isG3Allowed(kind, corresponding, bezId)) {
        corresponding->setEnabled(false);
    } else {
        // The earlier choice is put back before the message, so the list already shows a permitted
        // fan while the user reads.
        fanList->setCurrentIndex(g3.getLastNotV583ListIndex());
        g3.showG3Message(kMsgV583Vusken);
    }
}

void Cls_BusinessRules::modifyG5Object(QWidget* acting, QWidget* corresponding) const {
    auto* source = qobject_cast<QAbstractButton*>(acting);
    auto* target = qobject_cast<QAbstractButton*>(corresponding);
    if (source == nullptr || target == nullptr) return;
    // setChecked emits toggled only on a real change, so two boxes that mirror each other come to
    // rest.
    target->setChecked(source->isChecked());
}

std::optional<Cls_BusinessRules::Versorgung> Cls_BusinessRules::versorgung(const QString& text) {
    // The word boundary keeps "400 VA" from being read as a voltage.
    static const QRegularExpression volts(QStringLiteral("(\\d+)\\s*V\\b"));
    static const QRegularExpression phases(QStringLiteral("(\\d)\\s*~"));
    const QRegularExpressionMatch v = volts.match(text);
    if (!v.hasMatch()) return std::nullopt;
    // The voltage sets the phases first and a phase mark overrides them: "230 V 3~" ends with 3,
    // "230 V" with 1.
    Versorgung out = reglerVersorgung(v.captured(1).toDouble());
    // The phase mark follows the voltage ("400 V 3~"); a frequency ("50/60 Hz") is no phase.
    const QRegularExpressionMatch p = phases.match(text, v.capturedEnd());
    if (p.hasMatch()) out.phasen = p.captured(1).toInt();
    return out;
}

Cls_BusinessRules::Versorgung Cls_BusinessRules::reglerVersorgung(double volt) {
    // Rounding comes before the limit: 230.4 becomes 230 and is single-phase, 230.6 becomes 231
    // and is three-phase.
    const int v = int(std::lround(volt));
    return {v, v <= 230 ? 1 : 3};
}

bool Cls_BusinessRules::reglerPasst(const Drehzahlregler& regler, const Motoren& motoren) {
    if (motoren.ec) return false;
    if (regler.versorgung.volt != motoren.versorgung.volt ||
        regler.versorgung.phasen != motoren.versorgung.phasen)
        return false;
    // Three fans of 2.5 A need 7.5 A, and exactly 7.5 A is enough; a count of 0 is treated as one
    // fan.
    return regler.strom >= std::max(motoren.anzahl, 1) * motoren.strom;
}

int Cls_BusinessRules::sammlerAnzahl(int kreislaeufe) {
    return std::max(kreislaeufe, 1);
}

bool Cls_BusinessRules::istEcBetrieb(const QString& betriebsart) {
    return betriebsart.trimmed().compare(QLatin1String("EC"), Qt::CaseInsensitive) == 0;
}
