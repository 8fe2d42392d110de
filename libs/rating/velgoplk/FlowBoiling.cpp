#include "rating/velgoplk/FlowBoiling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velgoplk {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kG = 9.80665;

struct ReferenceBoiling {
    int16_t code;
    double alpha0; // W/(m² K) at q0
    double q0;     // W/m²
    double qcr01;  // W/m², 0 when not known
};

// Reference coefficients of pool boiling per refrigerant, and the heat flux of the critical
// heat flux function at a reduced pressure of 0.1.
constexpr std::array<ReferenceBoiling, 65> kReference = {{
    {11, 2690, 20000, 363400},   {12, 3290, 20000, 324150},    {13, 3910, 20000, 289140},
    {14, 5165, 20000, 265677},   {22, 3930, 20000, 429580},    {23, 4870, 20000, 111476},
    {32, 5317, 20000, 580464},   {41, 6134, 20000, 584799},    {113, 2180, 20000, 279117},
    {114, 2460, 20000, 260448},  {115, 2890, 20000, 242633},   {116, 3543, 20000, 226856},
    {123, 2600, 20000, 311237},  {124, 2990, 20000, 306397},   {125, 3518, 20000, 303484},
    {134, 3500, 20000, 366430},  {141, 2769, 20000, 371445},   {142, 3170, 20000, 358532},
    {143, 4023, 20000, 338373},  {152, 3834, 20000, 445596},   {170, 5811, 20000, 451060},
    {226, 3700, 20000, 0},       {227, 3800, 20000, 226874},   {290, 4006, 20000, 409028},
    {318, 2710, 20000, 228683},  {500, 3505, 20000, 348462},   {501, 3767, 20000, 397823},
    {502, 2900, 20000, 323987},  {503, 4278, 20000, 338000},   {504, 4595, 20000, 392351},
    {507, 3800, 20000, 323288},  {600, 3395, 20000, 373766},   {1270, 4357, 20000, 440268},
    {1321, 3380, 20000, 279935}, {2361, 2747, 20000, 307864},  {2362, 2776, 20000, 287111},
    {2451, 2606, 20000, 360824}, {2452, 2709, 20000, 342494},  {4011, 3537, 20000, 404866},
    {4012, 3669, 20000, 409016}, {4013, 3468, 20000, 389123},  {4021, 3711, 20000, 355416},
    {4022, 3803, 20000, 382174}, {4041, 3819, 20000, 333025},  {4051, 3352, 20000, 371330},
    {4061, 3534, 20000, 425792}, {4071, 3987, 20000, 413442},  {4072, 3788, 20000, 361252},
    {4073, 4023, 20000, 426784}, {4074, 3839, 20000, 421029},  {4075, 4045, 20000, 447221},
    {4081, 3935, 20000, 376220}, {4091, 3574, 20000, 406426},  {4092, 3613, 20000, 405992},
    {4101, 4645, 20000, 456408}, {4102, 4553, 20000, 434870},  {4111, 3926, 20000, 433372},
    {4112, 3953, 20000, 426814}, {4142, 3476, 20000, 394875},  {5081, 4131, 20000, 294855},
    {5082, 4248, 20000, 308321}, {6001, 3339, 20000, 353402},  {717, 36640, 150000, 1512057},
    {718, 25580, 150000, 0},     {744, 18890, 150000, 689296},
}};

ReferenceBoiling reference(int16_t code) {
    for (const auto& r : kReference)
        if (r.code == code) return r;
    return {code, 0, 0, 0};
}

double fluidFactorC1(int16_t code, double M) {
    switch (code) {
    case 11:
        return 1.87;
    case 12:
        return 1.06;
    case 22:
        return 1.23;
    case 113:
        return 2.2;
    case 717:
        return 1.24;
    default:
        return std::min(0.73 * std::pow(M, 0.11), 2.5);
    }
}

double fluidFactorC2(int16_t code, double M) {
    switch (code) {
    case 11:
        return 1.87;
    case 12:
        return 1.21;
    case 22:
        return 1.2;
    default:
        return std::min(0.36 * std::pow(M, 0.27), 2.5);
    }
}

double coth(double y) {
    if (y > 20) return 1;
    return (std::exp(y) + std::exp(-y)) / (std::exp(y) - std::exp(-y));
}

