// The condenser and dry-cooler part of the catalogue: units in two operating modes per size,
// coil, dimension and material rows, fan and corrosion variants, accessories and spare parts.

#include <cmath>

#include "CatalogueBuilder.h"
#include "CatalogueRules.h"

using namespace catalogue;

namespace {

/// Header connection (mm) of a dry cooler by its capacity; the connection table has every size.
double dryCoolerConnection(double capacity) {
    if (capacity < 40) return 35;
    if (capacity < 70) return 42;
    if (capacity < 120) return 54;
    if (capacity < 220) return 76.1;
    if (capacity < 350) return 88.9;
    return 108;
}

/// Hot-gas inlet and liquid outlet (mm) of a condenser by its capacity.
std::pair<double, double> condenserConnections(double capacity) {
    if (capacity < 30) return {22, 16};
    if (capacity < 60) return {28, 22};
    if (capacity < 120) return {35, 28};
    if (capacity < 200) return {42, 35};
    return {54, 42};
}

std::string modeSuffix(const std::string& mode) {
    if (mode == "Dreieck") return "D";
    if (mode == "Stern") return "S";
    return "/" + mode.substr(0, mode.size() - 2); // "100Pa" -> "/100"
}

} // namespace

void CatalogueBuilder::writeCondensersAndDryCoolers() {
    const TsvTable t = table("series_lv.tsv");
    for (size_t r = 0; r < t.rowCount(); ++r) {
        const std::string code = t.text(r, "code");
        const std::string name = t.text(r, "name");
        const std::string fam = t.text(r, "fam");
        const std::string column = t.text(r, "spalte");
        const std::string kind = t.text(r, "kind");
        if (kind != "SRK" && kind != "ALV")
            throw std::runtime_error("series_lv.tsv: kind of " + code + " must be SRK or ALV");
        const bool dryCooler = kind == "SRK";
        const TubePattern& p = tubePattern(t.integer(r, "pattern"));
        const int rl = static_cast<int>(t.integer(r, "rl"));
        std::vector<int> rowsList;
        for (const auto& rows : splitText(t.text(r, "rr"), ','))
            rowsList.push_back(std::stoi(rows));
        const int packs = static_cast<int>(t.integer(r, "pak"));
        const auto fansRange = splitText(t.text(r, "fans"), '-');
        if (fansRange.size() != 2 || rowsList.empty())
            throw std::runtime_error("series_lv.tsv: fans of " + code + " must read from-to");
        const int fansFrom = std::stoi(fansRange[0]);
        const int fansTo = std::stoi(fansRange[1]);
        const int liPerFan = static_cast<int>(t.integer(r, "li_fan"));
        const std::array<std::pair<std::string, std::string>, 2> modes = {
            std::pair{t.text(r, "mode1"), t.text(r, "fan1")},
            std::pair{t.text(r, "mode2"), t.text(r, "fan2")}};
        const double u = t.number(r, "u");
        const double price0 = t.number(r, "p0");
        const double pricePerM2 = t.number(r, "pm2");
        const double pricePerFan = t.number(r, "pfan");
        const std::string tube = t.text(r, "rohr");
        const int vDepth = static_cast<int>(t.integer(r, "depth"));
        const std::string et = t.text(r, "et");
        const int releaseLevelSeries = static_cast<int>(t.integer(r, "vv"));
        const int stockSizes = static_cast<int>(t.integer(r, "lager"));
        const bool radial = offered(1103, column);
        const bool ammonia = tube == "V4A";
        const double finSpacing = ammonia ? 3.0 : dryCooler ? 2.4 : 2.1;

        const int fanCounts = (fansTo - fansFrom) / packs + 1;
        const int sizes = fanCounts * static_cast<int>(rowsList.size()) * m_options.scale;
        const int width = std::max(2, static_cast<int>(std::to_string(sizes).size()));
        for (int i = 0; i < sizes; ++i) {
            const int base = i / m_options.scale;
            const int sub = i % m_options.scale;
            const int fans = fansFrom + packs * (base / static_cast<int>(rowsList.size()));
            const int rr = rowsList[static_cast<size_t>(base) % rowsList.size()];
            const int fansPerRow = fans / packs;
            const int li = fansPerRow * liPerFan + sub * 50;
            const std::string size = pad(i + 1, width);
            const std::string abm = fam + size + "00";
            const int releaseLevel = i == sizes - 1 ? releaseLevelSeries + 10 : releaseLevelSeries;
            const double area = round2(finSurface(p, finSpacing, li, packs, rl, rr));
            const int coilHeight = static_cast<int>(std::lround(rl * p.facePitch));

            int height = 0;
            int depth = 0;
            int widthB = 0;
            if (radial) {
                height = coilHeight + 450;
                depth = 900 + static_cast<int>(rr * p.rowPitch);
                widthB = li + 500;
            } else if (packs == 2) {
                height = 1350 + (coilHeight > 1150 ? 200 : 0);
                depth = vDepth;
                widthB = li + 450;
            } else {
                height = 850 + static_cast<int>(rr * p.rowPitch);
                depth = coilHeight + 350;
                widthB = li + 400;
            }
            const int feet = fansPerRow <= 2 ? 4 : fansPerRow <= 4 ? 6 : 8;
            m_db->insert("velgo_lv_abm", {{"artnr", T(abm)},
                                          {"mass_h", I(height)},
                                          {"mass_b", I(widthB)},
                                          {"mass_t", I(depth)},
                                          {"MASS_L", I(li)},
                                          {"MASS_F", I(packs == 2 ? 800 : 500)},
                                          {"MASS_E1", I(widthB - 200)},
                                          {"MASS_E2", fansPerRow >= 3 ? I((widthB - 200) / 2) : DbNull},
                                          {"MASS_E3", I(depth - 100)},
                                          {"ANZ_FUESSE", I(feet)},
                                          {"PackMass_H", I(height + 200)},
                                          {"PackMass_T", I(depth + 150)},
                                          {"PackMass_B", I(widthB + 200)}});
            m_db->insert("velgo_lv_bilder",
                         {{"artnr", T(abm)},
                          {"zeich_schema", T("lv_" + fam + "_schema.bmp")},
                          {"ZEICH_SEITENANS", T("lv_" + fam + "_seite.bmp")},
                          // The front view shows the size's own fans.
                          {"ZEICH_VORDERANS", T("lv_" + fam + "_" + std::to_string(fans) + "_vorne.bmp")}});
            // Profi accessories of condensers and dry coolers come from the air-cooler accessory table.
            DbRow profi = {{"artnr", T(abm)}};
            if (offered(460, column)) {
                profi.emplace_back("rep_bez", I(460));
                profi.emplace_back("rep_artnr", T("T460-400"));
                profi.emplace_back("rep_anz", R(fans));
                price("T460-400", 48, true);
            }
            if (offered(490, column)) {
                profi.emplace_back("klemm_bez", I(490));
                profi.emplace_back("klemm_artnr", T("T490-010"));
                profi.emplace_back("klemm_anz", R(fans));
                price("T490-010", 22, true);
            }
            m_db->insert("velgo_lk_zub", profi);

            bool etHousingWritten = false;
            for (size_t m = 0; m < modes.size(); ++m) {
                const auto& [mode, fanArtnr] = modes[m];
                const CatalogueFan& modeFan = fan(fanArtnr);
                const std::string artnr = fam + size + std::to_string(m + 1) + "0";
                const std::string bez = name + " " + std::to_string(fans) + "-" + size + modeSuffix(mode);
                const double airVolume = roundTo(fans * modeFan.airVolume * rowFactor(rr), 10);
                const double ua = u * 0.85 * area;
                const double nominal = round1(capacity(ua, airVolume, 15, 0));
                const bool stock = m == 0 && i < stockSizes;

                const double total = packs * rl * rr * (li + p.bend) / 1000.0;
                const auto candidates = dryCooler && !radial ? permittedCircuits("GQ", rl, rr, packs)
                                                             : permittedCircuits("", rl, rr, packs);
                const auto choice = circuitChoice(candidates, total, dryCooler ? 40.0 : 25.0);
                const int circuits = choice.first[choice.second];

                const double soundPower = std::round(modeFan.soundPower + 10 * std::log10(fans));
                const double weight = std::round(40 + area * 0.22 + fans * modeFan.diameter / 22.0);
                m_db->insert("velgo_lv_geraet", {{"artnr", T(artnr)},
                                                 {"bez", T(bez)},
                                                 {"bez_id", T(code)},
                                                 {"vl", R(airVolume)},
                                                 {"leistung", R(nominal)},
                                                 {"lwa", R(soundPower)},
                                                 {"betriebsart", T(mode)},
                                                 {"versionsverwaltung", I(releaseLevel)},
                                                 {"artnr_grund_abm", T(abm)},
                                                 {"lager", T(stock ? "JA" : "NEIN")},
                                                 {"GEW_BRUTTO", R(std::round(weight * 1.1 + 25))},
                                                 {"GEW_NETTO", R(weight)},
                                                 {"EUROVENT", T(!radial && !ammonia ? "JA" : "NEIN")}});
                price(artnr, roundTo(price0 + pricePerM2 * area + pricePerFan * fans, 5), stock);

                double in = 0;
                double out = 0;
                if (dryCooler) {
                    in = out = dryCoolerConnection(nominal);
                } else {
                    std::tie(in, out) = condenserConnections(nominal);
                }
                m_db->insert("velgo_lv_daten", {{"artnr", T(artnr)},
                                                {"anz_vent", I(fans)},
                                                {"ANZ_SPUR", I(packs)},
                                                {"ARTNR_VENT", T(fanArtnr)},
                                                {"ANSCHLUSS_EIN", R(in)},
                                                {"ANSCHLUSS_AUS", R(out)},
                                                {"ANSCHLUSS_EINHEIT", T("mm")}});
                m_db->insert("velgo_lv_wt", {{"artnr", T(artnr)},
                                             {"x", I(circuits)},
                                             {"pakete", I(packs)},
                                             {"rohrsystem", I(p.code)},
                                             {"rr", I(rr)},
                                             {"rl", I(rl)},
                                             {"li", I(li)},
                                             {"a", R(area)},
                                             {"la", R(finSpacing)},
                                             {"VOL", R(round2(tubeVolume(p, li, packs, rl, rr)))}});
                m_db->insert("velgo_lv_material", {{"artnr", T(artnr)},
                                                   {"mat_rohr", T(tube)},
                                                   {"MAT_LAM", T("Al")},
                                                   {"MAT_GEH", T("St")},
                                                   {"MAT_END", T(ammonia ? "St" : "Al")},
                                                   {"Lack", T("RAL 7035")}});

                m_db->insert("velgo_lv_var_vent", {{"artnr_grundgeraet", T(artnr)},
                                                   {"artnr_vent", T(fanArtnr)},
                                                   {"artnr_var", T(artnr)},
                                                   {"bez", I(1)}});
                std::vector<std::string> unitFans = {fanArtnr};
                if (const auto variants = m_fanVariants.find(fanArtnr); variants != m_fanVariants.end())
                    for (const auto& variant : variants->second) {
                        if (!offered(variant.id, column)) continue;
                        const std::string var = artnr + "-V" + std::to_string(variant.id);
                        m_db->insert("velgo_lv_var_vent", {{"artnr_grundgeraet", T(artnr)},
                                                           {"artnr_vent", T(variant.fan)},
                                                           {"artnr_var", T(var)},
                                                           {"bez", I(variant.id)}});
                        price(var, fans * variant.surchargePerFan);
                        unitFans.push_back(variant.fan);
                    }

                // Dry coolers offer stainless-steel tubing as 10520, the id the accessories
                // dialog checks the circuit count for.
                for (const int id : {61, 62, 63, 10520}) {
                    if (!offered(id, column) || (ammonia && id == 62)) continue;
                    const std::string var = artnr + "-K" + std::to_string(id);
                    m_db->insert("velgo_lv_var_korrosion",
                                 {{"artnr_grundgeraet", T(artnr)},
                                  {"artnr_var", T(var)},
                                  {"bez", I(id)},
                                  {"preis", R(packs)},
                                  {"MAT_ROHR", T(id == 62                  ? "Cu"
                                                 : id == 63 || id == 10520 ? "V4A"
                                                                           : tube)},
                                  {"MAT_LAM", T(id == 62 ? "Cu" : "Alb")},
                                  {"MAT_GEH", T("St")},
                                  {"MAT_END", T(id == 63 || id == 10520 ? "V4A" : "Al")},
                                  {"Lack", T("RAL 7035")}});
                    const double perPack = area / packs;
                    price(var, roundTo(id == 61   ? 90 + 6 * perPack
                                       : id == 62 ? 250 + 24 * perPack
                                                  : 400 + 38 * perPack,
                                       1));
                }

                // Accessory row of the unit; a prefix is available when its item is offered.
                DbRow zub = {{"artnr", T(artnr)}};
                for (const auto& prefix : kLvPrefixes) {
                    const std::string pre = prefix.name;
                    std::string article;
                    DbValue quantity = DbNull;
                    double each = 0;
                    bool stockPart = false;
                    bool available = offered(prefix.item, column);
                    switch (prefix.item) {
                    case 1201:
                        article = "Z" + artnr + "-KR";
                        each = 180 + 20 * rr;
                        break;
                    case 1202:
                        article = "Z" + abm + "-VK";
                        quantity = R(1);
                        each = 240;
                        break;
                    case 1203:
                        article = "Z" + abm + "-UK";
                        quantity = R(1);
                        each = 150 + 0.5 * area / packs;
                        break;
                    case 1204:
                        article = "T4901";
                        quantity = R(fans);
                        each = 24;
                        stockPart = true;
                        break;
                    case 1205:
                        article = "T4902";
                        quantity = R(fans);
                        each = 32;
                        stockPart = true;
                        break;
                    case 1206:
                    case 1208:
                        available = false;
                        break; // the fans run on 400 V
                    case 1207:
                        article = "T4601-400";
                        quantity = R(fans);
                        each = 55;
                        stockPart = true;
                        break;
                    case 1209:
                        article = "T4602-400";
                        quantity = R(fans);
                        each = 68;
                        stockPart = true;
                        break;
                    case 1210:
                        article = "Z" + abm + "-KO";
                        quantity = R(fans);
                        each = 95;
                        break;
                    case 1211:
                        article = "Z" + abm + "-KM";
                        quantity = R(fans);
                        each = 140;
                        break;
                    case 1212:
                        article = "T1212";
                        quantity = R(1);
                        each = 0;
                        break;
                    case 1213:
                    case 1214:
                        available = available && packs == 1 && !radial;
                        article = "Z" + abm + (prefix.item == 1213 ? "-F100" : "-F400");
                        quantity = R(feet);
                        each = prefix.item == 1213 ? 18 : 32;
                        break;
                    case 1215:
                        available = available && !radial;
                        article = "Z" + abm + "-F500";
                        quantity = R(feet);
                        each = 36;
                        break;
                    case 1216:
                    case 1217:
                    case 1218:
                        available = available && packs == 2;
                        article = "Z" + abm +
                                  (prefix.item == 1216   ? "-F650"
                                   : prefix.item == 1217 ? "-F800"
                                                         : "-F1000");
                        quantity = R(feet);
                        each = prefix.item == 1216 ? 44 : prefix.item == 1217 ? 52 : 68;
                        break;
                    case 1219:
                        article = "Z" + abm + "-RAL";
                        quantity = R(1);
                        each = 150 + 0.5 * area / packs;
                        break;
                    case 1220:
                        article = "Z" + abm + "-UL";
                        quantity = R(1);
                        each = 0;
                        break;
                    case 1221:
                        article = "Z" + abm + "-REV";
                        quantity = R(2);
                        each = 85;
                        break;
                    case 1222:
                        available = available && packs == 2;
                        article = "Z" + abm + "-MR";
                        quantity = R(1);
                        each = 260;
                        break;
                    case 1223:
                        available = available && packs == 2;
                        article = "Z" + abm + "-ML";
                        quantity = R(1);
                        each = 340;
                        break;
                    case 1224:
                        article = "T1224";
                        quantity = R(feet);
                        each = 14;
                        stockPart = true;
                        break;
                    case 1225:
                        article = "T1225";
                        quantity = R(1);
                        each = 95;
                        break;
                    case 1226:
                        article = "T1226";
                        quantity = R(1);
                        each = 120;
                        break;
                    case 1227:
                        article = "T1227";
                        quantity = R(1);
                        each = 85;
                        stockPart = true;
                        break;
                    case 1228:
                        article = "T1228";
                        quantity = R(1);
                        each = 180;
                        break;
                    case 1229:
                        article = "T1229";
                        quantity = R(1);
                        each = 230;
                        break;
                    default:
                        throw std::runtime_error("no accessory rule for item " + std::to_string(prefix.item));
                    }
                    if (!available) {
                        zub.emplace_back(pre + "artnr", DbNull);
                        zub.emplace_back(pre + "anz", DbNull);
                        zub.emplace_back(pre + "bez", DbNull);
                        continue;
                    }
                    zub.emplace_back(pre + "artnr", T(article));
                    zub.emplace_back(pre + "anz", quantity);
                    zub.emplace_back(pre + "bez", I(prefix.item));
                    price(article, roundTo(each, 1), stockPart);
                }
                m_db->insert("velgo_lv_zub", zub);

                if (!et.empty()) {
                    m_db->insert("VELGO_E_GERAET", {{"Produkt", T("LV")},
                                                    {"aktuell", T("JA")},
                                                    {"bez_id", T(et)},
                                                    {"versionsverwaltung", I(releaseLevel)},
                                                    {"bez", T(bez)},
                                                    {"anz_vent", I(fans)},
                                                    {"la_id", DbNull},
                                                    {"el_abt", DbNull},
                                                    {"ARTNR", T(artnr)},
                                                    {"ARTNR_GRUND_ELABT", DbNull},
                                                    {"ARTNR_VENT", T(fanArtnr)},
                                                    {"ARTNR_GRUND_ABM", T(abm)}});
                    for (const auto& unitFan : unitFans)
                        writeSparePartsOfFan(unitFan);
                    if (!etHousingWritten) {
                        writeHousingParts(abm, false);
                        m_db->insert("VELGO_E_BILDER", {{"ArtNr", T(abm)},
                                                        {"Zeich_Vent", T("et_" + fam + "_vent.bmp")},
                                                        {"Zeich_elAbt", DbNull},
                                                        {"Zeich_Gehaeuse", T("et_" + fam + "_geh.bmp")}});
                        etHousingWritten = true;
                    }
                }
            }
        }
    }
}
