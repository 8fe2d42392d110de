// The body both condenser documents share: reference, designation with the certification mark,
// the two operating points, technical data, fan and motor, sound, materials and connections,
// dimensions with the drawings, end and packing dimensions, the pressure-equipment category.

#include "reports/alv/Cls_AlvReport.h"

#include "reports/alv/Cls_AlvReportHelper.h"
#include "reports/alv/Cls_AlvReportdata.h"

#include "DocumentFormat.h"
#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "selection/alv/CLS_AlvSet.h"

#include <stdexcept>
#include <utility>

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;
const QString kCrLf = QStringLiteral("\r\n");

/// Circuit 1 of the chosen row: a value of the result set's circuit store, or `fallback` when
/// the set holds no such row.
template <typename Get>
auto circuitOne(const Cls_AlvReportdata& d, Get get, decltype(get(*d.AlvSet)) fallback) {
    if (!d.AlvSet) return fallback;
    try {
        return get(*d.AlvSet);
    } catch (const std::out_of_range&) {
        return fallback;
    }
}
} // namespace

Cls_AlvReport::Connections Cls_AlvReport::connectionTexts(const Cls_AlvReportdata& d) const {
    return connectionTexts(AppControler->GetEnvt(), d);
}

Cls_AlvReport::Connections Cls_AlvReport::connectionTexts(const Cls_Envirement& e,
                                                          const Cls_AlvReportdata& d) {
    const int16_t id = d.i_VerDampfID;
    Connections out;
    const int16_t inlets = circuitOne(
        d, [id](const CLS_AlvSet& s) { return s.getEingAnzKreis(id, 1); }, int16_t(0));
    out.severalInlets = inlets > 1;
    auto text = [&](double catalogue, const QString& catalogueText, int16_t size, int16_t count) {
        return catalogue != -1 ? catalogueText : e.getAnschlussAlv(float(size), count);
    };
    out.inlet = text(d.d_AnschlussEin, d.s_AnschlussEin,
                     circuitOne(
                         d, [id](const CLS_AlvSet& s) { return s.getEingKreis(id, 1); }, int16_t(0)),
                     inlets);
    out.outlet = text(d.d_AnschlussAUS, d.s_AnschlussAUS,
                      circuitOne(
                          d, [id](const CLS_AlvSet& s) { return s.getAusgKreis(id, 1); }, int16_t(0)),
                      circuitOne(
                          d, [id](const CLS_AlvSet& s) { return s.getAusgAnzKreis(id, 1); }, int16_t(0)));
    const QString mark = out.severalInlets ? QStringLiteral("* ") : QStringLiteral(" ");
    out.inlet += mark;
    out.outlet += mark;
    return out;
}

QString Cls_AlvReport::connectionNote(const Cls_AlvReportdata& d, bool severalInlets) const {
    QString note;
    if (d.s_MatRohr.trimmed() == QLatin1String("V4A") && d.s_Kaeltem.trimmed() == QLatin1String("R717"))
        note = helper().text(3092);
    if (severalInlets) note += (note.isEmpty() ? QString() : kCrLf) + helper().text(3315);
    return note;
}

QString Cls_AlvReport::endDimensionText(const Cls_AlvReportdata& d) const {
    const int16_t sizes[] = {d.i_MassE1, d.i_MassE2, d.i_MassE3, d.i_MassE4};
    std::array<QString, 4> shown;
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (sizes[k] != 0) shown[k] = frimo::report::convertedMm(helper(), sizes[k]);
    return frimo::report::endDimensions(helper(), shown);
}

