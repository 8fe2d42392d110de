#pragma once
// The rules between the options of the air-cooler variants dialog as data: for every option
// control the steps its change runs, in order, and for the unit families the couplings between
// VUSK-EN, the textile hose adapter and Ventaxil. Form_Varianten runs the steps.

#include <QString>

#include <cstdint>
#include <vector>

enum class RuleStep {
    RefreshCombo,   ///< row shows the chosen entry's article number and price
    RefreshCheck,   ///< row shows its entry while ticked and enabled
    RefreshHousing, ///< the same for a housing row
    FanRule,        ///< remembers the last fan other than V5.83; fan 100 locks V8.42 and V8.44
    G3FanVusken,    ///< QXI: V5.83 and VUSK-EN exclude each other (fan list acting)
    G3VuskenFan,    ///< the same with VUSK-EN acting (changes nothing)
    V462,           ///< QXI: which VUSK-EN entry the row offers for the fan
    VuskenCouple,   ///< VUSK-EN ticks or clears the adapter (and Ventaxil) by family
    TextilRule,     ///< families 201/401: the adapter hides Ventaxil
    VentaxilRule,   ///< families 201/401: Ventaxil hides the adapter and locks VUSK-EN
    G5,             ///< family 210: the adapter takes the VUSK-EN value
    HeizregLock,    ///< a heater coil locks VUSK-EN, adapter and Ventaxil
    AbtauLock,      ///< a defrost variant resets and locks the corrosion protection
    StufenRule,     ///< the step switch clears the capacitor, locks it while ticked
};

struct OptionRule {
    const char* control; ///< object name of the option control
    int16_t row;         ///< control index, or housing index for housing rows
    std::vector<RuleStep> steps;
};

/// The steps each option control runs when its value changes.
const std::vector<OptionRule>& optionRules();
/// The rule of a control by name (case-insensitive); nullptr when it has none.
const OptionRule* findOptionRule(const QString& control);

/// How a unit family couples VUSK-EN with the air-side accessories.
struct FamilyRule {
    bool vuskenSetsTextil = false;         ///< VUSK-EN ticks/clears the textile hose adapter
    bool vuskenSetsTextilVentaxil = false; ///< ... the adapter and Ventaxil
    bool textilVentaxilExclusive = false;  ///< adapter and Ventaxil exclude each other
    bool g5 = false;                       ///< the adapter copies the VUSK-EN value
};
/// The rule of an article family code (first three characters of the unit's article number).
FamilyRule familyRule(const QString& familyCode);
