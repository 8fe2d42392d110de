/*
 * Runs a window that narrows a list of units by filters and asks a report object for a sheet on
 * the chosen unit. A change of product, generation or series refills the lists downwards: the
 * series come first, because the queries for fan variants and units both read the selected series.
 * Fan count, fin class and defrost refill the unit list alone. Lists with handlers are filled
 * under blocked signals, and the remembered indexes must be set along with them. The fan choice
 * has no handler and is read when a sheet is requested.
 */
#include "frmErsatz.h"

#include "Cls_ErsatztReport.h"
#include "ErsatzAuswahl.h"
#include "FrmDatenblatt.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/OptionWindow.h"
#include "core/Twips.h"
#include "core/TwipsLayout.h"
#include "core/WindowPrint.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"
#include "options/TypeChoiceLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using D = Cls_Definitions;
// A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and this width comes to 6465 / 15 = 431
// pixels. The group boxes end at 120 + 6195 = 6315, inside it.
constexpr int kWidthTwips = 6465;
// Comes to 7075 twips. The button row ends at 6660 + 375 = 7035, so a control placed lower needs a
// larger height here.
constexpr int kClientHeightTwips = 7125 + 250 - 300; // caption and menu bar excluded
/// "Spare parts" in the program's language.
constexpr int16_t kTextSpareParts = 2079;

