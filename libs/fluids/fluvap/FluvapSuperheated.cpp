// The superheated vapour: whole states and single properties, given the pressure or the
// saturation temperature that fixes it, and the vapour temperature.
#include "FluvapEngine.h"
#include "FluvapExports.h"
#include "FluvapInternal.h"

#include <algorithm>
#include <cmath>

namespace fluvap {
namespace {

constexpr std::string_view kSuperheatCaption = "Modul: Fluvap.dll, Function HGA_t";
constexpr std::string_view kSuperheatText = "Die Überhitzung liegt unterhalb der Sättigungstemperatur";

// Enough for any search that converges: a few tens of passes from its start.
constexpr int kSearchEvaluations = 2000;

void warnSuperheat() {
    warn(kSuperheatCaption, kSuperheatText);
}

// The saturation pressure at t2 (°C): R22 by its own equation without a range check, the
// others with the check and message of the vapour-pressure equation.
std::optional<double> pressureAt(int code, float t2) {
    if (const EngineRefrigerant* r = engineRefrigerant(code)) return enginePressure(*r, t2);
    double p = 0;
    if (code == 22) {
        PSatR22(&p, t2);
    } else if (!ownRefrigerant(code) || !PSat(code, &p, t2)) {
        return std::nullopt;
    }
    // R12, R22 and R717: the old routine checks the range, the engine's equation gives p.
    if (const auto e = ownEngineSaturated(code, static_cast<double>(t2) + kKelvin)) return e->p;
    return p;
}

// The density of a state given by its saturation temperature: the search on the reduced
// equation (R290 and R744 come from the engine).
std::optional<double> densityAtSaturationTemperature(int code, double p, double T) {
    return RhoVapSearch(code, p, T);
}

struct Vapour {
    double cp = 0, cv = 0, e = 0, eta = 0, h = 0, ks = 0, lambda = 0, rho = 0, s = 0, w = 0;
    bool eta1 = false, lambda1 = false;
};

// The caloric properties of the vapour at (p, rho, T), rho in the kernel's unit.
void caloric(int code, double p, double rho, double T, Vapour& v) {
    v.rho = rho;
    v.h = HVap(code, p, rho, T);
    v.s = SVap(code, rho, T);
    v.cv = CvVap(code, rho, T);
    v.cp = CpVap(code, v.cv, rho, T);
    v.ks = KappaVap(code, v.cp, v.cv, p, rho, T);
    v.w = WVap(code, v.cp, v.cv, rho, T);
}

void transport(int code, float t, Vapour& v) {
    double liquid = 0;
    v.eta1 = EtaSat(code, t, &liquid, &v.eta);
    v.lambda1 = LambdaSat(code, t, &liquid, &v.lambda);
}

bool finiteVapour(const Vapour& v) {
    return allFinite({v.cp, v.cv, v.e, v.h, v.ks, v.rho, v.s, v.w}) && v.eta1 && v.lambda1 &&
           allFinite({v.eta, v.lambda});
}

double exergyOfVapour(int code, double h, double s) {
    double e1 = 0, e2 = 0;
    Exergy(code, h, h, s, s, &e1, &e2);
    return e2;
}

double densityOut(int code, double rho) {
    return code == kR717 ? rho * kR717DensityFactor : rho;
}

Vapour fromEngine(const EngineVapour& e) {
    Vapour v;
    v.cp = e.Cp;
    v.cv = e.Cv;
    v.e = e.E;
    v.eta = e.Eta;
    v.h = e.H;
    v.ks = e.KS;
    v.lambda = e.Lambda;
    v.rho = e.Rho;
    v.s = e.S;
    v.w = e.W;
    v.eta1 = v.lambda1 = true;
    return v;
}

void write(const Vapour& v, double* Cp, double* Cv, double* E, double* Eta, double* H, double* KS,
           double* Lambda, double* Rho, double* S, double* W) {
    *Cp = v.cp;
    *Cv = v.cv;
    *E = v.e;
    *Eta = v.eta;
    *H = v.h;
    *KS = v.ks;
    *Lambda = v.lambda;
    *Rho = v.rho;
    *S = v.s;
    *W = v.w;
}

// The saturation temperature (K) at p of an own refrigerant, with the range check of its routine.
std::optional<double> saturationTemperature(int code, double p) {
    if (const EngineRefrigerant* r = engineRefrigerant(code)) return engineSaturationTemperature(*r, p);
    const auto T = TsSat(code, p);
    if (!T) return T;
    // R12, R22 and R717: the old inverse checks the range, the engine's equation gives T.
    if (const auto Te = ownEngineSaturationTemperature(code, p)) return Te;
    return T;
}

// R12, R22 and R717: the caloric values of the vapour from the engine's reference equation,
// once the old routines have checked the state (their messages stand); the transport stays.
bool caloricFromEngine(int code, double p, float t, float t2, Vapour& v) {
    if (!ownEngineBacked(code)) return true;
    const auto e = ownEngineVapour(code, p, static_cast<double>(t) + kKelvin, t == t2);
    if (!e) return false;
    v.cp = e->Cp;
    v.cv = e->Cv;
    v.e = e->E;
    v.h = e->H;
    v.ks = e->KS;
    v.rho = e->Rho;
    v.s = e->S;
    v.w = e->W;
    return true;
}

// The vapour of R290 or R744 at (p, t), t2 its saturation temperature; none when no value.
std::optional<Vapour> engineState(const EngineRefrigerant& r, double p, float t, float t2) {
    const auto e = engineVapour(r, p, t, t2);
    if (!e) return std::nullopt;
    return fromEngine(*e);
}

bool superheatedAtPressure(int32_t code, double p, float t, double* Cp, double* Cv, double* E, double* Eta,
                           double* H, double* KS, double* Lambda, double* Rho, double* S, float* t2,
                           double* W) {
    const int c = refrigerant(code);
    if (!ownRefrigerant(c)) return false;
    const auto Ts = saturationTemperature(c, p);
    if (!Ts) return false;
    *t2 = static_cast<float>(*Ts - kKelvin);
    // Compared with the saturation temperature as reported: the caller's t at that temperature
    // (its saturated vapour) may lie a rounding below the double one.
    if (!(t >= *t2)) {
        warnSuperheat();
        return false;
    }
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto v = engineState(*r, p, t, *t2);
        if (!v) return false;
        write(*v, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, W);
        return true;
    }
    const double T = t + kKelvin;
    double rho1 = 0;
    if (!Rho1Boil(c, &rho1, T)) return false;
    const auto rho = RhoVap(c, p, T);
    if (!rho) return false;
    Vapour v;
    caloric(c, p, *rho, T, v);
    v.e = exergyOfVapour(c, v.h, v.s);
    v.rho = densityOut(c, v.rho);
    if (!caloricFromEngine(c, p, t, *t2, v)) return false;
    transport(c, t, v);
    if (!finiteVapour(v)) return false;
    write(v, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, W);
    return true;
}

// The front of the single properties at a pressure: the saturation temperature (K) when the
// state is a superheated vapour of an own refrigerant.
std::optional<double> frontAtPressure(int code, double p, float t) {
    if (!ownRefrigerant(code)) return std::nullopt;
    const auto Ts = saturationTemperature(code, p);
    if (!Ts) return std::nullopt;
    // As superheatedAtPressure: the saturated vapour at the reported saturation temperature.
    if (!(t >= static_cast<float>(*Ts - kKelvin))) {
        warnSuperheat();
        return std::nullopt;
    }
    return Ts;
}

enum class Hg { Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, W };

double vapourTransport(int code, float t, Hg x) {
    double liquid = 0, vapour = 0;
    const bool known =
        x == Hg::Eta ? EtaSat(code, t, &liquid, &vapour) : LambdaSat(code, t, &liquid, &vapour);
    return known ? vapour : 0.0;
}

// One property of the vapour at (p, T) with the density rho (kernel unit).
double fromDensity(int code, double p, double rho, double T, Hg x) {
    switch (x) {
    case Hg::Rho:
        return densityOut(code, rho);
    case Hg::H:
        return HVap(code, p, rho, T);
    case Hg::S:
        return SVap(code, rho, T);
    default:
        break;
    }
    const double cv = CvVap(code, rho, T);
    if (x == Hg::Cv) return cv;
    const double cp = CpVap(code, cv, rho, T);
    switch (x) {
    case Hg::Cp:
        return cp;
    case Hg::KS:
        return KappaVap(code, cp, cv, p, rho, T);
    case Hg::W:
        return WVap(code, cp, cv, rho, T);
    default:
        return 0.0;
    }
}

// One property of the engine's vapour.
double member(const Vapour& v, Hg x) {
    switch (x) {
    case Hg::Cp:
        return v.cp;
    case Hg::Cv:
        return v.cv;
    case Hg::E:
        return v.e;
    case Hg::Eta:
        return v.eta;
    case Hg::H:
        return v.h;
    case Hg::KS:
        return v.ks;
    case Hg::Lambda:
        return v.lambda;
    case Hg::Rho:
        return v.rho;
    case Hg::S:
        return v.s;
    case Hg::W:
        return v.w;
    }
    return 0.0;
}

double singleAtPressure(int32_t code, double p, float t, Hg x) {
    const int c = refrigerant(code);
    const auto Ts = frontAtPressure(c, p, t);
    if (!Ts) return 0.0;
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto v = engineState(*r, p, t, static_cast<float>(*Ts - kKelvin));
        return v ? valueOrZero(member(*v, x)) : 0.0;
    }
    const double T = t + kKelvin;
    if (x == Hg::Eta || x == Hg::Lambda) return valueOrZero(vapourTransport(c, t, x));
    double rho1 = 0;
    if (x == Hg::E && !Rho1Boil(c, &rho1, T)) return 0.0;
    const auto rho = RhoVap(c, p, T);
    if (!rho) return 0.0;
    if (ownEngineBacked(c)) {
        const auto e = ownEngineVapour(c, p, T, t == static_cast<float>(*Ts - kKelvin));
        return e ? valueOrZero(member(fromEngine(*e), x)) : 0.0;
    }
    if (x == Hg::E) return valueOrZero(exergyOfVapour(c, HVap(c, p, *rho, T), SVap(c, *rho, T)));
    return valueOrZero(fromDensity(c, p, *rho, T, x));
}

