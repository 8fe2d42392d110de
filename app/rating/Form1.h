#pragma once
// The rating trace: what every pass sent to its library ("Eingabe", List2) and what came back
// ("Ausgabe", List1), line k of one list beside line k of the other. The lines are kept in
// blocks as the pass hands them over (one per rated row) and joined into the two lists only
// when someone reads them; the window with its two lists is built only when a pass shows it
// (destination id at the debug limit), so a normal search pays for no widgets.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QListWidget;

class Form1 {
public:
    Form1() = default;
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    void clear();
    /// Output line (right list, List1).
    void addOutput(const QString& line);
    /// Input line (left list, List2).
    void addInput(const QString& line);
    /// Pads the shorter list with empty lines so both lists stand line for line.
    void align();
    /// The input and output lines of one row, then align().
    void addAligned(QStringList input, QStringList output);

    const QStringList& List1() const;
    const QStringList& List2() const;

    /// Builds the window when there is none (loaded minimised), fills both lists from the
    /// buffers and shows it, non-modal, with this caption.
    void show(const QString& caption);
    /// The window; nullptr until shown (and after the user closed it).
    QWidget* window() const { return m_window.data(); }

private:
    struct Block {
        QStringList input;
        QStringList output;
        bool aligned = false;
    };
    Block& open();
    /// Joins the blocks into the lists.
    void join() const;

    std::vector<Block> m_blocks;
    mutable QStringList m_list1;
    mutable QStringList m_list2;
    mutable bool m_joined = true;
    QPointer<QWidget> m_window;
    QListWidget* m_view1 = nullptr;
    QListWidget* m_view2 = nullptr;
    bool m_guard = false;
};
