#include "OptionsFixture.h"

#include "DbFixture.h"
#include "StringTable.h"
#include "options/DlgZu_LimitPages.h"
#include "options/DlgZu_PreisEinst.h"

#include "core/CurrencyFactor.h"
#include "core/model/Cls_OcxValues.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

namespace {

using Def = Cls_Definitions;

class PricePage : public OptionsFixture {
protected:
    QWidget* page() { return window.DlgZu_Preiszusammenstellung1(); }
    QLineEdit* field(const char* name) { return child<QLineEdit>(page(), name); }
    void choose(const char* option) { child<QAbstractButton>(page(), option)->click(); }
    void open() { openPage(Def::I_LKR, Form_DlgZu::I_PagePreis); }
    void ok() { click(page(), "btn_weiter"); }
};

TEST_F(PricePage, DefaultsWithoutStoredRows) {
    window.InitialValues();
    EXPECT_EQ(env().Waehrung(), "DM");
    EXPECT_EQ(env().WaehrungFaktor(), "1,95583");
    EXPECT_EQ(env().AndereWaerung(), 0);
    EXPECT_EQ(env().Steuer(), "MWSt");
    EXPECT_EQ(env().SteuerFaktor(), "0,16");
    EXPECT_EQ(env().RabattFaktor(), "1");
    // The project's prices stand in the factor of the currency in force, not in the factor
    // that waits in the other-currency box.
    EXPECT_DOUBLE_EQ(env().OldProkoWahrungsfaktor(), 1.95583);
    EXPECT_TRUE(projects->conversions.isEmpty()) << "the restore converts nothing";
    EXPECT_EQ(views[Def::I_LKR]->neueWerte, 0);
    EXPECT_FALSE(field("tf_Umrechnungsfaktor")->isEnabled());
    EXPECT_FALSE(field("tf_Rabatt")->isEnabled());
    EXPECT_TRUE(field("tf_mwst")->isEnabled());
}

TEST_F(PricePage, PercentagesBecomeFactorTexts) {
    window.InitialValues();
    open();
    choose("Check_Rabatt");
    EXPECT_TRUE(field("tf_Rabatt")->isEnabled());
    field("tf_Rabatt")->setText("25");
    field("tf_mwst")->setText("16,0");
    ok();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(field("tf_Rabatt")->text(), "25,00");
    EXPECT_EQ(env().RabattFaktor(), "0,75");
    EXPECT_EQ(env().SteuerFaktor(), "0,16");
    EXPECT_EQ(*window.DlgZu_Preiszusammenstellung1()->ProzentZuFaktor("7,0"), "0,07");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PricePage, OkChoosesTheCurrencyDropsTheResultAndConvertsTheProject) {
    window.InitialValues();
    open();
    choose("opt_AndereWaehrung");
    EXPECT_TRUE(field("tf_Umrechnungsfaktor")->isEnabled());
    field("tf_Umrechnungsfaktorwaehrung")->setText("CHF");
    field("tf_Umrechnungsfaktor")->setText("1,10");
    ok();
    EXPECT_EQ(env().Waehrung(), "CHF");
    EXPECT_EQ(env().WaehrungFaktor(), "1,1") << "the factor box loses its trailing zero";
    EXPECT_EQ(env().AndereWaerung(), 1);
    // Name and factor changed: once each, then once after hiding.
    EXPECT_EQ(views[Def::I_LKR]->neueWerte, 3);
    EXPECT_EQ(projects->conversions, QList<double>{1.95583});
    EXPECT_EQ(projects->positionsSet, 1) << "the waiting position is forgotten";

    // OK without a change still drops the result and converts with equal factors.
    open();
    ok();
    EXPECT_EQ(views[Def::I_LKR]->neueWerte, 4);
    EXPECT_EQ(projects->conversions.last(), 1.1);

    open();
    choose("opt_KeineAngaben");
    ok();
    EXPECT_EQ(env().Waehrung(), "");
    EXPECT_EQ(env().WaehrungFaktor(), "1");
}

TEST_F(PricePage, DiscountAndFactorOutOfRangeAreRefused) {
    const QString kFactorRange = "Der Umrechnungsfaktor muss größer als 0 und höchstens 1000000000 sein.";
    window.InitialValues();
    struct Case {
        const char* option;
        const char* fieldName;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {"Check_Rabatt", "tf_Rabatt", "100", "Der Rabatt muss mindestens 0 und kleiner als 100 % sein."},
        {"Check_Rabatt", "tf_Rabatt", "150", "Der Rabatt muss mindestens 0 und kleiner als 100 % sein."},
        {"Check_Rabatt", "tf_Rabatt", "-1", "Der Rabatt muss mindestens 0 und kleiner als 100 % sein."},
        {"opt_AndereWaehrung", "tf_Umrechnungsfaktor", "0", kFactorRange},
        {"opt_AndereWaehrung", "tf_Umrechnungsfaktor", "-2", kFactorRange},
        {"opt_AndereWaehrung", "tf_Umrechnungsfaktor", "2000000000", kFactorRange},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        open();
        auto* option = child<QAbstractButton>(page(), c.option);
        if (!option->isChecked()) option->click();
        field(c.fieldName)->setText(c.text);
        ok();
        EXPECT_EQ(messages(), QStringList{c.message}) << c.text.toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(env().Waehrung(), "DM");
        EXPECT_EQ(env().RabattFaktor(), "1");
        EXPECT_TRUE(projects->conversions.isEmpty());
        click(page(), "btn_abbrechen");
    }
}

// The largest factor the refusal names is a factor the page takes.
TEST_F(PricePage, TheLargestFactorTheMessageNamesIsTaken) {
    window.InitialValues();
    open();
    choose("opt_AndereWaehrung");
    field("tf_Umrechnungsfaktorwaehrung")->setText("CHF");
    field("tf_Umrechnungsfaktor")->setText("1000000000");
    ok();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(env().Waehrung(), "CHF");
    EXPECT_EQ(QString(env().WaehrungFaktor()).replace(',', '.').toDouble(), 1e9)
        << env().WaehrungFaktor().toStdString();
}

// The other side of the refusals: no discount, the largest discount below 100 % and a small
// factor are taken.
TEST_F(PricePage, TheEdgesInsideTheRangesAreTaken) {
    window.InitialValues();
    const struct {
        const char* option;
        const char* fieldName;
        const char* text;
        double rabattFaktor;
        double waehrungFaktor;
    } cases[] = {
        {"opt_AndereWaehrung", "tf_Umrechnungsfaktor", "0,0001", 1, 0.0001},
        {"Check_Rabatt", "tf_Rabatt", "0", 1, 0.0001},
        {"Check_Rabatt", "tf_Rabatt", "99,99", 0.0001, 0.0001},
    };
    const auto number = [](const QString& text) { return QString(text).replace(',', '.').toDouble(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.boxes.clear();
        open();
        auto* option = child<QAbstractButton>(page(), c.option);
        if (!option->isChecked()) option->click();
        field("tf_Umrechnungsfaktorwaehrung")->setText("CHF");
        field(c.fieldName)->setText(c.text);
        ok();
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        EXPECT_FALSE(window.isVisible());
        EXPECT_NEAR(number(env().RabattFaktor()), c.rabattFaktor, 1e-12)
            << env().RabattFaktor().toStdString();
        EXPECT_NEAR(number(env().WaehrungFaktor()), c.waehrungFaktor, 1e-12)
            << env().WaehrungFaktor().toStdString();
    }
}

TEST_F(PricePage, NotANumberStopsAtTheFirstBadBox) {
    window.InitialValues();
    open();
    field("tf_mwst")->setText("1x");
    field("tf_andereSteuerartProzent")->setText("y");
    ok();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field("tf_Rabatt")->text(), "25,00") << "the boxes before it are formatted";
    EXPECT_EQ(field("tf_andereSteuerartProzent")->text(), "y") << "the boxes after it are untouched";
    EXPECT_EQ(env().SteuerFaktor(), "0,16");
}

TEST_F(PricePage, CancelUndoesWhatTheClicksWrote) {
    window.InitialValues();
    open();
    choose("Check_Rabatt");
    field("tf_Rabatt")->setText("10");
    ok();
    EXPECT_EQ(env().RabattFaktor(), "0,9");

    open();
    choose("opt_keineSteuerart");
    EXPECT_EQ(env().Steuer(), "") << "the click writes at once";
    choose("Check_Rabatt");
    EXPECT_EQ(env().RabattFaktor(), "1");
    click(page(), "btn_abbrechen");
    EXPECT_EQ(env().Steuer(), "MWSt");
    EXPECT_EQ(env().SteuerFaktor(), "0,16");
    EXPECT_EQ(env().RabattFaktor(), "0,9");
    EXPECT_TRUE(child<QAbstractButton>(page(), "opt_Mwst")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page(), "Check_Rabatt")->isChecked());
    EXPECT_TRUE(field("tf_Rabatt")->isEnabled());

