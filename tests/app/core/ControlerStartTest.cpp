// Start and end of the program on fixture databases: init opens both databases and reads the
// settings and the title; finalize writes back only what changed, in one transaction, and ends
// the program unless the project window refuses.

#include "core/Cls_AppObject.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/Globals.h"

#include "DbFixture.h"
#include "MessageBoxRecorder.h"

#include <QSqlError>

namespace {

class ControlerStart : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        frimo::components() = frimo::Components{};
        g_SystemName.clear();
        g_SystemJahr.clear();
    }
    void TearDown() override {
        app.reset();
        g_SystemName.clear();
        g_SystemJahr.clear();
        DbFixture::TearDown();
    }

    /// The product database with the given change of the version table, then a started program.
    bool start(const QString& versionChange = {}) {
        makeProduct(QString(kProductBase) + kGroups + versionChange);
        app = std::make_unique<Cls_AppObject>();
        return app->initAppControler();
    }
    Cls_Controler& controller() { return app->getCtrlr(); }

    /// A value of the project database read on a connection of its own (after the end).
    QVariant stored(const QString& sql) {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(defaultProjectPath());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) value = q.value(0);
        }
        QSqlDatabase::removeDatabase("check");
        return value;
    }

    static bool moveTo(RecordSet& rst, const QString& dlgId, const QString& control) {
        for (rst.moveFirst(); !rst.eof(); rst.moveNext())
            if (rst.value("dlgID").toString().compare(dlgId, Qt::CaseInsensitive) == 0 &&
                rst.value("nameControl").toString().compare(control, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    /// A changed, marked value; a changed value that is not marked; a changed report head.
    void changeSettings() {
        Cls_Envirement& env = controller().GetEnvt();
        RecordSet& dv = env.rstDialogValues;
        ASSERT_TRUE(moveTo(dv, "DlgZu_LeistungDX", "tf_LeistungOben"));
        dv.setValue("valueSepPrae", "30");
        dv.setValue("state", true);
        ASSERT_TRUE(moveTo(dv, "DlgZu_LeistungDX", "tf_LeistungUnten"));
        dv.setValue("valueSepPrae", "99");
        env.WertAn = "Kälte Nord GmbH";
        env.WertSprachID = 2;
    }

    static constexpr const char* kUpper = "SELECT valueSepPrae FROM VELGO_DialogValues WHERE "
                                          "dlgID='DlgZu_LeistungDX' AND nameControl='tf_LeistungOben'";
    static constexpr const char* kLower = "SELECT valueSepPrae FROM VELGO_DialogValues WHERE "
                                          "dlgID='DlgZu_LeistungDX' AND nameControl='tf_LeistungUnten'";

    std::unique_ptr<Cls_AppObject> app;
};

TEST_F(ControlerStart, InitOpensBothDatabasesAndReadsTheSettings) {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(start("UPDATE Velgo_Versionsverwaltung SET bez='Velgo Select' WHERE id=29999;"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Cls_Controler& c = controller();
    EXPECT_EQ(c.AppObject, app.get());
    EXPECT_EQ(c.i_spracheflag, 1);
    EXPECT_EQ(c.s_SepDec.size(), 1);
    EXPECT_TRUE(frimo::g_ConnProdukt().isOpen());
    EXPECT_TRUE(frimo::g_ConnProjekt().isOpen());
    EXPECT_EQ(g_SystemName, "Velgo Select");
    EXPECT_EQ(g_SystemJahr, "2026");
    EXPECT_EQ(c.GetEnvt().getVersion(), "Katalog 2026.1");
    EXPECT_GT(c.GetEnvt().rstDialogValues.recordCount(), 0);
    ASSERT_NE(c.GetRstGruppe(Cls_Definitions::I_VFL), nullptr);
    EXPECT_EQ(c.GetRstGruppe(Cls_Definitions::I_VFL)->recordCount(), 1);
    EXPECT_NE(c.FormQXI, nullptr);
    EXPECT_EQ(c.AppConfigurator->getDownloadPath(), "velgo_update.zip");
    EXPECT_EQ(app->getConnectionString(), "");
    // Without a start window the first window is the caller's; without either none opens.
    EXPECT_TRUE(c.ViewStartup.isNull());
}

TEST_F(ControlerStart, MissingSystemYearIsReportedOnceAndTheTitleStays) {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(start("DELETE FROM Velgo_Versionsverwaltung WHERE id=39999;"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Name und Jahr des Systems nicht gefunden.");
    EXPECT_EQ(boxes.boxes[0].style, 64);
    EXPECT_EQ(boxes.boxes[0].caption, "Frimo");
    EXPECT_TRUE(g_SystemName.isEmpty());
    EXPECT_TRUE(g_SystemJahr.isEmpty());
}

TEST_F(ControlerStart, MissingProductDatabaseStopsTheStart) {
    MessageBoxRecorder boxes;
    app = std::make_unique<Cls_AppObject>();
    EXPECT_FALSE(app->initAppControler());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].style, 16);
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
}

// A catalogue table the start cannot read ends the start with a message in the user's language,
// the database's own words as its detail; nothing is written.
TEST_F(ControlerStart, AnUnreadableTableStopsTheStartNamedInTheUsersLanguage) {
    MessageBoxRecorder boxes;
    EXPECT_FALSE(start("DROP TABLE VELGO_UNIT;"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].style, 16);
    EXPECT_EQ(boxes.boxes[0].text,
              "Die Daten des Programms konnten beim Start nicht gelesen werden; das Programm "
              "kann nicht starten.\n\nMeldung der Datenbank: no such table: VELGO_UNIT")
        << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
}

TEST_F(ControlerStart, FinalizeWritesOnlyWhatChangedAndEnds) {
    ASSERT_TRUE(start());
    changeSettings();
    MessageBoxRecorder boxes;
    EXPECT_TRUE(controller().finalize());
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(frimo::g_ConnProdukt().isOpen());
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
    EXPECT_EQ(stored("SELECT an FROM velgo_reporthead WHERE ReportHeadId=0").toString(), "Kälte Nord GmbH");
    EXPECT_EQ(stored("SELECT SprachId FROM velgo_reporthead WHERE ReportHeadId=0").toInt(), 2);
    EXPECT_EQ(stored(kUpper).toString(), "30");
    EXPECT_EQ(stored(kLower).toString(), "25"); // changed in memory but not marked
}

TEST_F(ControlerStart, AFailedWriteLeavesTheDatabaseWholeAndStillEnds) {
    ASSERT_TRUE(start());
    changeSettings();
    RecordSet& dv = controller().GetEnvt().rstDialogValues;
    ASSERT_TRUE(moveTo(dv, "DlgZu_LeistungDX", "tf_LeistungUnten"));
    dv.setValue("state", true);
    project(QStringLiteral("CREATE TRIGGER forced_failure BEFORE UPDATE ON VELGO_DialogValues WHEN NEW.ID=%1 "
                           "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                .arg(dv.value("ID").toInt()));
    MessageBoxRecorder boxes;
    EXPECT_TRUE(controller().finalize());
    EXPECT_TRUE(app->isEnded());
    EXPECT_EQ(boxes.boxes.size(), 1); // the failed write is said, never passed over
    EXPECT_NE(stored("SELECT an FROM velgo_reporthead WHERE ReportHeadId=0").toString(), "Kälte Nord GmbH");
    EXPECT_EQ(stored(kUpper).toString(), "25");
}

TEST_F(ControlerStart, AProjectWindowThatStaysOpenRefusesTheEnd) {
    ASSERT_TRUE(start());
    changeSettings();
    QWidget project;
    project.setObjectName("FrmProject");
    project.show();
    EXPECT_FALSE(controller().finalize());
    EXPECT_FALSE(app->isEnded());
    EXPECT_TRUE(frimo::g_ConnProjekt().isOpen());
    EXPECT_EQ(projectValue(kUpper).toString(), "25");
    // Closed afterwards, the next end goes through.
    project.close();
    EXPECT_TRUE(controller().finalize());
    EXPECT_EQ(stored(kUpper).toString(), "30");
}

} // namespace
