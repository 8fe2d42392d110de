/*
 * Drives the selection panels as a user or a calling program would and checks what they show and
 * what they hand to the search. Most tests build a FakeHost for one window kind and let it create
 * the panel by name. They then fill or set the panel and read the result from its widgets, from a
 * Cls_UserDataFilter filled by ControlValues, or from the host's controller. State such as caller
 * presets, units and separators lives in that controller, so it has to be set before the panel
 * call that reads it. The lists are empty until SetControlItems has run with the item records. The
 * remaining tests check two text-fitting helpers on bare Qt widgets.
 */
#include "FakeHost.h"

#include "MessageBoxRecorder.h"
#include "model/UnitsTestSupport.h"

#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "selection/BlockHost.h"
#include "selection/DlgZu_SchallVorg.h"
#include "selection/MachAuswahl.h"
#include "selection/MachBilder.h"
#include "selection/MachineEquip.h"
#include "selection/MachineZusatz.h"
#include "selection/PictureBox.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using D = Cls_Definitions;

/// Control items: text, id, group, offered for QX, QZ, CQV.
void fillItems(RecordSet& items) {
    // The fields have to exist before the rows are written. Only "Bez" holds text; the ids, groups
    // and series flags are integers.
    for (const char* name : {"Bez", "bez_id", "zugeh", "QX", "QZ", "CQV"})
        items.appendField(name, QString(name) == "Bez" ? RecordSet::FieldType::Text
                                                       : RecordSet::FieldType::Integer);
    // The ids differ from the row positions, so a panel that handed on a position instead of an id
    // would be caught. "Standard" sits in group 9999, which feeds both the fan and the corrosion
    // list. "Nirgends" is in fan group 10 but is offered for no series, so it must stay out of the
    // lists. The expected entries follow the order of these rows, so moving a row changes the
    // tests below.
    const struct {
        const char* text;
        int id, group, qx, qz, cqv;
    } rows[] = {
        {"Elektro", 3, 50, 1, 0, 0},    {"Umluft", 2, 50, 1, 1, 0},     {"Heissgas", 4, 50, 0, 1, 0},
        {"Standard", 1, 9999, 1, 1, 1}, {"EC-Motor", 100, 10, 1, 0, 1}, {"Drehzahl", 7, 1010, 0, 1, 0},
        {"Epoxy", 8, 60, 1, 1, 0},      {"Nirgends", 9, 10, 0, 0, 0},
    };
    // addNew opens the record that the setValue calls after it fill, so it comes first in the
    // loop.
    for (const auto& r : rows) {
        items.addNew();
        items.setValue("Bez", r.text);
        items.setValue("bez_id", r.id);
        items.setValue("zugeh", r.group);
        items.setValue("QX", r.qx);
        items.setValue("QZ", r.qz);
        items.setValue("CQV", r.cqv);
    }
}