    // The title bar's close button cancels too.
    open();
    choose("opt_keineSteuerart");
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(env().Steuer(), "MWSt");

    open();
    choose("opt_andereSteuerart");
    EXPECT_EQ(env().Steuer(), "UMST");
    EXPECT_EQ(env().SteuerFaktor(), "0,07");
    ok();
    EXPECT_EQ(env().Steuer(), "UMST");
}

TEST_F(PricePage, EmptyVatBoxBecomesZero) {
    window.InitialValues();
    open();
    QLineEdit* vat = field("tf_mwst");
    vat->setFocus();
    vat->setText(" ");
    field("tf_Rabatt")->setEnabled(true);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(vat, &leave);
    EXPECT_EQ(vat->text(), "0,0");
}

// Through the project database ---------------------------------------------------------------------

class PriceStorage : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        frimo::registerOptionPages();
        makeProduct(QString::fromUtf8(kProductBase));
    }
    /// A controller with the databases read, as at program start.
    void start(Cls_Controler& controller) {
        controller.i_spracheflag = 1;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.AppPersistent = &open(&controller);
        controller.GetDataReportHead();
    }
    MessageBoxRecorder boxes;
};

TEST_F(PriceStorage, ChoicesAndLimitsSurviveARestart) {
    {
        Cls_Controler controller;
        start(controller);
        Form_DlgZu window;
        window.AppControler = &controller;
        window.InitialValues();
        // The shipped rows: euro, VAT 19 %, no discount.
        EXPECT_EQ(controller.Envirement().Waehrung(), "Euro");
        EXPECT_EQ(controller.Envirement().SteuerFaktor(), "0,19");
        EXPECT_DOUBLE_EQ(controller.Envirement().OldProkoWahrungsfaktor(), 1);

        window.ViewActiveId = Def::I_LKR;
        window.UserControlshowhide(Form_DlgZu::I_PagePreis);
        window.show();
        QWidget* page = window.DlgZu_Preiszusammenstellung1();
        page->findChild<QAbstractButton*>("opt_AndereWaehrung")->click();
        page->findChild<QLineEdit*>("tf_Umrechnungsfaktorwaehrung")->setText("CHF");
        page->findChild<QLineEdit*>("tf_Umrechnungsfaktor")->setText("1,05");
        page->findChild<QAbstractButton*>("Check_Rabatt")->click();
        page->findChild<QLineEdit*>("tf_Rabatt")->setText("12,5");
        page->findChild<QPushButton*>("btn_weiter")->click();
        ASSERT_TRUE(boxes.boxes.isEmpty());

        // The capacity holder of the DX window: confirmed "25" and "30", stored at the search.
        QWidget dxWindow;
        QWidget* made = nullptr;
        auto* holder = qobject_cast<DlgZu_Leistung*>(
            Cls_OcxValues().ocxInit(made, "DlgZu_Leistung", &dxWindow, "DX", controller));
        ASSERT_NE(holder, nullptr);
        window.DlgZu_Leistung1()->LetInitialValues(holder);
        window.UserControlshowhide(Form_DlgZu::I_PageLeistung);
        window.show();
        window.DlgZu_Leistung1()->findChild<QLineEdit*>("tf_LeistungOben")->setText("30");
        window.DlgZu_Leistung1()->findChild<QLineEdit*>("tf_LeistungUnten")->setText("25");
        window.DlgZu_Leistung1()->findChild<QPushButton*>("btn_weiter")->click();
        EXPECT_EQ(holder->getQUnten(), "25,0");
        RecordSet rows = controller.Envirement().rstDialogValues.clone();
        Cls_OcxValues().setControlValues(rows, ",", "DlgZu_LeistungDX", holder, &controller);

        ASSERT_TRUE(controller.SetDataReportHead());
    }
    EXPECT_EQ(projectValue("SELECT valueSepPrae || '|' || valueSepPost FROM VELGO_DialogValues "
                           "WHERE dlgID='DlgZu_PreisEinst' AND nameControl='tf_Umrechnungsfaktor'"),
              "1|05");
    EXPECT_EQ(projectValue("SELECT valueSepPrae FROM VELGO_DialogValues "
                           "WHERE dlgID='DlgZu_PreisEinst' AND nameControl='tf_Umrechnungsfaktorwaehrung'"),
              "CHF");
    EXPECT_EQ(projectValue("SELECT valueSepPrae || '|' || valueSepPost FROM VELGO_DialogValues "
                           "WHERE dlgID='DlgZu_LeistungDX' AND nameControl='tf_LeistungOben'"),
              "30|0");
    m_persistent.reset();

    Cls_Controler controller;
    start(controller);
    Form_DlgZu window;
    window.AppControler = &controller;
    window.InitialValues();
    EXPECT_EQ(controller.Envirement().Waehrung(), "CHF");
    EXPECT_EQ(controller.Envirement().WaehrungFaktor(), "1,05");
    EXPECT_EQ(controller.Envirement().AndereWaerung(), 1);
    EXPECT_EQ(controller.Envirement().RabattFaktor(), "0,875");
    EXPECT_DOUBLE_EQ(controller.Envirement().OldProkoWahrungsfaktor(), 1.05);
    QWidget dxWindow;
    QWidget* made = nullptr;
    auto* holder = qobject_cast<DlgZu_Leistung*>(
        Cls_OcxValues().ocxInit(made, "DlgZu_Leistung", &dxWindow, "DX", controller));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getQOben(), "30,0");
    EXPECT_EQ(holder->getQUnten(), "25,0");
}

