// The dry-cooler search on the demo catalogue: every filter case runs, the one-mode and the
// two-mode search find units and the real dry-cooler library rates them within the duty, the
// container series stays below its depth limit, and the brine list.

#include "RatingTestSupport.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/Cls_Calculator.h"
#include "selection/DemoCatalogue.h"
#include "selection/srk/Cls_DAO_StandardSrk.h"
#include "selection/srk/SrkDuty.h"
#include "selection/srk/SrkQuery.h"

#include "rating/velgo_ve/Velgo_VE.h"

#include <QSet>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using D = Cls_Definitions;
using F = CLS_SrkSet;

// Puts an empty string behind each code, so the codes sit at the even positions: codes({"GQV",
// "CGQV"}) gives "GQV", "", "CGQV", "". The query reads series from the even positions; a code at
// an odd one counts as no series at all.
QVariant codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c) << QString();
    return out;
}

// The demo catalogue is opened once for the whole suite and shared by its tests. Opening, closing
// and db() find it through the same connection name, so the three strings must stay equal.
class SrkCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { democatalogue::open("srk_catalogue"); }
    static void TearDownTestSuite() { democatalogue::close("srk_catalogue"); }
    static QSqlDatabase db() { return QSqlDatabase::database("srk_catalogue"); }

    // Returned by value: a test may change its filter freely without touching the duty of the next
    // one.
    static Cls_UserDataFilter duty() { return srkcases::duty(); }

    // Builds the statement from the filter and runs it on the demo catalogue, so the tests see
    // what query and database access yield together. The filter is passed on by address and must
    // live until GetSelect has returned. The default is the standard selection, which ignores
    // dimensions, minimum data and accessories; a case that sets those has to pass I_PAuswahl.
    static std::shared_ptr<CLS_SrkSet> search(const Cls_UserDataFilter& f, int16_t auswahl = D::I_SAuswahl,
                                              int16_t language = D::I_Sp_D) {
        SrkQueryInput in;
        in.filter = &f;
        in.WertDestID = 10;
        in.PreisFaktorAll = 1.0;
        in.i_AuswahlId = auswahl;
        in.i_spracheflag = language;
        in.vlMinLv = &VLminLV;
        const SrkQueryResult r = SrkQuery::GetSelect(in);
        // A fatal ASSERT is not possible in a function that returns a value. A refused query is
        // therefore reported here with its message number and the function carries on.
        EXPECT_TRUE(r.ok()) << r.i_MsgId;
        return Cls_DAO_StandardSrk(db()).getStandadData(r.request);
    }

    // Collects the distinct values of one field as text, so numbers such as the depth have to be
    // converted back by the caller. Rows with a blank Typ are skipped because they carry no unit;
    // counted in, they would add a foreign value to the set and break the exact comparisons.
    static QSet<QString> column(const CLS_SrkSet& set, int field) {
        QSet<QString> out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (!rows.isBlank("Typ")) out.insert(rows.value(field).toString());
        return out;
    }
};

TEST_F(SrkCatalogue, EveryFilterCaseRuns) {
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        bool finds;
    } cases[] = {
        {"one mode", [](Cls_UserDataFilter&) {}, true},
        {"two modes", [](Cls_UserDataFilter& f) { f.Ventilator = "11"; }, true},
        {"minimum fan count and area",
         [](Cls_UserDataFilter& f) {
             // The slots are fan count, air volume and surface: at least 2 fans, 1000 for g.VL and
             // 50 for the surface.
             f.GeraeteDaten = QVariantList{2, 1000.0, 50.0};
         },
         true},
        {"maximum depth",
         [](Cls_UserDataFilter& f) {
             // The third slot limits the depth. The two empty variants in front keep it in its
             // place and add no clause of their own.
             f.GehaeuseAbm = QVariantList{QVariant(), QVariant(), 2500.0};
         },
         true},
        {"accessories",
         [](Cls_UserDataFilter& f) {
             // Mounting and heating are given as text, the other two as lists of numbers. The
             // combination joins several accessory and price tables in one statement, which the
             // database has to accept.
             f.Befestigung = "360";
             f.Heizregister = "375";
             f.ZubehoerAbtauung = QVariantList{390};
             f.ZubehoerLuftseitig = QVariantList{540};
         },
         false},
    };
    // The statement has to run without an exception in all cases. Where finds is false the number
    // of hits is left open, so an empty result is no failure there.
    for (const auto& c : cases) {
        Cls_UserDataFilter f = duty();
        c.setup(f);
        std::shared_ptr<CLS_SrkSet> set;
        // The advanced selection is needed here: in the standard one the clauses for dimensions,
        // data and accessories would be left out and their cases would test the plain statement
        // again.
        ASSERT_NO_THROW(set = search(f, D::I_PAuswahl)) << c.name;
        if (c.finds) {
            EXPECT_GT(set->i_NRecFirst, 0) << c.name;
        }
    }
}

