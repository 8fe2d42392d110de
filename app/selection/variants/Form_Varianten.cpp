/*
 * Builds the variants dialog from tables, fills it for one unit, keeps its rows consistent and
 * reads the result back for the documents. ShowDlg rebuilds all controls, fills every row and then
 * takes over the choices of the selection window or the user's earlier ones. From there signals
 * drive everything: a changed list or box runs the steps of its option rule, these refresh the
 * article and price boxes, and a changed price box recomputes the total. The controls themselves
 * hold the current choice, so merkeAuswahl must read them before a rebuild, and readShownLines
 * collects the lines from what is on screen.
 */
#include "selection/variants/Form_Varianten.h"

#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/FormStartup.h"
#include "core/OptionPanel.h"
#include "core/SelectionWindow.h"
#include "core/TwipsLayout.h"
#include "core/WindowPrint.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/BlockHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

using D = Cls_Definitions;
/// The button that switches the electric defrost on and off ("el. +/-").
constexpr int16_t kTextElectricPlusMinus = 3401;
// Prices shown in this format are parsed back by berechneGesamtPreis, so writing and reading must
// use the same separators.
const QString kPriceFormat = QStringLiteral("###,##0.00");

/// One row of the dialog: its option control (empty: none), the boxes of its article number
/// and price, its place (y, twips) and its theme as the documents list it: the caption's text
/// id and what keeps the answer keys of a theme's rows apart.
struct FieldRow {
    const char* control;
    const char* artikel;
    const char* preis;
    int y;
    int16_t themeId;
    const char* keySuffix;
};

// Control index -> option control and fields, in the order of the control indexes.
const FieldRow kCtrRows[20] = {
    {"Combo_abtauung", "tf_abtauung", "tf_abtauungPreis", 2040, 1330, ":"},
    {"combo_ventilator", "tf_vent", "tf_VentPreis", 480, 3060, ":"},
    {"Combo_rostschutz", "tf_rostschutz", "tf_rostschutzPreis", 2400, 1332, ":"},
    {"", "", "", 0, 0, ""},
    {"Combo_Regler", "tf_Regler", "tf_ReglerPreis", 6960, 1344, ":"},
    {"Combo_befestigung", "tf_befestigung", "tf_befestigungPreis", 2760, 1341, ":"},
    {"Combo_heizregister", "tf_heizregister", "tf_heizregisterPreis", 3120, 1342, ":"},
    {"", "", "", 0, 0, ""},
    {"Check_abtauzbhvusken", "tf_zbhvusken", "tf_zbhvuskenPreis", 3580, 1347, "#1:"},
    {"Check_abtauzbhansaughaube", "tf_zbhansaughaube", "tf_zbhansaughaubePreis", 3860, 1347, "#2:"},
    {"Check_abtauzbhjorumvask", "tf_zbhjorumvask", "tf_zbhjorumvaskPreis", 4110, 1347, "#3:"},
    {"Check_abtauzbhventringheiz", "tf_zbhventringheiz", "tf_zbhventringheizPreis", 4360, 1347, "#4:"},
    {"Check_VentZbhreparaturschalter", "tf_Zbhreparaturschalter", "tf_ZbhreparaturschalterPreis", 4850, 1349,
     "#1:"},
    {"Check_VentZbhklemmdose", "tf_Zbhklemmdose", "tf_ZbhklemmdosePreis", 5120, 1349, "#2:"},
    {"Check_VentZbhstufenschalter", "tf_Zbhstufenschalter", "tf_ZbhstufenschalterPreis", 5370, 1349, "#3:"},
    {"check_VentZbhkondensator", "tf_Zbhkondensator", "tf_ZbhkondensatorPreis", 5610, 1349, "#4:"},
    {"Check_LuftZbhTextiladapter", "tf_ZbhTextiladapter", "tf_ZbhTextiladapterPreis", 5970, 1348, "#1:"},
    {"Check_LuftZbhVentaxil", "tf_ZbhVentaxil", "tf_ZbhVentaxilPreis", 6270, 1348, "#2:"},
    {"Check_LuftZbhLuftfilter", "tf_ZbhLuftfilter", "tf_ZbhLuftfilterPreis", 6575, 1348, "#3:"},
    {"Check_abtauzbhvusken", "tf_zbhvusken", "tf_zbhvuskenPreis", 3580, 1347, "#1:"},
};

// The four housing boxes. Their captions and designation ids stand in two further tables under the
// same index, 0 to 3, so the three must be changed together.
const FieldRow kHousingRows[4] = {
    {"Check_gehaeusetopfwisoliert", "tf_topfwisoliert", "tf_topfwisoliertPreis", 890, 1346, "#1:"},
    {"Check_gehaeuseventklappbar", "tf_ventklappbar", "tf_ventklappbarPreis", 1140, 1346, "#2:"},
    {"Check_gehaeusetopfwklappbar", "tf_topfwklappbar", "tf_topfwklappbarPreis", 1380, 1346, "#3:"},
    {"Check_gehaeuseedelstahl", "tf_edelstahl", "tf_edelstahlPreis", 1620, 1346, "#4:"},
};

/// The user's own free line: its description, article number and price.
const FieldRow kOwnRow = {"txtSonstiges", "tf_sonstiges", "tf_sonstigesPreis", 7320, 1648, ":"};

/// A row of the tables above: a control index's, a housing box's or the free line.
struct RowRef {
    // Tells which table the index counts in.
    enum Kind { Control, Housing, Own } kind;
    // Not used for the free line, which has a single row.
    int16_t index;
};
/// The rows in the order the documents list them; a position takes them in the dialog's order
/// from top to bottom, which puts the free line last.
const RowRef kDocumentOrder[] = {
    {RowRef::Control, D::I_CtrVent},
    {RowRef::Housing, D::I_CtrTropfwaIso},
    {RowRef::Housing, D::I_CtrVentKlapp},
    {RowRef::Housing, D::I_CtrTropfwaKlapp},
    {RowRef::Housing, D::I_CtrEdelstahl},
    {RowRef::Control, D::I_CtrAbtau},
    {RowRef::Control, D::I_CtrKorr},
    {RowRef::Control, D::I_CtrBefest},
    {RowRef::Control, D::I_CtrHeizreg},
    {RowRef::Control, D::I_CtrVuskEn},
    {RowRef::Control, D::I_CtrAnsaugh},
    {RowRef::Control, D::I_CtrJorumV},
    {RowRef::Control, D::I_CtrVentRingB},
    {RowRef::Control, D::I_CtrRepSchalt},
    {RowRef::Control, D::I_CtrKlemmD},
    {RowRef::Control, D::I_CtrStufeSch},
    {RowRef::Control, D::I_CtrKondDreh},
    {RowRef::Control, D::I_CtrTextilA},
    {RowRef::Control, D::I_CtrVenTaxil},
    {RowRef::Control, D::I_CtrLuftFilter},
    {RowRef::Own, 0},
    {RowRef::Control, D::I_CtrRegeler},
};
/// The place of the free line among a position's lines: after every other.
constexpr int16_t kOwnLineRank = 100;

const char* const kHousingCaptions[4] = {"V8.41 : isolierte Tropfwanne", "V8.42 : Ventilator klappbar",
                                         "V8.43 : Tropfwanne klappbar", "V8.44 : Gehäuse V4A, unlackiert"};
