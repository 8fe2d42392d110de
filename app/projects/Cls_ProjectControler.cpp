#include "projects/Cls_ProjectControler.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/CurrencyFactor.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/db/DatabaseWriteError.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"
#include "projectdata/SelectionPosition.h"
#include "projects/FrmLoadProject.h"

Cls_ProjectControler::Cls_ProjectControler(Cls_Controler* controller, std::unique_ptr<ProjectWindow> window)
    : m_window(std::move(window)) {
    AppControler = controller;
    if (!m_window && frimo::projectWindowFactory()) m_window = frimo::projectWindowFactory()();
    if (m_window) m_window->ProjectControler = this;
    m_export.ProjectControler = this;
}

Cls_ProjectControler::~Cls_ProjectControler() = default;

Cls_Controler* Cls_ProjectControler::controller() const {
    if (AppControler != nullptr) return AppControler;
    return g_AppObject ? &g_AppObject->getCtrlr() : nullptr;
}

Cls_ProjectPersMan& Cls_ProjectControler::persistence() {
    if (!m_persMan) m_persMan = std::make_unique<Cls_ProjectPersMan>(controller());
    return *m_persMan;
}

// The position cache ------------------------------------------------------------------------------

void Cls_ProjectControler::setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) {
    // The variants dialogs build the position anew; what the catalogue says of the unit comes
    // with the row it was chosen in; a dialog that went on to another unit of the line has its
    // article number looked up by the designation.
    const std::shared_ptr<Cls_ProjectPos>& row = m_benutzerPosition;
    if (pos && row && row != pos) {
        if (pos->Produktlinie < 0) pos->Produktlinie = row->Produktlinie;
        if (row->TypName == pos->TypName) {
            if (pos->ArtikelNr.isEmpty()) pos->ArtikelNr = row->ArtikelNr;
            if (!pos->Leistung && !pos->Drehzahl) {
                pos->Leistung = row->Leistung;
                pos->Drehzahl = row->Drehzahl;
            }
        }
    }
    if (pos && pos->ArtikelNr.isEmpty() && frimo::projects::isProductLine(pos->Produktlinie))
        pos->ArtikelNr = catalogueArticle(pos->Produktlinie, pos->TypName);
    m_position = pos;
    IsItemCached = pos != nullptr;
    m_uebernahmeOffen = pos != nullptr;
}

bool Cls_ProjectControler::PositionUebernehmen() {
    if (!m_window || !m_position || !IsItemCached) return false;
    Cls_Controler* c = controller();
    // An internal user's window opens in the internal role, as justShowProject opens it.
    if (c != nullptr && c->Envirement().WertBenutzerArt == Cls_Definitions::I_RollIntern &&
        !m_window->isLoaded())
        m_window->setRolle(Cls_Definitions::I_RollIntern);
    if (!m_window->hasProject()) {
        if (c == nullptr) return false;
        const int32_t answer =
            c->ShowMsgbox(c->LoadString(I_MsgKeinProjektOffen),
                          frimo::kStyleYesNoCancel + frimo::kStyleQuestion, c->LoadString(I_TitelEinfuegen));
        if (answer == frimo::kMsgYes)
            m_window->newProject();
        else if (answer == frimo::kMsgNo)
            showLoadProject();
        // Cancelled here or in a dialog: nothing is added, the unit stays for Edit > Insert position.
        if (!m_window->hasProject()) return false;
    }
    const bool inserted = m_window->insertPosition();
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->show();
    return inserted;
}

// Windows ------------------------------------------------------------------------------------------

void Cls_ProjectControler::ShowProjectView(int16_t rolle) {
    if (!m_window) return;
    m_window->setRolle(rolle);
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->show();
}

void Cls_ProjectControler::justShowProject() {
    if (!m_window) return;
    if (m_uebernahmeOffen) {
        m_uebernahmeOffen = false;
        PositionUebernehmen();
        return;
    }
    Cls_Controler* c = controller();
    if (c != nullptr && c->Envirement().WertBenutzerArt == Cls_Definitions::I_RollIntern &&
        !m_window->isLoaded()) {
        ShowProjectView(Cls_Definitions::I_RollIntern);
        return;
    }
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->show();
}

void Cls_ProjectControler::ReturnToControler() {
    if (m_window) m_window->hide();
}

void Cls_ProjectControler::closeProjectManagement() {
    if (!m_window) return;
    m_window->setUnloadCancel(false);
    m_window->unload();
}

void Cls_ProjectControler::finalize() {
    if (m_window) m_window->unload();
    if (m_persMan) m_persMan->finalize();
}