// The two-mode search reads both modes' names in the user's language: its rows, and the data
// sheet's operating data taken from them, never show the German words in another language.
TEST_F(SrkCatalogue, TheTwoModeSearchNamesTheModesInTheUsersLanguage) {
    const struct {
        int16_t language;
        QSet<QString> modes;
    } cases[] = {{D::I_Sp_D, {"Dreieck", "Stern"}},
                 {D::I_Sp_E, {"Delta", "Star"}},
                 {D::I_Sp_F, {"Triangle", "Étoile"}},
                 {D::I_Sp_R, {"Треугольник", "Звезда"}},
                 {D::I_Sp_S, {"Triángulo", "Estrella"}}};
    for (const auto& c : cases) {
        Cls_UserDataFilter f = duty();
        // Fan variant 11 is the one with two operating modes; with fan 1 there would be no second
        // mode name to compare.
        f.Ventilator = "11";
        const auto set = search(f, D::I_SAuswahl, c.language);
        ASSERT_GT(set->i_NRecFirst, 0) << c.language;
        // The sets must be equal, not just overlap: a German word left over in one row, or a mode
        // without a translation, adds or removes a member and fails.
        EXPECT_EQ(column(*set, F::ArtBetrieb), c.modes) << c.language;
    }
}

// Each row of the two-mode search carries the catalogue's word of its own mode whatever the
// language: delta with the fan's full air flow, star with its reduced one; and the rating, which
// takes the star power for a row in star, rates every row alike in every language.
TEST_F(SrkCatalogue, EachRowKeepsItsModeAndIsRatedAlikeInEveryLanguage) {
    using Rated = std::map<QString, std::pair<double, int>>;
    // Rates the set in place and then reads capacity and EEC back from its rows. The key joins
    // type and catalogue word, for example "<type>/Stern", and not the translated mode name,
    // because the keys have to match between languages. Without the mode in the key, the star row
    // of a unit would overwrite its delta row.
    const auto rated = [](CLS_SrkSet& set, const Cls_UserDataFilter& f) {
        auto context = std::make_unique<TestRatingContext>();
        context->filter = f;
        // The filter has to be in the context before this line, since the engine takes the context
        // over. The air volume routine is passed as a plain address, hence the cast.
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&VLminLV));
        engine.GetDataDllsrk(set, D::I_CalcQo);
        Rated out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (!rows.isBlank("Typ"))
                out[rows.value(F::Typ).toString() + QLatin1Char('/') +
                    rows.value(F::BetriebsartWort).toString()] = {rows.value(F::Qo).toDouble(),
                                                                  rows.value(F::EEC).toInt()};
        return out;
    };
    // Holds the German ratings as the reference for the other languages. German must stay first in
    // the loop below, or the comparison would run against an empty map.
    Rated german;
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_R}) {
        Cls_UserDataFilter f = duty();
        f.Ventilator = "11";
        auto set = search(f, D::I_SAuswahl, language);
        ASSERT_GT(set->i_NRecFirst, 0) << language;
        EXPECT_EQ(column(*set, F::BetriebsartWort), (QSet<QString>{"Dreieck", "Stern"})) << language;
        RecordSet rows = set->Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.isBlank("Typ")) continue;
            const bool star = rows.value(F::BetriebsartWort).toString() == "Stern";
            // Both directions are checked at once: a star row needs a correction below 1, and a
            // delta row must not have one. A swap of the two modes therefore fails on both rows of
            // the unit.
            EXPECT_EQ(rows.value(F::VlKorr).toDouble() < 1.0, star)
                << rows.value(F::Typ).toString().toStdString();
        }
        const Rated now = rated(*set, f);
        // An empty map would let the comparison loop below pass without comparing anything.
        ASSERT_FALSE(now.empty());
        if (language == D::I_Sp_D) {
            german = now;
            continue;
        }
        for (const auto& [row, values] : now) {
            // The key is checked first because operator[] on a map inserts a missing entry with
            // zeros, which would turn a missing row into a misleading difference in capacity.
            ASSERT_TRUE(german.count(row)) << row.toStdString();
            EXPECT_NEAR(values.first, german[row].first, 1e-6)
                << row.toStdString() << " language " << language;
            EXPECT_EQ(values.second, german[row].second) << row.toStdString() << " language " << language;
        }
    }
}

