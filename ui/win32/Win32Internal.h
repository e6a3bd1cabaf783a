// Shared by the files of the native backend.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/Application.h"

namespace ui::win32 {

inline const wchar_t* Wide(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}
std::u16string WindowText(HWND hwnd);
inline COLORREF ToColorRef(Colour c) { return RGB(c.r, c.g, c.b); }

// Everything the backend knows about the windows of the one form it shows.
struct NativeState {
    Form* form = nullptr;
    HWND formWindow = nullptr;
    HFONT font = nullptr;
    std::unordered_map<HWND, Control*> controls;        // every window of a control
    std::unordered_map<const Control*, HWND> windows;   // the main window of each
    std::map<COLORREF, HBRUSH> brushes;

    static NativeState& Get();
    Control* ControlOf(HWND hwnd) const;
    HWND WindowOf(const Control& c) const;
    HBRUSH Brush(Colour c);
    void Release();  // font and brushes
};

// Window classes and their procedures (Win32Window.cpp).
const wchar_t* FormClassName();
const wchar_t* ContainerClassName();
void RegisterClasses(HINSTANCE instance);

// Creates the window of the form and of every control on it, each with its
// peer attached (Win32Create.cpp).
HWND CreateFormWindows(Form& form, bool ownTaskBarButton);

// Peer construction (Win32Peer.cpp).
std::unique_ptr<Peer> MakePeer(Control& c, HWND hwnd);

// Where a control's window sits inside its native parent: group boxes are
// drawn frames, so their contents are placed in the group box's own parent.
Control* NativeParentOf(const Control& c);
RECT NativeRect(const Control& c);

// The rectangle a window needs for the form's client area at its position.
RECT FormWindowRect(const Form& form, HWND hwnd);

// The combo box's drop-down part: room for this many entries.
constexpr int kComboVisibleItems = 12;

}  // namespace ui::win32
