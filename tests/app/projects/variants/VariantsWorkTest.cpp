// The user's work in the variants dialogs of all five lines, on the demo catalogue with the real
// rating libraries and the real documents: a search, the dialog opened on a row, another fan, an
// accessory and the free other line with an article number, then data sheet and offer. The
// window keeps its result and the chosen row (re-rated with the new fan), the dialog keeps every
// choice, and the report window's Accessory command brings the choices back. Besides: the dialog
// opens with the options the search used (its total is the grid's price), its free price field
// and the documents read numbers by one rule, and the accessory defaults of condensers and dry
// coolers fit the unit.

#include "ControllerStart.h"
#include "FiveLinesDocuments.h"
#include "FiveLinesSetup.h"
#include "MessageBoxRecorder.h"
#include "ModalDialogGuard.h"
#include "RecordingProjects.h"
#include "SeriesChoice.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/FormStartup.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmNewProject.h"
#include "projects/FrmProject.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "reports/alv/AlvReports.h"
#include "reports/lkr/LkrReports.h"
#include "reports/lks/LksReports.h"
#include "reports/plk/PlkReports.h"
#include "reports/srk/SrkReports.h"
#include "selection/BlockHost.h"
#include "selection/MachineEquip.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/common/LineStrip.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"
#include "selection/variants/Reselection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace {

using D = Cls_Definitions;
using M = Cls_VarZubSetLv;

