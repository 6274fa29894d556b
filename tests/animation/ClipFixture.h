/*
 * Builds clips from labels and a frame count alone, and turns a wrapper's events into strings that
 * a test can compare as a list. A test makes a subject, wraps it, calls record() on the wrapper
 * and steps the runtime; the listeners then append to the shared log.
 */
#pragma once

#include "animation/events/AnimationEvent.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless stage and timeline clips with labels and no art, for the clip wrappers.
class ClipFixture : public ::testing::Test {
protected:
    static std::shared_ptr<platform::MovieClip> makeSubject(std::vector<platform::FrameLabel> labels, int frames)
    {
        auto timeline = std::make_shared<const platform::Timeline>("subject", std::vector<platform::TimelineLayer>{},
                                                                   std::move(labels), false, frames);
        return std::make_shared<platform::MovieClip>(timeline);
    }

    // Records the wrapper's events as "COMPLETE@9" (the subject's frame when it came).
    template <class Wrapper>
    void record(Wrapper& wrapper)
    {
        for (const char* type : {animation::AnimationEvent::COMPLETE, animation::AnimationEvent::LOOP_COMPLETE,
                                 animation::AnimationEvent::PROGRESS}) {
            std::string name = std::string(type).substr(std::string("AnimationEvent.").size());
            // The listener holds the wrapper by reference, so a test that destroys the wrapper
            // early must clear connections first. The name is copied because the loop's string is
            // gone by the time an event arrives.
            connections.push_back(wrapper.addEventListener(type, [this, name, &wrapper](platform::Event& e) {
                EXPECT_FALSE(e.bubbles());
                events.push_back(name + "@" + std::to_string(wrapper.subjectClip()->currentFrame()));
            }));
        }
    }

    int count(const std::string& name) const
    {
        int n = 0;
        // Matching at position 0 keeps "COMPLETE" from also counting "LOOP_COMPLETE@1".
        for (const auto& e : events)
            if (e.rfind(name + "@", 0) == 0)
                ++n;
        return n;
    }

    // Members are destroyed in reverse order: the connections go first, then the log their
    // listeners write to, then the runtime.
    platform::TestRuntime runtime;
    std::vector<std::string> events;
    std::vector<platform::Connection> connections;
};
