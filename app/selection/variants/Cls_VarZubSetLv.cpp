/*
 * Holds the offered values of sixteen dialog rows as parallel lists and mirrors their designations
 * into the dialog's controls. Initialise gives each theme its field names and one empty value 0;
 * setValueId then adds a value, and the setters fill it by the number that call returned.
 * setValueBez also appends the text to the row's list on screen. showVarZubLv comes last: it puts
 * the no-choice entry in front of each list, which makes a value's number equal to its list
 * position. Control lookups go through the bound dialog and give nullptr without one, so the data
 * part also works with no dialog.
 */
#include "selection/variants/Cls_VarZubSetLv.h"

#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

using M = Cls_VarZubSetLv;

/// Controls of each theme, by theme number.
const M::Controls kControls[M::i_NItems] = {
    {"lbl_BruttoGerPreis", "tf_geraet", "tf_geraetV", "tf_GeraetPreis", "", "hlp_geraet"},
    {"lbl_waremtauscher", "combo_kreislauf", "tf_kreislauf", "tf_kreislaufPreis", "check_Wtauscher",
     "Picture1"},
    {"lbl_Ventilatoren", "Combo_hz", "tf_hz", "tf_hzPreis", "check_Vent", "Picture2"},
    {"lbl_verdrahtung", "Combo_schalterprovent", "tf_schalterprovent", "tf_schalterproventPreis",
     "check_VentDraht", "Picture3"},
    {"lbl_zub_vent", "Combo_luftkanal", "tf_luftkanal", "tf_luftkanalPreis", "check_VentZbh", "Picture4"},
    {"lbl_fuesse", "Combo_fuesse", "tf_fuesse", "tf_fuessePreis", "check_Fuss", "Picture5"},
    {"lbl_Gehaeuse", "Combo_farbtoene", "tf_farbtoene", "tf_farbtoenePreis", "check_Gehaeuse", "Picture6"},
    {"lbl_Sammlermontage", "Combo_sammelgestell", "tf_sammelgestell", "tf_sammelgestellPreis",
     "check_SammMon", "Picture7"},
    {"lbl_Sammler", "Combo_rb300", "tf_rb300", "tf_rb300Preis", "check_Samm", "Picture8"},
    {"lbl_flansch", "Combo_Einzelflansch", "tf_Einzelflansch", "tf_EinzelflanschPreis", "check_AnFlansch",
     "Picture9"},
    {"lbl_verpackung", "Combo_Verpackung", "tf_Verpackung", "tf_VerpackungPreis", "check_FussSchwing",
     "Picture10"},
    {"lbl_regelung", "Combo_Regler", "tf_Regler", "tf_ReglerPreis", "check_Regelung", "Picture11"},
    {"", "Combo_zubdrehzahl", "tf_zubdrehzahl", "tf_zubdrehzahlPreis", "check_RegDreh", "Picture12"},
    {"", "Combo_zubdrehzahl1", "tf_zubdrehzahl1", "tf_zubdrehzahl1Preis", "check_RegDreh1", "Picture13"},
    {"lbl_korros", "Combo_korros", "tf_korros", "tf_korrospreis", "check_KorrSchu", "Picture14"},
    {"lbl_sonstiges", "", "tf_sonstiges", "tf_sonstigespreis", "check_Sonstig", "Picture15"},
};

