#pragma once
// The project controller (Cls_ProjectControler) as the application controller sees it: it owns
// the project window and the position waiting to be inserted.

#include <cstdint>
#include <memory>

class Cls_Controler;
class Cls_ProjectPos;

class ProjectControl {
public:
    virtual ~ProjectControl() = default;
    /// Set by the controller right after creation.
    Cls_Controler* AppControler = nullptr;

    /// Closes the project window and releases the project storage.
    virtual void finalize() = 0;
    /// Shows the project window for the user role.
    virtual void ShowProjectView(int16_t rolle) = 0;
    /// Lets the project window close (it may ask to save, and Cancel keeps it open).
    virtual void closeProjectManagement() = 0;
    virtual void justShowProject() = 0;
    /// Hands over a unit for the project: a variants dialog calls it, and the project window's
    /// showing that follows (justShowProject) takes the unit into the open project.
    virtual void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) = 0;
    /// The position of the unit the user chose in a selection window (its row), before any
    /// variants dialog made a position of it: what the catalogue says of the unit.
    virtual void setBenutzerPosition(const std::shared_ptr<Cls_ProjectPos>& pos) { (void)pos; }
    virtual std::shared_ptr<Cls_ProjectPos> getPosition() const = 0;
    /// Withdraws the position waiting to be inserted: a later insert finds none to take over.
    virtual void clearSelection() { setPosition(nullptr); }
    /// Converts the open project's prices after a currency change.
    virtual void StartPreisUmstellung(double oldFactor) = 0;
};
