#include "Helmholtz.h"

#include <cmath>

namespace frimo::fluids {

namespace {

// One term f = n·δ^d·τ^t·E with ln-derivatives A, A' in δ and B, B' in τ:
// f_δ = f·A, f_δδ = f·(A² + A'), f_τ = f·B, f_ττ = f·(B² + B'), f_δτ = f·A·B.
inline void add(Residual& r, double f, double A, double dA, double B, double dB) {
    r.a += f;
    r.d += f * A;
    r.dd += f * (A * A + dA);
    r.t += f * B;
    r.tt += f * (B * B + dB);
    r.dt += f * A * B;
}

inline double powi(double x, double e) {
    // Most exponents are small integers; std::pow costs several times more.
    if (e == 0) return 1;
    if (e == 1) return x;
    if (e == 2) return x * x;
    if (e == 3) return x * x * x;
    if (e == 4) {
        const double x2 = x * x;
        return x2 * x2;
    }
    return std::pow(x, e);
}

// The non-analytic term of Span & Wagner (1996) with its derivatives. The powers of (δ-1)² are
// gathered so that no negative exponent is left: every term stays finite at δ = 1. At the
// critical point itself (δ = τ = 1, Δ = 0) value and first derivatives tend to zero and the
// second ones diverge; the term is left out there.
void addNonAnalytic(Residual& r, const NonAnalyticTerm& k, double tau, double delta) {
    const double d1 = delta - 1, t1 = tau - 1, d2 = d1 * d1;
    const double e = 1 / (2 * k.beta);
    const double theta = -t1 + k.A * std::pow(d2, e);
    const double Delta = theta * theta + k.B * std::pow(d2, k.a);
    if (!(Delta > 0)) return;
    const double psi = std::exp(-k.C * d2 - k.D * t1 * t1);
    // Δ_δ = (δ-1)·g; Δ_δδ = g + (δ-1)²·g'
    const double g = k.A * theta * 2 / k.beta * std::pow(d2, e - 1) + 2 * k.B * k.a * std::pow(d2, k.a - 1);
    const double dD = d1 * g;
    const double ddD = g + 4 * k.B * k.a * (k.a - 1) * std::pow(d2, k.a - 1) +
                       2 * k.A * k.A / (k.beta * k.beta) * std::pow(d2, 2 * e - 1) +
                       k.A * theta * 4 / k.beta * (e - 1) * std::pow(d2, e - 1);
    const double b = k.b, Db = std::pow(Delta, b), Db1 = b * std::pow(Delta, b - 1),
                 Db2 = b * (b - 1) * std::pow(Delta, b - 2);
    const double Db_d = Db1 * dD;                           // ∂Δ^b/∂δ
    const double Db_dd = Db1 * ddD + Db2 * dD * dD;         // ∂²Δ^b/∂δ²
    const double Db_t = -2 * theta * Db1;                   // ∂Δ^b/∂τ
    const double Db_tt = 2 * Db1 + 4 * theta * theta * Db2; // ∂²Δ^b/∂τ²
    const double Db_dt = -k.A * 2 / k.beta * Db1 * d1 * std::pow(d2, e - 1) - 2 * theta * Db2 * dD;
    const double psi_d = -2 * k.C * d1 * psi, psi_dd = (2 * k.C * d2 - 1) * 2 * k.C * psi;
    const double psi_t = -2 * k.D * t1 * psi, psi_tt = (2 * k.D * t1 * t1 - 1) * 2 * k.D * psi;
    const double psi_dt = 4 * k.C * k.D * d1 * t1 * psi;
    const double n = k.n;
    r.a += n * Db * delta * psi;
    r.d += n * (Db * (psi + delta * psi_d) + Db_d * delta * psi);
    r.dd += n * (Db * (2 * psi_d + delta * psi_dd) + 2 * Db_d * (psi + delta * psi_d) + Db_dd * delta * psi);
    r.t += n * delta * (Db_t * psi + Db * psi_t);
    r.tt += n * delta * (Db_tt * psi + 2 * Db_t * psi_t + Db * psi_tt);
    r.dt += n * (Db * (psi_t + delta * psi_dt) + delta * Db_d * psi_t + Db_t * (psi + delta * psi_d) +
                 Db_dt * delta * psi);
}

} // namespace

Residual residual(const FluidData& f, double tau, double delta) {
    Residual r;
    const double lnTau = std::log(tau), lnDelta = std::log(delta);
    for (const ResidualTerm& k : f.residual) {
        double lnE = 0, A = k.d / delta, dA = -k.d / (delta * delta), B = k.t / tau, dB = -k.t / (tau * tau);
        if (k.l != 0) {
            const double dl = powi(delta, k.l);
            lnE -= dl;
            A -= k.l * dl / delta;
            dA -= k.l * (k.l - 1) * dl / (delta * delta);
        }
        if (k.m != 0) {
            const double tm = powi(tau, k.m);
            lnE -= tm;
            B -= k.m * tm / tau;
            dB -= k.m * (k.m - 1) * tm / (tau * tau);
        }
        const double value = k.n * std::exp(k.d * lnDelta + k.t * lnTau + lnE);
        add(r, value, A, dA, B, dB);
    }
    for (const GaussianTerm& g : f.gaussian) {
        const double dd = delta - g.epsilon, dt = tau - g.gamma;
        const double value = g.n * std::exp(g.d * lnDelta + g.t * lnTau - g.eta * dd * dd - g.beta * dt * dt);
        add(r, value, g.d / delta - 2 * g.eta * dd, -g.d / (delta * delta) - 2 * g.eta,
            g.t / tau - 2 * g.beta * dt, -g.t / (tau * tau) - 2 * g.beta);
    }
    for (const NonAnalyticTerm& k : f.nonAnalytic)
        addNonAnalytic(r, k, tau, delta);
    return r;
}

Ideal ideal(const FluidData& f, double tau, double a1, double a2) {
    const IdealGasPart& p = f.ideal;
    Ideal i;
    i.a = a1 + a2 * tau + p.logTau * std::log(tau);
    i.t = a2 + p.logTau / tau;
    i.tt = -p.logTau / (tau * tau);
    for (const IdealGasPart::Power& w : p.power) {
        const double v = w.a * std::pow(tau, w.e);
        i.a += v;
        i.t += w.e * v / tau;
        i.tt += w.e * (w.e - 1) * v / (tau * tau);
    }
    for (const IdealGasPart::Planck& e : p.planck) {
        const double x = std::exp(-e.b * tau); // kept below 1 for every τ > 0
        i.a += e.v * std::log1p(-x);
        i.t += e.v * e.b * x / (1 - x);
        i.tt -= e.v * e.b * e.b * x / ((1 - x) * (1 - x));
    }
    return i;
}

double ancillary(const Ancillary& a, double T) {
    const double theta = 1 - T / a.Tr;
    double sum = 0;
    for (const Ancillary::Term& t : a.terms)
        sum += t.N * std::pow(theta, t.k);
    if (a.trOverT) sum *= a.Tr / T;
    switch (a.form) {
    case Ancillary::Form::LinearDensity:
        return a.reducing * (1 + sum);
    case Ancillary::Form::LogPressure:
    case Ancillary::Form::LogDensity:
        return a.reducing * std::exp(sum);
    }
    return a.reducing;
}

} // namespace frimo::fluids
