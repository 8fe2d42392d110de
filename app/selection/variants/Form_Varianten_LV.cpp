/*
 * Shows one unit's variants and accessories as a column of rows and turns what the user picks into
 * a data sheet, an offer or a project position. buildWindow creates named controls, and the other
 * methods find them again by name or through the table of a theme's controls. showUnitLv has the
 * model read, and ShowView takes the filled model and puts it on show. From then on a change in a
 * row goes through onSelection or onCheck into the model and the total. The record number and
 * result set of the window's row tie the user's choices to that row, so they can come back when
 * the row is opened again. The document and project buttons run their checks first and only then
 * collect everything with choice.
 */
#include "selection/variants/Form_Varianten_LV.h"

#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/FormStartup.h"
#include "core/MessageBox.h"
#include "core/SelectionWindow.h"
#include "core/TwipsLayout.h"
#include "core/WindowPrint.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/ProjectMoney.h"
#include "selection/BlockHost.h"
#include "selection/variants/ChoicePosition.h"
#include "selection/variants/Cls_DAO_VarZub.h"
#include "selection/variants/Cls_DAO_VarZubLv.h"
#include "selection/variants/Cls_DataCtrCorres.h"
#include "selection/variants/ConnectionSide.h"
#include "selection/variants/Reselection.h"
#include "selection/variants/VariantPrices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <iterator>

namespace {

using D = Cls_Definitions;
using M = Cls_VarZubSetLv;

// Shared by the row prices, the unit price and the total, so that amounts formatted here show the
// same two decimals.
const QString kPreisFormat = QStringLiteral("0.00");

constexpr int16_t I_FrageBeidseitig = 3313;
constexpr int16_t I_MsgVarZubLesen = 3996;
constexpr int16_t I_MsgAnschlussUnbekannt = 3997;
/// Messages of our own: the unit price of a several-circuit condenser is not known; the
/// circuit data of a dry cooler are missing for the stainless-tubing check.
constexpr int16_t I_MsgGeraetePreisUnbekannt = 3871;
constexpr int16_t I_MsgStrangzahlUnbekannt = 3872;
/// The corrosion protection with stainless-steel tubing.
constexpr int16_t kBezIdEdelstahl = 10520;
/// The caption of the rows of control accessories.
// The two control rows: the accessories mounted on or supplied with the unit, and the general
// ones; one caption for both left the user guessing which row is which.
constexpr int16_t kTextUnitControlAccessories = 3890;
constexpr int16_t kTextGeneralControlAccessories = 3891;

/// The rows top to bottom: theme, label (its name and text id; 0: composed), y in twips.
struct RowDef {
    int16_t theme;
    const char* label;
    int16_t textId;
    int y;
};
// Entries must stay sorted by y, because buildWindow takes the height of a caption from the
// distance to the next entry. The two rows with text id 0 get their captions separately in
// setSprachTexte.
const RowDef kRows[] = {
    {M::i_Geraet, "lbl_BruttoGerPreis", 3049, 120},  {M::i_WTauscher, "lbl_waremtauscher", 1640, 600},
    {M::i_KorrSchu, "lbl_korros", 1332, 960},        {M::i_Vent, "lbl_Ventilatoren", 1331, 1440},
    {M::i_VentDraht, "lbl_verdrahtung", 1641, 1800}, {M::i_VentZbh, "lbl_zub_vent", 1349, 2280},
    {M::i_Fuss, "lbl_fuesse", 1642, 2640},           {M::i_FussSchwing, "lbl_verpackung", 1651, 3120},
    {M::i_Gehaeuse, "lbl_Gehaeuse", 1346, 3480},     {M::i_SammMon, "lbl_Sammlermontage", 1643, 3945},
    {M::i_Samm, "lbl_Sammler", 1644, 4320},          {M::i_AnFlansch, "lbl_flansch", 1645, 4800},
    {M::i_Regelung, "lbl_regelung", 1647, 5160},     {M::i_RegDreh, "lbl_RegDreh", 0, 5640},
    {M::i_RegDreh1, "lbl_RegDreh1", 0, 6000},        {M::i_Sonstig, "lbl_sonstiges", 1648, 6480},
};

/// The lines of a position, in their order: the rows' themes (the free other line last).
const int16_t kLineThemes[] = {M::i_WTauscher,   M::i_KorrSchu, M::i_Vent,    M::i_VentDraht, M::i_VentZbh,
                               M::i_Fuss,        M::i_Gehaeuse, M::i_SammMon, M::i_Samm,      M::i_AnFlansch,
                               M::i_FussSchwing, M::i_Regelung, M::i_RegDreh, M::i_RegDreh1,  M::i_Sonstig};

/// What a device type does to its rows: the switch box it hides and whether the receiver
/// mounting can be chosen.
struct TypeRule {
    // Compared with the view id that ShowView receives. A type without an entry keeps the general
    // state of its rows.
    int16_t deviceType;
    // A theme, not a control name; setCtrlsGeraetTyp looks up the check box that belongs to it.
    int16_t hiddenCheck;
    bool sammelgestell;
};
// For I_VFL the flange row loses its check box and the receiver mounting list is enabled; for
// I_RKL the receiver row loses its check box and the mounting list is disabled.
const TypeRule kTypeRules[] = {{D::I_VFL, M::i_AnFlansch, true}, {D::I_RKL, M::i_Samm, false}};

/// Rows whose controls caller mode locks.
const int16_t kCallerLocked[] = {M::i_VentZbh, M::i_Regelung, M::i_RegDreh, M::i_RegDreh1};

// The check boxes start at 2760 and are 255 wide, so they end at 3015; the lists begin just right
// of that.
constexpr int kFirstRowLeft = 3050;

} // namespace

// b_MeShow is set here because ShowView hides the dialog again at its end when the flag is false.
Form_Varianten_LV::Form_Varianten_LV(QWidget* parent) : QDialog(parent) {
    VariantsDialog::b_MeShow = true;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    buildWindow();
}

Form_Varianten_LV::~Form_Varianten_LV() = default;

// Both RegDreh rows carry id 0 in kRows, so they answer with the id of i_Regelung, 1647. A theme
// that has no row gives 0.
int16_t Form_Varianten_LV::themeTextId(int16_t theme) {
    // As Cls_VarZubSetLv::setTheme takes the captions.
    const int16_t labelTheme = theme == M::i_RegDreh || theme == M::i_RegDreh1 ? M::i_Regelung : theme;
    for (const RowDef& row : kRows)
        if (row.theme == labelTheme) return row.textId;
    return 0;
}

// The order matters: merkeAuswahl reads the controls, so it has to run before buildWindow replaces
// them with fresh, empty ones.
void Form_Varianten_LV::unloadDialog() {
    merkeAuswahl();
    hide();
    buildWindow();
}