// fillHousingRows finds the box of an entry by these ids; their order is that of kHousingRows.
const int16_t kHousingBezIds[4] = {200, 210, 220, 230};

// The price fields the total adds, in its order.
const char* const kPriceFields[23] = {"tf_GeraetPreis",
                                      "tf_VentPreis",
                                      "tf_topfwisoliertPreis",
                                      "tf_ventklappbarPreis",
                                      "tf_topfwklappbarPreis",
                                      "tf_edelstahlPreis",
                                      "tf_abtauungPreis",
                                      "tf_rostschutzPreis",
                                      "tf_befestigungPreis",
                                      "tf_heizregisterPreis",
                                      "tf_zbhvuskenPreis",
                                      "tf_zbhansaughaubePreis",
                                      "tf_zbhjorumvaskPreis",
                                      "tf_zbhventringheizPreis",
                                      "tf_ZbhreparaturschalterPreis",
                                      "tf_ZbhklemmdosePreis",
                                      "tf_ZbhstufenschalterPreis",
                                      "tf_ZbhkondensatorPreis",
                                      "tf_ZbhTextiladapterPreis",
                                      "tf_ZbhVentaxilPreis",
                                      "tf_ZbhLuftfilterPreis",
                                      "tf_sonstigesPreis",
                                      "tf_ReglerPreis"};

struct LabelDef {
    const char* name;
    int16_t textId;
    int y;
};
// Ordered from top to bottom. buildWindow takes the height of a caption from the y of the next
// one, so an entry out of order would get the wrong height.
const LabelDef kLabels[] = {
    {"lbl_BruttoGerPreis", 3049, 120},   {"lbl_ventilator", 1331, 480},   {"lbl_Gehaeuse", 1346, 840},
    {"lbl_abtauung", 1330, 2040},        {"lbl_rostschutz", 1332, 2400},  {"lbl_befestigung", 1341, 2760},
    {"lbl_heizregister", 1342, 3120},    {"lbl_abtauungZbh", 1347, 3480}, {"lbl_VenZbH", 1349, 4920},
    {"lbl_luftseitigesZbh", 1348, 6000}, {"lbl_regler", 1344, 6960},      {"lbl_sonstiges", 1648, 7320},
};

// Codes a box as 0, 1 or 2 for showRow and for the remembered choices, where -1 is left for a row
// without a box.
int checkState(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Qt signals only a real change, so setting the state a box already has runs no option rule.
// Callers that need the row refreshed in that case must do it themselves.
void setTicked(QCheckBox* box, bool ticked) {
    if (box != nullptr) box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace

Form_Varianten::Form_Varianten(QWidget* parent) : QDialog(parent) {
    // ShowDlg shows the window only while this flag is set.
    VariantsDialog::b_MeShow = true;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    buildWindow();
}

Form_Varianten::~Form_Varianten() = default;

// The choices are read first, because buildWindow drops the controls that hold them.
void Form_Varianten::unloadDialog() {
    merkeAuswahl();
    hide();
    buildWindow();
}

void Form_Varianten::buildWindow() {
    // Unloading drops every control; the next filling starts from the design state.
    for (CtrZeile& row : CtrZeilen)
        row.control = nullptr, row.artikel = nullptr, row.preis = nullptr;
    for (CtrZeile& row : GehaeuseZeilen)
        row.control = nullptr, row.artikel = nullptr, row.preis = nullptr;
    // The row pointers are null by now, since they name controls of the client being replaced.
    // They stay null until initCtrZeilen looks up the new ones.
    neuerClient(this, m_client);
    setWindowTitle(QStringLiteral(" "));
    const QFont font = m_client->font();
    // Positions and sizes below are twips within this design area. At 96 dpi a pixel is 15 twips,
    // so 11340 x 8325 corresponds to 756 x 555 pixels.
    auto* layout = new frimo::TwipsLayout(m_client, QSize(11340, 8325));

    // The object name is what ctl and the tables find a field by later, so it must match the table
    // entry exactly.
    auto edit = [&](const char* name, int x, int y, int w, bool right, bool enabled) {
        auto* e = new QLineEdit(m_client);
        e->setObjectName(QLatin1String(name));
        if (right) e->setAlignment(Qt::AlignRight);
        e->setEnabled(enabled);
        layout->place(e, x, y, w, 285);
        return e;
    };
    // The group captions take the column up to the rows' controls, and a second line where their
    // group leaves room below them, down to the next caption (the rule above the buttons ends
    // the last).
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        const LabelDef& l = kLabels[i];
        auto* label = new QLabel(m_client);
        label->setObjectName(QLatin1String(l.name));
        QFont bold = font;
        bold.setBold(true);
        label->setFont(bold);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The caption may reach down to 60 twips above the next one. The first has 480 - 120 - 60
        // = 300; the housing caption, with its four boxes, has 2040 - 840 - 60 = 1140. 285, the
        // height of an edit field, is the least.
        const int below = i + 1 < std::size(kLabels) ? kLabels[i + 1].y : 7680;
        layout->place(label, 120, l.y, 2580, std::max(285, below - l.y - 60));
    }
    for (const char* frame : {"Frame_gehaeuse", "frame_abtauung", "frame_VenZbH", "frame_luftseitigesZbh"}) {
        auto* f = new QFrame(m_client);
        f->setObjectName(QLatin1String(frame));
    }
    edit("tf_geraet", 2760, 120, 4095, false, false);
    edit("tf_geraetV", 6960, 120, 1695, false, false);
    edit("tf_GeraetPreis", 8880, 120, 1815, true, false);
    for (int i = 0; i < 20; ++i) {
        const FieldRow& r = kCtrRows[i];
        // Rows without a control name have nothing to build. The V462 index uses the same controls
        // as the VUSK-EN row; building it too would give two widgets with one name, and a lookup
        // would find only one of them.
        if (*r.control == 0 || i == D::I_CtrVuskEnV462) continue;
        // The first two letters of the name decide between list and box. They are compared in
        // upper case because the table has both "Combo_" and "combo_".
        if (QString::fromLatin1(r.control).left(2).toUpper() == QLatin1String("CO")) {
            auto* combo = new QComboBox(m_client);
            combo->setObjectName(QLatin1String(r.control));
            layout->place(combo, 2760, r.y, 4095, 330);
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { onOptionChanged(combo); });
            combo->installEventFilter(this);
        } else {
            auto* box = new QCheckBox(m_client);
            box->setObjectName(QLatin1String(r.control));
            layout->place(box, 2760, r.y, 4095, 255);
            connect(box, &QCheckBox::stateChanged, this, [this, box] { onOptionChanged(box); });
        }
        // Article and price boxes of the catalogue rows are disabled for typing; only the row
        // refreshes write them.
        edit(r.artikel, 6960, r.y, 1695, false, false);
        edit(r.preis, 8880, r.y, 1815, true, false);
    }
    for (int h = 0; h < 4; ++h) {
        const FieldRow& r = kHousingRows[h];
        auto* box = new QCheckBox(QString::fromUtf8(kHousingCaptions[h]), m_client);
        box->setObjectName(QLatin1String(r.control));
        // A housing box stays locked until fillHousingRows finds an entry for it.
        box->setEnabled(false);
        layout->place(box, 2760, r.y, 4095, 255);
        connect(box, &QCheckBox::stateChanged, this, [this, box] { onOptionChanged(box); });
        edit(r.artikel, 6960, r.y, 1695, false, false);
        edit(r.preis, 8880, r.y, 1815, true, false);
    }
    if (auto* c = ctl<QCheckBox>("Check_abtauzbhvusken")) c->setText(QStringLiteral("VUSK-EN"));
    edit(kOwnRow.control, 2760, kOwnRow.y, 4095, false, true);
    auto* otherArt = edit(kOwnRow.artikel, 6960, kOwnRow.y, 1695, true, true);
    auto* otherPrice = edit(kOwnRow.preis, 8880, kOwnRow.y, 1815, true, true);
    // The filter reports when the focus leaves these two fields; leaveSonstiges then checks and
    // formats what was typed.
    otherArt->installEventFilter(this);
    otherPrice->installEventFilter(this);
    auto* total = edit("tf_GesamtPreis", 8880, 7800, 1815, true, false);
    QFont totalFont = font;
    totalFont.setPointSizeF(9);
    totalFont.setBold(true);
    total->setFont(totalFont);
    auto* totalLabel = new QLabel(m_client);
    totalLabel->setObjectName(QStringLiteral("lbl_GesamtPreis"));
    QFont totalLabelFont = font;
    totalLabelFont.setPointSizeF(9.75);
    totalLabelFont.setBold(true);
    totalLabel->setFont(totalLabelFont);
    layout->place(totalLabel, 6960, 7800, 1815, 285);
    // Connected once every price field exists. The total field is not in the list, so writing the
    // total does not trigger another computation.
    for (const char* name : kPriceFields)
        if (auto* field = ctl<QLineEdit>(name))
            connect(field, &QLineEdit::textChanged, this, [this] { berechneGesamtPreis(); });

    auto button = [&](const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(m_client);
        b->setObjectName(QLatin1String(name));
        layout->place(b, x, y, w, h);
        return b;
    };
    // Cancelling does not just hide the window: it remembers the choices and puts the controls
    // back to their design state.
    connect(button("btn_abbrechen", 120, 7750, 1095, 495), &QPushButton::clicked, this,
            [this] { unloadDialog(); });
    connect(button("btn_Angebots_Datenblatt", 1320, 7750, 1800, 495), &QPushButton::clicked, this,
            [this] { btn_Angebots_Datenblatt_Click(); });
    connect(button("btn_Geraete_Datenblatt", 3150, 7750, 1800, 495), &QPushButton::clicked, this,
            [this] { btn_Geraete_Datenblatt_Click(); });
    connect(button("Btn_Project", 5010, 7750, 1800, 495), &QPushButton::clicked, this,
            [this] { callCopyProject(); });
    auto* el = button("btn_changeElAbtau", 10800, 120, 495, 495);
    el->setText(QStringLiteral("el. +/-"));
    connect(el, &QPushButton::clicked, this, [this] { btn_changeElAbtau_Click(); });
    auto* printer = button("btn_Printer", 10860, 780, 375, 375);
    printer->setIcon(FormStartup::imlToolbarIcons(QStringLiteral("Print")));
    connect(printer, &QPushButton::clicked, this,
            [this] { frimo::printWindowImage(*this, VariantsDialog::AppControler); });
    auto* line = new QFrame(m_client);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    layout->place(line, 120, 7680, 10800, 15);

    const QSize size = layout->designSize();
    m_client->resize(size);
    setFixedSize(size);
    // The layout must be applied before loadStep, which fits captions and button texts into the
    // sizes the controls have by then.
    layout->relayout();
    loadStep();
}

