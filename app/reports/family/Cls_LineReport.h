#pragma once
// The report family: what the data sheets and offers of the five product lines share. A line's
// report (Cls_LKDReport, and the brine, pump-circulation, dry-cooler and condenser reports to
// come) derives from it and supplies its record, its body and the few places where it differs.
//
// Shared here: the supplement rows gathered from the variants dialog (with the check that every
// chosen price is a number), GetSupplData, ShowReport, the offer's price block, terms and page 2
// (the repeated head and the table of variants and accessories).

#include "RecordParts.h"

#include "core/LineReport.h"
#include "core/db/RecordSet.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Cls_Envirement;
class Cls_LineReportHelper;
class FrmDatenblatt;
class QWidget;

class Cls_LineReport : public LineReport {
public:
    /// The chosen variants and accessories, one element per row, from index 0.
    struct Supplements {
        QStringList sa_Thema;
        /// The answer key of each row: its theme in German, whatever the document's language.
        QStringList sa_Schluessel;
        QStringList sa_BezGeraet;
        QStringList sa_BezVariante;
        QVector<double> da_Preis;
        int16_t countvar = 0;
    };

    ~Cls_LineReport() override;

    void SetControler(Cls_Controler* controller) override;
    void SetAppcontrolerToHelper() override;
    /// Appends one supplement row; an empty price text is 0. The price text must be a number
    /// in the user's form (the request checked it before). `schluessel`: the row's answer key
    /// (empty: the theme).
    void GetSupplData(Supplements& rows, const QString& thema, const QString& bezGeraet,
                      const QString& bezVariante, const QString& preis, const QString& schluessel = {}) const;
    /// Shows the document window.
    void ShowReport();

    Cls_LineReportHelper& helper() const { return *m_helper; }
    /// The window that shows (or showed) the document.
    FrmDatenblatt* window() const { return m_window; }
    /// Pictures (logo, drawings, a certification mark) that could not be placed; the user is told
    /// after the document.
    const QStringList& missingPictures() const { return m_missingPictures; }

    /// Text ids of the refusals (a price of the dialog that is no number, product data that
    /// cannot be read) and of the note naming the pictures left out.
    static constexpr int16_t I_MsgPreisKeineZahl = 3900;
    static constexpr int16_t I_MsgProduktdaten = 3901;
    static constexpr int16_t I_MsgBildFehlt = 3830;
    /// Text id of the refusal when a template of the line is missing.
    static constexpr int16_t I_MsgVorlageFehlt = 3770;

protected:
    explicit Cls_LineReport(std::unique_ptr<Cls_LineReportHelper> helper);

    /// Takes the request's choice: the unit's rows as the document shows them (m_shown, on the
    /// chosen row, in the user's unit system), the chosen row's values (m_row) and the discount.
    /// False without a chosen row: there is nothing to document.
    bool takeChoice(const UnitChoice& choice);
    /// The offer's discount in per cent ("10" for a factor of 0.9); empty when the factor is no
    /// number.
    QString discountPercent() const;
    /// The last row of the accessories page: the chosen total with the discount note; the
    /// accessories' sum is the total less the unit's price.
    void addSupplementsTotal(Supplements& rows, const QString& discountPercent);
    /// The chosen variant and accessory lines of the choice in the documents' order
    /// (listedAccessories: the free other line with its own text); an offer adds the total row
    /// when the dialog gave a total, noting the discount when the factor is a number other than
    /// 1. False (the user told) when a price that goes into the document is no number: nothing
    /// is appended then.
    bool collectSupplements(Supplements& rows, int16_t reportType, const QString& discountPercent);
    /// The template file of the line's data sheet (`sheet`) or offer.
    virtual QString templatePath(bool sheet) const {
        (void)sheet;
        return {};
    }
    /// Text id of the label over the user's site line ("Kuehlstelle"): a cold room for the air
    /// coolers; a line whose units cool no room names it otherwise.
    virtual int16_t siteLabelText() const { return kTextColdRoom; }
    static constexpr int16_t kTextColdRoom = 3009;
    /// The site label of the condensers and dry coolers.
    static constexpr int16_t kTextApplication = 3400;
    /// False, the user told which file, when the template templatePath names is not there: the
    /// request stops before anything is read, filled or shown.
    bool templateThere(bool sheet) const;
    /// Runs the line's product read before anything is shown. When it throws, the user is told
    /// which unit and which value, and false comes back: nothing half-filled is shown.
    bool readProductData(const QString& designation, const std::function<void()>& read) const;
    /// After the document: the user learns which pictures could not be placed (none: nothing).
    void tellMissingPictures(const QStringList& pictures) const;

