// What every condenser document stands on: the data access on the demo catalogue (the
// unit's product data, the variants, the two operating points taken from the chosen unit's
// rows of this request alone), the record's temperature and mode texts, and the helper's texts
// (operating points, currency lines, family caption, sound distance, dimensions, open fields).

#include "AlvReportFixture.h"

#include "ProductRead.h"

#include "core/model/NumberFormat.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using D = Cls_Definitions;

class AlvData : public AlvReportBase {
protected:
    /// Reads the unit `name` (standard corrosion protection unless `corrosion`, fan variant
    /// `fan`) with the window choosing the row of `name` in `mode`.
    std::shared_ptr<Cls_AlvReportdata> read(const QString& name, const QString& mode, int16_t corrosion = 1,
                                            int16_t fan = 1, Cls_DAO_AlvReport* dao = nullptr) {
        Cls_DAO_AlvReport own;
        Cls_DAO_AlvReport& access = dao ? *dao : own;
        access.AppControler = controller.get();
        auto record = newRecord();
        record->s_GeraeteBez = name;
        access.GetReportdata(*record, name, corrosion, fan, set->Items(), {name, mode, mode});
        return record;
    }

    /// The duty of circuit 1: R404A, air 25 °C, condensing 40 °C, 350 kW.
    Cls_UserDataFilter& duty() {
        Cls_UserDataFilter& u = controller->UserData();
        u.KreislaufAnz = 1;
        u.setKreislaufId({1});
        u.setsKaeltemittelAlv({QStringLiteral("R404A")});
        u.setLufteintrittAlv({QStringLiteral("25")});
        u.setVerfluessigerTemp({40.0});
        u.setHeissgasTemp({70.0});
        u.setKaelteleistungAlv({350.0});
        u.setSchallentf(10);
        return u;
    }

    Cls_AlvReportHelper helper;
    void SetUp() override {
        AlvReportBase::SetUp();
        helper.AppControler = controller.get();
    }
};

TEST_F(AlvData, ReadsTheUnitItsCoilMaterialsFanDimensionsAndDrawings) {
    addRow({"CQV 2-02S", "Stern"});
    addRow({"CQV 2-02D", "Dreieck", 61.1, 4, 52, 89, 33600, 44.96});
    const auto d = read("CQV 2-02D", "Dreieck");
    EXPECT_EQ(d->s_GeraeteArtNr, "6110210");
    EXPECT_EQ(d->s_GeraeteGrundABM, "6110200");
    EXPECT_EQ(d->s_EuroVent, "JA");
    EXPECT_DOUBLE_EQ(d->d_Nettogewicht, 155);
    EXPECT_DOUBLE_EQ(d->d_Bruttogewicht, 196);
    EXPECT_EQ(d->s_ArtNrVent, "L800D");
    EXPECT_EQ(d->i_AnzVent, 2);
    EXPECT_DOUBLE_EQ(d->d_AnschlussEin, 35);
    EXPECT_DOUBLE_EQ(d->d_AnschlussAUS, 28);
    EXPECT_EQ(d->s_Anschl_Mass_Einh, "mm");
    EXPECT_EQ(d->s_MatRohr, "Cu");
    EXPECT_EQ(d->s_MatLam, "Al");
    EXPECT_EQ(d->s_MatGeh, "St");
    EXPECT_EQ(d->s_Lack, "RAL 7035");
    EXPECT_EQ(d->i_ANZ_DREH, 1);
    EXPECT_EQ(d->s_Geblaese, "Axialventilator");
    EXPECT_EQ(d->i_FLDurchm.toInt(), 800);
    EXPECT_EQ(d->v_Vent_DREH1.toString(), "Dreieck");
    EXPECT_FALSE(d->v_Vent_DREH2.isValid());
    EXPECT_EQ(d->i_MassH, 1350);
    EXPECT_EQ(d->i_MassB, 1550);
    EXPECT_EQ(d->i_MassE1, 1350);
    EXPECT_EQ(d->i_MassE2, 0); // not given
    EXPECT_EQ(d->i_MassE3, 2300);
    EXPECT_EQ(d->i_PackMassT, 2550);
    EXPECT_EQ(d->s_Zeich_Seitenans, "lv_611_seite.bmp");
    // The front view of the two-fan size.
    EXPECT_EQ(d->s_Zeich_Vorderans, "lv_611_2_vorne.bmp");
    // One speed: the chosen row is point 1 (not the first row of the set), point 2 is blank.
    EXPECT_EQ(d->s_BArt1, "Dreieck");
    EXPECT_DOUBLE_EQ(d->d_VerFlLstg1, 61.1);
    EXPECT_EQ(d->i_Lwa1, 89);
    EXPECT_DOUBLE_EQ(d->d_Lpa1, 52);
    EXPECT_EQ(d->i_VerDampfID, 2);
    EXPECT_EQ(d->s_tceffV1, "45,0");
    EXPECT_EQ(d->s_BArt2, " ");
    EXPECT_DOUBLE_EQ(d->d_VerFlLstg2, 0);
}

