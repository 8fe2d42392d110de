#include "rating/Cls_CalcBrineData.h"

#include "core/OptionWindow.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QWidget>

#include <cmath>

void Cls_CalcBrineData::calcZusatzDatenSole(QWidget& page, const Cls_UserDataFilter& filter) {
    auto* target = dynamic_cast<ZusatzDatenSolePage*>(&page);
    if (target == nullptr)
        throw RatingError(438,
                          QStringLiteral("Object doesn't support this property or method (SetZusatzValues)"));
    auto physProp = m_libs.entry<rating::PhysPropCoolantFn>(rating::kBrine, "PhysPropCoolant");

    const int32_t type = static_cast<int16_t>(filter.sole - 10000);
    const float conc = static_cast<float>(filter.Konz);
    const float t = static_cast<float>((filter.TSoleAustritt + filter.TSoleEintritt) / 2);
    float concOther = 0, tFreeze = 0, tBoil = 0;
    double cp = 0, eta = 0, h = 0, lambda = 0, ny = 0, prandtl = 0, rho = 0;
    int32_t error = 0;
    physProp(type, conc, -1, t, &concOther, &cp, &eta, &h, &lambda, &ny, &prandtl, &rho, &tFreeze, &tBoil,
             &error);
    target->SetZusatzValues(conc, cp, lambda, ny, rho, tFreeze, tBoil, t, filter.s_Sole,
                            static_cast<int16_t>(error));
}

std::optional<double> Cls_CalcBrineData::brineFlow(const Cls_UserDataFilter& filter, double capacityKW) {
    auto physProp = m_libs.entry<rating::PhysPropCoolantFn>(rating::kBrine, "PhysPropCoolant");
    const double difference = std::abs(filter.TSoleAustritt - filter.TSoleEintritt);
    if (!(difference > 0) || !(capacityKW > 0) || !std::isfinite(capacityKW)) return std::nullopt;
    const int32_t type = static_cast<int16_t>(filter.sole - 10000);
    const float t = static_cast<float>((filter.TSoleAustritt + filter.TSoleEintritt) / 2);
    float concOther = 0, tFreeze = 0, tBoil = 0;
    double cp = 0, eta = 0, h = 0, lambda = 0, ny = 0, prandtl = 0, rho = 0;
    int32_t error = 0;
    physProp(type, static_cast<float>(filter.Konz), -1, t, &concOther, &cp, &eta, &h, &lambda, &ny, &prandtl,
             &rho, &tFreeze, &tBoil, &error);
    if (error != 0 || !(cp > 0) || !(rho > 0)) return std::nullopt;
    // Q = V rho cp dT: kW over kg/m³ · kJ/(kg K) · K gives m³/s.
    return capacityKW / (rho * cp * difference) * 3600.0;
}
