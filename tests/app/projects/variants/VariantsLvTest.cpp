// The condenser and dry-cooler accessories dialog driven offscreen against a small catalogue and
// fake selection windows: its rows and lists, the rules of its boxes, the free other line, the
// fan taken from the window's equipment panel, the re-selection before a document, the stainless
// question and the position handed to the project.

#include "LvFixture.h"
#include "RecordingProjects.h"
#include "VariantsDialogFixture.h"

#include "core/Cls_Configurator.h"
#include "core/OptionPanel.h"
#include "core/RatingEngine.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectPos.h"
#include "selection/variants/Cls_DAO_VarZubLv.h"
#include "selection/variants/Cls_DataCtrCorres.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

using M = Cls_VarZubSetLv;

class Equipment : public QWidget, public OptionPanel {
public:
    explicit Equipment(QWidget* parent) : QWidget(parent) {
        setObjectName("MachineEquip");
        fan = new QComboBox(this);
        fan->setObjectName("CboxVentilator");
    }
    void ClickControlItem(const QString& itemText, const QString& controlName) override {
        clicks << controlName + "=" + itemText;
    }
    QComboBox* fan;
    QStringList clicks;
};

class LvWindow : public QWidget, public SelectionWindow {
public:
    explicit LvWindow(int16_t id) : m_id(id) {
        grid = new QTableView(this);
        grid->setObjectName("DataGrid1");
        equipment = new Equipment(this);
    }
    QWidget* widget() override { return this; }
    int16_t viewId() const override { return m_id; }
    bool isLoaded() const override { return true; }
    void loadWindow() override {}
    void unloadWindow() override {}
    QTableView* DataGrid1() override { return grid; }
    void letMenueBerechnenTrue() override {}
    void CallDatenblatt(int16_t reportType, const UnitChoice&) override { documents << reportType; }
    int16_t DgridRowAct() const override { return 1; }
    void setCallFromReport(bool) override {}
    void umnuZubehoer_Click() override {}
    void mnu_item_Berechnen_Click() override {}
    void mnu_neuewerte_Click() override { ++neueWerte; }
    void setNewUnitText(int16_t) override {}
    void setNewUnitValues(int16_t) override {}
    void initDlgZuUnitOcx() override {}
    bool GetSelect(SearchRequest& parts) override {
        parts.s_Select = QueryText("select");
        parts.s_Where = QueryText("where 1=1");
        return true;
    }
    QTableView* grid;
    Equipment* equipment;
    QList<int16_t> documents;
    int neueWerte = 0;

private:
    int16_t m_id;
};

/// A result of the window's line: one row per (typ, preis, RR, RL, x).
std::shared_ptr<Cls_ResultSet>
result(std::initializer_list<std::tuple<QString, QVariant, int, int, int>> rows) {
    auto set = std::make_shared<Cls_ResultSet>();
    RecordSet& r = set->Items();
    r.appendField("typ", RecordSet::FieldType::Text);
    r.appendField("preis", RecordSet::FieldType::Variant);
    r.appendField("RR", RecordSet::FieldType::Double);
    r.appendField("RL", RecordSet::FieldType::Double);
    r.appendField("x", RecordSet::FieldType::Double);
    for (const auto& [typ, preis, rr, rl, x] : rows) {
        r.addNew();
        r.setValue("typ", typ);
        r.setValue("preis", preis);
        r.setValue("RR", rr);
        r.setValue("RL", rl);
        r.setValue("x", x);
        r.update();
    }
    r.moveFirst();
    return set;
}

/// Rates nothing; records whether the user's limits were off, and can fail.
class Rating : public RatingEngine {
public:
    void GetDataDll(Cls_ResultSet&, int16_t) override {}
    void GetDataDllLks(Cls_ResultSet&, int16_t) override {}
    void GetDataDllplk(Cls_ResultSet&, int16_t) override {}
    void GetDataDllsrk(Cls_ResultSet& s, int16_t) override { rated(s); }
    void GetDataDllAlv(Cls_ResultSet& s, int16_t) override { rated(s); }
    void rated(Cls_ResultSet&);
};

struct Search {
    QStringList where;
    QList<bool> noCheck;
    bool fail = false;
    bool empty = false;
    Cls_Controler* ctrl = nullptr;
};
Search* g_search = nullptr;

void Rating::rated(Cls_ResultSet&) {
    g_search->noCheck << g_search->ctrl->UserData().b_NoCheckQ;
    if (g_search->fail) throw std::runtime_error("rating failed");
}

class LvDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lvfixture::open(); }
    static void TearDownTestSuite() { lvfixture::close(); }

    void SetUp() override {
        bez = {{1, "Standard"},
               {3, "ohne"},
               {1201, "Kreislaufsatz"},
               {1202, "Kreislaufaufteilung"},
               {1203, "Unterkühler"}};
        for (int16_t t : {D::I_VFL, D::I_RKL}) {
            frimo::components().columnModel[t] = [this] { return std::make_unique<BezModel>(&bez); };
            ctrl.createColumnModel(t);
            frimo::components().columnModel[t] = nullptr;
            auto window = std::make_unique<LvWindow>(t);
            windows[t == D::I_VFL ? 0 : 1] = window.get();
            ctrl.setView(t, std::move(window));
        }
        ctrl.i_spracheflag = 1;
        ctrl.s_SepDec = ",";
        ctrl.s_SepThou = ".";
        ctrl.Envirement().setRabattFaktor("0,5");
        ctrl.Envirement().WertBenutzerArt = D::I_RollKunde;
        auto recording = std::make_unique<RecordingProjects>();
        projects = recording.get();
        ctrl.setProjectControler(std::move(recording));
        static_cast<VariantsDialog&>(dlg).AppControler = &ctrl;
        dlg.b_MeShow = false;
        previous = frimo::setMessageBoxPresenter([this](const frimo::MessageBoxRequest& r) {
            messages << r.text;
            return 1;
        });
        search.ctrl = &ctrl;
        g_search = &search;
        frimo::components().ratingEngine = [] { return std::make_unique<Rating>(); };
        for (int16_t t : {D::I_VFL, D::I_RKL})
            frimo::components().productQuery[t] = [this](const SearchRequest& r) {
                search.where << r.s_Where.displayText();
                return search.empty ? result({}) : result({{"CQV 1", 1500.0, 4, 10, 8}});
            };
        ctrl.AppConfigurator = std::make_unique<Cls_Configurator>();
        ctrl.AppConfigurator->AppControler = &ctrl;
        ctrl.UserData().Ventilator = "1";
    }
    void TearDown() override {
        frimo::setMessageBoxPresenter(previous);
        frimo::components() = frimo::Components{};
        g_search = nullptr;
    }

    LvWindow* window(int16_t t) { return windows[t == D::I_VFL ? 0 : 1]; }
    /// Shows `unit` of line `t` as the window's chosen row `row`.
    void fill(const QString& unit, int16_t t = D::I_VFL,
              std::shared_ptr<Cls_ResultSet> row = result({{"CQV 1", 2000.0, 4, 10, 8}})) {
        ctrl.UserData().setTypauswahl(t);
        ctrl.showResult(*window(t), row);
        auto model = std::make_shared<M>();
        model->Initialise(&ctrl, t);
        model->bindView(&dlg);
        Cls_DAO_VarZubLv dao(QSqlDatabase::database(lvfixture::kConn));
        dao.Separators = ctrl.Envirement().separators();
        dao.GetVarZubLv(*model, ctrl.getViewAdapt(t), 1, 1, unit, "Dreieck", {}, t);
    }
    template <class T> T* ctl(const char* name) {
        auto* w = qobject_cast<T*>(dlg.GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString field(const char* name) { return ctl<QLineEdit>(name)->text(); }
    QComboBox* combo(const char* name) { return ctl<QComboBox>(name); }
    QCheckBox* box(const char* name) { return ctl<QCheckBox>(name); }
    void type(const char* name, const QString& text) { ctl<QLineEdit>(name)->setText(text); }
    std::shared_ptr<Cls_ProjectPos> handOver() {
        projects->position.reset();
        ctl<QPushButton>("Btn_Project")->click();
        return projects->position;
    }
    QStringList lines(const Cls_ProjectPos& pos, const char* f) {
        QStringList out;
        RecordSet rows = pos.ProjectDataZubehor.RsZ.clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.value(QLatin1String(f)).toString();
        return out;
    }

    QMap<int16_t, QString> bez;
    Cls_Controler ctrl;
    Form_Varianten_LV dlg;
    std::array<LvWindow*, 2> windows{};
    RecordingProjects* projects = nullptr;
    QStringList messages;
    frimo::MessageBoxPresenter previous;
    Search search;
};

TEST_F(LvDialog, RowsOfOneUnit) {
    fill("CQV 1");
    EXPECT_EQ(field("tf_geraet"), "CQV 1");
    EXPECT_EQ(field("tf_geraetV"), "L1");
    EXPECT_EQ(field("tf_GeraetPreis"), "1000,00");
    // First entry, then the values in their order; the no-choice entry shows an empty article
    // and the formatted 0; the model keeps -1 until the user chooses.
    EXPECT_EQ(combo("combo_kreislauf")->count(), 4);
    // The heat exchanger, fan, feet and casing lists start at their standard; the others at none.
    const struct {
        const char* list;
        const char* first;
    } firstEntries[] = {{"combo_kreislauf", "Standard"},   {"Combo_hz", "Standard"},
                        {"Combo_fuesse", "Standard"},      {"Combo_farbtoene", "Standard"},
                        {"Combo_schalterprovent", "ohne"}, {"Combo_luftkanal", "ohne"},
                        {"Combo_korros", "ohne"}};
    for (const auto& e : firstEntries)
        EXPECT_EQ(combo(e.list)->itemText(0), e.first) << e.list;
    EXPECT_EQ(dlg.getVarZubSetLv()->getSelectedValueId(M::i_WTauscher), -1);
    EXPECT_EQ(field("tf_kreislauf"), "");
    EXPECT_EQ(field("tf_kreislaufPreis"), "0,00");
    // Every row at its no-choice entry: the total is the unit price.
    EXPECT_EQ(field("tf_GesamtPreis"), "1000,00");
    combo("combo_kreislauf")->setCurrentIndex(2);
    EXPECT_EQ(field("tf_kreislauf"), "3 x ZVK");
    EXPECT_EQ(field("tf_kreislaufPreis"), "60,00");
    EXPECT_EQ(field("tf_GesamtPreis"), "1060,00");
    EXPECT_EQ(dlg.getVarZubSetLv()->getSelectedValueId(M::i_WTauscher), 2);
    // Labels in the user's language; the three control rows share one theme name.
    for (const int16_t t : {M::i_RegDreh, M::i_RegDreh1})
        EXPECT_EQ(dlg.getVarZubSetLv()->getThemeItem(t), dlg.getVarZubSetLv()->getThemeItem(M::i_Regelung))
            << t;
    EXPECT_EQ(dlg.getVarZubSetLv()->getThemeItem(M::i_Regelung), "Regelung");
    // Every row's theme name is the caption its row shows: the head of its line in the documents.
    const struct {
        int16_t theme;
        const char* caption;
    } captions[] = {{M::i_Geraet, "Geräte-Preis"},
                    {M::i_WTauscher, "Wärmeaustauscher"},
                    {M::i_Vent, "Ventilator(en)"},
                    {M::i_VentDraht, "Verdrahtung von Ventilator"},
                    {M::i_VentZbh, "Zubehör für Ventilatoren"},
                    {M::i_Fuss, "Füße"},
                    {M::i_Gehaeuse, "Gehäuse"},
                    {M::i_SammMon, "Sammler-Montage"},
                    {M::i_Samm, "Sammler"},
                    {M::i_AnFlansch, "Flansch-Anschluß"},
                    {M::i_FussSchwing, "Schwingmetallfüße"},
                    {M::i_KorrSchu, "Korrosionsschutz"},
                    {M::i_Sonstig, "Sonstiges"}};
    for (const auto& c : captions)
        EXPECT_EQ(dlg.getVarZubSetLv()->getThemeItem(c.theme), QString::fromUtf8(c.caption)) << c.theme;
    // The rows are laid out in twips for Arial 8.25 pt.
    const auto* client = dlg.findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->font().family(), "Arial");
    EXPECT_EQ(client->font().pointSizeF(), 8.25);
    // Each control row names its own kind in the user's language: the unit's own control
    // accessories, then the general ones.
    const auto* first = dlg.findChild<QLabel*>("lbl_RegDreh");
    const auto* second = dlg.findChild<QLabel*>("lbl_RegDreh1");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->text().simplified(), ctrl.LoadString(3890).simplified());
    EXPECT_EQ(second->text().simplified(), ctrl.LoadString(3891).simplified());
    EXPECT_NE(first->text(), second->text());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.GetCtrWithExpression("COMBO_HZ"), combo("Combo_hz"));
    EXPECT_EQ(dlg.GetCtrWithExpression("Combo_nirgends"), nullptr);
}

