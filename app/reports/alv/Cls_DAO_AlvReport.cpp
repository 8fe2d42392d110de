/*
 * Fills the condenser record from the product data and picks the two operating points from the
 * search's result rows. The queries form a chain: the designation yields the article number and
 * the dimension key, the article number leads to performance, coil and materials, and the
 * performance data name the fan. The fan's speed count then decides whether a second operating
 * point is sought. Rows A and B hold the candidates between the search and the copy into the
 * record. A missing unit or an empty required key ends the load with an exception, leaving the
 * record partly filled.
 */
#include "reports/alv/Cls_DAO_AlvReport.h"

#include "reports/alv/Cls_AlvReportdata.h"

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

// Null values and numbers that frimo::toInt16 cannot convert both become 0, so callers cannot tell
// them from a real 0.
int16_t whole(const QVariant& value) {
    return absent(value) ? int16_t(0) : frimo::toInt16(value.toDouble()).value_or(0);
}

// Copies the cells, so rows A and B stay usable without going back to the selection. The figures
// stay QVariants, and nulls are resolved only when a point is written.
Cls_DAO_AlvReport::Row rowAt(const RecordSet& s, int row) {
    Cls_DAO_AlvReport::Row r;
    r.typ = rowValue(s, row, "typ").toString();
    r.Betriebsart = rowValue(s, row, "Betriebsart").toString();
    r.Leistung = rowValue(s, row, "Leistung");
    r.LPA = rowValue(s, row, "LPA");
    r.LWA = rowValue(s, row, "LWA");
    r.a = rowValue(s, row, "a");
    r.LuftStrom = rowValue(s, row, "LuftStrom");
    r.x = rowValue(s, row, "x");
    r.VerfDatenOutId = rowValue(s, row, "VerfDatenOutId");
    return r;
}

} // namespace

QString Cls_DAO_AlvReport::text(const QVariant& value) const {
    return frimo::report::plainText(value, AppControler->GetEnvt().separators());
}

