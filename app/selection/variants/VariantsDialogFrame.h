#pragma once
// What both variants dialogs share around their buttons: the re-selection of the chosen unit
// through its selection window (the question before it, the search for one designation without
// the user's limits, the no-unit messages, "Neue Werte"), the checks before a hand-over (the
// free other line, gross texts) and the fan handed back to the window. Each dialog derives from
// it and tells it its controller, line and window.

#include "core/BusyGuard.h"
#include "core/model/NumberFormat.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct UnitChoice;
class Cls_Controler;
class Cls_ResultSet;
class QLineEdit;
class QWidget;
class SelectionWindow;

class VariantsDialogFrame {
public:
    virtual ~VariantsDialogFrame() = default;

    /// The question before a re-selection; true to go on. Without a handler the question
    /// window asks.
    std::function<bool(const QString& question)> frage;
    /// Flags that carry a re-selection's outcome to the action that started it.
    bool b_Abbruch = false;
    bool b_NeueWerteDanach = false;

    /// "Neue Werte" of the selection window, then one run of the event loop.
    void neueWerteImFenster();

protected:
    virtual Cls_Controler* frameControler() const = 0;
    virtual int16_t frameViewId() const = 0;
    /// The dialog window (parent of its questions).
    virtual QWidget* frameWidget() = 0;

    frimo::Separators seps() const;
    /// A text of the string table in the controller's language.
    QString text(int16_t id) const;
    /// A new, empty client area for the dialog (Arial 8.25) in place of `client`; the old one
    /// goes once the event that unloads it (Cancel's own click) has returned.
    static QWidget* neuerClient(QWidget* dialog, QPointer<QWidget>& client);
    SelectionWindow* fenster() const;
    /// The choice of the window's current row for this dialog's line, with the offer's discount
    /// (none without a window); each dialog adds what the user chose in it.
    UnitChoice windowRowChoice() const;
    /// Asks `textId`; a cancel sets b_Abbruch. Drawing is resumed for the question and
    /// suspended again when the user goes on.
    void frageStellen(int16_t textId);
    /// Shows `question` in the question window (or asks `frage`); true for OK.
    bool frageBeantworten(const QString& question);
    /// The window's own search restricted to one designation, rated without the user's limits
    /// when `ohneGrenzen`; the limits come back on every way out. Nothing when the window
    /// cannot build its query or the search fails (the user has been told).
    std::shared_ptr<Cls_ResultSet> sucheEinheit(const QString& bezeichnung, bool ohneGrenzen);
    /// True (message 1947 or 1971, b_Abbruch set) when the set holds no unit.
    bool pruefeKeinErgebnis(const Cls_ResultSet& set);
    /// A change of the dialog's options that alters the rating: the window's search for the
    /// unit `bezeichnung` alone, without the user's limits, with the options now in the user
    /// filter; its row that stands for the user's unit takes the place of the window's current
    /// row (zeileNeuBewerten). The result list, the grid's current row and the dialog's choices
    /// stay. `melden`: message 2044 says that the data change. Sets b_Abbruch when there is no
    /// window or the search fails or finds no unit; the window's result is then as it was.
    void zeileNeuBewertenLassen(const QString& bezeichnung, bool melden);
    /// Puts the row of `rated` that stands for the unit of the window's current row (the same
    /// circuit variant, or circuit count, at the fan speed the user chose the row at, or the
    /// nearest: reselection::zeileFuerAuswahl) in the current row's place, and rates a re-rated count
    /// again on it. The other rows, the grid and its current row stay. False (nothing changed)
    /// when the window shows no row or `rated` holds none.
    static bool zeileNeuBewerten(SelectionWindow& window, Cls_ResultSet& rated);
    void meldeFehler(const QString& text);

    /// The free other line: false when it is partly filled, the user told which fields are
    /// missing and taken to the first of them. The description keeps the user's text; the
    /// position and documents show it marked.
    bool pruefeSonstiges(QLineEdit* beschreibung, QLineEdit* mitte, QLineEdit* preis);
    /// A shown price as gross text for the project; with a discount factor of 0 or a price that
    /// is no number the user is told why and the result is empty.
    std::optional<QString> bruttoPreis(const QLineEdit* field) const;
    /// Selects the fan text in the equipment panel of the window in use when its device type
    /// is between `firstType` and `lastType`; every failure is ignored. A window that shows a
    /// result keeps it and the fan its search used: the dialog's choice is the chosen row's.
    void ventilatorUebertragen(const QString& fanText, int16_t firstType, int16_t lastType);

    /// The hourglass and suspended drawing of the action that runs.
    std::optional<BusyGuard> m_busy;
};
