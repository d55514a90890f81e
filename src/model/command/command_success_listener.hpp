#pragma once

#include <functional>

#include "gen/command.hpp"

// A handler for the success of one command.
using CommandSuccessDelegate = std::function<void(CommandEntity*)>;

// Calls its handler when the command it listens to gets Success.
class CommandSuccessListener : public ISuccessListener {
public:
    explicit CommandSuccessListener(CommandSuccessDelegate handler);

    void OnSuccess(CommandEntity* entity) override;

private:
    CommandSuccessDelegate handler_;
};
