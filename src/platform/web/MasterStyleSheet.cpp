/*
 * Holds the default look of HTML elements as one CSS text. htmlContext in LiteHtmlWebView.cpp
 * loads it once, when the first document is built, and later documents share the result. Display
 * values here also decide whether a page is shown with its styles, because shrinkToFitNesting
 * counts tables, cells and inline blocks, and these remain when the page's own styles are taken
 * away.
 */
#include "platform/web/MasterStyleSheet.h"

namespace platform {

// The header's extern declaration gives this constant external linkage; without that include it
// would be private to its source file. The text ends only at the closing css delimiter, so quotes
// and parentheses need no escapes. More specific rules win: a list inside a list loses the 1em
// margins. Margins in em follow the element's own font size, so an h1 in 16px text is 32px high
// with margins of about 21px.
const char* const MASTER_STYLE_SHEET = R"css(
html { display: block; height: 100%; width: 100%; position: relative; }
head, style, script, title, meta, link, base, template, noscript { display: none; }
body { display: block; margin: 8px; height: 100%; width: 100%; }
div, p, section, article, header, footer, nav, main, aside, address, figure, figcaption,
blockquote, center, form, fieldset, details, summary, hgroup, dl, dt, dd, pre { display: block; }
p, dl, blockquote, figure, pre { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
center { text-align: center; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; }
ul, ol, menu { display: block; margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
ul ol, ul ul, ol ol, ol ul { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
hr { display: block; margin-top: 0.5em; margin-bottom: 0.5em; border-style: inset; border-width: 1px; border-color: #C0C0C0; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
b, strong { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
code, kbd, samp, tt, pre { font-family: monospace; }
pre { white-space: pre; }
a:link, a:visited, a { color: #0645AD; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
br { display: block; }
button, input, select, textarea { display: inline-block; }
)css";

} // namespace platform
