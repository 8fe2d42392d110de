// The dry-cooler data sheet and offer on the demo catalogue, made through the accessories dialog
// as the user makes them: documents compared field by field with golden files, the texts of the
// record and the helper, the product reads, and the faults mended on the way (the offer without
// a dialog total, a discount factor written "1,0", energy class and pressure category from the
// chosen row, the brine flow's unit, a short brine name, a missing fan diameter, drawing or unit).

#include "SrkReportFixture.h"

#include "reports/srk/Cls_DAO_SrkReport.h"
#include "reports/srk/Cls_SrkReport.h"
#include "reports/srk/Cls_SrkReportHelper.h"

#include "ReportPdf.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/RecordSetModel.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using D = Cls_Definitions;

/// Product rows changed for one test: temporary tables of the same names stand in front of the
/// catalogue's until the object goes.
class ShadowTables {
public:
    explicit ShadowTables(std::initializer_list<const char*> tables) {
        for (const char* table : tables) {
            QSqlQuery q(frimo::g_ConnProdukt());
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM main.%1").arg(QLatin1String(table))))
                << q.lastError().text().toStdString();
            m_tables << QLatin1String(table);
        }
    }
    ~ShadowTables() {
        for (const QString& table : m_tables)
            QSqlQuery(frimo::g_ConnProdukt()).exec(QStringLiteral("DROP TABLE temp.") + table);
    }
    void exec(const QString& sql) {
        QSqlQuery q(frimo::g_ConnProdukt());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

private:
    QStringList m_tables;
};

} // namespace

// Documents ------------------------------------------------------------------------------------

