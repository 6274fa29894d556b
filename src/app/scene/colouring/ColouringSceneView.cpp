/*
 * Runs the colouring page: it builds canvases, picture buttons, palette and crayons out of the
 * skin, then joins them to a draw manager. initView does the building once, on reaching the stage
 * or on activation, whichever is first, and the handlers rely on it. A picture button swaps the
 * canvas and lays line art over it; palette and dock change what the crayons draw. Choices are
 * passed to the player model and to analytics. destroy takes it all down and accepts a view that
 * was never built.
 */
#include "app/scene/colouring/ColouringSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/SFXDefinitions.h"
#include "app/drawing/CrayonTool.h"
#include "app/drawing/DrawManager.h"
#include "app/drawing/SimpleCanvas.h"
#include "app/drawing/ToolDockSelectionEvent.h"
#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/colouring/ColourButton.h"
#include "app/scene/colouring/ColouringSceneVoxController.h"
#include "app/scene/colouring/DrawQualityScope.h"
#include "app/scene/colouring/PictureButton.h"
#include "app/scene/colouring/SimpleToolDock.h"
#include "app/scene/colouring/ToolDockGroup.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace app {

using hive::SoundManager;

namespace {

// The first descendant of that name, depth first; the icons may lie at any depth of the skin.
std::shared_ptr<platform::DisplayObject> findDeep(const platform::DisplayObjectContainer& container,
                                                  const std::string& name)
{
    // Each child is tested before its own descendants, and the container itself is never tested.
    // Null means that no descendant has the name.
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        if (child->name() == name)
            return child;
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
            if (auto found = findDeep(*inner, name))
                return found;
    }
    return nullptr;
}

void playEffect(const char* id)
{
    SoundManager::playSoundOnChannel(id, SoundManager::CHANNEL_SFX, 1, 0, 0, 0);
}

} // namespace

// The page number 0 only holds the place until initView reads the real one from the player model.
ColouringSceneView::ColouringSceneView(Args args, Xml vocals)
    : KobbleSceneView(std::move(args)), vocalData(std::move(vocals)), _page(0)
{
}

ColouringSceneView::~ColouringSceneView() = default;

void ColouringSceneView::init()
{
    KobbleSceneView::init();
    // The connection is cut before the build, so a view taken off the stage and put back does not
    // come here again.
    addedConnection = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        addedConnection.disconnect();
        initView();
    });
}

// All canvases share the container's measured size, so _canvasRect must be set before the first
// call.
std::shared_ptr<SimpleCanvas> ColouringSceneView::makeCanvas() const
{
    return SimpleCanvas::create(_canvasRect.width, _canvasRect.height, CANVAS_FILL, SAMPLE_SCALE);
}

