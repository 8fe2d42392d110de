/*
 * Produces the offer for a condenser with several circuits. A request is checked, gathered into
 * the shared record, and then handed to composeDocument as three steps: head, common body and
 * foot. These steps share the record, the helper's document and the supplement rows, so gathering
 * has to succeed before they are used. Tables are aligned and the result published once the
 * document is filled.
 */
#include "reports/alv/Cls_Alv_2Report.h"

#include "reports/alv/CircuitTable.h"
#include "reports/alv/Cls_AlvReportHelper.h"
#include "reports/alv/Cls_AlvReportdata.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {
using D = Cls_Definitions;
/// The template's table that takes the certification mark.
constexpr int16_t kCoolerTypeTable = -32764;
/// The top margin of the offer, whatever the page set-up says (twips).
constexpr int kTopMargin = 580;
} // namespace

bool Cls_Alv_2Report::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    if (AppControler == nullptr || !choice.hasRow()) return false;
    Cls_AlvReportHelper& h = alvHelper();
    // Several circuits have an offer only; a data sheet would be an empty window.
    if (reptyp != D::I_ANGEBOTSBLATT) {
        AppControler->ShowMsgbox(h.text(I_MsgKeinDatenblatt), frimo::kStyleInformation);
        return false;
    }
    Supplements rows;
    // The head and foot dereference m_data without a check, so a failed gathering has to end the
    // request here.
    if (!gatherRequest(choice, reptyp, rows)) return false;
    composeDocument(rows, false,
                    {[&] { GenerateAngebotHeader(rows.countvar); },
                     [&] { GenerateCommonBody(kCoolerTypeTable); }, [&] { GenerateAngebotFooter(rows); }});
    // The foot inserts tables of its own, so alignment waits until they are in the document.
    AlignTableWidths();
    publishDocument(D::I_VFL, m_data);
    tellMissingPictures(m_missingPictures);
    return true;
}

// The sheet flag has no effect, because data sheets are refused before a template is loaded;
// without an environment the path is empty.
QString Cls_Alv_2Report::templatePath(bool sheet) const {
    (void)sheet;
    return m_envt != nullptr ? m_envt->env().S_AVK_ANGEBOTSBLATT : QString();
}

void Cls_Alv_2Report::GenerateAngebotHeader(int16_t countvar) {
    (void)countvar;
    Cls_AlvReportHelper& h = alvHelper();
    ReportDocument& doc = h.document();
    h.HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    templateHead(D::I_VFL, D::I_ANGEBOTSBLATT, templatePath(false), m_missingPictures);
    offerAddressBlock(false, QString(4, QLatin1Char(' ')));
    // The accessories always stand on page 2, which this template brings.
    h.SetField(QStringLiteral("WSeite"), h.text(2159));
    h.setPageLayout(D::I_ANGEBOTSBLATT, D::I_VFL);
    // Set after the page layout so that the fixed top margin replaces the layout's; the other
    // three sides are passed back as read.
    doc.setMargins(doc.marginLeft(), kTopMargin, doc.marginRight(), doc.marginBottom());
}

// Without a result set or user filter no table is filled, and the note field gets a blank instead
// of the separate-circuits text.
void Cls_Alv_2Report::circuitTable() {
    Cls_AlvReportHelper& h = alvHelper();
    const Cls_AlvReportdata& d = *m_data;
    bool separateCircuits = false;
    // The chosen row's rated values beside the duty of each circuit.
    if (d.AlvSet && d.Udata != nullptr)
        separateCircuits = frimo::alv::FillCircuitTable(h, *d.Udata, *d.AlvSet, d.i_VerDampfID);
    h.SetField(QStringLiteral("Leer31"), QStringLiteral(" "));
    h.document().setFieldChangeable(false);
    h.SetField(QStringLiteral("KurzHinw"), separateCircuits ? h.text(3315) : QStringLiteral(" "));
}

void Cls_Alv_2Report::AlignTableWidths() {
    ReportDocument& doc = alvHelper().document();
    alignTablesTo(frimo::alv::alignedRightEdge(doc.pageWidth()), -32768, true);
}

void frimo::registerAlvCircuitsReport() {
    // Builds a new object per call, so the filler count and missing pictures of one request do not
    // reach the next.
    components().condenserCircuitsReport = [] { return std::make_unique<Cls_Alv_2Report>(); };
}
