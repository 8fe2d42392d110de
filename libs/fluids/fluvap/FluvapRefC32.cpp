// The saturated state of R134a, R507 and R404A through RefC32v2.dll, bound by name for the
// duration of one call.
#include "FluvapInternal.h"

#include "platform/LibraryLoader.h"

#include <cmath>

namespace fluvap {
namespace {

using AtT = int (*)(const char* name, double T, double* value);
using AtTp = int (*)(const char* name, double T, double p, double* value);

const char kAnchor = 0; // an address inside this library: the outside ones sit beside it

const char* refC32Name(int code) {
    switch (code) {
    case 134:
        return "R134a";
    case 4041:
        return "R404A";
    case 507:
        return "R507";
    default:
        return nullptr;
    }
}

// The library with the five entries this library calls, released when it goes.
class RefC32Library {
public:
    RefC32Library() {
        m_library = platform::loadLibrary("RefC32v2.dll", &kAnchor);
        if (m_library == nullptr) {
            warn(kModuleCaption, "RefC32v2.dll nicht gefunden");
            m_result = RefC32Result::LibraryMissing;
            return;
        }
        hl = entry<AtT>("S_h_l");
        hv = entry<AtTp>("S_h_v");
        pd = entry<AtT>("S_p_d");
        vl = entry<AtT>("S_v_l");
        vv = entry<AtTp>("S_v_v");
        if (m_result != RefC32Result::Ok) {
            platform::freeLibrary(m_library);
            m_library = nullptr;
        }
    }
    ~RefC32Library() { platform::freeLibrary(m_library); }
    RefC32Library(const RefC32Library&) = delete;
    RefC32Library& operator=(const RefC32Library&) = delete;

    RefC32Result result() const { return m_result; }

    AtT hl = nullptr, pd = nullptr, vl = nullptr;
    AtTp hv = nullptr, vv = nullptr;

private:
    template <typename Fn> Fn entry(const char* name) {
        auto fn = platform::entry<Fn>(m_library, name);
        if (fn == nullptr) {
            warn(kModuleCaption, "Function not found!");
            m_result = RefC32Result::EntryMissing;
        }
        return fn;
    }

