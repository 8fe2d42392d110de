/*
 * Hands factories to the two registries; no page or window is built here.
 */
#include "options/OptionPages.h"

#include "core/Components.h"
#include "core/ControlRegistry.h"
#include "options/DlgZu_LimitPages.h"
#include "options/Form_DlgZu.h"

namespace frimo {

void registerOptionPages() {
    registerControlClass(QStringLiteral("Frimo.DlgZu_Leistung"),
                         [](QWidget* parent) -> QWidget* { return new DlgZu_Leistung(parent); });
    registerControlClass(QStringLiteral("Frimo.DlgZu_Faktoren"),
                         [](QWidget* parent) -> QWidget* { return new DlgZu_Faktoren(parent); });
    registerControlClass(QStringLiteral("Frimo.DlgZu_Druckverlust"),
                         [](QWidget* parent) -> QWidget* { return new DlgZu_Druckverlust(parent); });
    // The window is created without a parent and belongs to whoever receives the unique_ptr,
    // whereas the page factories return raw pointers owned by the parent passed in.
    components().optionWindow = [] { return std::make_unique<Form_DlgZu>(); };
}

} // namespace frimo