// Keeps the order of the list, so a comparison with the result checks the sequence of the entries
// as well as their presence.
QStringList entries(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST(EquipmentPanelTest, ListsDefaultsAndPresets) {
    FakeHost host(D::I_LKR);
    fillItems(host.items);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    ASSERT_NE(panel, nullptr);
    // A list holding one empty string counts as no series. An item is listed as soon as one of the
    // active series offers it: Elektro only by QX, Heissgas only by QZ, and Umluft by both yet
    // listed once.
    panel->SetControlItems({QString()}, host.items); // default series QX and QZ
    EXPECT_EQ(entries(panel->CboxAbtauung()), QStringList({"Elektro", "Umluft", "Heissgas"}));
    // The default defrost kind is Umluft at position 1, not the first entry of the list.
    EXPECT_EQ(panel->CboxAbtauung()->currentText(), "Umluft");
    EXPECT_EQ(entries(panel->CboxVentilator()), QStringList({"Standard", "EC-Motor", "Drehzahl"}));
    EXPECT_EQ(panel->CboxVentilator()->currentText(), "Standard");
    EXPECT_EQ(entries(panel->CboxKorrosion()), QStringList({"Standard", "Epoxy"}));
    // The panel writes the series it fell back on into the user data, where other code can read
    // them as the active ones.
    EXPECT_EQ(host.controler.UserData().ActiveBtns(), QStringList({"QX", "QZ"}));
    EXPECT_TRUE(panel->CboxKorrosion()->isEnabled()) << "the second defrost kind leaves it free";

    // A defrost kind from the third on locks the corrosion list on its first entry.
    panel->CboxKorrosion()->setCurrentIndex(1);
    // Position 2 is Heissgas. The corrosion list was put on Epoxy just before, so finding
    // "Standard" afterwards shows that the lock also resets the choice and does not merely disable
    // the list.
    panel->CboxAbtauung()->setCurrentIndex(2);
    EXPECT_FALSE(panel->CboxKorrosion()->isEnabled());
    EXPECT_EQ(panel->CboxKorrosion()->currentText(), "Standard");
    panel->CboxAbtauung()->setCurrentIndex(1);
    EXPECT_TRUE(panel->CboxKorrosion()->isEnabled());

    // The caller's presets, matched without regard to case; a rebuild keeps the defrost kind.
    host.controler.Auswahlkriterien.setCboxVentilator("ec-motor");
    // With QX alone Heissgas drops out, as its QX flag is 0, while Umluft and EC-Motor remain.
    // "EC-Motor" is taken although the preset is written in lower case.
    panel->SetControlItems({"QX"}, host.items);
    EXPECT_EQ(entries(panel->CboxAbtauung()), QStringList({"Elektro", "Umluft"}));
    EXPECT_EQ(panel->CboxAbtauung()->currentText(), "Umluft");
    EXPECT_EQ(panel->CboxVentilator()->currentText(), "EC-Motor");
    // A kind the user chose survives the rebuild too, not only the default one.
    panel->CboxAbtauung()->setCurrentIndex(0);
    // Elektro stands at position 0 and is not the default, so a rebuild that fell back to Umluft
    // would fail here.
    panel->SetControlItems({"QX", "QZ"}, host.items);
    EXPECT_EQ(panel->CboxAbtauung()->currentText(), "Elektro");
    panel->CboxAbtauung()->setCurrentIndex(1);

    // The filter carries ids from the item records, not positions: Umluft is at position 1 but
    // gives 2. The fan id travels as text, "100", whereas the other two are numbers.
    Cls_UserDataFilter filter;
    panel->ControlValues(filter);
    EXPECT_EQ(filter.Abtauung, 2);
    EXPECT_EQ(filter.Ventilator, "100");
    EXPECT_EQ(filter.Korrosion, 1);
}

// A caller's fan the list lacks is noted as not taken, and forgotten once a refill offers it.
TEST(EquipmentPanelTest, ACallersFanIsNotedUntilTheListOffersIt) {
    FakeHost host(D::I_LKR);
    fillItems(host.items);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    // Drehzahl has QX 0 and QZ 1, so the first fill cannot offer it and the second one can.
    host.controler.Auswahlkriterien.setCboxVentilator("drehzahl");
    panel->SetControlItems({"QX"}, host.items); // only QZ offers it
    // The note has the form key=value and keeps the caller's own spelling, here in lower case.
    EXPECT_EQ(host.controler.Auswahlkriterien.NichtUebernommen(), QStringList{"P_CboxFan=drehzahl"});
    // The preset outlives its refusal: the refill tries it again, selects the entry and removes
    // the note.
    panel->SetControlItems({"QX", "QZ"}, host.items);
    EXPECT_EQ(panel->CboxVentilator()->currentText(), "Drehzahl");
    EXPECT_TRUE(host.controler.Auswahlkriterien.NichtUebernommen().isEmpty());
}

// The item groups of the three lists (items.tsv): 50 defrost; 9999, 10, 20, 1010, 1020 fans; 9999,
// 60 corrosion protection. Items of other groups appear in none of them.
TEST(EquipmentPanelTest, EachListShowsTheItemsOfItsGroups) {
    FakeHost host(D::I_LKR);
    RecordSet& items = host.items;
    // One series column is enough here, since the rows are all offered for QX and only the group
    // decides where an item appears.
    for (const char* name : {"Bez", "bez_id", "zugeh", "QX"})
        items.appendField(name, QString(name) == "Bez" ? RecordSet::FieldType::Text
                                                       : RecordSet::FieldType::Integer);
    // Gehaeuse (40) and Keins (9998) belong to none of the lists. 9998 lies right beside the
    // shared group 9999, so a comparison by range instead of by exact group would let it through.
    const std::pair<const char*, int> rows[] = {{"Standard", 9999}, {"Umluft", 50},   {"Zweistufig", 10},
                                                {"V5.83", 20},      {"Stern", 1010},  {"EC", 1020},
                                                {"Epoxy", 60},      {"Gehaeuse", 40}, {"Keins", 9998}};
    int id = 1;
    for (const auto& [text, group] : rows) {
        items.addNew();
        items.setValue("Bez", text);
        // Ids run from 1 in row order, which keeps them distinct; the expectations below look only
        // at the texts.
        items.setValue("bez_id", id++);
        items.setValue("zugeh", group);
        items.setValue("QX", 1);
    }
    auto* panel = host.create<MachineEquip>("MachineEquip");
    panel->SetControlItems({"QX"}, host.items);
    EXPECT_EQ(entries(panel->CboxAbtauung()), QStringList({"Umluft"}));
    EXPECT_EQ(entries(panel->CboxVentilator()),
              QStringList({"Standard", "Zweistufig", "V5.83", "Stern", "EC"}));
    EXPECT_EQ(entries(panel->CboxKorrosion()), QStringList({"Standard", "Epoxy"}));
}

// Each of the three lists takes the caller's entry without regard to case, and notes the caller's
// entry it does not offer under its own key.
TEST(EquipmentPanelTest, EachListTakesTheCallersEntryOrNotesIt) {
    // Member pointers pair the setter of a preset with the accessor of its list, so one loop body
    // serves the three lists. A further list needs only a further row here.
    const struct {
        const char* key;
        void (Cls_Auswahlkrit::*preset)(const QString&);
        QComboBox* (MachineEquip::*list)() const;
        const char* offered; ///< by QX and QZ
        const char* chosen;
    } cases[] = {
        {"P_CboxDefrost", &Cls_Auswahlkrit::setCboxAbtauung, &MachineEquip::CboxAbtauung, "heissgas",
         "Heissgas"},
        {"P_CboxFan", &Cls_Auswahlkrit::setCboxVentilator, &MachineEquip::CboxVentilator, "ec-motor",
         "EC-Motor"},
        {"P_CboxCorrosion", &Cls_Auswahlkrit::setCboxKorrosion, &MachineEquip::CboxKorrosion, "epoxy",
         "Epoxy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh host for each case keeps presets and notes of the previous list out of the
        // comparison.
        FakeHost host(D::I_LKR);
        fillItems(host.items);
        auto* panel = host.create<MachineEquip>("MachineEquip");
        (host.controler.Auswahlkriterien.*c.preset)(QString::fromLatin1(c.offered));
        panel->SetControlItems({"QX", "QZ"}, host.items);
        EXPECT_EQ((panel->*c.list)()->currentText(), c.chosen);
        EXPECT_TRUE(host.controler.Auswahlkriterien.NichtUebernommen().isEmpty());
        (host.controler.Auswahlkriterien.*c.preset)(QStringLiteral("Zink"));
        // The same panel is refilled after the preset has changed to "Zink", which no item is
        // called. The whole list of notes is compared, so the two lists without a preset must not
        // add notes of their own.
        panel->SetControlItems({"QX", "QZ"}, host.items);
        EXPECT_EQ(host.controler.Auswahlkriterien.NichtUebernommen(), QStringList{QString(c.key) + "=Zink"});
    }
}

TEST(EquipmentPanelTest, CondenserShowsTheFanListOnly) {
    FakeHost host(D::I_VFL);
    fillItems(host.items);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    // The condenser window falls back on CQV, for which only Standard and EC-Motor carry the flag
    // 1.
    panel->SetControlItems({QString()}, host.items);
    EXPECT_TRUE(panel->CboxAbtauung()->isHidden());
    EXPECT_EQ(entries(panel->CboxVentilator()), QStringList({"Standard", "EC-Motor"}));
    Cls_UserDataFilter filter;
    panel->ControlValues(filter);
    // No defrost item is offered for CQV, yet the search still gets 2 for the defrost kind and 1
    // for the corrosion protection. The hidden lists must not leave these fields unset.
    EXPECT_EQ(filter.Abtauung, 2);
    EXPECT_EQ(filter.Korrosion, 1);
    EXPECT_EQ(host.controler.UserData().ActiveBtns(), QStringList{"CQV"});
}

// Each list has its caption above it and a help button that names what it helps to choose.
TEST(EquipmentPanelTest, EachListHasItsCaptionAndHelpText) {
    FakeHost host(D::I_LKR);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    // Captions and tooltips come from two separate calls, and neither needs the lists to be filled
    // first.
    panel->SpracheUmsetzen(D::I_Sp_D);
    panel->SetToolTips(D::I_Sp_D);
    const struct {
        const char* label;
        const char* help;
        const char* caption;
        const char* tooltip;
    } cases[] = {
        {"lb_abt", "hlp_abt", "Abtauung", "Hilfe zur Auswahl der Abtauung"},
        {"lb_vent", "hlp_vent", "Ventilator(en)", "Hilfe zur Auswahl der Ventilatoren"},
        {"lb_korros", "hlp_korro", "Korrosionsschutz", "Hilfe zur Auswahl des Korrosionsschutzes"},
    };
    for (const auto& c : cases) {
        // findChild looks for the Qt object name, so renaming one of these widgets in the panel
        // breaks the lookup.
        const auto* label = panel->findChild<QLabel*>(c.label);
        auto* help = panel->findChild<PictureBox*>(c.help);
        ASSERT_NE(label, nullptr) << c.label;
        ASSERT_NE(help, nullptr) << c.help;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(help->toolTip(), QString::fromUtf8(c.tooltip));
        // The help itself is not there yet, and the button says so.
        MessageBoxRecorder boxes;
        // The recorder is created anew in each round, so the count of one covers this click alone.
        help->click();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.help;
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8("Dieser Button unterstüzt noch keine Funktion"));
    }
}

// Each list stands under its caption with its help button beside the caption, one row under the
// other; the condenser and dry-cooler windows show the fan list alone, in the first row of a
// lower panel.
TEST(EquipmentPanelTest, TheListsStandInTheRowsOfTheLayout) {
    // The layout is given in twips. Position and size are converted one by one for the widget
    // concerned, so the expected rounding is that of four single conversions and not of a
    // converted right or bottom edge.
    const auto place = [](const QWidget* w, int x, int y, int width, int height) {
        return QRect(frimo::twipsToPixelsX(x, w), frimo::twipsToPixelsY(y, w),
                     frimo::twipsToPixelsX(width, w), frimo::twipsToPixelsY(height, w));
    };
    const char* const names[][3] = {{"lb_abt", "hlp_abt", "CboxAbtauung"},
                                    {"lb_vent", "hlp_vent", "CboxVentilator"},
                                    {"lb_korros", "hlp_korro", "CboxKorrosion"}};
    FakeHost host(D::I_LKR);
    fillItems(host.items);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    panel->SetControlItems({"QX", "QZ"}, host.items);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(names[row][2]);
        // Rows are 600 twips apart and a list starts 240 below its caption: the fan row (1) has
        // its caption at 600 and its list at 840.
        const int top = 600 * row;
        const auto* label = panel->findChild<QWidget*>(names[row][0]);
        const auto* help = panel->findChild<QWidget*>(names[row][1]);
        const auto* list = panel->findChild<QWidget*>(names[row][2]);
        ASSERT_TRUE(label != nullptr && help != nullptr && list != nullptr);
        EXPECT_EQ(label->geometry(), place(label, 120, top, 2655, 255));
        EXPECT_EQ(help->geometry(), place(help, 2640, top, 240, 220));
        EXPECT_EQ(list->geometry(), place(list, 120, top + 240, 2775, 330));
    }

    for (const int16_t view : {D::I_VFL, D::I_RKL}) {
        SCOPED_TRACE(view);
        FakeHost line(view);
        fillItems(line.items);
        auto* fans = line.create<MachineEquip>("MachineEquip");
        fans->SetControlItems({QString()}, line.items);
        // Rows 0 and 2 are defrost and corrosion; caption, help button and list have to be hidden
        // together.
        for (int row : {0, 2})
            for (const char* name : names[row])
                EXPECT_TRUE(fans->findChild<QWidget*>(name)->isHidden()) << name;
        // The fan row moves up from 600 to 0, because the row above it is gone.
        EXPECT_EQ(fans->findChild<QWidget*>("lb_vent")->geometry(), place(fans, 120, 0, 2655, 255));
        EXPECT_EQ(fans->findChild<QWidget*>("hlp_vent")->geometry(), place(fans, 2640, 0, 240, 220));
        EXPECT_EQ(fans->CboxVentilator()->geometry(), place(fans, 120, 240, 2775, 330));
        // The list ends at 240 + 330 = 570 twips, which fits into the reduced height of 680.
        EXPECT_EQ(fans->height(), frimo::twipsToPixelsY(680, fans));
    }
}

