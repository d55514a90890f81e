#include "platform/engine/field_visitor.hpp"

namespace engine {

FieldVisitor::FieldVisitor(Mode mode, nlohmann::json& node, ReferenceCodec& codec, std::string file,
                           std::string path)
    : mode_(mode), node_(&node), codec_(codec), file_(std::move(file)), path_(std::move(path)) {
    if (mode_ == Mode::Read && !node_->is_object()) {
        Fail(path_, "expected an object");
    }
}

std::string FieldVisitor::Join(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void FieldVisitor::CheckAllRead() const {
    if (mode_ != Mode::Read) {
        return;
    }
    for (const auto& item : node_->items()) {
        if (visited_.find(item.key()) == visited_.end()) {
            Fail(Join(item.key()), "unknown field");
        }
    }
}

void FieldVisitor::Fail(const std::string& path, const std::string& problem) const {
    throw AssetError(file_, path, problem);
}

std::string JsonProblem(const nlohmann::json::exception& error) {
    std::string text = error.what();
    if (!text.empty() && text.front() == '[') {
        const auto end = text.find("] ");
        if (end != std::string::npos) {
            text.erase(0, end + 2);
        }
    }
    return text;
}

}  // namespace engine
