#pragma once
// The column model of the project grid: caption, width per user role, alignment and locked
// flag of each of the positions table's 31 columns, the grid width and the row height. The
// unit's product line and article number (columns 29 and 28) are shown beside its type.

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class ProjectControl;

class Cls_ProjectViewAdapter {
public:
    static constexpr int kColumns = 31;
    /// The columns of the unit's article number and product line.
    static constexpr int kArtikelNr = 28;
    static constexpr int kProduktlinie = 29;
    /// Alignments of a column.
    enum Align : int16_t { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    /// Width of the grid in twips.
    int16_t TotalWidthOfRecords = 0;
    int16_t I_IDX_POSITION = 0;
    int16_t I_IDX_STUECKZAHL = 0;
    int16_t I_IDX_RABATT = 0;
    /// Set by the project window before gridsettings; its AppControler gives texts and settings.
    ProjectControl* ProjectControler = nullptr;
    /// Height of one text line of a grid row in twips.
    int16_t SingleRowHeight = 0;

    /// A locked column cannot be edited in the grid.
    QVector<bool> LockedColumns() const { return toVector(m_locked); }
    int16_t ColCount() const { return kColumns; }
    /// The first of the columns 16 to 27 that are never shown (the line id, 30, is not shown
    /// either; a column of width 0 is hidden).
    int16_t getAbSpalteUnsichtbar() const { return 16; }
    QVector<QString> ColumnText() const { return toVector(m_text); }
    /// Widths in the customer role.
    QVector<int16_t> ColumnWidth() const { return toVector(m_widthKunde); }
    /// Widths in the internal role.
    QVector<int16_t> ColumnWidthIntern() const { return toVector(m_widthIntern); }
    QVector<int16_t> ColumnAlign() const { return toVector(m_align); }

    /// Builds the model in the current language and currency.
    void gridsettings();

private:
    template <typename T> static QVector<T> toVector(const std::array<T, kColumns>& values) {
        return QVector<T>(values.begin(), values.end());
    }

    std::array<QString, kColumns> m_text{};
    std::array<int16_t, kColumns> m_widthKunde{};
    std::array<int16_t, kColumns> m_widthIntern{};
    std::array<int16_t, kColumns> m_align{};
    std::array<bool, kColumns> m_locked{};
};