TEST_F(LvDialog, SecondUnitShowsNothingOfTheFirst) {
    fill("CQV 1");
    combo("combo_kreislauf")->setCurrentIndex(1);
    type("txtSonstiges", "Montage");
    fill("CQV 2");
    EXPECT_EQ(field("tf_geraetV"), "L2");
    EXPECT_EQ(combo("combo_kreislauf")->count(), 1);
    EXPECT_EQ(field("tf_kreislauf"), "");
    EXPECT_EQ(field("tf_GesamtPreis"), "2000,00");
    // The description left over from the last unit would silently stop every button.
    EXPECT_EQ(field("txtSonstiges"), "");
    ASSERT_NE(handOver(), nullptr) << messages.join(" | ").toStdString();
}

TEST_F(LvDialog, SwitchBoxesByLine) {
    fill("CQV 1", D::I_RKL);
    EXPECT_TRUE(box("check_AnFlansch")->isVisibleTo(&dlg));
    EXPECT_FALSE(box("check_Samm")->isVisibleTo(&dlg));
    EXPECT_FALSE(combo("Combo_sammelgestell")->isEnabled());
    EXPECT_FALSE(combo("Combo_Einzelflansch")->isEnabled());
    fill("CQV 1", D::I_VFL);
    EXPECT_TRUE(box("check_Samm")->isVisibleTo(&dlg));
    EXPECT_FALSE(box("check_AnFlansch")->isVisibleTo(&dlg));
    EXPECT_TRUE(combo("Combo_sammelgestell")->isEnabled());
    EXPECT_FALSE(box("check_Wtauscher")->isVisibleTo(&dlg));

    // The receiver box switches its row on at the first receiver and off again.
    box("check_Samm")->click();
    EXPECT_TRUE(combo("Combo_rb300")->isEnabled());
    EXPECT_EQ(combo("Combo_rb300")->currentIndex(), 1);
    EXPECT_EQ(field("tf_rb300"), "T1065010");
    EXPECT_EQ(field("tf_rb300Preis"), "420,00");
    EXPECT_EQ(field("tf_GesamtPreis"), "1420,00");
    box("check_Samm")->click();
    EXPECT_FALSE(combo("Combo_rb300")->isEnabled());
    EXPECT_EQ(field("tf_rb300"), "");
    EXPECT_EQ(field("tf_rb300Preis"), "0,00");
    EXPECT_EQ(field("tf_GesamtPreis"), "1000,00");

    // A list with only its no-choice entry stays there when switched on.
    while (combo("Combo_Regler")->count() > 1)
        combo("Combo_Regler")->removeItem(1);
    box("check_Regelung")->click();
    EXPECT_TRUE(combo("Combo_Regler")->isEnabled());
    EXPECT_EQ(combo("Combo_Regler")->currentIndex(), 0);
    EXPECT_EQ(field("tf_GesamtPreis"), "1000,00");
}

