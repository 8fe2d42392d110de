#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/db/Cls_DAO_ReportHead.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"

#include "MessageBoxRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// A small option panel: a number field, a text field, a check box, an option button, a
/// list and a switch that a "tf_visible" row restores.
class TestPanel : public QWidget, public StoredValueControl {
public:
    explicit TestPanel(QWidget* parent = nullptr) : QWidget(parent) {
        numeric->setObjectName("tf_Wert");
        text->setObjectName("tf_Name");
        check->setObjectName("Check_Rabatt");
        opt->setObjectName("opt_Euro");
        combo->setObjectName("combo_Anz");
        combo->addItems({"1", "2", "3"});
    }
    QList<QWidget*> getCollctr() override { return {numeric, text, check, opt, combo}; }
    bool callMnu_ItemQoVsCalcMode_Click() override {
        ++switched;
        return true;
    }

    QLineEdit* numeric = new QLineEdit(this);
    QLineEdit* text = new QLineEdit(this);
    QCheckBox* check = new QCheckBox(this);
    QRadioButton* opt = new QRadioButton(this);
    QComboBox* combo = new QComboBox(this);
    int switched = 0;
};

struct Row {
    QString dlg, type, control;
    QVariant prae, post;
};

RecordSet makeRows(const std::vector<Row>& rows) {
    RecordSet rst = Cls_DAO_ReportHead::CreateDialogValueSet();
    int id = 1;
    for (const Row& r : rows) {
        QVector<QVariant> v(rst.fieldCount());
        v[0] = id++;
        v[1] = r.dlg;
        v[4] = r.type;
        v[5] = r.control;
        v[6] = r.prae;
        v[7] = r.post;
        rst.appendLoadedRow(v);
    }
    return rst;
}

TEST(OcxValues, SplitAndJoinNumbers) {
    struct Case {
        QString text, prae, post;
    };
    for (const Case& c :
         {Case{"12,75", "12", "75"}, Case{"12", "12", ""}, Case{"-", "-", ""}, Case{"1,2,3", "1", "2,3"},
          // a number typed without its leading zero
          Case{",5", "", "5"}, Case{",", "", ""}}) {
        const auto s = Cls_OcxValues::splitAtSeparator(c.text, ",");
        EXPECT_EQ(s.prae, c.prae) << c.text.toStdString();
        EXPECT_EQ(s.post, c.post) << c.text.toStdString();
    }
    struct Join {
        QVariant prae, post;
        QString expected;
    };
    for (const Join& j : {Join{"12", "75", "12,75"}, Join{"12", QVariant(), "12"}, Join{"12", "", "12,"},
                          Join{"12", " ", "12, "}, Join{"-", "5", "-"}, Join{"", "5", ",5"}})
        EXPECT_EQ(Cls_OcxValues::joinNumeric(j.prae, j.post, ","), j.expected) << j.expected.toStdString();
}

TEST(OcxValues, RestoreByKind) {
    TestPanel panel;
    RecordSet rst = makeRows({{"DlgZu_PreisEinst", "tf_numeric", "TF_WERT", "12", "75"},
                              {"DlgZu_PreisEinst", "tf_text", "tf_name", "Euro", QVariant()},
                              {"DlgZu_PreisEinst", "check", "Check_Rabatt", "checked", QVariant()},
                              {"DlgZu_PreisEinst", "opt", "opt_Euro", "true", QVariant()},
                              {"DlgZu_PreisEinst", "combo", "combo_Anz", "2", QVariant()},
                              {"DlgZu_PreisEinst", "tf_visible", "tf_Name", "true", QVariant()},
                              {"Anderer", "tf_text", "tf_name", "fremd", QVariant()},
                              {"DlgZu_PreisEinst", "tf_text", "gibtsnicht", "x", QVariant()},
                              {"DlgZu_PreisEinst", "unbekannt", "tf_Wert", "99", QVariant()}});
    Cls_OcxValues values;
    values.LetInitialValues(rst, ",", "dlgzu_preiseinst", &panel);
    EXPECT_EQ(panel.numeric->text(), "12,75");
    EXPECT_EQ(panel.text->text(), "Euro");
    EXPECT_TRUE(panel.check->isChecked());
    EXPECT_TRUE(panel.opt->isChecked());
    EXPECT_EQ(panel.combo->currentIndex(), 2);
    EXPECT_EQ(panel.switched, 1);
}

