#include "OptionsFixture.h"

#include "options/DlgZu_Geodae.h"
#include "options/DlgZu_Strang.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

using Def = Cls_Definitions;

class AltitudePage : public OptionsFixture {
protected:
    // OK keeps the altitude in the program's settings: in a folder of the test's own.
    void SetUp() override {
        OptionsFixture::SetUp();
        ASSERT_TRUE(config.isValid());
        configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", configBefore); }

    QTemporaryDir config;
    QByteArray configBefore;
    QWidget* page() { return window.DlgZu_Geodae1(); }
    QLineEdit* field() { return child<QLineEdit>(page(), "tf_AufstellhoeheMeer"); }
};

TEST_F(AltitudePage, OkStoresTheServedLinesAltitudeRoundedHalfToEven) {
    struct Case {
        QString typed;
        int16_t stored;
    };
    for (const Case& c : {Case{"350", 350}, Case{"12,5", 12}, Case{"13,5", 14}, Case{"-20", -20}}) {
        const int before = views[Def::I_RKL]->neueWerte;
        openPage(Def::I_RKL, Form_DlgZu::I_PageGeodae);
        field()->setText(c.typed);
        click(page(), "btn_weiter");
        EXPECT_EQ(filter().levelSRK, c.stored) << c.typed.toStdString();
        EXPECT_EQ(views[Def::I_RKL]->neueWerte, before + 1) << "every OK drops the result";
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(filter().levelALV, 0) << "the other lines keep theirs";
    EXPECT_EQ(filter().levelLKR, 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AltitudePage, TheAltitudeOfEachLineSurvivesARestart) {
    openPage(Def::I_RKL, Form_DlgZu::I_PageGeodae);
    field()->setText("350");
    click(page(), "btn_weiter");
    openPage(Def::I_VFL, Form_DlgZu::I_PageGeodae);
    field()->setText("-20");
    click(page(), "btn_weiter");
    // Cancel keeps nothing.
    openPage(Def::I_LKR, Form_DlgZu::I_PageGeodae);
    field()->setText("800");
    click(page(), "btn_abbrechen");

    // The next start: another controller and option window; a line's window opening sets its
    // altitude to 0 and restores the kept values.
    Cls_Controler restarted;
    Form_DlgZu options;
    options.AppControler = &restarted;
    restarted.SetGeodLevel(Def::I_RKL, 0);
    options.InitialValues();
    EXPECT_EQ(restarted.UserData().levelSRK, 350);
    EXPECT_EQ(restarted.UserData().levelALV, -20);
    EXPECT_EQ(restarted.UserData().levelLKR, 0);
    EXPECT_EQ(restarted.UserData().levelSLK, 0);
    options.ViewActiveId = Def::I_RKL;
    options.UserControlshowhide(Form_DlgZu::I_PageGeodae);
    EXPECT_EQ(child<QLineEdit>(options.DlgZu_Geodae1(), "tf_AufstellhoeheMeer")->text(), "350");

    // A value edited by hand outside the sites served is not taken.
    {
        QSettings settings(config.filePath("frimo/frimo.conf"), QSettings::IniFormat);
        ASSERT_EQ(settings.value("Aufstellhoehe/Geraet" + QString::number(Def::I_RKL)).toInt(), 350);
        settings.setValue("Aufstellhoehe/Geraet" + QString::number(Def::I_RKL), 9000);
    }
    Cls_Controler again;
    Form_DlgZu optionsAgain;
    optionsAgain.AppControler = &again;
    optionsAgain.InitialValues();
    EXPECT_EQ(again.UserData().levelSRK, 0);
    EXPECT_EQ(again.UserData().levelALV, -20);
}

TEST_F(AltitudePage, ShowingTakesTheServedLinesOwnAltitude) {
    controller.SetGeodLevel(Def::I_RKL, 500);
    controller.SetGeodLevel(Def::I_VFL, 120);
    openPage(Def::I_VFL, Form_DlgZu::I_PageGeodae);
    EXPECT_EQ(field()->text(), "120");
    EXPECT_EQ(child<QLabel>(page(), "lbl_AufstellhoeheMeer")->text(), "Aufstellhöhe über dem Meeresspiegel");
    field()->setText("999");
    click(page(), "btn_abbrechen");
    EXPECT_EQ(filter().levelALV, 120) << "Cancel stores nothing";
    openPage(Def::I_RKL, Form_DlgZu::I_PageGeodae);
    EXPECT_EQ(field()->text(), "500");
}

// Caption, field and unit on one line, a rule under them and the buttons below it, all within
// the page.
TEST_F(AltitudePage, ThePartsStandInTheirRowsInsideThePage) {
    openPage(Def::I_RKL, Form_DlgZu::I_PageGeodae);
    const QRect area = page()->rect();
    const QList<QFrame*> rules = page()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    const QFrame* rule = nullptr;
    for (const QFrame* f : rules)
        if (f->frameShape() == QFrame::HLine) rule = f;
    ASSERT_NE(rule, nullptr);
    const QRect entry = field()->geometry();
    const QRect caption = child<QLabel>(page(), "lbl_AufstellhoeheMeer")->geometry();
    const QRect unit = child<QLabel>(page(), "lbl_Meter")->geometry();
    const QRect ok = child<QPushButton>(page(), "btn_weiter")->geometry();
    const QRect cancel = child<QPushButton>(page(), "btn_abbrechen")->geometry();
    for (const QRect& r : {caption, entry, unit, ok, cancel, rule->geometry()})
        EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_GT(rule->geometry().top(), std::max({caption.bottom(), entry.bottom(), unit.bottom()}));
    EXPECT_LT(rule->geometry().bottom(), std::min(ok.top(), cancel.top()));
    EXPECT_EQ(ok.top(), cancel.top());
    EXPECT_LT(cancel.right(), ok.left());
}

TEST_F(AltitudePage, TheFieldTakesNoMoreThanFiveCharacters) {
    openPage(Def::I_RKL, Form_DlgZu::I_PageGeodae);
    field()->clear();
    QTest::keyClicks(field(), "123456");
    EXPECT_EQ(field()->text(), "12345");
}

TEST_F(AltitudePage, NotANumberGivesTheMessageAndZero) {
    controller.SetGeodLevel(Def::I_LKR, 40);
    // "2.5" and "1.00" are badly grouped under the comma locale: no 25 or 100.
    for (const QString& typed : {QString("abc"), QString(""), QString("2.5"), QString("1.00")}) {
        boxes.boxes.clear();
        openPage(Def::I_LKR, Form_DlgZu::I_PageGeodae);
        field()->setText(typed);
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_EQ(messages(), QStringList{"Falsche Eingabe! Bitte geben sie einen Wert ein!"})
            << typed.toStdString();
        EXPECT_EQ(field()->text(), "0");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(filter().levelLKR, 40);
    }
    EXPECT_EQ(views[Def::I_LKR]->neueWerte, 0);
}

TEST_F(AltitudePage, OutsideTheRangeNamesItAndKeepsTheEntry) {
    env().setRstUnitData(makeUnitRowsForLength());
    controller.SetGeodLevel(Def::I_LKR, 40);
    for (const QString& typed : {QString("-9999"), QString("99999"), QString("-501"), QString("5001"),
                                 QString("-600"), QString("6000"), QString("-1000")}) {
        boxes.boxes.clear();
        openPage(Def::I_LKR, Form_DlgZu::I_PageGeodae);
        field()->setText(typed);
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_EQ(messages().join('|').toStdString(),
                  "Der eingegebene Wert ist außerhalb des gültigen Bereichs.\r\n-500 bis 5000 [m]")
            << typed.toStdString();
        EXPECT_EQ(field()->text(), typed);
        EXPECT_EQ(field()->selectedText(), typed);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(filter().levelLKR, 40);
    }
    EXPECT_EQ(views[Def::I_LKR]->neueWerte, 0);
    for (const auto& [typed, stored] : {std::pair{"-500", -500}, std::pair{"5000", 5000}}) {
        openPage(Def::I_LKR, Form_DlgZu::I_PageGeodae);
        field()->setText(typed);
        click(page(), "btn_weiter");
        EXPECT_EQ(filter().levelLKR, stored);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(AltitudePage, RangeInFeetUnderUsUnits) {
    env().setRstUnitData(makeUnitRowsForLength());
    env().setUnitsystemID(2);
    controller.i_spracheflag = 2;
    openPage(Def::I_LKS, Form_DlgZu::I_PageGeodae);
    field()->setText("16405");
    click(page(), "btn_weiter");
    EXPECT_EQ(messages().join('|').toStdString(),
              "The value entered is outside the valid range.\r\n-1640 to 16404 [ft]");
    EXPECT_EQ(filter().levelSLK, 0);
    for (const auto& [typed, stored] : {std::pair{"16404", 5000}, std::pair{"-1640", -500}}) {
        openPage(Def::I_LKS, Form_DlgZu::I_PageGeodae);
        field()->setText(typed);
        click(page(), "btn_weiter");
        EXPECT_EQ(filter().levelSLK, stored) << typed;
    }
}

TEST_F(AltitudePage, UsUnitsShowFeetAndStoreMetres) {
    env().setRstUnitData(makeUnitRowsForLength());
    env().setUnitsystemID(2);
    controller.SetGeodLevel(Def::I_LKS, 100);
    openPage(Def::I_LKS, Form_DlgZu::I_PageGeodae);
    EXPECT_EQ(field()->text(), "328");
    EXPECT_EQ(child<QLabel>(page(), "lbl_Meter")->text(), "[ft]");
    click(page(), "btn_weiter");
    EXPECT_EQ(filter().levelSLK, 100);
    openPage(Def::I_LKS, Form_DlgZu::I_PageGeodae);
    field()->setText("1000");
    click(page(), "btn_weiter");
    EXPECT_EQ(filter().levelSLK, 305);
}

// Circuit count ----------------------------------------------------------------------------------

class CircuitPage : public OptionsFixture {
protected:
    QWidget* page() { return window.DlgZu_Strang1(); }
    QComboBox* list() { return child<QComboBox>(page(), "combo_strangzahl"); }
    QString shown() { return child<QLineEdit>(page(), "tf_strangzahl")->text(); }
    QString label(const char* name) { return child<QLabel>(page(), name)->text(); }
    void open(int16_t current, const QVector<int16_t>& possible) {
        window.SetStrangzahl(current, possible);
        openPage(Def::I_RKL, Form_DlgZu::I_PageStrang);
    }
};

TEST_F(CircuitPage, ListOfPossibleCountsWithTheCurrentChosen) {
    open(4, {2, 3, 4, 6});
    ASSERT_EQ(list()->count(), 4);
    EXPECT_EQ(list()->itemText(0), "2");
    EXPECT_EQ(list()->itemText(3), "6");
    EXPECT_EQ(list()->currentIndex(), 2);
    EXPECT_EQ(shown(), "4");
    EXPECT_FALSE(child<QLineEdit>(page(), "tf_strangzahl")->isEnabled());
    EXPECT_TRUE(window.windowTitle().endsWith("(alt): 4"));
    EXPECT_EQ(label("lbl_strangzahl"), "Strangzahl X");
    EXPECT_EQ(label("lbl_strangZNeu"), "Strangzahl X (neu)");

    list()->setCurrentIndex(3);
    EXPECT_EQ(shown(), "6");
    EXPECT_EQ(label("lbl_strangzahl"), "Strangzahl X (neu)");
    EXPECT_EQ(label("lbl_strangZNeu"), "Strangzahl X");
    list()->setCurrentIndex(2);
    EXPECT_EQ(label("lbl_strangzahl"), "Strangzahl X (alt)");
    EXPECT_EQ(label("lbl_strangZNeu"), "Strangzahl X (neu)");

    list()->setCurrentIndex(3);
    click(page(), "btn_weiter");
    EXPECT_EQ(views[Def::I_RKL]->xcalc, QList<int16_t>{6});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CircuitPage, OkWithoutPickingReRatesWithTheCurrentCountAndCancelNot) {
    open(4, {2, 3, 4, 6});
    click(page(), "btn_abbrechen");
    EXPECT_TRUE(views[Def::I_RKL]->xcalc.isEmpty());
    open(4, {2, 3, 4, 6});
    click(page(), "btn_weiter");
    EXPECT_EQ(views[Def::I_RKL]->xcalc, QList<int16_t>{4});
}

// A count the rating cannot take (none, or below none) is not handed on; one and the largest are.
TEST_F(CircuitPage, OkHandsOnOnlyACountOfAtLeastOne) {
    const struct {
        int16_t count;
        bool handedOn;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {32767, true}};
    for (const auto& c : cases) {
        views[Def::I_RKL]->xcalc.clear();
        open(c.count, {});
        click(page(), "btn_weiter");
        EXPECT_EQ(views[Def::I_RKL]->xcalc, c.handedOn ? QList<int16_t>{c.count} : QList<int16_t>{})
            << c.count;
    }
}

TEST_F(CircuitPage, CurrentCountNotOfferedAndEmptyList) {
    open(5, {2, 3, 4, 6});
    EXPECT_EQ(list()->currentIndex(), 0);
    EXPECT_EQ(shown(), "5");
    open(3, {});
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(shown(), "3");
    click(page(), "btn_weiter");
    EXPECT_EQ(views[Def::I_RKL]->xcalc, QList<int16_t>{3});
}

} // namespace
