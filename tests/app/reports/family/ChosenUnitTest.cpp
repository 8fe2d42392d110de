// A unit chosen in each line's window as the user chooses it: a search on the demo catalogue,
// the real variants dialog with a few options and a free line, then its data sheet, its offer
// and its project position. What the documents and the position say is compared with golden
// dumps, in SI and in US units and in two languages; with FRIMO_SHOT_DIR set every page is
// drawn into that folder as well.

#include "ChoiceOfRow.h"
#include "DocumentDump.h"
#include "FiveLinesDocuments.h"
#include "LineWindowsFixture.h"
#include "PageOfField.h"
#include "PdfPages.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/LineReport.h"
#include "core/ReportWindow.h"
#include "core/UnitChoice.h"
#include "core/VariantsDialog.h"
#include "core/model/DocumentDate.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmProject.h"
#include "reports/alv/AlvReports.h"
#include "reports/lkr/LkrReports.h"
#include "reports/lks/LksReports.h"
#include "reports/plk/PlkReports.h"
#include "reports/srk/SrkReports.h"
#include "selection/variants/ChoicePosition.h"
#include "selection/variants/Cls_VarZubSetLv.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

struct LineCase {
    const char* name;
    int16_t line;
    const char* unitsEntry;
};

const LineCase kLines[] = {
    {"dx", D::I_LKR, "mnuItemUnit"},         {"brine", D::I_LKS, "mnuItemUnits"},
    {"pump", D::I_LKP, "mnuItemUnit"},       {"drycooler", D::I_RKL, "mnuItemUnits"},
    {"condenser", D::I_VFL, "mnuItemUnits"},
};

struct Setting {
    const char* name;
    int16_t language;
    int16_t units;
};

const Setting kSettings[] = {{"de_si", D::I_Sp_D, 1}, {"en_si", D::I_Sp_E, 1}, {"de_us", D::I_Sp_D, 2}};

bool isAirCooler(int16_t line) {
    return line == D::I_LKR || line == D::I_LKS || line == D::I_LKP;
}

/// The position as the project keeps it: its own fields, then each accessory line's fields.
QString positionDump(const Cls_ProjectPos& pos) {
    const auto number = [](const std::optional<double>& v) {
        return v ? QString::number(*v, 'g', 15) : QString("-");
    };
    QStringList lines{
        "TypName=" + pos.TypName,
        "ArtikelNr=" + pos.ArtikelNr,
        "Produktlinie=" + QString::number(pos.Produktlinie),
        "Leistung=" + number(pos.Leistung),
        "Drehzahl=" + number(pos.Drehzahl),
        "GeraetePreis=" + pos.GeraetePreis,
        "Brutto1Price=" + pos.Brutto1Price,
        "Proko=" +
            QStringList{pos.sProko_LG1, pos.sProko_LG2, pos.sProko_LG3, pos.sProko_LG5, pos.sProKo_LAGER}
                .join('|'),
        QString("Lager=%1").arg(pos.bLager),
        QString("VarProko=%1%2%3%4%5")
            .arg(pos.bhat_VAR_Proko)
            .arg(pos.bhat_VAR_Proko1)
            .arg(pos.bhat_VAR_Proko2)
            .arg(pos.bhat_VAR_Proko3)
            .arg(pos.bhat_VAR_Proko5),
    };
    RecordSet rows = pos.ProjectDataZubehor.RsZ.clone();
    int n = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++n)
        for (int f = 0; f < rows.fieldCount(); ++f)
            lines << QString("Z%1.%2=%3")
                         .arg(n)
                         .arg(rows.field(f).name, rows.value(rows.field(f).name).toString());
    return lines.join('\n') + '\n';
}

/// Every field, then every cell of every table of the document.
QString documentDump(ReportDocument& doc) {
    QString all = docdump::dump(doc, {});
    for (int table : doc.tableIds())
        for (int r = 1; doc.tableCellText(table, r, 1); ++r)
            for (int c = 1; const auto text = doc.tableCellText(table, r, c); ++c)
                all += QString("T%1(%2,%3)=%4\n")
                           .arg(table)
                           .arg(r)
                           .arg(c)
                           .arg(QString(*text).replace("\r\n", "\\n").replace('\n', "\\n"));
    // The offer's own tables carry today's date too: a dump of another day reads the same.
    for (int16_t language = 1; language <= 5; ++language)
        all.replace(frimo::documentDate(QDate::currentDate(), language), QStringLiteral("<date>"));
    return all;
}