// Puts the language-dependent texts on the finished controls. Without a controller there is no
// text source, and the window stays without captions.
void Form_Varianten::loadStep() {
    if (VariantsDialog::AppControler == nullptr) return;
    // The column of group captions reads in one type size.
    QList<QLabel*> captions;
    for (const LabelDef& l : kLabels)
        if (auto* label = ctl<QLabel>(l.name)) {
            label->setText(text(l.textId));
            captions << label;
        }
    // Called after all captions have their text, since the common type size depends on all of them
    // together.
    frimo::fitCaptionsInOneSize(captions);
    const std::pair<const char*, int16_t> buttons[] = {{"btn_abbrechen", 1362},
                                                       {"btn_Angebots_Datenblatt", 1043},
                                                       {"btn_Geraete_Datenblatt", 1042},
                                                       {"Btn_Project", 1041},
                                                       {"btn_changeElAbtau", kTextElectricPlusMinus}};
    // Two lines where a language's caption is longer than the button is wide.
    for (const auto& [name, id] : buttons) {
        ctl<QPushButton>(name)->setText(text(id));
        frimo::fitButtonText(*ctl<QPushButton>(name));
    }
    ctl<QLabel>("lbl_GesamtPreis")
        ->setText(text(3050) + ' ' + VariantsDialog::AppControler->Envirement().Waehrung());
    setWindowTitle(text(3072));
}

// Binds the row records to the controls of the current window. It must run after each buildWindow
// and before the rows are filled, as the fill methods use these pointers.
void Form_Varianten::initCtrZeilen() {
    for (int i = 0; i < 20; ++i) {
        CtrZeile& row = CtrZeilen[std::size_t(i)];
        const FieldRow& r = kCtrRows[i];
        // An empty name could match a widget that has no name, so it is turned into nullptr
        // without a search. The VUSK-EN and V462 rows end up with the same box and fields but keep
        // separate entries.
        row.control = *r.control ? findChild<QWidget*>(QLatin1String(r.control)) : nullptr;
        row.artikel = *r.artikel ? ctl<QLineEdit>(r.artikel) : nullptr;
        row.preis = *r.preis ? ctl<QLineEdit>(r.preis) : nullptr;
    }
    for (int h = 0; h < 4; ++h) {
        CtrZeile& row = GehaeuseZeilen[std::size_t(h)];
        row.control = ctl<QCheckBox>(kHousingRows[h].control);
        row.artikel = ctl<QLineEdit>(kHousingRows[h].artikel);
        row.preis = ctl<QLineEdit>(kHousingRows[h].preis);
        // Hidden and locked by default; fillHousingRows shows the boxes the unit has an entry for.
        row.control->setVisible(false);
        row.control->setEnabled(false);
    }
}

