#pragma once

class QObject;

namespace toolkit {

// While on (each call with true undone by one with false), the text events of `control` (inserted, removed, caret moved,
// selection changed) reach no screen reader. For edits the program makes that
// a reader would otherwise tell in pieces: Orca reads a completion typed over
// as "ршинъ, selection deleted, шинъ, selection deleted, инъ". Whatever the
// control then holds, a reader still reads it from the control itself.
void quietTextEvents(QObject* control, bool quiet);

// A text field that loses the focus drops its selection, which Orca then
// tells as "no text selected" on the way to the next control. From now on, for
// every text field of the program, that news is kept from readers. Installed
// once per program.
void quietSelectionDroppedOnLeaving();

} // namespace toolkit
