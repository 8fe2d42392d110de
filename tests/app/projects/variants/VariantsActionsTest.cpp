// The project position the air-cooler dialog builds from its choices: gross prices, one line
// per chosen row, the free other line by user role, the stock flag; and the checks before it.

#include "VariantsDialogFixture.h"

#include "RecordingProjects.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectPos.h"

#include <QPushButton>

namespace {

class DialogPosition : public FormVarianten {
protected:
    void SetUp() override {
        FormVarianten::SetUp();
        auto recording = std::make_unique<RecordingProjects>();
        projects = recording.get();
        ctrl.setProjectControler(std::move(recording));
        ctrl.Envirement().setRabattFaktor("0,8");
        ctrl.Envirement().WertBenutzerArt = D::I_RollKunde;
        // The profi selection drives the hidden dialog: no re-selection in these tests.
        ctrl.UserData().setProfiAuswahl(true);
        auto selection = std::make_shared<Cls_ProjectPos>(&ctrl);
        selection->bLager = true;
        selection->sProko_LG1 = "500";
        selection->bhat_VAR_Proko2 = true;
        selection->GeraetePreis = selection->Brutto1Price = "999,00";
        dlg.setBenutzerSelection(selection);
    }
    /// A unit at 800 with one fan variant at 80 and the VUSK-EN rows of a QXI unit.
    Cls_VarZubSet unit800() {
        Cls_VarZubSet set;
        set.KuehlerBez = "QXI-F 2-01B";
        set.KuehlerArtno = "4260120";
        set.KuehlerPreis = "800";
        CtrItem fan = item(50, "V-50", "1 x 778", 80);
        fan.Proko_LG1 = "40";
        fan.Kennzeichen = "L";
        put(set, D::I_CtrVent, {fan, item(100, "V-100", "1 x V100", 30)});
        put(set, D::I_CtrVuskEn, {item(390, "VUSK-EN", "1 x VU", 12.5)});
        put(set, D::I_CtrVuskEnV462, {item(400, "VUSK-EN V462", "000123", 16)});
        return set;
    }
    std::shared_ptr<Cls_ProjectPos> handOver() {
        projects->position.reset();
        ctl<QPushButton>("Btn_Project")->click();
        return projects->position;
    }
    QStringList lines(const Cls_ProjectPos& pos, const char* field) {
        QStringList out;
        RecordSet rows = pos.ProjectDataZubehor.RsZ.clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.value(QLatin1String(field)).toString();
        return out;
    }
    RecordingProjects* projects = nullptr;
};

TEST_F(DialogPosition, GrossPricesOfUnitAndTotal) {
    dlg.ShowDlg(unit800(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(1);
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
    EXPECT_EQ(pos->TypName, "QXI-F 2-01B");
    EXPECT_EQ(pos->GeraetePreis, "1.000,00");
    EXPECT_EQ(pos->Brutto1Price, "1.100,00");
    // The cost fields come from the window's row.
    EXPECT_EQ(pos->sProko_LG1, "500");
    EXPECT_TRUE(pos->bhat_VAR_Proko2);
    EXPECT_EQ(lines(*pos, "Artikelnr"), QStringList{"1 x 778"});
    EXPECT_EQ(lines(*pos, "artikelbez"), QStringList{"V-50"});
    EXPECT_EQ(lines(*pos, "Artikelbrutto"), QStringList{"100,00"});
    EXPECT_EQ(lines(*pos, "Z_ProKo_LG1"), QStringList{"40,00"});
    EXPECT_TRUE(pos->bLager);
    EXPECT_EQ(projects->shown, 1);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DialogPosition, AVariantBuiltToOrderIsNoStockUnit) {
    dlg.ShowDlg(unit800(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(2); // article "1 x V100"
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr);
    EXPECT_FALSE(pos->bLager);
    EXPECT_EQ(pos->Brutto1Price, "1.037,50");
}

// Each list's last entry (past the no-choice entry and the first one), up to the last list of the
// dialog, and the last housing row become lines of their own, each with its own article and its
// price over the discount factor.
TEST_F(DialogPosition, TheLastEntryOfEachListGoesIntoThePositionWithItsPrice) {
    Cls_VarZubSet set = unit800();
    // The last fan is not V-100, which locks the stainless housing.
    put(set, D::I_CtrVent, {item(100, "V-100", "1 x V100", 30), item(50, "V-50", "1 x 778", 80)});
    put(set, D::I_CtrGehaeuse, {item(210, "", "G210", 7), item(230, "", "G230", 8)});
    put(set, D::I_CtrKorr, {item(60, "Lack", "K1", 5), item(61, "Lack+", "K2", 9)});
    put(set, D::I_CtrBefest, {item(70, "Fuss", "B1", 2), item(71, "Fuss+", "B2", 6)});
    put(set, D::I_CtrHeizreg, {item(370, "Reg", "1 x Z-370", 100), item(375, "Reg+", "1 x Z-375", 140)});
    put(set, D::I_CtrRegeler, {item(80, "Regler", "R1", 50), item(81, "Regler+", "R2", 64)});
    dlg.ShowDlg(set, D::I_LKR);
    for (const char* list : {"combo_ventilator", "Combo_rostschutz", "Combo_befestigung",
                             "Combo_heizregister", "Combo_Regler"}) {
        ASSERT_EQ(combo(list)->count(), 3) << list;
        combo(list)->setCurrentIndex(2);
    }
    ASSERT_TRUE(box("Check_gehaeuseedelstahl")->isEnabled());
    box("Check_gehaeuseedelstahl")->setChecked(true);
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr) << messages.join(" | ").toStdString();
    EXPECT_EQ(lines(*pos, "Artikelnr"), (QStringList{"1 x 778", "G230", "K2", "B2", "1 x Z-375", "R2"}));
    // 80, 8, 9, 6, 140 and 64 over 0.8.
    EXPECT_EQ(lines(*pos, "Artikelbrutto"),
              (QStringList{"100,00", "10,00", "11,25", "7,50", "175,00", "80,00"}));
    EXPECT_EQ(pos->GeraetePreis, "1.000,00");
    // (800 + 80 + 8 + 9 + 6 + 140 + 64) / 0.8
    EXPECT_EQ(pos->Brutto1Price, "1.383,75");
}

TEST_F(DialogPosition, VuskenLineCarriesTheV462EntryWhenTheRulesChoseIt) {
    ctrl.UserData().Ventilator = "100";
    dlg.ShowDlg(unit800(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(2);
    box("Check_abtauzbhvusken")->setChecked(true);
    ASSERT_EQ(dlg.ctrVuskEnAktiv(), D::I_CtrVuskEnV462);
    const auto pos = handOver();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(lines(*pos, "Artikelnr"), (QStringList{"1 x V100", "000123"}));
    EXPECT_EQ(lines(*pos, "Artikelbrutto"), (QStringList{"37,50", "20,00"}));
}

TEST_F(DialogPosition, FreeOtherLineByRole) {
    // The customer types the line's article number into the middle field, which is kept; the
    // internal role types its cost there, and the line has the placeholder.
    struct Case {
        int16_t role;
        bool line;
        const char* cost;
        const char* article;
    } const cases[] = {
        {D::I_RollKunde, true, "", "12"}, {D::I_RollIntern, true, "12,00", "<artNr>"}, {7, false, "", ""}};
    for (const Case& c : cases) {
        ctrl.Envirement().WertBenutzerArt = c.role;
        dlg.ShowDlg(unit800(), D::I_LKR);
        ctl<QLineEdit>("txtSonstiges")->setText("Montage");
        ctl<QLineEdit>("tf_sonstiges")->setText("12");
        ctl<QLineEdit>("tf_sonstigesPreis")->setText("100");
        const auto pos = handOver();
        ASSERT_NE(pos, nullptr) << c.role;
        // The field keeps the user's text; the position marks it as the user's own.
        EXPECT_EQ(field("txtSonstiges"), "Montage");
        if (!c.line) {
            EXPECT_TRUE(lines(*pos, "Artikelnr").isEmpty()) << c.role;
            continue;
        }
        EXPECT_EQ(lines(*pos, "Artikelnr"), QStringList{QString::fromLatin1(c.article)}) << c.role;
        EXPECT_EQ(lines(*pos, "artikelbez"), QStringList{" * Montage"});
        EXPECT_EQ(lines(*pos, "Artikelbrutto"), QStringList{"125,00"});
        EXPECT_EQ(lines(*pos, "Z_ProKo_LG3").value(0), QString::fromLatin1(c.cost)) << c.role;
        EXPECT_EQ(lines(*pos, "Z_ProKo_Lager"), QStringList{"0,00"});
        EXPECT_EQ(lines(*pos, "Z_Lager"), QStringList{"false"});
        // A second press marks the line once as well and leaves the field as typed.
        const auto again = handOver();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(lines(*again, "artikelbez"), QStringList{" * Montage"});
        EXPECT_EQ(field("txtSonstiges"), "Montage");
    }
}

// The air coolers' dialog shares the check: the message names the missing article number and
// the focus goes to it (it went to the price, which was filled, without a word).
TEST_F(DialogPosition, APartlyFilledOtherLineStopsWithTheFocusOnTheFieldItMisses) {
    dlg.b_MeShow = true;
    dlg.ShowDlg(unit800(), D::I_LKR);
    ctl<QLineEdit>("txtSonstiges")->setText("Montage");
    ctl<QLineEdit>("tf_sonstigesPreis")->setText("100");
    messages.clear();
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_EQ(field("txtSonstiges"), "Montage");
    EXPECT_EQ(field("tf_sonstigesPreis"), "100");
    EXPECT_EQ(dlg.focusWidget(), ctl<QLineEdit>("tf_sonstiges"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ctrl.LoadString(3893).arg(ctrl.LoadString(1648), ctrl.LoadString(3895)));
    EXPECT_EQ(projects->shown, 0);
}

TEST_F(DialogPosition, AZeroDiscountFactorOrALetterPriceHandsNothingOn) {
    dlg.ShowDlg(unit800(), D::I_LKR);
    ctrl.Envirement().setRabattFaktor("0");
    EXPECT_EQ(handOver(), nullptr);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), ctrl.LoadString(I_MsgBruttoFaktorNull));
    ctrl.Envirement().setRabattFaktor("0,8");
    ctl<QLineEdit>("txtSonstiges")->setText("Montage");
    ctl<QLineEdit>("tf_sonstiges")->setText("12");
    ctl<QLineEdit>("tf_sonstigesPreis")->setText("hundert");
    EXPECT_EQ(handOver(), nullptr);
    EXPECT_TRUE(messages.last().contains("hundert"));
    EXPECT_EQ(projects->shown, 0);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

} // namespace