// A stored factor that the page refuses when typed (a damaged option value): the start says so,
// naming the value, and prices stay in euros instead of being converted with it.
TEST_F(PriceStorage, AStoredFactorThePageWouldRefuseIsNamedAndConvertsNoPrice) {
    struct Case {
        const char* prae; // valueSepPrae, valueSepPost of the stored factor
        const char* post;
        const char* shown; // the factor text the message names
    };
    const Case cases[] = {{"0", nullptr, "0"}, {"-2", nullptr, "-2"},   {"abc", nullptr, "abc"},
                          {"", nullptr, ""},   {"nan", nullptr, "nan"}, {"1e308", nullptr, "1e308"},
                          {"0", "0", "0,0"}};
    for (const Case& c : cases) {
        Cls_Controler controller;
        start(controller);
        project("UPDATE VELGO_DialogValues SET valueSepPrae = CASE nameControl WHEN 'opt_AndereWaehrung' "
                "THEN 'checked' ELSE 'unchecked' END WHERE dlgID = 'DlgZu_PreisEinst' AND nameControl IN "
                "('opt_Euro', 'opt_Dm', 'opt_AndereWaehrung', 'opt_KeineAngaben')");
        QSqlQuery q(frimo::g_ConnProjekt());
        q.prepare("UPDATE VELGO_DialogValues SET valueSepPrae = ?, valueSepPost = ? WHERE dlgID = "
                  "'DlgZu_PreisEinst' AND nameControl = 'tf_Umrechnungsfaktor'");
        q.addBindValue(QString::fromUtf8(c.prae));
        q.addBindValue(c.post ? QVariant(QString::fromUtf8(c.post)) : QVariant());
        ASSERT_TRUE(q.exec());
        controller.GetDataReportHead(); // as the start reads them
        Form_DlgZu window;
        window.AppControler = &controller;
        boxes.boxes.clear();
        window.InitialValues();
        const QString expected = controller.LoadString(frimo::kMsgCurrencyFactorUnusable)
                                     .arg(QString::fromUtf8(c.shown), "1000000000") +
                                 " " + controller.LoadString(DlgZu_PreisEinst::I_MsgBisDahinEuro);
        ASSERT_EQ(boxes.boxes.size(), 1) << c.prae;
        EXPECT_EQ(boxes.boxes[0].text, expected) << c.prae;
        EXPECT_EQ(controller.Envirement().Waehrung(), "Euro") << c.prae;
        EXPECT_EQ(controller.getWaehrungsFaktor(), 1.0) << c.prae;
        EXPECT_TRUE(frimo::currencyFactorProblem(controller).isEmpty()) << c.prae;
        m_persistent.reset();
    }
}

} // namespace

