// The condenser pass: ALVK for one to eight refrigerant circuits per row, the unit results into
// the row and the circuit results into the set's circuit table, the capacity band and the sound
// limit. An error ends the pass with a message and an empty set.

#include "rating/Cls_Calculator.h"
#include "rating/RatingPass.h"

#include "core/BusyGuard.h"

#include <QVector>

#include <algorithm>

namespace {
using D = Cls_Definitions;
// Length of the per-circuit arrays in the ALVK structures. The circuit count is checked against it
// before an array is written.
constexpr int kCircuits = 8;
const QString kHyphens = QString(51, QLatin1Char('-'));
const QString kBlockLine = QStringLiteral("       -         -            -           -       ");

// What the row step needs besides the row: the request, filled once in line.begin, and the output
// and library entry, which the rows set. Q is the sum over the circuits, oben and unten are
// percentages of it.
struct AlvState {
    int16_t n = 0;
    double Q = 0, oben = 0, unten = 0;
    HeatExchangerALV input{};
    ErgebnisALV output{};
    QVector<double> airInlets;
    rating::AlvkFn alvk = nullptr;
};

// Copies a whole result array, unused circuits included. The parameter type fixes the length, so
// an array of another size does not compile.
template <typename T> QVector<T> circuits(const T (&values)[kCircuits]) {
    return QVector<T>(std::begin(values), std::end(values));
}
} // namespace