void Form_Varianten::ShowDlg(const Cls_VarZubSet& set, int16_t viewId) {
    // Runs before anything is replaced: it saves the previous unit's choices under that unit's
    // name, which m_unitBez still holds here, and reads them from the old controls.
    merkeAuswahl();
    m_viewId = viewId;
    hide();
    buildWindow();
    move(0, 0);
    const frimo::Separators s = seps();
    m_unitBez = set.KuehlerBez;
    ctl<QLineEdit>("tf_geraet")->setText(text(3078) + ' ' + m_unitBez);
    ctl<QLineEdit>("tf_geraetV")->setText(set.KuehlerArtno);
    // A price text that is no number is shown as it came and counts as 0 in the total.
    const std::optional<double> unitPrice = frimo::parseLocaleNumber(set.KuehlerPreis, s);
    ctl<QLineEdit>("tf_GeraetPreis")
        ->setText(unitPrice ? frimo::formatNumber(*unitPrice, kPriceFormat, s) : set.KuehlerPreis);
    ctl<QLabel>("lbl_sonstiges")->setText(text(1648));
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c != nullptr) {
        const int16_t role = c->Envirement().WertBenutzerArt;
        if (role == D::I_RollKunde || role == D::I_RollIntern)
            ctl<QLineEdit>("tf_sonstiges")->setEnabled(true);
    }
    initCtrZeilen();
    // n is the index of the last entry, -1 for none, which is why the fill loops run to j <= n.
    // The index also decides the kind of row: housing boxes, lists below I_CtrKaeltetech, single
    // boxes from there on.
    for (int16_t i = 0; i <= D::I_NCtr; ++i) {
        CtrArrays arrays;
        int16_t n = -1;
        set.Get_CtrData(i, arrays, n);
        if (i == D::I_CtrGehaeuse)
            fillHousingRows(arrays, n);
        else if (i < D::I_CtrKaeltetech)
            fillComboRow(i, arrays, n);
        else
            fillCheckRow(i, arrays, n);
    }
    // A separate loop, because taking over a choice runs option rules that lock, free or tick
    // controls of other rows. Those rows must already be filled, or their own filling would undo
    // the effect.
    for (int16_t i = 0; i <= D::I_NCtr; ++i) {
        if (i == D::I_CtrGehaeuse)
            for (int16_t h = D::I_CtrTropfwaIso; h <= D::I_CtrEdelstahl; ++h)
                uebernehmeAuswahl(i, h);
        else
            uebernehmeAuswahl(i);
    }
    // Comes after the filling, which blanks the texts of the housing boxes it shows.
    setCheckCaptions();
    // The options the window's search rated the row with, unless the user's own choices for
    // this row come back: they are what the row was rated with last.
    m_bewertetMit = neueWerte();
    m_zeile = aktuelleZeile();
    m_gefuellt = m_zeile.record >= 0;
    if (m_gefuellt) {
        const std::shared_ptr<Cls_ResultSet> rows = m_zeile.set.lock();
        // Remembered choices are keyed by record number, which means something only within one
        // result set and one line. After a new search or a change of line they are dropped; a
        // result set that no longer exists also compares as different.
        if (m_auswahlView != m_viewId || m_auswahlSet.lock() != rows) {
            m_auswahl.clear();
            m_auswahlSet = rows;
            m_auswahlView = m_viewId;
        }
        const auto kept = m_auswahl.find(m_zeile.record);
        // The record number alone is not enough: the choices come back only when the unit's name
        // is the same as well.
        if (kept != m_auswahl.end() && kept->second.unit == m_unitBez) {
            stelleAuswahlWiederHer(kept->second);
            m_bewertetMit = kept->second.bewertetMit;
        }
    }
    if (VariantsDialog::b_MeShow) show();
    // Done at the very end, because rules that run while the rows are filled can enable some of
    // these boxes again; zbhFreigeben does so for VUSK-EN and the textile adapter.
    if (c != nullptr && c->IsTaviAufrufer) {
        for (const char* name : {"Combo_Regler", "Combo_heizregister", "Check_abtauzbhvusken",
                                 "Check_abtauzbhansaughaube", "Check_abtauzbhjorumvask",
                                 "Check_abtauzbhventringheiz", "Check_LuftZbhTextiladapter", "txtSonstiges",
                                 // Without its description the other line counts nothing: its article
                                 // and price are locked with it rather than taking typing they ignore.
                                 "tf_sonstiges", "tf_sonstigesPreis"})
            findChild<QWidget*>(QLatin1String(name))->setEnabled(false);
    }
}

// Needs a selection window, its rows and a current record; otherwise the result is an empty Zeile.
// The rows are kept as a weak reference, so remembering them does not keep an old search alive.
Form_Varianten::Zeile Form_Varianten::aktuelleZeile() const {
    SelectionWindow* window = fenster();
    if (window == nullptr || !window->getData()) return {};
    const int record = window->currentRecord();
    if (record < 0) return {};
    return {window->getData(), record};
}

void Form_Varianten::merkeAuswahl() {
    if (!m_gefuellt) return;
    // Cleared at once, so one filling is saved at most once even if unloadDialog and ShowDlg both
    // call this.
    m_gefuellt = false;
    const std::shared_ptr<Cls_ResultSet> rows = m_zeile.set.lock();
    // Nothing is kept when the rows are gone or are not the set the remembered choices belong to.
    if (!rows || rows != m_auswahlSet.lock()) return;
    Auswahlstand stand;
    stand.unit = m_unitBez;
    stand.bewertetMit = m_bewertetMit;
    // -1 marks a row that has no box or no list; the restoring code skips negative values.
    stand.check.fill(-1);
    stand.index.fill(-1);
    for (int i = 0; i <= D::I_NCtr; ++i) {
        const CtrZeile& row = CtrZeilen[std::size_t(i)];
        if (auto* combo = qobject_cast<QComboBox*>(row.control)) {
            const int k = combo->currentIndex();
            stand.index[std::size_t(i)] = k;
            // Position and designation id are both kept, because the list may have other entries
            // the next time. An unselected list gets id 0.
            stand.bezId[std::size_t(i)] =
                k >= 0 && k < row.items.size() ? row.items[k].Id_AusLkBez : int16_t(0);
        } else if (auto* box = qobject_cast<QCheckBox*>(row.control)) {
            stand.check[std::size_t(i)] = checkState(box);
        }
    }
    for (int h = 0; h < 4; ++h)
        if (auto* box = qobject_cast<QCheckBox*>(GehaeuseZeilen[std::size_t(h)].control))
            stand.gehaeuse[std::size_t(h)] = checkState(box);
    const char* const other[] = {"txtSonstiges", "tf_sonstiges", "tf_sonstigesPreis"};
    for (std::size_t k = 0; k < 3; ++k)
        if (auto* field = ctl<QLineEdit>(other[k])) stand.sonstiges[k] = field->text();
    // A later choice for the same record replaces the earlier one.
    m_auswahl[m_zeile.record] = stand;
}

void Form_Varianten::stelleAuswahlWiederHer(const Auswahlstand& stand) {
    // Lists first: their rules free or lock boxes; then the boxes in their order, each through
    // its rules, as the user's clicks went.
    for (int i = 0; i <= D::I_NCtr; ++i) {
        const CtrZeile& row = CtrZeilen[std::size_t(i)];
        auto* combo = qobject_cast<QComboBox*>(row.control);
        // A list locked by a rule is left alone. The defrost list comes before the corrosion list,
        // so its lock can already apply when the latter's turn comes.
        if (combo == nullptr || !combo->isEnabled()) continue;
        const int kept = stand.index[std::size_t(i)];
        const int16_t id = stand.bezId[std::size_t(i)];
        // The old position is taken when it still holds the same designation id, which settles the
        // case of repeated ids. Otherwise the first entry with that id is used: position 2 with id
        // 40 is kept, but if 40 now stands at 3, the search gives 3. With no match the list stays
        // as it is.
        int k = kept >= 0 && kept < row.items.size() && row.items[kept].Id_AusLkBez == id ? kept : -1;
        for (int j = 0; j < row.items.size() && j < combo->count() && k < 0; ++j)
            if (row.items[j].Id_AusLkBez == id) k = j;
        // Setting the position signals the change, so the row's article, price and rules follow
        // without further calls.
        if (k >= 0 && k < combo->count()) combo->setCurrentIndex(k);
    }
    const auto tick = [](QWidget* control, int state) {
        auto* box = qobject_cast<QCheckBox*>(control);
        if (box == nullptr || !box->isEnabled() || state < 0) return;
        box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    };
    for (int h = 0; h < 4; ++h)
        tick(GehaeuseZeilen[std::size_t(h)].control, stand.gehaeuse[std::size_t(h)]);
    // The V462 index is left out because its box is the VUSK-EN box, already restored in its own
    // turn; a second pass could undo what rules have done to it since.
    for (int i = 0; i <= D::I_NCtr; ++i)
        if (i != D::I_CtrVuskEnV462) tick(CtrZeilen[std::size_t(i)].control, stand.check[std::size_t(i)]);
    const char* const other[] = {"txtSonstiges", "tf_sonstiges", "tf_sonstigesPreis"};
    for (std::size_t k = 0; k < 3; ++k)
        if (auto* field = ctl<QLineEdit>(other[k])) field->setText(stand.sonstiges[k]);
}