double prandtl(double cp, double eta, double lambda) {
    return cp * eta * 1000 / lambda;
}

double martinelli(double x, const BoilingProperties& b) {
    return std::pow((1 - x) / x, 0.875) * std::pow(b.eta1 / b.eta2, 0.125) * std::pow(b.rho2 / b.rho1, 0.5);
}

// K of the stratification test and of the flow pattern map.
double stratificationNumber(const BoilingProperties& b, double G, double incl, double x) {
    return std::sqrt(x * x * G * G * G * (1 - x) /
                     (b.rho2 * std::cos(incl) * (b.rho1 - b.rho2) * kG * b.eta1));
}

struct SegmentGeometry {
    double P1 = 0, A1 = 0, P2 = 0, A2 = 0, Si = 0;
};

SegmentGeometry segment(double h) {
    SegmentGeometry g;
    const double s = std::sqrt(h * (1 - h));
    g.Si = 2 * s;
    if (h <= 0.5) {
        g.P1 = (8 * std::sqrt(h) - 2 * s) / 3;
        g.A1 = (12 * s + 8 * std::sqrt(h)) * h / 15;
        g.P2 = kPi - g.P1;
        g.A2 = kPi / 4 - g.A1;
    } else {
        g.P2 = (8 * std::sqrt(1 - h) - 2 * s) / 3;
        g.A2 = (12 * s + 8 * std::sqrt(1 - h)) * (1 - h) / 15;
        g.P1 = kPi - g.P2;
        g.A1 = kPi / 4 - g.A2;
    }
    return g;
}

double balance(const SegmentGeometry& g, double Y) {
    const double inverseY = Y == 0 ? 0 : 1 / Y;
    return 64 * g.A2 * g.A2 * g.A2 / (kPi * kPi * g.P2) *
           (((g.P1 + g.Si) / g.A1 + g.Si / g.A2) * kPi * kPi / (64 * g.A1 * g.A1) *
                std::pow((g.P1 + g.Si) / kPi, 0.25) -
            inverseY) *
           std::pow(kPi / g.P2, 0.25);
}

double stratifiedAlpha(const BoilingProperties& b, float di, double z, double G, float x, double alphaC,
                       double W, double psi, double theta) {
    const auto dTheta =
        static_cast<float>(di * (theta - std::sin(theta)) / (theta + 2 * std::sin(theta / 2)));
    const double eps = VoidFraction(G, b.rho1, b.rho2, b.sigma, x);
    const double alphaG = AlphaSinglePhaseLocal(dTheta, b.lambda2, z, prandtl(b.cp2, b.eta2, b.lambda2),
                                                dTheta * x * G * 0.001 / b.eta2 / eps);
    if (W <= 1) return (1 - psi) * alphaC + psi * alphaG;
    const double ratio = alphaG / alphaC;
    const double D = 1 - psi;
    const double U = 1 - ratio;
    const double N = 1 - U * psi;
    const double c1 = coth(std::sqrt(W) * D);
    const double c2 = coth(std::sqrt(ratio * W) * psi);
    const double T1 = c1 * std::sqrt(W) * D * ratio * psi;
    const double Z = 1 - N / (c2 * std::sqrt(ratio * W) * D * psi + T1);
    return alphaC * N / (1 + (U * U * D * psi / ratio) * Z);
}

} // namespace

BoilingProperties boilingProperties(const PlkRefrigerantRecord& r) {
    BoilingProperties b;
    b.code = r.BIndex;
    b.cp1 = r.Cp1;
    b.cp2 = r.Cp2;
    b.r = r.DH;
    b.eta1 = r.Eta1;
    b.eta2 = r.Eta2;
    b.lambda1 = r.Lambda1;
    b.lambda2 = r.Lambda2;
    b.M = r.M;
    b.pc = r.pc;
    b.p = r.p;
    b.rho1 = r.Rho1;
    b.rho2 = r.Rho2;
    b.sigma = r.Sigma;
    b.tR = r.tR;
    b.tNB = r.tNB;
    return b;
}

double WallConductivity(int32_t TMat) {
    switch (static_cast<int16_t>(TMat)) {
    case 1:
        return 320;
    case 2:
        return 221;
    case 3:
        return 50;
    case 4:
        return 21;
    case 5:
        return 15;
    default:
        return 0;
    }
}

