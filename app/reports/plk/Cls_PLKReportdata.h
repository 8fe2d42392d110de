#pragma once
// Cls_PLKReportdata: everything a pump-circulation data sheet or offer shows about the chosen
// unit, in the form the document shows it, gathered before and while the document is filled
// and handed to the controller afterwards (the record the answer file reads: article, circuits
// and connections). Plain public fields; a Variant field is invalid when the product data had
// no value.

#include "core/LineReport.h"
#include "reports/family/RecordParts.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class ColumnModel;

class Cls_PLKReportdata : public ReportRecord, public frimo::report::CoilRecordParts {
public:
    /// The text of a German designation (a fan's operating mode) in the current language: the
    /// first of the column model's German designation rows that carries it, without regard to
    /// case. "Bezeichng fehlt" when none does, empty when there are no rows.
    static QString getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt);

    // Unit and duty.
    QString s_GeraeteBez, s_Lufteintritt1;
    float si_Feuchte = 0;
    QString s_Kaelteleistung1;
    int16_t i_Berechnungsart = 0;
    QString s_Druckverl1;
    float si_LuftEin = 0;
    QString s_Kaeltem, s_Kaeltemittel, s_PLK_Var;
    double d_VerdampfTemp = 0;
    QString s_Verdampf1, s_Kaeltem2;
    double Umwaelzfaktor1 = 0, Umwaelzfaktor = 0;
    float si_Kaeltelstg1 = 0;
    QString s_Drehzahl2;
    float si_Kaelteleistung2 = 0;
    QString s_KLstgBezeichnung, s_KLstgEinheit, s_DTFlag, s_Bez_ID;
    // Product data: keys, weights, coil, defrost, connections, materials.
    QString s_GeraeteGrundLeistung, s_GeraeteArtNr, s_Nettogewicht, s_Bruttogewicht, s_GeraeteGrundABM,
        s_ArtNrVent;
    int16_t i_AnzVent = 0;
    QString s_Flaeche, s_Volumen, s_LamellenAbstand, s_Pakete;
    QString s_PKoerper, s_PWanne, s_PGesamt, s_SpannungELABT;
    QString s_AnschlussEin, s_AnschlussAUS, s_Anschl_Mass_Einh;
    QString s_MatRohr, s_MatLam, s_MatGeh, s_Lack;
    int16_t i_ANZ_DREH = 0;
    // The chosen row (speed 1) and the row of the same unit at its other fan speed (speed 2).
    QString s_VentTyp, s_Luftstrom1;
    double d_Luftstr1 = 0, d_RL = 0, d_RR = 0;
    QString s_Blasweite1;
    double i_Blasw1 = 0;
    int16_t i_Blasw2 = 0, i_Schallstg2 = 0;
    double d_DrehZ1 = 0;
    int16_t i_LpaLstg = 0, s_Schalldruck1 = 0;
    float si_LuftAus = 0, si_KMgeschw = 0;
    double d_VKM = 0;
    float si_Solegeschw = 0;
    double d_VC1 = 0;
    QString s_VentTyp2;
    double d_DrehZ2 = 0;
    QString s_Luftstrom2, s_Blasweite2, s_Schalldr2, s_Kaelteleistung2;
    int16_t i_Lpa = 0, i_Schallstg1 = 0;
    double d_Schalldr1 = 0;
    // Texts of the document: throw, speed-2 column, finish, dimensions.
    QString s_VarBlasw, s_Kaeltelstg2, s_Straenge, s_Druckverl2, s_Lufteintr2, s_Luftfeuchte2, s_TSoleEin2,
        s_Kaeltemittel2, s_Konz2, s_Luftstr2, s_Blasw2, s_Schalldruck2, s_Schallstg2, s_Verdampf2,
        s_Umwaelzfaktor2;
    QString s_Ausfuehrung;
    int16_t i_AnzGM = 0;
    QString s_GeraeteMasse, s_GGeraeteMasse, s_PackMasse;
    // Fan.
    QVariant i_FLDurchm;
    QString s_Schutzart, s_Spannung, s_SchutzA, s_SpanngELABT;
    double d_BruttoEuro = 0;
    /// Circuit count X of the chosen row.
    float si_Straenge = 0;
};
