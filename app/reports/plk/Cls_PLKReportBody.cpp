// The body the pump-circulation data sheet and offer share: reference lines, designation with
// the pump variant's article number, the operating data at one or two fan speeds, technical
// data, fan and motor data, materials, connections and weights, dimensions with the two
// drawings, packing dimensions and the pressure-equipment sentence of the chosen row. Each
// block is a table of fields and texts; the flags set between blocks act on the field filled last.

#include "reports/plk/Cls_PLKReport.h"

#include "reports/plk/Cls_PLKReportHelper.h"
#include "reports/plk/Cls_PLKReportdata.h"

#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;
} // namespace

void Cls_PLKReport::GenerateCommonBody() {
    Cls_Controler& c = *AppControler;
    Cls_PLKReportHelper& h = plkHelper();
    ReportDocument& doc = h.document();
    Cls_PLKReportdata& d = *m_data;
    const frimo::Separators s = h.seps();
    auto fill = [&h](Cls_LineReportHelper::Fills fields) { h.fill(fields); };
    auto T = [&h](int16_t id) { return h.text(id); };
    auto L = [&h](int16_t id) { return h.label(id); };
    auto unitLabel = [&h](int id) { return h.unitLabel(id); };
    auto pattern = [&c](int16_t id) { return c.LoadUnitFormat(id); };
    auto plain = [&s](double value) { return frimo::report::plain(value, s); };
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };

    h.FormatData(d);

    // Head lines.
    referenceLines();

    // Designation; a unit re-rated with another circuit count has no article number of its own.
    Cls_PLKReportHelper::KuehlerBez(d, c);
    fill({{"Geraetebez", d.s_KuehlerBez},
          {"Geraetename",
           QStringLiteral(" ") + frimo::report::keptTogether(d.s_GeraeteBez) + QStringLiteral(" ") + T(2116)},
          {"Artikel-Nr", b_XChanged ? QString() : h.label(3011) + QStringLiteral(" ")},
          {"WArtikel-Nr", b_XChanged ? QString() : d.s_PLK_Var},
          {"Leer2", blanks(20)}});
    doc.setFieldChangeable(false);

    // Operating data: labels, symbols, speed 1, speed 2.
    fill({{"KLstg", T(1307)},
          {"DrVerl", T(1320)},
          {"LEintritt", T(1301)},
          {"LFeuchte", T(1321)},
          {"Verdampf", T(1305)},
          {"UmwFaktor", T(1323)},
          {"KMittel", T(1300)},
          {"Straenge", T(1322)},
          {"DZahl", T(3014)}});
    // The pump unit's pressure drop is the refrigerant's (DpR, as its messages name it), and the
    // circulation rate has no symbol of its own: "n" is the fan speed below it.
    fill({{"WKLstg", T(1308)},
          {"WDrVerl", QStringLiteral("DpR [bar]")},
          {"tL1", T(1302)},
          {"WLFeuchte", T(1304)},
          {"WVerdampf", T(3015)},
          {"WUmwFaktor", QStringLiteral("[-]")},
          {"WKMittel", QStringLiteral(" ")},
          {"WStraenge", QStringLiteral("X")},
          {"WDZahl", T(3017)}});
    fill({{"WQ1", formatted(d.s_Kaelteleistung1, pattern(8), s)},
          {"WDrV1", frimo::report::pressureDropText(d.s_Druckverl1, s)},
          {"WtL1", formatted(d.s_Lufteintritt1, pattern(1), s)},
          {"WLF1", formatted(plain(d.si_Feuchte), QStringLiteral("0"), s)},
          {"WVDT1", formatted(d.s_Verdampf1, pattern(1), s)},
          {"WUmwF1", formatted(plain(d.Umwaelzfaktor1), QStringLiteral("0.0"), s)},
          {"WKM1", d.s_Kaeltemittel},
          {"WStrX1", plain(d.si_Straenge)},
          {"WDZahl1", plain(d.d_DrehZ1)}});
    fill({{"WQ2", formatted(d.s_Kaeltelstg2, pattern(8), s)},
          {"WDrV2", frimo::report::pressureDropText(d.s_Druckverl2, s)},
          {"WtL2", formatted(d.s_Lufteintr2, pattern(1), s)},
          {"WLF2", d.s_Luftfeuchte2},
          {"WVDT2", formatted(d.s_Verdampf2, pattern(1), s)},
          {"WUmwF2", d.s_Umwaelzfaktor2},
          {"WKM2", d.s_Kaeltemittel2},
          {"WStrX2", d.s_Straenge},
          {"WDZahl2", d.s_Drehzahl2},
          {"Leer3", blanks(30)}});
    doc.setFieldChangeable(false);

    // Technical data; a unit without a defrost voltage shows dashes for the heater powers.
    fill({{"TechDaten", L(3018)},
          {"LStrom", L(3019)},
          {"WLStrom1", formatted(d.s_Luftstrom1, pattern(6), s)},
          {"WLStrom2", formatted(d.s_Luftstr2, pattern(6), s)},
          // No rating condition follows the heading on this sheet: it stays empty.
          {"Geraeteauslegung", QString()},
          {"elAbtauung", L(1390)}});
    d.s_SpanngELABT = d.s_SpannungELABT;
    if (d.s_SpannungELABT.isEmpty()) {
        d.s_PKoerper = QStringLiteral(" -      ");
        d.s_PWanne = QStringLiteral("  -      ");
        d.s_PGesamt = QStringLiteral("  -      ");
    }
    fill({{"WelAbtauung", d.s_SpanngELABT},
          {"BWeite", L(3021)},
          {"WBWeite1", formatted(d.s_VarBlasw, pattern(3), s)},
          {"WBWeite2", formatted(d.s_Blasw2, pattern(3), s)},
          {"idDrZa", T(3022)},
          {"WidDrZa", QStringLiteral(" ") + QString::number(m_drehzahl) + QStringLiteral(" ") + T(1319)},
          {"Koerper", L(3023)},
          {"WKoerper", formatted(d.s_PKoerper, QStringLiteral("0.00"), s)},
          {"Flaeche", L(3024)},
          {"WFlaeche", formatted(d.s_Flaeche, pattern(4), s)},
          {"LAustr", L(3309)},
          {"WLAustr", formatted(plain(d.si_LuftAus), pattern(1), s)},
          {"Wanne", L(3025)},
          {"WWanne", formatted(d.s_PWanne, QStringLiteral("0.00"), s)},
          {"LAbstand", L(3026)},
          {"WLAbstand", formatted(d.s_LamellenAbstand, pattern(10), s)},
          {"KMVol", L(3310)},
          {"WKMVol", formatted(plain(d.d_VKM), pattern(13), s)},
          {"gesamt", L(3027)},
          {"Wgesamt", formatted(d.s_PGesamt, QStringLiteral("0.00"), s)},
          {"RInhalt", L(3028)},
          {"WRInhalt", formatted(d.s_Volumen, pattern(11), s)},
          {"KMGeschw", L(3311)},
          {"WKMGeschw", formatted(plain(d.si_KMgeschw), pattern(9), s)}});
    doc.setFieldChangeable(false);
    // The heater powers are kW in every unit system.
    fill({{"M1_LStr", unitLabel(6)},
          {"M1_m", unitLabel(3)},
          {"M1_DrZ", QString()},
          {"M1_Lstg", QStringLiteral("kW")},
          {"M1_Fl", unitLabel(4)},
          {"M1_oC", unitLabel(1)},
          {"M2_Lstg", QStringLiteral("kW")},
          {"M1_Abstd", unitLabel(10)},
          {"M1_Vol", unitLabel(13)},
          {"M3_Lstg", QStringLiteral("kW")},
          {"M1_L", unitLabel(11)},
          {"M1_m/s", unitLabel(9)},
          {"Frei1", QString()},
          {"Frei2", QString()},
          {"Frei3", QString()},
          {"Leer4", blanks(39)}});
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(true);

    // Fan and motor data.
    SelectionWindow* window = c.getView(D::I_LKP);
    h.Schallber(d, c.UserData(), window != nullptr ? window->i_AuswahlId : D::I_SAuswahl);
    for (const auto& [field, text] : frimo::report::fanSheetTexts(
             d, h, {d.s_SchutzA, QString::number(d.i_Schallstg1), plain(d.d_Schalldr1)}))
        h.SetField(QLatin1String(field), text);
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(true);
    fill({{"M2_mm", unitLabel(2)},
          {"M2_oC", unitLabel(1)},
          {"M2_min-1", frimo::report::speedUnit(h)},
          {"M3_min-1", frimo::report::speedUnit(h)},
          {"M1_dBA", QStringLiteral("dB(A)")},
          {"M1_Watt", frimo::report::powerUnit(h)},
          {"M2_Watt", frimo::report::powerUnit(h)},
          {"M2_dBA", QStringLiteral("dB(A)")},
          {"M1_A", QStringLiteral("A")},
          {"M2_A", QStringLiteral("A")},
          {"Leer5", frimo::report::soundNote(h)}});
    doc.setFieldChangeable(false);

    // Connection note: stainless tubes with ammonia have stainless connection ends; the side.
    const QString note = anschlussHinweis(d);
    doc.setFieldChangeable(true);

    // Materials, connections, weights, version and altitude.
    const frimo::report::ConnectionSizes shownConnections =
        frimo::report::connectionsInUnits(c, {d.s_AnschlussEin, d.s_AnschlussAUS, d.s_Anschl_Mass_Einh}, s);
    fill({{"Mass_Gew", L(3040)},
          {"Material", L(3041)},
          {"AnschE", L(3042)},
          {"WAnschE", shownConnections.inlet + QStringLiteral(" ")},
          {"AnschA", L(3043)},
          {"WAnschA", shownConnections.outlet + QStringLiteral(" ")},
          {"NGew", L(3044)},
          {"WNGew", formatted(d.s_Nettogewicht, pattern(7), s)},
          {"Rohr", L(3045)},
          {"WRohr", h.GetMaterial(d.s_MatRohr)},
          {"BGew", L(3046)},
          {"WBGew", formatted(d.s_Bruttogewicht, pattern(7), s)},
          {"Lamellen", L(3047)},
          {"WLamellen", h.GetMaterial(d.s_MatLam)},
          {"Gehaeuse", L(1346)},
          {"WGehaeuse", d.s_Ausfuehrung},
          {"Hinweis", note},
          {"WVersion", T(2040) + QStringLiteral(" ") + m_envt->getVersion()}});
    doc.setFieldChangeable(false);
    fill({{"Hoehe", L(2129)}, {"WHoehe", frimo::report::altitudeText(h, c.UserData().levelPLK)}});
    doc.setFieldChangeable(true);
    fill({{"M1_Rohr", shownConnections.unit},
          {"M1_Gew", unitLabel(7)},
          {"M2_Rohr", shownConnections.unit},
          {"M2_Gew", unitLabel(7)},
          {"M1_H", c.LoadUnit(QStringLiteral(" #3# "))}});
    doc.setFieldChangeable(false);

    // Dimension letters.
    h.GeraeteAbMass(d);
    dimensionLetters(d);
    doc.setFieldChangeable(false);

    // The side and the front view at the place of their fields; a drawing that cannot be
    // placed leaves the place empty and is named to the user afterwards.
    placeDrawings(d, {});

    // Further and packing dimensions, the pressure-equipment sentence of the chosen row.
    d.s_PackMasse = frimo::report::packDimensions(h, d.i_PackMassH, d.i_PackMassB, d.i_PackMassT);
    fill({{"GeraeteMasse",
           d.s_GeraeteMasse + (d.i_AnzGM > 3 ? QStringLiteral("\r\n") : QString()) + d.s_GGeraeteMasse},
          {"PackMasse", d.s_PackMasse},
          {"Leer8", QString()},
          {"Einstufung", frimo::report::pedSentence(h, m_shown)}});
}
