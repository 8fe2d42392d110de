-- The project database kundenprojekt.sqlite: created from this script when it is missing.
-- The program reads and updates rows here but never inserts dialog-value rows, so every row
-- it reads comes with the database; a report head without its row gets this script's row at
-- the start.
-- Text keys compare without regard to case (COLLATE NOCASE), as the program's lookups do.

-- The report head: one row with key 0. Texts start empty, language 1 (German), destination
-- id 10 (customer role). Passwort holds the salted hash of the login password.
CREATE TABLE velgo_reporthead (
    reportheadid   INTEGER PRIMARY KEY,
    an             TEXT COLLATE NOCASE,
    zuhaenden      TEXT COLLATE NOCASE,
    faxan          TEXT COLLATE NOCASE,
    angebotsnr     TEXT COLLATE NOCASE,
    von            TEXT COLLATE NOCASE,
    tel            TEXT COLLATE NOCASE,
    faxvon         TEXT COLLATE NOCASE,
    referenz       TEXT COLLATE NOCASE,
    kuehlstelle    TEXT COLLATE NOCASE,
    preisstellung  TEXT COLLATE NOCASE,
    konditionen    TEXT COLLATE NOCASE,
    lieferzeit     TEXT COLLATE NOCASE,
    angebotgueltig TEXT COLLATE NOCASE,
    bemerkung      TEXT COLLATE NOCASE,
    kopfzeile1     TEXT COLLATE NOCASE,
    kopfzeile2     TEXT COLLATE NOCASE,
    fusszeile      TEXT COLLATE NOCASE,
    logopfad       TEXT,
    sprachid       INTEGER,
    DestID         INTEGER,
    checklogopf    TEXT COLLATE NOCASE,
    Passwort       TEXT,
    Benutzer       TEXT COLLATE NOCASE
);

INSERT INTO velgo_reporthead (reportheadid, an, zuhaenden, faxan, angebotsnr, von, tel, faxvon, referenz,
    kuehlstelle, preisstellung, konditionen, lieferzeit, angebotgueltig, bemerkung, kopfzeile1, kopfzeile2,
    fusszeile, logopfad, sprachid, DestID, checklogopf, Passwort, Benutzer)
VALUES (0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 1, 10, '0', '', '');

-- The stored values of the option controls: one row per dialog id (control name + window
-- marking) and control name. valueSepPrae holds the value (for numbers the part before the
-- decimal separator), valueSepPost the part after it; a NULL part stands for none, so that
-- a whole number comes back without a separator. A combo row with an empty value has no
-- stored choice yet: the control keeps its own until the first search stores one.
CREATE TABLE VELGO_DialogValues (
    ID           INTEGER PRIMARY KEY,
    dlgID        TEXT COLLATE NOCASE NOT NULL,
    valueTypID   TEXT COLLATE NOCASE NOT NULL,
    nameControl  TEXT COLLATE NOCASE NOT NULL,
    valueSepPrae TEXT,
    valueSepPost TEXT,
    UNIQUE (dlgID, nameControl)
);

