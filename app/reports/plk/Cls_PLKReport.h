#pragma once
// Cls_PLKReport: the data sheet and the offer of one pump-circulation air cooler. The window
// creates one per request; it gathers the chosen variants and accessories with their prices,
// the user's inputs and the unit's product data into its record, fills a new report window
// from the line's template, hands record and variant lines to the controller and shows the
// window. The family base holds what the product lines share.

#include "Cls_LineReport.h"

#include "reports/plk/Cls_DAO_PLKReport.h"

#include <QStringList>

#include <memory>

class Cls_PLKReportdata;
class Cls_PLKReportHelper;

class Cls_PLKReport : public Cls_LineReport {
public:
    Cls_PLKReport();
    ~Cls_PLKReport() override;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    void GenerateGeraeteHeader(int16_t countvar);
    void GenerateGeraeteFooter(const Supplements& rows);
    void GenerateAngebotHeader(int16_t countvar);
    void GenerateAngebotFooter(Supplements& rows);
    /// The body both documents share.
    void GenerateCommonBody();
    /// "einseitig" or "beidseitig" for tube rows, tubes per row and circuits; empty when the
    /// side cannot be told (no circuits).
    QString getAnschlussSeite(double rr, double rl, double x) const;
    /// The note under the connections: stainless connection ends for stainless tubes with
    /// ammonia, then the connection side.
    QString anschlussHinweis(const Cls_PLKReportdata& data) const;

    /// The record of this request (also what the controller keeps as the pump record).
    const std::shared_ptr<Cls_PLKReportdata>& record() const { return m_data; }
    Cls_PLKReportHelper& plkHelper() const;

    /// True when the chosen row was re-rated with another number of circuits: its pump
    /// variant's article number no longer applies.
    bool b_XChanged = false;

    QString templatePath(bool sheet) const override;

private:
    void head(int16_t reportType, const QString& templateFile);
    std::shared_ptr<Cls_PLKReportdata> m_data;
    Cls_DAO_PLKReport m_dao;
    int16_t m_drehzahl = 0;
};
