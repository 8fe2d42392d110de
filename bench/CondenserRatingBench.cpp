// Ratings per second of libVelgoALVK.so: ALVK over every condenser of the demo catalogue, as
// the rating engine calls it once per candidate unit, for one and for three circuits.
#include "rating/velgoalvk/VelgoALVK.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

struct CatalogueCondenser {
    float capacity;
    int32_t passes, rl, rr, tubePattern;
    float fanPower; // kW
};

std::vector<CatalogueCondenser> demoCondensers() {
    std::vector<CatalogueCondenser> units;
    sqlite3* db = nullptr;
    const std::string file = std::string(FRIMO_BIN_DIR) + "/Velgo.sqlite";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return units;
    }
    const char* sql = "SELECT g.leistung, w.x, w.rl, w.rr, w.rohrsystem,"
                      " d.anz_vent * COALESCE(v.BETR_P_DREH1, 0) / 1000.0"
                      " FROM velgo_lv_geraet g JOIN velgo_lv_wt w ON w.artnr = g.artnr"
                      " JOIN velgo_lv_daten d ON d.artnr = g.artnr"
                      " LEFT JOIN velgo_lk_vent v ON v.ARTNR = d.ARTNR_VENT"
                      " WHERE g.bez_id IN ('CQV', 'CQH', 'CCQV', 'YQV', 'YQH', 'NQV', 'NQH', 'CNQV',"
                      " 'CJVK', 'CJHK', 'CJVR', 'CJHR')";
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW)
            units.push_back({static_cast<float>(sqlite3_column_double(query, 0)),
                             sqlite3_column_int(query, 1), sqlite3_column_int(query, 2),
                             sqlite3_column_int(query, 3), sqlite3_column_int(query, 4),
                             static_cast<float>(sqlite3_column_double(query, 5))});
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return units;
}

HeatExchangerALV circuitsOf(std::initializer_list<float> capacities) {
    HeatExchangerALV in{};
    int i = 0;
    for (float q : capacities) {
        in.RIndex[i] = 4041;
        in.K2[i] = 25;
        in.QC[i] = q;
        in.tL1[i] = 25;
        in.tC[i] = 40;
        in.tCh[i] = 70;
        ++i;
    }
    return in;
}

void rateCatalogue(benchmark::State& state, std::initializer_list<float> capacities) {
    const std::vector<CatalogueCondenser> units = demoCondensers();
    if (units.empty()) {
        state.SkipWithError("no condensers: build the demo catalogue first");
        return;
    }
    const auto cycles = static_cast<int32_t>(capacities.size());
    HeatExchangerALV in = circuitsOf(capacities);
    ErgebnisALV out{};
    size_t next = 0;
    int64_t rated = 0;
    for (auto _ : state) {
        const CatalogueCondenser& unit = units[next];
        next = next + 1 == units.size() ? 0 : next + 1;
        in.PV = unit.fanPower;
        rated +=
            ALVK(cycles, 0, 1, unit.capacity, unit.rl, unit.tubePattern, unit.rr, unit.passes, &in, &out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["units"] = static_cast<double>(units.size());
    // Share of the calls that rated the unit (the others had fewer passes than circuits).
    state.counters["rated"] = static_cast<double>(rated) / static_cast<double>(state.iterations());
}

void BM_ALVK_OneCircuit(benchmark::State& state) {
    rateCatalogue(state, {60});
}
void BM_ALVK_ThreeCircuits(benchmark::State& state) {
    rateCatalogue(state, {30, 20, 10});
}

} // namespace

BENCHMARK(BM_ALVK_OneCircuit);
BENCHMARK(BM_ALVK_ThreeCircuits);
