#pragma once
// What every line's product read for its documents keeps: the controller it reads through and
// the record it fills, and the fan name plate it reads the same way for every line.

#include "RecordParts.h"
#include "UnitTexts.h"

class Cls_Controler;
class RecordSet;

namespace frimo::report {

template <class Record> class ProductReader {
public:
    Cls_Controler* AppControler = nullptr;

    /// The record the steps of the read write into (the line's GetReportdata sets it).
    void setRecord(Record& data) { m_data = &data; }
    /// The fan's temperature limits and per-speed values from the current row of `fan`.
    void Vent2Drehzahlen(const RecordSet& fan) { fanNamePlate(*m_data, fan, *AppControler); }

protected:
    Record* m_data = nullptr;
};

} // namespace frimo::report