/// Field names (column prefixes, group numbers, or variant table and quantity expression) and
/// auxiliary field names of each theme; a theme without them has one empty name.
struct Names {
    // Copied into the theme by Initialise and handed out unchanged by getItemsFieldNames.
    QStringList fields;
    QStringList hlp;
};
// The table is built on the first call and kept for the program's life. An entry's position is its
// theme number, so the order must follow the i_ constants in the header.
const std::array<Names, M::i_NItems>& themeNames() {
    static const std::array<Names, M::i_NItems> names = {{
        {{""}, {}},
        {{"kreislauf_", "verz_kreislauf_", "unterkuehl_"}, {}},
        {{"velgo_lv_var_vent", "1"}, {}},
        {{"klemm1_vent1_", "klemm1_vent2_", "rep1_vent1_230v_", "rep1_vent1_400v_", "rep1_vent2_230v_",
          "rep1_vent2_400v_"},
         {}},
        {{"kanalogitter_", "kanalmgitter_"}, {}},
        {{"ohnefuesse_", "fuesse100mm_", "fuesse400mm_", "fuesse500mm_", "fuesse650mm_", "fuesse800mm_",
          "fuesse1000mm_"},
         {}},
        {{"ral_", "unlack_", "revision_"}, {}},
        {{"mont_rb_", "mont_rb_mleit_"}, {}},
        {{"1065"}, {"Inhalt"}},
        {{"1070", "390", "380"}, {""}},
        {{"schwing_"}, {}},
        {{"1090"}, {"el_Spannung", "el_Stromstaerke"}},
        {{"anfuehler_mont_", "tauchfueh_mont_", "tauchfueh_lose_", "druck_lose_", "druck_mont_"}, {}},
        {{"1096"}, {""}},
        {{"velgo_lv_var_korrosion", "velgo_lv_var_korrosion.preis"}, {}},
        {{""}, {}},
    }};
    return names;
}

/// Control item whose designation is a list's first entry: 1 ("Standard") for the heat
/// exchanger, fan, feet and casing rows, 3 ("ohne") for the others.
int16_t firstEntryItem(int16_t theme) {
    return (theme == M::i_WTauscher || theme == M::i_Vent || theme == M::i_Fuss || theme == M::i_Gehaeuse)
               ? 1
               : 3;
}

} // namespace

const Cls_VarZubSetLv::Controls& Cls_VarZubSetLv::controls(int16_t theme) {
    // The check comes before the plain array access, which has no bounds check of its own. The
    // returned reference points into a constant table and stays valid.
    if (theme < 0 || theme >= i_NItems) throw std::out_of_range("theme " + std::to_string(theme));
    return kControls[theme];
}

// Starts the model afresh for a unit. It overwrites the dialog pointer, so bindView must be called
// after it, not before.
void Cls_VarZubSetLv::Initialise(Cls_Controler* AppControl, int16_t kuehlerTID) {
    m_kuehlerTID = kuehlerTID;
    m_controler = AppControl;
    // A controller whose dialog is of another class gives nullptr here, as a missing controller
    // does; the model then runs without controls.
    m_view =
        AppControl != nullptr ? dynamic_cast<Form_Varianten_LV*>(AppControl->View_VariantenLv()) : nullptr;
    // The three groups together hold themes 1 to 14 once each (4, 8 and 2 of them). The unit (0)
    // and the free line (15) belong to no group.
    coll_iGeraetAbhNot = {i_Samm, i_AnFlansch, i_Regelung, i_RegDreh1};
    coll_iGeraetAbh = {i_WTauscher, i_VentDraht, i_VentZbh,     i_Fuss,
                       i_Gehaeuse,  i_SammMon,   i_FussSchwing, i_RegDreh};
    coll_iGeraetVar = {i_Vent, i_KorrSchu};
    // The fans are keyed by designation id alone, so entries of the previous unit would answer for
    // the new one if they stayed.
    m_motoren.clear();
    for (int16_t t = 0; t < i_NItems; ++t) {
        Theme& th = ta_Themes[std::size_t(t)];
        th = Theme{};
        // Each text list, the id list and the auxiliary list start with one blank element: value
        // 0, the no-choice entry. With it in place the first setValueId returns 1.
        for (QStringList& list : th.texts)
            list = QStringList{QString()};
        th.bezId = {0};
        th.hlp = {QVector<double>{}};
        th.fieldNames = themeNames()[std::size_t(t)].fields;
        th.hlpNames = themeNames()[std::size_t(t)].hlp;
    }
}

Cls_VarZubSetLv::Theme& Cls_VarZubSetLv::theme(int16_t ItemId) {
    if (ItemId < 0 || ItemId >= i_NItems) throw std::out_of_range("theme " + std::to_string(ItemId));
    return ta_Themes[std::size_t(ItemId)];
}

