#pragma once
// Fakes of the parts the controller drives: a selection window with its input strip, picker
// and equipment panel, a column model, an option window, variants dialogs, a rating engine and
// a product query, registered in the component registry while a ControlerFixture lives.

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/OptionPanel.h"
#include "core/OptionWindow.h"
#include "core/ProjectControl.h"
#include "core/RatingEngine.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// A log of the calls the fakes received, in order.
using CallLog = std::shared_ptr<QStringList>;

// Entries begin with the object name read at the time of the call. FakeWindow names its panel in
// lower case, so the prefix in the log is lower case too. Methods without an entry either store
// their argument in a public field or do nothing.
class FakePanel : public QWidget, public InputPanel {
public:
    FakePanel(QWidget* parent, CallLog log) : QWidget(parent), m_log(std::move(log)) {}
    // Reports the input as valid, so a flow that depends on this check carries on. The entry shows
    // that the check took place.
    bool CheckUserValueNumeric() override {
        m_log->append(objectName() + ".CheckUserValueNumeric");
        return true;
    }
    void ControlValues(Cls_UserDataFilter&) override {}
    void LetInitialValues() override { m_log->append(objectName() + ".LetInitialValues"); }
    void LetInitialValuesQKata() override { m_log->append(objectName() + ".LetInitialValuesQKata"); }
    void setStandardValues() override { m_log->append(objectName() + ".setStandardValues"); }
    void LetLeistung(double value) override { leistung = value; }
    QVariant GetDT1_TD() const override { return 8.0; }
    void setLblVisibilety(bool visible) override { labelsVisible = visible; }
    void getCollUnitTfVal(QList<QLineEdit*>&, QList<int16_t>&) override {}
    void SpracheUmsetzen() override {}
    QList<QWidget*> getCollUnitLblTxt() override { return {}; }

    // Empty until LetLeistung is called, so a test can tell a value of 0 from no call at all.
    // labelsVisible works the same way for false.
    std::optional<double> leistung;
    std::optional<bool> labelsVisible;

private:
    CallLog m_log;
};

// One class serves as all three pickers of a FakeWindow. The object name at the start of each
// entry tells them apart, for example "MachVerdZyr.SettingsLks". Most of the queries give fixed
// answers and leave no entry.
class FakePicker : public QWidget, public ButtonPicker {
public:
    FakePicker(QWidget* parent, CallLog log) : QWidget(parent), m_log(std::move(log)) {}
    void SetAllActiveButtonsVisibleFalse() override {
        m_log->append(objectName() + ".SetAllActiveButtonsVisibleFalse");
    }
    QString SetPicVisible(const QString& code) override {
        // Gives the code back unchanged, so the caller goes on with exactly the code it passed in.
        m_log->append(objectName() + ".SetPicVisible " + code);
        return code;
    }
    QStringList activeCodes() const override { return {}; }
    int16_t NPicture() const override { return 0; }
    bool PicVisible(int16_t) const override { return false; }
    bool ButtonAktiv(int16_t) const override { return true; }
    bool Buttonkontrolle() const override { return true; }
    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) override { return filter; }
    void GetStringOfActiveButton(QStringList&, int16_t&) const override {}
    void IsButtonActiv(QStringList&, int16_t&) const override {}
    void SetPicColorBlue(const QString&) override {}
    /// Codes at the even indexes of the active pictures: QX 0, QXI 2 ... (letter case ignored).
    int16_t getSelectedButtonIndex(const QString& code) const override {
        // The result is twice the position in this list: "cqv" matches the eighth entry, i = 7,
        // and gives 14.
        const QStringList codes{"QX", "QXI", "WJ", "QZ", "JZ", "A", "B", "CQV", "CQH", "GQV"};
        for (int i = 0; i < codes.size(); ++i)
            if (codes[i].compare(code, Qt::CaseInsensitive) == 0) return int16_t(2 * i);
        // An unknown code gives 0, the same as QX. Callers that must tell the two apart need
        // offeredIndex.
        return 0;
    }
    /// A code outside the list above is not offered.
    int16_t offeredIndex(const QString& code) const override {
        // Keep this list equal to the one in getSelectedButtonIndex. A code added only here would
        // pass the check and then get index 0, the index of QX; a code added only there would
        // still give -1.
        const QStringList codes{"QX", "QXI", "WJ", "QZ", "JZ", "A", "B", "CQV", "CQH", "GQV"};
        return codes.contains(code, Qt::CaseInsensitive) ? getSelectedButtonIndex(code) : int16_t(-1);
    }
    void setButtonActive(int16_t index, int16_t visible) override {
        m_log->append(objectName() + QStringLiteral(".setButtonActive %1 %2").arg(index).arg(visible));
    }
    void showActivesBild(int16_t index) override {
        m_log->append(objectName() + QStringLiteral(".showActivesBild %1").arg(index));
    }
    void SettingsLks() override { m_log->append(objectName() + ".SettingsLks"); }
    void SettingsPlk() override { m_log->append(objectName() + ".SettingsPlk"); }
    bool IsButtonQXActiv() const override {
        // A const method can still write here because the list sits behind a shared pointer.
        m_log->append(objectName() + ".IsButtonQXActiv");
        return qxActive;
    }
    // Set by a test to choose the answer of IsButtonQXActiv. ButtonAktiv does not look at it and
    // stays true.
    bool qxActive = true;

