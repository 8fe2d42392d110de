#pragma once
// The chosen unit as a selection window makes it of a result row, for tests that hand a row to a
// report without the variants dialog (or with a stand-in of it), and a choice of a designation
// alone.

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/UnitChoice.h"
#include "core/VariantsDialog.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"

#include <QString>

#include <cstdint>

namespace testchoice {

/// The choice `window` makes of row `record` of `rows` (its own result's units), with what
/// `dialog` adds when one is given.
inline UnitChoice ofRow(SelectionWindow& window, const RecordSet& rows, int record,
                        const VariantsDialog* dialog = nullptr) {
    UnitChoice choice = window.choiceOfRow(rows, record, *window.getData());
    if (dialog != nullptr) dialog->addChoice(choice);
    return choice;
}

/// The same of the row `rows` stands on.
inline UnitChoice ofCurrentRow(SelectionWindow& window, const RecordSet& rows,
                               const VariantsDialog* dialog = nullptr) {
    return ofRow(window, rows, rows.currentRowIndex(), dialog);
}

/// A choice of line `line` with one row that holds only the designation.
inline UnitChoice designationOnly(int16_t line, const QString& designation) {
    UnitChoice choice;
    choice.line = line;
    choice.designation = designation;
    choice.rows.fields << RecordSet::Field{QStringLiteral("typ"), RecordSet::FieldType::Text};
    choice.rows.unitIds << int16_t(-1);
    choice.rows.values << QVector<QVariant>{designation};
    choice.rows.chosen = 0;
    return choice;
}

/// The choice the line's variants dialog hands to a document: the window's current row with
/// what the dialog adds; a choice without rows when the line has no window or no current row.
inline UnitChoice ofWindow(Cls_Controler& c, int16_t line) {
    SelectionWindow* window = c.getView(line);
    UnitChoice choice = window != nullptr ? window->rowChoice() : UnitChoice{};
    choice.line = line;
    const bool lv = line == Cls_Definitions::I_RKL || line == Cls_Definitions::I_VFL;
    if (VariantsDialog* dialog = lv ? c.View_VariantenLv() : c.View_Varianten();
        dialog != nullptr && window != nullptr)
        dialog->addChoice(choice);
    return choice;
}

/// A chosen row of a variants dialog: its place `theme`, listed under text `textId` with
/// `keySuffix` (which keeps the answer keys of a theme's rows apart), the entry's text and
/// article; `caption` the row's label where the dialog names its rows so (condensers, dry
/// coolers).
inline UnitChoice::Line chosenLine(int16_t theme, int16_t textId, const QString& keySuffix,
                                   const QString& text, const QString& article, const QString& caption = {}) {
    UnitChoice::Line line;
    line.theme = theme;
    line.textId = textId;
    line.keySuffix = keySuffix;
    line.text = text;
    line.article = article;
    line.caption = caption;
    line.chosen = true;
    return line;
}

} // namespace testchoice
