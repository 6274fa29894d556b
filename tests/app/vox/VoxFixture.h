#pragma once

#include "../../hive/sound/SoundFixture.h"
#include "app/loading/IAssetProvider.h"
#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"
#include "hive/scene/AbstractSceneView.h"
#include "platform/display/Sprite.h"
#include "platform/library/SymbolClass.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vox_test {

// Library sounds by id: tones of a given length; any other id is missing, as in the real library.
class FakeAssets : public app::IAssetProvider {
public:
    std::map<std::string, double> lengthsMs;

    std::shared_ptr<platform::MovieClip> getMovieClip(const std::string&) const override { return nullptr; }
    std::shared_ptr<platform::Sound> getSound(const std::string& name) const override
    {
        auto it = lengthsMs.find(name);
        if (it == lengthsMs.end())
            throw std::runtime_error("no symbol " + name);
        return sound_test::tone(name, it->second);
    }
    std::shared_ptr<platform::BitmapData> getBitmapData(const std::string&) const override { return nullptr; }
    platform::SymbolClass getClass(const std::string&) const override { return {}; }
};

// Every signal of a player, as one line each: "begin <id>", "end <id>" for collections,
// "sound <id>", "done <id>", "cut <id>" for lines.
struct SignalTrace {
    std::vector<std::string> events;
    platform::Connection c[5];
    explicit SignalTrace(app::VoxManager& m)
    {
        c[0] = m.collectionBegin.add([this](app::VoxCollection::Ptr n) { events.push_back("begin " + n->id); });
        c[1] = m.collectionComplete.add([this](app::VoxCollection::Ptr n) { events.push_back("end " + n->id); });
        c[2] = m.soundBegin.add([this](app::VoxCollection::Ptr n) { events.push_back("sound " + n->id); });
        c[3] = m.soundComplete.add([this](app::VoxCollection::Ptr n) { events.push_back("done " + n->id); });
        c[4] = m.soundInterrupted.add([this](app::VoxCollection::Ptr n) { events.push_back("cut " + n->id); });
    }
    // The lines started, in order.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("sound ", 0) == 0)
                out.push_back(e.substr(6));
        return out;
    }
};

struct LoggedEvent {
    std::string eventType;
    app::StatsRecord record;
    // A caller's record as the player handed it on; empty for the player's own line events.
    app::LoggingParams params;
};

// The sound engine on the null device and the virtual clock (SoundTest), a scene view with a skin
// to highlight, library sounds made on demand, and the statistics events a player logs.
class VoxTest : public sound_test::SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        assets = std::make_shared<FakeAssets>();
        view = std::make_shared<hive::AbstractSceneView>();
    }
    void TearDown() override
    {
        for (auto& c : controllers)
            c->destroy();
        controllers.clear();
        view->destroy();
        SoundTest::TearDown();
    }

    static std::shared_ptr<const pugi::xml_document> xml(const std::string& text)
    {
        auto doc = std::make_shared<pugi::xml_document>();
        EXPECT_TRUE(doc->load_string(text.c_str())) << text;
        return doc;
    }

    // Gives every id a sound of that many milliseconds.
    void sounds(const std::vector<std::string>& ids, double ms = 500)
    {
        for (const auto& id : ids)
            assets->lengthsMs[id] = ms;
    }

    // A controller over the view built from the XML; its player logs into `logged`.
    std::shared_ptr<app::SceneVoxController> controller(const std::string& text)
    {
        auto c = std::make_shared<app::SceneVoxController>(assets, view, xml(text));
        c->voxManager()->statsLogger = [this](const app::StatsRecord& r) {
            logged.push_back({app::StatsNames::of(r.event), r, app::LoggingParams()});
        };
        c->voxManager()->callerStatsLogger = [this](const std::string& type, const app::LoggingParams& p) {
            logged.push_back({type, p.toRecord(type).value_or(app::StatsRecord{}), p});
        };
        controllers.push_back(c);
        return c;
    }

    std::shared_ptr<FakeAssets> assets;
    std::shared_ptr<hive::AbstractSceneView> view;
    std::vector<std::shared_ptr<app::SceneVoxController>> controllers;
    std::vector<LoggedEvent> logged;
};

inline std::shared_ptr<app::VoxFilter> state(app::VoxFilter::Tests tests)
{
    return std::make_shared<app::VoxFilter>(std::move(tests));
}

inline app::VoxFilter::Test value(app::VoxFilter::Value v)
{
    return app::VoxFilter::Test{std::move(v), std::nullopt};
}

} // namespace vox_test
