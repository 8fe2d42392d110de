#include "Cls_ErsatztReport.h"

#include "Cls_Dao_Ersatzteile.h"

#include "FrmDatenblatt.h"
#include "LogoFile.h"
#include "ReportDocument.h"
#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"
#include "core/model/DocumentDate.h"
#include "core/model/NumberFormat.h"
#include "selection/Pictures.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

using D = Cls_Definitions;
const QString kCrLf = QStringLiteral("\r\n");
constexpr double kTitleSize = 10;
constexpr double kPartSize = 9;
/// The box of a part to tick when ordering (U+2610 BALLOT BOX).
const QString kTickBox = QString(QChar(0x2610));
constexpr double kTickBoxSize = 12;
/// "%1 each" around a part's price.
constexpr int16_t kTextPricePerPiece = 3338;
constexpr int16_t kTextColdRoom = 3009;
constexpr int16_t kTextApplication = 3400;

} // namespace

Cls_ErsatztReport::Cls_ErsatztReport() = default;
Cls_ErsatztReport::~Cls_ErsatztReport() = default;

QString Cls_ErsatztReport::text(int16_t id) const {
    return AppControler != nullptr ? AppControler->LoadString(id) : QString();
}

QString Cls_ErsatztReport::label(int16_t id) const {
    return frimo::withColon(AppControler != nullptr ? AppControler->i_spracheflag : 0, text(id));
}

QString Cls_ErsatztReport::partSeparator() const {
    return frimo::partSeparator(AppControler != nullptr ? AppControler->i_spracheflag : 0);
}

Cls_Dao_Ersatzteile& Cls_ErsatztReport::dao() {
    if (!m_dao) m_dao = std::make_unique<Cls_Dao_Ersatzteile>(m_db);
    m_dao->AppControler = AppControler;
    return *m_dao;
}

// ---------------------------------------------------------------- entry

FrmDatenblatt* Cls_ErsatztReport::showErsatzteile(int16_t reportType, const QString& bez, int fanVariantId,
                                                  int16_t product) {
    ProduktId = product;
    Cls_Dao_Ersatzteile& queries = dao();
    const int16_t queryProduct = product == D::I_LKR ? D::I_LKR : D::I_RKL;
    m_hasDefrost = product == D::I_LKR;
    m_defrost = m_hasDefrost ? queries.get_Recordset_Elabt(bez) : RecordSet();
    m_housing = queries.get_Recordset_Gehause(bez);
    m_fans = queries.get_Recordset_Ventilator(bez, fanVariantId, queryProduct);
    m_dryCooler = product == D::I_RKL ? queries.isDryCooler(bez) : std::nullopt;
    if (m_fans.recordCount() == 0 && m_housing.recordCount() == 0) return nullptr;
    MitVariante = fanVariantId > 0;

    BusyGuard busy;
    m_building = std::make_unique<FrmDatenblatt>();
    FrmDatenblatt& window = *m_building;
    window.AppControler = AppControler;
    window.I_ReportTyp = reportType;
    window.i_ViewActiveId = D::I_ERSATZTEIL;
    m_doc = &window.document();
    BerichtsTyp = reportType;
    window.move(0, 0);

    const D constants;
    const QString templatePath =
        reportType == D::I_GERAETEBLATT ? constants.S_ERSATZTEILDATEN : constants.S_ERSATZTEILANGEBOT;
    // A template that cannot be read leaves no half-filled window behind.
    if (!m_doc->loadFile(templatePath)) {
        const QString reason = m_doc->lastError();
        m_doc = nullptr;
        m_building.reset();
        busy.release();
        if (AppControler != nullptr)
            AppControler->ShowMsgbox(text(3902).arg(QDir::toNativeSeparators(templatePath), reason), 16);
        return nullptr;
    }
    m_parts.clear();
    if (reportType == D::I_GERAETEBLATT) {
        m_pictures = queries.get_Recordset_Bilder(bez);
        GeraeteblattAusfuellen();
    } else {
        AngebotAusfuellen();
    }
    setOutPages();
    BildVent = BildAbt = BildGeh = QStringLiteral(" ");
    m_doc = nullptr;
    FrmDatenblatt* shown = m_building.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    busy.release();
    if (m_showWindow) shown->show();
    shown->document().setSelectionStart(0);
    return shown;
}

