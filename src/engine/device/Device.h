#pragma once
// Facts about the machine and the hooks the platform backends fill in: screen size, network reachability
// and how URLs are opened. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Device final {
public:
    // A stable id for this machine: SHA-1 hex of /etc/machine-id (or /var/lib/dbus/machine-id). Without one,
    // a random id kept in the data folder as "device-id" stands in. Computed once per run.
    static const std::string& deviceId();
    // SHA-1 hex of the first readable, non-empty machine id among paths (surrounding whitespace ignored);
    // empty when none is readable.
    static std::string DeviceIdFromFiles(const std::vector<std::string>& paths);
    // The hardware model (the firmware's product name when readable, else the machine type, e.g. "x86_64").
    static std::string model();
    // Kernel name and release as uname reports them, e.g. "Linux" and "6.1.0-18-amd64".
    static std::string osName();
    static std::string osVersion();
    // "<osName> <osVersion>".
    static std::string operatingSystem();
    // The game's version as the build set it (HEXFALL_APP_VERSION).
    static std::string appVersion();
    // "Linux".
    static std::string platformName();

    // Screen (window) size in pixels, set by the video backend; 0 x 0 until it is.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // Network reachability: asks the probe (never blocking). The default says yes when an interface other
    // than loopback is up and has an address. SetReachabilityProbe(nullptr) restores the default.
    using ReachabilityProbe = std::function<bool()>;
    static bool IsNetworkReachable();
    static void SetReachabilityProbe(ReachabilityProbe probe);
    static bool DefaultReachabilityProbe();

    // Hands url to the installed opener (the video backend installs the desktop's); no shell is involved.
    // Without an opener it logs and returns false. SetUrlOpener(nullptr) removes it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);

    // A mailto: URL with subject and body percent-encoded per RFC 6068 (UTF-8, line breaks as %0D%0A).
    static std::string BuildMailto(const std::string& to, const std::string& subject, const std::string& body);
};

}  // namespace engine
