#pragma once

namespace velmora {

/// The control schemes. Profiles store the numbers, so the order is fixed.
enum class EInputType {
    Classic1,
    Classic2,
    AutoAccelerate1,
    AutoAccelerate2,
    AutoAccelerate3,
    Tilt1,
    Tilt2,
    Controller,
    AppleRemoteTilt2,
    AppleRemoteTilt1,
    AppleRemoteAutoAccelerate1,
    AndroidRemoteClassic1,
    AndroidRemoteAutoAccelerate1,
    AndroidRemoteAutoAccelerate2,
};

/// The schemes that read a keyboard, gamepad or remote rather than the screen.
constexpr bool UsesInputSource(EInputType p_type) {
    return p_type >= EInputType::Controller && p_type <= EInputType::AndroidRemoteAutoAccelerate2;
}

}  // namespace velmora
