#include "core/Cls_Controler.h"

#include "StringTable.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Meldungen.h"
#include "core/ColumnModel.h"
#include "core/FormDruckverl.h"
#include "core/Frm_QX_ind.h"
#include "core/Frm_Version.h"
#include "core/LibraryWarnings.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/ProjectControl.h"
#include "core/ReportWindow.h"
#include "core/SelectionWindow.h"
#include "core/VariantsDialog.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/Globals.h"
#include "core/model/NumberFormat.h"

#include <QSet>
#include <QtGlobal>

namespace {

/// Warns once per table number, so that a missing text does not flood the log.
void warnOnce(int tableNumber, const char* what) {
    static QSet<int> warned;
    if (warned.contains(tableNumber)) return;
    warned.insert(tableNumber);
    qWarning("text %d %s", tableNumber, what);
}

/// The unit system a conversion works in: nothing chosen yet (0) counts as the standard system.
int16_t effectiveSystem(const Cls_Envirement& envt) {
    const int16_t system = envt.getUnitSystemID();
    return system == 0 ? Cls_Units::getSYSTEM_STANDARD_ID() : system;
}

} // namespace

Cls_Controler::Cls_Controler() {
    // The libraries' range warnings are worded in this controller's language, number format and
    // temperature unit.
    frimo::setLibraryWarningTexts(
        this, {[this](int16_t id) { return LoadString(id); },
               [this](double value) { return frimo::formatGeneral(value, Envirement().separators()); },
               [this](double celsius) {
                   constexpr int16_t kUnitTemperature = 1;
                   return std::pair{LoadUnitVal(celsius, kUnitTemperature).toDouble(),
                                    LoadUnit(QStringLiteral("#1#"))};
               }});
}
Cls_Controler::~Cls_Controler() {
    frimo::releaseLibraryWarningTexts(this);
    // The start window is the controller's too; one that closed itself is gone already.
    delete ViewStartup.data();
    delete ViewMail.data();
    delete ViewFTP.data();
    // The report window's default instance must not point to a controller that is gone.
    if (ReportWindow::defaultInstance().AppControler == this)
        ReportWindow::defaultInstance().AppControler = nullptr;
}

void Cls_Controler::initSeparators() {
    const frimo::Separators seps = frimo::Separators::system();
    s_SepDec = seps.dec;
    s_SepThou = seps.thou;
}

void Cls_Controler::GetDataReportHead() {
    if (AppPersistent != nullptr) AppPersistent->GetDataReportHead(Envirement());
}

void Cls_Controler::GetDataDlg() {
    if (AppPersistent != nullptr) AppPersistent->GetDataDlg(Envirement());
}

bool Cls_Controler::SetDataReportHead() {
    return AppPersistent != nullptr && AppPersistent->SetDataReportHead(Envirement());
}

void Cls_Controler::GetDataGruppe() {
    if (AppPersistent != nullptr) AppPersistent->GetDataGruppe(Set_Gruppe);
}

RecordSet* Cls_Controler::GetRstGruppe(int16_t i_GeraeteId) {
    return Set_Gruppe ? Set_Gruppe->GetRstGruppe(i_GeraeteId) : nullptr;
}

Cls_Envirement& Cls_Controler::Envirement() {
    return envirement();
}

Cls_Envirement& Cls_Controler::envirement() const {
    if (!m_envirement) {
        m_envirement = std::make_unique<Cls_Envirement>();
        m_envirement->AppControler = const_cast<Cls_Controler*>(this);
    }
    return *m_envirement;
}

QString Cls_Controler::LoadString(int16_t id) const {
    const int language =
        (i_spracheflag >= Cls_Definitions::I_Sp_D && i_spracheflag <= Cls_Definitions::I_Sp_S)
            ? i_spracheflag
            : Cls_Definitions::I_Sp_D;
    const int tableNumber = id + Cls_Definitions::I_DeltaLanguage * (language - 1);
    const StringTable& table = m_stringTable != nullptr ? *m_stringTable : StringTable::instance();
    QString text;
    if (auto found = table.text(tableNumber)) {
        text = *found;
    } else if (auto german = table.text(id, Cls_Definitions::I_Sp_D)) {
        // A text missing in one language is better shown in German than not at all.
        if (language != Cls_Definitions::I_Sp_D) warnOnce(tableNumber, "is missing: shown in German");
        text = *german;
    } else {
        warnOnce(id, "is not in the string table");
        return QStringLiteral("[%1]").arg(id);
    }
    text = LoadUnit(text);
    if (text.contains(S_MarkVerkaufTelefon)) fillSalesTelephone(text, envirement().getVerkaufTelefon());
    return text;
}

