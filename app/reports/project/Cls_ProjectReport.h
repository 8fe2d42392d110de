#pragma once
// The project list of a customer project: one row per position with its prices, pieces,
// discount and net total, the sum row and the price basis, a head on every page. The customer's
// print shows it alone (sheet kind 0); the internal print (kind 2) prints it together with the
// cost listing.

#include "ProjectTableReport.h"

class Cls_ProjectReport : public ProjectTableReport {
public:
    Cls_ProjectReport();

    /// Fills the list into a report window of its own and shows it; a project without
    /// positions makes no window. `BlattTyp` is the window's print group.
    void ReportAusfuellen(Cls_Projectdata& ProjectData, int32_t BlattTyp);
    /// The older page make-up: 24 lines a page, further pages from their own template.
    void X_ReportAusfuellen(Cls_Projectdata& ProjectData, int32_t& BlattTyp);

    /// The text position of the cell's first character + 1.
    std::optional<int> positionTable(int tableId, int row, int column) const;

    static constexpr int kLineCap = 1000;

protected:
    Layout pagedLayout() const override;
    Layout olderLayout() const override;
    void writePageHead(int table, int page) override;
    void writeOlderPageHead(int table, int page) override;
    QString positionCell(const RecordSet& items, int column, bool older) const override;
};
