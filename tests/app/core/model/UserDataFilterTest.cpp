#include "core/Cls_Controler.h"
#include "core/model/Cls_Auswahlkrit.h"
#include "core/model/Cls_UserDataFilter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UserDataFilter, FreshRecord) {
    Cls_UserDataFilter filter;
    EXPECT_EQ(filter.Kaeltemittel, 0);
    EXPECT_EQ(filter.Kaelteleistung, 0.0);
    EXPECT_TRUE(filter.Lufteintritt.isEmpty());
    EXPECT_FALSE(filter.b_NoCheckQ);
    EXPECT_FALSE(filter.b_CheckTableGruppe);
    EXPECT_FALSE(filter.ProfiAuswahl());
    EXPECT_FALSE(filter.VerdamferartPerlane.isValid());
    EXPECT_FALSE(filter.GeraeteDaten.isValid());
    EXPECT_EQ(filter.ModLpaLwa(), 0);
    EXPECT_EQ(filter.Typauswahl(), 0);

    EXPECT_FALSE(filter.getGeraeteDaten(3).isValid());
    EXPECT_EQ(filter.GeraeteDaten.toList().size(), Cls_UserDataFilter::kGeraeteDatenSlots);
    EXPECT_THROW(filter.getGeraeteDaten(7), std::out_of_range);
    EXPECT_THROW(filter.getGeraeteDaten(-1), std::out_of_range);
}

TEST(UserDataFilter, DeviceDataSlots) {
    Cls_UserDataFilter filter;
    QVariant wert = 85.0;
    filter.LetGeraeteDaten(3, wert);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(3).toDouble(), 85.0);

    QVariant empty = QString();
    filter.LetGeraeteDaten(3, empty);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(3).toDouble(), 85.0) << "an empty value keeps the slot";
    EXPECT_EQ(empty.toString(), "99") << "and marks the caller's value";

    QVariant invalid;
    filter.LetGeraeteDaten(5, invalid);
    EXPECT_FALSE(filter.getGeraeteDaten(5).isValid());
    EXPECT_EQ(invalid.toString(), "99");
    EXPECT_THROW(filter.LetGeraeteDaten(7, wert), std::out_of_range);

    // The advanced-selection panel stores a whole list of numbers; single slots then follow.
    filter.GeraeteDaten = QVariantList{2.0, 5000.0, 30.0, 70.0, 5.0, 45.0, 12.0};
    QVariant sound = 68.0;
    filter.LetGeraeteDaten(3, sound);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(1).toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(3).toDouble(), 68.0);

    // The first and the last slot are slots like the others; one beyond either end is none.
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(0).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(6).toDouble(), 12.0);
    QVariant first = 1.5;
    QVariant last = 14.0;
    filter.LetGeraeteDaten(0, first);
    filter.LetGeraeteDaten(6, last);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(0).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(6).toDouble(), 14.0);
    EXPECT_DOUBLE_EQ(filter.getGeraeteDaten(5).toDouble(), 45.0);
    EXPECT_THROW(filter.LetGeraeteDaten(-1, wert), std::out_of_range);
}

TEST(UserDataFilter, CircuitValues) {
    Cls_UserDataFilter filter;
    EXPECT_THROW(filter.getKaelteleistungAlv(1), std::out_of_range) << "nothing stored yet";

    filter.setKaelteleistungAlv({12.5, 8.0});
    EXPECT_DOUBLE_EQ(filter.getKaelteleistungAlv(2).toDouble(), 8.0);
    EXPECT_THROW(filter.getKaelteleistungAlv(3), std::out_of_range);
    EXPECT_THROW(filter.getKaelteleistungAlv(0), std::out_of_range);

    QVector<int16_t> ids = {4, 9};
    filter.setKreislaufId(ids);
    ids[0] = 77;
    EXPECT_EQ(filter.getKreislIdKr(1).toInt(), 4) << "the record keeps its own copy";

    filter.setsKaeltemittelAlv({"R404A", "R134a"});
    filter.setLufteintrittAlv({"25", "30,5"});
    filter.setVerfluessigerTemp({40.0, 45.0});
    for (int16_t circuit = 1; circuit <= 2; ++circuit) {
        EXPECT_EQ(filter.getsKaeltemittelAlv(circuit), filter.getKaelteMAlvKr(circuit));
        EXPECT_EQ(filter.getLufteintrittAlv(circuit), filter.getLufteintrAlvKr(circuit));
        EXPECT_EQ(filter.getVerfluessigerTemp(circuit), filter.getVerflTempKr(circuit));
    }
    EXPECT_EQ(filter.getLufteintrAlvKr(2).toString(), "30,5");
}

TEST(UserDataFilter, ValuesOfOneLineRemainForTheNext) {
    Cls_Controler controller;
    controller.UserData().Lufteintritt = "25";
    controller.UserData().Kaeltemittel = 12;
    EXPECT_EQ(&controller.UserData(), &controller.UserData());
    EXPECT_EQ(controller.UserData().Lufteintritt, "25");
    EXPECT_EQ(controller.UserData().Kaeltemittel, 12);
}

