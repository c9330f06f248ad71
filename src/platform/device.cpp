/*
 * Keeps the device's id, random numbers and event handlers, and makes its folders on construction.
 * Game randomness comes from the seeded engine in Dice, while the id draws on the system's
 * entropy, so neither affects the other.
 */
#include "platform/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace platform {
namespace {

constexpr std::string_view deviceIdFile = "device.id";
constexpr std::size_t deviceIdLength = 32;

bool isDeviceId(const std::string& text) {
    return text.size() == deviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

struct Device::Dice {
    std::mt19937 engine;
};

Device::Device(DeviceInfo info, std::uint32_t randomSeed) : info_(std::move(info)), dice_(std::make_unique<Dice>()) {
    seedRandom(randomSeed);
    // A folder that cannot be made is reported by whoever first fails to write into it.
    std::error_code ignored;
    std::filesystem::create_directories(info_.documentsFolder, ignored);
    std::filesystem::create_directories(info_.cachesFolder, ignored);
}

Device::~Device() = default;

const std::string& Device::deviceId() {
    const std::filesystem::path file = info_.documentsFolder / deviceIdFile;
    if (deviceId_.empty())
        std::ifstream(file) >> deviceId_;
    // A missing, damaged or upper-case id is replaced. If the file cannot be written, the new id
    // still holds for as long as this object lives.
    if (!isDeviceId(deviceId_)) {
        std::random_device entropy;
        deviceId_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        std::ofstream(file) << deviceId_ << '\n';
    }
    return deviceId_;
}

int Device::random(int low, int high) {
    // The distribution requires low <= high; random(5, 3) gives 5.
    return std::uniform_int_distribution(low, std::max(low, high))(dice_->engine);
}

float Device::randomFraction() {
    return std::uniform_real_distribution<float>()(dice_->engine);
}

void Device::seedRandom(std::uint32_t seed) {
    dice_->engine.seed(seed);
}

void Device::backKeyReleased() {
    // Calls a copy, so the handler may install another one while it runs.
    if (const auto handler = backKeyHandler_)
        handler();
}

void Device::announce(SystemEvent event) const {
    if (systemEventHandler_)
        systemEventHandler_(event);
}

} // namespace platform
