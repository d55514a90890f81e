/*
 * Builds error paths, finds fields that nobody read and looks up copied entries that come out of
 * order, for the templates that walk the fields. A visitor works either on a JSON node or on a
 * CopyCodec; with the latter `node_` and `codec_` are null, so `copy_` is tested before they are
 * used. CheckAllRead judges by what earlier visits marked as taken, so it must run after them.
 */
#include "platform/engine/field_visitor.hpp"

#include <algorithm>

namespace engine {
namespace {

std::string JoinPath(const std::string& base, std::string_view name) {
    return base.empty() ? std::string(name) : base + "." + std::string(name);
}

}  // namespace

FieldVisitor::FieldVisitor(Mode mode, nlohmann::json& node, ReferenceCodec& codec, std::string file,
                           std::string path)
    : mode_(mode), node_(&node), codec_(&codec), file_(std::move(file)), path_(std::move(path)) {
    // Writing may start from a null node, which becomes an object when its first key is assigned.
    if (mode_ == Mode::Read && !node_->is_object()) {
        Fail(path_, "expected an object");
    }
}

// The range is fixed here: a reader must be built after `copy` is filled, or later entries lie
// beyond `end_`.
FieldVisitor::FieldVisitor(Mode mode, CopyCodec& copy)
    : FieldVisitor(mode, copy, 0, copy.size(), nullptr) {}

FieldVisitor::FieldVisitor(Mode mode, CopyCodec& copy, std::size_t begin, std::size_t end,
                           const PathStep* at)
    : mode_(mode),
      node_(nullptr),
      codec_(nullptr),
      copy_(&copy),
      at_(at),
      begin_(begin),
      end_(end),
      cursor_(begin) {}

std::string FieldVisitor::Join(std::string_view name) const {
    return copy_ == nullptr ? JoinPath(path_, name) : JoinPath(PathOf(at_), name);
}

// Recurses to the outermost step first, then appends on the way back: "Items", then "Items[2]", to
// which Join adds ".Currency".
std::string FieldVisitor::PathOf(const PathStep* step) const {
    if (step == nullptr) {
        return path_;
    }
    const std::string base = PathOf(step->up);
    return step->item ? base + "[" + std::to_string(step->index) + "]" : JoinPath(base, step->name);
}

void FieldVisitor::CheckAllRead() const {
    if (mode_ != Mode::Read) {
        return;
    }
    if (copy_ != nullptr) {
        if (!outOfTurn_ && cursor_ == end_) {
            return;  // every entry was taken in turn
        }
        const auto takenByName = [&](std::string_view name) {
            for (std::size_t i = begin_; i < end_; i = (*copy_)[i].end) {
                if ((*copy_)[i].taken && (*copy_)[i].name == name) {
                    return true;
                }
            }
            return false;
        };
        // Stepping by `end` passes over entries nested in a list or record; a nested record's own
        // visitor checks its fields.
        for (std::size_t i = begin_; i < end_; i = (*copy_)[i].end) {
            const CopyCodec::Entry& entry = (*copy_)[i];
            // A name written twice was one key in JSON: reading it once took it.
            if (!entry.taken && !takenByName(entry.name)) {
                Fail(Join(entry.name), "unknown field");
            }
        }
        return;
    }
    for (auto item = node_->begin(); item != node_->end(); ++item) {
        const std::string* key = &item.key();
        if (std::find(visited_.begin(), visited_.end(), key) == visited_.end()) {
            Fail(Join(*key), "unknown field");
        }
    }
}

std::size_t FieldVisitor::TakeOutOfTurn(std::string_view name) {
    // The two sides visited in another order, or the original skipped this field.
    outOfTurn_ = true;
    CopyCodec& copy = *copy_;
    std::size_t found = kNone;
    for (std::size_t i = begin_; i < end_; i = copy[i].end) {
        if (!copy[i].taken && SameName(copy[i].name, name)) {
            found = i;
            break;
        }
    }
    // Moving the cursor lets the following fields match in turn again. With entries A, B, C read
    // as B, C, A, B is searched for, C is next in turn, and A is searched for from `begin_`. A
    // miss leaves the cursor alone.
    if (found != kNone) {
        copy[found].taken = true;
        cursor_ = copy[found].end;
    }
    return found;
}

void FieldVisitor::MismatchedType(const PathStep& step) const {
    throw std::logic_error("field " + PathOf(&step) +
                           " is read as another type than it was written as");
}

void FieldVisitor::Fail(const std::string& path, const std::string& problem) const {
    throw AssetError(file_, path, problem);
}

// "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
// without such a prefix comes back whole.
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
