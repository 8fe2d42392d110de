#include "StringTable.h"
#include "core/Cls_Controler.h"
#include "core/Cls_Meldungen.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Globals.h"

#include "MessageBoxRecorder.h"
#include "model/UnitsTestSupport.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char* kTexts = "1085\tHinweis\tRemark\tRemarque\tПримечание\tObservación\n"
                     "1308\tQo [#8#]\tQo [#8#]\tQo [#8#]\tQo [#8#]\tQo [#8#]\n"
                     "1447\tEinheiten\tUnits\tUnités\tЕдиницы\t\n"
                     "1996\tzulässig\tpossible\tsont admissibles\t\\e\t\\e\n"
                     "3333\tBitte Verkauf (#TEL#).\tPlease call sales (#TEL#).\tx\tx\tx\n";

class ControlerUnits : public ::testing::Test {
protected:
    void SetUp() override {
        controller.setStringTable(&table);
        controller.i_spracheflag = 1;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.Envirement().setRstUnitData(standardUnitRows());
        controller.Envirement().setVerkaufTelefon("");
    }
    void useSystem(int16_t system) { controller.Envirement().setUnitsystemID(system); }

    StringTable table = StringTable::parse(QString::fromUtf8(kTexts));
    Cls_Controler controller;
};

TEST_F(ControlerUnits, TextsByLanguageWithUnits) {
    struct Case {
        int16_t language;
        int16_t system;
        int16_t id;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, 1085, "Hinweis"},
        {2, 1, 1085, "Remark"},
        {5, 1, 1085, "Observación"},
        {1, 1, 1308, "Qo [kW]"},
        {2, 2, 1308, "Qo [BTUH]"},
        {1, 0, 1308, "Qo [kW]"},   // no system chosen yet: the standard units
        {5, 1, 1447, "Einheiten"}, // missing in Spanish: German, never empty
        {4, 1, 1996, ""},          // empty on purpose: no German stand-in
        {3, 1, 1996, "sont admissibles"},
        {2, 1, 3999, "[3999]"},  // missing altogether: a visible marker
        {9, 1, 1085, "Hinweis"}, // a language out of range reads German
    };
    for (const Case& c : cases) {
        controller.i_spracheflag = c.language;
        useSystem(c.system);
        EXPECT_EQ(controller.LoadString(c.id).toStdString(), c.expected) << c.id << " in " << c.language;
    }
}

TEST_F(ControlerUnits, SalesTelephoneInMessage3333) {
    EXPECT_EQ(controller.LoadString(3333), "Bitte Verkauf.") << "no number set: the mark goes";
    controller.Envirement().setVerkaufTelefon("+49 30 1234-0");
    controller.i_spracheflag = 2;
    EXPECT_EQ(controller.LoadString(3333), "Please call sales (+49 30 1234-0).");
}