// Sizes such as 8.25 need setPointSizeF, as setPointSize takes whole points.
QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Builds the controls, then fills texts and lists, then calls generationChanged(0), which shows
// the fan list and reads the series again. That call does not refill the units, because b_Laden is
// still set and ListenFuellen has just read them. An invalid `db` is replaced by the product
// connection.
frmErsatz::frmErsatz(Cls_Controler& controller, QSqlDatabase db, QWidget* parent)
    : QMainWindow(parent), AppControler(&controller), m_db(db.isValid() ? db : frimo::g_ConnProdukt()) {
    // The window frees itself on close, so a pointer kept elsewhere is dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    cErsatzteilAngebot = std::make_unique<Cls_ErsatztReport>();
    cErsatzteilAngebot->AppControler = AppControler;
    // The report gets the connection the lists use, so a `db` passed by the caller serves both.
    cErsatzteilAngebot->setDatabase(m_db);
    // While this is set, the handlers of series, fin class and fan count return at once and
    // BaureihenFuellen skips its refill. It is cleared as the last step of the constructor.
    b_Laden = true;
    buildControls();
    if (OptionWindow* options = AppControler->DlgZuVorbereiten()) options->InitialValues();
    TexteSetzen();
    ListenFuellen();
    generationChanged(0);
    const bool russian = AppControler->i_spracheflag == D::I_Sp_R;
    if (russian)
        for (QLabel* label : {lbl_Geraetetyp, lbl_AnzahlVent, lbl_Lamellenabstand, lbl_ventilator})
            label->setFont(arial(9)); // Qt's fonts carry Cyrillic; the character set needs no switch.
    // The client holds the designed controls; the window adds its menu bar (the designed height
    // held caption and menu, and the window is made 250 twips taller).
    const QSize size(frimo::twipsToPixelsX(kWidthTwips, this),
                     frimo::twipsToPixelsY(kClientHeightTwips, this) + menuBar()->sizeHint().height());
    const QRect screen =
        QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
    resize(size);
    // Centres the window in the area left free by task bars, whose origin need not be 0. With 1920
    // free pixels from x = 0 and a width of 431, x becomes 0 + (1920 - 431) / 2 = 744.
    move(screen.x() + (screen.width() - size.width()) / 2,
         screen.y() + (screen.height() - size.height()) / 2);
    b_Laden = false;
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// Cls_ErsatztReport to delete it and the header only declares that class.
frmErsatz::~frmErsatz() = default;

// Stores a factory that creates the window without a parent and on the product connection. Nothing
// here keeps the pointer; the window ends by its delete-on-close attribute.
void frmErsatz::registerWindow() {
    frimo::components().sparePartsWindow = [](Cls_Controler& c) -> QWidget* { return new frmErsatz(c); };
}

// Places the controls by twips coordinates relative to their own group box, and connects the
// signals last. The start options are checked before that, so their toggled signals cannot run a
// handler while the lists are still null.
void frmErsatz::buildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* layout = new frimo::TwipsLayout(client, QSize(kWidthTwips, kClientHeightTwips));

    fraProdukt = new QGroupBox(client);
    fraProdukt->setFont(arial(9, true));
    layout->place(fraProdukt, 120, 120, 6195, 975);
    auto* productLayout = new frimo::TwipsLayout(fraProdukt, QSize(6195, 975));
    optLuftkuehler = new QRadioButton(fraProdukt);
    optVerfluessiger = new QRadioButton(fraProdukt);
    // Our fonts run wider than the designed captions: the options take the frame's width.
    productLayout->place(optLuftkuehler, 300, 240, 5700, 315);
    productLayout->place(optVerfluessiger, 300, 600, 5700, 315);
    optLuftkuehler->setChecked(true);

    auto* generation = new QGroupBox(client);
    generation->setFont(arial(8.25, true));
    layout->place(generation, 120, 1175, 6195, 975);
    auto* generationLayout = new frimo::TwipsLayout(generation, QSize(6195, 975));
    optAltNeu[0] = new QRadioButton(generation);
    optAltNeu[1] = new QRadioButton(generation);
    generationLayout->place(optAltNeu[0], 300, 240, 5700, 255);
    generationLayout->place(optAltNeu[1], 300, 600, 5700, 255);
    optAltNeu[0]->setChecked(true);

    auto* selection = new QGroupBox(client);
    selection->setFont(arial(9, true));
    layout->place(selection, 120, 2220, 6195, 4275);
    auto* in = new frimo::TwipsLayout(selection, QSize(6195, 4275));
    auto label = [&](int left, int top, int width) {
        auto* l = new QLabel(selection);
        l->setFont(arial(9));
        in->place(l, left, top, width, 210);
        return l;
    };
    auto combo = [&](int left, int top, int width) {
        auto* c = new QComboBox(selection);
        c->setFont(arial(8.25));
        in->place(c, left, top, width, 330);
        return c;
    };
    lbl_Geraetetyp = label(240, 300, 2520);
    cboTyp = combo(180, 540, 2715);
    lbl_AnzahlVent = label(3240, 300, 2550);
    // As wide as the fan list below it: the entry for any count reads "All types", "Todos los
    // tipos" ... in the other languages, and a list of a count's width cut it.
    cboAnz = combo(3240, 540, 2715);
    lbl_Lamellenabstand = label(240, 1020, 2670);
    cboLam = combo(180, 1260, 2715);
    lbl_ventilator = label(3300, 1020, 2580);
    cboVent = combo(3240, 1260, 2715);
    lbl_Geraeteauswahl = label(240, 1680, 2955);
    lstG = new QListWidget(selection);
    lstG->setFont(arial(8.25));
    // The widget orders the entries itself, so row 0, which GeraeteFuellen selects, is the first
    // by the widget's own sorting, whatever order the query delivers.
    lstG->setSortingEnabled(true);
    in->place(lstG, 180, 1980, 3375, 2160);
    chkAbt = new QCheckBox(selection);
    chkAbt->setFont(arial(8.25));
    in->place(chkAbt, 3840, 1920, 2055, 375);

    btn_abbrechen = new QPushButton(client);
    btn_Angebots_Datenblatt = new QPushButton(client);
    btn_Geraete_Datenblatt = new QPushButton(client);
    layout->place(btn_abbrechen, 120, 6660, 1800, 375);
    layout->place(btn_Angebots_Datenblatt, 2295, 6660, 1800, 375);
    layout->place(btn_Geraete_Datenblatt, 4470, 6660, 1800, 375);
    // Longer captions (Russian, Spanish) fit in a smaller font.
    for (QPushButton* button : {btn_abbrechen, btn_Angebots_Datenblatt, btn_Geraete_Datenblatt})
        button->setFont(arial(8));

    QMenu* file = menuBar()->addMenu(QString());
    // TexteSetzen finds the two menus again by their object names, as no member holds them. A name
    // changed here has to be changed there too.
    file->setObjectName(QStringLiteral("mnu_Datei"));
    mnu_Seite_Einrichten = file->addAction(QString());
    file->addSeparator();
    mnu_Drucken = file->addAction(QString());
    file->addSeparator();
    mnu_Beenden = file->addAction(QString());
    QMenu* settings = menuBar()->addMenu(QString());
    settings->setObjectName(QStringLiteral("mnu_Einstellung"));
    mnu_Preisermittlung = settings->addAction(QString());
    mnu_Hilfe = menuBar()->addAction(QString());

    // A switch between radio buttons emits toggled twice, once for the button going off and once
    // for the one going on. Testing `on` makes the lists refill once.
    connect(optLuftkuehler, &QRadioButton::toggled, this, [this](bool on) {
        if (on) productChanged(true);
    });
    connect(optVerfluessiger, &QRadioButton::toggled, this, [this](bool on) {
        if (on) productChanged(false);
    });
    // `i` is captured by value, since the loop variable is gone by the time the handler runs.
    for (int i = 0; i < 2; ++i)
        connect(optAltNeu[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) generationChanged(i);
        });
    connect(cboTyp, &QComboBox::currentIndexChanged, this, &frmErsatz::seriesChanged);
    // The remembered index is compared first, so that a signal for the entry already in force
    // starts no second query.
    connect(cboLam, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (b_Laden || index == i_LamIndex) return;
        i_LamIndex = index;
        GeraeteFuellen();
    });
    connect(cboAnz, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (b_Laden || index == i_AnzIndex) return;
        i_AnzIndex = index;
        GeraeteFuellen();
    });
    // Uses clicked and not toggled, so that productChanged can clear the box by setChecked without
    // starting a unit query of its own.
    connect(chkAbt, &QCheckBox::clicked, this, [this] { GeraeteFuellen(); });
    connect(btn_Angebots_Datenblatt, &QPushButton::clicked, this,
            [this] { requestSheet(D::I_ANGEBOTSBLATT); });
    connect(btn_Geraete_Datenblatt, &QPushButton::clicked, this, [this] { requestSheet(D::I_GERAETEBLATT); });
    connect(btn_abbrechen, &QPushButton::clicked, this, &QWidget::close);
    connect(mnu_Beenden, &QAction::triggered, this, &QWidget::close);
    connect(mnu_Seite_Einrichten, &QAction::triggered, this, [this] { showOptionPage(1); });
    connect(mnu_Preisermittlung, &QAction::triggered, this, [this] { showOptionPage(4); });
    connect(mnu_Drucken, &QAction::triggered, this, [this] { frimo::printWindowImage(*this, AppControler); });
    connect(mnu_Hilfe, &QAction::triggered, this, [this] { AppControler->VersSelect(); });
}