void Cls_ErsatztReport::GeraeteblattAusfuellen() {
    InitTabellen();
    Geraet_GenerateAngebotHeader();
    BilderLesen();
    VentilatorAbschnittSchreiben();
    if (ProduktId == D::I_LKR) AbtauungAbschnittSchreiben();
    GehaeuseAbschnittSchreiben();
    FelderFreigeben();
}

void Cls_ErsatztReport::AngebotAusfuellen() {
    InitTabellen();
    GenerateAngebotHeader();
    VentilatorAbschnittSchreiben();
    if (ProduktId == D::I_LKR) AbtauungAbschnittSchreiben();
    GehaeuseAbschnittSchreiben();
    PreisHinweisSchreiben();
    KonditionenSchreiben();
    writePageCount();
    FelderFreigeben();
}

void Cls_ErsatztReport::InitTabellen() {
    AktTabelle = 106;
    AktSpalte = 1;
    NaechsteTabelle = 200;
    FeldZaehler = 0;
    MitArtikel = true;
    ArtikelLabel = QStringLiteral("@@") + label(3011) + QStringLiteral("  ");
}

void Cls_ErsatztReport::BilderLesen() {
    BildVent = BildAbt = BildGeh = QStringLiteral(" ");
    if (m_pictures.recordCount() == 0) return;
    m_pictures.moveFirst();
    // A drawing the catalogue does not name (Null) is no drawing.
    auto name = [&](const char* column) {
        const QVariant value = m_pictures.value(QLatin1String(column));
        return value.isNull() || value.toString().trimmed().isEmpty() ? QStringLiteral(" ")
                                                                      : value.toString();
    };
    BildVent = name("bildVent");
    BildAbt = name("bildAbt");
    BildGeh = name("bildGeh");
}

// ---------------------------------------------------------------- head

void Cls_ErsatztReport::GenerateAngebotHeader() {
    writeHead(true);
}

void Cls_ErsatztReport::Geraet_GenerateAngebotHeader() {
    writeHead(false);
}

void Cls_ErsatztReport::writeHead(bool offer) {
    ReportDocument& doc = *m_doc;
    const Cls_Envirement& envt = AppControler->GetEnvt();

    caretAtCellStart(101, 1, 1);
    bool logoShown = false;
    if (envt.WertCheckLogo.trimmed().toDouble() == 1) {
        const frimo::LogoFile logo = frimo::findLogo(envt.WertLogoPfad);
        if (logo.noRegularFile) frimo::tellLogoNoFile(*AppControler, logo.path);
        // A logo that cannot be read leaves the cell empty.
        logoShown = logo.usable() && doc.insertPicture(logo.path, -1, 90, 90);
    }
    if (!logoShown) setCell(101, 1, 1, QString());
    setCell(101, 1, 2, QString());
    setCell(101, 1, 3, envt.WertKopfzeileLinksOben + kCrLf + envt.WertKopfzeileLinksUnten);

    if (offer) {
        setCell(102, 1, 1, label(3000));
        setCell(102, 1, 2, envt.WertAn);
        setCell(102, 1, 3, label(3001));
        setCell(102, 1, 4, envt.WertVon);
        setCell(102, 2, 1, label(3002));
        setCell(102, 2, 2, envt.WertZuHaenden);
        setCell(102, 2, 3, label(3003));
        setCell(102, 2, 4, envt.WertTel);
        setCell(102, 3, 1, label(3004));
        setCell(102, 3, 2, envt.WertFaxAn);
        setCell(102, 3, 3, label(3004));
        setCell(102, 3, 4, envt.WertFaxVon);
        setCell(102, 4, 1, label(3005));
        setCell(102, 4, 2, envt.WertAngebotsNr);
        setCell(102, 4, 3, label(3006));
        writePageCount();
    }
    setCell(103, 1, 1, label(3008));
    setCell(103, 1, 2, envt.WertReferenz);
    // Condensers and dry coolers serve no cold room: their site has a neutral label.
    setCell(103, 2, 1, label(ProduktId == D::I_RKL ? kTextApplication : kTextColdRoom));
    setCell(103, 2, 2, envt.WertKuehlstelle);

    setCell(104, 1, 1, QStringLiteral(" "));
    setCell(104, 2, 1, label(2179));
    RecordSet& head = m_fans.recordCount() > 0 ? m_fans : m_housing;
    head.moveFirst();
    const QString bez = FeldWert(head, "Bez");
    const QString artNr = FeldWert(head, "artNr");
    if (offer) GeraetArtNr = artNr;
    setCell(104, 3, 1, KuehlerTyp(bez) + QStringLiteral(" ") + bez);
    setCell(105, 1, 1, label(3011) + QStringLiteral(" ") + artNr);
    if (offer) {
        setWidths(108, {2969.7, 4652.53, 2276.77});
        setCell(108, 1, 2, text(2199));
        // The note stands at the column of the boxes it asks to tick.
        caretAtCellStart(108, 1, 2);
        m_doc->setAlignment(ReportTemplate::Alignment::Right);
    }
    setCell(106, 1, 1, QStringLiteral(" "));
    m_doc->setSelectionStart(*m_doc->tableCellStart(106, 1, 1));
}

