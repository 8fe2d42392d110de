// FormSrk: what the window does with a result row: the velocity and pressure-drop check, the
// accessories dialog, the documents and the project through it; the circuit-count change and
// the re-rating of the row through the re-rating copy of the window.

#include "selection/srk/FormSrk.h"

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
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "rating/RatingLibraries.h"
#include "selection/MachineZusatz.h"
#include "selection/srk/CLS_SrkSet.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkQuery.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>

#include <array>
#include <cmath>
#include <exception>

namespace {

using D = Cls_Definitions;

const QString kTyp = QStringLiteral("typ");

/// Fields written from the rated copy into the chosen row, in this order.
const char* const kCopiedBack[] = {
    "Typ",    "X",       "Leistung", "Dps",      "Flaeche",    "SoleStrom", "AnzMotor", "Drehzahl", "Lwa",
    "LPA",    "Preis",   "VlKorr",   "BlasKorr", "Zeich_Path", "Height",    "Depth",    "Width",    "Bez_Id",
    "Pakete", "Rohrsys", "La_Tat",   "RR",       "RL",         "LI",        "TMat",     "AAI",      "AlphaI",
    "AlphaS", "DTM",     "K",        "Re",       "VC",         "Equat",     "LRX",      "Qo",       "tC1",
    "tC2",    "tL1",     "tL2",      "wC",       "wL",         "DpL",       "SK_Var",   "La_Id"};

int16_t toInt16(const QVariant& value) {
    return int16_t(std::nearbyint(value.toDouble()));
}

} // namespace

// Limit check ---------------------------------------------------------------------------------------

bool FormSrk::PruefeSoleGrenzen() {
    return rowLimitsOk(kBrineLimitTexts, kBrineVelocityMax, QStringLiteral("Dps"));
}

// Accessories, documents, project ---------------------------------------------------------------------

void FormSrk::SetProjectPos() {
    std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(*this);
    if (!pos) return;
    // The dry-cooler rows carry no stock flags.
    pos->bLager = false;
    pos->bhat_VAR_Proko = false;
    pos->bhat_VAR_Proko1 = false;
    pos->bhat_VAR_Proko2 = false;
    pos->bhat_VAR_Proko3 = false;
    pos->bhat_VAR_Proko5 = false;
    obj_ProjectPos = pos;
    AppControler->setBenutzerPosition(obj_ProjectPos);
}

bool FormSrk::Show_Zubehoer(bool Visible) {
    return fillVariantsLv(Visible);
}

void FormSrk::umnuZubehoer_Click() {
    if (!PruefeSoleGrenzen()) return;
    Show_Zubehoer(true);
}

void FormSrk::DatenblattUeberVarianten(int16_t kind) {
    documentThroughDialog(
        kind, [this] { return PruefeSoleGrenzen(); }, [this] { return Show_Zubehoer(false); },
        [this] { return AppControler->View_VariantenLv(); });
}

void FormSrk::CallDatenblatt(int16_t reportType, const UnitChoice& choice) {
    const int record = currentRecord();
    if (record < 0 || !getData() || AppControler == nullptr) return;
    m_dgridRowAct = int16_t(m_grid->currentIndex().row() + 1);
    RecordSet& items = getData()->Items();
    if (!items.moveToRowIndex(record) || items.isBlank(kTyp)) return;
    // Without a registered dry-cooler report the command only keeps the row.
    if (const auto& factory = frimo::components().lineReport[D::I_RKL]) {
        std::unique_ptr<LineReport> report = factory();
        report->SetControler(AppControler);
        report->SetAppcontrolerToHelper();
        report->DatenBlattAusfuellen(choice, reportType);
    }
    letMenueBerechnenFalse();
    letMenueDatenblattTrue();
    LetMenueNeuewerteTrue();
    letmnu_zubehoerTrue();
    letMenueTypauswahlTrue();
    if (IsTaviAufrufer()) letMenueTypauswahlFalse();
}

void FormSrk::mnuItemCopyRecord_Click() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    if (currentRecord() < 0) {
        c->justShowProject();
        return;
    }
    SetProjectPos();
    if (Show_Zubehoer(false)) c->View_VariantenLv()->Project_Uebernehmen(VariantsDialog::HandOver::ByWindow);
}

// Circuit count ------------------------------------------------------------------------------------------

FormSrk::CircuitLists FormSrk::libraryCircuitLists() {
    using namespace frimo::circuits;
    return {libraryFixedList("XFixedGQ"), libraryPossibleList()};
}

