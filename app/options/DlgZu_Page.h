#pragma once
// What every page of the option window shares: the window it sits on (through which it
// reaches the controller, the user filter and the settings) and the number texts in the
// locale's form.

#include "core/OptionWindow.h"
#include "core/model/NumberFormat.h"

#include <QWidget>

#include <optional>

class Cls_Controler;
class Form_DlgZu;

class DlgZu_Page : public QWidget, public OptionPage {
    Q_OBJECT
public:
    /// The option window the page edits for; none for a hidden holder on a selection window.
    void setWindow(Form_DlgZu* window) { m_window = window; }
    Form_DlgZu* window() const { return m_window; }

protected:
    explicit DlgZu_Page(QWidget* parent) : QWidget(parent) {}
    /// The controller, reached through the window; nullptr while there is none.
    Cls_Controler* controller() const;
    /// The separators of typed numbers (the controller's, else the system's).
    frimo::Separators separators() const;
    std::optional<double> number(const QString& text) const;
    /// `value` with a display pattern ("0.0") in the locale's notation.
    QString formatted(double value, const QString& pattern) const;

    Form_DlgZu* m_window = nullptr;
};