const Cls_VarZubSetLv::Theme& Cls_VarZubSetLv::theme(int16_t ItemId) const {
    if (ItemId < 0 || ItemId >= i_NItems) throw std::out_of_range("theme " + std::to_string(ItemId));
    return ta_Themes[std::size_t(ItemId)];
}

std::optional<Cls_BusinessRules::Motoren> Cls_VarZubSetLv::getMotoren(int16_t bezId) const {
    const auto found = m_motoren.constFind(bezId);
    if (found == m_motoren.constEnd()) return std::nullopt;
    return *found;
}

// Grows all text lists, the ids and the auxiliary rows by one element, so that a value number is
// valid in each of them. After Initialise the lists have length 1; the first call makes it 2 and
// returns 1.
int16_t Cls_VarZubSetLv::setValueId(int16_t ItemId) {
    Theme& th = theme(ItemId);
    for (QStringList& list : th.texts)
        list.append(QString());
    th.bezId.append(0);
    th.hlp.append(QVector<double>{});
    return int16_t(th.bezId.size() - 1);
}

// Value 0 is not counted: a theme with three offered entries has lists of length 4 and answers 3.
int16_t Cls_VarZubSetLv::valueCount(int16_t ItemId) const {
    return int16_t(theme(ItemId).bezId.size() - 1);
}

// Writes only to a value that exists. A number setValueId has not yet returned throws instead of
// growing the list, which keeps the lists equally long.
void Cls_VarZubSetLv::setText(int16_t ItemId, int16_t ValueID, Field field, const QString& text) {
    QStringList& list = theme(ItemId).texts[field];
    if (ValueID < 0 || ValueID >= list.size())
        throw std::out_of_range("value " + std::to_string(ValueID) + " of theme " + std::to_string(ItemId));
    list[ValueID] = text;
}

QString Cls_VarZubSetLv::text(int16_t ItemId, int16_t ValueID, Field field) const {
    const QStringList& list = theme(ItemId).texts[field];
    if (ValueID < 0 || ValueID >= list.size())
        throw std::out_of_range("value " + std::to_string(ValueID) + " of theme " + std::to_string(ItemId));
    return list[ValueID];
}

void Cls_VarZubSetLv::setValueArtnr(int16_t t, int16_t v, const QString& s) {
    setText(t, v, Artnr, s);
}
void Cls_VarZubSetLv::setValuePreis(int16_t t, int16_t v, const QString& s) {
    setText(t, v, Preis, s);
}
void Cls_VarZubSetLv::setValueProko_LG1(int16_t t, int16_t v, const QString& s) {
    setText(t, v, LG1, s);
}
void Cls_VarZubSetLv::setValueProko_LG2(int16_t t, int16_t v, const QString& s) {
    setText(t, v, LG2, s);
}
void Cls_VarZubSetLv::setValueProko_LG3(int16_t t, int16_t v, const QString& s) {
    setText(t, v, LG3, s);
}
void Cls_VarZubSetLv::setValueProko_LG5(int16_t t, int16_t v, const QString& s) {
    setText(t, v, LG5, s);
}
void Cls_VarZubSetLv::setValueProko_Lager(int16_t t, int16_t v, const QString& s) {
    setText(t, v, Lager, s);
}
void Cls_VarZubSetLv::setValueKZeichen(int16_t t, int16_t v, const QString& s) {
    setText(t, v, KZeichen, s);
}

