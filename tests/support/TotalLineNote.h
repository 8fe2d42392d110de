#pragma once
// The note a document's list of options writes beside its total line (the discount, or a blank).

#include "ReportDocument.h"

#include <QString>

#include <optional>

/// The third cell of the row whose first cell is `total` in any table of `doc`; none when no
/// table holds that line.
inline std::optional<QString> totalLineNote(const ReportDocument& doc, const QString& total) {
    for (int table : doc.tableIds())
        for (int r = 1; doc.tableCellText(table, r, 1); ++r)
            if (*doc.tableCellText(table, r, 1) == total) return doc.tableCellText(table, r, 3);
    return std::nullopt;
}