void frmErsatz::TexteSetzen() {
    const Cls_Controler& c = *AppControler;
    // Named as the program's other windows are: the maker, then what the window is for.
    setWindowTitle(FrmDatenblatt::companyCaption(c.LoadString(kTextSpareParts)));
    fraProdukt->setTitle(c.LoadString(1092));
    optLuftkuehler->setText(c.LoadString(1093));
    // One option covers two product lines, so its caption joins two texts.
    optVerfluessiger->setText(c.LoadString(2118) + QStringLiteral(" / ") + c.LoadString(2119));
    optAltNeu[0]->setText(c.LoadString(1476));
    optAltNeu[1]->setText(c.LoadString(1477));
    lbl_Geraetetyp->setText(c.LoadString(1387));
    lbl_AnzahlVent->setText(c.LoadString(1389));
    lbl_Lamellenabstand->setText(c.LoadString(1388));
    lbl_ventilator->setText(c.LoadString(1331));
    lbl_Geraeteauswahl->setText(c.LoadString(1051));
    chkAbt->setText(c.LoadString(1390));
    btn_abbrechen->setText(c.LoadString(1362));
    btn_Angebots_Datenblatt->setText(c.LoadString(1043));
    btn_Geraete_Datenblatt->setText(c.LoadString(1042));
    // A caption longer than its button is read in full from the tool tip.
    for (QPushButton* button : {btn_abbrechen, btn_Angebots_Datenblatt, btn_Geraete_Datenblatt})
        button->setToolTip(button->text());
    // The result of findChild is dereferenced directly, so buildControls must have run and the
    // names must match.
    menuBar()->findChild<QMenu*>(QStringLiteral("mnu_Datei"))->setTitle(c.LoadString(1000));
    mnu_Seite_Einrichten->setText(c.LoadString(1003));
    mnu_Drucken->setText(c.LoadString(1004));
    mnu_Beenden->setText(c.LoadString(1006));
    menuBar()->findChild<QMenu*>(QStringLiteral("mnu_Einstellung"))->setTitle(c.LoadString(1008));
    mnu_Preisermittlung->setText(c.LoadString(1010));
    mnu_Hilfe->setText(c.LoadString(1018));
}

