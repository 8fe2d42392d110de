#include "projects/SelectionPosition.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "projects/Cls_ProjectPos.h"

#include <cmath>

std::shared_ptr<Cls_ProjectPos> positionFromRow(SelectionWindow& window) {
    Cls_Controler* c = window.AppControler;
    if (c == nullptr || window.currentRecord() < 0) return nullptr;
    auto pos = std::make_shared<Cls_ProjectPos>(c);
    const auto text = [&window](const char* field) {
        const QVariant v = window.currentRowValue(QLatin1String(field));
        return v.isNull() ? QString() : v.toString();
    };
    pos->TypName = text("typ");
    const double factor = c->getBruttoFactor();
    const double gross = window.currentRowValue(QStringLiteral("preis")).toDouble() / factor;
    // The variants dialog writes the position's own gross prices before it reaches a project.
    if (std::isfinite(gross))
        pos->Brutto1Price = frimo::formatNumber(gross, QStringLiteral("###,###.00"), c->Envirement().separators());
    pos->GeraetePreis = pos->Brutto1Price;
    pos->sProko_LG1 = text("Proko_LG1");
    pos->sProko_LG2 = text("Proko_LG2");
    pos->sProko_LG3 = text("Proko_LG3");
    pos->sProko_LG5 = text("Proko_LG5");
    pos->sProKo_LAGER = text("Proko_Lager");
    pos->bLager = text("lager").toUpper() == QLatin1String("JA");
    return pos;
}

void takeVariantFlags(Cls_ProjectPos& pos, SelectionWindow& window) {
    const auto flag = [&window](const char* field) { return window.currentRowValue(QLatin1String(field)).toBool(); };
    pos.bhat_VAR_Proko = flag("hat_VAR_Proko");
    pos.bhat_VAR_Proko1 = flag("hat_VAR_Proko1");
    pos.bhat_VAR_Proko2 = flag("hat_VAR_Proko2");
    pos.bhat_VAR_Proko3 = flag("hat_VAR_Proko3");
    pos.bhat_VAR_Proko5 = flag("hat_VAR_Proko5");
}
