#pragma once
// Stand-in for interstitial pacing and rewarded ads until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class AdsManager final {};

}  // namespace Game::Runtime::Services::Economy
