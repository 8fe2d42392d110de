#pragma once
// The brine data access: runs the brine product query into a new CLS_LKSSet (one row per unit,
// brine circuit variant and fan speed), adds a circuit variant's price to its unit's price, and
// reads the brine list with its concentration limits.

#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "selection/lks/CLS_LKSSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

/// The brine list of the input strip, one entry per brine in id order.
using LksBrineList = MediumList;

class Cls_DAO_StandardLks {
public:
    /// The product connection by default; tests and benchmarks give their own.
    explicit Cls_DAO_StandardLks(const QSqlDatabase& db = QSqlDatabase());

    /// Runs the request's query and returns the new set (kept as LksSetVorab). Throws SqlError
    /// (statement, missing column, missing price factor, a unit without or with more than two
    /// fan speeds, a circuit variant without article number; each naming the unit) or
    /// RecordSetError (a value that is no number); no set is returned then.
    std::shared_ptr<CLS_LKSSet> getStandadData(const SearchRequest& request);
    std::shared_ptr<CLS_LKSSet> LksSetVorab;

    /// The price of a unit with its circuit variant: `v_summe` plus `v_brutto_euro` when the
    /// variant is an article of its own (both article numbers given and different, ignoring
    /// case), else `v_summe` alone; a Null amount counts 0. A cost sum (`Proko`) whose two
    /// amounts are both Null is the empty text. Throws RecordSetError for an amount that is no
    /// number.
    static QVariant GetSumme(const QVariant& v_summe, const QVariant& v_artnr_var, const QVariant& v_Artnr,
                             const QVariant& v_brutto_euro, bool Proko);

    /// Reads the brines flagged for the list, named in `language`; false (the list untouched)
    /// when there is none. Throws SqlError for a brine without id or name or with a limit
    /// outside 16 bits.
    bool GetLKSKaeltemittel(LksBrineList& list, int16_t language = 1);

private:
    QSqlDatabase database() const;

    QSqlDatabase m_db;
};
