// The controller's selection-window management and the members that drive the open window of
// a device type, with fake windows, panels and column models.

#include "ControlerFakes.h"

#include "core/Cls_Meldungen.h"
#include "core/Twips.h"
#include "core/WindowSizeMemory.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>

namespace {

using D = Cls_Definitions;

class ControlerView : public ControlerFixture {};

/// The designed place, its frame's edge moved onto the screen (the design puts it 4 pixels off).
QRect expectedPlace(const QWidget* window) {
    QRect place = frimo::twipsRect(-60, -60, 12150, 8685, window);
    const QRect area = window->screen()->availableGeometry();
    place.moveTopLeft(QPoint(std::max(place.left(), area.left()), std::max(place.top(), area.top())));
    return place;
}

// Whatever place and size a window's memory holds (a screen since removed, a larger screen, a
// place above the screen), the window opens with its whole frame on the screen.
TEST_F(ControlerView, EveryLineOpensWithItsFrameOnTheScreenWhateverWasKept) {
    const struct {
        const char* name;
        QPoint pos;
        QSize size;
    } kept[] = {{"above and left of the screen", {-400, -300}, {500, 400}},
                {"larger than the screen", {0, 0}, {5000, 4000}},
                {"title bar just above the screen", {50, -20}, {500, 400}},
                {"bottom border below the screen", {10, 350}, {500, 400}},
                {"off the right edge", {600, 40}, {500, 400}}};
    for (int16_t line = 0; line < frimo::kLineCount; ++line) {
        for (const auto& k : kept) {
            SCOPED_TRACE(std::string(k.name) + ", line " + std::to_string(line));
            FakeWindow& window = open(line);
            controller->finalizeView(line);
            {
                QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
                settings.setValue("Windows/" + window.objectName() + "/pos", k.pos);
                settings.setValue("Windows/" + window.objectName() + "/size", k.size);
                settings.setValue("Windows/" + window.objectName() + "/maximized", false);
            }
            controller->ShowView(line);
            // The designed window is a few pixels wider than the test screen: its title bar
            // stays on it, and its frame as far as it fits.
            const QRect area = window.screen()->availableGeometry();
            const QRect frame = window.frameGeometry();
            EXPECT_TRUE(area.contains(frame.topLeft()));
            EXPECT_TRUE(frame.width() > area.width() || frame.right() <= area.right());
            EXPECT_TRUE(frame.height() > area.height() || frame.bottom() <= area.bottom())
                << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
                << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        }
    }
}

TEST(WindowFrameOnScreen, TheFrameIsMovedAndMadeSmallerUntilItLiesOnTheScreen) {
    const QRect area(0, 30, 1000, 700); // a panel above
    const struct {
        const char* name;
        QRect frame;
        QSize minimum;
        QRect placed;
    } cases[] = {
        {"inside stays", {100, 100, 400, 300}, {}, {100, 100, 400, 300}},
        {"title bar under the panel", {100, 10, 400, 300}, {}, {100, 30, 400, 300}},
        {"above the screen", {-50, -200, 400, 300}, {}, {0, 30, 400, 300}},
        {"bottom border below", {100, 600, 400, 300}, {}, {100, 430, 400, 300}},
        {"right edge beyond", {800, 100, 400, 300}, {}, {600, 100, 400, 300}},
        {"larger than the screen", {-10, -10, 1400, 900}, {}, {0, 30, 1000, 700}},
        {"minimum larger: the title bar wins", {200, 200, 1400, 900}, {1200, 800}, {0, 30, 1200, 800}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frimo::WindowSizeMemory::frameOnScreen(c.frame, area, c.minimum), c.placed) << c.name;
}

// The twips of a window are its outer measures, the frame included, as the system's window
// sizes were; those of a part inside a window are its own rectangle.
TEST(WindowFrameOnScreen, TwipsPlaceAWindowByItsFrameAndAPartByItsRectangle) {
    QWidget window;
    window.setGeometry(200, 200, 300, 200);
    window.show();
    QWidget part(&window);
    const double dpiX = window.screen()->logicalDotsPerInchX();
    const double dpiY = window.screen()->logicalDotsPerInchY();
    // 1440 twips are an inch.
    const QRect inches(qRound(dpiX), qRound(dpiY / 2), qRound(2 * dpiX), qRound(dpiY));
    frimo::setGeometryTwips(&window, 1440, 720, 2880, 1440);
    EXPECT_EQ(window.frameGeometry(), inches);
    frimo::setGeometryTwips(&part, 1440, 720, 2880, 1440);
    EXPECT_EQ(part.geometry(), inches);
    const int height = window.height();
    frimo::moveTwipsKeepHeight(&window, 720, 1440, 4320);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(qRound(dpiX / 2), qRound(dpiY)));
    EXPECT_EQ(window.frameGeometry().width(), qRound(3 * dpiX));
    EXPECT_EQ(window.height(), height);
}

// Without a widget, or for one on no screen yet, the primary screen's DPI converts; nothing is
// placed for no widget.
TEST(WindowFrameOnScreen, TwipsWithoutAWidgetUseThePrimaryScreen) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const double dpiX = primary->logicalDotsPerInchX();
    const double dpiY = primary->logicalDotsPerInchY();
    EXPECT_EQ(frimo::twipsToPixelsX(2880), qRound(2 * dpiX));
    EXPECT_EQ(frimo::twipsToPixelsY(720), qRound(dpiY / 2));
    EXPECT_EQ(frimo::pixelsToTwipsX(qRound(2 * dpiX)), 2880);
    EXPECT_EQ(frimo::pixelsToTwipsY(qRound(dpiY)), 1440);
    EXPECT_EQ(frimo::twipsRect(1440, 720, 2880, 1440),
              QRect(qRound(dpiX), qRound(dpiY / 2), qRound(2 * dpiX), qRound(dpiY)));
    QWidget hidden;
    EXPECT_EQ(frimo::twipsToPixelsX(1440, &hidden), qRound(dpiX));
    frimo::setGeometryTwips(nullptr, 0, 0, 1440, 1440);
    frimo::moveTwipsKeepHeight(nullptr, 0, 0, 1440);
}

