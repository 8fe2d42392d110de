#pragma once
// Cls_DAO_Projectdata: the project tables of the project database (projekte, projektdetail,
// projektdetailsuppl). Lists, loads, registers, saves, deletes and copies projects on the
// program-wide project connection. Money is stored in the catalogue's base currency: loading
// multiplies by the currency factor, saving divides; cost figures are stored as they stand.
// Every value reaches the database as a bound parameter.

#include "core/db/RecordSet.h"
#include "core/model/NumberFormat.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class Cls_Controler;
class Cls_Projectdata;
class SqlError;

/// The largest quantity of a position: the grid and the manual-entry row take none above it,
/// and a stored one above it is damage.
constexpr int kLargestProjectQuantity = 32767;
/// The largest number the program gives a new position.
constexpr int kLargestNewPosition = 32767;

class Cls_ProjectDataZubehor;

/// A failed statement with the database's error number and description; number -1 for a
/// failure of the program's own checks, whose description is the user's message.
struct DbFailure {
    QString number;
    QString description;
};

/// A project as the loader built it.
struct LoadedProject {
    std::shared_ptr<Cls_Projectdata> data;
    std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor;
};

class Cls_DAO_Projectdata {
public:
    /// Text ids: a save that did not reach a position (project, position); a stored value the
    /// program cannot take (project, position, field, value).
    static constexpr int16_t I_MsgPositionNichtGespeichert = 3981;
    static constexpr int16_t I_MsgGespeicherterWertUngueltig = 3982;
    /// A save the database refused (project): the changes stay in the window, unsaved.
    static constexpr int16_t I_MsgProjektNichtGespeichert = 3988;
    /// A save into a project another copy of the program deleted meanwhile (project).
    static constexpr int16_t I_MsgProjektGeloescht = 3920;
    /// A currency factor that is not above 0.
    static constexpr int16_t I_MsgFaktorNull = 3961;
    /// A save of a position another copy changed or deleted meanwhile (project, position).
    static constexpr int16_t I_MsgPositionGeaendert = 3148;
    /// A new position whose number another copy saved meanwhile (project, number, the new
    /// number the position now has).
    static constexpr int16_t I_MsgPositionsnummerVergeben = 3149;
    /// The same when no number is left for it (project, number).
    static constexpr int16_t I_MsgPositionsnummerVoll = 3150;
    /// A copy under a new name of a project another copy deleted meanwhile (the new name).
    static constexpr int16_t I_MsgKopieQuelleGeloescht = 3520;
    /// No project id is left for a registration (file, the last id).
    static constexpr int16_t I_MsgKeineProjektnummerFrei = 3818;
    /// A counter damaged while the program runs (file, column).
    static constexpr int16_t I_MsgZaehlerBeschaedigt = 3819;
    /// SaveAsProject's answer when the project to copy is no longer stored.
    static constexpr int32_t kSourceGone = -2;
    /// What the user can do after a refusal: keep the work with "Save project as" (a project
    /// deleted meanwhile); open the project again or save it as a new one (a position not
    /// found, a position changed by another copy).
    static constexpr int16_t I_HinweisSpeichernUnter = 3792;
    static constexpr int16_t I_HinweisPositionFehlt = 3793;
    static constexpr int16_t I_HinweisPositionGeaendert = 3794;
    /// After a refused copy: which project can be copied, and that a window's copy can be tried again.
    static constexpr int16_t I_HinweisKopieGespeichertesProjekt = 3885;
    static constexpr int16_t I_HinweisKopieErneut = 3886;
    /// A save-as whose source another copy deleted: the window's positions became the new
    /// project (the old name, the new name).
    static constexpr int16_t I_MsgKopieAusFenster = 3803;

    /// Why the last save was refused.
    enum class Refusal {
        None,
        Failed,          ///< the database refused a statement (full, read-only, locked ...)
        ProjectGone,     ///< another copy deleted the project
        PositionMissing, ///< a position to change is no longer stored
        PositionChanged, ///< another copy saved a position this save would overwrite
        NumberTaken,     ///< another copy saved a position under a new position's number
    };

    /// `controller` shows the save's failure message and gives the number separators; may be
    /// empty (no message, the system locale's separators).
    explicit Cls_DAO_Projectdata(Cls_Controler* controller = nullptr);