Cls_AlvReportdata& Cls_DAO_AlvReport::GetReportdata(Cls_AlvReportdata& idata, const QString& s_GeraeteBez,
                                                    int16_t i_Rostsch, int16_t i_VarVent,
                                                    const RecordSet& selection, const Choice& choice) {
    // The grid methods work on this pointer, so the caller's record has to outlive their use. Rows
    // kept from an earlier unit are dropped at the same time.
    m_data = &idata;
    m_choice = choice;
    m_rowA.reset();
    m_rowB.reset();
    Cls_AlvReportdata& d = idata;
    Cls_Controler& c = *AppControler;
    // Needed before the fan step, where setTceff formats its numbers with these separators.
    d.seps = c.GetEnvt().separators();
    // Later queries bind these keys, so a null or empty one throws instead of letting them run on
    // nothing. The message joins the record's designation and the column, as in "<designation>:
    // ARTNR".
    auto required = [&d, this](const RecordSet& r, const char* column) {
        const QVariant value = r.value(QLatin1String(column));
        if (absent(value) || value.toString().isEmpty())
            throw ReportDataError(QStringLiteral("%1: %2").arg(d.s_GeraeteBez, QLatin1String(column)));
        return text(value);
    };
    auto converted = [&c](const QVariant& value, int16_t unit) { return c.LoadUnitVal(value, unit); };

    // 1. The unit and its keys.
    RecordSet unit =
        fetchProduct(QStringLiteral("SELECT g.ARTNR, g.ARTNR_GRUND_ABM, g.GEW_BRUTTO, g.GEW_NETTO, "
                                    "g.EUROVENT FROM VELGO_LV_GERAET g WHERE g.BEZ = ?"),
                     {s_GeraeteBez});
    eachRow(unit, [&](RecordSet& r) {
        d.s_GeraeteArtNr = required(r, "ARTNR");
        d.s_GeraeteGrundABM = required(r, "ARTNR_GRUND_ABM");
        d.s_EuroVent = r.value(QStringLiteral("EUROVENT")).toString();
        d.d_Nettogewicht = converted(r.value(QStringLiteral("GEW_NETTO")).toDouble(), 7).toDouble();
        d.d_Bruttogewicht = converted(r.value(QStringLiteral("GEW_BRUTTO")).toDouble(), 7).toDouble();
    });
    // With no row found the loop above never ran and required() had no chance to throw; this stops
    // the load before an empty article number is bound below.
    if (unit.recordCount() == 0) throw ReportDataError(QStringLiteral("%1: ARTNR").arg(s_GeraeteBez));

    // 2. Performance data: fan, fan count, connections (-1 where the catalogue gives none).
    RecordSet daten =
        fetchProduct(QStringLiteral("SELECT ANZ_SPUR, ARTNR_VENT, ANZ_VENT, ANSCHLUSS_EIN, ANSCHLUSS_AUS, "
                                    "ANSCHLUSS_EINHEIT FROM VELGO_LV_DATEN WHERE ARTNR = ?"),
                     {d.s_GeraeteArtNr});
    eachRow(daten, [&](RecordSet& r) {
        d.s_ArtNrVent = required(r, "ARTNR_VENT");
        d.i_AnzVent = whole(r.value(QStringLiteral("ANZ_VENT")));
        const QVariant in = r.value(QStringLiteral("ANSCHLUSS_EIN"));
        const QVariant out = r.value(QStringLiteral("ANSCHLUSS_AUS"));
        const QVariant unitText = r.value(QStringLiteral("ANSCHLUSS_EINHEIT"));
        d.d_AnschlussEin = absent(in) ? -1.0 : in.toDouble();
        d.d_AnschlussAUS = absent(out) ? -1.0 : out.toDouble();
        d.s_Anschl_Mass_Einh = absent(unitText) ? QStringLiteral("mm") : unitText.toString();
    });

    // 3. Coil: fin spacing and tube volume.
    RecordSet wt =
        fetchProduct(QStringLiteral("SELECT ROHRSYSTEM, LA, PAKETE, RR, RL, LI, VOL, A, X FROM VELGO_LV_WT "
                                    "WHERE ARTNR = ?"),
                     {d.s_GeraeteArtNr});
    eachRow(wt, [&](RecordSet& r) {
        d.d_LamellenAbstand = text(r.value(QStringLiteral("LA")));
        d.d_Volumen = text(converted(r.value(QStringLiteral("VOL")), 11));
    });

    // 4. Materials: the unit's, or those of the chosen corrosion protection.
    RecordSet material = frimo::report::lvMaterials(d.s_GeraeteArtNr, i_Rostsch == 1, i_Rostsch);
    eachRow(material, [&](RecordSet& r) {
        d.s_MatRohr = text(r.value(QStringLiteral("MAT_ROHR")));
        d.s_MatLam = text(r.value(QStringLiteral("MAT_LAM")));
        d.s_MatGeh = text(r.value(QStringLiteral("MAT_GEH")));
        d.s_Lack = text(r.value(QStringLiteral("Lack")));
    });

    // 5. Fan: the unit's, or that of the chosen fan variant; its speeds decide the points.
    RecordSet fan = frimo::report::lvFan(d.s_GeraeteArtNr, d.s_ArtNrVent, i_VarVent);
    eachRow(fan, [&](RecordSet& r) {
        const QVariant speeds = r.value(QStringLiteral("ANZ_DREH"));
        if (!absent(speeds)) {
            // Stored before getDGrid2 is called, because that method looks for a second row only
            // when the count is 2. When the column is null, neither points nor temperatures are
            // touched here.
            d.i_ANZ_DREH = whole(speeds);
            getDGrid2(selection);
        }
        Vent2Drehzahlen(r);
        const QVariant diameter = r.value(QStringLiteral("FL_DURCHM"));
        // A missing diameter stays an invalid QVariant, which keeps it distinct from a converted
        // 0.
        d.i_FLDurchm = absent(diameter) ? QVariant() : converted(diameter, 2);
        const QVariant blower = r.value(QStringLiteral("GEBLAESE"));
        d.s_Geblaese = absent(blower) ? QStringLiteral(" ") : blower.toString();
        d.s_SchutzA = text(r.value(QStringLiteral("SCHUTZART")));
        d.s_Spannung = text(r.value(QStringLiteral("SPANNUNG")));
    });

    // 6. Dimensions: H, B, T, L, F, the end and the packing dimensions in mm.
    RecordSet abm = frimo::report::lvDimensions(d.s_GeraeteGrundABM);
    eachRow(abm, [&](RecordSet& r) {
        // A dimension the table does not give comes out as 0 through whole().
        auto mm = [&r](const char* column) { return whole(r.value(QLatin1String(column))); };
        d.i_MassB = mm("MASS_B");
        d.i_MassH = mm("MASS_H");
        d.i_MassT = mm("MASS_T");
        d.i_MassL = mm("MASS_L");
        d.i_MassF = mm("MASS_F");
        // The end and packing dimensions stay in mm: their texts convert them once.
        d.i_MassE1 = mm("MASS_E1");
        d.i_MassE2 = mm("MASS_E2");
        d.i_MassE3 = mm("MASS_E3");
        d.i_MassE4 = mm("MASS_E4");
        d.i_PackMassT = mm("PackMass_T");
        d.i_PackMassB = mm("PackMass_B");
        d.i_PackMassH = mm("PackMass_H");
    });

    // 7. Drawings.
    frimo::report::readLvDrawings(d, [this](const QVariant& v) { return text(v); });
    return d;
}