// Any window of the program, not only the lines' windows: placed off the screen or larger than
// it, it shows on the screen.
TEST(WindowFrameOnScreen, EveryWindowShowsOnTheScreen) {
    frimo::WindowSizeMemory::guardAllWindows();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        QRect geometry;
    } cases[] = {
        {"above the screen", {40, -120, 300, 200}},
        {"below the screen", {40, area.bottom() - 50, 300, 200}},
        {"larger than the screen: the title bar on it", {-30, -30, area.width() + 400, area.height() + 300}}};
    for (const auto& c : cases) {
        QWidget window;
        window.setObjectName("AnyWindow");
        window.setGeometry(c.geometry);
        window.show();
        const QRect frame = window.frameGeometry();
        EXPECT_EQ(frame.topLeft(),
                  frimo::WindowSizeMemory::frameOnScreen(frame, area, frame.size()).topLeft())
            << c.name;
        EXPECT_TRUE(area.contains(frame.topLeft())) << c.name;
        // Moved by the user afterwards, it stays where he puts it.
        window.move(area.left() + 5, area.top() + 7);
        EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(5, 7)) << c.name;
    }
}

TEST_F(ControlerView, ShowViewResetsTheLimitsAndPlacesTheWindow) {
    Cls_UserDataFilter& filter = controller->UserData();
    filter.setLeistungUnten(10);
    filter.setLeistungOben(40);
    filter.setSchallOben(7);
    filter.setSchallentf(2);
    FakeWindow& brine = open(D::I_LKS);
    EXPECT_DOUBLE_EQ(filter.LeistungUnten(), 25);
    EXPECT_DOUBLE_EQ(filter.LeistungOben(), 25);
    EXPECT_DOUBLE_EQ(filter.SchallOben(), 3);
    EXPECT_DOUBLE_EQ(filter.Schallentf(), 10);
    EXPECT_TRUE(brine.isVisible());
    EXPECT_EQ(brine.frameGeometry(), expectedPlace(&brine));
    EXPECT_EQ(brine.controllerAtLoad, controller.get());
    EXPECT_TRUE(log->contains("machineparamlks.CheckUserValueNumeric"));
    EXPECT_EQ(log->last(), "initDlgZuUnitOcx");
    ASSERT_NE(controller->ViewDlgZu(), nullptr);
    EXPECT_EQ(controller->ViewDlgZu()->ViewActiveId, D::I_LKS);

    // The second time: the same window, nothing created, limits and place reset again.
    filter.setLeistungOben(40);
    filter.setSchallentf(2);
    brine.showMinimized();
    brine.move(300, 200);
    log->clear();
    controller->ShowView(D::I_LKS);
    EXPECT_EQ(controller->getView(D::I_LKS), &brine);
    EXPECT_FALSE(log->contains("load 0"));
    EXPECT_DOUBLE_EQ(filter.LeistungOben(), 25);
    EXPECT_DOUBLE_EQ(filter.Schallentf(), 10);
    EXPECT_FALSE(brine.isMinimized());
    EXPECT_EQ(brine.frameGeometry(), expectedPlace(&brine));
}

