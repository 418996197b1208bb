/*
 * Shows web pages in a borderless GTK window that is positioned relative to the game window. The
 * constructor builds the window, overlay, page view and spinner, and connects signals whose data
 * is the Widgets block; the handlers reach the GtkWebView callbacks through its owner pointer.
 * Load shows the window and starts the page, after which load, close and script results arrive as
 * the main context is pumped. Callbacks may destroy the view, so handlers copy what they need
 * first and the destructor disconnects them before the widgets go.
 */
#include "engine/gtk/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "engine/core/Debug.h"
#include "engine/net/Url.h"

namespace engine::gtk {
namespace {

// Shared by all views and read by Place. A change moves an existing view only at its next Place,
// through SetFrame or Load.
int g_originX = 0;
int g_originY = 0;

// Carries one script's completion across the asynchronous call. The weak pointer lets the result
// find out whether its view still exists without keeping anything alive.
struct ScriptCall {
    std::weak_ptr<bool> alive;
    web::ScriptResult done;
};

void OnScriptDone(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    // "0" reports success; a failure reports WebKit's message, or "error" when that is empty. The
    // value the script produced is released unread, so done never sees it.
    std::string code = "0";
    if (error) {
        code = error->message && *error->message ? error->message : "error";
        g_error_free(error);
    }
    if (value) g_object_unref(value);
    if (!call->alive.expired() && call->done) call->done(code);
}

}  // namespace

// Passed as signal data, so its address must stay fixed while handlers are connected; the
// unique_ptr in the view gives that.
struct GtkWebView::Widgets {
    GtkWidget* window = nullptr;
    GtkWidget* overlay = nullptr;
    WebKitWebView* view = nullptr;
    GtkWidget* spinner = nullptr;
    bool spinnerWhileLoading = false;
    GtkWebView* owner = nullptr;
};

namespace {

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* w = static_cast<GtkWebView::Widgets*>(data);
    const char* uri = webkit_web_view_get_uri(view);
    const std::string url = uri ? uri : "";
    GtkWebView* owner = w->owner;
    // A redirect counts as a new start, so one Load can call onPageStarted several times, each
    // with the address current at that moment.
    if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) {
        if (w->spinnerWhileLoading) {
            gtk_widget_show(w->spinner);
            gtk_spinner_start(GTK_SPINNER(w->spinner));
        }
        if (owner->onPageStarted) owner->onPageStarted(url);
    } else if (event == WEBKIT_LOAD_FINISHED) {
        gtk_spinner_stop(GTK_SPINNER(w->spinner));
        gtk_widget_hide(w->spinner);
        // Stays 0 when the main resource has no response to read a status from.
        int status = 0;
        if (WebKitWebResource* main = webkit_web_view_get_main_resource(view))
            if (WebKitURIResponse* response = webkit_web_resource_get_response(main))
                status = static_cast<int>(webkit_uri_response_get_status_code(response));
        // The handler may drop this view: nothing is touched after it.
        if (owner->onPageFinished) owner->onPageFinished(status, url);
    }
}

// Only logs, with the query stripped from the address. WebKit still sends the finished event after
// a failure, and that is what stops the spinner and calls onPageFinished.
gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
    Debug::LogWarning(std::string("Web view: load failed for ") + StripQuery(uri ? uri : "") + ": " +
                      (error && error->message ? error->message : "unknown error"));
    return FALSE;  // WebKit shows its own error page
}

void OnClose(WebKitWebView*, gpointer data) {
    auto* w = static_cast<GtkWebView::Widgets*>(data);
    // Both pointers are read out before the handler runs, because w is gone if the handler drops
    // the view.
    GtkWidget* window = w->window;
    GtkWebView* owner = w->owner;
    // The handler may drop the view (and destroy its window): the reference keeps the window's memory.
    g_object_ref(window);
    // With no handler set, closing is allowed. It only hides the window, so the view can be shown
    // again by a later Load.
    const bool allowed = owner->onShouldClose ? owner->onShouldClose() : true;
    if (allowed) gtk_widget_hide(window);
    g_object_unref(window);
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
    // Sends a window manager close through the same question as a close from the page. The view
    // argument is unused there, so null is fine.
    OnClose(nullptr, data);
    return TRUE;  // never destroyed by the window manager: the game owns the window
}

}  // namespace

void InstallWebView() {
    web::SetWebViewFactory([]() -> std::unique_ptr<web::WebView> {
        // A null result tells the caller that no embedded view can be had.
        if (!EnsureGtk()) return nullptr;
        return std::make_unique<GtkWebView>();
    });
}

void SetHostWindowOrigin(int x, int y) {
    g_originX = x;
    g_originY = y;
}

