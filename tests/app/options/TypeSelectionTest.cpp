#include "CaptionCheck.h"
#include "TypeSelectionFixture.h"

#include "core/BusyGuard.h"
#include "core/db/Cls_DAO_Gruppe.h"
#include "options/TypeChoiceLists.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

using Def = Cls_Definitions;

/// One value of the demo catalogue for a unit designation (air coolers).
QVariant unitValue(const QString& designation, const char* column) {
    QSqlQuery q(frimo::g_ConnProdukt());
    q.prepare(QStringLiteral("SELECT %1 FROM velgo_lk_geraet g, velgo_lk_daten d "
                             "WHERE g.bez=? AND g.artnr_grund_leistung=d.artnr")
                  .arg(QLatin1String(column)));
    q.addBindValue(designation);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
}

TEST(TypeChoiceCodes, FinClassOfADesignation) {
    const struct {
        const char* designation;
        const char* fin;
    } cases[] = {
        {"JQB 3-04", "B"}, {"qxk 2-02", "K"}, {"QXO 1-01", "A"}, {"JXP 4-06", "A"}, {"XWO 12", "A"},
        {"xwp 12", "A"},   {"XWB 12", "K"},   {"XW", "K"},       {"QX", ""},        {"", ""}, // too short
        {"JZ 1-01A", " "}, // the demo designations do not name their fin class this way
    };
    for (const auto& c : cases)
        EXPECT_EQ(DlgZu_Typauswahl::GetLamCode(c.designation), QString::fromLatin1(c.fin)) << c.designation;
}

