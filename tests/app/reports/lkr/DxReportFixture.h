#pragma once
// The DX window of the program after a search on the demo catalogue, with the line's report
// object registered; a stand-in variants dialog (named controls only, as the report reads them)
// and a dump of a filled document (every field with its text and editability, every cell of
// the tables the reports address) that tests compare with golden files.

#include "DxWindowFixture.h"
#include "StandInVariants.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/LineReport.h"
#include "core/ReportWindow.h"
#include "core/VariantsDialog.h"
#include "reports/lkr/Cls_LKDReport.h"
#include "reports/lkr/Cls_LKDReportdata.h"
#include "reports/lkr/Cls_ReportHelper.h"
#include "reports/lkr/LkrReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>

#include <map>

class DxReport : public DxWindow {
protected:
    static void SetUpTestSuite() {
        DxWindow::SetUpTestSuite();
        frimo::registerLkrReports();
    }

    void SetUp() override {
        DxWindow::SetUp();
        // Offers in euro, no discount, no tax percentage unless a test says otherwise.
        Cls_Envirement& e = controller->Envirement();
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Tiefkühlraum 2");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DxWindow::TearDown();
    }

    /// The search every report test starts from: R404A, DT1 8 K at 2 °C air, 5 kW.
    void search() {
        chooseRefrigerant("R404A");
        // QX units have one fan speed, JX units two.
        series({"QX", "JX", "JXF"}, {}, {"A", "B", "K", "L"});
        duty(true, "2", "-6", "5");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->getData()) << messages().join(" | ").toStdString();
        ASSERT_GT(items().recordCount(), 2);
    }

    RecordSet& items() { return window->getData()->Items(); }

    /// Rows by unit designation (positions in the grid's order).
    std::map<QString, std::vector<int>> rowsByType() {
        std::map<QString, std::vector<int>> rows;
        RecordSet& set = items();
        for (int i = 0; i < set.recordCount(); ++i) {
            set.move(i);
            rows[set.value(QStringLiteral("typ")).toString()].push_back(i);
        }
        return rows;
    }
    /// The first row of a unit with a one-speed fan (a QX unit, one row), or of one with two
    /// rows (a JX unit at both speeds of its fan).
    int rowWithSpeeds(std::size_t speeds) {
        const QString series = speeds == 1 ? QStringLiteral("QX") : QStringLiteral("JX");
        for (const auto& [typ, rows] : rowsByType())
            if (rows.size() == speeds && typ.startsWith(series)) return rows.front();
        return -1;
    }

    /// Makes the document of `row` as the window asks for it; the shown window, or nullptr when
    /// the request was refused.
    FrmDatenblatt* report(int row, int16_t type, VariantsDialog* dialog) {
        RecordSet& set = items();
        set.move(row);
        ReportRowValues values;
        values.name = set.value(QStringLiteral("typ")).toString();
        values.GeraetePreis = set.value(QStringLiteral("preis")).toDouble();
        values.t0hber = set.value(QStringLiteral("tohber")).toDouble();
        values.t0hein = set.value(QStringLiteral("tohein")).toDouble();
        values.dt1_td = set.value(QStringLiteral("DT1_TD")).toDouble();
        values.Kaeltelstg1 = set.value(QStringLiteral("Leistung")).toDouble();
        values.DrehZahl = int16_t(qRound(set.value(QStringLiteral("drehzahl")).toDouble()));
        values.berechTempDiff = values.dt1_td;
        ReportWindow::defaultInstance().SetViewActiveId(Cls_Definitions::I_LKR);
        ReportWindow::defaultInstance().SetReportTypId(type);
        Cls_LKDReport dx;
        dx.SetControler(controller.get());
        dx.SetAppcontrolerToHelper();
        dx.ViewVarianten = dialog;
        dx.selection = &set;
        const bool done = dx.DatenBlattAusfuellen(values, type);
        missing = dx.helper().missingFields();
        record = dx.record();
        return done ? dx.window() : nullptr;
    }

    /// Every field (name, [c] when the user may edit it, text) in document order, then every
    /// cell of the head, cooler-type and report-built tables. Today's date reads <date>.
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
        for (int table : {-32768, -32765, -32764, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
            if (!doc.tableExists(table)) continue;
            for (int r = 1; doc.tableCellText(table, r, 1); ++r)
                for (int c = 1; const auto text = doc.tableCellText(table, r, c); ++c)
                    lines << QStringLiteral("T%1(%2,%3)=%4").arg(table).arg(r).arg(c).arg(clean(*text));
        }
        QString all = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        all.replace(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), QStringLiteral("<date>"));
        return all;
    }

    /// Compares with the golden file of that name; FRIMO_UPDATE_GOLDEN=1 writes it instead.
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

    QStringList missing;
    std::shared_ptr<Cls_LKDReportdata> record;
};
