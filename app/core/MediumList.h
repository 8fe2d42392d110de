#pragma once
// The list of refrigerants or brines of a line's input strip as the catalogue flags them for
// the line: one entry per medium in id order.

#include <QStringList>
#include <QVector>

#include <cstdint>

struct MediumList {
    QVector<int16_t> i_KaeltM;
    /// The names the list shows, in the user's language.
    QStringList s_KaeltM;
    /// The catalogue's German names, by which a caller's parameter file names a medium.
    QStringList s_KaeltMGerman;
    /// Second names; "" where the catalogue has none (lines that read no second name: empty).
    QStringList s_KaeltM2;
    /// Lowest and highest concentration in percent; -1 where the catalogue has none.
    QVector<int16_t> i_KonzMin;
    QVector<int16_t> i_KonzMax;
    /// Hot-gas temperature offset in K per medium (condensers only; 0 where the catalogue has none).
    QVector<double> d_TOH;
};