void ColouringSceneView::initView()
{
    // Both the stage event and activate lead here; the second one finds the work done.
    if (_viewReady)
        return;
    _viewReady = true;
    addedConnection.disconnect();
    if (!sceneSkin || !assets)
        throw std::runtime_error("The colouring page needs its skin and the library");
    // Without a player model the number is 0, and the pictures looked up below are then
    // "Number0Picture0" and so on.
    const int number = config && config->playerModel() ? int(config->playerModel()->currentFreePlayNumber()) : 0;
    _page = ColouringPage(number);

    _canvasContainer =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sceneSkin->getChildByName(CANVAS_CONTAINER));
    if (!_canvasContainer)
        throw std::runtime_error(std::string("The colouring skin has no \"") + CANVAS_CONTAINER + "\"");
    // The rotation is taken off while measuring, because the bounding box of a turned shape
    // differs from its size: 100 by 50 turned by 45 degrees measures about 106 by 106. The
    // container's children are what gives it a size, so they go only after the measuring.
    const double rotation = _canvasContainer->rotation();
    _canvasContainer->setRotation(0);
    _canvasRect = _canvasContainer->getRect(*sceneSkin);
    _canvasContainer->removeChildren();
    _canvasContainer->setRotation(rotation);
    // The blank page has no button, so its canvas is made here, in the slot after the pictures'.
    _canvases[ColouringPage::BLANK_PAGE] = makeCanvas();

    // The view owns the buttons, so their callbacks hold it weakly; a strong pointer would make a
    // cycle and keep the view alive.
    std::weak_ptr<ColouringSceneView> self = sharedAs<ColouringSceneView>();
    // Running backwards keeps the remaining indexes valid when the save button is removed from the
    // skin inside the loop.
    for (int i = sceneSkin->numChildren() - 1; i >= 0; --i) {
        auto child = sceneSkin->getChildAt(i);
        const std::string& name = child->name();
        if (name.find(PICTURE_BUTTON) != std::string::npos) {
            const auto index = ColouringPage::pictureIndex(name);
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
            if (!index || !clip)
                throw std::runtime_error("The picture button \"" + name + "\" ends in no picture 0 to 2");
            // With number 7, the button ending in "_1" needs the library clip "Number7Picture1".
            const std::string pictureName = ColouringPage::pictureClip(number, *index);
            _pictures[*index] = assets->getMovieClip(pictureName);
            if (!_pictures[*index])
                throw std::runtime_error("Could not make the picture " + pictureName);
            _pictureButtons[*index] = hive::MobileMovieClipButton::create<PictureButton>(
                _pictures[*index], clip,
                [self](const hive::MobileMovieClipButton::ClickParams& params) {
                    auto view = self.lock();
                    // The click's parameter is the button's name, given below. The pointer form of
                    // any_cast yields null for another type, so such a click is ignored instead of
                    // throwing.
                    if (view && !params.empty())
                        if (const auto* key = std::any_cast<std::string>(&params.front()))
                            view->onPictureButtonClick(*key);
                },
                hive::MobileMovieClipButton::ClickParams{name});
            // Each picture has a canvas of its own, so choosing another picture swaps canvases and
            // does not draw over the first one's strokes.
            _canvases[*index] = makeCanvas();
        } else if (name.find(SAVE_BUTTON) != std::string::npos) {
            auto album = platform::PhotoAlbum::create();
            // The button stays only where the album takes pictures. Otherwise it is removed and
            // _album stays null, which onSaveButtonClick tests.
            if (album->supportsAddBitmapData()) {
                _saveButton = addMovieClipButton(name, [self](const hive::MobileMovieClipButton::ClickParams&) {
                    if (auto view = self.lock())
                        view->onSaveButtonClick();
                });
                _album = std::move(album);
                // These listeners hold a plain this, so destroy must disconnect them before the
                // view goes.
                albumComplete = _album->addEventListener(platform::PhotoAlbumEvent::COMPLETE,
                                                         [this](platform::Event& e) { onAlbumReport(e); });
                albumError = _album->addEventListener(platform::PhotoAlbumEvent::ERROR,
                                                      [this](platform::Event& e) { onAlbumReport(e); });
            } else {
                DebugHelper::log("The photo album takes no pictures: " + album->folder().string());
                sceneSkin->removeChild(*child);
            }
        }
    }
    // After this check the slots 0 to 2 all have a button, a picture and a canvas, and
    // onPictureButtonClick indexes them without further tests.
    for (int i = 0; i < ColouringPage::PICTURES; ++i)
        if (!_pictureButtons[i])
            throw std::runtime_error("The colouring skin has no picture button ending in _" + std::to_string(i));

    auto tools =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sceneSkin->getChildByName(TOOLS_UI));
    if (!tools)
        throw std::runtime_error(std::string("The colouring skin has no \"") + TOOLS_UI + "\"");
    // The backward walk puts the buttons in reverse child order, so the last one stored is the
    // lowest child. That one becomes the first colour below.
    for (int i = tools->numChildren() - 1; i >= 0; --i) {
        auto child = tools->getChildAt(i);
        if (child->name().find(COLOUR_BUTTON) == std::string::npos)
            continue;
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        auto button = std::make_shared<ColourButton>(clip);
        // ColourButton accepts a null clip, so the test can follow its construction. A missing
        // colour must be caught here, since colour() would report it as 0, which is black.
        if (!clip || !button->hasColour())
            throw std::runtime_error("The palette button \"" + child->name() + "\" names no colour");
        button->colourSelected.add(this, &ColouringSceneView::setColour);
        _colourButtons.push_back(std::move(button));
    }
    if (_colourButtons.empty())
        throw std::runtime_error("The colouring skin's palette has no colour button");

    _dock = std::make_shared<SimpleToolDock>();
    dockConnection = _dock->addEventListener(ToolDockSelectionEvent::SELECTION,
                                             [this](platform::Event& e) { handleToolSelected(e); });
    _crayonGroup = std::make_shared<ToolDockGroup>(nullptr, CRAYONS_LABEL);
    for (const auto& spec : CRAYONS) {
        auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findDeep(*sceneSkin, spec.icon));
        auto tip = assets->getMovieClip(spec.tip);
        if (!icon || !tip)
            throw std::runtime_error(std::string("The crayon \"") + spec.name + "\" needs its icon " + spec.icon +
                                     " and its tip " + spec.tip);
        // The crayon goes both into the group, for the dock, and into _crayons, through which
        // setColour reaches all of them.
        auto crayon = BaseTool::create<CrayonTool>(spec.name, icon, tip, 0u, spec.step);
        _crayons.push_back(crayon);
        _crayonGroup->registerTool(crayon);
    }
    _dock->setToolGroup(_crayonGroup);

    // activate can build the view before it is on a stage; the helper's stage is used then.
    auto stagePtr = stage() ? std::static_pointer_cast<platform::Stage>(stage()->shared_from_this())
                            : StageHelper::stage();
    _drawManager = std::make_shared<DrawManager>(stagePtr, sharedAs<platform::InteractiveObject>());

    // The controller is given the draw manager, so it is made after it.
    sceneVoxController = std::make_shared<ColouringSceneVoxController>(assets, sharedAs<ColouringSceneView>(),
                                                                       vocalData, config, _drawManager);
    registerEnableable(sceneVoxController);

    // The start colour takes the same path as a press, with its sound and analytics event. It has
    // to follow the crayons, which receive the colour, just as setTool has to follow the dock and
    // the draw manager.
    setColour(_colourButtons.back()->colour(), _colourButtons.back().get());
    setTool(_crayons[DEFAULT_CRAYON]);

    // Strokes and choices wait for the activation's enable.
    enableControls(_activated && _isEnabled);
}

