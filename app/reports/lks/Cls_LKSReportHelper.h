#pragma once
// The brine report helper: the family's helper with the brine templates' editable fields, and
// what turns the brine record's raw values into the texts of the document (currency, dimensions,
// the user's duty, the cooler family, the sound distance, materials and the value formatting).

#include "Cls_LineReportHelper.h"

#include <cstdint>

#include <optional>

class Cls_Envirement;
class Cls_LKSReportdata;
class Cls_UserDataFilter;

class Cls_LKSReportHelper : public Cls_LineReportHelper {
public:
    Cls_LKSReportHelper();

    /// The unit dimensions as converted texts with the length label, " - " for a missing one.
    void GeraeteAbMass(Cls_LKSReportdata& data) const;
    /// Currency, discount and tax texts of the offer.
    void HoleWaehrungsDaten(Cls_LKSReportdata& data, Cls_Envirement& envt,
                            std::optional<double> discount) const;
    /// The user's duty and the capacity label of the brine window's calculation mode.
    void UserDataHolen(Cls_LKSReportdata& data, Cls_UserDataFilter& Udata) const;
    /// The cooler family text by the designation's first letter; others keep the record's text.
    static void KuehlerBez(Cls_LKSReportdata& data, const Cls_Controler& controler);
    /// The reference distance of the sound pressure level.
    void Schallber(Cls_LKSReportdata& data, Cls_UserDataFilter& Udata, int16_t Id) const;
    /// Concentration, throw, the speed-2 column, fan and motor lines, execution text and the
    /// optional dimensions.
    void FormatData(Cls_LKSReportdata& data) const;
    QString GetMaterial(const QString& code) const;
};
