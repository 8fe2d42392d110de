#pragma once
// The article list of a customer project: a head with the project's name, the customer and the
// program version, and a table of seven columns with one row per position (its accessory lines
// one line each under the unit). Each print makes its own report and report window.

#include <QString>

#include <cstdint>
#include <memory>

class Cls_Controler;
class Cls_Definitions;
class Cls_Envirement;
class Cls_ProjectDataZubehor;
class Cls_ProjectHelper;
class Cls_Projectdata;
class FrmDatenblatt;

class Cls_Art_Report {
public:
    Cls_Art_Report();
    ~Cls_Art_Report();
    Cls_Art_Report(const Cls_Art_Report&) = delete;
    Cls_Art_Report& operator=(const Cls_Art_Report&) = delete;

    void SetAppControler(Cls_Controler& controler) { m_appControler = &controler; }
    /// Fills the list from the project (and, when given, the article numbers of its accessory
    /// lines) and shows it. False, with the user told, when the template cannot be loaded.
    bool ArtReportAusfuellen(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* lines = nullptr);
    void ShowArtListe();

    /// The report's window; nullptr before ArtReportAusfuellen.
    FrmDatenblatt* form() const;
    /// Width of the list's printable area (twips).
    double printableWidth() const { return m_breite; }

    /// The positions table and the share of the printable width each of its columns takes.
    static constexpr int kPositionsTable = 13;
    static constexpr int kColumns = 7;
    static constexpr double kColumnShare[kColumns] = {0.08, 0.13, 0.2, 0.22, 0.15, 0.105, 0.115};

private:
    void fillPositions(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* lines);

    Cls_Controler* m_appControler = nullptr;
    std::unique_ptr<Cls_ProjectHelper> m_helper;
    std::unique_ptr<Cls_Definitions> m_definitions;
    double m_breite = 0;
};
