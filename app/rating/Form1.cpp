/*
 * Buffers the lines of a rating pass as blocks and turns them into two parallel lists on demand.
 * Adding lines only appends to a block and marks the lists stale; reading either list, or showing
 * the window, joins the blocks again. The window is created at the first show, or anew after it
 * was closed, and is filled with a copy of the lists, so lines added later appear at the next
 * show.
 */
#include "rating/Form1.h"

#include "core/Twips.h"

#include <QLabel>
#include <QListWidget>

Form1::~Form1() {
    delete m_window.data();
}

void Form1::clear() {
    m_blocks.clear();
    m_list1.clear();
    m_list2.clear();
    m_joined = true;
}

Form1::Block& Form1::open() {
    // An aligned block is closed, so the next line starts a new one; otherwise single lines gather
    // in the last block.
    if (m_blocks.empty() || m_blocks.back().aligned) m_blocks.emplace_back();
    m_joined = false;
    return m_blocks.back();
}

void Form1::addOutput(const QString& line) {
    open().output << line;
}

void Form1::addInput(const QString& line) {
    open().input << line;
}

void Form1::align() {
    open().aligned = true;
}

void Form1::addAligned(QStringList input, QStringList output) {
    m_blocks.push_back(Block{std::move(input), std::move(output), true});
    m_joined = false;
}

void Form1::join() const {
    if (m_joined) return;
    m_list1.clear();
    m_list2.clear();
    for (const Block& block : m_blocks) {
        m_list1 += block.output;
        m_list2 += block.input;
        if (!block.aligned) continue;
        // Padding works on the whole lists, not on the block: with 3 inputs and 1 output so far,
        // List1 gets two empty lines and both lists continue at index 3.
        while (m_list1.size() < m_list2.size())
            m_list1 << QString();
        while (m_list2.size() < m_list1.size())
            m_list2 << QString();
    }
    m_joined = true;
}

const QStringList& Form1::List1() const {
    join();
    return m_list1;
}

const QStringList& Form1::List2() const {
    join();
    return m_list2;
}

void Form1::show(const QString& caption) {
    // Closing deletes the window and its lists with it, so m_view1 and m_view2 are valid only
    // while m_window is set.
    if (m_window.isNull()) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("Form1"));
        frimo::setGeometryTwips(window, 0, 0, 10155, 9165);
        auto* label1 = new QLabel(QStringLiteral("Eingabe"), window);
        label1->setObjectName(QStringLiteral("Label1"));
        label1->setGeometry(frimo::twipsRect(120, 0, 3615, 375, window));
        m_view2 = new QListWidget(window);
        m_view2->setObjectName(QStringLiteral("List2"));
        m_view2->setGeometry(frimo::twipsRect(120, 360, 3615, 8835, window));
        auto* label2 = new QLabel(QStringLiteral("Ausgabe"), window);
        label2->setObjectName(QStringLiteral("Label2"));
        label2->setGeometry(frimo::twipsRect(4080, 0, 3375, 255, window));
        m_view1 = new QListWidget(window);
        m_view1->setObjectName(QStringLiteral("List1"));
        m_view1->setGeometry(frimo::twipsRect(3960, 360, 3615, 8835, window));
        // A click in one list selects the same line in the other; the guard keeps the
        // programmatic selection from echoing back.
        QObject::connect(m_view2, &QListWidget::currentRowChanged, window, [this](int row) {
            if (!m_guard) return;
            m_guard = false;
            m_view1->setCurrentRow(row);
            m_guard = true;
        });
        QObject::connect(m_view1, &QListWidget::currentRowChanged, window, [this](int row) {
            if (!m_guard) return;
            m_guard = false;
            m_view2->setCurrentRow(row);
            m_guard = true;
        });
        m_window = window;
        m_guard = true;
        window->setWindowState(Qt::WindowMinimized);
    }
    // Clearing and refilling can change the current row; with the guard down, neither handler
    // passes that on to the other list.
    m_guard = false;
    m_view1->clear();
    m_view2->clear();
    m_view1->addItems(List1());
    m_view2->addItems(List2());
    m_guard = true;
    m_window->setWindowTitle(caption);
    m_window->show();
}
