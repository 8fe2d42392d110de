#pragma once
// Cls_ProjectControler: the hub of the project management. The central controller owns one;
// through it the program opens the project window in a user role, takes a chosen unit over into
// the open project (asking for a project first when none is open), re-prices the open project
// and closes everything at the end. It forwards to the persistence facade, the project window
// and the reports, and decides the window's role, the reports of a print, the cache of the
// handed-over unit and the messages of saving, copying and deleting.

#include "core/ProjectControl.h"
#include "core/db/RecordSet.h"
#include "projectdata/Cls_ProjectPersMan.h"
#include "projectdata/ProjectWindow.h"
#include "projects/Cls_ProjectExport.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class FrmLoadProject;

class Cls_ProjectControler : public ProjectControl {
public:
    /// Text ids of the messages shown here.
    static constexpr int16_t I_TitelProjekte = 1217;
    static constexpr int16_t I_TitelOeffnen = 1210;
    static constexpr int16_t I_MsgSaveAsFehler1 = 1930;
    static constexpr int16_t I_MsgSaveAsFehler2 = 1931;
    static constexpr int16_t I_MsgSaveAsOk1 = 1928;
    static constexpr int16_t I_MsgSaveAsOk2 = 1929;
    static constexpr int16_t I_MsgKeinDatensatz = 3325;
    static constexpr int16_t I_MsgLoeschenFrage = 3957;
    static constexpr int16_t I_MsgLoeschenFehler = 1924;
    static constexpr int16_t I_TitelLoeschen = 1215;
    static constexpr int16_t I_MsgKeinProjektOffen = 3626;
    static constexpr int16_t I_TitelEinfuegen = 1216;
    /// A save after which the project read back holds what another copy of the program saved
    /// meanwhile (project), with the lines of positions it added, deleted and changed.
    static constexpr int16_t I_MsgGespeichertMitAnderen = 3798;
    static constexpr int16_t I_ZeileAndereNeu = 3799;
    static constexpr int16_t I_ZeileAndereGeloescht = 3800;
    static constexpr int16_t I_ZeileAndereGeaendert = 3801;
    /// A save whose project could not be read back (project; the reason follows).
    static constexpr int16_t I_MsgGespeichertNichtGelesen = 3802;

    /// `controller` may also be set afterwards through AppControler; the window comes from
    /// its registered factory unless one is given.
    explicit Cls_ProjectControler(Cls_Controler* controller = nullptr,
                                  std::unique_ptr<ProjectWindow> window = nullptr);
    ~Cls_ProjectControler() override;

    /// A unit handed over by setPosition is there for Edit > Insert position.
    bool IsItemCached = false;