TEST_F(LvDialog, RadialUnitsKeepTheirControlRowsEmpty) {
    for (const char* name : {"CJVK 1", "gjhr 2"}) {
        fill("CQV 1");
        type("tf_geraet", name);
        box("check_Regelung")->click();
        EXPECT_EQ(combo("Combo_Regler")->count(), 1) << name;
        EXPECT_TRUE(combo("Combo_Regler")->isEnabled()) << name;
        EXPECT_EQ(field("tf_GesamtPreis"), "1000,00") << name;
        box("check_Regelung")->click();
        EXPECT_FALSE(combo("Combo_Regler")->isEnabled()) << name;
    }
}

TEST_F(LvDialog, SeveralCircuits) {
    ctrl.UserData().KreislaufAnz = 3;
    window(D::I_VFL)->equipment->fan->addItem("EC-Ventilatoren");
    fill("CQV 1");
    EXPECT_EQ(field("tf_geraetV"), "L1(3)");
    EXPECT_EQ(combo("Combo_hz")->currentIndex(), 1);
    // The rated row's price less the fan's.
    EXPECT_EQ(field("tf_GeraetPreis"), "1700,00");
    EXPECT_EQ(field("tf_GesamtPreis"), "2000,00");

    // A row without a numeric price: no number rather than a wrong one, and no position.
    fill("CQV 1", D::I_VFL, result({{"CQV 1", QVariant(), 4, 10, 8}}));
    EXPECT_EQ(field("tf_GeraetPreis"), "");
    EXPECT_EQ(handOver(), nullptr);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("CQV 1"));
    // One circuit: the catalogue price as read.
    ctrl.UserData().KreislaufAnz = 1;
    fill("CQV 1");
    EXPECT_EQ(field("tf_geraetV"), "L1");
    EXPECT_EQ(field("tf_GeraetPreis"), "1000,00");
}

TEST_F(LvDialog, FanFromTheEquipmentPanel) {
    struct Case {
        const char* shown;
        int index;
    } const cases[] = {
        {"sternschaltung", 3}, // any letter case
        {"Standard", 0},       // the first entry: no choice
        {"unbekannt", 0},      // no entry: not the last variant
    };
    for (const Case& c : cases) {
        window(D::I_VFL)->equipment->fan->clear();
        window(D::I_VFL)->equipment->fan->addItem(c.shown);
        fill("CQV 1");
        EXPECT_EQ(combo("Combo_hz")->currentIndex(), c.index) << c.shown;
        EXPECT_EQ(dlg.getVarZubSetLv()->getSelectedValueId(M::i_Vent), c.index == 0 ? -1 : c.index)
            << c.shown;
    }
    // Two entries of one text: the lower position.
    QWidget view;
    auto* hz = new QComboBox(&view);
    hz->setObjectName("combo_HZ");
    hz->addItems({"Standard", "A", "B", "a"});
    window(D::I_VFL)->equipment->fan->clear();
    window(D::I_VFL)->equipment->fan->addItem("A");
    Cls_DataCtrCorres().setColl_VarLV_AlvSrk(window(D::I_VFL), &view, &ctrl);
    EXPECT_EQ(hz->currentIndex(), 1);
    // No window of the line, or one without the equipment panel: the list stays as it stands.
    hz->setCurrentIndex(2);
    Cls_DataCtrCorres().setColl_VarLV_AlvSrk(nullptr, &view, &ctrl);
    EXPECT_EQ(hz->currentIndex(), 2);
    LvWindow bare(D::I_VFL);
    delete bare.equipment;
    Cls_DataCtrCorres().setColl_VarLV_AlvSrk(&bare, &view, &ctrl);
    EXPECT_EQ(hz->currentIndex(), 2);
    EXPECT_EQ(Cls_DataCtrCorres::dialogName("cboxventilator"), "Combo_hz");
    EXPECT_EQ(Cls_DataCtrCorres::dialogName("CboxAbtauung"), "");
}

TEST_F(LvDialog, CallerModeLocksAccessoriesAndOtherLine) {
    ctrl.IsTaviAufrufer = true;
    fill("CQV 1");
    for (const char* name : {"Combo_luftkanal", "Combo_Regler", "Combo_zubdrehzahl", "Combo_zubdrehzahl1",
                             "txtSonstiges", "tf_sonstiges", "tf_sonstigespreis", "check_Regelung"})
        EXPECT_FALSE(dlg.GetCtrWithExpression(name)->isEnabled()) << name;
    EXPECT_TRUE(combo("Combo_hz")->isEnabled());
}

