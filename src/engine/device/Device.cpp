/*
 * Answers questions about the host from system files, uname and the interface list, and holds what
 * other code installs: screen size, reachability probe and URL opener. Those installed values sit
 * in one DeviceState reached through State(), which a static reset returns to defaults. The device
 * id lives in its own static, so that reset leaves it alone. BuildMailto touches no state and only
 * assembles a string.
 */
#include "engine/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/Url.h"
#include "engine/store/Storage.h"

namespace engine {
namespace {

struct DeviceState {
    int screenWidth = 0;
    int screenHeight = 0;
    Device::ReachabilityProbe probe;
    Device::UrlOpener opener;
};

// The first call also registers the reset, so a run that never touches this state registers
// nothing.
DeviceState& State() {
    static DeviceState state;
    static const bool registered = [] {
        // Assigning a fresh value drops both callbacks and sets the size back to 0 x 0; references
        // to the state stay valid.
        RegisterStaticReset([] { State() = DeviceState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(std::string s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For " ab\n" first is 1 and the last kept index is 2, so two characters remain.
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

utsname Uname() {
    utsname u{};
    // After a failure the zeroed struct makes each field read as an empty string.
    if (uname(&u) != 0) u = utsname{};
    return u;
}

// Machines without a machine id keep a random one in the data folder so the id survives restarts.
std::string StoredRandomId() {
    const std::string path = Storage::PathOf("device-id");
    if (auto stored = Storage::ReadFile(path)) {
        std::string id = Trim(*stored);
        // Only the shape of a SHA-1 hex string is accepted, 40 lower-case digits; anything else is
        // replaced by a new id.
        if (id.size() == 40 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    }
    std::string id = Sha1Hex(SecureRandomHex(32));
    // A failed write still returns the id, which then lasts only for this run.
    if (!Storage::WriteFileAtomic(path, id + "\n")) Debug::LogWarning("Device id could not be stored");
    return id;
}

}  // namespace

std::string Device::DeviceIdFromFiles(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        auto text = ReadSmallFile(path);
        if (!text) continue;
        std::string id = Trim(*text);
        // A blank file counts as missing, and the next path is tried.
        if (!id.empty()) return Sha1Hex(id);
    }
    return {};
}

const std::string& Device::deviceId() {
    static const std::string id = [] {
        std::string fromMachine = DeviceIdFromFiles({"/etc/machine-id", "/var/lib/dbus/machine-id"});
        return fromMachine.empty() ? StoredRandomId() : fromMachine;
    }();
    return id;
}

std::string Device::model() {
    if (auto product = ReadSmallFile("/sys/devices/virtual/dmi/id/product_name")) {
        std::string name = Trim(*product);
        if (!name.empty()) return name;
    }
    return Uname().machine;
}

std::string Device::osName() { return Uname().sysname; }
std::string Device::osVersion() { return Uname().release; }
std::string Device::operatingSystem() { return osName() + " " + osVersion(); }
std::string Device::appVersion() { return HEXFALL_APP_VERSION; }
std::string Device::platformName() { return "Linux"; }

void Device::SetScreenSize(int width, int height) {
    State().screenWidth = width;
    State().screenHeight = height;
}
int Device::screenWidth() { return State().screenWidth; }
int Device::screenHeight() { return State().screenHeight; }

bool Device::IsNetworkReachable() {
    auto& probe = State().probe;
    return probe ? probe() : DefaultReachabilityProbe();
}

void Device::SetReachabilityProbe(ReachabilityProbe probe) { State().probe = std::move(probe); }

bool Device::DefaultReachabilityProbe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // getifaddrs may list entries with no address, so the pointer is tested before the family
        // is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const int family = a->ifa_addr->sa_family;
        // One running interface with an IPv4 or IPv6 address is enough; the loop ends there.
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

bool Device::OpenURL(const std::string& url) {
    auto& opener = State().opener;
    if (!opener) {
        Debug::LogWarning("No URL opener installed; not opening " + StripQuery(url));
        return false;
    }
    return opener(url);
}

void Device::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

std::string Device::BuildMailto(const std::string& to, const std::string& subject, const std::string& body) {
    // RFC 6068 wants CRLF line breaks in the body; lone LFs from our own texts are widened.
    std::string crlfBody;
    for (size_t i = 0; i < body.size(); ++i) {
        // "a\nb" becomes "a\r\nb", while an existing "\r\n" keeps its single '\r'.
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) crlfBody.push_back('\r');
        crlfBody.push_back(body[i]);
    }
    std::string url = "mailto:";
    url += PercentEncode(to, "@!$'*+;=,");
    // The first field present takes '?' and a later one '&', so with no subject the body follows
    // '?'.
    char sep = '?';
    if (!subject.empty()) {
        url += sep;
        url += "subject=";
        url += PercentEncode(subject);
        sep = '&';
    }
    if (!body.empty()) {
        url += sep;
        url += "body=";
        url += PercentEncode(crlfBody);
    }
    return url;
}

}  // namespace engine
