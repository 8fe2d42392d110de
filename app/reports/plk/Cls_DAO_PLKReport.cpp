/*
 * Gathers the product data of one unit into its record through a chain of queries. GetReportdata
 * is the entry: it stores the record in m_data, through which the other methods write, so they
 * need it set. The chosen row comes first, then the unit's keys, and these select the performance,
 * coil, defrost, material, fan, dimension and drawing rows that follow. A required value that is
 * missing ends the run with a ReportDataError.
 */
#include "reports/plk/Cls_DAO_PLKReport.h"

#include "reports/plk/Cls_PLKReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/CatalogueSizeText.h"
#include "core/model/Cls_Envirement.h"

#include <cmath>

namespace {

using frimo::report::absent;
using frimo::report::eachRow;
using frimo::report::fetchProduct;
using frimo::report::formatted;
using frimo::report::rowValue;

const QString kDash = QStringLiteral(" - ");

/// A whole number rounded halves to even, as the circuit rules count.
long roundEven(double value) {
    // lrint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
    // 2, 3.5 gives 4.
    return std::lrint(value);
}

} // namespace

QString Cls_DAO_PLKReport::text(const QVariant& value) const {
    return frimo::report::plainText(value, AppControler->GetEnvt().separators());
}

QString Cls_DAO_PLKReport::sizeText(const QString& catalogueText) const {
    return frimo::catalogueSizeText(catalogueText, AppControler->GetEnvt().separators());
}

// Returns the column of the current row as text, or throws with the unit's designation and the
// column name. The designation comes from the record, so m_data must be set. Some callers drop the
// result and use the call purely as a check.
QString Cls_DAO_PLKReport::required(const RecordSet& rst, const char* column) const {
    const QVariant value = rst.value(QLatin1String(column));
    if (absent(value))
        throw ReportDataError(QStringLiteral("%1: %2").arg(m_data->s_GeraeteBez, QLatin1String(column)));
    return text(value);
}

QString Cls_DAO_PLKReport::numberText(const QVariant& value) const {
    // The result set keeps some rated values as texts written with a point.
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok) return frimo::report::plain(number, AppControler->GetEnvt().separators());
    }
    return text(value);
}

