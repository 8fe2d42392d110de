#pragma once
// Builds the demo product database from the reviewable source in data/catalogue: the schema, the
// text tables of series, fans, items and texts, and the rules below that derive every unit, curve,
// variant, accessory, price and spare part from them. The result depends only on the source and
// the scale, never on time or environment, so two builds give the same database.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CatalogueDb.h"
#include "TsvTable.h"

struct CatalogueOptions {
    std::filesystem::path schema;
    std::filesystem::path dataDir;
    std::filesystem::path output;
    /// Sizes per series are multiplied by it (benchmark catalogues); 1 is the demo catalogue.
    int scale = 1;
};

/// A fan type of the catalogue as the rules need it.
struct CatalogueFan {
    std::string artnr;
    int speeds = 1;
    int diameter = 0;
    double soundPower = 0;    // dB(A) of one fan at speed 1
    double airVolume = 0;     // m³/h of one fan in a unit
    double throwDistance = 0; // m
    double price = 0;
    std::string voltage;
    std::string blower;
    bool singlePhase = false;
    bool ec = false;
};

/// A selectable item (velgo_lk_bez row) with the series columns that offer it.
struct CatalogueItem {
    int id = 0;
    std::string bez;
    int zugeh = 0;
    int ctrid = 0;
    int subctrid = 0;
    int sort = 0;
    std::set<std::string> columns; // upper case
    std::array<std::string, 5> texts;
};

class CatalogueBuilder {
public:
    explicit CatalogueBuilder(CatalogueOptions options);
    ~CatalogueBuilder();

    /// Writes the catalogue to a temporary file beside the output and renames it over the output
    /// only when everything succeeded. Throws std::runtime_error with the reason otherwise.
    void build();

private:
    void buildInto(CatalogueDb& db);
    TsvTable table(const char* name) const;

    void writeSharedTables();
    void writeItems();
    void writeGroups();
    void writeFans();
    void writeGeneralAccessories();
    void writeAirCoolers();
    void writeCondensersAndDryCoolers();
    void writeSpareTexts();
    void writeOldSpareParts();
    void writeConnectionTables();
    void writePrices();

    bool offered(int itemId, const std::string& column) const;
    const CatalogueFan& fan(const std::string& artnr) const;
    /// Adds a price row; an article added twice must have the same price.
    void price(const std::string& artnr, double brutto, bool stock = false);
    std::vector<int> permittedCircuits(const std::string& list, int rl, int rr, int packs) const;
    void writeSparePartsOfFan(const std::string& fanArtnr);
    void writeHousingParts(const std::string& abm, bool withDripTray);
    /// A part text composed from the word patterns of spare_texts.tsv (group 30100, "%1" ...
    /// filled with `args` in every language): its German wording, which the spare-part sheets
    /// translate by; the five texts become a row of VELGO_E_SPRACHE.
    std::string spareText(int patternId, const std::vector<std::string>& args);
    /// The word of a fixed pattern (no argument) in every language.
    const std::array<std::string, 5>& spareWords(int patternId);

    CatalogueOptions m_options;
    CatalogueDb* m_db = nullptr;
    std::map<int, CatalogueItem> m_items;
    std::vector<int> m_itemOrder;
    std::map<std::string, CatalogueFan> m_fans;
    struct FanVariant {
        int id;
        std::string fan;
        double surchargePerFan;
    };
    std::map<std::string, std::vector<FanVariant>> m_fanVariants;
    std::map<std::string, std::vector<int>> m_circuitLists;
    struct PriceRow {
        std::string artnr;
        double brutto;
        bool stock;
    };
    std::vector<PriceRow> m_prices;
    std::map<std::string, size_t> m_priceIndex;
    std::set<std::string> m_spareFans;
    std::set<int> m_sole;
    std::set<int> m_pumpe;
    std::set<std::string> m_etDefrostSets;
    bool m_unpricedPartWritten = false;
    std::map<int, std::array<std::string, 5>> m_sparePatterns;
    /// Composed part texts by their German wording.
    std::map<std::string, std::array<std::string, 5>> m_composedSpareTexts;
};
