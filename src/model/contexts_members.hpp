#pragma once

// Hand-written half of the Contexts root.
class ContextsMembers {
public:
    // Adds the indices with composite keys ("CardItem", "PrimaryItem", "AssetItem"); runs once,
    // after the generated indices, while the contexts are still empty.
    void InitializeEntityIndicesCore();
};
