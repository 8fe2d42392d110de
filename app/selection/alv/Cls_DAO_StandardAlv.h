#pragma once
// The condenser data access: runs the condenser product query into a new CLS_AlvSet (one row per
// unit and fan speed, the price times the price factor) and reads the refrigerants of the
// condenser panel with their hot-gas offsets.

#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QSqlDatabase>

#include <memory>

class Cls_DAO_StandardAlv {
public:
    /// The product connection by default; tests and benchmarks give their own.
    explicit Cls_DAO_StandardAlv(const QSqlDatabase& db = QSqlDatabase());

    /// Runs the request's query and returns the new set (kept as AlvSetVorab). Flag 0 of
    /// va_QKorr marks a fan variant: a row per speed with that speed's columns. No record gives
    /// the placeholder row. Throws SqlError (statement, missing column, missing price factor, a
    /// unit with no or more than two fan speeds, naming it) or RecordSetError (a value that is
    /// no number); no set is returned then.
    std::shared_ptr<CLS_AlvSet> getStandadData(const SearchRequest& request);
    std::shared_ptr<CLS_AlvSet> AlvSetVorab;

    /// The refrigerants flagged for condensers, by id, with their hot-gas offsets (d_TOH);
    /// false (the list untouched) when there is none.
    bool GetALVKaeltemittel(MediumList& list);

private:
    QSqlDatabase database() const;

    QSqlDatabase m_db;
};
