// The DX air-cooler pass: two capacity curves per row, DXQRK once (twice under a type
// preselection), the sound pressure, the capacity band and the DX checks.

#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

#include <QVariantList>

#include <cmath>
#include <cstring>

namespace {
using D = Cls_Definitions;

constexpr int kCurveSlots = 14;
constexpr int kAxisPoints = 18;
constexpr float kDt1Axis[kAxisPoints] = {3.92f, 4,  5,  6,  7,  7.84f, 8,  9,      10,
                                         11,    12, 13, 14, 15, 16,    17, 22.95f, 18.9f};
constexpr float kTdAxis[kAxisPoints] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0, 0, 0, 0};

QVariantList asList(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.canConvert<QVariantList>() && v.typeId() != QMetaType::QString) return v.toList();
    return {v};
}

bool hasNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) return !v.toString().trimmed().isEmpty();
    return true;
}

double toNumber(const QVariant& v, const frimo::Separators& seps) {
    if (v.typeId() == QMetaType::QString) return parseOrThrow(v.toString(), seps);
    return v.toDouble();
}

struct DxState {
    double userQ = 0;
    double Q = 0;
    double upper = 0;
    double lower = 0;
    double T = 0;
    double airTemperature = 0;
    int16_t dt1Flag = 0;
    double dt1Td = 0; ///< carried from row to row for an unknown calc id
    DxRatingOutput output{};
    Cls_Calculator::DxRecords records;
    rating::DxqrkFn dxqrk = nullptr;
    double minVT = 0, maxVT = 0, minVtVq = 0, maxVtVq = 0;
};
} // namespace

