#include "selection/lkr/LkrSearch.h"

#include "core/Cls_Controler.h"
#include "selection/lkr/FormLKR.h"

namespace lkr {

bool refrigerantList(QVector<int16_t>& codes, QStringList& names) {
    (void)codes;
    (void)names;
    return false;
}

MachineParameters::StartValues startValues(const Cls_Controler* controler) {
    (void)controler;
    return {};
}

void search(FormLKR& window) {
    (void)window;
}

} // namespace lkr
