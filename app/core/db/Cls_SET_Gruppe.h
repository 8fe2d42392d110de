#pragma once
// Cls_SET_Gruppe: the product groups of the five product lines, one record set per device
// type (Id, Tl_Min, Tl_Max, Bez_Id, La_Id), read once at start and shared by every reader.

#include "core/db/RecordSet.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>

class Cls_SET_Gruppe {
public:
    /// Appends one group row: Id as a 16-bit integer, the temperatures as doubles, the codes
    /// as text; a Null stays empty.
    static void AddRecordToRstUnbounded(RecordSet& rst_Gruppe, const QVariant& i_Id, const QVariant& d_Tl_Min,
                                        const QVariant& d_Tl_Max, const QVariant& s_Bez_ID,
                                        const QVariant& s_La_Id);
    /// A new, empty group record set with the five fields.
    static void CreateRstUnboundedColums(RecordSet& rst_Gruppe);
    void SetRstGruppe(int16_t i_GeraeteId, const RecordSet& rst_UnBounded);
    /// The set of a device type: the same rows for every caller (a cursor of its own is a
    /// clone away). Nothing for a device type without a set (5, or out of range).
    RecordSet* GetRstGruppe(int16_t i_GeraeteId);
    /// Called at the end of the run; changes nothing.
    void finalize() {}

private:
    std::array<std::optional<RecordSet>, 6> m_sets;
};
