/*
 * Holds the single factory that makes web views and registers its removal with the static reset.
 */
#include "engine/web/WebView.h"

#include "engine/core/Statics.h"

namespace engine::web {
namespace {

// Built on first use, so static initialisers may call it in any order.
WebViewFactory& Factory() {
    static WebViewFactory factory;
    return factory;
}

const bool kResetRegistered = (RegisterStaticReset([] { Factory() = nullptr; }), true);

}  // namespace

std::unique_ptr<WebView> CreateWebView() {
    (void)kResetRegistered;
    return Factory() ? Factory()() : nullptr;
}

void SetWebViewFactory(WebViewFactory factory) { Factory() = std::move(factory); }

}  // namespace engine::web
