#include "third/GameLanguages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace Tezmo {

namespace {

constexpr const char* kFont = "TaoBaoMaiCaiTi-Regular";

// One font covers every language: it has Latin letters, both Chinese scripts and kana.
constexpr std::array<GameLanguages::Language, 4> kLanguages{{
    {GameLanguages::SimplifiedChinese, "简体中文", "zh", kFont},
    {GameLanguages::English, "English", "en", kFont},
    {GameLanguages::TraditionalChinese, "繁體中文", "zh-Hant", kFont},
    {GameLanguages::Japanese, "日本語", "ja", kFont},
}};

// "zh_TW.Big5@x" -> the lower-case subtags {"zh", "tw"}.
std::vector<std::string> Subtags(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts(1);
    for (const char c : locale) {
        if (c == '_' || c == '-') {
            parts.emplace_back();
            continue;
        }
        parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return parts;
}

bool Has(const std::vector<std::string>& parts, std::string_view subtag) {
    return std::find(parts.begin() + 1, parts.end(), subtag) != parts.end();
}

int ChineseOf(const std::vector<std::string>& parts) {
    // A script named outright wins over the region it is used in.
    if (Has(parts, "hant")) return GameLanguages::TraditionalChinese;
    if (Has(parts, "hans")) return GameLanguages::SimplifiedChinese;
    for (const char* region : {"tw", "hk", "mo"}) {
        if (Has(parts, region)) return GameLanguages::TraditionalChinese;
    }
    return GameLanguages::SimplifiedChinese;
}

}  // namespace

std::span<const GameLanguages::Language> GameLanguages::All() {
    return kLanguages;
}

const GameLanguages::Language* GameLanguages::Find(int id) {
    if (id < 0 || id >= static_cast<int>(kLanguages.size())) return nullptr;
    return &kLanguages[static_cast<size_t>(id)];
}

int GameLanguages::Next(int id) {
    if (!Find(id)) return kLanguages.front().id;
    return kLanguages[(static_cast<size_t>(id) + 1) % kLanguages.size()].id;
}

std::optional<int> GameLanguages::FromLocale(std::string_view locale) {
    const std::vector<std::string> parts = Subtags(locale);
    const std::string& language = parts.front();
    if (language == "zh") return ChineseOf(parts);
    if (language == "ja") return Japanese;
    if (language == "en") return English;
    return std::nullopt;
}

int GameLanguages::FirstOf(std::span<const std::string> locales) {
    for (const std::string& locale : locales) {
        if (const auto id = FromLocale(locale)) return *id;
    }
    return English;
}

std::optional<int> GameLanguages::FromOption(std::string_view text) {
    for (const Language& language : kLanguages) {
        if (text == language.code) return language.id;
        if (text.size() == 1 && text[0] == static_cast<char>('0' + language.id)) return language.id;
    }
    return std::nullopt;
}

}  // namespace Tezmo
