#pragma once
// The state of one rating pass and the row access the line steps share (inside the engine).

#include "core/ResultSet.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingContext.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

struct RatingPass {
    RatingPass(Cls_Calculator& calculator, Cls_ResultSet& resultSet, RatingContext& ctx, int16_t device);

    Cls_Calculator& calc;
    Cls_ResultSet& set;
    RecordSet& items;
    RatingContext& context;
    Cls_UserDataFilter& filter;
    Form1& trace;
    int16_t deviceType;
    frimo::Separators seps;
    /// Trace lines are written (every line but the dry coolers write them on every pass).
    bool tracing = true;
    RecordSet* group = nullptr;

    bool removed = false;
    /// Removals the "no unit fits for the capacity" message counts, and rows rated.
    int capacityRemovals = 0;
    int rated = 0;
    /// Sound distance for SoundPressure (m).
    int16_t soundDistance = 0;
    /// A pass-level notice shown once after the pass (text id; 0 none).
    int16_t noticeId = 0;

    // Row access (current row) -----------------------------------------------------------------
    QVariant value(const QString& name) const { return items.value(name); }
    /// The value as a number; Null raises "Invalid use of Null", a text that is no number a
    /// type mismatch.
    double number(const QString& name) const;
    /// Null, empty or 0 counts as no value.
    bool isEmptyOrZero(const QString& name) const;
    QString text(const QString& name) const;
    int16_t int16(const QString& name) const;
    int32_t int32(const QString& name) const;
    /// Writes a number; a value that is not finite is stored as Null so no NaN reaches a sort.
    void put(const QString& name, double number);
    void putValue(const QString& name, const QVariant& value) { items.setValue(name, value); }

    // Removal rule --------------------------------------------------------------------------------
    /// Removes the current row unless b_NoCheckQ; true when it was removed.
    bool remove(bool countsAsCapacity);
    /// The group temperature check: T outside the group's limits removes the row unless the
    /// capacity check is off and the group check is not asked for.
    bool groupCheck(double T, const QString& series, const QString& finClass, int16_t foldDevice);
    /// Profi limit of GeraeteDaten (empty or not a number: 0).
    double geraeteDaten(int16_t index);
    /// The distance of the sound pressure: the user's, or the profi panel's when the profi
    /// selection limits the sound pressure.
    void takeSoundDistance();
    /// A correction factor the row does not give (Null, empty or 0) counts as 1.
    void correctionOrOne(const QString& name) {
        if (isEmptyOrZero(name)) putValue(name, 1.0);
    }
    /// Sound limit by ModLpaLwa (only after a successful rating).
    void soundLimit(bool ok, double lwa, double lpa);
    /// Minimum air flow, then minimum throw distance (only after a successful rating).
    void deviceLimits(bool ok);
    /// The sound pressure at the pass's distance from the row's dimensions and sound power.
    int16_t soundPressure();

    // Trace -------------------------------------------------------------------------------------
    QString num(double v) const { return frimo::formatGeneral(v, seps); }
    QString numF(float v) const { return frimo::formatGeneral(v, seps, 7); }
    QString val(const QVariant& v) const;
    static QString flag(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
    void in(const QString& line) {
        if (tracing) trace.addInput(line);
    }
    void out(const QString& line) {
        if (tracing) trace.addOutput(line);
    }
    void alignTrace() {
        if (tracing) trace.align();
    }
};

/// The coil results that the brine and the pump-circulation libraries both return, in the
/// order of the trace and of the result columns (the water contents in g/kg).
template <typename Output> std::array<std::pair<const char*, double>, 13> coilResults(const Output& o) {
    return {{{"AAI", o.AAI},
             {"AlphaI", o.AlphaI},
             {"AlphaS", o.AlphaS},
             {"DpL", o.DpL},
             {"DTM", o.DTM},
             {"FG", o.FG},
             {"HL1", o.HL1},
             {"HL2", o.HL2},
             {"K", o.K},
             {"Re", o.Re},
             {"VC", o.VC},
             {"XL1", o.XL1 * 1000},
             {"XL2", o.XL2 * 1000}}};
}

/// Rounds halves to even into 16 bits; overflow raises error 6.
int16_t toInt16OrThrow(double value);
int32_t toInt32OrThrow(double value);
/// A number typed with the locale's separators; a type mismatch when it is none.
double parseOrThrow(const QString& text, const frimo::Separators& seps);
