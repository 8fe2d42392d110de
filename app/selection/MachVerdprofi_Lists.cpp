// The profi panel's option lists and check-box groups, filled with what the active series
// offer, and the interlocks between options and accessories.

#include "selection/MachVerdprofi.h"

#include "selection/MachVerdZyr.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

using D = Cls_Definitions;
using Rules = Cls_BusinessRules;

constexpr int16_t kBezIdFirstChoice = 1;  // default of the fan and corrosion lists
constexpr int16_t kBezIdThirdChoice = 3;  // default of the mounting, heater and controller lists
constexpr int16_t kBezIdNotOffered = 510; // a fan accessory the panel does not offer
constexpr int16_t kBezIdTextileAdapter = 520;
constexpr int16_t kBezIdVentaxil = 530;
// As a default id it preselects nothing, and as the left-out id it drops nothing, provided no row
// of the set carries -1.
constexpr int16_t kNoId = -1;

} // namespace

/// One row of the control-item set as the panel reads it.
struct MachVerdprofi::ItemRow {
    QString text;
    int16_t id = 0;
    // Value of the column zugeh. The fill calls in SetControlItems pick the rows of a list or box
    // group by it.
    int group = 0;
    /// Some active series offers it.
    bool offered = false;
    /// The first active series offers it.
    bool firstOffers = false;
};

namespace {

using ItemRow = MachVerdprofi::ItemRow;

// Reads the visible rows once into plain values, so filling the lists and boxes needs no further
// look at the set. Rows that no code offers are kept with offered false, because fillGroup still
// needs them to caption and disable their boxes.
QVector<ItemRow> readRows(RecordSet& items, const QStringList& codes) {
    const int textField = items.fieldIndex(QStringLiteral("Bez"));
    const int idField = items.fieldIndex(QStringLiteral("bez_id"));
    const int groupField = items.fieldIndex(QStringLiteral("zugeh"));
    QVector<int> codeFields;
    for (const QString& code : codes)
        // A code without a column offers nothing.
        if (const int field = items.fieldIndex(code); field >= 0) codeFields << field;
    QVector<ItemRow> rows;
    for (int row : items.visibleRows()) {
        ItemRow item;
        item.text = items.rowValue(row, textField).toString();
        item.id = static_cast<int16_t>(items.rowValue(row, idField).toInt());
        item.group = items.rowValue(row, groupField).toInt();
        // The scan stops at the first column that holds 1, so firstOffers is true only when that
        // hit is at index 0. Values 0 and 1 give offered without firstOffers; 1 and 1 give both.
        for (int i = 0; i < codeFields.size(); ++i)
            if (items.rowValue(row, codeFields[i]).toInt() == 1) {
                item.offered = true;
                item.firstOffers = i == 0;
                break;
            }
        rows << item;
    }
    return rows;
}

} // namespace

// Filling ------------------------------------------------------------------------------------------

void MachVerdprofi::fillList(QComboBox* list, IdList ids, const QVector<ItemRow>& rows,
                             const QVector<int>& groups, int16_t defaultId, bool keepText, bool chooseFirst) {
    // Must be read before the clear below, which empties the current text.
    const QString previous = list->currentText();
    {
        // Clearing changes the current index. Blocked, it cannot start the list's handler while
        // m_ids still holds the ids of the old entries.
        const QSignalBlocker blocker(list);
        list->clear();
    }
    m_ids[ids].clear();
    int kept = -1;
    for (const ItemRow& row : rows) {
        // Text and id are added only for rows that pass here, so a list position and its position
        // in m_ids stay the same number.
        if (!row.offered || !groups.contains(row.group)) continue;
        {
            // Adding the first item would choose it; a choice is made only below.
            const QSignalBlocker blocker(list);
            // For the first item this is -1, and setting it back undoes the choice addItem makes.
            // For later items it preserves a default chosen in the meantime.
            const int before = list->currentIndex();
            list->addItem(row.text);
            list->setCurrentIndex(before);
        }
        // Stored before the default is chosen, so that a handler started by that choice finds the
        // id of the new position.
        m_ids[ids] << row.id;
        const int position = list->count() - 1;
        if (keepText && row.text == previous) kept = position;
        // The default is chosen as soon as it is added, with the list's handler.
        if (row.id == defaultId) list->setCurrentIndex(position);
    }
    if (list->count() == 0) return;
    // With keepText the earlier text wins over the default, and the first entry stands in if that
    // text is gone. Otherwise chooseFirst ends on position 0, whatever the default was. With
    // neither flag the default stays chosen, or nothing is if no row had its id.
    if (keepText)
        list->setCurrentIndex(kept >= 0 ? kept : 0);
    else if (chooseFirst)
        list->setCurrentIndex(0);
}