private:
    CallLog m_log;
};

class FakeEquipment : public QWidget, public OptionPanel {
public:
    FakeEquipment(QWidget* parent, CallLog log) : QWidget(parent), m_log(std::move(log)) {}
    void LetControlsStandard() override { m_log->append(objectName() + ".LetControlsStandard"); }
    void ClickControlItem(const QString& itemText, const QString& controlName) override {
        m_log->append(objectName() + ".ClickControlItem " + itemText + " " + controlName);
    }
    void SetControlItems(const QStringList& codes, RecordSet& items) override {
        // Logs the codes joined by commas and then only the number of records, for example
        // "MachineEquip.SetControlItems QX,JX 3". The contents of the records are not logged.
        m_log->append(objectName() + ".SetControlItems " + codes.join(',') + " " +
                      QString::number(items.recordCount()));
    }

private:
    CallLog m_log;
};

// The grid exists from construction and outlives an unload. The panel, pickers, equipment and
// status field exist only between loadWindow and unloadWindow, and the public pointers to them are
// null outside that time.
class FakeWindow : public QWidget, public SelectionWindow {
public:
    FakeWindow(int16_t id, CallLog log) : m_id(id), m_log(std::move(log)) {
        setObjectName(QStringLiteral("FakeForm%1").arg(id));
        grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("DataGrid1"));
    }
    QWidget* widget() override { return this; }
    int16_t viewId() const override { return m_id; }
    bool isLoaded() const override { return m_loaded; }
    void loadWindow() override {
        m_log->append(QStringLiteral("load %1").arg(m_id));
        // Keeps the AppControler the window had when loading began, so a test can check that it
        // was set before the load and not after it.
        controllerAtLoad = AppControler;
        // The children are built without a look at m_loaded, so the window must be unloaded before
        // it is loaded again. Otherwise a second set with the same object names would join the
        // first.
        panel = new FakePanel(this, m_log);
        // Lower case: the controller finds its panels without regard to case.
        panel->setObjectName(Cls_Controler::inputPanelName(m_id).toLower());
        picker = new FakePicker(this, m_log);
        picker->setObjectName(QStringLiteral("MachVerdPerlaneN"));
        auto* zyr = new FakePicker(this, m_log);
        zyr->setObjectName(QStringLiteral("MachVerdZyr"));
        // The fin picker of the air coolers, the series picker of the other two lines.
        const char* third = m_id == 3 ? "MachVerdSrk" : m_id == 4 ? "MachVerdAlv" : "MachVerdLam";
        (new FakePicker(this, m_log))->setObjectName(QLatin1String(third));
        equipment = new FakeEquipment(this, m_log);
        equipment->setObjectName(QStringLiteral("MachineEquip"));
        auto* status = new QLineEdit(this);
        status->setObjectName(QStringLiteral("tf_Msg"));
        m_loaded = true;
    }
    void unloadWindow() override {
        m_log->append(QStringLiteral("unload %1").arg(m_id));
        // Only direct children are listed, because deleting one also deletes the widgets inside
        // it; a recursive list would then hold dangling pointers. Deleting at once, rather than
        // later, means a search by name no longer finds the old widgets after this loop. The grid
        // is spared because its pointer stays in use.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child != grid) delete child;
        panel = nullptr;
        picker = nullptr;
        equipment = nullptr;
        m_loaded = false;
        hide();
    }
    QTableView* DataGrid1() override { return grid; }
    void letMenueBerechnenTrue() override { ++searchCommandEnabled; }
    void CallDatenblatt(int16_t reportType, const UnitChoice&) override {
        m_log->append(QStringLiteral("CallDatenblatt %1").arg(reportType));
        // Rows are counted from 1 here: grid row 2 is kept as 3, and a grid without a current row,
        // where row() is -1, gives 0. This has to be read before the lines below move the current
        // index to the first row.
        m_rowAct = static_cast<int16_t>(grid->currentIndex().row() + 1);
        // The report walks the rows: the grid and the set are elsewhere afterwards.
        if (getData()) getData()->Items().moveLast();
        if (grid->model() != nullptr) grid->setCurrentIndex(grid->model()->index(0, 0));
    }
    // The row noted by the last CallDatenblatt, not the row that is current now; 0 before the
    // first report.
    int16_t DgridRowAct() const override { return m_rowAct; }
    void setCallFromReport(bool value) override {
        m_log->append(QStringLiteral("CallFromReport %1").arg(value));
    }
    void umnuZubehoer_Click() override { m_log->append(QStringLiteral("umnuZubehoer_Click")); }
    void mnu_item_Berechnen_Click() override { m_log->append(QStringLiteral("Suchen")); }
    void mnu_neuewerte_Click() override { m_log->append(QStringLiteral("Neue Werte")); }
    void setNewUnitText(int16_t system) override {
        m_log->append(QStringLiteral("setNewUnitText %1").arg(system));
    }
    void setNewUnitValues(int16_t system) override {
        m_log->append(QStringLiteral("setNewUnitValues %1").arg(system));
    }
    void initDlgZuUnitOcx() override { m_log->append(QStringLiteral("initDlgZuUnitOcx")); }
    void Xcalc(int16_t count) override { m_log->append(QStringLiteral("Xcalc %1").arg(count)); }

    QTableView* grid = nullptr;
    FakePanel* panel = nullptr;
    FakePicker* picker = nullptr;
    FakeEquipment* equipment = nullptr;
    Cls_Controler* controllerAtLoad = nullptr;
    int searchCommandEnabled = 0;

