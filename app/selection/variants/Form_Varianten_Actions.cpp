// Form_Varianten: what its buttons do with the chosen unit. Before a data sheet, an offer or a
// project position the selection window rates the unit again with the dialog's options when
// they change the rating; "el. +/-" switches the unit to its other defrost kind; the project
// button builds the position with one line per chosen option.

#include "selection/variants/Form_Varianten.h"

#include "core/Cls_Controler.h"
#include "core/FrmFrage.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/ProjectMoney.h"
#include "selection/variants/ChoicePosition.h"
#include "selection/variants/Cls_DAO_VarZub.h"
#include "selection/variants/ConnectionSide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

using D = Cls_Definitions;

constexpr int16_t I_MsgKeineAbtauart = 2038;
constexpr int16_t I_FrageKondensator = 3332;
constexpr int16_t I_FrageBeidseitig = 3313;
/// Messages of our own: the unit's variants could not be read; the connection side cannot be
/// told; the designation is too short for the other defrost kind.
constexpr int16_t I_MsgVarZubLesen = 3996;
// Shown by pruefeHinweise with the unit designation in place of %1 when no connection side can be
// worked out for an I_LKP unit.
constexpr int16_t I_MsgAnschlussUnbekannt = 3997;
// The text of the exception NeuauswahlAbtauung throws; it reaches the user through the handler in
// btn_changeElAbtau_Click.
constexpr int16_t I_MsgBezeichnungKurz = 3998;

// An index past the end, or a value that holds no list, reads as 0, the same value neueWerte uses
// for an option that is not chosen. The index must not be negative.
int16_t listEntry(const QVariant& list, int index) {
    const QVariantList l = list.toList();
    return index < l.size() ? int16_t(l[index].toInt()) : int16_t(0);
}

// Works on a copy of the list and stores it back, because toList() returns a copy. Missing places
// are filled with 0 first: writing 410 at index 1 of an empty list gives (0, 410).
void setListEntry(QVariant& list, int index, int16_t value) {
    QVariantList l = list.toList();
    while (l.size() <= index)
        l.append(0);
    l[index] = value;
    list = l;
}

// Gate for the re-selection and the defrost switch: in a view other than these three, those steps
// return without doing anything.
bool isAirCoolerLine(int16_t viewId) {
    return viewId == D::I_LKS || viewId == D::I_LKP || viewId == D::I_LKR;
}

} // namespace

// Filling for one unit -----------------------------------------------------------------------------

bool Form_Varianten::showUnit(const UnitRequest& r) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return false;
    try {
        Cls_DAO_VarZub dao;
        dao.AppPersistent = c->AppPersistent;
        dao.Separators = seps();
        if (c->AppPersistent != nullptr) c->AppPersistent->setVarZubLanguage(r.i_Geraet, r.i_LangId);
        // The DAO stays in scope until ShowDlg has returned, so the set may be used throughout the
        // filling.
        const Cls_VarZubSet& set =
            dao.GetDataVarZub(r.s_Select, r.s_From, r.s_Where, r.s_GeraetArtnr, r.i_ActViewId, r.s_Artnr_Var);
        ShowDlg(set, r.i_ActViewId);
        return true;
    } catch (const VarZubError& error) {
        meldeFehler(c->LoadString(error.textId()).replace(QLatin1String("%1"), error.detail()));
    } catch (const std::exception& error) {
        // Other failures get the general text with the exception's own message on a second line.
        // Like the branch above, this ends in a false result, so the caller knows the dialog was
        // not filled.
        meldeFehler(c->LoadString(I_MsgVarZubLesen) + QLatin1Char('\n') + QString::fromUtf8(error.what()));
    }
    return false;
}

bool Form_Varianten::isQXIGeraet() const {
    SelectionWindow* window = fenster();
    if (window != nullptr && window->currentRecord() >= 0)
        return window->currentRowValue(QStringLiteral("bez_id")).toString().left(3).toUpper() ==
               QLatin1String("QXI");
    return m_unitBez.startsWith(QLatin1String("QXI"), Qt::CaseInsensitive);
}

