/*
 * Fills the parts of the constants class that need code: select lists, paths under the program
 * folder and two tables of control names. All of this happens in the constructor; the lookups
 * afterwards only read. Each table is a flat array addressed through nameIndex() by control,
 * sub-control and selection, both for filling and for reading, so the two sides share one layout
 * and one range check. Slots that nothing fills stay empty strings.
 */
#include "core/model/Cls_Definitions.h"

#include "core/model/Globals.h"
#include "core/model/ProgramPaths.h"

#include <stdexcept>

namespace {

// Joins 18 columns in the order of the array, which is not ascending at its end (2295 before
// 1890). The last one also gets a comma, so a query must name a further column after the list.
QString dt1SelectList() {
    static const char* const suffixes[] = {"0392", "0400", "0500", "0600", "0700", "0784",
                                           "0800", "0900", "1000", "1100", "1200", "1300",
                                           "1400", "1500", "1600", "1700", "2295", "1890"};
    QString text;
    for (const char* suffix : suffixes)
        text += QStringLiteral("velgo_lk_dt1.dt1_") + suffix + ", ";
    return text;
}

// Gives 13 columns, td_3 to td_15, with the number unpadded, unlike the four-digit DT1 names.
QString tdSelectList() {
    QString text;
    for (int td = 3; td <= 15; ++td)
        text += QStringLiteral("velgo_lk_td.td_") + QString::number(td) + ", ";
    return text;
}

// The path is built when an instance is created, so a later change of the program folder does not
// reach that instance.
QString inProgramFolder(const char* literal) {
    return frimo::joinProgramPath(frimo::programFolder(), QString::fromLatin1(literal));
}

} // namespace

