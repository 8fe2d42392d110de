#include "CatalogueBuilder.h"

#include "CatalogueRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace catalogue;

CatalogueBuilder::CatalogueBuilder(CatalogueOptions options) : m_options(std::move(options)) {
    if (m_options.scale < 1 || m_options.scale > 1000)
        throw std::runtime_error("scale must lie between 1 and 1000");
}

CatalogueBuilder::~CatalogueBuilder() = default;

TsvTable CatalogueBuilder::table(const char* name) const {
    return TsvTable::load(m_options.dataDir / name);
}

void CatalogueBuilder::build() {
    const auto partial = std::filesystem::path(m_options.output.string() + ".part");
    std::filesystem::remove(partial);
    try {
        CatalogueDb db(partial);
        buildInto(db);
        db.close();
    } catch (...) {
        std::filesystem::remove(partial);
        throw;
    }
    std::filesystem::rename(partial, m_options.output);
}

void CatalogueBuilder::buildInto(CatalogueDb& db) {
    m_db = &db;
    std::ifstream schemaFile(m_options.schema, std::ios::binary);
    if (!schemaFile) throw std::runtime_error("cannot read " + m_options.schema.string());
    std::stringstream schema;
    schema << schemaFile.rdbuf();

    db.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    db.exec(schema.str());
    db.exec("BEGIN");
    writeSharedTables();
    writeItems();
    writeGroups();
    writeFans();
    writeGeneralAccessories();
    writeAirCoolers();
    writeCondensersAndDryCoolers();
    writeSpareTexts();
    writeOldSpareParts();
    writeConnectionTables();
    writePrices();
    db.exec("COMMIT");
    db.exec("ANALYZE; VACUUM;");
    m_db = nullptr;
}

// ----------------------------------------------------------------------------------------------
// Shared tables
// ----------------------------------------------------------------------------------------------

void CatalogueBuilder::writeSharedTables() {
    const TsvTable units = table("units.tsv");
    for (size_t r = 0; r < units.rowCount(); ++r)
        m_db->insert("VELGO_UNIT", {{"unitSystemID", I(units.integer(r, "unitSystemID"))},
                                    {"unitID", I(units.integer(r, "unitID"))},
                                    {"unitShortCut", T(units.text(r, "unitShortCut"))},
                                    {"unitX", R(units.number(r, "unitX"))},
                                    {"unitY", R(units.number(r, "unitY"))},
                                    {"unitFormat", T(units.text(r, "unitFormat"))},
                                    {"unitFunctionID", I(units.integer(r, "unitFunctionID"))}});

    const TsvTable versions = table("versions.tsv");
    for (size_t r = 0; r < versions.rowCount(); ++r)
        m_db->insert("Velgo_Versionsverwaltung",
                     {{"ID", I(versions.integer(r, "ID"))}, {"BEZ", T(versions.text(r, "BEZ"))}});

    const TsvTable limits = table("limits.tsv");
    for (size_t r = 0; r < limits.rowCount(); ++r)
        m_db->insert("VELGO_GRENZEN", {{"Variable", T(limits.text(r, "Variable"))},
                                       {"min", R(limits.number(r, "min"))},
                                       {"max", R(limits.number(r, "max"))}});

    const TsvTable media = table("refrigerants.tsv");
    for (size_t r = 0; r < media.rowCount(); ++r) {
        auto optionalNumber = [&](const char* column) {
            return media.isEmpty(r, column) ? DbNull : R(media.number(r, column));
        };
        m_db->insert("VELGO_KAELTEMITTEL", {{"ID", I(media.integer(r, "ID"))},
                                            {"BEZ", T(media.text(r, "BEZ"))},
                                            {"BEZ2", TOrNull(media.text(r, "BEZ2"))},
                                            {"min_konz", optionalNumber("min_konz")},
                                            {"max_konz", optionalNumber("max_konz")},
                                            {"TOH", optionalNumber("TOH")},
                                            {"DX", I(media.integer(r, "DX"))},
                                            {"SRK", I(media.integer(r, "SRK"))},
                                            {"SLK", I(media.integer(r, "SLK"))},
                                            {"PLK", I(media.integer(r, "PLK"))},
                                            {"ALV", I(media.integer(r, "ALV"))}});
        // The names in every language, by an id of their own beside the items' texts.
        const long long id = media.integer(r, "ID");
        const std::pair<const char*, std::string> parts[] = {{"name_", media.text(r, "BEZ")},
                                                             {"second_", media.text(r, "BEZ2")}};
        for (size_t part = 0; part < 2; ++part) {
            const std::string& german = parts[part].second;
            if (german.empty()) continue;
            for (size_t l = 0; l < kLanguages.size(); ++l) {
                const std::string column = parts[part].first + std::string(kLanguages[l]);
                const std::string text = l == 0 || media.isEmpty(r, column) ? german : media.text(r, column);
                m_db->insert("velgo_sprache",
                             {{"id", I(kMediumTextBase + id * 10 + static_cast<long long>(part) + 1)},
                              {"langid", I(static_cast<long long>(l) + 1)},
                              {"bez", T(text)},
                              {"zugeh", I(kMediumTextGroup)}});
            }
        }
    }

    const TsvTable circuits = table("circuits.tsv");
    for (size_t r = 0; r < circuits.rowCount(); ++r) {
        const std::string key =
            circuits.text(r, "list") + "/" + circuits.text(r, "rl") + "/" + circuits.text(r, "rr");
        std::vector<int> counts;
        for (const auto& part : splitText(circuits.text(r, "counts"), ','))
            counts.push_back(std::stoi(part));
        m_circuitLists[key] = counts;
    }
}

