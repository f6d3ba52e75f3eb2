#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/replay/ReplayArchive.h"
#include "engine/replay/ReplayDecoder.h"
#include "engine/replay/ReplayEncoder.h"
#include "engine/replay/ReplayReader.h"
#include "engine/replay/ReplaySession.h"
#include "engine/replay/ReplayWriter.h"

namespace {

namespace fs = std::filesystem;
using Status = engine::ReplayReader::Status;

class ReplayFormat : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("tezmo-replay-test-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    static engine::ReplayHeader Header() {
        engine::ReplayHeader header;
        header.gameVersion = "1.0.0";
        header.seed = 18446744073709551615ull;
        header.tablesChecksum = "0123456789abcdef";
        header.width = 540;
        header.height = 960;
        header.scene = "loading";
        header.language = 2;
        header.battleSpeed = 150;
        header.prefsJson = std::string("{\"Coin\":5}\0tail", 15);
        return header;
    }

    static engine::ReplayFrame Frame(int i) {
        engine::ReplayFrame frame;
        frame.delta = 0.016f + static_cast<float>(i) * 0.001f;
        frame.events.pointer.held = i % 2 == 0;
        frame.events.pointer.position = {static_cast<float>(i), 2.5f};
        frame.events.paused = i == 3;
        if (i % 7 == 6) {
            frame.events.resized = true;
            frame.outputWidth = 540 + i;
            frame.outputHeight = 1170;
        }
        for (int k = 0; k < i % 4; ++k) {
            frame.events.pointerEvents.push_back(
                {engine::InputEvent::Type::PointerMove, {static_cast<float>(k), 1.0f}});
        }
        for (int k = 0; k < i % 3; ++k)
            frame.delivered.push_back(engine::MainThreadQueue::ChannelOf("sdk") + k);
        if (i == 5) frame.outside.emplace_back("user-id", "00ff");
        return frame;
    }

    fs::path Write(int frames) const {
        const fs::path file = _dir / "session.tzreplay";
        engine::ReplayWriter writer;
        EXPECT_TRUE(writer.Open(file, Header()));
        for (int i = 0; i < frames; ++i)
            writer.Append(Frame(i));
        writer.Close();
        return file;
    }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path _dir;
};

TEST_F(ReplayFormat, WhatIsWrittenReadsBackFrameForFrame) {
    const engine::ReplayReader reader = engine::ReplayReader::FromFile(Write(40));
    ASSERT_EQ(reader.status(), Status::Complete) << reader.problem();
    const engine::ReplayHeader& header = reader.header();
    EXPECT_EQ(header.seed, Header().seed);
    EXPECT_EQ(header.prefsJson, Header().prefsJson);
    EXPECT_FALSE(header.runJson);
    EXPECT_EQ(header.language, 2);
    EXPECT_EQ(header.battleSpeed, 150);
    ASSERT_EQ(reader.frames().size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const engine::ReplayFrame& got = reader.frames()[i];
        const engine::ReplayFrame want = Frame(i);
        EXPECT_EQ(got.delta, want.delta);
        EXPECT_EQ(got.events.pointer.held, want.events.pointer.held);
        EXPECT_EQ(got.events.pointer.position.x, want.events.pointer.position.x);
        EXPECT_EQ(got.events.paused, want.events.paused);
        EXPECT_EQ(got.events.resized, want.events.resized);
        EXPECT_EQ(got.outputWidth, want.outputWidth);
        EXPECT_EQ(got.outputHeight, want.outputHeight);
        EXPECT_EQ(got.events.pointerEvents.size(), want.events.pointerEvents.size());
        EXPECT_EQ(got.delivered, want.delivered);
        EXPECT_EQ(got.outside, want.outside);
    }
}

TEST_F(ReplayFormat, AFileCutAnywherePlaysTheFramesBeforeTheCutAndSaysSo) {
    const std::string whole = Bytes(Write(200));
    for (size_t cut = 0; cut < whole.size(); cut += 7) {
        SCOPED_TRACE(cut);
        const engine::ReplayReader reader =
            engine::ReplayReader::FromBytes(std::string_view(whole).substr(0, cut));
        EXPECT_NE(reader.status(), Status::Complete);
        EXPECT_FALSE(reader.problem().empty());
        ASSERT_LE(reader.frames().size(), 200u);
        for (size_t i = 0; i < reader.frames().size(); ++i)
            EXPECT_EQ(reader.frames()[i].delta, Frame(static_cast<int>(i)).delta);
    }
}

