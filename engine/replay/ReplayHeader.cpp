#include "engine/replay/ReplayHeader.h"

#include "engine/replay/ReplayDecoder.h"
#include "engine/replay/ReplayEncoder.h"

namespace engine {

namespace {

constexpr size_t kMostText = 4096;
constexpr size_t kMostFile = 64u << 20;
constexpr uint64_t kMostSide = 1u << 16;

void EncodeFile(ReplayEncoder& out, const std::optional<std::string>& file) {
    out.Varint(file ? 1 : 0);
    if (file) out.Bytes(*file);
}

std::optional<std::string> DecodeFile(ReplayDecoder& in) {
    if (in.Bounded(1) == 0) return std::nullopt;
    return in.Bytes(kMostFile);
}

}  // namespace

void ReplayHeader::Encode(ReplayEncoder& out) const {
    out.Bytes(gameVersion);
    out.Varint(seed);
    out.Bytes(tablesChecksum);
    out.Varint(static_cast<uint64_t>(width));
    out.Varint(static_cast<uint64_t>(height));
    out.Varint(headless ? 1 : 0);
    out.Bytes(scene);
    out.Varint(clearSave ? 1 : 0);
    out.OptionalInt(language.has_value(), language.value_or(0));
    out.OptionalInt(battleSpeed.has_value(), battleSpeed.value_or(0));
    EncodeFile(out, adsConfig);
    EncodeFile(out, prefsJson);
    EncodeFile(out, runJson);
}

bool ReplayHeader::Decode(ReplayDecoder& in) {
    gameVersion = in.Bytes(kMostText);
    seed = in.Varint();
    tablesChecksum = in.Bytes(kMostText);
    width = static_cast<int>(in.Bounded(kMostSide));
    height = static_cast<int>(in.Bounded(kMostSide));
    headless = in.Bounded(1) == 1;
    scene = in.Bytes(kMostText);
    clearSave = in.Bounded(1) == 1;
    language = in.OptionalInt();
    battleSpeed = in.OptionalInt();
    adsConfig = DecodeFile(in);
    prefsJson = DecodeFile(in);
    runJson = DecodeFile(in);
    return !in.failed();
}

}  // namespace engine
