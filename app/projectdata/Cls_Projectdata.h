#pragma once
// The open project in memory: its head values and the positions table (34 fields in a fixed
// order: the project grid's column index is the field index).

#include "core/db/RecordSet.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <optional>

class Cls_Controler;
class Cls_ProjectDataZubehor;

class Cls_Projectdata {
public:
    /// `controller` gives the texts, the locale and the price settings; without one the
    /// program's controller serves.
    explicit Cls_Projectdata(Cls_Controler* controller = nullptr);
    // A copy would share the positions (record sets share their rows); nobody needs one.
    Cls_Projectdata(const Cls_Projectdata&) = delete;
    Cls_Projectdata& operator=(const Cls_Projectdata&) = delete;

    /// The positions table.
    RecordSet Items;
    QString projectName;
    /// Id of the project row in the project database; 0 until set.
    int32_t projectID = 0;
    QString customer;
    /// Offer number.
    QString angnummer;
    /// Text lines the tallest position needs (the grid sizes its rows by it).
    int16_t Maxlines = 1;
    /// The change stamp of each stored position (by number) as this copy of the program last
    /// read or wrote it; a position it never stored has none. A save changes or deletes only
    /// rows that still carry it.
    std::map<int32_t, qint64> storedStamps;
    /// The project row's name, customer and offer number as this copy loaded them; empty for a
    /// project this copy registered itself. A save goes only into the row that still holds them:
    /// a copy of an earlier build may give a deleted project's id to a new one.
    QVariantList loadedHead;

    /// Appends one position and leaves it current. Money and discount are number texts of
    /// the locale; `VarianteSumme` is the accessory lines' cost at this quantity in the display
    /// currency. `bProkoNull` comes back true when the unit's variant lacks the cost figure of
    /// the quantity. Throws ProjectDataError, with no row added, for a text that is not a number.
    void addItem(int32_t Pos, const QString& kuehl, const QString& typ, const QString& varian, double brutto,
                 int32_t anz, const QString& rab, int16_t state, const QString& APreise,
                 const QString& GPreis, const QString& sProko_LG1, const QString& sProko_LG2,
                 const QString& sProko_LG3, const QString& sProko_LG5, const QString& sProKo_LAGER,
                 bool bLager, double VarianteSumme, bool bManuell, bool& bProkoNull, bool bhat_VAR_Proko,
                 bool bhat_VAR_Proko1, bool bhat_VAR_Proko2, bool bhat_VAR_Proko3, bool bhat_VAR_Proko5);

    /// The current position's unit: its catalogue article number (a placeholder counts as none)
    /// and product line (device type 0 to 4; anything else is none). A position typed by hand
    /// has neither.
    void setGeraet(const QString& artikelNr, int linie);
    /// The current position's operating point: capacity in kW and fan speed in min-1, each
    /// when known (a positive number); its text in the current units and language.
    void setBetriebspunkt(std::optional<double> leistung, std::optional<double> drehzahl);
    /// Writes every position's product line and operating point again from their stored values,
    /// in the units and language chosen now: both may have changed since the project was loaded.
    void refreshIdentityTexts();
    /// Writes every position's variant lines again in the language chosen now: "base unit" and
    /// the catalogue's lines in it, the lines typed by hand as typed (`lines` holds them all).
    void refreshLineTexts(Cls_ProjectDataZubehor& lines);

    void setWaehrungsFaktor(double wFaktor) { m_waehrungsFaktor = wFaktor; }
    double getWaehrungsFaktor() const { return m_waehrungsFaktor; }

    /// The cost of the current position at `anz` pieces in the display currency: its unit cost
    /// by the quantity's tier, converted, plus `VarianteSumme` (the accessory lines' cost). A
    /// missing tier figure counts 0 and sets `missing`. What a new position and a quantity
    /// edit both use.
    double positionCost(int32_t anz, double VarianteSumme, bool* missing = nullptr) const;
    /// The same for the position in storage row `rowIndex` (a grid edit's row), wherever the
    /// cursor stands.
    double positionCostOfRow(int rowIndex, int32_t anz, double VarianteSumme, bool* missing = nullptr) const;

    Cls_Controler& controller() const { return *m_controller; }

private:
    Cls_Controler* m_controller;
    double m_waehrungsFaktor = 0;
};
