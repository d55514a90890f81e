/*
 * Turns what the canvas draws into a list of panels with numbered controls, and prints that list
 * as text. TakeSnapshot walks the drawn objects once and finds for each its screen, its control
 * and its panel, collecting texts on the way. Labels are put together only after the walk, because
 * one control's texts come from several drawn objects. The world's tappable objects and the
 * tutorial's mark are added last. Render and Control then work from the finished snapshot alone,
 * and Control turns a printed number back into its view.
 */
#include "front_end/canvas_snapshot.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_map>

#include "front_end/record_names.hpp"
#include "front_end/shown_text.hpp"
#include "front_end/world_taps.hpp"
#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "ui/choosers/ui_choose_item.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui/input/ui_input_handler.hpp"
#include "ui/menu/ui_nav_menu_item.hpp"
#include "ui/notify/ui_notify.hpp"
#include "ui/widgets/ui_base_panel.hpp"
#include "ui/widgets/ui_gameplay_button.hpp"

namespace tavern::app {

namespace {

// The object below the root canvas that holds the screen (Canvas/Strategy, Canvas/Battle).
const engine::Transform* ScreenRoot(const engine::GameObject& object) {
    const engine::Transform* at = &object.transform();
    // The climb stops one step below the top: from Canvas/Strategy/Meta/Shop it passes Meta and
    // ends at Strategy. Only an object that has no parent itself gives nullptr.
    while (at->parent() != nullptr && at->parent()->parent() != nullptr) {
        at = at->parent();
    }
    return at->parent() == nullptr ? nullptr : at;
}

// The path leaves `root` out: for Canvas/Strategy/Meta/Shop with Strategy as the root it is
// "Meta/Shop". Names are put in front one by one, as the walk goes upward.
std::string NameBelow(const engine::GameObject& object, const engine::Transform* root) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform().parent(); at != nullptr && at != root;
         at = at->parent()) {
        path = at->gameObject().name() + "/" + path;
    }
    return path;
}

// Having the component is not enough: the object must also be the root that the component shows,
// so a UINotify whose box is another object does not count here.
bool IsNotice(const engine::GameObject& object) {
    const auto* notice = object.GetComponent<UI::UINotify>();
    return notice != nullptr && notice->_root.get() == &object;
}

// A chooser's box (of characters or of items), which its chooser shows over the screen it
// serves: its Close and Detach are its own, not those of the panel below.
bool IsChooser(const engine::GameObject& object) {
    // The chooser component sits on the parent and the box is the child it names as its root, so
    // an object without a parent cannot be a box.
    const engine::Transform* parent = object.transform().parent();
    if (parent == nullptr) {
        return false;
    }
    const auto* units = parent->gameObject().GetComponent<UI::UIChooseUnit>();
    const auto* items = parent->gameObject().GetComponent<UI::UIChooseItem>();
    return (units != nullptr && units->_root.get() == &object) ||
           (items != nullptr && items->_root.get() == &object);
}

// The elements the game made for its records (list elements, floating markers), each with the
// world object it floats over (nullptr when none).
using Elements = std::unordered_map<const engine::GameObject*, const engine::GameObject*>;

// An element without a target is stored with nullptr rather than left out. Being in the map says
// that the game made the object; the value says whether it floats over something, so callers check
// the two separately.
Elements ElementsOf(Contexts& contexts) {
    Elements elements;
    for (UIEntity* entity : contexts.uI().GetEntities()) {
        if (entity->hasRect() && entity->rect()->Value.get() != nullptr) {
            const engine::GameObject* target =
                entity->hasSnapTarget() ? entity->snapTarget()->Target.get() : nullptr;
            elements[&entity->rect()->Value.get()->gameObject()] = target;
        }
    }
    return elements;
}

bool IsSurface(const engine::GameObject& object) {
    return object.GetComponent<UI::UIInputHandler>() != nullptr;
}

