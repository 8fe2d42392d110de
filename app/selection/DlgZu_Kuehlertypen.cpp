/*
 * Builds a page of picture tiles and keeps their look in step with the window's series pickers.
 * Which picture of a tile is hidden is itself the state: isPictureActive reads it back, so the
 * display has to change before setButtonActive tells the picker. Clicks run from the page to the
 * picker, while SetPicVisible takes a code and changes only the display. SetInitialValues loads
 * the pictures and then fits tiles, codes and page height to the host's view. The tile number is
 * the shared index of the static tables, the tile list and both code lists.
 */
#include "selection/DlgZu_Kuehlertypen.h"

#include "selection/BlockHost.h"
#include "selection/PictureBox.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/MainStartup.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"

#include <QFileInfo>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int kPictureWidth = 1935;
constexpr int kPictureHeight = 975;
constexpr int kLabelWidth = 1800;
// The label boxes are 570 high in the layout; their buttons fill the upper 375.
constexpr int kLabelHeight = 375;
constexpr int kLabelIndent = 375;
// Columns stand 2160 apart, so pictures 1935 wide leave a gap of 225 between them.
constexpr int kColumns[] = {240, 2400, 4560, 6720};

// The position in the table is the tile number; column and row alone decide where it stands, so
// entry 4 (QXI) sits in the top row beside entry 0. The type is the caption and the code is what
// pickers and look-ups use: the tile captioned ZJ answers to QJ. Null pictures mark a tile that
// has only labels.
struct TileSpec {
    const char* type;
    const char* inactive;
    const char* active;
    const char* code;
    int column; // 0-3
    int row;    // 0, 1 upper area; 2, 3 lower box
};

// Pictures of the air-cooler windows; forward and look-up codes of the DX window.
const TileSpec kTileTable[DlgZu_Kuehlertypen::kTiles] = {
    {"QX", "\\bilder\\qx_inaktiv.bmp", "\\bilder\\qx.bmp", "QX", 0, 0},
    {"WJ", "\\bilder\\wj_ind_inaktiv.bmp", "\\bilder\\wj_ind.bmp", "WJ", 2, 0},
    {"JQ", "\\bilder\\jq_d_inaktiv.bmp", "\\bilder\\jq_d.bmp", "JQ", 0, 1},
    {"ZJ", "\\bilder\\zj_inaktiv.bmp", "\\bilder\\zj.bmp", "QJ", 1, 1},
    {"QXI", "\\bilder\\qx_ind_inaktiv.bmp", "\\bilder\\qx_ind.bmp", "QXI", 1, 0},
    {"JX", "\\bilder\\jx_inaktiv.bmp", "\\bilder\\jx.bmp", "JX", 3, 0},
    {"JW", nullptr, nullptr, "JW", 3, 1},
    {"UXU", "\\bilder\\uxu_inaktiv.bmp", "\\bilder\\uxu.bmp", "UXU", 2, 1},
    {"QZ", "\\bilder\\qz_d_inaktiv.bmp", "\\bilder\\qz_d.bmp", "QZ", 0, 2},
    {"JZ", "\\bilder\\jz_c_inaktiv.bmp", "\\bilder\\jz_c.bmp", "JZ", 1, 2},
    {"JYka", "\\bilder\\jyka_c_inaktiv.bmp", "\\bilder\\jyka_c.bmp", "JYka", 2, 2},
    {"JYnu", "\\bilder\\jynu_c_inaktiv.bmp", "\\bilder\\jynu_c.bmp", "JYnu", 3, 2},
    {"VQ", "\\bilder\\vq_c_inaktiv.bmp", "\\bilder\\vq_c.bmp", "VQ", 0, 3},
};
// Rows 0 and 1 count from the top of the page, rows 2 and 3 from the top of the lower box: row 2
// stands at 3060 + 330 = 3390 on the page.
constexpr int kRowTops[] = {285, 1680, 330, 1710};
constexpr int kLowerBoxTop = 3060;

