/*
 * Drives the condenser window through its own controls and hands tests the report document that
 * comes out. The suite set-up fills the component registry before a controller starts, and open()
 * then builds a controller and looks up its window and dialog. A test normally calls search(),
 * makes a grid row current, calls openDialog(), sets the dialog's lists and asks document() for
 * the result. All these steps work on the current controller, so after close() or another open()
 * earlier window, dialog and document pointers must not be used.
 */
#pragma once
// The condenser window as the program opens it, on the demo catalogue with the real ALVK, the
// real accessories dialog and the condenser documents registered: a search, a chosen row, the
// dialog's choices, the document the window or the dialog asks for, and its dump for golden
// files.

#include "ControllerStart.h"
#include "DocumentDump.h"
#include "MessageBoxRecorder.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgo_ve/Velgo_VE.h"
#include "reports/alv/AlvReports.h"
#include "reports/alv/Cls_AlvReportdata.h"
#include "reports/alv/Cls_Alv_2Report.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/variants/Cls_VarZubSetLv.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AlvDocuments : public ::testing::Test {
protected:
    using D = Cls_Definitions;
    using M = Cls_VarZubSetLv;

    // The environment variable wins over the built-in default as soon as it exists, even when it
    // is set to an empty text.
    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    static void SetUpTestSuite() {
        // Static, so the folder lives until the process ends and is shared by all suites derived
        // from this fixture.
        static QTemporaryDir dir;
        // Redirected before anything below can ask for a settings or data path, which keeps the
        // user's own configuration out of the tests.
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        // The lookups capture nothing, so one registration serves every controller that open()
        // creates later.
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        const void* anchor = reinterpret_cast<const void*>(&VLminLV);
        // Assigned after registerRatingComponents(), so this factory is the one in force whatever
        // that call sets. The anchor is captured by value because the factory runs long after this
        // function has returned.
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        frimo::registerOptionPages();
        frimo::registerAlvComponents();
        FormAlv::registerComponents();
        frimo::components().variantsDialogLv = [] { return std::make_unique<Form_Varianten_LV>(); };
        frimo::registerAlvReports();
        frimo::registerAlvCircuitsReport();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        // Removing a group drops all keys below it, so window sizes saved by an earlier test
        // cannot shape this one. It has to happen before open() shows the window.
        settings.remove(QStringLiteral("Windows"));
        open(D::I_Sp_D);
    }
    void TearDown() override { close(); }

    // Replaces a running controller, so settings a test made on the old one must be made again
    // afterwards. A failed ASSERT leaves only this function; when that happens in SetUp(), gtest
    // does not run the test body.
    void open(int16_t language) {
        if (controller) close();
        ASSERT_NO_FATAL_FAILURE(startController(controller, language));
        Cls_Envirement& e = controller->Envirement();
        // Fixed head texts and price settings keep the golden dumps independent of stored
        // settings. The discount is a factor: "1" gives none, "0,9" gives 10 %.
        e.setWaehrung(QStringLiteral("EUR"));
        e.setRabattFaktor(QStringLiteral("1"));
        e.setSteuer(QStringLiteral("MwSt."));
        e.setSteuerFaktor(QString());
        e.WertAn = QStringLiteral("Kälte Nord GmbH");
        e.WertVon = QStringLiteral("M. Berger");
        e.WertAngebotsNr = QStringLiteral("A-2041");
        e.WertReferenz = QStringLiteral("Neubau Halle 3");
        e.WertKuehlstelle = QStringLiteral("Verflüssigersatz Dach");
        e.WertBemerkung = QStringLiteral("Aufstellung im Freien");
        e.WertKopfzeileLinksOben = QStringLiteral("VELGO Kältetechnik");
        e.WertKopfzeileLinksUnten = QStringLiteral("Industriestraße 4, 12345 Musterstadt");
        e.WertFusszeileLinksUnten = QStringLiteral("VELGO Vertrieb");
        e.WertCheckLogo = QStringLiteral("0");
        controller->ShowView(D::I_VFL);
        window = dynamic_cast<FormAlv*>(controller->getView(D::I_VFL));
        ASSERT_NE(window, nullptr);
        dialog = dynamic_cast<Form_Varianten_LV*>(controller->View_VariantenLv());
        ASSERT_NE(dialog, nullptr);
        // Answers every question put through this hook with yes, so no test waits for a person.
        dialog->frage = [](const QString&) { return true; };
    }

    // Report windows go first, while the controller still exists, and the controller last. The
    // null checks let it run after an open() that failed early.
    void close() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        // No event loop runs between the steps of a test, so deletions that are only posted would
        // stay pending; they are carried out here, before the controller goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
    }

    /// R404A, condensing 40 °C, air 25 °C, hot gas 70 °C on each of `circuits` circuits of `kw`
    /// (60 kW on one circuit), series CQV and CQH.
    /// `system` 2: the duty's SI values typed in US units; otherwise typed as they stand.
    void search(int circuits = 1, const char* kw = "60", int16_t system = 0) {
        // Switched before any value is typed, because typed() converts through the controller's
        // current unit system.
        if (system != 0) controller->Envirement().setUnitsystemID(system);
        const auto typed = [this, system](double si, int16_t unit) {
            if (system != 2) return QString::number(si).replace(QLatin1Char('.'), controller->s_SepDec);
            QString text = QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 1);
            return text.replace(QLatin1Char('.'), controller->s_SepDec);
        };
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdAlv")));
        ASSERT_NE(picker, nullptr);
        // Each button k owns two boxes, 2k and 2k+1, of which exactly one is visible; the even one
        // showing means the series is chosen. Button 3, for example, has boxes 6 and 7.
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on =
                QStringList{"CQV", "CQH"}.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        MachineParamAlv* alv = window->machineParamAlv();
        if (circuits > 1) alv->setKreislaufAnz(circuits);
        for (int row = 0; row < circuits; ++row) {
            QComboBox* refrigerant = alv->combo_kaeltemittel(row);
            refrigerant->setCurrentIndex(refrigerant->findText("R404A"));
            alv->tf_Lufteintritt(row)->setText(typed(25, 1));
            alv->tf_Verdampf(row)->setText(typed(40, 1));
            // The automatic goes off before the hot gas temperature is typed, so the value is
            // entered with it already off.
            alv->HeissgasAutomatik(row, false);
            alv->tf_Heissgas(row)->setText(typed(70, 1));
            alv->tf_QoKaelteleistung(row)->setText(
                system != 2 ? QString::fromLatin1(kw) : typed(QString::fromLatin1(kw).toDouble(), 8));
        }
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    /// Puts the grid on the first shown row of unit `typ`; false when there is none.
    bool choose(const QString& typ) {
        QAbstractItemModel* model = window->DataGrid1()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, 0)).toString() == typ) {
                window->DataGrid1()->setCurrentIndex(model->index(r, 0));
                return true;
            }
        return false;
    }

    // gtest's ASSERT macros need a void function, so an unknown name or a wrong type is recorded
    // as a failure and nullptr is returned.
    template <class T> T* ctl(const char* name) const {
        auto* w = qobject_cast<T*>(dialog->GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    /// Opens the accessories dialog for the grid's row.
    void openDialog() {
        window->umnuZubehoer_Click();
        ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
    }
    /// Chooses entry `index` of a list of the dialog, switching its row on first.
    void chooseEntry(const char* check, const char* list, int index = 1) {
        auto* box = ctl<QCheckBox>(check);
        // A click toggles, so it is made only while the list is disabled; otherwise it would
        // switch the row off. A row without a visible check box is left as it is.
        if (box->isVisibleTo(dialog) && !ctl<QComboBox>(list)->isEnabled()) box->click();
        ASSERT_GT(ctl<QComboBox>(list)->count(), index) << list;
        ctl<QComboBox>(list)->setCurrentIndex(index);
    }
    /// The data sheet (kind 1) or offer (kind 2) through the dialog's buttons; the new report
    /// window's document, or nullptr when none was opened.
    ReportDocument* document(bool offer) {
        // A new window is recognised by the longer list. A refused request, or a click on a
        // disabled button, leaves the count unchanged and gives nullptr.
        const int before = int(FrmDatenblatt::openReportWindows().size());
        ctl<QPushButton>(offer ? "btn_Angebots_Datenblatt" : "btn_Geraete_Datenblatt")->click();
        const auto windows = FrmDatenblatt::openReportWindows();
        if (int(windows.size()) <= before) return nullptr;
        // The document belongs to its report window, so the pointer ends with that window.
        return &windows.back()->document();
    }
    std::shared_ptr<Cls_AlvReportdata> record() const {
        return std::dynamic_pointer_cast<Cls_AlvReportdata>(controller->reportData(D::I_VFL));
    }

    QString text(int16_t id) const { return controller->LoadString(id); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    // Declared before the controller and therefore destroyed after it. open() does not empty it,
    // so messages() also returns texts from before a reopening.
    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    FormAlv* window = nullptr;
    Form_Varianten_LV* dialog = nullptr;
};
