/*
 * Builds the data sheet or the offer of one dry cooler. DatenBlattAusfuellen takes the choice,
 * collects the supplements and the total, has the helper copy the user's inputs and the DAO read
 * the product data into one record, and only then composes header, body and footer from it. The
 * steps that can fail come before composition and end the request with false. The header and
 * footer functions read m_data and m_envt, which are set on that path, so they cannot be called on
 * their own.
 */
#include "reports/srk/Cls_SrkReport.h"

#include "reports/srk/Cls_SrkReportHelper.h"
#include "reports/srk/Cls_SrkReportdata.h"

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

Cls_SrkReport::Cls_SrkReport() : Cls_LineReport(std::make_unique<Cls_SrkReportHelper>()) {
    // Page 2 of the offer: its head is table 50, the others 41 to 49 (the template holds 40).
    i_SeiteZweiTabelle = 40;
    i_SeiteZweiKopfTabelle = 50;
}
Cls_SrkReport::~Cls_SrkReport() = default;

// The cast is unchecked: it holds because the constructor gives the base a Cls_SrkReportHelper.
// Another helper type there would make each use of this reference undefined.
Cls_SrkReportHelper& Cls_SrkReport::srkHelper() const {
    return static_cast<Cls_SrkReportHelper&>(helper());
}

QString Cls_SrkReport::GetMaterial(const QString& code) const {
    return frimo::report::materialText(helper(), code, true);
}

// An absent RR, RL or X is passed as 0, so an incomplete row does not stop the document. When
// connectionSide has no answer, the body writes the resulting empty string into its table cell.
QString Cls_SrkReport::getAnschlussSeite(const RecordSet& row) const {
    auto number = [&row](const char* column) {
        const QVariant value = row.value(QLatin1String(column));
        return frimo::report::absent(value) ? 0.0 : value.toDouble();
    };
    return frimo::report::connectionSide(helper(), number("RR"), number("RL"), number("X"))
        .value_or(QString());
}

bool Cls_SrkReport::DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) {
    if (!takeChoice(choice)) return false;
    const ReportRowValues& row = m_row;
    Cls_Controler& c = *AppControler;
    Cls_SrkReportHelper& h = srkHelper();
    // A new record per call: whoever still holds the previous one through record() keeps it
    // unchanged.
    m_data = std::make_shared<Cls_SrkReportdata>();
    Cls_SrkReportdata& d = *m_data;
    // templatePath returns an empty path while this is null, so it is set before the template is
    // checked.
    m_envt = &c.GetEnvt();
    const frimo::Separators seps = h.seps();
    m_missingPictures.clear();
    if (!templateThere(reptyp == D::I_GERAETEBLATT)) return false;

    d.s_GeraeteBez = row.name;
    d.s_Rabatt = discountPercent();

    // Sum and flag are reset so that an earlier call on this object cannot carry over; the flag is
    // read after collectSupplements to choose the price.
    d_ZubehoerSumme = 0;
    b_GesamtPreisAusDialog = false;
    Supplements rows;
    if (!collectSupplements(rows, reptyp, d.s_Rabatt)) return false;
    // A total from the dialog wins for either document; one that cannot be parsed counts as 0.0
    // and does not fall back to the row's price. A data sheet without such a total leaves the
    // record's value untouched.
    if (b_GesamtPreisAusDialog)
        d.d_GesamtPreis = frimo::parseLocaleNumber(choice.total, seps).value_or(0.0);
    else if (reptyp != D::I_GERAETEBLATT)
        // Without a total in the dialog the offer prices the unit at the chosen row's price.
        d.d_GesamtPreis = row.GeraetePreis;
    d.s_VarZubehoer = rows.countvar < 1 ? QString() : h.text(3072);
    d.s_ProduktHinweis = h.text(3073);
    d.s_Hinweise = h.text(3074) + kCrLf + h.text(3075) + kCrLf + h.text(3076);
    h.UserDataHolen(d, c.UserData(), m_shown);

    // The chosen corrosion protection and fan; 1 is the unit's own.
    const int16_t corrosion = choice.protection;
    const int16_t fan = choice.fan;

    // The product data are read before anything is shown; report windows already open stay.
    m_dao.AppControler = AppControler;
    // GetReportdata reports failure by throwing; it runs inside readProductData, whose false ends
    // the request before anything is composed.
    if (!readProductData(d.s_GeraeteBez,
                         [&] { m_dao.GetReportdata(d, d.s_GeraeteBez, corrosion, fan, m_shown, 0); }))
        return false;
    if (h.GetForm().AppControler == nullptr) h.GetForm().AppControler = AppControler;

    const bool sheet = reptyp == D::I_GERAETEBLATT;
    // The three callbacks capture local variables by reference, so they must not be kept beyond
    // this function.
    composeDocument(
        rows, sheet,
        {[&] { sheet ? GenerateGeraeteHeader(rows.countvar) : GenerateAngebotHeader(rows.countvar); },
         [&] { GenerateCommonBody(); },
         [&] { sheet ? GenerateGeraeteFooter(rows) : GenerateAngebotFooter(rows); }});
    publishDocument(D::I_RKL, m_data);
    // A picture that could not be placed leaves its place empty; the user learns which.
    tellMissingPictures(m_missingPictures);
    return true;
}

