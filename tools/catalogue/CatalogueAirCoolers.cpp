// The air-cooler part of the catalogue: units of the DX, brine and pump-circulation lines, their
// coil, capacity, dimension and material rows, variants, housing accessories and spare parts.

#include "CatalogueBuilder.h"
#include "CatalogueRules.h"

using namespace catalogue;

namespace {

/// The article family of a unit's brine circuit variants: the circuit kits of the series
/// QXI-G, JX-G and QZ are articles of their own families (312, 316, 426), whose circuit
/// counts and connections the selection and the documents look up by that prefix; the other
/// series keep the unit's family.
std::string brineVariantFamily(const std::string& series, const std::string& unitFamily) {
    // Compares the whole code, so QXIN does not match and keeps the unit's family. The result
    // replaces only the leading family part of the article number.
    if (series == "QXIG") return "312";
    if (series == "JXG") return "316";
    if (series == "QZ") return "426";
    return unitFamily;
}

/// Article family of a series' pump variants: the pump-circulation sizes of the QXI, WJ and JX
/// families have variant families of their own (the circuit change keys on them); the others
/// are the unit's article with a suffix.
const char* pumpVariantFamily(const std::string& series) {
    // Whole codes again. The returned pointers refer to string literals, so a caller may keep them
    // without owning anything.
    if (series == "QXIN") return "307";
    if (series == "WJIN") return "313";
    if (series == "JXN" || series == "JX") return "317";
    // Null tells the caller to keep the full article number and only append the suffix, so it has
    // to be tested before it is joined to a string.
    return nullptr;
}

// One row of series_lk.tsv, filled field by field in writeAirCoolers and rebuilt for each row, so
// nothing carries over from one series to the next.
struct AirCoolerSeries {
    // lines holds one letter per product line and is queried through has(). fins holds one letter
    // per fin class; its first letter is the base class that numbers the housing and may be in
    // stock. An empty et means that the series gets no spare-part list.
    std::string code, name, fam, column, lines, fins, et;
    const TubePattern* pattern = nullptr;
    // The defaults only cover the time before the table row is read. rl is the tube count over the
    // coil height, packs the number of coils, and liPerFan the coil length that each fan adds, in
    // millimetres.
    int rl = 0, packs = 1, fansFrom = 1, fansTo = 1, liPerFan = 0, releaseLevel = 5, stockSizes = 0,
        digit = 0;
    // Tube row counts on offer. Each one is combined with each fan count, so the length of this
    // list multiplies the number of sizes.
    std::vector<int> rows;
    std::string fan, tube, casing, eurovent;
    // u is scaled by fin efficiency and surface to give the UA value. The three prices add up to
    // the unit price: a base amount, an amount per square metre of surface and an amount per fan.
    double u = 0, price0 = 0, pricePerM2 = 0, pricePerFan = 0;

    bool has(char line) const { return lines.find(line) != std::string::npos; }
};

/// Refrigerant connection sizes (liquid, suction) of a DX coil by its capacity at DT1 = 8 K.
std::pair<std::string, std::string> dxConnections(double q8) {
    // Each bound is exclusive, so exactly 3 already takes the next pair, 12 and 22. From 40
    // upwards the coil gets two connections of each kind, which is why the sizes are text and not
    // numbers.
    if (q8 < 3) return {"10", "16"};
    if (q8 < 6) return {"12", "22"};
    if (q8 < 12) return {"16", "28"};
    if (q8 < 25) return {"22", "35"};
    if (q8 < 40) return {"28", "42"};
    return {"2x 22", "2x 42"};
}

/// Circuit-count list of the brine (S) and pump (P) lines by series; empty = from the geometry.
std::string circuitList(char line, const std::string& code) {
    // Any line letter other than S is treated as the pump line. The QXI and JX tests match the
    // start of the code, so JX, JXG and JXN share a list, while QZ must match in full.
    if (line == 'S') {
        if (code.rfind("QXI", 0) == 0) return "QXIG";
        if (code.rfind("JX", 0) == 0) return "JXDG";
        if (code == "QZ") return "QZDG";
        return "";
    }
    if (code.rfind("QXI", 0) == 0) return "QXIN";
    if (code.rfind("JX", 0) == 0) return "JXDN";
    return "";
}

} // namespace

