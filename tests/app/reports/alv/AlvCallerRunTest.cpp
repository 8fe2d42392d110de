// A caller start of the condenser line from its parameter file to the answer: the window
// searches at once, the offer is made and saved, the answer names it with the unit's circuit
// and the program ends.

#include "AlvWindowFixture.h"
#include "CallerRunFixture.h"
#include "ChoiceOfRow.h"
#include "ReportWindowFixtures.h"

#include "core/Cls_AppObject.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Runs the program from a written parameter file to the answer read back from that same file. Each
// test starts a Cls_AppObject, lets it read the file, makes offers from rows of the condenser
// window and hands one of them back. The expected article and connections are taken from the
// report record and the offer's own fields, so the tests compare answer and document instead of
// fixed sizes. The first test follows a single offer, the second hands back the older of two open
// ones.
class CondenserCallerRun : public CallerRunFixture<AlvDocuments> {
protected:
    // Added to the failure messages, so that a failed step shows what the collected boxes said.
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
    // Set before the parameter file is read, so the flag is already on during the start.
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters)) << boxTexts().toStdString();
    SelectionWindow* condenser = c.getView(D::I_VFL);
    ASSERT_NE(condenser, nullptr);
    ASSERT_TRUE(condenser->getData()) << boxTexts().toStdString();
    // The test starts no search itself: the rows must already be there once the parameter file has
    // been read.
    ASSERT_GT(condenser->getData()->Items().recordCount(), 0) << boxTexts().toStdString();
    c.CallDatenblatt(D::I_VFL, D::I_ANGEBOTSBLATT, testchoice::ofWindow(c, D::I_VFL));
    const auto open = FrmDatenblatt::openReportWindows();
    // Guards the back() below, which needs at least one open window.
    ASSERT_FALSE(open.empty()) << boxTexts().toStdString();
    FrmDatenblatt* form = open.back();
    // The connections as the offer prints them (a star marks its note, not the size).
    const auto printed = [&](const char* name) {
        // Field ids are walked from nextField(0) until 0 comes back. A field has to be made
        // current before fieldText can read it.
        ReportDocument& doc = form->document();
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == QLatin1String(name)) {
                doc.setCurrentField(id);
                return doc.fieldText().remove(QLatin1Char('*')).trimmed();
            }
        // A marker instead of an empty text: a missing field then fails the comparison with the
        // answer and shows up in its message.
        return QStringLiteral("<missing>");
    };
    // Read before the hand-back, since that ends the program.
    const QString inlet = printed("WAnschE"), outlet = printed("WAnschA");
    const QString rtf = handBackOffer(*form);

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = std::dynamic_pointer_cast<Cls_AlvReportdata>(c.reportData(D::I_VFL));
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->AlvSet);
    // The caller's own lines must still stand at the head of the file, with the answer after them.
    EXPECT_TRUE(answer.startsWith(
        "P_language=DE\r\nP_coolertype=liquefier\r\nP_devicetype=4\r\nP_refrigerant=R404A\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf + "\r\n"))
        << answer.toStdString();
    // The answer names the connections the offer printed, not the circuit's raw sizes.
    EXPECT_FALSE(inlet.isEmpty());
    // The line breaks at both ends and between the entries pin whole, consecutive lines: an inlet
    // of 35 matches neither 135 nor 350.
    const QString circuit = QStringLiteral("\r\nA_article=%1\r\nA_inlet=%2\r\nA_outlet=%3\r\n")
                                .arg(record->s_GeraeteArtNr, inlet, outlet);
    EXPECT_TRUE(answer.contains(circuit)) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("A_circuits=1\r\n")) << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().toStdString();
}

TEST_F(CondenserCallerRun, AnOlderWindowsHandBackAnswersItsOwnDocument) {
    // Two offers open, of two units: the first one's hand-back saved the first document but
    // answered the article and connections of the second, the latest the controller had.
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
    QAbstractItemModel* rows = condenser->DataGrid1()->model();
    // Two rows are needed, or the first and the last row would be the same.
    ASSERT_GT(rows->rowCount(), 1) << boxTexts().toStdString();

    struct Made {
        FrmDatenblatt* form = nullptr;
        QString article, inlet, outlet;
    };
    // Makes the offer of one row and keeps its window, article and printed connections. The
    // article is taken at once, because the controller's record for this line is the latest
    // document's and the next offer changes it.
    const auto offerOfRow = [&](int row) {
        // The row is made current before the choice is taken from the window, so that the offer is
        // for this row.
        condenser->DataGrid1()->setCurrentIndex(rows->index(row, 0));
        c.CallDatenblatt(D::I_VFL, D::I_ANGEBOTSBLATT, testchoice::ofWindow(c, D::I_VFL));
        Made made;
        made.form = FrmDatenblatt::openReportWindows().back();
        const auto record = std::dynamic_pointer_cast<Cls_AlvReportdata>(c.reportData(D::I_VFL));
        if (record) made.article = record->s_GeraeteArtNr;
        ReportDocument& doc = made.form->document();
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id)) {
            doc.setCurrentField(id);
            if (doc.fieldName(id) == QLatin1String("WAnschE"))
                made.inlet = doc.fieldText().remove('*').trimmed();
            if (doc.fieldName(id) == QLatin1String("WAnschA"))
                made.outlet = doc.fieldText().remove('*').trimmed();
        }
        return made;
    };
    const Made first = offerOfRow(0);
    // The last row: another unit of the list.
    const Made second = offerOfRow(rows->rowCount() - 1);
    ASSERT_NE(first.form, second.form);
    // With equal articles the checks below could not tell whose document was answered.
    ASSERT_NE(first.article, second.article);
    ASSERT_EQ(FrmDatenblatt::openReportWindows().size(), 2u);

    // The older window is handed back while the second offer is the controller's latest.
    handBackOffer(*first.form);
    const QString answer = readAll(parameters);
    EXPECT_TRUE(answer.contains(QStringLiteral("\r\nA_article=%1\r\nA_inlet=%2\r\nA_outlet=%3\r\n")
                                    .arg(first.article, first.inlet, first.outlet)))
        << first.article.toStdString() << " / " << second.article.toStdString() << "\n"
        << answer.toStdString();
    // The second unit's article must be absent altogether, not merely follow the right one.
    EXPECT_FALSE(answer.contains("A_article=" + second.article)) << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
}

} // namespace