// Builds the content from nothing each time, both at construction and on unloading. The object
// names given here are the only link between a control and the rest of the class, so renaming one
// means changing its lookups too. Positions and sizes are in twips.
void Form_Varianten_LV::buildWindow() {
    neuerClient(this, m_client);
    const QFont font = m_client->font();
    auto* layout = new frimo::TwipsLayout(m_client, QSize(11340, 8115));
    QFont bold = font;
    bold.setBold(true);

    auto edit = [&](const char* name, int x, int y, int w, int h, bool right, bool enabled) {
        auto* e = new QLineEdit(m_client);
        e->setObjectName(QLatin1String(name));
        if (right) e->setAlignment(Qt::AlignRight);
        e->setEnabled(enabled);
        layout->place(e, x, y, w, h);
        return e;
    };
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const RowDef& row = kRows[i];
        const M::Controls& c = M::controls(row.theme);
        auto* label = new QLabel(m_client);
        label->setObjectName(QLatin1String(row.label));
        label->setFont(bold);
        // A second line where the row leaves room below the caption, down to the next one.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The first caption gets 600 - 120 = 480 twips. The last row has no follower and is given
        // 360. A closer pair of rows would still leave 285.
        const int below = i + 1 < std::size(kRows) ? kRows[i + 1].y : row.y + 360;
        layout->place(label, 120, row.y, 2250, std::max(285, below - row.y));
        auto* picture = new QLabel(m_client);
        picture->setObjectName(QLatin1String(c.picture));
        layout->place(picture, 2400, row.y, 240, 220);
        // The unit itself is not chosen here: its three fields are disabled line edits, and the
        // row gets neither a check box nor a list.
        if (row.theme == M::i_Geraet) {
            edit(c.selector, 2760, row.y, 4095, 285, false, false);
            edit(c.artnr, 6960, row.y, 1695, 285, false, false);
            edit(c.preis, 8880, row.y, 1815, 285, true, false);
            continue;
        }
        auto* box = new QCheckBox(m_client);
        box->setObjectName(QLatin1String(c.check));
        // Boxes start hidden. ShowView reveals those of the themes the model names, and
        // setCtrlsGeraetTyp may hide one again.
        box->setVisible(false);
        layout->place(box, 2760, row.y, 255, 255);
        // The free line is typed instead of picked. Its article and price fields also get the
        // event filter, which lets leaveSonstiges look at them when the focus goes; the
        // description needs no such look.
        if (row.theme == M::i_Sonstig) {
            auto* description = edit("txtSonstiges", kFirstRowLeft, row.y, 3800, 315, false, true);
            auto* art = edit(c.artnr, 6960, row.y, 1695, 315, true, true);
            auto* price = edit(c.preis, 8880, row.y, 1815, 315, true, true);
            connect(description, &QLineEdit::textChanged, this, [this] { onSonstigesChanged(0); });
            connect(art, &QLineEdit::textChanged, this, [this] { onSonstigesChanged(1); });
            connect(price, &QLineEdit::textChanged, this, [this] { onSonstigesChanged(2); });
            art->installEventFilter(this);
            price->installEventFilter(this);
            continue;
        }
        auto* combo = new QComboBox(m_client);
        combo->setObjectName(QLatin1String(c.selector));
        combo->setEditable(false);
        layout->place(combo, kFirstRowLeft, row.y, 3855, 330);
        const int16_t theme = row.theme;
        // This signal also fires when code moves the index, so every setCurrentIndex that really
        // changes the entry updates article number, price and total through onSelection.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, theme] { onSelection(theme); });
        // clicked comes from the user or from click(), but not from setChecked. Code that calls
        // setChecked therefore has to bring the list into line itself.
        connect(box, &QCheckBox::clicked, this, [this, theme] { onCheck(theme); });
        edit(c.artnr, 6960, row.y, 1695, 315, false, false);
        edit(c.preis, 8880, row.y, 1815, 315, true, false);
    }
    auto* line = new QFrame(m_client);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    layout->place(line, 120, 6960, 10800, 15);
    auto* totalLabel = new QLabel(m_client);
    totalLabel->setObjectName(QStringLiteral("lbl_GesamtPreis"));
    QFont totalLabelFont = font;
    totalLabelFont.setPointSizeF(9.75);
    totalLabelFont.setBold(true);
    totalLabel->setFont(totalLabelFont);
    layout->place(totalLabel, 2760, 7080, 3015, 330);
    auto* total = edit("tf_GesamtPreis", 8880, 7080, 1815, 330, true, false);
    QFont totalFont = font;
    totalFont.setPointSizeF(9);
    totalFont.setBold(true);
    total->setFont(totalFont);

    auto button = [&](const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(m_client);
        b->setObjectName(QLatin1String(name));
        layout->place(b, x, y, w, h);
        return b;
    };
    connect(button("btn_abbrechen", 0, 7560, 1095, 495), &QPushButton::clicked, this,
            [this] { unloadDialog(); });
    connect(button("btn_Angebots_Datenblatt", 1200, 7560, 1800, 495), &QPushButton::clicked, this,
            [this] { btn_Angebots_Datenblatt_Click(); });
    connect(button("btn_Geraete_Datenblatt", 3030, 7560, 1800, 495), &QPushButton::clicked, this,
            [this] { btn_Geraete_Datenblatt_Click(); });
    connect(button("Btn_Project", 4890, 7560, 1800, 495), &QPushButton::clicked, this,
            [this] { btn_Project_Click(); });
    // The air-cooler dialog's "el. +/-" has no meaning here.
    button("btn_changeElAbtau", 10800, 120, 495, 495)->setVisible(false);
    auto* printer = button("btn_Printer", 10860, 780, 375, 375);
    printer->setIcon(FormStartup::imlToolbarIcons(QStringLiteral("Print")));
    connect(printer, &QPushButton::clicked, this,
            [this] { frimo::printWindowImage(*this, VariantsDialog::AppControler); });

    const QSize size = layout->designSize();
    m_client->resize(size);
    setFixedSize(size);
    // Placement runs once the client has its final size and every control has been registered with
    // the layout.
    layout->relayout();
    loadStep();
}

// Captions need the controller's texts. Without a controller the window stays uncaptioned until
// ShowView calls setSprachTexte.
void Form_Varianten_LV::loadStep() {
    setWindowIcon(FormStartup::programIcon());
    b_NeueWerteDanach = false;
    if (VariantsDialog::AppControler != nullptr) setSprachTexte();
}

