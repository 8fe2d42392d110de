/*
 * Collects the product data of one brine unit from the database and the chosen result row into the
 * record. GetReportdata drives the queries in a fixed order, because earlier results are the keys
 * of later ones: the designation yields the article numbers, these yield fan, coil, materials and
 * dimensions. The other methods write through m_data, which GetReportdata sets, and read units and
 * separators from AppControler, which the caller must set before. Fields whose query finds no row
 * keep what the record held.
 */
#include "reports/lks/Cls_DAO_LKSReport.h"

#include "reports/lks/Cls_LKSReportdata.h"

#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/CatalogueSizeText.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/ProjectArticle.h"

#include <cmath>

namespace {

using frimo::report::absent;
using frimo::report::eachRow;
using frimo::report::fetchProduct;
using frimo::report::formatted;
using frimo::report::rowValue;

// Null or non-numeric content counts as 0, and so does a number for which toInt16 gives no result.
int16_t whole(const QVariant& value) {
    return frimo::toInt16(value.toDouble()).value_or(0);
}

/// The result set keeps the pressure drop as a text; the document shows it as a number of the
/// user's form whatever form the text has.
QString numberText(const QVariant& value, const frimo::Separators& seps) {
    // A text that cannot be read as a number is still shown, as plain text, instead of being
    // dropped.
    if (const auto number = frimo::report::numberOf(value, seps)) return frimo::report::plain(*number, seps);
    return frimo::report::plainText(value, seps);
}

} // namespace

QString Cls_DAO_LKSReport::getArtNr_Kuehler(int16_t i_Str, const QString& s_Var) {
    // The project orders the unit under the same article.
    return frimo::projects::brineUnitArticle(i_Str, s_Var);
}

