/*
 * Finds scene objects by paths of names and feeds made-up pointer input to the canvases. A kept
 * look-up answers from its last result while the engine, the structure version and the found
 * object's state allow it; otherwise it walks the hierarchy again, and look-ups on one thread
 * share the last first root they found. The listings follow the current draw order. Clicks and
 * slides ask the EventSystem what is on top at their point and queue a press and release only if
 * the element, something below it or an allowed ancestor takes them. The raw gestures queue their
 * events without that check.
 */
#include "platform/ui/ui_driver.hpp"

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/execute_events.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/roots_named.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"

namespace ui {

namespace {

// The next name of a path (empty ones left out), taken off its front; "" at its end.
std::string_view NextName(std::string_view& rest) {
    // Empty names come from leading, doubled or trailing slashes: "/Canvas//Title/" gives
    // "Canvas", then "Title", then "".
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        // The last name has no slash after it. npos + 1 wraps to 0, which would take nothing off
        // and give the same name again without end, so that case removes the whole rest.
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
        if (!name.empty()) {
            return name;
        }
    }
    return {};
}

// The first object below `from` at the names from `index` on (`nameAt(i)` the i-th of
// `count`), depth first in child order.
template <class NameAt>
engine::GameObject* FindBelow(engine::GameObject& from, std::size_t index, std::size_t count,
                              const NameAt& nameAt) {
    // All names are used up. A path of one name comes here straight from the root, which is then
    // the answer itself.
    if (index == count) {
        return &from;
    }
    const std::string_view name = nameAt(index);
    const bool last = index + 1 == count;
    for (engine::Transform* child : from.transform().children()) {
        engine::GameObject& object = child->gameObject();
        // A destroyed object is passed over together with everything below it.
        if (object.IsNamed(name) && !object.isDestroyed()) {
            if (last) {
                return &object;
            }
            // A match of this name alone does not settle the search: if the first "List" has no
            // "Item" below it, the loop goes on to the next sibling called "List".
            if (engine::GameObject* found = FindBelow(object, index + 1, count, nameAt)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string FirstText(const engine::GameObject& object) {
    const auto* text = object.GetComponentInChildren<Text>();
    return text == nullptr ? std::string() : text->text;
}

}  // namespace

ObjectAtPath::ObjectAtPath(std::string path) : path_(std::move(path)) {
    SplitNames();
}

// Members are initialised in the order they are declared, so path_ reads the parameter before
// prefix_ takes it over, and restFrom_ reads prefix_ afterwards. The prefix must not be null.
// "Canvas/Panel" with the rest "Title" gives three names and a restFrom_ of 2.
ObjectAtPath::ObjectAtPath(std::shared_ptr<const ObjectAtPath> prefix, std::string_view rest)
    : path_(prefix->path() + "/" + std::string(rest)),
      prefix_(std::move(prefix)),
      restFrom_(prefix_->names_.size()) {
    // The prefix's names come first: no name runs across the slash between them.
    SplitNames();
}

void ObjectAtPath::SplitNames() {
    std::string_view rest = path_;
    for (std::string_view name = NextName(rest); !name.empty(); name = NextName(rest)) {
        // Places count from the start of path_: "Canvas//Title" gives {0, 6} and {8, 5}. path_
        // must keep its text from here on, or the places would point at the wrong characters.
        names_.push_back({static_cast<std::uint32_t>(name.data() - path_.data()),
                          static_cast<std::uint32_t>(name.size())});
    }
}

// An index equal to the number of names gives `from` itself, as when the rest below a prefix holds
// no names.
engine::GameObject* ObjectAtPath::Below(engine::GameObject& from, std::size_t index) const {
    return FindBelow(from, index, names_.size(), [this](std::size_t at) { return NameAt(at); });
}

namespace {

// The first root of a name that was not destroyed, as the last search of the roots found it,
// and the engine and scenes' structure version then. Every kept look-up from a root begins
// there, and the autoplay's parts each keep their own below the same canvas: the roots of
// every scene were walked for each. Until the structure changes no root is made, freed or
// renamed, and one destroyed stays so: while this root is not destroyed, none before it can
// match.
struct FirstRoot {
    // Null until the first search, so the initial state matches no engine.
    const engine::Engine* engine = nullptr;
    std::uint64_t version = 0;
    std::string name;
    // nullptr: no root of the name.
    engine::GameObject* root = nullptr;
};
// There is one slot for each thread: a search that starts from another name, or in another engine,
// replaces what it held.
thread_local FirstRoot firstRoot;

}  // namespace

// As UiDriver::Search of the whole path.
engine::GameObject* ObjectAtPath::Search(engine::Engine& engine) const {
    // A path such as "" or "/" has no names, and NameAt(0) below needs at least one.
    if (names_.empty()) {
        return nullptr;
    }
    const std::string_view first = NameAt(0);
    const std::uint64_t version = engine::GameObject::structureVersion();
    FirstRoot& kept = firstRoot;
    // kept.root may be read only after this test. Freeing an object changes the version, so an
    // equal version means that the pointer still leads to an existing object.
    if (kept.engine == &engine && kept.version == version && kept.name == first) {
        if (kept.root == nullptr) {
            return nullptr;
        }
        if (!kept.root->isDestroyed()) {
            if (engine::GameObject* found = Below(*kept.root, 1)) {
                return found;
            }
        }
        // A later root of the name may hold the rest.
    }
    // The root kept and the object found can belong to different roots. With two roots named
    // "Canvas" and "Title" only below the second, the first is kept and the second one's "Title"
    // is returned.
    engine::GameObject* firstOfName = nullptr;
    engine::GameObject* found = nullptr;
    for (engine::GameObject* root : RootsNamed::Of(engine, first)) {
        if (!root->isDestroyed()) {
            firstOfName = firstOfName != nullptr ? firstOfName : root;
            found = Below(*root, 1);
            if (found != nullptr) {
                break;
            }
        }
    }
    // The slot is filled after a failed search too, with the first root of the name or nullptr, so
    // the next look-up need not repeat the walk to learn that no such root exists.
    kept.engine = &engine;
    kept.version = version;
    // `first` is a view into this look-up's path_, which may be gone by the next search, so its
    // characters are copied.
    kept.name.assign(first);
    kept.root = firstOfName;
    return found;
}

engine::GameObject* ObjectAtPath::Find(engine::Engine& engine) const {
    // Nothing that decides the search has changed: the same object would be found. A destroyed
    // one is passed over by the search, which goes on to what follows it.
    const std::uint64_t version = engine::GameObject::structureVersion();
    // "Not found" is kept as well: a path without an object costs no new walk until the version
    // changes.
    if (engine_ == &engine && version_ == version &&
        (found_ == nullptr || !found_->isDestroyed())) {
        return found_;
    }
    if (prefix_ == nullptr) {
        found_ = Search(engine);
    } else {
        // The search meets the prefix's first match before any other: what lies below it is
        // found first, and nothing is found where the prefix has no match at all.
        engine::GameObject* from = prefix_->Find(engine);
        // The prefix's names are already matched, so the search goes on from restFrom_ instead of
        // from the root.
        found_ = from != nullptr ? Below(*from, restFrom_) : nullptr;
        // Another object may match the prefix too. If the first "Canvas/List" has no "Item" but a
        // second one does, only the search of the whole path finds it.
        if (from != nullptr && found_ == nullptr) {
            found_ = Search(engine);
        }
    }
    engine_ = &engine;
    version_ = version;
    return found_;
}

bool ObjectAtPath::Shown(engine::Engine& engine) const {
    const engine::GameObject* object = Find(engine);
    return object != nullptr && object->activeInHierarchy();
}

// Neither reads nor changes any kept result. The names are views into the caller's characters,
// which need to last only for this call.
engine::GameObject* UiDriver::Search(engine::Engine& engine, std::string_view path) {
    std::vector<std::string_view> names;
    for (std::string_view name = NextName(path); !name.empty(); name = NextName(path)) {
        names.push_back(name);
    }
    if (names.empty()) {
        return nullptr;
    }
    const auto nameAt = [&names](std::size_t at) { return names[at]; };
    for (engine::Scene* scene : engine.scenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            if (root->IsNamed(names[0]) && !root->isDestroyed()) {
                if (engine::GameObject* found = FindBelow(*root, 1, names.size(), nameAt)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

engine::GameObject* UiDriver::Find(std::string_view path) const {
    // The map is asked with the view itself, and a string is made only for a path not seen before.
    // Each spelling has its own entry, so "A/B" and "A//B" are kept apart though they lead to the
    // same object.
    auto kept = found_.find(path);
    if (kept == found_.end()) {
        kept = found_.emplace(std::string(path), ObjectAtPath(std::string(path))).first;
    }
    return kept->second.Find(engine_);
}

// Climbs from the object to its root, putting each parent's name in front. Siblings may share a
// name, so Find on the result can give an earlier object than the one passed in.
std::string UiDriver::PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform().parent(); at != nullptr;
         at = at->parent()) {
        path = at->gameObject().name() + "/" + path;
    }
    return path;
}

std::vector<VisibleNode> UiDriver::VisibleTree() const {
    std::vector<VisibleNode> nodes;
    for (const DrawnObject& drawn : DrawOrder(engine_)) {
        const engine::GameObject& object = *drawn.object;
        VisibleNode node;
        node.path = PathOf(object);
        node.depth = drawn.depth;
        // The parts below are independent: a field whose component is absent keeps its default,
        // which for the optional ones means unset.
        if (const auto* graphic = object.GetComponent<Graphic>()) {
            node.alpha = graphic->effectiveAlpha();
        }
        if (const auto* text = object.GetComponent<Text>()) {
            node.text = text->text;
        }
        if (const auto* image = object.GetComponent<Image>()) {
            // An Image without a sprite gives an empty identifier rather than an unset one, so
            // Describe prints "[]" for it and nothing for an object without an Image.
            node.sprite = image->sprite == nullptr ? std::string() : image->sprite->name();
            node.fill = image->fillAmount;
        }
        if (const auto* selectable = object.GetComponent<Selectable>()) {
            node.control = true;
            node.interactable = selectable->IsInteractable();
        }
        if (const auto* slider = object.GetComponent<Slider>()) {
            node.sliderValue = slider->value();
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

std::string UiDriver::Describe() const {
    std::ostringstream out;
    for (const VisibleNode& node : VisibleTree()) {
        // For a root's path rfind gives npos, and npos + 1 wraps to 0, so the whole name is
        // printed. "Canvas/Title" has its slash at 6 and prints from 7, "Title".
        out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ')
            << node.path.substr(node.path.rfind('/') + 1);
        if (node.text) {
            out << " \"" << *node.text << "\"";
        }
        if (node.sprite) {
            out << " [" << *node.sprite;
            // Only a partial fill is printed: sprite "frame" at fill 0.5 shows as [frame 0.5], at
            // fill 1 as [frame].
            if (node.fill && *node.fill < 1) {
                out << " " << *node.fill;
            }
            out << "]";
        }
        if (node.alpha < 1) {
            out << " alpha " << node.alpha;
        }
        if (node.sliderValue) {
            out << " = " << *node.sliderValue;
        }
        if (node.control && !node.interactable) {
            out << " (disabled)";
        }
        out << "\n";
    }
    return out.str();
}

std::vector<VisibleButton> UiDriver::VisibleButtons() const {
    std::vector<VisibleButton> buttons;
    for (const DrawnObject& drawn : DrawOrder(engine_)) {
        const auto* selectable = drawn.object->GetComponent<Selectable>();
        // Disabled controls stay in the list, with `interactable` false; only objects without a
        // Selectable are left out.
        if (selectable == nullptr) {
            continue;
        }
        buttons.push_back({PathOf(*drawn.object), FirstText(*drawn.object),
                           selectable->IsInteractable(),
                           drawn.object->GetComponent<Slider>() != nullptr});
    }
    return buttons;
}

// Asked for anew at each use and not kept, so input goes to whichever EventSystem is current at
// that moment.
EventSystem& UiDriver::System() const {
    EventSystem* system = EventSystem::current(engine_);
    if (system == nullptr) {
        throw std::logic_error("no EventSystem in the running scenes");
    }
    return *system;
}

// Decides from the present layout whether a tap would reach the element, and queues it only then.
// A refused tap leaves the queue untouched and gives its reason in `message`.
TapResult UiDriver::TapAt(const engine::GameObject& element, glm::vec2 point) {
    TapResult result;
    // The element's path is named only in what went wrong: most taps land.
    if (!element.activeInHierarchy()) {
        result.message = PathOf(element) + " is not shown";
        return result;
    }
    EventSystem& system = System();
    engine::GameObject* hit = system.Top(point).gameObject;
    result.took = hit == nullptr ? std::string() : PathOf(*hit);
    // A hit on something below the element, such as a label on a button, counts as the element's
    // own.
    if (hit == nullptr || !hit->transform().IsChildOf(element.transform())) {
        // The tap may still land on the element's own ancestor (a child without a graphic).
        const bool ancestorTakes = hit != nullptr &&
                                   element.transform().IsChildOf(hit->transform()) &&
                                   element.GetComponent<Graphic>() == nullptr;
        // An element with a Graphic of its own gets no such allowance: if its ancestor is on top
        // at the point, the tap counts as covered.
        if (!ancestorTakes) {
            result.message = PathOf(element) + " is covered: the tap goes to " +
                             (hit == nullptr ? std::string("nothing") : result.took);
            return result;
        }
    }
    // Both events carry the same pointer and point. They are only queued here, so the control has
    // not reacted yet when the result is returned.
    system.Enqueue({PointerInput::Kind::Down, 0, point, {}});
    system.Enqueue({PointerInput::Kind::Up, 0, point, {}});
    result.delivered = true;
    const auto* selectable = element.GetComponentInParent<Selectable>();
    // With no Selectable found there is nothing to be disabled, so the tap counts as interactable
    // and ok() is true.
    result.interactable = selectable == nullptr || selectable->IsInteractable();
    // `delivered` stays true here, as the events are already queued; ok() is false because the
    // control will not react.
    if (!result.interactable) {
        result.message = PathOf(element) + " is not interactable";
    }
    return result;
}

TapResult UiDriver::Click(const std::string& path) {
    engine::GameObject* element = Find(path);
    if (element == nullptr) {
        TapResult result;
        result.message = "no object at " + path;
        return result;
    }
    return Click(*element);
}

TapResult UiDriver::Click(const engine::GameObject& element) {
    const auto* rect = element.GetComponent<RectTransform>();
    if (rect == nullptr) {
        TapResult result;
        result.message = PathOf(element) + " has no RectTransform";
        return result;
    }
    return TapAt(element, rect->screenRect().center());
}

TapResult UiDriver::Slide(const std::string& path, float value) {
    engine::GameObject* element = Find(path);
    if (element == nullptr || element->GetComponent<Slider>() == nullptr) {
        TapResult result;
        result.message = "no slider at " + path;
        return result;
    }
    return Slide(*element, value);
}

TapResult UiDriver::Slide(const engine::GameObject& element, float value) {
    const auto* slider = element.GetComponent<Slider>();
    if (slider == nullptr) {
        TapResult result;
        result.message = "no slider at " + PathOf(element);
        return result;
    }
    // The slider is set by a single tap at the place of `value`, not by a drag. That point is the
    // one tested for cover, so a slider whose centre is covered can still be set elsewhere along
    // its length.
    return TapAt(element, slider->ScreenPointOf(value));
}

void UiDriver::Press(glm::vec2 point, int pointerId) {
    System().Enqueue({PointerInput::Kind::Down, pointerId, point, {}});
}

void UiDriver::Move(glm::vec2 point, int pointerId) {
    System().Enqueue({PointerInput::Kind::Move, pointerId, point, {}});
}

void UiDriver::Release(glm::vec2 point, int pointerId) {
    System().Enqueue({PointerInput::Kind::Up, pointerId, point, {}});
}

// No frame marker is queued between press and release, unlike in Drag.
void UiDriver::Tap(glm::vec2 point, int pointerId) {
    Press(point, pointerId);
    Release(point, pointerId);
}

bool UiDriver::Tap(const engine::GameObject& worldObject, const engine::Camera* camera) {
    if (camera == nullptr) {
        camera = engine::Camera::main(engine_);
    }
    if (camera == nullptr) {
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldObject.transform().position());
    // z is the depth in front of the camera: at 0 or below the projected x and y mean nothing for
    // a tap.
    if (screen.z <= 0) {
        return false;
    }
    Tap(glm::vec2(screen));
    // True says that the tap was queued, not that the object was hit: whatever is on top at that
    // point gets it.
    return true;
}

void UiDriver::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    // At least one step, so the division below is never by zero and the pointer always moves to
    // `to` before its release.
    steps = std::max(steps, 1);
    Press(from, pointerId);
    for (int i = 1; i <= steps; ++i) {
        // The marker comes before each move, so the press has a frame to itself, while the last
        // move and the release share one. From x 0 to 100 in 5 steps the moves go to 20, 40, 60,
        // 80 and 100.
        WaitFrame();
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    }
    Release(to, pointerId);
}

void UiDriver::Scroll(glm::vec2 point, glm::vec2 delta) {
    System().Enqueue({PointerInput::Kind::Scroll, 0, point, delta});
}

void UiDriver::Pinch(glm::vec2 center, float fromDistance, float toDistance, int steps) {
    steps = std::max(steps, 1);
    // Half a unit to each side keeps the pointers the full distance apart: about x 100, a distance
    // of 40 puts them at 80 and 120.
    const glm::vec2 axis{0.5f, 0};
    Press(center - axis * fromDistance, 0);
    Press(center + axis * fromDistance, 1);
    for (int i = 1; i <= steps; ++i) {
        WaitFrame();
        // Both pointers move within one frame, to the same distance. From 40 to 80 in 4 steps the
        // distances are 50, 60, 70 and 80.
        const float distance =
            fromDistance + (toDistance - fromDistance) * (static_cast<float>(i) / steps);
        Move(center - axis * distance, 0);
        Move(center + axis * distance, 1);
    }
    // Unlike Drag, this holds the releases back a frame, so the final distance is seen with both
    // pointers still down.
    WaitFrame();
    Release(center - axis * toDistance, 0);
    Release(center + axis * toDistance, 1);
}

void UiDriver::WaitFrame() {
    // The marker waits in the same queue as the input, so it holds back only what is queued after
    // it. The call itself returns at once.
    System().Enqueue({PointerInput::Kind::NextFrame, 0, {}, {}});
}

}  // namespace ui
