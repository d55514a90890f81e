#pragma once

#include <stdexcept>
#include <string>

namespace ecs {

// Base of every error of the ECS layer: what() is the message, a line break and a hint.
class EcsException : public std::runtime_error {
public:
    EcsException(const std::string& message, const std::string& hint);
};

// Adding a component to a slot that is already filled.
class EntityAlreadyHasComponentException : public EcsException {
    using EcsException::EcsException;
};

// Reading or removing a component from an empty slot.
class EntityDoesNotHaveComponentException : public EcsException {
    using EcsException::EcsException;
};

// Changing components of an entity that has been destroyed.
class EntityIsNotEnabledException : public EcsException {
    using EcsException::EcsException;
};

// Destroying an entity a second time.
class EntityIsAlreadyDestroyedException : public EcsException {
    using EcsException::EcsException;
};

// Retaining an entity twice with the same owner.
class EntityIsAlreadyRetainedByOwnerException : public EcsException {
    using EcsException::EcsException;
};

// Releasing an entity with an owner that does not retain it.
class EntityIsNotRetainedByOwnerException : public EcsException {
    using EcsException::EcsException;
};

// Asking a group with more than one member for its single entity.
class GroupSingleEntityException : public EcsException {
    using EcsException::EcsException;
};

// A collector built from mismatched groups and events.
class CollectorException : public EcsException {
    using EcsException::EcsException;
};

// A second entity entering a primary index under a key it already holds.
class EntityIndexException : public EcsException {
    using EcsException::EcsException;
};

// Adding an entity index under a name the context already holds.
class ContextEntityIndexDoesAlreadyExistException : public EcsException {
    using EcsException::EcsException;
};

// Looking up an entity index under a name the context does not hold.
class ContextEntityIndexDoesNotExistException : public EcsException {
    using EcsException::EcsException;
};

}  // namespace ecs
