#pragma once
// What the window fixtures of the lines share: a controller started on the demo catalogue of
// the build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries and the option pages; the line's window and its input strip as the program
// shows them; the limit questions answered; the grid's rows and the messages read back.

#include "ControllerStart.h"
#include "MessageBoxRecorder.h"

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/velgodx/VelgoDX.h"

#include <QSettings>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

template <class Window, class Strip> class LineWindowFixture : public ::testing::Test {
protected:
    using D = Cls_Definitions;

    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    /// The program's set-up before a line registers its blocks: folders, rating libraries
    /// from the program folder (not beside the test), option pages.
    static void setUpProgram() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        const void* anchor = reinterpret_cast<const void*>(&DXQRK);
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        frimo::components().brineDataCalculator = [anchor] {
            return std::make_unique<Cls_CalcBrineData>(anchor);
        };
        Strip::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
    }

    /// Every test starts with the windows at their designed places.
    static void forgetWindowSizes() {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }

    /// Starts a controller in `language` with the separators given and shows the line's window
    /// `viewId`; a caller's start names the line (the caller's values, no stored ones).
    /// `beforeShow` runs on the started controller first (stored rows, caller values).
    void showWindow(int16_t viewId, int16_t language, bool caller, const QString& sepDec,
                    const QString& sepThou, const std::function<void(Cls_Controler&)>& beforeShow = {}) {
        ASSERT_NO_FATAL_FAILURE(startController(controller, language, sepDec, sepThou));
        controller->IsTaviAufrufer = caller;
        if (caller) controller->Auswahlkriterien.setIsErsterAuftruf(false);
        if (beforeShow) beforeShow(*controller);
        controller->ShowView(viewId);
        window = dynamic_cast<Window*>(controller->getView(viewId));
        ASSERT_NE(window, nullptr);
        strip = dynamic_cast<Strip*>(window->panel(0));
        ASSERT_NE(strip, nullptr);
        window->frage = [this](const QString& question) {
            questions << question;
            return answer;
        };
    }

    void TearDown() override { close(); }

    void close() {
        Strip::setTrialFunction({});
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        strip = nullptr;
    }

    RecordSetModel* gridModel() const { return qobject_cast<RecordSetModel*>(window->DataGrid1()->model()); }
    /// A field of the grid's row shown at position `gridRow`.
    QVariant shownValue(int gridRow, const char* field) const {
        RecordSetModel* model = gridModel();
        const RecordSet& rows = model->recordSet();
        return rows.rowValue(model->rowIndex(gridRow), rows.fieldIndex(QLatin1String(field)));
    }
    int shownRows() const { return gridModel() != nullptr ? gridModel()->rowCount() : 0; }

    QString text(int16_t id) const { return controller->LoadString(id); }
    /// The texts of the message boxes shown, in order.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    Window* window = nullptr;
    Strip* strip = nullptr;
    QStringList questions;
    bool answer = true;
};
