/*
 * Keeps the on/off state of a series in nothing but which of its two picture boxes is hidden:
 * queries read the boxes and changes show or hide them. A click runs switchOn or switchOff, which
 * change the boxes first and then pass the result to the host window, the option panel and the
 * cooler-type page. SetPicVisible and its like flip the boxes without that hand-over, while
 * showActivesBild gives code the full effect of a click. The host is looked up once in the
 * constructor and may be null, so methods test it before use.
 */
#include "selection/SeriesPicker.h"

#include "selection/BlockHost.h"
#include "selection/PictureBox.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QDebug>

SeriesPicker::SeriesPicker(QWidget* parent, const QString& name, const QVector<SeriesButton>& buttons,
                           QSize sizeTwips, QRect previewTwips)
    : QWidget(parent), m_buttons(buttons) {
    setObjectName(name);
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, sizeTwips.width(), sizeTwips.height());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(198, 198, 198));
    setPalette(background);

    for (int k = 0; k < m_buttons.size(); ++k) {
        const SeriesButton& button = m_buttons[k];
        auto* active = new PictureBox(this, button.activeName, PictureBox::Look::ActiveButton);
        auto* passive = new PictureBox(this, button.passiveName, PictureBox::Look::PassiveButton);
        active->setText(QStringLiteral("\u2713 ") + button.caption);
        passive->setText(button.caption);
        frimo::placeTwips(active, button.activeAt.x(), button.activeAt.y(), kButtonWidthTwips,
                          kButtonHeightTwips);
        frimo::placeTwips(passive, button.passiveAt.x(), button.passiveAt.y(), kButtonWidthTwips,
                          kButtonHeightTwips);
        // A click on the visible picture asks for the opposite state. k is captured by value
        // because the loop variable moves on.
        connect(active, &PictureBox::clicked, this, [this, k] { switchOff(k); });
        connect(passive, &PictureBox::clicked, this, [this, k] { switchOn(k); });
        // The active box must go in before the passive one: button 2 then owns slots 4 and 5, and
        // the index arithmetic in the other methods relies on this.
        m_boxes << active << passive;
    }
    // Without a valid rectangle m_preview stays null, and loadPreview and UnloadPicture then do
    // nothing.
    if (previewTwips.isValid()) {
        m_preview = new PictureBox(this, QStringLiteral("pic_gesamt"));
        frimo::placeTwips(m_preview, previewTwips.x(), previewTwips.y(), previewTwips.width(),
                          previewTwips.height());
    }

    // Start: the first button on, the others off; a caller that named a device type decides
    // the series itself, so then every button starts off.
    for (int k = 0; k < m_buttons.size(); ++k)
        setActive(k, k == 0);
    const Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    if (host != nullptr && host->IsTaviAufrufer() && controler != nullptr &&
        !controler->Auswahlkriterien.IsErsterAuftruf())
        setActive(0, false);
    if (!m_buttons.isEmpty()) loadPreview(m_buttons[0].preview);
}

// State ----------------------------------------------------------------------------------------

bool SeriesPicker::isActive(int button) const {
    // value() gives null for an index outside the list, so an unknown button counts as off. The
    // explicit hide flag is read instead of visibility, which would report every button off until
    // the window is shown.
    const PictureBox* active = m_boxes.value(2 * button);
    return active != nullptr && !active->isHidden();
}

// Exactly one box of the pair shows afterwards, so this also brings back a button that hideButton
// had taken away. The index is not checked here.
void SeriesPicker::setActive(int button, bool on) {
    m_boxes[2 * button]->setHidden(!on);
    m_boxes[2 * button + 1]->setHidden(on);
}

// With both boxes hidden the button counts as off and cannot be clicked.
void SeriesPicker::hideButton(int button) {
    m_boxes[2 * button]->hide();
    m_boxes[2 * button + 1]->hide();
}

// Takes a slot, not a button number: an even slot asks whether the button is on, an odd one
// whether its passive picture shows.
bool SeriesPicker::PicVisible(int16_t index) const {
    const PictureBox* picture = m_boxes.value(index);
    return picture != nullptr && !picture->isHidden();
}

bool SeriesPicker::profi() const {
    return host != nullptr && host->i_AuswahlId == Cls_Definitions::I_PAuswahl;
}

QString SeriesPicker::text(int16_t id) const {
    return host != nullptr && host->AppControler != nullptr ? host->AppControler->LoadString(id) : QString();
}

