/*
 * Play starts a routine that logs a warning for each listed movie, pauses after each one, and
 * finally switches on the object meant for the end.
 */
#include "framework/components/MoviePlayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Schema.h"

namespace Fenwold::Util {

void MoviePlayer::Describe(engine::Schema<MoviePlayer>& p_schema) {
    p_schema.Field("movie_filenames", &MoviePlayer::m_movieFilenames);
    p_schema.Field("disable_object_after_start", &MoviePlayer::m_disableObjectAfterStart);
    p_schema.Field("enable_object_after_done", &MoviePlayer::m_enableObjectAfterDone);
    p_schema.Field("play_on_start", &MoviePlayer::m_playOnStart);
    p_schema.Method("Play", &MoviePlayer::Play);
}

void MoviePlayer::OnStart() {
    if (m_playOnStart) {
        Play();
    }
}

engine::Routine MoviePlayer::PlayMovies() {
    constexpr float kGapSeconds = 0.25f;
    for (const std::string& fileName : m_movieFilenames) {
        engine::LogWarning("[MoviePlayer] Movie playback is unsupported; skipping \"{}\"", fileName);
        co_await engine::Seconds(kGapSeconds);
        // Comes after the pause, so the object stays visible for the first quarter second. With an
        // empty list it is never switched off, yet the other object is still switched on.
        if (m_disableObjectAfterStart) {
            m_disableObjectAfterStart->SetActive(false);
        }
    }
    if (m_enableObjectAfterDone) {
        m_enableObjectAfterDone->SetActive(true);
    }
}

}  // namespace Fenwold::Util