void Form_Varianten_LV::setSprachTexte() {
    QList<QLabel*> captions;
    for (const RowDef& row : kRows)
        if (row.textId != 0)
            if (auto* label = ctl<QLabel>(row.label)) {
                label->setText(text(row.textId));
                captions << label;
            }
    // These two were skipped in the loop because of their text id 0; they join the list afterwards
    // so that the common type size takes them into account too.
    ctl<QLabel>("lbl_RegDreh")->setText(text(kTextUnitControlAccessories));
    ctl<QLabel>("lbl_RegDreh1")->setText(text(kTextGeneralControlAccessories));
    for (const char* name : {"lbl_RegDreh", "lbl_RegDreh1"})
        captions << ctl<QLabel>(name);
    // The column of group captions reads in one type size.
    frimo::fitCaptionsInOneSize(captions);
    const std::pair<const char*, int16_t> buttons[] = {{"btn_abbrechen", 1362},
                                                       {"btn_Angebots_Datenblatt", 1043},
                                                       {"btn_Geraete_Datenblatt", 1042},
                                                       {"Btn_Project", 1041}};
    // Two lines where a language's caption is longer than the button is wide.
    for (const auto& [name, id] : buttons) {
        ctl<QPushButton>(name)->setText(text(id));
        frimo::fitButtonText(*ctl<QPushButton>(name));
    }
    const QString currency = VariantsDialog::AppControler != nullptr
                                 ? VariantsDialog::AppControler->Envirement().Waehrung()
                                 : QString();
    ctl<QLabel>("lbl_GesamtPreis")->setText(text(3050) + ' ' + currency);
    setWindowTitle(text(3072));
}

