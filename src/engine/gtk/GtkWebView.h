#pragma once
// The web view on webkit2gtk: an undecorated GTK window holding a WebKitWebView, placed over the game's
// checkout box. GTK's main context is pumped once per frame by GtkPumpSystem, so every signal and
// script result reaches the game on the main thread during BeginFrame.

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/gtk/GtkRuntime.h"
#include "engine/web/WebView.h"

namespace engine::gtk {

// Installs the web view factory: GTK views when a display is there, else no view at all, so the game
// opens its pages in the system browser.
void InstallWebView();
// Where the game window's top-left corner is on the screen; views are placed relative to it.
void SetHostWindowOrigin(int x, int y);

class GtkWebView final : public web::WebView {
public:
    // Call only after EnsureGtk() returned true.
    GtkWebView();
    ~GtkWebView() override;
    GtkWebView(const GtkWebView&) = delete;
    GtkWebView& operator=(const GtkWebView&) = delete;

    void Load(const std::string& url) override;
    std::string Url() const override;
    void GoBack() override;
    void Stop() override;
    void CleanCache() override;
    void Hide(float fadeSeconds) override;
    void AddJavaScript(const std::string& script, web::ScriptResult done) override;
    void EvaluateJavaScript(const std::string& script, web::ScriptResult done) override;
    void SetShowSpinnerWhileLoading(bool show) override;
    void SetBackgroundColor(unsigned rgba) override;
    void SetFrame(const web::WebRect& rect) override;

    struct Widgets;

private:
    void Place();
    std::unique_ptr<Widgets> w_;
    std::shared_ptr<bool> alive_;  // script results that arrive after destruction are dropped
    web::WebRect frame_{0, 0, 480, 800};
};

}  // namespace engine::gtk
