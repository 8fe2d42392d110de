#pragma once
// The fin-spacing and fan-count choices a type choice offers: the entry texts in the current
// language and unit system, and what each entry stands for in the type-list query.

#include <QString>
#include <QStringList>

#include <cstdint>

class Cls_Controler;

namespace frimo::options {

/// The fin-spacing entries: "Alle" (every fin class), then A, B, K and L with their spacing
/// range in the unit system's fin unit, one decimal in the locale's notation.
struct FinSpacingChoices {
    QStringList texts;
    /// Fin-class codes by entry; entry 0 is the quoted-list fragment of all four classes.
    QStringList codes;
};
FinSpacingChoices finSpacingChoices(const Cls_Controler& controller);

/// "Alle" (any fan count), then the counts 1 to `highest` as decimal texts.
QStringList fanCountChoices(const Cls_Controler& controller, int highest);
/// The fan count an entry text stands for: the number, or -1 (any count) for "Alle".
int fanCountOf(const QString& entryText);

} // namespace frimo::options
