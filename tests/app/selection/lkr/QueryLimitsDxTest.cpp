// A profi search whose units the catalogue query's limits removed (dimensions, fan count,
// surface, minimum air flow and throw) names the limit that did it, with its value in the
// user's units, on the demo catalogue; it used to say that no type for the capacity exists.
// Without a limit that removed them, the message stays the old one.

#include "DxWindowFixture.h"

#include "core/db/RecordSetModel.h"
#include "selection/MachVerdprofi.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>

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

// A limit that removes every unit large enough, so that the units left are below the duty: the
// capacity message says so and names the limit with the units it removed (it used to speak of
// the capacity alone).
TEST_F(DxQueryLimits, ALimitThatLeavesOnlyTooSmallUnitsIsNamedBelowTheCapacityMessage) {
    profiSearch("5", {{"tf_gehaeusebreite", "1000"}});
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    const QString message = boxes.boxes[0].text;
    const QRegularExpression expected(
        QRegularExpression::escape(text(Cls_Controler::I_MsgKeinGeraetLeistung)) +
        // How far the units the limit left reach, then the limit.
        QStringLiteral("\n\nDas leistungsstärkste Gerät [^\n]+") +
        QStringLiteral("\n\nIhre Vorgaben haben außerdem entfernt:\n([0-9]+) Gerät\\(e\\) durch die größte "
                       "Breite 1000 mm$"));
    const QRegularExpressionMatch match = expected.match(message);
    ASSERT_TRUE(match.hasMatch()) << message.toStdString();
    EXPECT_GT(match.captured(1).toInt(), 0);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

// A text in a limit box that is no number is refused with the box's name among the panel's
// many, the text typed and the separators; nothing is searched.
TEST_F(DxQueryLimits, ALimitThatIsNoNumberIsRefusedNamingItsBox) {
    const struct {
        const char* box;
        const char* option; // the sound level's kind, or none
        const char* field;
        const char* typed;
        const char* name; // the box's name in the message
    } cases[] = {
        {"Check_geraetluftstrommin", nullptr, "tf_geraetluftstrommin", "abc", "min. Luftstrom"},
        {"Check_geraetschallmax", "opt_geraetschallmaxlwa", "tf_geraetschallmaxlwa", "abc",
         "max. Schall LwA"},
        {"Check_geraetschallmax", "opt_geraetschallmaxlpa", "tf_geraetschallmaxlpa", "9x", "max. Schall LpA"},
        {"Check_geraetschallmax", "opt_geraetschallmaxlpa", "tf_geraetschallmaxlpaentf", "",
         "max. Schall LpA, Entfernung"},
        {"Check_gehaeusebreite", nullptr, "tf_gehaeusebreite", "1.0.0", "max. Breite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        close();
        open(D::I_Sp_D);
        series({"QX"}, {}, {"A", "B", "K", "L"});
        window->mnu_4_Click();
        auto* profi = window->findChild<MachVerdprofi*>();
        ASSERT_NE(profi, nullptr);
        auto* box = qobject_cast<QCheckBox*>(profi->GetCtrWithExpression(QLatin1String(c.box)));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        if (c.option != nullptr)
            qobject_cast<QRadioButton*>(profi->GetCtrWithExpression(QLatin1String(c.option)))
                ->setChecked(true);
        auto* edit = qobject_cast<QLineEdit*>(profi->GetCtrWithExpression(QLatin1String(c.field)));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(c.typed));
        chooseRefrigerant("R404A");
        duty(true, "2", "-6", "5");
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        const QString message = boxes.boxes[0].text;
        const QString name = QString::fromUtf8(c.name);
        EXPECT_TRUE(message.startsWith(name + QLatin1Char(':'))) << message.toStdString();
        if (*c.typed != 0) {
            EXPECT_TRUE(message.contains(QLatin1String(c.typed))) << message.toStdString();
        }
        EXPECT_EQ(edit->text(), QLatin1String(c.typed)) << "the text typed stays";
        EXPECT_FALSE(window->DataGrid1()->isVisible());
    }
}

// The LpA limit holds at the distance its box shows: the rows' LpA are rated at that distance,
// the grid's head names it, and no row shown exceeds the limit there.
TEST_F(DxQueryLimits, TheLpaLimitHoldsAtTheDistanceItShows) {
    const auto searchAt = [&](const char* distance, const char* limit) {
        close();
        open(D::I_Sp_D);
        series({"QX"}, {}, {"A", "B", "K", "L"});
        window->mnu_4_Click();
        auto* profi = window->findChild<MachVerdprofi*>();
        qobject_cast<QCheckBox*>(profi->GetCtrWithExpression(QStringLiteral("Check_geraetschallmax")))
            ->setChecked(true);
        qobject_cast<QRadioButton*>(profi->GetCtrWithExpression(QStringLiteral("opt_geraetschallmaxlpa")))
            ->setChecked(true);
        qobject_cast<QLineEdit*>(profi->GetCtrWithExpression(QStringLiteral("tf_geraetschallmaxlpa")))
            ->setText(QLatin1String(limit));
        qobject_cast<QLineEdit*>(profi->GetCtrWithExpression(QStringLiteral("tf_geraetschallmaxlpaentf")))
            ->setText(QLatin1String(distance));
        chooseRefrigerant("R404A");
        duty(true, "2", "-6", "5");
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
    };
    const auto lpaByType = [&] {
        std::map<QString, double> lpa;
        auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
        if (model == nullptr) return lpa;
        const RecordSet& rows = model->recordSet();
        for (int r = 0; r < model->rowCount(); ++r) {
            const int row = model->rowIndex(r);
            // A unit comes in a row per fan speed.
            lpa.emplace(rows.rowValue(row, rows.fieldIndex("typ")).toString() + QLatin1Char('/') +
                            rows.rowValue(row, rows.fieldIndex("Drehzahl")).toString(),
                        rows.rowValue(row, rows.fieldIndex("LPA")).toDouble());
        }
        return lpa;
    };
    const auto headNames = [&](const char* metres) {
        const QAbstractItemModel* model = window->DataGrid1()->model();
        for (int col = 0; col < model->columnCount(); ++col) {
            const QString head = model->headerData(col, Qt::Horizontal).toString().simplified();
            if (head.startsWith(QLatin1String("LPA")))
                return head.contains(QStringLiteral("in %1 [m]").arg(metres));
        }
        return false;
    };
    searchAt("5", "99");
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(headNames("5"));
    const std::map<QString, double> at5 = lpaByType();
    searchAt("10", "99");
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(headNames("10"));
    const std::map<QString, double> at10 = lpaByType();
    int compared = 0;
    double loudest = 0;
    for (const auto& [typ, lpa] : at5) {
        loudest = std::max(loudest, lpa);
        if (const auto other = at10.find(typ); other != at10.end()) {
            EXPECT_GT(lpa, other->second) << typ.toStdString() << ": nearer is louder";
            ++compared;
        }
    }
    ASSERT_GT(compared, 0);
    // A limit below the loudest unit at 5 m: every row left keeps it at 5 m.
    const double tolerance = controller->UserData().SchallOben();
    const int limit = int(loudest - tolerance) - 1;
    searchAt("5", QByteArray::number(limit).constData());
    if (window->DataGrid1()->isVisible()) {
        for (const auto& [typ, lpa] : lpaByType())
            EXPECT_LE(lpa, limit + tolerance) << typ.toStdString();
        EXPECT_LT(lpaByType().size(), at5.size());
    }
}

} // namespace
