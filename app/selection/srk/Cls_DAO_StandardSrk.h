#pragma once
// The dry-cooler data access: runs the dry-cooler product query into a new CLS_SrkSet (one row
// per unit and fan operating mode, the price times the price factor) and reads the brine list
// of the dry-cooler strip with its concentration limits.

#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "selection/srk/CLS_SrkSet.h"

#include <QSqlDatabase>

#include <memory>

class Cls_DAO_StandardSrk {
public:
    /// The product connection by default; tests and benchmarks give their own.
    explicit Cls_DAO_StandardSrk(const QSqlDatabase& db = QSqlDatabase());

    /// Runs the request's query and returns the new set (kept as SrkSetVorab). A request whose
    /// va_QKorr is true is a two-mode query: a row per operating mode of the fan. Throws
    /// SqlError (statement, missing column, missing price factor, a unit with more than two fan
    /// modes, naming it) or RecordSetError (a value that is no number); no set is returned then.
    std::shared_ptr<CLS_SrkSet> getStandadData(const SearchRequest& request);
    std::shared_ptr<CLS_SrkSet> SrkSetVorab;

    /// Reads the brines flagged for the dry coolers; false (the list untouched) when there is
    /// none. Throws SqlError for a brine without id or name or with a limit outside 16 bits.
    bool GetSrkKaeltemittel(MediumList& list, int16_t language = 1);

private:
    QSqlDatabase database() const;

    QSqlDatabase m_db;
};
