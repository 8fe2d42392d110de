#pragma once
// Form_Varianten_LV: the accessories dialog of condensers and dry coolers. One row per theme of
// the accessory model (the unit, fourteen lists of accessories and variants, a free other line),
// each with its article number and price, and the gross total. Its buttons make the offer or
// the data sheet (after rating the unit again with the chosen fan) or hand the unit with its
// lines to the project. One instance serves both lines for the whole run; a list position set
// by the program runs the list's handler just as a user's choice does.

#include "core/UnitChoice.h"
#include "core/VariantsDialog.h"
#include "selection/variants/Cls_VarZubSetLv.h"
#include "selection/variants/VariantsDialogFrame.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class Cls_ResultSet;
class QComboBox;
class QLineEdit;

class Form_Varianten_LV : public QDialog, public VariantsDialog, public VariantsDialogFrame {
    Q_OBJECT
public:
    explicit Form_Varianten_LV(QWidget* parent = nullptr);
    ~Form_Varianten_LV() override;

    /// The text id of the caption a theme's lines carry (the label of its row; the speed
    /// controllers' themes carry the control row's); 0 for a theme without one.
    static int16_t themeTextId(int16_t theme);

    // VariantsDialog
    QWidget* widget() override { return this; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override {
        BenutzerSelection = pos;
    }
    /// Cancel: the window goes and comes back in its layout state; the model stays.
    void unloadDialog() override;
    bool showUnitLv(const UnitRequestLv& request) override;
    void btn_Angebots_Datenblatt_Click() override;
    void btn_Geraete_Datenblatt_Click() override;
    /// The dialog tells the user of a re-rating whoever asked for the hand-over.
    void Project_Uebernehmen(HandOver by) override;

    /// The position of the window's chosen row; source of the type name and the cost fields.
    std::shared_ptr<Cls_ProjectPos> BenutzerSelection;

    /// Prepares the dialog for the model's unit and shows it (hidden again without b_MeShow).
    void ShowView(int16_t ViewActId, const std::shared_ptr<Cls_VarZubSetLv>& VZubSetLv);
    /// The unit as the user chose it: the window's current row (see SelectionWindow::rowChoice).
    UnitChoice choice() const;
    /// Adds what the user chose here: fan and corrosion protection, every accessory theme (the
    /// unit itself left out) with its chosen entry, the unit price and the total.
    void addChoice(UnitChoice& choice) const override;
    /// The model of the last showing; nullptr before the first and after a failed reading.
    std::shared_ptr<Cls_VarZubSetLv> getVarZubSetLv() const { return m_model; }
    /// The dialog's control of that name (case-insensitive); nullptr when none.
    QWidget* GetCtrWithExpression(const QString& s_CtrName) const;
    /// Empties every text field, list and check box before a unit is written in.
    void leereDialog();
    /// The stock rule of an accessory line; `sArtikelnr` comes back in capitals.
    bool isZubehorImLager(QString& sArtikelnr, const QString& sKZeichen) const;
    int16_t deviceType() const { return m_viewId; }

    /// Writes the chosen fan into the user filter and has the selection window rate the unit
    /// again when the change matters; sets b_Abbruch when the document must not be made.
    void pruefeNeuauswahl(int16_t i_VentAlt);
    /// The project button: the stainless question, the other line, the position, the fan back.
    void btn_Project_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // VariantsDialogFrame
    Cls_Controler* frameControler() const override { return VariantsDialog::AppControler; }
    int16_t frameViewId() const override { return m_viewId; }
    QWidget* frameWidget() override { return this; }

    void buildWindow();
    void loadStep();
    template <class T> T* ctl(const char* name) const { return findChild<T*>(QLatin1String(name)); }

    // Rows.
    void setDataCtrCorres();
    void setThemeValue(int16_t theme, int16_t value);
    void onSelection(int16_t theme);
    void setGesamtPreis();
    void initRestoreIndex();
    void setSprachTexte();
    void setCheckBVisible(bool visible, const QVector<int16_t>& themes);
    void setComboBEnabled(bool enabled, const QVector<int16_t>& themes);
    void setCtrlsGeraetTyp(int16_t deviceType);
    void onCheck(int16_t theme);
    void reduceComboRadial(int16_t theme);
    /// The speed controllers that fit the chosen fans (Cls_BusinessRules::reglerPasst) stay
    /// selectable, the first of them is the row's first choice; with EC fans, or when none
    /// carries the fans, the row offers none and a chosen controller goes.
    void regelungPruefen();
    int16_t getSonstigSelected() const;
    void onSonstigesChanged(int which);
    void leaveSonstiges(QLineEdit* field);
    bool isRadial() const;

    /// What the user chose for one row of the window's result: each theme's list entry (the
    /// fans by designation id, the others by text: a row rated anew may list other entries),
    /// whether its box is on, the free other line and the fan the row was rated with. Taken up
    /// again when the dialog is filled for that row once more.
    struct Auswahlstand {
        QString unit;
        std::array<QString, Cls_VarZubSetLv::i_NItems> entry;
        int16_t ventilator = 1;
        std::array<int, Cls_VarZubSetLv::i_NItems> check{};
        std::array<QString, 3> sonstiges;
        int16_t bewertetMitVent = 1;
    };
    void merkeAuswahl();
    void stelleAuswahlWiederHer(const Auswahlstand& stand);
    int16_t gewaehlterVentilator() const;

    // Re-selection.
    void pruefeHinweise();
    void NeuauswahlStarten();

    // Documents and project.
    int pruefeEdelstahlStrangzahl();
    bool pruefeSonstiges();
    bool pruefeGeraetePreis();
    void dokumentErstellen(int16_t reportType);
    /// The position of the dialog's choice (positionOfChoice) handed to the controller; false
    /// when it could not be made (the user has been told why).
    bool positionErstellen();
    /// The place of a theme's row among a position's lines and, when the position takes it,
    /// its entry (and the text the position gives it).
    void addHandOverEntry(UnitChoice::Line& line) const;

    QPointer<QWidget> m_client;
    int16_t m_viewId = 0;
    std::shared_ptr<Cls_VarZubSetLv> m_model;
    std::array<int16_t, Cls_VarZubSetLv::i_NItems + 1> i_RestoreIndex{};
    bool m_sonstigesBusy = false;
    /// The window's row the dialog is filled for, and the choices kept per row of that result.
    bool m_gefuellt = false;
    std::weak_ptr<Cls_ResultSet> m_zeileSet;
    int m_zeileRecord = -1;
    std::map<int, Auswahlstand> m_auswahl;
    std::weak_ptr<Cls_ResultSet> m_auswahlSet;
    int16_t m_auswahlView = -1;
    int16_t m_bewertetMitVent = 1;
};
