/*
 * Drives the series pickers, the cooler-type page, the picture look-up and the picture box against
 * a fake host, by clicks and by direct calls. A picker numbers its boxes in pairs: box 2k is the
 * active look of button k and takes the click that switches it off, box 2k + 1 is the passive look
 * and switches it on. The page pairs its elements the same way, element(tile, 0) switching a tile
 * on and element(tile, 1) switching it off. Pickers and page are made through one host, so a click
 * on either side shows on the other, and a refused click ends up in the host's list of warnings.
 * Tests that need real pictures point the process-wide program folder at the source data and put
 * the former folder back at their end.
 */
#include "FakeHost.h"
#include "MessageBoxRecorder.h"
#include "OpenerStandIn.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/DlgZu_Kuehlertypen.h"
#include "selection/MachVerdAlv.h"
#include "selection/MachVerdLam.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdSrk.h"
#include "selection/MachVerdZyr.h"
#include "selection/PictureBox.h"

#include "core/Twips.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ProgramPaths.h"
#include "model/UnitsTestSupport.h"
#include "selection/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using D = Cls_Definitions;

// Makes a slot list comparable in one line. An unset slot becomes "-", while a slot set to an
// empty string stays empty, so the two can be told apart. The position is kept: a list with only
// its third slot set to JZ reads "-", "-", "JZ" and so on to its full length.
QStringList slotTexts(const QVariant& list) {
    QStringList texts;
    for (const QVariant& slot : list.toList())
        texts << (slot.isValid() ? slot.toString() : QStringLiteral("-"));
    return texts;
}

/// The DX window's two series pickers and its cooler-type page.
struct AirCoolerWindow {
    // The arguments come in the opposite order to the host's: mode first here, view first there.
    // Both are int16_t, so a swapped pair would compile without a word. The page is made after
    // both pickers and takes its initial values last; with the defaults the tests then expect
    // tiles 0 and 8 to be lit.
    explicit AirCoolerWindow(int16_t mode = D::I_SAuswahl, int16_t view = D::I_LKR) : host(view, mode) {
        perlane = host.create<MachVerdPerlaneN>("MachVerdPerlaneN");
        zyr = host.create<MachVerdZyr>("mACHvERDzYR"); // the look-up ignores case
        page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
    }
    // The cast gives both branches of the conditional one type. Pointers to two different picker
    // classes have no common type of their own, so without it the line would not compile.
    SeriesPicker* picker(bool ofZyr) const { return ofZyr ? static_cast<SeriesPicker*>(zyr) : perlane; }
    // Declared before the pointers because the constructor uses it to make what they point to. The
    // struct deletes none of the three itself.
    FakeHost host;
    MachVerdPerlaneN* perlane = nullptr;
    MachVerdZyr* zyr = nullptr;
    DlgZu_Kuehlertypen* page = nullptr;
};

// In the standard DX window one series of each picker is on, QX and QZ, and their tiles 0 and 8
// are lit. UXU is button 6, so its boxes are 12 and 13; both must be hidden, since one of the pair
// left visible would still offer the series.
TEST(SeriesPickerTest, StartStateOfTheAirCoolerPickers) {
    AirCoolerWindow window;
    ASSERT_NE(window.perlane, nullptr);
    ASSERT_NE(window.zyr, nullptr);
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"QX"});
    EXPECT_EQ(window.zyr->activeCodes(), QStringList{"QZ"});
    EXPECT_TRUE(window.perlane->box(12)->isHidden() && window.perlane->box(13)->isHidden()); // UXU
    EXPECT_TRUE(window.page->isPictureActive(0));
    EXPECT_TRUE(window.page->isPictureActive(8));
}

// Each series button's tooltip names the kind of cooler the series is, then the series.
TEST(SeriesPickerTest, EachSeriesTooltipNamesItsKindOfCoolerAndTheSeries) {
    AirCoolerWindow window;
    // The language is set here rather than left to the start state, because the expected texts are
    // the German ones.
    window.perlane->SetToolTips(D::I_Sp_D);
    const struct {
        const char* code;
        const char* tooltip;
    } cases[] = {
        {"QX", "Hochleistungsluftkühler QX"},
        {"JXF", "Deckenluftkühler JX"},
        {"WJ", "Hochleistungsluftkühler WJ industrial"},
        {"JQ", "Deckenluftkühler JQ.D"},
        {"QXI", "Hochleistungsluftkühler QX industrial"},
        {"QJ", "Schockfroster ZJ"},
    };
    // Looks the button up by its code instead of by a fixed number, so the table may stand in any
    // order. The slot stays at -1 for a code the picker lacks, and the assertion then ends the
    // test before box(-1) is asked for.
    for (const auto& c : cases) {
        int slot = -1;
        for (int k = 0; k < window.perlane->buttonCount(); ++k)
            if (window.perlane->codeAt(int16_t(2 * k)) == QLatin1String(c.code)) slot = 2 * k;
        ASSERT_GE(slot, 0) << c.code;
        // Both boxes of the pair are checked: the user sees the one or the other depending on
        // whether the series is on, and the tooltip has to be the same in both states.
        EXPECT_EQ(window.perlane->box(slot)->toolTip(), QString::fromUtf8(c.tooltip)) << c.code;
        EXPECT_EQ(window.perlane->box(slot + 1)->toolTip(), QString::fromUtf8(c.tooltip)) << c.code;
    }
    // The other pickers through one check; a suffix's leading blank is no part of the name.
    using Cases = std::vector<std::pair<const char*, const char*>>;
    // The fatal assertion inside leaves only this lambda. A code missing from one picker therefore
    // skips the rest of that picker's table, while the pickers checked after it still run.
    const auto expectTooltips = [](SeriesPicker& picker, const Cases& cases) {
        picker.SetToolTips(D::I_Sp_D);
        for (const auto& [code, tooltip] : cases) {
            int slot = -1;
            for (int k = 0; k < picker.buttonCount(); ++k)
                if (picker.codeAt(int16_t(2 * k)) == QLatin1String(code)) slot = 2 * k;
            ASSERT_GE(slot, 0) << code;
            EXPECT_EQ(picker.box(slot)->toolTip().trimmed(), QString::fromUtf8(tooltip)) << code;
            EXPECT_EQ(picker.box(slot + 1)->toolTip().trimmed(), QString::fromUtf8(tooltip)) << code;
        }
    };
    // The Zyr series by the family word of their documents, the flat cooler by its kind.
    expectTooltips(*window.zyr, {{"QZ", "orvane tilk QZ"},
                                 {"JZ", "dulmore JZ"},
                                 {"JYka", "kavrel JY"},
                                 {"JYnu", "nuvaret JY"},
                                 {"VQ", "Flachluftkühler VQ"}});
    FakeHost condenser(D::I_VFL);
    expectTooltips(*condenser.create<MachVerdAlv>("MachVerdAlv"), {{"CQV", "Verflüssiger CQV"},
                                                                   {"CQH", "Verflüssiger CQH"},
                                                                   {"YQV", "Yarmelit YQ"},
                                                                   {"YQH", "Yarmelit YQ"},
                                                                   {"CCQV", "Container-Verflüssiger CCQV"}});
    FakeHost dryCooler(D::I_RKL);
    expectTooltips(
        *dryCooler.create<MachVerdSrk>("MachVerdSrk"),
        {{"GQV", "Rückkühler GQV"}, {"GQH", "Rückkühler GQH"}, {"CGQV", "Container-Rückkühler CGQV"}});
}

