// A caller start of the dry-cooler line from its parameter file to the answer: the window
// searches at once, the offer is made and saved, the answer names it and the program ends.

#include "CallerRunFixture.h"
#include "ReportWindowFixtures.h"
#include "SrkReportFixture.h"

#include "AnswerFile.h"

#include "core/Cls_AppObject.h"

#include <QFile>
#include <QFileInfo>

namespace {

class SrkCallerRun : public CallerRunFixture<SrkReport> {};

TEST_F(SrkCallerRun, ParameterFileInSearchOfferSavedAnswerWrittenProgramEnded) {
    const QString parameters = writeParameters(
        "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=3\r\nP_combo_brine=Ethylenglykol/Wasser\r\n"
        "P_conc=34\r\nP_airinlet=30\r\nP_brineinlet=45\r\nP_brineoutlet=40\r\nP_qcapacity=60\r\n"
        "P_modLpaLwa=0\r\nP_lwa=95\r\nP_sounddist=10\r\nP_GQV=GQV\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << messages().join(" | ").toStdString();
    SelectionWindow* dryCooler = c.getView(D::I_RKL);
    ASSERT_NE(dryCooler, nullptr);
    ASSERT_TRUE(dryCooler->getData()) << messages().join(" | ").toStdString();
    ASSERT_GT(dryCooler->DataGrid1()->model()->rowCount(), 0) << messages().join(" | ").toStdString();
    dryCooler->DataGrid1()->setCurrentIndex(dryCooler->DataGrid1()->model()->index(0, 0));
    // The offer through the window's menu, as the user asks for it.
    auto* frame = dynamic_cast<SelectionFrame*>(dryCooler);
    ASSERT_NE(frame, nullptr);
    frame->menuAction("umnuAngbd_bl")->trigger();
    const auto open = FrmDatenblatt::openReportWindows();
    ASSERT_FALSE(open.empty()) << messages().join(" | ").toStdString();
    FrmDatenblatt* form = open.back();
    const QString rtf = handBackOffer(*form);

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = std::dynamic_pointer_cast<Cls_SrkReportdata>(c.reportData(D::I_RKL));
    ASSERT_TRUE(record);
    // The answer echoes the caller's inputs of the search: its concentration (the panel used to
    // put the brine's own minimum in its place), its sound power and distance.
    EXPECT_TRUE(answer.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=3\r\n"
                                  "P_combo_brine=Ethylenglykol/Wasser\r\nP_conc=34\r\nP_airinlet=30\r\n"
                                  "P_brineinlet=45\r\nP_brineoutlet=40\r\nP_qcapacity=60\r\nmodLpaLwa=0\r\n"
                                  "P_lwa=95\r\nP_sounddist=10\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf + "\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_article=" + record->s_GeraeteArtNr +
                                "\r\nA_distribution=" + record->s_Straenge))
        << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

// The ordering system knows brines by their German names: the answer gives back the name the
// caller sent, whatever the language the window shows the list in.
TEST_F(SrkCallerRun, TheAnswerEchoesTheCallersOwnBrineName) {
    const QString parameters = writeParameters(
        "P_language=EN\r\nP_coolertype=aircooler\r\nP_devicetype=3\r\nP_combo_brine=Ethylenglykol/Wasser\r\n"
        "P_conc=34\r\nP_airinlet=30\r\nP_brineinlet=45\r\nP_brineoutlet=40\r\nP_qcapacity=60\r\n"
        "P_modLpaLwa=0\r\nP_lwa=95\r\nP_sounddist=10\r\nP_GQV=GQV\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << messages().join(" | ").toStdString();
    SelectionWindow* dryCooler = c.getView(D::I_RKL);
    ASSERT_NE(dryCooler, nullptr);
    ASSERT_TRUE(dryCooler->getData()) << messages().join(" | ").toStdString();
    ASSERT_GT(dryCooler->DataGrid1()->model()->rowCount(), 0) << messages().join(" | ").toStdString();
    // The list shows the English name.
    EXPECT_NE(c.UserData().s_Sole, "Ethylenglykol/Wasser");
    dryCooler->DataGrid1()->setCurrentIndex(dryCooler->DataGrid1()->model()->index(0, 0));
    auto* frame = dynamic_cast<SelectionFrame*>(dryCooler);
    ASSERT_NE(frame, nullptr);
    frame->menuAction("umnuAngbd_bl")->trigger();
    const auto open = FrmDatenblatt::openReportWindows();
    ASSERT_FALSE(open.empty()) << messages().join(" | ").toStdString();
    handBackOffer(*open.back());
    const QString answer = readAll(parameters);
    EXPECT_TRUE(answer.contains("\r\nP_combo_brine=Ethylenglykol/Wasser\r\n")) << answer.toStdString();
}

} // namespace
