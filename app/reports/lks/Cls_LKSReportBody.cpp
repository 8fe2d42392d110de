// The body the brine data sheet and offer share: reference lines, designation and article
// number, the operating data at one or two fan speeds, technical data, fan and motor data, the
// sound note, materials, connections and weights, dimensions with the two drawings, packing
// dimensions and the pressure-equipment sentence of the chosen row. Every protection step acts
// on the field the step before it filled.

#include "reports/lks/Cls_LKSReport.h"

#include "reports/lks/Cls_LKSReportHelper.h"
#include "reports/lks/Cls_LKSReportdata.h"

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

void Cls_LKSReport::GenerateCommonBody() {
    Cls_Controler& c = *AppControler;
    Cls_LKSReportHelper& h = brineHelper();
    ReportDocument& doc = h.document();
    Cls_LKSReportdata& d = *m_data;
    const frimo::Separators s = h.seps();
    const QString colon = h.colon();
    auto F = [&h](const char* field, const QString& text) { h.SetField(QLatin1String(field), text); };
    auto label = [&h, &colon](int16_t id) { return h.text(id) + colon; };
    auto fmt = [&c, &s](const QVariant& value, int16_t unitId) {
        return formatted(value, c.LoadUnitFormat(unitId), s);
    };
    auto pattern = [&s](const QVariant& value, const char* p) {
        return formatted(value, QLatin1String(p), s);
    };
    auto plain = [&s](double value) { return frimo::report::plain(value, s); };
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    auto unit = [&c](const char* placeholder) { return c.LoadUnit(QLatin1String(placeholder)); };
    auto locked = [&doc](std::initializer_list<bool> steps) {
        for (bool changeable : steps)
            doc.setFieldChangeable(changeable);
    };

    // 1. The texts of speed 2, fan and motor values, throw, concentration, dimensions.
    h.FormatData(d);

    // 2. Reference block.
    referenceLines();

    // 3. Designation.
    Cls_LKSReportHelper::KuehlerBez(d, c);
    F("Geraetebez", getBezeichnung(d.s_SLK_Var));
    F("Geraetename", getGeraeteName(d.s_SLK_Var));

    // 4. Article number: a changed circuit count names it only for the series with circuit variants.
    const QString prefix = d.s_SLK_Var.left(3);
    const bool article = !b_XChanged || prefix == QLatin1String("306") || prefix == QLatin1String("312") ||
                         prefix == QLatin1String("316") || prefix == QLatin1String("426");
    F("Artikel-Nr", article ? h.label(3011) + QStringLiteral(" ") : QString());
    F("WArtikel-Nr", article ? d.s_SLK_Var : QString());
    F("Leer2", blanks(20));
    locked({false, false});

    // 5. Operating data: labels, symbols, speed 1, speed 2.
    d.s_Kaeltem = frimo::report::brineHeadLine(d.s_Sole, d.s_Sole2);
    const std::pair<const char*, QString> labels[] = {
        {"KLstg", h.text(1307)},    {"DrVerl", h.text(1320)},   {"LEintritt", h.text(1301)},
        {"LFeuchte", h.text(1321)}, {"SEintr", h.text(3302)},   {"SAustr", h.text(3304)},
        {"KMittel1", d.s_Kaeltem},  {"Straenge", h.text(1322)}, {"DZahl", h.text(3014)}};
    const std::pair<const char*, QString> symbols[] = {
        {"WKLstg", h.text(1308)},    {"WDrVerl", h.text(3306)},          {"tL1", h.text(1302)},
        {"WLFeuchte", h.text(1304)}, {"WSEintr", h.text(3303)},          {"WSAustr", h.text(3305)},
        {"KMittel2", d.s_Sole2},     {"WStraenge", QStringLiteral("X")}, {"WDZahl", h.text(3017)}};
    const std::pair<const char*, QString> speed1[] = {
        {"WQ1", fmt(d.s_Kaelteleistung1, 8)},
        {"WDrV11", frimo::report::pressureDropText(d.s_Druckverl1, s)},
        {"WtL11", fmt(d.s_Lufteintritt1, 1)},
        {"WLF11", pattern(plain(d.si_Feuchte), "0")},
        {"WSEin11", fmt(plain(d.si_TSoleEin), 1)},
        {"WSAus11", fmt(d.s_TSoleAus1, 1)},
        {"WKM11", d.s_Konz1},
        {"WStrX11", plain(d.si_Straenge)},
        {"WDzahl11", plain(d.d_DrehZ1)}};
    const std::pair<const char*, QString> speed2[] = {
        {"WQ2", fmt(d.s_Kaeltelstg2, 8)},
        {"WDrV12", frimo::report::pressureDropText(d.s_Druckverl2, s)},
        {"WtL12", fmt(d.s_Lufteintr2, 1)},
        {"WLF12", d.s_Luftfeuchte2},
        {"WSEin12", fmt(d.s_TSoleEin2, 1)},
        {"WSAus12", fmt(d.s_TSoleAus2, 1)},
        {"WKM12", d.s_Konz2},
        {"WStrX12", d.s_Straenge},
        {"WDZahl12", d.s_Drehzahl2}};
    for (const auto* table : {labels, symbols, speed1, speed2})
        for (int i = 0; i < 9; ++i)
            F(table[i].first, table[i].second);
    F("Leer3", blanks(30));
    locked({false, false});

    // 6. Technical data; without electric defrost the heater powers show dashes.
    if (!d.s_SpannungELABT.isEmpty()) {
        d.s_SpanngELABT = d.s_SpannungELABT;
    } else {
        d.s_SpanngELABT.clear();
        d.s_PKoerper = QStringLiteral(" -      ");
        d.s_PWanne = QStringLiteral("  -      ");
        d.s_PGesamt = QStringLiteral("  -      ");
    }
    const std::pair<const char*, QString> technical[] = {
        {"TechDaten", label(3018)},
        {"LStrom", label(3019)},
        {"WLStrom1", fmt(d.s_Luftstrom1, 6)},
        {"WLStrom2", fmt(d.s_Luftstr2, 6)},
        // No rating condition follows the heading on this sheet: it stays empty.
        {"Geraeteauslegung", QString()},
        {"elAbtauung", label(1390)},
        {"WelAbtauung", d.s_SpanngELABT},
        {"BWeite", label(3021)},
        {"WBWeite1", fmt(d.s_VarBlasw, 3)},
        {"WBWeite2", fmt(d.s_Blasw2, 3)},
        {"idDrZa", h.text(3022)},
        {"WidDrZa",
         QStringLiteral(" ") + QString::number(i_DrehzahlAuswahl) + QStringLiteral(" ") + h.text(1319)},
        {"Koerper", label(3023)},
        {"WKoerper", pattern(d.s_PKoerper, "0.00")},
        {"Flaeche", label(3024)},
        {"WFlaeche", fmt(d.s_Flaeche, 4)},
        {"LAustr", label(3309)},
        {"WLAustr", fmt(plain(d.si_LuftAus), 1)},
        {"Wanne", label(3025)},
        {"WWanne", pattern(d.s_PWanne, "0.00")},
        {"LAbstand", label(3026)},
        {"WLAbstand", fmt(d.s_LamellenAbstand, 10)},
        {"SoleVol", label(3307)},
        {"WSoleVol", fmt(plain(d.d_VC1), 13)},
        {"gesamt", label(3027)},
        {"Wgesamt", pattern(d.s_PGesamt, "0.00")},
        {"RInhalt", label(3028)},
        {"WRInhalt", fmt(d.s_Volumen, 11)},
        {"SoleGeschw", label(3308)},
        {"WSoleGeschw", fmt(double(d.si_Solegeschw), 9)},
    };
    for (const auto& [field, text] : technical)
        F(field, text);
    locked({false, false});

    // 7. Unit labels of the first two blocks, then the sound distance.
    const std::pair<const char*, QString> units1[] = {{"M1_LStr", unit("#6#")},
                                                      {"M1_m", unit("#3#")},
                                                      {"M1_DrZ", QString()},
                                                      {"M1_Lstg", QStringLiteral("kW")},
                                                      {"M1_Fl", unit("#4#")},
                                                      {"M1_oC", unit("#1#")},
                                                      {"M2_Lstg", QStringLiteral("kW")},
                                                      {"M1_Abstd", unit("#10#")},
                                                      {"M1_Vol", unit("#13#")},
                                                      {"M3_Lstg", QStringLiteral("kW")},
                                                      {"M1_L", unit("#11#")},
                                                      {"M1_m/s", unit("#9#")},
                                                      {"Frei1", QString()},
                                                      {"Frei2", QString()},
                                                      {"Frei3", QString()},
                                                      {"Leer4", blanks(39)}};
    // A unit stands in a cell of its own right beside the right-aligned figure, and this
    // sheet's cells have hardly a gap: a blank parts the two ("4580 m³/h", not "4580m³/h").
    const auto unitCell = [](const char* field, const QString& text) {
        return field[0] == 'M' && !text.isEmpty() ? QStringLiteral("\u00A0") + text : text;
    };
    for (const auto& [field, text] : units1)
        F(field, unitCell(field, text));
    locked({false});
    SelectionWindow* window = c.getView(D::I_LKS);
    h.Schallber(d, c.UserData(), window != nullptr ? window->i_AuswahlId : D::I_SAuswahl);
    locked({true});

    // 8. Fan data.
    for (const auto& [field, text] : frimo::report::fanSheetTexts(
             d, h, {d.s_SchutzA, QString::number(d.i_Schallstg1), plain(d.d_Schalldr1)}))
        F(field, text);
    locked({false, true});

    // 9. Unit labels of the fan block and the sound note.
    const std::pair<const char*, QString> units2[] = {
        {"M2_mm", unit("#2#")},
        {"M2_oC", unit("#1#")},
        {"M2_min-1", frimo::report::speedUnit(h)},
        {"M3_min-1", frimo::report::speedUnit(h)},
        {"M1_dBA", QStringLiteral("dB(A)")},
        {"M1_Watt", frimo::report::powerUnit(h)},
        {"M2_Watt", frimo::report::powerUnit(h)},
        {"M2_dBA", QStringLiteral("dB(A)")},
        {"M1_A", QStringLiteral("A")},
        {"M2_A", QStringLiteral("A")},
        {"Leer5", frimo::report::soundNote(h)},
    };
    for (const auto& [field, text] : units2)
        F(field, unitCell(field, text));
    locked({false, true});

    // 10. Dimensions, weight, materials, connections.
    const frimo::report::ConnectionSizes shownConnections =
        frimo::report::connectionsInUnits(c, {d.s_AnschlussEin, d.s_AnschlussAUS, d.s_Anschl_Mass_Einh}, s);
    const std::pair<const char*, QString> materials[] = {
        {"Mass_Gew", label(3040)},
        {"Material", label(3041)},
        {"AnschE", label(3042)},
        {"WAnschE", QStringLiteral(" ") + shownConnections.inlet},
        {"AnschA", label(3043)},
        {"WAnschA", QStringLiteral(" ") + shownConnections.outlet},
        {"NGew", label(3044)},
        {"WNGew", fmt(d.s_Nettogewicht, 7)},
        {"Rohr", label(3045)},
        {"WRohr", h.GetMaterial(d.s_MatRohr)},
        {"BGew", label(3046)},
        {"WBGew", fmt(d.s_Bruttogewicht, 7)},
        {"Lamellen", label(3047)},
        {"WLamellen", h.GetMaterial(d.s_MatLam)},
        {"Gehaeuse", label(1346)},
        {"WGehaeuse", d.s_Ausfuehrung},
        {"Hinweis", d.s_ProduktHinweis},
        {"Hoehe", label(2129)},
        {"WHoehe", frimo::report::altitudeText(h, c.UserData().levelSLK)},
        {"WVersion", h.text(2040) + QStringLiteral(" ") + m_envt->getVersion()},
    };
    for (const auto& [field, text] : materials)
        F(field, text);
    locked({false, true});

    // 11. Unit labels of weights and connections.
    F("M1_Rohr", unitCell("M1_Rohr", shownConnections.unit));
    F("M1_Gew", unitCell("M1_Gew", unit("#7#")));
    F("M2_Rohr", unitCell("M2_Rohr", shownConnections.unit));
    F("M2_Gew", unitCell("M2_Gew", unit("#7#")));
    F("M1_H", unit(" #3# "));
    locked({false});

    // 12. Dimension letters.
    h.GeraeteAbMass(d);
    dimensionLetters(d);
    locked({false});

    // 13. Drawings: the side view stays changeable, the front view is locked.
    placeDrawings(d, {DrawingRule::Tell::Nothing, DrawingRule::After::SideOpen});

    // 14. Further dimensions, packing dimensions, last spacer.
    F("GeraeteMasse",
      d.s_GeraeteMasse + (d.i_AnzGM > 3 ? QStringLiteral("\r\n") : QString()) + d.s_GGeraeteMasse);
    d.s_PackMasse = frimo::report::packDimensions(h, d.i_PackMassH, d.i_PackMassB, d.i_PackMassT);
    F("PackMasse", d.s_PackMasse);
    F("Leer8", QString());

    // 15. The pressure-equipment sentence of the chosen row (the selection was not moved).
    F("Einstufung", frimo::report::pedSentence(h, m_shown));
}
