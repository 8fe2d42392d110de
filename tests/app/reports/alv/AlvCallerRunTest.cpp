// A caller start of the condenser line from its parameter file to the answer: the window
// searches at once, the offer is made and saved, the answer names it with the unit's circuit
// and the program ends.

#include "CallerRunFixture.h"
#include "AlvWindowFixture.h"
#include "ReportWindowFixtures.h"

#include "core/Cls_AppObject.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QFile>
#include <QFileInfo>

namespace {

class CondenserCallerRun : public CallerRunFixture<AlvDocuments> {
protected:
    QString boxTexts() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts.join(" | ");
    }
};

TEST_F(CondenserCallerRun, ParameterFileInSearchOfferSavedAnswerWrittenProgramEnded) {
    const QString parameters = writeParameters(
        "P_language=DE\r\nP_coolertype=liquefier\r\nP_devicetype=4\r\nP_refrigerant=R404A\r\n"
        "P_anzKreislauf=1\r\nP_airinlet=25\r\nP_condtemp=40\r\nP_hotgas=70\r\nP_condcapacity=60\r\n"
        "P_sounddist=10\r\nP_CQV=CQV\r\nP_CQH=CQH\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << boxTexts().toStdString();
    SelectionWindow* condenser = c.getView(D::I_VFL);
    ASSERT_NE(condenser, nullptr);
    ASSERT_TRUE(condenser->getData()) << boxTexts().toStdString();
    ASSERT_GT(condenser->getData()->Items().recordCount(), 0) << boxTexts().toStdString();
    c.CallDatenblatt(D::I_VFL, D::I_ANGEBOTSBLATT);
    const auto open = FrmDatenblatt::openReportWindows();
    ASSERT_FALSE(open.empty()) << boxTexts().toStdString();
    FrmDatenblatt* form = open.back();
    const QString rtf = handBackOffer(*form);

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = std::dynamic_pointer_cast<Cls_AlvReportdata>(c.reportData(D::I_VFL));
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->AlvSet);
    EXPECT_TRUE(answer.startsWith("P_language=DE\r\nP_coolertype=liquefier\r\nP_devicetype=4\r\nP_refrigerant=R404A\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf + "\r\n")) << answer.toStdString();
    const QString circuit = QStringLiteral("\r\nA_article=%1\r\nA_inlet=%2\r\nA_outlet=%3\r\n")
                                .arg(record->s_GeraeteArtNr)
                                .arg(record->AlvSet->getEingKreis(record->i_VerDampfID, 1))
                                .arg(record->AlvSet->getAusgKreis(record->i_VerDampfID, 1));
    EXPECT_TRUE(answer.contains(circuit)) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("A_circuits=1\r\n")) << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().toStdString();
}

} // namespace
