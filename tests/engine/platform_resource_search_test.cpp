#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/ResourceSearch.h"
#include "prefs/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// A folder that holds what makes it the game's resources.
void MakeResources(const fs::path& root) {
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "startup.json") << "{}";
}

struct SearchCase {
    const char* name;
    bool overrideSet;          // TEZMO_RESOURCES names <tmp>/override
    bool besideProgram;        // <tmp>/prefix/bin/resources
    bool shareBesideProgram;   // <tmp>/prefix/share/tezmo
    bool programKnown;         // the program's own folder could be read
    const char* expectedRoot;  // under <tmp>
    const char* expectedOrigin;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class ResourceSearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ResourceSearchCases, TakesTheFirstPlaceThatHoldsTheGame) {
    const SearchCase& c = GetParam();
    engine::testing::TempDirectory tmp;
    const fs::path program = tmp.Path() / "prefix" / "bin";
    fs::create_directories(program);
    if (c.besideProgram) MakeResources(program / "resources");
    if (c.shareBesideProgram) MakeResources(tmp.Path() / "prefix" / "share" / "tezmo");
    const fs::path install = tmp.Path() / "install";
    const std::string override = c.overrideSet ? (tmp.Path() / "override").string() : "";
    const std::optional<fs::path> programDir =
        c.programKnown ? std::optional<fs::path>(program) : std::nullopt;

    const engine::ResourceLocation found =
        engine::ResourceSearch::Find(override, programDir, install);

    EXPECT_EQ(found.root, tmp.Path() / c.expectedRoot);
    EXPECT_EQ(found.origin, c.expectedOrigin);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ResourceSearchCases,
    ::testing::Values(
        // An override wins even when it is wrong, so the player is told about it.
        SearchCase{"override", true, true, true, true, "override", "TEZMO_RESOURCES"},
        SearchCase{"build_tree", false, true, true, true, "prefix/bin/resources",
                   "beside the program"},
        SearchCase{"installed_prefix", false, false, true, true, "prefix/share/tezmo",
                   "beside the program"},
        SearchCase{"nothing_beside", false, false, false, true, "install",
                   "install data directory"},
        SearchCase{"program_unknown", false, true, true, false, "install",
                   "install data directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceSearch, ThisProcessNeverLooksInTheCurrentDirectory) {
    engine::testing::TempDirectory tmp;
    MakeResources(tmp.Path() / "resources");
    const fs::path before = fs::current_path();
    fs::current_path(tmp.Path());
    const engine::ResourceLocation found = engine::ResourceSearch::ForThisProcess();
    fs::current_path(before);
    EXPECT_NE(found.root, tmp.Path() / "resources");
    EXPECT_NE(found.root, fs::path("resources"));
}

TEST(ResourceSearch, NamesWhatIsWrongWithARoot) {
    engine::testing::TempDirectory tmp;
    EXPECT_NE(engine::ResourceSearch::Problem(tmp.Path() / "absent").find("is not a folder"),
              std::string::npos);
    EXPECT_NE(engine::ResourceSearch::Problem(tmp.Path()).find("has no Scenes/startup.json"),
              std::string::npos);
    MakeResources(tmp.Path());
    EXPECT_EQ(engine::ResourceSearch::Problem(tmp.Path()), "");
}

}  // namespace
