// Diameter labels: for every full circle of a drawing, the text "φ<diameter>"
// on the circle's upper right, in the circle's layer group and layer and in
// the drawing's current text kind.
#pragma once

#include <string>

class TJGdata;

// Appends one label per full circle of `drawing` to `labels`, a fresh store
// that is to hold nothing but the labels; returns how many it appended.
int AppendDiameterLabels(const TJGdata& drawing, TJGdata& labels);

// The whole run on the transfer file at `path`: reads the drawing, and when
// it holds circles replaces the file's content with their labels (the host
// keeps the selection, so nothing else is written back). False when the file
// could not be read or written.
bool LabelTransferFile(const std::u16string& path);