    // ProjectControl ------------------------------------------------------------------------
    void finalize() override;
    void ShowProjectView(int16_t rolle) override;
    void closeProjectManagement() override;
    /// Shows the project window; right after a unit was handed over it takes the unit into the
    /// open project first (PositionUebernehmen).
    void justShowProject() override;
    /// Keeps the unit for the project; a unit without its catalogue article number or product
    /// line gets them from the chosen row's position when both name the same unit.
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override;
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return m_position; }
    void setBenutzerPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override {
        m_benutzerPosition = pos;
    }
    void clearSelection() override {
        IsItemCached = false;
        m_uebernahmeOffen = false;
    }
    void StartPreisUmstellung(double oldFactor) override;

    /// Takes the handed-over unit into the open project and shows it. Without an open project
    /// the user is asked to create one or to open a saved one first; a Cancel there (or in
    /// the dialog) adds nothing and keeps the unit for Edit > Insert position. True when the
    /// unit was added.
    bool PositionUebernehmen();

    // Projects ------------------------------------------------------------------------------
    /// Shows the open-project dialog modally.
    void showLoadProject();
    /// The stored projects (id, angnummer, name, kunde).
    RecordSet getProjects();
    /// Asks the user first; true when the project was deleted. A failed deletion changes
    /// nothing and says so (text 1924 with the database's reason).
    bool DeleteProject(int32_t projectID);
    /// Registers a project and opens it empty in the project window; its id.
    int32_t RegisterNewProject(const QString& projectName, const QString& customer, const QString& angnummer);
    /// Saves at the current currency factor; false when the save failed (the user was told).
    bool UpdateProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                       const QVector<int32_t>& ItemsToDelete);
    /// Saves and, only when the save succeeded, marks the project saved: `data` and
    /// `dataZubehor` are read again from the file (one snapshot), so that they hold the project
    /// as stored, with what other copies of the program saved meanwhile (the user is told what
    /// that was), and the list of deleted positions is emptied. When the project cannot be read
    /// back the positions are only marked unchanged, and the user is told. On failure the
    /// states, the list and so the window's unsaved state stay, so nothing is lost and the save
    /// can be retried (lastSaveRefusal() says why it failed).
    bool SaveProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                     QVector<int32_t>& ItemsToDelete);
    /// After a save that went through (SaveProject's second half): reads `data` and
    /// `dataZubehor` again from the file and tells the window and the user, as described there.
    void readBackSaved(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor);
    /// Why the last SaveProject failed; None after one that went through.
    Cls_DAO_Projectdata::Refusal lastSaveRefusal() const { return m_lastSaveRefusal; }
    /// Loads a project and shows it; false (the user told) when it no longer exists, holds
    /// a damaged stored value or cannot be read just now (another copy writing).
    bool LoadProject(int32_t projectID);
    /// Closes the open-project dialog and shows the loaded project in the window.
    void ProjetkOffnen(std::shared_ptr<Cls_Projectdata> data,
                       std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor);
    /// Copies the stored project under a new name and reports the outcome; true when the copy
    /// exists, and only then does the window go on with it. For the project the window shows,
    /// its unsaved changes go to the copy, and when another copy of the program deleted the
    /// stored project the window's positions become the new project.
    bool SaveAsProject(int32_t projectID, const QString& projectName, const QString& cust,
                       const QString& angnummer);
    /// Hides the project window (it stays loaded).
    void ReturnToControler();
    /// Prints the project list (the internal role also the cost listing); an empty project
    /// is refused with a message.
    void PrintProject(Cls_Projectdata& ProjectData);
    void PrintArtList(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* dataZubehor = nullptr);
    /// Writes the project's CSV file; false when it could not (the user was told).
    bool ExportProject(const QString& dateiname, const Cls_Projectdata& ProjectData, const QString& nelements,
                       const QString& totalbrutto, const QString& totalnetto);
    bool Preise_Umstellen(Cls_ProjectDataZubehor& dataZubehor, Cls_Projectdata& data, double altFaktor);
    /// The project window's role.
    int16_t getBenutzerRolle() const;

    ProjectWindow* window() const { return m_window.get(); }
    /// The persistence facade, made with the central controller at first use.
    Cls_ProjectPersMan& persistence();
    /// The open-project dialog while it is shown.
    FrmLoadProject* loadDialog() const { return m_loadDialog; }

private:
    Cls_Controler* controller() const;

    std::unique_ptr<Cls_ProjectPersMan> m_persMan;
    std::unique_ptr<ProjectWindow> m_window;
    Cls_ProjectExport m_export;
    std::shared_ptr<Cls_ProjectPos> m_position;
    /// The chosen row's position, source of the unit's catalogue article number and line.
    std::shared_ptr<Cls_ProjectPos> m_benutzerPosition;
    /// A unit was handed over and the showing that follows has not yet taken it over.
    bool m_uebernahmeOffen = false;
    FrmLoadProject* m_loadDialog = nullptr; // while showLoadProject runs
    Cls_DAO_Projectdata::Refusal m_lastSaveRefusal = Cls_DAO_Projectdata::Refusal::None;
};
