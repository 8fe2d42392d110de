#pragma once
// The data sheet and offer of a product line as its selection window sees it: the window
// creates one report object per request through the component registry, hands it the
// controller and asks for the document of the chosen unit. The report objects live in the
// report libraries, above the windows.

#include "core/UnitChoice.h"

#include <QString>

#include <cstdint>

class Cls_Controler;

/// The values of the chosen row as a document shows them (in the user's unit system).
struct ReportRowValues {
    QString name;              ///< unit designation (`typ`)
    double GeraetePreis = 0;   ///< the row's price
    double t0hber = 0;         ///< calculated superheat
    double t0hein = 0;         ///< superheat of the duty
    double dt1_td = 0;         ///< DT1 or TD of the row
    double Kaeltelstg1 = 0;    ///< capacity
    int16_t DrehZahl = 0;      ///< fan speed
    double berechTempDiff = 0; ///< the temperature difference the row was rated at
};

/// A record a report hands to the controller after its document (DataLKR, DataLKS ...).
class ReportRecord {
public:
    virtual ~ReportRecord() = default;
};

class LineReport {
public:
    virtual ~LineReport() = default;

    Cls_Controler* AppControler = nullptr;

    virtual void SetControler(Cls_Controler* controller) = 0;
    virtual void SetAppcontrolerToHelper() = 0;
    /// Builds the data sheet (report type 0) or offer (1) of the chosen unit and shows it.
    /// False when the request was refused (the user was told why) or the choice has no row; no
    /// document is shown then.
    virtual bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reportType) = 0;
};