TEST_F(AlvData, VariantsReadTheirOwnMaterialsAndFan) {
    addRow({"CQV 2-02D", "Dreieck"});
    // Corrosion protection 61: fins of coated aluminium; fan variant 11: two speeds.
    const auto d = read("CQV 2-02D", "Dreieck", 61, 11);
    EXPECT_EQ(d->s_MatLam, "Alb");
    EXPECT_EQ(d->i_ANZ_DREH, 2);
    EXPECT_EQ(d->v_Vent_DREH2.toString(), "Stern");
}

// Which rows become the operating points: the remembered mode first, the unit's other speed
// second; only the chosen unit's rows of this request count.
TEST_F(AlvData, OperatingPointsComeFromTheChosenUnitsRows) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        const char* remembered;
        const char* point1;
        double capacity1;
        const char* point2; // " ": blank
    };
    const Case cases[] = {
        {"other speed first in the set",
         {{"CQV 2-02D", "Stern", 50}, {"CQV 2-02D", "Dreieck", 61}},
         "Dreieck",
         "Dreieck",
         61,
         "Stern"},
        {"remembered speed first",
         {{"CQV 2-02D", "Dreieck", 61}, {"CQV 2-02D", "Stern", 50}},
         "Dreieck",
         "Dreieck",
         61,
         "Stern"},
        // Another unit's row first and no row of the remembered mode: still the unit's own rows.
        {"no row of the remembered mode",
         {{"CQH 3-05D", "Dreieck", 90}, {"CQV 2-02D", "Stern", 50}},
         "Dreieck",
         "Stern",
         50,
         " "},
        {"no second speed in the set",
         {{"CQV 2-02D", "Dreieck", 61}, {"CQH 3-05D", "Stern", 90}},
         "Dreieck",
         "Dreieck",
         61,
         " "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        set = std::make_shared<CLS_AlvSet>();
        for (const Row& row : test.rows)
            addRow(row);
        const auto d = read("CQV 2-02D", test.remembered, 1, 11);
        EXPECT_EQ(d->s_BArt1, test.point1);
        EXPECT_DOUBLE_EQ(d->d_VerFlLstg1, test.capacity1);
        EXPECT_EQ(d->s_BArt2, test.point2);
        if (QString(test.point2) == " ") {
            EXPECT_DOUBLE_EQ(d->d_VerFlLstg2, 0);
        }
    }
}

TEST_F(AlvData, AnEarlierRequestLeavesNoOperatingPointBehind) {
    Cls_DAO_AlvReport dao;
    addRow({"CQV 2-02D", "Dreieck", 61, 4, 52, 89, 33600, 45});
    addRow({"CQV 2-02D", "Stern", 50, 4, 45, 82, 25000, 47});
    const auto first = read("CQV 2-02D", "Dreieck", 1, 11, &dao);
    EXPECT_EQ(first->s_BArt2, "Stern");
    EXPECT_EQ(first->s_tceffV2, "47,0");
    // The next request's set holds no second speed: its point 2 is blank, not the first one's.
    set = std::make_shared<CLS_AlvSet>();
    addRow({"CQV 2-02D", "Dreieck", 61, 4, 52, 89, 33600, 45});
    const auto second = read("CQV 2-02D", "Dreieck", 1, 11, &dao);
    EXPECT_EQ(second->s_BArt2, " ");
    EXPECT_EQ(second->s_tceffV2, " ");
    EXPECT_DOUBLE_EQ(second->d_VerFlLstg2, 0);
    // And a set without the unit at all gives no operating point.
    set = std::make_shared<CLS_AlvSet>();
    addRow({"CQH 3-05D", "Dreieck", 90});
    const auto third = read("CQV 2-02D", "Dreieck", 1, 11, &dao);
    EXPECT_TRUE(third->s_BArt1.isEmpty());
    EXPECT_DOUBLE_EQ(third->d_VerFlLstg1, 0);
}

