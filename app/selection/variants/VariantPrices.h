#pragma once
// Price texts of the air-cooler variants dialog that the dialog, the documents and the
// project hand-over share: the gross text of a shown price and the texts of an accessory row.

#include "core/model/NumberFormat.h"

#include <QString>

#include <cstdint>
#include <optional>

struct CtrItem;

/// A gross text, or the message id (with "%1" for the detail) that says why there is none.
struct BruttoText {
    QString text;
    int16_t messageId = 0; ///< 0 when `text` is valid
    QString detail;
    bool ok() const { return messageId == 0; }
};

/// Message ids of the gross texts.
inline constexpr int16_t I_MsgBruttoFaktorNull = 3994; ///< discount factor 0 (or not finite)
inline constexpr int16_t I_MsgPreisKeineZahl = 3995;   ///< a shown price that is not a number

/// The gross price handed to the project: `price` / `bruttoFactor`, formatted "###,##0.00".
/// A factor of 0 (or a non-finite one) gives no text but message 3994: dividing would show
/// an infinite price.
BruttoText getBruttoText(double price, double bruttoFactor, const frimo::Separators& seps);
/// The same for a shown price text (thousands separators allowed); a text that is not a
/// number gives message 3995 with the text as detail.
BruttoText getBruttoText(const QString& price, double bruttoFactor, const frimo::Separators& seps);

/// The texts an accessory row shows for its entry under the VUSK-EN rule: the article number as
/// it stands (an article number made of digits is no price and keeps its leading zeros) and
/// the price formatted "0.00".
struct ZeileTexte {
    QString artikel;
    QString preis;
};
ZeileTexte vuskenZeile(const CtrItem& item, const frimo::Separators& seps);
