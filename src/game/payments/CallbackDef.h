/*
 * Names std::function signatures, so code that stores or passes a callback can agree on its
 * arguments.
 */
#pragma once
// The delegate types the payment kit passes around.

#include <any>
#include <functional>
#include <string>

#include "game/payments/ChargeMallResponse.h"

namespace hexfall {


// OnCallBack1String, OnCallBackResp and OnCallBackParamResp are the same C++ type, so overloads
// cannot be told apart by them. Calling an empty one throws std::bad_function_call.
struct CallbackDef {
    using OnCallBackParams0 = std::function<void()>;
    using OnCallBackParams1 = std::function<void(int status)>;
    using OnCallBackParams1_F = std::function<void(float status)>;
    using OnCallBackParams2 = std::function<void(const std::any& obj)>;
    using OnCallBack1String = std::function<void(const std::string& p1)>;
    using OnCallBackParams1_Commodity = std::function<void(const NetWork::ChargeMallResponse::Commodity& commodity)>;
    using OnCallBackResp = std::function<void(const std::string& p1)>;
    using OnCallBackResp2 = std::function<void(const std::string& p1, const std::string& p2)>;
    using OnCallBackParamResp = std::function<void(const std::string& _resp_)>;
};

}  // namespace hexfall
