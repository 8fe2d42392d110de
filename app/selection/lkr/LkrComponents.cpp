/*
 * Enters two factories under I_LKR in the component registry: one runs each request through a
 * Cls_DAO_Standard of its own, the other makes a fresh Cls_ViewAdapter per call.
 */
#include "selection/lkr/LkrComponents.h"

#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "selection/lkr/Cls_DAO_Standard.h"
#include "selection/lkr/Cls_ViewAdapter.h"

namespace frimo {

void registerLkrComponents() {
    Components& c = components();
    c.productQuery[Cls_Definitions::I_LKR] =
        [](const SearchRequest& request) -> std::shared_ptr<Cls_ResultSet> {
        Cls_DAO_Standard dao;
        return dao.getStandadData(request);
    };
    c.columnModel[Cls_Definitions::I_LKR] = [] { return std::make_unique<Cls_ViewAdapter>(); };
}

} // namespace frimo
