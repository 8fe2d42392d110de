#pragma once
// Cls_DAO_Gruppe: reads the group tables of the five product lines into a Cls_SET_Gruppe.

#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"

#include <cstdint>
#include <memory>

class Cls_SET_Gruppe;

class Cls_DAO_Gruppe {
public:
    /// Creates the set when it is empty, then gives every device type 0 to 4 a new record set
    /// read from its group table. Throws SqlError when a query fails or a table is empty.
    void GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe);
    /// The query of a device type (0 to 4).
    static QueryText groupQuery(int16_t deviceType);
    /// The group designations of a device type (0 to 4) with their series codes, in the order
    /// of the designations, as a choice list shows them.
    static QueryText groupNameQuery(int16_t deviceType);
    /// Runs groupNameQuery on the product database: fields bez and bez_id. Throws SqlError
    /// when it fails, std::out_of_range for another device type.
    static RecordSet GetGroupNames(int16_t deviceType);
};