// Indexed by tile number, so the blanks must stay: they hold the places of tiles without a series
// in this window.
const char* const kCondenserForward[] = {"CQV", "CCQV", "",     "",     "CQH",  "", "",
                                         "",    "CJVK", "CJHK", "CJVR", "CJHR", ""};
const char* const kDryCoolerForward[] = {"GQV", "",     "CGQV", "",     "GQH",  "", "",
                                         "",    "GJVK", "GJHK", "GJVR", "GJHR", ""};

// Unlike the forward codes these rows name their tile, because only the tiles that change their
// pictures and captions are listed.
struct LinePictures {
    int tile;
    const char* type;
    const char* inactive;
    const char* active;
    const char* labelInactive;
    const char* labelActive;
};
const LinePictures kCondenserPictures[] = {
    {0, "CQV", "\\bilder\\CQV08_inaktiv.bmp", "\\bilder\\cqv08.bmp", "\\bilder\\btn_CQV_inaktiv.bmp",
     "\\bilder\\btn_CQV_aktiv.bmp"},
    {1, "CCQV", "\\bilder\\CCQV_inaktiv.bmp", "\\bilder\\CCQV.bmp", "\\bilder\\btn_CCQV_inaktiv.bmp",
     "\\bilder\\btn_CCQV_aktiv.bmp"},
    {4, "CQH", "\\bilder\\CQH08_inaktiv.bmp", "\\bilder\\cqh08.bmp", "\\bilder\\btn_CQH_inaktiv.bmp",
     "\\bilder\\btn_CQH_aktiv.bmp"},
};
const LinePictures kDryCoolerPictures[] = {
    {0, "GQV", "\\bilder\\CQV08_inaktiv.bmp", "\\bilder\\cqv08.bmp", "\\bilder\\btn_GQV_inaktiv.bmp",
     "\\bilder\\btn_GQV_aktiv.bmp"},
    {2, "CGQV", "\\bilder\\CCQV_inaktiv.bmp", "\\bilder\\CCQV.bmp", "\\bilder\\btn_CGQV_inaktiv.bmp",
     "\\bilder\\btn_CGQV_aktiv.bmp"},
    {4, "GQH", "\\bilder\\CQH08_inaktiv.bmp", "\\bilder\\cqh08.bmp", "\\bilder\\btn_GQH_inaktiv.bmp",
     "\\bilder\\btn_GQH_aktiv.bmp"},
};

} // namespace

