#pragma once
// The accessory lines (variants and accessories) of positions: inside a position record all
// with position number 0, as the open project's accessory table with the number of the
// position each line belongs to.

#include "core/db/RecordSet.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class Cls_Controler;

class Cls_ProjectDataZubehor {
public:
    /// `controller` gives the locale and the price settings; without one the program's
    /// controller serves.
    explicit Cls_ProjectDataZubehor(Cls_Controler* controller = nullptr);
    // A copy would share the lines (record sets share their rows); nobody needs one.
    Cls_ProjectDataZubehor(const Cls_ProjectDataZubehor&) = delete;
    Cls_ProjectDataZubehor& operator=(const Cls_ProjectDataZubehor&) = delete;

    /// The accessory-line table (12 fields).
    RecordSet RsZ;

    /// Appends one line. Prices and costs are number texts; an empty cost text stays Null.
    /// Throws ProjectDataError (no line added) for a text that is not a number.
    void addItem(int32_t Pos, const QString& sArtikelnr, const QString& sArtikelbez,
                 const QString& sArtikelbrutto, const QString& sProko_LG1, const QString& sProko_LG2,
                 const QString& sProko_LG3, const QString& sProko_LG5, bool bManuell,
                 const QString& sKZeichen, const QString& sProKo_LAGER, bool bLager);
    /// Removes all lines of the position.
    void DeletePosition(int32_t Pos);
    /// The descriptions of the position's lines, line-feed separated; empty without lines.
    QString GetStringVariant(int32_t Pos);
    /// The same in language `languageId`: a line taken from the catalogue reads as the catalogue
    /// has it in that language, a line typed by hand (or one the catalogue does not know) as held.
    QString GetStringVariantIn(int32_t Pos, int16_t languageId);
    /// The gross prices of the position's lines, line-feed separated; empty without lines.
    QString GetStringPreise(int32_t Pos);
    /// The article numbers of the position's lines as shown (a stored placeholder is an empty
    /// line), line-feed separated; empty without lines or when no line has one.
    QString GetStringArtikelnr(int32_t Pos);
    /// Converts every line's gross price from the old to the new currency factor (cut to
    /// two decimals in between). All lines or none: throws ProjectDataError with nothing
    /// changed for an old factor of 0 or a price that is not a number.
    void Preise_Umstellen(double Faktor, double altFaktor);
    /// The gross prices Preise_Umstellen would write, as (storage row, price text), without
    /// writing them; throws as Preise_Umstellen does.
    std::vector<std::pair<int, QString>> umgestelltePreise(double Faktor, double altFaktor) const;
    /// Cost of the position's lines at that quantity in the display currency.
    double getSummeProKo(int32_t Pos, int32_t Anzahl);
    /// True when one of the position's lines has no cost figure for that quantity.
    bool gibtEsProKoNull(int32_t Pos, int32_t Anzahl);
    /// Gives every line of the old position number the new one.
    void PositionAktuaslisieren(int32_t altPosition, int32_t neuPosition);

    Cls_Controler& controller() const { return *m_controller; }

private:
    /// One field of the position's lines, line-feed separated.
    QString linesOf(int32_t Pos, const QString& field);
    /// The cost column of a line at the quantity; empty when the line has none at it.
    QString costColumn(int32_t Anzahl) const;
    Cls_Controler* m_controller;
};
