#include "core/Cls_Controler.h"
#include "core/db/Cls_DAO_ReportHead.h"
#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include "BetweenStatements.h"
#include "DbFixture.h"
#include "MessageBoxRecorder.h"

namespace {

class ReportHead : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        makeProduct(kProductBase);
        open(&controller);
        controller.AppPersistent = m_persistent.get();
    }
    void TearDown() override {
        controller.AppPersistent = nullptr;
        DbFixture::TearDown();
    }

    /// The row of a dialog value in the set, found by dialog id and control name.
    static bool moveTo(RecordSet& rst, const QString& dlgId, const QString& control) {
        for (rst.moveFirst(); !rst.eof(); rst.moveNext())
            if (rst.value("dlgID").toString().compare(dlgId, Qt::CaseInsensitive) == 0 &&
                rst.value("nameControl").toString().compare(control, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    Cls_Controler controller;
};

TEST_F(ReportHead, StartReadsTheProductTablesAndTheNewDatabase) {
    controller.GetDataReportHead();
    Cls_Envirement& env = controller.Envirement();
    EXPECT_EQ(env.getVersion(), "Katalog 2026.1");
    EXPECT_EQ(env.getDownloadFilename(), "velgo_update.zip");
    EXPECT_EQ(env.WertSprachID, 1);
    EXPECT_EQ(env.WertDestID, 10);
    EXPECT_EQ(env.WertBenutzerArt, Cls_Definitions::I_RollKunde);
    EXPECT_EQ(env.WertAn, "");

    // Units in ascending unit system; a Null unitX arrives as 0.
    RecordSet units = env.getRstUnitData();
    units.moveFirst();
    EXPECT_EQ(units.value(0).toInt(), 1);
    units.moveLast();
    EXPECT_EQ(units.value(0).toInt(), 2);
    units.setFilter("unitID = 8");
    ASSERT_TRUE(units.hasCurrent());
    EXPECT_FALSE(units.isNull("unitX"));
    EXPECT_EQ(units.value("unitX").toDouble(), 0.0);

    // Connections by ANS; a Null ANS_V4A arrives as one blank.
    RecordSet& ans = env.rstAnschlussValues;
    ans.moveFirst();
    EXPECT_EQ(ans.value("ANS").toDouble(), 22.0);
    ans.moveLast();
    EXPECT_EQ(ans.value("ANS_V4A").toString(), " ");
    EXPECT_EQ(env.getAnschlussSrk(28.0f, 1), "28");

    // The stored values: ordered by dialog id, then control name descending; all unmarked.
    RecordSet& dv = env.rstDialogValues;
    EXPECT_EQ(dv.fieldCount(), 12);
    ASSERT_TRUE(moveTo(dv, "DlgZu_FaktorenSRK", "tf_SchallOben"));
    const int first = dv.position();
    ASSERT_TRUE(moveTo(dv, "DlgZu_FaktorenSRK", "tf_Schallentfernung"));
    EXPECT_EQ(dv.position(), first + 1);
    EXPECT_TRUE(dv.isNull("state"));
    EXPECT_TRUE(dv.isNull("themeID"));
    EXPECT_EQ(dv.value("valueSepPrae").toString(), "10");
    EXPECT_EQ(dv.value("valueSepPost").toString(), "0");
}

// The head row and the stored dialog values are read in two statements; another copy's
// end-of-run write, which changes both in one transaction, arriving between them leaves the
// start with both as they were before it or both as after it, never one of each.
TEST_F(ReportHead, TheStartReadsTheHeadAndTheStoredValuesOfOneStateOfTheFile) {
    const QString path = frimo::g_ConnProjekt().databaseName();
    AnotherCopy other(path);
    int during = -1;
    {
        BetweenStatements between(frimo::g_ConnProjekt(), "FROM VELGO_DialogValues", [&] {
            during = other.save("UPDATE velgo_reporthead SET an = 'Anderer Empfänger' WHERE reportheadid = 0;"
                                "UPDATE velgo_dialogvalues SET valueSepPrae = '99' WHERE nameControl = "
                                "'tf_SchallOben'");
        });
        controller.GetDataReportHead();
        ASSERT_TRUE(between.ran());
    }
    Cls_Envirement& env = controller.Envirement();
    RecordSet& dv = env.rstDialogValues;
    ASSERT_TRUE(moveTo(dv, "DlgZu_FaktorenSRK", "tf_SchallOben"));
    const QString head = env.WertAn;
    const QString value = dv.value("valueSepPrae").toString();
    EXPECT_TRUE((head == "" && value == "3") || (head == "Anderer Empfänger" && value == "99"))
        << head.toStdString() << " / " << value.toStdString() << " (the other copy's write: " << during
        << ")";
}

TEST_F(ReportHead, RoleFromDestinationId) {
    const struct {
        int destId;
        int16_t role;
    } cases[] = {{0, Cls_Definitions::I_RollKunde},
                 {19, Cls_Definitions::I_RollKunde},
                 {20, Cls_Definitions::I_RollIntern},
                 {25, Cls_Definitions::I_RollIntern},
                 {30, Cls_Definitions::I_RollIntern}};
    for (const auto& c : cases) {
        project(QStringLiteral("UPDATE velgo_reporthead SET DestID=%1").arg(c.destId));
        controller.GetDataReportHead();
        EXPECT_EQ(controller.Envirement().WertDestID, c.destId);
        EXPECT_EQ(controller.Envirement().WertBenutzerArt, c.role) << c.destId;
    }
}

TEST_F(ReportHead, NullTextsReadAsBlankAndDamagedIdsAsDefaults) {
    project("UPDATE velgo_reporthead SET an=NULL, Passwort=NULL, sprachid=NULL, DestID=' '");
    controller.GetDataReportHead();
    const Cls_Envirement& env = controller.Envirement();
    EXPECT_EQ(env.WertAn, " ");
    EXPECT_EQ(env.WertPasswort, " ");
    EXPECT_EQ(env.WertSprachID, Cls_DAO_ReportHead::I_DefaultSprachID);
    EXPECT_EQ(env.WertDestID, Cls_DAO_ReportHead::I_DefaultDestID);
    EXPECT_EQ(env.WertBenutzerArt, Cls_Definitions::I_RollKunde);

    project("UPDATE velgo_reporthead SET sprachid='abc', DestID='25'");
    controller.GetDataReportHead();
    EXPECT_EQ(env.WertSprachID, 1);
    EXPECT_EQ(env.WertDestID, 25);
}

TEST_F(ReportHead, IdsAreWholeNumbersWithinSixteenBits) {
    // Each stored id on both sides of the 16-bit ends; a fraction is damage, not an id rounded.
    const struct {
        const char* stored;
        int16_t destId;
    } cases[] = {
        {"32767", 32767},
        {"32768", Cls_DAO_ReportHead::I_DefaultDestID},
        {"-32768", -32768},
        {"-32769", Cls_DAO_ReportHead::I_DefaultDestID},
        {"'25.5'", Cls_DAO_ReportHead::I_DefaultDestID},
        {"25.0", 25},
        {"' 30 '", 30},
    };
    const Cls_Envirement& env = controller.Envirement();
    for (const auto& c : cases) {
        project(QStringLiteral("UPDATE velgo_reporthead SET DestID=%1, sprachid=%1")
                    .arg(QLatin1String(c.stored)));
        controller.GetDataReportHead();
        EXPECT_EQ(env.WertDestID, c.destId) << c.stored;
        const int16_t language = c.destId == Cls_DAO_ReportHead::I_DefaultDestID
                                     ? Cls_DAO_ReportHead::I_DefaultSprachID
                                     : c.destId;
        EXPECT_EQ(env.WertSprachID, language) << c.stored;
    }
}

TEST_F(ReportHead, MissingRowKeepsTheSettings) {
    project("DELETE FROM velgo_reporthead");
    controller.GetDataReportHead();
    EXPECT_EQ(controller.Envirement().WertDestID, 0);
    EXPECT_EQ(controller.Envirement().WertBenutzerArt, 0);
    EXPECT_TRUE(controller.SetDataReportHead()); // changes no row, which is no error
}

// The row gone after the start (another program removed it): an edit of the head is not
// reported as saved, and the user learns why.
TEST_F(ReportHead, AHeadEditThatReachesNoRowFailsWithAMessage) {
    controller.GetDataReportHead();
    project("DELETE FROM velgo_reporthead");
    controller.Envirement().WertAn = "Neue Adresse GmbH";
    MessageBoxRecorder boxes;
    EXPECT_FALSE(controller.SetDataReportHead());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].style, 16);
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith(controller.LoadString(Cls_DAO_ReportHead::I_MsgSpeichernFehler)));
    EXPECT_TRUE(boxes.boxes[0].text.contains(
        controller.LoadString(Cls_DAO_ReportHead::I_MsgKopfZeileFehlt)
            .arg(QDir::toNativeSeparators(frimo::g_ConnProjekt().databaseName()))))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(projectValue("SELECT count(*) FROM velgo_reporthead").toInt(), 0);
}