// Compares names without regard to case and returns the first match among all descendants. An
// empty or unknown name gives null.
QWidget* Form_Varianten_LV::GetCtrWithExpression(const QString& s_CtrName) const {
    if (s_CtrName.isEmpty()) return nullptr;
    for (QWidget* w : m_client->findChildren<QWidget*>())
        if (w->objectName().compare(s_CtrName, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// Picks the fields by the first two letters of their names in upper case: tf_hzPreis falls under
// TF, Combo_hz under CO and check_Sonstig under CH. Labels and buttons match none of these and
// keep their texts.
void Form_Varianten_LV::leereDialog() {
    for (QWidget* w : m_client->findChildren<QWidget*>()) {
        const QString kind = w->objectName().left(2).toUpper();
        // Without the block, each emptied list or field would run onSelection or
        // onSonstigesChanged and write into the model while the dialog is only half cleared.
        const QSignalBlocker block(w);
        if (kind == QLatin1String("TF")) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        } else if (kind == QLatin1String("CO")) {
            if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
        } else if (kind == QLatin1String("CH")) {
            if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(false);
        }
    }
    // The description is no "TF" field; left over from the last unit it would make the free
    // line look half filled and silently stop every button.
    const QSignalBlocker block(ctl<QLineEdit>("txtSonstiges"));
    ctl<QLineEdit>("txtSonstiges")->clear();
}

// Returns true once the data have been read. m_model is not set here on success; it arrives
// through ShowView. On failure the dialog is emptied and hidden, the model dropped and the message
// shown after that.
bool Form_Varianten_LV::showUnitLv(const UnitRequestLv& r) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return false;
    // Has to come before the new unit is read, since it takes the old row's choices from the
    // controls and from m_model.
    merkeAuswahl();
    auto model = std::make_shared<Cls_VarZubSetLv>();
    model->Initialise(c, r.GeraeteId);
    model->bindView(this);
    Cls_DAO_VarZubLv dao;
    dao.Separators = seps();
    // The number of circuits is passed on for I_VFL only; for other types the reader keeps its own
    // default.
    if (r.GeraeteId == D::I_VFL) dao.Kreislaeufe = c->UserData().KreislaufAnz;
    QString failure;
    try {
        dao.GetVarZubLv(*model, c->getViewAdapt(r.GeraeteId), r.d_PreisFaktorAll, r.langId, r.gtyp,
                        r.gBetrArt, r.VarBetrArt, r.GeraeteId);
        return true;
    } catch (const VarZubError& error) {
        // This kind of error brings its own text id and a detail for the placeholder. Other
        // exceptions get the general reading message with their technical text on a second line.
        failure = c->LoadString(error.textId()).replace(QLatin1String("%1"), error.detail());
    } catch (const std::exception& error) {
        failure = c->LoadString(I_MsgVarZubLesen) + QLatin1Char('\n') + QString::fromUtf8(error.what());
    }
    // Nothing of a half-read unit stays on show or reaches a document.
    leereDialog();
    // With no model, the document and project buttons return at once and merkeAuswahl has nothing
    // to store.
    m_model.reset();
    hide();
    meldeFehler(failure);
    return false;
}

// Puts a filled model on show. The steps build on each other: first fields and prices, then the
// general state of the rows, then the exceptions of the device type, then the choices kept for
// this row, and last the locks of caller mode.
void Form_Varianten_LV::ShowView(int16_t ViewActId, const std::shared_ptr<Cls_VarZubSetLv>& VZubSetLv) {
    m_viewId = ViewActId;
    m_model = VZubSetLv;
    Cls_Controler* c = VariantsDialog::AppControler;
    setDataCtrCorres();
    const frimo::Separators s = seps();
    auto* preis = ctl<QLineEdit>("tf_GeraetPreis");
    // With two circuits the designation gets "(2)" appended, and the price in the field has to be
    // replaced, as it stands for one circuit only.
    if (c != nullptr && m_viewId == D::I_VFL && c->UserData().KreislaufAnz > 1) {
        auto* art = ctl<QLineEdit>("tf_geraetV");
        art->setText(art->text() + '(' + QString::number(c->UserData().KreislaufAnz) + ')');
        // The catalogue price is one circuit's: the rated row's price less the fan's is the unit's.
        SelectionWindow* window = c->getView(D::I_VFL);
        const QVariant rowPrice =
            window != nullptr ? window->currentRowValue(QStringLiteral("preis")) : QVariant();
        bool ok = false;
        const double p = rowPrice.toDouble(&ok);
        // A fan price that is empty or unreadable counts as 0, so the whole row price is then
        // taken as the unit's.
        const double fan = frimo::parseLocaleNumber(ctl<QLineEdit>("tf_hzPreis")->text(), s).value_or(0);
        // A row price of 5000 with a fan price of 800 shows 4200.00. If the cell is null or no
        // number, the field is emptied, and pruefeGeraetePreis later refuses the document or
        // position.
        if (ok && !rowPrice.isNull())
            preis->setText(frimo::formatNumber(p - fan, kPreisFormat, s));
        else
            preis->clear(); // unknown: no number is better than a wrong one
    }
    if (c != nullptr) {
        const int16_t role = c->Envirement().WertBenutzerArt;
        if (role == D::I_RollKunde || role == D::I_RollIntern)
            ctl<QLineEdit>("tf_sonstiges")->setEnabled(true);
    }
    // Brings a readable price to two decimals; text that cannot be read as a number stays as it
    // is.
    if (const std::optional<double> v = frimo::parseLocaleNumber(preis->text(), s))
        preis->setText(frimo::formatNumber(*v, kPreisFormat, s));
    setGesamtPreis();
    // Must run before regelungPruefen, which replaces the entry for the controller row with the
    // first one that fits the fans.
    initRestoreIndex();
    setSprachTexte();
    m_model->setTheme();
    setCheckBVisible(true, m_model->coll_iGeraetAbhNot);
    setComboBEnabled(false, m_model->coll_iGeraetAbhNot);
    // Comes after the general switching of boxes and lists, because it overrides both for single
    // rows of this device type.
    setCtrlsGeraetTyp(m_viewId);
    // Needed before the restore: it decides whether the controller's check box is enabled, and the
    // restore clicks only an enabled box.
    regelungPruefen();
    // The fan the window's search rated the row with, unless the user's own choices for this
    // row come back: they are what the row was rated with last.
    m_bewertetMitVent = gewaehlterVentilator();
    SelectionWindow* window = fenster();
    // Held weakly, as the later lock() shows: once the window has dropped its rows, the choices
    // can no longer be filed under them.
    m_zeileSet = window != nullptr ? window->getData() : nullptr;
    m_zeileRecord = window != nullptr && window->getData() ? window->currentRecord() : -1;
    // Arms merkeAuswahl. Without a current record there is no row to store choices for.
    m_gefuellt = m_zeileRecord >= 0;
    if (m_gefuellt) {
        const std::shared_ptr<Cls_ResultSet> rows = m_zeileSet.lock();
        // Kept choices are filed by record number, which means something only within one result
        // set of one view. After a new search, record 3 may be another unit, so all of them are
        // dropped.
        if (m_auswahlView != m_viewId || m_auswahlSet.lock() != rows) {
            m_auswahl.clear();
            m_auswahlSet = rows;
            m_auswahlView = m_viewId;
        }
        const auto kept = m_auswahl.find(m_zeileRecord);
        // The unit's designation is compared as well as the record number, so choices never go to
        // a row that now holds a different unit.
        if (kept != m_auswahl.end() && kept->second.unit == m_model->getValueBez(M::i_Geraet, 1)) {
            stelleAuswahlWiederHer(kept->second);
            m_bewertetMitVent = kept->second.bewertetMitVent;
        }
    }
    // Runs again for the fan and controller that stand after the restore.
    regelungPruefen();
    // The locks come last, because the steps before may enable these controls and the restore
    // passes over disabled ones.
    if (c != nullptr && c->IsTaviAufrufer) {
        for (const int16_t t : kCallerLocked) {
            m_model->checkB(t)->setEnabled(false);
            m_model->comboB(t)->setEnabled(false);
            m_model->tfArtnr(t)->setEnabled(false);
            m_model->tfPreis(t)->setEnabled(false);
        }
        for (const char* name : {"check_Sonstig", "txtSonstiges", "tf_sonstiges", "tf_sonstigespreis"})
            GetCtrWithExpression(QLatin1String(name))->setEnabled(false);
    }
    show();
    move(0, 0);
    // The dialog is filled completely even when it is not to be seen, so its values can be used
    // while it stays hidden.
    if (!VariantsDialog::b_MeShow) hide();
}

// Gives the designation id of the entry picked in the fan list, not its position. Without a model,
// or where the position has no value, it answers 1, the unit's own fan.
int16_t Form_Varianten_LV::gewaehlterVentilator() const {
    if (!m_model) return 1;
    try {
        return m_model->getValueBezId(M::i_Vent, int16_t(ctl<QComboBox>("Combo_hz")->currentIndex()));
    } catch (const std::out_of_range&) {
        return 1;
    }
}

// Files the current choices under the record number of the row the dialog was filled for.
// unloadDialog and showUnitLv call it before the controls change their content.
void Form_Varianten_LV::merkeAuswahl() {
    if (!m_gefuellt) return;
    // Cleared first, so one filling is stored at most once; a second call before the next ShowView
    // does nothing.
    m_gefuellt = false;
    const std::shared_ptr<Cls_ResultSet> rows = m_zeileSet.lock();
    // If the window's rows are gone or are no longer the set the choices belong to, the record
    // number has lost its meaning and nothing is stored.
    if (!m_model || !rows || rows != m_auswahlSet.lock()) return;
    Auswahlstand stand;
    stand.unit = m_model->getValueBez(M::i_Geraet, 1);
    stand.bewertetMitVent = m_bewertetMitVent;
    stand.ventilator = gewaehlterVentilator();
    // -1 stands for a row without a visible check box, so that the restore can tell it from a box
    // that was off (0) or on (1).
    stand.check.fill(-1);
    for (int16_t t = M::i_WTauscher; t <= M::i_KorrSchu; ++t) {
        if (QComboBox* combo = ctl<QComboBox>(M::controls(t).selector))
            stand.entry[std::size_t(t)] = combo->currentText();
        QCheckBox* box = ctl<QCheckBox>(M::controls(t).check);
        // isVisibleTo asks whether the box would show if the dialog did. isVisible would answer
        // false for every box while the dialog is hidden, and all states would be lost.
        if (box != nullptr && box->isVisibleTo(this)) stand.check[std::size_t(t)] = box->isChecked() ? 1 : 0;
    }
    const char* const other[] = {"txtSonstiges", "tf_sonstiges", "tf_sonstigespreis"};
    for (std::size_t k = 0; k < 3; ++k)
        stand.sonstiges[k] = ctl<QLineEdit>(other[k])->text();
    m_auswahl[m_zeileRecord] = stand;
}

// Replays the kept choices through the ordinary signals. In each row the check box goes first,
// because switching it on enables the list and sets its default entry, which the kept entry then
// replaces.
void Form_Varianten_LV::stelleAuswahlWiederHer(const Auswahlstand& stand) {
    for (int16_t t = M::i_WTauscher; t <= M::i_KorrSchu; ++t) {
        QComboBox* combo = ctl<QComboBox>(M::controls(t).selector);
        QCheckBox* box = ctl<QCheckBox>(M::controls(t).check);
        // A row switched on or off as the user's click did it, then its entry.
        const int check = stand.check[std::size_t(t)];
        if (box != nullptr && box->isVisibleTo(this) && box->isEnabled() && check >= 0 &&
            box->isChecked() != (check == 1))
            box->click();
        // A list that is still disabled belongs to a row that is off or locked, and it keeps its
        // entry.
        if (combo == nullptr || !combo->isEnabled()) continue;
        int k = -1;
        // The fan is found again by its id, as gewaehlterVentilator stored it, and the first
        // position with that id wins. The other rows are matched by the full text of the entry.
        if (t == M::i_Vent) {
            for (int j = 0; j < combo->count() && k < 0; ++j) {
                try {
                    // A position without an id raises out_of_range; it is passed over and the
                    // search goes on.
                    if (m_model->getValueBezId(M::i_Vent, int16_t(j)) == stand.ventilator) k = j;
                } catch (const std::out_of_range&) {
                }
            }
        } else {
            k = combo->findText(stand.entry[std::size_t(t)], Qt::MatchFixedString | Qt::MatchCaseSensitive);
        }
        // An entry that is no longer in the list gives -1 and leaves the row as it stands.
        // Otherwise the change of index makes onSelection fetch article number and price anew
        // instead of restoring old figures.
        if (k >= 0) combo->setCurrentIndex(k);
    }
    const char* const other[] = {"txtSonstiges", "tf_sonstiges", "tf_sonstigespreis"};
    // Setting a text raises textChanged, so onSonstigesChanged writes the free line back into the
    // model as if it had been typed.
    for (std::size_t k = 0; k < 3; ++k)
        if (QLineEdit* field = ctl<QLineEdit>(other[k]); field->isEnabled())
            field->setText(stand.sonstiges[k]);
}

void Form_Varianten_LV::setDataCtrCorres() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    Cls_DataCtrCorres().setColl_VarLV_AlvSrk(c->getView(m_viewId), m_client, c);
}