Cls_LKSReportdata& Cls_DAO_LKSReport::GetReportdata(Cls_LKSReportdata& idata, const QString& s_GeraeteBez,
                                                    int16_t i_Rostsch, int16_t i_VarVent,
                                                    const RecordSet& selection, int16_t i_spracheflag) {
    (void)i_spracheflag;
    // Must come before getDGrid, connections and getDGrid2, which all write through this pointer.
    // The record stays the caller's.
    m_data = &idata;
    Cls_LKSReportdata& d = idata;
    Cls_Controler& c = *AppControler;
    const frimo::Separators seps = c.GetEnvt().separators();
    auto text = [&seps](const QVariant& value) { return frimo::report::plainText(value, seps); };

    // Comes first because it sets the circuit count and s_SLK_Var, which connections needs further
    // down.
    getDGrid(selection);

    // The only query by designation. It delivers three article numbers that key the others: one
    // for performance data, one for dimensions and drawings, and the unit's own.
    RecordSet unit =
        fetchProduct(QStringLiteral("SELECT ARTNR_GRUND_LEISTUNG, ARTNR_GRUND_ABM, ARTNR, GEW_BRUTTO, "
                                    "GEW_NETTO FROM VELGO_LK_GERAET WHERE BEZ = ?"),
                     {s_GeraeteBez});
    eachRow(unit, [&](RecordSet& r) {
        d.s_GeraeteGrundLeistung = text(r.value(QStringLiteral("ARTNR_GRUND_LEISTUNG")));
        d.s_GeraeteArtNr = text(r.value(QStringLiteral("ARTNR")));
        d.s_Nettogewicht = text(c.LoadUnitVal(r.value(QStringLiteral("GEW_NETTO")), 7));
        d.s_Bruttogewicht = text(c.LoadUnitVal(r.value(QStringLiteral("GEW_BRUTTO")), 7));
        d.s_GeraeteGrundABM = text(r.value(QStringLiteral("ARTNR_GRUND_ABM")));
    });

    // Supplies s_ArtNrVent, the key of the standard fan, so it has to run before the fan query.
    RecordSet daten = fetchProduct(
        QStringLiteral("SELECT VL, BLAS, ARTNR_VENT, ANZ_VENT FROM VELGO_LK_DATEN WHERE ARTNR = ?"),
        {d.s_GeraeteGrundLeistung});
    eachRow(daten, [&](RecordSet& r) {
        d.s_ArtNrVent = text(r.value(QStringLiteral("ARTNR_VENT")));
        d.i_AnzVent = whole(r.value(QStringLiteral("ANZ_VENT")));
    });

    RecordSet wt =
        fetchProduct(QStringLiteral("SELECT A, VOL, LA_TAT, Pakete FROM VELGO_LK_WT WHERE ARTNR = ?"),
                     {d.s_GeraeteGrundLeistung});
    eachRow(wt, [&](RecordSet& r) {
        // Rounded once, where the report shows it in the format of the unit system.
        d.s_Volumen = text(c.LoadUnitVal(r.value(QStringLiteral("VOL")), 11));
        // The fin spacing gets its single decimal here, after conversion to the user's unit.
        d.s_LamellenAbstand =
            formatted(c.LoadUnitVal(r.value(QStringLiteral("LA_TAT")), 10), QStringLiteral("0.0"), seps);
        d.s_Pakete = text(r.value(QStringLiteral("Pakete")));
    });

    // Electric defrost is keyed by the unit's own article, not by the performance article used for
    // the coil.
    RecordSet elabt = fetchProduct(
        QStringLiteral("SELECT P_KOERPER, P_WANNE, P_GESAMT, SPANNUNG FROM VELGO_LK_ELABT WHERE ARTNR = ?"),
        {d.s_GeraeteArtNr});
    eachRow(elabt, [&](RecordSet& r) {
        d.s_PKoerper = text(r.value(QStringLiteral("P_KOERPER")));
        d.s_PWanne = text(r.value(QStringLiteral("P_WANNE")));
        d.s_PGesamt = text(r.value(QStringLiteral("P_GESAMT")));
        d.s_SpannungELABT = text(r.value(QStringLiteral("SPANNUNG")));
    });

    // Protection 1 is the standard execution, found by the performance article. Another number is
    // a variant of the unit's own article and is matched in BEZ.
    RecordSet material =
        i_Rostsch == 1
            ? fetchProduct(
                  QStringLiteral(
                      "SELECT MAT_ROHR, MAT_LAM, MAT_GEH, Lack FROM VELGO_LK_MATERIAL WHERE ARTNR = ?"),
                  {d.s_GeraeteGrundLeistung})
            : fetchProduct(
                  QStringLiteral("SELECT MAT_ROHR, MAT_LAM, MAT_GEH, Lack FROM VELGO_LK_Var_Korrosion "
                                 "WHERE ARTNR_GRUNDGERAET = ? AND BEZ = ?"),
                  {d.s_GeraeteArtNr, int(i_Rostsch)});
    eachRow(material, [&](RecordSet& r) {
        d.s_MatRohr = text(r.value(QStringLiteral("MAT_ROHR")));
        d.s_MatLam = text(r.value(QStringLiteral("MAT_LAM")));
        d.s_MatGeh = text(r.value(QStringLiteral("MAT_GEH")));
        d.s_Lack = text(r.value(QStringLiteral("Lack")));
    });

    // Has to follow the material query: Anschl_mat picks its columns by s_MatRohr.
    connections(selection);

    // The standard fan is found by its own article, a variant by its number together with the
    // unit's article. The order of the bound values must match the placeholders in fanSql.
    RecordSet fan = i_VarVent == 1
                        ? fetchProduct(frimo::report::fanSql(true), {d.s_ArtNrVent})
                        : fetchProduct(frimo::report::fanSql(false), {int(i_VarVent), d.s_GeraeteArtNr});
    eachRow(fan, [&](RecordSet& r) {
        // Without a number of speeds the search for a second row is left out, and the speed 1
        // values from the first getDGrid call stand.
        if (!absent(r.value(QStringLiteral("ANZ_DREH")))) getDGrid2(selection, r);
        Vent2Drehzahlen(r);
        const QVariant diameter = r.value(QStringLiteral("FL_DURCHM"));
        // A missing diameter stays an invalid QVariant, so it can be told apart from a diameter of
        // 0.
        d.i_FLDurchm = absent(diameter)
                           ? QVariant()
                           : QVariant(formatted(c.LoadUnitVal(diameter, 2), c.LoadUnitFormat(2), seps));
        d.s_SchutzA = text(r.value(QStringLiteral("SCHUTZART")));
        d.s_Spannung = text(r.value(QStringLiteral("SPANNUNG")));
    });

    // Dimensions and the drawings below share the key s_GeraeteGrundABM.
    RecordSet abm = fetchProduct(QLatin1String(frimo::report::kDimensionSql), {d.s_GeraeteGrundABM});
    eachRow(abm, [&](RecordSet& r) { frimo::report::dimensionsMm(d, r); });

    RecordSet bilder = fetchProduct(
        QStringLiteral("SELECT ZEICH_SEITENANS, ZEICH_VORDERANS FROM VELGO_LK_BILDER WHERE ARTNR = ?"),
        {d.s_GeraeteGrundABM});
    eachRow(bilder, [&](RecordSet& r) {
        d.s_Zeich_Seitenans = text(r.value(QStringLiteral("ZEICH_SEITENANS")));
        d.s_Zeich_Vorderans = text(r.value(QStringLiteral("ZEICH_VORDERANS")));
    });
    return d;
}

