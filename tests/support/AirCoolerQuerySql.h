#pragma once
// Fragments of SQL text that every air-cooler product query repeats: the capacity curves, the fan
// speeds and the cost columns, as the query builders write them.

#include <string>

inline const std::string kTd =
    "velgo_lk_td.td_3, velgo_lk_td.td_4, velgo_lk_td.td_5, velgo_lk_td.td_6, velgo_lk_td.td_7, "
    "velgo_lk_td.td_8, velgo_lk_td.td_9, velgo_lk_td.td_10, velgo_lk_td.td_11, "
    "velgo_lk_td.td_12, velgo_lk_td.td_13, velgo_lk_td.td_14, velgo_lk_td.td_15, ";
inline const std::string kDt1 =
    "velgo_lk_dt1.dt1_0392, velgo_lk_dt1.dt1_0400, velgo_lk_dt1.dt1_0500, velgo_lk_dt1.dt1_0600, "
    "velgo_lk_dt1.dt1_0700, velgo_lk_dt1.dt1_0784, velgo_lk_dt1.dt1_0800, velgo_lk_dt1.dt1_0900, "
    "velgo_lk_dt1.dt1_1000, velgo_lk_dt1.dt1_1100, velgo_lk_dt1.dt1_1200, velgo_lk_dt1.dt1_1300, "
    "velgo_lk_dt1.dt1_1400, velgo_lk_dt1.dt1_1500, velgo_lk_dt1.dt1_1600, velgo_lk_dt1.dt1_1700, "
    "velgo_lk_dt1.dt1_2295, velgo_lk_dt1.dt1_1890, ";
inline const std::string kFan =
    "v1.anz_dreh, velgo_lk_daten.anz_vent, v1.typs_n_dreh1,"
    "v1.lwa_dreh1+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa, v1.fakt_qO_dreh1, "
    "v1.fakt_vl_dreh1, v1.fakt_blas_dreh1, v1.typs_n_dreh2,"
    "v1.lwa_dreh2+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa2, v1.fakt_qO_dreh2, "
    "v1.fakt_vl_dreh2, v1.fakt_blas_dreh2, ";
inline const std::string kCost = " p0.Proko_LG1, p0.Proko_LG2,  p0.Proko_LG3, p0.Proko_LG5, p0.Proko_LAGER";