class ChosenUnit : public LineWindowsFixture {
protected:
    static void SetUpTestSuite() {
        LineWindowsFixture::SetUpTestSuite();
        registerFiveLinesDocumentsAndVariantsDialogs();
        FrmProject::registerWindow();
        frimo::components().projectControler = [] { return std::make_unique<Cls_ProjectControler>(); };
    }

    void TearDown() override {
        closeReports();
        LineWindowsFixture::TearDown();
    }

    static void closeReports() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    VariantsDialog* dialog() const {
        return isAirCooler(line) ? controller->View_Varianten() : controller->View_VariantenLv();
    }
    template <class T> T* control(const char* name) const {
        return dialog()->widget()->findChild<T*>(QLatin1String(name));
    }

    /// The row a user would take: a DX unit with a fan of two speeds (the data sheet shows
    /// both), else the first row.
    int chosenRow() {
        if (line != D::I_LKR) return 0;
        const auto* model = window->DataGrid1()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            selectGridRow(r);
            if (window->currentRowValue("typ").toString().startsWith("JX")) return r;
        }
        return 0;
    }

    /// Line `l`'s window in German, searched for the demo duty in unit system `units` (1 SI,
    /// 2 US), standing on the row a user would take.
    void searchDemoDuty(const LineCase& l, int16_t units) {
        ASSERT_NO_FATAL_FAILURE(open(l.line, D::I_Sp_D));
        demoDuty();
        if (units == 2) {
            ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 2));
        }
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        selectGridRow(chosenRow());
    }

    /// A few options and a free line, as the user ticks and types them.
    void chooseOptions() {
        if (isAirCooler(line)) {
            if (auto* box = control<QCheckBox>("Check_gehaeusetopfwisoliert");
                box != nullptr && box->isEnabled())
                box->click();
            if (auto* combo = control<QComboBox>("Combo_befestigung"); combo != nullptr && combo->count() > 1)
                combo->setCurrentIndex(1);
        } else {
            using M = Cls_VarZubSetLv;
            for (const int16_t theme : {M::i_Fuss, M::i_KorrSchu}) {
                auto* box = control<QCheckBox>(M::controls(theme).check);
                if (box != nullptr && box->isVisible() && box->isEnabled() && !box->isChecked()) box->click();
                auto* combo = control<QComboBox>(M::controls(theme).selector);
                if (combo != nullptr && combo->isEnabled() && combo->count() > 1) combo->setCurrentIndex(1);
            }
        }
        control<QLineEdit>("txtSonstiges")->setText("Sonderlack");
        control<QLineEdit>("tf_sonstiges")->setText("4711");
        QLineEdit* price = control<QLineEdit>(isAirCooler(line) ? "tf_sonstigesPreis" : "tf_sonstigespreis");
        price->setText("99,50");
    }

    /// The dialog's button `name`: the document it opened, nullptr when none.
    FrmDatenblatt* document(const char* name) {
        closeReports();
        control<QPushButton>(name)->click();
        const std::vector<FrmDatenblatt*> open = FrmDatenblatt::openReportWindows();
        return open.empty() ? nullptr : open.back();
    }
};