// The nine refrigerants with vapour transport correlations.
bool transportServed(int code) {
    return ownRefrigerant(code) || refC32Blend(code);
}

double singleAtSaturationTemperature(int32_t code, float t2, float t, Hg x) {
    if (!(t >= t2)) {
        warnSuperheat();
        return 0.0;
    }
    const int c = refrigerant(code);
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto p = enginePressure(*r, t2);
        if (!p) return 0.0;
        const auto v = engineState(*r, *p, t, t2);
        return v ? valueOrZero(member(*v, x)) : 0.0;
    }
    if (x == Hg::Eta || x == Hg::Lambda) {
        if (!transportServed(c)) return 0.0;
        double liquid = 0, vapour = 0;
        if (x == Hg::Eta) {
            if (c == 502)
                EtaSatR502(t, &liquid, &vapour);
            else if (c == 507)
                EtaSatR507(t, &liquid, &vapour);
            else if (c == 4041)
                EtaSatR404A(t, &liquid, &vapour);
            else if (!EtaSat(c, t, &liquid, &vapour))
                return 0.0;
        } else if (!LambdaSat(c, t, &liquid, &vapour)) {
            return 0.0;
        }
        return valueOrZero(vapour);
    }
    const auto p = pressureAt(c, t2);
    if (!p) return 0.0;
    const double T = t + kKelvin;
    const auto engine = [&]() -> std::optional<double> {
        const auto e = ownEngineVapour(c, *p, T, t == t2);
        if (!e) return std::nullopt;
        return valueOrZero(member(fromEngine(*e), x));
    };
    if (x == Hg::Rho) { // the density at the pressure, as the exports at a pressure find it
        const auto rho = RhoVap(c, *p, T);
        if (!rho) return 0.0;
        if (ownEngineBacked(c)) return engine().value_or(0.0);
        return valueOrZero(densityOut(c, *rho));
    }
    double rho1 = 0;
    if (x == Hg::E && !Rho1Boil(c, &rho1, T)) return 0.0;
    const auto rho = densityAtSaturationTemperature(c, *p, T);
    if (!rho) return 0.0;
    if (ownEngineBacked(c)) return engine().value_or(0.0);
    if (x != Hg::E) return valueOrZero(fromDensity(c, *p, *rho, T, x));
    const double h = HVap(c, *p, *rho, T);
    const double h1 = H1Boil(c, h, rho1, *rho, T);
    const double s = SVap(c, *rho, T);
    double e1 = 0, e2 = 0;
    Exergy(c, h1, h, s - (h - h1) / T, s, &e1, &e2);
    return valueOrZero(e2);
}

} // namespace

