#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/RasterCache.h"
#include "engine/backend/RasterEntry.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScopedEnvironment.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A cache of its own under a temporary XDG_CACHE_HOME, with pictures to key its entries by.
class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: the cases of a parameterised test run side by side.
        _root = fs::temp_directory_path() /
                ("tezmo-raster-test-" +
                 std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()) +
                 "-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / "art");
        _environment.Set("XDG_CACHE_HOME", (_root / "cache").string());
    }
    void TearDown() override { fs::remove_all(_root); }

    // Stores a 16 x 16 picture (1 KiB of pixels) for art/name and dates its entry `age` ago.
    fs::path StoreAged(const std::string& name, std::chrono::hours age) {
        const fs::path file = _root / "art" / name;
        std::ofstream(file) << name;
        RgbaImage image{16, 16, std::vector<uint8_t>(16 * 16 * 4, 7)};
        RasterCache::Store(file, 1.0f, image);
        // Finds the entry just written, provided that earlier ones were already dated into the
        // past.
        const fs::path entry = NewestEntry();
        fs::last_write_time(entry, fs::file_time_type::clock::now() - age);
        return file;
    }

    fs::path NewestEntry() const {
        fs::path newest;
        fs::file_time_type when = fs::file_time_type::min();
        // The iterator throws if the directory is missing, so something must have been stored
        // first.
        for (const auto& e : fs::directory_iterator(RasterCache::Directory())) {
            if (e.last_write_time() > when) {
                when = e.last_write_time();
                newest = e.path();
            }
        }
        return newest;
    }

    static size_t EntryCount() {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(RasterCache::Directory()))
            ++n;
        return n;
    }

private:
    fs::path _root;
    ScopedEnvironment _environment;
};

TEST_F(RasterCacheTest, AStoredPictureLoadsBackAndAChangedFileMisses) {
    const fs::path file = StoreAged("a.svg", std::chrono::hours(0));
    const auto loaded = RasterCache::Load(file, 1.0f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 16);
    EXPECT_EQ(loaded->At(3, 3).r, 7);
    EXPECT_FALSE(RasterCache::Load(file, 2.0f)) << "another scale is another entry";
    // The file grows from 5 to 18 bytes, so the edit is visible even if the timestamp stays the
    // same.
    std::ofstream(file) << "edited, and longer";
    EXPECT_FALSE(RasterCache::Load(file, 1.0f));
}

// Ways an entry may be damaged on the disk, each applied to a stored entry's bytes.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

class RasterDamageTest : public RasterCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RasterDamageTest, ADamagedEntryIsDroppedNotDrawn) {
    const fs::path file = StoreAged("a.svg", std::chrono::hours(0));
    const fs::path entry = NewestEntry();
    std::string bytes = Paths::ReadFile(entry).value();
    GetParam().apply(bytes);
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_FALSE(RasterCache::Load(file, 1.0f));
    EXPECT_FALSE(fs::exists(entry));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RasterDamageTest,
    ::testing::Values(Damage{"a_pixel", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
                      Damage{"cut_short", [](std::string& b) { b.resize(b.size() - 1); }},
                      Damage{"grown", [](std::string& b) { b += "more"; }},
                      Damage{"wider", [](std::string& b) { b[8] = 17; }},
                      Damage{"huge", [](std::string& b) { b[11] = 0x7f; }},
                      Damage{"older_version", [](std::string& b) { b[7] = '1'; }},
                      Damage{"empty", [](std::string& b) { b.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterEntryTest, WhatIsEncodedDecodesToTheSamePicture) {
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 3 * 2 * 4; ++i)
        image.pixels.push_back(static_cast<uint8_t>(i * 7));
    const auto bytes = RasterEntry::Encode(image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), RasterEntry::kHeaderBytes + image.pixels.size());
    std::string problem;
    const auto decoded = RasterEntry::Decode(*bytes, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(RasterEntryTest, APictureWhoseSizeAndPixelsDisagreeIsNotEncoded) {
    EXPECT_FALSE(RasterEntry::Encode(RgbaImage{4, 4, std::vector<uint8_t>(10)}));
    EXPECT_FALSE(RasterEntry::Encode(RgbaImage{0, 4, {}}));
    EXPECT_FALSE(RasterEntry::Encode(RgbaImage{9000, 1, std::vector<uint8_t>(9000 * 4)}));
}

TEST_F(RasterCacheTest, UnderItsBudgetNothingIsRemoved) {
    StoreAged("a.svg", std::chrono::hours(3));
    StoreAged("b.svg", std::chrono::hours(2));
    EXPECT_EQ(RasterCache::Trim(1u << 20), 0);
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(RasterCacheTest, OverItsBudgetTheLeastRecentlyUsedGoFirst) {
    // Four entries of just over 1 KiB each against a budget of three: trimmed to at most
    // three quarters of the budget, which keeps the two most recently used.
    const fs::path oldest = StoreAged("a.svg", std::chrono::hours(40));
    const fs::path used = StoreAged("b.svg", std::chrono::hours(30));
    const fs::path newer = StoreAged("c.svg", std::chrono::hours(20));
    const fs::path newest = StoreAged("d.svg", std::chrono::hours(10));
    // Without this hit, b.svg at 30 hours would be removed before c.svg at 20.
    ASSERT_TRUE(RasterCache::Load(used, 1.0f)) << "a hit marks the entry as just used";

    // The budget is 3300 bytes and the target 2475. Four entries take over 4096; dropping a.svg
    // leaves over 3072, still too much, and dropping c.svg leaves a little over 2048, which fits.
    EXPECT_EQ(RasterCache::Trim(3 * 1100), 2);
    EXPECT_FALSE(RasterCache::Load(oldest, 1.0f));
    EXPECT_FALSE(RasterCache::Load(newer, 1.0f));
    EXPECT_TRUE(RasterCache::Load(used, 1.0f));
    EXPECT_TRUE(RasterCache::Load(newest, 1.0f));
}

TEST_F(RasterCacheTest, AMissingCacheTrimsNothing) {
    // Nothing has been stored, so there is no directory yet. Even a budget of 0 must give 0 and
    // not an error.
    EXPECT_EQ(RasterCache::Trim(0), 0);
}

}  // namespace
}  // namespace engine