TEST_F(AlvData, OneSpeedUnitWhoseGridShowsAnotherModeGetsNoPoint) {
    addRow({"CQV 2-02D", "Dreieck"});
    Cls_DAO_AlvReport dao;
    dao.AppControler = controller.get();
    auto d = newRecord();
    dao.GetReportdata(*d, "CQV 2-02D", 1, 1, set->Items(), {"CQV 2-02D", "Dreieck", "Stern"});
    EXPECT_TRUE(d->s_BArt1.isEmpty());
}

TEST_F(AlvData, KeysAreComparedNotMatchedAsPatterns) {
    addRow({"CQV 2-02D", "Dreieck"});
    // "_" would match any character in a pattern: no unit is called so.
    EXPECT_THROW(read("CQV 2-02_", "Dreieck"), ReportDataError);
    EXPECT_THROW(read("CQV 2-02%", "Dreieck"), ReportDataError);
}

TEST_F(AlvData, RecordTemperatureAndModeTexts) {
    addRow({"CQV 2-02D", "Dreieck", 61, 4, 50, 80, 30000, 45.04});
    Cls_AlvReportdata d;
    d.AlvSet = set;
    d.seps = controller->GetEnvt().separators();
    d.setTceff(1, 3);
    EXPECT_TRUE(d.s_tceffV_A.isEmpty());
    EXPECT_TRUE(d.s_tceffV_B.isEmpty());
    d.setTceff(1, 1);
    EXPECT_EQ(d.s_tceffV_A, "45,0");
    d.setTceff(0, 2);
    EXPECT_EQ(d.s_tceffV_B, "0,0");
    d.setTceff(9, 2); // a row the set does not hold
    EXPECT_EQ(d.s_tceffV_B, "0,0");

    ColumnModel* model = controller->getViewAdapt(D::I_VFL);
    EXPECT_EQ(Cls_AlvReportdata::getBetriebsArt("dreieck", model),
              Cls_AlvReportdata::getBetriebsArt("Dreieck", model));
    EXPECT_FALSE(Cls_AlvReportdata::getBetriebsArt("Dreieck", model).isEmpty());
    EXPECT_TRUE(Cls_AlvReportdata::getBetriebsArt("Kein Modus", model).isEmpty());
}