void EtaSatR502(float t, double* eta1, double* eta2) {
    EtaSat(502, t, eta1, eta2);
}

void EtaSatR404A(float t, double* eta1, double* eta2) {
    EtaSat(4041, t, eta1, eta2);
}

std::optional<double> RhoVapSearch(int code, double p, double T) {
    const FluidConstants* k = constantsOf(code);
    if (k == nullptr) return std::nullopt;
    double rho = 0, rhoR = 0, step = 0, Tr = 0;
    if (!RhoVapStart(code, &rho, &rhoR, Acentric(code), p, &step, T, &Tr)) return std::nullopt;
    const double pr = p / k->pc;
    const double tolerance = std::min(1e-6, 1e-10 * pr); // as RhoVap: relative to the pressure
    int evaluations = 0;
    auto difference = [&] {
        ++evaluations;
        return pr - PReduced(code, rhoR, Tr);
    };
    auto move = [&](double by) {
        rho += by;
        rhoR = rho / k->rhoc;
    };
    while (evaluations < kSearchEvaluations) {
        double d = difference();
        const double direction = d >= 0 ? 1.0 : -1.0;
        const double before = rho;
        do {
            move(direction * step);
            d = difference();
            if (std::fabs(d) <= tolerance) return k->rhoc * rhoR;
        } while (direction * d > 0 && evaluations < kSearchEvaluations);
        if (!std::isfinite(d)) return std::nullopt;
        step *= 0.3333333333333333;
        move(-direction * step);
        // A step below the resolution of the density can no longer move it.
        if (rho == before || step == 0.0) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace fluvap

using namespace fluvap;

bool HG_p(int32_t code, double p, float t, double* Cp, double* Cv, double* E, double* Eta, double* H,
          double* KS, double* Lambda, double* Rho, double* S, float* t2, double* W) {
    return superheatedAtPressure(code, p, t, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, t2, W);
}

bool HGA_p(int32_t code, double p, float t, double* Cp, double* Cv, double* E, double* Eta, double* H,
           double* KS, double* Lambda, double* Rho, double* S, float* t2, double* W) {
    return superheatedAtPressure(code, p, t, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, t2, W);
}

bool HG_t2(int32_t code, float t2, float t, double* Cp, double* Cv, double* E, double* Eta, double* H,
           double* KS, double* Lambda, double* p, double* Rho, double* S, double* W) {
    if (!(t >= t2)) {
        warnSuperheat();
        return false;
    }
    const int c = refrigerant(code);
    const auto pSat = pressureAt(c, t2);
    if (!pSat) return false;
    *p = *pSat;
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto v = engineState(*r, *pSat, t, t2);
        if (!v) return false;
        write(*v, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, W);
        return true;
    }
    const double T = t + kKelvin;
    double rho1 = 0;
    if (!Rho1Boil(c, &rho1, T)) return false;
    const auto rho = densityAtSaturationTemperature(c, *pSat, T);
    if (!rho) return false;
    Vapour v;
    caloric(c, *pSat, *rho, T, v);
    const double h1 = H1Boil(c, v.h, rho1, *rho, T);
    double e1 = 0;
    Exergy(c, h1, v.h, v.s - (v.h - h1) / T, v.s, &e1, &v.e);
    v.rho = densityOut(c, v.rho);
    if (!caloricFromEngine(c, *pSat, t, t2, v)) return false;
    transport(c, t, v);
    if (!finiteVapour(v)) return false;
    write(v, Cp, Cv, E, Eta, H, KS, Lambda, Rho, S, W);
    return true;
}

extern "C" FLUVAP_EXPORT decltype(HG_t2) HGA_t2 __attribute__((alias("HG_t2")));

#define FLUVAP_SUPERHEATED(X)                                                                                \
    double HGp_##X(int32_t code, double p, float t) {                                                        \
        return singleAtPressure(code, p, t, Hg::X);                                                          \
    }                                                                                                        \
    double HGt_##X(int32_t code, float t2, float t) {                                                        \
        return singleAtSaturationTemperature(code, t2, t, Hg::X);                                            \
    }
FLUVAP_SUPERHEATED(Cp)
FLUVAP_SUPERHEATED(Cv)
FLUVAP_SUPERHEATED(E)
FLUVAP_SUPERHEATED(Eta)
FLUVAP_SUPERHEATED(H)
FLUVAP_SUPERHEATED(KS)
FLUVAP_SUPERHEATED(Lambda)
FLUVAP_SUPERHEATED(Rho)
FLUVAP_SUPERHEATED(S)
FLUVAP_SUPERHEATED(W)
#undef FLUVAP_SUPERHEATED

double HGp_t2(int32_t code, double p, float t) {
    const auto Ts = frontAtPressure(refrigerant(code), p, t);
    return Ts ? valueOrZero(*Ts - kKelvin) : 0.0;
}

double HGt_p(int32_t code, float t2, float t) {
    if (!(t >= t2)) {
        warnSuperheat();
        return 0.0;
    }
    const auto p = pressureAt(refrigerant(code), t2);
    return p ? valueOrZero(*p) : 0.0;
}
