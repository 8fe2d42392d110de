#include "selection/plk/Cls_DAO_StandardPlk.h"

#include "core/db/Cls_Persistent.h"
#include "selection/common/CircuitQueryRunner.h"

Cls_DAO_StandardPlk::Cls_DAO_StandardPlk(const QSqlDatabase& db) : m_db(db) {}

QSqlDatabase Cls_DAO_StandardPlk::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

QVariant Cls_DAO_StandardPlk::GetSumme(const QVariant& v_summe, const QVariant& v_artnr_var,
                                       const QVariant& v_Artnr, const QVariant& v_brutto_euro, bool Proko) {
    return frimo::circuitPriceSum(v_summe, v_artnr_var, v_Artnr, v_brutto_euro, Proko);
}

std::shared_ptr<CLS_PlkSet> Cls_DAO_StandardPlk::getStandadData(const SearchRequest& request) {
    auto set = std::make_shared<CLS_PlkSet>();
    frimo::fillCircuitSet(set, request, database(), {"varpumpe_artnr_var", "a pump variant"});
    PlkSetVorab = set;
    return set;
}

bool Cls_DAO_StandardPlk::GetPlkKaeltemittel(MediumList& list) {
    return frimo::readMediumList(database(), frimo::MediumFlag::Plk, list);
}
