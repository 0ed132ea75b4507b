// USB ports from SetupAPI and the configuration manager: the HID interface path hidapi lists
// leads to its device node; the nearest ancestor with a location path names the chain of hub
// ports (PCIROOT(0)#PCI(1400)#USBROOT(0)#USB(2)...), which stays the same when the analyser
// re-enumerates on the same port.
#include <windows.h>
// After windows.h, which they need.
#include <cfgmgr32.h>
#include <setupapi.h>

#include <filesystem>
#include <vector>

#include "UsbPorts.h"
#include "windows/HidInterfaceClass.h"

namespace mq {

namespace {

std::wstring wide(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

std::string narrow(const std::wstring& text) {
    return std::filesystem::path(text).u8string();
}

// The device node of the HID interface at `path`, or 0.
DEVINST interfaceNode(HDEVINFO set, const std::wstring& path) {
    SP_DEVICE_INTERFACE_DATA entry{};
    entry.cbSize = sizeof(entry);
    for (DWORD i = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &kHidInterfaceClass, i, &entry);
         ++i) {
        DWORD size = 0;
        SetupDiGetDeviceInterfaceDetailW(set, &entry, nullptr, 0, &size, nullptr);
        if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
            continue;
        }
        std::vector<unsigned char> buffer(size);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof(device);
        if (SetupDiGetDeviceInterfaceDetailW(set, &entry, detail, size, nullptr, &device) &&
            _wcsicmp(detail->DevicePath, path.c_str()) == 0) {
            return device.DevInst;
        }
    }
    return 0;
}

// The first string of a node's location paths, or empty.
std::wstring locationPath(DEVINST node) {
    ULONG size = 0;
    if (CM_Get_DevNode_Registry_PropertyW(node, CM_DRP_LOCATION_PATHS, nullptr, nullptr, &size,
                                          0) != CR_BUFFER_SMALL ||
        size == 0) {
        return {};
    }
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (CM_Get_DevNode_Registry_PropertyW(node, CM_DRP_LOCATION_PATHS, nullptr, buffer.data(),
                                          &size, 0) != CR_SUCCESS) {
        return {};
    }
    return std::wstring(buffer.data());
}

}  // namespace

struct UsbPorts::Tree {
    HDEVINFO set = INVALID_HANDLE_VALUE;
};

UsbPorts::UsbPorts() : tree_(std::make_unique<Tree>()) {
    tree_->set = SetupDiGetClassDevsW(&kHidInterfaceClass, nullptr, nullptr,
                                      DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
}

UsbPorts::~UsbPorts() {
    if (tree_->set != INVALID_HANDLE_VALUE) {
        SetupDiDestroyDeviceInfoList(tree_->set);
    }
}

std::string UsbPorts::of(const std::string& hidPath) {
    if (tree_->set == INVALID_HANDLE_VALUE) {
        return {};
    }
    DEVINST node = interfaceNode(tree_->set, wide(hidPath));
    // The HID node itself has no location; its USB interface or device above it does.
    for (int depth = 0; node != 0 && depth < 4; ++depth) {
        DEVINST parent = 0;
        if (CM_Get_Parent(&parent, node, 0) != CR_SUCCESS) {
            return {};
        }
        node = parent;
        const std::wstring location = locationPath(node);
        if (location.find(L"USB(") != std::wstring::npos) {
            return narrow(location);
        }
    }
    return {};
}

}  // namespace mq