// Here value is both the position in the list and the number of the value in the model. The
// model's selection is set last, so a lookup that throws leaves the earlier selection in place.
void Form_Varianten_LV::setThemeValue(int16_t theme, int16_t value) {
    m_model->tfArtnr(theme)->setText(m_model->getValueArtnr(theme, value));
    const QString p = m_model->getValuePreis(theme, value);
    const frimo::Separators s = seps();
    const std::optional<double> v = frimo::parseLocaleNumber(p, s);
    // A readable price gets two decimals; any other text is shown unchanged rather than replaced
    // by a number.
    m_model->tfPreis(theme)->setText(v ? frimo::formatNumber(*v, kPreisFormat, s) : p);
    m_model->setSelectedValueId(theme, value);
}

void Form_Varianten_LV::onSelection(int16_t theme) {
    // A position without a value (or no model yet) changes nothing; the total still follows.
    try {
        if (m_model) {
            // -1 means an empty list, for instance after clearing; the row then stays as it is.
            const int k = m_model->comboB(theme) != nullptr ? m_model->comboB(theme)->currentIndex() : -1;
            if (k >= 0) setThemeValue(theme, int16_t(k));
        }
    } catch (const std::exception&) {
    }
    // Other fans may want another speed controller, or none.
    if (theme == M::i_Vent) regelungPruefen();
    // Stands last because regelungPruefen may have switched the controller row, and its price with
    // it.
    setGesamtPreis();
}

// Disables the controllers in the list that do not suit the motors of the chosen fan, and moves a
// choice that no longer fits to the first that does. If the motors are not known, every controller
// counts as fitting. Radial units are left alone; onCheck handles their lists separately.
void Form_Varianten_LV::regelungPruefen() {
    QComboBox* combo = ctl<QComboBox>(M::controls(M::i_Regelung).selector);
    QCheckBox* box = ctl<QCheckBox>(M::controls(M::i_Regelung).check);
    if (!m_model || combo == nullptr || box == nullptr || isRadial()) return;
    const std::optional<Cls_BusinessRules::Motoren> motoren = m_model->getMotoren(gewaehlterVentilator());
    auto* items = qobject_cast<QStandardItemModel*>(combo->model());
    int erster = 0;
    // Position 0 is the entry for no choice, and it suits any fan, so a row without a controller
    // is never switched to one here.
    bool gewaehltPasst = combo->currentIndex() <= 0;
    // Both limits are needed: the model's values run from 1 up to and including valueCount, while
    // the list may hold fewer entries.
    for (int16_t v = 1; v <= m_model->valueCount(M::i_Regelung) && v < combo->count(); ++v) {
        bool passt = true;
        if (motoren) {
            try {
                Cls_BusinessRules::Drehzahlregler regler;
                regler.versorgung = Cls_BusinessRules::reglerVersorgung(
                    m_model->getValueValHlpMax(M::i_Regelung, v, M::i_fldVoltage));
                regler.strom = m_model->getValueValHlpMax(M::i_Regelung, v, M::i_fldAmperage);
                passt = Cls_BusinessRules::reglerPasst(regler, *motoren);
            } catch (const std::out_of_range&) {
                // A controller without supply or current cannot be shown to fit.
                passt = false;
            }
        }
        if (QStandardItem* item = items != nullptr ? items->item(v) : nullptr) item->setEnabled(passt);
        // Remembers the first fit only. If values 2 and 3 of three fit, erster is 2: a chosen 1
        // moves to 2, while a chosen 3 or no choice stays.
        if (passt && erster == 0) erster = v;
        if (v == combo->currentIndex()) gewaehltPasst = passt;
    }
    // onCheck jumps to this position when the user ticks the row, so ticking lands on a controller
    // that fits.
    i_RestoreIndex[std::size_t(M::i_Regelung)] = int16_t(erster);
    Cls_Controler* c = VariantsDialog::AppControler;
    const bool gesperrt = c != nullptr && c->IsTaviAufrufer;
    if (erster == 0) {
        // No controller for these fans: the row is off and cannot be switched on.
        if (box->isChecked()) box->setChecked(false);
        // setChecked does not raise clicked, so onCheck does not run; the list is disabled and put
        // back to its first entry by hand.
        setComboBEnabled(false, {M::i_Regelung});
        combo->setCurrentIndex(0);
        box->setEnabled(false);
        return;
    }
    // Caller mode has locked this box, and a change of fan must not unlock it.
    if (!gesperrt) box->setEnabled(true);
    if (!gewaehltPasst) combo->setCurrentIndex(erster);
}

// Adds up the prices as they stand in the fields, from the unit to the free line. Empty or
// unreadable fields count 0: 4200.00, 150.00 and an empty one make 4350.00.
void Form_Varianten_LV::setGesamtPreis() {
    const frimo::Separators s = seps();
    double sum = 0;
    for (int16_t t = M::i_Geraet; t <= M::i_Sonstig; ++t)
        if (auto* field = ctl<QLineEdit>(M::controls(t).preis))
            sum += frimo::parseLocaleNumber(field->text(), s).value_or(0);
    ctl<QLineEdit>("tf_GesamtPreis")->setText(frimo::formatNumber(sum, kPreisFormat, s));
}

// Sets the position a list jumps to when its check box is ticked: 1, the first real value, for
// these four themes, and 0 for the rest. regelungPruefen refines the controller's entry
// afterwards.
void Form_Varianten_LV::initRestoreIndex() {
    i_RestoreIndex.fill(0);
    for (const int16_t t : {M::i_Samm, M::i_AnFlansch, M::i_Regelung, M::i_RegDreh1})
        i_RestoreIndex[std::size_t(t)] = 1;
}