// Tries three sources in turn: the shared connections of long tubes, the size stored with the
// circuit variant, then the general table by circuit count. The first that applies ends the
// search.
void Cls_DAO_LKSReport::connections(const RecordSet& selection) {
    Cls_LKSReportdata& d = *m_data;
    if (selection.value(QStringLiteral("RL")).toDouble() > 28) {
        // Long tubes: two circuits share a connection, half the circuits (rounded up) count.
        const int half = int(std::nearbyint(selection.value(QStringLiteral("x")).toDouble() / 2 + 0.1));
        // Only the nipple columns are selected, because with bKreise2 set Anschl_mat reads these
        // whatever the tube material.
        Anschl_mat(
            fetchProduct(QStringLiteral("SELECT ANS_CU_NIPPEL, ANS_CU_NIPPEL_EINHEIT FROM VELGO_LK_ANS_SOLE "
                                        "WHERE X = ?"),
                         {half}),
            true, false);
        return;
    }
    const RecordSet own =
        fetchProduct(QStringLiteral("SELECT ANSCHLUSS_EIN, ANSCHLUSS_AUS, ANSCHLUSS_EINHEIT FROM "
                                    "VELGO_LK_VAR_SOLE WHERE ARTNR_VAR = ?"),
                     {d.s_SLK_Var});
    // The count is tested first, as front() needs at least one row. A variant row without an inlet
    // size falls through to the general table.
    if (own.recordCount() > 0 && !absent(rowValue(own, own.visibleRows().front(), "ANSCHLUSS_EIN"))) {
        Anschluss(own);
        return;
    }
    // The QZ columns are renamed to ANS_CU and ANS_CU_EINHEIT, the names Anschl_mat reads when
    // bSPAnschluss is set. The same flag therefore has to choose the columns here and go along in
    // the call.
    const bool qz = d.s_SLK_Var.contains(QLatin1String("426"));
    const QString columns =
        qz ? QStringLiteral("SELECT ANS_CU_QZ AS ANS_CU, ANS_CU_QZ_EINHEIT AS ANS_CU_EINHEIT, "
                            "ANS_V4A, ANS_V4A_EINHEIT ")
           : QStringLiteral("SELECT ANS_CU_NIPPEL, ANS_CU_NIPPEL_EINHEIT, ANS_V4A, ANS_V4A_EINHEIT ");
    const auto circuits = frimo::toInt16(double(d.si_Straenge)).value_or(0);
    Anschl_mat(fetchProduct(columns + QStringLiteral("FROM VELGO_LK_ANS_SOLE WHERE X = ?"), {int(circuits)}),
               false, qz);
}

