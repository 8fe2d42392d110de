#pragma once
// A controller started on the demo catalogue of the build's program folder with the pump line's
// report registered, a pump-circulation search run as the window runs it (the line's product
// query, the real rating library, sorted by price), a stand-in variants dialog and a dump of a
// filled document that tests compare with golden files.

#include "DocumentDump.h"
#include "MessageBoxRecorder.h"
#include "RatingTestSupport.h"
#include "ReportController.h"
#include "StandInVariants.h"
#include "selection/plk/PlkQueryCases.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "Cls_LineReportHelper.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/ReportWindow.h"
#include "core/UnitChoice.h"
#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "rating/Cls_Calculator.h"
#include "rating/velgodx/VelgoDX.h"
#include "reports/plk/Cls_PLKReport.h"
#include "reports/plk/Cls_PLKReportdata.h"
#include "reports/plk/PlkReports.h"
#include "selection/common/GridColumnModel.h"
#include "selection/plk/CLS_PlkSet.h"
#include "selection/plk/Cls_DAO_StandardPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/plk/PlkQuery.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class PlkReport : public ::testing::Test {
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
        frimo::registerPlkComponents();
        frimo::registerPlkReports();
    }

    void SetUp() override { open(D::I_Sp_D); }

    void open(int16_t language) {
        if (controller) close();
        startReportController(controller, language, D::I_LKP);
        if (HasFatalFailure()) return;
        Cls_Envirement& e = controller->Envirement();
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Tiefkühlraum 2");
        e.WertBemerkung = QStringLiteral("Aufstellung im Freien");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
    }

    void TearDown() override { close(); }

    void close() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        set.reset();
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
    }

    /// The search every report test starts from: R404A, air -25 °C, 85 %, evaporating -32 °C,
    /// circulation 4, 20 kW; the QXI and WJ series and the JX units of two fan speeds.
    static Cls_UserDataFilter duty() {
        Cls_UserDataFilter f = plkcases::ammoniaDuty();
        f.VerdamferartPerlane = dxfilters::codes({"QXI", "WJ", "JX"});
        f.Kaeltemittel = 4041;
        f.sKaeltemittel = QStringLiteral("R404A");
        f.Feuchte = 85.4;
        f.Kaelteleistung = 20;
        f.setTypauswahl(D::I_LKP);
        return f;
    }

    /// Runs the query and the rating of the search as the controller does, into `set`.
    void search(const Cls_UserDataFilter& filter = duty()) {
        controller->UserData() = filter;
        LineQueryInput in;
        in.filter = &controller->UserData();
        in.WertDestID = 10;
        in.PreisFaktorAll = 1.0;
        in.i_AuswahlId = D::I_SAuswahl;
        const LineQueryResult r = PlkQuery::GetSelect(in);
        ASSERT_TRUE(r.ok());
        set = Cls_DAO_StandardPlk(frimo::g_ConnProdukt()).getStandadData(r.request);
        ASSERT_TRUE(set);
        auto context = std::make_unique<TestRatingContext>();
        context->filter = controller->UserData();
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&DXQRK));
        engine.GetDataDllplk(*set, D::I_CalcQo);
        // The search hands the window its values in the user's unit system.
        Cls_Units units;
        units.init(controller->GetEnvt());
        if (controller->GetEnvt().getUnitSystemID() == 2) {
            units.setNewUnitValuesPersis(*set);
            set->unitSystemId = units.unitSystemId();
        }
        items().setSort(QStringLiteral("preis asc"));
        ASSERT_GT(items().recordCount(), 2);
    }

    RecordSet& items() { return set->Items(); }

    /// Rows by unit designation and circuit count (positions in the sorted order).
    std::map<QString, std::vector<int>> rowsByUnit() {
        std::map<QString, std::vector<int>> rows;
        RecordSet& s = items();
        for (int i = 0; i < s.recordCount(); ++i) {
            s.move(i);
            if (s.isBlank("Typ")) continue;
            rows[s.value(QStringLiteral("typ")).toString() + QLatin1Char('/') +
                 s.value(QStringLiteral("x")).toString()]
                .push_back(i);
        }
        return rows;
    }
    /// The first row of a unit with one fan speed (one row) or with two (two rows of the same
    /// type and circuits at different speeds).
    int rowWithSpeeds(std::size_t speeds) {
        for (const auto& [unit, rows] : rowsByUnit()) {
            if (rows.size() != speeds) continue;
            if (speeds == 1) return rows.front();
            RecordSet& s = items();
            s.move(rows[0]);
            const double first = s.value(QStringLiteral("drehzahl")).toDouble();
            s.move(rows[1]);
            if (s.value(QStringLiteral("drehzahl")).toDouble() != first) return rows.back();
        }
        return -1;
    }

    /// Makes the document of `row` as the window asks for it; the shown window, or nullptr when
    /// the request was refused.
    FrmDatenblatt* report(int row, int16_t type, VariantsDialog* dialog) {
        RecordSet& s = items();
        s.move(row);
        choice = UnitChoice::ofRow(D::I_LKP, s, s.currentRowIndex(), *set, controller->Envirement());
        if (dialog != nullptr) dialog->addChoice(choice);
        ReportWindow::defaultInstance().SetViewActiveId(D::I_LKP);
        ReportWindow::defaultInstance().SetReportTypId(type);
        auto made = frimo::components().lineReport[D::I_LKP]();
        auto* plk = dynamic_cast<Cls_PLKReport*>(made.get());
        if (plk == nullptr) return nullptr;
        plk->SetControler(controller.get());
        plk->SetAppcontrolerToHelper();
        const bool done = plk->DatenBlattAusfuellen(choice, type);
        missing = plk->helper().missingFields();
        record = plk->record();
        pictures = plk->missingPictures();
        return done ? plk->window() : nullptr;
    }

    QString text(int16_t id) const { return controller->LoadString(id); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    std::shared_ptr<CLS_PlkSet> set;
    QStringList missing, pictures;
    std::shared_ptr<Cls_PLKReportdata> record;
    /// The choice the last document was made of.
    UnitChoice choice;
};