// Row A is the first visible row of the chosen typ in the remembered mode, or failing that the
// first visible row of that typ. With modes D and Y listed in this order, a remembered Y gives the
// second row, and a remembered mode found in neither gives D. Without a row of the typ, row A
// stays empty and s_tceffV_A is not written.
void Cls_DAO_AlvReport::getDGrid(const RecordSet& selection) {
    m_rowA.reset();
    std::optional<int> first;
    for (int row : selection.visibleRows()) {
        if (rowValue(selection, row, "typ").toString() != m_choice.typ) continue;
        if (!first) first = row;
        if (rowValue(selection, row, "Betriebsart").toString() == m_choice.rememberedMode) {
            first = row;
            break;
        }
    }
    if (!first) return;
    m_rowA = rowAt(selection, *first);
    // A row without an id passes 0, for which setTceff writes the text of 0.
    m_data->setTceff(whole(m_rowA->VerfDatenOutId), 1);
}

// Row B is the same unit at its other speed: equal typ and x, but a different mode. If row A has x
// 12 and mode D, a row with x 12 and mode Y is taken, while one with x 14 and mode Y is passed
// over. The first match wins.
void Cls_DAO_AlvReport::getDGrid2(const RecordSet& selection) {
    getDGrid(selection);
    m_rowB.reset();
    // Any speed count other than 2 leaves row B empty, so point 2 is blanked later or left alone.
    if (m_rowA && m_data->i_ANZ_DREH == 2) {
        for (int row : selection.visibleRows()) {
            const Row r = rowAt(selection, row);
            if (r.typ != m_rowA->typ || r.x != m_rowA->x || r.Betriebsart == m_rowA->Betriebsart) continue;
            m_rowB = r;
            m_data->setTceff(whole(r.VerfDatenOutId), 2);
            break;
        }
    }
    // Comes last because it copies the temperature texts that the setTceff calls for rows A and B
    // have just written.
    ausWahlbetrArt();
}

// Any point number other than 1 writes point 2. Null figures become 0 here.
void Cls_DAO_AlvReport::setPoint(int point, const Row& row, const QString& tceff) {
    Cls_AlvReportdata& d = *m_data;
    if (point == 1) {
        d.d_VerFlLstg1 = row.Leistung.toDouble();
        d.s_BArt1 = row.Betriebsart;
        d.d_Lpa1 = row.LPA.toDouble();
        d.i_Lwa1 = whole(row.LWA);
        d.d_Straenge1 = row.x.toDouble();
        d.d_Luftstr1 = row.LuftStrom.toDouble();
        // Surface and row id are taken from point 1 only; the circuit table of the multi-circuit
        // offer looks up its row by this id.
        d.d_Flaeche = row.a.toDouble();
        d.i_VerDampfID = whole(row.VerfDatenOutId);
        d.s_tceffV1 = tceff;
    } else {
        d.d_VerFlLstg2 = row.Leistung.toDouble();
        d.s_BArt2 = row.Betriebsart;
        d.d_Lpa2 = row.LPA.toDouble();
        d.i_Lwa2 = whole(row.LWA);
        d.d_Straenge2 = row.x.toDouble();
        d.d_LuftStr2 = row.LuftStrom.toDouble();
        d.s_tceffV2 = tceff;
    }
}

// Overwrites whatever an earlier fill left in point 2. The texts become a single space rather than
// empty, and the figures 0.
void Cls_DAO_AlvReport::clearPoint2() {
    Cls_AlvReportdata& d = *m_data;
    d.s_BArt2 = QStringLiteral(" ");
    d.s_tceffV2 = QStringLiteral(" ");
    d.d_VerFlLstg2 = 0;
    d.d_Lpa2 = 0;
    d.i_Lwa2 = 0;
    d.d_Straenge2 = 0;
    d.d_LuftStr2 = 0;
}

// Copies the rows found into the record's points; without row A both points keep their previous
// contents.
void Cls_DAO_AlvReport::ausWahlbetrArt() {
    Cls_AlvReportdata& d = *m_data;
    if (!m_rowA) return;
    // A count of 0 takes this branch too. If the current mode differs from row A's, the method
    // returns before writing, so point 2 is not blanked either.
    if (d.i_ANZ_DREH <= 1) {
        // One speed: the row the grid shows, when it is the unit's.
        if (m_choice.currentMode != m_rowA->Betriebsart) return;
        setPoint(1, *m_rowA, d.s_tceffV_A);
        clearPoint2();
        return;
    }
    // Point 1 is the remembered mode (row A whenever the unit has a row of it), point 2 the
    // unit at its other speed, blank when the set holds no such row.
    setPoint(1, *m_rowA, d.s_tceffV_A);
    if (m_rowB)
        setPoint(2, *m_rowB, d.s_tceffV_B);
    else
        clearPoint2();
}