// With no series on yet, each window fills the lists for the series it starts with.
TEST(EquipmentPanelTest, WithoutASeriesEachWindowTakesItsFirstSeries) {
    const struct {
        int16_t view;
        QStringList series;
    } cases[] = {{D::I_LKR, {"QX", "QZ"}},
                 {D::I_LKS, {"QX", "QZ"}},
                 {D::I_LKP, {"QX"}},
                 {D::I_VFL, {"CQV"}},
                 {D::I_RKL, {"GQV"}}};
    for (const auto& c : cases) {
        // An empty list and a list with one empty string both mean that no series is on. Their
        // sizes, 0 and 1, tell them apart in the failure message. The item records have no GQV
        // column, so for the dry cooler only the active series is checked, not the entries.
        for (const QStringList& none : {QStringList(), QStringList{QString()}}) {
            FakeHost host(c.view);
            fillItems(host.items);
            auto* panel = host.create<MachineEquip>("MachineEquip");
            panel->SetControlItems(none, host.items);
            EXPECT_EQ(host.controler.UserData().ActiveBtns(), c.series) << c.view << " " << none.size();
        }
    }
}

// The search takes the id of the entry chosen in each list, the first entry as well as the
// others; a caller gets the texts of the entries too.
TEST(EquipmentPanelTest, TheFilterTakesTheChosenEntryOfEachList) {
    for (const bool caller : {false, true}) {
        SCOPED_TRACE(caller ? "caller" : "user");
        FakeHost host(D::I_LKR);
        // Set before the panel is created, so that the panel works under the right kind of start
        // throughout.
        host.callerStart = caller;
        fillItems(host.items);
        auto* panel = host.create<MachineEquip>("MachineEquip");
        panel->SetControlItems({"QX", "QZ"}, host.items);
        // Defrost comes last on purpose of order: its third entry, Heissgas, locks the corrosion
        // list on "Standard", which would disturb the corrosion steps if they came afterwards.
        const struct {
            QComboBox* list;
            std::vector<std::pair<const char*, int>> entries; ///< text, id (fillItems)
        } lists[] = {
            {panel->CboxKorrosion(), {{"Standard", 1}, {"Epoxy", 8}}},
            {panel->CboxVentilator(), {{"Standard", 1}, {"EC-Motor", 100}, {"Drehzahl", 7}}},
            {panel->CboxAbtauung(), {{"Elektro", 3}, {"Umluft", 2}, {"Heissgas", 4}}},
        };
        for (const auto& l : lists) {
            for (int position = 0; position < int(l.entries.size()); ++position) {
                const auto& [text, id] = l.entries[size_t(position)];
                SCOPED_TRACE(text);
                l.list->setCurrentIndex(position);
                // A new filter for each position, so an id left from the previous step cannot
                // satisfy the check.
                Cls_UserDataFilter filter;
                panel->ControlValues(filter);
                QString chosen;
                if (l.list == panel->CboxAbtauung()) {
                    EXPECT_EQ(filter.Abtauung, id);
                    chosen = filter.sAbtauung;
                } else if (l.list == panel->CboxVentilator()) {
                    EXPECT_EQ(filter.Ventilator, QString::number(id));
                    chosen = filter.sVentilator;
                } else {
                    EXPECT_EQ(filter.Korrosion, id);
                    chosen = filter.sKorrosion;
                }
                // The texts are filled only for a caller's start; for a user they stay empty
                // although the ids are set.
                EXPECT_EQ(chosen, caller ? QString::fromLatin1(text) : QString());
            }
        }
    }
}