void ColouringSceneView::activate()
{
    // The round's record needs the page number and showCanvas needs the container, so the build
    // comes first.
    initView();
    auto record = StatsRecord::now(StatsEvent::RoundStart, STATS_ACTIVITY, _page.number());
    record.narrative = config && config->playerModel() ? config->playerModel()->currentDirectedPlayNarrative() : "";
    LocalStatsLogging::log(record);
    KobbleSceneView::activate();
    // Every activation begins on the blank page.
    showCanvas(ColouringPage::BLANK_PAGE);
    // An enable that came before initView found no controls to switch on, so it is repeated now
    // that they exist.
    if (_isEnabled)
        enable();
}

// The null tests and the empty button list let enable and disable come before initView or after
// destroy.
void ColouringSceneView::enableControls(bool on)
{
    if (_drawManager)
        on ? _drawManager->enable() : _drawManager->disable();
    if (_dock)
        on ? _dock->enable() : _dock->disable();
    for (const auto& button : _colourButtons)
        on ? button->enable() : button->disable();
}

// The slot is 0 to 2 for a picture or BLANK_PAGE, and is not checked. The draw manager is moved
// along with the display, or strokes would land on a canvas that is not shown.
void ColouringSceneView::showCanvas(int slot)
{
    _canvasContainer->removeChildren();
    // Emptying the container only takes the line art off the display; this frees its pixels too.
    dropOverlay();
    _canvasContainer->addChild(_canvases[slot]);
    if (_drawManager)
        _drawManager->setCanvas(_canvases[slot]);
}

void ColouringSceneView::dropOverlay()
{
    if (!_overlay)
        return;
    // After showCanvas has emptied the container there is no parent left, hence the test.
    if (auto* parent = _overlay->parent())
        parent->removeChild(*_overlay);
    // The line art is drawn anew for each click and belongs to this view alone, so its pixels can
    // be disposed of here.
    if (_overlay->bitmapData())
        _overlay->bitmapData()->dispose();
    _overlay.reset();
}

