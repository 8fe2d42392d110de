#pragma once
// The controller every window, panel and class reaches: language texts, units, message boxes,
// the locale's separators, the settings object, the user filter and the start criteria.

#include "core/SearchRequest.h"
#include "core/model/Cls_Auswahlkrit.h"
#include "core/model/Cls_LineAuswahlkrit.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Cls_Envirement;
class StringTable;
class Cls_Meldungen;
class Cls_UserDataFilter;
class Cls_Persistent;
class Cls_SET_Gruppe;
class RecordSet;
class Cls_AppObject;
class Cls_Configurator;
class Cls_ProjectPos;
class Cls_ResultSet;
class ColumnModel;
class FormDruckverl;
class Frm_QX_ind;
class Frm_Version;
class OptionWindow;
class ProjectControl;
class SelectionWindow;
class VariantsDialog;
class ReportRecord;
struct UnitChoice;

class Cls_Controler {
public:
    Cls_Controler();
    ~Cls_Controler();
    Cls_Controler(const Cls_Controler&) = delete;
    Cls_Controler& operator=(const Cls_Controler&) = delete;

    /// Decimal separator of the user's locale (one character).
    QString s_SepDec;
    /// Thousands separator of the user's locale (one character).
    QString s_SepThou;
    /// Current language, 1 (German) to 5 (Spanish); 0 until start-up sets it.
    int16_t i_spracheflag = 0;

    /// Takes the separators from the user's locale.
    void initSeparators();

    /// The settings object.
    Cls_Envirement& Envirement();
    Cls_Envirement& GetEnvt() { return Envirement(); }

    /// The text of a German text id in the current language, its unit placeholders replaced
    /// by the units of the current system and the sales telephone mark filled. A text missing
    /// in the language comes in German; a text missing altogether shows as "[id]". Both are
    /// logged once.
    QString LoadString(int16_t id) const;
    /// The table LoadString reads; nullptr (the default) is the table compiled into the program.
    void setStringTable(const StringTable* table) { m_stringTable = table; }
    /// `text` with its unit placeholders replaced by the unit texts of the current system.
    QString LoadUnit(const QString& text) const;
    /// `value` converted from SI into the current system when that is not SI and the value is a
    /// number or a numeric text; otherwise unchanged. With `formats` (element 0 the SI format,
    /// element 1 the US format) the result is the text of the value in its system's format.
    QVariant LoadUnitVal(const QVariant& value, int16_t unitId, const QStringList& formats = {}) const;
    /// `value` converted from the current system back into SI; unchanged under SI.
    QVariant LoadUnitValSI(const QVariant& value, int16_t unitId) const;
    /// Display format of the unit in the current system; empty when the unit has no row.
    QString LoadUnitFormat(int16_t unitId) const;

    /// The program's message box: caption is the application title, or the application
    /// title, " - " and `title`. Answers the code of the button pressed.
    int32_t ShowMsgbox(const QString& message, int32_t style = 0, const QString& title = {}) const;

    /// Mark in a text that LoadString fills with the sales telephone number of the settings.
    inline static const QString S_MarkVerkaufTelefon = QStringLiteral("#TEL#");
    /// Puts `number` in place of the mark; without a number the mark goes, together with the
    /// parentheses around it and the blank before them.
    static void fillSalesTelephone(QString& text, const QString& number);

    /// Router of status messages to the selection window created last; created at first use.
    Cls_Meldungen& Meldungen();
    /// The user filter shared by the searches of all lines; created at first use.
    Cls_UserDataFilter& UserData();
    /// Start criteria of a caller start (initial values in a normal start).
    Cls_Auswahlkrit Auswahlkriterien;
    /// The caller's start criteria of one line (device types 0 to 4; others give the record of
    /// no line, which nothing reads).
    Cls_LineAuswahlkrit& LineAuswahlkriterien(int16_t deviceType);
    Cls_LineAuswahlkrit& LKSAuswahlkriterien() { return LineAuswahlkriterien(0); }
    Cls_LineAuswahlkrit& PLKAuswahlkriterien() { return LineAuswahlkriterien(1); }
    Cls_LineAuswahlkrit& LKRAuswahlkriterien() { return LineAuswahlkriterien(2); }
    Cls_LineAuswahlkrit& SRKAuswahlkriterien() { return LineAuswahlkriterien(3); }
    Cls_LineAuswahlkrit& AlvAuswahlkriterien() { return LineAuswahlkriterien(4); }
    /// Language id the caller's parameter file asked for; 0 when none.
    int16_t i_spraceFlagAusInputDatei = 0;
    // Database -------------------------------------------------------------------------------
    /// The database facade; set by whoever opened it (the configurator), not owned here.
    Cls_Persistent* AppPersistent = nullptr;
    /// Fills the settings object from the databases at start (report head, role, stored
    /// dialog values, connection, unit and version tables). Throws SqlError on a failed read.
    void GetDataReportHead();
    /// Re-reads the report-head values into the settings object.
    void GetDataDlg();
    /// Writes the report head and the changed dialog values back; false (the user told)
    /// when the write failed and nothing was written.
    bool SetDataReportHead();

