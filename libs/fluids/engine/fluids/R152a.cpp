// R152a, 1,1-difluoroethane.
//
// Equation of state: S. L. Outcalt, M. O. McLinden, "A modified Benedict-Webb-Rubin equation of
// state for the thermodynamic properties of R152a (1,1-difluoroethane)", J. Phys. Chem. Ref. Data
// 25 (1996) 605-636.
//
// The paper's equation is explicit in pressure (32 coefficients b1…b32, ρ in mol/L, p in bar);
// the engine evaluates Helmholtz energy, so the file keeps the published coefficients and
// integrates that pressure equation term by term into reduced Helmholtz terms (exact, no fit).
// Its exponential factor exp(-γρ²) has γ = 1/ρc², so it becomes exp(-δ²).
//
// Ideal gas, from the same paper: cp0/R = 3.354951 + 4.245301 Tr + 3.735248 Tr² - 1.608254 Tr³,
// Tr = T/Tc.
//
// The saturation ancillaries are our own fit to this equation's saturated states from the
// triple point to 1 K below the critical point (within 0.6 % of them there).

#include "Fluids.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frimo::fluids {

namespace {

constexpr double kM = 66.051;        // g/mol
constexpr double kTc = 386.411;      // K
constexpr double kRhoc = 5.57145;    // mol/L, 368 kg/m³
constexpr double kRbar = 0.08314471; // L bar/(mol K), the paper's gas constant
constexpr double kPc = 4.51675e6;    // Pa, the equation's pressure at its critical point

// b1 … b32 of the paper.
constexpr std::array<double, 32> kB = {
    -0.101623317192e-1, 0.215677129618e1,   -0.648581254334e2,  0.122535596303e5,   -0.206805988259e7,
    -0.379836507323e-3, -0.441333232984e0,  0.158248874708e3,   0.564062216256e6,   -0.124115350431e-3,
    0.494972178825e0,   -0.208058039834e3,  -0.131403187106e-1, 0.212083848812e0,   -0.151263785082e3,
    0.311108025395e-1,  -0.115280979645e-2, 0.437040025765e0,   -0.965596535032e-2, -0.242705525346e6,
    -0.518042519989e8,  -0.119070545681e5,  0.459333195257e9,   -0.719317286511e2,  -0.840102861460e4,
    -0.102910957390e1,  -0.325913880841e5,  -0.412362182230e-2, 0.175102808144e1,   -0.198636624640e-4,
    -0.421363036104e-2, -0.198696760653e1,
};

// The pressure equation is p = ρRT + Σ(n=2..9) a_n ρ^n + exp(-γρ²) Σ(n=10..15) a_n ρ^(2n-17),
// each a_n a sum of b_i T^e. One such piece of a_n: which b, power e of T.
struct Piece {
    int n, b;
    double e;
};

constexpr Piece kPieces[] = {
    {2, 1, 1.0},    {2, 2, 0.5},    {2, 3, 0.0},    {2, 4, -1.0},   {2, 5, -2.0},   {3, 6, 1.0},
    {3, 7, 0.0},    {3, 8, -1.0},   {3, 9, -2.0},   {4, 10, 1.0},   {4, 11, 0.0},   {4, 12, -1.0},
    {5, 13, 0.0},   {6, 14, -1.0},  {6, 15, -2.0},  {7, 16, -1.0},  {8, 17, -1.0},  {8, 18, -2.0},
    {9, 19, -2.0},  {10, 20, -2.0}, {10, 21, -3.0}, {11, 22, -2.0}, {11, 23, -4.0}, {12, 24, -2.0},
    {12, 25, -3.0}, {13, 26, -2.0}, {13, 27, -4.0}, {14, 28, -2.0}, {14, 29, -3.0}, {15, 30, -2.0},
    {15, 31, -3.0}, {15, 32, -4.0},
};

// α^r = A^r/(RT) with A^r = ∫0^ρ (p - ρRT)/ρ'² dρ'. A polynomial piece gives one power term;
// an exponential piece with ρ^(2m+3), m = n-10, integrates to
//   m!/(2γ^(m+1)) · (1 - exp(-δ²) Σ(j=0..m) δ^(2j)/j!),
// a term constant in δ plus m+1 terms with exp(-δ²); together they vanish at δ = 0.
std::vector<ResidualTerm> residualTerms() {
    std::vector<ResidualTerm> terms;
    for (const Piece& p : kPieces) {
        const double b = kB[p.b - 1];
        const double t = 1.0 - p.e; // b T^e/(RT) = b/(R Tc^t) · τ^t
        const double scale = b / (kRbar * std::pow(kTc, t));
        if (p.n <= 9) {
            const int d = p.n - 1;
            terms.push_back({scale * std::pow(kRhoc, d) / d, t, double(d)});
            continue;
        }
        const int m = p.n - 10;
        double factorial = 1.0;
        for (int j = 2; j <= m; ++j)
            factorial *= j;
        const double c = scale * factorial * std::pow(kRhoc, 2 * (m + 1)) / 2.0;
        terms.push_back({c, t, 0.0});
        double jFactorial = 1.0;
        for (int j = 0; j <= m; ++j) {
            if (j > 0) jFactorial *= j;
            terms.push_back({-c / jFactorial, t, 2.0 * j, 2.0});
        }
    }
    // Pieces of different a_n share the same powers; one term for each saves half the work.
    std::vector<ResidualTerm> merged;
    for (const ResidualTerm& term : terms) {
        auto same = [&](const ResidualTerm& o) { return o.t == term.t && o.d == term.d && o.l == term.l; };
        auto it = std::find_if(merged.begin(), merged.end(), same);
        if (it == merged.end())
            merged.push_back(term);
        else
            it->n += term.n;
    }
    return merged;
}

// cp0/R = c0 + Σ c_k Tr^k: each power term gives -c_k/(k(k+1)) τ^(-k), the constant c0 - 1 on ln τ.
IdealGasPart idealGas() {
    constexpr double c0 = 3.354951;
    constexpr double c[] = {4.245301, 3.735248, -1.608254};
    IdealGasPart ideal;
    ideal.logTau = c0 - 1.0;
    for (int k = 1; k <= 3; ++k)
        ideal.power.push_back({-c[k - 1] / (k * (k + 1.0)), -double(k)});
    return ideal;
}

} // namespace

