/*
 * Fills the data object of a unit's report from the chosen row of a result record set and from the
 * product tables. GetReportdata keeps the target object in m_data, which required, getDGrid and
 * getDGrid2 then work on, so they depend on it being set. The order is fixed by the values: the
 * chosen row comes first, the unit's record yields the article numbers that select the connection,
 * coil, material and dimension data, and the connection data yields the fan's number. The second
 * operating point is looked up while the fan is read, by comparison with the first.
 */
#include "reports/srk/Cls_DAO_SrkReport.h"

#include "reports/srk/Cls_SrkReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Envirement.h"

namespace {

using frimo::report::absent;
using frimo::report::eachRow;
using frimo::report::fetchProduct;
using frimo::report::rowValue;

// An absent value becomes 0.0, so callers that must tell a missing number from a zero have to test
// the value themselves before calling this.
double number(const QVariant& value) {
    return absent(value) ? 0.0 : value.toDouble();
}

// Goes through double and a checked narrowing to 16 bits. An absent value, or one for which
// toInt16 returns nothing, gives 0 instead of a wrapped number.
int16_t whole(const QVariant& value) {
    return absent(value) ? int16_t(0) : frimo::toInt16(value.toDouble()).value_or(0);
}

/// The catalogue's word of a result row's operating mode; a row without it (made by hand) gives
/// its shown name.
QString modeWord(const RecordSet& rows, int row, const QString& shown) {
    if (rows.fieldIndex(QStringLiteral("BetriebsartWort")) < 0) return shown;
    // A negative row means the row the record set stands on, as getDGrid uses it; from 0 on it is
    // a row number, which getDGrid2 uses while looping over rows.
    const QVariant word =
        row < 0 ? rows.value(QStringLiteral("BetriebsartWort")) : rowValue(rows, row, "BetriebsartWort");
    return absent(word) || word.toString().trimmed().isEmpty() ? shown : word.toString().trimmed();
}

} // namespace

QString Cls_DAO_SrkReport::text(const QVariant& value) const {
    return frimo::report::plainText(value, AppControler->GetEnvt().separators());
}

// Text of a column the document can't do without. An absent value ends the fill with a
// ReportDataError that joins the designation held in the data object and the column name.
QString Cls_DAO_SrkReport::required(const RecordSet& rst, const char* column) const {
    const QVariant value = rst.value(QLatin1String(column));
    if (absent(value))
        throw ReportDataError(QStringLiteral("%1: %2").arg(m_data->s_GeraeteBez, QLatin1String(column)));
    return text(value);
}

