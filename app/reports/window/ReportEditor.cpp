#include "ReportEditor.h"

#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

ReportEditor::ReportEditor(ReportDocument& document, QWidget* parent)
    : QTextEdit(parent), m_document(document) {
    setObjectName(QStringLiteral("TXTextControl1"));
    setDocument(document.document());
    setAcceptRichText(false);
    // A drag would move text the user may not delete.
    setAcceptDrops(false);
    setUndoRedoEnabled(false);
    // QTextEdit gives its document its own font on every font change; a font of its own, fully
    // set, keeps the document's default font whatever the window's font is.
    QFont font = document.document()->defaultFont();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    followPageWidth(true);
    // A new page set-up lays the document out in pages again; the screen shows it in one.
    connect(document.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] {
                if (m_relayoutQueued || this->document()->pageSize().height() <= 0) return;
                m_relayoutQueued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_relayoutQueued = false;
                        followPageWidth(true);
                    },
                    Qt::QueuedConnection);
            });
}

void ReportEditor::followPageWidth(bool relayout) {
    // The document is laid out at 96 dots per inch: 15 twips a unit.
    const int width = (m_document.pageWidth() + 7) / 15;
    if (relayout || lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
}

void ReportEditor::showEvent(QShowEvent* event) {
    followPageWidth();
    QTextEdit::showEvent(event);
}

std::optional<ReportEditor::FieldSpan> ReportEditor::changeableFieldAround(int from, int to) const {
    // The walk moves the document's current field; the caller's stays as it was.
    const int current = m_document.currentField();
    std::optional<FieldSpan> found;
    int guard = 0;
    for (int id = m_document.nextField(0); id > 0 && !found && guard < 100000;
         id = m_document.nextField(id), ++guard) {
        if (!m_document.setCurrentField(id) || !m_document.fieldChangeable()) continue;
        const int start = m_document.fieldStart() - 1;
        const int end = m_document.fieldEnd();
        if (start <= from && to <= end) found = FieldSpan{id, start, end};
    }
    if (current > 0) m_document.setCurrentField(current);
    return found;
}

bool ReportEditor::replaceAsUser(int from, int to, const QString& text) {
    const auto field = changeableFieldAround(from, to);
    if (!field) return false;
    const int current = m_document.currentField();
    m_document.setCurrentField(field->id);
    QString content = m_document.fieldText();
    QString insert = text;
    insert.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    insert.replace(u'\r', u'\n');
    // The field's text leaves out breaks added to long runs: count in its characters, not in
    // document positions.
    const qsizetype at = m_document.rangeText(field->from, from).size();
    content.replace(at, m_document.rangeText(from, to).size(), insert);
    // A field the document cannot rewrite whole (one that crosses a table's edge) takes no edit.
    const bool written = m_document.setFieldText(content);
    if (current > 0 && current != field->id) m_document.setCurrentField(current);
    if (!written) return false;
    QTextCursor caret(document());
    caret.setPosition(from + int(insert.size()));
    setTextCursor(caret);
    emit userEdited();
    return true;
}

void ReportEditor::insertAsUser(const QString& text) {
    const QTextCursor caret = textCursor();
    replaceAsUser(caret.selectionStart(), caret.selectionEnd(), text);
}

void ReportEditor::keyPressEvent(QKeyEvent* event) {
    const QTextCursor caret = textCursor();
    const int from = caret.selectionStart();
    const int to = caret.selectionEnd();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTextEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->matches(QKeySequence::Paste)) {
        paste(); // through insertFromMimeData
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (from < to && changeableFieldAround(from, to)) {
            copy();
            replaceAsUser(from, to, QString());
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        if (from < to)
            replaceAsUser(from, to, QString());
        else if (from > 0)
            replaceAsUser(from - 1, from, QString());
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        replaceAsUser(from, from < to ? to : from + 1, QString());
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        replaceAsUser(from, to, QStringLiteral("\n"));
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                          [](QChar c) { return c.isPrint() || c == u'\t'; });
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        replaceAsUser(from, to, text);
    // Every other key that would change the text (word deletion, undo ...) does nothing.
}

void ReportEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) insertAsUser(event->commitString());
    event->accept();
}

bool ReportEditor::canInsertFromMimeData(const QMimeData* source) const {
    const QTextCursor caret = textCursor();
    return source->hasText() &&
           changeableFieldAround(caret.selectionStart(), caret.selectionEnd()).has_value();
}

void ReportEditor::insertFromMimeData(const QMimeData* source) {
    // A field holds plain text: pasted formats do not come along.
    if (source && source->hasText()) insertAsUser(source->text());
}

std::unique_ptr<QMenu> ReportEditor::createContextMenu() {
    // The standard menu would cut and delete past the fields; this one offers what is allowed,
    // named as Qt names the entries of its own text editor (translated with Qt's texts).
    auto menu = std::make_unique<QMenu>(this);
    const auto qtText = [](const char* text) {
        return QCoreApplication::translate("QWidgetTextControl", text);
    };
    const QTextCursor caret = textCursor();
    const bool editable = changeableFieldAround(caret.selectionStart(), caret.selectionEnd()).has_value();
    QAction* copyAction = menu->addAction(qtText("&Copy"), this, &QTextEdit::copy);
    copyAction->setEnabled(caret.hasSelection());
    QAction* pasteAction = menu->addAction(qtText("&Paste"), this, &QTextEdit::paste);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    pasteAction->setEnabled(editable && clip && clip->hasText());
    menu->addSeparator();
    menu->addAction(qtText("Select All"), this, &QTextEdit::selectAll);
    return menu;
}

void ReportEditor::contextMenuEvent(QContextMenuEvent* event) {
    createContextMenu()->exec(event->globalPos());
}
