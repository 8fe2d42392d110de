// How the five lines' windows fit their content in every language: captions, column headers
// and buttons in full, no window smaller than its content, a kept place off every screen
// dropped. FRIMO_SHOT_DIR=folder keeps each window in French and Russian after a search.

#include "CaptionCheck.h"
#include "ControllerStart.h"
#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"

#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/OptionWindow.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "core/model/uctr_Units.h"
#include "options/DlgZu_ZusatzDaten.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/MachineZusatz.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using D = Cls_Definitions;

/// The series and fin classes chosen as the user's clicks leave them; a button the line keeps
/// hidden stays hidden (it lies under another one).
void chooseShownSeries(SelectionWindow& window, const QStringList& perlane, const QStringList& zyr,
                       const QStringList& fins) {
    const std::pair<const char*, const QStringList&> pickers[] = {
        {"MachVerdPerlaneN", perlane}, {"MachVerdZyr", zyr}, {"MachVerdLam", fins}};
    for (const auto& [name, wanted] : pickers) {
        auto* picker = dynamic_cast<SeriesPicker*>(window.buttonPicker(QLatin1String(name)));
        ASSERT_NE(picker, nullptr) << name;
        for (int k = 0; k < picker->buttonCount(); ++k) {
            if (picker->box(2 * k)->isHidden() && picker->box(2 * k + 1)->isHidden()) continue;
            const bool on = wanted.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }
}

class LineFit : public ::testing::Test {
protected:
    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        // The libraries lie in the program folder, not beside the test.
        const void* anchor = reinterpret_cast<const void*>(&DXQRK);
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        frimo::components().brineDataCalculator = [anchor] {
            return std::make_unique<Cls_CalcBrineData>(anchor);
        };
        MachineParameters::setLibraryAnchor(anchor);
        LineStrip::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerLkrComponents();
        FormLKR::registerComponents();
        frimo::registerLksComponents();
        FormLKS::registerComponents();
        frimo::registerPlkComponents();
        FormPlk::registerComponents();
        frimo::registerSrkComponents();
        FormSrk::registerComponents();
        frimo::registerAlvComponents();
        FormAlv::registerComponents();
    }
    static void TearDownTestSuite() { frimo::components() = frimo::Components{}; }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }
    void TearDown() override { close(); }

    /// A controller in `language`, and the window of `view`.
    void open(int16_t view, int16_t language = D::I_Sp_D) {
        close();
        ASSERT_NO_FATAL_FAILURE(startController(controller, language));
        controller->ShowView(view);
        window = dynamic_cast<SelectionFrame*>(controller->getView(view));
        ASSERT_NE(window, nullptr);
        window->frage = [](const QString&) { return true; };
        line = view;
    }
    void close() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
    }
    /// Closed and opened again in the same session: the strip is built anew from the stored values.
    void reopen() {
        controller->finalizeView(line);
        controller->ShowView(line);
    }

    InputPanel* strip() const { return dynamic_cast<InputPanel*>(window->panel(0)); }
    template <class Strip> Strip* stripAs() const { return dynamic_cast<Strip*>(window->panel(0)); }
    QList<QLineEdit*> unitBoxes(QList<int16_t>* unitIds = nullptr) const {
        QList<QLineEdit*> boxes;
        QList<int16_t> ids;
        strip()->getCollUnitTfVal(boxes, ids);
        if (unitIds != nullptr) *unitIds = ids;
        return boxes;
    }
    QStringList unitTexts() const {
        QStringList texts;
        for (const QLineEdit* box : unitBoxes())
            texts << box->text();
        return texts;
    }
    /// The unit fields' numbers (a field restored from a whole stored number ends in the
    /// separator until it is formatted).
    QList<double> unitNumbers() const {
        QList<double> numbers;
        for (const QString& text : unitTexts())
            numbers << number(text);
        return numbers;
    }
    double number(const QString& text) const {
        return frimo::parseLocaleNumber(text, controller->Envirement().separators()).value_or(-1e9);
    }

    /// The unit system chosen as the user does: the window's menu entry, the option, OK.
    void chooseUnits(const char* unitsEntry, int16_t system) {
        QAction* entry = window->menuAction(QLatin1String(unitsEntry));
        ASSERT_NE(entry, nullptr) << unitsEntry;
        entry->trigger();
        OptionWindow* options = controller->ViewDlgZu();
        ASSERT_NE(options, nullptr);
        auto* chooser = options->widget()->findChild<uctr_Units*>();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        chooser->findChild<QAbstractButton*>(system == 2 ? "opt_UsUnit" : "opt_SiUnit")->click();
        chooser->findChild<QAbstractButton*>("btn_OK")->click();
        ASSERT_EQ(controller->Envirement().getUnitSystemID(), system);
    }

    // Searches on the demo catalogue ----------------------------------------------------------------

    void brineDuty() {
        auto* s = stripAs<MachineParamLKS>();
        chooseShownSeries(*window, {"QX"}, {"QZ"}, {"A", "B", "K", "L"});
        s->combo_sole()->setCurrentIndex(s->combo_sole()->findText("Ethylenglykol/Wasser"));
        s->tf_konz()->setText("34");
        s->tf_lufteintritt()->setText("2");
        s->tf_Feuchte()->setText("85");
        s->tf_Soleeintritt()->setText("-8");
        s->tf_Soleaustritt()->setText("-4");
        s->tf_QoKaelteleistung()->setText("4");
    }
    void pumpDuty() {
        auto* s = stripAs<MachineParamPlk>();
        chooseShownSeries(*window, {"QXI", "WJ"}, {}, {"B", "K", "L"});
        s->combo_kaeltemittel()->setCurrentIndex(s->combo_kaeltemittel()->findText("R717"));
        s->tf_lufteintritt()->setText("-25");
        s->tf_Feuchte()->setText("85");
        s->tf_verdampf()->setText("-32");
        s->tf_umwaeltz()->setText("4");
        s->tf_QoKaelteleistung()->setText("20");
    }
    void dryCoolerDuty() {
        auto* s = stripAs<MachineParamSrk>();
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdSrk")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = picker->codeAt(int16_t(2 * k)).compare("GQV", Qt::CaseInsensitive) == 0;
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        s->combo_sole()->setCurrentIndex(s->combo_sole()->findText("Ethylenglykol/Wasser"));
        s->tf_konz()->setText("34");
        s->tf_lufteintritt()->setText("30");
        s->tf_Soleeintritt()->setText("45");
        s->tf_Soleaustritt()->setText("40");
        s->tf_QoKaelteleistung()->setText("80");
    }
    void condenserDuty() {
        auto* s = stripAs<MachineParamAlv>();
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdAlv")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const QString code = picker->codeAt(int16_t(2 * k));
            const bool on = code.compare("CQV", Qt::CaseInsensitive) == 0 ||
                            code.compare("CQH", Qt::CaseInsensitive) == 0;
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        QComboBox* combo = s->combo_kaeltemittel(0);
        combo->setCurrentIndex(combo->findText("R404A"));
        s->tf_Lufteintritt(0)->setText("25");
        s->tf_Verdampf(0)->setText("40");
        s->HeissgasAutomatik(0, false);
        s->tf_QoKaelteleistung(0)->setText("60");
    }
    /// The demo duty of the open window's line (brine, pump circulation, dry cooler, condenser).
    void demoDuty() {
        if (line == D::I_LKS) brineDuty();
        if (line == D::I_LKP) pumpDuty();
        if (line == D::I_RKL) dryCoolerDuty();
        if (line == D::I_VFL) condenserDuty();
    }
    /// The line's demo duty searched; the grid shows at least `rows` rows.
    void search(int rows) {
        demoDuty();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        ASSERT_GE(window->DataGrid1()->model()->rowCount(), rows);
    }
    void selectGridRow(int gridRow) {
        QTableView* grid = window->DataGrid1();
        grid->setCurrentIndex(grid->model()->index(gridRow, 0));
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    SelectionFrame* window = nullptr;
    int16_t line = 0;
};