/// The date cell of the offer with the document's real page count.
void Cls_ErsatztReport::writePageCount() {
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    const QString date =
        frimo::documentDate(today, AppControler != nullptr ? AppControler->i_spracheflag : int16_t(0));
    const int pages = std::max(1, m_doc->pageCount());
    const QString pattern = date + QStringLiteral(" ") + label(3007) + QStringLiteral(" #PAGE# ") +
                            text(1442) + QStringLiteral(" #PAGES#");
    setCell(102, 4, 4,
            QString(pattern)
                .replace(QStringLiteral("#PAGE#"), QStringLiteral("1"))
                .replace(QStringLiteral("#PAGES#"), QString::number(pages)));
    // Written again whenever the pages are counted for print.
    m_doc->addPageNumberCell(102, 4, 4, pattern);
}

void Cls_ErsatztReport::setOutPages() {
    ReportDocument& doc = *m_doc;
    doc.keepTogether(m_parts);
    const Cls_Envirement& envt = AppControler->GetEnvt();
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    const QString unit = doc.tableCellText(104, 3, 1).value_or(QString()).simplified();
    QString title =
        offer && !envt.WertAngebotsNr.trimmed().isEmpty()
            ? label(3005) + QStringLiteral(" ") + envt.WertAngebotsNr.trimmed() + QStringLiteral("   ")
            : QString();
    doc.setPageLines({title + unit + QLatin1Char('\t') + label(3007).trimmed() + QStringLiteral(" #PAGE# ") +
                          text(1442) + QStringLiteral(" #PAGES#"),
                      envt.WertFusszeileLinksUnten.simplified(), 8});
    doc.updatePageNumbers();
}

void Cls_ErsatztReport::FelderFreigeben() {
    ReportDocument& doc = *m_doc;
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    for (int f = doc.nextField(0); f > 0; f = doc.nextField(f)) {
        doc.setCurrentField(f);
        const bool head = (f >= 20 && f <= 21) || (offer && ((f >= 10 && f <= 16) || (f >= 22 && f <= 25)));
        doc.setFieldChangeable(head);
    }
}

QString Cls_ErsatztReport::KuehlerTyp(const QString& bez) const {
    if (ProduktId == D::I_LKR) return text(2100);
    if (ProduktId == D::I_RKL) return m_dryCooler ? text(*m_dryCooler ? 2097 : 2096) : KuehlerBez(bez);
    return {};
}

QString Cls_ErsatztReport::KuehlerBez(const QString& bez) const {
    return bez.left(1).toUpper() == QStringLiteral("G") ? text(2097) : text(2096);
}

// ---------------------------------------------------------------- row machinery

void Cls_ErsatztReport::caretAtCellStart(int table, int row, int column) {
    if (const auto start = m_doc->tableCellStart(table, row, column)) {
        m_doc->setSelectionStart(*start - 1);
        m_doc->setSelectionLength(0);
    }
}

