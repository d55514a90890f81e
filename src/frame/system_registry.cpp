/*
 * Keeps the catalogue of system classes as a vector of separately allocated entries sorted by
 * name. Insert ignores a type id it already holds, so repeated registration is cheap to tolerate.
 * Lookups scan linearly by id, since the order is by name, and Require turns a miss into an
 * exception.
 */
#include "frame/system_registry.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Core {

SystemRegistry& SystemRegistry::Game() {
    // Built on the first call, so static registrations in any translation unit can use it whatever
    // their initialization order.
    static SystemRegistry registry;
    return registry;
}

void SystemRegistry::Insert(SystemClass entry) {
    if (Find(entry.id) != nullptr) {
        return;
    }
    // Kept by name so the catalogue reads the same whatever order the program registered in.
    auto at = std::upper_bound(classes_.begin(), classes_.end(), entry.name,
                               [](const std::string& name, const std::unique_ptr<SystemClass>& b) {
                                   // Different ids with equal names are both kept, the later one
                                   // after the earlier.
                                   return name < b->name;
                               });
    classes_.insert(at, std::make_unique<SystemClass>(std::move(entry)));
}

const SystemClass* SystemRegistry::Find(di::TypeId id) const {
    for (const auto& entry : classes_) {
        if (entry->id == id) {
            return entry.get();
        }
    }
    return nullptr;
}

const SystemClass& SystemRegistry::Require(const std::type_info& type,
                                           std::string_view role) const {
    const SystemClass* entry = Find(type);
    if (entry == nullptr) {
        throw std::logic_error(std::string(role) + " " + di::TypeId(type).Name() +
                               " is not registered; add TAVERN_REGISTER_SYSTEM next to its class.");
    }
    return *entry;
}

std::vector<const SystemClass*> SystemRegistry::PlainSystems() const {
    std::vector<const SystemClass*> plain;
    for (const auto& entry : classes_) {
        if (entry->kind == SystemKind::Plain) {
            plain.push_back(entry.get());
        }
    }
    return plain;
}

}  // namespace Core