class VariantsWork : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerFiveLinesWithRealLibraries();
        registerFiveLinesDocumentsAndVariantsDialogs();
        frimo::components().projectControler = [] { return std::make_unique<RecordingProjects>(); };
    }
    static void TearDownTestSuite() { frimo::components() = frimo::Components{}; }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }
    void TearDown() override { close(); }

    /// A controller in `language` (German unless given) with the separators given, and the
    /// window of `view`.
    void open(int16_t view, const QString& sepDec = ",", const QString& sepThou = ".",
              int16_t language = D::I_Sp_D) {
        close();
        ASSERT_NO_FATAL_FAILURE(startController(controller, language, sepDec, sepThou));
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.WertBenutzerArt = D::I_RollKunde;
        controller->ShowView(view);
        takeWindow(view);
    }
    /// The shown window of `view` and its variants dialog, their questions answered yes.
    void takeWindow(int16_t view) {
        window = dynamic_cast<SelectionFrame*>(controller->getView(view));
        ASSERT_NE(window, nullptr);
        window->frage = [](const QString&) { return true; };
        line = view;
        if (lv()) {
            lvDialog = dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv());
            ASSERT_NE(lvDialog, nullptr);
            lvDialog->frage = [](const QString&) { return true; };
        } else {
            airDialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
            ASSERT_NE(airDialog, nullptr);
            airDialog->frage = [](const QString&) { return true; };
        }
    }
    void close() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        airDialog = nullptr;
        lvDialog = nullptr;
    }

    bool lv() const { return line == D::I_VFL || line == D::I_RKL; }
    QDialog* dialog() const {
        return lv() ? static_cast<QDialog*>(lvDialog) : static_cast<QDialog*>(airDialog);
    }
    QWidget* control(const char* name) const {
        return lv() ? lvDialog->GetCtrWithExpression(QLatin1String(name))
                    : airDialog->GetCtrWithExpression(QLatin1String(name));
    }
    template <class T> T* ctl(const char* name) const {
        auto* w = qobject_cast<T*>(control(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString field(const char* name) const { return ctl<QLineEdit>(name)->text(); }
    const char* fanList() const { return lv() ? "Combo_hz" : "combo_ventilator"; }
    const char* otherPrice() const { return lv() ? "tf_sonstigespreis" : "tf_sonstigesPreis"; }
    double number(const QString& text) const {
        return frimo::parseLocaleNumber(text, controller->Envirement().separators()).value_or(-1e9);
    }
    double total() const { return number(field("tf_GesamtPreis")); }
    double gridPrice() const { return window->currentRowValue(QStringLiteral("preis")).toDouble(); }
    QString typ() const { return window->currentRowValue(QStringLiteral("typ")).toString(); }
    int gridRow() const { return window->DataGrid1()->currentIndex().row(); }
    int gridRows() const { return window->DataGrid1()->model()->rowCount(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }
    /// How often message `id` was shown, known by its first words (up to its placeholder).
    int shown(int16_t id) const {
        const QString text = controller->LoadString(id);
        const qsizetype placeholder = text.indexOf(QLatin1String("%1"));
        const QString head = text.left(placeholder < 0 ? 20 : std::min<qsizetype>(20, placeholder));
        int n = 0;
        for (const auto& box : boxes.boxes)
            if (box.text.startsWith(head)) ++n;
        return n;
    }

    /// The line's demo search.
    void search() {
        switch (line) {
        case D::I_LKR: {
            auto* dx = dynamic_cast<FormLKR*>(window)->machineParameters();
            chooseSeries(*window, {"QX"}, {}, {"A", "B", "K", "L"});
            dx->combo_kaeltemittel()->setCurrentIndex(dx->combo_kaeltemittel()->findText("R404A"));
            dx->opt_dt1()->setChecked(true);
            dx->tf_Lufteintritt()->setText("2");
            dx->tf_Verdampf()->setText("-6");
            dx->tf_QoKaelteleistung()->setText("5");
            break;
        }
        case D::I_LKS: {
            auto* strip = dynamic_cast<MachineParamLKS*>(window->panel(0));
            chooseSeries(*window, {"QX"}, {"QZ"}, {"A", "B", "K", "L"});
            strip->combo_sole()->setCurrentIndex(strip->combo_sole()->findData("Ethylenglykol/Wasser"));
            strip->tf_konz()->setText("34");
            strip->tf_lufteintritt()->setText("2");
            strip->tf_Feuchte()->setText("85");
            strip->tf_Soleeintritt()->setText("-8");
            strip->tf_Soleaustritt()->setText("-4");
            strip->tf_QoKaelteleistung()->setText("4");
            break;
        }
        case D::I_LKP: {
            auto* strip = dynamic_cast<MachineParamPlk*>(window->panel(0));
            chooseSeries(*window, {"QXI", "WJ"}, {}, {"B", "K", "L"});
            strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R717"));
            strip->tf_lufteintritt()->setText("-25");
            strip->tf_Feuchte()->setText("85");
            strip->tf_verdampf()->setText("-32");
            strip->tf_umwaeltz()->setText("4");
            strip->tf_QoKaelteleistung()->setText("20");
            break;
        }
        case D::I_RKL: {
            auto* strip = dynamic_cast<MachineParamSrk*>(window->panel(0));
            lvSeries("MachVerdSrk", {"GQV"});
            strip->combo_sole()->setCurrentIndex(strip->combo_sole()->findData("Ethylenglykol/Wasser"));
            strip->tf_konz()->setText("34");
            strip->tf_lufteintritt()->setText("30");
            strip->tf_Soleeintritt()->setText("45");
            strip->tf_Soleaustritt()->setText("40");
            strip->tf_QoKaelteleistung()->setText("80");
            break;
        }
        case D::I_VFL:
            lvSeries("MachVerdAlv", {"CQV", "CQH"});
            condenserCircuit(0, "R404A", "25", "40", "60");
            break;
        }
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        ASSERT_GT(gridRows(), 1);
    }
    void lvSeries(const char* pickerName, const QStringList& codes) {
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QLatin1String(pickerName)));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = codes.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }
    void condenserCircuit(int r, const QString& refrigerant, const QString& air, const QString& tc,
                          const QString& q) {
        MachineParamAlv* alv = dynamic_cast<FormAlv*>(window)->machineParamAlv();
        alv->combo_kaeltemittel(r)->setCurrentIndex(alv->combo_kaeltemittel(r)->findText(refrigerant));
        alv->tf_Lufteintritt(r)->setText(air);
        alv->tf_Verdampf(r)->setText(tc);
        alv->HeissgasAutomatik(r, false);
        alv->tf_QoKaelteleistung(r)->setText(q);
    }
    /// The window's fan list set to the entry containing `text`; false when it has none.
    bool windowFan(const QString& text) {
        auto* equip = dynamic_cast<MachineEquip*>(window->optionPanel(QStringLiteral("MachineEquip")));
        if (equip == nullptr) return false;
        const int k = equip->CboxVentilator()->findText(text, Qt::MatchContains);
        if (k < 0) return false;
        equip->CboxVentilator()->setCurrentIndex(k);
        return true;
    }

    /// The designation id of the dialog's fan entry `k`.
    int16_t fanId(int k) const {
        if (lv()) return lvDialog->getVarZubSetLv()->getValueBezId(M::i_Vent, int16_t(k));
        return controller->GetBezId(line, ctl<QComboBox>(fanList())->itemText(k));
    }
    /// The first entry of the dialog's fan list that rates the unit differently; -1 when none.
    int ratedFan() const {
        auto* fans = ctl<QComboBox>(fanList());
        for (int k = 1; k < fans->count(); ++k) {
            const int16_t id = fanId(k);
            const bool rated =
                lv() ? reselection::istLvVentilatorRelevant(1, id)
                     : reselection::istAenderungRelevant(reselection::Ventilator, 1, id) && id != 40;
            if (rated) return k;
        }
        return -1;
    }
    /// Opens the dialog on the first shown row whose unit offers a fan that is rated differently.
    void openOnUnitWithRatedFan() {
        for (int r = 0; r < gridRows(); ++r) {
            window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(r, 0));
            window->umnuZubehoer_Click();
            ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
            if (ratedFan() > 0) return;
        }
        FAIL() << "no unit with a rated fan variant in the demo result of line " << line;
    }
    /// Switches an accessory on as the user does: the first offered of the line's boxes (a
    /// list with a box: its first entry). Its price field; `rated` when the accessory is one of
    /// the rating's options, whose price the grid's price holds once the row is rated with it.
    const char* chooseAccessory(bool& rated) {
        rated = false;
        struct Choice {
            const char* box;
            const char* list;
            const char* price;
        };
        static const Choice air[] = {
            {"Check_gehaeusetopfwisoliert", nullptr, "tf_topfwisoliertPreis"},
            {"Check_abtauzbhansaughaube", nullptr, "tf_zbhansaughaubePreis"},
            {"Check_VentZbhreparaturschalter", nullptr, "tf_ZbhreparaturschalterPreis"},
            {"Check_VentZbhklemmdose", nullptr, "tf_ZbhklemmdosePreis"}};
        // The pump line's intake hood changes the rating as its fan does.
        static const Choice pump[] = {
            {"Check_abtauzbhansaughaube", nullptr, "tf_zbhansaughaubePreis"},
            {"Check_gehaeusetopfwisoliert", nullptr, "tf_topfwisoliertPreis"},
            {"Check_VentZbhreparaturschalter", nullptr, "tf_ZbhreparaturschalterPreis"}};
        static const Choice lvRows[] = {{"check_Fuss", "Combo_fuesse", "tf_fuessePreis"},
                                        {"check_Samm", "Combo_rb300", "tf_rb300Preis"},
                                        {"check_SammMon", "Combo_sammelgestell", "tf_sammelgestellPreis"},
                                        {"check_Gehaeuse", "Combo_farbtoene", "tf_farbtoenePreis"},
                                        {"check_AnFlansch", "Combo_Einzelflansch", "tf_EinzelflanschPreis"}};
        const std::span<const Choice> choices = lv()               ? std::span<const Choice>(lvRows)
                                                : line == D::I_LKP ? std::span<const Choice>(pump)
                                                                   : std::span<const Choice>(air);
        for (const Choice& c : choices) {
            auto* box = qobject_cast<QCheckBox*>(control(c.box));
            const bool boxShown = box != nullptr && box->isEnabled() && box->isVisibleTo(dialog());
            if (c.list == nullptr) {
                if (!boxShown) continue;
                box->click();
                if (!box->isChecked()) continue;
            } else {
                // A list without its box is chosen from directly.
                auto* list = qobject_cast<QComboBox*>(control(c.list));
                if (list == nullptr || list->count() < 2) continue;
                if (!list->isEnabled() && boxShown) box->click();
                if (!list->isEnabled()) continue;
                list->setCurrentIndex(1);
            }
            rated = line == D::I_LKP && QLatin1String(c.box) == QLatin1String("Check_abtauzbhansaughaube");
            return c.price;
        }
        ADD_FAILURE() << "no accessory offered, line " << line;
        return nullptr;
    }
    void fillOtherLine(const QString& price) {
        ctl<QLineEdit>("txtSonstiges")->setText(QStringLiteral("Montage"));
        ctl<QLineEdit>("tf_sonstiges")->setText(QStringLiteral("4711"));
        ctl<QLineEdit>(otherPrice())->setText(price);
    }

    /// Everything the user chose in the dialog, as it shows, one control a line.
    std::string choices() const {
        QStringList out;
        for (QWidget* w : dialog()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dialog()) || w->objectName().isEmpty()) continue;
            if (auto* combo = qobject_cast<QComboBox*>(w))
                out << w->objectName() + "=" + combo->currentText();
            if (auto* box = qobject_cast<QCheckBox*>(w))
                out << w->objectName() + (box->isChecked() ? "=on" : "=off");
            if (auto* edit = qobject_cast<QLineEdit*>(w)) out << w->objectName() + "=" + edit->text();
        }
        out.sort();
        return out.join(QLatin1Char('\n')).toStdString();
    }
    /// The grid as the user sees it: its rows and the chosen one.
    struct Grid {
        std::shared_ptr<Cls_ResultSet> set;
        int rows;
        int row;
        QString typ;
        bool operator==(const Grid& o) const {
            return set == o.set && rows == o.rows && row == o.row && typ == o.typ;
        }
    };
    Grid grid() const { return {window->getData(), gridRows(), gridRow(), typ()}; }
    void expectGrid(const Grid& before, const char* when) const {
        const Grid now = grid();
        EXPECT_TRUE(window->DataGrid1()->isVisible()) << when;
        EXPECT_TRUE(now == before) << when << ": " << now.typ.toStdString() << " row " << now.row << " of "
                                   << now.rows << " (was " << before.typ.toStdString() << " row "
                                   << before.row << " of " << before.rows << ")";
        EXPECT_TRUE(window->menuAction(QStringLiteral("umnuZubehoer"))->isEnabled()) << when;
    }
    static std::vector<FrmDatenblatt*> reports() { return FrmDatenblatt::openReportWindows(); }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    SelectionFrame* window = nullptr;
    Form_Varianten* airDialog = nullptr;
    Form_Varianten_LV* lvDialog = nullptr;
    int16_t line = D::I_LKR;
};