void Cls_ErsatztReport::setCell(int table, int row, int column, const QString& value) {
    // The head values sit in fields of their cells: the field takes the value and stays, so the
    // user can edit it and the window reads it back.
    struct HeadField {
        int table, row, column, field;
    };
    static constexpr HeadField kHeadFields[] = {
        {102, 1, 2, 10}, {102, 2, 2, 11}, {102, 3, 2, 12}, {102, 4, 2, 13}, {102, 1, 4, 14},
        {102, 2, 4, 15}, {102, 3, 4, 16}, {103, 1, 2, 20}, {103, 2, 2, 21}, {107, 1, 2, 22},
        {107, 2, 2, 23}, {107, 3, 2, 24}, {107, 4, 2, 25}};
    for (const HeadField& head : kHeadFields)
        if (head.table == table && head.row == row && head.column == column &&
            m_doc->setCurrentField(head.field))
            if (m_doc->setFieldText(value)) return;
    m_doc->setTableCellText(table, row, column, value);
}

void Cls_ErsatztReport::setWidths(int table, std::initializer_list<double> widths) {
    int column = 1;
    for (double width : widths)
        m_doc->setTableCellAttribute(table, 1, column++, ReportDocument::CellWidth, width);
}

void Cls_ErsatztReport::writeCellField(int table, int row, int column, const QString& value, bool bold,
                                       double size) {
    caretAtCellStart(table, row, column);
    m_doc->formattingSwitch();
    m_doc->setFontSize(size);
    m_doc->setBold(bold);
    ++FeldZaehler;
    m_doc->insertField(value);
}

bool Cls_ErsatztReport::TabelleEinfuegen(int rows, int columns) {
    // Appended tables stand behind the current one, never inside its last cell.
    if (!m_doc->insertTableAfter(AktTabelle, rows, columns, NaechsteTabelle)) return false;
    AktTabelle = NaechsteTabelle;
    AktSpalte = columns;
    ++NaechsteTabelle;
    return true;
}

void Cls_ErsatztReport::AbschnittTitelSchreiben(const QString& title) {
    TitelZeile = false;
    if (!TabelleEinfuegen(1, 3)) return;
    const int titleTable = AktTabelle;
    setWidths(titleTable, {3464.65, 1484.85, 4949.5});
    writeCellField(titleTable, 1, 1, title, true, kTitleSize);
    TitelZeile = true;
    for (int column = 1; column <= 3; ++column)
        m_doc->setTableCellAttribute(titleTable, 1, column, ReportDocument::CellBottomBorder, 2);
    TitelTabelle = titleTable;
}

void Cls_ErsatztReport::TeilZeileSchreiben(int kind, const QString& label, const QString& description,
                                           const QString& extra, const QString& articleNo,
                                           const QString& priceText) {
    const int p = AktTabelle;
    TabelleEinfuegen(1, 2);
    if (kind == 3) TabelleEinfuegen(1, 1);
    TabelleEinfuegen(1, 4);
    TabelleEinfuegen(1, 1);
    const int a = p + 1;
    const int b = kind == 3 ? p + 2 : 0;
    const int c = kind == 3 ? p + 3 : p + 2;
    const int d = c + 1;
    // A part stays on one page, with its section's title when it is the section's first part.
    m_parts.emplace_back(TitelZeile ? TitelTabelle : a, d);
    TitelZeile = false;
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    setWidths(a, {2474.75, 7424.25});
    if (b != 0) setWidths(b, {9899});
    // The article label ("N.º de artículo:") stands whole on one line in every language.
    if (offer)
        setWidths(c, {2080, 1980, 3562.23, 2276.77});
    else
        setWidths(c, {5444.45, 2474.75, 1979.8, 0});
    setWidths(d, {9899});

    writeCellField(a, 1, 1, label, true, kPartSize);
    writeCellField(a, 1, 2, description, false, kPartSize);
    if (b != 0) writeCellField(b, 1, 1, extra, false, kPartSize);
    const QString blank = QStringLiteral(" ");
    const QString l = MitArtikel ? this->label(3011) : blank;
    const QString n = MitArtikel ? articleNo : blank;
    const QString r = MitArtikel ? priceText : blank;
    MitArtikel = true;
    writeCellField(c, 1, 1, offer ? l : l + QStringLiteral("  ") + n, true, kPartSize);
    writeCellField(c, 1, 2, offer ? n : blank, true, kPartSize);
    writeCellField(c, 1, 3, r, true, kPartSize);
    m_doc->setAlignment(ReportTemplate::Alignment::Right);
    // The box to tick when ordering, under the note that asks for it.
    if (offer && l != blank) {
        writeCellField(c, 1, 4, kTickBox, false, kTickBoxSize);
        m_doc->setAlignment(ReportTemplate::Alignment::Center);
    }
}