TEST(OcxValues, ComboWithoutStoredIndexKeepsItsChoice) {
    TestPanel panel;
    panel.combo->setCurrentIndex(1);
    RecordSet rst = makeRows({{"D", "combo", "combo_Anz", "", QVariant()}});
    Cls_OcxValues values;
    values.LetInitialValues(rst, ",", "D", &panel);
    EXPECT_EQ(panel.combo->currentIndex(), 1);
    // The first store takes the control's choice.
    values.setControlValues(rst, ",", "D", &panel);
    rst.moveFirst();
    EXPECT_TRUE(rst.value("state").toBool());
    EXPECT_EQ(rst.value("valueSepPrae").toString(), "1");
}

TEST(OcxValues, StoreMarksOnlyChangedRows) {
    TestPanel panel;
    RecordSet rst = makeRows({{"DlgZu_FaktorenSRK", "tf_numeric", "tf_Wert", "12", "75"},
                              {"DlgZu_FaktorenSRK", "tf_text", "tf_Name", QVariant(), QVariant()},
                              {"DlgZu_FaktorenSRK", "check", "Check_Rabatt", "unchecked", QVariant()},
                              {"DlgZu_FaktorenSRK", "opt", "opt_Euro", "checked", QVariant()}});
    Cls_OcxValues values;
    // Restored and stored unchanged: nothing is marked.
    values.LetInitialValues(rst, ",", "Dlgzu_FaktorenSrK", &panel);
    values.setControlValues(rst, ",", "Dlgzu_FaktorenSrK", &panel);
    for (rst.moveFirst(); !rst.eof(); rst.moveNext())
        EXPECT_FALSE(rst.value("state").toBool());

    panel.numeric->setText("12");
    panel.text->setText("neu"); // a Null stored text never counts as different
    panel.check->setChecked(true);
    panel.opt->setChecked(false);
    values.setControlValues(rst, ",", "DLGZU_FAKTORENSRK", &panel);
    rst.moveFirst();
    EXPECT_TRUE(rst.value("state").toBool());
    EXPECT_EQ(rst.value("valueSepPrae").toString(), "12");
    EXPECT_EQ(rst.value("valueSepPost").toString(), "");
    rst.moveNext();
    EXPECT_FALSE(rst.value("state").toBool());
    rst.moveNext();
    EXPECT_EQ(rst.value("valueSepPrae").toString(), "checked");
    rst.moveNext();
    EXPECT_EQ(rst.value("valueSepPrae").toString(), "unchecked");
}

TEST(OcxValues, UnknownKindIsReportedAtStore) {
    TestPanel panel;
    RecordSet rst = makeRows({{"D", "slider", "tf_Wert", "1", QVariant()}});
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    Cls_OcxValues().setControlValues(rst, ",", "D", &panel, &controller);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, Cls_OcxValues::S_UnknownTypId);
    rst.moveFirst();
    EXPECT_FALSE(rst.value("state").toBool());
}

TEST(OcxValues, OcxInitAddsTheHiddenPanelOnceAndRestoresIt) {
    frimo::registerControlClass("Frimo.DlgZu_Test", [](QWidget* parent) { return new TestPanel(parent); });
    Cls_Controler controller;
    controller.s_SepDec = ",";
    controller.Envirement().rstDialogValues =
        makeRows({{"DlgZu_TestSRK", "tf_numeric", "tf_Wert", "0", "8"}});
    QWidget window;
    QWidget* ocx = nullptr;
    Cls_OcxValues values;
    ASSERT_NE(values.ocxInit(ocx, "DlgZu_Test", &window, "SRK", controller), nullptr);
    auto* panel = dynamic_cast<TestPanel*>(ocx);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->numeric->text(), "0,8");
    QWidget* again = nullptr;
    values.ocxInit(again, "dlgzu_test", &window, "SRK", controller);
    EXPECT_EQ(again, ocx);
    // Without a marking nothing is added.
    QWidget other;
    QWidget* none = nullptr;
    EXPECT_EQ(values.ocxInit(none, "DlgZu_Test", &other, "", controller), nullptr);
}

} // namespace