void ColouringSceneView::onPictureButtonClick(const std::string& buttonName)
{
    const auto index = ColouringPage::pictureIndex(buttonName);
    if (!index || !_viewReady)
        return;
    const int i = *index;
    // This comes before the new line art is added, because it empties the container; the art then
    // lies above the strokes.
    showCanvas(i);

    const auto& picture = _pictures[i];
    // Fractions are cut off and at least one pixel is kept: 640.7 becomes 640 and 0.4 becomes 1.
    const int w = std::max(1, int(_canvasRect.width)), h = std::max(1, int(_canvasRect.height));
    // The bitmap starts out fully transparent, so the strokes below show wherever the picture has
    // no ink.
    auto lineArt = platform::BitmapData::create(w, h, true, 0);
    // An empty picture would mean a division by zero in the scale; its overlay simply stays
    // transparent.
    if (picture->width() > 0 && picture->height() > 0) {
        platform::Matrix m;
        // Width and height are fitted separately, so the proportions may change: a 400 by 300
        // picture on an 800 by 900 canvas is scaled by 2 and 3.
        m.scale(_canvasRect.width / picture->width(), _canvasRect.height / picture->height());
        DrawQualityScope quality;
        lineArt->draw(*picture, m, nullptr, nullptr, true, platform::StageQuality::Best);
    }
    _overlay = std::make_shared<platform::Bitmap>(lineArt, platform::PixelSnapping::Auto, true);
    _canvasContainer->addChild(_overlay);

    if (config && config->playerModel())
        config->playerModel()->setCurrentPicture(picture);
    // choosePicture does more than build the label: it makes i the current picture, which
    // saveAction reads later. Picture 1 of number 7 is logged as "color_center" with "7".
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, _page.choosePicture(i), std::to_string(_page.number()));
    // All buttons are cleared first, so exactly one ends up current and highlighted.
    for (const auto& button : _pictureButtons) {
        button->highlightOff();
        button->setIsCurrent(false);
    }
    _pictureButtons[i]->setIsCurrent(true);
    _pictureButtons[i]->highlightOn();
    playEffect(SFXDefinitions::SFX_DRAWING_THUMBNAIL_BUTTON_SELECT);
}

void ColouringSceneView::setColour(std::uint32_t colour, ColourButton* button)
{
    // The colour goes to every crayon, so it stays the same when the child changes crayons.
    for (const auto& crayon : _crayons)
        crayon->setColour(colour);
    if (config && config->playerModel())
        config->playerModel()->setCurrentColour(colour);
    // Pressing the chosen button again skips the deselection.
    if (_currentColourButton && _currentColourButton != button)
        _currentColourButton->unSelect();
    _currentColourButton = button;
    if (button)
        button->select();
    playEffect(SFXDefinitions::SFX_DRAWING_CRAYON_SELECT);
    // A null button or one without a skin gives an empty name, so the label for number 7 would be
    // "_7".
    const std::string name = button && button->skin() ? ColourButton::colourName(button->skin()->name()) : "";
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_BUTTON_CLICK, _page.colourLabel(name));
}

void ColouringSceneView::handleToolSelected(platform::Event& event)
{
    auto* selection = dynamic_cast<ToolDockSelectionEvent*>(&event);
    if (!selection)
        return;
    auto crayon = std::dynamic_pointer_cast<CrayonTool>(selection->tool());
    // A selected tool that is not a crayon changes nothing and is not logged.
    if (!crayon)
        return;
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_BUTTON_CLICK, _page.brushLabel(crayon->name));
    setTool(crayon);
    playEffect(SFXDefinitions::SFX_DRAWING_CRAYON_SELECT);
}

// Dock, draw manager and player model are set together here so that they agree on the tool. Sound
// and analytics stay in handleToolSelected, so the default crayon is set without them.
void ColouringSceneView::setTool(const std::shared_ptr<CrayonTool>& tool)
{
    _dock->setTool(tool);
    _drawManager->setTool(tool);
    if (config && config->playerModel())
        config->playerModel()->setCurrentColouringTool(tool);
}

