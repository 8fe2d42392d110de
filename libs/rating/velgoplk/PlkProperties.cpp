// The refrigerant property record of the pump line: from Fluvap.dll for the refrigerants of the
// fluid library, from RefC32v2.dll for the others.
#include "rating/velgoplk/PlkRating.h"

#include "rating/common/NumericGuards.h"

#include "platform/LibraryLoader.h"
#include "platform/WarningBox.h"

#include <array>
#include <cstring>
#include <string_view>

namespace velgoplk {
namespace {

using namespace rating;

// The values of the record a source writes (all but tR and BIndex).
struct Values {
    // Zero defaults matter: a refrigerant that no source serves still has these copied into the
    // caller's record. The units are those of the record: kJ/kg and kJ/(kg K), bar, °C for tNB and
    // kelvin for Glide.
    double Cp1 = 0, Cp2 = 0, DH = 0, Eta1 = 0, Eta2 = 0, H1 = 0, H2 = 0, HIn = 0, HOut = 0, Lambda1 = 0,
           Lambda2 = 0, M = 0, p1 = 0, pc = 0, p = 0, Rho1 = 0, Rho2 = 0, Sigma = 0, Glide = 0, tNB = 0;
};

// Holds one loaded library for the length of a scope and releases it on every return path. Copying
// is deleted because two owners would release the same handle twice.
class Library {
public:
    Library(const char* name, const void* anchor) : m_handle(platform::loadLibrary(name, anchor)) {}
    ~Library() { platform::freeLibrary(m_handle); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return m_handle != nullptr; }
    // The pointer is usable only while this Library lives, and may be null, so callers test it
    // before the first call.
    template <typename Fn> Fn entry(const char* name) const { return platform::entry<Fn>(m_handle, name); }

private:
    void* m_handle;
};

using WsT2Fn = bool (*)(int32_t, float, double*, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, double*, double*, double*,
                        double*, float*);
using CriticalFn = bool (*)(int32_t, double*, double*, double*, double*, double*, double*, double*, double*);
using SingleFn = double (*)(int32_t, float);

// Asks for the state at tR first, then the constants, then the pressure one kelvin higher, and
// stops with a status at the first refusal. Values written before a refusal stay in v, so the
// return value decides whether they count.
bool fromFluvap(const void* anchor, int16_t code, float tR, Values& v, int16_t& status) {
    Library fluvap("Fluvap.dll", anchor);
    if (!fluvap.loaded()) {
        platform::showWarning("Modul: VelgoPLK.dll", "Fluvap.dll not found", platform::kStyleWarning);
        status = kStatusFluvapMissing;
        return false;
    }
    auto wsT2 = fluvap.entry<WsT2Fn>("WS_t2");
    auto critical = fluvap.entry<CriticalFn>("Critical");
    auto wst1H1 = fluvap.entry<SingleFn>("WSt1_H1");
    auto hgtH = fluvap.entry<void (*)()>("HGt_H");
    auto wst2p = fluvap.entry<SingleFn>("WSt2_p");
    if (wsT2 == nullptr || critical == nullptr || wst1H1 == nullptr || hgtH == nullptr || wst2p == nullptr) {
        platform::showWarning("Modul: VelgoDLK.dll / RPPVelgo()", "Function in Fluvap.dll not found!",
                              platform::kStyleWarning);
        status = kStatusEntryMissing;
        return false;
    }
    // E1, E2, S1 and S2 only take up output arguments; the record has no place for them.
    double E1 = 0, E2 = 0, S1 = 0, S2 = 0;
    // Passed in and out: starting it at tR makes the glide below zero unless the call changes it.
    float tGiven = tR;
    // The outputs are matched by position alone. Nearly all are double pointers, so swapping two
    // of them would still compile and put values into the wrong fields.
    if (!wsT2(code, tR, &v.Cp1, &v.Cp2, &v.DH, &E1, &E2, &v.Eta1, &v.Eta2, &v.H1, &v.H2, &v.Lambda1,
              &v.Lambda2, &v.p, &v.Rho1, &v.Rho2, &S1, &S2, &v.Sigma, &tGiven)) {
        status = kStatusPumpOutOfRange;
        return false;
    }
    v.Glide = tR - tGiven;
    double R = 0, rhoc = 0, Tc = 0, Ttr = 0, vc = 0;
    if (!critical(code, &v.M, &v.pc, &R, &rhoc, &Tc, &v.tNB, &Ttr, &vc)) {
        status = kStatusPumpRefrigerantNotServed;
        return false;
    }
    v.HIn = v.H1;
    v.HOut = v.H2;
    v.p1 = wst2p(code, tR + 1.0f);
    // The rating divides the pressure drop by p1 - p to get a temperature drop, so the difference
    // must be positive. With p = 4.0 and p1 = 4.13 bar, a drop of 0.065 bar gives 0.5 K. The
    // negated form also rejects a p that is not a number.
    if (!(std::isfinite(v.p1) && v.p1 > v.p)) {
        status = kStatusPumpOutOfRange;
        v.p1 = 0;
        return false;
    }
    return true;
}

struct RefC32Name {
    int16_t code;
    const char* name;
};
// An entry here is not enough to have a refrigerant served: sourceOf must also send its code to
// RefC32.
constexpr std::array<RefC32Name, 13> kRefC32Names = {{{23, "R23"},
                                                      {32, "R32"},
                                                      {123, "R123"},
                                                      {125, "R125"},
                                                      {134, "R134a"},
                                                      {143, "R143a"},
                                                      {152, "R152a"},
                                                      {227, "R227"},
                                                      {507, "R507"},
                                                      {4041, "R404A"},
                                                      {4073, "R407C"},
                                                      {4091, "R409A"},
                                                      {4101, "R410A"}}};

using StateFn = int (*)(const char*, double, double*);
using VapourFn = int (*)(const char*, double, double, double*);
using ConstantFn = int (*)(const char*, double*);

// Looks up the library's name for the code, reads everything in K, Pa and J, and converts only
// once all reads have succeeded. Liquid values are taken at Tb, vapour values at T and p, so a
// mixture with glide gets each phase at its own saturation temperature.
bool fromRefC32(const void* anchor, int16_t code, float tR, Values& v, int16_t& status) {
    const char* name = nullptr;
    for (const auto& n : kRefC32Names)
        if (n.code == code) name = n.name;
    if (name == nullptr) { // never asked with a name it does not give
        status = kStatusPumpRefrigerantNotServed;
        return false;
    }
    // Loaded after the name lookup, so a code without a name costs no library load and shows no
    // warning box.
    Library refc("RefC32v2.dll", anchor);
    if (!refc.loaded()) {
        platform::showWarning("Modul: VelgoDLK.dll", "RefC32v2.dll nicht gefunden", platform::kStyleWarning);
        status = kStatusRefC32Missing;
        return false;
    }
    auto cpL = refc.entry<StateFn>("S_cp_l");
    auto cpV = refc.entry<VapourFn>("S_cp");
    auto etaL = refc.entry<StateFn>("S_visc_l");
    auto etaV = refc.entry<VapourFn>("S_visc_v");
    auto hL = refc.entry<StateFn>("S_h_l");
    auto hV = refc.entry<VapourFn>("S_h_v");
    auto lambdaL = refc.entry<StateFn>("S_lambda_l");
    auto lambdaV = refc.entry<VapourFn>("S_lambda_v");
    auto molmas = refc.entry<ConstantFn>("S_molmas");
    auto pcFn = refc.entry<ConstantFn>("S_pc");
    auto pD = refc.entry<StateFn>("S_p_d");
    auto sigma = refc.entry<StateFn>("S_sigma_l");
    auto tB = refc.entry<StateFn>("S_t_b");
    auto vL = refc.entry<StateFn>("S_v_l");
    auto vV = refc.entry<VapourFn>("S_v_v");
    if (!cpL || !cpV || !etaL || !etaV || !hL || !hV || !lambdaL || !lambdaV || !molmas || !pcFn || !pD ||
        !sigma || !tB || !vL || !vV) {
        platform::showWarning("Modul: VelgoDLK.dll / RPPSolvay()", "Function in RefC32v2.dll not found!",
                              platform::kStyleWarning);
        status = kStatusRefC32EntryMissing;
        return false;
    }
    // Each entry answers whether it wrote its value; the first that did not ends the record.
    int answer = 0;
    auto ok = [&answer](int a) {
        answer = a;
        return a == 0;
    };
    const double T = tR + 273.15;
    double p = 0, Tb = 0, p1 = 0, vl = 0, vv = 0, Tnb = 0;
    // The order carries data: p comes from T, Tb from p, and the later calls read both. && runs
    // left to right and stops at the first failure, which leaves that call's code in answer. The
    // last call takes the boiling temperature at 101325 Pa, standard atmospheric pressure.
    const bool all = ok(pD(name, T, &p)) && ok(tB(name, p, &Tb)) && ok(pD(name, T + 1, &p1)) &&
                     ok(cpL(name, Tb, &v.Cp1)) && ok(cpV(name, T, p, &v.Cp2)) &&
                     ok(etaL(name, Tb, &v.Eta1)) && ok(etaV(name, T, p, &v.Eta2)) &&
                     ok(hL(name, Tb, &v.H1)) && ok(hV(name, T, p, &v.H2)) &&
                     ok(lambdaL(name, Tb, &v.Lambda1)) && ok(lambdaV(name, T, p, &v.Lambda2)) &&
                     ok(molmas(name, &v.M)) && ok(pcFn(name, &v.pc)) && ok(sigma(name, T, &v.Sigma)) &&
                     ok(vL(name, Tb, &vl)) && ok(vV(name, T, p, &vv)) && ok(tB(name, 101325, &Tnb));
    if (!all) {
        status = answer == 1 /* unknown name */ ? kStatusPumpRefrigerantNotServed
                 : answer == 2                  ? kStatusPumpOutOfRange
                                                : kStatusPumpNoValue;
        // Drops the values read so far, which are still in J and Pa, so none reaches the record in
        // the wrong unit.
        v = Values{};
        return false;
    }
    v.Cp1 *= 0.001;
    v.Cp2 *= 0.001;
    v.H1 *= 0.001;
    v.H2 *= 0.001;
    // Pa to bar: 400000 Pa becomes 4 bar.
    v.p = p * 0.00001;
    v.p1 = p1 * 0.00001;
    v.pc *= 0.00001;
    // Formed after H1 and H2 were scaled, so it is in kJ/kg as well.
    v.DH = v.H2 - v.H1;
    // The library gives specific volumes, and density is the reciprocal: 0.0008 m³/kg is 1250
    // kg/m³.
    v.Rho1 = 1 / vl;
    v.Rho2 = 1 / vv;
    v.Glide = T - Tb;
    v.tNB = Tnb - 273.15;
    v.HIn = v.H1;
    v.HOut = v.H2;
    return true;
}

enum class Source { Fluvap, RefC32, None };

// The one place that decides which library serves a code. A code not listed loads neither library
// and ends as not served.
Source sourceOf(int16_t code) {
    switch (code) {
    case 12:
    case 22:
    case 290:
    case 502:
    case 717:
    case 744:
    case 1321:
        return Source::Fluvap;
    case 134:
    case 227:
    case 507:
    case 4041:
    case 4073:
    case 4101:
        return Source::RefC32;
    default:
        return Source::None;
    }
}

} // namespace

// Writes the whole record even when it returns false, so callers must test the result before using
// it. On failure the fields hold zeros or whatever the source left, while tR and BIndex are still
// set.
bool FillRefrigerantRecord(const void* anchor, int32_t BIndex, float tR, float t2,
                           PlkRefrigerantRecord& record, int16_t& status) {
    status = kStatusOk;
    const auto code = static_cast<int16_t>(BIndex);
    Values v;
    bool ok = false;
    switch (sourceOf(code)) {
    case Source::Fluvap:
        ok = fromFluvap(anchor, code, tR, v, status);
        break;
    case Source::RefC32:
        ok = fromRefC32(anchor, code, tR, v, status);
        break;
    case Source::None:
        status = kStatusPumpRefrigerantNotServed;
        break;
    }
    // The last gate for both sources. HIn and HOut are left out because they are copies of H1 and
    // H2, which are tested.
    if (ok && !allFinite(v.Cp1, v.Cp2, v.DH, v.Eta1, v.Eta2, v.H1, v.H2, v.Lambda1, v.Lambda2, v.M, v.p1,
                         v.pc, v.p, v.Rho1, v.Rho2, v.Sigma, v.Glide, v.tNB)) {
        status = kStatusPumpNoValue;
        ok = false;
    }
    record.Cp1 = v.Cp1;
    record.Cp2 = v.Cp2;
    record.DH = v.DH;
    record.Eta1 = v.Eta1;
    record.Eta2 = v.Eta2;
    record.H1 = v.H1;
    record.H2 = v.H2;
    record.HIn = v.HIn;
    record.HOut = v.HOut;
    record.Lambda1 = v.Lambda1;
    record.Lambda2 = v.Lambda2;
    record.M = v.M;
    record.p1 = v.p1;
    record.pc = v.pc;
    record.p = v.p;
    record.Rho1 = v.Rho1;
    record.Rho2 = v.Rho2;
    record.Sigma = v.Sigma;
    record.tR = tR;
    record.Glide = v.Glide;
    record.tNB = v.tNB;
    record.BIndex = code;
    // With t2 not above tR the inlet enthalpy is set a fifth of the way from liquid to vapour: H1
    // = 200 and H2 = 400 give 240. The negated test also takes this path when t2 is not a number.
    // H1, H2 and DH stay as they were.
    if (!(t2 > tR)) record.HIn = v.H1 + 0.2 * (v.H2 - v.H1);
    return ok;
}

} // namespace velgoplk