TEST(SoundPresetTest, FieldChecks) {
    // The level goes up to 200, while the distance accepts 99 and refuses 200. Only plain digits
    // without a leading zero pass: "+5", " 5", "05" and "1e5" are refused, although a general
    // number parser would read them.
    const struct {
        const char* text;
        bool level;
        bool distance;
    } cases[] = {{"200", true, false}, {"201", false, false}, {"0", false, false},  {"05", false, false},
                 {"99", true, true},   {"1", true, true},     {"", false, false},   {"4.5", false, false},
                 {"+5", false, false}, {" 5", false, false},  {"1e5", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DlgZu_SchallVorg::isValidLevel(c.text), c.level) << c.text;
        EXPECT_EQ(DlgZu_SchallVorg::isValidDistance(c.text), c.distance) << c.text;
    }
    FakeHost host(D::I_VFL);
    // The panel name is in lower case here and mixed case in the other tests; the host has to find
    // the panel either way.
    auto* panel = host.create<DlgZu_SchallVorg>("dlgzu_schallvorg");
    ASSERT_NE(panel, nullptr);
    MessageBoxRecorder boxes;
    panel->txtAbstd()->setText("05");
    // A refused field reports itself with exactly one message box and keeps the typed text, so the
    // user can correct it instead of starting again.
    EXPECT_FALSE(panel->validateField(panel->txtAbstd()));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(panel->txtAbstd()->text(), "05");
}