double VoidFraction(double G, double rho1, double rho2, double sigma, double x) {
    const double eps =
        (x / rho2) / ((1 + 0.12 * (1 - x)) * (x / rho2 + (1 - x) / rho1) +
                      1.18 * (1 - x) * std::pow(kG * sigma * (rho1 - rho2), 0.25) / (G * std::sqrt(rho1)));
    return std::clamp(eps, 0.0, 1.0);
}

double StratifiedAngle(double G, double rho1, double rho2, double sigma, double x) {
    const double eps = VoidFraction(G, rho1, rho2, sigma, x);
    double theta = 2 * kPi * eps * x;
    double t = theta;
    for (int round = 0; round < kAngleRounds; ++round) {
        t = std::sin(theta) + 2 * kPi * eps;
        theta = (theta + t) / 2;
        if (std::fabs((theta - t) / t) <= 0.00001) break;
    }
    return t;
}

FlowBounds FlowPatternBounds(float di, double Y, double G, double rho1, double rho2, double sigma,
                             double incl, double x, double Xtt) {
    const double eps = VoidFraction(G, rho1, rho2, sigma, x);
    const double theta = StratifiedAngle(G, rho1, rho2, sigma, x);
    double h = 15 * kPi * (1 - eps) / (8 * (4 * std::sin(theta / 4) + 3 * std::sin(theta / 2)));
    if (!(h > 0)) h = 0.0001;
    if (h > 1) h = 0.9999;
    const double target = Xtt * Xtt;
    double phi = balance(segment(h), Y);
    auto phiAt = std::bit_cast<uint64_t>(h);
    double step = 1;
    // Past about fifty halvings the step no longer moves h: the bound ends a search whose
    // target the balance never reaches, with the bounds of the h it came closest to. The
    // balance is a function of h alone: a round at the h of the last one keeps its value.
    for (int round = 0; round < kBoundSearchRounds; ++round) {
        if (std::bit_cast<uint64_t>(h) != phiAt) {
            phi = balance(segment(h), Y);
            phiAt = std::bit_cast<uint64_t>(h);
        }
        if (std::fabs(target - phi) <= 1e-7) break;
        step /= 2;
        // The balance falls as the liquid level rises: a balance above Xtt² raises h, one below
        // lowers it. (Stepping the other way ran every search to an end of the tube, so that the
        // bounds were the same for every flow and the map never left one pattern.)
        if (target - phi < 0) {
            h += step;
            if (h >= 1) h = 0.9999;
        } else {
            h -= step;
            if (h <= 0) h = 0.0001;
        }
    }
    const SegmentGeometry g = segment(h);
    const double B = sigma / ((0.001 * di) * (0.001 * di) * kG * rho1);
    FlowBounds f;
    f.Gs = std::sqrt(51211.69 / (kPi * kPi * kPi) * g.A2 * g.A1 * g.A1);
    f.Gw = std::sqrt(16 * g.A1 * g.A1 * g.A1 / (kPi * kPi * std::sqrt(1 - (2 * h - 1) * (2 * h - 1))) *
                     (kPi * kPi / (25 * h * h) * B + 1 / std::cos(incl)));
    const double xiM = std::pow(1.138 + 2 * std::log(kPi / (1.5 * g.A2)), -2);
    f.Gm = std::sqrt(7680 * g.A1 * g.A1 / (kPi * kPi * xiM) * B);
    f.Gb = std::sqrt(128 * g.A2 * g.A2 * g.A1 / (kPi * kPi * g.Si));
    f.phi = phi;
    f.theta = theta;
    return f;
}

int FlowPatternCode(float di, const BoilingProperties& b, double G, double incl, double x) {
    const double Xtt = martinelli(x, b);
    const double K = stratificationNumber(b, G, incl, x);
    const double F = std::sqrt(G * G * x * x / (0.001 * di * kG * b.rho1 * b.rho2));
    const double ReL = (1 - x) * G * di * 0.001 / b.eta1;
    const double fL = 0.3164 / std::pow(ReL, 0.25);
    const double T = std::sqrt(G * G * (1 - x) * (1 - x) * fL /
                               (b.rho1 * std::cos(incl) * (b.rho1 - b.rho2) * di * kG * 0.002));
    const FlowBounds f = FlowPatternBounds(di, 0, G, b.rho1, b.rho2, b.sigma, incl, x, Xtt);
    if (K <= f.Gs) return kPatternStratified;
    if (F <= f.Gw) return kPatternStratifiedWavy;
    if (f.Gb <= T) return kPatternBubbly;
    if (Xtt >= 0.34) return kPatternIntermittent;
    if (F < f.Gm || Xtt >= 0.51) return kPatternAnnular;
    return kPatternMist;
}