void Cls_ProjectControler::StartPreisUmstellung(double oldFactor) {
    if (m_window) m_window->Preise_Umstellen(oldFactor);
}

bool Cls_ProjectControler::ExportProject(const QString& dateiname, const Cls_Projectdata& ProjectData,
                                         const QString& nelements, const QString& totalbrutto,
                                         const QString& totalnetto) {
    return m_export.ExportProject(dateiname, ProjectData, nelements, totalbrutto, totalnetto);
}

bool Cls_ProjectControler::Preise_Umstellen(Cls_ProjectDataZubehor& dataZubehor, Cls_Projectdata& data,
                                            double altFaktor) {
    return persistence().Preise_Umstellen(dataZubehor, data, altFaktor);
}

int16_t Cls_ProjectControler::getBenutzerRolle() const {
    return m_window ? m_window->getRolle() : Cls_Definitions::I_RollKunde;
}

// Projects -----------------------------------------------------------------------------------------

void Cls_ProjectControler::showLoadProject() {
    FrmLoadProject dialog(*this);
    m_loadDialog = &dialog;
    dialog.exec();
    m_loadDialog = nullptr;
}

RecordSet Cls_ProjectControler::getProjects() {
    return persistence().getProjects();
}

bool Cls_ProjectControler::DeleteProject(int32_t projectID) {
    Cls_Controler* c = controller();
    if (c != nullptr) {
        // Deleting cannot be undone: the user confirms it for the project by name.
        QString name;
        try {
            name = persistence().projectName(projectID);
        } catch (const std::exception&) {
            // The deletion below reports what is wrong with the database.
        }
        const int32_t answer =
            c->ShowMsgbox(c->LoadString(I_MsgLoeschenFrage).arg(name),
                          frimo::kStyleYesNo + frimo::kStyleQuestion, c->LoadString(I_TitelProjekte));
        if (answer != frimo::kMsgYes) return false;
    }
    if (persistence().DeleteProject(projectID)) return true;
    if (c != nullptr)
        c->ShowMsgbox(c->LoadString(I_MsgLoeschenFehler) + QStringLiteral("\n\n") + persistence().lastError(),
                      frimo::kStyleCritical, c->LoadString(I_TitelLoeschen));
    return false;
}

int32_t Cls_ProjectControler::RegisterNewProject(const QString& projectName, const QString& customer,
                                                 const QString& angnummer) {
    const int32_t id = persistence().RegisterNewProject(projectName, customer, angnummer);
    if (m_window) m_window->SetNewProject(id, projectName, customer, angnummer);
    return id;
}

bool Cls_ProjectControler::UpdateProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                         const QVector<int32_t>& ItemsToDelete) {
    if (Cls_Controler* c = controller()) {
        // Prices are stored divided by the factor: with an unusable one nothing is written.
        if (const QString unusable = frimo::currencyFactorProblem(*c); !unusable.isEmpty()) {
            const QString name =
                data.projectName.isEmpty() ? QString::number(data.projectID) : data.projectName;
            c->ShowMsgbox(c->LoadString(Cls_DAO_Projectdata::I_MsgProjektNichtGespeichert).arg(name) +
                              QStringLiteral("\n\n") + unusable,
                          frimo::kStyleCritical);
            m_lastSaveRefusal = Cls_DAO_Projectdata::Refusal::Failed;
            return false;
        }
        data.setWaehrungsFaktor(c->getWaehrungsFaktor());
    }
    const bool saved = persistence().UpdateProject(data, dataZubehor, ItemsToDelete);
    m_lastSaveRefusal = persistence().lastRefusal();
    return saved;
}

namespace {

/// Position numbers as a message lists them.
QString numberList(const QList<int32_t>& numbers) {
    QStringList texts;
    for (const int32_t n : numbers)
        texts.append(QString::number(n));
    return texts.join(QStringLiteral(", "));
}

} // namespace

bool Cls_ProjectControler::SaveProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                       QVector<int32_t>& ItemsToDelete) {
    if (!UpdateProject(data, dataZubehor, ItemsToDelete)) return false;
    ItemsToDelete.clear();
    readBackSaved(data, dataZubehor);
    return true;
}

