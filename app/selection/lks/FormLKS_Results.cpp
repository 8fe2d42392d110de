// FormLKS: what the window does with a result row: the velocity and pressure-drop check, the
// variants and accessories dialog, the documents and the project through it; the circuit-count
// change and the re-rating of the row through the re-rating copy of the window.

#include "selection/lks/FormLKS.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/FrmFrage.h"
#include "core/LineReport.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/VariantsDialog.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "rating/RatingLibraries.h"
#include "selection/MachineZusatz.h"
#include "selection/lks/CLS_LKSSet.h"
#include "selection/lks/LksQuery.h"
#include "selection/lks/MachineParamLKS.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <array>
#include <cmath>
#include <exception>

namespace {

using D = Cls_Definitions;

// A blank or null value in this field marks a row without a unit; CallDatenblatt and circuitChange
// both stop on it.
const QString kTyp = QStringLiteral("typ");

/// Fields written from the rated copy into the chosen row, in this order.
const char* const kCopiedBack[] = {
    "Typ",    "X",       "Leistung", "Dps",      "Flaeche",    "Luftstrom", "Wurf",  "Drehzahl", "Lwa",
    "LPA",    "Preis",   "VlKorr",   "BlasKorr", "Zeich_Path", "Height",    "Depth", "Width",    "Bez_Id",
    "Pakete", "Rohrsys", "La_Tat",   "RR",       "RL",         "LI",        "TMat",  "AAI",      "AlphaI",
    "AlphaS", "DTM",     "FG",       "HL1",      "HL2",        "K",         "Re",    "VC",       "XL1",
    "XL2",    "Equat",   "LRX",      "Phi2",     "Qo",         "tC1",       "tC2",   "tL1",      "tL2",
    "wC",     "wL",      "DpL",      "SK_Var",   "La_Id"};

// Rounds to the nearest whole number under the default rounding mode, halves going to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. A null or non-numeric value reads as 0. The number must
// fit into 16 bits.
int16_t toInt16(const QVariant& value) {
    return int16_t(std::nearbyint(value.toDouble()));
}

} // namespace

// Limit check ---------------------------------------------------------------------------------------

QString FormLKS::grenzenFrage(Cls_Controler& controler, float wC, float dps, float dpsMax) {
    // Both comparisons are strict, so a velocity or pressure drop exactly at its limit raises no
    // question. dpsMax is handed on as well, besides being compared here.
    return limitQuestion(controler, kBrineLimitTexts, wC > kBrineVelocityMax, dps > dpsMax, dpsMax);
}

// Checks the chosen row, where grenzenFrage judges values passed in by its caller. Both use the
// same brine texts and velocity limit, so a change to either has to suit both paths.
bool FormLKS::CheckSoleGrenzen() {
    return rowLimitsOk(kBrineLimitTexts, kBrineVelocityMax, QStringLiteral("Dps"));
}

// Accessories, documents, project ---------------------------------------------------------------------

void FormLKS::SetProjectPos() {
    // Without a controller or a chosen row the earlier position stays as it is, and the same holds
    // when positionFromRow returns none.
    if (AppControler == nullptr || currentRecord() < 0) return;
    // Read once, so that the position and its variant flags come from the same choice.
    const UnitChoice choice = rowChoice();
    std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(choice, *AppControler);
    if (!pos) return;
    pos->bLager = false;
    takeVariantFlags(*pos, choice);
    o_ProjectPos = pos;
    // Window and controller are given the same shared position, so a later change made through one
    // pointer is seen through the other.
    AppControler->setBenutzerPosition(o_ProjectPos);
}

// With Visible false the dialog is filled for the row but not asked to show; the document and
// project paths use it that way and go on only if filling succeeds.
bool FormLKS::Show_Zubehoer(bool Visible) {
    return fillVariants(
        Visible, currentRowValue(QStringLiteral("SK_Var")).toString(), [](VariantsDialog& dialog) {
            // The document buttons work once the brine report is there.
            const bool reports = static_cast<bool>(frimo::components().lineReport[D::I_LKS]);
            // A button that the dialog does not have is passed over, so the names here must match
            // the object names in the dialog.
            for (const char* name : {"btn_Geraete_Datenblatt", "btn_Angebots_Datenblatt"})
                if (auto* button = dialog.widget()->findChild<QPushButton*>(QLatin1String(name)))
                    button->setEnabled(reports);
        });
}

