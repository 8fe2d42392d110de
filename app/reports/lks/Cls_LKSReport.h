#pragma once
// Cls_LKSReport: the data sheet and the offer of one brine air cooler. The brine selection
// window creates one per request; it gathers the chosen variants and accessories with their
// prices, the user's duty and the unit's product data into its record, fills its report window
// from the line's template, hands record and variant lines to the controller and shows the
// window. The family base holds what the five lines share.

#include "Cls_LineReport.h"

#include "reports/lks/Cls_DAO_LKSReport.h"

#include <memory>

class Cls_LKSReportdata;
class Cls_LKSReportHelper;

class Cls_LKSReport : public Cls_LineReport {
public:
    Cls_LKSReport();
    ~Cls_LKSReport() override;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    void GenerateGeraeteHeader(int16_t countvar);
    void GenerateGeraeteFooter(const Supplements& rows);
    void GenerateAngebotFooter(Supplements& rows);
    void GenerateAngebotHeader(int16_t countvar);
    void GenerateCommonBody();
    /// The maker word for the 422, 424 and 426 series, else the cooler family text.
    QString getBezeichnung(const QString& artNr) const;
    /// " " + series word + designation + " " + the brine-operation text.
    QString getGeraeteName(const QString& artNr) const;
    /// Fills the record from the product data for the chosen row. Open report windows stay
    /// open: each document is a window of its own.
    void GetReportdataLKS(int16_t corrosion, int16_t fan);

    /// The record of this request (also what the controller keeps as the brine record).
    const std::shared_ptr<Cls_LKSReportdata>& record() const { return m_data; }
    /// For a test that fills the body from a record of its own.
    void setRecord(std::shared_ptr<Cls_LKSReportdata> data) { m_data = std::move(data); }
    Cls_LKSReportHelper& brineHelper() const;

protected:
    QString templatePath(bool sheet) const override;

private:
    std::shared_ptr<Cls_LKSReportdata> m_data;
    Cls_DAO_LKSReport m_dao;
    bool b_XChanged = false;
    /// The fan speed of the row chosen for the document.
    int16_t i_DrehzahlAuswahl = 0;
};

namespace frimo::lks {
/// The record of the last brine document the controller keeps; a new, empty one before the first.
std::shared_ptr<Cls_LKSReportdata> DataLKS(const Cls_Controler& controller);
} // namespace frimo::lks
