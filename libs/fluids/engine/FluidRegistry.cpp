#include "Fluid.h"
#include "fluids/Fluids.h"

#include <array>
#include <memory>
#include <mutex>

namespace frimo::fluids {

namespace {

struct Entry {
    std::string_view name;
    const FluidData& (*data)();
};

// Callers spell some blends without their letter ("R507") and R227ea as "R227".
constexpr std::array kAliases{std::pair<std::string_view, std::string_view>{"R227", "R227ea"},
                              std::pair<std::string_view, std::string_view>{"R507", "R507A"}};

const std::array kFluids{
    Entry{"R134a", fluidR134a}, Entry{"R717", fluidR717},   Entry{"R32", fluidR32},
    Entry{"R125", fluidR125},   Entry{"R143a", fluidR143a}, Entry{"R152a", fluidR152a},
    Entry{"R23", fluidR23},     Entry{"R123", fluidR123},   Entry{"R227ea", fluidR227ea},
    Entry{"R404A", fluidR404A}, Entry{"R407C", fluidR407C}, Entry{"R410A", fluidR410A},
    Entry{"R507A", fluidR507A}, Entry{"R744", fluidR744},   Entry{"R22", fluidR22},
    Entry{"R12", fluidR12},
};

} // namespace

const Fluid* fluidByName(std::string_view name) {
    for (const auto& [alias, real] : kAliases)
        if (name == alias) name = real;
    // Each fluid is set up once, on first use (its reference state needs a saturation solve).
    static std::array<std::unique_ptr<Fluid>, kFluids.size()> made;
    static std::array<std::once_flag, kFluids.size()> once;
    for (std::size_t i = 0; i < kFluids.size(); ++i) {
        if (kFluids[i].name != name) continue;
        std::call_once(once[i], [i] { made[i] = std::make_unique<Fluid>(kFluids[i].data()); });
        return made[i].get();
    }
    return nullptr;
}

} // namespace frimo::fluids