// Looked up by name on each call, so a partner created after this picker is still found. Null
// means no partner name, no host or no such picker.
ButtonPicker* SeriesPicker::partner() const {
    const QString name = partnerName();
    return name.isEmpty() || host == nullptr ? nullptr : host->buttonPicker(name);
}

// The rule that keeps a series on ------------------------------------------------------------------

bool SeriesPicker::ButtonAktiv(int16_t allowance) const {
    int passive = 0;
    for (int k = 0; k < m_buttons.size(); ++k)
        if (!isActive(k)) ++passive;
    // True while at least two buttons are on, for allowance 0. With four buttons NPicture is 7 and
    // the limit is 2.5: two passive buttons pass, three do not. A larger allowance forgives that
    // many passive buttons. Buttons hidden altogether count as passive.
    return double(passive - allowance) < double(NPicture()) / 2.0 - 1.0;
}

// True means the switch-off must be refused. Own buttons are asked first; only when they cannot
// spare one does the partner's answer decide, and without a partner name the refusal stands.
bool SeriesPicker::Buttonkontrolle() const {
    if (ButtonAktiv(0)) return false;
    const QString name = partnerName();
    if (name.isEmpty() || host == nullptr) return true;
    return !host->ButtonAktiv(name);
}

void SeriesPicker::MsgWarnung1() {
    if (host != nullptr) host->msgWarnung(text(1990), QString());
}

// Clicks -------------------------------------------------------------------------------------

void SeriesPicker::switchOn(int button) {
    // In the profi selection everything goes off before the clicked button goes on; the other way
    // round the clearing would switch the new series off again.
    if (profi()) {
        ButtonPicker* other = partner();
        if (other != nullptr) other->UnloadPicture();
        SetAllActiveButtonsVisibleFalse();
        if (other != nullptr) other->SetAllActiveButtonsVisibleFalse();
    }
    loadPreview(m_buttons[button].preview);
    setActive(button, true);
    if (host != nullptr) host->mnu_neuewerte_Click();
    // Has to follow setActive, because the codes handed over are read from the boxes.
    SetControlItems();
    setPictureActive(m_buttons[button].tile, 1);
}

void SeriesPicker::switchOff(int button) {
    if (previewBeforeRule()) loadPreview(m_buttons[button].preview);
    if (Buttonkontrolle()) {
        MsgWarnung1();
        return;
    }
    // The profi selection holds one series. Switching every button off, as this click once
    // did, left no series at all; the first other active series stays on instead.
    int ownSurvivor = -1;
    // Holds a slot of the partner, whereas ownSurvivor holds a button number.
    int partnerSurvivor = -1;
    ButtonPicker* other = partner();
    // The survivors must be found before the clearing below, since the hidden boxes are the sole
    // record of what was on. With buttons 0 and 2 on and 2 clicked, ownSurvivor becomes 0,
    // everything goes off, and switchOn(0) at the end restores it. The partner is searched only
    // when no own button qualifies, in steps of two so that just the active pictures are looked
    // at.
    if (profi()) {
        for (int k = 0; k < m_buttons.size() && ownSurvivor < 0; ++k)
            if (k != button && isActive(k)) ownSurvivor = k;
        if (ownSurvivor < 0 && other != nullptr)
            for (int16_t slot = 0; slot <= other->NPicture() && partnerSurvivor < 0; slot += 2)
                if (other->PicVisible(slot)) partnerSurvivor = slot;
        SetAllActiveButtonsVisibleFalse();
        if (other != nullptr) other->SetAllActiveButtonsVisibleFalse();
    }
    setActive(button, false);
    if (host != nullptr) host->mnu_neuewerte_Click();
    // Runs after the button is off, so the preview moves to a series that is still on, or empties
    // when there is none.
    refreshActivesBild();
    SetControlItems();
    setPictureActive(m_buttons[button].tile, 0);
    if (ownSurvivor >= 0)
        switchOn(ownSurvivor);
    else if (partnerSurvivor >= 0)
        other->showActivesBild(int16_t(partnerSurvivor));
}

// Codes --------------------------------------------------------------------------------------

QString SeriesPicker::filterCode(int button, const Cls_UserDataFilter& filter) const {
    (void)filter;
    return m_buttons[button].code;
}

Cls_UserDataFilter& SeriesPicker::ControlValues(Cls_UserDataFilter& filter) {
    // One entry per box, with an invalid QVariant for whatever is off. Three buttons with only the
    // middle one on give six entries, the code at index 2 and the rest invalid. writeFilter
    // decides where the list is stored.
    QVariantList slotValues;
    for (int index = 0; index < m_boxes.size(); ++index)
        slotValues << QVariant();
    for (int k = 0; k < m_buttons.size(); ++k)
        if (isActive(k)) slotValues[2 * k] = filterCode(k, filter);
    writeFilter(filter, slotValues);
    return filter;
}

