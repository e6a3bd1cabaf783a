#include "ui/Control.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

Control::Control(Control* parent) : parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
    for (Control* child : children_) child->parent_ = nullptr;
    if (parent_) {
        if (Form* form = OwnerForm(); form && form->ActiveControl() == this) form->SyncActiveControl(nullptr);
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

Form* Control::OwnerForm() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->isForm_ ? static_cast<Form*>(c) : nullptr;
}

std::vector<Control*> Control::ChildrenInTabOrder() const {
    std::vector<Control*> ordered = children_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder_ < b->tabOrder_; });
    return ordered;
}

bool Control::StartsGroup() const {
    if (!parent_) return true;
    const Control* previous = nullptr;
    for (const Control* sibling : parent_->ChildrenInTabOrder()) {
        if (sibling == this) break;
        previous = sibling;
    }
    // The controls inside a container come right after it, so a container
    // with children is never directly before its next sibling.
    return !previous || previous->Kind() != Kind() || !previous->Children().empty();
}

void Control::SetText(const std::u16string& text) {
    text_ = text;
    OnTextSet();
    if (peer_) peer_->TextChanged();
}

void Control::SetBounds(int left, int top, int width, int height) {
    bounds_ = Bounds{left, top, width, height};
    if (peer_) peer_->BoundsChanged();
}

void Control::SetDock(Dock dock, int size) {
    dock_ = dock;
    if (dock == Dock::Bottom) bounds_.height = size;
    if (peer_) peer_->BoundsChanged();
}

void Control::ClientSize(int& width, int& height) const {
    const Bounds b = ActualBounds();
    width = b.width;
    height = b.height;
}

// Docked siblings take their strips from the parent's client area in the
// order they were created; a filling control gets what remains.
Bounds Control::ActualBounds() const {
    if (!parent_ || dock_ == Dock::None) return bounds_;
    int width = 0, height = 0;
    parent_->ClientSize(width, height);
    int bottom = height;
    for (const Control* sibling : parent_->children_) {
        if (sibling->dock_ != Dock::Bottom) continue;
        const int h = sibling->bounds_.height;
        if (sibling == this) return Bounds{0, bottom - h, width, h};
        bottom -= h;
    }
    return Bounds{0, 0, width, std::max(bottom, 0)};
}

void Control::SetColour(Colour c) {
    hasColour_ = true;
    colour_ = c;
    if (peer_) peer_->Repaint();
}

Colour Control::EffectiveColour() const {
    for (const Control* c = this; c; c = c->parent_)
        if (c->hasColour_) return c->colour_;
    return Colour{240, 240, 240};
}

bool Control::Focused() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->isForm_ && static_cast<const Form*>(c)->ActiveControl() == this;
}

void Control::SetFocus() {
    if (Form* form = OwnerForm()) form->SyncActiveControl(this);
    if (peer_) peer_->Focus();
}

void Control::Repaint() {
    if (peer_) peer_->Repaint();
}

void Control::AttachPeer(std::unique_ptr<Peer> peer) { peer_ = std::move(peer); }

}  // namespace ui
