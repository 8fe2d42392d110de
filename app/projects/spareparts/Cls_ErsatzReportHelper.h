#pragma once
// The spare-part member of the report helpers: its own report window, the spare-part record
// (designation and unit-family text) and the offer's editable head fields (10 to 16, 20 to 26).
// The spare-part sheet writer works on its window directly and does not use it.

#include "Cls_LineReportHelper.h"

#include <QString>

#include <cstdint>

class Cls_Controler;
class Cls_Envirement;

/// The spare-part report record.
struct Cls_ErsatzReportData {
    QString s_GeraeteBez;
    QString s_KuehlerBez;
};

class Cls_ErsatzReportHelper : public Cls_LineReportHelper {
public:
    Cls_ErsatzReportHelper();

    int16_t GetErsatzReportId() const { return GetLKDReportTypId(); }
    int16_t GetErsReportTypId() const { return GetLKDReportTypId(); }
    /// Nothing to convert for spare parts.
    void HoleWaehrungsDaten(Cls_ErsatzReportData&, Cls_Envirement&) const {}
    void FormatData(Cls_ErsatzReportData&) const {}
    /// The unit-family text by the designation's first letter (air coolers, condensers, dry
    /// coolers); any other letter keeps the record's text.
    static void KuehlerBez(Cls_ErsatzReportData& data, const Cls_Controler& controler);
};