// Fills a list with the no-choice entry in front and the offered entries behind it, then selects
// the no-choice entry.
void Form_Varianten::fillComboRow(int16_t index, const CtrArrays& arrays, int16_t n) {
    CtrZeile& row = CtrZeilen[std::size_t(index)];
    auto* combo = qobject_cast<QComboBox*>(row.control);
    // Clearing and adding move the current position; unblocked, each move would run the option
    // rules on a half-filled row.
    const QSignalBlocker block(combo);
    combo->clear();
    int16_t noChoice = 3;
    if (index == D::I_CtrAbtau) {
        int16_t bezId = 0;
        if (VariantsDialog::AppControler != nullptr)
            VariantsDialog::AppControler->GetExpressionFromControl(m_viewId, D::I_CtrAbtau, 0, bezId);
        // The no-choice text of the defrost row depends on the designation id the window reports:
        // 590 stays 590, 0 gives 3, any other id gives 2. Without a controller the id remains 0,
        // so 3.
        noChoice = bezId == 590 ? 590 : bezId == 0 ? 3 : 2;
    } else if (index == D::I_CtrVent || index == D::I_CtrKorr) {
        noChoice = 1;
    }
    const QVariant bez = VariantsDialog::AppControler != nullptr
                             ? VariantsDialog::AppControler->GetBez(m_viewId, noChoice)
                             : QVariant();
    combo->addItem(bez.toString());
    CtrItem none;
    none.Proko_LG1 = none.Proko_LG2 = none.Proko_LG3 = none.Proko_LG5 = none.Proko_Lager =
        QStringLiteral("0");
    // The defrost, fan and corrosion rows carry the id of their no-choice text, so
    // uebernehmeAuswahl can match it by id. In the other lists the no-choice entry keeps id 0.
    if (index <= D::I_CtrKorr) none.Id_AusLkBez = noChoice;
    // Starting with the no-choice entry keeps items and list positions equal: offered entry j
    // stands at j + 1 in both. With n = 1 there are three entries, 0 to 2.
    row.items = {none};
    for (int16_t j = 0; j <= n; ++j) {
        row.items.append(arrays.item(j));
        combo->addItem(arrays.Bez.value(j));
    }
    row.AnzItems = n;
    // The position is set to -1 while signals are blocked, so the step to 0 after unblocking is a
    // real change. It runs the row's rule, which clears article and price. The blocker is still
    // alive here, hence the explicit unblocking.
    combo->setCurrentIndex(-1);
    combo->blockSignals(false);
    combo->setCurrentIndex(0);
}

// Sorts the entries of the housing slot onto the four boxes by designation id: 210 goes to box 1,
// the hinged fan.
void Form_Varianten::fillHousingRows(const CtrArrays& arrays, int16_t n) {
    int h = 0;
    for (int16_t j = 0; j <= n; ++j) {
        for (int k = 0; k < 4; ++k)
            if (arrays.Id_AusLkBez.value(j) == kHousingBezIds[k]) h = k;
        CtrZeile& row = GehaeuseZeilen[std::size_t(h)];
        CtrItem entry = arrays.item(j);
        // The id has done its work once the box is found; the box's item needs only the article,
        // prices and marks.
        entry.Id_AusLkBez = 0;
        entry.Bez.clear();
        row.items = {entry};
        row.control->setEnabled(true);
        row.control->setVisible(true);
        static_cast<QCheckBox*>(row.control)->setText(QString());
    }
    CtrZeilen[D::I_CtrGehaeuse].AnzItems = n;
}

// A box stands for exactly one entry. Only n = 0 stores that entry and shows the box; with none
// (-1) or more than one the row keeps an empty item and the box stays hidden.
void Form_Varianten::fillCheckRow(int16_t index, const CtrArrays& arrays, int16_t n) {
    CtrZeile& row = CtrZeilen[std::size_t(index)];
    row.items = {CtrItem{}};
    if (n == 0) row.items[0] = arrays.item(0);
    row.AnzItems = n;
    const int16_t fan = VariantsDialog::AppControler != nullptr
                            ? int16_t(VariantsDialog::AppControler->UserData().Ventilator.toInt())
                            : int16_t(0);
    const bool v462 = fan == Cls_BusinessRules().useVuskenV462();
    // VUSK-EN and V462 share one box, and only the index that fits the fan may show or hide it;
    // otherwise the one filled later would override the other. Both entries are stored before this
    // point, so vuskEnV462Pruefen can switch between them later.
    if ((index == D::I_CtrVuskEn && v462) || (index == D::I_CtrVuskEnV462 && !v462)) return;
    if (row.control == nullptr) return;
    row.control->setEnabled(false);
    row.control->setVisible(false);
    if (n == 0) {
        row.control->setEnabled(true);
        row.control->setVisible(true);
    }
}

// Takes over what the user chose in the selection window for one row. Going through the controls'
// own setters makes the option rules run as they would after a click.
void Form_Varianten::uebernehmeAuswahl(int16_t index, int16_t housing) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    int16_t bezId = 0;
    // A list of the window answers with its entry's text (and designation id); a box with 1 when
    // it is ticked. Without a selection window to ask there is no choice to take over.
    QVariant check = -1;
    const QString expression =
        c->GetExpressionFromControl(m_viewId, index, housing, bezId, &check).toString();
    CtrZeile& row = CtrZeilen[std::size_t(index)];
    if (auto* combo = qobject_cast<QComboBox*>(row.control); combo != nullptr && index != D::I_CtrGehaeuse) {
        // No text means the window has no selection in this list; the no-choice entry set by the
        // filling remains.
        if (expression.isEmpty()) return;
        // AnzItems is the last offered index, so with the no-choice entry in front the last list
        // position is AnzItems + 1. The first entry with the id wins.
        for (int k = 0; k <= row.AnzItems + 1 && k < row.items.size(); ++k)
            if (row.items[k].Id_AusLkBez == bezId) {
                combo->setCurrentIndex(k);
                break;
            }
    } else if (check.toInt() == 1) {
        QWidget* target =
            index == D::I_CtrGehaeuse ? GehaeuseZeilen[std::size_t(housing)].control : row.control;
        setTicked(qobject_cast<QCheckBox*>(target), true);
    }
}

