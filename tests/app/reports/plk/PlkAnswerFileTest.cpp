// The pump-circulation block of the answer file to the ordering system: a caller start after a
// pump-circulation offer against its golden file, a record of a unit built as two circuits, and
// the answer before any pump-circulation document.

#include "PlkReportFixture.h"

#include "AnswerFile.h"

#include <QFile>

namespace {

using D = Cls_Definitions;

class PlkAnswer : public PlkReport {
protected:
    /// The state of a caller start: language and cooler type of the parameter file, the filter
    /// of the search with its series and fin buttons.
    void callerStart() {
        Cls_Controler& c = *controller;
        c.Auswahlkriterien.setsprache(QStringLiteral("DE"));
        c.Auswahlkriterien.setKuehlerTyp(QStringLiteral("aircooler"));
        search();
        Cls_UserDataFilter& u = c.UserData();
        u.sVentilator = QStringLiteral("AC-Ventilator");
        u.setActiveBtns({"QXI", "WJ", "JX", ""});
        u.Lamellenart = QStringList{"B", "", "K", "L"};
    }
};

TEST_F(PlkAnswer, TheAnswerAfterAPumpCirculationOfferMatchesItsGoldenFile) {
    callerStart();
    StandInVariants dialog;
    dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
    dialog.edit("tf_vent", "V5.90");
    dialog.edit("tf_VentPreis", "125,50");
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", "1.125,50");
    ASSERT_NE(report(rowWithSpeeds(2), D::I_ANGEBOTSBLATT, &dialog), nullptr);
    QString answer = frimo::answer::buildAnswer(
        *controller, choice, QStringLiteral("A_dateiname=angebot.rtf\r\nA_dateipfad=/home/u/angebot.rtf"));
    answer.replace("\r\n", "\n");
    docdump::expectGolden(QStringLiteral("answer_plk"), answer + QLatin1Char('\n'));
}

TEST_F(PlkAnswer, ATwoCircuitConnectionIsOneLineAndNoRecordGivesTheBareLines) {
    callerStart();
    QString parameters, results;
    // Before any pump-circulation document: the circuit count is always written, the rest not.
    frimo::answer::buildAnswer(*controller, UnitChoice{}, QString(), &parameters, &results);
    EXPECT_TRUE(parameters.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=1\r\n"
                                      "P_combo_refrigerant=R404A\r\nP_airinlet=-25\r\nP_humidity=85,4\r\n"))
        << parameters.toStdString();
    EXPECT_EQ(results, "A_distributioni=0");

    auto record = std::make_shared<Cls_PLKReportdata>();
    record->s_PLK_Var = QStringLiteral("3130242-P16");
    record->si_Straenge = 16;
    record->s_Straenge = QStringLiteral("  ");
    record->s_AnschlussEin = QStringLiteral("2x28\r\n(2 Kreise)");
    record->s_AnschlussAUS = QStringLiteral("2x35\r\n(2 Kreise)");
    record->s_Anschl_Mass_Einh = QStringLiteral("mm");
    controller->setReportData(D::I_LKP, record);
    frimo::answer::buildAnswer(*controller, UnitChoice{}, QString(), &parameters, &results);
    EXPECT_EQ(results, "A_article=3130242-P16\r\nA_distributioni=16\r\n"
                       "A_connection_on=2x28 (2 Kreise) mm\r\nA_connection_off=2x35 (2 Kreise) mm");
}

} // namespace
