#pragma once
// The rules of the air-cooler dialog's actions that need no window: which option changes make
// the selection window rate the unit again, the unit's designation in the other defrost kind,
// the row of the new result that stands for the user's unit, the stock rule of an accessory
// line and the free other line.

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>

class RecordSet;

namespace reselection {

/// The five options that change how a unit is rated, in the order they are compared:
/// corrosion protection, fan, VUSK-EN, intake hood, Ventaxil.
inline constexpr int kSlots = 5;
enum Slot { Korrosion = 0, Ventilator = 1, VuskEn = 2, Ansaughaube = 3, Ventaxil = 4 };
using Values = std::array<int16_t, kSlots>;

/// Whether a change of slot `slot` from `previous` to `now` matters to the rating: a combo
/// slot when either id is one of its relevant ids, a check slot always.
bool istAenderungRelevant(int slot, int16_t previous, int16_t now);
/// The condenser and dry-cooler dialog's one option, the fan: whether a change from `previous`
/// to `now` matters (either id is one of the fan variants that rate differently).
bool istLvVentilatorRelevant(int16_t previous, int16_t now);
/// Whether any slot changed in a way that matters.
bool brauchtNeuauswahl(const Values& previous, const Values& now);

/// Defrost ids: air defrost and electric defrost.
inline constexpr int16_t kLuftAbtauung = 2;
inline constexpr int16_t kElektroAbtauung = 590;
/// "el. +/-": the new defrost id and whether the unit's "E" goes (true) or comes (false).
struct Abtauwechsel {
    int16_t abtauung;
    bool entferneE;
};
Abtauwechsel wechsleAbtauungsart(int16_t abtauung);
/// The designation in the other defrost kind: the fourth character dropped, or an "E" put in
/// fourth place. Nothing when the designation is too short for it.
std::optional<QString> andereBezeichnung(const QString& bezeichnung, bool entferneE);

/// The capacitor question: a JZ unit run in mode "S" without the capacitor accessory.
bool brauchtKondensatorFrage(const QString& typ, bool kondensatorGewaehlt);

/// The row of a new result that stands for the unit the user chose. Its circuit count (the
/// field `xField`) names the unit: the rows with the old count are its rows, all rows when
/// none has it (the rating may have given the unit another count). Among them the row with the
/// old fan speed, else the one whose speed is nearest (another fan turns at another speed),
/// else the first, all in the set's current sort. A field the set lacks, or an old value that
/// is Null, matches any row. The storage index of the row; -1 for an empty set. A row whose
/// circuit count the user re-rated is found by its circuit variant (`xField` "SK_Var")
/// instead, since its count is no catalogue count.
int zeileFuerAuswahl(const RecordSet& rows, const QVariant& drehzahl, const QVariant& x,
                     const char* xField = "x");

/// The article number's core: `sArtikelnr` in capitals (the argument changes), then what
/// follows its first "X ", or the whole number without outer blanks when it has none.
QString getArtikelnrKern(QString& sArtikelnr);
/// Stock rule of an accessory line: `sArtikelnr` comes back in capitals; true when the mark
/// is "L" and the article number's core (after "X ", else the trimmed number) begins with
/// "T" or "000".
bool isZubehorImLager(QString& sArtikelnr, const QString& sKZeichen);

/// The free other line: usable with none or all of its three fields filled (blanks count).
int sonstigesFelder(const QString& beschreibung, const QString& mitte, const QString& preis);
/// The description marked once as an entry of the user's own (" * " in front).
QString markiereSonstiges(const QString& beschreibung);

} // namespace reselection
