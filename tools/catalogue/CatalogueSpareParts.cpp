// The spare-part tables: part texts in five languages, fan parts, housing parts and the older
// series that only the spare-part window lists.

#include "CatalogueBuilder.h"
#include "CatalogueRules.h"

#include <stdexcept>

using namespace catalogue;

namespace {
/// Part texts the builder composes get ids from here on (group 30000, as the fixed ones).
constexpr long long kFirstComposedSpareText = 31001;
constexpr long long kSpareTextGroup = 30000;
/// Word patterns of spare_texts.tsv: input of the builder, not rows of the catalogue.
constexpr long long kSparePatternGroup = 30100;

// Replaces every %1, %2 and so on in the pattern by the argument of that number. It works from the
// highest number down, because "%1" is also the start of "%10" and would otherwise spoil it. The
// pattern "%1 mm" with the argument "300" gives "300 mm"; a mark without an argument stays in the
// text.
std::string filled(std::string pattern, const std::vector<std::string>& args) {
    for (size_t i = args.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        // The search goes on behind the inserted text, so an argument that contains its own mark
        // cannot loop forever.
        for (size_t at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + args[i].size()))
            pattern.replace(at, mark.size(), args[i]);
    }
    return pattern;
}
} // namespace

// Reads the pattern rows at the first call and answers later calls from m_sparePatterns. An id the
// file lacks throws, so a missing pattern stops the build instead of leaving an empty text.
const std::array<std::string, 5>& CatalogueBuilder::spareWords(int patternId) {
    if (m_sparePatterns.empty()) {
        const TsvTable texts = table("spare_texts.tsv");
        for (size_t r = 0; r < texts.rowCount(); ++r) {
            if (texts.integer(r, "zugeh") != kSparePatternGroup) continue;
            std::array<std::string, 5> words;
            // The position in the array is the position in kLanguages. Callers rely on German
            // standing at 0.
            for (size_t l = 0; l < kLanguages.size(); ++l)
                words[l] = texts.text(r, kLanguages[l]);
            m_sparePatterns[static_cast<int>(texts.integer(r, "id"))] = words;
        }
    }
    const auto found = m_sparePatterns.find(patternId);
    if (found == m_sparePatterns.end())
        throw std::runtime_error("spare_texts.tsv: no word pattern " + std::to_string(patternId));
    return found->second;
}

// Fills the pattern in all five languages and keeps the result, under its German text, for
// writeSpareTexts. The caller gets only the German text, for its own row.
std::string CatalogueBuilder::spareText(int patternId, const std::vector<std::string>& args) {
    const std::array<std::string, 5>& pattern = spareWords(patternId);
    std::array<std::string, 5> texts;
    for (size_t l = 0; l < texts.size(); ++l)
        texts[l] = filled(pattern[l], args);
    m_composedSpareTexts.emplace(texts[0], texts);
    return texts[0];
}

// Writes the fixed texts of the file first, then those composed during the build. It has to run
// after the last writeSparePartsOfFan, since a text composed later would get no row.
void CatalogueBuilder::writeSpareTexts() {
    const TsvTable texts = table("spare_texts.tsv");
    for (size_t r = 0; r < texts.rowCount(); ++r) {
        const long long zugeh = texts.integer(r, "zugeh");
        // Patterns still hold their % marks and reach the database only in filled form, through
        // m_composedSpareTexts.
        if (zugeh == kSparePatternGroup) continue;
        // Group 10 also needs one row in VELGO_E_BEZ. It stands before the language loop so that
        // it is written once per text, not once per language.
        if (zugeh == 10)
            m_db->insert("VELGO_E_BEZ", {{"Id", I(texts.integer(r, "bezid"))}, {"ZUGEH", I(zugeh)}});
        for (size_t l = 0; l < kLanguages.size(); ++l)
            m_db->insert("VELGO_E_SPRACHE", {{"ID", I(texts.integer(r, "id"))},
                                             {"BEZID", I(texts.integer(r, "bezid"))},
                                             {"ZUGEH", I(zugeh)},
                                             {"LANGID", I(static_cast<long long>(l) + 1)},
                                             {"BEZ", T(texts.text(r, kLanguages[l]))}});
    }
    // A composed text uses one number as both ID and BEZID, shared by its language rows. Numbers
    // follow the order of m_composedSpareTexts, so a new text can shift those after it. Ids in the
    // file have to stay below this start, or they would coincide.
    long long id = kFirstComposedSpareText;
    for (const auto& [german, composed] : m_composedSpareTexts) {
        for (size_t l = 0; l < kLanguages.size(); ++l)
            m_db->insert("VELGO_E_SPRACHE", {{"ID", I(id)},
                                             {"BEZID", I(id)},
                                             {"ZUGEH", I(kSpareTextGroup)},
                                             {"LANGID", I(static_cast<long long>(l) + 1)},
                                             {"BEZ", T(composed[l])}});
        ++id;
    }
}