    /// The product groups, read once at start by GetDataGruppe.
    std::unique_ptr<Cls_SET_Gruppe> Set_Gruppe;
    void GetDataGruppe();
    /// The group set of a device type (the same set for every caller); nullptr when none.
    RecordSet* GetRstGruppe(int16_t i_GeraeteId);

    // Start and end ---------------------------------------------------------------------------
    /// The application object that owns the controller (empty in tests).
    Cls_AppObject* AppObject = nullptr;
    /// True for the whole run when a caller's parameter file started the program.
    bool IsTaviAufrufer = false;
    /// The notice about the cheaper fan variant of the QX industrial series.
    std::unique_ptr<Frm_QX_ind> FormQXI;
    std::unique_ptr<Cls_Configurator> AppConfigurator;
    /// The start window, when one was shown; the controller deletes it at the end.
    QPointer<QWidget> ViewStartup;
    /// Builds what the program relies on: separators, language, configurator with both
    /// databases, column models, product groups, settings with the report head, title, user
    /// filter, the first window and the project controller. False (the user told) when a
    /// database cannot be opened or read; nothing has been written then.
    bool init();
    /// Ends the program: the project window may refuse (false, nothing written); otherwise the
    /// report head and the changed control values are written in one transaction, both
    /// connections closed and the application object ends the program.
    bool finalize();
    void ShowProjectControler(int16_t rolle);
    /// Lets the project window close (it may ask to save); false while it stays open.
    bool releaseProjectWindow() { return CloseProjectView(); }
    /// Caller start of a device type: opens the line's window, activates the caller's series
    /// buttons and runs the search.
    void ShowViewTaviAufruf(int16_t i_GeraeteTyp);
    /// The login of a protected installation (destination id 25); true when the user got in.
    bool ShowLogin();
    /// Destination id of an installation protected by a login.
    static constexpr int16_t I_DestIdLogin = 25;

    // Start-window services ---------------------------------------------------------------------
    /// Opens the mail window (one window, built again after it was closed).
    void ShowMail();
    QPointer<QWidget> ViewMail;
    /// Opens the download window (one window, built again after it was closed).
    void ShowDownload();
    QPointer<QWidget> ViewFTP;
    /// The report window hands back the printer the program printed on before its print
    /// dialog. Printing chooses its printer per job and never changes the system's default
    /// printer, so this only remembers the name as the program's printer (preselected in the
    /// next print dialog) when such a printer is installed; an empty name changes nothing.
    void setDefaultPrinter(const QString& printerName);
    /// The program's printer; empty until one was set (the system default is preselected then).
    QString programPrinter() const { return m_programPrinter; }
    /// Replaces the project controller by a new one (language switch).
    void ResetProjectControler();
    ProjectControl* getProjectControler() const { return m_projectControler.get(); }
    void setProjectControler(std::unique_ptr<ProjectControl> projectControler);

    // Selection windows ------------------------------------------------------------------------
    /// Opens the selection window of a line (created at the first request, then kept).
    void ShowView(int16_t i_ViewId);
    /// Unloads the line's window and closes its column model's control items.
    void finalizeView(int16_t i_ViewId);
    /// The line's window; nullptr for another id or a line never opened.
    SelectionWindow* getView(int16_t i_ViewId) const;
    /// Puts the line's window in place (the window factories; tests); another id is ignored.
    void setView(int16_t i_ViewId, std::unique_ptr<SelectionWindow> window);
    /// The line's column model; nullptr for another id.
    ColumnModel* getViewAdapt(int16_t i_ViewId) const;
    OptionWindow* ViewDlgZu() const { return m_viewDlgZu.get(); }
    /// The option window, created through the registry (and given this controller) when there
    /// is none yet; nullptr when no option window is registered.
    OptionWindow* DlgZuVorbereiten();
    VariantsDialog* View_Varianten() const { return m_viewVarianten.get(); }
    VariantsDialog* View_VariantenLv() const { return m_viewVariantenLv.get(); }
    /// Normal state, left -60, top -60, 12150 x 8685 twips.
    static void placeView(QWidget* window);
    /// Creates the line's column model through the registry when it has none yet.
    void createColumnModel(int16_t i_ViewId);
    /// Name of a line's input strip in its window ("MachineParameters" ...); empty for another id.
    static QString inputPanelName(int16_t i_ViewId);

