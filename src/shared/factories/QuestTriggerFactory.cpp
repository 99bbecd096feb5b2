/*
 * Keeps a reference to the configuration's factory section, which must therefore outlive the
 * factory.
 */
#include "shared/factories/QuestTriggerFactory.h"

namespace Game::Runtime::Services::Factories {

QuestTriggerFactory::QuestTriggerFactory(const Data::Configs::MainConfig& config, Factory& factory)
    : _config(config.Factory), _factory(factory) {}

void QuestTriggerFactory::Dispose() {
    // Clear stays empty until PoolOf builds the pool, and calling an empty std::function throws.
    if (_arrowIndicatorPool.Clear) _arrowIndicatorPool.Clear();
}

}  // namespace Game::Runtime::Services::Factories
