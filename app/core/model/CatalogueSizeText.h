#pragma once
// Sizes the catalogue keeps as texts, written as the program writes its numbers.

#include "core/model/NumberFormat.h"

#include <QString>

namespace frimo {

/// A size the catalogue keeps as text, such as a pipe connection ("76,1" with the catalogue's
/// decimal comma, "54", "88,9*" with its note mark): the number in the locale's form, as the
/// program writes its other numbers, the mark kept. Any other text ("R 2 1/2", "DN 100") stays.
QString catalogueSizeText(const QString& text, const Separators& seps);

} // namespace frimo
