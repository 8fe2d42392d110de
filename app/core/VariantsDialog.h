#pragma once
// The two variant and accessory dialogs (Form_Varianten for the air coolers, Form_Varianten_LV
// for condensers and dry coolers) as the controller sees them: created with the first selection
// window that needs them, told the user's chosen unit, unloaded before a new choice.

#include "core/UnitChoice.h"

#include <QString>

#include <cstdint>
#include <memory>

class Cls_Controler;
class Cls_ProjectPos;
class QWidget;

class VariantsDialog {
public:
    virtual ~VariantsDialog() = default;
    Cls_Controler* AppControler = nullptr;
    /// Set when a selection window opened the dialog's line.
    bool b_MeShow = false;

    virtual QWidget* widget() = 0;
    /// Keeps the user's chosen position (the grid's active row).
    virtual void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) = 0;
    /// Closes the dialog; it stays for the next choice.
    virtual void unloadDialog() = 0;
    /// Adds what the user chose in the dialog (variants, accessory lines, prices, total) to the
    /// choice of a grid row; a dialog that holds no such lines adds nothing.
    virtual void addChoice(UnitChoice& choice) const { (void)choice; }

    /// One unit whose variants and accessories the dialog is to show: the device type of the
    /// selection window, the price factor text (s_Select), "1" for pump circulation (s_From),
    /// the unit designation, the device type and language of the query and the brine or pump
    /// variant of the row.
    struct UnitRequest {
        int16_t i_ActViewId = 0;
        QString s_Select;
        QString s_From;
        QString s_Where;
        QString s_GeraetArtnr;
        int16_t i_Geraet = 0;
        int16_t i_LangId = 1;
        QString s_Artnr_Var;
    };
    /// Reads the unit's variants and accessories and fills the dialog with them (shown when
    /// b_MeShow is set). False when they could not be read; the user has been told why.
    virtual bool showUnit(const UnitRequest& request) {
        (void)request;
        return false;
    }
    /// One condenser (I_VFL) or dry cooler (I_RKL) whose accessories the condenser and
    /// dry-cooler dialog is to show: the row's "typ", "betriebsarthlp" and "betriebsarthlpvar".
    struct UnitRequestLv {
        int16_t GeraeteId = 0;
        double d_PreisFaktorAll = 1.0;
        int16_t langId = 1;
        QString gtyp;
        QString gBetrArt;
        QString VarBetrArt;
    };
    /// Builds a new accessory model for the unit, reads it and fills the dialog (shown when
    /// b_MeShow is set). False when it could not be read; the user has been told why.
    virtual bool showUnitLv(const UnitRequestLv& request) {
        (void)request;
        return false;
    }
    /// Who hands the unit into the project: the user with the dialog's own button, or a
    /// selection window's command "Position für Projekt übernehmen", which fills the dialog
    /// hidden for its current row. Only the window's hand-over has the row rated again with the
    /// dialog's options without telling the user that the row's data change.
    enum class HandOver { ByDialog, ByWindow };
    /// The dialog's three actions as its buttons run them; the selection windows drive them
    /// with the dialog hidden.
    virtual void btn_Geraete_Datenblatt_Click() {}
    virtual void btn_Angebots_Datenblatt_Click() {}
    virtual void Project_Uebernehmen(HandOver by) { (void)by; }
};
