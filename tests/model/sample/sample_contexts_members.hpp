#pragma once

// Hand-written members of the sample Contexts root.
class SampleContextsMembers {
public:
    // Runs after the generated indices exist; adds an index keyed by the price label.
    void InitializeEntityIndicesCore();
};