DlgZu_Kuehlertypen::DlgZu_Kuehlertypen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DlgZu_Kuehlertypen"));
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, 8955, 6435);
    m_background = new PictureBox(this, QStringLiteral("pic_hintergrund"));
    // A widget that is not shown yet gets its resize event only when it is shown, so the
    // background is sized by hand here.
    m_background->setGeometry(rect());
    m_lowerBox = new QWidget(this);
    m_lowerBox->setObjectName(QStringLiteral("picPruvina"));
    frimo::placeTwips(m_lowerBox, 0, kLowerBoxTop, 8955, 6435 - kLowerBoxTop);
    m_lowerBox->setStyleSheet(QStringLiteral("#picPruvina { background: #eef3f7; }"));
    m_link = new PictureBox(m_lowerBox, QStringLiteral("imgNextZyrLine"));
    frimo::placeTwips(m_link, 3570, 1800, 4455, 765);
    m_link->setPicture(QStringLiteral("\\bilder\\zyr_linie.bmp"));
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &PictureBox::clicked, this, &DlgZu_Kuehlertypen::openBrochure);

    for (int p = 0; p < kTiles; ++p) {
        const TileSpec& spec = kTileTable[p];
        QWidget* area = spec.row >= 2 ? m_lowerBox : this;
        const QString index = QString::number(p);
        Tile tile;
        tile.image1 = new PictureBox(area, "Image1_" + index);
        tile.image2 = new PictureBox(area, "Image2_" + index);
        tile.labelInactive = new PictureBox(area, "Img_btnbl_" + index, PictureBox::Look::PassiveButton);
        tile.labelActive = new PictureBox(area, "Img_btngr_" + index, PictureBox::Look::ActiveButton);
        tile.labelInactive->setText(QString::fromLatin1(spec.type));
        tile.labelActive->setText(QString::fromLatin1(spec.type));
        // Picture and label of one form act alike. The tile number is captured by value, so each
        // box keeps its own after the loop has moved on.
        for (PictureBox* box : {tile.image1, tile.labelInactive})
            connect(box, &PictureBox::clicked, this, [this, p] { activationClick(p); });
        for (PictureBox* box : {tile.image2, tile.labelActive})
            connect(box, &PictureBox::clicked, this, [this, p] { deactivationClick(p); });
        // The tile has to be in the list before placeTile, which reads it from there by number.
        m_tiles << tile;
        placeTile(p, kColumns[spec.column], kRowTops[spec.row]);
        // Hiding both pictures gives a defined start: no tile counts as active or shown until
        // SetInitialValues or a picker's call changes it.
        tile.image1->hide();
        tile.image2->hide();
        tile.labelActive->hide();
        // Tile 6 has no pictures, so its labels leave the grid for a smaller place of their own,
        // and the inactive label starts hidden too.
        if (p == 6) {
            tile.labelInactive->hide();
            frimo::placeTwips(tile.labelInactive, 7335, 2640, 960, 285);
            frimo::placeTwips(tile.labelActive, 7335, 2640, 960, 285);
        }
    }
    // Both lists get one entry per tile here; later code overwrites entries by index and relies on
    // that length.
    for (int p = 0; p < kTiles; ++p) {
        m_lookupCodes << QString::fromLatin1(kTileTable[p].code);
        m_forwardCodes << QString::fromLatin1(kTileTable[p].code);
    }
}

void DlgZu_Kuehlertypen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    // The lower box keeps its top and takes the rest of the height; a page shorter than that top
    // gives it height 0 instead of a negative one.
    m_lowerBox->setGeometry(0, m_lowerBox->y(), width(), std::max(0, height() - m_lowerBox->y()));
}

void DlgZu_Kuehlertypen::placeTile(int tile, int left, int top) {
    const Tile& t = m_tiles[tile];
    frimo::placeTwips(t.image1, left, top, kPictureWidth, kPictureHeight);
    frimo::placeTwips(t.image2, left, top, kPictureWidth, kPictureHeight);
    // The label overlaps the picture's lower edge by 15: a tile at 285 gets its label at 285 + 975
    // - 15 = 1245.
    const int labelTop = top + kPictureHeight - 15;
    frimo::placeTwips(t.labelInactive, left + kLabelIndent, labelTop, kLabelWidth, kLabelHeight);
    frimo::placeTwips(t.labelActive, left + kLabelIndent, labelTop, kLabelWidth, kLabelHeight);
}

// A tile number out of range gives nullptr, but a value of which other than 0 to 2 gives the
// active label.
PictureBox* DlgZu_Kuehlertypen::element(int tile, int which) const {
    if (tile < 0 || tile >= m_tiles.size()) return nullptr;
    const Tile& t = m_tiles[tile];
    switch (which) {
    case 0:
        return t.image1;
    case 1:
        return t.image2;
    case 2:
        return t.labelInactive;
    default:
        return t.labelActive;
    }
}

bool DlgZu_Kuehlertypen::isTileShown(int tile) const {
    const Tile& t = m_tiles[tile];
    // isHidden asks for the picture's own state, so the answer also holds while the page or the
    // lower box is not on screen. The tile number must be valid here.
    return !t.image1->isHidden() || !t.image2->isHidden();
}

