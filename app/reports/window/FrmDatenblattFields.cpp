// The user's edits of the document head back into the report-head values of the settings, and
// the offer's number, reference and project place into the offer's table cells. Which field or
// cell holds which value depends on the template of the view: the tables below say it.

#include "FrmDatenblatt.h"

#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

#include <algorithm>
#include <array>

namespace {

using D = Cls_Definitions;
using HeadValue = QString Cls_Envirement::*;

/// The head fields of the offers, top to bottom.
constexpr int kOfferValueCount = 14;
const std::array<HeadValue, kOfferValueCount> kOfferValues = {
    &Cls_Envirement::WertAn,
    &Cls_Envirement::WertVon,
    &Cls_Envirement::WertZuHaenden,
    &Cls_Envirement::WertTel,
    &Cls_Envirement::WertFaxAn,
    &Cls_Envirement::WertFaxVon,
    &Cls_Envirement::WertAngebotsNr,
    &Cls_Envirement::WertReferenz,
    &Cls_Envirement::WertKuehlstelle,
    &Cls_Envirement::WertPreisstellung,
    &Cls_Envirement::WertKonditionen,
    &Cls_Envirement::WertLieferzeit,
    &Cls_Envirement::WertAngebotsgueltigkeit,
    &Cls_Envirement::WertBemerkung,
};

/// The offer templates: which field holds each value of kOfferValues (0: none).
enum OfferTemplate { OfferLks, OfferLkr, OfferOneCircuit, OfferCondenserCircuits, OfferSpareParts };
constexpr int16_t kOfferFields[][kOfferValueCount] = {
    /* brine air cooler */ {224, 225, 226, 227, 228, 229, 230, 231, 232, 235, 236, 237, 238, 233},
    /* direct expansion */ {183, 221, 218, 222, 219, 223, 220, 224, 225, 206, 208, 217, 228, 203},
    /* pump circulation, dry cooler, condenser of one circuit */
    {100, 224, 101, 225, 102, 226, 103, 227, 228, 230, 231, 232, 233, 229},
    /* condenser of more circuits */ {100, 224, 101, 225, 102, 226, 103, 227, 228, 71, 72, 73, 74, 80},
    /* spare parts */ {10, 14, 11, 15, 12, 16, 13, 20, 21, 22, 23, 24, 25, 0},
};

/// The data sheets: reference, project place and remark.
const std::array<HeadValue, 3> kSheetValues = {
    &Cls_Envirement::WertReferenz, &Cls_Envirement::WertKuehlstelle, &Cls_Envirement::WertBemerkung};
struct SheetFields {
    int16_t view;
    int16_t fields[3];
};
constexpr SheetFields kSheetFields[] = {
    {D::I_LKS, {231, 232, 11}}, {D::I_LKR, {224, 225, 41}}, {D::I_LKP, {227, 228, 102}},
    {D::I_VFL, {227, 228, 85}}, {D::I_RKL, {227, 228, 18}}, {D::I_ERSATZTEIL, {20, 21, 0}},
};

/// The offers' cells of offer number, reference and project place (table, row, column).
struct Cell {
    int16_t table, row, column;
};
struct OfferCells {
    int16_t view;
    bool moreCircuits; ///< the condenser's offer of more than one circuit
    Cell cells[3];
};
constexpr OfferCells kOfferCells[] = {
    {D::I_LKS, false, {{13, 1, 2}, {14, 1, 2}, {14, 2, 2}}},
    {D::I_LKR, false, {{13, 1, 2}, {14, 1, 2}, {14, 2, 2}}},
    {D::I_LKP, false, {{13, 1, 2}, {14, 1, 2}, {14, 2, 2}}},
    {D::I_VFL, false, {{53, 1, 2}, {54, 1, 2}, {54, 2, 2}}},
    {D::I_VFL, true, {{51, 1, 2}, {52, 1, 2}, {52, 2, 2}}},
    {D::I_RKL, false, {{42, 1, 2}, {43, 1, 2}, {43, 2, 2}}},
    {D::I_ERSATZTEIL, false, {{102, 4, 2}, {103, 1, 2}, {103, 2, 2}}},
};

/// The condenser's offer follows the circuits of the current search.
bool moreCircuits(int16_t view, Cls_Controler* controller) {
    return view == D::I_VFL && controller != nullptr && controller->UserData().KreislaufAnz > 1;
}

std::optional<OfferTemplate> offerTemplate(int16_t view, Cls_Controler* controller) {
    switch (view) {
    case D::I_LKS:
        return OfferLks;
    case D::I_LKR:
        return OfferLkr;
    case D::I_LKP:
    case D::I_RKL:
    case D::I_VFL:
        return moreCircuits(view, controller) ? OfferCondenserCircuits : OfferOneCircuit;
    case D::I_ERSATZTEIL:
        return OfferSpareParts;
    default:
        return std::nullopt;
    }
}

const Cell* offerCells(int16_t view, Cls_Controler* controller) {
    const bool more = moreCircuits(view, controller);
    for (const auto& entry : kOfferCells)
        if (entry.view == view && entry.moreCircuits == more) return entry.cells;
    return nullptr;
}

bool isProductLine(int16_t view) {
    return view == D::I_LKS || view == D::I_LKR || view == D::I_LKP || view == D::I_VFL || view == D::I_RKL;
}

} // namespace

