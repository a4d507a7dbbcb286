#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/Asset.h"

namespace engine {

struct AssetFile;

/// A sound file. Loading one only notes where it is: the output decodes it, if anything is listening.
class AudioClip : public Asset {
public:
    static constexpr AssetKind kKind{"audio", ".ogg"};

    static std::shared_ptr<AudioClip> Load(const AssetFile& p_file);
    /// A missing clip must not keep a scene from loading. This one is empty, and logs an error when it is played.
    static std::shared_ptr<AudioClip> StandIn() { return std::make_shared<AudioClip>(); }

    const std::filesystem::path& Path() const { return m_path; }
    /// In seconds. An unreadable file logs one error and has length 0.
    double Length() const;
    /// A long clip is decoded bit by bit while it plays, and is never in memory as a whole.
    bool IsStreamed() const;

    void Check(CheckReport& p_report) const override;

private:
    std::filesystem::path m_path;
    mutable std::optional<double> m_length;
};

}  // namespace engine