    // Settings, report and printing calls -------------------------------------------------------------
    /// Replaces the user filter (a window's search after its panels wrote their inputs).
    void setUserData(std::unique_ptr<Cls_UserDataFilter> filter);
    /// Replaces the settings object.
    void setEnvirement(std::unique_ptr<Cls_Envirement> envirement);
    void SetStrangzahl(int16_t circuitCount, const QVector<int16_t>& possibleCounts);
    /// Has the brine, pump-circulation or dry-cooler window re-rate its chosen row.
    void Xcalc(int16_t newCircuitCount, int16_t i_ViewId);
    /// Turns `view`, a loaded second instance of the brine or dry-cooler window, into the
    /// re-rating window: only its input panel of `ocxName` (at 0, 0, one input locked by the
    /// re-rating mode) and an OK/cancel pair stay visible; the three modes of `viewData` (the
    /// line's window) are copied; the window is sized to the panel.
    void ShowViewCalcNach(SelectionWindow& view, const QString& ocxName, SelectionWindow& viewData);
    /// OK of the re-rating window: closes it; when the line's window is still in re-rating
    /// mode, its panel takes the user filter's inputs and the window re-rates its chosen row.
    void okClick(int16_t i_ViewId, SelectionWindow& viewCaller);
    int16_t GetRollId();
    /// Device type and report type of the document being made: those of the report window's
    /// default instance.
    int16_t GetReportTypId() const;
    int16_t GetViewActivId() const;
    void calcZusatzDatenSole(QWidget& page);
    void closeProjectManagement();
    void StartProjektPreisUmstellung(double oldFactor);
    void justShowProject();
    /// Appends the source's current row to `target`; an empty target (no fields) first gets
    /// the source's fields. A Null arrives as Null.
    static void addRec(const RecordSet& source, RecordSet& target);

    // Small dialogs ---------------------------------------------------------------------------
    /// Prepares the QX notice (hidden) with the tick state.
    void initialFormQXI(int16_t tickState);
    /// Shows the pressure-drop warning modally; true when the user chose to go on.
    bool initialFrmDrVerl();
    FormDruckverl* FrmDruckverl();
    /// Shows the version window modeless (one window).
    void VersSelect();
    Frm_Version* FrmVersion() const { return m_frmVersion.get(); }
    /// The condenser's YQ notice is not to be shown again.
    bool b_ALV_Meldung_YQ = false;