// Describes the pass in `line` (start, row step, end) and lets runPass carry it out. The callbacks
// refer to locals of this method, so the pass has to finish before it returns. Errors derived from
// std::exception are handled here and not passed on; the caller then finds an empty set.
void Cls_Calculator::GetDataDllAlv(Cls_ResultSet& set, int16_t calcId) {
    (void)calcId;
    AlvState st;
    Line line;
    line.deviceType = D::I_VFL;
    // The condensers' own group table (no fin class), tested with every circuit's air inlet.
    line.groupDevice = D::I_VFL;
    line.caption = QStringLiteral("ALV-DEBUG");
    line.dropEmptyRows = true;
    line.sort = QStringLiteral("Typ ASC");
    // Writes input and output lines in pairs, an empty one where a side has nothing to say, so
    // that the two traces stay level.
    line.traceHead = [&](RatingPass& p) {
        p.in(QStringLiteral("pVLMinMalFakt ; Faktor "));
        p.out(p.filter.pVLMinMalFakt + QStringLiteral(" ; ") + p.filter.pVLMinFakt);
        p.in(QStringLiteral("pVLMaxMalFakt ; Faktor "));
        p.out(p.filter.pVLMaxMalFakt + QStringLiteral(" ; ") + p.filter.pVLMaxFakt);
        p.in(QStringLiteral("Anzahl Geräte :") + QString::number(p.items.recordCount()));
        p.out(QString());
        p.in(QStringLiteral("LWA-Einschränkung :") + QString::number(p.filter.i_LWARestriction));
        p.out(QString());
        p.in(kHyphens);
        p.out(kHyphens);
    };
    line.begin = [&](RatingPass& p) {
        Cls_UserDataFilter& f = p.filter;
        st.n = f.KreislaufAnz;
        // Has to come before the loop, which would write past the arrays with a ninth circuit.
        if (st.n > kCircuits)
            throw RatingError(RatingError::kSubscript, QStringLiteral("Subscript out of range"));
        for (int k = 1; k <= st.n; ++k) {
            // The filter counts circuits from 1, the library's arrays from 0.
            const int i = k - 1;
            st.Q += f.getKaelteleistungAlv(k).toDouble();
            st.input.RIndex[i] = static_cast<int16_t>(f.getKaeltemittelAlv(k).toInt());
            st.input.K2[i] = static_cast<float>(f.getTOH(k));
            st.input.QC[i] = static_cast<float>(f.getKaelteleistungAlv(k).toDouble());
            // The air inlet is parsed with the pass's separators, and text that cannot be read
            // ends the pass. It is kept in airInlets as well, in double precision, for the group
            // check of each row.
            const double tL1 = parseOrThrow(f.getLufteintrittAlv(k).toString(), p.seps);
            st.input.tL1[i] = static_cast<float>(tL1);
            st.airInlets << tL1;
            st.input.tC[i] = static_cast<float>(f.getVerfluessigerTemp(k));
            st.input.tCh[i] = static_cast<float>(f.getHeissgasTemp(k));
        }
        p.takeSoundDistance();
        st.oben = f.LeistungOben();
        st.unten = f.LeistungUnten();
        // Compared only where the capacity is given (the window's mode, read after this).
        p.capacityAsked = st.Q;
        // A type preselection carries the found capacity from row to row: one after the other.
        if (f.b_TypAuswahlAlv) p.serialOnly = true;
    };
    // Rates one row. The state comes in as a parameter that hides the outer `st`, so the row code
    // works on what it is handed. Values read from the row must be taken before the results go in,
    // because Leistung and X are overwritten.
    const auto rate = [this](RatingPass& p, AlvState& st) {
        Cls_UserDataFilter& f = p.filter;
        // The row's number among the rated rows keys its circuit results.
        const int16_t r = static_cast<int16_t>(p.ordinal());
        // One air inlet that the group check reports is enough to end the row, before the library
        // is called.
        for (double tL1 : st.airInlets)
            if (p.groupCheck(tL1, p.textInPlace(QStringLiteral("Bez_Id")), QStringView(), D::I_VFL)) return;

        const bool star = p.text(QStringLiteral("Betriebsart")) == QLatin1String("Stern");
        // Power of all fans, with the motor value chosen by the connection: PV2 for star,
        // otherwise PV1. With a value of 500 and 4 motors this gives 500 * 4 / 1000 = 2.
        st.input.PV = static_cast<float>(p.number(star ? QStringLiteral("PV2") : QStringLiteral("PV1")) *
                                         p.number(QStringLiteral("AnzMotor")) / 1000);
        // The band around the requested total: for Q = 100, oben = 10 and unten = 5 it runs from
        // 95 to 110.
        const double upper = st.Q + st.Q / 100 * st.oben;
        const double lower = st.Q - st.Q / 100 * st.unten;
        // A unit with its standard fan has no speed factor: it is 1, as in the other lines, so
        // its catalogue air flow stays (an empty factor must not blank the air flow).
        p.correctionOrOne(QStringLiteral("VlKorr"));
        // Scales the air flow in place, for example 20000 * 0.8 = 16000. A row without an air flow
        // stays empty and does not become 0. VlKorr must have been defaulted first, as above.
        const QVariant luft = p.value(QStringLiteral("LuftStrom"));
        if (luft.isValid() && !luft.isNull())
            p.put(QStringLiteral("LuftStrom"), p.number(QStringLiteral("VlKorr")) * luft.toDouble());

        // Leistung is still the catalogue value here; the rated capacity replaces it further down.
        // It is narrowed to float before the product and the product once more, so leaving out a
        // cast can change the last digits.
        const float qcr22 = static_cast<float>(static_cast<float>(p.number(QStringLiteral("Leistung"))) *
                                               p.number(QStringLiteral("QKorr")));
        const int16_t geoH = f.levelALV;
        const int16_t rl = p.int16(QStringLiteral("RL"));
        const int32_t rohr = p.int32(QStringLiteral("Rohrsystem"));
        const int16_t rr = p.int16(QStringLiteral("RR"));
        const int16_t x = p.int16(QStringLiteral("X"));
        // The library entry is fetched at the first row that gets this far and kept in the state
        // for later ones.
        if (st.alvk == nullptr) st.alvk = libraries().entry<rating::AlvkFn>(rating::kVelgoALVK, "ALVK");
        const auto alvk = st.alvk;
        // A failed rating writes nothing: cleared per row, it shows no results of the row before.
        st.output = ErgebnisALV{};
        bool ok = alvk(st.n, geoH, 1, qcr22, rl, rohr, rr, x, &st.input, &st.output);
        // In a type preselection the first call finds the capacity, and the second rates the unit
        // again with it as the request of the first circuit. `ok` and the output are then those of
        // the second call. The filter is changed too, which is why these rows must not run side by
        // side.
        if (f.b_TypAuswahlAlv) {
            f.Kaelteleistung = st.output.QCeff[0];
            st.input.QC[0] = st.output.QCeff[0];
            ok = alvk(st.n, geoH, 1, qcr22, rl, rohr, rr, x, &st.input, &st.output);
        }
        const ErgebnisALV& o = st.output;
        double leistung = 0;
        int xSum = 0;
        // Starts from the first circuit, not from 0, so that temperatures below zero keep their
        // maximum: -5 and -8 give -5.
        float tempEff = o.tceff[0];
        // Capacity and XC add up over the circuits used, while the temperature takes the highest:
        // 30 and 35 give 65, but 40 and 42.5 give 42.5.
        for (int i = 0; i < st.n; ++i) {
            leistung += o.QCeff[i];
            xSum += o.XC[i];
            tempEff = std::max(tempEff, o.tceff[i]);
        }
        if (ok) {
            p.put(QStringLiteral("Leistung"), leistung);
            // With several circuits the highest effective condensing temperature.
            p.put(QStringLiteral("TempEff"), tempEff);
            // A sum beyond the 16-bit range throws and ends the pass, where a plain cast would
            // store a wrong number.
            p.putValue(QStringLiteral("X"), toInt16OrThrow(xSum));
        } else {
            // Empty values mark a failed rating, so it cannot be taken for a capacity of 0. X
            // keeps the value the row came with.
            p.putValue(QStringLiteral("Leistung"), QVariant());
            p.putValue(QStringLiteral("TempEff"), QVariant());
        }
        p.putValue(QStringLiteral("PED_Class"), o.PED_Class);
        p.putValue(QStringLiteral("Fgrp"), o.Fgrp);

        // The trace is written after both calls, so in a type preselection QC(1) shows the
        // replaced capacity and not the one asked for.
        if (p.tracing) {
            p.in(QStringLiteral("       -            ALVK                 -       "));
            p.in(QString());
            p.in(QStringLiteral("Typ = ") + p.text(QStringLiteral("Typ")));
            p.in(QString());
            p.in(QStringLiteral("Cycles = ") + QString::number(st.n));
            p.in(QStringLiteral("GeoH = ") + QString::number(geoH));
            p.in(QStringLiteral("FMat = 1"));
            p.in(QStringLiteral("QCR22 = ") + p.numF(qcr22));
            p.in(QStringLiteral("RL = ") + QString::number(rl));
            p.in(QStringLiteral("Rohrsystem = ") + QString::number(rohr));
            p.in(QStringLiteral("RR = ") + QString::number(rr));
            p.in(QStringLiteral("x = ") + QString::number(x));
            p.in(QString());
            p.in(QStringLiteral("       -       HeatExchangerALV         -       "));
            p.in(QString());
            // The input side has 15 lines up to here. These 13 empty ones and the two that follow
            // bring the output side to 15 as well.
            for (int i = 0; i < 13; ++i)
                p.out(QString());
            p.out(QStringLiteral("       -         ErgebnisALV           -       "));
            p.out(QString());
            // Each circuit takes 17 output lines: 11 of its own, 5 values of the whole unit and
            // the separator. A line added here needs a matching one in the input loop.
            for (int k = 1; k <= st.n; ++k) {
                const int i = k - 1;
                const QString idx = QString::number(k) + QStringLiteral(") = ");
                p.out(QStringLiteral("AusgAnz(") + idx + QString::number(o.AusgAnz[i]));
                p.out(QStringLiteral("CollAnz(") + idx + QString::number(o.CollAnz[i]));
                p.out(QStringLiteral("EingAnz(") + idx + QString::number(o.EingAnz[i]));
                p.out(QStringLiteral("XC(") + idx + QString::number(o.XC[i]));
                p.out(QStringLiteral("Ausg(") + idx + p.numF(o.Ausg[i]));
                p.out(QStringLiteral("CollDEin(") + idx + p.numF(o.CollDEin[i]));
                p.out(QStringLiteral("CollDAus(") + idx + p.numF(o.CollDAus[i]));
                p.out(QStringLiteral("CollLnght(") + idx + p.numF(o.CollLnght[i]));
                p.out(QStringLiteral("Eing(") + idx + p.numF(o.Eing[i]));
                p.out(QStringLiteral("QCeff(") + idx + p.numF(o.QCeff[i]));
                p.out(QStringLiteral("tceff(") + idx + p.numF(o.tceff[i]));
                p.out(QStringLiteral("!EEC = ") + QString::number(o.EEC));
                p.out(QStringLiteral("!Fgrp = ") + QString::number(o.Fgrp));
                p.out(QStringLiteral("!PED_Class = ") + QString::number(o.PED_Class));
                p.out(QStringLiteral("!PED_Error = ") + QString::number(o.PED_Error));
                p.out(QStringLiteral("!Piping = ") + RatingPass::flag(o.Piping != 0));
                p.out(kBlockLine);
            }
            for (int k = 1; k <= st.n; ++k) {
                const int i = k - 1;
                const QString idx = QString::number(k) + QStringLiteral(") = ");
                p.in(QStringLiteral("RIndex(") + idx + QString::number(st.input.RIndex[i]));
                p.in(QStringLiteral("K2(") + idx + p.numF(st.input.K2[i]));
                p.in(QStringLiteral("QC(") + idx + p.numF(st.input.QC[i]));
                p.in(QStringLiteral("tL1(") + idx + p.numF(st.input.tL1[i]));
                p.in(QStringLiteral("tC(") + idx + p.numF(st.input.tC[i]));
                p.in(QStringLiteral("tCh(") + idx + p.numF(st.input.tCh[i]));
                p.in(QStringLiteral("PV = ") + p.numF(st.input.PV));
                // Seven input values, these nine empty lines and the separator make 17, level with
                // the output block of the circuit.
                for (int e = 0; e < 9; ++e)
                    p.in(QString());
                p.in(kBlockLine);
            }
            p.in(kHyphens);
            p.out(kHyphens);
        }

        // Applies when the window asks for a capacity. A value exactly on a limit stays: with a
        // band from 95 to 110, 110 is kept and 110.1 removed. A failed rating is removed here as
        // well; in the other modes it is not removed at this point.
        if (p.windowCalcMode == D::I_CalcQo && (!ok || leistung > upper || leistung < lower))
            p.removeForCapacity(ok, leistung);
        if (!p.removed) {
            // LPA has to be in the row before soundLimit, which is given the value read back from
            // it.
            p.putValue(QStringLiteral("LPA"), p.soundPressure());
            // Counted as the sound limit's removal, not the capacity's: a search whose units all
            // fail the sound limit names that limit.
            p.soundLimit(ok, p.number(QStringLiteral("Lwa")), p.number(QStringLiteral("LPA")));
        }
        // Tested again, because the sound limit may have removed the row in the meantime.
        if (!p.removed) {
            // The circuit table and the last result are shared by the rows: written in row order.
            p.atCommit([&set = p.set, o, r] {
                if (UnitCircuitResultSet* table = set.circuitData()) {
                    table->setTceff(circuits(o.tceff), r, false);
                    table->setStraenge(circuits(o.XC), r);
                    table->setAusg(circuits(o.Ausg), r);
                    table->setEing(circuits(o.Eing), r);
                    table->setAusgAnz(circuits(o.AusgAnz), r);
                    table->setEingAnz(circuits(o.EingAnz), r);
                    table->setCollAnz(circuits(o.CollAnz), r);
                    table->setQceff(circuits(o.QCeff), r, false);
                }
                // Each committed row replaces this, so after the pass it holds the result of the
                // last one kept.
                g_ErgebnisALV = o;
            });
            // Same number as the key in the circuit table, so the row can be matched with its
            // circuit results.
            p.putValue(QStringLiteral("VerfDatenOutId"), r);
            p.putValue(QStringLiteral("EEC"), o.EEC);
        }
    };
    setRowStep(line, st, rate);
    // Two empty input lines stand against the two output lines with the counts of removed and
    // remaining units.
    line.end = [&](RatingPass& p) {
        p.in(QString());
        p.in(QString());
        p.out(QString::number(p.capacityRemovals) + QStringLiteral(" wurden gefiltert."));
        p.out(QString::number(p.items.recordCount()) + QStringLiteral(" sind geblieben."));
    };
    try {
        runPass(set, line);
    } catch (const std::exception& error) {
        // Every error ends the pass with its own message (an overflow included, which would
        // otherwise pass for "no unit fits") and leaves no row behind.
        QString message = QString::fromStdString(error.what());
        // A RatingError brings its own text; other exceptions are shown with what().
        if (const auto* ratingError = dynamic_cast<const RatingError*>(&error))
            message = ratingError->message();
        // The busy state is released before the message, so it does not stay on while the user
        // reads.
        BusyGuard::releaseAll();
        context().showMessage(message, 0);
        RecordSet& items = set.Items();
        // The filter goes first, because rows it hides would be passed over by the loop and stay
        // in the set.
        items.clearFilter();
        items.moveFirst();
        while (!items.eof()) {
            items.deleteCurrent();
            items.moveNext();
        }
    }
}