// A panel opens on its own: a notice box, a chooser's box, a panel with its own open and close
// clips, or an element the game made.
bool OpensOnItsOwn(const engine::GameObject& object, const Elements& elements) {
    // An element the game made is a panel of its own even without a graphic; the other kinds need
    // one and must not be a touch surface.
    if (elements.count(&object) != 0) {
        return true;
    }
    return object.GetComponent<ui::Graphic>() != nullptr && !IsSurface(object) &&
           (IsNotice(object) || IsChooser(object) ||
            object.GetComponent<UI::UIBasePanel>() != nullptr ||
            object.GetComponent<engine::Animator>() != nullptr);
}

// The panel an object shows on: the nearest one from it up that opens on its own, else the
// outermost graphic above it (the world's touch surface is the world, not a panel), else the
// outermost object below the screen.
const engine::GameObject* PanelOf(const engine::GameObject& object, const engine::Transform* screen,
                                  const Elements& elements) {
    // Both fallbacks are overwritten on the way up, so each ends as the outermost match below the
    // screen. For a button in Shop/Panel, with graphics on the button and on Panel and nothing
    // that opens on its own, the answer is Panel; with no graphic at all it is Shop.
    const engine::GameObject* outermostGraphic = nullptr;
    const engine::GameObject* top = &object;
    for (const engine::Transform* at = &object.transform(); at != nullptr && at != screen;
         at = at->parent()) {
        const engine::GameObject& candidate = at->gameObject();
        if (OpensOnItsOwn(candidate, elements)) {
            return &candidate;
        }
        if (candidate.GetComponent<ui::Graphic>() != nullptr && !IsSurface(candidate)) {
            outermostGraphic = &candidate;
        }
        top = &candidate;
    }
    return outermostGraphic != nullptr ? outermostGraphic : top;
}

// The nearest control from `object` up (the object included), or nullptr.
const engine::GameObject* ControlOf(const engine::GameObject& object) {
    // This is what ties a button's texts and icons to the button: each of them climbs to the same
    // control. A control nested in another one is found first and keeps its own parts.
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<ui::Selectable>() != nullptr) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

// The components that lock may sit on the control or on anything above it, so the whole chain is
// searched and a single locked one is enough. An unlocked one does not end the search.
bool Locked(const engine::GameObject& control) {
    for (const engine::Transform* at = &control.transform(); at != nullptr; at = at->parent()) {
        const auto* gameplay = at->gameObject().GetComponent<UI::UIGameplayButton>();
        if (gameplay != nullptr && gameplay->IsLocked()) {
            return true;
        }
        const auto* item = at->gameObject().GetComponent<UI::UINavMenuItem>();
        if (item != nullptr && item->IsLocked()) {
            return true;
        }
    }
    return false;
}

// A stream drops trailing zeros, so 3.0f reads "3" and 0.5f reads "0.5", where std::to_string
// would give "3.000000".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The separator depends on whether anything has been written yet, not on the part's position: "a"
// and "b" with ", " give "a, b", while an empty first part leaves no separator behind.
std::string Join(const std::vector<std::string>& parts, const char* between) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : between) + part;
    }
    return joined;
}

