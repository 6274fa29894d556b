#include "app/data/LocalStatsLogging.h"

namespace app {

void LocalStatsLogging::init() {}

void LocalStatsLogging::log(const std::string& eventType, const LoggingParams&)
{
    if (eventType == EVENT_GAME_START)
        _gameStarted = true;
}

void LocalStatsLogging::destroy() {}

} // namespace app
