/*
 * Reads the list of starting cards from a JSON file and later hands the cards to a new player.
 * Load checks the whole file and resolves each id against the asset database, so a bad entry stops
 * it with an AppError before any card is given. Give then only creates inventory items from the
 * resolved pointers. Those pointers are borrowed from the database, which has to outlive this
 * object.
 */
#include "starting_cards.hpp"

#include <fstream>
#include <ios>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app_error.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "platform/engine/asset_database.hpp"

namespace tavern::app {

StartingCards StartingCards::Load(const std::filesystem::path& file,
                                  engine::AssetDatabase& assets) {
    // A named pipe under the file's name would block the open until something writes to it.
    std::error_code ec;
    // The error_code form does not throw: a missing file counts as not existing here, passes this
    // check and is reported by the failed open below. Links are followed, so a link to a regular
    // file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        throw AppError(file.string() + ": cannot be read: not a regular file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AppError(file.string() + ": cannot be read");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw AppError(file.string() + ": not JSON: " + error.what());
    } catch (const std::ios_base::failure& error) {
        // A folder under the file's name opens, and fails at the first read.
        throw AppError(file.string() + ": cannot be read: " + error.what());
    }
    // The order matters: `contains` guards the lookup after it, because operator[] on a non-const
    // JSON object would insert a missing key as null.
    if (!document.is_object() || !document.contains("startingCards") ||
        !document["startingCards"].is_array()) {
        throw AppError(file.string() + ": field startingCards: needs a list of card asset ids");
    }
    // As in the content files, a misspelt or unknown key would otherwise be passed over.
    for (const auto& item : document.items()) {
        if (item.key() != "startingCards") {
            throw AppError(file.string() + ": field " + item.key() + ": unknown field");
        }
    }
    StartingCards result;
    const nlohmann::json& list = document["startingCards"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index counts from 0, so a mistake in the second entry is reported as
        // startingCards[1].
        const std::string field = "startingCards[" + std::to_string(i) + "]";
        if (!list[i].is_string()) {
            throw AppError(file.string() + ": field " + field + ": needs a card asset id");
        }
        const std::string id = list[i].get<std::string>();
        const auto* card = assets.Find<InventoryScriptableEntity>(id);
        if (card == nullptr || !card->HasUnit || card->UnitAsset == nullptr) {
            throw AppError(file.string() + ": field " + field + ": \"" + id +
                           "\" is no unit card of the content");
        }
        // Duplicates are kept: an id listed twice gives two items. An empty list is valid and
        // gives none.
        result.cards_.push_back(card);
    }
    return result;
}

// Each call creates a new set of items, so the caller must see to it that a player gets them once;
// RunSession does so with its `begun_` flag.
void StartingCards::Give(Contexts& contexts, PlayerEntity& player) const {
    for (const InventoryScriptableEntity* card : cards_) {
        InventoryEntity* item =
            Core::Components::ContextsExtensions::CreateEntity(contexts.inventory(), player, *card);
        item->isGive(true);
    }
}

}  // namespace tavern::app
