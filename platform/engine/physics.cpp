#include "platform/engine/physics.hpp"

#include <algorithm>
#include <any>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace engine {

namespace {

template <class TContacts>
std::set<std::pair<Collider*, Collider*>> Pairs(const TContacts& contacts) {
    std::set<std::pair<Collider*, Collider*>> pairs;
    for (const auto& contact : contacts) {
        pairs.emplace(contact.a, contact.b);
    }
    return pairs;
}

}  // namespace

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders_) {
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
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.a == &collider || contact.b == &collider) {
            ended.push_back(contact);
            return true;
        }
        return false;
    });
    for (const Contact& contact : ended) {
        Notify(contact, "OnTriggerExit");
    }
}

void Physics::Notify(const Contact& contact, const char* notice) {
    // Each side hears of the other; a receiver's error is logged and the other side still
    // hears.
    log_.Guarded([&] { contact.a->gameObject().SendMessage(notice, std::any(contact.b)); });
    log_.Guarded([&] { contact.b->gameObject().SendMessage(notice, std::any(contact.a)); });
}

void Physics::Step() {
    // Only pairs with a trigger can touch, and triggers are few (doors, zones) while every unit
    // brings a plain collider: each trigger is tested against every other collider once, so a
    // step grows with triggers times colliders rather than with the square of the colliders.
    std::vector<std::pair<std::size_t, std::size_t>> touching;
    for (std::size_t t = 0; t < colliders_.size(); ++t) {
        if (!colliders_[t]->isTrigger) {
            continue;
        }
        for (std::size_t k = 0; k < colliders_.size(); ++k) {
            // A pair of triggers is tested from its earlier one.
            if (k == t || (k < t && colliders_[k]->isTrigger)) {
                continue;
            }
            if (colliders_[t]->Overlaps(*colliders_[k])) {
                touching.emplace_back(std::min(t, k), std::max(t, k));
            }
        }
    }
    // Contacts are kept, and announced, in the order of the colliders.
    std::sort(touching.begin(), touching.end());
    std::vector<Contact> current;
    current.reserve(touching.size());
    for (const auto& [a, b] : touching) {
        current.push_back({colliders_[a], colliders_[b]});
    }
    // A crowd in a doorway is many contacts at once: what began and ended is found through
    // sets, not by searching one list for each entry of the other.
    const std::set<std::pair<Collider*, Collider*>> before = Pairs(contacts_);
    const std::set<std::pair<Collider*, Collider*>> now = Pairs(current);
    std::vector<Contact> began;
    for (const Contact& contact : current) {
        if (before.count({contact.a, contact.b}) == 0) {
            began.push_back(contact);
        }
    }
    std::vector<Contact> ended;
    for (const Contact& contact : contacts_) {
        if (now.count({contact.a, contact.b}) == 0) {
            ended.push_back(contact);
        }
    }
    contacts_ = std::move(current);
    // Receivers may switch colliders off, which ends their contacts at once (Remove); a
    // contact no longer on the list by then is not announced.
    for (const Contact& contact : ended) {
        Notify(contact, "OnTriggerExit");
    }
    for (const Contact& contact : began) {
        if (std::find(contacts_.begin(), contacts_.end(), contact) != contacts_.end()) {
            Notify(contact, "OnTriggerEnter");
        }
    }
}

}  // namespace engine
