#include "reports/lkr/Cls_DAO_LKDReport.h"

#include "reports/lkr/Cls_LKDReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Envirement.h"

namespace {

using frimo::report::formatted;

/// What a connection field shows when the catalogue has no size for it.
constexpr int16_t kTextNoValue = 3712;

using frimo::report::absent;
using frimo::report::eachRow;
using frimo::report::rowValue;

RecordSet fetch(const QString& sql, const QVariantList& keys) {
    return frimo::report::fetchProduct(sql, keys);
}

} // namespace

QString Cls_DAO_LKDReport::plain(const QVariant& value) const {
    return frimo::report::plainText(value, AppControler->GetEnvt().separators());
}

QString Cls_DAO_LKDReport::required(const RecordSet& rst, const char* column) const {
    const QVariant value = rst.value(QLatin1String(column));
    if (absent(value))
        throw ReportDataError(QStringLiteral("%1: %2").arg(m_data->s_GeraeteBez, QLatin1String(column)));
    return plain(value);
}

Cls_LKDReportdata& Cls_DAO_LKDReport::GetReportdata(Cls_LKDReportdata& idata, const QString& s_GeraeteBez,
                                                    int16_t i_Rostsch, int16_t i_VarVent,
                                                    const RecordSet& selection, int16_t i_spracheflag) {
    (void)i_spracheflag;
    m_data = &idata;
    Cls_LKDReportdata& d = idata;
    const Cls_Controler& c = *AppControler;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    auto number = [this, &seps](const RecordSet& rst, const char* column) -> int16_t {
        const QVariant value = rst.value(QLatin1String(column));
        if (absent(value))
            throw ReportDataError(QStringLiteral("%1: %2").arg(m_data->s_GeraeteBez, QLatin1String(column)));
        const auto whole = frimo::toInt16(frimo::report::numberOf(value, seps).value_or(0));
        return whole.value_or(0);
    };

    // 1. The unit and its three keys.
    RecordSet unit =
        fetch(QStringLiteral("SELECT ARTNR_GRUND_LEISTUNG, ARTNR_GRUND_ABM, ARTNR, GEW_BRUTTO, GEW_NETTO, "
                             "EUROVENT FROM VELGO_LK_GERAET WHERE BEZ = ?"),
              {s_GeraeteBez});
    eachRow(unit, [&](RecordSet& r) {
        d.s_GeraeteGrundLeistung = required(r, "ARTNR_GRUND_LEISTUNG");
        d.s_GeraeteArtNr = required(r, "ARTNR");
        required(r, "GEW_NETTO");
        required(r, "GEW_BRUTTO");
        d.s_Nettogewicht = plain(c.LoadUnitVal(r.value(QStringLiteral("GEW_NETTO")), 7));
        d.s_Bruttogewicht = plain(c.LoadUnitVal(r.value(QStringLiteral("GEW_BRUTTO")), 7));
        d.s_GeraeteGrundABM = required(r, "ARTNR_GRUND_ABM");
        d.s_EuroVent = required(r, "EUROVENT");
    });
    const QString grundLeistung = d.s_GeraeteGrundLeistung;
    const QString artNr = d.s_GeraeteArtNr;

    // 2. Performance data: the fan and the fan count.
    RecordSet daten =
        fetch(QStringLiteral("SELECT VL, BLAS, ARTNR_VENT, ANZ_VENT FROM VELGO_LK_DATEN WHERE ARTNR = ?"),
              {grundLeistung});
    eachRow(daten, [&](RecordSet& r) {
        d.s_ArtNrVent = required(r, "ARTNR_VENT");
        d.i_AnzVent = number(r, "ANZ_VENT");
    });

    // 3. Coil.
    RecordSet wt = fetch(QStringLiteral("SELECT A, VOL, LA_TAT, Pakete FROM VELGO_LK_WT WHERE ARTNR = ?"),
                         {grundLeistung});
    eachRow(wt, [&](RecordSet& r) {
        required(r, "VOL");
        d.s_Volumen =
            c.LoadUnitVal(r.value(QStringLiteral("VOL")), 11, {QStringLiteral("0.0"), QStringLiteral("0.00")})
                .toString();
        d.s_LamellenAbstand = required(r, "LA_TAT");
        d.s_Pakete = required(r, "Pakete");
    });

    // 4. Electric defrost.
    RecordSet elabt = fetch(
        QStringLiteral("SELECT P_KOERPER, P_WANNE, P_GESAMT, SPANNUNG FROM VELGO_LK_ELABT WHERE ARTNR = ?"),
        {artNr});
    eachRow(elabt, [&](RecordSet& r) {
        d.s_PKoerper = plain(r.value(QStringLiteral("P_KOERPER")));
        d.s_PWanne = plain(r.value(QStringLiteral("P_WANNE")));
        d.s_PGesamt = plain(r.value(QStringLiteral("P_GESAMT")));
        d.s_SpannungELABT = required(r, "SPANNUNG");
    });

    // 5. Materials and connections: of the unit, or of the chosen corrosion protection.
    RecordSet material;
    if (i_Rostsch == 1) {
        material = fetch(
            QStringLiteral("SELECT MAT_ROHR, MAT_LAM, MAT_GEH, Lack FROM VELGO_LK_MATERIAL WHERE ARTNR = ?"),
            {grundLeistung});
        Anschluss(
            fetch(QStringLiteral("SELECT ANSCHLUSS_EIN, ANSCHLUSS_AUS FROM VELGO_LK_DATEN WHERE ARTNR = ?"),
                  {grundLeistung}));
    } else {
        material =
            fetch(QStringLiteral("SELECT MAT_ROHR, MAT_LAM, MAT_GEH, Lack, ANSCHLUSS_EIN, ANSCHLUSS_AUS "
                                 "FROM VELGO_LK_Var_Korrosion WHERE ARTNR_GRUNDGERAET = ? AND BEZ = ?"),
                  {artNr, int(i_Rostsch)});
        Anschluss(material);
    }
    eachRow(material, [&](RecordSet& r) {
        d.s_MatRohr = required(r, "MAT_ROHR");
        d.s_MatLam = required(r, "MAT_LAM");
        d.s_MatGeh = required(r, "MAT_GEH");
        d.s_Lack = required(r, "Lack");
    });

    // 6. Fan: the standard fan, or the fan of the chosen fan variant.
    RecordSet fan = i_VarVent == 1 ? fetch(frimo::report::fanSql(true), {d.s_ArtNrVent})
                                   : fetch(frimo::report::fanSql(false), {int(i_VarVent), artNr});
    // The chosen row's values are the document's speed 1 whatever the fan data says.
    getDGrid(selection);
    eachRow(fan, [&](RecordSet& r) {
        const QVariant speeds = r.value(QStringLiteral("ANZ_DREH"));
        if (!absent(speeds)) {
            d.i_ANZ_DREH = frimo::toInt16(speeds.toDouble()).value_or(0);
            getDGrid2(selection, r);
        }
        Vent2Drehzahlen(r);
        const QVariant diameter = r.value(QStringLiteral("FL_DURCHM"));
        d.i_FLDurchm = absent(diameter)
                           ? QVariant()
                           : QVariant(formatted(c.LoadUnitVal(diameter, 2), c.LoadUnitFormat(2), seps));
        d.s_Schutzart = required(r, "SCHUTZART");
        d.s_Spannung = required(r, "SPANNUNG");
    });

    // 7. Dimensions in mm.
    RecordSet abm =
        fetch(QStringLiteral("SELECT MASS_B, MASS_H, MASS_HV, MASS_T, MASS_L, MASS_F, MASS_W, MASS_A, "
                             "MASS_E1, MASS_E2, MASS_E3, MASS_E4, MASS_E5, MASS_GA, MASS_GE1, MASS_GE2, "
                             "MASS_GE3, MASS_GE4, MASS_GE5, PackMass_H, PackMass_T, PackMass_B "
                             "FROM VELGO_LK_ABM WHERE ARTNR = ?"),
              {d.s_GeraeteGrundABM});
    eachRow(abm, [&](RecordSet& r) { frimo::report::dimensionsMm(d, r); });

    // 8. Gross price.
    RecordSet price =
        fetch(QStringLiteral("SELECT BRUTTO_EURO FROM VELGO_PREISE WHERE ARTNR = ?"), {grundLeistung});
    eachRow(price, [&](RecordSet& r) {
        required(r, "BRUTTO_EURO");
        d.d_BruttoEuro = r.value(QStringLiteral("BRUTTO_EURO")).toDouble();
    });

    // 9. Drawings.
    RecordSet bilder =
        fetch(QStringLiteral("SELECT ZEICH_SEITENANS, ZEICH_VORDERANS FROM VELGO_LK_BILDER WHERE ARTNR = ?"),
              {d.s_GeraeteGrundABM});
    eachRow(bilder, [&](RecordSet& r) {
        d.s_Zeich_Seitenans = required(r, "ZEICH_SEITENANS");
        d.s_Zeich_Vorderans = required(r, "ZEICH_VORDERANS");
    });

    ZweiKreise();
    return d;
}