// Hands the rows of one group to the boxes in row order, the first matching row to boxes[0]. The
// interlocks below address fixed positions such as m_zbhLuft[1], so they depend on that order.
// Unlike fillList it also takes rows that no series offers; their box is captioned but disabled.
void MachVerdprofi::fillGroup(const QList<QCheckBox*>& boxes, IdList ids, const QVector<ItemRow>& rows,
                              int group, int16_t leftOut) {
    m_ids[ids].clear();
    int box = 0;
    for (const ItemRow& row : rows) {
        // A left-out row uses up no box, so the row behind it moves up into the place.
        if (row.group != group || row.id == leftOut) continue;
        // The item table holds one row per box; further rows have no box to go to.
        if (box >= boxes.size()) break;
        QCheckBox* check = boxes[box++];
        // Kept ticked only while the first active series offers it.
        if (!row.firstOffers) check->setChecked(false);
        m_ids[ids] << row.id;
        check->setText(row.text);
        fitCaption(check);
        check->setEnabled(row.offered);
        // Remembered for heaterChanged, which may enable these three boxes again only if an active
        // series offers their item.
        if (row.id == Rules::kBezIdVusken) m_vuskenAvailable = row.offered;
        if (row.id == kBezIdTextileAdapter) m_adapterAvailable = row.offered;
        if (row.id == kBezIdVentaxil) m_ventaxilAvailable = row.offered;
    }
}

void MachVerdprofi::SetControlItems(const QStringList& activeCodes, RecordSet& controlItems) {
    QStringList codes = activeCodes;
    // An empty first code counts as no active series and discards the codes behind it as well.
    if (codes.isEmpty() || codes.front().isEmpty()) codes = {QStringLiteral("QX"), QStringLiteral("QZ")};
    const QVector<ItemRow> rows = readRows(controlItems, codes);
    // The one list filled here that keeps its choice over a refill, matched by text because
    // positions shift with the active series.
    fillList(m_comboAbtau, kAbtau, rows, {50, 1010}, kNoId, true, false);
    // The fan and corrosion lists start again at their first entry on each refill.
    fillList(m_comboVent, kVent, rows, {9999, 10, 20, 1010, 1020}, kBezIdFirstChoice, false, true);
    fillList(m_comboRost, kRost, rows, {9999, 60, 1025}, kBezIdFirstChoice, false, true);
    fillGroup(m_gehaeuse, kGehaeuse, rows, 40, kNoId);
    fillGroup(m_zbhAbtau, kZbhAbtau, rows, 100, Rules().getVuenV462BezID());
    fillGroup(m_zbhLuft, kZbhLuft, rows, 120, kNoId);
    fillGroup(m_zbhVent, kZbhVent, rows, 110, kBezIdNotOffered);
    fillList(m_comboBefest, kBefest, rows, {9998, 80}, kBezIdThirdChoice, false, false);
    // Filled after the box groups, so that heaterChanged finds the availability flags that
    // fillGroup sets.
    fillList(m_comboHeiz, kHeizReg, rows, {9998, 90}, kBezIdThirdChoice, false, false);
    // No widget is filled for this id list; it just collects the ids of the offered rows in row
    // order.
    m_ids[kKaeltetech].clear();
    for (const ItemRow& row : rows)
        if (row.offered && (row.group == 9998 || row.group == 130)) m_ids[kKaeltetech] << row.id;
    fillList(m_comboRegler, kRegler, rows, {9998, 140}, kBezIdThirdChoice, false, false);

    // Every box starts unticked; the handlers of the ticked ones take their fields along.
    const auto boxes = findChildren<QCheckBox*>();
    // Only boxes whose object name begins with CHECK, in upper or lower case, are unticked; others
    // keep their state.
    for (QCheckBox* box : boxes)
        if (box->objectName().toUpper().startsWith(QLatin1String("CHECK"))) box->setChecked(false);
    // Must follow the filling, because it may shorten the defrost list.
    tailorToWindow();
}