const struct Line {
    const char* name;
    int16_t view;
} kLines[] = {{"DX", D::I_LKR},
              {"brine", D::I_LKS},
              {"pump", D::I_LKP},
              {"dry cooler", D::I_RKL},
              {"condenser", D::I_VFL}};

// The work kept ------------------------------------------------------------------------------------

TEST_F(VariantsWork, DataSheetAndOfferAfterARatedChangeKeepResultRowAndChoices) {
    for (const Line& l : kLines) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(open(l.view));
        ASSERT_NO_FATAL_FAILURE(search());
        ASSERT_NO_FATAL_FAILURE(openOnUnitWithRatedFan());
        const Grid before = grid();
        const double searchedPrice = gridPrice();
        ASSERT_NEAR(total(), searchedPrice, 0.005) << "the dialog opens with the options of the search";

        // Another fan, an accessory, the other line with an article number.
        auto* fans = ctl<QComboBox>(fanList());
        fans->setCurrentIndex(ratedFan());
        const QString fan = fans->currentText();
        bool rated = false;
        const char* accessoryPrice = chooseAccessory(rated);
        ASSERT_NE(accessoryPrice, nullptr);
        fillOtherLine(QStringLiteral("120"));
        // What the dialog's total holds beyond the grid's price of the row rated with its options.
        const double extras = (rated ? 0 : number(field(accessoryPrice))) + 120;
        const int sheetsBefore = int(reports().size());
        boxes.boxes.clear();

        ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(int(reports().size()), sheetsBefore + 1)
            << "a data sheet: " << messages().join(" | ").toStdString();
        EXPECT_EQ(shown(2044), 1) << "the row's data change: " << messages().join(" | ").toStdString();
        expectGrid(before, "after the data sheet");
        EXPECT_NE(gridPrice(), searchedPrice) << "the row is rated with the new fan";
        const std::string chosen = choices();
        EXPECT_EQ(ctl<QComboBox>(fanList())->currentText(), fan);
        // The user's own text stays as typed in the dialog, after every document.
        EXPECT_NE(chosen.find("txtSonstiges=Montage"), std::string::npos) << chosen;
        EXPECT_NE(chosen.find("tf_sonstiges=4711"), std::string::npos) << chosen;
        // The unit with its new fan is the grid's price; the extras come on top.
        EXPECT_NEAR(total(), gridPrice() + extras, 0.005);

        // The offer: the row is rated with the dialog's options already, nothing changes.
        boxes.boxes.clear();
        ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(int(reports().size()), sheetsBefore + 2)
            << "an offer: " << messages().join(" | ").toStdString();
        EXPECT_EQ(shown(2044), 0) << messages().join(" | ").toStdString();
        expectGrid(before, "after the offer");
        EXPECT_EQ(choices(), chosen);
        const QString offerText = reports().back()->document().text();
        EXPECT_TRUE(offerText.contains("* Montage"))
            << "the other line reaches the offer, marked as the user's own";

        // The report window's Accessory: the report stays, the dialog shows the choices as they were,
        // also when it was closed in between.
        FrmDatenblatt* offer = reports().back();
        offer->mnuZubehoer_Click();
        EXPECT_TRUE(offer->isVisible());
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(choices(), chosen);
        ctl<QPushButton>("btn_abbrechen")->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog()->isVisible());
        offer->mnuZubehoer_Click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(offer->isVisible());
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(choices(), chosen);
        EXPECT_NEAR(total(), gridPrice() + extras, 0.005);
        expectGrid(before, "after the report's Accessory");

        // Into the project: the unit of the chosen row, the other line with the customer's
        // article number, and the dialog's total; the project window is shown (the project
        // adds the unit's article number: ProjectHandOver).
        auto* projects = dynamic_cast<RecordingProjects*>(controller->getProjectControler());
        ASSERT_NE(projects, nullptr);
        const int projectShown = projects->shown;
        ctl<QPushButton>("Btn_Project")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(projects->shown, projectShown + 1) << messages().join(" | ").toStdString();
        ASSERT_NE(projects->position, nullptr);
        const Cls_ProjectPos& pos = *projects->position;
        EXPECT_EQ(pos.TypName.trimmed(), typ().trimmed());
        EXPECT_NEAR(number(pos.Brutto1Price), total(), 0.005);
        bool otherLine = false;
        RecordSet lines = pos.ProjectDataZubehor.RsZ.clone();
        for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
            const QString article = lines.value(QStringLiteral("artikelnr")).toString();
            if (lines.value(QStringLiteral("artikelbez")).toString().contains(QLatin1String("Montage"))) {
                otherLine = true;
                EXPECT_EQ(article, QStringLiteral("4711"));
                EXPECT_NEAR(number(lines.value(QStringLiteral("artikelbrutto")).toString()), 120, 0.005);
            }
        }
        EXPECT_TRUE(otherLine) << "the other line goes into the project";

        // Another row opens with the search's options; the first one gets its choices back.
        const int other = before.row == 0 ? 1 : 0;
        window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(other, 0));
        window->umnuZubehoer_Click();
        EXPECT_NEAR(total(), gridPrice(), 0.005) << "row " << other;
        EXPECT_EQ(field("txtSonstiges"), "");
        window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(before.row, 0));
        window->umnuZubehoer_Click();
        EXPECT_EQ(choices(), chosen);
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

