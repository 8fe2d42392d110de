#pragma once
// The one option window: it carries the option pages and shows one at a time, sized and
// captioned for it. Modeless: a caller sets ViewActiveId to the selection window it serves,
// calls UserControlshowhide with the page id, then shows the window. A page's OK calls back
// here; the window forwards to the controller and has the served window drop its shown result
// when a value changed. Cancel and OK only hide the window: it and its pages live until the end.

#include "core/OptionWindow.h"

#include <QVector>
#include <QWidget>

#include <memory>

class DlgZu_Druckverlust;
class DlgZu_Faktoren;
class DlgZu_Import;
class DlgZu_ZusatzDaten;
class DlgZu_ZusatzDatenSole;
class DlgZu_Layout;
class DlgZu_Geodae;
class DlgZu_Leistung;
class DlgZu_PreisEinst;
class DlgZu_Strang;
class DlgZu_Typauswahl;
class uctr_Units;

class Form_DlgZu : public QWidget, public OptionWindow {
    Q_OBJECT
public:
    // Page ids of UserControlshowhide.
    static constexpr int16_t I_PageImport = 0;
    static constexpr int16_t I_PageLayout = 1;
    static constexpr int16_t I_PageZusatzDaten = 2;
    static constexpr int16_t I_PageTypauswahl = 3;
    static constexpr int16_t I_PagePreis = 4;
    static constexpr int16_t I_PageDruckverlust = 5;
    static constexpr int16_t I_PageSchall = 6;
    static constexpr int16_t I_PageLeistung = 7;
    static constexpr int16_t I_PageStrang = 8;
    static constexpr int16_t I_PageGeodae = 9;
    static constexpr int16_t I_PageUnits = 10;
    static constexpr int16_t I_PageZusatzDatenSole = 11;

    explicit Form_DlgZu(QWidget* parent = nullptr);
    ~Form_DlgZu() override;

    QWidget* widget() override { return this; }
    /// Restores the stored values of the pages whose values hold for every line (layout, prices,
    /// units) and each line's installation altitude kept at the last OK.
    void InitialValues() override;
    /// Rewrites the unit-bearing pages' texts, then has the served window do its own.
    void setNewUnitText(int16_t unitSystemId) override;
    /// Keeps the current circuit count for the caption and offers the possible ones.
    void SetStrangzahl(int16_t current, const QVector<int16_t>& possible) override;
    void Hide() override { hide(); }

    /// Shows page `pageId` alone, with its size and caption; an unknown id only restores the
    /// window's normal state.
    void UserControlshowhide(int16_t pageId) override;
    /// The capacity, sound or pressure-drop page takes the holder's texts (by its class).
    void LetLimitPageValues(QWidget* holder) override;
    QWidget* pageWidget(int16_t pageId) const override;
    /// The page shown last; -1 before any.
    int16_t shownPage() const { return m_shownPage; }

    /// Hands a picture path to the layout page (its path field and preview).
    void setlogopfad(const QString& path);

    // Called back by the pages' OK ------------------------------------------------------------
    void SetLeistungsgrenze(double lower, double upper);
    void SetSchallItems(double margin, double distance);
    void SetUserdataPreisEinst(const QString& currency, const QString& factor);
    void SetRabattFaktor(const QString& factor);
    /// Stores the served line's altitude (m) and has its window drop the shown result.
    /// The served line's altitude in metres, kept for the next start too.
    void SetGeodLevel(int16_t level);
    /// The served window drops its shown result.
    void neueWerte();
    void Xcalc(int16_t circuitCount);
    void setDistanceProp(bool visible) override;
    void setUnitsystemID(int16_t unitSystemId);
    /// Does nothing: each page converts its own values when it is shown.
    void setNewUnitValues(int16_t unitSystemId) { (void)unitSystemId; }

    // The pages ---------------------------------------------------------------------------------
    DlgZu_PreisEinst* DlgZu_Preiszusammenstellung1() const { return m_preis; }
    DlgZu_Druckverlust* DlgZu_Druckverlust1() const { return m_druckverlust; }
    DlgZu_Faktoren* DlgZu_Faktoren1() const { return m_faktoren; }
    DlgZu_Leistung* DlgZu_Leistung1() const { return m_leistung; }
    DlgZu_Strang* DlgZu_Strang1() const { return m_strang; }
    DlgZu_Geodae* DlgZu_Geodae1() const { return m_geodae; }
    uctr_Units* uctr_Units1() const { return m_units; }
    DlgZu_Typauswahl* DlgZu_Typauswahl1() const { return m_typauswahl; }
    DlgZu_Layout* DlgZu_Layout1() const { return m_layout; }
    DlgZu_Import* DlgZu_Import1() const { return m_import; }
    DlgZu_ZusatzDaten* DlgZu_ZusatzDaten1() const { return m_zusatz; }
    DlgZu_ZusatzDatenSole* DlgZu_ZusatzDatenSole1() const { return m_zusatzSole; }

protected:
    /// The title bar's close button is the shown page's Cancel: the window only hides.
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreGeodLevels();
    class UnitsHost;

    QWidget* page(int16_t pageId) const;
    int16_t language() const;
    QString text(int16_t id) const;

    DlgZu_PreisEinst* m_preis;
    DlgZu_Druckverlust* m_druckverlust;
    DlgZu_Faktoren* m_faktoren;
    DlgZu_Leistung* m_leistung;
    DlgZu_Strang* m_strang;
    DlgZu_Geodae* m_geodae;
    uctr_Units* m_units;
    DlgZu_Typauswahl* m_typauswahl;
    DlgZu_Layout* m_layout;
    DlgZu_Import* m_import;
    DlgZu_ZusatzDaten* m_zusatz;
    DlgZu_ZusatzDatenSole* m_zusatzSole;
    std::unique_ptr<UnitsHost> m_unitsHost;
    int16_t m_shownPage = -1;

    // The values in force when a page was shown: a changed value on OK drops the shown result.
    double d_LeistungObenAlt = 0;
    double d_LeistungUntenAlt = 0;
    double d_SchallObenAlt = 0;
    double d_SchallentfAlt = 0;
    QString s_WaehrungAlt;
    QString s_WaehrungFaktorAlt;
    int16_t i_StrangzahlAlt = 0;
};
