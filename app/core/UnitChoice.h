#pragma once
// UnitChoice: the unit a user chose, as one value. A selection window makes it of its grid row
// (the unit's rows of the result, in SI units, the chosen one marked); a variants dialog adds
// what the user chose there (fan, corrosion protection, the accessory lines with their texts,
// articles and prices, the total). The project hand-over, the data sheets and offers of every
// line and the answer to an ordering system read this value, never a window's controls, and
// convert its numbers into the user's unit system only where they show them.

#include "core/db/RecordSet.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <optional>
#include <vector>

class Cls_Envirement;
class Cls_ResultSet;
class Cls_Units;

struct UnitChoice {
    /// Rows of a result set: their fields, the unit of each field and the values, every value
    /// with a unit in SI.
    struct Rows {
        QVector<RecordSet::Field> fields;
        /// The unit id of each field; 0 or less for a field without a unit.
        QVector<int16_t> unitIds;
        QVector<QVector<QVariant>> values;
        /// The chosen row (index into `values`); -1 for none.
        int chosen = -1;
    };

    /// What a project position keeps of an accessory line besides its text: the catalogue's
    /// entry as the dialog read it.
    struct Entry {
        QString article;
        /// The net list price; none when the catalogue's text is no number (`priceText`).
        std::optional<double> price;
        QString priceText;
        QString costLG1, costLG2, costLG3, costLG5, costStock;
        /// The stock mark of the entry ("Kennzeichen").
        QString mark;
    };

    /// One variant or accessory row of a variants dialog.
    struct Line {
        /// The row: for the air coolers its place in the dialog's table of rows, for condensers
        /// and dry coolers the accessory theme.
        int16_t theme = 0;
        /// Text id of the theme's caption.
        int16_t textId = 0;
        /// The theme's caption as the dialog shows it, for the condensers and dry coolers (whose
        /// dialog names a theme by its label); empty for the air coolers.
        QString caption;
        /// What keeps the answer keys of a theme's rows apart ("#2:"); ":" for a theme of one row.
        QString keySuffix;
        /// The chosen entry's text, its article number and its price as the dialog shows them
        /// (the price in the user's number form; empty for none).
        QString text;
        QString article;
        QString price;
        /// The user chose the row (a list entry other than "none", a ticked box, a filled free line).
        bool chosen = false;
        /// The user's own free line.
        bool own = false;
        /// The line's place among a position's lines (the dialogs order them unlike the documents).
        int16_t handOverRank = 0;
        /// Set for a line the project position takes.
        std::optional<Entry> entry;
    };

    /// Device type of the line (Cls_Definitions::I_LKS ... I_VFL); -1 for none.
    int16_t line = -1;
    /// The unit's designation and its article number (a brine or pump unit's circuit variant,
    /// under which it is ordered); the article is empty when the catalogue gave none.
    QString designation;
    QString article;
    /// The circuit variant of the chosen row ("SK_Var"); empty for a line without one.
    QString circuitVariant;
    /// The designation ids of the chosen fan and corrosion protection; 1 is the unit's own.
    int16_t fan = 1;
    int16_t protection = 1;
    /// The fan speed of the chosen row (min-1, whole); 0 when it has none.
    int16_t speed = 0;
    /// The unit was found by the profi criteria.
    bool profiSelection = false;
    /// The unit's rows of the result.
    Rows rows;
    /// The dialog's rows in the order the documents list them.
    QVector<Line> lines;
    /// The unit's gross price and the total with the chosen lines, as the dialog shows them
    /// (empty when no dialog gave them).
    QString unitPrice;
    QString total;
    /// The discount factor the prices were figured with; none when the setting is no number.
    std::optional<double> discountFactor;

    /// A value of the chosen row, in SI; an invalid value when there is no such row or field.
    QVariant value(const QString& field) const;
    bool hasRow() const { return rows.chosen >= 0 && rows.chosen < int(rows.values.size()); }
    /// The rows as a record set in the unit system of `units`, standing on the chosen row.
    RecordSet shownRows(const Cls_Units& units) const;

    /// The unit of row `record` (storage index) of `rows` as line `line` chose it: the
    /// designation, fan speed, circuit variant and discount, and the unit's rows (those of `rows`
    /// with its designation, in their walk; the record chosen) in SI, whose units and unit
    /// system `set` gives. No article and no dialog lines; a choice without rows for no record.
    static UnitChoice ofRow(int16_t line, const RecordSet& rows, int record, Cls_ResultSet& set,
                            Cls_Envirement& envt);

    /// The rows `rowIndexes` (storage indexes, in their order) of `source`, whose numbers stand
    /// in `shownIn`, taken into SI; `unitOf` names the unit of a field. A number comes back as
    /// the SI value that `units` converts into the very number shown.
    template <class UnitOf>
    static Rows rowsInSI(const RecordSet& source, const std::vector<int>& rowIndexes, int chosenRowIndex,
                         UnitOf unitOf, const Cls_Units& units, int16_t shownIn) {
        Rows rows;
        for (int f = 0; f < source.fieldCount(); ++f) {
            rows.fields << source.field(f);
            rows.unitIds << int16_t(unitOf(source.field(f).name));
        }
        for (int row : rowIndexes) {
            if (row == chosenRowIndex) rows.chosen = int(rows.values.size());
            QVector<QVariant> values;
            values.reserve(source.fieldCount());
            for (int f = 0; f < source.fieldCount(); ++f)
                values << siValue(units, rows.unitIds[f], shownIn, source.rowValue(row, f));
            rows.values << values;
        }
        return rows;
    }
    /// `shown`, a value of unit `unitId` in system `shownIn`, in SI: the SI number that
    /// converts into `shown` exactly when there is one a few steps of precision away, so that a
    /// document shows what the grid showed.
    static QVariant siValue(const Cls_Units& units, int16_t unitId, int16_t shownIn, const QVariant& shown);
};