const FluidData& fluidR152a() {
    static const FluidData data{
        .name = "R152a",
        .molarMass = kM,
        .R = 8.314471,
        .Tc = kTc,
        .rhoc = kRhoc,
        .pc = kPc,
        .Tmin = 154.56, // triple point
        .Tmax = 500.0,
        .ideal = idealGas(),
        .residual = residualTerms(),
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           kTc,
                           kPc,
                           true,
                           {{-7.4341860, 1.0}, {1.7576307, 1.5}, {-2.1729990, 2.5}, {-2.7710707, 5.0}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        kTc,
                        kPc,
                        true,
                        {{-7.4341860, 1.0}, {1.7576307, 1.5}, {-2.1729990, 2.5}, {-2.7710707, 5.0}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          kTc,
                          kRhoc,
                          false,
                          {{1.8173293, 1.0 / 3.0},
                           {0.84844037, 2.0 / 3.0},
                           {0.18704150, 5.0 / 3.0},
                           {0.45456540, 16.0 / 3.0},
                           {-7.0067215, 43.0 / 3.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          kTc,
                          kRhoc,
                          false,
                          {{-1.9477621, 2.0 / 6.0},
                           {-2.1575697, 4.0 / 6.0},
                           {-5.7465122, 8.0 / 6.0},
                           {-15.734769, 18.0 / 6.0},
                           {-46.048611, 37.0 / 6.0},
                           {-69.419180, 71.0 / 6.0}}},
    };
    return data;
}

} // namespace frimo::fluids
