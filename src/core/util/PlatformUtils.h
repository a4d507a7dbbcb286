#pragma once

#include "engine/platform/Platform.h"

/// What kind of device the game runs on. One that is neither a TV nor a PC is a phone or a tablet.
namespace velmora::PlatformUtils {

inline bool IsAndroidTV() {
    return engine::Platform::GetDevice() == engine::Device::Tv;
}

inline bool IsAndroidPC() {
    return engine::Platform::GetDevice() == engine::Device::Pc;
}

inline bool IsTV() {
    return IsAndroidTV();
}

}  // namespace velmora::PlatformUtils
