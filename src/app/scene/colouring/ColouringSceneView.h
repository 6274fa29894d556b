#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/colouring/ColouringPage.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "platform/events/Connection.h"
#include "platform/geom/Rectangle.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
class Event;
class PhotoAlbum;
} // namespace platform

namespace hive {
class MobileMovieClipButton;
}

namespace app {

class ColourButton;
class ColouringSceneVoxController;
class CrayonTool;
class DrawManager;
class PictureButton;
class SimpleCanvas;
class SimpleToolDock;
class ToolDockGroup;

// The colouring page: three line-art pictures of the chosen number and a blank page, each on its own
// canvas for as long as the screen lives, crayons of three sizes in a palette of colours ("white"
// is the eraser), and a save button that hands the shown picture to the photo album. The page's
// rules (which picture, the analytics labels) are a ColouringPage; this view wires the controls.
class ColouringSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr const char* CANVAS_CONTAINER = "canvas_container";
    static constexpr const char* PICTURE_BUTTON = "picture_button";
    static constexpr const char* SAVE_BUTTON = "save_button";
    static constexpr const char* TOOLS_UI = "toolsUI";
    static constexpr const char* COLOUR_BUTTON = "colour_button";
    static constexpr const char* CRAYONS_LABEL = "Crayons";
    static constexpr std::uint32_t CANVAS_FILL = 0xFFFFFFFF;
    static constexpr double SAMPLE_SCALE = 0.65;
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_coloring";
    static constexpr const char* ANALYTICS_BUTTON_CLICK = "buttonclick";
    static constexpr StatsActivity STATS_ACTIVITY = StatsActivity::Colouring;

    struct CrayonSpec {
        const char* name;
        const char* icon;
        const char* tip;
        int step;
    };
    static constexpr std::array<CrayonSpec, 3> CRAYONS{{{"small", "small_brush_icon", "BrushTip_S", 8},
                                                         {"medium", "medium_brush_icon", "BrushTip_M", 14},
                                                         {"large", "large_brush_icon", "BrushTip_L", 22}}};
    static constexpr int DEFAULT_CRAYON = 1;

    using Xml = std::shared_ptr<const pugi::xml_document>;

    ColouringSceneView(Args args, Xml vocalData);
    ~ColouringSceneView() override;

    void activate() override;
    void update() override;
    void enable() override;
    void disable() override;
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }
    void destroy() override;

    // Every picture button lights up / every one but the current one goes dark.
    void highlightButtons();
    void unhighlightButtons();

    // Handlers, public so that tests can drive them as the controls do.
    void onPictureButtonClick(const std::string& buttonName);
    void setColour(std::uint32_t colour, ColourButton* button);
    void onSaveButtonClick();

    const ColouringPage& page() const { return _page; }
    bool viewReady() const { return _viewReady; }
    const std::shared_ptr<DrawManager>& drawManager() const { return _drawManager; }
    const std::shared_ptr<SimpleToolDock>& dock() const { return _dock; }
    const std::vector<std::shared_ptr<CrayonTool>>& crayons() const { return _crayons; }
    const std::vector<std::shared_ptr<ColourButton>>& colourButtons() const { return _colourButtons; }
    ColourButton* currentColourButton() const { return _currentColourButton; }
    const std::array<std::shared_ptr<PictureButton>, ColouringPage::PICTURES>& pictureButtons() const
    {
        return _pictureButtons;
    }
    const std::array<std::shared_ptr<SimpleCanvas>, ColouringPage::PICTURES + 1>& canvases() const
    {
        return _canvases;
    }
    const std::shared_ptr<platform::DisplayObjectContainer>& canvasContainer() const { return _canvasContainer; }
    const platform::Rectangle& canvasRect() const { return _canvasRect; }
    const std::shared_ptr<platform::Bitmap>& overlay() const { return _overlay; }
    const std::shared_ptr<hive::MobileMovieClipButton>& saveButton() const { return _saveButton; }
    const std::shared_ptr<platform::PhotoAlbum>& album() const { return _album; }
    const std::shared_ptr<ColouringSceneVoxController>& voxController() const { return sceneVoxController; }
    // What a save hands the album: the container's content on opaque white, unturned.
    std::shared_ptr<platform::BitmapData> drawSavePicture() const;

protected:
    void init() override;

private:
    // The set-up, once: at the first addition to the stage, or at activation if that comes first.
    void initView();
    std::shared_ptr<SimpleCanvas> makeCanvas() const;
    void showCanvas(int slot);
    void handleToolSelected(platform::Event& event);
    void setTool(const std::shared_ptr<CrayonTool>& tool);
    // The draw manager, the dock and the palette; the picture buttons stay as they are.
    void enableControls(bool on);
    void onAlbumReport(platform::Event& event);
    void dropOverlay();

    Xml vocalData;
    ColouringPage _page;
    bool _viewReady = false;
    std::shared_ptr<ColouringSceneVoxController> sceneVoxController;
    std::shared_ptr<platform::DisplayObjectContainer> _canvasContainer;
    platform::Rectangle _canvasRect;
    std::array<std::shared_ptr<SimpleCanvas>, ColouringPage::PICTURES + 1> _canvases;
    std::array<std::shared_ptr<platform::DisplayObject>, ColouringPage::PICTURES> _pictures;
    std::array<std::shared_ptr<PictureButton>, ColouringPage::PICTURES> _pictureButtons;
    std::shared_ptr<platform::Bitmap> _overlay;
    std::shared_ptr<hive::MobileMovieClipButton> _saveButton;
    std::shared_ptr<platform::PhotoAlbum> _album;
    platform::Connection albumComplete, albumError, addedConnection, dockConnection;
    std::vector<std::shared_ptr<ColourButton>> _colourButtons;
    ColourButton* _currentColourButton = nullptr;
    std::shared_ptr<SimpleToolDock> _dock;
    std::shared_ptr<ToolDockGroup> _crayonGroup;
    std::vector<std::shared_ptr<CrayonTool>> _crayons;
    std::shared_ptr<DrawManager> _drawManager;
};

} // namespace app