void Form_Varianten::setCheckCaptions() {
    Cls_Controler* c = VariantsDialog::AppControler;
    RecordSet* items = c != nullptr ? c->RstControlItems(m_viewId) : nullptr;
    if (items == nullptr) return;
    const Cls_Definitions defs;
    for (int16_t i = D::I_CtrAbtau; i <= D::I_CtrLuftFilter; ++i) {
        if (defs.ControlName(i, 0, D::I_VZAuswahl).left(2).toUpper() != QLatin1String("CH")) continue;
        // The loop moves through a clone, not through the set the controller handed out.
        RecordSet rows = items->clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.value("ctrId").toInt() != i) continue;
            QString bez = rows.value("Bez").toString();
            c->LetExpressionToControl(m_viewId, D::I_VZAuswahl, i, int16_t(rows.value("SubCtrId").toInt()),
                                      bez, -1);
            // An ordinary box has one caption, so the first matching row ends the search. The
            // housing slot goes on, as each of its boxes has a row with its own SubCtrId.
            if (i != D::I_CtrGehaeuse) break;
        }
    }
    // The catalogue's captions are longer in some languages than the column is wide.
    for (QCheckBox* box : m_client->findChildren<QCheckBox*>())
        if (!box->text().isEmpty()) frimo::fitCheckText(*box);
}

// Shows a box row by state: ticked gives the article and price of its entry, unticked or locked
// gives blanks, and partly ticked gives no article and a price of zero. Writing the price box also
// updates the total. Blank and zero are not the same to readShownLines, which attaches an entry
// only where the price box has text.
void Form_Varianten::showRow(CtrZeile& row, int state) {
    if (row.artikel == nullptr || row.preis == nullptr) return;
    const bool enabled = row.control != nullptr && row.control->isEnabled();
    if (state == 1 && enabled && !row.items.isEmpty()) {
        row.artikel->setText(row.items[0].Artno);
        row.preis->setText(frimo::formatNumber(row.items[0].Preis, kPriceFormat, seps()));
    } else if (state == 0 || !enabled) {
        row.artikel->clear();
        row.preis->clear();
    } else {
        row.artikel->clear();
        row.preis->setText(frimo::formatNumber(0, kPriceFormat, seps()));
    }
}

// Position 0 is the no-choice entry and -1 is an empty list; both clear the article and price
// boxes.
void Form_Varianten::setComboZeile(int16_t index) {
    CtrZeile& row = CtrZeilen.at(std::size_t(index));
    auto* combo = qobject_cast<QComboBox*>(row.control);
    if (combo == nullptr || row.artikel == nullptr) return;
    const int k = std::max(0, combo->currentIndex());
    if (k > 0 && k < row.items.size()) {
        row.artikel->setText(row.items[k].Artno);
        row.preis->setText(frimo::formatNumber(row.items[k].Preis, kPriceFormat, seps()));
    } else {
        row.artikel->clear();
        row.preis->clear();
    }
}

// The index decides which entry is shown, not only which box is read: the VUSK-EN and V462 rows
// share their controls but have different articles.
void Form_Varianten::setCheckZeile(int16_t index) {
    CtrZeile& row = CtrZeilen.at(std::size_t(index));
    if (auto* box = qobject_cast<QCheckBox*>(row.control)) showRow(row, checkState(box));
}

void Form_Varianten::setGehaeuseZeile(int16_t housing) {
    CtrZeile& row = GehaeuseZeilen.at(std::size_t(housing));
    if (auto* box = qobject_cast<QCheckBox*>(row.control)) showRow(row, checkState(box));
}

// Adds the prices as the boxes show them, not the stored values, so the total agrees with what is
// on screen. A blank box or a text that is no number counts as 0: 1234.50, a blank and 10.00 give
// 1244.50.
void Form_Varianten::berechneGesamtPreis() {
    auto* total = ctl<QLineEdit>("tf_GesamtPreis");
    if (total == nullptr) return;
    const frimo::Separators s = seps();
    double sum = 0;
    for (const char* name : kPriceFields)
        if (auto* field = ctl<QLineEdit>(name)) sum += frimo::parseLocaleNumber(field->text(), s).value_or(0);
    total->setText(frimo::formatNumber(sum, kPriceFormat, s));
}

// Finds the rule by the control's object name and runs its steps in their listed order. A step
// that changes another control comes back in here through that control's signal, before the next
// step of this rule runs.
void Form_Varianten::onOptionChanged(QWidget* control) {
    const OptionRule* rule = findOptionRule(control->objectName());
    if (rule == nullptr) return;
    for (RuleStep step : rule->steps)
        runStep(step, *rule);
}

bool Form_Varianten::qxi() const {
    return isQXIGeraet();
}

// The family is the first three characters of the article number in the unit's box, so that box
// must be filled before any rule runs.
QString Form_Varianten::familyCode() const {
    auto* art = ctl<QLineEdit>("tf_geraetV");
    return art != nullptr ? art->text().left(3) : QString();
}

// Goes by the text the list shows, which the controller translates to a designation id; 0 when
// there is no controller to ask.
int16_t Form_Varianten::fanBezId() const {
    auto* fan = ctl<QComboBox>("combo_ventilator");
    Cls_Controler* c = VariantsDialog::AppControler;
    return c != nullptr && fan != nullptr ? c->GetBezId(m_viewId, fan->currentText()) : int16_t(0);
}

void Form_Varianten::ventilatorPruefen() {
    auto* fan = ctl<QComboBox>("combo_ventilator");
    const int16_t d = fanBezId();
    // Remembers the last list position with any fan other than V583.
    if (d != Cls_BusinessRules::kBezIdV583) i_LastNotV583ListIndex = int16_t(fan->currentIndex());
    auto* v844 = ctl<QCheckBox>("Check_gehaeuseedelstahl");
    auto* v842 = ctl<QCheckBox>("Check_gehaeuseventklappbar");
    const bool lock = d == Cls_BusinessRules::kBezIdVuskenFan;
    for (QCheckBox* box : {v844, v842}) {
        // The boxes are locked before they are unticked: the untick signal then finds a disabled
        // box, and showRow clears its fields.
        box->setEnabled(!lock);
        if (lock) setTicked(box, false);
    }
    if (lock) {
        // A disabled box whose value did not change still shows nothing.
        setGehaeuseZeile(D::I_CtrEdelstahl);
        setGehaeuseZeile(D::I_CtrVentKlapp);
    }
}

// Decides whether the shared VUSK-EN row stands for the V462 article or the ordinary one, by the
// chosen fan. The decision stays in i_CtrVuskEnAktiv, which runStep and positionEntry read later.
void Form_Varianten::vuskEnV462Pruefen(int16_t fanRow) {
    if (!qxi()) {
        // -1 means no decision: the row then uses its ordinary VUSK-EN entry.
        i_CtrVuskEnAktiv = -1;
        return;
    }
    auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
    // With the box not ticked there is nothing to show, and the last decision is left as it was.
    if (vusken->checkState() != Qt::Checked) return;
    const CtrZeile& fan = CtrZeilen[std::size_t(fanRow)];
    const int k = std::max(0, qobject_cast<QComboBox*>(fan.control)->currentIndex());
    const int16_t d = k < fan.items.size() ? fan.items[k].Id_AusLkBez : int16_t(0);
    i_CtrVuskEnAktiv = d == Cls_BusinessRules().useVuskenV462() ? D::I_CtrVuskEnV462 : D::I_CtrVuskEn;
    const CtrZeile& row = CtrZeilen[std::size_t(i_CtrVuskEnAktiv)];
    const CtrItem entry = row.items.isEmpty() ? CtrItem{} : row.items[0];
    // An article number made of digits is no price: it keeps its leading zeros.
    const ZeileTexte texts = vuskenZeile(entry, seps());
    ctl<QLineEdit>("tf_zbhvusken")->setText(texts.artikel);
    ctl<QLineEdit>("tf_zbhvuskenPreis")->setText(texts.preis);
    berechneGesamtPreis();
}