void Cls_Controler::fillSalesTelephone(QString& text, const QString& number) {
    const QString& mark = S_MarkVerkaufTelefon;
    if (!number.isEmpty()) {
        text.replace(mark, number);
        return;
    }
    // Without a number the parentheses around the mark ("(Tel. #TEL#)") go with it.
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark)) {
        qsizetype from = text.lastIndexOf('(', at);
        qsizetype to = text.indexOf(')', at + mark.size());
        const bool enclosed =
            from >= 0 && to >= 0 && text.indexOf(')', from) > at && text.lastIndexOf('(', to) == from;
        if (!enclosed) {
            from = at;
            to = at + mark.size() - 1;
        }
        if (from > 0 && text[from - 1] == ' ') --from;
        text.remove(from, to - from + 1);
    }
}

QString Cls_Controler::LoadUnit(const QString& text) const {
    const Cls_Envirement& envt = envirement();
    Cls_Units units;
    units.init(envt);
    return units.getNewUnitText(effectiveSystem(envt), text);
}

QVariant Cls_Controler::LoadUnitVal(const QVariant& value, int16_t unitId, const QStringList& formats) const {
    const Cls_Envirement& envt = envirement();
    Cls_Units units;
    units.init(envt);
    const int16_t system = effectiveSystem(envt);
    const frimo::Separators seps = envt.separators();
    std::optional<double> number;
    if (value.typeId() == QMetaType::QString)
        number = frimo::parseLocaleNumber(value.toString(), seps);
    else if (value.isValid() && !value.isNull() && value.canConvert<double>())
        number = value.toDouble();

    QVariant result = value;
    if (system != Cls_Units::getSYSTEM_STANDARD_ID() && number) {
        result = units.calcValue(unitId, system, *number);
        number = result.isValid() ? std::optional<double>(result.toDouble()) : std::nullopt;
    }
    if (formats.isEmpty()) return result;
    const qsizetype index = system - 1;
    const QString format = index >= 0 && index < formats.size() ? formats[index] : formats.front();
    if (!number) return result.isValid() ? result.toString() : QString();
    return format.isEmpty() ? frimo::formatGeneral(*number, seps)
                            : frimo::formatNumber(*number, format, seps);
}

QVariant Cls_Controler::LoadUnitValSI(const QVariant& value, int16_t unitId) const {
    Cls_Units units;
    units.init(envirement());
    return units.valSI(unitId, value);
}

QString Cls_Controler::LoadUnitFormat(int16_t unitId) const {
    const Cls_Envirement& envt = envirement();
    Cls_Units units;
    units.init(envt);
    return units.getUnitFormat(effectiveSystem(envt), unitId);
}

Cls_Meldungen& Cls_Controler::Meldungen() {
    if (!m_meldungen) m_meldungen = std::make_unique<Cls_Meldungen>();
    return *m_meldungen;
}

Cls_UserDataFilter& Cls_Controler::UserData() {
    if (!m_userData) m_userData = std::make_unique<Cls_UserDataFilter>();
    return *m_userData;
}

int32_t Cls_Controler::ShowMsgbox(const QString& message, int32_t style, const QString& title) const {
    const QString applicationTitle = g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName;
    const QString caption = title.isEmpty() ? applicationTitle : applicationTitle + " - " + title;
    return frimo::showMessageBox(caption, message, style);
}

// Limits, prices and the windows the option pages reach ------------------------------------------

namespace {

bool isLine(int16_t id) {
    return id >= Cls_Definitions::I_LKS && id <= Cls_Definitions::I_VFL;
}

} // namespace

void Cls_Controler::setView(int16_t i_ViewId, std::unique_ptr<SelectionWindow> window) {
    if (isLine(i_ViewId)) m_views[i_ViewId] = std::move(window);
}

void Cls_Controler::setProjectControler(std::unique_ptr<ProjectControl> projectControler) {
    m_projectControler = std::move(projectControler);
}