GtkWebView::GtkWebView() : w_(std::make_unique<Widgets>()), alive_(std::make_shared<bool>(true)) {
    GtkPumpSystem::Ensure();
    w_->owner = this;
    w_->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(w_->window), FALSE);
    gtk_window_set_keep_above(GTK_WINDOW(w_->window), TRUE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(w_->window), TRUE);
    w_->overlay = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(w_->window), w_->overlay);
    w_->view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(w_->overlay), GTK_WIDGET(w_->view));
    w_->spinner = gtk_spinner_new();
    gtk_widget_set_halign(w_->spinner, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(w_->spinner, GTK_ALIGN_CENTER);
    gtk_widget_set_size_request(w_->spinner, 48, 48);
    gtk_overlay_add_overlay(GTK_OVERLAY(w_->overlay), w_->spinner);
    // Load calls gtk_widget_show_all, which would otherwise reveal the spinner even when it is
    // switched off.
    gtk_widget_set_no_show_all(w_->spinner, TRUE);
    g_signal_connect(w_->view, "load-changed", G_CALLBACK(OnLoadChanged), w_.get());
    g_signal_connect(w_->view, "load-failed", G_CALLBACK(OnLoadFailed), w_.get());
    g_signal_connect(w_->view, "close", G_CALLBACK(OnClose), w_.get());
    g_signal_connect(w_->window, "delete-event", G_CALLBACK(OnDeleteEvent), w_.get());
    Place();
}

GtkWebView::~GtkWebView() {
    // The order matters. Expiring alive_ first silences script results still on their way;
    // disconnecting next keeps the stop and the destroy from calling handlers on a half-destroyed
    // view. Destroying the window takes its child widgets along.
    alive_.reset();
    g_signal_handlers_disconnect_by_data(w_->view, w_.get());
    g_signal_handlers_disconnect_by_data(w_->window, w_.get());
    webkit_web_view_stop_loading(w_->view);
    gtk_widget_destroy(w_->window);
}

void GtkWebView::Load(const std::string& url) {
    Debug::Log("Web view loads " + StripQuery(url));
    gtk_widget_show_all(w_->window);
    Place();
    webkit_web_view_load_uri(w_->view, url.c_str());
}

std::string GtkWebView::Url() const {
    const char* uri = webkit_web_view_get_uri(w_->view);
    return uri ? uri : "";
}

void GtkWebView::GoBack() {
    if (webkit_web_view_can_go_back(w_->view)) webkit_web_view_go_back(w_->view);
}

void GtkWebView::Stop() { webkit_web_view_stop_loading(w_->view); }

void GtkWebView::CleanCache() { webkit_web_context_clear_cache(webkit_web_view_get_context(w_->view)); }

// The fade time is ignored: the window vanishes at once, and its page stays loaded.
void GtkWebView::Hide(float) { gtk_widget_hide(w_->window); }

void GtkWebView::AddJavaScript(const std::string& script, web::ScriptResult done) {
    // Evaluated in the page's own world, so the functions it declares become the page's globals.
    EvaluateJavaScript(script, std::move(done));
}

void GtkWebView::EvaluateJavaScript(const std::string& script, web::ScriptResult done) {
    // OnScriptDone takes ownership of the record back. It holds alive_ weakly, so a pending script
    // does not make a destroyed view look alive.
    auto call = std::make_unique<ScriptCall>(ScriptCall{alive_, std::move(done)});
    webkit_web_view_evaluate_javascript(w_->view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, OnScriptDone, call.release());
}

void GtkWebView::SetShowSpinnerWhileLoading(bool show) {
    // Turning it on takes effect at the next load start; turning it off also hides a spinner
    // already showing.
    w_->spinnerWhileLoading = show;
    if (!show) gtk_widget_hide(w_->spinner);
}

void GtkWebView::SetBackgroundColor(unsigned rgba) {
    // Red sits in the top byte and alpha in the lowest: 0xFF800040 gives red 1.0, green 128/255
    // (about 0.5), blue 0 and alpha 64/255 (about 0.25).
    const GdkRGBA color{((rgba >> 24) & 0xff) / 255.0, ((rgba >> 16) & 0xff) / 255.0, ((rgba >> 8) & 0xff) / 255.0,
                        (rgba & 0xff) / 255.0};
    webkit_web_view_set_background_color(w_->view, &color);
}

void GtkWebView::SetFrame(const web::WebRect& rect) {
    frame_ = rect;
    Place();
}

void GtkWebView::Place() {
    // With the origin at (100, 50) and a frame at (20, 30), the window goes to (120, 80). An empty
    // frame still moves the window but keeps its size, since GTK accepts only positive sizes.
    gtk_window_move(GTK_WINDOW(w_->window), g_originX + frame_.x, g_originY + frame_.y);
    if (frame_.width > 0 && frame_.height > 0) gtk_window_resize(GTK_WINDOW(w_->window), frame_.width, frame_.height);
}

}  // namespace engine::gtk
