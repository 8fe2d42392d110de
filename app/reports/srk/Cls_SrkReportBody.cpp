// The body the dry-cooler data sheet and offer share: reference lines, designation with article
// number and certification mark, the operating data in both operating modes, technical data,
// fan and motor data at both speeds, materials, connections and weights, the connection side,
// dimensions with the two drawings, mounting and packing dimensions and the pressure-equipment
// sentence of the chosen row. Each block is a table of fields and texts; the flags set between
// blocks act on the field filled last.

#include "reports/srk/Cls_SrkReport.h"

#include "reports/srk/Cls_SrkReportHelper.h"
#include "reports/srk/Cls_SrkReportdata.h"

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

#include <algorithm>

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;
} // namespace

void Cls_SrkReport::GenerateCommonBody() {
    Cls_Controler& c = *AppControler;
    Cls_SrkReportHelper& h = srkHelper();
    ReportDocument& doc = h.document();
    Cls_SrkReportdata& d = *m_data;
    const frimo::Separators s = h.seps();
    auto fill = [&h](Cls_LineReportHelper::Fills fields) { h.fill(fields); };
    auto T = [&h](int16_t id) { return h.text(id); };
    auto L = [&h](int16_t id) { return h.label(id); };
    auto unitLabel = [&h](int id) { return h.unitLabel(id); };
    auto inUnit = [&c, &s](const QString& value, int16_t unit) {
        return formatted(value, c.LoadUnitFormat(unit), s);
    };
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };

    h.FormatData(d);

    // Reference block.
    referenceLines();

    // Designation with the article number in small type, the certification mark beside it.
    Cls_SrkReportHelper::KuehlerBez(d, c);
    const QString article = L(3011) + QStringLiteral(" ") + d.s_GeraeteArtNr;
    h.SetField(QStringLiteral("Geraetebez"), d.s_KuehlerBez + QStringLiteral(" ") +
                                                 frimo::report::keptTogether(d.s_GeraeteBez) +
                                                 QStringLiteral("\r\n") + article);
    frimo::report::setFormat(doc, article, 8, 0);
    frimo::report::setEuroVent(doc, m_envt->env().s_EuroVent, d.s_EuroVent, 51, 1, 1);
    h.SetField(QStringLiteral("Leer2"), blanks(20));
    doc.setFieldChangeable(false);

    // The brine's name over two lines: its head here, the second name below.
    d.s_Kaeltem = frimo::report::brineHeadLine(d.s_Sole, d.s_Sole2);
    doc.setFieldChangeable(false);

    // The rows' operating modes by the catalogue's name in the documents' language: the grid's
    // names follow the language the search ran in.
    const frimo::report::ModeText catalogueName = frimo::report::modeTexts(h, frimo::report::ModeText());
    auto modeName = [&catalogueName](const QString& word, const QString& shown) {
        const QString name = word.trimmed().isEmpty() ? QString() : catalogueName(word);
        return name.isEmpty() ? shown : name;
    };
    const QString mode1 = modeName(d.s_BetrWort1, d.s_BetrA1);
    const QString mode2 = d.s_BetrA2.isEmpty() ? d.s_BetrA2 : modeName(d.s_BetrWort2, d.s_BetrA2);

    // Operating data: two heading lines, operating mode 1, operating mode 2.
    fill({{"Lstg", T(3037)},
          {"SoleVol", T(3307)},
          {"DrVerl", T(1320)},
          {"LEintritt", T(1301)},
          {"SoleEin", T(3302)},
          {"SoleAus", T(3304)},
          {"KMittel1", d.s_Kaeltem},
          {"Straenge", T(1322)},
          {"BetrArt1", T(2120)}});
    fill({{"WLstg", c.LoadUnit(QStringLiteral("QR [#8#]"))},
          {"WSoleVol", c.LoadUnit(QStringLiteral("VS [#13#]"))},
          {"WDrVerl", QStringLiteral("Dps [bar]")},
          {"WLEintr", c.LoadUnit(QStringLiteral("TL1 [#1#]"))},
          {"WSoleEin", c.LoadUnit(QStringLiteral("TS1 [#1#]"))},
          {"WSoleAus", c.LoadUnit(QStringLiteral("TS2 [#1#]"))},
          {"KMittel2", d.s_Sole2},
          {"Straenge2", QStringLiteral("X")},
          {"BetrArt2", T(2121)}});
    fill({{"WL1", inUnit(d.s_Leistg1, 8)},
          {"WSV1", inUnit(d.s_SoleVol1, 13)},
          {"WDrV1", d.s_Druckverl1},
          {"WLE1", inUnit(d.s_LuftEin1, 1)},
          {"WSE1", inUnit(d.s_SoleEin1, 1)},
          {"WSA1", inUnit(d.s_SoleAus1, 1)},
          {"WKM1", d.s_Konz1},
          {"WX1", d.s_Straenge},
          {"WBetrA1", mode1}});
    fill({{"WL2", inUnit(d.s_Leistg2, 8)},
          {"WSV2", inUnit(d.s_SoleVol2, 13)},
          {"WDrV2", d.s_Druckverl2},
          {"WLE2", inUnit(d.s_LuftEin2, 1)},
          {"WSE2", inUnit(d.s_SoleEin2, 1)},
          {"WSA2", inUnit(d.s_SoleAus2, 1)},
          {"WKM2", d.s_Konz2},
          {"WX2", d.s_Straenge2},
          {"WBetrA2", mode2},
          {"Leer3", blanks(30)}});
    doc.setFieldChangeable(false);

    // Technical data; the energy class is a letter by its character code.
    const auto ratedFor = frimo::report::ratedForMode(h, mode1);
    fill({{"TechDaten", L(3018)},
          {"LStrom", L(3019)},
          {"WLStrom1", inUnit(d.s_LStrom1, 6)},
          {"WLStrom2", inUnit(d.s_LStrom2, 6)},
          {"GeraeteAuslg1", ratedFor.first},
          {"Flaeche", L(3024)},
          {"WFlaeche", inUnit(d.s_Flaeche, 4)},
          {"GeraeteAuslg2", ratedFor.second},
          {"LAbstd", L(3026)},
          {"WLAbstd", inUnit(d.s_LamellenAbstand, 10)},
          {"SoleGeschw", L(3308)},
          {"WSoleG", inUnit(d.s_SoleG, 9)},
          {"LAustritt", L(3309)},
          {"WLAus", inUnit(d.s_LuftAus1, 1)},
          {"RInhalt", L(3028)},
          {"WRInhalt", inUnit(d.d_Volumen, 11)},
          {"EEffizienz", L(3329)},
          {"WEEffizienz", d.i_EEC > 0 ? QString(QChar(d.i_EEC)) : QString()}});
    doc.setFieldChangeable(false);
    fill({{"M1_V", unitLabel(6)},
          {"M1_Fl", unitLabel(4)},
          {"M1_LA", unitLabel(10)},
          {"M1_SG", unitLabel(9)},
          {"M1_Inh", unitLabel(11)},
          {"M3_oC", unitLabel(1)},
          {"Leer4", blanks(39)}});
    doc.setFieldChangeable(false);

    // Sound distance, then the fan block; a fan without a blade diameter shows its blower text.
    SelectionWindow* window = c.getView(D::I_RKL);
    h.Schallber(d, c.UserData(), window != nullptr ? window->i_AuswahlId : D::I_SAuswahl);
    doc.setFieldChangeable(true);
    const bool diameter = !frimo::report::absent(d.i_FLDurchm) && d.i_FLDurchm.toDouble() != 0;
    for (const auto& [field, text] :
         frimo::report::lvFanSheetTexts(d, h, frimo::report::soundPressureLabel(h, d.i_Lpa), d.s_BetrWort1))
        h.SetField(QLatin1String(field), text);
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(true);
    fill({{"M2_mm", diameter ? unitLabel(2) : QStringLiteral(" ")},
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

    // Casing: material and lacquer, nothing without a lacquer.
    if (d.s_Lack == QLatin1String(" - ")) d.s_Lack.clear();
    const QString casing =
        d.s_Lack.isEmpty() ? QString() : frimo::report::finishText(h, GetMaterial(d.s_MatGeh), d.s_Lack);
    doc.setFieldChangeable(true);

    // Materials, connections, weights, altitude, casing and version.
    QString connectionUnit;
    const QString connection = m_envt->getAnschlussSrk(d.si_Anschluss, d.i_AnschlussAnz, &connectionUnit);
    d.s_Anschl_Mass_Einh = connectionUnit;
    const frimo::report::ConnectionSizes shownConnections =
        frimo::report::connectionsInUnits(c, {connection, connection, connectionUnit}, s);
    fill({{"Mass_Gew", L(3040)},
          {"Material", L(3041)},
          {"AnschE", L(3042)},
          {"WAnschE", shownConnections.inlet},
          {"AnschA", L(3043)},
          {"WAnschA", shownConnections.outlet},
          {"NGew", L(3044)},
          {"WNGew", inUnit(d.s_Nettogewicht, 7)},
          {"Rohr", L(3045)},
          {"WRohr", GetMaterial(d.s_MatRohr)},
          {"BGew", L(3046)},
          {"WBGew", inUnit(d.s_Bruttogewicht, 7)},
          {"Lamellen", L(3047)},
          {"WLamellen", GetMaterial(d.s_MatLam)},
          {"Hoehe", L(2129)},
          {"WHoehe", d.s_Hoehe},
          {"Gehaeuse", L(1346)},
          {"WGehaeuse", casing},
          {"WVersion", T(2040) + QStringLiteral(" ") + m_envt->getVersion()}});
    doc.setFieldChangeable(false);
    doc.setFieldChangeable(true);
    fill({{"M1_Rohr", shownConnections.unit},
          {"M1_Gew", unitLabel(7)},
          {"M2_Rohr", shownConnections.unit},
          {"M2_Gew", unitLabel(7)},
          {"M1_H", c.LoadUnit(QStringLiteral(" #3# "))}});

    // Connection side of the chosen row; without circuits it cannot be told and stays empty.
    doc.setTableCellText(40, 3, 1, getAnschlussSeite(m_shown));
    doc.setFieldChangeable(false);

    // Dimension letters.
    h.GeraeteAbMass(d);
    dimensionLetters(d);
    doc.formattingSwitch();
    doc.setFieldChangeable(true);

    // The side and the front view at the place of their fields; a drawing that cannot be
    // placed leaves the place empty and is named to the user afterwards.
    placeDrawings(d, {});

    // Mounting and packing dimensions.
    const int16_t mounts[] = {d.i_MassE1, d.i_MassE2, d.i_MassE3, d.i_MassE4};
    std::array<QString, 4> shown;
    for (std::size_t n = 0; n < shown.size(); ++n)
        if (mounts[n] != 0) shown[n] = QString::number(mounts[n]);
    const QString mounting = frimo::report::endDimensions(h, shown);
    const bool fourMounts = mounting.endsWith(QStringLiteral("\r\n"));
    h.SetField(QStringLiteral("GeraeteMasse"), mounting);
    // The line starts with its first word; on the line of the mounting dimensions the package
    // follows as one more part.
    QString pack = frimo::report::packDimensions(h, d.i_PackMassH, d.i_PackMassB, d.i_PackMassT);
    if (!pack.isEmpty() && !mounting.isEmpty() && !fourMounts) pack.prepend(frimo::report::partSeparator(h));
    h.SetField(QStringLiteral("PackMasse"), pack);
    h.SetField(QStringLiteral("Leer8"), blanks(60));

    // The pressure-equipment sentence of the chosen row; dry coolers are rated for 16 bar.
    QString ped = frimo::report::pedSentence(h, m_shown);
    ped.replace(QStringLiteral("32"), QStringLiteral("16"));
    h.SetField(QStringLiteral("Einstufung"), ped);
}