// Themes whose row has no such control are skipped, so callers may pass any list of themes.
void Form_Varianten_LV::setCheckBVisible(bool visible, const QVector<int16_t>& themes) {
    for (const int16_t t : themes)
        if (QCheckBox* box = ctl<QCheckBox>(M::controls(t).check)) box->setVisible(visible);
}

void Form_Varianten_LV::setComboBEnabled(bool enabled, const QVector<int16_t>& themes) {
    for (const int16_t t : themes)
        if (QComboBox* combo = ctl<QComboBox>(M::controls(t).selector)) combo->setEnabled(enabled);
}

void Form_Varianten_LV::setCtrlsGeraetTyp(int16_t deviceType) {
    for (const TypeRule& rule : kTypeRules) {
        if (rule.deviceType != deviceType) continue;
        setCheckBVisible(false, {rule.hiddenCheck});
        setComboBEnabled(rule.sammelgestell, {M::i_SammMon});
    }
}

// Goes by the first two letters of the unit field, in either case, so it can only answer correctly
// once that field has been filled.
bool Form_Varianten_LV::isRadial() const {
    const QString code = ctl<QLineEdit>("tf_geraet")->text().left(2).toUpper();
    return code == QLatin1String("CJ") || code == QLatin1String("GJ");
}

// Acts on the two control rows alone. Entries go from the end, so that the one left is the first,
// the entry for no choice.
void Form_Varianten_LV::reduceComboRadial(int16_t theme) {
    if (theme != M::i_Regelung && theme != M::i_RegDreh1) return;
    QComboBox* combo = ctl<QComboBox>(M::controls(theme).selector);
    while (combo->count() > 1)
        combo->removeItem(combo->count() - 1);
}

// Switches a row on or off after its check box was clicked. For other than radial control rows the
// list's enabled state decides, not the box, so box and list must be kept in step wherever either
// is set by code.
void Form_Varianten_LV::onCheck(int16_t theme) {
    QComboBox* combo = ctl<QComboBox>(M::controls(theme).selector);
    QCheckBox* box = ctl<QCheckBox>(M::controls(theme).check);
    if (combo == nullptr || box == nullptr) return;
    if ((theme == M::i_Regelung || theme == M::i_RegDreh1) && isRadial()) {
        // Radial units get the list cut to its first entry before it is enabled, so ticking the
        // box offers no controller to pick.
        reduceComboRadial(theme);
        combo->setEnabled(box->isChecked());
        return;
    }
    if (combo->isEnabled()) {
        setComboBEnabled(false, {theme});
        combo->setCurrentIndex(0);
    } else {
        setComboBEnabled(true, {theme});
        // A list with only its no-choice entry has no first value to switch to: it stays there.
        const int restore = i_RestoreIndex[std::size_t(theme)];
        // With a restore position of 1, a list of four entries goes to 1 and a list of one entry
        // stays at 0.
        combo->setCurrentIndex(restore < combo->count() ? restore : 0);
    }
}

// Answers 1 as soon as one of the three fields holds more than blanks, otherwise -1. The 1 is only
// a mark for chosen: the typed texts lie under value 0, and addChoice translates between the two.
int16_t Form_Varianten_LV::getSonstigSelected() const {
    int n = 0;
    for (const char* name : {"txtSonstiges", "tf_sonstiges", "tf_sonstigespreis"})
        if (!ctl<QLineEdit>(name)->text().trimmed().isEmpty()) ++n;
    return n > 0 ? 1 : -1;
}

// Copies the changed field into the model; which is 0 for the description, 1 for the article
// number and 2 for the price. The busy flag keeps a change raised during the update from entering
// a second time.
void Form_Varianten_LV::onSonstigesChanged(int which) {
    if (!m_model || m_sonstigesBusy) return;
    m_sonstigesBusy = true;
    // Worked out on every change, since clearing the last filled field turns the line back to not
    // chosen.
    m_model->setSelectedValueId(M::i_Sonstig, getSonstigSelected());
    if (which == 0) {
        m_model->setValueBez(M::i_Sonstig, 0, ctl<QLineEdit>("txtSonstiges")->text());
    } else if (which == 1) {
        m_model->setValueArtnr(M::i_Sonstig, 0, ctl<QLineEdit>("tf_sonstiges")->text());
    } else {
        const QString t = ctl<QLineEdit>("tf_sonstigespreis")->text();
        m_model->setValuePreis(M::i_Sonstig, 0, t);
        // The total reads the price as the documents do: a text that is no number counts
        // nothing (and is refused on leaving the field), never the number it held before.
        setGesamtPreis();
    }
    m_sonstigesBusy = false;
}

void Form_Varianten_LV::leaveSonstiges(QLineEdit* field) {
    const frimo::Separators s = seps();
    // The middle field holds an article number: it stays as typed (leading zeros and all).
    if (field->objectName().compare(QLatin1String(M::controls(M::i_Sonstig).preis), Qt::CaseInsensitive) ==
        0) {
        // Only the price is read as a number and rewritten: with a decimal comma, 12,5 becomes
        // 12,50. An empty price passes without a message.
        const QString t = field->text();
        if (const std::optional<double> v = frimo::parseLocaleNumber(t, s)) {
            field->setText(frimo::formatNumber(*v, kPreisFormat, s));
        } else if (!t.trimmed().isEmpty()) {
            // A price the total and the documents cannot read is refused here already, as the
            // documents refuse it: by the program's one number reader.
            if (Cls_Controler* c = VariantsDialog::AppControler)
                c->ShowMsgbox(c->LoadString(I_MsgPreisKeineZahl).replace(QLatin1String("%1"), t));
            // The focus goes back to the refused price, and the return keeps the description from
            // taking it away again.
            field->setFocus();
            return;
        }
    }
    if (field->text() == QLatin1String(" ")) return;
    auto* description = ctl<QLineEdit>("txtSonstiges");
    // Leads the user on to the description while it is still empty, because a free line needs more
    // than its article number or price.
    if (description->text().isEmpty() && description->isEnabled()) description->setFocus();
}

// Only looks on: the event is passed to the base class afterwards, so the field still handles its
// loss of focus as usual.
bool Form_Varianten_LV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        if (auto* field = qobject_cast<QLineEdit*>(watched)) leaveSonstiges(field);
    return QDialog::eventFilter(watched, event);
}

bool Form_Varianten_LV::isZubehorImLager(QString& sArtikelnr, const QString& sKZeichen) const {
    return reselection::isZubehorImLager(sArtikelnr, sKZeichen);
}

// Re-selection ------------------------------------------------------------------------------------