// The two options exclude each other, so reading one is enough. I_RKL here stands for the whole
// second option, condensers and dry coolers alike.
int16_t frmErsatz::getProduktId() const {
    return optLuftkuehler->isChecked() ? D::I_LKR : D::I_RKL;
}

// Puts the detail in the text's %1 place. The three fill methods that call it carry on afterwards
// with an empty result, while requestSheet ends.
void frmErsatz::readFailed(const QString& detail) const {
    AppControler->ShowMsgbox(AppControler->LoadString(3903).arg(detail), 16);
}

// The position in this list is the fan count itself, which filter() relies on: entry 0 is any
// count, entry 3 is three fans. The choices depend on the product, with 5 passed for air coolers
// and 10 otherwise, so a product change has to refill them.
void frmErsatz::AnzahlFuellen() {
    const QSignalBlocker block(cboAnz);
    cboAnz->clear();
    cboAnz->addItems(frimo::options::fanCountChoices(*AppControler, getProduktId() == D::I_LKR ? 5 : 10));
    cboAnz->setCurrentIndex(0);
    i_AnzIndex = 0;
}

// Keeps s_LamCode parallel to the entries of cboLam, because filter() looks up the code by the
// list position.
void frmErsatz::LamellenFuellen() {
    const QSignalBlocker block(cboLam);
    const frimo::options::FinSpacingChoices choices = frimo::options::finSpacingChoices(*AppControler);
    cboLam->clear();
    cboLam->addItems(choices.texts);
    // Entry 0 stands for every class; the others for their single class code.
    s_LamCode = choices.codes;
    // The test covers an empty choice list, where element 0 does not exist.
    if (!s_LamCode.isEmpty()) s_LamCode[0].clear();
    cboLam->setCurrentIndex(0);
    i_LamIndex = 0;
}

