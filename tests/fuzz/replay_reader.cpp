// Arbitrary bytes as a replay file: the reader must never crash, throw or hang; what it reads
// (all of it, or the frames before the damage) must write back into a replay that reads
// completely and the same.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/replay/ReplayEncoder.h"
#include "engine/replay/ReplayReader.h"
#include "engine/replay/ReplayWriter.h"

namespace {

// The same layout ReplayWriter puts on the disk, made in memory.
std::string Rewrite(const engine::ReplayReader& reader) {
    engine::ReplayEncoder body;
    reader.header().Encode(body);
    for (const engine::ReplayFrame& frame : reader.frames()) {
        body.Varint(engine::ReplayWriter::kFrameRecord);
        frame.Encode(body);
    }
    body.Varint(engine::ReplayWriter::kEndRecord);
    body.Varint(reader.frames().size());
    uLongf size = compressBound(static_cast<uLong>(body.data().size()));
    std::string packed(size, '\0');
    fuzz::Check(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                         reinterpret_cast<const Bytef*>(body.data().data()),
                         static_cast<uLong>(body.data().size())) == Z_OK);
    packed.resize(size);
    engine::ReplayEncoder prefix;
    prefix.Varint(engine::ReplayHeader::kFormatVersion);
    return std::string(engine::ReplayWriter::kMagic) + prefix.data() + packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::ReplayReader reader = engine::ReplayReader::FromBytes(bytes);
    using Status = engine::ReplayReader::Status;
    fuzz::Check(reader.status() == Status::Complete || !reader.problem().empty());
    if (reader.status() == Status::NoReplay || reader.status() == Status::OtherFormat) {
        fuzz::Check(reader.frames().empty());
        return 0;
    }
    const engine::ReplayReader again = engine::ReplayReader::FromBytes(Rewrite(reader));
    fuzz::Check(again.status() == Status::Complete);
    fuzz::Check(again.frames().size() == reader.frames().size());
    fuzz::Check(again.header().seed == reader.header().seed);
    fuzz::Check(again.header().prefsJson == reader.header().prefsJson);
    for (size_t i = 0; i < reader.frames().size(); ++i) {
        const engine::ReplayFrame& a = reader.frames()[i];
        const engine::ReplayFrame& b = again.frames()[i];
        fuzz::Check(a.delivered == b.delivered && a.outside == b.outside &&
                    a.events.pointerEvents.size() == b.events.pointerEvents.size());
    }
    return 0;
}
