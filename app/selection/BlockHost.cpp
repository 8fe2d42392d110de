#include "selection/BlockHost.h"

#include "core/SelectionWindow.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace frimo {

SelectionWindow* hostWindowOf(const QWidget* widget) {
    for (QWidget* ancestor = widget != nullptr ? widget->parentWidget() : nullptr; ancestor != nullptr;
         ancestor = ancestor->parentWidget())
        if (auto* window = dynamic_cast<SelectionWindow*>(ancestor)) return window;
    return nullptr;
}

void placeTwips(QWidget* child, int left, int top, int width, int height) {
    child->setGeometry(twipsRect(left, top, width, height, child));
}

void limitTypedLength(QLineEdit* field, int maxLength) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxLength](const QString& text) {
        if (text.size() > maxLength) field->setText(text.left(maxLength));
    });
}

namespace {

/// Whether `label`'s caption stands whole in `font`: on one line as wide as the label, or, where
/// the label wraps its words, on as many lines as its height holds (no word wider than a line).
bool captionStandsWhole(const QLabel& label, const QFont& font) {
    const QFontMetrics metrics(font);
    const int room = label.contentsRect().width() - 2;
    if (!label.wordWrap()) return metrics.horizontalAdvance(label.text()) <= room;
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room) return false;
    return metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, label.text())
               .height() <= label.contentsRect().height();
}

/// The largest size from `pointSize` down to `smallest` in which the caption stands whole.
double captionSize(const QLabel& label, double pointSize, double smallest) {
    QFont font = label.font();
    font.setPointSizeF(pointSize);
    while (!captionStandsWhole(label, font) && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font.pointSizeF();
}

void setPointSize(QLabel& label, double pointSize) {
    QFont font = label.font();
    font.setPointSizeF(pointSize);
    label.setFont(font);
}

} // namespace

void fitCaption(QLabel& label, double pointSize, double smallest) {
    setPointSize(label, captionSize(label, pointSize, smallest));
}

void fitCaptionsInOneSize(const QList<QLabel*>& labels, double pointSize, double smallest) {
    double size = pointSize;
    for (const QLabel* label : labels)
        if (!label->isHidden() && !label->text().trimmed().isEmpty())
            size = std::min(size, captionSize(*label, pointSize, smallest));
    for (QLabel* label : labels)
        setPointSize(*label, size);
}

void fitCaptionRows(const QList<QLabel*>& labels, double pointSize, double smallest) {
    QMap<int, QList<QLabel*>> rows;
    for (QLabel* label : labels) {
        if (label->isHidden() || label->text().trimmed().isEmpty())
            fitCaption(*label, pointSize, smallest);
        else
            rows[label->y()] << label;
    }
    for (const QList<QLabel*>& row : rows)
        fitCaptionsInOneSize(row, pointSize, smallest);
}

void fitFieldText(QLineEdit& field, double pointSize, double smallest) {
    QFont font = field.font();
    font.setPointSizeF(pointSize);
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = QRect(QPoint(), field.size());
    const int room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).width() - 6;
    while (QFontMetrics(font).horizontalAdvance(field.text()) > room && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    field.setFont(font);
}

void fitButtonText(QPushButton& button, double pointSize, double smallest) {
    QString caption = button.text();
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int room = button.width() - 6;
    const int height = button.height() - 4;
    QFont font = button.font();
    font.setPointSizeF(pointSize);
    auto widest = [](const QFont& f, const QStringList& lines) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, QFontMetrics(f).horizontalAdvance(line));
        return widest;
    };
    QStringList lines{caption};
    while (widest(font, lines) > room && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (widest(font, lines) > room) {
        // Two lines, split where the longer one is shortest.
        for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at > 0;
             at = caption.indexOf(QLatin1Char(' '), at + 1)) {
            const QStringList split{caption.left(at), caption.mid(at + 1)};
            if (lines.size() == 1 || widest(font, split) < widest(font, lines)) lines = split;
        }
        font.setPointSizeF(pointSize);
        while (
            (widest(font, lines) > room || QFontMetrics(font).lineSpacing() * int(lines.size()) > height) &&
            font.pointSizeF() > 6.0)
            font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    button.setFont(font);
    button.setText(lines.join(QLatin1Char('\n')));
}

int checkTextRoom(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(), box.size());
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width() - 2;
}

void fitCheckText(QCheckBox& box, double pointSize, double smallest) {
    QFont font = box.font();
    font.setPointSizeF(pointSize);
    const int room = checkTextRoom(box);
    while (QFontMetrics(font).horizontalAdvance(box.text()) > room && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    box.setFont(font);
}

void fitListText(QComboBox& list, double pointSize, double smallest) {
    QLineEdit* field = list.lineEdit();
    if (field == nullptr) return;
    QFont font = field->font();
    font.setPointSizeF(pointSize);
    // The room of the edit part by the list's own size (its field may not be laid out yet).
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = true;
    option.rect = QRect(QPoint(), list.size());
    const int room = list.style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
                         .width() -
                     8;
    while (QFontMetrics(font).horizontalAdvance(field->text()) > room && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    field->setFont(font);
}

} // namespace frimo