// A language switch closes every window: the lines' windows, their documents, their dialogs
// (shown or kept hidden for the documents). Each line opens again after it, searches and makes
// its documents in the new language. Walked as a user does, with the mouse on the start window:
// the documents made from the accessories dialog, the report window's Accessory command, the
// dialog left open or closed, and the event loop running between the switch and the reopening
// (closed documents are deleted then).
TEST_F(VariantsWork, EveryLineOpensAgainAfterALanguageSwitchWithItsDocumentsOpen) {
    const std::pair<int16_t, const char*> commands[] = {{D::I_LKR, "TXTLKR"},
                                                        {D::I_LKS, "TXTSLK"},
                                                        {D::I_LKP, "TXTPLK"},
                                                        {D::I_RKL, "TXTSRK"},
                                                        {D::I_VFL, "TXTALV"}};
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKR));
    FormStartup start(*controller);
    start.show();
    // Opens the line with a click on the start window's item, its dialogs' questions answered.
    const auto openLine = [&](int16_t view, const char* command) {
        QPushButton* item = start.findChild<QPushButton*>(QLatin1String(command));
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item, Qt::LeftButton);
        settle();
        ASSERT_NO_FATAL_FAILURE(takeWindow(view));
    };
    // Data sheet and offer from the accessories dialog; the offer's Accessory command shows
    // the dialog again.
    const auto documents = [&] {
        const int before = int(reports().size());
        window->umnuZubehoer_Click();
        ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
        ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
        settle();
        ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
        settle();
        ASSERT_EQ(int(reports().size()), before + 2) << messages().join(" | ").toStdString();
        reports().back()->mnuZubehoer_Click();
        settle();
        EXPECT_TRUE(dialog()->isVisible());
    };
    for (const auto& [view, command] : commands) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(openLine(view, command));
        ASSERT_TRUE(window->isVisible());
        ASSERT_NO_FATAL_FAILURE(search());
        ASSERT_NO_FATAL_FAILURE(documents());
        // The dialog is closed on every line but the last, whose dialog stays open.
        if (view != D::I_VFL) ctl<QPushButton>("btn_abbrechen")->click();
        settle();
    }

    boxes.boxes.clear();
    boxes.answerWith(frimo::kMsgYes);
    QTest::mouseClick(start.findChild<QPushButton*>(QStringLiteral("RUSSKI")), Qt::LeftButton);
    settle();
    ASSERT_EQ(controller->i_spracheflag, D::I_Sp_R) << messages().join(" | ").toStdString();
    EXPECT_TRUE(reports().empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &start || !w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    // Every line again, the dry cooler first.
    for (const auto& [view, command] : {commands[3], commands[0], commands[1], commands[2], commands[4]}) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(openLine(view, command));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isLoaded());
        EXPECT_TRUE(window->isEnabled());
        // Every window that shows draws itself: none is left with its drawing suspended.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(!w->isVisible() || w->updatesEnabled()) << w->objectName().toStdString();
        ASSERT_NO_FATAL_FAILURE(search());
        ASSERT_NO_FATAL_FAILURE(documents());
        ctl<QPushButton>("btn_abbrechen")->click();
        settle();
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
    for (FrmDatenblatt* form : reports())
        form->close();
    settle();
}

