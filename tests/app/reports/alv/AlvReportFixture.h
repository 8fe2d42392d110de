#pragma once
// A controller started on the demo catalogue of the build's program folder with the condenser
// line's column model, a result set made by hand (rows and circuit records as the search leaves
// them) and the record, data access and helper of the condenser documents.

#include "MessageBoxRecorder.h"
#include "ReportController.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/ReportWindow.h"
#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "reports/alv/Cls_AlvReportHelper.h"
#include "reports/alv/Cls_AlvReportdata.h"
#include "reports/alv/Cls_DAO_AlvReport.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/common/GridColumnModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AlvReportBase : public ::testing::Test {
protected:
    using D = Cls_Definitions;

    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerAlvComponents();
    }

    void SetUp() override { open(D::I_Sp_D); }
    void TearDown() override { close(); }

    void open(int16_t language) {
        if (controller) close();
        startReportController(controller, language, D::I_VFL);
        set = std::make_shared<CLS_AlvSet>();
    }

    void close() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
    }

    /// A row as the search leaves it: capacity, strands, mode, sound, air flow, surface and the
    /// effective condensing temperature of circuit 1 in its circuit record.
    struct Row {
        const char* typ;
        const char* mode;
        double capacity = 60;
        double strands = 4;
        double lpa = 50;
        int lwa = 80;
        double air = 30000;
        double tceff = 45.04;
    };
    void addRow(const Row& row) {
        AlvItem item = CLS_AlvSet::placeholder();
        item.typ = QString::fromUtf8(row.typ);
        item.ArtBetrieb = QString::fromUtf8(row.mode);
        item.Leistung = row.capacity;
        item.d_X = row.strands;
        item.LWA = row.lwa;
        item.LuftStrom = row.air;
        item.d_A = 250.0;
        set->addItem(item);
        RecordSet& r = set->Items();
        const int16_t id = int16_t(r.recordCount());
        r.setValue(QStringLiteral("LPA"), row.lpa);
        r.setValue(QStringLiteral("VerfDatenOutId"), id);
        QVector<float> tceff(CLS_AlvSet::kCircuits, 0.0f);
        tceff[0] = float(row.tceff);
        set->setTceff(tceff, id, false);
    }

    /// The record of a new request on the hand-made set.
    std::shared_ptr<Cls_AlvReportdata> newRecord() {
        auto record = std::make_shared<Cls_AlvReportdata>();
        record->AlvSet = set;
        return record;
    }

    QString text(int16_t id) const { return controller->LoadString(id); }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    std::shared_ptr<CLS_AlvSet> set;
};
