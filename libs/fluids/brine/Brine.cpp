#include "Brine.h"

#include "BrineCorrelations.h"

#include <cmath>
#include <initializer_list>

namespace {

struct CoolantOutputs {
    float concOther = 0.0f;
    double cp = 0.0, eta = 0.0, h = 0.0, lambda = 0.0, ny = 0.0, prandtl = 0.0, rho = 0.0;
    float tFreeze = 0.0f, tBoil = 0.0f;
    int32_t error = kBrineOk;
};

bool propertiesUsable(const CoolantOutputs& o) {
    for (double v : {o.cp, o.eta, o.h, o.lambda, o.ny, o.prandtl, o.rho})
        if (!std::isfinite(v)) return false;
    // Computed values are physical only when positive (H too: a limit fitted below absolute
    // zero lets T fall below 0 K); the error paths leave them 0.
    return o.error != kBrineOk || (o.cp > 0.0 && o.eta > 0.0 && o.h > 0.0 && o.lambda > 0.0 && o.ny > 0.0 &&
                                   o.prandtl > 0.0 && o.rho > 0.0);
}

// Far outside the range a correlation was fitted for (a concentration or temperature that
// no check bounds), a fit can overflow or turn negative; the caller then gets "no data"
// instead of a number it would compute on.
CoolantOutputs checked(CoolantOutputs o) {
    const bool limitsFinite =
        std::isfinite(o.concOther) && std::isfinite(o.tFreeze) && std::isfinite(o.tBoil);
    if (limitsFinite && propertiesUsable(o)) return o;
    CoolantOutputs cleared;
    cleared.concOther = std::isfinite(o.concOther) ? o.concOther : 0.0f;
    cleared.tFreeze = std::isfinite(o.tFreeze) ? o.tFreeze : 0.0f;
    cleared.tBoil = std::isfinite(o.tBoil) ? o.tBoil : 0.0f;
    cleared.error = kBrineNoData;
    return cleared;
}

CoolantOutputs coolantProperties(int32_t typeCode, float conc, int32_t concByVolume, float t) {
    CoolantOutputs o;
    const brine::BrineType* type = brine::findType(typeCode);
    if (type == nullptr) {
        o.error = kBrineUnknownType;
        return o;
    }
    if (brine::isTypeWithoutData(typeCode)) {
        o.error = kBrineNoData;
        return o;
    }

    double c = 0.0; // volume percentage the correlations take
    switch (brine::concentrationKind(*type)) {
    case brine::ConcentrationKind::Input: {
        const double rhoC = brine::concentrateDensity(*type);
        if ((concByVolume & 0xFF) == 0) {
            c = brine::massToVolumePercent(conc, brine::kWaterDensity, rhoC);
            o.concOther = static_cast<float>(c);
        } else {
            c = conc;
            o.concOther = static_cast<float>(brine::volumeToMassPercent(conc, brine::kWaterDensity, rhoC));
        }
        break;
    }
    case brine::ConcentrationKind::Fixed: {
        // Worked in single precision, as the stored value is.
        const float phi = brine::fixedVolumePercent(*type) / 100.0f;
        const auto rhoC = static_cast<float>(brine::concentrateDensity(*type));
        const auto rhoW = static_cast<float>(brine::kWaterDensity);
        o.concOther = 100.0f * rhoC * phi / (rhoW * (1.0f - phi) + rhoC * phi);
        c = brine::fixedVolumePercent(*type);
        break;
    }
    case brine::ConcentrationKind::None:
        break;
    }

    // The limits are compared before they are rounded to the stored float.
    const double tFreeze = brine::freezing(*type, c);
    o.tFreeze = static_cast<float>(tFreeze);
    if (t < tFreeze) {
        o.error = kBrineBelowFreezing;
        return o;
    }
    const double tBoil = brine::boiling(*type, c);
    o.tBoil = static_cast<float>(tBoil);
    if (t > tBoil) {
        o.error = kBrineAboveBoiling;
        return o;
    }

    const brine::Values v = brine::values(*type, c, t);
    o.cp = v.cp;
    o.h = (t + 273.15) * v.cp;
    o.lambda = v.lambda;
    o.rho = v.rho;
    o.ny = v.ny;
    o.eta = v.eta;
    o.prandtl = v.prandtl;
    return o;
}

} // namespace

