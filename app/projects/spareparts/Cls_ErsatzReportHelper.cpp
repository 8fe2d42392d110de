#include "Cls_ErsatzReportHelper.h"

#include "reports/family/UnitTexts.h"

#include "reports/lkr/Cls_ReportHelper.h"

namespace {

Cls_LineReportHelper::EditableFields editableFields() {
    Cls_LineReportHelper::EditableFields fields;
    for (int id = 10; id <= 16; ++id)
        fields.offer.push_back(id);
    for (int id = 20; id <= 26; ++id)
        fields.offer.push_back(id);
    return fields;
}

} // namespace

Cls_ErsatzReportHelper::Cls_ErsatzReportHelper() : Cls_LineReportHelper(editableFields()) {}

void Cls_ErsatzReportHelper::KuehlerBez(Cls_ErsatzReportData& data, const Cls_Controler& controler) {
    if (const auto family = frimo::report::coolerFamily(data.s_GeraeteBez, controler, true))
        data.s_KuehlerBez = family->title;
}