INSERT INTO VELGO_DialogValues (ID, dlgID, valueTypID, nameControl, valueSepPrae, valueSepPost) VALUES
    (1, 'MachineParameters', 'combo', 'combo_kaeltemittel', '', NULL),
    (2, 'MachineParameters', 'tf_numeric', 'tf_Lufteintritt', '0', '0'),
    (3, 'MachineParameters', 'tf_numeric', 'tf_Traum', '0', '0'),
    (4, 'MachineParameters', 'tf_numeric', 'tf_Verdampf', '-8', '0'),
    (5, 'MachineParameters', 'tf_numeric', 'tf_QoKaelteleistung', '5', '00'),
    (6, 'MachineParameters', 'tf_numeric', 'tf_RelFeuchte', '85', NULL),
    (7, 'MachineParameters', 'opt', 'opt_td', 'unchecked', NULL),
    (8, 'MachineParameters', 'opt', 'opt_dt1', 'checked', NULL),
    (9, 'MachineParamLKS', 'combo', 'combo_sole', '', NULL),
    (10, 'MachineParamLKS', 'tf_numeric', 'tf_konz', '30', NULL),
    (11, 'MachineParamLKS', 'tf_numeric', 'tf_lufteintritt', '0', '0'),
    (12, 'MachineParamLKS', 'tf_numeric', 'tf_Feuchte', '85', NULL),
    (13, 'MachineParamLKS', 'tf_numeric', 'tf_Soleeintritt', '-10', '0'),
    (14, 'MachineParamLKS', 'tf_numeric', 'tf_Soleaustritt', '-7', '0'),
    (15, 'MachineParamLKS', 'tf_numeric', 'tf_QoKaelteleistung', '20', '00'),
    (16, 'MachineParamLKS', 'tf_numeric', 'tf_VsVorgabe', '20', '00'),
    (17, 'MachineParamPlk', 'combo', 'combo_kaeltemittel', '', NULL),
    (18, 'MachineParamPlk', 'tf_numeric', 'tf_lufteintritt', '0', '0'),
    (19, 'MachineParamPlk', 'tf_numeric', 'tf_Feuchte', '85', NULL),
    (20, 'MachineParamPlk', 'tf_numeric', 'tf_verdampf', '-8', '0'),
    (21, 'MachineParamPlk', 'tf_numeric', 'tf_umwaeltz', '3', '0'),
    (22, 'MachineParamPlk', 'tf_numeric', 'tf_QoKaelteleistung', '20', '00'),
    (23, 'MachineParamSrk', 'combo', 'combo_sole', '', NULL),
    (24, 'MachineParamSrk', 'tf_numeric', 'tf_konz', '30', NULL),
    (25, 'MachineParamSrk', 'tf_numeric', 'tf_lufteintritt', '32', '0'),
    (26, 'MachineParamSrk', 'tf_numeric', 'tf_Soleeintritt', '45', '0'),
    (27, 'MachineParamSrk', 'tf_numeric', 'tf_Soleaustritt', '40', '0'),
    (28, 'MachineParamSrk', 'tf_numeric', 'tf_QoKaelteleistung', '20', '00'),
    (29, 'MachineParamAlv', 'combo', 'combo_AnzKreislauf', '0', NULL),
    (30, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(0)', '', NULL),
    (31, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(1)', '', NULL),
    (32, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(2)', '', NULL),
    (33, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(3)', '', NULL),
    (34, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(4)', '', NULL),
    (35, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(5)', '', NULL),
    (36, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(6)', '', NULL),
    (37, 'MachineParamAlv', 'combo', 'combo_kaeltemittel(7)', '', NULL),
    (38, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(0)', '32', '0'),
    (39, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(1)', '32', '0'),
    (40, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(2)', '32', '0'),
    (41, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(3)', '32', '0'),
    (42, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(4)', '32', '0'),
    (43, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(5)', '32', '0'),
    (44, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(6)', '32', '0'),
    (45, 'MachineParamAlv', 'tf_numeric', 'tf_Lufteintritt(7)', '32', '0'),
    (46, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(0)', '45', '0'),
    (47, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(1)', '45', '0'),
    (48, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(2)', '45', '0'),
    (49, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(3)', '45', '0'),
    (50, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(4)', '45', '0'),
    (51, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(5)', '45', '0'),
    (52, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(6)', '45', '0'),
    (53, 'MachineParamAlv', 'tf_numeric', 'tf_Verdampf(7)', '45', '0'),
    (54, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(0)', '70', '0'),
    (55, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(1)', '70', '0'),
    (56, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(2)', '70', '0'),
    (57, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(3)', '70', '0'),
    (58, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(4)', '70', '0'),
    (59, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(5)', '70', '0'),
    (60, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(6)', '70', '0'),
    (61, 'MachineParamAlv', 'tf_numeric', 'tf_Heissgas(7)', '70', '0'),
    (62, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(0)', '50', '00'),
    (63, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(1)', '50', '00'),
    (64, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(2)', '50', '00'),
    (65, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(3)', '50', '00'),
    (66, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(4)', '50', '00'),
    (67, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(5)', '50', '00'),
    (68, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(6)', '50', '00'),
    (69, 'MachineParamAlv', 'tf_numeric', 'tf_QoKaelteleistung(7)', '50', '00'),
    (70, 'DlgZu_LeistungDX', 'tf_numeric', 'tf_LeistungOben', '25', '0'),
    (71, 'DlgZu_LeistungDX', 'tf_numeric', 'tf_LeistungUnten', '25', '0'),
    (72, 'DlgZu_LeistungSLK', 'tf_numeric', 'tf_LeistungOben', '25', '0'),
    (73, 'DlgZu_LeistungSLK', 'tf_numeric', 'tf_LeistungUnten', '25', '0'),
    (74, 'DlgZu_LeistungPLK', 'tf_numeric', 'tf_LeistungOben', '25', '0'),
    (75, 'DlgZu_LeistungPLK', 'tf_numeric', 'tf_LeistungUnten', '25', '0'),
    (76, 'DlgZu_LeistungSRK', 'tf_numeric', 'tf_LeistungOben', '25', '0'),
    (77, 'DlgZu_LeistungSRK', 'tf_numeric', 'tf_LeistungUnten', '25', '0'),
    (78, 'DlgZu_LeistungALV', 'tf_numeric', 'tf_LeistungOben', '25', '0'),
    (79, 'DlgZu_LeistungALV', 'tf_numeric', 'tf_LeistungUnten', '25', '0'),
    (80, 'DlgZu_FaktorenDX', 'tf_numeric', 'tf_Schallentfernung', '10', '0'),
    (81, 'DlgZu_FaktorenDX', 'tf_numeric', 'tf_SchallOben', '3', '0'),
    (82, 'DlgZu_FaktorenSLK', 'tf_numeric', 'tf_Schallentfernung', '10', '0'),
    (83, 'DlgZu_FaktorenSLK', 'tf_numeric', 'tf_SchallOben', '3', '0'),
    (84, 'DlgZu_FaktorenPLK', 'tf_numeric', 'tf_Schallentfernung', '10', '0'),
    (85, 'DlgZu_FaktorenPLK', 'tf_numeric', 'tf_SchallOben', '3', '0'),
    (86, 'DlgZu_FaktorenSRK', 'tf_numeric', 'tf_Schallentfernung', '10', '0'),
    (87, 'DlgZu_FaktorenSRK', 'tf_numeric', 'tf_SchallOben', '3', '0'),
    (88, 'DlgZu_FaktorenALV', 'tf_numeric', 'tf_Schallentfernung', '10', '0'),
    (89, 'DlgZu_FaktorenALV', 'tf_numeric', 'tf_SchallOben', '3', '0'),
    (90, 'DlgZu_DruckverlustSLK', 'tf_numeric', 'tf_DruckverlusstGrenze', '0', '8'),
    (91, 'DlgZu_DruckverlustPLK', 'tf_numeric', 'tf_DruckverlusstGrenze', '0', '5'),
    (92, 'DlgZu_DruckverlustSRK', 'tf_numeric', 'tf_DruckverlusstGrenze', '1', '0'),
    (93, 'DlgZu_SchallVorgSRK', 'opt', 'opt_geraetschallmaxlpa', 'unchecked', NULL),
    (94, 'DlgZu_SchallVorgSRK', 'opt', 'opt_geraetschallmaxlwa', 'checked', NULL),
    (95, 'DlgZu_SchallVorgSRK', 'tf_numeric', 'Txt_Abstd', '5', NULL),
    (96, 'DlgZu_SchallVorgSRK', 'tf_numeric', 'Txt_Lpa', '99', NULL),
    (97, 'DlgZu_SchallVorgSRK', 'tf_numeric', 'Txt_Lwa', '99', NULL),
    (98, 'DlgZu_SchallVorgALV', 'opt', 'opt_geraetschallmaxlpa', 'unchecked', NULL),
    (99, 'DlgZu_SchallVorgALV', 'opt', 'opt_geraetschallmaxlwa', 'checked', NULL),
    (100, 'DlgZu_SchallVorgALV', 'tf_numeric', 'Txt_Abstd', '5', NULL),
    (101, 'DlgZu_SchallVorgALV', 'tf_numeric', 'Txt_Lpa', '99', NULL),
    (102, 'DlgZu_SchallVorgALV', 'tf_numeric', 'Txt_Lwa', '99', NULL),
    (103, 'uctr_Units1', 'opt', 'opt_SiUnit', 'checked', NULL),
    (104, 'uctr_Units1', 'opt', 'opt_UsUnit', 'unchecked', NULL),
    (105, 'DlgZu_PreisEinst', 'tf_numeric', 'tf_Rabatt', '0', '00'),
    (106, 'DlgZu_PreisEinst', 'tf_numeric', 'tf_mwst', '19', '0'),
    (107, 'DlgZu_PreisEinst', 'tf_text', 'tf_andereSteuerart', 'UMST', NULL),
    (108, 'DlgZu_PreisEinst', 'tf_numeric', 'tf_andereSteuerartProzent', '7', '0'),
    (109, 'DlgZu_PreisEinst', 'opt', 'opt_Mwst', 'checked', NULL),
    (110, 'DlgZu_PreisEinst', 'opt', 'opt_andereSteuerart', 'unchecked', NULL),
    (111, 'DlgZu_PreisEinst', 'opt', 'opt_keineSteuerart', 'unchecked', NULL),
    (112, 'DlgZu_PreisEinst', 'check', 'Check_Rabatt', 'unchecked', NULL),
    (113, 'DlgZu_PreisEinst', 'opt', 'opt_Euro', 'checked', NULL),
    (114, 'DlgZu_PreisEinst', 'opt', 'opt_Dm', 'unchecked', NULL),
    (115, 'DlgZu_PreisEinst', 'opt', 'opt_AndereWaehrung', 'unchecked', NULL),
    (116, 'DlgZu_PreisEinst', 'tf_numeric', 'tf_Umrechnungsfaktor', '1', '0'),
    (117, 'DlgZu_PreisEinst', 'tf_text', 'tf_Umrechnungsfaktorwaehrung', 'CHF', NULL),
    (118, 'DlgZu_PreisEinst', 'opt', 'opt_KeineAngaben', 'unchecked', NULL);

-- Customer projects. Money columns hold amounts in the catalogue's base currency; flags are
-- -1 (yes) and 0 (no).
CREATE TABLE projekte (
    id        INTEGER PRIMARY KEY,
    name      TEXT COLLATE NOCASE,
    kunde     TEXT COLLATE NOCASE,
    angnummer TEXT COLLATE NOCASE
);

-- A position's geraeteartnr and produktlinie are the unit's article number in the catalogue and
-- its product line (device type 0 to 4): NULL for a position typed by hand and for the positions
-- of earlier builds. Its artikelnr keeps the placeholder '<artikelnr>' that stored projects rely on.
-- leistung and drehzahl are the operating point of the chosen result row (capacity in kW, fan
-- speed in min-1), which tell two positions of one type apart: NULL where none is known.
-- stand is the change stamp of the save that last wrote the row (projektzaehler.letzterstand
-- of that save; 0 for rows of earlier builds): a save changes or deletes a row only while it
-- still carries the stamp this copy of the program read, so that several copies sharing the
-- file never overwrite or delete what another one saved meanwhile.
CREATE TABLE projektdetail (
    projectid      INTEGER NOT NULL,
    pos            INTEGER NOT NULL,
    kuehlstelle    TEXT COLLATE NOCASE,
    artikelnr      TEXT COLLATE NOCASE,
    artikelbez     TEXT COLLATE NOCASE,
    stueckbrutto   REAL,
    anz            INTEGER,
    rabatt         REAL,
    geraetepreis   REAL,
    PROKO_LG1      REAL,
    PROKO_LG2      REAL,
    PROKO_LG3      REAL,
    PROKO_LG5      REAL,
    PROKO_LAGER    REAL,
    Lager          INTEGER NOT NULL DEFAULT 0,
    Manuell        INTEGER NOT NULL DEFAULT 0,
    hat_VAR_Proko  INTEGER NOT NULL DEFAULT 0,
    hat_VAR_Proko1 INTEGER NOT NULL DEFAULT 0,
    hat_VAR_Proko2 INTEGER NOT NULL DEFAULT 0,
    hat_VAR_Proko3 INTEGER NOT NULL DEFAULT 0,
    hat_VAR_Proko5 INTEGER NOT NULL DEFAULT 0,
    geraeteartnr   TEXT COLLATE NOCASE,
    produktlinie   INTEGER,
    leistung       REAL,
    drehzahl       REAL,
    stand          INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (projectid, pos)
);

CREATE TABLE projektdetailsuppl (
    projectid     INTEGER NOT NULL,
    pos           INTEGER NOT NULL,
    lfdnr         INTEGER NOT NULL,
    artikelnr     TEXT COLLATE NOCASE NOT NULL,
    artikelbez    TEXT COLLATE NOCASE,
    artikelbrutto REAL,
    Z_PROKO_LG1   REAL,
    Z_PROKO_LG2   REAL,
    Z_PROKO_LG3   REAL,
    Z_PROKO_LG5   REAL,
    Z_Manuell     INTEGER NOT NULL DEFAULT 0,
    Z_Proko_Lager REAL,
    Z_Lager       INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (projectid, pos, lfdnr)
);

-- The counters of the project tables, one row with key 0: letzteid is the highest project id
-- ever handed out (a deleted project's id is never given to a new one, so a copy still
-- showing the deleted project cannot save into the new one); letzterstand the last change
-- stamp a save took.
CREATE TABLE projektzaehler (
    id           INTEGER PRIMARY KEY,
    letzteid     INTEGER NOT NULL DEFAULT 0,
    letzterstand INTEGER NOT NULL DEFAULT 0
);

INSERT INTO projektzaehler (id, letzteid, letzterstand) VALUES (0, 0, 0);

-- Guards that the file itself keeps, whichever program writes it. Earlier builds neither renew
-- the stamp of a row they change nor read the id counter: their writes would overwrite what
-- another copy saved meanwhile, or hand out a deleted project's id again. The database refuses
-- exactly those writes (this program's own saves always raise the stamp and take ids above the
-- counter); an earlier build also refuses the whole file at its start, for it finds triggers it
-- did not create. The message is in every language of the program: the earlier build shows it as
-- the database's words.
CREATE TRIGGER projekte_id_nur_neu BEFORE INSERT ON projekte
WHEN NEW.id BETWEEN 1 AND (SELECT letzteid FROM projektzaehler WHERE id = 0)
BEGIN
    SELECT RAISE(ABORT, 'Diese Projektdatenbank wird von einer neueren Version des Programms verwendet. Diese Version darf sie nicht mehr ändern, damit keine Änderung einer anderen Kopie verloren geht; es wurde nichts gespeichert. Installieren Sie auf diesem Rechner die neuere Version.
This project database is used by a newer version of the program. This version may no longer change it, so that no change made by another copy is lost; nothing was saved. Install the newer version on this computer.
Cette base de données de projets est utilisée par une version plus récente du programme. Cette version ne peut plus la modifier, afin qu''aucune modification faite par une autre copie ne soit perdue ; rien n''a été enregistré. Installez la version plus récente sur cet ordinateur.
Эта база данных проектов используется более новой версией программы. Эта версия больше не может её изменять, чтобы не потерять изменения, сделанные другой копией; ничего не сохранено. Установите на этом компьютере более новую версию.
Esta base de datos de proyectos la usa una versión más reciente del programa. Esta versión ya no puede modificarla, para que no se pierda ningún cambio hecho por otra copia; no se ha guardado nada. Instale la versión más reciente en este ordenador.');
END;

-- A deleted project's id stays handed out, whichever program deleted it.
CREATE TRIGGER projekte_id_bleibt_vergeben AFTER DELETE ON projekte
BEGIN
    UPDATE projektzaehler SET letzteid = OLD.id WHERE id = 0 AND letzteid < OLD.id;
END;

CREATE TRIGGER projektdetail_stand_steigt BEFORE UPDATE OF kuehlstelle, anz, rabatt ON projektdetail
WHEN NOT (NEW.stand > OLD.stand)
BEGIN
    SELECT RAISE(ABORT, 'Diese Projektdatenbank wird von einer neueren Version des Programms verwendet. Diese Version darf sie nicht mehr ändern, damit keine Änderung einer anderen Kopie verloren geht; es wurde nichts gespeichert. Installieren Sie auf diesem Rechner die neuere Version.
This project database is used by a newer version of the program. This version may no longer change it, so that no change made by another copy is lost; nothing was saved. Install the newer version on this computer.
Cette base de données de projets est utilisée par une version plus récente du programme. Cette version ne peut plus la modifier, afin qu''aucune modification faite par une autre copie ne soit perdue ; rien n''a été enregistré. Installez la version plus récente sur cet ordinateur.
Эта база данных проектов используется более новой версией программы. Эта версия больше не может её изменять, чтобы не потерять изменения, сделанные другой копией; ничего не сохранено. Установите на этом компьютере более новую версию.
Esta base de datos de proyectos la usa una versión más reciente del programa. Esta versión ya no puede modificarla, para que no se pierda ningún cambio hecho por otra copia; no se ha guardado nada. Instale la versión más reciente en este ordenador.');
END;
