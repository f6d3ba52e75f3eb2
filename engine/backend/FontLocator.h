#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds font files by family name through fontconfig. Answers are remembered in memory and,
// when a memo file is given, between runs: fontconfig reads its whole configuration before it
// answers the first question (about 10 ms), which a start-up should not pay for a family it
// found before. Only exact family matches are kept, each with the font file's size and
// modification time, so a changed or removed file is asked for again. A remembered face is
// trusted only once it is seen to work (it opens and has a glyph to draw, see FaceCheck);
// otherwise fontconfig is asked afresh and the memo rewritten with its answer.
class FontLocator {
public:
    struct Face {
        std::filesystem::path file;
        int index = 0;       // the face inside a collection (.ttc)
        std::string family;  // the family fontconfig matched (may differ from the one asked)
    };

    // Whether a face works. The default opens it with FreeType (through fontconfig) and asks
    // for a glyph; a text renderer may check more closely by drawing one.
    using FaceCheck = std::function<bool(const Face&)>;

    // Remembers between runs in DefaultMemoFile().
    FontLocator();
    // Remembers between runs in `memoFile`; an empty path keeps answers in memory only.
    explicit FontLocator(std::filesystem::path memoFile);

    // The best match for `family` (fontconfig falls back to a close one, which is logged);
    // nothing when fontconfig has no font at all.
    std::optional<Face> Find(std::string_view family);

    void SetFaceCheck(FaceCheck check) { _check = std::move(check); }
    static bool FaceOpens(const Face& face);

    // How many questions went to fontconfig (remembered answers cost none).
    size_t FontconfigQueries() const { return _queries; }

    // fonts.json in the cache directory.
    static std::filesystem::path DefaultMemoFile();

    // A face as the memo file keeps it: with the stamp its file had when it was found.
    struct Memo {
        Face face;
        uintmax_t size = 0;
        int64_t modified = 0;
    };
    using Memos = std::map<std::string, Memo, std::less<>>;
    static constexpr std::uintmax_t kMaxMemoBytes = 1u << 20;

    // The entries of a memo file's text that are well formed; nothing when the text is no
    // memo at all. Never throws.
    static std::optional<Memos> ParseMemo(std::string_view text);

private:
    std::optional<Face> Recall(std::string_view family);
    void Memorise(const Face& face);
    void ReadMemoFile();
    void WriteMemoFile() const;

    std::map<std::string, std::optional<Face>, std::less<>> _found;
    std::filesystem::path _memoFile;
    std::optional<Memos> _memos;  // read on first use
    FaceCheck _check = &FaceOpens;
    size_t _queries = 0;
};

}  // namespace engine