TEST_F(ReportHead, RoundTripOfTheReportHead) {
    project("UPDATE velgo_reporthead SET von='Alt'");
    controller.GetDataReportHead();
    Cls_Envirement& env = controller.Envirement();
    env.WertAn = "Kühlhaus O'Brien, Halle 3";
    env.WertBemerkung = "a', DestID='30"; // crafted text stays text
    env.WertVon = "";
    env.WertSprachID = 0;
    env.WertDestID = 19;
    env.WertCheckLogo = "1";
    env.WertPasswort = "geheim";
    env.WertBenutzer = "anna";
    MessageBoxRecorder boxes;
    ASSERT_TRUE(controller.SetDataReportHead());
    EXPECT_TRUE(boxes.boxes.isEmpty());

    EXPECT_EQ(projectValue("SELECT typeof(sprachid) FROM velgo_reporthead").toString(), "integer");
    EXPECT_EQ(projectValue("SELECT Passwort FROM velgo_reporthead").toString(), "");
    EXPECT_EQ(projectValue("SELECT Benutzer FROM velgo_reporthead").toString(), "");

    Cls_Envirement fresh;
    m_persistent->GetDataReportHead(fresh);
    EXPECT_EQ(fresh.WertAn, "Kühlhaus O'Brien, Halle 3");
    EXPECT_EQ(fresh.WertBemerkung, "a', DestID='30");
    EXPECT_EQ(fresh.WertVon, " "); // an empty value is stored as one blank
    EXPECT_EQ(fresh.WertSprachID, 0);
    EXPECT_EQ(fresh.WertDestID, 19);
    EXPECT_EQ(fresh.WertCheckLogo, "1");

    // Re-reading takes the head but not the role or the login.
    fresh.WertBenutzerArt = 7;
    fresh.WertPasswort = "x";
    project("UPDATE velgo_reporthead SET an='Neu', DestID=25");
    m_persistent->GetDataDlg(fresh);
    EXPECT_EQ(fresh.WertAn, "Neu");
    EXPECT_EQ(fresh.WertDestID, 25);
    EXPECT_EQ(fresh.WertBenutzerArt, 7);
    EXPECT_EQ(fresh.WertPasswort, "x");
}