void Cls_DAO_LKDReport::ZweiKreise() {
    Cls_LKDReportdata& d = *m_data;
    const QString circuits = QStringLiteral("\r\n(2 ") + AppControler->LoadString(1126) + QLatin1Char(')');
    if (d.s_AnschlussEin.contains(QLatin1String("2x"))) d.s_AnschlussEin += circuits;
    if (d.s_AnschlussAUS.contains(QLatin1String("2x"))) d.s_AnschlussAUS += circuits;
}

void Cls_DAO_LKDReport::Anschluss(const RecordSet& result) {
    if (result.recordCount() == 0) return;
    Cls_LKDReportdata& d = *m_data;
    const QString noValue = AppControler->LoadString(kTextNoValue);
    for (int row : result.visibleRows()) {
        const QVariant in = rowValue(result, row, "ANSCHLUSS_EIN");
        const QVariant out = rowValue(result, row, "ANSCHLUSS_AUS");
        d.s_AnschlussEin = absent(in) ? noValue : in.toString();
        d.s_AnschlussAUS = absent(out) ? noValue : out.toString();
    }
    const QLatin1Char star('*');
    if (!d.s_AnschlussEin.endsWith(star) && !d.s_AnschlussAUS.endsWith(star)) d.s_ProduktHinweis.clear();
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    const QString format = AppControler->LoadUnitFormat(2);
    auto size = [&](const QString& text) {
        return frimo::report::connectionSize(*AppControler, text, format, seps);
    };
    d.s_AnschlussEin = size(d.s_AnschlussEin);
    d.s_AnschlussAUS = size(d.s_AnschlussAUS);
}

