// The pump-circulation air-cooler pass: PLKQRH per row with the capacity given, the capacity
// band, the library status, the sound pressure and the refrigerant pressure drop.

#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

namespace {
using D = Cls_Definitions;
const QString kClosing = QString(53, QLatin1Char('-')) + QLatin1Char(')');

/// The library refuses an air inlet not above the evaporating temperature with a box of its
/// own for every row; the pass asks once before it rates.
const QString kAirNotAboveEvaporating =
    QStringLiteral("Lufteintrittstemperatur tL1 <= Wärmeträgertemperatur tC1");
constexpr int16_t kStatusAirNotAboveEvaporating = 110;
/// The refrigerant would lose at least its evaporating pressure in the unit's circuits.
constexpr int16_t kStatusDruckverlustP0 = 149;
/// Why a unit of the circuit count the user chose has no rating at that status.
constexpr int16_t I_MsgDruckverlustP0 = 3102;

struct PlkState {
    int16_t refrigerant = 0;
    float dpArg = 0, level = 0, circulation = 0, phi = 0, q = 0, airIn = 0, evap = 0;
    double T = 0, Q = 0, upper = 0, lower = 0, dpMax = 0;
    bool airTooCold = false;
    PlkEingabe input{};
    PlkAusgabe output{};
    rating::PlkqrhFn plkqrh = nullptr;
};
} // namespace

