#pragma once
// The column model shared by the five lines: a table of column slots (caption with an optional
// unit line, tooltip, number format, width in twips, alignment, visible and locked flags) filled
// from the line's column table, applied to the window's result grid, and the control items of
// the line with their look-ups and the option-control expressions. A line gives its column table
// and the hooks where it differs (the captions set from the calculation mode and currency).

#include "core/ColumnModel.h"
#include "core/model/NumberFormat.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <span>

class QTableView;
class QWidget;

/// One defined column of a line's grid. Caption line 1 is `prefix`, the text `captionId`
/// (0: no text) and `suffix`; `unitLine`, when given, is line 2 through the unit system,
/// followed by the text `unitTextId` when that is not 0.
struct ColumnSpec {
    const char* prefix;
    int16_t captionId;
    const char* unitLine;
    int16_t tooltipId;
    const char* format;
    int16_t width;
    int16_t align; ///< 0 left, 1 right, 2 centre
    bool visible;
    const char* suffix = nullptr;
    int16_t unitTextId = 0;
};

/// A column whose number format follows the unit system, and its unit id.
struct UnitFormatColumn {
    int col;
    int16_t unit;
};

/// The line-specific layout the shared formatting works with: the sound-power and
/// sound-pressure columns, the columns with unit formats, and the window's panels that the
/// result state hides and shows.
struct GridLayout {
    int16_t lwaColumn;
    int16_t lpaColumn;
    std::span<const UnitFormatColumn> unitFormats;
    std::span<const char* const> hiddenPanels;
    std::span<const char* const> shownPanels;
};

/// What the model needs of the window whose grid it formats; the window sets it when it loads.
struct GridHost {
    QWidget* window = nullptr;
    QTableView* grid = nullptr;
    /// The window's selection mode and calculation kind.
    std::function<int16_t()> auswahlId;
    std::function<int16_t()> berechArt;
    /// What the window does once its grid is formatted (menus, panels).
    std::function<void()> afterFormat;
};

class GridColumnModel : public ColumnModel {
public:
    static constexpr int16_t kAlignLeft = 0;
    static constexpr int16_t kAlignRight = 1;
    static constexpr int16_t kAlignCentre = 2;
    /// Width of the grid's row selector in twips.
    static constexpr int kRowSelectorTwips = 325;

    /// `slotCount` column slots, `colCount` of them applied to the grid, the defined columns first.
    GridColumnModel(std::span<const ColumnSpec> columns, int slotCount, int colCount,
                    const GridLayout& layout);

    // Result formatting shared by the lines ---------------------------------------------------
    /// i_Lwa shows the LWA column and hides LPA; i_Lpa the reverse; other values change nothing.
    void SetColLwaLpaVisibility(int16_t i_EnvIdLwaLpa);
    /// The LPA caption for a distance text.
    QString lpaCaption(const QString& distance) const;
    /// The caption of the price column for a currency.
    QString priceCaption(const QString& s_Waehrung) const;
    /// Sets the caption of the price column `col` for the currency; then a copy of all captions.
    QStringList priceColumnText(int col, const QString& s_Waehrung);
    /// Sound column and its captions from the user filter, the line's captions, then the table
    /// applied to the host's grid with the unit formats, the result panels and afterFormat.
    void formatGrid() override;
    /// The codes of the active buttons of the window's two series pickers.
    QStringList GetStringOfActiveButton() override;
    /// The pickers whose codes GetStringOfActiveButton reads; set by the window.
    std::function<QStringList()> activeButtons;

    // Column table --------------------------------------------------------------------------
    /// Fills the defined slots from the column table and hides the others.
    void gridsettings() override;
    int16_t ColCount() const { return static_cast<int16_t>(m_colCount); }
    QStringList captions() const { return m_captions; }
    QStringList ColumnFormat() const { return m_formats; }
    QVector<int16_t> ColumnWidth() const { return m_widths; }
    QVector<int16_t> ColumnAlign() const { return m_aligns; }
    QVector<bool> ColumnVisible() const { return m_visible; }
    QVector<bool> LockedColumns() const { return m_locked; }
    void setCaption(int col, const QString& caption) { m_captions[col] = caption; }
    void setVisible(int col, bool visible) { m_visible[col] = visible; }
    void setFormat(int col, const QString& format) { m_formats[col] = format; }
    void setWidth(int col, int16_t width) { m_widths[col] = width; }
    /// The defined column under `x_Dgrid` twips from the grid's left edge; -1 over the row
    /// selector; the last defined column right of all shown ones.
    int16_t getColIndex(float x_Dgrid) const;
    /// The tooltip of a column; empty for -1.
    QString getToolTipText(int16_t i_ColIndex) const;
    /// Applies captions, formats (`formats`), widths, alignment and visibility to `grid`.
    void applyToGrid(QTableView& grid, const QStringList& formats);
    /// The number formats last applied to a grid (the unit formats in place).
    QStringList gridFormats() const { return m_gridFormats; }
    /// The text of a cell in a column's number format; values other than numbers as they are.
    static QString cellText(const QVariant& value, const QString& format, const frimo::Separators& seps);

    GridHost host;

    // Control items -------------------------------------------------------------------------
    void finalize() override;
    QString GetBez(int16_t bezId) override;
    int16_t GetBezId(const QString& text) override;
    RecordSet* RstControlItems() override { return m_hasItems ? &m_items : nullptr; }
    void setRstControlItems(const RecordSet& rst) override;
    QString GetExpressionFromControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                                     int16_t& bezId, QVariant* checkValue = nullptr) override;
    void LetExpressionToControl(int16_t selectionId, int16_t controlId, int16_t subControlId, QString& text,
                                int16_t bezId) override;
    /// The window or dialog that hosts the option controls of (control, sub-control,
    /// selection); nullptr when none. Set by whoever creates the model.
    std::function<QWidget*(int16_t controlId, int16_t subControlId, int16_t selectionId)> controlHost;

protected:
    QString text(int16_t id) const;
    QString unit(const QString& text) const;
    /// What ends the first line of a caption split over two ("Druck -" / "verlust"): German
    /// splits its compounds with a hyphen; the other languages' captions are two words, split
    /// without one.
    QString compoundSplit() const;
    /// The line's captions that depend on the window and the currency (formatGrid calls it).
    virtual void lineCaptions(const QString& s_Waehrung) = 0;
    /// What GetBezId gives for a text that is no control item.
    virtual int16_t missingBezId() const { return 0; }

private:
    QWidget* findOptionControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                               int16_t hostSubControl, QString& name) const;

    std::span<const ColumnSpec> m_columns;
    int m_colCount;
    GridLayout m_layout;
    QStringList m_captions;
    QStringList m_tooltips;
    QStringList m_formats;
    QVector<int16_t> m_widths;
    QVector<int16_t> m_aligns;
    QVector<bool> m_visible;
    QVector<bool> m_locked;
    QStringList m_gridFormats;
    RecordSet m_items;
    bool m_hasItems = false;
};
