/*
 * Carries a request from Post or Get through Launch, RequestRoutine and Build to the engine's HTTP
 * client, then brings the answer back through OnCompleted, ReplyOf and HandleByCode to the
 * request's delegate. The endpoint name sits in uniqueAPIs from launch to completion, and a retry
 * puts it back. The address and headers are shared statics: the manager has to wake before a
 * request is built, and FunctionDefine has to be configured before Start reads the host.
 */
#include "game/payments/GameApiManager.h"

#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HTTPHelper.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/HttpRespCode.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/ResponseParser.h"
#include "game/payments/WaittingUI.h"

namespace hexfall::NetWork {
namespace {

// Runs during static initialization: the comma expression makes the call and yields true for the
// constant. The statics outlive the manager object, and an endpoint left behind in uniqueAPIs
// would make Launch drop its next request.
const bool kResetRegistered = (RegisterStaticReset([] {
                                   GameApiManager::uniqueAPIs.clear();
                                   GameApiManager::GSAPIURL.clear();
                                   GameApiManager::headers.clear();
                               }),
                               true);

const char* const kRuler = "----------------------------------------------------------------";

std::string Ruled(const std::string& body) {
    return std::string("\njson text start ") + kRuler + "\n" + body + "\njson text end " + kRuler;
}

int32_t TransportCode(engine::HttpState state) {
    switch (state) {
        case engine::HttpState::NetworkError: return HttpRespCode::ConnectionError;
        case engine::HttpState::Timeout: return HttpRespCode::TimedOut;
        case engine::HttpState::Cancelled: return HttpRespCode::Aborted;
        default: return HttpRespCode::ProtocolError;
    }
}

void Callback(const HttpRequest& task, const Response& reply) {
    if (task.OnResult) task.OnResult(reply);
}

}  // namespace

void GameApiManager::OnInstanceAwake() {
    headers = {{kEngineVersionHeader, HEXFALL_APP_VERSION},
               {"AppVer", engine::Device::appVersion()},
               {"AppPlatform", engine::Device::platformName()}};
}

// Without a FunctionDefine instance the host is an empty string. An empty GSAPIURL is the sign by
// which Launch knows not to send.
void GameApiManager::Start() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    const std::string host = fd ? fd->payCenterUrl : std::string();
    if (engine::IsHttpsOrLoopback(host)) {
        GSAPIURL = host + "/api";
    } else {
        // Orders and signatures travel in these requests: only TLS (or the local stand-in) will do.
        GSAPIURL.clear();
        DebugLog::LogError("GameApiManager: the payment host is not an https address; game-server calls are off (" +
                           engine::StripQuery(host) + ")");
    }
    started_ = true;
}

void GameApiManager::Post(std::shared_ptr<HttpRequest> task) {
    if (!Instance() || !task || !task->doWithNoToken) return;
    task->isGet = false;
    Launch(std::move(task));
}

void GameApiManager::Get(std::shared_ptr<HttpRequest> task) {
    if (!Instance() || !task || !task->doWithNoToken) return;
    task->isGet = true;
    Launch(std::move(task));
}

void GameApiManager::Launch(std::shared_ptr<HttpRequest> task) {
    GameApiManager* self = Instance();
    if (!self->started_) self->Start();  // a request made before Start would go to an empty address
    if (GSAPIURL.empty()) {
        // The caller still hears of it, so its screen does not wait for ever.
        DebugLog::LogWarning("GameApiManager: no usable payment host; " + task->api + " not sent");
        Callback(*task, Response(HttpRespCode::ConnectionError, "[" + task->api + "]: error=no usable host"));
        return;
    }
    // Just the endpoint name counts, not the parameters: of two quick posts to payment/query the
    // second is not sent and its delegate is not called.
    if (!uniqueAPIs.insert(task->api).second) return;  // dropped: one request per endpoint in flight
    if (!self->isActiveAndEnabled()) {
        // No routine starts on this path, so OnCompleted will not release the endpoint; left in
        // the set, it would block later requests.
        uniqueAPIs.erase(task->api);
        DebugLog::LogWarning("GameApiManager is inactive; " + task->api + " not sent");
        return;
    }
    // -1 marks the first attempt, the one case in which RequestRoutine honours delayReq; retries
    // pass zero or more.
    self->StartCoroutine(self->RequestRoutine(std::move(task), -1));
}