TEST_F(LvDialog, FreeOtherLine) {
    fill("CQV 1");
    const auto chosen = [this] { return dlg.getVarZubSetLv()->getSelectedValueId(M::i_Sonstig); };
    type("txtSonstiges", "   ");
    EXPECT_EQ(chosen(), -1);
    type("txtSonstiges", "");
    type("tf_sonstigespreis", "12");
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(field("tf_GesamtPreis"), "1012,00");
    type("tf_sonstigespreis", "12x");
    EXPECT_EQ(field("tf_GesamtPreis"), "1000,00"); // no number: it counts nothing, as in the documents
    EXPECT_EQ(dlg.getVarZubSetLv()->getValuePreis(M::i_Sonstig, 0), "12x");
    type("tf_sonstigespreis", "");
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(field("tf_GesamtPreis"), "1000,00");

    // Leaving the price formats it and leads to the empty description.
    dlg.b_MeShow = true;
    fill("CQV 1");
    QApplication::setActiveWindow(&dlg);
    ctl<QLineEdit>("tf_sonstigespreis")->setFocus();
    type("tf_sonstigespreis", "12");
    ctl<QLineEdit>("tf_sonstiges")->setFocus();
    EXPECT_EQ(field("tf_sonstigespreis"), "12,00");
    EXPECT_TRUE(ctl<QLineEdit>("txtSonstiges")->hasFocus());
}

TEST_F(LvDialog, CancelKeepsTheModel) {
    fill("CQV 1", D::I_RKL);
    const auto model = dlg.getVarZubSetLv();
    ctl<QPushButton>("btn_abbrechen")->click();
    QApplication::processEvents();
    EXPECT_EQ(dlg.getVarZubSetLv(), model);
    EXPECT_FALSE(box("check_AnFlansch")->isVisibleTo(&dlg));
    EXPECT_EQ(field("tf_geraet"), "");
}

TEST_F(LvDialog, AFailedReadingLeavesNoHalfDialog) {
    fill("CQV 1");
    dlg.b_MeShow = true;
    VariantsDialog::UnitRequestLv r;
    r.GeraeteId = D::I_VFL;
    r.gtyp = "CQV 1";
    // The program's own connection is not open here: the reading fails.
    EXPECT_FALSE(dlg.showUnitLv(r));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.getVarZubSetLv(), nullptr);
    EXPECT_EQ(field("tf_geraet"), "");
    EXPECT_EQ(combo("combo_kreislauf")->count(), 0);
}

// Re-selection before a document ---------------------------------------------------------------

