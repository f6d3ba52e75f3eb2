#include "engine/backend/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/DurableFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct Stamp {
    uintmax_t size = 0;
    int64_t modified = 0;
};

// Gives nothing for a missing or non-regular file or when a query fails, which callers treat as no
// usable stamp. The time is a raw count of the file clock's ticks, so it serves for equality tests
// and not as a date.
std::optional<Stamp> StampOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return Stamp{size, static_cast<int64_t>(modified.time_since_epoch().count())};
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<FontLocator::Face> Match(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // fontconfig expects both substitutions before FcFontMatch: the first applies the
    // configuration's rules, such as aliases, and the second fills in properties the pattern
    // leaves unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
        return std::nullopt;
    }
    // The string belongs to the matched pattern, so it is copied into the face before the pattern
    // is destroyed.
    FontLocator::Face face{reinterpret_cast<const char*>(file), 0, {}};
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    // A family has several names (Latin and localised); report the asked one when it is there.
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        const char* text = reinterpret_cast<const char*>(name);
        if (n == 0) face.family = text;
        // The comparison ignores case, and the asked spelling is kept: a request for "noto sans"
        // that matches "Noto Sans" returns "noto sans". Find then sees equal names and counts the
        // match as exact.
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            face.family = family;
            break;
        }
    }
    return face;
}

}  // namespace

FontLocator::FontLocator() : FontLocator(DefaultMemoFile()) {}

FontLocator::FontLocator(std::filesystem::path memoFile) : _memoFile(std::move(memoFile)) {}

std::filesystem::path FontLocator::DefaultMemoFile() {
    return Paths::CacheDirectory() / "fonts.json";
}

std::optional<FontLocator::Face> FontLocator::Find(std::string_view family) {
    if (auto known = _found.find(family); known != _found.end()) return known->second;
    auto face = Recall(family);
    if (!face) {
        ++_queries;
        face = Match(std::string(family));
        if (!face) {
            Log::Error("font: fontconfig found no font for \"{}\"", family);
        } else if (face->family != family) {
            Log::Warning("font: \"{}\" not installed, using \"{}\" ({})", family, face->family,
                         face->file.string());
        } else if (_check(*face)) {
            Memorise(*face);
        }
    }
    _found.emplace(std::string(family), face);
    return face;
}

std::optional<FontLocator::Face> FontLocator::Recall(std::string_view family) {
    if (!_memos) ReadMemoFile();
    const auto memo = _memos->find(family);
    if (memo == _memos->end()) return std::nullopt;
    const auto stamp = StampOf(memo->second.face.file);
    if (stamp && stamp->size == memo->second.size && stamp->modified == memo->second.modified) {
        if (_check(memo->second.face)) return memo->second.face;
        Log::Warning("font: the remembered face {} #{} for \"{}\" does not work; asking again",
                     memo->second.face.file.string(), memo->second.face.index, family);
    }
    // The file changed, went away or does not work: ask fontconfig again.
    _memos->erase(memo);
    return std::nullopt;
}

bool FontLocator::FaceOpens(const Face& face) {
    if (face.index < 0) return false;
    int faces = 0;
    Pattern query(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()),
                                  static_cast<unsigned>(face.index), nullptr, &faces));
    if (!query || face.index >= std::max(faces, 1)) return false;
    FcCharSet* glyphs = nullptr;
    return FcPatternGetCharSet(query.get(), FC_CHARSET, 0, &glyphs) == FcResultMatch && glyphs &&
           FcCharSetCount(glyphs) > 0;
}

void FontLocator::Memorise(const Face& face) {
    if (_memoFile.empty()) return;
    const auto stamp = StampOf(face.file);
    if (!stamp) return;
    // WriteMemoFile writes the whole map, so the existing entries must be in it first or they
    // would be lost from the file.
    if (!_memos) ReadMemoFile();
    (*_memos)[face.family] = Memo{face, stamp->size, stamp->modified};
    WriteMemoFile();
}

void FontLocator::ReadMemoFile() {
    _memos.emplace();
    if (_memoFile.empty()) return;
    std::string problem;
    const auto text = DurableFile::ReadBounded(_memoFile, kMaxMemoBytes, problem);
    if (!text) {
        if (!problem.empty())
            Log::Debug("font: ignoring the memo {}: {}", _memoFile.string(), problem);
        return;
    }
    auto memos = ParseMemo(*text);
    if (!memos) {
        Log::Debug("font: ignoring the unreadable memo {}", _memoFile.string());
        return;
    }
    *_memos = std::move(*memos);
}

std::optional<FontLocator::Memos> FontLocator::ParseMemo(std::string_view text) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto faces = document.find("faces");
    if (faces == document.end() || !faces->is_object()) return std::nullopt;
    Memos memos;
    for (const auto& [family, entry] : faces->items()) {
        if (!entry.is_object()) continue;
        const Json& file = entry.value("file", Json());
        const Json& index = entry.value("index", Json());
        const Json& size = entry.value("size", Json());
        const Json& modified = entry.value("modified", Json());
        if (!file.is_string() || !index.is_number_integer() || !size.is_number_unsigned() ||
            !modified.is_number_integer() || index.get<int64_t>() < 0 ||
            index.get<int64_t>() > std::numeric_limits<int>::max()) {
            continue;
        }
        Memo memo{{file.get<std::string>(), static_cast<int>(index.get<int64_t>()), family},
                  size.get<uintmax_t>(),
                  modified.get<int64_t>()};
        memos.emplace(family, std::move(memo));
    }
    return memos;
}

void FontLocator::WriteMemoFile() const {
    Json faces = Json::object();
    for (const auto& [family, memo] : *_memos) {
        faces[family] = {{"file", memo.face.file.string()},
                         {"index", memo.face.index},
                         {"size", memo.size},
                         {"modified", memo.modified}};
    }
    // A name that is not UTF-8 is written mangled: it then only misses, it never throws.
    const std::string text =
        Json{{"faces", faces}}.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Written aside and renamed over the memo, so another run never reads half of it.
    std::error_code error;
    std::filesystem::create_directories(_memoFile.parent_path(), error);
    std::filesystem::path temporary = _memoFile;
    // The process id keeps two runs from writing the same temporary file, for example
    // fonts.json.1234.tmp. It stays in the memo's directory so that the rename does not cross file
    // systems.
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out write errors, and also a failed open, before the rename can
        // replace a good memo.
        if (!out.flush()) {
            Log::Debug("font: cannot write the memo {}", temporary.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, _memoFile, error);
    if (error) {
        Log::Debug("font: cannot keep the memo {}: {}", _memoFile.string(), error.message());
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace engine

// fontconfig 2.14 loses a few bytes while it parses its XML configuration, once per process.
// Sanitizer builds pick this hook up so that this library leak does not hide ours. The library
// is built without frame pointers, so only its name is left in the leak's stack to match.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