bool DlgZu_Kuehlertypen::isPictureActive(int16_t tile) const {
    return tile >= 0 && tile < m_tiles.size() && !m_tiles[tile].image2->isHidden();
}

bool DlgZu_Kuehlertypen::lineWindow() const {
    const int16_t view = host != nullptr ? host->viewId() : -1;
    return view == Cls_Definitions::I_VFL || view == Cls_Definitions::I_RKL;
}

// In the condenser and dry-cooler windows one picker serves every tile, whatever the number.
// Elsewhere tiles from 8 on, those of the lower box, belong to the second picker: tile 7 goes to
// MachVerdPerlaneN, tile 8 to MachVerdZyr.
ButtonPicker* DlgZu_Kuehlertypen::firstPicker(int tile) const {
    if (host == nullptr) return nullptr;
    switch (host->viewId()) {
    case Cls_Definitions::I_VFL:
        return host->buttonPicker(QStringLiteral("MachVerdAlv"));
    case Cls_Definitions::I_RKL:
        return host->buttonPicker(QStringLiteral("MachVerdSrk"));
    default:
        return tile >= 8 ? zyrPicker() : host->buttonPicker(QStringLiteral("MachVerdPerlaneN"));
    }
}

ButtonPicker* DlgZu_Kuehlertypen::zyrPicker() const {
    // Giving nullptr in the line windows lets callers skip the second picker, so the single picker
    // there is not handled twice.
    return host == nullptr || lineWindow() ? nullptr : host->buttonPicker(QStringLiteral("MachVerdZyr"));
}

// Display states -------------------------------------------------------------------------------

void DlgZu_Kuehlertypen::setPictureActive(int16_t tile) {
    if (tile < 0 || tile >= m_tiles.size()) return;
    Tile& t = m_tiles[tile];
    // Showing a tile in either form ends its hiding; setPicturePassiv does the same. Code that
    // still needs to know about the hiding must read the flag first.
    t.hidden = false;
    t.image1->hide();
    t.image2->setBorder(true);
    t.image2->show();
    t.labelActive->show();
    t.labelInactive->hide();
}

void DlgZu_Kuehlertypen::setPicturePassiv(int16_t tile) {
    if (tile < 0 || tile >= m_tiles.size()) return;
    Tile& t = m_tiles[tile];
    t.hidden = false;
    t.image2->setBorder(false);
    t.image2->hide();
    t.image1->setBorder(false);
    t.image1->show();
    t.labelActive->hide();
    t.labelInactive->show();
}

void DlgZu_Kuehlertypen::SetAllActiveButtonsVisibleFalse() {
    // Only active tiles are touched, because setPicturePassiv would bring a hidden tile back into
    // view.
    for (int16_t p = 0; p < kTiles; ++p)
        if (isPictureActive(p)) setPicturePassiv(p);
}

// The active picture is left alone. A caller that hides a tile which may be active must hide
// image2 itself, or isPictureActive goes on reporting it as active.
void DlgZu_Kuehlertypen::hideTile(int tile) {
    Tile& t = m_tiles[tile];
    t.image1->hide();
    t.labelInactive->hide();
    t.labelActive->hide();
    t.hidden = true;
}

void DlgZu_Kuehlertypen::setTileEnabled(int tile, bool enabled) {
    // Only the inactive form is locked, since that is the one whose click would activate the tile.
    m_tiles[tile].image1->setEnabled(enabled);
    m_tiles[tile].labelInactive->setEnabled(enabled);
}

// Clicks and forwarding ---------------------------------------------------------------------------

void DlgZu_Kuehlertypen::activationClick(int tile) {
    BusyGuard busy;
    // The display changes first: setButtonActive looks at the picture to decide whether the picker
    // switches the series on or off.
    setPictureActive(int16_t(tile));
    setButtonActive(int16_t(tile));
    // Tile 0 stands for the window's main picker here. Both pickers refresh their controls,
    // whichever of them the clicked tile belongs to.
    if (ButtonPicker* picker = firstPicker(0)) picker->SetControlItems();
    if (ButtonPicker* zyr = zyrPicker()) zyr->SetControlItems();
}