// The caller's object is filled in place and returned by reference. m_data still points to it
// afterwards, so the object must live as long as the helpers may be used. An exception leaves it
// partly filled. The selection has to stand on the chosen row.
Cls_SrkReportdata& Cls_DAO_SrkReport::GetReportdata(Cls_SrkReportdata& idata, const QString& s_GeraeteBez,
                                                    int16_t i_Korrosion, int16_t i_VarVent,
                                                    const RecordSet& selection, int16_t i_spracheflag) {
    (void)i_spracheflag;
    m_data = &idata;
    Cls_SrkReportdata& d = idata;
    Cls_Controler& c = *AppControler;
    const frimo::Separators seps = c.GetEnvt().separators();
    auto converted = [&](const QVariant& value, int16_t unit) { return c.LoadUnitVal(value, unit); };
    // Converts the unit, formats with the pattern "0" and parses the text back, so the stored
    // integer agrees with the formatted one. Formatting and parsing must use the same separators.
    // Text that doesn't parse, or a number toInt16 can't deliver, gives 0.
    auto rounded = [&](const QVariant& value, int16_t unit) -> int16_t {
        const QString t = frimo::report::formatted(converted(value, unit), QStringLiteral("0"), seps);
        return frimo::toInt16(frimo::parseLocaleNumber(t, seps).value_or(0)).value_or(0);
    };

    // Point 1 from the chosen row.
    getDGrid(selection);

    // The unit: a designation the catalogue does not hold gives no document.
    RecordSet unit =
        fetchProduct(QStringLiteral("SELECT BEZ, BEZ_ID, ARTNR, BETRIEBSART, ARTNR_GRUND_ABM, LEISTUNG, "
                                    "VL, LWA, GEW_BRUTTO, GEW_NETTO, EUROVENT FROM VELGO_LV_GERAET "
                                    "WHERE BEZ = ? COLLATE NOCASE"),
                     {s_GeraeteBez});
    if (unit.recordCount() == 0) throw ReportDataError(s_GeraeteBez + QStringLiteral(": VELGO_LV_GERAET"));
    eachRow(unit, [&](RecordSet& r) {
        d.s_Bez = text(r.value(QStringLiteral("BEZ")));
        d.s_BezId = text(r.value(QStringLiteral("BEZ_ID")));
        d.s_GeraeteArtNr = required(r, "ARTNR");
        d.s_Betriebsart = text(r.value(QStringLiteral("BETRIEBSART")));
        d.s_GeraeteGrundABM = required(r, "ARTNR_GRUND_ABM");
        d.s_EuroVent = text(r.value(QStringLiteral("EUROVENT")));
        d.d_VL = number(r.value(QStringLiteral("VL")));
        d.d_lwa = number(r.value(QStringLiteral("LWA")));
        // Called for the check alone, the text is dropped: number() below would turn a missing
        // weight into 0 and the document would print it.
        required(r, "GEW_NETTO");
        required(r, "GEW_BRUTTO");
        d.d_Nettogewicht = number(r.value(QStringLiteral("GEW_NETTO")));
        d.d_Bruttogewicht = number(r.value(QStringLiteral("GEW_BRUTTO")));
    });

    // Fans and connections.
    RecordSet daten =
        fetchProduct(QStringLiteral("SELECT ANZ_SPUR, ARTNR_VENT, ANZ_VENT, ANSCHLUSS_EIN, ANSCHLUSS_AUS, "
                                    "ANSCHLUSS_EINHEIT FROM VELGO_LV_DATEN WHERE ARTNR = ? COLLATE NOCASE"),
                     {d.s_GeraeteArtNr});
    // Without a row here the fan number and the connection fields keep what the object held
    // before; the fan lookup further down uses that number.
    eachRow(daten, [&](RecordSet& r) {
        d.d_Anz_Spur = number(r.value(QStringLiteral("ANZ_SPUR")));
        d.s_ArtNrVent = required(r, "ARTNR_VENT");
        // Again only a check, since whole() would make a missing fan count 0.
        required(r, "ANZ_VENT");
        d.i_AnzVent = whole(r.value(QStringLiteral("ANZ_VENT")));
        const QVariant in = r.value(QStringLiteral("ANSCHLUSS_EIN"));
        d.d_AnschlussEin = number(in);
        d.d_AnschlussAUS = number(r.value(QStringLiteral("ANSCHLUSS_AUS")));
        const QVariant unitText = r.value(QStringLiteral("ANSCHLUSS_EINHEIT"));
        // The inlet decides: with no inlet value the unit is a dash, whatever the unit column
        // holds. An inlet of 54 with no unit text gives "mm", with a unit text that text.
        d.s_Anschl_Mass_Einh = absent(in)         ? QStringLiteral(" - ")
                               : absent(unitText) ? QStringLiteral("mm")
                                                  : text(unitText);
    });

    // Coil.
    RecordSet wt =
        fetchProduct(QStringLiteral("SELECT ROHRSYSTEM, LA, PAKETE, RR, RL, LI, VOL, A, X FROM VELGO_LV_WT "
                                    "WHERE ARTNR = ? COLLATE NOCASE"),
                     {d.s_GeraeteArtNr});
    eachRow(wt, [&](RecordSet& r) {
        d.s_RohrSystem = text(r.value(QStringLiteral("ROHRSYSTEM")));
        d.d_Pakete = text(r.value(QStringLiteral("PAKETE")));
        // Conversion comes before text(), because the result is a formatted string. LA and VOL are
        // kept as text this way, LI as a number.
        d.d_LamellenAbstand = text(converted(r.value(QStringLiteral("LA")), 10));
        d.d_RR = number(r.value(QStringLiteral("RR")));
        d.d_RL = number(r.value(QStringLiteral("RL")));
        d.d_LI = number(converted(r.value(QStringLiteral("LI")), 2));
        d.d_Volumen = text(converted(r.value(QStringLiteral("VOL")), 11));
        d.i_x = whole(r.value(QStringLiteral("X")));
    });

    // Materials: the unit's own (corrosion protection 1 and 3) or those of the chosen protection.
    RecordSet material =
        frimo::report::lvMaterials(d.s_GeraeteArtNr, i_Korrosion == 1 || i_Korrosion == 3, i_Korrosion);
    // Only the first row counts; when there is none, the material fields stay as they were.
    if (material.recordCount() > 0) {
        material.moveFirst();
        d.s_MatRohr = text(material.value(QStringLiteral("MAT_ROHR")));
        d.s_MatLam = text(material.value(QStringLiteral("MAT_LAM")));
        d.s_MatGeh = text(material.value(QStringLiteral("MAT_GEH")));
        d.s_MatEnd = text(material.value(QStringLiteral("MAT_END")));
        d.s_Lack = text(material.value(QStringLiteral("Lack")));
    }

    // The fan: the unit's standard fan (variant 1) or the chosen fan variant of the unit.
    RecordSet fan = frimo::report::lvFan(d.s_GeraeteArtNr, d.s_ArtNrVent, i_VarVent);
    eachRow(fan, [&](RecordSet& r) {
        // A speed count is the condition for a second operating point. When it is absent, both the
        // count and the second point's fields stay untouched.
        if (const QVariant speeds = r.value(QStringLiteral("ANZ_DREH")); !absent(speeds)) {
            d.i_ANZ_DREH = whole(speeds);
            getDGrid2(selection);
        }
        Vent2Drehzahlen(r);
        const QVariant diameter = r.value(QStringLiteral("FL_DURCHM"));
        // A missing diameter stays a null QVariant, so that it can be told from a real 0.
        d.i_FLDurchm = absent(diameter) ? QVariant() : converted(diameter, 2);
        const QVariant blower = r.value(QStringLiteral("GEBLAESE"));
        d.s_Geblaese = absent(blower) ? QStringLiteral(" ") : text(blower);
        d.s_SchutzA = text(r.value(QStringLiteral("SCHUTZART")));
        d.s_Spannung = text(r.value(QStringLiteral("SPANNUNG")));
    });

    // Dimensions (a missing one is 0); the mounting dimensions in the user's unit system.
    RecordSet abm = frimo::report::lvDimensions(d.s_GeraeteGrundABM);
    eachRow(abm, [&](RecordSet& r) {
        // These dimensions are stored as the table has them, without the unit conversion the
        // mounting dimensions get.
        auto mm = [&r](const char* column) { return whole(r.value(QLatin1String(column))); };
        // Absence is tested before converting, so a null MASS_E3 gives 0 directly.
        auto mounting = [&](const char* column) {
            const QVariant value = r.value(QLatin1String(column));
            return absent(value) ? int16_t(0) : rounded(value, 2);
        };
        d.i_MassB = mm("MASS_B");
        d.i_MassH = mm("MASS_H");
        d.i_MassT = mm("MASS_T");
        d.i_MassL = mm("MASS_L");
        d.i_MassF = mm("MASS_F");
        d.i_AnzFuesse = mm("ANZ_FUESSE");
        d.i_PackMassT = mm("PACKMASS_T");
        d.i_PackMassB = mm("PACKMASS_B");
        d.i_PackMassH = mm("PACKMASS_H");
        d.i_MassE1 = mounting("MASS_E1");
        d.i_MassE2 = mounting("MASS_E2");
        d.i_MassE3 = mounting("MASS_E3");
        d.i_MassE4 = mounting("MASS_E4");
    });

    // Drawings.
    frimo::report::readLvDrawings(d, [this](const QVariant& v) { return text(v); });
    return d;
}

