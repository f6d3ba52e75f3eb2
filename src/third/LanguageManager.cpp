#include "third/LanguageManager.h"

#include <charconv>
#include <vector>

#include "common/MessageType.h"
#include "config/LanguageDataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "third/EventManager.h"
#include "third/GameLanguages.h"
#include "third/GlobalDebug.h"
#include "third/LanguageChoice.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::LanguageData;
using Framework::Scripts::Table::Data::LanguageDataManager;

// Id 0 and every id without a case of its own use the Chinese column, so an unknown language id
// still gives a text.
const std::string& ColumnFor(const LanguageData& item, int languageId) {
    switch (languageId) {
        case 1:
            return item.English;
        case 2:
            return item.TraditionalChinese;
        case 3:
            return item.Japanese;
        default:
            return item.Chinese;
    }
}

// The length of a well-formed "{digits}" at the start of `rest` and its index; 0 otherwise.
size_t ReadPlaceholder(std::string_view rest, size_t& index) {
    // For "{12}" close is 3, the digits are "12" and the result is 4. "{}" has close at 1, so it
    // is rejected for having no digits.
    const size_t close = rest.find('}');
    if (close == std::string_view::npos || close < 2) return 0;
    const std::string_view digits = rest.substr(1, close - 1);
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
    }
    // Only digits get this far, so what can still fail is an index too large for size_t; it too is
    // left as text.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return close + 1;
}

}  // namespace

void LanguageManager::Init() {
    const int id = LanguageChoice::AtStart(_runLanguage);
    SwitchLanguage(id, GameLanguages::Find(id)->font);
}

void LanguageManager::SwitchLanguage(int languageId, std::string_view languageName) {
    const std::string font = std::string(kFontFolder) + std::string(languageName);
    if (languageName.empty() || !engine::Paths::FindResource(font + ".json")) {
        GlobalDebug::LogError("language error: " + std::to_string(languageId));
        return;
    }
    _currentFont = font;
    _currentLanguageID = languageId;
    EventManager::Instance().SendMessage(MessageType::LOCAL_LANGUAGE_SWITCH);
}

std::string LanguageManager::GetText(int id) const {
    const LanguageData* item = LanguageDataManager::Instance().GetItem(id);
    if (!item) {
        engine::Log::Warning("language: no text with id {}", id);
        return {};
    }
    return WithLineBreaks(ColumnFor(*item, _currentLanguageID));
}

std::string LanguageManager::GetFormatText(int id, std::initializer_list<std::string> args) const {
    return FillFormat(GetText(id), args);
}

std::string LanguageManager::GetFormatText(int id, std::span<const std::string> args) const {
    return FillFormat(GetText(id), args);
}

std::string LanguageManager::FillFormat(std::string_view format,
                                        std::initializer_list<std::string> args) {
    return FillFormat(format, std::span<const std::string>(args.begin(), args.size()));
}

std::string LanguageManager::FillFormat(std::string_view format,
                                        std::span<const std::string> values) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        size_t index = 0;
        const size_t length = format[i] == '{' ? ReadPlaceholder(format.substr(i), index) : 0;
        // With the one value "A", "{0}-{1}" becomes "A-{1}": index 1 has no argument, so its brace
        // is copied and the scan goes on one character later.
        if (length == 0 || index >= values.size()) {
            out += format[i];
            ++i;
            continue;
        }
        out += values[index];
        i += length;
    }
    return out;
}

std::string LanguageManager::WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test makes a backslash at the very end an ordinary character; the extra step
        // below skips the 'n' of a matched pair.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace Tezmo