TEST_F(ControlerView, TwoWindowsStayOpenAndMessagesGoToTheLastOne) {
    FakeWindow& dx = open(D::I_LKR);
    FakeWindow& brine = open(D::I_LKS);
    EXPECT_TRUE(dx.isVisible());
    EXPECT_TRUE(brine.isVisible());
    EXPECT_EQ(controller->ViewDlgZu()->ViewActiveId, D::I_LKS);
    controller->Meldungen().Melden("Suche läuft");
    EXPECT_EQ(brine.findChild<QLineEdit*>("tf_Msg")->text(), "Suche läuft");
    EXPECT_TRUE(dx.findChild<QLineEdit*>("tf_Msg")->text().isEmpty());
}

TEST_F(ControlerView, CondenserKeepsItsHeightAndAltitudesStartAtZero) {
    controller->UserData().levelALV = 500;
    controller->UserData().levelSRK = 400;
    FakeWindow& condenser = open(D::I_VFL);
    EXPECT_EQ(controller->UserData().levelALV, 0);
    const QRect place = expectedPlace(&condenser);
    EXPECT_EQ(condenser.frameGeometry().topLeft(), place.topLeft());
    EXPECT_EQ(condenser.frameGeometry().width(), place.width());
    const int height = condenser.height();
    condenser.resize(condenser.width(), height + 50);
    controller->ShowView(D::I_VFL);
    EXPECT_EQ(condenser.height(), height + 50);

    open(D::I_RKL);
    EXPECT_EQ(controller->UserData().levelSRK, 0);
    ASSERT_NE(variantsLv, nullptr);
    EXPECT_TRUE(variantsLv->b_MeShow);
}

TEST_F(ControlerView, EveryLineOpensAgainAtTheSizeTheUserLeftIt) {
    for (int16_t line = 0; line < frimo::kLineCount; ++line) {
        FakeWindow& window = open(line);
        const QString name = window.objectName();
        // The program's own placing is not kept.
        controller->finalizeView(line);
        EXPECT_FALSE(frimo::WindowSizeMemory::stored(name).size.isValid()) << line;
        controller->ShowView(line);
        const QSize left(600 + 10 * line, 450);
        window.resize(left);
        controller->finalizeView(line);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(frimo::WindowSizeMemory::stored(name).size, left) << line;
        controller->ShowView(line);
        EXPECT_EQ(window.size(), left) << line;
        EXPECT_EQ(window.frameGeometry().topLeft(), expectedPlace(&window).topLeft()) << line;
    }
}

TEST_F(ControlerView, DryCoolerCreatesNoAirCoolerVariantsDialog) {
    open(D::I_RKL);
    EXPECT_EQ(controller->View_Varianten(), nullptr);
    // Without the dialog there are no variants to fetch: the caller is told so.
    EXPECT_FALSE(controller->GetDataVarZub(D::I_RKL, "1", "1", "", "RK 20", D::I_RKL, 1, ""));
    ASSERT_NE(controller->View_VariantenLv(), nullptr);
    EXPECT_TRUE(controller->View_VariantenLv()->b_MeShow);
    open(D::I_LKR);
    ASSERT_NE(controller->View_Varianten(), nullptr);
    EXPECT_TRUE(controller->View_Varianten()->b_MeShow);
}

TEST_F(ControlerView, FinalizeViewUnloadsAndReopeningLoadsAgain) {
    FakeWindow& dx = open(D::I_LKR);
    FakeWindow& brine = open(D::I_LKS);
    log->clear();
    controller->finalizeView(D::I_LKR);
    controller->finalizeView(D::I_LKS);
    EXPECT_EQ(*log, QStringList({"model 2 finalize", "unload 2", "unload 0", "model 0 finalize"}));
    EXPECT_FALSE(dx.isLoaded());
    EXPECT_EQ(controller->getView(D::I_LKR), &dx);

    log->clear();
    controller->ShowView(D::I_LKR);
    EXPECT_TRUE(log->contains("load 2"));
    EXPECT_TRUE(dx.isLoaded());
    // The status router stays with the window created last.
    EXPECT_EQ(controller->Meldungen().view_Aufrufende.data(), &brine);
}