namespace {

TEST_F(PricePage, SparePartsWindowHasNoSelectionWindowToReset) {
    window.InitialValues();
    openPage(-1, Form_DlgZu::I_PagePreis);
    choose("opt_Euro");
    ok();
    EXPECT_EQ(env().Waehrung(), "Euro");
    EXPECT_EQ(projects->conversions, QList<double>{1.95583});
    for (FakeView* view : views)
        EXPECT_EQ(view->neueWerte, 0);
}

} // namespace

TEST(PricePageLayout, ALongCaptionOfOneLanguageLeavesTheFactorBoxWholeForTheNext) {
    // A language whose caption pushes the factor box right and narrows it; back in German the
    // box stands where it was designed, as wide as before.
    StringTable table =
        StringTable::parse(QString::fromUtf8("1404\tUmrechnungsfaktor:\tChange factor\tUn facteur de "
                                             "conversion bien trop long pour la ligne :\tx\tx\n"));
    Cls_Controler controller;
    controller.setStringTable(&table);
    controller.i_spracheflag = 1;
    Form_DlgZu window;
    window.AppControler = &controller;
    window.ViewActiveId = Def::I_LKR;
    window.UserControlshowhide(Form_DlgZu::I_PagePreis);
    auto* box = window.DlgZu_Preiszusammenstellung1()->findChild<QLineEdit*>("tf_Umrechnungsfaktor");
    ASSERT_NE(box, nullptr);
    const QRect german = box->geometry();
    controller.i_spracheflag = 3;
    window.UserControlshowhide(Form_DlgZu::I_PagePreis);
    EXPECT_NE(box->geometry(), german) << "the long caption moves the box";
    controller.i_spracheflag = 1;
    window.UserControlshowhide(Form_DlgZu::I_PagePreis);
    EXPECT_EQ(box->geometry(), german);
}
