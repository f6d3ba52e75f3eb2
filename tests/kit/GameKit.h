#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameApp.h"
#include "GameDriver.h"

namespace kit {

struct KitOptions {
    bool clearSave = false;
    uint64_t seed = 1;
    std::string startScene = "loading";
    // The headless frame in pixels (a 9:16 phone unless a test asks for another screen).
    int width = 540;
    int height = 960;
    // Keep the data directory of an earlier kit (to test what survives a restart).
    std::filesystem::path dataDirectory{};
    // Tests read the game in language 0 unless they ask for another; nothing starts it as a
    // player's game starts: the stored choice, else the system's language.
    std::optional<int> language = 0;
    // Battles run at the normal pace (percent) unless a test asks otherwise; nothing: the
    // stored choice, as in a player's game.
    std::optional<int> battleSpeed = 100;
};

// Boots the whole game headless: a temporary data directory, the fixed 1/60 s delta,
// a seeded random source and a scripted pointer. Tests drive it as a player would.
class GameKit {
public:
    static constexpr float kDelta = host::GameDriver::kDelta;

    explicit GameKit(KitOptions options = {});
    ~GameKit();
    GameKit(const GameKit&) = delete;
    GameKit& operator=(const GameKit&) = delete;

    void Frame();
    void Frames(int count);
    // Runs frames until `condition` holds or `seconds` of frames (at the fixed delta)
    // have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    bool RunUntilScene(const std::string& sceneName, float seconds);

    // The current scene's name, or "" while none is entered.
    std::string CurrentScene() const;
    const std::filesystem::path& dataDirectory() const { return _dataDirectory; }
    Tezmo::GameApp& app() { return *_app; }
    // Drives the game as a player does (the same driver scripts and the bot use).
    host::GameDriver& driver() { return *_driver; }

    // Quits as the host does when the window closes (the facade is released).
    void Quit();

private:
    std::filesystem::path _dataDirectory;
    bool _ownsDataDirectory = false;
    bool _quit = false;
    std::unique_ptr<Tezmo::GameApp> _app;
    std::unique_ptr<host::GameDriver> _driver;
};

// A fresh, empty temporary directory that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace kit
