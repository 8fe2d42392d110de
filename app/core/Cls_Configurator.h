#pragma once
// Cls_Configurator: between the controller and the two layers below it, the database facade
// and the rating engine. A search is one step here: the line's product query, the rating of
// every candidate row, and the conversion into the user's unit system.

#include "core/SearchRequest.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

class BrineDataCalculator;
class Cls_Controler;
class Cls_Envirement;
class Cls_Persistent;
class Cls_ResultSet;
class Cls_SET_Gruppe;
class Cls_UserDataFilter;
class QWidget;
class RatingEngine;
class RecordSet;

class Cls_Configurator {
public:
    /// Text id of the message shown when the version table names no system or year.
    static constexpr int16_t I_MsgSystemNichtGefunden = 2054;
    /// Version-table rows read here.
    static constexpr int I_VersionSystemName = 29999;
    static constexpr int I_VersionSystemJahr = 39999;
    static constexpr int I_VersionDownload = 19999;

    /// Creates the facade and the rating engine (through the component registry; none when no
    /// engine is registered). The databases are opened by open().
    Cls_Configurator();
    ~Cls_Configurator();
    Cls_Configurator(const Cls_Configurator&) = delete;
    Cls_Configurator& operator=(const Cls_Configurator&) = delete;

    /// The controller; set by the controller right after creation.
    Cls_Controler* AppControler = nullptr;
    std::unique_ptr<Cls_Persistent> AppPersistent;
    std::unique_ptr<RatingEngine> AppCalculator;
    /// Created at the first brine additional-data computation, then kept.
    std::unique_ptr<BrineDataCalculator> calcBrineData;

    /// Opens both databases; false with lastError() when one cannot be opened.
    bool open();
    QString lastError() const;

    // Searches ---------------------------------------------------------------------------
    /// Query, rating and unit conversion for the request's line. Throws what the query or the
    /// rating throws (SqlError, RecordSetError, std::runtime_error when the line has no query).
    std::shared_ptr<Cls_ResultSet> search(const SearchRequest& request);
    /// Rates an existing set again (calculation id 0): no query, no conversion.
    void rateAgain(int16_t deviceType, Cls_ResultSet& set);
    void GetDataDllLks(Cls_ResultSet& SetLks);
    void GetDataDllplk(Cls_ResultSet& SetPLK);
    void GetDataDllsrk(Cls_ResultSet& SetSrK);

    // Start-up, options, download --------------------------------------------------------------
    /// System name and year from the version table into g_SystemName and g_SystemJahr and the
    /// application's title; message 2054 when one is missing (nothing is then stored).
    void setApplicationTitle();
    void calcZusatzDatenSole(QWidget& DlgZu_ZusatzDatenSole1, const Cls_UserDataFilter& Udata);
    /// BEZ of version row 19999; empty when there is none.
    QString getDownloadPath();
    /// Closes both connections.
    void finalize();

    // Forwarded to the facade ----------------------------------------------------------------
    void GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                              int16_t i_ViewActId, QStringList& sa_TypGeraeteId);
    void GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId, const QString& s_LammId,
                                   const QVariant& v_AnzVent, bool b_elAbtau, int16_t i_GeraeteId,
                                   int16_t destID);
    void GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe);
    void GetDataReportHead(Cls_Envirement& Envirement);
    void GetDataDlg(Cls_Envirement& Envirement);
    bool SetDataReportHead(Cls_Envirement& Envirement);

    // Calculation modes of the windows (the controller's) ---------------------------------------
    int16_t GetCalcModLks() const;
    int16_t GetCalcModPLK() const;
    int16_t GetCalcModAlv() const;
    int16_t GetCalcModSrk() const;

private:
    /// BEZ of a version-table row; empty when there is none.
    QString versionText(int id) const;
};
