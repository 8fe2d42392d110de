#pragma once
// What the controller, the configurator and the rating engine need of a product line's result
// set (CLS_LKDSet, CLS_LKSSet, CLS_PlkSet, CLS_SrkSet, CLS_AlvSet): the rows in `Items`, the
// unit id of every field, and the two counters the rating pass leaves for the "no unit fits"
// message. The line classes derive from it and add their fields and per-row data.
//
// The DX, brine, pump-circulation and dry-cooler queries leave one extra record at the end
// whose `typ` is empty; the rating pass does not rate it and the controller removes it after
// the price sort. The condenser set has none.

#include "core/db/RecordSet.h"
#include "core/model/Cls_Units.h"

#include <QVariant>
#include <QVector>

#include <map>

#include <cstdint>

class Cls_ResultSet : public UnitResultSet {
public:
    RecordSet& Items() override { return m_items; }
    const RecordSet& Items() const { return m_items; }
    /// Unit id per field position; -1 for a field without unit. The base knows none.
    void getFldsUnitId(QVector<int16_t>& FldsUnId) override { FldsUnId.fill(-1, m_items.fieldCount()); }
    /// The per-circuit data of a condenser set for the unit conversion; nullptr for the others.
    virtual UnitCircuitResultSet* circuitData() { return nullptr; }
    /// True when a trailing record with an empty `typ` is part of the set's protocol.
    virtual bool hasTrailingEmptyRecord() const { return true; }

    /// The unit system the fields with a unit hold: SI as rated; the configurator records the
    /// user's system when it converts them. A result kept (hidden) through a change of unit
    /// system stays in the system it was shown in, so readers convert from this one.
    int16_t unitSystemId = Cls_Units::getSYSTEM_STANDARD_ID();

    /// Set by the rating pass: true when the capacity check removed as many rows as it rated.
    bool b_AllRecDeleteByPower = false;
    /// Set by the rating pass: the capacity one unit was asked for, and the largest capacity a
    /// unit removed for falling short of it gave (0: none), both in SI (kW), for the message
    /// that says how far the chosen series reach.
    double d_CapacityAsked = 0;
    double d_LargestCapacityShort = 0;
    /// The rows the user's limits removed in the rating pass, by limit (the profi search's sound
    /// limit, minimum air flow and minimum throw), for the message that names them.
    enum LimitRemoval { kRemovedBySound, kRemovedByAirFlow, kRemovedByThrow, kLimitRemovalKinds };
    int32_t i_LimitRemovals[kLimitRemovalKinds] = {};
    /// Number of records the query found (a catalogue a hundred times the demo finds more than
    /// 16 bits hold).
    int32_t i_NRecFirst = 0;
    /// The fan speed at which the user chose a row (by record), kept once the variants dialog
    /// rates the row again with other options: another fan turns at another speed, and a later
    /// re-rating goes back to the user's speed wherever the unit's new rows offer it.
    std::map<int, QVariant> chosenSpeeds;

protected:
    RecordSet m_items;
};