void Form_Varianten_LV::pruefeNeuauswahl(int16_t i_VentAlt) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !m_model) return;
    Cls_UserDataFilter& filter = c->UserData();
    // May raise b_Abbruch, which is why the flag is looked at before the filter is touched.
    pruefeHinweise();
    // A cancelled question ends the action before anything is written or searched.
    if (b_Abbruch) return;
    const int16_t now = gewaehlterVentilator();
    // Kept so that a cancelled re-rating can put the filter back to the fan it had before.
    const QString ventilator = filter.Ventilator;
    // Has to be written before NeuauswahlStarten so that the new search finds the chosen fan in
    // the filter. It also stays written when no new rating is needed.
    filter.Ventilator = QString::number(now);
    // A new rating is started only if the fan differs from i_VentAlt and the rules call that
    // difference relevant.
    if (now == i_VentAlt || !reselection::istLvVentilatorRelevant(i_VentAlt, now)) return;
    NeuauswahlStarten();
    if (b_Abbruch) {
        filter.Ventilator = ventilator;
        return;
    }
    // The row now stands rated with the dialog's fan.
    m_bewertetMitVent = now;
}

void Form_Varianten_LV::pruefeHinweise() {
    if (m_viewId != D::I_RKL) return;
    SelectionWindow* window = fenster();
    if (window == nullptr || window->currentRecord() < 0 || !window->getData()) return;
    // The cursor is moved on a clone, so that looking up the connection side does not shift the
    // window's own set.
    RecordSet row = window->getData()->Items().clone();
    row.moveToRowIndex(window->currentRecord());
    // An unknown side only brings a message and the action goes on. A connection on both sides
    // puts a question, and pruefeNeuauswahl checks b_Abbruch after it.
    const std::optional<int16_t> side = getAnschlussSeite(row);
    if (!side) {
        if (Cls_Controler* c = VariantsDialog::AppControler)
            c->ShowMsgbox(c->LoadString(I_MsgAnschlussUnbekannt)
                              .replace(QLatin1String("%1"), m_model->getValueBez(0, 1)),
                          frimo::kStyleExclamation);
    } else if (*side == I_TxtBeidseitig) {
        frageStellen(I_FrageBeidseitig);
    }
}

void Form_Varianten_LV::NeuauswahlStarten() {
    if (m_viewId != D::I_VFL && m_viewId != D::I_RKL) return;
    zeileNeuBewertenLassen(m_model->getValueBez(M::i_Geraet, 1), true);
}

// Documents and project hand-over -------------------------------------------------------------------

UnitChoice Form_Varianten_LV::choice() const {
    // The window's row gives the base and the dialog's choices are laid over it, so it has to be
    // read after any re-rating.
    UnitChoice choice = windowRowChoice();
    addChoice(choice);
    return choice;
}

// Fills in fan, protection, one line per theme and the two prices. Without a model the choice is
// left as the window's row gave it.
void Form_Varianten_LV::addChoice(UnitChoice& choice) const {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (!m_model) return;
    // The fan and corrosion protection; 1 is the unit's own. The dry cooler names them by the
    // lists' texts as its column model knows them, the condenser by the dialog's entries.
    if (m_viewId == D::I_RKL) {
        if (ColumnModel* adapter = c != nullptr ? c->getViewAdapt(D::I_RKL) : nullptr) {
            const auto chosenId = [&](const char* name) -> int16_t {
                auto* combo = ctl<QComboBox>(name);
                if (combo == nullptr || combo->currentText().isEmpty()) return 1;
                // A text the column model does not know gives no positive id and falls back to 1,
                // as an empty list does.
                const int16_t id = adapter->GetBezId(combo->currentText());
                return id > 0 ? id : int16_t(1);
            };
            choice.protection = chosenId("Combo_korros");
            choice.fan = chosenId("Combo_hz");
        }
    } else {
        choice.fan = m_model->getValueBezId(M::i_Vent, m_model->getSelectedValueId(M::i_Vent));
        choice.protection = m_model->getValueBezId(M::i_KorrSchu, m_model->getSelectedValueId(M::i_KorrSchu));
    }
    // Every theme, chosen or not (a document names some themes whether chosen or not); the free
    // other line takes its own text (value 0).
    choice.lines.clear();
    for (int16_t t = M::i_WTauscher; t <= M::i_Sonstig; ++t) {
        UnitChoice::Line line;
        line.theme = t;
        line.textId = themeTextId(t);
        line.caption = m_model->getThemeItem(t);
        line.keySuffix = QStringLiteral(":");
        const int16_t v = m_model->getSelectedValueId(t);
        // Stays unset for a theme that is not chosen. A selection of 3 becomes value 3, 0 or -1
        // becomes none, and the free line's mark 1 becomes value 0, where its texts are stored.
        std::optional<int16_t> value;
        if (t == M::i_Sonstig && v == 1)
            value = int16_t(0);
        else if (v > 0)
            value = v;
        if (value) {
            line.chosen = true;
            line.own = *value == 0;
            line.text = m_model->getValueBez(t, *value);
            line.article = m_model->getValueArtnr(t, *value);
            line.price = m_model->getValuePreis(t, *value);
        }
        // Comes after the chosen texts are set, because it may replace them with what the row
        // shows at this moment.
        addHandOverEntry(line);
        choice.lines << line;
    }
    // Both prices are handed on as the texts on show, so a document gives the same figures as the
    // dialog.
    if (auto* total = ctl<QLineEdit>("tf_GesamtPreis")) choice.total = total->text();
    if (auto* price = ctl<QLineEdit>("tf_GeraetPreis")) choice.unitPrice = price->text();
}

// Adds what a project position needs from the row: its rank and, if the article field is filled,
// an entry with price and stock data. A row without an article number keeps its rank but gets no
// entry.
void Form_Varianten_LV::addHandOverEntry(UnitChoice::Line& line) const {
    const int16_t t = line.theme;
    const auto* ranked = std::find(std::begin(kLineThemes), std::end(kLineThemes), t);
    if (ranked == std::end(kLineThemes)) return;
    // The rank is the place in kLineThemes: 0 for i_WTauscher, 10 for i_FussSchwing, 14 for
    // i_Sonstig. It sets the order in a position, which is not the order on the screen.
    line.handOverRank = int16_t(ranked - std::begin(kLineThemes));
    // A position takes a row whose article box shows an article number: the free line as typed,
    // any other with the list's entry.
    QLineEdit* art = ctl<QLineEdit>(M::controls(t).artnr);
    if (art == nullptr || art->text().isEmpty()) return;
    if (t == M::i_Sonstig) {
        line.own = true;
        line.text = ctl<QLineEdit>("txtSonstiges")->text();
        line.article = art->text();
        line.price = ctl<QLineEdit>("tf_sonstigespreis")->text();
        // An empty entry marks the row as taken; the typed article number, text and price are in
        // the line itself.
        line.entry = UnitChoice::Entry{};
        return;
    }
    QComboBox* combo = ctl<QComboBox>(M::controls(t).selector);
    const int16_t k = int16_t(combo != nullptr ? combo->currentIndex() : -1);
    // A position equal to valueCount is still valid, since value 0 is the entry for no choice and
    // the real values start at 1.
    if (k < 0 || k > m_model->valueCount(t)) return;
    const QString priceText = m_model->getValuePreis(t, k);
    line.text = combo->currentText();
    line.entry = UnitChoice::Entry{m_model->getValueArtnr(t, k),
                                   frimo::parseLocaleNumber(priceText, seps()),
                                   priceText,
                                   m_model->getValueProko_LG1(t, k),
                                   m_model->getValueProko_LG2(t, k),
                                   m_model->getValueProko_LG3(t, k),
                                   m_model->getValueProko_LG5(t, k),
                                   m_model->getValueProko_Lager(t, k),
                                   m_model->getValueKZeichen(t, k)};
}

