#pragma once

// A record that refers to another entity.
template <class TEntity>
class IEntityValue {
public:
    virtual ~IEntityValue() = default;
    virtual TEntity* Entity() const = 0;
};
