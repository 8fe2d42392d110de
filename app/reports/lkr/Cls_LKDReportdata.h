#pragma once
// Cls_LKDReportdata: everything a DX data sheet or offer shows about the chosen unit, gathered
// before the document is filled and handed to the controller afterwards (the record the answer
// file reads). Plain public fields; values mostly as texts in the user's locale and unit system.
// Variant fields hold an invalid QVariant when the product data had no value.

#include "core/LineReport.h"
#include "reports/family/RecordParts.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class ColumnModel;

class Cls_LKDReportdata : public ReportRecord, public frimo::report::CoilRecordParts {
public:
    /// The text of a German designation (a fan's operating mode) in the current language,
    /// found in the column model's German control items without regard to case; empty when the
    /// designation is not there.
    static QString getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt);

    QString s_GeraeteBez;
    QString s_BeschriftungLE_RT, s_BezeichnungLE_RT, s_TDiff_Beschriftg;
    double d_RT_VT = 0, d_VT = 0;
    QString s_Kaelteleistung1, s_Lufteintritt1, s_Luftaustritt1, s_Verdampf1, s_Kaeltemittel1;
    QString i_Berechnungsart, s_RaumTemp1;
    QVariant s_TempDiff1;
    QString s_DTFlag;
    // Product data: keys, weights, coil, defrost, materials, connections.
    QString s_GeraeteGrundLeistung, s_GeraeteArtNr, s_Nettogewicht, s_Bruttogewicht, s_GeraeteGrundABM,
        s_EuroVent;
    QString s_ArtNrVent;
    int16_t i_AnzVent = 0;
    QString s_Flaeche, s_Volumen, s_LamellenAbstand, s_Pakete;
    QString s_PKoerper, s_PWanne, s_PGesamt, s_SpannungELABT;
    QString s_AnschlussEin, s_AnschlussAUS;
    QString s_MatRohr, s_MatLam, s_MatGeh, s_Lack;
    int16_t i_ANZ_DREH = 0;
    // Speed 1 (the chosen row) and speed 2 (the row of the same unit at its other fan speed).
    QString s_VentTyp, s_Luftstrom1, s_Blasweite1;
    double d_tohber = 0, d_DrehZ1 = 0;
    int16_t i_LpaLstg = 0, s_Schalldruck1 = 0;
    QString s_VentTyp2;
    double d_DrehZ2 = 0;
    QString s_Luftstrom2, s_Blasweite2, s_Schalldr2, s_Kaelteleistung2;
    int16_t i_LpaLstg2 = 0;
    // Fan.
    QVariant i_FLDurchm;
    QString s_Schutzart, s_Spannung;
    double d_BruttoEuro = 0;
    // Speed-2 texts of the document.
    QString s_Kaeltelstg2, s_Kaeltemittel2, s_Lufteintr2, s_Luftaustr2, s_Drehzahl2, s_Verdampf2,
        s_TempDifferenz2, s_Ueberhitzung2, s_Luftstr2, s_Schallstg2, s_Schalldruck2, s_Blasw2;
    QString s_VarBlasw, s_Ausfuehrung;
    QString s_GeraeteMasse, s_GGeraeteMasse, s_PackMasse;
    int16_t i_AnzGM = 0;
    // Values of the chosen row handed in by the selection window.
    double d_Kaeltelstg1 = 0;
    int16_t i_DrehZahlGrid = 0;
    double d_berechTempDiff = 0;
    int16_t i_Lpa = 0;
    double d_t0hein = 0;
};
