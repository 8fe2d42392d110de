#pragma once
// The DX report helper: the family's helper with the DX line's editable fields, and what turns
// the DX record's raw values into the texts of the document (dimensions, prices, the second fan
// speed, fan and motor values, connection dimensions), the user's inputs, the cooler family and
// the sound reference distance.

#include "Cls_LineReportHelper.h"

#include <cstdint>

#include <optional>

class Cls_Envirement;
class Cls_LKDReportdata;
class Cls_UserDataFilter;
class RecordSet;

class Cls_ReportHelper : public Cls_LineReportHelper {
public:
    Cls_ReportHelper();

    /// The unit dimensions as converted texts with the mm label, " - " for a missing one.
    void GeraeteAbMass(Cls_LKDReportdata& data) const;
    /// Currency, discount and tax texts of the offer.
    void HoleWaehrungsDaten(Cls_LKDReportdata& data, Cls_Envirement& envt,
                            std::optional<double> discount) const;
    /// Speed-2 texts, fan and motor values, connection dimensions.
    void FormatData(Cls_LKDReportdata& data) const;
    /// The user's inputs and the chosen row's temperatures (`row`: the result set on that row).
    void UserDataHolen(Cls_LKDReportdata& data, Cls_UserDataFilter& Udata, const RecordSet& row) const;
    /// The cooler family text by the designation's first letter; others keep the record's text.
    static void KuehlerBez(Cls_LKDReportdata& data, const Cls_Controler& controler);
    /// The reference distance of the sound pressure level.
    void Schallber(Cls_LKDReportdata& data, Cls_UserDataFilter& Udata, int16_t Id) const;
};