// Each button shows its series as the user knows it (the active one with a tick), carries the
// control names by which callers and the pictures of the layout reach it and stands at the
// layout's place (twips, active / passive box), in every picker.
TEST(SeriesPickerTest, EachButtonShowsItsSeriesUnderItsControlNamesAtItsPlace) {
    // One row per button in the picker's own order: row k describes boxes 2k and 2k + 1. The code
    // is what the picker calls the series internally and the caption what it shows, and the two
    // can differ, as with JXF shown as JX and QJ shown as ZJ.
    struct Button {
        const char* code;
        const char* caption;
        const char* activeName;
        const char* passiveName;
        QPoint activeAt;
        QPoint passiveAt;
    };
    const auto check = [](SeriesPicker& picker, const std::vector<Button>& buttons) {
        SCOPED_TRACE(picker.objectName().toStdString());
        // The count must match before the loop starts, because the loop runs over the picker's
        // buttons and indexes the table with the same number. A button added to a picker without a
        // row here would otherwise read past the end of the vector.
        ASSERT_EQ(picker.buttonCount(), int(buttons.size()));
        for (int k = 0; k < picker.buttonCount(); ++k) {
            const Button& b = buttons[size_t(k)];
            SCOPED_TRACE(b.code);
            EXPECT_EQ(picker.codeAt(int16_t(2 * k)), QLatin1String(b.code));
            // The tick lies outside Latin-1, so it is built from UTF-8, while the plain captions
            // can go through QLatin1String. Only the active box carries it; the passive one shows
            // the bare caption.
            EXPECT_EQ(picker.box(2 * k)->text(), QString::fromUtf8("\u2713 ") + QLatin1String(b.caption));
            EXPECT_EQ(picker.box(2 * k + 1)->text(), QLatin1String(b.caption));
            EXPECT_EQ(picker.box(2 * k)->objectName(), QLatin1String(b.activeName));
            EXPECT_EQ(picker.box(2 * k + 1)->objectName(), QLatin1String(b.passiveName));
            for (const auto& [slot, where] :
                 {std::pair{2 * k, b.activeAt}, std::pair{2 * k + 1, b.passiveAt}}) {
                const QWidget* box = picker.box(slot);
                // The expected place goes through the same twips-to-pixels conversion the
                // application offers, with the box itself as reference, so the check holds at
                // other screen resolutions too. Across and down are converted separately.
                EXPECT_EQ(box->pos(), QPoint(frimo::twipsToPixelsX(where.x(), box),
                                             frimo::twipsToPixelsY(where.y(), box)))
                    << slot;
            }
        }
    };
    AirCoolerWindow dx;
    // The order of these rows fixes the box numbers used as plain figures in the other tests. JXF
    // is row 1, hence boxes 2 and 3, and UXU is row 6, hence boxes 12 and 13. Moving a button in
    // the picker shifts those numbers as well.
    check(*dx.perlane, {{"QX", "QX", "pic_qxa", "pic_qxp", {150, 120}, {150, 120}},
                        {"JXF", "JX", "pic_jxa", "pic_jxp", {150, 1200}, {150, 1200}},
                        {"WJ", "WJ", "pic_wja", "pic_wjp", {150, 840}, {150, 840}},
                        {"JQ", "JQ", "pic_jqa", "pic_jqp", {150, 1560}, {150, 1560}},
                        {"QXI", "QXI", "pic_qxia", "pic_qxip", {150, 480}, {150, 480}},
                        {"QJ", "ZJ", "pic_qja", "pic_qjp", {1680, 1200}, {1680, 1200}},
                        {"UXU", "UXU", "pic_uxua", "pic_uxup", {1680, 1560}, {1680, 1560}}});
    // VQ stands before JYnu in button order, although the layout puts it in the right-hand column.
    // That makes VQ boxes 6 and 7 and JYnu boxes 8 and 9.
    check(*dx.zyr, {{"QZ", "QZ", "pic_qza", "pic_qzp", {120, 84}, {120, 84}},
                    {"JZ", "JZ", "pic_jza", "pic_jzp", {120, 444}, {120, 444}},
                    {"JYka", "JYka", "pic_jykaa", "pic_jykap", {120, 804}, {120, 804}},
                    {"VQ", "VQ", "pic_vqa", "pic_vqp", {1680, 1080}, {1680, 1080}},
                    {"JYnu", "JYnu", "pic_jynua", "pic_jynup", {120, 1164}, {120, 1164}}});
    FakeHost condenser(D::I_VFL);
    // The CQV button's passive box stands a little apart from its active one, as it always has.
    check(*condenser.create<MachVerdAlv>("MachVerdAlv"),
          {{"CQV", "CQV", "pic_CqVA", "pic_CqVP", {120, 0}, {133, 32}},
           {"CQH", "CQH", "pic_CqHA", "pic_CqHP", {120, 360}, {120, 360}},
           {"YQV", "YQV", "pic_YqVA", "pic_YqVP", {120, 1305}, {120, 1305}},
           {"YQH", "YQH", "pic_YqHA", "pic_YqHP", {120, 1665}, {120, 1665}},
           {"CCQV", "CCQV", "pic_CCqVA", "pic_CCqVP", {120, 720}, {120, 720}}});
    FakeHost dryCooler(D::I_RKL);
    check(*dryCooler.create<MachVerdSrk>("MachVerdSrk"),
          {{"GQV", "GQV", "pic_GqVA", "pic_GqVP", {120, 0}, {120, 0}},
           {"GQH", "GQH", "pic_GqHA", "pic_GqHP", {120, 360}, {120, 360}},
           {"CGQV", "CGQV", "pic_CGqVA", "pic_CGqVP", {120, 720}, {120, 720}}});
    FakeHost fins(D::I_LKR);
    check(*fins.create<MachVerdLam>("MachVerdLam"),
          {{"A", "A", "pic_aa", "pic_ap", {120, 270}, {120, 270}},
           {"B", "B", "pic_ba", "pic_bp", {1680, 270}, {1680, 270}},
           {"K", "K", "pic_ka", "pic_kp", {120, 645}, {120, 645}},
           {"L", "L", "pic_la", "pic_lp", {1680, 645}, {1680, 645}}});
}

// A series clicked on or off in a picker shows so on its own tile of the cooler-type page, and
// on no other, and the series switched on shows its picture: every series a user can click, in
// the DX, condenser and dry-cooler windows.
TEST(SeriesPickerTest, EachSeriesClickedShowsOnItsOwnTile) {
    // Ties three things together for each series: the picker that holds it, the tile of the page
    // that mirrors it and the preview it loads. The tile numbers do not follow the button order:
    // JXF is button 1 of its picker but tile 5 of the page.
    const struct {
        int16_t view;
        const char* picker;
        const char* code;
        int16_t tile;
        const char* picture; ///< of the preview, without its ending
    } cases[] = {
        {D::I_LKR, "MachVerdPerlaneN", "QX", 0, "qx_k"},
        {D::I_LKR, "MachVerdPerlaneN", "WJ", 1, "wj_ind_k"},
        {D::I_LKR, "MachVerdPerlaneN", "JQ", 2, "jq_d_k"},
        {D::I_LKR, "MachVerdPerlaneN", "QJ", 3, "zj_k"},
        {D::I_LKR, "MachVerdPerlaneN", "QXI", 4, "qx_ind_k"},
        {D::I_LKR, "MachVerdPerlaneN", "JXF", 5, "jx_k"},
        {D::I_LKR, "MachVerdZyr", "QZ", 8, "qz_d_k"},
        {D::I_LKR, "MachVerdZyr", "JZ", 9, "jz_c_k"},
        {D::I_LKR, "MachVerdZyr", "JYka", 10, "jyka_c_k"},
        {D::I_LKR, "MachVerdZyr", "JYnu", 11, "jynu_c_k"},
        {D::I_LKR, "MachVerdZyr", "VQ", 12, "vq_c_k"},
        {D::I_VFL, "MachVerdAlv", "CQV", 0, "cqv08_k"},
        {D::I_VFL, "MachVerdAlv", "CCQV", 1, "ccqv"},
        {D::I_VFL, "MachVerdAlv", "CQH", 4, "cqh08"},
        {D::I_RKL, "MachVerdSrk", "GQV", 0, "cqv08"},
        {D::I_RKL, "MachVerdSrk", "CGQV", 2, "ccqv"},
        {D::I_RKL, "MachVerdSrk", "GQH", 4, "cqh08"},
    };
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        FakeHost host(c.view);
        QVector<SeriesPicker*> pickers;
        // The DX window gets both of its pickers even though a case clicks in one, since they
        // share the page and the rule that one series must stay on. The condenser and dry-cooler
        // windows get just the picker named in the case.
        for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdAlv", "MachVerdSrk"}) {
            const bool ofWindow =
                c.view == D::I_LKR ? QByteArray(name).contains("Perlane") || QByteArray(name).contains("Zyr")
                                   : QByteArray(name) == c.picker;
            if (ofWindow) pickers << host.create<SeriesPicker>(QLatin1String(name));
        }
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        SeriesPicker* picker = nullptr;
        for (SeriesPicker* p : pickers)
            if (p->objectName() == QLatin1String(c.picker)) picker = p;
        ASSERT_NE(picker, nullptr);
        // The look-up returns the slot of the active box, so half of it is the button: "JYnu"
        // gives 8 and thus button 4. An unknown code gives 0, which is also the answer for the
        // first button, so the next line makes sure the button found really has the code asked
        // for.
        const int k = picker->getSelectedButtonIndex(QLatin1String(c.code)) / 2;
        ASSERT_EQ(picker->codeAt(int16_t(2 * k)), QLatin1String(c.code));
        // Lists the lit tiles in ascending order. Two such lists can be compared directly, and
        // taking one number out of the earlier list leaves the order intact.
        const auto activeTiles = [page] {
            QVector<int> tiles;
            for (int16_t tile = 0; tile < DlgZu_Kuehlertypen::kTiles; ++tile)
                if (page->isPictureActive(tile)) tiles << tile;
            return tiles;
        };
        // On, then off while another series of the picker stays on (a picker never holds none).
        if (!picker->isActive(k)) picker->box(2 * k + 1)->click();
        ASSERT_TRUE(picker->isActive(k));
        EXPECT_TRUE(page->isPictureActive(c.tile));
        // Cuts the bare file name out of a path written with backslashes: the part after the last
        // backslash, then the part before the first dot, in lower case. "\bilder\jz_c_k.bmp"
        // becomes "jz_c_k".
        EXPECT_EQ(picker->previewPath().section('\\', -1).section('.', 0, 0).toLower(),
                  QLatin1String(c.picture));
        // Any second button will do, so the first is taken, or the second when the first is under
        // test. For QX the partner is JXF: the lit tiles are then 0, 5 and 8, and switching QX off
        // has to leave exactly 5 and 8.
        const int other = k == 0 ? 1 : 0;
        if (!picker->isActive(other)) picker->box(2 * other + 1)->click();
        ASSERT_TRUE(picker->isActive(other));
        // Taken after the partner was switched on, so that the following click is the one change
        // between the two lists. Inside the loop this name hides the saved program folder of the
        // same name, which is put back after the loop.
        const QVector<int> before = activeTiles();
        picker->box(2 * k)->click();
        ASSERT_FALSE(picker->isActive(k));
        QVector<int> expected = before;
        expected.removeOne(c.tile);
        EXPECT_EQ(activeTiles(), expected);
    }
    frimo::setProgramFolder(before);
}