// An absent flow gives 0 without asking the conversion, which therefore only gets present values.
double Cls_DAO_SrkReport::brineFlow(const QVariant& shown) const {
    if (absent(shown)) return 0.0;
    return frimo::report::liquidFlow(*AppControler, shown);
}

// Reads the first operating point from the row the selection stands on, without moving it. A
// record set before its first or past its last row is refused, as there would be nothing to read.
void Cls_DAO_SrkReport::getDGrid(const RecordSet& s) {
    Cls_SrkReportdata& d = *m_data;
    if (s.eof() || s.bof()) throw ReportDataError(d.s_GeraeteBez + QStringLiteral(": no chosen row"));
    auto v = [&s](const char* column) { return s.value(QLatin1String(column)); };
    d.s_VentTyp = text(v("Typ"));
    d.s_DruckVL1 = text(v("Dps"));
    d.s_BetrA1 = text(v("ArtBetrieb"));
    // Must follow s_BetrA1, which is the fallback when the row has no word for the mode.
    d.s_BetrWort1 = modeWord(s, -1, d.s_BetrA1);
    d.s_LuftE1 = text(v("tL1"));
    d.s_LuftA1 = text(v("tL2"));
    d.s_VarSrk = text(v("SK_Var"));
    // Narrowed to float here and again in getDGrid2 before comparing. A double 0.1 doesn't equal
    // its float form, so both sides need the same narrowing.
    d.si_Straenge = float(number(v("X")));
    d.si_SoleE1 = float(number(v("tC1")));
    d.si_SoleA1 = float(number(v("tC2")));
    d.si_SoleG = float(number(v("wC")));
    d.si_Anschluss = float(number(v("Ans")));
    d.d_Leistg1 = number(v("Leistung"));
    d.d_Lpa = number(v("LPA"));
    d.d_Preis = number(v("Preis"));
    d.d_Flaeche = number(v("A"));
    d.d_SoleVol1 = brineFlow(v("VC"));
    d.d_LStrom1 = number(v("SoleStrom"));
    d.d_DrehZ1 = number(v("Drehzahl"));
    d.i_Lwa = whole(v("Lwa"));
    d.i_AnschlussAnz = whole(v("AnsAnz"));
}

