#include "core/Cls_Configurator.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/RatingEngine.h"
#include "core/ResultSet.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Globals.h"

#include <QGuiApplication>
#include <QSqlQuery>

#include <stdexcept>

Cls_Configurator::Cls_Configurator() : AppPersistent(std::make_unique<Cls_Persistent>()) {
    if (frimo::components().ratingEngine) {
        AppCalculator = frimo::components().ratingEngine();
        if (AppCalculator) AppCalculator->AppConfigurator = this;
    }
}

Cls_Configurator::~Cls_Configurator() = default;

bool Cls_Configurator::open() {
    AppPersistent->AppControler = AppControler;
    return AppPersistent->DatenbankOffnen();
}

QString Cls_Configurator::lastError() const {
    return AppPersistent->lastError();
}

std::shared_ptr<Cls_ResultSet> Cls_Configurator::search(const SearchRequest& request) {
    const int16_t line = request.deviceType;
    if (line < 0 || line >= frimo::kLineCount || !frimo::components().productQuery[line])
        throw std::runtime_error("no product query for device type " + std::to_string(line));
    std::shared_ptr<Cls_ResultSet> set = frimo::components().productQuery[line](request);
    if (!set) throw std::runtime_error("the product query returned no result set");
    if (!AppCalculator) throw std::runtime_error("no rating engine");
    AppCalculator->rate(line, *set, request.Calc_Id);

    if (AppControler != nullptr) {
        Cls_Units units;
        units.init(AppControler->GetEnvt());
        if (AppControler->GetEnvt().getUnitSystemID() != 0 &&
            AppControler->GetEnvt().getUnitSystemID() != Cls_Units::getSYSTEM_STANDARD_ID()) {
            units.setNewUnitValuesPersis(*set);
            if (UnitCircuitResultSet* circuits = set->circuitData())
                units.setNewUnitValuesPersisVerflData(*circuits);
            set->unitSystemId = units.unitSystemId();
        }
    }
    return set;
}

void Cls_Configurator::rateAgain(int16_t deviceType, Cls_ResultSet& set) {
    if (!AppCalculator) throw std::runtime_error("no rating engine");
    AppCalculator->rate(deviceType, set, 0);
}

void Cls_Configurator::GetDataDllLks(Cls_ResultSet& SetLks) {
    rateAgain(Cls_Definitions::I_LKS, SetLks);
}
void Cls_Configurator::GetDataDllplk(Cls_ResultSet& SetPLK) {
    rateAgain(Cls_Definitions::I_LKP, SetPLK);
}
void Cls_Configurator::GetDataDllsrk(Cls_ResultSet& SetSrK) {
    rateAgain(Cls_Definitions::I_RKL, SetSrK);
}

// A row without BEZ (null) reads as the empty text, as a missing row does: setApplicationTitle
// then says the system name was not found (message 2054) instead of meeting a database error.
QString Cls_Configurator::versionText(int id) const {
    QSqlQuery query = QueryText(QStringLiteral("Select BEZ from Velgo_Versionsverwaltung Where ID = "))
                          .appendValue(id)
                          .exec(frimo::g_ConnProdukt());
    return query.next() ? query.value(0).toString() : QString();
}

void Cls_Configurator::setApplicationTitle() {
    const QString name = versionText(I_VersionSystemName);
    const QString year = versionText(I_VersionSystemJahr);
    if (!name.isEmpty() && !year.isEmpty()) {
        g_SystemName = name;
        g_SystemJahr = year;
        QGuiApplication::setApplicationDisplayName(name);
        return;
    }
    if (AppControler != nullptr)
        AppControler->ShowMsgbox(AppControler->LoadString(I_MsgSystemNichtGefunden), 64);
}

void Cls_Configurator::calcZusatzDatenSole(QWidget& DlgZu_ZusatzDatenSole1, const Cls_UserDataFilter& Udata) {
    if (!calcBrineData) {
        if (!frimo::components().brineDataCalculator) return;
        calcBrineData = frimo::components().brineDataCalculator();
        if (!calcBrineData) return;
    }
    calcBrineData->calcZusatzDatenSole(DlgZu_ZusatzDatenSole1, Udata);
}

QString Cls_Configurator::getDownloadPath() {
    return versionText(I_VersionDownload);
}

void Cls_Configurator::finalize() {
    AppPersistent->finalize();
}

void Cls_Configurator::GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                                            int16_t i_ViewActId, QStringList& sa_TypGeraeteId) {
    AppPersistent->GetControlTabelItems(s_LangId, rst_Complete, i_ErrorId, i_ViewActId, sa_TypGeraeteId);
}

void Cls_Configurator::GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId,
                                                 const QString& s_LammId, const QVariant& v_AnzVent,
                                                 bool b_elAbtau, int16_t i_GeraeteId, int16_t destID) {
    AppPersistent->GetDataListGeraeteAuswahl(rst_list, s_TypId, s_LammId, v_AnzVent, b_elAbtau, i_GeraeteId,
                                             destID);
}

void Cls_Configurator::GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe) {
    AppPersistent->GetDataGruppe(Set_Gruppe);
}

void Cls_Configurator::GetDataReportHead(Cls_Envirement& Envirement) {
    AppPersistent->GetDataReportHead(Envirement);
}

void Cls_Configurator::GetDataDlg(Cls_Envirement& Envirement) {
    AppPersistent->GetDataDlg(Envirement);
}

bool Cls_Configurator::SetDataReportHead(Cls_Envirement& Envirement) {
    return AppPersistent->SetDataReportHead(Envirement);
}

int16_t Cls_Configurator::GetCalcModLks() const {
    return AppControler ? AppControler->GetCalcModLks() : 0;
}
int16_t Cls_Configurator::GetCalcModPLK() const {
    return AppControler ? AppControler->GetCalcModPLK() : 0;
}
int16_t Cls_Configurator::GetCalcModAlv() const {
    return AppControler ? AppControler->GetCalcModAlv() : 0;
}
int16_t Cls_Configurator::GetCalcModSrk() const {
    return AppControler ? AppControler->GetCalcModSrk() : 0;
}
