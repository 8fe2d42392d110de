#pragma once
// libRefprop.so ("Refprop.dll"): the saturated-state entries our property routines call, in
// the molar units of that interface: T in K, p in kPa, ρ in mol/dm³, h and e in J/mol, s, cv
// and cp in J/(mol K), w in m/s, η in µPa s, λ in W/(m K), σ in N/m, M in g/mol.
// Numbers go by reference; each character buffer's length follows at the end of the list.
//
// SETUPdll sets up the fluid for the calling thread: one fluid file ("R134a.fld", "AMMONIA.fld",
// a folder part is ignored, no file is read) or the three components of R404A
// ("R125.fld|R143a.fld|R134a.fld|"), whose compositions must then be R404A's own. Reference
// state "DEF" (= "IIR": h = 200 kJ/kg, s = 1 kJ/(kg K) for the saturated liquid at 0 °C).
// An entry with an error number sets it and its text and writes no other output; an entry
// without one leaves its outputs as they were when it cannot answer.

extern "C" {

void SETUPdll(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr, char* herr, int lenFiles, int lenMix,
              int lenRef, int lenErr);
void WMOLdll(double* x, double* wm);
void SATTdll(double* T, double* x, int* kph, double* p, double* rhol, double* rhov, double* xl, double* xv,
             int* ierr, char* herr, int lenErr);
void SATPdll(double* p, double* x, int* kph, double* T, double* rhol, double* rhov, double* xl, double* xv,
             int* ierr, char* herr, int lenErr);
void ENTHALdll(double* T, double* rho, double* x, double* h);
void ENTROdll(double* T, double* rho, double* x, double* s);
void THERMdll(double* T, double* rho, double* x, double* p, double* e, double* h, double* s, double* cv,
              double* cp, double* w, double* hjt);
void TRNPRPdll(double* T, double* rho, double* x, double* eta, double* tcx, int* ierr, char* herr,
               int lenErr);
void SURFTdll(double* T, double* rhol, double* x, double* sigma, int* ierr, char* herr, int lenErr);

} // extern "C"

/// Error numbers of these entries.
enum RefpropError {
    RefpropFluidFileError = 101,   ///< unknown fluid file or mixture, unknown reference state
    RefpropNotSetUp = 1,           ///< an entry called before a successful SETUPdll
    RefpropCompositionError = 2,   ///< a composition that is not the set-up mixture's
    RefpropTemperatureLow = 3,     ///< below the fluid's lowest temperature
    RefpropAboveCritical = 121,    ///< at or above the critical point
    RefpropPressureOutOfRange = 4, ///< no saturation temperature for the pressure
    RefpropPhaseFlagError = 5,     ///< phase flag other than 1 (bubble) or 2 (dew)
    RefpropNoResult = 6,           ///< a state the equations do not give
};
