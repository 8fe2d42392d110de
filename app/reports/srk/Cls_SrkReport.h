#pragma once
// Cls_SrkReport: the data sheet and the offer of one dry cooler. The window creates one per
// request; it gathers the lines chosen in the condenser and dry-cooler accessories dialog with
// their prices, the user's inputs and the unit's product data into its record, fills a new
// report window from the line's template, hands record and lines to the controller and shows
// the window. The family base holds what the product lines share.

#include "Cls_LineReport.h"

#include "reports/srk/Cls_DAO_SrkReport.h"

#include <QStringList>

#include <memory>

class Cls_SrkReportdata;
class Cls_SrkReportHelper;

class Cls_SrkReport : public Cls_LineReport {
public:
    Cls_SrkReport();
    ~Cls_SrkReport() override;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    void GenerateGeraeteHeader(int16_t countvar);
    void GenerateGeraeteFooter(const Supplements& rows);
    void GenerateAngebotFooter(Supplements& rows);
    void GenerateAngebotHeader(int16_t countvar);
    /// The body both documents share.
    void GenerateCommonBody();
    /// The language text of a material code; empty for a code not listed (case matters).
    QString GetMaterial(const QString& code) const;
    /// "einseitig" or "beidseitig" for the chosen row's tube rows, tubes per row and circuits;
    /// empty when the side cannot be told (no circuits).
    QString getAnschlussSeite(const RecordSet& row) const;

    /// The record of this request (also what the controller keeps as the dry-cooler record).
    const std::shared_ptr<Cls_SrkReportdata>& record() const { return m_data; }
    Cls_SrkReportHelper& srkHelper() const;

protected:
    QString templatePath(bool sheet) const override;
    int16_t siteLabelText() const override { return kTextApplication; }

private:
    std::shared_ptr<Cls_SrkReportdata> m_data;
    Cls_DAO_SrkReport m_dao;
};