QString Cls_SrkReport::templatePath(bool sheet) const {
    if (m_envt == nullptr) return {};
    return sheet ? m_envt->env().S_SRK_GERAETEBLATT : m_envt->env().S_SRK_ANGEBOTSBLATT;
}

// Unlike the offer's header, this one fetches no currency data and writes no address block.
void Cls_SrkReport::GenerateGeraeteHeader(int16_t countvar) {
    (void)countvar;
    Cls_SrkReportHelper& h = srkHelper();
    h.FormatData(*m_data);
    // The data sheet shows the logo whatever the report head says.
    templateHead(D::I_RKL, D::I_GERAETEBLATT, templatePath(true), m_missingPictures, true, 90);
    h.setPageLayout(D::I_GERAETEBLATT, D::I_RKL);
}

void Cls_SrkReport::GenerateAngebotHeader(int16_t countvar) {
    Cls_SrkReportHelper& h = srkHelper();
    h.HoleWaehrungsDaten(*m_data, *m_envt, m_choice.discountFactor);
    h.FormatData(*m_data);
    s_SeitenAngabe = seitenAngabe(countvar);
    templateHead(D::I_RKL, D::I_ANGEBOTSBLATT, templatePath(false), m_missingPictures, false, 90);
    offerAddressBlock();
    // The flag acts on the field filled last, so this has to follow the address block directly.
    h.document().setFieldChangeable(false);
    h.setPageLayout(D::I_ANGEBOTSBLATT, D::I_RKL);
}

// FormatData runs again here, so a text it sets that the body changed in the record is formed anew
// from the raw values.
void Cls_SrkReport::GenerateGeraeteFooter(const Supplements& rows) {
    srkHelper().FormatData(*m_data);
    sheetFoot(rows, {m_data->s_Hinweise,
                     m_envt->WertBemerkung,
                     m_data->s_VarZubehoer,
                     {QStringLiteral("Leer9"), QString()},
                     {QStringLiteral("Leer10"), QString()},
                     9,
                     18633});
}

void Cls_SrkReport::GenerateAngebotFooter(Supplements& rows) {
    srkHelper().FormatData(*m_data);
    // The common values come first; the article number and this line's field names are then set
    // over them.
    OfferValues values = offerValuesOf(*m_data);
    values.s_GeraeteArtNr = m_data->s_GeraeteArtNr;
    values.fields = {{},
                     {QStringLiteral("Leer9"), QStringLiteral("Leer10")},
                     QStringLiteral("Verkaufsbedingungen"),
                     QStringLiteral("Leer11"),
                     0};
    offerFooter(rows, values);
}
