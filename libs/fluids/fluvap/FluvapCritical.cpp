#include "FluvapCritical.h"

#include "FluvapEngine.h"
#include "FluvapKernel.h"

namespace {

bool critical(int32_t code, double* M, double* pc, double* R, double* rhoc, double* Tc, double* tb,
              double* Ttr, double* vc) {
    const fluvap::FluidConstants* c = fluvap::constantsOf(code);
    if (c == nullptr) return false;
    *M = c->M;
    *pc = c->pc;
    *R = c->R;
    *rhoc = c->rhoc;
    *Tc = c->Tc;
    *tb = c->tb;
    *Ttr = c->Ttr;
    *vc = c->vc;
    return true;
}

} // namespace

extern "C" {

bool Critical(int32_t code, double* M, double* pc, double* R, double* rhoc, double* Tc, double* tb,
              double* Ttr, double* vc) {
    return critical(code, M, pc, R, rhoc, Tc, tb, Ttr, vc);
}

bool CritVal(int32_t code, double* M, double* pc, double* R, double* rhoc, double* Tc, double* tb,
             double* Ttr, double* vc) {
    return critical(code, M, pc, R, rhoc, Tc, tb, Ttr, vc);
}

bool CpLiquid(int32_t code, double* cp, float t) {
    switch (fluvap::refrigerant(code)) {
    case 744: {
        // From the engine, as every other property of R744: 0 with the range warning.
        const double value =
            fluvap::engineLiquidSpecificHeat(*fluvap::engineRefrigerant(744), t).value_or(0.0);
        *cp = value;
        return value != 0.0;
    }
    case 12:
    case 22:
    case 502:
    case 717:
    case 1321: {
        // 0 comes only from a failed range check (its warning shown): that is no specific heat.
        const double value = fluvap::Cp1Boil(code, t);
        *cp = value;
        return value != 0.0;
    }
    case 507:
    case 4041:
        return true; // served by the outside library; the caller keeps its value
    default:
        return false;
    }
}
}
