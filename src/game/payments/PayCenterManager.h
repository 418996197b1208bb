#pragma once
// The pay-centre client's scene manager: signs and sends requests as routines across frames, keeps one
// request per endpoint in flight, shows the request's waiting overlay meanwhile, retries transport
// failures while attempts remain and hands the reply text to the request's delegate.

#include <memory>
#include <set>
#include <string>

#include "engine/net/Http.h"
#include "game/payments/InstanceMonoBase.h"
#include "game/payments/PayCenterRequest.h"

namespace hexfall::NetWorkPayC {

class PayCenterManager final : public InstanceMonoBase<PayCenterManager> {
public:
    // Starts task as a form POST unless its endpoint is in flight. Nothing without a registered manager.
    static void Post(std::shared_ptr<PayCenterRequest> task);
    // Starts task as a GET unless its endpoint is in flight. Nothing without a registered manager.
    static void Get(std::shared_ptr<PayCenterRequest> task);

    static inline std::set<std::string> uniqueAPIs;  // endpoints in flight
    static inline std::string APIURL;                // payCenterUrl + "/api/v1"; empty when refused
    static constexpr const char* APIVersion = "v1";

    void Start() override;

private:
    // Adds the endpoint to uniqueAPIs, or false (drop the request) when it is already there.
    static bool IsUniqued(const PayCenterRequest& task);
    static void Launch(std::shared_ptr<PayCenterRequest> task);
    Routine RequestRoutine(std::shared_ptr<PayCenterRequest> task, float delay);
    void OnCompleted(const std::shared_ptr<PayCenterRequest>& task, const engine::HttpResponse& response);
    static void ShowWaiting(const PayCenterRequest& task);
    static void HideWaiting(const PayCenterRequest& task);
    bool started_ = false;
};

}  // namespace hexfall::NetWorkPayC
