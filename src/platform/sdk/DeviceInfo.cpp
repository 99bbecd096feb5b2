/*
 * Keeps one set of device facts for the whole process, which the setters overwrite and Get hands
 * out.
 */
#include "platform/sdk/DeviceInfo.h"

namespace Engine {
namespace {
DeviceInfo::Facts& Mutable() {
    static DeviceInfo::Facts facts;
    return facts;
}
}  // namespace

// The reference is to the live facts, so later setter calls show through it; copy the texts to
// keep them.
const DeviceInfo::Facts& DeviceInfo::Get() { return Mutable(); }

void DeviceInfo::SetGraphics(std::string vendor, std::string name, std::string version) {
    auto& f = Mutable();
    f.GpuVendor = std::move(vendor);
    f.GpuName = std::move(name);
    f.GpuVersion = std::move(version);
}

void DeviceInfo::SetDevice(std::string model, std::string name) {
    auto& f = Mutable();
    f.DeviceModel = std::move(model);
    f.DeviceName = std::move(name);
}

}  // namespace Engine
