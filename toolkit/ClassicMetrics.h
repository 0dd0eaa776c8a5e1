#pragma once

class QStyle;

namespace toolkit {

// The application's style with the few measures of classic controls that our
// layouts are made for: page controls keep their tabs in a row 24 pixels high
// and their pages four pixels from the other edges; a radio button's text
// begins 17 pixels from its left edge. Set it on those controls only; one
// instance serves them all and goes with the application.
QStyle* classicMetricsStyle();

} // namespace toolkit
