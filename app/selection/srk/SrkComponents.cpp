/*
 * Enters the product search, the column model and the brine list under the I_RKL key as callbacks
 * that create their objects when called.
 */
#include "selection/srk/SrkComponents.h"

#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "selection/srk/Cls_DAO_StandardSrk.h"
#include "selection/srk/Cls_ViewAdapterSrk.h"

namespace frimo {

void registerSrkComponents() {
    Components& c = components();
    c.productQuery[Cls_Definitions::I_RKL] =
        [](const SearchRequest& request) -> std::shared_ptr<Cls_ResultSet> {
        // Each search gets its own object, so it keeps nothing from an earlier request.
        Cls_DAO_StandardSrk dao;
        return dao.getStandadData(request);
    };
    c.columnModel[Cls_Definitions::I_RKL] = [] { return std::make_unique<Cls_ViewAdapterSrk>(); };
    c.mediumList[Cls_Definitions::I_RKL] = [](MediumList& list) {
        return Cls_DAO_StandardSrk().GetSrkKaeltemittel(list);
    };
}

} // namespace frimo