TEST_F(LvDialog, RelevantFanChangeRatesTheUnitAgain) {
    fill("CQV 1");
    combo("Combo_hz")->setCurrentIndex(3); // 10010
    ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
    ASSERT_EQ(search.where.size(), 1);
    EXPECT_TRUE(search.where[0].contains("g.bez='CQV 1'")) << search.where[0].toStdString();
    EXPECT_EQ(search.noCheck, QList<bool>{true});
    EXPECT_FALSE(ctrl.UserData().b_NoCheckQ);
    EXPECT_EQ(ctrl.UserData().Ventilator, "10010");
    EXPECT_TRUE(messages.contains(ctrl.LoadString(2044)));
    EXPECT_EQ(window(D::I_VFL)->documents, QList<int16_t>{D::I_ANGEBOTSBLATT});
    // The window keeps its result: the row is rated again in its place.
    EXPECT_EQ(window(D::I_VFL)->neueWerte, 0);
    EXPECT_FALSE(dlg.b_NeueWerteDanach);
    EXPECT_EQ(window(D::I_VFL)->getData()->Items().value("preis").toDouble(), 1500);
    // The fan goes back to the window's panel.
    EXPECT_EQ(window(D::I_VFL)->equipment->clicks, QStringList{"CboxVentilator=Sternschaltung"});
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// A fan changed and changed back: the row comes back to the speed the user chose it at, not to
// the one nearest the other fan's speed.
TEST_F(LvDialog, AFanChangedAndChangedBackKeepsTheUsersSpeed) {
    // One row per speed of CQV 1, its price telling the speed.
    const auto speeds = [](std::initializer_list<double> list) {
        auto set = result({});
        RecordSet& r = set->Items();
        r.appendField("drehzahl", RecordSet::FieldType::Double);
        for (const double speed : list) {
            r.addNew();
            r.setValue("typ", "CQV 1");
            r.setValue("preis", speed);
            r.setValue("RR", 4);
            r.setValue("RL", 10);
            r.setValue("x", 8);
            r.setValue("drehzahl", speed);
            r.update();
        }
        r.moveFirst();
        return set;
    };
    // The EC fans turn at 820 and 1000, the standard ones at 750 and 900.
    frimo::components().productQuery[D::I_VFL] = [this, speeds](const SearchRequest&) {
        return ctrl.UserData().Ventilator == "10010" ? speeds({820, 1000}) : speeds({750, 900});
    };
    fill("CQV 1", D::I_VFL, speeds({900}));
    const auto speed = [this] { return window(D::I_VFL)->currentRowValue("drehzahl").toDouble(); };
    combo("Combo_hz")->setCurrentIndex(3); // 10010
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    ASSERT_EQ(ctrl.UserData().Ventilator, "10010") << messages.join(" | ").toStdString();
    EXPECT_EQ(speed(), 820);
    combo("Combo_hz")->setCurrentIndex(0);
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    EXPECT_EQ(ctrl.UserData().Ventilator, "1");
    EXPECT_EQ(speed(), 900);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(LvDialog, ChangesThatDoNotMatter) {
    struct Case {
        const char* previous;
        int index;
        const char* written;
    } const cases[] = {
        {"1", 0, "1"},   // no choice counts as the standard fan
        {"10", 2, "11"}, // between two fans outside the list
    };
    for (const Case& c : cases) {
        fill("CQV 1");
        ctrl.UserData().Ventilator = c.previous;
        combo("Combo_hz")->setCurrentIndex(c.index);
        ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
        EXPECT_TRUE(search.where.isEmpty()) << c.previous;
        EXPECT_EQ(ctrl.UserData().Ventilator, c.written);
    }
    EXPECT_EQ(window(D::I_VFL)->documents.size(), 2);
}

TEST_F(LvDialog, NoUnitOrAFailedSearchMakesNoDocument) {
    for (const bool fail : {false, true}) {
        search.empty = !fail;
        search.fail = fail;
        messages.clear();
        fill("CQV 1");
        ctrl.UserData().Ventilator = "10";
        combo("Combo_hz")->setCurrentIndex(3);
        ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
        EXPECT_TRUE(dlg.b_Abbruch);
        EXPECT_TRUE(window(D::I_VFL)->documents.isEmpty());
        // The user's limits and the previous fan come back on every way out.
        EXPECT_FALSE(ctrl.UserData().b_NoCheckQ);
        EXPECT_EQ(ctrl.UserData().Ventilator, "10");
        ASSERT_FALSE(messages.isEmpty());
        if (!fail) {
            EXPECT_EQ(messages.first(), ctrl.LoadString(1971));
        } else {
            // The search's own words after the user's.
            EXPECT_EQ(messages.first(),
                      QString::fromUtf8("Die Suche konnte nicht ausgeführt werden:\nrating failed"));
        }
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

TEST_F(LvDialog, ConnectionsOnBothSidesAreAskedFirst) {
    QStringList asked;
    bool answer = false;
    dlg.frage = [&](const QString& q) {
        asked << q;
        return answer;
    };
    // RR 4 x RL 10 / x 8 = 5 tubes per circuit: both sides.
    fill("CQV 1", D::I_RKL, result({{"CQV 1", 2000.0, 4, 10, 8}}));
    combo("Combo_hz")->setCurrentIndex(3);
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    EXPECT_EQ(asked, QStringList{ctrl.LoadString(3313)});
    // Cancelled: no search, no document.
    EXPECT_TRUE(search.where.isEmpty());
    EXPECT_TRUE(window(D::I_RKL)->documents.isEmpty());
    answer = true;
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    EXPECT_EQ(search.where.size(), 1);
    // x 10: 4 tubes per circuit, one side: no question.
    asked.clear();
    fill("CQV 1", D::I_RKL, result({{"CQV 1", 2000.0, 4, 10, 10}}));
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(LvDialog, StainlessTubingQuestion) {
    QStringList asked;
    bool answer = true;
    dlg.frage = [&](const QString& q) {
        asked << q;
        return answer;
    };
    const QString question =
        ctrl.LoadString(1086) + " " + ctrl.LoadString(1123) + "\r\n\r\n" + ctrl.LoadString(1124);
    struct Case {
        int16_t line;
        int rl, x;
        bool asks;
    } const cases[] = {{D::I_RKL, 4, 8, true}, {D::I_RKL, 8, 8, false}, {D::I_VFL, 4, 8, false}};
    for (const Case& c : cases) {
        asked.clear();
        dlg.b_MeShow = true;
        fill("CQV 1", c.line, result({{"CQV 1", 2000.0, 4, c.rl, c.x}}));
        combo("Combo_korros")->setCurrentIndex(2); // 10520
        const qsizetype before = window(c.line)->documents.size();
        ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
        EXPECT_EQ(asked.contains(question), c.asks) << c.line << " " << c.rl;
        EXPECT_EQ(window(c.line)->documents.size(), before + (c.asks ? 0 : 1));
    }
    // OK leaves the dialog open; Abbrechen closes it; neither makes a position.
    fill("CQV 1", D::I_RKL, result({{"CQV 1", 2000.0, 4, 4, 8}}));
    combo("Combo_korros")->setCurrentIndex(2);
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_TRUE(dlg.isVisible());
    answer = false;
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_FALSE(dlg.isVisible());
}

// The position ---------------------------------------------------------------------------------

TEST_F(LvDialog, PositionFromTheDialogAsShown) {
    auto selection = std::make_shared<Cls_ProjectPos>(&ctrl);
    selection->TypName = "CQV 1 (Fenster)";
    selection->bLager = true;
    selection->sProko_LG1 = "500";
    dlg.setBenutzerSelection(selection);
    fill("CQV 1");
    combo("Combo_hz")->setCurrentIndex(1);        // 1 x L1-V10 at 300: a V does not clear the stock flag
    combo("combo_kreislauf")->setCurrentIndex(2); // 3 x ZVK at 60
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
    EXPECT_TRUE(search.where.isEmpty()); // no re-selection for the project
    EXPECT_EQ(pos->TypName, "CQV 1 (Fenster)");
    EXPECT_EQ(pos->GeraetePreis, "2.000,00");
    EXPECT_EQ(pos->Brutto1Price, "2.720,00");
    EXPECT_EQ(pos->sProko_LG1, "500");
    EXPECT_TRUE(pos->bLager);
    EXPECT_EQ(lines(*pos, "Artikelnr"), (QStringList{"3 x ZVK", "1 x L1-V10"}));
    EXPECT_EQ(lines(*pos, "artikelbez"), (QStringList{"Kreislaufaufteilung", "EC-Ventilatoren"}));
    EXPECT_EQ(lines(*pos, "Artikelbrutto"), (QStringList{"120,00", "600,00"}));
    EXPECT_EQ(projects->shown, 1);

    // An article of family 3 behind a count: not from stock.
    dlg.getVarZubSetLv()->setValueArtnr(M::i_WTauscher, 1, "2 X 3001");
    combo("combo_kreislauf")->setCurrentIndex(1);
    EXPECT_FALSE(handOver()->bLager);
}

// Each list's last entry, up to the last row of the dialog (a control row behind its switch box),
// becomes a line with its own article and its price over the discount factor.
TEST_F(LvDialog, TheLastEntriesUpToTheLastRowGoIntoThePosition) {
    auto selection = std::make_shared<Cls_ProjectPos>(&ctrl);
    selection->TypName = "CQV 1";
    selection->bLager = true;
    dlg.setBenutzerSelection(selection);
    fill("CQV 1");
    combo("combo_kreislauf")->setCurrentIndex(2); // 3 x ZVK at 20 each
    combo("Combo_korros")->setCurrentIndex(2);    // the last one: L1-K10520 at 700
    combo("Combo_hz")->setCurrentIndex(3);        // the last one: L1-V12 at 320
    if (!combo("Combo_zubdrehzahl1")->isEnabled()) box("check_RegDreh1")->click();
    ASSERT_TRUE(combo("Combo_zubdrehzahl1")->isEnabled());
    ASSERT_EQ(combo("Combo_zubdrehzahl1")->count(), 2);
    combo("Combo_zubdrehzahl1")->setCurrentIndex(1); // T1096010 at 160
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
    EXPECT_EQ(lines(*pos, "Artikelnr"), (QStringList{"3 x ZVK", "1 x L1-K10520", "1 x L1-V12", "T1096010"}));
    // 60, 700, 320 and 160 over 0.5, in the project's money format.
    EXPECT_EQ(lines(*pos, "Artikelbrutto"), (QStringList{"120,00", "1400,00", "640,00", "320,00"}));
    EXPECT_EQ(pos->GeraetePreis, "2.000,00");
    // (1000 + 60 + 700 + 320 + 160) / 0.5
    EXPECT_EQ(pos->Brutto1Price, "4.480,00");
    EXPECT_TRUE(pos->bLager);
}

// A unit whose accessory row names no article: its entry can be chosen, but no line without an
// article reaches the project, and the total stays the unit's.
TEST_F(LvDialog, AnEntryWithoutArticleAddsNoLine) {
    fill("CQV 3");
    ASSERT_EQ(combo("combo_kreislauf")->count(), 2);
    combo("combo_kreislauf")->setCurrentIndex(1);
    EXPECT_EQ(field("tf_kreislauf"), "");
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
    EXPECT_EQ(pos->ProjectDataZubehor.RsZ.recordCount(), 0)
        << lines(*pos, "artikelbez").join(", ").toStdString();
    // 3000 over 0.5
    EXPECT_EQ(pos->GeraetePreis, "6.000,00");
    EXPECT_EQ(pos->Brutto1Price, "6.000,00");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

TEST_F(LvDialog, FreeOtherLineByRole) {
    struct Case {
        int16_t role;
        const char* artikel;
        const char* kosten;
    } const cases[] = {{D::I_RollKunde, "12", ""}, {D::I_RollIntern, "<artNr>", "12,00"}};
    for (const Case& c : cases) {
        ctrl.Envirement().WertBenutzerArt = c.role;
        fill("CQV 2");
        type("txtSonstiges", "Montage");
        type("tf_sonstiges", "12");
        type("tf_sonstigespreis", "50");
        const auto pos = handOver();
        ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
        EXPECT_EQ(lines(*pos, "Artikelnr"), QStringList{c.artikel});
        EXPECT_EQ(lines(*pos, "artikelbez"), QStringList{" * Montage"});
        EXPECT_EQ(lines(*pos, "Artikelbrutto"), QStringList{"100,00"});
        EXPECT_EQ(lines(*pos, "Z_ProKo_LG1"), QStringList{c.kosten});
    }
}

// A partly filled other line held "Add to project" back without a word: the user is told which
// fields are missing, in the user's language, and taken to the first of them; nothing typed is
// lost, and the line filled in goes into the position.
TEST_F(LvDialog, APartlyFilledOtherLineNamesItsMissingFieldsAndLosesNothing) {
    const struct {
        const char* name;
        const char* description;
        const char* article;
        const char* price;
        const char* firstMissing;
        const char* missingDe;
        const char* missingEn;
    } cases[] = {
        {"description only", "Montage", "", "", "tf_sonstiges", "Es fehlt: Artikelnummer, Preis.",
         "Missing: article number, price."},
        {"no price", "Montage", "12", "", "tf_sonstigespreis", "Es fehlt: Preis.", "Missing: price."},
        {"no description", "", "12", "50", "txtSonstiges", "Es fehlt: Beschreibung.",
         "Missing: description."},
    };
    for (const auto& c : cases)
        for (const int16_t language : {D::I_Sp_D, D::I_Sp_E}) {
            SCOPED_TRACE(std::string(c.name) + (language == D::I_Sp_D ? ", German" : ", English"));
            ctrl.i_spracheflag = language;
            fill("CQV 2");
            type("txtSonstiges", QLatin1String(c.description));
            type("tf_sonstiges", QLatin1String(c.article));
            type("tf_sonstigespreis", QLatin1String(c.price));
            messages.clear();
            const int shown = projects->shown;
            EXPECT_EQ(handOver(), nullptr);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(language == D::I_Sp_D ? QStringLiteral("Die Zeile „Sonstiges“")
                                                                     : QStringLiteral("The line \"Other\"")))
                << messages[0].toStdString();
            EXPECT_TRUE(
                messages[0].contains(QLatin1String(language == D::I_Sp_D ? c.missingDe : c.missingEn)))
                << messages[0].toStdString();
            EXPECT_EQ(dlg.focusWidget(), ctl<QLineEdit>(c.firstMissing));
            EXPECT_EQ(field("txtSonstiges"), QLatin1String(c.description));
            EXPECT_EQ(field("tf_sonstiges"), QLatin1String(c.article));
            EXPECT_EQ(field("tf_sonstigespreis"), QLatin1String(c.price));
            EXPECT_EQ(projects->shown, shown);
            // Filled in, the line goes with the unit.
            type("txtSonstiges", QStringLiteral("Montage"));
            type("tf_sonstiges", QStringLiteral("12"));
            type("tf_sonstigespreis", QStringLiteral("50"));
            const auto pos = handOver();
            ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
            EXPECT_EQ(lines(*pos, "artikelbez"), QStringList{" * Montage"});
        }
    ctrl.i_spracheflag = D::I_Sp_D;
}

TEST_F(LvDialog, PricesThatCannotBecomeGrossTexts) {
    // A discount factor of 0, a price text that is no number: a message, no position.
    fill("CQV 2");
    ctrl.Envirement().setRabattFaktor("0");
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_EQ(messages.size(), 1);
    ctrl.Envirement().setRabattFaktor("1");
    type("txtSonstiges", "Montage");
    type("tf_sonstiges", "M");
    type("tf_sonstigespreis", "viel");
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(projects->shown, 0);
}

TEST_F(LvDialog, FanHandedBackOnlyToItsLines) {
    fill("CQV 1", D::I_RKL);
    combo("Combo_hz")->setCurrentIndex(1);
    ASSERT_NE(handOver(), nullptr);
    EXPECT_EQ(window(D::I_RKL)->equipment->clicks, QStringList{"CboxVentilator=EC-Ventilatoren"});
    ctrl.UserData().setTypauswahl(D::I_LKR);
    ASSERT_NE(handOver(), nullptr);
    EXPECT_EQ(window(D::I_RKL)->equipment->clicks.size(), 1);
}

} // namespace

namespace {

QString demoCatalogue() {
    QString folder = qEnvironmentVariable("FRIMO_BIN_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(FRIMO_BIN_DIR_DEFAULT);
    return folder + QStringLiteral("/Velgo.sqlite");
}

// The program's road: the dry-cooler window opens, the controller creates the one dialog of
// both lines, and its accessory command fills and shows it from the product database.
TEST(LvDialogThroughController, AccessoryCommandOnTheDemoCatalogue) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", QLatin1String(frimo::kConnProdukt));
        db.setDatabaseName(demoCatalogue());
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
        frimo::registerSqlFunctions(db);
    }
    QMap<int16_t, QString> bez = {{1, "Standard"}, {3, "ohne"}};
    frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
    frimo::components().selectionWindow[D::I_RKL] = [] { return std::make_unique<LvWindow>(D::I_RKL); };
    frimo::components().columnModel[D::I_RKL] = [&bez] { return std::make_unique<BezModel>(&bez); };
    {
        Cls_Controler ctrl;
        ctrl.i_spracheflag = 1;
        ctrl.createColumnModel(D::I_RKL);
        ctrl.ShowView(D::I_RKL);
        auto* dlg = dynamic_cast<Form_Varianten_LV*>(ctrl.View_VariantenLv());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(ctrl.GetDataVarZubLv(D::I_RKL, 1.0, 1, "GQV 2-02D", "Dreieck", {}));
        ASSERT_NE(dlg->getVarZubSetLv(), nullptr);
        EXPECT_EQ(dlg->getVarZubSetLv()->getKuehlertypId(), D::I_RKL);
        EXPECT_EQ(dlg->getVarZubSetLv()->getViewVarzubLv(), dlg);
        EXPECT_GT(qobject_cast<QComboBox*>(dlg->GetCtrWithExpression("Combo_fuesse"))->count(), 1);
        EXPECT_TRUE(dlg->isVisible());
        dlg->hide();
    }
    frimo::components() = frimo::Components{};
    QSqlDatabase::database(QLatin1String(frimo::kConnProdukt)).close();
    QSqlDatabase::removeDatabase(QLatin1String(frimo::kConnProdukt));
}

} // namespace
