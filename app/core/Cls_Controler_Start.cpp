// Cls_Controler: start and end of the program, the settings, report and printing calls, and
// the small dialogs.

#include "core/Cls_AppObject.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/FormDruckverl.h"
#include "core/Frm_QX_ind.h"
#include "core/Frm_Version.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/ProjectControl.h"
#include "core/QtTranslations.h"
#include "core/RatingEngine.h"
#include "core/ReportWindow.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/VariantsDialog.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/db/DatabaseWriteError.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/Globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {
// Number of the text that init() passes to LoadString when reading the start data throws; it forms
// the first paragraph of that message.
constexpr int16_t kTextStartDataUnreadable = 3524;
} // namespace

// Returns true only when the configurator opened, the start data could be read and a required
// login succeeded. A missing start window or project controller does not count as a failure.
bool Cls_Controler::init() {
    initSeparators();
    // Provisional language until the final one is assigned further down; a value already set is
    // kept until then.
    if (i_spracheflag == 0) i_spracheflag = Cls_Definitions::I_Sp_D;
    if (!FormQXI) FormQXI = std::make_unique<Frm_QX_ind>();

    // The configurator gets its pointer back to this controller before open() runs. If open()
    // fails, its own message is shown and none of the later steps, finalize() included, are run.
    AppConfigurator = std::make_unique<Cls_Configurator>();
    AppConfigurator->AppControler = this;
    if (!AppConfigurator->open()) {
        ShowMsgbox(AppConfigurator->lastError(), frimo::kStyleCritical);
        return false;
    }
    // Borrowed pointer: the configurator keeps ownership, so it must not be deleted here or used
    // after the configurator is gone.
    AppPersistent = AppConfigurator->AppPersistent.get();
    try {
        createColumnModel(Cls_Definitions::I_LKR);
        // Group data that is already present is kept; GetDataGruppe fills the pointer only when it
        // is empty.
        if (!Set_Gruppe) AppConfigurator->GetDataGruppe(Set_Gruppe);
        for (int16_t line :
             {Cls_Definitions::I_LKS, Cls_Definitions::I_LKP, Cls_Definitions::I_VFL, Cls_Definitions::I_RKL})
            createColumnModel(line);
        GetDataReportHead();
        AppConfigurator->setApplicationTitle();
    } catch (const std::exception& error) {
        // A table that cannot be read: nothing has been written; the start cannot go on. The
        // user's words say so; the database's own message follows as its detail.
        const auto* sql = dynamic_cast<const SqlError*>(&error);
        // Only an SqlError with a non-empty database text supplies that text; for any other
        // exception the pointer cast gives null and what() is used instead.
        const QString detail = sql != nullptr && !sql->databaseText().isEmpty()
                                   ? sql->databaseText()
                                   : QString::fromStdString(error.what());
        ShowMsgbox(LoadString(kTextStartDataUnreadable) + QStringLiteral("\n\n") +
                       LoadString(frimo::kTextDatabaseDetail).arg(detail),
                   frimo::kStyleCritical);
        // The configurator is already open here, so it is finalized directly. The controller's own
        // finalize() would also call SetDataReportHead, although the report head may not have been
        // read.
        AppConfigurator->finalize();
        return false;
    }
    setUserData(std::make_unique<Cls_UserDataFilter>());

    // The run's language is in force before the first window is built: the caller's, or the
    // one stored in the report head; any other value is German.
    const int16_t language = IsTaviAufrufer ? i_spraceFlagAusInputDatei : Envirement().WertSprachID;
    // This is a range check, so it relies on I_Sp_D being the lowest and I_Sp_S the highest
    // language value. A language added outside that range would fall back to I_Sp_D.
    i_spracheflag = language >= Cls_Definitions::I_Sp_D && language <= Cls_Definitions::I_Sp_S
                        ? language
                        : Cls_Definitions::I_Sp_D;
    frimo::installQtTranslations(i_spracheflag);
    // A protected installation asks for the login before any window or data is shown; Cancel
    // or the third failure end the program without writing anything back.
    if (Envirement().WertDestID == I_DestIdLogin && !ShowLogin()) {
        // These calls replace the controller's finalize(), which would store the report head.
        AppConfigurator->finalize();
        if (AppObject != nullptr) AppObject->finalize();
        return false;
    }

    // The view for the caller's device type opens directly only if this is not the first call and
    // a type is given; -1 means none. Otherwise control falls to the start window.
    if (IsTaviAufrufer && !Auswahlkriterien.IsErsterAuftruf() && Auswahlkriterien.GeraeteTyp() != -1) {
        ShowViewTaviAufruf(Auswahlkriterien.GeraeteTyp());
    } else if (frimo::components().startWindow) {
        // The factory may be unset or return null; init() then carries on without a start window.
        ViewStartup = frimo::components().startWindow(*this);
        if (ViewStartup) ViewStartup->show();
    }
    if (frimo::components().projectControler) {
        m_projectControler = frimo::components().projectControler();
        if (m_projectControler) m_projectControler->AppControler = this;
    }
    return true;
}