TEST(ControlerSettings, SalesTelephoneMark) {
    struct Case {
        const char* text;
        const char* number;
        const char* expected;
    };
    const Case cases[] = {
        {"an den Verkauf (#TEL#).", "", "an den Verkauf."},
        {"an den Verkauf (Tel. #TEL#).", "", "an den Verkauf."},
        {"an den Verkauf (Tel. #TEL#).", "+49 30 1234-0", "an den Verkauf (Tel. +49 30 1234-0)."},
        {"(a) #TEL# (b)", "", "(a) (b)"},
        {"#TEL#", "", ""},
        {"no mark", "", "no mark"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        Cls_Controler::fillSalesTelephone(text, c.number);
        EXPECT_EQ(text.toStdString(), c.expected) << c.text;
    }
}

TEST(ControlerSettings, SalesTelephoneFromTheConfigFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Cls_Envirement unset;
    EXPECT_EQ(unset.getVerkaufTelefon(), "") << "empty by default";
    QDir().mkpath(config.path() + "/frimo");
    QFile file(config.path() + "/frimo/frimo.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Verkauf]\nTelefon=+49 30 1234-0\n");
    file.close();
    Cls_Envirement set;
    EXPECT_EQ(set.getVerkaufTelefon(), "+49 30 1234-0");
    if (previous.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(ControlerUnits, UnitValues) {
    const QStringList formats = {"0.0", "0"};
    struct Case {
        const char* what;
        int16_t system;
        QVariant value;
        int16_t unit;
        bool withFormats;
        QVariant expected;
    };
    const Case cases[] = {
        {"SI: unchanged", 1, 20.0, 1, false, 20.0},
        {"SI with formats: element 0", 1, 20.0, 1, true, QString("20,0")},
        {"US: converted", 2, 20.0, 1, false, 68.0},
        {"US with formats: element 1", 2, 20.4, 1, true, QString("69")},
        {"US: numeric text converted", 2, QString("12"), 1, false, 53.6},
        {"US: text with the user's separator", 2, QString("1,5"), 10, false, 25.4 / 1.5},
        {"US: other text unchanged", 2, QString("k.A."), 1, false, QString("k.A.")},
        {"US: other text with formats", 2, QString("k.A."), 1, true, QString("k.A.")},
        {"US: unit without rows unchanged", 2, 20.0, 13, false, 20.0},
        {"SI: numeric text formatted", 1, QString("12"), 1, true, QString("12,0")},
    };
    for (const Case& c : cases) {
        useSystem(c.system);
        const QVariant result =
            controller.LoadUnitVal(c.value, c.unit, c.withFormats ? formats : QStringList());
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(result.toDouble(), c.expected.toDouble(), 1e-9) << c.what;
        else
            EXPECT_EQ(result.toString(), c.expected.toString()) << c.what;
    }
    EXPECT_FALSE(controller.LoadUnitVal(QVariant(), 1).isValid()) << "Null stays Null";
}

TEST_F(ControlerUnits, BackToSIAndFormats) {
    useSystem(1);
    EXPECT_DOUBLE_EQ(controller.LoadUnitValSI(68.0, 1).toDouble(), 68);
    EXPECT_EQ(controller.LoadUnitFormat(8), "0.00");
    EXPECT_EQ(controller.LoadUnit("Fläche [#4#]"), "Fläche [m²]");
    useSystem(2);
    EXPECT_NEAR(controller.LoadUnitValSI(68.0, 1).toDouble(), 20, 1e-12);
    EXPECT_NEAR(controller.LoadUnitValSI(QString("6,35"), 10).toDouble(), 4, 1e-12);
    EXPECT_EQ(controller.LoadUnitFormat(8), "###,##0");
    EXPECT_EQ(controller.LoadUnitFormat(13), "");
    EXPECT_EQ(controller.LoadUnit("Fläche [#4#]"), "Fläche [ft²]");
}

TEST(ControlerMessageBox, StylesAndAnswers) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    g_SystemName.clear();
    struct Case {
        int32_t style;
        QString title;
        int32_t answer;
        const char* caption;
    };
    const Case cases[] = {
        {0, {}, frimo::kMsgOk, "Frimo"},
        {frimo::kStyleCritical, {}, frimo::kMsgOk, "Frimo"},
        {frimo::kStyleExclamation, "Preis", frimo::kMsgOk, "Frimo - Preis"},
        {frimo::kStyleInformation, "", frimo::kMsgOk, "Frimo"},
        {frimo::kStyleYesNo, "Frage", frimo::kMsgYes, "Frimo - Frage"},
        {frimo::kStyleYesNo + frimo::kStyleQuestion, "Frage", frimo::kMsgNo, "Frimo - Frage"},
        {frimo::kStyleOkCancel, "x", frimo::kMsgCancel, "Frimo - x"},
    };
    for (const Case& c : cases)
        boxes.answerWith(c.answer);
    for (const Case& c : cases)
        EXPECT_EQ(controller.ShowMsgbox("Text", c.style, c.title), c.answer) << c.style;
    ASSERT_EQ(boxes.boxes.size(), std::size(cases));
    for (qsizetype i = 0; i < boxes.boxes.size(); ++i) {
        EXPECT_EQ(boxes.boxes[i].caption.toStdString(), cases[i].caption);
        EXPECT_EQ(boxes.boxes[i].style, cases[i].style);
        EXPECT_EQ(boxes.boxes[i].text, "Text");
    }
}

TEST(ControlerMessageBox, SuspendedDrawingIsReleasedFirst) {
    Cls_Controler controller;
    QStringList order;
    bool suspended = true;
    const auto previous = frimo::setSuspendedDrawingRelease([&] {
        order << "release";
        suspended = false;
    });
    const auto previousPresenter = frimo::setMessageBoxPresenter([&](const frimo::MessageBoxRequest&) {
        order << (suspended ? "box while suspended" : "box");
        return int32_t(frimo::kMsgOk);
    });
    EXPECT_EQ(controller.ShowMsgbox("Fertig"), frimo::kMsgOk);
    frimo::setMessageBoxPresenter(previousPresenter);
    frimo::setSuspendedDrawingRelease(previous);
    EXPECT_EQ(order, QStringList({"release", "box"}));
    EXPECT_FALSE(suspended);
}

TEST(ControlerMessages, RoutedToTheOutputOfTheLastWindow) {
    Cls_Controler controller;
    QWidget window;
    auto* output = new QLineEdit(&window);
    output->setObjectName("tf_Msg");
    output->setText("alt");

    controller.Meldungen().Melden("ignored: nothing set");
    controller.Meldungen().view_Aufrufende = &window;
    controller.Meldungen().Melden("ignored: no output name");
    EXPECT_EQ(output->text(), "alt");

    controller.Meldungen().s_Ausgabe = "TF_MSG";
    controller.Meldungen().Melden("Suche läuft");
    EXPECT_EQ(output->text(), "Suche läuft");
}

} // namespace
