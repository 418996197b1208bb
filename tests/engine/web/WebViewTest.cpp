// The web view factory and the scripted fake; without a display the GTK backend gives no view at all.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/web/FakeWebView.h"
#include "support/Harness.h"
#ifdef HEXFALL_HAVE_GTK
#include "engine/gtk/GtkWebView.h"
#endif

namespace engine::web {
namespace {

using WebViewFactoryTest = testing_support::EngineTest;

TEST_F(WebViewFactoryTest, NoFactoryMeansNoViewAndTheFakeRecordsWhatItWasAsked) {
    EXPECT_EQ(CreateWebView(), nullptr);
    // The hub is kept because it reaches the fake behind the view, which the test scripts and
    // inspects.
    auto hub = InstallFakeWebView();
    auto view = CreateWebView();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> events;
    view->onPageStarted = [&](const std::string& url) { events.push_back("started " + url); };
    view->onPageFinished = [&](int status, const std::string& url) {
        events.push_back("finished " + std::to_string(status) + " " + url);
    };
    view->onShouldClose = [&] { return false; };
    view->Load("https://a.example/");
    auto& fake = *hub->current();
    fake.Navigate("https://a.example/x", 404);
    // Load adds no event of its own in the fake; both entries come from Navigate, with started
    // before finished.
    EXPECT_EQ(events, (std::vector<std::string>{"started https://a.example/x", "finished 404 https://a.example/x"}));
    EXPECT_EQ(view->Url(), "https://a.example/x");
    // A false answer from onShouldClose vetoes the close, so the view must stay visible.
    EXPECT_FALSE(fake.RequestClose());
    EXPECT_FALSE(fake.state().hidden);

    fake.state().evalResults = {"boom"};
    std::vector<std::string> codes;
    view->EvaluateJavaScript("a()", [&](const std::string& c) { codes.push_back(c); });
    view->EvaluateJavaScript("b()", [&](const std::string& c) { codes.push_back(c); });
    // Scripted results are used up in call order; once the list is empty the fake answers "0". The
    // callbacks have already run here without a frame step.
    EXPECT_EQ(codes, (std::vector<std::string>{"boom", "0"}));

    // This handle keeps the recorded state readable after the view is destroyed, while the hub's
    // current view becomes null.
    auto state = hub->views.back();
    view.reset();
    EXPECT_EQ(hub->current(), nullptr);
    EXPECT_EQ(state->loads, std::vector<std::string>{"https://a.example/"});
}

TEST_F(WebViewFactoryTest, ResetStaticsRemovesAnInstalledFactory) {
    InstallFakeWebView();
    Restart();
    EXPECT_EQ(CreateWebView(), nullptr);
}

#ifdef HEXFALL_HAVE_GTK
TEST_F(WebViewFactoryTest, WithoutADisplayTheGtkBackendMakesNoView) {
    // Both variables are cleared before the install so that the environment names neither an X11
    // nor a Wayland display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    gtk::InstallWebView();
    EXPECT_EQ(CreateWebView(), nullptr);
    EXPECT_FALSE(gtk::EnsureGtk());
}
#endif

}  // namespace
}  // namespace engine::web
