/*
 * Builds a panel of three drop-down lists for defrost, fan and corrosion protection, fills them
 * from the control-item set for the active series and writes the choices into the search filter.
 * SetControlItems refills the lists and then applies the entries held in the controller's
 * criteria. Each list has a parallel id vector, through which ControlValues turns a position into
 * a designation id. Choices made by code go through selectEntry, which runs the same reaction as a
 * user's choice. The defrost choice decides whether the corrosion list is open. For the views
 * I_VFL and I_RKL only the fan list is filled and shown.
 */
#include "selection/MachineEquip.h"

#include "selection/BlockHost.h"
#include "selection/PictureBox.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

#include "core/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

namespace {

// These positions index the name tables below, the widget arrays and m_ids. The accessors in the
// header use the same numbers as literals, so the order has to stay.
constexpr int kDefrost = 0;
constexpr int kFan = 1;
constexpr int kCorrosion = 2;

// GetCtrWithExpression finds the controls by these object names, and ClickControlItem gets one of
// them as its controlName.
const char* const kListNames[] = {"CboxAbtauung", "CboxVentilator", "CboxKorrosion"};
const char* const kLabelNames[] = {"lb_abt", "lb_vent", "lb_korros"};
const char* const kHelpNames[] = {"hlp_abt", "hlp_vent", "hlp_korro"};
const char* const kDesignTexts[] = {"Abtauung", "Ventilator (en)", "Korrosionsschutz"};
// Tops of the three blocks in twips. The label stands at the top and the list 240 below it, so the
// fan list begins at 840.
constexpr int kRowTops[] = {0, 600, 1200};

/// The drop-down part as wide as the widest entry (plus the scroll bar and a margin).
class WideComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Measured at each opening, so refilled entries and a changed font are taken into account.
    void showPopup() override {
        int widest = 0;
        const QFontMetrics metrics(font());
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        // With a widest entry of 200 pixels and a scroll bar of 16 the minimum is 230. An empty
        // list keeps the width it had.
        if (widest > 0)
            view()->setMinimumWidth(widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 14);
        QComboBox::showPopup();
    }
};

} // namespace

MachineEquip::MachineEquip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachineEquip"));
    // May be null, so the methods test it before use.
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, 3075, 1920);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QFont bold = font;
    bold.setBold(true);
    for (int list = 0; list < 3; ++list) {
        m_labels[list] = new QLabel(QString::fromUtf8(kDesignTexts[list]), this);
        m_labels[list]->setObjectName(QString::fromLatin1(kLabelNames[list]));
        m_labels[list]->setFont(bold);
        frimo::placeTwips(m_labels[list], 120, kRowTops[list], 2655, 255);
        m_help[list] =
            new PictureBox(this, QString::fromLatin1(kHelpNames[list]), PictureBox::Look::PassiveButton);
        m_help[list]->setText(QStringLiteral("?"));
        frimo::placeTwips(m_help[list], 2640, kRowTops[list], 240, 220);
        // The three buttons show the same message, so the handler does not need to know its list.
        connect(m_help[list], &PictureBox::clicked, this, [this] {
            if (host != nullptr && host->AppControler != nullptr)
                host->AppControler->ShowMsgbox(host->AppControler->LoadString(1986), 48);
        });
        m_lists[list] = new WideComboBox(this);
        m_lists[list]->setObjectName(QString::fromLatin1(kListNames[list]));
        m_lists[list]->setFont(font);
        frimo::placeTwips(m_lists[list], 120, kRowTops[list] + 240, 2775, 330);
        // The list number is captured by value, because the loop variable no longer exists when
        // the signal arrives.
        connect(m_lists[list], &QComboBox::currentIndexChanged, this, [this, list] { onListChosen(list); });
    }
    // Only these two lists pass their keys through eventFilter; the corrosion list keeps the
    // normal key handling.
    m_lists[kDefrost]->installEventFilter(this);
    m_lists[kFan]->installEventFilter(this);
    // Only the user's own choice counts: a preselection or a restored value does not.
    connect(m_lists[kDefrost], &QComboBox::activated, this, [this] { m_defrostChosen = true; });
}

// Decides whether the defrost and corrosion lists take part in filling, presets and layout.
bool MachineEquip::lineWindow() const {
    const int16_t view = host != nullptr ? host->viewId() : -1;
    return view == Cls_Definitions::I_VFL || view == Cls_Definitions::I_RKL;
}