TEST_F(VariantsWork, EveryButtonShowsItsWholeCaptionInEveryLanguage) {
    // "Fiche technique de l'offre" was cut to "Fiche technique de l'offr".
    const std::pair<const char*, int16_t> languages[] = {
        {"English", D::I_Sp_E}, {"French", D::I_Sp_F}, {"Russian", D::I_Sp_R}, {"Spanish", D::I_Sp_S}};
    for (const auto& [language, id] : languages) {
        for (const int16_t view : {int16_t(D::I_LKR), int16_t(D::I_VFL)}) {
            SCOPED_TRACE(std::string(language) + (view == D::I_LKR ? " air cooler" : " condenser"));
            ASSERT_NO_FATAL_FAILURE(open(view, ",", ".", id));
            ASSERT_NO_FATAL_FAILURE(search());
            window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(0, 0));
            window->umnuZubehoer_Click();
            ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
            for (QPushButton* button : dialog()->findChildren<QPushButton*>()) {
                if (!button->isVisible() || button->text().isEmpty()) continue;
                // A long caption may go on two lines; each line and both together must fit.
                const QStringList lines = button->text().split(QLatin1Char('\n'));
                EXPECT_LE(lines.size(), 2) << button->objectName().toStdString();
                for (const QString& line : lines)
                    EXPECT_LE(button->fontMetrics().horizontalAdvance(line) + 6, button->width())
                        << button->objectName().toStdString() << ": " << line.toStdString();
                EXPECT_LE(button->fontMetrics().lineSpacing() * int(lines.size()) + 4, button->height())
                    << button->objectName().toStdString();
                EXPECT_GE(button->font().pointSizeF(), 6.0) << button->objectName().toStdString();
            }
            for (QLabel* label : dialog()->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString() << ": " << label->text().toStdString();
            }
            // The accessory captions come from the catalogue: "(с разводкой)" was cut to "(с развод".
            for (QCheckBox* box : dialog()->findChildren<QCheckBox*>()) {
                if (!box->isVisible() || box->text().isEmpty()) continue;
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), frimo::checkTextRoom(*box))
                    << box->objectName().toStdString() << ": " << box->text().toStdString();
                EXPECT_GE(box->font().pointSizeF(), 6.0) << box->objectName().toStdString();
            }
            // The buttons lie inside the dialog.
            for (QPushButton* button : dialog()->findChildren<QPushButton*>())
                if (button->isVisible()) {
                    EXPECT_LE(button->mapTo(dialog(), QPoint(0, button->height())).y(), dialog()->height())
                        << button->objectName().toStdString();
                }
            ctl<QPushButton>("btn_abbrechen")->click();
            QCoreApplication::processEvents();
        }
    }
}

