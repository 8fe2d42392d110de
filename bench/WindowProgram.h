#pragma once
// A line's selection window as the program opens it, for the window benchmarks (and the tests
// that search the benchmarks' catalogues): on a program folder holding the given catalogue, with
// settings and project data in a temporary folder, German texts and comma locale.

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

/// The series and fin classes of `codes` on, the others off; every one on when `codes` is
/// empty: the widest search of the window.
inline void chooseSeries(SelectionWindow& window, const QStringList& codes = {}) {
    for (const char* name :
         {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdLam", "MachVerdSrk", "MachVerdAlv"}) {
        auto* picker = dynamic_cast<SeriesPicker*>(window.buttonPicker(QLatin1String(name)));
        if (picker == nullptr) continue;
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on =
                codes.isEmpty() || codes.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }
}

inline void allSeries(SelectionWindow& window) {
    chooseSeries(window);
}

/// The window of device type `viewId`; `error` is set when it cannot be made.
template <class Window> struct WindowProgram {
    WindowProgram(const char* catalogue, int16_t viewId) {
        const QString source = QStringLiteral(FRIMO_BUILD_DIR) + QString::fromLatin1(catalogue);
        if (!QFileInfo::exists(source)) {
            error = "catalogue missing: build the targets velgo_catalogue_x10 and velgo_catalogue_x100";
            return;
        }
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        const QString program = dir.filePath("bin");
        QDir().mkpath(program);
        QFile::link(source, QDir(program).filePath("Velgo.sqlite"));
        QFile::copy(QStringLiteral(FRIMO_BIN_DIR "/project_schema.sql"),
                    QDir(program).filePath("project_schema.sql"));
        frimo::setProgramFolder(program);
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = Cls_Definitions::I_Sp_D;
        if (!controller->init()) {
            error = "the controller cannot start";
            return;
        }
        controller->s_SepDec = QStringLiteral(",");
        controller->s_SepThou = QStringLiteral(".");
        controller->ShowView(viewId);
        window = dynamic_cast<Window*>(controller->getView(viewId));
        if (window == nullptr) error = "no window";
    }
    ~WindowProgram() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
    }
    int shownRows() const {
        return window->DataGrid1()->model() != nullptr ? window->DataGrid1()->model()->rowCount() : 0;
    }

    QTemporaryDir dir;
    std::unique_ptr<Cls_Controler> controller;
    Window* window = nullptr;
    const char* error = nullptr;
};
