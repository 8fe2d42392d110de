// The user's edits of the document head go back into the settings; offers get number,
// reference and project place in their cells.

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportEditor.h"
#include "ReportWindowFixtures.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using D = Cls_Definitions;
using Value = QString Cls_Envirement::*;

// Pairs a name with a pointer to the settings member that holds the value, so one loop can reset
// or compare all of them. The name is what a failed comparison prints and the key of the expected
// maps. A value missing from this table would be neither reset by SetUp nor noticed by changed().
// The order is the one in which an offer's fields are read back.
const std::vector<std::pair<const char*, Value>> kValues = {
    {"WertAn", &Cls_Envirement::WertAn},
    {"WertVon", &Cls_Envirement::WertVon},
    {"WertZuHaenden", &Cls_Envirement::WertZuHaenden},
    {"WertTel", &Cls_Envirement::WertTel},
    {"WertFaxAn", &Cls_Envirement::WertFaxAn},
    {"WertFaxVon", &Cls_Envirement::WertFaxVon},
    {"WertAngebotsNr", &Cls_Envirement::WertAngebotsNr},
    {"WertReferenz", &Cls_Envirement::WertReferenz},
    {"WertKuehlstelle", &Cls_Envirement::WertKuehlstelle},
    {"WertPreisstellung", &Cls_Envirement::WertPreisstellung},
    {"WertKonditionen", &Cls_Envirement::WertKonditionen},
    {"WertLieferzeit", &Cls_Envirement::WertLieferzeit},
    {"WertAngebotsgueltigkeit", &Cls_Envirement::WertAngebotsgueltigkeit},
    {"WertBemerkung", &Cls_Envirement::WertBemerkung},
};

// Both ends are included: range(10, 25) gives 16 ids. With from greater than to the result is
// empty.
std::vector<int> range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}

class ReadBackTest : public ::testing::Test {
protected:
    // Puts the marker "old" into every listed value, so a later difference shows that something
    // was written. The tests that loop over cases share one controller, so a loop that relies on
    // changed() has to call this again for each case.
    void SetUp() override {
        for (const auto& [name, value] : kValues)
            controller.Envirement().*value = QStringLiteral("old");
    }
    /// The values that are no longer "old", with what they hold.
    std::map<std::string, QString> changed() {
        // An untouched value is absent from the map, and one overwritten with an empty text is
        // present, as "" differs from "old". A value overwritten with exactly "old" cannot be told
        // from an untouched one; the test of the edited remark makes use of that.
        std::map<std::string, QString> result;
        for (const auto& [name, value] : kValues)
            if (controller.Envirement().*value != "old") result[name] = controller.Envirement().*value;
        return result;
    }
    // Gives a window with its view and report type set and a generated template loaded. In that
    // template field 231 holds "text 231", which is where the expected texts come from. The load
    // is checked with EXPECT, since ASSERT needs a function returning void; after a failed load
    // the window is still returned.
    std::unique_ptr<FrmDatenblatt> window(int16_t view, int16_t type, const std::vector<int>& fields,
                                          const std::vector<int>& tables = {}) {
        auto form = std::make_unique<FrmDatenblatt>();
        // The window gets a bare pointer to the fixture's controller. That holds because the tests
        // keep their windows in local variables, which are destroyed before the fixture's members.
        form->AppControler = &controller;
        form->i_ViewActiveId = view;
        form->I_ReportTyp = type;
        EXPECT_TRUE(form->document().loadFile(writeTemplate(dir, "t.tx", fieldsBody(fields, tables))));
        return form;
    }

    QTemporaryDir dir;
    Cls_Controler controller;
};

