// Frimo: selection, rating, pricing and documents for refrigeration heat exchangers.

#include "core/Cls_Controler.h"
#include "core/WarningHook.h"
#include "core/model/ProgramPaths.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Frimo"));
    // Keep the hook in the link: the libraries look it up by name at run time.
    volatile auto hook = &FrimoWarningHook;
    (void)hook;

    Cls_Controler controller;
    controller.initSeparators();
    controller.i_spracheflag = 1;

    controller.ShowMsgbox(QStringLiteral("Frimo is being built: its windows are not there yet.\n"
                                         "Program folder: %1")
                              .arg(frimo::programFolder()),
                          64);
    return 0;
}