// Two running copies on one project database: each reads the head at its start and writes it
// at its end. The copy that ends last keeps what the other changed in the columns it left alone.
TEST_F(ReportHead, TheEndOfARunWritesOnlyTheColumnsThisCopyChanged) {
    controller.GetDataReportHead(); // copy B starts
    Cls_DAO_ReportHead copyA;       // copy A starts, edits and ends first
    copyA.AppPersistent = m_persistent.get();
    Cls_Envirement a;
    copyA.GetDataReportHead(a);
    a.WertAn = "Neue Adresse GmbH";
    a.WertKopfzeileLinksOben = "Kopf A";
    a.WertSprachID = 3;
    ASSERT_TRUE(copyA.SetDataReportHead(a));

    // B changed nothing: its end leaves A's values.
    ASSERT_TRUE(controller.SetDataReportHead());
    EXPECT_EQ(projectValue("SELECT an FROM velgo_reporthead").toString(), "Neue Adresse GmbH");
    EXPECT_EQ(projectValue("SELECT kopfzeile1 FROM velgo_reporthead").toString(), "Kopf A");
    EXPECT_EQ(projectValue("SELECT sprachid FROM velgo_reporthead").toInt(), 3);

    // B changes the telephone and the addressee: those two are its own, the rest stays A's.
    Cls_Envirement& b = controller.Envirement();
    b.WertTel = "0711 123";
    b.WertAn = "B GmbH";
    ASSERT_TRUE(controller.SetDataReportHead());
    EXPECT_EQ(
        projectValue("SELECT an || '|' || tel || '|' || kopfzeile1 || '|' || sprachid FROM velgo_reporthead")
            .toString(),
        "B GmbH|0711 123|Kopf A|3");

    // Written once, a value is what B has read: a second end writes nothing again.
    project("UPDATE velgo_reporthead SET tel = 'von A'");
    ASSERT_TRUE(controller.SetDataReportHead());
    EXPECT_EQ(projectValue("SELECT tel FROM velgo_reporthead").toString(), "von A");
}

