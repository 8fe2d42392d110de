#include "projectdata/SelectionPosition.h"

#include "core/Cls_Controler.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/UnitChoice.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"

#include <QSqlQuery>
#include <QTableView>

#include <cmath>

namespace {

/// The window's choice of its current row; a grid bound to rows of no result set gives its
/// numbers as they stand (they carry no unit).
UnitChoice windowChoice(SelectionWindow& window) {
    if (window.getData() || window.AppControler == nullptr) return window.rowChoice();
    auto* model =
        window.DataGrid1() != nullptr ? qobject_cast<RecordSetModel*>(window.DataGrid1()->model()) : nullptr;
    if (model == nullptr) return window.rowChoice();
    Cls_ResultSet plain;
    return UnitChoice::ofRow(window.viewId(), model->recordSet(), window.currentRecord(), plain,
                             window.AppControler->Envirement());
}

} // namespace

std::shared_ptr<Cls_ProjectPos> positionFromRow(const UnitChoice& choice, Cls_Controler& c) {
    if (!choice.hasRow()) return nullptr;
    auto pos = std::make_shared<Cls_ProjectPos>(&c);
    const auto text = [&choice](const char* field) {
        const QVariant v = choice.value(QLatin1String(field));
        return v.isNull() ? QString() : v.toString();
    };
    pos->TypName = text("typ");
    takeOperatingPoint(*pos, choice);
    const double factor = c.getBruttoFactor();
    const double gross = choice.value(QStringLiteral("preis")).toDouble() / factor;
    // The variants dialog writes the position's own gross prices before it reaches a project.
    if (std::isfinite(gross))
        pos->Brutto1Price =
            frimo::formatNumber(gross, QStringLiteral("###,###.00"), c.Envirement().separators());
    pos->GeraetePreis = pos->Brutto1Price;
    // The result sets write their cost figures in the system's number format; the project reads
    // them in the controller's.
    const frimo::Separators seps = frimo::projects::separatorsOf(c);
    const auto cost = [&](const char* field) {
        const QString written = text(field);
        const std::optional<double> amount = frimo::parseLocaleNumber(written, frimo::Separators::system());
        return amount ? frimo::projects::moneyText(*amount, seps) : written;
    };
    pos->sProko_LG1 = cost("Proko_LG1");
    pos->sProko_LG2 = cost("Proko_LG2");
    pos->sProko_LG3 = cost("Proko_LG3");
    pos->sProko_LG5 = cost("Proko_LG5");
    pos->sProKo_LAGER = cost("Proko_Lager");
    pos->bLager = text("lager").toUpper() == QLatin1String("JA");
    pos->Produktlinie = choice.line;
    // A brine or pump unit is ordered under its circuit variant; a brine unit of some series
    // under a name that adds its circuit count, as its data sheet names it.
    QString variant;
    if (pos->Produktlinie == Cls_Definitions::I_LKP) variant = text("SK_Var");
    if (pos->Produktlinie == Cls_Definitions::I_LKS && !text("SK_Var").trimmed().isEmpty())
        variant = frimo::projects::brineUnitArticle(choice.value(QStringLiteral("X")).toInt(),
                                                    text("SK_Var").trimmed());
    pos->ArtikelNr = catalogueArticle(pos->Produktlinie, pos->TypName, variant);
    return pos;
}

std::shared_ptr<Cls_ProjectPos> positionFromRow(SelectionWindow& window) {
    if (window.AppControler == nullptr || window.currentRecord() < 0) return nullptr;
    return positionFromRow(windowChoice(window), *window.AppControler);
}

void takeOperatingPoint(Cls_ProjectPos& pos, const UnitChoice& choice) {
    // The choice holds SI whatever the grid shows: under US units the row holds Btu/h.
    const auto number = [&choice](const char* field) -> std::optional<double> {
        bool ok = false;
        const double v = choice.value(QLatin1String(field)).toDouble(&ok);
        return ok && std::isfinite(v) && v > 0 ? std::optional<double>(v) : std::nullopt;
    };
    pos.Leistung = number("Leistung");
    pos.Drehzahl = number("Drehzahl");
}

QString catalogueArticle(int line, const QString& designation, const QString& circuitVariant) {
    if (!circuitVariant.trimmed().isEmpty()) return circuitVariant.trimmed();
    const bool lk =
        line == Cls_Definitions::I_LKS || line == Cls_Definitions::I_LKP || line == Cls_Definitions::I_LKR;
    const bool lv = line == Cls_Definitions::I_RKL || line == Cls_Definitions::I_VFL;
    if ((!lk && !lv) || designation.trimmed().isEmpty()) return {};
    try {
        QSqlQuery query = QueryText(lk ? QStringLiteral("SELECT artnr FROM velgo_lk_geraet WHERE bez = ")
                                       : QStringLiteral("SELECT artnr FROM velgo_lv_geraet WHERE bez = "))
                              .appendValue(designation.trimmed())
                              .exec(frimo::g_ConnProdukt());
        if (query.next() && !query.value(0).isNull()) return query.value(0).toString().trimmed();
    } catch (const std::exception& error) {
        // A position without its article number is still a position; the log says why.
        qWarning("article number of %s not read: %s", qPrintable(designation), error.what());
    }
    return {};
}

void takeVariantFlags(Cls_ProjectPos& pos, const UnitChoice& choice) {
    const auto flag = [&choice](const char* field) { return choice.value(QLatin1String(field)).toBool(); };
    pos.bhat_VAR_Proko = flag("hat_VAR_Proko");
    pos.bhat_VAR_Proko1 = flag("hat_VAR_Proko1");
    pos.bhat_VAR_Proko2 = flag("hat_VAR_Proko2");
    pos.bhat_VAR_Proko3 = flag("hat_VAR_Proko3");
    pos.bhat_VAR_Proko5 = flag("hat_VAR_Proko5");
}

void takeVariantFlags(Cls_ProjectPos& pos, SelectionWindow& window) {
    // Flags carry no unit: the grid's row as it stands.
    const auto flag = [&window](const char* field) {
        return window.currentRowValue(QLatin1String(field)).toBool();
    };
    pos.bhat_VAR_Proko = flag("hat_VAR_Proko");
    pos.bhat_VAR_Proko1 = flag("hat_VAR_Proko1");
    pos.bhat_VAR_Proko2 = flag("hat_VAR_Proko2");
    pos.bhat_VAR_Proko3 = flag("hat_VAR_Proko3");
    pos.bhat_VAR_Proko5 = flag("hat_VAR_Proko5");
}