// Gives the codes as the table has them, without the changes filterCode or listCode may make.
QStringList SeriesPicker::activeCodes() const {
    QStringList codes;
    for (int k = 0; k < m_buttons.size(); ++k)
        if (isActive(k)) codes << m_buttons[k].code;
    return codes;
}

void SeriesPicker::GetStringOfActiveButton(QStringList& codes, int16_t& last) const {
    QStringList found;
    for (int k = 0; k < m_buttons.size(); ++k)
        if (isActive(k)) found << listCode(k);
    // With nothing on, codes keeps its former content and only last tells the caller, so last must
    // be tested before codes is used.
    if (found.isEmpty()) {
        last = -1;
        return;
    }
    codes = found;
    // last is the highest index, not a count: two active buttons give 1.
    last = int16_t(found.size() - 1);
}

QVector<QPair<int, QString>> SeriesPicker::typeOrder() const {
    QVector<QPair<int, QString>> order;
    for (int k = 0; k < m_buttons.size(); ++k)
        order.append({k, m_buttons[k].code});
    return order;
}

void SeriesPicker::IsButtonActiv(QStringList& codes, int16_t& next) const {
    for (const auto& [button, code] : typeOrder()) {
        if (!isActive(button)) continue;
        // Writing starts at next and moves it on, so several pickers can fill one list in turn.
        // Entering with next = 2 and two active buttons fills 2 and 3 and leaves next at 4.
        // Anything the list held from next onward is cut off.
        codes.resize(next + 1);
        codes[next] = code;
        ++next;
    }
}

QString SeriesPicker::codeAt(int16_t slot) const {
    return slot >= 0 && slot % 2 == 0 && slot / 2 < m_buttons.size() ? m_buttons[slot / 2].code : QString();
}

// The answer 0 can mean the first button or no match; a caller that must tell them apart compares
// codeAt(0) with its code.
int16_t SeriesPicker::getSelectedButtonIndex(const QString& code) const {
    for (int16_t index = 0; index < m_boxes.size(); ++index)
        if (codeAt(index).compare(code, Qt::CaseInsensitive) == 0) return index;
    return 0;
}

int16_t SeriesPicker::offeredIndex(const QString& code) const {
    // A caller names a series by its code ("JXF", "QJ"), as the line's answer lists it ("JXG")
    // or by its caption ("JX", "ZJ").
    int16_t slot = -1;
    // All codes are tried before any caption, so a caption that equals another button's code
    // cannot win over it.
    for (int k = 0; k < m_buttons.size() && slot < 0; ++k)
        if (m_buttons[k].code.compare(code, Qt::CaseInsensitive) == 0 ||
            listCode(k).compare(code, Qt::CaseInsensitive) == 0)
            slot = int16_t(2 * k);
    for (int k = 0; k < m_buttons.size() && slot < 0; ++k)
        if (m_buttons[k].caption.compare(code, Qt::CaseInsensitive) == 0) slot = int16_t(2 * k);
    // A button the window keeps hidden (a series its line does not offer) is not offered.
    if (slot < 0 || !(PicVisible(slot) || PicVisible(slot + 1))) return -1;
    return slot;
}

// Hand-over to the option panels ---------------------------------------------------------------------

void SeriesPicker::SetControlItems() {
    if (host == nullptr) return;
    QStringList codes;
    int16_t last = -1;
    ButtonPicker* other = partner();
    // A partner name whose picker is not found is treated like having no partner.
    if (other == nullptr) {
        GetStringOfActiveButton(codes, last);
        if (last < 0) {
            if (!handsOverWithoutCodes()) return;
            // The panel gets one empty code instead of an empty list when this picker allows a
            // hand-over with nothing on.
            codes = QStringList{QString()};
        }
    } else if (leadsCodeList()) {
        GetStringOfActiveButton(codes, last);
        other->GetStringOfActiveButton(codes, last);
    } else {
        other->GetStringOfActiveButton(codes, last);
        GetStringOfActiveButton(codes, last);
    }
    RecordSet* items = host->RstControlItems();
    const QString target = host->i_AuswahlId == Cls_Definitions::I_SAuswahl ? QStringLiteral("MachineEquip")
                                                                            : QStringLiteral("MachVerdprofi");
    OptionPanel* panel = host->optionPanel(target);
    // Panel and record set may each be absent; the window trim below runs even then.
    if (panel != nullptr && items != nullptr) panel->SetControlItems(codes, *items);
    applyWindowTrim();
}

