// FormPlk: what the window does with a result row: the refrigerant velocity and pressure-drop
// check, the variants and accessories dialog, the documents and the project through it; the
// circuit-count change of the row.

#include "selection/plk/FormPlk.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/LineReport.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/VariantsDialog.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "rating/RatingLibraries.h"
#include "selection/MachineZusatz.h"
#include "selection/plk/CLS_PlkSet.h"
#include "selection/plk/MachineParamPlk.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace {

using D = Cls_Definitions;

// A row with a blank type field counts as no unit: CallDatenblatt starts no report for it, and
// Xcalc takes it as a rating that failed.
const QString kTyp = QStringLiteral("typ");

/// Fields written from the rated copy into the chosen row, in this order.
const char* const kCopiedBack[] = {
    "Typ",    "X",       "Leistung", "DpR",      "Flaeche",    "Luftstrom", "Wurf",      "Drehzahl", "Lwa",
    "LPA",    "Preis",   "VlKorr",   "BlasKorr", "Zeich_Path", "Height",    "Depth",     "Width",    "Bez_Id",
    "Pakete", "Rohrsys", "La_Tat",   "RR",       "RL",         "LI",        "X_OPTIMUM", "TMat",     "AAI",
    "AlphaI", "AlphaS",  "DTM",      "FG",       "HL1",        "HL2",       "K",         "Re",       "VC",
    "XL1",    "XL2",     "Equat",    "LRX",      "Phi2",       "Qo",        "tC1",       "tC2",      "tL1",
    "tL2",    "wC",      "wL",       "DpL",      "SK_Var",     "La_Id"};

// Rounds instead of cutting off, so a stored 5.9999 gives 6. With the default rounding mode a half
// goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A blank value gives 0. The value has to
// lie in the range of int16_t, as the cast is undefined beyond it.
int16_t toInt16(const QVariant& value) {
    return int16_t(std::nearbyint(value.toDouble()));
}

} // namespace

// Velocity and pressure-drop check ----------------------------------------------------------------------

QString FormPlk::grenzenFrage(Cls_Controler& controler, float wC, float dpR, float dpRMax) {
    // Both comparisons are strict, so a value exactly at its limit raises no question. The message
    // ids stand in the order velocity, pressure drop, both.
    return limitQuestion(controler, {I_MsgWrZuHoch, I_MsgDprZuHoch, I_MsgWrDprZuHoch}, wC > kWcMax,
                         dpR > dpRMax, dpRMax);
}

bool FormPlk::PruefeGeschwDruckverlust() {
    return rowLimitsOk({I_MsgWrZuHoch, I_MsgDprZuHoch, I_MsgWrDprZuHoch}, kWcMax, QStringLiteral("DpR"));
}

// Accessories, documents, project ---------------------------------------------------------------------

void FormPlk::SetProjectPos() {
    // Without a controller or a current row the position set earlier stays in force.
    if (AppControler == nullptr || currentRecord() < 0) return;
    const UnitChoice choice = rowChoice();
    std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(choice, *AppControler);
    if (!pos) return;
    // The pump result set has no stock column.
    pos->bLager = false;
    // The flags go into the position before the controller receives it.
    takeVariantFlags(*pos, choice);
    o_ProjectPos = pos;
    AppControler->setBenutzerPosition(o_ProjectPos);
}

// With false the dialog is only filled. The document and project paths use it that way and go on
// to View_Varianten only after a result of true.
bool FormPlk::Show_Zubehoer(bool Visible) {
    return fillVariants(Visible, currentRowValue(QStringLiteral("SK_Var")).toString());
}

void FormPlk::umnuZubehoer_Click() {
    if (!PruefeGeschwDruckverlust()) return;
    Show_Zubehoer(true);
}

