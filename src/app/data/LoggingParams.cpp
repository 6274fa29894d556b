#include "app/data/LoggingParams.h"

namespace app {

std::string LoggingParams::toString() const
{
    return "LoggingParams :: round: " + std::to_string(round) + ", title: " + title + ", object: " + object +
           ", vo: " + vo + ", eventType: " + eventType + ", description: " + description +
           ", correct: " + (correct ? "true" : "false") + ", activity: " + activity +
           ", number: " + std::to_string(number) + ", timeStamp: " + timeStamp + ", gameNarrative: " + gameNarrative;
}

} // namespace app
