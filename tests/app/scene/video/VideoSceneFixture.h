#pragma once

// The video scenes' tests: the app's library and a small scene tree holding a video scene, on a
// scripted video back-end, with the analytics that went out readable.

#include "../SceneTestSupport.h"
#include "ScriptedVideo.h"

#include "AnalyticsEvents.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoScene.h"
#include "app/scene/video/freeplay/FreeplayVideoScene.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"

#include <string>

namespace videotest {

// A videoData element: number 7 has a 16:9 video, a 4:3 video and an empty third one; every other
// number one video.
inline std::string videoData(const std::string& seven = "")
{
    std::string xml = "<videoData>";
    for (int n = 1; n <= 20; ++n) {
        xml += "<videos number=\"" + std::to_string(n) + "\">";
        if (n == 7)
            xml += seven.empty() ? "<video id=\"0\" src=\"v/seven_0_16x9.mp4\"/><video id=\"1\" src=\"v/seven_1_4x3.mp4\"/>"
                                   "<video id=\"2\" src=\"\"/>"
                                 : seven;
        else
            xml += "<video id=\"0\" src=\"v/n" + std::to_string(n) + "_0_4x3.mp4\"/>";
        xml += "</videos>";
    }
    return xml + "</videoData>";
}

class VideoSceneFixture : public scenetest::SceneFixture {
protected:
    VideoSceneFixture()
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::FreeplayVideoScene::sceneClass(),
                                           &app::KobbleCutsceneVideoScene::sceneClass()});
    }
    ~VideoSceneFixture() override
    {
        if (root)
            root->destroy();
        platform::setRandomSource(nullptr);
        app::EmbeddedAsset::setAssetsDir({});
    }
    // The root enters `entry`; "next" is a plain scene to leave to.
    void build(const std::string& entry, const std::string& scenes)
    {
        root = buildTree<app::KobbleScene>(R"(<config><scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID=")" +
                                           entry + "\">" + scenes +
                                           R"(<scene sceneID="next" class="app.scene.core.KobbleScene"/></scene></config>)");
        ASSERT_TRUE(root);
    }
    void start()
    {
        root->prepare();
        designArea()->addChild(root->view());
        root->activate();
        rt.step();
    }
    std::string current() const { return root->sceneManager()->currentScene()->sceneID(); }
    std::shared_ptr<app::KobbleScene> scene(const std::string& id) const
    {
        return std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->getSceneByID(id));
    }
    std::vector<std::string> analytics() const { return testing_support::analyticsEvents(trace); }

    ScopedBackend scripted;
    platform::TraceCapture trace;
    std::shared_ptr<app::KobbleScene> root;
};

} // namespace videotest
