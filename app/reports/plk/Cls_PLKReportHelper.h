#pragma once
// The pump-circulation report helper: the family's helper with the line's editable fields, and
// what turns the record's raw values into the document's texts (the user's inputs, currency
// lines, dimensions, the speed-2 column, fan and motor values, finish, extra dimensions).

#include "Cls_LineReportHelper.h"

#include <cstdint>

#include <optional>

class Cls_Controler;
class Cls_Envirement;
class Cls_PLKReportdata;
class Cls_UserDataFilter;

class Cls_PLKReportHelper : public Cls_LineReportHelper {
public:
    Cls_PLKReportHelper();

    /// Field ids the user may edit: the offer's head and terms fields, the data sheet's
    /// designation, remark, reference and cooling point (the ids the report window reads back).
    static EditableFields editableFields();

    void GeraeteAbMass(Cls_PLKReportdata& data) const;
    void HoleWaehrungsDaten(Cls_PLKReportdata& data, Cls_Envirement& envt,
                            std::optional<double> discount) const;
    /// The duty as the user entered it.
    void UserDataHolen(Cls_PLKReportdata& data, Cls_UserDataFilter& Udata) const;
    static void KuehlerBez(Cls_PLKReportdata& data, const Cls_Controler& controler);
    void Schallber(Cls_PLKReportdata& data, Cls_UserDataFilter& Udata, int16_t Id) const;
    int16_t GetPLKReportTypId() const { return GetLKDReportTypId(); }
    /// Throw, speed-2 column, finish, fan and motor texts, extra dimensions.
    void FormatData(Cls_PLKReportdata& data) const;
    QString GetMaterial(const QString& code) const;
};
