#pragma once
// The controller every window, panel and class reaches: language texts, message boxes, the
// locale's separators and the settings object.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

class Cls_Envirement;
class Cls_Persistent;
class Cls_SET_Gruppe;
class RecordSet;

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

    /// The text of a German text id in the current language.
    QString LoadString(int16_t id) const;

    /// The program's message box: caption is the application title, or the application
    /// title, " - " and `title`. Answers the code of the button pressed.
    int32_t ShowMsgbox(const QString& message, int32_t style = 0, const QString& title = {}) const;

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

private:
    std::unique_ptr<Cls_Envirement> m_envirement;
};
