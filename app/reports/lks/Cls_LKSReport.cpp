/*
 * Builds the data sheet or the offer for a brine unit. DatenBlattAusfuellen runs the whole
 * request: it takes over the choice, starts a new record, collects supplements, user inputs and
 * product data, and then composes header, body and footer. The record is handed to the controller
 * only after the document is composed, so a request that stops early leaves the published one in
 * place. The header and footer methods rely on m_data and m_envt being set by then.
 */
#include "reports/lks/Cls_LKSReport.h"

#include "reports/lks/Cls_LKSReportHelper.h"
#include "reports/lks/Cls_LKSReportdata.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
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

namespace frimo::lks {
// The result is not null: without a brine record in the controller the caller gets a new, empty
// one. That one is not stored in the controller, so changes to it do not reach later callers.
std::shared_ptr<Cls_LKSReportdata> DataLKS(const Cls_Controler& controller) {
    auto record = std::dynamic_pointer_cast<Cls_LKSReportdata>(controller.reportData(D::I_LKS));
    return record ? record : std::make_shared<Cls_LKSReportdata>();
}
} // namespace frimo::lks

Cls_LKSReport::Cls_LKSReport() : Cls_LineReport(std::make_unique<Cls_LKSReportHelper>()) {}
Cls_LKSReport::~Cls_LKSReport() = default;

QString Cls_LKSReport::templatePath(bool sheet) const {
    return sheet ? m_envt->env().S_LKS_GERAETEBLATT : m_envt->env().S_LKS_ANGEBOTSBLATT;
}

// The cast is unchecked and holds because the constructor hands a Cls_LKSReportHelper to the base
// class.
Cls_LKSReportHelper& Cls_LKSReport::brineHelper() const {
    return static_cast<Cls_LKSReportHelper&>(helper());
}

// Expects m_data with s_GeraeteBez already filled, as the product query searches by that
// designation.
void Cls_LKSReport::GetReportdataLKS(int16_t corrosion, int16_t fan) {
    m_dao.AppControler = AppControler;
    m_dao.GetReportdata(*m_data, m_data->s_GeraeteBez, corrosion, fan, m_shown, 0);
}

bool Cls_LKSReport::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    if (!takeChoice(choice)) return false;
    const ReportRowValues& row = m_row;
    Cls_Controler& c = *AppControler;
    Cls_LKSReportHelper& h = brineHelper();
    m_data = std::make_shared<Cls_LKSReportdata>();
    Cls_LKSReportdata& d = *m_data;
    // Needed before the template is looked up, since templatePath reads its paths from m_envt.
    m_envt = &c.GetEnvt();
    const frimo::Separators seps = h.seps();
    const bool sheet = reptyp == D::I_GERAETEBLATT;

    // A missing template stops the request before anything is filled or shown.
    if (!templateThere(sheet)) return false;

    d.s_GeraeteBez = row.name;
    i_DrehzahlAuswahl = row.DrehZahl;
    d.s_Rabatt = discountPercent();
    d_ZubehoerSumme = 0;
    // Reset before the supplements are collected, so that a total from an earlier request cannot
    // decide the price below.
    b_GesamtPreisAusDialog = false;
    Supplements rows;
    if (!collectSupplements(rows, reptyp, d.s_Rabatt)) return false;
    // A total from the dialog goes first, and one that cannot be read counts as 0. Without it an
    // offer takes the row's price and a data sheet leaves the field as it is.
    if (b_GesamtPreisAusDialog)
        d.d_GesamtPreis = frimo::parseLocaleNumber(choice.total, seps).value_or(0.0);
    else if (!sheet)
        // Without a total in the dialog the offer prices the unit at the chosen row's price.
        d.d_GesamtPreis = row.GeraetePreis;
    d.s_VarZubehoer = rows.countvar < 1 ? QString() : h.text(3072);
    // Set in advance: reading the connections clears it again when no size carries a star.
    d.s_ProduktHinweis = h.text(3073);
    d.s_Hinweise = h.text(3074) + kCrLf + h.text(3075) + kCrLf + h.text(3076);
    h.UserDataHolen(d, c.UserData());

    // The chosen corrosion protection and fan; 1 is the standard one.
    const int16_t corrosion = choice.protection;
    const int16_t fan = choice.fan;
    // Kept for the offer's footer, where it decides whether an article number is shown.
    b_XChanged = m_shown.value(QStringLiteral("XChanged")).toBool();
    try {
        GetReportdataLKS(corrosion, fan);
    } catch (const std::exception& error) {
        // Nothing half-filled is shown: the user learns which unit and which value.
        c.ShowMsgbox(h.text(3901).replace(QStringLiteral("%1"), d.s_GeraeteBez) + kCrLf +
                         QString::fromStdString(error.what()),
                     frimo::kStyleExclamation);
        return false;
    }
    if (h.GetForm().AppControler == nullptr) h.GetForm().AppControler = AppControler;

    // The steps capture rows and sheet by reference, so they have to run before this method
    // returns.
    composeDocument(
        rows, sheet,
        {[&] { sheet ? GenerateGeraeteHeader(rows.countvar) : GenerateAngebotHeader(rows.countvar); },
         [&] { GenerateCommonBody(); },
         [&] { sheet ? GenerateGeraeteFooter(rows) : GenerateAngebotFooter(rows); }});
    publishDocument(D::I_LKS, m_data);
    return true;
}

