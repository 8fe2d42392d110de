// A stand-in for libBrine.so whose answers a test chooses through the brine type: types from
// 9000 on return the error code type − 9000 (9000 itself: code 0 with properties that are not
// numbers); types 8990 to 8994 return code 0 with one property of 0 (cp, lambda, ny, Prandtl, rho);
// any other type gets the properties of water at 10 °C.
#include <cmath>
#include <cstdint>

extern "C" __attribute__((visibility("default"))) bool
PPCoolant(int32_t Type, float /*Conc*/, int32_t /*ConcByVolume*/, float /*t*/, float* ConcOther, double* Cp,
          double* Eta, double* H, double* Lambda, double* Ny, double* Prandtl, double* Rho, float* TFreeze,
          float* TBoil, int32_t* Error) {
    *ConcOther = 0;
    *Cp = 4.192;
    *Eta = 0.001306;
    *H = 1187;
    *Lambda = 0.58;
    *Ny = 1.306;
    *Prandtl = 9.44;
    *Rho = 999.7;
    *TFreeze = 0;
    *TBoil = 100;
    *Error = 0;
    const auto type = static_cast<int16_t>(Type);
    if (type >= 8990 && type <= 8994) {
        double* const zeroed[] = {Cp, Lambda, Ny, Prandtl, Rho};
        *zeroed[type - 8990] = 0;
    }
    if (type >= 9000) {
        *Error = type - 9000;
        if (*Error == 0) *Cp = *Rho = *Ny = std::nan("");
    }
    return true;
}
