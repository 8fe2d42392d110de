// A profi search whose units the catalogue query's limits removed (dimensions, fan count,
// surface, minimum air flow and throw) names the limit that did it, with its value in the
// user's units, on the demo catalogue; it used to say that no type for the capacity exists.
// Without a limit that removed them, the message stays the old one.

#include "DxWindowFixture.h"

#include "selection/MachVerdprofi.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace {

using D = Cls_Definitions;

class DxQueryLimits : public DxWindow {
protected:
    void profiSearch(const QString& capacity,
                     const std::vector<std::pair<const char*, const char*>>& limits) {
        series({"QX"}, {}, {"A", "B", "K", "L"});
        window->mnu_4_Click();
        ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
        auto* profi = window->findChild<MachVerdprofi*>();
        ASSERT_NE(profi, nullptr);
        for (const auto& [name, value] : limits) {
            const QString field = QString::fromLatin1(name);
            auto* box = qobject_cast<QCheckBox*>(
                profi->GetCtrWithExpression(QStringLiteral("Check_") + field.mid(3)));
            auto* edit = qobject_cast<QLineEdit*>(profi->GetCtrWithExpression(field));
            ASSERT_NE(box, nullptr) << name;
            ASSERT_NE(edit, nullptr) << name;
            box->setChecked(true);
            edit->setText(QString::fromLatin1(value));
        }
        chooseRefrigerant("R404A");
        duty(true, "2", "-6", capacity);
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
    }
};

TEST_F(DxQueryLimits, TheLimitThatRemovedEveryUnitIsNamed) {
    const struct {
        const char* field;
        const char* value;
        const char* line; // the limit's line after "<n> Gerät(e) durch "
    } cases[] = {
        {"tf_ventilatoranzahl", "99", "die Mindestanzahl der Ventilatoren 99"},
        {"tf_geraetluftstrommin", "999999", "den Mindest-Luftstrom 999999 m³/h"},
        {"tf_geraetflaeche", "9999", "die Mindestfläche 9999 m²"},
        {"tf_BlasweiteMin", "999", "die Mindest-Wurfweite 999 m"},
        {"tf_gehaeusebreite", "100", "die größte Breite 100 mm"},
        {"tf_gehaeusehoehe", "100", "die größte Höhe 100 mm"},
        {"tf_gehaeusetief", "100", "die größte Tiefe 100 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        close();
        open(D::I_Sp_D);
        profiSearch("5", {{c.field, c.value}});
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        const QString message = boxes.boxes[0].text;
        const QRegularExpression expected(
            QStringLiteral(
                "^Kein Gerät erfüllt Ihre Vorgaben; entfernt wurden:\n([0-9]+) Gerät\\(e\\) durch ") +
            QRegularExpression::escape(QString::fromUtf8(c.line)) + QLatin1Char('$'));
        const QRegularExpressionMatch match = expected.match(message);
        ASSERT_TRUE(match.hasMatch()) << message.toStdString();
        EXPECT_GT(match.captured(1).toInt(), 0);
        EXPECT_EQ(boxes.boxes[0].style, 48);
        EXPECT_FALSE(window->DataGrid1()->isVisible());
        EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    }
}

// Two limits, neither of which removes every unit alone: both are named, each with the units
// the query finds without it.
TEST_F(DxQueryLimits, TwoLimitsThatRemoveTheUnitsTogetherAreBothNamed) {
    // The series' units of one fan are 750 mm wide, those of two or more 1250 mm or wider.
    profiSearch("5", {{"tf_ventilatoranzahl", "2"}, {"tf_gehaeusebreite", "1000"}});
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_EQ(boxes.boxes[0].text.toStdString(), "Kein Gerät erfüllt Ihre Vorgaben; entfernt wurden:\n"
                                                 "6 Gerät(e) durch die Mindestanzahl der Ventilatoren 2\n"
                                                 "15 Gerät(e) durch die größte Breite 1000 mm");
}

// The old messages stay where no limit of the query removed the units.
TEST_F(DxQueryLimits, WithoutARemovingLimitTheOldMessageStays) {
    const struct {
        const char* name;
        const char* capacity;
        std::vector<std::pair<const char*, const char*>> limits;
    } cases[] = {
        {"no limit", "900", {}},
        {"a limit every unit meets", "900", {{"tf_gehaeusebreite", "99999"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        close();
        open(D::I_Sp_D);
        profiSearch(c.capacity, c.limits);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraetLeistung) || shown(Cls_Controler::I_MsgKeinGeraet))
            << messages().join(" | ").toStdString();
    }
}

} // namespace