// Writes the one VELGO_E_VENT row of a fan and the prices of its parts. Many units can share a
// fan, so m_spareFans lets only the first call for an article number through.
void CatalogueBuilder::writeSparePartsOfFan(const std::string& fanArtnr) {
    if (!m_spareFans.insert(fanArtnr).second) return;
    const CatalogueFan& f = fan(fanArtnr);
    const std::string d = std::to_string(f.diameter);
    // An EC fan is its own motor article and gets no motor price here. Otherwise the motor is a
    // separate article at 60 % of the fan price: a fan at 200 gives 120.
    const std::string motor = f.ec ? fanArtnr : "M-" + fanArtnr;
    if (!f.ec) price(motor, roundTo(f.price * 0.6, 1));
    // These articles depend on the diameter alone, so fans of equal size name the same article and
    // arrive at the same price. A diameter of 500 gives 60 for FL-500 and 37 for SG-500.
    price("FL-" + d, roundTo(20 + f.diameter * 0.08, 1));
    price("SG-" + d, roundTo(12 + f.diameter * 0.05, 1));
    price("BS-" + d, 9);
    // A single-phase fan gets a capacitor of its own, any other fan a cable shared by its
    // diameter, which costs 16 at 500. The choice is repeated for the price and for SONST2_BEZ,
    // and the three have to agree.
    const std::string other = f.singlePhase ? "KO-" + fanArtnr : "AK-" + d;
    price(other, f.singlePhase ? 14 : roundTo(11 + f.diameter * 0.01, 1));
    // The fan's own name in every language: the pattern whose German word is the blower's.
    int blowerPattern = 0;
    // All three patterns must exist, as spareWords throws for a missing one. If none matches,
    // blowerPattern stays 0 and the fan keeps its German name without translations.
    for (const int id : {30111, 30112, 30113})
        if (spareWords(id)[0] == f.blower) blowerPattern = id;
    std::string fanText = f.blower + " Ø " + d + " mm, " + f.voltage;
    if (blowerPattern != 0) {
        std::array<std::string, 5> texts;
        for (size_t l = 0; l < texts.size(); ++l)
            texts[l] = spareWords(blowerPattern)[l] + " Ø " + d + " mm, " + f.voltage;
        m_composedSpareTexts.emplace(texts[0], texts);
        fanText = texts[0];
    }
    // Building this row also composes the motor, blade and guard texts, since spareText records
    // them as it returns them. For the motor, EC is decided before the number of speeds.
    m_db->insert("VELGO_E_VENT",
                 {{"VENT_ARTNR", T(fanArtnr)},
                  {"VENT_BEZ", T(fanText)},
                  {"MOTOR_ARTNR", T(motor)},
                  {"MOTOR_BEZ", T(spareText(f.ec            ? 30105
                                            : f.speeds == 2 ? 30104
                                                            : 30103,
                                            {f.voltage}))},
                  {"FLUEGEL_ARTNR", T("FL-" + d)},
                  {"FLUEGEL_BEZ", T(spareText(30101, {d}))},
                  {"SCHUTZ_ARTNR", T("SG-" + d)},
                  {"SCHUTZ_BEZ", T(spareText(30102, {d}))},
                  {"SONST1_ARTNR", T("BS-" + d)},
                  {"SONST1_BEZ", T("Befestigungssatz")},
                  {"SONST2_ARTNR", T(other)},
                  {"SONST2_BEZ", T(f.singlePhase ? "Betriebskondensator" : "Anschlusskabel")}});
}

// Writes the housing parts of one unit with their prices. The article number is built from abm and
// the part id: "XY0300" and part 4 give "EXY0300-04".
void CatalogueBuilder::writeHousingParts(const std::string& abm, bool withDripTray) {
    // Each pair is the part id, which serves as BEZ_ID and as the last digit of the article
    // number, and the price. The fixed "-0" allows ids up to 9 only.
    static const std::array<std::pair<int, double>, 5> parts = {
        {{1, 45}, {2, 45}, {3, 85}, {4, 70}, {5, 55}}};
    for (const auto& [id, each] : parts) {
        if (id == 3 && !withDripTray) continue;
        const std::string artnr = "E" + abm + "-0" + std::to_string(id);
        m_db->insert("VELGO_E_GEHAEUSE",
                     {{"ARTNR_GRUNDGERAET", T(abm)}, {"ARTNR", T(artnr)}, {"BEZ_ID", I(id)}});
        price(artnr, each);
    }
    // One special part is priced on request: the article has no price row on purpose.
    if (withDripTray && !m_unpricedPartWritten) {
        m_db->insert("VELGO_E_GEHAEUSE",
                     {{"ARTNR_GRUNDGERAET", T(abm)}, {"ARTNR", T("E" + abm + "-06")}, {"BEZ_ID", I(6)}});
        m_unpricedPartWritten = true;
    }
}

