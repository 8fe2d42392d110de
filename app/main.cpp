// Frimo: selection, rating, pricing and documents for refrigeration heat exchangers.

#include "core/BusyGuard.h"
#include "core/Cls_AppObject.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/FileWriteMessage.h"
#include "core/FormStartup.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/QtTranslations.h"
#include "core/WarningHook.h"
#include "core/WindowSizeMemory.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmProject.h"
#include "projects/spareparts/frmErsatz.h"
#include "rating/RatingComponents.h"
#include "reports/alv/AlvReports.h"
#include "reports/alv/Cls_Alv_2Report.h"
#include "reports/lists/ProjectListReports.h"
#include "reports/lkr/LkrReports.h"
#include "reports/lks/LksReports.h"
#include "reports/plk/PlkReports.h"
#include "reports/srk/SrkReports.h"
#include "selection/SelectionBlocks.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/SrkComponents.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include <clocale>
#include <optional>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; numbers the program and its libraries
    // write or read through it (files, SQL, logs) keep the C form ("1.5") whatever the desktop.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Frimo"));
    // Until the run's language is known the program speaks German, Qt's own dialogs too.
    frimo::installQtTranslations(Cls_Definitions::I_Sp_D);
    // Every window takes the start window's icon, also in a caller start that shows no start window.
    QApplication::setWindowIcon(FormStartup::programIcon());
    // Whatever place or size a window opens with, its frame stands on the screen.
    frimo::WindowSizeMemory::guardAllWindows();
    // Keep the hook in the link: the libraries look it up by name at run time.
    volatile auto hook = &FrimoWarningHook;
    (void)hook;
    volatile auto rangeHook = &FrimoRangeWarningHook;
    (void)rangeHook;

    // The parts that the controller reaches through the component registry.
    frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                    [](Cls_Controler& c, int16_t id) { return c.getView(id); });
    frimo::registerOptionPages();
    frimo::registerSelectionBlocks();
    frimo::registerLkrComponents();
    frimo::registerLksComponents();
    frimo::registerPlkComponents();
    frimo::registerSrkComponents();
    frimo::registerAlvComponents();
    FormAlv::registerComponents();
    FormLKR::registerComponents();
    FormLKS::registerComponents();
    FormPlk::registerComponents();
    FormSrk::registerComponents();
    ProjectListReports::registerReports();
    frimo::registerLkrReports();
    frimo::registerLksReports();
    frimo::registerPlkReports();
    frimo::registerSrkReports();
    frimo::registerAlvReports();
    frimo::registerAlvCircuitsReport();
    FrmProject::registerWindow();
    frmErsatz::registerWindow();

    std::optional<BusyGuard> busy(std::in_place);
    g_AppObject = std::make_unique<Cls_AppObject>();
    Cls_Controler& controller = g_AppObject->getCtrlr();
    frimo::components().startWindow = [](Cls_Controler& c) -> QWidget* { return new FormStartup(c); };
    frimo::components().projectControler = [] { return std::make_unique<Cls_ProjectControler>(); };
    frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
    frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
    // Window sizes that cannot be kept: the user hears of it once the window's event is over.
    frimo::WindowSizeMemory::setWriteFailureReporter([](const frimo::FileWriteResult& written) {
        QTimer::singleShot(0, qApp, [written] {
            if (!g_AppObject) return;
            const Cls_Controler& c = g_AppObject->getCtrlr();
            c.ShowMsgbox(c.LoadString(3740).arg(QDir::toNativeSeparators(written.path),
                                                frimo::fileWriteFailureText(c, written)),
                         frimo::kStyleExclamation);
        });
    });
    // The command line after the program's name, taken whole: the path of a caller's parameter file.
    const QStringList arguments = QApplication::arguments().mid(1);
    controller.IsTaviAufrufer = !arguments.isEmpty();
    const bool started = controller.IsTaviAufrufer ? g_AppObject->ReadStartParameterDatei(arguments.join(' '))
                                                   : g_AppObject->initAppControler();
    if (!started) {
        // A cancelled login ends the run as planned; anything else is a failed start.
        const int code = g_AppObject->isEnded() ? 0 : 1;
        busy.reset();
        g_AppObject.reset();
        return code;
    }
    busy.reset();
    // The windows go before the application object that they need.
    struct EndOfRun {
        ~EndOfRun() { g_AppObject.reset(); }
    } endOfRun;
    if (g_AppObject->isEnded()) return 0;

    bool windowOpen = false;
    for (const QWidget* window : QApplication::topLevelWidgets())
        windowOpen = windowOpen || window->isVisible();
    if (!windowOpen) {
        // No window of the program is there to work in yet: say so, then end as the start
        // window's exit does, writing the settings back.
        controller.ShowMsgbox(QStringLiteral("Frimo is being built: its windows are not there yet.\n"
                                             "Program folder: %1")
                                  .arg(frimo::programFolder()),
                              64);
        controller.finalize();
        return 0;
    }
    return QApplication::exec();
}
