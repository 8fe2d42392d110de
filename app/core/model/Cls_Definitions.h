#pragma once
// The program's fixed ids, counts, texts, paths and control names. Every holder keeps its own
// instance; all instances are alike except S_Frimo, the system name current at creation.

#include <QString>

#include <array>
#include <cstdint>

class Cls_Definitions {
public:
    Cls_Definitions();

    // Device types: index every per-line table.
    static constexpr int16_t I_LKS = 0; // brine air cooler
    static constexpr int16_t I_LKP = 1; // pump-circulation air cooler
    static constexpr int16_t I_LKF = 1; // another name of device type 1
    static constexpr int16_t I_LKR = 2; // direct-expansion air cooler
    static constexpr int16_t I_RKL = 3; // dry cooler
    static constexpr int16_t I_VFL = 4; // air-cooled condenser
    static constexpr int16_t I_ERSATZTEIL = 6;
    static constexpr int16_t I_NGeraete = 5; // upper bound of arrays by device type

    // Report and sheet types.
    static constexpr int16_t I_GERAETEBLATT = 0;
    static constexpr int16_t I_ANGEBOTSBLATT = 1;
    static constexpr int16_t I_VIEWBLATT = 2;
    static constexpr int16_t I_PROJECTBLATT = 3;
    static constexpr int16_t I_ARTIKELLISTE = 6;
    static constexpr int16_t I_DBA = 11;
    static constexpr int16_t I_PRZU = 12;
    static constexpr int16_t I_NDruckBlatt = 3;

    // Languages and texts.
    static constexpr int16_t I_Sp_D = 1;
    static constexpr int16_t I_Sp_E = 2;
    static constexpr int16_t I_Sp_F = 3;
    static constexpr int16_t I_Sp_R = 4;
    static constexpr int16_t I_Sp_S = 5;
    static constexpr int16_t I_DeltaLanguage = 4000;
    inline static const QString S_UNIT_START = QStringLiteral("#");
    inline static const QString S_UNIT_STOP = QStringLiteral("#");

    // Roles and limits.
    static constexpr int16_t I_RollIntern = 0;
    static constexpr int16_t I_RollKunde = 1;
    static constexpr int16_t I_debugLimit = 30;
    static constexpr int16_t I_RowMaxPadgeProject = 25;
    static constexpr int16_t I_MAXVARPOS = 12;
    static constexpr int16_t I_EUROVENT_WIDTH = 500;

    // Selections: the third index of the control-name tables.
    static constexpr int16_t I_SAuswahl = 0;
    static constexpr int16_t I_PAuswahl = 1;
    static constexpr int16_t I_VZAuswahl = 2;
    static constexpr int16_t I_VzLvAuswahl = 3;

    // Calculation modes.
    static constexpr int16_t I_Dt1 = 0;
    static constexpr int16_t I_Td = 1;
    static constexpr int16_t I_CalcQo = 0;
    static constexpr int16_t I_CalcVs = 1;
    static constexpr int16_t I_CalcQoNach = 2;
    static constexpr int16_t I_CalcVsNach = 3;
    static constexpr int16_t I_CalcStandard = 0;
    static constexpr int16_t I_CalcNach = 1;
    static constexpr int16_t I_CalcXAendern = 2;
    static constexpr int16_t I_CalcStandardQ = 0;
    static constexpr int16_t I_CalcStandardV = 1;
    static constexpr int16_t I_CalcNachQrTs2 = 0;
    static constexpr int16_t I_CalcNachVrTs2 = 1;
    static constexpr int16_t I_CalcNachQr = 2;
    static constexpr int16_t I_CalcNachVr = 3;
    static constexpr int16_t I_USE_SRKQRH = 0;
    static constexpr int16_t I_USE_SRKQDT1 = 1;
    static constexpr int16_t I_USE_SLKQRH = 0;
    static constexpr int16_t I_USE_SLKQDT1 = 1;

    // Sound and result-grid columns.
    static constexpr int16_t i_Lwa = 0;
    static constexpr int16_t i_Lpa = 1;
    static constexpr int16_t I_DGridColIdLwa = 7;
    static constexpr int16_t I_DGridColIdLpa = 8;