std::optional<QString> FrmDatenblatt::readField(int16_t fieldId) {
    ReportDocument& doc = document();
    if (!doc.setCurrentField(fieldId)) return std::nullopt;
    return doc.fieldText();
}

QString FrmDatenblatt::FeldTextLesen(int16_t fieldId) {
    return readField(fieldId).value_or(QString());
}

void FrmDatenblatt::FelderAuslesen() {
    if (AppControler == nullptr) return;
    Cls_Envirement& envt = AppControler->GetEnvt();
    if (document().text().isEmpty() || !isProductLine(i_ViewActiveId)) return;
    // A field the document does not have ends the read-back; what was read stays.
    if (I_ReportTyp == D::I_ANGEBOTSBLATT) {
        const int16_t* fields = kOfferFields[*offerTemplate(i_ViewActiveId, AppControler)];
        for (int i = 0; i < kOfferValueCount; ++i) {
            const auto text = readField(fields[i]);
            if (!text) return;
            envt.*kOfferValues[i] = *text;
        }
    } else if (I_ReportTyp == D::I_GERAETEBLATT) {
        for (const auto& sheet : kSheetFields) {
            if (sheet.view != i_ViewActiveId) continue;
            for (int i = 0; i < 3; ++i) {
                const auto text = readField(sheet.fields[i]);
                if (!text) return;
                envt.*kSheetValues[i] = *text;
            }
        }
    }
}

void FrmDatenblatt::ErsatzteilFelderAuslesen() {
    if (AppControler == nullptr) return;
    Cls_Envirement& envt = AppControler->Envirement();
    const int16_t* fields = kOfferFields[OfferSpareParts];
    if (I_ReportTyp == D::I_ANGEBOTSBLATT) {
        for (int i = 0; i < kOfferValueCount; ++i) {
            const HeadValue value = kOfferValues[i];
            // Reference and project place follow for every report type; there is no remark.
            if (value == &Cls_Envirement::WertReferenz || value == &Cls_Envirement::WertKuehlstelle ||
                fields[i] == 0)
                continue;
            const auto text = readField(fields[i]);
            if (!text) return;
            envt.*value = *text;
        }
    }
    for (HeadValue value : {&Cls_Envirement::WertReferenz, &Cls_Envirement::WertKuehlstelle}) {
        const int i = int(std::find(kOfferValues.begin(), kOfferValues.end(), value) - kOfferValues.begin());
        const auto text = readField(fields[i]);
        if (!text) return;
        envt.*value = *text;
    }
}

void FrmDatenblatt::TabellenWerteSchreiben() {
    if (AppControler == nullptr) return;
    const Cls_Envirement& envt = AppControler->GetEnvt();
    ReportDocument& doc = document();
    if (doc.text().isEmpty() || I_ReportTyp != D::I_ANGEBOTSBLATT) return;
    const Cell* cells = offerCells(i_ViewActiveId, AppControler);
    if (cells == nullptr) return;
    const QString values[] = {envt.WertAngebotsNr, envt.WertReferenz, envt.WertKuehlstelle};
    // The cells keep their own look, whatever size or weight the document was last written in.
    doc.formattingSwitch();
    for (int i = 0; i < 3; ++i)
        if (!doc.setTableCellText(cells[i].table, cells[i].row, cells[i].column, values[i])) return;
}
