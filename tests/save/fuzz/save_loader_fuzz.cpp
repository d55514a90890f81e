// libFuzzer target: feeds bytes to the save loader. Any input either loads or is refused
// cleanly (a SaveFileError, nothing changed), and a state that loaded saves and loads again
// to the same document.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
    return 0;
}