void DlgZu_Kuehlertypen::deactivationClick(int tile) {
    BusyGuard busy;
    ButtonPicker* first = firstPicker(0);
    ButtonPicker* zyr = zyrPicker();
    // True from Buttonkontrolle means that the tile must stay active. The second picker is asked
    // only when the first has raised no objection.
    bool refused = first != nullptr && first->Buttonkontrolle();
    if (!refused && zyr != nullptr) refused = zyr->Buttonkontrolle();
    if (refused) {
        // The busy state ends before the warning opens, so it does not last while the user reads
        // the message.
        busy.release();
        if (host != nullptr && host->AppControler != nullptr)
            host->msgWarnung(host->AppControler->LoadString(1990), QString());
    } else {
        setPicturePassiv(int16_t(tile));
        setButtonActive(int16_t(tile));
    }
    // The controls are refreshed after a refusal as well, when the tile itself has kept its active
    // look.
    if (first != nullptr) first->SetControlItems();
    if (zyr != nullptr) zyr->SetControlItems();
}

// Carries the tile's present look over to its picker. Called with a tile that shows active it
// switches the series on, otherwise off, so it must follow the change of display.
void DlgZu_Kuehlertypen::setButtonActive(int16_t tile) {
    if (tile < 0 || tile >= kTiles) return;
    ButtonPicker* picker = firstPicker(tile);
    if (picker == nullptr) return;
    const QString code = m_forwardCodes.value(tile);
    if (isPictureActive(tile)) {
        picker->SetPicVisible(code);
        picker->loadPictGes(tile);
    } else {
        m_tiles[tile].image1->setBorder(false);
        picker->SetPicColorBlue(code);
        picker->UnloadPictGes();
    }
}

QString DlgZu_Kuehlertypen::SetPicVisible(const QString& code) {
    // The ammonia condensers are CQV units.
    const QString plain =
        code == QLatin1String("NQH") || code == QLatin1String("NQV") ? QStringLiteral("CQV") : code;
    // The first tile whose code matches, in upper or lower case, becomes active; blank codes are
    // passed over and an unknown code changes nothing. The picker is not called back. The caller
    // gets the code after the replacement above, so "NQH" returns "CQV".
    for (int16_t p = 0; p < kTiles; ++p) {
        if (!m_lookupCodes[p].isEmpty() && m_lookupCodes[p].toUpper() == plain.toUpper()) {
            setPictureActive(p);
            break;
        }
    }
    return plain;
}

void DlgZu_Kuehlertypen::AdjustButtonsTo744(bool enabled) {
    for (int p = 0; p < kTiles; ++p) {
        // These four tiles keep their look and stay enabled in both directions; the others go
        // passive and are locked or freed.
        if (p == 0 || p == 2 || p == 8 || p == 11) continue;
        if (kTileTable[p].inactive == nullptr) continue; // a tile without pictures stays empty
        // The hidden state must be noted before setPicturePassiv, which clears it. The look-up
        // keeps a tile from being noted twice when the lock is set again.
        if (!enabled && m_tiles[p].hidden && !m_hiddenBefore744.contains(p)) m_hiddenBefore744 << p;
        setPicturePassiv(int16_t(p));
        setTileEnabled(p, enabled);
    }
    // Tiles the window does not offer show locked under R744 and go back into hiding after
    // it, instead of staying there to be clicked.
    if (enabled) {
        for (int p : std::as_const(m_hiddenBefore744))
            hideTile(p);
        m_hiddenBefore744.clear();
    }
    // Locking and freeing both end with tile 0 active, passed on to the picker as if the user had
    // clicked it.
    activationClick(0);
}