// Closing the window has to trigger the read-back by itself, as no case calls it directly. Which
// field feeds which value depends on the view, the report type and, for condenser offers, the
// number of circuits.
TEST_F(ReadBackTest, ClosingReadsTheFieldsOfTheViewAndReportType) {
    // Listed in reading order, parallel to kValues: 183 goes to WertAn, 221 to WertVon, 218 to
    // WertZuHaenden, 222 to WertTel, then 219 to WertFaxAn. This explains the case without 219:
    // four values are taken and kept, and 223 and 220 are not read although the document has them.
    const std::vector<int> dxOffer = {183, 221, 218, 222, 219, 223, 220, 224, 225, 206, 208, 217, 228, 203};
    std::vector<int> allSpare = range(10, 25);
    const struct {
        const char* what;
        int16_t view, type, circuits;
        // The fields the document holds, at times more than the case should read, to show that the
        // choice does not follow from what happens to exist. The condenser offer of two circuits
        // also holds 229 to 233, yet its terms must come from 71 to 74; the project lists hold 1
        // to 240 and must still read nothing.
        std::vector<int> fields;
        // The complete set of changes. A value not named here must stay "old", so one field read
        // too many fails the case just as a missing one does.
        std::map<std::string, QString> expected;
    } cases[] = {
        {"brine data sheet: reference, project place, remark 11",
         D::I_LKS,
         D::I_GERAETEBLATT,
         0,
         {231, 232, 11},
         {{"WertReferenz", "text 231"}, {"WertKuehlstelle", "text 232"}, {"WertBemerkung", "text 11"}}},
        {"DX data sheet: reference 224, project place 225, remark 41",
         D::I_LKR,
         D::I_GERAETEBLATT,
         0,
         {224, 225, 41},
         {{"WertReferenz", "text 224"}, {"WertKuehlstelle", "text 225"}, {"WertBemerkung", "text 41"}}},
        {"dry cooler data sheet: reference 227, project place 228, remark 18",
         D::I_RKL,
         D::I_GERAETEBLATT,
         0,
         {227, 228, 18},
         {{"WertReferenz", "text 227"}, {"WertKuehlstelle", "text 228"}, {"WertBemerkung", "text 18"}}},
        {"DX offer: all fourteen",
         D::I_LKR,
         D::I_ANGEBOTSBLATT,
         0,
         dxOffer,
         {{"WertAn", "text 183"},
          {"WertVon", "text 221"},
          {"WertZuHaenden", "text 218"},
          {"WertTel", "text 222"},
          {"WertFaxAn", "text 219"},
          {"WertFaxVon", "text 223"},
          {"WertAngebotsNr", "text 220"},
          {"WertReferenz", "text 224"},
          {"WertKuehlstelle", "text 225"},
          {"WertPreisstellung", "text 206"},
          {"WertKonditionen", "text 208"},
          {"WertLieferzeit", "text 217"},
          {"WertAngebotsgueltigkeit", "text 228"},
          {"WertBemerkung", "text 203"}}},
        {"DX offer without field 219: the read-back stops there",
         D::I_LKR,
         D::I_ANGEBOTSBLATT,
         0,
         {183, 221, 218, 222, 223, 220},
         {{"WertAn", "text 183"},
          {"WertVon", "text 221"},
          {"WertZuHaenden", "text 218"},
          {"WertTel", "text 222"}}},
        {"brine offer: all fourteen, the terms in 235-238",
         D::I_LKS,
         D::I_ANGEBOTSBLATT,
         0,
         {224, 225, 226, 227, 228, 229, 230, 231, 232, 235, 236, 237, 238, 233},
         {{"WertAn", "text 224"},
          {"WertVon", "text 225"},
          {"WertZuHaenden", "text 226"},
          {"WertTel", "text 227"},
          {"WertFaxAn", "text 228"},
          {"WertFaxVon", "text 229"},
          {"WertAngebotsNr", "text 230"},
          {"WertReferenz", "text 231"},
          {"WertKuehlstelle", "text 232"},
          {"WertPreisstellung", "text 235"},
          {"WertKonditionen", "text 236"},
          {"WertLieferzeit", "text 237"},
          {"WertAngebotsgueltigkeit", "text 238"},
          {"WertBemerkung", "text 233"}}},
        {"condenser offer of two circuits: 71-74 and 80",
         D::I_VFL,
         D::I_ANGEBOTSBLATT,
         2,
         {100, 224, 101, 225, 102, 226, 103, 227, 228, 71, 72, 73, 74, 80, 230, 231, 232, 233, 229},
         {{"WertAn", "text 100"},
          {"WertVon", "text 224"},
          {"WertZuHaenden", "text 101"},
          {"WertTel", "text 225"},
          {"WertFaxAn", "text 102"},
          {"WertFaxVon", "text 226"},
          {"WertAngebotsNr", "text 103"},
          {"WertReferenz", "text 227"},
          {"WertKuehlstelle", "text 228"},
          {"WertPreisstellung", "text 71"},
          {"WertKonditionen", "text 72"},
          {"WertLieferzeit", "text 73"},
          {"WertAngebotsgueltigkeit", "text 74"},
          {"WertBemerkung", "text 80"}}},
        {"condenser offer of one circuit: 230-233 and 229",
         D::I_VFL,
         D::I_ANGEBOTSBLATT,
         1,
         {100, 224, 101, 225, 102, 226, 103, 227, 228, 230, 231, 232, 233, 229},
         {{"WertAn", "text 100"},
          {"WertVon", "text 224"},
          {"WertZuHaenden", "text 101"},
          {"WertTel", "text 225"},
          {"WertFaxAn", "text 102"},
          {"WertFaxVon", "text 226"},
          {"WertAngebotsNr", "text 103"},
          {"WertReferenz", "text 227"},
          {"WertKuehlstelle", "text 228"},
          {"WertPreisstellung", "text 230"},
          {"WertKonditionen", "text 231"},
          {"WertLieferzeit", "text 232"},
          {"WertAngebotsgueltigkeit", "text 233"},
          {"WertBemerkung", "text 229"}}},
        {"spare-part data sheet: 20 and 21 only",
         D::I_ERSATZTEIL,
         D::I_GERAETEBLATT,
         0,
         allSpare,
         {{"WertReferenz", "text 20"}, {"WertKuehlstelle", "text 21"}}},
        {"spare-part offer: eleven values, then 20 and 21, no remark",
         D::I_ERSATZTEIL,
         D::I_ANGEBOTSBLATT,
         0,
         allSpare,
         {{"WertAn", "text 10"},
          {"WertVon", "text 14"},
          {"WertZuHaenden", "text 11"},
          {"WertTel", "text 15"},
          {"WertFaxAn", "text 12"},
          {"WertFaxVon", "text 16"},
          {"WertAngebotsNr", "text 13"},
          {"WertReferenz", "text 20"},
          {"WertKuehlstelle", "text 21"},
          {"WertPreisstellung", "text 22"},
          {"WertKonditionen", "text 23"},
          {"WertLieferzeit", "text 24"},
          {"WertAngebotsgueltigkeit", "text 25"}}},
        {"spare-part offer without field 12: the read-back stops there",
         D::I_ERSATZTEIL,
         D::I_ANGEBOTSBLATT,
         0,
         {10, 11, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25},
         {{"WertAn", "text 10"},
          {"WertVon", "text 14"},
          {"WertZuHaenden", "text 11"},
          {"WertTel", "text 15"}}},
        {"project summary (view 0, type 12) reads nothing", 0, D::I_PRZU, 0, range(1, 240), {}},
        {"article list reads nothing", 0, D::I_ARTIKELLISTE, 0, range(1, 240), {}},
        {"internal listing reads nothing", 0, D::I_DBA, 0, range(1, 240), {}},
        {"project sheet reads nothing", 0, D::I_PROJECTBLATT, 0, range(1, 240), {}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Set in every case, also to 0, because the controller outlives the case and would
        // otherwise keep the count of the one before.
        controller.UserData().KreislaufAnz = c.circuits;
        auto form = window(c.view, c.type, c.fields);
        form->close();
        EXPECT_EQ(changed(), c.expected) << c.what;
    }
}

// Fields 231 and 232 are set to the marker "old", so reading them back leaves no trace in
// changed() and the remark alone remains.
TEST_F(ReadBackTest, AnEditedRemarkComesBackWhenTheWindowCloses) {
    auto form = window(D::I_LKS, D::I_GERAETEBLATT, {231, 232, 11});
    // The report helper fills the head from the settings; the user edits the remark.
    ReportDocument& doc = form->document();
    doc.setFieldTextByName("F231", "old");
    doc.setFieldTextByName("F232", "old");
    doc.setCurrentField(11);
    const int end = doc.fieldEnd();
    // The empty range from end to end inserts without replacing, directly behind "text 11". The
    // edit takes the user's path, which can be refused, so the test stops here if the field does
    // not accept it.
    ASSERT_TRUE(form->editor()->replaceAsUser(end, end, " – geändert"));
    form->close();
    EXPECT_EQ(changed(), (std::map<std::string, QString>{{"WertBemerkung", "text 11 – geändert"}}));
    // The window object outlives close(), so its document can still be read. A field id that does
    // not exist gives an empty text.
    EXPECT_EQ(form->FeldTextLesen(11), "text 11 – geändert");
    EXPECT_EQ(form->FeldTextLesen(999), "");
}

// Builds the window by hand because window() would load a template. With no fields and no tables,
// both steps must return without touching the settings or adding text.
TEST_F(ReadBackTest, AnEmptyDocumentReadsAndWritesNothing) {
    auto form = std::make_unique<FrmDatenblatt>();
    form->AppControler = &controller;
    form->i_ViewActiveId = D::I_LKR;
    form->I_ReportTyp = D::I_ANGEBOTSBLATT;
    form->FelderAuslesen();
    form->TabellenWerteSchreiben();
    EXPECT_TRUE(changed().empty());
    EXPECT_TRUE(form->document().text().isEmpty());
}

// The values come straight from the settings here, without a read-back first. The number goes to
// column 2 of numberRow in numberTable, the reference and the project place to rows 1 and 2 of
// placeTable.
TEST_F(ReadBackTest, OffersGetTheirCellsByView) {
    controller.Envirement().WertAngebotsNr = "A-17";
    controller.Envirement().WertReferenz = "Ref";
    controller.Envirement().WertKuehlstelle = "Kühlraum";
    const struct {
        const char* what;
        int16_t view, type, circuits;
        int numberTable, numberRow, placeTable;
    } cases[] = {
        {"brine", D::I_LKS, D::I_ANGEBOTSBLATT, 0, 13, 1, 14},
        {"DX", D::I_LKR, D::I_ANGEBOTSBLATT, 0, 13, 1, 14},
        {"pump", D::I_LKP, D::I_ANGEBOTSBLATT, 0, 13, 1, 14},
        {"condenser, one circuit", D::I_VFL, D::I_ANGEBOTSBLATT, 1, 53, 1, 54},
        {"condenser, two circuits", D::I_VFL, D::I_ANGEBOTSBLATT, 2, 51, 1, 52},
        {"dry cooler", D::I_RKL, D::I_ANGEBOTSBLATT, 0, 42, 1, 43},
        {"spare parts", D::I_ERSATZTEIL, D::I_ANGEBOTSBLATT, 0, 102, 4, 103},
    };
    // Every document holds the tables of all the views, so a value written to another view's table
    // is found instead of failing silently for want of the table.
    const std::vector<int> tables = {13, 14, 42, 43, 51, 52, 53, 54, 102, 103};
    for (const auto& c : cases) {
        controller.UserData().KreislaufAnz = c.circuits;
        auto form = window(c.view, c.type, {1}, tables);
        form->TabellenWerteSchreiben();
        ReportDocument& doc = form->document();
        EXPECT_EQ(doc.tableCellText(c.numberTable, c.numberRow, 2), "A-17") << c.what;
        EXPECT_EQ(doc.tableCellText(c.placeTable, 1, 2), "Ref") << c.what;
        EXPECT_EQ(doc.tableCellText(c.placeTable, 2, 2), "Kühlraum") << c.what;
        int written = 0;
        // Counts the cells of column 2 that differ from the template, where row 1 holds "b" and
        // rows 2 to 4 are empty. For DX these are table 13 row 1 and table 14 rows 1 and 2, which
        // makes 3 of the 40 cells looked at.
        for (int table : tables)
            for (int row = 1; row <= 4; ++row)
                written += doc.tableCellText(table, row, 2) != (row == 1 ? "b" : "");
        EXPECT_EQ(written, 3) << c.what << ": cells of other views stay";
    }
    // Data sheets and the project lists write no cell.
    for (auto [view, type] : {std::pair<int16_t, int16_t>{D::I_LKR, D::I_GERAETEBLATT}, {0, D::I_PRZU}}) {
        auto form = window(view, type, {1}, tables);
        const QString before = form->document().text();
        form->TabellenWerteSchreiben();
        EXPECT_EQ(form->document().text(), before);
    }
}

// The order shows in the cells: the settings start as "old", so table 13 can only show "text 220"
// if the fields were read back before the cells were written. Both changes stay although the save
// dialog is cancelled.
TEST_F(ReadBackTest, ToolbarSaveReadsBackWritesCellsThenSaves) {
    auto form = window(D::I_LKR, D::I_ANGEBOTSBLATT,
                       {183, 221, 218, 222, 219, 223, 220, 224, 225, 206, 208, 217, 228, 203}, {13, 14});
    auto fake = std::make_unique<FakeDialogs>();
    // The window takes ownership of the dialogs; this plain pointer is kept to look at what was
    // asked and is valid only as long as the window holds them.
    FakeDialogs* dialogs = fake.get();
    form->setDialogs(std::move(fake));
    form->Toolbar1_ButtonClick("Save"); // the save dialog is cancelled
    EXPECT_EQ(controller.Envirement().WertAngebotsNr, "text 220");
    EXPECT_EQ(form->document().tableCellText(13, 1, 2), "text 220");
    EXPECT_EQ(form->document().tableCellText(14, 2, 2), "text 225");
    EXPECT_EQ(dialogs->asked, QStringList{"save"});
    // A button name other than "Save" must open no dialog, so the list still has its single entry.
    form->Toolbar1_ButtonClick("Other");
    EXPECT_EQ(dialogs->asked, QStringList{"save"});
}

} // namespace
