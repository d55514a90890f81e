/*
 * Builds all of a graph's tasks inside one heap block and later destroys them in place. The
 * constructor walks the asset twice with the same layout routine: the first pass only measures
 * size and alignment, the second constructs each task at the offset it is given. Two pointer
 * tables at the front of the block lead to the tasks, and cleanup goes through them, so tasks must
 * be destroyed before the block is released.
 */
#include "platform/graph/graph_instance.hpp"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "platform/graph/blackboard.hpp"
#include "platform/graph/graph_asset.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace graph {

namespace {

// Rounds up to a multiple of `align`, which must not be zero: offset 20 with align 8 gives 27 / 8
// * 8 = 24, while 24 stays 24.
std::size_t AlignUp(std::size_t offset, std::size_t align) {
    return (offset + align - 1) / align * align;
}

// Lays out an instance's block: the task tables, then state by state its actions and its
// transitions' conditions. Calls `visit(node, offset, slot)` for each task, `slot` being its
// entry in the action table or in the transition table, and returns the block's size;
// `align` grows to the strictest alignment the block needs.
template <class Visit>
std::size_t LayOut(const GraphAsset& asset, std::size_t& align, Visit&& visit) {
    // With 8-byte pointers, 3 actions and 2 transitions put the first task no earlier than byte
    // 40.
    std::size_t offset = (asset.actionCount() + asset.transitionCount()) * sizeof(void*);
    const auto place = [&](const TaskNode& node, std::size_t slot) {
        align = std::max(align, node.factory.align);
        offset = AlignUp(offset, node.factory.align);
        visit(node, offset, slot);
        offset += node.factory.size;
    };
    for (const State& state : asset.states()) {
        for (std::size_t i = 0; i < state.actions.size(); ++i) {
            place(state.actions[i], state.firstAction + i);
        }
        for (std::size_t t = 0; t < state.transitions.size(); ++t) {
            // A transition without a condition takes no task storage, but its table slot remains
            // and stays null.
            if (state.transitions[t].condition) {
                place(*state.transitions[t].condition, state.firstTransition + t);
            }
        }
    }
    return offset;
}

template <class T>
T* Build(const TaskNode& node, std::byte* at) {
    Task* task = node.factory.construct(at);
    auto* typed = rtti::CachedCast<T>(task);
    if (typed == nullptr) {
        // The task is not in a table yet, so `DestroyTasks` would miss it; it has to be destroyed
        // here.
        task->~Task();
        throw std::logic_error("Task class \"" + node.className + "\" made a task of another kind");
    }
    return typed;
}

}  // namespace

void GraphInstance::Release::operator()(std::byte* block) const {
    ::operator delete(block, std::align_val_t(align));
}

GraphInstance::GraphInstance(const GraphAsset& asset, Agent& agent, Blackboard& blackboard)
    : asset_(asset),
      block_(nullptr, Release{alignof(void*)}),
      actionCount_(asset.actionCount()),
      transitionCount_(asset.transitionCount()) {
    for (const VariableDeclaration& variable : asset.variables()) {
        blackboard.Declare(variable.name, variable.kind, variable.initial);
    }
    std::size_t align = alignof(void*);
    const std::size_t size = LayOut(asset, align, [](const TaskNode&, std::size_t, std::size_t) {});
    // The deleter is replaced along with the pointer, because aligned memory must be freed with
    // the alignment it was allocated with.
    block_ = {static_cast<std::byte*>(::operator new(size, std::align_val_t(align))),
              Release{align}};
    actions_ = reinterpret_cast<ActionTask**>(block_.get());
    conditions_ = reinterpret_cast<ConditionTask**>(actions_ + actionCount_);
    // Fresh memory holds garbage, and `DestroyTasks` tells built tasks from missing ones by null.
    std::fill_n(actions_, actionCount_, nullptr);
    std::fill_n(conditions_, transitionCount_, nullptr);
    try {
        // A table entry is set as soon as its task exists, so a failure part-way destroys
        // exactly the tasks made so far.
        LayOut(asset, align, [&](const TaskNode& node, std::size_t at, std::size_t slot) {
            Task* task = nullptr;
            if (node.factory.kind == TaskKind::Action) {
                task = actions_[slot] = Build<ActionTask>(node, block_.get() + at);
            } else {
                task = conditions_[slot] = Build<ConditionTask>(node, block_.get() + at);
            }
            asset.ReadParameters(*task, node, &blackboard);
            task->Attach(agent, blackboard);
        });
    } catch (...) {
        // A constructor that throws never reaches its destructor, so the tasks are destroyed here;
        // `block_`, already a complete member, then frees the memory.
        DestroyTasks();
        throw;
    }
}

GraphInstance::~GraphInstance() {
    DestroyTasks();
}

void GraphInstance::DestroyTasks() {
    for (std::size_t i = 0; i < actionCount_; ++i) {
        if (actions_[i] != nullptr) {
            actions_[i]->~ActionTask();
        }
    }
    for (std::size_t i = 0; i < transitionCount_; ++i) {
        if (conditions_[i] != nullptr) {
            conditions_[i]->~ConditionTask();
        }
    }
}

void GraphInstance::InterruptAll(const std::function<void(const std::exception&)>& onError) {
    for (std::size_t i = 0; i < actionCount_; ++i) {
        // Caught per action, so one that throws does not keep the rest from being interrupted.
        try {
            actions_[i]->Interrupt();
        } catch (const std::exception& error) {
            onError(error);
        }
    }
}

}  // namespace graph