// Set-up -------------------------------------------------------------------------------------------

void DlgZu_Kuehlertypen::SetInitialValues() {
    updateBrochureLink();
    // Tiles without pictures are skipped because their table entries are null.
    for (int p = 0; p < kTiles; ++p) {
        if (kTileTable[p].inactive == nullptr) continue;
        m_tiles[p].image1->setPicture(QString::fromLatin1(kTileTable[p].inactive));
        m_tiles[p].image2->setPicture(QString::fromLatin1(kTileTable[p].active));
    }
    const Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    const bool firstCall = controler != nullptr && controler->Auswahlkriterien.IsErsterAuftruf();
    for (int16_t p = 0; p < kTiles; ++p) {
        if (p == 6) continue;
        // On the first call tiles 0 and 8 start active; the other tiles show their inactive
        // picture. Only the display is set here, no picker is told.
        if (firstCall && (p == 0 || p == 8))
            setPictureActive(p);
        else
            m_tiles[p].image1->show();
    }
    // Without a host, or when IsTaviAufrufer says no, tiles 0 and 8 become active on later calls
    // too.
    if (host == nullptr || !host->IsTaviAufrufer()) {
        setPictureActive(0);
        setPictureActive(8);
    }
    if (host == nullptr) return;

    switch (host->viewId()) {
    case Cls_Definitions::I_LKR:
        for (int p : {6, 7})
            hideTile(p);
        m_tiles[7].image2->hide();
        break;
    case Cls_Definitions::I_LKS:
        for (int p : {3, 6, 7, 10, 12})
            hideTile(p);
        // Tile 11 moves to the place in the third column that hidden tile 10 leaves free.
        placeTile(11, kColumns[2], kRowTops[2]);
        break;
    case Cls_Definitions::I_LKP:
        for (int p : {3, 2, 6, 7, 8})
            hideTile(p);
        // Tile 8 may have been made active above, and hideTile leaves the active picture standing.
        m_tiles[8].image2->hide();
        for (int p : {9, 10, 11, 12})
            hideTile(p);
        m_lowerBox->hide();
        break;
    case Cls_Definitions::I_VFL:
    case Cls_Definitions::I_RKL: {
        const bool condenser = host->viewId() == Cls_Definitions::I_VFL;
        for (int p = 0; p < kTiles; ++p) {
            // Look-up codes are emptied first so that air-cooler codes can no longer match in
            // SetPicVisible; only tiles with a row in the picture table get a new one. Forward
            // codes are replaced for every tile, blanks included.
            m_lookupCodes[p].clear();
            m_forwardCodes[p] = QString::fromLatin1(condenser ? kCondenserForward[p] : kDryCoolerForward[p]);
        }
        for (const LinePictures& row : condenser ? kCondenserPictures : kDryCoolerPictures) {
            Tile& t = m_tiles[row.tile];
            m_lookupCodes[row.tile] = QString::fromLatin1(row.type);
            t.image1->setPicture(QString::fromLatin1(row.inactive));
            t.image2->setPicture(QString::fromLatin1(row.active));
            t.labelInactive->setText(QString::fromLatin1(row.type));
            t.labelActive->setText(QString::fromLatin1(row.type));
            t.labelInactive->setPicture(QString::fromLatin1(row.labelInactive));
            t.labelActive->setPicture(QString::fromLatin1(row.labelActive));
        }
        const int labelTop = 75 + kPictureHeight;
        // Serves only to work out the page height below; the dry-cooler branch replaces it because
        // it moves tile 2.
        int tile2LabelTop = kRowTops[1] + kPictureHeight - 15; // tile 2 as the layout places it
        if (condenser) {
            placeTile(0, kColumns[0], 75);
            placeTile(4, kColumns[1], 75);
            placeTile(1, kColumns[2], 75);
            for (int p : {2, 3, 5, 6, 7})
                hideTile(p);
        } else {
            placeTile(0, kColumns[0], 75);
            placeTile(4, kColumns[1], 75);
            // The third dry-cooler tile starts a second row at 75 + 975 + 600 = 1650, under tile
            // 0.
            placeTile(2, kColumns[0], labelTop + 600);
            tile2LabelTop = labelTop + 600 + kPictureHeight;
            for (int p : {1, 3, 5, 6, 7})
                hideTile(p);
        }
        for (int p = 8; p <= 11; ++p)
            hideTile(p);
        m_tiles[8].image2->hide();
        hideTile(12);
        m_lowerBox->hide();
        // The page ends 600 below the labels of the (hidden) radial row.
        const int radialLabelTop = tile2LabelTop + 600 + kPictureHeight;
        // Position and width stay as they are, only the height changes. Condenser: 2640 + 600 +
        // 975 = 4215, so the page is 4815 high; dry cooler: 2625 leads to 4200 and 4800.
        frimo::placeTwips(this, frimo::pixelsToTwipsX(x(), this), frimo::pixelsToTwipsY(y(), this),
                          frimo::pixelsToTwipsX(width(), this), radialLabelTop + 600);
        // While the page is hidden no resize event follows at once, so the background is fitted to
        // the new height here.
        m_background->setGeometry(rect());
        m_background->setPicture(QStringLiteral("\\bilder\\hintergrund_grau_1.jpg"));
        break;
    }
    default:
        break;
    }
}