    // Positions in the device-data array of the user filter.
    static constexpr int16_t I_GerLuftStrom = 1;
    static constexpr int16_t I_GerLwa = 3;
    static constexpr int16_t I_GerEntfProfi = 4;
    static constexpr int16_t I_GerLpa = 5;
    static constexpr int16_t I_GerBlasweite = 6;

    // Fin classes "A", "B", "K", "L".
    static constexpr int16_t I_LamA = 0;
    static constexpr int16_t I_LamB = 1;
    static constexpr int16_t I_LamK = 2;
    static constexpr int16_t I_LamL = 3;

    // Series ids of the air coolers.
    static constexpr int16_t I_TypQX = 0;
    static constexpr int16_t I_TypQXI = 1;
    static constexpr int16_t I_TypWJI = 2;
    static constexpr int16_t I_TypJX = 3;
    static constexpr int16_t I_TypJQD = 4;
    static constexpr int16_t I_TypJW = 5;
    static constexpr int16_t I_TypZJ = 6;
    static constexpr int16_t I_TypUXU = 7;
    static constexpr int16_t I_TypQZC = 8;
    static constexpr int16_t I_TypJZ = 9;
    static constexpr int16_t I_TypJYka = 10;
    static constexpr int16_t I_TypJYnu = 11;
    static constexpr int16_t I_TypVQ = 12;

    // Equipment attributes and accessory groups.
    static constexpr int16_t I_AttAbbtau = 0;
    static constexpr int16_t I_AttVent = 1;
    static constexpr int16_t I_AttRost = 2;
    static constexpr int16_t I_NZbhAbtau = 4;
    static constexpr int16_t I_NZbhVent = 3;
    static constexpr int16_t I_NZbhLuft = 3;

    // Control ids: first index of the control-name tables.
    static constexpr int16_t I_CtrAbtau = 0;
    static constexpr int16_t I_CtrVent = 1;
    static constexpr int16_t I_CtrKorr = 2;
    static constexpr int16_t I_CtrGehaeuse = 3;
    static constexpr int16_t I_CtrRegeler = 4;
    static constexpr int16_t I_CtrBefest = 5;
    static constexpr int16_t I_CtrHeizreg = 6;
    static constexpr int16_t I_CtrKaeltetech = 7;
    static constexpr int16_t I_CtrVuskEn = 8;
    static constexpr int16_t I_CtrAnsaugh = 9;
    static constexpr int16_t I_CtrJorumV = 10;
    static constexpr int16_t I_CtrVentRingB = 11;
    static constexpr int16_t I_CtrRepSchalt = 12;
    static constexpr int16_t I_CtrKlemmD = 13;
    static constexpr int16_t I_CtrStufeSch = 14;
    static constexpr int16_t I_CtrKondDreh = 15;
    static constexpr int16_t I_CtrTextilA = 16;
    static constexpr int16_t I_CtrVenTaxil = 17;
    static constexpr int16_t I_CtrLuftFilter = 18;
    static constexpr int16_t I_CtrVuskEnV462 = 19;
    static constexpr int16_t I_NCtr = 19;

    // Sub-control ids of the housing options (control 3).
    static constexpr int16_t I_CtrTropfwaIso = 0;
    static constexpr int16_t I_CtrVentKlapp = 1;
    static constexpr int16_t I_CtrTropfwaKlapp = 2;
    static constexpr int16_t I_CtrEdelstahl = 3;

    // Option window.
    static constexpr int16_t I_NDlgZu = 10;

    // Database and money texts.
    inline static const QString S_EuroInDmV = QStringLiteral("1");
    inline static const QString S_EuroInDmH = QStringLiteral("95583");
    inline static const QString S_LKS_TypTbl = QStringLiteral("VELGO_LK_SLK_GRUPPE");
    inline static const QString S_LKP_TypTbl = QStringLiteral("VELGO_LK_PLK_GRUPPE");
    inline static const QString S_LKR_TypTbl = QStringLiteral("VELGO_LK_DX_GRUPPE");
    inline static const QString S_SRK_TypTbl = QStringLiteral("VELGO_LV_SRK_GRUPPE");
    inline static const QString S_ALV_TypTbl = QStringLiteral("VELGO_LV_ALV_GRUPPE");