private:
    int16_t m_id;
    CallLog m_log;
    bool m_loaded = false;
    int16_t m_rowAct = 0;
};

class FakeColumnModel : public ColumnModel {
public:
    FakeColumnModel(int16_t id, CallLog log) : m_id(id), m_log(std::move(log)) {}
    void finalize() override { m_log->append(QStringLiteral("model %1 finalize").arg(m_id)); }
    QString GetBez(int16_t bezId) override { return QStringLiteral("Bez %1").arg(bezId); }
    // Returns the length of the text, so it does not reverse GetBez: GetBez(12) gives "Bez 12",
    // and that text gives 6.
    int16_t GetBezId(const QString& text) override { return static_cast<int16_t>(text.size()); }
    QString GetExpressionFromControl(int16_t sel, int16_t ctr, int16_t sub, int16_t& bezId,
                                     QVariant*) override {
        // The id is the same for every control, while the text carries the three indexes: 1, 2 and
        // 3 give "expr 1 2 3". The QVariant argument is left untouched.
        bezId = 590;
        return QStringLiteral("expr %1 %2 %3").arg(sel).arg(ctr).arg(sub);
    }
    void LetExpressionToControl(int16_t sel, int16_t ctr, int16_t sub, QString& text,
                                int16_t bezId) override {
        m_log->append(QStringLiteral("LetExpressionToControl %1 %2 %3 %4 %5")
                          .arg(sel)
                          .arg(ctr)
                          .arg(sub)
                          .arg(text)
                          .arg(bezId));
    }
    // FakePicker's list holds QX but not JX, so offeredIndex gives 0 for the first code and -1 for
    // the second.
    QStringList GetStringOfActiveButton() override { return {QStringLiteral("QX"), QStringLiteral("JX")}; }
    void gridsettings() override { m_log->append(QStringLiteral("model %1 gridsettings").arg(m_id)); }
    void formatGrid() override { m_log->append(QStringLiteral("model %1 formatGrid").arg(m_id)); }
    void setColCount(int16_t count) override {
        m_log->append(QStringLiteral("model %1 ColCount %2").arg(m_id).arg(count));
    }
    // Points into this model, so the pointer is valid only while the model lives. A later
    // setRstControlItems changes the records seen through it.
    RecordSet* RstControlItems() override { return &m_items; }
    void setRstControlItems(const RecordSet& rst) override { m_items = rst; }

private:
    int16_t m_id;
    CallLog m_log;
    RecordSet m_items;
};

