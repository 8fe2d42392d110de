#include "core/Components.h"

#include "core/RatingEngine.h"
#include "core/ResultSet.h"

#include "core/model/Cls_Definitions.h"

namespace frimo {

Components& components() {
    static Components instance;
    return instance;
}

} // namespace frimo

bool RatingEngine::rate(int16_t deviceType, Cls_ResultSet& set, int16_t calcId) {
    switch (deviceType) {
    case Cls_Definitions::I_LKR:
        GetDataDll(set, calcId);
        return true;
    case Cls_Definitions::I_LKS:
        GetDataDllLks(set, calcId);
        return true;
    case Cls_Definitions::I_LKP:
        GetDataDllplk(set, calcId);
        return true;
    case Cls_Definitions::I_RKL:
        GetDataDllsrk(set, calcId);
        return true;
    case Cls_Definitions::I_VFL:
        GetDataDllAlv(set, calcId);
        return true;
    default:
        return false;
    }
}
