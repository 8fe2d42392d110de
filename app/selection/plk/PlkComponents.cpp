#include "selection/plk/PlkComponents.h"

#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "selection/plk/Cls_DAO_StandardPlk.h"
#include "selection/plk/Cls_ViewAdapterPlk.h"

namespace frimo {

void registerPlkComponents() {
    Components& c = components();
    c.productQuery[Cls_Definitions::I_LKP] =
        [](const SearchRequest& request) -> std::shared_ptr<Cls_ResultSet> {
        Cls_DAO_StandardPlk dao;
        return dao.getStandadData(request);
    };
    c.columnModel[Cls_Definitions::I_LKP] = [] { return std::make_unique<Cls_ViewAdapterPlk>(); };
    c.mediumList[Cls_Definitions::I_LKP] = [](MediumList& list) {
        return Cls_DAO_StandardPlk().GetPlkKaeltemittel(list);
    };
}

} // namespace frimo
