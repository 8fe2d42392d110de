#pragma once
// The type preselection page on the option window, over the demo catalogue of the program
// folder (read only) or a small fixture catalogue, with fake selection windows and column models
// that record what the page asks of them.

#include "OptionsFixture.h"

#include "core/BusyGuard.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/OptionPanel.h"
#include "core/ResultSet.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "model/UnitsTestSupport.h"
#include "options/DlgZu_Typauswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

/// The product connection on a catalogue file (the program's own by default).
inline void openProductConnection(const QString& path) {
    const QString name = QLatin1String(frimo::kConnProdukt);
    {
        QSqlDatabase old = QSqlDatabase::database(name, false);
        if (old.isValid()) old.close();
    }
    QSqlDatabase::removeDatabase(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    ASSERT_TRUE(db.open()) << path.toStdString();
    frimo::registerSqlFunctions(db);
}

inline QString programCatalogue() {
    return QDir(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)))
        .filePath(QStringLiteral("Velgo.sqlite"));
}

/// Records what the page's OK asks of a selection window and what the filter held during the
/// search it started.
class TypeFakeView : public FakeView {
public:
    explicit TypeFakeView(int16_t id) : FakeView(id) {}

    struct Preset {
        QString designation, mode, group;
        bool noCheckQ, checkTableGruppe, typAuswahlDX, typAuswahlAlv;
        int busyGuards;
    };

    void mnu_item_Berechnen_Click() override {
        const Cls_UserDataFilter& f = AppControler->UserData();
        searches.append({f.s_TypBezVorgabe, f.s_BetriebsArtVorgabe, f.sTypauswahl, f.b_NoCheckQ,
                         f.b_CheckTableGruppe, f.b_TypAuswahlDX, f.b_TypAuswahlAlv,
                         BusyGuard::activeCount()});
        if (onSearch) onSearch(*this);
    }
    void Set_QXCO_JQCO() override { ++r744; }
    int16_t GetKaeltemittelID() const override { return refrigerant; }
    void ChangeKaeltemittel(int16_t id) override {
        refrigerant = id;
        refrigerantChanges << id;
    }
    QString getTF_Kaelteleistung() const override { return capacityField; }
    void SetTfQoVsValue(double value) override { fieldValues << value; }
    int16_t calcMode() const override { return mode; }

    QList<Preset> searches;
    std::function<void(TypeFakeView&)> onSearch;
    int r744 = 0;
    int16_t refrigerant = 404;
    QList<int16_t> refrigerantChanges;
    QString capacityField;
    QList<double> fieldValues;
    int16_t mode = 0;
};

/// A picker or the cooler-type panel: records the codes it is asked to show.
class RecordingPicker : public QWidget, public ButtonPicker {
public:
    explicit RecordingPicker(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }
    void SetAllActiveButtonsVisibleFalse() override { shown.clear(); }
    QString SetPicVisible(const QString& code) override {
        shown << code;
        return code;
    }
    QStringList activeCodes() const override { return shown; }
    int16_t NPicture() const override { return 0; }
    bool PicVisible(int16_t) const override { return false; }
    bool ButtonAktiv(int16_t) const override { return false; }
    bool Buttonkontrolle() const override { return false; }
    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& f) override { return f; }
    void GetStringOfActiveButton(QStringList&, int16_t&) const override {}
    void IsButtonActiv(QStringList&, int16_t&) const override {}
    void SetPicColorBlue(const QString&) override {}
    int16_t getSelectedButtonIndex(const QString&) const override { return 0; }
    void setButtonActive(int16_t, int16_t) override {}
    void showActivesBild(int16_t) override {}

    QStringList shown;
};

class RecordingCoolerTypes : public QWidget, public CoolerTypePage {
public:
    explicit RecordingCoolerTypes(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("DlgZu_Kuehlertypen"));
    }
    void SetInitialValues() override {}
    void setButtonActive(int16_t) override {}
    void setPictureActive(int16_t) override {}
    void setPicturePassiv(int16_t) override {}
    void SetAllActiveButtonsVisibleFalse() override { shown.clear(); }
    QString SetPicVisible(const QString& code) override {
        shown << code;
        return code;
    }
    void AdjustButtonsTo744(bool) override {}
    bool isPictureActive(int16_t) const override { return false; }

    QStringList shown;
};