QVector<int16_t> FormSrk::moeglicheX(const QString& typ, int16_t rl, int16_t rr, int16_t pakete,
                                     const CircuitLists& lists) {
    std::array<float, kCircuitSlots> list{};
    const QString upper = typ.toUpper();
    if (upper.startsWith(QLatin1String("GJ")) || upper.startsWith(QLatin1String("CGQV")))
        lists.XPossible(rl, rr, int16_t(rl * rr), pakete, list.data());
    else
        lists.XFixedGQ(rl, rr, list.data());
    return circuitCounts(list);
}

void FormSrk::XAendern(bool rerate) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return;
    const int16_t x = toInt16(currentRowValue(QStringLiteral("X")));
    if (rerate) {
        Xcalc(x, true);
        i_ModeCalc = D::I_CalcNach;
        c->UserData().ModeCalc = D::I_CalcNach;
        return;
    }
    i_ModeCalc = D::I_CalcXAendern;
    offerCircuitCounts(
        [this] {
            return moeglicheX(currentRowValue(kTyp).toString(),
                              toInt16(currentRowValue(QStringLiteral("RL"))),
                              toInt16(currentRowValue(QStringLiteral("RR"))),
                              toInt16(currentRowValue(QStringLiteral("Pakete"))),
                              circuitLists.XPossible ? circuitLists : libraryCircuitLists());
        },
        I_MsgKeinX, I_MsgXFehler);
}

void FormSrk::Xcalc(int16_t circuitCount) {
    Xcalc(circuitCount, false);
}

void FormSrk::Xcalc(int16_t circuitCount, bool rerate) {
    if (rerate)
        this->rerate();
    else
        circuitChange(circuitCount);
}