// Each row of spare_old.tsv stands for a family, unfolded into n sizes. With n = 3 and pak = 2 the
// sizes 01, 02 and 03 have 2, 4 and 6 fans.
void CatalogueBuilder::writeOldSpareParts() {
    const TsvTable old = table("spare_old.tsv");
    for (size_t r = 0; r < old.rowCount(); ++r) {
        const std::string produkt = old.text(r, "produkt");
        const bool airCooler = produkt == "LK";
        const std::string fam = old.text(r, "fam");
        const std::string fanArtnr = old.text(r, "fan");
        const int packs = static_cast<int>(old.integer(r, "pak"));
        fan(fanArtnr);
        for (int k = 1; k <= old.integer(r, "n"); ++k) {
            const int fans = k * packs;
            const std::string size = pad(k, 2);
            // Family "XY" in size 03 has the article number "XY030" and the key "XY0300". That
            // longer key links the unit to its housing parts and drawings.
            const std::string artnr = fam + size + "0";
            const std::string abm = fam + size + "00";
            m_db->insert("VELGO_E_GERAET",
                         {{"Produkt", T(produkt)},
                          {"aktuell", T("NEIN")},
                          {"bez_id", T(old.text(r, "bez_id"))},
                          {"versionsverwaltung", I(5)},
                          {"bez", T(old.text(r, "name") + " " + std::to_string(fans) + "-" + size)},
                          {"anz_vent", I(fans)},
                          {"la_id", TOrNull(old.text(r, "la_id"))},
                          {"el_abt", airCooler ? T("NEIN") : DbNull},
                          {"ARTNR", T(artnr)},
                          {"ARTNR_GRUND_ELABT", DbNull},
                          {"ARTNR_VENT", T(fanArtnr)},
                          {"ARTNR_GRUND_ABM", T(abm)}});
            // Six fans at a preis_fan of 150 give 300 + 900 = 1200.
            price(artnr, roundTo(300 + fans * old.number(r, "preis_fan"), 5));
            // The fan is the same for all sizes of the row; after the first size this call returns
            // at once.
            writeSparePartsOfFan(fanArtnr);
            writeHousingParts(abm, airCooler);
            m_db->insert("VELGO_E_BILDER", {{"ArtNr", T(abm)},
                                            {"Zeich_Vent", T("et_" + fam + "_vent.bmp")},
                                            {"Zeich_elAbt", DbNull},
                                            {"Zeich_Gehaeuse", T("et_" + fam + "_geh.bmp")}});
        }
    }
}

void CatalogueBuilder::writeConnectionTables() {
    // Every circuit count from 1 to the largest one used gets a row, from the range that covers it.
    auto writeByCount = [&](const char* file, const char* target, const std::set<int>& used,
                            const std::vector<std::string>& columns) {
        // An empty set has no largest element to read below, and its table simply stays empty.
        if (used.empty()) return;
        const TsvTable ranges = table(file);
        for (int x = 1; x <= *used.rbegin(); ++x) {
            size_t r = 0;
            // x_bis is the inclusive upper end of a range, and the first row that reaches x wins,
            // so the file must list its ranges in ascending order. With x_bis 4 and 8, counts 1 to
            // 4 take the first row, 5 to 8 the second, and 9 throws.
            while (r < ranges.rowCount() && x > ranges.number(r, "x_bis"))
                ++r;
            if (r == ranges.rowCount())
                throw std::runtime_error(std::string(file) + ": no row for " + std::to_string(x) +
                                         " circuits");
            DbRow row = {{"X", I(x)}};
            for (const auto& column : columns)
                row.emplace_back(column, T(ranges.text(r, column)));
            m_db->insert(target, row);
        }
    };
    // Both sets must be complete by now, because their largest count decides how many rows are
    // written.
    writeByCount("connections_sole.tsv", "velgo_lk_ans_sole", m_sole,
                 {"ANS_CU_NIPPEL", "ANS_CU_NIPPEL_EINHEIT", "ANS_CU_QZ", "ANS_CU_QZ_EINHEIT", "ANS_V4A",
                  "ANS_V4A_EINHEIT"});
    writeByCount("connections_pumpe.tsv", "velgo_lk_ans_pumpe", m_pumpe,
                 {"ANS_EIN", "ANS_AUS", "ANS_EINHEIT"});

    // This table is copied row by row and does not depend on the circuit counts in use.
    const TsvTable lv = table("connections_lv.tsv");
    for (size_t r = 0; r < lv.rowCount(); ++r)
        m_db->insert("VELGO_LV_ANS_SOLE", {{"ANS", R(lv.number(r, "ANS"))},
                                           {"ANS_CU_NIPPEL", T(lv.text(r, "ANS_CU_NIPPEL"))},
                                           {"ANS_CU_NIPPEL_EINHEIT", T(lv.text(r, "ANS_CU_NIPPEL_EINHEIT"))},
                                           {"ANS_V4A", T(lv.text(r, "ANS_V4A"))},
                                           {"ANS_V4A_EINHEIT", T(lv.text(r, "ANS_V4A_EINHEIT"))}});
}
