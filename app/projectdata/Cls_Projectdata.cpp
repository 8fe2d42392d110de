#include "projectdata/Cls_Projectdata.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/MainStartup.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"

#include <QLatin1String>

using frimo::formatNumber;
using frimo::Separators;
using namespace frimo::projects;

namespace {

using FieldType = RecordSet::FieldType;

// The order is the grid's column order.
const RecordSet::FieldSpec kItemFields[] = {
    {"Position", FieldType::Integer},
    {"Kuehlstelle", FieldType::Text},
    {"Geraetetyp", FieldType::Text},
    {"Varianten", FieldType::Text},
    {"BruttoVarianten", FieldType::Text},
    {"BruttoStueck", FieldType::Text},
    {"Stueckzahl", FieldType::Integer},
    {"BruttoGesamt", FieldType::Text},
    {"Rabatt", FieldType::Text},
    {"Netto", FieldType::Text},
    {"Status", FieldType::Integer},
    {"ArtikelPreise", FieldType::Text},
    {"GeraetePreis", FieldType::Text},
    {"DB", FieldType::Text},
    {"ProKo", FieldType::Text},
    {"ProkoNull", FieldType::Text},
    {"ProKo_LG2", FieldType::Text},
    {"ProKo_LG3", FieldType::Text},
    {"ProKo_LG5", FieldType::Text},
    {"ProKo_LAGER", FieldType::Text},
    {"Lager", FieldType::Boolean},
    {"Manuell", FieldType::Boolean},
    {"ProKo_LG1", FieldType::Text},
    {"hat_VAR_Proko", FieldType::Boolean},
    {"hat_VAR_Proko1", FieldType::Boolean},
    {"hat_VAR_Proko2", FieldType::Boolean},
    {"hat_VAR_Proko3", FieldType::Boolean},
    {"hat_VAR_Proko5", FieldType::Boolean},
    // The unit's catalogue identity: its article number and its product line, as a name in the
    // user's language and as the device type the project database keeps.
    {"ArtikelNr", FieldType::Text},
    {"Produktlinie", FieldType::Text},
    {"Linie", FieldType::Integer},
    // The operating point of the chosen row (kW, min-1) and its text in the user's units, which
    // tell two positions of one type apart.
    {"Leistung", FieldType::Double},
    {"Drehzahl", FieldType::Double},
    {"Betriebspunkt", FieldType::Text},
};

const char* tierField(CostTier tier) {
    switch (tier) {
    case CostTier::LG1:
        return "ProKo_LG1";
    case CostTier::LG2:
        return "ProKo_LG2";
    case CostTier::LG3:
        return "ProKo_LG3";
    case CostTier::LG5:
        return "ProKo_LG5";
    case CostTier::Lager:
        return "ProKo_LAGER";
    case CostTier::None:
        break;
    }
    return nullptr;
}

Cls_Controler* programControler(Cls_Controler* given) {
    if (given != nullptr) return given;
    if (!g_AppObject) throw ProjectDataError(QStringLiteral("no controller"));
    return &g_AppObject->getCtrlr();
}

} // namespace

Cls_Projectdata::Cls_Projectdata(Cls_Controler* controller) : m_controller(programControler(controller)) {
    Items.appendFields(kItemFields);
}

double Cls_Projectdata::positionCost(int32_t anz, double VarianteSumme, bool* missing) const {
    return positionCostOfRow(Items.currentRowIndex(), anz, VarianteSumme, missing);
}

double Cls_Projectdata::positionCostOfRow(int rowIndex, int32_t anz, double VarianteSumme,
                                          bool* missing) const {
    if (rowIndex < 0 || rowIndex >= int(Items.rows().size()))
        throw ProjectDataError(QStringLiteral("ProKo: no position"));
    const Separators seps = separatorsOf(*m_controller);
    const bool stock = Items.rowValue(rowIndex, Items.fieldIndex(QStringLiteral("Lager"))).toBool();
    const char* field = tierField(costTier(anz, stock));
    double unitCost = 0;
    if (field != nullptr) {
        const QVariant value = Items.rowValue(rowIndex, Items.fieldIndex(QLatin1String(field)));
        if (!value.isNull()) unitCost = moneyValue(value, seps, QLatin1String(field));
    }
    if (missing != nullptr) *missing = unitCost == 0;
    return costInDisplayCurrency(unitCost, anz, *m_controller) + VarianteSumme;
}

