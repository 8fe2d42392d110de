#pragma once
// The five lines' documents and the real variants dialogs: what a test that chooses a unit
// through its dialog and opens its data sheet or offer registers once for its suite.

#include "core/Components.h"
#include "reports/alv/AlvReports.h"
#include "reports/lkr/LkrReports.h"
#include "reports/lks/LksReports.h"
#include "reports/plk/PlkReports.h"
#include "reports/srk/SrkReports.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <memory>

inline void registerFiveLinesDocumentsAndVariantsDialogs() {
    frimo::registerLkrReports();
    frimo::registerLksReports();
    frimo::registerPlkReports();
    frimo::registerSrkReports();
    frimo::registerAlvReports();
    frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
    frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
}