TEST(SoundPresetTest, RestoredValuesAreRoundedToWholeNumbers) {
    FakeHost host(D::I_VFL);
    auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
    // Taken from the environment, since "4.6" would not read as 4.6 where the decimal sign is a
    // comma.
    const QString decimal = host.controler.GetEnvt().separators().dec;
    panel->txtAbstd()->setText("4" + decimal + "6");
    panel->txtLpa()->setText("abc");
    // 4.6 becomes "5"; text that is no number, such as "abc", is left as it stands.
    panel->formatValues();
    EXPECT_EQ(panel->txtAbstd()->text(), "5");
    EXPECT_EQ(panel->txtLpa()->text(), "abc");
    EXPECT_EQ(panel->getCollctr().size(), 5);

    // Typing stops at two digits for the distance.
    panel->txtAbstd()->clear();
    // The three events share Qt::Key_1, but a line edit inserts the text of the event, so 1, 2 and
    // 3 arrive and the third is dropped.
    for (const char* digit : {"1", "2", "3"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QString::fromLatin1(digit));
        QApplication::sendEvent(panel->txtAbstd(), &key);
    }
    EXPECT_EQ(panel->txtAbstd()->text(), "12");
}

TEST(EquipmentPanelTest, ClickControlItemWalksTheEntries) {
    FakeHost host(D::I_LKR);
    fillItems(host.items);
    auto* panel = host.create<MachineEquip>("MachineEquip");
    panel->SetControlItems({"QX", "QZ"}, host.items);
    // The list is found by name without regard to case. The choice has the same effect as one made
    // in the list itself: Heissgas locks the corrosion list.
    panel->ClickControlItem("Heissgas", "cboxabtauung");
    EXPECT_EQ(panel->CboxAbtauung()->currentText(), "Heissgas");
    EXPECT_FALSE(panel->CboxKorrosion()->isEnabled());
    // The standard state is position 0, Elektro, and not the Umluft that a first fill selects.
    // Leaving Heissgas also releases the corrosion list.
    panel->LetControlsStandard();
    EXPECT_EQ(panel->CboxAbtauung()->currentIndex(), 0);
    EXPECT_TRUE(panel->CboxKorrosion()->isEnabled());
    // With no matching text the walk runs to the end and the last entry stays selected, here
    // Drehzahl at position 2.
    panel->ClickControlItem("gibt es nicht", "CboxVentilator");
    EXPECT_EQ(panel->CboxVentilator()->currentIndex(), panel->CboxVentilator()->count() - 1);
}

TEST(SoundPresetTest, FilterValues) {
    FakeHost host(D::I_RKL);
    auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
    // Filling this field is enough to make Lwa the kind that reaches the filter; no option button
    // is set.
    panel->txtLwa()->setText("80");
    panel->txtAbstd()->setText("7");
    Cls_UserDataFilter filter;
    panel->ControlValues(filter);
    EXPECT_EQ(filter.ModLpaLwa(), D::i_Lwa);
    EXPECT_DOUBLE_EQ(filter.Schallentf(), 7);
    // Slot 3 holds the Lwa level, slot 4 the distance and slot 5 the Lpa level. With Lwa slot 4
    // stays an invalid QVariant, although Schallentf still carries the 7.
    QVariantList slotValues = filter.GeraeteDaten.toList();
    EXPECT_DOUBLE_EQ(slotValues[3].toDouble(), 80);
    EXPECT_FALSE(slotValues[4].isValid());

    // The arguments are kind, level and distance. The filter of the first half is reused, so
    // ControlValues also has to clear slot 3, where the 80 stood.
    panel->setSoundData(D::i_Lpa, 45, 10);
    panel->ControlValues(filter);
    slotValues = filter.GeraeteDaten.toList();
    EXPECT_EQ(filter.ModLpaLwa(), D::i_Lpa);
    EXPECT_FALSE(slotValues[3].isValid());
    EXPECT_DOUBLE_EQ(slotValues[4].toDouble(), 10);
    EXPECT_DOUBLE_EQ(slotValues[5].toDouble(), 45);

    int16_t kind = -1;
    double level = 0;
    // Starts at -1 and still reads -1 after the call: for Lwa getSoundData delivers no distance,
    // so a caller needs a starting value of its own.
    double distance = -1;
    panel->setSoundData(D::i_Lwa, 70, 0);
    panel->getSoundData(kind, level, distance);
    EXPECT_EQ(kind, D::i_Lwa);
    EXPECT_DOUBLE_EQ(level, 70);
    EXPECT_DOUBLE_EQ(distance, -1);
}

