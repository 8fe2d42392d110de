-- Product database of the Velgo demo catalogue (Velgo.sqlite), opened read-only by the program.
-- Types are the types the program reads; text keys compare without regard to case, as every query
-- of the program expects. The builder (tools/catalogue) creates this schema and fills it.

-- ---------------------------------------------------------------------------------------------
-- Shared tables
-- ---------------------------------------------------------------------------------------------

-- List price and cost prices of every article: units, variants, accessories, spare parts.
CREATE TABLE velgo_preise (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    brutto_euro REAL NOT NULL,
    Proko_LG1 REAL,
    Proko_LG2 REAL,
    Proko_LG3 REAL,
    Proko_LG5 REAL,
    Proko_LAGER REAL,
    Kennzeichen TEXT COLLATE NOCASE
);

-- Refrigerants (id = refrigerant code of the fluid library) and brines (id = 10000 + brine type
-- code). The brine air-cooler list filters on SRK, the dry-cooler list on SLK: brines carry both.
CREATE TABLE VELGO_KAELTEMITTEL (
    ID INTEGER PRIMARY KEY,
    BEZ TEXT COLLATE NOCASE NOT NULL,
    BEZ2 TEXT COLLATE NOCASE,
    min_konz REAL,
    max_konz REAL,
    TOH REAL,
    DX INTEGER NOT NULL DEFAULT 0,
    SRK INTEGER NOT NULL DEFAULT 0,
    SLK INTEGER NOT NULL DEFAULT 0,
    PLK INTEGER NOT NULL DEFAULT 0,
    ALV INTEGER NOT NULL DEFAULT 0
);

-- Unit conversion: X and Y of the SI-to-US conversion, kind 1 linear (v*X+Y), 2 reciprocal (X/v+Y).
CREATE TABLE VELGO_UNIT (
    unitSystemID INTEGER NOT NULL,
    unitID INTEGER NOT NULL,
    unitShortCut TEXT NOT NULL,
    unitX REAL NOT NULL,
    unitY REAL NOT NULL,
    unitFormat TEXT NOT NULL,
    unitFunctionID INTEGER NOT NULL,
    PRIMARY KEY (unitSystemID, unitID)
);

-- Text rows by id: 9999 catalogue version, 19999 download file, 29999 system name, 39999 price-base
-- year, 49999 name of the ini file that names the project-database folder.
CREATE TABLE Velgo_Versionsverwaltung (
    ID INTEGER PRIMARY KEY,
    BEZ TEXT NOT NULL
);

-- Input limits in SI units (TS1 brine inlet, TC condensing, TOH hot-gas temperature).
CREATE TABLE VELGO_GRENZEN (
    Variable TEXT COLLATE NOCASE PRIMARY KEY,
    min REAL NOT NULL,
    max REAL NOT NULL
);