extern "C" {

bool PhysPropCoolant(int32_t Type, float Conc, int32_t ConcByVolume, float t, float* ConcOther, double* Cp,
                     double* Eta, double* H, double* Lambda, double* Ny, double* Prandtl, double* Rho,
                     float* TFreeze, float* TBoil, int32_t* Error) {
    const CoolantOutputs o = checked(coolantProperties(Type, Conc, ConcByVolume, t));
    *ConcOther = o.concOther;
    *Cp = o.cp;
    *Eta = o.eta;
    *H = o.h;
    *Lambda = o.lambda;
    *Ny = o.ny;
    *Prandtl = o.prandtl;
    *Rho = o.rho;
    *TFreeze = o.tFreeze;
    *TBoil = o.tBoil;
    *Error = o.error;
    return true;
}

bool PPCoolant(int32_t Type, float Conc, int32_t ConcByVolume, float t, float* ConcOther, double* Cp,
               double* Eta, double* H, double* Lambda, double* Ny, double* Prandtl, double* Rho,
               float* TFreeze, float* TBoil, int32_t* Error) {
    return PhysPropCoolant(Type, Conc, ConcByVolume, t, ConcOther, Cp, Eta, H, Lambda, Ny, Prandtl, Rho,
                           TFreeze, TBoil, Error);
}

double gew2vol(double massPercent, double rhoWater, double rhoConcentrate) {
    return brine::massToVolumePercent(massPercent, rhoWater, rhoConcentrate);
}

double vol2gew(float volumePercent, double rhoWater, double rhoConcentrate) {
    return brine::volumeToMassPercent(volumePercent, rhoWater, rhoConcentrate);
}

bool MolfractionAF(int32_t Type, float volumePercent, double* waterVolumePercent, double* waterMassFraction,
                   double* concentrateMassFraction, double* waterVolumeFraction,
                   double* concentrateVolumeFraction, double* waterMoleFraction,
                   double* concentrateMoleFraction) {
    brine::AntifreezeComposition s;
    const bool known = brine::antifreezeComposition(Type, volumePercent, s);
    *waterVolumePercent = s.waterVolumePercent;
    *waterMassFraction = known ? 1.0 - s.w : 0.0;
    *concentrateMassFraction = s.w;
    *waterVolumeFraction = s.waterVolumePercent / 100.0;
    *concentrateVolumeFraction = s.phi;
    *waterMoleFraction = known ? 1.0 - s.x : 0.0;
    *concentrateMoleFraction = s.x;
    return true;
}

bool PPCool(int32_t Type, float volumePercent, int32_t /*unused*/, float t, double* Ny,
            double* waterVolumePercent, double* waterMassFraction, double* concentrateMassFraction,
            double* waterVolumeFraction, double* concentrateVolumeFraction, double* waterMoleFraction,
            double* concentrateMoleFraction, double* TFreeze) {
    brine::AntifreezeComposition s;
    const bool known = brine::antifreezeComposition(Type, volumePercent, s);
    *Ny = brine::antifreezeViscosity(Type, volumePercent, t);
    *waterVolumePercent = s.waterVolumePercent;
    *waterMassFraction = known ? 1.0 - s.w : 0.0;
    *concentrateMassFraction = s.w;
    *waterVolumeFraction = known ? 1.0 - s.phi : 0.0;
    *concentrateVolumeFraction = s.phi;
    *waterMoleFraction = known ? 1.0 - s.x : 0.0;
    *concentrateMoleFraction = s.x;
    *TFreeze = brine::antifreezeFreezing(Type, volumePercent);
    return true;
}

bool PPBinaryIce(int32_t, float, int32_t, float, float*, double*, double*, double*, double*, double*, double*,
                 double*, float*, float*, int32_t*) {
    // The ice-slurry evaluation has no result yet: nothing is written.
    return true;
}
}

CBrine::CBrine() = default;

CBrine& CBrine::operator=(const CBrine& other) = default;
