// The body the DX data sheet and offer share: reference lines, designation with its Eurovent
// mark, the operating data at one or two fan speeds, technical data, fan and motor data,
// materials, connections and weights, dimensions with the two drawings, packing dimensions and
// the pressure-equipment sentence. Every step acts on the field the step before it filled.

#include "reports/lkr/Cls_LKDReport.h"

#include "reports/lkr/Cls_LKDReportdata.h"
#include "reports/lkr/Cls_ReportHelper.h"

#include "DocumentFormat.h"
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

void Cls_LKDReport::GenerateCommonBody(int16_t txTableCoolerType) {
    Cls_Controler& c = *AppControler;
    Cls_ReportHelper& h = dxHelper();
    ReportDocument& doc = h.document();
    Cls_LKDReportdata& d = *m_data;
    const frimo::Separators s = h.seps();
    const QString colon = h.colon();
    auto F = [&h](const char* field, const QString& text) { h.SetField(QLatin1String(field), text); };
    auto unit = [&c](int16_t id) { return c.LoadUnitFormat(id); };
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };

    // Step 1: the texts of speed 2, fan and motor values and connection dimensions.
    h.FormatData(d);

    // Step 2: head lines and designation.
    referenceLines();
    doc.setFieldChangeable(true);
    Cls_ReportHelper::KuehlerBez(d, c);
    F("Geraetebez", getGeraeteBezeichnung(d.s_GeraeteArtNr));
    frimo::report::setFormat(doc, h.label(3011) + QStringLiteral(" ") + d.s_GeraeteArtNr, 8, 0);
    frimo::report::setEuroVent(doc, m_envt->env().s_EuroVent, d.s_EuroVent, txTableCoolerType, 1, 1);
    F("Leer2", blanks(20));
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(false);

    // Step 3: operating data, labels, units, speed 1 and speed 2.
    F("KLstg", h.text(1307));
    F("LEintritt", d.s_BeschriftungLE_RT);
    F("LAustritt", h.text(3309));
    F("Verdampf", h.text(3012));
    F("TempDiff", h.text(1309));
    F("Ueberhtzg", h.text(3013));
    F("KMittel", h.text(1300));
    F("DZahl", h.text(3014));
    F("WKLstg", h.text(1308));
    F("tL1", d.s_BezeichnungLE_RT);
    F("tL2", h.text(3328));
    F("Temp1", h.text(3015));
    F("DT1", d.s_TDiff_Beschriftg);
    F("Temp2", h.text(3016));
    F("WKMittel", QString());
    F("WDZahl", h.text(3017));
    F("WQ1", formatted(d.d_Kaeltelstg1, unit(8), s));
    F("WtL11", formatted(d.s_Lufteintritt1, QStringLiteral("0.0"), s));
    F("WtL21", formatted(d.s_Luftaustritt1, QStringLiteral("0.0"), s));
    F("WVT1", formatted(d.s_Verdampf1, QStringLiteral("0.0"), s));
    F("WDT11", formatted(d.s_TempDiff1, QStringLiteral("0.0"), s));
    F("Wt0h1", formatted(d.d_t0hein, QStringLiteral("0.0"), s));
    F("KMittel1", d.s_Kaeltemittel1);
    F("WDZa1", QString::number(d.i_DrehZahlGrid));
    F("WQ2", d.s_Kaeltelstg2);
    F("WtL12", d.s_Lufteintr2);
    F("WtL22", d.s_Luftaustr2);
    F("WVT2", d.s_Verdampf2);
    F("WDT12", d.s_TempDifferenz2);
    F("Wt0h2", d.s_Ueberhitzung2);
    F("KMittel2", d.s_Kaeltemittel2);
    F("WDZa2", d.s_Drehzahl2);
    F("Leer3", blanks(30));
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(false);

    // Step 4: technical data.
    if (d.s_SpannungELABT.isEmpty()) {
        d.s_SpannungELABT = QStringLiteral(" ");
        d.s_PKoerper = QStringLiteral(" -      ");
        d.s_PWanne = QStringLiteral("  -      ");
        d.s_PGesamt = QStringLiteral("  -      ");
    }
    d.s_VarBlasw = d.s_Pakete == QLatin1String("2") ? QStringLiteral("2x ") : QString();
    F("TechDaten", h.text(3018) + colon);
    F("Lstrom", h.text(3019) + colon);
    F("WLstrom1", formatted(d.s_Luftstrom1, unit(6), s));
    F("WLstrom2", formatted(d.s_Luftstr2, unit(6), s));
    F("Geraeteauslegung", h.text(3020) + colon);
    F("elAbtauung", h.text(1390) + colon);
    F("WelAbtauung", d.s_SpannungELABT);
    F("BWeite", h.text(3021) + colon);
    F("WBWeite1", formatted(d.s_VarBlasw, unit(3), s) + formatted(d.s_Blasweite1, unit(3), s));
    F("WBWeite2", formatted(d.s_Blasw2, unit(3), s));
    F("idDrZa", h.text(3022));
    F("WidDrZa",
      QStringLiteral(" ") + QString::number(d.i_DrehZahlGrid) + QStringLiteral(" ") + h.text(1319));
    F("Koerper", h.text(3023) + colon);
    F("WKoerper", formatted(d.s_PKoerper, QStringLiteral("0.00"), s));
    F("Flaeche", h.text(3024) + colon);
    F("WFlaeche", formatted(d.s_Flaeche, unit(4), s));
    const bool dt1 = d.s_DTFlag == QLatin1String("DT1");
    const QString at = QStringLiteral(" (") + d.s_DTFlag + QStringLiteral("=") +
                       formatted(d.d_berechTempDiff, QStringLiteral("0.0"), s) +
                       c.LoadUnit(QStringLiteral(" #12#)")) + colon;
    F("quN", dt1 ? QStringLiteral("Qo") + at : QStringLiteral("RT"));
    F("WquN",
      dt1 ? formatted(d.s_Kaelteleistung1, unit(8), s) : formatted(d.d_RT_VT, QStringLiteral("0.0"), s));
    F("tNh", dt1 ? QStringLiteral("toh") + at : QStringLiteral("TD"));
    F("WtNh", dt1 ? formatted(d.d_tohber, QStringLiteral("0.0"), s)
                  : formatted(d.d_RT_VT - d.d_VT, QStringLiteral("0.0"), s));
    F("tN", dt1 ? QStringLiteral("to") + at : QStringLiteral(" "));
    F("WtN", dt1 ? formatted(frimo::parseLocaleNumber(d.s_Lufteintritt1, s).value_or(0) - d.d_berechTempDiff,
                             QStringLiteral("0.0"), s)
                 : QStringLiteral(" "));
    F("Wanne", h.text(3025) + colon);
    F("WWanne", formatted(d.s_PWanne, QStringLiteral("0.00"), s));
    F("LAbstand", h.text(3026) + colon);
    F("WLAbstand", formatted(c.LoadUnitVal(d.s_LamellenAbstand, 10), unit(10), s));
    F("gesamt", h.text(3027) + colon);
    F("Wgesamt", formatted(d.s_PGesamt, QStringLiteral("0.00"), s));
    F("RInhalt", h.text(3028) + colon);
    F("WRInhalt", formatted(d.s_Volumen, unit(11), s));
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(false);
    F("m3/h", c.LoadUnit(QStringLiteral("#6#")));
    F("M_m1", c.LoadUnit(QStringLiteral("#3#")));
    F("M1_min-1", QString());
    F("M1_kW", QStringLiteral("kW"));
    F("M1_m2", c.LoadUnit(QStringLiteral("#4#")));
    F("M2_kW", c.LoadUnit(dt1 ? QStringLiteral("#8#") : QStringLiteral("#1#")));
    F("M1_oC", dt1 ? c.LoadUnit(QStringLiteral("#1#")) : QStringLiteral("K"));
    F("M2_oC", dt1 ? c.LoadUnit(QStringLiteral("#1#")) : blanks(9));
    F("M3_kW", QStringLiteral("kW"));
    F("M1_mm", c.LoadUnit(QStringLiteral("#10#")));
    F("M4_kW", QStringLiteral("kW"));
    F("M1_l", c.LoadUnit(QStringLiteral("#11#")));
    F("Frei", QString());
    F("Frei2", QString());
    F("Frei3", QString());
    F("Leer4", blanks(39));
    doc.setFieldChangeable(false);

    // Step 5: fan and motor data.
    SelectionWindow* window = c.getView(D::I_LKR);
    h.Schallber(d, c.UserData(), window != nullptr ? window->i_AuswahlId : D::I_SAuswahl);
    doc.setFieldChangeable(true);
    for (const auto& [field, text] : frimo::report::fanSheetTexts(
             d, h, {d.s_Schutzart, QString::number(d.i_LpaLstg), QString::number(d.s_Schalldruck1)}))
        F(field, text);
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(false);
    F("M2_mm", c.LoadUnit(QStringLiteral("#2#")));
    F("M3_oC", c.LoadUnit(QStringLiteral("#1#")));
    F("M2_min-1", frimo::report::speedUnit(h));
    F("M3_min-1", frimo::report::speedUnit(h));
    F("M1_dB(A)", QStringLiteral("dB(A)"));
    F("M1_Watt", frimo::report::powerUnit(h));
    F("M2_Watt", frimo::report::powerUnit(h));
    F("M2_dB(A)", QStringLiteral("dB(A)"));
    F("M1_A", QStringLiteral("A"));
    F("M2_A", QStringLiteral("A"));
    F("Leer5", frimo::report::soundNote(h));
    doc.setFieldChangeable(false);

    // Step 6: paint, casing and the connections' note (record only).
    if (d.s_Lack == QLatin1String(" - ")) d.s_Lack.clear();
    if (frimo::parseLocaleNumber(c.UserData().Ventilator, s) == 60.0) d.s_Lack = h.text(3321);
    d.s_Ausfuehrung =
        d.s_Lack.isEmpty() ? QString() : frimo::report::finishText(h, d.s_Lack, GetMaterial(d.s_MatGeh));
    if (d.s_AnschlussEin.contains(QLatin1String("**")))
        d.s_ProduktHinweis = h.text(1125);
    else if (d.s_AnschlussEin.contains(QLatin1Char('*')))
        d.s_ProduktHinweis = h.text(3073);
    doc.setFieldChangeable(false);

    // Step 7: materials, connections, weights, altitude and version.
    F("Mass_Gew", h.text(3040) + colon);
    F("Material", h.text(3041) + colon);
    F("AnschE", h.text(3042) + colon);
    F("WAnschE", formatted(d.s_AnschlussEin, unit(2), s) + QStringLiteral(" "));
    F("AnschA", h.text(3043) + colon);
    F("WAnschA", formatted(d.s_AnschlussAUS, unit(2), s) + QStringLiteral(" "));
    F("NGew", h.text(3044) + colon);
    F("WNGew", formatted(d.s_Nettogewicht, unit(7), s));
    F("Rohr", h.text(3045) + colon);
    F("WRohr", GetMaterial(d.s_MatRohr));
    F("BGew", h.text(3046) + colon);
    F("WBGew", formatted(d.s_Bruttogewicht, unit(7), s));
    F("Lamellen", h.text(3047) + colon);
    F("WLamellen", GetMaterial(d.s_MatLam));
    F("Gehaeuse", h.text(1346) + colon);
    F("WGehaeuse", d.s_Ausfuehrung);
    F("Hinweis", d.s_ProduktHinweis);
    F("Hoehe", h.text(2129) + colon);
    F("WHoehe", frimo::report::altitudeText(h, c.UserData().levelLKR));
    F("WVersion", h.text(2040) + QStringLiteral(" ") + m_envt->getVersion());
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(true);
    F("M4_mm", c.LoadUnit(QStringLiteral("#2#")));
    F("M1_kg", c.LoadUnit(QStringLiteral("#7#")));
    F("M3_mm", c.LoadUnit(QStringLiteral("#2#")));
    F("M2_kg", c.LoadUnit(QStringLiteral("#7#")));
    F("M1_H", c.LoadUnit(QStringLiteral(" #3# ")));
    doc.setFieldChangeable(false);

    // Step 8: dimension letters.
    h.GeraeteAbMass(d);
    dimensionLetters(d);

    // Step 9: the side and the front view, each at the place of its field.
    doc.setFieldChangeable(false);
    placeDrawings(d, {DrawingRule::Tell::Nothing, DrawingRule::After::Locked});

    // Step 10: further dimensions.
    F("GeraeteMasse",
      d.s_GeraeteMasse + (d.i_AnzGM > 3 ? QStringLiteral("\r\n") : QString()) + d.s_GGeraeteMasse);

    // Step 11: packing dimensions.
    d.s_PackMasse = frimo::report::packDimensions(h, d.i_PackMassH, d.i_PackMassB, d.i_PackMassT);
    F("PackMasse", d.s_PackMasse);

    // Step 12: the pressure-equipment sentence of the chosen row (the selection was not moved).
    F("Einstufung", frimo::report::pedSentence(h, m_shown));
}
