#include "platform/graph/state_machine_asset.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/asset_database.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/graph/graph_load_error.hpp"

namespace graph {

void StateMachineAsset::Fields(engine::FieldVisitor& visit) {
    visit("start", start_);
    visit("variables", variables_);
    visit("states", states_);
}

void StateMachineAsset::Build(const TaskRegistry& registry) {
    // Keys the file left out stay out, so the graph loader reports them as missing.
    const std::pair<const char*, const nlohmann::json*> parts[] = {
        {"start", &start_}, {"variables", &variables_}, {"states", &states_}};
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : parts) {
        if (!value->is_null()) {
            document[key] = *value;
        }
    }
    graph_ = std::make_unique<const GraphAsset>(GraphAsset::FromJson(id(), document, registry));
}

const GraphAsset& StateMachineAsset::graph() const {
    if (graph_ == nullptr) {
        throw std::logic_error("State machine \"" + id() + "\" was not built");
    }
    return *graph_;
}

void BuildStateMachines(const engine::AssetDatabase& assets, const TaskRegistry& registry) {
    for (StateMachineAsset* asset : assets.FindAll<StateMachineAsset>()) {
        try {
            asset->Build(registry);
        } catch (const GraphLoadError& error) {
            // The graph is named by its identifier; the file it came from says where to look.
            const std::string_view file = assets.FileOf(*asset);
            if (file.empty()) {
                throw;
            }
            throw GraphLoadError(std::string(file) + ": " + error.what());
        }
    }
}

}  // namespace graph