// No two series a picker shows cover each other (one pixel of the borders aside), in the DX and
// dry-cooler pickers.
TEST(SeriesPickerTest, TheSeriesButtonsOfAPickerStandApart) {
    const auto check = [](SeriesPicker& picker) {
        SCOPED_TRACE(picker.objectName().toStdString());
        // Series offered in place of one another (QX industrial for QX) share a place.
        const auto shown = [&](int k) {
            // Asks for isHidden and not for isVisible, because these windows are not put on the
            // screen and a child of an unshown window is not visible even when nothing hid it. One
            // box of the pair left unhidden is enough to count the series as shown.
            return !picker.box(2 * k)->isHidden() || !picker.box(2 * k + 1)->isHidden();
        };
        // With j below k each pair of buttons is compared once, and a button is not compared with
        // itself. That matters because the two boxes of one button normally lie on the same spot.
        for (int k = 0; k < picker.buttonCount(); ++k)
            for (int j = 0; j < k; ++j)
                for (int a : {2 * k, 2 * k + 1})
                    for (int b : {2 * j, 2 * j + 1}) {
                        if (!shown(k) || !shown(j)) continue;
                        // The intersection of two boxes that do not meet is an empty rectangle
                        // with width 0, which passes. Neighbours sharing a border overlap by one
                        // pixel in one direction and pass too; an overlap of 2 by 2 pixels or more
                        // fails.
                        const QRect common = picker.box(a)->geometry() & picker.box(b)->geometry();
                        EXPECT_TRUE(common.width() <= 1 || common.height() <= 1)
                            << picker.codeAt(int16_t(2 * k)).toStdString() << " over "
                            << picker.codeAt(int16_t(2 * j)).toStdString();
                    }
    };
    AirCoolerWindow dx;
    check(*dx.perlane);
    check(*dx.zyr);
    FakeHost dryCooler(D::I_RKL);
    check(*dryCooler.create<MachVerdSrk>("MachVerdSrk"));
}

// A series switched on shows its own picture beside the buttons, one the installation has: every
// series of the two DX pickers.
TEST(SeriesPickerTest, EachSeriesSwitchedOnShowsItsPicture) {
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    for (bool zyr : {false, true}) {
        // A short-lived window is made just to learn the number of buttons. Each series then gets
        // a window of its own, so its preview cannot be a leftover of the series tried before it.
        const int count = AirCoolerWindow().picker(zyr)->buttonCount();
        for (int k = 0; k < count; ++k) {
            AirCoolerWindow window;
            SeriesPicker* picker = window.picker(zyr);
            const QString code = picker->codeAt(int16_t(2 * k));
            SCOPED_TRACE(code.toStdString());
            // Every series off but one of the other picker, then this one on.
            for (int j = 0; j < count; ++j)
                if (picker->isActive(j)) picker->box(2 * j)->click();
            PictureBox* on = picker->box(2 * k + 1);
            // Series the standard DX window does not offer are passed over, as UXU is, whose boxes
            // are hidden at the start. Without this the click would have no effect and the
            // assertion below would fail.
            if (on->isHidden() || !on->isEnabled()) continue;
            on->click();
            ASSERT_TRUE(picker->isActive(k));
            EXPECT_FALSE(picker->previewPath().isEmpty());
            // Pictures are named the Windows way: "\bilder\jz_c_k.bmp".
            if (zyr) {
                // Only the Zyr pictures begin with the code of their series, as "jyka_c_k" does
                // for JYka once case is ignored. In the other picker the names can differ from the
                // codes, QJ showing "zj_k", so there only a non-empty path is asked for.
                EXPECT_TRUE(picker->previewPath().section('\\', -1).startsWith(code, Qt::CaseInsensitive));
            }
        }
    }
    frimo::setProgramFolder(before);
}

// At least one series has to stay on across the two pickers together, not in each of them. The
// first click empties one picker without a warning; the second would empty both, so it changes
// nothing and warns once. The text is compared with the host's own string 1990, which keeps the
// test independent of the wording.
TEST(SeriesPickerTest, KeepOneRuleSpansBothPickers) {
    AirCoolerWindow window;
    window.perlane->box(0)->click(); // QX off: the Zyr picker still has QZ
    EXPECT_FALSE(window.perlane->isActive(0));
    EXPECT_TRUE(window.host.warnings.isEmpty());
    EXPECT_FALSE(window.page->isPictureActive(0));

    window.zyr->box(0)->click(); // QZ is now the last series of both
    EXPECT_TRUE(window.zyr->isActive(0));
    ASSERT_EQ(window.host.warnings.size(), 1);
    EXPECT_EQ(window.host.warnings.front(), window.host.controler.LoadString(1990));
}

// In this mode a click replaces the whole choice: switching JX on clears QX in the same picker,
// and QZ with its preview in the other one. SetPicVisible does not replace, so it can put a second
// series beside the first; a click that switches one of the two off then has to leave the other.
TEST(SeriesPickerTest, ProfiSelectionHoldsOneSeriesAndNeverNone) {
    AirCoolerWindow window(D::I_PAuswahl);
    window.perlane->box(3)->click(); // JX on
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"JXF"});
    EXPECT_TRUE(window.zyr->activeCodes().isEmpty());
    EXPECT_TRUE(window.zyr->previewPath().isEmpty());

    // Two series through the page; the off-click keeps one of them instead of none.
    window.perlane->SetPicVisible("QX");
    window.perlane->box(2)->click(); // JX off
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"QX"});
    EXPECT_TRUE(window.zyr->activeCodes().isEmpty());

    window.perlane->box(0)->click(); // the last one: refused
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"QX"});
    EXPECT_EQ(window.host.warnings.size(), 1);
}

