#pragma once
// Rules and constants of the catalogue builder that the builder's parts share: rounding, article
// numbers, series columns, fin classes, tube patterns, coil surfaces and capacities.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueDb.h"

namespace catalogue {

constexpr double kPi = 3.141592654;

inline DbValue I(long long value) {
    return DbValue{static_cast<int64_t>(value)};
}
inline DbValue R(double value) {
    return DbValue{value};
}
inline DbValue T(const std::string& value) {
    return DbValue{value};
}
inline DbValue TOrNull(const std::string& value) {
    return value.empty() ? DbNull : DbValue{value};
}

inline double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}
inline double round1(double value) {
    return std::round(value * 10.0) / 10.0;
}
inline double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

inline std::string pad(long long value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width - static_cast<int>(text.size())), '0');
    return text;
}

inline std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Series columns of velgo_lk_bez, spelled as in the schema.
inline const std::vector<std::string> kLkColumns = {
    "QX", "QXIG", "QXIN", "QXIF", "WJIG", "WJIN", "WJIF", "JXF", "JXG", "JXN",  "JQ_D",
    "JW", "ZJ",   "VQ",   "QZ_D", "JZ_C", "JYNu", "JYka", "UXU", "JX",  "QZ_C", "VQ_C"};
inline const std::vector<std::string> kLvColumns = {"CQV",  "CQH",  "GQV",  "GQH",  "YQH",  "YQV",
                                                    "CCQV", "CJVK", "CJHK", "CJVR", "CJHR", "CGQV",
                                                    "GJVK", "GJHK", "GJVR", "GJHR", "NQV",  "NQH"};

// Column groups that the item table names with @NAME.
inline const std::map<std::string, std::vector<std::string>> kColumnGroups = {
    {"LK", kLkColumns},
    {"LV", kLvColumns},
    {"QX", {"QX"}},
    {"JQ", {"JQ_D", "JW"}},
    {"JX", {"JX", "JXF", "JXG", "JXN"}},
    {"IND", {"QXIG", "QXIN", "QXIF", "WJIG", "WJIN", "WJIF"}},
    {"QXI", {"QXIG", "QXIN", "QXIF"}},
    {"WJ", {"WJIG", "WJIN", "WJIF"}},
    {"QJ", {"ZJ"}},
    {"UXU", {"UXU"}},
    {"ZYR", {"QZ_D", "QZ_C", "JZ_C", "JYNu", "JYka", "VQ", "VQ_C"}},
    {"LVG", {"GQV", "GQH", "CGQV", "GJVK", "GJHK", "GJVR", "GJHR"}},
    {"LVC", {"CQV", "CQH", "YQH", "YQV", "CCQV", "CJVK", "CJHK", "CJVR", "CJHR", "NQV", "NQH"}},
    {"RAD", {"CJVK", "CJHK", "CJVR", "CJHR", "GJVK", "GJHK", "GJVR", "GJHR"}},
    {"AX", {"CQV", "CQH", "GQV", "GQH", "YQH", "YQV", "CCQV", "CGQV", "NQV", "NQH"}},
};

// Fin classes: fin spacing (mm), fin efficiency, air-volume factor, article digit.
struct FinClass {
    char code;
    double spacing;
    double efficiency;
    double airFactor;
    char digit;
};
inline const std::array<FinClass, 4> kFinClasses = {{{'A', 4.5, 0.78, 0.88, '1'},
                                                     {'B', 7.0, 0.86, 1.00, '2'},
                                                     {'K', 10.0, 0.90, 1.06, '3'},
                                                     {'L', 12.0, 0.92, 1.10, '4'}}};

inline const FinClass& finClass(char code) {
    for (const auto& fin : kFinClasses)
        if (fin.code == code) return fin;
    throw std::runtime_error(std::string("unknown fin class ") + code);
}

inline double rowFactor(int rows) {
    switch (rows) {
    case 2:
        return 1.10;
    case 3:
        return 1.05;
    case 4:
        return 1.00;
    default:
        return 0.92;
    }
}

