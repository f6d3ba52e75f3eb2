#include "data/RunSnapshotCodec.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Tezmo {

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr size_t kMaxRandomState = 16384;
constexpr size_t kMaxGrants = 10000;
constexpr int kMaxWave = 1000000;
constexpr int kColours = 5;

// The first fault found in a text; thrown inside Read only and caught there.
struct Fault {
    std::string what;
};

[[noreturn]] void Fail(std::string what) {
    throw Fault{std::move(what)};
}

const OrderedJson& Member(const OrderedJson& object, const char* name, const std::string& where) {
    if (!object.is_object()) Fail(where + " is not an object");
    const auto found = object.find(name);
    if (found == object.end()) Fail(where + " has no \"" + name + "\"");
    return *found;
}

int64_t Integer(const OrderedJson& object, const char* name, const std::string& where, int64_t min,
                int64_t max) {
    const OrderedJson& value = Member(object, name, where);
    if (!value.is_number_integer()) Fail(where + "." + name + " is not an integer");
    const bool isUnsigned = value.is_number_unsigned();
    if (isUnsigned && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        Fail(where + "." + name + " is out of range");
    const int64_t number =
        isUnsigned ? static_cast<int64_t>(value.get<uint64_t>()) : value.get<int64_t>();
    if (number < min || number > max) Fail(where + "." + name + " is out of range");
    return number;
}

int Int(const OrderedJson& object, const char* name, const std::string& where, int min = INT_MIN,
        int max = INT_MAX) {
    return static_cast<int>(Integer(object, name, where, min, max));
}

float Float(const OrderedJson& object, const char* name, const std::string& where) {
    const OrderedJson& value = Member(object, name, where);
    if (!value.is_number()) Fail(where + "." + name + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1e30) {
        Fail(where + "." + name + " is out of range");
    }
    return static_cast<float>(number);
}

const OrderedJson& Array(const OrderedJson& object, const char* name, const std::string& where,
                         size_t maxSize) {
    const OrderedJson& value = Member(object, name, where);
    if (!value.is_array()) Fail(where + "." + name + " is not a list");
    if (value.size() > maxSize) Fail(where + "." + name + " is too long");
    return value;
}

OrderedJson WriteAttr(const RunSnapshot::Attr& attr) {
    return OrderedJson{{"hp", attr.hp},
                       {"maxHp", attr.maxHp},
                       {"atk", attr.atk},
                       {"armor", attr.armor},
                       {"critiDamage", attr.critiDamage},
                       {"critiPer", attr.critiPer}};
}

RunSnapshot::Attr ReadAttr(const OrderedJson& json, const std::string& where) {
    RunSnapshot::Attr attr;
    attr.maxHp = Int(json, "maxHp", where, 1);
    attr.hp = Int(json, "hp", where, 1);
    attr.atk = Int(json, "atk", where);
    attr.armor = Int(json, "armor", where);
    attr.critiDamage = Float(json, "critiDamage", where);
    attr.critiPer = Float(json, "critiPer", where);
    return attr;
}

OrderedJson WriteShield(const std::optional<RunSnapshot::Shield>& shield) {
    if (!shield) return nullptr;
    return OrderedJson{{"armor", shield->armor}, {"times", shield->times}};
}

std::optional<RunSnapshot::Shield> ReadShield(const OrderedJson& object, const std::string& where) {
    const OrderedJson& json = Member(object, "shield", where);
    if (json.is_null()) return std::nullopt;
    const std::string inner = where + ".shield";
    return RunSnapshot::Shield{Int(json, "armor", inner), Int(json, "times", inner, 1)};
}

void ReadCell(const OrderedJson& json, const std::string& where, int& row, int& col) {
    row = Int(json, "row", where, 0, RunSnapshot::Rows - 1);
    col = Int(json, "col", where, 0, RunSnapshot::Cols - 1);
}

OrderedJson WriteHero(const RunSnapshot::Hero& hero) {
    OrderedJson grants = OrderedJson::array();
    for (const auto& [id, levels] : hero.grants)
        grants.push_back(OrderedJson::array({id, levels}));
    OrderedJson buffs = OrderedJson::array();
    for (const RunSnapshot::Buff& buff : hero.buffs)
        buffs.push_back(OrderedJson{{"grant", buff.grant}, {"waves", buff.waves}});
    return OrderedJson{{"row", hero.row},
                       {"col", hero.col},
                       {"yaw", hero.yaw},
                       {"attr", WriteAttr(hero.attr)},
                       {"shield", WriteShield(hero.shield)},
                       {"level", hero.level},
                       {"exp", hero.exp},
                       {"grants", grants},
                       {"buffs", buffs}};
}

RunSnapshot::Hero ReadHero(const OrderedJson& json) {
    const std::string where = "hero";
    RunSnapshot::Hero hero;
    ReadCell(json, where, hero.row, hero.col);
    hero.yaw = Float(json, "yaw", where);
    hero.attr = ReadAttr(Member(json, "attr", where), where + ".attr");
    hero.shield = ReadShield(json, where);
    hero.level = Int(json, "level", where, 0);
    hero.exp = Int(json, "exp", where, 0);
    for (const OrderedJson& grant : Array(json, "grants", where, kMaxGrants)) {
        if (!grant.is_array() || grant.size() != 2 || !grant[0].is_number_integer() ||
            !grant[1].is_number_integer()) {
            Fail("hero.grants holds an entry that is not [id, levels]");
        }
        const int64_t id = grant[0].get<int64_t>();
        const int64_t levels = grant[1].get<int64_t>();
        if (id < 1 || id > INT_MAX || levels < 1 || levels > INT_MAX)
            Fail("hero.grants holds an entry out of range");
        hero.grants.emplace_back(static_cast<int>(id), static_cast<int>(levels));
    }
    const int grants = static_cast<int>(hero.grants.size());
    for (const OrderedJson& buff : Array(json, "buffs", where, kMaxGrants)) {
        hero.buffs.push_back({Int(buff, "grant", "hero.buffs[]", 0, grants - 1),
                              Int(buff, "waves", "hero.buffs[]", 1)});
    }
    return hero;
}

OrderedJson WriteMonster(const RunSnapshot::Monster& monster) {
    return OrderedJson{{"id", monster.id},
                       {"onlyId", monster.onlyId},
                       {"row", monster.row},
                       {"col", monster.col},
                       {"yaw", monster.yaw},
                       {"attr", WriteAttr(monster.attr)},
                       {"shield", WriteShield(monster.shield)}};
}

RunSnapshot::Monster ReadMonster(const OrderedJson& json) {
    const std::string where = "monsters[]";
    RunSnapshot::Monster monster;
    monster.id = Int(json, "id", where, 1);
    monster.onlyId = Int(json, "onlyId", where, 0);
    ReadCell(json, where, monster.row, monster.col);
    monster.yaw = Float(json, "yaw", where);
    monster.attr = ReadAttr(Member(json, "attr", where), where + ".attr");
    monster.shield = ReadShield(json, where);
    return monster;
}

RunSnapshot ReadSnapshot(const OrderedJson& json) {
    const std::string where = "the snapshot";
    const int64_t version = Integer(json, "version", where, INT64_MIN, INT64_MAX);
    if (version != RunSnapshot::FormatVersion) {
        Fail("the snapshot is of version " + std::to_string(version) + ", not " +
             std::to_string(RunSnapshot::FormatVersion));
    }
    RunSnapshot snapshot;
    snapshot.serial = Int(json, "serial", where, 1);
    const OrderedJson& tables = Member(json, "tables", where);
    if (!tables.is_string()) Fail("the snapshot's tables is not a text");
    snapshot.tables = tables.get<std::string>();
    snapshot.wave = Int(json, "wave", where, 1, kMaxWave);
    snapshot.round = Int(json, "round", where, 1, 3);
    snapshot.gold = Int(json, "gold", where, 0);
    snapshot.reliveTime = Int(json, "reliveTime", where, 0, 1);
    snapshot.hero = ReadHero(Member(json, "hero", where));
    const size_t cells = static_cast<size_t>(RunSnapshot::Rows * RunSnapshot::Cols);
    for (const OrderedJson& monster : Array(json, "monsters", where, cells))
        snapshot.monsters.push_back(ReadMonster(monster));
    snapshot.monstersMade = Int(json, "monstersMade", where, 0);
    const OrderedJson& bricks = Array(json, "bricks", where, cells);
    if (bricks.size() != cells) Fail("the snapshot's bricks do not cover the board");
    for (const OrderedJson& brick : bricks) {
        if (!brick.is_number_integer()) Fail("the snapshot's bricks hold a non-integer");
        const int64_t colour = brick.get<int64_t>();
        if (colour < RunSnapshot::NoBrick || colour >= kColours)
            Fail("the snapshot's bricks hold an unknown colour");
        snapshot.bricks.push_back(static_cast<int>(colour));
    }
    const OrderedJson& random = Member(json, "random", where);
    if (!random.is_string() || random.get<std::string>().empty() ||
        random.get<std::string>().size() > kMaxRandomState) {
        Fail("the snapshot's random state is not a text of a sane size");
    }
    snapshot.random = random.get<std::string>();
    // Optional, and never worth the run: a report that does not read is left out.
    if (const auto report = json.find("report"); report != json.end())
        snapshot.report = RunReport::FromJsonValue(*report);
    return snapshot;
}

}  // namespace

