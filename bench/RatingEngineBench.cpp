// Rows rated per second by the DX pass of the rating engine against the real DX and sound
// libraries, on a generated candidate set of a few thousand rows.
#include "core/ResultSet.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingContext.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchContext : public RatingContext {
public:
    Cls_UserDataFilter filter;
    Cls_UserDataFilter& userData() override { return filter; }
    int16_t wertDestId() override { return 0; }
    RecordSet* groupSet(int16_t) override { return nullptr; }
    int16_t auswahlId(int16_t) override { return 0; }
    int16_t calcMode(int16_t) override { return 0; }
    QWidget* lineWindow(int16_t) override { return nullptr; }
    frimo::Separators separators() override { return frimo::Separators::invariant(); }
    QString loadString(int16_t id) override { return QString::number(id); }
    void showMessage(const QString&, int32_t) override {}
};

class DxSet : public Cls_ResultSet {
public:
    explicit DxSet(int rows) {
        for (const char* name :
             {"Typ",    "Bez_Id",   "La_Id",  "Leistung", "DT1_TD", "Luftstrom", "Wurf",
              "VlKorr", "BlasKorr", "tohein", "tohber",   "Width",  "Height",    "Depth",
              "tL1",    "RT_VT",    "VT",     "LPA",      "tL2",    "Lwa",       "PED_Class",
              "Fgrp",   "QTD",      "QDT1",   "QKorr"})
            m_items.appendField(name, RecordSet::FieldType::Variant);
        static const double dt1Axis[13] = {3.92, 4, 5, 6, 7, 7.84, 8, 9, 10, 11, 12, 13, 14};
        for (int r = 0; r < rows; ++r) {
            const double scale = 0.4 + 0.002 * (r % 1000);
            QVariantList qdt1, qtd;
            for (int k = 0; k < 18; ++k) {
                qdt1 << (k < 13 ? QVariant(scale * dt1Axis[k]) : QVariant());
                qtd << (k < 13 ? QVariant(scale * 1.3 * (k + 3)) : QVariant());
            }
            m_items.addNew();
            m_items.setValue("Typ", QString("U%1").arg(r));
            m_items.setValue("Bez_Id", "QX");
            m_items.setValue("La_Id", "A");
            m_items.setValue("Luftstrom", 6000.0 * scale);
            m_items.setValue("Wurf", 15.0);
            m_items.setValue("Width", 1500);
            m_items.setValue("Height", 600);
            m_items.setValue("Depth", 700);
            m_items.setValue("Lwa", 72);
            m_items.setValue("QDT1", qdt1);
            m_items.setValue("QTD", qtd);
            m_items.setValue("QKorr", QVariantList{1.0});
        }
        m_items.addNew();
        i_NRecFirst = static_cast<int16_t>(rows);
    }
};

void BM_DxPass(benchmark::State& state) {
    auto context = std::make_unique<BenchContext>();
    Cls_UserDataFilter& f = context->filter;
    f.Kaeltemittel = 404;
    f.Kaelteleistung = 10;
    f.Lufteintritt = "2";
    f.VerdampfTemp = -8;
    f.setMinVT(-40);
    f.setMaxVT(10);
    f.setSchallentf(3);
    f.setLeistungOben(100);
    f.setLeistungUnten(100);
    f.b_NoCheckQ = true;
    Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&DXQRK));
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DxSet set(rows);
        state.ResumeTiming();
        engine.GetDataDll(set, Cls_Definitions::I_Dt1);
        benchmark::DoNotOptimize(set.Items().recordCount());
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(rows) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DxPass)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