// Reads the series of the chosen product and generation. With `refill` the dependent lists follow,
// unless the window is loading; ListenFuellen passes false because it fills them itself
// afterwards.
void frmErsatz::BaureihenFuellen(bool refill) {
    s_Aktuell = optAltNeu[0]->isChecked() ? QStringLiteral("JA") : QStringLiteral("NEIN");
    QStringList series;
    try {
        series = spareparts::seriesList(m_db, getProduktId() == D::I_LKR, s_Aktuell,
                                        AppControler->GetEnvt().WertDestID);
    } catch (const SqlError& error) {
        readFailed(QString::fromStdString(error.what()));
    }
    {
        // Four series start at index 1, a single one at 0, and an empty list at -1. The blocker
        // keeps seriesChanged out while the list is rebuilt, and i_TypIndex is set by hand for its
        // next comparison.
        const QSignalBlocker block(cboTyp);
        cboTyp->clear();
        cboTyp->addItems(series);
        // The second series is the designed start; a list of one has only the first.
        i_TypIndex = series.size() > 1 ? 1 : series.isEmpty() ? -1 : 0;
        cboTyp->setCurrentIndex(i_TypIndex);
    }
    if (refill && !b_Laden) {
        // The fan list is hidden for the older generation, so its query is left out there.
        if (optAltNeu[0]->isChecked()) VentilatorenFuellen();
        GeraeteFuellen();
    }
}

// Reads the fans for the series now selected, so cboTyp has to be filled before. i_VentId stays
// parallel to the entries, and VentilatorPruefen and requestSheet index it by the list position.
void frmErsatz::VentilatorenFuellen() {
    spareparts::FanVariants variants;
    try {
        variants = spareparts::fanVariants(m_db, cboTyp->currentText(), AppControler->i_spracheflag);
    } catch (const SqlError& error) {
        readFailed(QString::fromStdString(error.what()));
    }
    cboVent->clear();
    cboVent->addItems(variants.texts);
    i_VentId = variants.ids;
    // After a failed read the list shows no entry, yet the ids still hold the unit's own fan as
    // element 0.
    if (i_VentId.isEmpty()) i_VentId = {0};
    cboVent->setCurrentIndex(cboVent->count() > 0 ? 0 : -1);
}

// Takes a fresh snapshot of the controls, so the unit query and the fan check work from the same
// conditions as long as nothing is changed between them.
spareparts::UnitFilter frmErsatz::filter() const {
    spareparts::UnitFilter f;
    f.luftkuehler = getProduktId() == D::I_LKR;
    // No selection (-1) is treated as entry 0, whose empty code means every fin class.
    const int lam = std::max(0, cboLam->currentIndex());
    f.finCode = lam < s_LamCode.size() ? s_LamCode[lam] : QString();
    f.elAbt = chkAbt->isChecked();
    f.destId = AppControler->GetEnvt().WertDestID;
    f.series = cboTyp->currentText();
    // Index 0 and no selection both become -1, any count; index 4 becomes exactly four fans.
    f.fanCount = cboAnz->currentIndex() <= 0 ? -1 : cboAnz->currentIndex();
    return f;
}

// Replaces the unit list by the matches of filter(). It does not test b_Laden, so the constructor
// gets its first units through ListenFuellen.
void frmErsatz::GeraeteFuellen() {
    // An air cooler needs a fin entry, so a lost selection goes back to the first. The blocker
    // prevents the handler of cboLam from calling this method again from inside.
    if (getProduktId() == D::I_LKR && cboLam->currentIndex() < 0) {
        const QSignalBlocker block(cboLam);
        cboLam->setCurrentIndex(0);
    }
    QStringList units;
    try {
        units = spareparts::unitList(m_db, filter());
    } catch (const SqlError& error) {
        readFailed(QString::fromStdString(error.what()));
    }
    lstG->clear();
    lstG->addItems(units);
    // Selects the first unit, so that the sheet buttons work without a click in the list.
    if (lstG->count() > 0) lstG->setCurrentRow(0);
}

// Refills every list in order of dependence. The units come last, because filter() reads the
// series, count and fin lists filled before.
void frmErsatz::ListenFuellen() {
    AnzahlFuellen();
    LamellenFuellen();
    BaureihenFuellen(false);
    if (getProduktId() == D::I_LKR || optAltNeu[0]->isChecked()) VentilatorenFuellen();
    GeraeteFuellen();
}

