#pragma once
// The field helper of the project lists: it owns one report window and sets named fields,
// finds table cells, continues the document on a new page and keeps page numbers.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

class FrmDatenblatt;
class ReportDocument;

class Cls_ReportCommonHelper {
public:
    Cls_ReportCommonHelper();
    ~Cls_ReportCommonHelper();
    Cls_ReportCommonHelper(const Cls_ReportCommonHelper&) = delete;
    Cls_ReportCommonHelper& operator=(const Cls_ReportCommonHelper&) = delete;

    /// The helper's report window, created with it and never replaced.
    FrmDatenblatt& GetForm() const { return *m_form; }

    /// Sets the text of the first field (document order) named exactly `name`, selects it and
    /// locks it against the user; false (nothing changed) when no field has that name.
    bool SetField(const QString& name, const QString& text);
    /// The algorithm of SetField on any document (the project helper's window uses it too).
    static bool setFieldLocked(ReportDocument& document, const QString& name, const QString& text);

    /// The text position of the cell plus 1; nothing when the cell does not exist or the sum
    /// leaves the 16-bit range.
    static std::optional<int16_t> positionTable(int16_t tableId, int16_t row, int16_t column,
                                                const ReportDocument& document);

    /// Continues the document on page `targetPage`: a field " " at position + columns, explicit
    /// page breaks until the document reaches the target page (each one adds a page, so at most
    /// that many), then one line break. `rows` becomes 1. Positions are not bounded by 16 bits
    /// (a long project list passes them). False when position + columns lies outside the
    /// document (nothing inserted then).
    bool newPage(int16_t& rows, int16_t targetPage, int32_t& position, int16_t& columns);

    QVariant getPageAkt(int16_t page);
    /// The last page reached, 1 while newPage has not run.
    QVariant getPageLast(const QVariant& unused = {}) const;

private:
    std::unique_ptr<FrmDatenblatt> m_form;
    int16_t m_pageAkt = 0;
    int16_t m_pageLast = 0;
};
