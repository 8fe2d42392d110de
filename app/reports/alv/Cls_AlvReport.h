#pragma once
// Cls_AlvReport: the data sheet and the offer of a condenser rated with one refrigerant
// circuit. The window creates one per request; it gathers the variants and accessories chosen
// in the condenser accessories dialog, the user's inputs and the unit's product data and
// operating points into its record, fills a new report window from the line's template, lines
// the tables up, hands record and supplement lines to the controller and shows the window.

#include "Cls_LineReport.h"

#include "reports/alv/Cls_DAO_AlvReport.h"

#include <QStringList>

#include <memory>
#include <vector>

class Cls_AlvReportHelper;
class Cls_AlvReportdata;
class Cls_Envirement;

class Cls_AlvReport : public Cls_LineReport {
public:
    Cls_AlvReport();
    ~Cls_AlvReport() override;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    void GenerateGeraeteHeader(int16_t countvar);
    void GenerateGeraeteFooter(const Supplements& rows);
    void GenerateAngebotHeader(int16_t countvar);
    void GenerateAngebotFooter(Supplements& rows);
    /// The body both documents share; `txTableCoolerType` is the table that takes the
    /// certification mark (-32765 in the data sheet, -32764 in the offer).
    void GenerateCommonBody(int16_t txTableCoolerType);

    /// The language text of a material code; empty for an unknown one.
    QString GetMaterialText(const QString& code) const;
    /// The inlet and outlet texts: the catalogue's size, or (none there) circuit 1's of the
    /// chosen row ("2x22" for two inlets); "* " behind both when circuit 1 has several inlets.
    struct Connections {
        QString inlet, outlet;
        bool severalInlets = false;
    };
    Connections connectionTexts(const Cls_AlvReportdata& data) const;
    /// The same in the settings `envt` (the answer to a caller names what the document prints).
    static Connections connectionTexts(const Cls_Envirement& envt, const Cls_AlvReportdata& data);
    /// The note under the materials: stainless connection ends for stainless tubes with
    /// ammonia, then the two-circuit note when circuit 1 has several inlets.
    QString connectionNote(const Cls_AlvReportdata& data, bool severalInlets) const;

    /// The end dimensions E1 to E4 that are given, "; " between them; a line break after all four.
    QString endDimensionText(const Cls_AlvReportdata& data) const;
    /// The packing height, width and depth that are given, each with the packing word.

    /// The record of this request (also what the controller keeps as the condenser record).
    const std::shared_ptr<Cls_AlvReportdata>& record() const { return m_data; }
    Cls_AlvReportHelper& alvHelper() const;

protected:
    QString templatePath(bool sheet) const override;
    int16_t siteLabelText() const override { return kTextApplication; }
    /// What every condenser document gathers before it is filled: the record with the window's
    /// result set, the discount, the supplement lines, the notes, the user's inputs and the
    /// product data of the chosen unit. False (the user told) when a price is no number or the
    /// product data cannot be read.
    bool gatherRequest(const UnitChoice& choice, int16_t reptyp, Supplements& rows);
    /// The body's place after the designation for a table of circuits (the offer of several
    /// circuits).
    virtual void circuitTable() {}

    std::shared_ptr<Cls_AlvReportdata> m_data;
    Cls_DAO_AlvReport m_dao;
};
