// The dry coolers' profi search on the demo catalogue: a limit of the catalogue query that
// removed every unit (fan count, surface, dimensions) is named with its value, as in the air
// coolers' windows.

#include "DryCoolerWindowFixture.h"

#include "selection/MachVerdprofi.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace {

using D = Cls_Definitions;

TEST_F(DryCoolerWindow, TheQueryLimitThatRemovedEveryUnitIsNamed) {
    const struct {
        const char* field;
        const char* value;
        const char* line; // after "<n> Gerät(e) durch "
    } cases[] = {
        {"tf_ventilatoranzahl", "99", "die Mindestanzahl der Ventilatoren 99"},
        {"tf_geraetflaeche", "9999", "die Mindestfläche 9999 m²"},
        {"tf_gehaeusehoehe", "100", "die größte Höhe 100 mm"},
    };
    series({"GQV"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    auto* profi = window->findChild<MachVerdprofi*>();
    ASSERT_NE(profi, nullptr);
    demoDuty();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        auto* box =
            qobject_cast<QCheckBox*>(profi->GetCtrWithExpression(QStringLiteral("Check_") + field.mid(3)));
        auto* edit = qobject_cast<QLineEdit*>(profi->GetCtrWithExpression(field));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(edit, nullptr);
        box->setChecked(true);
        edit->setText(QString::fromLatin1(c.value));
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        const QRegularExpression expected(
            QStringLiteral(
                "^Kein Gerät erfüllt Ihre Vorgaben; entfernt wurden:\n[1-9][0-9]* Gerät\\(e\\) durch ") +
            QRegularExpression::escape(QString::fromUtf8(c.line)) + QLatin1Char('$'));
        EXPECT_TRUE(expected.match(boxes.boxes[0].text).hasMatch()) << boxes.boxes[0].text.toStdString();
        EXPECT_FALSE(window->DataGrid1()->isVisible());
        box->setChecked(false);
    }
    // Without the limits the same duty finds units again.
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
}

} // namespace
