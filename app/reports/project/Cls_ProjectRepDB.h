#pragma once
// The internal cost listing of a customer project: the project list's columns with the
// contribution margin and the cost price of every position, the totals with the margin of the
// whole project, a head on every page. Printed together with the project list (print group 1).

#include "ProjectTableReport.h"

class Cls_ProjectRepDB : public ProjectTableReport {
public:
    Cls_ProjectRepDB();

    /// Fills the listing into a report window of its own and shows it; a project without
    /// positions makes no window.
    void ReportAusfuellen(Cls_Projectdata& ProjectData);
    /// The older page make-up: 23 lines a page, every page from the older template.
    void XX_ReportAusfuellen(Cls_Projectdata& ProjectData);

    /// The document's background in colour `ColorCode` of the 16-colour palette; throws
    /// std::invalid_argument for a number outside 0 to 15 (nothing changes then).
    void ChangeBackColor(int16_t& ColorCode);

    static constexpr int kLineCap = 400;

protected:
    Layout pagedLayout() const override;
    Layout olderLayout() const override;
    void writePageHead(int table, int page) override;
    void writeOlderPageHead(int table, int page) override;
    QString positionCell(const RecordSet& items, int column, bool older) const override;
};