TEST_F(AlvData, OperatingPointTexts) {
    duty();
    addRow({"CQV 2-02D", "Dreieck", 61.14, 4.4, 52.4, 89, 33600.4, 45.04});
    addRow({"CQV 2-02D", "Stern", 50.5, 4.4, 45.6, 82, 25200, 47.2});
    // Two speeds.
    auto d = read("CQV 2-02D", "Dreieck", 1, 11);
    helper.UserDataHolen(*d, controller->UserData());
    helper.FormatAlv(*d);
    EXPECT_EQ(d->s_BetrArt1, "Dreieck");
    EXPECT_EQ(d->s_VerFlLstg1, "61,14");
    EXPECT_EQ(d->s_LuftEin1, "25,0");
    EXPECT_EQ(d->s_VerFlTemp1, "40,0");
    EXPECT_DOUBLE_EQ(d->d_Straenge1, 4);
    EXPECT_EQ(d->s_Lwa1, "89");
    EXPECT_EQ(d->s_Lpa1, "52");
    EXPECT_EQ(d->s_LuftStr1, "33600");
    EXPECT_EQ(d->VTeff1, "45,0 (" + text(2177) + " 350,00\u00A0kW)");
    EXPECT_EQ(d->s_VerFlLstg2, "50,50");
    EXPECT_EQ(d->s_Lwa2, " / 82");
    EXPECT_EQ(d->s_Lpa2, " / 46");
    EXPECT_EQ(d->s_Luftstr2, " / 25200");
    EXPECT_EQ(d->s_BetrArt2, "Stern");
    EXPECT_EQ(d->s_Kaeltem2, "R404A");
    EXPECT_EQ(d->VTeff2, "47,2 (" + text(2177) + " 350,00\u00A0kW)");
    EXPECT_EQ(d->s_Kaeltem, "R404A");
    EXPECT_EQ(d->s_Schutzart.left(2), "; ");

    // One speed: point 2 blank (one blank, or empty for the sound and air texts).
    d = read("CQV 2-02D", "Dreieck");
    helper.UserDataHolen(*d, controller->UserData());
    helper.FormatAlv(*d);
    EXPECT_EQ(d->VTeff1, "45,0 (" + text(2177) + " 350,00\u00A0kW)");
    for (const QString* blank : {&d->s_VerFlLstg2, &d->s_LuftEin2, &d->s_VerFlTemp2, &d->s_BetrArt2,
                                 &d->s_Kaeltem2, &d->s_TCeffVal2, &d->VTeff2})
        EXPECT_EQ(*blank, " ");
    EXPECT_TRUE(d->s_Lwa2.isEmpty());
    EXPECT_TRUE(d->s_Lpa2.isEmpty());
    EXPECT_TRUE(d->s_Luftstr2.isEmpty());
    EXPECT_EQ(d->s_AnschlussEin, "35");
    EXPECT_EQ(d->s_Nettogewicht, "155");
    // The fan's second speed is Null: no " / " text.
    EXPECT_TRUE(d->s_Vent_DREH2.isEmpty());

    // A fan of one speed has no point 2, whatever row of another mode the set holds.
    d = read("CQV 2-02D", "Dreieck", 1, 11);
    ASSERT_EQ(d->s_BArt2, "Stern");
    d->i_ANZ_DREH = 1;
    helper.UserDataHolen(*d, controller->UserData());
    helper.FormatAlv(*d);
    EXPECT_EQ(d->VTeff2, " ");
    EXPECT_EQ(d->s_BetrArt2, " ");
    EXPECT_TRUE(d->s_Lwa2.isEmpty());

    // A unit with two speeds whose set holds one row: point 2 blank like a one-speed unit.
    set = std::make_shared<CLS_AlvSet>();
    addRow({"CQV 2-02D", "Dreieck", 61.14, 4.4, 52.4, 89, 33600.4, 45.04});
    d = read("CQV 2-02D", "Dreieck", 1, 11);
    helper.UserDataHolen(*d, controller->UserData());
    helper.FormatAlv(*d);
    EXPECT_EQ(d->VTeff2, " ");
    EXPECT_TRUE(d->s_Lwa2.isEmpty());
}

TEST_F(AlvData, CurrencyDiscountAndTaxTexts) {
    struct Case {
        const char *currency, *discount, *taxFactor;
        QString rabatt, steuer;
    };
    const QString incl = QStringLiteral(" ") + text(2157);
    const Case cases[] = {
        {"", "0,75", "0,19", "", ""},
        {"EUR", "1", "", "", text(1084) + " MwSt."},
        {"EUR", "0,95", "0,19", incl + "5,00 % " + text(1406), text(1084) + " 19,0 % MwSt."},
        {"EUR", "0,75", "0", incl + "25,00 % " + text(1406), text(1084) + " MwSt."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.currency + std::string("/") + test.discount + "/" + test.taxFactor);
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(test.currency);
        e.setRabattFaktor(test.discount);
        e.setSteuerFaktor(test.taxFactor);
        Cls_AlvReportdata d;
        helper.HoleWaehrungsDaten(d, e, frimo::parseLocaleNumber(e.RabattFaktor(), e.separators()));
        EXPECT_EQ(d.s_Waehrung, test.currency);
        EXPECT_EQ(d.s_Rabatt, test.rabatt);
        EXPECT_EQ(d.s_Steuer, test.steuer);
    }
}