void FormSrk::circuitChange(int16_t circuitCount) {
    Cls_Controler* c = AppControler;
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    const int record = currentRecord();
    if (c == nullptr || model == nullptr || record < 0) return;
    // A coil has at least one circuit: a smaller count is no rating.
    if (circuitCount < 1) {
        c->ShowMsgbox(c->LoadString(I_MsgXKleiner1), frimo::kStyleExclamation);
        return;
    }
    RecordSet& rows = model->recordSet();
    const auto v = [&rows, record](const char* field) { return rowField(rows, record, field); };
    const auto text = [&v](const char* field) {
        const QVariant value = v(field);
        return value.isNull() ? QVariant(QString()) : QVariant(value.toString());
    };

    auto copy = std::make_shared<CLS_SrkSet>();
    Cls_UserDataFilter& filter = c->UserData();
    const Cls_UserDataFilter::SearchFlagsGuard flags(filter);
    try {
        copy->Items().addNew();
        SrkItem item;
        item.Typ = v("Typ");
        item.X = v("X");
        item.SoleStrom = v("SoleStrom");
        item.AnzMotor = v("AnzMotor");
        item.ArtBetrieb = v("ArtBetrieb");
        item.BetriebsartWort = text("BetriebsartWort");
        item.Drehzahl = v("Drehzahl");
        item.Lwa = v("Lwa");
        item.Preis = v("Preis");
        item.Zeich_Path = v("Zeich_Path");
        item.Height = v("Height");
        item.Depth = v("Depth");
        item.Width = v("Width");
        item.Bez_Id = v("Bez_Id");
        item.Pakete = v("Pakete");
        item.Rohrsys = v("Rohrsys");
        item.La_Tat = v("La_Tat");
        item.RR = v("RR");
        item.RL = v("RL");
        item.LI = v("LI");
        item.TMat = v("TMat");
        item.SK_Var = text("SK_Var");
        item.A = v("A");
        item.LA = v("LA");
        item.BetriebsartHlp = QString();
        item.BetriebsartHlpVar = QString();
        item.temp_min = v("temp_min");
        item.temp_max = v("temp_max");
        item.Proko_LG1 = text("Proko_LG1");
        item.Proko_LG2 = text("Proko_LG2");
        item.Proko_LG3 = text("Proko_LG3");
        item.Proko_LG5 = text("Proko_LG5");
        item.Proko_LAGER = text("Proko_LAGER");
        item.PV1 = v("PV1");
        item.PV2 = v("PV2");
        copy->addItem(item);
        RecordSet& items = copy->Items();
        items.moveFirst();
        items.setValue(QStringLiteral("X"), circuitCount);

        filter.ModeCalc = D::I_CalcXAendern;
        filter.ModeCalcStandard = i_ModeCalcStandard;
        filter.b_NoCheckQ = true;
        i_ModeCalc = D::I_CalcXAendern;
        rateRowCopy(*copy, [c, &copy] { c->GetDataDllsrk(*copy); });
    } catch (const std::exception& error) {
        c->ShowMsgbox(c->LoadString(I_MsgXFehler) + QLatin1Char('\n') + QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        return;
    }

    RecordSet& items = copy->Items();
    items.moveFirst();
    // A rating that removed the unit or could not rate it (no capacity: the library refused the
    // circuit count) leaves no rated row: the chosen row keeps its values.
    if (items.eof() || items.isBlank(kTyp) || !(items.value(QStringLiteral("Leistung")).toDouble() > 0)) {
        c->ShowMsgbox(c->LoadString(I_MsgXNichtBewertet), frimo::kStyleExclamation);
        return;
    }
    copyFieldsBack(rows, record, items, kCopiedBack);
    model->refresh();
    setCurrentRecord(record);
    if (auto* zusatz = qobject_cast<MachineZusatz*>(panel(7)))
        zusatz->SetZusatzValSrk(items.value(QStringLiteral("tL2")).toFloat(),
                                additionalValue("wC", items.value(QStringLiteral("wC"))).toFloat(),
                                items.value(QStringLiteral("DTM")).toDouble(),
                                items.value(QStringLiteral("VC")).toDouble());
}

void FormSrk::rerate() {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return;
    Cls_UserDataFilter& filter = c->UserData();
    const int16_t x = toInt16(currentRowValue(QStringLiteral("X")));
    const QString artBetrieb = currentRowValue(QStringLiteral("ArtBetrieb")).toString();
    const QString typ = currentRowValue(kTyp).toString();
    if (x != 0) filter.xNachrechnen = x;
    const std::shared_ptr<Cls_ResultSet> before = getData();
    {
        const Cls_UserDataFilter::SearchFlagsGuard flags(filter);
        filter.b_NoCheckQ = true;
        std::optional<BusyGuard> busy(std::in_place);
        if (!guardedSearch(busy, [this, &typ] { runQuery(int(LineQueryInput::Mode::OneUnit), typ); })) return;
    }
    // Nothing found: the controller said so and dropped the former result; there is no rated
    // row to take values from.
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (!getData() || getData() == before || model == nullptr || model->recordSet().recordCount() == 0)
        return;

    RecordSet walk = model->recordSet().clone();
    walk.moveFirst();
    while (!walk.eof()) {
        if (walk.value(QStringLiteral("ArtBetrieb")).toString() != artBetrieb) {
            walk.deleteCurrent();
            break;
        }
        walk.moveNext();
    }
    model->refresh();
    walk.moveFirst();
    if (walk.eof()) return;
    setCurrentRecord(walk.currentRowIndex());
    if (MachineParamSrk* strip = machineParamSrk()) {
        // The shared field holds what the mode gives: the capacity, or in the flow modes the flow.
        const bool flow = i_ModeCalcStandard == D::I_CalcStandardV;
        strip->SetTfQoVsValue(
            walk.value(flow ? QStringLiteral("VC") : QStringLiteral("Leistung")).toDouble());
        strip->setSoleAustritt(frimo::formatNumber(walk.value(QStringLiteral("tC2")).toDouble(),
                                                   QStringLiteral("0.0"), c->Envirement().separators()));
    }
}

// Re-rating copy -------------------------------------------------------------------------------------------

void FormSrk::mnuItemCalcNach(int16_t mode) {
    if (AppControler == nullptr) return;
    i_ModeCalc = D::I_CalcNach;
    i_ModeCalcNach = mode;
    AppControler->UserData().ModeCalcNach = mode;
    i_ModeCalcStandard = calcStandardOfCalcNach(mode);
    OpenCalcNach();
}

void FormSrk::OpenCalcNach() {
    auto copy = std::make_unique<FormSrk>();
    prepareCalcNachCopy(*copy, QStringLiteral("MachineParamSrk"), [this] { SetCalcNachMenus(); });
    if (runNachrechnen) runNachrechnen(*copy);
}

void FormSrk::okClick() {
    okCalcNach();
}

void FormSrk::quitClick() {
    // Only the copy closes (the frame keeps the line's window and the program).
    close();
}
