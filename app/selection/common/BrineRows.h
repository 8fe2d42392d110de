#pragma once
// What the windows of the brine lines (brine air coolers, dry coolers) share on a result row:
// the question before the accessories or a document when the brine runs too fast or loses too
// much pressure, and the rating of a one-row copy in SI units while the grid shows the user's.

#include <QString>

#include <functional>

class Cls_Controler;
class Cls_ResultSet;

namespace frimo {

/// Brine velocity (m/s) above which the hand-over asks first.
inline constexpr float kBrineVelocityMax = 1.8f;

/// Text ids of the question.
inline constexpr int16_t I_MsgAchtung = 1086;
inline constexpr int16_t I_MsgWsZuHoch = 1113;
inline constexpr int16_t I_MsgDpsZuHoch = 1114;
inline constexpr int16_t I_MsgWsDpsZuHoch = 1115;
inline constexpr int16_t I_MsgBar = 1116;

/// The question when the brine velocity `wC` exceeds 1.8 m/s or the pressure drop `dps` the
/// limit `dpsMax` (bar); empty when neither does.
QString brineLimitQuestion(Cls_Controler& controler, float wC, float dps, float dpsMax);

/// Rates `set` (rows in the user's units) through `rate`: the rows go to SI first and the
/// results back into the user's units afterwards, so the rating never reads a foreign unit.
void rateInStandardUnits(Cls_Controler& controler, Cls_ResultSet& set, const std::function<void()>& rate);

} // namespace frimo