void CatalogueBuilder::writeItems() {
    const TsvTable items = table("items.tsv");
    std::set<std::string> known;
    for (const auto& column : kLkColumns)
        known.insert(upper(column));
    for (const auto& column : kLvColumns)
        known.insert(upper(column));

    for (size_t r = 0; r < items.rowCount(); ++r) {
        CatalogueItem item;
        item.id = static_cast<int>(items.integer(r, "id"));
        item.bez = items.text(r, "bez");
        item.zugeh = static_cast<int>(items.integer(r, "zugeh"));
        item.ctrid = static_cast<int>(items.integer(r, "ctrid"));
        item.subctrid = static_cast<int>(items.integer(r, "subctrid"));
        item.sort = static_cast<int>((r + 1) * 10);
        for (const auto& token : splitText(items.text(r, "flags"), ' ')) {
            if (token.empty()) continue;
            const bool remove = token[0] == '-';
            const std::string name = remove ? token.substr(1) : token;
            std::vector<std::string> columns;
            if (!name.empty() && name[0] == '@') {
                const auto group = kColumnGroups.find(name.substr(1));
                if (group == kColumnGroups.end())
                    throw std::runtime_error("items.tsv: unknown column group " + name);
                columns = group->second;
            } else {
                columns = {name};
            }
            for (const auto& column : columns) {
                if (!known.count(upper(column)))
                    throw std::runtime_error("items.tsv: unknown series column " + column);
                if (remove)
                    item.columns.erase(upper(column));
                else
                    item.columns.insert(upper(column));
            }
        }
        for (size_t l = 0; l < kLanguages.size(); ++l) {
            item.texts[l] = items.text(r, kLanguages[l]);
            if (item.texts[l].empty())
                throw std::runtime_error("items.tsv: item " + std::to_string(item.id) + " lacks its " +
                                         kLanguages[l] + " text");
        }
        if (m_items.count(item.id))
            throw std::runtime_error("items.tsv: item " + std::to_string(item.id) + " twice");
        m_itemOrder.push_back(item.id);
        m_items[item.id] = item;
    }

    for (const int id : m_itemOrder) {
        const CatalogueItem& item = m_items.at(id);
        DbRow row = {{"id", I(item.id)},
                     {"bez", TOrNull(item.bez)},
                     {"SORT_ID", I(item.sort)},
                     {"zugeh", I(item.zugeh)}};
        for (const auto& column : kLkColumns)
            row.emplace_back(column, I(item.columns.count(upper(column)) ? 1 : 0));
        for (const auto& column : kLvColumns)
            row.emplace_back(column, I(item.columns.count(upper(column)) ? 1 : 0));
        m_db->insert("velgo_lk_bez", row);
        for (size_t l = 0; l < kLanguages.size(); ++l)
            m_db->insert("velgo_sprache", {{"id", I(item.id)},
                                           {"bezid", I(item.id)},
                                           {"langid", I(static_cast<long long>(l) + 1)},
                                           {"bez", T(item.texts[l])},
                                           {"ctrid", I(item.ctrid)},
                                           {"subctrid", I(item.subctrid)},
                                           {"zugeh", I(item.zugeh)},
                                           {"sortid", I(item.sort)}});
    }
}

bool CatalogueBuilder::offered(int itemId, const std::string& column) const {
    const auto item = m_items.find(itemId);
    if (item == m_items.end())
        throw std::runtime_error("item " + std::to_string(itemId) + " is missing from items.tsv");
    return item->second.columns.count(upper(column)) > 0;
}

