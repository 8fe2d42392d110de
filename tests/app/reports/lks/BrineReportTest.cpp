// The brine data sheet and offer on the demo catalogue: documents compared field by field with
// golden files, the helper's texts, the answer block, and the faults mended on the way (earlier
// report windows closed, the speed-2 search moving the chosen row, offer prices without a
// dialog total, a typed price that is no number, a missing template, a second brine name longer
// than the name, connection sizes converted without their unit, a two-circuit connection
// splitting its answer line).

#include "BrineWindowFixture.h"
#include "StandInVariants.h"

#include "AnswerFile.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportPdf.h"

#include "core/ReportWindow.h"
#include "core/model/Cls_Units.h"
#include "projects/variants/Cls_Var_Zub.h"
#include "reports/lks/Cls_DAO_LKSReport.h"
#include "reports/lks/Cls_LKSReport.h"
#include "reports/lks/Cls_LKSReportHelper.h"
#include "reports/lks/Cls_LKSReportdata.h"
#include "reports/lks/LksReports.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <map>

namespace {

using D = Cls_Definitions;

class BrineReport : public BrineWindow {
protected:
    static void SetUpTestSuite() {
        BrineWindow::SetUpTestSuite();
        frimo::registerLksReports();
    }

    void SetUp() override {
        BrineWindow::SetUp();
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Pluskühlraum 1");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BrineWindow::TearDown();
    }

    void search() {
        series({"QX", "JX"}, {"QZ"}, {"A", "B", "K", "L"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "2", "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->getData()) << messages().join(" | ").toStdString();
        ASSERT_GT(items().recordCount(), 1);
    }

    RecordSet& items() { return window->getData()->Items(); }

    /// The first row of a unit with `speeds` fan speeds at the same circuit count.
    int rowWithSpeeds(std::size_t speeds) {
        std::map<QString, std::map<double, int>> rows;
        RecordSet& set = items();
        for (int i = 0; i < set.recordCount(); ++i) {
            set.move(i);
            rows[set.value(QStringLiteral("typ")).toString() + QLatin1Char('/') +
                 set.value(QStringLiteral("x")).toString()]
                .emplace(set.value(QStringLiteral("drehzahl")).toDouble(), i);
        }
        for (const auto& [key, list] : rows)
            if (list.size() == speeds) return list.begin()->second;
        return -1;
    }

    FrmDatenblatt* report(int row, int16_t type, VariantsDialog* dialog, bool xChanged = false) {
        RecordSet& set = items();
        set.move(row);
        if (xChanged) set.setValue(QStringLiteral("XChanged"), true);
        ReportRowValues values;
        values.name = set.value(QStringLiteral("typ")).toString();
        values.GeraetePreis = set.value(QStringLiteral("preis")).toDouble();
        values.DrehZahl = int16_t(qRound(set.value(QStringLiteral("drehzahl")).toDouble()));
        ReportWindow::defaultInstance().SetViewActiveId(D::I_LKS);
        ReportWindow::defaultInstance().SetReportTypId(type);
        Cls_LKSReport brine;
        brine.SetControler(controller.get());
        brine.SetAppcontrolerToHelper();
        brine.ViewVarianten = dialog;
        brine.selection = &set;
        const bool done = brine.DatenBlattAusfuellen(values, type);
        missing = brine.helper().missingFields();
        record = brine.record();
        if (xChanged) set.setValue(QStringLiteral("XChanged"), false);
        return done ? brine.window() : nullptr;
    }

    static QString dump(ReportDocument& doc) {
        auto clean = [](QString text) {
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
            text.replace(QChar::ParagraphSeparator, QStringLiteral("\\n"));
            text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            text.replace(QChar::LineSeparator, QStringLiteral("\\n"));
            return text;
        };
        QStringList lines;
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id)) {
            doc.setCurrentField(id);
            lines << QStringLiteral("%1%2=%3")
                         .arg(doc.fieldName(id).value_or(QString()),
                              doc.fieldChangeable() ? QStringLiteral("[c]") : QString(), clean(doc.fieldText()));
        }
        for (int table : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
            if (!doc.tableExists(table)) continue;
            for (int r = 1; doc.tableCellText(table, r, 1); ++r)
                for (int c = 1; const auto text = doc.tableCellText(table, r, c); ++c)
                    lines << QStringLiteral("T%1(%2,%3)=%4").arg(table).arg(r).arg(c).arg(clean(*text));
        }
        QString all = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        all.replace(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), QStringLiteral("<date>"));
        return all;
    }

    static void expectGolden(const QString& name, const QString& text) {
        const QString path = QStringLiteral(FRIMO_TEST_DATA_DIR "/") + name + QStringLiteral(".txt");
        if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
            return;
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        const QStringList actual = text.split(QLatin1Char('\n'));
        for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
            EXPECT_EQ(actual.value(i), expected.value(i)) << name.toStdString() << " line " << i + 1;
    }

    static QString field(ReportDocument& doc, const QString& name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == name) {
                doc.setCurrentField(id);
                return doc.fieldText();
            }
        return QStringLiteral("<missing>");
    }

    QStringList missing;
    std::shared_ptr<Cls_LKSReportdata> record;
};

