/*
 * Runs the title panel over the root's child scenes. init finds the panel in the root skin,
 * activate shows it and then connects its three summon signals, and those signals swap the live
 * child scene for a still picture and back. Once the panel is fully down, the current child scene
 * is unset through the scene manager. Play or destroy takes the panel away, and the view then goes
 * on without one.
 */
#include "app/scene/root/RootSceneView.h"

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "platform/display/Bitmap.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

namespace {

// The view is made before the root is on the stage, so this is the left band's width: the snapshot
// starts at the left screen edge and spans the whole screen.
double leftBand(const std::shared_ptr<Config>& config)
{
    // A span whose left is -120 gives 120, and addRasterisedView negates that again, so the
    // picture starts at x -120. Without a config the width is taken as 1440.
    return -SnapshotHelper::screenSpan(config ? config->rasterizableRect().width : 1440).left;
}

} // namespace

// The config read here is the base's member, already set because the base is built first; args has
// been moved from by then.
RootSceneView::RootSceneView(Args args, std::shared_ptr<KobbleSceneManager> manager)
    : KobbleSceneView(std::move(args)), bBoundsOffset(leftBand(config)), sceneManager(std::move(manager))
{
}

RootSceneView::~RootSceneView() = default;

void RootSceneView::init()
{
    KobbleSceneView::init();
    auto panelSkin = sceneSkin
                         ? std::dynamic_pointer_cast<platform::Sprite>(sceneSkin->getChildByName("titleDropDownPanel"))
                         : nullptr;
    if (!panelSkin)
        throw std::runtime_error("RootSceneView: the root skin has no \"titleDropDownPanel\"");
    _dropDownTitlePanel = DropDownPanel::create<TitleDropDownPanel>(
        config, panelSkin, PANEL_RETRACTED_Y, PANEL_PARTIALLY_SHOWN_Y, PANEL_FULLY_SHOWN_Y, navigationSignal);
    _dropDownTitlePanel->playSignal.addOnce(this, &RootSceneView::onTitlePlay);
}

void RootSceneView::activate()
{
    KobbleSceneView::activate();
    if (!_dropDownTitlePanel)
        return;
    // Listening starts after the instant showing, so it makes no snapshot and clears nothing.
    _dropDownTitlePanel->mode(DropDownPanel::MODE_OVERLAY);
    _dropDownTitlePanel->onUnsummonComplete.add(this, &RootSceneView::onPanelUnsummonComplete);
    _dropDownTitlePanel->onSummonComplete.add(this, &RootSceneView::onPanelSummonComplete);
    _dropDownTitlePanel->onSummonBegin.add(this, &RootSceneView::onPanelSummonBegin);
}

void RootSceneView::destroy()
{
    // Needed here as well as in destroyDropDownPanel, which is skipped when Play has already ended
    // the panel.
    bitmapViewOff();
    sceneManager.reset();
    if (_dropDownTitlePanel)
        destroyDropDownPanel();
    KobbleSceneView::destroy();
}

void RootSceneView::onPanelUnsummonComplete()
{
    bitmapViewOff();
}

void RootSceneView::onPanelSummonBegin()
{
    // Already fully down: nothing will move and no completion will take a snapshot away again.
    if (_dropDownTitlePanel && _dropDownTitlePanel->currentState() == DropDownPanel::STATE_FULLY_ON_SCREEN)
        return;
    bitmapViewOn();
}

void RootSceneView::onPanelSummonComplete()
{
    bitmapViewOff();
    // The local copy keeps the manager alive through the call, even if the member is reset
    // meanwhile.
    if (auto manager = sceneManager)
        manager->unsetCurrentScene();
}

std::shared_ptr<platform::Bitmap> RootSceneView::factoryRasterisedView()
{
    // Only the child scenes' container is drawn, so the root skin and the panel stay out of the
    // picture.
    return drawSnapshot({sceneSubViewContainer.get()}, bBoundsOffset);
}

void RootSceneView::addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap)
{
    rasterisedContentView = std::move(bitmap);
    rasterisedContentView->setX(-bBoundsOffset);
    // Under the root skin and the panel.
    addChildAt(rasterisedContentView, 0);
    if (sceneSubViewContainer)
        sceneSubViewContainer->setVisible(false);
}

void RootSceneView::removeRasterisedView()
{
    // Must be paired with addRasterisedView, whose hiding of the live container it undoes.
    if (!rasterisedContentView)
        throw std::runtime_error("no rasterisedContentView");
    if (sceneSubViewContainer)
        sceneSubViewContainer->setVisible(true);
    disposeSnapshot();
}

void RootSceneView::onTitlePlay()
{
    destroyDropDownPanel();
    if (navigationSignal)
        navigationSignal->dispatch("play_game");
}

void RootSceneView::destroyDropDownPanel()
{
    bitmapViewOff();
    // The member is emptied first, so a nested call finds no panel. The listeners come off before
    // panel->destroy(), whose instant retract could otherwise report back to this view.
    auto panel = std::move(_dropDownTitlePanel);
    _dropDownTitlePanel.reset();
    if (!panel)
        return;
    panel->onUnsummonComplete.remove(this, &RootSceneView::onPanelUnsummonComplete);
    panel->onSummonComplete.remove(this, &RootSceneView::onPanelSummonComplete);
    panel->onSummonBegin.remove(this, &RootSceneView::onPanelSummonBegin);
    panel->destroy();
}

} // namespace app