// The slot list has two entries per button, and an active series stands at the slot of its active
// box: CQH at 2 and CCQV at 8. SetPicColorBlue takes CQV out, so slot 0 is unset. The codes given
// to SetPicVisible may be in any case.
TEST(SeriesPickerTest, CondenserSlotsWithTheAmmoniaForm) {
    FakeHost host(D::I_VFL);
    auto* picker = host.create<MachVerdAlv>("MachVerdAlv");
    ASSERT_NE(picker, nullptr);
    picker->SetPicColorBlue("CQV");
    picker->SetPicVisible("CQH");
    picker->SetPicVisible("ccqv");
    const struct {
        QVector<int16_t> refrigerants;
        QString slot8;
    } cases[] = {{{717}, "CNQV"}, {{404}, "CCQV"}, {{}, "CCQV"}};
    for (const auto& c : cases) {
        Cls_UserDataFilter filter;
        // The refrigerants have to be in the filter before ControlValues runs, since they decide
        // the code written to slot 8. With 717 it becomes CNQV while CQH stays as it is; another
        // refrigerant, or none at all, leaves CCQV.
        filter.setKaeltemittelAlv(c.refrigerants);
        picker->ControlValues(filter);
        EXPECT_EQ(slotTexts(filter.VerdamferartPerlane),
                  QStringList({"-", "-", "CQH", "-", "-", "-", "-", "-", c.slot8, "-"}));
    }
}

// The YQ series come only from a caller or a type preselection; the ammonia types mean CQV.
TEST(SeriesPickerTest, CondenserYqSeriesTakeNoClickAndAmmoniaTypesShowAsCqv) {
    FakeHost host(D::I_VFL);
    auto* picker = host.create<MachVerdAlv>("MachVerdAlv");
    const QStringList before = picker->activeCodes();
    // These are the passive boxes of YQV and YQH, buttons 2 and 3, the ones a user would click to
    // switch them on. They are disabled, so even a click made from code leaves the choice
    // unchanged.
    for (int slot : {5, 7}) {
        EXPECT_FALSE(picker->box(slot)->isEnabled()) << slot;
        picker->box(slot)->click();
        EXPECT_EQ(picker->activeCodes(), before) << slot;
    }
    for (const char* ammonia : {"NQH", "NQV"}) {
        // Clearing the picker first matters, because CQV could already be on from the start or
        // from the round before. Only then does a lit CQV prove that the ammonia code was mapped
        // to it.
        picker->SetAllActiveButtonsVisibleFalse();
        picker->SetPicVisible(ammonia);
        EXPECT_EQ(picker->activeCodes(), QStringList{"CQV"}) << ammonia;
    }
}

// The mode decides both how a click changes the choice and which panel hears of it. In the first
// mode CCQV joins CQV and the equipment panel gets both codes; in the other CQH replaces CQV and
// the profi panel gets CQH alone. The panel of the other mode must not be called, and one click
// reports one new value to the host.
TEST(SeriesPickerTest, CondenserClicksHandTheSeriesToThePanelOfTheMode) {
    for (const int16_t mode : {D::I_SAuswahl, D::I_PAuswahl}) {
        FakeHost host(D::I_VFL, mode);
        auto* equipment = new RecordingPanel(&host, "MachineEquip");
        auto* profi = new RecordingPanel(&host, "MachVerdprofi");
        auto* picker = host.create<MachVerdAlv>("MachVerdAlv");
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        if (mode == D::I_SAuswahl) {
            picker->box(9)->click(); // CCQV on
            EXPECT_EQ(equipment->codes, QStringList({"CQV", "CCQV"}));
            EXPECT_TRUE(page->isPictureActive(1));
            EXPECT_EQ(profi->calls, 0);
        } else {
            picker->box(3)->click(); // CQH on
            EXPECT_EQ(profi->codes, QStringList{"CQH"});
            EXPECT_EQ(picker->activeCodes(), QStringList{"CQH"});
            EXPECT_FALSE(page->isPictureActive(0));
            EXPECT_EQ(equipment->calls, 0);
        }
        EXPECT_EQ(host.newValues, 1);
    }
}

// CGQV goes on before GQV goes off, because GQV alone could not be switched off. The third click
// then meets the rule and is refused with the one warning. Three buttons make six slots, and CGQV
// as button 2 stands at slot 4.
TEST(SeriesPickerTest, DryCoolerRuleAndSlots) {
    FakeHost host(D::I_RKL);
    auto* picker = host.create<MachVerdSrk>("MachVerdSrk");
    picker->box(5)->click(); // CGQV on
    picker->box(0)->click(); // GQV off
    picker->box(4)->click(); // CGQV off: the last one
    EXPECT_EQ(picker->activeCodes(), QStringList{"CGQV"});
    EXPECT_EQ(host.warnings.size(), 1);
    Cls_UserDataFilter filter;
    picker->ControlValues(filter);
    EXPECT_EQ(slotTexts(filter.VerdamferartPerlane), QStringList({"-", "-", "-", "-", "CGQV", "-"}));
}

// The two ways to read the codes order them differently. GetStringOfActiveButton follows the
// button order, QZ, VQ, JYnu, whereas IsButtonActiv puts VQ last. Callers of one cannot rely on
// the order of the other.
TEST(SeriesPickerTest, ZyrCodeOrders) {
    AirCoolerWindow window;
    window.zyr->SetPicVisible("VQ");
    window.zyr->SetPicVisible("JYnu");
    QStringList list;
    int16_t last = -1;
    window.zyr->GetStringOfActiveButton(list, last);
    EXPECT_EQ(list, QStringList({"QZ", "VQ", "JYnu"}));
    QStringList typed;
    // This index starts at 0 and counts the next free place, so three codes leave it at 3. The
    // index given to GetStringOfActiveButton starts at -1 instead and ends on the last entry
    // filled.
    int16_t next = 0;
    window.zyr->IsButtonActiv(typed, next);
    EXPECT_EQ(typed, QStringList({"QZ", "JYnu", "VQ"}));
    EXPECT_EQ(next, 3);

    window.zyr->SetAllActiveButtonsVisibleFalse();
    window.perlane->SetAllActiveButtonsVisibleFalse();
    // With both pickers empty, the two calls on the same list leave one empty string between them:
    // the list is not left without an entry, and the second picker does not add another blank.
    QStringList none;
    last = -1;
    window.perlane->GetStringOfActiveButton(none, last);
    window.zyr->GetStringOfActiveButton(none, last);
    EXPECT_EQ(none, QStringList{QString()});

    Cls_UserDataFilter filter;
    window.zyr->SetPicVisible("JZ");
    window.zyr->ControlValues(filter);
    EXPECT_EQ(slotTexts(filter.VerdamferartZyr),
              QStringList({"-", "-", "JZ", "-", "-", "-", "-", "-", "-", "-"}));
    // The look-up ignores case and returns the slot of the active box, 8 for button 4. Because an
    // unknown code returns 0, a caller cannot tell it from the first button by the result alone.
    EXPECT_EQ(window.zyr->getSelectedButtonIndex("jynu"), 8);
    EXPECT_EQ(window.zyr->getSelectedButtonIndex("XX"), 0);
}

