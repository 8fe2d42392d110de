// The variant and accessory set: what a refill leaves in a slot and what the dialog reads back.

#include "selection/variants/Cls_VarZubSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// LG1 cost and mark are filled with fixed values so that a test can see them arrive; the other
// cost columns stay empty.
CtrItem item(int16_t id, const QString& artno, double preis = 0) {
    CtrItem i;
    i.Id_AusLkBez = id;
    i.Bez = QStringLiteral("Text %1").arg(id);
    i.Artno = artno;
    i.Preis = preis;
    i.Proko_LG1 = QStringLiteral("1,5");
    i.Kennzeichen = QStringLiteral("L");
    return i;
}

// Appending whole items keeps the parallel arrays at equal length, which Let_CtrData insists on.
CtrArrays arrays(std::initializer_list<CtrItem> items) {
    CtrArrays a;
    for (const CtrItem& i : items)
        a.append(i);
    return a;
}

// anzItems is the highest index expected, so -1 stands for an empty slot and 1 for two entries.
struct CountCase {
    const char* name;
    CtrArrays input;
    int16_t anzItems;
};

// A lone entry without an article number is what a control without variants holds, and it reads as
// none. Beside a real entry it is kept: two entries, highest index 1.
TEST(VarZubSet, CountOfASlotFollowsItsArticleNumbers) {
    const CountCase cases[] = {
        {"one entry without article number counts as none", arrays({item(0, "")}), -1},
        {"an empty article beside a real one keeps both", arrays({item(0, ""), item(61, "V61")}), 1},
        {"one real entry", arrays({item(61, "V61")}), 0},
        {"no ids at all", CtrArrays{}, -1},
    };
    for (const CountCase& c : cases) {
        Cls_VarZubSet set;
        set.Let_CtrData(5, c.input);
        CtrArrays out;
        // Starts at a value no case expects, so a call that leaves it untouched fails.
        int16_t anz = 99;
        set.Get_CtrData(5, out, anz);
        EXPECT_EQ(anz, c.anzItems) << c.name;
        // The arrays have to match the index: at -1 they come back empty, even though an entry was
        // put in.
        EXPECT_EQ(out.Id_AusLkBez.size(), anz + 1) << c.name;
        EXPECT_EQ(out.Kennzeichen.size(), anz + 1) << c.name;
    }
}

// The slot goes from three entries to two; a leftover third one would show as index 2. Article
// text such as "3 x Y" is stored as given and not taken apart.
TEST(VarZubSet, RefillWithFewerEntriesDropsTheRest) {
    Cls_VarZubSet set;
    set.Let_CtrData(6, arrays({item(370, "A"), item(375, "B"), item(380, "C")}));
    set.Let_CtrData(6, arrays({item(1, "X", 2.5), item(2, "3 x Y", 7.25)}));
    CtrArrays out;
    int16_t anz = 0;
    set.Get_CtrData(6, out, anz);
    ASSERT_EQ(anz, 1);
    ASSERT_EQ(out.Artno.size(), 2);
    EXPECT_EQ(out.Artno[1], "3 x Y");
    EXPECT_DOUBLE_EQ(out.Preis[1], 7.25);
    EXPECT_EQ(out.Proko_LG1[0], "1,5");
    EXPECT_EQ(out.Kennzeichen[1], "L");
    EXPECT_EQ(set.entries(6).size(), 2);
}

// Control indexes run from 0 to 20 inclusive; 21 and -1 are refused on writing, and 21 on reading
// too.
TEST(VarZubSet, ControlIndexRangeAndShortArrays) {
    Cls_VarZubSet set;
    EXPECT_NO_THROW(set.Let_CtrData(20, arrays({item(1, "A")})));
    EXPECT_THROW(set.Let_CtrData(21, arrays({item(1, "A")})), std::out_of_range);
    EXPECT_THROW(set.Let_CtrData(-1, arrays({item(1, "A")})), std::out_of_range);
    CtrArrays out;
    int16_t anz = 0;
    EXPECT_THROW(set.Get_CtrData(21, out, anz), std::out_of_range);

    // Any one array short is refused before the slot changes.
    set.Let_CtrData(2, arrays({item(61, "V61")}));
    // One function per array that has to match the ids in length; Id_AusLkBez is left out as the
    // measure for the others.
    const std::function<void(CtrArrays&)> shorten[] = {
        [](CtrArrays& a) { a.Bez.removeLast(); },         [](CtrArrays& a) { a.Artno.removeLast(); },
        [](CtrArrays& a) { a.Preis.removeLast(); },       [](CtrArrays& a) { a.Proko_LG1.removeLast(); },
        [](CtrArrays& a) { a.Proko_LG2.removeLast(); },   [](CtrArrays& a) { a.Proko_LG3.removeLast(); },
        [](CtrArrays& a) { a.Proko_LG5.removeLast(); },   [](CtrArrays& a) { a.Proko_Lager.removeLast(); },
        [](CtrArrays& a) { a.Kennzeichen.removeLast(); },
    };
    for (std::size_t i = 0; i < std::size(shorten); ++i) {
        // Two ids against one value in the shortened array. The slot must still hold V61
        // afterwards, so the lengths have to be checked before anything is written.
        CtrArrays shortArrays = arrays({item(62, "V62"), item(63, "V63")});
        shorten[i](shortArrays);
        EXPECT_THROW(set.Let_CtrData(2, shortArrays), std::out_of_range) << "array " << i;
        // ASSERT, because front() on the next line needs an entry; 0 means one entry.
        ASSERT_EQ(set.AnzItems(2), 0) << "array " << i;
        EXPECT_EQ(set.entries(2).front().Artno, "V61") << "array " << i;
    }
}

// A slot that was never filled reads like an emptied one. The index starts at 0, which would mean
// one entry, so -1 has to come from the call.
TEST(VarZubSet, UnfilledSlotReadsEmpty) {
    Cls_VarZubSet set;
    CtrArrays out;
    int16_t anz = 0;
    set.Get_CtrData(19, out, anz);
    EXPECT_EQ(anz, -1);
    EXPECT_TRUE(out.Artno.isEmpty());
}

} // namespace