void Cls_AlvReport::GenerateCommonBody(int16_t txTableCoolerType) {
    Cls_Controler& c = *AppControler;
    Cls_AlvReportHelper& h = alvHelper();
    Cls_AlvReportdata& d = *m_data;
    Cls_Envirement& e = *m_envt;
    ReportDocument& doc = h.document();
    const frimo::Separators s = h.seps();
    const QString colon = h.colon();
    auto label = [&h, &colon](int16_t id) { return h.text(id) + colon; };
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    auto unit = [&c](const char* literal) { return c.LoadUnit(QLatin1String(literal)); };
    auto set = [&h](const char* field, const QString& text) { h.SetField(QLatin1String(field), text); };
    auto number = [&s](double value) { return frimo::report::plain(value, s); };
    const QString lengthFormat = c.LoadUnitFormat(2);

    // 1. Display texts.
    h.FormatAlv(d);

    // 2. Reference and cooling point.
    referenceLines();

    // 3. Designation with the article number in small type.
    Cls_AlvReportHelper::KuehlerBez(d, c);
    const QString article = h.label(3011) + QStringLiteral(" ") + d.s_GeraeteArtNr;
    set("Geraetebez",
        d.s_KuehlerBez + QStringLiteral(" ") + frimo::report::keptTogether(d.s_GeraeteBez) + kCrLf + article);
    frimo::report::setFormat(doc, article, 8, 0);

    // 4. Certification mark beside the designation.
    if (!frimo::report::setEuroVent(doc, e.env().s_EuroVent, d.s_EuroVent, txTableCoolerType, 1, 1) &&
        d.s_EuroVent.compare(QLatin1String("JA"), Qt::CaseInsensitive) == 0)
        m_missingPictures << QStringLiteral("EuroVent.bmp");
    set("Leer2", blanks(20));
    doc.setFieldChangeable(false);
    // The offer of several circuits shows its circuits here.
    circuitTable();

    // 5. Design data: one column per operating point.
    const Cls_UserDataFilter& u = c.UserData();
    double hotGas = 0;
    try {
        hotGas = u.getHeissgasTemp(1);
    } catch (const std::out_of_range&) {
        hotGas = 0;
    }
    const QString hotGasText = formatted(c.LoadUnitVal(hotGas, 1), QStringLiteral("0.0"), s);
    const std::pair<const char*, QString> design[] = {
        {"VLstg", h.text(1606)},
        {"WVLstg", unit("Qc [#8#] ") + h.text(1612)},
        {"WVL1", d.s_VerFlLstg1},
        {"WVL2", d.s_VerFlLstg2},
        {"LEintritt", h.text(1301)},
        {"WLEintritt", unit("TL1 [#1#]")},
        {"WLE1", d.s_LuftEin1},
        {"WLE2", d.s_LuftEin2},
        {"VerflTemp", h.text(1604)},
        {"WVerTemp", unit("tc [#1#]")},
        {"WVT1", d.s_VerFlTemp1},
        {"WVT2", d.s_VerFlTemp2},
        {"HTemp", h.text(1528)},
        {"WHT", unit("toh [#1#]")},
        {"WHT1", hotGasText},
        {"WHT2", d.s_VerFlTemp2.trimmed().isEmpty() ? QString() : hotGasText},
        {"EffVerFTemp", h.text(2176)},
        {"WeffVTemp", unit("tceff [#1#]")},
        {"WVTeff1", d.VTeff1},
        {"WVTeff2", d.VTeff2},
        {"KMittel", h.text(1300)},
        {"KMittel2", QStringLiteral(" ")},
        {"WKM1", d.s_Kaeltem},
        {"WKM2", d.s_Kaeltem2},
        {"Straenge", h.text(1322)},
        {"WX", QStringLiteral("X")},
        {"WStrX1", number(d.d_Straenge1)},
        {"WStrX2", d.s_BetrArt2 != QLatin1String(" ") ? number(d.d_Straenge2) : QString()},
        {"BArt1", h.text(2120)},
        {"BArt2", h.text(2121)},
        {"WBArt1", d.s_BetrArt1},
        {"WBArt2", d.s_BetrArt2},
    };
    for (const auto& [field, text] : design)
        set(field, text);
    set("Leer3", blanks(30));
    doc.setFieldChangeable(false);

    // 6. Technical data.
    const auto ratedFor = frimo::report::ratedForMode(h, d.s_BetrArt1);
    const QChar eec = d.i_EEC > 0 ? QChar(ushort(d.i_EEC)) : QChar(u' ');
    const std::pair<const char*, QString> technical[] = {
        {"TechDaten", label(3018)},
        {"LStrom", label(3019)},
        {"WLStrom1", d.s_LuftStr1},
        {"WLStrom2", d.s_Luftstr2},
        {"Flaeche", label(3024)},
        {"WFlaeche", d.s_Flaeche},
        {"Geraeteauslg1", ratedFor.first},
        {"LAbstd", label(3026)},
        {"WLAbstd", formatted(c.LoadUnitVal(frimo::report::numberOf(d.s_LamAbstd, s).value_or(0), 10),
                              QStringLiteral("0.0"), s)},
        {"RInhalt", label(3028)},
        {"WRInhalt", formatted(d.d_Volumen, c.LoadUnitFormat(11), s)},
        {"GeraeteAuslg2", ratedFor.second},
        {"EEffizienz", label(3329)},
        {"WEEffizienz", QString(eec)},
    };
    for (const auto& [field, text] : technical)
        set(field, text);
    doc.setFieldChangeable(false);
    set("M1_V", unit("#6#"));
    set("M1_Fl", unit("#4#"));
    set("M1_Inh", unit("#11#"));
    set("M1_LA", unit("#10#"));
    set("Leer4", blanks(39));

    // 7. Sound distance; the spacer stays open for a remark.
    SelectionWindow* window = c.getView(D::I_VFL);
    h.Schallber(d, c.UserData(), window != nullptr ? window->i_AuswahlId : int16_t(D::I_SAuswahl));
    doc.setFieldChangeable(true);

    // 8. Fan and motor.
    const bool diameter = !frimo::report::absent(d.i_FLDurchm) && d.i_FLDurchm.toDouble() != 0;
    for (const auto& [field, text] :
         frimo::report::lvFanSheetTexts(d, h, frimo::report::soundPressureLabel(h, d.i_Lpa), d.s_BArt1))
        set(field, text);
    doc.setFieldChangeable(true);

    // 9. Units of the fan block and the sound note.
    set("M2_mm", diameter ? unit("#2#") : QStringLiteral(" "));
    set("M2_oC", unit("#1#"));
    set("M2_min-1", frimo::report::speedUnit(h));
    set("M3_min-1", frimo::report::speedUnit(h));
    set("M1_dBA", QStringLiteral("dB(A)"));
    set("M2_dBA", QStringLiteral("dB(A)"));
    set("M1_Watt", frimo::report::powerUnit(h));
    set("M2_Watt", frimo::report::powerUnit(h));
    set("M1_A", QStringLiteral("A"));
    set("M2_A", QStringLiteral("A"));
    set("Leer5", frimo::report::soundNote(h));

    // 10. Casing: its material with the coating; nothing without a coating.
    if (d.s_Lack == QLatin1String(" - ")) d.s_Lack.clear();
    const QString casing =
        d.s_Lack.isEmpty() ? QString() : frimo::report::finishText(h, GetMaterialText(d.s_MatGeh), d.s_Lack);
    doc.setFieldChangeable(true);

    // 11. and 12. Connections, materials, weights, note and version.
    const Connections connections = connectionTexts(d);
    const frimo::report::ConnectionSizes shownConnections = frimo::report::connectionsInUnits(
        c, {connections.inlet, connections.outlet, d.s_Anschl_Mass_Einh}, s);
    const std::pair<const char*, QString> materials[] = {
        {"Mass_Gew", label(3040)},
        {"Material", label(3041)},
        {"AnschE", label(3042)},
        {"WAnschE", shownConnections.inlet},
        {"AnschA", label(3043)},
        {"WAnschA", shownConnections.outlet},
        {"NGew", label(3044)},
        {"WNGew", d.s_Nettogewicht},
        {"Hoehe", label(2129)},
        {"WHoehe", d.s_Hoehe},
        {"Rohr", label(3045)},
        {"WRohr", GetMaterialText(d.s_MatRohr)},
        {"BGew", label(3046)},
        {"WBGew", d.s_Bruttogewicht},
        {"Lamellen", label(3047)},
        {"WLamellen", GetMaterialText(d.s_MatLam)},
        {"Gehaeuse", h.text(1346) + colon},
        {"WGehaeuse", casing},
        {"Hinweis", connectionNote(d, connections.severalInlets)},
        {"WVersion", h.text(2040) + QStringLiteral(" ") + e.getVersion()},
    };
    for (const auto& [field, text] : materials)
        set(field, text);
    doc.setFieldChangeable(true);
    set("M1_Rohr", shownConnections.unit);
    set("M2_Rohr", shownConnections.unit);
    set("M1_Gew", unit("#7#"));
    set("M2_Gew", unit("#7#"));
    set("M1_H", unit("#3#"));
    doc.setFieldChangeable(false);

    // 13. Dimensions.
    h.GeraeteAbMass(d);
    dimensionLetters(d);
    doc.setFieldChangeable(false);

    // 14. Drawings in their fields.
    placeDrawings(d, {DrawingRule::Tell::FileName, DrawingRule::After::Open});

    // 15. and 16. End and packing dimensions.
    set("GeraeteMasse", endDimensionText(d));
    set("PackMasse", frimo::report::packDimensions(helper(), d.i_PackMassH, d.i_PackMassB, d.i_PackMassT));
    doc.setFieldChangeable(false);

    // 17. Pressure-equipment category of the chosen row.
    if (window != nullptr && window->getData())
        set("Einstufung", frimo::report::pedSentence(h, window->getData()->Items()));
    set("Leer8", QString());
}