// JX is one button whose code depends on who asks. GetStringOfActiveButton gives the form of the
// window's line, such as JXG in the brine window, while ControlValues writes the button's own code
// JXF into the filter even there.
TEST(SeriesPickerTest, PerlaneLineFormsAndR744Codes) {
    // The JX series in the form of each window's line.
    const std::pair<int16_t, const char*> forms[] = {{D::I_LKR, "JXF"}, {D::I_LKP, "JXN"}, {D::I_LKS, "JXG"}};
    for (const auto& [view, form] : forms) {
        // A new window for each view, because the form follows the view the host was made with. QX
        // is on from the start, so it comes first in each list.
        AirCoolerWindow other(D::I_SAuswahl, view);
        other.perlane->SetPicVisible("JX");
        QStringList codes;
        int16_t end = -1;
        other.perlane->GetStringOfActiveButton(codes, end);
        EXPECT_EQ(codes, QStringList({"QX", form})) << view;
    }
    AirCoolerWindow window(D::I_SAuswahl, D::I_LKS);
    window.perlane->SetPicVisible("JX");
    QStringList list;
    int16_t last = -1;
    window.perlane->GetStringOfActiveButton(list, last);
    EXPECT_EQ(list, QStringList({"QX", "JXG"}));
    // The index was handed in as -1 and moves up by one per code, so two codes end at 1, the
    // position of the last one.
    EXPECT_EQ(last, 1);
    Cls_UserDataFilter filter;
    window.perlane->ControlValues(filter);
    EXPECT_EQ(slotTexts(filter.VerdamferartPerlane).mid(0, 4), QStringList({"QX", "-", "JXF", "-"}));
    // A code of the R744 types is accepted in place of the series it belongs to, and the return
    // value tells the caller which series was switched on. JQVO shows that the result can look
    // quite unlike the code given, as it leads to JYnu.
    EXPECT_EQ(window.perlane->SetPicVisible("QXCO"), "QX");
    EXPECT_EQ(window.zyr->SetPicVisible("QZCO"), "QZ");
    EXPECT_EQ(window.zyr->SetPicVisible("JQVO"), "JYnu");
    EXPECT_TRUE(window.zyr->activeCodes().contains("JYnu"));
}

// The brine window offers no JYka and no VQ; a JYnu alone still counts as a series other than VQ.
TEST(SeriesPickerTest, ZyrSeriesOfTheBrineWindowAndOtherThanVq) {
    // SettingsLks is called by hand here and hides both boxes of buttons 2 and 3, JYka and VQ. Box
    // 9 is the passive box of JYnu and has to stay, which shows that the hiding stops at the two
    // series meant.
    AirCoolerWindow window(D::I_SAuswahl, D::I_LKS);
    window.zyr->SettingsLks();
    for (int slot : {4, 5, 6, 7})
        EXPECT_TRUE(window.zyr->box(slot)->isHidden()) << slot;
    EXPECT_FALSE(window.zyr->box(9)->isHidden()) << "JYnu stays";

    AirCoolerWindow dx;
    // The picker is emptied before each question, so the answer depends on one series alone: with
    // just VQ on it is false, with just JYnu on it is true. QZ left on from the start would make
    // both true.
    dx.zyr->SetAllActiveButtonsVisibleFalse();
    dx.zyr->SetPicVisible("VQ");
    EXPECT_FALSE(dx.zyr->IsButtonNotVqActiv());
    dx.zyr->SetAllActiveButtonsVisibleFalse();
    dx.zyr->SetPicVisible("JYnu");
    EXPECT_TRUE(dx.zyr->IsButtonNotVqActiv());
}

// False sets the R744 restriction and true lifts it. Each picker and the page has to be told
// separately, and all three must be released for the window to be whole again. While restricted,
// UXU appears but takes no click and JX is locked; afterwards UXU is hidden once more, also on its
// tile 7, and JX can be clicked.
TEST(SeriesPickerTest, R744RestrictionEndsWithUxuHiddenAgain) {
    AirCoolerWindow window;
    window.perlane->AdjustButtonsTo744(false);
    window.zyr->AdjustButtonsTo744(false);
    window.page->AdjustButtonsTo744(false);
    window.perlane->SetPicVisible("QXCO"); // an R744 type restricts once more
    EXPECT_TRUE(window.perlane->isActive(0));
    EXPECT_FALSE(window.perlane->box(13)->isHidden()); // UXU shows, locked
    EXPECT_FALSE(window.perlane->box(13)->isEnabled());
    EXPECT_FALSE(window.page->element(7, 0)->isEnabled());
    window.perlane->box(3)->click(); // JX locked
    EXPECT_FALSE(window.perlane->isActive(1));

    window.perlane->AdjustButtonsTo744(true);
    window.zyr->AdjustButtonsTo744(true);
    window.page->AdjustButtonsTo744(true);
    EXPECT_TRUE(window.perlane->box(12)->isHidden() && window.perlane->box(13)->isHidden());
    EXPECT_FALSE(window.page->isTileShown(7));
    window.perlane->box(3)->click(); // JX clickable again
    EXPECT_TRUE(window.perlane->isActive(1));
}

TEST(SeriesPickerTest, CallerStartIgnoresUnknownCodesAndKeepsOneSeries) {
    FakeHost host(D::I_VFL);
    // Has to be set before the picker is made, since it is the start state that changes: the
    // picker then comes up with no series on instead of its usual first one.
    host.callerStart = true;
    auto* picker = host.create<MachVerdAlv>("MachVerdAlv");
    EXPECT_TRUE(picker->activeCodes().isEmpty());
    // The result lists the codes the picker does not know, so the caller can report them. The
    // blank entry is dropped without being listed, and "ccqv" is matched regardless of case.
    const QStringList ignored = SeriesPicker::applyCallerStart(host, {{"MachVerdAlv", {"ccqv", "XYZ", ""}}});
    EXPECT_EQ(ignored, QStringList{"XYZ"});
    EXPECT_EQ(picker->activeCodes(), QStringList{"CCQV"});

    FakeHost bare(D::I_RKL);
    bare.callerStart = true;
    auto* dry = bare.create<MachVerdSrk>("MachVerdSrk");
    // A caller that names no code still ends with one series on: the picker falls back to GQV, its
    // first button, so the search is not left without a series.
    SeriesPicker::applyCallerStart(bare, {{"MachVerdSrk", {}}});
    EXPECT_EQ(dry->activeCodes(), QStringList{"GQV"});
}

// SetPicVisible behaves differently here from the series pickers. It takes several classes in one
// string joined by quotes and commas, and it replaces the choice instead of adding to it, so "k"
// after all four leaves K alone.
TEST(SeriesPickerTest, FinClasses) {
    FakeHost host(D::I_LKR);
    auto* picker = host.create<MachVerdLam>("MachVerdLam");
    picker->box(0)->click(); // A is the only class
    EXPECT_EQ(host.warnings.size(), 1);
    // The refused click still counts as a new value at the host, next to its warning.
    EXPECT_EQ(host.newValues, 1);
    picker->SetPicVisible("A','B','K','L");
    EXPECT_EQ(picker->activeCodes(), QStringList({"A", "B", "K", "L"}));
    picker->SetPicVisible("k");
    EXPECT_EQ(picker->activeCodes(), QStringList{"K"});
    picker->box(1)->click(); // A on, then L on
    // Box 7 is the passive box of L, button 3. K stays on from before, so the slots filled are 0,
    // 4 and 6 for A, K and L; B at slot 2 and the passive slots stay unset.
    picker->box(7)->click();
    Cls_UserDataFilter filter;
    picker->ControlValues(filter);
    EXPECT_EQ(slotTexts(filter.Lamellenart), QStringList({"A", "-", "-", "-", "K", "-", "L", "-"}));
    EXPECT_EQ(picker->getSelectedButtonIndex("k"), 4);
}

TEST(SeriesPickerTest, FinSpacingTooltipsInTheUnitSystem) {
    FakeHost host(D::I_LKR);
    // The unit rows are loaded before the picker is made and give both systems a name, the figure
    // 25.4 and a number format. Spacings are converted by dividing: 25.4 / 9.3 is 2.731, shown as
    // 2.73, and 25.4 / 10 is 2.54. The larger spacing thus becomes the smaller figure, and the
    // range runs downwards in the second system.
    host.controler.Envirement().setRstUnitData(
        makeUnitRows({{1, 10, "mm", 25.4, 0, "0.0", 2}, {2, 10, "FPI", 25.4, 0, "0.00", 2}}));
    auto* picker = host.create<MachVerdLam>("MachVerdLam");
    const struct {
        int16_t system;
        const char* k;
    } cases[] = {{1, "9.3 - 10.0 mm"}, {2, "2.73 - 2.54 FPI"}};
    for (const auto& c : cases) {
        host.controler.Envirement().setUnitsystemID(c.system);
        // Changing the unit system is followed by this call before the tooltips are read, as it is
        // the step that sets them anew. K is button 2, hence boxes 4 and 5, which must agree.
        picker->SpracheUmsetzen(1);
        EXPECT_EQ(picker->box(4)->toolTip(), QString::fromUtf8(c.k));
        EXPECT_EQ(picker->box(5)->toolTip(), QString::fromUtf8(c.k));
    }
}

