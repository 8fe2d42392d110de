// The project list and the internal cost listing of a project of 300 positions (about twelve
// pages each), filled into their report windows.

#include "Cls_ProjectRepDB.h"
#include "Cls_ProjectReport.h"
#include "FrmDatenblatt.h"

#include "core/Cls_Controler.h"
#include "core/model/Globals.h"
#include "core/model/ProgramPaths.h"
#include "projectdata/Cls_Projectdata.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void fillProject(Cls_Projectdata& data) {
    RecordSet& items = data.Items;
    for (int i = 1; i <= 300; ++i) {
        items.addNew();
        items.setValue(QStringLiteral("Position"), i);
        items.setValue(QStringLiteral("Kuehlstelle"),
                       i % 3 == 0 ? QStringLiteral("Tiefkühlraum Nord 2") : QStringLiteral("TK %1").arg(i));
        items.setValue(QStringLiteral("Geraetetyp"), QStringLiteral("QX 40.%1").arg(i % 7));
        items.setValue(QStringLiteral("Varianten"),
                       i % 4 == 0 ? QStringLiteral("Grundgerät\nAbtauung elektrisch\nGehäuse V2A")
                                  : QStringLiteral("Grundgerät"));
        items.setValue(QStringLiteral("BruttoStueck"), QStringLiteral("1234,50"));
        items.setValue(QStringLiteral("Stueckzahl"), 2);
        items.setValue(QStringLiteral("BruttoGesamt"), QStringLiteral("2469,00"));
        items.setValue(QStringLiteral("Rabatt"), QStringLiteral("10,00"));
        items.setValue(QStringLiteral("Netto"), QStringLiteral("2222,10"));
        items.setValue(QStringLiteral("ProKo"), QStringLiteral("1800,00"));
        items.setValue(QStringLiteral("DB"), QStringLiteral("19"));
    }
}

struct Setup {
    Setup() {
        frimo::setProgramFolder(QStringLiteral(FRIMO_BIN_DIR));
        controller.i_spracheflag = 1;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        g_SystemJahr = QStringLiteral("2026");
        data = std::make_unique<Cls_Projectdata>(&controller);
        fillProject(*data);
    }
    Cls_Controler controller;
    std::unique_ptr<Cls_Projectdata> data;
};

void BM_ProjectList300(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        Cls_ProjectReport report;
        report.SetAppControler(setup.controller);
        report.ReportAusfuellen(*setup.data, 0);
        benchmark::DoNotOptimize(report.form());
    }
}
BENCHMARK(BM_ProjectList300)->Unit(benchmark::kMillisecond);

void BM_CostListing300(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        Cls_ProjectRepDB report;
        report.SetAppControler(setup.controller);
        report.ReportAusfuellen(*setup.data);
        benchmark::DoNotOptimize(report.form());
    }
}
BENCHMARK(BM_CostListing300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