// The element a tutorial marker points at without catching taps for it, nullptr when none.
const engine::GameObject* PointedAt(engine::Engine& engine) {
    for (const Tutorial::UITutorial* overlay :
         engine.FindObjectsOfType<Tutorial::UITutorial>(false)) {
        const ui::RectTransform* marked = overlay->markedTarget();
        const ui::Image* marker = overlay->_markerRoot.get();
        const ui::RectTransform* catcher = overlay->_markerClickHandler.get();
        // While the catcher is active it takes the tap itself and is listed as drawn, so the mark
        // is reported only when the marker shows without it.
        if (marked != nullptr && marker != nullptr && marker->gameObject().activeInHierarchy() &&
            (catcher == nullptr || !catcher->gameObject().activeInHierarchy())) {
            return &marked->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

// Numbers start at 1 and stand one above the index in `controls`; zero, negative and too large
// numbers give nullptr. The pointer leads into the vector, so it is good only while the snapshot
// lives unchanged.
const ControlView* CanvasSnapshot::Control(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > controls.size()) {
        return nullptr;
    }
    return &controls[static_cast<std::size_t>(number) - 1];
}

std::string CanvasSnapshot::Render() const {
    std::ostringstream out;
    for (const PanelView& panel : panels) {
        out << "== " << ShownName(panel.name) << (panel.notice ? " (notice)" : "") << "\n";
        if (!panel.texts.empty()) {
            out << "   " << ShownText(Join(panel.texts, " | "), "   ") << "\n";
        }
        // These are indices into the snapshot's `controls`, not the printed numbers: index 0
        // prints as [1].
        for (std::size_t index : panel.controls) {
            const ControlView& control = controls[index];
            // The number's width goes into the indent handed to ShownText: "[12] " has five
            // characters, which with the margin of three makes eight spaces.
            const std::string number = "[" + std::to_string(control.number) + "] ";
            out << "   " << number
                << ShownText(control.label, "   " + std::string(number.size(), ' '));
            if (control.slider) {
                out << " = " << Number(control.value) << " (" << Number(control.minValue) << " to "
                    << Number(control.maxValue) << ")";
            }
            // A control that is both locked and not interactable reads only "(locked)", the more
            // telling of the two.
            if (control.locked) {
                out << " (locked)";
            } else if (!control.interactable) {
                out << " (disabled)";
            }
            out << "\n";
        }
    }
    std::vector<std::string> names;
    for (const WorldView& object : world) {
        names.push_back(object.name);
    }
    if (!marked.empty()) {
        out << "marked: " << ShownName(marked) << "\n";
    }
    out << "world: " << (names.empty() ? std::string("nothing") : Join(names, ", ")) << "\n";
    out << status << "\n";
    return out.str();
}

CanvasSnapshot TakeSnapshot(engine::Engine& engine, Contexts& contexts,
                            const l10n::LocalisationTable& texts) {
    CanvasSnapshot snapshot;
    // Both maps lead from an object to an index, not to a pointer, because the snapshot's vectors
    // move their elements as they grow. Several objects may share one panel index.
    std::map<const engine::GameObject*, std::size_t> panels;
    std::map<const engine::GameObject*, std::size_t> controls;
    // Texts of a control: those of its label, and the others it shows, in tree order.
    std::map<std::size_t, std::vector<std::string>> labels;
    std::map<std::size_t, std::vector<std::string>> values;
    const Elements elements = ElementsOf(contexts);
    const WorldNames names(engine, contexts, texts);

    for (const ui::DrawnObject& drawn : ui::DrawOrder(engine)) {
        const engine::GameObject& object = *drawn.object;
        const engine::Transform* screen = ScreenRoot(object);
        if (screen == nullptr) {
            continue;
        }
        const engine::GameObject* control = ControlOf(object);
        const auto* text = object.GetComponent<ui::Text>();
        // Plain images and empty texts outside a control add nothing, and stopping here keeps them
        // from opening a panel with no content.
        if (control == nullptr && (text == nullptr || text->text.empty())) {
            continue;
        }
        // The search starts at the control when there is one, so that a label or icon inside a
        // button cannot land on another panel than the button.
        const engine::GameObject* panelObject =
            PanelOf(control != nullptr ? *control : object, screen, elements);
        std::string panelName = NameBelow(*panelObject, screen);
        if (const auto element = elements.find(panelObject);
            element != elements.end() && element->second != nullptr) {
            // The target's name keeps markers with the same path apart: two of them over
            // differently named objects become two panels.
            panelName += " at " + names.Of(*element->second);
        }
        auto panel = panels.find(panelObject);
        if (panel == panels.end()) {
            // The elements of one list share their path: they read as one panel.
            if (!snapshot.panels.empty() && snapshot.panels.back().name == panelName) {
                // Only the panel added last is compared, so elements merge when they are drawn one
                // after another. If another panel comes between them, the same name starts a
                // second entry.
                panel = panels.emplace(panelObject, snapshot.panels.size() - 1).first;
            } else {
                PanelView view;
                view.name = panelName;
                view.notice = IsNotice(*panelObject);
                snapshot.panels.push_back(std::move(view));
                panel = panels.emplace(panelObject, snapshot.panels.size() - 1).first;
            }
        }
        // The reference is taken after the push_back above, which may move the panels; nothing
        // below adds a panel while it is in use.
        PanelView& into = snapshot.panels[panel->second];
        if (control == nullptr) {
            into.texts.push_back(text->text);
            continue;
        }
        auto known = controls.find(control);
        // The first drawn part of a control creates its view and fixes its number, so numbers
        // follow the draw order. Later parts only add their texts.
        if (known == controls.end()) {
            ControlView view;
            view.number = static_cast<int>(snapshot.controls.size()) + 1;
            view.path = ui::UiDriver::PathOf(*control);
            view.object = engine::WeakRef(const_cast<engine::GameObject*>(control));
            // The component is there for certain, as ControlOf picks an object only when it has a
            // Selectable.
            view.interactable = control->GetComponent<ui::Selectable>()->IsInteractable();
            view.locked = Locked(*control);
            if (const auto* slider = control->GetComponent<ui::Slider>()) {
                view.slider = true;
                view.value = slider->value();
                view.minValue = slider->minValue;
                view.maxValue = slider->maxValue;
                view.wholeNumbers = slider->wholeNumbers;
            }
            view.inNotice = into.notice;
            known = controls.emplace(control, snapshot.controls.size()).first;
            into.controls.push_back(snapshot.controls.size());
            snapshot.controls.push_back(std::move(view));
        }
        // Only a text on an object named exactly "Label" names the control; the others are kept as
        // the values it shows.
        if (text != nullptr && !text->text.empty()) {
            (object.name() == "Label" ? labels : values)[known->second].push_back(text->text);
        }
    }
    // A button reads by its label; one without says what it is by the record it was made for,
    // else by its name, and what it shows (a price, an amount, a timer) follows in brackets.
    for (ControlView& control : snapshot.controls) {
        const std::size_t index = static_cast<std::size_t>(control.number) - 1;
        const auto label = labels.find(index);
        const auto shown = values.find(index);
        std::vector<std::string> extra;
        if (shown != values.end()) {
            extra = shown->second;
        }
        if (label != labels.end()) {
            control.label = Join(label->second, " ");
            // An offer's other buttons (its info) look alike from offer to offer.
            if (auto offer = OfferName(*control.object.get())) {
                control.label = *offer + " " + control.label;
            }
        } else {
            // Without a label, a control showing "Sword" and "3" whose record name is "Sword"
            // keeps just "3" as extra and reads "Sword (3)".
            control.label = RecordName(*control.object.get(), contexts, texts, names)
                                .value_or(control.object.get()->name());
            // A name taken from a shown text is not shown twice.
            extra.erase(std::remove(extra.begin(), extra.end(), control.label), extra.end());
        }
        // The currency is added only beside a shown value: "Buy" with "120" may become "Buy (120
        // gems)", while a control with nothing extra gets neither brackets nor currency.
        if (!extra.empty()) {
            if (auto currency = OfferCurrency(*control.object.get(), contexts, texts)) {
                extra.push_back(*currency);
            }
            control.label += " (" + Join(extra, " ") + ")";
        }
    }
    snapshot.world = TappableWorld(engine, contexts, texts);
    // This has to follow the loop above, since the mark repeats a control's finished label.
    if (const engine::GameObject* pointed = PointedAt(engine)) {
        // A world object's name comes first, then the control's number and label, then the bare
        // path. When no control is found the lookup key is nullptr, which the map never holds, so
        // the path is used.
        if (const auto element = elements.find(pointed);
            element != elements.end() && element->second != nullptr) {
            snapshot.marked = names.Of(*element->second);
        } else if (const auto control = controls.find(ControlOf(*pointed));
                   control != controls.end()) {
            const ControlView& view = snapshot.controls[control->second];
            snapshot.marked = "[" + std::to_string(view.number) + "] " + view.label;
        } else if (const engine::Transform* screen = ScreenRoot(*pointed)) {
            snapshot.marked = NameBelow(*pointed, screen);
        }
    }
    return snapshot;
}

}  // namespace tavern::app
