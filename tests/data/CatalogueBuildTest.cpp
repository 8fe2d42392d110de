// The builder: deterministic output, the scale option, and a failed build that leaves nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CatalogueFile.h"

namespace {

namespace fs = std::filesystem;

// Runs the real builder as a separate process, with its output in a directory of the test's own.
// Files written by one test therefore cannot affect another.
class CatalogueBuild : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("frimo_catalogue_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the directory behind. It is cleared first, so
        // that checks for a missing file start from an empty place.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Returns the raw status of std::system, so callers should compare it with 0 and nothing else.
    // The paths are quoted because they may contain blanks, and error output is dropped since some
    // tests expect the builder to fail.
    static int build(const fs::path& data, const fs::path& out, const std::string& extra = "") {
        const std::string command = std::string("\"") + VELGO_CATALOGUE_BUILDER + "\" --schema \"" +
                                    (fs::path(VELGO_CATALOGUE_SOURCE) / "product_schema.sql").string() +
                                    "\" --data \"" + data.string() + "\" --out \"" + out.string() + "\" " +
                                    extra + " 2>/dev/null";
        return std::system(command.c_str());
    }

    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
};

TEST_F(CatalogueBuild, TwoBuildsGiveTheSameDatabase) {
    const fs::path first = m_dir / "first.sqlite";
    const fs::path second = m_dir / "second.sqlite";
    ASSERT_EQ(build(VELGO_CATALOGUE_SOURCE, first), 0);
    ASSERT_EQ(build(VELGO_CATALOGUE_SOURCE, second), 0);
    const std::string dump = CatalogueFile(first.string()).dump();
    // Keeps the comparison from passing on two equally empty databases.
    EXPECT_GT(dump.size(), 100000u);
    EXPECT_EQ(dump, CatalogueFile(second.string()).dump());
    // Stricter than the equal dumps: the files themselves must match byte for byte.
    EXPECT_EQ(bytes(first), bytes(second));
    // The program folder's catalogue is the same build.
    EXPECT_EQ(dump, CatalogueFile().dump());
}

TEST_F(CatalogueBuild, ScaleMultipliesTheSizesOfEverySeries) {
    const fs::path scaled = m_dir / "scaled.sqlite";
    ASSERT_EQ(build(VELGO_CATALOGUE_SOURCE, scaled, "--scale 3"), 0);
    // Without a path this opens the program folder's catalogue, which is built at normal scale and
    // serves as the reference.
    const CatalogueFile normal;
    const CatalogueFile large(scaled.string());
    for (const std::string table : {"velgo_lk_geraet", "velgo_lv_geraet", "velgo_lk_dt1"})
        EXPECT_EQ(large.count("SELECT * FROM " + table), 3 * normal.count("SELECT * FROM " + table)) << table;
    // Shared tables stay as they are.
    EXPECT_EQ(large.count("SELECT * FROM velgo_lk_bez"), normal.count("SELECT * FROM velgo_lk_bez"));
    EXPECT_EQ(large.count("SELECT * FROM VELGO_UNIT"), normal.count("SELECT * FROM VELGO_UNIT"));
}

TEST_F(CatalogueBuild, BadScaleIsRefused) {
    const fs::path out = m_dir / "refused.sqlite";
    EXPECT_NE(build(VELGO_CATALOGUE_SOURCE, out, "--scale 0"), 0);
    EXPECT_NE(build(VELGO_CATALOGUE_SOURCE, out, "--scale ten"), 0);
    // Zero and a word are both refused before an output file appears; one check after both runs
    // covers the two.
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CatalogueBuild, FaultySourceFailsAndLeavesNoDatabase) {
    const fs::path data = m_dir / "data";
    // The fault goes into a copy, so the source used by the other tests stays intact.
    fs::copy(VELGO_CATALOGUE_SOURCE, data);
    // A tube pattern the rating libraries do not know.
    std::string series = bytes(data / "series_lk.tsv");
    // The tabs make this match a whole field. The 8 characters replaced below are the six digits
    // and both tabs.
    const size_t at = series.find("\t102225\t");
    ASSERT_NE(at, std::string::npos);
    series.replace(at, 8, "\t153535\t");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // builder reads it.
    std::ofstream(data / "series_lk.tsv", std::ios::binary | std::ios::trunc) << series;

    const fs::path out = m_dir / "faulty.sqlite";
    // A file already at the target shows that a failed build keeps the previous catalogue and also
    // removes its own partial file.
    std::ofstream(out) << "an older catalogue";
    EXPECT_NE(build(data, out), 0);
    EXPECT_EQ(bytes(out), "an older catalogue");
    EXPECT_FALSE(fs::exists(m_dir / "faulty.sqlite.part"));
}

} // namespace
