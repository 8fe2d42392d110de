// The brine block of the answer to the ordering system: the text against golden files (a full
// caller state; an empty brine name and texts with a one-speed unit), the two-circuit connection
// on one line, and the whole caller run (parameter file in, search, offer saved, answer written
// over the parameter file, program ended).

#include "BrineWindowFixture.h"
#include "CallerRunFixture.h"
#include "ChoiceOfRow.h"
#include "ReportWindowFixtures.h"

#include "AnswerFile.h"
#include "FrmDatenblatt.h"

#include "core/Cls_AppObject.h"
#include "core/WindowSizeMemory.h"
#include "reports/lks/Cls_LKSReport.h"
#include "reports/lks/Cls_LKSReportdata.h"
#include "reports/lks/LksReports.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using D = Cls_Definitions;

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

/// A controller after a brine document in a caller start, as the answer reads it.
void brineCallerState(Cls_Controler& c, bool full) {
    frimo::registerLksReports();
    c.i_spracheflag = D::I_Sp_D;
    c.s_SepDec = QStringLiteral(",");
    c.s_SepThou = QStringLiteral(".");
    c.Auswahlkriterien.setsprache(QStringLiteral("DE"));
    Cls_UserDataFilter& u = c.UserData();
    u.setTypauswahl(D::I_LKS);
    u.Lufteintritt = QStringLiteral("2");
    u.Konz = full ? 34 : 0;
    u.Feuchte = 85;
    u.TSoleEintritt = -8;
    u.TSoleAustritt = -4.5;
    u.Kaelteleistung = 12.5;
    u.s_Sole = full ? QStringLiteral("Ethylenglykol/Wasser") : QString();
    u.sAbtauung = full ? QStringLiteral("el. Abtauung") : QString();
    u.sVentilator = full ? QStringLiteral("EC-Ventilator") : QString();
    u.sKorrosion = full ? QStringLiteral("Epoxy") : QString();
    u.setActiveBtns({"QX", "QZ", ""});
    u.Lamellenart = QStringList{"A", "", "K"};
    auto record = std::make_shared<Cls_LKSReportdata>();
    record->s_SLK_Var = QStringLiteral("3120204 V2.06");
    record->si_Straenge = 6;
    // A one-speed unit has no circuit text.
    record->s_Straenge = full ? QStringLiteral("6") : QString();
    record->s_AnschlussEin = full ? QStringLiteral("35") : QStringLiteral("2x28\r\n(2 Kreise)");
    record->s_AnschlussAUS = full ? QStringLiteral("35*") : QStringLiteral("2x28\r\n(2 Kreise)");
    record->s_Anschl_Mass_Einh = QStringLiteral("mm");
    c.setReportData(D::I_LKS, record);
}

/// The brine unit the document was made of: a fan and a housing row, or nothing chosen.
UnitChoice brineChoice(bool full) {
    UnitChoice choice;
    choice.line = D::I_LKS;
    if (full)
        choice.lines << testchoice::chosenLine(0, 3060, ":", "EC-Ventilator", "V5.90")
                     << testchoice::chosenLine(1, 1346, "#1:", "isolierte Tropfwanne", "V8.41");
    return choice;
}

TEST(BrineAnswerFile, TheBrineBlockMatchesItsGoldenFiles) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        Cls_Controler c;
        brineCallerState(c, full);
        QString text = frimo::answer::buildAnswer(
            c, brineChoice(full), QStringLiteral("A_dateiname=offer.rtf\r\nA_dateipfad=/home/u/offer.rtf"));
        text.replace("\r\n", "\n");
        const QString path =
            QStringLiteral(FRIMO_TEST_DATA_DIR "/") + (full ? "answer_brine.txt" : "answer_brine_empty.txt");
        if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
            writeFile(path, (text + "\n").toUtf8());
            continue;
        }
        EXPECT_EQ(text + "\n", readAll(path));
        if (!full) {
            // Each connection stays one line of the answer, its second line joined with a blank.
            EXPECT_TRUE(
                text.contains("\nA_connection_on=2x28 (2 Kreise) mm\nA_connection_off=2x28 (2 Kreise) mm"))
                << text.toStdString();
            EXPECT_TRUE(text.contains("\nA_distributioni=6\n"));
            EXPECT_FALSE(text.contains("A_distribution="));
            EXPECT_FALSE(text.contains("P_combo_brine"));
            EXPECT_TRUE(text.contains("P_conc=0\n"));
        }
    }
}