void Cls_LKSReport::GenerateGeraeteHeader(int16_t countvar) {
    (void)countvar;
    loadTemplate(D::I_LKS, D::I_GERAETEBLATT, templatePath(true));
    companyHead(nullptr);
    brineHelper().setPageLayout(D::I_GERAETEBLATT, D::I_LKS);
}

void Cls_LKSReport::GenerateAngebotHeader(int16_t countvar) {
    Cls_LKSReportHelper& h = brineHelper();
    loadTemplate(D::I_LKS, D::I_ANGEBOTSBLATT, templatePath(false));
    // Fills the offer's currency, discount and tax texts in the record, with the discount factor
    // of the current choice.
    h.HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    s_SeitenAngabe = seitenAngabe(countvar);
    companyHead(nullptr, false);
    offerAddressBlock(true);
    h.setPageLayout(D::I_ANGEBOTSBLATT, D::I_LKS);
}

void Cls_LKSReport::GenerateGeraeteFooter(const Supplements& rows) {
    SheetFoot foot{m_data->s_Hinweise,
                   m_envt->WertBemerkung,
                   m_data->s_VarZubehoer,
                   {},
                   {QStringLiteral("Leer9"), QString()}};
    foot.remarksOpen = true;
    foot.refillPlaceholder = true;
    sheetFoot(rows, foot);
}

void Cls_LKSReport::GenerateAngebotFooter(Supplements& rows) {
    const Cls_LKSReportdata& d = *m_data;
    // The common values come first; the article and the brine field names are then set over them.
    OfferValues values = offerValuesOf(*m_data);
    // A changed circuit count has no article number of its own.
    values.s_GeraeteArtNr = b_XChanged ? QString() : d.s_SLK_Var;
    values.articleShown = !b_XChanged;
    values.fields = OfferFieldNames::brine();
    offerFooter(rows, values);
}

// Articles starting with 422, 424 or 426 get the fixed word; others, 420 included, get the family
// text from the record.
QString Cls_LKSReport::getBezeichnung(const QString& artNr) const {
    const QString prefix = artNr.left(3);
    if (prefix == QLatin1String("422") || prefix == QLatin1String("424") || prefix == QLatin1String("426"))
        return QStringLiteral("VELGO");
    return m_data->s_KuehlerBez;
}

// Puts the series word before the designation when the first three characters of the article
// match. The prefixes differ, so at most one entry applies, and an unknown or shorter article
// leaves the designation alone.
QString Cls_LKSReport::getGeraeteName(const QString& artNr) const {
    static const std::pair<const char*, const char*> series[] = {
        {"420", "kavrel "}, {"422", "nuvaret "}, {"424", "dulmore "}, {"426", "orvane tilk "}};
    const QString designation = frimo::report::keptTogether(m_data->s_GeraeteBez);
    QString name = designation;
    for (const auto& [prefix, word] : series)
        if (artNr.left(3) == QLatin1String(prefix)) name = QLatin1String(word) + designation;
    return QStringLiteral(" ") + name + QStringLiteral(" ") + brineHelper().text(2117);
}
