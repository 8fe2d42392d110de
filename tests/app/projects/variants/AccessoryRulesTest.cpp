// The rules by which condenser and dry-cooler accessories fit a unit: the supply a fan table
// text names, speed controllers against the unit's fans, receivers against its circuits.

#include "selection/Cls_BusinessRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using R = Cls_BusinessRules;

TEST(AccessoryRules, SupplyOfAFanTableText) {
    struct Case {
        const char* text;
        std::optional<R::Versorgung> supply;
    } const cases[] = {
        {"400 V 3~ 50 Hz", R::Versorgung{400, 3}},
        {"230 V 1~ 50 Hz", R::Versorgung{230, 1}},
        {"400V 3~", R::Versorgung{400, 3}},
        // Without a phase mark the mains decide; a frequency is no phase.
        {"230 V 50/60 Hz", R::Versorgung{230, 1}},
        {"400 V", R::Versorgung{400, 3}},
        // The phase mark belongs after the voltage.
        {"3~ 230 V", R::Versorgung{230, 1}},
        {"", std::nullopt},
        {"EC", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<R::Versorgung> got = R::versorgung(QString::fromLatin1(c.text));
        ASSERT_EQ(got.has_value(), c.supply.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->volt, c.supply->volt) << c.text;
        EXPECT_EQ(got->phasen, c.supply->phasen) << c.text;
    }
}

TEST(AccessoryRules, ASpeedControllerFitsTheFansItFeedsAndCarries) {
    const R::Motoren threePhase{3, {400, 3}, 1.5, false};
    const R::Motoren eightLarge{8, {400, 3}, 4.8, false};
    struct Case {
        const char* what;
        double volt;
        double amps;
        R::Motoren fans;
        bool fits;
    } const cases[] = {
        {"230 V controller for 400 V 3~ fans", 230, 6, threePhase, false},
        {"400 V 12 A for 3 x 1.5 A", 400, 12, threePhase, true},
        {"just enough current", 400, 4.5, threePhase, true},
        {"too little current", 400, 4.4, threePhase, false},
        {"8 x 4.8 A need 38.4 A", 400, 25, eightLarge, false},
        {"the 40 A controller carries them", 400, 40, eightLarge, true},
        {"single-phase fans, single-phase controller", 230, 6, {2, {230, 1}, 1.2, false}, true},
        // A unit whose fan count the table leaves at 0 still has at least one fan to carry.
        {"no fan count: one fan of 1.5 A", 400, 1.2, {0, {400, 3}, 1.5, false}, false},
        {"no fan count, enough for one fan", 400, 1.5, {0, {400, 3}, 1.5, false}, true},
        {"single-phase fans on a 400 V controller", 400, 12, {2, {230, 1}, 1.2, false}, false},
        // EC fans set their speed themselves from a signal.
        {"EC fans", 400, 40, {3, {400, 3}, 1.5, true}, false},
    };
    for (const Case& c : cases) {
        R::Drehzahlregler regler;
        regler.versorgung = R::reglerVersorgung(c.volt);
        regler.strom = c.amps;
        EXPECT_EQ(R::reglerPasst(regler, c.fans), c.fits) << c.what;
    }
}

TEST(AccessoryRules, EveryCircuitGetsAReceiverOfItsOwn) {
    EXPECT_EQ(R::sammlerAnzahl(0), 1);
    EXPECT_EQ(R::sammlerAnzahl(1), 1);
    EXPECT_EQ(R::sammlerAnzahl(2), 2);
    EXPECT_EQ(R::sammlerAnzahl(4), 4);
    EXPECT_TRUE(R::istEcBetrieb(QStringLiteral(" ec ")));
    EXPECT_FALSE(R::istEcBetrieb(QStringLiteral("AC")));
    EXPECT_FALSE(R::istEcBetrieb(QString()));
}

} // namespace
