#pragma once
// The user filter: everything the user entered for a search and every limit that filters its
// results, one record owned by the controller and shared by the searches of all lines. Panels
// write their part into it; queries, the rating engine, column models and documents read it.
// Physical values are SI (°C, kW, m³/h, mm or m, bar, dB(A)); the panels convert before they
// write. Texts of numbers are in the user's number format.
//
// Most members keep their value until somebody writes them again, so a reader may see a value
// of an earlier search of another line. The per-search flags (type preselection, re-rating)
// are the exception: they are set only inside a SearchFlagsGuard, which restores them when the
// search ends on any path.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstdint>

class Cls_UserDataFilter {
public:
    /// Slots of GeraeteDaten: 0 minimum fan count, then the device-data constants
    /// (I_GerLuftStrom 1 ... I_GerBlasweite 6).
    static constexpr int kGeraeteDatenSlots = 7;

    // Duty ---------------------------------------------------------------------------------
    /// Refrigerant id of a DX or pump-circulation search.
    int16_t Kaeltemittel = 0;
    QString sKaeltemittel;
    /// Air inlet temperature: the text of the SI value.
    QString Lufteintritt;
    double RaumTemperatur = 0;
    /// Evaporating temperature (condensers: condensing temperature of circuit 1).
    double VerdampfTemp = 0;
    /// Required capacity in kW (condensers with several circuits: their sum).
    double Kaelteleistung = 0;
    double TempDiff = 0;
    int16_t Berechnungsart = 0;
    int16_t ModeCalc = 0;
    int16_t ModeCalcStandard = 0;
    int16_t ModeCalcNach = 0;
    int16_t Auswahlart = 0;
    /// Device-type text chosen on the type preselection page (a per-search flag).
    QString sTypauswahl;
    /// Brine id.
    int16_t sole = 0;
    int16_t SoleListIndex = 0;
    QString s_Sole;
    QString s_Sole2;
    /// The chosen brine's German catalogue name: the name an ordering system knows it by.
    QString s_SoleDeutsch;
    double Konz = 0;
    double Feuchte = 0;
    double TSoleEintritt = 0;
    double TSoleAustritt = 0;
    double Umwaelzfaktor = 0;

    // Equipment ----------------------------------------------------------------------------
    int16_t Abtauung = 0;
    QString Ventilator;
    int16_t Korrosion = 0;
    QString sAbtauung;
    QString sVentilator;
    QString sKorrosion;
    /// Active series codes of the main-series picker: a QStringList, or one code as a string.
    QVariant VerdamferartPerlane;
    /// Number of refrigerant circuits of a condenser search (1 to 8).
    int16_t KreislaufAnz = 0;
    // Installation altitude in m above sea level per line.
    int16_t levelALV = 0;
    int16_t levelSRK = 0;
    int16_t levelSLK = 0;
    int16_t levelPLK = 0;
    int16_t levelLKR = 0;
    /// Active series codes of the other evaporator series picker.
    QVariant VerdamferartZyr;
    /// Active fin classes ("A", "B", "K", "L"), or one letter as a string.
    QVariant Lamellenart;
    /// Maximum housing width, height and depth in mm (list of doubles); 0 = no limit.
    QVariant GehaeuseAbm;
    /// Device-data limits of the advanced selection (list of slots 0 to 6).
    QVariant GeraeteDaten;
    /// Per housing option: its id when ticked, empty otherwise.
    QVariant Gehaeuse;
    QString Befestigung;
    QString Heizregister;
    QVariant ZubehoerAbtauung;
    QVariant ZubehoerVentilator;
    QVariant ZubehoerLuftseitig;
    QString ZubehoerKaeltetech;
    QString Regeler;

    // Per-search flags (set inside a SearchFlagsGuard) -----------------------------------
    /// Keep the rows that fail the capacity check (re-rating one unit, type preselection).
    bool b_NoCheckQ = false;
    /// Remove the rows that fail the capacity check even while b_NoCheckQ is set.
    bool b_CheckTableGruppe = false;
    bool b_TypAuswahlAlv = false;
    bool b_TypAuswahlDX = false;
    /// The designation chosen on the type preselection page for one search (the designation
    /// alone, never SQL text); the product queries bind it as the condition g.bez = value.
    QString s_TypBezVorgabe;
    /// The German operating mode of that designation (condensers, dry coolers; empty for the
    /// air coolers), a value like the designation: bound as g.betriebsart = value.
    QString s_BetriebsArtVorgabe;

    // Re-rating and query bounds -------------------------------------------------------------
    int16_t xNachrechnen = 0;
    QString pVLMinMalFakt;
    QString pVLMaxMalFakt;
    QString pVLMinFakt;
    QString pVLMaxFakt;
    /// Sound-power bound of the condenser query; 0 when no sound limit is set.
    int16_t i_LWARestriction = 0;

    // Properties -----------------------------------------------------------------------------
    bool ProfiAuswahl() const { return m_profiAuswahl; }
    void setProfiAuswahl(bool value) { m_profiAuswahl = value; }