// Reads the five rating options from the controls as they stand now. An option that is not chosen,
// or whose control does not exist, yields 0, so two sets of values can be compared place by place.
reselection::Values Form_Varianten::neueWerte() const {
    // The list position is also the index into the row's items, so the two must be filled in the
    // same order. With the third entry chosen, currentIndex() is 2 and the id comes from items[2];
    // no selection (-1) or a position beyond the items gives 0.
    const auto comboId = [this](int16_t index) -> int16_t {
        const CtrZeile& row = CtrZeilen[std::size_t(index)];
        auto* combo = qobject_cast<QComboBox*>(row.control);
        const int k = combo != nullptr ? combo->currentIndex() : -1;
        return k >= 0 && k < row.items.size() ? row.items[k].Id_AusLkBez : int16_t(0);
    };
    // A partially checked box counts as not chosen here, unlike in pruefeHinweise, where anything
    // but unchecked counts.
    const auto ticked = [this](const char* name, int16_t id) -> int16_t {
        auto* box = ctl<QCheckBox>(name);
        return box != nullptr && box->checkState() == Qt::Checked ? id : int16_t(0);
    };
    // The order is fixed: corrosion, fan, VUSK-EN, intake hood, Ventaxil. pruefeNeuauswahl picks
    // the values out by these places, and the `previous` values it compares with must follow the
    // same order.
    return {comboId(D::I_CtrKorr), comboId(D::I_CtrVent), ticked("Check_abtauzbhvusken", 390),
            ticked("Check_abtauzbhansaughaube", 410), ticked("Check_LuftZbhVentaxil", 530)};
}

void Form_Varianten::pruefeNeuauswahl(int16_t i_VentAlt, int16_t i_KorrAlt,
                                      const std::array<int16_t, 2>& ia_AbtauZbhAlt) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    // The caller passes no Ventaxil value, so the fifth one is taken from the filter here, before
    // the other overload overwrites that entry with the dialog's choice.
    pruefeNeuauswahl({i_KorrAlt, i_VentAlt, ia_AbtauZbhAlt[0], ia_AbtauZbhAlt[1],
                      listEntry(c->UserData().ZubehoerLuftseitig, 0)});
}

// `previous` is taken by value on purpose: callers pass m_bewertetMit, which is itself assigned at
// the end.
void Form_Varianten::pruefeNeuauswahl(reselection::Values previous) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    Cls_UserDataFilter& filter = c->UserData();
    // The profi selection drives the hidden dialog with its own choices.
    if (filter.ProfiAuswahl() && !isVisible()) return;
    pruefeHinweise();
    // A cancelled question ends the action before anything is written or searched.
    if (b_Abbruch) return;
    using namespace reselection;
    const Values now = neueWerte();
    // Fan and corrosion protection are kept as they were before the writes below, so that an
    // aborted re-selection can put them back.
    const QString ventilator = filter.Ventilator;
    const int16_t korrosion = filter.Korrosion;
    filter.Korrosion = now[Korrosion];
    filter.Ventilator = QString::number(now[Ventilator]);
    setListEntry(filter.ZubehoerAbtauung, 0, now[VuskEn]);
    setListEntry(filter.ZubehoerAbtauung, 1, now[Ansaughaube]);
    setListEntry(filter.ZubehoerLuftseitig, 0, now[Ventaxil]);
    // The filter already holds the dialog's choices at this point, even if no new rating is
    // needed. m_bewertetMit then stays as it is, since the row was not rated again.
    if (!brauchtNeuauswahl(previous, now)) return;
    NeuauswahlStarten();
    if (b_Abbruch) {
        filter.Korrosion = korrosion;
        filter.Ventilator = ventilator;
        return;
    }
    // The row now stands rated with the dialog's choices.
    m_bewertetMit = now;
}

// Runs the checks that depend on the view before a re-selection. Without a current row in the
// window there is nothing to check, and the action goes on.
void Form_Varianten::pruefeHinweise() {
    SelectionWindow* window = fenster();
    if (window == nullptr || window->currentRecord() < 0) return;
    if (m_viewId == D::I_LKP) {
        const std::shared_ptr<Cls_ResultSet>& data = window->getData();
        if (!data) return;
        // The cursor is moved on a clone, so the window's own record set is not repositioned by
        // this check.
        RecordSet row = data->Items().clone();
        row.moveToRowIndex(window->currentRecord());
        const std::optional<int16_t> side = getAnschlussSeite(row);
        if (!side) {
            // A circuit count of 0 or missing tube data: say so rather than guess a side.
            if (Cls_Controler* c = VariantsDialog::AppControler)
                c->ShowMsgbox(c->LoadString(I_MsgAnschlussUnbekannt).replace(QLatin1String("%1"), m_unitBez),
                              frimo::kStyleExclamation);
        } else if (*side == I_TxtBeidseitig) {
            frageStellen(I_FrageBeidseitig);
        }
    } else if (m_viewId == D::I_LKR || m_viewId == D::I_LKS) {
        auto* kondensator = ctl<QCheckBox>("check_VentZbhkondensator");
        // A partially checked box also counts as chosen.
        const bool gewaehlt = kondensator != nullptr && kondensator->checkState() != Qt::Unchecked;
        if (reselection::brauchtKondensatorFrage(window->currentRowValue(QStringLiteral("typ")).toString(),
                                                 gewaehlt))
            frageStellen(I_FrageKondensator);
    }
}

