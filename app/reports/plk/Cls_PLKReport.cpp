/*
 * Builds the data sheet or the offer of one pump-circulation unit from the row and variants chosen
 * in the selection. DatenBlattAusfuellen drives it all: it takes the choice, fills a fresh record
 * with price, texts, user inputs and product data, and only then has the header, shared body and
 * footer generated. The generating methods take no record as argument; they read the members set
 * up beforehand, so they depend on that order. A failed step before composing ends the request
 * with false.
 */
#include "reports/plk/Cls_PLKReport.h"

#include "reports/plk/Cls_PLKReportHelper.h"
#include "reports/plk/Cls_PLKReportdata.h"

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

namespace {
using D = Cls_Definitions;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

Cls_PLKReport::Cls_PLKReport() : Cls_LineReport(std::make_unique<Cls_PLKReportHelper>()) {}
Cls_PLKReport::~Cls_PLKReport() = default;

// The cast holds because the constructor hands the base a Cls_PLKReportHelper.
Cls_PLKReportHelper& Cls_PLKReport::plkHelper() const {
    return static_cast<Cls_PLKReportHelper&>(helper());
}

QString Cls_PLKReport::getAnschlussSeite(double rr, double rl, double x) const {
    return frimo::report::connectionSide(helper(), rr, rl, x).value_or(QString());
}

QString Cls_PLKReport::anschlussHinweis(const Cls_PLKReportdata& d) const {
    // Both conditions must hold, and case counts after trimming: "V4A " with "R717" puts text 3092
    // before the side, while "V4A" with another refrigerant gives the side alone.
    const bool stainlessEnds =
        d.s_MatRohr.trimmed() == QLatin1String("V4A") && d.s_Kaeltemittel.trimmed() == QLatin1String("R717");
    const QString side = getAnschlussSeite(d.d_RR, d.d_RL, d.si_Straenge);
    return stainlessEnds ? helper().text(3092) + frimo::report::partSeparator(helper()) + side : side;
}

bool Cls_PLKReport::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    if (!takeChoice(choice)) return false;
    const ReportRowValues& row = m_row;
    Cls_Controler& c = *AppControler;
    Cls_PLKReportHelper& h = plkHelper();
    // A new record per request keeps one published earlier, which others may still share, from
    // being overwritten.
    m_data = std::make_shared<Cls_PLKReportdata>();
    Cls_PLKReportdata& d = *m_data;
    // Must precede the template check: templatePath returns an empty path while this pointer is
    // null.
    m_envt = &c.GetEnvt();
    const frimo::Separators seps = h.seps();
    m_missingPictures.clear();
    if (!templateThere(reptyp == D::I_GERAETEBLATT)) return false;

    d.s_GeraeteBez = row.name;
    d.s_Rabatt = discountPercent();
    m_drehzahl = row.DrehZahl;

    // Sum and flag are reset before the supplements are collected, because the price branch below
    // tests the flag afterwards.
    d_ZubehoerSumme = 0;
    b_GesamtPreisAusDialog = false;
    Supplements rows;
    if (!collectSupplements(rows, reptyp, d.s_Rabatt)) return false;
    // A dialog total that cannot be parsed counts as 0.0 and does not fall back to the row's
    // price. A data sheet without a dialog total leaves the record's price untouched.
    if (b_GesamtPreisAusDialog)
        d.d_GesamtPreis = frimo::parseLocaleNumber(choice.total, seps).value_or(0.0);
    else if (reptyp != D::I_GERAETEBLATT)
        // Without a total in the dialog the offer prices the unit at the chosen row's price.
        d.d_GesamtPreis = row.GeraetePreis;
    d.s_VarZubehoer = rows.countvar < 1 ? QString() : h.text(3072);
    d.s_Hinweise = h.text(3074) + kCrLf + h.text(3075) + kCrLf + h.text(3076);
    h.UserDataHolen(d, c.UserData());

    // The chosen corrosion protection and fan; 1 is the standard one.
    const int16_t corrosion = choice.protection;
    const int16_t fan = choice.fan;
    const QVariant changed =
        m_shown.hasField(QStringLiteral("XChanged")) ? m_shown.value(QStringLiteral("XChanged")) : QVariant();
    // A missing column, a Null and false all mean "not re-rated". Body and offer footer read this
    // flag, so it is set before composing.
    b_XChanged = changed.isValid() && !changed.isNull() && changed.toBool();

    // The product data are read before anything is shown; report windows already open stay.
    m_dao.AppControler = AppControler;
    if (!readProductData(d.s_GeraeteBez,
                         [&] { m_dao.GetReportdata(d, d.s_GeraeteBez, corrosion, fan, m_shown, 0); }))
        return false;
    if (h.GetForm().AppControler == nullptr) h.GetForm().AppControler = AppControler;

    const bool sheet = reptyp == D::I_GERAETEBLATT;
    // The lambdas capture `rows` and `sheet` by reference, and `sheet` picks header and footer
    // while the body serves both documents.
    composeDocument(
        rows, sheet,
        {[&] { sheet ? GenerateGeraeteHeader(rows.countvar) : GenerateAngebotHeader(rows.countvar); },
         [&] { GenerateCommonBody(); },
         [&] { sheet ? GenerateGeraeteFooter(rows) : GenerateAngebotFooter(rows); }});
    publishDocument(D::I_LKP, m_data);
    // A picture that could not be placed leaves its place empty; the user learns which.
    tellMissingPictures(m_missingPictures);
    // Missing pictures are reported but still count as success.
    return true;
}

QString Cls_PLKReport::templatePath(bool sheet) const {
    if (m_envt == nullptr) return {};
    return sheet ? m_envt->env().S_PLK_GERAETEBLATT : m_envt->env().S_PLK_ANGEBOTSBLATT;
}

void Cls_PLKReport::head(int16_t reportType, const QString& templateFile) {
    templateHead(D::I_LKP, reportType, templateFile, m_missingPictures);
}

void Cls_PLKReport::GenerateGeraeteHeader(int16_t countvar) {
    (void)countvar;
    head(D::I_GERAETEBLATT, templatePath(true));
    plkHelper().setPageLayout(D::I_GERAETEBLATT, D::I_LKP);
}

void Cls_PLKReport::GenerateAngebotHeader(int16_t countvar) {
    plkHelper().HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    s_SeitenAngabe = seitenAngabe(countvar);
    head(D::I_ANGEBOTSBLATT, templatePath(false));
    offerAddressBlock();
    plkHelper().document().setFieldChangeable(false);
    plkHelper().setPageLayout(D::I_ANGEBOTSBLATT, D::I_LKP);
}

void Cls_PLKReport::GenerateGeraeteFooter(const Supplements& rows) {
    sheetFoot(rows, {m_data->s_Hinweise,
                     m_envt->WertBemerkung,
                     m_data->s_VarZubehoer,
                     {QStringLiteral("Leer10"), QString()},
                     {QStringLiteral("Leer9"), QStringLiteral(" ")}});
}

void Cls_PLKReport::GenerateAngebotFooter(Supplements& rows) {
    const Cls_PLKReportdata& d = *m_data;
    OfferValues values = offerValuesOf(*m_data);
    values.s_GeraeteArtNr = d.s_PLK_Var;
    // A re-rated row hides the article number here, matching the body, which blanks the same
    // field.
    values.articleShown = !b_XChanged;
    values.fields = OfferFieldNames::pumpCirculation();
    offerFooter(rows, values);
}