    /// The names of the offer templates' spacer and terms fields, which differ between lines.
    struct OfferFieldNames {
        QStringList emptySpacers{QStringLiteral("Leer8")}; ///< emptied before the notes
        QStringList wideSpacers{QStringLiteral("Leer9"), QStringLiteral("Leer10")}; ///< 66 blanks
        QString conditions = QStringLiteral("verkaufsbedingungen");
        QString closingSpacer = QStringLiteral("Leer12");
        int closingBlanks = 46;
        int wideBlanks = 66;
        static OfferFieldNames brine() {
            return {{QStringLiteral("Leer9")},
                    {QStringLiteral("Leer10")},
                    QStringLiteral("Verkaufsbedingungen"),
                    QStringLiteral("Leer11"),
                    0};
        }
        /// As the brine offer's template, whose Leer8 the pump-circulation offer empties too.
        static OfferFieldNames pumpCirculation() {
            OfferFieldNames names = brine();
            names.emptySpacers.prepend(QStringLiteral("Leer8"));
            return names;
        }
        /// The condenser and dry-cooler offers: a narrower spacer after the notes.
        static OfferFieldNames condenser() {
            OfferFieldNames names = brine();
            names.wideBlanks = 21;
            return names;
        }
    };
    /// What the offer footer prints besides the supplement rows.
    struct OfferValues {
        QString s_Hinweise;
        QString s_Waehrung;
        double d_GesamtPreis = 0;
        QString* s_Rabatt = nullptr; ///< rewritten
        QString* s_Steuer = nullptr; ///< rewritten
        QString s_KuehlerBez;
        QString s_KuehlerImText;
        QString s_GeraeteBez;
        QString s_GeraeteArtNr;
        /// False when the unit has no article number to print (table 18 stays empty).
        bool articleShown = true;
        OfferFieldNames fields;
    };
    /// The offer values every line's record holds under the same names; the discount and tax
    /// texts are rewritten in the record.
    template <class Record> static OfferValues offerValuesOf(Record& d) {
        OfferValues v;
        v.s_Hinweise = d.s_Hinweise;
        v.s_Waehrung = d.s_Waehrung;
        v.d_GesamtPreis = d.d_GesamtPreis;
        v.s_Rabatt = &d.s_Rabatt;
        v.s_Steuer = &d.s_Steuer;
        v.s_KuehlerBez = d.s_KuehlerBez;
        v.s_KuehlerImText = d.s_KuehlerImText;
        v.s_GeraeteBez = d.s_GeraeteBez;
        return v;
    }
    /// The offer's price block, terms and closing, and page 2 with the supplement table.
    void offerFooter(Supplements& rows, const OfferValues& values);
    /// The offer's address block: addressee, sender, attention, telephone, fax, offer number,
    /// date and page label, each label with its value from the report head. `offerNumberOpen`:
    /// the user may edit the offer number whatever its template says; `afterDate` follows the date.
    void offerAddressBlock(bool offerNumberOpen = false, const QString& afterDate = QStringLiteral(" "));
    /// The data sheet's table of variants and accessories (theme, designation, variant text)
    /// at the input position, after a line break; the air coolers' table is 11.
    void sheetSupplementTable(const Supplements& rows, int tableId = 11);
    /// The data sheet's foot: notes and remarks, a spacer (field, text; none without a field),
    /// the heading of the variants and accessories and their table where the placeholder (field,
    /// text) stands, or an empty line when there are none.
    struct SheetFoot {
        QString hints, remarks, heading;
        std::pair<QString, QString> spacer, placeholder;
        int fontSize = 8;
        int tableId = 11;
        /// The remarks stay changeable.
        bool remarksOpen = false;
        /// Without variants and accessories the placeholder is filled again after the empty line.
        bool refillPlaceholder = false;
    };
    void sheetFoot(const Supplements& rows, const SheetFoot& foot);
    /// What a line builds of its document.
    struct DocumentParts {
        std::function<void()> header; ///< loads the template
        std::function<void()> body;
        std::function<void()> footer; ///< inserts tables before it writes into them
    };
    /// Head, body and foot of the document. The template's tables exist for the body only once
    /// the head has loaded it outside a batch; the body fills fields only, so its layout waits
    /// until it is done; a table the foot inserts inside a batch would not be laid out and its
    /// cells could not be addressed. The offer's page indications follow its layout.
    void composeDocument(const Supplements& rows, bool sheet, const DocumentParts& parts);
    /// Keeps the record for the caller's answer, has the caller's answer describe this document
    /// (its choice), then shows the document.
    void publishDocument(int16_t viewId, std::shared_ptr<ReportRecord> record);
    /// Every table after `firstTable` in the document ends, row by row, where the sixth cell
    /// of table `referenceTable` ends once that cell is `lastWidth` wide (twips); the tables from
    /// `stopTable` on (a page of their own, laid out to the page's text width) stay as they are.
    void alignTableWidths(int referenceTable, int firstTable, int lastWidth, int stopTable = 0);
    /// Every table after `firstTable` (and that table too `withFirst`) up to `stopTable` (0: to
    /// the end) ends, row by row, `right` twips from the left margin.
    void alignTablesTo(double right, int firstTable, bool withFirst, int stopTable = 0);
    /// The page indication of the offer's first page before the offer is laid out
    /// (setOutPages writes the pages it really has).
    QString seitenAngabe(int16_t countvar) const;
    /// Loads a line's template into the report window and fills its head: a locked blank field
    /// and the logo in the head table's first cell, then the two company lines (the second
    /// locked). A logo that could not be placed is added to `missingPictures`.
    /// `logoAlways`: the logo whatever the report head says; `logoScaleY`: its height in per cent.
    void templateHead(int16_t viewId, int16_t reportType, const QString& templateFile,
                      QStringList& missingPictures, bool logoAlways = false, int logoScaleY = 100);
    /// templateHead in two steps, for a line that fills values between them: the template loaded
    /// into the prepared window, then its head. `lockBlank`: the blank field is locked too; a
    /// logo that could not be placed goes unnamed without `missingPictures`.
    void loadTemplate(int16_t viewId, int16_t reportType, const QString& templateFile);
    void companyHead(QStringList* missingPictures, bool lockBlank = true, bool logoAlways = false,
                     int logoScaleY = 100);
    /// At the input position in the head table's first cell: the logo when the report head asks
    /// for it (or `always`), as large as the cell takes and at most `scaleYPercent` of a logo's
    /// full height. False when it was asked for and could not be placed.
    bool headLogo(bool always = false, int scaleYPercent = 100);
    /// Caller mode: the window writes the answer file when it saves and hands back.
    void prepareWindow(int16_t viewId, int16_t reportType);

