/*
 * Lets the user switch fin classes on and off over a background picture, with a recalculation
 * request to the host window after each switch. switchOn and switchOff change the button state,
 * and activeCodes and IsButtonActiv read it back. Tooltips and background depend on language and
 * units, so SpracheUmsetzen refreshes both. The four classes keep the same order in the button
 * table and in the tooltip list.
 */
#include "selection/MachVerdLam.h"

#include "selection/PictureBox.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QResizeEvent>

namespace {

// The position here is the class index; SetToolTips pairs its texts with it, so a changed order
// needs the same change there.
QVector<SeriesButton> buttons() {
    return {
        {"A", "A", "pic_aa", "pic_ap", {120, 270}, {120, 270}, {}, -1, 0, {}},
        {"B", "B", "pic_ba", "pic_bp", {1680, 270}, {1680, 270}, {}, -1, 0, {}},
        {"K", "K", "pic_ka", "pic_kp", {120, 645}, {120, 645}, {}, -1, 0, {}},
        {"L", "L", "pic_la", "pic_lp", {1680, 645}, {1680, 645}, {}, -1, 0, {}},
    };
}

// The number has to agree with the "#10#" that SetToolTips uses for the unit text, or value and
// unit would no longer belong together.
constexpr int16_t kFinSpacingUnit = 10;

} // namespace

MachVerdLam::MachVerdLam(QWidget* parent)
    : SeriesPicker(parent, QStringLiteral("MachVerdLam"), buttons(), {3420, 1095}, QRect()) {
    m_background = new PictureBox(this, QStringLiteral("pic_hintergrund"));
    m_background->setGeometry(rect());
    m_background->setPicture(QStringLiteral("\\bilder\\Lamellenabstand.bmp"));
    // The background is created after the buttons and would cover them; lowering it puts it
    // behind.
    m_background->lower();
}

void MachVerdLam::resizeEvent(QResizeEvent* event) {
    SeriesPicker::resizeEvent(event);
    // The windows place the picker narrower than it is made: a picture kept at the made size
    // showed only a sliver of its right part.
    m_background->setGeometry(rect());
}

void MachVerdLam::switchOn(int button) {
    setActive(button, true);
    if (hostWindow() != nullptr) hostWindow()->mnu_neuewerte_Click();
}

// The check comes before the change: with one class left, the click brings a warning and the class
// stays on, so the filter does not end up without a class.
void MachVerdLam::switchOff(int button) {
    if (WaechterKeinButton())
        MsgWarnung1();
    else
        setActive(button, false);
    // Runs after a refused click too, where the active classes are the same as before.
    if (hostWindow() != nullptr) hostWindow()->mnu_neuewerte_Click();
}

void MachVerdLam::writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const {
    filter.Lamellenart = slotValues;
}

QString MachVerdLam::SetPicVisible(const QString& code) {
    // The string is a quoted list without its outermost quotes and must match character for
    // character.
    const bool all = code == QLatin1String("A','B','K','L");
    // Each button is set, not just the matching one, so "b" leaves B alone on and a code that fits
    // no class turns the whole row off.
    for (int k = 0; k < buttonCount(); ++k)
        setActive(k, all || m_buttons[k].code.compare(code, Qt::CaseInsensitive) == 0);
    return code;
}

void MachVerdLam::IsButtonActiv(QStringList& codes, int16_t& next) const {
    const QStringList active = activeCodes();
    if (active.isEmpty()) return;
    codes = active;
    // The count doubles as the next free position: with B and K active, codes is {B, K} and next
    // is 2.
    next = int16_t(active.size());
}

void MachVerdLam::SetToolTips(int16_t language) {
    (void)language;
    const Cls_Controler* controler = hostWindow() != nullptr ? hostWindow()->AppControler : nullptr;
    if (controler == nullptr) return;
    const QString unit = controler->LoadUnit(QStringLiteral("#10#"));
    const QStringList formats{controler->LoadUnitFormat(kFinSpacingUnit)};
    // Converts from millimetres to the current unit system and applies that system's number
    // format.
    auto spacing = [&](double millimetres) {
        return controler->LoadUnitVal(millimetres, kFinSpacingUnit, formats).toString();
    };
    const QStringList tips{spacing(4.5) + ' ' + unit, spacing(7.0) + ' ' + unit,
                           spacing(9.3) + QStringLiteral(" - ") + spacing(10) + ' ' + unit,
                           spacing(12) + ' ' + unit};
    for (int k = 0; k < buttonCount(); ++k) {
        // Both pictures of a button get the text, because either one may be the visible one under
        // the mouse.
        box(2 * k)->setToolTip(tips[k]);
        box(2 * k + 1)->setToolTip(tips[k]);
    }
}

void MachVerdLam::SpracheUmsetzen(int16_t language) {
    SetToolTips(language);
    // Every language has its picture: the title is part of it.
    QString path = QStringLiteral("\\bilder\\Lamellenabstand.bmp");
    // A language without a match below keeps the default picture set above.
    if (language == Cls_Definitions::I_Sp_E) path = QStringLiteral("\\bilder\\Lamellenabstand_en.jpg");
    if (language == Cls_Definitions::I_Sp_F) path = QStringLiteral("\\bilder\\Lamellenabstand_fr.jpg");
    if (language == Cls_Definitions::I_Sp_R) path = QStringLiteral("\\bilder\\Lamellenabstand_ru.jpg");
    if (language == Cls_Definitions::I_Sp_S) path = QStringLiteral("\\bilder\\Lamellenabstand_es.jpg");
    m_background->setPicture(path);
    m_backgroundPath = path;
}
