#pragma once
// What the project controller asks of the project window (FrmProject). The window registers
// its factory with setProjectWindowFactory; without one the controller runs without a window.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class Cls_ProjectControler;
class Cls_Projectdata;
class Cls_ProjectDataZubehor;

class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;
    /// Set by the controller that owns the window.
    Cls_ProjectControler* ProjectControler = nullptr;

    /// The user role the window is laid out for (I_RollKunde or I_RollIntern).
    virtual void setRolle(int16_t rolle) = 0;
    virtual int16_t getRolle() const = 0;
    /// True once the window has been built (shown at least once and not unloaded).
    virtual bool isLoaded() const = 0;
    virtual bool isMinimized() const = 0;
    virtual void showNormal() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Opens a new, empty project registered under `id`.
    virtual void SetNewProject(int32_t id, const QString& projectName, const QString& customer,
                               const QString& angnummer) = 0;
    /// Goes on with the saved copy of the open project.
    virtual void SetNewProjectId(int32_t id, const QString& projectName, const QString& customer,
                                 const QString& angnummer) = 0;
    /// Shows a loaded project.
    virtual void ShowProject(std::shared_ptr<Cls_Projectdata> data,
                             std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor) = 0;
    /// Converts the open project's prices after a currency change.
    virtual void Preise_Umstellen(double altFaktor) = 0;
    /// True while the loaded window holds a project registered in the project database.
    virtual bool hasProject() const = 0;
    /// File > New project: asks for the new project's names; true when a project was created
    /// and is now open.
    virtual bool newProject() = 0;
    /// Edit > Insert position: adds the unit the controller holds to the open project; true
    /// when it was added (a refusal is told to the user).
    virtual bool insertPosition() = 0;
    /// False lets the next close really unload the window instead of hiding it.
    virtual void setUnloadCancel(bool cancel) = 0;
    /// Closes and unloads the window (it may ask to save first).
    virtual void unload() = 0;
    /// The project the window shows and its accessory lines; none for a window without one.
    virtual Cls_Projectdata* shownProject() const { return nullptr; }
    virtual Cls_ProjectDataZubehor* shownLines() const { return nullptr; }
    /// `data` was read again from the project database after a save (its positions are now
    /// those stored): a window showing it shows them, keeping the user's place where it can.
    virtual void storedProjectRead(const Cls_Projectdata& data) { (void)data; }
};

/// The reports a project print makes; registered by the report subsystem.
class ProjectReports {
public:
    virtual ~ProjectReports() = default;
    /// The project list; `group` 2 prints it together with the cost listing.
    virtual void projectList(Cls_Projectdata& data, int16_t group) = 0;
    /// The internal cost listing.
    virtual void costListing(Cls_Projectdata& data) = 0;
    /// The article list; with `lines`, each position's accessory lines carry their article numbers.
    virtual void articleList(Cls_Projectdata& data, Cls_ProjectDataZubehor* lines) = 0;
};

namespace frimo {

using ProjectWindowFactory = std::function<std::unique_ptr<ProjectWindow>()>;
using ProjectReportsFactory = std::function<std::unique_ptr<ProjectReports>()>;
/// The factories the window and the reports register; empty until then.
ProjectWindowFactory& projectWindowFactory();
ProjectReportsFactory& projectReportsFactory();

} // namespace frimo
