#pragma once

#include "app/scene/core/KobbleScene.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

// The per-number video scene (and the base of the intro cut-scene's): its videos come from the
// configuration's `videoData`, checked when the scene is set up; it registers its button sound
// while prepared and files the hub's back-button analytics under its own id. Without a current
// number it has no view.
class FreeplayVideoScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/video_scene.xml";
    static constexpr const char* SFX_BUTTON = "sfx_video_button_select";
    static constexpr int NUMBERS = 20;
    static constexpr int MAX_VIDEOS = 3;

    static const SceneClass& sceneClass();

    FreeplayVideoScene();

    void init(const hive::SceneManagerSceneParams& params) override;
    void prepare() override;
    void park() override;
    void activate() override;
    void destroy() override;

    // The rules a `videos` element keeps: `video` ids 0 up to their count minus 1 (at most 3,
    // whole numbers), at least one non-empty path. Throws std::runtime_error naming the element.
    static void validateVideos(const pugi::xml_node& videos, const std::string& where);
    // Exactly one valid `videos` element for each number 1 to 20.
    static void validateVideoData(const pugi::xml_node& videoData, const std::string& where);

    pugi::xml_node videoData;
    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    // Throws when the configured videos break their rules.
    virtual void validate();

    std::shared_ptr<const pugi::xml_document> vocalData;
    bool _validated = false;
};

} // namespace app