TEST(SoundPresetTest, CallerValuesStayInTheLocalesNotation) {
    FakeHost host(D::I_VFL);
    host.callerStart = true;
    host.controler.s_SepDec = ",";
    host.controler.s_SepThou = ".";
    auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
    // The level is rounded to a whole number, 45.4 to "45", whereas the distance keeps its
    // decimal.
    panel->setSoundData(D::i_Lpa, 45.4, 2.5);
    Cls_UserDataFilter filter;
    panel->ControlValues(filter);
    EXPECT_EQ(panel->txtAbstd()->text(), "2,5");
    EXPECT_EQ(panel->txtLpa()->text(), "45");
    // The field's "2,5" must be read with the same separators it was written with; taking the
    // comma for a thousands sign would give 25.
    EXPECT_DOUBLE_EQ(filter.Schallentf(), 2.5);
}

TEST(SoundPresetTest, DistanceTypedInFeetReachesTheFilterInMetres) {
    FakeHost host(D::I_VFL);
    // The first number of a row is the unit system and the second the id of the quantity, 3 for
    // the distance. Both systems share the factor 3.28084 feet to the metre.
    host.controler.Envirement().setRstUnitData(
        makeUnitRows({{1, 3, "m", 3.28084, 0, "0", 1}, {2, 3, "ft", 3.28084, 0, "0", 1}}));
    host.controler.Envirement().setUnitsystemID(2);
    auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
    // The language change also writes the unit label, so "ft" can be checked only after it.
    panel->SpracheUmsetzen(1);
    EXPECT_EQ(panel->findChild<QLabel*>("Lbl4")->text(), "ft");
    // This distance is in the unit of the field, so 33 means feet and the filter gets 33 /
    // 3.28084, about 10.06 m.
    panel->setSoundData(D::i_Lpa, 45, 33);
    Cls_UserDataFilter filter;
    panel->ControlValues(filter);
    EXPECT_NEAR(filter.Schallentf(), 33 / 3.28084, 1e-9);
    EXPECT_NEAR(filter.GeraeteDaten.toList()[4].toDouble(), 33 / 3.28084, 1e-9);
}

// A caller writes the distance in metres: the field shows it in the user's unit (whole feet)
// and hands the metres on; one the field cannot show is named as not taken over, in the
// caller's metres. Under US units every caller's distance used to be refused (10 m are
// 32.8084 ft, no whole number).
TEST(SoundPresetTest, TheCallersDistanceInMetresShowsInTheUsersUnit) {
    // In feet the value is rounded and must keep to two digits: 30 m is 98.4 and shows as "98", 31
    // m is 101.7 and is refused. 2.5 m is refused in both systems, even though its 8.2 ft could be
    // rounded, because the caller's metres have to be whole.
    const struct {
        int16_t system;
        double metres;
        const char* shown; // nullptr: not taken over
    } cases[] = {{1, 10, "10"},    {2, 10, "33"},    {2, 1, "3"},       {1, 99, "99"},    {2, 30, "98"},
                 {2, 31, nullptr}, {2, 40, nullptr}, {1, 2.5, nullptr}, {2, 2.5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.system << ": " << c.metres << " m");
        FakeHost host(D::I_RKL);
        host.callerStart = true;
        host.controler.s_SepDec = ",";
        host.controler.s_SepThou = ".";
        host.controler.Envirement().setRstUnitData(
            makeUnitRows({{1, 3, "m", 3.28084, 0, "0", 1}, {2, 3, "ft", 3.28084, 0, "0", 1}}));
        host.controler.Envirement().setUnitsystemID(c.system);
        host.controler.Auswahlkriterien.setIsErsterAuftruf(false);
        Cls_LineAuswahlkrit& start = host.controler.LineAuswahlkriterien(D::I_RKL);
        start.Schallentf = c.metres;
        // Names the key the caller really gave; the note about a refused value is filed under this
        // same key.
        start.GegebeneSchluessel << QStringLiteral("P_sounddist");
        // The panel takes the start values while it is created, so everything above has to be set
        // by now, and the notes can be read right afterwards.
        auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
        const QStringList refused = host.controler.Auswahlkriterien.NichtUebernommen();
        if (c.shown == nullptr) {
            // The value is noted in metres with the caller's decimal sign, so 2.5 gives
            // "P_sounddist=2,5".
            EXPECT_EQ(refused, QStringList{QStringLiteral("P_sounddist=") +
                                           frimo::formatGeneral(c.metres, frimo::Separators{",", "."})});
            continue;
        }
        EXPECT_TRUE(refused.isEmpty()) << refused.join(' ').toStdString();
        EXPECT_EQ(panel->txtAbstd()->text(), QLatin1String(c.shown));
        panel->findChild<QRadioButton*>("opt_geraetschallmaxlpa")->setChecked(true);
        Cls_UserDataFilter filter;
        panel->ControlValues(filter);
        // For 10 m the field shows 33 ft, which would convert back to 10.06 m. The tight tolerance
        // therefore requires the caller's own metres to be passed on rather than the rounded
        // field.
        EXPECT_NEAR(filter.Schallentf(), c.metres, 1e-9);
    }
}

