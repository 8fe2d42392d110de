/*
 * Decides from plain values whether a changed option calls for a new rating, and finds the user's
 * unit again in the new result. brauchtNeuauswahl compares the slots and leaves the weight of each
 * difference to istAenderungRelevant, which consults the id lists. zeileFuerAuswahl then narrows
 * the rows by unit and by speed. The remaining functions work on designations and texts; none
 * keeps state between calls.
 */
#include "selection/variants/Reselection.h"

#include "core/db/RecordSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace reselection {

namespace {

// The ids whose choice changes the rating: corrosion protection and fan variants.
constexpr int16_t kKorrosionRelevant[] = {175, 290, 300};
constexpr int16_t kVentilatorRelevant[] = {10, 20,  30,  40,  50,  55,  57,  58,  60,  70, 80,
                                           90, 100, 110, 120, 130, 140, 141, 150, 160, 170};

// Searched linearly, so the order of the ids carries no meaning.
constexpr int16_t kLvVentilatorRelevant[] = {10010, 10020, 10030, 10145, 10147, 10050, 10060, 10070,
                                             10080, 10085, 10090, 10100, 10110, 10120, 10130, 10140};

bool enthalten(std::span<const int16_t> ids, int16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::span<const int16_t> relevanteIds(int slot) {
    if (slot == Korrosion) return kKorrosionRelevant;
    if (slot == Ventilator) return kVentilatorRelevant;
    return {};
}

bool istInListe(int16_t id, int slot) {
    return enthalten(relevanteIds(slot), id);
}

bool isCombo(int slot) {
    return slot == Korrosion || slot == Ventilator;
}

} // namespace

// Does not test whether the value changed: a check slot gives true even for equal values, so the
// caller compares first, as brauchtNeuauswahl does. For a combo slot either side counts: fan 10 to
// an unlisted id matters, one unlisted id to another does not.
bool istAenderungRelevant(int slot, int16_t previous, int16_t now) {
    if (slot < 0 || slot >= kSlots) return false;
    if (!isCombo(slot)) return true;
    return istInListe(previous, slot) || istInListe(now, slot);
}

bool istLvVentilatorRelevant(int16_t previous, int16_t now) {
    return enthalten(kLvVentilatorRelevant, previous) || enthalten(kLvVentilatorRelevant, now);
}

bool brauchtNeuauswahl(const Values& previous, const Values& now) {
    bool needed = false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (previous[std::size_t(slot)] != now[std::size_t(slot)] &&
            istAenderungRelevant(slot, previous[std::size_t(slot)], now[std::size_t(slot)]))
            needed = true;
    return needed;
}

// Any other defrost id comes back unchanged with entferneE false. That false does not ask for an
// "E"; compare the id before changing the designation.
Abtauwechsel wechsleAbtauungsart(int16_t abtauung) {
    if (abtauung == kLuftAbtauung) return {kElektroAbtauung, false};
    if (abtauung == kElektroAbtauung) return {kLuftAbtauung, true};
    return {abtauung, false};
}

// Works by position only: "ABC12" becomes "ABCE12" and back again. The dropped character is not
// checked to be an "E".
std::optional<QString> andereBezeichnung(const QString& bezeichnung, bool entferneE) {
    if (entferneE) {
        if (bezeichnung.size() < 4) return std::nullopt;
        return bezeichnung.left(3) + bezeichnung.mid(4);
    }
    if (bezeichnung.size() < 3) return std::nullopt;
    return bezeichnung.left(3) + QLatin1Char('E') + bezeichnung.mid(3);
}

bool brauchtKondensatorFrage(const QString& typ, bool kondensatorGewaehlt) {
    return !kondensatorGewaehlt && typ.startsWith(QLatin1String("JZ")) &&
           typ.indexOf(QLatin1Char('S'), 1) > 0;
}

int zeileFuerAuswahl(const RecordSet& rows, const QVariant& drehzahl, const QVariant& x, const char* xField) {
    const std::vector<int>& walk = rows.visibleRows();
    if (walk.empty()) return -1;
    // Text is compared as text, everything else as a number. A Null in the new row never matches a
    // known old value.
    const auto matches = [&rows](int row, const char* field, const QVariant& old) {
        const int index = rows.fieldIndex(QLatin1String(field));
        if (index < 0 || old.isNull()) return true;
        const QVariant v = rows.rowValue(row, index);
        if (v.isNull()) return false;
        if (old.typeId() == QMetaType::QString) return v.toString() == old.toString();
        return v.toDouble() == old.toDouble();
    };
    std::vector<int> unit;
    for (int row : walk)
        if (matches(row, xField, x)) unit.push_back(row);
    if (unit.empty()) unit = walk;
    for (int row : unit)
        if (matches(row, "drehzahl", drehzahl)) return row;
    // Another fan: the speed nearest the old one keeps a two-speed unit on its step.
    const int speed = rows.fieldIndex(QStringLiteral("drehzahl"));
    // Reached when no row has the old speed; an old value that is no number leaves the first row
    // of the unit.
    bool known = false;
    const double old = drehzahl.toDouble(&known);
    int best = unit.front();
    if (speed < 0 || !known) return best;
    double distance = std::numeric_limits<double>::infinity();
    for (int row : unit) {
        const QVariant v = rows.rowValue(row, speed);
        if (v.isNull()) continue;
        // The strict comparison keeps the earlier row on a tie: for an old speed of 1000, rows
        // with 900 and 1100 give 900.
        if (const double d = std::abs(v.toDouble() - old); d < distance) {
            distance = d;
            best = row;
        }
    }
    return best;
}

// "abx t12" turns the argument into "ABX T12" and returns "T12".
QString getArtikelnrKern(QString& sArtikelnr) {
    sArtikelnr = sArtikelnr.toUpper();
    const int p = int(sArtikelnr.indexOf(QLatin1String("X ")));
    return p < 0 ? sArtikelnr.trimmed() : sArtikelnr.mid(p + 2);
}

bool isZubehorImLager(QString& sArtikelnr, const QString& sKZeichen) {
    const QString core = getArtikelnrKern(sArtikelnr);
    return sKZeichen.toUpper().trimmed() == QLatin1String("L") &&
           (core.startsWith(QLatin1Char('T')) || core.startsWith(QLatin1String("000")));
}

int sonstigesFelder(const QString& beschreibung, const QString& mitte, const QString& preis) {
    return int(!beschreibung.isEmpty()) + int(!mitte.isEmpty()) + int(!preis.isEmpty());
}

// Marking twice adds nothing, since " * " is recognised by its first two characters; "*abc"
// without a blank still gets the mark.
QString markiereSonstiges(const QString& beschreibung) {
    if (beschreibung.left(2).trimmed() == QLatin1String("*")) return beschreibung;
    return QStringLiteral(" * ") + beschreibung;
}

} // namespace reselection
