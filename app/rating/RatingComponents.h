#pragma once
// Puts the rating engine and the brine data calculator into the component registry. The
// program says how the engine finds its context: the controller of the configurator that
// creates it, and the open selection window of a line.

#include <functional>

class Cls_Configurator;
class Cls_Controler;
class SelectionWindow;

namespace frimo {

void registerRatingComponents(std::function<Cls_Controler*(Cls_Configurator*)> controlerOf,
                              std::function<SelectionWindow*(Cls_Controler&, int16_t)> viewOf);

} // namespace frimo