// Picks the form by precedence: GET, raw JSON, multipart with a file, then a plain form. A task
// with both useRawData and fileData takes the raw branch. It runs again for each attempt, so a
// retry gets a newly generated request.
engine::HttpRequest GameApiManager::Build(HttpRequest& task) const {
    engine::HttpRequest request;
    const std::string address = GSAPIURL + "/" + task.api;
    if (task.isGet) {
        request = engine::HttpRequest::Get(task.GenGetUrl(GSAPIURL));
    } else if (task.useRawData) {
        request = engine::HttpRequest::PostRaw(address, task.GenPostData(), "application/json");
    } else if (task.fileData) {
        request = engine::HttpRequest::PostMultipart(address, task.GenPostFields(),
                                                     engine::HttpBinaryField{"file", "file", "application/octet-stream", *task.fileData});
    } else {
        request = engine::HttpRequest::PostForm(address, task.GenPostFields());
    }
    request.headers = headers;
    request.timeoutSeconds = static_cast<float>(task.timeout);
    return request;
}

Routine GameApiManager::RequestRoutine(std::shared_ptr<HttpRequest> task, float retryWait) {
    if (retryWait > 0) co_await WaitForSeconds{retryWait};
    if (retryWait < 0 && task->delayReq > 0) co_await WaitForSeconds{task->delayReq};
    // Counted before the send, so a reply sees the number of sends left: starting from 3, the
    // replies see 2, 1 and 0, and the third failure is final.
    --task->repeat;
    // The lambda copies the shared pointer, which keeps the task alive until the reply arrives,
    // after this routine has ended.
    engine::HttpClient::Current().Send(
        Build(*task), [this, task](const engine::HttpResponse& r) { OnCompleted(task, r); }, this);
    ShowWaiting(*task);
}

// Checks in order the HTTP status, decompression, an empty body, parsing and the payload; an
// earlier failure decides the code.
std::unique_ptr<Response> GameApiManager::ReplyOf(const HttpRequest& task, const engine::HttpResponse& response) {
    const std::string& api = task.api;
    if (!response.success)
        return std::make_unique<Response>(HttpRespCode::HttpStatusError,
                                          "[" + api + "]: error=" + NetWorkPayC::HTTPHelper::ToHTTPResponseErrorString(
                                                                        response, NetWorkPayC::MaskReplyForLog(response.body)));
    std::string body = response.body;
    // A brace anywhere in the body marks it as plain JSON, so an uncompressed reply is still read
    // when zip is set.
    if (task.zip && !body.empty() && body.find('{') == std::string::npos) body = HelperFuncs::ZipDecompress(body);
    if (task.needLog >= 1)
        DebugLog::Log("<color=#8D6DFFFF>【Response " + api + "】</color> " + Ruled(NetWorkPayC::MaskReplyForLog(body)));
    // A body that arrived empty also ends here, whether or not zip is set.
    if (body.empty()) return std::make_unique<Response>(HttpRespCode::UnZipFail, "[" + api + "]: error=解压 http text 失败");
    auto reply = ResponseParser::ToObjectEx(api, body);
    // A success without the promised payload would reach the caller as a paid or created order with
    // nothing in it: it is a malformed reply.
    if (reply->code == HttpRespCode::Succ && !reply->HasData())
        return std::make_unique<Response>(HttpRespCode::SerializeFail, "[" + api + "]: error=success reply without data");
    return reply;
}