// The group captions down the left of both dialogs read in one type size in every language: a
// long one ("Принадлежности для вентиляторов") takes a second line where its group leaves the room
// rather than a smaller type than its neighbours. Each stands whole in its label; none runs into
// the next.
TEST_F(VariantsWork, EveryGroupCaptionStandsWholeInOneTypeSizeInEveryLanguage) {
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        for (const int16_t view : {int16_t(D::I_LKR), int16_t(D::I_RKL), int16_t(D::I_VFL)}) {
            SCOPED_TRACE(QStringLiteral("language %1, view %2").arg(language).arg(view).toStdString());
            ASSERT_NO_FATAL_FAILURE(open(view, ",", ".", language));
            ASSERT_NO_FATAL_FAILURE(search());
            window->umnuZubehoer_Click();
            ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
            // The captions: the labels of the dialog's left column.
            QList<QLabel*> captions;
            for (QLabel* label : dialog()->findChildren<QLabel*>())
                if (label->isVisibleTo(dialog()) && !label->text().trimmed().isEmpty() &&
                    label->mapTo(dialog(), QPoint()).x() < 20)
                    captions << label;
            ASSERT_GE(captions.size(), 8);
            std::sort(captions.begin(), captions.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
            QStringList sizes;
            QSet<double> distinct;
            for (QLabel* label : captions) {
                const QString text = label->text();
                sizes << QStringLiteral("%1 %2").arg(label->font().pointSizeF()).arg(text);
                distinct << label->font().pointSizeF();
                const QRect room = label->contentsRect();
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, room.width(), 10000), label->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
                EXPECT_LE(needed.width(), room.width()) << text.toStdString();
                EXPECT_LE(needed.height(), room.height()) << text.toStdString();
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(word), room.width())
                        << word.toStdString();
            }
            EXPECT_EQ(distinct.size(), 1) << sizes.join(" | ").toStdString();
            EXPECT_GE(*std::min_element(distinct.begin(), distinct.end()), 7.0)
                << sizes.join(" | ").toStdString();
            for (qsizetype i = 1; i < captions.size(); ++i)
                EXPECT_LE(captions[i - 1]->geometry().bottom(), captions[i]->geometry().top())
                    << captions[i - 1]->text().toStdString();
            ctl<QPushButton>("btn_abbrechen")->click();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(VariantsWork, TheDialogOpensWithTheFanTheSearchUsed) {
    // EC fans chosen in the window: the grid's price holds them, and so does the dialog's total.
    for (const Line& l : kLines) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(open(l.view));
        if (!windowFan(QStringLiteral("EC"))) continue;
        ASSERT_NO_FATAL_FAILURE(search());
        for (int r = 0; r < std::min(gridRows(), 4); ++r) {
            window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(r, 0));
            window->umnuZubehoer_Click();
            ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
            EXPECT_EQ(fanId(ctl<QComboBox>(fanList())->currentIndex()), 10) << typ().toStdString();
            EXPECT_NEAR(total(), gridPrice(), 0.005) << typ().toStdString();
        }
    }
}

// The free price and the documents read numbers by one rule ------------------------------------------

TEST_F(VariantsWork, TheOtherLinesPriceIsReadAsTheDocumentReadsIt) {
    // German separators: "1.250,50" and "1250,50" are numbers, "12a" is none, "-5" is one (a
    // credit), an empty price leaves the line half filled. The dialog's total and the offer take
    // or refuse each alike.
    const struct Case {
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"1.250,50", 1250.5}, {"1250,50", 1250.5}, {"12a", std::nullopt}, {"", std::nullopt}, {"-5", -5.0}};
    for (const int16_t view : {D::I_LKR, D::I_RKL}) {
        ASSERT_NO_FATAL_FAILURE(open(view));
        ASSERT_NO_FATAL_FAILURE(search());
        window->umnuZubehoer_Click();
        ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
        const double base = total();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lv() ? "dry cooler " : "DX ") + c.typed);
            boxes.boxes.clear();
            ctl<QLineEdit>("txtSonstiges")->setText(QStringLiteral("Montage"));
            ctl<QLineEdit>("tf_sonstiges")->setText(QStringLiteral("4711"));
            QLineEdit* price = ctl<QLineEdit>(otherPrice());
            price->setText(QString::fromLatin1(c.typed));
            QFocusEvent leave(QEvent::FocusOut);
            QApplication::sendEvent(price, &leave);
            // Leaving the field: a number is written in the dialog's form, anything else refused
            // at once (an empty price waits for the document).
            EXPECT_EQ(shown(3995), !c.value && *c.typed != '\0' ? 1 : 0)
                << messages().join(" | ").toStdString();
            EXPECT_NEAR(total(), base + c.value.value_or(0), 0.005);

            const int before = int(reports().size());
            ctl<QPushButton>("btn_Angebots_Datenblatt")->click();
            QCoreApplication::processEvents();
            ASSERT_EQ(int(reports().size()), before + (c.value ? 1 : 0))
                << messages().join(" | ").toStdString();
            if (!c.value) continue;
            const QString shownPrice = price->text();
            EXPECT_NEAR(number(shownPrice), *c.value, 0.005);
            // The offer groups its prices' thousands as the grid does.
            const QString offerPrice = QLocale(QLocale::German).toString(*c.value, 'f', 2);
            EXPECT_TRUE(reports().back()->document().text().contains(offerPrice)) << offerPrice.toStdString();
        }
    }
}

// Accessory defaults that fit the unit ------------------------------------------------------------------

