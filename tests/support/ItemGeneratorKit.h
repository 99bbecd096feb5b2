/*
 * Builds the chain of factories an item facade needs and makes a test's own character factory
 * resolvable through the container. The members are built in declaration order: the config first,
 * then the four factories that take it, then the facade that takes those four. The factory, update
 * service and character factory come in by reference and stay the caller's, so they must outlive
 * the kit.
 */
#pragma once
// The scene's item facade over a test's own factory and character factory, for fixtures whose
// stations take their passengers through it as the game's do.
#include "frame/config/MainConfig.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ICharacterFactory.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/QuestTriggerFactory.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"
#include "shared/ticks/UpdateEntityService.h"

#include <memory>

namespace TestSupport {

struct ItemGeneratorKit {
    ItemGeneratorKit(Game::Runtime::Services::Factories::Factory& factory,
                     Game::Runtime::Services::Entities::UpdateEntityService& updates,
                     Game::Runtime::Services::Factories::ICharacterFactory& characters)
        : Wagons(Config, factory),
          Effects(Config, updates, factory),
          Elements(Config, factory),
          Quests(Config, factory),
          Items(Wagons, Effects, Elements, Quests, factory) {
        // The facade's constructor takes no character factory, so this one goes into the factory's
        // container under its interface type, where a lookup by that interface finds it.
        factory.Container().BindInstance<Game::Runtime::Services::Factories::ICharacterFactory>(characters);
    }

    Game::Runtime::Data::Configs::MainConfig Config;
    Game::Runtime::Services::Factories::TrainWagonFactory Wagons;
    Game::Runtime::Services::Factories::VfxFactory Effects;
    Game::Runtime::Services::Factories::UIElementFactory Elements;
    Game::Runtime::Services::Factories::QuestTriggerFactory Quests;
    Game::Runtime::Services::Items::ItemGenerator Items;
};

}  // namespace TestSupport