TEST(BrineAnswerFile, BeforeTheFirstBrineDocumentTheRecordIsEmpty) {
    Cls_Controler c;
    const auto record = frimo::lks::DataLKS(c);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->s_SLK_Var.isEmpty());
    EXPECT_EQ(record->si_Straenge, 0);
}

// The answer names the brine as the caller sent it when it is the brine rated; otherwise (none
// sent, or the user chose another) by its catalogue name, never the name of the user's language.
TEST(BrineAnswerFile, TheBrineIsNamedAsSentOrByItsCatalogueName) {
    struct Case {
        const char* sent;
        const char* shown;
        const char* catalogue;
        const char* answered;
    } const cases[] = {
        {"Propylenglykol/Wasser", "Propylene glycol/water", "Propylenglykol/Wasser", "Propylenglykol/Wasser"},
        {"propylene GLYCOL/water", "Propylene glycol/water", "Propylenglykol/Wasser",
         "propylene GLYCOL/water"},
        {"", "Propylene glycol/water", "Propylenglykol/Wasser", "Propylenglykol/Wasser"},
        {"Ethylenglykol/Wasser", "Propylene glycol/water", "Propylenglykol/Wasser", "Propylenglykol/Wasser"},
        {"", "Velgosol -20", "", "Velgosol -20"}, // a list without catalogue names
    };
    for (const Case& c : cases) {
        Cls_Controler controller;
        controller.LineAuswahlkriterien(D::I_LKS).sole = QString::fromUtf8(c.sent);
        controller.UserData().s_Sole = QString::fromUtf8(c.shown);
        controller.UserData().s_SoleDeutsch = QString::fromUtf8(c.catalogue);
        EXPECT_EQ(frimo::answer::brineName(controller, D::I_LKS).toStdString(), c.answered)
            << '"' << c.sent << '"';
    }
}

// The whole caller run -------------------------------------------------------------------------

class BrineCallerRun : public CallerRunFixture<BrineWindow> {
protected:
    static void SetUpTestSuite() {
        CallerRunFixture<BrineWindow>::SetUpTestSuite();
        frimo::registerLksReports();
    }
};

TEST_F(BrineCallerRun, ParameterFileInSearchOfferSavedAnswerWrittenProgramEnded) {
    const QString parameters = dir.filePath("auftrag.txt");
    writeFile(parameters,
              "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=0\r\n"
              "P_combo_brine=Ethylenglykol/Wasser\r\nP_conc=34\r\nP_airinlet=2\r\nP_humidity=85\r\n"
              "P_brineinlet=-8\r\nP_brineoutlet=-4\r\nP_qcapacity=4\r\nP_QX=QX\r\nP_lamA=A\r\nP_lamB=B\r\n"
              "P_lamK=K\r\nP_lamL=L\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << messages().join(" | ").toStdString();
    SelectionWindow* brine = c.getView(D::I_LKS);
    ASSERT_NE(brine, nullptr);
    ASSERT_TRUE(brine->getData()) << messages().join(" | ").toStdString();
    brine->getData()->Items().move(0);
    c.CallDatenblatt(D::I_LKS, D::I_ANGEBOTSBLATT, testchoice::ofWindow(c, D::I_LKS));
    const auto open = FrmDatenblatt::openReportWindows();
    ASSERT_FALSE(open.empty()) << messages().join(" | ").toStdString();
    FrmDatenblatt* form = open.back();
    const QString rtf = handBackOffer(*form);

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = frimo::lks::DataLKS(c);
    ASSERT_FALSE(record->s_SLK_Var.isEmpty());
    EXPECT_TRUE(answer.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=0\r\n"
                                  "P_combo_brine=Ethylenglykol/Wasser\r\nP_conc=34\r\nP_airinlet=2\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf +
                                "\r\nA_article=" + record->s_SLK_Var + "\r\nA_distributioni="))
        << answer.toStdString();
    EXPECT_TRUE(
        answer.contains("\r\nA_connection_on=" + record->s_AnschlussEin + " " + record->s_Anschl_Mass_Einh))
        << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

} // namespace