// Locks and unticks three accessory boxes. Unticking also takes their prices out of the total,
// which a locked but ticked box would not do until its row is refreshed.
void Form_Varianten::zbhSperren() {
    for (const char* name : {"Check_abtauzbhvusken", "Check_LuftZbhTextiladapter", "Check_LuftZbhVentaxil"}) {
        auto* box = ctl<QCheckBox>(name);
        box->setEnabled(false);
        setTicked(box, false);
    }
}

// Only the lock is lifted; ticks that zbhSperren removed do not come back.
void Form_Varianten::zbhFreigeben() {
    for (const char* name : {"Check_abtauzbhvusken", "Check_LuftZbhTextiladapter", "Check_LuftZbhVentaxil"})
        ctl<QCheckBox>(name)->setEnabled(true);
}

void Form_Varianten::runStep(RuleStep step, const OptionRule& rule) {
    const FamilyRule family = familyRule(familyCode());
    switch (step) {
    case RuleStep::RefreshCombo:
        setComboZeile(rule.row);
        break;
    case RuleStep::RefreshCheck:
        // While the V462 entry is active, a change of the shared box must show that entry's
        // article, so the row index is swapped.
        setCheckZeile(rule.row == D::I_CtrVuskEn && i_CtrVuskEnAktiv == D::I_CtrVuskEnV462
                          ? D::I_CtrVuskEnV462
                          : rule.row);
        break;
    case RuleStep::RefreshHousing:
        setGehaeuseZeile(rule.row);
        break;
    case RuleStep::FanRule:
        ventilatorPruefen();
        break;
    case RuleStep::G3FanVusken:
        if (qxi())
            Cls_BusinessRules().modifyG3Object(*this, ctl<QComboBox>("combo_ventilator"),
                                               ctl<QCheckBox>("Check_abtauzbhvusken"));
        break;
    case RuleStep::G3VuskenFan:
        if (qxi())
            Cls_BusinessRules().modifyG3Object(*this, ctl<QCheckBox>("Check_abtauzbhvusken"),
                                               ctl<QComboBox>("combo_ventilator"));
        break;
    case RuleStep::V462:
        vuskEnV462Pruefen(D::I_CtrVent);
        break;
    case RuleStep::VuskenCouple: {
        const Qt::CheckState v = ctl<QCheckBox>("Check_abtauzbhvusken")->checkState();
        // A partly ticked box is no clear answer and leaves the coupled boxes as they are.
        if (v == Qt::PartiallyChecked) break;
        const bool ticked = v == Qt::Checked;
        if (family.vuskenSetsTextil) setTicked(ctl<QCheckBox>("Check_LuftZbhTextiladapter"), ticked);
        if (family.vuskenSetsTextilVentaxil) {
            setTicked(ctl<QCheckBox>("Check_LuftZbhTextiladapter"), ticked);
            setTicked(ctl<QCheckBox>("Check_LuftZbhVentaxil"), ticked);
        }
        break;
    }
    case RuleStep::TextilRule: {
        if (!family.textilVentaxilExclusive) break;
        auto* ventaxil = ctl<QCheckBox>("Check_LuftZbhVentaxil");
        const Qt::CheckState v = ctl<QCheckBox>("Check_LuftZbhTextiladapter")->checkState();
        if (v == Qt::Unchecked) {
            ventaxil->setVisible(true);
        } else if (v == Qt::Checked) {
            // Unticked before it is hidden: showRow looks at the enabled state, not at visibility,
            // so a hidden but ticked box would keep its price in the total.
            setTicked(ventaxil, false);
            ventaxil->setVisible(false);
        }
        break;
    }
    case RuleStep::VentaxilRule: {
        if (!family.textilVentaxilExclusive) break;
        auto* textil = ctl<QCheckBox>("Check_LuftZbhTextiladapter");
        auto* vusken = ctl<QCheckBox>("Check_abtauzbhvusken");
        const Qt::CheckState v = ctl<QCheckBox>("Check_LuftZbhVentaxil")->checkState();
        if (v == Qt::Unchecked) {
            textil->setVisible(true);
            vusken->setEnabled(true);
            // VUSK-EN is unticked both when Ventaxil is ticked and when it is unticked; the two
            // cases differ in whether the user can tick it afterwards.
            setTicked(vusken, false);
        } else if (v == Qt::Checked) {
            setTicked(textil, false);
            textil->setVisible(false);
            vusken->setEnabled(false);
            setTicked(vusken, false);
        }
        // Called by hand, because unticking a box that is already unticked sends no signal and the
        // textile row's rule would then not run.
        onOptionChanged(textil);
        break;
    }
    case RuleStep::G5:
        if (family.g5)
            Cls_BusinessRules().modifyG5Object(ctl<QCheckBox>("Check_abtauzbhvusken"),
                                               ctl<QCheckBox>("Check_LuftZbhTextiladapter"));
        break;
    case RuleStep::HeizregLock:
        // Position 0 is the no-choice entry, so any position above it means a heating coil is
        // chosen and the three accessories are locked.
        if (ctl<QComboBox>("Combo_heizregister")->currentIndex() > 0)
            zbhSperren();
        else
            zbhFreigeben();
        break;
    case RuleStep::AbtauLock: {
        auto* korr = ctl<QComboBox>("Combo_rostschutz");
        if (ctl<QComboBox>("Combo_abtauung")->currentIndex() > 0) {
            // Going back to the no-choice entry before locking lets the list's rule clear the
            // article and price. Once the defrost choice is withdrawn the list is freed but keeps
            // that entry.
            korr->setCurrentIndex(0);
            korr->setEnabled(false);
        } else {
            korr->setEnabled(true);
        }
        break;
    }
    case RuleStep::StufenRule: {
        auto* kond = ctl<QCheckBox>("check_VentZbhkondensator");
        // The capacitor control is unticked at every change of the step switch, in either
        // direction. It can be ticked again only while the step switch is not ticked.
        setTicked(kond, false);
        kond->setEnabled(ctl<QCheckBox>("Check_VentZbhstufenschalter")->checkState() != Qt::Checked);
        break;
    }
    }
}

// Starts from the choice of the window's current row and lets the dialog's lists and fields add to
// or replace it.
UnitChoice Form_Varianten::choice() const {
    UnitChoice choice = windowRowChoice();
    addChoice(choice);
    return choice;
}

void Form_Varianten::addChoice(UnitChoice& choice) const {
    Cls_Controler* c = VariantsDialog::AppControler;
    // The corrosion protection and fan the lists show, as the line knows their texts; 1 is the
    // standard one.
    if (ColumnModel* adapter = c != nullptr ? c->getViewAdapt(m_viewId) : nullptr) {
        int16_t id = 0;
        adapter->GetExpressionFromControl(D::I_VZAuswahl, D::I_CtrKorr, 0, id);
        if (id > 0) choice.protection = id;
        // Set back so the corrosion id cannot pass for the fan when the lookup leaves the variable
        // untouched. An id of 0 keeps the value the window's row supplied.
        id = 0;
        adapter->GetExpressionFromControl(D::I_VZAuswahl, D::I_CtrVent, 0, id);
        if (id > 0) choice.fan = id;
    }
    // readShownLines knows only widget names; the callback leads from a row on screen to its
    // stored entry.
    readShownLines(*this, choice, [this](bool housing, int16_t index, QWidget* control) {
        return positionEntry(housing, index, control);
    });
}

