/*
 * Installs factories and creates no engine itself: an engine is made without a context, and the
 * resolver stored here supplies one when called with a configurator.
 */
#include "rating/RatingComponents.h"

#include "core/Components.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingContext.h"

namespace frimo {

void registerRatingComponents(std::function<Cls_Controler*(Cls_Configurator*)> controlerOf,
                              std::function<SelectionWindow*(Cls_Controler&, int16_t)> viewOf) {
    Cls_Calculator::contextResolver() =
        [controlerOf, viewOf](Cls_Configurator* configurator) -> std::unique_ptr<RatingContext> {
        // The context keeps a reference to this controller, so the controller must outlive it;
        // without one the resolver returns nullptr.
        Cls_Controler* controler = controlerOf ? controlerOf(configurator) : nullptr;
        if (controler == nullptr) return nullptr;
        return std::make_unique<ControlerRatingContext>(*controler, [controler, viewOf](int16_t line) {
            return viewOf ? viewOf(*controler, line) : nullptr;
        });
    };
    components().ratingEngine = [] { return std::make_unique<Cls_Calculator>(); };
    components().brineDataCalculator = [] { return std::make_unique<Cls_CalcBrineData>(); };
}

} // namespace frimo