double AlphaSinglePhaseLocal(double d, double lambda, double z, double Pr, double Re) {
    const double r = std::min(0.001 * d / z, 1.0);
    const double NuLam = z < 0.01 * d ? 0.455 * std::cbrt(Pr) * std::sqrt(r * Re)
                                      : std::cbrt(4.36 * 4.36 * 4.36 + 1.302 * 1.302 * 1.302 * r * Pr * Re);
    const double xi = std::pow(1.82 * std::log10(Re) - 1.64, -2);
    const double NuTurb = (Re - 1000) * (xi / 8) * Pr /
                          (1 + 12.7 * std::sqrt(xi / 8) * (std::pow(Pr, 2.0 / 3) - 1)) *
                          (1 + std::pow(r, 2.0 / 3) / 3);
    const double Nu = std::max(NuTurb, NuLam);
    return Nu * lambda / d * 1000;
}

double AlphaConvectiveBoiling(const BoilingProperties& b, float di, float s, int32_t TMat, double z, double G,
                              double incl, float x) {
    const double ReLO = G * di * 0.001 / b.eta1;
    const double ReGO = G * di * 0.001 / b.eta2;
    const double alphaGO = AlphaSinglePhaseLocal(di, b.lambda2, z, prandtl(b.cp2, b.eta2, b.lambda2), ReGO);
    const double alphaLO = AlphaSinglePhaseLocal(di, b.lambda1, z, prandtl(b.cp1, b.eta1, b.lambda1), ReLO);
    const double R = b.rho1 / b.rho2;
    const double xd = x;
    const double A = std::pow(
        std::pow(xd, 0.01) * (alphaGO / alphaLO) * (1 + 8 * std::pow(1 - xd, 0.7) * std::pow(R, 0.67)), -2);
    const double B =
        std::pow((1 - xd) + 1.2 * std::pow(xd, 0.4) * std::pow(1 - xd, 0.01) * std::pow(R, 0.37), -2.2);
    const double alphaC = alphaLO * std::pow(A + B, -0.5);

    const double Xtt = martinelli(xd, b);
    const FlowBounds f = FlowPatternBounds(di, 0, G, b.rho1, b.rho2, b.sigma, incl, xd, Xtt);
    const double K = stratificationNumber(b, G, incl, xd);
    if (K > 2 * f.Gs) return alphaC;

    const double theta = f.theta;
    const double psi = theta / (4 * kPi);
    const double wall = WallConductivity(TMat) * s * 0.004;
    // A wall that conducts nothing (unknown material) leaves the dry part of the tube to the
    // vapour alone: the limit of a very large W.
    const double W = wall > 0 ? kPi * kPi * alphaC * di * (di + s) * 1e-6 / wall : 1e12;
    return stratifiedAlpha(b, di, z, G, x, alphaC, W, psi, theta);
}

