/*
 * Forwards game messages to the engine log, with the method called deciding the level: Info,
 * Warning or Error.
 */
#include "shared/util/DebugLog.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Util {

void DebugLog::Print(std::string_view message) { Engine::Log::Write(Engine::LogLevel::Info, message); }

void DebugLog::PrintWarning(std::string_view message) { Engine::Log::Write(Engine::LogLevel::Warning, message); }

void DebugLog::PrintError(std::string_view message) { Engine::Log::Write(Engine::LogLevel::Error, message); }

}  // namespace Game::Runtime::Util