/// The control items of a condenser or dry-cooler window: the operating modes (group 1110)
/// with one flag column per series; the German copy as the column model keeps it.
class LvColumnModel : public ColumnModel {
public:
    LvColumnModel() {
        const auto make = [](bool german) {
            RecordSet rst;
            for (const char* f : {"BEZ", "BEZ_ID", "ZUGEH", "CQV", "NQV", "NQH", "GQV"})
                rst.appendField(QLatin1String(f), RecordSet::FieldType::Variant);
            // Delta for every series; star not for the ammonia series; a fan entry in between.
            rst.appendLoadedRow({german ? "Dreieck" : "Delta", 800, 1110, 1, 1, 1, 1});
            rst.appendLoadedRow({german ? "Ventilator" : "Fan", 700, 1010, 1, 1, 1, 1});
            rst.appendLoadedRow({german ? "Stern" : "Star", 801, 1110, 1, 0, 0, 1});
            return rst;
        };
        m_items = make(false);
        rst_LkBezDt = make(true);
    }
    void finalize() override {}
    QString GetBez(int16_t) override { return {}; }
    int16_t GetBezId(const QString& text) override {
        RecordSet walk = m_items.clone();
        for (walk.moveFirst(); !walk.eof(); walk.moveNext())
            if (walk.value("BEZ").toString().compare(text, Qt::CaseInsensitive) == 0)
                return int16_t(walk.value("BEZ_ID").toInt());
        return 0;
    }
    QString GetExpressionFromControl(int16_t, int16_t, int16_t, int16_t&, QVariant*) override { return {}; }
    void LetExpressionToControl(int16_t, int16_t, int16_t, QString&, int16_t) override {}
    QStringList GetStringOfActiveButton() override { return {}; }
    void gridsettings() override {}
    void formatGrid() override {}
    RecordSet* RstControlItems() override { return &m_items; }
    void setRstControlItems(const RecordSet& rst) override { m_items = rst; }

private:
    RecordSet m_items;
};

class TypeSelection : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        openProductConnection(programCatalogue());
        env().WertDestID = 20;
        env().setRstUnitData(standardUnitRows());
        env().setUnitsystemID(1);
        for (int16_t id = Cls_Definitions::I_LKS; id <= Cls_Definitions::I_VFL; ++id) {
            auto view = std::make_unique<TypeFakeView>(id);
            fakes[id] = view.get();
            view->AppControler = &controller;
            for (const char* name :
                 {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdLam", "MachVerdAlv", "MachVerdSrk"})
                new RecordingPicker(view.get(), QLatin1String(name));
            new RecordingCoolerTypes(view.get());
            views[id] = view.get();
            controller.setView(id, std::move(view));
        }
        for (int16_t id : {Cls_Definitions::I_RKL, Cls_Definitions::I_VFL}) {
            m_savedModels[id] = frimo::components().columnModel[id];
            frimo::components().columnModel[id] = [] { return std::make_unique<LvColumnModel>(); };
            controller.createColumnModel(id);
        }
    }
    void TearDown() override {
        for (int16_t id : {Cls_Definitions::I_RKL, Cls_Definitions::I_VFL})
            frimo::components().columnModel[id] = m_savedModels[id];
    }

    DlgZu_Typauswahl* page() { return window.DlgZu_Typauswahl1(); }
    QComboBox* combo(const char* name) { return child<QComboBox>(page(), name); }
    QListWidget* list() { return child<QListWidget>(page(), "Listbox_Geraeteauswahl"); }
    QCheckBox* check(const char* name) { return child<QCheckBox>(page(), name); }
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }
    QStringList entries(const char* name) {
        QStringList texts;
        for (int i = 0; i < combo(name)->count(); ++i)
            texts << combo(name)->itemText(i);
        return texts;
    }
    /// Picks an entry as the user does.
    void choose(const char* comboName, const QString& text) {
        const int index = combo(comboName)->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo(comboName)->setCurrentIndex(index);
    }
    void select(const QString& designation) {
        const auto found = list()->findItems(designation, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << designation.toStdString();
        list()->setCurrentItem(found.front());
    }
    // The recorders have no meta object of their own: found by name, cast by type.
    RecordingPicker* picker(int16_t id, const char* name) {
        return dynamic_cast<RecordingPicker*>(fakes[id]->findChild<QWidget*>(QLatin1String(name)));
    }
    RecordingCoolerTypes* coolerTypes(int16_t id) {
        return dynamic_cast<RecordingCoolerTypes*>(fakes[id]->findChild<QWidget*>("DlgZu_Kuehlertypen"));
    }

    std::array<TypeFakeView*, 5> fakes{};
    std::array<std::function<std::unique_ptr<ColumnModel>()>, 5> m_savedModels{};
};
