/*
 * Builds a hidden variants dialog that tests can fill from an in-memory variant set and read back
 * by control name, with no database involved. SetUp creates the column model over the bez map,
 * sets language and separators on the controller, connects the dialog to it and diverts message
 * boxes into a list. A test then makes a set with unit(), or row by row with item() and put(),
 * passes it to ShowDlg and works the controls through ctl, field, box and combo. Controller
 * settings that steer the filling have to be in place before ShowDlg. The message box presenter is
 * shared beyond the fixture, so TearDown puts the former one back.
 */
#pragma once
// The air-cooler variants dialog on a bare controller: designations by id from a small column
// model, German texts, comma locale, message boxes recorded; a QXI unit with every kind of row.

#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/variants/Form_Varianten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>

#include <gtest/gtest.h>

using D = Cls_Definitions;

/// Designations by id, as the line's control items give them.
class BezModel : public ColumnModel {
public:
    // Keeps a plain pointer to the map, which must outlive the model. Changes a test makes to the
    // map are seen at once.
    explicit BezModel(QMap<int16_t, QString>* bez) : m_bez(bez) {}
    void finalize() override {}
    // An unknown id gives an empty string and adds nothing to the map.
    QString GetBez(int16_t id) override { return m_bez->value(id); }
    int16_t GetBezId(const QString& text) override {
        // Walks the map in ascending id order and ignores case, so of two equal designations the
        // lower id wins. Without a match the result is 0.
        for (auto it = m_bez->cbegin(); it != m_bez->cend(); ++it)
            if (it.value().compare(text, Qt::CaseInsensitive) == 0) return it.key();
        return 0;
    }
    QString GetExpressionFromControl(int16_t, int16_t, int16_t, int16_t&, QVariant*) override { return {}; }
    void LetExpressionToControl(int16_t, int16_t, int16_t, QString&, int16_t) override {}
    QStringList GetStringOfActiveButton() override { return {}; }
    void gridsettings() override {}
    void formatGrid() override {}
    RecordSet* RstControlItems() override { return nullptr; }
    void setRstControlItems(const RecordSet&) override {}

private:
    QMap<int16_t, QString>* m_bez;
};

inline CtrItem item(int16_t id, const QString& bez, const QString& artno, double preis) {
    CtrItem i;
    i.Id_AusLkBez = id;
    i.Bez = bez;
    i.Artno = artno;
    i.Preis = preis;
    return i;
}

// An empty list hands over an empty array, which is how a test makes a row without entries.
inline void put(Cls_VarZubSet& set, int16_t index, std::initializer_list<CtrItem> items) {
    CtrArrays a;
    for (const CtrItem& i : items)
        a.append(i);
    set.Let_CtrData(index, a);
}

class FormVarianten : public ::testing::Test {
protected:
    void SetUp() override {
        bez = {{1, "Standard"}, {2, "Luftabtauung"}, {3, "ohne"},     {40, "V5.83"},
               {100, "V-100"},  {50, "V-50"},        {590, "Elektro"}};
        // The factory captures this fixture, so it is registered just for the one
        // createColumnModel call and removed right after. Left in place it would point to a
        // destroyed fixture in the next test.
        frimo::components().columnModel[D::I_LKR] = [this] { return std::make_unique<BezModel>(&bez); };
        ctrl.createColumnModel(D::I_LKR);
        frimo::components().columnModel[D::I_LKR] = nullptr;
        ctrl.i_spracheflag = 1;
        ctrl.s_SepDec = ",";
        ctrl.s_SepThou = ".";
        static_cast<VariantsDialog&>(dlg).AppControler = &ctrl;
        dlg.b_MeShow = false;
        // Answers every box with 1 at once, so no test waits for a user.
        previous = frimo::setMessageBoxPresenter([this](const frimo::MessageBoxRequest& r) {
            messages << r.text;
            return 1;
        });
    }
    void TearDown() override { frimo::setMessageBoxPresenter(previous); }

    /// A QXI unit of family `artno` with fans 50, V5.83 and 100, VUSK-EN in both forms, the
    /// air-side accessories, two heater coils, a defrost and a corrosion variant.
    Cls_VarZubSet unit(const QString& bezeichnung = "QXI-F 2-01B", const QString& artno = "4260120") {
        Cls_VarZubSet set;
        set.KuehlerBez = bezeichnung;
        set.KuehlerArtno = artno;
        set.KuehlerPreis = "234,5";
        put(set, D::I_CtrVent,
            {item(50, "V-50", "V50", 10), item(40, "V5.83", "V583", 20), item(100, "V-100", "V100", 30)});
        put(set, D::I_CtrAbtau, {item(590, "Elektro", "E1", 40)});
        put(set, D::I_CtrKorr, {item(60, "Lack", "K1", 5)});
        put(set, D::I_CtrHeizreg, {item(370, "Reg", "1 x Z-370", 100), item(375, "Reg+", "1 x Z-375", 140)});
        put(set, D::I_CtrGehaeuse, {item(210, "", "G210", 7), item(230, "", "G230", 8)});
        put(set, D::I_CtrVuskEn, {item(390, "VUSK-EN", "1 x VU", 12.5)});
        // Priced at zero and with an article number made of digits, so a test can tell whether the
        // article field is wrongly formatted as a price.
        put(set, D::I_CtrVuskEnV462, {item(400, "VUSK-EN V462", "000123", 0)});
        put(set, D::I_CtrTextilA, {item(520, "Adapter", "1 x TA", 3)});
        put(set, D::I_CtrVenTaxil, {item(530, "Ventaxil", "1 x VX", 4)});
        put(set, D::I_CtrStufeSch, {item(540, "Stufe", "1 x ST", 6)});
        put(set, D::I_CtrKondDreh, {item(550, "Kond", "1 x KD", 2)});
        return set;
    }
    // A missing control or one of another type is reported by name and returned as null. EXPECT is
    // used because ASSERT cannot leave a function that returns a value.
    template <class T> T* ctl(const char* name) {
        auto* w = qobject_cast<T*>(dlg.GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString field(const char* name) { return ctl<QLineEdit>(name)->text(); }
    QCheckBox* box(const char* name) { return ctl<QCheckBox>(name); }
    QComboBox* combo(const char* name) { return ctl<QComboBox>(name); }

    // Declared before ctrl and dlg on purpose: members are destroyed in reverse order, so the map
    // outlives the model that points to it, and the dialog goes before its controller.
    QMap<int16_t, QString> bez;
    Cls_Controler ctrl;
    Form_Varianten dlg;
    QStringList messages;
    frimo::MessageBoxPresenter previous;
};
