#pragma once
// Article numbers and product lines of project positions as the user sees them.
//
// Where the program has no article number to store, the project database holds placeholders:
// "<artikelnr>" in every position row, "<artNr>" for the free other line of the internal role,
// "<artikelNr>" for the lines of a position typed by hand. Stored projects and the programs that
// read them rely on these, so they stay in the database as they are; no grid, list, file or
// document shows them: the user sees an empty article number there.

#include <QString>

#include <cstdint>
#include <optional>

class Cls_Controler;

namespace frimo::projects {

/// Text ids of the product lines' names, by device type (I_LKS 0 ... I_VFL 4).
inline constexpr int16_t kProductLineTexts = 3620;
/// Text id of the product line's column caption.
inline constexpr int16_t kProductLineCaption = 3625;
/// Text ids of the column heads of a position's gross unit price (the currency follows) and its
/// quantity in the project window, the project list and the cost listing; a "\n" in the text is
/// where the language breaks the head.
inline constexpr int16_t kTextGrossUnitPrice = 3335;
inline constexpr int16_t kTextQuantity = 3336;

/// True for a stored placeholder instead of an article number (letter case and blanks around
/// it ignored).
bool isArticlePlaceholder(const QString& article);
/// The article number as it is shown: empty for a placeholder, otherwise the stored text.
QString shownArticle(const QString& article);
/// The article under which a brine air cooler of circuit variant `variant` with `circuits`
/// circuits is ordered, as its data sheet names it: the series 306, 312 and 316 add " V2." and
/// the two-digit circuit count; the series 426 takes the unit's article without the variant's
/// part (what stands before the first "-", or the first eight digits of a ten-digit number),
/// "-.V2." and the count; every other series is ordered under the variant itself. The brine data
/// sheet names the unit by this rule too.
QString brineUnitArticle(int circuits, const QString& variant);
/// True for the device types of the five product lines (0 to 4).
bool isProductLine(int line);
/// The product line's name in the controller's language; empty for no line (a position typed
/// by hand, one stored by an earlier build) or an unknown one.
QString productLineName(const Cls_Controler& controller, int line);
/// The operating point of a position as the project list shows it beside the type, in the
/// controller's units and number format: "8,99 kW  1380 min-1"; each part only when it is
/// known, empty when neither is.
QString operatingPointText(const Cls_Controler& controller, std::optional<double> kW,
                           std::optional<double> rpm);

} // namespace frimo::projects