/// A type-preselection search as the options page runs it: flags set for the one search.
void typePreselectionSearch(Cls_UserDataFilter& filter, bool fails) {
    Cls_UserDataFilter::SearchFlagsGuard guard(filter);
    filter.b_NoCheckQ = true;
    filter.b_CheckTableGruppe = true;
    filter.b_TypAuswahlAlv = true;
    filter.sTypauswahl = "GQV 50";
    filter.s_TypBezVorgabe = "GQV 50";
    filter.s_BetriebsArtVorgabe = "Stern";
    if (fails) throw std::runtime_error("no unit of that type");
}

TEST(UserDataFilter, SearchFlagsComeBackOnEveryPath) {
    for (bool fails : {false, true}) {
        Cls_UserDataFilter filter;
        filter.Kaelteleistung = 12;
        if (fails)
            EXPECT_THROW(typePreselectionSearch(filter, fails), std::runtime_error);
        else
            typePreselectionSearch(filter, fails);
        EXPECT_FALSE(filter.b_NoCheckQ) << "the next search checks the capacity again";
        EXPECT_FALSE(filter.b_CheckTableGruppe);
        EXPECT_FALSE(filter.b_TypAuswahlAlv);
        EXPECT_TRUE(filter.s_TypBezVorgabe.isEmpty());
        EXPECT_TRUE(filter.s_BetriebsArtVorgabe.isEmpty());
        EXPECT_TRUE(filter.sTypauswahl.isEmpty());
        EXPECT_EQ(filter.Kaelteleistung, 12) << "entries are not per-search";
    }
}

// Each flag alone set before the search, every flag inverted inside it: afterwards each flag
// holds its own earlier value, not a neighbour's.
TEST(UserDataFilter, EachSearchFlagComesBackToItsOwnValue) {
    using Flag = bool Cls_UserDataFilter::*;
    const struct {
        const char* name;
        Flag flag;
    } flags[] = {{"b_NoCheckQ", &Cls_UserDataFilter::b_NoCheckQ},
                 {"b_CheckTableGruppe", &Cls_UserDataFilter::b_CheckTableGruppe},
                 {"b_TypAuswahlAlv", &Cls_UserDataFilter::b_TypAuswahlAlv},
                 {"b_TypAuswahlDX", &Cls_UserDataFilter::b_TypAuswahlDX}};
    for (const auto& set : flags) {
        SCOPED_TRACE(set.name);
        Cls_UserDataFilter filter;
        filter.*set.flag = true;
        filter.s_TypBezVorgabe = "GQV 50";
        {
            Cls_UserDataFilter::SearchFlagsGuard guard(filter);
            for (const auto& f : flags)
                filter.*f.flag = !(filter.*f.flag);
            filter.s_TypBezVorgabe = "WQV 30";
            filter.s_BetriebsArtVorgabe = "Dreieck";
            filter.sTypauswahl = "WQV 30";
        }
        for (const auto& f : flags)
            EXPECT_EQ(filter.*f.flag, f.flag == set.flag) << f.name;
        EXPECT_EQ(filter.s_TypBezVorgabe, "GQV 50");
        EXPECT_TRUE(filter.s_BetriebsArtVorgabe.isEmpty());
        EXPECT_TRUE(filter.sTypauswahl.isEmpty());
    }
}

TEST(UserDataFilter, NestedGuardRestoresTheOuterSearch) {
    Cls_UserDataFilter filter;
    {
        Cls_UserDataFilter::SearchFlagsGuard rerating(filter);
        filter.b_NoCheckQ = true;
        {
            Cls_UserDataFilter::SearchFlagsGuard inner(filter);
            filter.b_TypAuswahlDX = true;
            filter.b_NoCheckQ = false;
        }
        EXPECT_TRUE(filter.b_NoCheckQ);
        EXPECT_FALSE(filter.b_TypAuswahlDX);
    }
    EXPECT_FALSE(filter.b_NoCheckQ);

    filter.b_NoCheckQ = true;
    filter.s_TypBezVorgabe = "x";
    filter.resetSearchFlags();
    EXPECT_FALSE(filter.b_NoCheckQ);
    EXPECT_TRUE(filter.s_TypBezVorgabe.isEmpty());
}

TEST(Auswahlkrit, InitialValuesAndStore) {
    Cls_Auswahlkrit criteria;
    EXPECT_EQ(criteria.GeraeteTyp(), -1);
    EXPECT_FALSE(criteria.IsErsterAuftruf());
    EXPECT_FALSE(criteria.AutoSuchen());
    EXPECT_TRUE(criteria.KuehlerTyp().isEmpty());
    EXPECT_TRUE(criteria.sprache().isEmpty());
    EXPECT_TRUE(criteria.CboxKorrosion().isEmpty());

    criteria.setsprache(" EN ");
    criteria.setGeraeteTyp(4);
    EXPECT_EQ(criteria.sprache(), " EN ") << "kept exactly as the file gives it";
    EXPECT_EQ(criteria.GeraeteTyp(), 4);

    Cls_Controler controller;
    EXPECT_EQ(controller.Auswahlkriterien.GeraeteTyp(), -1);
}

} // namespace
