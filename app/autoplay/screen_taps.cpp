#include "autoplay/screen_taps.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {

std::string ScreenTaps::PathOf(std::string_view path) const {
    // The driver knows names only: a ".." steps out of the root (to a notice beside a screen).
    std::vector<std::string_view> parts;
    const std::string full = path.empty() ? root_ : root_ + "/" + std::string(path);
    const std::string_view rest(full);
    for (std::size_t from = 0; from <= rest.size();) {
        const std::size_t end = std::min(rest.find('/', from), rest.size());
        const std::string_view name = rest.substr(from, end - from);
        if (name == ".." && !parts.empty()) {
            parts.pop_back();
        } else if (!name.empty() && name != "..") {
            parts.push_back(name);
        }
        from = end + 1;
    }
    std::string joined;
    for (const std::string_view name : parts) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += name;
    }
    return joined;
}

namespace {

// A path of names with none left empty: each of its objects lies below the one before.
bool PlainPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' &&
           path.find("//") == std::string_view::npos && path.find("..") == std::string_view::npos;
}

}  // namespace

std::shared_ptr<const ui::ObjectAtPath> ScreenTaps::Above(std::string_view path) const {
    if (path.empty()) {
        if (rootFound_ == nullptr) {
            rootFound_ = std::make_shared<const ui::ObjectAtPath>(PathOf(""));
        }
        return rootFound_;
    }
    if (const auto kept = above_.find(path); kept != above_.end()) {
        return kept->second;
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view parent =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    auto made = std::make_shared<const ui::ObjectAtPath>(
        Above(parent), slash == std::string_view::npos ? path : path.substr(slash + 1));
    above_.emplace(std::string(path), made);
    return made;
}

engine::GameObject* ScreenTaps::Find(std::string_view path) const {
    if (engine_ == nullptr) {
        return nullptr;
    }
    // The root itself, asked every frame whether it shows: its kept look-up, without a search
    // of the paths by name.
    if (path.empty()) {
        if (rootFound_ == nullptr) {
            rootFound_ = std::make_shared<const ui::ObjectAtPath>(PathOf(""));
        }
        return rootFound_->Find(*engine_);
    }
    // Looked for by where the path lies first; its characters decide.
    const std::size_t slot = reinterpret_cast<std::uintptr_t>(path.data()) % kByAddress;
    if (const auto* entry = byAddress_[slot]; entry != nullptr && entry->first == path) {
        return entry->second.Find(*engine_);
    }
    auto kept = found_.find(path);
    if (kept == found_.end()) {
        // Paths below the root look for the root, and for the objects they share on the way,
        // once between them.
        ui::ObjectAtPath found = path.find("..") != std::string_view::npos
                                     ? ui::ObjectAtPath(PathOf(path))
                                 : PlainPath(path) ? ui::ObjectAtPath(*Above(path))
                                                   : ui::ObjectAtPath(Above(""), path);
        kept = found_.emplace(std::string(path), std::move(found)).first;
    }
    byAddress_[slot] = &*kept;
    return kept->second.Find(*engine_);
}

bool ScreenTaps::Shown(std::string_view path) const {
    const engine::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
}

bool ScreenTaps::Tap(std::string_view path) const {
    const engine::GameObject* object = Find(path);
    return object != nullptr && driver_->Click(*object).ok();
}

bool ScreenTaps::Tap(const engine::GameObject& object) const {
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (engine_ == nullptr || rect == nullptr || !object.activeInHierarchy()) {
        return false;
    }
    driver_->Tap(rect->screenRect().center());
    return true;
}

}  // namespace tavern::app
