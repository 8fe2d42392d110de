#include "ProjectListReports.h"

#include "Cls_Art_Report.h"
#include "Cls_ProjectRepDB.h"
#include "Cls_ProjectReport.h"
#include "FrmDatenblatt.h"
#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace {

/// The reports whose windows are open, per kind; a report goes when its window has closed.
template <typename Report> std::vector<std::unique_ptr<Report>>& openReports() {
    static std::vector<std::unique_ptr<Report>> reports;
    return reports;
}

template <typename Report> void dropClosed() {
    auto& reports = openReports<Report>();
    reports.erase(
        std::remove_if(reports.begin(), reports.end(),
                       [](const auto& report) { return !report->form() || !report->form()->isVisible(); }),
        reports.end());
}

/// Runs one fill of a new report of the kind; the report stays while its window is open. A
/// fill that fails (a template that cannot be read, a money text that is no number) is told
/// to the user, and its window goes.
template <typename Report, typename Fill> void runReport(Fill fill) {
    dropClosed<Report>();
    Cls_Controler& c = g_AppObject->getCtrlr();
    auto report = std::make_unique<Report>();
    report->SetAppControler(c);
    try {
        fill(*report);
    } catch (const std::exception& error) {
        c.ShowMsgbox(c.LoadString(3870) + QLatin1Char('\n') + QString::fromStdString(error.what()),
                     frimo::kStyleExclamation);
        return;
    }
    if (report->form() && report->form()->isVisible()) openReports<Report>().push_back(std::move(report));
}

} // namespace

void ProjectListReports::projectList(Cls_Projectdata& data, int16_t group) {
    runReport<Cls_ProjectReport>([&](Cls_ProjectReport& report) { report.ReportAusfuellen(data, group); });
}

void ProjectListReports::costListing(Cls_Projectdata& data) {
    runReport<Cls_ProjectRepDB>([&](Cls_ProjectRepDB& report) { report.ReportAusfuellen(data); });
}

void ProjectListReports::articleList(Cls_Projectdata& data, Cls_ProjectDataZubehor* lines) {
    dropClosed<Cls_Art_Report>();
    auto report = std::make_unique<Cls_Art_Report>();
    report->SetAppControler(g_AppObject->getCtrlr());
    if (report->ArtReportAusfuellen(data, lines)) openReports<Cls_Art_Report>().push_back(std::move(report));
}

void ProjectListReports::registerReports() {
    frimo::projectReportsFactory() = [] { return std::make_unique<ProjectListReports>(); };
}
