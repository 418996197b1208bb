#pragma once
// Result codes of the game server's replies, and the client's own failure and transport codes.

#include <cstdint>

namespace hexfall::NetWork {

// Plain integers in a scope of their own: replies carry codes the list does not name.
struct HttpRespCode {
    enum : int32_t {
        Succ = 0,
        ServerError = 1000,
        SignError = 1099,
        ReLogin = 1100,
        BonusNotEnough = 1102,
        GemNotEnough = 1103,
        ReInvoteCode = 1113,
        ErrorInvoteCode = 1114,
        WithdrawCannotBeCancelled = 1119,
        Withdrawaling = 1126,
        WillStopServer = 1128,
        ServerStopped = 1129,
        LimitLogin = 1130,
        RepeatWithdrawal = 1138,
        ActivityEnd = 1140,
        LimitInvoteTimes = 1142,
        SelfInvoteCode = 1143,
        BothInvoteCode = 1144,
        ProgressionRecharge_ActivityEnd = 1145,
        Black = 1200,
        Frozen = 1203,
        NoAccount = 1204,
        CommonErrorCode = 20001,
        SerializeFail = 100000,
        UnZipFail = 100001,
        HttpStatusError = 100002,  // the HTTP status was not a success
        SerializeFailEx = 100003,
        // Transport states, negated.
        InProgress = -1,
        Queued = -1,
        ConnectionError = -2,
        Processing = -2,
        ProtocolError = -3,
        Initial = -3,
        DataProcessingError = -4,
        Error = -4,
        Aborted = -5,
        ConnectionTimedOut = -6,
        TimedOut = -7,
    };
};

// True for the two "activity has ended" codes.
inline bool IsActivityEndCode(int32_t code) { return code == HttpRespCode::ActivityEnd || code == HttpRespCode::ProgressionRecharge_ActivityEnd; }

}  // namespace hexfall::NetWork