TEST_F(VariantsWork, TheFirstSpeedControllerFitsTheFans) {
    // The demo's condensers and dry coolers have 400 V 3~ fans: the controller a ticked row
    // offers first is one of 400 V that carries them, the 230 V one cannot be chosen; EC fans
    // take none.
    for (const int16_t view : {D::I_RKL, D::I_VFL}) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view));
        ASSERT_NO_FATAL_FAILURE(search());
        for (int r = 0; r < std::min(gridRows(), 3); ++r) {
            window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(r, 0));
            window->umnuZubehoer_Click();
            ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
            auto* box = ctl<QCheckBox>("check_Regelung");
            auto* list = ctl<QComboBox>("Combo_Regler");
            ASSERT_TRUE(box->isEnabled()) << typ().toStdString();
            box->click();
            EXPECT_TRUE(list->currentText().contains("400 V")) << list->currentText().toStdString();
            auto* items = qobject_cast<QStandardItemModel*>(list->model());
            ASSERT_NE(items, nullptr);
            for (int k = 1; k < list->count(); ++k)
                if (list->itemText(k).contains("230 V")) {
                    EXPECT_FALSE(items->item(k)->isEnabled()) << k;
                }
            EXPECT_NEAR(total(), gridPrice() + number(field("tf_ReglerPreis")), 0.005);
        }
        // EC fans chosen in the dialog set their speed themselves: the chosen controller goes and
        // the row cannot be switched on; back on the standard fans it can.
        auto* fans = ctl<QComboBox>(fanList());
        int ec = -1;
        for (int k = 0; k < fans->count() && ec < 0; ++k)
            if (fanId(k) == 10) ec = k;
        ASSERT_GE(ec, 0) << "the demo's fans have an EC variant";
        fans->setCurrentIndex(ec);
        EXPECT_FALSE(ctl<QCheckBox>("check_Regelung")->isEnabled());
        EXPECT_FALSE(ctl<QCheckBox>("check_Regelung")->isChecked());
        EXPECT_EQ(ctl<QComboBox>("Combo_Regler")->currentIndex(), 0);
        EXPECT_NEAR(total(), gridPrice() + number(field("tf_hzPreis")), 0.005);
        fans->setCurrentIndex(0);
        EXPECT_TRUE(ctl<QCheckBox>("check_Regelung")->isEnabled());
    }
}

TEST_F(VariantsWork, ACondenserOfTwoCircuitsGetsAReceiverPerCircuit) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_VFL));
    lvSeries("MachVerdAlv", {"CQV", "CQH"});
    MachineParamAlv* alv = dynamic_cast<FormAlv*>(window)->machineParamAlv();
    alv->setKreislaufAnz(2);
    condenserCircuit(0, "R404A", "25", "40", "30");
    condenserCircuit(1, "R134a", "25", "40", "30");
    ASSERT_EQ(alv->combo_kaeltemittel(1)->currentText(), "R134a");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    window->umnuZubehoer_Click();
    ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
    auto* box = ctl<QCheckBox>("check_Samm");
    auto* list = ctl<QComboBox>("Combo_rb300");
    if (!list->isEnabled()) box->click();
    ASSERT_GE(list->count(), 2);
    list->setCurrentIndex(1);
    const QString article = field("tf_rb300");
    EXPECT_TRUE(article.startsWith("2 x ")) << article.toStdString();
    const double twice = number(field("tf_rb300Preis"));

    // The same receiver for one circuit: half the price, one article.
    ASSERT_NO_FATAL_FAILURE(open(D::I_VFL));
    ASSERT_NO_FATAL_FAILURE(search());
    window->umnuZubehoer_Click();
    ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
    box = ctl<QCheckBox>("check_Samm");
    list = ctl<QComboBox>("Combo_rb300");
    if (!list->isEnabled()) box->click();
    for (int k = 1; k < list->count(); ++k) {
        list->setCurrentIndex(k);
        if (QStringLiteral("2 x ") + field("tf_rb300") != article) continue;
        EXPECT_NEAR(2 * number(field("tf_rb300Preis")), twice, 0.005);
        return;
    }
    ADD_FAILURE() << "the one-circuit condenser lists no " << article.mid(4).toStdString();
}

// "Take over in project" into the real project window ------------------------------------------------

class TakeOverWork : public VariantsWork {
protected:
    static void SetUpTestSuite() {
        VariantsWork::SetUpTestSuite();
        FrmProject::registerWindow();
        frimo::components().projectControler = [] { return std::make_unique<Cls_ProjectControler>(); };
    }
    static void TearDownTestSuite() {
        frimo::projectWindowFactory() = nullptr;
        VariantsWork::TearDownTestSuite();
    }
    void TearDown() override {
        leaveProject();
        VariantsWork::TearDown();
    }
    void leaveProject() {
        delete m_creator.data();
        if (FrmProject* w = projectWindow()) {
            w->setUnloadCancel(false);
            boxes.answerWith(frimo::kMsgNo); // leave without saving
            w->unload();
        }
    }

    FrmProject* projectWindow() const {
        auto* projects =
            controller ? dynamic_cast<Cls_ProjectControler*>(controller->getProjectControler()) : nullptr;
        return projects != nullptr ? dynamic_cast<FrmProject*>(projects->window()) : nullptr;
    }
    /// The positions of the open project; 0 with none open.
    int positions() const {
        FrmProject* w = projectWindow();
        return w != nullptr && w->hasProject() ? w->project()->Items.recordCount() : 0;
    }
    /// The unit of the project's last position.
    QString lastUnit() const {
        RecordSet items = projectWindow()->project()->Items.clone();
        items.moveLast();
        return items.eof() ? QString() : items.value(QStringLiteral("Geraetetyp")).toString().trimmed();
    }
    /// Fills in and confirms the new-project dialog as soon as it shows.
    void createProjectWhenAsked(const QString& name) {
        delete m_creator.data();
        m_creator = new QTimer(qApp);
        m_creator->setInterval(5);
        m_newProjectExpected = std::make_unique<ModalDialogExpected>();
        QPointer<QTimer> timer = m_creator;
        QObject::connect(m_creator, &QTimer::timeout, [this, timer, name] {
            auto* dialog = qobject_cast<FrmNewProject*>(QApplication::activeModalWidget());
            if (dialog == nullptr || timer == nullptr) return;
            timer->stop();
            timer->deleteLater();
            m_newProjectExpected.reset();
            dialog->Tf_Angnummer->setText(QStringLiteral("Q-7"));
            dialog->Tf_Project->setText(name);
            dialog->Tf_Customer->setText(QStringLiteral("Kälte Nord"));
            dialog->BtnCreate->click();
        });
        m_creator->start();
    }
    /// Runs `command` with the boxes recorded as before, each with the positions the project
    /// held when it showed.
    void takeOver(const std::function<void()>& command, QList<int>& positionsAtBox) {
        frimo::MessageBoxPresenter recorder = frimo::setMessageBoxPresenter(nullptr);
        frimo::setMessageBoxPresenter([&](const frimo::MessageBoxRequest& request) {
            positionsAtBox << positions();
            return recorder(request);
        });
        command();
        QCoreApplication::processEvents();
        frimo::setMessageBoxPresenter(recorder);
    }

