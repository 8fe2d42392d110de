#pragma once
// The dry-cooler report helper: the family's helper with the line's editable fields, and what
// turns the record's raw values into the document's texts (both operating points, fan and
// motor values, dimensions, currency lines, the user's inputs, the cooler family, the distance
// of the sound pressure level).

#include "Cls_LineReportHelper.h"

#include <QString>

#include <cstdint>

#include <optional>

class Cls_Controler;
class Cls_Envirement;
class Cls_SrkReportdata;
class Cls_UserDataFilter;
class RecordSet;

class Cls_SrkReportHelper : public Cls_LineReportHelper {
public:
    Cls_SrkReportHelper();

    /// Field ids the user may edit: the offer's head and terms fields, the data sheet's
    /// designation, reference and cooling point.
    static EditableFields editableFields();

    /// The number texts of both operating points and the fan and motor texts; the same texts on
    /// every run.
    void FormatData(Cls_SrkReportdata& data) const;
    void GeraeteAbMass(Cls_SrkReportdata& data) const;
    void HoleWaehrungsDaten(Cls_SrkReportdata& data, Cls_Envirement& envt,
                            std::optional<double> discount) const;
    /// The duty as the user entered it; the energy class of the chosen row `chosen`.
    void UserDataHolen(Cls_SrkReportdata& data, Cls_UserDataFilter& Udata, const RecordSet& chosen) const;
    static void KuehlerBez(Cls_SrkReportdata& data, const Cls_Controler& controler);
    void Schallber(Cls_SrkReportdata& data, Cls_UserDataFilter& Udata, int16_t Id) const;
    int16_t GetSrkReportTypId() const { return GetLKDReportTypId(); }
};
