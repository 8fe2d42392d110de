#pragma once
// What the report records of every product line turn into document texts the same way: the
// currency, discount and tax texts of the offer, the unit dimensions, the fan and motor
// name-plate lines, the optional dimensions E1-E5 and GE1-GE5, the packing dimensions, the
// cooler family, the sound reference distance, the material names, the connection side and the
// pressure-equipment sentence. They take the record's parts (RecordParts.h), the templates any
// record with the fields of that name; where lines differ (the operating-mode names, the unit
// after a packing dimension) the caller says how.

#include "Cls_LineReportHelper.h"
#include "ProductRead.h"
#include "RecordParts.h"
#include "ReportText.h"

#include "core/Cls_Controler.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ColumnModel;
class Cls_UserDataFilter;

namespace frimo::report {

/// The captions of the unit's sound power and of its sound pressure at a distance.
constexpr int16_t kTextUnitSoundPower = 3564;
constexpr int16_t kTextUnitSoundPressure = 3565;
/// The caption of a motor's (or heater's) electrical power input.
constexpr int16_t kTextPowerInput = 3270;
/// The words around the limits of a temperature range ("from", "to").
constexpr int16_t kTextRangeFrom = 3342;
constexpr int16_t kTextRangeTo = 3343;

/// The plain text of a value: numbers without grouping in the user's form, texts unchanged,
/// empty for Null.
QString plainText(const QVariant& value, const Separators& seps);

/// The German word of a fan operating mode in the current language (the column model's German
/// designations, compared without regard to case); empty when it is not there.
QString betriebsArt(const QString& word, ColumnModel* adapter);
/// The catalogue's name of a fan operating mode (the German word units and fans give, such as
/// "Dreieck", compared without regard to case) in `language`; none when the catalogue does not
/// name that word or cannot be read.
std::optional<QString> catalogueModeText(const QString& word, int16_t language);
/// The name of an operating mode as a line's documents print it.
using ModeText = std::function<QString(const QString&)>;
/// The catalogue's name in the documents' language (the controller's); a word the catalogue
/// does not name as `otherwise` gives it (the column model's names, which follow the language
/// the selection window was opened in).
ModeText modeTexts(const Cls_LineReportHelper& h, ModeText otherwise);
inline ModeText modeTexts(const Cls_LineReportHelper& h, ColumnModel* adapter) {
    return modeTexts(h, [adapter](const QString& word) { return betriebsArt(word, adapter); });
}
/// A length in mm in the user's unit system, with the unit's pattern.
QString convertedMm(const Cls_LineReportHelper& h, int16_t mm);
/// A connection size the catalogue writes in mm, in the user's length with `format`: a count of
/// pipes before it ("2x 22"), note marks after it ("35*"), blanks around it and a second line
/// ("2x28", then "(2 circuits)") stay as written around the size; a text that holds no size stays
/// as it is.
QString connectionSize(const Cls_Controler& c, const QString& text, const QString& format,
                       const Separators& seps);
/// A unit's connection sizes and the label after them.
struct ConnectionSizes {
    QString inlet, outlet, unit;
};
/// The connections as the documents show them under the user's units: sizes the catalogue gives
/// in mm in the unit system's length with its pattern and label, as connectionSize converts
/// them; sizes in another unit (inches, a thread's name) and every size under SI units as given.
ConnectionSizes connectionsInUnits(const Cls_Controler& c, const ConnectionSizes& catalogue,
                                   const Separators& seps);
/// The installation altitude (kept in metres) in the length the unit system names beside it
/// (" #3# ": m or ft), as a whole number.
QString altitudeText(const Cls_LineReportHelper& h, double metres);
/// The casing's finish, two parts ("RAL 9002", "Galv. steel") joined by a semicolon as the
/// document's language writes it (French with a blank before it, the others without).
QString finishText(const Cls_LineReportHelper& h, const QString& first, const QString& second);
/// The semicolon and blank between two parts of one value ("50 Hz; IP44", "E1 = 1000 mm; E2 = …")
/// as the document's language writes it: French with a no-break space before the semicolon.
QString partSeparator(const Cls_LineReportHelper& h);
/// A type designation ("QZ 2-04A") with no-break spaces, so that a title never wraps inside it.
QString keptTogether(const QString& designation);
/// A liquid's volume flow (brine, refrigerant) as the result sets keep it, in the unit of liquid
/// flows (13: m³/h, gpm) that the documents name too; 0 when absent or no number.
double liquidFlow(const Cls_Controler& c, const QVariant& inLiquidFlowUnit);
/// The language text of a material code; empty for an unknown code. `withAlMg3`: the
/// condensers' fin alloy AlMg3 is known too.
QString materialText(const Cls_LineReportHelper& h, const QString& code, bool withAlMg3 = false);
/// A unit family's name: as a title ("Dry cooler VELGO") and as it stands after a preposition
/// in running text, with the article the language needs ("for the VELGO dry cooler").
struct FamilyName {
    QString title;
    QString inText;
};
/// The cooler family of a designation's first letter; none for another letter.
std::optional<FamilyName> coolerFamily(const QString& designation, const Cls_Controler& controler,
                                       bool withCondensers = false);
/// The family text of a condenser document: the air-cooler families, the radial condensers
/// (designations beginning "CJ") and the axial ones ("C", "Y", "N"), without regard to case;
/// none for another designation.
std::optional<FamilyName> condenserFamily(const QString& designation, const Cls_Controler& controler);
/// Gives a record the family's title (s_KuehlerBez) and its name in running text
/// (s_KuehlerImText); a record whose designation names no family keeps what it has.
template <class Record> void setFamily(Record& d, const std::optional<FamilyName>& family) {
    if (!family) return;
    d.s_KuehlerBez = family->title;
    d.s_KuehlerImText = family->inText;
}
/// The reference distance of the sound pressure level (the professional selection's own
/// distance when it gives the sound as a pressure).
int16_t soundDistance(const Cls_LineReportHelper& h, Cls_UserDataFilter& u, int16_t selectionId);
/// The unit of a fan speed in the fan block ("min-1"; Russian "мин-1").
QString speedUnit(const Cls_LineReportHelper& h);
/// The unit of a fan's power in the fan block ("Watt"; Russian "Вт").
QString powerUnit(const Cls_LineReportHelper& h);
/// The sound note under the fan block: "The sound pressure level LpA refers to" and
/// "installation outside (as per DIN 45635)" joined as one sentence.
QString soundNote(const Cls_LineReportHelper& h);

/// Currency, discount and tax texts of the offer; `discount` is the chosen unit's discount
/// factor (none when the setting is no number).
inline void currencyTexts(OfferTexts& d, const Cls_LineReportHelper& h, Cls_Envirement& envt,
                          std::optional<double> discount) {
    const Separators s = h.seps();
    d.s_Waehrung = envt.Waehrung();
    // A factor that is no number shows no discount or tax rather than a wrong one.
    d.s_Rabatt = discount ? plain((1 - *discount) * 100, s) : QString();
    if (d.s_Waehrung.isEmpty()) {
        d.s_Rabatt.clear();
        d.s_Steuer.clear();
        return;
    }
    // "incl. " ends in its own blank in every language.
    if (!d.s_Rabatt.isEmpty() && d.s_Rabatt != QLatin1String("0"))
        // "% discount" carries the sign and the case the language asks after "incl.".
        d.s_Rabatt = QStringLiteral(" ") + h.text(2157) + formatted(d.s_Rabatt, QStringLiteral("0.00"), s) +
                     QStringLiteral(" ") + h.text(1419);
    else
        d.s_Rabatt.clear();
    const QString factor = envt.SteuerFaktor();
    const auto tax = parseLocaleNumber(factor, s);
    if (factor == QLatin1String("0") || factor.isEmpty() || !tax)
        d.s_Steuer = h.text(1084) + QStringLiteral(" ") + envt.Steuer();
    else
        d.s_Steuer = h.text(1084) + QStringLiteral(" ") + formatNumber(*tax * 100, QStringLiteral("0.0"), s) +
                     QStringLiteral(" %") + QStringLiteral(" ") + envt.Steuer();
}

/// A dimension in mm as the documents print it: converted with the length label, " - " when
/// it is not given.
QString dimensionText(const Cls_LineReportHelper& h, int16_t mm);

/// The unit dimensions H, B, T, L and F as dimensionText gives them.
inline void mainDimensionTexts(MainDimensions& d, const Cls_LineReportHelper& h) {
    const std::pair<int16_t, QString*> letters[] = {{d.i_MassH, &d.s_MassH},
                                                    {d.i_MassB, &d.s_MassB},
                                                    {d.i_MassT, &d.s_MassT},
                                                    {d.i_MassL, &d.s_MassL},
                                                    {d.i_MassF, &d.s_MassF}};
    for (const auto& [mm, text] : letters)
        *text = dimensionText(h, mm);
}

/// The unit dimensions as converted texts with the length label, " - " for a missing one; the
/// optional dimension Hv with its label.
inline void dimensionTexts(CoilDimensions& d, const Cls_LineReportHelper& h) {
    const QString suffix = QStringLiteral(" ") + h.AppControler->LoadUnit(QStringLiteral("#2#"));
    mainDimensionTexts(d, h);
    d.s_MassA = dimensionText(h, d.i_MassA);
    d.s_MassW = dimensionText(h, d.i_MassW);
    if (d.i_MassHV != 0) {
        d.s_BHv = QStringLiteral("Hv  = ");
        d.s_MassHv = convertedMm(h, d.i_MassHV) + suffix;
    } else {
        d.s_BHv = QStringLiteral(" ");
        d.s_MassHv.clear();
    }
}

/// The fan's operating lines and the motor's name-plate lines at both speeds, the operating
/// modes named through `modeText`. Without a fan speed the fan lines show dashes, the motor
/// lines nothing.
inline void fanAndMotorTexts(FanPlates& d, const ModeText& modeText, const Separators& s) {
    const QString slash = QStringLiteral(" / ");
    auto number = [&s](const QVariant& value) {
        if (absent(value)) return QString();
        const auto n = numberOf(value, s);
        return n ? plain(*n, s) : value.toString();
    };
    auto current = [&s](const QVariant& value) {
        return absent(value) ? QString() : formatted(value, QStringLiteral("0.00"), s);
    };
    struct Values {
        const QVariant &mode1, &mode2, &n1, &n2, &p1, &p2, &i1, &i2;
        QString &sMode1, &sMode2, &sN1, &sN2, &sP1, &sP2, &sI1, &sI2;
    };
    auto block = [&](const Values& x, bool dashesWithoutSpeed) {
        if (absent(x.mode1)) {
            x.sMode1 = QStringLiteral("      --  ");
            x.sMode2.clear();
        } else {
            x.sMode1 = modeText(x.mode1.toString());
            x.sMode2 = absent(x.mode2) ? QString() : slash + modeText(x.mode2.toString());
        }
        if (absent(x.n1)) {
            const QString dash = dashesWithoutSpeed ? QStringLiteral("    -    ") : QString();
            x.sN1 = x.sP1 = x.sI1 = dash;
            x.sN2.clear();
            x.sP2.clear();
            x.sI2.clear();
            return;
        }
        x.sN1 = number(x.n1);
        x.sP1 = number(x.p1);
        x.sI1 = current(x.i1);
        if (absent(x.n2)) {
            x.sN2.clear();
            x.sP2.clear();
            x.sI2.clear();
        } else {
            x.sN2 = slash + number(x.n2);
            x.sP2 = slash + number(x.p2);
            x.sI2 = slash + current(x.i2);
        }
    };
    block({d.v_Vent_DREH1, d.v_Vent_DREH2, d.v_Vent_N_DREH1, d.v_Vent_N_DREH2, d.v_Vent_P_DREH1,
           d.v_Vent_P_DREH2, d.v_Vent_I_DREH1, d.v_Vent_I_DREH2, d.s_Vent_DREH1, d.s_Vent_DREH2,
           d.s_Vent_N_DREH1, d.s_Vent_N_DREH2, d.s_Vent_P_DREH1, d.s_Vent_P_DREH2, d.s_Vent_I_DREH1,
           d.s_Vent_I_DREH2},
          true);
    block({d.v_Mo_DREH1, d.v_Mo_DREH2, d.v_Mo_N_DREH1, d.v_Mo_N_DREH2, d.v_Mo_P_DREH1, d.v_Mo_P_DREH2,
           d.v_Mo_I_DREH1, d.v_Mo_I_DREH2, d.s_Mo_DREH1, d.s_Mo_DREH2, d.s_Mo_N_DREH1, d.s_Mo_N_DREH2,
           d.s_Mo_P_DREH1, d.s_Mo_P_DREH2, d.s_Mo_I_DREH1, d.s_Mo_I_DREH2},
          false);
}

/// The optional dimensions E1-E5 (counted) and GE1-GE5 as texts.
template <class Record> void optionalDimensionTexts(Record& d, const Cls_LineReportHelper& h) {
    d.i_AnzGM = 0;
    d.s_GeraeteMasse.clear();
    d.s_GGeraeteMasse.clear();
    // "E1 = 1100 mm; GE1 = 250 mm": the line begins with its first letter, one blank after each
    // separator, and a dimension never parts from its letter or its unit at a line's end.
    const QString suffix =
        QStringLiteral("\u00A0") + h.AppControler->LoadUnit(QStringLiteral("#2#")) + partSeparator(h);
    for (int n = 0; n < 5; ++n) {
        if (d.i_MassE[n] == 0) continue;
        ++d.i_AnzGM;
        d.s_GeraeteMasse +=
            QStringLiteral("E%1\u00A0=\u00A0").arg(n + 1) + convertedMm(h, d.i_MassE[n]) + suffix;
    }
    for (int n = 0; n < 5; ++n)
        if (d.i_MassGE[n] != 0)
            d.s_GGeraeteMasse +=
                QStringLiteral("GE%1\u00A0=\u00A0").arg(n + 1) + convertedMm(h, d.i_MassGE[n]) + suffix;
    // The list ends with its last dimension, not with a separator.
    if (!d.s_GGeraeteMasse.isEmpty())
        d.s_GGeraeteMasse.chop(partSeparator(h).size());
    else if (!d.s_GeraeteMasse.isEmpty())
        d.s_GeraeteMasse.chop(partSeparator(h).size());
}

/// The fan's temperature range (a missing limit is 0 °C, converted) and its operating and
/// name-plate values per speed, Null kept, from the fan row's current row.
inline void fanNamePlate(FanPlates& d, const RecordSet& fan, Cls_Controler& c) {
    const Separators seps = c.GetEnvt().separators();
    auto temperature = [&](const char* column) -> int16_t {
        QVariant value = fan.value(QLatin1String(column));
        if (absent(value)) value = 0.0;
        const QString text = formatted(c.LoadUnitVal(value, 1), QStringLiteral("0"), seps);
        return toInt16(parseLocaleNumber(text, seps).value_or(0)).value_or(0);
    };
    d.i_TEMP_MIN = temperature("TEMP_MIN");
    d.i_TEMP_MAX = temperature("TEMP_MAX");
    auto v = [&fan](const char* column) {
        const QVariant value = fan.value(QLatin1String(column));
        return absent(value) ? QVariant() : value;
    };
    d.v_Vent_DREH1 = v("BETR_DREH1");
    d.v_Vent_DREH2 = v("BETR_DREH2");
    d.v_Vent_N_DREH1 = v("BETR_N_DREH1");
    d.v_Vent_N_DREH2 = v("BETR_N_DREH2");
    d.v_Vent_P_DREH1 = v("BETR_P_DREH1");
    d.v_Vent_P_DREH2 = v("BETR_P_DREH2");
    d.v_Vent_I_DREH1 = v("BETR_I_DREH1");
    d.v_Vent_I_DREH2 = v("BETR_I_DREH2");
    d.v_Mo_DREH1 = v("BETR_DREH1");
    d.v_Mo_DREH2 = v("BETR_DREH2");
    d.v_Mo_N_DREH1 = v("TYPS_N_DREH1");
    d.v_Mo_N_DREH2 = v("TYPS_N_DREH2");
    d.v_Mo_P_DREH1 = v("TYPS_P_DREH1");
    d.v_Mo_P_DREH2 = v("TYPS_P_DREH2");
    d.v_Mo_I_DREH1 = v("TYPS_I_DREH1");
    d.v_Mo_I_DREH2 = v("TYPS_I_DREH2");
}

/// Dimensions in mm from the product's dimension row (a missing one is 0).
inline void dimensionsMm(CoilDimensions& d, const RecordSet& r) {
    auto mm = [&r](const QString& column) -> int16_t {
        const QVariant value = r.value(column);
        return absent(value) ? int16_t(0) : toInt16(value.toDouble()).value_or(0);
    };
    d.i_MassB = mm(QStringLiteral("MASS_B"));
    d.i_MassH = mm(QStringLiteral("MASS_H"));
    d.i_MassHV = mm(QStringLiteral("MASS_HV"));
    d.i_MassT = mm(QStringLiteral("MASS_T"));
    d.i_MassL = mm(QStringLiteral("MASS_L"));
    d.i_MassF = mm(QStringLiteral("MASS_F"));
    d.i_MassW = mm(QStringLiteral("MASS_W"));
    d.i_MassA = mm(QStringLiteral("MASS_A"));
    for (int n = 0; n < 5; ++n) {
        d.i_MassE[n] = mm(QStringLiteral("MASS_E%1").arg(n + 1));
        d.i_MassGE[n] = mm(QStringLiteral("MASS_GE%1").arg(n + 1));
    }
    d.i_PackMassH = mm(QStringLiteral("PackMass_H"));
    d.i_PackMassT = mm(QStringLiteral("PackMass_T"));
    d.i_PackMassB = mm(QStringLiteral("PackMass_B"));
}

/// The fluid group a rated PED category stands for: 1, or 2 for every other group the rating
/// gives (its own 2, and the codes of fluids it does not list).
int pedFluidGroup(const QVariant& ratedGroup);
/// The pressure-equipment sentence (language text 3327) with the category and fluid group of
/// the row `row` stands on, as plain numbers.
QString pedSentence(const Cls_LineReportHelper& h, const RecordSet& row);

/// The packing dimensions height, width, depth in the user's length unit, the label once:
/// "E1 = 1100 mm; E3 = 250 mm" of the end dimensions as shown (in the unit of lengths; an empty
/// one is left out), with a line break behind when all four are given.
QString endDimensions(const Cls_LineReportHelper& h, const std::array<QString, 4>& shown);

/// "<Packmass>: H = 720 mm, B = 1700 mm, T = 1080 mm"; a side not given is left out, empty
/// when none is given.
QString packDimensions(const Cls_LineReportHelper& h, int16_t height, int16_t width, int16_t depth);

/// The first line of a brine's name in a narrow head whose second line is the catalogue's second
/// name, the tail of the name ("Ethylen-" over "glykol/Wasser", "Ethylene glycol/water" over
/// "glycol/water" without a hyphen); the whole name when the second is no tail of it.
QString brineHeadLine(const QString& name, const QString& second);

/// The two cells of the condensers' and dry coolers' rating line: 3020 and 2130 with the
/// operating mode ("Unit rated for" | "operating mode: Delta"); both empty without a mode.
std::pair<QString, QString> ratedForMode(const Cls_LineReportHelper& h, const QString& mode);

/// Text 3063 "einseitig" or 3064 "beidseitig" of a tube pattern; none when it cannot be told
/// (no circuits, a quotient beyond the 16-bit range).
std::optional<QString> connectionSide(const Cls_LineReportHelper& h, double rr, double rl, double x);

/// What a line's data sheet shows in its fan block from fields of its own.
struct FanSheetValues {
    QString protection;    ///< after the voltage
    QString soundPower;    ///< speed 1
    QString soundPressure; ///< speed 1
};

/// The texts of the fan block that differ between the air coolers and the condensers and dry
/// coolers.
struct FanBlockTexts {
    QString voltage;
    QString diameterLabel, diameter;
    QString modeLabel;
    QString soundPower1, soundPower2;
    QString soundPressureLabel, soundPressure1, soundPressure2;
};

/// The data sheet's fan and motor block, field by field in the order they are filled: labels,
/// operating and name-plate values at both speeds, sound power and pressure.
template <class Record>
std::vector<std::pair<const char*, QString>> fanBlock(const Record& d, const Cls_LineReportHelper& h,
                                                      const FanBlockTexts& own) {
    return {
        {"Ventilator", h.label(1331) + QStringLiteral(" ")},
        // "2 Stück, 400 V 3~ 50 Hz": the count with its word by number ("1 pièce", "2 pièces"),
        // then the voltage of the same fans.
        {"Anz", QString::number(d.i_AnzVent) + QChar(0x00A0) + h.text(d.i_AnzVent == 1 ? 3933 : 3934) +
                    QStringLiteral(", ")},
        {"WSpan", own.voltage},
        {"BetrDaten", h.text(3029)},
        {"MSchildDaten", h.text(3030)},
        {"FDurchm", own.diameterLabel},
        {"WFDurchm", own.diameter},
        {"BetrArt", own.modeLabel},
        {"WBetrArt1", d.s_Vent_DREH1},
        {"WBetrArt2", d.s_Vent_DREH2},
        {"MBetrArt", h.label(3032)},
        {"MBetrArt1", d.s_Mo_DREH1},
        {"MBetrArt2", d.s_Mo_DREH2},
        {"TempBer", h.label(3033)},
        // "from -40 to +50": the sign of the upper limit is its own, never a "+" before a minus.
        {"TMin", joinWords(h.language(), {h.text(kTextRangeFrom), QString::number(d.i_TEMP_MIN)})},
        {"TMax", QStringLiteral(" ") + h.text(kTextRangeTo) + QStringLiteral(" ") +
                     (d.i_TEMP_MAX > 0 ? QStringLiteral("+") : QString()) + QString::number(d.i_TEMP_MAX)},
        {"BDrZa", h.label(3014)},
        {"WBDrZa1", d.s_Vent_N_DREH1},
        {"WBDrZa2", d.s_Vent_N_DREH2},
        {"MDrZa", h.label(3014)},
        {"MDrZa1", d.s_Mo_N_DREH1},
        {"MDrZa2", d.s_Mo_N_DREH2},
        // The result rows rate the whole unit: its sound power, not a fan's.
        {"Schallstg", h.label(kTextUnitSoundPower)},
        {"WSchallstg1", own.soundPower1},
        {"WSchallstg2", own.soundPower2},
        // The motor's electrical power input, not the unit's capacity (3037).
        {"BLstg", h.label(kTextPowerInput)},
        {"WBLstg1", d.s_Vent_P_DREH1},
        {"WBLstg2", d.s_Vent_P_DREH2},
        {"MLstg", h.label(kTextPowerInput)},
        {"WMLstg1", d.s_Mo_P_DREH1},
        {"WMLstg2", d.s_Mo_P_DREH2},
        {"Lpa", own.soundPressureLabel},
        {"WLpa1", own.soundPressure1},
        {"WLpa2", own.soundPressure2},
        {"BStauf", h.label(3039)},
        {"WBStauf1", d.s_Vent_I_DREH1},
        {"WBStauf2", d.s_Vent_I_DREH2},
        {"MStauf", h.label(3039)},
        {"WMStauf1", d.s_Mo_I_DREH1},
        {"WMStauf2", d.s_Mo_I_DREH2},
    };
}

/// Whether a row at `chosenSpeed`, beside the unit's other row at `otherSpeed`, runs at the
/// second speed of a name plate with the speeds `plate1` and `plate2` (the faster speed is the
/// faster on both); false when a speed is missing.
inline bool atSecondPlateSpeed(double chosenSpeed, double otherSpeed, const QVariant& plate1,
                               const QVariant& plate2) {
    if (chosenSpeed == 0 || otherSpeed == 0 || chosenSpeed == otherSpeed || absent(plate1) || absent(plate2))
        return false;
    const double first = plate1.toDouble(), second = plate2.toDouble();
    if (first == second) return false;
    return (chosenSpeed > otherSpeed) != (first > second);
}
/// The speed of the unit's other result row that belongs to the chosen row's own fan: the
/// fan's other name-plate speed (`plate1`, `plate2`: its speeds as the result rows give them).
/// None when the fan has one speed (an EC fan) or the chosen row runs at neither of its speeds:
/// the unit's other row then belongs to another fan and rates nothing of this one.
inline std::optional<double> otherPlateSpeed(double chosenSpeed, const QVariant& plate1,
                                             const QVariant& plate2) {
    if (absent(plate1) || absent(plate2) || chosenSpeed == 0) return std::nullopt;
    const double first = plate1.toDouble(), second = plate2.toDouble();
    if (first == second || first == 0 || second == 0) return std::nullopt;
    // The rows carry the name plate's speeds; half a turn covers a speed kept as text.
    const auto same = [](double a, double b) { return std::abs(a - b) < 0.5; };
    if (same(chosenSpeed, first)) return second;
    if (same(chosenSpeed, second)) return first;
    return std::nullopt;
}
/// Whether a result row's speed is `speed` (half a turn covers a speed kept as text).
inline bool atSpeed(double rowSpeed, double speed) {
    return std::abs(rowSpeed - speed) < 0.5;
}
/// The result row that rates the chosen row's own fan at its other speed: the first row from
/// the top of the same type (and, in the lines with circuit variants, the same `circuits`) at
/// the other speed of the fan's name plate (`fan`: its row). None for a fan of one speed or a
/// chosen row at neither of its speeds. The selection is read without moving it.
inline std::optional<int> speedTwoRow(const RecordSet& selection, const QString& type, double chosenSpeed,
                                      const RecordSet& fan, std::optional<float> circuits = std::nullopt) {
    const auto other = otherPlateSpeed(chosenSpeed, fan.value(QStringLiteral("TYPS_N_DREH1")),
                                       fan.value(QStringLiteral("TYPS_N_DREH2")));
    if (!other) return std::nullopt;
    for (int row : selection.visibleRows()) {
        if (rowValue(selection, row, "typ").toString() != type) continue;
        if (circuits) {
            const QVariant x = rowValue(selection, row, "x");
            if (absent(x) || x.toFloat() != *circuits) continue;
        }
        const QVariant speed = rowValue(selection, row, "drehzahl");
        if (!absent(speed) && atSpeed(speed.toDouble(), *other)) return row;
    }
    return std::nullopt;
}
/// The fan block's name-plate values the other way round: the second speed's (or mode's)
/// values first, the first speed's after the slash. A value without a second keeps its place.
inline void swapNamePlateOrder(FanPlates& d) {
    const QString slash = QStringLiteral(" / ");
    QString* const pairs[][2] = {
        {&d.s_Vent_DREH1, &d.s_Vent_DREH2},     {&d.s_Vent_N_DREH1, &d.s_Vent_N_DREH2},
        {&d.s_Vent_P_DREH1, &d.s_Vent_P_DREH2}, {&d.s_Vent_I_DREH1, &d.s_Vent_I_DREH2},
        {&d.s_Mo_DREH1, &d.s_Mo_DREH2},         {&d.s_Mo_N_DREH1, &d.s_Mo_N_DREH2},
        {&d.s_Mo_P_DREH1, &d.s_Mo_P_DREH2},     {&d.s_Mo_I_DREH1, &d.s_Mo_I_DREH2}};
    for (auto& [first, second] : pairs) {
        if (!second->startsWith(slash)) continue;
        const QString was = *first;
        *first = second->mid(slash.size());
        *second = slash + was;
    }
}
/// Whether a row in operating mode `chosenMode` runs in the name plate's second mode `plate2`.
inline bool inSecondPlateMode(const QString& chosenMode, const QVariant& plate1, const QVariant& plate2) {
    if (absent(plate2) || chosenMode.trimmed().isEmpty()) return false;
    const auto same = [](const QString& a, const QVariant& b) {
        return a.trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
    };
    return same(chosenMode, plate2) && !same(chosenMode, plate1);
}

/// The caption of the sound pressure at the sound distance: "Lpa (unit) at 10 m: ", the distance
/// and its unit joined by a no-break space. The text (3565) ends in its own blank in every
/// language.
inline QString soundPressureLabel(const Cls_LineReportHelper& h, int16_t distance) {
    return h.text(kTextUnitSoundPressure) + QString::number(distance) + QChar(0x00A0) +
           h.AppControler->LoadUnit(QStringLiteral("#3#")) + h.colon() + QStringLiteral(" ");
}

/// The air coolers' fan block: voltage and protection, the fan diameter, the sound values of
/// the chosen row from the line's own fields and of the other speed from the record. The sheet
/// reads in one order throughout: the chosen row's speed first, as the operating data and the
/// air data above it, so the name plate's values follow that order too.
template <class Record>
std::vector<std::pair<const char*, QString>> fanSheetTexts(const Record& d, const Cls_LineReportHelper& h,
                                                           const FanSheetValues& own) {
    const Cls_Controler& c = *h.AppControler;
    Record shown = d;
    if (atSecondPlateSpeed(d.d_DrehZ1, d.d_DrehZ2, d.v_Mo_N_DREH1, d.v_Mo_N_DREH2)) swapNamePlateOrder(shown);
    return fanBlock(shown, h,
                    {d.s_Spannung + partSeparator(h) + own.protection, h.label(3031),
                     formatted(d.i_FLDurchm, c.LoadUnitFormat(2), h.seps()), h.label(3032), own.soundPower,
                     d.s_Schallstg2, soundPressureLabel(h, d.i_Lpa), own.soundPressure, d.s_Schalldruck2});
}

/// The fan block of the condensers and dry coolers: a fan without a blade diameter shows its
/// blower text. The sheet reads in one order throughout, as the air coolers' does: the chosen
/// row's mode (`chosenMode`) first, as the operating data and the air flows above it, so the
/// name plate's modes and values and the sound values of both modes follow that order.
template <class Record>
std::vector<std::pair<const char*, QString>> lvFanSheetTexts(const Record& d, const Cls_LineReportHelper& h,
                                                             const QString& soundPressureLabel,
                                                             const QString& chosenMode) {
    const bool diameter = !absent(d.i_FLDurchm) && d.i_FLDurchm.toDouble() != 0;
    const Cls_Controler& c = *h.AppControler;
    Record shown = d;
    if (inSecondPlateMode(chosenMode, d.v_Vent_DREH1, d.v_Vent_DREH2)) swapNamePlateOrder(shown);
    return fanBlock(shown, h,
                    {d.s_Spannung + d.s_Schutzart, diameter ? h.label(3031) : h.label(1121),
                     diameter ? formatted(d.i_FLDurchm, c.LoadUnitFormat(2), h.seps()) : d.s_Geblaese,
                     h.label(3032) + QStringLiteral(" "), d.s_Lwa1, d.s_Lwa2, soundPressureLabel, d.s_Lpa1,
                     d.s_Lpa2});
}

/// The dimension query's text (keyed on the dimension article number).
inline const char* kDimensionSql =
    "SELECT MASS_B, MASS_H, MASS_HV, MASS_T, MASS_L, MASS_F, MASS_W, MASS_A, MASS_E1, MASS_E2, MASS_E3, "
    "MASS_E4, "
    "MASS_E5, MASS_GA, MASS_GE1, MASS_GE2, MASS_GE3, MASS_GE4, MASS_GE5, PackMass_H, PackMass_T, PackMass_B "
    "FROM VELGO_LK_ABM WHERE ARTNR = ?";

/// The fan query's text: the standard fan, keyed on its article, or the fan of a chosen fan
/// variant, keyed on the variant and the unit's article. `caseBlind`: the articles match whatever
/// their case, as every key of the pump documents does.
inline QString fanSql(bool standardFan, bool caseBlind = false) {
    const QString columns = QStringLiteral(
        "SELECT V.SCHUTZART, V.SPANNUNG, V.BETR_DREH1, V.BETR_DREH2, V.BETR_N_DREH1, V.BETR_N_DREH2, "
        "V.LWA_DREH1, V.LWA_DREH2, V.FL_DURCHM, V.BETR_P_DREH1, V.BETR_P_DREH2, V.BETR_I_DREH1, "
        "V.BETR_I_DREH2, V.TYPS_N_DREH1, V.TYPS_N_DREH2, V.TYPS_I_DREH1, V.TYPS_I_DREH2, V.TYPS_P_DREH1, "
        "V.TYPS_P_DREH2, V.TEMP_MIN, V.TEMP_MAX, V.ANZ_DREH");
    const QString match = caseBlind ? QStringLiteral(" COLLATE NOCASE") : QString();
    return standardFan
               ? columns + QStringLiteral(" FROM VELGO_LK_VENT V WHERE V.ARTNR = ?") + match
               : columns +
                     QStringLiteral(" FROM VELGO_LK_VAR_VENT V1 INNER JOIN VELGO_LK_VENT V ON "
                                    "V1.ARTNR_VENT = V.ARTNR WHERE V1.bez = ? AND V1.ARTNR_GRUNDGERAET = ?") +
                     match;
}

} // namespace frimo::report
