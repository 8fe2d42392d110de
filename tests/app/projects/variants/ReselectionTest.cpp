// The rules behind the dialog's actions: which option changes have the unit rated again, the
// unit's other defrost kind, the row that stands for the user's unit in a new result, the stock
// rule of an accessory line and the free other line.

#include "selection/variants/Reselection.h"
#include "core/db/RecordSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using namespace reselection;

TEST(Reselection, WhichChangesAreRatedAgain) {
    struct Case {
        int slot;
        int16_t previous, now;
        bool relevant;
    } const cases[] = {
        {Ventilator, 45, 65, false}, // both outside the fan list
        {Ventilator, 45, 100, true},  {Ventilator, 100, 1, true},
        {Ventilator, 141, 142, true}, {Korrosion, 0, 175, true},
        {Korrosion, 0, 180, false},   {Korrosion, 300, 0, true},
        {VuskEn, 0, 390, true},       {Ansaughaube, 410, 0, true},
        {Ventaxil, 0, 530, true},     {7, 0, 1, false}, // no such slot
    };
    for (const Case& c : cases)
        EXPECT_EQ(istAenderungRelevant(c.slot, c.previous, c.now), c.relevant)
            << "slot " << c.slot << ": " << c.previous << " -> " << c.now;

    const Values base = {0, 45, 390, 0, 0};
    EXPECT_FALSE(brauchtNeuauswahl(base, base));
    EXPECT_FALSE(brauchtNeuauswahl(base, {180, 65, 390, 0, 0}));
    EXPECT_TRUE(brauchtNeuauswahl(base, {180, 65, 390, 0, 530}));
    EXPECT_TRUE(brauchtNeuauswahl(base, {0, 45, 0, 0, 0}));
}

TEST(Reselection, EveryIdOfTheRelevanceListsRatesAgainAndItsNeighboursDoNot) {
    // The lists as the dialog's re-selection options define them; each entry counts as the
    // previous and as the new value, an id one above it (outside the list) counts for nothing.
    const struct {
        int slot;
        std::vector<int16_t> ids;
    } lists[] = {
        {Korrosion, {175, 290, 300}},
        {Ventilator,
         {10, 20, 30, 40, 50, 55, 57, 58, 60, 70, 80, 90, 100, 110, 120, 130, 140, 141, 150, 160, 170}},
    };
    for (const auto& list : lists) {
        const auto inList = [&list](int16_t id) {
            return std::find(list.ids.begin(), list.ids.end(), id) != list.ids.end();
        };
        for (const int16_t id : list.ids) {
            EXPECT_TRUE(istAenderungRelevant(list.slot, 0, id)) << "slot " << list.slot << ": 0 -> " << id;
            EXPECT_TRUE(istAenderungRelevant(list.slot, id, 0))
                << "slot " << list.slot << ": " << id << " -> 0";
            const int16_t above = int16_t(id + 1);
            if (!inList(above)) {
                EXPECT_FALSE(istAenderungRelevant(list.slot, above, 1))
                    << "slot " << list.slot << ": " << above;
            }
        }
    }
    // The fan list of the brine and dry-cooler dialogs, in its own order.
    const int16_t lvFans[] = {10010, 10020, 10030, 10145, 10147, 10050, 10060, 10070,
                              10080, 10085, 10090, 10100, 10110, 10120, 10130, 10140};
    for (const int16_t id : lvFans) {
        EXPECT_TRUE(istLvVentilatorRelevant(1, id)) << "1 -> " << id;
        EXPECT_TRUE(istLvVentilatorRelevant(id, 1)) << id << " -> 1";
        if (std::find(std::begin(lvFans), std::end(lvFans), int16_t(id + 1)) == std::end(lvFans)) {
            EXPECT_FALSE(istLvVentilatorRelevant(int16_t(id + 1), 1)) << id + 1;
        }
    }
    // The fan ids of the air coolers mean nothing on the brine and dry-cooler lines.
    EXPECT_FALSE(istLvVentilatorRelevant(10, 170));
}

TEST(Reselection, ElectricDefrostSwitch) {
    EXPECT_EQ(wechsleAbtauungsart(2).abtauung, 590);
    EXPECT_FALSE(wechsleAbtauungsart(2).entferneE);
    EXPECT_EQ(wechsleAbtauungsart(590).abtauung, 2);
    EXPECT_TRUE(wechsleAbtauungsart(590).entferneE);
    // Another kind stays and the E is added.
    EXPECT_EQ(wechsleAbtauungsart(7).abtauung, 7);
    EXPECT_FALSE(wechsleAbtauungsart(7).entferneE);

    EXPECT_EQ(andereBezeichnung("QXA 101", false).value_or("-"), "QXAE 101");
    EXPECT_EQ(andereBezeichnung("QXAE 101", true).value_or("-"), "QXA 101");
    EXPECT_EQ(andereBezeichnung("QXA", false).value_or("-"), "QXAE");
    EXPECT_FALSE(andereBezeichnung("QXA", true).has_value());
    EXPECT_FALSE(andereBezeichnung("QX", false).has_value());
}