TEST_F(ControlerView, IdsOutsideTheFiveLinesReachNothing) {
    open(D::I_LKR);
    for (int16_t id : {int16_t(5), D::I_ERSATZTEIL, int16_t(-1)}) {
        log->clear();
        EXPECT_EQ(controller->getView(id), nullptr);
        EXPECT_EQ(controller->getViewAdapt(id), nullptr);
        controller->finalizeView(id);
        int16_t bezId = 7;
        EXPECT_FALSE(controller->GetBez(id, 1).isValid());
        EXPECT_FALSE(controller->GetExpressionFromControl(id, 0, 0, bezId).isValid());
        EXPECT_EQ(controller->GetBezId(id, "Umluft"), 0);
        EXPECT_EQ(controller->RstControlItems(id), nullptr);
        EXPECT_FALSE(controller->b_SetCompanyRules(0, id));
        controller->LetInitialValues(id, true);
        controller->StartSearch(id);
        controller->CallDatenblatt(id, 0, UnitChoice{});
        EXPECT_TRUE(log->isEmpty()) << log->join("; ").toStdString();
    }
}

TEST_F(ControlerView, DispatchToTheWindowsControls) {
    FakeWindow& dx = open(D::I_LKR);
    open(D::I_LKP);
    open(D::I_VFL);
    log->clear();
    controller->LetInitialValues(D::I_LKR, true);
    controller->LetInitialValues(D::I_LKR);
    controller->LetInitialValues(D::I_LKP, true);
    controller->LetControlsStandard(D::I_LKP, "MachineEquip");
    controller->ClickControlItem(D::I_LKR, "machineequip", "el. Abtauung", D::I_CtrAbtau, 0, D::I_SAuswahl);
    controller->SetPicVisible(D::I_LKR, "MachVerdPerlaneN", "QX");
    EXPECT_EQ(*log, QStringList({
                        "machineparameters.LetInitialValuesQKata",
                        "machineparameters.LetInitialValues",
                        "machineparamplk.LetInitialValues",
                        "MachineEquip.LetControlsStandard",
                        "MachVerdPerlaneN.SettingsPlk",
                        "MachVerdZyr.SettingsPlk",
                        "MachineEquip.ClickControlItem el. Abtauung CboxAbtauung",
                        "MachVerdPerlaneN.SetAllActiveButtonsVisibleFalse",
                        "MachVerdPerlaneN.SetPicVisible QX",
                    }));

    log->clear();
    EXPECT_TRUE(controller->b_SetCompanyRules(0, D::I_LKR));
    dx.picker->qxActive = false;
    EXPECT_FALSE(controller->b_SetCompanyRules(0, D::I_LKR));
    EXPECT_EQ(log->size(), 2);
    EXPECT_FALSE(controller->b_SetCompanyRules(1, D::I_LKR));
    EXPECT_FALSE(controller->b_SetCompanyRules(0, D::I_VFL));
    EXPECT_EQ(log->size(), 2); // neither asked the picker

    dx.i_AuswahlId = D::I_PAuswahl;
    int16_t bezId = 0;
    EXPECT_EQ(controller->GetExpressionFromControl(D::I_LKR, 3, 1, bezId).toString(), "expr 1 3 1");
    EXPECT_EQ(bezId, 590);
    EXPECT_EQ(controller->GetBez(D::I_LKR, 12).toString(), "Bez 12");

    log->clear();
    controller->StartSearch(D::I_LKP);
    controller->neueWerte(D::I_VFL);
    controller->setNewUnitText(2, D::I_LKR);
    controller->setNewUnitValues(2, D::I_LKR);
    controller->Xcalc(4, D::I_LKP);
    controller->Xcalc(4, D::I_LKR);
    controller->Xcalc(4, D::I_VFL);
    controller->ShowVarZub(D::I_LKR);
    EXPECT_EQ(*log, QStringList({"Suchen", "Neue Werte", "setNewUnitText 2", "setNewUnitValues 2", "Xcalc 4",
                                 "CallFromReport 1", "umnuZubehoer_Click"}));
}