void Cls_DAO_LKSReport::Anschluss(const RecordSet& rows) {
    // Without rows the record stays untouched, the product hint included.
    if (rows.recordCount() == 0) return;
    Cls_LKSReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    for (int row : rows.visibleRows()) {
        const QVariant in = rowValue(rows, row, "ANSCHLUSS_EIN");
        const QVariant out = rowValue(rows, row, "ANSCHLUSS_AUS");
        const QVariant unit = rowValue(rows, row, "ANSCHLUSS_EINHEIT");
        // A missing inlet is shown as a dash, whereas a missing outlet or unit keeps the value
        // from an earlier row or from the record.
        d.s_AnschlussEin = absent(in) ? QStringLiteral("-") : frimo::report::plainText(in, seps);
        if (!absent(out)) d.s_AnschlussAUS = frimo::report::plainText(out, seps);
        if (!absent(unit)) d.s_Anschl_Mass_Einh = unit.toString();
    }
    const QLatin1Char star('*');
    // A trailing star on either size keeps the product hint; without one the hint is cleared. The
    // stored texts are tested, before the conversion below rewrites them.
    if (!d.s_AnschlussEin.endsWith(star) && !d.s_AnschlussAUS.endsWith(star)) d.s_ProduktHinweis.clear();
    // A size is converted only together with its label: sizes stored in mm take the unit
    // system's length and its label; sizes in another unit (inches) stay as stored.
    if (d.s_Anschl_Mass_Einh.trimmed() != QLatin1String("mm")) return;
    const QString format = AppControler->LoadUnitFormat(2);
    auto size = [&](const QString& text) {
        return frimo::report::connectionSize(*AppControler, text, format, seps);
    };
    d.s_AnschlussEin = size(d.s_AnschlussEin);
    d.s_AnschlussAUS = size(d.s_AnschlussAUS);
    d.s_Anschl_Mass_Einh = AppControler->LoadUnit(QStringLiteral("#2#"));
}

// Inlet and outlet get the same size. Shared circuits use the nipple columns; otherwise tubes
// other than Cu use ANS_V4A, and Cu tubes use ANS_CU with bSPAnschluss or the nipple columns
// without it. The query passed in must contain the columns for its case.
void Cls_DAO_LKSReport::Anschl_mat(const RecordSet& rows, bool bKreise2, bool bSPAnschluss) {
    if (rows.recordCount() == 0) return;
    Cls_LKSReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    QString stored;
    for (int row : rows.visibleRows()) {
        const char* sizeColumn = "ANS_CU_NIPPEL";
        const char* unitColumn = "ANS_CU_NIPPEL_EINHEIT";
        if (!bKreise2) {
            if (d.s_MatRohr != QLatin1String("Cu")) {
                sizeColumn = "ANS_V4A";
                unitColumn = "ANS_V4A_EINHEIT";
            } else if (bSPAnschluss) {
                sizeColumn = "ANS_CU";
                unitColumn = "ANS_CU_EINHEIT";
            }
        }
        stored =
            frimo::catalogueSizeText(frimo::report::plainText(rowValue(rows, row, sizeColumn), seps), seps);
        d.s_Anschl_Mass_Einh = frimo::report::plainText(rowValue(rows, row, unitColumn), seps);
        if (bKreise2) {
            // A stored size of 35 becomes 2x35, followed on a second line by the 2 and text 1126
            // in brackets.
            const QString twice = QStringLiteral("2x") + stored + QStringLiteral("\r\n(2 ") +
                                  AppControler->LoadString(1126) + QLatin1Char(')');
            d.s_AnschlussEin = d.s_AnschlussAUS = twice;
        } else {
            d.s_AnschlussEin = d.s_AnschlussAUS = stored;
        }
    }
    // Tests the stored size and not s_AnschlussEin, because the text for shared circuits ends in a
    // bracket and would hide the star.
    if (!stored.endsWith(QLatin1Char('*'))) d.s_ProduktHinweis.clear();
}

