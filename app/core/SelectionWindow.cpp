#include "core/SelectionWindow.h"

#include "core/Cls_Controler.h"
#include "core/InputPanel.h"
#include "core/OptionPanel.h"
#include "core/Twips.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"

#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace {

/// The descendant of `root` with this object name, compared without regard to case.
QWidget* findByName(QWidget* root, const QString& name) {
    if (root == nullptr) return nullptr;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

} // namespace

InputPanel* SelectionWindow::inputPanel(const QString& name) {
    return dynamic_cast<InputPanel*>(findByName(widget(), name));
}

OptionPanel* SelectionWindow::optionPanel(const QString& name) {
    return dynamic_cast<OptionPanel*>(findByName(widget(), name));
}

ButtonPicker* SelectionWindow::buttonPicker(const QString& name) {
    return dynamic_cast<ButtonPicker*>(findByName(widget(), name));
}

RecordSet* SelectionWindow::RstControlItems() {
    return AppControler != nullptr ? AppControler->RstControlItems(viewId()) : nullptr;
}

bool SelectionWindow::IsTaviAufrufer() const {
    return AppControler != nullptr && AppControler->IsTaviAufrufer;
}

CoolerTypePage* SelectionWindow::coolerTypePage() {
    return dynamic_cast<CoolerTypePage*>(findByName(widget(), QStringLiteral("DlgZu_Kuehlertypen")));
}

void SelectionWindow::msgWarnung(const QString& text, const QString& title) {
    if (AppControler != nullptr) AppControler->ShowMsgbox(text, 48, title);
}

bool SelectionWindow::ButtonAktiv(const QString& pickerName) {
    const ButtonPicker* picker = buttonPicker(pickerName);
    return picker != nullptr && picker->ButtonAktiv(1);
}

QStringList SelectionWindow::GetActivTyp() {
    QStringList codes;
    int16_t next = 0;
    // Each window has only its own pickers; the air coolers' Perlane picker comes first.
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdSrk", "MachVerdAlv"})
        if (const ButtonPicker* picker = buttonPicker(QLatin1String(name)))
            picker->IsButtonActiv(codes, next);
    return codes;
}

QVariant SelectionWindow::GetProfiText(int16_t attributeId) {
    const OptionPanel* panel = optionPanel(QStringLiteral("MachVerdprofi"));
    return panel != nullptr ? panel->profiAttributeId(attributeId) : QVariant();
}

int SelectionWindow::currentRecord() {
    QTableView* grid = DataGrid1();
    auto* model = grid != nullptr ? qobject_cast<RecordSetModel*>(grid->model()) : nullptr;
    if (model == nullptr || !grid->currentIndex().isValid()) return -1;
    return model->rowIndex(grid->currentIndex().row());
}

QVariant SelectionWindow::currentRowValue(const QString& field) {
    const int record = currentRecord();
    if (record < 0) return {};
    const RecordSet& rows = qobject_cast<RecordSetModel*>(DataGrid1()->model())->recordSet();
    const int index = rows.fieldIndex(field);
    return index >= 0 ? rows.rowValue(record, index) : QVariant();
}

QVariant SelectionWindow::currentRowValueSI(const QString& field) {
    const QVariant value = currentRowValue(field);
    const std::shared_ptr<Cls_ResultSet>& set = getData();
    if (value.isNull() || !set || AppControler == nullptr ||
        set->unitSystemId == Cls_Units::getSYSTEM_STANDARD_ID())
        return value;
    QVector<int16_t> unitIds;
    set->getFldsUnitId(unitIds);
    const int16_t unitId = unitIds.value(set->Items().fieldIndex(field), -1);
    if (unitId <= 0) return value;
    Cls_Units units;
    units.init(AppControler->Envirement());
    return units.calcValue(unitId, Cls_Units::getSYSTEM_STANDARD_ID(), value);
}

UnitChoice SelectionWindow::rowChoice() {
    const int record = currentRecord();
    const std::shared_ptr<Cls_ResultSet> set = getData();
    if (record < 0 || !set) {
        UnitChoice none;
        none.line = viewId();
        return none;
    }
    return choiceOfRow(set->Items(), record, *set);
}

UnitChoice SelectionWindow::choiceOfRow(const RecordSet& rows, int record, Cls_ResultSet& set) {
    if (AppControler == nullptr) {
        UnitChoice none;
        none.line = viewId();
        return none;
    }
    UnitChoice choice = UnitChoice::ofRow(viewId(), rows, record, set, AppControler->Envirement());
    choice.profiSelection = i_AuswahlId == Cls_Definitions::I_PAuswahl;
    return choice;
}

void SelectionWindow::setCurrentRecord(int record) {
    QTableView* grid = DataGrid1();
    auto* model = grid != nullptr ? qobject_cast<RecordSetModel*>(grid->model()) : nullptr;
    if (model == nullptr) return;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->rowIndex(row) == record) {
            grid->setCurrentIndex(model->index(row, std::max(grid->currentIndex().column(), 0)));
            return;
        }
}

void SelectionWindow::placeControl(QWidget* control, int left, int top, int width, int height) {
    if (control != nullptr) control->setGeometry(frimo::twipsRect(left, top, width, height, control));
}
