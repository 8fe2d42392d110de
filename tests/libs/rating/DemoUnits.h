#pragma once
// Units of the demo catalogue as the rating tests hand them to the libraries.

#include "rating/velgoplk/VelgoPLK.h"
#include "rating/velgoslk/VelgoSLK.h"
#include "rating/velgosrk/VelgoSRK.h"

namespace demo {

/// A catalogue coil as the start tests draw from: area, fin spacing, packs, pattern, rows, tubes
/// per row, finned length, air flow, circuits.
struct CoilUnit {
    double A;
    float la;
    int16_t packs;
    int32_t pattern;
    int16_t rows, tubes;
    int32_t Li, VL;
    float X;
};

/// The coil's fields a pump and a brine air cooler's input records share: copper tubes.
template <class Record> Record coilRecord(const CoilUnit& u) {
    Record in{};
    in.Flaeche = u.A;
    in.la_tat = u.la;
    in.Li = u.Li;
    in.Pakete = u.packs;
    in.RL = u.tubes;
    in.Rohrsys = u.pattern;
    in.RR = u.rows;
    in.TMat = 1;
    return in;
}

/// A catalogue pump-circulation air cooler of that coil.
inline PlkEingabe pumpCoil(const CoilUnit& u) {
    PlkEingabe in = coilRecord<PlkEingabe>(u);
    in.LuftStrom = u.VL;
    in.x = u.X;
    return in;
}

/// A catalogue brine air cooler of that coil: smooth copper tubes, the count fixed.
inline SlkEingabe brineCoil(const CoilUnit& u) {
    SlkEingabe in = coilRecord<SlkEingabe>(u);
    in.TubeType = 1;
    in.VL = u.VL;
    in.X = u.X;
    in.XOpt = 0;
    return in;
}

/// A QX brine air cooler with two fans: 14 tubes per row, 4 rows, 1000 mm finned length.
inline SlkEingabe brineAirCooler() {
    SlkEingabe in{};
    in.Flaeche = 0;
    in.width = 1500;
    in.Height = 600;
    in.Depth = 700;
    in.la_tat = 7.0f;
    in.Li = 1000;
    in.Pakete = 1;
    in.RL = 14;
    in.Rohrsys = 102225;
    in.RR = 4;
    in.TMat = 1;
    in.TubeType = 1;
    in.VL = 4600;
    in.X = 7;
    in.XOpt = 0;
    return in;
}

/// A two-pack dry cooler: 36 tubes per row, 3 rows, 2 fans, 16000 m³/h.
inline HeatExchangerSrk dryCooler() {
    HeatExchangerSrk in{};
    in.A = 0;
    in.DimB = 2650;
    in.DimH = 1350;
    in.DimT = 2400;
    in.LA = 2.4f;
    in.Li = 2200;
    in.LwA = 85;
    in.Pak = 2;
    in.PV = 1.2f;
    in.RL = 36;
    in.Rohrsystem = 122832;
    in.RR = 3;
    in.TMat = 1;
    in.TubeType = 1;
    in.VL = 16000;
    in.X = 18;
    in.XOpt = 0;
    return in;
}

/// A QXI-N pump-circulation air cooler with three fans: pattern 153838, 18 tubes per row,
/// 4 rows, fin class K.
inline PlkEingabe pumpAirCooler() {
    PlkEingabe in{};
    in.Flaeche = 0;
    in.la_tat = 10.0f;
    in.Li = 2700;
    in.Pakete = 1;
    in.RL = 18;
    in.Rohrsys = 153838;
    in.RR = 4;
    in.TMat = 1;
    in.LuftStrom = 31500;
    in.x = 9;
    return in;
}

} // namespace demo