QString Cls_ErsatztReport::FeldWert(const RecordSet& rst, const char* column) const {
    const QString name = QLatin1String(column);
    if (!rst.hasField(name) || !rst.hasCurrent()) return {};
    const QVariant value = rst.value(name);
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) {
        const frimo::Separators seps = AppControler->GetEnvt().separators();
        return frimo::formatGeneral(value.toDouble(), seps);
    }
    return value.toString();
}

bool Cls_ErsatztReport::isMissing(const RecordSet& rst, const char* column) const {
    const QString name = QLatin1String(column);
    return !rst.hasField(name) || !rst.hasCurrent() || rst.value(name).isNull();
}

QString Cls_ErsatztReport::TeilPreisText(const QString& articleNo, bool perPiece) {
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    const double g = frimo::parseLocaleNumber(dao().getPreis(articleNo), seps).value_or(0);
    if (g == 0) return {};
    double amount = g * AppControler->getWaehrungsFaktor();
    Cls_Envirement& envt = AppControler->GetEnvt();
    const double discount = frimo::parseLocaleNumber(envt.RabattFaktor(), seps).value_or(1);
    if (discount != 1) amount *= discount;
    const QString price =
        frimo::formatNumber(amount, QStringLiteral("0.00"), seps) + QStringLiteral("   ") + envt.Waehrung();
    return perPiece ? text(kTextPricePerPiece).arg(price) : price;
}

