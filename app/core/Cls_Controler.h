#pragma once
// The controller every window, panel and class reaches: language texts, units, message boxes,
// the locale's separators, the settings object, the user filter and the start criteria.

#include "core/model/Cls_Auswahlkrit.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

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
class ProjectControl;
class SelectionWindow;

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

    // Limits, prices and the windows the option pages reach -------------------------------------
    /// Capacity tolerance of the searches, in % below and above the required capacity.
    void SetLeistungsgrenze(double d_Unten, double d_oben);
    /// Sound margin in dB(A) and distance in m of the searches.
    void SetSchallItems(double d_SchallOben, double d_schallentf);
    /// Installation altitude in m of one line; another id changes nothing.
    void SetGeodLevel(int16_t GeraetId, int16_t level);
    void SetPreisEinstItems(const QString& s_Waehrung, const QString& s_WaehrungFaktor);
    void SetRabattFaktor(const QString& s_RabattFaktor);
    void SetSteuerItems(const QString& s_Steuer, const QString& s_SteuerFaktor);
    /// The line's window; nullptr for another id or a line never opened.
    SelectionWindow* getView(int16_t i_ViewId) const;
    /// Puts the line's window in place (the window factories; tests); another id is ignored.
    void setView(int16_t i_ViewId, std::unique_ptr<SelectionWindow> window);
    ProjectControl* getProjectControler() const { return m_projectControler.get(); }
    void setProjectControler(std::unique_ptr<ProjectControl> projectControler);
    /// The line's window drops its shown result ("Neue Werte"); another id does nothing.
    void neueWerte(int16_t i_ActViewId);
    void setNewUnitText(int16_t UnitSystemID, int16_t i_ActViewId);
    /// Has the brine, pump-circulation or dry-cooler window re-rate its chosen row.
    void Xcalc(int16_t newCircuitCount, int16_t i_ViewId);
    void closeProjectManagement();
    /// The project window converts the loaded project's prices from `oldFactor` to the current one.
    void StartProjektPreisUmstellung(double oldFactor);

private:
    /// The settings object, created at first use also from const members.
    Cls_Envirement& envirement() const;

    mutable std::unique_ptr<Cls_Envirement> m_envirement;
    const StringTable* m_stringTable = nullptr;
    std::unique_ptr<Cls_Meldungen> m_meldungen;
    std::unique_ptr<Cls_UserDataFilter> m_userData;
    std::array<std::unique_ptr<SelectionWindow>, 5> m_views;
    std::unique_ptr<ProjectControl> m_projectControler;
};
