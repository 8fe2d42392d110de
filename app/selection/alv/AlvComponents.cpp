/*
 * Hooks the condenser line into the shared component registry: product query, column model and
 * refrigerant list are each stored as a lambda under the key I_VFL.
 */
#include "selection/alv/AlvComponents.h"

#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "selection/alv/Cls_DAO_StandardAlv.h"
#include "selection/alv/Cls_ViewAdapterAlv.h"

namespace frimo {

void registerAlvComponents() {
    Components& c = components();
    // The DAO lives only for the duration of one call, so it carries no state from search to
    // search.
    c.productQuery[Cls_Definitions::I_VFL] =
        [](const SearchRequest& request) -> std::shared_ptr<Cls_ResultSet> {
        Cls_DAO_StandardAlv dao;
        return dao.getStandadData(request);
    };
    c.columnModel[Cls_Definitions::I_VFL] = [] { return std::make_unique<Cls_ViewAdapterAlv>(); };
    c.mediumList[Cls_Definitions::I_VFL] = [](MediumList& list) {
        return Cls_DAO_StandardAlv().GetALVKaeltemittel(list);
    };
}

} // namespace frimo
