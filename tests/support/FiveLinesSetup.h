#pragma once
// The five lines' windows with the real rating libraries, the option pages and a private
// settings folder: what every test that opens the lines' windows through the controller sets up
// once for its suite.

#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/common/LineStrip.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

inline void registerFiveLinesWithRealLibraries() {
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
    frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                    [](Cls_Controler& c, int16_t id) { return c.getView(id); });
    // The libraries lie in the program folder, not beside the test.
    const void* anchor = reinterpret_cast<const void*>(&DXQRK);
    frimo::components().ratingEngine = [anchor] { return std::make_unique<Cls_Calculator>(nullptr, anchor); };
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