class FakeOptionWindow : public OptionWindow {
public:
    explicit FakeOptionWindow(CallLog log) : m_log(std::move(log)) {}
    QWidget* widget() override { return &m_widget; }
    void InitialValues() override { m_log->append(QStringLiteral("DlgZu.InitialValues")); }
    void setNewUnitText(int16_t system) override {
        m_log->append(QStringLiteral("DlgZu.setNewUnitText %1").arg(system));
    }
    void SetStrangzahl(int16_t current, const QVector<int16_t>& possible) override {
        // Logs the number of possible values, not the values themselves: current 2 with three
        // choices gives "DlgZu.SetStrangzahl 2 of 3".
        m_log->append(QStringLiteral("DlgZu.SetStrangzahl %1 of %2").arg(current).arg(possible.size()));
    }
    void Hide() override {}

private:
    CallLog m_log;
    // Held by value, so it is destroyed with the fake. Nothing else may delete it, including a Qt
    // parent it might be given.
    QWidget m_widget;
};

class FakeVariantsDialog : public VariantsDialog {
public:
    QWidget* widget() override { return &m_widget; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override { position = pos; }
    void unloadDialog() override {}
    // Holds the position last handed over and shares its ownership, so a test can compare it with
    // the one it expects. Null until the first hand-over.
    std::shared_ptr<Cls_ProjectPos> position;

private:
    QWidget m_widget;
};

// The fixture's SetUp does not register this fake; a test that needs it creates it and passes in
// the log. setPosition leaves no entry and is checked through getPosition.
class FakeProjectControl : public ProjectControl {
public:
    explicit FakeProjectControl(CallLog log) : m_log(std::move(log)) {}
    void finalize() override { m_log->append("project finalize"); }
    void ShowProjectView(int16_t rolle) override {
        m_log->append(QStringLiteral("ShowProjectView %1").arg(rolle));
    }
    void closeProjectManagement() override { m_log->append("closeProjectManagement"); }
    void justShowProject() override { m_log->append("justShowProject"); }
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override { m_position = pos; }
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return m_position; }
    void StartPreisUmstellung(double oldFactor) override {
        m_log->append(QStringLiteral("StartPreisUmstellung %1").arg(oldFactor));
    }

private:
    CallLog m_log;
    std::shared_ptr<Cls_ProjectPos> m_position;
};

/// A result set with the columns the controller reads.
class FakeSet : public Cls_ResultSet {
public:
    // The flag sets only what hasTrailingEmptyRecord answers. It adds no record, so a test that
    // wants the trailing one in the set calls addEmpty after its product rows.
    explicit FakeSet(bool trailing = true) : m_trailing(trailing) {
        m_items.appendField(QStringLiteral("typ"), RecordSet::FieldType::Text);
        m_items.appendField(QStringLiteral("Leistung"), RecordSet::FieldType::Double);
        m_items.appendField(QStringLiteral("DT1_TD"), RecordSet::FieldType::Double);
        m_items.appendField(QStringLiteral("preis"), RecordSet::FieldType::Double);
    }
    bool hasTrailingEmptyRecord() const override { return m_trailing; }
    /// A product row; a Null price when `preis` is empty.
    void add(const QString& typ, double leistung, std::optional<double> preis) {
        // DT1_TD is not filled for rows added here; a test that needs it sets it itself, for
        // instance in its rate function.
        m_items.addNew();
        m_items.setValue(QStringLiteral("typ"), typ);
        m_items.setValue(QStringLiteral("Leistung"), leistung);
        if (preis) m_items.setValue(QStringLiteral("preis"), *preis);
    }
    /// The query's trailing record with every field empty.
    void addEmpty() { m_items.addNew(); }
    /// Designations in the current walk.
    QStringList types() {
        QStringList out;
        // Walks a clone so that the set's own current record, which the controller may rely on, is
        // not moved. The sort is applied to the clone so the names come out in the order the set
        // is sorted in. An empty record adds an empty string to the list.
        RecordSet walk = m_items.clone();
        walk.setSort(m_items.sort());
        for (walk.moveFirst(); !walk.eof(); walk.moveNext())
            out << walk.value(QStringLiteral("typ")).toString();
        return out;
    }

private:
    bool m_trailing;
};