TEST_F(ControlerView, CallDatenblattMovesTheGridBackToTheDocumentsRow) {
    FakeWindow& dx = open(D::I_LKR);
    auto set = std::make_shared<FakeSet>();
    for (int i = 1; i <= 6; ++i)
        set->add(QStringLiteral("QX %1").arg(i), i, 100 * i);
    dx.setData(set);
    auto* model = new QStandardItemModel(6, 2, dx.grid);
    dx.grid->setModel(model);
    dx.grid->setCurrentIndex(model->index(4, 1));

    controller->CallDatenblatt(D::I_LKR, D::I_ANGEBOTSBLATT, UnitChoice{});
    EXPECT_EQ(controller->GetViewActivId(), D::I_LKR);
    EXPECT_EQ(controller->GetReportTypId(), D::I_ANGEBOTSBLATT);
    EXPECT_EQ(dx.DgridRowAct(), 5);
    EXPECT_EQ(dx.grid->currentIndex().row(), 4);
    EXPECT_EQ(set->Items().value("typ").toString(), "QX 5");

    // A project sheet or the spare parts: nothing at all, not even the report context.
    log->clear();
    controller->CallDatenblatt(D::I_LKR, D::I_PROJECTBLATT, UnitChoice{});
    controller->CallDatenblatt(D::I_ERSATZTEIL, D::I_GERAETEBLATT, UnitChoice{});
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(controller->GetReportTypId(), D::I_ANGEBOTSBLATT);
}

TEST_F(ControlerView, SeriesAndFinIndexes) {
    const std::pair<const char*, int16_t> series[] = {
        {"QX", 0}, {"QXI", 1}, {"WJ", 2},    {"JX", 3},    {"JQ", 4},  {"JW", 5}, {"QJ", 6},  {"UXU", 7},
        {"QZ", 8}, {"JZ", 9},  {"JYka", 10}, {"JYnu", 11}, {"VQ", 12}, {"qx", 0}, {"CQH", 0}, {"", 0},
    };
    for (const auto& [code, index] : series)
        EXPECT_EQ(Cls_Controler::getTypId(code), index) << code;
    const std::pair<const char*, int16_t> fins[] = {{"A", 0}, {"B", 1}, {"K", 2},
                                                    {"L", 3}, {"l", 0}, {"X", 0}};
    for (const auto& [letter, index] : fins)
        EXPECT_EQ(Cls_Controler::GetLamId(letter), index) << letter;

    QStringList codes{"keep"};
    controller->getTypIdView(codes, D::I_ERSATZTEIL);
    EXPECT_EQ(codes, QStringList{"keep"});
    controller->getViewAdapt(D::I_LKR)->setTypId({"QX", "JX"});
    controller->getTypIdView(codes, D::I_LKR);
    EXPECT_EQ(codes, QStringList({"QX", "JX"}));
}

TEST_F(ControlerView, LimitPriceAndPositionSetters) {
    Cls_UserDataFilter& filter = controller->UserData();
    const std::pair<int16_t, int16_t Cls_UserDataFilter::*> altitudes[] = {
        {D::I_VFL, &Cls_UserDataFilter::levelALV}, {D::I_RKL, &Cls_UserDataFilter::levelSRK},
        {D::I_LKR, &Cls_UserDataFilter::levelLKR}, {D::I_LKS, &Cls_UserDataFilter::levelSLK},
        {D::I_LKP, &Cls_UserDataFilter::levelPLK},
    };
    for (const auto& [type, member] : altitudes) {
        controller->SetGeodLevel(type, 850);
        EXPECT_EQ(filter.*member, 850) << type;
    }
    controller->SetGeodLevel(D::I_ERSATZTEIL, 10);
    for (const auto& [type, member] : altitudes)
        EXPECT_EQ(filter.*member, 850) << type;

    controller->SetMinVT(-40);
    controller->SetMaxVTVQ(-5);
    EXPECT_DOUBLE_EQ(filter.minVT(), -40);
    EXPECT_DOUBLE_EQ(filter.maxVtVq(), -5);

    EXPECT_DOUBLE_EQ(controller->getBruttoFactor(), 1.0);
    controller->s_SepDec = ",";
    controller->s_SepThou = ".";
    controller->SetPreisEinstItems("CHF", "1,25");
    EXPECT_DOUBLE_EQ(controller->getWaehrungsFaktor(), 1.25);
    controller->SetRabattFaktor("0,75");
    EXPECT_DOUBLE_EQ(controller->getBruttoFactor(), 0.75);
    controller->SetSteuerItems("MwSt", "19");
    EXPECT_EQ(controller->GetEnvt().Waehrung(), "CHF");
    EXPECT_EQ(controller->GetEnvt().SteuerFaktor(), "19");

    // Without variants dialogs nothing happens; with both, both get the same position.
    controller->setBenutzerPosition(nullptr);
    open(D::I_LKR);
    open(D::I_VFL);
    // The position is only passed on: any object stands for it.
    const auto owner = std::make_shared<int>(1);
    const std::shared_ptr<Cls_ProjectPos> position(owner, reinterpret_cast<Cls_ProjectPos*>(owner.get()));
    controller->setBenutzerPosition(position);
    EXPECT_EQ(variants->position, position);
    EXPECT_EQ(variantsLv->position, position);
}

