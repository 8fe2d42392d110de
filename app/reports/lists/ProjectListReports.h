#pragma once
// The reports a project print makes, as the project controller asks for them. The windows of
// the lists stay open after the print command; their reports live until their window closes.

#include "projectdata/ProjectWindow.h"

class ProjectListReports : public ProjectReports {
public:
    void projectList(Cls_Projectdata& data, int16_t group) override;
    void costListing(Cls_Projectdata& data) override;
    void articleList(Cls_Projectdata& data, Cls_ProjectDataZubehor* lines) override;

    /// Registers these reports with the project controller.
    static void registerReports();
};
