#include "reports/lkr/Cls_LKDReport.h"

#include "reports/lkr/Cls_LKDReportdata.h"
#include "reports/lkr/Cls_ReportHelper.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QDate>
#include <QLocale>

namespace {
using D = Cls_Definitions;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

Cls_LKDReport::Cls_LKDReport() : Cls_LineReport(std::make_unique<Cls_ReportHelper>()) {}
Cls_LKDReport::~Cls_LKDReport() = default;

Cls_ReportHelper& Cls_LKDReport::dxHelper() const {
    return static_cast<Cls_ReportHelper&>(helper());
}

bool Cls_LKDReport::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    if (!takeChoice(choice)) return false;
    Cls_Controler& c = *AppControler;
    Cls_ReportHelper& h = dxHelper();
    const ReportRowValues& row = m_row;
    m_data = std::make_shared<Cls_LKDReportdata>();
    Cls_LKDReportdata& d = *m_data;
    m_envt = &c.GetEnvt();
    if (!templateThere(reptyp == D::I_GERAETEBLATT)) return false;

    d.s_GeraeteBez = row.name;
    d.s_Rabatt = discountPercent();
    d.d_Kaeltelstg1 = row.Kaeltelstg1;
    d.i_DrehZahlGrid = row.DrehZahl;
    d.d_berechTempDiff = row.berechTempDiff;
    d.d_t0hein = row.t0hein;

    d_ZubehoerSumme = 0;
    b_GesamtPreisAusDialog = false;
    Supplements rows;
    if (!collectSupplements(rows, reptyp, d.s_Rabatt)) return false;
    if (b_GesamtPreisAusDialog)
        d.d_GesamtPreis = frimo::parseLocaleNumber(choice.total, h.seps()).value_or(0.0);
    else if (reptyp == D::I_ANGEBOTSBLATT)
        // Without a total in the dialog the offer prices the unit at the chosen row's price.
        d.d_GesamtPreis = row.GeraetePreis;
    d.s_VarZubehoer = rows.countvar < 1 ? QString() : h.text(3072);
    d.s_Hinweise = h.text(3074) + kCrLf + h.text(3075) + kCrLf + h.text(3076);
    h.UserDataHolen(d, c.UserData(), m_shown);
    d.s_BeschriftungLE_RT = h.text(1301);
    d.s_BezeichnungLE_RT = h.text(1302);
    d.s_TDiff_Beschriftg = h.text(1310);

    // The chosen corrosion protection and fan; 1 is the standard one.
    const int16_t corrosion = choice.protection;
    const int16_t fan = choice.fan;
    m_dao.AppControler = AppControler;
    // Nothing half-filled is shown: the user learns which unit and which value.
    if (!readProductData(d.s_GeraeteBez, [&] {
            m_dao.GetReportdata(d, d.s_GeraeteBez, corrosion, fan, m_shown, c.i_spracheflag);
        }))
        return false;
    if (h.GetForm().AppControler == nullptr) h.GetForm().AppControler = AppControler;

    const bool sheet = reptyp == D::I_GERAETEBLATT;
    composeDocument(
        rows, sheet,
        {[&] { sheet ? GenerateGeraeteHeader(rows.countvar) : GenerateAngebotHeader(rows.countvar); },
         [&] { GenerateCommonBody(int16_t((sheet ? D::I_GERAETEBLATT : D::I_ANGEBOTSBLATT) - 32765)); },
         [&] { sheet ? GenerateGeraeteFooter(rows) : GenerateAngebotFooter(rows); }});
    publishDocument(D::I_LKR, m_data);
    return true;
}

QString Cls_LKDReport::templatePath(bool sheet) const {
    if (m_envt == nullptr) return {};
    return sheet ? m_envt->env().S_LKD_GERAETEBLATT : m_envt->env().S_LKD_ANGEBOTSBLATT;
}

void Cls_LKDReport::GenerateGeraeteHeader(int16_t countvar) {
    (void)countvar;
    loadTemplate(D::I_LKR, D::I_GERAETEBLATT, templatePath(true));
    companyHead(nullptr);
    dxHelper().setPageLayout(D::I_GERAETEBLATT, D::I_LKR);
}

void Cls_LKDReport::GenerateAngebotHeader(int16_t countvar) {
    Cls_ReportHelper& h = dxHelper();
    loadTemplate(D::I_LKR, D::I_ANGEBOTSBLATT, templatePath(false));
    h.HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    s_SeitenAngabe = seitenAngabe(countvar);
    companyHead(nullptr, false);
    offerAddressBlock();
    h.setPageLayout(D::I_ANGEBOTSBLATT, D::I_LKR);
}

void Cls_LKDReport::GenerateGeraeteFooter(const Supplements& rows) {
    SheetFoot foot{m_data->s_Hinweise,
                   m_envt->WertBemerkung,
                   m_data->s_VarZubehoer,
                   {},
                   {QStringLiteral("Leer12"), QString()}};
    foot.refillPlaceholder = true;
    sheetFoot(rows, foot);
}

void Cls_LKDReport::GenerateAngebotFooter(Supplements& rows) {
    const Cls_LKDReportdata& d = *m_data;
    OfferValues values = offerValuesOf(*m_data);
    values.s_GeraeteArtNr = d.s_GeraeteArtNr;
    offerFooter(rows, values);
}

QString Cls_LKDReport::getGeraeteBezeichnung(const QString& artNr) const {
    static const std::pair<const char*, const char*> families[] = {{"420", "VELGO kavrel "},
                                                                   {"422", "VELGO nuvaret "},
                                                                   {"424", "VELGO dulmore "},
                                                                   {"426", "VELGO orvane tilk "}};
    const QString designation = frimo::report::keptTogether(m_data->s_GeraeteBez);
    QString first = m_data->s_KuehlerBez + QStringLiteral(" ") + designation;
    for (const auto& [prefix, family] : families)
        if (artNr.left(3) == QLatin1String(prefix)) first = QLatin1String(family) + designation;
    return first + kCrLf + dxHelper().label(3011) + QStringLiteral(" ") + m_data->s_GeraeteArtNr;
}

QString Cls_LKDReport::GetMaterial(const QString& code) const {
    return frimo::report::materialText(dxHelper(), code);
}