// Returns false, with nothing stored or finalized yet, while a project window is still open; the
// caller must then keep the program running.
bool Cls_Controler::finalize() {
    if (!CloseProjectView()) return false;
    // The report head has to be handed over before the configurator is finalized below.
    if (AppConfigurator) AppConfigurator->SetDataReportHead(Envirement());
    if (Set_Gruppe) Set_Gruppe->finalize();
    if (AppConfigurator) AppConfigurator->finalize();
    if (AppObject != nullptr) AppObject->finalize();
    return true;
}

// Asks the project controller to close, then judges success by whether a project window is still
// visible, because the request itself gives no result here.
bool Cls_Controler::CloseProjectView() {
    if (m_projectControler) m_projectControler->closeProjectManagement();
    // Without a QApplication there can be no widgets, so nothing can block the end of the program.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return true;
    const auto windows = QApplication::topLevelWidgets();
    // The name is compared in upper case, so its spelling in mixed case does not matter. Hidden
    // windows do not count as open.
    for (const QWidget* window : windows)
        if (window->isVisible() && window->objectName().toUpper() == QLatin1String("FRMPROJECT"))
            return false;
    return true;
}

void Cls_Controler::ShowProjectControler(int16_t rolle) {
    if (m_projectControler) m_projectControler->ShowProjectView(rolle);
}

void Cls_Controler::ResetProjectControler() {
    if (m_projectControler) m_projectControler->finalize();
    // The old controller is destroyed before a new one is requested. If no factory is set, the
    // pointer stays null and the forwarding methods do nothing.
    m_projectControler.reset();
    if (frimo::components().projectControler) {
        m_projectControler = frimo::components().projectControler();
        if (m_projectControler) m_projectControler->AppControler = this;
    }
}

// Settings, report and printing calls ---------------------------------------------------------

void Cls_Controler::setUserData(std::unique_ptr<Cls_UserDataFilter> filter) {
    // A null filter is ignored, so the current user data stays in place. Otherwise the previous
    // filter is replaced, and references to it must not be kept across this call.
    if (filter) m_userData = std::move(filter);
}

void Cls_Controler::setEnvirement(std::unique_ptr<Cls_Envirement> envirement) {
    if (!envirement) return;
    // The back pointer must be set before the move, which leaves the parameter empty.
    envirement->AppControler = this;
    m_envirement = std::move(envirement);
}

void Cls_Controler::SetStrangzahl(int16_t circuitCount, const QVector<int16_t>& possibleCounts) {
    // Without an open dialog object the counts are dropped, not remembered for a later one.
    if (m_viewDlgZu) m_viewDlgZu->SetStrangzahl(circuitCount, possibleCounts);
}

void Cls_Controler::Xcalc(int16_t newCircuitCount, int16_t i_ViewId) {
    // Only these three views take a new circuit count; other ids are ignored even if their window
    // exists.
    if (i_ViewId != Cls_Definitions::I_LKS && i_ViewId != Cls_Definitions::I_LKP &&
        i_ViewId != Cls_Definitions::I_RKL)
        return;
    if (SelectionWindow* window = getView(i_ViewId)) window->Xcalc(newCircuitCount);
}

int16_t Cls_Controler::GetRollId() {
    return Envirement().GetRollId();
}

void Cls_Controler::calcZusatzDatenSole(QWidget& page) {
    if (AppConfigurator) AppConfigurator->calcZusatzDatenSole(page, UserData());
}

void Cls_Controler::closeProjectManagement() {
    if (m_projectControler) m_projectControler->closeProjectManagement();
}