// Only reads the current row, so the second call made through getDGrid2 yields the same values as
// long as the selection has not moved.
void Cls_DAO_LKSReport::getDGrid(const RecordSet& selection) {
    Cls_LKSReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    auto value = [&selection](const char* column) { return selection.value(QLatin1String(column)); };
    d.s_VentTyp = value("typ").toString();
    d.s_Luftstrom1 = frimo::report::plainText(value("LuftStrom"), seps);
    d.i_Blasw1 = value("wurf").toDouble();
    d.d_DrehZ1 = value("drehzahl").toDouble();
    d.i_Schallstg1 = whole(value("LWA"));
    d.d_Schalldr1 = value("LPA").toDouble();
    d.s_Druckverl1 = numberText(value("Dps"), seps);
    d.si_LuftAus = value("tL2").toFloat();
    d.si_TSoleEin = value("tC1").toFloat();
    d.si_Solegeschw = value("wC").toFloat();
    // Set before s_Straenge and s_SLK_Var below, which are both derived from it.
    d.si_Straenge = value("x").toFloat();
    d.s_Flaeche = formatted(value("Flaeche"), QStringLiteral("0.0"), seps);
    d.si_Kaeltelstg1 = value("Qo").toFloat();
    d.d_VC1 = frimo::report::liquidFlow(*AppControler, value("VC"));
    d.s_Straenge = frimo::report::plain(d.si_Straenge, seps);
    d.s_SLK_Var =
        getArtNr_Kuehler(frimo::toInt16(double(d.si_Straenge)).value_or(0), value("SK_Var").toString());
    // Formatted from the number just stored, so the text and si_Kaeltelstg1 cannot come from
    // different rows.
    d.s_Kaelteleistung1 = frimo::formatNumber(d.si_Kaeltelstg1, QStringLiteral("0.00"), seps);
    // Rounded once, to the length unit's format the sheet prints it in.
    d.s_Blasweite1 = frimo::formatNumber(d.i_Blasw1, AppControler->LoadUnitFormat(3), seps);
}

void Cls_DAO_LKSReport::getDGrid2(const RecordSet& selection, const RecordSet& fan) {
    // The search below matches on the type, speed and circuit count that this call stores.
    getDGrid(selection);
    Cls_LKSReportdata& d = *m_data;
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    // The document's later steps read the chosen row: the search leaves the selection on it.
    const auto row = frimo::report::speedTwoRow(selection, d.s_VentTyp, d.d_DrehZ1, fan, d.si_Straenge);
    // With no matching row the speed 2 fields are left alone; in a new record they keep their
    // initial values.
    if (!row) return;
    // From here on values are read by row index, since selection.value would return those of the
    // chosen row.
    d.d_DrehZ2 = rowValue(selection, *row, "drehzahl").toDouble();
    d.s_Luftstrom2 = frimo::report::plainText(rowValue(selection, *row, "LuftStrom"), seps);
    d.s_Blasweite2 = frimo::report::plainText(rowValue(selection, *row, "wurf"), seps);
    d.s_Schalldr2 = frimo::report::plainText(rowValue(selection, *row, "LPA"), seps);
    d.s_Kaelteleistung2 = frimo::report::plainText(rowValue(selection, *row, "Leistung"), seps);
    d.i_Schallstg2 = whole(rowValue(selection, *row, "LWA"));
    d.s_Druckverl2 = numberText(rowValue(selection, *row, "Dps"), seps);
}