/// Heat capacity flow of the air, kW/K, for an air volume in m³/h.
inline double airCapacityFlow(double airVolume) {
    return airVolume * 1.2 * 1.006 / 3600.0;
}

/// Capacity in kW at a temperature difference dt (K) of a coil with the air-side heat-transfer
/// value ua (kW/K) and the air volume (m³/h): effectiveness times the air's capacity flow times
/// dt, with a slight rise of the wet share at larger differences.
inline double capacity(double ua, double airVolume, double dt, double wetRise) {
    const double c = airCapacityFlow(airVolume);
    const double effectiveness = 1.0 - std::exp(-ua / c);
    return effectiveness * c * dt * (1.0 + wetRise * (dt - 8.0));
}

inline const std::vector<std::string> kTdColumns = {"td_3",  "td_4",  "td_5",  "td_6",  "td_7",
                                                    "td_8",  "td_9",  "td_10", "td_11", "td_12",
                                                    "td_13", "td_14", "td_15"};
// DT1 columns and their temperature differences; the builder fills the 14 whole-kelvin points.
inline const std::vector<std::pair<std::string, double>> kDt1Columns = {
    {"dt1_0392", 0},  {"dt1_0400", 4},  {"dt1_0500", 5},  {"dt1_0600", 6},  {"dt1_0700", 7},
    {"dt1_0784", 0},  {"dt1_0800", 8},  {"dt1_0900", 9},  {"dt1_1000", 10}, {"dt1_1100", 11},
    {"dt1_1200", 12}, {"dt1_1300", 13}, {"dt1_1400", 14}, {"dt1_1500", 15}, {"dt1_1600", 16},
    {"dt1_1700", 17}, {"dt1_2295", 0},  {"dt1_1890", 0}};

inline const std::array<const char*, 5> kLanguages = {"de", "en", "fr", "ru", "es"};
/// velgo_sprache ids of the media names: base + medium id * 10 + 1 (name) or 2 (second line);
/// the program reads them by the same rule.
inline constexpr long long kMediumTextBase = 5000000;
inline constexpr long long kMediumTextGroup = 2000;

// Accessory stems of velgo_lk_zub with their designation ids.
struct Stem {
    const char* name;
    int item;
};
inline const std::vector<Stem> kLkStems = {
    {"wandkonsole", 350},  {"standkonsole", 360}, {"heizregister", 370}, {"heiz_zusatz", 375},
    {"isoendscheib", 550}, {"vusken", 390},       {"vuskenv462", 400},   {"lah", 410},
    {"jv", 420},           {"vrb", 430},          {"rep", 460},          {"klemm", 490},
    {"stufenschalt", 500}, {"elkond", 510},       {"tsa", 520},          {"ventaxil", 530},
    {"luftfilter", 540}};

// Accessory prefixes of velgo_lv_zub with their designation ids.
inline const std::vector<Stem> kLvPrefixes = {{"kreislauf_", 1201},
                                              {"verz_kreislauf_", 1202},
                                              {"unterkuehl_", 1203},
                                              {"klemm1_vent1_", 1204},
                                              {"klemm1_vent2_", 1205},
                                              {"rep1_vent1_230v_", 1206},
                                              {"rep1_vent1_400v_", 1207},
                                              {"rep1_vent2_230v_", 1208},
                                              {"rep1_vent2_400v_", 1209},
                                              {"kanalogitter_", 1210},
                                              {"kanalmgitter_", 1211},
                                              {"ohnefuesse_", 1212},
                                              {"fuesse100mm_", 1213},
                                              {"fuesse400mm_", 1214},
                                              {"fuesse500mm_", 1215},
                                              {"fuesse650mm_", 1216},
                                              {"fuesse800mm_", 1217},
                                              {"fuesse1000mm_", 1218},
                                              {"ral_", 1219},
                                              {"unlack_", 1220},
                                              {"revision_", 1221},
                                              {"mont_rb_", 1222},
                                              {"mont_rb_mleit_", 1223},
                                              {"schwing_", 1224},
                                              {"anfuehler_mont_", 1225},
                                              {"tauchfueh_mont_", 1226},
                                              {"tauchfueh_lose_", 1227},
                                              {"druck_lose_", 1228},
                                              {"druck_mont_", 1229}};