/// The dialog's fan list and casing box chosen, with prices, and the total.
void chooseTwoOptions(StandInVariants& dialog, const QString& total) {
    dialog.combo("combo_ventilator", {"", "EC-Ventilator"}, 1);
    dialog.edit("tf_vent", "V5.90");
    dialog.edit("tf_VentPreis", "125,50");
    dialog.check("Check_gehaeusetopfwisoliert", "Tropfwanne isoliert", true);
    dialog.edit("tf_topfwisoliert", "V8.41");
    dialog.edit("tf_topfwisoliertPreis", "");
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", total);
}

/// Twelve accessory rows and the total: thirteen rows.
void chooseTwelveOptions(StandInVariants& dialog) {
    const char* boxes[][3] = {{"Check_gehaeusetopfwisoliert", "tf_topfwisoliert", "tf_topfwisoliertPreis"},
                              {"Check_gehaeuseventklappbar", "tf_ventklappbar", "tf_ventklappbarPreis"},
                              {"Check_gehaeusetopfwklappbar", "tf_topfwklappbar", "tf_topfwklappbarPreis"},
                              {"Check_gehaeuseedelstahl", "tf_edelstahl", "tf_edelstahlPreis"},
                              {"Check_abtauzbhvusken", "tf_zbhvusken", "tf_zbhvuskenPreis"},
                              {"Check_abtauzbhansaughaube", "tf_zbhansaughaube", "tf_zbhansaughaubePreis"},
                              {"Check_abtauzbhjorumvask", "tf_zbhjorumvask", "tf_zbhjorumvaskPreis"},
                              {"Check_abtauzbhventringheiz", "tf_zbhventringheiz", "tf_zbhventringheizPreis"},
                              {"Check_VentZbhreparaturschalter", "tf_Zbhreparaturschalter", "tf_ZbhreparaturschalterPreis"},
                              {"Check_VentZbhklemmdose", "tf_Zbhklemmdose", "tf_ZbhklemmdosePreis"},
                              {"Check_LuftZbhTextiladapter", "tf_ZbhTextiladapter", "tf_ZbhTextiladapterPreis"},
                              {"Check_LuftZbhLuftfilter", "tf_ZbhLuftfilter", "tf_ZbhLuftfilterPreis"}};
    int n = 0;
    for (const auto& box : boxes) {
        dialog.check(box[0], QStringLiteral("Zubehör %1").arg(++n), true);
        dialog.edit(box[1], QStringLiteral("V9.%1").arg(n));
        dialog.edit(box[2], QStringLiteral("%1,00").arg(10 * n));
    }
    dialog.edit("tf_GeraetPreis", "1.000,00");
    dialog.edit("tf_GesamtPreis", "1.780,00");
}

// Documents ------------------------------------------------------------------------------------

TEST_F(BrineReport, DocumentsMatchTheirGoldenDumps) {
    search();
    const int oneSpeed = rowWithSpeeds(1);
    ASSERT_GE(oneSpeed, 0);
    struct Case {
        const char* name;
        int row;
        int16_t type;
        int options; ///< 0 none, 1 only the total, 2 two options and the total, 13 twelve and the total
        const char* currency;
        const char* discount;
        const char* tax;
        bool xChanged;
    };
    const Case cases[] = {
        {"sheet_one_speed_no_options", oneSpeed, D::I_GERAETEBLATT, 0, "EUR", "1", "", false},
        {"sheet_options", oneSpeed, D::I_GERAETEBLATT, 2, "EUR", "1", "", false},
        {"sheet_countvar13", oneSpeed, D::I_GERAETEBLATT, 13, "EUR", "1", "", false},
        {"offer_countvar0", oneSpeed, D::I_ANGEBOTSBLATT, 0, "EUR", "1", "", false},
        {"offer_countvar1", oneSpeed, D::I_ANGEBOTSBLATT, 1, "EUR", "0,9", "0,19", false},
        {"offer_countvar2_discount", oneSpeed, D::I_ANGEBOTSBLATT, 2, "EUR", "0,9", "0,19", false},
        {"offer_countvar2_no_currency", oneSpeed, D::I_ANGEBOTSBLATT, 2, "", "0,9", "0,19", false},
        {"offer_countvar13_xchanged", oneSpeed, D::I_ANGEBOTSBLATT, 13, "EUR", "1", "0,19", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->Envirement().setWaehrung(QLatin1String(c.currency));
        controller->Envirement().setRabattFaktor(QLatin1String(c.discount));
        controller->Envirement().setSteuerFaktor(QLatin1String(c.tax));
        StandInVariants dialog;
        if (c.options == 1) {
            dialog.edit("tf_GeraetPreis", "1.000,00");
            dialog.edit("tf_GesamtPreis", "1.000,00");
        } else if (c.options == 2) {
            chooseTwoOptions(dialog, "1.125,50");
        } else if (c.options == 13) {
            chooseTwelveOptions(dialog);
        }
        FrmDatenblatt* form = report(c.row, c.type, &dialog, c.xChanged);
        ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
        expectGolden(QLatin1String(c.name), dump(form->document()));
        if (const QString pdfDir = qEnvironmentVariable("FRIMO_PDF_DIR"); !pdfDir.isEmpty())
            EXPECT_TRUE(exportPdf(form->document(), QDir(pdfDir).filePath(QLatin1String(c.name) + ".pdf")));
        form->close();
    }
}
} // namespace
