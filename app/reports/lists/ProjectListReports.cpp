#include "ProjectListReports.h"

#include "Cls_Art_Report.h"
#include "FrmDatenblatt.h"
#include "core/Cls_AppObject.h"
#include "core/MainStartup.h"
#include "core/Cls_Controler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// The article lists whose windows are open; a list goes when its window has closed.
std::vector<std::unique_ptr<Cls_Art_Report>>& openLists() {
    static std::vector<std::unique_ptr<Cls_Art_Report>> lists;
    return lists;
}

void dropClosedLists() {
    auto& lists = openLists();
    lists.erase(std::remove_if(lists.begin(), lists.end(),
                               [](const auto& list) { return !list->form() || !list->form()->isVisible(); }),
                lists.end());
}

} // namespace

// The project list and the cost listing come with the project report.
void ProjectListReports::projectList(Cls_Projectdata&, int16_t) {}
void ProjectListReports::costListing(Cls_Projectdata&) {}

void ProjectListReports::articleList(Cls_Projectdata& data, Cls_ProjectDataZubehor* lines) {
    dropClosedLists();
    auto report = std::make_unique<Cls_Art_Report>();
    report->SetAppControler(g_AppObject->getCtrlr());
    if (report->ArtReportAusfuellen(data, lines)) openLists().push_back(std::move(report));
}

void ProjectListReports::registerReports() {
    frimo::projectReportsFactory() = [] { return std::make_unique<ProjectListReports>(); };
}