// The text is stored first, so a bad value number throws before the dialog is touched. The list on
// screen is only ever appended to: designations must be set once per value and in the order of the
// value numbers, or positions and numbers drift apart.
void Cls_VarZubSetLv::setValueBez(int16_t ItemId, int16_t ValueID, const QString& s) {
    setText(ItemId, ValueID, Bez, s);
    if (m_view == nullptr) return;
    if (ItemId == i_Geraet) {
        if (auto* field = qobject_cast<QLineEdit*>(control(kControls[i_Geraet].selector))) field->setText(s);
    } else if (ItemId == i_Sonstig) {
        // The controls table has no selector for the free line, so its description field is named
        // here directly.
        if (auto* field = qobject_cast<QLineEdit*>(control("txtSonstiges"))) field->setText(s);
    } else if (QComboBox* combo = comboB(ItemId)) {
        // The list's handler runs for the selections the model makes later, not while it fills.
        const QSignalBlocker block(combo);
        combo->addItem(s);
    }
}

void Cls_VarZubSetLv::setValueBezId(int16_t ItemId, int16_t ValueID, int16_t id) {
    Theme& th = theme(ItemId);
    if (ValueID < 0 || ValueID >= th.bezId.size())
        throw std::out_of_range("value " + std::to_string(ValueID));
    th.bezId[ValueID] = id;
}

// Unlike the texts, the auxiliary numbers grow on demand in both directions. Storing field 1 of a
// value that has none yet gives the row {0, value}: field 0 then reads as 0 and no longer throws.
// valueCount is not affected, since it counts the ids.
void Cls_VarZubSetLv::setValueValHlpMax(int16_t ItemId, int16_t ValueID, int16_t fldId, double value) {
    Theme& th = theme(ItemId);
    if (ValueID < 0 || fldId < 0) throw std::out_of_range("auxiliary number");
    while (th.hlp.size() <= ValueID)
        th.hlp.append(QVector<double>{});
    QVector<double>& fields = th.hlp[ValueID];
    while (fields.size() <= fldId)
        fields.append(0);
    fields[fldId] = value;
}

double Cls_VarZubSetLv::getValueValHlpMax(int16_t ItemId, int16_t ValueID, int16_t fldId) const {
    const Theme& th = theme(ItemId);
    if (ValueID < 0 || ValueID >= th.hlp.size() || fldId < 0 || fldId >= th.hlp[ValueID].size())
        throw std::out_of_range("auxiliary number never stored");
    return th.hlp[ValueID][fldId];
}

// The number is stored without a range check; -1, the state after Initialise, means nothing has
// been chosen yet.
void Cls_VarZubSetLv::setSelectedValueId(int16_t ItemId, int16_t ValueID) {
    theme(ItemId).selected = ValueID;
}
int16_t Cls_VarZubSetLv::getSelectedValueId(int16_t ItemId) const {
    return theme(ItemId).selected;
}
QString Cls_VarZubSetLv::getThemeItem(int16_t ItemId) const {
    return theme(ItemId).item;
}

QString Cls_VarZubSetLv::getValueArtnr(int16_t t, int16_t v) const {
    return text(t, v, Artnr);
}
QString Cls_VarZubSetLv::getValueBez(int16_t t, int16_t v) const {
    return text(t, v, Bez);
}
QString Cls_VarZubSetLv::getValuePreis(int16_t t, int16_t v) const {
    const QString p = text(t, v, Preis);
    // Prices are kept as text; the replacement gives callers that convert it a number even for
    // value 0 and for values without a price.
    return p.isEmpty() ? QStringLiteral("0") : p;
}
QString Cls_VarZubSetLv::getValueProko_LG1(int16_t t, int16_t v) const {
    return text(t, v, LG1);
}
QString Cls_VarZubSetLv::getValueProko_LG2(int16_t t, int16_t v) const {
    return text(t, v, LG2);
}
QString Cls_VarZubSetLv::getValueProko_LG3(int16_t t, int16_t v) const {
    return text(t, v, LG3);
}
QString Cls_VarZubSetLv::getValueProko_LG5(int16_t t, int16_t v) const {
    return text(t, v, LG5);
}
QString Cls_VarZubSetLv::getValueProko_Lager(int16_t t, int16_t v) const {
    return text(t, v, Lager);
}
QString Cls_VarZubSetLv::getValueKZeichen(int16_t t, int16_t v) const {
    return text(t, v, KZeichen);
}

