#pragma once
// libRefC32v2.so ("RefC32v2.dll"): saturated and vapour properties of refrigerants asked for
// by name ("R23", "R32", "R123", "R125", "R134a", "R143a", "R152a", "R227", "R404A", "R407C",
// "R410A", "R507"; "R409A" is not known: no published equation of state describes that blend
// well enough, so it answers RefC32UnknownFluid like any other name). Every entry writes one double through
// its last argument, in SI units: T in K, p in Pa, J/kg, m³/kg, J/(kg K), Pa s, W/(m K), N/m, kg/kmol.
//
// Each entry also answers a status, which callers that declare the entry as returning nothing
// may ignore: 0 when the value was written; otherwise the value is left as it was and the status
// says why (see RefC32Status) — an unknown name, a state outside the fluid's range (below its
// lowest temperature, at or above its critical point for saturated values, a vapour asked for
// where only liquid can exist), never a NaN written as a value.

extern "C" {

enum RefC32Status { RefC32Ok = 0, RefC32UnknownFluid = 1, RefC32OutOfRange = 2, RefC32NoResult = 3 };

int S_p_d(const char* name, double T, double* p);
int S_t_b(const char* name, double p, double* T);
int S_h_l(const char* name, double T, double* h);
int S_h_v(const char* name, double T, double p, double* h);
int S_v_l(const char* name, double T, double* v);
int S_v_v(const char* name, double T, double p, double* v);
int S_cp_l(const char* name, double T, double* cp);
int S_cp(const char* name, double T, double p, double* cp);
int S_visc_l(const char* name, double T, double* eta);
int S_visc_v(const char* name, double T, double p, double* eta);
int S_lambda_l(const char* name, double T, double* lambda);
int S_lambda_v(const char* name, double T, double p, double* lambda);
int S_sigma_l(const char* name, double T, double* sigma);
int S_molmas(const char* name, double* M);
int S_pc(const char* name, double* pc);

} // extern "C"
