/*
 * Turns reply text into a typed record by looking up a parser for the endpoint and running it. A
 * missing parser or a JSON error becomes a plain Response with code SerializeFail, so callers get
 * an object in those cases too.
 */
#include "game/payments/ResponseParser.h"

#include "game/payments/GameApiRecords.h"
#include "game/payments/HttpRespCode.h"
#include "game/payments/PayCenterResponse.h"

namespace hexfall::NetWork {
namespace {

// The api name is unused but keeps the signature of the table's entries. JSON exceptions pass
// through to ToObjectEx, which turns them into a reply.
template <class T>
std::unique_ptr<Response> Parse(const std::string&, const std::string& text) {
    auto out = std::make_unique<T>();
    from_json(nlohmann::json::parse(text), *out);
    return out;
}

// An exact name wins over a prefix. "charge/create/paypal" has no entry of its own and falls to
// "charge/create/", while "charge/create/" itself matches exactly. The pointer stays valid because
// the table is static and const.
const ResponseParser::OnCallBackResp2* Find(const std::string& api) {
    const auto& parsers = ResponseParser::responseParsers();
    if (auto it = parsers.find(api); it != parsers.end()) return &it->second;
    for (const auto& [name, parser] : parsers)
        if (!name.empty() && name.back() == '/' && api.size() > name.size() && api.compare(0, name.size(), name) == 0)
            return &parser;
    return nullptr;
}

}  // namespace

const std::map<std::string, ResponseParser::OnCallBackResp2>& ResponseParser::responseParsers() {
    static const std::map<std::string, OnCallBackResp2> parsers = [] {
        std::map<std::string, OnCallBackResp2> m = {
            {"charge/create/", Parse<ChargeCreateResponse>},
            {"charge/webview/commit", Parse<ChargeWebviewCommitResponse>},
        };
        // These are assigned after the two fixed entries, so an equal name here would replace the
        // fixed parser.
        for (const auto& api : FurtherReplyApis())
            m[api] = [](const std::string& name, const std::string& text) { return ParseFurtherReply(name, text); };
        return m;
    }();
    return parsers;
}

std::unique_ptr<Response> ResponseParser::ToObjectEx(const std::string& api, const std::string& text) {
    const OnCallBackResp2* parser = Find(api);
    if (!parser) return std::make_unique<Response>(HttpRespCode::SerializeFail, "[" + api + "]: error=未注册解析器");
    try {
        return (*parser)(api, text);
    } catch (const nlohmann::json::exception& e) {
        // The body is masked: the text ends up in log lines.
        return std::make_unique<Response>(HttpRespCode::SerializeFail, "[" + api + "]: error=" + e.what() +
                                              ", json=" + NetWorkPayC::MaskReplyForLog(text));
    }
}

}  // namespace hexfall::NetWork
