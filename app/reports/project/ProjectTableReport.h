#pragma once
// The paged table of a customer project's positions, as the project list and the internal cost
// listing lay it out: page after page from copies of one template (tables 21 to 25 of the first
// page, 31 to 35 of the second ...), a head on every page, one table row per position (its type
// cell naming the unit's product line and article number as well), as many on a page as its
// laid-out height holds, a sum row and the price basis at the end, and "page q of N" in every
// head. Cls_ProjectReport and Cls_ProjectRepDB are its two configurations; each
// also has an older page make-up (a smaller budget, spare rows removed on every page).

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class Cls_Controler;
class Cls_Definitions;
class Cls_Projectdata;
class Cls_ReportCommonHelper;
class FrmDatenblatt;
class RecordSet;
class ReportDocument;

class ProjectTableReport {
public:
    /// A column of the position table: its field, whether the cell is trimmed, what follows
    /// the text, and its share of the usable width.
    struct Column {
        const char* field;
        bool trimmed;
        const char* suffix;
        double fraction;
    };
    /// A value cell of the sum row (the others are empty).
    enum class Total { None, Pieces, Gross, Net, Margin, Cost };
    virtual ~ProjectTableReport();
    ProjectTableReport(const ProjectTableReport&) = delete;
    ProjectTableReport& operator=(const ProjectTableReport&) = delete;

    void SetAppControler(Cls_Controler& controler) { m_appControler = &controler; }

    /// The report window; nullptr before a fill made one.
    FrmDatenblatt* form() const;
    /// Usable width of the project sheet (twips), set by a fill.
    double usableWidth() const { return m_breite; }
    /// The date the heads show (today unless a test fixes it).
    void setToday(const QDate& date) { m_today = date; }

    /// Moves the window to the top left corner, shows it (not modal) and redraws the document.
    void ShowReport();
    /// Widths of every cell of rows 1 to `AnzZeileForm` of the table from the column fractions;
    /// the row counter is the argument itself, which so ends at rows + 1 (1 when there is none).
    void getTableProperties(int16_t& i_tableID, int16_t& AnzZeileForm);
    /// The last page the helper's page break reached, 1 while there was none.
    int16_t setPage(int16_t& unused);

    /// Lines of a text separated by line feeds: "" and "a" 1, "a\n" 1, "a\n\nb" 3; counts stop
    /// at `cap`. The text is consumed (what is left is the uncounted rest).
    static int16_t countLines(QString& text, int cap);
    /// Splits off the first part of `text` before `separator` (found without regard to case);
    /// false, with `part` unchanged, when the text is empty.
    static bool splitFirstLine(QString& text, QString& part, const QString& separator);
    /// Document lines of the position the record set stands on: its variant lines, its cooling
    /// point at 15 characters a line, or its type cell (the type, then its product line and
    /// article number at 15 characters a line), whichever is most. A null text counts as empty.
    int16_t getPositionLines(const RecordSet& items) const;
    /// The type cell of the position the record set stands on: the unit's type, under it its
    /// product line, its article number and its operating point, each when there is one (a
    /// stored placeholder is none); line feeds between them. So a DX and a brine unit of one type
    /// are told apart, and two units of one type at different fan speeds.
    static QString unitCell(const RecordSet& items, bool trimmed);

protected:
    /// The page make-up of one fill.
    struct Layout {
        QString firstTemplate;
        QString nextTemplate;
        int budget = 26;    ///< document lines of positions per page (the older make-up)
        bool older = false; ///< spare rows removed on every page; price basis in a table
    };

    ProjectTableReport(int lineCap, std::vector<Column> columns, std::vector<Total> totals);

    /// The fill of the current page make-up: a table row per position while the laid-out page
    /// has room for it, then the next page; every page ends with its last row, and the sum row
    /// shares its page with the last position.
    void fillPaged(Cls_Projectdata& project, int16_t reportType, int32_t printGroup);
    /// The fill of the older page make-up: every position one row, the rows a page leaves
    /// empty removed at once, the price basis in a table of its own.
    void fillOlder(Cls_Projectdata& project, int16_t reportType, int32_t printGroup, const QString& caption);

