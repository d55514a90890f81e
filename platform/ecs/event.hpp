#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

namespace detail {
// Shared by an event and its subscriptions, so a subscription outliving its event is harmless.
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Handle of one subscription; Unsubscribe() is a no-op once done or once the event is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}

    void Unsubscribe() {
        if (auto core = core_.lock()) {
            core->Remove(id_);
        }
        core_.reset();
    }
    bool active() const { return !core_.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// Multicast event. Dispatch runs over the handler list as it was when dispatch began, so a
// handler may subscribe or unsubscribe others meanwhile (a handler removed during a dispatch
// is still called by that dispatch). Every handler runs even when one throws; the first error
// is rethrown afterwards, so one failing listener never hides the event from the others.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()), coreAt_(core_.get()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto next = std::make_unique<List>(*core_->handlers);
        const std::uint64_t id = ++core_->lastId;
        next->push_back(Entry{id, std::move(handler)});
        core_->Swap(std::move(next));
        return Subscription(core_, id);
    }

    void Dispatch(Args... args) const {
        Core& core = *coreAt_;
        const List& snapshot = *core.handlers;
        if (snapshot.empty()) {
            return;
        }
        // Lists replaced while dispatching are kept until the outermost dispatch ends.
        struct Depth {
            Core& core;
            explicit Depth(Core& c) : core(c) { ++core.dispatching; }
            ~Depth() {
                if (--core.dispatching == 0) {
                    core.retired.clear();
                }
            }
        } depth(core);
        // One guard around the whole loop: after a throw the loop resumes with the next handler.
        std::exception_ptr firstError;
        const Entry* next = snapshot.data();
        const Entry* const last = next + snapshot.size();
        while (next != last) {
            try {
                while (next != last) {
                    (next++)->handler(args...);
                }
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
        if (firstError) {
            std::rethrow_exception(firstError);
        }
    }

    // Whether anything listens; lets a caller skip preparing a dispatch nobody hears.
    bool hasHandlers() const { return coreAt_->count != 0; }
    std::size_t handlerCount() const { return coreAt_->count; }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    struct Core : detail::EventCoreBase {
        std::unique_ptr<const List> handlers = std::make_unique<List>();
        std::vector<std::unique_ptr<const List>> retired;
        std::size_t count = 0;  // handlers->size(), read on every change an event may report
        int dispatching = 0;
        std::uint64_t lastId = 0;

        void Swap(std::unique_ptr<const List> next) {
            if (dispatching > 0) {
                retired.push_back(std::move(handlers));
            }
            handlers = std::move(next);
            count = handlers->size();
        }

        void Remove(std::uint64_t id) override {
            auto next = std::make_unique<List>();
            next->reserve(handlers->size());
            for (const Entry& entry : *handlers) {
                if (entry.id != id) {
                    next->push_back(entry);
                }
            }
            Swap(std::move(next));
        }
    };

    std::shared_ptr<Core> core_;
    Core* coreAt_;  // core_.get(): an event never moves, and the hot paths skip the shared_ptr
};

}  // namespace ecs