TEST_F(ChosenUnit, EveryLinesDocumentsAndPositionReadAsTheUserChoseTheUnitInSiAndUsUnits) {
    const QString shots = qEnvironmentVariable("FRIMO_SHOT_DIR");
    for (const LineCase& l : kLines) {
        for (const Setting& s : kSettings) {
            const QString name = QString("%1_%2").arg(l.name, s.name);
            SCOPED_TRACE(name.toStdString());
            ASSERT_NO_FATAL_FAILURE(open(l.line, s.language));
            // The duty typed in SI; the strip converts it when the user changes to US units.
            demoDuty();
            if (s.units == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 2));
            }
            window->mnu_item_Berechnen_Click();
            ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
            selectGridRow(chosenRow());
            window->umnuZubehoer_Click();
            ASSERT_NE(dialog(), nullptr);
            ASSERT_TRUE(dialog()->widget()->isVisible()) << messages().join(" | ").toStdString();
            if (auto* air = dynamic_cast<Form_Varianten*>(dialog()))
                air->frage = [](const QString&) { return true; };
            if (auto* lv = dynamic_cast<Form_Varianten_LV*>(dialog()))
                lv->frage = [](const QString&) { return true; };
            chooseOptions();

            for (const auto& [button, kind] : {std::pair{"btn_Geraete_Datenblatt", "sheet"},
                                               std::pair{"btn_Angebots_Datenblatt", "offer"}}) {
                FrmDatenblatt* form = document(button);
                ASSERT_NE(form, nullptr) << kind << ": " << messages().join(" | ").toStdString();
                docdump::expectGolden(name + "_" + kind, documentDump(form->document()));
                if (!shots.isEmpty()) {
                    EXPECT_GT(pdfpages::drawPages(form->document(), shots, name + "_" + kind), 0);
                }
            }
            closeReports();
            // No project is open: the user's Cancel keeps the position for Edit > Insert position.
            boxes.answerWith(frimo::kMsgCancel);
            control<QPushButton>("Btn_Project")->click();
            const std::shared_ptr<Cls_ProjectPos> pos = controller->getPosition();
            ASSERT_NE(pos, nullptr) << messages().join(" | ").toStdString();
            docdump::expectGolden(name + "_position", positionDump(*pos));
            if (s.units == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
            }
        }
    }
}

// The value a grid row makes, with no dialog: its numbers are SI whatever the grid shows, the
// project position takes them as they are (a position once kept a US row's Btu/h as kW), and
// each line's data sheet and offer are made of it alone.
TEST_F(ChosenUnit, ARowsChoiceWithoutADialogHoldsSiAndGivesThePositionAndEveryLinesDocuments) {
    for (const LineCase& l : kLines) {
        std::optional<double> capacityInSi;
        for (const int16_t units : {int16_t(1), int16_t(2)}) {
            SCOPED_TRACE(QString("%1, unit system %2").arg(l.name).arg(units).toStdString());
            ASSERT_NO_FATAL_FAILURE(searchDemoDuty(l, units));
            const UnitChoice choice = window->rowChoice();
            ASSERT_TRUE(choice.hasRow());
            EXPECT_EQ(choice.line, l.line);
            EXPECT_TRUE(choice.lines.isEmpty());
            EXPECT_EQ(choice.value("typ").toString(), window->currentRowValue("typ").toString());
            const double shown = window->currentRowValue("Leistung").toDouble();
            const double si = choice.value("Leistung").toDouble();
            ASSERT_GT(si, 0);
            if (units == 1) {
                EXPECT_EQ(si, shown);
            } else {
                EXPECT_NEAR(si, window->currentRowValueSI("Leistung").toDouble(), 1e-9 * si);
                EXPECT_GT(shown, 3 * si) << "the grid shows Btu/h";
            }

            const std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(choice, *controller);
            ASSERT_NE(pos, nullptr);
            EXPECT_EQ(pos->TypName, choice.value("typ").toString());
            EXPECT_EQ(pos->Produktlinie, l.line);
            ASSERT_TRUE(pos->Leistung);
            EXPECT_EQ(*pos->Leistung, si);
            // The same duty rated in either system: the same capacity in kW.
            if (capacityInSi) {
                EXPECT_NEAR(si, *capacityInSi, 0.01 * *capacityInSi);
            } else {
                capacityInSi = si;
            }

            for (const int16_t type : {D::I_GERAETEBLATT, D::I_ANGEBOTSBLATT}) {
                closeReports();
                ReportWindow::defaultInstance().SetViewActiveId(l.line);
                ReportWindow::defaultInstance().SetReportTypId(type);
                std::unique_ptr<LineReport> report = frimo::components().lineReport[l.line]();
                ASSERT_NE(report, nullptr);
                report->SetControler(controller.get());
                report->SetAppcontrolerToHelper();
                EXPECT_TRUE(report->DatenBlattAusfuellen(choice, type))
                    << type << ": " << messages().join(" | ").toStdString();
                const std::vector<FrmDatenblatt*> open = FrmDatenblatt::openReportWindows();
                ASSERT_FALSE(open.empty()) << type;
                EXPECT_TRUE(open.back()->document().text().contains(choice.value("typ").toString().trimmed()))
                    << type;
            }
            closeReports();
            if (units == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
            }
        }
    }
}

