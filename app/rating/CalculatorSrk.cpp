// The dry-cooler pass: SRKQRH or SRKQDT1 by the calculation mode, the capacity or flow band,
// the library status, the sound limit in both selection modes, the brine pressure drop and the
// fans' air-temperature range. It traces only when the trace window will be shown.

#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

namespace {
using D = Cls_Definitions;
const QString kClosing = QString(53, QLatin1Char('-')) + QLatin1Char(')');

struct SrkState {
    int16_t brineIndex = 0;
    float conc = 0, distanceArg = 0, dpArg = 0, level = 0, airIn = 0, brineIn = 0, brineOut = 0;
    double T = 0, upper = 0, lower = 0, dpMax = 0;
    int16_t windowKind = 0;
    Cls_Calculator::CalcMode mode;
    HeatExchangerSrk input{};
    ErgebnisSrk output{};
    rating::SrkqrhFn srkqrh = nullptr;
    rating::Srkqdt1Fn srkqdt1 = nullptr;
};

/// Nullable comparison: a Null operand makes it false.
bool above(const QVariant& value, const QVariant& limit) {
    if (!value.isValid() || value.isNull() || !limit.isValid() || limit.isNull()) return false;
    return value.toDouble() > limit.toDouble();
}
} // namespace

void Cls_Calculator::GetDataDllsrk(Cls_ResultSet& set, int16_t calcId) {
    (void)calcId;
    SrkState st;
    Line line;
    line.deviceType = D::I_RKL;
    // The dry coolers' own group table; its records carry no fin class.
    line.groupDevice = D::I_RKL;
    line.caption = QStringLiteral("SRK-DEBUG");
    line.begin = [&](RatingPass& p) {
        Cls_UserDataFilter& f = p.filter;
        st.brineIndex = toInt16OrThrow(f.sole - 10000.0);
        st.conc = static_cast<float>(f.Konz);
        st.distanceArg = static_cast<float>(f.Schallentf());
        st.dpMax = f.DruckverlustMax();
        st.dpArg = static_cast<float>(st.dpMax);
        st.T = parseOrThrow(f.Lufteintritt, p.seps);
        st.airIn = static_cast<float>(st.T);
        st.brineIn = static_cast<float>(f.TSoleEintritt);
        st.brineOut = static_cast<float>(f.TSoleAustritt);
        st.level = f.levelSRK;
        p.takeSoundDistance();
        const double Q = f.Kaelteleistung;
        st.lower = Q - Q / 100 * f.LeistungUnten();
        st.upper = Q + Q / 100 * f.LeistungOben();
        st.windowKind = p.context.calcMode(D::I_RKL);
        if (st.windowKind == D::I_CalcQo) p.capacityAsked = Q;
    };
    const auto rate = [this](RatingPass& p, SrkState& st) {
        Cls_UserDataFilter& f = p.filter;
        if (p.groupCheck(st.T, p.textInPlace(QStringLiteral("Bez_Id")), QStringView(), D::I_RKL)) return;

        p.correctionOrOne(QStringLiteral("VlKorr"));
        const double vlKorr = p.number(QStringLiteral("VlKorr"));
        p.put(QStringLiteral("SoleStrom"), vlKorr * p.number(QStringLiteral("SoleStrom")));

        HeatExchangerSrk& in = st.input;
        in.A = p.number(QStringLiteral("A"));
        in.DimB = p.int16(QStringLiteral("Width"));
        in.DimH = p.int16(QStringLiteral("Height"));
        in.DimT = p.int16(QStringLiteral("Depth"));
        in.LA = static_cast<float>(p.number(QStringLiteral("LA")));
        in.Li = p.int32(QStringLiteral("LI"));
        in.LwA = p.int16(QStringLiteral("Lwa"));
        in.Pak = p.int16(QStringLiteral("Pakete"));
        // The catalogue's word of the mode, not its name in the user's language; a row that
        // carries no word (one made by hand) is judged by its name.
        QString mode = p.optionalField(QLatin1String("BetriebsartWort")) >= 0
                           ? p.text(QStringLiteral("BetriebsartWort"))
                           : QString();
        if (mode.trimmed().isEmpty()) mode = p.text(QStringLiteral("ArtBetrieb"));
        const bool star = mode.trimmed().compare(QLatin1String("Stern"), Qt::CaseInsensitive) == 0;
        in.PV = static_cast<float>(p.number(star ? QStringLiteral("PV2") : QStringLiteral("PV1")) *
                                   p.number(QStringLiteral("AnzMotor")) / 1000);
        in.RL = p.int16(QStringLiteral("RL"));
        in.Rohrsystem = p.int32(QStringLiteral("Rohrsys"));
        in.RR = p.int16(QStringLiteral("RR"));
        in.TMat = p.int16(QStringLiteral("TMat"));
        in.TubeType = 1;
        in.VL = p.int32(QStringLiteral("SoleStrom"));
        int16_t status = 0;
        st.output = ErgebnisSrk{};

        st.mode =
            Cls_Calculator::getCalcModeSrk(f, static_cast<float>(p.number(QStringLiteral("X"))), st.mode);
        in.X = st.mode.x;
        in.XOpt = st.mode.xOptimum ? -1 : 0;
        if (st.mode.writesRowX) p.put(QStringLiteral("X"), st.mode.x);
        bool ok = false;
        if (st.mode.entry == D::I_USE_SRKQRH) {
            if (st.srkqrh == nullptr)
                st.srkqrh = libraries().entry<rating::SrkqrhFn>(rating::kVelgoSRK, "SRKQRH");
            const auto srkqrh = st.srkqrh;
            ok = srkqrh(st.brineIndex, st.conc, st.mode.modeCode, st.distanceArg, st.dpArg, st.mode.capacity,
                        st.airIn, st.brineIn, st.brineOut, st.mode.flow, st.level, &status, &in, &st.output);
        } else {
            if (st.srkqdt1 == nullptr)
                st.srkqdt1 = libraries().entry<rating::Srkqdt1Fn>(rating::kVelgoSRK, "SRKQDT1");
            const auto srkqdt1 = st.srkqdt1;
            ok = srkqdt1(st.brineIndex, st.conc, st.mode.modeCode, st.distanceArg, st.dpArg, st.mode.capacity,
                         st.airIn, st.brineIn, st.mode.flow, st.level, &status, &in, &st.output);
        }
        const ErgebnisSrk& o = st.output;
        const QString dps = frimo::formatNumber(o.Dps, QStringLiteral("0.00"), p.seps);

        if (p.tracing) {
            const QString typ = p.text(QStringLiteral("Typ"));
            p.out(typ);
            const NamedResult<double> doubles[] = {
                {"!AAI = ", o.AAI}, {"!AlphaI = ", o.AlphaI}, {"!AlphaS = ", o.AlphaS}, {"!DpL = ", o.DpL},
                {"!DTM = ", o.DTM}, {"!K = ", o.K},           {"!Re = ", o.Re},         {"!VC = ", o.VC}};
            for (const auto& [label, v] : doubles)
                p.out(QLatin1String(label) + p.num(v));
            p.out(QStringLiteral("!Equat = ") + QString::number(o.Equat));
            p.out(QStringLiteral("!LpA = ") + QString::number(o.LpA));
            p.out(QStringLiteral("!Cnmbr = ") + QString::number(o.Cnmbr));
            p.out(QStringLiteral("!CSize = ") + p.numF(o.CSize));
            p.out(QStringLiteral("!LRX = ") + p.numF(o.LRX));
            p.out(QStringLiteral("!Qo = ") + p.numF(o.Qo));
            p.out(QStringLiteral("!X =") + p.numF(o.X));
            const NamedResult<float> singles[] = {
                {"!tC1 = ", o.tC1}, {"!tC2 = ", o.tC2}, {"!tL1 = ", o.tL1},    {"!tL2 = ", o.tL2},
                {"!wC = ", o.wC},   {"!wL = ", o.wL},   {"!Leistung = ", o.Qo}};
            for (const auto& [label, v] : singles)
                p.out(QLatin1String(label) + p.numF(v));
            p.out(QStringLiteral("!Dps = ") + dps);
            p.out(QStringLiteral("!HL1 = ") + p.num(o.HL1));
            p.out(QStringLiteral("!HL2 = ") + p.num(o.HL2));
            p.out(QStringLiteral("!xL1 = ") + p.num(o.xL1));
            p.out(QStringLiteral("!xL2 = ") + p.num(o.xL2));
            p.out(QStringLiteral("!Din = ") + p.numF(o.Din));
            p.out(QStringLiteral("!Phi2 = ") + p.numF(o.Phi2));
            p.out(QStringLiteral("!EEC = ") + QString::number(o.EEC));
            p.out(QStringLiteral("!Fgrp = ") + QString::number(o.Fgrp));
            p.out(QStringLiteral("!PED_Class = ") + QString::number(o.PED_Class));
            p.out(QStringLiteral("!PED_Error = ") + QString::number(o.PED_Error));
            p.out(QStringLiteral("!Piping = ") + RatingPass::flag(o.Piping != 0));
            p.out(QStringLiteral("KS_Error% = ") + QString::number(status));
            for (int i = 0; i < 15; ++i)
                p.out(QString());
            p.out(kClosing);

            const double sole = p.number(QStringLiteral("SoleStrom"));
            p.in(typ);
            p.in(QStringLiteral("!SoleStrom  = ") + p.num(sole / vlKorr));
            p.in(QStringLiteral("!SoleStrom korr = ") + p.num(sole));
            const std::pair<const char*, const char*> cols[] = {
                {"!Flaeche = ", "A"},       {"!width = ", "Width"},  {"!Depth= ", "Depth"},
                {"!Height  = ", "Height"},  {"!la  = ", "LA"},       {"!Li  = ", "LI"},
                {"!LwA  = ", "Lwa"},        {"!Pakete= ", "Pakete"}, {"!RL = ", "RL"},
                {"!Rohrsys = ", "Rohrsys"}, {"!RR= ", "RR"},         {"!TMat = ", "TMat"}};
            for (const auto& [label, col] : cols)
                p.in(QLatin1String(label) + p.val(p.value(QLatin1String(col))));
            p.in(QStringLiteral("!TubeType = ") + QString::number(in.TubeType));
            p.in(QStringLiteral("!VL = ") + p.num(sole));
            p.in(QStringLiteral("BIndex% = ") + QString::number(st.brineIndex));
            p.in(QStringLiteral("c2! = ") + p.numF(st.conc));
            p.in(QStringLiteral("CalMode% = ") + QString::number(st.mode.modeCode));
            p.in(QStringLiteral("Distance = ") + p.numF(st.distanceArg));
            p.in(QStringLiteral("DpCMax = ") + p.numF(st.dpArg));
            p.in(QStringLiteral("Q! = ") + p.numF(st.mode.capacity));
            p.in(QStringLiteral("X! =") + p.numF(in.X));
            p.in(QStringLiteral("Xopt =") + RatingPass::flag(in.XOpt != 0));
            p.in(QStringLiteral(" tL1! = ") + p.numF(st.airIn));
            p.in(QStringLiteral("tC1! = ") + p.numF(st.brineIn));
            p.in(QStringLiteral("tC2! = ") + p.numF(st.brineOut));
            p.in(QStringLiteral("VC# = ") + p.num(st.mode.flow));
            p.in(QStringLiteral("level! = ") + p.numF(st.level));
            p.in(QString());
            p.in(QStringLiteral("       -       HeatExchangerSrk         -       "));
            p.in(QString());
            const QString r = QStringLiteral("A_HeatExchangerSrk.");
            p.in(r + QStringLiteral("A = ") + p.num(in.A));
            p.in(r + QStringLiteral("DimB = ") + QString::number(in.DimB));
            p.in(r + QStringLiteral("DimH = ") + QString::number(in.DimH));
            p.in(r + QStringLiteral("DimT = ") + QString::number(in.DimT));
            p.in(r + QStringLiteral("LA = ") + p.numF(in.LA));
            p.in(r + QStringLiteral("Li = ") + QString::number(in.Li));
            p.in(r + QStringLiteral("LwA = ") + QString::number(in.LwA));
            p.in(r + QStringLiteral("Pak = ") + QString::number(in.Pak));
            p.in(r + QStringLiteral("PV = ") + p.numF(in.PV));
            p.in(r + QStringLiteral("RL = ") + QString::number(in.RL));
            p.in(r + QStringLiteral("Rohrsystem = ") + QString::number(in.Rohrsystem));
            p.in(r + QStringLiteral("RR = ") + QString::number(in.RR));
            p.in(r + QStringLiteral("TMat = ") + QString::number(in.TMat));
            p.in(r + QStringLiteral("TubeType = ") + QString::number(in.TubeType));
            p.in(r + QStringLiteral("VL = ") + QString::number(in.VL));
            p.in(r + QStringLiteral("X = ") + p.numF(in.X));
            p.in(r + QStringLiteral("XOpt = ") + RatingPass::flag(in.XOpt != 0));
            p.in(QString());
            p.in(kClosing);
        }

        const NamedResult<double> results[] = {{"AAI", o.AAI}, {"AlphaI", o.AlphaI}, {"AlphaS", o.AlphaS},
                                               {"DpL", o.DpL}, {"DTM", o.DTM},       {"K", o.K},
                                               {"Re", o.Re},   {"VC", o.VC}};
        for (const auto& [col, v] : results)
            p.put(QLatin1String(col), v);
        p.putValue(QStringLiteral("Equat"), o.Equat);
        p.putValue(QStringLiteral("LPA"), o.LpA);
        p.put(QStringLiteral("Ans"), o.CSize);
        p.putValue(QStringLiteral("AnsAnz"), o.Cnmbr);
        const NamedResult<float> singles[] = {{"LRX", o.LRX}, {"Qo", o.Qo},   {"tC1", o.tC1},
                                              {"tC2", o.tC2}, {"tL1", o.tL1}, {"tL2", o.tL2},
                                              {"wC", o.wC},   {"wL", o.wL},   {"Leistung", o.Qo}};
        for (const auto& [col, v] : singles)
            p.put(QLatin1String(col), v);
        p.putValue(QStringLiteral("Dps"), p.shownNumber(dps, o.Dps));
        p.put(QStringLiteral("X"), o.X);
        p.putValue(QStringLiteral("EEC"), o.EEC);
        p.putValue(QStringLiteral("Fgrp"), o.Fgrp);
        p.putValue(QStringLiteral("PED_Class"), o.PED_Class);

        // A unit short of the duty tells how far the series reach only when no other check
        // would remove it.
        const auto usable = [&] {
            if (!ok || status != 0 || o.Dps > st.dpMax) return false;
            const QVariant tL2 = p.value(QStringLiteral("tL2"));
            return !above(tL2, p.value(QStringLiteral("temp_max"))) &&
                   !above(p.value(QStringLiteral("temp_min")), tL2);
        };
        if (st.windowKind == D::I_CalcQo) {
            if (!ok || o.Qo < static_cast<float>(st.lower) || o.Qo > static_cast<float>(st.upper))
                p.removeForCapacity(usable(), o.Qo);
        } else if (!ok || o.VC < st.lower || o.VC > st.upper)
            p.remove(true);
        if (!p.removed && status != 0) p.remove(false);
        if (!p.removed) {
            p.putValue(QStringLiteral("LPA"), p.soundPressure());
            p.soundLimit(true, p.number(QStringLiteral("Lwa")), p.number(QStringLiteral("LPA")));
        }
        if (!p.removed && o.Dps > st.dpMax) p.remove(false);
        if (!p.removed) {
            const QVariant tL2 = p.value(QStringLiteral("tL2"));
            if (above(tL2, p.value(QStringLiteral("temp_max"))) ||
                above(p.value(QStringLiteral("temp_min")), tL2))
                p.remove(false);
        }
        p.namesCircuitsBeyondTubes(status);
    };
    setRowStep(line, st, rate);
    runPass(set, line);
}
