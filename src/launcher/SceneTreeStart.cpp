/*
 * Builds the scene tree in a fixed order and takes it down in reverse. The scale, the helpers and
 * the scene classes are in place before a scene is made, the configuration is validated before the
 * tree is built from it, and the root is activated only after its view is on the stage.
 */
#include "launcher/SceneTreeStart.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/core/SceneConfigValidator.h"
#include "app/scene/root/RootScene.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "launcher/SceneClasses.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"

#include <cmath>
#include <stdexcept>

namespace launcher {

namespace {

// A parse failure becomes an exception that carries the parser's own description and the offset of
// the fault in the file.
std::shared_ptr<pugi::xml_document> loadConfig(const std::filesystem::path& path)
{
    auto doc = std::make_shared<pugi::xml_document>();
    auto parsed = doc->load_file(path.c_str());
    if (!parsed)
        throw std::runtime_error(std::string(SceneTreeStart::CONFIG_FILE) + ": " + parsed.description() +
                                 " at offset " + std::to_string(parsed.offset));
    return doc;
}

} // namespace

SceneTreeStart::SceneTreeStart(platform::Stage& stage, platform::SymbolLibrary& library,
                               const std::filesystem::path& assetsDir)
{
    // The height alone sets the scale: a 2400 by 1200 stage gives 1.5 and an x of (2400 - 1920) /
    // 2 = 240. On a 1200 by 1200 stage x is -360, so both sides are cut off equally.
    double scale = stage.stageHeight() / DESIGN_HEIGHT;
    // A stage height of zero would otherwise shrink the whole tree to nothing.
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    _base = std::make_shared<platform::Sprite>();
    _base->setScaleX(scale);
    _base->setScaleY(scale);
    _base->setX((stage.stageWidth() - DESIGN_WIDTH * scale) / 2);
    app::ScreenPositioningHelper::init(DESIGN_WIDTH, DESIGN_HEIGHT, stage.stageWidth(), stage.stageHeight(), scale);
    app::StageHelper::initialise(stage);
    hive::MobileMovieClipButton::defaultEnabledLabel = "up";
    hive::MobileMovieClipButton::overLabel = "over";

    activateSceneClasses();
    // The pages and other files the app reads by name (the built-in privacy page, the store page).
    app::EmbeddedAsset::setAssetsDir(assetsDir);
    auto doc = loadConfig(assetsDir / CONFIG_FILE);
    _config = std::make_shared<app::Config>(doc, &library);
    app::SceneConfigValidator::validate(_config->rootSceneNode(), CONFIG_FILE, library);

    // Ready before the root's activation, so the title panel's first event is recorded too.
    app::RemoteAnalyticsLogger2::init();
    // The cast gives null both for a scene of another type and for no scene at all, so the one
    // test below covers both.
    _root = std::dynamic_pointer_cast<app::RootScene>(app::KobbleSceneFactory::fromXML(_config->rootSceneNode(), _config));
    if (!_root)
        throw std::runtime_error(std::string(CONFIG_FILE) + ": the scene \"root\" is not a RootScene");
    _root->prepare();
    _base->addChild(_root->view());
    stage.addChild(_base);
    _root->activate();
}

SceneTreeStart::~SceneTreeStart()
{
    destroy();
}

// Each pointer is reset once its object is destroyed, so the destructor can follow an explicit
// call without repeating the work. The scenes go before the configuration they were built from.
void SceneTreeStart::destroy()
{
    if (_root) {
        _root->destroy();
        _root.reset();
    }
    if (_config) {
        _config->destroy();
        _config.reset();
    }
    if (_base && _base->parent())
        _base->parent()->removeChild(*_base);
}

} // namespace launcher