// Answers 2 to go on, 1 to stop with the dialog left open and 0 to stop and unload it. Callers
// must tell all three apart. Other device types and other protections pass at once with 2.
int Form_Varianten_LV::pruefeEdelstahlStrangzahl() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !m_model || m_viewId != D::I_RKL) return 2;
    // Stays 1, the unit's own protection, if the list's position has no value, and the check then
    // passes.
    int16_t v = 1;
    try {
        v = m_model->getValueBezId(M::i_KorrSchu, int16_t(ctl<QComboBox>("Combo_korros")->currentIndex()));
    } catch (const std::out_of_range&) {
    }
    if (v != kBezIdEdelstahl) return 2;
    SelectionWindow* window = c->getView(D::I_RKL);
    bool okRl = false;
    bool okX = false;
    // Both flags stay false without a window or with a cell that is no number, so such a row is
    // never compared as if it held 0.
    const double rl = window != nullptr ? window->currentRowValue(QStringLiteral("RL")).toDouble(&okRl) : 0;
    const double x = window != nullptr ? window->currentRowValue(QStringLiteral("x")).toDouble(&okX) : 0;
    if (!okRl || !okX) {
        // Without the circuit data the tubing cannot be checked: no document on a guess.
        c->ShowMsgbox(
            c->LoadString(I_MsgStrangzahlUnbekannt).replace(QLatin1String("%1"), m_model->getValueBez(0, 1)),
            frimo::kStyleExclamation);
        return 1;
    }
    // RL 8 against x 6 passes. RL 4 against x 6 puts the question, and its answer decides whether
    // the dialog stays open (1) or is unloaded (0).
    if (rl >= x) return 2;
    const QString question =
        c->LoadString(1086) + ' ' + c->LoadString(1123) + QStringLiteral("\r\n\r\n") + c->LoadString(1124);
    return frageBeantworten(question) ? 1 : 0;
}

bool Form_Varianten_LV::pruefeSonstiges() {
    return VariantsDialogFrame::pruefeSonstiges(
        ctl<QLineEdit>("txtSonstiges"), ctl<QLineEdit>("tf_sonstiges"), ctl<QLineEdit>("tf_sonstigespreis"));
}

// Guards against an empty unit price, as ShowView leaves it when a unit with several circuits has
// no known row price. It needs a controller for its message; dokumentErstellen and
// Project_Uebernehmen return early without one.
bool Form_Varianten_LV::pruefeGeraetePreis() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (frimo::parseLocaleNumber(ctl<QLineEdit>("tf_GeraetPreis")->text(), seps())) return true;
    c->ShowMsgbox(c->LoadString(I_MsgGeraetePreisUnbekannt)
                      .replace(QLatin1String("%1"), m_model ? m_model->getValueBez(0, 1) : QString()),
                  frimo::kStyleExclamation);
    return false;
}

void Form_Varianten_LV::btn_Angebots_Datenblatt_Click() {
    dokumentErstellen(D::I_ANGEBOTSBLATT);
}

void Form_Varianten_LV::btn_Geraete_Datenblatt_Click() {
    dokumentErstellen(D::I_GERAETEBLATT);
}

// Runs the checks, re-rates the row if the fan has changed, and then makes the document. The order
// counts: choice is called only after the re-rating, so the document carries the figures of the
// chosen fan.
void Form_Varianten_LV::dokumentErstellen(int16_t reportType) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !m_model) return;
    const int edelstahl = pruefeEdelstahlStrangzahl();
    if (edelstahl == 0) {
        unloadDialog();
        return;
    }
    if (edelstahl == 1 || !pruefeSonstiges() || !pruefeGeraetePreis()) return;
    // The offer suspends the drawing of every window, the data sheet only the dialog's.
    m_busy.emplace(reportType == D::I_ANGEBOTSBLATT ? nullptr : static_cast<QWidget*>(this));
    // Cleared here so that an earlier cancellation does not stop this document; pruefeNeuauswahl
    // sets the result that is read next.
    b_Abbruch = false;
    // Passes the fan the row was last rated with, not the fan first shown, so a second document
    // with the same fan does not search again.
    pruefeNeuauswahl(m_bewertetMitVent);
    if (!b_Abbruch) {
        c->CallDatenblatt(m_viewId, reportType, choice());
        if (b_NeueWerteDanach) {
            // Reset before the window is updated, so that the new values are taken over once.
            b_NeueWerteDanach = false;
            neueWerteImFenster();
        }
    }
    m_busy.reset();
    ventilatorUebertragen(ctl<QComboBox>("Combo_hz")->currentText(), D::I_RKL, D::I_VFL);
}

// Only the tubing and the free line are checked here; the unit price follows in positionErstellen,
// before the position is made.
void Form_Varianten_LV::btn_Project_Click() {
    if (!m_model) return;
    const int edelstahl = pruefeEdelstahlStrangzahl();
    if (edelstahl == 0) {
        unloadDialog();
        return;
    }
    if (edelstahl == 1 || !pruefeSonstiges()) return;
    Project_Uebernehmen(HandOver::ByDialog);
    ventilatorUebertragen(ctl<QComboBox>("Combo_hz")->currentText(), D::I_RKL, D::I_VFL);
}

void Form_Varianten_LV::Project_Uebernehmen(HandOver by) {
    (void)by;
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !m_model) return;
    // The project comes to the front only if a position was really handed over.
    if (positionErstellen()) c->justShowProject();
}

bool Form_Varianten_LV::positionErstellen() {
    Cls_Controler* c = VariantsDialog::AppControler;
    // Every number is checked before anything is handed on: no half position reaches the project.
    if (!pruefeGeraetePreis()) return false;
    // The choice is a local copy, so changing its designation below affects this position alone.
    UnitChoice unit = choice();
    // The position names the unit of the window's row it was filled for.
    unit.designation = BenutzerSelection ? BenutzerSelection->TypName : m_model->getValueBez(M::i_Geraet, 1);
    const std::shared_ptr<Cls_ProjectPos> pos = positionOfChoice(unit, BenutzerSelection.get(), *c);
    // Without a position the controller keeps the one it had, and the caller does not open the
    // project.
    if (!pos) return false;
    c->setPosition(pos);
    return true;
}