void SeriesPicker::applyWindowTrim() {
    if (host == nullptr || partnerName().isEmpty()) return;
    const int16_t view = host->viewId();
    // Both pickers are trimmed, whichever one was clicked. Pickers without a partner name have
    // already left above, and other views than these two change nothing.
    for (ButtonPicker* picker : {static_cast<ButtonPicker*>(this), partner()}) {
        if (picker == nullptr) continue;
        if (view == Cls_Definitions::I_LKP)
            picker->SettingsPlk();
        else if (view == Cls_Definitions::I_LKS)
            picker->SettingsLks();
    }
}

// Programmatic changes ---------------------------------------------------------------------------

void SeriesPicker::SetAllActiveButtonsVisibleFalse() {
    // Touches boxes and, where the hook asks for it, tiles. Preview, host and option panels are
    // not told; the caller has to do that.
    for (int k = 0; k < m_buttons.size(); ++k) {
        if (keepsHiddenWhenAllOff(k))
            hideButton(k);
        else
            setActive(k, false);
        if (mirrorsProgrammaticChanges()) setPictureActive(m_buttons[k].tile, 0);
    }
}

QString SeriesPicker::SetPicVisible(const QString& code) {
    // plainCode is not const and may change the picker itself, so it runs once, before the search.
    // A code without a button switches nothing, yet its plain form is still returned.
    const QString plain = plainCode(code);
    for (int k = 0; k < m_buttons.size(); ++k) {
        if (m_buttons[k].code.compare(plain, Qt::CaseInsensitive) != 0) continue;
        setActive(k, true);
        if (mirrorsProgrammaticChanges()) setPictureActive(m_buttons[k].tile, 1);
        break;
    }
    return plain;
}

// Counterpart of SetPicVisible. A match that was hidden altogether appears as a passive button.
void SeriesPicker::SetPicColorBlue(const QString& code) {
    const QString plain = passiveCode(code);
    for (int k = 0; k < m_buttons.size(); ++k) {
        if (m_buttons[k].code.compare(plain, Qt::CaseInsensitive) != 0) continue;
        setActive(k, false);
        if (mirrorsProgrammaticChanges()) setPictureActive(m_buttons[k].tile, 0);
        break;
    }
}

// Expects the even slot of a button: 4 shows and enables the active picture of button 2 and hides
// its passive one in slot 5. Preview and codes follow only with showActivesBild.
void SeriesPicker::setButtonActive(int16_t index, int16_t visible) {
    (void)visible;
    if (index < 0 || index >= m_boxes.size()) return;
    m_boxes[index]->show();
    m_boxes[index]->setEnabled(true);
    if (index + 1 < m_boxes.size()) m_boxes[index + 1]->hide();
}

void SeriesPicker::showActivesBild(int16_t index) {
    // Odd slots are passive pictures and start nothing. The rest goes through switchOn, so in the
    // profi selection this call also switches the other series off.
    if (index < 0 || index % 2 != 0) return;
    const int button = index / 2;
    if (startsByCaller(button)) switchOn(button);
}

void SeriesPicker::setPictureActive(int16_t tile, int flag) {
    // A negative tile marks a series without a tile on the cooler-type page. Flags other than 0
    // and 1 have no effect.
    if (host == nullptr || tile < 0) return;
    CoolerTypePage* page = host->coolerTypePage();
    if (page == nullptr) return;
    if (flag == 1)
        page->setPictureActive(tile);
    else if (flag == 0)
        page->setPicturePassiv(tile);
}

// False starts the restriction and true ends it. Either way the restricted buttons end up off, so
// a series that was on before is not switched back on.
void SeriesPicker::AdjustButtonsTo744(bool enabled) {
    for (int k = 0; k < m_buttons.size(); ++k) {
        if (!restrictedUnderR744(k)) continue;
        // Must be read before setActive, which shows the passive picture and so wipes out the
        // hidden state. A hidden button 3 is noted, shows locked during the restriction, and is
        // hidden again by the loop below when it ends.
        const bool wasHidden = m_boxes[2 * k]->isHidden() && m_boxes[2 * k + 1]->isHidden();
        // Kept until the restriction ends, also when it is applied twice (an R744 code).
        if (!enabled && wasHidden && !m_hiddenBefore744.contains(k)) m_hiddenBefore744 << k;
        setActive(k, false);
        m_boxes[2 * k + 1]->setEnabled(enabled);
    }
    // A button that the layout or the window trim keeps hidden shows locked under R744 and
    // goes back into hiding after it, instead of staying there to be clicked.
    if (enabled) {
        for (int k : std::as_const(m_hiddenBefore744))
            hideButton(k);
        m_hiddenBefore744.clear();
    }
    // Called at the start and at the end of the restriction, once the boxes are final.
    afterR744Restriction();
}