TEST(SoundPresetTest, TheDistanceReadsInTheUsersLanguage) {
    // "in 5 m" stood in German in every language.
    const std::pair<int16_t, const char*> cases[] = {
        {D::I_Sp_D, "in"}, {D::I_Sp_E, "at"}, {D::I_Sp_F, "à"}, {D::I_Sp_R, "на"}, {D::I_Sp_S, "a"}};
    for (const auto& [language, word] : cases) {
        FakeHost host(D::I_RKL);
        // The controller's language and the language given to SpracheUmsetzen are kept the same,
        // so it does not matter which of the two the label follows.
        host.controler.i_spracheflag = language;
        auto* panel = host.create<DlgZu_SchallVorg>("DlgZu_SchallVorg");
        panel->SpracheUmsetzen(language);
        EXPECT_EQ(panel->findChild<QLabel*>("Lbl3")->text(), QString::fromUtf8(word)) << language;
    }
}

TEST(DisplayPanelsTest, FlowRegimeOfTheBrineLine) {
    FakeHost host(D::I_LKS);
    auto* panel = host.create<MachineZusatz>("MachineZusatz");
    const struct {
        double code;
        int16_t textId; // 0: empty
    } cases[] = {{0.5, 1519}, {1.5, 1520}, {2.4, 1520}, {3, 0}, {-0.4, 1519}};
    // The code arrives as a double and need not be whole: -0.4 and 0.5 give the first text, 1.5
    // and 2.4 the second. A code outside the known kinds, such as 3, empties the box, which also
    // removes the text of the round before.
    for (const auto& c : cases) {
        panel->SetZusatzValues(12.5f, 85, 1.234, 2.5f, c.code, 1000);
        EXPECT_EQ(panel->valueBox(2)->text(), c.textId ? host.controler.LoadString(c.textId) : QString())
            << c.code;
    }
    // Box 3 shows the third argument, 1.234, cut to two decimals.
    EXPECT_EQ(panel->valueBox(3)->text(), "1.23");
    panel->setLks1();
    EXPECT_EQ(panel->unitLabel(2)->text(), "[-]");
}

// Each quantity shows the unit of its own id, and a row without a unit leaves the values alone.
TEST(DisplayPanelsTest, AdditionalDataUnitsAndTheEmptyRow) {
    FakeHost host(D::I_LKS);
    // The four units differ from one another, so a row that used the id of another quantity would
    // show the wrong text.
    host.controler.Envirement().setRstUnitData(makeUnitRows({{1, 1, "°C", 1, 0, "0.0", 1},
                                                             {1, 9, "m/s", 1, 0, "0.0", 1},
                                                             {1, 12, "K", 1, 0, "0.0", 1},
                                                             {1, 13, "m³/h", 1, 0, "0", 1}}));
    host.controler.Envirement().setUnitsystemID(1);
    auto* panel = host.create<MachineZusatz>("MachineZusatz");
    panel->SpracheUmsetzen(D::I_Sp_D);
    const struct {
        int row;
        const char* unit;
    } cases[] = {{0, "°C"}, {4, "m/s"}, {5, "m³/h"}};
    for (const auto& c : cases)
        EXPECT_TRUE(panel->unitLabel(c.row)->text().contains(QString::fromUtf8(c.unit)))
            << c.row << " " << panel->unitLabel(c.row)->text().toStdString();

    // The reader returns 7 for all fields except "typ", which is an empty text. That field alone
    // decides that there is no unit to show, and the six boxes must stay blank instead of filling
    // with sevens.
    panel->showRow(
        [](const char* field) { return QString(field) == "typ" ? QVariant(QString()) : QVariant(7); });
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(panel->valueBox(row)->text().isEmpty()) << row;
}

// A caption too wide for its button goes on two lines, split where the longer line is shortest.
TEST(DisplayPanelsTest, AButtonCaptionSplitsWhereTheLongerLineIsShortest) {
    // Splitting after "A" or before "D" leaves a line of 23 characters; splitting in the middle
    // gives 12 and 12.
    QPushButton button(QStringLiteral("A BBBBBBBBBB CCCCCCCCCC D"));
    const QFontMetrics metrics(button.font());
    // The width is one and a half times a half of the caption, too narrow for the whole but wide
    // enough for the halves. Four line heights keep the height from limiting the result.
    button.resize(metrics.horizontalAdvance(QStringLiteral("CCCCCCCCCC D")) * 3 / 2,
                  4 * metrics.lineSpacing());
    frimo::fitButtonText(button);
    EXPECT_EQ(button.text(), QStringLiteral("A BBBBBBBBBB\nCCCCCCCCCC D"));
}