void FormPlk::DatenblattAnfordern(int16_t kind) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return;
    if (currentRowValue(QStringLiteral("DpR")).toDouble() > kDpRHinweis) {
        // Every busy state is released first, because the question below waits for the user's
        // answer.
        BusyGuard::releaseAll();
        // A handler set in druckverlustHinweis answers in place of the controller's own form. A
        // false answer ends the request without a document.
        const bool weiter = druckverlustHinweis ? druckverlustHinweis() : c->initialFrmDrVerl();
        if (!weiter) return;
    }
    DatenblattUeberVarianten(kind);
}

// Hands over three steps as callables: the limit check, the filling of the dialog and the access
// to it. The last one uses AppControler without a test, so a caller makes sure that it is set, as
// DatenblattAnfordern does.
void FormPlk::DatenblattUeberVarianten(int16_t kind) {
    documentThroughDialog(
        kind, [this] { return PruefeGeschwDruckverlust(); }, [this] { return Show_Zubehoer(false); },
        [this] { return AppControler->View_Varianten(); });
}

void FormPlk::CallDatenblatt(int16_t reportType, const UnitChoice& choice) {
    const int record = currentRecord();
    if (record < 0 || !getData() || AppControler == nullptr) return;
    // Counted from one: the first grid row is stored as 1, and a grid without a current cell,
    // whose row is -1, gives 0.
    m_dgridRowAct = int16_t(m_grid->currentIndex().row() + 1);
    RecordSet& items = getData()->Items();
    // The record set has to stand on the chosen record before the report starts. The move uses the
    // record index, not the grid row stored above.
    if (!items.moveToRowIndex(record) || items.isBlank(kTyp)) return;
    startLineReport(choice, reportType);
}

void FormPlk::mnuItemCopyRecord_Click() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    if (currentRecord() < 0) {
        c->justShowProject();
    } else {
        // The position is set first, so that the controller already holds this row when the dialog
        // hands over to the project.
        SetProjectPos();
        if (Show_Zubehoer(false))
            c->View_Varianten()->Project_Uebernehmen(VariantsDialog::HandOver::ByWindow);
    }
}

// Circuit count ------------------------------------------------------------------------------------------

FormPlk::CircuitLists FormPlk::libraryCircuitLists() {
    using namespace frimo::circuits;
    // The braces fill CircuitLists by position, so the three entries have to keep the order of its
    // members.
    return {libraryFixedList("XFixedQXIN"), libraryFixedList("XFixedJXDN"), libraryPossibleList()};
}

// The first three characters of skVar choose the library function; any other prefix goes to
// XPossible, which also receives the product of rl and rr: 10 and 6 give 60. That product passes
// through 16 bits, so it has to stay within 32767. The array starts with zeros, so slots the
// library leaves unwritten stay 0.
QVector<int16_t> FormPlk::moeglicheX(const QString& skVar, int16_t rl, int16_t rr, int16_t pakete,
                                     const CircuitLists& lists) {
    std::array<float, kCircuitSlots> list{};
    const QString prefix = skVar.left(3);
    if (prefix == QLatin1String("307") || prefix == QLatin1String("313"))
        lists.XFixedQXIN(rl, rr, list.data());
    else if (prefix == QLatin1String("317"))
        lists.XFixedJXDN(rl, rr, list.data());
    else
        lists.XPossible(rl, rr, int32_t(int16_t(rl * rr)), pakete, list.data());
    return circuitCounts(list);
}

void FormPlk::XAendern(bool rerate) {
    (void)rerate; // the pump line has no re-rating of the duty
    const bool offered = offerCircuitCounts(
        [this] {
            // XPossible alone decides whether the own set of functions is used. Whoever sets it
            // has to set the two fixed lists too, or the 307, 313 and 317 series would call an
            // empty function.
            return moeglicheX(currentRowValue(QStringLiteral("SK_Var")).toString(),
                              toInt16(currentRowValue(QStringLiteral("RL"))),
                              toInt16(currentRowValue(QStringLiteral("RR"))),
                              toInt16(currentRowValue(QStringLiteral("Pakete"))),
                              circuitLists.XPossible ? circuitLists : libraryCircuitLists());
        },
        I_MsgKeinX, I_MsgXFehler);
    // The page is modeless: its answer belongs to this row, wherever the grid stands then.
    if (offered) {
        // The index means something only together with its result set, so both are remembered.
        // Xcalc compares the set before it uses the index.
        m_xRecord = currentRecord();
        m_xData = getData();
    }
}