void Cls_Calculator::GetDataDll(Cls_ResultSet& set, int16_t calcId) {
    DxState st;
    Line line;
    line.deviceType = D::I_LKR;
    line.groupDevice = D::I_LKR;
    line.caption = QStringLiteral("LKR-DEBUG");
    line.yields = true;
    line.begin = [&](RatingPass& p) {
        Cls_UserDataFilter& f = p.filter;
        st.userQ = f.Kaelteleistung;
        st.Q = st.userQ;
        p.takeSoundDistance();
        st.minVtVq = f.minVtVq();
        st.maxVtVq = f.maxVtVq();
        st.minVT = f.minVT();
        st.maxVT = f.maxVT();
        // The window passes its calculation type as the calc id.
        if (calcId == D::I_Td)
            st.T = f.RaumTemperatur;
        else if (calcId == D::I_Dt1)
            st.T = parseOrThrow(f.Lufteintritt, p.seps);
        else
            st.T = 0;
        // Every row starts from the user's capacity: the band and the first call.
        st.upper = st.userQ / 100 * f.LeistungOben() + st.userQ;
        st.lower = st.userQ - st.userQ / 100 * f.LeistungUnten();
        p.capacityAsked = st.userQ;
        st.output = DxRatingOutput{};
        // A type preselection carries the found capacity into the filter from row to row, and
        // an unknown calculation type carries the temperature difference: one row after the other.
        if (f.b_TypAuswahlDX || (calcId != D::I_Dt1 && calcId != D::I_Td)) p.serialOnly = true;
    };
    const auto rate = [this, calcId](RatingPass& p, DxState& st) {
        Cls_UserDataFilter& f = p.filter;
        DxRecords& rec = st.records;

        // Correction factor: empty and non-positive factors do not count.
        double factor = 1.0;
        for (const QVariant& e : asList(p.value(QStringLiteral("QKorr")))) {
            if (!hasNumber(e)) continue;
            const double v = toNumber(e, p.seps);
            if (v <= 0) continue;
            factor *= v;
        }

        // Curves: packed from slot 0, every slot cleared first so no earlier row's point stays.
        rec.dt1 = DxCapacityCurve{};
        rec.td = DxCapacityCurve{};
        const QVariantList qtd = asList(p.value(QStringLiteral("QTD")));
        const QVariantList qdt1 = asList(p.value(QStringLiteral("QDT1")));
        int t = 0, pts = 0;
        bool curveFits = true;
        for (int k = 0; k < kAxisPoints; ++k) {
            if (k < qtd.size() && hasNumber(qtd[k])) {
                if (t >= kCurveSlots)
                    curveFits = false;
                else {
                    rec.td.x[t] = kTdAxis[k];
                    rec.td.y[t] = toNumber(qtd[k], p.seps) * factor;
                    ++t;
                }
            }
            if (k < qdt1.size() && hasNumber(qdt1[k])) {
                if (pts >= kCurveSlots)
                    curveFits = false;
                else {
                    rec.dt1.x[pts] = kDt1Axis[k];
                    rec.dt1.y[pts] = toNumber(qdt1[k], p.seps) * factor;
                    ++pts;
                }
            }
        }

        if (calcId == D::I_Dt1) {
            st.airTemperature = parseOrThrow(f.Lufteintritt, p.seps);
            st.dt1Flag = -1;
        } else if (calcId == D::I_Td) {
            st.airTemperature = f.RaumTemperatur;
            st.dt1Flag = 0;
        }
        p.put(QStringLiteral("RT_VT"), st.airTemperature);
        p.put(QStringLiteral("VT"), f.VerdampfTemp);

        st.Q = st.userQ;
        rec.input.requestedCapacity = st.Q;
        rec.input.airTemperature = st.airTemperature;
        rec.input.t0 = f.VerdampfTemp;
        rec.input.airFlow = static_cast<uint32_t>(p.int32(QStringLiteral("Luftstrom")));
        rec.input.refrigerant = f.Kaeltemittel;
        rec.input.altitude = f.levelLKR;
        rec.input.capacitySelector = 0;
        const int16_t flag = st.dt1Flag;
        std::memcpy(&rec.input.dt1Mode, &flag, sizeof flag);
        rec.input.nominalDiameter = 10.0f;

        // A curve with more points than the record holds fails this row only. The output is
        // cleared per row so that a failed rating shows no results of the row before. A failed
        // first call under a type preselection is not repeated: its capacity (none) would
        // replace the user's.
        bool ok = false;
        st.output = DxRatingOutput{};
        if (curveFits) {
            if (st.dxqrk == nullptr) st.dxqrk = libraries().entry<rating::DxqrkFn>(rating::kVelgoDX, "DXQRK");
            const auto dxqrk = st.dxqrk;
            ok = dxqrk(&rec.input, &rec.dt1, &rec.td, &st.output);
            if (ok && f.b_TypAuswahlDX) {
                st.Q = st.output.Leistung;
                rec.input.requestedCapacity = st.Q;
                f.Kaelteleistung = st.Q;
                ok = dxqrk(&rec.input, &rec.dt1, &rec.td, &st.output);
            }
        }
        const DxRatingOutput& out = st.output;
        const double Qr = out.Leistung;

        // A row that was not rated has no temperature difference of its own.
        bool dt1TdKnown = curveFits;
        if (curveFits && calcId == D::I_Dt1) {
            st.dt1Td = out.DT1_TD;
        } else if (curveFits && calcId == D::I_Td) {
            // No capacity, no temperature difference: the row fails instead of the search.
            if (Qr == 0 || !std::isfinite(Qr)) {
                ok = false;
                dt1TdKnown = false;
            } else {
                st.dt1Td = st.Q / Qr * (st.airTemperature - f.VerdampfTemp);
            }
        }

        // Trace (before the results change the row).
        const QString typ = p.text(QStringLiteral("Typ"));
        p.correctionOrOne(QStringLiteral("VlKorr"));
        p.correctionOrOne(QStringLiteral("BlasKorr"));
        const double vlKorr = p.number(QStringLiteral("VlKorr"));
        const double blasKorr = p.number(QStringLiteral("BlasKorr"));
        const double luftstrom = p.number(QStringLiteral("Luftstrom"));
        const double wurf = p.number(QStringLiteral("Wurf"));
        if (p.tracing) {
            p.out(typ);
            p.out(QStringLiteral("!Leistung = ") + p.num(Qr));
            p.out(QStringLiteral("!DT1_TD = ") + p.num(out.DT1_TD));
            p.out(QStringLiteral("!tohein = ") + p.num(out.tohein));
            p.out(QStringLiteral("!tohber = ") + p.num(out.tohber));
            p.out(QStringLiteral("!TDiffein = ") + p.num(out.TDiffein));
            p.out(QStringLiteral("!tL1 = ") + p.numF(out.tL1));
            p.out(QStringLiteral("!tL2 = ") + p.numF(out.tL2));
            p.out(QStringLiteral("!LuftStrom = ") + p.num(vlKorr * luftstrom));
            p.out(QStringLiteral("!LuftStrom korr = ") + p.num(luftstrom));
            p.out(QStringLiteral("!wurf = ") + p.num(blasKorr * wurf));
            p.out(QStringLiteral("!wurf korr = ") + p.num(wurf));
            p.out(QStringLiteral("!Fgrp = ") + QString::number(out.Fgrp));
            p.out(QStringLiteral("!PED_Class = ") + QString::number(out.PED_Class));
            p.out(QStringLiteral("!PED_Error = ") + QString::number(out.PED_Error));
            p.out(QStringLiteral("!Piping = ") + RatingPass::flag(out.Piping != 0));
            p.out(QString(51, QLatin1Char('-')));
            p.in(typ);
            p.in(QStringLiteral("!KaelteLeist = ") + p.num(st.Q));
            p.in(QStringLiteral("!EingangsQKorrFaktor= ") + p.num(factor));
            p.in(QStringLiteral("!KMindex = ") + QString::number(f.Kaeltemittel));
            p.in(QStringLiteral("!RT_VT = ") + p.num(st.airTemperature));
            p.in(QStringLiteral("!VT = ") + p.num(f.VerdampfTemp));
            p.in(QStringLiteral("!Dt1Flag = ") + RatingPass::flag(st.dt1Flag != 0));
            for (int i = 0; i < 9; ++i)
                p.in(QString());
            p.in(QString(51, QLatin1Char('-')));
        }

        // Results, whether the row passes or not.
        p.put(QStringLiteral("Leistung"), Qr);
        if (dt1TdKnown)
            p.put(QStringLiteral("DT1_TD"), st.dt1Td);
        else
            p.putValue(QStringLiteral("DT1_TD"), QVariant());
        p.put(QStringLiteral("tohein"), out.tohein);
        p.put(QStringLiteral("tohber"), out.tohber);
        p.put(QStringLiteral("tL1"), out.tL1);
        p.put(QStringLiteral("tL2"), out.tL2);
        p.putValue(QStringLiteral("PED_Class"), out.PED_Class);
        p.putValue(QStringLiteral("Fgrp"), out.Fgrp);
        const double newBlasKorr = blasKorr * p.wurfFaktor();
        p.put(QStringLiteral("BlasKorr"), newBlasKorr);
        p.put(QStringLiteral("Luftstrom"), vlKorr * luftstrom);
        p.put(QStringLiteral("Wurf"), frimo::roundHalfEven(wurf * newBlasKorr));

        if (!(ok && Qr >= st.lower && Qr <= st.upper)) p.removeForCapacity(ok, Qr);

        if (!p.removed) p.putValue(QStringLiteral("LPA"), p.soundPressure());
        if (!p.removed && p.auswahlId == D::I_PAuswahl)
            p.soundLimit(ok, p.number(QStringLiteral("Lwa")), p.number(QStringLiteral("LPA")));
        p.deviceLimits(ok);

        // Evaporating temperature implied by the row, with 1 K margin on both sides.
        if (!p.removed && dt1TdKnown) {
            const bool vq = p.text(QStringLiteral("Bez_Id")).toUpper() == QLatin1String("VQ");
            const double lo = vq ? st.minVtVq : st.minVT;
            const double hi = vq ? st.maxVtVq : st.maxVT;
            const double dt = p.number(QStringLiteral("DT1_TD"));
            if (st.T - (lo - 1) < dt || st.T - (hi + 1) > dt) p.remove(false);
        }
        if (!p.removed)
            p.groupCheck(st.T, p.textInPlace(QStringLiteral("Bez_Id")),
                         p.textInPlace(QStringLiteral("La_Id")), D::I_LKR);
    };
    setRowStep(line, st, rate);
    runPass(set, line);
}
