#pragma once
// The two variant and accessory dialogs (Form_Varianten for the air coolers, Form_Varianten_LV
// for condensers and dry coolers) as the controller sees them: created with the first selection
// window that needs them, told the user's chosen unit, unloaded before a new choice.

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
};
