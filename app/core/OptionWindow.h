#pragma once
// The option window (Form_DlgZu) and its pages, as the controller and the selection windows
// see them. One option window serves every selection window; the controller creates it with
// the first selection window through the component registry.

#include "core/OptionPanel.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdint>

class Cls_Controler;
class OptionWindow;
class QWidget;

/// A page of the option window (capacity tolerance, sound, altitude, prices ...).
class OptionPage : public OptionPanel {
public:
    /// The option window the page sits on; empty for a page a selection window holds hidden
    /// (its host is then that window).
    OptionWindow* optionWindow = nullptr;
    /// Loads the page's stored values.
    virtual void LetInitialValues() {}
};

/// The brine additional-data page (DlgZu_ZusatzDatenSole): the page widget also implements
/// this. With errorId not 0 it shows the brine name with the "no data" text and no values.
class ZusatzDatenSolePage {
public:
    virtual ~ZusatzDatenSolePage() = default;
    virtual void SetZusatzValues(float Konz, double cp, double lambda, double ny, double rho, float te,
                                 float ts, float t, const QString& sole, int16_t errorId) = 0;
};

/// The additional-data page of a rated unit (DlgZu_ZusatzDaten): the page widget also
/// implements this.
class ZusatzDatenPage {
public:
    virtual ~ZusatzDatenPage() = default;
    /// The nineteen values in the order TL2, Phi2, HL1, HL2, x1, x2, FG, WS, Equat, LRX, WL,
    /// AlphaI, AlphaS, DTM, KWert, DPL, AAi, Re, VS (an invalid value: the line gives none),
    /// and the type designation.
    virtual void SetZusatzValues(const QVector<QVariant>& values, const QString& typ) = 0;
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
    /// Shows one page alone, sized and captioned for it (0 picture import ... 11 brine data).
    virtual void UserControlshowhide(int16_t pageId) { (void)pageId; }
    /// Before a limit page is shown (or to have the sound page follow a window): the window's
    /// page of the holder's class takes the texts of that selection window's hidden holder (a
    /// capacity, sound or pressure-drop page made by class id "Frimo.DlgZu_...").
    virtual void LetLimitPageValues(QWidget* holder) { (void)holder; }
    /// The page widget of a page id; nullptr when the window has no such page.
    virtual QWidget* pageWidget(int16_t pageId) const {
        (void)pageId;
        return nullptr;
    }
    /// Shows or hides the distance of the sound page.
    virtual void setDistanceProp(bool visible) { (void)visible; }
};
