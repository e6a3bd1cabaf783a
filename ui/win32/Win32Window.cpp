// The window class of the native backend: the form is a dialog-class window
// (DefDlgProc gives it a dialog's default-button and focus handling). It
// routes the controls' notifications back to the controls and paints the
// layout's colours, those of its panels included.
#include "ui/win32/Win32Internal.h"

namespace ui::win32 {
namespace {

void PullAll(Control& c) {
    if (Peer* p = c.NativePeer()) p->Pull();
    for (Control* child : c.Children()) PullAll(*child);
}

void HandleButtonCode(Control& c, HWND from, int code) {
    if (code != BN_CLICKED) return;
    if (c.Kind() == ControlKind::Button) {
        // The handler reads the dialog: let it see what the screen shows.
        if (Form* form = c.OwnerForm()) PullAll(*form);
        static_cast<Button&>(c).Click();
    } else if (c.Kind() == ControlKind::CheckBox && from) {
        static_cast<CheckBox&>(c).SyncChecked(SendMessageW(from, BM_GETCHECK, 0, 0) == BST_CHECKED);
    }
}

bool HandleCommand(WPARAM wp, LPARAM lp) {
    NativeState& st = NativeState::Get();
    const int id = LOWORD(wp);
    const int code = HIWORD(wp);
    HWND from = reinterpret_cast<HWND>(lp);
    Control* c = from ? st.ControlOf(from) : nullptr;
    // Enter and Escape from the dialog manager arrive as IDOK and IDCANCEL.
    if (!c && st.form && code == BN_CLICKED) {
        if (id == IDOK) c = st.form->DefaultButton();
        if (id == IDCANCEL) c = st.form->CancelButton();
    }
    if (!c) return false;
    switch (c->Kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
        HandleButtonCode(*c, from, code);
        return true;
    case ControlKind::Edit:
        if (code == EN_CHANGE) c->SyncText(WindowText(from));
        return true;
    case ControlKind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(*c);
        if (code == CBN_SELCHANGE)
            cb.SyncSelection(static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)));
        else if (code == CBN_EDITCHANGE)
            cb.SyncEditText(WindowText(from));
        return true;
    }
    default:
        return false;
    }
}

// Labels, check boxes, group boxes and buttons show their parent's colour; a
// control with a colour of its own (the memo) shows that. Edit boxes and
// lists keep the system's window colour.
bool ControlColour(HWND child, HDC dc, LRESULT& brush) {
    NativeState& st = NativeState::Get();
    Control* c = st.ControlOf(child);
    if (!c) return false;
    const ControlKind k = c->Kind();
    if (!c->HasColour() && (k == ControlKind::Edit || k == ControlKind::ComboBox || k == ControlKind::Memo))
        return false;
    const Colour col = c->EffectiveColour();
    SetBkColor(dc, ToColorRef(col));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    brush = reinterpret_cast<LRESULT>(st.Brush(col));
    return true;
}

// Panels have no window of their own: the form paints their colours.
void PaintPanels(const Control& container, HDC dc) {
    NativeState& st = NativeState::Get();
    for (const Control* child : container.Children()) {
        if (child->Kind() != ControlKind::Panel) continue;
        if (child->HasColour()) {
            const RECT r = NativeRect(*child);
            FillRect(dc, &r, st.Brush(child->EffectiveColour()));
        }
        PaintPanels(*child, dc);
    }
}

bool EraseBackground(HWND hwnd, HDC dc) {
    NativeState& st = NativeState::Get();
    Control* c = st.ControlOf(hwnd);
    if (!c) return false;
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, st.Brush(c->EffectiveColour()));
    PaintPanels(*c, dc);
    return true;
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    NativeState& st = NativeState::Get();
    switch (msg) {
    case WM_CLOSE:  // the close box, Alt+F4, the system menu
        if (st.form && st.formWindow == hwnd) st.form->Close();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        // A minimised window sits far off the screen; it keeps the position
        // it will be restored to.
        RECT r;
        if (st.form && st.formWindow == hwnd && !IsIconic(hwnd) && GetWindowRect(hwnd, &r))
            st.form->SyncPosition(r.left, r.top);
        break;
    }
    case WM_COMMAND:
        if (HandleCommand(wp, lp)) return 0;
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        LRESULT brush = 0;
        if (ControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), brush)) return brush;
        break;
    }
    case WM_ERASEBKGND:
        if (EraseBackground(hwnd, reinterpret_cast<HDC>(wp))) return 1;
        break;
    default:
        break;
    }
    return DefDlgProcW(hwnd, msg, wp, lp);
}

// The program's icon (resource 1) at the size the system shows it.
HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

const wchar_t* FormClassName() { return L"CenterLineForm"; }

void RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FormProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The window's large and small icon come with its class, so the window
    // has them from its creation on.
    wc.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    wc.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    wc.lpszClassName = FormClassName();
    RegisterClassExW(&wc);
}

std::u16string WindowText(HWND hwnd) {
    const int n = GetWindowTextLengthW(hwnd);
    std::u16string s(static_cast<std::size_t>(n) + 1, u'\0');
    const int got = GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(s.data()), n + 1);
    s.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return s;
}

int TextWidth(const std::u16string& text) {
    NativeState& st = NativeState::Get();
    HDC dc = st.MeasuringDc();
    if (!dc) return 0;
    HGDIOBJ old = SelectObject(dc, st.font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, Wide(text), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    SelectObject(dc, old);
    return r.right - r.left;
}

NativeState& NativeState::Get() {
    static NativeState state;
    return state;
}

Control* NativeState::ControlOf(HWND hwnd) const {
    const auto it = controls.find(hwnd);
    return it == controls.end() ? nullptr : it->second;
}

HWND NativeState::WindowOf(const Control& c) const {
    const auto it = windows.find(&c);
    return it == windows.end() ? nullptr : it->second;
}

HBRUSH NativeState::Brush(Colour c) {
    const COLORREF ref = ToColorRef(c);
    auto it = brushes.find(ref);
    if (it == brushes.end()) it = brushes.emplace(ref, CreateSolidBrush(ref)).first;
    return it->second;
}

HDC NativeState::MeasuringDc() {
    if (!measuringDc) measuringDc = CreateCompatibleDC(nullptr);
    return measuringDc;
}

void NativeState::Release() {
    if (measuringDc) DeleteDC(measuringDc);
    measuringDc = nullptr;
    for (auto& [ref, brush] : brushes) DeleteObject(brush);
    brushes.clear();
    if (font) DeleteObject(font);
    font = nullptr;
    controls.clear();
    windows.clear();
    form = nullptr;
    formWindow = nullptr;
}

}  // namespace ui::win32
