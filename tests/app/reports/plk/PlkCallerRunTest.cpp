// A caller start of the pump-circulation line from its parameter file to the answer: the window
// searches at once, the offer is made and saved, the answer names it and the program ends.
#include "CallerRunFixture.h"
#include "ChoiceOfRow.h"
#include "PumpWindowFixture.h"
#include "ReportWindowFixtures.h"

#include "FrmDatenblatt.h"
#include "core/Cls_AppObject.h"
#include "reports/plk/Cls_PLKReportdata.h"
#include "reports/plk/PlkReports.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

namespace {

class PumpCallerRun : public CallerRunFixture<PumpWindow> {
protected:
    static void SetUpTestSuite() {
        CallerRunFixture<PumpWindow>::SetUpTestSuite();
        frimo::registerPlkReports();
    }
};

TEST_F(PumpCallerRun, ParameterFileInSearchOfferSavedAnswerWrittenProgramEnded) {
    const QString parameters = writeParameters(
        "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=1\r\nP_combo_refrigerant=R717\r\n"
        "P_airinlet=-25\r\nP_humidity=85\r\nP_evapor=-32\r\nP_pumprate=4\r\nP_qcapacity=20\r\n"
        "P_QXI=QXI\r\nP_WJ=WJ\r\nP_lamB=B\r\nP_lamK=K\r\nP_lamL=L\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << messages().toStdString();
    SelectionWindow* pump = c.getView(D::I_LKP);
    ASSERT_NE(pump, nullptr);
    ASSERT_TRUE(pump->getData()) << messages().toStdString();
    pump->getData()->Items().move(0);
    c.CallDatenblatt(D::I_LKP, D::I_ANGEBOTSBLATT, testchoice::ofWindow(c, D::I_LKP));
    const auto open = FrmDatenblatt::openReportWindows();
    ASSERT_FALSE(open.empty()) << messages().toStdString();
    FrmDatenblatt* form = open.back();
    const QString rtf = handBackOffer(*form);

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = std::dynamic_pointer_cast<Cls_PLKReportdata>(c.reportData(D::I_LKP));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->s_GeraeteBez.isEmpty());
    EXPECT_TRUE(answer.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=1\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf + "\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_connection_on=" + record->s_AnschlussEin.simplified()))
        << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    // Only the defrost hint of a cold air inlet without a defrost; no error on the way.
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().toStdString();
    EXPECT_TRUE(boxes.boxes.front().text.contains(QStringLiteral("Abtauung"))) << messages().toStdString();
}

} // namespace