-- One row per selectable item (defrost, fan, corrosion, housing, accessories, operating modes),
-- one flag column per series code: 1 when the item is offered for that series. bez holds the
-- German word of an operating mode (group 1110), which the condenser and dry-cooler units name.
CREATE TABLE velgo_lk_bez (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE,
    SORT_ID INTEGER NOT NULL,
    zugeh INTEGER NOT NULL,
    QX INTEGER NOT NULL DEFAULT 0,
    QXIG INTEGER NOT NULL DEFAULT 0,
    QXIN INTEGER NOT NULL DEFAULT 0,
    QXIF INTEGER NOT NULL DEFAULT 0,
    WJIG INTEGER NOT NULL DEFAULT 0,
    WJIN INTEGER NOT NULL DEFAULT 0,
    WJIF INTEGER NOT NULL DEFAULT 0,
    JXF INTEGER NOT NULL DEFAULT 0,
    JXG INTEGER NOT NULL DEFAULT 0,
    JXN INTEGER NOT NULL DEFAULT 0,
    JQ_D INTEGER NOT NULL DEFAULT 0,
    JW INTEGER NOT NULL DEFAULT 0,
    ZJ INTEGER NOT NULL DEFAULT 0,
    VQ INTEGER NOT NULL DEFAULT 0,
    QZ_D INTEGER NOT NULL DEFAULT 0,
    JZ_C INTEGER NOT NULL DEFAULT 0,
    JYNu INTEGER NOT NULL DEFAULT 0,
    JYka INTEGER NOT NULL DEFAULT 0,
    UXU INTEGER NOT NULL DEFAULT 0,
    JX INTEGER NOT NULL DEFAULT 0,
    QZ_C INTEGER NOT NULL DEFAULT 0,
    VQ_C INTEGER NOT NULL DEFAULT 0,
    CQV INTEGER NOT NULL DEFAULT 0,
    CQH INTEGER NOT NULL DEFAULT 0,
    GQV INTEGER NOT NULL DEFAULT 0,
    GQH INTEGER NOT NULL DEFAULT 0,
    YQH INTEGER NOT NULL DEFAULT 0,
    YQV INTEGER NOT NULL DEFAULT 0,
    CCQV INTEGER NOT NULL DEFAULT 0,
    CJVK INTEGER NOT NULL DEFAULT 0,
    CJHK INTEGER NOT NULL DEFAULT 0,
    CJVR INTEGER NOT NULL DEFAULT 0,
    CJHR INTEGER NOT NULL DEFAULT 0,
    CGQV INTEGER NOT NULL DEFAULT 0,
    GJVK INTEGER NOT NULL DEFAULT 0,
    GJHK INTEGER NOT NULL DEFAULT 0,
    GJVR INTEGER NOT NULL DEFAULT 0,
    GJHR INTEGER NOT NULL DEFAULT 0,
    NQV INTEGER NOT NULL DEFAULT 0,
    NQH INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_velgo_lk_bez_bez ON velgo_lk_bez (bez);
CREATE INDEX ix_velgo_lk_bez_sort ON velgo_lk_bez (SORT_ID);

-- Texts in five languages (langid 1 German, 2 English, 3 French, 4 Russian, 5 Spanish). The
-- translations of one text share its id; bezid names the item of velgo_lk_bez it belongs to.
CREATE TABLE velgo_sprache (
    id INTEGER NOT NULL,
    bezid INTEGER,
    langid INTEGER NOT NULL,
    bez TEXT NOT NULL,
    ctrid INTEGER,
    subctrid INTEGER,
    zugeh INTEGER,
    sortid INTEGER,
    PRIMARY KEY (id, langid)
);
CREATE INDEX ix_velgo_sprache_bezid ON velgo_sprache (bezid, langid);

-- Product groups: air-inlet temperature range of a series (and fin class for air coolers).
CREATE TABLE VELGO_LK_DX_GRUPPE (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    tl_min REAL NOT NULL,
    tl_max REAL NOT NULL,
    la_id TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lk_dx_gruppe_bez_id ON VELGO_LK_DX_GRUPPE (bez_id, la_id);
CREATE TABLE VELGO_LK_SLK_GRUPPE (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    tl_min REAL NOT NULL,
    tl_max REAL NOT NULL,
    la_id TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lk_slk_gruppe_bez_id ON VELGO_LK_SLK_GRUPPE (bez_id, la_id);
CREATE TABLE VELGO_LK_PLK_GRUPPE (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    tl_min REAL NOT NULL,
    tl_max REAL NOT NULL,
    la_id TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lk_plk_gruppe_bez_id ON VELGO_LK_PLK_GRUPPE (bez_id, la_id);
CREATE TABLE VELGO_LV_SRK_GRUPPE (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    tl_min REAL NOT NULL,
    tl_max REAL NOT NULL,
    la_id TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lv_srk_gruppe_bez_id ON VELGO_LV_SRK_GRUPPE (bez_id, la_id);
CREATE TABLE VELGO_LV_ALV_GRUPPE (
    id INTEGER PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    tl_min REAL NOT NULL,
    tl_max REAL NOT NULL,
    la_id TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lv_alv_gruppe_bez_id ON VELGO_LV_ALV_GRUPPE (bez_id, la_id);

-- ---------------------------------------------------------------------------------------------
-- Air coolers (DX, brine, pump circulation)
-- ---------------------------------------------------------------------------------------------

-- artnr: the unit article; artnr_grund_leistung: its coil and capacity base; artnr_grund_abm: its
-- housing (dimension) base.
CREATE TABLE velgo_lk_geraet (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL UNIQUE,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    la_id TEXT COLLATE NOCASE NOT NULL,
    lager TEXT COLLATE NOCASE,
    artnr_grund_leistung TEXT COLLATE NOCASE NOT NULL,
    artnr_grund_abm TEXT COLLATE NOCASE NOT NULL,
    versionsverwaltung INTEGER NOT NULL,
    el_abt TEXT COLLATE NOCASE NOT NULL,
    GEW_NETTO REAL,
    GEW_BRUTTO REAL,
    EUROVENT TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lk_geraet_leistung ON velgo_lk_geraet (artnr_grund_leistung);
CREATE INDEX ix_velgo_lk_geraet_abm ON velgo_lk_geraet (artnr_grund_abm);
CREATE INDEX ix_velgo_lk_geraet_bez_id ON velgo_lk_geraet (bez_id, la_id);

CREATE TABLE velgo_lk_daten (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    vl REAL NOT NULL,
    blas REAL,
    anz_vent INTEGER NOT NULL,
    artnr_vent TEXT COLLATE NOCASE NOT NULL,
    ANSCHLUSS_EIN TEXT,
    ANSCHLUSS_AUS TEXT
);
CREATE INDEX ix_velgo_lk_daten_vent ON velgo_lk_daten (artnr_vent);

CREATE TABLE velgo_lk_wt (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    a REAL NOT NULL,
    VOL REAL,
    la_tat REAL NOT NULL,
    Pakete INTEGER NOT NULL,
    rohrsystem INTEGER NOT NULL,
    rr INTEGER NOT NULL,
    rl INTEGER NOT NULL,
    li INTEGER NOT NULL
);

-- Catalogue capacity in kW over TD = room temperature - evaporating temperature, 3 to 15 K.
CREATE TABLE velgo_lk_td (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    td_3 REAL,
    td_4 REAL,
    td_5 REAL,
    td_6 REAL,
    td_7 REAL,
    td_8 REAL,
    td_9 REAL,
    td_10 REAL,
    td_11 REAL,
    td_12 REAL,
    td_13 REAL,
    td_14 REAL,
    td_15 REAL
);

-- Catalogue capacity in kW over DT1 = air inlet - evaporating temperature (column name: K x 100).
CREATE TABLE velgo_lk_dt1 (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    dt1_0392 REAL,
    dt1_0400 REAL,
    dt1_0500 REAL,
    dt1_0600 REAL,
    dt1_0700 REAL,
    dt1_0784 REAL,
    dt1_0800 REAL,
    dt1_0900 REAL,
    dt1_1000 REAL,
    dt1_1100 REAL,
    dt1_1200 REAL,
    dt1_1300 REAL,
    dt1_1400 REAL,
    dt1_1500 REAL,
    dt1_1600 REAL,
    dt1_1700 REAL,
    dt1_2295 REAL,
    dt1_1890 REAL
);

CREATE TABLE velgo_lk_abm (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    mass_h INTEGER NOT NULL,
    mass_b INTEGER NOT NULL,
    mass_t INTEGER NOT NULL,
    MASS_HV INTEGER,
    MASS_L INTEGER,
    MASS_F INTEGER,
    MASS_W INTEGER,
    MASS_A INTEGER,
    MASS_E1 INTEGER,
    MASS_E2 INTEGER,
    MASS_E3 INTEGER,
    MASS_E4 INTEGER,
    MASS_E5 INTEGER,
    MASS_GA INTEGER,
    MASS_GE1 INTEGER,
    MASS_GE2 INTEGER,
    MASS_GE3 INTEGER,
    MASS_GE4 INTEGER,
    MASS_GE5 INTEGER,
    PackMass_T INTEGER,
    PackMass_B INTEGER,
    PackMass_H INTEGER
);

CREATE TABLE velgo_lk_bilder (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    zeich_schema TEXT,
    ZEICH_SEITENANS TEXT,
    ZEICH_VORDERANS TEXT
);

CREATE TABLE velgo_lk_material (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    mat_rohr TEXT COLLATE NOCASE,
    MAT_LAM TEXT COLLATE NOCASE,
    MAT_GEH TEXT COLLATE NOCASE,
    Lack TEXT COLLATE NOCASE
);

-- Electric defrost heaters of the units with electric defrost (key: unit article).
CREATE TABLE velgo_lk_elabt (
    ARTNR TEXT COLLATE NOCASE PRIMARY KEY,
    P_KOERPER REAL,
    P_WANNE REAL,
    P_GESAMT REAL,
    SPANNUNG TEXT NOT NULL
);

-- Fan types of every product line; the speed-2 columns are empty for single-speed fans.
CREATE TABLE velgo_lk_vent (
    ARTNR TEXT COLLATE NOCASE PRIMARY KEY,
    anz_dreh INTEGER NOT NULL,
    typs_n_dreh1 REAL,
    typs_n_dreh2 REAL,
    lwa_dreh1 REAL,
    lwa_dreh2 REAL,
    fakt_qO_dreh1 REAL,
    fakt_qO_dreh2 REAL,
    fakt_vl_dreh1 REAL,
    fakt_vl_dreh2 REAL,
    fakt_blas_dreh1 REAL,
    fakt_blas_dreh2 REAL,
    BETR_DREH1 TEXT COLLATE NOCASE,
    BETR_DREH2 TEXT COLLATE NOCASE,
    BETR_N_DREH1 REAL,
    BETR_N_DREH2 REAL,
    BETR_P_DREH1 REAL,
    BETR_P_DREH2 REAL,
    BETR_I_DREH1 REAL,
    BETR_I_DREH2 REAL,
    TYPS_P_DREH1 REAL,
    TYPS_P_DREH2 REAL,
    TYPS_I_DREH1 REAL,
    TYPS_I_DREH2 REAL,
    SCHUTZART TEXT,
    SPANNUNG TEXT,
    FL_DURCHM INTEGER,
    TEMP_MIN REAL,
    TEMP_MAX REAL,
    GEBLAESE TEXT
);
CREATE INDEX ix_velgo_lk_vent_betr ON velgo_lk_vent (BETR_DREH1, BETR_DREH2);

CREATE TABLE velgo_lk_var_vent (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_vent TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lk_var_vent_vent ON velgo_lk_var_vent (artnr_vent);
CREATE INDEX ix_velgo_lk_var_vent_var ON velgo_lk_var_vent (artnr_var);

CREATE TABLE velgo_lk_var_heissgas (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    Progr INTEGER NOT NULL DEFAULT 0,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lk_var_heissgas_var ON velgo_lk_var_heissgas (artnr_var);

-- Corrosion protection; in the pump-circulation line keyed by the pump variant's article.
CREATE TABLE velgo_lk_var_korrosion (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    leistungs_aend REAL NOT NULL,
    MAT_ROHR TEXT COLLATE NOCASE,
    MAT_LAM TEXT COLLATE NOCASE,
    MAT_GEH TEXT COLLATE NOCASE,
    Lack TEXT COLLATE NOCASE,
    ANSCHLUSS_EIN TEXT,
    ANSCHLUSS_AUS TEXT,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lk_var_korrosion_var ON velgo_lk_var_korrosion (artnr_var);

CREATE TABLE velgo_lk_var_gehaeuse (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lk_var_gehaeuse_var ON velgo_lk_var_gehaeuse (artnr_var);

-- Brine circuit variants, one per circuit count x.
CREATE TABLE velgo_lk_var_sole (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL UNIQUE,
    x INTEGER NOT NULL,
    x_optimum INTEGER NOT NULL DEFAULT 0,
    ANSCHLUSS_EIN REAL,
    ANSCHLUSS_AUS REAL,
    ANSCHLUSS_EINHEIT TEXT,
    UNIQUE (artnr_grundgeraet, x)
);

-- Pump-circulation variants: bez 320 for ammonia, 340 for the other refrigerants.
CREATE TABLE velgo_lk_var_pumpe (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL UNIQUE,
    bez INTEGER NOT NULL,
    x INTEGER NOT NULL,
    x_optimum INTEGER NOT NULL DEFAULT 0,
    ANSCHLUSS_EIN REAL,
    ANSCHLUSS_AUS REAL,
    ANSCHLUSS_EINHEIT TEXT,
    MAT_ROHR TEXT COLLATE NOCASE,
    UNIQUE (artnr_grundgeraet, bez, x)
);

CREATE TABLE velgo_lk_ans_sole (
    X INTEGER PRIMARY KEY,
    ANS_CU_NIPPEL TEXT,
    ANS_CU_NIPPEL_EINHEIT TEXT,
    ANS_CU_QZ TEXT,
    ANS_CU_QZ_EINHEIT TEXT,
    ANS_V4A TEXT,
    ANS_V4A_EINHEIT TEXT
);

CREATE TABLE velgo_lk_ans_pumpe (
    X INTEGER PRIMARY KEY,
    ANS_EIN TEXT,
    ANS_AUS TEXT,
    ANS_EINHEIT TEXT
);

-- Accessories of one housing (key: the units' artnr_grund_abm); also the profi accessories of
-- condensers and dry coolers. A null designation means the accessory is not available.
-- luftfilter_aend_lv repeats luftfilter_aend_vl: the brine query names the column so.
CREATE TABLE velgo_lk_zub (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    wandkonsole_bez INTEGER,
    wandkonsole_artnr TEXT COLLATE NOCASE,
    wandkonsole_anz REAL,
    standkonsole_bez INTEGER,
    standkonsole_artnr TEXT COLLATE NOCASE,
    standkonsole_anz REAL,
    heizregister_bez INTEGER,
    heizregister_artnr TEXT COLLATE NOCASE,
    heizregister_anz REAL,
    heiz_zusatz_bez INTEGER,
    heiz_zusatz_artnr TEXT COLLATE NOCASE,
    heiz_zusatz_anz REAL,
    isoendscheib_bez INTEGER,
    isoendscheib_artnr TEXT COLLATE NOCASE,
    isoendscheib_anz REAL,
    vusken_bez INTEGER,
    vusken_artnr TEXT COLLATE NOCASE,
    vusken_anz REAL,
    vuskenv462_bez INTEGER,
    vuskenv462_artnr TEXT COLLATE NOCASE,
    vuskenv462_anz REAL,
    lah_bez INTEGER,
    lah_artnr TEXT COLLATE NOCASE,
    lah_anz REAL,
    jv_bez INTEGER,
    jv_artnr TEXT COLLATE NOCASE,
    jv_anz REAL,
    vrb_bez INTEGER,
    vrb_artnr TEXT COLLATE NOCASE,
    vrb_anz REAL,
    rep_bez INTEGER,
    rep_artnr TEXT COLLATE NOCASE,
    rep_anz REAL,
    klemm_bez INTEGER,
    klemm_artnr TEXT COLLATE NOCASE,
    klemm_anz REAL,
    stufenschalt_bez INTEGER,
    stufenschalt_artnr TEXT COLLATE NOCASE,
    stufenschalt_anz REAL,
    elkond_bez INTEGER,
    elkond_artnr TEXT COLLATE NOCASE,
    elkond_anz REAL,
    tsa_bez INTEGER,
    tsa_artnr TEXT COLLATE NOCASE,
    tsa_anz REAL,
    ventaxil_bez INTEGER,
    ventaxil_artnr TEXT COLLATE NOCASE,
    ventaxil_anz REAL,
    luftfilter_bez INTEGER,
    luftfilter_artnr TEXT COLLATE NOCASE,
    luftfilter_anz REAL,
    vusken_aend_leist REAL,
    vusken_aend_vl REAL,
    lah_aend_leist REAL,
    lah_aend_vl REAL,
    luftfilter_aend_leist REAL,
    luftfilter_aend_vl REAL,
    luftfilter_aend_lv REAL,
    VenTaxil_Aend_Wurf REAL
);

-- General accessories of the air coolers (controllers), independent of the unit.
CREATE TABLE velgo_lk_zub_allgemein (
    Bez INTEGER NOT NULL,
    artnr TEXT COLLATE NOCASE NOT NULL UNIQUE,
    sprache_id INTEGER NOT NULL
);

-- ---------------------------------------------------------------------------------------------
-- Condensers and dry coolers
-- ---------------------------------------------------------------------------------------------

CREATE TABLE velgo_lv_geraet (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    bez TEXT COLLATE NOCASE NOT NULL UNIQUE,
    bez_id TEXT COLLATE NOCASE NOT NULL,
    vl REAL NOT NULL,
    leistung REAL NOT NULL,
    lwa REAL NOT NULL,
    betriebsart TEXT COLLATE NOCASE NOT NULL,
    versionsverwaltung INTEGER NOT NULL,
    artnr_grund_abm TEXT COLLATE NOCASE NOT NULL,
    lager TEXT COLLATE NOCASE,
    GEW_BRUTTO REAL,
    GEW_NETTO REAL,
    EUROVENT TEXT COLLATE NOCASE
);
CREATE INDEX ix_velgo_lv_geraet_abm ON velgo_lv_geraet (artnr_grund_abm);
CREATE INDEX ix_velgo_lv_geraet_bez_id ON velgo_lv_geraet (bez_id);
CREATE INDEX ix_velgo_lv_geraet_betriebsart ON velgo_lv_geraet (betriebsart);

CREATE TABLE velgo_lv_daten (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    anz_vent INTEGER NOT NULL,
    ANZ_SPUR INTEGER,
    ARTNR_VENT TEXT COLLATE NOCASE NOT NULL,
    ANSCHLUSS_EIN REAL,
    ANSCHLUSS_AUS REAL,
    ANSCHLUSS_EINHEIT TEXT
);
CREATE INDEX ix_velgo_lv_daten_vent ON velgo_lv_daten (ARTNR_VENT);

CREATE TABLE velgo_lv_wt (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    x INTEGER NOT NULL,
    pakete INTEGER NOT NULL,
    rohrsystem INTEGER NOT NULL,
    rr INTEGER NOT NULL,
    rl INTEGER NOT NULL,
    li INTEGER NOT NULL,
    a REAL NOT NULL,
    la REAL NOT NULL,
    VOL REAL
);

CREATE TABLE velgo_lv_abm (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    mass_h INTEGER NOT NULL,
    mass_b INTEGER NOT NULL,
    mass_t INTEGER NOT NULL,
    MASS_L INTEGER,
    MASS_F INTEGER,
    MASS_E1 INTEGER,
    MASS_E2 INTEGER,
    MASS_E3 INTEGER,
    MASS_E4 INTEGER,
    ANZ_FUESSE INTEGER,
    PackMass_H INTEGER,
    PackMass_T INTEGER,
    PackMass_B INTEGER
);

CREATE TABLE velgo_lv_material (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    mat_rohr TEXT COLLATE NOCASE,
    MAT_LAM TEXT COLLATE NOCASE,
    MAT_GEH TEXT COLLATE NOCASE,
    MAT_END TEXT COLLATE NOCASE,
    Lack TEXT COLLATE NOCASE
);

CREATE TABLE velgo_lv_bilder (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    zeich_schema TEXT,
    ZEICH_SEITENANS TEXT,
    ZEICH_VORDERANS TEXT
);

CREATE TABLE velgo_lv_var_vent (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_vent TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lv_var_vent_vent ON velgo_lv_var_vent (artnr_vent);
CREATE INDEX ix_velgo_lv_var_vent_var ON velgo_lv_var_vent (artnr_var);

-- preis: quantity by which the variant's list price is multiplied.
CREATE TABLE velgo_lv_var_korrosion (
    artnr_grundgeraet TEXT COLLATE NOCASE NOT NULL,
    artnr_var TEXT COLLATE NOCASE NOT NULL,
    bez INTEGER NOT NULL,
    preis REAL NOT NULL,
    MAT_ROHR TEXT COLLATE NOCASE,
    MAT_LAM TEXT COLLATE NOCASE,
    MAT_GEH TEXT COLLATE NOCASE,
    MAT_END TEXT COLLATE NOCASE,
    Lack TEXT COLLATE NOCASE,
    UNIQUE (artnr_grundgeraet, bez)
);
CREATE INDEX ix_velgo_lv_var_korrosion_var ON velgo_lv_var_korrosion (artnr_var);

-- Accessories of one condenser or dry cooler (key: unit article); kreislauf_artnr is the circuit
-- kit of multi-circuit condensers.
CREATE TABLE velgo_lv_zub (
    artnr TEXT COLLATE NOCASE PRIMARY KEY,
    kreislauf_artnr TEXT COLLATE NOCASE,
    kreislauf_anz REAL,
    kreislauf_bez INTEGER,
    verz_kreislauf_artnr TEXT COLLATE NOCASE,
    verz_kreislauf_anz REAL,
    verz_kreislauf_bez INTEGER,
    unterkuehl_artnr TEXT COLLATE NOCASE,
    unterkuehl_anz REAL,
    unterkuehl_bez INTEGER,
    klemm1_vent1_artnr TEXT COLLATE NOCASE,
    klemm1_vent1_anz REAL,
    klemm1_vent1_bez INTEGER,
    klemm1_vent2_artnr TEXT COLLATE NOCASE,
    klemm1_vent2_anz REAL,
    klemm1_vent2_bez INTEGER,
    rep1_vent1_230v_artnr TEXT COLLATE NOCASE,
    rep1_vent1_230v_anz REAL,
    rep1_vent1_230v_bez INTEGER,
    rep1_vent1_400v_artnr TEXT COLLATE NOCASE,
    rep1_vent1_400v_anz REAL,
    rep1_vent1_400v_bez INTEGER,
    rep1_vent2_230v_artnr TEXT COLLATE NOCASE,
    rep1_vent2_230v_anz REAL,
    rep1_vent2_230v_bez INTEGER,
    rep1_vent2_400v_artnr TEXT COLLATE NOCASE,
    rep1_vent2_400v_anz REAL,
    rep1_vent2_400v_bez INTEGER,
    kanalogitter_artnr TEXT COLLATE NOCASE,
    kanalogitter_anz REAL,
    kanalogitter_bez INTEGER,
    kanalmgitter_artnr TEXT COLLATE NOCASE,
    kanalmgitter_anz REAL,
    kanalmgitter_bez INTEGER,
    ohnefuesse_artnr TEXT COLLATE NOCASE,
    ohnefuesse_anz REAL,
    ohnefuesse_bez INTEGER,
    fuesse100mm_artnr TEXT COLLATE NOCASE,
    fuesse100mm_anz REAL,
    fuesse100mm_bez INTEGER,
    fuesse400mm_artnr TEXT COLLATE NOCASE,
    fuesse400mm_anz REAL,
    fuesse400mm_bez INTEGER,
    fuesse500mm_artnr TEXT COLLATE NOCASE,
    fuesse500mm_anz REAL,
    fuesse500mm_bez INTEGER,
    fuesse650mm_artnr TEXT COLLATE NOCASE,
    fuesse650mm_anz REAL,
    fuesse650mm_bez INTEGER,
    fuesse800mm_artnr TEXT COLLATE NOCASE,
    fuesse800mm_anz REAL,
    fuesse800mm_bez INTEGER,
    fuesse1000mm_artnr TEXT COLLATE NOCASE,
    fuesse1000mm_anz REAL,
    fuesse1000mm_bez INTEGER,
    ral_artnr TEXT COLLATE NOCASE,
    ral_anz REAL,
    ral_bez INTEGER,
    unlack_artnr TEXT COLLATE NOCASE,
    unlack_anz REAL,
    unlack_bez INTEGER,
    revision_artnr TEXT COLLATE NOCASE,
    revision_anz REAL,
    revision_bez INTEGER,
    mont_rb_artnr TEXT COLLATE NOCASE,
    mont_rb_anz REAL,
    mont_rb_bez INTEGER,
    mont_rb_mleit_artnr TEXT COLLATE NOCASE,
    mont_rb_mleit_anz REAL,
    mont_rb_mleit_bez INTEGER,
    schwing_artnr TEXT COLLATE NOCASE,
    schwing_anz REAL,
    schwing_bez INTEGER,
    anfuehler_mont_artnr TEXT COLLATE NOCASE,
    anfuehler_mont_anz REAL,
    anfuehler_mont_bez INTEGER,
    tauchfueh_mont_artnr TEXT COLLATE NOCASE,
    tauchfueh_mont_anz REAL,
    tauchfueh_mont_bez INTEGER,
    tauchfueh_lose_artnr TEXT COLLATE NOCASE,
    tauchfueh_lose_anz REAL,
    tauchfueh_lose_bez INTEGER,
    druck_lose_artnr TEXT COLLATE NOCASE,
    druck_lose_anz REAL,
    druck_lose_bez INTEGER,
    druck_mont_artnr TEXT COLLATE NOCASE,
    druck_mont_anz REAL,
    druck_mont_bez INTEGER
);
CREATE INDEX ix_velgo_lv_zub_kreislauf ON velgo_lv_zub (kreislauf_artnr);

CREATE TABLE velgo_lv_zub_allgemein (
    artnr TEXT COLLATE NOCASE NOT NULL UNIQUE,
    bez INTEGER NOT NULL,
    zugeh INTEGER NOT NULL,
    el_spannung TEXT,
    el_leistung REAL,
    el_stromstaerke REAL,
    anzahl INTEGER,
    inhalt REAL,
    sprache_id INTEGER NOT NULL
);

-- Brine connection sizes of the dry coolers by connection diameter.
CREATE TABLE VELGO_LV_ANS_SOLE (
    ANS REAL PRIMARY KEY,
    ANS_CU_NIPPEL TEXT,
    ANS_CU_NIPPEL_EINHEIT TEXT,
    ANS_V4A TEXT,
    ANS_V4A_EINHEIT TEXT
);

-- ---------------------------------------------------------------------------------------------
-- Spare parts
-- ---------------------------------------------------------------------------------------------

-- Units with a spare-part list; Produkt 'LK' air cooler, 'LV' condenser or dry cooler; aktuell
-- 'JA' current series, 'NEIN' older series.
CREATE TABLE VELGO_E_GERAET (
    Produkt TEXT COLLATE NOCASE NOT NULL,
    aktuell TEXT COLLATE NOCASE NOT NULL,
    bez_id TEXT COLLATE NOCASE,
    versionsverwaltung INTEGER NOT NULL,
    bez TEXT COLLATE NOCASE NOT NULL UNIQUE,
    anz_vent INTEGER NOT NULL,
    la_id TEXT COLLATE NOCASE,
    el_abt TEXT COLLATE NOCASE,
    ARTNR TEXT COLLATE NOCASE NOT NULL,
    ARTNR_GRUND_ELABT TEXT COLLATE NOCASE,
    ARTNR_VENT TEXT COLLATE NOCASE NOT NULL,
    ARTNR_GRUND_ABM TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX ix_velgo_e_geraet_artnr ON VELGO_E_GERAET (ARTNR);
CREATE INDEX ix_velgo_e_geraet_elabt ON VELGO_E_GERAET (ARTNR_GRUND_ELABT);
CREATE INDEX ix_velgo_e_geraet_vent ON VELGO_E_GERAET (ARTNR_VENT);
CREATE INDEX ix_velgo_e_geraet_abm ON VELGO_E_GERAET (ARTNR_GRUND_ABM);
CREATE INDEX ix_velgo_e_geraet_bez_id ON VELGO_E_GERAET (Produkt, bez_id);

CREATE TABLE VELGO_E_ELABT (
    ARTNR TEXT COLLATE NOCASE PRIMARY KEY,
    KOERPER_ANZ INTEGER,
    KOERPER_LAENGE INTEGER,
    KOERPER_FORM TEXT,
    KOERPER_P_EINZEL REAL,
    KOERPER_ARTNR TEXT COLLATE NOCASE,
    KOERPER_BEZ TEXT,
    WANNE_ANZ INTEGER,
    WANNE_LAENGE INTEGER,
    WANNE_FORM TEXT,
    WANNE_P_EINZEL REAL,
    WANNE_ARTNR TEXT COLLATE NOCASE,
    WANNE_BEZ TEXT,
    KOMPLABT_ARTNR TEXT COLLATE NOCASE,
    KOMPLABT_BEZ TEXT,
    SKS_BEZ TEXT
);

CREATE TABLE VELGO_E_VENT (
    VENT_ARTNR TEXT COLLATE NOCASE PRIMARY KEY,
    VENT_BEZ TEXT,
    MOTOR_ARTNR TEXT COLLATE NOCASE,
    MOTOR_BEZ TEXT,
    FLUEGEL_ARTNR TEXT COLLATE NOCASE,
    FLUEGEL_BEZ TEXT,
    SCHUTZ_ARTNR TEXT COLLATE NOCASE,
    SCHUTZ_BEZ TEXT,
    SONST1_ARTNR TEXT COLLATE NOCASE,
    SONST1_BEZ TEXT,
    SONST2_ARTNR TEXT COLLATE NOCASE,
    SONST2_BEZ TEXT
);

CREATE TABLE VELGO_E_BILDER (
    ArtNr TEXT COLLATE NOCASE PRIMARY KEY,
    Zeich_Vent TEXT,
    Zeich_elAbt TEXT,
    Zeich_Gehaeuse TEXT
);

-- Housing parts of one housing; read in table order.
CREATE TABLE VELGO_E_GEHAEUSE (
    ARTNR_GRUNDGERAET TEXT COLLATE NOCASE NOT NULL,
    ARTNR TEXT COLLATE NOCASE NOT NULL,
    BEZ_ID INTEGER NOT NULL
);
CREATE INDEX ix_velgo_e_gehaeuse_grund ON VELGO_E_GEHAEUSE (ARTNR_GRUNDGERAET);
CREATE INDEX ix_velgo_e_gehaeuse_artnr ON VELGO_E_GEHAEUSE (ARTNR);

CREATE TABLE VELGO_E_BEZ (
    Id INTEGER NOT NULL,
    ZUGEH INTEGER NOT NULL,
    PRIMARY KEY (Id, ZUGEH)
);

-- Spare-part texts; the translations of one text share ID and ZUGEH. ZUGEH 20000 holds the
-- delivery times (BEZID 1000 fans, 1010 electric defrost, 1020 housing).
CREATE TABLE VELGO_E_SPRACHE (
    ID INTEGER NOT NULL,
    BEZID INTEGER NOT NULL,
    ZUGEH INTEGER NOT NULL,
    LANGID INTEGER NOT NULL,
    BEZ TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (ID, ZUGEH, LANGID)
);
CREATE INDEX ix_velgo_e_sprache_bezid ON VELGO_E_SPRACHE (BEZID, ZUGEH, LANGID);
CREATE INDEX ix_velgo_e_sprache_bez ON VELGO_E_SPRACHE (BEZ);