void Cls_DAO_LKDReport::getDGrid(const RecordSet& selection) {
    Cls_LKDReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    auto value = [&selection](const char* column) { return selection.value(QLatin1String(column)); };
    d.s_VentTyp = value("typ").toString();
    d.s_Luftstrom1 = plain(value("LuftStrom"));
    d.s_Blasweite1 = plain(value("wurf"));
    d.s_Flaeche = formatted(value("Flaeche"), QStringLiteral("0.0"), seps);
    d.d_tohber = value("tohber").toDouble();
    d.d_DrehZ1 = value("drehzahl").toDouble();
    d.i_LpaLstg = frimo::toInt16(value("LWA").toDouble()).value_or(0);
    d.s_Schalldruck1 = frimo::toInt16(value("LPA").toDouble()).value_or(0);
}

void Cls_DAO_LKDReport::getDGrid2(const RecordSet& selection, const RecordSet& fan) {
    getDGrid(selection);
    Cls_LKDReportdata& d = *m_data;
    const auto row = frimo::report::speedTwoRow(selection, d.s_VentTyp, d.d_DrehZ1, fan);
    if (!row) return;
    d.s_VentTyp2 = rowValue(selection, *row, "typ").toString();
    d.d_DrehZ2 = rowValue(selection, *row, "drehzahl").toDouble();
    d.s_Luftstrom2 = plain(rowValue(selection, *row, "LuftStrom"));
    d.s_Blasweite2 = plain(rowValue(selection, *row, "wurf"));
    d.s_Schalldr2 = plain(rowValue(selection, *row, "LPA"));
    d.s_Kaelteleistung2 = plain(rowValue(selection, *row, "Leistung"));
    d.i_LpaLstg2 = frimo::toInt16(rowValue(selection, *row, "LWA").toDouble()).value_or(0);
    d.s_Luftaustr2 = plain(rowValue(selection, *row, "tL2"));
}
