#include "Psychro.h"

#include "HumidAir.h"

namespace {

double kelvin(float t) {
    return static_cast<double>(t) + 273.15;
}

void writeState(const humidair::HumidAirState& s, double* pds, double* pd, double* rhoDryAir,
                double* rhoVapour, double* rho, double* tDew, double* xs, double* x, double* h) {
    *pds = s.pds;
    *pd = s.pd;
    *rhoDryAir = s.rhoDryAir;
    *rhoVapour = s.rhoVapour;
    *rho = s.rho;
    if (s.hasDewPoint) *tDew = s.tDew;
    *xs = s.xs;
    *x = s.x;
    *h = s.h;
}

} // namespace

extern "C" {

double BetaAir(float t) {
    return humidair::BetaAir(kelvin(t));
}
double CpAir(float t) {
    return humidair::CpAir(kelvin(t));
}
double EtaAir(float t) {
    return humidair::EtaAir(kelvin(t));
}
double hAir(float t) {
    return humidair::hAir(kelvin(t));
}
double LambdaAir(float t) {
    return humidair::LambdaAir(kelvin(t));
}
double NyAir(float t) {
    return humidair::NyAir(kelvin(t));
}
double PrandtlAir(float t) {
    return humidair::PrandtlAir(t);
}
double pdAir(float t) {
    return humidair::pdAir(kelvin(t));
}
double HumidPds(float t) {
    return humidair::pdAir(kelvin(t));
}

double RhoAir(double p, float t) {
    return humidair::RhoAir(p, kelvin(t));
}
double PambAtLevel(int32_t level) {
    return humidair::PambAtLevel(level);
}
double HumidPd(float phi, float t) {
    return humidair::HumidPd(phi, t);
}
double HumidXd(int32_t level, float phi, float t) {
    return humidair::HumidXd(level, phi, t);
}
double HumidXds(int32_t level, float t) {
    return humidair::HumidXds(level, t);
}
double HumidXd2(double h, float t) {
    return humidair::HumidXd2(h, t);
}
double HumidPhi(int32_t level, float t, double x) {
    return humidair::HumidPhi(level, t, x);
}
double HumidPhi2(int32_t level, double pds, double x) {
    return humidair::HumidPhi2(level, pds, x);
}
double HumidPsi(int32_t level, float t, double x) {
    return humidair::HumidPsi(level, t, x);
}
double HumidRhoVDI(int32_t level, float phi, float t) {
    return humidair::HumidRhoVDI(level, phi, t);
}
double HumidH1x(int32_t level, float phi, float t) {
    return humidair::HumidH1x(level, phi, t);
}

double HumidH1x2(double a, int32_t level, double b, float c, float d, uint32_t e) {
    return b - (c * 3600.0 / e) / humidair::HumidH1x2(a, level, c, d, e);
}

double tDewPoint(int32_t level, float phi, float t) {
    return humidair::tDewPoint(level, phi, t);
}

bool ConstAir(int32_t* standardPressure, double* gasConstantAir, double* gasConstantVapour,
              double* evaporationEnthalpy, double* cpWater, double* cpVapour, double* molarMassWater,
              double* molarMassAir) {
    *standardPressure = humidair::kStandardPressure;
    *gasConstantAir = humidair::kGasConstantAir;
    *gasConstantVapour = humidair::kGasConstantVapour;
    *evaporationEnthalpy = humidair::kEvaporationEnthalpy0;
    *cpWater = humidair::kCpWater;
    *cpVapour = humidair::kCpVapour;
    *molarMassWater = humidair::kMolarMassWater;
    *molarMassAir = humidair::kMolarMassAir;
    return true;
}

bool DryAirProp(double p, float t, double* beta, double* cp, double* eta, double* h, double* lambda,
                double* ny, double* prandtl, double* rho) {
    const double T = kelvin(t);
    *beta = humidair::BetaAir(T);
    *cp = humidair::CpAir(T);
    *eta = humidair::EtaAir(T);
    *h = humidair::hAir(T);
    *lambda = humidair::LambdaAir(T);
    *ny = humidair::NyAir(T);
    *prandtl = humidair::PrandtlAir(t);
    *rho = humidair::RhoAir(p, T);
    return true;
}

bool HAirProperties(int32_t level, float phi, float t, double* pds, double* pd, double* rhoDryAir,
                    double* rhoVapour, double* rho, double* tDew, double* xs, double* x, double* h) {
    writeState(humidair::HumidAirStateAt(humidair::PambAtLevel(level), phi, t), pds, pd, rhoDryAir, rhoVapour,
               rho, tDew, xs, x, h);
    return true;
}

bool HAirProperties_p(double p, float phi, float t, double* pds, double* pd, double* rhoDryAir,
                      double* rhoVapour, double* rho, double* tDew, double* xs, double* x, double* h) {
    writeState(humidair::HumidAirStateAt(p, phi, t), pds, pd, rhoDryAir, rhoVapour, rho, tDew, xs, x, h);
    return true;
}

bool HumidAirProperties(int32_t level, float phi, float t, double* pds, double* pd, double* rhoDryAir,
                        double* rhoVapour, double* rho, double* tDew, double* xs, double* x, double* h) {
    return HAirProperties(level, phi, t, pds, pd, rhoDryAir, rhoVapour, rho, tDew, xs, x, h);
}
}

CPsychro::CPsychro() = default;

CPsychro& CPsychro::operator=(const CPsychro&) = default;
