/*
 * Fills and extends the report document of a window that the helper owns. Fields are found by
 * walking the document's field order, and the shared static form lets other windows use the same
 * search. newPage records the page count it reached in m_pageLast, which getPageLast then reports.
 */
#include "Cls_ReportCommonHelper.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include <limits>

namespace {
bool fitsInt16(int value) {
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}
} // namespace

Cls_ReportCommonHelper::Cls_ReportCommonHelper() : m_form(std::make_unique<FrmDatenblatt>()) {}
Cls_ReportCommonHelper::~Cls_ReportCommonHelper() = default;

bool Cls_ReportCommonHelper::setFieldLocked(ReportDocument& document, const QString& name,
                                            const QString& text) {
    // Each field is visited once; a walk longer than that would be a loop in the field order.
    int visited = 0;
    // The walk starts with id 0 and ends when nextField returns 0. Ids below 1 are skipped but
    // still count towards the limit.
    for (int id = document.nextField(0); id != 0 && visited < 1000000;
         id = document.nextField(id), ++visited) {
        if (id < 1) continue;
        const auto fieldName = document.fieldName(id);
        if (!fieldName || *fieldName != name) continue;
        // The calls below take no id and work on the current field, so it has to be chosen first.
        document.setCurrentField(id);
        document.setFieldText(text);
        const int start = document.fieldStart();
        // Field positions count from 1, the selection from 0: a field from 5 to 8 gives selection
        // start 4 and length 4.
        document.setSelectionStart(start - 1);
        document.setSelectionLength(document.fieldEnd() - start + 1);
        document.setFieldChangeable(false);
        return true;
    }
    return false;
}

bool Cls_ReportCommonHelper::SetField(const QString& name, const QString& text) {
    return setFieldLocked(m_form->document(), name, text);
}

std::optional<int16_t> Cls_ReportCommonHelper::positionTable(int16_t tableId, int16_t row, int16_t column,
                                                             const ReportDocument& document) {
    const auto start = document.tableCellStart(tableId, row, column);
    // A start of 32766 still gives 32767; a start of 32767 gives nothing rather than a wrapped
    // negative number.
    if (!start || !fitsInt16(*start + 1)) return std::nullopt;
    return int16_t(*start + 1);
}

bool Cls_ReportCommonHelper::newPage(int16_t& rows, int16_t targetPage, int32_t& position, int16_t& columns) {
    // The caller's row count is reset even when the position turns out to be invalid and false is
    // returned.
    rows = 1;
    ReportDocument& doc = m_form->document();
    // The sum is made in 64 bits so that it cannot overflow. A caret equal to the text's length is
    // allowed and means the end of the document.
    const qint64 caret = qint64(position) + columns;
    if (caret < 0 || caret > doc.text().size()) return false;
    doc.setSelectionStart(int(caret));
    doc.insertField(QStringLiteral(" "));
    if (m_pageLast < targetPage) {
        // Explicit page breaks instead of line breaks until the page count rises: each break
        // adds one page, and a break that adds none ends the loop.
        m_pageLast = int16_t(doc.pageCount());
        // With one page and target 3, two breaks are inserted and m_pageLast ends at 3. If the
        // document already has enough pages, the loop inserts nothing.
        for (int guard = 0; m_pageLast < targetPage && guard < targetPage; ++guard) {
            doc.setFieldChangeable(true);
            doc.setSelectedText(QStringLiteral("\f"));
            const int pages = doc.pageCount();
            if (pages <= m_pageLast) break;
            m_pageLast = int16_t(pages);
        }
    }
    doc.setSelectedText(QStringLiteral("\r\n"));
    return true;
}

QVariant Cls_ReportCommonHelper::getPageAkt(int16_t page) {
    // Despite its name this stores the page first, then returns the same number.
    m_pageAkt = page;
    return QVariant::fromValue(page);
}

QVariant Cls_ReportCommonHelper::getPageLast(const QVariant&) const {
    return QVariant::fromValue(int16_t(m_pageLast == 0 ? 1 : m_pageLast));
}