    /// The page set-up of the sheet type: the print dialog's orientation and the document's
    /// margins and page size.
    void setPageLayout(FrmDatenblatt& form, int16_t sheetType);
    /// Begins a new page at the end of the document with an explicit page break.
    void startNewPage();
    /// Whether row `row` of the position table `table` stands, as laid out, on the page of its
    /// head with `reserveTwips` left below it.
    bool rowFitsPage(int table, int row, int reserveTwips) const;
    /// The lines under the unit's type in its cell of row `row` in the smaller size.
    void smallIdentityLines(int table, int row);

    /// The templates and page budget of the two make-ups.
    virtual Layout pagedLayout() const = 0;
    virtual Layout olderLayout() const = 0;
    /// The head of page `page` of the current make-up, with the position table `table`.
    virtual void writePageHead(int table, int page) = 0;
    virtual void writeOlderPageHead(int table, int page) = 0;
    /// The cell text of a position's column `column` (from 1) in the given make-up.
    virtual QString positionCell(const RecordSet& items, int column, bool older) const;

    /// Column headings in the current language and currency.
    QStringList headings() const;
    /// Sets the widths of cells (table, row, 1 ..) from the column fractions.
    void setRowWidths(int table, int row);
    /// Writes `texts` into row `row` of `table`, from column 1.
    void writeRow(int table, int row, const QStringList& texts);
    /// Offer number, project name and customer in the project block `table`.
    void writeProjectBlock(int table, const QString& blankRow);
    /// The colon that ends a label in the documents' language.
    QString colon() const;
    /// Deletes up to `count` rows of `table` starting at `row` (only rows the table has).
    void deleteRows(int table, int row, int count);
    /// Rows of `table`.
    int tableRows(int table) const;
    /// The caret at the first character of a cell, then a formatting switch.
    void caretToCell(int table, int row, int column);
    /// The sum row `row` of `table`.
    void writeSumRow(int table, int row);
    /// "Seite(n): q von N" in the head of every page.
    void writePageNumbers(int pages);
    /// Label and year of the price basis.
    QString priceBasis() const;
    /// The widths of the second row of the head table `table`.
    void setHeadWidths(int table);
    /// Today's date, right-aligned in cell (table, 2, 3) of the head.
    void writeDate(int table);
    /// "Version" + `separator` + the version of the product database.
    QString versionLine(const QString& separator) const;

    Cls_Controler& controller() const { return *m_appControler; }
    ReportDocument& document() const;
    Cls_Projectdata& project() const { return *m_project; }
    QString today() const;

    const std::vector<Column>& columns() const { return m_columns; }
    int lineCap() const { return m_lineCap; }

private:
    /// The product line, the article number and the operating point of the current position,
    /// each when there is one.
    static QStringList unitIdentity(const RecordSet& items);
    /// Creates the helper (and with it the window) and the constants when there are none,
    /// sets the window's type and controller and the usable width.
    FrmDatenblatt& prepareWindow(int16_t reportType);
    /// Inserts the template of the next page at the caret, its tables numbered for `page`.
    void insertPageTemplate(const QString& path, int page);
    void readPositionTotals(const RecordSet& items);

    Cls_Controler* m_appControler = nullptr;
    std::unique_ptr<Cls_ReportCommonHelper> m_helper;
    std::unique_ptr<Cls_Definitions> m_definitions;
    Cls_Projectdata* m_project = nullptr;
    double m_breite = 0;
    QString m_year;
    QDate m_today;
    int m_lineCap;
    std::vector<Column> m_columns;
    std::vector<Total> m_totals;

    // Totals of one fill; 32-bit and double, so that large projects do not overflow.
    int32_t m_pieces = 0;
    double m_gross = 0;
    double m_net = 0;
    double m_cost = 0;
    /// Whether the position written last was the first of a page begun in the older make-up.
    bool m_firstOnOlderPage = false;

protected:
    Cls_Definitions& definitions() const { return *m_definitions; }
    bool firstOnOlderPage() const { return m_firstOnOlderPage; }
};