// The limits come first: a refused row never reaches the dialog.
void FormLKS::umnuZubehoer_Click() {
    if (!CheckSoleGrenzen()) return;
    Show_Zubehoer(true);
}

// The check, the filling and the dialog lookup are passed as callables, so nothing of the three
// runs before documentThroughDialog asks for it.
void FormLKS::DatenblattUeberVarianten(int16_t kind) {
    documentThroughDialog(
        kind, [this] { return CheckSoleGrenzen(); }, [this] { return Show_Zubehoer(false); },
        [this] { return AppControler->View_Varianten(); });
}

void FormLKS::CallDatenblatt(int16_t reportType, const UnitChoice& choice) {
    if (currentRecord() < 0 || !getData() || AppControler == nullptr) return;
    // Kept one-based: the top grid row 0 is stored as 1, and a grid without a current index (-1)
    // gives 0.
    m_dgridRowAct = int16_t(m_grid->currentIndex().row() + 1);
    if (currentRowValue(kTyp).isNull()) return;
    // Puts the result set on the chosen record before the report starts, since the grid's
    // selection and the set's cursor are separate positions.
    getData()->Items().moveToRowIndex(currentRecord());
    startLineReport(choice, reportType);
}

void FormLKS::mnuItemCopyRecord_Click() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    // With no row chosen there is nothing to hand over, so the project is merely shown. Otherwise
    // the dialog is filled unseen first, because the handover is called on that dialog.
    if (currentRecord() < 0)
        c->justShowProject();
    else if (Show_Zubehoer(false))
        c->View_Varianten()->Project_Uebernehmen(VariantsDialog::HandOver::ByWindow);
}

// Circuit count ------------------------------------------------------------------------------------------

FormLKS::CircuitLists FormLKS::libraryCircuitLists() {
    using namespace frimo::circuits;
    return {libraryFixedList("XFixedQXIG"), libraryFixedList("XFixedJXDG"), libraryFixedList("XFixedQZDG"),
            libraryPossibleList()};
}

// The first three characters of skVar pick the list: "306" and "312" share one, "316" and "426"
// have their own, and any other prefix goes to the general function. Only that last one uses
// pakete.
QVector<int16_t> FormLKS::moeglicheX(const QString& skVar, int16_t rl, int16_t rr, int16_t pakete,
                                     const CircuitLists& lists) {
    // Starts as zeros, so slots that a list function leaves alone hold 0. The functions get a bare
    // pointer without a length; kCircuitSlots must cover whatever they write.
    std::array<float, kCircuitSlots> list{};
    const QString prefix = skVar.left(3);
    if (prefix == QLatin1String("306") || prefix == QLatin1String("312"))
        lists.XFixedQXIG(rl, rr, list.data());
    else if (prefix == QLatin1String("316"))
        lists.XFixedJXDG(rl, rr, list.data());
    else if (prefix == QLatin1String("426"))
        lists.XFixedQZDG(rl, rr, list.data());
    else
        lists.XPossible(rl, rr, int32_t(rl) * int32_t(rr), pakete, list.data());
    return circuitCounts(list);
}

// With rerate set, no counts are offered: the row is rated again with the count it already has.
// Otherwise the user gets the list of possible counts for the row.
void FormLKS::XAendern(bool rerate) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return;
    const int16_t x = toInt16(currentRowValue(QStringLiteral("X")));
    if (rerate) {
        Xcalc(x, true);
        return;
    }
    offerCircuitCounts(
        [this] {
            // The lists set on the window win over the library's, but as a whole set: XPossible
            // decides, so a set with only the fixed lists filled is ignored.
            return moeglicheX(currentRowValue(QStringLiteral("SK_Var")).toString(),
                              toInt16(currentRowValue(QStringLiteral("RL"))),
                              toInt16(currentRowValue(QStringLiteral("RR"))),
                              toInt16(currentRowValue(QStringLiteral("Pakete"))),
                              circuitLists.XPossible ? circuitLists : libraryCircuitLists());
        },
        I_MsgKeinX, I_MsgXFehler);
}

