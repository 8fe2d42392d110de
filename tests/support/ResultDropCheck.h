#pragma once
// A shown search result belongs to the duty it was rated for: typing in any field of the input
// strip afterwards must drop it, whichever line window it is.

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

/// For every visible, editable field of `strip`: `search` shows a result in `grid`, a digit typed
/// at the field's end hides it and enables `searchAction` again (nullptr: not checked), and the
/// field gets its text back. `why` names what the search said when it showed nothing. Returns
/// the names of the fields tried.
inline QStringList expectTypingInAnyFieldDropsTheResult(QWidget* strip, QTableView* grid,
                                                        const std::function<void()>& search,
                                                        QAction* searchAction,
                                                        const std::function<QString()>& why) {
    QStringList tried;
    for (QLineEdit* field : strip->findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) continue;
        const std::string name = field->objectName().toStdString();
        search();
        if (!grid->isVisible()) {
            ADD_FAILURE() << name << ": the search showed no result: " << why().toStdString();
            return tried;
        }
        const QString before = field->text();
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, "1");
        EXPECT_FALSE(grid->isVisible()) << name;
        if (searchAction != nullptr) {
            EXPECT_TRUE(searchAction->isEnabled()) << name;
        }
        field->setText(before);
        tried << field->objectName();
    }
    return tried;
}
