#pragma once

#include <filesystem>
#include <vector>

class Contexts;
class InventoryScriptableEntity;
class PlayerEntity;

namespace engine {
class AssetDatabase;
}

namespace tavern::app {

// What a new player is given, read from the content's new_game.json
// ({"startingCards": ["<card asset id>", ...]}): the unit cards, handed out once as given items
// that the inventory stacks into the player's cards. A loaded game has its own; the objective
// slots come from the tutorial.
class StartingCards {
public:
    // AppError naming the file and field when the file is unreadable, not of that shape, or
    // names an asset that is not a unit card.
    static StartingCards Load(const std::filesystem::path& file, engine::AssetDatabase& assets);

    // Gives every card to `player`.
    void Give(Contexts& contexts, PlayerEntity& player) const;

    const std::vector<const InventoryScriptableEntity*>& cards() const { return cards_; }

private:
    std::vector<const InventoryScriptableEntity*> cards_;
};

}  // namespace tavern::app
