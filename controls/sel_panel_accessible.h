#pragma once
// What a screen reader is told of the selection panel (a list of rows).

namespace controls {

// Makes every TSelPanel a list with its rows to a screen reader.
void InstallSelPanelAccessible();

}  // namespace controls
