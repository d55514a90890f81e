#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/asset.hpp"
#include "platform/graph/graph_asset.hpp"

namespace engine {
class AssetDatabase;
}

namespace graph {

/// A state-machine graph as an engine configuration asset: the graph JSON (README.md) is the
/// asset's "fields". It is built into a `GraphAsset` once the task classes are known.
class StateMachineAsset : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& visit) override;

    /// Builds the graph; raises GraphLoadError naming the asset's identifier.
    void Build(const TaskRegistry& registry);
    /// Raises std::logic_error before Build.
    const GraphAsset& graph() const;

private:
    nlohmann::json start_;
    nlohmann::json variables_;
    nlohmann::json states_;
    std::unique_ptr<const GraphAsset> graph_;
};

/// Builds every state machine of the database; the first bad graph raises GraphLoadError.
void BuildStateMachines(const engine::AssetDatabase& assets, const TaskRegistry& registry);

}  // namespace graph
