#pragma once
// Cls_AlvReportdata: everything a condenser data sheet or offer shows about the chosen unit,
// gathered while the document is requested and filled: the request (designation, prices,
// notes), the unit's product data and its two operating points (the fan speeds the result set
// holds as rows of their own), and the texts the documents print. The controller keeps it
// afterwards; the answer file reads the article, the result set and the chosen row's id.
// Serves the one-circuit and the multi-circuit documents alike.

#include "core/LineReport.h"
#include "core/model/NumberFormat.h"
#include "reports/family/RecordParts.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

class CLS_AlvSet;
class ColumnModel;
class Cls_UserDataFilter;

class Cls_AlvReportdata : public ReportRecord, public frimo::report::FrameRecordParts {
public:
    /// The user filter of the search (UserDataHolen) and the result set the rows come from.
    const Cls_UserDataFilter* Udata = nullptr;
    std::shared_ptr<CLS_AlvSet> AlvSet;

    // Request.
    QString s_GeraeteBez;
    int16_t i_EEC = 0;

    // Operating points 1 and 2 (data access), their texts (helper).
    double d_VerFlLstg1 = 0, d_VerFlLstg2 = 0;
    double d_Straenge1 = 0, d_Straenge2 = 0;
    QString s_BArt1, s_BArt2;
    double d_Luftstr1 = 0, d_LuftStr2 = 0;
    double d_Flaeche = 0;
    int16_t i_Lwa1 = 0, i_Lwa2 = 0;
    double d_Lpa1 = 0, d_Lpa2 = 0;
    int16_t i_VerDampfID = 0;
    QString s_tceffV1, s_tceffV2, s_tceffV_A, s_tceffV_B, s_TCeffVal2;
    QString s_VerFlLstg1, s_VerFlLstg2, s_LuftEin1, s_LuftEin2, s_VerFlTemp1, s_VerFlTemp2;
    QString VTeff1, VTeff2, s_Kaeltem, s_Kaeltem2, s_BetrArt1, s_BetrArt2;
    QString s_LuftStr1, s_Luftstr2, s_Lwa1, s_Lwa2, s_Lpa1, s_Lpa2;

    // Unit, coil, connections, weights.
    QString s_GeraeteArtNr, s_GeraeteGrundABM, s_EuroVent, s_ArtNrVent;
    int16_t i_AnzVent = 0;
    double d_AnschlussEin = 0, d_AnschlussAUS = 0;
    QString s_Anschl_Mass_Einh, s_AnschlussEin, s_AnschlussAUS;
    QString d_LamellenAbstand, d_Volumen;
    double d_Nettogewicht = 0, d_Bruttogewicht = 0;
    QString s_Flaeche, s_LamAbstd, s_Nettogewicht, s_Bruttogewicht, s_Hoehe;

    // Materials.
    QString s_MatRohr, s_MatLam, s_MatGeh, s_Lack;

    // Fan and motor: the name plate per speed (invalid when the product data have none) and
    // its texts.
    int16_t i_ANZ_DREH = 0;
    QVariant i_FLDurchm;
    QString s_Geblaese, s_SchutzA, s_Spannung, s_Schutzart;

    // Sound: the distance the pressure level is given at.
    int16_t i_Lpa = 0;
    // Of the dimensions, the end and packing ones are held already converted.

    /// Grid 1: the effective condensing temperature of circuit 1 of row `verfDatenId` of
    /// AlvSet with one decimal into s_tceffV_A; grid 2 into s_tceffV_B; another grid: nothing.
    /// A row the set does not hold (or no set) gives the text of 0.
    void setTceff(int16_t verfDatenId, int16_t DgridId);
    /// The text of a German designation in the current language (the column model's German
    /// rows, compared without regard to case); empty when none carries it.
    static QString getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt);

    /// How setTceff writes its number: the user's separators (set with the controller's).
    frimo::Separators seps;
};