TEST_F(AlvData, FamilyCaptionSoundDistanceAndDimensions) {
    const struct {
        const char* name;
        int16_t id; // 0: unchanged
    } families[] = {{"cjvk 1-01", 1122},
                    {"CJ-HK 1-01/100", 1122},
                    {"CQV 2-02D", 2096},
                    {"yqv 2-02S", 2096},
                    {"NQV 4-03D", 2096},
                    {"GQV 2-01D", 0},
                    {"", 0}};
    for (const auto& f : families) {
        Cls_AlvReportdata d;
        d.s_KuehlerBez = "vorher";
        d.s_GeraeteBez = f.name;
        Cls_AlvReportHelper::KuehlerBez(d, *controller);
        EXPECT_EQ(d.s_KuehlerBez, f.id ? text(f.id) : QString("vorher")) << f.name;
    }

    Cls_UserDataFilter& u = duty();
    Cls_AlvReportdata d;
    u.setSchallentf(2.5);
    helper.Schallber(d, u, D::I_SAuswahl);
    EXPECT_EQ(d.i_Lpa, 2);
    u.setSchallentf(10);
    u.setModLpaLwa(D::i_Lpa);
    QVariant profi = 5.0;
    u.LetGeraeteDaten(D::I_GerEntfProfi, profi);
    helper.Schallber(d, u, D::I_PAuswahl);
    EXPECT_EQ(d.i_Lpa, 5);
    helper.Schallber(d, u, D::I_SAuswahl);
    EXPECT_EQ(d.i_Lpa, 10);

    d.i_MassH = 0;
    d.i_MassB = 1250;
    helper.GeraeteAbMass(d);
    EXPECT_EQ(d.s_MassH, " - ");
    EXPECT_EQ(d.s_MassB, "1250 mm");
}

// Which fields the user may edit after they are filled, by field id and document.
TEST_F(AlvData, OpenFieldsByIdAndDocument) {
    QTemporaryDir dir;
    const QString file = dir.filePath("fields.tx");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report-template version="1">
  <p><field id="4" name="Geraetebez"/> <field id="5" name="Referenz"/> <field id="85" name="WertBemerkungen"/></p>
  <p><field id="101" name="Wertz.Hdn"/> <field id="227" name="WertReferenz"/> <field id="228" name="WertKuehlstelle"/></p>
  <p><field id="229" name="Doppelt"/> <field id="230" name="Doppelt"/></p>
</report-template>
)");
    out.close();
    const struct {
        int16_t type;
        const char* field;
        bool open;
    } cases[] = {
        {D::I_ANGEBOTSBLATT, "Wertz.Hdn", true},      {D::I_ANGEBOTSBLATT, "Geraetebez", false},
        {D::I_GERAETEBLATT, "Geraetebez", true},      {D::I_GERAETEBLATT, "Wertz.Hdn", false},
        {D::I_GERAETEBLATT, "WertBemerkungen", true}, {D::I_ANGEBOTSBLATT, "WertReferenz", true},
        {D::I_GERAETEBLATT, "WertReferenz", true},    {D::I_ANGEBOTSBLATT, "WertKuehlstelle", true},
        {D::I_GERAETEBLATT, "WertKuehlstelle", true}, {D::I_ANGEBOTSBLATT, "Referenz", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.field) + (test.type == D::I_GERAETEBLATT ? " sheet" : " offer"));
        Cls_AlvReportHelper h;
        h.AppControler = controller.get();
        ReportWindow::defaultInstance().SetReportTypId(test.type);
        ReportDocument& doc = h.document();
        ASSERT_TRUE(doc.loadFile(file));
        h.SetField(test.field, "x");
        EXPECT_EQ(doc.fieldChangeable(), test.open);
    }
    // Every field the multi-circuit offer fills stays open, also one with id 5; a name that is
    // not there changes nothing; of two fields of one name only the first is filled.
    Cls_AlvReportHelper h;
    h.AppControler = controller.get();
    ReportWindow::defaultInstance().SetReportTypId(D::I_ANGEBOTSBLATT);
    ReportDocument& doc = h.document();
    ASSERT_TRUE(doc.loadFile(file));
    h.SetField_Kr("Referenz", "Ref.");
    EXPECT_EQ(doc.currentField(), 5);
    EXPECT_TRUE(doc.fieldChangeable());
    const QString before = doc.text();
    h.SetField("Fehlt", "x");
    EXPECT_EQ(doc.text(), before);
    h.SetField("Doppelt", "eins");
    doc.setCurrentField(230);
    EXPECT_TRUE(doc.fieldText().isEmpty());
    doc.setCurrentField(229);
    EXPECT_EQ(doc.fieldText(), "eins");
}

} // namespace