// Rates a copy of the row with the new circuit count and writes the outcome back only after a
// usable rating. Each early return therefore leaves the chosen row as it was.
void FormPlk::Xcalc(int16_t circuitCount) {
    Cls_Controler* c = AppControler;
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (c == nullptr || model == nullptr) return;
    // The row the page was offered for, while its result is still shown; else the current one.
    const bool offered = m_xRecord >= 0 && !m_xData.expired() && m_xData.lock() == getData();
    const int record = offered ? m_xRecord : currentRecord();
    // The remembered row serves one answer only, even a refused one; a further call works on the
    // current row.
    m_xRecord = -1;
    m_xData.reset();
    if (record < 0) return;
    // No coil has fewer than one circuit: the rating would divide by it.
    if (circuitCount < 1) {
        c->ShowMsgbox(c->LoadString(I_MsgXUngueltig), frimo::kStyleExclamation);
        return;
    }
    RecordSet& rows = model->recordSet();
    const std::vector<int>& shown = rows.visibleRows();
    // The row may have been filtered out since the page opened. A hidden row is left alone without
    // a message.
    if (std::find(shown.begin(), shown.end(), record) == shown.end()) return;

    auto copy = std::make_shared<CLS_PlkSet>();
    Cls_UserDataFilter& filter = c->UserData();
    // Created before ModeCalc and b_NoCheckQ change, and alive until the method ends, so it spans
    // the rating and every return below.
    const Cls_UserDataFilter::SearchFlagsGuard flags(filter);
    try {
        copy->Items().addNew();
        copy->addItem(copy->itemFromRow(rows, record));
        RecordSet& items = copy->Items();
        items.moveFirst();
        // The new count goes into the copy before the rating; the grid's row still holds the old
        // one.
        items.setValue(QStringLiteral("X"), circuitCount);
        filter.ModeCalc = D::I_CalcXAendern;
        filter.b_NoCheckQ = true;
        rateRowCopy(*copy, [c, &copy] { c->GetDataDllplk(*copy); });
    } catch (const std::exception& error) {
        c->ShowMsgbox(c->LoadString(I_MsgXNichtBewertet) + QLatin1Char('\n') +
                          QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        return;
    }

    RecordSet& items = copy->Items();
    // The negated comparison for the capacity also catches a NaN, which a test for zero or less
    // would let pass.
    items.moveFirst();
    // A rating that removed the unit or could not rate it: the chosen row keeps its values.
    if (items.eof() || items.isBlank(kTyp) || !(items.value(QStringLiteral("Leistung")).toDouble() > 0)) {
        c->ShowMsgbox(c->LoadString(I_MsgXNichtBewertet), frimo::kStyleExclamation);
        return;
    }
    copyFieldsBack(rows, record, items, kCopiedBack);
    // Marked only here, after the copy back, so a refused or failed change never carries the mark.
    rows.setRowValue(record, rows.fieldIndex(QStringLiteral("XChanged")), true);
    model->refresh();
    // Chosen after the refresh, and by record index, since the grid may have stood on another row
    // when the answer came.
    setCurrentRecord(record);
    // The cast gives null when panel 8 is absent or of another type, and the panel's update is
    // then skipped.
    if (auto* zusatz = qobject_cast<MachineZusatz*>(panel(8)))
        zusatz->SetZusatzValuesPlk(
            items.value(QStringLiteral("tL2")).toFloat(), items.value(QStringLiteral("Phi2")).toFloat(),
            items.value(QStringLiteral("FG")).toDouble(), items.value(QStringLiteral("wC")).toFloat(),
            items.value(QStringLiteral("DTM")).toDouble(), items.value(QStringLiteral("VC")).toDouble());
}
