#pragma once
// Cls_LKDReport: the data sheet and the offer of one DX air cooler. The DX selection window
// creates one per request; it gathers the chosen variants and accessories with their prices,
// the user's inputs and the unit's product data into its record, fills a new report window
// from the line's template, hands record and variant lines to the controller and shows the
// window. The family base holds what the five lines share.

#include "Cls_LineReport.h"

#include "reports/lkr/Cls_DAO_LKDReport.h"

#include <memory>

class Cls_LKDReportdata;
class Cls_ReportHelper;

class Cls_LKDReport : public Cls_LineReport {
public:
    Cls_LKDReport();
    ~Cls_LKDReport() override;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    void GenerateGeraeteHeader(int16_t countvar);
    void GenerateGeraeteFooter(const Supplements& rows);
    void GenerateAngebotFooter(Supplements& rows);
    void GenerateAngebotHeader(int16_t countvar);
    /// The body both documents share; `txTableCoolerType` is the id of the template's
    /// cooler-type table (-32765 in the data sheet, -32764 in the offer).
    void GenerateCommonBody(int16_t txTableCoolerType);
    /// Family and designation, a line break, the article-number line.
    QString getGeraeteBezeichnung(const QString& artNr) const;
    /// The language text of a material code; empty for an unknown code.
    QString GetMaterial(const QString& code) const;

    /// The record of this request (also what the controller keeps as the DX record).
    const std::shared_ptr<Cls_LKDReportdata>& record() const { return m_data; }
    Cls_ReportHelper& dxHelper() const;

protected:
    QString templatePath(bool sheet) const override;

private:
    std::shared_ptr<Cls_LKDReportdata> m_data;
    Cls_DAO_LKDReport m_dao;
};