// False is kept for replies that could not be read or had a bad status, which OnCompleted may send
// again. A definite answer from the server, even a refusal such as SignError, returns true. The
// body serves the log lines alone.
bool GameApiManager::HandleByCode(const HttpRequest& task, const Response& reply, const std::string& body) {
    const std::string& api = task.api;
    const std::string code = std::to_string(reply.code);
    switch (reply.code) {
        case HttpRespCode::Succ:
        case HttpRespCode::ReLogin:
        case HttpRespCode::Black:
        case HttpRespCode::Frozen:
        case HttpRespCode::CommonErrorCode:
            Callback(task, reply);
            return true;
        case HttpRespCode::ServerError:
            DebugLog::LogWarning("服务器错误：code=" + code + " api=" + api + " json=" + body);
            Callback(task, reply);
            return true;
        case HttpRespCode::SignError:
            DebugLog::LogError("签名错误：code=" + code + " api=" + api + " json=" + body);
            Callback(task, reply);
            return true;
        case HttpRespCode::WithdrawCannotBeCancelled:
        case HttpRespCode::ServerStopped:
        case HttpRespCode::LimitLogin:
        case HttpRespCode::NoAccount:
        case HttpRespCode::WillStopServer:
            // These would leave the caller waiting for ever: it gets the failure like any other.
            DebugLog::LogWarning("GameApiManager " + api + ": code=" + code);
            Callback(task, reply);
            return true;
        case HttpRespCode::SerializeFail:
        case HttpRespCode::UnZipFail:
        case HttpRespCode::HttpStatusError:
            DebugLog::LogWarning(reply.error.size() > 2048 ? reply.error.substr(0, 2048) : reply.error);
            [[fallthrough]];
        case HttpRespCode::SerializeFailEx:
            // With CallOnceWhenError the delegate hears nothing while sends remain. If all three
            // sends of a request with repeat 3 fail here, it is called once instead of three
            // times.
            if (!(task.CallOnceWhenError && task.repeat > 0)) Callback(task, reply);
            return false;
        default:
            DebugLog::Log("<color=orange>GameApiManager " + api + " code=" + code + " message=" + reply.message +
                          " error=" + reply.error + Ruled(body) + "</color>");
            Callback(task, reply);
            return true;
    }
}

void GameApiManager::OnCompleted(const std::shared_ptr<HttpRequest>& task, const engine::HttpResponse& response) {
    HideWaiting(*task);
    // Released before the delegate runs, so a new request it makes to the same endpoint is not
    // dropped as a duplicate.
    uniqueAPIs.erase(task->api);
    // These endpoints get neither a callback nor a retry, but their overlay and their place in
    // uniqueAPIs are already cleared.
    if (noHandleResponseAPIs.count(task->api)) return;

    bool handled = false;
    if (response.state != engine::HttpState::Done) {
        const std::string error = NetWorkPayC::HTTPHelper::ToRequestErrorString(response);
        DebugLog::LogWarning("GameApiManager " + task->api + " request failed: " + error);
        if (!(task->CallOnceWhenError && task->repeat > 0)) Callback(*task, Response(TransportCode(response.state), error));
    } else {
        const auto reply = ReplyOf(*task, response);
        handled = HandleByCode(*task, *reply, NetWorkPayC::MaskReplyForLog(response.body));
    }
    // Transport failures leave handled false, so they share this retry path with unreadable
    // replies.
    if (!handled && task->repeat > 0 && task->doWithNoToken) {
        ShowWaiting(*task);
        // Reserved again before the wait, so a fresh request to this endpoint cannot slip in
        // between two attempts.
        uniqueAPIs.insert(task->api);
        StartCoroutine(RequestRoutine(task, task->repeatSpace > 0 ? task->repeatSpace : 0));
    }
}

void GameApiManager::ShowWaiting(const HttpRequest& task) {
    WaittingUI* ui = WaittingUI::Instance();
    if (!ui) return;
    if (task.waitParentEx)
        ui->Show(*task.waitParentEx, "");
    else if (!task.waitName.empty())
        ui->Show(task.waitName, task.waitParent.get(), task.waitDesc);
}

// Tests waitParentEx before waitName, as ShowWaiting does; the two must keep the same order, or
// the name hidden would not be the one shown.
void GameApiManager::HideWaiting(const HttpRequest& task) {
    WaittingUI* ui = WaittingUI::Instance();
    if (!ui) return;
    if (task.waitParentEx)
        ui->Hide(task.waitParentEx->gameObject().name());
    else if (!task.waitName.empty())
        ui->Hide(task.waitName);
}

}  // namespace hexfall::NetWork
