// The one rule that joins table texts and values into a message, and the composed sentences of
// the series checks and the start window rendered through it from the string table in each of
// the five languages.

#include "core/model/ComposedText.h"
#include "core/model/Cls_Definitions.h"

#include "StringTable.h"

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

/// The texts of the compiled table in one language, as LoadString gives them.
frimo::TextLookup tableIn(int language) {
    return [language](int16_t id) { return StringTable::instance().text(id, language).value_or(QString()); };
}

TEST(ComposedText, JoinWordsSetsOneBlankAndPlacesMarksAsTheLanguageDoes) {
    struct Case {
        const char* name;
        int language;
        QStringList words;
        const char* sentence;
    };
    const Case cases[] = {
        {"an empty text leaves no blank", D::I_Sp_R, {"от", "-40", "до", "10", "", "!"}, "от -40 до 10!"},
        {"blanks a text carries are not doubled",
         D::I_Sp_D,
         {" incl. ", "15 %", " Rabatt"},
         "incl. 15 % Rabatt"},
        {"a blank text counts as empty", D::I_Sp_E, {"The type", "   ", "QX"}, "The type QX"},
        {"German closes without a blank", D::I_Sp_D, {"zulässig", "!"}, "zulässig!"},
        {"English closes without a blank", D::I_Sp_E, {"not available", "."}, "not available."},
        {"Spanish closes without a blank", D::I_Sp_S, {"¡Atención", "!!!"}, "¡Atención!!!"},
        {"French sets a blank before an exclamation mark", D::I_Sp_F, {"admissibles", "!"}, "admissibles !"},
        {"French sets a blank before a colon",
         D::I_Sp_F,
         {"Erreur", "!:", "Humidité rel."},
         "Erreur !: Humidité rel."},
        {"French sets none before a full stop", D::I_Sp_F, {"pas disponible", "."}, "pas disponible."},
        {"a value with a minus is a word, not a mark",
         D::I_Sp_D,
         {"zwischen", "-40", "und", "-5"},
         "zwischen -40 und -5"},
        {"a mark after an empty text follows the last word", D::I_Sp_E, {"permitted", "", "!"}, "permitted!"},
        {"nothing but empty texts is empty", D::I_Sp_D, {"", " "}, ""},
        {"brackets are words",
         D::I_Sp_D,
         {"außerhalb.", "[", "20", "bis", "70", "]"},
         "außerhalb. [ 20 bis 70 ]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::joinWords(c.language, c.words).toStdString(), c.sentence) << c.name;
}

TEST(ComposedText, SeriesSentencesAndTheCdMessageReadRightInEveryLanguage) {
    // One series with a fin spacing outside its air temperatures, the same series missing, and
    // the missing CD: each sentence as a reader of the language expects it, so that a stray or
    // missing blank, a missing value, a doubled word or German word order shows.
    struct Case {
        int language;
        const char* temperatures;
        const char* missing;
        const char* cd;
    };
    const Case cases[] = {
        {D::I_Sp_D,
         "Für den Kühlertyp QX mit dem Lamellenabstand 4 sind Temperaturen zwischen -40 und 10 zulässig!",
         "Der Kühlertyp QX ist mit dem Lamellenabstand 4 nicht verfügbar.", "CD nicht verfügbar"},
        {D::I_Sp_E,
         "For the cooler type QX with the fin spacing 4 only temperatures between -40 and 10 are permitted!",
         "The cooler type QX with the fin spacing 4 is not available.", "CD is not available"},
        {D::I_Sp_F,
         "Pour le type de refroidisseur QX avec le pas d'ailettes 4 seules des températures comprises entre "
         "-40 et "
         "10 sont admissibles !",
         "Le type de refroidisseur QX avec le pas d'ailettes 4 n'est pas disponible.",
         "CD n'est pas disponible"},
        {D::I_Sp_R, "Для типа аппарата QX с шагом оребрения 4 допустимы только температуры от -40 до 10!",
         "Тип аппарата QX с шагом оребрения 4 недоступен.", "CD недоступен"},
        {D::I_Sp_S,
         "¡Para el tipo de enfriador QX con el paso de aletas 4 solo son válidas temperaturas entre -40 y "
         "10!",
         "El tipo de enfriador QX con el paso de aletas 4 no está disponible.", "CD no está disponible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const frimo::TextLookup text = tableIn(c.language);
        EXPECT_EQ(frimo::seriesTemperatureMessage(text, c.language, "QX", "4", "-40", "10").toStdString(),
                  c.temperatures);
        EXPECT_EQ(frimo::seriesMissingMessage(text, c.language, "QX", "4").toStdString(), c.missing);
        EXPECT_EQ(frimo::notAvailableMessage(text, c.language, "CD").toStdString(), c.cd);
    }
}

TEST(ComposedText, ALineWithoutFinClassesLeavesTheFinSpacingOut) {
    // The dry coolers and condensers have no fin class: the sentence must not name a spacing
    // without a value ("with the fin spacing is not available").
    struct Case {
        int language;
        const char* temperatures;
        const char* missing;
    };
    const Case cases[] = {
        {D::I_Sp_D, "Für den Kühlertyp GQH sind Temperaturen zwischen -25,0 und 30,0 °C zulässig!",
         "Der Kühlertyp GQH ist nicht verfügbar."},
        {D::I_Sp_E, "For the cooler type GQH only temperatures between -25,0 and 30,0 °C are permitted!",
         "The cooler type GQH is not available."},
        {D::I_Sp_F,
         "Pour le type de refroidisseur GQH seules des températures comprises entre -25,0 et 30,0 °C sont "
         "admissibles !",
         "Le type de refroidisseur GQH n'est pas disponible."},
        {D::I_Sp_R, "Для типа аппарата GQH допустимы только температуры от -25,0 до 30,0 °C!",
         "Тип аппарата GQH недоступен."},
        {D::I_Sp_S, "¡Para el tipo de enfriador GQH solo son válidas temperaturas entre -25,0 y 30,0 °C!",
         "El tipo de enfriador GQH no está disponible."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const frimo::TextLookup text = tableIn(c.language);
        EXPECT_EQ(
            frimo::seriesTemperatureMessage(text, c.language, "GQH", "", "-25,0", "30,0", "°C").toStdString(),
            c.temperatures);
        EXPECT_EQ(frimo::seriesMissingMessage(text, c.language, "GQH", " ").toStdString(), c.missing);
    }
}

// A typed cooling point keeps its temperature whole on one line; a number before a word that
// only begins like a unit, and a number without a blank, stay as typed.
TEST(ComposedText, ANumberAndTheUnitAfterItAreJoinedByANoBreakSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Congelados -20 °C", "Congelados -20\u00A0°C"},
        {"Tiefkühlung -25  °C, 12 kW", "Tiefkühlung -25\u00A0°C, 12\u00A0kW"},
        {"Raum 4 m hoch, 80 %", "Raum 4\u00A0m hoch, 80\u00A0%"},
        {"Halle 2 Kisten", "Halle 2 Kisten"},
        {"Zelle 3 mit 10 Meter", "Zelle 3 mit 10 Meter"},
        {"-18°C", "-18°C"},
        {"", ""},
    };
    for (const auto& [typed, joined] : cases)
        EXPECT_EQ(frimo::numbersWithTheirUnits(QString::fromUtf8(typed)).toStdString(), joined) << typed;
}

} // namespace