TEST_F(ReportHead, RoundTripOfMarkedDialogValues) {
    controller.GetDataReportHead();
    RecordSet& dv = controller.Envirement().rstDialogValues;
    ASSERT_TRUE(moveTo(dv, "DlgZu_LeistungDX", "tf_LeistungOben"));
    dv.setValue("valueSepPrae", "12");
    dv.setValue("valueSepPost", "");
    dv.setValue("state", true);
    ASSERT_TRUE(moveTo(dv, "DlgZu_PreisEinst", "tf_Umrechnungsfaktorwaehrung"));
    dv.setValue("valueSepPrae", "");
    dv.setValue("state", true);
    // Changed but not marked: not written.
    ASSERT_TRUE(moveTo(dv, "DlgZu_LeistungDX", "tf_LeistungUnten"));
    dv.setValue("valueSepPrae", "99");
    ASSERT_TRUE(controller.SetDataReportHead());

    Cls_Envirement fresh;
    m_persistent->GetDataReportHead(fresh);
    RecordSet& back = fresh.rstDialogValues;
    ASSERT_TRUE(moveTo(back, "DlgZu_LeistungDX", "tf_LeistungOben"));
    EXPECT_EQ(back.value("valueSepPrae").toString(), "12");
    EXPECT_EQ(back.value("valueSepPost").toString(), "");
    ASSERT_TRUE(moveTo(back, "DlgZu_PreisEinst", "tf_Umrechnungsfaktorwaehrung"));
    EXPECT_EQ(back.value("valueSepPrae").toString(), ""); // a cleared text comes back empty
    ASSERT_TRUE(moveTo(back, "DlgZu_LeistungDX", "tf_LeistungUnten"));
    EXPECT_EQ(back.value("valueSepPrae").toString(), "25");
}

TEST_F(ReportHead, MarkedRowMissingFromTheTableIsNoError) {
    controller.GetDataReportHead();
    RecordSet& dv = controller.Envirement().rstDialogValues;
    dv.moveFirst();
    dv.setValue("state", true);
    dv.setValue("valueSepPrae", "7");
    project(QStringLiteral("DELETE FROM VELGO_DialogValues WHERE ID=%1").arg(dv.value("ID").toInt()));
    EXPECT_TRUE(controller.SetDataReportHead());
}