void FormLKS::Xcalc(int16_t circuitCount) {
    Xcalc(circuitCount, false);
}

// The count matters only for a circuit change; rerate() reads X from the row itself.
void FormLKS::Xcalc(int16_t circuitCount, bool rerate) {
    if (rerate)
        this->rerate();
    else
        circuitChange(circuitCount);
}

// Rates a one-unit copy of the row with the new count and writes the outcome back only once it has
// proved usable. Each early return comes before copyFieldsBack, so the row in the grid keeps its
// old values on failure.
void FormLKS::circuitChange(int16_t circuitCount) {
    Cls_Controler* c = AppControler;
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    const int record = currentRecord();
    if (c == nullptr || model == nullptr || record < 0) return;
    RecordSet& rows = model->recordSet();
    auto copy = std::make_shared<CLS_LKSSet>();
    Cls_UserDataFilter& filter = c->UserData();
    // Created before the filter is touched and alive until the method returns, so it spans all
    // flag changes below.
    const Cls_UserDataFilter::SearchFlagsGuard flags(filter);
    try {
        copy->Items().addNew();
        copy->addItem(copy->itemFromRow(rows, record));
        RecordSet& items = copy->Items();
        items.moveFirst();
        items.setValue(QStringLiteral("X"), circuitCount);
        // The count is now a chosen one, so the copy must not carry the optimum mark of the old
        // count into the rating.
        items.setValue(QStringLiteral("X_OPTIMUM"), 0);

        // The calculation mode is held by the filter and by the window; both are set before the
        // rating starts.
        filter.ModeCalc = D::I_CalcXAendern;
        filter.ModeCalcStandard = i_ModeCalcStandard;
        filter.b_NoCheckQ = true;
        i_ModeCalc = D::I_CalcXAendern;

        rateRowCopy(*copy, [c, &copy] { c->GetDataDllLks(*copy); });
    } catch (const std::exception& error) {
        c->ShowMsgbox(c->LoadString(I_MsgXFehler) + QLatin1Char('\n') + QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        return;
    }

    // The rating worked on this set, so the cursor is put back to the start before anything is
    // read.
    RecordSet& items = copy->Items();
    items.moveFirst();
    // A rating that removed the unit leaves only the blank row, one that could not rate it (the
    // library refused the circuit count) no capacity: the chosen row keeps its values.
    if (items.eof() || items.isBlank(kTyp) || !(items.value(QStringLiteral("Leistung")).toDouble() > 0)) {
        c->ShowMsgbox(c->LoadString(I_MsgXNichtBewertet), frimo::kStyleExclamation);
        return;
    }
    // Fields missing from kCopiedBack keep their old value in the row; a new result field that
    // should follow the circuit count has to be added there.
    copyFieldsBack(rows, record, items, kCopiedBack);
    rows.setRowValue(record, rows.fieldIndex(QStringLiteral("XChanged")), true);
    // The selection is set after the refresh, so that the changed row is the current one when the
    // panel below is filled.
    model->refresh();
    setCurrentRecord(record);
    // The panel gets its values from the rated copy; if panel 8 is another kind of widget, this
    // step is left out.
    if (auto* zusatz = qobject_cast<MachineZusatz*>(panel(8)))
        zusatz->SetZusatzValues(
            items.value(QStringLiteral("tL2")).toFloat(), items.value(QStringLiteral("Phi2")).toFloat(),
            items.value(QStringLiteral("FG")).toDouble(), items.value(QStringLiteral("wC")).toFloat(),
            items.value(QStringLiteral("Equat")).toDouble(), items.value(QStringLiteral("VC")).toDouble());
}

// Searches again for the one unit of the row, prunes the answer and shows its capacity and brine
// outlet in the strip.
void FormLKS::rerate() {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return;
    Cls_UserDataFilter& filter = c->UserData();
    // A kind that is already one of the re-rating kinds matches neither branch, so repeated calls
    // leave it alone.
    if (filter.Berechnungsart == D::I_CalcQo)
        filter.Berechnungsart = D::I_CalcQoNach;
    else if (filter.Berechnungsart == D::I_CalcVs)
        filter.Berechnungsart = D::I_CalcVsNach;
    // Count, speed and type are read before the query, because the search replaces the result the
    // row belongs to.
    const int16_t x = toInt16(currentRowValue(QStringLiteral("X")));
    const int16_t drehzahl = toInt16(currentRowValue(QStringLiteral("Drehzahl")));
    const QString typ = currentRowValue(kTyp).toString();
    filter.xNachrechnen = x;
    {
        // The inner block ends the guards before the pruning starts; the flag set here is meant
        // for this one search.
        const Cls_UserDataFilter::SearchFlagsGuard flags(filter);
        filter.b_NoCheckQ = true;
        std::optional<BusyGuard> busy(std::in_place);
        if (!guardedSearch(busy, [this, &typ] { runQuery(int(LksQueryInput::Mode::OneUnit), typ); })) return;
    }
    // Nothing found: the controller said so; there is no result to prune or to take values from.
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (!getData() || model == nullptr || model->recordSet().recordCount() == 0) return;

    // The clone has its own cursor, so walking it does not move the model's. The refresh after the
    // pruning brings the grid in line with the remaining rows.
    RecordSet walk = model->recordSet().clone();
    pruneNachrechnen(walk, drehzahl, x);
    model->refresh();
    walk.moveFirst();
    // Pruning can leave nothing; then there is no row to select and the strip keeps its values.
    if (walk.eof()) return;
    setCurrentRecord(walk.currentRowIndex());
    if (MachineParamLKS* strip = machineParamLKS()) {
        strip->SetTfQoVsValue(walk.value(QStringLiteral("Leistung")).toDouble());
        strip->setSoleAustritt(frimo::formatNumber(walk.value(QStringLiteral("tC2")).toDouble(),
                                                   QStringLiteral("0.0"), c->Envirement().separators()));
    }
}

void FormLKS::pruneNachrechnen(RecordSet& walk, int16_t drehzahl, int16_t x) {
    if (walk.recordCount() > 0) walk.moveFirst();
    const int n = walk.recordCount();
    for (int i = 0; i < n && !walk.eof(); ++i) {
        if (toInt16(walk.value(QStringLiteral("Drehzahl"))) != drehzahl) {
            walk.deleteCurrent();
            break;
        }
        if (toInt16(walk.value(QStringLiteral("X_OPTIMUM"))) != 1 &&
            toInt16(walk.value(QStringLiteral("X"))) != x) {
            walk.deleteCurrent();
            break;
        }
        walk.moveNext();
    }
    if (walk.recordCount() > 1) {
        walk.moveFirst();
        walk.deleteCurrent();
    }
}

// Re-rating copy -------------------------------------------------------------------------------------------

void FormLKS::mnuItemCalcNach(int16_t mode) {
    // Window and filter both receive the mode, and the standard mode is derived from it, before
    // the copy is prepared from this window.
    if (AppControler == nullptr) return;
    i_ModeCalc = D::I_CalcNach;
    i_ModeCalcNach = mode;
    AppControler->UserData().ModeCalcNach = mode;
    i_ModeCalcStandard = calcStandardOfCalcNach(mode);
    ShowNachrechnen();
}

void FormLKS::ShowNachrechnen() {
    // The copy belongs to this method and is destroyed on return, so runNachrechnen must be done
    // with it by then and must not keep the reference.
    auto copy = std::make_unique<FormLKS>();
    prepareCalcNachCopy(*copy, QStringLiteral("MachineParamLKS"), [this] { SetMenueNachrechnen(); });
    if (runNachrechnen) runNachrechnen(*copy);
}

void FormLKS::okClick() {
    okCalcNach();
}

void FormLKS::quitClick() {
    close();
}
