#pragma once
// The texts the air-cooler documents of every product line print the same way: material and
// cooler-family names, currency, discount and tax lines, unit dimensions and the extra and
// packing dimensions, the fan and motor values per fan speed, the sound reference distance,
// the connection side and the pressure-equipment sentence. A line's helper fills its own record
// through these, so the rules live once.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class Cls_Controler;
class Cls_Envirement;
class Cls_LineReportHelper;
class Cls_UserDataFilter;

namespace frimo::report {

/// The language text of a material code ("Cu", "V4A" ...); empty for any other code.
QString materialText(const Cls_LineReportHelper& h, const QString& code);

/// The cooler family text chosen by the designation's first letter (any case); none for an
/// empty designation or another letter.
std::optional<QString> coolerFamilyText(const Cls_Controler& controller, const QString& designation);

/// Currency, discount and tax lines of an offer, written into the record's three texts.
struct PriceTexts {
    QString& waehrung;
    QString& rabatt;
    QString& steuer;
};
void currencyTexts(const Cls_LineReportHelper& h, Cls_Envirement& envt, PriceTexts texts);

/// A length in mm converted and shown with the unit system's length pattern.
QString lengthNumber(const Cls_LineReportHelper& h, int16_t mm);
/// The dimension letters: " - " for a dimension not given (0), else the length and its unit.
/// HV: its label "Hv  = " and text, or one blank and nothing when not given.
void dimensionTexts(const Cls_LineReportHelper& h, std::initializer_list<std::pair<int16_t, QString*>> letters,
                    int16_t hv, QString& labelHv, QString& textHv);
/// The extra dimensions E1 to E5 (counted) and GE1 to GE5, each with its label and unit.
void extraDimensions(const Cls_LineReportHelper& h, const int16_t (&e)[5], const int16_t (&ge)[5], int16_t& count,
                     QString& eText, QString& geText);
/// The packing dimensions height, width, depth: each given one as " <Packmass> H =<length><unit>";
/// empty when none is given.
QString packDimensions(const Cls_LineReportHelper& h, int16_t height, int16_t width, int16_t depth,
                       const QString& unitSuffix);

/// The operating values of one fan (or its motor name plate) at two speeds and their texts.
struct FanValues {
    const QVariant &mode1, &mode2, &n1, &n2, &p1, &p2, &i1, &i2;
    QString &sMode1, &sMode2, &sN1, &sN2, &sP1, &sP2, &sI1, &sI2;
};
/// The operating-mode names through `modeText`; speed, power and current as plain numbers (the
/// current with two decimals), speed 2 behind " / ". Without a speed-1 value the three texts
/// are "    -    " when `dashesWithoutSpeed`, else empty.
void fanTexts(const Cls_LineReportHelper& h, const FanValues& x, bool dashesWithoutSpeed,
              const std::function<QString(const QString&)>& modeText);

/// The distance the sound-pressure level refers to, in the user's length unit (m or ft); the
/// profi selection with a pressure-level limit takes its own distance.
int16_t soundDistance(const Cls_LineReportHelper& h, Cls_UserDataFilter& filter, int16_t auswahlId);

/// Text 3063 "einseitig" or 3064 "beidseitig" of a tube pattern; none when it cannot be told
/// (no circuits, a quotient beyond the 16-bit range).
std::optional<QString> connectionSide(const Cls_LineReportHelper& h, double rr, double rl, double x);

/// The pressure-equipment sentence with the row's category and fluid group, each signed (" 2").
QString pedSentence(const Cls_LineReportHelper& h, const QVariant& pedClass, const QVariant& fluidGroup);

} // namespace frimo::report