// Fills idata in place and returns it. The object keeps a pointer to idata, so the record must
// outlive later calls that use it. If a required value is missing, the exception leaves the steps
// already done written in the record.
Cls_PLKReportdata& Cls_DAO_PLKReport::GetReportdata(Cls_PLKReportdata& idata, const QString& s_GeraeteBez,
                                                    int16_t i_Rostsch, int16_t i_VarVent,
                                                    const RecordSet& selection, int16_t i_spracheflag) {
    (void)i_spracheflag;
    m_data = &idata;
    Cls_PLKReportdata& d = idata;
    const Cls_Controler& c = *AppControler;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    auto converted = [&](const QVariant& value, int16_t unit, const char* pattern) {
        return formatted(c.LoadUnitVal(value, unit), QLatin1String(pattern), seps);
    };
    // A missing value, or one toInt16 gives no result for, counts as 0.
    auto whole = [&](const RecordSet& r, const char* column) -> int16_t {
        const QVariant value = r.value(QLatin1String(column));
        return absent(value) ? int16_t(0) : frimo::toInt16(value.toDouble()).value_or(0);
    };

    // 1. Speed 1 from the chosen row.
    getDGrid(selection);

    // 2. The unit and its keys.
    RecordSet unit =
        fetchProduct(QStringLiteral("SELECT ARTNR_GRUND_LEISTUNG, ARTNR_GRUND_ABM, ARTNR, GEW_BRUTTO, "
                                    "GEW_NETTO FROM VELGO_LK_GERAET WHERE BEZ = ? COLLATE NOCASE"),
                     {s_GeraeteBez});
    eachRow(unit, [&](RecordSet& r) {
        // Three keys lead to the later tables: s_GeraeteGrundLeistung to performance, coil and
        // standard material, s_GeraeteArtNr to defrost, corrosion and fan variants,
        // s_GeraeteGrundABM to dimensions and drawings.
        d.s_GeraeteGrundLeistung = required(r, "ARTNR_GRUND_LEISTUNG");
        d.s_GeraeteArtNr = required(r, "ARTNR");
        // The results are dropped on purpose: these two calls stop the document when a weight is
        // missing, which the conversion below does not check.
        required(r, "GEW_NETTO");
        required(r, "GEW_BRUTTO");
        d.s_Nettogewicht = converted(r.value(QStringLiteral("GEW_NETTO")), 7, "0.0");
        d.s_Bruttogewicht = converted(r.value(QStringLiteral("GEW_BRUTTO")), 7, "0.0");
        d.s_GeraeteGrundABM = required(r, "ARTNR_GRUND_ABM");
    });

    // 3. Performance data: the fan and the fan count.
    RecordSet daten = fetchProduct(QStringLiteral("SELECT VL, BLAS, ARTNR_VENT, ANZ_VENT FROM VELGO_LK_DATEN "
                                                  "WHERE ARTNR = ? COLLATE NOCASE"),
                                   {d.s_GeraeteGrundLeistung});
    eachRow(daten, [&](RecordSet& r) {
        d.s_ArtNrVent = required(r, "ARTNR_VENT");
        // Checked first, because whole would turn a missing fan count into 0 without a word.
        required(r, "ANZ_VENT");
        d.i_AnzVent = whole(r, "ANZ_VENT");
    });

    // 4. Coil.
    RecordSet wt = fetchProduct(QStringLiteral("SELECT A, VOL, LA_TAT, Pakete FROM VELGO_LK_WT "
                                               "WHERE ARTNR = ? COLLATE NOCASE"),
                                {d.s_GeraeteGrundLeistung});
    eachRow(wt, [&](RecordSet& r) {
        d.s_Flaeche = required(r, "A");
        d.s_Volumen =
            formatted(c.LoadUnitVal(r.value(QStringLiteral("VOL")), 11), c.LoadUnitFormat(11), seps);
        required(r, "VOL");
        d.s_LamellenAbstand = converted(r.value(QStringLiteral("LA_TAT")), 10, "0.0");
        required(r, "LA_TAT");
        d.s_Pakete = required(r, "Pakete");
    });

    // 5. Electric defrost.
    RecordSet elabt =
        fetchProduct(QStringLiteral("SELECT P_KOERPER, P_WANNE, P_GESAMT, SPANNUNG FROM VELGO_LK_ELABT "
                                    "WHERE ARTNR = ? COLLATE NOCASE"),
                     {d.s_GeraeteArtNr});
    // The heater powers may be missing, but a row without a voltage stops the document. With no
    // row at all the four fields keep what they held.
    eachRow(elabt, [&](RecordSet& r) {
        d.s_PKoerper = text(r.value(QStringLiteral("P_KOERPER")));
        d.s_PWanne = text(r.value(QStringLiteral("P_WANNE")));
        d.s_PGesamt = text(r.value(QStringLiteral("P_GESAMT")));
        d.s_SpannungELABT = required(r, "SPANNUNG");
    });

    // 6. Tube material and connections: of the pump variant, or of the chosen corrosion protection.
    const QString pumpSql = QStringLiteral("SELECT ANSCHLUSS_EIN, ANSCHLUSS_AUS, ANSCHLUSS_EINHEIT, MAT_ROHR "
                                           "FROM VELGO_LK_VAR_PUMPE WHERE ARTNR_VAR = ? COLLATE NOCASE");
    // The circuit count of the chosen row, as the text key for column X of the connection size
    // table.
    const QString circuits = frimo::report::plain(d.si_Straenge, seps);
    RecordSet material;
    // With 1, the tube material comes from the pump variant and the other materials from the
    // unit's standard row. With another value, the corrosion row supplies the tube material as
    // well, and the pump variant is asked for connections alone.
    if (i_Rostsch == 1) {
        material = fetchProduct(QStringLiteral("SELECT MAT_LAM, MAT_GEH, Lack FROM VELGO_LK_MATERIAL "
                                               "WHERE ARTNR = ? COLLATE NOCASE"),
                                {d.s_GeraeteGrundLeistung});
        RecordSet pump = fetchProduct(pumpSql, {d.s_PLK_Var});
        if (pump.recordCount() > 0) d.s_MatRohr = required(pump, "MAT_ROHR");
        // When this returns true it has already taken the route that writes the connections, so
        // the lookup for a single set must not follow and overwrite them.
        if (!Anschluss2Kreise(selection)) {
            // A pump row without an inlet size falls back to the size table by circuit count. With
            // no pump row, the else branch gets an empty set and leaves the connections as they
            // were.
            if (pump.recordCount() > 0 && absent(pump.value(QStringLiteral("ANSCHLUSS_EIN"))))
                Anschl_mat(fetchProduct(
                               QStringLiteral("SELECT ANS_EIN, ANS_AUS, ANS_EINHEIT FROM VELGO_LK_ANS_PUMPE "
                                              "WHERE X = ?"),
                               {circuits}),
                           false);
            else
                Anschluss(pump);
        }
    } else {
        material =
            fetchProduct(QStringLiteral("SELECT MAT_ROHR, MAT_LAM, MAT_GEH, Lack FROM VELGO_LK_Var_Korrosion "
                                        "WHERE ARTNR_GRUNDGERAET = ? COLLATE NOCASE AND BEZ = ?"),
                         {d.s_GeraeteArtNr, QString::number(i_Rostsch)});
        // The count is checked so that a missing corrosion row leaves the tube material alone
        // instead of raising the error for a missing value.
        if (material.recordCount() > 0) d.s_MatRohr = required(material, "MAT_ROHR");
        if (!Anschluss2Kreise(selection)) {
            RecordSet pump = fetchProduct(pumpSql, {d.s_PLK_Var});
            // Here the missing unit, not the inlet size, triggers the fallback. The AS names give
            // the size table the pump table's column names, so that Anschluss can read either
            // result.
            if (pump.recordCount() > 0 && absent(pump.value(QStringLiteral("ANSCHLUSS_EINHEIT"))))
                pump = fetchProduct(
                    QStringLiteral("SELECT ANS_EIN AS ANSCHLUSS_EIN, ANS_AUS AS ANSCHLUSS_AUS, "
                                   "ANS_EINHEIT AS ANSCHLUSS_EINHEIT FROM VELGO_LK_ANS_PUMPE WHERE X = ?"),
                    {circuits});
            Anschluss(pump);
        }
    }
    // Both material queries select these three columns, so one step serves both branches.
    eachRow(material, [&](RecordSet& r) {
        d.s_MatLam = required(r, "MAT_LAM");
        d.s_MatGeh = required(r, "MAT_GEH");
        d.s_Lack = required(r, "Lack");
    });

    // 7. Fan: the standard fan, or the fan of the chosen fan variant.
    RecordSet fan = i_VarVent == 1 ? fetchProduct(frimo::report::fanSql(true, true), {d.s_ArtNrVent})
                                   : fetchProduct(frimo::report::fanSql(false, true),
                                                  {QString::number(i_VarVent), d.s_GeraeteArtNr});
    eachRow(fan, [&](RecordSet& r) {
        const QVariant speeds = r.value(QStringLiteral("ANZ_DREH"));
        if (!absent(speeds)) {
            d.i_ANZ_DREH = frimo::toInt16(speeds.toDouble()).value_or(0);
            // This runs getDGrid again, which puts the chosen row's values back into the record,
            // s_Flaeche from the coil step among them.
            getDGrid2(selection, r);
        }
        Vent2Drehzahlen(r);
        const QVariant diameter = r.value(QStringLiteral("FL_DURCHM"));
        // A missing diameter stays an invalid QVariant, which keeps it apart from an empty text
        // and from 0.
        d.i_FLDurchm = absent(diameter)
                           ? QVariant()
                           : QVariant(formatted(c.LoadUnitVal(diameter, 2), c.LoadUnitFormat(2), seps));
        d.s_SchutzA = required(r, "SCHUTZART");
        d.s_Spannung = required(r, "SPANNUNG");
    });

    // 8. Dimensions in mm.
    RecordSet abm = fetchProduct(
        QStringLiteral("SELECT MASS_B, MASS_H, MASS_HV, MASS_T, MASS_L, MASS_F, MASS_W, MASS_A, "
                       "MASS_E1, MASS_E2, MASS_E3, MASS_E4, MASS_E5, MASS_GA, MASS_GE1, MASS_GE2, "
                       "MASS_GE3, MASS_GE4, MASS_GE5, PackMass_H, PackMass_T, PackMass_B "
                       "FROM VELGO_LK_ABM WHERE ARTNR = ? COLLATE NOCASE"),
        {d.s_GeraeteGrundABM});
    eachRow(abm, [&](RecordSet& r) { frimo::report::dimensionsMm(d, r); });

    // 9. Drawings.
    RecordSet bilder =
        fetchProduct(QStringLiteral("SELECT ZEICH_SEITENANS, ZEICH_VORDERANS FROM VELGO_LK_BILDER "
                                    "WHERE ARTNR = ? COLLATE NOCASE"),
                     {d.s_GeraeteGrundABM});
    // A drawing row must name both views; if either is missing the document stops.
    eachRow(bilder, [&](RecordSet& r) {
        d.s_Zeich_Seitenans = required(r, "ZEICH_SEITENANS");
        d.s_Zeich_Vorderans = required(r, "ZEICH_VORDERANS");
    });
    return d;
}

