import unittest

import support  # noqa: F401  (puts the generator on the path)

from support import component, schema_folder
from tavern_codegen.generate import render_folder
from tavern_codegen.naming import lower_first, param_name, snake


class NamingTest(unittest.TestCase):
    def test_rules(self):
        cases = [
            (lower_first, "Price", "price"),
            (lower_first, "AFKRevenue", "aFKRevenue"),
            (lower_first, "UIAudioSource", "uIAudioSource"),
            (param_name, "Amount", "newAmount"),
            (param_name, "Value", "newValue"),
            (param_name, "value", "newValue"),
            (snake, "GameEvent", "game_event"),
            (snake, "UI", "ui"),
            (snake, "UIAudioSourceComponent", "ui_audio_source_component"),
            (snake, "ISuccessListener", "i_success_listener"),
        ]
        for rule, name, expected in cases:
            with self.subTest(rule=rule.__name__, name=name):
                self.assertEqual(rule(name), expected)


PRICE = component(**{
    "class": '"Core.Components.PriceComponent"', "contexts": '["Game", "Unit"]', "kind": '"data"',
    "fields": '[{ name = "Amount", type = "double" }, { name = "Tags", type = "std::vector<int32_t>" },'
              ' { name = "Entity", type = "UnitEntity*" }]',
    "events": '[{ event = "added" }, { event = "removed" }]'})
LOCAL = component(**{"class": '"Core.Components.Game.LocalComponent"', "contexts": '["Game"]',
                     "kind": '"flag"', "unique": "true", "events": '[{ event = "added" }]'})
CONFIG = component(**{"class": '"CoreConfig"', "contexts": '["Game"]', "kind": '"wrapper"',
                      "wraps": '"const CoreConfig*"', "unique": "true"})
TYPES = '[[type]]\nname = "CoreConfig"\nforward = "class CoreConfig;"\n'


class GeneratedNamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with schema_folder({"game.toml": PRICE + LOCAL + CONFIG, "types.toml": TYPES}) as folder:
            cls.files = render_folder(folder)

    def test_event_names_carry_the_context_when_the_class_is_shared(self):
        added = self.files["gen/game/i_game_price_listener.hpp"]
        self.assertIn("class IGamePriceListener {", added)
        self.assertIn("virtual void OnPrice(GameEntity* entity, double amount, "
                      "const std::vector<int32_t>& tags, UnitEntity* newEntity) = 0;", added)
        removed = self.files["gen/unit/i_unit_price_removed_listener.hpp"]
        self.assertIn("virtual void OnPriceRemoved(UnitEntity* entity) = 0;", removed)
        flag = self.files["gen/game/i_local_listener.hpp"]
        self.assertIn("virtual void OnLocal(GameEntity* entity) = 0;", flag)
        self.assertIn("struct GamePriceListenerComponent : ecs::IComponent {",
                      self.files["gen/components/game_price_listener_component.hpp"])

    def test_entity_and_context_members(self):
        entity = self.files["gen/game/game_entity.hpp"]
        for declaration in [
            "class GameEntity : public ecs::Entity, public IPriceEntity {",
            "static inline Core::Components::Game::LocalComponent localComponent{};",
            "void AddPrice(double newAmount, std::vector<int32_t> newTags, UnitEntity* newEntity) override;",
            "bool isLocal() const;",
            "void AddGamePriceListener(IGamePriceListener* value);",
            "void RemoveGamePriceListener(IGamePriceListener* value, bool removeComponentWhenEmpty = true);",
            "CoreConfigComponent* coreConfig() const;",
        ]:
            with self.subTest(declaration=declaration):
                self.assertIn(declaration, entity)
        context = self.files["gen/game/game_context.hpp"]
        for declaration in ["GameEntity* localEntity();", "void isLocal(bool value);",
                            "GameEntity* coreConfigEntity();", "CoreConfigComponent* coreConfig();",
                            "GameEntity* SetCoreConfig(const CoreConfig* newValue);",
                            "void RemoveCoreConfig();"]:
            with self.subTest(declaration=declaration):
                self.assertIn(declaration, context)
        self.assertIn("static const ecs::Matcher _matcherLocal = Single(GameComponentsLookup::Local);",
                      self.files["gen/game/game_matcher.cpp"])

    def test_shared_interface_declares_the_five_accessors(self):
        shared = self.files["gen/shared/i_price_entity.hpp"]
        self.assertEqual(shared.count("= 0;"), 5)
        self.assertIn("virtual Core::Components::PriceComponent* price() const = 0;", shared)
        # Local belongs to one context only here, so it has no shared interface.
        self.assertNotIn("gen/shared/i_local_entity.hpp", self.files)


if __name__ == "__main__":
    unittest.main()
