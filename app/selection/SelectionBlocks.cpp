/*
 * Fills the control registry with one factory per building block, keyed by the text "Frimo." plus
 * the class name. The registration runs inside the initialiser of a static variable, so it happens
 * on the first call. It has to come before a window asks for one of these blocks by name.
 */
#include "selection/SelectionBlocks.h"

#include "selection/DlgZu_Kuehlertypen.h"
#include "selection/DlgZu_SchallVorg.h"
#include "selection/MachAuswahl.h"
#include "selection/MachBilder.h"
#include "selection/MachVerdAlv.h"
#include "selection/MachVerdLam.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdSrk.h"
#include "selection/MachVerdZyr.h"
#include "selection/MachVerdprofi.h"
#include "selection/MachineEquip.h"
#include "selection/MachineZusatz.h"

#include "core/ControlRegistry.h"

namespace frimo {
namespace {

template <class Block> void registerBlock(const char* className) {
    // The lambda captures nothing: the template argument alone fixes the type built. A block
    // therefore needs a constructor taking just the parent widget.
    registerControlClass(QStringLiteral("Frimo.") + QLatin1String(className),
                         [](QWidget* parent) -> QWidget* { return new Block(parent); });
}

} // namespace

void registerSelectionBlocks() {
    // The lambda returns a value only so that the static has something to be initialised with.
    static const bool done = [] {
        registerBlock<MachVerdAlv>("MachVerdAlv");
        registerBlock<MachVerdSrk>("MachVerdSrk");
        registerBlock<MachVerdZyr>("MachVerdZyr");
        registerBlock<MachVerdPerlaneN>("MachVerdPerlaneN");
        registerBlock<MachVerdLam>("MachVerdLam");
        registerBlock<MachineEquip>("MachineEquip");
        registerBlock<MachVerdprofi>("MachVerdprofi");
        // The windows spell this one both ways; the look-up ignores case anyway.
        registerBlock<DlgZu_SchallVorg>("DlgZu_SchallVorg");
        registerBlock<DlgZu_Kuehlertypen>("DlgZu_Kuehlertypen");
        registerBlock<MachineZusatz>("MachineZusatz");
        registerBlock<MachBilder>("MachBilder");
        registerBlock<MachAuswahl>("MachAuswahl");
        return true;
    }();
    (void)done;
}

} // namespace frimo
