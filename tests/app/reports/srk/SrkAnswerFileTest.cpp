// The dry-cooler block of the answer file to the ordering system: the answer after a dry-cooler
// offer against golden files for each kind of sound value, with and without a connection text,
// the exception themes' designations, and a theme of two lines.

#include "ChoiceOfRow.h"
#include "SrkReportFixture.h"

#include "AnswerFile.h"

#include "core/db/RecordSetModel.h"
#include "selection/variants/Cls_VarZubSetLv.h"

#include <functional>
#include <optional>

namespace {

using D = Cls_Definitions;

class SrkAnswer : public SrkReport {
protected:
    /// The state of a caller start: language and cooler type of the parameter file, the search.
    void callerStart() {
        Cls_Controler& c = *controller;
        c.Auswahlkriterien.setsprache(QStringLiteral("DE"));
        c.Auswahlkriterien.setKuehlerTyp(QStringLiteral("aircooler"));
        search();
        c.UserData().sVentilator = QStringLiteral("Standard");
        // Caller mode sets the device type of the window it opens.
        c.UserData().setTypauswahl(D::I_RKL);
    }
    /// The answer of the unit as the dialog chose it.
    QString answer() {
        QString text = frimo::answer::buildAnswer(
            *controller, testchoice::ofWindow(*controller, D::I_RKL),
            QStringLiteral("A_dateiname=angebot.rtf\r\nA_dateipfad=/home/u/angebot.rtf"));
        return text.replace("\r\n", "\n") + QLatin1Char('\n');
    }
    /// A chosen flange or corrosion protection row (the themes the answer names with their texts).
    static UnitChoice::Line designatedLine(int16_t theme, const QString& text, const QString& article) {
        const bool flange = theme == Cls_VarZubSetLv::i_AnFlansch;
        return testchoice::chosenLine(theme, flange ? 1645 : 1332, ":", text, article,
                                      flange ? "Flansch-Anschluß" : "Korrosionsschutz");
    }
};

TEST_F(SrkAnswer, AnswersAfterADryCoolerOfferMatchTheirGoldenFiles) {
    const struct {
        const char* name;
        int16_t mode;        ///< ModLpaLwa
        double connection;   ///< the chosen row's connection size, 0: as rated
        bool options;        ///< flange (an exception theme), two control lines and the free line
        bool connectionText; ///< the connection table has a text for the size
    } cases[] = {
        {"answer_lwa", 0, 42, true, true},
        {"answer_lpa", 1, 0, false, true},
        {"answer_other_mode", 2, 7, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callerStart();
        Cls_UserDataFilter& u = controller->UserData();
        u.setModLpaLwa(c.mode);
        QVariant lwa = 70, lpa = 45.5;
        u.LetGeraeteDaten(3, lwa);
        u.LetGeraeteDaten(5, lpa);
        u.setSchallentf(10);
        RecordSetModel* model = gridModel();
        if (c.connection > 0)
            model->recordSet().setRowValue(model->rowIndex(window->DataGrid1()->currentIndex().row()),
                                           model->recordSet().fieldIndex("Ans"), c.connection);
        openDialog();
        if (c.options) {
            choose("check_AnFlansch", "Combo_Einzelflansch", 1);
            choose("check_Regelung", "Combo_Regler", 1);
            choose("check_RegDreh", "Combo_zubdrehzahl", 1);
            other(QStringLiteral("Sonderlackierung"), QStringLiteral("120,00"));
        }
        FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        const QString text = answer();
        docdump::expectGolden(QLatin1String(c.name), text);
        // The keys the callers read as they stand; the total line is no accessory.
        EXPECT_TRUE(text.contains("\nmodLpaLwa=" + QString::number(c.mode) + "\n")) << text.toStdString();
        EXPECT_EQ(text.contains("A_connecton="), c.connectionText);
        EXPECT_FALSE(text.contains("A_connection_on"));
        EXPECT_FALSE(text.contains("Gesamtpreis"));
        form->close();
        dialog()->unloadDialog();
    }
}

// A sound value the unit has none of stands empty in the answer, as it does in the document.
TEST_F(SrkAnswer, ASoundValueWithoutANumberStandsEmpty) {
    callerStart();
    Cls_UserDataFilter& u = controller->UserData();
    const struct {
        int16_t mode;
        int16_t index;
        const char* line;
    } cases[] = {{0, 3, "P_lwa="}, {1, 5, "P_lpa="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        u.setModLpaLwa(c.mode);
        QVariant none(QMetaType::fromType<double>());
        u.LetGeraeteDaten(c.index, none);
        EXPECT_TRUE(answer().split(QLatin1Char('\n')).contains(QLatin1String(c.line)))
            << answer().toStdString();
    }
}

// The answer names the tube distribution of each operating point the document shows, each its own.
TEST_F(SrkAnswer, EachOperatingPointsDistributionIsItsOwn) {
    callerStart();
    const struct {
        const char *first, *second;
        QStringList lines, absent;
    } cases[] = {
        {"6", "8", {"A_distribution=6", "A_distribution2=8"}, {}},
        {"6", " ", {"A_distribution=6"}, {"A_distribution2="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        auto record = std::make_shared<Cls_SrkReportdata>();
        record->s_GeraeteArtNr = QStringLiteral("5110210");
        record->s_Straenge = QLatin1String(c.first);
        record->s_Straenge2 = QLatin1String(c.second);
        controller->setReportData(D::I_RKL, record);
        const QStringList lines = answer().split(QLatin1Char('\n'));
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
        for (const QString& key : c.absent)
            EXPECT_FALSE(answer().contains(key)) << key.toStdString();
    }
}

TEST_F(SrkAnswer, TheAccessoryKeysAreTheGermanOnesInEveryLanguage) {
    // The keys used to be the dialog's captions in the user's language ("A_Bride :=" in French):
    // an ordering system reads the keys the stored answers hold, whatever the language.
    const struct {
        int16_t language;
        const char* code;
    } languages[] = {{D::I_Sp_D, "DE"}, {D::I_Sp_F, "FR"}, {D::I_Sp_E, "EN"}};
    QStringList germanKeys;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        reopen(l.language);
        callerStart();
        controller->Auswahlkriterien.setsprache(QLatin1String(l.code));
        openDialog();
        choose("check_AnFlansch", "Combo_Einzelflansch", 1);
        choose("check_Regelung", "Combo_Regler", 1);
        FrmDatenblatt* form = document(D::I_ANGEBOTSBLATT);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        QStringList keys;
        for (const QString& line : answer().split('\n'))
            if (line.startsWith("A_")) keys << line.section('=', 0, 0);
        if (l.language == D::I_Sp_D) {
            germanKeys = keys;
            EXPECT_TRUE(keys.contains("A_Flansch-Anschluß:")) << keys.join(" ").toStdString();
            EXPECT_TRUE(keys.contains("A_Regelung:")) << keys.join(" ").toStdString();
        }
        EXPECT_EQ(keys.join(" ").toStdString(), germanKeys.join(" ").toStdString());
        // The flange is named with its text beside the article in every language (French once
        // lost it: its headings end in " :").
        const QStringList flange = answer().split('\n').filter("A_Flansch-Anschluß:=");
        ASSERT_EQ(flange.size(), 1) << answer().toStdString();
        EXPECT_TRUE(flange[0].section('=', 1).contains('/')) << flange[0].toStdString();
        form->close();
        dialog()->unloadDialog();
    }
}

TEST_F(SrkAnswer, AnExceptionThemeOfTwoLinesNamesTheDesignationOnlyOnItsFirst) {
    callerStart();
    using M = Cls_VarZubSetLv;
    UnitChoice choice;
    choice.line = D::I_RKL;
    choice.lines << designatedLine(M::i_AnFlansch, "DN 80", "T0380080")
                 << designatedLine(M::i_AnFlansch, "DN 65", "T0380065");
    QString parameters, results;
    frimo::answer::buildAnswer(*controller, choice, QString(), &parameters, &results);
    EXPECT_TRUE(results.endsWith("A_Flansch-Anschluß:#1=T0380080/DN 80\r\nA_Flansch-Anschluß:#2=T0380065"))
        << results.toStdString();
    // Before any dry-cooler document: the parameter lines, no result lines of the unit.
    controller->setReportData(D::I_RKL, nullptr);
    frimo::answer::buildAnswer(*controller, UnitChoice{}, QString(), &parameters, &results);
    EXPECT_TRUE(parameters.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=3\r\n"
                                      "P_combo_brine=Ethylenglykol/Wasser\r\nP_conc=34\r\nP_airinlet=30\r\n"))
        << parameters.toStdString();
    EXPECT_EQ(results, "");
}

// The text that goes beside a designated row's article is refused like every part of the answer
// that would not read back as one line.
TEST_F(SrkAnswer, ADesignatedRowsTextThatWouldBreakItsLineRefusesTheAnswer) {
    callerStart();
    using M = Cls_VarZubSetLv;
    const struct {
        const char* what;
        QString flange, protection;
        std::optional<QString> refused;
    } cases[] = {
        {"the flange's text with CR LF", "X\r\nA_article=EVIL", "Epoxy", "X\r\nA_article=EVIL"},
        {"the corrosion protection's text with CR LF", "DN 80", "X\r\nA_article=EVIL", "X\r\nA_article=EVIL"},
        {"both texts sound", "DN 80", "Epoxy", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitChoice choice;
        choice.line = D::I_RKL;
        choice.lines << designatedLine(M::i_AnFlansch, c.flange, "T0380080")
                     << designatedLine(M::i_KorrSchu, c.protection, "K-1");
        const frimo::answer::Answer answer = frimo::answer::composeAnswer(*controller, choice, QString());
        EXPECT_EQ(answer.refusedLine, c.refused);
        if (!c.refused) {
            EXPECT_TRUE(
                answer.text.endsWith("A_Flansch-Anschluß:=T0380080/DN 80\r\nA_Korrosionsschutz:=K-1/Epoxy"))
                << answer.text.toStdString();
        }
    }
}

} // namespace