// Expects the pump table's column names. A missing value becomes " - " instead of an error. With
// several rows the last one stands, with none the fields stay untouched.
void Cls_DAO_PLKReport::Anschluss(const RecordSet& result) {
    Cls_PLKReportdata& d = *m_data;
    auto orDash = [this](const QVariant& value) { return absent(value) ? kDash : text(value); };
    for (int row : result.visibleRows()) {
        d.s_AnschlussEin = sizeText(orDash(rowValue(result, row, "ANSCHLUSS_EIN")));
        d.s_AnschlussAUS = sizeText(orDash(rowValue(result, row, "ANSCHLUSS_AUS")));
        d.s_Anschl_Mass_Einh = orDash(rowValue(result, row, "ANSCHLUSS_EINHEIT"));
    }
}

// Expects the size table's ANS_ column names. With bKreise2 set, a size text "54" becomes "2x54",
// then a line break and "(2 ...)" with text 1126 in the brackets; the unit is written the same way
// in both cases.
void Cls_DAO_PLKReport::Anschl_mat(const RecordSet& result, bool bKreise2) {
    Cls_PLKReportdata& d = *m_data;
    const QString circuits = QStringLiteral("\r\n(2 ") + AppControler->LoadString(1126) + QLatin1Char(')');
    auto size = [&](const QVariant& value) {
        return bKreise2 ? QStringLiteral("2x") + sizeText(text(value)) + circuits : sizeText(text(value));
    };
    for (int row : result.visibleRows()) {
        d.s_AnschlussEin = size(rowValue(result, row, "ANS_EIN"));
        d.s_AnschlussAUS = size(rowValue(result, row, "ANS_AUS"));
        d.s_Anschl_Mass_Einh = text(rowValue(result, row, "ANS_EINHEIT"));
    }
}