/// Captions of the grid's visible columns that are cut; only the sorted column carries the
/// sort mark.
QStringList cutGridCaptions(QTableView* grid) {
    QStringList cut;
    QHeaderView* header = grid->horizontalHeader();
    const int sorted = header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
    const auto check = [&](int column) {
        if (!grid->isColumnHidden(column) && header->sectionSizeHint(column) > header->sectionSize(column))
            cut << grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
    };
    header->setSortIndicatorShown(false);
    for (int column = 0; column < header->count(); ++column)
        if (column != sorted) check(column);
    header->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0) check(sorted);
    return cut;
}

/// Captions of the grid's visible columns whose values ("Треугольник") are wider than the column.
QStringList cutGridValues(QTableView* grid) {
    QStringList cut;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column) &&
            static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column) > grid->columnWidth(column))
            cut << grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
    return cut;
}

struct LineCase {
    const char* name;
    int16_t view;
};
const LineCase kLines[] = {
    {"lkr", D::I_LKR}, {"lks", D::I_LKS}, {"plk", D::I_LKP}, {"srk", D::I_RKL}, {"alv", D::I_VFL}};
const std::pair<const char*, int16_t> kLanguages[] = {
    {"fr", D::I_Sp_F}, {"ru", D::I_Sp_R}, {"es", D::I_Sp_S}};

