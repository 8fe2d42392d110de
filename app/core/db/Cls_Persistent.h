#pragma once
// Cls_Persistent: the one database facade. It owns the two program-wide connections, the
// product database (Velgo.sqlite in the program folder, opened read-only) and the project
// database (kundenprojekt.sqlite in the folder the ini file names), and the data-access
// objects; every request of the program is forwarded to one of them unchanged.

#include "core/db/ProjectDatabaseCheck.h"
#include "core/db/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class Cls_Controler;
class Cls_Envirement;
class Cls_DAO_Controls;
class Cls_DAO_Gruppe;
class Cls_DAO_ReportHead;
class Cls_DAO_Typ;
class Cls_SET_Gruppe;

namespace frimo {

/// Names of the two program-wide connections.
inline constexpr const char* kConnProdukt = "g_ConnProdukt";
inline constexpr const char* kConnProjekt = "g_ConnProjekt";

/// The product connection (read-only); invalid until the facade has opened it.
QSqlDatabase g_ConnProdukt();
/// The project connection; invalid until the facade has opened it.
QSqlDatabase g_ConnProjekt();

/// File names in the program folder and the project folder.
inline constexpr const char* kProductDatabaseFile = "Velgo.sqlite";
inline constexpr const char* kProjectDatabaseFile = "kundenprojekt.sqlite";
inline constexpr const char* kProjectSchemaFile = "project_schema.sql";
/// Name of the ini file when the version table does not name one.
inline constexpr const char* kDefaultIniFile = "velgo.ini";

/// The values of an ini file: separated by commas or line ends, a quoted value without its
/// quotes (commas inside quotes belong to the value), blanks in front of an unquoted value
/// dropped. Empty when the file holds no value.
QStringList readIniValues(const QByteArray& content);

/// How the build of a missing project database ended.
enum class ProjectDatabaseBuild {
    Made,          ///< the file at `path` is the one this call built
    MadeByAnother, ///< another copy of the program put its file there first; it was kept
    Failed,        ///< nothing built, nothing left behind
};

/// Builds the project database `path` from the schema `script` under a name of its own and
/// moves it into place without replacing a file that appeared meanwhile. On failure, the
/// database's text in `error` and SQLite's result code in `resultCode`.
ProjectDatabaseBuild buildProjectDatabase(const QString& path, const QString& script, QString* error,
                                          int* resultCode);

} // namespace frimo

class Cls_Persistent {
public:
    /// Text ids of the messages shown here.
    static constexpr int16_t I_MsgIniFehler = 2047;
    /// The project database is damaged, of another program or empty (the file named).
    static constexpr int16_t I_MsgProjektDbUnbrauchbar = 3956;
    /// The file is sound but another copy of the program is writing it (the file named).
    static constexpr int16_t I_MsgProjektDbBelegt = 3140;
    /// The upgrade of an earlier build's file found the disk full (the file named).
    static constexpr int16_t I_MsgProjektDbVollBeimErgaenzen = 3141;
    /// An earlier build's file that cannot be written once for its upgrade (the file named).
    static constexpr int16_t I_MsgProjektDbSchreibgeschuetzt = 3142;
    /// The first start cannot build the database: disk full; folder not writable; another
    /// reason, with the database's text (the file named).
    static constexpr int16_t I_MsgProjektDbVollBeimAnlegen = 3143;
    static constexpr int16_t I_MsgProjektDbOrdnerGesperrt = 3144;
    static constexpr int16_t I_MsgProjektDbNichtAngelegt = 3145;
    /// A definition that would make every save compute or write data (file, what, definition).
    static constexpr int16_t I_MsgProjektDbTeureDefinition = 3816;
    /// A change number at the end of its range (file, column, value).
    static constexpr int16_t I_MsgProjektDbZaehlerAmEnde = 3817;
    /// Damaged counters or stamps set right at the start (file, what was set right).
    static constexpr int16_t I_MsgProjektDbRichtiggestellt = 3820;
    /// Damaged counters or stamps that cannot be set right: disk full; read-only (file).
    static constexpr int16_t I_MsgProjektDbVollBeimRichtigstellen = 3821;
    static constexpr int16_t I_MsgProjektDbSchreibgeschuetztBeimRichtigstellen = 3822;
    /// A file the program brings is missing or a database cannot be opened (the file named).
    static constexpr int16_t I_MsgProduktDbFehlt = 3521;
    static constexpr int16_t I_MsgProjektSchemaFehlt = 3522;
    static constexpr int16_t I_MsgDbNichtGeoeffnet = 3523;

