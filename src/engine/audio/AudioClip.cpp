#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr double kLongestUnstreamedSeconds = 15.0;

double ReadLength(const AudioClip& p_clip) {
    if (p_clip.Path().empty()) {
        throw ContentError(p_clip.Where(), fmt::format("there is no content/audio/{}.ogg", p_clip.Name()));
    }
    const SndfileHandle file(p_clip.Path().string());
    if (file.error() != 0) {
        throw ContentError(p_clip.Where(), fmt::format("expected a sound file: {}", file.strError()));
    }
    if (file.channels() > 2 || file.frames() <= 0) {
        throw ContentError(p_clip.Where(), "expected some sound, in one or two channels");
    }
    return static_cast<double>(file.frames()) / file.samplerate();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& p_file) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_path = p_file.path;
    clip->SetWhere(p_file.Where());
    return clip;
}

double AudioClip::Length() const {
    if (!m_length) {
        m_length = 0.0;
        try {
            m_length = ReadLength(*this);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
    }
    return *m_length;
}

bool AudioClip::IsStreamed() const {
    return Length() > kLongestUnstreamedSeconds;
}

void AudioClip::Check(CheckReport& p_report) const {
    p_report.Try([this] { ReadLength(*this); });
}

}  // namespace engine
