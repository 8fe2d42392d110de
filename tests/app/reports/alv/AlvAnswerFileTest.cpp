// The condenser block of the answer file to the ordering system: one circuit (inlet and outlet
// without numbers) and three circuits (strands, inlet and outlet per circuit, the circuit count
// last), the corrosion protection named with its text (one circuit; the offer of several
// circuits names none), and the answer before any condenser document.

#include "AlvReportFixture.h"

#include "AnswerFile.h"
#include "ChoiceOfRow.h"
#include "DocumentDump.h"

#include "reports/alv/AlvReports.h"
#include "reports/alv/Cls_AlvReport.h"
#include "reports/alv/Cls_AlvReportdata.h"
#include "selection/variants/Cls_VarZubSetLv.h"

namespace {

using D = Cls_Definitions;

class AlvAnswer : public AlvReportBase {
protected:
    static void SetUpTestSuite() {
        AlvReportBase::SetUpTestSuite();
        frimo::registerAlvReports();
    }

    /// A caller start on the condenser: language and cooler type of the parameter file, the
    /// duty of `circuits` circuits, the sound settings and the series of the search.
    void callerStart(int16_t circuits) {
        Cls_Controler& c = *controller;
        c.Auswahlkriterien.setsprache(QStringLiteral("DE"));
        c.Auswahlkriterien.setKuehlerTyp(QStringLiteral("liquefier"));
        Cls_UserDataFilter& u = c.UserData();
        u.setTypauswahl(D::I_VFL);
        u.KreislaufAnz = circuits;
        QStringList refrigerants, airs;
        QVector<double> tcs, hots, qcs;
        for (int k = 0; k < circuits; ++k) {
            refrigerants << QStringLiteral("R404A");
            airs << QStringLiteral("25");
            tcs << 40.5;
            hots << 70;
            qcs << 20;
        }
        u.setsKaeltemittelAlv(refrigerants);
        u.setLufteintrittAlv(airs);
        u.setVerfluessigerTemp(tcs);
        u.setHeissgasTemp(hots);
        u.setKaelteleistungAlv(qcs);
        u.sKaeltemittel = QStringLiteral("R404A");
        u.Lufteintritt = QStringLiteral("25");
        u.VerdampfTemp = 40.5;
        u.Kaelteleistung = 20.0 * circuits;
        u.setModLpaLwa(D::i_Lpa);
        QVariant lwa = 80, lpa = 45.5;
        u.LetGeraeteDaten(3, lwa);
        u.LetGeraeteDaten(5, lpa);
        u.setSchallentf(10);
        u.setActiveBtns({"CQV", "CQH", "", "YQV"});
    }

    /// The record of a document of unit 6110210 on row 1 of a set whose circuits have the
    /// strands 4, 3, 2, inlets 22, 18, 16 and outlets 18, 16, 12.
    void documentMade() {
        addRow({"CQV 2-02D", "Dreieck"});
        set->setStraenge({4, 3, 2, 0, 0, 0, 0, 0}, 1);
        set->setEing({22, 18, 16, 0, 0, 0, 0, 0}, 1);
        set->setAusg({18, 16, 12, 0, 0, 0, 0, 0}, 1);
        auto record = newRecord();
        record->s_GeraeteArtNr = QStringLiteral("6110210");
        record->i_VerDampfID = 1;
        // The catalogue gives no connection of the unit: the document prints the circuit's.
        record->d_AnschlussEin = -1;
        record->d_AnschlussAUS = -1;
        controller->setReportData(D::I_VFL, record);
        // Feet and the corrosion protection, which the one circuit's answer names with its text.
        using M = Cls_VarZubSetLv;
        chosen = UnitChoice{};
        chosen.line = D::I_VFL;
        chosen.lines << testchoice::chosenLine(M::i_Fuss, 1642, ":", "Füße 400 mm", "T1214", "Füße")
                     << testchoice::chosenLine(M::i_KorrSchu, 1332, ":", "Lamellen epoxidbeschichtet",
                                               "2 x 6110210-K61", "Korrosionsschutz");
    }

    QString answer() {
        QString text = frimo::answer::buildAnswer(
            *controller, chosen, QStringLiteral("A_dateiname=angebot.rtf\r\nA_dateipfad=/tmp/angebot.rtf"));
        return text.replace("\r\n", "\n") + QLatin1Char('\n');
    }

    /// The unit the document was made of.
    UnitChoice chosen;
};

TEST_F(AlvAnswer, OneAndThreeCircuitsMatchTheirGoldenFiles) {
    const struct {
        const char* name;
        int16_t circuits;
    } cases[] = {{"answer_one_circuit", 1}, {"answer_three_circuits", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(D::I_Sp_D);
        callerStart(c.circuits);
        documentMade();
        docdump::expectGolden(QLatin1String(c.name), answer());
    }
}

TEST_F(AlvAnswer, TheConnectionsAreTheOnesTheDocumentPrints) {
    // A condenser whose catalogue row names its connections (inlet 35 mm) was answered with
    // its circuit's (42 mm) while the offer printed 35.
    const struct {
        const char* name;
        double catalogueIn, catalogueOut;
        int16_t inlets;
        const char* inlet;
        const char* outlet;
    } cases[] = {{"the catalogue's connections", 35, 28, 1, "35", "28"},
                 {"no catalogue connection: circuit 1's", -1, -1, 1, "22", "18"},
                 {"two inlets of circuit 1", -1, -1, 2, "2x22", "18"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        open(D::I_Sp_D);
        callerStart(1);
        documentMade();
        set->setEingAnz({k.inlets, 0, 0, 0, 0, 0, 0, 0}, 1);
        auto record = std::dynamic_pointer_cast<Cls_AlvReportdata>(controller->reportData(D::I_VFL));
        ASSERT_TRUE(record);
        record->d_AnschlussEin = k.catalogueIn;
        record->d_AnschlussAUS = k.catalogueOut;
        record->s_AnschlussEin = QString::number(k.catalogueIn);
        record->s_AnschlussAUS = QString::number(k.catalogueOut);
        // What the document prints, its note's star left out.
        Cls_AlvReport::Connections printed = Cls_AlvReport::connectionTexts(controller->GetEnvt(), *record);
        EXPECT_EQ(printed.inlet.remove('*').trimmed().toStdString(), k.inlet);
        const QString text = answer();
        EXPECT_TRUE(text.contains(QStringLiteral("\nA_inlet=%1\nA_outlet=%2\n").arg(k.inlet, k.outlet)))
            << text.toStdString();
    }
}

TEST_F(AlvAnswer, BeforeAnyCondenserDocument) {
    callerStart(1);
    QString parameters, results;
    frimo::answer::buildAnswer(*controller, UnitChoice{}, QString(), &parameters, &results);
    EXPECT_TRUE(parameters.contains("\r\nP_devicetype=4\r\nP_refrigerant=R404A\r\n"))
        << parameters.toStdString();
    EXPECT_EQ(results, "A_article=\r\nA_circuits=1");
}

} // namespace
