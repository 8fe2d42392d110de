#pragma once
// The type preselection (page 3): the user names one catalogue type of the served line instead
// of searching by duty alone. A group, then fin spacing, fan count and electric defrost (air
// coolers) or operating mode and fan count (condensers, dry coolers) narrow the list of
// designations; "Weiter" sets the window's pickers to the type's series and fin class, puts its
// equipment back to the standard entries and runs the window's own search for that designation
// alone with the capacity check off. The preset lives for that one search only.

#include "core/db/RecordSet.h"
#include "options/DlgZu_Page.h"

#include <QHash>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class DlgZu_Typauswahl : public DlgZu_Page {
    Q_OBJECT
public:
    explicit DlgZu_Typauswahl(QWidget* parent = nullptr);

    /// Group heading, fin-spacing heading, list heading, fan-count heading, defrost caption,
    /// catalogue caption, cancel caption, OK caption.
    void UserControl_AddLabelBez(const QString& gruppe, const QString& lamelle, const QString& liste,
                                 const QString& anzahlVent, const QString& elAbtau, const QString& katalog,
                                 const QString& abbrechen, const QString& weiter);
    void SpracheUmsetzen(int16_t language) override;
    using DlgZu_Page::SetControlItems;
    /// Prepares the page for the option window's line: the choices of the last OK when the
    /// line is the one prepared last, else the first entries with both boxes clear.
    void SetControlItems();

    /// "Weiter": sets up the window and runs its search for the selected designation.
    void Weiter();
    void Abbrechen();

    /// Fin class a designation names: its third character in capitals, "O" and "P" giving
    /// "A"; another letter after "XW" gives "K". Shorter than three characters: empty, "K"
    /// after "XW". The catalogue's designations need not follow this: the page takes the fin
    /// class from the type list.
    static QString GetLamCode(const QString& designation);
    /// Line codes of the industrial series "QXI" and "WJ"; empty for the other lines.
    static QString GetCodeQXI(int16_t line);
    static QString GetCodeWJ(int16_t line);

private:
    int16_t line() const;
    bool isAirCooler() const;
    bool isLvLine() const;
    void FillGeraetetypCombo();
    void FillAnzahlVentCombo(int highest);
    void SetLayout(int16_t line);
    void LetAuswahl();
    /// False when the group names no column of the control items (no modes to offer).
    bool FillBetriebsArtCombo();
    void SetTypFilter(int group, int fin, const QString& fanCount);
    QString GetBetriebsArtBez() const;
    void RefreshGeraeteauswahl();
    void SetTypLK(const QString& designation);
    void SetTypLV();
    /// Records a combo's new index and refreshes the list when it changed.
    void comboChanged(QComboBox* combo, int16_t& recorded);
    void groupChanged();
    void elAbtauClicked();
    void updateOkEnabled();
    QString groupCode() const;
    void message(int16_t textId);

    QLabel* m_lblGeraetetyp;
    QComboBox* m_comboGeraetetyp;
    QLabel* m_lblLamellenabstand;
    QComboBox* m_comboLamellenabstand;
    QLabel* m_lblGeraeteauswahl;
    QListWidget* m_listGeraeteauswahl;
    QLabel* m_lblAnzahlVent;
    QComboBox* m_comboAnzahlVent;
    QLabel* m_lblBetriebsArt;
    QComboBox* m_comboBetriebsArt;
    QCheckBox* m_checkElAbtauung;
    QCheckBox* m_checkKatalogleistung;
    QPushButton* m_cmdAbbrechen;
    QPushButton* m_cmdOK;

    QStringList sa_GruppeBezId;
    QStringList sa_LamText;
    QStringList sa_LamCode;
    RecordSet rst_Typliste;
    /// Fin class of each listed designation (air coolers).
    QHash<QString, QString> m_finClassOf;
    int16_t i_Gruppe = 0;
    int16_t i_Lam = 0;
    int16_t i_AnzVentIdx = 0;
    int16_t i_BetriebsArt = 0;
    int16_t i_GruppeSave = 0;
    int16_t i_LamSave = 0;
    int16_t i_AnzVentSave = 0;
    int16_t i_BetriebsArtSave = 0;
    bool b_ElAbtauSave = false;
    bool b_KatalogSave = false;
    int16_t i_LetzteViewId = 0;
    /// Set while the page itself changes its combos: their handlers then do nothing.
    bool m_filling = false;
};