// Without a controller the text is empty, so a language change then blanks the labels and tool
// tips.
QString MachineEquip::caption(int16_t id) const {
    return host != nullptr && host->AppControler != nullptr ? host->AppControler->LoadString(id) : QString();
}

void MachineEquip::UserControl_AddLabelBez(const QString& defrost, const QString& fan,
                                           const QString& corrosion) {
    m_labels[kDefrost]->setText(defrost);
    m_labels[kFan]->setText(fan);
    m_labels[kCorrosion]->setText(corrosion);
}

void MachineEquip::SpracheUmsetzen(int16_t language) {
    (void)language; // Qt picks the script of each text itself
    UserControl_AddLabelBez(caption(1330), caption(1331), caption(1332));
}

void MachineEquip::SetToolTips(int16_t language) {
    (void)language;
    m_help[kDefrost]->setToolTip(caption(2109));
    m_help[kFan]->setToolTip(caption(2110));
    m_help[kCorrosion]->setToolTip(caption(2111));
}

QWidget* MachineEquip::GetCtrWithExpression(const QString& name) const {
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

// Selections and their reactions -----------------------------------------------------------------

void MachineEquip::selectEntry(int list, int index) {
    QComboBox* box = m_lists[list];
    {
        // The signal would run onListChosen as well, and the host would be called twice for one
        // choice.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    // Called directly because the signal comes only when the index changes. After a refill the
    // tool tip and the corrosion lock must be brought up to date even if the position is the same
    // as before.
    onListChosen(list);
}

// Reached from the signal and from selectEntry. The defrost branch calls selectEntry for the
// corrosion list and so enters here a second time, but that call ends at the test for kDefrost, so
// it goes no deeper.
void MachineEquip::onListChosen(int list) {
    QComboBox* box = m_lists[list];
    box->setToolTip(box->currentText());
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
    if (list != kDefrost) return;
    // Only the first two defrost kinds leave the corrosion protection to choose.
    const int position = box->currentIndex();
    // Position 2, for example, sets the corrosion list to its first entry and locks it; so does
    // -1, when no defrost kind is chosen.
    if (position == 0 || position == 1) {
        m_lists[kCorrosion]->setEnabled(true);
    } else {
        // The corrosion list is still empty when the defrost list is filled for the first time,
        // and then there is no entry 0 to select.
        if (m_lists[kCorrosion]->count() > 0) selectEntry(kCorrosion, 0);
        m_lists[kCorrosion]->setEnabled(false);
    }
}

bool MachineEquip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The cast holds because the filter is installed only on the defrost and fan lists. Installing
    // it on another kind of widget would break it.
    auto* box = static_cast<QComboBox*>(watched);
    // Enter is swallowed; every key moves on to the next control after it took effect.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        // The filter is taken off while the key is sent again; otherwise sendEvent would lead
        // straight back here without end.
        box->removeEventFilter(this);
        QCoreApplication::sendEvent(box, event);
        box->installEventFilter(this);
    }
    // Runs after the list has handled the key, so a letter first selects its entry and then the
    // focus moves on.
    box->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    // The list has had the key already or, for Enter, is not to get it; returning false would
    // deliver it once more.
    return true;
}

// Lists --------------------------------------------------------------------------------------

