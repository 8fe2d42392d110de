#include "projects/Cls_ProjectViewAdapter.h"

#include "core/Cls_Controler.h"
#include "core/ProjectControl.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/ProjectArticle.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// One shown column: its caption's pieces, widths, alignment, locked flag.
struct ColumnDef {
    int column;
    int16_t widthKunde;
    int16_t widthIntern;
    int16_t align;
    bool locked;
};

using A = Cls_ProjectViewAdapter;

const ColumnDef kShownColumns[] = {
    {0, 500, 494, A::AlignCenter, false},
    {1, 1000, 1000, A::AlignLeft, false},
    {2, 1000, 1000, A::AlignLeft, true},
    {3, 2000, 1600, A::AlignLeft, true},
    {4, 0, 0, A::AlignLeft, true},
    {5, 1000, 1000, A::AlignRight, true},
    {6, 600, 585, A::AlignCenter, false},
    {7, 1000, 1005, A::AlignRight, true},
    {8, 1000, 615, A::AlignRight, false},
    {9, 1000, 1005, A::AlignRight, true},
    {13, 0, 390, A::AlignCenter, true},
    {14, 0, 970, A::AlignRight, true},
    {15, 0, 200, A::AlignCenter, true},
    {A::kArtikelNr, 1100, 1100, A::AlignLeft, true},
    {A::kProduktlinie, 1200, 1200, A::AlignLeft, true},
};

/// The description column keeps room for a readable line; the grid scrolls when the other
/// columns leave it less.
constexpr int16_t kDescriptionMinimum = 1600;

} // namespace

void Cls_ProjectViewAdapter::gridsettings() {
    if (ProjectControler == nullptr || ProjectControler->AppControler == nullptr)
        throw std::logic_error("Cls_ProjectViewAdapter::gridsettings without a project controller");
    Cls_Controler& c = *ProjectControler->AppControler;
    const QString lineBreak = QStringLiteral("\r\n");
    const QString currency = QStringLiteral(" [") + c.Envirement().Waehrung() + QStringLiteral("]");
    const auto text = [&c](int16_t id) { return c.LoadString(id); };

    m_text.fill(QString());
    m_widthKunde.fill(0);
    m_widthIntern.fill(0);
    m_align.fill(AlignLeft);
    m_locked.fill(false);

    m_text[0] = text(2145);
    m_text[1] = text(3009);
    m_text[2] = text(1387);
    m_text[3] = text(2151) + lineBreak + text(3079);
    m_text[4] = QStringLiteral("BruttoZbh");
    // Each head is a text of its own, with the line break where the language wants it.
    m_text[5] = text(frimo::projects::kTextGrossUnitPrice) + currency;
    m_text[6] = text(frimo::projects::kTextQuantity);
    m_text[7] = text(3082) + currency;
    m_text[8] = text(1406) + lineBreak + QStringLiteral("[%]");
    m_text[9] = text(3083) + currency;
    m_text[13] = text(2087) + lineBreak + QStringLiteral("[%]");
    m_text[14] = text(2088) + currency;
    m_text[15] = QStringLiteral("N");
    m_text[kArtikelNr] = text(3011);
    m_text[kProduktlinie] = text(frimo::projects::kProductLineCaption);
    for (const ColumnDef& def : kShownColumns) {
        m_widthKunde[def.column] = def.widthKunde;
        m_widthIntern[def.column] = def.widthIntern;
        m_align[def.column] = def.align;
        m_locked[def.column] = def.locked;
    }
    I_IDX_STUECKZAHL = 6;
    I_IDX_RABATT = 8;

    // The description column takes what the grid width leaves, less room for the scroll bar.
    int total = 0;
    for (int16_t width : m_widthKunde)
        total += width;
    m_widthKunde[3] = std::max(kDescriptionMinimum, int16_t(m_widthKunde[3] + 10600 - total - 340));
    TotalWidthOfRecords = 10600;
    SingleRowHeight = 225;
}
