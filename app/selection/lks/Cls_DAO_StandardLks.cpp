#include "selection/lks/Cls_DAO_StandardLks.h"

#include "core/db/Cls_Persistent.h"
#include "selection/common/CircuitQueryRunner.h"

Cls_DAO_StandardLks::Cls_DAO_StandardLks(const QSqlDatabase& db) : m_db(db) {}

QSqlDatabase Cls_DAO_StandardLks::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

QVariant Cls_DAO_StandardLks::GetSumme(const QVariant& v_summe, const QVariant& v_artnr_var,
                                       const QVariant& v_Artnr, const QVariant& v_brutto_euro, bool Proko) {
    return frimo::circuitPriceSum(v_summe, v_artnr_var, v_Artnr, v_brutto_euro, Proko);
}

std::shared_ptr<CLS_LKSSet> Cls_DAO_StandardLks::getStandadData(const SearchRequest& request) {
    auto set = std::make_shared<CLS_LKSSet>();
    frimo::fillCircuitSet(set, request, database(), {"artnr_var", "a brine circuit variant"});
    LksSetVorab = set;
    return set;
}

bool Cls_DAO_StandardLks::GetLKSKaeltemittel(LksBrineList& list, int16_t language) {
    return frimo::readMediumList(database(), frimo::MediumFlag::Srk, list, language);
}
