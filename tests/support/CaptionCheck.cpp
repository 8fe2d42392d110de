#include "CaptionCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>

QStringList cutCaptions(QWidget* root) {
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap()) continue;
        // The text where the label draws it, against the part of the label that its parents
        // and the widgets over it leave in sight (a label wholly under another is not seen).
        if (label->visibleRegion().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const QRect text =
            metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
        const QRect shown = label->visibleRegion().boundingRect().adjusted(0, -2, 0, 2);
        bool covered = false;
        // Siblings later in the parent's list lie over the label.
        const QObjectList& siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size() && !covered; ++i) {
            const auto* over = qobject_cast<const QWidget*>(siblings[i]);
            covered = over != nullptr && over->isVisibleTo(root) &&
                      over->geometry().intersects(text.adjusted(0, 3, 0, -3).translated(label->pos()));
        }
        if (text.width() > label->contentsRect().width() || !shown.contains(text) || covered)
            cut << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty()) continue;
        int room = button->width();
        int needed = button->sizeHint().width();
        // Check boxes and option buttons: the text beside the mark.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
            const auto element = qobject_cast<QCheckBox*>(button) != nullptr ? QStyle::SE_CheckBoxContents
                                                                             : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(element, &option, button).width();
            needed = button->fontMetrics().horizontalAdvance(button->text());
        }
        if (needed > room) cut << button->objectName() + ": " + button->text();
    }
    // A value the program puts into a field is read in full without scrolling it.
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(root) || field->text().isEmpty()) continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        if (field->fontMetrics().horizontalAdvance(field->text()) > room.width() - 4)
            cut << field->objectName() + ": " + field->text();
    }
    return cut;
}
