#include "core/model/DocumentDate.h"

#include "core/model/Cls_Definitions.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;

// Every language's format, with a day and a month below ten (the leading zero) and the
// machine's own locale set to one whose short date differs from all of them.
TEST(DocumentDate, EachLanguageWritesItsOwnFormatWhateverTheMachinesLocale) {
    struct Case {
        QDate date;
        int16_t language;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2026, 12, 15), D::I_Sp_D, "15.12.2026"},
        {QDate(2026, 12, 15), D::I_Sp_E, "15 Dec 2026"},
        {QDate(2026, 12, 15), D::I_Sp_F, "15/12/2026"},
        {QDate(2026, 12, 15), D::I_Sp_R, "15.12.2026"},
        {QDate(2026, 12, 15), D::I_Sp_S, "15/12/2026"},
        {QDate(2027, 1, 5), D::I_Sp_D, "05.01.2027"},
        {QDate(2027, 1, 5), D::I_Sp_E, "5 Jan 2027"},
        {QDate(2027, 1, 5), D::I_Sp_F, "05/01/2027"},
        {QDate(2027, 1, 5), D::I_Sp_R, "05.01.2027"},
        {QDate(2027, 1, 5), D::I_Sp_S, "05/01/2027"},
        // A language id no document knows is written as the German one.
        {QDate(2026, 12, 15), 0, "15.12.2026"},
    };
    const QLocale before;
    for (const QLocale& machine :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Japanese), QLocale::c()}) {
        QLocale::setDefault(machine);
        for (const Case& c : cases)
            EXPECT_EQ(frimo::documentDate(c.date, c.language), QString::fromLatin1(c.expected))
                << c.language << ' ' << c.date.toString(Qt::ISODate).toStdString() << " on "
                << machine.name().toStdString();
    }
    QLocale::setDefault(before);
    EXPECT_TRUE(frimo::documentDate(QDate(), D::I_Sp_F).isEmpty());
}

} // namespace