TEST_F(ReportHead, FailedWriteChangesNothingAndIsReported) {
    controller.GetDataReportHead();
    Cls_Envirement& env = controller.Envirement();
    RecordSet& dv = env.rstDialogValues;
    ASSERT_TRUE(moveTo(dv, "uctr_Units1", "opt_SiUnit"));
    const int failingId = dv.value("ID").toInt();
    dv.setValue("valueSepPrae", "unchecked");
    dv.setValue("state", true);
    ASSERT_TRUE(moveTo(dv, "DlgZu_FaktorenDX", "tf_SchallOben"));
    dv.setValue("valueSepPrae", "5");
    dv.setValue("state", true);
    env.WertAn = "Neuer Empfänger";
    env.WertDestID = 20;
    // The update of the second marked row fails after the head and the first row were written.
    project(QStringLiteral("CREATE TRIGGER forced_failure BEFORE UPDATE ON VELGO_DialogValues WHEN NEW.ID=%1 "
                           "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                .arg(failingId));

    MessageBoxRecorder boxes;
    EXPECT_FALSE(controller.SetDataReportHead());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].style, 16);
    EXPECT_TRUE(boxes.boxes[0].text.contains("forced failure"));

    EXPECT_EQ(projectValue("SELECT an FROM velgo_reporthead").toString(), "");
    EXPECT_EQ(projectValue("SELECT DestID FROM velgo_reporthead").toInt(), 10);
    EXPECT_EQ(projectValue("SELECT valueSepPrae FROM VELGO_DialogValues WHERE dlgID='DlgZu_FaktorenDX' AND "
                           "nameControl='tf_SchallOben'")
                  .toString(),
              "3");
    EXPECT_EQ(
        projectValue(QStringLiteral("SELECT valueSepPrae FROM VELGO_DialogValues WHERE ID=%1").arg(failingId))
            .toString(),
        "checked");
    // The marks stay, so a later write can still store the values.
    EXPECT_TRUE(dv.value("state").toBool());
}

TEST_F(ReportHead, ShippedStoredValuesAreUsable) {
    controller.GetDataReportHead();
    RecordSet rows = controller.Envirement().rstDialogValues.clone();
    // Every number row restores to a number; every group of options has one choice on.
    QMap<QString, int> checkedOptions;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString dlg = rows.value("dlgID").toString();
        const QString kind = rows.value("valueTypID").toString();
        const QString prae = rows.value("valueSepPrae").toString();
        if (kind == "tf_numeric") {
            const QString text =
                prae + (rows.isNull("valueSepPost") ? "" : "." + rows.value("valueSepPost").toString());
            bool ok = false;
            text.toDouble(&ok);
            EXPECT_TRUE(ok) << dlg.toStdString() << " " << rows.value("nameControl").toString().toStdString();
        } else if (kind == "opt") {
            const QString name = rows.value("nameControl").toString();
            // The price page has two groups: currency and tax.
            const bool tax = name.contains("Steuer", Qt::CaseInsensitive) ||
                             name.compare("opt_Mwst", Qt::CaseInsensitive) == 0;
            checkedOptions[dlg + (tax ? "/tax" : "")] += prae == "checked" ? 1 : 0;
        } else {
            EXPECT_TRUE(kind == "combo" || kind == "check" || kind == "tf_text") << kind.toStdString();
        }
    }
    EXPECT_EQ(checkedOptions.size(), 6);
    for (auto it = checkedOptions.cbegin(); it != checkedOptions.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

TEST(ReportHeadBuilders, SelectTextsAndNullReplacement) {
    const QStringList ans{"ANS", "ANS_CU_NIPPEL", "ANS_CU_NIPPEL_EINHEIT", "ANS_V4A", "ANS_V4A_EINHEIT"};
    EXPECT_EQ(Cls_DAO_ReportHead::GetSqlSelectOrderBy(ans, "VELGO_LV_ANS_SOLE"),
              "SELECT ANS,ANS_CU_NIPPEL,ANS_CU_NIPPEL_EINHEIT,ANS_V4A,ANS_V4A_EINHEIT FROM VELGO_LV_ANS_SOLE "
              "ORDER BY ANS");
    EXPECT_EQ(Cls_DAO_ReportHead::GetSqlSelectVersion({"id", "bez"}, "VELGO_VERSIONSVERWALTUNG"),
              "SELECT id,bez FROM VELGO_VERSIONSVERWALTUNG Where id=9999");
    EXPECT_EQ(Cls_DAO_ReportHead::GetSqlSelectDownload({"id", "bez"}, "VELGO_VERSIONSVERWALTUNG"),
              "SELECT id,bez FROM VELGO_VERSIONSVERWALTUNG Where id=19999");

    const QVariant null;
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(null), " ");
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(null, 3), "0");
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(null, 5), "0");
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(null, 8), " ");
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(null, 11), "");
    EXPECT_EQ(Cls_DAO_ReportHead::NullErsetzen(QVariant(12), 8), "12");
}

} // namespace
