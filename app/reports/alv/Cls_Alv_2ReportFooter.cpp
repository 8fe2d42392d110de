// The foot of the multi-circuit condenser offer: notes and remark at the end of page 1, filler
// lines, page 2 (head, reference, unit, prices, terms) and the closing or the accessories list.

#include "reports/alv/Cls_Alv_2Report.h"

#include "reports/alv/CircuitTable.h"
#include "reports/alv/Cls_AlvReportHelper.h"
#include "reports/alv/Cls_AlvReportdata.h"

#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

void Cls_Alv_2Report::DelLines(int16_t KrLauefe, int16_t i_InsLines) {
    (void)KrLauefe;
    (void)i_InsLines;
    if (!m_data || m_data->Udata == nullptr) return;
    if (const auto lines = frimo::alv::fillerLineCount(m_data->Udata->KreislaufAnz)) i_LeerZeilen = *lines;
}

void Cls_Alv_2Report::GenerateAngebotFooter(Supplements& rows) {
    Cls_AlvReportHelper& h = alvHelper();
    ReportDocument& doc = h.document();
    Cls_AlvReportdata& d = *m_data;
    const Cls_Envirement& e = *m_envt;

    doc.setMargins(doc.marginLeft(), 567, doc.marginRight(), 567);
    const int W = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    auto width = [&doc, W](int table, int row, int column, double part) {
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellWidth, std::floor(part * W));
    };
    auto goTo = [&doc](int table, int row, int column) {
        if (const auto start = doc.tableCellStart(table, row, column)) doc.setSelectionStart(*start - 1);
    };
    auto font = [&doc](bool bold, double points) {
        doc.setBold(bold);
        doc.setFontSize(points);
    };
    auto lines = [&doc](int table, int row, int columns, int attribute) {
        for (int c = 1; c <= columns; ++c)
            doc.setTableCellAttribute(table, row, c, attribute, 20);
    };

    const PriceTexts prices = offerPriceTexts(rows, d.s_Waehrung, d.d_GesamtPreis);
    discountNotes(d.s_Rabatt, d.s_Steuer);

    // End of page 1.
    h.SetField(QStringLiteral("Leer8"), QString());
    h.SetField(QStringLiteral("Ausfuehrungshinweise"), d.s_Hinweise);
    h.SetField_Kr(QStringLiteral("Leer9"), QString(9, QLatin1Char(' ')));
    h.SetField(QStringLiteral("Bemerkungen"), h.label(1652) + QStringLiteral(" "));
    h.SetField_Kr(QStringLiteral("WertBemerkungen"), e.WertBemerkung);
    h.SetField_Kr(QStringLiteral("Tab71"), QStringLiteral(" "));
    doc.setSelectedText(kCrLf);
    doc.setSelectedText(kCrLf);

    // The line before page 2's break is filled before the filler lines are fitted to page 1.
    h.SetField_Kr(QStringLiteral("Leer14"), QStringLiteral("  "));
    // Filler lines: fewer under a longer table of circuits.
    DelLines(d.Udata != nullptr ? d.Udata->KreislaufAnz : 0, int16_t(i_LeerZeilen - 2));
    if (const auto start = doc.tableCellStart(71, 1, 1))
        doc.setSelectionStart(*start - 1 + int(doc.tableCellText(71, 1, 1).value_or(QString()).size()));
    font(false, 13);
    int fillers = 0;
    for (; fillers <= i_LeerZeilen; ++fillers) {
        doc.setSelectedText(QStringLiteral(" ") + kCrLf);
        font(false, 14);
    }
    // Page 2 begins at the template's page break: a filler line that page 1 cannot hold would
    // only leave an empty page before it.
    const int pagesWithoutFillers = 2;
    while (fillers > 0 && doc.pageCount() > pagesWithoutFillers) {
        const int end = doc.selectionStart();
        doc.setSelectionStart(end - 2);
        doc.setSelectionLength(2);
        doc.setSelectedText(QString());
        --fillers;
    }

    {
        ReportDocument::Batch batch(doc);
        // Page 2: head, reference and cooling point.
        pageTwoHead({50, 51, 52, true}, W);
        for (int table : {53, 54, 56})
            doc.setTableCellAttribute(table, 1, 1, ReportDocument::CellWidth, W);

        // The unit.
        goTo(55, 1, 1);
        font(true, 12);
        doc.setTableCellText(55, 1, 1, d.s_KuehlerBez);
        goTo(55, 1, 2);
        font(true, 12);
        doc.setTableCellText(55, 1, 2, QStringLiteral(" ") + d.s_GeraeteBez);
        font(false, 10);
        doc.setTableCellText(55, 2, 1, h.label(3011) + QStringLiteral(" "));
        doc.setTableCellText(55, 2, 2, d.s_GeraeteArtNr);
        // The rows share their columns here: the wider name column serves the article row too.
        width(55, 1, 1, 0.4);
        width(55, 1, 2, 0.6);

        // Prices.
        const QString currency = QStringLiteral(" ") + d.s_Waehrung;
        const QString block[3][4] = {
            {h.label(3049), prices.G, currency, d.s_Rabatt},
            {h.label(3056), prices.Z, currency, QStringLiteral(" ")},
            {h.label(3050), prices.T, currency, d.s_Rabatt + d.s_Steuer},
        };
        const double priceWidths[] = {0.25, 0.15, 0.10, 0.50};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c) {
                doc.setTableCellText(57, r, c, block[r - 1][c - 1]);
                goTo(57, r, c);
                doc.setAlignment(c == 2 ? ReportTemplate::Alignment::Right : ReportTemplate::Alignment::Left);
                width(57, r, c, priceWidths[c - 1]);
            }
        lines(57, 1, 4, ReportDocument::CellTopBorder);
        lines(57, 3, 4, ReportDocument::CellBottomBorder);
        font(false, 10);
        doc.setTableCellAttribute(58, 1, 1, ReportDocument::CellWidth, W);
        doc.setTableCellText(58, 1, 1, QStringLiteral(" "));
    }

    // Terms: the values stay open to the user, who may change them for later offers too.
    const std::pair<int16_t, QString> terms[] = {
        {3051, QStringLiteral("WertPreisstellung")},
        {3052, QStringLiteral("WertKonditionen")},
        {3053, QStringLiteral("WertLieferzeit")},
        {3054, QStringLiteral("WertAngebotsgueltigkeit")},
    };
    const QString values[] = {e.WertPreisstellung, e.WertKonditionen, e.WertLieferzeit,
                              e.WertAngebotsgueltigkeit};
    for (int r = 1; r <= 4; ++r) {
        doc.setTableCellText(59, r, 1, h.label(terms[r - 1].first));
        h.SetField_Kr(terms[r - 1].second, values[r - 1]);
        width(59, r, 1, 0.25);
        width(59, r, 2, 0.75);
    }
    lines(59, 1, 2, ReportDocument::CellTopBorder);
    lines(59, 4, 2, ReportDocument::CellBottomBorder);
    font(false, 10);

    // General sales terms.
    doc.setTableCellText(60, 1, 1, QString(11, QLatin1Char(' ')));
    goTo(60, 1, 2);
    doc.setFontSize(8);
    doc.setTableCellText(60, 1, 2, h.text(3055));

    // The closing goes in behind the line that replaces the placeholder.
    h.SetField_Kr(QStringLiteral("Leer15"), QStringLiteral(" "));
    doc.setSelectedText(kCrLf);
    const int n = rows.countvar;
    auto closing = [&](int table, int firstRow) {
        goTo(table, firstRow, 1);
        font(true, 10);
        doc.setTableCellText(table, firstRow, 1, h.text(3057));
        // The company signs; the foot line of the page set-up stands at the foot of every page.
        goTo(table, firstRow + 1, 1);
        font(true, 10);
        doc.setTableCellText(table, firstRow + 1, 1, e.WertKopfzeileLinksOben.simplified());
        width(table, 1, 1, 0.3);
        width(table, 1, 2, 0.7);
    };
    if (n < 2) {
        doc.insertTable(3, 2, 61);
        ReportDocument::Batch batch(doc);
        doc.setTableCellText(61, 1, 1, QString(11, QLatin1Char(' ')));
        closing(61, 2);
        return;
    }
    doc.insertTable(1, 2, 61);
    doc.insertTable(3, 3, 62);
    doc.setFontSize(9);
    doc.insertTable(n, 5, 63);
    doc.insertTable(3, 1, 64);
    doc.insertTable(3, 2, 65);
    ReportDocument::Batch batch(doc);
    goTo(61, 1, 1);
    font(true, 12);
    doc.setTableCellText(61, 1, 1, h.text(3071).arg(d.s_KuehlerImText));
    goTo(61, 1, 2);
    font(true, 12);
    doc.setTableCellText(61, 1, 2, d.s_GeraeteBez);
    // The type at the right end of its cell: a title whose first line fills its own cell ("…
    // Конденсатор с") would otherwise read on into the type.
    goTo(61, 1, 2);
    doc.setAlignment(ReportTemplate::Alignment::Right);
    width(61, 1, 1, 0.75);
    width(61, 1, 2, 0.25);

    const double articleWidths[] = {0.25, 0.25, 0.5};
    for (int c = 1; c <= 3; ++c)
        width(62, 1, c, articleWidths[c - 1]);
    doc.setTableCellText(62, 1, 1, QStringLiteral(" "));
    goTo(62, 2, 1);
    font(true, 11);
    doc.setTableCellText(62, 2, 1, h.label(3011) + QStringLiteral(" "));
    goTo(62, 2, 2);
    font(true, 11);
    doc.setTableCellText(62, 2, 2, d.s_GeraeteArtNr);
    doc.setTableCellText(62, 3, 1, QStringLiteral(" "));
    font(false, 9);

    supplementList(rows, 63, prices.Z, d.s_Waehrung, {true, true}, W);
    font(false, 9);
    closing(65, 2);
}