// The position of a choice the variants dialogs hand over, made without a dialog: the row's
// operating point in SI whatever the grid shows, the unit's gross price, one line per row with an
// entry (the catalogue's, then the user's own, marked) and the total; a made-to-order article
// clears the stock flag by the line's rule.
TEST_F(ChosenUnit, AChoicesPositionHoldsSiAndItsLinesInEveryLineAndUnitSystem) {
    for (const LineCase& l : kLines) {
        std::optional<double> capacityInSi;
        for (const int16_t units : {int16_t(1), int16_t(2)}) {
            SCOPED_TRACE(QString("%1, unit system %2").arg(l.name).arg(units).toStdString());
            ASSERT_NO_FATAL_FAILURE(searchDemoDuty(l, units));
            controller->Envirement().setRabattFaktor("1");
            controller->Envirement().WertBenutzerArt = D::I_RollKunde;
            UnitChoice choice = window->rowChoice();
            ASSERT_TRUE(choice.hasRow());
            choice.designation = choice.value("typ").toString();
            choice.unitPrice = "1.000,00";
            // Made to order: an air cooler's variant, a condenser's or dry cooler's family 3.
            const QString madeToOrder = isAirCooler(l.line) ? "V5.90" : "3110210-K61";
            for (const auto& [article, stock] :
                 {std::pair{QString("T1214"), true}, std::pair{madeToOrder, false}}) {
                SCOPED_TRACE(article.toStdString());
                UnitChoice::Line entry = testchoice::chosenLine(0, 3060, ":", "Zubehör", article);
                entry.handOverRank = 1;
                entry.entry = UnitChoice::Entry{article, 125.5, "125,50", "10", "11", "12", "13", "14", "X"};
                UnitChoice::Line own = testchoice::chosenLine(1, 1648, ":", "Sonderlack", "4711");
                own.own = true;
                own.price = "99,50";
                own.handOverRank = 0;
                own.entry = UnitChoice::Entry{};
                // Unchosen rows and rows without an entry stay out; the rank orders the lines.
                UnitChoice::Line shownOnly = testchoice::chosenLine(2, 1346, ":", "Gehäuse", "V8.41");
                choice.lines = {own, shownOnly, entry};

                const std::shared_ptr<Cls_ProjectPos> windowPos = positionFromRow(choice, *controller);
                ASSERT_NE(windowPos, nullptr);
                windowPos->bLager = true;
                const std::shared_ptr<Cls_ProjectPos> pos =
                    positionOfChoice(choice, windowPos.get(), *controller);
                ASSERT_NE(pos, nullptr) << messages().join(" | ").toStdString();
                EXPECT_EQ(pos->TypName, choice.designation);
                ASSERT_TRUE(pos->Leistung);
                EXPECT_EQ(*pos->Leistung, choice.value("Leistung").toDouble());
                if (capacityInSi) {
                    EXPECT_NEAR(*pos->Leistung, *capacityInSi, 0.01 * *capacityInSi);
                } else {
                    capacityInSi = *pos->Leistung;
                }
                EXPECT_EQ(pos->sProko_LG1, windowPos->sProko_LG1);
                EXPECT_EQ(pos->GeraetePreis, "1.000,00");
                EXPECT_EQ(pos->Brutto1Price, "1.225,00");
                EXPECT_EQ(pos->bLager, stock);
                RecordSet rows = pos->ProjectDataZubehor.RsZ.clone();
                ASSERT_EQ(rows.recordCount(), 2);
                rows.moveFirst();
                EXPECT_EQ(rows.value("Artikelnr").toString(), "4711");
                EXPECT_EQ(rows.value("artikelbez").toString(), " * Sonderlack");
                EXPECT_EQ(rows.value("Artikelbrutto").toString(), "99,50");
                rows.moveNext();
                EXPECT_EQ(rows.value("Artikelnr").toString(), article);
                EXPECT_EQ(rows.value("artikelbez").toString(), "Zubehör");
                EXPECT_EQ(rows.value("Artikelbrutto").toString(), "125,50");
            }
            if (units == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
            }
        }
    }
}