double AlphaNucleateBoiling(const BoilingProperties& b, float di, float s, int32_t TMat, double G, double q,
                            double roughness, double incl, double x) {
    const ReferenceBoiling ref = reference(b.code);
    if (ref.q0 <= 0) return 0; // no reference coefficient for the refrigerant
    const double lws = WallConductivity(TMat) * s * 0.001;
    const double ps = b.p / b.pc;
    const double qcr = 2.79 * ref.qcr01 * std::pow(ps, 0.4) * (1 - ps);
    const double kappa1 = 0.8 - 0.13 * std::pow(10.0, 0.66 * ps);
    double Fw = 1;
    if (lws < 1) {
        const double l = std::log(lws);
        Fw = 1.002 + 0.04887 * l - 0.02858 * l * l - 0.002976 * l * l * l + 0.0004011 * l * l * l * l;
    }
    const double kappaF = kappa1 * Fw;
    const double qRatio = q / ref.q0;
    const double rough = std::pow(roughness, 0.133);
    const double alphaP =
        ref.alpha0 * std::pow(qRatio, 0.8 - 0.1 * std::pow(10.0, 0.76 * ps)) *
        (2.816 * std::pow(ps, 0.45) + (3.4 + 1.7 / (1 - std::pow(ps, 7))) * std::pow(ps, 3.7)) *
        std::pow(0.01 / (0.001 * di), 0.4) * rough * fluidFactorC2(b.code, b.M);

    double C = fluidFactorC1(b.code, b.M);
    if (lws < 0.7) {
        const double l = std::log(lws);
        double Fp = 0;
        switch (FlowPatternCode(di, b, G, incl, x)) {
        case kPatternStratified:
        case kPatternStratifiedWavy:
            Fp = std::min(
                0.8559 - 0.07009 * l - 0.1764 * l * l - 0.05128 * l * l * l - 0.004391 * l * l * l * l, 0.86);
            break;
        case kPatternBubbly:
            Fp = 1;
            break;
        case kPatternIntermittent:
            Fp = std::min(0.9981 - 0.04074 * l - 0.08436 * l * l - 0.01369 * l * l * l -
                              0.0001571 * l * l * l * l,
                          1.0);
            break;
        case kPatternAnnular:
            Fp = std::min(0.9946 - 0.05409 * l - 0.07981 * l * l - 0.01352 * l * l * l -
                              0.0002591 * l * l * l * l,
                          1.0);
            break;
        default:
            Fp = 0;
            break;
        }
        C *= Fp;
    }
    const double Fpf = 2.692 * std::pow(ps, 0.43) + 1.6 * std::pow(ps, 6.5) / (1 - std::pow(ps, 4.4));
    // Without a critical heat flux for the refrigerant the quality correction has no scale.
    const double Fx = qcr > 0 ? 1 - std::pow(ps, 0.1) * std::pow(q / qcr, 0.3) * x : 1;
    const double alphaFb = ref.alpha0 * C * Fpf * std::pow(qRatio, kappaF) * rough *
                           std::pow(0.01 / (0.001 * di), 0.5) * Fx * std::pow(G * 0.01, 0.25);
    if (alphaP >= alphaFb) return alphaFb;
    return alphaP * std::pow(qRatio, kappaF - kappa1);
}

namespace {

double onsetHeatFlux(const BoilingProperties& b, float di, double G) {
    const double T = b.tR + 273.15;
    const double ReLO = G * di * 0.001 / b.eta1;
    const double alphaLO =
        AlphaSinglePhaseLocal(di, b.lambda1, 1e-5, prandtl(b.cp1, b.eta1, b.lambda1), ReLO);
    return 2 * b.sigma * T * alphaLO / (0.0003 * b.r * b.rho2);
}

} // namespace

double NucleateBoilingOnset(float di, double G, const PlkRefrigerantRecord& record) {
    return onsetHeatFlux(boilingProperties(record), di, G);
}

bool FlowBoilingAlpha(float /*da*/, float di, float s, int32_t TMat, double G, float n, double q, float x0,
                      double* alphaConvective, double* alphaNucleate, double* alpha,
                      const PlkRefrigerantRecord& record) {
    const BoilingProperties b = boilingProperties(record);
    const double L = di * b.r * G / (4 * q);
    const double qOnb = onsetHeatFlux(b, di, G);

    float x = x0;
    auto z = static_cast<float>(1e-5);
    const float xStep = 0.1f / n;
    const auto zStep = static_cast<float>(0.1 * L);
    const float xEnd = 1 / n;
    double sumC = 0, sumB = 0, sum = 0;
    int points = 0;
    while (x <= xEnd && points < kBoilingPoints) {
        const double ac = AlphaConvectiveBoiling(b, di, s, TMat, z, G, 0, x);
        double ab = 0;
        double a = ac;
        if (q >= qOnb) {
            ab = AlphaNucleateBoiling(b, di, s, TMat, G, q, 1.5, 0, x);
            a = std::cbrt(ab * ab * ab + ac * ac * ac);
        }
        sumC += ac;
        sumB += ab;
        sum += a;
        ++points;
        x += xStep;
        z += zStep;
    }
    if (points == 0) {
        *alphaConvective = *alphaNucleate = *alpha = 0;
        return false;
    }
    *alphaConvective = sumC / points;
    *alphaNucleate = sumB / points;
    *alpha = sum / points;
    return true;
}

} // namespace velgoplk