std::string RunSnapshotCodec::Write(const RunSnapshot& snapshot) {
    OrderedJson monsters = OrderedJson::array();
    for (const RunSnapshot::Monster& monster : snapshot.monsters)
        monsters.push_back(WriteMonster(monster));
    OrderedJson json{{"version", RunSnapshot::FormatVersion},
                     {"serial", snapshot.serial},
                     {"tables", snapshot.tables},
                     {"wave", snapshot.wave},
                     {"round", snapshot.round},
                     {"gold", snapshot.gold},
                     {"reliveTime", snapshot.reliveTime},
                     {"hero", WriteHero(snapshot.hero)},
                     {"monsters", monsters},
                     {"monstersMade", snapshot.monstersMade},
                     {"bricks", snapshot.bricks},
                     {"random", snapshot.random}};
    if (snapshot.report) json["report"] = snapshot.report->ToJsonValue();
    return json.dump();
}

RunSnapshotCodec::Result RunSnapshotCodec::Read(std::string_view text) {
    Result result;
    const OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
        result.error = "run snapshot: not JSON";
        return result;
    }
    try {
        result.snapshot = ReadSnapshot(json);
    } catch (const Fault& fault) {
        result.error = "run snapshot: " + fault.what;
    }
    return result;
}

}  // namespace Tezmo
