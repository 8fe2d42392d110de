#pragma once
// The dry-cooler duty of the catalogue tests and the benchmark: 60 kW of ethylene glycol 34 %
// cooled from 45 to 40 °C by air at 30 °C, ±30 %, every dry-cooler series, fan 1.

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QStringList>

namespace srkcases {

inline Cls_UserDataFilter duty() {
    Cls_UserDataFilter f;
    f.VerdamferartPerlane = QStringList{"GQV", "", "GQH", "", "CGQV", ""};
    f.Ventilator = "1";
    f.Lufteintritt = "30";
    f.sole = 10010;
    f.Konz = 34;
    f.TSoleEintritt = 45;
    f.TSoleAustritt = 40;
    f.Kaelteleistung = 60;
    f.ModeCalcStandard = Cls_Definitions::I_CalcQo;
    f.setLeistungUnten(30);
    f.setLeistungOben(30);
    f.setDruckverlustMax(1);
    f.setSchallentf(10);
    f.setModLpaLwa(-1);
    return f;
}

} // namespace srkcases
