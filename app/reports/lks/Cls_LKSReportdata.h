#pragma once
// Cls_LKSReportdata: everything a brine air cooler data sheet or offer shows about the chosen
// unit, gathered before the document is filled and kept by the controller afterwards (the record
// the answer file reads). Plain public fields; values mostly as texts in the user's locale and
// unit system. Variant fields hold an invalid QVariant when the product data had no value, so
// a database Null stays apart from an empty text and from 0.

#include "core/LineReport.h"
#include "reports/family/RecordParts.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class ColumnModel;

class Cls_LKSReportdata : public ReportRecord, public frimo::report::CoilRecordParts {
public:
    /// The text of a German fan operating-mode word in the current language, found in the
    /// brine column model's German control items without regard to case; empty when absent.
    static QString getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt);

    // The duty the user entered.
    QString s_GeraeteBez;
    QString s_Lufteintritt1;
    float si_Feuchte = 0;
    double d_Konz1 = 0;
    QString s_Sole, s_Sole2, s_TSoleEin1, s_TSoleAus1, s_Kaelteleistung1, s_Druckverl1;
    float si_TSoleEin = 0;
    QString s_Kaeltem;
    float si_Kaeltelstg1 = 0;
    QString s_SLK_Var;
    // Texts of the speed-2 column and the capacity label.
    QString s_Drehzahl2, s_KLstgBezeichnung, s_KLstgEinheit, s_Straenge, s_Konz1, s_Konz2, s_Kaeltelstg2,
        s_Lufteintr2, s_Luftfeuchte2, s_Luftstr2, s_TSoleEin2, s_TSoleAus2, s_Blasw2, s_Schallstg2,
        s_Schalldruck2, s_VarBlasw, s_Ausfuehrung, s_SchutzA, s_SpannungELABT, s_SpanngELABT, s_GeraeteMasse,
        s_GGeraeteMasse, s_PackMasse;
    int16_t i_AnzGM = 0;
    // Product data: keys, weights, fans, coil, defrost, connections, materials.
    QString s_GeraeteGrundLeistung, s_GeraeteArtNr, s_Nettogewicht, s_Bruttogewicht, s_GeraeteGrundABM,
        s_ArtNrVent;
    int16_t i_AnzVent = 0;
    QString s_Flaeche, s_Volumen, s_LamellenAbstand, s_Pakete, s_PKoerper, s_PWanne, s_PGesamt;
    QString s_AnschlussEin, s_AnschlussAUS, s_Anschl_Mass_Einh;
    QString s_MatRohr, s_MatLam, s_MatGeh, s_Lack;
    // Speed 1 (the chosen row) and speed 2 (the row of the same unit at its other fan speed).
    QString s_VentTyp, s_Luftstrom1, s_Blasweite1;
    double i_Blasw1 = 0;
    int16_t i_Schallstg2 = 0;
    double d_DrehZ1 = 0;
    float si_LuftAus = 0, si_Solegeschw = 0;
    double d_VC1 = 0, d_DrehZ2 = 0;
    QString s_Luftstrom2, s_Blasweite2, s_Schalldr2, s_Kaelteleistung2;
    int16_t i_Lpa = 0, i_Schallstg1 = 0;
    double d_Schalldr1 = 0;
    QVariant i_FLDurchm;
    QString s_Spannung;
    float si_Straenge = 0;
    QString s_Druckverl2;
};