TEST(TypeChoiceCodes, IndustrialSeriesCodesPerLine) {
    const struct {
        int16_t line;
        const char *qxi, *wj;
    } cases[] = {{Def::I_LKS, "QXIG", "WJIG"},
                 {Def::I_LKP, "QXIN", "WJIN"},
                 {Def::I_LKR, "QXIF", "WJIF"},
                 {Def::I_RKL, "", ""},
                 {Def::I_VFL, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(DlgZu_Typauswahl::GetCodeQXI(c.line), c.qxi) << c.line;
        EXPECT_EQ(DlgZu_Typauswahl::GetCodeWJ(c.line), c.wj) << c.line;
    }
}

// Lists ----------------------------------------------------------------------------------------

TEST_F(TypeSelection, FinSpacingInTheUnitSystemAndFanCounts) {
    frimo::options::FinSpacingChoices si = frimo::options::finSpacingChoices(controller);
    EXPECT_EQ(si.texts, (QStringList{"Alle", "A:  4,2 - 4,5 mm", "B:  6,2 - 7,0 mm", "K:  9,3 - 10,0 mm",
                                     "L:  12,0 mm"}));
    EXPECT_EQ(si.codes, (QStringList{"A','B','K','L", "A", "B", "K", "L"}));
    // Fins per inch: the spacing's reciprocal.
    env().setUnitsystemID(2);
    EXPECT_EQ(frimo::options::finSpacingChoices(controller).texts[2], "B:  4,1 - 3,6 FPI");

    EXPECT_EQ(frimo::options::fanCountChoices(controller, 3), (QStringList{"Alle", "1", "2", "3"}));
    EXPECT_EQ(frimo::options::fanCountOf("Alle"), -1);
    EXPECT_EQ(frimo::options::fanCountOf("14"), 14);
}

TEST_F(TypeSelection, DxPageListsGroupsFinsAndFansAndWritesTheFilter) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    EXPECT_EQ(window.windowTitle(), "Typauswahl");
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    const QStringList groups = entries("Combo_Geraetetyp");
    ASSERT_GE(groups.size(), 10);
    EXPECT_EQ(groups[8], "Perlane WJ");
    EXPECT_EQ(groups[9], "Zyr JYka");
    EXPECT_EQ(entries("Combo_AnzahlVent"), (QStringList{"Alle", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(combo("Combo_Lamellenabstand")->count(), 5);
    EXPECT_FALSE(combo("combo_BetriebsArt")->isVisible());
    EXPECT_TRUE(check("Check_Katalogleistung")->isVisible());
    EXPECT_FALSE(check("Check_elAbtauung")->isChecked());

    // Fin spacing "Alle" passes all four classes; every fan count is -1.
    EXPECT_EQ(filter().Lamellenart.toString(), "A','B','K','L");
    EXPECT_EQ(filter().getGeraeteDaten(0).toInt(), -1);
    EXPECT_GT(list()->count(), 0);
    EXPECT_EQ(list()->currentRow(), 0);

    choose("Combo_Geraetetyp", "Perlane WJ");
    EXPECT_EQ(filter().VerdamferartPerlane.toString(), "WJIF");
    EXPECT_FALSE(filter().VerdamferartZyr.isValid());
    choose("Combo_Geraetetyp", "Zyr JYka");
    EXPECT_FALSE(filter().VerdamferartPerlane.isValid());
    EXPECT_EQ(filter().VerdamferartZyr.toString(), "JYka");

    choose("Combo_Lamellenabstand", combo("Combo_Lamellenabstand")->itemText(3));
    EXPECT_EQ(filter().Lamellenart.toString(), "K");
    for (const QString& name : listed())
        EXPECT_EQ(unitValue(name, "g.la_id").toString(), "K") << name.toStdString();

    choose("Combo_AnzahlVent", "3");
    EXPECT_EQ(filter().getGeraeteDaten(0).toInt(), 3);
    ASSERT_GT(list()->count(), 0);
    for (const QString& name : listed())
        EXPECT_EQ(unitValue(name, "d.anz_vent").toInt(), 3) << name.toStdString();
}

TEST_F(TypeSelection, ElectricDefrostListsOnlyItsUnitsAndKeepsThePosition) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "Perlane JQ");
    const QStringList without = listed();
    ASSERT_GE(without.size(), 3);
    for (const QString& name : without)
        EXPECT_EQ(unitValue(name, "g.el_abt").toString(), "NEIN") << name.toStdString();
    list()->setCurrentRow(2);
    QTest::mouseClick(check("Check_elAbtauung"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(check("Check_elAbtauung")->isChecked());
    const QStringList with = listed();
    ASSERT_GE(with.size(), 3);
    for (const QString& name : with)
        EXPECT_EQ(unitValue(name, "g.el_abt").toString(), "JA") << name.toStdString();
    EXPECT_EQ(list()->currentRow(), 2);

    // A list shorter than the remembered position starts on its first entry: without
    // electric defrost there are more units (fin class A has none with it).
    QTest::mouseClick(check("Check_elAbtauung"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_GT(list()->count(), with.size());
    list()->setCurrentRow(list()->count() - 1);
    QTest::mouseClick(check("Check_elAbtauung"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(list()->count(), with.size());
    EXPECT_EQ(list()->currentRow(), 0);
}

TEST_F(TypeSelection, ReopeningRestoresTheChoicesOfTheLastOk) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "Perlane JQ");
    choose("Combo_Lamellenabstand", combo("Combo_Lamellenabstand")->itemText(2));
    choose("Combo_AnzahlVent", "2");
    QTest::mouseClick(check("Check_elAbtauung"), Qt::LeftButton, {}, QPoint(5, 5));
    check("Check_Katalogleistung")->setChecked(true);
    ASSERT_GT(list()->count(), 0);
    click(page(), "cmd_OK");
    EXPECT_FALSE(window.isVisible());

    const auto expectChoices = [&](const char* when, const QString& group, int fin, const QString& fans,
                                   bool defrost, bool catalogue) {
        SCOPED_TRACE(when);
        EXPECT_EQ(combo("Combo_Geraetetyp")->currentText(), group);
        EXPECT_EQ(combo("Combo_Lamellenabstand")->currentIndex(), fin);
        EXPECT_EQ(combo("Combo_AnzahlVent")->currentText(), fans);
        EXPECT_EQ(check("Check_elAbtauung")->isChecked(), defrost);
        EXPECT_EQ(check("Check_Katalogleistung")->isChecked(), catalogue);
    };
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    expectChoices("same line after OK", "Perlane JQ", 2, "2", true, true);
    for (const QString& name : listed())
        EXPECT_EQ(unitValue(name, "g.el_abt").toString(), "JA") << name.toStdString();

    choose("Combo_Geraetetyp", "Perlane JW");
    choose("Combo_AnzahlVent", "4");
    click(page(), "cmd_abbrechen");
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    expectChoices("after Cancel", "Perlane JQ", 2, "2", true, true);

    openPage(Def::I_LKS, Form_DlgZu::I_PageTypauswahl);
    EXPECT_FALSE(check("Check_Katalogleistung")->isVisible());
    expectChoices("another line", entries("Combo_Geraetetyp").value(0), 0, "Alle", false, false);
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    expectChoices("back on the first line", entries("Combo_Geraetetyp").value(0), 0, "Alle", false, false);
}

TEST_F(TypeSelection, LowerCaseIndustrialGroupPassesTheLineCode) {
    // A fixture catalogue: the group's code in lower case, one unit of its line code.
    QTemporaryDir dir;
    const QString path = dir.filePath("fixture.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-writer");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_TRUE(frimo::execSqlScript(
            db,
            "CREATE TABLE VELGO_LK_DX_GRUPPE (id INTEGER, bez TEXT, bez_id TEXT, tl_min REAL, tl_max REAL, "
            "la_id TEXT);"
            "INSERT INTO VELGO_LK_DX_GRUPPE VALUES (1, 'Perlane qxi', 'qxi', -5, 25, 'B');"
            "INSERT INTO VELGO_LK_DX_GRUPPE VALUES (2, 'Perlane qxi', 'qxi', -25, 25, 'K');"
            "CREATE TABLE velgo_lk_geraet (bez TEXT, bez_id TEXT, versionsverwaltung INTEGER, el_abt TEXT, "
            "la_id TEXT, artnr_grund_leistung TEXT);"
            "INSERT INTO velgo_lk_geraet VALUES ('QXIF 1-01', 'QXIF', 5, 'NEIN', 'B', 'a1');"
            "CREATE TABLE velgo_lk_daten (artnr TEXT, anz_vent INTEGER);"
            "INSERT INTO velgo_lk_daten VALUES ('a1', 1);",
            &error))
            << error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-writer");
    openProductConnection(path);
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    EXPECT_EQ(entries("Combo_Geraetetyp"), QStringList{"Perlane qxi"});
    EXPECT_EQ(filter().VerdamferartPerlane.toString(), "QXIF");
    EXPECT_EQ(listed(), QStringList{"QXIF 1-01"});
    openProductConnection(programCatalogue());
}

// OK -------------------------------------------------------------------------------------------

TEST_F(TypeSelection, DxOkSetsThePickersAndRunsOnePresetSearch) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "Zyr JZ");
    ASSERT_GT(list()->count(), 0);
    const QString designation = list()->currentItem()->text();
    const QString fin = unitValue(designation, "g.la_id").toString();
    click(page(), "cmd_OK");

    TypeFakeView& dx = *fakes[Def::I_LKR];
    ASSERT_EQ(dx.searches.size(), 1);
    const TypeFakeView::Preset& during = dx.searches.front();
    // The designation alone: the query binds it.
    EXPECT_EQ(during.designation, designation);
    EXPECT_EQ(during.mode, "");
    EXPECT_EQ(during.group, "Zyr JZ");
    EXPECT_TRUE(during.noCheckQ);
    EXPECT_TRUE(during.checkTableGruppe);
    EXPECT_TRUE(during.typAuswahlDX);
    EXPECT_FALSE(during.typAuswahlAlv);
    EXPECT_GT(during.busyGuards, 0);
    EXPECT_EQ(dx.r744, 0);

    EXPECT_EQ(picker(Def::I_LKR, "MachVerdZyr")->shown, QStringList{"JZ"});
    EXPECT_EQ(picker(Def::I_LKR, "MachVerdPerlaneN")->shown, QStringList{"JZ"});
    // The unit's own fin class, not the designation's third character.
    EXPECT_EQ(picker(Def::I_LKR, "MachVerdLam")->shown, QStringList{fin});
    EXPECT_EQ(coolerTypes(Def::I_LKR)->shown, QStringList{"JZ"});

    // The preset is gone after the search.
    EXPECT_TRUE(filter().s_TypBezVorgabe.isEmpty());
    EXPECT_TRUE(filter().sTypauswahl.isEmpty());
    EXPECT_FALSE(filter().b_NoCheckQ || filter().b_CheckTableGruppe || filter().b_TypAuswahlDX);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(TypeSelection, R744GroupSwitchesTheDxWindow) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "Perlane QX CO2");
    ASSERT_GT(list()->count(), 0);
    click(page(), "cmd_OK");
    EXPECT_EQ(fakes[Def::I_LKR]->r744, 1);
    EXPECT_EQ(fakes[Def::I_LKR]->searches.size(), 1);
}

TEST_F(TypeSelection, AThrowingSearchReleasesThePresetAndTheHourglass) {
    fakes[Def::I_LKR]->onSearch = [](TypeFakeView&) { throw std::runtime_error("rating library missing"); };
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    ASSERT_GT(list()->count(), 0);
    click(page(), "cmd_OK");
    ASSERT_EQ(fakes[Def::I_LKR]->searches.size(), 1);
    EXPECT_TRUE(fakes[Def::I_LKR]->searches.front().noCheckQ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_TRUE(filter().s_TypBezVorgabe.isEmpty());
    EXPECT_FALSE(filter().b_NoCheckQ || filter().b_CheckTableGruppe || filter().b_TypAuswahlDX);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("rating library missing"));
}

TEST_F(TypeSelection, OkNeedsAGroupAndASelectedType) {
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    auto* ok = child<QPushButton>(page(), "cmd_OK");
    EXPECT_TRUE(ok->isEnabled());
    list()->clearSelection();
    EXPECT_FALSE(ok->isEnabled());
    page()->Weiter(); // also when called directly
    EXPECT_TRUE(fakes[Def::I_LKR]->searches.isEmpty());
    EXPECT_TRUE(window.isVisible());

    // A fan count that no unit of the group has: an empty list.
    choose("Combo_Geraetetyp", "Perlane JQ");
    choose("Combo_AnzahlVent", "5");
    if (list()->count() == 0) {
        EXPECT_FALSE(ok->isEnabled());
    }
}

// Condensers and dry coolers (fake windows) -------------------------------------------------------

TEST_F(TypeSelection, CondenserOperatingModesFollowTheGroup) {
    openPage(Def::I_VFL, Form_DlgZu::I_PageTypauswahl);
    EXPECT_TRUE(combo("combo_BetriebsArt")->isVisible());
    EXPECT_FALSE(combo("Combo_Lamellenabstand")->isVisible());
    EXPECT_FALSE(check("Check_elAbtauung")->isVisible());
    EXPECT_EQ(child<QLabel>(page(), "lbl_BetriebsArt")->text(), "Betriebsart");
    EXPECT_EQ(combo("Combo_AnzahlVent")->count(), 15);

    choose("Combo_Geraetetyp", "CQV");
    EXPECT_EQ(entries("combo_BetriebsArt"), (QStringList{"Delta", "Star"}));
    choose("combo_BetriebsArt", "Star");
    // The list asks the catalogue in German.
    ASSERT_GT(list()->count(), 0);
    for (const QString& name : listed()) {
        QSqlQuery q(frimo::g_ConnProdukt());
        q.prepare("SELECT betriebsart FROM velgo_lv_geraet WHERE bez=?");
        q.addBindValue(name);
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_EQ(q.value(0).toString().toUpper(), "STERN") << name.toStdString();
    }
    // NQV offers one mode: the index of "Star" lies beyond it, the list starts on its first.
    choose("Combo_Geraetetyp", "NQV");
    EXPECT_EQ(entries("combo_BetriebsArt"), QStringList{"Delta"});
    EXPECT_EQ(combo("combo_BetriebsArt")->currentIndex(), 0);
}

TEST_F(TypeSelection, GroupWithoutOperatingModesLeavesThePageAsItWas) {
    openPage(Def::I_VFL, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "CQV");
    const QStringList before = listed();
    const QVariant series = filter().VerdamferartPerlane;
    // CNQV is a group of the catalogue but no column of the control items.
    choose("Combo_Geraetetyp", "CNQV");
    EXPECT_EQ(messages(), QStringList{controller.LoadString(3915)});
    EXPECT_EQ(combo("Combo_Geraetetyp")->currentText(), "CQV");
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(filter().VerdamferartPerlane, series);
}

TEST_F(TypeSelection, CondenserOnAmmoniaRefusesAnotherGroup) {
    TypeFakeView& alv = *fakes[Def::I_VFL];
    alv.refrigerant = 717;
    openPage(Def::I_VFL, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "CQV");
    ASSERT_GT(list()->count(), 0);
    const QVariant series = filter().VerdamferartPerlane;
    click(page(), "cmd_OK");
    EXPECT_EQ(messages(), QStringList{controller.LoadString(1947)});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(alv.searches.isEmpty());
    EXPECT_TRUE(alv.refrigerantChanges.isEmpty());
    EXPECT_EQ(filter().VerdamferartPerlane, series);
    EXPECT_EQ(combo("Combo_Geraetetyp")->currentText(), "CQV");
}

TEST_F(TypeSelection, CondenserAmmoniaGroupSwitchesTheRefrigerantAndPresetsTheMode) {
    TypeFakeView& alv = *fakes[Def::I_VFL];
    openPage(Def::I_VFL, Form_DlgZu::I_PageTypauswahl);
    choose("Combo_Geraetetyp", "NQV");
    ASSERT_GT(list()->count(), 0);
    const QString designation = list()->currentItem()->text();
    click(page(), "cmd_OK");
    EXPECT_EQ(alv.refrigerantChanges, QList<int16_t>{717});
    ASSERT_EQ(alv.searches.size(), 1);
    EXPECT_EQ(alv.searches.front().designation, designation);
    EXPECT_EQ(alv.searches.front().mode, "Dreieck");
    EXPECT_EQ(alv.searches.front().group, "NQV");
    EXPECT_TRUE(alv.searches.front().typAuswahlAlv);
    EXPECT_FALSE(alv.searches.front().typAuswahlDX);
    EXPECT_EQ(picker(Def::I_VFL, "MachVerdAlv")->shown, QStringList{"NQV"});
    EXPECT_EQ(coolerTypes(Def::I_VFL)->shown, QStringList{"NQV"});
    EXPECT_TRUE(filter().s_BetriebsArtVorgabe.isEmpty());
    EXPECT_FALSE(filter().b_TypAuswahlAlv);
}

TEST_F(TypeSelection, DryCoolerTakesTheDutyBack) {
    TypeFakeView& srk = *fakes[Def::I_RKL];
    const auto runOk = [&] {
        openPage(Def::I_RKL, Form_DlgZu::I_PageTypauswahl);
        choose("Combo_Geraetetyp", "GQV");
        ASSERT_GT(list()->count(), 0);
        click(page(), "cmd_OK");
    };
    // Capacity given: the field's number; the field itself does not change.
    srk.capacityField = "12,5";
    runOk();
    EXPECT_DOUBLE_EQ(filter().Kaelteleistung, 12.5);
    EXPECT_TRUE(srk.fieldValues.isEmpty());

    // Brine flow given: the flow of the current result row, also into the field.
    srk.mode = 1;
    auto set = std::make_shared<Cls_ResultSet>();
    set->Items().appendField("VC", RecordSet::FieldType::Double);
    set->Items().appendLoadedRow({3.75});
    set->Items().moveFirst();
    srk.setData(set);
    runOk();
    EXPECT_DOUBLE_EQ(filter().Kaelteleistung, 3.75);
    EXPECT_EQ(srk.fieldValues, QList<double>{3.75});

    // No current row (the search found nothing): field and duty stay.
    srk.setData(nullptr);
    filter().Kaelteleistung = 40;
    runOk();
    EXPECT_DOUBLE_EQ(filter().Kaelteleistung, 40);
    EXPECT_EQ(srk.fieldValues, QList<double>{3.75});
    EXPECT_EQ(picker(Def::I_RKL, "MachVerdSrk")->shown, QStringList{"GQV"});
}

TEST_F(TypeSelection, RussianCaptions) {
    controller.i_spracheflag = 4;
    openPage(Def::I_LKR, Form_DlgZu::I_PageTypauswahl);
    EXPECT_EQ(window.windowTitle(), controller.LoadString(1202));
    EXPECT_EQ(child<QLabel>(page(), "lbl_Geraetetyp")->text(), controller.LoadString(1387));
    EXPECT_EQ(child<QPushButton>(page(), "cmd_OK")->text(), controller.LoadString(1445));
    EXPECT_EQ(entries("Combo_AnzahlVent").front(), controller.LoadString(2112));
}

TEST_F(TypeSelection, TheNewPagesShowTheirCaptionsInFullInEveryLanguage) {
    for (int16_t language = 1; language <= 5; ++language) {
        controller.i_spracheflag = language;
        for (const auto& [line, pageId] : {std::pair{Def::I_LKR, Form_DlgZu::I_PageTypauswahl},
                                           std::pair{Def::I_VFL, Form_DlgZu::I_PageTypauswahl},
                                           std::pair{Def::I_LKR, Form_DlgZu::I_PageLayout},
                                           std::pair{Def::I_LKR, Form_DlgZu::I_PageImport}}) {
            openPage(line, pageId);
            QCoreApplication::processEvents();
            const QStringList cut = cutCaptions(&window);
            EXPECT_TRUE(cut.isEmpty()) << "line " << line << " page " << pageId << " language " << language
                                       << ": " << cut.join(" | ").toStdString();
        }
    }
}

TEST(TypeChoiceQueries, GroupNamesAreOnePerDesignation) {
    EXPECT_EQ(Cls_DAO_Gruppe::groupNameQuery(Def::I_VFL).text(),
              "Select bez, bez_id FROM velgo_lv_alv_gruppe ORDER BY bez");
    EXPECT_THROW(Cls_DAO_Gruppe::groupNameQuery(7), std::out_of_range);
}

} // namespace
