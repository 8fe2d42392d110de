/*
 * Finds the controller through the window on each call and converts number texts both ways with
 * its separators; a page without a window or controller falls back to the system's separators
 * instead of failing.
 */
#include "options/DlgZu_Page.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "options/Form_DlgZu.h"

Cls_Controler* DlgZu_Page::controller() const {
    return m_window != nullptr ? m_window->OptionWindow::AppControler : nullptr;
}

frimo::Separators DlgZu_Page::separators() const {
    if (Cls_Controler* c = controller()) return c->Envirement().separators();
    return frimo::Separators::system();
}

std::optional<double> DlgZu_Page::number(const QString& text) const {
    return frimo::parseLocaleNumber(text, separators());
}

QString DlgZu_Page::formatted(double value, const QString& pattern) const {
    return frimo::formatNumber(value, pattern, separators());
}
