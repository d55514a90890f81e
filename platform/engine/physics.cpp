#include "platform/engine/physics.hpp"

#include <algorithm>
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace engine {

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders_) {
        if (collider == nullptr) {
            continue;
        }
        if (const auto distance = collider->IntersectRay(ray, maxDistance)) {
            hits.push_back({collider, ray.GetPoint(*distance), *distance});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::optional<RaycastHit> Physics::Tap(const Camera& camera, const glm::vec2& screenPoint) {
    const std::optional<RaycastHit> hit =
        Raycast(camera.ScreenPointToRay(screenPoint), camera.farClipPlane);
    if (!hit) {
        return hit;
    }
    const std::any argument = *hit;
    for (Transform* at = &hit->gameObject().transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().SendMessage("OnPointerClick", argument)) {
            break;
        }
    }
    return hit;
}

void Physics::Add(Collider& collider) {
    if (collider.physicsSlot_ != Collider::kNoSlot) {
        return;
    }
    // Without steps (a scene enabling and disabling colliders outside frames) the gaps would
    // pile up.
    if (gaps_ > colliders_.size() / 2) {
        Compact();
    }
    collider.physicsSlot_ = colliders_.size();
    // Back on the list at its end, with no contacts: nothing of its last step holds.
    collider.physicsStep_ = 0;
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (collider.physicsSlot_ == Collider::kNoSlot) {
        return;
    }
    colliders_[collider.physicsSlot_] = nullptr;
    collider.physicsSlot_ = Collider::kNoSlot;
    ++gaps_;
    if (collider.physicsContacts_.empty()) {
        return;
    }
    // In the order of the contact list, as the step announces; with whether only the first
    // side is told (the contact being announced as begun).
    std::vector<std::pair<Contact, bool>> ended;
    for (const std::uint32_t at : collider.physicsContacts_) {
        Contact& contact = contacts_[at];
        if (contact.a != nullptr) {
            ended.emplace_back(contact, at == entering_);
            contact = {nullptr, nullptr};
        }
    }
    collider.physicsContacts_.clear();
    for (const auto& [contact, firstOnly] : ended) {
        if (firstOnly) {
            NotifySide(*contact.a, *contact.b, "OnTriggerExit");
        } else {
            Notify(contact, "OnTriggerExit");
        }
    }
}

void Physics::Compact() const {
    if (gaps_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Collider* collider : colliders_) {
        if (collider != nullptr) {
            collider->physicsSlot_ = kept;
            colliders_[kept++] = collider;
        }
    }
    colliders_.resize(kept);
    gaps_ = 0;
}

void Physics::Notify(const Contact& contact, const char* notice) {
    // Each side hears of the other; a receiver's error is logged and the other side still
    // hears.
    NotifySide(*contact.a, *contact.b, notice);
    NotifySide(*contact.b, *contact.a, notice);
}

void Physics::NotifySide(Collider& side, Collider& other, const char* notice) {
    log_.Guarded([&] { side.gameObject().SendMessage(notice, std::any(&other)); });
}

void Physics::AnnounceEnter(std::size_t at) {
    // A copy: the first side's receivers may switch either side off, which ends the contact
    // on the list at once.
    const Contact contact = contacts_[at];
    entering_ = at;
    NotifySide(*contact.a, *contact.b, "OnTriggerEnter");
    entering_ = kNotEntering;
    const bool endedMeanwhile = contacts_[at].a == nullptr;
    NotifySide(*contact.b, *contact.a, "OnTriggerEnter");
    if (endedMeanwhile) {
        NotifySide(*contact.b, *contact.a, "OnTriggerExit");
    }
}

void Physics::Step() {
    Compact();
    ++steps_;
    // Only pairs with a trigger can touch, and triggers are few (doors, zones) while every unit
    // brings a plain collider: a step grows with triggers times the colliders that changed
    // rather than with the square of the colliders. Contacts are kept and announced in the
    // order of the colliders, each pair from its earlier collider. Nothing adds or takes
    // colliders until the notices go out: the list is read in place until then.
    Collider* const* const list = colliders_.data();
    const std::size_t count = colliders_.size();
    // Without a trigger nothing can touch, and with no contacts left from before nothing ends:
    // a scene of plain colliders steps without working out a single volume. The colliders keep
    // no record of this step, so the next one with a trigger works their volumes out afresh.
    if (contacts_.empty() &&
        std::none_of(list, list + count, [](const Collider* at) { return at->isTrigger; })) {
        return;
    }
    // Each volume is worked out in world space at most once per step, and only when what it is
    // made from changed. A pair whose two sides took part in the last step in the same roles
    // (their order on the list is kept, a collider enabled again starts afresh) with the same
    // volumes gets the same answer as then: whether it was on the contact list. The triggers
    // are picked out on the same pass. Every place is written below: nothing to clear first.
    triggers_.clear();
    unchanged_.resize(count);
    char* const unchanged = unchanged_.data();
    changed_.clear();
    for (std::size_t at = 0; at < count; ++at) {
        Collider& collider = *list[at];
        const bool trigger = collider.isTrigger;
        if (trigger) {
            triggers_.push_back(at);
        }
        const bool changed = collider.RefreshShape();
        const bool same = !changed && collider.physicsStep_ != 0 &&
                          collider.physicsStep_ + 1 == steps_ &&
                          collider.physicsWasTrigger_ == trigger;
        unchanged[at] = same ? 1 : 0;
        if (!same) {
            changed_.push_back(at);
        }
        collider.physicsStep_ = steps_;
        collider.physicsWasTrigger_ = trigger;
    }
    // Nothing changed and no contact was ended by a collider leaving: every answer is the last
    // one, so the contact list, and each collider's places on it, stand as they are.
    if (changed_.empty() &&
        std::none_of(contacts_.begin(), contacts_.end(),
                     [](const Contact& contact) { return contact.a == nullptr; })) {
        return;
    }
    // Only the pairs with a side that changed are tested again, each once: from its earlier
    // changed side. A changed trigger meets every other collider, a changed plain collider
    // every trigger. Each pair is tested with the earlier collider first when that is a
    // trigger and the trigger first otherwise, as the pairs have always been.
    found_.clear();
    const auto test = [&](std::size_t first, std::size_t second) {
        const bool touch = list[first]->isTrigger
                               ? Collider::Overlap(list[first]->shape_, list[second]->shape_)
                               : Collider::Overlap(list[second]->shape_, list[first]->shape_);
        if (touch) {
            found_.emplace_back(first, second);
        }
    };
    const auto meet = [&](std::size_t at, std::size_t other) {
        if (other == at || (unchanged[other] == 0 && other < at)) {
            return;
        }
        if (other < at) {
            test(other, at);
        } else {
            test(at, other);
        }
    };
    for (const std::size_t at : changed_) {
        if (list[at]->isTrigger) {
            for (std::size_t other = 0; other < count; ++other) {
                meet(at, other);
            }
        } else {
            for (const std::size_t trigger : triggers_) {
                meet(at, trigger);
            }
        }
    }
    std::sort(found_.begin(), found_.end());
    // The contacts that stand (both sides as they were) are already in the order of the
    // colliders; the found ones join them in that order.
    std::vector<Contact>& current = current_;
    current.clear();
    std::size_t next = 0;
    for (const Contact& contact : contacts_) {
        if (contact.a == nullptr || unchanged_[contact.a->physicsSlot_] == 0 ||
            unchanged_[contact.b->physicsSlot_] == 0) {
            continue;
        }
        const std::pair slots(contact.a->physicsSlot_, contact.b->physicsSlot_);
        for (; next < found_.size() && found_[next] < slots; ++next) {
            current.push_back({colliders_[found_[next].first], colliders_[found_[next].second]});
        }
        current.push_back(contact);
    }
    for (; next < found_.size(); ++next) {
        current.push_back({colliders_[found_[next].first], colliders_[found_[next].second]});
    }
    // Both lists are in the order of the colliders (closing gaps keeps that order, and a
    // collider enabled since the last step has no earlier contacts), so one pass over both
    // finds what began and what ended.
    const auto order = [](const Contact& contact) {
        return std::pair(contact.a->physicsSlot_, contact.b->physicsSlot_);
    };
    std::vector<std::size_t> began;
    std::vector<Contact> ended;
    std::size_t was = 0;
    std::size_t is = 0;
    while (was < contacts_.size() || is < current.size()) {
        if (was < contacts_.size() && contacts_[was].a == nullptr) {
            ++was;
        } else if (is == current.size() ||
                   (was < contacts_.size() && order(contacts_[was]) < order(current[is]))) {
            ended.push_back(contacts_[was++]);
        } else if (was == contacts_.size() || order(current[is]) < order(contacts_[was])) {
            began.push_back(is++);
        } else {
            ++was;
            ++is;
        }
    }
    // The same contacts as at the last step (none left as a gap either): the list and each
    // collider's places on it stand as they are.
    if (began.empty() && ended.empty() && current.size() == contacts_.size()) {
        return;
    }
    contacts_.swap(current);
    for (Collider* collider : colliders_) {
        collider->physicsContacts_.clear();
    }
    for (std::size_t at = 0; at < contacts_.size(); ++at) {
        contacts_[at].a->physicsContacts_.push_back(static_cast<std::uint32_t>(at));
        contacts_[at].b->physicsContacts_.push_back(static_cast<std::uint32_t>(at));
    }
    // Receivers may switch colliders off, which ends their contacts at once (Remove); a
    // contact no longer on the list by then is not announced.
    for (const Contact& contact : ended) {
        Notify(contact, "OnTriggerExit");
    }
    for (const std::size_t at : began) {
        if (contacts_[at].a != nullptr) {
            AnnounceEnter(at);
        }
    }
}

}  // namespace engine