void MachineEquip::fillList(int list, const QStringList& codes, RecordSet& items, const QVector<int>& groups,
                            int16_t defaultId, bool keepChoice) {
    QComboBox* box = m_lists[list];
    // Taken before the clear. The choice is found again by text, since its position may differ
    // under other series.
    const QString previous = box->currentText();
    QVector<int16_t>& ids = m_ids[list];
    int keptPosition = -1;
    int defaultPosition = -1;
    {
        // Held for the whole filling, because clear and the first addItem change the index. No
        // reaction may run until entries and ids are complete.
        const QSignalBlocker blocker(box);
        box->clear();
        ids.clear();
        const int groupField = items.fieldIndex(QStringLiteral("zugeh"));
        const int textField = items.fieldIndex(QStringLiteral("Bez"));
        const int idField = items.fieldIndex(QStringLiteral("bez_id"));
        QVector<int> codeFields;
        for (const QString& code : codes) {
            const int field = items.fieldIndex(code);
            // A series without a column offers nothing.
            if (field >= 0) codeFields << field;
        }
        for (int row : items.visibleRows()) {
            bool offered = false;
            for (int field : std::as_const(codeFields))
                if (items.rowValue(row, field).toInt() == 1) {
                    offered = true;
                    break;
                }
            // One series with a 1 in its column is enough, but the row must also belong to one of
            // the list's groups.
            if (!offered || !groups.contains(items.rowValue(row, groupField).toInt())) continue;
            const QString text = items.rowValue(row, textField).toString();
            const auto id = int16_t(items.rowValue(row, idField).toInt());
            // Text and id are added in step, so entry n of the list has its id at m_ids[list][n],
            // on which ControlValues relies.
            box->addItem(text);
            ids << id;
            if (id == defaultId) defaultPosition = box->count() - 1;
            if (keepChoice && text == previous) keptPosition = box->count() - 1;
        }
        // Takes back the choice that addItem made for the first entry, so a list with neither a
        // kept nor a default entry stays unchosen.
        box->setCurrentIndex(-1);
    }
    // The kept entry goes before the default: kept 2 and default 0 select 2, kept -1 and default 0
    // select 0. With both at -1 nothing is selected and no reaction runs.
    const int position = keptPosition >= 0 ? keptPosition : defaultPosition;
    if (position >= 0) selectEntry(list, position);
}

void MachineEquip::applyPreset(int list, const QString& preset) {
    // No preset means that the choice made by fillList stands.
    if (preset.isEmpty()) return;
    // The condensers and dry coolers choose the fan alone.
    if (lineWindow() && list != kFan) return;
    // The caller's entry the list lacks is said after the start instead of passed over; the
    // list is filled anew as the caller's series switch on, and may offer it then.
    static const char* const keys[] = {"P_CboxDefrost", "P_CboxFan", "P_CboxCorrosion"};
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    const QString key = QLatin1String(keys[list]);
    // MatchFixedString compares the whole text but ignores case.
    const int position = m_lists[list]->findText(preset, Qt::MatchFixedString);
    if (position >= 0) {
        selectEntry(list, position);
        // Takes back the note that an earlier fill may have left under this key.
        if (controler != nullptr) controler->Auswahlkriterien.dropNichtUebernommen(key);
        return;
    }
    if (controler != nullptr) controler->Auswahlkriterien.addNichtUebernommen(key, preset);
}

void MachineEquip::SetControlItems(const QStringList& activeCodes, RecordSet& controlItems) {
    QStringList codes = activeCodes;
    const int16_t view = host != nullptr ? host->viewId() : Cls_Definitions::I_LKR;
    if (codes.isEmpty() || codes.front().isEmpty()) {
        if (view == Cls_Definitions::I_VFL)
            codes = {QStringLiteral("CQV")};
        else if (view == Cls_Definitions::I_RKL)
            codes = {QStringLiteral("GQV")};
        else if (view == Cls_Definitions::I_LKP)
            codes = {QStringLiteral("QX")};
        else
            codes = {QStringLiteral("QX"), QStringLiteral("QZ")};
    }
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    // A copy, because applyPreset changes the controller's criteria while the presets are still
    // being read from here.
    const Cls_Auswahlkrit criteria = controler != nullptr ? controler->Auswahlkriterien : Cls_Auswahlkrit();
    // Defrost comes before corrosion, since its reaction may set the corrosion list to the first
    // entry and would overwrite a preset applied earlier.
    if (!lineWindow())
        fillList(kDefrost, codes, controlItems, {50}, Cls_Definitions::I_BezIdUmluftAbtau, true);
    applyPreset(kDefrost, criteria.CboxAbtauung());
    // The fan choice is not kept over a refill: it returns to id 1 unless the criteria name a fan
    // that the list has.
    fillList(kFan, codes, controlItems, {9999, 10, 20, 1010, 1020}, 1, false);
    applyPreset(kFan, criteria.CboxVentilator());
    if (!lineWindow()) {
        fillList(kCorrosion, codes, controlItems, {9999, 60}, 1, false);
        applyPreset(kCorrosion, criteria.CboxKorrosion());
    }
    if (lineWindow()) {
        for (QWidget* widget :
             {static_cast<QWidget*>(m_lists[kDefrost]), static_cast<QWidget*>(m_lists[kCorrosion]),
              static_cast<QWidget*>(m_labels[kDefrost]), static_cast<QWidget*>(m_labels[kCorrosion]),
              static_cast<QWidget*>(m_help[kDefrost]), static_cast<QWidget*>(m_help[kCorrosion])})
            widget->hide();
        // The fan block moves up into the place of the hidden defrost block, its list from 840 to
        // 240. The positions are absolute, so a repeated call changes nothing more.
        frimo::placeTwips(m_help[kFan], 2640, 0, 240, 220);
        frimo::placeTwips(m_labels[kFan], 120, 0, 2655, 255);
        frimo::placeTwips(m_lists[kFan], 120, 240, 2775, 330);
        resize(width(), frimo::twipsToPixelsY(680, this));
    }
    if (controler != nullptr) controler->UserData().setActiveBtns(codes);
}