    /// Select list of the DT1 capacity points of the direct-expansion query; ends in ", ".
    const QString S_DllAttributDT1;
    /// Select list of the TD capacity points of the direct-expansion query; ends in ", ".
    const QString S_DllAttributTD;

    // Report templates and pictures: program folder + literal.
    const QString S_LKD_GERAETEBLATT;
    const QString S_LKD_ANGEBOTSBLATT;
    const QString S_LKS_GERAETEBLATT;
    const QString S_LKS_ANGEBOTSBLATT;
    const QString S_PLK_GERAETEBLATT;
    const QString S_PLK_ANGEBOTSBLATT;
    const QString S_ALV_GERAETEBLATT;
    const QString S_ALV_ANGEBOTSBLATT;
    const QString S_AVK_ANGEBOTSBLATT;
    const QString S_SRK_GERAETEBLATT;
    const QString S_SRK_ANGEBOTSBLATT;
    const QString S_PROJEKTZUSAMMENST;
    const QString S_DBAUFSTELLUNG;
    /// The older project list's template for the pages after the first, and the older cost listing's.
    const QString S_PROJEKTZUSAMMENST_FOLGESEITE;
    const QString S_DBAUFSTELLUNG_ALT;
    const QString S_ERSATZTEILDATEN;
    const QString S_ERSATZTEILANGEBOT;
    const QString s_EuroVent;
    /// Start folder of the result-grid export dialog; ends in a slash.
    const QString UserPathResult;

    // Texts of the application.
    /// The system name current when this instance was created (empty before start-up set it).
    const QString S_Frimo;
    /// Recipient of the mail to the maker.
    const QString S_RECMAILADRESS;

    // Declared with a value, read nowhere else.
    const QString S_ARTIKELLISTE;
    const QString S_QIMLOGO;
    inline static const QString S_BETRIEB_STERN = QStringLiteral("Stern");
    inline static const QString S_BETRIEB_DREIECK = QStringLiteral("Dreieck");
    inline static const QString S_ProvMS = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
    static constexpr int16_t I_CLAC_LPA = 0;
    static constexpr int16_t I_Tooltip = 300;
    static constexpr int16_t I_BezIdUmluftAbtau = 2;
    static constexpr int16_t I_NGehaeuse = 4;
    static constexpr int16_t I_GerFlaeche = 2;
    static constexpr int16_t I_LamLKR = 8;
    static constexpr int16_t I_VerdPerlane = 14;
    static constexpr int16_t I_VerdZyr = 6;
    static constexpr int16_t I_NTyp = 12;
    static constexpr int16_t I_TypCqV = 0;
    static constexpr int16_t I_TypCqH = 1;
    static constexpr int16_t I_TypYqV = 2;
    static constexpr int16_t I_TypYqH = 3;
    static constexpr int16_t I_NTypAlv = 3;
    static constexpr int16_t I_TypGqV = 0;
    static constexpr int16_t I_TypGqH = 1;
    static constexpr int16_t I_NTypSrk = 1;
    static constexpr int16_t I_DlgZu_Leistung = 0;
    static constexpr int16_t I_DlgZu_Grenzwert = 1;
    static constexpr int16_t I_DlgZu_PreisEinst = 2;

    // Control-name tables, indexed (control 0-19, sub-control 0-4, selection 0-4).
    static constexpr int kNameControls = 20;
    static constexpr int kNameSubControls = 5;
    static constexpr int kNameSelections = 5;

    /// Name of the panel carrying the control; empty when it sits on the window itself.
    /// Throws std::out_of_range for ids outside the table.
    QString UctrControlName(int16_t i_ControlId, int16_t i_SubContolId, int16_t i_AuswahlId) const;
    /// Name of the combo box or check box; empty when the selection has no such control.
    /// Throws std::out_of_range for ids outside the table.
    QString ControlName(int16_t i_ControlId, int16_t i_SubContolId, int16_t i_AuswahlId) const;

private:
    using NameTable = std::array<QString, kNameControls * kNameSubControls * kNameSelections>;
    static int nameIndex(int16_t control, int16_t subControl, int16_t selection);

    NameTable m_uctrControlNames;
    NameTable m_controlNames;
};
