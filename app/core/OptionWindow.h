#pragma once
// The option window (Form_DlgZu) and its pages, as the controller and the selection windows
// see them. One option window serves every selection window; the controller creates it with
// the first selection window through the component registry.

#include "core/OptionPanel.h"

#include <QVector>

#include <cstdint>

class Cls_Controler;
class QWidget;

/// A page of the option window (capacity tolerance, sound, altitude, prices ...).
class OptionPage : public OptionPanel {
public:
    /// Loads the page's stored values.
    virtual void LetInitialValues() {}
};

class OptionWindow {
public:
    virtual ~OptionWindow() = default;
    /// The controller; set by its creator.
    Cls_Controler* AppControler = nullptr;
    /// Device type of the selection window shown last.
    int16_t ViewActiveId = 0;

    virtual QWidget* widget() = 0;
    /// Loads the stored values into the layout, price and unit pages.
    virtual void InitialValues() = 0;
    /// Redoes the texts of its unit-bearing pages, then has the controller do those of the
    /// active selection window.
    virtual void setNewUnitText(int16_t unitSystemId) = 0;
    /// Offers the possible circuit counts on the circuit-count page, `current` chosen.
    virtual void SetStrangzahl(int16_t current, const QVector<int16_t>& possible) = 0;
    virtual void Hide() = 0;
};
