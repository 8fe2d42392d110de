#pragma once
// Form_Varianten_LV: the accessories dialog of condensers and dry coolers. One row per theme of
// the accessory model (the unit, fourteen lists of accessories and variants, a free other line),
// each with its article number and price, and the gross total. Its buttons make the offer or
// the data sheet (after rating the unit again with the chosen fan) or hand the unit with its
// lines to the project. One instance serves both lines for the whole run; a list position set
// by the program runs the list's handler just as a user's choice does.

#include "core/VariantsDialog.h"
#include "projects/variants/Cls_VarZubSetLv.h"
#include "projects/variants/VariantsDialogFrame.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;

class Form_Varianten_LV : public QDialog, public VariantsDialog, public VariantsDialogFrame {
    Q_OBJECT
public:
    explicit Form_Varianten_LV(QWidget* parent = nullptr);
    ~Form_Varianten_LV() override;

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
    void Project_Uebernehmen() override;

    /// The position of the window's chosen row; source of the type name and the cost fields.
    std::shared_ptr<Cls_ProjectPos> BenutzerSelection;

    /// Prepares the dialog for the model's unit and shows it (hidden again without b_MeShow).
    void ShowView(int16_t ViewActId, const std::shared_ptr<Cls_VarZubSetLv>& VZubSetLv);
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
    int16_t getSonstigSelected() const;
    void onSonstigesChanged(int which);
    void leaveSonstiges(QLineEdit* field);
    bool isRadial() const;

    // Re-selection.
    void pruefeHinweise();
    void NeuauswahlStarten();

    // Documents and project.
    int pruefeEdelstahlStrangzahl();
    bool pruefeSonstiges();
    bool pruefeGeraetePreis();
    void dokumentErstellen(int16_t reportType);
    bool positionErstellen();
    void zubehoerZeileAnfuegen(Cls_ProjectPos& pos, int16_t theme);

    QPointer<QWidget> m_client;
    int16_t m_viewId = 0;
    std::shared_ptr<Cls_VarZubSetLv> m_model;
    std::array<int16_t, Cls_VarZubSetLv::i_NItems + 1> i_RestoreIndex{};
    bool m_sonstigesBusy = false;
};