    // Per-circuit values: circuit n (1 to 8) is element n - 1. The setters keep a copy; a
    // getter for a circuit outside the stored values throws std::out_of_range.
    void setKreislaufId(const QVector<int16_t>& values) { m_kreislaufId = values; }
    QVariant getKreislIdKr(int16_t KreisId) const;
    void setKaeltemittelAlv(const QVector<int16_t>& values) { m_kaeltemittelAlv = values; }
    QVariant getKaeltemittelAlv(int16_t KreisId) const;
    void setsKaeltemittelAlv(const QStringList& values) { m_sKaeltemittelAlv = values; }
    QVariant getsKaeltemittelAlv(int16_t KreisId) const;
    QVariant getKaelteMAlvKr(int16_t KreisId) const { return getsKaeltemittelAlv(KreisId); }
    void setLufteintrittAlv(const QStringList& values) { m_lufteintrittAlv = values; }
    QVariant getLufteintrittAlv(int16_t KreisId) const;
    QVariant getLufteintrAlvKr(int16_t KreisId) const { return getLufteintrittAlv(KreisId); }
    void setVerfluessigerTemp(const QVector<double>& values) { m_verfluessigerTemp = values; }
    double getVerfluessigerTemp(int16_t KreisId) const;
    double getVerflTempKr(int16_t KreisId) const { return getVerfluessigerTemp(KreisId); }
    void setHeissgasTemp(const QVector<double>& values) { m_heissgasTemp = values; }
    double getHeissgasTemp(int16_t KreisId) const;
    void setTOH(const QVector<double>& values) { m_toh = values; }
    double getTOH(int16_t KreisId) const;
    void setKaelteleistungAlv(const QVector<double>& values) { m_kaelteleistungAlv = values; }
    QVariant getKaelteleistungAlv(int16_t KreisId) const;

    double minVtVq() const { return m_minVtVq; }
    void setMinVtVq(double value) { m_minVtVq = value; }
    double maxVtVq() const { return m_maxVtVq; }
    void setMaxVtVq(double value) { m_maxVtVq = value; }
    double maxVT() const { return m_maxVT; }
    void setMaxVT(double value) { m_maxVT = value; }
    double minVT() const { return m_minVT; }
    void setMinVT(double value) { m_minVT = value; }
    /// Sound value shown and limited: i_Lwa 0, i_Lpa 1; -1 while none is chosen.
    int16_t ModLpaLwa() const { return m_modLpaLwa; }
    void setModLpaLwa(int16_t value) { m_modLpaLwa = value; }
    double LeistungOben() const { return m_leistungOben; }
    void setLeistungOben(double value) { m_leistungOben = value; }
    double LeistungUnten() const { return m_leistungUnten; }
    void setLeistungUnten(double value) { m_leistungUnten = value; }
    int16_t SchallArtProfi() const { return m_schallArtProfi; }
    void setSchallArtProfi(int16_t value) { m_schallArtProfi = value; }
    double Schallentf() const { return m_schallentf; }
    void setSchallentf(double value) { m_schallentf = value; }
    double SchallOben() const { return m_schallOben; }
    void setSchallOben(double value) { m_schallOben = value; }
    double SchallEntfProfi() const { return m_schallEntfProfi; }
    void setSchallEntfProfi(double value) { m_schallEntfProfi = value; }
    double DruckverlustMax() const { return m_druckverlustMax; }
    void setDruckverlustMax(double value) { m_druckverlustMax = value; }

    /// Stores one slot of GeraeteDaten (made a list of seven empty slots first when it holds
    /// none). An empty `Wert` (invalid or an empty text) leaves the slot as it is and is itself
    /// set to "99". Throws std::out_of_range for an index outside 0 to 6.
    void LetGeraeteDaten(int16_t Index, QVariant& Wert);
    /// Slot `Index` of GeraeteDaten; an invalid QVariant for a slot never written. Throws
    /// std::out_of_range for an index outside 0 to 6.
    QVariant getGeraeteDaten(int16_t Index);

    QStringList ActiveBtns() const { return m_activeBtns; }
    void setActiveBtns(const QStringList& value) { m_activeBtns = value; }
    /// Device type of the search (device-type ids of the constants).
    int16_t Typauswahl() const { return m_typauswahl; }
    void setTypauswahl(int16_t value) { m_typauswahl = value; }

    /// Sets the per-search flags to their defaults (capacity check on, no type preselection).
    void resetSearchFlags();

    /// Keeps the per-search flags as they are at its creation and puts them back when it goes
    /// out of scope, on every path (a failed or abandoned search included). Whoever sets a
    /// per-search flag for one search does it inside such a guard.
    class SearchFlagsGuard {
    public:
        explicit SearchFlagsGuard(Cls_UserDataFilter& filter);
        ~SearchFlagsGuard();
        SearchFlagsGuard(const SearchFlagsGuard&) = delete;
        SearchFlagsGuard& operator=(const SearchFlagsGuard&) = delete;

    private:
        struct Flags {
            bool b_NoCheckQ;
            bool b_CheckTableGruppe;
            bool b_TypAuswahlAlv;
            bool b_TypAuswahlDX;
            QString s_TypBezVorgabe;
            QString s_BetriebsArtVorgabe;
            QString sTypauswahl;
        };
        Cls_UserDataFilter& m_filter;
        Flags m_saved;
    };

private:
    QVariantList& geraeteDatenSlots();

    bool m_profiAuswahl = false;
    QVector<int16_t> m_kreislaufId;
    QVector<int16_t> m_kaeltemittelAlv;
    QStringList m_sKaeltemittelAlv;
    QStringList m_lufteintrittAlv;
    QVector<double> m_verfluessigerTemp;
    QVector<double> m_heissgasTemp;
    QVector<double> m_toh;
    QVector<double> m_kaelteleistungAlv;
    int16_t m_modLpaLwa = 0;
    double m_leistungOben = 0;
    double m_leistungUnten = 0;
    double m_schallOben = 0;
    double m_schallentf = 0;
    double m_schallEntfProfi = 0;
    int16_t m_schallArtProfi = 0;
    double m_druckverlustMax = 0;
    double m_minVT = 0;
    double m_maxVT = 0;
    double m_minVtVq = 0;
    double m_maxVtVq = 0;
    QStringList m_activeBtns;
    int16_t m_typauswahl = 0;
};
