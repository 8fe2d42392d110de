#include "selection/common/ProductQueryBuilder.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/NumberFormat.h"

namespace frimo {

namespace {

bool isEmptyValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed().isEmpty();
    return false;
}

QVariantList asList(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QString& s : value.toStringList())
            out.append(s);
        return out;
    }
    if (value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString) return value.toList();
    if (isEmptyValue(value)) return {};
    return {value};
}

const QString kSumEnd = QStringLiteral("as Summe, ");
constexpr int kDeviceDataSlots = 7;

} // namespace

QStringList activeCodes(const QVariant& codes) {
    QStringList out;
    const QVariantList list = asList(codes);
    for (int i = 0; i < list.size(); i += 2)
        if (!isEmptyValue(list[i])) out.append(list[i].toString());
    return out;
}

QVariantList nonEmptyElements(const QVariant& list) {
    QVariantList out;
    for (const QVariant& v : asList(list))
        if (!isEmptyValue(v)) out.append(v);
    return out;
}

std::optional<double> limitValue(const QVariant& value) {
    if (isEmptyValue(value)) return std::nullopt;
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        // Texts of the user filter are in the user's number format.
        const auto parsed = parseLocaleNumber(value.toString(), Separators::system());
        if (!parsed) return std::nullopt;
        number = *parsed;
    } else {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    if (number == 0) return std::nullopt;
    return number;
}

ProductQueryBuilder::ProductQueryBuilder(const QString& articleColumn) {
    m_priceTerm = QStringLiteral("p0.brutto_euro ") + QStringLiteral(" ") + kSumEnd;
    m_priceFrom = QStringLiteral("velgo_preise p0, ");
    m_priceWhere = articleColumn + QStringLiteral("=p0.artnr and ");
}

void ProductQueryBuilder::addPrice(const QString& articleJoin, const QString& quantityColumn) {
    const QString alias = nextPriceAlias();
    m_priceTerm.chop(kSumEnd.size());
    if (quantityColumn.isEmpty())
        m_priceTerm +=
            QStringLiteral("+ ") + alias + QStringLiteral(".brutto_euro ") + QStringLiteral(" ") + kSumEnd;
    else
        m_priceTerm += QStringLiteral("+ ") + alias + QStringLiteral(".brutto_euro * ") + quantityColumn +
                       QStringLiteral(" ") + QStringLiteral("  ") + kSumEnd;
    m_priceFrom += QStringLiteral("velgo_preise ") + alias + QStringLiteral(", ");
    m_priceWhere += articleJoin;
    ++m_priceJoin;
}

bool ProductQueryBuilder::appendInList(const QString& column, const QVariantList& values) {
    if (values.isEmpty()) return false;
    s_Where.append(column + QStringLiteral(" IN (")).appendValueList(values).append(QStringLiteral(") and "));
    return true;
}

void ProductQueryBuilder::addFanVariant(int32_t fanChoice, bool ownFanRow) {
    s_Select.append(QStringLiteral("v1.anz_dreh, velgo_lk_daten.anz_vent, "))
        .append(QStringLiteral("v1.typs_n_dreh1,"))
        .append(QStringLiteral("v1.lwa_dreh1+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa, "))
        .append(QStringLiteral("v1.fakt_qO_dreh1, "))
        .append(QStringLiteral("v1.fakt_vl_dreh1, v1.fakt_blas_dreh1, "))
        .append(QStringLiteral("v1.typs_n_dreh2,"))
        .append(QStringLiteral("v1.lwa_dreh2+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa2, "))
        .append(QStringLiteral("v1.fakt_qO_dreh2, "))
        .append(QStringLiteral("v1.fakt_vl_dreh2, v1.fakt_blas_dreh2, "));
    s_From.append(QStringLiteral("velgo_lk_var_vent, velgo_lk_vent v1, "));
    s_Where.append(QStringLiteral("g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "));
    s_Where.append(ownFanRow ? QStringLiteral("velgo_lk_daten.artnr_vent=v1.artnr and ")
                             : QStringLiteral("velgo_lk_var_vent.artnr_vent=v1.artnr and "));
    s_Where.append(QStringLiteral("velgo_lk_var_vent.bez = "))
        .appendValue(fanChoice)
        .append(QStringLiteral(" and "));
    if (fanChoice == 1) return;
    addPrice(nextPriceAlias() + QStringLiteral(".artnr=velgo_lk_var_vent.artnr_var and "));
    b_LetLagerEmpty = true;
}

void ProductQueryBuilder::addPricedVariant(const QString& table, const QString& selectColumn, int32_t bezId) {
    s_Select.append(table + QStringLiteral(".") + selectColumn + QStringLiteral(", "));
    s_From.append(table + QStringLiteral(", "));
    s_Where
        .append(QStringLiteral("g.Artnr =") + QStringLiteral(" ") + table +
                QStringLiteral(".artnr_grundgeraet and") + QStringLiteral(" ") + table +
                QStringLiteral(".bez = "))
        .appendValue(bezId)
        .append(QStringLiteral(" and "));
    addPrice(nextPriceAlias() + QStringLiteral(".artnr=") + table + QStringLiteral(".artnr_var and "));
    b_LetLagerEmpty = true;
}

