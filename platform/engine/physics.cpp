#include "platform/engine/physics.hpp"

#include <algorithm>
#include <any>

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
    std::vector<Contact> current;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t k = i + 1; k < colliders_.size(); ++k) {
            Collider* a = colliders_[i];
            Collider* b = colliders_[k];
            if ((a->isTrigger || b->isTrigger) && a->Overlaps(*b)) {
                current.push_back({a, b});
            }
        }
    }
    std::vector<Contact> began;
    for (const Contact& contact : current) {
        if (std::find(contacts_.begin(), contacts_.end(), contact) == contacts_.end()) {
            began.push_back(contact);
        }
    }
    std::vector<Contact> ended;
    for (const Contact& contact : contacts_) {
        if (std::find(current.begin(), current.end(), contact) == current.end()) {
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