TEST_F(ReplayFormat, DamagedOrForeignBytesAreToldApart) {
    std::string whole = Bytes(Write(50));
    struct Case {
        const char* name;
        std::string bytes;
        Status status;
    };
    std::string damaged = whole;
    damaged[damaged.size() / 2] ^= 0x5a;
    // The byte after the format version opens the compressed stream.
    std::string badStream = whole;
    badStream[engine::ReplayWriter::kMagic.size() + 1] ^= 0x5a;
    std::string otherVersion = whole;
    otherVersion[engine::ReplayWriter::kMagic.size()] = 9;
    const std::vector<Case> cases{
        {"empty", "", Status::NoReplay},
        {"text", "hello, this is no replay", Status::NoReplay},
        {"magic alone", std::string(engine::ReplayWriter::kMagic), Status::NoReplay},
        {"another format version", otherVersion, Status::OtherFormat},
        {"a byte flipped in the middle", damaged, Status::Damaged},
        {"the stream damaged before the header", badStream, Status::NoReplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ReplayReader reader = engine::ReplayReader::FromBytes(c.bytes);
        EXPECT_EQ(reader.status(), c.status);
        EXPECT_FALSE(reader.problem().empty());
    }
}

TEST_F(ReplayFormat, TheArchiveKeepsTheNewestSessions) {
    const fs::path folder = engine::ReplayArchive::Folder(_dir);
    fs::create_directories(folder);
    for (int i = 0; i < 25; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "session-20270101-0000%02d-1.tzreplay", i);
        std::ofstream(folder / name) << "x";
    }
    std::ofstream(folder / "notes.txt") << "kept";
    const fs::path next = engine::ReplayArchive::NewSessionFile(_dir);
    EXPECT_EQ(next.parent_path(), folder);
    int sessions = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        sessions += entry.path().extension() == ".tzreplay";
    EXPECT_EQ(sessions, engine::ReplayArchive::kKept - 1);
    EXPECT_FALSE(fs::exists(folder / "session-20270101-000000-1.tzreplay"));
    EXPECT_TRUE(fs::exists(folder / "session-20270101-000024-1.tzreplay"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST_F(ReplayFormat, TwoSessionsStartedInOneSecondByOneProcessGetFilesOfTheirOwn) {
    const fs::path first = engine::ReplayArchive::NewSessionFile(_dir);
    std::ofstream(first) << "recording";
    const fs::path second = engine::ReplayArchive::NewSessionFile(_dir);
    EXPECT_NE(first, second);
    EXPECT_EQ(second.parent_path(), first.parent_path());
    EXPECT_EQ(second.extension(), ".tzreplay");
}

TEST_F(ReplayFormat, TheArchiveLeavesAReplayThePlayerKeptThereAlone) {
    const fs::path folder = engine::ReplayArchive::Folder(_dir);
    fs::create_directories(folder);
    std::ofstream(folder / "best-run.tzreplay") << "mine";
    for (int i = 0; i < 25; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "session-20270101-0000%02d-1.tzreplay", i);
        std::ofstream(folder / name) << "x";
    }
    engine::ReplayArchive::NewSessionFile(_dir);
    EXPECT_TRUE(fs::exists(folder / "best-run.tzreplay"));
    int sessions = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        sessions += entry.path().filename().string().starts_with("session-");
    EXPECT_EQ(sessions, engine::ReplayArchive::kKept - 1);
}

TEST_F(ReplayFormat, AFaultLoggedWhileRecordingNamesTheReplayFile) {
    engine::LogCapture log;
    const fs::path file = _dir / "faulty.tzreplay";
    engine::ReplaySession& session = engine::ReplaySession::Instance();
    ASSERT_TRUE(session.StartRecording(file, Header()));
    engine::Log::Error("routine failed: boom");
    engine::Log::Warning("only a warning");
    session.Stop();
    engine::Log::Error("after the session");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "routine failed: boom (replay: " + file.string() + ")"));
    EXPECT_FALSE(log.Contains("only a warning (replay"));
    EXPECT_FALSE(log.Contains("after the session (replay"));
    EXPECT_EQ(engine::ReplayReader::FromFile(file).status(), Status::Complete);
}

TEST(ReplayDecoder, ValuesPastTheEndOrOutOfBoundsFailAndStayFailed) {
    engine::ReplayEncoder out;
    out.Varint(300);
    out.Bytes("abc");
    engine::ReplayDecoder in(out.data());
    EXPECT_EQ(in.Bounded(299), 0u);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.Bytes(10), "");

    const std::string elevenMore(11, '\xff');  // the decoder only views its bytes
    engine::ReplayDecoder tooLong(elevenMore);
    tooLong.Varint();
    EXPECT_TRUE(tooLong.failed());
}

TEST(ReplayQueue, AReplayedDrainWaitsForTheRecordedSendersAndRunsTheirsInTheRecordedOrder) {
    engine::MainThreadQueue& queue = engine::MainThreadQueue::Instance();
    queue.Drain();
    const uint32_t video = engine::MainThreadQueue::ChannelOf("video");
    const uint32_t banner = engine::MainThreadQueue::ChannelOf("banner");
    std::mutex mutex;
    std::vector<std::string> ran;
    auto sender = [&](const char* name, int count) {
        return std::thread([&, name, count] {
            const engine::MainThreadQueue::Channel channel(name);
            for (int i = 0; i < count; ++i) {
                queue.Post([&, name, i] {
                    std::lock_guard lock(mutex);
                    ran.push_back(std::string(name) + std::to_string(i));
                });
            }
        });
    };
    // The recording had the banner's first answer, then the video's two; the live senders race.
    queue.ExpectNextDrain(std::vector<uint32_t>{banner, video, video});
    std::thread videos = sender("video", 3);
    std::thread banners = sender("banner", 2);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"banner0", "video0", "video1"}));
    EXPECT_EQ(queue.LastDrained(), (std::vector<uint32_t>{banner, video, video}));
    EXPECT_FALSE(queue.MissedLastDrain());
    videos.join();
    banners.join();
    EXPECT_EQ(queue.Pending(), 2u);
    queue.ExpectNextDrain(std::nullopt);
    queue.Drain();
    EXPECT_EQ(ran.size(), 5u);
    EXPECT_NE(engine::MainThreadQueue::ChannelOf(""), 0u);
}

}  // namespace