void Cls_ProjectControler::readBackSaved(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor) {
    Cls_Controler* c = controller();
    const QString name = data.projectName.isEmpty() ? QString::number(data.projectID) : data.projectName;
    // The window shows the project as stored from now on: what another copy saved meanwhile
    // belongs to its sums, its printed list and its cost listing as much as this copy's part.
    LoadedProject stored;
    QString unread;
    try {
        stored = persistence().LoadProject(data.projectID, data.getWaehrungsFaktor());
    } catch (const SqlError& error) {
        // Another copy's lock is what the message says already; any other cause is named.
        if (!frimo::isLockWait(error.nativeCode())) unread = QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        unread = QString::fromStdString(error.what());
    }
    if (!stored.data) {
        // Saved all the same: the positions as the window holds them are the ones this save
        // stored.
        const Cls_ProjectDefinitions definitions;
        RecordSet items = data.Items.clone();
        const int status = items.fieldIndex(QStringLiteral("Status"));
        for (const int row : std::vector<int>(items.visibleRows()))
            items.setRowValue(row, status, int(definitions.I_UNMODIFIED));
        data.Items.acceptChanges();
        if (c != nullptr)
            c->ShowMsgbox(c->LoadString(I_MsgGespeichertNichtGelesen).arg(name) +
                              (unread.isEmpty() ? QString() : QStringLiteral("\n\n") + unread),
                          frimo::kStyleInformation, c->LoadString(I_TitelProjekte));
        return;
    }
    // What other copies did, told by the stamps: a position this copy never read, one it read
    // that is gone, one whose stamp is no longer the one this copy read or wrote.
    QList<int32_t> added, deleted, changed;
    for (const auto& [pos, stamp] : stored.data->storedStamps) {
        const auto was = data.storedStamps.find(pos);
        if (was == data.storedStamps.end())
            added.append(pos);
        else if (was->second != stamp)
            changed.append(pos);
    }
    for (const auto& [pos, stamp] : data.storedStamps)
        if (stored.data->storedStamps.count(pos) == 0) deleted.append(pos);
    data.Items = stored.data->Items;
    data.projectName = stored.data->projectName;
    data.customer = stored.data->customer;
    data.angnummer = stored.data->angnummer;
    data.Maxlines = stored.data->Maxlines;
    data.storedStamps = stored.data->storedStamps;
    data.loadedHead = stored.data->loadedHead;
    dataZubehor.RsZ = stored.dataZubehor->RsZ;
    if (m_window) m_window->storedProjectRead(data);
    if (c != nullptr && (!added.isEmpty() || !deleted.isEmpty() || !changed.isEmpty())) {
        QString message = c->LoadString(I_MsgGespeichertMitAnderen).arg(name);
        const std::pair<int16_t, const QList<int32_t>*> lines[] = {{I_ZeileAndereNeu, &added},
                                                                   {I_ZeileAndereGeloescht, &deleted},
                                                                   {I_ZeileAndereGeaendert, &changed}};
        for (const auto& [id, numbers] : lines)
            if (!numbers->isEmpty())
                message += QStringLiteral("\n\u2022 ") + c->LoadString(id).arg(numberList(*numbers));
        c->ShowMsgbox(message, frimo::kStyleInformation, c->LoadString(I_TitelProjekte));
    }
}

bool Cls_ProjectControler::LoadProject(int32_t projectID) {
    Cls_Controler* c = controller();
    LoadedProject loaded;
    // The stored prices would be shown converted with a factor the user never set.
    if (c != nullptr) {
        if (const QString unusable = frimo::currencyFactorProblem(*c); !unusable.isEmpty()) {
            c->ShowMsgbox(unusable, frimo::kStyleCritical, c->LoadString(I_TitelOeffnen));
            return false;
        }
    }
    try {
        loaded = persistence().LoadProject(projectID, c != nullptr ? c->getWaehrungsFaktor() : 1.0);
    } catch (const ProjectDataError& damaged) {
        // A damaged stored value: the message names project, position and value; the open
        // project stays as it is.
        if (c != nullptr)
            c->ShowMsgbox(damaged.message(), frimo::kStyleCritical, c->LoadString(I_TitelOeffnen));
        return false;
    } catch (const SqlError& unread) {
        // Another copy writing beyond the busy time, or a file that cannot be read: the
        // message names the cause and what to do; the open project stays as it is.
        if (c != nullptr)
            c->ShowMsgbox(QString::fromStdString(unread.what()), frimo::kStyleCritical,
                          c->LoadString(I_TitelOeffnen));
        return false;
    }
    if (!loaded.data) {
        // Another copy of the program deleted it meanwhile.
        if (c != nullptr)
            c->ShowMsgbox(c->LoadString(I_MsgKeinDatensatz), frimo::kStyleInformation,
                          c->LoadString(I_TitelProjekte));
        return false;
    }
    ProjetkOffnen(loaded.data, loaded.dataZubehor);
    if (c != nullptr) c->Envirement().setOldProkoWahrungsfaktor(-1);
    return true;
}

