/*
 * Keeps the fixed coefficients of seven refrigerants and hands them out by code, as pointers to
 * constants that callers neither free nor change. A lookup first passes the code through
 * refrigerant() and answers nullptr when it has no table for the result, so callers test the
 * pointer before use. Critical data and caloric constants exist for all seven codes, while the
 * equations of state are split: five codes have the reduced form and R290 and R744 the Martin-Hou
 * form. The range warnings of the correlations also leave from here, through the platform's
 * message functions.
 */
#include "KernelData.h"

#include "platform/WarningBox.h"

#include <string>

namespace fluvap {

namespace {

// M, pc, R, rhoc, Tc, tb, Ttr, vc as handed out; R717 in J/(kg K), g/cm³ and cm³/g.
// R290 and R744 carry no rounded critical volume: theirs is 1/rhoc.
constexpr FluidConstants kR12{120.925, 41.333, 0.0687597, 558.036, 385.15, -29.77, 116.099, 0.001792};
// The initializers are positional: pc, R, rhoc, Tc here, but Tc, pc, rhoc, R in Critical. Values
// swapped between the two orders would still compile.
constexpr FluidConstants kR22{86.469, 49.9, 0.0961536, 513.1, 369.33, -40.83, 115.73, 0.001949};
constexpr FluidConstants kR290{44.09, 42.597, 0.1885804, 220.0, 369.9, -41.6, 85.87, 1.0 / 220.0};
constexpr FluidConstants kR502{111.6, 40.759, 0.0745, 560.54, 355.31, -45.26, 0.0, 0.001784};
constexpr FluidConstants kR717{17.032, 113.53, 488.18, 0.234, 405.5, -33.33, 195.495, 4.2735};
constexpr FluidConstants kR744{44.01, 73.773, 0.1889232, 467.6, 304.14, -83.44, 216.58, 1.0 / 467.6};
constexpr FluidConstants kR13B1{148.93, 39.611, 0.0558296, 744.8, 340.15, -57.89, 0.0, 0.0013426};

} // namespace

// The pointer refers to static storage and stays valid for the whole run. The switch works on the
// result of refrigerant(), which is why R13B1 is found under 1321.
const FluidConstants* constantsOf(int code) {
    switch (refrigerant(code)) {
    case 12:
        return &kR12;
    case 22:
        return &kR22;
    case 290:
        return &kR290;
    case 502:
        return &kR502;
    case 717:
        return &kR717;
    case 744:
        return &kR744;
    case 1321:
        return &kR13B1;
    default:
        return nullptr;
    }
}

namespace detail {

namespace {

// These values repeat those of the FluidConstants tables and have to change together with them.
constexpr Critical kCritR12{385.15, 41.333, 558.036, 0.0687597, -29.77};
constexpr Critical kCritR22{369.33, 49.9, 513.1, 0.0961536, -40.83};
constexpr Critical kCritR290{369.9, 42.597, 220.0, 0.1885804, -41.6};
constexpr Critical kCritR502{355.31, 40.759, 560.54, 0.0745, -45.26};
constexpr Critical kCritR717{405.5, 113.53, 0.234, 0.48818, -33.33};
constexpr Critical kCritR744{304.14, 73.773, 467.6, 0.1889232, -83.44};
constexpr Critical kCritR13B1{340.15, 39.611, 744.8, 0.0558296, -57.89};

// The leading 0.0 fills the unused b[0], so that b[1] to b[11] keep the numbering of the equation;
// the value after the inner braces is gamma.
constexpr ReducedEos kEosR12{{0.0, 3.57543631, -1.91946543, 1.23183188, -4.58625816, 0.87314844, -5.09732415,
                              2.9175534, -1.21417555, 0.35704507, 5.46666031, -0.21955792},
                             0.4426989};
constexpr ReducedEos kEosR22{{0.0, 3.651473, 2.22363244, -1.22971991, -6.865518, 1.24292793, -4.20193911,
                              2.69144181, 0.19014175, 0.23203556, 3.14654959, 0.22291627},
                             0.5};
constexpr ReducedEos kEosR502{{0.0, 3.640368, -14.990811, 8.3330492, 3.3362567, -1.3403193, 6.9122123,
                               -3.8167797, -2.8032724, 0.14365153, 0.72188589, 1.1189419},
                              0.65};
constexpr ReducedEos kEosR717{{0.0, 4.080149, -5.0420969, 2.1518441, -2.0263398, -1.0331007, -0.98753174,
                               1.2179486, 1.9041669, 0.013864372, -1.1754653, 2.207015},
                              1.1};
constexpr ReducedEos kEosR13B1{{0.0, 3.570858, -5.52308867, 2.60627961, -1.72286687, 0.16424041, -1.47109111,
                                1.47937925, 1.9619213, -0.08977726, 0.18230844, -0.12283723},
                               2.0};

// R is the caloric gas constant divided by 100, because 1 kJ/m³ is 0.01 bar: 0.1885804 becomes
// 0.001885804. B[4] and C[4] are zero for both fluids, which leaves A[4] alone at index 4.
constexpr MartinHouEos kMhR290{
    0.0003546993,
    0.001885804,
    {0.0, 0.0, -0.00723355506, 0.00002726941235, -2.00409141e-9, -9.9377878065e-10},
    {0.0, 0.0, 9.04806181e-6, -4.307252845e-8, 0.0, 2.18000728648e-12},
    {0.0, 0.0, -0.05173678114, -0.00048837808269, 0.0, 4.21279806578e-8}};
constexpr MartinHouEos kMhR744{0.0004048791,
                               0.001889232,
                               {0.0, 0.0, -0.00293350433, 5.84202671e-6, -2.12404982e-9, -1.48134224e-12},
                               {0.0, 0.0, 4.17698742e-6, -9.92165281e-9, 0.0, 6.5997756e-15},
                               {0.0, 0.0, -0.02609844482, -0.00002287734883, 0.0, 3.644013343e-11}};

// The order is c0 to c3, R, href, sref, h0, s0. R repeats the value in Critical, in kJ/(kg K) for
// R717 too.
constexpr Caloric kCalR12{0.13043994, 0.0021850407, -2.249581e-6, 6.0466e-10, 0.0687597,
                          254.36,     0.8989,       216.03505,    1.056438};
constexpr Caloric kCalR22{0.262904, 0.00133569, 1.45847e-7, -9.27083e-10, 0.0961536,
                          292.0857, 0.7551,     220.459,    1.07171};
constexpr Caloric kCalR290{0.652263, 0.00242054, 3.28256e-6, 0.0, 0.1885804, 303.36, -1.7297, 242.43, 1.1487};
constexpr Caloric kCalR502{0.196576, 0.00180517, -8.55177e-7, -3.9338e-10, 0.0745,
                           541.4574, 0.6663024,  518.7281,    1.065519};
constexpr Caloric kCalR717{1.86926,  0.000115645, 2.19428e-6, 0.0,   0.48818,
                           1271.081, -0.56109,    577.93,     2.2761};
constexpr Caloric kCalR744{0.4671516, 0.001570495, -1.113313e-6, 3.11987e-10, 0.1889232,
                           327.7636,  -0.2745929,  250.0503,     1.169936};
constexpr Caloric kCalR13B1{0.10741989, 0.00170110103, -1.8984919e-6, 8.0537201e-10, 0.0558296,
                            220.993,    0.8999,        213.2602,      1.0461};

} // namespace

const Critical* criticalOf(int code) {
    switch (refrigerant(code)) {
    case 12:
        return &kCritR12;
    case 22:
        return &kCritR22;
    case 290:
        return &kCritR290;
    case 502:
        return &kCritR502;
    case 717:
        return &kCritR717;
    case 744:
        return &kCritR744;
    case 1321:
        return &kCritR13B1;
    default:
        return nullptr;
    }
}

// R290 and R744 give nullptr although they are known codes, so a null here does not mean an
// unknown refrigerant; martinHouOf has their coefficients.
const ReducedEos* reducedEosOf(int code) {
    switch (refrigerant(code)) {
    case 12:
        return &kEosR12;
    case 22:
        return &kEosR22;
    case 502:
        return &kEosR502;
    case 717:
        return &kEosR717;
    case 1321:
        return &kEosR13B1;
    default:
        return nullptr;
    }
}

const MartinHouEos* martinHouOf(int code) {
    switch (refrigerant(code)) {
    case 290:
        return &kMhR290;
    case 744:
        return &kMhR744;
    default:
        return nullptr;
    }
}

const Caloric* caloricOf(int code) {
    switch (refrigerant(code)) {
    case 12:
        return &kCalR12;
    case 22:
        return &kCalR22;
    case 290:
        return &kCalR290;
    case 502:
        return &kCalR502;
    case 717:
        return &kCalR717;
    case 744:
        return &kCalR744;
    case 1321:
        return &kCalR13B1;
    default:
        return nullptr;
    }
}

// The routine name is appended as passed, underscore included: "_Rho1Boil" gives the caption
// "Modul: Fluvap.dll, Function _Rho1Boil".
void warnRange(std::string_view routine, std::string_view text) {
    std::string caption = "Modul: Fluvap.dll, Function ";
    caption += routine;
    platform::showWarning(caption, text, platform::kStyleWarning);
}

// Value and bounds are passed on unconverted, so the caller must supply them in the unit that
// belongs to the quantity.
void warnRange(std::string_view routine, std::string_view text, int32_t quantity, double value, double low,
               double high) {
    std::string caption = "Modul: Fluvap.dll, Function ";
    caption += routine;
    platform::showRangeWarning(caption, text, platform::kStyleWarning, quantity, value, low, high);
}

} // namespace detail
} // namespace fluvap