    explicit Cls_Persistent(Cls_Controler* controller = nullptr);
    ~Cls_Persistent();
    Cls_Persistent(const Cls_Persistent&) = delete;
    Cls_Persistent& operator=(const Cls_Persistent&) = delete;

    /// The controller that shows the facade's messages; may be empty (tools, tests).
    Cls_Controler* AppControler = nullptr;

    // Connections -----------------------------------------------------------------------
    /// Opens the product database, finds the project folder through the ini file, and
    /// opens the project database there, creating it from the schema of the program folder
    /// when it is missing; the folder becomes frimo::projectDataFolder(), so the settings
    /// object must be created afterwards. A connection that is already open stays as it is. False with
    /// lastError() when a database cannot be opened or created; nothing is then left open.
    bool DatenbankOffnen();
    /// Closes both connections; errors are ignored, calling it twice is harmless.
    void DatenbankSchliessen();
    void finalize() { DatenbankSchliessen(); }
    QString lastError() const { return m_lastError; }

    /// The folder of the project database as the ini file names it (message 2047 and the
    /// default data folder when the file cannot be read or names no usable folder; the
    /// default data folder without a message when there is no file). Needs the product
    /// connection for the ini file's name.
    QString findProjectFolder();
    /// The ini file's name: BEZ of version row 49999, else velgo.ini.
    QString iniFileName() const;
    /// The folder found when the databases were opened.
    QString projectFolder() const { return m_projectFolder; }

    // Forwarded requests ------------------------------------------------------------------
    Cls_Persistent& GetDataPersistent() { return *this; }
    /// Language id stored for a device type by the last variants query; 0 when none.
    /// Throws std::out_of_range for a device type outside 0 to 5.
    int16_t GetLangId(int16_t deviceType) const;
    int16_t GetGeraetTempId() const { return m_geraetTempId; }
    /// What the variants query stores before it runs.
    void setVarZubLanguage(int16_t deviceType, int16_t languageId);

    void GetControlTabelItems(int16_t langId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                              int16_t i_ViewActId, QStringList& sa_TypGeraeteId);
    void GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId, const QString& s_LammId,
                                   const QVariant& v_AnzVent, bool b_elAbtau, int16_t i_GeraeteId,
                                   int16_t destID);
    void GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe);
    void GetDataReportHead(Cls_Envirement& env);
    void GetDataDlg(Cls_Envirement& env);
    /// The end-of-run write; false (and the user told) when it failed and nothing was written.
    bool SetDataReportHead(Cls_Envirement& env);

    Cls_DAO_Controls* DaoControls() const { return m_daoControls.get(); }

    /// The user's message for a refused project database `file`, by the check's finding, in the
    /// start's language.
    QString refusalMessage(frimo::ProjectDatabaseState state, const QString& file) const;
    /// The same with what the check names (the definition or counter it refused, or that the
    /// write was a repair of damaged counters).
    QString refusalMessage(const frimo::ProjectDatabaseCheck& check, const QString& file) const;

private:
    bool openProduct();
    bool openProject(const QString& folder);
    bool openConnection(const QString& name, const QString& path, bool readOnly);
    /// Builds the database from the schema unless another copy of the program builds it
    /// first; `made` tells whether this start's file is the one in place.
    bool createProjectDatabase(const QString& path, bool& made);
    /// Refuses a damaged, foreign or empty project database (lastError() says what to do)
    /// and upgrades one of an earlier build; the connection is open.
    bool checkProject(const QString& path);
    bool readSchema(QString& script);
    int16_t startLanguage() const;
    /// A text of the string table in the start's language.
    QString text(int16_t id) const;
    void showIniError();

    std::unique_ptr<Cls_DAO_Controls> m_daoControls;
    std::unique_ptr<Cls_DAO_Typ> m_daoTyp;
    std::unique_ptr<Cls_DAO_Gruppe> m_daoGruppe;
    std::unique_ptr<Cls_DAO_ReportHead> m_daoReportHead;

    std::array<int16_t, 6> m_langIds{};
    int16_t m_geraetTempId = 0;
    QString m_projectFolder;
    QString m_lastError;
};