TEST_F(SrkCatalogue, TheDutyIsFoundAndRatedByTheLibrary) {
    // Runs the whole path once with one operating mode and once with two: build the query, read
    // the catalogue, rate the units, check the result.
    for (const char* fan : {"1", "11"}) {
        Cls_UserDataFilter f = duty();
        f.Ventilator = fan;
        auto set = search(f);
        ASSERT_GT(set->i_NRecFirst, 0) << fan;
        if (QString(fan) == "11") {
            // The set holds one record more than the rows of the units. With 5 units in two modes
            // that is 2 × 5 = 10 rows and 11 records.
            EXPECT_EQ(set->Items().recordCount() - 1, 2 * set->i_NRecFirst) << "a row per operating mode";
            EXPECT_EQ(column(*set, F::ArtBetrieb), (QSet<QString>{"Dreieck", "Stern"}));
        }

        auto context = std::make_unique<TestRatingContext>();
        context->filter = f;
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&VLminLV));
        // The rating writes its results into the rows of the set, so capacity can be read from the
        // items only after this call.
        engine.GetDataDllsrk(*set, D::I_CalcQo);

        RecordSet& items = set->Items();
        items.setSort("preis asc");
        int rated = 0;
        // Starts below any real price, so the first row passes the ascending check and then sets
        // the mark for the next one.
        double lastPrice = -1;
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            if (items.isBlank("Typ")) continue;
            ++rated;
            const double qo = items.value(F::Qo).toDouble();
            // The duty allows 30 % either way: 60 × 0.7 = 42 kW up to 60 × 1.3 = 78 kW. The small
            // margin absorbs rounding at the two limits.
            EXPECT_GE(qo, 60 * 0.7 - 1e-3) << items.value(F::Typ).toString().toStdString();
            EXPECT_LE(qo, 60 * 1.3 + 1e-3) << items.value(F::Typ).toString().toStdString();
            const double price = items.value(F::Preis).toDouble();
            EXPECT_GE(price, lastPrice);
            lastPrice = price;
        }
        // The checks in the loop say nothing when no row is left, so the count proves that at
        // least one unit was really looked at.
        EXPECT_GT(rated, 0) << "no unit fits 60 kW with fan " << fan;
    }
}

TEST_F(SrkCatalogue, TheContainerSeriesStaysBelowItsDepthLimit) {
    Cls_UserDataFilter f = duty();
    f.VerdamferartPerlane = codes({"CGQV"});
    f.b_NoCheckQ = true;
    auto set = search(f);
    ASSERT_GT(set->i_NRecFirst, 0);
    EXPECT_EQ(column(*set, F::Bez_Id), QSet<QString>{"CGQV"});
    // The limit itself is excluded: a unit 2299 mm deep may appear, one of 2300 mm may not.
    for (const QString& depth : column(*set, F::Depth))
        EXPECT_LT(depth.toDouble(), 2300);
}

TEST_F(SrkCatalogue, TheDepthLimitOfTheContainerSeriesLeavesTheOtherSeriesAlone) {
    // GQV is built 2400 mm deep, above the container limit: ticking CGQV beside it must not
    // take the (cheaper) GQV units out of the result.
    Cls_UserDataFilter f = duty();
    f.VerdamferartPerlane = codes({"GQV", "CGQV"});
    f.b_NoCheckQ = true;
    auto set = search(f);
    ASSERT_GT(set->i_NRecFirst, 0);
    // Zero stands for "no unit of this series seen yet" in both price marks.
    double cheapestGqv = 0;
    double cheapestCgqv = 0;
    bool deepGqv = false;
    RecordSet rows = set->Items().clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (rows.isBlank("Typ")) continue;
        const QString series = rows.value(F::Bez_Id).toString();
        const double depth = rows.value(F::Depth).toDouble();
        const double price = rows.value(F::Preis).toDouble();
        // A reference to the mark of the row's own series, so the next line updates the right one
        // of the two.
        double& cheapest = series == "CGQV" ? cheapestCgqv : cheapestGqv;
        if (cheapest == 0 || price < cheapest) cheapest = price;
        if (series == "CGQV")
            EXPECT_LT(depth, 2300) << rows.value(F::Typ).toString().toStdString();
        else
            deepGqv = deepGqv || depth >= 2300;
    }
    // Besides proving that both series were found, this makes sure that the else branch above saw
    // GQV units and no third series.
    EXPECT_EQ(column(*set, F::Bez_Id), (QSet<QString>{"GQV", "CGQV"}));
    EXPECT_TRUE(deepGqv) << "no GQV unit at or above the container depth was kept";
    // Separates a real price from the starting value zero, so that the comparison below does not
    // rest on a series without a price.
    EXPECT_GT(cheapestCgqv, 0);
    EXPECT_LT(cheapestGqv, cheapestCgqv) << "the cheaper GQV units belong in the result";
}

