#pragma once
// The pump-circulation data access: runs the pump product query into a new CLS_PlkSet (one row
// per unit, pump variant and fan speed), adds a pump variant's price to its unit's price, and
// reads the refrigerant list of the pump-circulation strip with its concentration limits.

#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "selection/plk/CLS_PlkSet.h"

#include <QSqlDatabase>
#include <QVariant>

#include <memory>

class Cls_DAO_StandardPlk {
public:
    /// The product connection by default; tests and benchmarks give their own.
    explicit Cls_DAO_StandardPlk(const QSqlDatabase& db = QSqlDatabase());

    /// Runs the request's query and returns the new set (kept as PlkSetVorab). Throws SqlError
    /// (statement, missing column, missing price factor, a unit without or with more than two
    /// fan speeds, a pump variant without article number; each naming the unit) or
    /// RecordSetError (a value that is no number); no set is returned then.
    std::shared_ptr<CLS_PlkSet> getStandadData(const SearchRequest& request);
    std::shared_ptr<CLS_PlkSet> PlkSetVorab;

    /// The price of a unit with its pump variant: the one rule of the circuit-variant lines
    /// (frimo::circuitPriceSum).
    static QVariant GetSumme(const QVariant& v_summe, const QVariant& v_artnr_var, const QVariant& v_Artnr,
                             const QVariant& v_brutto_euro, bool Proko);

    /// Reads the media flagged for the pump-circulation line (PLK); false (the list untouched)
    /// when there is none. Throws SqlError for a medium without id or name or with a limit
    /// outside 16 bits.
    bool GetPlkKaeltemittel(MediumList& list);

private:
    QSqlDatabase database() const;

    QSqlDatabase m_db;
};