void Cls_Projectdata::addItem(int32_t Pos, const QString& kuehl, const QString& typ, const QString& varian,
                              double brutto, int32_t anz, const QString& rab, int16_t state,
                              const QString& APreise, const QString& GPreis, const QString& sProko_LG1,
                              const QString& sProko_LG2, const QString& sProko_LG3, const QString& sProko_LG5,
                              const QString& sProKo_LAGER, bool bLager, double VarianteSumme, bool bManuell,
                              bool& bProkoNull, bool bhat_VAR_Proko, bool bhat_VAR_Proko1,
                              bool bhat_VAR_Proko2, bool bhat_VAR_Proko3, bool bhat_VAR_Proko5) {
    const Separators seps = separatorsOf(*m_controller);
    const QChar lf(10);

    // Every text is read before the row begins, so that a bad one adds no half row.
    const double discount = moneyValue(rab, seps, QStringLiteral("Rabatt"));
    const QString unitPrice = moneyText(moneyValue(GPreis, seps, QStringLiteral("GeraetePreis")), seps);
    const QVariant tiers[] = {
        moneyOrNull(sProko_LG1, seps, QStringLiteral("ProKo_LG1")),
        moneyOrNull(sProko_LG2, seps, QStringLiteral("ProKo_LG2")),
        moneyOrNull(sProko_LG3, seps, QStringLiteral("ProKo_LG3")),
        moneyOrNull(sProko_LG5, seps, QStringLiteral("ProKo_LG5")),
        moneyOrNull(sProKo_LAGER, seps, QStringLiteral("ProKo_LAGER")),
    };
    // In double throughout: a float holds only about seven digits, and 3 x 33 333,33 would show
    // 99 999,98. The text rounds once to cents.
    const double bruttoGesamt = double(anz) * brutto;
    const QString nettoText = moneyText((100 - discount) * bruttoGesamt / 100, seps);
    const QString basic = m_controller->LoadString(2063);

    Items.addNew();
    Items.setValue(QStringLiteral("Position"), Pos);
    Items.setValue(QStringLiteral("Kuehlstelle"), kuehl);
    Items.setValue(QStringLiteral("Geraetetyp"), typ);
    Items.setValue(QStringLiteral("Varianten"), varian.isEmpty() ? basic : basic + lf + varian);
    Items.setValue(QStringLiteral("BruttoStueck"), moneyText(brutto, seps));
    Items.setValue(QStringLiteral("Stueckzahl"), anz);
    Items.setValue(QStringLiteral("BruttoGesamt"), moneyText(bruttoGesamt, seps));
    Items.setValue(QStringLiteral("Rabatt"), formatNumber(discount, kDiscountPattern, seps));
    Items.setValue(QStringLiteral("Netto"), nettoText);
    Items.setValue(QStringLiteral("Status"), state);
    Items.setValue(QStringLiteral("ArtikelPreise"), APreise.isEmpty() ? unitPrice : unitPrice + lf + APreise);
    Items.setValue(QStringLiteral("GeraetePreis"), unitPrice);
    Items.setValue(QStringLiteral("ProKo_LG1"), tiers[0]);
    Items.setValue(QStringLiteral("ProKo_LG2"), tiers[1]);
    Items.setValue(QStringLiteral("ProKo_LG3"), tiers[2]);
    Items.setValue(QStringLiteral("ProKo_LG5"), tiers[3]);
    Items.setValue(QStringLiteral("ProKo_LAGER"), tiers[4]);
    Items.setValue(QStringLiteral("Lager"), bLager);

    bool costMissing = false;
    const QString prokoText = moneyText(positionCost(anz, VarianteSumme, &costMissing), seps);
    Items.setValue(QStringLiteral("ProKo"), prokoText);

    if (!bProkoNull)
        bProkoNull = variantCostMissing(
            anz, {bhat_VAR_Proko, bhat_VAR_Proko1, bhat_VAR_Proko2, bhat_VAR_Proko3, bhat_VAR_Proko5});
    Items.setValue(QStringLiteral("hat_VAR_Proko"), bhat_VAR_Proko);
    Items.setValue(QStringLiteral("hat_VAR_Proko1"), bhat_VAR_Proko1);
    Items.setValue(QStringLiteral("hat_VAR_Proko2"), bhat_VAR_Proko2);
    Items.setValue(QStringLiteral("hat_VAR_Proko3"), bhat_VAR_Proko3);
    Items.setValue(QStringLiteral("hat_VAR_Proko5"), bhat_VAR_Proko5);
    Items.setValue(QStringLiteral("ProkoNull"), costMissing || bProkoNull ? QStringLiteral("X") : QString());

    const double db = margin(moneyValue(nettoText, seps, QStringLiteral("Netto")),
                             moneyValue(prokoText, seps, QStringLiteral("ProKo")));
    // Adding 0 turns a rounded -0 into 0.
    Items.setValue(QStringLiteral("DB"), QString::number(db + 0.0, 'f', 0));
    Items.setValue(QStringLiteral("Manuell"), bManuell);
    Items.update();
}

