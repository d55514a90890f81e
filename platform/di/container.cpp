/*
 * Finds bindings by contract and id, creates their objects on first use and owns what it creates.
 * A lookup starts in the container that was asked and climbs through the parents; View then has
 * the binding's owner create the object through Ensure and casts it to the wanted type. Creation
 * can re-enter the container, because make receives it, so bindings may be added midway.
 */
#include "platform/di/container.hpp"

#include <string>

namespace di {
namespace {

std::string Describe(TypeId key, std::string_view id) {
    std::string text = key.Name();
    if (!id.empty()) {
        text += " with identifier \"" + std::string(id) + "\"";
    }
    return text;
}

// Clears the in-progress mark however creation ends.
class CreatingMark {
public:
    explicit CreatingMark(Binding& binding) : binding_(binding) { binding_.creating = true; }
    ~CreatingMark() { binding_.creating = false; }
    CreatingMark(const CreatingMark&) = delete;
    CreatingMark& operator=(const CreatingMark&) = delete;

private:
    Binding& binding_;
};

}  // namespace

Container::Container(Container* parent) : parent_(parent) {
    Bind<Container>().FromInstance(*this);
}

Container::~Container() {
    // Pops one at a time from the back, so an object goes before the dependencies that were
    // created for it.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

Binding& Container::Add(std::unique_ptr<Binding> binding) {
    binding->owner = this;
    // Each binding lives behind its own pointer, so the raw pointers in byContract_ stay valid
    // when bindings_ grows.
    Binding& added = *bindings_.emplace_back(std::move(binding));
    for (const TypeId& contract : added.contracts) {
        byContract_[contract].push_back(&added);
    }
    return added;
}

void Container::MarkNonLazy(Binding& binding) {
    binding.nonLazy = true;
    if (started_) {
        Ensure(binding);
    }
}

void Container::Start() {
    // Set before the loop, so a binding marked non-lazy during it is created at once; the loop
    // later finds its instance and moves on.
    started_ = true;
    // By index: creating an object may add bindings.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i]->nonLazy) {
            Ensure(*bindings_[i]);
        }
    }
}

Binding& Container::FindOne(TypeId key, std::string_view id) {
    for (Container* container = this; container != nullptr; container = container->parent_) {
        // Every injected field asks this: count the matches instead of listing them.
        Binding* first = nullptr;
        std::size_t found = 0;
        container->ForEachMatch(key, id, [&](Binding& binding) {
            if (found++ == 0) {
                first = &binding;
            }
        });
        if (found == 1) {
            return *first;
        }
        // The nearest container with a match decides: two matches here throw even if a parent
        // holds exactly one.
        if (found > 1) {
            throw ResolveError(std::to_string(found) + " bindings match " + Describe(key, id) +
                               "; resolve them as a list");
        }
    }
    throw ResolveError("No binding for " + Describe(key, id));
}

std::size_t Container::Count(TypeId key, std::string_view id) const {
    std::size_t found = 0;
    for (const Container* container = this; container != nullptr; container = container->parent_) {
        // Sums over the whole chain, unlike FindOne: one match here and one in the parent count as
        // 2, yet FindOne returns this one.
        container->ForEachMatch(key, id, [&](Binding&) { ++found; });
    }
    return found;
}

void* Container::ResolveView(TypeId key, std::string_view id, TypeId view, bool wantMutable) {
    return View(FindOne(key, id), view, wantMutable);
}

std::vector<void*> Container::ResolveViews(TypeId key, std::string_view id, bool wantMutable) {
    // Found first, made after: making an object may add bindings, which moves the lists; the
    // list holds what was bound when it was asked for.
    std::vector<Binding*> found;
    for (Container* container = this; container != nullptr; container = container->parent_) {
        container->ForEachMatch(key, id, [&](Binding& binding) { found.push_back(&binding); });
    }
    std::vector<void*> objects;
    objects.reserve(found.size());
    for (Binding* binding : found) {
        objects.push_back(View(*binding, key, wantMutable));
    }
    return objects;
}

void* Container::View(Binding& binding, TypeId view, bool wantMutable) {
    if (wantMutable && binding.readOnly) {
        throw ResolveError(binding.concrete.Name() + " is bound read-only; resolve it as const");
    }
    // The owner creates the object, not the container asked, so a parent's object is made from the
    // parent and lives as long as it.
    binding.owner->Ensure(binding);
    Binding::Caster caster = binding.FindCaster(view);
    return caster != nullptr ? caster(binding.instance) : nullptr;
}

void Container::Ensure(Binding& binding) {
    if (binding.instance != nullptr) {
        return;
    }
    // Still set only while make is running: if A needs B and B needs A, the second request for A
    // throws instead of recursing forever.
    if (binding.creating) {
        throw ResolveError("Circular dependency while creating " + binding.concrete.Name());
    }
    Owned object = [&] {
        CreatingMark mark(binding);
        return binding.make(*this);
    }();
    binding.instance = object.get();
    // Stored after make returns, so dependencies created inside it already stand earlier in
    // owned_.
    owned_.push_back(std::move(object));
}

}  // namespace di
