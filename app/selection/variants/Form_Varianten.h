#pragma once
// Form_Varianten: the air-cooler variants dialog. Shows the chosen unit with every variant and
// accessory that can be ordered with it, each row with its article number and price, a free
// other line and the gross total. The rules between the options run from optionRules(); a value
// set by the program runs the control's handler just as a user's change does.

#include "core/BusyGuard.h"
#include "core/UnitChoice.h"
#include "core/VariantsDialog.h"
#include "core/model/NumberFormat.h"
#include "selection/Cls_BusinessRules.h"
#include "selection/variants/Cls_VarZubSet.h"
#include "selection/variants/OptionRules.h"
#include "selection/variants/Reselection.h"
#include "selection/variants/VariantPrices.h"
#include "selection/variants/VariantsDialogFrame.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Cls_ResultSet;
class SelectionWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class Form_Varianten : public QDialog,
                       public VariantsDialog,
                       public Cls_BusinessRules::G3Object,
                       public VariantsDialogFrame {
    Q_OBJECT
public:
    explicit Form_Varianten(QWidget* parent = nullptr);
    ~Form_Varianten() override;

    // VariantsDialog
    QWidget* widget() override { return this; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override {
        m_benutzerSelection = pos;
    }
    void unloadDialog() override;

    // G3Object
    int16_t ViewActiveId() const override { return m_viewId; }
    Cls_Controler* AppControler() const override { return VariantsDialog::AppControler; }
    int16_t getLastNotV583ListIndex() const override { return i_LastNotV583ListIndex; }
    void showG3Message(int16_t msgId) override;

    /// Fills the dialog for the set's unit and shows it when b_MeShow is set.
    void ShowDlg(const Cls_VarZubSet& set, int16_t viewId);
    std::shared_ptr<Cls_ProjectPos> getBenutzerSelection() const { return m_benutzerSelection; }
    /// The dialog's control of that name (case-insensitive); nullptr when none.
    QWidget* GetCtrWithExpression(const QString& s_CtrName) const;
    /// Remembered values, slots 0 to 19; throws std::out_of_range outside.
    void LetLastValue(int16_t id, int16_t i_Value);
    int16_t lastValue(int16_t id) const;

    /// The unit designation of the last filling (the position's type name).
    QString unitDesignation() const { return m_unitBez; }
    /// The control index whose entry the VUSK-EN row offers (8, 19; -1 outside QXI units).
    int16_t ctrVuskEnAktiv() const { return i_CtrVuskEnAktiv; }

    /// The unit as the user chose it: the window's current row (see SelectionWindow::rowChoice)
    /// with the fan and corrosion protection, every row of the dialog in the order the
    /// documents list them (text, article and price as shown, whether chosen, and for a row
    /// whose price box shows a price the catalogue entry a position takes), the unit price and
    /// the total.
    UnitChoice choice() const;
    /// Adds the fan, the corrosion protection, the dialog's rows, the unit price and the total
    /// to the choice of the window's row.
    void addChoice(UnitChoice& choice) const override;
    /// The catalogue entry a position takes of a row: the housing box (true) or control index,
    /// and the row's control.
    using EntryOf = std::function<const CtrItem*(bool housing, int16_t index, QWidget* control)>;
    /// The dialog's rows, read from the controls under `root` that bear the dialog's control
    /// names, in the order the documents list them (text, article and price as shown, whether
    /// chosen, and for a row whose price box shows a price the entry `entryOf` names), with the
    /// unit price and the total.
    static void readShownLines(const QWidget& root, UnitChoice& choice, const EntryOf& entryOf = {});

    /// Whether the unit belongs to series QXI: the selection window's current row decides
    /// (its bez_id); without a window or row the unit designation does.
    bool isQXIGeraet() const;

    // Re-selection of the chosen unit -----------------------------------------------------------
    /// Writes the dialog's rating options into the user filter and has the selection window
    /// rate the unit again when a change matters; sets b_Abbruch when the action must not go
    /// on (no unit found, a question cancelled). Arguments: the filter's fan, corrosion and
    /// defrost accessories before the dialog's choices.
    void pruefeNeuauswahl(int16_t i_VentAlt, int16_t i_KorrAlt, const std::array<int16_t, 2>& ia_AbtauZbhAlt);
    /// The same against the five rating options `previous` (corrosion, fan, VUSK-EN, intake
    /// hood, Ventaxil). After a re-selection the row counts as rated with the dialog's choices.
    void pruefeNeuauswahl(reselection::Values previous);
    /// "el. +/-": the same unit with or without electric defrost.
    void btn_changeElAbtau_Click();
    /// The rating options the shown row was rated with (the window's search, or the dialog's
    /// choices of its last re-selection): what a document or the project compares the dialog's
    /// choices with before it has the unit rated again.
    const reselection::Values& bewertetMit() const { return m_bewertetMit; }

    // Documents and project ---------------------------------------------------------------------
    bool showUnit(const UnitRequest& request) override;
    void btn_Angebots_Datenblatt_Click() override;
    void btn_Geraete_Datenblatt_Click() override;
    void Project_Uebernehmen(HandOver by) override;
    /// The same as the project button.
    void callCopyProject();

    /// A shown price as gross text for the project; with a discount factor of 0 or a price that
    /// is no number the user is told why and the result is empty.
    std::optional<QString> bruttoPreis(const QString& priceFieldName) const;
    /// Hands the chosen fan to the selection window in use; ignores every failure.
    void ventilatorUebertragen();

    // Row refreshes and the total, also run by the rules.
    void setComboZeile(int16_t index);
    void setCheckZeile(int16_t index);
    void setGehaeuseZeile(int16_t housing);
    void berechneGesamtPreis();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct VariantsDialogProbe;
    /// What the user chose for one row of the window's result: every list's entry (by its
    /// designation id, and its place), every box, the free other line, and the options the row
    /// was rated with. The dialog takes it up again when it is filled for that row once more
    /// (from the window, the report window or after a document).
    struct Auswahlstand {
        QString unit;
        std::array<int16_t, 20> bezId{};
        std::array<int, 20> index{};
        std::array<int, 20> check{};
        std::array<int, 4> gehaeuse{};
        std::array<QString, 3> sonstiges;
        reselection::Values bewertetMit{};
    };
    /// The window's row the dialog is filled for: its result set and storage index.
    struct Zeile {
        std::weak_ptr<Cls_ResultSet> set;
        int record = -1;
    };
    Zeile aktuelleZeile() const;
    void merkeAuswahl();
    void stelleAuswahlWiederHer(const Auswahlstand& stand);

    struct CtrZeile {
        int16_t AnzItems = -1;
        QVector<CtrItem> items;
        QWidget* control = nullptr;
        QLineEdit* artikel = nullptr;
        QLineEdit* preis = nullptr;
    };

    void buildWindow();
    void loadStep();
    void initCtrZeilen();
    void fillComboRow(int16_t index, const CtrArrays& arrays, int16_t n);
    void fillHousingRows(const CtrArrays& arrays, int16_t n);
    void fillCheckRow(int16_t index, const CtrArrays& arrays, int16_t n);
    void uebernehmeAuswahl(int16_t index, int16_t housing = 0);
    void setCheckCaptions();
    void onOptionChanged(QWidget* control);
    /// The catalogue entry a position takes of a row (a housing box's, or a control index's)
    /// whose control is `control`: a box's one entry, a list's chosen one; none when the row
    /// holds none.
    const CtrItem* positionEntry(bool housing, int16_t index, QWidget* control) const;
    void runStep(RuleStep step, const OptionRule& rule);
    void showRow(CtrZeile& row, int state);
    void leaveSonstiges(bool priceField);

    // Option rules.
    int16_t fanBezId() const;
    void ventilatorPruefen();
    void vuskEnV462Pruefen(int16_t fanRow);
    bool qxi() const;
    QString familyCode() const;
    void zbhSperren();
    void zbhFreigeben();

    // VariantsDialogFrame
    Cls_Controler* frameControler() const override { return VariantsDialog::AppControler; }
    int16_t frameViewId() const override { return m_viewId; }
    QWidget* frameWidget() override { return this; }

    // Re-selection.
    reselection::Values neueWerte() const;
    void pruefeHinweise();
    void NeuauswahlStarten();
    void zeigeErgebnis(SelectionWindow& window, const std::shared_ptr<Cls_ResultSet>& set,
                       const QVariant& drehzahl, const QVariant& x);
    void wechsleElAbtauung();
    void setzeAbtauungImFenster(int16_t abtauung);
    void NeuauswahlAbtauung(bool entferneE);
    void zeigeVariantenNeu();

    // Documents and project.
    void dokumentErstellen(int16_t reportType);
    /// The free other line: false (focus on its price) when it is partly filled; marks a
    /// filled description.
    bool pruefeSonstiges();
    void datenblattAufrufen(int16_t reportType);
    /// The position of the dialog's choice (positionOfChoice) handed to the controller; false
    /// when it could not be made (the user has been told why).
    bool positionErstellen();

    template <class T> T* ctl(const char* name) const { return findChild<T*>(QLatin1String(name)); }

    QPointer<QWidget> m_client;
    int16_t m_viewId = 0;
    QString m_unitBez;
    std::shared_ptr<Cls_ProjectPos> m_benutzerSelection;
    std::array<CtrZeile, 20> CtrZeilen;
    std::array<CtrZeile, 4> GehaeuseZeilen;
    std::array<QString, 20> m_lastValues;
    int16_t i_LastNotV583ListIndex = 0;
    int16_t i_CtrVuskEnAktiv = -1;
    bool m_filling = false;
    /// Filled for a unit whose choices can be remembered (a row of the window's result).
    bool m_gefuellt = false;
    Zeile m_zeile;
    std::map<int, Auswahlstand> m_auswahl;
    std::weak_ptr<Cls_ResultSet> m_auswahlSet;
    int16_t m_auswahlView = -1;
    reselection::Values m_bewertetMit{};
    /// Who asked for the hand-over that runs (Project_Uebernehmen); the dialog's own button
    /// outside one.
    HandOver m_handOver = HandOver::ByDialog;
};