void CatalogueBuilder::writeGroups() {
    const TsvTable groups = table("groups.tsv");
    std::map<std::string, int> nextId;
    for (size_t r = 0; r < groups.rowCount(); ++r) {
        const std::string& name = groups.text(r, "table");
        const int id = ++nextId[name];
        m_db->insert(name, {{"id", I(id)},
                            {"bez", T(groups.text(r, "bez"))},
                            {"bez_id", T(groups.text(r, "bez_id"))},
                            {"tl_min", R(groups.number(r, "tl_min"))},
                            {"tl_max", R(groups.number(r, "tl_max"))},
                            {"la_id", TOrNull(groups.text(r, "la_id"))}});
    }
}

void CatalogueBuilder::writeFans() {
    const TsvTable fans = table("fans.tsv");
    for (size_t r = 0; r < fans.rowCount(); ++r) {
        CatalogueFan fan;
        fan.artnr = fans.text(r, "ARTNR");
        fan.speeds = static_cast<int>(fans.integer(r, "anz_dreh"));
        fan.diameter = static_cast<int>(fans.integer(r, "FL_DURCHM"));
        fan.soundPower = fans.number(r, "lwa_dreh1");
        fan.airVolume = fans.number(r, "vl_nenn");
        fan.throwDistance = fans.isEmpty(r, "wurf") ? 0 : fans.number(r, "wurf");
        fan.price = fans.number(r, "preis");
        fan.voltage = fans.text(r, "SPANNUNG");
        fan.blower = fans.text(r, "GEBLAESE");
        fan.singlePhase = fan.voltage.find("1~") != std::string::npos;
        fan.ec = fans.text(r, "BETR_DREH1") == "EC";
        m_fans[fan.artnr] = fan;

        auto number = [&](const char* column) {
            return fans.isEmpty(r, column) ? DbNull : R(fans.number(r, column));
        };
        auto operatingSpeed = [&](const char* column) {
            return fans.isEmpty(r, column) ? DbNull : R(std::round(fans.number(r, column) * 0.97));
        };
        m_db->insert("velgo_lk_vent", {{"ARTNR", T(fan.artnr)},
                                       {"anz_dreh", I(fan.speeds)},
                                       {"typs_n_dreh1", number("typs_n_dreh1")},
                                       {"typs_n_dreh2", number("typs_n_dreh2")},
                                       {"lwa_dreh1", number("lwa_dreh1")},
                                       {"lwa_dreh2", fan.speeds > 1 ? number("lwa_dreh2") : DbNull},
                                       {"fakt_qO_dreh1", number("fakt_qO_dreh1")},
                                       {"fakt_qO_dreh2", number("fakt_qO_dreh2")},
                                       {"fakt_vl_dreh1", number("fakt_vl_dreh1")},
                                       {"fakt_vl_dreh2", number("fakt_vl_dreh2")},
                                       {"fakt_blas_dreh1", number("fakt_blas_dreh1")},
                                       {"fakt_blas_dreh2", number("fakt_blas_dreh2")},
                                       {"BETR_DREH1", TOrNull(fans.text(r, "BETR_DREH1"))},
                                       {"BETR_DREH2", TOrNull(fans.text(r, "BETR_DREH2"))},
                                       {"BETR_N_DREH1", operatingSpeed("typs_n_dreh1")},
                                       {"BETR_N_DREH2", operatingSpeed("typs_n_dreh2")},
                                       {"BETR_P_DREH1", number("BETR_P_DREH1")},
                                       {"BETR_P_DREH2", number("BETR_P_DREH2")},
                                       {"BETR_I_DREH1", number("BETR_I_DREH1")},
                                       {"BETR_I_DREH2", number("BETR_I_DREH2")},
                                       {"TYPS_P_DREH1", number("TYPS_P_DREH1")},
                                       {"TYPS_P_DREH2", number("TYPS_P_DREH2")},
                                       {"TYPS_I_DREH1", number("TYPS_I_DREH1")},
                                       {"TYPS_I_DREH2", number("TYPS_I_DREH2")},
                                       {"SCHUTZART", TOrNull(fans.text(r, "SCHUTZART"))},
                                       {"SPANNUNG", TOrNull(fan.voltage)},
                                       {"FL_DURCHM", I(fan.diameter)},
                                       {"TEMP_MIN", number("TEMP_MIN")},
                                       {"TEMP_MAX", number("TEMP_MAX")},
                                       {"GEBLAESE", TOrNull(fan.blower)}});
        // A fan article is also the spare fan.
        price(fan.artnr, fan.price);
    }

    const TsvTable variants = table("fan_variants.tsv");
    for (size_t r = 0; r < variants.rowCount(); ++r) {
        const std::string& standard = variants.text(r, "std");
        const std::string& variantFan = variants.text(r, "var_fan");
        fan(standard);
        fan(variantFan);
        const int id = static_cast<int>(variants.integer(r, "var_id"));
        if (!m_items.count(id))
            throw std::runtime_error("fan_variants.tsv: item " + std::to_string(id) +
                                     " is missing from items.tsv");
        m_fanVariants[standard].push_back({id, variantFan, variants.number(r, "aufpreis")});
    }
}