// Every caption, column header, grid value and button of the five windows shows in full in
// French, Russian and Spanish, before and after a search.
TEST_F(LineFit, EveryCaptionFitsInFrenchRussianAndSpanish) {
    for (const auto& [lang, language] : kLanguages)
        for (const LineCase& c : kLines)
            [&] {
                SCOPED_TRACE(std::string(c.name) + "_" + lang);
                ASSERT_NO_FATAL_FAILURE(open(c.view, language));
                EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
                ASSERT_NO_FATAL_FAILURE(search(1));
                EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
                EXPECT_TRUE(cutGridCaptions(window->DataGrid1()).isEmpty())
                    << cutGridCaptions(window->DataGrid1()).join(" | ").toStdString();
                EXPECT_TRUE(cutGridValues(window->DataGrid1()).isEmpty())
                    << cutGridValues(window->DataGrid1()).join(" | ").toStdString();
            }();
}

/// The window's children that the client shows only in part.
QStringList partlyShown(QWidget* client) {
    QStringList cut;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The grid and the message line grow and shrink with the window (and the message line
        // runs under the toolbar's right end by design).
        if (!child->isVisibleTo(client) || child->inherits("QTableView") || child->objectName() == "tf_Msg")
            continue;
        if (!client->rect().contains(child->geometry()))
            cut << QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7)")
                       .arg(child->objectName())
                       .arg(child->x())
                       .arg(child->y())
                       .arg(child->width())
                       .arg(child->height())
                       .arg(client->width())
                       .arg(client->height());
    }
    return cut;
}

// A window shrunk as far as it goes still shows its input strip, pickers and pages whole; the
// grid keeps room for its scroll bars.
TEST_F(LineFit, AWindowCannotBeShrunkOverItsContent) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        window->resize(120, 90);
        QApplication::processEvents();
        QWidget* client = window->centralWidget();
        EXPECT_TRUE(partlyShown(client).isEmpty()) << partlyShown(client).join(" | ").toStdString();
        EXPECT_GE(window->DataGrid1()->height(), 40);
        EXPECT_GE(window->DataGrid1()->width(), 80);
    }
}

// A window enlarged gives the room to its grid; the type page fills what the window gains.
TEST_F(LineFit, TheGridAndTheTypePageFillAnEnlargedWindow) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKR));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("DlgZu_Kuehlertypen"));
    ASSERT_NE(page, nullptr);
    const QSize before = window->size();
    const QSize pageBefore = page->size();
    window->resize(before + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(page->width(), pageBefore.width() + 300);
    EXPECT_EQ(page->height(), pageBefore.height() + 200);
    // The page's own content follows: its right-most child ends near the page's right edge.
    int right = 0, bottom = 0;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(page)) {
            right = std::max(right, child->geometry().right());
            bottom = std::max(bottom, child->geometry().bottom());
        }
    EXPECT_GE(right, page->width() - 40);
    EXPECT_GE(bottom, page->height() - 40);
    ASSERT_NO_FATAL_FAILURE(search(1));
    const QSize grid = window->DataGrid1()->size();
    window->resize(window->size() + QSize(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(window->DataGrid1()->size(), grid + QSize(100, 50));
}

// A place kept on a screen no longer there is dropped: the window opens on the screen; a
// place on the screen comes back.
TEST_F(LineFit, AKeptPlaceOffEveryScreenIsDropped) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QPoint kept;
        bool takenBack;
    } cases[] = {{"far off", QPoint(-5000, -5000), false},
                 {"beyond the right edge", QPoint(area.right() + 4000, area.top() + 10), false},
                 {"on the screen", area.topLeft() + QPoint(30, 20), true}};
    for (const LineCase& c : kLines) {
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        const QString name = window->objectName();
        for (const auto& place : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + place.what);
            close();
            {
                QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
                settings.remove(QStringLiteral("Windows"));
                settings.setValue(QStringLiteral("Windows/%1/pos").arg(name), place.kept);
            }
            ASSERT_NO_FATAL_FAILURE(open(c.view));
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << ',' << frame.y();
            // A window wider or higher than the screen keeps its left or top edge on it.
            if (place.takenBack) {
                EXPECT_EQ(frame.x(), std::min(place.kept.x(), area.right() + 1 - frame.width()) > area.left()
                                         ? std::min(place.kept.x(), area.right() + 1 - frame.width())
                                         : area.left());
                EXPECT_EQ(frame.y(), std::min(place.kept.y(), area.bottom() + 1 - frame.height()) > area.top()
                                         ? std::min(place.kept.y(), area.bottom() + 1 - frame.height())
                                         : area.top());
            }
        }
    }
}

// Each window in French and Russian at its start size after a search, to look at.
TEST_F(LineFit, Screenshots) {
    const QString folder = qEnvironmentVariable("FRIMO_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FRIMO_SHOT_DIR not set";
    for (const auto& [lang, language] : {kLanguages[0], kLanguages[1]})
        for (const LineCase& c : kLines) {
            ASSERT_NO_FATAL_FAILURE(open(c.view, language));
            ASSERT_NO_FATAL_FAILURE(search(1));
            QApplication::processEvents(); // as the user sees it: the grid laid out after the search
            EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/%1_%2.png").arg(c.name, lang)));
        }
}

} // namespace
