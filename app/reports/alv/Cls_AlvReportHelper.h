#pragma once
// The condenser report helper: the family's helper with the condenser documents' editable
// fields (the one-circuit rule and the multi-circuit offer's, whose fields all stay open), and
// what turns the condenser record's raw values into the documents' texts: the two operating
// points, connections, weights, altitude, fan and motor lines, dimensions, currency lines,
// the user's inputs, the family caption and the sound distance. Serves the one-circuit and the
// multi-circuit documents.

#include "Cls_LineReportHelper.h"

#include <cstdint>

#include <optional>

class Cls_AlvReportdata;
class Cls_Controler;
class Cls_Envirement;
class Cls_UserDataFilter;

class Cls_AlvReportHelper : public Cls_LineReportHelper {
public:
    Cls_AlvReportHelper();

    /// The one-circuit documents' open fields: the offer's head and terms, the data sheet's
    /// designation, remark, reference and cooling point.
    static EditableFields editableFields();
    /// The multi-circuit offer's open fields (head, terms, remark); its data sheet has none.
    static EditableFields editableFieldsKr();

    void GeraeteAbMass(Cls_AlvReportdata& data) const;
    void HoleWaehrungsDaten(Cls_AlvReportdata& data, Cls_Envirement& env,
                            std::optional<double> discount) const;
    /// Operating points (both when the fan has two speeds and the set gave both), connections,
    /// surface, fin spacing, weights, altitude, protection class, fan and motor texts.
    void FormatAlv(Cls_AlvReportdata& data) const;
    /// The user filter and the energy class of the window's current row.
    void UserDataHolen(Cls_AlvReportdata& data, const Cls_UserDataFilter& Udata) const;
    static void KuehlerBez(Cls_AlvReportdata& data, const Cls_Controler& controler);
    void Schallber(Cls_AlvReportdata& data, Cls_UserDataFilter& Udata, int16_t Id) const;
    /// Fills a field as SetField does and leaves it open whatever its id.
    void SetField_Kr(const QString& field, const QString& text);
    void setChangeableFields_Kr(int fieldId);
    int16_t GetAlvReportTypId() const { return GetLKDReportTypId(); }
};
