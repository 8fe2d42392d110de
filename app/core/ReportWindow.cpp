#include "core/ReportWindow.h"

ReportWindow::DefaultInstance& ReportWindow::defaultInstance() {
    static DefaultInstance instance;
    return instance;
}
