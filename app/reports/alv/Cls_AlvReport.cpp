#include "reports/alv/Cls_AlvReport.h"

#include "reports/alv/Cls_AlvReportHelper.h"
#include "reports/alv/Cls_AlvReportdata.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/alv/CLS_AlvSet.h"

namespace {
using D = Cls_Definitions;
const QString kCrLf = QStringLiteral("\r\n");
/// The tables the body and the alignment address.
constexpr int kAlignmentStart = -32766;
constexpr int kWidthReference = 31;
} // namespace

Cls_AlvReport::Cls_AlvReport() : Cls_LineReport(std::make_unique<Cls_AlvReportHelper>()) {
    i_SeiteZweiTabelle = 51;
}
Cls_AlvReport::~Cls_AlvReport() = default;

Cls_AlvReportHelper& Cls_AlvReport::alvHelper() const {
    return static_cast<Cls_AlvReportHelper&>(helper());
}

QString Cls_AlvReport::GetMaterialText(const QString& code) const {
    return frimo::report::materialText(helper(), code, true);
}

bool Cls_AlvReport::gatherRequest(const UnitChoice& choice, int16_t reptyp, Supplements& rows) {
    if (!takeChoice(choice)) return false;
    const ReportRowValues& row = m_row;
    Cls_Controler& c = *AppControler;
    Cls_AlvReportHelper& h = alvHelper();
    m_data = std::make_shared<Cls_AlvReportdata>();
    Cls_AlvReportdata& d = *m_data;
    m_envt = &c.GetEnvt();
    const frimo::Separators seps = h.seps();
    m_missingPictures.clear();
    if (!templateThere(reptyp == D::I_GERAETEBLATT)) return false;

    // The window's result set (that of a search for the unit alone when it made one).
    if (SelectionWindow* window = c.getView(D::I_VFL); window != nullptr)
        d.AlvSet = std::dynamic_pointer_cast<CLS_AlvSet>(window->getData());
    d.seps = seps;
    d.s_GeraeteBez = row.name;
    d.s_Rabatt = discountPercent();

    d_ZubehoerSumme = 0;
    b_GesamtPreisAusDialog = false;
    if (!collectSupplements(rows, reptyp, d.s_Rabatt)) return false;
    if (b_GesamtPreisAusDialog)
        d.d_GesamtPreis = frimo::parseLocaleNumber(choice.total, seps).value_or(0.0);
    else if (reptyp != D::I_GERAETEBLATT)
        // Without a total in the dialog the offer prices the unit at the chosen row's price.
        d.d_GesamtPreis = row.GeraetePreis;
    d.s_VarZubehoer = rows.countvar >= 1 ? h.text(3072) : QString();
    d.s_ProduktHinweis = h.text(3073);
    d.s_Hinweise = h.text(3074) + kCrLf + h.text(3075) + kCrLf + h.text(3076);
    h.UserDataHolen(d, c.UserData());

    // The chosen fan and corrosion protection; 1 is the unit's own.
    const int16_t corrosion = choice.protection;
    const int16_t fan = choice.fan;

    // The product data are read before anything is shown; report windows already open stay.
    const QString mode = m_shown.value(QStringLiteral("Betriebsart")).toString();
    m_dao.AppControler = AppControler;
    if (!readProductData(d.s_GeraeteBez, [&] {
            m_dao.GetReportdata(d, d.s_GeraeteBez, corrosion, fan, m_shown, {row.name, mode, mode});
        }))
        return false;
    if (h.GetForm().AppControler == nullptr) h.GetForm().AppControler = AppControler;
    return true;
}

bool Cls_AlvReport::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    Cls_AlvReportHelper& h = alvHelper();
    Supplements rows;
    if (!gatherRequest(choice, reptyp, rows)) return false;

    const bool sheet = reptyp == D::I_GERAETEBLATT;
    composeDocument(
        rows, sheet,
        {[&] { sheet ? GenerateGeraeteHeader(rows.countvar) : GenerateAngebotHeader(rows.countvar); },
         [&] { GenerateCommonBody(sheet ? -32765 : -32764); },
         [&] { sheet ? GenerateGeraeteFooter(rows) : GenerateAngebotFooter(rows); }});
    ReportDocument& doc = h.document();
    // Page 2 (the variants and accessories) spans the page's text width, as its head on page 1.
    alignTableWidths(kWidthReference, kAlignmentStart, int(0.204f * float(doc.pageWidth())),
                     i_SeiteZweiKopfTabelle != 0 ? i_SeiteZweiKopfTabelle : i_SeiteZweiTabelle);
    publishDocument(D::I_VFL, m_data);
    tellMissingPictures(m_missingPictures);
    return true;
}

QString Cls_AlvReport::templatePath(bool sheet) const {
    if (m_envt == nullptr) return {};
    return sheet ? m_envt->env().S_ALV_GERAETEBLATT : m_envt->env().S_ALV_ANGEBOTSBLATT;
}

void Cls_AlvReport::GenerateGeraeteHeader(int16_t countvar) {
    (void)countvar;
    templateHead(D::I_VFL, D::I_GERAETEBLATT, templatePath(true), m_missingPictures);
    alvHelper().setPageLayout(D::I_GERAETEBLATT, D::I_VFL);
}

void Cls_AlvReport::GenerateAngebotHeader(int16_t countvar) {
    alvHelper().HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    s_SeitenAngabe = seitenAngabe(countvar);
    templateHead(D::I_VFL, D::I_ANGEBOTSBLATT, templatePath(false), m_missingPictures);
    offerAddressBlock();
    alvHelper().document().setFieldChangeable(false);
    alvHelper().setPageLayout(D::I_ANGEBOTSBLATT, D::I_VFL);
}

void Cls_AlvReport::GenerateGeraeteFooter(const Supplements& rows) {
    sheetFoot(rows, {m_data->s_Hinweise,
                     m_envt->WertBemerkung,
                     m_data->s_VarZubehoer,
                     {QStringLiteral("Leer9"), QStringLiteral(" ")},
                     {QStringLiteral("Leer10"), QStringLiteral(" ")},
                     8,
                     21});
}

void Cls_AlvReport::GenerateAngebotFooter(Supplements& rows) {
    OfferValues values = offerValuesOf(*m_data);
    values.s_GeraeteArtNr = m_data->s_GeraeteArtNr;
    values.fields = OfferFieldNames::condenser();
    offerFooter(rows, values);
}
