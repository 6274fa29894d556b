#pragma once

namespace platform {

// The web view's own default style sheet: how elements show when a page says nothing about them.
extern const char* const MASTER_STYLE_SHEET;

} // namespace platform
