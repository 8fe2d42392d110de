/*
 * Puts two factories into the component registry under the brine line's index: one runs the
 * product query for a search request, the other builds a new column model per call.
 */
#include "selection/lks/LksComponents.h"

#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "selection/lks/Cls_DAO_StandardLks.h"
#include "selection/lks/Cls_ViewAdapterLks.h"

namespace frimo {

void registerLksComponents() {
    Components& c = components();
    c.productQuery[Cls_Definitions::I_LKS] =
        [](const SearchRequest& request) -> std::shared_ptr<Cls_ResultSet> {
        Cls_DAO_StandardLks dao;
        return dao.getStandadData(request);
    };
    c.columnModel[Cls_Definitions::I_LKS] = [] { return std::make_unique<Cls_ViewAdapterLks>(); };
}

} // namespace frimo
