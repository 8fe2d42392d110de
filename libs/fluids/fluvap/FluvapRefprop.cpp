// The saturated state of R134a, R717 and R404A through Refprop.dll, bound by name for the
// duration of one call. Its entries take every number by reference; each character buffer's
// length follows at the end of the list.
#include "FluvapInternal.h"

#include "platform/LibraryLoader.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace fluvap {
namespace {

using SetupFn = void (*)(int*, char*, char*, char*, int*, char*, int, int, int, int);
using WmolFn = void (*)(double*, double*);
using SatFn = void (*)(double*, double*, int*, double*, double*, double*, double*, double*, int*, char*, int);
using PropertyFn = void (*)(double*, double*, double*, double*);
using ThermFn = void (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                         double*, double*);
using TransportFn = void (*)(double*, double*, double*, double*, double*, int*, char*, int);
using SurfaceFn = void (*)(double*, double*, double*, double*, int*, char*, int);

const char kAnchor = 0; // an address inside this library: the outside ones sit beside it

// These lengths go to the DLL beside the buffers and also size them in SatRefprop, so a buffer and
// its stated length have to change together.
constexpr int kFilesLength = 10000;
constexpr int kBufferLength = 255;
constexpr int kComponents = 20;
// Selects which phase has the composition x: with kDew it is the vapour's, with kBubble the
// liquid's.
constexpr int kDew = 2;
constexpr int kBubble = 1;

// The buffer's text up to its terminator, without the blanks a fixed-length buffer is padded with.
std::string bufferText(const char* buffer, int length) {
    // The length bounds the search, so a buffer the DLL filled without a terminator is not read
    // past its end.
    std::string text(buffer, strnlen(buffer, static_cast<size_t>(length)));
    // "Ok" followed by blanks becomes "Ok"; a wholly blank buffer becomes empty, which stateError
    // takes as no text.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

// Holds the DLL for the lifetime of one object, with nine entries bound to typed pointers. Callers
// must ask usable() before calling through a pointer. Copying is disabled because two owners would
// release the same handle.
class RefpropLibrary {
public:
    RefpropLibrary() {
        m_library = platform::loadLibrary("Refprop.dll", &kAnchor);
        // m_complete stays false and the pointers stay null, so usable() turns the caller away.
        if (m_library == nullptr) {
            warn(kModuleCaption, "Refprop.dll nicht gefunden");
            return;
        }
        // The chain stops at the first missing name: one message is shown, and the pointers after
        // it stay null.
        m_complete = entry(enthal, "ENTHALdll") && entry(entro, "ENTROdll") && entry(satp, "SATPdll") &&
                     entry(satt, "SATTdll") && entry(setup, "SETUPdll") && entry(surft, "SURFTdll") &&
                     entry(therm, "THERMdll") && entry(trnprp, "TRNPRPdll") && entry(wmol, "WMOLdll");
    }
    // Runs on every return from SatRefprop, so an entry pointer must not be kept beyond the
    // object.
    ~RefpropLibrary() { platform::freeLibrary(m_library); }
    RefpropLibrary(const RefpropLibrary&) = delete;
    RefpropLibrary& operator=(const RefpropLibrary&) = delete;

    bool usable() const { return m_complete; }

    PropertyFn enthal = nullptr, entro = nullptr;
    SatFn satp = nullptr, satt = nullptr;
    SetupFn setup = nullptr;
    SurfaceFn surft = nullptr;
    ThermFn therm = nullptr;
    TransportFn trnprp = nullptr;
    WmolFn wmol = nullptr;

private:
    // Fn is deduced from the member passed in. Nothing compares that type with the DLL's real
    // parameter list, so a wrong alias would only show when the entry is called.
    template <typename Fn> bool entry(Fn& fn, const char* name) {
        fn = platform::entry<Fn>(m_library, name);
        if (fn == nullptr) warn(kModuleCaption, std::string(name) + " in Refprop.dll nicht gefunden");
        return fn != nullptr;
    }

    void* m_library = nullptr;
    bool m_complete = false;
};

// Values as the DLL gives them, per mole and in kPa; SatRefprop converts them at the very end,
// such as 1000 kPa * 0.01 = 10 bar. Starting from NAN lets allFinite catch an output that was
// never written.
struct RefpropState {
    double cp1 = NAN, cp2 = NAN, eta1 = NAN, eta2 = NAN, h1 = NAN, h2 = NAN, lambda1 = NAN, lambda2 = NAN,
           p = NAN, rho1 = NAN, rho2 = NAN, s1 = NAN, s2 = NAN, sigma = NAN;
    // Bubble temperature at the dew pressure: equal to T for a pure fluid, below it for a
    // zeotropic blend.
    double Tb = NAN;
};

// An error number of a state entry ends the state: its text says why.
bool stateError(int error, const char* text) {
    if (error == 0) return false;
    const std::string message = bufferText(text, kBufferLength);
    if (!message.empty()) {
        warn(kModuleCaption, message);
    } else {
        // The longest int gives 31 characters and the terminator, which fits.
        char text[48];
        std::snprintf(text, sizeof text, "Refprop.dll: Fehler %d", error);
        warn(kModuleCaption, text);
    }
    return true;
}

} // namespace

// The caller provides room for the longest file list and at least three fractions. An unknown code
// leaves all three outputs as they were.
void RefpropFluids(char* files, int* components, int code, double* x) {
    switch (code) {
    case 134:
        std::strcpy(files, "R134a.fld");
        *components = 1;
        x[0] = 1.0;
        break;
    case 717:
        std::strcpy(files, "AMMONIA.fld");
        *components = 1;
        x[0] = 1.0;
        break;
    case 4041:
        std::strcpy(files, "fluids\\R125.fld|fluids\\R143a.fld|fluids\\R134a.fld|");
        *components = 3;
        // Mole fractions in the order of the file list, from 44/52/4 % by mass: 44/120.02,
        // 52/84.04 and 4/102.03 give 0.3666, 0.6188 and 0.0392, and dividing by their sum 1.0246
        // gives these values.
        x[0] = 0.357815635315195;
        x[1] = 0.603920301198662;
        x[2] = 0.0382640634861437;
        break;
    default:
        break;
    }
}

// Serves the setup call only; state entries go through stateError. Just 101 shows the DLL's own
// text, and a number not listed shows nothing while SatRefprop still returns false.
void RefpropError(int error, const char* text) {
    switch (error) {
    case 101:
        warn(kModuleCaption, bufferText(text, kBufferLength));
        break;
    case 102:
        warn(kModuleCaption, "Error in file or premature end of file");
        break;
    case 104:
        warn(kModuleCaption, "Error in setup of model");
        break;
    case 105:
        warn(kModuleCaption, "Specified model not found");
        break;
    case 111:
        warn(kModuleCaption, "Error in opening mixture file");
        break;
    case 112:
        warn(kModuleCaption, "Mixture file of wrong type");
        break;
    case -103:
        warn(kModuleCaption, "Unknown model encountered in file");
        break;
    default:
        break;
    }
}

// Writes to out only after every step has succeeded, so false leaves the caller's values
// untouched. E1 and E2 are not set here; WSA_t2 has refpropExergies form them afterwards.
bool SatRefprop(int code, float t, const SaturatedResults& out) {
    RefpropLibrary lib;
    if (!lib.usable()) return false;

    int n = 1;
    std::string files(kFilesLength, '\0');
    std::array<double, kComponents> x{};
    RefpropFluids(files.data(), &n, code, x.data());

    std::string mixture(kBufferLength, '\0');
    std::strcpy(mixture.data(), "fluids\\HMX.BNC");
    char reference[4] = "DEF";
    std::string text(kBufferLength, '\0');
    std::strcpy(text.data(), "Ok");
    int error = 0;
    // The four trailing lengths follow the order of the character arguments: files, mixture,
    // reference, text. The 3 counts "DEF" without its terminator.
    lib.setup(&n, files.data(), mixture.data(), reference, &error, text.data(), kFilesLength, kBufferLength,
              3, kBufferLength);
    if (error != 0) {
        RefpropError(error, text.data());
        return false;
    }

    // Molar mass in g/mol: energies per mole are divided by it, densities multiplied. For ammonia,
    // 40 mol/l * 17.03 gives about 681 kg/m³.
    double M = NAN;
    lib.wmol(x.data(), &M);
    // Written as a negated comparison so that NAN, the value if nothing was delivered, fails too.
    if (!(M > 0) || !std::isfinite(M)) return false;

    RefpropState s;
    double T = t + kKelvin;
    std::array<double, kComponents> xl{}, xv{};
    double rhoLiquidDew = NAN, rhoVapourBubble = NAN;
    // The given temperature is the dew point: it fixes the pressure and the vapour density. The
    // bubble call below needs that pressure to find Tb and the liquid density, so the order cannot
    // be swapped.
    int phase = kDew;
    lib.satt(&T, x.data(), &phase, &s.p, &rhoLiquidDew, &s.rho2, xl.data(), xv.data(), &error, text.data(),
             kBufferLength);
    if (stateError(error, text.data())) return false;
    phase = kBubble;
    lib.satp(&s.p, x.data(), &phase, &s.Tb, &s.rho1, &rhoVapourBubble, xl.data(), xv.data(), &error,
             text.data(), kBufferLength);
    if (stateError(error, text.data())) return false;

    // Taken before THERMdll so that h and s already have values if that entry leaves its outputs
    // alone.
    lib.enthal(&T, &s.rho1, x.data(), &s.h1);
    lib.enthal(&T, &s.rho2, x.data(), &s.h2);
    lib.entro(&T, &s.rho1, x.data(), &s.s1);
    lib.entro(&T, &s.rho2, x.data(), &s.s2);
    double u1 = 0, u2 = 0, u3 = 0, u4 = 0;
    // These give p, h and s of each phase again, with its specific heat; an entry that cannot
    // answer leaves its outputs as they were, and the specific heats start as no value.
    double pLiquid = NAN;
    // The liquid's pressure goes into its own variable, so s.p can only be rewritten by the vapour
    // call; pLiquid is merely checked for being finite.
    lib.therm(&s.Tb, &s.rho1, xl.data(), &pLiquid, &u1, &s.h1, &s.s1, &u2, &s.cp1, &u3, &u4);
    lib.therm(&T, &s.rho2, xv.data(), &s.p, &u1, &s.h2, &s.s2, &u2, &s.cp2, &u3, &u4);
    lib.trnprp(&s.Tb, &s.rho1, xl.data(), &s.eta1, &s.lambda1, &error, text.data(), kBufferLength);
    if (stateError(error, text.data())) return false;
    lib.trnprp(&T, &s.rho2, xv.data(), &s.eta2, &s.lambda2, &error, text.data(), kBufferLength);
    if (stateError(error, text.data())) return false;
    lib.surft(&T, &rhoVapourBubble, xv.data(), &s.sigma, &error, text.data(), kBufferLength);
    if (stateError(error, text.data())) return false;

    if (!allFinite({s.cp1, s.cp2, s.eta1, s.eta2, s.h1, s.h2, s.lambda1, s.lambda2, s.p, pLiquid, s.rho1,
                    s.rho2, s.s1, s.s2, s.sigma, s.Tb}))
        return false;

    *out.Cp1 = s.cp1 / M;
    *out.Cp2 = s.cp2 / M;
    *out.H1 = s.h1 / M;
    *out.H2 = s.h2 / M;
    *out.S1 = s.s1 / M;
    *out.S2 = s.s2 / M;
    *out.DH = *out.H2 - *out.H1;
    *out.Eta1 = s.eta1 * 0.000001;
    *out.Eta2 = s.eta2 * 0.000001;
    *out.Lambda1 = s.lambda1;
    *out.Lambda2 = s.lambda2;
    *out.p = s.p * 0.01;
    *out.Rho1 = s.rho1 * M;
    *out.Rho2 = s.rho2 * M;
    *out.Sigma = s.sigma;
    *out.tR = static_cast<float>(s.Tb - kKelvin);
    return true;
}

} // namespace fluvap
