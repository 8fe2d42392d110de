#pragma once
// The variant and accessory lines of a chosen unit as its data sheet and offer list them, and as
// the answer to an ordering system names them: one listing of the choice for both.

#include <QString>
#include <QVector>

#include <cstdint>

class Cls_Controler;
struct UnitChoice;

/// One chosen line of the unit.
struct ListedAccessory {
    /// The dialog's row (UnitChoice::Line::theme).
    int16_t theme = 0;
    /// The theme as the document shows it, with the language's colon.
    QString heading;
    /// The answer key: the theme in German, whatever the document's language, with what keeps
    /// the keys of a theme's rows apart.
    QString key;
    /// The entry's text, a catalogue entry's in the document's language; the user's own line as
    /// typed, marked as such.
    QString text;
    /// The article number; the user's own line's as typed (one blank for none, none in the
    /// internal role, whose middle field holds a cost).
    QString article;
    /// The price as the dialog shows it (empty for none).
    QString price;
};

/// The chosen lines of `choice` in the documents' order, in the controller's language.
QVector<ListedAccessory> listedAccessories(const UnitChoice& choice, Cls_Controler& c);