void ProductQueryBuilder::addHotGasVariant(int32_t bezId) {
    addPricedVariant(QStringLiteral("velgo_lk_var_heissgas"), QStringLiteral("artnr_var"), bezId);
}

void ProductQueryBuilder::addCorrosionVariant(int32_t bezId) {
    addPricedVariant(QStringLiteral("velgo_lk_var_korrosion"), QStringLiteral("leistungs_aend"), bezId);
}

void ProductQueryBuilder::addHousingVariants(const QVariant& housings) {
    for (const QVariant& element : nonEmptyElements(housings)) {
        const QString g = QStringLiteral("g") + QString::number(m_housing);
        s_From.append(QStringLiteral("velgo_lk_var_gehaeuse ") + g + QStringLiteral(", "));
        s_Where.append(QStringLiteral("g.artnr = ") + g + QStringLiteral(".artnr_grundgeraet and "))
            .append(g + QStringLiteral(".bez="))
            .appendValue(element.toInt())
            .append(QStringLiteral(" and "));
        addPrice(g + QStringLiteral(".artnr_var=") + nextPriceAlias() + QStringLiteral(".artnr and "));
        ++m_housing;
        b_LetLagerEmpty = true;
    }
}

std::optional<int16_t> ProductQueryBuilder::addMinimumData(const QVariant& geraeteDaten) {
    static const char* const kConditions[kDeviceDataSlots] = {
        "velgo_lk_daten.anz_vent >=", "velgo_lk_daten.VL>=", "velgo_lk_wt.a >= ", nullptr, nullptr, nullptr,
        "velgo_lk_daten.Blas>="};
    std::optional<int16_t> soundMode;
    const QVariantList list = asList(geraeteDaten);
    for (int i = 0; i < list.size() && i < kDeviceDataSlots; ++i) {
        const std::optional<double> value = limitValue(list[i]);
        if (!value) continue;
        if (i == Cls_Definitions::I_GerLwa) soundMode = Cls_Definitions::i_Lwa;
        if (i == Cls_Definitions::I_GerLpa) soundMode = Cls_Definitions::i_Lpa;
        if (kConditions[i] == nullptr) continue;
        s_Where.append(QString::fromLatin1(kConditions[i]))
            .appendValue(*value)
            .append(QStringLiteral(" and "));
    }
    return soundMode;
}

void ProductQueryBuilder::addMaximumDimensions(const QVariant& gehaeuseAbm) {
    static const char* const kConditions[3] = {
        "velgo_lk_abm.mass_b<=", "velgo_lk_abm.mass_h<=", "velgo_lk_abm.mass_t<="};
    bool joined = false;
    const QVariantList list = asList(gehaeuseAbm);
    for (int i = 0; i < list.size() && i < 3; ++i) {
        const std::optional<double> value = limitValue(list[i]);
        if (!value) continue;
        if (!joined) s_Where.append(QStringLiteral("g.artnr_grund_abm=velgo_lk_abm.artnr and "));
        joined = true;
        s_Where.append(QString::fromLatin1(kConditions[i]))
            .appendValue(*value)
            .append(QStringLiteral(" and "));
    }
    if (joined) s_From.append(QStringLiteral("velgo_lk_abm, "));
}

int ProductQueryBuilder::addAccessory(const AccessoryRule& rule) {
    const QString z = QStringLiteral("z") + QString::number(m_accessoryTable);
    s_Where.append(z + QString::fromLatin1(rule.condition))
        .appendValue(rule.conditionValue)
        .append(QStringLiteral(" and "));
    addPrice(z + QString::fromLatin1(rule.articleColumn) + nextPriceAlias() + QStringLiteral(".artnr and "),
             z + QString::fromLatin1(rule.quantityColumn));
    for (const char* column : rule.extraSelect)
        if (column != nullptr)
            s_Select.append(z + QStringLiteral(".") + QString::fromLatin1(column) + QStringLiteral(", "));
    m_accessoryAdded = true;
    return rule.flag;
}

void ProductQueryBuilder::closeAccessories() {
    if (!m_accessoryAdded) return;
    const QString n = QString::number(m_accessoryTable);
    s_From.append(QStringLiteral("velgo_lk_zub z") + n + QStringLiteral(", "));
    s_Where.append(QStringLiteral("g.ARTNR_GRUND_ABM=z") + n + QStringLiteral(".artnr and "));
}

void ProductQueryBuilder::finish(const QString& designationPreset, const QString& operatingModePreset) {
    s_Select.append(m_priceTerm)
        .append(QStringLiteral(" p0.Proko_LG1, p0.Proko_LG2, "))
        .append(QStringLiteral(" p0.Proko_LG3, p0.Proko_LG5, p0.Proko_LAGER, "));
    s_Select.chop(2);
    s_From.append(m_priceFrom);
    s_From.chop(2);
    // The preset designation of a type preselection: a value like any other.
    if (!designationPreset.isEmpty())
        s_Where.append(QStringLiteral("g.bez="))
            .appendValue(designationPreset)
            .append(QStringLiteral(" and "));
    if (!operatingModePreset.isEmpty())
        s_Where.append(QStringLiteral("g.betriebsart="))
            .appendValue(operatingModePreset)
            .append(QStringLiteral(" and "));
    s_Where.append(m_priceWhere);
    s_Where.chop(5);
}

} // namespace frimo