    // Searches ---------------------------------------------------------------------------------
    /// A line's search: query, rating and conversion through the configurator, then the
    /// result finished for the window (message when no unit fits, type-search write-back,
    /// price sort, grid, column model); for a variants dialog (s_Var not empty) only sorted
    /// and cleaned, the window untouched. Errors of the query or rating pass to the caller.
    std::shared_ptr<Cls_ResultSet> search(const SearchRequest& request);
    std::shared_ptr<Cls_ResultSet> GetDataVor(const QueryText& s_Select, const QueryText& s_From,
                                              const QueryText& s_Where, const QVariant& v_Where_muss,
                                              int16_t Calc_Id, const QVariant& va_QKorr, bool b_LetLagerEmpty,
                                              const QString& s_Var = {});
    std::shared_ptr<Cls_ResultSet> GetDataVorLks(const QueryText& s_Select, const QueryText& s_From,
                                                 const QueryText& s_Where, const QVariant& v_Where_muss,
                                                 int16_t Calc_Id, const QVariant& va_QKorr,
                                                 const QString& s_Var = {});
    std::shared_ptr<Cls_ResultSet> GetDataVorplk(const QueryText& s_Select, const QueryText& s_From,
                                                 const QueryText& s_Where, const QVariant& v_Where_muss,
                                                 int16_t Calc_Id, const QVariant& va_QKorr,
                                                 const QString& s_Var = {});
    std::shared_ptr<Cls_ResultSet> GetDataVorSrk(const QueryText& s_Select, const QueryText& s_From,
                                                 const QueryText& s_Where, const QVariant& v_Where_muss,
                                                 int16_t Calc_Id, const QVariant& va_QKorr,
                                                 const QString& s_Var = {});
    std::shared_ptr<Cls_ResultSet> GetDataVorAlv(const QueryText& s_Select, const QueryText& s_From,
                                                 const QueryText& s_Where, const QVariant& v_Where_muss,
                                                 int16_t Calc_Id, const QVariant& va_QKorr,
                                                 bool b_LetLagerEmpty, const QString& s_Var = {});
    /// A rated condenser set without any finishing.
    std::shared_ptr<Cls_ResultSet> GetDataRepAlv(const QueryText& s_Select, const QueryText& s_From,
                                                 const QueryText& s_Where, const QVariant& v_Where_muss,
                                                 int16_t Calc_Id, const QVariant& va_QKorr,
                                                 bool b_LetLagerEmpty);
    /// Makes `set` the window's result and shows it in its grid (column model formatting, first
    /// row current): what a search that found units ends with.
    void showResult(SelectionWindow& window, const std::shared_ptr<Cls_ResultSet>& set);
    /// Rate an existing set again (one row whose circuit count changed).
    void GetDataDllLks(Cls_ResultSet& SetLks);
    void GetDataDllplk(Cls_ResultSet& SetPLK);
    void GetDataDllsrk(Cls_ResultSet& SetSrK);
    /// The refrigerants of the pump-circulation strip with their ids and concentration limits
    /// (-1 none), in id order; false (the lists untouched) when the catalogue has none or no
    /// line registered its list.
    bool GetPlkKaeltemittel(QVector<int16_t>& i_KaeltM, QStringList& s_KaeltM, QVector<int16_t>& i_KonzMin,
                            QVector<int16_t>& i_KonzMax);
    /// Calculation modes of the open brine, pump-circulation, dry-cooler and condenser windows.
    int16_t GetCalcModLks() const;
    int16_t GetCalcModPLK() const;
    int16_t GetCalcModSrk() const;
    int16_t GetCalcModAlv() const;
    /// Text ids of "no unit fits".
    static constexpr int16_t I_MsgKeinGeraetLeistung = 1947;
    static constexpr int16_t I_MsgKeinGeraet = 1971;
    static constexpr int16_t I_MsgKeinGeraetR744 = 3334;