// The picker's title is part of its picture: every language shows its own, none the German one.
TEST(SeriesPickerTest, FinSpacingPictureInEveryLanguage) {
    FakeHost host(D::I_LKR);
    auto* picker = host.create<MachVerdLam>("MachVerdLam");
    const std::pair<int16_t, const char*> cases[] = {{D::I_Sp_E, "_en.jpg"},
                                                     {D::I_Sp_F, "_fr.jpg"},
                                                     {D::I_Sp_R, "_ru.jpg"},
                                                     {D::I_Sp_S, "_es.jpg"},
                                                     {D::I_Sp_D, "Lamellenabstand.bmp"}};
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    // One picker goes through all the languages, so each round also shows that the picture of the
    // round before is replaced. German comes last and must return to the plain name without a
    // language ending. The second check makes sure the path leads to a file and is not just well
    // formed.
    for (const auto& [language, ending] : cases) {
        picker->SpracheUmsetzen(language);
        EXPECT_TRUE(picker->backgroundPath().endsWith(QLatin1String(ending))) << language;
        EXPECT_FALSE(frimo::findPicture(picker->backgroundPath()).isEmpty()) << language;
    }
    frimo::setProgramFolder(before);
}

TEST(PicturesTest, NamesIgnoreCaseAndTheOldEnding) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Bilder/Schema"));
    QImage(4, 4, QImage::Format_ARGB32).save(folder.filePath("Bilder/Schema/QX_K.png"));
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(folder.path());
    EXPECT_EQ(frimo::findPicture("\\bilder\\schema\\qx_k.bmp"), folder.filePath("Bilder/Schema/QX_K.png"));
    EXPECT_FALSE(frimo::loadPicture("\\BILDER\\SCHEMA\\Qx_k.BMP").isNull());
    EXPECT_TRUE(frimo::findPicture("\\bilder\\fehlt.bmp").isEmpty());
    frimo::setProgramFolder(before);
}

// A box takes the left button only, and no click while hidden; a picture that is not there
// leaves the box empty instead of showing the one before.
TEST(PictureBoxTest, ClicksAndMissingPictures) {
    QWidget parent;
    auto* box = new PictureBox(&parent, QStringLiteral("pic"), PictureBox::Look::PassiveButton);
    int clicks = 0;
    QObject::connect(box, &PictureBox::clicked, [&clicks] { ++clicks; });
    // Sends only the press, without a release, and through sendEvent, which delivers it before
    // returning. The count can therefore be read on the next line without running an event loop,
    // and a click is known to count at the press.
    const auto press = [box](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    };
    press(Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    press(Qt::RightButton);
    EXPECT_EQ(clicks, 1) << "the right button is no click";
    box->hide();
    box->click();
    EXPECT_EQ(clicks, 1) << "a hidden box takes no click";
    // Shown again before it is disabled, so that the next refusal can come only from the disabled
    // state and not from the box still being hidden.
    box->show();
    box->setEnabled(false);
    box->click();
    EXPECT_EQ(clicks, 1) << "a disabled box takes no click";

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Bilder"));
    QImage(4, 4, QImage::Format_ARGB32).save(folder.filePath("Bilder/da.png"));
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(folder.path());
    box->setPicture("\\bilder\\da.bmp");
    EXPECT_FALSE(box->pixmap().isNull());
    box->setPicture("\\bilder\\fehlt.bmp");
    EXPECT_TRUE(box->pixmap().isNull());
    // A picture taken away leaves the drawn button, not the old picture.
    const QString buttonLook = box->styleSheet();
    box->setPicture("\\bilder\\da.bmp");
    ASSERT_TRUE(box->hasPicture());
    box->clearPicture();
    EXPECT_FALSE(box->hasPicture());
    EXPECT_TRUE(box->pixmap().isNull());
    EXPECT_EQ(box->styleSheet(), buttonLook);
    frimo::setProgramFolder(before);
}

// The buttons of the pickers are drawn boxes: green when on, light blue when off, grey when they
// take no click; a picture loaded into any box fills the whole box.
TEST(PictureBoxTest, EachLookDrawsItsButtonAndAPictureFillsTheBox) {
    QWidget parent;
    parent.resize(200, 100);
    // Draws the box into an image and reads one point of it. On a screen with a higher pixel ratio
    // the image is larger than the box, so the point is scaled: in a box 60 wide drawn at 120
    // pixels, x = 6 is read at pixel 12.
    const auto colourAt = [](PictureBox* box, int x, int y) {
        const QImage drawn = box->grab().toImage();
        return drawn.pixelColor(x * drawn.width() / box->width(), y * drawn.height() / box->height());
    };
    auto* active = new PictureBox(&parent, QStringLiteral("on"), PictureBox::Look::ActiveButton);
    auto* passive = new PictureBox(&parent, QStringLiteral("off"), PictureBox::Look::PassiveButton);
    auto* locked = new PictureBox(&parent, QStringLiteral("locked"), PictureBox::Look::PassiveButton);
    locked->setEnabled(false);
    for (PictureBox* box : {active, passive, locked})
        box->resize(60, 24);
    parent.show();
    const QColor on = colourAt(active, 6, 12);
    // The colours are judged by how far the channels lie apart, not by exact values, so a slightly
    // different shade passes while a change from green to blue or grey does not. Grey means that
    // the three channels differ by less than 8.
    EXPECT_TRUE(on.green() > on.red() + 40 && on.green() > on.blue() + 40) << on.name().toStdString();
    const QColor off = colourAt(passive, 6, 12);
    EXPECT_TRUE(off.blue() > off.red() + 15 && off.blue() > 150) << off.name().toStdString();
    const QColor grey = colourAt(locked, 6, 12);
    EXPECT_TRUE(std::abs(grey.red() - grey.blue()) < 8 && std::abs(grey.red() - grey.green()) < 8)
        << grey.name().toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Bilder"));
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(folder.filePath("Bilder/rot.png"));
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(folder.path());
    for (PictureBox* box : {active, passive}) {
        box->setPicture("\\bilder\\rot.bmp");
        ASSERT_TRUE(box->hasPicture());
        // One point near the top left corner, the centre and one near the bottom right of a box of
        // 60 by 24. The picture itself is only 4 by 4 pixels, so red at all three shows that it
        // was stretched and not just placed in a corner.
        for (const QPoint& at : {QPoint(2, 2), QPoint(30, 12), QPoint(57, 21)})
            EXPECT_EQ(colourAt(box, at.x(), at.y()).name().toStdString(), "#ff0000")
                << box->objectName().toStdString() << " at " << at.x() << "," << at.y();
    }
    // A chosen picture gets a black frame, and loses it again.
    auto* tile = new PictureBox(&parent, QStringLiteral("tile"), PictureBox::Look::Picture);
    tile->resize(60, 24);
    tile->setPicture("\\bilder\\rot.bmp");
    tile->setBorder(true);
    // The frame is looked for at the left edge, halfway down, and the centre is checked right
    // after it: the frame has to be drawn over the edge without hiding the picture. The last
    // reading shows that the edge turns red again once the border is off.
    EXPECT_EQ(colourAt(tile, 0, 12).name().toStdString(), "#000000");
    EXPECT_EQ(colourAt(tile, 30, 12).name().toStdString(), "#ff0000");
    tile->setBorder(false);
    EXPECT_EQ(colourAt(tile, 0, 12).name().toStdString(), "#ff0000");
    frimo::setProgramFolder(before);
}

// Goes the other way round from the picker tests: the tile is clicked and the picker has to
// follow. A refusal must leave both sides as they were, so tile 0 is still lit after the third
// click and not merely CQV still on.
TEST(CoolerTypePageTest, TileClicksForwardToThePickers) {
    FakeHost host(D::I_VFL);
    auto* picker = host.create<MachVerdAlv>("MachVerdAlv");
    auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
    page->SetInitialValues();
    page->element(1, 0)->click(); // CCQV tile on
    EXPECT_EQ(picker->activeCodes(), QStringList({"CQV", "CCQV"}));
    // An empty preview is accepted as well, because this test sets no program folder and so cannot
    // count on the picture being there.
    EXPECT_TRUE(picker->previewPath().contains("ccqv", Qt::CaseInsensitive) ||
                picker->previewPath().isEmpty());
    page->element(1, 1)->click(); // and off again
    EXPECT_EQ(picker->activeCodes(), QStringList{"CQV"});
    page->element(0, 1)->click(); // the last one: refused
    EXPECT_EQ(picker->activeCodes(), QStringList{"CQV"});
    EXPECT_TRUE(page->isPictureActive(0));
    ASSERT_EQ(host.warnings.size(), 1);
    EXPECT_EQ(host.warnings.front(), host.controler.LoadString(1990));
    // The ammonia condensers of a type preselection are CQV units, in either form.
    for (const char* ammonia : {"NQH", "NQV"}) {
        page->SetAllActiveButtonsVisibleFalse();
        EXPECT_EQ(page->SetPicVisible(ammonia), "CQV");
        EXPECT_TRUE(page->isPictureActive(0)) << ammonia;
    }
}

// A tile switched on shows the picture of its own series beside the picker's buttons, one the
// installation has: every tile a user can click, in the DX, condenser and dry-cooler windows.
TEST(CoolerTypePageTest, EachTileSwitchedOnShowsThePictureOfItsSeries) {
    const struct {
        int16_t view;
        int16_t tile;
        const char* picture; ///< the file name begins so
        // Needed for the first tile of the condenser and dry-cooler windows, whose single picker
        // starts with that series alone. It could not be switched off and on again before another
        // one is on. In the DX window the second picker's series already fills that part, so -1 is
        // enough.
        int16_t otherTile;   ///< switched on first where the tile is the only one on
    } cases[] = {
        {D::I_LKR, 0, "qx_", -1},    {D::I_LKR, 1, "wj_ind", -1}, {D::I_LKR, 2, "jq_", -1},
        {D::I_LKR, 3, "zj_", -1},    {D::I_LKR, 4, "qx_ind", -1}, {D::I_LKR, 5, "jx_", -1},
        {D::I_LKR, 8, "qz_", -1},    {D::I_LKR, 9, "jz_", -1},    {D::I_LKR, 10, "jyka_", -1},
        {D::I_LKR, 11, "jynu_", -1}, {D::I_LKR, 12, "vq_", -1},   {D::I_VFL, 0, "cqv", 4},
        {D::I_VFL, 4, "cqh", -1},    {D::I_RKL, 0, "cqv", 2},     {D::I_RKL, 2, "ccqv", -1},
        {D::I_RKL, 4, "cqh", -1},
    };
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.view << " tile " << c.tile);
        FakeHost host(c.view);
        QVector<SeriesPicker*> pickers;
        if (c.view == D::I_LKR) {
            pickers << host.create<SeriesPicker>("MachVerdPerlaneN")
                    << host.create<SeriesPicker>("MachVerdZyr");
        } else {
            pickers << host.create<SeriesPicker>(c.view == D::I_VFL ? "MachVerdAlv" : "MachVerdSrk");
        }
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        // In the DX window the tiles from 8 on belong to the second picker, and the preview
        // appears in the picker that owns the tile. The other windows have one picker, which takes
        // all the tiles tried there.
        SeriesPicker* picker = c.view == D::I_LKR && c.tile >= 8 ? pickers[1] : pickers[0];
        if (c.otherTile >= 0) page->element(c.otherTile, 0)->click();
        // A tile lit from the start is switched off first. Otherwise the click under test would
        // change nothing, and the preview seen could be the one from the start.
        if (page->isPictureActive(c.tile)) page->element(c.tile, 1)->click();
        ASSERT_FALSE(page->isPictureActive(c.tile));
        page->element(c.tile, 0)->click();
        ASSERT_TRUE(page->isPictureActive(c.tile));
        const QString shown = picker->previewPath();
        EXPECT_TRUE(shown.section('\\', -1).startsWith(QLatin1String(c.picture), Qt::CaseInsensitive))
            << shown.toStdString();
        EXPECT_FALSE(frimo::findPicture(shown).isEmpty()) << shown.toStdString();
    }
    frimo::setProgramFolder(before);
}

