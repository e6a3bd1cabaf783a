#include "ui/Form.h"

#include <algorithm>

namespace ui {

Form::Form() : Control(nullptr) { isForm_ = true; }

void Form::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    if (NativePeer()) NativePeer()->BoundsChanged();
}

void Form::ClientSize(int& width, int& height) const {
    width = clientWidth_;
    height = clientHeight_;
}

void Form::SetLeft(int left) {
    left_ = left;
    if (NativePeer()) NativePeer()->BoundsChanged();
}

void Form::SetTop(int top) {
    top_ = top;
    if (NativePeer()) NativePeer()->BoundsChanged();
}

void Form::SyncPosition(int left, int top) {
    left_ = left;
    top_ = top;
}

void Form::SetFont(const std::u16string& name, int height) {
    fontName_ = name;
    fontHeight_ = height;
}

void Form::Show() {
    if (state_ != State::Created) return;
    state_ = State::Showing;
    if (OnShow) OnShow();
    if (state_ != State::Showing) return;  // OnShow closed the window
    if (!active_) {
        const auto stops = TabOrderList();
        if (!stops.empty()) stops.front()->SetFocus();
    }
    if (auto* peer = static_cast<FormPeer*>(NativePeer())) peer->Shown();
}

void Form::Close() {
    if (state_ == State::Closing || state_ == State::Closed) return;
    state_ = State::Closing;
    if (OnClose) OnClose();
    state_ = State::Closed;
    if (auto* peer = static_cast<FormPeer*>(NativePeer())) peer->Closed();
}

void Form::SetActiveControl(Control* c) {
    if (c) c->SetFocus();
    else active_ = nullptr;
}

void Form::CollectTabStops(const Control& c, std::vector<Control*>& out) const {
    for (Control* child : c.ChildrenInTabOrder()) {
        if (child->CanFocus() && child->TabStop()) out.push_back(child);
        if (child->IsContainer()) CollectTabStops(*child, out);
    }
}

std::vector<Control*> Form::TabOrderList() const {
    std::vector<Control*> out;
    CollectTabStops(*this, out);
    return out;
}

Button* Form::FindButton(bool wantDefault) const {
    std::vector<const Control*> pending{this};
    while (!pending.empty()) {
        const Control* c = pending.back();
        pending.pop_back();
        for (Control* child : c->Children()) {
            if (child->Kind() == ControlKind::Button) {
                auto* b = static_cast<Button*>(child);
                if (wantDefault ? b->IsDefault() : b->IsCancel()) return b;
            }
            pending.push_back(child);
        }
    }
    return nullptr;
}

Button* Form::DefaultButton() const { return FindButton(true); }
Button* Form::CancelButton() const { return FindButton(false); }

void Form::PressEnter() {
    if (active_ && active_->Kind() == ControlKind::Button) {
        static_cast<Button*>(active_)->Click();
        return;
    }
    if (active_ && active_->Kind() == ControlKind::Memo && static_cast<Memo*>(active_)->WantReturns())
        return;
    if (Button* b = DefaultButton()) b->Click();
}

void Form::PressEscape() {
    if (Button* b = CancelButton()) b->Click();
}

void Form::PressTab(bool backwards) {
    const auto stops = TabOrderList();
    if (stops.empty()) return;
    const auto it = std::find(stops.begin(), stops.end(), active_);
    std::size_t i = 0;
    if (it != stops.end()) {
        const std::size_t at = static_cast<std::size_t>(it - stops.begin());
        i = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else if (backwards) {
        i = stops.size() - 1;
    }
    stops[i]->SetFocus();
}

Control* Form::FindByAccessKey(const Control& c, char16_t key) const {
    for (Control* child : c.ChildrenInTabOrder()) {
        const ControlKind k = child->Kind();
        const bool hasCaption = k == ControlKind::Button || k == ControlKind::CheckBox ||
                                k == ControlKind::GroupBox || k == ControlKind::Label;
        if (hasCaption && AccessKeyOf(child->Text()) == key) return child;
        if (child->IsContainer())
            if (Control* found = FindByAccessKey(*child, key)) return found;
    }
    return nullptr;
}

Control* Form::FirstTabStopIn(const Control& c) const {
    std::vector<Control*> stops;
    CollectTabStops(c, stops);
    return stops.empty() ? nullptr : stops.front();
}

bool Form::PressAccessKey(char16_t key) {
    if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
    Control* c = FindByAccessKey(*this, key);
    if (!c) return false;
    switch (c->Kind()) {
    case ControlKind::Button:
        static_cast<Button*>(c)->Click();
        break;
    case ControlKind::CheckBox:
        static_cast<CheckBox*>(c)->Click();
        break;
    case ControlKind::GroupBox:
        if (Control* first = FirstTabStopIn(*c)) first->SetFocus();
        break;
    default:
        break;
    }
    return true;
}

}  // namespace ui
