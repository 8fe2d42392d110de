#pragma once
// An air cooler of the demo catalogue whose three product keys differ: "QX E1-01B" is unit
// 2010125 (its electric defrost is its own), rated as base unit 2010120 (coil, fan, materials)
// and built to the dimensions of unit 2010110 (dimensions, drawings). The units the document
// tests choose have one number for all three keys, so a table read by another key's number
// shows only with this one.

#include <QString>

#include <gtest/gtest.h>

namespace threekeys {

inline QString designation() {
    return QStringLiteral("QX E1-01B");
}

/// What the product read of "QX E1-01B" gives when every table is read by its own key.
template <class Record> void expectReadByItsOwnKeys(const Record& d) {
    EXPECT_EQ(d.s_GeraeteArtNr, QStringLiteral("2010125"));
    EXPECT_EQ(d.s_GeraeteGrundLeistung, QStringLiteral("2010120"));
    EXPECT_EQ(d.s_GeraeteGrundABM, QStringLiteral("2010110"));
    // Electric defrost by the unit's own number: its base unit has none.
    EXPECT_EQ(d.s_SpannungELABT, QStringLiteral("230 V 1~ 50 Hz"));
    // The coil by the base unit's number: fins 7.0 mm apart (the dimension unit's coil has 4.5).
    QString fins = d.s_LamellenAbstand;
    EXPECT_DOUBLE_EQ(fins.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 7.0)
        << d.s_LamellenAbstand.toStdString();
    // Dimensions and drawings by the dimension unit's number: no other key has them.
    EXPECT_EQ(d.i_MassH, 500);
    EXPECT_EQ(d.s_Zeich_Seitenans, QStringLiteral("lk_201_seite.bmp"));
}

} // namespace threekeys
