#pragma once

#include "platform/events/EventDispatcher.h"

namespace hive {

class SubtitleManager;

// A subtitle source: it sends "SubtitleEvent.SUBTITLE" and "SubtitleEvent.CLEAR_SUBTITLE" to the
// managers it is registered with.
class ISubtitleController : public platform::EventDispatcher {
public:
    virtual void onSubtitleManagerRegistration(SubtitleManager& manager) = 0;
    virtual void onSubtitleManagerUnRegistration(SubtitleManager& manager) = 0;
};

} // namespace hive
