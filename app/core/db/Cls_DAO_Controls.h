#pragma once
// Cls_DAO_Controls: the items of a product line's series and attribute controls in one
// language (designation table joined with its texts), and the line's list of series ids.

#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"

#include <QStringList>

#include <cstdint>

class Cls_DAO_Controls {
public:
    /// Set into the error id when a copied value is Null.
    static constexpr int16_t I_ErrNullValue = 1000;

    /// Fills `rst_Complete` with a new item set and `sa_TypGeraeteId` with the series ids of
    /// the line's group table. Throws SqlError when a query fails or returns no row,
    /// std::out_of_range for a device type outside 0 to 4.
    void GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                              int16_t i_ViewActId, QStringList& sa_TypGeraeteId);

    /// The item query of a device type and language.
    static QueryText itemQuery(int16_t langId, int16_t viewActId);
    /// The series-id query of a device type.
    static QueryText seriesQuery(int16_t viewActId);
    /// The empty item set of a device type: 21 fields for air coolers, 26 for condensers and
    /// dry coolers.
    static RecordSet createItemSet(int16_t viewActId);
};