void Form_Varianten::zeigeErgebnis(SelectionWindow& window, const std::shared_ptr<Cls_ResultSet>& set,
                                   const QVariant& drehzahl, const QVariant& x) {
    Cls_Controler* c = VariantsDialog::AppControler;
    // A circuit count the user re-rated the row with is no catalogue count: the new result
    // rates the unit with its catalogue count, so the user's count is rated again on it.
    const bool xGeaendert = window.currentRowValue(QStringLiteral("XChanged")).toBool();
    // This value and XChanged have to be read before showResult, because afterwards the window's
    // current row belongs to the new result.
    const QVariant variante = window.currentRowValue(QStringLiteral("SK_Var"));
    // A row with a changed count is looked up by its SK_Var, since the new result may not contain
    // the user's count. Otherwise speed and count identify the row.
    const int record =
        xGeaendert && !variante.isNull()
            ? reselection::zeileFuerAuswahl(set->Items(), drehzahl, variante.toString(), "SK_Var")
            : reselection::zeileFuerAuswahl(set->Items(), drehzahl, x);
    // The result is shown even if no matching row was found; in that case no row is selected and
    // the count is left alone.
    c->showResult(window, set);
    if (record < 0) return;
    set->Items().moveToRowIndex(record);
    window.setCurrentRecord(record);
    // Example: the user had re-rated the row with 6 and the new row comes with 4, so Xcalc(6)
    // runs. If the counts already agree, or the value does not fit into 16 bits, nothing is
    // recalculated.
    if (xGeaendert && !x.isNull() && window.currentRowValue(QStringLiteral("x")).toDouble() != x.toDouble())
        if (const std::optional<int16_t> count = frimo::toInt16(x.toDouble())) window.Xcalc(*count);
}

void Form_Varianten::NeuauswahlStarten() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !isAirCoolerLine(m_viewId)) return;
    // Outside the window's copy command the user is told that the row's data change.
    zeileNeuBewertenLassen(m_unitBez, m_handOver != HandOver::ByWindow);
}

// "el. +/-" -------------------------------------------------------------------------------------

void Form_Varianten::btn_changeElAbtau_Click() {
    // The catch below keeps exceptions from escaping into Qt's event loop, and it drops the busy
    // guard before the message so that the box does not open in the busy state.
    m_busy.emplace(this);
    try {
        wechsleElAbtauung();
    } catch (const std::exception& error) {
        m_busy.reset();
        MainStartup::ShowMeldung(QString::fromUtf8(error.what()), frimo::kStyleCritical);
    }
    m_busy.reset();
}

void Form_Varianten::wechsleElAbtauung() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    // The switch yields both the new defrost kind and whether the designation has to lose its E.
    // Filter and window are set to the new kind before the search for the other unit starts.
    const reselection::Abtauwechsel wechsel = reselection::wechsleAbtauungsart(c->UserData().Abtauung);
    c->UserData().Abtauung = wechsel.abtauung;
    setzeAbtauungImFenster(wechsel.abtauung);
    NeuauswahlAbtauung(wechsel.entferneE);
    // Also reached when no unit of the other kind was found, because NeuauswahlAbtauung then
    // reports it and returns normally. An exception skips it.
    zeigeVariantenNeu();
}

void Form_Varianten::setzeAbtauungImFenster(int16_t abtauung) {
    Cls_Controler* c = VariantsDialog::AppControler;
    SelectionWindow* window = fenster();
    if (c == nullptr || window == nullptr || !isAirCoolerLine(m_viewId)) return;
    // The entry is selected by its displayed text, looked up from the defrost id for this view.
    if (OptionPanel* equip = window->optionPanel(QStringLiteral("MachineEquip")))
        equip->ClickControlItem(c->GetBez(m_viewId, abtauung).toString(), QStringLiteral("CboxAbtauung"));
}

void Form_Varianten::NeuauswahlAbtauung(bool entferneE) {
    Cls_Controler* c = VariantsDialog::AppControler;
    SelectionWindow* window = fenster();
    if (c == nullptr || window == nullptr || !isAirCoolerLine(m_viewId)) return;
    const std::optional<QString> andere = reselection::andereBezeichnung(m_unitBez, entferneE);
    if (!andere)
        throw std::runtime_error(
            c->LoadString(I_MsgBezeichnungKurz).replace(QLatin1String("%1"), m_unitBez).toStdString());
    // Speed and count are read from the old row before the search, so that zeigeErgebnis can find
    // the corresponding row in the new result.
    const QVariant drehzahl = window->currentRowValue(QStringLiteral("drehzahl"));
    const QVariant x = window->currentRowValue(QStringLiteral("x"));
    const std::shared_ptr<Cls_ResultSet> set = sucheEinheit(*andere, false);
    bool unit = false;
    if (set) {
        // A result counts as a unit only if at least one row has a filled typ; an empty set, or
        // one with blank rows alone, is treated as not found. The loop runs on a clone and stops
        // at the first hit.
        RecordSet rows = set->Items().clone();
        for (rows.moveFirst(); !rows.eof() && !unit; rows.moveNext())
            unit = rows.hasField(QStringLiteral("typ")) && !rows.isBlank(QStringLiteral("typ"));
    }
    if (!unit) {
        // The guard is released before the message box opens. The caller's later reset then finds
        // it empty, which does no harm.
        m_busy.reset();
        c->ShowMsgbox(c->LoadString(I_MsgKeineAbtauart), 0);
        return;
    }
    zeigeErgebnis(*window, set, drehzahl, x);
}