// Collects one line per row of kDocumentOrder, chosen or not, purely from the widgets below root.
// A field that is not there reads as an empty text, and without a callback no catalogue entries
// are attached.
void Form_Varianten::readShownLines(const QWidget& root, UnitChoice& choice, const EntryOf& entryOf) {
    const auto shown = [&root](const char* name) {
        auto* field = root.findChild<QLineEdit*>(QLatin1String(name));
        return field != nullptr ? field->text() : QString();
    };
    choice.unitPrice = shown("tf_GeraetPreis");
    choice.total = shown("tf_GesamtPreis");
    // Emptied first, so lines already in the choice are not doubled.
    choice.lines.clear();
    int16_t rank = 0;
    for (const RowRef& ref : kDocumentOrder) {
        const FieldRow& def = ref.kind == RowRef::Control   ? kCtrRows[ref.index]
                              : ref.kind == RowRef::Housing ? kHousingRows[ref.index]
                                                            : kOwnRow;
        UnitChoice::Line line;
        line.theme = rank;
        line.textId = def.themeId;
        line.keySuffix = QLatin1String(def.keySuffix);
        line.own = ref.kind == RowRef::Own;
        // In the documents the free line has rank 20 and stands before the controller row with 21.
        // For the hand-over it gets 100 and moves behind all others.
        line.handOverRank = line.own ? kOwnLineRank : rank;
        ++rank;
        QWidget* control = root.findChild<QWidget*>(QLatin1String(def.control));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            line.text = combo->currentText();
            // Position 0 is the no-choice entry, so only positions above it count as chosen. For a
            // box isChecked decides, which Qt also answers with true for a partly ticked one; the
            // free line counts as soon as it has a description.
            line.chosen = combo->currentIndex() > 0;
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            line.text = box->text();
            line.chosen = box->isChecked();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            line.text = edit->text();
            line.chosen = !line.text.isEmpty();
        }
        line.article = shown(def.artikel);
        line.price = shown(def.preis);
        // A position takes a row whose price box shows a price: the free line as typed, any
        // other with its catalogue entry.
        if (!line.price.isEmpty()) {
            if (line.own) {
                line.entry = UnitChoice::Entry{};
            } else if (const CtrItem* item =
                           entryOf ? entryOf(ref.kind == RowRef::Housing, ref.index, control) : nullptr) {
                line.entry = UnitChoice::Entry{item->Artno,     item->Preis,       QString(),
                                               item->Proko_LG1, item->Proko_LG2,   item->Proko_LG3,
                                               item->Proko_LG5, item->Proko_Lager, item->Kennzeichen};
            }
        }
        choice.lines << line;
    }
}

// Gives the stored entry behind a row: the single item of a box, or the item at the current
// position of a list, position 0 being the no-choice entry. The pointer leads into the row's items
// and is valid only until the row is filled again.
const CtrItem* Form_Varianten::positionEntry(bool housing, int16_t index, QWidget* control) const {
    // The VUSK-EN row carries the V462 entry while the option rules chose it.
    if (!housing && index == D::I_CtrVuskEn && i_CtrVuskEnAktiv == D::I_CtrVuskEnV462)
        index = D::I_CtrVuskEnV462;
    const CtrZeile& row = housing ? GehaeuseZeilen[std::size_t(index)] : CtrZeilen[std::size_t(index)];
    if (row.items.isEmpty()) return nullptr;
    if (qobject_cast<QCheckBox*>(control) != nullptr) return &row.items[0];
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int k = combo->currentIndex();
        if (k >= 0 && k < row.items.size()) return &row.items[k];
    }
    return nullptr;
}

void Form_Varianten::showG3Message(int16_t msgId) {
    if (VariantsDialog::AppControler != nullptr)
        VariantsDialog::AppControler->ShowMsgbox(VariantsDialog::AppControler->LoadString(msgId));
}

// Compares names without regard to case, unlike ctl's exact lookup, and returns the first match in
// the order of the children.
QWidget* Form_Varianten::GetCtrWithExpression(const QString& s_CtrName) const {
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName().compare(s_CtrName, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

void Form_Varianten::LetLastValue(int16_t id, int16_t i_Value) {
    // at() throws for an id past the end, and also for a negative one, which becomes a very large
    // number in the cast.
    m_lastValues.at(std::size_t(id)) = QString::number(i_Value);
}

int16_t Form_Varianten::lastValue(int16_t id) const {
    if (id < 0) throw std::out_of_range("lastValue");
    // A slot that holds no number reads as 0.
    return int16_t(m_lastValues.at(std::size_t(id)).toInt());
}

std::optional<QString> Form_Varianten::bruttoPreis(const QString& priceFieldName) const {
    return VariantsDialogFrame::bruttoPreis(qobject_cast<QLineEdit*>(GetCtrWithExpression(priceFieldName)));
}

void Form_Varianten::ventilatorUebertragen() {
    VariantsDialogFrame::ventilatorUebertragen(ctl<QComboBox>("combo_ventilator")->currentText(), D::I_LKS,
                                               D::I_RKL);
}

// Runs when the focus leaves the article or price field of the free line. A number is rewritten
// with two decimals, so 12.5 becomes 12.50, and an empty description then gets the focus.
void Form_Varianten::leaveSonstiges(bool priceField) {
    auto* field = ctl<QLineEdit>(priceField ? "tf_sonstigesPreis" : "tf_sonstiges");
    auto* description = ctl<QLineEdit>("txtSonstiges");
    const frimo::Separators s = seps();
    const QString t = field->text();
    // The middle field is a cost price in the internal role and the article number in the
    // customer role, which stays as typed.
    Cls_Controler* c = VariantsDialog::AppControler;
    const bool zahlFeld = priceField || (c != nullptr && c->Envirement().WertBenutzerArt == D::I_RollIntern);
    const std::optional<double> v = zahlFeld ? frimo::parseLocaleNumber(t, s) : std::nullopt;
    if (v) {
        field->setText(frimo::formatNumber(*v, QStringLiteral("0.00"), s));
    } else if (priceField && !t.trimmed().isEmpty()) {
        // Letters in the price would count nothing in the total without a word to the user.
        if (c != nullptr) c->ShowMsgbox(c->LoadString(I_MsgPreisKeineZahl).replace(QLatin1String("%1"), t));
        // The focus goes back to the price that was refused; returning here keeps the description
        // check below from taking it away again.
        field->setFocus();
        return;
    }
    // A single space typed as the article number lets the user leave the field without a
    // description.
    if (!priceField && t == QLatin1String(" ")) return;
    if (description->text().isEmpty()) description->setFocus();
}

bool Form_Varianten::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched->objectName() == QLatin1String("tf_sonstiges")) leaveSonstiges(false);
        if (watched->objectName() == QLatin1String("tf_sonstigesPreis")) leaveSonstiges(true);
    }
    // The event is passed on in every case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}