// A price that cannot become a gross text stops the position with a message; nothing is half
// handed over.
TEST_F(ChosenUnit, AChoiceWithAPriceThatIsNoNumberGivesNoPosition) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKR, D::I_Sp_D));
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    UnitChoice choice = window->rowChoice();
    choice.designation = choice.value("typ").toString();
    const struct {
        const char* what;
        QString unitPrice;
        std::optional<double> entryPrice;
        int16_t messageId;
    } cases[] = {
        {"the unit's price", "viel", 125.5, 3995},
        {"an entry's price", "1.000,00", std::nullopt, 3995},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choice.unitPrice = c.unitPrice;
        UnitChoice::Line entry = testchoice::chosenLine(0, 3060, ":", "Zubehör", "T1214");
        entry.entry = UnitChoice::Entry{"T1214", c.entryPrice, "zehn", "", "", "", "", "", ""};
        choice.lines = {entry};
        boxes.boxes.clear();
        EXPECT_EQ(positionOfChoice(choice, nullptr, *controller), nullptr);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller->LoadString(c.messageId).section("%1", 0, 0)))
            << boxes.boxes[0].text.toStdString();
    }
}

// An offer whose price block did not fit under the data on page 1 gave the block a page of its
// own, nine tenths empty, and the options the page after it (every line's French offer, the
// English ones of the air coolers). The price block, the terms and the signature stand together
// on a page that holds other text too, and the note beside the accessories' price names the
// page the options really stand on. FRIMO_SHOT_DIR keeps every page drawn.
TEST_F(ChosenUnit, EveryLinesOfferNeverLeavesItsPriceBlockAloneOnAPage) {
    const QString shots = qEnvironmentVariable("FRIMO_SHOT_DIR");
    const QRegularExpression seePage(QStringLiteral(R"(\((?:voir page|see page) (\d+)\))"));
    for (const LineCase& l : kLines)
        for (const int16_t language : {D::I_Sp_F, D::I_Sp_E}) {
            const QString name = QString("%1_%2_offer_pages").arg(l.name, docdump::languageCode(language));
            SCOPED_TRACE(name.toStdString());
            ASSERT_NO_FATAL_FAILURE(open(l.line, language));
            demoDuty();
            window->mnu_item_Berechnen_Click();
            ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
            selectGridRow(chosenRow());
            window->umnuZubehoer_Click();
            ASSERT_NE(dialog(), nullptr);
            if (auto* air = dynamic_cast<Form_Varianten*>(dialog()))
                air->frage = [](const QString&) { return true; };
            if (auto* lv = dynamic_cast<Form_Varianten_LV*>(dialog()))
                lv->frage = [](const QString&) { return true; };
            chooseOptions();
            FrmDatenblatt* form = document("btn_Angebots_Datenblatt");
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            ReportDocument& doc = form->document();
            if (!shots.isEmpty()) {
                EXPECT_GT(pdfpages::drawPages(doc, shots, name), 0);
            }

            const std::optional<int> page = pagecheck::pageOfField(doc, QStringLiteral("GeraetePreis1"));
            ASSERT_TRUE(page);
            for (const char* field : {"WGesamtPreis1", "WertAngebotsgueltigkeit", "MfG", "VelgoGmbH"})
                EXPECT_EQ(pagecheck::pageOfField(doc, QLatin1String(field)), page) << field;
            // The block from its first label to the signature; any other text on its page.
            const auto fieldPlace = [&doc](const char* field, bool end) {
                for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
                    if (doc.fieldName(id) == QLatin1String(field) && doc.setCurrentField(id))
                        return end ? doc.fieldEnd() : doc.fieldStart();
                return -1;
            };
            const int from = fieldPlace("GeraetePreis1", false);
            const int to = fieldPlace("VelgoGmbH", true);
            ASSERT_GE(from, 0);
            ASSERT_GT(to, from);
            bool otherText = false;
            for (QTextBlock b = doc.document()->begin(); b.isValid() && !otherText; b = b.next()) {
                const bool inBlock = b.position() + b.length() > from && b.position() <= to;
                otherText =
                    !inBlock && !b.text().trimmed().isEmpty() && doc.pageOfPosition(b.position()) == *page;
            }
            EXPECT_TRUE(otherText) << "the price block stands alone on page " << *page << " of "
                                   << doc.pageCount();

            // The free line stands in the list of options; the note names its page.
            const QTextCursor option = doc.document()->find(QStringLiteral("Sonderlack"));
            ASSERT_FALSE(option.isNull());
            const int optionsPage = doc.pageOfPosition(option.selectionStart());
            ASSERT_GE(fieldPlace("ZubehoerPreisRabatt", false), 0);
            const QRegularExpressionMatch m = seePage.match(doc.fieldText());
            ASSERT_TRUE(m.hasMatch()) << doc.fieldText().toStdString();
            EXPECT_EQ(m.captured(1).toInt(), optionsPage);
            EXPECT_EQ(optionsPage, doc.pageCount());
            closeReports();
        }
}