    // Blocks of the body that every line fills alike.
    /// The reference and cold-room lines that open the body, the last one locked.
    void referenceLines();
    /// The dimension letters: H, B, T, L and F with the record's texts, then A, W and Hv with an
    /// air cooler's texts (CoilDimensions) or blank for a line that has none of them.
    void dimensionLetters(const frimo::report::CoilDimensions& d);
    void dimensionLetters(const frimo::report::MainDimensions& d);
    /// H to F from `d`, then A, W and Hv as `rest` gives them (caption, value each).
    void dimensionLetters(const frimo::report::MainDimensions& d, const std::array<QString, 6>& rest);
    /// How a line places the side and the front drawing (fields Image1 and Image2).
    struct DrawingRule {
        /// A drawing that cannot be placed is named to the user afterwards (m_missingPictures)
        /// by its path below the program folder, an unnamed one too; or by its file name, an
        /// unnamed one not at all; or not named.
        enum class Tell { Path, FileName, Nothing };
        /// After each drawing: only the side view stays changeable; both are locked; both stay
        /// changeable.
        enum class After { SideOpen, Locked, Open };
        Tell tell = Tell::Path;
        After after = After::SideOpen;
    };
    /// Empties each drawing's field and places the drawing there; a drawing that is not found
    /// or cannot be read leaves the place empty.
    void placeDrawings(const frimo::report::MainDimensions& d, const DrawingRule& rule);

