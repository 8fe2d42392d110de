#pragma once
// User filters of DX searches shared by the DX tests and the benchmark.

#include "core/model/Cls_UserDataFilter.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace dxfilters {

/// An active-code list as the pickers write it: a code at every even position.
inline QVariant codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c) << QString();
    return out;
}

/// R404A, standard options, the given series and fin classes.
inline Cls_UserDataFilter standard(const QVariant& perlane, const QVariant& zyr, const QVariant& fins) {
    Cls_UserDataFilter f;
    f.Kaeltemittel = 4041;
    f.VerdamferartPerlane = perlane;
    f.VerdamferartZyr = zyr;
    f.Lamellenart = fins;
    f.Abtauung = 2;
    f.Ventilator = "1";
    f.Korrosion = 1;
    return f;
}

/// Every DX series and fin class of the catalogue.
inline Cls_UserDataFilter allSeries() {
    return standard(codes({"QX", "JQ", "QXI", "WJ", "JX"}), codes({"QZ", "JZ", "JYnu", "VQ"}),
                    codes({"A", "B", "K", "L"}));
}

/// Two housings, every limit and every accessory group: the widest advanced search.
inline void fullProfi(Cls_UserDataFilter& f) {
    f.Lamellenart = codes({"A", "B", "K", "L"});
    f.Gehaeuse = QVariantList{200, QVariant(), 220, QVariant()};
    f.GeraeteDaten = QVariantList{2, 3000.0, 10.0, QVariant(), QVariant(), QVariant(), 10.0};
    f.GehaeuseAbm = QVariantList{3000.0, 1000.0, 1000.0};
    f.Befestigung = "350";
    f.Heizregister = "370";
    f.ZubehoerAbtauung = QVariantList{390};
    f.ZubehoerVentilator = QVariantList{460, 490, 500};
    f.ZubehoerLuftseitig = QVariantList{520, 530, 540};
    f.ZubehoerKaeltetech = "550";
}

} // namespace dxfilters