// A page the document runs onto names what it belongs to and counts the pages, in the document's
// language; the foot line of the page set-up stands on every page. Only the printer reads these
// lines, so they are read back here for every line, both documents and two languages.
TEST_F(ChosenUnit, EveryLinesSheetAndOfferNameThemselvesAndCountTheirPagesOnContinuedPages) {
    struct Words {
        int16_t language;
        QString offerLabel;
        QString pageOfPages;
        QString sheetName, offerName; ///< what the file name calls each document
    };
    const Words kWords[] = {
        {D::I_Sp_D, "Angebots-Nr:", "Seite(n): #PAGE# von #PAGES#", "Geräte-Datenblatt",
         "Angebots-Datenblatt"},
        {D::I_Sp_F, QString::fromUtf8("N° d'offre\u00A0:"),
         QString::fromUtf8("Page\u00A0: #PAGE# sur #PAGES#"), "Fiche technique de l'appareil",
         "Fiche technique de l'offre"},
    };
    for (const LineCase& l : kLines) {
        for (const Words& w : kWords) {
            SCOPED_TRACE(QString("%1, language %2").arg(l.name).arg(w.language).toStdString());
            ASSERT_NO_FATAL_FAILURE(open(l.line, w.language));
            controller->Envirement().WertAngebotsNr = QStringLiteral(" A-2041 ");
            controller->Envirement().WertFusszeileLinksUnten = QStringLiteral("Kälte Nord\nAnlagenbau GmbH");
            demoDuty();
            window->mnu_item_Berechnen_Click();
            ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
            selectGridRow(chosenRow());
            const QString unit = window->currentRowValue("typ").toString().trimmed();
            ASSERT_FALSE(unit.isEmpty());
            window->umnuZubehoer_Click();
            ASSERT_NE(dialog(), nullptr);
            for (const auto& [button, offer] :
                 {std::pair{"btn_Geraete_Datenblatt", false}, std::pair{"btn_Angebots_Datenblatt", true}}) {
                FrmDatenblatt* form = document(button);
                ASSERT_NE(form, nullptr) << button << ": " << messages().join(" | ").toStdString();
                const ReportDocument::PageLines& lines = form->document().pageLines();
                const QString title = offer ? w.offerLabel + " A-2041   " + unit : unit;
                EXPECT_EQ(lines.head.toStdString(), (title + '\t' + w.pageOfPages).toStdString()) << button;
                EXPECT_EQ(lines.foot.toStdString(), "Kälte Nord Anlagenbau GmbH") << button;
                // The name Save as, Export as PDF and print to file offer.
                const QString fileName =
                    (offer ? "A-2041 " : "") + unit + ' ' + (offer ? w.offerName : w.sheetName);
                EXPECT_EQ(form->documentName().toStdString(), fileName.toStdString()) << button;
            }
            closeReports();
        }
    }
}

} // namespace
