// The system as a support report names it on Windows: the version as the kernel reports it
// (RtlGetVersion, which a manifest cannot make lie as GetVersionEx does), its build, and the
// processor architecture.
#include <windows.h>

#include <string>

#include "SupportFacts.h"

namespace mq {

namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

std::string architecture() {
    SYSTEM_INFO info{};
    GetNativeSystemInfo(&info);
    switch (info.wProcessorArchitecture) {
        case PROCESSOR_ARCHITECTURE_AMD64:
            return "x86_64";
        case PROCESSOR_ARCHITECTURE_ARM64:
            return "arm64";
        case PROCESSOR_ARCHITECTURE_INTEL:
            return "x86";
        default:
            return "unknown (" + std::to_string(info.wProcessorArchitecture) + ")";
    }
}

}  // namespace

std::vector<ReportValue> systemDescription() {
    std::vector<ReportValue> facts;
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto getVersion = ntdll != nullptr
                          ? reinterpret_cast<RtlGetVersionFunction>(
                                reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                          : nullptr;
    if (getVersion != nullptr && getVersion(&version) == 0) {
        facts.push_back({"Operating system", "Windows " + std::to_string(version.dwMajorVersion) +
                                                 "." + std::to_string(version.dwMinorVersion)});
        facts.push_back({"Build", std::to_string(version.dwBuildNumber)});
    } else {
        facts.push_back({"Operating system", "Windows (version unknown)"});
    }
    facts.push_back({"Architecture", architecture()});
    // Wine tells itself apart: a report from it should not pass for a real Windows.
    if (ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr) {
        using WineVersion = const char*(CDECL*)();
        auto wine = reinterpret_cast<WineVersion>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
        facts.push_back({"Wine", wine()});
    }
    return facts;
}

}  // namespace mq
