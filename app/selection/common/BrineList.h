#pragma once
// The brine list of the brine strips (brine air coolers, dry coolers): the catalogue's brines
// with their second names and concentration limits beside the list that shows them; which
// entry the list's text chooses; the concentration preset and check of the chosen brine.

#include "core/model/NumericInputCheck.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;

struct BrineList {
    /// A concentration limit the catalogue does not give.
    static constexpr int16_t kNoLimit = -1;

    QVector<int16_t> ids;
    QVector<int16_t> konzMin;
    QVector<int16_t> konzMax;
    QStringList names2;
    /// The catalogue's German names, by which a caller's parameter file may name a brine
    /// whatever the language of the list.
    QStringList germanNames;

    /// Fills `combo` with `names` afresh, choosing nothing (its signals blocked), and keeps
    /// the ids, second names, German names and limits of the same positions (each entry's data
    /// is its German name, the list's name where none is given).
    void fill(QComboBox& combo, const QVector<int16_t>& brineIds, const QStringList& names,
              const QStringList& secondNames, const QVector<int16_t>& minima, const QVector<int16_t>& maxima,
              const QStringList& german = {});
    /// The drop-down list of `combo` as wide as its widest entry, in the field's font: every
    /// name shows whole.
    static void showWhole(QComboBox& combo);
    /// The list position chosen; none while the text matches no entry.
    std::optional<int> chosen(const QComboBox& combo) const;
    /// The brine at `pos` has no concentration range: its field shows "-" and the rating
    /// takes 100 %.
    bool withoutRange(int pos) const;
    /// Presets the concentration field for the brine at `pos`: "-" and disabled without a
    /// range, else its minimum.
    void presetKonz(QLineEdit& field, int pos) const;
    /// The concentration rule of the brine at `pos` for the field check, named `caption`: its
    /// limits in % (a limit the catalogue does not give bounds nothing).
    frimo::FieldRule konzRule(int pos, const QString& caption) const;
};
