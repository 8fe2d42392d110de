#pragma once
// Cls_DAO_Typ: the designations of the catalogue devices that fit a type preselection
// (series, fin class or operating mode, fan count, electric defrost, release level).

#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class Cls_DAO_Typ {
public:
    /// Replaces `rst_list` with a new list of the designations (`Typ`), in designation order;
    /// for the air-cooler lines a second field `la_id` holds each unit's fin class. A device type other than
    /// the five lines gives an empty list. Throws SqlError when the query fails or the fan count is not a
    /// number.
    void GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId, const QString& s_LammId,
                                   const QVariant& v_AnzVent, bool b_elAbtau, int16_t i_GeraeteId,
                                   int16_t destID);

    /// The query of the arguments; empty for a device type other than the five lines.
    static QueryText listQuery(const QString& s_TypId, const QString& s_LammId, const QVariant& v_AnzVent,
                               bool b_elAbtau, int16_t i_GeraeteId, int16_t destID);
    /// The series codes the query lists for a code: "QXI" and "WJ" get the line's suffix,
    /// "JX" the plain and the suffixed code; any other code stays as passed.
    static QStringList seriesCodes(const QString& s_TypId, int16_t i_GeraeteId);
};
