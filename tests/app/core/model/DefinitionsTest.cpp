/*
 * Checks the fixed tables of Cls_Definitions: control and panel names looked up by control id, sub
 * id and selection, the column lists for queries, the file paths and the system name. The lookups
 * need only a default-built object. The paths and the system name also depend on state outside it,
 * so those tests set that state first and build the object afterwards.
 */
#include "core/model/Cls_Definitions.h"
#include "core/model/Globals.h"
#include "core/model/ProgramPaths.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using D = Cls_Definitions;

TEST(Definitions, ControlNameTable) {
    const Cls_Definitions def;
    struct Case {
        int16_t control, sub, selection;
        const char* expected;
    };
    // An empty name means the selection has no such control. Names are compared with their exact
    // case, as the spelling differs between selections: I_CtrAbtau gives "CboxAbtauung" under
    // I_SAuswahl but "Combo_abtauung" under I_PAuswahl.
    const Case cases[] = {
        {D::I_CtrAbtau, 0, D::I_SAuswahl, "CboxAbtauung"},
        {D::I_CtrVent, 0, D::I_SAuswahl, "CboxVentilator"},
        {D::I_CtrKorr, 0, D::I_SAuswahl, "CboxKorrosion"},
        {D::I_CtrAbtau, 0, D::I_PAuswahl, "Combo_abtauung"},
        {D::I_CtrVent, 0, D::I_VZAuswahl, "combo_ventilator"},
        {D::I_CtrVent, 0, D::I_VzLvAuswahl, "Combo_hz"},
        {D::I_CtrAbtau, 0, D::I_VzLvAuswahl, ""},
        {D::I_CtrKondDreh, 0, D::I_PAuswahl, ""}, // the fan capacitor only exists in the variant dialog
        {D::I_CtrKondDreh, 0, D::I_VZAuswahl, "check_VentZbhkondensator"},
        {D::I_CtrVuskEn, 0, D::I_PAuswahl, "Check_abtauzbhvusken"},
        {D::I_CtrVuskEnV462, 0, D::I_PAuswahl, "Check_abtauzbhvusken"},
        {D::I_CtrVuskEnV462, 0, D::I_VZAuswahl, "Check_abtauzbhvusken"},
        {D::I_CtrGehaeuse, D::I_CtrEdelstahl, D::I_PAuswahl, "Check_gehaeuseedelstahl"},
        {D::I_CtrGehaeuse, D::I_CtrTropfwaIso, D::I_VZAuswahl, "Check_gehaeusetopfwisoliert"},
        {D::I_CtrLuftFilter, 0, D::I_VZAuswahl, "Check_LuftZbhLuftfilter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(def.ControlName(c.control, c.sub, c.selection).toStdString(), c.expected)
            << c.control << "/" << c.sub << "/" << c.selection;

    for (int16_t sub = 0; sub <= 3; ++sub)
        EXPECT_TRUE(def.ControlName(D::I_CtrGehaeuse, sub, D::I_SAuswahl).isEmpty())
            << "standard has no housing";
    // Sub id 4 is still inside the table, so it gives an empty name; 5 throws.
    for (int16_t selection = 0; selection < 5; ++selection)
        EXPECT_TRUE(def.ControlName(D::I_CtrGehaeuse, 4, selection).isEmpty());
    // Selection 4 names nothing at all, and selection 3 only the fan with sub id 0, the "Combo_hz"
    // case above. The bound is inclusive because I_NCtr is itself a control id.
    for (int16_t control = 0; control <= D::I_NCtr; ++control) {
        for (int16_t sub = 0; sub < 5; ++sub) {
            EXPECT_TRUE(def.ControlName(control, sub, 4).isEmpty());
            if (control != D::I_CtrVent || sub != 0) {
                EXPECT_TRUE(def.ControlName(control, sub, 3).isEmpty());
            }
        }
    }
}

TEST(Definitions, PanelNameTable) {
    const Cls_Definitions def;
    for (int16_t control = 0; control <= D::I_NCtr; ++control) {
        EXPECT_EQ(def.UctrControlName(control, 0, D::I_PAuswahl), "MachVerdprofi");
        EXPECT_TRUE(def.UctrControlName(control, 0, D::I_VZAuswahl).isEmpty());
        // Both sides are truth values: under I_SAuswahl the ids up to I_CtrKorr have a panel and
        // the higher ones none.
        EXPECT_EQ(def.UctrControlName(control, 0, D::I_SAuswahl).isEmpty(), control > D::I_CtrKorr);
    }
    EXPECT_EQ(def.UctrControlName(D::I_CtrKorr, 0, D::I_SAuswahl), "MachineEquip");
    EXPECT_TRUE(def.UctrControlName(D::I_CtrAbtau, 1, D::I_PAuswahl).isEmpty());
}

TEST(Definitions, NameTablesRefuseIdsOutsideTheTable) {
    const Cls_Definitions def;
    EXPECT_THROW(def.ControlName(20, 0, 0), std::out_of_range);
    EXPECT_THROW(def.ControlName(0, 5, 0), std::out_of_range);
    EXPECT_THROW(def.UctrControlName(0, 0, 5), std::out_of_range);
    EXPECT_THROW(def.UctrControlName(-1, 0, 0), std::out_of_range);
}

TEST(Definitions, SharedIdsAndSelectLists) {
    EXPECT_EQ(D::I_LKF, D::I_LKP);
    EXPECT_EQ(D::I_NCtr, D::I_CtrVuskEnV462);
    const Cls_Definitions def;
    // Every entry, the last included, ends with a comma and a blank, so another column can follow
    // directly. Start and end pin the order there; the count shows an entry lost or doubled in
    // between.
    EXPECT_TRUE(def.S_DllAttributDT1.startsWith("velgo_lk_dt1.dt1_0392, velgo_lk_dt1.dt1_0400, "));
    EXPECT_TRUE(def.S_DllAttributDT1.endsWith("velgo_lk_dt1.dt1_2295, velgo_lk_dt1.dt1_1890, "));
    EXPECT_EQ(def.S_DllAttributDT1.count("velgo_lk_dt1.dt1_"), 18);
    EXPECT_TRUE(def.S_DllAttributTD.startsWith("velgo_lk_td.td_3, velgo_lk_td.td_4, "));
    EXPECT_TRUE(def.S_DllAttributTD.endsWith("velgo_lk_td.td_15, "));
    EXPECT_EQ(def.S_DllAttributTD.count("velgo_lk_td.td_"), 13);
}

TEST(Definitions, PathsLieInTheProgramFolder) {
    // The folder is held outside the object and is not put back here, so a test that needs another
    // one must set it itself.
    frimo::setProgramFolder("/opt/frimo");
    const Cls_Definitions def;
    EXPECT_EQ(def.S_LKD_GERAETEBLATT, "/opt/frimo/Reports/LK_GerDat.tx");
    EXPECT_EQ(def.S_AVK_ANGEBOTSBLATT, "/opt/frimo/Reports/VFL_KAD_2.tx");
    EXPECT_EQ(def.s_EuroVent, "/opt/frimo/Bilder/Schema/EuroVent.bmp");
    EXPECT_EQ(def.UserPathResult, "/opt/frimo/user/result/");
}

TEST(Definitions, SystemNameIsTakenAtCreation) {
    g_SystemName.clear();
    const Cls_Definitions before;
    g_SystemName = "Velgo Select";
    const Cls_Definitions after;
    // The object built first keeps its empty name although the global has changed since.
    EXPECT_TRUE(before.S_Frimo.isEmpty());
    EXPECT_EQ(after.S_Frimo, "Velgo Select");
    // Cleared again so that later tests do not inherit the name; the EXPECT checks above let the
    // run get here even when they fail.
    g_SystemName.clear();
}

} // namespace