void MachVerdprofi::tailorToWindow() {
    const int16_t view = ViewActiveId();
    if (view == D::I_LKS) {
        // Brine coolers know only the first two defrost kinds; the id list keeps all.
        const QSignalBlocker blocker(m_comboAbtau);
        // Read before entries go, since removing the chosen one would move the index. A choice at
        // 0 or 1 is restored; position 3, for example, becomes -1, which is no choice.
        const int chosen = m_comboAbtau->currentIndex();
        // Entries are removed from the end, so the two that stay keep the positions their ids have
        // in m_ids.
        while (m_comboAbtau->count() > 2)
            m_comboAbtau->removeItem(m_comboAbtau->count() - 1);
        m_comboAbtau->setCurrentIndex(chosen < 2 ? chosen : -1);
    } else if (view == D::I_RKL || view == D::I_VFL) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_schallBox, m_blasweite.box, m_optLwa, m_optLpa, m_tfLwa, m_tfLpa, m_tfEntf,
                 m_frameGehaeuse, m_gehaeuse[0], m_gehaeuse[1], m_gehaeuse[2], m_gehaeuse[3],
                 m_blasweite.field, m_lblM, m_lblSchallToleranz})
            control->hide();
        // The heights are set to fixed values instead of being reduced by an amount, so a repeated
        // call leaves the same layout.
        QRect data = m_frameGeraetedaten->geometry();
        data.setHeight(frimo::twipsToPixelsY(1455, this));
        m_frameGeraetedaten->setGeometry(data);
        QRect outer = m_frame1->geometry();
        outer.setHeight(frimo::twipsToPixelsY(1700, this));
        m_frame1->setGeometry(outer);
    }
}

