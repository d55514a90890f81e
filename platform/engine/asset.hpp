#pragma once

#include <string>

#include "platform/engine/object.hpp"

namespace engine {

class FieldVisitor;

/// Base of configuration assets: read-only data authored as JSON, known by an identifier
/// that other assets and the save file use to refer to it. Fields are declared in `Fields`.
class Asset : public Object {
public:
    const std::string& id() const { return id_; }
    std::string name() const override { return id_; }

    /// Declares the fields, one `visit("Name", member)` each; reads them from the asset file
    /// and copies them for Instantiate.
    virtual void Fields(FieldVisitor& visit);

private:
    friend class AssetDatabase;

    std::string id_;
};

}  // namespace engine