// Fin class and defrost apply to air coolers, so for the other product they are hidden and also
// reset. Left set, they would still go into filter(). The resets raise no unit query;
// ListenFuellen reads the units once at the end.
void frmErsatz::productChanged(bool luftkuehler) {
    chkAbt->setVisible(luftkuehler);
    lbl_Lamellenabstand->setVisible(luftkuehler);
    cboLam->setVisible(luftkuehler);
    if (!luftkuehler) {
        chkAbt->setChecked(false);
        const QSignalBlocker block(cboLam);
        cboLam->setCurrentIndex(0);
        i_LamIndex = 0;
    }
    ListenFuellen();
}

// Index 0 is the current generation, 1 the older one, for which no fan choice is offered.
// BaureihenFuellen derives s_Aktuell again from the option buttons, so `index` must agree with
// them.
void frmErsatz::generationChanged(int index) {
    if (index == 1) {
        s_Aktuell = QStringLiteral("NEIN");
        lbl_ventilator->hide();
        cboVent->hide();
        // Puts the hidden list back to the unit's own fan, or to no selection if it is empty.
        cboVent->setCurrentIndex(cboVent->count() > 0 ? 0 : -1);
    } else {
        s_Aktuell = QStringLiteral("JA");
        lbl_ventilator->show();
        cboVent->show();
    }
    BaureihenFuellen(true);
}

// Runs for a user's choice; the fills set i_TypIndex themselves under a blocker. The fans belong
// to the series, so they are read again before the units.
void frmErsatz::seriesChanged(int index) {
    if (b_Laden || index == i_TypIndex) return;
    i_TypIndex = index;
    if (optAltNeu[0]->isChecked()) VentilatorenFuellen();
    GeraeteFuellen();
}

// Tells whether the chosen fan may go with the selected unit, and shows a message if not. It needs
// a current item in lstG, which requestSheet makes sure of, and lets an SqlError pass to
// requestSheet.
bool frmErsatz::VentilatorPruefen() {
    const int index = cboVent->currentIndex();
    // The own fan at index 0 needs no query. isHidden follows the hide and show calls of
    // generationChanged, not whether the window is on screen.
    if (cboVent->isHidden() || index <= 0 || index >= i_VentId.size()) return true;
    if (spareparts::variantOffered(m_db, filter(), lstG->currentItem()->text(), i_VentId[index])) return true;
    AppControler->ShowMsgbox(AppControler->LoadString(1971), 48, QString());
    return false;
}

void frmErsatz::requestSheet(int16_t reportType) {
    // A list can have a current item that is no longer selected, so both are tested before a unit
    // counts as chosen.
    if (lstG->currentItem() == nullptr || !lstG->currentItem()->isSelected()) return;
    try {
        if (!VentilatorPruefen()) return;
        const int index = cboVent->isHidden() ? 0 : cboVent->currentIndex();
        // A hidden list, no selection or a position without an id gives 0, the unit's own fan.
        const int variant = index > 0 && index < i_VentId.size() ? i_VentId[index] : 0;
        cErsatzteilAngebot->showErsatzteile(reportType, lstG->currentItem()->text(), variant, getProduktId());
    } catch (const SqlError& error) {
        // The busy state is released before the message, which waits for the user.
        BusyGuard::releaseAll();
        readFailed(QString::fromStdString(error.what()));
    }
}

// Shows the option window at one page: 1 from mnu_Seite_Einrichten, 4 from mnu_Preisermittlung. It
// does nothing when the controller has no option window to give.
void frmErsatz::showOptionPage(int16_t pageId) {
    OptionWindow* options = AppControler->DlgZuVorbereiten();
    if (options == nullptr) return;
    options->ViewActiveId = -1;
    options->UserControlshowhide(pageId);
    if (QWidget* widget = options->widget()) {
        widget->show();
        widget->raise();
    }
}
