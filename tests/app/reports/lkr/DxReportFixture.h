#pragma once
// The DX window of the program after a search on the demo catalogue, with the line's report
// object registered; a stand-in variants dialog (named controls only, as the report reads them)
// and a dump of a filled document (every field with its text and editability, every cell of
// the tables the reports address) that tests compare with golden files.

#include "ChoiceOfRow.h"
#include "DocumentDump.h"
#include "DxWindowFixture.h"
#include "StandInVariants.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/LineReport.h"
#include "core/ReportWindow.h"
#include "core/VariantsDialog.h"
#include "reports/lkr/Cls_LKDReport.h"
#include "reports/lkr/Cls_LKDReportdata.h"
#include "reports/lkr/Cls_ReportHelper.h"
#include "reports/lkr/LkrReports.h"

#include <QCoreApplication>

#include <map>

class DxReport : public DxWindow {
protected:
    static void SetUpTestSuite() {
        DxWindow::SetUpTestSuite();
        frimo::registerLkrReports();
    }

    void SetUp() override {
        DxWindow::SetUp();
        // Offers in euro, no discount, no tax percentage unless a test says otherwise.
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Tiefkühlraum 2");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DxWindow::TearDown();
    }

    /// The search every report test starts from: R404A, DT1 8 K at 2 °C air, 5 kW; typed in the
    /// units of `system`.
    void search(int16_t system = 0) {
        if (system != 0) controller->Envirement().setUnitsystemID(system);
        const auto typed = [this, system](double si, int16_t unit) {
            if (system != 2) return QString::number(si).replace(QLatin1Char('.'), controller->s_SepDec);
            QString text = QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 1);
            return text.replace(QLatin1Char('.'), controller->s_SepDec);
        };
        chooseRefrigerant("R404A");
        // QX units have one fan speed, JX units two.
        series({"QX", "JX", "JXF"}, {}, {"A", "B", "K", "L"});
        duty(true, typed(2, 1), typed(-6, 1), typed(5, 8));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->getData()) << messages().join(" | ").toStdString();
        ASSERT_GT(items().recordCount(), 2);
    }

    RecordSet& items() { return window->getData()->Items(); }

    /// Rows by unit designation (positions in the grid's order).
    std::map<QString, std::vector<int>> rowsByType() {
        std::map<QString, std::vector<int>> rows;
        RecordSet& set = items();
        for (int i = 0; i < set.recordCount(); ++i) {
            set.move(i);
            rows[set.value(QStringLiteral("typ")).toString()].push_back(i);
        }
        return rows;
    }
    /// The first row of a unit with a one-speed fan (a QX unit, one row), or of one with two
    /// rows (a JX unit at both speeds of its fan).
    int rowWithSpeeds(std::size_t speeds) {
        const QString series = speeds == 1 ? QStringLiteral("QX") : QStringLiteral("JX");
        for (const auto& [typ, rows] : rowsByType())
            if (rows.size() == speeds && typ.startsWith(series)) return rows.front();
        return -1;
    }

    /// Makes the document of `row` as the window asks for it; the shown window, or nullptr when
    /// the request was refused.
    FrmDatenblatt* report(int row, int16_t type, VariantsDialog* dialog) {
        RecordSet& set = items();
        set.move(row);
        choice = testchoice::ofCurrentRow(*window, set, dialog);
        ReportWindow::defaultInstance().SetViewActiveId(Cls_Definitions::I_LKR);
        ReportWindow::defaultInstance().SetReportTypId(type);
        Cls_LKDReport dx;
        dx.SetControler(controller.get());
        dx.SetAppcontrolerToHelper();
        const bool done = dx.DatenBlattAusfuellen(choice, type);
        missing = dx.helper().missingFields();
        record = dx.record();
        return done ? dx.window() : nullptr;
    }

    static QString dump(ReportDocument& doc) { return docdump::dump(doc); }
    static void expectGolden(const QString& name, const QString& text) { docdump::expectGolden(name, text); }

    QStringList missing;
    std::shared_ptr<Cls_LKDReportdata> record;
    /// The choice the last document was made of.
    UnitChoice choice;
};
