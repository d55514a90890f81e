// libFuzzer target: feeds bytes to the save loader. Any input either loads or is refused
// cleanly (a SaveFileError, nothing changed), and a state that loaded saves and loads again
// to the same document. A file that loads is then loaded into the shipped game, which plays a
// few frames on it: a value that loads but breaks the game fails here.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game_host.hpp"
#include "platform/engine/log.hpp"
#include "run_options.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "save/save_document.hpp"
#include "save/save_file_error.hpp"
#include "save_world.hpp"

namespace {

using Storage::Testing::SaveWorld;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "tavern_save_fuzz";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

// Loads `text` into a fresh run and rebuilds; the document of the state it ends with.
std::string LoadAndPack(SaveWorld& world, std::string_view text) {
    world.service->LoadFromText(text);
    world.DestroyFlagged();
    try {
        world.service->Cleanup();
    } catch (const std::exception& error) {
        Fail("the rebuild failed part way", error.what());
    }
    return world.Document();
}

// The shipped game, begun once; each input that loads replaces its state.
tavern::app::GameHost& Game() {
    static tavern::app::GameHost* host = [] {
        const auto data = Folder() / "game";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        auto* game = new tavern::app::GameHost({TAVERN_DEFAULT_ASSETS_DIR, data, 1});
        for (int frame = 0; frame < 30; ++frame) {
            game->Frame(tavern::app::kFrameStep);
        }
        game->engine().log().Clear();
        return game;
    }();
    return *host;
}

// Loads a document that the loader accepted into the running game and plays frames on it;
// any exception in a system, or a save of that state that does not load, is a failure.
void PlayFrames(std::string_view text) {
    tavern::app::GameHost& game = Game();
    auto& service = game.container().Resolve<Storage::ContextsToSaveModelService>();
    try {
        service.LoadFromText(text);
    } catch (const Storage::SaveFileError&) {
        // The shipped content caps values by other definitions than the test world's: a
        // refusal is a clean outcome here too.
        return;
    }
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Frame(tavern::app::kFrameStep);
    }
    for (const engine::LogEntry& entry : game.engine().log().Entries()) {
        if (entry.type == engine::LogType::Exception) {
            Fail("the game failed on a loaded state", entry.text + "\n" + std::string(text));
        }
    }
    game.engine().log().Clear();
    const std::string saved = Storage::SaveDocument::Write(service.Pack());
    if (!service.Loads(saved)) {
        Fail("the game's state after a load does not load again", saved);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string first;
    {
        SaveWorld world(Folder());
        const std::string before = world.Document();
        try {
            first = LoadAndPack(world, text);
        } catch (const Storage::SaveFileError&) {
            if (world.service->IsLoading() || world.Document() != before) {
                Fail("a refused file changed the state", std::string(text));
            }
            return 0;
        }
    }
    SaveWorld again(Folder());
    std::string second;
    try {
        second = LoadAndPack(again, first);
    } catch (const Storage::SaveFileError& error) {
        Fail("a saved state does not load again", error.what());
    }
    if (second != first) {
        Fail("the state changed on the second round", first + "\n" + second);
    }
    PlayFrames(text);
    return 0;
}