// Works in nested levels: series, size, fin class, defrost kind. A size writes the housing rows
// under abm, a fin class the capacity rows under leistung, and a defrost kind the unit under
// artnr, which points back to the other two. The variants then derive their numbers from artnr, so
// its form must stay in step with the substr and suffix code further down.
void CatalogueBuilder::writeAirCoolers() {
    const TsvTable t = table("series_lk.tsv");
    // Holds the codes in upper case, so two rows that differ only in case count as the same
    // series.
    std::set<std::string> codes;
    for (size_t r = 0; r < t.rowCount(); ++r) {
        AirCoolerSeries s;
        s.code = t.text(r, "code");
        s.name = t.text(r, "name");
        s.fam = t.text(r, "fam");
        s.digit = static_cast<int>(t.integer(r, "ziffer"));
        // The electric-defrost unit uses this digit plus 5 in its article number. With at most 4
        // the sum stays at 9 or below, so the number keeps its length and the two defrost kinds
        // cannot share a digit.
        if (s.digit < 0 || s.digit > 4)
            throw std::runtime_error("series_lk.tsv: ziffer of " + s.code + " must lie between 0 and 4");
        s.column = t.text(r, "spalte");
        s.lines = t.text(r, "lines");
        s.fins = t.text(r, "fins");
        // Only the address is kept, so the pattern that tubePattern returns has to stay alive
        // while this row is processed.
        s.pattern = &tubePattern(t.integer(r, "pattern"));
        s.rl = static_cast<int>(t.integer(r, "rl"));
        // The list is separated by commas, and std::stoi throws on an entry that does not start
        // with a number, which ends the build.
        for (const auto& rows : splitText(t.text(r, "rr"), ','))
            s.rows.push_back(std::stoi(rows));
        s.packs = static_cast<int>(t.integer(r, "pak"));
        const auto fans = splitText(t.text(r, "fans"), '-');
        // A single fan count still has to be written as a range, such as 2-2.
        if (fans.size() != 2)
            throw std::runtime_error("series_lk.tsv: fans of " + s.code + " must read from-to");
        s.fansFrom = std::stoi(fans[0]);
        s.fansTo = std::stoi(fans[1]);
        s.liPerFan = static_cast<int>(t.integer(r, "li_fan"));
        s.fan = t.text(r, "fan");
        s.u = t.number(r, "u");
        s.price0 = t.number(r, "p0");
        s.pricePerM2 = t.number(r, "pm2");
        s.pricePerFan = t.number(r, "pfan");
        s.tube = t.text(r, "rohr");
        s.casing = t.text(r, "geh");
        s.eurovent = t.text(r, "eurovent");
        s.et = t.text(r, "et");
        s.releaseLevel = static_cast<int>(t.integer(r, "vv"));
        s.stockSizes = static_cast<int>(t.integer(r, "lager"));
        // insert reports false in second when the code was already there, so the test and the
        // registration are one step.
        if (!codes.insert(upper(s.code)).second)
            throw std::runtime_error("series_lk.tsv: series " + s.code + " twice");
        // The code below relies on this: rows.size() is used as a divisor, fins[0] is read without
        // a check, and a reversed fan range would give no positive size count.
        if (s.rows.empty() || s.fins.empty() || s.fansTo < s.fansFrom)
            throw std::runtime_error("series_lk.tsv: series " + s.code + " has no sizes");

        const CatalogueFan& standardFan = fan(s.fan);
        // One base size per pair of fan count and row count: fans 1-3 with rows 3,4 give 3 * 2 =
        // 6.
        const int baseSizes = (s.fansTo - s.fansFrom + 1) * static_cast<int>(s.rows.size());
        // The scale option splits each base size into that many lengths, so 6 base sizes at scale
        // 2 become 12 sizes.
        const int sizes = baseSizes * m_options.scale;
        // At least two digits, and more once the count needs them: 12 sizes run from 01 to 12, 120
        // sizes from 001 to 120. The width is fixed per series, so its article numbers have equal
        // length and sort by size.
        const int width = std::max(2, static_cast<int>(std::to_string(sizes).size()));
        const std::string fanPhase = standardFan.singlePhase ? "230" : "400";

        for (int i = 0; i < sizes; ++i) {
            // Splits the running number into a base size and a length step. With fans 1-3, rows
            // 3,4 and scale 2, i = 7 gives base 3 and sub 1.
            const int base = i / m_options.scale;
            const int sub = i % m_options.scale;
            // The row count changes fastest and the fan count slowest. Base 3 with two row counts
            // gives 1 + 3 / 2 = 2 fans.
            const int fans = s.fansFrom + base / static_cast<int>(s.rows.size());
            // The remainder picks the row count: base 3 of rows 3,4 gives index 1, so 4 rows.
            const int rr = s.rows[static_cast<size_t>(base) % s.rows.size()];
            // Each length step adds 40 mm to the coil, so the sizes of one base size differ in
            // surface and not only in number.
            const int li = fans * s.liPerFan + sub * 40;
            const std::string size = pad(i + 1, width);
            // The last size of a series gets a level higher by 10, for example 15 instead of 5.
            // The unit row and the spare-part row both carry this value.
            const int releaseLevel = i == sizes - 1 ? s.releaseLevel + 10 : s.releaseLevel;
            // The housing borrows the number of the unit with the first fin class and no electric
            // defrost. Family 300, size 03, fin digit 1 and series digit 2 give 3000312. Units
            // with other fin classes refer to this same number.
            const std::string abm = s.fam + size + finClass(s.fins[0]).digit + std::to_string(s.digit);
            const TubePattern& p = *s.pattern;

            // Housing of the size: dimensions, drawings, accessories (shared by fin classes and defrost).
            const int coilHeight = static_cast<int>(std::lround(s.rl * p.facePitch));
            // Rounded to whole millimetres before it enters the housing depth, where it counts
            // once for a single coil and twice otherwise.
            const int depthCoil = static_cast<int>(std::lround(rr * p.rowPitch));
            const int width_b = li + 250;
            const int height =
                s.packs == 1 ? coilHeight + 150 : std::max(coilHeight, standardFan.diameter) + 120;
            // A single coil has the fan in front, which adds two fifths of the diameter, 160 mm
            // for a 400 mm fan. Otherwise the depth takes two coil depths plus the full diameter.
            // The integer division drops fractions.
            const int depth = s.packs == 1 ? depthCoil + 220 + standardFan.diameter * 2 / 5
                                           : 2 * depthCoil + standardFan.diameter + 250;
            // The remaining dimensions follow from height, width and depth. A 1600 mm coil gives a
            // width of 1850 and, with 2 fans, a MASS_A of (1850 - 200) / 2 = 825. MASS_E2 is half
            // of MASS_E1 and exists only from three fans on.
            m_db->insert("velgo_lk_abm", {{"artnr", T(abm)},
                                          {"mass_h", I(height)},
                                          {"mass_b", I(width_b)},
                                          {"mass_t", I(depth)},
                                          {"MASS_HV", I(height + 60)},
                                          {"MASS_L", I(li)},
                                          {"MASS_F", I(standardFan.diameter)},
                                          {"MASS_W", I(width_b - 100)},
                                          {"MASS_A", I((width_b - 200) / fans)},
                                          {"MASS_E1", I(width_b - 150)},
                                          {"MASS_E2", fans >= 3 ? I((width_b - 150) / 2) : DbNull},
                                          {"MASS_GE1", I(height / 2)},
                                          {"PackMass_T", I(depth + 100)},
                                          {"PackMass_B", I(width_b + 150)},
                                          {"PackMass_H", I(height + 150)}});
            m_db->insert("velgo_lk_bilder",
                         {{"artnr", T(abm)},
                          {"zeich_schema", T("lk_" + s.fam + "_schema.bmp")},
                          {"ZEICH_SEITENANS", T("lk_" + s.fam + "_seite.bmp")},
                          // The front view shows the size's own fans.
                          {"ZEICH_VORDERANS", T("lk_" + s.fam + "_" + std::to_string(fans) + "_vorne.bmp")}});

            // Accessory row of the housing: a stem is available when its item is offered for the series.
            double areaForPrices = finSurface(p, finClass(s.fins[0]).spacing, li, s.packs, s.rl, rr);
            // One wide row per housing. The loop appends three columns per stem, and the
            // correction factors follow after it, so the row is inserted only at the end.
            DbRow zub = {{"artnr", T(abm)}};
            for (const auto& stem : kLkStems) {
                bool available = offered(stem.item, s.column);
                // Item 370 stands for 380 as well: the columns are filled when the series offers
                // either of them, but always under number 370.
                if (stem.item == 370) available = offered(370, s.column) || offered(380, s.column);
                // Item 510 additionally needs a single-phase standard fan, whatever the series
                // table offers.
                if (stem.item == 510) available = available && standardFan.singlePhase;
                const std::string name = stem.name;
                if (!available) {
                    // Stems that are not available still get their three columns, as null, so the
                    // row has the same columns for each housing.
                    zub.emplace_back(name + "_bez", DbNull);
                    zub.emplace_back(name + "_artnr", DbNull);
                    zub.emplace_back(name + "_anz", DbNull);
                    continue;
                }
                std::string artnr;
                // Items that set no quantity below are supplied once per unit, and those that set
                // no stock flag are not kept in stock.
                double quantity = 1;
                double each = 0;
                bool stock = false;
                const std::string fanSize = std::to_string(standardFan.diameter);
                // Two kinds of number come out of this. Those with Z contain abm and belong to one
                // housing; those with T depend only on fan diameter, phase or fan count and are
                // shared by different housings and series.
                switch (stem.item) {
                case 350:
                    artnr = "Z" + abm + "-350";
                    // The third piece starts above 1500 mm, so a coil of exactly 1500 still gets
                    // 2.
                    quantity = li > 1500 ? 3 : 2;
                    each = 28;
                    break;
                case 360:
                    artnr = "Z" + abm + "-360";
                    each = 220 + 0.1 * li;
                    break;
                case 370:
                    artnr = "Z" + abm + "-370";
                    // Uses the surface of the first fin class, because the housing and its
                    // accessories are shared by the other classes.
                    each = 250 + 4 * areaForPrices;
                    break;
                case 375:
                    artnr = "Z" + abm + "-375";
                    each = 180 + 0.05 * li;
                    break;
                case 550:
                    artnr = "Z" + abm + "-550";
                    quantity = 2;
                    each = 65 + 0.1 * coilHeight;
                    break;
                case 390:
                    artnr = "T390-" + fanSize;
                    quantity = fans;
                    each = 85;
                    stock = true;
                    break;
                case 400:
                    artnr = "T400-" + fanSize;
                    quantity = fans;
                    each = 95;
                    stock = true;
                    break;
                case 410:
                    artnr = "T410-" + fanSize;
                    quantity = fans;
                    each = 120;
                    break;
                case 420:
                    artnr = "T420-" + fanSize;
                    quantity = fans;
                    each = 140;
                    break;
                case 430:
                    artnr = "T430-" + fanSize;
                    quantity = fans;
                    each = 75;
                    break;
                case 460:
                    // Keyed by the supply voltage of the standard fan, 230 or 400, and not by its
                    // diameter.
                    artnr = "T460-" + fanPhase;
                    quantity = fans;
                    each = 48;
                    stock = true;
                    break;
                case 490:
                    artnr = "T490-010";
                    quantity = fans;
                    each = 22;
                    stock = true;
                    break;
                case 500:
                    // One piece per unit, in two sizes: up to 2 fans take the smaller one at 160,
                    // more fans the larger one at 210.
                    artnr = fans <= 2 ? "T500-06" : "T500-12";
                    each = fans <= 2 ? 160 : 210;
                    break;
                case 510:
                    artnr = "T510-" + fanSize;
                    quantity = fans;
                    each = 12;
                    stock = true;
                    break;
                case 520:
                    artnr = "T520-" + fanSize;
                    quantity = fans;
                    each = 65;
                    break;
                case 530:
                    artnr = "T530-" + fanSize;
                    quantity = fans;
                    each = 110;
                    break;
                case 540:
                    artnr = "Z" + abm + "-540";
                    quantity = fans;
                    each = 45;
                    break;
                default:
                    // Reached only when a series offers an item that has no case above. A new stem
                    // in kLkStems therefore needs a rule here before a series may offer it.
                    throw std::runtime_error("no accessory rule for item " + std::to_string(stem.item));
                }
                zub.emplace_back(name + "_bez", I(stem.item));
                zub.emplace_back(name + "_artnr", T(artnr));
                zub.emplace_back(name + "_anz", R(quantity));
                // The price is per piece and leaves the quantity out. A shared T number comes here
                // again for further housings, and its price depends on nothing but what the number
                // encodes, so the repeats agree.
                price(artnr, roundTo(each, 1), stock);
            }
            const bool vusken = offered(390, s.column);
            const bool lah = offered(410, s.column);
            const bool filter = offered(540, s.column);
            // Factors below 1 reduce capacity and air volume when the accessory is fitted; null
            // means that the series does not offer it. The availability tests use the same items
            // as the stems above.
            zub.emplace_back("vusken_aend_leist", vusken ? R(0.97) : DbNull);
            zub.emplace_back("vusken_aend_vl", vusken ? R(0.93) : DbNull);
            zub.emplace_back("lah_aend_leist", lah ? R(0.96) : DbNull);
            zub.emplace_back("lah_aend_vl", lah ? R(0.92) : DbNull);
            zub.emplace_back("luftfilter_aend_leist", filter ? R(0.93) : DbNull);
            zub.emplace_back("luftfilter_aend_vl", filter ? R(0.86) : DbNull);
            zub.emplace_back("luftfilter_aend_lv", filter ? R(0.86) : DbNull);
            zub.emplace_back("VenTaxil_Aend_Wurf", offered(530, s.column) ? R(1.6) : DbNull);
            m_db->insert("velgo_lk_zub", zub);

            // Belongs to the housing, not to the unit: it stays set across the fin classes and
            // both defrost kinds so that the housing parts are written once.
            bool etHousingWritten = false;
            for (const char finCode : s.fins) {
                const FinClass& fin = finClass(finCode);
                // Number of the capacity rows. It equals the article number of the unit without
                // electric defrost, and the electric unit refers to it too, because both have the
                // same coil and air flow.
                const std::string leistung = s.fam + size + fin.digit + std::to_string(s.digit);
                // Rounded here once; UA value, weight and prices below all use the rounded
                // surface, so they agree with the value stored in velgo_lk_wt.
                const double area = round2(finSurface(p, fin.spacing, li, s.packs, s.rl, rr));
                const double airVolume =
                    roundTo(fans * standardFan.airVolume * fin.airFactor * rowFactor(rr), 10);
                // The throw falls with the square root of the air flow left from the fans' nominal
                // flow. If fins and rows leave 81 percent, a nominal 20 m becomes 20 * 0.9 = 18 m.
                const double throwDistance = roundTo(
                    standardFan.throwDistance * std::sqrt(airVolume / (fans * standardFan.airVolume)), 0.5);
                const double ua = s.u * fin.efficiency * area;
                const double q8 = capacity(ua, airVolume, 8, 0.012);
                // Sized once per fin class from the capacity at 8 K. The pair is stored for the
                // unit whatever its product lines are.
                const auto connections = dxConnections(q8);

                m_db->insert("velgo_lk_daten", {{"artnr", T(leistung)},
                                                {"vl", R(airVolume)},
                                                {"blas", R(throwDistance)},
                                                {"anz_vent", I(fans)},
                                                {"artnr_vent", T(s.fan)},
                                                {"ANSCHLUSS_EIN", T(connections.first)},
                                                {"ANSCHLUSS_AUS", T(connections.second)}});
                m_db->insert("velgo_lk_wt", {{"artnr", T(leistung)},
                                             {"a", R(area)},
                                             {"VOL", R(round2(tubeVolume(p, li, s.packs, s.rl, rr)))},
                                             {"la_tat", R(fin.spacing)},
                                             {"Pakete", I(s.packs)},
                                             {"rohrsystem", I(p.code)},
                                             {"rr", I(rr)},
                                             {"rl", I(s.rl)},
                                             {"li", I(li)}});
                m_db->insert("velgo_lk_material", {{"artnr", T(leistung)},
                                                   {"mat_rohr", T(s.tube)},
                                                   {"MAT_LAM", T("Al")},
                                                   {"MAT_GEH", T(s.casing)},
                                                   {"Lack", T(s.casing == "Alb" ? "RAL 9003" : "RAL 9002")}});
                // The two capacity tables exist only for series with the DX line; the other rows
                // of this fin class are written regardless.
                if (s.has('D')) {
                    DbRow td = {{"artnr", T(leistung)}};
                    // The column position sets the temperature difference: the first column stands
                    // for 3 K, the third for 5 K. Reordering kTdColumns would move values to the
                    // wrong temperatures.
                    for (size_t c = 0; c < kTdColumns.size(); ++c)
                        td.emplace_back(kTdColumns[c],
                                        R(round2(1.02 * capacity(ua, airVolume, 3.0 + c, 0.010))));
                    m_db->insert("velgo_lk_td", td);
                    DbRow dt1 = {{"artnr", T(leistung)}};
                    // Here each column brings its own temperature difference; zero or a negative
                    // one marks a column that stays null.
                    for (const auto& [column, dt] : kDt1Columns)
                        dt1.emplace_back(column,
                                         dt > 0 ? R(round2(capacity(ua, airVolume, dt, 0.012))) : DbNull);
                    m_db->insert("velgo_lk_dt1", dt1);
                }

                for (const bool electric : {false, true}) {
                    if (electric && fin.code == 'A')
                        continue; // coils for rooms above freezing need no defrost heater
                    // Adding 5 to the series digit makes the electric unit's number: 3000312
                    // becomes 3000317. Only this last digit differs.
                    const std::string artnr =
                        s.fam + size + fin.digit + std::to_string(s.digit + (electric ? 5 : 0));
                    // The electric-defrost unit carries an "E" in fourth place: the program switches
                    // between the two defrost kinds of one unit by that letter.
                    std::string bez = s.name + " " + std::to_string(fans) + "-" + size + fin.code;
                    // Inserts and does not overwrite, so the rest of the designation moves right
                    // by one: ABC 2-03B becomes ABCE 2-03B.
                    if (electric) bez.insert(3, "E");
                    // Only the first sizes of the series are in stock, and of these only the unit
                    // with the first fin class and without electric defrost.
                    const bool stock = !electric && fin.code == s.fins[0] && i < s.stockSizes;
                    // With 20 m2, 2 fans of 400 mm, 1600 mm length and one coil this gives 6 + 7 +
                    // 13.3 + 6.4 = 32.7, so 33 kg net. The gross weight starts from the rounded
                    // value: 33 * 1.12 + 8 gives 45 kg.
                    const double weight = std::round(6 + area * 0.35 + fans * standardFan.diameter / 60.0 +
                                                     li / 1000.0 * 4 * s.packs + (electric ? 3 : 0));
                    m_db->insert("velgo_lk_geraet", {{"artnr", T(artnr)},
                                                     {"bez", T(bez)},
                                                     {"bez_id", T(s.code)},
                                                     {"la_id", T(std::string(1, fin.code))},
                                                     {"lager", T(stock ? "JA" : "NEIN")},
                                                     {"artnr_grund_leistung", T(leistung)},
                                                     {"artnr_grund_abm", T(abm)},
                                                     {"versionsverwaltung", I(releaseLevel)},
                                                     {"el_abt", T(electric ? "JA" : "NEIN")},
                                                     {"GEW_NETTO", R(weight)},
                                                     {"GEW_BRUTTO", R(std::round(weight * 1.12 + 8))},
                                                     {"EUROVENT", T(s.eurovent)}});
                    // Electric defrost adds a fixed part and a part per fan, 300 for a unit with 2
                    // fans. Housing variant 230 is priced from this total and so includes the
                    // surcharge.
                    const double unitPrice = roundTo(s.price0 + s.pricePerM2 * area + s.pricePerFan * fans +
                                                         (electric ? 110 + 95 * fans : 0),
                                                     5);
                    price(artnr, unitPrice, stock);

                    // Both heaters are rounded to whole watts before the division by 1000. A
                    // single coil of 1600 mm with 3 rows gives 0.72 kW, the tray 0.608 kW,
                    // together 1.328 kW. The spare-part list further down repeats the formulas in
                    // watts, so a change has to be made in both places.
                    if (electric) {
                        // In kW, as the data sheets print them (450 or 600 W per metre of coil).
                        const double coilHeater =
                            std::round(li / 1000.0 * s.packs * (rr <= 3 ? 450 : 600)) / 1000.0;
                        const double trayHeater = std::round(li / 1000.0 * 380) / 1000.0;
                        m_db->insert("velgo_lk_elabt",
                                     {{"ARTNR", T(artnr)},
                                      {"P_KOERPER", R(coilHeater)},
                                      {"P_WANNE", R(trayHeater)},
                                      {"P_GESAMT", R(coilHeater + trayHeater)},
                                      {"SPANNUNG", T(fans == 1 ? "230 V 1~ 50 Hz" : "400 V 3~ 50 Hz")}});
                    }

                    // Fan variants: the standard fan (bez 1) and every variant the series offers.
                    m_db->insert("velgo_lk_var_vent", {{"artnr_grundgeraet", T(artnr)},
                                                       {"artnr_vent", T(s.fan)},
                                                       {"artnr_var", T(artnr)},
                                                       {"bez", I(1)}});
                    // Collects the standard fan and the variants offered, so that the spare-part
                    // section can write the parts of each fan this unit may contain.
                    std::vector<std::string> unitFans = {s.fan};
                    // A fan without an entry in m_fanVariants is normal; the unit then has its
                    // standard fan only.
                    if (const auto variants = m_fanVariants.find(s.fan); variants != m_fanVariants.end())
                        for (const auto& variant : variants->second) {
                            if (!offered(variant.id, s.column)) continue;
                            const std::string var = artnr + "-V" + std::to_string(variant.id);
                            m_db->insert("velgo_lk_var_vent", {{"artnr_grundgeraet", T(artnr)},
                                                               {"artnr_vent", T(variant.fan)},
                                                               {"artnr_var", T(var)},
                                                               {"bez", I(variant.id)}});
                            // The surcharge covers all fans of the unit and is the price of the
                            // variant number, not the price of the complete unit.
                            price(var, fans * variant.surchargePerFan);
                            unitFans.push_back(variant.fan);
                        }

                    // Hot-gas defrost instead of the electric heaters; 600 also for brine units.
                    if (!electric && fin.code != 'A')
                        for (const int id : {600, 610}) {
                            // With 2 fans, 600 costs 180 + 120 = 300 and 610 costs 260 + 160 =
                            // 420. Only 600 sets the Progr flag.
                            if (!offered(id, s.column)) continue;
                            const std::string var = artnr + "-H" + std::to_string(id);
                            m_db->insert("velgo_lk_var_heissgas", {{"artnr_grundgeraet", T(artnr)},
                                                                   {"artnr_var", T(var)},
                                                                   {"bez", I(id)},
                                                                   {"Progr", I(id == 600 ? 1 : 0)}});
                            price(var, id == 600 ? 180 + 60 * fans : 260 + 80 * fans);
                        }

                    // Corrosion protection of the unit (DX, brine) or of its pump variants (below).
                    auto corrosion = [&](const std::string& key, bool stainlessAlready) {
                        // The key is the article the protection applies to, either a unit or a
                        // pump variant, and the new number is that key plus -K61, -K62 or -K63.
                        for (const int id : {61, 62, 63}) {
                            // A coil with stainless tubes gets only protection 61, because 62 and
                            // 63 replace the tube material.
                            if (!offered(id, s.column) || (stainlessAlready && id != 61)) continue;
                            const std::string var = key + "-K" + std::to_string(id);
                            const double change = id == 61 ? 0.97 : id == 62 ? 1.03 : 0.94;
                            // Variant 61 keeps the tube. The flag takes priority over the series'
                            // own tube, since an ammonia variant has V4A tubes even where the
                            // series is built with another material.
                            const std::string tube = id == 62   ? "Cu"
                                                     : id == 63 ? "V4A"
                                                                : (stainlessAlready ? "V4A" : s.tube);
                            const std::string fins = id == 62 ? "Cu" : "Alb";
                            m_db->insert("velgo_lk_var_korrosion",
                                         {{"artnr_grundgeraet", T(key)},
                                          {"artnr_var", T(var)},
                                          {"bez", I(id)},
                                          {"leistungs_aend", R(change)},
                                          {"MAT_ROHR", T(tube)},
                                          {"MAT_LAM", T(fins)},
                                          {"MAT_GEH", T(id == 63 ? "V4A" : s.casing)},
                                          {"Lack", id == 63 ? DbNull : T("RAL 9003")},
                                          {"ANSCHLUSS_EIN", T(connections.first)},
                                          {"ANSCHLUSS_AUS", T(connections.second)}});
                            // Priced by surface: 20 m2 give 220 for 61, 750 for 62 and 1200 for
                            // 63.
                            price(var, id == 61   ? 60 + 8 * area
                                       : id == 62 ? 150 + 30 * area
                                                  : 300 + 45 * area);
                        }
                    };
                    // The searches of the DX and brine lines and every report read them by the unit.
                    corrosion(artnr, s.tube == "V4A");

                    for (const int id : {200, 210, 220, 230}) {
                        if (!offered(id, s.column)) continue;
                        const std::string var = artnr + "-G" + std::to_string(id);
                        m_db->insert(
                            "velgo_lk_var_gehaeuse",
                            {{"artnr_grundgeraet", T(artnr)}, {"artnr_var", T(var)}, {"bez", I(id)}});
                        // For 1600 mm and 2 fans, 200 costs 252, 210 costs 180 and 220 costs 205.
                        // Variant 230 takes nine tenths of the unit price.
                        const double housingPrice = id == 200   ? 60 + 0.12 * li
                                                    : id == 210 ? 90.0 * fans
                                                    : id == 220 ? 45 + 0.10 * li
                                                                : 0.9 * unitPrice;
                        price(var, roundTo(housingPrice, 1));
                    }

                    // Metres of tube in the whole unit: each tube counts with its finned length
                    // plus one bend. One coil with 8 tubes in height, 3 rows, 1600 mm and a 50 mm
                    // bend gives 24 * 1.65 = 39.6 m.
                    const double totalTubeLength = s.packs * s.rl * rr * (li + p.bend) / 1000.0;
                    if (s.has('S')) {
                        // Returns the permitted circuit counts and the position of the best one in
                        // that list. The pump line below makes the same call with its own list and
                        // 25.0 as the last value.
                        const auto [counts, optimum] =
                            circuitChoice(permittedCircuits(circuitList('S', s.code), s.rl, rr, s.packs),
                                          totalTubeLength, 10.0);
                        for (size_t c = 0; c < counts.size(); ++c) {
                            const int x = counts[c];
                            // optimum is a position in counts, not a circuit count, so it is
                            // compared with c and not with x.
                            const bool best = c == optimum;
                            // In series VQ the optimal circuit is the unit itself: its variant
                            // carries the unit's article number and adds no price.
                            const bool unitItself = best && s.code == "VQ";
                            // Cuts the unit's family off the front and puts the variant family
                            // there. In series QXIG, unit 3000312 with 4 circuits becomes
                            // 3120312-S04 if that is the best count, and 3120312-SV04 otherwise.
                            const std::string var = unitItself ? artnr
                                                               : brineVariantFamily(s.code, s.fam) +
                                                                     artnr.substr(s.fam.size()) +
                                                                     (best ? "-S" : "-SV") + pad(x, 2);
                            const bool ownConnections =
                                s.code.rfind("QXI", 0) == 0 || s.code.rfind("WJ", 0) == 0;
                            // One size for inlet and outlet, in millimetres: up to 4 circuits 42,
                            // from 5 to 12 circuits 54, above that 76.1. It is stored only for the
                            // QXI and WJ series; the others get null.
                            const double size_mm = x <= 4 ? 42 : x <= 12 ? 54 : 76.1;
                            m_db->insert("velgo_lk_var_sole",
                                         {{"artnr_grundgeraet", T(artnr)},
                                          {"artnr_var", T(var)},
                                          {"x", I(x)},
                                          {"x_optimum", I(best ? 1 : 0)},
                                          {"ANSCHLUSS_EIN", ownConnections ? R(size_mm) : DbNull},
                                          {"ANSCHLUSS_AUS", ownConnections ? R(size_mm) : DbNull},
                                          {"ANSCHLUSS_EINHEIT", ownConnections ? T("mm") : DbNull}});
                            // The unit's number already has its price from above, and a second
                            // entry would put 0 under it. The best circuit of the other series
                            // costs nothing extra, a different one with 8 circuits 95 + 48 = 143.
                            if (!unitItself) price(var, best ? 0 : 95 + 6 * x);
                            // Gathers the circuit counts in use over the series, including those
                            // where the variant is the unit itself.
                            m_sole.insert(x);
                        }
                    }
                    if (s.has('P')) {
                        const auto [counts, optimum] =
                            circuitChoice(permittedCircuits(circuitList('P', s.code), s.rl, rr, s.packs),
                                          totalTubeLength, 25.0);
                        // 340 is written for each series of the pump line, 320 only when the
                        // series also has the letter A. Without P the letter A has no effect. Both
                        // designations use the same counts and the same optimum.
                        std::vector<int> designations = {340};
                        if (s.has('A')) designations.push_back(320);
                        for (const int designation : designations)
                            for (size_t c = 0; c < counts.size(); ++c) {
                                const int x = counts[c];
                                const bool ammonia = designation == 320;
                                const char* family = pumpVariantFamily(s.code);
                                // The suffix -A or -P keeps the two designations apart when they
                                // have the same circuit count, for example 3070312-A08 and
                                // 3070312-P08 in series QXIN.
                                const std::string var =
                                    (family != nullptr ? family + artnr.substr(s.fam.size()) : artnr) +
                                    (ammonia ? "-A" : "-P") + pad(x, 2);
                                const double in = x <= 4 ? 28 : x <= 12 ? 35 : 42;
                                // The outlet is one step larger than the inlet in each range: 8
                                // circuits have 35 mm in and 42 mm out.
                                const double out = x <= 4 ? 35 : x <= 12 ? 42 : 54;
                                // The JX variants have no sizes of their own: their connections
                                // come from the circuit-count table.
                                const bool ownSizes = family == nullptr || std::string(family) != "317";
                                m_db->insert("velgo_lk_var_pumpe",
                                             {{"artnr_grundgeraet", T(artnr)},
                                              {"artnr_var", T(var)},
                                              {"bez", I(designation)},
                                              {"x", I(x)},
                                              {"x_optimum", I(c == optimum ? 1 : 0)},
                                              {"ANSCHLUSS_EIN", ownSizes ? R(in) : DbNull},
                                              {"ANSCHLUSS_AUS", ownSizes ? R(out) : DbNull},
                                              {"ANSCHLUSS_EINHEIT", ownSizes ? T("mm") : DbNull},
                                              {"MAT_ROHR", T(ammonia ? "V4A" : s.tube)}});
                                // Unlike in the brine line, the best circuit count has a price
                                // too: 8 circuits cost 204, or 300 for ammonia.
                                price(var, ammonia ? 220 + 10 * x : 140 + 8 * x);
                                m_pumpe.insert(x);
                                // Runs the corrosion rules again with the pump variant as key,
                                // which gives numbers such as 3070312-P08-K61. Ammonia variants
                                // count as stainless and so get protection 61 only.
                                corrosion(var, ammonia || s.tube == "V4A");
                            }
                    }

                    // Spare-part list of the current series.
                    if (!s.et.empty()) {
                        m_db->insert("VELGO_E_GERAET", {{"Produkt", T("LK")},
                                                        {"aktuell", T("JA")},
                                                        {"bez_id", T(s.et)},
                                                        {"versionsverwaltung", I(releaseLevel)},
                                                        {"bez", T(bez)},
                                                        {"anz_vent", I(fans)},
                                                        {"la_id", T(std::string(1, fin.code))},
                                                        {"el_abt", T(electric ? "JA" : "NEIN")},
                                                        {"ARTNR", T(artnr)},
                                                        {"ARTNR_GRUND_ELABT", electric ? T(abm) : DbNull},
                                                        {"ARTNR_VENT", T(s.fan)},
                                                        {"ARTNR_GRUND_ABM", T(abm)}});
                        // The same fan comes up again with further units and series, so
                        // writeSparePartsOfFan is called with it repeatedly.
                        for (const auto& unitFan : unitFans)
                            writeSparePartsOfFan(unitFan);
                        // The first unit of the size writes the housing parts; the other fin
                        // classes and the electric units share them through abm.
                        if (!etHousingWritten) {
                            writeHousingParts(abm, true);
                            etHousingWritten = true;
                        }
                        // The heater set is keyed by the housing, so the first electric unit
                        // writes it. Later fin classes would give the same figures, as these
                        // depend only on length, coils, rows and fans and not on fin spacing.
                        if (electric && !m_etDefrostSets.count(abm)) {
                            m_etDefrostSets.insert(abm);
                            // Two rods per coil and one more from three fans on. With one coil of
                            // 1600 mm, 3 rows and 2 fans, 720 W are split over 2 rods of 360 W
                            // each.
                            const int elements = 2 * s.packs + (fans > 2 ? 1 : 0);
                            const double coilHeater =
                                std::round(li / 1000.0 * s.packs * (rr <= 3 ? 450 : 600));
                            const double trayHeater = std::round(li / 1000.0 * 380);
                            // The tray power is shared by two rods above 2000 mm; at exactly 2000
                            // it is still one.
                            const int trayElements = li > 2000 ? 2 : 1;
                            m_db->insert("VELGO_E_ELABT",
                                         {{"ARTNR", T(abm)},
                                          {"KOERPER_ANZ", I(elements)},
                                          {"KOERPER_LAENGE", I(li + 100)},
                                          {"KOERPER_FORM", T("U")},
                                          {"KOERPER_P_EINZEL", R(std::round(coilHeater / elements))},
                                          {"KOERPER_ARTNR", T("E" + abm + "-HK")},
                                          {"KOERPER_BEZ", T("Abtauheizstab")},
                                          {"WANNE_ANZ", I(trayElements)},
                                          {"WANNE_LAENGE", I(li + 200)},
                                          {"WANNE_FORM", T("gerade")},
                                          {"WANNE_P_EINZEL", R(std::round(trayHeater / trayElements))},
                                          {"WANNE_ARTNR", T("E" + abm + "-HW")},
                                          {"WANNE_BEZ", T("Tropfwannenheizstab")},
                                          {"KOMPLABT_ARTNR", T("E" + abm + "-HS")},
                                          {"KOMPLABT_BEZ", T("Abtauheizung komplett")},
                                          {"SKS_BEZ", T(fans == 1 ? "SKS 230 V" : "SKS 400 V")}});
                            price("E" + abm + "-HK", roundTo(35 + li * 0.03, 1));
                            price("E" + abm + "-HW", roundTo(30 + li * 0.025, 1));
                            // The complete set costs nine tenths of its rods plus 40. With 1600
                            // mm, 2 coil rods at 83 and 1 tray rod at 70 that is 149.4 + 63 + 40 =
                            // 252.4, rounded to 252.
                            price("E" + abm + "-HS", roundTo(elements * (35 + li * 0.03) * 0.9 +
                                                                 trayElements * (30 + li * 0.025) * 0.9 + 40,
                                                             1));
                        }
                    }
                }
            }
            // The flag also tells whether the series has a spare-part list, so the pictures are
            // written once per housing and only where there are parts to show.
            if (etHousingWritten)
                m_db->insert("VELGO_E_BILDER", {{"ArtNr", T(abm)},
                                                {"Zeich_Vent", T("et_" + s.fam + "_vent.bmp")},
                                                {"Zeich_elAbt", T("et_" + s.fam + "_abt.bmp")},
                                                {"Zeich_Gehaeuse", T("et_" + s.fam + "_geh.bmp")}});
        }
    }
}
