#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Templates;

class TemplateCycleTest : public EngineTest {
protected:
    void TearDown() override {
        Templates::Instance().ClearCache();
        EngineTest::TearDown();
    }
    static void Serve(const std::string& path, const std::string& text) {
        auto document = Templates::Parse(text);
        ASSERT_NE(document, nullptr) << text;
        Templates::Instance().Remember(path, document);
    }
};

struct CycleCase {
    const char* name;
    const char* a;  // the template "Prefabs/cycle/a"
    const char* b;  // the template "Prefabs/cycle/b"
    const char* cycle;
};

class TemplateCycleCases : public TemplateCycleTest,
                           public ::testing::WithParamInterface<CycleCase> {};

TEST_P(TemplateCycleCases, IsRefusedWhereItClosesAndTheLogNamesIt) {
    Serve("Prefabs/cycle/a", GetParam().a);
    Serve("Prefabs/cycle/b", GetParam().b);
    engine::LogCapture log;

    GameObject* root = Templates::Instance().Instantiate("Prefabs/cycle/a");

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "a");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().cycle)) << GetParam().cycle;
    EXPECT_FALSE(log.Contains("nested too deep"));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TemplateCycleCases,
    ::testing::Values(
        CycleCase{"itself_twice",
                  R"({"name":"a","children":[{"template":"Prefabs/cycle/a"},
                                             {"template":"Prefabs/cycle/a"}]})",
                  R"({"name":"b"})", "'Prefabs/cycle/a' -> 'Prefabs/cycle/a' includes itself"},
        CycleCase{"through_another", R"({"name":"a","children":[{"template":"Prefabs/cycle/b"}]})",
                  R"({"name":"b","children":[{"template":"Prefabs/cycle/a"},
                                             {"template":"Prefabs/cycle/a"}]})",
                  "'Prefabs/cycle/a' -> 'Prefabs/cycle/b' -> 'Prefabs/cycle/a' includes itself"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateCycleTest, ATemplateIncludedTwiceSideBySideIsNoCycle) {
    Serve("Prefabs/cycle/leaf", R"({"name":"leaf"})");
    Serve("Prefabs/cycle/pair", R"({"name":"pair","children":[{"template":"Prefabs/cycle/leaf"},
                                                              {"template":"Prefabs/cycle/leaf"}]})");
    engine::LogCapture log;
    GameObject* root = Templates::Instance().Instantiate("Prefabs/cycle/pair");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TemplateCycleTest, MembersOfTheWrongKindFallBackInsteadOfThrowing) {
    Serve("Prefabs/odd/node", R"({"name":[{"template":"x"}],"active":"no",
                                 "components":[{"type":7},{"type":["Image"]}],
                                 "children":[{"name":{"a":1},"active":1}]})");
    GameObject* root = Templates::Instance().Instantiate("Prefabs/odd/node");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "node");
    EXPECT_TRUE(root->activeSelf());
    ASSERT_EQ(root->childCount(), 1u);
}

// An int field given a number that no int holds.
class Counter : public engine::Component {
public:
    int count = 5;
};

TEST_F(TemplateCycleTest, ANumberOutOfAnIntFieldsRangeIsRefusedAndLogged) {
    for (const char* number :
         {"3e93", "-3e93", "2147483648", "-2147483649", "18446744073709551615"}) {
        SCOPED_TRACE(number);
        Counter counter;
        engine::LogCapture log;
        const auto fields = nlohmann::json::parse(std::string(R"({"count":)") + number + "}");
        EXPECT_FALSE(engine::ReadField(fields, "count", counter.count));
        EXPECT_EQ(counter.count, 5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "out of range"));
    }
    Counter counter;
    EXPECT_TRUE(engine::ReadField(nlohmann::json::parse(R"({"count":-2147483648})"), "count",
                                  counter.count));
    EXPECT_EQ(counter.count, INT_MIN);
}

}  // namespace
}  // namespace enginetest