TEST(Reselection, CapacitorQuestion) {
    EXPECT_TRUE(brauchtKondensatorFrage("JZ 2-S1A", false));
    EXPECT_FALSE(brauchtKondensatorFrage("JZ 2-S1A", true));
    EXPECT_FALSE(brauchtKondensatorFrage("JZ 2-01A", false));
    EXPECT_FALSE(brauchtKondensatorFrage("QZS 2-01", false)); // not a JZ unit
    EXPECT_FALSE(brauchtKondensatorFrage("JZ 2-s1A", false)); // the mode letter is a capital
}

RecordSet rows(std::initializer_list<std::array<double, 3>> values) {
    RecordSet r;
    r.appendField("Drehzahl", RecordSet::FieldType::Double);
    r.appendField("x", RecordSet::FieldType::Double);
    r.appendField("preis", RecordSet::FieldType::Double);
    for (const auto& v : values) {
        r.addNew();
        r.setValue("Drehzahl", v[0]);
        r.setValue("x", v[1]);
        r.setValue("preis", v[2]);
        r.update();
    }
    r.setSort("preis asc");
    return r;
}

TEST(Reselection, TheUsersRowInTheNewResult) {
    // Both fan speeds share circuit count and price: the speed decides.
    const RecordSet both = rows({{1400, 4, 100}, {900, 4, 100}});
    EXPECT_EQ(zeileFuerAuswahl(both, 900, 4), 1);
    EXPECT_EQ(zeileFuerAuswahl(both, 1400, 4), 0);
    // The rating gave the unit another circuit count: the row of the same speed stays chosen.
    EXPECT_EQ(zeileFuerAuswahl(rows({{1400, 6, 100}, {900, 6, 120}}), 900, 4), 1);
    // Nothing matches: the nearest speed, never a row past the end; without a speed the first
    // row in the set's order.
    EXPECT_EQ(zeileFuerAuswahl(rows({{1400, 6, 130}, {700, 6, 120}}), 900, 4), 1);
    EXPECT_EQ(zeileFuerAuswahl(rows({{700, 6, 130}, {1400, 6, 120}}), 1200, 4), 1);
    EXPECT_EQ(zeileFuerAuswahl(rows({{700, 6, 130}, {1400, 6, 120}}), QVariant(), 4), 1);
    // Two speeds equally near: the first in the set's order (the cheaper), whichever is stored first.
    EXPECT_EQ(zeileFuerAuswahl(rows({{800, 6, 120}, {1000, 6, 130}}), 900, 4), 0);
    EXPECT_EQ(zeileFuerAuswahl(rows({{1000, 6, 130}, {800, 6, 120}}), 900, 4), 1);
    // Another fan turns at another speed: the unit keeps its circuit count (a cheaper count of
    // the same unit is another unit), and a two-speed unit keeps its step.
    EXPECT_EQ(zeileFuerAuswahl(rows({{1400, 2, 3760}, {1400, 4, 3780}}), 1380, 4), 1);
    EXPECT_EQ(zeileFuerAuswahl(rows({{1450, 4, 100}, {950, 4, 110}, {950, 8, 90}}), 900, 4), 1);
    EXPECT_EQ(zeileFuerAuswahl(rows({{1450, 4, 100}, {950, 4, 110}, {950, 8, 90}}), 1350, 4), 0);
    // A line without circuit counts, an old row without a speed.
    EXPECT_EQ(zeileFuerAuswahl(both, 900, QVariant()), 1);
    EXPECT_EQ(zeileFuerAuswahl(both, QVariant(), QVariant()), 0);
    EXPECT_EQ(zeileFuerAuswahl(rows({}), 900, 4), -1);
}

TEST(Reselection, StockRuleOfAnAccessoryLine) {
    struct Case {
        const char* artikelnr;
        const char* mark;
        bool lager;
        const char* capitals;
    } const cases[] = {
        {"1 x T1234", "L", true, "1 X T1234"},
        {"000123", " l ", true, "000123"},
        {"T1234", "K", false, "T1234"},
        {"1 X  T1234", "L", false, "1 X  T1234"}, // the core begins with a blank
        {"1 X ", "L", false, "1 X "},             // empty core
        {"T1234", "", false, "T1234"},
        {"  t99 ", "L", true, "  T99 "},
    };
    for (const Case& c : cases) {
        QString artikelnr = QString::fromUtf8(c.artikelnr);
        EXPECT_EQ(isZubehorImLager(artikelnr, QString::fromUtf8(c.mark)), c.lager)
            << c.artikelnr << " / " << c.mark;
        EXPECT_EQ(artikelnr, QString::fromUtf8(c.capitals));
    }
}

TEST(Reselection, FreeOtherLine) {
    EXPECT_EQ(sonstigesFelder("", "", ""), 0);
    EXPECT_EQ(sonstigesFelder("Montage", "12", "100"), 3);
    EXPECT_EQ(sonstigesFelder("Montage", "", "100"), 2);
    EXPECT_EQ(sonstigesFelder(" ", "", ""), 1); // blanks count as text

    EXPECT_EQ(markiereSonstiges("Montage"), " * Montage");
    EXPECT_EQ(markiereSonstiges(" * Montage"), " * Montage"); // once only
    EXPECT_EQ(markiereSonstiges("* Montage"), "* Montage");
    EXPECT_EQ(markiereSonstiges("*"), "*");
    EXPECT_EQ(markiereSonstiges("*Montage"), " * *Montage");
}

} // namespace
