// The chosen-lines record and the answer lines read from it.

#include "selection/variants/Cls_Var_Zub.h"

#include <gtest/gtest.h>

namespace {

// The offer's total heading, given to VarZubAnswerLines so that it can tell that line from a
// chosen accessory. It is compared with a theme, so both sides need the same text, line break
// included.
const QString kTotal = QStringLiteral("Gesamtpreis\r\nVarianten und Zubehör:");

// Changing the caller's list afterwards must not reach the record; a list that was never set reads
// as empty.
TEST(VarZubRecord, SettersCopy) {
    Cls_Var_Zub rec;
    QStringList themes{"Ventilator:"};
    rec.setThemes(themes);
    themes[0] = "geändert";
    EXPECT_EQ(rec.Themes(), QStringList{"Ventilator:"});
    EXPECT_TRUE(rec.bezGeraet().isEmpty());
}

// Two values under one theme share a single list element, numbered #1 and #2 and joined by a line
// feed. The total line still counts in the counter: 2 lines in, 1 answer out.
TEST(VarZubRecord, AnswerLines) {
    struct Case {
        const char* name;
        int16_t counter;
        QStringList themes, geraet, variante, ausnahme, expected;
    } const cases[] = {
        {"nothing chosen", 0, {}, {}, {}, {"", "", ""}, {}},
        {"housing boxes one and three, single form each",
         2,
         {"Gehäuse#1:", "Gehäuse#3:"},
         {},
         {"V841", "V843"},
         {"", "", ""},
         {"A_Gehäuse#1:=V841", "A_Gehäuse#3:=V843"}},
        {"two values under one theme are numbered",
         2,
         {"Sammler:", "Sammler:"},
         {"Sammler 10 l", "Sammler 25 l"},
         {"T1065010", "T1065025"},
         {"", "", ""},
         {"A_Sammler:#1=T1065010\nA_Sammler:#2=T1065025"}},
        {"an exception heading carries the designation",
         2,
         {"Korrosionsschutz:", "Ventilator:"},
         {"Epoxy", "EC"},
         {"K62", "V10"},
         {"Anschlussflansch:", "Korrosionsschutz:", ""},
         {"A_Korrosionsschutz:=K62/Epoxy", "A_Ventilator:=V10"}},
        {"the offer's total line never reaches the answer",
         2,
         {"Ventilator:", kTotal},
         {},
         {"V10", "incl. 10% Rabatt"},
         {"", "", ""},
         {"A_Ventilator:=V10"}},
    };
    for (const Case& c : cases) {
        Cls_Var_Zub rec;
        rec.setCounter(c.counter);
        rec.setThemes(c.themes);
        rec.setBezGeraet(c.geraet);
        rec.setBezVariante(c.variante);
        rec.setBezAusnahme(c.ausnahme);
        EXPECT_EQ(VarZubAnswerLines(&rec, kTotal), c.expected) << c.name;
    }
    // A missing record is a valid input and gives no lines.
    EXPECT_TRUE(VarZubAnswerLines(nullptr, kTotal).isEmpty());
}

} // namespace