// Decides by the ratio of x to RR whether the connections are given in pairs, and writes them if
// so. With x = 12 and RR = 4 the ratio is 3.1 after the addition, n is 3, and the sizes for X = 6
// are used. With RR = 6, n is 2 and the result is false. A missing, empty or zero RR leaves n at
// 0, so nothing is divided by it.
bool Cls_DAO_PLKReport::Anschluss2Kreise(const RecordSet& selection) {
    const QVariant rr = selection.value(QStringLiteral("RR"));
    const double x = selection.value(QStringLiteral("x")).toDouble();
    long n = 0;
    if (!absent(rr) && rr.toString() != QLatin1String("") && rr.toDouble() != 0)
        n = roundEven(x / rr.toDouble() + 0.1);
    if (n <= 2) return false;
    // The 0.1 lifts an exact half off the tie that would round to even: x = 5 gives 2.6 and so 3,
    // where 2.5 would give 2.
    const long half = roundEven(x / 2 + 0.1);
    Anschl_mat(fetchProduct(
                   QStringLiteral("SELECT ANS_EIN, ANS_AUS, ANS_EINHEIT FROM VELGO_LK_ANS_PUMPE WHERE X = ?"),
                   {QString::number(half)}),
               true);
    return true;
}

// Copies the current row of the selection into the speed-1 fields. Nothing is required here: a
// missing number reads as 0.
void Cls_DAO_PLKReport::getDGrid(const RecordSet& selection) {
    Cls_PLKReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    auto value = [&selection](const char* column) { return selection.value(QLatin1String(column)); };
    d.d_RL = value("RL").toDouble();
    d.d_RR = value("RR").toDouble();
    d.s_VentTyp = value("typ").toString();
    d.s_Luftstrom1 = numberText(value("LuftStrom"));
    d.i_Blasw1 = value("wurf").toDouble();
    d.d_DrehZ1 = value("drehzahl").toDouble();
    d.i_Schallstg1 = frimo::toInt16(value("LWA").toDouble()).value_or(0);
    d.d_Schalldr1 = value("LPA").toDouble();
    d.s_Druckverl1 = numberText(value("DpR"));
    d.si_LuftEin = value("tL1").toFloat();
    d.si_LuftAus = value("tL2").toFloat();
    d.s_Bez_ID = value("bez_id").toString();
    d.si_KMgeschw = value("wC").toFloat();
    d.si_Straenge = value("x").toFloat();
    d.s_Flaeche = numberText(value("Flaeche"));
    d.si_Kaeltelstg1 = value("Qo").toFloat();
    d.d_VKM = frimo::report::liquidFlow(*AppControler, value("VC"));
    d.s_PLK_Var = value("SK_Var").toString();
    // The float is written as text and then given two decimals, so 12.5 appears as 12.50 with the
    // user's separators.
    d.s_Kaelteleistung1 =
        formatted(frimo::report::plain(d.si_Kaeltelstg1, seps), QStringLiteral("0.00"), seps);
    // Rounded once, to the length unit's format the sheet prints it in.
    d.s_Blasweite1 = formatted(frimo::report::plain(d.i_Blasw1, seps), AppControler->LoadUnitFormat(3), seps);
}