// The const members are set in the order of their declaration in the class, not of this list, so
// an initializer must not rely on a member declared later. They also rule out assigning one
// instance to another.
Cls_Definitions::Cls_Definitions()
    : S_DllAttributDT1(dt1SelectList()), S_DllAttributTD(tdSelectList()),
      S_LKD_GERAETEBLATT(inProgramFolder("\\Reports\\LK_GerDat.tx")),
      S_LKD_ANGEBOTSBLATT(inProgramFolder("\\Reports\\LK_Angebot.tx")),
      S_LKS_GERAETEBLATT(inProgramFolder("\\Reports\\SLK_GerDat.tx")),
      S_LKS_ANGEBOTSBLATT(inProgramFolder("\\Reports\\SLK_AngDat.tx")),
      S_PLK_GERAETEBLATT(inProgramFolder("\\Reports\\PLK_GerDat.tx")),
      S_PLK_ANGEBOTSBLATT(inProgramFolder("\\Reports\\PLK_AngDat.tx")),
      S_ALV_GERAETEBLATT(inProgramFolder("\\Reports\\VFL_GerDat.tx")),
      S_ALV_ANGEBOTSBLATT(inProgramFolder("\\Reports\\VFL_AngDat.tx")),
      S_AVK_ANGEBOTSBLATT(inProgramFolder("\\Reports\\VFL_KAD_2.tx")),
      S_SRK_GERAETEBLATT(inProgramFolder("\\Reports\\SRK_GerDat.tx")),
      S_SRK_ANGEBOTSBLATT(inProgramFolder("\\Reports\\SRK_AngDat.tx")),
      S_PROJEKTZUSAMMENST(inProgramFolder("\\Reports\\Projekt02.tx")),
      S_DBAUFSTELLUNG(inProgramFolder("\\Reports\\DB_Auflist02.tx")),
      S_PROJEKTZUSAMMENST_FOLGESEITE(inProgramFolder("\\Reports\\Projekt02test.tx")),
      S_DBAUFSTELLUNG_ALT(inProgramFolder("\\Reports\\DB_Auflist.tx")),
      S_ERSATZTEILDATEN(inProgramFolder("\\Reports\\ErsatzGeraet.tx")),
      S_ERSATZTEILANGEBOT(inProgramFolder("\\Reports\\ErsatzAngebot.tx")),
      s_EuroVent(inProgramFolder("\\Bilder\\Schema\\EuroVent.bmp")),
      UserPathResult(inProgramFolder("\\user\\result\\")), S_Frimo(g_SystemName),
      S_RECMAILADRESS(QStringLiteral("vertrieb@velgo.example")),
      S_ARTIKELLISTE(inProgramFolder("\\Reports\\Art_Liste01.tx")),
      S_QIMLOGO(inProgramFolder("\\Bilder\\Schema\\QimLogo.bmp")) {
    // The panel that carries a control: the equipment panel for the first three controls of
    // the standard selection, the criteria panel for every control of the profi selection.
    for (int16_t control : {I_CtrAbtau, I_CtrVent, I_CtrKorr})
        m_uctrControlNames[nameIndex(control, 0, I_SAuswahl)] = QStringLiteral("MachineEquip");
    // I_NCtr is the highest id, 19, and not a count, so the loop includes it and just fits
    // kNameControls, 20. Only sub-control 0 gets a panel name here.
    for (int16_t control = 0; control <= I_NCtr; ++control)
        m_uctrControlNames[nameIndex(control, 0, I_PAuswahl)] = QStringLiteral("MachVerdprofi");

    // One row names a control in four selections. An empty text means that the selection has no
    // such control, while nullptr in variants takes over the profi name. I_CtrVent thus gets
    // "combo_ventilator" for both, and I_CtrKondDreh has a name in the variants selection alone.
    struct Names {
        int16_t control;
        int16_t subControl;
        const char* standard;
        const char* profi;    // also the name in the air-cooler variant dialog unless given there
        const char* variants; // nullptr: as profi
        const char* variantsLv;
    };
    static const Names names[] = {
        {I_CtrAbtau, 0, "CboxAbtauung", "Combo_abtauung", nullptr, ""},
        {I_CtrVent, 0, "CboxVentilator", "combo_ventilator", nullptr, "Combo_hz"},
        {I_CtrKorr, 0, "CboxKorrosion", "Combo_rostschutz", nullptr, ""},
        {I_CtrGehaeuse, I_CtrTropfwaIso, "", "Check_gehaeusetopfwisoliert", nullptr, ""},
        {I_CtrGehaeuse, I_CtrVentKlapp, "", "Check_gehaeuseventklappbar", nullptr, ""},
        {I_CtrGehaeuse, I_CtrTropfwaKlapp, "", "Check_gehaeusetopfwklappbar", nullptr, ""},
        {I_CtrGehaeuse, I_CtrEdelstahl, "", "Check_gehaeuseedelstahl", nullptr, ""},
        {I_CtrRegeler, 0, "", "Combo_Regler", nullptr, ""},
        {I_CtrBefest, 0, "", "Combo_befestigung", nullptr, ""},
        {I_CtrHeizreg, 0, "", "Combo_heizregister", nullptr, ""},
        {I_CtrKaeltetech, 0, "", "Combo_KaeltTechZbh", nullptr, ""},
        {I_CtrVuskEn, 0, "", "Check_abtauzbhvusken", nullptr, ""},
        {I_CtrAnsaugh, 0, "", "Check_abtauzbhansaughaube", nullptr, ""},
        {I_CtrJorumV, 0, "", "Check_abtauzbhjorumvask", nullptr, ""},
        {I_CtrVentRingB, 0, "", "Check_abtauzbhventringheiz", nullptr, ""},
        {I_CtrRepSchalt, 0, "", "Check_VentZbhreparaturschalter", nullptr, ""},
        {I_CtrKlemmD, 0, "", "Check_VentZbhklemmdose", nullptr, ""},
        {I_CtrStufeSch, 0, "", "Check_VentZbhstufenschalter", nullptr, ""},
        {I_CtrKondDreh, 0, "", "", "check_VentZbhkondensator", ""},
        {I_CtrTextilA, 0, "", "Check_LuftZbhTextiladapter", nullptr, ""},
        {I_CtrVenTaxil, 0, "", "Check_LuftZbhVentaxil", nullptr, ""},
        {I_CtrLuftFilter, 0, "", "Check_LuftZbhLuftfilter", nullptr, ""},
        {I_CtrVuskEnV462, 0, "", "Check_abtauzbhvusken", nullptr, ""},
    };
    // Each row carries its own ids, so the order of the rows is free, but a second row with the
    // same ids would overwrite the first.
    for (const Names& n : names) {
        m_controlNames[nameIndex(n.control, n.subControl, I_SAuswahl)] = QString::fromLatin1(n.standard);
        m_controlNames[nameIndex(n.control, n.subControl, I_PAuswahl)] = QString::fromLatin1(n.profi);
        m_controlNames[nameIndex(n.control, n.subControl, I_VZAuswahl)] =
            QString::fromLatin1(n.variants != nullptr ? n.variants : n.profi);
        m_controlNames[nameIndex(n.control, n.subControl, I_VzLvAuswahl)] = QString::fromLatin1(n.variantsLv);
    }
}

// Maps three subscripts to one of 500 slots, the control running fastest: control 3, sub-control
// 1, selection 1 gives 3 + 20 + 100 = 123. Each subscript is checked by itself, because control 20
// with sub-control 0 would otherwise land on the slot of control 0, sub-control 1.
int Cls_Definitions::nameIndex(int16_t control, int16_t subControl, int16_t selection) {
    if (control < 0 || control >= kNameControls || subControl < 0 || subControl >= kNameSubControls ||
        selection < 0 || selection >= kNameSelections)
        throw std::out_of_range("control-name table: subscript out of range");
    return control + kNameControls * subControl + kNameControls * kNameSubControls * selection;
}

QString Cls_Definitions::UctrControlName(int16_t i_ControlId, int16_t i_SubContolId,
                                         int16_t i_AuswahlId) const {
    return m_uctrControlNames[nameIndex(i_ControlId, i_SubContolId, i_AuswahlId)];
}

// Selection 4 is within range but has no names, so it gives an empty text instead of throwing.
QString Cls_Definitions::ControlName(int16_t i_ControlId, int16_t i_SubContolId, int16_t i_AuswahlId) const {
    return m_controlNames[nameIndex(i_ControlId, i_SubContolId, i_AuswahlId)];
}
