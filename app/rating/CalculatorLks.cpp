// The brine air-cooler pass: SLKQRH or SLKQDT1 by the calculation mode, the circuit count
// carried over between the fan-speed rows of one unit, the capacity or flow band and the
// brine-side checks.

#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

#include <cstring>

namespace {
using D = Cls_Definitions;
const QString kClosing = QString(53, QLatin1Char('-')) + QLatin1Char(')');

// Holds what one pass needs beyond the row itself. The filter values are set once in begin, while
// mode, previousType and previousX also change from row to row, so the result of a row can depend
// on the row before it.
struct LksState {
    int16_t brineIndex = 0;
    float conc = 0, distanceArg = 0, dpArg = 0, level = 0, phi = 0, airIn = 0, brineIn = 0, brineOut = 0;
    double T = 0, Q = 0, oben = 0, unten = 0, dpMax = 0;
    Cls_Calculator::CalcMode mode;
    SlkEingabe input{};
    SlkAusgabe output{};
    QString previousType;
    int16_t previousX = 0;
    int16_t windowKind = 0;
    rating::SlkqrhFn slkqrh = nullptr;
    rating::Slkqdt1Fn slkqdt1 = nullptr;
};
} // namespace

// Sets up the pass in two lambdas: begin turns the user's filter into the argument types of the
// library, and rate rates one row, writes its results and then decides whether it stays. calcId
// plays no part, since the calculation mode comes from the filter and the window context.
void Cls_Calculator::GetDataDllLks(Cls_ResultSet& set, int16_t calcId) {
    (void)calcId;
    LksState st;
    Line line;
    line.deviceType = D::I_LKS;
    line.groupDevice = D::I_LKS;
    line.caption = QStringLiteral("LKS-DEBUG");
    line.begin = [&](RatingPass& p) {
        Cls_UserDataFilter& f = p.filter;
        // The filter numbers brines from 10000 and the library takes the bare index, so sole 10003
        // is passed as 3.
        st.brineIndex = toInt16OrThrow(f.sole - 10000.0);
        st.conc = static_cast<float>(f.Konz);
        st.distanceArg = static_cast<float>(f.Schallentf());
        st.dpMax = f.DruckverlustMax();
        st.dpArg = static_cast<float>(st.dpMax);
        st.level = f.levelSLK;
        st.phi = static_cast<float>(f.Feuchte);
        st.T = parseOrThrow(f.Lufteintritt, p.seps);
        st.airIn = static_cast<float>(st.T);
        st.brineIn = static_cast<float>(f.TSoleEintritt);
        st.brineOut = static_cast<float>(f.TSoleAustritt);
        st.Q = f.Kaelteleistung;
        st.oben = f.LeistungOben();
        st.unten = f.LeistungUnten();
        // Kaelteleistung has two meanings: the requested capacity under I_CalcQo and the requested
        // flow under I_CalcVs. Only the matching field of mode is filled here.
        st.mode.modeCode = f.Berechnungsart;
        if (f.Berechnungsart == D::I_CalcQo)
            st.mode.capacity = static_cast<float>(f.Kaelteleistung);
        else if (f.Berechnungsart == D::I_CalcVs)
            st.mode.flow = f.Kaelteleistung;
        p.takeSoundDistance();
        st.windowKind = p.context.calcMode(D::I_LKS);
        // The asked capacity is recorded only when the window is in capacity mode, because
        // otherwise st.Q is not a capacity.
        if (st.windowKind == D::I_CalcQo) p.capacityAsked = st.Q;
    };
    const auto rate = [this](RatingPass& p, LksState& st) {
        Cls_UserDataFilter& f = p.filter;
        // Unlike the DX pass, this one runs the group check before the library call. A row that
        // ends here gets no results and leaves previousType and previousX as they were.
        if (p.groupCheck(st.T, p.textInPlace(QStringLiteral("Bez_Id")),
                         p.textInPlace(QStringLiteral("La_Id")), D::I_LKS))
            return;
        // The band lies around the requested value in percent: Q = 20 with 10 above and 5 below
        // gives 22 and 19. The same two bounds serve for the flow when no capacity is given.
        const double upper = st.Q + st.Q / 100 * st.oben;
        const double lower = st.Q - st.Q / 100 * st.unten;

        p.correctionOrOne(QStringLiteral("VlKorr"));
        p.correctionOrOne(QStringLiteral("BlasKorr"));
        // The corrected air flow replaces the catalogue value in the row, and in.VL below reads it
        // back, so the library rates with the corrected flow. Moving this after the input block
        // would rate with the uncorrected one.
        p.put(QStringLiteral("Luftstrom"),
              p.number(QStringLiteral("Luftstrom")) * p.number(QStringLiteral("VlKorr")));
        // BlasKorr must take in the throw factor before Wurf is computed, because the next
        // statement reads the updated BlasKorr from the row.
        p.put(QStringLiteral("BlasKorr"), p.number(QStringLiteral("BlasKorr")) * p.wurfFaktor());
        p.put(QStringLiteral("Wurf"),
              frimo::roundHalfEven(p.number(QStringLiteral("Wurf")) * p.number(QStringLiteral("BlasKorr"))));

        SlkEingabe& in = st.input;
        in.Flaeche = p.number(QStringLiteral("Flaeche"));
        in.width = p.int16(QStringLiteral("Width"));
        in.Height = p.int16(QStringLiteral("Height"));
        in.Depth = p.int16(QStringLiteral("Depth"));
        in.la_tat = static_cast<float>(p.number(QStringLiteral("La_Tat")));
        in.Li = p.int32(QStringLiteral("LI"));
        in.LwA = 0;
        in.Pakete = p.int16(QStringLiteral("Pakete"));
        in.RL = p.int16(QStringLiteral("RL"));
        in.Rohrsys = p.int32(QStringLiteral("Rohrsys"));
        in.RR = p.int16(QStringLiteral("RR"));
        in.TMat = p.int16(QStringLiteral("TMat"));
        in.VL = p.int32(QStringLiteral("Luftstrom"));
        const bool xOptRow = p.int16(QStringLiteral("X_OPTIMUM")) == 1;
        int16_t status = 0;
        // Cleared for each row so that a failed call does not show the results of the previous
        // row.
        st.output = SlkAusgabe{};

        // The mode goes in and comes back changed, so the capacity or flow set in begin has to
        // pass through this call to reach the library.
        st.mode = Cls_Calculator::getCalcModeLks(f, xOptRow,
                                                 static_cast<float>(p.number(QStringLiteral("X"))), st.mode);
        in.X = st.mode.x;
        // The library flag is an integer where -1 means yes and 0 means no.
        in.XOpt = st.mode.xOptimum ? -1 : 0;
        if (st.mode.writesRowX) p.put(QStringLiteral("X"), st.mode.x);

        bool ok = false;
        bool carried = false;
        if (st.mode.entry == D::I_USE_SLKQRH) {
            // The fan-speed rows of one unit follow each other: the second speed is rated with
            // the circuit count the library chose for the first.
            if (in.XOpt != 0 && !st.previousType.isEmpty() && f.ModeCalc == D::I_CalcStandard &&
                p.textInPlace(QStringLiteral("Typ")) == st.previousType &&
                p.number(QStringLiteral("anz_dreh")) == 2) {
                // With the optimum switched off, the library takes X as given. If the first speed
                // came back with Xopt 12, the second is rated with X = 12. The first row of a pass
                // cannot get here, as previousType is still empty.
                in.XOpt = 0;
                in.X = static_cast<float>(st.previousX);
                carried = true;
            }
            in.TubeType = 1;
            // The entry point is looked up on first use and kept in the state, so a pass that
            // needs only one of the two functions does not look up the other.
            if (st.slkqrh == nullptr)
                st.slkqrh = libraries().entry<rating::SlkqrhFn>(rating::kVelgoSLK, "SLKQRH");
            const auto slkqrh = st.slkqrh;
            ok = slkqrh(st.brineIndex, st.conc, st.mode.modeCode, st.distanceArg, st.dpArg, st.level, st.phi,
                        st.mode.capacity, st.airIn, st.brineIn, st.brineOut, st.mode.flow, &status, &in,
                        &st.output);
        } else {
            // begin fills the capacity only under I_CalcQo, so this path sets it from the filter
            // itself. SLKQDT1 also takes no brine outlet temperature.
            st.mode.capacity = static_cast<float>(f.Kaelteleistung);
            if (st.slkqdt1 == nullptr)
                st.slkqdt1 = libraries().entry<rating::Slkqdt1Fn>(rating::kVelgoSLK, "SLKQDT1");
            const auto slkqdt1 = st.slkqdt1;
            ok = slkqdt1(st.brineIndex, st.conc, st.mode.modeCode, st.distanceArg, st.dpArg, st.level, st.phi,
                         st.mode.capacity, st.airIn, st.brineIn, st.mode.flow, &status, &in, &st.output);
        }
        // Must stay after the comparison above, which needs the type of the row before.
        st.previousType = p.text(QStringLiteral("Typ"));
        const SlkAusgabe& o = st.output;
        // Formatted once so that the trace and the row show the same two decimals. The limit
        // checks below use the unrounded o.Dps.
        const QString dps = frimo::formatNumber(o.Dps, QStringLiteral("0.00"), p.seps);

        if (p.tracing) {
            const QString typ = p.text(QStringLiteral("Typ"));
            p.out(typ);
            for (const auto& [name, v] : coilResults(o))
                p.out(QStringLiteral("!") + QLatin1String(name) + QStringLiteral(" = ") + p.num(v));
            p.out(QStringLiteral("!Equat = ") + QString::number(o.Equat));
            p.out(QStringLiteral("!LpA = ") + QString::number(o.LpA));
            const NamedResult<float> singles[] = {
                {"!LRX = ", o.LRX}, {"!Phi2 = ", o.Phi2},  {"!Qo = ", o.Qo},   {"!tC1 = ", o.tC1},
                {"!tC2 = ", o.tC2}, {"!tL1 = ", o.tL1},    {"!tL2 = ", o.tL2}, {"!wC = ", o.wC},
                {"!wL = ", o.wL},   {"!Leistung = ", o.Qo}};
            for (const auto& [label, v] : singles)
                p.out(QLatin1String(label) + p.numF(v));
            p.out(QStringLiteral("!Dps = ") + dps);
            p.out(QStringLiteral("!Xopt = ") + p.numF(o.Xopt));
            p.out(QStringLiteral("!Fgrp = ") + QString::number(o.Fgrp));
            p.out(QStringLiteral("!PED_Class = ") + QString::number(o.PED_Class));
            p.out(QStringLiteral("!PED_Error = ") + QString::number(o.PED_Error));
            p.out(QStringLiteral("!Piping = ") + RatingPass::flag(o.Piping != 0));
            p.out(QStringLiteral("!Din = ") + p.numF(o.Din));
            p.out(QStringLiteral("KS_Error% = ") + QString::number(status));
            // The blank lines count towards the length of the listing: this side has 25 lines plus
            // one per coil result, the input side 38. They match when there are 13 coil results,
            // so a line added to one side shifts them apart.
            for (int i = 0; i < 3; ++i)
                p.out(QString());
            p.out(kClosing);

            const double vl = p.number(QStringLiteral("VlKorr"));
            const double bk = p.number(QStringLiteral("BlasKorr"));
            p.in(typ);
            p.in(QStringLiteral("!VlKorr = ") + p.num(vl));
            p.in(QStringLiteral("!BlasKorr = ") + p.num(bk));
            p.in(QStringLiteral("!LuftStrom  = ") + p.num(p.number(QStringLiteral("Luftstrom")) * vl));
            p.in(QStringLiteral("!LuftStrom korr = ") + p.val(p.value(QStringLiteral("Luftstrom"))));
            p.in(QStringLiteral("!wurf = ") + p.num(p.number(QStringLiteral("Wurf")) * bk));
            p.in(QStringLiteral("!wurf korr = ") + p.val(p.value(QStringLiteral("Wurf"))));
            const std::pair<const char*, const char*> cols[] = {{"!Flaeche = ", "Flaeche"},
                                                                {"!width = ", "Width"},
                                                                {"!Depth= ", "Depth"},
                                                                {"!Height  = ", "Height"},
                                                                {"!la_tat  = ", "La_Tat"},
                                                                {"!Li  = ", "LI"},
                                                                {"!Pakete= ", "Pakete"},
                                                                {"!RL = ", "RL"},
                                                                {"!Rohrsys = ", "Rohrsys"},
                                                                {"!RR= ", "RR"},
                                                                {"!TMat = ", "TMat"},
                                                                {"!VL = ", "Luftstrom"},
                                                                {"!X = ", "X"}};
            // These values come from the row and not from the input record. On a carried row the X
            // shown here is therefore the row's own, not the previousX that was passed.
            for (const auto& [label, col] : cols)
                p.in(QLatin1String(label) + p.val(p.value(QLatin1String(col))));
            p.in(QStringLiteral("!X opt = ") + RatingPass::flag(xOptRow));
            p.in(QStringLiteral("BIndex% = ") + QString::number(st.brineIndex));
            p.in(QStringLiteral("c2! = ") + p.numF(st.conc));
            p.in(QStringLiteral("CalMode% = ") + QString::number(st.mode.modeCode));
            p.in(QStringLiteral("Distance = ") + p.numF(st.distanceArg));
            p.in(QStringLiteral("DpCMax = ") + p.numF(st.dpArg));
            p.in(QStringLiteral("Level = ") + p.numF(st.level));
            p.in(QStringLiteral("Phi1! = ") + p.numF(st.phi));
            p.in(QStringLiteral("Q! = ") + p.numF(st.mode.capacity));
            p.in(QStringLiteral(" tL1! = ") + p.numF(st.airIn));
            p.in(QStringLiteral("tC1! = ") + p.numF(st.brineIn));
            p.in(QStringLiteral("tC2! = ") + p.numF(st.brineOut));
            p.in(QStringLiteral("VC# = ") + p.num(st.mode.flow));
            for (int i = 0; i < 4; ++i)
                p.in(QString());
            p.in(kClosing);
        }

        // Results are written before any check, so a row that is removed below still carries its
        // figures.
        for (const auto& [name, v] : coilResults(o))
            p.put(QLatin1String(name), v);
        p.putValue(QStringLiteral("Equat"), o.Equat);
        p.putValue(QStringLiteral("LPA"), o.LpA);
        const NamedResult<float> singles[] = {
            {"LRX", o.LRX}, {"Phi2", o.Phi2}, {"Qo", o.Qo}, {"tC1", o.tC1}, {"tC2", o.tC2},
            {"tL1", o.tL1}, {"tL2", o.tL2},   {"wC", o.wC}, {"wL", o.wL},   {"Leistung", o.Qo}};
        for (const auto& [col, v] : singles)
            p.put(QLatin1String(col), v);
        p.putValue(QStringLiteral("Dps"), p.shownNumber(dps, o.Dps));
        // carried is needed because XOpt was set to 0 for such a row, yet its X column must still
        // show the circuit count used. With a fixed X the column is left alone.
        if (in.XOpt != 0 || carried) p.put(QStringLiteral("X"), o.Xopt);
        st.previousX = toInt16OrThrow(o.Xopt);
        p.putValue(QStringLiteral("Fgrp"), o.Fgrp);
        p.putValue(QStringLiteral("PED_Class"), o.PED_Class);

        // Checks, in order; the first removal ends them.
        if (status != 0) p.remove(false);
        // This follows the window's mode, not Berechnungsart, and decides whether the band is
        // applied to Qo or to the flow VC.
        const bool capacityGiven = st.windowKind == D::I_CalcQo;
        // Marks a zero capacity as dealt with. Without it, a row kept under b_NoCheckQ would fall
        // out at the band check, since 0 lies below a lower bound such as 19.
        bool zeroChecked = false;
        if (!p.removed && capacityGiven && o.Qo == 0) {
            zeroChecked = true;
            // Kept with the capacity check off (a circuit-count change of the one row), and
            // reported once after the pass instead of emptying the window's set.
            if (f.b_NoCheckQ)
                p.row->noticeId = 1947;
            else
                p.remove(true);
        }
        if (!p.removed && !zeroChecked) {
            if (capacityGiven) {
                // The bounds are narrowed to float to match Qo. As a float, 0.1 is slightly larger
                // than the double 0.1, so a capacity exactly on the upper bound would otherwise be
                // rejected.
                if (!ok || o.Qo < static_cast<float>(lower) || o.Qo > static_cast<float>(upper))
                    p.removeForCapacity(ok && !(o.Dps > st.dpMax), o.Qo);
            } else if (!ok || o.VC < lower || o.VC > upper)
                p.remove(true);
        }
        if (!p.removed) {
            // Replaces the library's LpA written above, and has to come before soundLimit, which
            // reads LPA back from the row.
            p.putValue(QStringLiteral("LPA"), p.soundPressure());
            if (p.auswahlId == D::I_PAuswahl)
                p.soundLimit(ok, p.number(QStringLiteral("Lwa")), p.number(QStringLiteral("LPA")));
        }
        p.deviceLimits(ok);
        // Catches rows that passed the band but exceed the allowed pressure drop. A drop equal to
        // the maximum is kept.
        if (!p.removed && o.Dps > st.dpMax) p.remove(false);
        p.namesCircuitsBeyondTubes(status);
    };
    // The row step must be attached before runPass starts. begin refers to this st by reference,
    // so st has to live until the pass returns.
    setRowStep(line, st, rate);
    runPass(set, line);
}
