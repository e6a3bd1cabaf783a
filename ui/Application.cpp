#include "ui/Application.h"

#include "ui/headless/Headless.h"

namespace ui {

Application::Application() : backend_(&headless::DefaultBackend()) {}
Application::~Application() = default;

void Application::Initialize(Backend& backend) { backend_ = &backend; }

void Application::Adopt(std::unique_ptr<Form> form) {
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

bool Application::Run() { return mainForm_ && backend_->Run(*this, *mainForm_); }

void Application::ShowMessage(const std::u16string& text) {
    backend_->ShowMessage(mainForm_, Title, text, MessageIcon::None);
}

void Application::ShowError(const std::u16string& text) {
    backend_->ShowMessage(mainForm_, Title, text, MessageIcon::Error);
}

void Application::Reset() {
    forms_.clear();
    mainForm_ = nullptr;
    backend_ = &headless::DefaultBackend();
    Title.clear();
    MainFormOnTaskBar = false;
}

Application& TheApplication() {
    static Application app;
    return app;
}

}  // namespace ui
