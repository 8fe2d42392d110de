#include "BrineCorrelations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace brine {

namespace {

constexpr double kKelvinOffset = 273.15;

/// Polynomial in ascending powers: k[0] + k[1] u + k[2] u² + ...
template <std::size_t N> double polynomial(const std::array<double, N>& k, double u) {
    double sum = 0.0;
    for (std::size_t i = N; i-- > 0;)
        sum = sum * u + k[i];
    return sum;
}

/// Eta and Prandtl by the defaults of every type without its own.
Values withDefaults(double cp, double lambda, double rho, double ny) {
    Values v{cp, lambda, rho, ny, 0.0, 0.0};
    v.eta = ny * rho * 1e-6;
    v.prandtl = ny * rho * cp / lambda * 0.001;
    return v;
}

/// The same, from a dynamic viscosity computed first.
Values fromDynamicViscosity(double cp, double lambda, double rho, double eta) {
    Values v = withDefaults(cp, lambda, rho, eta / rho * 1e6);
    v.eta = eta;
    return v;
}

// ---- Water (type 1); also the water part of the mixtures 10 and 20 -------------------------

double waterCp(double t) {
    return 4.19857 + 0.000228571 * t;
}

double waterRho(double t) {
    return polynomial(
        std::array<double, 6>{999.539, 0.0863568, -0.00814765, 4.56192e-5, -1.65486e-7, 2.30008e-10}, t);
}

double waterLambda(double t) {
    return polynomial(
        std::array<double, 6>{0.569454, 0.00177346, -4.06846e-6, -4.9497e-8, 3.04447e-10, -5.8624e-13}, t);
}

double waterLnNy(double T) {
    return 469023.0 / (T * T) - 1149.5 / T - 1.5269;
}

double waterLnPrandtl(double T) {
    return 587840.0 / (T * T) - 1666.25 / T + 0.786846;
}

struct Water {};

// ---- Antifreeze mixtures (types 10, 20): mole-fraction mixing with water --------------------

struct Antifreeze {
    double M;    // molar mass of the concentrate, kg/kmol
    double rhoC; // density of the concentrate, g/cm³
    std::array<double, 3> a;
    std::array<double, 4> b;
    std::array<double, 3> A;
    std::array<double, 6> B;
    std::array<double, 3> P;
    std::array<double, 6> Q;
    std::array<double, 9> R;
    std::array<double, 9> C; // C[2] is not part of the form
    std::array<double, 2> K;
    std::array<double, 6> L;
    double highestConcentration; // volume %: where the freezing data end
};

constexpr Antifreeze kAntifreeze10{
    58.2526,
    1.142,
    {-130.319, 46.9244, -319.054},
    {44.9338, -78.2466, 169.763, -67.3823},
    {3.25417, -4160.08, 1227590},
    {18.5709, -6.93089, 9.71666, -10212.7, -1230.29, 1849340},
    {10.0578, -6589.84, 1546890},
    {12.379, -12.3135, 8.90438, -4340.95, 408.316, 719707},
    {1155.41, -0.685294, 0, 44.62, 54.2998, -26.6884, -0.329105, -0.504649, 0.00358595},
    {2.29889, 0.00421058, 0, 0.947331, -3.14708, 2.87495, 0.00089987, 0.0056395, 1.29525e-6},
    {0.299299, -0.000697468},
    {0.266751, -1.73794, 2.04815, -0.00803951, -0.00542604, 7.60548e-5},
    // Ethylene glycol-water freezes down to its eutectic near 60 % by mass (about 57 % by
    // volume, -48.3 °C; ASHRAE Handbook - Fundamentals, table of ethylene glycol solutions);
    // beyond it laboratories report one to three eutectics between 58 and 80 % by mass (Bowles,
    // "Automatic Freeze Point Determination in Ethylene Glycol Based Engine Coolants", SAE).
    // The curve above follows the table within 1.5 K up to there and falls to -402 °C at 100 %.
    60.0,
};

constexpr Antifreeze kAntifreeze20{
    69.6883,
    1.052,
    {-81.857, -559.825, 1022.11},
    {19.2056, 37.2577, -38.486, 52.3602},
    {3.79444, -5275.09, 1590810},
    {31.2243, -3.86712, 21.6416, -19959.6, -6405.85, 4065360},
    {7.32277, -5450.3, 1555230},
    {11.3208, 15.3868, 13.3389, -7796.16, -11005.4, 2318450},
    {1065, -0.653525, -0.000999452, 56.0185, 167.773, -184.113, -0.774692, 0.152369, 0.00253798},
    {2.35818, 0.00549301, 0, 1.31874, -1.23824, 0.216484, -0.0035203, 0.0126178, 3.83852e-6},
    {0.223294, -0.000477299},
    {-0.122714, -0.312918, 0.80869, -0.00362516, -0.0104391, 5.77578e-5},
    // The curve above follows the propylene glycol-water freezing points of the ASHRAE
    // Handbook - Fundamentals within 1.5 K up to 50 % by mass (49 % by volume); beyond it it
    // runs warm (-44.7 °C at 59 % by volume, where the table gives -51.1 °C), turns at 73 % and
    // rises to +380 °C: its data ended near 50 %.
    50.0,
};

AntifreezeComposition composition(const Antifreeze& k, double c) {
    AntifreezeComposition s;
    s.phi = c / 100.0;
    // At 0 % the quotient's divisor vanishes: no concentrate, pure water.
    s.x = s.phi == 0.0 ? 0.0 : 1.0 / (1.0 + (1.0 - s.phi) * k.M * 0.998 / (k.rhoC * s.phi * 18.0));
    s.w = k.M * s.x / (18.0 * (1.0 - s.x) + k.M * s.x);
    const double waterVolume = (1.0 - s.w) / 0.998;
    s.waterVolumePercent = 100.0 * waterVolume / (waterVolume + s.w / k.rhoC);
    return s;
}

double freezingOf(const Antifreeze& k, double x) {
    if (x == 0.0) return 0.0; // water freezes at +0, not -0
    return x * (k.a[0] + x * (k.a[1] + x * k.a[2]));
}

double lnNyOf(const Antifreeze& k, double x, double T) {
    const auto& B = k.B;
    return (1.0 - x) * waterLnNy(T) + x * (k.A[0] + k.A[1] / T + k.A[2] / (T * T)) +
           x * (1.0 - x) * (B[0] + B[1] * x + B[2] * x * x + (B[3] + B[4] * x) / T + B[5] / (T * T));
}

// ---- Polynomial solutions (types 41, 42, 43): concentration as the percentage itself ---------

/// How a polynomial solution's viscosity is formed.
enum class PolyViscosity {
    InverseKelvin,   ///< the fit g in 1/T and c
    Celsius,         ///< type 43's own fit in t and c
    CalciumChloride, ///< the published model of the salt solution (calciumChlorideRelativeViscosity)
};

struct PolySolution {
    double rhoC;
    std::array<double, 3> freezing; // in c
    std::array<double, 6> cp;       // k0 + k1 c + k2 t + k3 c t + k4 t² + k5 c²
    std::array<double, 6> lambda;
    std::array<double, 6> rho;
    std::array<double, 10> g; // viscosity in 1/T and c (PolyViscosity::InverseKelvin)
    PolyViscosity viscosity;
    double highestConcentration; // volume %: where the freezing data end
};

double mixedQuadratic(const std::array<double, 6>& k, double c, double t) {
    return k[0] + k[1] * c + k[2] * t + k[3] * c * t + k[4] * t * t + k[5] * c * c;
}

constexpr PolySolution kPoly41{
    1.29114,
    {0.0, 0.01058, -0.00540584},
    {4.632714, -0.02596105, 0.001983307, 8.215226e-6, 8.361069e-6, 0.0001096423},
    {0.5883617, -0.00167534, 0.001618449, -8.177006e-6, -1.747949e-6, 6.407448e-6},
    {999.7441, 3.121963, -0.2859701, -0.0003500074, 8.490836e-5, -0.001440713},
    // The fit in 1/T and c that came with these coefficients held only near the concentrate:
    // diluted it fell below water's viscosity and rose sevenfold from 20 to 90 °C. The
    // viscosity is the published model instead (calciumChlorideRelativeViscosity).
    {},
    PolyViscosity::CalciumChloride,
    100.0, // the freezing curve falls steadily to -53 °C in the concentrate itself
};

constexpr PolySolution kPoly42{
    1.05159,
    {-0.347, -0.08995, -0.011316},
    {4.212121, -0.006910401, -0.0004875629, 7.359774e-5, 7.70416e-9, -0.0001307422},
    {0.6172382, -0.006246718, 0.001286044, -2.574681e-5, -1.100594e-7, 2.969915e-5},
    {1014.242, 1.057544, -0.316866, -0.004689945, -0.001567246, -0.005206062},
    {-9.504671, 5780.894, -2234739, 345136300, -0.02053372, -0.0002740234, -2.474426e-6, 11.75053, 127.5036,
     0.1835294},
    PolyViscosity::InverseKelvin,
    // A propylene glycol concentrate: as type 20, it follows the ASHRAE table within 1.5 K up
    // to 50 %, then runs warm; at 90 % it passes -100 °C.
    50.0,
};

constexpr PolySolution kPoly43{
    1.12148,
    {0.109, -0.193, -0.0115},
    {4.29361634122639, -0.02050547910113, 4.636389951e-5, 6.011994933e-5, 1.07204837e-6, 3.5198259e-6},
    {0.60878131244255, -0.00539835315257, 0.00097899088413, -2.533863188e-5, 4.1719311e-7, 3.104482117e-5},
    {999.853495977624, 1.85099523265478, -0.29310972994843, -0.00468998057774, -0.0012562315702,
     -0.00257254994368},
    {},
    PolyViscosity::Celsius,
    // An ethylene glycol concentrate: as type 10, up to the eutectic near 60 %; at 86 % the
    // curve passes -100 °C.
    60.0,
};

// Calcium chloride: the concentrate of type 41 (1.29114 g/cm³) is the solution of 30.66 % by
// mass, the fraction at which the density equation of M. R. Conde (below) gives that density at
// 20 °C; diluted with water of 0.998346 g/cm³ to the volume percentage c.
constexpr double kCalciumChlorideInConcentrate = 0.3066;

double calciumChlorideMassFraction(double c, double rhoC) {
    const double phi = c / 100.0;
    return kCalciumChlorideInConcentrate * phi * rhoC / (phi * rhoC + (1.0 - phi) * kWaterDensity);
}

// Dynamic viscosity of aqueous calcium chloride relative to water at the same temperature,
// M. R. Conde, "Properties of aqueous solutions of lithium and calcium chlorides: formulations
// for use in air conditioning equipment design", Int. J. Thermal Sciences 43, 367-382 (2004),
// eq. for the relative viscosity with its CaCl2 coefficients:
// η/η_w = exp(η1 ξ'^3.6 + η2 ξ' + η3 ξ'/θ + η4 ξ'²), ξ' = ξ / (1 - ξ)^(1/0.6), θ = T / 647.226 K.
// The ratio is 1 for water and grows with the salt at every temperature, so the solution is
// never thinner than water and thins with temperature as water does.
double calciumChlorideRelativeViscosity(double xi, double T) {
    const double x = xi / std::pow(1.0 - xi, 1.0 / 0.6);
    const double theta = T / 647.226;
    return std::exp(-0.169310 * std::pow(x, 3.6) + 0.817350 * x + 0.574230 * x / theta + 0.398750 * x * x);
}

double polyViscosity(const PolySolution& k, double c, double t) {
    if (k.viscosity == PolyViscosity::CalciumChloride) {
        // Kinematic viscosity on the type's own density; water's by the correlation of type 1.
        const double etaWater = std::exp(waterLnNy(t + kKelvinOffset)) * waterRho(t);
        const double eta = etaWater * calciumChlorideRelativeViscosity(calciumChlorideMassFraction(c, k.rhoC),
                                                                       t + kKelvinOffset);
        return eta / mixedQuadratic(k.rho, c, t);
    }
    if (k.viscosity == PolyViscosity::Celsius) {
        const double fit = std::exp(
            0.574214410216 - 0.03999321471852 * t + 0.00032014718954 * t * t - 2.126137e-6 * t * t * t +
            c * (0.03395171809974 + 2.203666486e-5 * t + 2.55939037e-6 * t * t) -
            c * c * (0.00013304681104 + 2.9904794e-6 * t) + 1.25356156e-6 * c * c * c);
        // The fit runs below water in dilute warm solutions (10 % from 67 °C on, below 5 % already
        // at room temperature); a glycol-water mixture is never thinner than water.
        const double water =
            std::exp(waterLnNy(t + kKelvinOffset)) * waterRho(t) / mixedQuadratic(k.rho, c, t);
        return std::max(fit, water);
    }
    const double T = t + kKelvinOffset;
    const auto& g = k.g;
    return 10.0 * std::exp(g[0] + g[1] / T + g[2] / (T * T) + g[3] / (T * T * T) + g[4] * c + g[5] * c * c +
                           g[6] * c * c * c + g[7] * c / T + g[8] * c / (T * T) + g[9] * c * c / T);
}

// ---- Rational solution (type 71) ------------------------------------------------------------

struct Rational71 {};
constexpr double kRhoC71 = 1.34248;
// The freezing curve falls steadily to -53.5 °C in the concentrate itself.
constexpr double kHighestConcentration71 = 100.0;
// The viscosity fit holds to 30 °C: its ratio to water's viscosity stays within a few per cent
// from 0 to 30 °C, then it falls by a sixth per 10 K at every concentration, below water's own
// from 50 °C and to nothing near 60 °C, where no liquid thins so. The range ends there
// instead of at the 115 °C of a boiling curve.
constexpr double kHighestTemperature71 = 30.0;

double freezing71(double c) {
    return -0.208580912711096 - 0.026471877534997 * c * c + 0.00401607582404204 * c * c * std::sqrt(c) -
           0.000190203432334425 * c * c * c;
}

double cp71(double c, double t) {
    // Rational function of Chebyshev polynomials in the scaled concentration and temperature.
    const double u = (c - 66.0) * 0.02941176470588235;
    const double v = (t - 10.0) * 0.02;
    const double T1 = u, T2 = 2.0 * u * u - 1.0, T3 = 2.0 * u * T2 - T1, T4 = 2.0 * u * T3 - T2;
    const double S1 = v, S2 = 2.0 * v * v - 1.0, S3 = 2.0 * v * S2 - S1, S4 = 2.0 * v * S3 - S2;
    const double N = -0.189815965309405 - 1.0162866578268 * T1 + 0.125219626699212 * S1 -
                     0.0465644224197762 * T2 - 0.00145608821443535 * S2 - 0.0783405211739718 * T3 -
                     7.4767484914947e-5 * S3;
    const double D = 1.0 + 0.187003542286087 * T1 - 0.0200571928031751 * S1 + 0.240368086730675 * T2 +
                     0.000488821922477727 * S2 + 0.0309693471439378 * T3 + 9.32349481289826e-6 * S3 -
                     0.0205082993294741 * T4 - 0.000422407609076998 * S4;
    return D == 0.0 ? 0.0 : 3.004 + 0.424 * N / D;
}

Values values71(double c, double t) {
    const double c2 = c * c, c3 = c2 * c, t2 = t * t, t3 = t2 * t;
    const double rho = 1000.0 *
                       (1.00033489446947 - 0.0102072451028201 * c + 7.95121863895749e-5 * c2 +
                        0.000476659573559593 * t - 4.37404984246832e-6 * t2) /
                       (1.0 - 0.0141555846322837 * c + 0.000126987754086536 * c2 - 2.86232552761599e-7 * c3 +
                        0.000509610498077858 * t);
    const double lambda = 0.001 *
                          (602.501377450979 - 1.48093780959682 * c - 0.017810987213038 * c2 -
                           3.7997523734009 * t + 0.00885891122574893 * t2 + 3.35301151334101e-5 * t3) /
                          (1.0 + 0.00110901412695514 * c - 5.13151589932395e-5 * c2 - 0.0092532181382249 * t +
                           3.58563329182159e-5 * t2);
    const double ny = (1.64760676933325 - 0.00398827626401667 * c - 0.0454118419312708 * t +
                       0.00111472953625317 * t2 - 1.25642789416286e-5 * t3) /
                      (1.0 - 0.00681742538480822 * c - 0.00138910235828491 * t - 2.99657844207926e-5 * t2 +
                       1.72997948155244e-6 * t3);
    return withDefaults(cp71(c, t), lambda, rho, ny);
}

// ---- Heat-transfer fluid in English units (type 30) ----------------------------------------

struct English30 {};

Values values30(double t) {
    const double TR = 1.8 * (t + kKelvinOffset); // °R
    const double h = TR / 100.0;
    const double rho = 16.018 * (70.46750502 - 4.43026844 * h + 0.35772178 * h * h - 0.02906877 * h * h * h);
    const double cp = 4.1868 * (0.21423227 + 0.34072118 * (TR / 1000.0));
    const double lambda = 1.7308 * (0.07259731 - 0.020838365 * (TR / 1000.0));
    const double eta = 0.001 * std::exp(2403.57403897 / TR - 4.15321471);
    return fromDynamicViscosity(cp, lambda, rho, eta);
}

// ---- One concentrate at fixed volume concentrations (types 51-54, 61-65) ---------------------

struct FixedConcentrate {
    float volumePercent;
    double rhoC;
    double tFreeze;
    double tHigh;             // upper limit, °C
    std::array<double, 3> cp; // in t (51-54) or in T (61-65)
    bool cpInKelvin;
    std::array<double, 2> lambda;
    double r0;
    double A, B, C, D; // log10 of the dynamic viscosity in mPa s
};

constexpr double kRhoC5x = 1.25;
constexpr double kRhoC6x = 1.394;

// The viscosity fits of 51 and 52 pass a minimum at 59.8 and 84.5 °C and rise again towards
// 100 °C (51: 1.95 mPa s at 100 °C against 1.14 at 60): their data ended below. The range ends
// at the minimum. 53's fit falls below water's viscosity at 100 °C: it ends at 99 °C. The
// other fits thin steadily to 100 °C and stay above water.
constexpr FixedConcentrate kFixed51{40.0f,        kRhoC5x,         -14,   59.0,      {3.5011, 0.0023, 0},
                                    false,        {0.517, 0.0007}, 1.108, -2266.251, -0.04419094,
                                    0.0001987762, 8.79453};
constexpr FixedConcentrate kFixed52{60.0f,       kRhoC5x,         -24,   84.0,     {3.2521, 0.0022, 0},
                                    false,       {0.485, 0.0007}, 1.158, 1970.678, 0.01115732,
                                    2.518266e-5, -6.579453};
constexpr FixedConcentrate kFixed53{80.0f,         kRhoC5x,         -44,   99.0,     {3.0321, 0.0022, 0},
                                    false,         {0.455, 0.0007}, 1.208, 10273.81, 0.1216936,
                                    -0.0003442062, -36.82199};
constexpr FixedConcentrate kFixed54{96.0f,         kRhoC5x,         -59,   100.0,    {2.8899, 0.0029, 0},
                                    false,         {0.429, 0.0006}, 1.248, 6079.919, 0.06408751,
                                    -0.0001644396, -21.30671};
constexpr FixedConcentrate kFixed61{20.0f,
                                    kRhoC6x,
                                    -24,
                                    100.0,
                                    {2.81910727680392, -0.00154940476203412, 5.95238095260965e-6},
                                    true,
                                    {0.508, 0.0011},
                                    1.27,
                                    4336.344,
                                    0.04658938,
                                    -9.266649e-5,
                                    -15.35289};
constexpr FixedConcentrate kFixed62{40.0f,
                                    kRhoC6x,
                                    -34,
                                    100.0,
                                    {1.83501941668049, 0.00450619047609064, -4.76190476172576e-6},
                                    true,
                                    {0.458, 0.0013},
                                    1.292,
                                    3967.874,
                                    0.04132552,
                                    -7.857665e-5,
                                    -13.97144};
constexpr FixedConcentrate kFixed63{60.0f,
                                    kRhoC6x,
                                    -44,
                                    100.0,
                                    {2.4468456953619, 0.000242099566984713, 1.08225108246088e-6},
                                    true,
                                    {0.469, 0.0011},
                                    1.344,
                                    5707.504,
                                    0.06420994,
                                    -0.00015718,
                                    -20.25082};
constexpr FixedConcentrate kFixed64{80.0f,
                                    kRhoC6x,
                                    -54,
                                    100.0,
                                    {2.2768500000083, 0.000999999999937495, 1.1631833770812e-16},
                                    true,
                                    {0.443, 0.00128},
                                    1.366,
                                    6541.243,
                                    0.07500431,
                                    -0.0001828953,
                                    -23.22971};
constexpr FixedConcentrate kFixed65{96.0f,
                                    kRhoC6x,
                                    -64,
                                    100.0,
                                    {2.17685000001309, 0.000999999999899333, 1.90772293372407e-16},
                                    true,
                                    {0.434, 0.0013},
                                    1.402,
                                    7641.529,
                                    0.08869101,
                                    -0.000220953,
                                    -27.14321};

Values valuesFixed(const FixedConcentrate& k, double t) {
    const double T = t + kKelvinOffset;
    const double cp = polynomial(k.cp, k.cpInKelvin ? T : t);
    const double rho = 1000.0 * (k.r0 - 0.0004 * t);
    const double etaMilli = std::pow(10.0, k.A / T + k.B * t + k.C * t * t + k.D);
    return withDefaults(cp, polynomial(k.lambda, t), rho, 1000.0 * etaMilli / rho);
}

// ---- Single fluids (types 72, 73, 74) and heat-transfer oils (91-101) -------------------------

struct Fluid {
    double tFreeze;
    double tBoil;
    std::array<double, 5> cp; // ascending powers of t
    std::array<double, 5> lambda;
    std::array<double, 5> rho;
    double A, B, C; // Ny = exp(A / (t + B) + C)
    bool ownViscosity94;
};

constexpr Fluid kFluid72{
    -35,    160,  {2.18, 7.36e-5, 1.68e-5, -4.15e-8}, {0.174, -8.83e-5}, {1085.1, -0.839}, 600.486, 105.864,
    -2.206, false};
constexpr Fluid kFluid73{-5,      200,    {1.9, 0.005}, {0.215, -0.00025}, {1123.1, -0.468}, 1234.582,
                         134.461, -2.982, false};
constexpr Fluid kFluid74{-95,    50,   {2.31, 0.00346}, {0.154, -0.000161}, {946.1, -1.055}, 606.094, 135.747,
                         -3.096, false};

constexpr Fluid kOil91{-39,
                       315,
                       {1.61665, 0.00318359, 5.46009e-7},
                       {0.122684, -6.47634e-5, -1.36278e-7},
                       {989.086, -0.692391, -0.000300218},
                       503.471,
                       100,
                       -2.25076,
                       false};
constexpr Fluid kOil92{0,
                       345,
                       {1.496005, 0.003313, 8.970785e-7},
                       {0.118294, -3.3e-5, -1.5e-7},
                       {1020.62, -0.614254, -0.000321},
                       586.375,
                       62.5,
                       -2.2809,
                       false};
constexpr Fluid kOil93{
    -10, 360, {1.5593, 0.003224}, {0.12517, -8.065e-5}, {1041.6, -0.72}, 716.301, 95.5, -2.6761, false};
constexpr Fluid kOil94{-10, 380, {1.498, 0.00271}, {0.142, -0.00012133}, {1097.33, -0.9065}, 0, 0, 0, true};
constexpr Fluid kOil95{
    7, 310, {1.8795, 0.00313, 5e-7}, {0.115, -8.1e-5}, {884.4, -0.72, 0.000134}, 631.56, 71.2, -2.3, false};
constexpr Fluid kOil96{-45,
                       250,
                       {1.8363, 0.00392, -1.5e-6},
                       {0.1265, -0.000123, -9.161e-8},
                       {870.297, -0.684497, 5.18441e-5, -1.0695e-6},
                       645.13,
                       117.8,
                       -2.662,
                       false};
constexpr Fluid kOil97{-85,
                       260,
                       {2.025, 0.00386884, 2.05029e-6, -1.12621e-8, 3.86282e-11},
                       {0.112994, -0.00014781, -1.61429e-7},
                       {776.257, -0.696982, -0.000131384, -2.09079e-6},
                       530.944,
                       146.4,
                       -2.68168,
                       false};
constexpr Fluid kOil98{-73,
                       315,
                       {1.725, 0.00414607, 3.39821e-6, -6.97152e-8, 1.90546e-10},
                       {0.128527, -0.000193753, -2.36955e-8, -1.52223e-11},
                       {882.19, -0.8019, -0.00045187, 2.73e-6, -1.143e-8},
                       575.118,
                       185,
                       -2.79221,
                       false};
constexpr Fluid kOil99{
    -20,   270,  {1.7313, 0.00406, 1.4e-6}, {0.121, -0.0001, -2.1e-8}, {883.2, -0.71, 7.9e-5}, 495.8, 88.2,
    -2.09, false};
constexpr Fluid kOil100{-10,
                        315,
                        {1.83369, 0.0036172, -4.94238e-7, 7.98115e-10},
                        {0.131281, -0.000114034, -1.49876e-8, 1.76622e-11},
                        {885.597, -0.689367, 0.00019228, -8.87642e-7},
                        798.89,
                        97.7,
                        -2.65773,
                        false};
constexpr Fluid kOil101{12,
                        400,
                        {1.498, 0.002414, 5.9591e-6, -2.9879e-8, 4.4172e-11},
                        {0.137743, -8.19477e-5, -1.92257e-7, 2.5034e-11, -7.2974e-15},
                        {1083.25, -0.90797, 0.00078116, -2.367e-6},
                        544.149,
                        114.43,
                        -2.59578,
                        false};

Values valuesFluid(const Fluid& k, double t) {
    double ny = 0.0;
    if (k.ownViscosity94) {
        const double s = t + 16.0;
        ny = std::exp(8.68 + 1.73 * std::log(1.0 / (s * s) + 1.0 / s));
    } else {
        ny = std::exp(k.A / (t + k.B) + k.C);
    }
    return withDefaults(polynomial(k.cp, t), polynomial(k.lambda, t), polynomial(k.rho, t), ny);
}

// ---- Ready-mixed brines, first family (types 81-85) ------------------------------------------

struct ReadyMixFirst {
    double tFreeze;
    double tHigh;                        // upper limit, °C
    std::array<double, 3> cp;            // in t
    std::array<double, 3> lambda;        // in T
    std::array<double, 4> rho;           // in t
    std::array<double, 4> etaPolynomial; // mPa s, in t
    std::array<double, 2> etaAmplitude;  // mPa s, of exp(-rate (t - tFreeze))
    std::array<double, 2> etaRate;
};

// The viscosity fits of 81 and 85 fall below water's viscosity from 57 and 74 °C (81's crosses
// zero at 65.5 °C), where an aqueous brine is thicker than water: their data ended below, and
// so do their ranges. 82 to 84 stay above water up to their 109 °C.
constexpr ReadyMixFirst kMix81{-10,
                               56,
                               {3.54183, 0.00201, -1.32589e-5},
                               {0.1094, 0.001483, 0},
                               {1090, -0.2, 1.66533e-16, -1.89735e-8},
                               {2.80154921, -0.10631376, 0.00235381, -2.11481e-5},
                               {0, 0},
                               {0, 0}};
constexpr ReadyMixFirst kMix82{-20,
                               109,
                               {3.26252, 0.00286, -1.22673e-5},
                               {0.1144, 0.001342, 0},
                               {1147, -0.22142857, -0.00142857, 2.98156e-19},
                               {0.97244, 0, 0, 0},
                               {7.14199, 0},
                               {0.0537593944541809, 0}};
constexpr ReadyMixFirst kMix83{-30,
                               109,
                               {2.95861, 0.00299, -2.70232e-5},
                               {0.1175, 0.001256, 0},
                               {1183.85930736, -0.31085859, -0.00103896, 1.76768e-5},
                               {1.30143, 0, 0, 0},
                               {16.01368, 0},
                               {0.0598806339442954, 0}};
constexpr ReadyMixFirst kMix84{-40,
                               109,
                               {2.97788, 0.00228, -3.87227e-5},
                               {0.1433, 0.001099, 0},
                               {1214.83982684, -0.37819865, -0.00109307, 1.6835e-5},
                               {0, 0, 0, 0},
                               {12.41564, 39.11536},
                               {0.02600390006493174, 0.1000505255153853}};
constexpr ReadyMixFirst kMix85{-55,
                               73,
                               {2.83985, 0.00229, -2.48618e-5},
                               {0.3402, -0.0003108, 2.287e-6},
                               {1249.7534665, -0.47629615, -0.00117189, 1.98824e-5},
                               {0, 0, 0, 0},
                               {317.40673, 51.22151},
                               {0.138097704125669, 0.03805099746884765}};

Values valuesMixFirst(const ReadyMixFirst& k, double t) {
    const double rho = polynomial(k.rho, t);
    double etaMilli = polynomial(k.etaPolynomial, t);
    for (std::size_t i = 0; i < k.etaAmplitude.size(); ++i)
        if (k.etaAmplitude[i] != 0.0)
            etaMilli += k.etaAmplitude[i] * std::exp(-k.etaRate[i] * (t - k.tFreeze));
    return withDefaults(polynomial(k.cp, t), polynomial(k.lambda, t + kKelvinOffset), rho,
                        1000.0 * etaMilli / rho);
}

// ---- Ready-mixed brines, second family (types 111-115) ---------------------------------------

struct ReadyMixSecond {
    double tFreeze;
    std::array<double, 2> cp;
    double lambda0;
    std::array<double, 2> rho;
    double E0, A, B; // Eta = 0.001 E0 exp(A / T + B)
};

constexpr ReadyMixSecond kMix111{-10, {3.2707, 0.00248}, 0.5044, {1199.1, -0.4518}, 45.7, 1356.4, -7.8693};
constexpr ReadyMixSecond kMix112{-20, {3.1644, 0.00236}, 0.5025, {1247.6, -0.5095}, 52.7, 1392.4, -7.9612};
constexpr ReadyMixSecond kMix113{-30, {3.0305, 0.00231}, 0.4985, {1285.2, -0.5095}, 60, 1439.6, -8.0695};
constexpr ReadyMixSecond kMix114{-40, {2.8888, 0.00228}, 0.489, {1326.1, -0.5589}, 76, 1603.7, -8.4551};
constexpr ReadyMixSecond kMix115{-50, {2.6613, 0.00197}, 0.4845, {1361.1, -0.5545}, 85, 1756.6, -8.8141};

Values valuesMixSecond(const ReadyMixSecond& k, double t) {
    const double eta = 0.001 * k.E0 * std::exp(k.A / (t + kKelvinOffset) + k.B);
    return fromDynamicViscosity(polynomial(k.cp, t), k.lambda0 + 0.001 * t, polynomial(k.rho, t), eta);
}

struct NoData {};

using Form =
    std::variant<Water, const Antifreeze*, const PolySolution*, Rational71, English30,
                 const FixedConcentrate*, const Fluid*, const ReadyMixFirst*, const ReadyMixSecond*, NoData>;

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

struct BrineType {
    int16_t code;
    Form form;
};

namespace {

const BrineType kTypes[] = {
    {1, Water{}},     {10, &kAntifreeze10}, {20, &kAntifreeze20}, {30, English30{}}, {41, &kPoly41},
    {42, &kPoly42},   {43, &kPoly43},       {51, &kFixed51},      {52, &kFixed52},   {53, &kFixed53},
    {54, &kFixed54},  {61, &kFixed61},      {62, &kFixed62},      {63, &kFixed63},   {64, &kFixed64},
    {65, &kFixed65},  {71, Rational71{}},   {72, &kFluid72},      {73, &kFluid73},   {74, &kFluid74},
    {81, &kMix81},    {82, &kMix82},        {83, &kMix83},        {84, &kMix84},     {85, &kMix85},
    {91, &kOil91},    {92, &kOil92},        {93, &kOil93},        {94, &kOil94},     {95, &kOil95},
    {96, &kOil96},    {97, &kOil97},        {98, &kOil98},        {99, &kOil99},     {100, &kOil100},
    {101, &kOil101},  {111, &kMix111},      {112, &kMix112},      {113, &kMix113},   {114, &kMix114},
    {115, &kMix115},  {5010, NoData{}},     {5020, NoData{}},     {5030, NoData{}},  {5040, NoData{}},
    {6000, NoData{}}, {6010, NoData{}},
};

const Antifreeze* antifreezeOf(int32_t type) {
    switch (static_cast<int16_t>(type)) {
    case 10:
        return &kAntifreeze10;
    case 20:
        return &kAntifreeze20;
    default:
        return nullptr;
    }
}

} // namespace

const BrineType* findType(int32_t type) {
    const auto code = static_cast<int16_t>(type);
    for (const BrineType& entry : kTypes)
        if (entry.code == code) return &entry;
    return nullptr;
}

bool isTypeWithoutData(int32_t type) {
    const BrineType* entry = findType(type);
    return entry != nullptr && std::holds_alternative<NoData>(entry->form);
}

ConcentrationKind concentrationKind(const BrineType& type) {
    return std::visit(Overloaded{[](const Antifreeze*) { return ConcentrationKind::Input; },
                                 [](const PolySolution*) { return ConcentrationKind::Input; },
                                 [](Rational71) { return ConcentrationKind::Input; },
                                 [](const FixedConcentrate*) { return ConcentrationKind::Fixed; },
                                 [](const auto&) { return ConcentrationKind::None; }},
                      type.form);
}

double concentrateDensity(const BrineType& type) {
    return std::visit(
        Overloaded{[](const Antifreeze* k) { return k->rhoC; }, [](const PolySolution* k) { return k->rhoC; },
                   [](Rational71) { return kRhoC71; }, [](const FixedConcentrate* k) { return k->rhoC; },
                   [](const auto&) { return 0.0; }},
        type.form);
}

float fixedVolumePercent(const BrineType& type) {
    const auto* fixed = std::get_if<const FixedConcentrate*>(&type.form);
    return fixed != nullptr ? (*fixed)->volumePercent : 0.0f;
}

double highestConcentration(const BrineType& type) {
    return std::visit(Overloaded{[](const Antifreeze* k) { return k->highestConcentration; },
                                 [](const PolySolution* k) { return k->highestConcentration; },
                                 [](Rational71) { return kHighestConcentration71; },
                                 [](const auto&) { return 100.0; }},
                      type.form);
}

bool concentrationCovered(const BrineType& type, double c) {
    return c >= 0.0 && c <= highestConcentration(type); // false for NaN too
}

double freezing(const BrineType& type, double c) {
    return std::visit(Overloaded{[](Water) { return 0.0; },
                                 [c](const Antifreeze* k) { return freezingOf(*k, composition(*k, c).x); },
                                 [c](const PolySolution* k) { return polynomial(k->freezing, c); },
                                 [c](Rational71) { return freezing71(c); }, [](English30) { return -93.0; },
                                 [](const FixedConcentrate* k) { return k->tFreeze; },
                                 [](const Fluid* k) { return k->tFreeze; },
                                 [](const ReadyMixFirst* k) { return k->tFreeze; },
                                 [](const ReadyMixSecond* k) { return k->tFreeze; },
                                 [](NoData) { return 0.0; }},
                      type.form);
}

double boiling(const BrineType& type, double c) {
    return std::visit(
        Overloaded{[](Water) { return 100.0; },
                   [c](const Antifreeze* k) {
                       const double x = composition(*k, c).x;
                       return 100.0 + x * (k->b[0] + x * (k->b[1] + x * (k->b[2] + x * k->b[3])));
                   },
                   [](const PolySolution*) { return 100.0; },
                   [](Rational71) { return kHighestTemperature71; }, [](English30) { return 260.0; },
                   [](const FixedConcentrate* k) { return k->tHigh; },
                   [](const Fluid* k) { return k->tBoil; }, [](const ReadyMixFirst* k) { return k->tHigh; },
                   [](const ReadyMixSecond*) { return 110.0; }, [](NoData) { return 0.0; }},
        type.form);
}

Values values(const BrineType& type, double c, double t) {
    const double T = t + kKelvinOffset;
    return std::visit(
        Overloaded{
            [t, T](Water) {
                Values v = withDefaults(waterCp(t), waterLambda(t), waterRho(t), std::exp(waterLnNy(T)));
                v.prandtl = std::exp(waterLnPrandtl(T));
                return v;
            },
            [c, t, T](const Antifreeze* k) {
                const AntifreezeComposition s = composition(*k, c);
                const double x = s.x, w = s.w, phi = s.phi;
                const auto& R = k->R;
                const auto& C = k->C;
                const auto& Q = k->Q;
                const auto& L = k->L;
                const double rho = (1.0 - phi) * waterRho(t) +
                                   phi * (R[0] + R[1] * t + R[2] * t * t +
                                          (1.0 - phi) * (R[3] + R[4] * phi + R[5] * phi * phi + R[6] * t +
                                                         R[7] * phi * t + R[8] * t * t));
                const double cp = (1.0 - phi) * waterCp(t) +
                                  phi * (C[0] + C[1] * t +
                                         (1.0 - phi) * (C[3] + C[4] * phi + C[5] * phi * phi + C[6] * t +
                                                        C[7] * phi * t + C[8] * t * t));
                const double lambdaW = waterLambda(t);
                const double lambdaC = k->K[0] + k->K[1] * t;
                const double lambda =
                    (1.0 - w) * lambdaW + w * (lambdaC + (1.0 - w) * (lambdaW - lambdaC) *
                                                             (L[0] + L[1] * w + L[2] * w * w + L[3] * t +
                                                              L[4] * w * t + L[5] * t * t));
                const double lnPrandtl =
                    (1.0 - x) * waterLnPrandtl(T) + x * (k->P[0] + k->P[1] / T + k->P[2] / (T * T)) +
                    x * (1.0 - x) * (Q[0] + Q[1] * x + Q[2] * x * x + (Q[3] + Q[4] * x) / T + Q[5] / (T * T));
                Values v = withDefaults(cp, lambda, rho, std::exp(lnNyOf(*k, x, T)));
                v.prandtl = std::exp(lnPrandtl);
                return v;
            },
            [c, t](const PolySolution* k) {
                return withDefaults(mixedQuadratic(k->cp, c, t), mixedQuadratic(k->lambda, c, t),
                                    mixedQuadratic(k->rho, c, t), polyViscosity(*k, c, t));
            },
            [c, t](Rational71) { return values71(c, t); }, [t](English30) { return values30(t); },
            [t](const FixedConcentrate* k) { return valuesFixed(*k, t); },
            [t](const Fluid* k) { return valuesFluid(*k, t); },
            [t](const ReadyMixFirst* k) { return valuesMixFirst(*k, t); },
            [t](const ReadyMixSecond* k) { return valuesMixSecond(*k, t); }, [](NoData) { return Values{}; }},
        type.form);
}

bool antifreezeComposition(int32_t type, double volumePercent, AntifreezeComposition& out) {
    const Antifreeze* k = antifreezeOf(type);
    if (k == nullptr) return false;
    out = composition(*k, volumePercent);
    return true;
}

double antifreezeViscosity(int32_t type, double volumePercent, double t) {
    const Antifreeze* k = antifreezeOf(type);
    if (k == nullptr) return 0.0;
    return std::exp(lnNyOf(*k, composition(*k, volumePercent).x, t + kKelvinOffset));
}

double antifreezeFreezing(int32_t type, double volumePercent) {
    const Antifreeze* k = antifreezeOf(type);
    return k != nullptr ? freezingOf(*k, composition(*k, volumePercent).x) : 0.0;
}

double massToVolumePercent(double massPercent, double rhoWater, double rhoConcentrate) {
    const double w = massPercent / 100.0;
    return 100.0 * (w / rhoConcentrate) / ((1.0 - w) / rhoWater + w / rhoConcentrate);
}

double volumeToMassPercent(double volumePercent, double rhoWater, double rhoConcentrate) {
    const double phi = volumePercent / 100.0;
    return 100.0 * rhoConcentrate * phi / (rhoWater * (1.0 - phi) + rhoConcentrate * phi);
}

} // namespace brine