// The page's index chooses the preview of the condenser and dry-cooler pickers; an index without
// a picture of its own leaves the preview as it was.
TEST(CoolerTypePageTest, ThePageIndexChoosesTheLinePickersPreview) {
    const struct {
        int16_t view;
        const char* picker;
        // The position in the vector is the index handed to loadPictGes. In the dry-cooler picker
        // 1, 3 and 5 have no picture, in the condenser picker only 3.
        std::vector<const char*> byIndex; ///< indexes 0 to 5; nullptr: unchanged
    } cases[] = {
        {D::I_VFL,
         "MachVerdAlv",
         {"\\bilder\\cqv08.bmp", "\\bilder\\yqv.bmp", "\\bilder\\ccqv.bmp", nullptr, "\\bilder\\cqh08.bmp",
          "\\bilder\\yqh.bmp"}},
        {D::I_RKL,
         "MachVerdSrk",
         {"\\bilder\\cqv08.bmp", nullptr, "\\bilder\\ccqv.bmp", nullptr, "\\bilder\\cqh08.bmp", nullptr}},
    };
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    for (const auto& c : cases) {
        FakeHost host(c.view);
        auto* picker = host.create<SeriesPicker>(QLatin1String(c.picker));
        ASSERT_NE(picker, nullptr);
        for (int16_t index = 0; index < int16_t(c.byIndex.size()); ++index) {
            // Brings the preview back to a known picture before each index. Without it, an index
            // that leaves the preview alone would be compared with whatever the index before had
            // loaded.
            picker->UnloadPictGes(); // the first active button's picture
            const QString start = picker->previewPath();
            ASSERT_FALSE(start.isEmpty());
            picker->loadPictGes(index);
            const char* expected = c.byIndex[size_t(index)];
            EXPECT_EQ(picker->previewPath(), expected != nullptr ? QLatin1String(expected) : start)
                << c.picker << " " << index;
        }
    }
    frimo::setProgramFolder(before);
}

// Each kind of window shows its own selection of the tiles, and tile 0 is lit in all five. The
// list holds tile numbers in ascending order, the order in which the loop below collects them.
TEST(CoolerTypePageTest, SetUpByWindow) {
    const struct {
        int16_t view;
        QVector<int> shown;
        int heightTwips; // 0: the layout's
    } cases[] = {
        {D::I_LKR, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12}, 0},
        {D::I_LKS, {0, 1, 2, 4, 5, 8, 9, 11}, 0},
        {D::I_LKP, {0, 1, 4, 5}, 0},
        {D::I_VFL, {0, 1, 4}, 4815},
        {D::I_RKL, {0, 2, 4}, 4800},
    };
    for (const auto& c : cases) {
        FakeHost host(c.view);
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        QVector<int> shown;
        // A tile counts as shown when either of its two elements is. isVisibleTo answers as if the
        // page were on the screen, which it is not here, so a plain isVisible would find no tile
        // at all.
        for (int tile = 0; tile < DlgZu_Kuehlertypen::kTiles; ++tile)
            if (page->element(tile, 0)->isVisibleTo(page) || page->element(tile, 1)->isVisibleTo(page))
                shown << tile;
        EXPECT_EQ(shown, c.shown) << c.view;
        EXPECT_TRUE(page->isPictureActive(0)) << c.view;
        if (c.heightTwips != 0) {
            // The height passes through whole pixels and back. At 96 dots per inch a pixel is 1440
            // / 96 = 15 twips, so the tolerance allows for one pixel of rounding.
            EXPECT_NEAR(frimo::pixelsToTwipsY(page->height(), page), c.heightTwips, 15);
        }
    }

    FakeHost caller(D::I_LKR);
    // With a caller's start the page must not light its usual first tile, as the series are still
    // to come from the caller. The flag is set before the page is made.
    caller.callerStart = true;
    auto* page = caller.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
    page->SetInitialValues();
    for (int16_t tile = 0; tile < DlgZu_Kuehlertypen::kTiles; ++tile)
        EXPECT_FALSE(page->isPictureActive(tile));
}

