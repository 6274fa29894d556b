/*
 * Checks the configured videos, loads the vocals and builds the view for the player's current
 * number. Validation runs when the videoData property is set, or in prepare() if that never
 * happened, and _validated records that it passed. Sounds are registered in prepare() and released
 * in park(), so the two must stay paired. The static validators are also the rule book for derived
 * scenes.
 */
#include "app/scene/video/freeplay/FreeplayVideoScene.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/video/freeplay/FreeplayVideoSceneView.h"
#include "app/vox/VoxConfigFile.h"

#include <cctype>
#include <set>
#include <stdexcept>

namespace app {

const SceneClass& FreeplayVideoScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<FreeplayVideoScene>(
        "app.scene.video.freeplay.FreeplayVideoScene", &KobbleScene::sceneClass(),
        {SceneProperty::field<FreeplayVideoScene>("videoData", "XML", [](FreeplayVideoScene& s, const SceneValue& v) {
            s.videoData = std::get<pugi::xml_node>(v);
            // Checked as the tree is built, so a fault stops the start naming the scene.
            s.validate();
        })});
    return c;
}

FreeplayVideoScene::FreeplayVideoScene()
{
    sfx = {SFX_BUTTON};
}

void FreeplayVideoScene::validateVideos(const pugi::xml_node& videos, const std::string& where)
{
    std::set<int> ids;
    bool anyPath = false;
    int count = 0;
    for (auto video : videos.children("video")) {
        ++count;
        const std::string id = video.attribute("id").value();
        // At most two characters, all digits, so std::stoi can neither throw nor overflow. An
        // empty id, "-1" or "1.5" becomes -1 and is refused below.
        const bool numeric = !id.empty() && id.size() <= 2 &&
                             std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
        const int n = numeric ? std::stoi(id) : -1;
        // The range is tested before the insert, so the set holds only valid ids; insert() reports
        // false for a repeat.
        if (n < 0 || n >= MAX_VIDEOS || !ids.insert(n).second)
            throw std::runtime_error(where + ": video id \"" + id + "\" is not one of 0 to " +
                                     std::to_string(MAX_VIDEOS - 1) + " (or is repeated)");
        if (*video.attribute("src").value())
            anyPath = true;
    }
    // Must come before the next check, since rbegin() of an empty set may not be read.
    if (count == 0)
        throw std::runtime_error(where + ": no video elements");
    // The ids are distinct and not negative, so a greatest id of count - 1 proves there are no
    // gaps. Ids 0 and 2 give a count of 2 and a greatest of 2, not 1, and are refused.
    if (*ids.rbegin() != count - 1)
        throw std::runtime_error(where + ": video ids must run from 0 to " + std::to_string(count - 1));
    if (!anyPath)
        throw std::runtime_error(where + ": every video path is empty");
}

void FreeplayVideoScene::validateVideoData(const pugi::xml_node& videoData, const std::string& where)
{
    // Numbers are compared as text, so "01" does not count as 1. Elements for numbers outside the
    // range are not looked at.
    for (int n = 1; n <= NUMBERS; ++n) {
        const std::string number = std::to_string(n);
        int found = 0;
        pugi::xml_node videos;
        for (auto v : videoData.children("videos"))
            if (number == v.attribute("number").value()) {
                ++found;
                videos = v;
            }
        if (found != 1)
            throw std::runtime_error(where + ": videoData needs exactly one videos element with number=\"" + number +
                                     "\", found " + std::to_string(found));
        validateVideos(videos, where + ": videos number=\"" + number + "\"");
    }
}

void FreeplayVideoScene::validate()
{
    validateVideoData(videoData, "scene " + sceneID());
    _validated = true;
}

void FreeplayVideoScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    auto* library = config ? config->applicationDomain() : nullptr;
    // With no library to ask, each sound name is taken as existing.
    const auto soundExists = library ? VoxConfigFile::librarySounds(*library)
                                     : VoxConfigFile::SoundExists([](const std::string&) { return true; });
    vocalData = VoxConfigFile::load(EmbeddedAsset{"VideoVocalsXML", VOCALS_FILE}.file().string(), soundExists);
}

// The check is virtual, so a derived scene is held to its own rules here.
void FreeplayVideoScene::prepare()
{
    // A scene whose configuration gave no videos at all.
    if (!_validated)
        validate();
    KobbleScene::prepare();
    registerSFX(sfx);
}

void FreeplayVideoScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void FreeplayVideoScene::activate()
{
    KobbleScene::activate();
    if (config)
        config->backButtonTrackingToken = sceneID();
}

void FreeplayVideoScene::destroy()
{
    // Drops only this scene's share; the document lives on while another owner holds it.
    vocalData.reset();
    sfx.clear();
    KobbleScene::destroy();
}

std::shared_ptr<hive::ISceneView> FreeplayVideoScene::factorySceneView()
{
    // A missing config or player model counts as number 0, which means no view.
    const unsigned n = config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0;
    if (n == 0)
        return nullptr;
    pugi::xml_node videos;
    for (auto v : videoData.children("videos"))
        if (std::to_string(n) == v.attribute("number").value())
            videos = v;
    // Validation covers only 1 to NUMBERS, so a current number of 21 with no element of its own
    // ends here.
    if (!videos)
        throw std::runtime_error("scene " + sceneID() + ": videoData has no videos element with number=\"" +
                                 std::to_string(n) + "\"");
    return KobbleSceneView::create<FreeplayVideoSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, videos,
        vocalData);
}

} // namespace app