TEST_F(SrkReport, DocumentsMatchTheirGoldenDumps) {
    struct Case {
        const char* name;
        int16_t type;
        int options; ///< 0 none, 2 feet, 3 feet and flange, 4 feet, flange and the free line
        const char* currency;
        const char* discount;
        const char* tax;
        const char* total; ///< the dialog's total: "" as the dialog has it, "-" cleared, "=" the unit price
        bool sibling;      ///< the unit's row in the other operating mode is in the result
        int16_t language = D::I_Sp_D;
        int counter = 0;   ///< lines handed over
    };
    const Case cases[] = {
        {"sheet_two_modes_no_options", D::I_GERAETEBLATT, 0, "EUR", "1", "", "", true, D::I_Sp_D, 0},
        {"sheet_one_mode_options", D::I_GERAETEBLATT, 4, "EUR", "1", "", "", false, D::I_Sp_D, 3},
        {"offer_countvar1_discount", D::I_ANGEBOTSBLATT, 0, "EUR", "0,75", "0,19", "", true, D::I_Sp_D, 1},
        {"offer_countvar2", D::I_ANGEBOTSBLATT, 2, "EUR", "1", "0,19", "", false, D::I_Sp_D, 2},
        {"offer_countvar4_discount", D::I_ANGEBOTSBLATT, 4, "EUR", "0,75", "0,19", "", true, D::I_Sp_D, 4},
        {"offer_countvar4_factor1", D::I_ANGEBOTSBLATT, 4, "EUR", "1", "0,19", "", false, D::I_Sp_D, 4},
        {"offer_no_currency", D::I_ANGEBOTSBLATT, 3, "", "0,75", "0,19", "", false, D::I_Sp_D, 3},
        {"offer_zero_sum", D::I_ANGEBOTSBLATT, 0, "EUR", "0,75", "0", "=", false, D::I_Sp_D, 1},
        {"offer_no_dialog_total", D::I_ANGEBOTSBLATT, 2, "EUR", "1", "", "-", false, D::I_Sp_D, 1},
        {"sheet_english", D::I_GERAETEBLATT, 3, "EUR", "1", "", "", true, D::I_Sp_E, 2},
        {"offer_english", D::I_ANGEBOTSBLATT, 4, "EUR", "0,75", "0,19", "", true, D::I_Sp_E, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (controller->i_spracheflag != c.language) reopen(c.language);
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QLatin1String(c.currency));
        e.setRabattFaktor(QLatin1String(c.discount));
        e.setSteuerFaktor(QLatin1String(c.tax));
        // The offer with a discount carries the logo on both of its heads; the data sheet always.
        const bool logo = QLatin1String(c.name) == QLatin1String("offer_countvar4_discount");
        e.WertCheckLogo = logo ? QStringLiteral("1") : QStringLiteral("0");
        search("80");
        RecordSetModel* model = gridModel();
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->rowCount(), 2);
        window->DataGrid1()->setCurrentIndex(model->index(0, 0));
        // The sibling: another shown row made the chosen unit in its other operating mode.
        RecordSet& rows = model->recordSet();
        const int chosen = model->rowIndex(0);
        const int sibling = model->rowIndex(1);
        rows.setRowValue(sibling, rows.fieldIndex("Typ"),
                         c.sibling ? rows.rowValue(chosen, rows.fieldIndex("Typ")) : QVariant(QStringLiteral("ZZ 0")));
        rows.setRowValue(sibling, rows.fieldIndex("X"), rows.rowValue(chosen, rows.fieldIndex("X")));
        rows.setRowValue(sibling, rows.fieldIndex("ArtBetrieb"), QStringLiteral("Dreieck"));
        rows.setRowValue(chosen, rows.fieldIndex("ArtBetrieb"), QStringLiteral("Stern"));
        openDialog();
        if (c.options >= 2) choose("check_Fuss", "Combo_fuesse", 2);
        if (c.options >= 3) choose("check_AnFlansch", "Combo_Einzelflansch", 1);
        if (c.options >= 4) other(QStringLiteral("Sonderlackierung"), QStringLiteral("120,00"));
        if (QLatin1String(c.total) == QLatin1String("-")) ctl<QLineEdit>("tf_GesamtPreis")->clear();
        if (QLatin1String(c.total) == QLatin1String("="))
            ctl<QLineEdit>("tf_GesamtPreis")->setText(ctl<QLineEdit>("tf_GeraetPreis")->text());
        boxes.boxes.clear();
        FrmDatenblatt* form = document(c.type);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        ReportDocument& doc = form->document();
        docdump::expectGolden(QLatin1String(c.name), dump(doc));
        // The lines and both exception headings reach the controller.
        ASSERT_TRUE(controller->Varianten_Zubehoer);
        const Cls_Var_Zub& lines = *controller->Varianten_Zubehoer;
        EXPECT_EQ(lines.Counter(), c.counter);
        EXPECT_EQ(lines.Themes().size(), c.counter);
        EXPECT_EQ(lines.bezGeraet().size(), c.counter);
        const auto model_ = dialog()->getVarZubSetLv();
        EXPECT_EQ(lines.bezAusnahme(), (QStringList{model_->getThemeItem(Cls_VarZubSetLv::i_AnFlansch) + ":",
                                                   model_->getThemeItem(Cls_VarZubSetLv::i_KorrSchu) + ":", QString()}));
        // The data sheet's table of lines exists only with lines.
        if (c.type == D::I_GERAETEBLATT) EXPECT_EQ(doc.tableExists(18633), c.counter > 0);
        // Two views and the logo on each head that shows it; nothing left out.
        const int heads = c.type == D::I_GERAETEBLATT ? 1 : logo ? (c.counter >= 2 ? 2 : 1) : 0;
        EXPECT_EQ(int(doc.pictures().size()), 2 + heads + (record()->s_EuroVent.toUpper() == "JA" ? 1 : 0));
        EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
        if (const QString folder = qEnvironmentVariable("FRIMO_PDF_DIR"); !folder.isEmpty())
            EXPECT_TRUE(exportPdf(doc, QDir(folder).filePath(QLatin1String(c.name) + ".pdf")));
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog()->unloadDialog();
    }
}
