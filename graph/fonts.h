#pragma once

namespace graph {

// Maps the face names the program asks for ("MS Sans Serif", "MS Serif",
// "MS LineDraw", …) to installed free faces. Call once after the
// QGuiApplication exists.
void installFontSubstitutions();

}  // namespace graph