class FakeRatingEngine : public RatingEngine {
public:
    explicit FakeRatingEngine(std::function<void(int16_t line, Cls_ResultSet&, int16_t calcId)> script)
        : m_script(std::move(script)) {}
    void GetDataDll(Cls_ResultSet& set, int16_t calcId) override { m_script(2, set, calcId); }
    void GetDataDllLks(Cls_ResultSet& set, int16_t calcId) override { m_script(0, set, calcId); }
    void GetDataDllplk(Cls_ResultSet& set, int16_t calcId) override { m_script(1, set, calcId); }
    void GetDataDllsrk(Cls_ResultSet& set, int16_t calcId) override { m_script(3, set, calcId); }
    void GetDataDllAlv(Cls_ResultSet& set, int16_t calcId) override { m_script(4, set, calcId); }

private:
    std::function<void(int16_t, Cls_ResultSet&, int16_t)> m_script;
};

/// Clears every factory of the registry.
inline void resetComponents() {
    // Assigns a fresh value to the one registry object, so references obtained from components()
    // stay valid but find their factories empty.
    frimo::components() = frimo::Components{};
}

/// Registers the fakes and gives a controller with a configurator whose databases stay closed
/// (`Base` may open them).
template <class Base> class ControlerFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        log = std::make_shared<QStringList>();
        // Drops factories left in the registry by earlier code before the new ones go in, so only
        // the fakes set below are found.
        resetComponents();
        frimo::Components& c = frimo::components();
        c.ratingEngine = [this] {
            return std::make_unique<FakeRatingEngine>(
                [this](int16_t line, Cls_ResultSet& set, int16_t calcId) {
                    ratings.push_back({line, calcId});
                    // The call is recorded even when the test gave no rate function. The check is
                    // needed because calling an empty std::function throws.
                    if (rate) rate(set);
                });
        };
        for (int16_t line = 0; line < frimo::kLineCount; ++line) {
            c.productQuery[line] = [this](const SearchRequest& request) {
                requests.push_back(request);
                // Each search on any line returns the same set object until the test assigns
                // another one, so changes made by rating remain in it. Null if the test has not
                // set nextSet.
                return nextSet;
            };
            c.columnModel[line] = [this, line] { return std::make_unique<FakeColumnModel>(line, log); };
            c.selectionWindow[line] = [this, line] {
                auto window = std::make_unique<FakeWindow>(line, log);
                // The raw pointer is noted before ownership passes to the caller. It is good only
                // as long as that owner keeps the window.
                windows[line] = window.get();
                return window;
            };
        }
        c.optionWindow = [this] { return std::make_unique<FakeOptionWindow>(log); };
        c.variantsDialog = [this] {
            auto dialog = std::make_unique<FakeVariantsDialog>();
            variants = dialog.get();
            return dialog;
        };
        c.variantsDialogLv = [this] {
            auto dialog = std::make_unique<FakeVariantsDialog>();
            variantsLv = dialog.get();
            return dialog;
        };
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = 1;
        controller->AppConfigurator = std::make_unique<Cls_Configurator>();
        controller->AppConfigurator->AppControler = controller.get();
        // Comes after the loop above because the models are to be made by the factories registered
        // there. Log entries written during this set-up are already in the log when the test body
        // starts.
        for (int16_t line = 0; line < frimo::kLineCount; ++line)
            controller->createColumnModel(line);
    }

    void TearDown() override {
        // The controller goes first, while the log, the registry and the temporary settings folder
        // are still in place for anything it does on destruction. The base class puts the
        // environment back last.
        controller.reset();
        resetComponents();
        Base::TearDown();
    }

    /// The window of a line, opened through the controller.
    FakeWindow& open(int16_t line) {
        // Relies on ShowView having called the window factory for this line, now or earlier; until
        // then windows[line] is null and must not be dereferenced.
        controller->ShowView(line);
        return *windows[line];
    }

    CallLog log;
    std::unique_ptr<Cls_Controler> controller;
    std::shared_ptr<FakeSet> nextSet;
    // Optional script that fills in a set when it is rated. It is not told the line or the
    // calculation id; these are in the last entry of ratings, as line and then id.
    std::function<void(Cls_ResultSet&)> rate;
    std::vector<std::pair<int16_t, int16_t>> ratings;
    std::vector<SearchRequest> requests;
    FakeWindow* windows[frimo::kLineCount] = {};
    FakeVariantsDialog* variants = nullptr;
    FakeVariantsDialog* variantsLv = nullptr;
};

/// A test with a settings folder of its own: what the program remembers there (the window
/// sizes) never reaches the settings of the user who runs the tests.
class TempConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the code under test looks up its settings path, which is why the fixture
        // calls this SetUp before it creates the controller.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

private:
    // Created with the test object and removed with its contents when that object is destroyed,
    // which is after TearDown.
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
};

using ControlerFixture = ControlerFixtureOn<TempConfigTest>;
