#pragma once
// Cls_ProjectPersMan: the persistence facade of the project controller. It owns the project
// tables' data-access object and passes every request and answer through unchanged.

#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/ProjectCurrency.h"

#include <memory>

class Cls_ProjectPersMan {
public:
    explicit Cls_ProjectPersMan(Cls_Controler* controller = nullptr)
        : m_dao(std::make_unique<Cls_DAO_Projectdata>(controller)) {}

    LoadedProject LoadProject(int32_t projectID, double waehrungsFaktor) {
        return m_dao->LoadProject(projectID, waehrungsFaktor);
    }
    RecordSet getProjects() { return m_dao->getProjects(); }
    int32_t RegisterNewProject(const QString& projectName, const QString& customer,
                               const QString& angnummer) {
        return m_dao->RegisterNewProject(projectName, customer, angnummer);
    }
    bool DeleteProject(int32_t projectID) { return m_dao->DeleteProject(projectID); }
    bool UpdateProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                       const QVector<int32_t>& ItemsToDelete) {
        return m_dao->updateProjectData(data, dataZubehor, ItemsToDelete);
    }
    int32_t SaveAsProject(int32_t projectID, const QString& projectName, const QString& cust,
                          const QString& angnummer) {
        return m_dao->SaveAsProject(projectID, projectName, cust, angnummer);
    }
    int32_t SaveWindowAsProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& dataZubehor,
                                const QString& projectName, const QString& cust, const QString& angnummer,
                                bool& fromWindow) {
        return m_dao->SaveWindowAsProject(data, dataZubehor, projectName, cust, angnummer, fromWindow);
    }
    QString projectName(int32_t projectID) { return m_dao->projectName(projectID); }
    QString lastError() const { return m_dao->lastError(); }
    Cls_DAO_Projectdata::Refusal lastRefusal() const { return m_dao->lastRefusal(); }
    void finalize() { m_dao->finalize(); }
    /// Converts the open project's prices from `altFaktor` to the current factor; false (the
    /// user told, nothing changed) when it could not.
    bool Preise_Umstellen(Cls_ProjectDataZubehor& dataZubehor, Cls_Projectdata& data, double altFaktor) {
        return ProjectCurrency::Preise_Umstellen(dataZubehor, data, altFaktor);
    }

private:
    std::unique_ptr<Cls_DAO_Projectdata> m_dao;
};