// Resets to the first entry, not to the default id. Lists at 0 or without a choice are left alone,
// and no reaction runs for them.
void MachineEquip::LetControlsStandard() {
    for (int list = 0; list < 3; ++list)
        if (m_lists[list]->currentIndex() > 0) selectEntry(list, 0);
}

void MachineEquip::ClickControlItem(const QString& itemText, const QString& controlName) {
    auto* box = qobject_cast<QComboBox*>(GetCtrWithExpression(controlName));
    if (box == nullptr) return;
    // The entry shown already: nothing changes, and the result shown stays valid.
    if (box->currentIndex() >= 0 && box->currentText() == itemText) return;
    // The panel creates only three combo boxes, so one that is neither defrost nor fan must be the
    // corrosion list.
    const int list = box == m_lists[kDefrost] ? kDefrost : box == m_lists[kFan] ? kFan : kCorrosion;
    // Entries are tried from the top, each with its reaction, until the text matches exactly. Case
    // counts here, unlike in applyPreset.
    for (int position = 0; position < box->count(); ++position) {
        selectEntry(list, position);
        if (box->currentText() == itemText) return;
    }
}

// Search criteria ------------------------------------------------------------------------------

Cls_UserDataFilter& MachineEquip::ControlValues(Cls_UserDataFilter& filter) {
    // Fills the caller's filter in place and returns the same object. Without a host, or with a
    // selection id other than the two below, it comes back unchanged.
    if (host == nullptr) return filter;
    // Gives the fallback id when nothing is chosen; the upper bound guards the access to the id
    // vector.
    auto chosenId = [this](int list, int16_t none) {
        const int position = m_lists[list]->currentIndex();
        return position >= 0 && position < m_ids[list].size() ? m_ids[list][position] : none;
    };
    if (host->i_AuswahlId == Cls_Definitions::I_SAuswahl) {
        // For the views with the fan list alone the other two lists are not filled, so the filter
        // gets the fallbacks 2 for defrost and 1 for corrosion.
        filter.Abtauung = chosenId(kDefrost, 2);
        filter.Ventilator = QString::number(chosenId(kFan, 1));
        filter.Korrosion = chosenId(kCorrosion, 1);
        if (host->IsTaviAufrufer()) {
            // A text is written only for a chosen entry, so the filter otherwise keeps the text it
            // came with.
            if (m_lists[kDefrost]->currentIndex() >= 0) filter.sAbtauung = m_lists[kDefrost]->currentText();
            if (m_lists[kFan]->currentIndex() >= 0) filter.sVentilator = m_lists[kFan]->currentText();
            if (m_lists[kCorrosion]->currentIndex() >= 0)
                filter.sKorrosion = m_lists[kCorrosion]->currentText();
        }
    } else if (host->i_AuswahlId == Cls_Definitions::I_PAuswahl) {
        // Here the values come from the host's profi texts, and toInt turns a text that is no
        // number into 0.
        filter.Abtauung = int16_t(host->GetProfiText(Cls_Definitions::I_AttAbbtau).toInt());
        // The views with the fan list alone take the fan from this panel in the profi selection
        // too.
        filter.Ventilator = lineWindow() ? QString::number(chosenId(kFan, 1))
                                         : host->GetProfiText(Cls_Definitions::I_AttVent).toString();
        filter.Korrosion = int16_t(host->GetProfiText(Cls_Definitions::I_AttRost).toInt());
    }
    return filter;
}
