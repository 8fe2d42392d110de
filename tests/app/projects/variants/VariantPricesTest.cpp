// Gross texts and accessory-row texts of the variants dialog.

#include "selection/variants/VariantPrices.h"
#include "selection/variants/Cls_VarZubSet.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The decimal sign comes first and the thousands sign second; swapped, 1.000,00 could not come out
// as expected below.
const frimo::Separators kDe{",", "."};

TEST(VariantPrices, GrossTextDividesByTheDiscountFactor) {
    // 800 / 0.8 = 1000. The text overload parses with the same separators before dividing, so
    // 880,00 gives 1.100,00, and the factor 1.0 shows that a thousands point survives the round
    // trip.
    EXPECT_EQ(getBruttoText(800.0, 0.8, kDe).text, "1.000,00");
    EXPECT_EQ(getBruttoText(QStringLiteral("880,00"), 0.8, kDe).text, "1.100,00");
    EXPECT_EQ(getBruttoText(QStringLiteral("1.234,50"), 1.0, kDe).text, "1.234,50");
}

TEST(VariantPrices, GrossTextRefusesWhatCannotBeDivided) {
    // A failed result carries a message id and an empty text, so a caller that ignores ok() still
    // gets no price to show.
    const BruttoText zero = getBruttoText(800.0, 0.0, kDe);
    EXPECT_FALSE(zero.ok());
    EXPECT_EQ(zero.messageId, I_MsgBruttoFaktorNull);
    EXPECT_TRUE(zero.text.isEmpty());
    // A factor without a value would show every gross price as 0,00 or as nothing.
    for (const double factor :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        const BruttoText none = getBruttoText(800.0, factor, kDe);
        EXPECT_EQ(none.messageId, I_MsgBruttoFaktorNull) << factor;
        EXPECT_TRUE(none.text.isEmpty()) << factor;
    }

    const BruttoText word = getBruttoText(QStringLiteral("auf Anfrage"), 0.8, kDe);
    EXPECT_EQ(word.messageId, I_MsgPreisKeineZahl);
    // The detail repeats the refused text so the message can quote it. A null string counts as no
    // number too, not as zero.
    EXPECT_EQ(word.detail, "auf Anfrage");
    EXPECT_EQ(getBruttoText(QString(), 0.8, kDe).messageId, I_MsgPreisKeineZahl);
}

TEST(VariantPrices, NumericArticleNumberIsNotFormattedAsAPrice) {
    CtrItem item;
    // The leading zeros matter: read as a number this would become 123 and appear as 123,00.
    item.Artno = QStringLiteral("000123");
    item.Preis = 85;
    const ZeileTexte t = vuskenZeile(item, kDe);
    EXPECT_EQ(t.artikel, "000123");
    EXPECT_EQ(t.preis, "85,00");
    item.Artno = QStringLiteral("2 x T390-450");
    EXPECT_EQ(vuskenZeile(item, kDe).artikel, "2 x T390-450");
}

} // namespace
