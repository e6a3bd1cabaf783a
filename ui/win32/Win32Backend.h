// The native Windows backend: real windows and controls, a dialog's keyboard
// handling in the message loop, and MessageBoxW for message boxes.
#pragma once

#include "ui/Application.h"

namespace ui::win32 {

ui::Backend& NativeBackend();

}  // namespace ui::win32