// Looks in the selection for the row at the other fan speed. getDGrid runs first because its fan
// type, speed and circuit count are the search keys.
void Cls_DAO_PLKReport::getDGrid2(const RecordSet& selection, const RecordSet& fan) {
    getDGrid(selection);
    Cls_PLKReportdata& d = *m_data;
    const auto row = frimo::report::speedTwoRow(selection, d.s_VentTyp, d.d_DrehZ1, fan, d.si_Straenge);
    // Without a matching row the speed-2 fields keep what they held. The values below are read by
    // row number, so the selection stays on the chosen row.
    if (!row) return;
    d.d_DrehZ2 = rowValue(selection, *row, "drehzahl").toDouble();
    d.s_Luftstrom2 = numberText(rowValue(selection, *row, "LuftStrom"));
    d.s_Blasweite2 = numberText(rowValue(selection, *row, "wurf"));
    d.s_Schalldr2 = numberText(rowValue(selection, *row, "LPA"));
    d.s_Kaelteleistung2 = numberText(rowValue(selection, *row, "Leistung"));
    d.i_Schallstg2 = frimo::toInt16(rowValue(selection, *row, "LWA").toDouble()).value_or(0);
    d.s_Druckverl2 = numberText(rowValue(selection, *row, "DpR"));
}
