// Prints where a player presses in a 540 x 960 window, found by playing the same steps
// headless: "NAME X Y" for the fight button, the tutorial's close button, every board cell
// ("cell R C X Y", with "hero R C" for where the hero stands), the battle's home button, the
// settings' leave button and the result's confirm button. The window test clicks there.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "GameApp.h"
#include "GameDriver.h"
#include "ViewPaths.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Player.h"
#include "game/system/RefereeSystem.h"

namespace {

bool Print(host::GameDriver& driver, const std::string& name, const char* path) {
    // Views open with a short animation; measure where the element comes to rest.
    driver.Wait(1.0f);
    const auto point = driver.NodePoint(path);
    if (!point) {
        std::cerr << "layout_probe: " << path << " is not on screen\n";
        return false;
    }
    std::cout << name << " " << static_cast<int>(point->x) << " " << static_cast<int>(point->y)
              << "\n";
    return true;
}

bool Ready() {
    Tezmo::RefereeSystem* referee = host::GameDriver::Referee();
    Tezmo::Player* player = referee ? referee->GetPlayer() : nullptr;
    return player && player->IsReady() && referee->Round() == 1;
}

int Probe(host::GameDriver& driver) {
    using host::ViewPaths;
    if (!driver.RunUntil([&] { return driver.FindNode(ViewPaths::Fight) != nullptr; }, 10.0f) ||
        !Print(driver, "fight", ViewPaths::Fight) || !driver.Tap(ViewPaths::Fight))
        return 1;
    if (!driver.RunUntil([&] { return driver.FindNode(ViewPaths::TutorialClose) != nullptr; },
                         10.0f) ||
        !Print(driver, "tutorial", ViewPaths::TutorialClose) ||
        !driver.Tap(ViewPaths::TutorialClose))
        return 1;
    if (!driver.RunUntil(Ready, 20.0f)) {
        std::cerr << "layout_probe: the first turn did not come\n";
        return 1;
    }
    Tezmo::CheckerBoard* board = host::GameDriver::Board();
    for (int row = 0; row < board->Row(); ++row) {
        for (int col = 0; col < board->Col(); ++col) {
            const auto point = driver.CellPoint(row, col);
            if (!point) continue;
            std::cout << "cell " << row << " " << col << " " << static_cast<int>(point->x) << " "
                      << static_cast<int>(point->y) << "\n";
            if (driver.ContentOf(row, col) == host::CellContent::Hero)
                std::cout << "hero " << row << " " << col << "\n";
            const Tezmo::Lattice* cell = board->GetLattice(row, col);
            const engine::GameObject* top = cell ? cell->Peek() : nullptr;
            if (top) std::cout << "top " << row << " " << col << " " << top->name() << "\n";
        }
    }
    if (!Print(driver, "home", ViewPaths::BattleHome) || !driver.Tap(ViewPaths::BattleHome))
        return 1;
    if (!driver.RunUntil([&] { return driver.FindNode(ViewPaths::LeaveBattle) != nullptr; },
                         5.0f) ||
        !Print(driver, "leave", ViewPaths::LeaveBattle) || !driver.Tap(ViewPaths::LeaveBattle))
        return 1;
    if (!driver.RunUntil([&] { return driver.FindNode(ViewPaths::ResultConfirm) != nullptr; },
                         10.0f) ||
        !Print(driver, "ok", ViewPaths::ResultConfirm))
        return 1;
    return 0;
}

}  // namespace

int main() {
    const auto data = std::filesystem::temp_directory_path() /
                      ("tezmo-layout-probe-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Paths::SetDataDirectory(data);
    engine::PlayerPrefs::Open(data);
    // The window session plays with the same seed, so the board it meets can be the same.
    engine::Random::Seed(3);
    Tezmo::GameAppOptions options;
    options.headless = true;
    options.startScene = "main";
    auto app = Tezmo::GameApp::Create(options);
    if (!app) return 1;
    host::GameDriver driver(*app);
    const int status = Probe(driver);
    app->Quit();
    app.reset();
    std::filesystem::remove_all(data);
    return status;
}
