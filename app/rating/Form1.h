#pragma once
// The rating trace: what every pass sent to its library ("Eingabe", List2) and what came back
// ("Ausgabe", List1), line k of one list beside line k of the other. The lines are kept in
// two buffers; the window with its two lists is built only when a pass shows it (destination
// id at the debug limit), so a normal search pays for no widgets.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;

class Form1 {
public:
    Form1() = default;
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    void clear();
    /// Output line (right list, List1).
    void addOutput(const QString& line) { m_list1 << line; }
    /// Input line (left list, List2).
    void addInput(const QString& line) { m_list2 << line; }
    /// Pads the shorter list with empty lines so both lists stand line for line.
    void align();

    const QStringList& List1() const { return m_list1; }
    const QStringList& List2() const { return m_list2; }

    /// Builds the window when there is none (loaded minimised), fills both lists from the
    /// buffers and shows it, non-modal, with this caption.
    void show(const QString& caption);
    /// The window; nullptr until shown (and after the user closed it).
    QWidget* window() const { return m_window.data(); }

private:
    QStringList m_list1;
    QStringList m_list2;
    QPointer<QWidget> m_window;
    QListWidget* m_view1 = nullptr;
    QListWidget* m_view2 = nullptr;
    bool m_guard = false;
};