std::shared_ptr<platform::BitmapData> ColouringSceneView::drawSavePicture() const
{
    // The container is measured in its own coordinates, so its rotation in the skin does not turn
    // the saved picture. It holds the canvas and any line art, and both are saved.
    const platform::Rectangle bounds = _canvasContainer->getRect(*_canvasContainer);
    // Rounding up keeps a partly covered last row or column: 300.2 becomes 301.
    const int w = std::max(1, int(std::ceil(bounds.width))), h = std::max(1, int(std::ceil(bounds.height)));
    // The picture is opaque and starts white, so transparent places come out as white paper.
    auto picture = platform::BitmapData::create(w, h, false, 0xFFFFFFFF);
    platform::Matrix m;
    // The content need not start at 0,0: bounds at -10,-5 are moved by 10,5 so that nothing is cut
    // off at the top left.
    m.translate(-bounds.x, -bounds.y);
    DrawQualityScope quality;
    picture->draw(*_canvasContainer, m, nullptr, nullptr, true, platform::StageQuality::Best);
    return picture;
}

void ColouringSceneView::onSaveButtonClick()
{
    if (!_album)
        return;
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, _page.saveAction(), std::to_string(_page.number()));
    playEffect(SFXDefinitions::SFX_DRAWING_SAVE_PICTURE);
    // Each save's pixels belong to that save alone; the album frees them when it is done.
    _album->addBitmapData(drawSavePicture());
}

void ColouringSceneView::onAlbumReport(platform::Event& event)
{
    // The child sees nothing either way; an error only goes to the log, and saving again works.
    if (auto* report = dynamic_cast<platform::PhotoAlbumEvent*>(&event)) {
        // Only COMPLETE and ERROR are connected, so a report that is not an error means success.
        if (report->type() == platform::PhotoAlbumEvent::ERROR)
            DebugHelper::log("The picture was not saved: " + report->text());
        else
            DebugHelper::log("The picture was saved: " + report->file().string());
    }
}

void ColouringSceneView::highlightButtons()
{
    for (const auto& button : _pictureButtons)
        if (button)
            button->highlightOn();
}

void ColouringSceneView::unhighlightButtons()
{
    // The current picture keeps its highlight, which marks the child's choice.
    for (const auto& button : _pictureButtons)
        if (button && !button->isCurrent())
            button->highlightOff();
}

void ColouringSceneView::update()
{
    // There is no draw manager before initView or after destroy.
    if (_drawManager)
        _drawManager->update();
    KobbleSceneView::update();
}

void ColouringSceneView::enable()
{
    enableControls(true);
    KobbleSceneView::enable();
}

void ColouringSceneView::disable()
{
    enableControls(false);
    KobbleSceneView::disable();
}

void ColouringSceneView::destroy()
{
    addedConnection.disconnect();
    DisplayObjectHighlighter::reset();
    // The controller was given this view and the draw manager, so it is destroyed while both are
    // still whole.
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    // The container belongs to the skin, so it is emptied before the canvases it shows are
    // destroyed.
    if (_canvasContainer)
        _canvasContainer->removeChildren();
    dropOverlay();
    for (auto& canvas : _canvases)
        if (canvas) {
            canvas->destroy();
            canvas.reset();
        }
    for (auto& button : _pictureButtons)
        if (button) {
            button->destroy();
            button.reset();
        }
    _pictures = {};
    if (_drawManager) {
        _drawManager->destroy();
        _drawManager.reset();
    }
    if (_crayonGroup) {
        _crayonGroup->destroy();
        _crayonGroup.reset();
    }
    _crayons.clear();
    // Its crayon has just gone.
    if (config && config->playerModel())
        config->playerModel()->setCurrentColouringTool(nullptr);
    dockConnection.disconnect();
    if (_dock) {
        _dock->destroy();
        _dock.reset();
    }
    for (const auto& button : _colourButtons)
        button->destroy();
    _colourButtons.clear();
    // This is a plain pointer to one of the buttons just released, so it must not outlast them.
    _currentColourButton = nullptr;
    // The album's listeners go first, so that no later report reaches a view that is gone.
    albumComplete.disconnect();
    albumError.disconnect();
    _album.reset();
    _saveButton.reset();
    // The base is destroyed last, after everything built on its skin and assets has been let go.
    KobbleSceneView::destroy();
}

} // namespace app
