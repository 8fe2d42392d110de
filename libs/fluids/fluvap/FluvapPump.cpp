// The values a pump-circulation evaporator needs at its evaporating temperature.
#include "FluvapEngine.h"
#include "FluvapExports.h"
#include "FluvapInternal.h"

namespace fluvap {
namespace {

int32_t statusOf(RefC32Result result) {
    switch (result) {
    case RefC32Result::Ok:
        return kPumpOk;
    case RefC32Result::LibraryMissing:
        return kPumpRefC32Missing;
    case RefC32Result::EntryMissing:
        return kPumpRefC32EntryMissing;
    case RefC32Result::NoValue:
        break;
    }
    return kPumpNoValue;
}

bool pumpServed(int code) {
    return code == 22 || code == 502 || code == 717 || code == 744;
}

int32_t engineValues(const EngineRefrigerant& r, double* p, double* p1, float t, double* Rho1, double* Rho2,
                     double* DH, double* Lambda1, double* Eta1) {
    const auto pt = enginePressure(r, t);
    if (!pt) return kPumpOutOfRange;
    *p = *pt;
    const auto pt1 = enginePressure(r, t + 1.0f);
    if (!pt1) return kPumpOutOfRange;
    const auto s = engineSaturated(r, t);
    if (!s) return kPumpNoValue;
    *p = s->p;
    *p1 = *pt1;
    *Rho1 = s->Rho1;
    *Rho2 = s->Rho2;
    *DH = s->DH;
    *Lambda1 = s->Lambda1;
    *Eta1 = s->Eta1;
    return kPumpOk;
}

int32_t ownValues(int code, double* p, double* p1, float t, double* Rho1, double* Rho2, double* DH,
                  double* Lambda1, double* Eta1) {
    if (const EngineRefrigerant* r = engineRefrigerant(code))
        return engineValues(*r, p, p1, t, Rho1, Rho2, DH, Lambda1, Eta1);
    const double T = t + kKelvin;
    double pt = 0, pt1 = 0;
    if (!PSat(code, &pt, t)) return kPumpOutOfRange;
    *p = pt;
    if (!PSat(code, &pt1, t + 1.0f)) return kPumpOutOfRange;
    double rho1 = 0;
    if (!Rho1Boil(code, &rho1, T)) return kPumpOutOfRange;
    const auto rho2 = RhoVap(code, pt, T);
    if (!rho2) return kPumpNoValue;
    const double h2 = HVap(code, pt, *rho2, T);
    const double dh = h2 - H1Boil(code, h2, rho1, *rho2, T);
    // The liquid's transport alone: the vapour's would be computed for nothing.
    double eta1 = 0, eta2 = 0, lambda1 = 0, lambda2 = 0;
    TransportSat(code, t, true, &eta1, &eta2, &lambda1, &lambda2);
    const double factor = code == kR717 ? kR717DensityFactor : 1.0;
    if (!allFinite({pt1, rho1, *rho2, dh, eta1, lambda1})) return kPumpNoValue;
    *p1 = pt1;
    *Rho1 = rho1 * factor;
    *Rho2 = *rho2 * factor;
    *DH = dh;
    // The old correlations decided the range; R22's and R717's values come from the engine's
    // reference equations, as in the whole saturated state.
    const auto e = ownEngineSaturated(code, T);
    const auto e1 = ownEngineSaturated(code, T + 1.0);
    if (ownEngineBacked(code) && !(e && e1)) {
        warnOwnEngineRange(code, e ? T + 1.0 : T);
        return kPumpOutOfRange;
    }
    if (e && e1) {
        *p = e->p;
        *p1 = e1->p;
        *Rho1 = e->Rho1;
        *Rho2 = e->Rho2;
        *DH = e->H2 - e->H1;
    }
    *Lambda1 = lambda1;
    *Eta1 = eta1;
    return kPumpOk;
}

} // namespace
} // namespace fluvap

bool PumpCirculation(int32_t code, double* p, double* p1, float t, double* Rho1, double* Rho2, double* DH,
                     double* Lambda1, double* Eta1, int32_t* status) {
    using namespace fluvap;
    const int c = refrigerant(code);
    int32_t result = kPumpUnknownRefrigerant;
    if (refC32Blend(c))
        result = statusOf(SatRefC32(c, p, p1, t, Rho1, Rho2, DH, Lambda1, Eta1));
    else if (pumpServed(c))
        result = ownValues(c, p, p1, t, Rho1, Rho2, DH, Lambda1, Eta1);
    // The caller copies the status into its own status word when the answer is false.
    if (status != nullptr) *status = result;
    return result == kPumpOk;
}
