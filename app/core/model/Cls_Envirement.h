#pragma once
// The settings of the running program: the report head, price settings, user folders, stored
// dialog values, the connection and unit tables, the unit system, the product database's
// version; the page layouts of the documents; the check of typed numbers.

#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/NumberFormat.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

class Cls_Controler;
class QLineEdit;
class UnitTable;

class Cls_Envirement {
public:
    Cls_Envirement();

    Cls_Controler* AppControler = nullptr;
    /// Constants, created on first use.
    Cls_Definitions& env();

    // Report head -------------------------------------------------------------------------
    QString WertAn;
    QString WertZuHaenden;
    QString WertFaxAn;
    QString WertAngebotsNr;
    QString WertVon;
    QString WertTel;
    QString WertFaxVon;
    QString WertReferenz;
    QString WertKuehlstelle;
    QString WertPreisstellung;
    QString WertKonditionen;
    QString WertLieferzeit;
    QString WertAngebotsgueltigkeit;
    QString WertBemerkung;
    QString WertKopfzeileLinksOben;
    QString WertKopfzeileLinksUnten;
    QString WertFusszeileLinksUnten;
    QString WertLogoPfad;
    /// Numeric text; "1" when documents carry the logo.
    QString WertCheckLogo;
    int16_t WertSprachID = 0;
    /// Below 20 customer, 20 and more internal, 25 asks for a login, 30 and more shows the rating trace.
    int16_t WertDestID = 0;
    /// Role derived from the destination id when the report head is read.
    int16_t WertBenutzerArt = 0;
    /// Salted hash of the login password (never the password itself).
    QString WertPasswort;
    QString WertBenutzer;

    // User folders, beside the project database ----------------------------------------------
    QString UserPathDownload;
    QString UserPathReport;
    QString UserPathProject;
    QString UserPathResult;

    QString projectName;
    QString projectCustomer;

    /// Stored dialog values of the project database.
    RecordSet rstDialogValues;
    /// Pipe connections of the dry coolers: ANS, ANS_CU_NIPPEL, ANS_CU_NIPPEL_EINHEIT, ANS_V4A,
    /// ANS_V4A_EINHEIT.
    RecordSet rstAnschlussValues;

    // Price settings ------------------------------------------------------------------------
    double OldProkoWahrungsfaktor() const { return m_oldProkoWahrungsfaktor; }
    void setOldProkoWahrungsfaktor(double Wert) { m_oldProkoWahrungsfaktor = Wert; }
    QString Waehrung() const { return m_waehrung; }
    void setWaehrung(const QString& Wert) { m_waehrung = Wert; }
    QString WaehrungFaktor() const { return m_waehrungFaktor; }
    void setWaehrungFaktor(const QString& Wert) { m_waehrungFaktor = Wert; }
    int16_t AndereWaerung() const { return m_andereWaerung; }
    void setAndereWaerung(int16_t Wert) { m_andereWaerung = Wert; }
    QString Steuer() const { return m_steuer; }
    void setSteuer(const QString& Wert) { m_steuer = Wert; }
    QString SteuerFaktor() const { return m_steuerFaktor; }
    void setSteuerFaktor(const QString& Wert) { m_steuerFaktor = Wert; }
    /// Multiplier of gross prices (1 - discount / 100); read while empty it becomes "1".
    QString RabattFaktor();
    void setRabattFaktor(const QString& Wert) { m_rabattFaktor = Wert; }

    /// The exchange factor as a number, read by the locale's rules; none when it is not a number.
    std::optional<double> getWaehrungAsDouble() const;
    /// True when the chosen currency is exactly "Euro" and the price page chose a currency of its own.
    bool AndereWaerungIstEuro() const;
    /// Price multiplier of every product and accessory query: exchange factor x discount factor.
    /// A number, so that it reaches the queries as a bound value; none when a factor is not set
    /// or not a number.
    std::optional<double> PreisFaktorAll();

    // Roles ---------------------------------------------------------------------------------
    /// Answers the customer role whatever the report head holds.
    int16_t GetRollId() const { return Cls_Definitions::I_RollKunde; }
    /// Has the controller re-read the report-head values into this object.
    void GetDataDlg();

    // Unit system and unit table --------------------------------------------------------------
    /// Takes the unit table's rows and indexes them by (system, unit); rows added to the set
    /// afterwards are not seen.
    void setRstUnitData(const RecordSet& rst);
    const RecordSet& getRstUnitData() const { return m_unitData; }
    /// The unit rows indexed for the conversions (never null).
    std::shared_ptr<const UnitTable> getUnitTable() const { return m_unitTable; }
    /// Unit system: 1 SI, 2 US; 0 until the unit chooser has set it.
    void setUnitsystemID(int16_t id) { m_unitSystemId = id; }
    int16_t getUnitSystemID() const { return m_unitSystemId; }

