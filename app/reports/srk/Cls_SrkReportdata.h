#pragma once
// Cls_SrkReportdata: everything a dry-cooler data sheet or offer shows about the chosen unit:
// the chosen result row (operating point 1), the same unit's row in its other operating mode at
// the same circuit count (point 2), the product data, the fan's operating and name-plate values
// per speed, the user's inputs and the texts made of them. The controller keeps it after the
// document; the answer file reads the article, the circuit texts and the connection values.
// A Variant field is invalid when the product data had no value.

#include "core/LineReport.h"
#include "reports/family/RecordParts.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class ColumnModel;

class Cls_SrkReportdata : public ReportRecord, public frimo::report::FrameRecordParts {
public:
    /// The German operating-mode word of the product data in the current language; empty when
    /// the column model's German designations (compared without regard to case) lack it.
    static QString getBetriebsArt(const QString& name, ColumnModel* viewAdapter);

    // Unit and duty.
    QString s_GeraeteBez;
    int16_t i_EEC = 0;
    float si_Feuchte = 0;
    QString s_Kaeltem, sKaeltemittel, s_Verdampf1;
    double Umwaelzfaktor1 = 0;
    QString s_KLstgBezeichnung, s_KLstgEinheit;
    QString s_Hoehe;
    double d_Hoehe = 0;
    // Point 1 (chosen row) and point 2 (sibling row), as read.
    double d_Leistg1 = 0, d_Leistg2 = 0, d_SoleVol1 = 0, d_SoleVol2 = 0;
    QString s_DruckVL1, s_DruckVL2, s_VentTyp;
    float si_Straenge = 0;
    QString s_LuftE1, s_LuftE2, s_LuftA1, s_LuftA2, s_BetrA1, s_BetrA2;
    /// The catalogue's words of the two rows' operating modes ("Dreieck"), the same in every
    /// language; s_BetrA1 and s_BetrA2 are the rows' names as the grid shows them.
    QString s_BetrWort1, s_BetrWort2;
    int16_t i_Lwa = 0;
    double d_Lpa = 0, d_Preis = 0, d_Flaeche = 0;
    float si_SoleE1 = 0, si_SoleE2 = 0, si_SoleA1 = 0, si_SoleA2 = 0, si_SoleG = 0;
    QString s_VarSrk;
    double d_LStrom1 = 0, d_LStrom2 = 0, d_DrehZ1 = 0, d_DrehZ2 = 0;
    double d_Konz1 = 0;
    QString s_Sole, s_Sole2;
    int16_t i_Schallstg2 = 0;
    float si_Straenge2 = 0;
    int16_t i_Lwa2 = 0;
    double d_Lpa2 = 0, d_Preis2 = 0, d_Flaeche2 = 0;
    float si_Anschluss = 0, si_Anschluss2 = 0;
    int16_t i_AnschlussAnz = 0, i_AnschlussAnz2 = 0;
    QString s_Schalldr2, s_Kaelteleistung2, s_VarSrk2, s_VentTyp2;
    // Texts of both points.
    QString s_Lwa1, s_Lwa2, s_Lpa1, s_Lpa2;
    QString s_Leistg1, s_Leistg2, s_SoleVol1, s_SoleVol2, s_Druckverl1, s_Druckverl2, s_Straenge, s_Straenge2;
    QString s_LuftEin1, s_LuftEin2, s_LuftAus1, s_LuftAus2, s_Preis, s_Preis2, s_Flaeche, s_Flaeche2;
    QString s_SoleEin1, s_SoleEin2, s_SoleAus1, s_SoleAus2, s_SoleG, s_LStrom1, s_LStrom2;
    QString s_Konz1, s_Konz2, s_LamellenAbstand, s_Volumen, s_Bruttogewicht, s_Nettogewicht;
    // Product data.
    QString s_GeraeteGrundABM, s_GeraeteArtNr, s_Bez, s_BezId, s_Betriebsart;
    double d_VL = 0, d_lwa = 0, d_Nettogewicht = 0, d_Bruttogewicht = 0;
    QString s_EuroVent, s_ArtNrVent;
    int16_t i_AnzVent = 0;
    QString s_Anschl_Mass_Einh;
    double d_Anz_Spur = 0, d_AnschlussEin = 0, d_AnschlussAUS = 0;
    QString s_RohrSystem, d_LamellenAbstand, d_Pakete;
    double d_RR = 0, d_RL = 0, d_LI = 0;
    QString d_Volumen;
    int16_t i_x = 0;
    QString s_MatEnd, s_MatRohr, s_MatLam, s_MatGeh, s_Lack;
    int16_t i_ANZ_DREH = 0;
    int16_t i_Lpa = 0;
    // Fan.
    QVariant i_FLDurchm;
    QString s_Geblaese, s_Schutzart, s_Spannung, s_FLDurchm, s_SchutzA;
    int16_t i_AnzFuesse = 0;
    /// Always empty; the answer file reads them.
    QString s_AnschlussEin_dummy, s_AnschlussAus_dummy;
};