int16_t Cls_VarZubSetLv::getValueBezId(int16_t ItemId, int16_t ValueID) const {
    // Covers both -1 (nothing chosen) and 0 (the no-choice entry). It answers before the theme
    // number is looked at, so a bad theme number throws only for values from 1.
    if (ValueID < 1) return 1;
    const Theme& th = theme(ItemId);
    if (ValueID >= th.bezId.size()) throw std::out_of_range("value " + std::to_string(ValueID));
    return th.bezId[ValueID];
}

QStringList Cls_VarZubSetLv::getItemsFieldNames(int16_t ItemId) const {
    return theme(ItemId).fieldNames;
}
QStringList Cls_VarZubSetLv::getItemsFieldNamesHlpMax(int16_t ItemId) const {
    return theme(ItemId).hlpNames;
}

QWidget* Cls_VarZubSetLv::control(const char* name) const {
    // An empty name marks a control the row does not have. The nullptr passes through qobject_cast
    // in the typed lookups below, which also give nullptr for a control of another class.
    if (m_view == nullptr || *name == 0) return nullptr;
    return m_view->GetCtrWithExpression(QLatin1String(name));
}

QLabel* Cls_VarZubSetLv::lbl(int16_t t) const {
    return qobject_cast<QLabel*>(control(controls(t).label));
}
QComboBox* Cls_VarZubSetLv::comboB(int16_t t) const {
    return qobject_cast<QComboBox*>(control(controls(t).selector));
}
QLineEdit* Cls_VarZubSetLv::tfArtnr(int16_t t) const {
    return qobject_cast<QLineEdit*>(control(controls(t).artnr));
}
QLineEdit* Cls_VarZubSetLv::tfPreis(int16_t t) const {
    return qobject_cast<QLineEdit*>(control(controls(t).preis));
}
QCheckBox* Cls_VarZubSetLv::checkB(int16_t t) const {
    return qobject_cast<QCheckBox*>(control(controls(t).check));
}

void Cls_VarZubSetLv::setTheme() {
    for (int16_t t = 0; t < i_NItems; ++t) {
        // The two speed-control rows have no label name of their own and borrow the caption of the
        // control row.
        const int16_t labelTheme = (t == i_RegDreh || t == i_RegDreh1) ? i_Regelung : t;
        QLabel* label = lbl(labelTheme);
        ta_Themes[std::size_t(t)].item = label != nullptr ? label->text() : QString();
    }
}

// Completes the lists after the values have been filled in. It inserts an entry at the top of each
// list, so it must run once per filling: a second run would shift the offered entries away from
// their value numbers.
void Cls_VarZubSetLv::showVarZubLv(int16_t i_GTyp) {
    ColumnModel* adapter = m_controler != nullptr ? m_controler->getViewAdapt(i_GTyp) : nullptr;
    const frimo::Separators seps =
        m_controler != nullptr ? m_controler->Envirement().separators() : frimo::Separators::system();
    for (int16_t t = i_WTauscher; t <= i_KorrSchu; ++t) {
        QComboBox* combo = comboB(t);
        if (combo == nullptr) continue;
        {
            // With signals blocked, neither the insertion nor the step to -1 reaches the list's
            // handler. The later change from -1 to 0 is a real change, so the handler runs once
            // per list even if position 0 was already current.
            const QSignalBlocker block(combo);
            combo->insertItem(0, adapter != nullptr ? adapter->GetBez(firstEntryItem(t)) : QString());
            combo->setCurrentIndex(-1);
        }
        combo->setCurrentIndex(0);
        // The boxes show value 0: its article text, blank unless it was set, and a price of zero
        // in the user's separators.
        if (QLineEdit* art = tfArtnr(t)) art->setText(getValueArtnr(t, 0));
        if (QLineEdit* preis = tfPreis(t))
            preis->setText(frimo::formatNumber(0, QStringLiteral("0.00"), seps));
    }
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the model. Without a
    // dialog the call is not reached.
    if (m_view != nullptr) m_view->ShowView(i_GTyp, shared_from_this());
}
