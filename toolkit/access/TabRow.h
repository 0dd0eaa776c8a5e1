#pragma once

namespace toolkit {

// Gives screen readers every tab row as its tabs alone. Qt counts the row's
// two scroll buttons, hidden or not, among its children, and Orca then tells
// a tab's place among all of them ("5 of 7" for the first of two tabs).
// Installed once per program.
void speakTabRowsByTheirTabs();

} // namespace toolkit