    /// The projects with an id above 0: id, angnummer, name, kunde, by offer number descending.
    /// Throws SqlError when the database cannot be read, its what() the user's message (another
    /// copy's lock named as such, never the statement).
    RecordSet getProjects();
    /// The project with its positions and accessory lines, money times `waehrungsFaktor`, read
    /// in one snapshot of the file; a line of a position that is not stored is not kept. No
    /// data when the project has no `projekte` row. Throws SqlError with the user's message as
    /// for getProjects; throws ProjectDataError with the user's message (project, position,
    /// field, value) when a stored value is no number the program can hold, or when two
    /// positions carry one number: such a project is refused whole, never shown with a value the
    /// user did not enter.
    LoadedProject LoadProject(int32_t projectID, double waehrungsFaktor);
    /// Registers a new project (the name trimmed, NULL when blank; customer and offer number as
    /// typed) under the largest id any row refers to plus one, chosen and inserted in one write transaction
    /// so that a second copy of the program cannot take the same id. Answers the id. Throws SqlError.
    int32_t RegisterNewProject(const QString& projectName, const QString& customer, const QString& angnummer);
    /// Writes the differences of the open project in one transaction: deleted positions, the
    /// modified positions' cold room, quantity and discount, the added positions with their
    /// accessory lines. Every update and insert must change exactly one row, and the project's
    /// row must still be there (another copy may have deleted the project). A change or
    /// deletion reaches only a row that still carries the stamp this copy read
    /// (`storedStamps`, renewed after the save). False when it failed: everything rolled back
    /// and the user told (why the file refused the write and what to do; or, when a statement
    /// changed no row, as with a position another copy of the program deleted or changed, the
    /// message naming project and position and the way out; lastRefusal() says which); the
    /// in-memory project is left as it was, but for a new position whose number another copy
    /// took meanwhile: it gets the next free number (the message names both), so that the next
    /// save stores it. A new position stores its own accessory lines only.
    bool updateProjectData(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                           const QVector<int32_t>& ItemsToDelete);
    /// Deletes the project's accessory lines, positions and row in one transaction. False
    /// when it failed (rolled back; lastError() says why).
    bool DeleteProject(int32_t projectID);
    /// Copies the stored project with its positions and lines under a new id registered with
    /// the given texts, in one transaction. The new id; 0 when no positive id could be
    /// registered; -1 when the copy failed; kSourceGone when the project is no longer stored
    /// (another copy of the program deleted it). Nothing of a failed copy remains.
    int32_t SaveAsProject(int32_t projectID, const QString& projectName, const QString& cust,
                          const QString& angnummer);
    /// Save-as of the project the window shows (`data`, `dataZubehor`), in one transaction.
    /// While its project is stored: as SaveAsProject, and the window's unsaved changes then
    /// apply to the copy: the positions it changed or deleted take the copy's stamps, and one
    /// it changed that the copy lacks (another copy deleted it) becomes new. When another copy
    /// deleted it (or gave its id to another project): the window's positions, with their
    /// accessory lines and prices as shown, become the new project, stored and unchanged in
    /// memory (`fromWindow` set). The new id; 0 or -1 as SaveAsProject, nothing left behind.
    int32_t SaveWindowAsProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                const QString& projectName, const QString& cust, const QString& angnummer,
                                bool& fromWindow);
    /// The stored name of a project; empty when it has none or does not exist.
    QString projectName(int32_t projectID);
    void finalize() { m_controller = nullptr; }

    /// The database's message of the last failure.
    QString lastError() const { return m_lastError; }
    /// Why the last updateProjectData was refused; None after a save that went through.
    Refusal lastRefusal() const { return m_lastRefusal; }

private:
    /// Gives the new position `taken` (whose number another copy used meanwhile) the next
    /// free number, its accessory lines with it; the new number, 0 when none is left.
    int32_t renumberTakenPosition(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor, int32_t taken);
    /// LoadProject without the message: throws a damaged value as it found it.
    LoadedProject loadProject(int32_t projectID, double waehrungsFaktor);
    void insertZubehoer(double factor, int32_t projectID, int32_t position,
                        const Cls_ProjectDataZubehor& dataZubehor);
    /// Inserts the position at the cursor of `items` under `projectID` with `stamp`, its
    /// accessory lines with it; money divided by `factor`.
    void insertPosition(const RecordSet& items, double factor, int32_t projectID, qint64 stamp,
                        const Cls_ProjectDataZubehor& dataZubehor);
    /// Copies the stored rows of `projectID` under `newId` (inside the caller's transaction).
    void copyStoredRows(int32_t projectID, int32_t newId);
    /// The user's message of a failed read: the file, another copy's lock or the database's
    /// text; never the statement.
    QString readFailureText(const SqlError& error) const;
    /// Separators of the money texts in memory.
    frimo::Separators separators() const;
    /// A stored number as the in-memory texts take it; empty for NULL.
    QString numberText(const QVariant& v) const;
    /// A money, discount or cost text of the open project as a number; Null for Null or an
    /// empty text. Fails the statement when the text is no number.
    QVariant amount(const QVariant& text, const QString& field) const;
    int32_t registerInTransaction(const QString& projectName, const QString& customer,
                                  const QString& angnummer);
    /// The counters' row, put back when the table lost it.
    void ensureCounterRow();
    /// A new change stamp for the rows of one save, taken inside its write transaction.
    qint64 nextStamp();
    /// The user's message for a counter damaged while the program runs.
    QString counterDamaged(const QString& column) const;
    /// The user's message of a failed statement: the project database's file, why the write
    /// failed and what to do, the database's text as a detail; never the statement.
    QString failureText(const DbFailure& failure) const;
    /// Ends a refused save: the reason kept, the message kept and shown.
    void refuse(Refusal why, const QString& message);
    /// A text of the string table in the user's language (German without a controller).
    QString text(int16_t id) const;

    Cls_Controler* m_controller = nullptr;
    QString m_lastError;
    Refusal m_lastRefusal = Refusal::None;
};
