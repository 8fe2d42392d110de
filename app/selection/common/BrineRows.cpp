#include "selection/common/BrineRows.h"

#include "core/Cls_Controler.h"
#include "core/ResultSet.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"

#include <QVector>

namespace frimo {

QString brineLimitQuestion(Cls_Controler& controler, float wC, float dps, float dpsMax) {
    const bool ws = wC > kBrineVelocityMax;
    const bool dp = dps > dpsMax;
    if (!ws && !dp) return {};
    const QString limit = QLatin1Char(' ') +
                          formatNumber(double(dpsMax), QStringLiteral("0.0"), controler.Envirement().separators()) +
                          QLatin1Char(' ') + controler.LoadString(I_MsgBar);
    QString question = controler.LoadString(I_MsgAchtung) + QLatin1Char(' ');
    if (ws && dp)
        question += controler.LoadString(I_MsgWsDpsZuHoch) + limit;
    else if (ws)
        question += controler.LoadString(I_MsgWsZuHoch);
    else
        question += controler.LoadString(I_MsgDpsZuHoch) + limit;
    return question + QStringLiteral(" !!!");
}

void rateInStandardUnits(Cls_Controler& controler, Cls_ResultSet& set, const std::function<void()>& rate) {
    Cls_Units units;
    units.init(controler.Envirement());
    const bool converted = controler.Envirement().getUnitSystemID() != Cls_Units::getSYSTEM_STANDARD_ID();
    if (converted) {
        RecordSet& items = set.Items();
        QVector<int16_t> unitIds;
        set.getFldsUnitId(unitIds);
        for (int row : items.visibleRows())
            for (int j = 0; j < unitIds.size() && j < items.fieldCount(); ++j) {
                const QVariant value = items.rowValue(row, j);
                if (unitIds[j] > 0 && value.isValid() && !value.isNull())
                    items.setRowValue(row, j, units.calcValue(unitIds[j], Cls_Units::getSYSTEM_STANDARD_ID(), value));
            }
    }
    rate();
    if (converted) units.setNewUnitValuesPersis(set);
}

} // namespace frimo