// Looks for the counterpart of the chosen row: same Typ, same X, other ArtBetrieb. With A, 4, D
// chosen, the row A, 4, Y is taken, while A, 6, Y and the chosen row itself are passed over. It
// needs the values getDGrid stored. The loop doesn't stop at a match, so the last one stays;
// without a match the second point is left as it was.
void Cls_DAO_SrkReport::getDGrid2(const RecordSet& selection) {
    Cls_SrkReportdata& d = *m_data;
    // A clone: the grid's chosen row must not move.
    RecordSet rows = selection.clone();
    const int typ = rows.fieldIndex(QStringLiteral("Typ"));
    const int x = rows.fieldIndex(QStringLiteral("X"));
    const int mode = rows.fieldIndex(QStringLiteral("ArtBetrieb"));
    if (typ < 0 || x < 0 || mode < 0) return;
    for (int row : rows.visibleRows()) {
        const QVariant t = rows.rowValue(row, typ), n = rows.rowValue(row, x), m = rows.rowValue(row, mode);
        // A null X would otherwise read as 0 and match a chosen row whose own missing X was stored
        // as 0.
        if (absent(t) || absent(n) || absent(m)) continue;
        if (t.toString() != d.s_VentTyp || float(n.toDouble()) != d.si_Straenge || m.toString() == d.s_BetrA1)
            continue;
        auto v = [&](const char* column) { return rowValue(rows, row, column); };
        d.s_VentTyp2 = text(v("Typ"));
        d.d_DrehZ2 = number(v("Drehzahl"));
        d.s_Schalldr2 = text(v("LPA"));
        d.d_Lpa2 = number(v("LPA"));
        d.s_Kaelteleistung2 = text(v("Leistung"));
        d.d_Leistg2 = number(v("Leistung"));
        d.i_Schallstg2 = whole(v("Lwa"));
        d.i_Lwa2 = d.i_Schallstg2;
        d.si_Straenge2 = float(number(v("X")));
        d.s_DruckVL2 = text(v("Dps"));
        d.s_BetrA2 = text(v("ArtBetrieb"));
        // The row number is passed because the clone isn't moved to the row being read.
        d.s_BetrWort2 = modeWord(rows, row, d.s_BetrA2);
        d.d_Preis2 = number(v("Preis"));
        d.d_Flaeche2 = number(v("A"));
        d.d_SoleVol2 = brineFlow(v("VC"));
        d.si_SoleE2 = float(number(v("tC1")));
        d.si_SoleA2 = float(number(v("tC2")));
        d.s_LuftE2 = text(v("tL1"));
        d.s_LuftA2 = text(v("tL2"));
        d.s_VarSrk2 = text(v("SK_Var"));
        d.d_LStrom2 = number(v("SoleStrom"));
        d.si_Anschluss2 = float(number(v("Ans")));
        d.i_AnschlussAnz2 = whole(v("AnsAnz"));
    }
}