// The tiles a window shows stand in even columns: along each row of tiles the step from one tile
// to the next is the same, and no tile runs into its neighbour.
TEST(CoolerTypePageTest, TheTilesOfARowStandInEvenColumns) {
    for (const int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_VFL, D::I_RKL}) {
        FakeHost host(view);
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        // The parent is part of the key because y is measured within the parent: tiles of the
        // upper and lower box can have the same y without standing in one row.
        std::map<std::pair<const QObject*, int>, std::vector<QRect>> rows; // by area and top
        for (int tile = 0; tile < DlgZu_Kuehlertypen::kTiles; ++tile) {
            const PictureBox* picture = page->element(tile, 0);
            if (!picture->isVisibleTo(page) && !page->element(tile, 1)->isVisibleTo(page)) continue;
            rows[{picture->parent(), picture->y()}].push_back(picture->geometry());
        }
        int rowsOfSeveral = 0;
        for (auto& [where, tiles] : rows) {
            if (tiles.size() < 2) continue;
            ++rowsOfSeveral;
            // The tiles were collected by number, which need not be their order from left to
            // right. Unsorted, the steps could come out negative.
            std::sort(tiles.begin(), tiles.end(),
                      [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
            const int step = tiles[1].x() - tiles[0].x();
            for (size_t i = 1; i < tiles.size(); ++i) {
                // The first gap sets the measure for the rest of the row, and one pixel of
                // difference is left for rounding. Since right() is the last pixel inside a
                // rectangle, tiles that just touch still pass the check below.
                EXPECT_NEAR(tiles[i].x() - tiles[i - 1].x(), step, 1)
                    << view << " tile " << i << " at y " << where.second;
                EXPECT_GT(tiles[i].left(), tiles[i - 1].right()) << view << " tile " << i;
            }
        }
        // Guards against an empty pass: if no row held two tiles, nothing above would have been
        // compared and the test would prove nothing.
        EXPECT_GT(rowsOfSeveral, 0) << view;
    }
}

// Every tile picture the page shows in each window, and the link to the Zyr line, is one of the
// installation: no empty box.
TEST(CoolerTypePageTest, EveryTilePictureShownIsFoundInTheProgramFolder) {
    const QString before = frimo::programFolder();
    frimo::setProgramFolder(QStringLiteral(FRIMO_SOURCE_DATA_DIR));
    for (int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_VFL, D::I_RKL}) {
        FakeHost host(view);
        auto* page = host.create<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        page->SetInitialValues();
        QStringList shown;
        for (PictureBox* box : page->findChildren<PictureBox*>())
            if (box->isVisibleTo(page) &&
                (box->objectName().startsWith("Image") || box->objectName() == "imgNextZyrLine")) {
                shown << box->objectName();
                EXPECT_TRUE(box->hasPicture()) << view << " " << box->objectName().toStdString();
            }
        // Three is the smallest number of tiles any of these windows shows, in the condenser and
        // dry-cooler ones. The check keeps the loop from passing because renamed boxes no longer
        // match the names looked for.
        EXPECT_GE(shown.size(), 3) << view;
        // The link to the Zyr line's brochure stays out of sight: this installation has none.
        EXPECT_FALSE(shown.contains("imgNextZyrLine")) << view;
    }
    frimo::setProgramFolder(before);
}

// After QX has gone, QZ is the last series of both pickers, so the click on its tile has to be
// refused by the picker behind it. Exactly one warning shows that the first click, which emptied
// the other picker, was allowed.
TEST(CoolerTypePageTest, DxRefusalWhenTheZyrPickerHoldsTheLastSeries) {
    AirCoolerWindow window;
    window.perlane->box(0)->click(); // QX off; QZ remains
    window.page->setPictureActive(8);
    window.page->element(8, 1)->click();
    EXPECT_TRUE(window.zyr->isActive(0));
    EXPECT_EQ(window.host.warnings.size(), 1);
}

// The tiles of the lower box belong to the Zyr picker of the DX window, not to the Perlane one.
TEST(CoolerTypePageTest, DxLowerTilesSwitchTheZyrSeries) {
    // QZ may go off because QX in the other picker keeps the rule satisfied. Switching JZ on
    // afterwards must fill only the Zyr picker; QX is checked both times to show that the lower
    // tiles do not reach into the other one.
    AirCoolerWindow window;
    window.page->element(8, 1)->click(); // QZ off; QX remains
    EXPECT_TRUE(window.host.warnings.isEmpty());
    EXPECT_FALSE(window.page->isPictureActive(8));
    EXPECT_TRUE(window.zyr->activeCodes().isEmpty());
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"QX"});
    window.page->element(9, 0)->click(); // JZ on
    EXPECT_EQ(window.zyr->activeCodes(), QStringList{"JZ"});
    EXPECT_EQ(window.perlane->activeCodes(), QStringList{"QX"});
}

TEST(CoolerTypePageTest, TheBrochureLinkOpensTheBrochureOrSaysItIsNotInstalled) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = frimo::programFolder();
    // The empty folder is set before the window is made, as the state of the link is decided while
    // the page is being set up. brochurePath follows the folder in force when it is asked.
    frimo::setProgramFolder(folder.path());
    OpenerStandIn opener;
    MessageBoxRecorder boxes;
    AirCoolerWindow window;
    const QString brochure = folder.filePath("Bilder/Sonstiges/ZL.pdf");
    EXPECT_EQ(DlgZu_Kuehlertypen::brochurePath(), brochure);
    auto* link = window.page->findChild<PictureBox*>("imgNextZyrLine");
    ASSERT_NE(link, nullptr);
    Cls_Controler& c = window.host.controler;

    // No brochure in this installation: the link is off and its tooltip says why. Asked all
    // the same, the page says the document is not part of the installation (it used to report
    // a lost file: "The file was not found: .../ZL.pdf"), and no program is asked.
    EXPECT_FALSE(link->isEnabled());
    EXPECT_FALSE(link->isVisibleTo(window.page)) << "a greyed link to nothing";
    EXPECT_EQ(link->toolTip(), c.LoadString(DlgZu_Kuehlertypen::I_MsgNichtInstalliert) + " ZL.pdf");
    // A click on the disabled link must do nothing, not even show a message. Calling openBrochure
    // directly gets past the link, and only then does the page explain itself, with one box and
    // without starting the opener.
    link->click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    window.page->openBrochure();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, c.LoadString(DlgZu_Kuehlertypen::I_MsgNichtInstalliert) + "\nZL.pdf");
    EXPECT_FALSE(boxes.boxes[0].text.contains(c.LoadString(3941)));
    EXPECT_TRUE(opener.opened().isEmpty());

    QDir().mkpath(folder.filePath("Bilder/Sonstiges"));
    QFile pdf(brochure);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    // An installation with the brochure: the page, asked again, opens the link.
    window.page->updateBrochureLink();
    EXPECT_TRUE(link->isEnabled());
    EXPECT_TRUE(link->isVisibleTo(window.page));
    EXPECT_TRUE(link->toolTip().isEmpty());
    const struct {
        int exitCode;
        QString message;
    } cases[] = {
        {0, {}}, {3, c.LoadString(3942) + "\n" + brochure}, {4, c.LoadString(3943) + "\n" + brochure}};
    // The exit code of the opener decides what the user is told: 0 stays silent, 3 shows string
    // 3942 and 4 shows string 3943, both followed by the full path. In each round the opener must
    // have been given exactly this one file.
    for (const auto& k : cases) {
        // Clears the message left by the round before, and in the first round the one from
        // openBrochure, so the count below refers to this click alone.
        boxes.boxes.clear();
        opener.exitWith(k.exitCode);
        link->click();
        // The click does not wait for the opener to finish, and the message depends on its exit
        // code. Reading the boxes before it has ended could miss a message still to come.
        ASSERT_TRUE(opener.waitUntilEnded());
        EXPECT_EQ(opener.opened(), QStringList{brochure}) << k.exitCode;
        if (k.message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << k.exitCode;
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1) << k.exitCode;
            EXPECT_EQ(boxes.boxes[0].text, k.message) << k.exitCode;
        }
    }
    frimo::setProgramFolder(before);
}

} // namespace