// True as soon as one button is on, the first button included.
bool SeriesPicker::IsButtonNotVqActiv() const {
    for (int k = 0; k < m_buttons.size(); ++k)
        if (isActive(k)) return true;
    return false;
}

// Preview and tooltips -------------------------------------------------------------------------------

void SeriesPicker::loadPreview(const QString& windowsPath) {
    if (m_preview == nullptr) return;
    m_preview->setPicture(windowsPath);
    // A picture that could not be loaded leaves the path empty, so previewPath never names
    // something the box does not show.
    m_previewPath = m_preview->hasPicture() ? windowsPath : QString();
}

void SeriesPicker::UnloadPicture() {
    if (m_preview == nullptr) return;
    m_preview->clearPicture();
    m_previewPath.clear();
}

// The first active button in table order that has a preview wins, not the one clicked last.
void SeriesPicker::refreshActivesBild() {
    for (int k = 0; k < m_buttons.size(); ++k) {
        if (!m_buttons[k].preview.isEmpty() && isActive(k)) {
            loadPreview(m_buttons[k].preview);
            return;
        }
    }
    UnloadPicture();
}

void SeriesPicker::loadPictGes(int16_t tile) {
    const auto it = m_tilePreviews.constFind(tile);
    // A tile without an entry leaves the present preview standing.
    if (it != m_tilePreviews.constEnd()) loadPreview(*it);
}

void SeriesPicker::SetToolTips(int16_t language) {
    (void)language;
    for (int k = 0; k < m_buttons.size(); ++k) {
        const SeriesButton& button = m_buttons[k];
        const QString tip =
            button.tooltipId != 0 ? text(button.tooltipId) + button.tooltipSuffix : button.tooltipSuffix;
        // Both boxes get the same tip, because either may be the one on show.
        m_boxes[2 * k]->setToolTip(tip);
        m_boxes[2 * k + 1]->setToolTip(tip);
    }
}

// Caller start -------------------------------------------------------------------------------

QStringList SeriesPicker::applyCallerStart(SelectionWindow& window, const QVector<CallerSeries>& series) {
    QStringList ignored;
    ButtonPicker* first = nullptr;
    bool anyOn = false;
    for (const CallerSeries& entry : series) {
        ButtonPicker* picker = window.buttonPicker(entry.pickerName);
        // A picker name the window does not have is passed over, and its codes are not added to
        // the ignored list.
        if (picker == nullptr) continue;
        if (first == nullptr) first = picker;
        for (const QString& code : entry.codes) {
            if (code.isEmpty()) continue;
            const int16_t index = picker->getSelectedButtonIndex(code);
            // An unknown code also answers slot 0; it must not switch the first series on unasked.
            const auto* seriesPicker = dynamic_cast<const SeriesPicker*>(picker);
            // codeAt belongs to SeriesPicker, so the check is limited to that class; for another
            // kind of picker the index is taken as it comes.
            if (seriesPicker != nullptr &&
                seriesPicker->codeAt(index).compare(code, Qt::CaseInsensitive) != 0) {
                ignored << code;
                continue;
            }
            picker->setButtonActive(index, 1);
            // Acts as a click, so in the profi selection each known code replaces the one before
            // it and the last stays on.
            picker->showActivesBild(index);
        }
    }
    // A separate pass after all codes are applied, because a later code may have switched off a
    // series in an earlier picker. Buttons that were on before the call count too.
    for (const CallerSeries& entry : series)
        if (ButtonPicker* picker = window.buttonPicker(entry.pickerName); picker != nullptr)
            for (int16_t slot = 0; slot <= picker->NPicture(); slot += 2)
                anyOn = anyOn || picker->PicVisible(slot);
    if (!anyOn && first != nullptr) {
        first->setButtonActive(0, 1);
        first->showActivesBild(0);
    }
    if (!ignored.isEmpty())
        qWarning().noquote() << "Caller start: series codes no picker knows were ignored:"
                             << ignored.join(", ");
    return ignored;
}