const CatalogueFan& CatalogueBuilder::fan(const std::string& artnr) const {
    const auto found = m_fans.find(artnr);
    if (found == m_fans.end()) throw std::runtime_error("fan " + artnr + " is missing from fans.tsv");
    return found->second;
}

void CatalogueBuilder::writeGeneralAccessories() {
    const TsvTable general = table("accessories_general.tsv");
    for (size_t r = 0; r < general.rowCount(); ++r) {
        const std::string& line = general.text(r, "line");
        const std::string& artnr = general.text(r, "artnr");
        const long long textId = general.integer(r, "text_id");
        const int zugeh = line == "LK" ? 140 : static_cast<int>(general.integer(r, "zugeh"));
        for (size_t l = 0; l < kLanguages.size(); ++l)
            m_db->insert("velgo_sprache", {{"id", I(textId)},
                                           {"bezid", DbNull},
                                           {"langid", I(static_cast<long long>(l) + 1)},
                                           {"bez", T(general.text(r, kLanguages[l]))},
                                           {"ctrid", DbNull},
                                           {"subctrid", DbNull},
                                           {"zugeh", I(zugeh)},
                                           {"sortid", I(static_cast<long long>(r + 1) * 10)}});
        if (line == "LK") {
            m_db->insert(
                "velgo_lk_zub_allgemein",
                {{"Bez", I(general.integer(r, "bez"))}, {"artnr", T(artnr)}, {"sprache_id", I(textId)}});
        } else if (line == "LV") {
            auto number = [&](const char* column) {
                return general.isEmpty(r, column) ? DbNull : R(general.number(r, column));
            };
            m_db->insert("velgo_lv_zub_allgemein", {{"artnr", T(artnr)},
                                                    {"bez", I(general.integer(r, "bez"))},
                                                    {"zugeh", I(zugeh)},
                                                    {"el_spannung", TOrNull(general.text(r, "el_spannung"))},
                                                    {"el_leistung", number("el_leistung")},
                                                    {"el_stromstaerke", number("el_stromstaerke")},
                                                    {"anzahl", I(general.integer(r, "anzahl"))},
                                                    {"inhalt", number("inhalt")},
                                                    {"sprache_id", I(textId)}});
        } else {
            throw std::runtime_error("accessories_general.tsv: line must be LK or LV, not " + line);
        }
        price(artnr, general.number(r, "preis"), general.text(r, "kennz") == "L");
    }
}

std::vector<int> CatalogueBuilder::permittedCircuits(const std::string& list, int rl, int rr,
                                                     int packs) const {
    if (!list.empty()) {
        const auto found = m_circuitLists.find(list + "/" + std::to_string(rl) + "/" + std::to_string(rr));
        if (found == m_circuitLists.end())
            throw std::runtime_error("circuits.tsv has no list " + list + " for " + std::to_string(rl) +
                                     " x " + std::to_string(rr));
        return found->second;
    }
    // Counts that follow from the geometry, as the rating library derives them.
    std::vector<int> counts;
    const int n = rl * rr;
    if (rr % 2 == 0 && packs == 1) {
        for (int g = 1; g <= rl; ++g)
            if (n % g == 0) counts.push_back(packs * g);
        counts.push_back(2 * packs * rl);
    } else {
        for (int g = 1; g <= n; ++g)
            if (n % g == 0) counts.push_back(packs * g);
    }
    return counts;
}

void CatalogueBuilder::price(const std::string& artnr, double brutto, bool stock) {
    brutto = round2(brutto);
    const auto found = m_priceIndex.find(artnr);
    if (found != m_priceIndex.end()) {
        if (m_prices[found->second].brutto != brutto)
            throw std::runtime_error("article " + artnr + " with two prices");
        return;
    }
    m_priceIndex[artnr] = m_prices.size();
    m_prices.push_back({artnr, brutto, stock});
}

void CatalogueBuilder::writePrices() {
    for (const auto& row : m_prices) {
        const double b = row.brutto;
        m_db->insert("velgo_preise", {{"artnr", T(row.artnr)},
                                      {"brutto_euro", R(b)},
                                      {"Proko_LG1", R(round2(b * 0.56))},
                                      {"Proko_LG2", R(round2(b * 0.54))},
                                      {"Proko_LG3", R(round2(b * 0.52))},
                                      {"Proko_LG5", R(round2(b * 0.49))},
                                      {"Proko_LAGER", row.stock ? R(round2(b * 0.45)) : DbNull},
                                      {"Kennzeichen", row.stock ? T("L") : DbNull}});
    }
}
