#include "core/Cls_Controler.h"

#include "StringTable.h"
#include "core/MessageBox.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Globals.h"
#include "core/model/NumberFormat.h"

#include <QtGlobal>

Cls_Controler::Cls_Controler() = default;
Cls_Controler::~Cls_Controler() = default;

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
    if (!m_envirement) {
        m_envirement = std::make_unique<Cls_Envirement>();
        m_envirement->AppControler = this;
    }
    return *m_envirement;
}

QString Cls_Controler::LoadString(int16_t id) const {
    const int language = (i_spracheflag >= Cls_Definitions::I_Sp_D && i_spracheflag <= Cls_Definitions::I_Sp_S)
                             ? i_spracheflag
                             : Cls_Definitions::I_Sp_D;
    const StringTable& table = StringTable::instance();
    if (auto text = table.text(id, language)) return *text;
    // A text missing in one language is better shown in German than not at all.
    if (auto german = table.text(id, Cls_Definitions::I_Sp_D)) return *german;
    qWarning("text %d is not in the string table", int(id));
    return {};
}

int32_t Cls_Controler::ShowMsgbox(const QString& message, int32_t style, const QString& title) const {
    const QString applicationTitle = g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName;
    const QString caption = title.isEmpty() ? applicationTitle : applicationTitle + " - " + title;
    return frimo::showMessageBox(caption, message, style);
}
