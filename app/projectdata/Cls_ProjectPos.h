#pragma once
// The position record: one chosen unit with its variants and accessories, as a variants
// dialog hands it to the project.

#include "projectdata/Cls_ProjectDataZubehor.h"

#include <QString>

#include <cstdint>
#include <optional>

class Cls_ProjectPos {
public:
    explicit Cls_ProjectPos(Cls_Controler* controller = nullptr) : ProjectDataZubehor(controller) {}

    /// Unit type designation; becomes the position's Geraetetyp.
    QString TypName;
    /// The unit's article number in the catalogue (a brine or pump unit's circuit variant, under
    /// which it is ordered); empty when unknown.
    QString ArtikelNr;
    /// The product line (device type I_LKS ... I_VFL) the unit was chosen in; -1 when unknown.
    int16_t Produktlinie = -1;
    /// The operating point of the chosen row: its capacity in kW and its fan speed in min-1.
    /// Two positions of one type at different speeds differ only here; none for a unit typed by
    /// hand.
    std::optional<double> Leistung;
    std::optional<double> Drehzahl;
    /// Gross price of the unit alone.
    QString GeraetePreis;
    /// The chosen variants and accessories, all with position number 0.
    Cls_ProjectDataZubehor ProjectDataZubehor;
    /// Unit cost per piece by quantity tier; empty when the product database gives none.
    QString sProko_LG1;
    QString sProko_LG2;
    QString sProko_LG3;
    QString sProko_LG5;
    QString sProKo_LAGER;
    /// The unit is a stock unit.
    bool bLager = false;
    /// The unit's variant carries cost figures of its own, and which of them exist.
    bool bhat_VAR_Proko = false;
    bool bhat_VAR_Proko1 = false;
    bool bhat_VAR_Proko2 = false;
    bool bhat_VAR_Proko3 = false;
    bool bhat_VAR_Proko5 = false;
    /// Gross price per piece of the unit with all its accessory lines.
    QString Brutto1Price;
};
