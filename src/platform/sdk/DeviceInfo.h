#pragma once
// What the analytics report of the device: graphics device and device model and name. The
// renderer fills the graphics texts once it has a context.
#include <string>

namespace Engine {

class DeviceInfo {
public:
    struct Facts {
        std::string GpuVendor = "unknown";
        std::string GpuName = "unknown";
        std::string GpuVersion = "unknown";
        std::string DeviceModel = "desktop";
        std::string DeviceName = "desktop";
    };

    static const Facts& Get();
    static void SetGraphics(std::string vendor, std::string name, std::string version);
    static void SetDevice(std::string model, std::string name);
};

}  // namespace Engine