TEST_F(SrkCatalogue, BrineList) {
    MediumList list;
    ASSERT_TRUE(Cls_DAO_StandardSrk(db()).GetSrkKaeltemittel(list));
    // 10010 is the brine of the shared duty, so the list has to offer it.
    EXPECT_TRUE(list.i_KaeltM.contains(10010));
    EXPECT_TRUE(std::is_sorted(list.i_KaeltM.begin(), list.i_KaeltM.end()));
    // The lists run in parallel: the same index gives code, name and second line of one brine, so
    // a difference in length would shift the names.
    EXPECT_EQ(list.s_KaeltM2.size(), list.i_KaeltM.size());
    EXPECT_FALSE(list.i_KaeltM.contains(717)) << "refrigerants are no brines";
}

// The catalogue names its brines in five languages: the list shows them in the user's, each with
// the tail that the documents' narrow head puts on its second line, and keeps the German name
// by which a caller's parameter file names a brine.
TEST_F(SrkCatalogue, TheBrineListNamesTheBrinesInTheUsersLanguage) {
    // The last column is the expected tail of the glycol's name, for example "glykol/Wasser" out
    // of "Ethylenglykol/Wasser".
    const struct {
        int16_t language;
        const char* water;
        const char* glycol;
        const char* second;
    } cases[] = {{D::I_Sp_D, "Wasser", "Ethylenglykol/Wasser", "glykol/Wasser"},
                 {D::I_Sp_E, "Water", "Ethylene glycol/water", "glycol/water"},
                 {D::I_Sp_F, "Eau", "Éthylène glycol/eau", "glycol/eau"},
                 {D::I_Sp_R, "Вода", "Этиленгликоль/вода", "гликоль/вода"},
                 {D::I_Sp_S, "Agua", "Etilenglicol/agua", "glicol/agua"}};
    for (const auto& c : cases) {
        MediumList list;
        ASSERT_TRUE(Cls_DAO_StandardSrk(db()).GetSrkKaeltemittel(list, c.language)) << c.language;
        // The position is looked up by code, since the names differ between languages. A missing
        // code gives -1, which the two assertions below stop before it is used as an index.
        const int water = int(list.i_KaeltM.indexOf(10001));
        const int glycol = int(list.i_KaeltM.indexOf(10010));
        ASSERT_GE(water, 0);
        ASSERT_GE(glycol, 0);
        EXPECT_EQ(list.s_KaeltM[water], QString::fromUtf8(c.water)) << c.language;
        EXPECT_EQ(list.s_KaeltM[glycol], QString::fromUtf8(c.glycol)) << c.language;
        EXPECT_EQ(list.s_KaeltM2[glycol], QString::fromUtf8(c.second)) << c.language;
        // The German name stays the same in all five cases, because it serves as a key for
        // parameter files and not for display.
        EXPECT_EQ(list.s_KaeltMGerman[glycol], "Ethylenglykol/Wasser") << c.language;
        for (int i = 0; i < list.i_KaeltM.size(); ++i) {
            EXPECT_FALSE(list.s_KaeltM[i].isEmpty()) << list.i_KaeltM[i];
            // Every second name is the tail of its name, so that the head splits it.
            EXPECT_TRUE(list.s_KaeltM[i].endsWith(list.s_KaeltM2[i])) << list.s_KaeltM[i].toStdString();
            // German is left out because its own names rightly contain the word.
            if (c.language != D::I_Sp_D) {
                EXPECT_FALSE(list.s_KaeltM[i].contains(QStringLiteral("Wasser")))
                    << list.s_KaeltM[i].toStdString();
            }
        }
    }
}

} // namespace