    Cls_Envirement* m_envt = nullptr;
    /// The chosen unit of the request, its rows as the document shows them and its chosen row.
    UnitChoice m_choice;
    RecordSet m_shown;
    ReportRowValues m_row;
    /// The id of page 2's first table; its ten tables are numbered on from it, but for the head
    /// table when a line gives it an id of its own (not 0).
    int i_SeiteZweiTabelle = 11;
    int i_SeiteZweiKopfTabelle = 0;
    QString s_SeitenAngabe;
    QStringList m_missingPictures;
    double d_ZubehoerSumme = 0;
    bool b_GesamtPreisAusDialog = false;

    // Pieces of the offer's page 2 that a line whose template brings page 2 fills in its own
    // tables.
    /// The amounts of the offer's price block: the variants and accessories (" - " for none), the
    /// unit and the total. Without a currency all three are empty and no supplement line shows a
    /// price (every price becomes -1).
    struct PriceTexts {
        QString Z, G, T;
    };
    PriceTexts offerPriceTexts(Supplements& rows, const QString& waehrung, double gesamtPreis) const;
    /// The discount and tax notes as the price block shows them: with a discount (the factor read
    /// as a number is not 1) a tax note gets ", " in front; without one the discount note is
    /// emptied. True when a discount applies.
    bool discountNotes(QString& rabatt, QString& steuer) const;
    /// True when the discount factor read as a number is not 1 ("1", "1,0" and a factor that is
    /// no number give no discount).
    bool discountGiven() const;
    /// The tables of page 2's head: logo and company lines (1 × 3), offer number, date and page
    /// (1 × 5; with a line over each cell too when `offerLineOver`), reference and cold room (2 × 2).
    struct PageTwoTables {
        int logo, offer, reference;
        bool offerLineOver;
    };
    void pageTwoHead(const PageTwoTables& tables, int width);
    /// The lines of the supplement rows besides the one under the last row.
    struct RowLines {
        bool overEvery = false;
        bool underEvery = false;
    };
    /// The chosen variants and accessories in `tableId` (countvar × 5) of text width `width`:
    /// lines over and under the rows as `lines` asks, heavier ones over the first row and around
    /// the last, the prices right-aligned. The last row is the total (price Z, its amount bold)
    /// only when the dialog gave a total.
    void supplementList(const Supplements& rows, int tableId, const QString& Z, const QString& waehrung,
                        const RowLines& lines, int width);

private:
    void offerPageTwo(const Supplements& rows, const OfferValues& values, const QString& supplementSum);
    /// Before the document shows: its page indications and the offer's note on its variants
    /// page name the pages it has, the pages the text runs onto get a head, every page the foot
    /// line of the page set-up, and the file dialogs the document's name.
    void setOutPages();

    std::unique_ptr<Cls_LineReportHelper> m_helper;
    FrmDatenblatt* m_window = nullptr;
};