void Cls_Controler::StartProjektPreisUmstellung(double oldFactor) {
    if (m_projectControler) m_projectControler->StartPreisUmstellung(oldFactor);
}

void Cls_Controler::justShowProject() {
    if (m_projectControler) m_projectControler->justShowProject();
}

void Cls_Controler::unloadReportViews() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    // The list is a copy, so closing windows inside the loop does not disturb the iteration.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() != QLatin1String("FrmDatenblatt") || !window->isVisible()) continue;
        // A document the user has edited and not saved stays open: closing it would lose the edits.
        if (const auto* report = dynamic_cast<const ReportWindow*>(window); report && report->hasUserEdits())
            continue;
        // A window with the matching name that is not a ReportWindow gives a null cast above and
        // is closed too.
        window->close();
    }
}

// Appends one row to the target. An empty target first takes over the source's fields: three
// source fields give three columns and then one row. Later sources are expected to use the same
// field names, since no columns are added then.
void Cls_Controler::addRec(const RecordSet& source, RecordSet& target) {
    if (target.fieldCount() == 0)
        for (int i = 0; i < source.fieldCount(); ++i)
            target.appendField(source.field(i).name, source.field(i).type);
    // Texts keep their whole length: the collection is read back by field name, and a
    // designation longer than a fixed size must not be cut.
    target.addNew();
    // Values are read by position but written by name, so the column order of the target may
    // differ.
    for (int i = 0; i < source.fieldCount(); ++i)
        target.setValue(source.field(i).name, source.value(i));
}

// Small dialogs ------------------------------------------------------------------------------

void Cls_Controler::initialFormQXI(int16_t tickState) {
    // init() normally creates the form; this covers a call made before it.
    if (!FormQXI) FormQXI = std::make_unique<Frm_QX_ind>();
    FormQXI->ChkBox1->setChecked(tickState != 0);
    // The form is only prepared here and stays hidden; showing it is left to the caller.
    FormQXI->hide();
    FormQXI->setWindowTitle(g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName);
    FormQXI->SetMeldung(LoadString(1970));
    FormQXI->SetCheckBoxText(LoadString(2041));
    FormQXI->move(frimo::twipsToPixelsX(3200, FormQXI.get()), frimo::twipsToPixelsY(2600, FormQXI.get()));
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: 7065 by 1455 twips correspond
    // to 471 by 97 pixels.
    FormQXI->resize(frimo::twipsToPixelsX(7065, FormQXI.get()), frimo::twipsToPixelsY(1455, FormQXI.get()));
}

// Creates the dialog on first use and reuses it afterwards. The controller keeps ownership of the
// returned pointer.
FormDruckverl* Cls_Controler::FrmDruckverl() {
    if (!m_frmDruckverl) m_frmDruckverl = std::make_unique<FormDruckverl>();
    return m_frmDruckverl.get();
}

bool Cls_Controler::initialFrmDrVerl() {
    FormDruckverl* dialog = FrmDruckverl();
    // The dialog object is reused, so its texts are set on each call and follow the current
    // language.
    dialog->LblHinweis->setText(frimo::joinWords(i_spracheflag, {LoadString(1086), LoadString(1087)}));
    dialog->CncBtn->setText(LoadString(1362));
    dialog->OKBtn->setText(LoadString(1445));
    dialog->setWindowTitle(LoadString(1085));
    dialog->move(frimo::twipsToPixelsX(3500, dialog), frimo::twipsToPixelsY(2800, dialog));
    dialog->resize(frimo::twipsToPixelsX(7065, dialog), frimo::twipsToPixelsY(2055, dialog));
    // exec() blocks until the dialog is closed; only then does getCmdBtn() hold the user's answer.
    dialog->exec();
    return dialog->getCmdBtn();
}

void Cls_Controler::VersSelect() {
    if (!m_frmVersion) m_frmVersion = std::make_unique<Frm_Version>();
    // The window is not modal. If it is already open, raise() brings the same one to the front.
    m_frmVersion->show();
    m_frmVersion->raise();
    m_frmVersion->setWindowTitle(LoadString(2040));
    m_frmVersion->setVersionText(
        frimo::joinWords(i_spracheflag, {LoadString(2040), Envirement().getVersion()}));
}
