#include "DxWindowFixture.h"

#include "core/OptionWindow.h"
#include "options/DlgZu_Typauswahl.h"
#include "options/Form_DlgZu.h"
#include "selection/DlgZu_Kuehlertypen.h"

#include <QListWidget>
#include <QPushButton>

namespace {

using D = Cls_Definitions;

class DxTypePreset : public DxWindow {
protected:
    /// The menu entry "Geräteauswahl" of the DX window.
    Form_DlgZu* openTypePage() {
        QAction* entry = window->findChild<QAction*>("mnu_2");
        EXPECT_NE(entry, nullptr);
        if (entry != nullptr) entry->trigger();
        auto* options = dynamic_cast<Form_DlgZu*>(controller->ViewDlgZu());
        EXPECT_NE(options, nullptr);
        return options;
    }
};

TEST_F(DxTypePreset, ASmallUnitForALargeDutyStaysRatedAtItsOwnCapacity) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-8", "400");
    Form_DlgZu* options = openTypePage();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(options->shownPage(), Form_DlgZu::I_PageTypauswahl);
    DlgZu_Typauswahl* page = options->DlgZu_Typauswahl1();
    auto* groups = page->findChild<QComboBox*>("Combo_Geraetetyp");
    groups->setCurrentIndex(groups->findText("Perlane QX"));
    auto* list = page->findChild<QListWidget*>("Listbox_Geraeteauswahl");
    ASSERT_GT(list->count(), 0);
    list->setCurrentRow(0); // the smallest size
    const QString designation = list->currentItem()->text();
    page->findChild<QPushButton*>("cmd_OK")->click();

    EXPECT_FALSE(options->isVisible());
    ASSERT_NE(window->getData(), nullptr) << messages().join(" | ").toStdString();
    RecordSet& rows = window->getData()->Items();
    ASSERT_EQ(rows.recordCount(), 1) << messages().join(" | ").toStdString();
    rows.moveFirst();
    EXPECT_EQ(rows.value("typ").toString(), designation);
    const double own = rows.value("Leistung").toDouble();
    EXPECT_GT(own, 0);
    EXPECT_LT(own, 400);
    // The unit's own capacity became the duty of the rating.
    EXPECT_DOUBLE_EQ(controller->UserData().Kaelteleistung, own);
    // The series and the unit's fin class on the pickers, the tile on the type page.
    auto* lam = dynamic_cast<SeriesPicker*>(window->buttonPicker("MachVerdLam"));
    ASSERT_NE(lam, nullptr);
    EXPECT_EQ(lam->activeCodes().size(), 1);
    auto* tiles = window->findChild<DlgZu_Kuehlertypen*>("DlgZu_Kuehlertypen");
    ASSERT_NE(tiles, nullptr);
    int activeTiles = 0;
    for (int16_t tile = 0; tile < DlgZu_Kuehlertypen::kTiles; ++tile)
        activeTiles += tiles->isPictureActive(tile) ? 1 : 0;
    EXPECT_EQ(activeTiles, 1);
    // The preset ends with the search: the next search of the window is unrestricted.
    EXPECT_TRUE(controller->UserData().s_TypBezVorgabe.isEmpty());
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

} // namespace