QWidget* MachVerdprofi::GetCtrWithExpression(const QString& name) const {
    // The search also covers nested children, and the first match is returned.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

// Interlocks ---------------------------------------------------------------------------------------

bool MachVerdprofi::companyRule0() const {
    // False without a controller, so the interlocks that depend on this rule then do nothing.
    Cls_Controler* controler = AppControler();
    return controler != nullptr && controler->b_SetCompanyRules(0, ViewActiveId());
}

void MachVerdprofi::applyG3Rule(QWidget* acting, QWidget* corresponding) {
    // The rule acts only when QXI is the first active code; QXI in a later place does not count.
    if (host == nullptr) return;
    const QStringList codes = host->GetActivTyp();
    if (!codes.isEmpty() && codes.front() == QLatin1String("QXI"))
        Rules().modifyG3Object(*this, acting, corresponding);
}

void MachVerdprofi::showG3Message(int16_t msgId) {
    if (Cls_Controler* controler = AppControler()) controler->ShowMsgbox(controler->LoadString(msgId));
}

void MachVerdprofi::defrostChanged() {
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
    // Only the first two defrost kinds leave the corrosion protection to choose.
    const int position = m_comboAbtau->currentIndex();
    // Position -1, an empty or unchosen list, fails this test and locks the corrosion list like a
    // later defrost kind.
    if (position == 0 || position == 1) {
        m_comboRost->setEnabled(true);
        return;
    }
    if (m_comboRost->count() > 0) m_comboRost->setCurrentIndex(0);
    m_comboRost->setEnabled(false);
}

void MachVerdprofi::heaterChanged() {
    const struct {
        QCheckBox* box;
        bool available;
    } boxes[] = {{m_zbhAbtau[0], m_vuskenAvailable},
                 {m_zbhLuft[0], m_adapterAvailable},
                 {m_zbhLuft[1], m_ventaxilAvailable}};
    // A heater rules out VUSK-EN, the textile-hose adapter and Ventaxil.
    const bool firstHeater = m_comboHeiz->currentIndex() == 0;
    // Only position 0 releases the boxes; -1, no choice, locks them as well. Ticks taken off are
    // not put back when position 0 returns, and a box whose item no series offers is not enabled.
    for (const auto& entry : boxes) {
        if (!firstHeater) {
            entry.box->setEnabled(false);
            entry.box->setChecked(false);
        } else if (entry.available) {
            entry.box->setEnabled(true);
        }
    }
}

void MachVerdprofi::fanChanged() {
    Cls_Controler* controler = AppControler();
    const int16_t bezId =
        controler != nullptr ? controler->GetBezId(ViewActiveId(), m_comboVent->currentText()) : 0;
    // Keeps the position of the last other fan while V583 is chosen.
    if (bezId != Rules::kBezIdV583) m_lastNotV583Index = static_cast<int16_t>(m_comboVent->currentIndex());
    // This fan fits neither a stainless housing nor hinged fans.
    for (QCheckBox* box : {m_gehaeuse[3], m_gehaeuse[1]}) {
        if (bezId == Rules::kBezIdVuskenFan) {
            box->setEnabled(false);
            box->setChecked(false);
        } else {
            box->setEnabled(true);
        }
    }
    // Comes after the housing boxes have been set for the new fan.
    applyG3Rule(m_comboVent, m_zbhAbtau[0]);
}

void MachVerdprofi::vuskenClicked() {
    QCheckBox* vusken = m_zbhAbtau[0];
    QCheckBox* adapter = m_zbhLuft[0];
    // The adapter follows in both directions: ticking VUSK-EN ticks it, unticking unticks it.
    if (companyRule0()) adapter->setChecked(vusken->isChecked());
    applyG3Rule(vusken, m_comboVent);
    const auto* zyr =
        host != nullptr ? dynamic_cast<const MachVerdZyr*>(host->buttonPicker(QStringLiteral("MachVerdZyr")))
                        : nullptr;
    // zyr is null without a host or when the picker has another type; the G5 rule is then left
    // out.
    if (zyr != nullptr && zyr->IsButtonQzActiv()) Rules().modifyG5Object(vusken, adapter);
}

void MachVerdprofi::ventaxilClicked() {
    if (!companyRule0()) return;
    QCheckBox* vusken = m_zbhAbtau[0];
    QCheckBox* adapter = m_zbhLuft[0];
    // Taking the tick off Ventaxil opens both excluded boxes again, with VUSK-EN left unticked.
    if (!m_zbhLuft[1]->isChecked()) {
        adapter->setEnabled(true);
        vusken->setEnabled(true);
        vusken->setChecked(false);
    } else {
        adapter->setChecked(false);
        adapter->setEnabled(false);
        vusken->setEnabled(false);
        vusken->setChecked(false);
    }
    // The adapter is already unticked when Ventaxil is ticked, so this call leaves Ventaxil
    // enabled. Called before that, it could find the adapter ticked and take back the Ventaxil
    // tick just set.
    textileAdapterClicked();
}

// The other half of the exclusion: a ticked adapter unticks and locks Ventaxil, and an unticked
// one only opens it, without a tick.
void MachVerdprofi::textileAdapterClicked() {
    if (!companyRule0()) return;
    QCheckBox* ventaxil = m_zbhLuft[1];
    if (!m_zbhLuft[0]->isChecked()) {
        ventaxil->setEnabled(true);
        return;
    }
    ventaxil->setChecked(false);
    ventaxil->setEnabled(false);
}