    /// The decimal and thousands separators of typed numbers: the controller's, else the
    /// system locale's.
    frimo::Separators separators() const;

    /// The maker's sales telephone number that message 3333 names: the setting "Verkauf/Telefon"
    /// of "frimo.conf" in the config folder, read at first use; empty when not set.
    QString getVerkaufTelefon() const;
    void setVerkaufTelefon(const QString& number) { m_verkaufTelefon = number; }

    /// The company texts the document layout's "Standard" offers: header line 1 (the maker's
    /// name word), header line 2 (trade and legal form), footer (the full company name). The
    /// settings "Firma/Kopfzeile1", "Firma/Kopfzeile2" and "Firma/Fusszeile" of "frimo.conf"
    /// replace the built-in texts.
    QStringList standardCompanyTexts() const;
    /// True when documents show the logo: WertCheckLogo reads as the number 1. Anything else
    /// (" ", "0", a word) means no logo.
    bool LogoAnzeigen() const;

    // Version and download --------------------------------------------------------------------
    /// Stores the bez column (column 1) of the first row; false when the set has no row.
    bool setVersion(RecordSet& rst);
    QString getVersion() const { return m_version; }
    bool setDownloadFilename(RecordSet& rst);
    QString getDownloadFilename() const { return m_downloadFilename; }

    // Pipe connections ------------------------------------------------------------------------
    /// Condensers: the value alone for a count up to 1, else "<count>x<value rounded>".
    QString getAnschlussAlv(float val, int16_t anz) const;
    /// Dry coolers: the connection text of the table row whose ANS equals `val`; for a count
    /// other than 1 preceded by "<count>x". `unit` receives the row's unit text when a row matches.
    QString getAnschlussSrk(float val, int16_t anz, QString* unit = nullptr) const;

    // Page layouts (twips; orientation 1 portrait, 2 landscape) ------------------------------------
    // Throw std::out_of_range for a device or sheet type outside the tables.
    QVariant GetOrientation(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageMarginL(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageMarginR(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageMarginT(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageMarginB(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageWidth(int16_t DruckblattId, int16_t i_GeraeteId) const;
    QVariant GetPageHeight(int16_t DruckblattId, int16_t i_GeraeteId) const;

    // Typed numbers ---------------------------------------------------------------------------
    /// Checks a typed number against the locale's separators; writes the trimmed value back;
    /// on a fault shows one message box listing every fault and answers false.
    bool CheckUserValueNumeric(QString& s_value);
    /// The same for a text box, whose text is read and written back.
    bool CheckUserValueNumeric(QLineEdit* s_value);
    /// A typed number as plain number text ("1234.5"): thousands separators dropped, the
    /// decimal separator made ".". Numbers never go into SQL as locale text.
    QString dbDblAusString(const QString& Wert) const;
    /// The text with its first "," made ".".
    static QString StrKommaInStrPunkt(const QString& Wert);

private:
    enum LayoutValue { Orientation, MarginL, MarginR, MarginT, MarginB, Width, Height, LayoutValueCount };
    int16_t pageLayout(LayoutValue value, int16_t sheetType, int16_t deviceType) const;
    void fillPageLayouts();

    std::unique_ptr<Cls_Definitions> m_env;
    double m_oldProkoWahrungsfaktor = -1;
    QString m_waehrung;
    QString m_waehrungFaktor;
    int16_t m_andereWaerung = 0;
    QString m_steuer;
    QString m_steuerFaktor;
    QString m_rabattFaktor;
    RecordSet m_unitData;
    std::shared_ptr<const UnitTable> m_unitTable;
    mutable std::optional<QString> m_verkaufTelefon;
    int16_t m_unitSystemId = 0;
    QString m_version;
    QString m_downloadFilename;

    static constexpr int kDevices = Cls_Definitions::I_NGeraete + 1;
    static constexpr int kSheets = Cls_Definitions::I_NDruckBlatt + 1;
    int16_t m_deviceLayout[LayoutValueCount][kDevices][kSheets] = {};
    int16_t m_viewLayout[LayoutValueCount][kDevices] = {};
    int16_t m_projectLayout[LayoutValueCount] = {};
    int16_t m_articleListLayout[LayoutValueCount] = {};
};
