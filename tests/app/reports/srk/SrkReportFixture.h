#pragma once
// The dry-cooler window with the real accessories dialog and the line's report registered: a
// search on the demo catalogue with the real rating libraries, lines chosen in the dialog, the
// documents made by its buttons as the user makes them, and a dump of a filled document that
// tests compare with golden files.

#include "DocumentDump.h"
#include "DryCoolerWindowFixture.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "UnitTexts.h"
#include "reports/srk/Cls_SrkReportdata.h"
#include "reports/srk/SrkReports.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

class SrkReport : public DryCoolerWindow {
protected:
    static void SetUpTestSuite() {
        DryCoolerWindow::SetUpTestSuite();
        frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
        frimo::registerSrkReports();
    }

    void SetUp() override {
        DryCoolerWindow::SetUp();
        settings();
    }
    void TearDown() override { closeAll(); }

    void closeAll() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        close();
    }
    /// A new start in another language.
    void reopen(int16_t language) {
        closeAll();
        open(language);
        settings();
    }
    /// Offers in euro, no discount, no tax percentage unless a test says otherwise.
    void settings() {
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Rückkühlung Dach");
        e.WertBemerkung = QStringLiteral("Aufstellung im Freien");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
        e.WertLogoPfad = QStringLiteral("\\Bilder\\logo.bmp");
    }

    /// The dry-cooler search of the demo duty on GQV.
    /// `system` 1 or 2: the duty's SI values typed in the units of that system; 0 types them as
    /// they stand in the unit system in force.
    void search(const char* kw = "60", int16_t system = 0) {
        if (system != 0) controller->Envirement().setUnitsystemID(system);
        const auto typed = [this, system](double si, int16_t unit) {
            if (system != 2) return QString::number(si).replace(QLatin1Char('.'), controller->s_SepDec);
            QString text = QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 1);
            return text.replace(QLatin1Char('.'), controller->s_SepDec);
        };
        series({"GQV"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", typed(30, 1), typed(45, 1), typed(40, 1),
             system != 2 ? QString::fromLatin1(kw) : typed(QString::fromLatin1(kw).toDouble(), 8));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }

    Form_Varianten_LV* dialog() const {
        return dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv());
    }
    template <class T> T* ctl(const char* name) const {
        auto* w = qobject_cast<T*>(dialog()->GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    /// The accessories dialog of the chosen row, shown.
    void openDialog() {
        window->umnuZubehoer_Click();
        ASSERT_NE(dialog(), nullptr);
        ASSERT_TRUE(dialog()->isVisible()) << messages().join(" | ").toStdString();
        dialog()->frage = [](const QString&) { return true; };
    }
    /// Chooses entry `index` of a list, switching it on first when its box is shown.
    void choose(const char* check, const char* list, int index = 1) {
        auto* box = ctl<QCheckBox>(check);
        if (box->isVisibleTo(dialog()) && !ctl<QComboBox>(list)->isEnabled()) box->click();
        ASSERT_GT(ctl<QComboBox>(list)->count(), index) << list;
        ctl<QComboBox>(list)->setCurrentIndex(index);
    }
    /// With the logo on: the first row of an 80 kW search, its dialog open with feet and single
    /// flanges chosen.
    void firstRowWithFeetAndFlanges() {
        Cls_Envirement& e = controller->Envirement();
        e.WertCheckLogo = QStringLiteral("1");
        e.WertLogoPfad = QString();
        search("80");
        RecordSetModel* model = gridModel();
        ASSERT_NE(model, nullptr);
        window->DataGrid1()->setCurrentIndex(model->index(0, 0));
        openDialog();
        choose("check_Fuss", "Combo_fuesse", 2);
        choose("check_AnFlansch", "Combo_Einzelflansch", 1);
    }
    /// Makes the shown row `sibling` the row of the chosen unit in its other operating mode (or,
    /// with `sameUnit` false, a row of no unit of the result): the chosen row keeps the mode the
    /// catalogue gives it, the sibling gets the other one, by the catalogue's word and by its name
    /// in the window's language.
    void makeOtherModeRow(RecordSet& rows, int chosen, int sibling, bool sameUnit = true) {
        const auto at = [&rows](int row, const char* field) {
            return rows.rowValue(row, rows.fieldIndex(field));
        };
        const auto set = [&rows](int row, const char* field, const QVariant& value) {
            rows.setRowValue(row, rows.fieldIndex(field), value);
        };
        set(sibling, "Typ", sameUnit ? at(chosen, "Typ") : QVariant(QStringLiteral("ZZ 0")));
        set(sibling, "X", at(chosen, "X"));
        const QString own = at(chosen, "BetriebsartWort").toString();
        ASSERT_TRUE(own == QLatin1String("Dreieck") || own == QLatin1String("Stern")) << own.toStdString();
        const QString other =
            own == QLatin1String("Dreieck") ? QStringLiteral("Stern") : QStringLiteral("Dreieck");
        set(sibling, "BetriebsartWort", other);
        set(sibling, "ArtBetrieb",
            frimo::report::catalogueModeText(other, controller->i_spracheflag).value_or(other));
    }

    /// The free line of the dialog (the dialog wants all three of its fields).
    void other(const QString& text, const QString& price) {
        ctl<QLineEdit>("txtSonstiges")->setText(text);
        ctl<QLineEdit>("tf_sonstiges")->setText(QStringLiteral("S-1"));
        ctl<QLineEdit>("tf_sonstigespreis")->setText(price);
    }
    /// Clicks the dialog's data-sheet or offer button; the new report window, or nullptr.
    FrmDatenblatt* document(int16_t type) {
        const auto before = FrmDatenblatt::openReportWindows();
        ctl<QPushButton>(type == D::I_GERAETEBLATT ? "btn_Geraete_Datenblatt" : "btn_Angebots_Datenblatt")
            ->click();
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            if (std::find(before.begin(), before.end(), form) == before.end()) return form;
        return nullptr;
    }
    std::shared_ptr<Cls_SrkReportdata> record() const {
        return std::dynamic_pointer_cast<Cls_SrkReportdata>(controller->reportData(D::I_RKL));
    }
    /// The tables of the dry-cooler documents: head, certification mark, connection side, the
    /// data sheet's supplement table and the offer's page 2.
    static QString dump(ReportDocument& doc) {
        return docdump::dump(doc, {-32768, 51, 40, 18633, 50, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    }
    static QString fieldText(ReportDocument& doc, const QString& name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == name) {
                doc.setCurrentField(id);
                return doc.fieldText();
            }
        return QStringLiteral("<no field %1>").arg(name);
    }
    static bool fieldChangeable(ReportDocument& doc, const QString& name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == name) {
                doc.setCurrentField(id);
                return doc.fieldChangeable();
            }
        return false;
    }
};
