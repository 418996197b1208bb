#pragma once
// The game-server client's scene manager: signs and sends requests as routines across frames (form POST,
// JSON body or GET, with the three client headers), keeps one request per endpoint in flight, shows the
// request's waiting overlay meanwhile, retries as the request allows and hands every reply to the
// request's delegate as a Response.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"
#include "game/payments/HttpRequest.h"
#include "game/payments/InstanceMonoBase.h"

namespace hexfall::NetWork {

class GameApiManager final : public InstanceMonoBase<GameApiManager> {
public:
    // Name of the header that carries the engine's version (the other two are "AppVer" and "AppPlatform").
    static constexpr const char* kEngineVersionHeader = "EngineVer";

    // Starts task as a POST unless its endpoint is in flight. Nothing without a registered manager or when
    // task->doWithNoToken is false.
    static void Post(std::shared_ptr<HttpRequest> task);
    // The same as a GET (sets isGet).
    static void Get(std::shared_ptr<HttpRequest> task);

    static inline std::vector<std::pair<std::string, std::string>> headers;  // set when the manager wakes
    static inline std::string GSAPIURL;  // payCenterUrl + "/api"; empty when the host is refused
    static inline std::set<std::string> uniqueAPIs;
    static inline const std::set<std::string> ignorePopupNoticeAPIs = {"rank/info", "history/match"};
    static inline const std::set<std::string> callbackPopupNoticeAPIs = {"game/start"};
    static inline const std::set<std::string> noHandleResponseAPIs = {"client/report"};

    void Start() override;

protected:
    void OnInstanceAwake() override;

private:
    static void Launch(std::shared_ptr<HttpRequest> task);
    Routine RequestRoutine(std::shared_ptr<HttpRequest> task, float retryWait);
    engine::HttpRequest Build(HttpRequest& task) const;
    void OnCompleted(const std::shared_ptr<HttpRequest>& task, const engine::HttpResponse& response);
    // The reply of a finished HTTP exchange (parsed, or one of the client's failure codes).
    static std::unique_ptr<Response> ReplyOf(const HttpRequest& task, const engine::HttpResponse& response);
    // Logs and calls back by the reply's code; true when the request is finished with (no retry).
    static bool HandleByCode(const HttpRequest& task, const Response& reply, const std::string& body);
    static void ShowWaiting(const HttpRequest& task);
    static void HideWaiting(const HttpRequest& task);
    bool started_ = false;
};

}  // namespace hexfall::NetWork