    QPointer<QTimer> m_creator;
    std::unique_ptr<ModalDialogExpected> m_newProjectExpected;
};

// With no project open the command asks whether to create one (Yes), open a saved one (No) or
// leave it (Cancel); the unit goes in only after that answer, and no "select a product first"
// comes before or after it. From the grid's context menu and from the accessories dialog's
// project button of every line, and after a switch of the language. Without a chosen row the
// command only shows the project window.
TEST_F(TakeOverWork, EveryLineAsksForAProjectFirstAndAddsTheChosenRowOnlyAfterTheAnswer) {
    struct Case {
        const char* name;
        int16_t view;
        bool languageSwitch;
    };
    const Case cases[] = {
        {"DX", D::I_LKR, false},        {"brine", D::I_LKS, false},
        {"pump", D::I_LKP, false},      {"dry cooler", D::I_RKL, false},
        {"condenser", D::I_VFL, false}, {"condenser after a switch to English", D::I_VFL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveProject();
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        std::unique_ptr<FormStartup> start;
        if (c.languageSwitch) {
            start = std::make_unique<FormStartup>(*controller);
            start->show();
            boxes.answerWith(frimo::kMsgYes); // close the open window
            start->FSCommand(QStringLiteral("ENGLISH"));
            ASSERT_EQ(controller->i_spracheflag, D::I_Sp_E) << messages().join(" | ").toStdString();
            start->FSCommand(QStringLiteral("TXTALV"));
            ASSERT_NO_FATAL_FAILURE(takeWindow(c.view));
        }
        ASSERT_NO_FATAL_FAILURE(search());
        ASSERT_NE(projectWindow(), nullptr);
        ASSERT_FALSE(projectWindow()->hasProject());
        const QString question = controller->LoadString(3626);
        const QString falseError = controller->LoadString(1967);

        // No row chosen: the command only shows the project window, asking nothing.
        boxes.boxes.clear();
        window->DataGrid1()->setCurrentIndex(QModelIndex());
        window->menuAction(QStringLiteral("mnuItemCopyRecord"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_TRUE(projectWindow()->isVisible());
        EXPECT_FALSE(projectWindow()->hasProject());
        projectWindow()->hide();

        window->DataGrid1()->setCurrentIndex(window->DataGrid1()->model()->index(1, 0));
        const QString chosen = typ().trimmed();

        // Cancel: nothing is added, no project is made.
        boxes.boxes.clear();
        QList<int> atBox;
        boxes.answerWith(frimo::kMsgCancel);
        takeOver([this] { window->menuAction(QStringLiteral("mnuItemCopyRecord"))->trigger(); }, atBox);
        QStringList texts = messages();
        EXPECT_EQ(texts, QStringList(question)) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains(falseError));
        EXPECT_FALSE(projectWindow()->hasProject());

        // Yes: the new-project dialog, then the chosen row's unit in the new project.
        boxes.boxes.clear();
        atBox.clear();
        boxes.answerWith(frimo::kMsgYes);
        createProjectWhenAsked(QStringLiteral("Halle %1").arg(c.view));
        takeOver([this] { window->menuAction(QStringLiteral("mnuItemCopyRecord"))->trigger(); }, atBox);
        texts = messages();
        EXPECT_EQ(texts, QStringList(question)) << texts.join(" | ").toStdString();
        EXPECT_EQ(atBox, QList<int>({0})) << "nothing is added before the answer";
        EXPECT_EQ(boxes.boxes.value(0).caption.contains(controller->LoadString(1216)), true);
        ASSERT_TRUE(projectWindow()->hasProject()) << texts.join(" | ").toStdString();
        EXPECT_TRUE(projectWindow()->isVisible());
        EXPECT_EQ(projectWindow()->Tf_Project->text(), QStringLiteral("Halle %1").arg(c.view));
        ASSERT_EQ(positions(), 1);
        EXPECT_EQ(lastUnit(), chosen);

        // The accessories dialog's project button, with the project open: in, unasked.
        boxes.boxes.clear();
        atBox.clear();
        window->umnuZubehoer_Click();
        ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
        takeOver([this] { ctl<QPushButton>("Btn_Project")->click(); }, atBox);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(positions(), 2);
        EXPECT_EQ(lastUnit(), chosen);
    }
}

} // namespace