void Cls_ProjectControler::ProjetkOffnen(std::shared_ptr<Cls_Projectdata> data,
                                         std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor) {
    if (m_loadDialog) m_loadDialog->accept();
    if (!m_window) return;
    m_window->ShowProject(std::move(data), std::move(dataZubehor));
    m_window->show();
}

bool Cls_ProjectControler::SaveAsProject(int32_t projectID, const QString& projectName, const QString& cust,
                                         const QString& angnummer) {
    // The window's project goes to the copy as the window holds it: its unsaved changes, and
    // all of it when another copy of the program deleted the stored project meanwhile.
    Cls_Projectdata* shown = m_window ? m_window->shownProject() : nullptr;
    Cls_ProjectDataZubehor* shownLines = m_window ? m_window->shownLines() : nullptr;
    bool fromWindow = false;
    const int32_t result =
        shown != nullptr && shownLines != nullptr && shown->projectID == projectID
            ? persistence().SaveWindowAsProject(*shown, *shownLines, projectName, cust, angnummer, fromWindow)
            : persistence().SaveAsProject(projectID, projectName, cust, angnummer);
    Cls_Controler* c = controller();
    if (result <= 0) {
        if (persistence().lastError().size() > 0)
            qWarning("save as failed: %s", qPrintable(persistence().lastError()));
        if (c != nullptr && result == Cls_DAO_Projectdata::kSourceGone) {
            // Not an unexpected error: the message says what happened and that nothing is lost.
            c->ShowMsgbox(persistence().lastError(), frimo::kStyleCritical, c->LoadString(I_TitelProjekte));
        } else if (c != nullptr) {
            // Why the copy failed (a read-only folder, a full disk), in the user's words.
            QString message =
                frimo::joinWords(c->i_spracheflag, {c->LoadString(I_MsgSaveAsFehler1), projectName,
                                                    c->LoadString(I_MsgSaveAsFehler2)});
            if (!persistence().lastError().isEmpty())
                message += QStringLiteral("\n\n") + persistence().lastError();
            c->ShowMsgbox(message, frimo::kStyleOkOnly, c->LoadString(I_TitelProjekte));
        }
        return false;
    }
    if (c != nullptr) {
        if (fromWindow) {
            const QString source =
                shown->projectName.isEmpty() ? QString::number(projectID) : shown->projectName;
            c->ShowMsgbox(c->LoadString(Cls_DAO_Projectdata::I_MsgKopieAusFenster).arg(source, projectName),
                          frimo::kStyleOkOnly, c->LoadString(I_TitelProjekte));
        } else {
            c->ShowMsgbox(frimo::joinWords(c->i_spracheflag, {c->LoadString(I_MsgSaveAsOk1), projectName,
                                                              c->LoadString(I_MsgSaveAsOk2)}),
                          frimo::kStyleOkOnly, c->LoadString(I_TitelProjekte));
        }
    }
    if (m_window) m_window->SetNewProjectId(result, projectName, cust, angnummer);
    return true;
}

// Printing -----------------------------------------------------------------------------------------

void Cls_ProjectControler::PrintProject(Cls_Projectdata& ProjectData) {
    if (ProjectData.Items.recordCount() == 0) {
        if (Cls_Controler* c = controller())
            c->ShowMsgbox(c->LoadString(I_MsgKeinDatensatz), frimo::kStyleInformation);
        return;
    }
    if (!frimo::projectReportsFactory()) return;
    ProjectData.refreshIdentityTexts();
    if (Cls_ProjectDataZubehor* lines = m_window ? m_window->shownLines() : nullptr)
        ProjectData.refreshLineTexts(*lines);
    if (getBenutzerRolle() == Cls_Definitions::I_RollIntern) {
        std::unique_ptr<ProjectReports> list = frimo::projectReportsFactory()();
        std::unique_ptr<ProjectReports> costs = frimo::projectReportsFactory()();
        if (list) list->projectList(ProjectData, 2);
        if (costs) costs->costListing(ProjectData);
    } else if (std::unique_ptr<ProjectReports> list = frimo::projectReportsFactory()()) {
        list->projectList(ProjectData, 0);
    }
}

void Cls_ProjectControler::PrintArtList(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* dataZubehor) {
    if (!frimo::projectReportsFactory()) return;
    if (dataZubehor != nullptr) ProjectData.refreshLineTexts(*dataZubehor);
    if (std::unique_ptr<ProjectReports> report = frimo::projectReportsFactory()())
        report->articleList(ProjectData, dataZubehor);
}
