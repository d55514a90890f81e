/*
 * Passes a raised flag up the chain of lists holding it and cuts that chain where a flag is
 * destroyed.
 */
#include "platform/ecs/pending_flag.hpp"

namespace ecs {

// The cell may outlive this flag in a list's storage, so it is left clear.
PendingFlag::~PendingFlag() {
    *cell_ = false;
    if (raisedBy_) {
        raisedBy_->cell = nullptr;
    }
}

void PendingFlag::Raised::Raise() {
    for (Raised* at = this; at != nullptr && at->cell != nullptr; at = at->up.get()) {
        *at->cell = true;
    }
}

void PendingFlag::RaiseLists() {
    raises_->Raise();
}

const std::shared_ptr<PendingFlag::Raised>& PendingFlag::raisedBy() {
    if (!raisedBy_) {
        raisedBy_ = std::make_shared<Raised>();
        raisedBy_->cell = cell_;
        raisedBy_->storage = storage_;
        raisedBy_->up = raises_;
    }
    return raisedBy_;
}

}  // namespace ecs