void Cls_Projectdata::setBetriebspunkt(std::optional<double> leistung, std::optional<double> drehzahl) {
    const auto known = [](std::optional<double> v) { return v && std::isfinite(*v) && *v > 0; };
    if (!known(leistung)) leistung.reset();
    if (!known(drehzahl)) drehzahl.reset();
    Items.setValue(QStringLiteral("Leistung"), leistung ? QVariant(*leistung) : QVariant());
    Items.setValue(QStringLiteral("Drehzahl"), drehzahl ? QVariant(*drehzahl) : QVariant());
    Items.setValue(QStringLiteral("Betriebspunkt"),
                   frimo::projects::operatingPointText(*m_controller, leistung, drehzahl));
}

void Cls_Projectdata::refreshIdentityTexts() {
    const int linie = Items.fieldIndex(QStringLiteral("Linie"));
    const int leistung = Items.fieldIndex(QStringLiteral("Leistung"));
    const int drehzahl = Items.fieldIndex(QStringLiteral("Drehzahl"));
    const int produktlinie = Items.fieldIndex(QStringLiteral("Produktlinie"));
    const int betriebspunkt = Items.fieldIndex(QStringLiteral("Betriebspunkt"));
    const auto stored = [this](int row, int field) {
        const QVariant v = Items.rowValue(row, field);
        return v.isNull() ? std::optional<double>() : std::optional<double>(v.toDouble());
    };
    // Every row the project holds, by its storage index: a position deleted but not yet saved
    // still has its row, so the count of the rows shown is no bound of the indexes.
    const std::vector<RecordSet::Row>& rows = Items.rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[static_cast<std::size_t>(row)].state == RecordSet::RowState::Deleted) continue;
        const QVariant line = Items.rowValue(row, linie);
        Items.setRowValue(row, produktlinie,
                          frimo::projects::productLineName(*m_controller, line.isNull() ? -1 : line.toInt()));
        Items.setRowValue(
            row, betriebspunkt,
            frimo::projects::operatingPointText(*m_controller, stored(row, leistung), stored(row, drehzahl)));
    }
}

void Cls_Projectdata::refreshLineTexts(Cls_ProjectDataZubehor& lines) {
    const int position = Items.fieldIndex(QStringLiteral("Position"));
    const int varianten = Items.fieldIndex(QStringLiteral("Varianten"));
    const QString basic = m_controller->LoadString(2063);
    const std::vector<RecordSet::Row>& rows = Items.rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[static_cast<std::size_t>(row)].state == RecordSet::RowState::Deleted) continue;
        const QString varian =
            lines.GetStringVariantIn(Items.rowValue(row, position).toInt(), m_controller->i_spracheflag);
        Items.setRowValue(row, varianten, varian.isEmpty() ? basic : basic + QChar(10) + varian);
    }
}

void Cls_Projectdata::setGeraet(const QString& artikelNr, int linie) {
    Items.setValue(QStringLiteral("ArtikelNr"), frimo::projects::shownArticle(artikelNr).trimmed());
    const bool known = frimo::projects::isProductLine(linie);
    Items.setValue(QStringLiteral("Linie"), known ? QVariant(linie) : QVariant());
    Items.setValue(QStringLiteral("Produktlinie"), frimo::projects::productLineName(*m_controller, linie));
}