// A caption shrinks to fit its label, but no further than the smallest size still legible.
TEST(DisplayPanelsTest, ACaptionShrinksNoFurtherThanTheSmallestSize) {
    QLabel roomy(QStringLiteral("TL2"));
    roomy.resize(400, 30);
    // The two sizes are the one to start from and the smallest one allowed. A caption that already
    // fits keeps the first.
    frimo::fitCaption(roomy, 8.25, 6.0);
    EXPECT_EQ(roomy.font().pointSizeF(), 8.25);
    QLabel narrow(QStringLiteral("Luftaustrittstemperatur"));
    // Ten pixels cannot hold this word even at 6 points, so the shrinking has to stop at the limit
    // and not at a fit.
    narrow.resize(10, 30);
    frimo::fitCaption(narrow, 8.25, 6.0);
    EXPECT_EQ(narrow.font().pointSizeF(), 6.0);
}

TEST(DisplayPanelsTest, DryCoolerLayoutClosesUp) {
    FakeHost host(D::I_RKL);
    host.setObjectName("FormSrk");
    auto* panel = host.create<MachineZusatz>("MachineZusatz");
    panel->SpracheUmsetzen(1);
    EXPECT_TRUE(panel->valueBox(1)->isHidden());
    EXPECT_TRUE(panel->valueBox(3)->isHidden());
    // Tops in twips for the rows that remain. Rows 1 and 3 are hidden and the others move up into
    // the gaps.
    const int tops[] = {240, 480, 740, 980};
    const int rows[] = {0, 2, 4, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(frimo::pixelsToTwipsY(panel->valueBox(rows[i])->y(), panel), tops[i], 15);
    EXPECT_EQ(panel->quantityLabel(4)->text(), "Ws=");
}

TEST(DisplayPanelsTest, DimensionPictureKeepsTheDrawingOnAnEmptyName) {
    FakeHost host(D::I_LKR);
    auto* panel = host.create<MachBilder>("MachBilder");
    // The copy shares its data with the label's pixmap, so an equal cacheKey later means that the
    // drawing was not replaced.
    const QPixmap before = panel->drawing()->pixmap();
    // The three dimensions are updated even when the name is empty; only the drawing is left
    // alone.
    panel->SetPicAbm("", 580, 1240, 640);
    EXPECT_EQ(panel->value(0)->text(), "580");
    EXPECT_EQ(panel->drawing()->pixmap().cacheKey(), before.cacheKey());
    // A name for which no picture can be found is treated like an empty one: new values, old
    // drawing.
    panel->SetPicAbm("gibt_es_nicht.bmp", 1, 2, 3);
    EXPECT_EQ(panel->value(2)->text(), "3");
    EXPECT_EQ(panel->drawing()->pixmap().cacheKey(), before.cacheKey());
}

// The widest values of the dimension panel show whole in either unit system: five digits in
// mm, "116.14" in inches (its first digit was cut to "l16.14").
TEST(DisplayPanelsTest, DimensionValuesShowWhole) {
    const struct {
        int16_t system;
        double height, width, depth;
    } cases[] = {{1, 99999, 5950, 448}, {2, 116.14, 888.88, 53.15}};
    for (const auto& c : cases) {
        FakeHost host(D::I_LKS);
        host.controler.s_SepDec = ".";
        host.controler.s_SepThou = ",";
        host.controler.Envirement().setRstUnitData(makeUnitRows({
            {1, 2, "mm", 0.0393700787401575, 0, "0", 1},
            {2, 2, "in", 0.0393700787401575, 0, "0.00", 1},
        }));
        host.controler.Envirement().setUnitsystemID(c.system);
        auto* panel = host.create<MachBilder>("MachBilder");
        // Shown before measuring, because Qt settles the style and geometry of widgets when they
        // are first shown.
        host.show();
        panel->SetPicAbm("", c.height, c.width, c.depth);
        for (int i = 0; i < 3; ++i) {
            QLabel* value = panel->value(i);
            // contentsRect leaves out frame and margins, so this is the space the text really has.
            EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width())
                << value->text().toStdString();
        }
        // "5950" appears without a thousands sign although one is set, and the two decimals of
        // "888.88" come from the unit's own format.
        EXPECT_EQ(panel->value(1)->text(), c.system == 1 ? "5950" : "888.88");
    }
}

TEST(DisplayPanelsTest, ModeTitle) {
    for (const int16_t mode : {D::I_SAuswahl, D::I_PAuswahl}) {
        FakeHost host(D::I_VFL, mode);
        auto* title = host.create<MachAuswahl>("MachAuswahl");
        title->SpracheUmsetzen(1);
        EXPECT_EQ(title->title()->text(), host.controler.LoadString(1032));
        // 7 is no known mode, so the title must stay as it was.
        title->LableBezeichnung(7);
        EXPECT_EQ(title->title()->text(), host.controler.LoadString(1032));
        title->LableBezeichnung(D::I_PAuswahl);
        EXPECT_EQ(title->title()->text(), host.controler.LoadString(1033));
        // The title now reads as profi in both rounds, yet the click hides what belongs to the
        // mode the host was built with, so the mode and not the caption decides.
        title->titleClicked();
        EXPECT_EQ(host.hidden, QStringList{mode == D::I_SAuswahl ? "standard" : "profi"});
        title->titleHovered(); // profi mode without a result: the status line stays
        // In standard mode hovering empties the status line; in profi mode the "-" from before
        // remains.
        EXPECT_EQ(host.status, mode == D::I_SAuswahl ? QString() : QStringLiteral("-"));
    }
}

} // namespace