QString DlgZu_Kuehlertypen::brochurePath() {
    // The link's state, the opening and the messages all take the path from here, so they speak of
    // the same file.
    return frimo::joinProgramPath(frimo::programFolder(), QStringLiteral("\\Bilder\\Sonstiges\\ZL.pdf"));
}

void DlgZu_Kuehlertypen::openBrochure() {
    const QString path = brochurePath();
    Cls_Controler* controller = host != nullptr ? host->AppControler : nullptr;
    // The file is tested again at the click, since it may have gone after the link was last
    // updated.
    if (!QFileInfo(path).isFile()) {
        // Installations without the brochure are normal: said as such, not as a lost file.
        updateBrochureLink();
        if (controller != nullptr)
            controller->ShowMsgbox(controller->LoadString(I_MsgNichtInstalliert) + QLatin1Char('\n') +
                                   QFileInfo(path).fileName());
        return;
    }
    MainStartup::ShellOpenFile(path, this, [this, path](MainStartup::OpenResult result) {
        if (result == MainStartup::OpenResult::Opened) return;
        // A missing PDF viewer (or a brochure gone meanwhile) is said, not only logged.
        Cls_Controler* controller = host != nullptr ? host->AppControler : nullptr;
        // The host's controller is fetched anew when the result arrives; without one the failure
        // passes without a message.
        if (controller != nullptr)
            controller->ShowMsgbox(MainStartup::openFailureText(*controller, result, path));
    });
}

void DlgZu_Kuehlertypen::updateBrochureLink() {
    const bool installed = QFileInfo(brochurePath()).isFile();
    m_link->setEnabled(installed);
    // A greyed link to a brochure that is not there told the user nothing but an inner name:
    // it shows only when the brochure can be opened.
    m_link->setVisible(installed);
    const Cls_Controler* controller = host != nullptr ? host->AppControler : nullptr;
    // The tooltip is emptied when the file is there, which also removes the text of an earlier
    // check.
    m_link->setToolTip(installed || controller == nullptr
                           ? QString()
                           : controller->LoadString(I_MsgNichtInstalliert) + QLatin1Char(' ') +
                                 QFileInfo(brochurePath()).fileName());
}

void DlgZu_Kuehlertypen::showEvent(QShowEvent* event) {
    // The check runs at each showing, so a brochure added or removed while the page was hidden is
    // taken into account.
    updateBrochureLink();
    QWidget::showEvent(event);
}