    void* m_library = nullptr;
    RefC32Result m_result = RefC32Result::Ok;
};

// Whose transport a caller reads: the pump-circulation values read the liquid's alone.
enum class Transport { BothPhases, LiquidOnly };

// Every entry must answer for the state: a status other than 0 leaves its value unwritten. The
// vapour's transport is left 0 when the caller reads the liquid's only.
bool stateAt(const RefC32Library& lib, int code, float t, Transport transport, RefC32Saturated& s) {
    const char* name = refC32Name(code);
    if (name == nullptr) return false;
    const double T = t + kKelvin;
    double p = NAN, p1 = NAN, hl = NAN, hv = NAN, vl = NAN, vv = NAN;
    if (lib.pd(name, T, &p) != 0 || !std::isfinite(p)) return false;
    if (lib.pd(name, T + 1, &p1) != 0) return false;
    if (lib.hl(name, T, &hl) != 0 || lib.hv(name, T, p, &hv) != 0) return false;
    if (lib.vl(name, T, &vl) != 0 || lib.vv(name, T, p, &vv) != 0) return false;
    if (!allFinite({p1, hl, hv, vl, vv}) || !(vl > 0) || !(vv > 0)) return false;
    s.p = p * 1e-5;
    s.p1 = p1 * 1e-5;
    s.h1 = hl * 0.001;
    s.h2 = hv * 0.001;
    s.dh = (hv - hl) * 0.001;
    s.rho1 = 1.0 / vl;
    s.rho2 = 1.0 / vv;
    if (refC32Blend(code)) {
        const bool liquidOnly = transport == Transport::LiquidOnly;
        double lambda1 = NAN, eta1 = NAN;
        double lambda2 = liquidOnly ? 0.0 : NAN, eta2 = liquidOnly ? 0.0 : NAN;
        TransportSat(code, t, liquidOnly, &eta1, &eta2, &lambda1, &lambda2);
        if (!allFinite({lambda1, lambda2, eta1, eta2})) return false;
        s.lambda1 = lambda1;
        s.lambda2 = lambda2;
        s.eta1 = eta1;
        s.eta2 = eta2;
        s.transport = true;
    }
    return true;
}

void write(const RefC32Saturated& s, double* rho1, double* rho2, double* dh, double* lambda1, double* eta1) {
    *rho1 = s.rho1;
    *rho2 = s.rho2;
    *dh = s.dh;
    if (s.transport) {
        *lambda1 = s.lambda1;
        *eta1 = s.eta1;
    }
}

// The temperature whose dew pressure is p: Newton steps on ln p over 1/T (nearly a straight
// line), from the slope between two temperatures of the usual range.
std::optional<float> dewTemperature(const RefC32Library& lib, int code, double pBar) {
    const char* name = refC32Name(code);
    if (name == nullptr || !(pBar > 0) || !std::isfinite(pBar)) return std::nullopt;
    const double target = std::log(pBar * 1e5);
    auto lnp = [&](double T) -> std::optional<double> {
        double p = NAN;
        if (lib.pd(name, T, &p) != 0 || !(p > 0) || !std::isfinite(p)) return std::nullopt;
        return std::log(p);
    };
    double x0 = 1.0 / 240.0, x1 = 1.0 / 290.0;
    auto y0 = lnp(1.0 / x0), y1 = lnp(1.0 / x1);
    if (!y0 || !y1) return std::nullopt;
    for (int i = 0; i < 60; ++i) {
        if (std::fabs(*y1 - target) <= 1e-10) return static_cast<float>(1.0 / x1 - kKelvin);
        if (*y1 == *y0) return std::nullopt;
        const double x2 = x1 + (target - *y1) * (x1 - x0) / (*y1 - *y0);
        if (!(x2 > 0) || !std::isfinite(x2)) return std::nullopt;
        const auto y2 = lnp(1.0 / x2);
        if (!y2) return std::nullopt; // above the critical point or below the fluid's range
        x0 = x1;
        y0 = y1;
        x1 = x2;
        y1 = y2;
    }
    return std::nullopt;
}

} // namespace

namespace {

RefC32Result stateAtTemperature(int code, float t, Transport transport, RefC32Saturated& s) {
    RefC32Library lib;
    if (lib.result() != RefC32Result::Ok) return lib.result();
    RefC32Saturated state;
    if (!stateAt(lib, code, t, transport, state)) return RefC32Result::NoValue;
    s = state;
    return RefC32Result::Ok;
}

} // namespace

RefC32Result SatRefC32State(int code, float t, RefC32Saturated& s) {
    return stateAtTemperature(code, t, Transport::BothPhases, s);
}

RefC32Result SatRefC32StateAtPressure(int code, double p, float* t, RefC32Saturated& s) {
    RefC32Library lib;
    if (lib.result() != RefC32Result::Ok) return lib.result();
    const auto tDew = dewTemperature(lib, code, p);
    RefC32Saturated state;
    if (!tDew || !stateAt(lib, code, *tDew, Transport::BothPhases, state)) return RefC32Result::NoValue;
    s = state;
    *t = *tDew;
    return RefC32Result::Ok;
}

RefC32Result SatRefC32(int code, double* p, double* p1, float t, double* rho1, double* rho2, double* dh,
                       double* lambda1, double* eta1) {
    RefC32Saturated s;
    const RefC32Result result = stateAtTemperature(code, t, Transport::LiquidOnly, s);
    if (result != RefC32Result::Ok) return result;
    *p = s.p;
    *p1 = s.p1;
    write(s, rho1, rho2, dh, lambda1, eta1);
    return RefC32Result::Ok;
}

} // namespace fluvap