/// Circuit count whose circuit length comes closest to the target, and its neighbours in the
/// list: the variants a series offers for one coil. Returns (counts, index of the optimum).
inline std::pair<std::vector<int>, size_t> circuitChoice(const std::vector<int>& candidates,
                                                         double totalLength, double targetLength) {
    if (candidates.empty()) throw std::runtime_error("no permitted circuit count");
    size_t best = 0;
    double bestError = 1e300;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const double error = std::fabs(std::log(totalLength / candidates[i] / targetLength));
        if (error < bestError) {
            bestError = error;
            best = i;
        }
    }
    std::vector<int> chosen;
    size_t optimum = 0;
    if (best > 0) chosen.push_back(candidates[best - 1]);
    optimum = chosen.size();
    chosen.push_back(candidates[best]);
    if (best + 1 < candidates.size()) chosen.push_back(candidates[best + 1]);
    return {chosen, optimum};
}

// Tube patterns that the rating libraries know (constants and air-side correlations).
struct TubePattern {
    int code;
    double finFactor;
    double collar;
    double extraHole;
    double inner;
    int bend;
    double rowPitch;
    double facePitch;
};

inline const std::vector<TubePattern> kPatterns = {
    {102225, 1.06, 10.45, 0, 9.65, 270, 22, 25},       {102525, 1.06, 10.45, 0, 9.65, 270, 25, 25},
    {103338, 1.08, 10.45, 11.3, 9.65, 226, 33, 38},    {103535, 1.08, 10.45, 11.3, 9.65, 226, 35, 35},
    {122832, 1.06, 12.55, 0, 11.75, 323, 28, 32},      {123338, 1.08, 12.4, 10.5, 11.6, 298, 33, 38},
    {123535, 1.08, 12.55, 11.3, 11.75, 298, 35, 35},   {123570, 1.08, 12.55, 11.3, 11.75, 298, 35, 70},
    {132832, 1.06, 13.25, 0, 12.43, 348, 27.5, 31.75}, {133338, 1.08, 13.25, 10.5, 12.45, 348, 33, 38},
    {153838, 1.06, 15.57, 0, 14.67, 405, 38, 38},      {155050, 1.07, 15.57, 11.3, 14.67, 375, 50, 50},
    {256060, 1.0, 25.0, 11.3, 21.0, 585, 60, 60},      {256090, 1.0, 25.0, 11.3, 21.0, 585, 60, 90},
    {1550100, 1.07, 15.57, 11.3, 14.67, 375, 50, 100}};

inline const TubePattern& tubePattern(long long code) {
    for (const auto& pattern : kPatterns)
        if (pattern.code == code) return pattern;
    throw std::runtime_error("tube pattern " + std::to_string(code) +
                             " is not one the rating libraries know");
}

/// Outer surface of a finned coil in m² (the rating libraries' formula, 3 % allowance).
inline double finSurface(const TubePattern& p, double finSpacing, double length, int packs, int rl, int rr) {
    const double tubes = static_cast<double>(rl) * rr;
    const double fin = 2.0 * p.finFactor * (length / finSpacing) *
                       (tubes * p.rowPitch * p.facePitch - kPi / 4 * p.collar * p.collar * tubes -
                        kPi / 4 * p.extraHole * p.extraHole * rl * (rr - 1));
    return 1.03 * packs * 1e-6 * (fin + kPi * p.collar * length * tubes);
}

/// Inner volume of the tubes in dm³.
inline double tubeVolume(const TubePattern& p, double length, int packs, int rl, int rr) {
    const double radius = p.inner / 2000.0;
    return packs * rl * rr * (length / 1000.0) * kPi * radius * radius * 1000.0;
}
} // namespace catalogue
