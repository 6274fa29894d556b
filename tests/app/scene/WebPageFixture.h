/*
 * Builds a root scene from an XML tree, activates it, and lets tests ask for the current scene, a
 * page by its id, the page's view and the analytics events traced so far. The constructor makes
 * the config from the tree and the root scene from the config, then puts the root's view on the
 * design area before activating it. The member initialisers run before that body, so the trace
 * capture and the scripted web are in place before a scene exists.
 */
#pragma once

// A title with the two web pages under it, over a scripted network and web view.

#include "SceneTestSupport.h"
#include "ScriptedWeb.h"
#include "SettingsFile.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/scene/appstore/AppStoreScene.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/privacy/PrivacyPolicyScene.h"
#include "app/scene/privacy/PrivacyPolicySceneView.h"
#include "app/scene/privacy/PrivacyPolicySettings.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/appstore/AppStoreSceneView.h"
#include "hive/scene/SceneManager.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"

namespace scenetest {

// Back on either page leads to the other page, not to the title. The root names no entry scene,
// and current() gives "(title)" when no page is open.
inline constexpr const char* WEB_PAGES_TREE = R"(<config>
  <scene sceneID="root" class="app.scene.root.RootScene" skinID="RootSceneSkin">
    <navigation signal="privacy_policy" to="privacy_policy_scene"/>
    <navigation signal="store" to="app_store_scene"/>
    <scene sceneID="privacy_policy_scene" class="app.scene.privacy.PrivacyPolicyScene" skinID="PrivacyPolicySceneSkin">
      <navigation signal="back" to="../app_store_scene"/>
    </scene>
    <scene sceneID="app_store_scene" class="app.scene.appstore.AppStoreScene" skinID="AppStoreSceneSkin">
      <navigation signal="back" to="../privacy_policy_scene"/>
    </scene>
  </scene>
</config>)";

class WebPageFixture : public SceneFixture {
protected:
    // First, so that every page reads the built-in addresses unless a test writes its own.
    testing_support::SettingsFile settings;

    WebPageFixture()
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::KobbleSceneFactory::activate(
            {&app::RootScene::sceneClass(), &app::PrivacyPolicyScene::sceneClass(), &app::AppStoreScene::sceneClass()});
        makeConfig(WEB_PAGES_TREE);
        app::RemoteAnalyticsLogger2::init();
        root = std::dynamic_pointer_cast<app::RootScene>(
            app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config));
        root->prepare();
        base->addChild(root->view());
        root->activate();
    }
    // Members are destroyed after this body, so the root is torn down while the scripted web and
    // the trace still work.
    ~WebPageFixture() override
    {
        if (root)
            root->destroy();
        app::EmbeddedAsset::setAssetsDir({});
    }

    std::string current() const
    {
        auto c = root->sceneManager()->currentScene();
        return c ? c->sceneID() : "(title)";
    }
    std::shared_ptr<app::KobbleScene> scene(const std::string& id) const
    {
        return std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->getSceneByID(id));
    }
    template <class View>
    std::shared_ptr<View> viewOf(const std::string& id) const
    {
        // The id must name a scene in the tree, since the result is dereferenced unchecked. A view
        // of another type gives null.
        return std::dynamic_pointer_cast<View>(scene(id)->currentView());
    }
    std::vector<std::string> events() const
    {
        static const std::string PREFIX = "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : ";
        std::vector<std::string> out;
        // Matches at the start of a line only, and keeps what follows the prefix: "... SUCCESS :
        // parents/linkclick/x" gives "parents/linkclick/x".
        for (const auto& line : trace.lines())
            if (line.rfind(PREFIX, 0) == 0)
                out.push_back(line.substr(PREFIX.size()));
        return out;
    }

    platform::TraceCapture trace;
    ScriptedWeb web;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::RootScene> root;
};

} // namespace scenetest