void Cls_Calculator::GetDataDllplk(Cls_ResultSet& set, int16_t calcId) {
    (void)calcId;
    PlkState st;
    Line line;
    line.deviceType = D::I_LKP;
    line.groupDevice = D::I_LKP;
    line.caption = QStringLiteral("PLK-DEBUG");
    line.begin = [&](RatingPass& p) {
        Cls_UserDataFilter& f = p.filter;
        st.refrigerant = f.Kaeltemittel;
        st.dpMax = f.DruckverlustMax();
        st.dpArg = static_cast<float>(st.dpMax);
        st.level = f.levelPLK;
        st.circulation = static_cast<float>(f.Umwaelzfaktor);
        st.phi = static_cast<float>(f.Feuchte);
        st.Q = f.Kaelteleistung;
        st.q = static_cast<float>(st.Q);
        st.T = parseOrThrow(f.Lufteintritt, p.seps);
        st.airIn = static_cast<float>(st.T);
        st.evap = static_cast<float>(f.VerdampfTemp);
        p.takeSoundDistance();
        st.upper = st.Q + st.Q / 100 * f.LeistungOben();
        st.lower = st.Q - st.Q / 100 * f.LeistungUnten();
        p.capacityAsked = st.Q;
        st.airTooCold = st.airIn <= st.evap;
        if (st.airTooCold) p.context.showMessage(kAirNotAboveEvaporating, 48);
    };
    const auto rate = [this](RatingPass& p, PlkState& st) {
        if (p.groupCheck(st.T, p.textInPlace(QStringLiteral("Bez_Id")),
                         p.textInPlace(QStringLiteral("La_Id")), D::I_LKP))
            return;

        p.correctionOrOne(QStringLiteral("VlKorr"));
        p.correctionOrOne(QStringLiteral("BlasKorr"));
        const double vlKorr = p.number(QStringLiteral("VlKorr"));
        const double blasKorr = p.number(QStringLiteral("BlasKorr"));
        p.put(QStringLiteral("Luftstrom"), vlKorr * p.number(QStringLiteral("Luftstrom")));
        p.put(QStringLiteral("Wurf"), frimo::roundHalfEven(blasKorr * p.number(QStringLiteral("Wurf"))));

        PlkEingabe& in = st.input;
        in = PlkEingabe{};
        in.Flaeche = p.number(QStringLiteral("Flaeche"));
        in.la_tat = static_cast<float>(p.number(QStringLiteral("La_Tat")));
        in.Li = p.int32(QStringLiteral("LI"));
        in.Pakete = p.int16(QStringLiteral("Pakete"));
        in.RL = p.int16(QStringLiteral("RL"));
        in.Rohrsys = p.int32(QStringLiteral("Rohrsys"));
        in.RR = p.int16(QStringLiteral("RR"));
        in.TMat = p.int16(QStringLiteral("TMat"));
        in.LuftStrom = p.int32(QStringLiteral("Luftstrom"));
        in.x = static_cast<float>(p.number(QStringLiteral("X")));
        st.output = PlkAusgabe{};
        int16_t status = 0;
        bool ok = false;
        if (st.airTooCold)
            status = kStatusAirNotAboveEvaporating;
        else {
            if (st.plkqrh == nullptr)
                st.plkqrh = libraries().entry<rating::PlkqrhFn>(rating::kVelgoPLK, "PLKQRH");
            const auto plkqrh = st.plkqrh;
            ok = plkqrh(st.refrigerant, 0, st.dpArg, st.level, st.circulation, st.phi, st.q, st.airIn,
                        st.evap, 0.0, &status, &in, &st.output);
        }
        const PlkAusgabe& o = st.output;
        const QString dpr = frimo::formatNumber(o.DpR, QStringLiteral("0.00"), p.seps);

        if (p.tracing) {
            const QString typ = p.text(QStringLiteral("Typ"));
            p.out(typ);
            for (const auto& [name, v] : coilResults(o))
                p.out(QStringLiteral("!") + QLatin1String(name) + QStringLiteral(" = ") + p.num(v));
            p.out(QStringLiteral("!LpA = ") + QString::number(o.LpA));
            const NamedResult<float> singles[] = {
                {"!LRX = ", o.LRX}, {"!Phi2 = ", o.Phi2}, {"!Qo = ", o.Qo},
                {"!tC1 = ", o.tC1}, {"!tL1 = ", o.tL1},   {"!tL2 = ", o.tL2},
                {"!wC = ", o.wC},   {"!wL = ", o.wL},     {"!Leistung = ", o.Qo}};
            for (const auto& [label, v] : singles)
                p.out(QLatin1String(label) + p.numF(v));
            p.out(QStringLiteral("!DpR = ") + dpr);
            p.out(QStringLiteral("!Fgrp = ") + QString::number(o.Fgrp));
            p.out(QStringLiteral("!PED_Class = ") + QString::number(o.PED_Class));
            p.out(QStringLiteral("!PED_Error = ") + QString::number(o.PED_Error));
            p.out(QStringLiteral("!Piping = ") + RatingPass::flag(o.Piping != 0));
            p.out(QStringLiteral("KS_Error% = ") + QString::number(status));
            p.out(kClosing);

            const double luftstrom = p.number(QStringLiteral("Luftstrom"));
            const double wurf = p.number(QStringLiteral("Wurf"));
            p.in(typ);
            p.in(QStringLiteral("!VlKorr = ") + p.num(vlKorr));
            p.in(QStringLiteral("!BlasKorr = ") + p.num(blasKorr));
            p.in(QStringLiteral("!LuftStrom  = ") + p.num(luftstrom / vlKorr));
            p.in(QStringLiteral("!LuftStrom korr = ") + p.num(luftstrom));
            p.in(QStringLiteral("!wurf = ") + p.num(wurf / blasKorr));
            p.in(QStringLiteral("!wurf korr = ") + p.num(wurf));
            p.in(QStringLiteral("!Flaeche = ") + p.val(p.value(QStringLiteral("Flaeche"))));
            p.in(QStringLiteral("!la_tat = ") + p.val(p.value(QStringLiteral("La_Tat"))));
            p.in(QStringLiteral("!Li= ") + p.val(p.value(QStringLiteral("LI"))));
            p.in(QStringLiteral("!LwA  = "));
            const std::pair<const char*, const char*> cols[] = {
                {"!Pakete= ", "Pakete"}, {"!RL = ", "RL"},     {"!Rohrsys = ", "Rohrsys"},
                {"!RR= ", "RR"},         {"!TMat = ", "TMat"}, {"!VL = ", "Luftstrom"},
                {"!X = ", "X"}};
            for (const auto& [label, col] : cols)
                p.in(QLatin1String(label) + p.val(p.value(QLatin1String(col))));
            p.in(QStringLiteral("BIndex% = ") + QString::number(st.refrigerant));
            p.in(QStringLiteral("CalMode% = 0"));
            p.in(QStringLiteral("Level = ") + p.numF(st.level));
            p.in(QStringLiteral("Phi1! = ") + p.numF(st.phi));
            p.in(QStringLiteral("Q! = ") + p.numF(st.q));
            p.in(QStringLiteral(" tL1! = ") + p.numF(st.airIn));
            p.in(QStringLiteral("tR2! = ") + p.numF(st.evap));
            p.in(QStringLiteral("VC# = 0"));
            for (int i = 0; i < 4; ++i)
                p.in(QString());
            p.in(kClosing);
        }

        for (const auto& [name, v] : coilResults(o))
            p.put(QLatin1String(name), v);
        p.putValue(QStringLiteral("LPA"), o.LpA);
        const NamedResult<float> singles[] = {{"LRX", o.LRX}, {"Phi2", o.Phi2}, {"Qo", o.Qo},
                                              {"tC1", o.tC1}, {"tL1", o.tL1},   {"tL2", o.tL2},
                                              {"wC", o.wC},   {"wL", o.wL},     {"Leistung", o.Qo}};
        for (const auto& [col, v] : singles)
            p.put(QLatin1String(col), v);
        p.putValue(QStringLiteral("DpR"), p.shownNumber(dpr, o.DpR));
        p.putValue(QStringLiteral("Fgrp"), o.Fgrp);
        p.putValue(QStringLiteral("PED_Class"), o.PED_Class);

        // Not rated for a too cold air inlet: the user was told before the pass, so this is no
        // capacity removal.
        if (!st.airTooCold &&
            (!ok || static_cast<float>(st.upper) < o.Qo || static_cast<float>(st.lower) > o.Qo))
            p.removeForCapacity(ok && status == 0 && !(o.DpR > st.dpMax), o.Qo);
        if (!p.removed && status != 0) p.remove(false);
        // A circuit count the user chose is rated with the capacity check off: the row stays, and
        // the user is told why it has no rating.
        if (status == kStatusDruckverlustP0 && p.filter.b_NoCheckQ) p.row->noticeId = I_MsgDruckverlustP0;
        p.namesCircuitsBeyondTubes(status);
        if (!p.removed) {
            p.putValue(QStringLiteral("LPA"), p.soundPressure());
            if (p.auswahlId == D::I_PAuswahl)
                p.soundLimit(ok, p.number(QStringLiteral("Lwa")), p.number(QStringLiteral("LPA")));
        }
        p.deviceLimits(ok);
        if (!p.removed && o.DpR > st.dpMax) p.remove(false);
    };
    setRowStep(line, st, rate);
    runPass(set, line);
}
