#pragma once
// The spare-part sheet writer: the unit sheet (parts, article numbers, pictures) or the
// spare-part offer (parts with prices, discount and tax note, conditions) of one unit, each in a
// new report window. The document is a template whose head tables are filled by cell, followed
// by rows of small tables appended one after another behind the anchor table 106.

#include "core/db/RecordSet.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Cls_Controler;
class Cls_Dao_Ersatzteile;
class FrmDatenblatt;
class ReportDocument;

class Cls_ErsatztReport {
public:
    Cls_ErsatztReport();
    ~Cls_ErsatztReport();
    Cls_ErsatztReport(const Cls_ErsatztReport&) = delete;
    Cls_ErsatztReport& operator=(const Cls_ErsatztReport&) = delete;

    Cls_Controler* AppControler = nullptr;

    /// Builds and shows the document of `bez`: `reportType` I_GERAETEBLATT or I_ANGEBOTSBLATT,
    /// `fanVariantId` 0 for the unit's own fan, `product` I_LKR or I_RKL. A unit without fans and
    /// housing parts gives no window; a template that cannot be read gives a message and no
    /// window. Returns the shown window (Qt deletes it when the user closes it), else nullptr.
    /// Throws SqlError when a query fails (no window is left behind).
    FrmDatenblatt* showErsatzteile(int16_t reportType, const QString& bez, int fanVariantId, int16_t product);
    void GenerateAngebotHeader();
    void Geraet_GenerateAngebotHeader();
    /// The unit-family text of the head: air coolers one text; a condenser or dry cooler by
    /// its series' product line, by the designation's first letter when the catalogue does
    /// not tell.
    QString KuehlerTyp(const QString& bez) const;
    /// The condenser or dry-cooler text by the designation's first letter ("G" dry cooler).
    QString KuehlerBez(const QString& bez) const;

    /// The database of the queries (the product connection when not set).
    void setDatabase(const QSqlDatabase& db) { m_db = db; }
    /// The date of the offer head (today when not set).
    void setToday(const QDate& date) { m_today = date; }
    /// Whether the built window is shown (tests look at it without showing it).
    void setShowWindow(bool show) { m_showWindow = show; }

private:
    friend class SparePartsSheetAccess;

    // --- document build
    void GeraeteblattAusfuellen();
    void AngebotAusfuellen();
    void InitTabellen();
    void BilderLesen();
    void writeHead(bool offer);
    void writePageCount();
    /// Before the document shows: no part is split between two pages, the offer's page count
    /// names the pages it has, the pages the list runs onto get a head and every page the foot
    /// line of the page set-up.
    void setOutPages();
    void FelderFreigeben();

    // --- sections
    void VentilatorAbschnittSchreiben();
    void VentilatorSchreiben();
    void FurtherFanPart(const char* bezColumn, const char* artColumn, int16_t labelId, bool withCount,
                        const QString& separator);
    QString fanDataLine() const;
    /// "1 pc", "2 pcs": a count of parts with the word its number takes.
    QString pieces(const QString& count) const;
    void AbtauungAbschnittSchreiben();
    void KoerperSchreiben();
    void WanneSchreiben();
    void KomplettAbtauungSchreiben();
    void GehaeuseAbschnittSchreiben();
    void GehaeuseteileSchreiben();
    void SeiteAuffuellen();
    /// Removes the title row of a section that wrote nothing and rolls the bookkeeping back.
    void AbschnittZuruecknehmen();

    // --- row machinery
    void AbschnittTitelSchreiben(const QString& title);
    void TeilZeileSchreiben(int kind, const QString& label, const QString& description, const QString& extra,
                            const QString& articleNo, const QString& priceText);
    QString TeilPreisText(const QString& articleNo, bool perPiece);
    QString FeldWert(const RecordSet& rst, const char* column) const;
    bool isMissing(const RecordSet& rst, const char* column) const;
    void BildBlockSchreiben(const QString& pictureName);
    void boldMarkers();
    void LieferzeitSchreiben(int table, const QString& text);
    void AbschnittAbschliessen(int last);
    void TabelleZuruecknehmen();
    bool TabelleEinfuegen(int rows, int columns);
    QString RabattSteuerText(const QString& articleNo);
    void PreisHinweisSchreiben();
    void KonditionenSchreiben();

    /// Writes `text` at the start of the (empty) cell as a locked field of its own.
    void writeCellField(int table, int row, int column, const QString& text, bool bold, double size);
    void setCell(int table, int row, int column, const QString& text);
    void setWidths(int table, std::initializer_list<double> widths);
    void caretAtCellStart(int table, int row, int column);
    QString text(int16_t id) const;
    /// A language text ended by the language's colon.
    QString label(int16_t id) const;
    /// The semicolon between two parts of one description, as the language writes it.
    QString partSeparator() const;
    Cls_Dao_Ersatzteile& dao();

    QSqlDatabase m_db;
    std::unique_ptr<Cls_Dao_Ersatzteile> m_dao;
    std::unique_ptr<FrmDatenblatt> m_building; ///< the window while it is filled
    ReportDocument* m_doc = nullptr;
    QDate m_today;
    bool m_showWindow = true;

    RecordSet m_fans;
    RecordSet m_housing;
    RecordSet m_defrost;
    RecordSet m_pictures;
    bool m_hasDefrost = false;

    int16_t BerichtsTyp = 0;
    int16_t ProduktId = 0;
    /// The product line of the unit shown as its series says (dry cooler or condenser).
    std::optional<bool> m_dryCooler;
    bool MitVariante = false;
    QString GeraetArtNr;
    QString BildVent = QStringLiteral(" ");
    QString BildAbt = QStringLiteral(" ");
    QString BildGeh = QStringLiteral(" ");
    int AktTabelle = 106;
    int AktSpalte = 1;
    int NaechsteTabelle = 200;
    int FeldZaehler = 0;
    int TitelTabelle = 0;
    bool TitelZeile = false;
    bool MitArtikel = true;
    bool AbschnittLeer = true;
    QString BildText;
    QString ArtikelLabel;
    /// The tables of each part (with the section title before its first part), first and last.
    std::vector<std::pair<int, int>> m_parts;
};
