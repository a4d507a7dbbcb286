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
