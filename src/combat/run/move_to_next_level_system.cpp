/*
 * Carries out the move command in two steps: Check refuses what cannot be done, then Carry enters
 * a level. An uncompleted slot is entered again in place; a completed one is left along the chosen
 * link, which Next resolves for both methods. Carry relies on Check having passed and dereferences
 * the results without testing them.
 */
#include "combat/run/move_to_next_level_system.hpp"

#include <optional>

#include "combat/level_config.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/time.hpp"

namespace CoreCombat::Systems {

namespace {

// The slot that link `index` of the completed current slot leads to.
std::optional<RunPosition> Next(const ILevelsProvider& levels, const PlayerEntity& player,
                                std::int32_t index) {
    const std::optional<RunPosition> current = RunPosition::Current(levels, player);
    if (!current || current->IsLastLine()) {
        return std::nullopt;
    }
    const auto& links = current->slot->NextIndices();
    if (index < 0 || static_cast<std::size_t>(index) >= links.size()) {
        return std::nullopt;
    }
    const auto& point = *player.zonePoint();
    return RunPosition::Find(levels, point.ZoneIndex, point.LineIndex + 1,
                             links[static_cast<std::size_t>(index)]);
}

}  // namespace

MoveToNextLevelSystem::MoveToNextLevelSystem(Contexts& contexts, const ILevelsProvider& levels,
                                             engine::Engine& engine)
    : CommandSystem(contexts, CommandMatcher::MoveToNextLevel(), true),
      _levels(levels),
      _engine(engine) {}

bool MoveToNextLevelSystem::Check(CommandEntity& command) {
    const PlayerEntity& player = ActingPlayer(command);
    // The stored player pointer is only compared, never dereferenced.
    if (&player == _moved && _engine.time().frameCount() == _movedInFrame) {
        return false;
    }
    if (!RunPosition::Current(_levels, player)) {
        return false;
    }
    // The link index matters only after completion; before it, any index is accepted because the
    // current level is entered again.
    return !player.zonePoint()->IsCompleted ||
           Next(_levels, player, command.moveToNextLevel()->Index).has_value();
}

bool MoveToNextLevelSystem::Carry(CommandEntity& command) {
    PlayerEntity& player = ActingPlayer(command);
    // Recorded before OnEntry, on both paths, so re-entering the current level also uses up the
    // player's move for this frame.
    _moved = &player;
    _movedInFrame = _engine.time().frameCount();
    const auto& point = *player.zonePoint();
    if (!point.IsCompleted) {
        RunPosition::Current(_levels, player)->Level()->OnEntry(_contexts, player, _engine);
        return true;
    }
    const RunPosition next = *Next(_levels, player, command.moveToNextLevel()->Index);
    // The visited set is copied because the component is read-only here; the slot being entered
    // joins it at once, before its level is completed.
    auto visited = point.Visited;
    visited.insert(glm::ivec2(next.lineIndex, next.levelIndex));
    // The position changes before OnEntry, since some levels complete themselves on entry and must
    // find the player already on the new slot. The false marks that slot as not yet completed.
    player.ReplaceZonePoint(point.ZoneIndex, next.lineIndex, next.levelIndex, false,
                            std::move(visited));
    next.Level()->OnEntry(_contexts, player, _engine);
    return true;
}

}  // namespace CoreCombat::Systems