TEST_F(ControlerView, AddRecCollectsRowsWithTheSourcesFields) {
    FakeSet source;
    source.add("QX 41 mit einer sehr langen Bezeichnung über 32 Zeichen", 4.1, std::nullopt);
    source.add("QX 31", 3.1, 1800);
    RecordSet target;
    RecordSet& items = source.Items();
    items.moveFirst();
    Cls_Controler::addRec(items, target);
    items.moveNext();
    Cls_Controler::addRec(items, target);
    ASSERT_EQ(target.fieldCount(), 4);
    EXPECT_EQ(target.field(3).name, "preis");
    EXPECT_EQ(target.field(3).type, RecordSet::FieldType::Double);
    target.moveFirst();
    EXPECT_EQ(target.value("typ").toString(), "QX 41 mit einer sehr langen Bezeichnung über 32 Zeichen");
    EXPECT_TRUE(target.isNull("preis"));
    target.moveNext();
    EXPECT_EQ(target.value("typ").toString(), "QX 31");
    EXPECT_EQ(items.value("typ").toString(), "QX 31"); // the source's cursor stays
}

TEST_F(ControlerView, UnloadReportViewsClosesOnlyReportWindows) {
    QWidget report1, report2, project;
    report1.setObjectName("FrmDatenblatt");
    report2.setObjectName("FrmDatenblatt");
    project.setObjectName("FrmProject");
    for (QWidget* w : {&report1, &report2, &project})
        w->show();
    controller->unloadReportViews();
    EXPECT_FALSE(report1.isVisible());
    EXPECT_FALSE(report2.isVisible());
    EXPECT_TRUE(project.isVisible());
}

TEST_F(ControlerView, ProjectCallsGoToTheProjectControlerAndAResetReplacesIt) {
    int created = 0;
    frimo::components().projectControler = [&] {
        ++created;
        return std::make_unique<FakeProjectControl>(log);
    };
    controller->ShowProjectControler(1); // none yet: nothing
    controller->ResetProjectControler();
    ProjectControl* first = controller->getProjectControler();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->AppControler, controller.get());
    const auto owner = std::make_shared<int>(2);
    const std::shared_ptr<Cls_ProjectPos> position(owner, reinterpret_cast<Cls_ProjectPos*>(owner.get()));
    controller->setPosition(position);
    EXPECT_EQ(controller->getPosition(), position);
    log->clear();
    controller->ShowProjectControler(0);
    controller->justShowProject();
    controller->StartProjektPreisUmstellung(1.5);
    controller->closeProjectManagement();
    controller->ResetProjectControler();
    EXPECT_EQ(*log, QStringList({"ShowProjectView 0", "justShowProject", "StartPreisUmstellung 1.5",
                                 "closeProjectManagement", "project finalize"}));
    EXPECT_EQ(created, 2);
    EXPECT_EQ(controller->getPosition(), nullptr); // the new one holds no position
}

TEST_F(ControlerView, StrangzahlGoesToTheOptionWindow) {
    controller->SetStrangzahl(4, {2, 3, 4, 6}); // no option window yet: nothing
    open(D::I_LKS);
    log->clear();
    controller->SetStrangzahl(4, {2, 3, 4, 6});
    EXPECT_EQ(*log, QStringList{"DlgZu.SetStrangzahl 4 of 4"});
}

} // namespace
