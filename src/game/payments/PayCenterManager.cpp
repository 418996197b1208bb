/*
 * Carries a payment request from Post or Get through to its reply. Launch settles the address,
 * reserves the endpoint name in uniqueAPIs and starts RequestRoutine, which waits, builds a signed
 * message and sends it; OnCompleted then releases the endpoint and either schedules another
 * attempt or hands text to the request's delegate. The address and the endpoint set are static, so
 * requests share them, and a path that gives up after reserving must give the name back. A request
 * dropped in Launch gets no call to its delegate.
 */
#include "game/payments/PayCenterManager.h"

#include <nlohmann/json.hpp>

#include "engine/net/Url.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HTTPHelper.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/WaittingUI.h"

namespace hexfall::NetWorkPayC {
namespace {
// These statics outlive the scene component; an endpoint name left in the set would block that
// endpoint afterwards.
const bool kResetRegistered = (RegisterStaticReset([] {
                                   PayCenterManager::uniqueAPIs.clear();
                                   PayCenterManager::APIURL.clear();
                               }),
                               true);
}  // namespace

void PayCenterManager::Start() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    const std::string host = fd ? fd->payCenterUrl : std::string();
    if (engine::IsHttpsOrLoopback(host)) {
        APIURL = host + "/api/" + APIVersion;
    } else {
        // The address carries keys in its queries and card data in its bodies: only TLS (or the local
        // stand-in) will do.
        APIURL.clear();
        DebugLog::LogError("PayCenterManager: the payment host is not an https address; payments are off (" +
                           engine::StripQuery(host) + ")");
    }
    started_ = true;
}

void PayCenterManager::Post(std::shared_ptr<PayCenterRequest> task) {
    if (!Instance() || !task) return;
    task->isGet = false;
    Launch(std::move(task));
}

void PayCenterManager::Get(std::shared_ptr<PayCenterRequest> task) {
    if (!Instance() || !task) return;
    task->isGet = true;
    Launch(std::move(task));
}

// insert reports true only for a name not yet in the set, so the test and the reservation are one
// step. With "payments/paypal" in flight, a second launch gets false.
bool PayCenterManager::IsUniqued(const PayCenterRequest& task) { return uniqueAPIs.insert(task.api).second; }

void PayCenterManager::Launch(std::shared_ptr<PayCenterRequest> task) {
    PayCenterManager* self = Instance();
    // A request made before the manager's Start would otherwise go to an empty address.
    if (!self->started_) self->Start();
    if (APIURL.empty()) {
        DebugLog::LogWarning("PayCenterManager: no usable payment host; " + task->api + " not sent");
        return;
    }
    if (!IsUniqued(*task)) return;  // dropped: one request per endpoint in flight
    // The name was reserved just above, so it is released here; left in, it would drop later
    // requests to this endpoint.
    if (!self->isActiveAndEnabled()) {
        uniqueAPIs.erase(task->api);
        DebugLog::LogWarning("PayCenterManager is inactive; " + task->api + " not sent");
        return;
    }
    // -1 marks the first attempt, which waits delayRe; retries pass 0 or more and skip delayRe.
    self->StartCoroutine(self->RequestRoutine(std::move(task), -1));
}

Routine PayCenterManager::RequestRoutine(std::shared_ptr<PayCenterRequest> task, float retryWait) {
    if (retryWait > 0) co_await WaitForSeconds{retryWait};
    if (retryWait < 0 && task->delayRe > 0) co_await WaitForSeconds{task->delayRe};
    // repeat counts total sends: with 5, the first leaves 4, and OnCompleted retries while at
    // least 1 remains, so the fifth send is the last.
    --task->repeat;
    engine::HttpRequest request;
    // Built anew on each attempt, so a retry carries a current timestamp and a matching signature.
    if (task->isGet) {
        request = engine::HttpRequest::Get(task->GenGetParams(APIURL));
    } else {
        request = engine::HttpRequest::PostForm(APIURL + "/" + task->api, task->GenPostFields());
    }
    request.timeoutSeconds = static_cast<float>(task->timeout);
    engine::HttpClient::Current().Send(
        std::move(request), [this, task](const engine::HttpResponse& r) { OnCompleted(task, r); }, this);
    ShowWaiting(*task);
}

void PayCenterManager::OnCompleted(const std::shared_ptr<PayCenterRequest>& task,
                                   const engine::HttpResponse& response) {
    HideWaiting(*task);
    // Released before the delegate runs, so OnResult can launch the same endpoint again.
    uniqueAPIs.erase(task->api);
    const bool transportFailed = response.state != engine::HttpState::Done;
    if (transportFailed) {
        DebugLog::LogWarning("【PayCenter " + task->api + "】 request failed: " +
                             HTTPHelper::ToRequestErrorString(response));
        if (task->repeat >= 1) {
            // The overlay and the reservation both return for the pause, which keeps a second
            // request for this endpoint out until the retry ends.
            ShowWaiting(*task);
            uniqueAPIs.insert(task->api);
            StartCoroutine(RequestRoutine(task, task->repeatSpace > 0 ? task->repeatSpace : 0));
        }
        // No attempt left: the caller gets no reply, as for the centre's own silent drops.
        return;
    }
    const long code = response.statusCode;
    if ((code >= 200 && code <= 299) || code == 304) {
        DebugLog::Log("<color=purple>【PayCenter Response " + task->api + "】 </color>" +
                      MaskReplyForLog(response.body));
        if (task->OnResult) task->OnResult(response.body);
        return;
    }
    // An HTTP error still reaches the caller, as a reply with status 0, which the reply records
    // count as failed.
    nlohmann::ordered_json failure;
    failure["info"] = "";
    failure["status"] = 0;
    failure["error"]["error_code"] = 0;
    failure["error"]["error_msg"] = HTTPHelper::ToHTTPResponseErrorString(response);
    if (task->OnResult) task->OnResult(failure.dump());
    DebugLog::LogWarning("【PayCenter " + task->api + "】 " +
                         HTTPHelper::ToHTTPResponseErrorString(response, MaskReplyForLog(response.body)));
}

void PayCenterManager::ShowWaiting(const PayCenterRequest& task) {
    WaittingUI* ui = WaittingUI::Instance();
    if (!ui) return;
    if (task.waitParentEx)
        ui->Show(*task.waitParentEx, "");
    else if (!task._waitName.empty())
        ui->Show(task._waitName, task.waitParent.get(), task.waitDesc);
}

void PayCenterManager::HideWaiting(const PayCenterRequest& task) {
    WaittingUI* ui = WaittingUI::Instance();
    if (!ui) return;
    if (task.waitParentEx)
        ui->Hide(task.waitParentEx->gameObject().name());
    else if (!task._waitName.empty())
        ui->Hide(task._waitName);
}

}  // namespace hexfall::NetWorkPayC