void Cls_ErsatztReport::LieferzeitSchreiben(int table, const QString& value) {
    caretAtCellStart(table, 1, 3);
    m_doc->formattingSwitch();
    m_doc->setFontSize(kPartSize);
    m_doc->setBold(false);
    // "около 2 недель": a count of weeks stays on the line of its word.
    static const QRegularExpression countAndWord(QStringLiteral(R"((\d) (?=\p{L}))"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    setCell(table, 1, 3, QString(value).replace(countAndWord, QStringLiteral("\\1\u00A0")));
    caretAtCellStart(table, 1, 3);
    m_doc->setAlignment(ReportTemplate::Alignment::Right);
}

void Cls_ErsatztReport::AbschnittAbschliessen(int last) {
    // A column the table does not have is passed over.
    for (int column = 1; column <= 4; ++column)
        m_doc->setTableCellAttribute(last - 1, 1, column, ReportDocument::CellBottomBorder, 2);
}

void Cls_ErsatztReport::TabelleZuruecknehmen() {
    AktTabelle = NaechsteTabelle == 201 ? 106 : AktTabelle - 1;
    AktSpalte = 1;
    --NaechsteTabelle;
}

void Cls_ErsatztReport::AbschnittZuruecknehmen() {
    const auto start = m_doc->tableCellStart(NaechsteTabelle - 1, 1, 1);
    if (start) {
        m_doc->setSelectionStart(*start);
        m_doc->setSelectionLength(0);
        m_doc->deleteRow();
    }
    TabelleZuruecknehmen();
}

void Cls_ErsatztReport::BildBlockSchreiben(const QString& pictureName) {
    if (!BildText.isEmpty()) BildText.chop(4);
    if (!TabelleEinfuegen(1, 2)) return;
    const int block = AktTabelle;
    setWidths(block, {4058.59, 5840.41});
    TabelleEinfuegen(1, 1);
    m_parts.emplace_back(TitelZeile ? TitelTabelle : block, block + 1);
    TitelZeile = false;
    writeCellField(block, 1, 1, BildText, false, kPartSize);
    if (!pictureName.trimmed().isEmpty()) {
        // A drawing that is missing leaves the cell empty.
        const QString path = frimo::findPicture(QStringLiteral("\\Bilder\\ETeile\\") + pictureName.trimmed());
        if (!path.isEmpty()) {
            caretAtCellStart(block, 1, 2);
            m_doc->insertPicture(path, -1, 100, 100);
        }
    }
    boldMarkers();
}

/// Every text between two "@@" marks becomes bold; the marks go.
void Cls_ErsatztReport::boldMarkers() {
    const QString marker = QStringLiteral("@@");
    int from = 0;
    for (;;) {
        const QString all = m_doc->text();
        const int open = all.indexOf(marker, from);
        if (open < 0) return;
        const int close = all.indexOf(marker, open + 2);
        if (close < 0) return;
        m_doc->setSelectionStart(open + 2);
        m_doc->setSelectionLength(close - open - 2);
        m_doc->setBold(true);
        m_doc->setSelectionStart(close);
        m_doc->setSelectionLength(2);
        m_doc->setSelectedText(QString());
        m_doc->setSelectionStart(open);
        m_doc->setSelectionLength(2);
        m_doc->setSelectedText(QString());
        m_doc->setFontSize(kPartSize);
        m_doc->setBold(false);
        from = close - 2;
    }
}

QString Cls_ErsatztReport::RabattSteuerText(const QString& articleNo) {
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    if (frimo::parseLocaleNumber(dao().getPreis(articleNo), seps).value_or(0) == 0) return {};
    Cls_Envirement& envt = AppControler->GetEnvt();
    const double f = frimo::parseLocaleNumber(envt.RabattFaktor(), seps).value_or(1);
    const QString s = envt.SteuerFaktor().trimmed();
    if (f == 1 && s.isEmpty()) return QStringLiteral(" ");
    QString note = text(3312) + QStringLiteral(" ");
    if (f != 1)
        // As the unit offers word it: "incl. 25,0 % discount" ("% Rabatt" carries the sign).
        note += text(2157) + frimo::formatNumber((1 - f) * 100, QStringLiteral("0.0"), seps) +
                QStringLiteral(" ") + text(1419);
    if (!s.isEmpty()) {
        if (f != 1) note += QStringLiteral(", ");
        // A factor that is no number names the tax without a figure rather than a wrong one.
        const std::optional<double> tax = frimo::parseLocaleNumber(s, seps);
        note += text(2162).trimmed() + QStringLiteral(" ");
        if (tax) note += frimo::formatNumber(*tax * 100, QStringLiteral("0.0"), seps) + QStringLiteral(" % ");
        note += envt.Steuer();
    }
    return note;
}

void Cls_ErsatztReport::PreisHinweisSchreiben() {
    caretAtCellStart(AktTabelle, 1, 1);
    m_doc->setAlignment(ReportTemplate::Alignment::Right);
    m_doc->formattingSwitch();
    m_doc->setFontSize(kPartSize);
    m_doc->setBold(false);
    setCell(AktTabelle, 1, 1, RabattSteuerText(GeraetArtNr));
}

void Cls_ErsatztReport::KonditionenSchreiben() {
    const Cls_Envirement& envt = AppControler->GetEnvt();
    m_doc->formattingSwitch();
    setCell(107, 1, 1, label(3051));
    setCell(107, 2, 1, label(3052));
    setCell(107, 3, 1, label(3053));
    setCell(107, 4, 1, label(3054));
    setCell(107, 1, 2, envt.WertPreisstellung);
    setCell(107, 2, 2, envt.WertKonditionen);
    setCell(107, 3, 2, envt.WertLieferzeit);
    setCell(107, 4, 2, envt.WertAngebotsgueltigkeit);
    setCell(107, 5, 1, text(3055));
    setCell(107, 6, 1, QStringLiteral(" "));
    setCell(107, 7, 1, text(3057));
    // The company signs; the foot line of the page set-up stands at the foot of every page.
    setCell(107, 8, 1, envt.WertKopfzeileLinksOben.simplified());
}