    // Limits, prices, positions -----------------------------------------------------------------
    void SetMinVT(double value);
    void SetMaxVT(double value);
    void SetMinVTVQ(double value);
    void SetMaxVTVQ(double value);
    void SetLeistungsgrenze(double d_Unten, double d_oben);
    void SetSchallItems(double d_SchallOben, double d_schallentf);
    void SetGeodLevel(int16_t GeraetId, int16_t level);
    void SetPreisEinstItems(const QString& s_Waehrung, const QString& s_WaehrungFaktor);
    /// The currency factor as a number; 1 (and a warning in the log) when the text is not one.
    double getWaehrungsFaktor();
    void SetRabattFaktor(const QString& s_RabattFaktor);
    /// The discount factor as a number; 1 while none is set or when the text is not a number.
    double getBruttoFactor();
    void SetSteuerItems(const QString& s_Steuer, const QString& s_SteuerFaktor);
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& Pos);
    std::shared_ptr<Cls_ProjectPos> getPosition() const;
    /// Hands the user's chosen unit to the project controller and the variants dialogs that exist.
    void setBenutzerPosition(const std::shared_ptr<Cls_ProjectPos>& Pos);

    // Control items, expressions and standard values --------------------------------------------------
    /// Error id handed to the control-item query.
    int16_t i_ErrorId = 0;
    void GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                              int16_t i_ViewActId);
    RecordSet* RstControlItems(int16_t i_ActViewId) const;
    /// An invalid QVariant for an id outside the five lines.
    QVariant GetBez(int16_t i_ActViewId, int16_t i_BezId) const;
    int16_t GetBezId(int16_t i_ActViewId, const QString& text) const;
    QVariant GetExpressionFromControl(int16_t i_ActViewId, int16_t i_CtrId, int16_t i_SubContolId,
                                      int16_t& i_BezId, QVariant* i_CheckValue = nullptr) const;
    void LetExpressionToControl(int16_t i_ActViewId, int16_t i_AuswahlId, int16_t i_CtrId, int16_t i_SubCtrId,
                                QString& s_Bez, int16_t i_BezId);
    /// Reloads the equipment panel's lists (German copy kept in the column model).
    void refreshVentCombo(int16_t i_ActViewId);
    void SetPicVisible(int16_t i_ActViewId, const QString& s_OcxName, const QString& s_ButtonId);
    void LetControlsStandard(int16_t i_ActViewId, const QString& s_OcxName);
    void ClickControlItem(int16_t i_ActViewId, const QString& s_OcxName, const QString& s_ItemText,
                          int16_t i_CtrId, int16_t i_SubCtrId, int16_t i_AuswahlId);
    void LetInitialValues(int16_t i_ActViewId, bool beiQKata = false);
    void setStandardValues(int16_t i_ActViewId);
    void StartSearch(int16_t i_ActViewId);
    void neueWerte(int16_t i_ActViewId);
    void setNewUnitText(int16_t UnitSystemID, int16_t i_ActViewId);
    void setNewUnitValues(int16_t UnitSystemID, int16_t i_ActViewId);
    bool b_SetCompanyRules(int16_t i_RuleId, int16_t i_ActViewId);

    // Documents and lists ---------------------------------------------------------------------
    /// The data sheet (0) or offer (1) of the chosen unit, the window's current grid row; the
    /// grid stands on that row again afterwards. Other ids or report types: nothing.
    void CallDatenblatt(int16_t i_ActViewId, int16_t i_IndexDabla, const UnitChoice& choice);
    /// Reopens the window's variants and accessories choice for the report window.
    void ShowVarZub(int16_t i_ActViewId);
    /// Unloads the air-cooler variants dialog and fills it anew for one unit (shown when its
    /// b_MeShow is set). False without the dialog or when the unit could not be read (the user
    /// has been told why).
    bool GetDataVarZub(int16_t i_ActViewId, const QString& s_Select, const QString& s_From,
                       const QString& s_Where, const QString& s_GeraetArtnr, int16_t i_Geraet,
                       int16_t i_LangId, const QString& s_Artnr_Var);
    /// Unloads the air-cooler variants dialog when it is loaded and fills the condenser and
    /// dry-cooler dialog for one unit. False without that dialog or when the unit could not be
    /// read (the user has been told why).
    bool GetDataVarZubLv(int16_t GeraeteId, double d_PreisFaktorAll, int16_t langId, const QString& gtyp,
                         const QString& gBetrArt, const QString& VarBetrArt);
    /// Closes every open report window ("FrmDatenblatt") but those with unsaved edits of the user.
    void unloadReportViews();
    /// The record of the last data sheet or offer of a line (DataLKR for the DX line); nullptr
    /// before the line's first document or for an id outside the lines.
    std::shared_ptr<ReportRecord> reportData(int16_t i_ViewId) const;
    void setReportData(int16_t i_ViewId, std::shared_ptr<ReportRecord> record);
    /// Index of a fin letter ("A" 0 ... "L" 3); 0 for any other text.
    static int16_t GetLamId(const QString& s_Lam);
    /// Index of a series code ("QX" 0 ... "VQ" 12, compared with case); 0 for any other.
    static int16_t getTypId(const QString& s_Typ);
    /// The series codes held by the line's column model; other ids leave the list as it is.
    void getTypIdView(QStringList& sa_TypGeraeteId, int16_t i_ViewId) const;

private:
    /// Finishes a search's set for its window or its variants dialog.
    void finishSearch(const SearchRequest& request, const std::shared_ptr<Cls_ResultSet>& set);
    bool CloseProjectView();
    void createView(int16_t i_ViewId, SelectionWindow& window);

    std::array<std::unique_ptr<ColumnModel>, 5> m_viewAdapters;
    std::array<std::unique_ptr<SelectionWindow>, 5> m_views;
    std::unique_ptr<OptionWindow> m_viewDlgZu;
    std::unique_ptr<VariantsDialog> m_viewVarianten;
    std::unique_ptr<VariantsDialog> m_viewVariantenLv;
    std::unique_ptr<ProjectControl> m_projectControler;
    std::unique_ptr<FormDruckverl> m_frmDruckverl;
    std::unique_ptr<Frm_Version> m_frmVersion;
    std::array<Cls_LineAuswahlkrit, 6> m_lineCriteria;
    std::array<std::shared_ptr<ReportRecord>, 5> m_reportData;
    QString m_programPrinter;

    /// The settings object, created at first use also from const members.
    Cls_Envirement& envirement() const;

    mutable std::unique_ptr<Cls_Envirement> m_envirement;
    const StringTable* m_stringTable = nullptr;
    std::unique_ptr<Cls_Meldungen> m_meldungen;
    std::unique_ptr<Cls_UserDataFilter> m_userData;
};
