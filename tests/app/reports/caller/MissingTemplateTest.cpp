// A template that is not there stops the data sheet and the offer of every line, and of the
// condensers of several circuits, before anything is read, filled or shown: the user is told
// which file, no report window opens and no record is handed on.

#include "ChoiceOfRow.h"
#include "ControllerStart.h"
#include "MessageBoxRecorder.h"

#include "FrmDatenblatt.h"

#include "core/ReportWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "reports/alv/Cls_AlvReport.h"
#include "reports/alv/Cls_Alv_2Report.h"
#include "reports/lkr/Cls_LKDReport.h"
#include "reports/lks/Cls_LKSReport.h"
#include "reports/plk/Cls_PLKReport.h"
#include "reports/srk/Cls_SrkReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using D = Cls_Definitions;

QString missingTemplate() {
    return QDir::temp().filePath(QStringLiteral("frimo-no-such-template.tx"));
}

/// A line's report whose template of one kind (the data sheet's or the offer's) is not there; the
/// other kind's is, so a report that looks for the wrong one goes on.
template <class Report> class WithoutTemplate : public Report {
public:
    explicit WithoutTemplate(bool sheetMissing) : m_sheetMissing(sheetMissing) {}
    QString templatePath(bool sheet) const override {
        return sheet == m_sheetMissing ? missingTemplate() : Report::templatePath(sheet);
    }

private:
    bool m_sheetMissing;
};

template <class Report> std::unique_ptr<LineReport> without(bool sheetMissing) {
    return std::make_unique<WithoutTemplate<Report>>(sheetMissing);
}

class MissingTemplate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
    }
    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(MissingTemplate, EveryLineStopsTheRequestAndNamesTheFile) {
    const struct {
        const char* name;
        int16_t line;
        std::function<std::unique_ptr<LineReport>(bool)> make;
        std::vector<int16_t> types;
    } lines[] = {
        {"DX", D::I_LKR, without<Cls_LKDReport>, {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}},
        {"brine", D::I_LKS, without<Cls_LKSReport>, {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}},
        {"pump circulation", D::I_LKP, without<Cls_PLKReport>, {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}},
        {"dry cooler", D::I_RKL, without<Cls_SrkReport>, {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}},
        {"condenser", D::I_VFL, without<Cls_AlvReport>, {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}},
        {"condenser of several circuits", D::I_VFL, without<Cls_Alv_2Report>, {D::I_ANGEBOTSBLATT}},
    };
    for (const auto& l : lines) {
        std::unique_ptr<Cls_Controler> controller;
        ASSERT_NO_FATAL_FAILURE(startController(controller, D::I_Sp_D));
        for (const int16_t type : l.types) {
            SCOPED_TRACE(::testing::Message() << l.name << ", type " << type);
            MessageBoxRecorder boxes;
            const auto before = FrmDatenblatt::openReportWindows().size();
            ReportWindow::defaultInstance().SetViewActiveId(l.line);
            ReportWindow::defaultInstance().SetReportTypId(type);
            {
                const std::unique_ptr<LineReport> report = l.make(type == D::I_GERAETEBLATT);
                report->SetControler(controller.get());
                report->SetAppcontrolerToHelper();
                EXPECT_FALSE(report->DatenBlattAusfuellen(
                    testchoice::designationOnly(l.line, QStringLiteral("QX 2-04A")), type));
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_TRUE(boxes.boxes[0].text.contains(missingTemplate())) << boxes.boxes[0].text.toStdString();
            EXPECT_EQ(FrmDatenblatt::openReportWindows().size(), before);
            EXPECT_EQ(controller->reportData(l.line), nullptr);
        }
    }
}

} // namespace
