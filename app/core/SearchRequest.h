#pragma once
// One product search as a selection window hands it to the controller: the three parts of
// the product query (values bound, never pasted), the price factor, the calculation kind, the
// capacity-correction switches and, for DX and condensers, the stock flag. `s_Var` marks a
// call from a variants dialog (any text; empty for the window's own search).

#include "core/db/QueryText.h"

#include <QString>
#include <QVariant>

#include <cstdint>

/// The user's limits a product query applies, each marked in the WHERE text with its number
/// (QueryText::appendMarked): a search that finds nothing names the limits that removed the units.
enum class QueryLimit { FanCount = 1, AirFlow, Area, Throw, Width, Height, Depth };

/// The mark of the air-volume window the dry-cooler and condenser queries draw around the duty:
/// no limit of the user's, but what keeps a duty above every unit from finding one to rate (the
/// search then rates the series without it to name the largest capacity they reach).
inline constexpr int kQueryTagAirVolumeWindow = 100;

struct SearchRequest {
    /// Device type of the line (Cls_Definitions::I_LKS ... I_VFL).
    int16_t deviceType = -1;
    QueryText s_Select;
    QueryText s_From;
    QueryText s_Where;
    /// Price factor of every product and accessory price (PreisFaktorAll); a number.
    QVariant v_Where_muss;
    int16_t Calc_Id = 0;
    /// DX and condensers: a list of booleans; the other lines: one boolean.
    QVariant va_QKorr;
    /// DX and condensers only.
    bool b_LetLagerEmpty = false;
    QString s_Var;

    /// s_Select, a blank, s_From, a blank, s_Where, with their values in that order.
    QueryText query() const {
        QueryText q(s_Select);
        q.append(QStringLiteral(" ")).append(s_From).append(QStringLiteral(" ")).append(s_Where);
        return q;
    }
};
