#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "config/LanguageDataManager.h"
#include "engine/platform/Log.h"
#include "game/table/TempTablesDirectory.h"
#include "kit/SystemLocale.h"
#include "kit/TestConstants.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"

namespace Tezmo {
namespace {

using Framework::Scripts::Table::Data::LanguageDataManager;

using kit::kLanguageFont;

// A language table of our own, with a backslash-n text and a format text.
constexpr const char* kTable =
    "编号\t简体中文\t英文\t繁体中文\t日文\n"
    "Id\tChinese\tEnglish\tTraditionalChinese\tJapanese\n"
    "7\t简体\tEnglish\t繁體\t日本語\n"
    "8\t上\\n下\tUp\\nDown\t上\\n下\t上\\n下\n"
    "9\t第{0}波\tWave {0} of {1}\t第{0}波\tウェーブ{0}\n";

class LanguageManagerTest : public ::testing::Test {
protected:
    // The table is written before the old singletons are dropped, so whatever is built next finds
    // this text. Clearing the events before adding the listener leaves no handler from an earlier
    // test to react to a switch.
    void SetUp() override {
        _tables.Write("GLocalization", kTable);
        LanguageDataManager::DestroyInstance();
        LanguageManager::DestroyInstance();
        EventManager::Instance().Clear();
        EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                             MessageEvent([this](const MessageData& data) {
                                                 ++_switches;
                                                 _payloadSizes.push_back(data.size());
                                             }));
    }
    // The listener captures this fixture, so it must be gone before the fixture is destroyed, or a
    // later switch would call into a dead object.
    void TearDown() override {
        EventManager::Instance().Clear();
        LanguageManager::DestroyInstance();
        LanguageDataManager::DestroyInstance();
    }

    static LanguageManager& Language() { return LanguageManager::Instance(); }

    TezmoTest::TempTablesDirectory _tables;
    // A player on a simplified-Chinese system who never chose a language.
    kit::SystemLocale _system{"", "zh_CN.UTF-8"};
    int _switches = 0;
    std::vector<size_t> _payloadSizes;
};

TEST_F(LanguageManagerTest, StartsInEnglishAndInitSwitchesToTheSystemsChineseOnce) {
    EXPECT_EQ(Language().currentLanguageID(), 1);
    EXPECT_EQ(Language().GetText(7), "English");
    EXPECT_EQ(Language().CurrentFont(), "");

    Language().Init();

    EXPECT_EQ(Language().currentLanguageID(), 0);
    EXPECT_EQ(Language().CurrentFont(), std::string("Fonts/") + kLanguageFont);
    EXPECT_EQ(Language().GetText(7), "简体");
    EXPECT_EQ(_switches, 1);
    EXPECT_EQ(_payloadSizes, std::vector<size_t>{0u});
}

TEST_F(LanguageManagerTest, EachLanguageReadsItsColumnAndUnknownNumbersReadChinese) {
    const struct {
        int language;
        const char* text;
    } cases[] = {{0, "简体"}, {1, "English"}, {2, "繁體"}, {3, "日本語"},
                 {4, "简体"}, {-1, "简体"},   {99, "简体"}};
    for (const auto& c : cases) {
        Language().SwitchLanguage(c.language, kLanguageFont);
        EXPECT_EQ(Language().currentLanguageID(), c.language);
        EXPECT_EQ(Language().GetText(7), c.text) << "language " << c.language;
    }
    EXPECT_EQ(_switches, 7);
}

TEST_F(LanguageManagerTest, BackslashNBecomesALineBreakInEveryLanguage) {
    const struct {
        int language;
        const char* text;
    } cases[] = {{0, "上\n下"}, {1, "Up\nDown"}, {2, "上\n下"}, {3, "上\n下"}};
    for (const auto& c : cases) {
        Language().SwitchLanguage(c.language, kLanguageFont);
        EXPECT_EQ(Language().GetText(8), c.text) << "language " << c.language;
    }
}

TEST_F(LanguageManagerTest, AMissingFontChangesNothingAndSendsNothing) {
    Language().Init();
    _switches = 0;
    Language().SwitchLanguage(1, "NoSuchFont");
    Language().SwitchLanguage(2, "");
    EXPECT_EQ(Language().currentLanguageID(), 0);
    EXPECT_EQ(Language().CurrentFont(), std::string("Fonts/") + kLanguageFont);
    EXPECT_EQ(_switches, 0);
}

TEST_F(LanguageManagerTest, AMissingTextIdGivesAnEmptyTextAndAWarning) {
    // Must exist before the lookup, because the warning is logged while GetText runs.
    engine::LogCapture log;
    EXPECT_EQ(Language().GetText(12345), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "12345"));
    EXPECT_EQ(Language().GetFormatText(12345, {"1"}), "");
}

TEST_F(LanguageManagerTest, FormatTextsFillTheirPlaceholders) {
    Language().SwitchLanguage(1, kLanguageFont);
    EXPECT_EQ(Language().GetFormatText(9, {"3", "10"}), "Wave 3 of 10");
    Language().SwitchLanguage(0, kLanguageFont);
    EXPECT_EQ(Language().GetFormatText(9, {"3"}), "第3波");
}

// Only a brace pair around a plain index that has an argument is replaced. Doubled braces are no
// escape: in "{{0}}" the inner {0} becomes x and the outer pair stays, giving "{x}". Inserted text
// is not scanned again, so "{0}{1}" with "{1}" and "b" gives "{1}b", not "bb". An index too large
// for an integer is left as written.
TEST(LanguageFillFormat, ReplacesPlaceholdersAndLeavesMalformedBracesAsWritten) {
    const struct {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"{0}/{1}", {"12", "30"}, "12/30"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"no placeholders", {"x"}, "no placeholders"},
        {"{", {"x"}, "{"},
        {"}", {"x"}, "}"},
        {"{0", {"x"}, "{0"},
        {"0}", {"x"}, "0}"},
        {"{}", {"x"}, "{}"},
        {"{x}", {"x"}, "{x}"},
        {"{-1}", {"x"}, "{-1}"},
        {"{ 0}", {"x"}, "{ 0}"},
        {"{2}", {"a", "b"}, "{2}"},
        {"{0}", {}, "{0}"},
        {"{{0}}", {"x"}, "{x}"},
        {"{99999999999999999999999}", {"x"}, "{99999999999999999999999}"},
        {"%d %s {0}", {"7"}, "%d %s 7"},
        {"{0}{1}", {"{1}", "b"}, "{1}b"},
        {"第{0}波}", {"5"}, "第5波}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageManager::FillFormat(c.format, std::span<const std::string>(c.args)),
                  c.expected)
            << "format " << c.format;
    }
}

}  // namespace
}  // namespace Tezmo
