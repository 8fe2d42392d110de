/*
 * Stands in for a real window with plain public fields: commands write them and queries answer
 * from them, so a test can preset what the controller sees and read back what it did. Whether a
 * project is open is a flag of its own, set from a positive id or a non-null data pointer. Hiding
 * leaves the window loaded, while unloading clears the loaded and shown flags but keeps the
 * project.
 */
#pragma once
// A project window that records what the controller asks of it.

#include "projectdata/ProjectWindow.h"

#include <memory>

class TestProjectWindow : public ProjectWindow {
public:
    void setRolle(int16_t r) override { rolle = r; }
    int16_t getRolle() const override { return rolle; }
    bool isLoaded() const override { return loaded; }
    bool isMinimized() const override { return minimized; }
    void showNormal() override { minimized = false; }
    void show() override {
        shown = true;
        loaded = true;
    }
    void hide() override { shown = false; }
    void SetNewProject(int32_t id, const QString&, const QString&, const QString&) override {
        newProjectId = id;
        projectOpen = id > 0;
    }
    // Only the id is kept; projectOpen stays as it was, unlike in SetNewProject.
    void SetNewProjectId(int32_t id, const QString&, const QString&, const QString&) override { copyId = id; }
    void ShowProject(std::shared_ptr<Cls_Projectdata> d, std::shared_ptr<Cls_ProjectDataZubehor> z) override {
        data = std::move(d);
        dataZubehor = std::move(z);
        projectOpen = data != nullptr;
    }
    void Preise_Umstellen(double) override {}
    bool hasProject() const override { return projectOpen; }
    bool newProject() override {
        ++newProjectAsked;
        // With 0 nothing is created and the answer is the earlier projectOpen, so a cancelled
        // dialog over an open project still returns true.
        if (createOnNewProject) SetNewProject(createOnNewProject, {}, {}, {});
        return projectOpen;
    }
    bool insertPosition() override {
        ++inserts;
        return projectOpen;
    }
    void setUnloadCancel(bool) override {}
    void unload() override { loaded = shown = false; }
    Cls_Projectdata* shownProject() const override { return data.get(); }
    Cls_ProjectDataZubehor* shownLines() const override { return dataZubehor.get(); }

    int16_t rolle = 1;
    bool loaded = false;
    bool minimized = false;
    bool shown = false;
    int32_t newProjectId = 0;
    int32_t copyId = 0;
    std::shared_ptr<Cls_Projectdata> data;
    std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor;
    bool projectOpen = false;
    /// The id File > New project gives the project it creates; 0 stands for a cancelled dialog.
    int32_t createOnNewProject = 0;
    int newProjectAsked = 0;
    int inserts = 0;
};