void Form_Varianten::zeigeVariantenNeu() {
    SelectionWindow* window = fenster();
    if (window == nullptr) return;
    // The grid is hidden after the menu action has run, so that the action cannot bring it back
    // into view.
    window->umnuZubehoer_Click();
    if (QTableView* grid = window->DataGrid1()) grid->hide();
}

// Documents and project hand-over -------------------------------------------------------------------

bool Form_Varianten::pruefeSonstiges() {
    return VariantsDialogFrame::pruefeSonstiges(
        ctl<QLineEdit>("txtSonstiges"), ctl<QLineEdit>("tf_sonstiges"), ctl<QLineEdit>("tf_sonstigesPreis"));
}

void Form_Varianten::btn_Angebots_Datenblatt_Click() {
    dokumentErstellen(D::I_ANGEBOTSBLATT);
}

void Form_Varianten::btn_Geraete_Datenblatt_Click() {
    dokumentErstellen(D::I_GERAETEBLATT);
}

// Checks the free other line, has the unit rated again if needed, then calls the document. A
// partly filled line ends it before the busy state or the filter is touched.
void Form_Varianten::dokumentErstellen(int16_t reportType) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr || !pruefeSonstiges()) return;
    m_busy.emplace();
    // The flag outlives an action, so a cancel from an earlier one has to be cleared before
    // pruefeNeuauswahl can set it again.
    b_Abbruch = false;
    pruefeNeuauswahl(m_bewertetMit);
    if (!b_Abbruch) {
        // The re-selection may have released the guard, so it is set again for the unit data
        // sheet.
        if (reportType == D::I_GERAETEBLATT && !m_busy) m_busy.emplace();
        datenblattAufrufen(reportType);
        if (b_NeueWerteDanach) {
            // Cleared before the call, so the new values are passed to the window once per
            // request.
            b_NeueWerteDanach = false;
            neueWerteImFenster();
        }
    }
    // Runs after a cancelled action too, so the window still receives the fan chosen in the
    // dialog.
    ventilatorUebertragen();
    m_busy.reset();
}

void Form_Varianten::datenblattAufrufen(int16_t reportType) {
    // choice() is read here, after any re-selection, so the document gets the rows and prices now
    // shown.
    if (Cls_Controler* c = VariantsDialog::AppControler) c->CallDatenblatt(m_viewId, reportType, choice());
    m_busy.reset();
}

void Form_Varianten::callCopyProject() {
    if (!pruefeSonstiges()) return;
    Project_Uebernehmen(HandOver::ByDialog);
    ventilatorUebertragen();
}

void Form_Varianten::Project_Uebernehmen(HandOver by) {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return;
    m_handOver = by;
    // Puts the hand-over back to ByDialog on leaving the method, by exception as well.
    // NeuauswahlStarten reads m_handOver to decide whether the user is told about changed data, so
    // a leftover ByWindow would silence that notice in later actions.
    const struct Restore {
        HandOver& handOver;
        ~Restore() { handOver = HandOver::ByDialog; }
    } restore{m_handOver};
    m_busy.emplace();
    b_Abbruch = false;
    pruefeNeuauswahl(m_bewertetMit);
    // The project is shown only after the position has been built and handed to the controller; a
    // cancel or a failed position leaves it closed.
    if (!b_Abbruch && positionErstellen()) c->justShowProject();
    m_busy.reset();
}

bool Form_Varianten::positionErstellen() {
    Cls_Controler* c = VariantsDialog::AppControler;
    if (c == nullptr) return false;
    UnitChoice unit = choice();
    // The position names the unit the dialog shows.
    unit.designation = m_unitBez;
    // The user's selection may be unset, in which case a null pointer is passed.
    const std::shared_ptr<Cls_ProjectPos> pos = positionOfChoice(unit, m_benutzerSelection.get(), *c);
    if (!pos) return false;
    c->setPosition(pos);
    return true;
}
